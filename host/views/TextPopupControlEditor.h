// The text popup editor (class "TextPopup"): a box showing the value text of
// the control's current step; a click pops up a menu listing the value text
// of every step, and choosing an item sets the control to that step. The
// menu draws, places, hit-tests and scrolls itself through its definition
// procedure (TextPopupMenuDefProc); it holds no items of its own.
//
// All rectangles of the open menu are global: the menu's port has its
// local coordinates equal to global ones. Sizes and places are worked out
// in 32 bits and a list holds no more rows than keep every rectangle well
// inside 16-bit coordinates.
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
// The rows of a list stop before their heights add up to more than this.
constexpr int32_t kPopupMaxListHeight = 16384;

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
    // One item's text in `rect`: erased and drawn in the menu's look, or in
    // box form aligned in the closed box.
    virtual void DrawItem(int16_t item, const mac::Rect& rect, bool boxForm);
    virtual void GetMenuSize(SPopupMenuSize* size);
    // The whole list's rectangle for the requested corner `point`, and the
    // axes to fit into the screen (bit 0 horizontal, bit 1 vertical).
    virtual void CalcPopupRect(mac::Rect* rect, mac::Point point, uint16_t* fit);
    virtual void DrawSelectedItem(int16_t item, const mac::Rect& rect, bool selected);
    virtual void MeasureItem(int16_t item, int16_t* width, int16_t* height);
    virtual bool AutoScroll(mac::Point mouse);
    virtual void ScrollMenu(int16_t dh, int16_t dv, bool slow);

    // The menu's handlers (called by TextPopupMenuDefProc).
    void DrawPopup(const mac::Rect& area);
    void PlacePopup(mac::Rect* menuRect, mac::Point point);
    void FindPopupItem(mac::Point mouse, mac::MenuTrackingData* data);
    void HilitePopupItem(mac::Point mouse, int16_t previous, int16_t item);

    // The open menu's geometry (kept after it closes).
    const mac::Rect& GetContentRect() const { return contentRect; }
    const mac::Rect& GetItemArea() const { return itemArea; }
    const mac::Rect& GetFrameRect() const { return frameRect; }
    uint16_t GetArrowFlags() const { return arrowFlags; }
    int16_t GetItemHeight() const { return itemHeight; }
    int32_t GetLastShownIndex() const { return lastShownIndex; }
    mac::MenuRef GetPopupMenu() const { return popupMenu; }

private:
    // Items the list holds: the steps, no more than fit the height limit.
    int32_t ListItemCount() const;
    mac::Rect ItemRect(int32_t item) const;
    void SetBandsFrom(const mac::Rect& content);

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
    int32_t listItems = 0;
    mac::RgnHandle scratchRegion = nullptr;
    mac::MenuRef popupMenu = nullptr;
};

void TextPopupMenuDefProc(int16_t message, mac::MenuRef menu, mac::Rect* menuRect, mac::Point hitPt,
                          void* whichItem);
CCustomView* NewTextPopupControlEditor();
