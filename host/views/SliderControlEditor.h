// The slider editor (class "Slider"): a sunken groove with a thumb that the
// user drags. It is vertical when taller than wide, horizontal otherwise;
// the minimum is at the bottom (vertical) or the left (horizontal), the
// other way round with the keyword reverse. The thumb is a plate of its
// own, a subview made when the slider's contents are built.
//
// Host user-interface thread only; nothing is locked.
#pragma once

#include <cstdint>

#include "host/views/ControlEditor.h"

// The thumb's view ID.
constexpr uint32_t kSliderThumbID = fourCC("Knob");
// The background a slider erases with when it is the root view.
constexpr mac::RGBColor kSliderRootBackColor{0x8888, 0x8888, 0x8888};
constexpr mac::RGBColor kGrooveShadowColor{0x3333, 0x3333, 0x3333};
constexpr mac::RGBColor kGrooveLightColor{0x9999, 0x9999, 0x9999};

class CSliderControlEditor : public CControlEditor {
public:
    CSliderControlEditor() = default;

    // A click on the thumb drags it: the value follows the mouse along the
    // travel (with Command six times slower) and stops at the ends; a click
    // elsewhere tracks like a plain view and changes nothing.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override;
    // Makes the thumb, then the base builds.
    void BuildContents() override;
    // Only a slider that is the root view erases (in kSliderRootBackColor).
    void EraseBackground(const mac::Rect* area) override;
    // The groove; the thumb draws itself.
    void DrawSelf(const mac::Rect* area) override;
    // The editor groups, then an empty group or one holding reverse.
    void ReadDescription(SViewDescParser& parser) override;

    // Moves the thumb to its place for the value and redraws at once.
    void UpdateFromControl() override;
    // Moves the thumb to its place with invalidation.
    void InvalidateFromControl() override;
    // The centre of the thumb's place.
    mac::Point GetCenter() override;

    // Where the thumb belongs for the current value.
    virtual void GetThumbRect(mac::Rect* thumbRect);
    // How much slower the thumb follows the mouse with Command held.
    virtual int32_t GetFineFactor();

    CCustomView* GetThumb() const { return thumb; }
    bool IsReverse() const { return reverse; }

private:
    bool IsVertical() const;

    CCustomView* thumb = nullptr;
    bool reverse = false;
    int16_t verticalThumbLength = 0;
    int16_t horizontalThumbLength = 0;
};

CCustomView* NewSliderControlEditor();
