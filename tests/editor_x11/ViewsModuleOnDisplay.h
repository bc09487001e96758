// The views test module loaded by the simulated Pro Tools host, with a
// connection to the binary's Xvfb server: the set-up the process window and
// popup tests share. Derived fixtures make their processes and windows and
// take them down before this fixture's TearDown. Beside it, the ways these
// tests wait: for a state (pumpUntil), and for the module to have read the
// mouse before the next input goes (TrackedHand).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtRegistry.h"
#include "platform/protools/host/PtWindow.h"
#include "tests/host/views_module/ViewsModule.h"
#include "tests/host/views_module/ViewsModulePixels.h"
#include "tests/platform/protools/host/PtTestModules.h"

// Last: it brings Xlib in, whose macros would clash with the headers above.
#include "tests/editor_x11/DisplayTesting.h"

// Pumps `window` until `done` answers true; false only once the safety
// bound has run out.
template <typename Done>
bool pumpUntil(protools::host::PtWindow& window, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    for (;;) {
        window.pump();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Input through XTest on the test's own connection; the round trip returns
// once the server has taken it, so whoever asks the server next sees it.
inline void fakeMove(Display* x, int rootX, int rootY) {
    XTestFakeMotionEvent(x, -1, rootX, rootY, CurrentTime);
    XSync(x, False);
}
inline void fakeButton(Display* x, bool down) {
    XTestFakeButtonEvent(x, Button1, down ? True : False, CurrentTime);
    XSync(x, False);
}

// A hand on the mouse that moves in step with the module's tracking. After
// each sample the module's copy of the Mac stand-ins takes, the next step
// whose condition that sample meets sends its input (on the test's
// connection, waiting for the server to take it) before the module takes
// its next sample. So no input comes before the module looks for it, none
// is missed, and no second thread races the code under test. Should the
// module never reach a step's state, the hand lets the button go once the
// safety bound has run out, so the press ends and the test fails rather
// than hangs.
class TrackedHand {
public:
    struct Step {
        std::function<bool(const mac::MouseSample&)> when;   // the sample the step waits for
        std::function<void()> then;                          // the input it sends then
    };
    TrackedHand(const ViewsModuleHooks* hooks, Display* x, std::vector<Step> steps)
        : hooks(hooks), x(x), steps(std::move(steps)),
          deadline(std::chrono::steady_clock::now() + kWaitBound) {
        if (hooks) hooks->watchMouse(&TrackedHand::observe, this);
    }
    ~TrackedHand() {
        if (hooks) hooks->watchMouse(nullptr, nullptr);
    }
    TrackedHand(const TrackedHand&) = delete;
    TrackedHand& operator=(const TrackedHand&) = delete;

    // Every step was taken.
    bool finished() const { return next == steps.size(); }

private:
    static void observe(void* context, const mac::MouseSample* sample) {
        auto* self = static_cast<TrackedHand*>(context);
        if (!sample || self->finished() || self->gaveUp) return;
        const Step& step = self->steps[self->next];
        if (step.when(*sample)) {
            ++self->next;
            step.then();
        } else if (std::chrono::steady_clock::now() >= self->deadline) {
            self->gaveUp = true;
            fakeButton(self->x, false);
        }
    }

    const ViewsModuleHooks* hooks;
    Display* x;
    std::vector<Step> steps;
    std::chrono::steady_clock::time_point deadline;
    size_t next = 0;
    bool gaveUp = false;
};
#include <X11/Xutil.h>

class ViewsModuleOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        x = XOpenDisplay(nullptr);   // the binary's Xvfb server
        ASSERT_NE(x, nullptr);
        protools::host::PtModule::serveRegistry(&registry);
        module = pttest::loadWithFrameworks(VIEWS_MODULE);
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override {
        module.reset();
        protools::host::PtModule::serveRegistry(nullptr);
        releaseMouseButtons(x);
        if (x) XCloseDisplay(x);
    }
    // The value of control `index` of `process`, as the host reads it.
    int32_t controlValue(int32_t process, int32_t index) const {
        int32_t value = 0;
        module->call<protools::host::calls::GetControlValue>(kViewsTypeID, static_cast<uint32_t>(process),
                                                             static_cast<uint32_t>(index), &value);
        return value;
    }
    // The pixels of a shown window as the display has them now; a window
    // that cannot be read reads white.
    viewspixels::PixelAt onScreen(const protools::host::PtWindow& window) const {
        const mac::WindowRef record = window.window();
        const int width = record ? record->width : 0, height = record ? record->height : 0;
        auto pixels = std::make_shared<std::vector<mac::Pixel>>();
        XImage* image = width > 0 ? XGetImage(x, static_cast<Window>(window.nativeWindow()), 0, 0,
                                              static_cast<unsigned>(width), static_cast<unsigned>(height),
                                              AllPlanes, ZPixmap)
                                  : nullptr;
        for (int v = 0; image && v < height; ++v) {
            for (int h = 0; h < width; ++h)
                pixels->push_back(static_cast<mac::Pixel>((XGetPixel(image, h, v) & 0xFFFFFFul) << 8 | 0xFFu));
        }
        if (image) XDestroyImage(image);
        return [pixels, width](int h, int v) {
            const size_t i = static_cast<size_t>(v) * static_cast<size_t>(width) + static_cast<size_t>(h);
            return h >= 0 && v >= 0 && h < width && i < pixels->size() ? (*pixels)[i] : mac::Pixel{0xFFFFFFFFu};
        };
    }

    Display* x = nullptr;
    protools::host::HostRegistry registry;
    std::unique_ptr<protools::host::PtModule> module;
};
