// An editor whose window is a CFrame: the host's editor calls (idle, mouse,
// keys, wheel) reach the frame, and the frame's edit gestures reach the host
// through the effect. With a host window, idle is also where the window's
// events are read: everything happens on the host's user-interface thread.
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
    // The window's waiting events, then the frame's repaint.
    void idle() override;
    // A press at (x, y) with the buttons the frame's mouse source reports;
    // 1 when a view took it, 0 otherwise or without a frame.
    virtual int32_t mouse(int32_t x, int32_t y);
    bool onKeyDown(VstKeyCode& key) override;
    bool onKeyUp(VstKeyCode& key) override;
    bool onWheel(float distance) override;
    // A wheel turn with the mouse at (x, y).
    bool onWheelAt(int32_t x, int32_t y, float distance);

    // The host's begin and end of an edit gesture on a parameter index.
    virtual void beginEdit(int32_t index);
    virtual void endEdit(int32_t index);
    // The host's idle work while a press is held.
    virtual void doIdleStuff();

    CFrame* getFrame() const { return frame; }

protected:
    // The two halves of idle: the window's events go to the views, and the
    // frame repaints what changed and shows it.
    void handleWindowEvents();
    void drawChanges();

    ERect rect{};
    CFrame* frame = nullptr;
    CPoint lastMouse;
};

}  // namespace gui
