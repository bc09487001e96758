// The aliased integer rasteriser: rectangles, lines with the pen, ovals,
// regions, polygons, scrolling, pixel patterns, pictures and icons. Shapes
// become spans of local coordinates computed in 32 or more bits, which the
// painter cuts to buffer and clip.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/FourCC.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacResources.h"
#include "platform/mac/QuickDrawPainter.h"

namespace mac {

namespace qd {

namespace {

std::atomic<uint64_t> work{0};

}  // namespace

Ink inkOfMode(int16_t mode) {
    if (mode < 0 || mode > 15) return Ink::Fore;
    const bool negated = (mode & 4) != 0;
    switch (mode & 3) {
        case 2: return Ink::Invert;
        case 3: return negated ? Ink::Fore : Ink::Back;
        default: return negated ? Ink::Back : Ink::Fore;
    }
}

Pixel pixelOf(const RGBColor& color) {
    return (Pixel{static_cast<uint8_t>(color.red >> 8)} << 24) | (Pixel{static_cast<uint8_t>(color.green >> 8)} << 16) |
           (Pixel{static_cast<uint8_t>(color.blue >> 8)} << 8) | 0xFFu;
}

const PixPat* readPixPat(PixPatHandle pattern) {
    auto handle = reinterpret_cast<Handle>(pattern);
    if (!IsValidHandle(handle)) return nullptr;
    const int64_t size = GetHandleSize(handle);
    if (size < static_cast<int64_t>(sizeof(PixPat))) return nullptr;
    const auto* header = reinterpret_cast<const PixPat*>(*handle);
    if (header->magic != kPixPatMagic || header->width == 0 || header->height == 0) return nullptr;
    const int64_t needed = static_cast<int64_t>(sizeof(PixPat)) + int64_t{4} * header->width * header->height;
    return size >= needed ? header : nullptr;
}

Painter::Painter(CGrafPtr port, Ink ink, const Pattern* pattern) : ink_(ink) {
    if (!port || !isWindow(port->window) || !port->window->pixels) return;
    const WindowRef window = port->window;
    width_ = window->width;
    height_ = window->height;
    if (width_ <= 0 || height_ <= 0) return;
    pixels_ = window->pixels;
    originH_ = port->portBounds.left;
    originV_ = port->portBounds.top;
    fore_ = pixelOf(port->rgbFgColor);
    back_ = pixelOf(port->rgbBkColor);
    if (pattern) pattern_ = *pattern;
    if (ink_ == Ink::Erase) {
        tile_ = readPixPat(port->bkPixPat);
        if (!tile_) {
            pattern_ = port->bkPat;
            ink_ = Ink::Pattern;
        }
    }
    clip_ = regionRects(port->clipRgn);
    if (clip_.empty()) return;
    int32_t top = INT32_MAX, bottom = INT32_MIN, left = INT32_MAX, right = INT32_MIN;
    for (const Rect& c : clip_) {
        top = std::min<int32_t>(top, c.top);
        bottom = std::max<int32_t>(bottom, c.bottom);
        left = std::min<int32_t>(left, c.left);
        right = std::max<int32_t>(right, c.right);
    }
    firstRow_ = std::max(top, originV_);
    endRow_ = std::min(bottom, originV_ + height_);
    firstColumn_ = std::max(left, originH_);
    endColumn_ = std::min(right, originH_ + width_);
    ready_ = firstRow_ < endRow_ && firstColumn_ < endColumn_;
}

Painter::~Painter() { work.fetch_add(work_, std::memory_order_relaxed); }

void Painter::apply(Pixel& pixel, int32_t wx, int32_t wy) const {
    switch (ink_) {
        case Ink::Fore: pixel = fore_; break;
        case Ink::Back: pixel = back_; break;
        case Ink::Invert: pixel ^= kInvertMask; break;
        case Ink::Pattern:
            pixel = (pattern_.pat[wy & 7] & (0x80 >> (wx & 7))) ? fore_ : back_;
            break;
        case Ink::Erase: {
            const auto* tile = reinterpret_cast<const Pixel*>(tile_ + 1);
            pixel = tile[static_cast<size_t>(wy % tile_->height) * tile_->width + static_cast<size_t>(wx % tile_->width)];
            break;
        }
    }
}

void Painter::span(int32_t y, int32_t x0, int32_t x1) const {
    visit(y, x0, x1, [this](Pixel& p, int32_t wx, int32_t wy) { apply(p, wx, wy); });
}

void Painter::fill(int32_t top, int32_t left, int32_t bottom, int32_t right) const {
    if (!ready_ || bottom <= top || right <= left) return;
    const int32_t first = std::max(top, firstRow_), end = std::min(bottom, endRow_);
    for (int32_t y = first; y < end; ++y) span(y, left, right);
}

}  // namespace qd

namespace {

using qd::ceilDiv;
using qd::floorDiv;
using qd::Ink;
using qd::Painter;

void fillRect(const Rect* r, Ink ink, const Pattern* pattern = nullptr) {
    CGrafPtr port = qd::drawingPort();
    if (!r || !port) return;
    Painter(port, ink, pattern).fill(r->top, r->left, r->bottom, r->right);
}

// The columns [*x0, *x1) of row y whose pixel centres lie inside the
// ellipse inscribed in r. Doubling every coordinate keeps the centres whole:
// X = 2x + 1 - (left + right) and Y likewise, and a centre is inside when
// X^2 H^2 + Y^2 W^2 <= W^2 H^2.
bool ovalSpan(const Rect& r, int32_t y, int32_t* x0, int32_t* x1) {
    const int64_t w = int64_t{r.right} - r.left, h = int64_t{r.bottom} - r.top;
    if (w <= 0 || h <= 0) return false;
    const int64_t yy = 2 * int64_t{y} + 1 - (int64_t{r.top} + r.bottom);
    if (yy * yy > h * h) return false;
    using Wide = unsigned __int128;
    const Wide limit = static_cast<Wide>(w * w) * static_cast<Wide>(h * h - yy * yy);
    const Wide h2 = static_cast<Wide>(h * h);
    auto fits = [&](int64_t x) { return static_cast<Wide>(x * x) * h2 <= limit; };
    int64_t xm = static_cast<int64_t>(std::sqrt(static_cast<long double>(limit) / static_cast<long double>(h2)));
    while (xm > 0 && !fits(xm)) --xm;
    while (fits(xm + 1)) ++xm;
    const int64_t sum = int64_t{r.left} + r.right - 1;
    const int64_t first = -floorDiv(-(sum - xm), 2);   // ceiling of (sum - xm) / 2
    const int64_t last = floorDiv(sum + xm, 2);
    if (last < first) return false;
    *x0 = static_cast<int32_t>(first);
    *x1 = static_cast<int32_t>(last + 1);
    return true;
}

void fillOval(const Rect* r, Ink ink) {
    CGrafPtr port = qd::drawingPort();
    if (!r || !port) return;
    Painter paint(port, ink);
    if (!paint.ready()) return;
    const int32_t first = std::max<int32_t>(r->top, paint.firstRow());
    const int32_t end = std::min<int32_t>(r->bottom, paint.endRow());
    for (int32_t y = first; y < end; ++y) {
        int32_t a = 0, b = 0;
        if (ovalSpan(*r, y, &a, &b)) paint.span(y, a, b);
    }
}

void fillRegion(RgnHandle rgn, Ink ink) {
    CGrafPtr port = qd::drawingPort();
    if (!port) return;
    Painter paint(port, ink);
    for (const Rect& r : regionRects(rgn)) paint.fill(r.top, r.left, r.bottom, r.right);
}

// The points the walk from (h0, v0) to (h1, v1) visits, found row by row
// without walking. The walk (Bresenham's, as LineTo draws it) takes one
// point per step along the longer axis, max(dx, dy) steps, and after n
// steps has moved m = the least m >= 0 with long * (2m + 1) >= 2 * short * n
// along the shorter axis: n * short / long rounded to the nearest, halves
// toward the start. So the points on any row follow from the row alone.
class LineRows {
public:
    LineRows(int32_t h0, int32_t v0, int32_t h1, int32_t v1)
        : h0_(h0), v0_(v0), dx_(std::abs(int64_t{h1} - h0)), dy_(std::abs(int64_t{v1} - v0)),
          sx_(h0 < h1 ? 1 : -1), sy_(v0 < v1 ? 1 : -1) {}

    // The leftmost and rightmost columns of the points on row y, which
    // lies between the ends' rows.
    void columns(int32_t y, int32_t* low, int32_t* high) const {
        const int64_t m = (int64_t{y} - v0_) * sy_;   // steps down the line's rows
        int64_t first = 0, last = 0;                   // steps along the columns
        if (dx_ >= dy_) {
            // Several points a row: from the first step that reaches row m
            // to the step before the first that reaches row m + 1.
            first = m == 0 ? 0 : dx_ * (2 * m - 1) / (2 * dy_) + 1;
            last = m == dy_ ? dx_ : dx_ * (2 * m + 1) / (2 * dy_);
        } else {
            // One point a row.
            first = last = std::max<int64_t>(0, ceilDiv(2 * dx_ * m - dy_, 2 * dy_));
        }
        const int64_t a = h0_ + sx_ * first, b = h0_ + sx_ * last;
        *low = static_cast<int32_t>(std::min(a, b));
        *high = static_cast<int32_t>(std::max(a, b));
    }

private:
    int64_t h0_, v0_, dx_, dy_, sx_, sy_;
};

// The pen painted below-right of every point of the line from (h0, v0) to
// (h1, v1). Both coordinates of the walk change monotonically, so the pens
// that cover a row come from the line's rows just above it, and their
// union is one span from the leftmost point of the farthest of those rows
// to the rightmost of the nearest (or the other way round) plus the pen's
// width. Only the rows the clip can show are visited, so the work follows
// the clip's height, never the line's length or the pen's size.
void strokeLine(CGrafPtr port, int32_t h0, int32_t v0, int32_t h1, int32_t v1) {
    const int32_t penWidth = port->pnSize.h, penHeight = port->pnSize.v;
    if (penWidth <= 0 || penHeight <= 0) return;
    Painter paint(port, qd::inkOfMode(port->pnMode));
    if (!paint.ready()) return;
    const int32_t vMin = std::min(v0, v1), vMax = std::max(v0, v1);
    const int32_t hMin = std::min(h0, h1), hMax = std::max(h0, h1);
    if (vMax + penHeight <= paint.firstRow() || vMin >= paint.endRow()) return;
    if (hMax + penWidth <= paint.firstColumn() || hMin >= paint.endColumn()) return;
    const LineRows line(h0, v0, h1, v1);
    const int32_t first = std::max(vMin, paint.firstRow());
    const int32_t end = std::min(vMax + penHeight, paint.endRow());
    for (int32_t row = first; row < end; ++row) {
        const int32_t low = std::max(vMin, row - penHeight + 1), high = std::min(vMax, row);
        int32_t a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        line.columns(low, &a0, &a1);
        line.columns(high, &b0, &b1);
        paint.span(row, std::min(a0, b0), std::max(a1, b1) + penWidth);
    }
}

// The polygon's header and points when the handle holds a whole polygon.
const MacPolygon* readPolygon(PolyHandle poly, int32_t* count) {
    auto handle = reinterpret_cast<Handle>(poly);
    if (!IsValidHandle(handle)) return nullptr;
    const int64_t size = GetHandleSize(handle);
    if (size < static_cast<int64_t>(sizeof(MacPolygon))) return nullptr;
    const auto* header = reinterpret_cast<const MacPolygon*>(*handle);
    if (header->polySize < static_cast<int16_t>(sizeof(MacPolygon)) || header->polySize > size) return nullptr;
    *count = (header->polySize - static_cast<int32_t>(sizeof(MacPolygon))) / static_cast<int32_t>(sizeof(Point));
    return header;
}

void appendPolyPoint(PolyHandle poly, Point pt) {
    int32_t count = 0;
    const MacPolygon* header = readPolygon(poly, &count);
    if (!header) return;
    const int64_t newSize = int64_t{header->polySize} + static_cast<int64_t>(sizeof(Point));
    if (newSize > INT16_MAX) return;
    auto handle = reinterpret_cast<Handle>(poly);
    SetHandleSize(handle, newSize);
    if (MemError() != 0) return;
    auto* polygon = reinterpret_cast<MacPolygon*>(*handle);
    std::memcpy(*handle + polygon->polySize, &pt, sizeof pt);
    Rect& box = polygon->polyBBox;
    if (count == 0) {
        box = Rect{pt.v, pt.h, pt.v, pt.h};
    } else {
        box = Rect{std::min(box.top, pt.v), std::min(box.left, pt.h), std::max(box.bottom, pt.v),
                   std::max(box.right, pt.h)};
    }
    polygon->polySize = static_cast<int16_t>(newSize);
}

void fillPolygon(PolyHandle poly, Ink ink, const Pattern* pattern = nullptr) {
    CGrafPtr port = qd::drawingPort();
    int32_t count = 0;
    const MacPolygon* header = readPolygon(poly, &count);
    if (!port || !header || count < 3) return;
    std::vector<Point> points(static_cast<size_t>(count));
    std::memcpy(points.data(), header + 1, points.size() * sizeof(Point));
    Painter paint(port, ink, pattern);
    if (!paint.ready()) return;
    const int32_t first = std::max<int32_t>(header->polyBBox.top, paint.firstRow());
    const int32_t end = std::min<int32_t>(header->polyBBox.bottom, paint.endRow());
    std::vector<double> crossings;
    for (int32_t y = first; y < end; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            if ((a.v <= centre && centre < b.v) || (b.v <= centre && centre < a.v)) {
                crossings.push_back(a.h + (centre - a.v) * (b.h - a.h) / (static_cast<double>(b.v) - a.v));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixel x is inside when its centre x + 0.5 lies in [left, right).
            const auto x0 = static_cast<int32_t>(std::ceil(crossings[i] - 0.5));
            const auto x1 = static_cast<int32_t>(std::ceil(crossings[i + 1] - 0.5));
            paint.span(y, x0, x1);
        }
    }
}

}  // namespace

// ---- lines ------------------------------------------------------------------------

void LineTo(int16_t h, int16_t v) {
    CGrafPtr port = qd::currentPort();
    if (!port) return;
    if (port->polySave) {
        int32_t count = 0;
        if (readPolygon(port->polySave, &count) && count == 0) appendPolyPoint(port->polySave, port->pnLoc);
        appendPolyPoint(port->polySave, Point{v, h});
    } else if (qd::drawingPort()) {
        strokeLine(port, port->pnLoc.h, port->pnLoc.v, h, v);
    }
    port->pnLoc = Point{v, h};
}

void Line(int16_t dh, int16_t dv) {
    CGrafPtr port = qd::currentPort();
    if (port) LineTo(static_cast<int16_t>(port->pnLoc.h + dh), static_cast<int16_t>(port->pnLoc.v + dv));
}

bool penReach(Rect* reach) {
    CGrafPtr port = qd::currentPort();
    if (!reach || (port && port->polySave)) return false;
    *reach = Rect{0, 0, 0, 0};
    if (!port || !qd::drawingPort() || port->pnSize.h <= 0 || port->pnSize.v <= 0) return true;
    const Painter paint(port, Ink::Fore);
    if (!paint.ready()) return true;
    // The buffer and the clip keep within 16 bits, so only the growth can
    // leave them; a pen place never lies above or left of the 16-bit range.
    auto grown = [](int32_t edge, int32_t pen) { return static_cast<int16_t>(std::max<int32_t>(INT16_MIN, edge - (pen - 1))); };
    *reach = Rect{grown(paint.firstRow(), port->pnSize.v), grown(paint.firstColumn(), port->pnSize.h),
                  static_cast<int16_t>(paint.endRow()), static_cast<int16_t>(paint.endColumn())};
    return true;
}

// ---- rectangles, ovals, regions ------------------------------------------------------

void PaintRect(const Rect* r) {
    CGrafPtr port = qd::drawingPort();
    if (port) fillRect(r, qd::inkOfMode(port->pnMode));
}

void EraseRect(const Rect* r) { fillRect(r, Ink::Erase); }
void InvertRect(const Rect* r) { fillRect(r, Ink::Invert); }
void FillRect(const Rect* r, const Pattern* pattern) {
    if (pattern) fillRect(r, Ink::Pattern, pattern);
}

void FrameRect(const Rect* r) {
    CGrafPtr port = qd::drawingPort();
    if (!r || !port) return;
    const int32_t top = r->top, left = r->left, bottom = r->bottom, right = r->right;
    const int32_t penWidth = port->pnSize.h, penHeight = port->pnSize.v;
    if (bottom <= top || right <= left || penWidth <= 0 || penHeight <= 0) return;
    Painter paint(port, qd::inkOfMode(port->pnMode));
    // A pen that fills the rectangle from both sides paints all of it; else
    // four bands that do not overlap, so an inverting pen inverts once.
    if (2 * penWidth >= right - left || 2 * penHeight >= bottom - top) {
        paint.fill(top, left, bottom, right);
        return;
    }
    paint.fill(top, left, top + penHeight, right);
    paint.fill(bottom - penHeight, left, bottom, right);
    paint.fill(top + penHeight, left, bottom - penHeight, left + penWidth);
    paint.fill(top + penHeight, right - penWidth, bottom - penHeight, right);
}

void PaintOval(const Rect* r) {
    CGrafPtr port = qd::drawingPort();
    if (port) fillOval(r, qd::inkOfMode(port->pnMode));
}

void EraseOval(const Rect* r) { fillOval(r, Ink::Erase); }
void InvertOval(const Rect* r) { fillOval(r, Ink::Invert); }

void FrameOval(const Rect* r) {
    CGrafPtr port = qd::drawingPort();
    if (!r || !port || port->pnSize.h <= 0 || port->pnSize.v <= 0) return;
    Painter paint(port, qd::inkOfMode(port->pnMode));
    if (!paint.ready()) return;
    const int32_t penWidth = port->pnSize.h, penHeight = port->pnSize.v;
    const bool hollow = 2 * penWidth < r->right - r->left && 2 * penHeight < r->bottom - r->top;
    const Rect inner{static_cast<int16_t>(r->top + (hollow ? penHeight : 0)),
                     static_cast<int16_t>(r->left + (hollow ? penWidth : 0)),
                     static_cast<int16_t>(r->bottom - (hollow ? penHeight : 0)),
                     static_cast<int16_t>(r->right - (hollow ? penWidth : 0))};
    const int32_t first = std::max<int32_t>(r->top, paint.firstRow());
    const int32_t end = std::min<int32_t>(r->bottom, paint.endRow());
    for (int32_t y = first; y < end; ++y) {
        int32_t a = 0, b = 0, c = 0, d = 0;
        if (!ovalSpan(*r, y, &a, &b)) continue;
        if (hollow && ovalSpan(inner, y, &c, &d)) {
            paint.span(y, a, c);
            paint.span(y, d, b);
        } else {
            paint.span(y, a, b);
        }
    }
}

void PaintRgn(RgnHandle rgn) {
    CGrafPtr port = qd::drawingPort();
    if (port) fillRegion(rgn, qd::inkOfMode(port->pnMode));
}

void EraseRgn(RgnHandle rgn) { fillRegion(rgn, Ink::Erase); }
void InvertRgn(RgnHandle rgn) { fillRegion(rgn, Ink::Invert); }

uint64_t drawingWork() { return qd::work.load(std::memory_order_relaxed); }

// ---- polygons ----------------------------------------------------------------------

PolyHandle OpenPoly() {
    CGrafPtr port = qd::currentPort();
    if (!port) return nullptr;
    Handle handle = NewHandleClear(sizeof(MacPolygon));
    if (!handle) return nullptr;
    reinterpret_cast<MacPolygon*>(*handle)->polySize = static_cast<int16_t>(sizeof(MacPolygon));
    KillPoly(port->polySave);
    port->polySave = reinterpret_cast<PolyHandle>(handle);
    return port->polySave;
}

void ClosePoly() {
    CGrafPtr port = qd::currentPort();
    if (port) port->polySave = nullptr;
}

void KillPoly(PolyHandle poly) {
    int32_t count = 0;
    if (!readPolygon(poly, &count)) return;
    CGrafPtr port = qd::currentPort();
    if (port && port->polySave == poly) port->polySave = nullptr;
    DisposeHandle(reinterpret_cast<Handle>(poly));
}

void PaintPoly(PolyHandle poly) {
    CGrafPtr port = qd::drawingPort();
    if (port) fillPolygon(poly, qd::inkOfMode(port->pnMode));
}

void ErasePoly(PolyHandle poly) { fillPolygon(poly, Ink::Erase); }

void FillPoly(PolyHandle poly, const Pattern* pattern) {
    if (pattern) fillPolygon(poly, Ink::Pattern, pattern);
}

// ---- scrolling -----------------------------------------------------------------------

void ScrollRect(const Rect* r, int16_t dh, int16_t dv, RgnHandle updateRgn) {
    SetEmptyRgn(updateRgn);
    CGrafPtr port = qd::drawingPort();
    if (!r || !port || EmptyRect(r)) return;
    RgnHandle area = NewRgn(), moved = NewRgn(), buffer = NewRgn();
    if (area && moved && buffer) {
        // The pixels that take part: inside the rectangle, the clip and the buffer.
        const WindowRef window = port->window;
        const Rect& bounds = port->portBounds;
        const Rect inBuffer{bounds.top, bounds.left,
                            static_cast<int16_t>(std::min<int32_t>(bounds.top + window->height, INT16_MAX)),
                            static_cast<int16_t>(std::min<int32_t>(bounds.left + window->width, INT16_MAX))};
        RectRgn(area, r);
        SectRgn(area, port->clipRgn, area);
        RectRgn(buffer, &inBuffer);
        SectRgn(area, buffer, area);
        // Those that receive a moved pixel; the rest is uncovered.
        CopyRgn(area, moved);
        OffsetRgn(moved, dh, dv);
        SectRgn(moved, area, moved);
        Rect box{};
        GetRegionBounds(area, &box);
        const int32_t boxWidth = box.right - box.left, boxHeight = box.bottom - box.top;
        if (boxWidth > 0 && boxHeight > 0) {
            std::vector<Pixel> copy(static_cast<size_t>(boxWidth) * static_cast<size_t>(boxHeight));
            for (int32_t y = 0; y < boxHeight; ++y) {
                const Pixel* row = window->pixels + static_cast<size_t>(box.top - bounds.top + y) * window->width +
                                   (box.left - bounds.left);
                std::memcpy(copy.data() + static_cast<size_t>(y) * boxWidth, row, static_cast<size_t>(boxWidth) * sizeof(Pixel));
            }
            for (const Rect& d : regionRects(moved)) {
                for (int32_t y = d.top; y < d.bottom; ++y) {
                    for (int32_t x = d.left; x < d.right; ++x) {
                        window->pixels[static_cast<size_t>(y - bounds.top) * window->width + (x - bounds.left)] =
                            copy[static_cast<size_t>(y - dv - box.top) * boxWidth + (x - dh - box.left)];
                    }
                }
            }
        }
        DiffRgn(area, moved, area);
        EraseRgn(area);
        CopyRgn(area, updateRgn);
    }
    DisposeRgn(area);
    DisposeRgn(moved);
    DisposeRgn(buffer);
}

// ---- pixel patterns ---------------------------------------------------------------------

PixPatHandle NewPixPat() {
    Handle handle = NewHandleClear(sizeof(PixPat));
    if (!handle) return nullptr;
    reinterpret_cast<PixPat*>(*handle)->magic = kPixPatMagic;
    return reinterpret_cast<PixPatHandle>(handle);
}

namespace {

bool isPixPatHandle(PixPatHandle pattern) {
    auto handle = reinterpret_cast<Handle>(pattern);
    return IsValidHandle(handle) && GetHandleSize(handle) >= static_cast<int64_t>(sizeof(PixPat)) &&
           reinterpret_cast<const PixPat*>(*handle)->magic == kPixPatMagic;
}

// Writes a pattern of width x height pixels into a pixel pattern handle.
void storePixPat(PixPatHandle pattern, uint16_t width, uint16_t height, const void* pixels) {
    auto handle = reinterpret_cast<Handle>(pattern);
    const size_t bytes = size_t{4} * width * height;
    SetHandleSize(handle, static_cast<int64_t>(sizeof(PixPat) + bytes));
    if (MemError() != 0) return;
    auto* header = reinterpret_cast<PixPat*>(*handle);
    header->width = width;
    header->height = height;
    if (bytes > 0) std::memcpy(header + 1, pixels, bytes);
}

}  // namespace

PixPatHandle GetPixPat(int16_t id) {
    Handle resource = Get1Resource(fourCC("ppat"), id);
    const int64_t size = GetHandleSize(resource);
    if (!resource || size < 4) return nullptr;
    uint16_t width = 0, height = 0;
    std::memcpy(&width, *resource, 2);
    std::memcpy(&height, *resource + 2, 2);
    if (width == 0 || height == 0 || size < 4 + int64_t{4} * width * height) return nullptr;
    PixPatHandle pattern = NewPixPat();
    if (!pattern) return nullptr;
    storePixPat(pattern, width, height, *resource + 4);
    if (!qd::readPixPat(pattern)) {
        DisposePixPat(pattern);
        return nullptr;
    }
    return pattern;
}

void DisposePixPat(PixPatHandle pattern) {
    if (isPixPatHandle(pattern)) DisposeHandle(reinterpret_cast<Handle>(pattern));
}

void CopyPixPat(PixPatHandle src, PixPatHandle dst) {
    if (!isPixPatHandle(dst) || src == dst) return;
    const PixPat* from = qd::readPixPat(src);
    if (from) {
        storePixPat(dst, from->width, from->height, from + 1);
    } else {
        storePixPat(dst, 0, 0, nullptr);
    }
}

// ---- pictures and icons ------------------------------------------------------------------

namespace {

// Scales a width x height source to r, nearest pixel: f(pixel, sx, sy) for
// every pixel of r inside buffer and clip, with the source pixel that lands
// on it.
template <typename F>
void drawScaled(CGrafPtr port, const Rect& r, int64_t width, int64_t height, F&& f) {
    const int64_t targetWidth = int64_t{r.right} - r.left, targetHeight = int64_t{r.bottom} - r.top;
    if (targetWidth <= 0 || targetHeight <= 0) return;
    Painter paint(port, Ink::Fore);
    const int32_t first = std::max<int32_t>(r.top, paint.firstRow());
    const int32_t end = std::min<int32_t>(r.bottom, paint.endRow());
    const int32_t originH = port->portBounds.left;
    for (int32_t y = first; y < end; ++y) {
        const int64_t sy = (y - r.top) * height / targetHeight;
        paint.visit(y, r.left, r.right, [&](Pixel& p, int32_t wx, int32_t) {
            f(p, (wx + originH - r.left) * width / targetWidth, sy);
        });
    }
}

}  // namespace

void DrawPicture(PicHandle picture, const Rect* r) {
    CGrafPtr port = qd::drawingPort();
    auto handle = reinterpret_cast<Handle>(picture);
    if (!port || !r || !IsValidHandle(handle)) return;
    const int64_t size = GetHandleSize(handle);
    if (size < static_cast<int64_t>(sizeof(Picture))) return;
    Rect frame{};
    std::memcpy(&frame, *handle, sizeof frame);
    const int64_t width = int64_t{frame.right} - frame.left, height = int64_t{frame.bottom} - frame.top;
    if (width <= 0 || height <= 0 || size < static_cast<int64_t>(sizeof(Picture)) + 4 * width * height) return;
    const auto* source = reinterpret_cast<const Pixel*>(*handle + sizeof(Picture));
    drawScaled(port, *r, width, height, [&](Pixel& p, int64_t sx, int64_t sy) {
        const Pixel value = source[sy * width + sx];
        if ((value & 0xFFu) != 0) p = value | 0xFFu;
    });
}

OSErr PlotIcon(const Rect* r, Handle icon) {
    CGrafPtr port = qd::drawingPort();
    if (!r || !IsValidHandle(icon) || GetHandleSize(icon) < kIconBytes) return paramErr;
    if (!port) return 0;
    const auto* bits = reinterpret_cast<const uint8_t*>(*icon);
    drawScaled(port, *r, 32, 32, [&](Pixel& p, int64_t sx, int64_t sy) {
        const bool set = (bits[sy * 4 + sx / 8] & (0x80 >> (sx % 8))) != 0;
        p = set ? 0x000000FFu : 0xFFFFFFFFu;
    });
    return 0;
}

}  // namespace mac
