// Geometry, colours and the input words shared by every part of the drawing
// toolkit. Coordinates are whole pixels in window space.
#pragma once

#include <cstdint>

namespace gui {

struct CPoint {
    int32_t h = 0;  // x
    int32_t v = 0;  // y
    constexpr CPoint() = default;
    constexpr CPoint(int32_t x, int32_t y) : h(x), v(y) {}
    constexpr bool operator==(const CPoint&) const = default;
};

// A rectangle holds the pixels left <= x < right, top <= y < bottom.
struct CRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    constexpr CRect() = default;
    constexpr CRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    constexpr bool operator==(const CRect&) const = default;

    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool pointInside(const CPoint& p) const {
        return p.h >= left && p.h < right && p.v >= top && p.v < bottom;
    }
    // Edges included: the rule some controls use while the button is held.
    constexpr bool pointInsideOrOnEdge(const CPoint& p) const {
        return p.h >= left && p.h <= right && p.v >= top && p.v <= bottom;
    }
    constexpr bool intersects(const CRect& r) const {
        return !isEmpty() && !r.isEmpty() && left < r.right && r.left < right && top < r.bottom &&
               r.top < bottom;
    }
    constexpr CRect intersection(const CRect& r) const {
        CRect out(left > r.left ? left : r.left, top > r.top ? top : r.top,
                  right < r.right ? right : r.right, bottom < r.bottom ? bottom : r.bottom);
        if (out.isEmpty()) return CRect();
        return out;
    }
    constexpr bool contains(const CRect& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    constexpr CRect& offset(int32_t dx, int32_t dy) {
        left += dx, right += dx, top += dy, bottom += dy;
        return *this;
    }
    constexpr CRect& moveTo(int32_t x, int32_t y) { return offset(x - left, y - top); }
};

// Red, green, blue and alpha bytes; alpha 255 is opaque.
struct CColor {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const CColor&) const = default;
};

constexpr CColor kWhiteCColor{255, 255, 255, 255};
constexpr CColor kBlackCColor{0, 0, 0, 255};
constexpr CColor kGreyCColor{127, 127, 127, 255};

// Mouse-button word: buttons and the modifier keys held with them.
constexpr int32_t kLButton = 1;
constexpr int32_t kMButton = 2;
constexpr int32_t kRButton = 4;
constexpr int32_t kShift = 8;
constexpr int32_t kControl = 16;
constexpr int32_t kAlt = 32;
constexpr int32_t kApple = 64;
// Passed as the buttons of a press: read them from the mouse source.
constexpr int32_t kReadButtons = -1;

// Style bits of controls. Text displays: kShadowText draws a shadow one
// pixel down and right, k3DIn and k3DOut bevel the border, kNoTextStyle
// draws no text, kNoDrawStyle nothing at all, kNoFrame no outline. Sliders:
// kTop puts value 0 at the top, kBottom value 0 at the bottom.
constexpr int32_t kHorizontal = 1 << 0;
constexpr int32_t kVertical = 1 << 1;
constexpr int32_t kShadowText = 1 << 2;
constexpr int32_t k3DIn = 1 << 3;
constexpr int32_t k3DOut = 1 << 4;
constexpr int32_t kLeft = 1 << 5;
constexpr int32_t kRight = 1 << 6;
constexpr int32_t kTop = 1 << 7;
constexpr int32_t kBottom = 1 << 8;
constexpr int32_t kNoTextStyle = 1 << 11;
constexpr int32_t kNoDrawStyle = 1 << 12;
constexpr int32_t kNoFrame = 1 << 14;

// Horizontal alignment of drawn text.
enum CHoriTxtAlign : int32_t { kLeftText = 0, kCenterText = 1, kRightText = 2 };

// Font ids; each id draws one of the embedded faces at its own size
// (EmbeddedFont.h).
enum CFont : int32_t {
    kSystemFont = 0,
    kNormalFontVeryBig = 1,
    kNormalFontBig = 2,
    kNormalFont = 3,
    kNormalFontSmall = 4,
    kNormalFontSmaller = 5,
    kNormalFontVerySmall = 6,
    kSymbolFont = 7,
    kNumStandardFonts = 8
};

}  // namespace gui
