// The toolkit's controls headless: typing into a text field, the option
// menu's popup list, buttons, the slider's geometry, the splash screen and
// the text display's styles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "platform/gui/CControls.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/CParamDisplay.h"

using namespace gui;
using guitest::BitmapRef;

namespace {

// The editor window, 732 by 462: the size of the main background picture.
constexpr CRect kWindow(0, 0, 732, 462);

// Records every value it hears and, for text fields, the text as committed (getText rather than
// the text being edited), so a test can count commits.
struct Listener : CControlListener {
    void valueChanged(CDrawContext*, CControl* control) override {
        values.push_back(control->getValue());
        if (auto* edit = dynamic_cast<CTextEdit*>(control)) texts.push_back(edit->getText());
    }
    std::vector<float> values;
    std::vector<std::string> texts;
};

// Builds a key with the character first, then the virtual code, with no modifiers.
VstKeyCode key(unsigned char virt, int32_t character = 0) { return VstKeyCode{character, virt, 0}; }

// Keeps the records of one kind, in drawing order.
std::vector<DrawRecord> ofKind(const DrawLog& log, DrawRecord::Kind kind) {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : log)
        if (r.kind == kind) out.push_back(r);
    return out;
}

// Two fields tagged 3 and 4, one above the other, sharing one listener. The frame holds them once
// they are added.
struct TextFieldTest : ::testing::Test {
    void SetUp() override {
        field = new CTextEdit(CRect(372, 115, 418, 135), &listener, 3, "7.25");
        other = new CTextEdit(CRect(372, 334, 418, 354), &listener, 4, "0");
        frame.addView(field);
        frame.addView(other);
    }
    // press sends a left click; type delivers UTF-8 text as the frame's text input does; hit sends
    // a key with only a virtual code.
    void press(CPoint at) { frame.mouse(at, kLButton); }
    void type(const char* utf8) { frame.onText(utf8); }
    void hit(unsigned char virt) {
        VstKeyCode k = key(virt);
        frame.onKeyDown(k);
    }
    CFrame frame{kWindow, nullptr, nullptr};
    Listener listener;
    CTextEdit* field = nullptr;
    CTextEdit* other = nullptr;
};

}  // namespace

// The field is not reset between the two passes. On the Return pass the committed text is still
// 7.25; on the Enter pass it is already 12.5 from the first commit.
TEST_F(TextFieldTest, TypingReplacesTheSelectedTextAndReturnOrEnterCommitsOnce) {
    for (unsigned char commit : {VKEY_RETURN, VKEY_ENTER}) {
        listener.texts.clear();
        // A press inside the field (372 to 418 across, 115 to 135 down) starts editing and gives
        // it the focus.
        press(CPoint(380, 120));
        ASSERT_TRUE(field->isEditing());
        EXPECT_EQ(frame.getFocusView(), field);
        type("12.5");  // the whole old text was selected
        EXPECT_EQ(field->getEditText(), "12.5");
        EXPECT_STREQ(field->getText(), commit == VKEY_RETURN ? "7.25" : "12.5");  // not yet committed
        hit(commit);
        EXPECT_FALSE(field->isEditing());
        EXPECT_EQ(frame.getFocusView(), nullptr);
        EXPECT_STREQ(field->getText(), "12.5");
        // texts is cleared at the start of each pass, so exactly one commit per pass is required.
        EXPECT_EQ(listener.texts, std::vector<std::string>{"12.5"});
    }
}

TEST_F(TextFieldTest, EscapeRestoresTheOldTextAndTellsNoOne) {
    press(CPoint(380, 120));
    type("999");
    hit(VKEY_ESCAPE);
    EXPECT_FALSE(field->isEditing());
    EXPECT_STREQ(field->getText(), "7.25");
    EXPECT_TRUE(listener.texts.empty());
    // A later commit is heard again.
    press(CPoint(380, 120));
    hit(VKEY_RETURN);
    EXPECT_EQ(listener.texts, std::vector<std::string>{"7.25"});
}

// A trace of the steps. Typing abcd puts the caret at 4. Left moves it to 3. Backspace removes c,
// giving abd with the caret at 2. Home moves it to 0. Delete removes a, giving bd. Backspace at 0
// does nothing. Right moves to 1. Typing X gives bXd with the caret at 2. End moves to 3. Delete
// and Right at the end change nothing.
TEST_F(TextFieldTest, CaretKeysEditInsideTheText) {
    press(CPoint(380, 120));
    const struct {
        unsigned char virt;
        const char* typed;
        const char* expected;
        int32_t caret;
    } steps[] = {
        {0, "abcd", "abcd", 4},          {VKEY_LEFT, nullptr, "abcd", 3}, {VKEY_BACK, nullptr, "abd", 2},
        {VKEY_HOME, nullptr, "abd", 0},  {VKEY_DELETE, nullptr, "bd", 0}, {VKEY_BACK, nullptr, "bd", 0},
        {VKEY_RIGHT, nullptr, "bd", 1},  {0, "X", "bXd", 2},              {VKEY_END, nullptr, "bXd", 3},
        {VKEY_DELETE, nullptr, "bXd", 3}, {VKEY_RIGHT, nullptr, "bXd", 3},
    };
    for (const auto& s : steps) {
        // Steps with text go through onText, so their virtual code is unused; the others go
        // through onKeyDown.
        if (s.typed) type(s.typed);
        else hit(s.virt);
        EXPECT_EQ(field->getEditText(), s.expected) << static_cast<int>(s.virt);
        EXPECT_EQ(field->getCaret(), s.caret) << static_cast<int>(s.virt);
    }
    // A plain character given as a key (no virtual code) types too.
    VstKeyCode plain = key(0, '!');
    EXPECT_EQ(frame.onKeyDown(plain), 1);
    EXPECT_EQ(field->getEditText(), "bXd!");
}

TEST_F(TextFieldTest, TypedTextBecomesMacRomanAndStopsAt255Bytes) {
    press(CPoint(380, 120));
    // UTF-8 input is converted to Mac Roman: the degree sign becomes 0xA1 and the euro sign 0xDB,
    // and a character Mac Roman lacks becomes a question mark.
    type("90\xC2\xB0 \xE2\x82\xAC");  // degree sign, then a euro sign Mac Roman has at 0xDB
    type("\xE4\xB8\x80");               // a character it lacks
    hit(VKEY_RETURN);
    EXPECT_STREQ(field->getText(), "90\xA1 \xDB?");

    press(CPoint(380, 120));
    // 300 bytes typed at once are cut to 255.
    type(std::string(300, 'x').c_str());
    EXPECT_EQ(field->getEditText().size(), 255u);
    type("\xC2\xB0");  // full: nothing more goes in
    hit(VKEY_RETURN);
    EXPECT_EQ(std::string(field->getText()), std::string(255, 'x'));
    // setText keeps the same 255-byte limit as typing.
    field->setText(std::string(400, 'y').c_str());
    EXPECT_EQ(std::string(field->getText()).size(), 255u);
}

// Each test starts from a new fixture, so the listener holds nothing before the first commit.
TEST_F(TextFieldTest, APressElsewhereOrLosingFocusCommits) {
    press(CPoint(380, 120));
    type("1");
    press(CPoint(600, 300));  // on nothing
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(listener.texts, std::vector<std::string>{"1"});

    press(CPoint(380, 120));
    type("2");
    // The press on the other field first commits this one, then starts editing there.
    press(CPoint(380, 340));  // on the other field, which starts editing
    EXPECT_EQ(listener.texts, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(other->isEditing());
    // Losing the focus commits the other field's unchanged text.
    other->looseFocus();
    EXPECT_EQ(listener.texts, (std::vector<std::string>{"1", "2", "0"}));
    // Keys reach no field once editing ended.
    VstKeyCode k = key(VKEY_BACK);
    // -1: a field that is not editing passes the key on.
    EXPECT_EQ(field->onKeyDown(k), -1);
}

namespace {

// 21 items. Separators sit at indexes 1, 6, 10, 13, 16 and 19, and the last item, at index 20, is
// the note line.
const char* const kModulationItems[] = {
    "No Mod", "-", "Ampl Mod", "Ring Mod", "Mix", "Pan Mod", "-", "Freq Mod", "Delay Mod *", "S/H Mod *", "-",
    "Phase Mod *", "Power Mod *", "-", "Filter Frq *", "Filter Q *", "-", "Mod A Mod", "Mod B Mod", "-",
    "* Dest Needs Corresponding Process"};

// Pictures 186 and 187 are menu_wide and menu_wide_down (the draw log names them below). They are
// declared before the frame, so they are destroyed after it and after the menu it deletes.
struct MenuTest : ::testing::Test {
    void SetUp() override {
        // Row 7's modulation B menu of the machine page.
        menu = new COptionMenu(CRect(551, 403, 621, 419), &listener, 10716, wide.get(), wideDown.get());
        menu->setFont(kNormalFontVerySmall);
        for (const char* item : kModulationItems) menu->addEntry(item);
        frame.addView(menu);
        frame.setDrawLog(&log);
    }
    // The point 5 pixels in from the row's left edge, halfway down the row. It needs the list to
    // be open, because getPopup is null otherwise.
    CPoint rowCentre(int32_t index) const {
        const CRect r = menu->getPopup()->rowRect(index);
        return CPoint(r.left + 5, r.top + r.height() / 2);
    }
    BitmapRef wide{186}, wideDown{187};
    CFrame frame{kWindow, nullptr, nullptr};
    Listener listener;
    COptionMenu* menu = nullptr;
    DrawLog log;
};

}  // namespace

// The menu sits near the bottom of the window (y 403 to 419), yet its 21-row list must still fit
// inside the window.
TEST_F(MenuTest, ThePopupLiesInsideTheWindowAndChoosingAnItemSetsItsPosition) {
    ASSERT_TRUE(frame.mouse(CPoint(560, 410), kLButton));
    COptionPopup* popup = menu->getPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(frame.getModalView(), popup);
    EXPECT_TRUE(kWindow.contains(popup->getListRect()));
    EXPECT_EQ(popup->getListRect().height(), 21 * popup->getRowHeight());
    // While the list is open, the menu is drawn with the pressed picture.
    frame.idle();  // the pressed picture while open
    ASSERT_FALSE(ofKind(log, DrawRecord::Bitmap).empty());
    EXPECT_EQ(ofKind(log, DrawRecord::Bitmap).back().name, "menu_wide_down");

    // Pressing a separator row (1, then 19) neither closes the list nor reports a value.
    frame.mouse(rowCentre(1), kLButton);  // a separator: nothing, still open
    frame.mouse(rowCentre(20 - 1), kLButton);
    EXPECT_EQ(menu->getPopup(), popup);
    EXPECT_TRUE(listener.values.empty());

    frame.mouse(rowCentre(2), kLButton);
    EXPECT_EQ(menu->getPopup(), nullptr);
    EXPECT_EQ(frame.getModalView(), nullptr);
    // The value reported is the item's index, 2.
    EXPECT_EQ(listener.values, std::vector<float>{2.0f});
    EXPECT_EQ(menu->getCurrent(), 2);
    EXPECT_STREQ(menu->getEntry(menu->getCurrent()), "Ampl Mod");
    log.clear();
    frame.idle();
    // Each string drawn after the list closes must be the new item, so even the area the list
    // covered shows the menu again.
    auto strings = ofKind(log, DrawRecord::String);  // the menu, also under where the list was
    ASSERT_FALSE(strings.empty());
    for (const DrawRecord& r : strings) EXPECT_EQ(r.name, "Ampl Mod");
    EXPECT_EQ(ofKind(log, DrawRecord::Bitmap).back().name, "menu_wide");
}

TEST_F(MenuTest, APressOutsideOrEscapeClosesItUnchanged) {
    menu->setCurrent(3);
    frame.mouse(CPoint(560, 410), kLButton);
    ASSERT_NE(menu->getPopup(), nullptr);
    // (5, 5) is outside the list, so the press closes it and reports nothing.
    frame.mouse(CPoint(5, 5), kLButton);
    EXPECT_EQ(menu->getPopup(), nullptr);

    frame.mouse(CPoint(560, 410), kLButton);
    ASSERT_NE(menu->getPopup(), nullptr);
    VstKeyCode escape = key(VKEY_ESCAPE);
    // Escape is taken (1 is returned) by the open list.
    EXPECT_EQ(frame.onKeyDown(escape), 1);
    EXPECT_EQ(menu->getPopup(), nullptr);
    EXPECT_EQ(frame.getModalView(), nullptr);
    EXPECT_TRUE(listener.values.empty());
    EXPECT_EQ(menu->getCurrent(), 3);

    // A value naming no item shows no text.
    for (float v : {-1.0f, 21.0f, 2.5f}) {
        menu->setValue(v);
        EXPECT_EQ(menu->getCurrent(), -1);
        log.clear();
        frame.draw();
        EXPECT_TRUE(ofKind(log, DrawRecord::String).empty()) << v;
    }
}

// Deleting a menu whose list is open also takes the list out of the frame: no modal view remains
// and no view is left.
TEST_F(MenuTest, ThePopupGoesWithTheFrameOrTheMenuWhicheverGoesFirst) {
    frame.mouse(CPoint(560, 410), kLButton);
    ASSERT_NE(menu->getPopup(), nullptr);
    frame.removeView(menu);
    delete menu;  // takes its open list out of the frame
    EXPECT_EQ(frame.getModalView(), nullptr);
    EXPECT_EQ(frame.getNbViews(), 0);

    auto* second = new COptionMenu(CRect(10, 10, 80, 26), &listener, 1);
    second->addEntry("A");
    frame.addView(second);
    frame.mouse(CPoint(20, 15), kLButton);
    // The open list counts as a second frame view. When the frame is destroyed at the end of the
    // test, it deletes the menu and the list, the list only once.
    EXPECT_EQ(frame.getNbViews(), 2);  // the frame deletes both, the list once
}

// A kick button tagged 33335 and an on/off button tagged 33344, sharing one listener.
TEST(Buttons, KickButtonNotifiesOneThenZeroAndOnOffToggles) {
    CFrame frame(kWindow, nullptr, nullptr);
    Listener listener;
    BitmapRef arrow(136), page(148);
    auto* kick = new CKickButton(CRect(308, 86, 320, 94), &listener, 33335, 8, arrow.get());
    auto* toggle = new COnOffButton(CRect(368, 25, 408, 45), &listener, 33344, page.get());
    frame.addView(kick);
    frame.addView(toggle);

    // With no mouse script, the buttons read as up right after the press, so the press reports 1
    // and then the release reports 0.
    frame.mouse(CPoint(310, 90), kLButton);
    EXPECT_EQ(listener.values, (std::vector<float>{1.0f, 0.0f}));

    // Dragged off and back: each change is heard, the release leaves 0.
    listener.values.clear();
    // The first sample (340, 90) lies right of the button (which ends at 320), so 0 is reported.
    // The next, on the corner (320, 94), gives 1 again. With the script spent, the buttons read as
    // up, which gives the final 0.
    frame.scriptedMouse().push(CPoint(340, 90), kLButton);
    frame.scriptedMouse().push(CPoint(320, 94), kLButton);  // edges count as inside
    frame.mouse(CPoint(310, 90), kLButton);
    EXPECT_EQ(listener.values, (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f}));

    listener.values.clear();
    // The first left press turns the toggle on (1). The right press is ignored. The second left
    // press turns it off (0).
    frame.mouse(CPoint(370, 30), kLButton);
    frame.mouse(CPoint(370, 30), kRButton);  // not a left press
    frame.mouse(CPoint(370, 30), kLButton);
    EXPECT_EQ(listener.values, (std::vector<float>{1.0f, 0.0f}));
}

// A slider 338 high (y 94 to 432), built once with handle picture 138 and once with no handle.
TEST(Slider, HandleGeometryFollowsThePositionsAndTheStyle) {
    BitmapRef handle(138);
    const struct {
        CBitmap* handle;
        int32_t style;
        int32_t offset, range, height;
        float atTop;  // value of a mouse at the handle range's top
    } cases[] = {
        {handle.get(), kTop, 0, 338 - 24, 24, 0.0f},
        {nullptr, kBottom, 0, 180, 0, 1.0f},
    };
    for (const auto& c : cases) {
        // The handle is 24 high (from the table). The maximum position is 432 minus the handle
        // (408) with it, or 274 without it, so the range is 408 - 94 = 314 or 274 - 94 = 180.
        const int32_t h = c.handle ? c.handle->getHeight() : 0;
        CVerticalSlider slider(CRect(310, 94, 319, 432), nullptr, 0, 94, c.handle ? 432 - h : 274, c.handle,
                               nullptr, CPoint(), c.style);
        EXPECT_EQ(slider.getHandleOffset(), c.offset);
        EXPECT_EQ(slider.getHandleRange(), c.range);
        EXPECT_EQ(slider.getHandleHeight(), c.height);
        // One pixel above the handle's centre when it is at the top of its range (93 without a
        // handle): value 0 in the kTop style, and 1 in kBottom, where the values run the other
        // way.
        EXPECT_FLOAT_EQ(slider.valueAt(94 + h / 2 - 1), c.atTop);
        // The handle stays within its range whatever the value.
        EXPECT_EQ(slider.handleRect(-3.0f).top, c.style == kTop ? 94 : 94 + c.range);
        EXPECT_EQ(slider.handleRect(7.0f).top, c.style == kTop ? 94 + c.range : 94);
        EXPECT_EQ(slider.handleRect(1e30f).top, c.style == kTop ? 94 + c.range : 94);
        EXPECT_EQ(slider.handleRect(std::nanf("")).top, 94);
    }
}

// A splash control 110 by 47 whose picture, about-box, shows in a separate 240 by 110 display
// rectangle.
TEST(SplashScreen, ShownAsTheModalViewInItsDisplayRectUntilTheNextPress) {
    BitmapRef about(139);
    CFrame frame(kWindow, nullptr, nullptr);
    Listener listener;
    const CRect display(276, 176, 516, 286);
    auto* splash = new CSplashScreen(CRect(530, 22, 640, 69), &listener, 33342, about.get(), display);
    frame.addView(splash);
    // A press inside the control's own rectangle shows the splash: its value becomes 1, it becomes
    // the modal view, and its size becomes the display rectangle.
    frame.mouse(CPoint(600, 40), kLButton);
    EXPECT_EQ(splash->getValue(), 1.0f);
    EXPECT_EQ(frame.getModalView(), splash);
    EXPECT_EQ(splash->getViewSize(), display);
    // While the splash is modal, its own rectangle is the display rectangle (276 to 516 across),
    // so (600, 40) misses it.
    EXPECT_FALSE(frame.mouse(CPoint(600, 40), kLButton));  // outside it: ignored
    EXPECT_TRUE(frame.mouse(CPoint(300, 200), kLButton));
    EXPECT_EQ(splash->getValue(), 0.0f);
    EXPECT_EQ(frame.getModalView(), nullptr);
    EXPECT_EQ(splash->getViewSize(), CRect(530, 22, 640, 69));
    EXPECT_EQ(listener.values, (std::vector<float>{1.0f, 0.0f}));
}

TEST(ParamDisplay, StylesDecideWhatIsDrawn) {
    CFrame frame(kWindow, nullptr, nullptr);
    DrawLog log;
    frame.setDrawLog(&log);
    auto* display = new CParamDisplay(CRect(10, 10, 60, 30));
    display->setValue(0.5f);
    frame.addView(display);
    const struct {
        int32_t style;
        size_t fills, strings;
    } cases[] = {{0, 1, 1}, {kNoDrawStyle, 0, 0}, {kNoTextStyle, 1, 0}, {kShadowText, 1, 2}, {k3DIn, 1, 1}};
    for (const auto& c : cases) {
        display->setStyle(c.style);
        log.clear();
        frame.draw();
        auto fills = ofKind(log, DrawRecord::Fill);
        auto strings = ofKind(log, DrawRecord::String);
        // The frame's own background fill comes first in the log and is dropped, so only the
        // display's fills are counted.
        fills.erase(fills.begin());  // the frame's own back colour
        EXPECT_EQ(fills.size(), c.fills) << c.style;
        ASSERT_EQ(strings.size(), c.strings) << c.style;
        if (c.strings) {
            // 0.5 is displayed with two decimals.
            EXPECT_EQ(strings.back().name, "0.50");
        }
        if (c.style == kShadowText) {
            EXPECT_EQ(strings[0].rect, CRect(11, 11, 61, 31));
        }
    }
}
