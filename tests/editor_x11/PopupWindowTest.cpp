// The popups of the views test module in the simulated Pro Tools host on the
// test server: a press on the text popup or the view popup opens the
// module's menu as an override-redirect X11 window at the rectangle the
// popup works out, and what the held mouse does there sets the control.
// The pointer moves and the button goes up in step with the module's
// tracking (TrackedHand), never on a timer.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/mac/MacQuickDraw.h"
#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtRegistry.h"
#include "platform/protools/host/PtWindow.h"
#include "tests/host/views_module/ViewsModule.h"
#include "tests/platform/protools/host/PtTestModules.h"
#include "tests/editor_x11/ViewsModuleOnDisplay.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using protools::host::PtModule;
using protools::host::PtWindow;
using protools::host::PtWindowOptions;
namespace calls = protools::host::calls;

struct SeenPopup {
    bool found = false;
    int x = 0, y = 0, width = 0, height = 0;
};

// A viewable override-redirect window of that height on the root, if any.
SeenPopup findPopup(Display* x, int height) {
    SeenPopup seen;
    Window root = 0, up = 0;
    Window* kids = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &up, &kids, &count)) return seen;
    for (unsigned int i = 0; i < count && !seen.found; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(x, kids[i], &a)) continue;
        if (a.override_redirect && a.map_state == IsViewable && a.height == height)
            seen = SeenPopup{true, a.x, a.y, a.width, a.height};
    }
    if (kids) XFree(kids);
    return seen;
}

class PopupsOnDisplay : public ViewsModuleOnDisplay {
protected:
    void SetUp() override {
        ViewsModuleOnDisplay::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(module->createProcess(kViewsTypeID, &process), 0);
        PtWindowOptions options;
        options.display = true;
        std::string error;
        shown = PtWindow::open(*module, kViewsTypeID, process, options, &error);
        ASSERT_NE(shown, nullptr) << error;
    }
    void TearDown() override {
        shown.reset();
        if (module && process) module->deleteProcess(kViewsTypeID, process);
        ViewsModuleOnDisplay::TearDown();
    }
    int32_t controlValue(int32_t index) const { return ViewsModuleOnDisplay::controlValue(process, index); }
    // Presses (and holds) the button at the middle of a rectangle of the
    // window; answers the root point.
    std::pair<int, int> pressIn(const mac::Rect& r) {
        const int rootX = shown->window()->globalLeft + (r.left + r.right) / 2;
        const int rootY = shown->window()->globalTop + (r.top + r.bottom) / 2;
        fakeMove(x, rootX, rootY);
        fakeButton(x, true);
        return {rootX, rootY};
    }
    // With the button held: once the module tracks the press in a popup of
    // that height (its window viewable on the screen), notes the popup and
    // moves the pointer to where `target` says; once the module has read the
    // pointer there, lets the button go. Pumps the window until `done`.
    template <typename Target, typename Done>
    bool dragInPopup(int height, SeenPopup* seen, Target target, Done done) {
        std::pair<int, int> to{};
        TrackedHand hand(pttest::viewsHooks(*module), x,
                         {{[&](const mac::MouseSample& s) {
                               *seen = findPopup(x, height);
                               return s.button && seen->found;
                           },
                           [&] {
                               to = target(*seen);
                               fakeMove(x, to.first, to.second);
                           }},
                          {[&](const mac::MouseSample& s) {
                               return s.button && s.where.h == to.first && s.where.v == to.second;
                           },
                           [&] { fakeButton(x, false); }}});
        const bool reached = pumpUntil(*shown, done);
        EXPECT_TRUE(hand.finished());
        return reached;
    }

    int32_t process = 0;
    std::unique_ptr<PtWindow> shown;
};

TEST_F(PopupsOnDisplay, TheTextPopupOpensRightOfTheMouseAndTheItemReleasedOnSetsTheMode) {
    const int32_t before = controlValue(kViewsModeControl);
    const auto [pressX, pressY] = pressIn(kViewsTextPopupRect);
    // Three rows of 15 with the current (first) row under the mouse; the
    // release lands on the third.
    SeenPopup seen;
    const bool changed = dragInPopup(
        45, &seen, [](const SeenPopup& s) { return std::pair{s.x + 5, s.y + 37}; },
        [&] { return controlValue(kViewsModeControl) != before; });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.x, pressX + 10);
    EXPECT_EQ(seen.y, pressY - 10);
    EXPECT_TRUE(changed);
    // The window shows the new mode: the third radio button's dot alone.
    EXPECT_TRUE(pumpUntil(*shown, [&] { return viewspixels::onlySelected(onScreen(*shown), 2); }));
}

TEST_F(PopupsOnDisplay, TheViewPopupPutsItsSliderUnderTheMouseAndTheDragSetsTheGain) {
    // Closed, the popup shows a face that stands out from the dialog around it.
    const viewspixels::PixelAt at = onScreen(*shown);
    const mac::Rect& face = kViewsViewPopupRect;
    const int middleX = (face.left + face.right) / 2, middleY = (face.top + face.bottom) / 2;
    EXPECT_NE(at(middleX, middleY), at(face.left - 4, middleY));
    const int32_t before = controlValue(kViewsGainControl);
    const auto [pressX, pressY] = pressIn(kViewsViewPopupRect);
    SeenPopup seen;
    const bool changed = dragInPopup(
        kViewsPopupDialogRect.bottom, &seen, [&](const SeenPopup&) { return std::pair{pressX, pressY - 30}; },
        [&] { return controlValue(kViewsGainControl) > before; });
    ASSERT_TRUE(seen.found);
    // The slider's centre, half its width in, lies under the mouse.
    EXPECT_EQ(seen.width, kViewsPopupDialogRect.right);
    EXPECT_EQ(seen.x, pressX - kViewsPopupDialogRect.right / 2);
    EXPECT_LE(seen.y, pressY);
    EXPECT_GT(seen.y + seen.height, pressY);
    EXPECT_TRUE(changed);
}

}  // namespace
