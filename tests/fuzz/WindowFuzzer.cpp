// A whole plug-in window comes from the plug-in's 'DLOG', 'DITL' and 'ppat'
// resources, which a damaged or foreign bundle can fill with anything,
// popups that pop dialogs included: any such resources must build the
// window and the dialogs its popups pop, or be refused with the framework's
// error as the process is (which then deletes the window). A window built
// takes a port, draws with its background pattern, scrolls, opens its first
// popups under a scripted mouse, gives the port back and goes without
// leaving shared patterns, pictures, controls, menus or the overlay behind.
//
// Input: records of a tag byte, a 16-bit length (little-endian) and that
// many bytes (fewer when the input ends first). The tag names the resource:
// tag % 3 is the type ('DLOG', 'DITL', 'ppat') and bit 0 of tag / 3 picks
// one of two IDs of that type. The window is 'DLOG' 1; the fuzz bundle's
// own resources (string lists, plate patterns, pictures, 'DITL' 128) stay
// behind the input's. With two dialogs and two item lists of its own an
// input cannot build deeper than a few levels, which keeps each run short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/HostRoutines.h"
#include "host/views/CustomView.h"
#include "host/views/ItemListView.h"
#include "host/views/PictureView.h"
#include "host/views/TextPopupControlEditor.h"
#include "host/views/ViewPopupControlEditor.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacControls.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacMenus.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"
#include "tests/fuzz/ViewFuzzWindow.h"

namespace {

constexpr size_t kMaxRecords = 6;
constexpr size_t kMaxPopupsOpened = 2;
constexpr mac::ResType kTypes[3] = {fourCC("DLOG"), fourCC("DITL"), fourCC("ppat")};
constexpr int16_t kIDs[3][2] = {{1, 2}, {1, 2}, {1000, 1001}};
// The screen the popups open on: smaller than a large dialog, so those
// scroll from their bands.
constexpr mac::Rect kScreen{0, 0, 120, 160};

struct Fixture {
    mac::CGrafPtr port = nullptr;
    mac::ResourceTable* table = nullptr;
    mac::ResourceTable bundled{};   // the bundle's own resources
    mac::ScriptedMouse* mouse = nullptr;
};

Fixture setUp() {
    Fixture fixture;
    fixture.port = openViewFuzzWindow();
    fixture.table = static_cast<mac::ResourceTable*>(
        mac::CFBundleGetDataPointerForName(GetPlugInBundleRef(), mac::kResourceTableSymbol));
    if (!fixture.table) std::abort();
    fixture.bundled = *fixture.table;
    // Scroll pauses count ticks of the test clock instead of waiting.
    mac::useTestClock(1);
    mac::setDisplayDevices(&kScreen, 1);
    fixture.mouse = new mac::ScriptedMouse;
    mac::setMouseSource(fixture.mouse);
    return fixture;
}

// Runs a step whose refusals are the framework's errors; anything else is
// a fault. Answers whether it ran through.
template <class Step>
bool refusable(Step step) {
    try {
        step();
        return true;
    } catch (const CDAEError&) {
        return false;
    } catch (...) {
        std::abort();
    }
}

// The input's resources, each in a buffer of its own size (so ASan sees any
// read past one), in front of the bundle's.
class FuzzedResources {
public:
    FuzzedResources(const uint8_t* data, size_t size, const mac::ResourceTable& bundled) {
        size_t at = 0;
        while (at < size && buffers.size() < kMaxRecords) {
            const uint8_t tag = data[at++];
            size_t length = 0;
            if (at < size) length = data[at++];
            if (at < size) length |= size_t{data[at++]} << 8;
            length = std::min(length, size - at);
            auto bytes = std::make_unique<uint8_t[]>(length ? length : 1);
            if (length) std::memcpy(bytes.get(), data + at, length);
            at += length;
            entries.push_back({kTypes[tag % 3], kIDs[tag % 3][(tag / 3) & 1], nullptr, bytes.get(),
                               static_cast<uint32_t>(length)});
            buffers.push_back(std::move(bytes));
        }
        entries.insert(entries.end(), bundled.entries, bundled.entries + bundled.count);
    }
    mac::ResourceTable table() const {
        return {mac::kResourceTableMagic, static_cast<uint32_t>(entries.size()), entries.data()};
    }

private:
    std::vector<std::unique_ptr<uint8_t[]>> buffers;
    std::vector<mac::ResourceEntry> entries;
};

void collectPopups(CPlugInView* view, std::vector<CViewPopupControlEditor*>* popups) {
    for (CPlugInView* child = view->GetFirstSubview(); child; child = child->GetNextSibling()) {
        if (auto* popup = dynamic_cast<CViewPopupControlEditor*>(child)) popups->push_back(popup);
        collectPopups(child, popups);
    }
}

// Presses the popup at its centre, holds the mouse at `held` (global
// points: the window lies at the screen's origin) and lets go.
void pressPopup(CDialogView& window, const mac::Point& centre, std::initializer_list<mac::Point> held,
                mac::ScriptedMouse& mouse) {
    mouse.push(centre, true);   // the press's own sample
    for (mac::Point at : held) mouse.push(at, true);
    mouse.push(centre, false);
    mac::EventRecord press{};
    press.what = mac::mouseDown;
    press.where = centre;
    refusable([&] { window.MouseDown(press); });
    // Samples the popup left untaken are dropped.
    while (mouse.pending()) mac::StillDown();
}

// Opens the popup twice: once held on the tree where it opens and a little
// further on (a control there tracks the mouse until it is let go), once
// held near the screen's bottom, top and right edges first, on the bands of
// a tree larger than the screen, which scroll it.
void openPopup(CDialogView& window, CViewPopupControlEditor& popup, mac::ScriptedMouse& mouse) {
    mac::Rect r{};
    popup.GetViewRect(&r);
    const mac::Point centre{static_cast<int16_t>(r.top / 2 + r.bottom / 2),
                            static_cast<int16_t>(r.left / 2 + r.right / 2)};
    const mac::Point further{static_cast<int16_t>(centre.v + 9), static_cast<int16_t>(centre.h + 9)};
    const mac::Point low{static_cast<int16_t>(kScreen.bottom - 7), centre.h};
    const mac::Point high{static_cast<int16_t>(kScreen.top + 7), centre.h};
    const mac::Point right{centre.v, static_cast<int16_t>(kScreen.right - 7)};
    pressPopup(window, centre, {centre, further}, mouse);
    pressPopup(window, centre, {low, low, high, right}, mouse);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fixture fixture = setUp();
    const FuzzedResources resources(data, size, fixture.bundled);
    *fixture.table = resources.table();

    auto window = std::make_unique<CDialogView>();
    if (refusable([&] { window->Initialize(); })) {
        if (refusable([&] { window->SetGrafPort(fixture.port); })) {
            refusable([&] { window->Update(nullptr); });
            refusable([&] { window->ScrollContents(-4, 6); });
            std::vector<CViewPopupControlEditor*> popups;
            collectPopups(window.get(), &popups);
            for (size_t i = 0; i < popups.size() && i < kMaxPopupsOpened; ++i) {
                openPopup(*window, *popups[i], *fixture.mouse);
                // The popup is closed again: its tree has no port, no menu
                // is in the menu list and nothing is drawn over the window.
                if (popups[i]->GetPopupView() && popups[i]->GetPopupView()->GetGrafPort()) std::abort();
                if (mac::GetMenuHandle(kPopupMenuID) || gOverlayPort) std::abort();
            }
        }
        window->SetGrafPort(nullptr);
        if (window->GetPortStateDepth() != 0) std::abort();
    }
    // As the process does when the build is refused, the window goes.
    window.reset();
    *fixture.table = fixture.bundled;
    if (gPlateBackPatternUsers != 0 || gPlateBackPatterns[0] || gPlateBackPatterns[1]) std::abort();
    if (gCachedPictureManager || mac::GetWindowFromPort(fixture.port)->controlList) std::abort();
    return 0;
}
