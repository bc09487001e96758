// A process's plug-in window in the simulated Pro Tools host: a window
// record of the size the process asks for (selector 4), shown in an X11
// window when a display is asked for, else headless (its pixels written to
// PNG on request). The host drives the process's view as Pro Tools does:
//
// - opening hands the window's port over with selector 47 once the window
//   is mapped, activates the view (selector 8) and draws it all;
// - presses and keys become Mac events with points local to the window,
//   sent with selectors 1 and 2; activation goes through 8 and 9;
// - after each of these calls, and for every area the display exposes, the
//   host serves the automation the process asked for, gives the process an
//   idle event (so its views show the values the engine sent back) and has
//   the process draw the window's invalid area with selector 0, then puts
//   what changed on the X11 window;
// - closing takes the port away (selector 47 with null) before the record
//   is disposed, also when the X11 window was destroyed from outside, so no
//   view is left with a port into a window that is gone.
//
// Host main thread only. The module and the process must outlive the
// window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/mac/MacTypes.h"
#include "platform/protools/host/PtHost.h"

namespace mac {
class X11WindowShow;
}

namespace protools::host {

class PtWindow;

struct PtWindowOptions {
    // Show the window on the display DISPLAY names.
    bool display = false;
    // The window's top-left corner on the screen.
    int16_t left = 40, top = 40;
    // Called while closing, once the process has let go of the port and
    // before the record and the X11 window go (the record still readable).
    std::function<void(const PtWindow&)> portTaken;
};

class PtWindow {
public:
    // Null with *error set when the process answers no view rectangle (or
    // an empty one), the record cannot be made or the display cannot show
    // it. Nothing is handed to the process then.
    static std::unique_ptr<PtWindow> open(PtModule& module, uint32_t typeID, int32_t processID,
                                          const PtWindowOptions& options, std::string* error);
    // Closes the window (see close).
    ~PtWindow();
    PtWindow(const PtWindow&) = delete;
    PtWindow& operator=(const PtWindow&) = delete;

    // Deactivates the view, takes the port away from the process, then
    // destroys the X11 window and disposes the record. Once only.
    void close();
    bool isOpen() const { return record != nullptr; }

    // The view rectangle the process answered, the record and its port
    // (null once closed), and the X11 window (0 when headless or closed).
    mac::Rect viewRect() const { return rect; }
    mac::WindowRef window() const { return record; }
    mac::CGrafPtr port() const;
    unsigned long nativeWindow() const;

    // A press at a point local to the window (selector 1), with modifiers.
    // The process tracks the mouse with its own copy of the Mac stand-ins.
    int32_t click(mac::Point local, uint16_t modifiers = 0);
    // A key (selector 2): the character code and the key code; true when
    // the process handled it.
    bool key(uint8_t character, uint8_t keyCode = 0, uint16_t modifiers = 0);
    // Selectors 8 and 9.
    int32_t activate(bool active);
    // Serves automation, gives the process an idle event, has it draw the
    // invalid area and puts what changed on the X11 window.
    void update();
    // Shown: reads the display's events and passes exposures, presses and
    // keys on to the process; a window destroyed from outside is closed.
    // Answers whether the window is still open.
    bool pump();

    // The record's pixels as a PNG file.
    bool writePng(const std::string& path, std::string* error = nullptr) const;

private:
    PtWindow() = default;

    PtModule* module = nullptr;
    uint32_t typeID = 0;
    int32_t processID = 0;
    mac::Rect rect{};
    mac::WindowRef record = nullptr;
    std::unique_ptr<mac::X11WindowShow> show;
    bool portGiven = false;
    std::function<void(const PtWindow&)> portTaken;
};

}  // namespace protools::host
