// The editor's alerts. In an open window an alert is a modal panel in the
// frame (title, message, informative text, OK and maybe Cancel), answered by
// a click on a button, Return (OK) or Escape (Cancel, or OK when it is the
// only button); the frame's modal pump delivers the window's events while it
// waits. UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/CView.h"
#include "platform/mac/MacAlerts.h"

namespace gui {
class CFrame;
}

// The caution shown when the editor's pictures could not be loaded; it needs
// no window.
void showOutOfMemoryAlert();

// The panel an alert shows in the frame while it waits.
class ZrnAlertPanel : public gui::CView {
public:
    static constexpr int32_t kWidth = 380;
    static constexpr int32_t kHeight = 150;

    // Centred in `window`.
    ZrnAlertPanel(const gui::CRect& window, const mac::AlertContent& alert);

    // 0 until a button is hit.
    int32_t getAnswer() const { return answer; }
    gui::CRect okRect() const;
    gui::CRect cancelRect() const;  // empty without a Cancel button
    bool hasCancel() const { return !cancelText.empty(); }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;
    int32_t onKeyDown(VstKeyCode& key) override;

private:
    std::string title, message, informative, okText, cancelText;
    int32_t answer = 0;
};

// Runs alerts as panels in a frame, waiting for the answer through the
// frame's modal pump; the panel is drawn (and in a window shown) before the
// pump's first pass. With no pump (headless), or while another modal view
// holds the frame, the alert answers its default at once.
class FrameAlerts : public mac::AlertWindow {
public:
    explicit FrameAlerts(gui::CFrame* frame) : frame(frame) {}
    int32_t runModalAlert(const mac::AlertContent& alert) override;

private:
    gui::CFrame* frame;
};
