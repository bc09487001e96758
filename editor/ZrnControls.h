// The editor's own controls, each built on a toolkit control: number and
// caption boxes, the browser lists, the sliders and scroll bar, the MIDI-learn
// button, the about box, the scroll arrows and the randomise button, the
// picture labels and the clip lights. Each tells the editor of a press
// through ZrnControlHost before acting on it. UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "editor/ZrnControlHost.h"
#include "platform/gui/CControls.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/CParamDisplay.h"

// A number box or module text field; disabled it draws nothing and a press
// only tells the editor.
class ZrnTextEdit : public gui::CTextEdit {
public:
    ZrnTextEdit(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background,
                const char* text, int32_t style = 0);

    bool enabled = true;
    int32_t slot = 0;  // text-field slot 0..7 of its module panel
    int32_t row = 0;   // module row 0..7

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;
    void looseFocus(gui::CDrawContext* context = nullptr) override;
};

// A caption or comment box that spreads its text over `lines` lines,
// breaking at a blank near each line's share of the text.
class ZrnTextEditWrap : public gui::CTextEdit {
public:
    ZrnTextEditWrap(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, int32_t lines,
                    gui::CBitmap* background, const char* text, int32_t style = 0);

    int32_t lines;
    bool enabled = true;

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;
    void looseFocus(gui::CDrawContext* context = nullptr) override;
};

// A list of text rows drawn by itself, one of them possibly selected, a
// window of `shown rows` of them visible from the first row on.
class ZrnListBox : public gui::CControl {
public:
    static constexpr int32_t kRowBytes = 256;  // 255 characters and a NUL

    ZrnListBox(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, int32_t rowCount,
               gui::CBitmap* background);

    // n empty rows (none for n <= 0); no selection, first row 0.
    void setRowCount(int32_t n);
    // Ignored for h <= 0.
    void setRowHeight(int32_t h);
    // Ignored for a row outside the list or no text; keeps 255 characters.
    void setRowText(int32_t row, const char* text);
    const char* getRowText(int32_t row) const;
    void setTextInset(int32_t x, int32_t y);
    // A negative row selects none; a row past the end is ignored.
    void selectRow(int32_t row);
    // Both answer whether they selected a row.
    bool selectNext();
    bool selectPrevious();
    // A negative row is ignored; capped so the last window is full.
    void setFirstRow(int32_t row, gui::CControl* source);

    int32_t getSelectedRow() const { return selectedRow; }
    int32_t getRowCount() const { return rowCount; }
    int32_t getFirstRow() const { return firstRow; }
    int32_t getShownRows() const { return shownRows; }
    int32_t getRowHeight() const { return rowHeight; }

    void setBackOffset(const gui::CPoint& p) override { backOffset = p; }
    virtual void setFont(int32_t fontId);
    virtual void setSelectedFontColor(gui::CColor c);
    virtual void setFontColor(gui::CColor c);
    virtual void setBackColor(gui::CColor c);
    virtual void setHighlightColor(gui::CColor c);
    virtual void setFrameColor(gui::CColor c);
    virtual void setShadowColor(gui::CColor c);
    virtual void setHoriAlign(int32_t align);
    virtual void setStyle(int32_t style);
    virtual void setTxtFace(int32_t face);
    virtual void setTextTransparency(bool value) { textTransparent = value; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;

private:
    void select(int32_t row);  // a row inside the list, scrolled into view
    int32_t largestFirstRow() const;
    void scrolledTo(int32_t row, gui::CControl* source);

    int32_t rowCount = 0;
    std::vector<std::array<char, kRowBytes>> rows;
    int32_t selectedRow = -1;
    int32_t width, height;
    int32_t rowHeight = 14;
    int32_t shownRows;
    int32_t firstRow = 0;
    gui::CPoint textInset;
    int32_t horiAlign = gui::kCenterText;
    int32_t style = 0;
    int32_t font = gui::kNormalFont;
    int32_t txtFace = 0;
    gui::CColor fontColor{255, 255, 255, 255};
    gui::CColor selectedFontColor{255, 255, 255, 255};
    gui::CColor backColor{0, 0, 0, 255};
    gui::CColor highlightColor{0, 0, 0, 255};
    gui::CColor frameColor{0, 0, 0, 255};
    gui::CColor shadowColor{255, 0, 0, 255};
    bool textTransparent = true;
};

// A column slider (images of a strip side by side over a backdrop) or, in
// scroll-bar mode, the preset list's scroll bar.
class ZrnVerticalSliderLearnable : public gui::CVerticalSlider {
public:
    ZrnVerticalSliderLearnable(const gui::CRect& size, gui::CControlListener* listener, int32_t tag,
                               int32_t minimumPosition, int32_t maximumPosition, gui::CBitmap* handle,
                               gui::CBitmap* background, int32_t imageCount, const gui::CPoint& offset,
                               int32_t style);
    ~ZrnVerticalSliderLearnable() override;

    int32_t imageCount;
    bool enabled = true;
    bool scrollBarMode = false;
    // The picture behind the slider (kept while set); null for none.
    void setBackdrop(gui::CBitmap* bitmap);
    gui::CBitmap* getBackdrop() const { return backdrop; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;

private:
    gui::CBitmap* backdrop = nullptr;
};

// The MIDI-learn button: three images, the third while held. A release on
// it tells the editor; the value only follows the effect's learn mode.
class ZrnOnOffButtonSemiHidden : public gui::COnOffButton {
public:
    ZrnOnOffButtonSemiHidden(const gui::CRect& size, gui::CControlListener* listener, int32_t tag,
                             gui::CBitmap* background);

    bool pressed = false;

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;
};

// The about box: a press shows the picture; the next closes it, opening the
// link address first when it lands on the link.
class ZrnSplashScreen : public gui::CSplashScreen {
public:
    static constexpr int32_t kLinkBytes = 256;  // 255 characters and a NUL

    // `link` is relative to `toDisplay`; `address` may be null.
    ZrnSplashScreen(const gui::CRect& size, gui::CControlListener* listener, int32_t tag,
                    gui::CBitmap* background, const gui::CRect& toDisplay, const gui::CPoint& offset,
                    const gui::CRect& link, const char* address);

    const gui::CRect& getLinkRect() const { return linkRect; }
    const char* getLinkAddress() const { return hasAddress ? address : nullptr; }

    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;

private:
    gui::CRect linkRect;  // window coordinates
    char address[kLinkBytes] = {};
    bool hasAddress = false;
};

// A scroll arrow: a kick button that tells the editor of each press.
class ZrnKickButton : public gui::CKickButton {
public:
    ZrnKickButton(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, int32_t heightOfOneImage,
                  gui::CBitmap* background, const gui::CPoint& offset = gui::CPoint());

    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;
};

// The randomise button. A secondary press (right button, or left with the
// control key) asks for the undo instead; the editor reads which it was.
class ZrnRandomizeKickButton : public ZrnKickButton {
public:
    using ZrnKickButton::ZrnKickButton;

    bool secondMode = false;

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;
};

// A picture label: with two or more square images stacked, the value picks
// one; the mouse is left to the display it is built on.
class ZrnLabel : public gui::CParamDisplay {
public:
    ZrnLabel(const gui::CRect& size, gui::CBitmap* bitmap, int32_t count = 1);

    int32_t count;

    void draw(gui::CDrawContext* context) override;
    void setValue(float value) override;
};

// A clip light: lit for a value other than 0. A press on the lit light
// tells the editor, which resets the clip indicator; a dark one ignores it.
class ZrnOffButton : public gui::CControl {
public:
    ZrnOffButton(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background);

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = gui::kReadButtons) override;
};
