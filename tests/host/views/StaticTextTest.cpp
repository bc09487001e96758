// Labels: text rectangles, descriptions, colours, drawing into boxes and
// single lines, redraws on new texts, and the editing mode.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/views/StaticTextView.h"
#include "platform/mac/MacTextEdit.h"
#include "tests/host/views/ControlFixture.h"

namespace {

using namespace viewtest;

// The value ink() treats as background; any other pixel value counts as drawn.
constexpr mac::Pixel kWhitePixel = 0xFFFFFFFFu;

// Reads a length-prefixed string: the first byte gives the count and the characters follow it, so
// a zero first byte yields an empty string.
std::string pascal(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

class StaticText : public ControlFixture {
protected:
    // Clears the scrap and the key map before the base teardown, so pasted text and a held Option
    // key cannot carry into the next test.
    void TearDown() override {
        mac::setScrapText(nullptr, 0);
        mac::setKeyMap(nullptr);
        ControlFixture::TearDown();
    }
    // Builds a label from a description whose first group is `first` and whose second is `group`,
    // and places it at `rect` (top, left, bottom, right).
    CStaticTextView* label(const std::string& group, mac::Rect rect = {10, 10, 30, 110},
                           const std::string& first = "'lbl1'") {
        return place<CStaticTextView>("!StaticText ((" + first + ") (" + group + "))", rect);
    }
    std::string textOf(const CStaticTextView* view) const {
        // 256 bytes hold a length byte and up to 255 characters. Zero-filling means a view that
        // writes nothing reads back as "".
        unsigned char out[256] = {};
        view->GetText(out);
        return pascal(out);
    }
    std::string recordText(const CStaticTextView* view) const {
        // TextEdit text is not terminated, so it is read by teLength. "(none)" marks a view with
        // no open record.
        mac::TEHandle te = view->GetEditRecord();
        return te ? std::string(*mac::TEGetText(te), static_cast<size_t>((*te)->teLength)) : "(none)";
    }
    // The smallest rectangle around the pixels of `within` that are not white.
    mac::Rect ink(mac::Rect within) const {
        // Starts inverted so that, with no ink, top stays above bottom; callers test drawn.top >
        // drawn.bottom for an empty result.
        mac::Rect r{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
        for (int y = within.top; y < within.bottom; ++y)
            for (int x = within.left; x < within.right; ++x)
                if (pixel(x, y) != kWhitePixel) {
                    r.top = std::min<int16_t>(r.top, static_cast<int16_t>(y));
                    r.left = std::min<int16_t>(r.left, static_cast<int16_t>(x));
                    // Bottom and right are exclusive edges, hence the +1.
                    r.bottom = std::max<int16_t>(r.bottom, static_cast<int16_t>(y + 1));
                    r.right = std::max<int16_t>(r.right, static_cast<int16_t>(x + 1));
                }
        return r;
    }
    static void pressOption() {
        mac::KeyMap keys{};
        // Key code 58 is Option: byte 58 >> 3 = 7 and bit 58 & 7 = 2, so keys[7] becomes 0x04.
        keys[58 >> 3] = static_cast<uint8_t>(1u << (58 & 7));
        mac::setKeyMap(keys);
    }
};

// GetTextRect rewrites the rectangle in place. In every case the left edge moves in by 1 and the
// right by 3; for example, 0..100 becomes 1..97.
TEST_F(StaticText, TheTextRectangleIsInsetAndCentredOnOneLine) {
    CStaticTextView view;
    const struct {
        mac::Rect in, out;
    } cases[] = {
        {{0, 0, 20, 100}, {3, 1, 19, 97}},
        {{0, 0, 16, 100}, {1, 1, 13, 97}},
        {{0, 0, 17, 100}, {1, 1, 14, 97}},    // exactly one line: not moved
        {{10, 5, 30, 50}, {13, 6, 29, 47}},
        {{0, 0, 4, 10}, {1, 1, 1, 7}},
    };
    for (const auto& c : cases) {
        mac::Rect r = c.in;
        view.GetTextRect(&r);
        // Rectangles are compared as text so that a failure prints them, with the input rectangle
        // streamed alongside.
        EXPECT_EQ(text(r), text(c.out)) << text(c.in);
    }
    // A label made without any description still has these font defaults and refuses focus.
    EXPECT_EQ(view.GetFont(), 3);
    EXPECT_EQ(view.GetFontSize(), 9);
    EXPECT_EQ(view.GetFontStyle(), 0);
    EXPECT_FALSE(view.CanFocus());
}

TEST_F(StaticText, DescriptionsJoinStringsAndSetTheJustification) {
    // A 'STR#' of two 200-character strings: a big-endian count, then each
    // string with its length byte.
    testres::Bytes list(2 + 2 * 201, 0);
    // The count is big-endian: byte 0 stays 0 and byte 1 holds 2. The first length byte follows at
    // index 2, its 200 characters fill indices 3 to 202, and the second length byte sits at 203.
    list[1] = 2;
    list[2] = 200;
    std::fill(list.begin() + 3, list.begin() + 203, 'a');
    list[203] = 200;
    std::fill(list.begin() + 204, list.end(), 'b');
    resources.add(fourCC("STR#"), 130, list);
    // The bundle reloads so that getString(130 n) in a description can find the new list.
    bundle->reload(resources);
    // Quoted strings are joined. The last justification word decides the code: right -1, left -2,
    // center 1, default 0. The two getString texts total 400 characters but are cut to 255: 200
    // 'a' and 55 'b'.
    const struct {
        const char* group;
        std::string text;
        int16_t just;
    } cases[] = {
        {"\"Hello, \" \"world\" right", "Hello, world", -1},
        {"left \"x\"", "x", -2},
        {"center default", "", 0},
        {"right center", "", 1},
        {"", "", 0},
        {"getString(130 1) getString(130 2)", std::string(200, 'a') + std::string(55, 'b'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // make hands over ownership, so each view is destroyed at the end of its loop pass.
        std::unique_ptr<CPlugInView> made = make(std::string("!StaticText (('lbl1') (") + c.group + "))");
        auto* view = dynamic_cast<CStaticTextView*>(made.get());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(textOf(view), c.text);
        EXPECT_EQ(view->GetJustification(), c.just);
        EXPECT_EQ(view->GetID(), fourCC("lbl1"));
    }
    // A label that cannot be read is no view: the item stays an ordinary one.
    EXPECT_EQ(make("!StaticText (('lbl1') (\"a\" top))"), nullptr);
    CStaticTextView view;
    // readCode reports -7400 for a word, number or four-character code it cannot take in the text
    // group, and -7053 when the text group is absent.
    EXPECT_EQ(readCode(view, "!StaticText (('lbl1') (\"a\" top))"), -7400);
    EXPECT_EQ(readCode(view, "!StaticText (('lbl1') (5))"), -7400);
    EXPECT_EQ(readCode(view, "!StaticText (('lbl1') ('abcd'))"), -7400);
    EXPECT_EQ(readCode(view, "!StaticText (('lbl1'))"), -7053);
}

TEST_F(StaticText, SetTextKeepsAtMost255CharactersAndRedrawsOnlyAChange) {
    CStaticTextView* view = label("\"same\"");
    open();
    // Clearing the log drops the updates caused by opening, so only those from SetText are
    // counted.
    log.clear();
    view->SetText(std::string("same"));
    // An identical text causes no redraw. A changed text invalidates exactly the view rectangle
    // 10,10,30,110.
    EXPECT_TRUE(entries("R.Update").empty());
    view->SetText(std::string("new"));
    EXPECT_EQ(entries("R.Update"), Log{"R.Update(10,10,30,110)"});
    EXPECT_EQ(textOf(view), "new");
    view->SetText(std::string(300, 'z'));
    // 300 characters are cut to 255.
    EXPECT_EQ(textOf(view), std::string(255, 'z'));
    // Without a port nothing is drawn.
    root->SetGrafPort(nullptr);
    log.clear();
    view->SetText(std::string("again"));
    EXPECT_TRUE(entries("R.Update").empty());
    EXPECT_EQ(textOf(view), "again");
}

TEST_F(StaticText, TextColoursFollowThePlateColourAndTheHighlight) {
    const struct {
        const char* first;
        mac::RGBColor colour;
    } plain[] = {
        {"'lbl1' 1", {0x0000, 0x6666, 0xFFFF}},
        {"'lbl1' 4 plate", {0x0000, 0x0000, 0xAAAA}},
        {"'lbl1' 2", {0x0000, 0x0000, 0x2222}},   // inherited
    };
    for (const auto& c : plain) {
        SCOPED_TRACE(c.first);
        CStaticTextView* view = label("\"x\"", {10, 10, 30, 110}, c.first);
        mac::RGBColor colour{};
        view->GetForeColor(&colour);
        EXPECT_EQ(colour.red, c.colour.red);
        EXPECT_EQ(colour.green, c.colour.green);
        EXPECT_EQ(colour.blue, c.colour.blue);
    }

    // The label is made the control's subview so that the control's highlight reaches its colour.
    // release() passes ownership to the control.
    auto* control = place<CControlView>("!ProcessControl (('gain' 1) (\"Gain\" 1 0))", {0, 0, 60, 110});
    ASSERT_NE(control, nullptr);
    std::unique_ptr<CPlugInView> made = make("!StaticText (('lbl2' 1) (\"x\"))", {10, 10, 30, 110});
    auto* view = dynamic_cast<CStaticTextView*>(made.get());
    ASSERT_NE(view, nullptr);
    control->AddSubview(made.release(), false);
    // Highlight colours need all three: a clickable parent, a highlighted parent and a hilited
    // label.
    control->SetClickable(true);
    control->SetHighlighted(true);
    view->SetHilite(true);
    const struct {
        int16_t code;
        mac::RGBColor colour;
    } highlighted[] = {
        {0, {0xFFFF, 0x3333, 0x3333}}, {1, {0x3333, 0x6666, 0x9999}}, {2, {0x3333, 0x6666, 0x3333}},
        {3, {0x6666, 0x6666, 0x0000}}, {4, {0x5555, 0x5555, 0x5555}}, {-1, {0x5555, 0x5555, 0x5555}},
    };
    for (const auto& c : highlighted) {
        SCOPED_TRACE(c.code);
        // The highlight code picks the colour; -1 gives the same grey as 4.
        control->SetHighlightInfo(c.code, 0, "");
        mac::RGBColor colour{};
        view->GetForeColor(&colour);
        EXPECT_EQ(colour.red, c.colour.red);
        EXPECT_EQ(colour.green, c.colour.green);
        EXPECT_EQ(colour.blue, c.colour.blue);
    }
    // Not hilited, not highlighted, or under a view that takes no clicks:
    // the plate colour.
    mac::RGBColor colour{};
    view->SetHilite(false);
    view->GetForeColor(&colour);
    EXPECT_EQ(colour.green, 0x6666);
    view->SetHilite(true);
    control->SetHighlighted(false);
    view->GetForeColor(&colour);
    EXPECT_EQ(colour.green, 0x6666);
    control->SetHighlighted(true);
    control->SetClickable(false);
    view->GetForeColor(&colour);
    EXPECT_EQ(colour.green, 0x6666);
}

TEST_F(StaticText, ShortBoxesDrawOneShortenedLineOrNothing) {
    CStaticTextView* view = label("\"\"", {0, 0, 80, 120});
    open();
    const struct {
        const char* text;
        mac::Rect box;
        int16_t just;
        bool drawn;
        mac::Rect cells;   // where the drawn characters' cells lie
    } cases[] = {
        {"abcdefgh", {10, 10, 19, 40}, mac::teJustLeft, true, {8, 10, 19, 40}},     // 2 short: 5 of 8 fit
        {"abcdefgh", {10, 10, 20, 40}, mac::teJustLeft, true, {8, 10, 19, 40}},     // 1 short
        {"ab", {10, 10, 19, 40}, mac::teJustRight, true, {8, 28, 19, 40}},
        {"ab", {10, 10, 19, 40}, mac::teJustCenter, true, {8, 19, 19, 31}},
        {"ab", {10, 10, 19, 40}, mac::teForceLeft, true, {8, 10, 19, 22}},
        {"a\rbc", {10, 10, 19, 40}, mac::teJustRight, true, {8, 28, 19, 34}},    // the return counts
        {"a\nbc", {10, 10, 19, 40}, mac::teJustLeft, true, {8, 10, 19, 16}},
        {"abcdefgh", {10, 10, 18, 40}, mac::teJustLeft, false, {}},               // 3 short
        {"ab", {10, 10, 19, 15}, mac::teJustLeft, false, {}},                     // not even one fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + text(c.box));
        // Each case redraws on a freshly erased black-on-white canvas, so ink() sees only that
        // case's characters.
        view->BeginDrawing(nullptr);
        mac::ForeColor(mac::blackColor);
        mac::BackColor(mac::whiteColor);
        const mac::Rect all{0, 0, 80, 120};
        mac::EraseRect(&all);
        const std::string chars = c.text;
        // The text is passed raw with an explicit length, not length-prefixed.
        view->DrawTextInRect(reinterpret_cast<const unsigned char*>(chars.data()),
                             static_cast<int16_t>(chars.size()), c.box, c.just);
        view->EndDrawing();
        const mac::Rect drawn = ink({0, 0, 80, 120});
        // A box 8 high, or one too narrow for a single character, draws nothing, so ink() returns
        // its inverted rectangle.
        if (!c.drawn) {
            EXPECT_GT(drawn.top, drawn.bottom);
            continue;
        }
        EXPECT_GE(drawn.top, c.cells.top);
        EXPECT_LE(drawn.bottom, c.cells.bottom);
        EXPECT_GE(drawn.left, c.cells.left);
        EXPECT_LE(drawn.right, c.cells.right);
        // The ink must also come within 6 pixels of the expected cells' edges, so a shifted or
        // missing run fails as well as overflowing ink.
        EXPECT_GT(drawn.right, c.cells.right - 6);
        EXPECT_LT(drawn.left, c.cells.left + 6);
    }
    // A box a line high or more wraps through TextEdit.
    view->BeginDrawing(nullptr);
    mac::ForeColor(mac::blackColor);
    mac::BackColor(mac::whiteColor);
    const std::string words = "abc def";
    // The box is 30 high and 24 wide, so "abc def" wraps and ink appears below row 21.
    view->DrawTextInRect(reinterpret_cast<const unsigned char*>(words.data()), 7, {10, 10, 40, 34}, mac::teJustLeft);
    view->EndDrawing();
    const mac::Rect wrapped = ink({0, 0, 80, 120});
    EXPECT_GT(wrapped.bottom, 21);   // a second line
    EXPECT_LE(wrapped.right, 34);
}

TEST_F(StaticText, KeysEditOnlyAnOpenRecordAndOptionVPastesTheScrap) {
    CStaticTextView* view = label("\"start\"");
    // handled starts at 9 to show that HandleKey writes 0 when no record is open.
    uint8_t handled = 9;
    view->HandleKey('a', &handled);
    EXPECT_EQ(handled, 0);

    open();
    // BeginFocus opens a record with the whole text selected (0 to 5), left-justified, and hilites
    // the label.
    view->BeginFocus();
    ASSERT_NE(view->GetEditRecord(), nullptr);
    EXPECT_TRUE(view->GetHilite());
    EXPECT_EQ(recordText(view), "start");
    EXPECT_EQ((*view->GetEditRecord())->selStart, 0);
    EXPECT_EQ((*view->GetEditRecord())->selEnd, 5);
    EXPECT_EQ((*view->GetEditRecord())->just, 0);

    // Option-V with an empty scrap pastes nothing but takes the key.
    pressOption();
    view->HandleKey('V', &handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(recordText(view), "start");

    // The scrap replaces the whole selection "start" and is stored in the view at once.
    mac::setScrapText("pasted", 6);
    view->HandleKey('v', &handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(recordText(view), "pasted");
    EXPECT_EQ(textOf(view), "pasted");

    mac::setKeyMap(nullptr);
    // A plain 'v' goes into the record only; the view's text changes when the focus ends.
    view->HandleKey('v', &handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(recordText(view), "pastedv");
    EXPECT_EQ(textOf(view), "pasted");

    view->EndFocus(false);   // stored all the same
    EXPECT_EQ(view->GetEditRecord(), nullptr);
    EXPECT_FALSE(view->GetHilite());
    EXPECT_EQ(textOf(view), "pastedv");
    view->HandleKey('a', &handled);
    EXPECT_EQ(handled, 0);
}

TEST_F(StaticText, EndingTheFocusKeeps254CharactersOrNoneWithoutAPort) {
    CStaticTextView* view = label("\"start\"");
    open();
    view->BeginFocus();
    uint8_t handled = 0;
    for (int i = 0; i < 300; ++i) view->HandleKey('k', &handled);
    EXPECT_EQ(recordText(view), std::string(300, 'k'));
    // 300 typed characters are kept only up to 254, one fewer than SetText keeps.
    view->EndFocus(true);
    EXPECT_EQ(textOf(view), std::string(254, 'k'));

    view->SetText(std::string("start"));
    view->BeginFocus();
    view->HandleKey('q', &handled);
    // Without a port, ending the focus drops the record and discards the typed 'q'.
    view->SetGrafPort(nullptr);
    view->EndFocus(true);
    EXPECT_EQ(view->GetEditRecord(), nullptr);
    EXPECT_FALSE(view->GetHilite());
    EXPECT_EQ(textOf(view), "start");

    // A view deleted while editing takes its record with it.
    view->SetGrafPort(port);
    view->BeginFocus();
    EXPECT_NE(view->GetEditRecord(), nullptr);
    // Resetting root destroys the view with its record still open.
    root.reset();
}

TEST_F(StaticText, AClickTracksLikeAPlainViewAndOpensNoRecord) {
    CStaticTextView* view = label("\"x\"");
    view->SetClickable(true);
    open();
    root->Activate();
    // A press and release are queued before clickAt, so tracking has samples. No record opens and
    // the focus stays empty even though the label is clickable.
    mouseAt(20, 20, true);
    mouseAt(20, 20, false);
    clickAt(20, 20);
    EXPECT_EQ(view->GetEditRecord(), nullptr);
    EXPECT_EQ(root->GetFocusView(), nullptr);
}

}  // namespace
