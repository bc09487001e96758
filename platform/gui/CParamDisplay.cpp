/*
 * Draws texts one shared way, the background with drawTextBack and then bevel and text with
 * drawStyledText, for both the value display and the text field. A display turns its value into
 * text through its converter or two fixed decimals and paints it with drawText. The text field
 * keeps its committed text apart from editText, the copy being typed, with caret and selStart as
 * byte positions into that copy; a press starts editing, keys and typed text change the copy, and
 * endEditing finally commits or drops it.
 */
#include "platform/gui/CParamDisplay.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/mac/MacRoman.h"

namespace gui {

// ---- shared text drawing -----------------------------------------------------

void drawTextBack(CDrawContext* context, const CRect& rect, CBitmap* bitmap, const CPoint& offset,
                  bool transparent, const TextLook& look) {
    if (bitmap) {
        if (transparent) bitmap->drawTransparent(context, rect, offset);
        else bitmap->draw(context, rect, offset);
    } else if (!transparent) {
        context->setFillColor(look.backColor);
        context->fillRect(rect);
        // The 3D styles get their bevel from drawStyledText instead, and kNoFrame asks for no
        // outline.
        if (!(look.style & (k3DIn | k3DOut | kNoFrame))) {
            context->setFrameColor(look.frameColor);
            context->drawRect(rect);
        }
    }
}

void drawStyledText(CDrawContext* context, const char* macRoman, const CRect& rect, const TextLook& look) {
    if (look.style & (k3DIn | k3DOut)) {
        // Light and dark edges swap between sunken and raised.
        const bool in = (look.style & k3DIn) != 0;
        // bottomRight is the last pixel inside: for a box 0,0,10,10 the first pass runs (0,9),
        // (0,0), (9,0) and the second (9,1), (9,9), (1,9), so no corner is drawn twice.
        const CPoint topLeft(rect.left, rect.top), bottomRight(rect.right - 1, rect.bottom - 1);
        context->setFrameColor(in ? look.backColor : look.frameColor);
        context->moveTo(CPoint(topLeft.h, bottomRight.v));
        context->lineTo(topLeft);
        context->lineTo(CPoint(bottomRight.h, topLeft.v));
        context->setFrameColor(in ? look.frameColor : look.backColor);
        context->moveTo(CPoint(bottomRight.h, topLeft.v + 1));
        context->lineTo(bottomRight);
        context->lineTo(CPoint(topLeft.h + 1, bottomRight.v));
    }
    if ((look.style & kNoTextStyle) || !macRoman) return;
    context->setFont(look.font);
    context->setFillColor(look.backColor);
    if (look.style & kShadowText) {
        CRect shadow = rect;
        // The shadow is drawn first, one pixel right and down and always without a box, and the
        // text then goes on top of it.
        shadow.offset(1, 1);
        context->setFontColor(look.shadowColor);
        context->drawString(macRoman, shadow, true, look.align);
    }
    context->setFontColor(look.fontColor);
    context->drawString(macRoman, rect, look.textTransparent, look.align);
}

// ---- CParamDisplay -------------------------------------------------------------

namespace {

void twoDecimals(float value, char* text) {
    // The end limit keeps index 255 of the caller's 256-byte buffer free for the NUL; to_chars
    // ignores the locale, so 3.14159 gives 3.14 everywhere, and a failed conversion leaves an
    // empty text.
    auto result = std::to_chars(text, text + 255, value, std::chars_format::fixed, 2);
    *(result.ec == std::errc() ? result.ptr : text) = '\0';
}

}  // namespace

CParamDisplay::CParamDisplay(const CRect& rect, CBitmap* bitmap, int32_t style)
    : CControl(rect, nullptr, 0, bitmap) {
    look.style = style;
}

void CParamDisplay::setFont(int32_t fontId) {
    // Each setter compares before storing, so setting the value already held leaves the display
    // clean.
    if (look.font != fontId) setDirty();
    look.font = fontId;
}

void CParamDisplay::setFontColor(CColor c) {
    if (!(look.fontColor == c)) setDirty();
    look.fontColor = c;
}

void CParamDisplay::setBackColor(CColor c) {
    if (!(look.backColor == c)) setDirty();
    look.backColor = c;
}

void CParamDisplay::setFrameColor(CColor c) {
    if (!(look.frameColor == c)) setDirty();
    look.frameColor = c;
}

void CParamDisplay::setShadowColor(CColor c) {
    if (!(look.shadowColor == c)) setDirty();
    look.shadowColor = c;
}

void CParamDisplay::setHoriAlign(int32_t align) {
    if (look.align != align) setDirty();
    look.align = align;
}

void CParamDisplay::setStyle(int32_t style) {
    if (look.style != style) setDirty();
    look.style = style;
}

void CParamDisplay::drawText(CDrawContext* context, const char* text, CBitmap* back) {
    if (!(look.style & kNoDrawStyle)) {
        drawTextBack(context, size, back ? back : background, backOffset, transparent, look);
        drawStyledText(context, text, size, look);
    }
    setDirty(false);
}

void CParamDisplay::draw(CDrawContext* context) {
    char text[256] = {};
    (stringConvert ? stringConvert : twoDecimals)(value, text);
    // Ends the text even if a converter filled all 256 bytes without a NUL.
    text[255] = '\0';
    drawText(context, text);
}

// ---- CTextEdit -------------------------------------------------------------------

CTextEdit::CTextEdit(const CRect& rect, CControlListener* l, int32_t t, const char* initial, CBitmap* bitmap,
                     int32_t style)
    : CParamDisplay(rect, bitmap, style) {
    listener = l;
    tag = t;
    setText(initial);
    // setText may have marked the field dirty; a new field starts clean.
    dirty = false;
}

void CTextEdit::setText(const char* macRoman) {
    std::string next = macRoman ? std::string(macRoman, strnlen(macRoman, kMaxTextBytes)) : std::string();
    if (next != text) setDirty();
    text = std::move(next);
}

void CTextEdit::draw(CDrawContext* context) {
    if (!editing) {
        drawText(context, text.c_str());
        return;
    }
    // While editing: the typed text, the selection behind it, and the caret.
    drawTextBack(context, size, background, backOffset, transparent, look);
    context->setFont(look.font);
    const int32_t width = context->getStringWidth(editText.c_str());
    // Left-aligned text starts 2 pixels in; centred, with left 10, width 100 and a text 40 wide,
    // it starts at 40.
    int32_t x = size.left + 2;
    if (look.align == kCenterText) x = size.left + (size.width() - width) / 2;
    else if (look.align == kRightText) x = size.right - 2 - width;
    // Measures the text before a byte position, so caret and selection share the origin just
    // chosen.
    auto xAt = [&](int32_t position) {
        return x + context->getStringWidth(editText.substr(0, static_cast<size_t>(position)).c_str());
    };
    if (selStart != caret) {
        const int32_t a = xAt(std::min(selStart, caret)), b = xAt(std::max(selStart, caret));
        context->setFillColor(CColor{181, 213, 255, 255});
        context->fillRect(CRect(a, size.top + 1, b, size.bottom - 1));
    }
    TextLook plain = look;
    // While editing no bevel is drawn, and the text goes without a box so the selection fill shows
    // behind it.
    plain.style &= ~(k3DIn | k3DOut);
    plain.textTransparent = true;
    drawStyledText(context, editText.c_str(), size, plain);
    context->setFrameColor(look.fontColor);
    context->moveTo(CPoint(xAt(caret), size.top + 2));
    context->lineTo(CPoint(xAt(caret), size.bottom - 3));
    setDirty(false);
}

void CTextEdit::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    if (buttons == kReadButtons) buttons = context ? context->getMouseButtons() : 0;
    // A press while already editing is ignored, so clicking in the field does not move the caret.
    if (!(buttons & kLButton) || editing) return;
    editing = true;
    cancelled = false;
    editText = text;
    selStart = 0;
    caret = static_cast<int32_t>(editText.size());
    // Becoming the focus view makes the frame tell the previous focus view, so another field still
    // being edited commits.
    if (frame) frame->setFocusView(this);
    setDirty();
}

void CTextEdit::takeFocus() {}

void CTextEdit::looseFocus(CDrawContext* context) {
    // cancelled is set only by Escape through finish, so every other loss of focus commits the
    // typed text.
    if (editing) endEditing(context, !cancelled);
}

void CTextEdit::endEditing(CDrawContext* context, bool keep) {
    // Editing is over before the text is stored and the listener told, so a looseFocus reached
    // from the listener finds nothing to end.
    editing = false;
    cancelled = false;
    setDirty();
    if (!keep) return;
    setText(editText.c_str());
    if (listener) listener->valueChanged(context, this);
}

void CTextEdit::finish(bool keep) {
    // looseFocus reads this flag, so it must be set before the focus is taken away.
    cancelled = !keep;
    if (frame && frame->getFocusView() == this) {
        frame->setFocusView(nullptr);  // calls looseFocus
    } else {
        looseFocus(nullptr);
    }
}

void CTextEdit::eraseSelection() {
    // An empty selection erases nothing; selStart 5 and caret 2 erase bytes 2 to 4 and leave both
    // at 2.
    const int32_t a = std::min(selStart, caret), b = std::max(selStart, caret);
    editText.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
    selStart = caret = a;
}

void CTextEdit::insert(const char* macRoman) {
    // The selection goes first so replaced text frees its room: with 250 bytes left, typing eight
    // characters keeps only the first five.
    eraseSelection();
    const size_t room = kMaxTextBytes - std::min<size_t>(editText.size(), kMaxTextBytes);
    const size_t n = std::min(strlen(macRoman), room);
    editText.insert(static_cast<size_t>(caret), macRoman, n);
    caret += static_cast<int32_t>(n);
    selStart = caret;
    setDirty();
}

int32_t CTextEdit::onText(const char* utf8) {
    if (!editing || !utf8) return -1;
    // Every UTF-8 character takes at least one byte, so the Mac Roman text
    // fits in as many bytes as the UTF-8 one.
    std::vector<char> converted(strlen(utf8) + 1);
    mac::utf8ToMacRoman(utf8, converted.data(), converted.size());
    // Characters that do not fit are dropped, yet the text still counts as handled.
    insert(converted.data());
    return 1;
}

int32_t CTextEdit::onKeyDown(VstKeyCode& key) {
    if (!editing) return -1;
    const int32_t length = static_cast<int32_t>(editText.size());
    switch (key.virt) {
        case VKEY_RETURN:
        case VKEY_ENTER: finish(true); return 1;
        case VKEY_ESCAPE: finish(false); return 1;
        case VKEY_BACK:
            // With no selection, Backspace first selects the byte before the caret: caret 3
            // selects byte 2, which is erased, leaving the caret at 2.
            if (selStart == caret && caret > 0) --selStart;
            eraseSelection();
            break;
        case VKEY_DELETE:
            if (selStart == caret && caret < length) ++selStart;
            eraseSelection();
            break;
        case VKEY_LEFT:
            // Left on a selection collapses it to its start, Right to its end.
            if (selStart != caret) caret = std::min(selStart, caret);
            else if (caret > 0) --caret;
            selStart = caret;
            break;
        case VKEY_RIGHT:
            if (selStart != caret) caret = std::max(selStart, caret);
            else if (caret < length) ++caret;
            selStart = caret;
            break;
        case VKEY_HOME: selStart = caret = 0; break;
        case VKEY_END: selStart = caret = length; break;
        case 0:
            // Only printable ASCII is typed through this path; insert marks the field dirty
            // itself, so it returns at once.
            if (key.character >= 0x20 && key.character < 0x7F) {
                const char typed[2] = {static_cast<char>(key.character), '\0'};
                insert(typed);
                return 1;
            }
            return -1;
        default: return -1;
    }
    setDirty();
    return 1;
}

}  // namespace gui
