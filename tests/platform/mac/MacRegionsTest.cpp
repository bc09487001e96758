/*
 * Tests the rectangle, point and region routines of the mac layer. Rect literals list top, left,
 * bottom, right, and Point literals list v then h, so Point{c.v, c.h} puts each case's fields into
 * that order. The region tests check that set operations give one layout of rectangles for each
 * set of pixels, however that set was built. They also check that null, non-region and
 * inconsistent handles read as empty and are left unmodified.
 */
#include "platform/mac/MacRegions.h"

#include <gtest/gtest.h>

#include "platform/mac/MacHandles.h"
#include "tests/platform/mac/WindowFixture.h"

namespace {

using namespace mac;
using testqd::sameRect;

TEST(RectMath, EdgesIntersectionsAndInsets) {
    const Rect r{10, 20, 30, 40};
    struct Case {
        int16_t h, v;
        bool inside;
    };
    // Right and bottom edges lie outside the rectangle. h=40 or v=30 falls just past r, while
    // h=20, v=10 is its top-left pixel and counts as inside.
    for (const Case& c : {Case{20, 10, true}, Case{39, 29, true}, Case{40, 29, false}, Case{39, 30, false},
                          Case{19, 10, false}, Case{20, 9, false}}) {
        EXPECT_EQ(PtInRect(Point{c.v, c.h}, &r), c.inside) << c.h << "," << c.v;
    }
    Rect out{1, 1, 1, 1};
    const Rect apart{30, 40, 50, 60};   // touches only at the corner
    EXPECT_FALSE(SectRect(&r, &apart, &out));
    // A failed intersection still writes out, clearing it to the all-zero empty rectangle instead
    // of leaving {1,1,1,1}.
    EXPECT_TRUE(sameRect(out, Rect{0, 0, 0, 0}));
    const Rect overlap{25, 35, 50, 60};
    EXPECT_TRUE(SectRect(&r, &overlap, &out));
    EXPECT_TRUE(sameRect(out, Rect{25, 35, 30, 40}));
    UnionRect(&r, &apart, &out);
    EXPECT_TRUE(sameRect(out, Rect{10, 20, 50, 60}));
    Rect inset = r;
    // A positive dh shrinks the width and a negative dv grows the height: left 20+3=23, right
    // 40-3=37, top 10-(-2)=8, bottom 30+2=32.
    InsetRect(&inset, 3, -2);
    EXPECT_TRUE(sameRect(inset, Rect{8, 23, 32, 37}));
    // A zero-width result collapses to all zeros rather than staying {8,30,32,30}.
    InsetRect(&inset, 7, 0);   // width 14 - 14: empty
    EXPECT_TRUE(sameRect(inset, Rect{0, 0, 0, 0}));
    Rect moved = r;
    // dh comes first: left 20-25=-5, right 15, top 10+5=15, bottom 35.
    OffsetRect(&moved, -25, 5);
    EXPECT_TRUE(sameRect(moved, Rect{15, -5, 35, 15}));
    EXPECT_TRUE(EqualPt(Point{1, 2}, Point{1, 2}));
    EXPECT_FALSE(EqualPt(Point{1, 2}, Point{2, 1}));
    EXPECT_TRUE(EmptyRect(&inset));
    EXPECT_FALSE(EmptyRect(&r));
}

TEST(RectMath, PointAnglesAreWholeDegreesClockwiseFromUpByTheRectanglesProportions) {
    const Rect square{0, 0, 100, 100}, wide{0, 0, 100, 300};
    struct Case {
        const Rect* r;
        int16_t h, v;
        int16_t angle;
    };
    // Angles are taken from the rectangle's centre with offsets scaled by its width and height. So
    // the wide rectangle's top-right corner gives 45, not the unscaled 72. For h=60, v=0 on the
    // square, dx=10 and dy=-50 give atan(10/50)=11.3, which rounds to 11; the centre itself gives
    // 0.
    const Case cases[] = {
        {&square, 50, 0, 0},     {&square, 100, 50, 90},  {&square, 50, 100, 180}, {&square, 0, 50, 270},
        {&square, 100, 0, 45},   {&square, 0, 100, 225},  {&wide, 300, 0, 45},     {&wide, 300, 100, 135},
        {&wide, 0, 0, 315},      {&square, 50, 50, 0},    {&square, 49, -10000, 0},  // 359.99 rounds to 0
        {&square, 51, -100, 0},  {&square, 60, 0, 11},
    };
    for (const Case& c : cases) {
        int16_t angle = -1;
        PtToAngle(c.r, Point{c.v, c.h}, &angle);
        EXPECT_EQ(angle, c.angle) << c.h << "," << c.v;
    }
}

TEST(Regions, SetOperationsGiveOneLayoutPerSetOfPixels) {
    // All four regions are disposed together at the end of the test.
    RgnHandle a = NewRgn(), b = NewRgn(), c = NewRgn(), d = NewRgn();
    ASSERT_TRUE(a && b && c && d);
    EXPECT_TRUE(EmptyRgn(a));
    SetRectRgn(a, 0, 0, 30, 30);
    SetRectRgn(b, 10, 10, 20, 20);
    DiffRgn(a, b, c);   // a frame: four rectangles in three bands
    // Rows 0-10 and 20-30 each hold one full-width rectangle, and rows 10-20 split into left and
    // right strips. That gives 4 rectangles and 900-100=800 pixels.
    EXPECT_EQ(regionRects(c).size(), 4u);
    EXPECT_EQ(regionArea(c), 900 - 100);
    // Point{15,15} lies in the removed hole; Point{15,9} moves h to 9, into the left strip.
    EXPECT_FALSE(PtInRgn(Point{15, 15}, c));
    EXPECT_TRUE(PtInRgn(Point{15, 9}, c));
    Rect box{};
    GetRegionBounds(c, &box);
    EXPECT_TRUE(sameRect(box, Rect{0, 0, 30, 30}));
    // The frame and the hole join back into the square's single rectangle.
    UnionRgn(c, b, d);
    EXPECT_TRUE(EqualRgn(d, a));
    EXPECT_EQ(regionRects(d).size(), 1u);
    // The same pixels reached another way have the same layout.
    SetRectRgn(b, 0, 0, 30, 15);
    SetRectRgn(d, 0, 15, 30, 30);
    // d is both a source and the destination here.
    UnionRgn(b, d, d);
    EXPECT_TRUE(EqualRgn(d, a));
    // a minus the top half b leaves the bottom 30x15 half.
    XorRgn(a, b, d);
    EXPECT_EQ(regionArea(d), 30 * 15);
    SectRgn(a, c, d);
    EXPECT_TRUE(EqualRgn(d, c));
    // dh=100, dv=-5 move the frame's bounds from {0,0,30,30} to top -5, left 100.
    OffsetRgn(d, 100, -5);
    GetRegionBounds(d, &box);
    EXPECT_TRUE(sameRect(box, Rect{-5, 100, 25, 130}));
    CopyRgn(a, d);
    EXPECT_TRUE(EqualRgn(a, d));
    // A top of 10 below a bottom of 5 gives an empty region, not a flipped rectangle.
    const Rect inverted{10, 10, 5, 5};
    RectRgn(d, &inverted);
    EXPECT_TRUE(EmptyRgn(d));
    // Moved past the 16-bit range, rectangles are cut at it.
    SetRectRgn(d, 32000, 0, 32700, 10);
    // right would become 33200, past the int16 maximum, so it is clamped to 32767 while left moves
    // to 32500.
    OffsetRgn(d, 500, 0);
    GetRegionBounds(d, &box);
    EXPECT_TRUE(sameRect(box, Rect{0, 32500, 10, 32767}));
    for (RgnHandle r : {a, b, c, d}) DisposeRgn(r);
}

TEST(Regions, NullForeignAndDamagedHandlesChangeNothing) {
    RgnHandle a = NewRgn();
    SetRectRgn(a, 0, 0, 10, 10);
    Handle foreign = NewHandleClear(64);   // a handle, not a region
    auto* notRegion = reinterpret_cast<RgnHandle>(foreign);
    // Using a non-region handle as the destination must leave its size and zeroed bytes untouched.
    UnionRgn(a, a, notRegion);
    EXPECT_EQ(GetHandleSize(foreign), 64);
    EXPECT_EQ((*foreign)[0], 0);
    UnionRgn(notRegion, nullptr, a);   // unreadable sources are empty
    EXPECT_TRUE(EmptyRgn(a));
    DisposeRgn(notRegion);              // not a region: left alone
    EXPECT_TRUE(IsValidHandle(foreign));
    // A region whose count claims more rectangles than its handle holds.
    SetRectRgn(a, 0, 0, 10, 10);
    (*a)->rectCount = 1000;
    // When rectCount exceeds the handle's storage, the region reads as empty: no rectangles, no
    // hit and zero bounds.
    EXPECT_TRUE(regionRects(a).empty());
    EXPECT_FALSE(PtInRgn(Point{1, 1}, a));
    Rect box{1, 1, 1, 1};
    GetRegionBounds(a, &box);
    EXPECT_TRUE(sameRect(box, Rect{0, 0, 0, 0}));
    (*a)->rectCount = 1;
    // rectCount was first restored to the single rectangle SetRectRgn stored, so the region is
    // consistent again when disposed.
    DisposeRgn(a);
    DisposeHandle(foreign);
    // The next handle allocation fails, so NewRgn returns nullptr.
    failNextHandleAllocations(1);
    EXPECT_EQ(NewRgn(), nullptr);
}

}  // namespace
