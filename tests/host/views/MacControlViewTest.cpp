// Views carrying Control Manager controls: the control's life with the
// window's port, drawing, clicks, moves, resource controls and descriptions.
#include <memory>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/views/MacControlView.h"
#include "platform/mac/MacControls.h"
#include "tests/host/views/BundleViewFixture.h"

namespace {

using namespace viewtest;

// Collects only the names of the recorded Control Manager calls, in the order they were made, so a
// test can compare the whole sequence at once.
std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const mac::ControlCall& call : mac::controlCalls()) names.push_back(call.call);
    return names;
}

// Walks the window's control list through each nextControl link, giving the order the window holds
// its controls in.
std::vector<mac::ControlRef> listed(mac::WindowRef window) {
    std::vector<mac::ControlRef> controls;
    for (mac::ControlRef c = window->controlList; c; c = c->nextControl) controls.push_back(c);
    return controls;
}

// The title is a Pascal string: the first byte gives the length and the characters follow it, so
// no terminator is read.
std::string titleOf(mac::ControlRef control) {
    return std::string(reinterpret_cast<const char*>(control->title + 1), control->title[0]);
}

class MacControlViews : public BundleViewFixture {
protected:
    // Every test in this fixture can find a 'CNTL' resource 128 with bounds 16 high and 40 wide,
    // the value 1, a reference of 5 and a title.
    MacControlViews() {
        resources.add(fourCC("CNTL"), 128,
                      testres::cntl({50, 60, 66, 100}, 1, false, 1, 0, mac::checkBoxProc, 5, "From a resource"));
    }
    void SetUp() override {
        BundleViewFixture::SetUp();
        // Clears the call record after the base set-up, so each test sees only the calls it causes
        // itself.
        mac::clearControlCalls();
    }
    // Builds a clickable control view with a rectangle and title and puts it under the root,
    // returning the raw pointer for the test to drive.
    template <class View>
    View* addControl(mac::Rect r, const std::string& title) {
        auto* view = new View;
        view->SetViewRect(r);
        view->SetTitle(title);
        view->SetClickable(true);
        root->AddSubview(view, false);
        return view;
    }
    static std::unique_ptr<CPlugInView> describe(const std::string& text) {
        // All descriptions here are read into the same rectangle.
        return BundleViewFixture::describe(text, {10, 10, 26, 70}, 4);
    }
};

TEST_F(MacControlViews, TheControlLivesWithThePortAndShowsAtItsFirstDrawing) {
    auto* view = addControl<CCheckBoxView>({10, 10, 26, 70}, "Mute");
    const mac::Rect r = view->GetRect();
    view->Draw(&r);
    // Without a port there is no control, so a click returns part 0 and makes no call.
    EXPECT_EQ(view->ClickControl(click(20, 15)), 0);
    EXPECT_TRUE(callNames().empty());
    EXPECT_EQ(window->controlList, nullptr);

    root->SetGrafPort(port);
    // The control is made only when the port is set, and it starts hidden.
    mac::ControlRef first = view->GetControl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(listed(window), std::vector<mac::ControlRef>{first});
    EXPECT_FALSE(mac::IsControlVisible(first));
    EXPECT_EQ(first->procID, mac::checkBoxProc);
    EXPECT_EQ(titleOf(first), "Mute");
    EXPECT_TRUE(same(first->bounds, r));
    EXPECT_EQ(first->minimum, 0);
    EXPECT_EQ(first->maximum, 1);
    EXPECT_EQ(first->value, 0);
    EXPECT_EQ(mac::GetControlReference(first), reinterpret_cast<intptr_t>(view));

    // The first update shows the control, and the next update draws it.
    root->Update(nullptr);
    EXPECT_TRUE(mac::IsControlVisible(first));
    EXPECT_EQ(pixel(10, 12), 0x000000FFu);   // the box's frame
    root->Update(nullptr);
    // Taking the port away disposes of the control and unlinks it from the window.
    root->SetGrafPort(nullptr);
    EXPECT_EQ(view->GetControl(), nullptr);
    EXPECT_EQ(window->controlList, nullptr);
    root->SetGrafPort(port);
    root->Update(nullptr);
    // A new port makes a new control that again waits for an update to show it.
    EXPECT_EQ(callNames(), (std::vector<std::string>{"NewControl", "ShowControl", "Draw1Control", "DisposeControl",
                                                     "NewControl", "ShowControl"}));
    EXPECT_EQ(listed(window), std::vector<mac::ControlRef>{view->GetControl()});
}

// A port given while a control exists replaces it: the window never holds
// two controls for one view.
TEST_F(MacControlViews, ANewPortDisposesOfTheEarlierControlFirst) {
    auto* view = addControl<CButtonView>({10, 10, 26, 70}, "OK");
    root->SetGrafPort(port);
    // Setting the same port again still disposes of the control and makes a fresh one.
    root->SetGrafPort(port);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"NewControl", "DisposeControl", "NewControl"}));
    EXPECT_EQ(listed(window), std::vector<mac::ControlRef>{view->GetControl()});
    EXPECT_TRUE(view->IsShowPending());
}

TEST_F(MacControlViews, TheControlFollowsTheViewWhenMovedHiddenOrShown) {
    auto* view = addControl<CRadioButtonView>({10, 10, 26, 70}, "One");
    // Offset takes the horizontal distance first: from left 10 and top 10, moving by (3, 4) and
    // then (5, -7) leaves left 18 and top 7.
    view->Offset(3, 4);   // no control yet: the view moves alone
    EXPECT_TRUE(callNames().empty());
    root->SetGrafPort(port);
    // Reads the control's bounds and compares them with the view's rectangle, printing both
    // rectangles when they differ.
    const auto controlAtView = [&] {
        mac::Rect bounds{};
        mac::GetControlBounds(view->GetControl(), &bounds);
        EXPECT_TRUE(same(bounds, view->GetRect())) << text(bounds) << " " << text(view->GetRect());
    };
    view->Offset(5, -7);
    EXPECT_TRUE(same(view->GetRect(), {7, 18, 23, 78}));
    controlAtView();
    view->Hide();
    // Hiding moves the view kHideDistance to the right, and the control goes with it.
    EXPECT_EQ(view->GetRect().left, 18 + kHideDistance);
    controlAtView();
    view->Show();
    EXPECT_EQ(view->GetRect().left, 18);
    controlAtView();
    // Offsetting the root also moves its subview's control.
    root->Offset(-2, 1);
    controlAtView();
}

// A click tracks the control and nothing else: the value is neither read
// nor set.
TEST_F(MacControlViews, ACheckBoxClickOnlyTracks) {
    auto* view = addControl<CCheckBoxView>({10, 10, 26, 70}, "Mute");
    view->SetValue(1);
    root->SetGrafPort(port);
    root->Update(nullptr);
    // Only the calls made by the clicks below are recorded.
    mac::clearControlCalls();
    mouseAt(20, 15, true);
    mouseAt(21, 16, false);
    // The queued mouse states drive the tracking: the button is pressed, then released inside the
    // box at (21, 16).
    root->MouseDown(click(20, 15));
    mouseAt(20, 15, true);
    mouseAt(90, 15, false);
    // Released at (90, 15), outside the box, the tracking returns part 0.
    EXPECT_EQ(view->ClickControl(click(20, 15)), 0);
    mouseAt(20, 15, false);
    EXPECT_EQ(view->ClickControl(click(20, 15)), mac::kControlCheckBoxPart);

    const std::vector<mac::ControlCall> calls = mac::controlCalls();
    std::vector<int16_t> parts;
    for (const mac::ControlCall& call : calls) {
        EXPECT_NE(call.call.find("Track"), std::string::npos) << call.call;   // no value read, nothing else
        parts.push_back(call.part);
    }
    // Each click tracks once and gives the part under the release: the box, then nothing, then the
    // box again.
    EXPECT_EQ(parts, (std::vector<int16_t>{mac::kControlCheckBoxPart, 0, mac::kControlCheckBoxPart}));
    // Tracking never toggles the value, so both the control and the view keep the 1 set before the
    // clicks.
    EXPECT_EQ(view->GetControl()->value, 1);
    EXPECT_EQ(view->GetValue(), 1);
    EXPECT_FALSE(view->GetHilite());
}

// A radio group hilites the button of its step: a radio button shows its
// hilite as its dot, with or without a control yet; a check box's value
// stays its own.
TEST_F(MacControlViews, ARadioButtonsHiliteIsItsDot) {
    auto* radio = addControl<CRadioButtonView>({10, 10, 26, 70}, "One");
    auto* box = addControl<CCheckBoxView>({30, 10, 46, 70}, "Mute");
    radio->SetHilite(true);
    box->SetHilite(true);
    // A radio button's hilite becomes its value even before it has a control.
    EXPECT_EQ(radio->GetValue(), 1);
    EXPECT_EQ(box->GetValue(), 0);
    root->SetGrafPort(port);
    root->Update(nullptr);
    ASSERT_NE(radio->GetControl(), nullptr);
    EXPECT_EQ(radio->GetControl()->value, 1);
    EXPECT_EQ(box->GetControl()->value, 0);
    // The dot fills the middle of the 12-pixel circle centred on the height.
    EXPECT_EQ(pixel(15, 17), 0x000000FFu);

    radio->SetHilite(false);   // redraws at once
    // The hilite reaches the control's value and the view's value together.
    EXPECT_EQ(radio->GetControl()->value, 0);
    EXPECT_EQ(radio->GetValue(), 0);
    EXPECT_NE(pixel(15, 17), 0x000000FFu);
    radio->SetHilite(true);
    EXPECT_EQ(radio->GetControl()->value, 1);
    EXPECT_EQ(pixel(15, 17), 0x000000FFu);
}

TEST_F(MacControlViews, AResourceControlTakesTheViewsCornerAndGivesItsSize) {
    auto* view = new CResControlView;
    // Only this rectangle's top-left corner counts; the size comes from the resource.
    view->SetViewRect({5, 8, 9, 9});
    view->SetCNTLID(128);
    root->AddSubview(view, false);
    // Before a port is set, no resource has been read, so the range reads 0 to 0.
    EXPECT_EQ(view->GetMinimum(), 0);
    EXPECT_EQ(view->GetMaximum(), 0);
    root->SetGrafPort(port);
    mac::ControlRef control = view->GetControl();
    ASSERT_NE(control, nullptr);
    // Corner (5, 8) plus the resource's 16 by 40 size gives the rectangle {5, 8, 21, 48}.
    EXPECT_TRUE(same(control->bounds, {5, 8, 21, 48}));
    EXPECT_TRUE(same(view->GetRect(), {5, 8, 21, 48}));
    EXPECT_EQ(titleOf(control), "From a resource");
    EXPECT_EQ(control->value, 1);
    EXPECT_EQ(mac::GetControlReference(control), 5);
    // The control is loaded and its bounds read, then it is moved to the view's corner and its
    // bounds read again to size the view.
    EXPECT_EQ(callNames(), (std::vector<std::string>{"GetNewControl", "GetControlBounds", "MoveControl",
                                                     "GetControlBounds"}));
    root->Update(nullptr);
    EXPECT_TRUE(mac::IsControlVisible(control));
}

TEST_F(MacControlViews, ControlsThatCannotBeMadeFail) {
    CMacControlView bare;
    // A bare control view and a resource view with no 'CNTL' ID both fail with -7400, and a
    // missing resource fails with -7053.
    EXPECT_EQ(codeOf([&] { bare.SetGrafPort(port); }), -7400);
    CResControlView noID;
    EXPECT_EQ(codeOf([&] { noID.SetGrafPort(port); }), -7400);
    CResControlView missing;
    missing.SetCNTLID(999);
    EXPECT_EQ(codeOf([&] { missing.SetGrafPort(port); }), -7053);
    // Even after the failure, each view keeps the port but holds no control.
    for (CMacControlView* view : {&bare, static_cast<CMacControlView*>(&noID), static_cast<CMacControlView*>(&missing)}) {
        EXPECT_EQ(view->GetGrafPort(), port);
        EXPECT_EQ(view->GetControl(), nullptr);
    }
    EXPECT_EQ(window->controlList, nullptr);
}

TEST_F(MacControlViews, DescriptionsGiveTitleMinimumMaximumAndValue) {
    struct Made {
        const char* text;
        int16_t procID;
        const char* title;
        int16_t minimum, maximum, value;
    };
    // The maximum keeps only the low 16 bits: 70000 - 65536 = 4464. An extra list after the
    // numbers is accepted.
    const Made made[] = {
        {"!Button (('okay') (\"OK\" 0 1 1))", mac::pushButProc, "OK", 0, 1, 1},
        {"!CheckBox (('chk ') (\"On\" -5 70000 3) ('more'))", mac::checkBoxProc, "On", -5, 4464, 3},
        {"!RadioButton (('rad ') (\"\" 0 2 2))", mac::radioButProc, "", 0, 2, 2},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.text);
        std::unique_ptr<CPlugInView> view = describe(m.text);
        auto* control = dynamic_cast<CMacControlView*>(view.get());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetTitle(), m.title);
        EXPECT_EQ(control->GetMinimum(), m.minimum);
        EXPECT_EQ(control->GetMaximum(), m.maximum);
        EXPECT_EQ(control->GetValue(), m.value);
        EXPECT_EQ(control->GetProcID(), m.procID);
    }
    // These are refused: three numbers, a number before the title, five numbers, no parameter
    // list, and a real number where a value belongs.
    for (const char* text : {"!Button (('okay') (\"OK\" 0 1))", "!Button (('okay') (1 \"OK\" 0 1))",
                             "!Button (('okay') (\"OK\" 0 1 1 1))", "!Button (('okay'))",
                             "!CheckBox (('chk ') (\"On\" 0 1 1.0))"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(describe(text), nullptr);
    }
}

TEST_F(MacControlViews, TitlesKeepAtMost255Characters) {
    // 300 characters are cut to 255, which is the most one Pascal length byte can count.
    auto* view = addControl<CButtonView>({10, 10, 26, 70}, std::string(300, 'x'));
    EXPECT_EQ(view->GetTitle().size(), 255u);
    root->SetGrafPort(port);
    EXPECT_EQ(titleOf(view->GetControl()), std::string(255, 'x'));
    // A Pascal title passed in is read through its length byte of 3.
    unsigned char pascal[4] = {3, 'a', 'b', 'c'};
    view->SetTitle(pascal);
    EXPECT_EQ(view->GetTitle(), "abc");
}

}  // namespace
