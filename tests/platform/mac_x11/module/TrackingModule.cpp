// A plug-in module's copy of the Mac stand-ins, loaded by the X11 tests: it
// tracks a press in a window the test's own copy shows, as a plug-in's
// views do, reading the pointer on a display connection of its own.
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/png/MacX11.h"

using namespace mac;

// While the button stays down: notes the mouse (local to the window's port
// at the given origin) in `points`, paints a 4x4 square there in a colour of
// its own and calls `perPass` with the pass's index. Answers the passes, or
// -1 when the display cannot be opened.
extern "C" __attribute__((visibility("default"))) int trackingModuleTrack(WindowRef window, int16_t originH,
                                                                        int16_t originV,
                                                                        void (*perPass)(void*, int),
                                                                        void* context, Point* points, int max) {
    if (!useX11Display()) return -1;
    SetPort(GetWindowPort(window));
    SetOrigin(originH, originV);
    int passes = 0;
    while (StillDown() && passes < max) {
        Point pt{};
        GetMouse(&pt);
        points[passes] = pt;
        const RGBColor colour{static_cast<uint16_t>(0x2000 * (passes + 1)), 0x4040, 0x8080};
        RGBForeColor(&colour);
        const Rect square{pt.v, pt.h, static_cast<int16_t>(pt.v + 4), static_cast<int16_t>(pt.h + 4)};
        PaintRect(&square);
        perPass(context, passes);
        ++passes;
    }
    SetPort(nullptr);
    closeX11Display();
    return passes;
}
