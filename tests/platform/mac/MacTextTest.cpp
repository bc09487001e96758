#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/mac/MacQuickDraw.h"
#include "tests/platform/mac/WindowFixture.h"

namespace {

using namespace mac;
using testqd::kBlack;
using testqd::kWhite;
using testqd::sameRect;

using TextTest = testqd::WindowFixture;

// Builds a Pascal string (a length byte, then the bytes) in one shared static buffer, so each call
// overwrites the last result and callers use it before calling again.
const unsigned char* pstr(const std::string& text) {
    static unsigned char buffer[256];
    buffer[0] = static_cast<unsigned char>(text.size());
    text.copy(reinterpret_cast<char*>(buffer + 1), text.size());
    return buffer;
}

TEST_F(TextTest, EveryFontAndSizeHasTheBuiltInMetrics) {
    TextFont(3);
    TextSize(9);
    FontInfo info{};
    GetFontInfo(&info);
    EXPECT_EQ(info.ascent, 9);
    EXPECT_EQ(info.descent, 2);
    EXPECT_EQ(info.leading, 0);
    EXPECT_EQ(info.widMax, 6);
    // Every character here is 6 pixels wide, so five letters measure 5 × 6 = 30.
    EXPECT_EQ(TextWidth("Hello", 0, 5), 30);
    EXPECT_EQ(StringWidth(pstr("Hello")), 30);
    EXPECT_EQ(CharWidth('W'), 6);
    TextFace(bold);
    // Bold adds one pixel to each character: 5 × 7 = 35.
    EXPECT_EQ(TextWidth("Hello", 0, 5), 35);
    EXPECT_EQ(StringWidth(pstr("Hello")), 35);
    TextFont(22);
    TextSize(48);
    TextFace(0);
    // Font and size do not change the metrics: 48-point font 22 still gives 30.
    EXPECT_EQ(TextWidth("Hello", 0, 5), 30);
    // A negative count or a null text measures 0 rather than failing.
    EXPECT_EQ(TextWidth("Hello", 0, -3), 0);
    EXPECT_EQ(TextWidth(nullptr, 0, 5), 0);
    EXPECT_EQ(GetPortTextFont(port), 22);
    EXPECT_EQ(GetPortTextSize(port), 48);
    // The system font settings, and the reset of their cached metrics.
    EXPECT_EQ(LMGetSysFontFam(), 0);
    EXPECT_EQ(LMGetSysFontSize(), 12);
    LMSetSysFontFam(3);
    LMSetSysFontSize(9);
    LMSetLastSPExtra(-1);
    EXPECT_EQ(LMGetSysFontFam(), 3);
    EXPECT_EQ(LMGetSysFontSize(), 9);
    // These settings outlive the test, so the defaults checked above are restored.
    LMSetSysFontFam(0);
    LMSetSysFontSize(12);
}

TEST_F(TextTest, TextSitsOnTheBaselineInItsCellsAndMovesThePen) {
    MoveTo(4, 20);
    DrawString(pstr("Hg"));
    Point pen{};
    GetPen(&pen);
    // Point is vertical first: the pen stays on baseline 20 and moves two 6-pixel cells, from 4 to
    // 16.
    EXPECT_TRUE(EqualPt(pen, Point{20, 16}));
    // Capitals stand on the baseline, 7 rows high; descenders take the two
    // rows below it; nothing leaves the cells' 6 x 11 area or column 5.
    EXPECT_TRUE(sameRect(inkBounds(), Rect{13, 4, 22, 15}));
    for (int y = 13; y < 20; ++y) EXPECT_EQ(at(4, y), kBlack) << y;   // the H's left stem
    // Columns 9 and 15 are the sixth column of the cells 4–9 and 10–15, the blank gap between
    // characters.
    EXPECT_EQ(count([](int x, int, Pixel p) { return p != kWhite && (x == 9 || x == 15); }), 0);
    // Only the g's descender can reach the rows from the baseline down.
    EXPECT_GT(count([](int, int y, Pixel p) { return p != kWhite && y >= 20; }), 0);

    // Bold: the same pixels and each one's right neighbour, one pixel wider.
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    MoveTo(0, 10);
    DrawChar('l');
    const std::vector<std::string> plain = picture();
    EraseRect(&all);
    TextFace(bold);
    MoveTo(0, 10);
    DrawChar('l');
    GetPen(&pen);
    // A bold 'l' advances 7, one more than plain.
    EXPECT_EQ(pen.h, 7);
    const std::vector<std::string> heavy = picture();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 7; ++x) {
            // A bold pixel is ink when the plain pixel or its left neighbour was, e.g. plain ink
            // at x = 2 gives bold ink at 2 and 3.
            const bool expected = plain[y][x] == '#' || (x > 0 && plain[y][x - 1] == '#');
            EXPECT_EQ(heavy[y][x] == '#', expected) << x << "," << y;
        }
}

TEST_F(TextTest, SrcXorInvertsTheCharactersPixelsAndTwiceRestoresThem) {
    fillAll(RGBColor{0x1111, 0x8888, 0xEEEE});
    const std::vector<Pixel> before(window->pixels, window->pixels + kWidth * kHeight);
    TextMode(srcXor);
    TextFace(bold);
    MoveTo(2, 12);
    DrawText("x@W", 0, 3);
    int inverted = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if (window->pixels[i] == before[i]) continue;
        // Only the colour bytes flip; the low byte, FF in both kWhite and kBlack, is kept.
        EXPECT_EQ(window->pixels[i], before[i] ^ 0xFFFFFF00u);
        ++inverted;
    }
    EXPECT_GT(inverted, 10);
    MoveTo(2, 12);
    DrawText("x@W", 0, 3);
    // The same text at the same pen flips the same pixels back, leaving the fill exactly as
    // before.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), window->pixels));
    // srcBic paints the character in the background colour.
    TextMode(srcBic);
    TextFace(0);
    MoveTo(2, 12);
    DrawChar('W');
    // The window is still the non-white fill, so white pixels can only come from the glyph.
    EXPECT_GT(count([](int, int, Pixel p) { return p == kWhite; }), 10);
}

// A clip whose edges cut through characters, plain and bold, from pens
// left of the window: inside the clip the pixels of the unclipped text,
// outside it none.
TEST_F(TextTest, AClipCuttingThroughCharactersKeepsTheirPixelsInside) {
    // Wide glyphs, descenders and digits, long enough to run across the window even from pen −40.
    const std::string text = "W#@%&MWgjy|0123456789ABCDEFGHIJ";
    const Rect all{0, 0, kHeight, kWidth};
    for (const int16_t face : {int16_t{0}, bold}) {
        TextFace(face);
        // Pens far left of the window, partway into the first cell, and inside it.
        for (const int16_t start : {int16_t{-40}, int16_t{-3}, int16_t{2}}) {
            ClipRect(&all);
            EraseRect(&all);
            MoveTo(start, 20);
            DrawString(pstr(text));
            std::vector<Pixel> whole;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) whole.push_back(at(x, y));
            for (int16_t left = 0; left < 8; ++left) {
                // A 23-wide clip whose left edge steps through 0–7, so its edges land on every
                // column of a 6-pixel cell and of the bold 7-pixel one.
                const Rect cut{12, left, 30, static_cast<int16_t>(left + 23)};
                ClipRect(&all);
                EraseRect(&all);
                ClipRect(&cut);
                MoveTo(start, 20);
                DrawString(pstr(text));
                const int wrong = count([&](int x, int y, Pixel p) {
                    const bool inside = PtInRect(Point{static_cast<int16_t>(y), static_cast<int16_t>(x)}, &cut);
                    // Indexes whole in the same row-major order it was filled in.
                    return p != (inside ? whole[static_cast<size_t>(y * kWidth + x)] : kWhite);
                });
                EXPECT_EQ(wrong, 0) << "face " << face << " from " << start << " clip left " << left;
            }
        }
    }
}

TEST_F(TextTest, EveryMacRomanCharacterHasAGlyphOfItsOwnInItsCell) {
    std::set<std::vector<std::string>> seen;
    for (int code = 0x21; code <= 0xFF; ++code) {
        if (code == 0xCA) continue;   // the non-breaking space
        const Rect all{0, 0, kHeight, kWidth};
        EraseRect(&all);
        MoveTo(10, 20);
        DrawChar(static_cast<int16_t>(code));
        const int ink = countNotWhite();
        EXPECT_GT(ink, 0) << std::hex << code;
        const Rect r = inkBounds();
        // With the pen at (10, 20) a glyph must stay in rows 11–21 (9 above the baseline, 2 below)
        // and columns 10–14.
        EXPECT_GE(r.top, 11) << std::hex << code;
        EXPECT_LE(r.bottom, 22) << std::hex << code;
        EXPECT_GE(r.left, 10) << std::hex << code;
        EXPECT_LE(r.right, 15) << std::hex << code;
        seen.insert(picture());
    }
    // Look-alikes are allowed (the fraction slash is the slash), but few.
    EXPECT_GE(seen.size(), 0xFFu - 0x21u - 4);
    // Control characters draw nothing but take their place.
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    MoveTo(0, 20);
    DrawText("\x01\x02 ", 0, 3);
    EXPECT_EQ(countNotWhite(), 0);
    Point pen{};
    GetPen(&pen);
    // Two control characters and a space each advance 6: 0 + 3 × 6 = 18.
    EXPECT_EQ(pen.h, 18);
}

}  // namespace
