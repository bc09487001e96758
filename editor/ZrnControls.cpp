/*
 * Implements the editor's controls on top of the toolkit's. Each mouse handler first reports the
 * press through `clicked`, which finds the ZrnControlHost by casting the listener, and only then
 * acts; value changes go out through the listener's valueChanged via `notify`. The list box keeps
 * its rows, selection and first shown row consistent, and routes every scroll through `scrolledTo`
 * so the host can move the scroll bar. The slider and the randomise button run modal loops that
 * poll the mouse, bracketed by the frame's beginEdit and endEdit.
 */
#include "editor/ZrnControls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "effect/AZrn.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

using namespace gui;

// dynamic_cast gives null for a null listener or one that is not a ZrnControlHost, so every caller
// tests the result.
ZrnControlHost* controlHostOf(CControlListener* listener) { return dynamic_cast<ZrnControlHost*>(listener); }

namespace {

void clicked(CControl* control) {
    if (ZrnControlHost* host = controlHostOf(control->getListener())) host->controlClicked(control);
}

void notify(CControl* control, CDrawContext* context) {
    if (CControlListener* listener = control->getListener()) listener->valueChanged(context, control);
}

// kReadButtons asks for the live state from the context; with no context the answer is 0, so every
// caller's button test fails and it returns.
int32_t readButtons(CDrawContext* context, int32_t buttons) {
    if (buttons != kReadButtons) return buttons;
    return context ? context->getMouseButtons() : 0;
}

// round(count × value) kept to images 0 .. count - 1, whatever the value
// (NaN and infinities included).
int32_t imageOfValue(float value, int32_t count) {
    // For example, count 5 and value 0.5 give 2.5, which rounds to image 3; value 0.9 gives 4.5,
    // which is at least 4 and is held at image 4; NaN fails the `> 0` test and gives image 0.
    const float scaled = static_cast<float>(count) * value;
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int32_t>(std::lround(scaled));
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A row text as wide as `room` at most in the context's font: a longer one
// loses characters from its end, and an ellipsis (Mac Roman 0xC9) marks the
// cut, so a long name ends inside its row instead of running into the frame.
std::string fittedRowText(CDrawContext* context, const char* text, int32_t room) {
    std::string fitted = text;
    if (context->getStringWidth(fitted.c_str()) <= room) return fitted;
    static constexpr char kEllipsis = static_cast<char>(0xC9);
    // Each pass drops one character and then any trailing blanks, so the ellipsis never follows a
    // space; if nothing fits, the result is the ellipsis alone.
    while (!fitted.empty()) {
        fitted.pop_back();
        while (!fitted.empty() && isBlank(fitted.back())) fitted.pop_back();
        if (context->getStringWidth((fitted + kEllipsis).c_str()) <= room) break;
    }
    return fitted + kEllipsis;
}

}  // namespace

// ---- ZrnTextEdit -----------------------------------------------------------------

ZrnTextEdit::ZrnTextEdit(const CRect& rect, CControlListener* l, int32_t t, CBitmap* bitmap, const char* text,
                         int32_t style)
    : CTextEdit(rect, l, t, text, bitmap, style) {
    value = 0.0f;
    look.style = kNoFrame;
}

void ZrnTextEdit::draw(CDrawContext* context) {
    if (enabled) CTextEdit::draw(context);
    // Cleared even when disabled, so a disabled field does not stay marked dirty.
    setDirty(false);
}

void ZrnTextEdit::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    clicked(this);
    if (!enabled) return;
    // Resolved once, so the host and the base class see the same buttons.
    buttons = readButtons(context, buttons);
    if (ZrnControlHost* host = controlHostOf(listener)) host->fieldClicked(this, buttons);
    CTextEdit::mouse(context, where, buttons);
}

void ZrnTextEdit::looseFocus(CDrawContext* context) {
    CTextEdit::looseFocus(context);
    // However editing left the style, losing focus returns the field to no frame.
    setStyle(kNoFrame);
}

// ---- ZrnTextEditWrap -------------------------------------------------------------

ZrnTextEditWrap::ZrnTextEditWrap(const CRect& rect, CControlListener* l, int32_t t, int32_t lineCount,
                                 CBitmap* bitmap, const char* text, int32_t style)
    : CTextEdit(rect, l, t, text, bitmap, style), lines(lineCount) {
    look.style = kNoFrame;
}

void ZrnTextEditWrap::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    clicked(this);
    if (enabled) CTextEdit::mouse(context, where, buttons);
}

void ZrnTextEditWrap::looseFocus(CDrawContext* context) {
    CTextEdit::looseFocus(context);
    setStyle(kNoFrame);
}

void ZrnTextEditWrap::draw(CDrawContext* context) {
    // While editing, the toolkit's single-line editor draws; the wrapping below applies only to
    // shown text.
    if (editing) {
        CTextEdit::draw(context);
        return;
    }
    setDirty(false);
    if (!enabled) return;
    if (background) {
        if (transparent) background->drawTransparent(context, size, backOffset);
        else background->draw(context, size, backOffset);
    }

    const std::string& t = text;  // never more than 255 bytes
    const int32_t length = static_cast<int32_t>(t.size());
    // Measured in the box's own font, so the line count never depends on
    // what was drawn before.
    context->setFont(look.font, 0, txtFace);
    // Text of 8 bytes or less, or text narrower than 81% of the box, stays on one line: a
    // 100-pixel box fits 70 pixels of text on one line, since 81 > 70.
    int32_t n = std::max(lines, 1);
    if (length <= 8 || 0.81f * static_cast<float>(size.width()) > static_cast<float>(context->getStringWidth(t.c_str())))
        n = 1;

    // For example, a box 42 high with n = 2 gives h = 40, lineHeight 20 and rest 0; 42 > 6.6 makes
    // it tall, so lines start 3 pixels down and step by 16.
    const int32_t per = length / n;
    const int32_t h = size.height() - 2;
    const int32_t lineHeight = h / n;
    const int32_t rest = h % n;
    const bool tall = static_cast<double>(size.height()) > 3.3 * n;
    CRect line(size.left + 1, size.top + 1 + (tall ? 3 : 0), size.right - 1, 0);
    line.bottom = line.top + lineHeight;
    const int32_t step = lineHeight - (tall ? 4 : 0);

    context->setFontColor(look.fontColor);
    // `end` is each line's target break; after a break, the next target lies `per` bytes past it.
    int32_t start = 0, end = per;
    for (int32_t k = 0; k < n; ++k) {
        const bool last = k == n - 1;
        if (last) line.bottom += rest;
        // Breaking at a blank can use up the text before the last line is reached.
        if (start >= length) break;
        bool skip = false;
        // The last line takes everything left, so the bytes beyond n × per are still drawn.
        if (end > length || last) {
            end = length;
        } else {
            // Look for a blank on both sides of the even split, the one
            // after it first at each distance.
            for (int32_t ahead = end, behind = end;;) {
                if (ahead < length && isBlank(t[static_cast<size_t>(ahead)])) {
                    end = ahead, skip = true;
                    break;
                }
                if (behind >= start && isBlank(t[static_cast<size_t>(behind)])) {
                    end = behind, skip = true;
                    break;
                }
                const bool canAhead = ahead < length, canBehind = behind > start;
                // With no blank on either side, the line breaks at the even split, inside a word.
                if (!canAhead && !canBehind) break;
                if (canAhead) ++ahead;
                if (canBehind) --behind;
            }
        }
        const std::string part = t.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
        context->drawString(part.c_str(), line, true, look.align);
        // Skipping the blank the line broke at keeps the next line from starting with it.
        start = end + (skip ? 1 : 0);
        end += per;
        line.offset(0, step);
    }
}

// ---- ZrnListBox --------------------------------------------------------------------

ZrnListBox::ZrnListBox(const CRect& rect, CControlListener* l, int32_t t, int32_t count, CBitmap* bitmap)
    : CControl(rect, l, t, bitmap), width(rect.width()), height(rect.height()), shownRows(rect.height() / 14) {
    setRowCount(count);
    // setRowCount marked the list dirty; a new list starts clean.
    dirty = false;
}

void ZrnListBox::setRowCount(int32_t n) {
    rowCount = std::max(n, 0);
    // Every row is emptied as well, and any pointer from getRowText may no longer be valid after
    // the vector is refilled.
    rows.assign(static_cast<size_t>(rowCount), std::array<char, kRowBytes>{});
    selectedRow = -1;
    // Set directly rather than through scrolledTo, so the host hears no updateScrollBar here.
    firstRow = 0;
    setDirty();
}

void ZrnListBox::setRowHeight(int32_t h) {
    if (h <= 0) return;
    rowHeight = h;
    // For example, a list 100 high with rows 14 high shows 7 whole rows; firstRow is not
    // re-capped.
    shownRows = height / h;
}

void ZrnListBox::setRowText(int32_t row, const char* text) {
    if (row < 0 || row >= rowCount || !text) return;
    std::array<char, kRowBytes>& buffer = rows[static_cast<size_t>(row)];
    // At most 255 bytes are copied, and the buffer is always NUL-terminated.
    const size_t n = strnlen(text, kRowBytes - 1);
    std::memcpy(buffer.data(), text, n);
    buffer[n] = '\0';
    setDirty();
}

const char* ZrnListBox::getRowText(int32_t row) const {
    if (row < 0 || row >= rowCount) return nullptr;
    // Points into the list's own storage, not into a copy.
    return rows[static_cast<size_t>(row)].data();
}

void ZrnListBox::setTextInset(int32_t x, int32_t y) {
    if (textInset == CPoint(x, y)) return;
    textInset = CPoint(x, y);
    setDirty();
}

// For example, 20 rows with 7 shown allow first rows up to 13; a list shorter than its window
// gives 0.
int32_t ZrnListBox::largestFirstRow() const { return std::max(0, rowCount - shownRows); }

// The single place where scrolling tells the host; `source` is passed through unchanged, and it is
// null when a selection did the scrolling.
void ZrnListBox::scrolledTo(int32_t row, CControl* source) {
    firstRow = row;
    setDirty();
    if (ZrnControlHost* host = controlHostOf(listener)) host->updateScrollBar(firstRow, largestFirstRow(), source);
}

void ZrnListBox::select(int32_t row) {
    const int32_t oldSelected = selectedRow;
    selectedRow = row;
    int32_t first = firstRow;
    // The window moves as little as possible: for example, with first row 0 and 7 shown, selecting
    // 9 makes row 3 first, so row 9 is the last shown. The max with 1 still scrolls a list whose
    // window holds no whole row.
    if (row < first) first = row;
    else if (row >= first + std::max(shownRows, 1)) first = row - std::max(shownRows, 1) + 1;
    if (oldSelected != selectedRow) setDirty();
    if (first != firstRow) scrolledTo(first, nullptr);
}

void ZrnListBox::selectRow(int32_t row) {
    if (row < 0) {
        if (selectedRow != -1) setDirty();
        selectedRow = -1;
        return;
    }
    if (row >= rowCount) return;
    select(row);
}

bool ZrnListBox::selectNext() {
    // With nothing selected, next starts at row 0; at the last row it returns false and the
    // selection stays.
    const int32_t row = selectedRow < 0 ? 0 : selectedRow + 1;
    if (row >= rowCount) return false;
    select(row);
    return true;
}

bool ZrnListBox::selectPrevious() {
    // With nothing selected, previous goes to the last row; an empty list gives -1 and returns
    // false.
    const int32_t row = selectedRow < 0 ? rowCount - 1 : selectedRow - 1;
    if (row < 0) return false;
    select(row);
    return true;
}

void ZrnListBox::setFirstRow(int32_t row, CControl* source) {
    if (row < 0) return;
    // For example, 20 rows with 7 shown turn a request for row 18 into 13.
    const int32_t first = std::min(row, largestFirstRow());
    if (first != firstRow) scrolledTo(first, source);
}

// Each setter marks the list dirty only on a real change; `!(==)` asks only for operator== of the
// field type.
#define ZRN_LIST_SETTER(name, type, field) \
    void ZrnListBox::name(type v) {        \
        if (!(field == v)) setDirty();     \
        field = v;                         \
    }
ZRN_LIST_SETTER(setFont, int32_t, font)
ZRN_LIST_SETTER(setSelectedFontColor, CColor, selectedFontColor)
ZRN_LIST_SETTER(setFontColor, CColor, fontColor)
ZRN_LIST_SETTER(setBackColor, CColor, backColor)
ZRN_LIST_SETTER(setHighlightColor, CColor, highlightColor)
ZRN_LIST_SETTER(setFrameColor, CColor, frameColor)
ZRN_LIST_SETTER(setShadowColor, CColor, shadowColor)
ZRN_LIST_SETTER(setHoriAlign, int32_t, horiAlign)
ZRN_LIST_SETTER(setStyle, int32_t, style)
ZRN_LIST_SETTER(setTxtFace, int32_t, txtFace)
#undef ZRN_LIST_SETTER

void ZrnListBox::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)buttons;
    clicked(this);
    if (!mouseEnabled) return;
    // For example, rows 14 high, first row 5 and a press 30 pixels below the top give row 5 + 2 =
    // 7. A press past the last row selects nothing but still notifies the listener.
    const int32_t row = firstRow + (where.v - size.top) / rowHeight;
    if (row < rowCount && row >= 0) select(row);
    notify(this, context);
}

void ZrnListBox::draw(CDrawContext* context) {
    setDirty(false);
    if (style & kNoDrawStyle) return;
    TextLook look;
    look.font = font;
    look.backColor = backColor;
    look.frameColor = frameColor;
    look.shadowColor = shadowColor;
    look.align = horiAlign;
    look.style = style;
    look.textTransparent = textTransparent;
    drawTextBack(context, size, background, backOffset, transparent, look);

    // The smaller font starts its rows one pixel higher.
    CRect row(size.left, size.top - (font == kNormalFontSmaller ? 1 : 0), size.right, size.top + rowHeight);
    // Drawing stops at the list's end or after shownRows rows, whichever comes first.
    for (int32_t i = firstRow; i < rowCount && i - firstRow < shownRows; ++i) {
        if (i == selectedRow) {
            context->setFillColor(highlightColor);
            context->fillRect(row);
        }
        CRect textRect = row;
        textRect.left += textInset.h;
        textRect.top += textInset.v;
        look.fontColor = i == selectedRow ? selectedFontColor : fontColor;
        // The text keeps as much room on the right as its inset leaves on
        // the left.
        context->setFont(font);
        const std::string text =
            fittedRowText(context, rows[static_cast<size_t>(i)].data(), textRect.width() - textInset.h);
        drawStyledText(context, text.c_str(), textRect, look);
        row.offset(0, rowHeight);
    }
}

// ---- ZrnVerticalSliderLearnable --------------------------------------------------

ZrnVerticalSliderLearnable::ZrnVerticalSliderLearnable(const CRect& rect, CControlListener* l, int32_t t,
                                                       int32_t minimumPosition, int32_t maximumPosition,
                                                       CBitmap* handleBitmap, CBitmap* bitmap, int32_t images,
                                                       const CPoint& from, int32_t sliderStyle)
    : CVerticalSlider(rect, l, t, minimumPosition, maximumPosition, handleBitmap, bitmap, from, sliderStyle),
      imageCount(images) {}

// Drops the reference the slider holds on its backdrop.
ZrnVerticalSliderLearnable::~ZrnVerticalSliderLearnable() { setBackdrop(nullptr); }

void ZrnVerticalSliderLearnable::setBackdrop(CBitmap* bitmap) {
    // Setting the same bitmap again leaves its reference count alone; otherwise the new one is
    // remembered and the old one forgotten.
    if (bitmap == backdrop) return;
    if (bitmap) bitmap->remember();
    if (backdrop) backdrop->forget();
    backdrop = bitmap;
    setDirty();
}

void ZrnVerticalSliderLearnable::draw(CDrawContext* context) {
    setDirty(false);
    if (!enabled) return;
    const int32_t w = size.width(), h = size.height();
    // Backdrop, strip image and handle are composed off screen and copied once; the backdrop is
    // read at the slider's own window position.
    COffscreenContext offscreen(context->getFrame(), w, h, kBlackCColor);
    const CRect local(0, 0, w, h);
    if (backdrop) backdrop->draw(&offscreen, local, CPoint(size.left, size.top));
    if (background) {
        const int32_t images = std::max(imageCount, 1);
        // Images sit side by side w apart: with 10 images, value 0.55 gives 5.5, which rounds to
        // image 6 at x = 6w.
        const int32_t k = imageOfValue(value, images);
        if (transparent) background->drawTransparent(&offscreen, local, CPoint(k * w, 0));
        else background->draw(&offscreen, local, CPoint(k * w, 0));
    }
    if (handle) {
        CRect knob = handleRect(value);
        // handleRect is in window coordinates; the offscreen picture starts at 0,0.
        knob.offset(-size.left, -size.top);
        if (transparent) handle->drawTransparent(&offscreen, knob);
        else handle->draw(&offscreen, knob);
    }
    offscreen.copyFrom(context, size);
}

void ZrnVerticalSliderLearnable::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    clicked(this);
    if (!enabled || !mouseEnabled) return;
    int32_t b = readButtons(context, buttons);
    ZrnControlHost* host = controlHostOf(listener);
    // A right press or Apple-left press only toggles learn; it is not recorded as the last clicked
    // slider.
    if (b == kRButton || b == (kLButton | kApple)) {
        if (host) host->toggleMidiLearn(tag);
        return;
    }
    if (host) host->setLastClickedSlider(tag);
    // Control-left resets to the default value without dragging.
    if (b == (kLButton | kControl)) {
        setValue(getDefaultValue());
        if (isDirty()) notify(this, context);
        return;
    }
    // Only a plain left or shift-left press drags, and only when the handle has travel.
    if ((b != kLButton && b != (kLButton | kShift)) || handleRange <= 0) return;

    const float old = value;
    const float atPress = valueAt(where.v);
    int32_t grab = 0;
    // The press counts as on the handle when its value lies within 0.63 handle heights of the
    // current one (with a 0.012 bias): a handle 20 high on a 200-pixel range allows 0.063.
    const bool onHandle = handle && std::fabs(atPress - old + 0.012f) <=
                                        0.63f * static_cast<float>(handleHeight) / static_cast<float>(handleRange);
    if (onHandle) {
        // Keep the distance between the mouse and the handle while dragging.
        const int32_t centre = size.top + handleOffset + handleHeight / 2 - 1;
        const float fromTop = (style & kTop) ? old : 1.0f - old;
        // `grab` is the pixel distance from the handle centre to the press; it is taken off each
        // later position so the handle does not jump to the mouse.
        grab = static_cast<int32_t>(std::lround(where.v - (centre + fromTop * static_cast<float>(handleRange))));
    } else if (scrollBarMode) {
        // In scroll-bar mode, a press off the handle jumps to 0 when it maps below the current
        // value, and to 1 otherwise.
        setValue(old > atPress ? 0.0f : 1.0f);
        if (isDirty()) notify(this, context);
        return;
    }

    // No return lies between here and endEdit, so the two calls always come in pairs.
    if (frame) frame->beginEdit(tag);
    CPoint at = where;
    float anchor = value;
    bool fine = false;
    while (b & kLButton) {
        // Fine moves start from wherever the last coarse pass left the value.
        if (!(b & kShift) || !fine) anchor = value;
        fine = (b & kShift) != 0;
        float next = valueAt(at.v - grab);
        // Shift scales the move by a tenth from the anchor: anchor 0.5 with the mouse at 0.8 gives
        // 0.53.
        if (fine) next = anchor + (next - anchor) / 10.0f;
        setValue(std::clamp(next, 0.0f, 1.0f));
        if (isDirty()) notify(this, context);
        // Any other combination of buttons ends the drag after one step.
        if (b != kLButton && b != (kLButton | kShift)) break;
        b = context->getMouseButtons();
        if (!(b & kLButton)) break;
        context->getMouseLocation(at);
        // Keeps the toolkit's idle work running during the modal loop.
        doIdleStuff();
    }
    if (frame) frame->endEdit(tag);
}

// ---- ZrnOnOffButtonSemiHidden ----------------------------------------------------

ZrnOnOffButtonSemiHidden::ZrnOnOffButtonSemiHidden(const CRect& rect, CControlListener* l, int32_t t,
                                                   CBitmap* bitmap)
    : COnOffButton(rect, l, t, bitmap, 0) {
    value = 0.0f;
}

void ZrnOnOffButtonSemiHidden::draw(CDrawContext* context) {
    // Image 0 is off, 1 is on and 2 is on and held; when off, the off image shows even while held.
    const int32_t image = value < 0.5f ? 0 : (pressed ? 2 : 1);
    drawStackedImage(context, background, size, image, size.height(), transparent);
    setDirty(false);
}

void ZrnOnOffButtonSemiHidden::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    clicked(this);
    if (!mouseEnabled || !(readButtons(context, buttons) & kLButton)) return;
    CPoint at = where;
    // `pressed` follows whether the mouse is on the button, and the button is redrawn only when
    // that changes.
    trackLeftButton(this, context, at, [&](const CPoint& p) {
        const bool inside = size.pointInsideOrOnEdge(p);
        if (inside == pressed) return;
        pressed = inside;
        setDirty();
    });
    // The value is not touched here; the host decides what the release does.
    if (size.pointInsideOrOnEdge(at)) {
        if (ZrnControlHost* host = controlHostOf(listener)) host->midiButtonClicked();
    }
    // Drops the held image once tracking ends.
    if (pressed) setDirty();
    pressed = false;
}

// ---- ZrnSplashScreen -------------------------------------------------------------

ZrnSplashScreen::ZrnSplashScreen(const CRect& rect, CControlListener* l, int32_t t, CBitmap* bitmap,
                                 const CRect& display, const CPoint& from, const CRect& link, const char* url)
    : CSplashScreen(rect, l, t, bitmap, display, from), linkRect(link) {
    // The link is given relative to the display rect and is stored in window coordinates.
    linkRect.offset(display.left, display.top);
    if (url) {
        const size_t n = strnlen(url, kLinkBytes - 1);
        std::memcpy(address, url, n);
        address[n] = '\0';
        hasAddress = true;
    }
}

void ZrnSplashScreen::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    clicked(this);
    if (!mouseEnabled) return;
    const int32_t b = readButtons(context, buttons);
    // A modified press goes to the listener first; a nonzero answer consumes it.
    if ((b & (kShift | kControl | kAlt | kApple)) && listener &&
        listener->controlModifierClicked(context, this, b) != 0)
        return;
    if (!(b & kLButton)) return;
    // A nonzero value means the picture is showing, so this press closes it.
    if (value != 0.0f) {
        if (hasAddress && linkRect.pointInsideOrOnEdge(where)) openURL(address);
        hide(context);
    } else {
        show(context);
    }
    setDirty();
}

// ---- ZrnKickButton and ZrnRandomizeKickButton ------------------------------------

ZrnKickButton::ZrnKickButton(const CRect& rect, CControlListener* l, int32_t t, int32_t imageHeight,
                             CBitmap* bitmap, const CPoint& from)
    : CKickButton(rect, l, t, imageHeight, bitmap, from) {}

void ZrnKickButton::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    clicked(this);
    CKickButton::mouse(context, where, buttons);
}

void ZrnRandomizeKickButton::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    // Read once; the same buttons decide the mode and go to the base class.
    const int32_t b = readButtons(context, buttons);
    // Set before `clicked`, so the host already sees the mode for this press.
    secondMode = b == kRButton || b == (kLButton | kApple);
    clicked(this);
    if (!secondMode) {
        CKickButton::mouse(context, where, b);
        return;
    }
    if (!mouseEnabled) return;
    const float old = value;
    const float flipped = old == 0.0f ? 1.0f : 0.0f;
    // While the button is held, the value follows the mouse: flipped inside the button, the old
    // value outside.
    if (context->getMouseButtons() & (kLButton | kRButton)) {
        if (frame) frame->beginEdit(tag);
        CPoint at = where;
        while (context->getMouseButtons() & (kLButton | kRButton)) {
            context->getMouseLocation(at);
            setValue(size.pointInsideOrOnEdge(at) ? flipped : old);
            if (isDirty()) notify(this, context);
            doIdleStuff();
        }
        if (frame) frame->endEdit(tag);
    } else {
        setValue(flipped);
        notify(this, context);
    }
    // Every secondary press ends back at 0 with a notification, like a kick button.
    setValue(0.0f);
    notify(this, context);
}

void ZrnRandomizeKickButton::draw(CDrawContext* context) {
    bounceValue();
    // Image 2 marks a secondary press, image 1 a primary one, and image 0 rest.
    const int32_t image = value != 0.0f ? (secondMode ? 2 : 1) : 0;
    drawStackedImage(context, background, size, image, heightOfOneImage, transparent, offset);
    setDirty(false);
}

// ---- ZrnLabel ----------------------------------------------------------------------

ZrnLabel::ZrnLabel(const CRect& rect, CBitmap* bitmap, int32_t images)
    : CParamDisplay(rect, bitmap, 0), count(images) {
    value = 0.0f;
}

void ZrnLabel::draw(CDrawContext* context) {
    setDirty(false);
    if (!background) return;
    int32_t k = 0;
    // With one image, the value never changes the picture; images are stacked one width apart, so
    // each is square.
    if (count >= 2) k = imageOfValue(value, count);
    drawStackedImage(context, background, size, k, size.width(), transparent);
}

void ZrnLabel::setValue(float v) {
    if (v != value) setDirty();
    value = v;
}

// ---- ZrnOffButton ------------------------------------------------------------------

ZrnOffButton::ZrnOffButton(const CRect& rect, CControlListener* l, int32_t t, CBitmap* bitmap)
    : CControl(rect, l, t, bitmap) {}

void ZrnOffButton::draw(CDrawContext* context) {
    if (background)
        drawStackedImage(context, background, size, value != 0.0f ? 1 : 0, background->getHeight() / 2, transparent);
    setDirty(false);
}

void ZrnOffButton::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    // A dark light ignores the press; a lit one notifies the listener with value 1, after the idle
    // work has run.
    if (!mouseEnabled || !(readButtons(context, buttons) & kLButton) || value == 0.0f) return;
    setValue(1.0f);
    doIdleStuff();
    notify(this, context);
}
