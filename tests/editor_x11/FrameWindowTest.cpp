// The drawing toolkit's frame in a window of its own on the test server:
// the nested loop that alerts and other modal views wait in.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/X11Window.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "tests/editor_x11/DisplayTesting.h"

using namespace gui;

namespace {

constexpr CColor kWaiting{0, 0, 255, 255};
constexpr CColor kAnswered{255, 0, 0, 255};

// A modal view that is answered by a left press, blue until then.
struct Question : CView {
    explicit Question(const CRect& r) : CView(r) {}
    void draw(CDrawContext* context) override {
        context->setFillColor(answered ? kAnswered : kWaiting);
        context->fillRect(size);
        setDirty(false);
    }
    void mouse(CDrawContext*, CPoint&, int32_t buttons) override {
        if (buttons == kReadButtons) buttons = frame->getMouseSource()->buttons();
        if (!(buttons & kLButton)) return;
        answered = true;
        setDirty();
    }
    bool answered = false;
};

struct ModalFixture : ::testing::Test {
    void SetUp() override {
        x = XOpenDisplay(nullptr);
        ASSERT_NE(x, nullptr);
        parent = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 200, 100, 0, 0, 0);
        XMapWindow(x, parent);
        XSync(x, False);
        frame = new CFrame(CRect(0, 0, 200, 100), reinterpret_cast<void*>(parent), nullptr);
        ASSERT_TRUE(frame->isOpen());
        question = new Question(CRect(0, 0, 200, 100));
        frame->addView(question);
        ASSERT_TRUE(frame->setModalView(question));
    }
    void TearDown() override {
        delete frame;
        if (parent) XDestroyWindow(x, parent);
        releaseMouseButtons(x);
        XCloseDisplay(x);
    }
    // The frame's modal loop until `done`; should that never come, the
    // loop ends once the safety bound has run out, and the test fails.
    template <typename Done>
    void runModalLoop(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
        frame->runModalLoop([&] {
            if (done()) return true;
            if (std::chrono::steady_clock::now() < deadline) return false;
            ADD_FAILURE() << "the modal loop still waited at the safety bound";
            return true;
        });
    }
    // The colour shown at (10, 10) of the frame's window, as 0xRRGGBB.
    unsigned long shownColour() {
        XImage* image = XGetImage(x, frame->getWindow()->windowId(), 10, 10, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xFFFFFFFFul;
        const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFFul;
        XDestroyImage(image);
        return p;
    }

    Display* x = nullptr;
    Window parent = 0;
    CFrame* frame = nullptr;
    Question* question = nullptr;
};

TEST_F(ModalFixture, TheLoopRepaintsEachPassUntilAPressAnswers) {
    int passes = 0;
    unsigned long beforeAnswer = 0;
    runModalLoop([&] {
        if (++passes == 3) {
            beforeAnswer = shownColour();
            XTestFakeMotionEvent(x, -1, 50, 50, CurrentTime);
            XTestFakeButtonEvent(x, Button1, True, CurrentTime);
            XTestFakeButtonEvent(x, Button1, False, CurrentTime);
            XSync(x, False);
        }
        return question->answered;
    });
    EXPECT_TRUE(question->answered);
    EXPECT_GE(passes, 3);
    EXPECT_EQ(beforeAnswer, 0x0000FFul);  // the waiting picture was on the screen
    frame->idle();
    EXPECT_EQ(shownColour(), 0xFF0000ul);
}

TEST_F(ModalFixture, TheLoopEndsWhenTheHostDestroysTheWindow) {
    int passes = 0;
    runModalLoop([&] {
        if (++passes == 2) {
            XDestroyWindow(x, parent);
            XSync(x, False);
            parent = 0;
        }
        return false;  // never answered
    });
    EXPECT_FALSE(question->answered);
    EXPECT_FALSE(frame->getWindow()->exists());
    frame->idle();  // nothing left to show on: no X error ends the process
}

TEST_F(ModalFixture, HeadlessTheLoopReturnsAtOnce) {
    CFrame headless(CRect(0, 0, 10, 10), nullptr, nullptr);
    int passes = 0;
    headless.runModalLoop([&] { return ++passes > 100; });
    EXPECT_EQ(passes, 1);  // asked once; no pass ran
}

}  // namespace
