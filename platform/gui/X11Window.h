// The editor's window on Linux: a child of the window the host hands over,
// on a display connection of its own. It shows the frame's surface with
// XPutImage (the surface stays the one picture; nothing is drawn twice) and
// turns X events into the frame's presses, keys and wheel turns.
//
// Threads: the host's user-interface thread only. Events are read when the
// frame asks (the editor's idle call, a press being tracked, a modal loop);
// no thread or timer of its own.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "platform/gui/GuiTypes.h"
#include "platform/gui/MouseSource.h"

namespace gui {

class CFrame;

class X11Window : public MouseSource {
public:
    // A mapped child of `parent` at (0, 0), `width` × `height`, on a new
    // connection to the default display. Null when the display cannot be
    // opened, the parent is no window, or its visual is not 24- or 32-bit
    // TrueColor with 32-bit pixels.
    static std::unique_ptr<X11Window> create(unsigned long parent, int32_t width, int32_t height);
    // Destroys the child unless it is already gone, and closes the
    // connection. X errors on this connection never end the process.
    ~X11Window() override;

    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    unsigned long windowId() const;
    // False once the window was destroyed from outside (its parent went).
    bool exists() const;

    // Reads every waiting event: exposed areas are shown again, presses,
    // wheel turns and keys go to the frame (through its editor when it has
    // one). A press takes the keyboard focus. Calls made while a press or a
    // modal loop is being handled return at once.
    void dispatchEvents(CFrame& frame);
    // Puts on the screen every part of the surface that changed since it
    // was last shown, and every exposed area.
    void show(cairo_surface_t* surface);
    // One pass of a modal wait on this connection: waits a few milliseconds
    // for events, reads them (also from inside a press or key handler) and
    // lets the frame do its idle work (host idle, repaint, show). False once
    // the window is gone: no answer can come from it any more.
    bool pumpOnce(CFrame& frame);

    // The mouse while a press is tracked: one event per sample (moves and
    // the release in the order they came); with none waiting it waits a
    // little and asks the server, so a release that never arrives ends the
    // press instead of hanging it.
    int32_t buttons() override;
    CPoint nextLocation() override;

    struct Impl;

private:
    explicit X11Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace gui
