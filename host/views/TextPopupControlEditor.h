// The text popup editor (class "TextPopup"): a box showing the value text of
// the control's current step; a click pops up a menu listing the value text
// of every step, and choosing an item sets the control to that step. The
// menu draws, places, hit-tests and scrolls itself through its definition
// procedure (TextPopupMenuDefProc); it holds no items of its own.
//
// All rectangles of the open menu are global: the menu's port has its
// local coordinates equal to global ones. Every step is listed, however
// many: the open menu holds a window of rows around the current step, no
// taller than kPopupMaxListHeight, which slides along as the list scrolls,
// so each rectangle stays well inside 16-bit coordinates while the bands
// and the scrolling reach the whole list. Only the rows' rectangles depend
// on the window: item i stands for step index i - 1 in the editor (32-bit
// items) and, for every list of up to kPopupMaxMenuItems steps, in the menu
// too. A longer list has steps the menu's 16-bit items cannot name; there
// the menu's items count the rows of the window instead, so that each step
// can still be chosen.
//
// Host user-interface thread only; the popup is modal and changes the
// process-wide system font and overlay while it is open.
#pragma once

#include <cstdint>

#include "host/views/ControlEditor.h"
#include "platform/mac/MacMenus.h"

// The menu ID both popup editors use.
constexpr int16_t kPopupMenuID = 1000;
constexpr mac::RGBColor kPopupMenuBackColor{0xF5F5, 0xF7F7, 0xFBFB};
// Arrow bands of an open popup, and the gap kept from the screen's edges.
constexpr int16_t kPopupArrowBand = 12;
constexpr int16_t kPopupScreenMargin = 5;
constexpr int16_t kPopupMaxScrollStep = 16;
// Arrow band flags.
constexpr uint16_t kPopupBandDown = 1, kPopupBandUp = 2, kPopupBandRight = 4, kPopupBandLeft = 8;
// The window of rows an open list holds is no taller than this.
constexpr int32_t kPopupMaxListHeight = 16384;
// The most items the menu can name: the Menu Manager answers a chosen item
// as a positive signed 16-bit number.
constexpr int32_t kPopupMaxMenuItems = INT16_MAX;

struct SPopupMenuSize {
    int16_t height;
    int16_t width;
};

class CTextPopupControlEditor : public CControlEditor {
public:
    using MenuSize = SPopupMenuSize;

    CTextPopupControlEditor() = default;
    ~CTextPopupControlEditor() override;
    CTextPopupControlEditor(const CTextPopupControlEditor&) = delete;
    CTextPopupControlEditor& operator=(const CTextPopupControlEditor&) = delete;

    // Builds the contents, then the scratch region and the menu (-7053
    // when either cannot be made).
    void Initialize() override;
    // Runs the menu (a synthetic click opens nothing) and sets the step
    // chosen. System font, menu list, hilite and overlay are put back
    // however the popup ends.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override;
    // The plate and the current step's text.
    void DrawSelf(const mac::Rect* area) override;
    void UpdateFromControl() override;
    void InvalidateFromControl() override;

    virtual mac::Rect GetTextRect();
    virtual mac::RGBColor GetTextColor();
    // One item's text in `rect` (item i: step index i - 1): erased and drawn
    // in the menu's look, or in box form aligned in the closed box.
    virtual void DrawItem(int32_t item, const mac::Rect& rect, bool boxForm);
    // The size of the window of rows the open list holds (all of them when
    // they fit kPopupMaxListHeight), which it also chooses: around the
    // current step.
    virtual void GetMenuSize(SPopupMenuSize* size);
    // The rectangle of the window of rows for the requested corner `point`,
    // the current step's row under it, and the axes to fit into the screen
    // (bit 0 horizontal, bit 1 vertical).
    virtual void CalcPopupRect(mac::Rect* rect, mac::Point point, uint16_t* fit);
    virtual void DrawSelectedItem(int32_t item, const mac::Rect& rect, bool selected);
    virtual void MeasureItem(int32_t item, int16_t* width, int16_t* height);
    virtual bool AutoScroll(mac::Point mouse);
    virtual void ScrollMenu(int16_t dh, int16_t dv, bool slow);

    // The menu's handlers (called by TextPopupMenuDefProc); the items they
    // take and give are the menu's (see above).
    void DrawPopup(const mac::Rect& area);
    void PlacePopup(mac::Rect* menuRect, mac::Point point);
    void FindPopupItem(mac::Point mouse, mac::MenuTrackingData* data);
    void HilitePopupItem(mac::Point mouse, int16_t previous, int16_t item);

    // The open menu's geometry (kept after it closes). The content
    // rectangle holds the window's rows.
    const mac::Rect& GetContentRect() const { return contentRect; }
    const mac::Rect& GetItemArea() const { return itemArea; }
    const mac::Rect& GetFrameRect() const { return frameRect; }
    uint16_t GetArrowFlags() const { return arrowFlags; }
    int16_t GetItemHeight() const { return itemHeight; }
    int32_t GetLastShownIndex() const { return lastShownIndex; }
    mac::MenuRef GetPopupMenu() const { return popupMenu; }

private:
    // The editor's item a menu item names, and the other way round.
    int32_t ItemOfMenuItem(int32_t menuItem) const;
    int32_t MenuItemOfItem(int32_t item) const;
    // Whether the item is one of the window's rows.
    bool InWindow(int32_t item) const;
    mac::Rect ItemRect(int32_t item) const;
    // The whole list's rectangle (every step), clamped to 16 bits.
    mac::Rect ListRect() const;
    // Takes the window's rectangle, slides the window to keep the frame in
    // its middle, and sets the item area and bands from the whole list.
    void SetBandsFrom(const mac::Rect& content);
    void CentreWindowOnFrame();

    // 32 bits: a control may have more steps than 16 bits count.
    int32_t lastShownIndex = -1;
    int16_t fontNumber = 3;
    int16_t fontSize = 9;
    int16_t boxTextFace = 0;
    int32_t boxJustification = 0;
    int32_t boxLeftInset = 0;
    int32_t boxRightInset = 0;
    int32_t boxVerticalOffset = 0;
    int32_t pressedHOffset = 0;
    int32_t pressedVOffset = 0;
    int16_t itemHeight = 0;
    mac::Rect contentRect{};
    mac::Rect itemArea{};
    mac::Rect frameRect{};
    mac::Rect screenRect{};
    uint16_t arrowFlags = 0;
    // The steps the open list shows, the rows of its window, and the step
    // of the window's first row.
    int32_t listSteps = 0;
    int32_t windowRows = 0;
    int32_t windowFirst = 0;
    mac::RgnHandle scratchRegion = nullptr;
    mac::MenuRef popupMenu = nullptr;
};

void TextPopupMenuDefProc(int16_t message, mac::MenuRef menu, mac::Rect* menuRect, mac::Point hitPt,
                          void* whichItem);
CCustomView* NewTextPopupControlEditor();
