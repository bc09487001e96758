// What every test on the private X server keeps to: each wait for a state
// has a safety bound (kWaitBound), and a test that stops half-way leaves no
// button held for the tests after it.
#pragma once

#include "tests/WaitBound.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// Lets go of the three mouse buttons, should a test have left one down (the
// server ignores the release of a button that is up), and returns once the
// server has taken it. For fixtures' TearDown.
inline void releaseMouseButtons(Display* x) {
    if (!x) return;
    for (unsigned int button : {Button1, Button2, Button3}) XTestFakeButtonEvent(x, button, False, CurrentTime);
    XSync(x, False);
}
