// Window records on a private Xvfb server: what a shown window holds, clicks
// and drags as mouse samples, a press read on a connection of our own in a
// window another client shows, and windows and connections that go away
// while a press is held.
#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "XvfbServer.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacMenus.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/png/MacPng.h"
#include "platform/mac/png/MacX11.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "tests/editor_x11/DisplayTesting.h"

namespace {

using namespace mac;

XvfbServer server;

class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.start("1280x800x24", &error)) << error;
        setenv("DISPLAY", server.display().c_str(), 1);
    }
    void TearDown() override {
        closeX11Display();
        server.stop();
    }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

using Pixels = std::vector<uint32_t>;   // 0xRRGGBB, row by row

Pixels readPng(const std::string& path, int* width, int* height) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    Pixels out;
    *width = *height = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        *width = cairo_image_surface_get_width(s);
        *height = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < *height; ++y)
            for (int x = 0; x < *width; ++x)
                out.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFFu);
    }
    cairo_surface_destroy(s);
    return out;
}

// The test's own client: it reads the screen, sends input through XTest and
// makes windows of its own.
struct X11Fixture : ::testing::Test {
    void SetUp() override {
        x = XOpenDisplay(nullptr);
        ASSERT_NE(x, nullptr);
        std::string error;
        ASSERT_TRUE(useX11Display(&error)) << error;
    }
    void TearDown() override {
        for (WindowRef w : windows) DisposeWindow(w);
        SetPort(nullptr);
        releaseMouseButtons(x);
        if (x) XCloseDisplay(x);
    }
    WindowRef makeWindow(int16_t left, int16_t top, int16_t width, int16_t height, uint64_t native = 0) {
        const Rect bounds{top, left, static_cast<int16_t>(top + height), static_cast<int16_t>(left + width)};
        WindowRef w = nullptr;
        EXPECT_EQ(CreateNewWindow(native, &bounds, &w), 0);
        windows.push_back(w);
        SetPort(GetWindowPort(w));
        return w;
    }
    Pixels shown(unsigned long window, int width, int height) {
        Pixels out;
        XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap);
        if (!image) return out;
        for (int y = 0; y < height; ++y)
            for (int xx = 0; xx < width; ++xx) out.push_back(XGetPixel(image, xx, y) & 0xFFFFFFul);
        XDestroyImage(image);
        return out;
    }
    Pixels png(WindowRef w) {
        const std::string path = ::testing::TempDir() + "mac_x11_" + std::to_string(getpid()) + ".png";
        EXPECT_TRUE(writeWindowPng(w, path));
        int width = 0, height = 0;
        Pixels out = readPng(path, &width, &height);
        std::remove(path.c_str());
        EXPECT_EQ(width, w->width);
        EXPECT_EQ(height, w->height);
        return out;
    }
    void move(int rootX, int rootY) {
        XTestFakeMotionEvent(x, -1, rootX, rootY, CurrentTime);
        XSync(x, False);
    }
    void button(bool down) {
        XTestFakeButtonEvent(x, Button1, down ? True : False, CurrentTime);
        XSync(x, False);
    }
    void key(KeySym sym, bool down) {
        XTestFakeKeyEvent(x, XKeysymToKeycode(x, sym), down ? True : False, CurrentTime);
        XSync(x, False);
    }
    // Presses the button at a root point and takes the press as the shown
    // window's mouse-down event.
    bool pressIn(X11WindowShow& show, int rootX, int rootY) {
        move(rootX, rootY);
        button(true);
        EventRecord event{};
        return show.nextMouseDown(&event);
    }
    Point local() {
        Point pt{};
        GetMouse(&pt);
        return pt;
    }

    Display* x = nullptr;
    std::vector<WindowRef> windows;
};

void drawSomething() {
    RGBColor orange{0xFFFF, 0x8080, 0x1010};
    RGBForeColor(&orange);
    Rect r{5, 5, 30, 60};
    PaintRect(&r);
    ForeColor(blueColor);
    Rect oval{20, 40, 70, 110};
    PaintOval(&oval);
    ForeColor(blackColor);
    MoveTo(8, 50);
    DrawString(reinterpret_cast<const unsigned char*>("\005Hello"));
}

TEST_F(X11Fixture, TheDisplaysMonitorIsTheOneDevice) {
    GDHandle d = GetDeviceList();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((*d)->gdRect.top, 0);
    EXPECT_EQ((*d)->gdRect.left, 0);
    EXPECT_EQ((*d)->gdRect.bottom, 800);
    EXPECT_EQ((*d)->gdRect.right, 1280);
    EXPECT_EQ(GetNextDevice(d), nullptr);
}

TEST_F(X11Fixture, AShownWindowHoldsItsPngAtItsGlobalPlaceAndAfterEveryExpose) {
    WindowRef w = makeWindow(30, 40, 120, 80);
    drawSomething();
    std::string error;
    auto show = X11WindowShow::open(w, X11WindowShow::Kind::TopLevel, &error);
    ASSERT_TRUE(show) << error;
    EXPECT_EQ(GetWindowNativeID(w), show->windowId());
    int rootX = -1, rootY = -1;
    Window child = 0;
    XTranslateCoordinates(x, show->windowId(), DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child);
    EXPECT_EQ(rootX, 30);
    EXPECT_EQ(rootY, 40);
    EXPECT_EQ(shown(show->windowId(), 120, 80), png(w));

    // Drawn later: shown once the invalid area is presented, which clears it.
    Rect r{50, 70, 75, 115};
    ForeColor(greenColor);
    PaintRect(&r);
    EXPECT_NE(shown(show->windowId(), 120, 80), png(w));
    InvalWindowRect(w, &r);
    show->present();
    EXPECT_EQ(shown(show->windowId(), 120, 80), png(w));
    EXPECT_TRUE(EmptyRgn(w->invalid));

    // Hidden and shown again: the exposed window is put back from the buffer.
    XUnmapWindow(x, show->windowId());
    XSync(x, False);
    XMapWindow(x, show->windowId());
    XSync(x, False);
    show->dispatchEvents();
    EXPECT_EQ(shown(show->windowId(), 120, 80), png(w));

    // Moved on the screen: the record's global place follows.
    XMoveWindow(x, show->windowId(), 300, 250);
    XSync(x, False);
    show->dispatchEvents();
    EXPECT_EQ(w->globalLeft, 300);
    EXPECT_EQ(w->globalTop, 250);
    show.reset();
    EXPECT_EQ(GetWindowNativeID(w), 0u);
}

TEST_F(X11Fixture, AClickArrivesAsASampleAtTheRightLocalPoint) {
    WindowRef w = makeWindow(200, 150, 100, 60);
    SetOrigin(-5, 7);
    auto show = X11WindowShow::open(w, X11WindowShow::Kind::Popup);
    ASSERT_TRUE(show);
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(x, show->windowId(), &a));
    EXPECT_TRUE(a.override_redirect);
    EXPECT_EQ(a.x, 200);
    EXPECT_EQ(a.y, 150);
    EXPECT_EQ(a.width, 100);
    EXPECT_EQ(a.height, 60);
    EventRecord event{};
    EXPECT_FALSE(show->nextMouseDown(&event));
    move(230, 170);
    key(XK_Shift_L, true);
    button(true);
    button(false);
    key(XK_Shift_L, false);
    ASSERT_TRUE(show->nextMouseDown(&event));
    EXPECT_EQ(event.what, mouseDown);
    EXPECT_EQ(event.where.h, 230);
    EXPECT_EQ(event.where.v, 170);
    EXPECT_EQ(event.modifiers, btnState | shiftKey);
    Point where = event.where;
    GlobalToLocal(&where);
    EXPECT_EQ(where.h, 25);
    EXPECT_EQ(where.v, 27);
    EXPECT_EQ(local().h, 25);
    EXPECT_EQ(local().v, 27);
    // The release is the next sample: the press is over.
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(show->nextMouseDown(&event));
}

TEST_F(X11Fixture, ADragInAWindowThisCopyShowsIsReadMoveByMove) {
    WindowRef w = makeWindow(100, 100, 200, 100);
    SetOrigin(50, 50);
    auto show = X11WindowShow::open(w, X11WindowShow::Kind::TopLevel);
    ASSERT_TRUE(show);
    ASSERT_TRUE(pressIn(*show, 110, 110));
    const int steps[][2] = {{120, 115}, {140, 130}, {90, 80}};   // the last one outside the window
    for (const auto& s : steps) move(s[0], s[1]);
    for (const auto& s : steps) {
        ASSERT_TRUE(StillDown());
        EXPECT_EQ(local().h, s[0] - 100 + 50);
        EXPECT_EQ(local().v, s[1] - 100 + 50);
    }
    // Nothing new while held: still down where it was.
    EXPECT_TRUE(StillDown());
    EXPECT_EQ(local().h, 40);
    button(false);
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(StillDown());
}

TEST_F(X11Fixture, APopupOpenedByAHeldPressReadsTheLivePointer) {
    WindowRef main = makeWindow(100, 100, 200, 100);
    auto mainShow = X11WindowShow::open(main, X11WindowShow::Kind::TopLevel);
    ASSERT_TRUE(mainShow);
    ASSERT_TRUE(pressIn(*mainShow, 150, 150));
    // The popup gets no events: the main window holds the pointer grab.
    WindowRef popup = makeWindow(400, 300, 80, 120);
    auto popupShow = X11WindowShow::open(popup, X11WindowShow::Kind::Popup);
    ASSERT_TRUE(popupShow);
    SetOrigin(0, 10);
    const int steps[][2] = {{410, 320}, {450, 390}};
    for (const auto& s : steps) {
        move(s[0], s[1]);
        ASSERT_TRUE(StillDown());
        EXPECT_EQ(local().h, s[0] - 400);
        EXPECT_EQ(local().v, s[1] - 300 + 10);
    }
    button(false);
    EXPECT_FALSE(StillDown());
    EventRecord event{};
    EXPECT_FALSE(mainShow->nextMouseDown(&event));
    EXPECT_FALSE(popupShow->nextMouseDown(&event));
}

// A menu of 10-pixel rows, 40 x 30, placed at the requested corner and
// drawn black; at the first sample it notes the X11 window it is shown in
// and lets the button go.
struct PopupProbe {
    X11Fixture* fixture = nullptr;
    unsigned long native = 0;
    XWindowAttributes attributes{};
    Pixels pixels;
    int finds = 0;
};
PopupProbe* popupProbe = nullptr;

void probeMenuProc(int16_t message, MenuRef menu, Rect* menuRect, Point hit, void* whichItem) {
    switch (message) {
    case kMenuSizeMsg:
        SetMenuWidth(menu, 40);
        SetMenuHeight(menu, 30);
        break;
    case kMenuPopUpMsg:
        *menuRect = Rect{hit.h, hit.v, static_cast<int16_t>(hit.h + 30), static_cast<int16_t>(hit.v + 40)};
        break;
    case kMenuDrawMsg:
        PaintRect(menuRect);
        break;
    case kMenuFindItemMsg: {
        auto* data = static_cast<MenuTrackingData*>(whichItem);
        const bool inside = hit.v >= menuRect->top && hit.v < menuRect->bottom && hit.h >= menuRect->left &&
                            hit.h < menuRect->right;
        data->itemSelected = data->itemUnderMouse = inside ? static_cast<int16_t>((hit.v - menuRect->top) / 10 + 1) : 0;
        if (popupProbe->finds++ == 0) {
            popupProbe->native = static_cast<unsigned long>(GetWindowNativeID(GetPopUpMenuWindow()));
            if (popupProbe->native) {
                XGetWindowAttributes(popupProbe->fixture->x, popupProbe->native, &popupProbe->attributes);
                popupProbe->pixels = popupProbe->fixture->shown(popupProbe->native, 40, 30);
            }
            popupProbe->fixture->button(false);
        }
        break;
    }
    default:
        break;
    }
}

TEST_F(X11Fixture, APopupMenuShowsAsAnOverrideRedirectWindowAtItsGlobalRectangle) {
    WindowRef main = makeWindow(100, 100, 200, 100);
    auto mainShow = X11WindowShow::open(main, X11WindowShow::Kind::TopLevel);
    ASSERT_TRUE(mainShow);
    ASSERT_TRUE(pressIn(*mainShow, 150, 150));
    move(410, 315);
    PopupProbe probe;
    probe.fixture = this;
    popupProbe = &probe;
    MenuRef menu = nullptr;
    const MenuDefSpec spec{kMenuDefProcPtr, probeMenuProc};
    ASSERT_EQ(CreateCustomMenu(&spec, 1000, 0, &menu), 0);
    EXPECT_EQ(PopUpMenuSelect(menu, 300, 400, 1), 1000 * 65536 + 2);
    DisposeMenu(menu);
    popupProbe = nullptr;
    ASSERT_NE(probe.native, 0u);
    EXPECT_EQ(probe.attributes.x, 400);
    EXPECT_EQ(probe.attributes.y, 300);
    EXPECT_EQ(probe.attributes.width, 40);
    EXPECT_EQ(probe.attributes.height, 30);
    EXPECT_TRUE(probe.attributes.override_redirect);
    ASSERT_EQ(probe.pixels.size(), 40u * 30u);
    EXPECT_EQ(probe.pixels[0], 0u);
    EXPECT_EQ(probe.pixels.back(), 0u);
    // The window went with the popup, and with it the X11 window: the
    // display can close again.
    EXPECT_EQ(GetPopUpMenuWindow(), nullptr);
    mainShow.reset();
    EXPECT_TRUE(closeX11Display());
    std::string error;
    EXPECT_TRUE(useX11Display(&error)) << error;
}

TEST_F(X11Fixture, AWindowDestroyedUnderAHeldPressEndsItAndNoErrorEndsTheProcess) {
    WindowRef w = makeWindow(100, 100, 80, 80);
    auto show = X11WindowShow::open(w, X11WindowShow::Kind::Popup);
    ASSERT_TRUE(show);
    ASSERT_TRUE(pressIn(*show, 120, 120));
    XDestroyWindow(x, show->windowId());
    XSync(x, False);
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(show->exists());
    Rect r{0, 0, 10, 10};
    PaintRect(&r);
    InvalWindowRect(w, &r);
    show->present();   // nothing to put on
    show.reset();
    button(false);
    EXPECT_TRUE(x11DisplayAlive());
}

// A window another client shows (and whose button events it owns).
struct ForeignWindowFixture : X11Fixture {
    void SetUp() override {
        X11Fixture::SetUp();
        XSetWindowAttributes a{};
        a.override_redirect = True;
        a.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
        foreign = XCreateWindow(x, DefaultRootWindow(x), 400, 300, 120, 90, 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWOverrideRedirect | CWEventMask, &a);
        XMapWindow(x, foreign);
        XSync(x, False);
        record = makeWindow(400, 300, 120, 90, foreign);
        SetOrigin(10, -20);
    }
    Window foreign = 0;
    WindowRef record = nullptr;
};

TEST_F(ForeignWindowFixture, AHeldDragIsReadOnOurConnectionSampleBySampleUntilTheRelease) {
    move(410, 310);
    button(true);
    ASSERT_TRUE(StillDown());
    EXPECT_EQ(local().h, 20);
    EXPECT_EQ(local().v, -10);
    const int steps[][2] = {{420, 320}, {450, 350}, {700, 600}};
    RGBColor colour{0x1111, 0x2222, 0x3333};
    for (const auto& s : steps) {
        move(s[0], s[1]);
        ASSERT_TRUE(StillDown());
        EXPECT_EQ(local().h, s[0] - 400 + 10);
        EXPECT_EQ(local().v, s[1] - 300 - 20);
        // Drawn while held: on the window by the next sample.
        colour.red = static_cast<uint16_t>(colour.red + 0x1000);
        RGBForeColor(&colour);
        Rect r{-20, 10, 0, 40};
        PaintRect(&r);
    }
    EXPECT_TRUE(StillDown());
    EXPECT_EQ(shown(foreign, 120, 90), png(record));
    button(false);
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(Button());
    // The other client got the button events: ours only read the pointer.
    int presses = 0;
    while (XPending(x) > 0) {
        XEvent e;
        XNextEvent(x, &e);
        if (e.type == ButtonPress && e.xany.window == foreign) ++presses;
    }
    EXPECT_EQ(presses, 1);
}

TEST_F(ForeignWindowFixture, AForeignWindowThatGoesAwayEndsThePress) {
    move(420, 320);
    button(true);
    ASSERT_TRUE(StillDown());
    XDestroyWindow(x, foreign);
    XSync(x, False);
    Rect r{-20, 10, 0, 40};
    PaintRect(&r);
    int passes = 0;
    while (StillDown() && passes < 100) ++passes;
    EXPECT_EQ(passes, 0);
    button(false);
    EXPECT_TRUE(x11DisplayAlive());
}

// The window shown by this copy, the press tracked by a module's copy of
// the stand-ins on a connection of its own.
struct ModuleTrackFixture : X11Fixture {
    static void nextStep(void* context, int pass) {
        auto* self = static_cast<ModuleTrackFixture*>(context);
        if (pass < static_cast<int>(std::size(self->steps))) {
            self->move(self->steps[pass][0], self->steps[pass][1]);
        } else {
            self->button(false);
        }
    }
    const int steps[3][2] = {{520, 430}, {560, 450}, {700, 380}};
};

TEST_F(ModuleTrackFixture, AModuleReadsAHeldDragOnItsOwnConnectionAndShowsWhatItDraws) {
    void* module = dlopen(TRACKING_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Track = int (*)(WindowRef, int16_t, int16_t, void (*)(void*, int), void*, Point*, int);
    auto track = reinterpret_cast<Track>(dlsym(module, "trackingModuleTrack"));
    ASSERT_NE(track, nullptr);

    WindowRef w = makeWindow(500, 400, 150, 100);
    auto show = X11WindowShow::open(w, X11WindowShow::Kind::TopLevel);
    ASSERT_TRUE(show);
    ASSERT_TRUE(pressIn(*show, 510, 410));   // this copy owns the button events
    EventRecord event{};

    Point points[16]{};
    const int passes = track(w, 20, 30, nextStep, this, points, 16);
    ASSERT_EQ(passes, 4);
    EXPECT_EQ(points[0].h, 30);
    EXPECT_EQ(points[0].v, 40);
    for (int i = 1; i < passes; ++i) {
        EXPECT_EQ(points[i].h, steps[i - 1][0] - 500 + 20) << i;
        EXPECT_EQ(points[i].v, steps[i - 1][1] - 400 + 30) << i;
    }
    // What the module drew is on the window (this copy put none of it):
    // each square went on before the next sample was read, the last one
    // before the sample that ended the press.
    EXPECT_TRUE(EmptyRgn(w->invalid));
    EXPECT_EQ(shown(show->windowId(), 150, 100), png(w));
    // The moves and the release it saw are no press of its own.
    EXPECT_FALSE(show->nextMouseDown(&event));
    show.reset();
    dlclose(module);
}

TEST(X11Connection, AServerThatGoesAwayUnderAHeldPressEndsItAndNotTheProcess) {
    ASSERT_TRUE(closeX11Display());
    XvfbServer second;
    std::string error;
    ASSERT_TRUE(second.start("640x480x24", &error)) << error;
    const std::string before = server.display();
    setenv("DISPLAY", second.display().c_str(), 1);
    Display* x = XOpenDisplay(nullptr);
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(useX11Display(&error)) << error;
    Window w = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(x, w);
    XTestFakeMotionEvent(x, -1, 10, 10, CurrentTime);
    XTestFakeButtonEvent(x, Button1, True, CurrentTime);
    XSync(x, False);
    const Rect bounds{0, 0, 50, 50};
    WindowRef record = nullptr;
    ASSERT_EQ(CreateNewWindow(w, &bounds, &record), 0);
    SetPort(GetWindowPort(record));
    ASSERT_TRUE(StillDown());

    second.stop();
    int passes = 0;
    while (StillDown() && passes < 100) ++passes;
    EXPECT_EQ(passes, 0);
    EXPECT_FALSE(x11DisplayAlive());

    SetPort(nullptr);
    DisposeWindow(record);
    EXPECT_TRUE(closeX11Display());
    setenv("DISPLAY", before.c_str(), 1);
    ASSERT_TRUE(useX11Display(&error)) << error;
    // The test's own connection to the server that went is left open: Xlib
    // would end the process on the first use of it.
    (void)x;
}

}  // namespace
