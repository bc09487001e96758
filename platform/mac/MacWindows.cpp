// Window records, their ports and the port state: origin, clip, colours,
// pen and text settings, background patterns.
#include <cstdlib>
#include <cstring>

#include "platform/mac/MacControls.h"
#include "platform/mac/MacFiles.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/QuickDrawPainter.h"

namespace mac {

namespace {

// The port chosen by SetPort; qd::currentPort re-checks its magic on each read.
GrafPtr current = nullptr;
// Only the LMGet and LMSet calls below read or write these two values.
int16_t sysFontFamily = 0;
int16_t sysFontSize = 12;

// A port is recognised by its magic, its first field.
bool isPort(CGrafPtr port) { return port && port->magic == kGrafPortMagic; }

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Maps the eight classic colour constants to full-intensity components. Any other value leaves
// *out untouched and returns false, so ForeColor given an unknown constant keeps the old colour.
bool classicColor(int32_t color, RGBColor* out) {
    switch (color) {
        case blackColor: *out = kBlack; return true;
        case whiteColor: *out = kWhite; return true;
        case redColor: *out = RGBColor{0xFFFF, 0, 0}; return true;
        case greenColor: *out = RGBColor{0, 0xFFFF, 0}; return true;
        case blueColor: *out = RGBColor{0, 0, 0xFFFF}; return true;
        case cyanColor: *out = RGBColor{0, 0xFFFF, 0xFFFF}; return true;
        case magentaColor: *out = RGBColor{0xFFFF, 0, 0xFFFF}; return true;
        case yellowColor: *out = RGBColor{0xFFFF, 0xFFFF, 0}; return true;
        default: return false;
    }
}

// A window rectangle in local coordinates of its port moved to window pixels.
bool toWindowRect(WindowRef window, const Rect* r, Rect* out) {
    // Fails for a non-window, a null rectangle, or a window without a valid port, since the port's
    // bounds supply the origin.
    if (!qd::isWindow(window) || !r || !isPort(window->port)) return false;
    // Subtracting the port's top-left corner turns local coordinates into buffer pixels: with
    // bounds top 10, left 20, the local rect (15, 25, 30, 40) becomes (5, 5, 20, 20). Each edge is
    // clamped because the difference can leave the int16_t range.
    const Rect& bounds = window->port->portBounds;
    *out = Rect{static_cast<int16_t>(std::clamp<int32_t>(r->top - bounds.top, INT16_MIN, INT16_MAX)),
                static_cast<int16_t>(std::clamp<int32_t>(r->left - bounds.left, INT16_MIN, INT16_MAX)),
                static_cast<int16_t>(std::clamp<int32_t>(r->bottom - bounds.top, INT16_MIN, INT16_MAX)),
                static_cast<int16_t>(std::clamp<int32_t>(r->right - bounds.left, INT16_MIN, INT16_MAX))};
    return true;
}

// Builds a one-rectangle temporary region and unions it into, or subtracts it from, the window's
// invalid region, writing the result back in place.
OSStatus changeInvalid(WindowRef window, const Rect* r, bool add) {
    Rect area{};
    if (!toWindowRect(window, r, &area)) return paramErr;
    RgnHandle piece = NewRgn();
    // When the temporary region cannot be made, the invalid region is left unchanged.
    if (!piece) return memFullErr;
    RectRgn(piece, &area);
    if (add) {
        UnionRgn(window->invalid, piece, window->invalid);
    } else {
        DiffRgn(window->invalid, piece, window->invalid);
    }
    // The temporary region is released on both paths.
    DisposeRgn(piece);
    return 0;
}

}  // namespace

namespace qd {

// Null, or a record without kWindowMagic, is not a window.
bool isWindow(WindowRef window) { return window && window->magic == kWindowMagic; }

CGrafPtr currentPort() { return isPort(current) ? current : nullptr; }

// Only a port with a window, a pixel buffer and a positive width and height can be drawn into;
// otherwise drawing code gets null.
CGrafPtr drawingPort() {
    CGrafPtr port = currentPort();
    if (!port || !isWindow(port->window) || !port->window->pixels) return nullptr;
    if (port->window->width <= 0 || port->window->height <= 0) return nullptr;
    return port;
}

}  // namespace qd

// ---- windows ----------------------------------------------------------------

OSStatus CreateNewWindow(uint64_t nativeWindow, const Rect* bounds, WindowRef* window) {
    // Checked first so *window can be cleared, giving callers null on every later error path.
    if (!window) return paramErr;
    *window = nullptr;
    if (!bounds) return paramErr;
    const int32_t width = int32_t{bounds->right} - bounds->left;
    const int32_t height = int32_t{bounds->bottom} - bounds->top;
    // Sides are computed in 32 bits, so bounds spanning more than the int16_t range are still
    // measured. Both sides must then be positive and at most kMaxWindowSide.
    if (width <= 0 || height <= 0 || width > kMaxWindowSide || height > kMaxWindowSide) return paramErr;

    // calloc zeroes both records, so fields not set below (controlList, overlay, pnLoc, txFont,
    // txFace, bkPixPat, polySave) start as zero or null.
    auto* record = static_cast<OpaqueWindowPtr*>(std::calloc(1, sizeof(OpaqueWindowPtr)));
    auto* port = static_cast<OpaqueGrafPtr*>(std::calloc(1, sizeof(OpaqueGrafPtr)));
    // size_t multiplication, so width x height cannot overflow int32_t.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto* pixels = static_cast<Pixel*>(std::malloc(count * sizeof(Pixel)));
    RgnHandle invalid = NewRgn();
    RgnHandle clip = NewRgn();
    // Every allocation is attempted before the check. std::free ignores null, so all of them can
    // be released whichever one failed.
    if (!record || !port || !pixels || !invalid || !clip) {
        std::free(record);
        std::free(port);
        std::free(pixels);
        DisposeRgn(invalid);
        DisposeRgn(clip);
        return memFullErr;
    }
    // Every pixel starts as 0xFFFFFFFF, which is opaque white in the 0xRRGGBBAA layout.
    std::fill(pixels, pixels + count, Pixel{0xFFFFFFFFu});
    record->nativeWindow = nativeWindow;
    record->magic = kWindowMagic;
    record->width = static_cast<int16_t>(width);
    record->height = static_cast<int16_t>(height);
    record->pixels = pixels;
    // The window's screen corner, read by LocalToGlobal and GlobalToLocal.
    record->globalLeft = bounds->left;
    record->globalTop = bounds->top;
    record->invalid = invalid;
    record->port = port;

    port->magic = kGrafPortMagic;
    port->window = record;
    // Local origin at (0, 0): the bounds match the buffer until SetOrigin moves them.
    port->portBounds = Rect{0, 0, static_cast<int16_t>(height), static_cast<int16_t>(width)};
    port->pnSize = Point{1, 1};
    port->pnMode = patCopy;
    port->txSize = 12;
    port->txMode = srcOr;
    port->rgbFgColor = kBlack;
    port->rgbBkColor = kWhite;
    port->clipRgn = clip;
    // The clip starts as the whole port, so nothing is clipped away.
    RectRgn(clip, &port->portBounds);
    *window = record;
    return 0;
}

void DisposeWindow(WindowRef window) {
    // The port is torn down with its window, since CreateNewWindow makes them together.
    if (!qd::isWindow(window)) return;
    // The controls stay their makers' to dispose of, without a window.
    DetachWindowControls(window);
    CGrafPtr port = window->port;
    if (isPort(port)) {
        // Clears the current port so later calls cannot reach the freed port through it.
        if (current == port) current = nullptr;
        DisposeRgn(port->clipRgn);
        DisposePixPat(port->bkPixPat);
        KillPoly(port->polySave);
        port->magic = 0;
        std::free(port);
    }
    DisposeRgn(window->invalid);
    std::free(window->pixels);
    window->magic = 0;
    std::free(window);
}

CGrafPtr GetWindowPort(WindowRef window) { return qd::isWindow(window) ? window->port : nullptr; }

uint64_t GetWindowNativeID(WindowRef window) { return qd::isWindow(window) ? window->nativeWindow : 0; }

OSStatus InvalWindowRect(WindowRef window, const Rect* r) { return changeInvalid(window, r, true); }

OSStatus ValidWindowRect(WindowRef window, const Rect* r) { return changeInvalid(window, r, false); }

// Hands over the accumulated invalid area and empties it, so each area is delivered once.
void TakeWindowInvalidRgn(WindowRef window, RgnHandle into) {
    if (!qd::isWindow(window)) return;
    CopyRgn(window->invalid, into);
    SetEmptyRgn(window->invalid);
}

Pixel GetWindowPixel(WindowRef window, int32_t x, int32_t y) {
    if (!qd::isWindow(window) || !window->pixels) return 0;
    // Coordinates outside the buffer read as 0, as does a missing window or buffer.
    if (x < 0 || y < 0 || x >= window->width || y >= window->height) return 0;
    // Row-major index y * width + x, computed in size_t.
    return window->pixels[static_cast<size_t>(y) * static_cast<size_t>(window->width) + static_cast<size_t>(x)];
}

// ---- ports --------------------------------------------------------------------

void GetPort(GrafPtr* port) {
    if (port) *port = qd::currentPort();
}

// Anything that is not a port clears the current port instead of keeping the old one.
void SetPort(GrafPtr port) { current = isPort(port) ? port : nullptr; }

void SetOrigin(int16_t h, int16_t v) {
    CGrafPtr port = qd::currentPort();
    if (!port) return;
    // The extent comes from the window's buffer when there is one, otherwise from the current
    // bounds.
    const int32_t width = qd::isWindow(port->window) ? port->window->width
                                                     : int32_t{port->portBounds.right} - port->portBounds.left;
    const int32_t height = qd::isWindow(port->window) ? port->window->height
                                                      : int32_t{port->portBounds.bottom} - port->portBounds.top;
    // The bounds' far edges stop at the 16-bit range; the pixels beyond it
    // cannot be named in local coordinates and are never drawn.
    port->portBounds = Rect{v, h, static_cast<int16_t>(std::min<int32_t>(v + height, INT16_MAX)),
                            static_cast<int16_t>(std::min<int32_t>(h + width, INT16_MAX))};
}

// A non-port gives an empty rectangle; the caller's pointer is returned.
Rect* GetPortBounds(CGrafPtr port, Rect* bounds) {
    if (bounds) *bounds = isPort(port) ? port->portBounds : Rect{0, 0, 0, 0};
    return bounds;
}

// Subtracts the port's origin and adds the window's screen corner. With origin h 100, v 0 and the
// window at (50, 40), local (110, 10) becomes (60, 50). The results wrap on the cast back to
// int16_t.
void LocalToGlobal(Point* pt) {
    CGrafPtr port = qd::currentPort();
    if (!pt || !port) return;
    const int32_t left = qd::isWindow(port->window) ? port->window->globalLeft : 0;
    const int32_t top = qd::isWindow(port->window) ? port->window->globalTop : 0;
    pt->h = static_cast<int16_t>(pt->h - port->portBounds.left + left);
    pt->v = static_cast<int16_t>(pt->v - port->portBounds.top + top);
}

// Inverse of LocalToGlobal; a port without a window uses (0, 0) as its screen corner.
void GlobalToLocal(Point* pt) {
    CGrafPtr port = qd::currentPort();
    if (!pt || !port) return;
    const int32_t left = qd::isWindow(port->window) ? port->window->globalLeft : 0;
    const int32_t top = qd::isWindow(port->window) ? port->window->globalTop : 0;
    pt->h = static_cast<int16_t>(pt->h + port->portBounds.left - left);
    pt->v = static_cast<int16_t>(pt->v + port->portBounds.top - top);
}

// Replaces the clip with one rectangle; without a current port nothing happens.
void ClipRect(const Rect* r) {
    CGrafPtr port = qd::currentPort();
    if (port) RectRgn(port->clipRgn, r);
}

void GetClip(RgnHandle rgn) {
    CGrafPtr port = qd::currentPort();
    if (port) CopyRgn(port->clipRgn, rgn);
}

// Copies into the port's own region, so rgn stays the caller's.
void SetClip(RgnHandle rgn) {
    CGrafPtr port = qd::currentPort();
    if (port) CopyRgn(rgn, port->clipRgn);
}

RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle rgn) {
    if (isPort(port)) CopyRgn(port->clipRgn, rgn);
    return rgn;
}

// ---- colours --------------------------------------------------------------------

void ForeColor(int32_t color) {
    // An unrecognised constant leaves the foreground colour unchanged.
    CGrafPtr port = qd::currentPort();
    if (port) classicColor(color, &port->rgbFgColor);
}

void BackColor(int32_t color) {
    CGrafPtr port = qd::currentPort();
    if (port) classicColor(color, &port->rgbBkColor);
}

void RGBForeColor(const RGBColor* color) {
    CGrafPtr port = qd::currentPort();
    if (port && color) port->rgbFgColor = *color;
}

void RGBBackColor(const RGBColor* color) {
    CGrafPtr port = qd::currentPort();
    if (port && color) port->rgbBkColor = *color;
}

void GetForeColor(RGBColor* color) {
    CGrafPtr port = qd::currentPort();
    // Without a current port, the defaults black and white are reported.
    if (color) *color = port ? port->rgbFgColor : kBlack;
}

void GetBackColor(RGBColor* color) {
    CGrafPtr port = qd::currentPort();
    if (color) *color = port ? port->rgbBkColor : kWhite;
}

// ---- pen ------------------------------------------------------------------------

void PenNormal() {
    CGrafPtr port = qd::currentPort();
    if (!port) return;
    // Resets size and mode only; the pen's location stays where it was.
    port->pnSize = Point{1, 1};
    port->pnMode = patCopy;
}

void PenSize(int16_t width, int16_t height) {
    CGrafPtr port = qd::currentPort();
    // Point holds v first, so height goes in v and width in h.
    if (port) port->pnSize = Point{height, width};
}

void PenMode(int16_t mode) {
    CGrafPtr port = qd::currentPort();
    if (port) port->pnMode = mode;
}

void GetPen(Point* pt) {
    CGrafPtr port = qd::currentPort();
    if (pt) *pt = port ? port->pnLoc : Point{0, 0};
}

void MoveTo(int16_t h, int16_t v) {
    CGrafPtr port = qd::currentPort();
    if (port) port->pnLoc = Point{v, h};
}

void Move(int16_t dh, int16_t dv) {
    CGrafPtr port = qd::currentPort();
    // A relative move made through MoveTo; the sums wrap in int16_t.
    if (port) MoveTo(static_cast<int16_t>(port->pnLoc.h + dh), static_cast<int16_t>(port->pnLoc.v + dv));
}

// ---- text state -----------------------------------------------------------------

void TextFont(int16_t font) {
    if (CGrafPtr port = qd::currentPort()) port->txFont = font;
}
void TextFace(int16_t face) {
    if (CGrafPtr port = qd::currentPort()) port->txFace = face;
}
void TextSize(int16_t size) {
    if (CGrafPtr port = qd::currentPort()) port->txSize = size;
}
void TextMode(int16_t mode) {
    if (CGrafPtr port = qd::currentPort()) port->txMode = mode;
}
int16_t GetPortTextFont(CGrafPtr port) { return isPort(port) ? port->txFont : 0; }
int16_t GetPortTextFace(CGrafPtr port) { return isPort(port) ? port->txFace : 0; }
int16_t GetPortTextSize(CGrafPtr port) { return isPort(port) ? port->txSize : 0; }
int16_t GetPortTextMode(CGrafPtr port) { return isPort(port) ? port->txMode : 0; }

int16_t LMGetSysFontFam() { return sysFontFamily; }
void LMSetSysFontFam(int16_t font) { sysFontFamily = font; }
int16_t LMGetSysFontSize() { return sysFontSize; }
void LMSetSysFontSize(int16_t size) { sysFontSize = size; }
// Accepted and ignored.
void LMSetLastSPExtra(int32_t) {}

// ---- patterns ---------------------------------------------------------------------

const Pattern* GetQDGlobalsWhite(Pattern* pattern) {
    // Pattern bits select the foreground colour, so this all-clear pattern draws wholly in the
    // background colour, and the all-set black one wholly in the foreground.
    if (pattern) *pattern = Pattern{{0, 0, 0, 0, 0, 0, 0, 0}};
    return pattern;
}

const Pattern* GetQDGlobalsBlack(Pattern* pattern) {
    if (pattern) *pattern = Pattern{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    return pattern;
}

const Pattern* GetQDGlobalsGray(Pattern* pattern) {
    // Alternating bytes give a checkerboard.
    if (pattern) *pattern = Pattern{{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
    return pattern;
}

void BackPat(const Pattern* pattern) {
    CGrafPtr port = qd::currentPort();
    if (!port || !pattern) return;
    port->bkPat = *pattern;
    // Setting a one-bit pattern drops any pixel pattern, because bkPat is used only while bkPixPat
    // is null.
    DisposePixPat(port->bkPixPat);
    port->bkPixPat = nullptr;
}

void SetPortBackPixPat(CGrafPtr port, PixPatHandle pattern) {
    // A non-port or an invalid handle leaves the background as it was.
    if (!isPort(port) || !IsValidHandle(reinterpret_cast<Handle>(pattern))) return;
    // When qd::readPixPat gives nothing for the pattern, the port's pixel pattern is cleared and
    // bkPat applies again.
    if (!qd::readPixPat(pattern)) {
        DisposePixPat(port->bkPixPat);
        port->bkPixPat = nullptr;
        return;
    }
    // The port's pattern is created on first use and reused afterwards; the caller's handle is
    // never stored in the port.
    if (!port->bkPixPat) port->bkPixPat = NewPixPat();
    CopyPixPat(pattern, port->bkPixPat);
}

PixPatHandle GetPortBackPixPat(CGrafPtr port, PixPatHandle pattern) {
    if (!isPort(port)) return pattern;
    // Fills the caller's handle from the port's pattern; the same handle is returned, untouched
    // when port is not a port.
    CopyPixPat(port->bkPixPat, pattern);
    return pattern;
}

}  // namespace mac
