/*
 * Implements the view tree: plain views draw a background bitmap and ignore input, containers keep
 * an ordered list of child views that they draw, hit-test and mark dirty recursively, and controls
 * hold a bounded value. A container links a view through attached and unlinks it through removed
 * plus a notice to the frame. Drawing runs down the tree from drawRect under a clip rectangle and
 * clears dirty flags as it goes.
 */
#include "platform/gui/CView.h"

#include <algorithm>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace gui {

// ---- CView -------------------------------------------------------------------

CView::CView(const CRect& rect) : size(rect), mouseableArea(rect) {}

// Views deleted by removeAll skip this, because removeView has already cleared their parent.
CView::~CView() {
    // A view deleted while still held leaves its container first.
    if (parent && parent->isContainer()) static_cast<CViewContainer*>(parent)->removeView(this);
    // Gives up the hold that setBackground took on the bitmap.
    if (background) background->forget();
}

void CView::draw(CDrawContext* context) {
    if (background) {
        if (transparent) background->drawTransparent(context, size);
        else background->draw(context, size);
    }
    setDirty(false);
}

void CView::drawBackgroundRect(CDrawContext* context, const CRect& rect) {
    (void)context, (void)rect;
}

void CView::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context, (void)where, (void)buttons;
}

bool CView::onWheel(CDrawContext* context, const CPoint& where, float distance) {
    (void)context, (void)where, (void)distance;
    return false;
}

int32_t CView::onKeyDown(VstKeyCode& key) { return (void)key, -1; }
int32_t CView::onKeyUp(VstKeyCode& key) { return (void)key, -1; }
int32_t CView::onText(const char* utf8) { return (void)utf8, -1; }
void CView::looseFocus(CDrawContext* context) { (void)context; }

void CView::setViewSize(const CRect& rect) {
    size = rect;
    setDirty(true);
}

void CView::setBackground(CBitmap* bitmap) {
    // Setting the same bitmap again returns early, so the view is not marked dirty and its hold is
    // unchanged.
    if (bitmap == background) return;
    if (bitmap) bitmap->remember();
    if (background) background->forget();
    background = bitmap;
    setDirty(true);
}

void CView::attached(CView* newParent, CFrame* newFrame) {
    parent = newParent;
    // A null frame keeps the one already set, such as the frame a container got at construction.
    if (newFrame) frame = newFrame;
}

void CView::removed(CView* oldParent) {
    // A removal notice from any other parent is ignored.
    if (parent == oldParent) parent = nullptr;
}

// ---- CViewContainer ----------------------------------------------------------

CViewContainer::CViewContainer(const CRect& rect, CFrame* owner, CBitmap* bitmap) : CView(rect) {
    frame = owner;
    if (bitmap) setBackground(bitmap);
}

CViewContainer::~CViewContainer() { removeAll(true); }

bool CViewContainer::addView(CView* view) {
    // A view that already has a parent is refused, so no view sits in two containers at once.
    if (!view || view == this || view->isAttached()) return false;
    views.push_back(view);
    view->attached(this, frame);
    view->setDirty(true);
    return true;
}

bool CViewContainer::removeView(CView* view) {
    auto it = std::find(views.begin(), views.end(), view);
    if (it == views.end()) return false;
    views.erase(it);
    view->removed(this);
    if (frame) frame->viewRemoved(view);
    return true;
}

void CViewContainer::removeAll(bool deleteViews) {
    while (!views.empty()) {
        CView* view = views.back();
        removeView(view);
        // The view's parent is already null here, so its destructor does not remove it a second
        // time.
        if (deleteViews) delete view;
    }
}

bool CViewContainer::isChild(const CView* view) const {
    return std::find(views.begin(), views.end(), view) != views.end();
}

CView* CViewContainer::getView(int32_t index) const {
    if (index < 0 || index >= getNbViews()) return nullptr;
    return views[static_cast<size_t>(index)];
}

void CViewContainer::attached(CView* newParent, CFrame* newFrame) {
    CView::attached(newParent, newFrame);
    // Children are given this container's frame, so a whole subtree learns the frame when its root
    // is attached.
    for (CView* view : views) view->attached(this, frame);
}

void CViewContainer::draw(CDrawContext* context) { drawRect(context, size); }

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect& rect) {
    const CRect area = rect.intersection(size);
    if (area.isEmpty()) return;
    if (background) {
        // Maps the area into bitmap coordinates: with the view at (100,50), the area at (120,60)
        // and offset (0,0), drawing starts from bitmap point (20,10).
        const CPoint from(backgroundOffset.h + area.left - size.left, backgroundOffset.v + area.top - size.top);
        if (transparent) background->drawTransparent(context, area, from);
        else background->draw(context, area, from);
    } else if (!transparent) {
        context->setFillColor(backColor);
        context->fillRect(area);
    }
}

void CViewContainer::drawRect(CDrawContext* context, const CRect& rect) {
    const CRect area = rect.intersection(size);
    if (area.isEmpty()) return;
    const CRect outer = context->getClipRect();
    // The clip is narrowed to what is also inside the caller's clip, then restored at the end so
    // later siblings are unaffected.
    context->setClipRect(area.intersection(outer));
    drawBackgroundRect(context, area);
    // Views are drawn in add order, so later ones cover earlier ones; child containers recurse
    // with the same area.
    for (CView* view : views) {
        if (!view->getViewSize().intersects(area)) continue;
        if (view->isContainer()) {
            static_cast<CViewContainer*>(view)->drawRect(context, area);
        } else {
            view->draw(context);
            view->setDirty(false);
        }
    }
    dirty = false;
    context->setClipRect(outer);
}

CView* CViewContainer::getViewAt(const CPoint& where, bool deep) const {
    // The search starts from the last added view, the one drawn on top, and tests the mouseable
    // area rather than the view size.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        CView* view = *it;
        if (!view->getMouseEnabled() || !view->getMouseableArea().pointInside(where)) continue;
        if (deep && view->isContainer()) {
            CView* inner = static_cast<CViewContainer*>(view)->getViewAt(where, true);
            return inner ? inner : view;
        }
        return view;
    }
    return nullptr;
}

void CViewContainer::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    // Presses inside the container never reach views behind it, even where
    // none of its own views lies.
    if (CView* view = getViewAt(where, false)) view->mouse(context, where, buttons);
}

bool CViewContainer::onWheel(CDrawContext* context, const CPoint& where, float distance) {
    CView* view = getViewAt(where, false);
    return view ? view->onWheel(context, where, distance) : false;
}

void CViewContainer::setDirty(bool value) {
    dirty = value;
    // Clearing reaches every descendant, while marking only flags the container itself.
    if (!value) clearDirty();
}

bool CViewContainer::isDirty() const {
    if (dirty) return true;
    // The container is dirty when it or any descendant is.
    return std::any_of(views.begin(), views.end(), [](const CView* v) { return v->isDirty(); });
}

void CViewContainer::collectDirty(std::vector<CView*>& out) {
    for (CView* view : views) {
        if (view->isContainer()) {
            auto* inner = static_cast<CViewContainer*>(view);
            if (inner->dirty) out.push_back(inner);
            else inner->collectDirty(out);
        } else if (view->isDirty()) {
            out.push_back(view);
        }
    }
}

void CViewContainer::clearDirty() {
    dirty = false;
    for (CView* view : views) view->setDirty(false);
}

// ---- CControl ----------------------------------------------------------------

CControl::CControl(const CRect& rect, CControlListener* l, int32_t t, CBitmap* bitmap)
    : CView(rect), listener(l), tag(t) {
    if (bitmap) setBackground(bitmap);
    // setBackground marked the control dirty, so the flag is reset here and a new control starts
    // clean.
    dirty = false;
}

void CControl::setValue(float v) {
    if (v == value) return;
    value = v;
    setDirty(true);
}

void CControl::bounceValue() {
    // With min 0 and max 1, a value of 1.3 becomes 1 and -0.2 becomes 0, and each change marks the
    // control dirty.
    if (value > vmax) setValue(vmax);
    else if (value < vmin) setValue(vmin);
}

void CControl::doIdleStuff() {
    if (frame) frame->doIdleStuff();
}

}  // namespace gui
