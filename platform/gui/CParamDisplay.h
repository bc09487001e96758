// Text displays: a control that shows its value as text over a background,
// and the text field the user types into. Texts are Mac Roman bytes.
// UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/CView.h"

namespace gui {

// How a text is drawn: font, colours, alignment and the style bits of
// GuiTypes.h. Shared by every control that draws texts this way.
struct TextLook {
    int32_t font = kNormalFont;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor frameColor = kBlackCColor;
    CColor shadowColor = kBlackCColor;
    int32_t align = kCenterText;
    int32_t style = 0;
    bool textTransparent = false;  // text drawn without filling its box
};

// What lies behind a text box: the bitmap from `offset` when there is one
// (blended when `transparent`), else, unless `transparent`, the back colour
// with a frame-coloured outline when no 3D or no-frame style bit is set.
void drawTextBack(CDrawContext* context, const CRect& rect, CBitmap* bitmap, const CPoint& offset,
                  bool transparent, const TextLook& look);
// The bevel of the 3D styles and the text (with its shadow) in `rect`; the
// no-text style draws only the bevel.
void drawStyledText(CDrawContext* context, const char* macRoman, const CRect& rect, const TextLook& look);

class CParamDisplay : public CControl {
public:
    CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32_t style = 0);

    // Each setter marks the display dirty when the value changes.
    virtual void setFont(int32_t fontId);
    int32_t getFont() const { return look.font; }
    void setTxtFace(int32_t face) { txtFace = face; }
    int32_t getTxtFace() const { return txtFace; }
    virtual void setFontColor(CColor c);
    CColor getFontColor() const { return look.fontColor; }
    virtual void setBackColor(CColor c);
    CColor getBackColor() const { return look.backColor; }
    virtual void setFrameColor(CColor c);
    CColor getFrameColor() const { return look.frameColor; }
    virtual void setShadowColor(CColor c);
    CColor getShadowColor() const { return look.shadowColor; }
    virtual void setHoriAlign(int32_t align);
    int32_t getHoriAlign() const { return look.align; }
    virtual void setStyle(int32_t style);
    int32_t getStyle() const { return look.style; }
    void setTextTransparency(bool value) { look.textTransparent = value; }
    bool getTextTransparency() const { return look.textTransparent; }
    const TextLook& getTextLook() const { return look; }

    // Turns a value into the text shown (at most 255 bytes and a NUL); the
    // default shows two decimals in every locale.
    using StringConvert = void (*)(float value, char* text);
    void setStringConvert(StringConvert convert) { stringConvert = convert; }

    // Nothing with the no-draw style; else background, bevel and text.
    void draw(CDrawContext* context) override;

protected:
    // The background, bevel and `text` of the whole display.
    void drawText(CDrawContext* context, const char* text, CBitmap* back = nullptr);

    TextLook look;
    int32_t txtFace = 0;
    StringConvert stringConvert = nullptr;
};

// A text field. A press starts editing with the whole text selected, so
// typing replaces it; the field then hears keys as the frame's focus view.
// Return, Enter, a press elsewhere and looseFocus commit the text and tell
// the listener once; Escape puts the old text back and tells no one. Texts
// hold at most 255 bytes; typed UTF-8 becomes Mac Roman ('?' where it has no
// such character) before that limit applies.
class CTextEdit : public CParamDisplay {
public:
    static constexpr int32_t kMaxTextBytes = 255;

    CTextEdit(const CRect& size, CControlListener* listener, int32_t tag, const char* text = nullptr,
              CBitmap* background = nullptr, int32_t style = 0);

    // Copies at most 255 bytes; null empties the text. Ends no editing.
    virtual void setText(const char* macRoman);
    const char* getText() const { return text.c_str(); }

    bool isEditing() const { return editing; }
    // While editing: the text being typed, and the caret and selection
    // (byte positions; the selection is start..end, empty when equal).
    const std::string& getEditText() const { return editText; }
    int32_t getCaret() const { return caret; }
    int32_t getSelectionStart() const { return selStart; }

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;
    // Editing keys: Backspace, Delete, Left, Right, Home, End, Return,
    // Enter, Escape, and plain ASCII characters without a virtual code.
    int32_t onKeyDown(VstKeyCode& key) override;
    int32_t onText(const char* utf8) override;
    void takeFocus() override;
    void looseFocus(CDrawContext* context = nullptr) override;

protected:
    // Ends editing: with `keep` the typed text becomes the text and the
    // listener hears it; else the old text stays.
    void endEditing(CDrawContext* context, bool keep);
    // Ends editing through the frame (which tells this field it lost the
    // focus) or directly when the field is not the focus view.
    void finish(bool keep);
    void insert(const char* macRoman);
    void eraseSelection();

    std::string text;
    std::string editText;
    bool editing = false;
    bool cancelled = false;
    int32_t caret = 0;
    int32_t selStart = 0;  // the selection runs from selStart to caret
};

}  // namespace gui
