// The Control Manager over our window records: push buttons, check boxes and
// radio buttons that belong to a window, listed from the window record's
// control-list head (platform/mac/MacTypes.h), made from arguments or from
// a 'CNTL' resource, drawn in a plain look with the built-in face, moved,
// and tracked with the mouse of platform/mac/MacEvents.h.
//
// Controls draw only when ShowControl or Draw1Control asks: making, moving
// and disposing of a control draw nothing (moving a visible one marks both
// places for redrawing). A control draws into its window's port, which it
// makes current for the call, inside that port's clip and its own bounds,
// and leaves the port's colours, pen and text settings as it found them.
// Tracking never changes a control's value; SetControlValue does.
//
// Every call is written to a log that tests read. Host and plug-in
// user-interface thread only; nothing is locked; each copy of these
// stand-ins keeps its own log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mac/MacTypes.h"

namespace mac {

// Control definitions (procID) this Control Manager draws.
constexpr int16_t pushButProc = 0;
constexpr int16_t checkBoxProc = 1;
constexpr int16_t radioButProc = 2;

// Part codes TrackControl answers.
constexpr int16_t kControlNoPart = 0;
constexpr int16_t kControlButtonPart = 10;
constexpr int16_t kControlCheckBoxPart = 11;   // radio buttons too

// A control, as every copy of the stand-ins reads it: the window's list runs
// from OpaqueWindowPtr::controlList through `nextControl`, newest last.
struct OpaqueControlRef {
    uint32_t magic;               // kControlMagic while alive
    int16_t procID;               // pushButProc, checkBoxProc or radioButProc
    uint8_t visible;              // 0 hidden, 255 visible
    uint8_t hilite;               // the part shown pressed; 0 none
    OpaqueControlRef* nextControl;
    WindowRef owner;              // null once its window is gone
    Rect bounds;                  // local coordinates of the window's port
    int16_t value, minimum, maximum;
    int16_t reserved;
    intptr_t refCon;              // the maker's reference value
    Str255 title;                 // length-prefixed
};
static_assert(offsetof(OpaqueControlRef, procID) == 4 && offsetof(OpaqueControlRef, visible) == 6);
static_assert(offsetof(OpaqueControlRef, nextControl) == 8 && offsetof(OpaqueControlRef, owner) == 16);
static_assert(offsetof(OpaqueControlRef, bounds) == 24 && offsetof(OpaqueControlRef, value) == 32);
static_assert(offsetof(OpaqueControlRef, refCon) == 40 && offsetof(OpaqueControlRef, title) == 48);
constexpr uint32_t kControlMagic = fourCC("Ctrl");
using ControlRef = OpaqueControlRef*;
using ControlHandle = ControlRef;

// Called on every pass of TrackControl with the part under the mouse (0
// outside the control).
using ControlActionUPP = void (*)(ControlRef control, int16_t part);

// A new control at the end of `owner`'s list. The maximum is raised to the
// minimum when below it and the value is pinned between them. Null for a
// foreign window, a definition other than the three above, or no memory. A
// null title is empty. Draws nothing, even when visible.
ControlRef NewControl(WindowRef owner, const Rect* bounds, const unsigned char* title, Boolean visible,
                      int16_t value, int16_t minimum, int16_t maximum, int16_t procID, intptr_t refCon);
// A new control from the 'CNTL' resource `controlID` of the current map
// (maps opened before it are searched too). Our 'CNTL', in host byte order:
// the bounds (Rect), value, visible (16 bits, non-zero: visible), maximum,
// minimum, definition (16 bits each), a 32-bit reference value, then the
// length-prefixed title. Null for a missing or truncated resource and as
// NewControl answers.
constexpr size_t kControlResourceHeader = 22;
ControlRef GetNewControl(int16_t controlID, WindowRef owner);
// Takes the control off its window's list and frees it; null or foreign
// controls are ignored. Draws nothing.
void DisposeControl(ControlRef control);
// Makes the control visible, then draws it.
void ShowControl(ControlRef control);
// Makes the control invisible; draws nothing.
void HideControl(ControlRef control);
// Draws a visible control; an invisible one draws nothing.
void Draw1Control(ControlRef control);
// Moves the control's top-left corner to (h, v), keeping its size.
void MoveControl(ControlRef control, int16_t h, int16_t v);
Rect* GetControlBounds(ControlRef control, Rect* bounds);
// Follows the mouse while its button is held, showing the control pressed
// while the mouse is inside it; answers kControlButtonPart (push buttons)
// or kControlCheckBoxPart (check boxes, radio buttons) when the button is
// released inside, else kControlNoPart. `startPoint` (local) outside the
// control answers kControlNoPart at once. The mouse is read in the local
// coordinates of the control's window port.
int16_t TrackControl(ControlRef control, Point startPoint, ControlActionUPP action);

int16_t GetControlValue(ControlRef control);
// Sets the value, pinned between the minimum and the maximum; draws nothing
// (the caller redraws). Foreign controls are ignored.
void SetControlValue(ControlRef control, int16_t value);
int16_t GetControlMinimum(ControlRef control);
int16_t GetControlMaximum(ControlRef control);
intptr_t GetControlReference(ControlRef control);
Boolean IsControlVisible(ControlRef control);
int16_t GetControlHilite(ControlRef control);
// The title as a Str255 (empty for a foreign control).
void GetControlTitle(ControlRef control, unsigned char* title);

// Called by DisposeWindow: the window's controls lose their window and leave
// its list; their makers still dispose of them.
void DetachWindowControls(WindowRef window);

// ---- test double ---------------------------------------------------------------
struct ControlCall {
    std::string call;      // "NewControl", "ShowControl", ...
    ControlRef control;    // the control acted on or made; null when none was made
    Rect bounds;           // its bounds after the call
    int16_t part;          // TrackControl's answer; 0 for the other calls
};
// The calls so far, oldest first (at most kControlLogCapacity kept).
constexpr size_t kControlLogCapacity = 256;
std::vector<ControlCall> controlCalls();
void clearControlCalls();

}  // namespace mac
