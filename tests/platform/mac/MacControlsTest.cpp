// Controls of a window: the window's list, 'CNTL' resources, the plain look
// drawn in the window's port, moving, and tracking with a scripted mouse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FourCC.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacControls.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacResources.h"
#include "platform/mac/MacToolbox.h"
#include "tests/platform/mac/ResourceBuilder.h"
#include "tests/platform/mac/ResourceModule.h"
#include "tests/platform/mac/WindowFixture.h"

namespace {

using namespace mac;
using testqd::kBlack;
using testqd::kWhite;
using testqd::sameRect;

// The window of the fixture lies at (100, 200) on the screen.
constexpr int16_t kGlobalLeft = 100, kGlobalTop = 200;

std::vector<ControlRef> listed(WindowRef window) {
    std::vector<ControlRef> controls;
    for (ControlRef c = window->controlList; c; c = c->nextControl) controls.push_back(c);
    return controls;
}

std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const ControlCall& call : controlCalls()) names.push_back(call.call);
    return names;
}

class Controls : public testqd::WindowFixture {
protected:
    void SetUp() override {
        testqd::WindowFixture::SetUp();
        previousMouse = setMouseSource(&mouse);
        clearControlCalls();
    }
    void TearDown() override {
        for (ControlRef c : made) DisposeControl(c);
        setMouseSource(previousMouse);
        testqd::WindowFixture::TearDown();
    }
    ControlRef make(Rect bounds, const std::string& title, int16_t procID, int16_t value = 0, int16_t minimum = 0,
                    int16_t maximum = 1, Boolean visible = 0) {
        Str255 pascal{};
        CopyCStringToPascal(title.c_str(), pascal);
        ControlRef c = NewControl(window, &bounds, pascal, visible, value, minimum, maximum, procID, 42);
        if (c) made.push_back(c);
        return c;
    }
    void forget(ControlRef c) { std::erase(made, c); }
    // A sample at a local point of the window.
    void mouseAt(int16_t h, int16_t v, bool button) {
        mouse.push(Point{static_cast<int16_t>(v + kGlobalTop), static_cast<int16_t>(h + kGlobalLeft)}, button);
    }

    ScriptedMouse mouse;
    MouseSource* previousMouse = nullptr;
    std::vector<ControlRef> made;
};

// A window's list: empty at first, newest last, the disposed control taken
// out; each control keeps what it was made with, its value pinned.
TEST_F(Controls, ControlsAreListedInTheirWindowUntilDisposed) {
    EXPECT_EQ(window->controlList, nullptr);
    ControlRef a = make({2, 2, 20, 40}, "A", pushButProc);
    ControlRef b = make({22, 2, 40, 40}, "Bee", checkBoxProc, 9, -3, 5);
    ControlRef c = make({2, 42, 20, 60}, "", radioButProc, -7, 2, 1, 1);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(listed(window), (std::vector<ControlRef>{a, b, c}));

    EXPECT_EQ(b->owner, window);
    EXPECT_TRUE(sameRect(b->bounds, {22, 2, 40, 40}));
    EXPECT_EQ(GetControlReference(b), 42);
    EXPECT_FALSE(IsControlVisible(b));
    EXPECT_TRUE(IsControlVisible(c));
    Str255 title{};
    GetControlTitle(b, title);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Bee");
    EXPECT_EQ(GetControlValue(b), 5);     // pinned to the maximum
    EXPECT_EQ(GetControlMinimum(c), 2);
    EXPECT_EQ(GetControlMaximum(c), 2);   // raised to the minimum
    EXPECT_EQ(GetControlValue(c), 2);

    DisposeControl(b);
    forget(b);
    EXPECT_EQ(listed(window), (std::vector<ControlRef>{a, c}));
    DisposeControl(nullptr);
    EXPECT_EQ(listed(window), (std::vector<ControlRef>{a, c}));

    const Rect r{0, 0, 10, 10};
    EXPECT_EQ(NewControl(window, &r, nullptr, 0, 0, 0, 1, 3, 0), nullptr);   // no such definition
    EXPECT_EQ(NewControl(nullptr, &r, nullptr, 0, 0, 0, 1, pushButProc, 0), nullptr);
    EXPECT_EQ(listed(window).size(), 2u);
    const std::vector<ControlCall> calls = controlCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back().call, "NewControl");
    EXPECT_EQ(calls.back().control, nullptr);
}

TEST_F(Controls, ADisposedWindowLeavesItsControlsToTheirMakers) {
    const Rect bounds{0, 0, 20, 20};
    WindowRef other = nullptr;
    ASSERT_EQ(CreateNewWindow(0, &bounds, &other), 0);
    ControlRef c = NewControl(other, &bounds, nullptr, 1, 0, 0, 1, pushButProc, 0);
    ASSERT_NE(c, nullptr);
    DisposeWindow(other);
    EXPECT_EQ(c->owner, nullptr);
    ShowControl(c);   // no window: nothing to draw into
    const Rect moved{5, 5, 25, 25};
    MoveControl(c, 5, 5);
    EXPECT_TRUE(sameRect(c->bounds, moved));
    DisposeControl(c);
}

class ResourceControls : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        resources.add(fourCC("CNTL"), 128, testres::cntl({30, 10, 44, 60}, 1, true, 1, 0, checkBoxProc, 77, "Mute"))
            .add(fourCC("CNTL"), 129, testres::truncated(testres::cntl({0, 0, 9, 9}, 0, false, 1, 0, 0, 0, "Long"), 25))
            .add(fourCC("CNTL"), 130, testres::cntl({0, 0, 9, 9}, 0, false, 1, 0, 9, 0, ""))
            .add(fourCC("CNTL"), 131, testres::truncated(testres::cntl({0, 0, 9, 9}, 0, false, 1, 0, 0, 0, ""), 22));
        module = std::make_unique<testres::ResourceModule>(resources);
        ASSERT_TRUE(module->open());
    }
    void TearDown() override {
        module.reset();
        Controls::TearDown();
    }

    testres::ResourceBuilder resources;
    std::unique_ptr<testres::ResourceModule> module;
};

TEST_F(ResourceControls, GetNewControlReadsTheResource) {
    ControlRef c = GetNewControl(128, window);
    ASSERT_NE(c, nullptr);
    made.push_back(c);
    EXPECT_EQ(listed(window), std::vector<ControlRef>{c});
    EXPECT_TRUE(sameRect(c->bounds, {30, 10, 44, 60}));
    EXPECT_EQ(c->procID, checkBoxProc);
    EXPECT_EQ(c->value, 1);
    EXPECT_EQ(c->minimum, 0);
    EXPECT_EQ(c->maximum, 1);
    EXPECT_TRUE(IsControlVisible(c));
    EXPECT_EQ(GetControlReference(c), 77);
    Str255 title{};
    GetControlTitle(c, title);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Mute");
    EXPECT_EQ(countNotWhite(), 0);   // made, not drawn

    // A title cut short, an unknown definition, no title byte, no resource.
    for (int16_t id : {129, 130, 131, 132}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(GetNewControl(id, window), nullptr);
    }
    EXPECT_EQ(listed(window).size(), 1u);
    EXPECT_EQ(Get1Resource(fourCC("CNTL"), 128) != nullptr, true);   // the map is still whole
}

// The plain look, drawn only by ShowControl and Draw1Control, inside the
// control's bounds and the port's clip, with the port's settings kept.
// A value set is pinned to the control's range and shows at the next
// drawing; setting it draws nothing.
TEST_F(Controls, SetControlValuePinsAndDrawsNothing) {
    ControlRef radio = make({2, 2, 18, 60}, "", radioButProc, 0, 0, 1, 1);
    ASSERT_NE(radio, nullptr);
    struct Case {
        int16_t set, kept;
    } cases[] = {{1, 1}, {0, 0}, {7, 1}, {-3, 0}};
    for (const Case& c : cases) {
        SetControlValue(radio, c.set);
        EXPECT_EQ(GetControlValue(radio), c.kept) << c.set;
    }
    EXPECT_EQ(countNotWhite(), 0);
    SetControlValue(radio, 1);
    Draw1Control(radio);
    EXPECT_EQ(at(7, 10), kBlack);   // the dot in the middle of the circle
    SetControlValue(radio, 0);
    Draw1Control(radio);
    EXPECT_EQ(at(7, 10), kWhite);
    SetControlValue(nullptr, 1);    // ignored
}

TEST_F(Controls, ControlsDrawOnlyWhenAskedAndInsideTheirBounds) {
    ControlRef button = make({4, 4, 20, 30}, "A very long title indeed", pushButProc);
    ASSERT_NE(button, nullptr);
    Draw1Control(button);   // hidden
    EXPECT_EQ(countNotWhite(), 0);

    const RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    PenSize(3, 3);
    MoveTo(50, 40);
    ShowControl(button);
    EXPECT_TRUE(IsControlVisible(button));
    EXPECT_TRUE(sameRect(inkBounds(), {4, 4, 20, 30}));
    EXPECT_EQ(at(4, 4), kBlack);     // the frame
    EXPECT_EQ(at(29, 19), kBlack);
    EXPECT_EQ(at(5, 5), kWhite);     // the face
    RGBColor fore{};
    GetForeColor(&fore);
    EXPECT_EQ(fore.red, 0xFFFF);
    EXPECT_EQ(fore.green, 0);
    Point pen{};
    GetPen(&pen);
    EXPECT_EQ(pen.h, 50);
    EXPECT_EQ(pen.v, 40);
    EXPECT_EQ(port->pnSize.h, 3);

    // The port's clip cuts the drawing too.
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    const Rect clip{0, 0, 12, 64};
    ClipRect(&clip);
    Draw1Control(button);
    EXPECT_TRUE(sameRect(inkBounds(), {4, 4, 12, 30}));
    ClipRect(&all);

    // A check box shows its value as a cross, a radio button as a dot.
    EraseRect(&all);
    ControlRef off = make({24, 2, 40, 30}, "", checkBoxProc, 0);
    ControlRef on = make({24, 32, 40, 60}, "", checkBoxProc, 1);
    ShowControl(off);
    ShowControl(on);
    EXPECT_EQ(at(2 + 6, 26 + 6), kWhite);
    EXPECT_EQ(at(32 + 6, 26 + 6), kBlack);
    ControlRef dot = make({24, 2, 40, 30}, "", radioButProc, 1);
    EraseRect(&all);
    ShowControl(dot);
    EXPECT_EQ(at(2 + 6, 26 + 6), kBlack);
    EXPECT_EQ(at(2, 24), kWhite);   // outside the circle

    // Hidden again, it draws nothing until shown.
    EraseRect(&all);
    HideControl(dot);
    EXPECT_FALSE(IsControlVisible(dot));
    Draw1Control(dot);
    EXPECT_EQ(countNotWhite(), 0);
}

TEST_F(Controls, MovingKeepsTheSizeAndMarksAVisibleControlsPlaces) {
    ControlRef c = make({4, 4, 20, 30}, "", pushButProc, 0, 0, 1, 1);
    ControlRef hidden = make({4, 40, 10, 50}, "", pushButProc);
    RgnHandle invalid = NewRgn();
    TakeWindowInvalidRgn(window, invalid);
    MoveControl(hidden, 0, 0);
    TakeWindowInvalidRgn(window, invalid);
    EXPECT_TRUE(EmptyRgn(invalid));
    MoveControl(c, 10, 30);
    Rect bounds{};
    EXPECT_TRUE(sameRect(*GetControlBounds(c, &bounds), {30, 10, 46, 36}));
    TakeWindowInvalidRgn(window, invalid);
    EXPECT_EQ(regionArea(invalid), 2 * 16 * 26);   // the old place and the new one
    DisposeRgn(invalid);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"NewControl", "NewControl", "MoveControl", "MoveControl",
                                                     "GetControlBounds"}));
}

// Tracking answers the part when the button goes up inside, shows the press
// only while the mouse is inside, and never changes the value.
TEST_F(Controls, TrackingAnswersThePartReleasedInsideAndLeavesTheValue) {
    static std::vector<int16_t> seen;
    const auto action = [](ControlRef control, int16_t part) {
        seen.push_back(static_cast<int16_t>(GetControlHilite(control) * 100 + part));
    };
    struct Case {
        const char* name;
        int16_t procID;
        Point start;   // {v, h}
        std::vector<std::pair<Point, bool>> samples;
        int16_t part;
        std::vector<int16_t> passes;   // hilite * 100 + part given to the action
    };
    const Case cases[] = {
        {"button released inside", pushButProc, {10, 10}, {{{10, 10}, true}, {{12, 12}, false}}, 10, {1010}},
        {"button left and came back", pushButProc, {10, 10},
         {{{10, 10}, true}, {{10, 50}, true}, {{11, 11}, true}, {{11, 11}, false}}, 10, {1010, 0, 1010}},
        {"check box released outside", checkBoxProc, {10, 10}, {{{10, 10}, true}, {{40, 10}, false}}, 0, {1111}},
        {"radio button released inside", radioButProc, {10, 10}, {{{10, 10}, true}, {{9, 9}, false}}, 11, {1111}},
        {"started outside", checkBoxProc, {30, 30}, {{{10, 10}, true}, {{10, 10}, false}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlRef control = make({4, 4, 20, 30}, "T", c.procID, 1, 0, 1, 1);
        for (const auto& [pt, button] : c.samples) mouseAt(pt.h, pt.v, button);
        seen.clear();
        clearControlCalls();
        const int pending = static_cast<int>(mouse.pending());
        EXPECT_EQ(TrackControl(control, c.start, action), c.part);
        EXPECT_EQ(seen, c.passes);
        EXPECT_EQ(GetControlHilite(control), 0);
        EXPECT_EQ(control->value, 1);
        if (c.passes.empty()) {
            EXPECT_EQ(static_cast<int>(mouse.pending()), pending);   // no sample taken
        }
        const std::vector<ControlCall> calls = controlCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].call, "TrackControl");
        EXPECT_EQ(calls[0].part, c.part);
        while (mouse.pending() > 0) StillDown();
        DisposeControl(control);
        forget(control);
    }
}

// Pressed, a push button is inverted inside its frame and a check box gets a
// second frame; released, both look as before.
TEST_F(Controls, ThePressedLookShowsWhileTheMouseIsInside) {
    ControlRef button = make({4, 4, 20, 30}, "", pushButProc, 0, 0, 1, 1);
    ControlRef box = make({24, 4, 40, 30}, "", checkBoxProc, 0, 0, 1, 1);
    ShowControl(button);
    ShowControl(box);
    const std::vector<std::string> before = picture();
    static WindowRef shown;
    static std::vector<Pixel> pressed;
    shown = window;
    pressed.clear();
    const auto action = [](ControlRef, int16_t) {
        pressed.push_back(GetWindowPixel(shown, 10, 10));
        pressed.push_back(GetWindowPixel(shown, 5, 30));
    };
    mouseAt(10, 10, true);
    mouseAt(10, 10, false);
    EXPECT_EQ(TrackControl(button, Point{10, 10}, action), kControlButtonPart);
    mouseAt(8, 30, true);
    mouseAt(8, 30, false);
    EXPECT_EQ(TrackControl(box, Point{30, 8}, action), kControlCheckBoxPart);
    ASSERT_EQ(pressed.size(), 4u);
    EXPECT_EQ(pressed[0], kBlack);   // the button's face inverted
    EXPECT_EQ(pressed[1], kWhite);
    EXPECT_EQ(pressed[3], kBlack);   // the box's second frame
    EXPECT_EQ(picture(), before);
}

}  // namespace
