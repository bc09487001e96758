// A pop-up menu: a list of texts, the value being the 0-based position of
// the chosen one. An item "-" is a separator line that counts as an item but
// cannot be chosen. UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/CParamDisplay.h"

namespace gui {

class COptionPopup;

class COptionMenu : public CParamDisplay {
public:
    // `background` is drawn normally, `backgroundPressed` while the list is
    // open (either may be null).
    COptionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background = nullptr,
                CBitmap* backgroundPressed = nullptr, int32_t style = 0);
    ~COptionMenu() override;

    // Appends an item (Mac Roman, at most 255 bytes kept); false for null.
    bool addEntry(const char* text);
    int32_t getNbEntries() const { return static_cast<int32_t>(entries.size()); }
    // The item at `index`, null outside the list.
    const char* getEntry(int32_t index) const;
    bool isSeparator(int32_t index) const;
    void removeAllEntry();
    // The position the value names, -1 when it names no item.
    int32_t getCurrent() const;
    // Sets the value to `index`; false (nothing changes) outside the list.
    bool setCurrent(int32_t index);

    // Background and the current item's text (none when the value names no
    // item).
    void draw(CDrawContext* context) override;
    // A left press opens the list in the frame as its modal view.
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;

    // The open list, or null.
    COptionPopup* getPopup() const { return popupOpen ? popup : nullptr; }

private:
    friend class COptionPopup;
    // Called by the list: `index` chosen (-1: closed unchanged).
    void popupClosed(CDrawContext* context, int32_t index);

    std::vector<std::string> entries;
    CBitmap* pressedBackground;
    COptionPopup* popup = nullptr;
    bool popupOpen = false;
};

// The list a menu opens: its items in rows, placed wholly inside the window.
// It takes every press while open: a press on an item chooses it, one
// outside the list (or Escape) closes it unchanged, one on a separator does
// nothing.
class COptionPopup : public CView {
public:
    static constexpr int32_t kRowHeight = 14;

    // Lays the list out for `menu` in a window of `window` size, the
    // current item over the menu where it fits.
    COptionPopup(COptionMenu* menu, CDrawContext* context, const CRect& window);
    ~COptionPopup() override;

    const CRect& getListRect() const { return list; }
    int32_t getRowHeight() const { return rowHeight; }
    // The row's rectangle in window coordinates.
    CRect rowRect(int32_t index) const;

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;
    int32_t onKeyDown(VstKeyCode& key) override;

private:
    friend class COptionMenu;
    COptionMenu* menu;
    CRect list;
    int32_t rowHeight = kRowHeight;
};

}  // namespace gui
