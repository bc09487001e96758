// The radio group editor (class "RadioGroup"): a container whose subviews,
// in order, are the buttons of the control's steps. A click on a button
// selects its step; the button of the current step is hilited. With the
// option string "EnableHighlight" the group frames itself in the host's
// highlight colour while its control is highlighted.
//
// Host user-interface thread only; nothing is locked.
#pragma once

#include <cstdint>

#include "host/views/ControlEditor.h"

// Frame colours by highlight colour code: red, blue, green, amber; any other
// code is green.
constexpr mac::RGBColor kRadioFrameColors[4] = {
    {0xFFFF, 0x0000, 0x0000}, {0x0000, 0x0000, 0xAAAA}, {0x0000, 0xDDDD, 0x0000}, {0xFFFF, 0xCCCC, 0x0000}};

class CRadioGroupControlEditor : public CControlEditor {
public:
    CRadioGroupControlEditor() = default;

    // Selects the step of the button under the mouse (when it has one and is
    // not the current button). A normal click selects once; a synthetic one
    // follows the mouse while the button is held.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override;
    // Only the highlight frame: drawn while highlighted, and invalidated once
    // when the highlight has gone so the next update draws the group
    // without it. The buttons draw themselves.
    void DrawSelf(const mac::Rect* area) override;
    // The editor groups, then a group of strings (others are -7400).
    void ReadDescription(SViewDescParser& parser) override;

    // The current step's button becomes the hilited one. A step without a
    // button leaves none hilited.
    void UpdateFromControl() override;
    void InvalidateFromControl() override;
    // The centre of the current step's button; without one, the base's.
    mac::Point GetCenter() override;

    // Button `index` (counting from 0), or null when there are fewer.
    CPlugInView* GetButton(int32_t index) const;
    CPlugInView* GetCurrentButton() const { return currentButton; }
    bool IsHighlightEnabled() const { return highlightEnabled; }

private:
    CPlugInView* currentButton = nullptr;
    bool highlightEnabled = false;
    bool highlightFrameShown = false;
};

CCustomView* NewRadioGroupControlEditor();
