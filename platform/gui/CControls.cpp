/*
 * Implements the button, slider and splash-screen controls: each draws from its background bitmap
 * and reacts only to a left press. The press's buttons are either the given mask or, when the
 * caller passes kReadButtons, the live state read through the context. Held presses are followed
 * by trackLeftButton, which calls back once per mouse sample and runs the frame's idle work
 * between samples, so listeners and repaints happen during the drag. The buttons and the slider
 * wrap each press in the frame's beginEdit and endEdit with their tag, and every value change
 * reaches the listener through notify.
 */
#include "platform/gui/CControls.h"

#include <algorithm>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace gui {

namespace {

// Only the kReadButtons marker is resolved. Without a context it reads as no buttons, so the press
// is ignored.
int32_t readButtons(CDrawContext* context, int32_t buttons) {
    if (buttons != kReadButtons) return buttons;
    return context ? context->getMouseButtons() : 0;
}

void notify(CControlListener* listener, CDrawContext* context, CControl* control) {
    if (listener) listener->valueChanged(context, control);
}

}  // namespace

// Invalid indexes are clamped rather than rejected.
void drawStackedImage(CDrawContext* context, CBitmap* bitmap, const CRect& dest, int32_t index,
                      int32_t imageHeight, bool blend, CPoint from) {
    if (!bitmap) return;
    if (imageHeight > 0) {
        // Counts only whole images below from.v. For example, a 60-high bitmap with from.v 0 and
        // imageHeight 20 holds 3 images, so index 5 clamps to 2 and the source moves down to v 40.
        // With no whole image, the upper bound of 0 keeps std::clamp valid.
        const int32_t images = (bitmap->getHeight() - from.v) / imageHeight;
        index = std::clamp(index, 0, std::max(images - 1, 0));
    } else {
        // A height of 0 or less would divide by zero, so it falls back to the first image.
        index = 0;
    }
    from.v += index * imageHeight;
    if (blend) bitmap->drawTransparent(context, dest, from);
    else bitmap->draw(context, dest, from);
}

// ---- COnOffButton ----------------------------------------------------------------

COnOffButton::COnOffButton(const CRect& rect, CControlListener* l, int32_t t, CBitmap* bitmap, int32_t s)
    : CControl(rect, l, t, bitmap), style(s) {}

void COnOffButton::draw(CDrawContext* context) {
    // Each image is half the bitmap's height: a 41-high bitmap gives 20-high images, and its last
    // row is never shown.
    if (background)
        drawStackedImage(context, background, size, value != 0.0f ? 1 : 0, background->getHeight() / 2, transparent);
    // Marks the control as drawn, so idle does not repaint it again.
    setDirty(false);
}

void COnOffButton::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    if (!(readButtons(context, buttons) & kLButton)) return;
    if (frame) frame->beginEdit(tag);
    // Any nonzero value counts as on, so 0.5 toggles to 0.
    setValue(value != 0.0f ? 0.0f : 1.0f);
    notify(listener, context, this);
    if (frame) frame->endEdit(tag);
}

// ---- CKickButton -----------------------------------------------------------------

CKickButton::CKickButton(const CRect& rect, CControlListener* l, int32_t t, int32_t imageHeight,
                         CBitmap* bitmap, const CPoint& from)
    : CControl(rect, l, t, bitmap), heightOfOneImage(imageHeight), offset(from) {}

void CKickButton::draw(CDrawContext* context) {
    drawStackedImage(context, background, size, value != 0.0f ? 1 : 0, heightOfOneImage, transparent, offset);
    setDirty(false);
}

void CKickButton::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!(readButtons(context, buttons) & kLButton)) return;
    if (frame) frame->beginEdit(tag);
    CPoint at = where;
    trackLeftButton(this, context, at, [&](const CPoint& p) {
        // Points on the border still count as held.
        const float held = size.pointInsideOrOnEdge(p) ? 1.0f : 0.0f;
        // Only a change is reported; further samples in the same state stay silent.
        if (held == value) return;
        setValue(held);
        notify(listener, context, this);
    });
    // The release always ends at 0. It is reported only when the last sample left the button held;
    // a drag that ended outside has already reported its 0.
    if (value != 0.0f) {
        setValue(0.0f);
        notify(listener, context, this);
    }
    if (frame) frame->endEdit(tag);
}

// ---- CVerticalSlider -------------------------------------------------------------

CVerticalSlider::CVerticalSlider(const CRect& rect, CControlListener* l, int32_t t, int32_t minimumPosition,
                                 int32_t maximumPosition, CBitmap* handleBitmap, CBitmap* bitmap,
                                 const CPoint& from, int32_t s)
    : CControl(rect, l, t, bitmap),
      handle(handleBitmap),
      handleOffset(minimumPosition - rect.top),
      handleRange(maximumPosition - minimumPosition),
      handleHeight(handleBitmap ? handleBitmap->getHeight() : 0),
      offset(from),
      style(s) {
    if (handle) handle->remember();
}

CVerticalSlider::~CVerticalSlider() {
    if (handle) handle->forget();
}

float CVerticalSlider::valueAt(int32_t y) const {
    // Measures the mouse against the handle's centre at its top-most position. For example, top
    // 10, handleOffset 5 and handleHeight 20 give a centre of 24; with range 100, a mouse at y 74
    // gives fromTop 0.5, and without kTop the value is 1 − 0.5.
    const int32_t centre = size.top + handleOffset + handleHeight / 2 - 1;
    const float fromTop = static_cast<float>(y - centre) / static_cast<float>(handleRange);
    return (style & kTop) ? fromTop : 1.0f - fromTop;
}

CRect CVerticalSlider::handleRect(float v) const {
    float fromTop = (style & kTop) ? v : 1.0f - v;
    if (!(fromTop > 0.0f)) fromTop = 0.0f;  // NaN included
    if (fromTop > 1.0f) fromTop = 1.0f;
    // A negative range pins the handle at handleOffset instead of moving it upward.
    const int32_t range = std::max(handleRange, 0);
    // Truncates toward zero: fromTop 0.5 over range 101 puts the handle 50 below handleOffset.
    const int32_t top = size.top + handleOffset + static_cast<int32_t>(fromTop * static_cast<float>(range));
    const int32_t width = handle ? handle->getWidth() : 0;
    return CRect(size.left, top, size.left + width, top + handleHeight);
}

void CVerticalSlider::draw(CDrawContext* context) {
    if (background) {
        if (transparent) background->drawTransparent(context, size, offset);
        else background->draw(context, size, offset);
    }
    // The handle is always blended over the background, whatever the transparent flag says.
    if (handle) handle->drawTransparent(context, handleRect(value));
    setDirty(false);
}

void CVerticalSlider::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    // Presses are ignored when the range is zero or negative, which also keeps valueAt from
    // dividing by it.
    if (!(readButtons(context, buttons) & kLButton) || handleRange <= 0) return;
    if (frame) frame->beginEdit(tag);
    CPoint at = where;
    trackLeftButton(this, context, at, [&](const CPoint& p) {
        // Clamping holds the value at 0 or 1 when the drag goes past either end. The listener is
        // told only when the control is dirty after setValue, not on every sample.
        setValue(std::clamp(valueAt(p.v), 0.0f, 1.0f));
        if (isDirty()) notify(listener, context, this);
    });
    if (frame) frame->endEdit(tag);
}

// ---- CSplashScreen ---------------------------------------------------------------

CSplashScreen::CSplashScreen(const CRect& rect, CControlListener* l, int32_t t, CBitmap* bitmap,
                             const CRect& display, const CPoint& from)
    : CControl(rect, l, t, bitmap), toDisplay(display), keepSize(rect), offset(from) {}

void CSplashScreen::draw(CDrawContext* context) {
    // While hidden (value 0) it draws nothing.
    if (value != 0.0f && background) {
        if (transparent) background->drawTransparent(context, size, offset);
        else background->draw(context, size, offset);
    }
    setDirty(false);
}

bool CSplashScreen::show(CDrawContext* context) {
    // Refused without a frame or while another view is modal; value and rectangles then stay as
    // they were.
    if (!frame || !frame->setModalView(this)) return false;
    value = 1.0f;
    // Saves the current rectangle for hide(). Switching the hit area as well matters because the
    // frame drops presses outside the modal view's mouseable area.
    keepSize = size;
    size = toDisplay;
    mouseableArea = toDisplay;
    draw(context);
    notify(listener, context, this);
    return true;
}

void CSplashScreen::hide(CDrawContext* context) {
    size = keepSize;
    mouseableArea = keepSize;
    value = 0.0f;
    notify(listener, context, this);
    if (frame) {
        // The whole frame is redrawn, because the splash may have covered other views.
        frame->setDirty(true);
        // Modal status is released only if this view still holds it.
        if (frame->getModalView() == this) frame->setModalView(nullptr);
    }
}

void CSplashScreen::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    if (!(readButtons(context, buttons) & kLButton)) return;
    if (value != 0.0f) hide(context);
    else show(context);
    // Queues a repaint of this control for the next idle.
    setDirty();
}

}  // namespace gui
