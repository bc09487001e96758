// Pixel patterns, pictures, icons and string lists read from a module's
// resource table, which the test fills before it opens the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/FourCC.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacResources.h"
#include "tests/platform/mac/ResourceBuilder.h"
#include "tests/platform/mac/ResourceModule.h"
#include "tests/platform/mac/WindowFixture.h"

namespace {

using namespace mac;
using testqd::kBlack;
using testqd::kWhite;

constexpr Pixel kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu, kBlue = 0x0000FFFFu, kGrey = 0x808080FFu;

// Odd rows set only the top four bits, which are icon columns 0 to 3, and even rows set only the
// lowest bit, which is column 31; the icon test checks this pattern.
std::array<uint32_t, 32> iconRows() {
    std::array<uint32_t, 32> rows{};
    for (int i = 0; i < 32; ++i) rows[i] = i % 2 ? 0xF0000000u : 0x00000001u;
    return rows;
}

class ResourcePictures : public testqd::WindowFixture {
protected:
    void SetUp() override {
        testqd::WindowFixture::SetUp();
        // Each truncated resource keeps only a leading slice of the built bytes. For example, 401
        // keeps 2 + 5 + 3 bytes of a list: a two-byte count, then "Left" with its length byte,
        // then the length byte and two letters of "Right". Resource 402 keeps one byte, which is
        // less than the count itself.
        resources.add(fourCC("ppat"), 1001, testres::ppat(2, 1, {kRed, kGreen}))
            .add(fourCC("ppat"), 1002, testres::truncated(testres::ppat(2, 2, {kRed, kGreen, kBlue, kGrey}), 4 + 12))
            .add(fourCC("ppat"), 1003, testres::ppat(0, 5, {}))
            .add(fourCC("PICT"), 200, testres::pict(Rect{0, 0, 2, 2}, {kRed, kGreen, kBlue, 0x12345600u}))
            .add(fourCC("PICT"), 201, testres::truncated(testres::pict(Rect{0, 0, 2, 2}, {kRed, kGreen, kBlue, kGrey}), 20))
            .add(fourCC("PICT"), 202, testres::pict(Rect{5, 5, 5, 9}, {}))
            .add(fourCC("ICON"), 300, testres::icon(iconRows()))
            .add(fourCC("ICON"), 301, testres::truncated(testres::icon(iconRows()), 127))
            .add(fourCC("STR#"), 400, testres::strList({"Gain", "", "Mix \xA5"}))
            .add(fourCC("STR#"), 401, testres::truncated(testres::strList({"Left", "Right"}), 2 + 5 + 3))
            .add(fourCC("STR#"), 402, testres::truncated(testres::strList({"x"}), 1));
        // The module is made only after every add, so the map it opens holds all of them. The
        // ASSERT in SetUp stops the test if opening fails.
        module = std::make_unique<testres::ResourceModule>(resources);
        ASSERT_TRUE(module->open());
    }
    void TearDown() override {
        // The module goes before the window fixture's own teardown, the reverse of the order in
        // SetUp.
        module.reset();
        testqd::WindowFixture::TearDown();
    }
    // The parameter is char[5] because it takes a four-letter literal plus its terminator.
    Handle resource(const char (&type)[5], ResID id) { return Get1Resource(fourCC(type), id); }

    testres::ResourceBuilder resources;
    std::unique_ptr<testres::ResourceModule> module;
};

TEST_F(ResourcePictures, PixelPatternsComeFromWholePpatResourcesOnly) {
    PixPatHandle pattern = GetPixPat(1001);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ((*pattern)->width, 2);
    EXPECT_EQ((*pattern)->height, 1);
    SetPortBackPixPat(port, pattern);
    // This Rect runs top, left, bottom, right, so the area is 4 wide and 2 high. The 2 by 1
    // pattern repeats along x: red, green, red, green.
    const Rect r{0, 0, 2, 4};
    EraseRect(&r);
    EXPECT_EQ(at(0, 1), kRed);
    EXPECT_EQ(at(3, 1), kGreen);
    DisposePixPat(pattern);
    // Truncated, empty or missing: no pattern.
    EXPECT_EQ(GetPixPat(1002), nullptr);
    EXPECT_EQ(GetPixPat(1003), nullptr);
    EXPECT_EQ(GetPixPat(999), nullptr);
}

TEST_F(ResourcePictures, PicturesScaleToTheirRectangleByTheNearestPixel) {
    auto picture = reinterpret_cast<PicHandle>(resource("PICT", 200));
    ASSERT_NE(picture, nullptr);
    const Rect r{10, 20, 16, 24};   // 4 wide, 6 high: each picture pixel 2 x 3
    DrawPicture(picture, &r);
    for (int y = 10; y < 16; ++y)
        for (int x = 20; x < 24; ++x) {
            const bool right = x >= 22, lower = y >= 13;
            const Pixel expected = lower ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);   // alpha 0 left out
            EXPECT_EQ(at(x, y), expected) << x << "," << y;
        }
    // 18 is the 24 pixels of r less the 6 of the lower-right quarter, whose pixel has alpha 0.
    EXPECT_EQ(countNotWhite(), 18);
    // Truncated or empty pictures draw nothing.
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    DrawPicture(reinterpret_cast<PicHandle>(resource("PICT", 201)), &all);
    DrawPicture(reinterpret_cast<PicHandle>(resource("PICT", 202)), &all);
    DrawPicture(nullptr, &all);
    EXPECT_EQ(countNotWhite(), 0);
}

TEST_F(ResourcePictures, IconsPlotTheirBitsBlackOnWhite) {
    // Grey is used rather than the window's white, so white icon pixels show that the plot wrote
    // them.
    fillAll(RGBColor{0x8888, 0x8888, 0x8888});
    const Rect r{0, 0, 64, 64};   // twice the size; the window shows 48 rows
    EXPECT_EQ(PlotIcon(&r, resource("ICON", 300)), 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Each icon bit covers 2 by 2 window pixels. For example, x = 63 gives column 31,
            // which is black only on even rows.
            const int row = y / 2, column = x / 2;
            const bool set = row % 2 ? column < 4 : column == 31;
            ASSERT_EQ(at(x, y), set ? kBlack : kWhite) << x << "," << y;
        }
    fillAll(RGBColor{0x8888, 0x8888, 0x8888});
    // 127 bytes is one short of 32 rows of 4 bytes. The plot fails with paramErr, and the next
    // check shows that no pixel changed.
    EXPECT_EQ(PlotIcon(&r, resource("ICON", 301)), paramErr);
    EXPECT_EQ(count([](int, int, Pixel p) { return p != 0x888888FFu; }), 0);
}

TEST_F(ResourcePictures, IndexedStringsStopAtTheEndOfTheirList) {
    // The buffer starts with length 9, so a call that wrote nothing would still show 9 where 0 is
    // expected.
    unsigned char text[256] = {9, 'x'};
    // This reads the buffer as a length byte followed by that many characters.
    auto str = [&] { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); };
    GetIndString(text, 400, 1);
    EXPECT_EQ(str(), "Gain");
    GetIndString(text, 400, 2);
    EXPECT_EQ(str(), "");
    GetIndString(text, 400, 3);
    EXPECT_EQ(str(), "Mix \xA5");
    // Index 0, an index past the last of the three entries, and a negative index all give an empty
    // string.
    for (int16_t index : {0, 4, -1}) {
        text[0] = 9;
        GetIndString(text, 400, index);
        EXPECT_EQ(text[0], 0) << index;
    }
    GetIndString(text, 401, 1);
    EXPECT_EQ(str(), "Left");
    text[0] = 9;
    GetIndString(text, 401, 2);   // the list ends inside "Right"
    EXPECT_EQ(text[0], 0);
    text[0] = 9;
    GetIndString(text, 402, 1);   // not even a count
    EXPECT_EQ(text[0], 0);
    text[0] = 9;
    // An id with no resource behind it also gives an empty string.
    GetIndString(text, 999, 1);
    EXPECT_EQ(text[0], 0);
}

}  // namespace
