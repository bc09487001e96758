/*
 * Implements the rectangle and point arithmetic and the region set operations over region handles.
 * A region handle holds a MacRegion header followed by rectCount rectangles in a canonical layout:
 * horizontal bands from the top, each band's rectangles from the left, and neighbouring bands with
 * the same intervals merged. Every set operation reads its operands into vectors, rebuilds the
 * result with combine, and writes it back with store. Because the operands are copied before
 * anything is written, the destination may also be an operand. A handle that fails the readable
 * check reads as an empty region and is never written.
 */
#include "platform/mac/MacRegions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/mac/MacHandles.h"

namespace mac {

namespace {

int16_t wrap16(int32_t value) { return static_cast<int16_t>(value); }

int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

bool isEmpty(const Rect& r) { return r.bottom <= r.top || r.right <= r.left; }

// The region's header when the handle is a live region whose size holds
// all its rectangles; null otherwise.
const MacRegion* readable(RgnHandle rgn) {
    // Every region call checks the handle here first, so a handle this code did not make, or one
    // too short for the count it claims, reads as empty.
    auto handle = reinterpret_cast<Handle>(rgn);
    if (!IsValidHandle(handle)) return nullptr;
    const int64_t size = GetHandleSize(handle);
    if (size < static_cast<int64_t>(sizeof(MacRegion))) return nullptr;
    const auto* header = reinterpret_cast<const MacRegion*>(*handle);
    if (header->magic != kRegionMagic) return nullptr;
    // 8 is the size of one Rect (four int16 fields). The sum is done in 64 bits, so a huge
    // rectCount cannot wrap around and pass the size check.
    const int64_t needed = static_cast<int64_t>(sizeof(MacRegion)) + int64_t{8} * header->rectCount;
    return size >= needed ? header : nullptr;
}

const Rect* rectsOf(const MacRegion* header) { return reinterpret_cast<const Rect*>(header + 1); }

std::vector<Rect> rectsOfRegion(RgnHandle rgn) {
    const MacRegion* header = readable(rgn);
    if (!header) return {};
    return std::vector<Rect>(rectsOf(header), rectsOf(header) + header->rectCount);
}

// Writes an already canonical set of rectangles into a region handle; a
// region that cannot grow is left as it was.
void store(RgnHandle rgn, const std::vector<Rect>& rects) {
    auto handle = reinterpret_cast<Handle>(rgn);
    // The destination must already be a live region; resizing happens only after that check, so a
    // foreign handle is never resized.
    if (!readable(rgn)) return;
    SetHandleSize(handle, static_cast<int64_t>(sizeof(MacRegion) + rects.size() * sizeof(Rect)));
    if (MemError() != 0) return;
    auto* header = reinterpret_cast<MacRegion*>(*handle);
    header->magic = kRegionMagic;
    header->rectCount = static_cast<uint32_t>(rects.size());
    // An empty region keeps (0, 0, 0, 0) as its bounds, which GetRegionBounds returns as it is.
    header->bounds = Rect{0, 0, 0, 0};
    if (!rects.empty()) {
        Rect b = rects[0];
        for (const Rect& r : rects) {
            b.top = std::min(b.top, r.top);
            b.left = std::min(b.left, r.left);
            b.bottom = std::max(b.bottom, r.bottom);
            b.right = std::max(b.right, r.right);
        }
        header->bounds = b;
        std::memcpy(header + 1, rects.data(), rects.size() * sizeof(Rect));
    }
}

struct Interval {
    int32_t left, right;
};

// The horizontal intervals a set of rectangles covers on the band
// [top, bottom), which no rectangle edge crosses: sorted and merged.
std::vector<Interval> bandIntervals(const std::vector<Rect>& rects, int32_t top, int32_t bottom) {
    // The band's edges come from every rectangle's top and bottom, so each rectangle covers either
    // the whole band or none of it, and testing r.top <= top and r.bottom >= bottom is enough.
    std::vector<Interval> spans;
    for (const Rect& r : rects) {
        if (!isEmpty(r) && r.top <= top && r.bottom >= bottom) spans.push_back({r.left, r.right});
    }
    std::sort(spans.begin(), spans.end(), [](const Interval& a, const Interval& b) { return a.left < b.left; });
    std::vector<Interval> merged;
    for (const Interval& s : spans) {
        // Touching intervals (s.left equal to the previous right) merge too, so [0, 5) and [5, 9)
        // become [0, 9).
        if (!merged.empty() && s.left <= merged.back().right) {
            merged.back().right = std::max(merged.back().right, s.right);
        } else {
            merged.push_back(s);
        }
    }
    return merged;
}

bool covers(const std::vector<Interval>& spans, int32_t x) {
    for (const Interval& s : spans) {
        if (s.left <= x && x < s.right) return true;
    }
    return false;
}

enum class Op { Union, Sect, Diff, Xor };

// a op b in the canonical layout: bands from the top, equal neighbouring
// bands merged, each band's rectangles from the left.
std::vector<Rect> combine(const std::vector<Rect>& a, const std::vector<Rect>& b, Op op) {
    // The distinct tops and bottoms of the non-empty rectangles cut the plane into bands. Inside
    // each band, the distinct interval ends cut it into cells that lie either wholly inside or
    // wholly outside each operand.
    std::vector<int32_t> ys;
    for (const auto* set : {&a, &b}) {
        for (const Rect& r : *set) {
            if (isEmpty(r)) continue;
            ys.push_back(r.top);
            ys.push_back(r.bottom);
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<Rect> out;
    std::vector<Interval> previous;
    size_t previousStart = 0;
    int32_t previousBottom = INT32_MIN;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const int32_t top = ys[i], bottom = ys[i + 1];
        const std::vector<Interval> inA = bandIntervals(a, top, bottom);
        const std::vector<Interval> inB = bandIntervals(b, top, bottom);
        std::vector<int32_t> xs;
        for (const auto* spans : {&inA, &inB}) {
            for (const Interval& s : *spans) {
                xs.push_back(s.left);
                xs.push_back(s.right);
            }
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        std::vector<Interval> band;
        for (size_t j = 0; j + 1 < xs.size(); ++j) {
            // Testing a cell's left edge is enough, because no interval ends inside a cell.
            // Example of a union of a = (0, 0, 10, 10) and b = (5, 5, 15, 15), written as top,
            // left, bottom, right: the bands are [0, 5), [5, 10) and [10, 15). Their covered spans
            // are [0, 10), [0, 15) and [5, 15). The result is three rectangles.
            const bool pa = covers(inA, xs[j]), pb = covers(inB, xs[j]);
            bool inside = false;
            switch (op) {
                case Op::Union: inside = pa || pb; break;
                case Op::Sect: inside = pa && pb; break;
                case Op::Diff: inside = pa && !pb; break;
                case Op::Xor: inside = pa != pb; break;
            }
            if (!inside) continue;
            // Adjacent cells that are both inside join into one interval, so each band holds the
            // fewest rectangles possible.
            if (!band.empty() && band.back().right == xs[j]) {
                band.back().right = xs[j + 1];
            } else {
                band.push_back({xs[j], xs[j + 1]});
            }
        }
        // A band extends the previous rectangles only when it starts where they end and has the
        // very same intervals. That merge keeps the layout canonical, so EqualRgn can compare the
        // stored lists directly.
        const bool same = previousBottom == top && band.size() == previous.size() &&
                          std::equal(band.begin(), band.end(), previous.begin(), [](const Interval& x, const Interval& y) {
                              return x.left == y.left && x.right == y.right;
                          });
        if (same && !band.empty()) {
            for (size_t k = previousStart; k < out.size(); ++k) out[k].bottom = static_cast<int16_t>(bottom);
        } else {
            previousStart = out.size();
            for (const Interval& s : band) {
                out.push_back(Rect{static_cast<int16_t>(top), static_cast<int16_t>(s.left),
                                   static_cast<int16_t>(bottom), static_cast<int16_t>(s.right)});
            }
        }
        previous = band;
        // An empty band resets previousBottom, so two equal bands separated by a gap stay separate
        // rectangles.
        previousBottom = band.empty() ? INT32_MIN : bottom;
    }
    return out;
}

void combineInto(RgnHandle a, RgnHandle b, RgnHandle dst, Op op) {
    store(dst, combine(rectsOfRegion(a), rectsOfRegion(b), op));
}

}  // namespace

void SetRect(Rect* r, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (r) *r = Rect{top, left, bottom, right};
}

void SetPt(Point* pt, int16_t h, int16_t v) {
    if (pt) *pt = Point{v, h};
}

Boolean EmptyRect(const Rect* r) { return !r || isEmpty(*r); }

Boolean EqualRect(const Rect* a, const Rect* b) {
    return a && b && a->top == b->top && a->left == b->left && a->bottom == b->bottom && a->right == b->right;
}

Boolean EqualPt(Point a, Point b) { return a.v == b.v && a.h == b.h; }

Boolean PtInRect(Point pt, const Rect* r) {
    return r && r->top <= pt.v && pt.v < r->bottom && r->left <= pt.h && pt.h < r->right;
}

Boolean SectRect(const Rect* a, const Rect* b, Rect* dst) {
    if (!a || !b || !dst) return false;
    // The result is computed before dst is written, which is why dst may be a or b.
    const Rect s{std::max(a->top, b->top), std::max(a->left, b->left), std::min(a->bottom, b->bottom),
                 std::min(a->right, b->right)};
    if (isEmpty(s)) {
        *dst = Rect{0, 0, 0, 0};
        return false;
    }
    *dst = s;
    return true;
}

void UnionRect(const Rect* a, const Rect* b, Rect* dst) {
    if (!a || !b || !dst) return;
    *dst = Rect{std::min(a->top, b->top), std::min(a->left, b->left), std::max(a->bottom, b->bottom),
                std::max(a->right, b->right)};
}

void InsetRect(Rect* r, int16_t dh, int16_t dv) {
    if (!r) return;
    // The edges wrap in 16-bit arithmetic. If the edges cross, for example an inset by 6 of a
    // rectangle 10 wide, the result collapses to (0, 0, 0, 0).
    r->left = wrap16(r->left + dh);
    r->right = wrap16(r->right - dh);
    r->top = wrap16(r->top + dv);
    r->bottom = wrap16(r->bottom - dv);
    if (isEmpty(*r)) *r = Rect{0, 0, 0, 0};
}

void OffsetRect(Rect* r, int16_t dh, int16_t dv) {
    if (!r) return;
    r->left = wrap16(r->left + dh);
    r->right = wrap16(r->right + dh);
    r->top = wrap16(r->top + dv);
    r->bottom = wrap16(r->bottom + dv);
}

void PtToAngle(const Rect* r, Point pt, int16_t* angle) {
    if (!angle) return;
    *angle = 0;
    if (!r) return;
    const double width = static_cast<double>(r->right) - r->left;
    const double height = static_cast<double>(r->bottom) - r->top;
    const double dx = pt.h - (static_cast<double>(r->left) + r->right) / 2.0;
    const double dy = pt.v - (static_cast<double>(r->top) + r->bottom) / 2.0;
    // Scale both offsets to a square of the rectangle's proportions.
    const double x = width > 0 && height > 0 ? dx * height : dx;
    const double y = width > 0 && height > 0 ? dy * width : dy;
    if (x == 0.0 && y == 0.0) return;
    // atan2(x, -y) gives 0 for a point straight up (y negative) and grows clockwise as x turns
    // positive.
    double degrees = std::atan2(x, -y) * 180.0 / 3.14159265358979323846;
    if (degrees < 0) degrees += 360.0;
    int32_t whole = static_cast<int32_t>(std::lround(degrees));
    // A value such as 359.6 rounds to 360, which is folded back to 0.
    if (whole >= 360) whole -= 360;
    *angle = static_cast<int16_t>(whole);
}

RgnHandle NewRgn() {
    // The cleared handle already has rectCount 0 and bounds (0, 0, 0, 0); only the magic value
    // still needs setting.
    Handle handle = NewHandleClear(sizeof(MacRegion));
    if (!handle) return nullptr;
    reinterpret_cast<MacRegion*>(*handle)->magic = kRegionMagic;
    return reinterpret_cast<RgnHandle>(handle);
}

void DisposeRgn(RgnHandle rgn) {
    // Only handles that pass the region check are freed, so a null or foreign handle is left
    // alone.
    if (readable(rgn)) DisposeHandle(reinterpret_cast<Handle>(rgn));
}

void CopyRgn(RgnHandle src, RgnHandle dst) {
    if (src != dst) store(dst, rectsOfRegion(src));
}

void SetEmptyRgn(RgnHandle rgn) { store(rgn, {}); }

void RectRgn(RgnHandle rgn, const Rect* r) {
    if (!r || isEmpty(*r)) {
        store(rgn, {});
    } else {
        store(rgn, {*r});
    }
}

void SetRectRgn(RgnHandle rgn, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    const Rect r{top, left, bottom, right};
    RectRgn(rgn, &r);
}

void OffsetRgn(RgnHandle rgn, int16_t dh, int16_t dv) {
    std::vector<Rect> rects = rectsOfRegion(rgn);
    for (Rect& r : rects) {
        // Edges are clamped, not wrapped, to the 16-bit range. A rectangle pushed past it can end
        // up empty or overlap others, so the union with nothing below puts it back into the
        // canonical layout.
        r = Rect{clamp16(r.top + dv), clamp16(r.left + dh), clamp16(r.bottom + dv), clamp16(r.right + dh)};
    }
    store(rgn, combine(rects, {}, Op::Union));
}

void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { combineInto(a, b, dst, Op::Sect); }
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { combineInto(a, b, dst, Op::Union); }
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { combineInto(a, b, dst, Op::Diff); }
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { combineInto(a, b, dst, Op::Xor); }

Boolean EmptyRgn(RgnHandle rgn) {
    const MacRegion* header = readable(rgn);
    return !header || header->rectCount == 0;
}

Boolean EqualRgn(RgnHandle a, RgnHandle b) {
    const std::vector<Rect> ra = rectsOfRegion(a), rb = rectsOfRegion(b);
    // An element-by-element comparison matches set equality here, because every store goes through
    // the canonical layout or stores a single non-empty rectangle.
    return ra.size() == rb.size() &&
           std::equal(ra.begin(), ra.end(), rb.begin(), [](const Rect& x, const Rect& y) { return EqualRect(&x, &y); });
}

Boolean PtInRgn(Point pt, RgnHandle rgn) {
    for (const Rect& r : rectsOfRegion(rgn)) {
        if (PtInRect(pt, &r)) return true;
    }
    return false;
}

Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds) {
    if (!bounds) return bounds;
    const MacRegion* header = readable(rgn);
    *bounds = header ? header->bounds : Rect{0, 0, 0, 0};
    return bounds;
}

std::vector<Rect> regionRects(RgnHandle rgn) { return rectsOfRegion(rgn); }

int64_t regionArea(RgnHandle rgn) {
    int64_t area = 0;
    for (const Rect& r : rectsOfRegion(rgn)) {
        // The product is taken in 64 bits so large rectangles cannot overflow. Rectangles in the
        // canonical layout do not overlap, so the sum counts each pixel once.
        if (!isEmpty(r)) area += int64_t{r.bottom - r.top} * (r.right - r.left);
    }
    return area;
}

}  // namespace mac
