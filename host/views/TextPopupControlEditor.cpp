/*
 * Shows a control's steps as a popup menu drawn by a custom menu definition, and the current step
 * as text in a closed box. List item i stands for step i - 1. In a list longer than the menu can
 * number, only a window of windowRows rows after windowFirst is live, and menu items count from
 * that window. When the menu opens, PlacePopup sizes the list through GetMenuSize, fits it on
 * screen and records the visible frame, the content rectangle and the arrow bands. DrawPopup,
 * FindPopupItem, HilitePopupItem and AutoScroll read that shared state, and ScrollMenu shifts it.
 * TextPopupMenuDefProc routes menu messages to them.
 */
#include "host/views/TextPopupControlEditor.h"

#include <algorithm>

#include "host/core/DAEError.h"
#include "host/views/PopupMenuSupport.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacToolbox.h"

using popup::Clamp16;
using popup::MakeRect;

namespace {

constexpr mac::RGBColor kMenuTextColor{0, 0, 0};
// Each slow scroll step pauses 10 ticks, a tick being a sixtieth of a second.
constexpr uint32_t kSlowScrollTicks = 10;

// Puts the port's foreground and background colours back on leaving.
class SavedColors {
public:
    SavedColors() {
        mac::GetForeColor(&fore);
        mac::GetBackColor(&back);
    }
    ~SavedColors() {
        mac::RGBForeColor(&fore);
        mac::RGBBackColor(&back);
    }
    SavedColors(const SavedColors&) = delete;
    SavedColors& operator=(const SavedColors&) = delete;

private:
    mac::RGBColor fore{}, back{};
};

mac::CGrafPtr currentPort() {
    mac::GrafPtr port = nullptr;
    mac::GetPort(&port);
    return port;
}

// Saturates at the int32 limits, so the 64-bit sums below never wrap when narrowed.
int32_t clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Item i stands for step index i - 1.
int32_t itemOfStep(int32_t step) { return clamp32(int64_t{step} + 1); }
// Example: step 0 is item 1, and item 0 gives step -1.
int32_t stepOfItem(int32_t item) { return clamp32(int64_t{item} - 1); }

// Division rounding down, for distances above a list's top.
int32_t floorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-int64_t{a} + b - 1) / b); }

}  // namespace

CTextPopupControlEditor::~CTextPopupControlEditor() {
    // Both are made in Initialize, so either may still be null here.
    if (scratchRegion) mac::DisposeRgn(scratchRegion);
    if (popupMenu) mac::DisposeMenu(popupMenu);
}

void CTextPopupControlEditor::Initialize() {
    CPlugInView::Initialize();
    // The region is made first; when ThrowIfNil throws, the menu is never made.
    scratchRegion = mac::NewRgn();
    ThrowIfNil(scratchRegion);
    popupMenu = popup::MakePopupMenu(TextPopupMenuDefProc, this);
}

// ---- the popup ------------------------------------------------------------------------

void CTextPopupControlEditor::TrackMouse(const mac::EventRecord& event, bool synthetic) {
    // A press that has already been released opens no menu.
    if (!mac::StillDown()) return;
    if (synthetic) {
        // Synthetic clicks take the plain-view path, with no menu.
        CPlugInView::TrackMouse(event, synthetic);
        return;
    }
    int32_t result = 0;
    const int32_t current = GetStepIndex();
    // The box stays hilited while the menu is up, and Unhilite clears it even when the selection
    // throws.
    SetHilite(true);
    {
        // Unhilites whatever way the menu ends.
        struct Unhilite {
            CTextPopupControlEditor* editor;
            ~Unhilite() {
                try {
                    editor->SetHilite(false);
                } catch (...) {
                }
            }
        } unhilite{this};
        // The session lives only inside the block, so it has ended before the chosen step is set.
        popup::MenuSession session(popupMenu, fontNumber, fontSize);
        mac::CalcMenuSize(popupMenu);
        mac::Point where = event.where;
        mac::LocalToGlobal(&where);
        // The point is made global because PopUpMenuSelect takes screen coordinates. The menu
        // opens with the current step's item at the mouse.
        result = mac::PopUpMenuSelect(popupMenu, where.v, where.h, Clamp16(MenuItemOfItem(itemOfStep(current))));
    }
    // The low 16 bits hold the item chosen, a positive signed number.
    const auto menuItem = static_cast<int16_t>(result & 0xFFFF);
    // The high word is the menu ID. A result from another menu, or item 0 (no choice), is ignored.
    if ((result >> 16) == kPopupMenuID && menuItem > 0) {
        const int32_t item = ItemOfMenuItem(menuItem);
        const int32_t step = stepOfItem(item);
        // Choosing the current step, or an item past the list, changes nothing.
        if (item <= listSteps && step != current) SetStepIndex(step);
    }
}

// In a list longer than the menu's items can number, the menu's items
// count the window's rows; in any other they are the editor's own.
int32_t CTextPopupControlEditor::ItemOfMenuItem(int32_t menuItem) const {
    // Example with windowFirst 40: menu item 3 is item 43, which is step 42.
    return listSteps > kPopupMaxMenuItems ? clamp32(int64_t{windowFirst} + menuItem) : menuItem;
}

int32_t CTextPopupControlEditor::MenuItemOfItem(int32_t item) const {
    return listSteps > kPopupMaxMenuItems ? clamp32(int64_t{item} - windowFirst) : item;
}

bool CTextPopupControlEditor::InWindow(int32_t item) const {
    // Example: windowFirst 10 and windowRows 5 give items 11 to 15.
    return item > windowFirst && int64_t{item} <= int64_t{windowFirst} + windowRows;
}

mac::Rect CTextPopupControlEditor::ItemRect(int32_t item) const {
    // Example: contentRect.top 100, windowFirst 10 and itemHeight 16 put item 12's top at 132.
    // Item 11 starts at the content top.
    const int32_t top = clamp32(int64_t{contentRect.top} + (int64_t{item} - 1 - windowFirst) * itemHeight);
    return MakeRect(top, contentRect.left, clamp32(int64_t{top} + itemHeight), contentRect.right);
}

mac::Rect CTextPopupControlEditor::ListRect() const {
    // The whole list, which starts windowFirst rows above the content top.
    const int64_t top = int64_t{contentRect.top} - int64_t{windowFirst} * itemHeight;
    const int64_t bottom = top + int64_t{listSteps} * itemHeight;
    return MakeRect(clamp32(top), contentRect.left, clamp32(bottom), contentRect.right);
}

void CTextPopupControlEditor::SetBandsFrom(const mac::Rect& content) {
    contentRect = content;
    // contentRect is set first because centring reads and shifts it. The bands come last, from
    // ListRect, after the window has moved.
    CentreWindowOnFrame();
    arrowFlags = popup::ArrowBands(frameRect, ListRect(), &itemArea);
}

void CTextPopupControlEditor::CentreWindowOnFrame() {
    // There is nothing to move when the window holds the whole list.
    const int32_t spare = listSteps - windowRows;
    if (spare <= 0 || itemHeight <= 0) return;
    // The window's row (counted from its first, possibly outside it) at the
    // frame's middle goes to the window's middle; the whole list does not
    // move, so nothing shown changes.
    const int32_t middle = (int32_t{frameRect.top} + frameRect.bottom) / 2;
    // floorDiv keeps rows above the content top negative: -5 / 16 gives -1, not 0.
    const int32_t row = floorDiv(middle - contentRect.top, itemHeight);
    // Example: listSteps 50, windowRows 10, windowFirst 0, content top 0, itemHeight 16, frame 320
    // to 480. The middle is 400, so row is 25 and first is 20. The content moves to 320 to 480,
    // and ListRect's top stays 0.
    const int64_t first = std::clamp<int64_t>(int64_t{windowFirst} + row - windowRows / 2, 0, spare);
    if (first == windowFirst) return;
    const int64_t top = int64_t{contentRect.top} + (first - windowFirst) * itemHeight;
    contentRect = MakeRect(clamp32(top), contentRect.left, clamp32(top + int64_t{windowRows} * itemHeight),
                           contentRect.right);
    windowFirst = static_cast<int32_t>(first);
}

void CTextPopupControlEditor::MeasureItem(int32_t item, int16_t* width, int16_t* height) {
    mac::FontInfo info{};
    mac::GetFontInfo(&info);
    *height = Clamp16(int32_t{info.ascent} + info.descent + 4);
    unsigned char text[256] = {0};
    if (CControlView* view = GetControlView()) {
        // Without a control the text stays empty, and the width comes out as 14.
        view->GetValueString(StepIndexToValue(stepOfItem(item)), text, 255);
    }
    const int16_t face = mac::GetPortTextFace(currentPort());
    // Measured in bold, with the port's face restored afterwards.
    mac::TextFace(mac::bold);
    *width = Clamp16(int32_t{mac::StringWidth(text)} + 14);
    mac::TextFace(face);
}

void CTextPopupControlEditor::GetMenuSize(SPopupMenuSize* size) {
    int32_t height = 0, width = 0;
    // Reset so a list with no steps gives a zero size and an empty window.
    listSteps = windowRows = windowFirst = 0;
    const int32_t steps = GetNumSteps();
    if (steps > 0) {
        // Rows are all as high; the first measure tells how many the window
        // holds, and the window lies around the current step. Texts of rows
        // beyond it that are wider are shortened to fit when drawn.
        const int32_t current = std::clamp(GetStepIndex(), 0, steps - 1);
        int16_t w = 0, h = 0;
        MeasureItem(itemOfStep(current), &w, &h);
        itemHeight = std::max<int16_t>(h, 1);
        listSteps = steps;
        // Example: if kPopupMaxListHeight / itemHeight is 20 and there are 100 steps, the window
        // holds 20 rows.
        windowRows = std::min(steps, std::max<int32_t>(1, kPopupMaxListHeight / itemHeight));
        // Example: 100 steps, current 50 and 20 rows give windowFirst 40. Items 41 to 60 are steps
        // 40 to 59, with the current step on row 10. With current 98 it clamps to 80.
        windowFirst = std::clamp(current - windowRows / 2, 0, steps - windowRows);
        // Rows are measured from the last one down, so itemHeight ends as the first row's measure.
        // Heights are summed and the widest row kept.
        for (int32_t i = windowFirst + windowRows; i > windowFirst; --i) {
            MeasureItem(i, &w, &itemHeight);
            itemHeight = std::max<int16_t>(itemHeight, 1);
            width = std::max<int32_t>(width, w);
            height += itemHeight;
        }
    }
    size->height = Clamp16(height);
    size->width = Clamp16(width);
}

void CTextPopupControlEditor::CalcPopupRect(mac::Rect* rect, mac::Point point, uint16_t* fit) {
    SPopupMenuSize size{};
    GetMenuSize(&size);
    // The current step's row of the window.
    const int32_t row = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{GetStepIndex()} - windowFirst, 0, std::max<int32_t>(windowRows - 1, 0)));
    // The list opens 10 pixels right of the mouse.
    const int32_t left = int32_t{point.h} + 10;
    // Example: row 10, itemHeight 15 and point.v 300 give top 300 - 10 - 150 = 140, putting the
    // current row at 290 to 305, around the mouse.
    const int32_t top = int32_t{point.v} - (2 * itemHeight) / 3 - row * itemHeight;
    *rect = MakeRect(top, left, top + size.height, left + size.width + 2);
    *fit = 3;
}

void CTextPopupControlEditor::PlacePopup(mac::Rect* menuRect, mac::Point point) {
    using popup::FitSpan;
    using popup::Height;
    using popup::Width;
    mac::Rect r{};
    uint16_t fit = 0;
    CalcPopupRect(&r, point, &fit);

    // An empty screenRect falls back to the desktop bounds, which are kept for later calls.
    if (screenRect.top == screenRect.bottom && screenRect.left == screenRect.right)
        screenRect = popup::DesktopBounds();
    const mac::Rect s = MakeRect(int32_t{screenRect.top} + kPopupScreenMargin,
                                 int32_t{screenRect.left} + kPopupScreenMargin,
                                 int32_t{screenRect.bottom} - kPopupScreenMargin,
                                 int32_t{screenRect.right} - kPopupScreenMargin);
    const auto fitInto = [&](mac::Rect* target, bool horizontal, bool vertical) {
        // When the horizontal fit fails, the vertical fit is skipped as well.
        if (horizontal && !FitSpan(target, true, s.left, s.right)) return;
        if (vertical) FitSpan(target, false, s.top, s.bottom);
    };
    // fit bit 1 asks for a horizontal fit, bit 2 for a vertical one.
    fitInto(&r, (fit & 1) != 0, (fit & 2) != 0);

    mac::Rect v{};
    // v is the part of the list that is on screen; when the list misses the screen entirely, a
    // fitted copy is used instead.
    if (popup::Meets(r, s)) {
        v = popup::Intersection(r, s);
    } else {
        v = r;
        fitInto(&v, true, true);
    }

    // Near the bottom of the screen a long list rises by a quarter screen so
    // more of it shows below the mouse's row.
    const int32_t below = int32_t{s.bottom} - v.top;
    // Example: s.bottom 800 and v.top 650 give below = 150, and 600 < 800. A list taller than 150
    // then rises by the smaller of a quarter of the screen height and its own height.
    if (Height(v) <= Height(r) && 4 * below < s.bottom && below < Height(r)) {
        const int32_t q = std::min<int32_t>(Height(s) / 4, Height(r));
        r = MakeRect(r.top - q, r.left, r.bottom - q, r.right);
        v.top = Clamp16(v.top - q);
        // The frame's bottom stays within the screen.
        v.bottom = std::min(v.bottom, s.bottom);
    }

    if (Width(v) <= Width(r)) {
        // A frame cut off on one side grows on the other to the list's full width, then is clipped
        // to the screen.
        if (v.left > s.left) v.left = Clamp16(int32_t{v.right} - Width(r));
        else if (v.right < s.right) v.right = Clamp16(int32_t{v.left} + Width(r));
    }
    v = popup::Intersection(v, s);

    // A mouse below the frame: list and frame rise past it.
    const int32_t d = int32_t{point.v} - v.bottom;
    if (!popup::Inside(point, v) && d > 0) {
        // Moving past the arrow band as well brings the frame's bottom above the mouse. The frame
        // itself moves only when its top stays below the screen's top.
        const int32_t shift = d + kPopupArrowBand;
        r = MakeRect(r.top - shift, r.left, r.bottom - shift, r.right);
        if (int32_t{v.top} - shift > s.top) v = MakeRect(v.top - shift, v.left, v.bottom - shift, v.right);
    }

    // frameRect is the visible frame; r becomes the content rectangle through SetBandsFrom.
    frameRect = v;
    SetBandsFrom(r);
    *menuRect = v;
}

// ---- drawing ------------------------------------------------------------------------

void CTextPopupControlEditor::DrawPopup(const mac::Rect& area) {
    if (mac::CGrafPtr port = currentPort()) {
        // Extends 1 pixel past the frame at the top and left, and 2 at the bottom and right.
        const mac::Rect overlay = MakeRect(int32_t{frameRect.top} - 1, int32_t{frameRect.left} - 1,
                                           int32_t{frameRect.bottom} + 2, int32_t{frameRect.right} + 2);
        SetOverlay(port, &overlay);
    }
    SavedColors colors;
    mac::RGBBackColor(&kPopupMenuBackColor);
    popup::DrawArrowBands(frameRect, arrowFlags, area);

    // The clip is saved into scratchRegion and restored at the end.
    mac::GetClip(scratchRegion);
    const mac::Rect clip = popup::Intersection(itemArea, area);
    mac::ClipRect(&clip);
    mac::RGBForeColor(&kMenuTextColor);
    mac::RGBBackColor(&kPopupMenuBackColor);
    if (itemHeight > 0 && popup::Height(clip) > 0) {
        // The window's rows that meet the clip.
        const int32_t first = std::max(0, floorDiv(int32_t{clip.top} - contentRect.top, itemHeight));
        const int32_t last =
            std::min(windowRows - 1, floorDiv(int32_t{clip.bottom} - 1 - contentRect.top, itemHeight));
        for (int32_t row = first; row <= last; ++row) {
            // Row r is item windowFirst + r + 1.
            const int32_t item = windowFirst + row + 1;
            const mac::Rect r = ItemRect(item);
            if (popup::Meets(r, clip)) DrawItem(item, r, false);
        }
    }
    mac::SetClip(scratchRegion);
}

void CTextPopupControlEditor::DrawItem(int32_t item, const mac::Rect& rect, bool boxForm) {
    const mac::CGrafPtr port = currentPort();
    // The port's text state is saved by hand here and restored at the end.
    const int16_t savedFont = mac::GetPortTextFont(port), savedFace = mac::GetPortTextFace(port);
    const int16_t savedSize = mac::GetPortTextSize(port), savedMode = mac::GetPortTextMode(port);
    mac::TextFont(fontNumber);
    mac::TextSize(fontSize);
    mac::TextMode(mac::srcOr);
    mac::TextFace(boxForm ? boxTextFace : 0);

    // Leaves a 3-pixel margin on each side.
    const int32_t available = popup::Width(rect) - 6;
    unsigned char text[256] = {0};
    int32_t width = 0;
    CControlView* view = GetControlView();
    const int32_t value = view ? StepIndexToValue(stepOfItem(item)) : 0;
    // Asks for shorter texts until one fits. A control view that ignores the
    // length asked for is cut to it here, so the loop always ends.
    for (int32_t maxLength = 255;;) {
        text[0] = 0;
        if (view) view->GetValueString(value, text, maxLength);
        if (text[0] > maxLength) text[0] = static_cast<unsigned char>(maxLength);
        width = mac::StringWidth(text);
        // A text under two characters is drawn even when too wide. Example: width 90 with 80
        // available at length 9 asks for 8 characters next.
        if (width <= available || text[0] < 2) break;
        maxLength = text[0] - 1;
    }

    int32_t x = int32_t{rect.left} + 3;
    if (boxForm) {
        // boxJustification 1 right-aligns, 2 left-aligns, and any other value centres. Example: 80
        // available and width 50 add 30 when right-aligned and 15 when centred.
        if (boxJustification == 1) x += available - width;
        else if (boxJustification != 2) x += (available - width) / 2;
    } else {
        // Only list rows are erased; the box form draws over the plate.
        mac::EraseRect(&rect);
    }
    mac::FontInfo info{};
    mac::GetFontInfo(&info);
    // The baseline is 1 pixel above the bottom, less the descent.
    const int16_t y = Clamp16(int32_t{rect.bottom} - 1 - info.descent);
    // The row of the last shown step is drawn twice, one pixel apart, in srcOr, which thickens it.
    if (!boxForm && item == itemOfStep(lastShownIndex)) {
        mac::MoveTo(Clamp16(x + 1), y);
        mac::DrawString(text);
    }
    mac::MoveTo(Clamp16(x), y);
    mac::DrawString(text);

    mac::TextMode(savedMode);
    mac::TextFont(savedFont);
    mac::TextFace(savedFace);
    mac::TextSize(savedSize);
}

void CTextPopupControlEditor::DrawSelectedItem(int32_t item, const mac::Rect& rect, bool) {
    mac::RGBColor fore{}, back{};
    mac::GetForeColor(&fore);
    mac::GetBackColor(&back);
    // Fore and back colours are swapped so the row shows inverted, then restored.
    mac::RGBForeColor(&back);
    mac::RGBBackColor(&fore);
    DrawItem(item, rect, false);
    mac::RGBForeColor(&fore);
    mac::RGBBackColor(&back);
}

// ---- tracking -------------------------------------------------------------------------

void CTextPopupControlEditor::FindPopupItem(mac::Point mouse, mac::MenuTrackingData* data) {
    int32_t item = 0;
    // No item is chosen while auto-scroll moves the list. Otherwise the row under the mouse is
    // used, clamped to the window's last row.
    if (!AutoScroll(mouse) && itemHeight > 0 && popup::Inside(mouse, contentRect)) {
        const int32_t row = std::min<int32_t>((int32_t{mouse.v} - contentRect.top) / itemHeight, windowRows - 1);
        item = MenuItemOfItem(windowFirst + row + 1);
    }
    data->itemSelected = Clamp16(item);
    data->itemUnderMouse = Clamp16(item);
    // The control gets idle time on each tracking call.
    IdleControlView();
}

void CTextPopupControlEditor::HilitePopupItem(mac::Point mouse, int16_t previous, int16_t item) {
    // When the item has not changed, nothing is redrawn.
    if (previous == item) return;
    SavedColors colors;
    mac::RGBForeColor(&kMenuTextColor);
    mac::RGBBackColor(&kPopupMenuBackColor);
    // Only a row of the window that shows whole is drawn.
    mac::Rect r{};
    const auto whole = [&](int32_t shown) {
        if (!InWindow(shown)) return false;
        r = ItemRect(shown);
        // Rows that are partly hidden are skipped.
        return popup::Within(r, itemArea);
    };
    // AutoScroll may scroll here. When it does, the scroll's DrawPopup has already repainted the
    // rows, so the previous row is not redrawn.
    if (previous != 0 && !AutoScroll(mouse)) {
        const int32_t shown = ItemOfMenuItem(previous);
        if (whole(shown)) DrawItem(shown, r, false);
    }
    if (item != 0) {
        const int32_t chosen = ItemOfMenuItem(item);
        if (whole(chosen)) DrawSelectedItem(chosen, r, true);
    }
}

bool CTextPopupControlEditor::AutoScroll(mac::Point mouse) {
    const mac::Rect desktop = popup::DesktopBounds();
    const mac::Rect& v = frameRect;
    const mac::Rect& in = itemArea;
    const mac::Rect r = ListRect();
    mac::Rect zone = v;
    // A side has a band where the item area stops short of the frame.
    const bool up = v.top != in.top, down = v.bottom != in.bottom;
    const bool left = v.left != in.left, right = v.right != in.right;
    // The zone reaches the desktop edge on each side with a band. Upward it does so only when the
    // frame is at least as tall as it is wide, and leftward only when there is no band below.
    if (popup::Height(v) >= popup::Width(v) && up) zone.top = desktop.top;
    if (down) zone.bottom = desktop.bottom;
    else if (left) zone.left = desktop.left;
    if (right) zone.right = desktop.right;
    if (!popup::Inside(mouse, zone)) return false;

    bool slow = true;
    int32_t dv = 0, dh = 0;
    if (mouse.v < in.top) {
        // The step is limited by how much of the list lies past the frame, and capped at
        // kPopupMaxScrollStep. Example: v.top 100 and list top 70 give dv = min(30, cap).
        dv = std::min<int32_t>(int32_t{v.top} - r.top, kPopupMaxScrollStep);
        // Scrolling is slow while the mouse is inside the band above the items, and fast further
        // out.
        slow = mouse.v >= int32_t{in.top} - kPopupArrowBand;
    }
    if (mouse.v > in.bottom) {
        dv = std::max<int32_t>(int32_t{v.bottom} - r.bottom, -kPopupMaxScrollStep);
        if (mouse.v > int32_t{in.bottom} + kPopupArrowBand) slow = false;
    }
    if (mouse.h < in.left) {
        dh = std::min<int32_t>(int32_t{v.left} - r.left, kPopupMaxScrollStep);
        if (mouse.h < int32_t{in.left} - kPopupArrowBand) slow = false;
    }
    if (mouse.h > in.right) {
        dh = std::max<int32_t>(int32_t{v.right} - r.right, -kPopupMaxScrollStep);
        if (mouse.h > int32_t{in.right} + kPopupArrowBand) slow = false;
    }
    // When the end of the list already shows, nothing scrolls and false is returned.
    if (dh == 0 && dv == 0) return false;
    ScrollMenu(static_cast<int16_t>(dh), static_cast<int16_t>(dv), slow);
    return true;
}

void CTextPopupControlEditor::ScrollMenu(int16_t dh, int16_t dv, bool slow) {
    // Moves the pixels already drawn, and puts the uncovered area into scratchRegion.
    mac::ScrollRect(&itemArea, dh, dv, scratchRegion);
    // The content shifts by the same amount, and SetBandsFrom re-centres the window and recomputes
    // the bands.
    SetBandsFrom(MakeRect(int32_t{contentRect.top} + dv, int32_t{contentRect.left} + dh,
                          int32_t{contentRect.bottom} + dv, int32_t{contentRect.right} + dh));
    DrawPopup(frameRect);
    if (slow) mac::Delay(kSlowScrollTicks, nullptr);
}

// ---- the closed box -------------------------------------------------------------------

void CTextPopupControlEditor::DrawSelf(const mac::Rect* area) {
    mac::RGBColor fore{};
    mac::GetForeColor(&fore);
    // The plate is drawn first and the text over it.
    DrawPlate(area);
    mac::Rect r = GetTextRect();
    r.left = Clamp16(int32_t{r.left} + static_cast<int16_t>(boxLeftInset));
    r.right = Clamp16(int32_t{r.right} - static_cast<int16_t>(boxRightInset));
    r.top = Clamp16(int32_t{r.top} + static_cast<int16_t>(boxVerticalOffset));
    r.bottom = Clamp16(int32_t{r.bottom} + static_cast<int16_t>(boxVerticalOffset));
    if (GetHilite()) {
        // While hilited, the pressed offsets shift the text.
        const auto dh = static_cast<int16_t>(pressedHOffset), dv = static_cast<int16_t>(pressedVOffset);
        r = MakeRect(int32_t{r.top} + dv, int32_t{r.left} + dh, int32_t{r.bottom} + dv, int32_t{r.right} + dh);
    }
    const mac::RGBColor color = GetTextColor();
    mac::RGBForeColor(&color);
    // The box form erases nothing and uses boxJustification and boxTextFace.
    DrawItem(itemOfStep(GetStepIndex()), r, true);
    mac::RGBForeColor(&fore);
}

mac::Rect CTextPopupControlEditor::GetTextRect() {
    mac::Rect r{};
    GetViewRect(&r);
    // Example: a view of 0,0,20,100 gives 1,1,18,99.
    return MakeRect(int32_t{r.top} + 1, int32_t{r.left} + 1, int32_t{r.bottom} - 2, int32_t{r.right} - 1);
}

mac::RGBColor CTextPopupControlEditor::GetTextColor() {
    mac::RGBColor color{};
    GetForeColor(&color);
    return color;
}

void CTextPopupControlEditor::UpdateFromControl() {
    const int32_t step = GetStepIndex();
    // Redraws only when the step has changed since it was last shown. DrawItem also reads
    // lastShownIndex.
    if (lastShownIndex != step) {
        mac::Rect r{};
        GetViewRect(&r);
        Update(&r);
    }
    lastShownIndex = step;
}

void CTextPopupControlEditor::InvalidateFromControl() {
    // Invalidates without recording the step, so the next UpdateFromControl still sees the change.
    if (lastShownIndex != GetStepIndex()) Invalidate();
}

// ---- the menu definition ----------------------------------------------------------------

void TextPopupMenuDefProc(int16_t message, mac::MenuRef menu, mac::Rect* menuRect, mac::Point hitPt,
                          void* whichItem) {
    // A menu with no editor is ignored.
    auto* editor = static_cast<CTextPopupControlEditor*>(popup::EditorOfMenu(menu));
    if (!editor) return;
    // Shared messages are answered by the helper. Only the theme-savvy and hilite messages are
    // handled here.
    if (popup::AnswerMenuMessage(editor, message, menuRect, hitPt, whichItem)) return;
    // Answers with a fixed value.
    if (message == mac::kMenuThemeSavvyMsg && whichItem) {
        *static_cast<int16_t*>(whichItem) = 0x7473;
    } else if (message == mac::kMenuHiliteItemMsg && whichItem) {
        const auto* hilite = static_cast<const mac::MenuHiliteData*>(whichItem);
        // Passes on the previous and new items.
        editor->HilitePopupItem(hitPt, hilite->previousItem, hilite->newItem);
    }
}

CCustomView* NewTextPopupControlEditor() { return new CTextPopupControlEditor; }
