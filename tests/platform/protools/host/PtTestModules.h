// Modules the window tests load into the simulated Pro Tools host, with the
// simulated frameworks: Zarnet.so with one process of its first type, and
// the views test module with its hooks. Failures are reported through
// GoogleTest and leave the answer empty.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/mac/MacBundles.h"
#include "platform/protools/host/PtHost.h"
#include "tests/host/views_module/ViewsModule.h"

namespace pttest {

inline std::unique_ptr<protools::host::PtModule> loadWithFrameworks(const char* path) {
    protools::host::PtModule::clearScript();
    protools::host::PtHostOptions options;
    options.frameworksFolder = ZARNET_SIM_DIR;
    std::string error;
    auto module = protools::host::PtModule::load(path, options, &error);
    EXPECT_NE(module, nullptr) << error;
    if (module && module->loadResult() != 0) {
        ADD_FAILURE() << path << ": NewMachOPlugIn answered " << module->loadResult();
        module.reset();
    }
    return module;
}

// A product process at 44.1 kHz, deleted with the object.
struct ProductProcess {
    std::unique_ptr<protools::host::PtModule> module;
    uint32_t type = 0;
    int32_t process = 0;

    explicit operator bool() const { return module != nullptr; }
    ~ProductProcess() {
        if (module && process) module->deleteProcess(type, process);
    }
};

inline void openProduct(ProductProcess& product, const char* bundlePath) {
    product.module = loadWithFrameworks(bundlePath);
    if (!product.module) return;
    namespace calls = protools::host::calls;
    product.module->call<calls::SetSampleRate>(44100);
    uint32_t productID = 0, manufacturer = 0;
    if (product.module->call<calls::GetIndexedTypeIDs>(1, &manufacturer, &productID, &product.type) != 0 ||
        product.module->createProcess(product.type, &product.process) != 0) {
        ADD_FAILURE() << "no product process";
        product.module.reset();
    }
}

// The views module's hooks, null (reported) when it exports none.
inline const ViewsModuleHooks* viewsHooks(const protools::host::PtModule& module) {
    const auto* hooks =
        static_cast<const ViewsModuleHooks*>(mac::CFBundleGetDataPointerForName(module.bundle(), kViewsHooksSymbol));
    if (!hooks || hooks->magic != kViewsHooksMagic) {
        ADD_FAILURE() << "the views module exports no hooks";
        return nullptr;
    }
    return hooks;
}

}  // namespace pttest
