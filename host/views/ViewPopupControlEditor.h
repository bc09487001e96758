// The view popup editor (class "ViewPopup"): a click pops up a whole dialog
// tree built from a 'DLOG' resource, placed so that the centre of its first
// lent editor lies under the mouse. While the button is held, up to four
// control editors of that tree are lent to this editor's control, and every
// mouse sample reaches the tree as a synthetic click, so those editors work
// the control directly; the menu itself never yields an item. Closed, the
// editor draws only its background.
//
// Description: after the custom view's and the control editor's groups, a
// group holding the DLOG ID and up to four view IDs of the editors to lend,
// the first being the one centred under the mouse.
//
// Host user-interface thread only; the popup is modal and changes the
// process-wide system font and overlay while it is open.
#pragma once

#include <array>
#include <cstdint>

#include "host/views/ControlEditor.h"
#include "host/views/ItemListView.h"
#include "host/views/TextPopupControlEditor.h"
#include "platform/mac/MacMenus.h"

class CViewPopupControlEditor : public CControlEditor {
public:
    static constexpr size_t kMaxLentEditors = 4;
    using MenuSize = SPopupMenuSize;

    CViewPopupControlEditor() = default;
    ~CViewPopupControlEditor() override;
    CViewPopupControlEditor(const CViewPopupControlEditor&) = delete;
    CViewPopupControlEditor& operator=(const CViewPopupControlEditor&) = delete;

    // Builds the popped tree, then the scratch region and the menu (-7053
    // when either cannot be made).
    void Initialize() override;
    // Runs the popup (a synthetic click opens nothing). The lent editors are
    // attached to the control only while it runs; they, the system font, the
    // menu list and the overlay are put back however the popup ends.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override;
    // Builds the tree from the DLOG and finds the control editors to lend
    // (other kinds of views, and an ID named twice, are not lent); each is
    // released from whatever control view the tree bound it to. A DLOG
    // being built already further out (this popup sits in it, at any depth)
    // is refused with -7400, and nothing of the tree is kept.
    void BuildContents() override;
    // The background only.
    void DrawSelf(const mac::Rect* area) override;
    // The editor groups, then the DLOG ID and up to four editor IDs.
    void ReadDescription(SViewDescParser& parser) override;

    virtual void GetMenuSize(SPopupMenuSize* size);
    virtual void CalcPopupRect(mac::Rect* rect, mac::Point point, uint16_t* fit);
    virtual bool AutoScroll(mac::Point mouse);
    virtual void ScrollMenu(int16_t dh, int16_t dv);

    // The menu's handlers (called by ViewPopupMenuDefProc).
    void DrawPopup(const mac::Rect& area);
    void PlacePopup(mac::Rect* menuRect, mac::Point point);
    void FindPopupItem(mac::Point mouse, mac::MenuTrackingData* data);

    const mac::Rect& GetContentRect() const { return contentRect; }
    const mac::Rect& GetItemArea() const { return itemArea; }
    const mac::Rect& GetFrameRect() const { return frameRect; }
    uint16_t GetArrowFlags() const { return arrowFlags; }
    CDialogView* GetPopupView() const { return popupView; }
    CControlEditor* GetLentEditor(size_t i) const { return i < kMaxLentEditors ? popupEditors[i] : nullptr; }
    int16_t GetDLOGID() const { return popupDLOGID; }
    uint32_t GetLentEditorID(size_t i) const { return i < kMaxLentEditors ? popupEditorIDs[i] : 0; }
    mac::MenuRef GetPopupMenu() const { return popupMenu; }

private:
    int16_t fontNumber = 3;
    int16_t fontSize = 9;
    mac::Rect contentRect{};
    mac::Rect itemArea{};
    mac::Rect frameRect{};
    uint16_t arrowFlags = 0;
    mac::RgnHandle scratchRegion = nullptr;
    CDialogView* popupView = nullptr;
    std::array<CControlEditor*, kMaxLentEditors> popupEditors{};
    mac::MenuRef popupMenu = nullptr;
    int16_t popupDLOGID = 0;
    std::array<uint32_t, kMaxLentEditors> popupEditorIDs{fourCC("NONE"), fourCC("NONE"), fourCC("NONE"),
                                                         fourCC("NONE")};
};

void ViewPopupMenuDefProc(int16_t message, mac::MenuRef menu, mac::Rect* menuRect, mac::Point hitPt,
                          void* whichItem);
CCustomView* NewViewPopupControlEditor();
