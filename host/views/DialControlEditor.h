// The dial editor (class "Dial"): a round face with a pointer line from a
// quarter of the radius to the rim that follows the mouse around the
// centre. The value 0 points straight up and larger values turn clockwise
// (counter-clockwise with the keyword reverse); the whole range sweeps
// ±144 degrees, leaving a gap at the bottom, or the full circle with the
// keyword cyclical. On a view that is not square the pointer runs on an
// ellipse.
//
// Host user-interface thread only; nothing is locked.
#pragma once

#include <cstdint>

#include "host/views/ControlEditor.h"

constexpr mac::RGBColor kDialFaceColor{0xAAAA, 0xAAAA, 0xAAAA};
// The pointer and frame colours of dials on plates of colour 1 and 4.
constexpr mac::RGBColor kDialPlate1ForeColor{0x0000, 0x6666, 0xFFFF};
constexpr mac::RGBColor kDialPlate4ForeColor{0x0000, 0x0000, 0xAAAA};

class CDialControlEditor : public CControlEditor {
public:
    CDialControlEditor() = default;

    // The value jumps to the clicked angle and follows the mouse until the
    // button goes up.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override;
    // Moves the view and the pointer it last drew.
    void Offset(int16_t dh, int16_t dv) override;
    // Pressed while the host highlights the control: the highlight colour;
    // else the plate colour's pointer colour, or the view's own.
    void GetForeColor(mac::RGBColor* color) const override;
    // Face, frame and pointer; leaves the port's colours as they were.
    void DrawSelf(const mac::Rect* area) override;
    // The editor groups, then a group of the keywords cyclical and reverse
    // (any number, any order).
    void ReadDescription(SViewDescParser& parser) override;

    // Redraws the pointer at once when it moved.
    void UpdateFromControl() override;
    // Invalidates the view when the pointer moved.
    void InvalidateFromControl() override;
    // The outer end of the pointer for the current value.
    mac::Point GetCenter() override;

    virtual void ErasePointer(mac::Point from, mac::Point to);
    virtual void DrawPointer(mac::Point from, mac::Point to);

    // The pointer's ends (h, v) for the current value.
    void GetPointerEnds(mac::Point* inner, mac::Point* outer);
    // The value for the mouse's angle around the centre; the current value
    // when the angle gives the same upper 16 bits.
    int32_t ValueFromMouse(mac::Point mouse, mac::Point previous, int32_t current);

    bool IsCyclical() const { return cyclical; }
    bool IsReverse() const { return reverse; }
    // Whether a pointer has been placed yet; a dial never refreshed from its
    // control shows none.
    bool HasPointer() const { return pointerPlaced; }
    mac::Point GetInnerEnd() const { return innerEnd; }
    mac::Point GetOuterEnd() const { return outerEnd; }

private:
    bool cyclical = false;
    bool reverse = false;
    mac::Point innerEnd{0, 0};
    mac::Point outerEnd{0, 0};
    bool pointerPlaced = false;
};

CCustomView* NewDialControlEditor();
