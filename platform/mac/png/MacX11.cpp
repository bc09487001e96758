#include "platform/mac/png/MacX11.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/mac/MacMenus.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacToolbox.h"

namespace mac {

namespace {

// A button sample as a window received it.
struct QueuedSample {
    MouseSample sample;
    bool press = false;
};

constexpr size_t kMaxQueued = 4096;   // samples kept per window (see queueSample)
constexpr int kTrackWaitMs = 10;      // how long a tracked press waits for events before asking the server
constexpr int kMapWaitMs = 2000;      // how long opening waits for the window to be mapped
constexpr size_t kMaxExposed = 256;   // exposed areas kept; beyond, they merge into one
constexpr size_t kMaxKeys = 256;      // keys kept while nobody reads them

}  // namespace

struct X11WindowShow::Impl {
    WindowRef record = nullptr;
    Window window = 0;
    bool gone = false;
    std::vector<Pixel> shown;   // what was last put, pixel by pixel
    bool shownValid = false;
    std::deque<QueuedSample> queue;
    bool held = false;          // a press was handed out and not yet released
    MouseSample last{};
    std::vector<Rect> exposed;  // areas exposed since takeExposed
    std::deque<EventRecord> keys;
};

namespace {

// ---- this copy's connection -------------------------------------------------------------

class DisplayMouse : public MouseSource {
public:
    bool nextSample(MouseSample* sample) override;
};

struct Connection {
    Display* display = nullptr;
    bool broken = false;
    Visual* visual = nullptr;   // the default visual, when it can be shown on
    int depth = 0;
    std::vector<X11WindowShow::Impl*> shows;
    DisplayMouse mouse;
    MouseSource* sourceBefore = nullptr;
    // A press tracked in a window shown elsewhere: its window, what was put
    // on it, and whether it went away.
    Window tracked = 0;
    std::vector<Pixel> trackedShown;
    Visual* trackedVisual = nullptr;
    int trackedDepth = 0;
    bool trackedGone = false;
};

Connection conn;

bool usable() { return conn.display && !conn.broken; }

// ---- X errors -----------------------------------------------------------------------------

XErrorHandler previousHandler = nullptr;
XIOErrorHandler previousIOHandler = nullptr;
int trapDepth = 0;

int onXError(Display* display, XErrorEvent* error) {
    if (display != conn.display) return previousHandler ? previousHandler(display, error) : 0;
    if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch) {
        for (X11WindowShow::Impl* s : conn.shows)
            if (error->resourceid == s->window) s->gone = true;
        if (error->resourceid == conn.tracked) conn.trackedGone = true;
    }
    return 0;
}

// A connection that breaks: Xlib's own handler would end the process. Ours
// marks it broken and returns; Xlib then calls the exit handler of the
// connection, ours again, which returns too, and the call fails.
int onXIOError(Display* display) {
    if (display == conn.display) {
        conn.broken = true;
        return 0;
    }
    return previousIOHandler ? previousIOHandler(display) : 0;
}

void onBrokenConnection(Display*, void*) { conn.broken = true; }

// Our handler is installed while our code talks to the server and put back
// when the outermost call returns, after a round trip has delivered every
// error of that call.
class ErrorTrap {
public:
    ErrorTrap() {
        if (trapDepth++ == 0) {
            previousHandler = XSetErrorHandler(onXError);
            previousIOHandler = XSetIOErrorHandler(onXIOError);
        }
    }
    ~ErrorTrap() {
        if (usable()) XSync(conn.display, False);
        if (--trapDepth == 0) {
            XSetErrorHandler(previousHandler);
            XSetIOErrorHandler(previousIOHandler);
            previousHandler = nullptr;
            previousIOHandler = nullptr;
        }
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
};

// ---- modifiers --------------------------------------------------------------------------

// Shift is Shift, Alt is Option, and Control or the Super key is Command.
uint16_t modifiersOf(unsigned int state) {
    uint16_t m = 0;
    if (state & ShiftMask) m |= shiftKey;
    if (state & (ControlMask | Mod4Mask)) m |= cmdKey;
    if (state & Mod1Mask) m |= optionKey;
    return m;
}

Point pointOf(int x, int y) {
    return Point{static_cast<int16_t>(std::clamp(y, INT16_MIN + 0, INT16_MAX + 0)),
                 static_cast<int16_t>(std::clamp(x, INT16_MIN + 0, INT16_MAX + 0))};
}

// ---- putting pixels ----------------------------------------------------------------------

bool liveRecord(WindowRef w) {
    return w && w->magic == kWindowMagic && w->pixels && w->width > 0 && w->height > 0;
}

// Puts [left, right) x [top, bottom) of the record's pixels (window pixels)
// on `window` and notes them in `shown`.
void putArea(Window window, Visual* visual, int depth, WindowRef record, int32_t top, int32_t left,
             int32_t bottom, int32_t right, std::vector<Pixel>& shown) {
    if (!usable() || !visual || !liveRecord(record)) return;
    top = std::max(top, 0), left = std::max(left, 0);
    bottom = std::min<int32_t>(bottom, record->height), right = std::min<int32_t>(right, record->width);
    if (bottom <= top || right <= left) return;
    const int32_t width = right - left, height = bottom - top;
    const size_t count = static_cast<size_t>(record->width) * static_cast<size_t>(record->height);
    if (shown.size() != count) shown.assign(count, 0);
    auto* bytes = static_cast<char*>(std::malloc(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u));
    if (!bytes) return;
    XImage* image = XCreateImage(conn.display, visual, static_cast<unsigned>(depth), ZPixmap, 0, bytes,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!image) {
        std::free(bytes);
        return;
    }
    const unsigned long redMask = visual->red_mask, greenMask = visual->green_mask, blueMask = visual->blue_mask;
    const int redShift = __builtin_ctzl(redMask), greenShift = __builtin_ctzl(greenMask),
              blueShift = __builtin_ctzl(blueMask);
    const unsigned long alphaBits = depth == 32 ? ~(redMask | greenMask | blueMask) & 0xFFFFFFFFul : 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(top + y) * static_cast<size_t>(record->width) +
                              static_cast<size_t>(left + x);
            const Pixel p = record->pixels[at];   // 0xRRGGBBAA; shown opaque
            const unsigned long pixel = (static_cast<unsigned long>(p >> 24) << redShift & redMask) |
                                        (static_cast<unsigned long>((p >> 16) & 0xFF) << greenShift & greenMask) |
                                        (static_cast<unsigned long>((p >> 8) & 0xFF) << blueShift & blueMask) |
                                        alphaBits;
            XPutPixel(image, x, y, pixel);
            shown[at] = p;
        }
    }
    XPutImage(conn.display, window, DefaultGC(conn.display, DefaultScreen(conn.display)), image, 0, 0, left, top,
              static_cast<unsigned>(width), static_cast<unsigned>(height));
    XDestroyImage(image);   // frees `bytes`
}

// Puts the box around every pixel that differs from what was put before
// (everything when nothing was).
void putChanges(Window window, Visual* visual, int depth, WindowRef record, std::vector<Pixel>& shown,
                bool& shownValid) {
    if (!liveRecord(record)) return;
    const int32_t width = record->width, height = record->height;
    if (!shownValid || shown.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        putArea(window, visual, depth, record, 0, 0, height, width, shown);
        shownValid = true;
        return;
    }
    int32_t left = width, right = -1, top = height, bottom = -1;
    for (int32_t y = 0; y < height; ++y) {
        const Pixel* now = record->pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        const Pixel* was = shown.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        int32_t first = -1, lastX = -1;
        for (int32_t x = 0; x < width; ++x) {
            if (now[x] == was[x]) continue;
            if (first < 0) first = x;
            lastX = x;
        }
        if (first < 0) continue;
        left = std::min(left, first), right = std::max(right, lastX);
        top = std::min(top, y), bottom = y;
    }
    if (bottom >= 0) putArea(window, visual, depth, record, top, left, bottom + 1, right + 1, shown);
}

// ---- events -------------------------------------------------------------------------------

X11WindowShow::Impl* showOf(Window window) {
    for (X11WindowShow::Impl* s : conn.shows)
        if (s->window == window) return s;
    return nullptr;
}

X11WindowShow::Impl* showOfRecord(WindowRef record) {
    for (X11WindowShow::Impl* s : conn.shows)
        if (s->record == record && !s->gone) return s;
    return nullptr;
}

void followPosition(X11WindowShow::Impl& s) {
    if (!liveRecord(s.record) || s.gone) return;
    int x = 0, y = 0;
    Window child = 0;
    if (XTranslateCoordinates(conn.display, s.window, DefaultRootWindow(conn.display), 0, 0, &x, &y, &child)) {
        s.record->globalLeft = pointOf(x, y).h;
        s.record->globalTop = pointOf(x, y).v;
    }
}

void queueSample(X11WindowShow::Impl& s, int rootX, int rootY, bool button, unsigned int state, bool press,
                 bool move) {
    // Nobody reading: moves beyond the bound are dropped, and presses and
    // releases beyond twice the bound push out the oldest samples.
    if (s.queue.size() >= kMaxQueued && move) return;
    if (s.queue.size() >= 2 * kMaxQueued) s.queue.pop_front();
    s.queue.push_back({MouseSample{pointOf(rootX, rootY), button, modifiersOf(state)}, press});
}

void noteExposed(X11WindowShow::Impl& s, Point topLeft, Point bottomRight) {
    const Rect r{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
    if (s.exposed.size() < kMaxExposed) {
        s.exposed.push_back(r);
        return;
    }
    Rect& all = s.exposed.back();
    all = Rect{std::min(all.top, r.top), std::min(all.left, r.left), std::max(all.bottom, r.bottom),
               std::max(all.right, r.right)};
}

// The character a key stands for, 0 for none.
uint8_t characterOf(XKeyEvent& key) {
    char text[8] = {};
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&key, text, sizeof text, &symbol, nullptr);
    switch (symbol) {
        case XK_Return: return 13;
        case XK_KP_Enter: return 3;
        case XK_Tab:
        case XK_ISO_Left_Tab: return 9;
        case XK_Escape: return 27;
        case XK_BackSpace: return 8;
        case XK_Delete: return 127;
        default: break;
    }
    if (length == 1 && text[0] >= 0x20 && text[0] < 0x7F) return static_cast<uint8_t>(text[0]);
    return 0;
}

void queueKey(X11WindowShow::Impl& s, XKeyEvent& key) {
    const uint8_t character = characterOf(key);
    if (character == 0 || s.keys.size() >= kMaxKeys) return;
    EventRecord event{};
    event.what = keyDown;
    event.message = character | (static_cast<uint32_t>(key.keycode & 0xFF) << 8);
    event.when = TickCount();
    event.where = pointOf(key.x_root, key.y_root);
    event.modifiers = modifiersOf(key.state);
    s.keys.push_back(event);
}

void handleEvent(XEvent& event) {
    X11WindowShow::Impl* s = showOf(event.xany.window);
    if (!s) return;
    switch (event.type) {
        case Expose: {
            const XExposeEvent& e = event.xexpose;
            putArea(s->window, conn.visual, conn.depth, s->record, e.y, e.x, e.y + e.height, e.x + e.width, s->shown);
            noteExposed(*s, pointOf(e.x, e.y), pointOf(e.x + e.width, e.y + e.height));
            break;
        }
        case KeyPress: queueKey(*s, event.xkey); break;
        case ConfigureNotify: followPosition(*s); break;
        case DestroyNotify: s->gone = true; break;
        case ButtonPress:
            if (event.xbutton.button == Button1)
                queueSample(*s, event.xbutton.x_root, event.xbutton.y_root, true, event.xbutton.state, true, false);
            break;
        case ButtonRelease:
            if (event.xbutton.button == Button1)
                queueSample(*s, event.xbutton.x_root, event.xbutton.y_root, false, event.xbutton.state, false, false);
            break;
        case MotionNotify:
            queueSample(*s, event.xmotion.x_root, event.xmotion.y_root, (event.xmotion.state & Button1Mask) != 0,
                        event.xmotion.state, false, true);
            break;
        default: break;
    }
}

// Reads every event waiting on the connection, after a round trip so that
// what the server had for us is among them; waits up to `waitMs` first when
// none is there.
void readEvents(int waitMs) {
    if (!usable()) return;
    XSync(conn.display, False);
    if (waitMs > 0 && usable() && XPending(conn.display) == 0) {
        pollfd p{ConnectionNumber(conn.display), POLLIN, 0};
        poll(&p, 1, waitMs);
    }
    while (usable() && XPending(conn.display) > 0) {
        XEvent event;
        XNextEvent(conn.display, &event);
        handleEvent(event);
    }
}

// The live pointer: false when it cannot be read (no such window, another
// screen, a broken connection).
bool queryPointer(Window window, int* rootX, int* rootY, unsigned int* mask) {
    if (!usable()) return false;
    Window root = 0, child = 0;
    int x = 0, y = 0;
    return XQueryPointer(conn.display, window, &root, &child, rootX, rootY, &x, &y, mask) && usable();
}

// ---- the mouse --------------------------------------------------------------------------------

// A press in a window this copy shows: its queued samples, then the pointer.
bool sampleFromShow(X11WindowShow::Impl& s, MouseSample* sample) {
    putChanges(s.window, conn.visual, conn.depth, s.record, s.shown, s.shownValid);
    readEvents(0);
    if (s.queue.empty() && !s.gone) readEvents(kTrackWaitMs);
    if (s.gone || !usable()) {
        s.held = false;
        return false;
    }
    if (!s.held) {
        // Moves and releases before any press of this window's own are no
        // part of the press being tracked.
        while (!s.queue.empty() && !s.queue.front().press) s.queue.pop_front();
        // A press not yet handed out as an event belongs to a later loop.
        if (!s.queue.empty()) return false;
    }
    if (!s.queue.empty()) {
        const QueuedSample next = s.queue.front();
        s.queue.pop_front();
        if (!next.sample.button) s.held = false;
        s.last = next.sample;
        *sample = next.sample;
        return true;
    }
    // Nothing came: the server says whether the button is still held.
    int x = 0, y = 0;
    unsigned int mask = 0;
    const bool known = queryPointer(DefaultRootWindow(conn.display), &x, &y, &mask);
    if (!s.held) {
        // A press that began in another window (which holds the pointer
        // grab, so no events come here, as for a popup opened by it): the
        // live pointer is the mouse.
        s.last = MouseSample{known ? pointOf(x, y) : s.last.where, known && (mask & Button1Mask), modifiersOf(mask)};
    } else if (!known || !(mask & Button1Mask)) {
        // A release we were never sent (another client grabbed the
        // pointer) ends the press.
        s.held = false;
        s.last.button = false;
    }
    *sample = s.last;
    return true;
}

// A press in a window shown elsewhere: the pointer on our connection, after
// what was drawn meanwhile is put on the window.
bool sampleFromPointer(WindowRef record, MouseSample* sample) {
    const Window window = static_cast<Window>(record->nativeWindow);
    if (window == 0) return false;
    if (window != conn.tracked) {
        conn.tracked = window;
        conn.trackedGone = false;
        conn.trackedShown.clear();
        XWindowAttributes a{};
        const bool known = XGetWindowAttributes(conn.display, window, &a) && a.visual &&
                           a.visual->c_class == TrueColor && (a.depth == 24 || a.depth == 32);
        conn.trackedVisual = known ? a.visual : nullptr;
        conn.trackedDepth = known ? a.depth : 0;
        XSync(conn.display, False);
    }
    bool shownValid = !conn.trackedShown.empty();
    if (conn.trackedVisual && !conn.trackedGone)
        putChanges(window, conn.trackedVisual, conn.trackedDepth, record, conn.trackedShown, shownValid);
    int x = 0, y = 0;
    unsigned int mask = 0;
    const bool known = queryPointer(window, &x, &y, &mask);
    if (usable()) XSync(conn.display, False);   // an error of the query arrives now
    const bool ended = !known || conn.trackedGone || !(mask & Button1Mask);
    *sample = MouseSample{known ? pointOf(x, y) : currentGlobalMouse(), !ended, modifiersOf(mask)};
    if (ended) conn.tracked = 0;   // the next press starts by putting the whole window
    return true;
}

bool DisplayMouse::nextSample(MouseSample* sample) {
    if (!usable() || !sample) return false;
    GrafPtr port = nullptr;
    GetPort(&port);
    WindowRef record = GetWindowFromPort(port);
    if (!liveRecord(record)) return false;
    ErrorTrap trap;
    if (X11WindowShow::Impl* s = showOfRecord(record)) return sampleFromShow(*s, sample);
    return sampleFromPointer(record, sample);
}

// ---- display devices -------------------------------------------------------------------------

void takeMonitors() {
    std::vector<Rect> rects;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(conn.display, DefaultRootWindow(conn.display), True, &count);
    for (int i = 0; monitors && i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        const Rect r{pointOf(m.x, m.y).v, pointOf(m.x, m.y).h, pointOf(m.x + m.width, m.y + m.height).v,
                     pointOf(m.x + m.width, m.y + m.height).h};
        if (m.primary) {
            rects.insert(rects.begin(), r);
        } else {
            rects.push_back(r);
        }
    }
    if (monitors) XRRFreeMonitors(monitors);
    if (rects.empty()) {
        const int screen = DefaultScreen(conn.display);
        rects.push_back(Rect{0, 0, pointOf(0, DisplayHeight(conn.display, screen)).v,
                             pointOf(DisplayWidth(conn.display, screen), 0).h});
    }
    setDisplayDevices(rects.data(), rects.size());
}

}  // namespace

// ---- the connection ---------------------------------------------------------------------------

namespace {

// Menus opened while this copy uses the display show as override-redirect
// windows of this connection at their global rectangles.
class X11PopupPresenter : public PopupWindowPresenter {
public:
    void opened(WindowRef window) override { show = X11WindowShow::open(window, X11WindowShow::Kind::Popup); }
    void drawn(WindowRef) override {
        if (show && show->exists()) show->presentChanges();
    }
    void closing(WindowRef) override { show.reset(); }

    std::unique_ptr<X11WindowShow> show;
    PopupWindowPresenter* before = nullptr;
    bool installed = false;
};

X11PopupPresenter popupPresenter;

}  // namespace

bool useX11Display(std::string* error) {
    if (conn.display && !conn.broken) return true;
    if (conn.display) {
        if (!conn.shows.empty()) {
            if (error) *error = "the display connection broke";
            return false;
        }
        closeX11Display();
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        if (error) *error = "cannot open the X display";
        return false;
    }
    conn = Connection{};
    conn.display = display;
    XSetIOErrorExitHandler(display, onBrokenConnection, nullptr);
    {
        ErrorTrap trap;
        const int screen = DefaultScreen(display);
        Visual* visual = DefaultVisual(display, screen);
        const int depth = DefaultDepth(display, screen);
        bool fourBytes = false;
        int formats = 0;
        XPixmapFormatValues* list = XListPixmapFormats(display, &formats);
        for (int i = 0; list && i < formats; ++i)
            if (list[i].depth == depth && list[i].bits_per_pixel == 32) fourBytes = true;
        if (list) XFree(list);
        if (visual && visual->c_class == TrueColor && (depth == 24 || depth == 32) && fourBytes) {
            conn.visual = visual;
            conn.depth = depth;
        }
        takeMonitors();
    }
    conn.sourceBefore = setMouseSource(&conn.mouse);
    popupPresenter.before = setPopupWindowPresenter(&popupPresenter);
    popupPresenter.installed = true;
    return true;
}

bool closeX11Display() {
    if (!conn.shows.empty()) return false;
    if (!conn.display) return true;
    MouseSource* installed = setMouseSource(conn.sourceBefore);
    if (installed != &conn.mouse) setMouseSource(installed);   // someone else's source stays
    if (popupPresenter.installed) {
        PopupWindowPresenter* current = setPopupWindowPresenter(popupPresenter.before);
        if (current != &popupPresenter) setPopupWindowPresenter(current);
        popupPresenter.installed = false;
    }
    setDisplayDevices(nullptr, 0);
    {
        // Marked broken first: no round trip at the end of the trap, and
        // errors while closing concern nobody.
        ErrorTrap trap;
        conn.broken = true;
        XCloseDisplay(conn.display);
    }
    conn.display = nullptr;
    conn.broken = false;
    conn.visual = nullptr;
    conn.tracked = 0;
    conn.trackedShown.clear();
    return true;
}

bool x11DisplayAlive() { return usable(); }

// ---- shown windows ----------------------------------------------------------------------------

X11WindowShow::X11WindowShow(Impl* i) : impl(i) {}

std::unique_ptr<X11WindowShow> X11WindowShow::open(WindowRef window, Kind kind, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return nullptr;
    };
    if (!liveRecord(window)) return fail("not a window with pixels");
    if (!useX11Display(error)) return nullptr;
    if (!conn.visual) return fail("the display's visual is not TrueColor with 32-bit pixels");

    auto* s = new Impl;
    s->record = window;
    conn.shows.push_back(s);
    std::unique_ptr<X11WindowShow> show(new X11WindowShow(s));
    ErrorTrap trap;
    Display* d = conn.display;
    XSetWindowAttributes a{};
    a.background_pixmap = None;
    a.border_pixel = 0;
    a.override_redirect = kind == Kind::Popup ? True : False;
    a.event_mask =
        ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | StructureNotifyMask | KeyPressMask;
    s->window = XCreateWindow(d, DefaultRootWindow(d), window->globalLeft, window->globalTop,
                              static_cast<unsigned>(window->width), static_cast<unsigned>(window->height), 0,
                              conn.depth, InputOutput, conn.visual,
                              CWBackPixmap | CWBorderPixel | CWOverrideRedirect | CWEventMask, &a);
    if (kind == Kind::TopLevel) {
        // A window manager is asked to keep the place and the size.
        XSizeHints hints{};
        hints.flags = USPosition | PPosition | PMinSize | PMaxSize;
        hints.x = window->globalLeft;
        hints.y = window->globalTop;
        hints.min_width = hints.max_width = window->width;
        hints.min_height = hints.max_height = window->height;
        XSetWMNormalHints(d, s->window, &hints);
    }
    XMapWindow(d, s->window);
    XSync(d, False);
    // Pixels put before the window is mapped would be lost.
    for (int waited = 0; waited < kMapWaitMs && usable() && !s->gone; waited += kTrackWaitMs) {
        XEvent event;
        if (XCheckTypedWindowEvent(d, s->window, MapNotify, &event)) break;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, kTrackWaitMs);
    }
    if (!usable() || s->gone) return fail("the window could not be made");
    window->nativeWindow = s->window;
    followPosition(*s);
    putChanges(s->window, conn.visual, conn.depth, window, s->shown, s->shownValid);
    return show;
}

X11WindowShow::~X11WindowShow() {
    {
        ErrorTrap trap;
        if (usable() && impl->window && !impl->gone) XDestroyWindow(conn.display, impl->window);
    }
    if (liveRecord(impl->record) && impl->record->nativeWindow == impl->window) impl->record->nativeWindow = 0;
    conn.shows.erase(std::remove(conn.shows.begin(), conn.shows.end(), impl), conn.shows.end());
    delete impl;
}

unsigned long X11WindowShow::windowId() const { return impl->window; }

bool X11WindowShow::exists() const { return !impl->gone && usable(); }

void X11WindowShow::present() {
    if (!exists() || !liveRecord(impl->record)) return;
    RgnHandle area = NewRgn();
    if (!area) return;
    TakeWindowInvalidRgn(impl->record, area);
    ErrorTrap trap;
    for (const Rect& r : regionRects(area))
        putArea(impl->window, conn.visual, conn.depth, impl->record, r.top, r.left, r.bottom, r.right, impl->shown);
    DisposeRgn(area);
}

void X11WindowShow::presentChanges() {
    if (!exists() || !liveRecord(impl->record)) return;
    ErrorTrap trap;
    putChanges(impl->window, conn.visual, conn.depth, impl->record, impl->shown, impl->shownValid);
}

std::vector<Rect> X11WindowShow::takeExposed() {
    std::vector<Rect> taken;
    taken.swap(impl->exposed);
    return taken;
}

bool X11WindowShow::nextKeyDown(EventRecord* event) {
    dispatchEvents();
    if (impl->keys.empty()) return false;
    if (event) *event = impl->keys.front();
    impl->keys.pop_front();
    return true;
}

void X11WindowShow::dispatchEvents() {
    ErrorTrap trap;
    readEvents(0);
}

bool X11WindowShow::nextMouseDown(EventRecord* event) {
    dispatchEvents();
    while (!impl->queue.empty()) {
        const QueuedSample next = impl->queue.front();
        impl->queue.pop_front();
        impl->last = next.sample;
        if (!next.press) continue;
        impl->held = true;
        noteMouseSample(next.sample);
        if (event) {
            *event = EventRecord{};
            event->what = mouseDown;
            event->when = TickCount();
            event->where = next.sample.where;
            event->modifiers = static_cast<uint16_t>(next.sample.modifiers | btnState);
        }
        return true;
    }
    impl->held = false;
    return false;
}

}  // namespace mac
