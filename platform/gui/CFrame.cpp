/*
 * Implements the top-level frame. It is the root view container and owns an ARGB32 surface of its
 * size. Given a parent system window, it also creates an X11 window that shows the surface,
 * supplies the mouse and pumps events for modal waits. Repainting is deferred: dirty views, one
 * pending rectangle and the old areas of removed views are redrawn in idle(), unless the whole
 * frame is dirty; the surface is then pushed to the window. Input goes to the modal view when one
 * is set, otherwise by position or to the focus view. The surface can also be exported as PNG or
 * as raw pixels.
 */
#include "platform/gui/CFrame.h"

#include <algorithm>

#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/X11Window.h"

namespace gui {

namespace {

// Whether `view` is `outer` or lies inside it.
bool isWithin(const CView* view, const CView* outer) {
    // Walks up the parent chain; a null view is never within anything.
    for (; view; view = view->getParentView())
        if (view == outer) return true;
    return false;
}

// The PNG writer's stream callback appends each chunk to the vector and always reports success.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Negative sizes clamp to 0, for both the container and the surface.
CFrame::CFrame(const CRect& rect, void* parent, AEffGUIEditor* owner)
    : CViewContainer(CRect(0, 0, rect.width() > 0 ? rect.width() : 0, rect.height() > 0 ? rect.height() : 0),
                     nullptr),
      systemWindow(parent),
      editor(owner),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width(), size.height())) {
    // Views reach the frame through this pointer. Starting dirty makes the first idle draw
    // everything.
    frame = this;
    dirty = true;
    if (systemWindow) {
        window = X11Window::create(reinterpret_cast<uintptr_t>(systemWindow), size.width(), size.height());
        if (window) {
            // With a window, the mouse is read from that window's events.
            mouseSource = window.get();
            // Alerts and other modal waits read this window's events.
            setModalPump([](CFrame& f) { return f.window && f.window->pumpOnce(f); });
        }
    }
}

CFrame::~CFrame() {
    // Views go while the frame is whole: they may still reach it.
    modalView = focusView = nullptr;
    removeAll(true);
    // Switches to the frame's own mouse source before the window is destroyed, so nothing points
    // into it; the surface goes last, after every view.
    mouseSource = &ownMouse;
    window.reset();
    cairo_surface_destroy(surface);
}

void CFrame::dispatchEvents() {
    if (window) window->dispatchEvents(*this);
}

void CFrame::runModalLoop(const std::function<bool()>& done) {
    // Pumps until done() holds or the pump returns false.
    while (!done() && pumpModalEvents()) {
    }
}

void CFrame::showChanges() {
    if (window) window->show(surface);
}

void CFrame::setBackground(CBitmap* bitmap) {
    CView::setBackground(bitmap);
    dirty = true;
}

void CFrame::draw(CDrawContext* context) {
    if (context) {
        // Without a context, a temporary one over the frame's own surface is used.
        drawRect(context, size);
    } else {
        CDrawContext own(this, surface);
        drawRect(&own, size);
    }
    // The whole frame was drawn, so every queued area is dropped.
    redrawPending = false;
    uncovered.clear();
    clearDirty();
    showChanges();
}

void CFrame::idle() {
    if (dirty) {
        draw();
        return;
    }
    // Gathers the pending rectangle, uncovered areas and each dirty view's rectangle. All are
    // drawn through one context; overlapping areas are drawn more than once.
    std::vector<CRect> areas;
    if (redrawPending) areas.push_back(pendingRect);
    redrawPending = false;
    areas.insert(areas.end(), uncovered.begin(), uncovered.end());
    uncovered.clear();
    std::vector<CView*> changed;
    collectDirty(changed);
    for (CView* view : changed) areas.push_back(view->getViewSize());
    if (!areas.empty()) {
        CDrawContext context(this, surface);
        for (const CRect& area : areas) drawRect(&context, area);
        clearDirty();
    }
    // Also what was drawn outside idle (a press drawing at once, an exposed
    // area) reaches the screen here.
    showChanges();
}

void CFrame::doIdleStuff() {
    if (editor) editor->doIdleStuff();
    idle();
}

void CFrame::setRedrawRect(const CRect& rect) {
    // Only one rectangle is kept: a second call replaces the first rather than merging with it.
    pendingRect = rect;
    redrawPending = true;
}

void CFrame::viewRemoved(CView* view) {
    // Releases modal or focus status held by the removed view or by anything inside it. Its old
    // area is then queued so what it covered gets repainted.
    if (isWithin(modalView, view)) modalView = nullptr;
    if (isWithin(focusView, view)) focusView = nullptr;
    uncovered.push_back(view->getViewSize());
}

bool CFrame::mouse(const CPoint& where, int32_t buttons) {
    CDrawContext context(this, surface);
    CPoint at = where;
    if (modalView) {
        // While a view is modal, presses outside its mouseable area are dropped, and focus outside
        // it is released.
        if (!modalView->getMouseableArea().pointInside(where)) return false;
        if (focusView && !isWithin(focusView, modalView)) setFocusView(nullptr);
        modalView->mouse(&context, at, buttons);
        return true;
    }
    // A press anywhere but on the focus view ends its hold on the keys (a
    // text field being edited commits).
    if (focusView && getViewAt(where, true) != focusView) setFocusView(nullptr);
    CView* view = getViewAt(where, false);
    if (!view) return false;
    view->mouse(&context, at, buttons);
    return true;
}

bool CFrame::onWheel(const CPoint& where, float distance) {
    CDrawContext context(this, surface);
    if (modalView) return modalView->onWheel(&context, where, distance);
    return CViewContainer::onWheel(&context, where, distance);
}

int32_t CFrame::onKeyDown(VstKeyCode& key) {
    // -1 means unhandled. The modal view then gets the key, unless it already had it as the focus
    // view.
    int32_t result = focusView ? focusView->onKeyDown(key) : -1;
    if (result == -1 && modalView && modalView != focusView) result = modalView->onKeyDown(key);
    return result;
}

int32_t CFrame::onKeyUp(VstKeyCode& key) {
    int32_t result = focusView ? focusView->onKeyUp(key) : -1;
    if (result == -1 && modalView && modalView != focusView) result = modalView->onKeyUp(key);
    return result;
}

int32_t CFrame::onText(const char* utf8) {
    int32_t result = focusView ? focusView->onText(utf8) : -1;
    if (result == -1 && modalView && modalView != focusView) result = modalView->onText(utf8);
    return result;
}

bool CFrame::setModalView(CView* view) {
    // Refuses a different view while one is modal. Setting the same view again succeeds, and null
    // always clears.
    if (view && modalView && modalView != view) return false;
    modalView = view;
    return true;
}

void CFrame::setFocusView(CView* view) {
    if (view == focusView) return;
    CView* old = focusView;
    // Focus changes before the old view is told, so a setFocusView called from looseFocus sees the
    // new state.
    focusView = view;
    if (old) {
        CDrawContext context(this, surface);
        old->looseFocus(&context);
    }
    if (view) view->takeFocus();
}

void CFrame::beginEdit(int32_t tag) {
    // Without an editor, edit gestures go nowhere.
    if (editor) editor->beginEdit(tag);
}

void CFrame::endEdit(int32_t tag) {
    if (editor) editor->endEdit(tag);
}

std::vector<unsigned char> CFrame::pngBytes() {
    std::vector<unsigned char> out;
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, appendBytes, &out);
    return out;
}

void CFrame::copyPixels(uint32_t* into, int32_t width, int32_t height, int32_t stride) {
    // Rejects a null buffer, non-positive sizes, and a stride (in pixels) smaller than the width.
    if (!into || width <= 0 || height <= 0 || stride < width) return;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    // Copies only the overlap with the surface; buffer pixels outside it are left as they were.
    const int32_t rows = std::min(height, static_cast<int32_t>(cairo_image_surface_get_height(surface)));
    const int32_t columns = std::min(width, static_cast<int32_t>(cairo_image_surface_get_width(surface)));
    const auto surfaceStride = static_cast<size_t>(cairo_image_surface_get_stride(surface));
    for (int32_t y = 0; y < rows; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * surfaceStride);
        // For example, 0x80FF0000 becomes 0xFF0000FF.
        uint32_t* target = into + static_cast<size_t>(y) * static_cast<size_t>(stride);
        // Cairo's premultiplied 0xAARRGGBB with its alpha dropped, as a
        // window of screen depth shows the surface.
        for (int32_t x = 0; x < columns; ++x) target[x] = source[x] << 8 | 0xFFu;
    }
}

bool CFrame::writePng(const std::string& path) {
    cairo_surface_flush(surface);
    // Returns false when cairo reports any write failure.
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace gui
