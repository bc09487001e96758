#include "platform/gui/X11Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CFrame.h"

namespace gui {

struct X11Window::Impl {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    int32_t width = 0, height = 0;
    bool gone = false;

    // What is on the screen, to find what changed; stale until first shown.
    std::vector<uint32_t> shown;
    bool allStale = true;
    std::vector<CRect> exposed;

    // Press tracking: the word of the press being tracked (0: none), the
    // sample read but not yet taken, and events kept for after the press.
    bool tracking = false;
    int32_t held = 0;
    unsigned int trackedButton = 0;
    CPoint position;
    bool peeked = false;
    int32_t peekedButtons = 0;
    CPoint peekedPosition;
    std::deque<XEvent> deferred;
    // Set while a press, key or modal loop is being handled: events read
    // then are not dispatched again from inside.
    bool handling = false;
};

namespace {

// ---- X errors ------------------------------------------------------------------------
//
// Xlib's default handler ends the process, and a host may destroy its
// window (and so ours) before it closes the editor. While our code talks to
// the server a handler of ours is installed: errors on our connections are
// noted (a window that no longer exists counts as gone), others go to the
// handler that was there before. It is put back when the outermost call
// returns, after a round trip has delivered every error of that call.

std::vector<X11Window::Impl*> liveWindows;
XErrorHandler previousHandler = nullptr;
int trapDepth = 0;

int onXError(Display* display, XErrorEvent* error) {
    for (X11Window::Impl* w : liveWindows) {
        if (w->display != display) continue;
        if (error->resourceid == w->window && (error->error_code == BadWindow || error->error_code == BadDrawable))
            w->gone = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* d) : display(d) {
        if (trapDepth++ == 0) previousHandler = XSetErrorHandler(onXError);
    }
    ~ErrorTrap() {
        if (display) XSync(display, False);
        if (--trapDepth == 0) {
            XSetErrorHandler(previousHandler);
            previousHandler = nullptr;
        }
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

private:
    Display* display;
};

// ---- input words -----------------------------------------------------------------------

int32_t modifierBits(unsigned int state) {
    int32_t b = 0;
    if (state & ShiftMask) b |= kShift;
    if (state & ControlMask) b |= kControl;
    if (state & Mod1Mask) b |= kAlt;
    if (state & Mod4Mask) b |= kApple;
    return b;
}

// The word of a press of `button` with `state` held; 0 for buttons the
// editor does not take. A left press with the Apple key is a right press.
int32_t pressWord(unsigned int button, unsigned int state) {
    switch (button) {
        case Button1: return (state & Mod4Mask) ? kRButton : kLButton | modifierBits(state);
        case Button2: return kMButton | modifierBits(state);
        case Button3: return kRButton | modifierBits(state);
        default: return 0;
    }
}

unsigned char virtualKey(KeySym sym) {
    if (sym >= XK_F1 && sym <= XK_F12) return static_cast<unsigned char>(VKEY_F1 + (sym - XK_F1));
    if (sym >= XK_KP_0 && sym <= XK_KP_9) return static_cast<unsigned char>(VKEY_NUMPAD0 + (sym - XK_KP_0));
    switch (sym) {
        case XK_BackSpace: return VKEY_BACK;
        case XK_Tab:
        case XK_ISO_Left_Tab: return VKEY_TAB;
        case XK_Clear: return VKEY_CLEAR;
        case XK_Return: return VKEY_RETURN;
        case XK_Pause: return VKEY_PAUSE;
        case XK_Escape: return VKEY_ESCAPE;
        case XK_space: return VKEY_SPACE;
        case XK_End:
        case XK_KP_End: return VKEY_END;
        case XK_Home:
        case XK_KP_Home: return VKEY_HOME;
        case XK_Left:
        case XK_KP_Left: return VKEY_LEFT;
        case XK_Up:
        case XK_KP_Up: return VKEY_UP;
        case XK_Right:
        case XK_KP_Right: return VKEY_RIGHT;
        case XK_Down:
        case XK_KP_Down: return VKEY_DOWN;
        case XK_Page_Up:
        case XK_KP_Page_Up: return VKEY_PAGEUP;
        case XK_Page_Down:
        case XK_KP_Page_Down: return VKEY_PAGEDOWN;
        case XK_Select: return VKEY_SELECT;
        case XK_Print: return VKEY_PRINT;
        case XK_KP_Enter: return VKEY_ENTER;
        case XK_Insert:
        case XK_KP_Insert: return VKEY_INSERT;
        case XK_Delete:
        case XK_KP_Delete: return VKEY_DELETE;
        case XK_Help: return VKEY_HELP;
        case XK_KP_Multiply: return VKEY_MULTIPLY;
        case XK_KP_Add: return VKEY_ADD;
        case XK_KP_Separator: return VKEY_SEPARATOR;
        case XK_KP_Subtract: return VKEY_SUBTRACT;
        case XK_KP_Decimal: return VKEY_DECIMAL;
        case XK_KP_Divide: return VKEY_DIVIDE;
        case XK_Num_Lock: return VKEY_NUMLOCK;
        case XK_Scroll_Lock: return VKEY_SCROLL;
        case XK_Shift_L:
        case XK_Shift_R: return VKEY_SHIFT;
        case XK_Control_L:
        case XK_Control_R: return VKEY_CONTROL;
        case XK_Alt_L:
        case XK_Alt_R:
        case XK_Meta_L:
        case XK_Meta_R: return VKEY_ALT;
        default: return 0;
    }
}

unsigned char keyModifiers(unsigned int state) {
    unsigned char m = 0;
    if (state & ShiftMask) m |= MODIFIER_SHIFT;
    if (state & Mod1Mask) m |= MODIFIER_ALTERNATE;
    if (state & Mod4Mask) m |= MODIFIER_COMMAND;
    if (state & ControlMask) m |= MODIFIER_CONTROL;
    return m;
}

// The key as the editor's handlers take it, and the printable text it
// types (UTF-8; empty for none).
VstKeyCode translateKey(XKeyEvent& event, std::string& text) {
    char latin1[16] = {};
    KeySym sym = NoSymbol;
    const int n = XLookupString(&event, latin1, sizeof latin1 - 1, &sym, nullptr);
    VstKeyCode key{0, virtualKey(sym), keyModifiers(event.state)};
    text.clear();
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(latin1[i]);
        if (c < 0x20 || c == 0x7F) continue;  // control characters type nothing
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c >= 0xA0) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    if (key.virt == 0 && n == 1 && static_cast<unsigned char>(latin1[0]) >= 0x20 &&
        static_cast<unsigned char>(latin1[0]) < 0x7F)
        key.character = latin1[0];
    return key;
}

CRect eventRect(const XExposeEvent& e) { return CRect(e.x, e.y, e.x + e.width, e.y + e.height); }

// Waits up to `ms` milliseconds for data on the connection.
void waitForEvents(Display* display, int ms) {
    if (XPending(display) > 0) return;
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, ms);
}

constexpr int kTrackWaitMs = 10;
constexpr int kModalWaitMs = 15;

// Raises a flag for the life of a scope, putting back what it was.
class Handling {
public:
    explicit Handling(bool& f) : flag(f), old(f) { flag = true; }
    ~Handling() { flag = old; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    bool& flag;
    bool old;
};

}  // namespace

// ---- creation and end -----------------------------------------------------------------------

X11Window::X11Window(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

std::unique_ptr<X11Window> X11Window::create(unsigned long parent, int32_t width, int32_t height) {
    if (parent == 0 || width <= 0 || height <= 0) return nullptr;
    auto w = std::make_unique<Impl>();
    w->display = XOpenDisplay(nullptr);
    if (!w->display) return nullptr;
    w->width = width;
    w->height = height;
    liveWindows.push_back(w.get());
    bool ok = false;
    {
        ErrorTrap trap(w->display);
        XWindowAttributes parentAttributes{};
        if (XGetWindowAttributes(w->display, parent, &parentAttributes) && parentAttributes.visual &&
            parentAttributes.visual->c_class == TrueColor &&
            (parentAttributes.depth == 24 || parentAttributes.depth == 32)) {
            int formats = 0;
            XPixmapFormatValues* list = XListPixmapFormats(w->display, &formats);
            for (int i = 0; list && i < formats; ++i)
                if (list[i].depth == parentAttributes.depth && list[i].bits_per_pixel == 32) ok = true;
            if (list) XFree(list);
        }
        if (ok) {
            w->visual = parentAttributes.visual;
            w->depth = parentAttributes.depth;
            XSetWindowAttributes a{};
            a.background_pixmap = None;
            a.border_pixel = 0;
            a.colormap = parentAttributes.colormap;
            a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                           KeyReleaseMask | StructureNotifyMask;
            w->window = XCreateWindow(w->display, parent, 0, 0, static_cast<unsigned>(width),
                                      static_cast<unsigned>(height), 0, w->depth, InputOutput, w->visual,
                                      CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask, &a);
            w->gc = XCreateGC(w->display, w->window, 0, nullptr);
            XMapWindow(w->display, w->window);
        }
    }
    // The trap's round trip has delivered any error: a parent that went
    // meanwhile leaves no window to keep.
    if (!ok || w->gone) {
        std::unique_ptr<X11Window> failed(new X11Window(std::move(w)));
        return nullptr;  // the destructor cleans up
    }
    w->shown.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return std::unique_ptr<X11Window>(new X11Window(std::move(w)));
}

X11Window::~X11Window() {
    if (!impl) return;
    if (impl->display) {
        {
            ErrorTrap trap(impl->display);
            if (impl->gc) XFreeGC(impl->display, impl->gc);
            if (impl->window && !impl->gone) XDestroyWindow(impl->display, impl->window);
        }
        XCloseDisplay(impl->display);
    }
    liveWindows.erase(std::remove(liveWindows.begin(), liveWindows.end(), impl.get()), liveWindows.end());
}

unsigned long X11Window::windowId() const { return impl->window; }

bool X11Window::exists() const { return !impl->gone; }

// ---- showing the surface ----------------------------------------------------------------------

void X11Window::show(cairo_surface_t* surface) {
    Impl& w = *impl;
    if (w.gone || !surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int32_t width = std::min(w.width, cairo_image_surface_get_width(surface));
    const int32_t height = std::min(w.height, cairo_image_surface_get_height(surface));
    if (!data || width <= 0 || height <= 0) return;
    auto source = [&](int32_t x, int32_t y) {
        uint32_t p;
        std::memcpy(&p, data + static_cast<size_t>(y) * static_cast<size_t>(stride) + 4u * static_cast<size_t>(x), 4);
        return p;
    };
    auto mirror = [&](int32_t x, int32_t y) -> uint32_t& {
        return w.shown[static_cast<size_t>(y) * static_cast<size_t>(w.width) + static_cast<size_t>(x)];
    };

    // The box around every pixel that differs from what is shown.
    CRect changed;
    if (w.allStale) {
        changed = CRect(0, 0, width, height);
    } else {
        int32_t left = width, right = -1, top = height, bottom = -1;
        for (int32_t y = 0; y < height; ++y) {
            int32_t first = -1, last = -1;
            for (int32_t x = 0; x < width; ++x) {
                if (source(x, y) == mirror(x, y)) continue;
                if (first < 0) first = x;
                last = x;
            }
            if (first < 0) continue;
            left = std::min(left, first), right = std::max(right, last);
            top = std::min(top, y), bottom = y;
        }
        if (bottom >= 0) changed = CRect(left, top, right + 1, bottom + 1);
    }
    std::vector<CRect> areas;
    if (!changed.isEmpty()) areas.push_back(changed);
    for (const CRect& e : w.exposed) {
        const CRect r = e.intersection(CRect(0, 0, width, height));
        if (!r.isEmpty() && !changed.contains(r)) areas.push_back(r);
    }
    w.exposed.clear();
    if (areas.empty()) return;

    ErrorTrap trap(w.display);
    for (const CRect& r : areas) {
        auto* bytes = static_cast<char*>(std::malloc(static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()) * 4u));
        if (!bytes) continue;
        XImage* image = XCreateImage(w.display, w.visual, static_cast<unsigned>(w.depth), ZPixmap, 0, bytes,
                                     static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()), 32, 0);
        if (!image) {
            std::free(bytes);
            continue;
        }
        const unsigned long redMask = w.visual->red_mask, greenMask = w.visual->green_mask,
                            blueMask = w.visual->blue_mask;
        const int redShift = __builtin_ctzl(redMask), greenShift = __builtin_ctzl(greenMask),
                  blueShift = __builtin_ctzl(blueMask);
        const unsigned long alphaBits = w.depth == 32 ? ~(redMask | greenMask | blueMask) & 0xFFFFFFFFul : 0;
        for (int32_t y = 0; y < r.height(); ++y) {
            for (int32_t x = 0; x < r.width(); ++x) {
                const uint32_t p = source(r.left + x, r.top + y);
                // The surface is opaque where the editor paints; every pixel
                // is shown opaque.
                const unsigned long pixel = (static_cast<unsigned long>((p >> 16) & 0xFF) << redShift & redMask) |
                                            (static_cast<unsigned long>((p >> 8) & 0xFF) << greenShift & greenMask) |
                                            (static_cast<unsigned long>(p & 0xFF) << blueShift & blueMask) | alphaBits;
                XPutPixel(image, x, y, pixel);
                mirror(r.left + x, r.top + y) = p;
            }
        }
        XPutImage(w.display, w.window, w.gc, image, 0, 0, r.left, r.top, static_cast<unsigned>(r.width()),
                  static_cast<unsigned>(r.height()));
        XDestroyImage(image);  // frees `bytes`
    }
    w.allStale = false;
}

// ---- events -------------------------------------------------------------------------------------

void X11Window::dispatchEvents(CFrame& frame) {
    Impl& w = *impl;
    if (w.handling) return;
    Handling guard(w.handling);
    ErrorTrap trap(w.display);
    // A round trip first: whatever the server had for us when the host
    // called is read in this pass.
    XSync(w.display, False);
    AEffGUIEditor* editor = frame.getEditor();
    while (!w.deferred.empty() || XPending(w.display) > 0) {
        XEvent event;
        if (!w.deferred.empty()) {
            event = w.deferred.front();
            w.deferred.pop_front();
        } else {
            XNextEvent(w.display, &event);
        }
        if (event.xany.window != w.window) continue;
        switch (event.type) {
            case Expose: w.exposed.push_back(eventRect(event.xexpose)); break;
            case DestroyNotify: w.gone = true; return;
            case ButtonPress: {
                const XButtonEvent& b = event.xbutton;
                if (!w.gone) XSetInputFocus(w.display, w.window, RevertToParent, CurrentTime);
                if (b.button == Button4 || b.button == Button5) {
                    const float turn = b.button == Button4 ? 1.0f : -1.0f;
                    if (editor) editor->onWheelAt(b.x, b.y, turn);
                    else frame.onWheel(CPoint(b.x, b.y), turn);
                    break;
                }
                const int32_t word = pressWord(b.button, b.state);
                if (!word) break;
                w.tracking = true;
                w.trackedButton = b.button;
                w.held = word;
                w.position = CPoint(b.x, b.y);
                w.peeked = true;
                w.peekedButtons = word;
                w.peekedPosition = w.position;
                if (editor) editor->mouse(b.x, b.y);
                else frame.mouse(CPoint(b.x, b.y));
                w.tracking = false;
                w.peeked = false;
                w.held = 0;
                break;
            }
            case KeyPress:
            case KeyRelease: {
                std::string text;
                VstKeyCode key = translateKey(event.xkey, text);
                if (event.type == KeyRelease) {
                    if (editor) editor->onKeyUp(key);
                    else frame.onKeyUp(key);
                    break;
                }
                const bool taken = editor ? editor->onKeyDown(key) : frame.onKeyDown(key) != -1;
                // What the key types goes to a text being edited, unless the
                // key itself was taken (a plain ASCII key types there already).
                if (!taken && !text.empty()) frame.onText(text.c_str());
                break;
            }
            default: break;  // moves and releases outside a press change nothing
        }
        if (w.gone) return;
    }
}

bool X11Window::pumpOnce(CFrame& frame) {
    Impl& w = *impl;
    if (w.gone) return false;
    ErrorTrap trap(w.display);
    waitForEvents(w.display, kModalWaitMs);
    // The wait is itself a handler's: its own events are read here, and
    // only here, even while a press or key handler is running.
    const bool wasHandling = w.handling;
    w.handling = false;
    dispatchEvents(frame);
    w.handling = wasHandling;
    if (w.gone) return false;
    frame.doIdleStuff();
    return !w.gone;
}


// ---- the mouse while a press is tracked ---------------------------------------------------------

int32_t X11Window::buttons() {
    Impl& w = *impl;
    if (w.peeked) return w.peekedButtons;
    ErrorTrap trap(w.display);
    auto peek = [&](CPoint where, int32_t word) {
        w.peeked = true;
        w.peekedPosition = where;
        w.peekedButtons = word;
        return word;
    };
    if (!w.tracking || w.gone) {
        // A press that did not come through our events (the host forwarded
        // it): the live pointer decides.
        if (w.gone) return peek(w.position, 0);
        Window root, child;
        int rx, ry, x, y;
        unsigned int mask = 0;
        if (!XQueryPointer(w.display, w.window, &root, &child, &rx, &ry, &x, &y, &mask)) return peek(w.position, 0);
        int32_t word = 0;
        if (mask & Button1Mask) word = pressWord(Button1, mask);
        else if (mask & Button3Mask) word = pressWord(Button3, mask);
        return peek(CPoint(x, y), word);
    }
    for (;;) {
        if (XPending(w.display) == 0) {
            waitForEvents(w.display, kTrackWaitMs);
            if (XPending(w.display) == 0) {
                // Nothing came: ask where the buttons are. A release we were
                // never sent (another client grabbed the pointer, the window
                // was hidden) ends the press.
                Window root, child;
                int rx, ry, x, y;
                unsigned int mask = 0;
                const bool known = XQueryPointer(w.display, DefaultRootWindow(w.display), &root, &child, &rx, &ry,
                                                 &x, &y, &mask);
                if (XPending(w.display) > 0) continue;  // events came meanwhile: take them in order
                const unsigned int wanted = w.trackedButton == Button3 ? Button3Mask : Button1Mask;
                if (!known || !(mask & wanted) || w.gone) {
                    w.held = 0;
                    return peek(w.position, 0);
                }
                return peek(w.position, w.held);
            }
        }
        XEvent event;
        XNextEvent(w.display, &event);
        if (event.xany.window != w.window) continue;
        switch (event.type) {
            case MotionNotify: {
                const XMotionEvent& m = event.xmotion;
                const int32_t buttonPart = w.held & (kLButton | kMButton | kRButton);
                const int32_t mods = buttonPart == kRButton && (m.state & Mod4Mask) ? 0 : modifierBits(m.state);
                w.held = buttonPart | mods;
                return peek(CPoint(m.x, m.y), w.held);
            }
            case ButtonRelease:
                if (event.xbutton.button != w.trackedButton) break;
                w.held = 0;
                return peek(CPoint(event.xbutton.x, event.xbutton.y), 0);
            case Expose: w.exposed.push_back(eventRect(event.xexpose)); break;
            case DestroyNotify:
                w.gone = true;
                w.held = 0;
                return peek(w.position, 0);
            case KeyPress:
            case KeyRelease: w.deferred.push_back(event); break;
            default: break;
        }
    }
}

CPoint X11Window::nextLocation() {
    Impl& w = *impl;
    if (!w.peeked) buttons();
    w.peeked = false;
    w.position = w.peekedPosition;
    return w.position;
}

}  // namespace gui
