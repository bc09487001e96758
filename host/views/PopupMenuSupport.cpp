/*
 * Geometry and menu helpers shared by the two popup editors. The rectangle helpers work in 32 bits
 * and clamp back to QuickDraw's 16-bit coordinates. ArrowBands finds the frame edges the content
 * overflows and shrinks the item area by a band at each one, and DrawArrowBands paints those
 * bands. MakePopupMenu stores the editor pointer in the menu's item-0 reference value, where
 * EditorOfMenu reads it back. MenuSession spans the popup's tracking: it inserts the menu and
 * swaps the system font in, then undoes both on destruction, removing menu ID 1000, the same ID
 * MakePopupMenu creates.
 */
#include "host/views/PopupMenuSupport.h"

#include <algorithm>

#include "host/core/DAEError.h"
#include "host/views/PlugInView.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"

namespace popup {

namespace {
// Band thickness in pixels. ArrowBands uses it to shrink the item area and DrawArrowBands uses it
// to size the painted strips, so the two line up.
constexpr int16_t kBand = 12;
}

// Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
int16_t Clamp16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

mac::Rect MakeRect(int32_t top, int32_t left, int32_t bottom, int32_t right) {
    return mac::Rect{Clamp16(top), Clamp16(left), Clamp16(bottom), Clamp16(right)};
}

// Widening before subtracting keeps spans beyond 16 bits: top -30000 and bottom 30000 give 60000.
int32_t Height(const mac::Rect& r) { return int32_t{r.bottom} - r.top; }
int32_t Width(const mac::Rect& r) { return int32_t{r.right} - r.left; }

// Half-open: a point on the bottom or right edge is outside.
bool Inside(mac::Point p, const mac::Rect& r) { return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right; }

bool Within(const mac::Rect& a, const mac::Rect& b) {
    return a.top >= b.top && a.left >= b.left && a.bottom <= b.bottom && a.right <= b.right;
}

// Needs a positive overlap on both axes, so rectangles that only share an edge, or empty ones, do
// not meet.
bool Meets(const mac::Rect& a, const mac::Rect& b) {
    return std::max(a.top, b.top) < std::min(a.bottom, b.bottom) && std::max(a.left, b.left) < std::min(a.right, b.right);
}

mac::Rect Intersection(const mac::Rect& a, const mac::Rect& b) {
    // Disjoint inputs give the all-zero empty rectangle rather than an inverted one.
    if (!Meets(a, b)) return mac::Rect{0, 0, 0, 0};
    return mac::Rect{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                     std::min(a.right, b.right)};
}

// Flag bits are 2 top, 1 bottom, 8 left and 4 right. Example: frame top 0, bottom 100 and content
// top -40 give an item area top of 12 and flags 2.
uint16_t ArrowBands(const mac::Rect& frame, const mac::Rect& content, mac::Rect* itemArea) {
    mac::Rect area = frame;
    uint16_t flags = 0;
    if (content.top < frame.top) {
        area.top = Clamp16(int32_t{frame.top} + kBand);
        flags |= 2;
    }
    if (content.bottom > frame.bottom) {
        area.bottom = Clamp16(int32_t{frame.bottom} - kBand);
        flags |= 1;
    }
    if (content.left < frame.left) {
        area.left = Clamp16(int32_t{frame.left} + kBand);
        flags |= 8;
    }
    if (content.right > frame.right) {
        area.right = Clamp16(int32_t{frame.right} - kBand);
        flags |= 4;
    }
    *itemArea = area;
    return flags;
}

// Each flagged band is a kBand strip along its edge. Its triangle starts 3 pixels in from the edge
// at the edge's midpoint and takes three relative steps. For the top band: (6,6), then (-12,0),
// then (6,-6) returns to the start, so the apex points outward and the base sits 6 pixels further
// in.
void DrawArrowBands(const mac::Rect& frame, uint16_t flags, const mac::Rect& area) {
    struct Band {
        uint16_t flag;
        mac::Rect zone;
        int32_t startH, startV;
        int16_t steps[3][2];
    };
    const int32_t midH = (int32_t{frame.left} + frame.right) / 2;
    const int32_t midV = (int32_t{frame.top} + frame.bottom) / 2;
    const Band bands[] = {
        {2, MakeRect(frame.top, frame.left, int32_t{frame.top} + kBand, frame.right), midH, int32_t{frame.top} + 3,
         {{6, 6}, {-12, 0}, {6, -6}}},
        {1, MakeRect(int32_t{frame.bottom} - kBand, frame.left, frame.bottom, frame.right), midH,
         int32_t{frame.bottom} - 3, {{6, -6}, {-12, 0}, {6, 6}}},
        {8, MakeRect(frame.top, frame.left, frame.bottom, int32_t{frame.left} + kBand), int32_t{frame.left} + 3, midV,
         {{6, 6}, {0, -12}, {-6, 6}}},
        {4, MakeRect(frame.top, int32_t{frame.right} - kBand, frame.bottom, frame.right), int32_t{frame.right} - 3,
         midV, {{-6, 6}, {0, -12}, {6, 6}}},
    };
    mac::Pattern black{};
    mac::GetQDGlobalsBlack(&black);
    for (const Band& band : bands) {
        // Bands that are not flagged, or that lie wholly outside the area being drawn, are neither
        // erased nor painted.
        if (!(flags & band.flag) || !Meets(band.zone, area)) continue;
        mac::EraseRect(&band.zone);
        mac::PolyHandle arrow = mac::OpenPoly();
        mac::MoveTo(Clamp16(band.startH), Clamp16(band.startV));
        for (const auto& step : band.steps) mac::Line(step[0], step[1]);
        // ClosePoly runs before the null check, so the recording OpenPoly began is always ended.
        mac::ClosePoly();
        if (!arrow) continue;
        mac::FillPoly(arrow, &black);
        mac::KillPoly(arrow);
    }
}

// Example: span [0, 500) and rectangle left -20, right 80 give a shift of 20, so 0 to 100. A
// length of 600 returns false untouched. Because the length fits, at most one of the two shifts
// applies.
bool FitSpan(mac::Rect* r, bool horizontal, int32_t low, int32_t high) {
    int16_t& first = horizontal ? r->left : r->top;
    int16_t& last = horizontal ? r->right : r->bottom;
    // Checked first, so a span that cannot fit leaves the rectangle unmoved.
    if (int32_t{last} - first > high - low) return false;
    int32_t shift = 0;
    if (first < low) shift = low - first;
    else if (last > high) shift = high - last;
    first = Clamp16(first + shift);
    last = Clamp16(last + shift);
    return true;
}

mac::Rect DesktopBounds() {
    mac::Rect bounds{};
    // The gray region covers the desktop across all screens, so its bounds include every monitor.
    mac::GetRegionBounds(mac::GetGrayRgn(), &bounds);
    return bounds;
}

// The font in use is saved before being replaced, so the destructor can compare against it and
// restore it.
MenuSession::MenuSession(mac::MenuRef menu, int16_t fontNumber, int16_t fontSize)
    : savedFont(mac::LMGetSysFontFam()), savedSize(mac::LMGetSysFontSize()) {
    mac::InsertMenu(menu, mac::kInsertHierarchicalMenu);
    if (savedFont != fontNumber || savedSize != fontSize) {
        mac::LMSetSysFontFam(fontNumber);
        mac::LMSetSysFontSize(fontSize);
        // Setting LastSPExtra to -1 makes the Font Manager drop its cached font state, so the new
        // system font takes effect.
        mac::LMSetLastSPExtra(-1);
    }
}

MenuSession::~MenuSession() {
    // The font is restored only when it differs, which avoids an extra cache reset.
    if (mac::LMGetSysFontFam() != savedFont || mac::LMGetSysFontSize() != savedSize) {
        mac::LMSetSysFontFam(savedFont);
        mac::LMSetSysFontSize(savedSize);
        mac::LMSetLastSPExtra(-1);
    }
    // Removes by the fixed ID that MakePopupMenu creates, whichever menu the constructor inserted.
    mac::DeleteMenu(1000);
    // A destructor must not throw: an exception escaping here during unwinding would terminate the
    // program.
    try {
        CPlugInView::SetOverlay(nullptr, nullptr);
    } catch (...) {
        // A deferred update that fails leaves the window to its next update.
    }
}

mac::MenuRef MakePopupMenu(mac::MenuDefProcPtr proc, const void* editor) {
    const mac::MenuDefSpec spec{mac::kMenuDefProcPtr, proc};
    mac::MenuRef menu = nullptr;
    // A failure status and a null result both reach ThrowIfNil.
    if (mac::CreateCustomMenu(&spec, 1000, 0, &menu) != 0) menu = nullptr;
    ThrowIfNil(menu);
    // Item 0 holds the menu's own reference value, which EditorOfMenu reads back inside the
    // definition procedure.
    mac::SetMenuItemRefCon(menu, 0, reinterpret_cast<mac::URefCon>(editor));
    return menu;
}

void* EditorOfMenu(mac::MenuRef menu) {
    mac::URefCon value = 0;
    // A failed lookup yields null, the same as a menu without an editor.
    if (mac::GetMenuItemRefCon(menu, 0, &value) != 0) return nullptr;
    return reinterpret_cast<void*>(value);
}

}  // namespace popup
