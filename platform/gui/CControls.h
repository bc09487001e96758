// Buttons, the vertical slider and the splash screen. Presses are tracked
// with the frame's mouse source, one sample per pass, the frame's idle work
// running between passes; edit gestures go to the frame by tag, unchanged.
// UI thread only.
#pragma once

#include <cstdint>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CView.h"

namespace gui {

// Draws image `index` of a bitmap whose images, `imageHeight` tall, lie one
// below the other from `from`; an index past the last image shows the last
// one, so nothing is ever taken from outside the picture.
void drawStackedImage(CDrawContext* context, CBitmap* bitmap, const CRect& dest, int32_t index,
                      int32_t imageHeight, bool blend, CPoint from = CPoint());

// Follows a left press: `pass` runs for the press position, then once per
// mouse sample read while the left button stays down, the frame's idle work
// running after each pass. `at` ends at the last position seen held.
template <class Pass>
void trackLeftButton(CControl* control, CDrawContext* context, CPoint& at, Pass pass) {
    for (bool first = true;; first = false) {
        if (!first) {
            if (!(context->getMouseButtons() & kLButton)) break;
            context->getMouseLocation(at);
        }
        pass(at);
        control->doIdleStuff();
    }
}

// Two images stacked: image 0 for value 0, image 1 otherwise. A left press
// toggles the value between 0 and 1 and tells the listener.
class COnOffButton : public CControl {
public:
    COnOffButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                 int32_t style = 0);

    int32_t getStyle() const { return style; }
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;

protected:
    int32_t style;
};

// Value 1 while the left button is held with the mouse inside (edges
// included), else 0; each change tells the listener, and the release
// always leaves 0. Draws image 0 or 1 (each `heightOfOneImage` tall) from
// `offset`.
class CKickButton : public CControl {
public:
    CKickButton(const CRect& size, CControlListener* listener, int32_t tag, int32_t heightOfOneImage,
                CBitmap* background, const CPoint& offset = CPoint());

    int32_t getHeightOfOneImage() const { return heightOfOneImage; }
    const CPoint& getOffset() const { return offset; }
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;

protected:
    int32_t heightOfOneImage;
    CPoint offset;
};

// A vertical slider. The handle's top runs over window positions
// minimumPosition .. maximumPosition; with kTop value 0 puts it at the top,
// with kBottom at the bottom. Without a handle bitmap the handle is 0 high.
class CVerticalSlider : public CControl {
public:
    CVerticalSlider(const CRect& size, CControlListener* listener, int32_t tag, int32_t minimumPosition,
                    int32_t maximumPosition, CBitmap* handle, CBitmap* background,
                    const CPoint& offset = CPoint(), int32_t style = kBottom);
    ~CVerticalSlider() override;

    int32_t getStyle() const { return style; }
    CBitmap* getHandle() const { return handle; }
    // The handle's lowest top, from the control's top.
    int32_t getHandleOffset() const { return handleOffset; }
    // How far the handle's top travels; 0 or less means it cannot move.
    int32_t getHandleRange() const { return handleRange; }
    int32_t getHandleHeight() const { return handleHeight; }
    const CPoint& getOffset() const { return offset; }

    // The value a mouse at window height `y` stands for (not limited to
    // 0..1); the handle range must be positive.
    float valueAt(int32_t y) const;
    // Where the handle is drawn for `v`, in window coordinates, kept within
    // the handle range.
    CRect handleRect(float v) const;

    // Background from the offset, then the handle.
    void draw(CDrawContext* context) override;
    // A left press puts the value under the mouse and follows the drag.
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;

protected:
    CBitmap* handle;
    int32_t handleOffset;
    int32_t handleRange;
    int32_t handleHeight;
    CPoint offset;
    int32_t style;
};

// A picture shown in its display rectangle from one press to the next;
// while shown it is the frame's modal view. Hidden it draws nothing.
class CSplashScreen : public CControl {
public:
    CSplashScreen(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                  const CRect& toDisplay, const CPoint& offset = CPoint());

    const CRect& getDisplayRect() const { return toDisplay; }
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;

protected:
    // Shows the picture as the modal view (value 1); false, and nothing
    // changes, when the frame has another modal view.
    bool show(CDrawContext* context);
    // Back to the rectangle it had (value 0), the whole window repainted.
    void hide(CDrawContext* context);

    CRect toDisplay;
    CRect keepSize;
    CPoint offset;
};

}  // namespace gui
