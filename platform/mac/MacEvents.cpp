/*
 * Keeps one module-wide mouse state, fed from a pluggable sample source, and a list of display
 * devices together with the union of their rectangles. StillDown pulls the next sample into
 * lastSample, and the other mouse calls only read that copy, so their answers change only when
 * StillDown or noteMouseSample runs. The device list is built on first use with the single default
 * device, and setDisplayDevices rebuilds it in place. Each device handle is the address of a
 * node's master pointer.
 */
#include "platform/mac/MacEvents.h"

#include <memory>
#include <vector>

#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"

namespace mac {

namespace {

// Not owned; null means there is no source, so StillDown reports the button as up.
MouseSource* mouseSource = nullptr;
// Shared by every reader below; it starts with the button up.
MouseSample lastSample{};

// A device lives in a node whose first field is the master pointer its
// handle points at.
struct DeviceNode {
    GDevice* master;
    GDevice device;
};

constexpr Rect kDefaultDevice{0, 0, 768, 1024};

struct Devices {
    Devices() = default;
    Devices(Devices&& other) noexcept : nodes(std::move(other.nodes)), gray(other.gray) { other.gray = nullptr; }
    Devices& operator=(Devices&&) = delete;
    // A module's copy is unloaded with its region freed.
    ~Devices() { DisposeRgn(gray); }
    // Nodes are held by pointer, so a node and any handle pointing into it keep their address when
    // the vector grows.
    std::vector<std::unique_ptr<DeviceNode>> nodes;
    RgnHandle gray = nullptr;
};

void fillDevices(Devices& d, const Rect* rects, size_t count) {
    // The old nodes are freed here, so handles handed out before no longer match any node.
    d.nodes.clear();
    for (size_t i = 0; rects && i < count; ++i) {
        if (EmptyRect(&rects[i])) continue;
        auto node = std::make_unique<DeviceNode>();
        node->device = GDevice{kDeviceMagic, rects[i]};
        node->master = &node->device;
        d.nodes.push_back(std::move(node));
    }
    // Example: two empty rectangles leave no nodes, so the single 768 by 1024 default device is
    // used instead.
    if (d.nodes.empty()) {
        auto node = std::make_unique<DeviceNode>();
        node->device = GDevice{kDeviceMagic, kDefaultDevice};
        node->master = &node->device;
        d.nodes.push_back(std::move(node));
    }
    // The gray region is made once, then emptied and refilled on each rebuild.
    if (!d.gray) d.gray = NewRgn();
    if (!d.gray) return;
    SetEmptyRgn(d.gray);
    RgnHandle piece = NewRgn();
    if (!piece) return;
    for (const auto& node : d.nodes) {
        RectRgn(piece, &node->device.gdRect);
        UnionRgn(d.gray, piece, d.gray);
    }
    DisposeRgn(piece);
}

Devices& devices() {
    // Built on the first call only; later calls return the same list.
    static Devices d = [] {
        Devices made;
        fillDevices(made, nullptr, 0);
        return made;
    }();
    return d;
}

GDHandle handleOf(DeviceNode& node) { return &node.master; }

}  // namespace

// ---- the mouse ---------------------------------------------------------------------

bool ScriptedMouse::nextSample(MouseSample* sample) {
    if (samples.empty()) return false;
    if (sample) *sample = samples.front();
    samples.pop_front();
    ++samplesTaken;
    return true;
}

MouseSource* setMouseSource(MouseSource* source) {
    MouseSource* before = mouseSource;
    mouseSource = source;
    return before;
}

Boolean StillDown() {
    MouseSample next{};
    // Example: with a script of two held samples, StillDown answers true, true and then false,
    // keeping the last point.
    if (mouseSource && mouseSource->nextSample(&next)) {
        lastSample = next;
    } else {
        // Nothing more to read: the press is over where the mouse was.
        lastSample.button = false;
    }
    return lastSample.button;
}

Boolean Button() { return lastSample.button; }

void GetMouse(Point* pt) {
    if (!pt) return;
    *pt = lastSample.where;
    GlobalToLocal(pt);
}

uint32_t GetCurrentKeyModifiers() {
    // Any btnState in the sample's modifiers is dropped and set from the button instead, so
    // modifiers 0x0180 with the button up give 0x0100.
    const uint16_t keys = lastSample.modifiers & static_cast<uint16_t>(~btnState);
    return lastSample.button ? (keys | btnState) : keys;
}

Point currentGlobalMouse() { return lastSample.where; }

void noteMouseSample(const MouseSample& sample) { lastSample = sample; }

// ---- display devices -----------------------------------------------------------------

GDHandle GetDeviceList() { return handleOf(*devices().nodes.front()); }

GDHandle GetMainDevice() { return GetDeviceList(); }

// Handle addresses are compared against the current nodes, so a handle from a list that has since
// been rebuilt finds no match.
GDHandle GetNextDevice(GDHandle device) {
    auto& nodes = devices().nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (handleOf(*nodes[i]) != device) continue;
        return i + 1 < nodes.size() ? handleOf(*nodes[i + 1]) : nullptr;
    }
    return nullptr;
}

RgnHandle GetGrayRgn() { return devices().gray; }

void setDisplayDevices(const Rect* rects, size_t count) { fillDevices(devices(), rects, count); }

}  // namespace mac
