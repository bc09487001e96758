// A fixture that loads simulated host frameworks as the host would before
// the plug-in (the library held by the process and its identifier known),
// and sets the host program's folder and the system frameworks folder to
// fresh empty folders, so nothing outside the test is ever found.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/core/DigiLibAccess.h"
#include "host/core/DsiCompat.h"
#include "platform/mac/MacBundles.h"
#include "platform/protools/sim/SimControl.h"

// Each test gets its own root folder, named from the process ID and the test name, so tests never
// share folders.
class SimFrameworksTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("zarnet-frameworks-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes anything an earlier run with the same process ID and test name left behind, then
        // creates empty app and system folders.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "app");
        std::filesystem::create_directories(root / "system");
        // The host program's path is root/app/host, so its folder is the empty app folder.
        mac::setMainExecutablePath((root / "app" / "host").c_str());
        mac::setSystemFrameworksFolder((root / "system").c_str());
        // Drops any identifier mappings left by a previous test.
        forgetIdentifiers();
    }

    void TearDown() override {
        // The access layers are freed before dlclose, so no access layer is left pointing into an
        // unloaded library.
        FreeDAELibAccess();
        FreeDSILibAccess();
        FreeDSPMgrLibAccess();
        // Turns the accessor test switch back off for the next test.
        DsiCompatSetUsesAccessorsForTesting(false);
        forgetIdentifiers();
        for (void* library : {engineLibrary, dsiLibrary, managerLibrary}) {
            if (library) dlclose(library);
        }
        mac::setMainExecutablePath(nullptr);
        mac::setSystemFrameworksFolder(nullptr);
        std::filesystem::remove_all(root);
    }

    // Unmaps all three bundle identifiers from their libraries.
    static void forgetIdentifiers() {
        mac::setBundleIdentifierLibrary(protools::kDAEBundleIdentifier, nullptr);
        mac::setBundleIdentifierLibrary(protools::kDSIBundleIdentifier, nullptr);
        mac::setBundleIdentifierLibrary(protools::kDSPManagerBundleIdentifier, nullptr);
    }

    // Loads a library and makes its identifier known; answers its control table.
    template <typename Control>
    const Control* provide(void*& library, const char* path, const char* identifier, const char* symbol) {
        // RTLD_NOW resolves every symbol at load time, so a missing symbol fails here; RTLD_LOCAL
        // keeps the simulated library's symbols out of the global namespace.
        library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(library, nullptr) << dlerror();
        if (!library) return nullptr;
        // Registers the path under the identifier, so a lookup by bundle identifier finds this
        // library.
        EXPECT_TRUE(mac::setBundleIdentifierLibrary(identifier, path));
        // The named symbol is a function that returns the library's control table.
        auto control = reinterpret_cast<const Control* (*)()>(dlsym(library, symbol));
        EXPECT_NE(control, nullptr);
        const Control* table = control ? control() : nullptr;
        // Resets the table's script, so each test starts from the library's defaults.
        if (table) table->script.reset();
        return table;
    }

    // Stores the table in engine as well as returning it, and leaves the handle in engineLibrary
    // so TearDown can close it.
    const protools::sim::EngineControl* provideEngine(const char* path = SIM_ENGINE) {
        return engine = provide<protools::sim::EngineControl>(engineLibrary, path, protools::kDAEBundleIdentifier,
                                                              protools::sim::kEngineControlSymbol);
    }
    const protools::sim::DSIControl* provideDSI(const char* path = SIM_DSI) {
        return dsi = provide<protools::sim::DSIControl>(dsiLibrary, path, protools::kDSIBundleIdentifier,
                                                        protools::sim::kDSIControlSymbol);
    }
    const protools::sim::DSPManagerControl* provideManager(const char* path = SIM_DSPMANAGER) {
        return manager = provide<protools::sim::DSPManagerControl>(
                   managerLibrary, path, protools::kDSPManagerBundleIdentifier,
                   protools::sim::kDSPManagerControlSymbol);
    }

    static std::string log(const protools::sim::ScriptControl& script) { return script.log(); }

    std::filesystem::path root;
    void* engineLibrary = nullptr;
    void* dsiLibrary = nullptr;
    void* managerLibrary = nullptr;
    const protools::sim::EngineControl* engine = nullptr;
    const protools::sim::DSIControl* dsi = nullptr;
    const protools::sim::DSPManagerControl* manager = nullptr;
};
