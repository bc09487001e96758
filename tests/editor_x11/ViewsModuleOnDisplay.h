// The views test module loaded by the simulated Pro Tools host, with a
// connection to the binary's Xvfb server: the set-up the process window and
// popup tests share. Derived fixtures make their processes and windows and
// take them down before this fixture's TearDown.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtRegistry.h"
#include "tests/host/views_module/ViewsModule.h"
#include "tests/platform/protools/host/PtTestModules.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>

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

    Display* x = nullptr;
    protools::host::HostRegistry registry;
    std::unique_ptr<protools::host::PtModule> module;
};
