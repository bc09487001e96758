// The slider and the dial: thumb places, pointer ends, values from scripted
// drags, what they redraw, and pictures of both.
#include <cairo.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>

#include "host/core/DAEError.h"
#include "host/views/DialControlEditor.h"
#include "host/views/SliderControlEditor.h"
#include "platform/mac/png/MacPng.h"
#include "tests/host/views/ControlFixture.h"

namespace {

using namespace viewtest;

constexpr mac::Pixel rgb(const mac::RGBColor& c) {
    return mac::Pixel{static_cast<uint8_t>(c.red >> 8)} << 24 | mac::Pixel{static_cast<uint8_t>(c.green >> 8)} << 16 |
           mac::Pixel{static_cast<uint8_t>(c.blue >> 8)} << 8 | 0xFFu;
}

class SliderDial : public ControlFixture {
protected:
    // A control view 'gain' and an editor of `kind` bound to it.
    template <class Editor>
    Editor* editor(const std::string& kind, mac::Rect rect, const std::string& options = "") {
        if (!control) control = place<CControlView>("!ProcessControl (('gain') (\"Gain\" 1 0))", {0, 0, 0, 0});
        auto* made = place<Editor>("!" + kind + " (('edit') ('gain') (" + options + "))", rect);
        root->ResolveLinks();
        return made;
    }
    // A drag: the button held over the given points, then let go at the last.
    void drag(std::initializer_list<mac::Point> points) {
        mac::Point last{};
        for (mac::Point p : points) {
            mouseAt(p.h, p.v, true);
            last = p;
        }
        mouseAt(last.h, last.v, false);
    }

    CControlView* control = nullptr;
};

TEST_F(SliderDial, TheThumbSitsAlongTheTravelForTheValue) {
    const struct {
        mac::Rect slider;
        const char* options;
        int32_t value;
        mac::Rect thumb;
    } cases[] = {
        {{0, 0, 100, 20}, "", INT32_MIN, {85, 0, 100, 20}},
        {{0, 0, 100, 20}, "", 0, {43, 0, 58, 20}},
        {{0, 0, 100, 20}, "", INT32_MAX, {0, 0, 15, 20}},
        {{0, 0, 100, 20}, "", 0x7FFF8000, {0, 0, 15, 20}},
        {{0, 0, 100, 20}, "reverse", 0, {42, 0, 57, 20}},
        {{0, 0, 100, 20}, "reverse", INT32_MIN, {0, 0, 15, 20}},
        {{0, 0, 20, 100}, "", 0, {0, 42, 20, 57}},
        {{0, 0, 20, 100}, "", INT32_MIN, {0, 0, 20, 15}},
        {{10, 10, 50, 50}, "", INT32_MAX, {10, 20, 50, 50}},   // square: horizontal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.slider) + " " + c.options + " " + std::to_string(c.value));
        std::unique_ptr<CPlugInView> made = make(std::string("!Slider (('sldr') ('NONE') (") + c.options + "))", c.slider);
        auto* described = dynamic_cast<CSliderControlEditor*>(made.get());
        ASSERT_NE(described, nullptr);
        described->SetValue(c.value);
        mac::Rect thumb{};
        described->GetThumbRect(&thumb);
        EXPECT_EQ(text(thumb), text(c.thumb));
        described->Initialize();
        ASSERT_NE(described->GetThumb(), nullptr);
        EXPECT_EQ(text(described->GetThumb()->GetRect()), text(c.thumb));
        const bool vertical = c.slider.bottom - c.slider.top > c.slider.right - c.slider.left;
        EXPECT_EQ(described->GetThumb()->GetGrooves(), vertical ? kPlateHorizontalGrooves : kPlateVerticalGrooves);
        EXPECT_EQ(described->GetThumb()->GetID(), kSliderThumbID);
        EXPECT_FALSE(described->GetThumb()->IsClickable());
        EXPECT_TRUE(described->GetThumb()->IsPlate());
    }
}

TEST_F(SliderDial, DescriptionsTakeOnlyTheirKeywords) {
    for (const char* text : {"!Slider (('s') ('gain') ())", "!Slider (('sldr') ('gain') (cyclical))",
                             "!Slider (('sldr') ('gain') (reverse reverse))", "!Slider (('sldr') ('gain') (6))",
                             "!Slider (('sldr') ('gain'))", "!Dial (('dial') ('gain') (plate))",
                             "!Dial (('dial') ('gain') (\"reverse\"))", "!Dial (('dial') ('gain'))"}) {
        EXPECT_EQ(make(text), nullptr) << text;
    }
    std::unique_ptr<CPlugInView> made = make("!Dial (('dial') ('gain') (reverse cyclical reverse))");
    auto* dial = dynamic_cast<CDialControlEditor*>(made.get());
    ASSERT_NE(dial, nullptr);
    EXPECT_TRUE(dial->IsCyclical());
    EXPECT_TRUE(dial->IsReverse());
    made = make("!Dial (('dial') ('gain') ())");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(dynamic_cast<CDialControlEditor*>(made.get())->IsCyclical());
}

TEST_F(SliderDial, DraggingTheThumbMovesTheValueAlongTheTravel) {
    // 133 high and 44 wide: a thumb 33 high and a travel of 100.
    auto* slider = editor<CSliderControlEditor>("Slider", {0, 0, 133, 44});
    ASSERT_NE(slider, nullptr);
    ASSERT_EQ(slider->GetControlView(), control);
    open();
    const struct {
        const char* what;
        uint16_t modifiers;
        mac::Point from;
        int16_t up;
        int32_t value;
    } cases[] = {
        {"ten up", 0, {60, 20}, 10, 429496729},
        {"ten up, fine", mac::cmdKey, {60, 20}, 10, 71582787},
        {"ten down", 0, {60, 20}, -10, -429496730},
        {"beside the thumb", 0, {20, 20}, 10, 0},
        {"far past the top", 0, {60, 20}, 500, INT32_MAX},
        {"far past the bottom", 0, {60, 20}, -500, INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        control->SetValue(0);
        slider->UpdateFromControl();
        drag({c.from, {static_cast<int16_t>(c.from.v - c.up / 2), c.from.h},
              {static_cast<int16_t>(c.from.v - c.up), c.from.h}});
        clickAt(c.from.h, c.from.v, c.modifiers);
        EXPECT_EQ(control->GetValue(), c.value);
        EXPECT_FALSE(slider->GetThumb()->GetHilite());
        mac::Rect place{};
        slider->GetThumbRect(&place);
        EXPECT_EQ(text(slider->GetThumb()->GetRect()), text(place));
    }

    // Reverse on a horizontal slider: a drag to the right lowers the value.
    auto* across = place<CSliderControlEditor>("!Slider (('acrs') ('gain') (reverse))", {150, 0, 194, 133});
    root->ResolveLinks();
    control->SetValue(0);
    across->UpdateFromControl();
    drag({{170, 66}, {170, 76}});
    clickAt(66, 170);
    EXPECT_EQ(control->GetValue(), -429496730);
}

TEST_F(SliderDial, APressedThumbIsDrawnWhiteAndTheGrooveSunken) {
    resources.add(fourCC("ppat"), 1001, testres::ppat(1, 1, {rgb(gPlatePalette[0][kPlateFace])}));
    bundle->reload(resources);
    auto* slider = editor<CSliderControlEditor>("Slider", {0, 0, 60, 16});
    control->SetValue(INT32_MIN);
    slider->UpdateFromControl();
    open();
    root->Update(nullptr);
    // The groove's shadow (left edge) and light (right edge), the thumb's
    // face at the bottom.
    EXPECT_EQ(text(slider->GetThumb()->GetRect()), text(mac::Rect{48, 0, 60, 16}));
    EXPECT_EQ(pixel(7, 10), rgb(kGrooveShadowColor));
    EXPECT_EQ(pixel(9, 10), rgb(kGrooveLightColor));
    EXPECT_EQ(pixel(8, 10), rgb(mac::RGBColor{0x8888, 0x8888, 0x8888}));
    EXPECT_EQ(pixel(5, 53), rgb(gPlatePalette[0][kPlateFace]));
    slider->GetThumb()->SetHilite(true);
    EXPECT_EQ(pixel(5, 53), rgb(gPlatePalette[1][kPlateFace]));
    slider->GetThumb()->SetHilite(false);

    // Only a slider that is the root erases its background.
    CSliderControlEditor alone;
    alone.SetViewRect({0, 100, 20, 120});
    mac::SetPort(port);
    mac::ForeColor(mac::blackColor);
    alone.SetGrafPort(port);
    alone.Update(nullptr);
    EXPECT_EQ(pixel(101, 1), rgb(kSliderRootBackColor));
    alone.SetGrafPort(nullptr);

    const std::string path = std::string(TEST_WORK_DIR) + "/slider-editor.png";
    std::string error;
    ASSERT_TRUE(mac::writePortPng(port, path, &error)) << error;
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(read);
}

// What a raised plate of entry 0 shows at (x, y), away from its bottom and
// right edges: the light outer and inner edges along its top and left, the
// face, and from the corner inset by 3 a ridge every three pixels across:
// the shaded line (with a one-pixel hook at its start) and the light line
// beside it.
mac::Pixel plateAwayFromItsFarEdges(const mac::Rect& plate, bool verticalRidges, int x, int y) {
    const mac::RGBColor* colors = gPlatePalette[0];
    const int dx = x - plate.left, dy = y - plate.top;
    if (dx == 0 || dy == 0) return rgb(colors[kPlateOuterLight]);
    if (dx == 1 || dy == 1) return rgb(colors[kPlateInnerLight]);
    const int across = (verticalRidges ? dx : dy) - 3, along = (verticalRidges ? dy : dx) - 3;
    if (across < 0 || along < 0 || across % 3 == 2) return rgb(colors[kPlateFace]);
    if (across % 3 == 0 || along == 0) return rgb(colors[kPlateShade]);
    return rgb(colors[kPlateOuterLight]);
}

// A slider thousands of times larger than its 64-pixel window draws at
// once, at a cost that follows the window, and the window shows its thumb
// as laid out.
TEST_F(SliderDial, AHugeSliderDrawsWhatItsSmallWindowShowsAndNoMore) {
    constexpr int16_t kSide = 64;
    mac::DisposeWindow(window);
    const mac::Rect bounds{kGlobalTop, kGlobalLeft, kGlobalTop + kSide, kGlobalLeft + kSide};
    ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &window), 0);
    port = mac::GetWindowPort(window);
    const struct {
        mac::Rect slider, thumb;
        bool verticalRidges;
    } cases[] = {
        {{0, 0, 32000, 32000}, {0, 0, 32000, 24000}, true},                     // the thumb's top-left corner
        {{-16000, -16000, 16000, 16000}, {-16000, -16000, 16000, 8000}, true},  // the middle of the thumb
        {{-16000, -15000, 16000, 15000}, {-6500, -15000, 16000, 15000}, false}, // a vertical slider
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.slider));
        root = std::make_unique<Probe>("R", &log, mac::Rect{0, 0, 200, 200}, fourCC("root"));
        control = nullptr;
        auto* slider = editor<CSliderControlEditor>("Slider", c.slider);
        ASSERT_NE(slider, nullptr);
        control->SetValue(INT32_MIN);
        slider->UpdateFromControl();
        ASSERT_TRUE(same(slider->GetThumb()->GetRect(), c.thumb)) << text(slider->GetThumb()->GetRect());
        open();
        const uint64_t work = mac::drawingWork();
        const auto started = std::chrono::steady_clock::now();
        root->Update(nullptr);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_LT(mac::drawingWork() - work, uint64_t{kSide} * kSide);
        EXPECT_LT(seconds, 3.0);
        int wrong = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) wrong += pixel(x, y) != plateAwayFromItsFarEdges(c.thumb, c.verticalRidges, x, y);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SliderDial, ThePointerRunsFromAQuarterOfTheRadiusToTheRim) {
    const struct {
        const char* options;
        mac::Rect rect;
        int32_t value;
        mac::Point inner, outer;   // (v, h)
    } cases[] = {
        {"", {0, 0, 100, 100}, 0, {39, 49}, {8, 49}},
        {"", {0, 0, 100, 100}, INT32_MAX, {58, 56}, {83, 74}},
        {"cyclical", {0, 0, 100, 100}, INT32_MAX, {60, 49}, {92, 49}},
        {"reverse", {0, 0, 100, 100}, INT32_MAX, {58, 43}, {83, 25}},
        {"", {10, 20, 110, 120}, 0, {49, 69}, {18, 69}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " " + std::to_string(c.value));
        std::unique_ptr<CPlugInView> made = make(std::string("!Dial (('dial') ('NONE') (") + c.options + "))", c.rect);
        auto* dial = dynamic_cast<CDialControlEditor*>(made.get());
        ASSERT_NE(dial, nullptr);
        dial->SetValue(c.value);
        mac::Point inner{}, outer{};
        dial->GetPointerEnds(&inner, &outer);
        EXPECT_EQ(inner.h, c.inner.h);
        EXPECT_EQ(inner.v, c.inner.v);
        EXPECT_EQ(outer.h, c.outer.h);
        EXPECT_EQ(outer.v, c.outer.v);
        EXPECT_EQ(dial->GetCenter().h, c.outer.h);
        EXPECT_EQ(dial->GetCenter().v, c.outer.v);
    }
}

TEST_F(SliderDial, TheDialTakesTheMousesAngle) {
    CDialControlEditor dial;
    dial.SetViewRect({0, 0, 100, 100});
    const struct {
        mac::Point mouse;   // (v, h)
        int32_t value;
    } cases[] = {
        {{50, 95}, 0x4FA49F48},                       // 90 degrees
        {{95, 50}, 0x7FFFFFFE},                       // 180
        {{50, 5}, static_cast<int32_t>(0xB05C0000)},  // 270
        {{95, 55}, 0x7FFFFFFE},                       // in the gap, right of the bottom
        {{95, 45}, INT32_MIN},                        // in the gap, left of it
        {{5, 50}, 0},                                 // straight up
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dial.ValueFromMouse(c.mouse, {50, 50}, 0), c.value) << c.mouse.h << "," << c.mouse.v;
    }
    // Within one step of the upper half the low bits stay.
    EXPECT_EQ(dial.ValueFromMouse({50, 95}, {50, 50}, 0x4FA40001), 0x4FA40001);
}

TEST_F(SliderDial, ADragTurnsTheDialAndItsPointerFollows) {
    auto* dial = editor<CDialControlEditor>("Dial", {0, 0, 100, 100});
    ASSERT_NE(dial, nullptr);
    open();
    root->Update(nullptr);
    const mac::Pixel pointer = pixel(49, 20);
    const mac::Pixel face = rgb(kDialFaceColor);
    EXPECT_NE(pointer, face);
    EXPECT_EQ(pixel(70, 50), face);

    // The click itself counts: the dial jumps to 90 degrees.
    drag({{50, 95}});
    clickAt(95, 50);
    EXPECT_EQ(control->GetValue(), 0x4FA49F48);
    EXPECT_FALSE(dial->GetHilite());
    // The control view refreshes its editors: the pointer is redrawn.
    control->UpdateEditors();
    EXPECT_EQ(pixel(49, 20), face);
    mac::Point outer = dial->GetOuterEnd();
    EXPECT_EQ(pixel(outer.h - 4, outer.v), pointer);

    // A drag on to 180 degrees, then an update that changes nothing.
    drag({{50, 95}, {95, 50}});
    clickAt(95, 50);
    EXPECT_EQ(control->GetValue(), 0x7FFFFFFE);
    struct Counting : CDialControlEditor {
        void DrawPointer(mac::Point from, mac::Point to) override {
            ++draws;
            CDialControlEditor::DrawPointer(from, to);
        }
        int draws = 0;
    } counting;
    counting.SetViewRect({0, 0, 100, 100});
    counting.SetGrafPort(port);
    counting.UpdateFromControl();
    counting.UpdateFromControl();
    EXPECT_EQ(counting.draws, 1);
    counting.Offset(5, 6);
    EXPECT_EQ(counting.GetOuterEnd().h, 49 + 5);
    EXPECT_EQ(counting.GetOuterEnd().v, 8 + 6);
    counting.SetGrafPort(nullptr);
}

// A click forwarded by another view tracks without waiting for the button
// to come up over the view, and ends where the view is cut off.
TEST_F(SliderDial, AForwardedDragEndsWhereTheViewIsCutOff) {
    auto* dial = editor<CDialControlEditor>("Dial", {0, 0, 100, 100});
    dial->SetLimitRect({0, 0, 60, 100});
    open();
    drag({{50, 95}, {50, 5}, {95, 50}, {50, 95}});
    mac::EventRecord event = click(95, 50, kSyntheticClickMessage);
    root->MouseDown(event);
    // The click's own point does not count; 270 degrees does; the point at
    // the bottom is outside the visible part and ends the drag before the
    // last one could count.
    EXPECT_EQ(control->GetValue(), static_cast<int32_t>(0xB05C0000));

    auto* slider = place<CSliderControlEditor>("!Slider (('sldr') ('gain') ())", {0, 120, 133, 164});
    root->ResolveLinks();
    slider->SetLimitRect({0, 120, 120, 164});
    control->SetValue(0);
    slider->UpdateFromControl();
    drag({{56, 142}, {125, 142}, {30, 142}});
    root->MouseDown(click(142, 66, kSyntheticClickMessage));
    EXPECT_EQ(control->GetValue(), 429496729);
}

// Brought up to date by invalidation: the thumb moves with both places
// marked, the dial marks itself only when its pointer moved.
TEST_F(SliderDial, InvalidatingMarksOnlyWhatMoved) {
    auto* slider = editor<CSliderControlEditor>("Slider", {0, 0, 60, 16});
    auto* dial = place<CDialControlEditor>("!Dial (('dial') ('gain') ())", {0, 20, 60, 80});
    root->ResolveLinks();
    open();
    takeInvalid();
    control->SetValue(INT32_MAX);
    slider->InvalidateFromControl();
    EXPECT_EQ(text(slider->GetThumb()->GetRect()), text(mac::Rect{0, 0, 12, 16}));
    EXPECT_EQ(slider->GetCenter().v, 6);
    EXPECT_EQ(slider->GetCenter().h, 8);
    EXPECT_FALSE(takeInvalid().empty());

    const mac::Point before = dial->GetOuterEnd();
    dial->InvalidateFromControl();
    EXPECT_EQ(dial->GetOuterEnd().h, before.h);
    const std::vector<mac::Rect> marked = takeInvalid();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(text(marked[0]), text(mac::Rect{0, 20, 60, 80}));
    dial->UpdateFromControl();
    takeInvalid();
    dial->InvalidateFromControl();
    EXPECT_TRUE(takeInvalid().empty());
}

TEST_F(SliderDial, ADialThatWasNeverBoundDrawsNoPointer) {
    auto* dial = place<CDialControlEditor>("!Dial (('dial') ('NONE') ())", {10, 10, 110, 110});
    ASSERT_NE(dial, nullptr);
    root->ResolveLinks();
    open();
    root->Update(nullptr);
    EXPECT_FALSE(dial->HasPointer());
    // Stored ends at the port's origin would draw a dot there.
    const mac::Pixel background = rgb(mac::RGBColor{0x8888, 0x8888, 0x8888});
    EXPECT_EQ(pixel(0, 0), background);
    EXPECT_EQ(pixel(59, 30), rgb(kDialFaceColor));
    EXPECT_EQ(pixel(59, 50), rgb(kDialFaceColor));
}

TEST_F(SliderDial, HighlightedAndPressedDialsDrawInTheHostsColour) {
    auto* dial = editor<CDialControlEditor>("Dial", {0, 0, 100, 100});
    mac::RGBColor color{};
    dial->GetForeColor(&color);
    mac::RGBColor plain{};
    dial->CCustomView::GetForeColor(&plain);
    EXPECT_EQ(rgb(color), rgb(plain));
    const struct {
        int16_t code;
        int16_t entry;
    } cases[] = {{0, 2}, {1, 5}, {2, 3}, {3, 6}, {4, 0}, {-1, 0}};
    control->SetHighlighted(true);
    for (const auto& c : cases) {
        control->SetHighlightInfo(c.code, 0, "");
        dial->GetForeColor(&color);
        EXPECT_EQ(rgb(color), rgb(plain)) << "not pressed";
        dial->SetHilite(true);
        dial->GetForeColor(&color);
        EXPECT_EQ(rgb(color), rgb(gPlatePalette[c.entry][kPlateInnerDark])) << c.code;
        dial->SetHilite(false);
    }
    control->SetHighlighted(false);
    for (const auto& [plate, expected] :
         {std::pair{1, kDialPlate1ForeColor}, std::pair{4, kDialPlate4ForeColor}}) {
        std::unique_ptr<CPlugInView> made = make("!Dial (('dial' " + std::to_string(plate) + ") ('NONE') ())");
        ASSERT_NE(made, nullptr);
        made->GetForeColor(&color);
        EXPECT_EQ(rgb(color), rgb(expected));
    }

    // A picture of a highlighted, pressed dial on a blue plate.
    control->SetHighlighted(true);
    control->SetHighlightInfo(1, 0, "");
    control->SetValue(INT32_MAX / 2);
    dial->UpdateFromControl();
    open();
    root->Update(nullptr);
    dial->SetHilite(true);
    const std::string path = std::string(TEST_WORK_DIR) + "/dial-editor.png";
    std::string error;
    ASSERT_TRUE(mac::writePortPng(port, path, &error)) << error;
    const mac::Point outer = dial->GetOuterEnd();
    EXPECT_EQ(pixel(outer.h, outer.v), rgb(gPlatePalette[5][kPlateInnerDark]));
    dial->SetHilite(false);
}

}  // namespace
