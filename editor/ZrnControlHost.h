// What the editor's own controls ask of the editor besides the listener's
// valueChanged. The editor implements it; a control finds it through its
// listener, so a listener without it simply hears nothing of these calls
// (tests record them with a listener of their own). UI thread only.
#pragma once

#include <cstdint>

namespace gui {
class CControl;
class CControlListener;
}  // namespace gui

class ZrnTextEdit;

class ZrnControlHost {
public:
    // Every press on one of the editor's controls, before the control acts
    // on it (the clip lights excepted): the lists' keyboard focus follows.
    virtual void controlClicked(gui::CControl* control) = 0;
    // A press on an enabled module text field, with the mouse buttons.
    virtual void fieldClicked(ZrnTextEdit* field, int32_t buttons) = 0;
    // Secondary press on slider `tag`: arm or disarm MIDI learn for it.
    virtual void toggleMidiLearn(int32_t tag) = 0;
    // A press on slider `tag` that does not toggle MIDI learn.
    virtual void setLastClickedSlider(int32_t tag) = 0;
    // The MIDI-learn button was released with the mouse on it.
    virtual void midiButtonClicked() = 0;
    // A list's first shown row became `firstRow`; `largestFirstRow` is the
    // most it can be; `source` is the control that scrolled it, or null.
    virtual void updateScrollBar(int32_t firstRow, int32_t largestFirstRow, gui::CControl* source) = 0;

protected:
    ~ZrnControlHost() = default;
};

// The control host behind a listener, or null.
ZrnControlHost* controlHostOf(gui::CControlListener* listener);
