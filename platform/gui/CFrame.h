// The window: the container at the top of the views, with the surface they
// draw into. With no system window it is headless, and tests read what it
// drew as a PNG or as a draw log and drive it with scripted mouse and keys.
// Given a host's X11 window it shows the surface in a child window of it
// (X11Window), reads its events when asked and tracks presses with the live
// pointer. UI thread only; no threads or timers of its own.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CView.h"
#include "platform/gui/MouseSource.h"

namespace gui {

class AEffGUIEditor;
class X11Window;

class CFrame : public CViewContainer {
public:
    // A frame of the rectangle's size; `systemWindow` is the host's parent
    // window (an X11 window id), null for none; `editor` hears begin and end
    // of edits and idles.
    CFrame(const CRect& size, void* systemWindow, AEffGUIEditor* editor);
    // Deletes every view it holds (not views it held and gave up), then its
    // window.
    ~CFrame() override;

    // False when a system window was given but no window could be made in
    // it (no display, or a visual the surface cannot be shown on).
    bool isOpen() const { return !systemWindow || window != nullptr; }
    // The window showing the surface, null when headless.
    X11Window* getWindow() const { return window.get(); }
    // Hands the window's waiting events to the views; nothing when headless.
    void dispatchEvents();
    // Runs the modal pump (below) until `done` answers true or no more
    // events can come; headless, with no pump, it returns at once.
    void runModalLoop(const std::function<bool()>& done);
    void* getSystemWindow() const { return systemWindow; }
    AEffGUIEditor* getEditor() const { return editor; }

    // Switches the window's background; everything is repainted next time.
    void setBackground(CBitmap* bitmap) override;

    // Repaints everything now (and shows it in the window, if any).
    void draw(CDrawContext* context = nullptr) override;
    // Repaints what changed: the pending rectangle, if one is set, and each
    // dirty view, by redrawing, clipped to it, the background and every view
    // meeting it in add order. A frame marked dirty as a whole is repainted
    // whole. The window, if any, then shows whatever changed.
    void idle();
    // Host idle through the editor, then idle().
    void doIdleStuff();

    // A rectangle to repaint at the next draw, as well as the dirty views;
    // one is kept, a newer one replacing it.
    void setRedrawRect(const CRect& rect);
    void dropRedrawRect() { redrawPending = false; }
    bool hasRedrawRect() const { return redrawPending; }

    // A press at `where` (window coordinates): while a modal view is set,
    // presses outside it are ignored; else the view under the point takes
    // it. A press that does not land on the focus view first takes the
    // focus from it. Answers whether a view took it.
    bool mouse(const CPoint& where, int32_t buttons = kReadButtons);
    using CViewContainer::mouse;
    bool onWheel(const CPoint& where, float distance);
    using CViewContainer::onWheel;
    // Keys go to the focus view first, then the modal view; -1 when no view
    // handled them.
    int32_t onKeyDown(VstKeyCode& key) override;
    int32_t onKeyUp(VstKeyCode& key) override;
    int32_t onText(const char* utf8) override;

    // The modal view takes every press; accepted when none is set (or it is
    // the same view); null clears it.
    bool setModalView(CView* view);
    CView* getModalView() const { return modalView; }
    // The view that hears keys first; the one losing focus is told.
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }

    // Host edit gestures, by control tag, through the editor.
    void beginEdit(int32_t tag);
    void endEdit(int32_t tag);

    // Told by a container that gave up `view`: it stops being the modal or
    // focus view, and the area it covered is repainted at the next idle.
    void viewRemoved(CView* view);

    // Where tracking loops read the mouse; the frame starts with its own
    // scripted source (no samples: released). Not owned.
    void setMouseSource(MouseSource* source) { mouseSource = source ? source : &ownMouse; }
    MouseSource* getMouseSource() const { return mouseSource; }
    ScriptedMouse& scriptedMouse() { return ownMouse; }

    // ---- modal waits ---------------------------------------------------------
    // A modal wait (an alert in the window) calls pumpModalEvents() once per
    // pass until it is answered. A window back end installs the pump that
    // delivers the window's events and draws meanwhile; tests install one
    // that scripts the answer. The pump answers false when no more events
    // can come; with none installed (headless) the wait ends at once.
    using ModalPump = std::function<bool(CFrame& frame)>;
    void setModalPump(ModalPump pump) { modalPump = std::move(pump); }
    bool hasModalPump() const { return static_cast<bool>(modalPump); }
    bool pumpModalEvents() { return modalPump && modalPump(*this); }

    // ---- test hooks --------------------------------------------------------
    cairo_surface_t* getSurface() const { return surface; }
    // The window's pixels as PNG.
    std::vector<unsigned char> pngBytes();
    // The window's pixels as a screen without alpha shows them: opaque
    // 0xRRGGBBAA words into `height` rows of `stride` words, `width` a row,
    // from the top-left corner and only where buffer and window overlap.
    // Nothing for a null buffer, an empty size or a stride below the width.
    void copyPixels(uint32_t* into, int32_t width, int32_t height, int32_t stride);
    bool writePng(const std::string& path);
    // While set, every drawing on this frame is recorded there (not owned).
    void setDrawLog(DrawLog* log) { drawLog = log; }
    DrawLog* getDrawLog() const { return drawLog; }
    // While set, texts drawn on this frame are not cut at their boxes, so a
    // test can see how far a text that does not fit would reach.
    void setTextsUnclipped(bool on) { textsUnclipped = on; }
    bool areTextsUnclipped() const { return textsUnclipped; }

private:
    void repaint(CDrawContext* context, const CRect& rect);
    void forgetView(CView* view);
    void showChanges();

    void* systemWindow;
    AEffGUIEditor* editor;
    cairo_surface_t* surface;
    std::vector<CRect> uncovered;  // areas of views taken out since the last paint
    CRect pendingRect;
    bool redrawPending = false;
    CView* modalView = nullptr;
    CView* focusView = nullptr;
    ScriptedMouse ownMouse;
    MouseSource* mouseSource = &ownMouse;
    DrawLog* drawLog = nullptr;
    bool textsUnclipped = false;
    std::unique_ptr<X11Window> window;
    ModalPump modalPump;
};

}  // namespace gui
