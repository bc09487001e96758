// An editor whose window is a CFrame: the host's editor calls (idle, mouse,
// keys, wheel) reach the frame, and the frame's edit gestures reach the host
// through the effect.
#pragma once

#include "platform/gui/CFrame.h"
#include "platform/vst/aeffeditor.h"

namespace gui {

class AEffGUIEditor : public AEffEditor {
public:
    explicit AEffGUIEditor(AudioEffect* effect);
    // Deletes the frame if the editor still has one.
    ~AEffGUIEditor() override;

    bool getRect(ERect** out) override;
    void idle() override;
    // A press at (x, y) with the buttons the frame's mouse source reports;
    // 1 when a view took it, 0 otherwise or without a frame.
    virtual int32_t mouse(int32_t x, int32_t y);
    bool onKeyDown(VstKeyCode& key) override;
    bool onKeyUp(VstKeyCode& key) override;
    bool onWheel(float distance) override;

    // The host's begin and end of an edit gesture on a parameter index.
    virtual void beginEdit(int32_t index);
    virtual void endEdit(int32_t index);
    // The host's idle work while a press is held.
    virtual void doIdleStuff();

    CFrame* getFrame() const { return frame; }

protected:
    ERect rect{};
    CFrame* frame = nullptr;
    CPoint lastMouse;
};

}  // namespace gui
