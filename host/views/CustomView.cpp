#include "host/views/CustomView.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "host/core/DAEError.h"
#include "platform/mac/MacQuickDraw.h"

namespace {

constexpr mac::RGBColor grey(uint16_t level) { return {level, level, level}; }

// The entry drawn for a colour index; an index without an entry draws the
// default one.
int16_t paletteEntry(int16_t index) { return index >= 0 && index < kPlatePaletteEntries ? index : 0; }

// The highlight colours of the host (red, blue, green, amber) as palette entries.
constexpr int16_t kHighlightEntries[] = {2, 5, 3, 6};
constexpr int16_t kPressedEntry = 1;

void setFore(const mac::RGBColor& color) { mac::RGBForeColor(&color); }
void line(int h0, int v0, int h1, int v1) {
    mac::MoveTo(static_cast<int16_t>(h0), static_cast<int16_t>(v0));
    mac::LineTo(static_cast<int16_t>(h1), static_cast<int16_t>(v1));
}
void lineTo(int h, int v) { mac::LineTo(static_cast<int16_t>(h), static_cast<int16_t>(v)); }
void moveTo(int h, int v) { mac::MoveTo(static_cast<int16_t>(h), static_cast<int16_t>(v)); }

}  // namespace

const mac::RGBColor gPlatePalette[kPlatePaletteEntries][kPlateColorsPerEntry] = {
    {grey(0xDDDD), grey(0xBBBB), grey(0xAAAA), grey(0x8888), grey(0x5555), grey(0x2222)},
    {grey(0xFFFF), grey(0xFFFF), grey(0xEEEE), grey(0xCCCC), grey(0x8888), grey(0x3333)},
    {{0xFFFF, 0xCCCC, 0xCCCC}, {0xFFFF, 0x9999, 0x9999}, {0xFFFF, 0x9999, 0x9999},
     {0xFFFF, 0x6666, 0x6666}, {0xFFFF, 0x3333, 0x3333}, {0x6666, 0x0000, 0x0000}},
    {{0xCCCC, 0xFFFF, 0xCCCC}, {0xCCCC, 0xFFFF, 0x9999}, {0x9999, 0xCCCC, 0x9999},
     {0x6666, 0x9999, 0x6666}, {0x3333, 0x6666, 0x3333}, {0x0000, 0x3333, 0x0000}},
    {grey(0xEEEE), grey(0xEEEE), grey(0xDDDD), grey(0xBBBB), grey(0x7777), grey(0x3333)},
    {{0xFFFF, 0xFFFF, 0xFFFF}, {0xCCCC, 0xFFFF, 0xFFFF}, {0x9999, 0xCCCC, 0xFFFF},
     {0x6666, 0x9999, 0xCCCC}, {0x3333, 0x6666, 0x9999}, {0x0000, 0x3333, 0x6666}},
    {{0xFFFF, 0xFFFF, 0xCCCC}, {0xFFFF, 0xFFFF, 0x9999}, {0xCCCC, 0xCCCC, 0x6666},
     {0x9999, 0x9999, 0x3333}, {0x6666, 0x6666, 0x0000}, {0x3333, 0x3333, 0x0000}},
};

mac::PixPatHandle gPlateBackPatterns[2] = {nullptr, nullptr};
int32_t gPlateBackPatternUsers = 0;

// ---- life --------------------------------------------------------------------------

CCustomView::CCustomView() {
    for (int slot = 0; slot < 2; ++slot) {
        if (gPlateBackPatterns[slot]) continue;
        const int16_t file = UseResourceFile();
        gPlateBackPatterns[slot] = LoadPixPat(kPlateBackPatternIDs[slot]);
        RestoreResourceFile(file);
    }
    if (gPlateBackPatterns[0] || gPlateBackPatterns[1]) {
        ++gPlateBackPatternUsers;
        holdsPlatePatterns = true;
    }
}

CCustomView::~CCustomView() {
    // Only a view that counted itself may count itself out: otherwise the
    // patterns could go while plates still draw with them.
    if (!holdsPlatePatterns || --gPlateBackPatternUsers > 0) return;
    gPlateBackPatternUsers = 0;
    for (mac::PixPatHandle& pattern : gPlateBackPatterns) {
        if (pattern) mac::DisposePixPat(pattern);
        pattern = nullptr;
    }
}

// ---- the description ---------------------------------------------------------------

void CCustomView::ReadDescription(SViewDescParser& parser) {
    SViewDescGroup group = TakeFirstGroup(parser);
    SetID(group.RequireToken(kViewTokenOSType).osType());
    while (const SViewDescToken* token = group.NextToken()) {
        if (token->kind == kViewTokenInteger) {
            // An index without a palette entry is refused here rather than
            // drawn with some other colour.
            ThrowIfFalse(token->integer >= 0 && token->integer < kPlatePaletteEntries);
            plateColorIndex = static_cast<int16_t>(token->integer);
        } else if (token->kind == kViewTokenKeyword && token->integer == kViewKeywordPlate) {
            plate = true;
        } else if (token->kind == kViewTokenKeyword && token->integer == kViewKeywordInversePlate) {
            plate = true;
            inversePlate = true;
        } else {
            throw CDAEError(kDAEConditionFalse);
        }
    }
}

// ---- the plate -----------------------------------------------------------------------

void CCustomView::SetPlate(bool on, int16_t colorIndex, uint16_t plateGrooves) {
    plate = on;
    plateColorIndex = paletteEntry(colorIndex);
    grooves = plateGrooves;
    if (GetGrafPort()) Update(nullptr);
}

int16_t CCustomView::GetPlateColorIndex() const {
    if (GetHilite()) return kPressedEntry;
    if (IsHighlighted()) {
        int16_t color = -1, second = 0;
        char text[kHighlightTextCapacity] = {};
        GetHighlightInfo(&color, &second, text);
        if (color >= 0 && color < static_cast<int16_t>(std::size(kHighlightEntries))) return kHighlightEntries[color];
    }
    return plateColorIndex;
}

void CCustomView::DrawPlate(const mac::Rect*) {
    mac::Rect r{};
    GetViewRect(&r);
    const int top = r.top, left = r.left, bottom = r.bottom, right = r.right;
    const mac::RGBColor* colors = gPlatePalette[paletteEntry(GetPlateColorIndex())];
    const bool sunken = inversePlate;
    mac::RGBColor saved{};
    mac::GetForeColor(&saved);

    setFore(colors[kPlateFace]);
    const mac::Rect face = sunken ? mac::Rect{static_cast<int16_t>(top + 3), static_cast<int16_t>(left + 3),
                                              static_cast<int16_t>(bottom - 2), static_cast<int16_t>(right - 2)}
                                  : mac::Rect{static_cast<int16_t>(top + 2), static_cast<int16_t>(left + 2),
                                              static_cast<int16_t>(bottom - 3), static_cast<int16_t>(right - 3)};
    mac::PaintRect(&face);

    // The top and left edges are light on a raised plate and dark on a
    // sunken one; the bottom and right edges the other way round.
    setFore(colors[sunken ? kPlateOuterDark : kPlateOuterLight]);
    line(left, bottom - 2, left, top);
    lineTo(right - 2, top);
    if (grooves & kPlateHorizontalGrooves) DrawPlateGrooves(0);
    if (grooves & kPlateVerticalGrooves) DrawPlateGrooves(2);

    setFore(colors[sunken ? kPlateInnerDark : kPlateInnerLight]);
    line(left + 1, bottom - 3, left + 1, top + 1);
    lineTo(right - 3, top + 1);

    // The shade runs from the bottom-left corner along the bottom (raised)
    // or the left side (sunken) of the face, along its top, out to the
    // top-right corner.
    setFore(colors[kPlateShade]);
    line(left, bottom - 1, left + 2, bottom - 3);
    if (sunken) lineTo(left + 2, top + 2);
    else lineTo(right - 3, bottom - 3);
    lineTo(right - 3, top + 2);
    lineTo(right - 1, top);
    if (grooves & kPlateHorizontalGrooves) DrawPlateGrooves(1);
    if (grooves & kPlateVerticalGrooves) DrawPlateGrooves(3);

    setFore(colors[sunken ? kPlateInnerLight : kPlateInnerDark]);
    line(left + 2, bottom - 2, right - 2, bottom - 2);
    lineTo(right - 2, top + 2);

    setFore(colors[sunken ? kPlateOuterLight : kPlateOuterDark]);
    line(left + 1, bottom - 1, right - 1, bottom - 1);
    lineTo(right - 1, top + 1);

    mac::RGBForeColor(&saved);
}

// Each ridge is a shaded line with a light line one pixel below it (or to
// its right); the shaded line hooks one pixel toward the light one at its
// start, the light line one pixel toward the shaded one at its end. Ridge k
// keeps to the two lines 3k and 3k + 1 across from the inset corner, so
// only the ridges that can reach what the port shows are stroked: a huge
// plate costs what its visible part holds. The pen ends where the last
// ridge leaves it, stroked or not.
void CCustomView::DrawPlateGrooves(int16_t mode) const {
    mac::Rect r{};
    GetViewRect(&r);
    const int x0 = r.left + 3, y0 = r.top + 3;
    const int w = (r.right - 3) - x0, h = (r.bottom - 3) - y0;
    mac::MoveTo(static_cast<int16_t>(x0), static_cast<int16_t>(y0));
    if (mode < 0 || mode > 3) return;
    const bool horizontal = mode <= 1;
    const int count = (horizontal ? h : w) / 3;
    if (count <= 0) return;

    int first = 0, end = count;
    mac::Rect reach{};
    if (mac::penReach(&reach)) {
        // Across the ridges from `start`, along them over [along, along + length - 1].
        const int start = horizontal ? y0 : x0, along = horizontal ? x0 : y0, length = horizontal ? w : h;
        const int acrossLow = horizontal ? reach.top : reach.left, acrossEnd = horizontal ? reach.bottom : reach.right;
        const int alongLow = horizontal ? reach.left : reach.top, alongEnd = horizontal ? reach.right : reach.bottom;
        // How many ridges (k >= 0) begin before `offset` across from start.
        auto ridgesBefore = [](int offset) { return (std::max(offset, 0) + 2) / 3; };
        if (along + length - 1 < alongLow || along >= alongEnd) {
            end = 0;
        } else {
            first = ridgesBefore(acrossLow - start - 1);   // both lines before the reach
            end = std::min(count, ridgesBefore(acrossEnd - start));
        }
    }
    for (int k = first; k < end; ++k) {
        switch (mode) {
            case 0:
                line(x0 + 1, y0 + 3 * k + 1, x0 + w - 1, y0 + 3 * k + 1);
                lineTo(x0 + w - 1, y0 + 3 * k);
                break;
            case 1:
                line(x0, y0 + 3 * k + 1, x0, y0 + 3 * k);
                lineTo(x0 + w - 2, y0 + 3 * k);
                break;
            case 2:
                line(x0 + 3 * k + 1, y0 + 1, x0 + 3 * k + 1, y0 + h - 1);
                lineTo(x0 + 3 * k, y0 + h - 1);
                break;
            default:
                line(x0 + 3 * k + 1, y0, x0 + 3 * k, y0);
                lineTo(x0 + 3 * k, y0 + h - 2);
                break;
        }
    }
    const int last = 3 * (count - 1);
    switch (mode) {
        case 0: moveTo(x0 + w - 1, y0 + last); break;
        case 1: moveTo(x0 + w - 2, y0 + last); break;
        case 2: moveTo(x0 + last, y0 + h - 1); break;
        default: moveTo(x0 + last, y0 + h - 2); break;
    }
}

// ---- background ----------------------------------------------------------------------

void CCustomView::EraseBackground(const mac::Rect* area) {
    if (plate) DrawPlate(area);
    else CPlugInView::EraseBackground(area);
}

void CCustomView::GetBackColor(mac::RGBColor* color) const {
    if (!plate) return CPlugInView::GetBackColor(color);
    *color = gPlatePalette[paletteEntry(GetPlateColorIndex())][kPlateFace];
}

mac::PixPatHandle CCustomView::GetBackPattern() const {
    if (!plate) return CPlugInView::GetBackPattern();
    return gPlateBackPatterns[plateColorIndex == 0 ? 0 : 1];
}

// ---- making views from item texts ----------------------------------------------------

CPlugInView* CreateViewFromDescription(DialogItem* item, bool* isDescription) {
    ThrowIfNil(item);
    if (isDescription) *isDescription = false;
    SViewDescParser parser;
    parser.item = item;
    if (!ParseViewDescription(parser)) return nullptr;
    if (isDescription) *isDescription = true;
    const ViewFactory factory = parser.currentList->next->factory;
    if (!factory) throw CDAEError(kDAENilValue);
    std::unique_ptr<CCustomView> view(factory());
    if (!view) throw CDAEError(kDAENilValue);
    view->SetClickable(!item->IsDisabled());
    view->SetViewRect(item->displayRect);
    view->ReadItem(item);
    try {
        view->ReadDescription(parser);
    } catch (...) {
        // A description that cannot be read leaves the item an ordinary one.
        if (isDescription) *isDescription = false;
        return nullptr;
    }
    return view.release();
}

CCustomView* NewCustomView() { return new CCustomView; }
