// Window records (platform/mac/MacTypes.h) on an X11 display, and the
// mouse and display devices taken from it. Kept beside the PNG writer so
// that zarnet_mac itself links neither X11 nor cairo.
//
// Each copy of the Mac stand-ins (a host's, a plug-in module's) opens a
// display connection of its own. A copy shows the windows it opens on its
// connection and receives their button events; a copy tracking a press in
// a window another copy (or client) shows reads the pointer on its own
// connection instead, since only the showing client gets those events.
//
// X errors on these connections never end the process: while our code
// talks to the server a handler of ours takes the errors of our connection
// (a window that went away counts as gone) and passes others on. A
// connection that breaks is marked broken and used no more.
//
// Host and plug-in user-interface thread only; no thread or timer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mac/MacEvents.h"
#include "platform/mac/MacTypes.h"

namespace mac {

// Opens this copy's connection to the display DISPLAY names (once; later
// calls answer true at once), makes its monitors the display devices (the
// primary first) and installs the display's mouse as this copy's mouse
// source. False with *error set when the display cannot be opened.
//
// The display's mouse, while a press is tracked in the current port's
// window: when this copy shows that window and handed the press out
// (X11WindowShow::nextMouseDown), each sample is the next move or release
// the window received, at its global (root) point, and once none is
// waiting the live pointer; a release that never arrives, or the window or
// connection going away, ends the press. A press that began elsewhere (a
// popup this copy opened while the button is held), and a window another
// copy or client shows, read the pointer on this copy's connection; what
// was drawn into the window since the last sample is put on it first.
bool useX11Display(std::string* error = nullptr);
// Puts the headless mouse and devices back and closes the connection.
// False, changing nothing, while this copy still shows a window.
bool closeX11Display();
// True while the connection is open and not broken.
bool x11DisplayAlive();

// A window record shown in an X11 window of its size at its global
// position, on this copy's connection. The window's pixel buffer is what
// the X11 window shows: the invalid area is put on it by present, exposed
// areas as they are reported. The record's global position follows the
// X11 window's position on the root window.
class X11WindowShow {
public:
    enum class Kind {
        TopLevel,   // an ordinary window
        Popup,      // override-redirect, exactly at the record's global rectangle (menus, popups)
    };
    // Opens the display when needed, makes and maps the X11 window, puts
    // the whole buffer on it and sets the record's native window. Null with
    // *error set when there is no display, the record is no window with
    // pixels, or the display's visual is not TrueColor with 32-bit pixels.
    static std::unique_ptr<X11WindowShow> open(WindowRef window, Kind kind, std::string* error = nullptr);
    // Destroys the X11 window unless it is gone already; the record (when
    // still alive and naming it) gets native window 0.
    ~X11WindowShow();
    X11WindowShow(const X11WindowShow&) = delete;
    X11WindowShow& operator=(const X11WindowShow&) = delete;

    unsigned long windowId() const;
    // False once the X11 window was destroyed from outside or the
    // connection broke.
    bool exists() const;

    // Puts the record's invalid area on the X11 window and clears it.
    void present();
    // Puts every pixel that differs from what the X11 window was last given
    // (a host that has the window's view draw into the record by itself).
    void presentChanges();
    // Reads every waiting event of this copy's connection: exposed areas
    // are put again and noted (takeExposed), moves of the X11 window update
    // the record's global position, presses, moves and releases of the
    // button are queued as samples, key presses as keys.
    void dispatchEvents();
    // The areas exposed since the last call (window pixels), then none.
    std::vector<Rect> takeExposed();
    // The next key pressed in the window, as a keyDown event: the Mac
    // Roman character code in the low byte of the message (Return 13,
    // Enter 3, Tab 9, Escape 27, Backspace 8, Delete 127; the printable
    // ASCII characters as themselves), the X key code above it, the
    // modifiers as for presses. Keys without a character are dropped.
    // False when no key is waiting.
    bool nextKeyDown(EventRecord* event);
    // The next press waiting, as a mouseDown event (global point, modifiers
    // with btnState); moves and releases before it are dropped. The
    // following moves and the release are then the samples StillDown reads.
    // False when no press is waiting.
    bool nextMouseDown(EventRecord* event);

    struct Impl;

private:
    explicit X11WindowShow(Impl* impl);
    Impl* impl;
};

}  // namespace mac
