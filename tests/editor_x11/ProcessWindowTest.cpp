// Process windows of the simulated Pro Tools host on the test server: the
// views test module's dialog in an X11 window shows what the same tree
// draws headless, before and after a click and typed entry sent through
// XTest; a window destroyed from outside takes the port away first; and
// Zarnet.so's own editor opens in the window's native window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mac/MacQuickDraw.h"
#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtRegistry.h"
#include "platform/protools/host/PtWindow.h"
#include "tests/host/views_module/ViewsModule.h"
#include "tests/host/views_module/ViewsModulePixels.h"
#include "tests/platform/protools/host/PtTestModules.h"
#include "tests/editor_x11/ViewsModuleOnDisplay.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using protools::host::PtModule;
using protools::host::PtWindow;
using protools::host::PtWindowOptions;
namespace calls = protools::host::calls;

size_t childCount(Display* x, Window parent) {
    Window root = 0, up = 0;
    Window* kids = nullptr;
    unsigned int count = 0;
    size_t n = 0;
    if (XQueryTree(x, parent, &root, &up, &kids, &count)) n = count;
    if (kids) XFree(kids);
    return n;
}

class ViewsOnDisplay : public ViewsModuleOnDisplay {
protected:
    void SetUp() override {
        ViewsModuleOnDisplay::SetUp();
        if (HasFatalFailure()) return;
        hooks = pttest::viewsHooks(*module);
        ASSERT_NE(hooks, nullptr);
        ASSERT_EQ(module->createProcess(kViewsTypeID, &shownProcess), 0);
        ASSERT_EQ(module->createProcess(kViewsTypeID, &headlessProcess), 0);
    }
    void TearDown() override {
        shown.reset();
        headless.reset();
        if (module) {
            module->deleteProcess(kViewsTypeID, headlessProcess);
            module->deleteProcess(kViewsTypeID, shownProcess);
        }
        ViewsModuleOnDisplay::TearDown();
    }

    std::unique_ptr<PtWindow> openWindow(int32_t process, bool display, PtWindowOptions options = {}) {
        options.display = display;
        std::string error;
        auto window = PtWindow::open(*module, kViewsTypeID, process, options, &error);
        EXPECT_NE(window, nullptr) << error;
        return window;
    }
    // Pumps the shown window until `done` (or the safety bound runs out).
    template <typename Done>
    bool pumpUntil(Done done) {
        return ::pumpUntil(*shown, done);
    }
    // A left click at a point local to the shown window, through XTest.
    void clickOnScreen(mac::Point local) {
        const int rootX = shown->window()->globalLeft + local.h, rootY = shown->window()->globalTop + local.v;
        XTestFakeMotionEvent(x, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(x, Button1, True, CurrentTime);
        XTestFakeButtonEvent(x, Button1, False, CurrentTime);
        XSync(x, False);
    }
    void typeOnScreen(KeySym symbol) {
        const KeyCode code = XKeysymToKeycode(x, symbol);
        XTestFakeKeyEvent(x, code, True, CurrentTime);
        XTestFakeKeyEvent(x, code, False, CurrentTime);
        XSync(x, False);
    }
    // Pixels of the X11 window that differ from the headless record.
    int differences() {
        const mac::WindowRef record = headless->window();
        const auto width = static_cast<unsigned>(record->width), height = static_cast<unsigned>(record->height);
        XImage* image =
            XGetImage(x, static_cast<Window>(shown->nativeWindow()), 0, 0, width, height, AllPlanes, ZPixmap);
        if (!image) return -1;
        int count = 0;
        for (int v = 0; v < record->height; ++v) {
            for (int h = 0; h < record->width; ++h) {
                const unsigned long onScreen = XGetPixel(image, h, v) & 0xFFFFFFul;
                const unsigned long drawn = mac::GetWindowPixel(record, h, v) >> 8;
                if (onScreen != drawn) ++count;
            }
        }
        XDestroyImage(image);
        return count;
    }
    // Whether the screen shows radio button `index` alone selected.
    bool showsOnlySelected(int index) { return viewspixels::onlySelected(onScreen(*shown), index); }

    const ViewsModuleHooks* hooks = nullptr;
    int32_t shownProcess = 0, headlessProcess = 0;
    std::unique_ptr<PtWindow> shown, headless;
};

TEST_F(ViewsOnDisplay, TheShownWindowEqualsTheHeadlessRenderBeforeAndAfterAClickAndTypedEntry) {
    shown = openWindow(shownProcess, true);
    headless = openWindow(headlessProcess, false);
    ASSERT_TRUE(shown && headless);
    ASSERT_NE(shown->nativeWindow(), 0u);
    shown->pump();
    EXPECT_EQ(differences(), 0);
    EXPECT_TRUE(showsOnlySelected(0));
    EXPECT_TRUE(viewspixels::fieldShows(onScreen(*shown), "440"));

    // The second radio button: the mode control's middle step.
    const mac::Rect& two = kViewsRadioButtons[1];
    const mac::Point onTwo{static_cast<int16_t>((two.top + two.bottom) / 2), static_cast<int16_t>(two.left + 8)};
    const int32_t modeBefore = controlValue(shownProcess, kViewsModeControl);
    clickOnScreen(onTwo);
    ASSERT_TRUE(pumpUntil([&] { return controlValue(shownProcess, kViewsModeControl) != modeBefore; }));
    headless->click(onTwo);
    EXPECT_EQ(controlValue(headlessProcess, kViewsModeControl), controlValue(shownProcess, kViewsModeControl));
    // The screen shows the new step: its button's dot, the first one's gone.
    EXPECT_TRUE(pumpUntil([&] { return showsOnlySelected(1); }));
    EXPECT_EQ(differences(), 0);

    // "77" and Return in the text field.
    const mac::Point onField{static_cast<int16_t>(kViewsFieldRect.top + 10),
                             static_cast<int16_t>(kViewsFieldRect.left + 30)};
    const int32_t freqBefore = controlValue(shownProcess, kViewsFreqControl);
    clickOnScreen(onField);
    shown->pump();
    // As a window manager gives a clicked window the keyboard.
    XSetInputFocus(x, static_cast<Window>(shown->nativeWindow()), RevertToParent, CurrentTime);
    XSync(x, False);
    typeOnScreen(XK_7);
    typeOnScreen(XK_7);
    typeOnScreen(XK_Return);
    ASSERT_TRUE(pumpUntil([&] { return controlValue(shownProcess, kViewsFreqControl) != freqBefore; }));
    headless->click(onField);
    for (uint8_t c : {'7', '7', '\r'}) headless->key(c);
    EXPECT_EQ(controlValue(headlessProcess, kViewsFreqControl), controlValue(shownProcess, kViewsFreqControl));
    // The field shows the committed text as the drawing layer draws "77".
    EXPECT_TRUE(pumpUntil([&] { return viewspixels::fieldShows(onScreen(*shown), "77"); }));
    EXPECT_TRUE(showsOnlySelected(1));
    EXPECT_EQ(differences(), 0);

    // An exposure is drawn again by the process, and still matches.
    XClearArea(x, static_cast<Window>(shown->nativeWindow()), 0, 0, 100, 100, True);
    XSync(x, False);
    shown->pump();
    EXPECT_EQ(differences(), 0);
}

// A drag on the shown window's slider: the module's copy of the Mac
// stand-ins follows the pointer on its own display connection while the
// button is held. The hand moves the pointer once the module has read the
// press, and lets go once it has read the move.
TEST_F(ViewsOnDisplay, ASliderDragOnTheScreenMovesTheControl) {
    shown = openWindow(shownProcess, true);
    ASSERT_TRUE(shown);
    const int32_t before = controlValue(shownProcess, kViewsGainControl);
    const int rootX = shown->window()->globalLeft + 32, rootY = shown->window()->globalTop + 80;   // the thumb
    fakeMove(x, rootX, rootY);
    fakeButton(x, true);
    TrackedHand hand(hooks, x,
                     {{[](const mac::MouseSample& s) { return s.button; }, [&] { fakeMove(x, rootX, rootY - 30); }},
                      {[&](const mac::MouseSample& s) {
                           return s.button && s.where.h == rootX && s.where.v == rootY - 30;
                       },
                       [&] { fakeButton(x, false); }}});
    const bool moved = pumpUntil([&] { return controlValue(shownProcess, kViewsGainControl) != before; });
    EXPECT_TRUE(hand.finished());
    ASSERT_TRUE(moved);
    // 30 pixels of a travel of 82 above the middle.
    const int32_t after = controlValue(shownProcess, kViewsGainControl);
    const double gain = (static_cast<double>(after) + 2147483648.0) / 4294967295.0;
    EXPECT_NEAR(gain, 0.5 + 30.0 / 82.0, 0.02);
}

// Destroyed from outside: the next pump closes the window, and the process
// has let go of the port while the record was still there.
TEST_F(ViewsOnDisplay, AWindowDestroyedFromOutsideTakesThePortAwayBeforeTheRecordGoes) {
    bool recordAliveWhenTaken = false;
    ViewsControlView whenTaken{};
    PtWindowOptions options;
    options.portTaken = [&](const PtWindow& w) {
        recordAliveWhenTaken = w.window() != nullptr && w.window()->magic == mac::kWindowMagic;
        hooks->controlView(kViewsGainControl, &whenTaken);
    };
    // The newest process is the headless one's; use that one here.
    shown = openWindow(headlessProcess, true, options);
    ASSERT_TRUE(shown);
    ViewsControlView attached{};
    ASSERT_TRUE(hooks->controlView(kViewsGainControl, &attached));
    EXPECT_EQ(attached.attached, 1);

    XDestroyWindow(x, static_cast<Window>(shown->nativeWindow()));
    XSync(x, False);
    EXPECT_FALSE(shown->pump());
    EXPECT_FALSE(shown->isOpen());
    EXPECT_TRUE(recordAliveWhenTaken);
    EXPECT_EQ(whenTaken.attached, 0);
    EXPECT_EQ(whenTaken.index, 0);
    shown->update();   // nothing left to draw into: nothing happens
    EXPECT_FALSE(shown->pump());
}

// Zarnet.so keeps its views off and opens its own editor as a child of the
// shown window, closing it when the port is taken away.
TEST(ProductOnDisplay, TheEditorOpensInTheShownWindowAndClosesWithTheNullPort) {
    Display* x = XOpenDisplay(nullptr);
    ASSERT_NE(x, nullptr);
    pttest::ProductProcess product;
    pttest::openProduct(product, ZARNET_BUNDLE_PATH);
    ASSERT_TRUE(product);

    size_t childrenWhenTaken = 99;
    Window native = 0;
    PtWindowOptions options;
    options.display = true;
    options.portTaken = [&](const PtWindow&) {
        XSync(x, False);
        childrenWhenTaken = childCount(x, native);
    };
    std::string error;
    auto window = PtWindow::open(*product.module, product.type, product.process, options, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->viewRect().bottom, 462);
    EXPECT_EQ(window->viewRect().right, 732);
    native = static_cast<Window>(window->nativeWindow());
    ASSERT_NE(native, 0u);
    XSync(x, False);
    EXPECT_EQ(childCount(x, native), 1u);
    EXPECT_TRUE(window->pump());
    window->close();
    EXPECT_EQ(childrenWhenTaken, 0u);
    XCloseDisplay(x);
}

}  // namespace
