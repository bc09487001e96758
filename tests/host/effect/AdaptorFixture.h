// Effect processes with host adaptors under test: the simulated host serves
// its object registry through the framework's host callback for the test's
// length, and its real-time engine renders an adaptor's worker on the
// engine's own thread.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "host/effect/EffectType.h"
#include "host/effect/HostRegistry.h"
#include "host/process/CProcess.h"
#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtRealtime.h"
#include "platform/protools/host/PtRegistry.h"
#include "tests/host/effect/EffectLayerFixture.h"

// A real-time type outside a module: it has no resources to preload.
class StandaloneRTASType : public CEffectTypeRTAS {
public:
    StandaloneRTASType() : CEffectTypeRTAS(fourCC("ZeRT"), fourCC("ZePr"), 8192) {}
    void PreloadResources() override {}
};

class AdaptorTest : public EffectLayerTest {
protected:
    void SetUp() override {
        EffectLayerTest::SetUp();
        ForgetHostRegistry();
        protools::host::PtModule::clearScript();
        protools::host::PtModule::serveRegistry(&registry);
        gHostCallbackProc.store(&protools::host::PtModule::HostCallback);
    }
    // A derived fixture stops the engine and deletes its processes first.
    void TearDown() override {
        engine.stop();
        gHostCallbackProc.store(nullptr);
        protools::host::PtModule::serveRegistry(nullptr);
        protools::host::PtModule::clearScript();
        ForgetHostRegistry();
        EffectLayerTest::TearDown();
    }

    // Prepares the engine for the plug-in the registry knows as process
    // `processID` of the fixture's host reference, which must be `adaptor`;
    // fills input i with (i + 1) x (sample + 1) and connects every port to
    // the engine's records (as the host's connection calls do) except the
    // missing port numbers; starts the engine.
    void connectToEngine(CProcess& process, void* adaptor, int32_t processID,
                         std::initializer_list<int32_t> missingInputs = {},
                         std::initializer_list<int32_t> missingOutputs = {}) {
        void* plugIn = registry.findPlugIn({0, 0, 0, hostReferenceWord, processID});
        ASSERT_EQ(plugIn, adaptor);
        ASSERT_TRUE(engine.prepare(registry, plugIn, 64));
        const auto missing = [](std::initializer_list<int32_t> ports, int32_t port) {
            return std::find(ports.begin(), ports.end(), port) != ports.end();
        };
        for (int32_t i = 0; i < engine.inputCount(); ++i) {
            for (int s = 0; s < 64; ++s) engine.inputBuffer(i)[s] = static_cast<float>((i + 1) * (s + 1));
            if (missing(missingInputs, i + 1)) continue;
            ASSERT_EQ(process.ConnectInput(i + 1, reinterpret_cast<intptr_t>(engine.inputConnection(i))), 0);
        }
        for (int32_t k = 0; k < engine.outputCount(); ++k) {
            if (missing(missingOutputs, k + 1)) continue;
            ASSERT_EQ(process.ConnectOutput(k + 1, reinterpret_cast<intptr_t>(engine.outputConnection(k))), 0);
        }
        engine.start();
    }
    // Every output of the last block reads the replacement buffer.
    bool outputsRedirected() {
        for (int32_t k = 0; k < engine.outputCount(); ++k) {
            if (engine.outputPointer(k) != engine.replacementBuffer()) return false;
        }
        return true;
    }

    void* hostReferenceWord = reinterpret_cast<void*>(0x5EED);
    protools::host::HostRegistry registry;
    protools::host::RealtimeEngine engine;
};
