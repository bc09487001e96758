/*
 * Draws a slider groove and keeps a separate thumb subview at the position the control value maps
 * to. GetThumbRect is the single place that maps value to thumb position. BuildContents, both
 * control updates and GetCenter all use it, so it must work before the thumb exists. TrackMouse
 * maps the value to a pixel offset, adds the mouse movement and maps back. The thumb view is moved
 * by UpdateFromControl on each pass through the drag loop.
 */
#include "host/views/SliderControlEditor.h"

#include <memory>

#include "host/core/ControlValueMapping.h"
#include "host/core/DAEError.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"

namespace {

int16_t s16(int value) { return static_cast<int16_t>(value); }

}  // namespace

bool CSliderControlEditor::IsVertical() const {
    mac::Rect r{};
    GetViewRect(&r);
    // Square views count as horizontal.
    return r.bottom - r.top > r.right - r.left;
}

int32_t CSliderControlEditor::GetFineFactor() { return 6; }

void CSliderControlEditor::GetThumbRect(mac::Rect* thumbRect) {
    mac::Rect r{};
    GetViewRect(&r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const bool vertical = height > width;
    int length = 0, travel = 0;
    if (vertical) {
        // The thumb is three quarters of the slider's thickness; the rest of the length is its
        // travel.
        length = static_cast<int>(width * 0.75);
        verticalThumbLength = s16(length);
        travel = height - length;
    } else {
        length = static_cast<int>(height * 0.75);
        horizontalThumbLength = s16(length);
        travel = width - length;
    }
    // The value's upper 15 bits, rounded, as 0 to 32767; near the top the
    // rounding addend is left out so that the sum cannot overflow.
    const int32_t value = GetValue();
    const int32_t rounded = value >= 0x7FFF8000 ? value : value + 0x8000;
    // The arithmetic shift gives -16384 to 16383, and the offset moves that to 0 to 32767.
    // Example: value 0 rounds to 0x8000 and gives units 16384; with a travel of 100 the position
    // is 16384 * 100 / 32767 = 50.
    const int32_t units = (rounded >> 17) + 0x4000;
    int position = units * travel / 32767;
    if (reverse) position = travel - position;
    *thumbRect = r;
    if (vertical) {
        // Vertical positions count up from the bottom, so the minimum sits at the bottom edge.
        thumbRect->bottom = s16(r.bottom - position);
        thumbRect->top = s16(thumbRect->bottom - length);
    } else {
        thumbRect->left = s16(r.left + position);
        thumbRect->right = s16(thumbRect->left + length);
    }
}

void CSliderControlEditor::BuildContents() {
    auto knob = std::make_unique<CCustomView>();
    mac::Rect place{};
    // The view rect must already be set, because the thumb's place derives from it.
    GetThumbRect(&place);
    knob->SetViewRect(place);
    knob->SetClickable(false);
    knob->SetDraggable(false);
    knob->SetID(kSliderThumbID);
    // Ridges across the direction of travel.
    knob->SetPlate(true, 0, IsVertical() ? kPlateHorizontalGrooves : kPlateVerticalGrooves);
    knob->Initialize();
    // The raw pointer is kept while ownership passes to the subview list. Until AddSubview, the
    // unique_ptr frees the knob if a setup call throws.
    thumb = knob.get();
    AddSubview(knob.release(), true);
    CControlEditor::BuildContents();
}

void CSliderControlEditor::TrackMouse(const mac::EventRecord& event, bool synthetic) {
    mac::Rect visible{}, r{}, knob{};
    GetVisibleRect(&visible);
    GetViewRect(&r);
    // Before BuildContents runs there is no thumb, so the computed place stands in.
    if (thumb) thumb->GetViewRect(&knob);
    else GetThumbRect(&knob);
    const mac::Point click = event.where;
    int32_t last = GetValue();
    if (!mac::PtInRect(click, &knob)) return CControlEditor::TrackMouse(event, synthetic);

    const bool vertical = IsVertical();
    int32_t travel = vertical ? (r.bottom - r.top) - (knob.bottom - knob.top) : (r.right - r.left) - (knob.right - knob.left);
    // Multiplying the travel by the fine factor makes each pixel of mouse movement change the
    // value six times less.
    if (event.modifiers & mac::cmdKey) travel *= GetFineFactor();
    // The current value becomes a pixel offset in the same scaled travel, so mouse deltas add
    // directly to it.
    const int32_t start = LongToIntRange(last, 0, travel);
    CPlugInView* pressed = thumb ? static_cast<CPlugInView*>(thumb) : this;
    pressed->SetHilite(true);
    while (mac::StillDown()) {
        mac::Point mouse{};
        mac::GetMouse(&mouse);
        // A forwarded click ends when the mouse leaves the visible part
        // while still over the slider.
        if (synthetic && !mac::PtInRect(mouse, &visible) && mac::PtInRect(mouse, &r)) break;
        // Upward movement counts as positive for a vertical slider, matching the bottom minimum.
        int32_t moved = vertical ? click.v - mouse.v : mouse.h - click.h;
        if (reverse) moved = -moved;
        // IntRangeToLong clamps the offset at 0 and the travel, so dragging past an end holds the
        // value there.
        const int32_t next = IntRangeToLong(start + moved, 0, travel);
        if (next != last) {
            SetValue(next);
            last = next;
        } else {
            // The idle call runs only when the value did not change, so SetValue and
            // IdleControlView never run on the same pass.
            IdleControlView();
        }
        UpdateFromControl();
    }
    pressed->SetHilite(false);
}

void CSliderControlEditor::UpdateFromControl() {
    if (!thumb) return;
    mac::Rect place{}, now{};
    GetThumbRect(&place);
    thumb->GetViewRect(&now);
    // Moves by the difference between the computed place and the thumb's current rect, then
    // redraws immediately.
    thumb->MoveAndRedraw(s16(place.left - now.left), s16(place.top - now.top));
}

void CSliderControlEditor::InvalidateFromControl() {
    if (!thumb) return;
    mac::Rect place{};
    GetThumbRect(&place);
    thumb->MoveTo(place.left, place.top);
}

mac::Point CSliderControlEditor::GetCenter() {
    mac::Rect place{};
    GetThumbRect(&place);
    return mac::Point{s16((place.top + place.bottom) / 2), s16((place.left + place.right) / 2)};
}

void CSliderControlEditor::EraseBackground(const mac::Rect* area) {
    // Sliders inside another view leave their background to it.
    if (GetSuperview()) return;
    mac::Rect r{};
    GetViewRect(&r);
    if (area) r = *area;
    mac::RGBColor saved{};
    mac::GetBackColor(&saved);
    mac::RGBBackColor(&kSliderRootBackColor);
    // The pattern change is paired with RestoreBackPattern, and the colour is restored after it,
    // so the port's state returns unchanged.
    ApplyBackPattern();
    mac::EraseRect(&r);
    RestoreBackPattern();
    mac::RGBBackColor(&saved);
}

void CSliderControlEditor::DrawSelf(const mac::Rect* area) {
    mac::Rect r{};
    GetViewRect(&r);
    const int halfWidth = (r.right - r.left) / 2, halfHeight = (r.bottom - r.top) / 2;
    mac::Rect groove{}, grown{};
    if (area) grown = *area;
    // The groove is 2 pixels thick, centred across the slider, and inset 2 pixels at each end of
    // the travel.
    if (halfWidth < halfHeight) {
        groove = {s16(r.top + 2), s16(r.left + halfWidth - 1), s16(r.bottom - 2), s16(r.left + halfWidth + 1)};
        // The erase area is widened by one pixel at each end of the travel axis before erasing.
        grown.top = s16(grown.top - 1);
        grown.bottom = s16(grown.bottom + 1);
    } else {
        groove = {s16(r.top + halfHeight - 1), s16(r.left + 2), s16(r.top + halfHeight + 1), s16(r.right - 2)};
        grown.left = s16(grown.left - 1);
        grown.right = s16(grown.right + 1);
    }
    mac::RGBColor saved{};
    mac::GetForeColor(&saved);
    mac::PenNormal();
    mac::ForeColor(mac::blackColor);
    EraseBackground(area ? &grown : nullptr);
    // The shadow goes on the top and left edges and the light on the bottom and right, which makes
    // the groove look sunken.
    mac::RGBForeColor(&kGrooveShadowColor);
    mac::MoveTo(groove.left, s16(groove.bottom - 1));
    mac::LineTo(groove.left, groove.top);
    mac::LineTo(s16(groove.right - 1), groove.top);
    mac::RGBForeColor(&kGrooveLightColor);
    mac::MoveTo(groove.right, groove.top);
    mac::LineTo(groove.right, s16(groove.bottom - 1));
    mac::LineTo(groove.left, s16(groove.bottom - 1));
    mac::RGBForeColor(&saved);
}

void CSliderControlEditor::ReadDescription(SViewDescParser& parser) {
    CControlEditor::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    if (const SViewDescToken* token = group.NextToken()) {
        // The group is either empty or holds the single keyword reverse; any other token fails
        // here.
        ThrowIfFalse(token->kind == kViewTokenKeyword && token->integer == kViewKeywordReverse);
        reverse = true;
    }
    group.ExpectGroupEnd();
}

CCustomView* NewSliderControlEditor() { return new CSliderControlEditor; }
