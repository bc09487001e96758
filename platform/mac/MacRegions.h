// QuickDraw's rectangle and point arithmetic, and regions as exact sets of
// rectangles (layout in platform/mac/MacTypes.h). A rectangle holds the
// pixels top <= v < bottom, left <= h < right; one whose bottom is not
// below its top or whose right is not right of its left is empty. Region
// calls accept a null or foreign handle and then change nothing (a foreign
// source reads as empty). Main thread; regions allocate through handles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mac/MacTypes.h"

namespace mac {

void SetRect(Rect* r, int16_t left, int16_t top, int16_t right, int16_t bottom);
void SetPt(Point* pt, int16_t h, int16_t v);
Boolean EmptyRect(const Rect* r);
Boolean EqualRect(const Rect* a, const Rect* b);
Boolean EqualPt(Point a, Point b);
// top <= v < bottom and left <= h < right.
Boolean PtInRect(Point pt, const Rect* r);
// The common part of a and b into dst (which may be either); when they do
// not meet dst becomes (0, 0, 0, 0) and the answer is false.
Boolean SectRect(const Rect* a, const Rect* b, Rect* dst);
// The smallest rectangle around both (empty ones included, as QuickDraw does).
void UnionRect(const Rect* a, const Rect* b, Rect* dst);
// Moves the edges in by dh and dv (out when negative), in 16-bit
// arithmetic; a rectangle that becomes empty becomes (0, 0, 0, 0).
void InsetRect(Rect* r, int16_t dh, int16_t dv);
// Moves the rectangle, in 16-bit arithmetic (a caller's overflow wraps).
void OffsetRect(Rect* r, int16_t dh, int16_t dv);
// The angle of pt seen from the centre of r, in whole degrees, 0 straight
// up, growing clockwise, measured after scaling r to a square (so its
// corners lie at 45, 135, 225 and 315); rounded, 0 to 359. The centre
// itself is 0.
void PtToAngle(const Rect* r, Point pt, int16_t* angle);

// A new empty region, or null when memory runs out.
RgnHandle NewRgn();
void DisposeRgn(RgnHandle rgn);
void CopyRgn(RgnHandle src, RgnHandle dst);
void SetEmptyRgn(RgnHandle rgn);
// The region becomes the rectangle (empty for an empty rectangle).
void RectRgn(RgnHandle rgn, const Rect* r);
void SetRectRgn(RgnHandle rgn, int16_t left, int16_t top, int16_t right, int16_t bottom);
// Moves the region; rectangles pushed past the 16-bit range are cut at it.
void OffsetRgn(RgnHandle rgn, int16_t dh, int16_t dv);
// dst = a op b; dst may be a or b.
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
Boolean EmptyRgn(RgnHandle rgn);
Boolean EqualRgn(RgnHandle a, RgnHandle b);
Boolean PtInRgn(Point pt, RgnHandle rgn);
// The region's bounding rectangle ((0, 0, 0, 0) when empty or invalid).
Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds);

// The rectangles of a region as its layout holds them (empty for a null or
// foreign handle): for hosts and tests reading a region another copy made.
std::vector<Rect> regionRects(RgnHandle rgn);
// How many pixels a region covers.
int64_t regionArea(RgnHandle rgn);

}  // namespace mac
