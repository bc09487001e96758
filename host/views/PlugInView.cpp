/*
 * Maintains a tree of rectangular views in one window port and routes drawing, mouse and key
 * events through it. Each view keeps a first-child and next-sibling list, and deleting a view
 * deletes its subtree. Drawing goes through brackets: BeginDrawing saves the current port, origin
 * and clip on a per-view stack and clips to the visible area, PopPortState restores them, and
 * DrawingBracket pairs the two. While an overlay port covers part of another port, drawing there
 * is clipped around the overlay and recorded in a global pending list, which is replayed when
 * SetOverlay clears the overlay. The view that dispatches clicks and keys holds the focused view.
 */
#include "host/views/PlugInView.h"

#include <algorithm>

#include "host/core/DAEError.h"
#include "host/core/PlugInResources.h"
#include "host/core/ProcessGroupInterface.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacResources.h"
#include "platform/mac/MacToolbox.h"

// The overlay's port and its rectangle in global coordinates, as set by SetOverlay; drawing in any
// other port avoids this rectangle.
mac::CGrafPtr gOverlayPort = nullptr;
mac::Rect gOverlayRect{0, 0, 0, 0};
// Drawing held back while the overlay is up: one entry per view, whose areas are merged.
SPendingUpdate gPendingUpdates[kMaxPendingUpdates]{};
int16_t gPendingUpdateCount = 0;
// The port background pattern that ApplyBackPattern replaced, held until RestoreBackPattern puts
// it back.
mac::PixPatHandle gSavedBackPixPat = nullptr;

namespace {

constexpr mac::Rect kEmptyRect{0, 0, 0, 0};
constexpr uint8_t kEnterKey = 3;
constexpr uint8_t kTabKey = 9;
constexpr uint8_t kReturnKey = 13;
constexpr uint8_t kEscapeKey = 27;

// The sum wraps in 16 bits: 32767 plus 1 gives -32768.
int16_t add16(int16_t a, int32_t b) { return static_cast<int16_t>(a + b); }

// Whether `outer` encloses `inner`, equal edges included.
bool encloses(const mac::Rect& outer, const mac::Rect& inner) {
    return outer.top <= inner.top && outer.left <= inner.left && outer.bottom >= inner.bottom &&
           outer.right >= inner.right;
}

// The overlay's rectangle in the current port's local coordinates.
mac::Rect overlayInCurrentPort() {
    mac::Point topLeft{gOverlayRect.top, gOverlayRect.left};
    mac::Point bottomRight{gOverlayRect.bottom, gOverlayRect.right};
    // GlobalToLocal converts for the current port; the caller runs inside a bracket, so this is
    // the view's port at the view's origin.
    mac::GlobalToLocal(&topLeft);
    mac::GlobalToLocal(&bottomRight);
    return mac::Rect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

// Regions made while a clip is set up, disposed whatever happens.
struct TempRegion {
    mac::RgnHandle rgn = mac::NewRgn();
    // A region that cannot be made throws -7053 before the clip is touched.
    TempRegion() { ThrowIfNil(rgn); }
    ~TempRegion() { mac::DisposeRgn(rgn); }
    TempRegion(const TempRegion&) = delete;
    TempRegion& operator=(const TempRegion&) = delete;
};

void yieldToHost() {
    // Lets the host process events during the mouse loops; without a process group the loops
    // simply continue.
    if (gProcessGroup) gProcessGroup->YieldToEvents();
}

}  // namespace

// A BeginDrawing whose EndDrawing runs however the scope is left.
class CPlugInView::DrawingBracket {
public:
    DrawingBracket(CPlugInView& view, const mac::Rect* area) : view(view) { view.BeginDrawing(area); }
    // Closes the bracket through the noexcept PopPortState, so unwinding through a bracket never
    // throws again.
    ~DrawingBracket() { view.PopPortState(); }
    DrawingBracket(const DrawingBracket&) = delete;
    DrawingBracket& operator=(const DrawingBracket&) = delete;

private:
    CPlugInView& view;
};

// ---- construction and the tree -------------------------------------------------------

CPlugInView::CPlugInView() = default;

CPlugInView::~CPlugInView() {
    while (CPlugInView* child = firstSubview) {
        firstSubview = child->nextSibling;
        // Each child is detached before it is deleted, so its destructor runs without a parent and
        // with no siblings.
        child->SetSuperview(nullptr);
        child->nextSibling = nullptr;
        delete child;
    }
    // Drawing held back for this view would otherwise be replayed on freed
    // memory when the overlay closes.
    int16_t kept = 0;
    for (int16_t i = 0; i < gPendingUpdateCount; ++i) {
        // The surviving entries keep their order, which fixes the order in which they are
        // replayed.
        if (gPendingUpdates[i].view != this) gPendingUpdates[kept++] = gPendingUpdates[i];
    }
    gPendingUpdateCount = kept;
    // Brackets are closed on every path; regions of one left open would leak.
    for (int16_t i = 0; i < portStateDepth; ++i) mac::DisposeRgn(portStates[i].savedClip);
}

void CPlugInView::Initialize() { BuildContents(); }

void CPlugInView::ReadItem(DialogItem*) {}

void CPlugInView::AddSubview(CPlugInView* view, bool intoContainer) {
    if (!view) return;
    if (intoContainer) {
        for (CPlugInView* child = firstSubview; child; child = child->nextSibling) {
            // The first child in list order whose rectangle encloses the new view takes it,
            // recursively; a view enclosed by no child joins this view's own list at its end.
            if (encloses(child->rect, view->rect)) {
                child->AddSubview(view, true);
                return;
            }
        }
    }
    if (!firstSubview) {
        firstSubview = view;
        view->SetSuperview(this);
        view->nextSibling = nullptr;
    } else {
        firstSubview->AppendSibling(view);
    }
}

void CPlugInView::AppendSibling(CPlugInView* view) {
    if (!view) return;
    // The appended view gets this sibling's parent, which for AddSubview is the adding view.
    view->SetSuperview(superview);
    CPlugInView* last = this;
    while (last->nextSibling) last = last->nextSibling;
    last->nextSibling = view;
    view->nextSibling = nullptr;
}

void CPlugInView::SetSuperview(CPlugInView* parent) { superview = parent; }

CPlugInView* CPlugInView::Root() {
    CPlugInView* root = this;
    while (root->superview) root = root->superview;
    return root;
}

CPlugInView* CPlugInView::FindViewAtPoint(mac::Point point) {
    if (!mac::PtInRect(point, &rect)) return nullptr;
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) {
        // The first child in list order that contains the point is searched further; its siblings
        // are not tried.
        if (mac::PtInRect(point, &child->rect)) return child->FindViewAtPoint(point);
    }
    return this;
}

CPlugInView* CPlugInView::FindSubviewByID(uint32_t id) {
    if (id == kNoViewID) return nullptr;
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) {
        // Direct children are checked before any deeper level, so a child with the ID wins over a
        // grandchild with the same ID.
        if (child->viewID == id) return child;
    }
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) {
        if (CPlugInView* found = child->FindSubviewByID(id)) return found;
    }
    return nullptr;
}

CPlugInView* CPlugInView::GetSuperview() const { return superview; }
CPlugInView* CPlugInView::GetFirstSubview() const { return firstSubview; }
CPlugInView* CPlugInView::GetNextSibling() const { return nextSibling; }
uint32_t CPlugInView::GetID() const { return viewID; }
bool CPlugInView::IsClickable() const { return clickable; }
void CPlugInView::SetClickable(bool on) { clickable = on; }
void CPlugInView::GetControlIndex(int32_t* index) const {
    if (index) *index = 0;
}
bool CPlugInView::IsProcessControlView() const { return false; }

// Only the root's answer counts; by default the root is never highlighted.
bool CPlugInView::IsHighlighted() const { return superview ? superview->IsHighlighted() : false; }

void CPlugInView::GetHighlightInfo(int16_t* first, int16_t* second, char* text) const {
    if (superview) return superview->GetHighlightInfo(first, second, text);
    if (second) *second = 0;
    if (text) text[0] = '\0';
}

void CPlugInView::Deactivate() {
    active = false;
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) child->Deactivate();
}

void CPlugInView::Activate() {
    active = true;
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) child->Activate();
}

void CPlugInView::SetGrafPort(mac::CGrafPtr newPort) {
    port = newPort;
    if (newPort) {
        mac::Rect bounds{};
        mac::GetPortBounds(newPort, &bounds);
        // The port bounds' top-left becomes the origin that every drawing bracket sets.
        portOrigin = mac::Point{bounds.top, bounds.left};
    } else if (CPlugInView* focused = focusView) {
        // The focused view loses its port first, so cancelling its edit
        // draws nothing into a window that is going away.
        if (focused != this) focused->SetGrafPort(nullptr);
        focused->EndFocus(false);
        focusView = nullptr;
    }
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) child->SetGrafPort(newPort);
}

mac::Rect CPlugInView::GetRect() const { return rect; }

void CPlugInView::GetVisibleRect(mac::Rect* r) const {
    mac::Rect visible{};
    // The visible area is the view's rectangle cut by its own limit and by every ancestor's
    // rectangle and limit.
    mac::SectRect(&limitRect, &rect, &visible);
    for (const CPlugInView* up = superview; up; up = up->superview) {
        mac::Rect bounded{};
        mac::SectRect(&up->limitRect, &up->rect, &bounded);
        mac::SectRect(&visible, &bounded, &visible);
    }
    *r = visible;
}

// ---- brackets and the overlay ----------------------------------------------------------

void CPlugInView::BeginDrawing(const mac::Rect* area) {
    ThrowIfNil(port);
    // A full stack throws -7400 before the port or clip has been changed.
    if (portStateDepth >= kPortStateDepth) throw CDAEError(kDAEConditionFalse);
    mac::RgnHandle savedClip = mac::NewRgn();
    ThrowIfNil(savedClip);

    mac::GrafPtr savedPort = nullptr;
    mac::GetPort(&savedPort);
    mac::SetPort(port);
    mac::PenMode(mac::patCopy);
    mac::TextMode(mac::patCopy);
    mac::GetClip(savedClip);
    mac::Rect bounds{};
    mac::GetPortBounds(port, &bounds);
    mac::SetOrigin(portOrigin.h, portOrigin.v);
    // The origin saved is the port bounds read before SetOrigin, which is the origin PopPortState
    // restores.
    portStates[portStateDepth++] = PortState{port, savedPort, mac::Point{bounds.top, bounds.left}, savedClip};

    // From here the bracket is open: a failure closes it again before it
    // reaches the caller, so the port is left as it was found.
    try {
        ClipForDrawing(area);
    } catch (...) {
        PopPortState();
        throw;
    }
}

void CPlugInView::ClipForDrawing(const mac::Rect* area) {
    mac::Rect visible{};
    GetVisibleRect(&visible);
    if (area) mac::SectRect(&visible, area, &visible);

    // An overlay in this view's own port needs no clipping around it.
    if (gOverlayPort && gOverlayPort != port) {
        const mac::Rect overlay = overlayInCurrentPort();
        mac::Rect common{};
        if (mac::SectRect(&overlay, &visible, &common)) {
            TempRegion clip;
            TempRegion cut;
            mac::RectRgn(clip.rgn, &visible);
            mac::RectRgn(cut.rgn, &overlay);
            // The clip becomes the visible area minus the overlay.
            mac::DiffRgn(clip.rgn, cut.rgn, clip.rgn);
            mac::SetClip(clip.rgn);
            // The whole visible area, not only the covered part, is redrawn once the overlay goes.
            DeferUpdate(visible);
            return;
        }
    }
    mac::ClipRect(&visible);
}

void CPlugInView::EndDrawing() {
    // Closing without an open bracket throws -7400; PopPortState alone would return silently.
    if (portStateDepth <= 0) throw CDAEError(kDAEConditionFalse);
    PopPortState();
}

void CPlugInView::PopPortState() noexcept {
    if (portStateDepth <= 0) return;
    const PortState state = portStates[--portStateDepth];
    // The slot is cleared so the destructor never disposes of a clip region that was already
    // disposed of.
    portStates[portStateDepth] = PortState{};
    // The origin and clip belong to the port this bracket focused, even if
    // something drawn inside it left another port current.
    mac::SetPort(state.focused);
    mac::SetOrigin(state.savedOrigin.h, state.savedOrigin.v);
    mac::SetClip(state.savedClip);
    mac::DisposeRgn(state.savedClip);
    // The port that was current before the bracket opened becomes current again last.
    mac::SetPort(state.savedPort);
}

void CPlugInView::DeferUpdate(const mac::Rect& area) {
    for (int16_t i = 0; i < gPendingUpdateCount; ++i) {
        if (gPendingUpdates[i].view == this) {
            // Areas merge into their bounding box: {0,0,10,10} and {5,5,20,20} give {0,0,20,20}.
            mac::UnionRect(&gPendingUpdates[i].area, &area, &gPendingUpdates[i].area);
            return;
        }
    }
    // A full list throws -7400; inside BeginDrawing this closes the bracket again.
    if (gPendingUpdateCount >= kMaxPendingUpdates) throw CDAEError(kDAEConditionFalse);
    gPendingUpdates[gPendingUpdateCount++] = SPendingUpdate{this, area};
}

void CPlugInView::SetOverlay(mac::CGrafPtr overlayPort, const mac::Rect* overlayRect) {
    gOverlayPort = overlayPort;
    if (overlayRect) {
        mac::Point topLeft{overlayRect->top, overlayRect->left};
        mac::Point bottomRight{overlayRect->bottom, overlayRect->right};
        // The rectangle is converted from the current port's local coordinates, so the overlay's
        // port must be current when this is called.
        mac::LocalToGlobal(&topLeft);
        mac::LocalToGlobal(&bottomRight);
        gOverlayRect = mac::Rect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
    }
    // While an overlay is set or replaced, held drawing stays pending.
    if (overlayPort) return;
    while (gPendingUpdateCount > 0) {
        const SPendingUpdate pending = gPendingUpdates[--gPendingUpdateCount];
        // Entries replay from last to first; with no overlay set, each Update draws instead of
        // deferring again.
        pending.view->Update(&pending.area);
    }
}

void ResetPlugInViewState() {
    gOverlayPort = nullptr;
    gOverlayRect = kEmptyRect;
    std::fill(std::begin(gPendingUpdates), std::end(gPendingUpdates), SPendingUpdate{});
    gPendingUpdateCount = 0;
    if (gSavedBackPixPat) mac::DisposePixPat(gSavedBackPixPat);
    gSavedBackPixPat = nullptr;
}

// ---- drawing ---------------------------------------------------------------------

void CPlugInView::Update(const mac::Rect* area) {
    if (!port) return;
    mac::Rect visible{};
    GetVisibleRect(&visible);
    // A requested area that misses the visible area draws nothing.
    if (area && !mac::SectRect(&visible, area, &visible)) return;
    DrawingBracket bracket(*this, &visible);
    Draw(&visible);
}

void CPlugInView::Draw(const mac::Rect* area) {
    const mac::Rect whole = area ? *area : rect;
    DrawSelf(&whole);
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) {
        mac::Rect common{};
        // Children are drawn in list order after the parent, so later siblings cover earlier ones
        // where they overlap.
        if (mac::SectRect(&child->rect, &whole, &common)) child->Draw(&common);
    }
}

void CPlugInView::DrawSelf(const mac::Rect* area) { EraseBackground(area); }

void CPlugInView::EraseBackground(const mac::Rect* area) {
    // Only the root erases; every subview draws over what its parents drew.
    if (superview) return;
    mac::Rect erase = rect;
    if (area && !mac::SectRect(area, &rect, &erase)) return;
    mac::RGBColor portBack{};
    // The port's background colour is saved here and restored after the erase, so the view's
    // colour does not stick to the port.
    mac::GetBackColor(&portBack);
    mac::RGBColor back{};
    GetBackColor(&back);
    mac::RGBBackColor(&back);
    ApplyBackPattern();
    mac::EraseRect(&erase);
    RestoreBackPattern();
    mac::RGBBackColor(&portBack);
}

void CPlugInView::GetForeColor(mac::RGBColor* color) const { *color = hilite ? kHiliteForeColor : foreColor; }

void CPlugInView::GetBackColor(mac::RGBColor* color) const {
    // Colour, like the back pattern, comes from the root, so the whole tree shares one background.
    if (superview) return superview->GetBackColor(color);
    *color = backColor;
}

void CPlugInView::SetForeColor(const mac::RGBColor& color) { foreColor = color; }
void CPlugInView::SetBackColor(const mac::RGBColor& color) { backColor = color; }

mac::PixPatHandle CPlugInView::GetBackPattern() const { return superview ? superview->GetBackPattern() : nullptr; }

void CPlugInView::ApplyBackPattern() {
    mac::GrafPtr current = nullptr;
    mac::GetPort(&current);
    mac::PixPatHandle pattern = GetBackPattern();
    if (!pattern) {
        mac::Pattern white{};
        // With no pattern, the background becomes plain white and nothing is saved, so
        // RestoreBackPattern does nothing.
        mac::BackPat(mac::GetQDGlobalsWhite(&white));
        return;
    }
    mac::PixPatHandle saved = mac::NewPixPat();
    // Without a handle to save into, the port's pattern is left unchanged and nothing is thrown.
    if (!saved) return;
    mac::GetPortBackPixPat(current, saved);
    mac::SetPortBackPixPat(current, pattern);
    // Only one pattern is kept; one left over from an unpaired apply is freed.
    if (gSavedBackPixPat) mac::DisposePixPat(gSavedBackPixPat);
    gSavedBackPixPat = saved;
}

void CPlugInView::RestoreBackPattern() {
    if (!gSavedBackPixPat) return;
    mac::GrafPtr current = nullptr;
    mac::GetPort(&current);
    // The port keeps a copy of what it is given, so the kept handle is ours
    // to free once it is back in place.
    mac::SetPortBackPixPat(current, gSavedBackPixPat);
    mac::DisposePixPat(gSavedBackPixPat);
    gSavedBackPixPat = nullptr;
}

mac::PixPatHandle CPlugInView::LoadPixPat(int16_t id) {
    mac::Handle raw = mac::Get1Resource(fourCC("ppat"), id);
    // The pattern is made only when the current resource file itself holds the 'ppat'; otherwise
    // null is returned.
    if (!raw) return nullptr;
    mac::PixPatHandle pattern = mac::GetPixPat(id);
    mac::ReleaseResource(raw);
    return pattern;
}

void CPlugInView::Idle(int32_t value) {
    // Children idle first; each view in the tree then yields once per call.
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) child->Idle(value);
    yieldToHost();
}

void CPlugInView::SetHilite(bool on) {
    // Redraws only on a real change, so repeated calls cost nothing.
    if (hilite == on) return;
    hilite = on;
    Update(nullptr);
}

// ---- invalidating and moving -----------------------------------------------------

void CPlugInView::Invalidate() {
    if (!port) return;
    // The bracket makes the port current at the view's origin, so the rectangle is read in the
    // port's coordinates.
    DrawingBracket bracket(*this, nullptr);
    mac::InvalWindowRect(mac::GetWindowFromPort(port), &rect);
}

void CPlugInView::Offset(int16_t dh, int16_t dv) {
    // A Rect is top, left, bottom, right; each edge moves with 16-bit wrap.
    rect = mac::Rect{add16(rect.top, dv), add16(rect.left, dh), add16(rect.bottom, dv), add16(rect.right, dh)};
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) child->Offset(dh, dv);
}

void CPlugInView::Show() {
    if (!IsHidden()) return;
    // Invalidating before and after the move redraws both the old place and the new one.
    Invalidate();
    Offset(-kHideDistance, 0);
    Invalidate();
}

void CPlugInView::Hide() {
    if (IsHidden()) return;
    Invalidate();
    Offset(kHideDistance, 0);
    Invalidate();
}

void CPlugInView::MoveBy(int16_t dh, int16_t dv) {
    if (dh == 0 && dv == 0) return;
    Invalidate();
    Offset(dh, dv);
    Invalidate();
}

void CPlugInView::MoveTo(int16_t horizontal, int16_t vertical) {
    // The deltas are taken from the top-left corner: left 40 moved to 100 gives dh 60.
    MoveBy(static_cast<int16_t>(horizontal - rect.left), static_cast<int16_t>(vertical - rect.top));
}

void CPlugInView::MoveAndRedraw(int16_t dh, int16_t dv) {
    if (!port) {
        // With no port there is nothing to draw, so only the geometry moves.
        Offset(dh, dv);
        return;
    }
    if (dh == 0 && dv == 0) return;
    DrawingBracket bracket(*this, nullptr);
    const mac::Rect before = rect;
    Offset(dh, dv);
    const mac::Rect after = rect;

    // What the move uncovered, as two rectangles: the rows above or below
    // the new place, and the columns beside it within its rows.
    mac::Rect rows = before;
    // For before {0,0,10,10}, dh 3 and dv 2, after is {2,3,12,13}; rows becomes {0,0,2,10} and
    // columns {2,0,10,3}, the L-shape that was uncovered.
    mac::Rect columns = kEmptyRect;
    mac::Rect common{};
    // When the two places do not overlap, rows is the whole old rectangle and columns stays empty.
    if (mac::SectRect(&before, &after, &common)) {
        columns = before;
        if (dv >= 0) {
            rows.bottom = after.top;
        } else {
            rows.top = after.bottom;
        }
        if (dh >= 0) {
            columns.right = after.left;
        } else {
            columns.left = after.right;
        }
        if (dh != 0 && dv != 0) {
            if (dv >= 0) {
                columns.top = after.top;
            } else {
                columns.bottom = after.bottom;
            }
        }
    }
    Update(&after);
    CPlugInView* root = Root();
    // The root redraws the uncovered parts, so whatever lay beneath the moved view appears again;
    // an empty rectangle draws nothing.
    root->Update(&rows);
    root->Update(&columns);
}

void CPlugInView::SubviewMoved(CPlugInView*) {}

// ---- the mouse -------------------------------------------------------------------

int32_t CPlugInView::MouseDown(const mac::EventRecord& event) {
    DrawingBracket bracket(*this, nullptr);
    DispatchClick(event);
    return 0;
}

void CPlugInView::DispatchClick(const mac::EventRecord& event) {
    CPlugInView* hit = FindViewAtPoint(event.where);
    while (hit && !hit->IsClickable()) hit = hit->GetSuperview();
    // A click away from the focused view ends its edit, cancelling it.
    if (focusView && focusView != hit) {
        focusView->EndFocus(false);
        focusView = nullptr;
    }
    if (!hit) return;
    // The clicked view starts its own editing in Click; it gets no BeginFocus.
    if (hit->CanFocus() && active) focusView = hit;
    const mac::EventRecord copy = event;
    hit->Click(copy);
}

void CPlugInView::Click(const mac::EventRecord& event) {
    if (draggable) {
        SetHilite(true);
        // The view stays hilited while its parent drags it.
        if (superview) superview->DragSubview(event, this);
        SetHilite(false);
    } else if (IsClickable()) {
        // A synthetic click skips tracking, since there is no real button press to follow.
        TrackMouse(event, event.message == kSyntheticClickMessage);
    }
}

void CPlugInView::TrackMouse(const mac::EventRecord&, bool synthetic) {
    if (synthetic || !mac::StillDown()) return;
    bool inside = false;
    while (mac::StillDown()) {
        mac::Point where{};
        mac::GetMouse(&where);
        // GetMouse reports points in the current port's local coordinates, matching the view's
        // rectangle.
        if (static_cast<bool>(mac::PtInRect(where, &rect)) != inside) {
            inside = !inside;
            SetHilite(inside);
        }
        yieldToHost();
    }
    // The view always ends unhilited, whether or not the button was released inside it.
    SetHilite(false);
}

void CPlugInView::DragSubview(const mac::EventRecord& event, CPlugInView* subview) {
    if (!subview) return;
    mac::Rect bounds = rect;
    // The one-pixel inset keeps the dragged view inside the parent's border.
    mac::InsetRect(&bounds, 1, 1);
    const mac::Point where = event.where;
    const mac::Rect moved = subview->rect;
    // The range of mouse points that keeps the subview inside `bounds`.
    const int16_t top = add16(bounds.top, where.v - moved.top);
    // With bounds {1,1,99,99}, subview {10,10,30,30} and a click at 15,15, the mouse stays between
    // 6 and 84 on both axes; at 6 the subview's top is 1.
    const int16_t left = add16(bounds.left, where.h - moved.left);
    const int16_t bottom = add16(bounds.bottom, where.v - moved.bottom);
    const int16_t right = add16(bounds.right, where.h - moved.right);
    mac::Point last = where;
    while (mac::StillDown()) {
        mac::Point pt{};
        mac::GetMouse(&pt);
        // When the range is empty its upper bound wins.
        if (pt.v < top) pt.v = top;
        // The upper bound is inclusive, and when top exceeds bottom, the point ends on bottom.
        if (pt.v >= bottom) pt.v = bottom;
        if (pt.h < left) pt.h = left;
        if (pt.h >= right) pt.h = right;
        if (!mac::EqualPt(pt, last)) {
            // Only the change since the last point is applied, so the subview follows the mouse
            // without drifting.
            subview->MoveAndRedraw(static_cast<int16_t>(pt.h - last.h), static_cast<int16_t>(pt.v - last.v));
            SubviewMoved(subview);
            last = pt;
        }
        yieldToHost();
    }
}

// ---- keys and focus --------------------------------------------------------------

int32_t CPlugInView::KeyDown(const mac::EventRecord& event, uint8_t* handled) {
    DrawingBracket bracket(*this, nullptr);
    uint8_t taken = 0;
    if (CPlugInView* focused = focusView) {
        // The low byte of the message is the character code.
        const auto key = static_cast<uint8_t>(event.message & 0xFF);
        switch (key) {
        case kEnterKey:
            // Enter commits the edit and begins a new one on the same view.
            focused->EndFocus(true);
            focused->BeginFocus();
            taken = 1;
            break;
        case kTabKey: {
            focused->EndFocus(true);
            taken = 1;
            const bool backwards = (event.modifiers & mac::shiftKey) != 0;
            // The focused view's siblings, in list order, that take the
            // focus and are clickable; the focused view is never chosen.
            CPlugInView* before = nullptr;   // without Shift: first before it; with: last before it
            CPlugInView* after = nullptr;    // without Shift: first after it; with: last after it
            bool passed = false;
            CPlugInView* parent = focused->superview;
            for (CPlugInView* v = parent ? parent->firstSubview : nullptr; v; v = v->nextSibling) {
                if (v == focused) {
                    passed = true;
                    continue;
                }
                if (!v->CanFocus() || !v->IsClickable()) continue;
                CPlugInView*& slot = passed ? after : before;
                // Forward keeps the first candidate found on each side of the focused view,
                // backward the last one.
                if (backwards || !slot) slot = v;
            }
            // With siblings A, F, B, C all eligible and F focused, Tab gives B and Shift-Tab gives
            // A; from C, Tab wraps to A. No candidate leaves nothing focused.
            CPlugInView* next = backwards ? (before ? before : after) : (after ? after : before);
            focusView = next;
            if (next) next->BeginFocus();
            break;
        }
        case kReturnKey:
            focused->EndFocus(true);
            // Return commits and drops the focus; Escape below cancels and drops it.
            focusView = nullptr;
            taken = 1;
            break;
        case kEscapeKey:
            focused->EndFocus(false);
            focusView = nullptr;
            taken = 1;
            break;
        default:
            // Other keys go to the focused view, which reports through taken whether it used them.
            focused->HandleKey(key, &taken);
            break;
        }
    }
    if (handled) *handled = taken;
    return 0;
}

int32_t CPlugInView::HandleKey(int16_t, uint8_t* handled) {
    // The base view uses no key.
    if (handled) *handled = 0;
    return 0;
}

void CPlugInView::EndFocus(bool) {}
void CPlugInView::BeginFocus() {}
// Base views never take the focus, so clicks and Tab pass them by.
bool CPlugInView::CanFocus() { return false; }

// ---- links and resources ---------------------------------------------------------

void CPlugInView::BuildContents() {
    // Only the root starts link resolution, which then covers the whole tree once.
    if (!superview) ResolveLinks();
}

void CPlugInView::ResolveLinks() {
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) child->ResolveLinks();
}

void CPlugInView::ReleaseLinks() {
    for (CPlugInView* child = firstSubview; child; child = child->nextSibling) child->ReleaseLinks();
}

// The value returned must be passed back to RestoreResourceFile.
int16_t CPlugInView::UseResourceFile() { return UsePlugInResourceFile(); }

void CPlugInView::RestoreResourceFile(int16_t file) { RestorePlugInResourceFile(file); }
