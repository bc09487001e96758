/*
 * A menu keeps its items as strings and its choice as a whole-number value, and a left press
 * builds a COptionPopup over it that the frame makes its modal and focus view. The popup draws the
 * rows and turns a press or Escape into a call to popupClosed, which takes it out of the frame,
 * sets the value and tells the listener. Menu and popup point at each other, and each side clears
 * the other's pointer before or while being deleted. A closed popup stays allocated until the next
 * opening or the menu's destruction.
 */
#include "platform/gui/COptionMenu.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace gui {

// ---- COptionMenu -----------------------------------------------------------------

COptionMenu::COptionMenu(const CRect& rect, CControlListener* l, int32_t t, CBitmap* bitmap,
                         CBitmap* pressed, int32_t style)
    : CParamDisplay(rect, bitmap, style), pressedBackground(pressed) {
    listener = l;
    tag = t;
    // Holds the pressed bitmap for the menu's lifetime; the destructor's forget() balances it.
    if (pressedBackground) pressedBackground->remember();
}

COptionMenu::~COptionMenu() {
    if (popup) {
        // Detached first so the popup's destructor does not write popup and popupOpen back into
        // this dying menu.
        popup->menu = nullptr;
        delete popup;  // leaves the frame first if it is still open
    }
    if (pressedBackground) pressedBackground->forget();
}

bool COptionMenu::addEntry(const char* text) {
    if (!text) return false;
    entries.emplace_back(text, strnlen(text, 255));
    return true;
}

const char* COptionMenu::getEntry(int32_t index) const {
    if (index < 0 || index >= getNbEntries()) return nullptr;
    return entries[static_cast<size_t>(index)].c_str();
}

bool COptionMenu::isSeparator(int32_t index) const {
    const char* text = getEntry(index);
    // Only an item whose whole text is a single dash is a separator; an index outside the list is
    // none.
    return text && std::strcmp(text, "-") == 0;
}

void COptionMenu::removeAllEntry() {
    entries.clear();
    setDirty();
}

int32_t COptionMenu::getCurrent() const {
    // Values are whole positions; anything else names no item.
    if (!(value >= 0.0f) || value >= static_cast<float>(entries.size()) || value != std::floor(value))
        return -1;
    return static_cast<int32_t>(value);
}

bool COptionMenu::setCurrent(int32_t index) {
    if (index < 0 || index >= getNbEntries()) return false;
    setValue(static_cast<float>(index));
    return true;
}

void COptionMenu::draw(CDrawContext* context) {
    if (!(look.style & kNoDrawStyle)) {
        // The pressed bitmap replaces the background only while the list is open and one was
        // given.
        drawTextBack(context, size, popupOpen && pressedBackground ? pressedBackground : background, backOffset,
                     transparent, look);
        // The chosen item keeps off the menu's edges, as its popup rows do.
        CRect inside = size;
        inside.left += 3;
        inside.right -= 2;
        // When the value names no item, getEntry gets -1 and answers null, so drawStyledText draws
        // only the bevel.
        drawStyledText(context, getEntry(getCurrent()), inside, look);
    }
    setDirty(false);
}

void COptionMenu::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    // Without a context the buttons read as none, so the press is ignored.
    if (buttons == kReadButtons) buttons = context ? context->getMouseButtons() : 0;
    // A press while the list is open, on an empty menu or on a menu in no frame opens nothing.
    if (!(buttons & kLButton) || !frame || popupOpen || entries.empty()) return;
    if (popup) {
        // A list left from an earlier opening has already been taken out of the frame; it is
        // detached and deleted before a new one is built.
        popup->menu = nullptr;
        delete popup;
    }
    popup = new COptionPopup(this, context, frame->getViewSize());
    frame->addView(popup);
    // Refused when another view is already modal; the list is taken out again and the menu stays
    // closed.
    if (!frame->setModalView(popup)) {
        frame->removeView(popup);
        return;
    }
    frame->setFocusView(popup);
    popupOpen = true;
    setDirty();
}

void COptionMenu::popupClosed(CDrawContext* context, int32_t index) {
    popupOpen = false;
    setDirty();
    // The list calls this from its own mouse or key handler, so it is only taken out of the frame
    // here; the object is deleted at the next opening or with the menu.
    if (frame && popup) frame->removeView(popup);
    // Closing unchanged leaves the value alone and tells no listener.
    if (index < 0) return;
    setValue(static_cast<float>(index));
    if (listener) listener->valueChanged(context, this);
}

// ---- COptionPopup ----------------------------------------------------------------

COptionPopup::COptionPopup(COptionMenu* owner, CDrawContext* context, const CRect& window)
    : CView(CRect()), menu(owner) {
    const int32_t count = menu->getNbEntries();
    int32_t widest = 0;
    if (context) {
        // The menu's font is set only for measuring; the context's own font and size are put back
        // afterwards.
        const int32_t oldFont = context->getFont(), oldSize = context->getFontSize();
        context->setFont(menu->getFont());
        for (int32_t i = 0; i < count; ++i)
            widest = std::max(widest, context->getStringWidth(menu->getEntry(i)));
        context->setFont(oldFont, oldSize);
    }
    const CRect& at = menu->getViewSize();
    // E.g. a menu 80 wide whose widest item measures 100 gets a list 116 wide, cut to the window's
    // width if that is smaller.
    const int32_t width = std::min(std::max(at.width(), widest + 16), window.width());
    // Rows shrink when the whole list would not fit the window's height.
    if (count > 0 && count * rowHeight > window.height()) rowHeight = std::max(window.height() / count, 1);
    // E.g. 20 items in a window 200 high get rows of 10 instead of 14, and the list is 200 high.
    const int32_t height = std::min(count * rowHeight, window.height());
    const int32_t current = std::max(menu->getCurrent(), 0);
    // The current row is placed over the menu: with item 2 current and the menu's top at 50 the
    // list starts at 22; with no current item the first row is used.
    int32_t left = at.left, top = at.top - current * rowHeight;
    // Width and height never exceed the window's, so each clamp range is valid and the list ends
    // up wholly inside the window.
    left = std::clamp(left, window.left, window.right - width);
    top = std::clamp(top, window.top, window.bottom - height);
    list = CRect(left, top, left + width, top + height);
    size = list;
    mouseableArea = window;  // every press is the list's while it is open
}

COptionPopup::~COptionPopup() {
    // Cleared only while still attached; the menu detaches the list itself before deleting it.
    if (menu) {
        menu->popup = nullptr;
        menu->popupOpen = false;
    }
}

CRect COptionPopup::rowRect(int32_t index) const {
    return CRect(list.left, list.top + index * rowHeight, list.right, list.top + (index + 1) * rowHeight);
}

void COptionPopup::draw(CDrawContext* context) {
    if (!menu) return;
    context->setFillColor(CColor{238, 238, 238, 255});
    context->fillRect(list);
    context->setFrameColor(kBlackCColor);
    context->drawRect(list);
    TextLook look = menu->getTextLook();
    look.style = 0;
    look.textTransparent = true;
    look.align = kLeftText;
    const int32_t current = menu->getCurrent();
    for (int32_t i = 0; i < menu->getNbEntries(); ++i) {
        const CRect row = rowRect(i);
        if (menu->isSeparator(i)) {
            context->setFrameColor(kGreyCColor);
            context->moveTo(CPoint(row.left + 2, row.top + row.height() / 2));
            context->lineTo(CPoint(row.right - 3, row.top + row.height() / 2));
            continue;
        }
        if (i == current) {
            context->setFillColor(CColor{181, 213, 255, 255});
            // The highlight stays one pixel inside the list's outline.
            context->fillRect(CRect(row.left + 1, row.top, row.right - 1, row.bottom));
        }
        drawStyledText(context, menu->getEntry(i), CRect(row.left + 6, row.top, row.right - 2, row.bottom), look);
    }
    setDirty(false);
}

void COptionPopup::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!menu) return;
    if (buttons == kReadButtons) buttons = context ? context->getMouseButtons() : 0;
    // Either the left or the right button chooses; a call with neither set does nothing.
    if (!(buttons & (kLButton | kRButton))) return;
    if (!list.pointInside(where)) {
        menu->popupClosed(context, -1);
        return;
    }
    // E.g. with the list's top at 22 and rows of 14, a press at v = 50 falls in row 2.
    const int32_t index = (where.v - list.top) / rowHeight;
    // A separator, or a point past the last row, keeps the list open.
    if (index >= menu->getNbEntries() || menu->isSeparator(index)) return;
    menu->popupClosed(context, index);
}

int32_t COptionPopup::onKeyDown(VstKeyCode& key) {
    // Only Escape is handled here; any other key answers -1.
    if (!menu || key.virt != VKEY_ESCAPE) return -1;
    menu->popupClosed(nullptr, -1);
    return 1;
}

}  // namespace gui
