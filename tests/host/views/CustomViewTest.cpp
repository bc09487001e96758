// Custom views: made from item texts, reading their first group, drawn as
// raised, sunken, ridged, pressed and highlighted plates, with the shared
// background patterns and their users.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/views/CustomView.h"
#include "tests/host/views/BundleViewFixture.h"

namespace {

using namespace viewtest;

// Pixels pack red, green and blue into the top three bytes and 0xFF into the lowest, as `grey`
// builds them.
constexpr mac::Pixel kBlue = 0x0000FFFFu;
constexpr mac::Pixel kRed = 0xFF0000FFu;
constexpr mac::Pixel kWhite = 0xFFFFFFFFu;

// For example, grey(0xDD) is 0xDDDDDDFF.
constexpr mac::Pixel grey(uint8_t level) {
    return mac::Pixel{level} << 24 | mac::Pixel{level} << 16 | mac::Pixel{level} << 8 | 0xFFu;
}

// Keeps the high byte of each 16-bit palette channel, so 0xDDDD becomes 0xDD, and packs the result
// as a pixel.
mac::Pixel pixelOfEntry(int16_t entry, int color) {
    const mac::RGBColor& c = gPlatePalette[entry][color];
    return mac::Pixel{static_cast<uint8_t>(c.red >> 8)} << 24 | mac::Pixel{static_cast<uint8_t>(c.green >> 8)} << 16 |
           mac::Pixel{static_cast<uint8_t>(c.blue >> 8)} << 8 | 0xFFu;
}

// Reads the pixel at *pattern + 1. The tests compare it with the single colour of a 1x1 pattern
// resource.
mac::Pixel firstPixel(mac::PixPatHandle pattern) { return *reinterpret_cast<const mac::Pixel*>(*pattern + 1); }

// A view whose subtree is highlighted in a given host colour.
class HighlightedParent : public CPlugInView {
public:
    // Reports every view under it as highlighted, with `color` as the first value, 0 as the second
    // and an empty text.
    explicit HighlightedParent(int16_t color) : color(color) { SetViewRect({0, 0, 80, 120}); }
    bool IsHighlighted() const override { return true; }
    void GetHighlightInfo(int16_t* first, int16_t* second, char* text) const override {
        *first = color;
        *second = 0;
        text[0] = 0;
    }
    int16_t color;
};

class CustomViews : public BundleViewFixture {
protected:
    // The constructor runs before SetUp builds the bundle from `resources`, so both patterns are
    // in it: 1001 is blue and 1002 is red.
    CustomViews() {
        resources.add(fourCC("ppat"), 1001, testres::ppat(1, 1, {kBlue}))
            .add(fourCC("ppat"), 1002, testres::ppat(1, 1, {kRed}));
    }
    // The view an item text makes, with `made` set to the description flag.
    std::unique_ptr<CCustomView> make(const std::string& text, mac::Rect rect = {0, 0, 20, 40}, uint8_t type = 8,
                                      bool* made = nullptr) {
        // The view `describe` made, cast down to a custom view.
        return std::unique_ptr<CCustomView>(dynamic_cast<CCustomView*>(describe(text, rect, type, made).release()));
    }
    void draw(CCustomView* view) {
        view->SetGrafPort(port);
        view->Update(nullptr);
    }
};

struct PixelCase {
    int h, v;
    mac::Pixel color;
};

TEST_F(CustomViews, TheBackgroundExampleMakesALightGreyPlate) {
    // The colour index 4 plate takes its back colour 0xDDDD from the palette and pattern slot 1,
    // whose pixel is red. Type 8 makes it clickable.
    std::unique_ptr<CCustomView> view = make("!Background (('bgnd' 4 plate))", {5, 6, 25, 46});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetID(), fourCC("bgnd"));
    EXPECT_TRUE(view->IsPlate());
    EXPECT_FALSE(view->IsInversePlate());
    EXPECT_EQ(view->GetPlateColorIndex(), 4);
    EXPECT_TRUE(same(view->GetRect(), {5, 6, 25, 46}));
    EXPECT_TRUE(view->IsClickable());
    mac::RGBColor back{};
    view->GetBackColor(&back);
    EXPECT_EQ(back.red, 0xDDDD);
    EXPECT_EQ(back.green, 0xDDDD);
    EXPECT_EQ(back.blue, 0xDDDD);
    ASSERT_NE(view->GetBackPattern(), nullptr);
    EXPECT_EQ(view->GetBackPattern(), gPlateBackPatterns[1]);
    EXPECT_EQ(firstPixel(view->GetBackPattern()), kRed);
}

TEST_F(CustomViews, PlatesDrawTheirEdgesShadeAndFace) {
    // Drawn in a 40-wide, 20-high rectangle. The raised plate lightens the top and left (0xDD,
    // then 0xBB), has a 0xAA face, and darkens the bottom and right through 0x88 and 0x55 to 0x22.
    // The light top and left edges reach the far corners (38,0) and (0,18). Pixels just outside,
    // (40,10) and (10,20), stay white.
    const PixelCase raised[] = {
        {0, 0, grey(0xDD)},  {1, 1, grey(0xBB)},  {2, 2, grey(0xAA)},  {36, 16, grey(0xAA)},
        {39, 0, grey(0x88)}, {0, 19, grey(0x88)}, {37, 17, grey(0x88)}, {38, 1, grey(0x88)},
        {38, 18, grey(0x55)}, {39, 19, grey(0x22)}, {38, 0, grey(0xDD)}, {0, 18, grey(0xDD)},
        {40, 10, kWhite},    {10, 20, kWhite},
    };
    std::unique_ptr<CCustomView> plate = make("!Background (('bgnd' plate))");
    ASSERT_NE(plate, nullptr);
    draw(plate.get());
    for (const PixelCase& c : raised) {
        SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
        EXPECT_EQ(pixel(c.h, c.v), c.color);
    }

    // The inverse plate runs the ramp the other way: 0x22 at the outer top-left, lightening to
    // 0xDD at the outer bottom-right.
    const PixelCase sunken[] = {
        {0, 0, grey(0x22)}, {1, 1, grey(0x55)}, {2, 2, grey(0x88)}, {3, 3, grey(0xAA)},
        {37, 17, grey(0xAA)}, {38, 18, grey(0xBB)}, {39, 19, grey(0xDD)}, {2, 17, grey(0x88)},
    };
    std::unique_ptr<CCustomView> inverse = make("!Background (('sunk' inversePlate))");
    ASSERT_NE(inverse, nullptr);
    EXPECT_TRUE(inverse->IsPlate());
    EXPECT_TRUE(inverse->IsInversePlate());
    draw(inverse.get());
    for (const PixelCase& c : sunken) {
        SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
        EXPECT_EQ(pixel(c.h, c.v), c.color);
    }
    // The port's fore colour is left as it was.
    mac::SetPort(port);
    mac::RGBColor fore{};
    mac::GetForeColor(&fore);
    EXPECT_EQ(fore.red, 0);
    EXPECT_EQ(fore.blue, 0);
}

TEST_F(CustomViews, RidgesAreLightAndShadedLinesThreePixelsApart) {
    std::unique_ptr<CCustomView> plate = make("!Background (('rdge'))");
    ASSERT_NE(plate, nullptr);
    // Setting the grooves before there is a port draws nothing. `draw` then paints the ridged
    // plate in full.
    plate->SetPlate(true, 0, kPlateHorizontalGrooves);
    draw(plate.get());
    // Horizontal ridges are a shaded row with a light row under it, such as rows 3 and 4 or rows
    // 12 and 13. At the ends the order flips: at h = 3 row 4 is shaded, and at h = 36 row 3 is
    // light.
    const PixelCase horizontal[] = {
        {10, 3, grey(0x88)}, {10, 4, grey(0xDD)}, {3, 4, grey(0x88)},  {36, 3, grey(0xDD)},
        {35, 3, grey(0x88)}, {36, 4, grey(0xDD)}, {10, 12, grey(0x88)}, {10, 13, grey(0xDD)},
        {10, 14, grey(0xAA)}, {10, 15, grey(0xAA)},
    };
    for (const PixelCase& c : horizontal) {
        SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
        EXPECT_EQ(pixel(c.h, c.v), c.color);
    }
    // The view now has a port, so SetPlate redraws at once, and the vertical ridges can be checked
    // without another draw.
    plate->SetPlate(true, 0, kPlateVerticalGrooves);
    const PixelCase vertical[] = {
        {3, 10, grey(0x88)}, {4, 10, grey(0xDD)}, {4, 3, grey(0x88)}, {3, 16, grey(0xDD)},
        {34, 10, grey(0xDD)}, {33, 10, grey(0x88)}, {36, 10, grey(0xAA)},
    };
    for (const PixelCase& c : vertical) {
        SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
        EXPECT_EQ(pixel(c.h, c.v), c.color);
    }
}

// Redrawing a strip of a ridged plate paints there exactly what drawing
// all of it paints and nothing elsewhere, wherever the strip cuts the
// ridges and whatever pen the port has.
TEST_F(CustomViews, AStripOfARidgedPlateRedrawsAsTheWholePlateDrew) {
    const mac::Rect rect{0, 0, 60, 100};
    // The strips cover the whole plate, a strip on each far edge, a square partly outside the
    // plate, and thin rows, columns and squares shifted across six offsets. Every offset of a
    // ridge is cut somewhere.
    std::vector<mac::Rect> strips = {{0, 0, 60, 100}, {56, 0, 60, 100}, {0, 96, 60, 100}, {-5, -5, 2, 2}};
    for (int16_t offset = 0; offset < 6; ++offset) {
        strips.push_back({0, static_cast<int16_t>(2 + offset), 60, static_cast<int16_t>(3 + offset)});
        strips.push_back({static_cast<int16_t>(2 + offset), 0, static_cast<int16_t>(3 + offset), 100});
        strips.push_back({static_cast<int16_t>(20 + offset), static_cast<int16_t>(40 + offset), 40, 60});
    }
    const auto clear = [&] { std::fill(window->pixels, window->pixels + kWidth * kHeight, kWhite); };
    for (const uint16_t grooves : {kPlateHorizontalGrooves, kPlateVerticalGrooves}) {
        for (const mac::Point pen : {mac::Point{1, 1}, mac::Point{2, 3}}) {
            SCOPED_TRACE("grooves " + std::to_string(grooves) + " pen " + std::to_string(pen.h) + "x" + std::to_string(pen.v));
            std::unique_ptr<CCustomView> plate = make("!Background (('rdge' plate))", rect);
            ASSERT_NE(plate, nullptr);
            plate->SetPlate(true, 0, grooves);
            plate->SetGrafPort(port);
            mac::SetPort(port);
            // Pens of 1x1 and 2x3 are set before each draw to show the plate does not take its
            // lines from the port's pen.
            mac::PenSize(pen.h, pen.v);
            clear();
            plate->Update(nullptr);
            const std::vector<mac::Pixel> whole(window->pixels, window->pixels + kWidth * kHeight);
            for (const mac::Rect& strip : strips) {
                SCOPED_TRACE(text(strip));
                clear();
                mac::SetPort(port);
                mac::PenSize(pen.h, pen.v);
                plate->Update(&strip);
                int wrong = 0;
                for (int16_t v = 0; v < kHeight; ++v)
                    for (int16_t h = 0; h < kWidth; ++h) {
                        const bool inside = mac::PtInRect(mac::Point{v, h}, &strip);
                        // Pixels are stored row by row, so (h, v) sits at v * kWidth + h. Inside
                        // the strip a pixel must match the full draw, and outside it must stay
                        // white.
                        wrong += pixel(h, v) != (inside ? whole[static_cast<size_t>(v * kWidth + h)] : kWhite);
                    }
                EXPECT_EQ(wrong, 0);
            }
            plate->SetGrafPort(nullptr);
        }
    }
    // Puts the port's pen back to normal for later tests.
    mac::PenNormal();
}

TEST_F(CustomViews, NarrowPlatesDrawNoRidgesAcrossThem) {
    // Below 9 pixels there is no room for a ridge: the plate looks as
    // without; from 9 pixels one ridge shows.
    struct Case {
        mac::Rect rect;
        uint16_t grooves;
        bool ridged;
    };
    const Case cases[] = {
        {{0, 0, 8, 40}, kPlateHorizontalGrooves, false},
        {{0, 0, 9, 40}, kPlateHorizontalGrooves, true},
        {{0, 0, 40, 8}, kPlateVerticalGrooves, false},
        {{0, 0, 40, 9}, kPlateVerticalGrooves, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.rect));
        std::unique_ptr<CCustomView> plate = make("!Background (('narw' plate))", c.rect);
        ASSERT_NE(plate, nullptr);
        draw(plate.get());
        std::vector<mac::Pixel> plain;
        for (int v = 0; v < 40; ++v)
            for (int h = 0; h < 40; ++h) plain.push_back(pixel(h, v));
        // With a port set, SetPlate redraws, so the two captures differ only where ridges were
        // drawn.
        plate->SetPlate(true, 0, c.grooves);
        std::vector<mac::Pixel> ridged;
        for (int v = 0; v < 40; ++v)
            for (int h = 0; h < 40; ++h) ridged.push_back(pixel(h, v));
        EXPECT_EQ(plain != ridged, c.ridged);
    }
}

TEST_F(CustomViews, PressedAndHighlightedPlatesDrawOtherEntries) {
    struct Case {
        int16_t highlight;   // -1: not highlighted
        bool pressed;
        int16_t entry;
    };
    // Highlight colours 0 to 4 pick palette entries 2, 5, 3, 6 and 4. Without a highlight the
    // plate keeps its own entry 4. Pressed, it draws entry 1 whatever the highlight.
    const Case cases[] = {
        {-1, false, 4}, {0, false, 2}, {1, false, 5}, {2, false, 3}, {3, false, 6},
        {4, false, 4},  {-1, true, 1}, {0, true, 1},  {3, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.highlight) + (c.pressed ? " pressed" : ""));
        std::unique_ptr<HighlightedParent> parent;
        std::unique_ptr<CCustomView> own = make("!Background (('hilt' 4 plate))");
        ASSERT_NE(own, nullptr);
        CCustomView* plate = own.get();
        if (c.highlight >= 0) {
            parent = std::make_unique<HighlightedParent>(c.highlight);
            // The parent takes the plate, so `own` is empty from here on and `plate` keeps the
            // pointer.
            parent->AddSubview(own.release(), false);
        }
        plate->SetGrafPort(port);
        plate->SetHilite(c.pressed);
        EXPECT_EQ(plate->GetPlateColorIndex(), c.entry);
        plate->Update(nullptr);
        EXPECT_EQ(pixel(0, 0), pixelOfEntry(c.entry, kPlateOuterLight));
        EXPECT_EQ(pixel(10, 10), pixelOfEntry(c.entry, kPlateFace));
        mac::RGBColor back{};
        plate->GetBackColor(&back);
        EXPECT_EQ(back.green, gPlatePalette[c.entry][kPlateFace].green);
        // The pattern follows the plate's own colour index.
        EXPECT_EQ(plate->GetBackPattern(), gPlateBackPatterns[1]);
    }
}

TEST_F(CustomViews, ThePlatesOwnColourIndexPicksThePattern) {
    std::unique_ptr<CCustomView> grey0 = make("!Background (('gry0' plate))");
    std::unique_ptr<CCustomView> blue = make("!Background (('blue' 5 plate))");
    std::unique_ptr<CCustomView> twice = make("!Background (('twic' 5 2 plate))");
    std::unique_ptr<CCustomView> flat = make("!Background (('flat' 5))");
    ASSERT_TRUE(grey0 && blue && twice && flat);
    // Own index 0 takes the blue pattern, and index 5 the red one. Pressing index 0 keeps the blue
    // pattern. With two numbers, as in `twice`, the own colour index is the last one, 2.
    EXPECT_EQ(firstPixel(grey0->GetBackPattern()), kBlue);
    EXPECT_EQ(firstPixel(blue->GetBackPattern()), kRed);
    grey0->SetHilite(true);
    EXPECT_EQ(firstPixel(grey0->GetBackPattern()), kBlue);
    EXPECT_EQ(twice->GetOwnPlateColorIndex(), 2);
    // Not a plate: a root view's colour and no pattern of its own.
    EXPECT_FALSE(flat->IsPlate());
    EXPECT_EQ(flat->GetBackPattern(), nullptr);
    mac::RGBColor back{};
    flat->GetBackColor(&back);
    EXPECT_EQ(back.red, 0x8888);
    // Views on a plate take its face and pattern.
    Probe* onPlate = add(blue.get(), "P", {2, 2, 10, 10});
    onPlate->GetBackColor(&back);
    EXPECT_EQ(back.blue, 0xFFFF);
    EXPECT_EQ(back.red, 0x9999);
    EXPECT_EQ(onPlate->GetBackPattern(), gPlateBackPatterns[1]);
}

TEST_F(CustomViews, AViewWithOnlyAnIDIsAnInvisibleGroupingRectangle) {
    // What lies beneath (here painted straight into the window) shows
    // through a view that is neither a plate nor the root.
    mac::SetPort(port);
    const mac::RGBColor red{0xFFFF, 0, 0};
    mac::RGBForeColor(&red);
    const mac::Rect all{0, 0, kHeight, kWidth};
    mac::PaintRect(&all);
    mac::SetPort(hostPort);
    std::unique_ptr<CCustomView> own = make("!Background (('grup'))", {10, 10, 30, 50});
    ASSERT_NE(own, nullptr);
    CCustomView* group = own.get();
    root->AddSubview(own.release(), false);
    root->SetGrafPort(port);
    group->Update(nullptr);
    // The group drew nothing of its own, so the red shows through.
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(20, 20), kRed);
}

TEST_F(CustomViews, ItemsThatDoNotDescribeAReadableViewGiveNull) {
    const char* texts[] = {
        "!Background (())",            // no ID: -7053
        "!Background (('b'))",         // a one-character literal as ID
        "!Background ((5 'bgnd'))",    // the ID first
        "!Background (('bgnd' red))",  // a keyword it does not take
        "!Background (('bgnd' \"s\"))", "!Background (('bgnd' 1.0))", "!Background (('bgnd' ()))",
        "!Background (('bgnd' 7 plate))",   // no palette entry 7
        "!Background (('bgnd' -1))", "!Background (('bgnd' 0x10001))",
        "Plain caption", "!Background ()",
    };
    // Every text must give null and clear the flag. `made` starts true so the clearing is actually
    // seen.
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        bool made = true;
        EXPECT_EQ(make(text, {0, 0, 20, 40}, 8, &made), nullptr);
        EXPECT_FALSE(made);
    }
    // A null item throws kDAENilValue.
    EXPECT_EQ(codeOf([] { CreateViewFromDescription(nullptr, nullptr); }), kDAENilValue);
    // Nothing was left counted by the views that were thrown away.
    EXPECT_EQ(gPlateBackPatternUsers, 0);
    EXPECT_EQ(gPlateBackPatterns[0], nullptr);
}

TEST_F(CustomViews, ADisabledItemGivesAViewThatTakesNoClicks) {
    // Type 0x88 is type 8 with the high bit set, which gives a view that takes no clicks.
    std::unique_ptr<CCustomView> view = make("!Background (('dsbl'))", {1, 2, 3, 4}, 0x88);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsClickable());
    EXPECT_TRUE(same(view->GetRect(), {1, 2, 3, 4}));
}

TEST_F(CustomViews, SetPlateStoresAndRedrawsOnlyWithAPort) {
    std::unique_ptr<CCustomView> view = make("!Background (('setp'))");
    ASSERT_NE(view, nullptr);
    // Without a port, SetPlate only stores the values, and the window stays white.
    view->SetPlate(true, 3, kPlateHorizontalGrooves);
    EXPECT_TRUE(view->IsPlate());
    EXPECT_EQ(view->GetOwnPlateColorIndex(), 3);
    EXPECT_EQ(view->GetGrooves(), kPlateHorizontalGrooves);
    EXPECT_EQ(pixel(0, 0), kWhite);
    view->SetGrafPort(port);
    // With a port, SetPlate redraws at once.
    view->SetPlate(true, 3, 0);
    EXPECT_EQ(pixel(0, 0), pixelOfEntry(3, kPlateOuterLight));
    // An index without a palette entry draws the default entry.
    for (int16_t index : {int16_t{7}, int16_t{-1}, int16_t{32767}}) {
        // Indexes 7, -1 and 32767 have no palette entry. Each is stored as 0 and drawn with the
        // 0xDD and 0xAA greys of entry 0.
        view->SetPlate(true, index, 0);
        EXPECT_EQ(view->GetOwnPlateColorIndex(), 0);
        EXPECT_EQ(pixel(0, 0), grey(0xDD));
        EXPECT_EQ(pixel(10, 10), grey(0xAA));
    }
    view->SetPlate(false, 0, 0);
    EXPECT_FALSE(view->IsPlate());
}

TEST_F(CustomViews, TheSharedPatternsLiveWhileAViewThatCountedItselfLives) {
    // Made while the plug-in has no patterns: this view does not count.
    testres::ResourceBuilder noPatterns;
    // A bundle with a string list but no 'ppat' resources, so a view made now finds no patterns to
    // load.
    noPatterns.add(fourCC("STR#"), 128, testres::strList({"x"}));
    bundle->reload(noPatterns);
    std::unique_ptr<CCustomView> early = make("!Background (('erly'))");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(gPlateBackPatternUsers, 0);
    EXPECT_EQ(gPlateBackPatterns[0], nullptr);

    bundle->reload(resources);
    std::unique_ptr<CCustomView> plate = make("!Background (('plat' plate))");
    std::unique_ptr<CCustomView> second = make("!Background (('scnd' 3 plate))");
    ASSERT_TRUE(plate && second);
    // The two plates made after the reload count as two users. Dropping `early` does not lower the
    // count, because it never counted itself.
    EXPECT_EQ(gPlateBackPatternUsers, 2);
    mac::PixPatHandle shared = gPlateBackPatterns[0];
    ASSERT_NE(shared, nullptr);
    early.reset();
    EXPECT_EQ(gPlateBackPatternUsers, 2);
    EXPECT_EQ(plate->GetBackPattern(), shared);
    EXPECT_EQ(firstPixel(plate->GetBackPattern()), kBlue);
    // The patterns stay loaded while any user remains. When the last one goes, both slots return
    // to null.
    second.reset();
    EXPECT_EQ(gPlateBackPatterns[0], shared);
    plate.reset();
    EXPECT_EQ(gPlateBackPatternUsers, 0);
    EXPECT_EQ(gPlateBackPatterns[0], nullptr);
    EXPECT_EQ(gPlateBackPatterns[1], nullptr);

    // The next view loads them again.
    std::unique_ptr<CCustomView> again = make("!Background (('agin' plate))");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(gPlateBackPatternUsers, 1);
    EXPECT_EQ(firstPixel(again->GetBackPattern()), kBlue);
}

TEST_F(CustomViews, WithoutAPlugInBundleTheConstructorsErrorReachesTheCaller) {
    // With the bundle gone, the view's constructor throws kDAEConditionFalse. The error reaches
    // the caller through CreateViewFromDescription, so the delete never runs, and no pattern user
    // is counted.
    bundle.reset();
    const testres::Bytes bytes = testres::dialogItem({0, 0, 20, 40}, 8, "!Background (('none'))");
    DialogItem item;
    ReadDialogItem(bytes.data(), bytes.size(), &item);
    bool made = false;
    EXPECT_EQ(codeOf([&] { delete CreateViewFromDescription(&item, &made); }), kDAEConditionFalse);
    EXPECT_EQ(gPlateBackPatternUsers, 0);
}

}  // namespace
