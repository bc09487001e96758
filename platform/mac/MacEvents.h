// The mouse as tracking loops poll it, the modifier keys, and the display
// devices that popups are placed on.
//
// The mouse comes from a source: a script in tests, the X11 side
// (platform/mac/png/MacX11.h) on a display. Each StillDown takes one sample
// from it; GetMouse, Button and GetCurrentKeyModifiers read the sample taken
// last. When the source has no more samples (or there is none) the button
// reads as up where the mouse was last, so every tracking loop ends.
//
// Host and plug-in user-interface thread only; each copy of these
// stand-ins has its own source, mouse state and device list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/mac/MacTypes.h"

namespace mac {

// ---- modifiers and event kinds ----------------------------------------------
constexpr uint16_t btnState = 0x0080;    // the mouse button is held
constexpr uint16_t cmdKey = 0x0100;
constexpr uint16_t shiftKey = 0x0200;
constexpr uint16_t optionKey = 0x0800;
constexpr uint16_t mouseDown = 1;
constexpr uint16_t mouseUp = 2;
constexpr uint16_t keyDown = 3;

// ---- the mouse -----------------------------------------------------------------
struct MouseSample {
    Point where;              // global (screen) coordinates
    bool button = false;      // held
    uint16_t modifiers = 0;   // cmdKey, shiftKey, optionKey; btnState follows `button`
};

class MouseSource {
public:
    virtual ~MouseSource() = default;
    // The mouse's next state; false when there is none to give.
    virtual bool nextSample(MouseSample* sample) = 0;
};

// Samples given in advance, one taken per StillDown; past the end there are
// none, so the button reads as up even when the script ends with it held.
class ScriptedMouse : public MouseSource {
public:
    void push(Point where, bool button, uint16_t modifiers = 0) { samples.push_back({where, button, modifiers}); }
    size_t pending() const { return samples.size(); }
    int taken() const { return samplesTaken; }
    bool nextSample(MouseSample* sample) override;

private:
    std::deque<MouseSample> samples;
    int samplesTaken = 0;
};

// Makes `source` this copy's mouse (not owned; null: none, the button is
// up). Answers the source installed before.
MouseSource* setMouseSource(MouseSource* source);

// Takes the next sample; true while its button is held.
Boolean StillDown();
// The button of the sample taken last (no new sample is taken).
Boolean Button();
// The point of the sample taken last, in local coordinates of the current
// port (global without one).
void GetMouse(Point* pt);
// The modifiers of the sample taken last, btnState while its button is held.
uint32_t GetCurrentKeyModifiers();
// Its point in global coordinates (for null events).
Point currentGlobalMouse();
// For event sources: a mouse-down handed out as an event is the sample
// taken last, as if StillDown had read it.
void noteMouseSample(const MouseSample& sample);

// ---- display devices -----------------------------------------------------------
// A display device: its rectangle in global coordinates. Devices are listed
// in order, the first being the main device; a handle stays valid until the
// list changes, and a stale handle has no next device.
struct GDevice {
    uint32_t magic;     // kDeviceMagic
    Rect gdRect;
};
using GDHandle = GDevice**;
constexpr uint32_t kDeviceMagic = fourCC("GDev");

GDHandle GetDeviceList();
GDHandle GetMainDevice();
// The device after `device`; null after the last or for a handle not in
// the list.
GDHandle GetNextDevice(GDHandle device);
// The union of the devices' rectangles. The region belongs to this layer:
// callers read it and never dispose it.
RgnHandle GetGrayRgn();

// Without displays there is one device, (0, 0, 768, 1024). Tests (and the
// X11 side, with the monitors) set others: the rectangles in order, the
// first the main device; empty ones are left out, and none at all puts the
// single default device back.
void setDisplayDevices(const Rect* rects, size_t count);

}  // namespace mac
