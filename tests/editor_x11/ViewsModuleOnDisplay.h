// The views test module loaded by the simulated Pro Tools host, with a
// connection to the binary's Xvfb server: the set-up the process window and
// popup tests share. Derived fixtures make their processes and windows and
// take them down before this fixture's TearDown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtRegistry.h"
#include "platform/protools/host/PtWindow.h"
#include "tests/host/views_module/ViewsModule.h"
#include "tests/host/views_module/ViewsModulePixels.h"
#include "tests/platform/protools/host/PtTestModules.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>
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
