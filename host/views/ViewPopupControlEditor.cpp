/*
 * Turns a control editor into a popup whose content is a dialog view tree. ReadDescription takes a
 * DLOG id and the four-character ids of editors inside that tree. BuildContents builds the tree
 * and detaches those editors so they can be lent out. On a real click, TrackMouse attaches the
 * lent editors to this editor's control view and runs a popup menu. The menu's definition
 * procedure forwards its messages through the editor's menu to PlacePopup, DrawPopup and
 * FindPopupItem, which share frameRect (the visible frame), contentRect (the whole tree) and
 * itemArea (the frame inside the arrow bands).
 */
#include "host/views/ViewPopupControlEditor.h"

#include <algorithm>
#include <memory>

#include "host/core/DAEError.h"
#include "host/views/PopupMenuSupport.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacToolbox.h"

using popup::Clamp16;
using popup::MakeRect;

namespace {

constexpr mac::RGBColor kDefaultViewForeColor{0x0000, 0x0000, 0x2222};
// Ticks ScrollMenu waits after each step, so a held mouse scrolls at a bounded pace.
constexpr uint32_t kScrollPauseTicks = 4;

// The view foreground colour for the popped tree's drawing and clicks; the
// port's colour comes back on leaving.
class TreeForeColor {
public:
    TreeForeColor() {
        mac::GetForeColor(&saved);
        mac::RGBForeColor(&kDefaultViewForeColor);
    }
    ~TreeForeColor() { mac::RGBForeColor(&saved); }
    TreeForeColor(const TreeForeColor&) = delete;
    TreeForeColor& operator=(const TreeForeColor&) = delete;

private:
    mac::RGBColor saved{};
};

// Squared distance from p to r (0 inside), in 64 bits.
int64_t DistanceToRect(mac::Point p, const mac::Rect& r) {
    // Right and bottom are exclusive, so with left 0 and right 10, h 10 is 1 away and h -3 is 3
    // away; squares of 16-bit spans can pass 32 bits.
    const int64_t dh = p.h < r.left ? int64_t{r.left} - p.h : (p.h >= r.right ? int64_t{p.h} - r.right + 1 : 0);
    const int64_t dv = p.v < r.top ? int64_t{r.top} - p.v : (p.v >= r.bottom ? int64_t{p.v} - r.bottom + 1 : 0);
    return dh * dh + dv * dv;
}

// The first device holding p; when none does (the mouse cannot be there,
// but a caller can ask), the nearest one.
mac::Rect DeviceUnder(mac::Point p) {
    mac::Rect nearest{};
    int64_t best = -1;
    for (mac::GDHandle device = mac::GetDeviceList(); device; device = mac::GetNextDevice(device)) {
        const mac::Rect r = (*device)->gdRect;
        const int64_t distance = DistanceToRect(p, r);
        if (distance == 0) return r;
        // The strict comparison keeps the earlier device on a tie; an empty device list answers an
        // all-zero rect.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = r;
        }
    }
    return nearest;
}

}  // namespace

CViewPopupControlEditor::~CViewPopupControlEditor() {
    // These exist only once Initialize has run; the tree is owned here.
    if (scratchRegion) mac::DisposeRgn(scratchRegion);
    if (popupMenu) mac::DisposeMenu(popupMenu);
    delete popupView;
}

void CViewPopupControlEditor::ReadDescription(SViewDescParser& parser) {
    // The base levels take their groups first, so TakeGroup hands this level the next one in
    // order.
    CControlEditor::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    popupDLOGID = static_cast<int16_t>(group.RequireToken(kViewTokenInteger).integer);
    for (uint32_t& id : popupEditorIDs) {
        const SViewDescToken* token = group.OptionalToken(kViewTokenOSType);
        // A group that runs out early ends here without the end check; the remaining ids keep
        // their earlier values. With (128 'abcd'), the DLOG id is 128, slot 0 is 'abcd', and the
        // loop returns at slot 1.
        if (!token) return;
        id = token->osType();
    }
    // Only reached when every slot is filled; any element left over throws -7400.
    group.ExpectGroupEnd();
}

void CViewPopupControlEditor::BuildContents() {
    // The unique_ptr frees the tree if SetDLOGID or Initialize throws; ownership passes to
    // popupView only on success.
    auto tree = std::make_unique<CDialogView>();
    tree->SetDLOGID(popupDLOGID);
    tree->Initialize();
    popupView = tree.release();
    for (size_t i = 0; i < kMaxLentEditors; ++i) {
        popupEditors[i] = nullptr;
        // An id of 'NONE' marks an unused slot.
        if (popupEditorIDs[i] == fourCC("NONE")) continue;
        auto* editor = dynamic_cast<CControlEditor*>(popupView->FindSubviewByID(popupEditorIDs[i]));
        // A missing id, a view that is no control editor, or an editor already taken by an earlier
        // slot leaves the slot null, so each editor is lent at most once.
        if (!editor || std::find(popupEditors.begin(), popupEditors.begin() + static_cast<long>(i), editor) !=
                           popupEditors.begin() + static_cast<long>(i))
            continue;
        // Released from the tree's own control view so that view's chain
        // no longer holds it.
        if (CControlView* owner = editor->GetControlView()) owner->DetachEditor(editor);
        // A lent editor has no control view until TrackMouse attaches it.
        editor->SetControlView(nullptr);
        popupEditors[i] = editor;
    }
    CPlugInView::BuildContents();
}

void CViewPopupControlEditor::Initialize() {
    CPlugInView::Initialize();
    scratchRegion = mac::NewRgn();
    ThrowIfNil(scratchRegion);
    // The menu carries this editor, so ViewPopupMenuDefProc can find it again through
    // popup::EditorOfMenu.
    popupMenu = popup::MakePopupMenu(ViewPopupMenuDefProc, this);
}

// The tree never draws in place; it is shown only inside the popup.
void CViewPopupControlEditor::DrawSelf(const mac::Rect* area) { EraseBackground(area); }

// ---- the popup ------------------------------------------------------------------------

void CViewPopupControlEditor::TrackMouse(const mac::EventRecord& event, bool synthetic) {
    if (!mac::StillDown()) return;
    // A synthetic event gets the base tracking and opens no popup.
    if (synthetic) {
        CPlugInView::TrackMouse(event, synthetic);
        return;
    }
    // Declared before lending, so it is destroyed after it: the editors are detached before the
    // overlay goes.
    popup::MenuSession session(popupMenu, fontNumber, fontSize);
    // Gives the lent editors back and takes the tree's port away however
    // the popup ends; runs before the session closes the overlay.
    struct Lending {
        CViewPopupControlEditor* editor;
        CControlView* control;
        std::array<bool, kMaxLentEditors> attached{};
        // Only slots marked attached are detached, so an AttachEditor that throws partway leaves
        // nothing half given back; errors are swallowed because this can run during unwinding.
        ~Lending() {
            try {
                for (size_t i = 0; i < kMaxLentEditors; ++i)
                    if (attached[i]) control->DetachEditor(editor->popupEditors[i]);
                if (editor->popupView) editor->popupView->SetGrafPort(nullptr);
            } catch (...) {
                // Nothing more can be given back.
            }
        }
    } lending{this, GetControlView()};

    mac::CalcMenuSize(popupMenu);
    mac::Point where = event.where;
    // The menu is placed in global coordinates.
    mac::LocalToGlobal(&where);
    // Without a control view, nothing is lent, but the popup still opens.
    if (lending.control) {
        for (size_t i = 0; i < kMaxLentEditors; ++i) {
            if (!popupEditors[i]) continue;
            lending.control->AttachEditor(popupEditors[i]);
            lending.attached[i] = true;
        }
    }
    // No item is lined up with the point, and the result is unused because FindPopupItem always
    // reports item 0.
    mac::PopUpMenuSelect(popupMenu, where.v, where.h, 0);
}

void CViewPopupControlEditor::GetMenuSize(SPopupMenuSize* size) {
    mac::Rect r{};
    if (popupView) popupView->GetViewRect(&r);
    // Without a tree, the size is 0 by 0.
    size->height = Clamp16(popup::Height(r));
    size->width = Clamp16(popup::Width(r));
}

void CViewPopupControlEditor::CalcPopupRect(mac::Rect* rect, mac::Point point, uint16_t* fit) {
    int32_t top = point.v, left = point.h;
    // Shifts the tree so the first lent editor's centre falls on the click. With a click at
    // (v100,h200), tree origin (0,0) and centre (30,40), top is 70 and left is 160.
    if (popupEditors[0] && popupView) {
        const mac::Point centre = popupEditors[0]->GetCenter();
        mac::Rect tree{};
        popupView->GetViewRect(&tree);
        left += int32_t{tree.left} - centre.h;
        top += int32_t{tree.top} - centre.v;
    }
    SPopupMenuSize size{};
    GetMenuSize(&size);
    *rect = MakeRect(top, left, top + size.height, left + size.width);
    *fit = 0;
}

void CViewPopupControlEditor::PlacePopup(mac::Rect* menuRect, mac::Point point) {
    using popup::FitSpan;
    using popup::Height;
    using popup::Width;
    mac::Rect r{};
    uint16_t fit = 0;
    CalcPopupRect(&r, point, &fit);
    const mac::Rect device = DeviceUnder(point);
    const mac::Rect s =
        MakeRect(int32_t{device.top} + kPopupScreenMargin, int32_t{device.left} + kPopupScreenMargin,
                 int32_t{device.bottom} - kPopupScreenMargin, int32_t{device.right} - kPopupScreenMargin);
    // Bit 1 asks for a horizontal fit and bit 2 for a vertical one; the vertical fit is skipped
    // when a horizontal fit was asked and FitSpan answers false. With the 0 from CalcPopupRect,
    // neither runs.
    if (!(fit & 1) || FitSpan(&r, true, s.left, s.right)) {
        if (fit & 2) FitSpan(&r, false, s.top, s.bottom);
    }

    mac::Rect v{};
    if (popup::Meets(r, s)) {
        v = popup::Intersection(r, s);
    } else {
        // The frame moves onto the device; the tree stays, so the bands
        // point towards it.
        v = r;
        if (FitSpan(&v, true, s.left, s.right)) FitSpan(&v, false, s.top, s.bottom);
    }
    // A clipped frame grows back towards the content's size from the edge not against the limit.
    // With s 20..780 and r 700..900, v is 700..780, then 580..780; the tree hangs below it,
    // scrolled.
    if (Height(v) < Height(r)) {
        if (v.top > s.top) v.top = Clamp16(int32_t{v.bottom} - Height(r));
        else if (v.bottom < s.bottom) v.bottom = Clamp16(int32_t{v.top} + Height(r));
    }
    if (Width(v) < Width(r)) {
        if (v.left > s.left) v.left = Clamp16(int32_t{v.right} - Width(r));
        else if (v.right < s.right) v.right = Clamp16(int32_t{v.left} + Width(r));
    }
    // Clipped again, so the frame never leaves the inset device.
    v = popup::Intersection(v, s);

    frameRect = v;
    contentRect = r;
    // Also sets itemArea, the frame less the arrow bands.
    arrowFlags = popup::ArrowBands(frameRect, contentRect, &itemArea);
    *menuRect = v;
}

void CViewPopupControlEditor::DrawPopup(const mac::Rect& area) {
    if (!popupView) return;
    // Binds the tree on the first draw of each popup. The port is the one drawn into, and Lending
    // clears it, so the next popup binds again.
    if (!popupView->GetGrafPort()) {
        popupView->MoveTo(contentRect.left, contentRect.top);
        popupView->SetLimitRect(itemArea);
        mac::GrafPtr port = nullptr;
        mac::GetPort(&port);
        popupView->SetGrafPort(port);
        const mac::Rect overlay = MakeRect(int32_t{frameRect.top} - 1, int32_t{frameRect.left} - 1,
                                           int32_t{frameRect.bottom} + 2, int32_t{frameRect.right} + 2);
        // The overlay reaches one pixel above and left of the frame and two below and right.
        SetOverlay(port, &overlay);
    }
    popup::DrawArrowBands(frameRect, arrowFlags, area);
    TreeForeColor color;
    popupView->Update(&area);
}

void CViewPopupControlEditor::FindPopupItem(mac::Point mouse, mac::MenuTrackingData* data) {
    AutoScroll(mouse);
    if (popupView) {
        mac::EventRecord event{};
        event.what = mac::mouseDown;
        event.message = kSyntheticClickMessage;
        event.when = mac::TickCount();
        event.where = mouse;
        event.modifiers = mac::btnState;
        TreeForeColor color;
        // Clicks reach the tree's editors directly; the menu itself never selects an item.
        popupView->MouseDown(event);
    }
    data->itemSelected = 0;
    data->itemUnderMouse = 0;
    IdleControlView();
}

bool CViewPopupControlEditor::AutoScroll(mac::Point mouse) {
    // Scrolls only while the mouse is in the frame but beyond itemArea, in the arrow bands. If 80
    // pixels of content are hidden above, dv is the lesser of 80 and kPopupMaxScrollStep.
    if (!popup::Inside(mouse, frameRect)) return false;
    const mac::Rect& v = frameRect;
    const mac::Rect& in = itemArea;
    const mac::Rect& r = contentRect;
    int32_t dv = 0, dh = 0;
    if (mouse.v < in.top) dv = std::min<int32_t>(int32_t{v.top} - r.top, kPopupMaxScrollStep);
    if (mouse.v > in.bottom) dv = std::max<int32_t>(int32_t{v.bottom} - r.bottom, -kPopupMaxScrollStep);
    if (mouse.h < in.left) dh = std::min<int32_t>(int32_t{v.left} - r.left, kPopupMaxScrollStep);
    if (mouse.h > in.right) dh = std::max<int32_t>(int32_t{v.right} - r.right, -kPopupMaxScrollStep);
    if (dh == 0 && dv == 0) return false;
    ScrollMenu(static_cast<int16_t>(dh), static_cast<int16_t>(dv));
    return true;
}

void CViewPopupControlEditor::ScrollMenu(int16_t dh, int16_t dv) {
    // The pixels move within itemArea, and the area left uncovered is collected in scratchRegion.
    mac::ScrollRect(&itemArea, dh, dv, scratchRegion);
    mac::Rect uncovered{};
    mac::GetRegionBounds(scratchRegion, &uncovered);
    contentRect = MakeRect(int32_t{contentRect.top} + dv, int32_t{contentRect.left} + dh,
                           int32_t{contentRect.bottom} + dv, int32_t{contentRect.right} + dh);
    // Content and tree move by the same amount, so contentRect keeps matching the tree's place.
    if (popupView) popupView->Offset(dh, dv);
    const uint16_t before = arrowFlags;
    arrowFlags = popup::ArrowBands(frameRect, contentRect, &itemArea);
    if (popupView) popupView->SetLimitRect(itemArea);
    // When the bands are unchanged, only the uncovered strip needs drawing; otherwise the whole
    // frame is redrawn.
    DrawPopup(arrowFlags == before ? uncovered : frameRect);
    mac::Delay(kScrollPauseTicks, nullptr);
}

// ---- the menu definition ----------------------------------------------------------------

void ViewPopupMenuDefProc(int16_t message, mac::MenuRef menu, mac::Rect* menuRect, mac::Point hitPt,
                          void* whichItem) {
    auto* editor = static_cast<CViewPopupControlEditor*>(popup::EditorOfMenu(menu));
    // A menu with no editor attached has its messages ignored.
    if (!editor) return;
    popup::AnswerMenuMessage(editor, message, menuRect, hitPt, whichItem);
}

// The ViewFactory for this class; the caller owns the new view.
CCustomView* NewViewPopupControlEditor() { return new CViewPopupControlEditor; }
