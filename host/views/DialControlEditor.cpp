/*
 * Draws and drives a dial whose pointer line follows a 32-bit control value. GetPointerEnds turns
 * the value into the pointer's two points, and ValueFromMouse turns a mouse angle back into a
 * value, so the two mappings must stay inverse. TrackMouse feeds mouse positions through
 * ValueFromMouse into SetValue. UpdateFromControl and InvalidateFromControl compare fresh ends
 * with the stored innerEnd, outerEnd and pointerPlaced, which DrawSelf also draws from. The
 * cyclical and reverse flags read by ReadDescription steer both mappings.
 */
#include "host/views/DialControlEditor.h"

#include <cmath>

#include "host/core/DAEError.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"

namespace {

// The constants the pointer's angle is worked out with, in double.
constexpr double kHalfTurn = 3.1415926538;
constexpr double kQuarterTurn = 1.5707963269;
constexpr double kSweep = 0.8;        // ±144 of ±180 degrees unless cyclical
// Fraction of the half-axes where the pointer's inner end sits.
constexpr double kInnerRadius = 0.25;
// The tip stays this far inside the view rectangle, while the face oval is inset by kFaceInset, so
// the tip lands 4 pixels inside the frame.
constexpr int16_t kPointerInset = 8;
constexpr int16_t kFaceInset = 4;

int16_t s16(int value) { return static_cast<int16_t>(value); }

// Resets the pen first, so a 2-pixel frame pen never widens the pointer.
void line(mac::Point from, mac::Point to) {
    mac::PenNormal();
    mac::PenSize(1, 1);
    mac::MoveTo(from.h, from.v);
    mac::LineTo(to.h, to.v);
}

}  // namespace

void CDialControlEditor::GetPointerEnds(mac::Point* inner, mac::Point* outer) {
    // The value becomes a fraction of a half turn: 0 gives 0 and the largest int32 gives a full
    // half turn.
    double angle = GetValue() / 2147483647.0 * kHalfTurn;
    if (!cyclical) angle = angle * kSweep;
    if (reverse) angle = -angle;
    // Subtracting a quarter turn makes value 0 point up, because screen v grows downwards: angle
    // -quarter turn gives cos 0 and sin -1, so the outer end is (cx, cy - ry).
    angle = angle - kQuarterTurn;
    // Inset by hand: an inset that empties the rectangle must not move it.
    mac::Rect r{};
    GetViewRect(&r);
    const int left = r.left + kPointerInset, top = r.top + kPointerInset;
    const int right = r.right - kPointerInset, bottom = r.bottom - kPointerInset;
    // Unequal rx and ry make the pointer travel an ellipse.
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    const int rx = (right - left) / 2, ry = (bottom - top) / 2;
    const double c = std::cos(angle), s = std::sin(angle);
    if (outer) {
        outer->h = s16(static_cast<int>(cx + rx * c));
        outer->v = s16(static_cast<int>(cy + ry * s));
    }
    if (inner) {
        inner->h = s16(static_cast<int>(cx + kInnerRadius * rx * c));
        inner->v = s16(static_cast<int>(cy + kInnerRadius * ry * s));
    }
}

int32_t CDialControlEditor::ValueFromMouse(mac::Point mouse, mac::Point, int32_t current) {
    mac::Rect r{};
    GetViewRect(&r);
    int16_t degrees = 0;
    mac::PtToAngle(&r, mouse, &degrees);
    // Degrees run clockwise from straight up; folding those above 180 gives -180..180, with
    // negatives counter-clockwise.
    int32_t angle = degrees > 180 ? degrees - 360 : degrees;
    if (reverse) angle = -angle;
    // 10/8 undoes kSweep, and the clamps then pin mouse angles beyond ±144 degrees to the ends.
    // For example, 72 degrees becomes 90.
    if (!cyclical) angle = angle * 10 / 8;
    if (angle < -180) angle = -180;
    if (angle > 180) angle = 180;
    // The upper half is angle × 65536 / 360, so 90 gives 16384. At +180 this would be 32768, which
    // does not fit, so it takes 0x7FFF.
    const int32_t upper = angle == 180 ? 0x7FFF : angle * 65536 / 360;
    // Moves within one step of the upper half keep the lower bits.
    if (upper == (current >> 16)) return current;
    const uint32_t high = static_cast<uint32_t>(upper) << 16;
    // Positive values also fill the low half with twice the upper half: 16384 gives 0x40008000,
    // which GetPointerEnds maps back to about half a half turn, 72 degrees on a non-cyclical dial.
    const uint32_t low = upper > 0 ? static_cast<uint32_t>(2 * upper) & 0xFFFFu : 0u;
    return static_cast<int32_t>(high | low);
}

void CDialControlEditor::TrackMouse(const mac::EventRecord& event, bool synthetic) {
    mac::Rect visible{}, r{};
    GetVisibleRect(&visible);
    GetViewRect(&r);
    // A real click counts as a move at once, so the dial jumps to it.
    mac::Point previous = event.where;
    if (!synthetic) previous.h = s16(previous.h - 1);
    int32_t current = GetValue();
    SetHilite(true);
    while (mac::StillDown()) {
        mac::Point mouse{};
        mac::GetMouse(&mouse);
        // A synthetic track stops once the mouse is inside the view rectangle but outside its
        // visible part.
        if (synthetic && !mac::PtInRect(mouse, &visible) && mac::PtInRect(mouse, &r)) break;
        // Idle runs on every pass, even when the mouse has not moved.
        IdleControlView();
        if (mac::EqualPt(mouse, previous)) continue;
        // Passing current in lets small moves return it unchanged.
        current = ValueFromMouse(mouse, previous, current);
        previous = mouse;
        SetValue(current);
    }
    SetHilite(false);
}

void CDialControlEditor::UpdateFromControl() {
    mac::Point inner{}, outer{};
    GetPointerEnds(&inner, &outer);
    // Nothing is done when a pointer is already placed at exactly these ends.
    if (pointerPlaced && mac::EqualPt(inner, innerEnd) && mac::EqualPt(outer, outerEnd)) return;
    const mac::Point oldInner = innerEnd, oldOuter = outerEnd;
    const bool hadPointer = pointerPlaced;
    // The ends are stored before the port check, so a later DrawSelf draws the new pointer even
    // when nothing can be drawn now.
    innerEnd = inner;
    outerEnd = outer;
    pointerPlaced = true;
    if (!GetGrafPort()) return;
    BeginDrawing(nullptr);
    // The old pointer is overdrawn in the face colour first; before the first update there is none
    // to erase.
    if (hadPointer) ErasePointer(oldInner, oldOuter);
    DrawPointer(inner, outer);
    EndDrawing();
}

void CDialControlEditor::InvalidateFromControl() {
    mac::Point inner{}, outer{};
    GetPointerEnds(&inner, &outer);
    // This only asks for a redraw; the stored ends stay as they were.
    if (!pointerPlaced || !mac::EqualPt(inner, innerEnd) || !mac::EqualPt(outer, outerEnd)) Invalidate();
}

mac::Point CDialControlEditor::GetCenter() {
    mac::Point outer{};
    GetPointerEnds(nullptr, &outer);
    return outer;
}

void CDialControlEditor::Offset(int16_t dh, int16_t dv) {
    CControlEditor::Offset(dh, dv);
    // The stored ends shift with the view, so the next erase covers the pixels actually drawn.
    innerEnd = {s16(innerEnd.v + dv), s16(innerEnd.h + dh)};
    outerEnd = {s16(outerEnd.v + dv), s16(outerEnd.h + dh)};
}

void CDialControlEditor::ErasePointer(mac::Point from, mac::Point to) {
    mac::RGBColor fore{}, back{};
    // Both colours are saved because setting them changes the port; they are put back after the
    // line.
    mac::GetForeColor(&fore);
    mac::GetBackColor(&back);
    mac::RGBForeColor(&kDialFaceColor);
    mac::RGBBackColor(&kDialFaceColor);
    line(from, to);
    mac::RGBForeColor(&fore);
    mac::RGBBackColor(&back);
}

void CDialControlEditor::DrawPointer(mac::Point from, mac::Point to) {
    mac::RGBColor saved{}, pointer{};
    mac::GetForeColor(&saved);
    // This is the view's own colour, which depends on the highlight and the plate, not the port's.
    GetForeColor(&pointer);
    mac::RGBForeColor(&pointer);
    line(from, to);
    mac::RGBForeColor(&saved);
}

void CDialControlEditor::DrawSelf(const mac::Rect* area) {
    EraseBackground(area);
    mac::Rect face{};
    GetViewRect(&face);
    face = {s16(face.top + kFaceInset), s16(face.left + kFaceInset), s16(face.bottom - kFaceInset),
            s16(face.right - kFaceInset)};
    mac::RGBColor savedFore{}, savedBack{}, frame{};
    mac::GetForeColor(&savedFore);
    mac::GetBackColor(&savedBack);
    mac::RGBBackColor(&kDialFaceColor);
    // The pattern is applied only around the erase of the face oval.
    ApplyBackPattern();
    mac::EraseOval(&face);
    RestoreBackPattern();
    mac::PenNormal();
    // The frame is 2 pixels wide; the later PenNormal resets the pen for whatever draws next.
    mac::PenSize(2, 2);
    GetForeColor(&frame);
    mac::RGBForeColor(&frame);
    mac::FrameOval(&face);
    // A dial that was never refreshed from a control has no pointer yet.
    if (pointerPlaced) DrawPointer(innerEnd, outerEnd);
    mac::PenNormal();
    mac::RGBForeColor(&savedFore);
    mac::RGBBackColor(&savedBack);
}

void CDialControlEditor::GetForeColor(mac::RGBColor* color) const {
    if (!color) return;
    if (IsHighlighted() && GetHilite()) {
        // The host's red, blue, green and amber; any other code grey.
        static constexpr int16_t kEntries[] = {2, 5, 3, 6};
        int16_t code = -1, second = 0;
        char text[kHighlightTextCapacity] = {};
        GetHighlightInfo(&code, &second, text);
        // Codes 0 to 3 pick from kEntries; -1, left when GetHighlightInfo sets none, and any other
        // code use entry 0. For example, code 1 gives palette entry 5.
        const int16_t entry = code >= 0 && code < 4 ? kEntries[code] : 0;
        *color = gPlatePalette[entry][kPlateInnerDark];
        return;
    }
    switch (GetOwnPlateColorIndex()) {
        case 1: *color = kDialPlate1ForeColor; break;
        case 4: *color = kDialPlate4ForeColor; break;
        default: CControlEditor::GetForeColor(color); break;
    }
}

void CDialControlEditor::ReadDescription(SViewDescParser& parser) {
    CControlEditor::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    while (const SViewDescToken* token = group.NextToken()) {
        // Any token other than the two keywords throws; repeats leave the flag set.
        ThrowIfFalse(token->kind == kViewTokenKeyword &&
                     (token->integer == kViewKeywordCyclical || token->integer == kViewKeywordReverse));
        if (token->integer == kViewKeywordCyclical) cyclical = true;
        else reverse = true;
    }
}

CCustomView* NewDialControlEditor() { return new CDialControlEditor; }
