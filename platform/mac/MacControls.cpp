// Controls of a window: the list, the 'CNTL' resource, the plain look and
// tracking.
#include "platform/mac/MacControls.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/FourCC.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacResources.h"
#include "platform/mac/QuickDrawPainter.h"

namespace mac {

namespace {

// The call log holds at most kControlLogCapacity entries; once full, the oldest is dropped for
// each new call.
std::deque<ControlCall> callLog;

bool isControl(ControlRef control) { return control && control->magic == kControlMagic; }

void note(const char* call, ControlRef control, int16_t part = 0) {
    if (callLog.size() >= kControlLogCapacity) callLog.pop_front();
    // The bounds are copied when the call is logged, so the entry stays readable after the control
    // is disposed; a non-control logs an all-zero rect.
    callLog.push_back({call, control, isControl(control) ? control->bounds : Rect{0, 0, 0, 0}, part});
}

// The control's window port when it has a live window with one.
CGrafPtr ownerPort(ControlRef control) {
    if (!isControl(control) || !qd::isWindow(control->owner)) return nullptr;
    CGrafPtr port = control->owner->port;
    return port && port->magic == kGrafPortMagic ? port : nullptr;
}

// Makes the control's window port current for one call and puts back the
// port, its clip and the drawing settings a control changes.
class OwnerPortScope {
public:
    // The current port is saved even when `port` is null, so the destructor always puts back the
    // port that was current before.
    explicit OwnerPortScope(CGrafPtr port) : port(port) {
        GetPort(&saved);
        if (!port) return;
        SetPort(port);
        pnLoc = port->pnLoc;
        pnSize = port->pnSize;
        pnMode = port->pnMode;
        txMode = port->txMode;
        txFace = port->txFace;
        fore = port->rgbFgColor;
        back = port->rgbBkColor;
        clip = NewRgn();
        // If NewRgn fails, the clip is neither saved nor restored, though the pen, text and colour
        // settings still are.
        if (clip) GetClip(clip);
    }
    ~OwnerPortScope() {
        if (port) {
            if (clip) {
                SetClip(clip);
                DisposeRgn(clip);
            }
            port->pnLoc = pnLoc;
            port->pnSize = pnSize;
            port->pnMode = pnMode;
            port->txMode = txMode;
            port->txFace = txFace;
            port->rgbFgColor = fore;
            port->rgbBkColor = back;
        }
        SetPort(saved);
    }
    OwnerPortScope(const OwnerPortScope&) = delete;
    OwnerPortScope& operator=(const OwnerPortScope&) = delete;
    // The saved clip, so drawing can be cut to it and the control's bounds.
    RgnHandle savedClip() const { return clip; }

private:
    CGrafPtr port;
    GrafPtr saved = nullptr;
    Point pnLoc{}, pnSize{};
    int16_t pnMode = 0, txMode = 0, txFace = 0;
    RGBColor fore{}, back{};
    RgnHandle clip = nullptr;
};

constexpr int16_t kMarkSize = 12;   // the box of a check box, the circle of a radio button
constexpr int16_t kMarkGap = 4;     // between the mark and the title

// The title with its baseline centred on the rectangle's height, from `left`;
// centred on the width when `centred`.
void drawTitle(const ControlRef control, const Rect& r, int16_t left, bool centred) {
    const int32_t textHeight = kFontAscent + kFontDescent;
    // The arithmetic is done in 32 bits before narrowing. The baseline sits half the spare height
    // below the top, plus the ascent, so the text's ascent-plus-descent box is centred vertically
    // in the rectangle.
    const int32_t baseline = r.top + (int32_t{r.bottom} - r.top - textHeight) / 2 + kFontAscent;
    int32_t h = left;
    // Centred titles ignore `left` and split the spare width evenly; a title wider than the
    // rectangle starts left of r.left.
    if (centred) h = r.left + (int32_t{r.right} - r.left - StringWidth(control->title)) / 2;
    MoveTo(static_cast<int16_t>(h), static_cast<int16_t>(baseline));
    DrawString(control->title);
}

// The plain look: black on the port's background colour. A push button is a
// framed rectangle with its title centred, inverted while pressed; a check
// box a square with a cross when its value is not 0, a radio button a circle
// with a dot, each with its title to the right and a second frame while
// pressed.
void drawControl(ControlRef control) {
    CGrafPtr port = ownerPort(control);
    if (!port || !control->visible) return;
    OwnerPortScope scope(port);
    RgnHandle area = NewRgn();
    if (!area) return;
    RectRgn(area, &control->bounds);
    // Drawing is cut to the intersection of the control's bounds and the clip that was in force,
    // so nothing spills over neighbours. The scope puts the old clip back afterwards.
    if (scope.savedClip()) SectRgn(area, scope.savedClip(), area);
    SetClip(area);
    DisposeRgn(area);

    PenNormal();
    TextMode(srcOr);
    TextFace(0);
    ForeColor(blackColor);
    const Rect& r = control->bounds;
    // The whole rectangle is erased first, so a cleared check or a released press leaves no trace.
    EraseRect(&r);
    if (control->procID == pushButProc) {
        FrameRect(&r);
        drawTitle(control, r, r.left, true);
        if (control->hilite) {
            Rect inside = r;
            InsetRect(&inside, 1, 1);
            // Inverting inside the one-pixel frame keeps the frame itself black while the button
            // is pressed.
            InvertRect(&inside);
        }
        return;
    }
    // The mark is centred vertically: for bounds 10..30 and kMarkSize 12, top = 10 + (20 - 12) / 2
    // = 14, so the mark spans 14..26.
    const int16_t top = static_cast<int16_t>(r.top + (int32_t{r.bottom} - r.top - kMarkSize) / 2);
    Rect mark{top, r.left, static_cast<int16_t>(top + kMarkSize), static_cast<int16_t>(r.left + kMarkSize)};
    Rect inner = mark;
    InsetRect(&inner, 1, 1);
    if (control->procID == checkBoxProc) {
        FrameRect(&mark);
        if (control->hilite) FrameRect(&inner);
        if (control->value != 0) {
            // The cross runs corner to corner two pixels inside the frame; right and bottom use -3
            // because the frame's last pixel lies at right-1 and bottom-1.
            MoveTo(static_cast<int16_t>(mark.left + 2), static_cast<int16_t>(mark.top + 2));
            LineTo(static_cast<int16_t>(mark.right - 3), static_cast<int16_t>(mark.bottom - 3));
            MoveTo(static_cast<int16_t>(mark.right - 3), static_cast<int16_t>(mark.top + 2));
            LineTo(static_cast<int16_t>(mark.left + 2), static_cast<int16_t>(mark.bottom - 3));
        }
    } else {
        FrameOval(&mark);
        if (control->hilite) FrameOval(&inner);
        if (control->value != 0) {
            Rect dot = mark;
            // Insetting the 12-pixel mark by 3 on each side leaves a 6-pixel dot in the middle of
            // the circle.
            InsetRect(&dot, 3, 3);
            PaintOval(&dot);
        }
    }
    drawTitle(control, r, static_cast<int16_t>(r.left + kMarkSize + kMarkGap), false);
}

ControlRef makeControl(WindowRef owner, const Rect* bounds, const unsigned char* title, Boolean visible,
                       int16_t value, int16_t minimum, int16_t maximum, int16_t procID, intptr_t refCon) {
    if (!qd::isWindow(owner) || !bounds) return nullptr;
    if (procID != pushButProc && procID != checkBoxProc && procID != radioButProc) return nullptr;
    auto* control = static_cast<OpaqueControlRef*>(std::calloc(1, sizeof(OpaqueControlRef)));
    if (!control) return nullptr;
    control->magic = kControlMagic;
    control->procID = procID;
    control->visible = visible ? 255 : 0;
    control->owner = owner;
    control->bounds = *bounds;
    control->minimum = minimum;
    // A maximum below the minimum is raised to it, so the clamp's range is never inverted.
    // Example: minimum 0, maximum -5 and value 3 give maximum 0 and value 0.
    control->maximum = std::max(minimum, maximum);
    control->value = std::clamp(value, control->minimum, control->maximum);
    control->refCon = refCon;
    // The title is a Pascal string: the length byte plus that many characters are copied.
    if (title) std::memcpy(control->title, title, size_t{title[0]} + 1);
    // New controls are appended at the tail, so the window's list keeps creation order.
    ControlRef* link = &owner->controlList;
    while (*link) link = &(*link)->nextControl;
    *link = control;
    return control;
}

template <typename T>
T readField(const uint8_t* bytes, size_t offset) {
    T value{};
    // memcpy reads fields at any alignment within the resource bytes.
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

}  // namespace

ControlRef NewControl(WindowRef owner, const Rect* bounds, const unsigned char* title, Boolean visible,
                      int16_t value, int16_t minimum, int16_t maximum, int16_t procID, intptr_t refCon) {
    ControlRef control = makeControl(owner, bounds, title, visible, value, minimum, maximum, procID, refCon);
    note("NewControl", control);
    return control;
}

ControlRef GetNewControl(int16_t controlID, WindowRef owner) {
    ControlRef control = nullptr;
    Handle resource = GetResource(fourCC("CNTL"), controlID);
    const int64_t size = GetHandleSize(resource);
    // The data must extend past the fixed header to hold the title's length byte, and the check on
    // the next line makes sure the whole title fits as well.
    if (resource && size > static_cast<int64_t>(kControlResourceHeader)) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(*resource);
        const size_t titleLength = bytes[kControlResourceHeader];
        if (static_cast<int64_t>(kControlResourceHeader + 1 + titleLength) <= size) {
            const Rect bounds = readField<Rect>(bytes, 0);
            // The resource layout is bounds at 0, value at 8, visible at 10, maximum at 12,
            // minimum at 14, procID at 16, refCon at 18, and the title at kControlResourceHeader.
            control = makeControl(owner, &bounds, bytes + kControlResourceHeader, readField<int16_t>(bytes, 10) != 0,
                                  readField<int16_t>(bytes, 8), readField<int16_t>(bytes, 14),
                                  readField<int16_t>(bytes, 12), readField<int16_t>(bytes, 16),
                                  readField<int32_t>(bytes, 18));
        }
    }
    // Everything makeControl needs is copied into the control, so the resource can be released
    // even when a control was made.
    if (resource) ReleaseResource(resource);
    note("GetNewControl", control);
    return control;
}

void DisposeControl(ControlRef control) {
    if (!isControl(control)) return;
    // The call is logged before the free, so the entry can still copy the bounds.
    note("DisposeControl", control);
    // A control whose window was detached or has gone has no live owner, so no list is touched.
    if (qd::isWindow(control->owner)) {
        for (ControlRef* link = &control->owner->controlList; *link; link = &(*link)->nextControl) {
            if (*link == control) {
                *link = control->nextControl;
                break;
            }
        }
    }
    control->magic = 0;
    std::free(control);
}

void ShowControl(ControlRef control) {
    if (!isControl(control)) return;
    control->visible = 255;
    // Showing draws the control at once. HideControl below only clears the flag; drawControl then
    // skips the control.
    drawControl(control);
    note("ShowControl", control);
}

void HideControl(ControlRef control) {
    if (!isControl(control)) return;
    control->visible = 0;
    note("HideControl", control);
}

void Draw1Control(ControlRef control) {
    if (!isControl(control)) return;
    drawControl(control);
    note("Draw1Control", control);
}

void MoveControl(ControlRef control, int16_t h, int16_t v) {
    if (!isControl(control)) return;
    Rect& r = control->bounds;
    // The old and new rectangles are both invalidated, so the window redraws where the control was
    // and where it is now. The size is kept: bounds {10,20,30,80} moved to h=100, v=50 become
    // {50,100,70,160}.
    if (control->visible && qd::isWindow(control->owner)) InvalWindowRect(control->owner, &r);
    r = Rect{v, h, static_cast<int16_t>(v + (r.bottom - r.top)), static_cast<int16_t>(h + (r.right - r.left))};
    if (control->visible && qd::isWindow(control->owner)) InvalWindowRect(control->owner, &r);
    note("MoveControl", control);
}

Rect* GetControlBounds(ControlRef control, Rect* bounds) {
    if (bounds) *bounds = isControl(control) ? control->bounds : Rect{0, 0, 0, 0};
    // A non-control is logged as null, so the log never holds a pointer that failed the magic
    // check.
    note("GetControlBounds", isControl(control) ? control : nullptr);
    return bounds;
}

int16_t TrackControl(ControlRef control, Point startPoint, ControlActionUPP action) {
    if (!isControl(control)) return kControlNoPart;
    // Push buttons answer the button part and both other kinds answer the check-box part; hilite
    // takes the same value while pressed.
    const int16_t part = control->procID == pushButProc ? kControlButtonPart : kControlCheckBoxPart;
    int16_t answer = kControlNoPart;
    // A press that starts outside the bounds is not tracked at all and answers no part.
    if (PtInRect(startPoint, &control->bounds)) {
        // The owner's port stays current for the whole drag, so every redraw inside the loop lands
        // in the control's window.
        OwnerPortScope scope(ownerPort(control));
        auto showPressed = [&](bool pressed) {
            const uint8_t hilite = pressed ? static_cast<uint8_t>(part) : 0;
            // The control is redrawn only when its pressed state changes, not on every mouse
            // sample.
            if (hilite == control->hilite) return;
            control->hilite = hilite;
            drawControl(control);
        };
        Point mouse{};
        while (StillDown()) {
            GetMouse(&mouse);
            const bool inside = PtInRect(mouse, &control->bounds);
            showPressed(inside);
            // The action procedure runs once per sample, with the part while the mouse is inside
            // and kControlNoPart while it is outside.
            if (action) action(control, inside ? part : kControlNoPart);
        }
        // The sample that ended the loop is where the button went up.
        GetMouse(&mouse);
        showPressed(false);
        // The part is answered only when the button is released inside the bounds, so dragging out
        // before letting go cancels the click.
        if (PtInRect(mouse, &control->bounds)) answer = part;
    }
    note("TrackControl", control, answer);
    return answer;
}

int16_t GetControlValue(ControlRef control) {
    note("GetControlValue", isControl(control) ? control : nullptr);
    return isControl(control) ? control->value : 0;
}

void SetControlValue(ControlRef control, int16_t value) {
    if (!isControl(control)) return;
    // The value is clamped to the control's range, just as in makeControl.
    control->value = std::clamp(value, control->minimum, control->maximum);
    note("SetControlValue", control);
}

int16_t GetControlMinimum(ControlRef control) {
    note("GetControlMinimum", isControl(control) ? control : nullptr);
    return isControl(control) ? control->minimum : 0;
}

int16_t GetControlMaximum(ControlRef control) {
    note("GetControlMaximum", isControl(control) ? control : nullptr);
    return isControl(control) ? control->maximum : 0;
}

intptr_t GetControlReference(ControlRef control) { return isControl(control) ? control->refCon : 0; }

Boolean IsControlVisible(ControlRef control) { return isControl(control) && control->visible ? 1 : 0; }

int16_t GetControlHilite(ControlRef control) { return isControl(control) ? control->hilite : 0; }

void GetControlTitle(ControlRef control, unsigned char* title) {
    if (!title) return;
    title[0] = 0;
    // The destination must hold the length byte plus up to that many characters; a non-control
    // yields an empty title.
    if (isControl(control)) std::memcpy(title, control->title, size_t{control->title[0]} + 1);
}

void DetachWindowControls(WindowRef window) {
    if (!qd::isWindow(window)) return;
    // The list is cut from the window first, and each control loses its owner and link. The
    // controls are not freed, so a later DisposeControl on them unlinks nothing and ownerPort
    // finds no port.
    ControlRef control = window->controlList;
    window->controlList = nullptr;
    while (isControl(control)) {
        ControlRef next = control->nextControl;
        control->owner = nullptr;
        control->nextControl = nullptr;
        control = next;
    }
}

// The copy lists the oldest entry first and does not change with later calls.
std::vector<ControlCall> controlCalls() { return {callLog.begin(), callLog.end()}; }

void clearControlCalls() { callLog.clear(); }

}  // namespace mac
