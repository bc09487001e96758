// Inside the QuickDraw stand-ins: the current port and the painter that
// every drawing call goes through. A painter takes spans of local
// coordinates and touches only the pixels of the window's buffer that lie
// inside the port's clip region, so no shape can reach outside either.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/mac/MacTypes.h"

namespace mac::qd {

// This copy's current port when it is a live port with a live window and
// buffer; null otherwise.
CGrafPtr drawingPort();
// Any live port made current (window or not); null otherwise.
CGrafPtr currentPort();
bool isWindow(WindowRef window);

// What a shape does to each of its pixels.
enum class Ink { Fore, Back, Invert, Pattern, Erase };
// The ink of a transfer mode (platform/mac/MacQuickDraw.h says which).
Ink inkOfMode(int16_t mode);
// 0xRRGGBBAA of a QuickDraw colour: each component's high byte, opaque.
Pixel pixelOf(const RGBColor& color);
constexpr Pixel kInvertMask = 0xFFFFFF00u;

// The pixel pattern's header and pixels when the handle is a live pixel
// pattern with pixels; null otherwise.
const PixPat* readPixPat(PixPatHandle pattern);

// a / b rounded down and up, for b != 0.
constexpr int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

class Painter {
public:
    Painter(CGrafPtr port, Ink ink, const Pattern* pattern = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    // False when there is nothing to draw into (no port, no window, an
    // empty clip).
    bool ready() const { return ready_; }
    // The local rows and columns worth visiting, [firstRow, endRow) and
    // [firstColumn, endColumn): the clip's bounds within the buffer.
    int32_t firstRow() const { return firstRow_; }
    int32_t endRow() const { return endRow_; }
    int32_t firstColumn() const { return firstColumn_; }
    int32_t endColumn() const { return endColumn_; }

    // Calls f(pixel, wx, wy) for every pixel of row y, columns [x0, x1),
    // inside buffer and clip (wx, wy: window pixel coordinates).
    template <typename F>
    void visit(int32_t y, int32_t x0, int32_t x1, F&& f) const {
        ++work_;
        if (!ready_ || y < firstRow_ || y >= endRow_ || x1 <= x0) return;
        const int32_t wy = y - originV_;
        for (const Rect& c : clip_) {
            if (y < c.top || y >= c.bottom) continue;
            const int32_t a = std::max<int32_t>({x0, c.left, originH_});
            const int32_t b = std::min<int32_t>({x1, c.right, originH_ + width_});
            for (int32_t x = a; x < b; ++x) {
                const int32_t wx = x - originH_;
                f(pixels_[static_cast<size_t>(wy) * static_cast<size_t>(width_) + static_cast<size_t>(wx)], wx, wy);
            }
        }
    }
    // Applies the ink to row y, columns [x0, x1).
    void span(int32_t y, int32_t x0, int32_t x1) const;
    // Applies the ink to [left, right) x [top, bottom).
    void fill(int32_t top, int32_t left, int32_t bottom, int32_t right) const;

private:
    void apply(Pixel& pixel, int32_t wx, int32_t wy) const;

    bool ready_ = false;
    Ink ink_;
    Pixel fore_ = 0, back_ = 0;
    Pattern pattern_{};
    const PixPat* tile_ = nullptr;
    Pixel* pixels_ = nullptr;
    int32_t width_ = 0, height_ = 0;
    int32_t originH_ = 0, originV_ = 0;
    int32_t firstRow_ = 0, endRow_ = 0;
    int32_t firstColumn_ = 0, endColumn_ = 0;
    std::vector<Rect> clip_;
    mutable uint64_t work_ = 1;   // this shape and its spans, added to drawingWork() at the end
};

}  // namespace mac::qd
