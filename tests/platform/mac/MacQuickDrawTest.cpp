#include "platform/mac/MacQuickDraw.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <utility>

#include "platform/mac/MacHandles.h"
#include "platform/mac/MacToolbox.h"
#include "platform/mac/png/MacPng.h"
#include "tests/platform/mac/WindowFixture.h"

namespace {

using namespace mac;
using testqd::kBlack;
using testqd::kWhite;
using testqd::sameRect;

using PortTest = testqd::WindowFixture;

// A triangle reaching to the ends of the coordinate plane, painted.
void paintPolygonAcrossThePlane() {
    PolyHandle poly = OpenPoly();
    MoveTo(-32768, -32768);
    LineTo(32767, -30000);
    LineTo(0, 32767);
    ClosePoly();
    PaintPoly(poly);
    KillPoly(poly);
}

constexpr Rect kEverything{-32768, -32768, 32767, 32767};

TEST_F(PortTest, ANewWindowIsWhiteAndItsPortStartsPlain) {
    EXPECT_EQ(countNotWhite(), 0);
    EXPECT_EQ(GetWindowFromPort(port), window);
    EXPECT_EQ(window->globalLeft, 100);
    EXPECT_EQ(window->globalTop, 200);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    EXPECT_TRUE(sameRect(bounds, Rect{0, 0, kHeight, kWidth}));
    const std::vector<Rect> clip = regionRects(port->clipRgn);
    ASSERT_EQ(clip.size(), 1u);
    EXPECT_TRUE(sameRect(clip[0], bounds));
    EXPECT_EQ(port->pnSize.h, 1);
    EXPECT_EQ(port->pnSize.v, 1);
    EXPECT_EQ(port->pnMode, patCopy);
    RGBColor fore{1, 1, 1}, back{};
    GetForeColor(&fore);
    GetBackColor(&back);
    EXPECT_EQ(fore.red | fore.green | fore.blue, 0);
    EXPECT_EQ(back.red & back.green & back.blue, 0xFFFF);
    EXPECT_EQ(port->bkPixPat, nullptr);
    EXPECT_EQ(GetPortTextFont(port), 0);
    EXPECT_EQ(GetPortTextSize(port), 12);
    EXPECT_EQ(GetPortTextFace(port), 0);
    EXPECT_EQ(GetPortTextMode(port), srcOr);
    GrafPtr current = nullptr;
    GetPort(&current);
    EXPECT_EQ(current, port);
}

TEST(Windows, RefusedSizesMakeNoWindowAndForeignRecordsAreLeftAlone) {
    WindowRef window = reinterpret_cast<WindowRef>(1);
    for (const Rect& bounds : {Rect{0, 0, 0, 10}, Rect{0, 10, 10, 0}, Rect{0, 0, 10, kMaxWindowSide + 1}}) {
        EXPECT_EQ(CreateNewWindow(0, &bounds, &window), paramErr);
        EXPECT_EQ(window, nullptr);
    }
    EXPECT_EQ(CreateNewWindow(0, nullptr, &window), paramErr);
    OpaqueWindowPtr foreign{};
    EXPECT_EQ(GetWindowPort(&foreign), nullptr);
    EXPECT_EQ(GetWindowNativeID(&foreign), 0u);
    const Rect r{0, 0, 1, 1};
    EXPECT_EQ(InvalWindowRect(&foreign, &r), paramErr);
    DisposeWindow(&foreign);   // not ours: nothing is freed
    // Drawing with no current port does nothing.
    SetPort(nullptr);
    PaintRect(&r);
    LineTo(5, 5);
}

TEST_F(PortTest, PaintRectFillsFromTopLeftUpToButNotIncludingBottomRight) {
    const Rect r{2, 2, 17, 37};
    PaintRect(&r);
    EXPECT_TRUE(sameRect(inkBounds(), Rect{2, 2, 17, 37}));   // h 2..36, v 2..16
    EXPECT_EQ(countNotWhite(), 35 * 15);
    EXPECT_EQ(at(2, 2), kBlack);
    EXPECT_EQ(at(36, 16), kBlack);
    EXPECT_EQ(at(37, 16), kWhite);
}

TEST_F(PortTest, ColoursAreTheHighBytesOfTheirComponents) {
    const RGBColor fore{0xDDDD, 0x12FF, 0x00AA}, back{0x8081, 0x7F00, 0xFFFF};
    RGBForeColor(&fore);
    RGBBackColor(&back);
    const Rect left{0, 0, 4, 4}, right{0, 4, 4, 8};
    PaintRect(&left);
    EraseRect(&right);
    EXPECT_EQ(at(0, 0), 0xDD1200FFu);
    EXPECT_EQ(at(5, 0), 0x807FFFFFu);
    ForeColor(redColor);
    BackColor(whiteColor);
    PaintRect(&left);
    EXPECT_EQ(at(0, 0), 0xFF0000FFu);
    ForeColor(12345);   // not a classic colour: unchanged
    RGBColor now{};
    GetForeColor(&now);
    EXPECT_EQ(now.red, 0xFFFF);
    EXPECT_EQ(now.green, 0);
}

// The pen below-right of every point of a Bresenham line, pixel by pixel:
// what the row spans of the rasteriser must cover exactly. With `within`,
// only the pixels inside it are kept (so huge lines and pens stay cheap).
std::set<std::pair<int, int>> penAlongLine(int h0, int v0, int h1, int v1, int width, int height,
                                           const Rect* within = nullptr) {
    std::set<std::pair<int, int>> pixels;
    const int dx = std::abs(h1 - h0), dy = std::abs(v1 - v0), sx = h0 < h1 ? 1 : -1, sy = v0 < v1 ? 1 : -1;
    int err = dx - dy, x = h0, y = v0;
    for (;;) {
        const int top = within ? std::max(y, int{within->top}) : y;
        const int bottom = within ? std::min(y + height, int{within->bottom}) : y + height;
        const int left = within ? std::max(x, int{within->left}) : x;
        const int right = within ? std::min(x + width, int{within->right}) : x + width;
        for (int j = top; j < bottom; ++j)
            for (int i = left; i < right; ++i) pixels.insert({i, j});
        if (x == h1 && y == v1) break;
        const int e2 = 2 * err;
        if (e2 > -dy) err -= dy, x += sx;
        if (e2 < dx) err += dx, y += sy;
    }
    return pixels;
}

TEST_F(PortTest, LinesPaintThePenAtEveryPointBothEndsIncluded) {
    MoveTo(0, 18);
    LineTo(0, 0);
    for (int v = 0; v <= 18; ++v) EXPECT_EQ(at(0, v), kBlack) << v;
    EXPECT_EQ(at(0, 19), kWhite);
    EXPECT_EQ(countNotWhite(), 19);
    Point pen{};
    GetPen(&pen);
    EXPECT_TRUE(EqualPt(pen, Point{0, 0}));

    struct Case {
        int h0, v0, h1, v1, width, height;
    };
    const Case cases[] = {
        {3, 4, 40, 20, 1, 1},  {40, 20, 3, 4, 3, 2},  {5, 40, 12, 2, 2, 5},   {60, 1, 2, 30, 4, 4},
        {10, 10, 10, 10, 3, 3}, {-5, -7, 70, 50, 6, 1}, {20, 5, 50, 5, 1, 9}, {30, 45, 31, 0, 7, 3},
    };
    for (const Case& c : cases) {
        const Rect all{0, 0, kHeight, kWidth};
        EraseRect(&all);
        PenSize(static_cast<int16_t>(c.width), static_cast<int16_t>(c.height));
        MoveTo(static_cast<int16_t>(c.h0), static_cast<int16_t>(c.v0));
        LineTo(static_cast<int16_t>(c.h1), static_cast<int16_t>(c.v1));
        const auto expected = penAlongLine(c.h0, c.v0, c.h1, c.v1, c.width, c.height);
        const int mismatches = count([&](int x, int y, Pixel p) { return (p == kBlack) != (expected.count({x, y}) > 0); });
        EXPECT_EQ(mismatches, 0) << c.h0 << "," << c.v0 << " to " << c.h1 << "," << c.v1 << " pen " << c.width << "x"
                                 << c.height;
    }
    // Line and Move are relative; a pen of no width draws nothing.
    PenNormal();
    MoveTo(1, 1);
    Move(2, 3);
    Line(4, 0);
    GetPen(&pen);
    EXPECT_TRUE(EqualPt(pen, Point{4, 7}));
    PenSize(0, 3);
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    LineTo(30, 30);
    EXPECT_EQ(countNotWhite(), 0);
}

// Lines of every slope, length and pen, far beyond the window or not,
// under a clip with a hole and at two origins: inside the window exactly
// the walk's pens that the clip lets through, nothing else.
TEST_F(PortTest, LinesUnderAClipPaintWhatTheWholeWalkPaintsThere) {
    struct Case {
        int h0, v0, h1, v1, width, height;
    };
    std::vector<Case> cases = {
        {-32768, -32768, 32767, 32767, 1, 1}, {32767, -32768, -32768, 32767, 3, 2},
        {-32768, 20, 32767, 21, 1, 1},        {-32768, 20, 32767, 21, 2, 40},
        {30, -32768, 31, 32767, 1, 1},        {31, 32767, 30, -32768, 50, 3},
        {-30000, -100, 30000, 140, 4, 4},     {-100, -30000, 140, 30000, 1, 7},
        {-32768, -32760, 32767, 32767, 32767, 1}, {5, 5, 5, 5, 1, 1},
        {-1000, 10, 1000, 10, 1, 1},          {20, -1000, 20, 1000, 2, 2},
    };
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> place(-300, 360), pen(1, 6);
    for (int i = 0; i < 200; ++i) cases.push_back({place(random), place(random), place(random), place(random), pen(random), pen(random)});

    RgnHandle clip = NewRgn(), hole = NewRgn();
    for (const Point origin : {Point{0, 0}, Point{-300, 200}}) {
        SetOrigin(origin.h, origin.v);
        SetRectRgn(clip, origin.h, origin.v, static_cast<int16_t>(origin.h + kWidth - 4),
                   static_cast<int16_t>(origin.v + kHeight));
        SetRectRgn(hole, static_cast<int16_t>(origin.h + 20), static_cast<int16_t>(origin.v + 10),
                   static_cast<int16_t>(origin.h + 36), static_cast<int16_t>(origin.v + 30));
        DiffRgn(clip, hole, clip);
        for (const Case& c : cases) {
            // Lines that would leave the 16-bit range at this origin are left out.
            const int h0 = c.h0 + origin.h, h1 = c.h1 + origin.h, v0 = c.v0 + origin.v, v1 = c.v1 + origin.v;
            if (std::min({h0, h1, v0, v1}) < INT16_MIN || std::max({h0, h1, v0, v1}) > INT16_MAX) continue;
            ClipRect(&kEverything);
            EraseRect(&kEverything);
            SetClip(clip);
            PenSize(static_cast<int16_t>(c.width), static_cast<int16_t>(c.height));
            MoveTo(static_cast<int16_t>(h0), static_cast<int16_t>(v0));
            LineTo(static_cast<int16_t>(h1), static_cast<int16_t>(v1));
            const Rect window{0, 0, kHeight, kWidth};
            const auto expected = penAlongLine(c.h0, c.v0, c.h1, c.v1, c.width, c.height, &window);
            const int mismatches = count([&](int x, int y, Pixel p) {
                const Point local{static_cast<int16_t>(y + origin.v), static_cast<int16_t>(x + origin.h)};
                const bool painted = expected.count({x, y}) > 0 && PtInRgn(local, clip);
                return (p == kBlack) != painted;
            });
            EXPECT_EQ(mismatches, 0) << c.h0 << "," << c.v0 << " to " << c.h1 << "," << c.v1 << " pen " << c.width
                                     << "x" << c.height << " origin " << origin.h << "," << origin.v;
        }
    }
    PenNormal();
    DisposeRgn(hole);
    DisposeRgn(clip);
}

// What a line, a frame, an oval, a polygon or a text costs follows the
// rows and columns its clip shows, never its length or the pen's size: one
// unit of work for the call and one for each row span it hands on.
TEST_F(PortTest, DrawingCostsTheRowsTheClipShows) {
    const Rect clipArea{10, 10, 20, 30};   // 10 rows, 20 columns
    ClipRect(&clipArea);
    const Rect huge{-32768, -32768, 32767, 32767};
    static const unsigned char kLongText[] = "The quick brown fox jumps over the lazy dog, again and again.";
    const struct {
        const char* what;
        std::function<void()> draw;
        uint64_t work;   // at most
    } cases[] = {
        {"a diagonal across the plane", [] { MoveTo(-32768, -32768); LineTo(32767, 32767); }, 1 + 10},
        {"a line along a row", [] { MoveTo(-32768, 15); LineTo(32767, 15); }, 1 + 1},
        {"a huge pen", [] { PenSize(32767, 32767); MoveTo(-32768, -32768); LineTo(32767, 32767); PenNormal(); }, 1 + 10},
        {"lines that miss the clip", [] { MoveTo(-32768, 0); LineTo(32767, 9); MoveTo(31, -32768); LineTo(31, 32767); }, 2},
        {"a frame with a big pen", [&] { PenSize(300, 300); FrameRect(&huge); PenNormal(); }, 1 + 4 * 10},
        {"an oval and its frame", [&] { PaintOval(&huge); FrameOval(&huge); }, 2 + 3 * 10},
        {"a polygon across the plane", paintPolygonAcrossThePlane, 1 + 10},
        {"text running far past the clip", [] {
             MoveTo(-30, 20);
             for (int i = 0; i < 500; ++i) DrawText(kLongText, 0, static_cast<int16_t>(sizeof kLongText - 1));
         }, 500 + 4 * 66},
    };
    for (const auto& c : cases) {
        const uint64_t before = drawingWork();
        c.draw();
        EXPECT_LE(drawingWork() - before, c.work) << c.what;
    }
    EXPECT_TRUE(sameRect(inkBounds(), clipArea));

    // Thousands of lines as long as the plane is wide take no time to
    // speak of: nothing walks the parts the clip cannot show.
    const Rect corner{10, 10, 11, 11};
    ClipRect(&corner);
    const int lines = 10000;
    const uint64_t before = drawingWork();
    const auto started = std::chrono::steady_clock::now();
    PenSize(9, 9);
    for (int i = 0; i < lines; ++i) {
        MoveTo(-32768, static_cast<int16_t>(-32768 + i));
        LineTo(32767, 32767);
    }
    PenNormal();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LE(drawingWork() - before, uint64_t{2} * lines);
    EXPECT_LT(seconds, 3.0);
}

// The rectangle of pen places that can still change a pixel.
TEST_F(PortTest, ThePensReachIsTheClipWithinTheBufferGrownByThePen) {
    Rect reach{};
    EXPECT_TRUE(penReach(&reach));
    EXPECT_TRUE(sameRect(reach, Rect{0, 0, kHeight, kWidth}));
    const Rect clipArea{-50, 10, 20, 300};
    ClipRect(&clipArea);
    PenSize(4, 3);
    EXPECT_TRUE(penReach(&reach));
    EXPECT_TRUE(sameRect(reach, Rect{-2, 7, 20, kWidth}));
    // A line from just outside the reach paints nothing; one from its
    // corner paints.
    MoveTo(6, -3);
    LineTo(6, -3);
    EXPECT_EQ(countNotWhite(), 0);
    MoveTo(7, -2);
    LineTo(7, -2);
    EXPECT_EQ(countNotWhite(), 1);
    PenSize(32767, 32767);
    EXPECT_TRUE(penReach(&reach));
    EXPECT_TRUE(sameRect(reach, Rect{-32766, -32756, 20, kWidth}));
    // Near the 16-bit range's edge the growth stops there.
    SetOrigin(-32760, -32750);
    ClipRect(&kEverything);
    EXPECT_TRUE(penReach(&reach));
    EXPECT_TRUE(sameRect(reach, Rect{-32768, -32768, -32750 + kHeight, -32760 + kWidth}));
    // A pen that draws nothing, or a clip that shows nothing, reaches nothing.
    PenSize(0, 2);
    EXPECT_TRUE(penReach(&reach));
    EXPECT_TRUE(EmptyRect(&reach));
    PenNormal();
    const Rect outside{100, 100, 120, 120};
    ClipRect(&outside);
    EXPECT_TRUE(penReach(&reach));
    EXPECT_TRUE(EmptyRect(&reach));
    // While a polygon records the lines, every place matters.
    PolyHandle poly = OpenPoly();
    ASSERT_NE(poly, nullptr);
    EXPECT_FALSE(penReach(&reach));
    ClosePoly();
    KillPoly(poly);
    EXPECT_FALSE(penReach(nullptr));
    SetPort(nullptr);
    EXPECT_TRUE(penReach(&reach));
    EXPECT_TRUE(EmptyRect(&reach));
}

TEST_F(PortTest, FrameRectKeepsThePenInside) {
    PenSize(2, 2);
    const Rect r{5, 6, 20, 26};
    FrameRect(&r);
    EXPECT_TRUE(sameRect(inkBounds(), r));
    const int ring = count([&](int x, int y, Pixel p) {
        const bool inRing = x >= 6 && x < 26 && y >= 5 && y < 20 && !(x >= 8 && x < 24 && y >= 7 && y < 18);
        return (p == kBlack) != inRing;
    });
    EXPECT_EQ(ring, 0);
    // An inverting frame inverts each pixel once, even where bands meet; a
    // pen wider than half the rectangle fills it.
    PenMode(patXor);
    FrameRect(&r);
    EXPECT_EQ(countNotWhite(), 0);
    PenMode(patCopy);
    PenSize(9, 1);
    const Rect narrow{30, 30, 40, 46};
    FrameRect(&narrow);
    EXPECT_EQ(countNotWhite(), 10 * 16);
}

TEST_F(PortTest, AClipWithAHoleLeavesTheHoleUntouched) {
    fillAll(RGBColor{0, 0, 0});
    RgnHandle clip = NewRgn();
    RgnHandle hole = NewRgn();
    SetRectRgn(clip, 0, 0, kWidth, kHeight);
    SetRectRgn(hole, 10, 12, 30, 20);
    DiffRgn(clip, hole, clip);
    SetClip(clip);
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    EXPECT_TRUE(sameRect(inkBounds(), Rect{12, 10, 20, 30}));
    EXPECT_EQ(countNotWhite(), 20 * 8);
    // GetClip answers what SetClip was given; ClipRect replaces it.
    RgnHandle read = NewRgn();
    GetClip(read);
    EXPECT_TRUE(EqualRgn(read, clip));
    const Rect small{0, 0, 1, 1};
    ClipRect(&small);
    PaintRect(&all);
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(countNotWhite(), 20 * 8 + 1);
    // An empty clip draws nothing at all.
    SetEmptyRgn(clip);
    SetClip(clip);
    InvertRect(&all);
    EXPECT_EQ(countNotWhite(), 20 * 8 + 1);
    DisposeRgn(read);
    DisposeRgn(hole);
    DisposeRgn(clip);
}

TEST_F(PortTest, RegionsPaintExactlyTheirPixelsUnderTheClip) {
    RgnHandle frame = NewRgn(), hole = NewRgn();
    SetRectRgn(frame, 4, 4, 24, 20);
    SetRectRgn(hole, 8, 8, 16, 12);
    DiffRgn(frame, hole, frame);
    PaintRgn(frame);
    EXPECT_EQ(countNotWhite(), 20 * 16 - 8 * 4);
    EXPECT_EQ(count([&](int x, int y, Pixel p) {
                  return (p == kBlack) != PtInRgn(Point{static_cast<int16_t>(y), static_cast<int16_t>(x)}, frame);
              }),
              0);
    // Inverting twice restores; the clip cuts the region.
    const Rect left{0, 0, kHeight, 10};
    ClipRect(&left);
    const int inClip = 6 * 16 - 2 * 4;
    InvertRgn(frame);
    EXPECT_EQ(count([](int x, int, Pixel p) { return x < 10 && p != kWhite; }), 0);
    EXPECT_EQ(countNotWhite(), 20 * 16 - 8 * 4 - inClip);
    InvertRgn(frame);
    EXPECT_EQ(countNotWhite(), 20 * 16 - 8 * 4);
    EraseRgn(frame);
    EXPECT_EQ(countNotWhite(), 20 * 16 - 8 * 4 - inClip);
    DisposeRgn(hole);
    DisposeRgn(frame);
}

TEST_F(PortTest, ScrollRectMovesThePixelsAndAnswersExactlyTheUncoveredArea) {
    // A distinct colour per pixel, to follow each one.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) window->pixels[y * kWidth + x] = (static_cast<Pixel>(x) << 24) | (y << 16) | 0xFF;
    const std::vector<Pixel> before(window->pixels, window->pixels + kWidth * kHeight);
    const Rect r{4, 6, 30, 40};
    RgnHandle update = NewRgn();
    ScrollRect(&r, 5, -3, update);

    // Uncovered: the rectangle less its moved copy.
    RgnHandle expected = NewRgn();
    RgnHandle moved = NewRgn();
    RectRgn(expected, &r);
    Rect shifted = r;
    OffsetRect(&shifted, 5, -3);
    RectRgn(moved, &shifted);
    DiffRgn(expected, moved, expected);
    EXPECT_TRUE(EqualRgn(update, expected));
    EXPECT_EQ(regionArea(update), 34 * 26 - 29 * 23);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Point pt{static_cast<int16_t>(y), static_cast<int16_t>(x)};
            Pixel want = before[y * kWidth + x];
            if (PtInRgn(pt, update)) {
                want = kWhite;
            } else if (PtInRect(pt, &r)) {
                want = before[(y + 3) * kWidth + (x - 5)];
            }
            ASSERT_EQ(at(x, y), want) << x << "," << y;
        }
    // Moved further than the rectangle: all of it is uncovered.
    ScrollRect(&r, 0, 400, update);
    EXPECT_EQ(regionArea(update), 34 * 26);
    const Rect empty{5, 5, 5, 9};
    ScrollRect(&empty, 1, 1, update);
    EXPECT_TRUE(EmptyRgn(update));
    DisposeRgn(moved);
    DisposeRgn(expected);
    DisposeRgn(update);
}

TEST_F(PortTest, OvalsAndPolygonsTakeThePixelsWhoseCentresLieInside) {
    const Rect small{0, 0, 4, 4};
    PaintOval(&small);
    const std::vector<std::string> rows = picture();
    EXPECT_EQ(rows[0].substr(0, 5), ".##..");
    EXPECT_EQ(rows[1].substr(0, 5), "####.");
    EXPECT_EQ(rows[2].substr(0, 5), "####.");
    EXPECT_EQ(rows[3].substr(0, 5), ".##..");
    EXPECT_EQ(countNotWhite(), 12);

    // A framed oval is the oval less the oval inset by the pen.
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    const Rect big{5, 5, 45, 45};
    PaintOval(&big);
    const int whole = countNotWhite();
    EraseRect(&all);
    Rect inner = big;
    InsetRect(&inner, 3, 2);
    PaintOval(&inner);
    const int hole = countNotWhite();
    EraseRect(&all);
    PenSize(3, 2);
    FrameOval(&big);
    EXPECT_EQ(countNotWhite(), whole - hole);
    EXPECT_TRUE(sameRect(inkBounds(), big));
    EraseOval(&big);
    EXPECT_EQ(countNotWhite(), 0);

    // A triangle as the popup's arrows are drawn: the apex row holds one
    // pixel, each row below two more.
    PenNormal();
    PolyHandle triangle = OpenPoly();
    ASSERT_NE(triangle, nullptr);
    MoveTo(10, 3);
    Line(6, 6);
    Line(-12, 0);
    Line(6, -6);
    ClosePoly();
    EXPECT_EQ(countNotWhite(), 0);   // recording draws nothing
    EXPECT_EQ((*triangle)->polySize, 10 + 4 * 4);
    EXPECT_TRUE(sameRect((*triangle)->polyBBox, Rect{3, 4, 9, 16}));
    Pattern black{};
    FillPoly(triangle, GetQDGlobalsBlack(&black));
    const std::vector<std::string> arrow = picture();
    for (int y = 3; y <= 8; ++y) {
        const int width = 2 * (y - 3) + 1;
        EXPECT_EQ(arrow[y].substr(0, 20), std::string(10 - (y - 3) - 1, '.') + std::string(width, '#') +
                                              std::string(20 - (10 - (y - 3) - 1) - width, '.'))
            << y;
    }
    EXPECT_EQ(countNotWhite(), 36);
    KillPoly(triangle);
}

TEST_F(PortTest, BackgroundPatternsTileFromTheWindowsTopLeftWhateverTheOrigin) {
    PixPatHandle tile = NewPixPat();
    ASSERT_NE(tile, nullptr);
    const Pixel red = 0xFF0000FFu, green = 0x00FF00FFu, blue = 0x0000FFFFu, grey = 0x808080FFu;
    SetHandleSize(reinterpret_cast<Handle>(tile), sizeof(PixPat) + 4 * sizeof(Pixel));
    (*tile)->width = 2;
    (*tile)->height = 2;
    auto* pixels = reinterpret_cast<Pixel*>(*tile + 1);
    pixels[0] = red, pixels[1] = green, pixels[2] = blue, pixels[3] = grey;
    SetPortBackPixPat(port, tile);
    DisposePixPat(tile);   // the port keeps a copy of its own
    SetOrigin(-3, -5);
    const Rect r{-5, -3, 10, 10};   // window pixels 0..12 x 0..14
    ClipRect(&r);
    EraseRect(&r);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(at(x, y), (y % 2 ? (x % 2 ? grey : blue) : (x % 2 ? green : red))) << x << "," << y;
    // The port's pattern can be read back; BackPat goes back to plain
    // colours, the white pattern giving the background colour.
    PixPatHandle copy = NewPixPat();
    GetPortBackPixPat(port, copy);
    EXPECT_EQ((*copy)->width, 2);
    EXPECT_EQ(reinterpret_cast<Pixel*>(*copy + 1)[3], grey);
    Pattern white{};
    BackPat(GetQDGlobalsWhite(&white));
    EXPECT_EQ(port->bkPixPat, nullptr);
    EraseRect(&r);
    EXPECT_EQ(countNotWhite(), 0);
    GetPortBackPixPat(port, copy);
    EXPECT_EQ((*copy)->width, 0);
    // A fill pattern: set bits in the foreground colour, aligned the same way.
    Pattern gray{};
    FillRect(&r, GetQDGlobalsGray(&gray));
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(1, 0), kWhite);
    EXPECT_EQ(at(0, 1), kWhite);
    DisposePixPat(copy);
}

TEST_F(PortTest, OriginAndGlobalCoordinates) {
    SetOrigin(10, 20);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    EXPECT_TRUE(sameRect(bounds, Rect{20, 10, 20 + kHeight, 10 + kWidth}));
    Point pt{25, 13};   // window pixel (3, 5)
    LocalToGlobal(&pt);
    EXPECT_TRUE(EqualPt(pt, Point{205, 103}));
    GlobalToLocal(&pt);
    EXPECT_TRUE(EqualPt(pt, Point{25, 13}));
    const Rect r{20, 10, 22, 12};
    PaintRect(&r);
    EXPECT_TRUE(sameRect(inkBounds(), Rect{0, 0, 2, 2}));
    // The clip stays where it was in local coordinates: (0, 0) to (64, 48),
    // now window pixels (-10, -20) to (54, 28).
    const Rect all{-32768, -32768, 32767, 32767};
    PaintRect(&all);
    EXPECT_TRUE(sameRect(inkBounds(), Rect{0, 0, 28, 54}));
}

TEST_F(PortTest, TheInvalidAreaCollectsWindowPixelsUntilTheHostTakesIt) {
    SetOrigin(10, 20);
    const Rect a{20, 10, 30, 40}, b{25, 30, 35, 50};
    EXPECT_EQ(InvalWindowRect(window, &a), 0);
    EXPECT_EQ(InvalWindowRect(window, &b), 0);
    RgnHandle taken = NewRgn();
    TakeWindowInvalidRgn(window, taken);
    EXPECT_EQ(regionArea(taken), 10 * 30 + 10 * 20 - 5 * 10);
    Rect box{};
    GetRegionBounds(taken, &box);
    EXPECT_TRUE(sameRect(box, Rect{0, 0, 15, 40}));
    TakeWindowInvalidRgn(window, taken);
    EXPECT_TRUE(EmptyRgn(taken));
    InvalWindowRect(window, &a);
    ValidWindowRect(window, &a);
    TakeWindowInvalidRgn(window, taken);
    EXPECT_TRUE(EmptyRgn(taken));
    DisposeRgn(taken);
}

// The layer is the last guard against a caller's arithmetic: inverted,
// wrapped or enormous shapes draw only inside buffer and clip, or nothing,
// and cost no more than the buffer.
TEST_F(PortTest, WrappedInvertedAndHugeShapesStayInsideBufferAndClip) {
    const Rect inverted{30, 40, 10, 5};
    Rect wrapped{0, 29000, 10, 32000};
    OffsetRect(&wrapped, 1000, 0);   // the right edge wraps below the left
    EXPECT_LT(wrapped.right, wrapped.left);
    for (const Rect* r : {&inverted, static_cast<const Rect*>(&wrapped)}) {
        PaintRect(r);
        FrameRect(r);
        PaintOval(r);
        FrameOval(r);
        InvertRect(r);
        ScrollRect(r, 3, 3, nullptr);
    }
    EXPECT_EQ(countNotWhite(), 0);

    const Rect clipArea{10, 10, 20, 30};
    ClipRect(&clipArea);
    const auto started = std::chrono::steady_clock::now();
    PenSize(32767, 32767);
    MoveTo(-32768, -32768);
    LineTo(32767, 32767);
    const Rect huge{-32768, -32768, 32767, 32767};
    FrameRect(&huge);
    PaintOval(&huge);
    FrameOval(&huge);
    PenNormal();
    MoveTo(-32768, 32767);
    LineTo(32767, -32768);
    paintPolygonAcrossThePlane();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 2.0);
    EXPECT_TRUE(sameRect(inkBounds(), clipArea));
    EXPECT_EQ(countNotWhite(), 20 * 10);

    // An origin near the end of the 16-bit range: the far pixels cannot be
    // named and are never drawn; nothing wraps around to the other side.
    const Rect all{-32768, -32768, 32767, 32767};
    ClipRect(&all);
    EraseRect(&all);
    SetOrigin(32760, 32740);
    PaintRect(&all);
    EXPECT_TRUE(sameRect(inkBounds(), Rect{0, 0, 27, 7}));
}

TEST(QuickDrawCopies, AModulesCopyDrawsIntoTheHostsWindowUnderTheHostsRegion) {
    void* module = dlopen(QUICKDRAW_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Draw = void (*)(CGrafPtr, RgnHandle, const Rect*, const RGBColor*);
    using Region = RgnHandle (*)(const Rect*);
    using Address = void* (*)();
    auto draw = reinterpret_cast<Draw>(dlsym(module, "zarnetModuleDraw"));
    auto region = reinterpret_cast<Region>(dlsym(module, "zarnetModuleRegion"));
    auto paintRect = reinterpret_cast<Address>(dlsym(module, "zarnetModulePaintRect"));
    ASSERT_TRUE(draw && region && paintRect);
    ASSERT_NE(paintRect(), reinterpret_cast<void*>(&PaintRect)) << "the module must have its own copy";

    // The host makes the window, sets an origin and makes the clip: a
    // rectangle with a hole.
    WindowRef window = nullptr;
    const Rect bounds{50, 60, 90, 140};
    ASSERT_EQ(CreateNewWindow(0x77, &bounds, &window), 0);
    SetPort(GetWindowPort(window));
    SetOrigin(100, 0);
    RgnHandle clip = NewRgn();
    RgnHandle hole = NewRgn();
    SetRectRgn(clip, 100, 0, 140, 30);
    SetRectRgn(hole, 110, 10, 120, 20);
    DiffRgn(clip, hole, clip);

    const Rect area{5, 105, 25, 135};
    const RGBColor color{0xDDDD, 0x2222, 0x1111};
    draw(GetWindowPort(window), clip, &area, &color);
    int painted = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool inside = x >= 5 && x < 35 && y >= 5 && y < 25 && !(x >= 10 && x < 20 && y >= 10 && y < 20);
            const Pixel p = GetWindowPixel(window, x, y);
            EXPECT_EQ(p, inside ? 0xDD2211FFu : kWhite) << x << "," << y;
            painted += inside;
        }
    EXPECT_EQ(painted, 30 * 20 - 100);
    RgnHandle invalid = NewRgn();
    TakeWindowInvalidRgn(window, invalid);
    const std::vector<Rect> rects = regionRects(invalid);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(sameRect(rects[0], Rect{5, 5, 25, 35}));
    // The module left the port as it found it: clipped to the window where
    // it was made, at origin (0, 0).
    RgnHandle now = NewRgn();
    GetClip(now);
    const std::vector<Rect> portClip = regionRects(now);
    ASSERT_EQ(portClip.size(), 1u);
    EXPECT_TRUE(sameRect(portClip[0], Rect{0, 0, 40, 80}));
    RGBColor fore{1, 1, 1};
    GetForeColor(&fore);
    EXPECT_EQ(fore.red | fore.green | fore.blue, 0);

    // A region the module made is read and disposed by the host's copy.
    const Rect r{1, 2, 3, 4};
    RgnHandle theirs = region(&r);
    EXPECT_EQ(regionArea(theirs), 4);
    EXPECT_TRUE(PtInRgn(Point{1, 2}, theirs));
    DisposeRgn(theirs);

    for (RgnHandle rgn : {clip, hole, invalid, now}) DisposeRgn(rgn);
    DisposeWindow(window);
    dlclose(module);
}

TEST_F(PortTest, AWindowIsWrittenAsAPngOfItsPixels) {
    const RGBColor color{0x1234, 0xABCD, 0x8000};
    RGBForeColor(&color);
    const Rect r{1, 2, 3, 5};
    PaintRect(&r);
    const std::string path = std::string(TEST_WORK_DIR) + "/quickdraw-window.png";
    std::string error;
    ASSERT_TRUE(writePortPng(port, path, &error)) << error;
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(read), kWidth);
    EXPECT_EQ(cairo_image_surface_get_height(read), kHeight);
    const unsigned char* data = cairo_image_surface_get_data(read);
    const int stride = cairo_image_surface_get_stride(read);
    auto argb = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x]; };
    EXPECT_EQ(argb(2, 1), 0xFF12AB80u);
    EXPECT_EQ(argb(0, 0), 0xFFFFFFFFu);
    cairo_surface_destroy(read);
    OpaqueWindowPtr foreign{};
    EXPECT_FALSE(writeWindowPng(&foreign, path, &error));
    EXPECT_FALSE(writePortPng(nullptr, path));
    EXPECT_FALSE(writeWindowPng(window, "/nonexistent-folder/x.png", &error));
}

}  // namespace
