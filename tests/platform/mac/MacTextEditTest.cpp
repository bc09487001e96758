// TextEdit records (editing, clicks, layout, drawing, the blinking caret),
// TETextBox, the scrap and the two string helpers.
#include <gtest/gtest.h>

#include <string>

#include "platform/mac/MacTextEdit.h"
#include "platform/mac/MacToolbox.h"
#include "tests/platform/mac/WindowFixture.h"

namespace {

using namespace mac;
using testqd::kBlack;
using testqd::kWhite;

class TextEditTest : public testqd::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        useTestClock(100);
    }
    void TearDown() override {
        TEDispose(te);
        useRealClock();
        WindowFixture::TearDown();
    }
    TEHandle make(Rect r = {0, 0, 11, 60}) {
        te = TENew(&r, &r);
        return te;
    }
    std::string textOf() const { return std::string(*TEGetText(te), static_cast<size_t>((*te)->teLength)); }
    void setText(const std::string& text) { TESetText(text.data(), static_cast<int32_t>(text.size()), te); }
    std::string selection() const { return std::to_string((*te)->selStart) + "-" + std::to_string((*te)->selEnd); }

    TEHandle te = nullptr;
};

TEST_F(TextEditTest, KeysEditTheSelectionAndMoveTheCaret) {
    make();
    EXPECT_EQ((*te)->teLength, 0);
    EXPECT_EQ(selection(), "0-0");
    EXPECT_TRUE((*te)->active);
    EXPECT_EQ((*te)->just, teJustLeft);

    setText("hello");
    EXPECT_EQ(selection(), "5-5");
    TESetSelect(4, 1, te);   // put in order
    EXPECT_EQ(selection(), "1-4");
    TEKey('a', te);
    EXPECT_EQ(textOf(), "hao");
    EXPECT_EQ(selection(), "2-2");
    TEKey(8, te);   // Backspace: the character before the caret
    EXPECT_EQ(textOf(), "ho");
    TEKey(0x1D, te);
    EXPECT_EQ(selection(), "2-2");   // already at the end
    TEKey(0x1C, te);
    TEKey(0x1C, te);
    TEKey(0x1C, te);
    EXPECT_EQ(selection(), "0-0");
    TEKey(8, te);   // nothing before the caret
    TEKey(0x1E, te);
    TEKey(0x1F, te);
    EXPECT_EQ(textOf(), "ho");
    TESetSelect(0, 99, te);
    EXPECT_EQ(selection(), "0-2");
    TEKey(8, te);   // Backspace: the selection
    EXPECT_EQ(textOf(), "");
    TESetSelect(-5, 3, te);
    EXPECT_EQ(selection(), "0-0");

    // A selection collapses at its near end.
    setText("abcd");
    TESetSelect(1, 3, te);
    TEKey(0x1C, te);
    EXPECT_EQ(selection(), "1-1");
    TESetSelect(1, 3, te);
    TEKey(0x1D, te);
    EXPECT_EQ(selection(), "3-3");

    // The text is cut at the maximum, and a full record takes no more.
    const std::string big(kTEMaxLength + 10, 'x');
    setText(big);
    EXPECT_EQ((*te)->teLength, kTEMaxLength);
    TEKey('y', te);
    EXPECT_EQ((*te)->teLength, kTEMaxLength);
    TESetText(nullptr, 5, te);
    EXPECT_EQ((*te)->teLength, 0);
}

TEST_F(TextEditTest, ClicksPlaceTheCaretAtTheNearestBoundaryAndShiftExtends) {
    make({0, 0, 22, 30});   // five characters a line
    setText("abc defgh");    // "abc " then "defgh"
    TEClick(Point{5, 8}, false, te);   // nearer the boundary after 'a' (6) than 0 or 12
    EXPECT_EQ(selection(), "1-1");
    TEClick(Point{15, 13}, true, te);   // second line, after 'de'
    EXPECT_EQ(selection(), "1-6");
    TEClick(Point{5, 0}, true, te);
    EXPECT_EQ(selection(), "0-6");
    TEClick(Point{15, 200}, false, te);   // past the last character of its line
    EXPECT_EQ(selection(), "9-9");
    TEClick(Point{-40, -40}, false, te);
    EXPECT_EQ(selection(), "0-0");
}

TEST_F(TextEditTest, TheSelectionShowsInvertedWhileActiveAndTheCaretBlinks) {
    make();
    setText("ab");
    TESetSelect(0, 2, te);
    // Column 5 of every character cell is blank: inverted it turns black.
    EXPECT_EQ(at(5, 5), kBlack);
    EXPECT_EQ(at(14, 5), kWhite);   // past the selection
    TEDeactivate(te);
    EXPECT_EQ(at(5, 5), kWhite);
    EXPECT_GT(countNotWhite(), 0);   // the text stays
    TEActivate(te);
    EXPECT_EQ(at(5, 5), kBlack);

    // An empty selection: the caret, one pixel left of the boundary.
    TESetSelect(1, 1, te);
    EXPECT_EQ(at(5, 5), kBlack);
    EXPECT_EQ(at(5, 0), kBlack);
    TEIdle(te);   // too early to blink
    EXPECT_EQ(at(5, 0), kBlack);
    advanceTestClock(kTECaretTicks);
    TEIdle(te);
    EXPECT_EQ(at(5, 0), kWhite);
    advanceTestClock(kTECaretTicks);
    TEIdle(te);
    EXPECT_EQ(at(5, 0), kBlack);
    TEDeactivate(te);
    EXPECT_EQ(at(5, 0), kWhite);
    advanceTestClock(kTECaretTicks);
    TEIdle(te);   // inactive: no caret
    EXPECT_EQ(at(5, 0), kWhite);
}

TEST_F(TextEditTest, ARecordDrawsOnlyInItsOwnPortWithinItsViewRectangle) {
    make({0, 0, 11, 60});
    (*te)->viewRect = Rect{0, 0, 11, 12};
    setText("abcdef");
    TEUpdate(nullptr, te);
    EXPECT_EQ(inkBounds().right <= 12, true);
    EXPECT_GT(countNotWhite(), 0);

    fillAll(RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
    WindowRef other = nullptr;
    const Rect bounds{0, 0, 20, 20};
    ASSERT_EQ(CreateNewWindow(0, &bounds, &other), 0);
    SetPort(GetWindowPort(other));
    TEUpdate(nullptr, te);
    TEKey('x', te);
    SetPort(port);
    EXPECT_EQ(countNotWhite(), 0);
    DisposeWindow(other);
}

TEST_F(TextEditTest, TextBoxesWrapAtBlanksAndAlign) {
    const struct {
        const char* text;
        int16_t just;
        Rect ink;
    } cases[] = {
        {"ab", teJustLeft, {0, 0, 11, 11}},
        {"ab", teForceLeft, {0, 0, 11, 11}},
        {"ab", teJustRight, {0, 18, 11, 29}},
        {"ab", teJustCenter, {0, 9, 11, 20}},
        {"abc def", teJustLeft, {0, 0, 22, 17}},     // wraps after the blank
        {"abcdefgh", teJustLeft, {0, 0, 22, 29}},    // one long word breaks where it must
        {"a\rb", teJustRight, {0, 24, 22, 29}},      // a return ends its line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.just));
        fillAll(RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
        const Rect box{0, 0, 40, 30};
        TETextBox(c.text, static_cast<int32_t>(std::string(c.text).size()), &box, c.just);
        const Rect ink = inkBounds();
        // Glyphs do not fill their cells: the ink lies within the cells.
        EXPECT_GE(ink.top, c.ink.top);
        EXPECT_GE(ink.left, c.ink.left);
        EXPECT_LE(ink.bottom, c.ink.bottom);
        EXPECT_LE(ink.right, c.ink.right);
        EXPECT_GT(ink.bottom, c.ink.bottom - 11);
        EXPECT_GT(ink.right, c.ink.right - 6);
    }
    // The box is erased and nothing is drawn outside it.
    fillAll(RGBColor{0, 0, 0});
    const Rect box{2, 2, 13, 14};
    TETextBox("abcdefgh", 8, &box, teJustLeft);
    EXPECT_EQ(at(2, 12), kWhite);
    EXPECT_EQ(at(13, 12), kWhite);
    EXPECT_EQ(at(1, 1), kBlack);
    EXPECT_EQ(at(14, 5), kBlack);
    EXPECT_EQ(at(5, 13), kBlack);
}

TEST_F(TextEditTest, TheScrapHoldsOneTextFlavour) {
    ScrapRef scrap = nullptr;
    ASSERT_EQ(GetCurrentScrap(&scrap), 0);
    int32_t size = 7;
    EXPECT_EQ(GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size), noTypeErr);
    EXPECT_EQ(size, 0);

    setScrapText("pasted", 6);
    EXPECT_EQ(GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size), 0);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(GetScrapFlavorSize(scrap, fourCC("PICT"), &size), noTypeErr);
    EXPECT_EQ(GetScrapFlavorSize(reinterpret_cast<ScrapRef>(&size), kScrapFlavorTypeText, &size), noScrapErr);
    char buffer[8] = {};
    int32_t count = 3;
    EXPECT_EQ(GetScrapFlavorData(scrap, kScrapFlavorTypeText, &count, buffer), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::string(buffer), "pas");
    count = 8;
    EXPECT_EQ(GetScrapFlavorData(scrap, kScrapFlavorTypeText, &count, buffer), 0);
    EXPECT_EQ(count, 6);
    setScrapText(nullptr, 0);
    EXPECT_EQ(GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size), noTypeErr);
}

TEST(MacStrings, RelStringOrdersAndFoldsAsAsked) {
    const auto p = [](const std::string& s) {
        std::string pascal(1, static_cast<char>(s.size()));
        return pascal + s;
    };
    const auto rel = [&](const std::string& a, const std::string& b, bool caseSens, bool diacSens) {
        const std::string x = p(a), y = p(b);
        return RelString(reinterpret_cast<const unsigned char*>(x.data()),
                         reinterpret_cast<const unsigned char*>(y.data()), caseSens, diacSens);
    };
    EXPECT_EQ(rel("EnableHighlight", "EnableHighlight", true, true), 0);
    EXPECT_NE(rel("enableHighlight", "EnableHighlight", true, true), 0);
    EXPECT_EQ(rel("enableHighlight", "EnableHighlight", false, true), 0);
    EXPECT_EQ(rel("abc", "abd", true, true), -1);
    EXPECT_EQ(rel("abd", "abc", true, true), 1);
    EXPECT_EQ(rel("ab", "abc", true, true), -1);
    EXPECT_EQ(rel("\x8E" "t\x8E", "ete", true, true), 1);   // é stays é
    EXPECT_EQ(rel("\x8E" "t\x8E", "ete", true, false), 0);
    EXPECT_EQ(rel("\x83" "T\x8E", "ete", false, false), 0);   // É, é
    EXPECT_EQ(RelString(nullptr, reinterpret_cast<const unsigned char*>("\0"), true, true), 0);

    unsigned char out[256] = {};
    const std::string longText(300, 'q');
    c2pstrcpy(out, longText.c_str());
    EXPECT_EQ(out[0], 255);
    c2pstrcpy(out, "hi");
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[2], 'i');
}

}  // namespace
