// The simulated Pro Tools host loading a real module with a Pro Tools face.
#include "platform/protools/host/PtHost.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "platform/protools/sim/SimControl.h"

#include "tests/host/module/TestGroupIds.h"

namespace {

using protools::host::PtHostOptions;
using protools::host::PtModule;
namespace calls = protools::host::calls;

PtHostOptions withFrameworks() {
    PtHostOptions options;
    // ZARNET_SIM_DIR comes from the build and names the simulated frameworks folder. The loader
    // below uses these options by default.
    options.frameworksFolder = ZARNET_SIM_DIR;
    return options;
}

std::unique_ptr<PtModule> loadTestModule(const PtHostOptions& options = withFrameworks()) {
    std::string error;
    auto module = PtModule::load(TEST_GROUP_MODULE, options, &error);
    // Uses EXPECT rather than ASSERT because ASSERT cannot return from a function that answers a
    // value. Each caller checks for null itself.
    EXPECT_NE(module, nullptr) << error;
    return module;
}

TEST(PtHost, LoadsTheModuleAndFetchesEveryRoutine) {
    // PtModule's script, requests and answers are static and shared by every test, so each test
    // clears them first.
    PtModule::clearScript();
    PtHostOptions options;
    options.frameworksFolder = ZARNET_SIM_DIR;
    auto module = loadTestModule(options);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->loadResult(), 0);
    const PtModule::Counts counts = module->counts();
    // These are tallies of the routines the host fetched. Any change to the module's routine table
    // shifts these counts.
    EXPECT_EQ(counts.implemented, 148);
    EXPECT_EQ(counts.stubs, 18);
    EXPECT_EQ(counts.unmapped, 10);
    EXPECT_EQ(counts.unexpected, 0);
    // The descriptor result is pinned as the module answers it.
    EXPECT_EQ(module->descriptorResult(11), -9007);
    EXPECT_EQ(module->call<calls::Stub43>(), 0);
}

TEST(PtHost, TypedCallsReachTheGroupAndItsRequestsReachTheHost) {
    PtModule::clearScript();
    auto module = loadTestModule();
    ASSERT_NE(module, nullptr);

    // Only the type of key 0 is listed until the host names a kind.
    int16_t types = 0;
    EXPECT_EQ(module->call<calls::CountTypes>(&types), 0);
    // Only one type is listed before any key is enabled.
    EXPECT_EQ(types, 1);
    uint32_t type = 0, product = 0, manufacturer = 0;
    EXPECT_EQ(module->call<calls::GetIndexedTypeIDs>(1u, &manufacturer, &product, &type), 0);
    EXPECT_EQ(type, kTestGroupTypeID);
    EXPECT_EQ(product, kTestGroupProductID);
    EXPECT_EQ(manufacturer, kTestGroupManufacturerID);
    // Index 4 lies past the listed types, so the call fails and the out values are not relied on.
    EXPECT_EQ(module->call<calls::GetIndexedTypeIDs>(4u, &manufacturer, &product, &type), -77);

    // Naming the real-time kind lists its type second.
    EXPECT_EQ(module->call<calls::EnableTypesWithKey>(3), 0);
    // After key 3 is enabled, the same count call answers two types.
    EXPECT_EQ(module->call<calls::CountTypes>(&types), 0);
    EXPECT_EQ(types, 2);
    uint32_t second = 0;
    EXPECT_EQ(module->call<calls::GetIndexedTypeIDs>(2u, &manufacturer, &product, &second), 0);
    EXPECT_EQ(second, kTestGroupRealTimeTypeID);

    // Unknown types and processes reach the host as their codes.
    char name[64] = {};
    EXPECT_EQ(module->call<calls::GetTypeName>(fourCC("????"), 63, name), 0);
    // The name comes back length-prefixed: name[0] holds the character count and the text starts
    // at name + 1.
    EXPECT_EQ(std::string(name + 1, static_cast<size_t>(name[0])), "Zarnet Test");
    EXPECT_EQ(module->call<calls::GetTypeName>(fourCC("None"), 63, name), -7125);
    int32_t value = 0;
    // type still holds the group's type from index 1, but no process exists yet, so process 1 is
    // unknown to the module.
    EXPECT_EQ(module->call<calls::GetControlValue>(type, 1, 1, &value), -7126);

    void* reference = nullptr;
    // The answer is the module's host reference, even though no process was created.
    EXPECT_EQ(module->call<calls::GetProcessNameId>(type, 1u, &reference), 0);
    EXPECT_EQ(reference, module->hostReference());

    // Scripts the host's answer to request 15. HandleSelector16 passes that answer back, and the
    // host records the request and its payload.
    PtModule::setRequestAnswer(15, -33);
    EXPECT_EQ(module->call<calls::HandleSelector16>(), -33);
    const auto requests = PtModule::requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request, 15);
    protools::HostRequestWords2 words{};
    ASSERT_EQ(requests[0].payload.size(), sizeof words);
    // The payload is copied into a typed record after the size check, so no misaligned read
    // happens.
    std::memcpy(&words, requests[0].payload.data(), sizeof words);
    EXPECT_EQ(words.a, kTestRequestWordA);
    EXPECT_EQ(words.b, kTestRequestWordB);
}

protools::SDSToken valueToken(uint32_t type, uint32_t subtype, int32_t target, int32_t value,
                              uint16_t size = protools::kSDSValueTokenSize) {
    // Writes the value into the token's bytes at kSDSValueOffset. A size below kSDSValueTokenSize,
    // such as 41, makes a short token.
    protools::SDSToken token = protools::makeSDSToken(target, type, subtype, size);
    std::memcpy(reinterpret_cast<unsigned char*>(&token) + protools::kSDSValueOffset, &value, sizeof value);
    return token;
}

TEST(PtHost, AppliesTheValueOfASetRequestToTheControlItNames) {
    PtModule::clearScript();
    auto module = loadTestModule();
    ASSERT_NE(module, nullptr);
    const protools::sim::EngineControl* engine = module->engine();
    ASSERT_NE(engine, nullptr);
    // Clears the engine's script, so only the tokens injected here are served.
    engine->script.reset();
    int32_t first = 0, second = 0;
    ASSERT_EQ(module->createProcess(kTestGroupTypeID, &first), 0);
    // A second process shows that a token aimed at one process leaves the other alone.
    ASSERT_EQ(module->createProcess(kTestGroupTypeID, &second), 0);
    using protools::kSDSControlValue;
    using protools::kSDSCurrentValue;
    using protools::kSDSSetValue;

    // Only a set request of full size, aimed at a control name, is applied.
    const protools::SDSToken tokens[] = {
        valueToken(kSDSSetValue, kSDSControlValue, testGroupNameID(second, 2), -123456),
        valueToken(kSDSCurrentValue, kSDSControlValue, testGroupNameID(second, 1), 5),
        valueToken(kSDSSetValue, kSDSControlValue, testGroupNameID(second, 3), 6, 41),
        valueToken(kSDSSetValue, kSDSControlValue, testGroupNameID(second, 0), 7),
        valueToken(kSDSSetValue, kSDSControlValue, testGroupNameID(99, 1), 8),
    };
    for (const auto& token : tokens) ASSERT_EQ(engine->injectToken(&token), 0);
    // Only the first token meets every rule: the others are a current-value request, a 41-byte
    // token, index 0 and an unknown process 99. One application is counted.
    EXPECT_EQ(module->serveAutomation(), 1);
    EXPECT_EQ(module->serveAutomation(), 0);   // each token is served once

    // Starts at -1 so a call that never writes the value stands out.
    auto value = [&](int32_t process, int32_t index) {
        int32_t v = -1;
        EXPECT_EQ(module->call<calls::GetControlValue>(kTestGroupTypeID, static_cast<uint32_t>(process),
                                                        static_cast<uint32_t>(index), &v),
                  0);
        return v;
    };
    EXPECT_EQ(value(second, 2), -123456);
    // Controls that were never set read 0. The first process's control 2 stays 0 although the
    // second's was set.
    EXPECT_EQ(value(second, 1), 0);
    EXPECT_EQ(value(second, 3), 0);
    EXPECT_EQ(value(first, 2), 0);

    // A deleted process is no longer looked at.
    ASSERT_EQ(module->deleteProcess(kTestGroupTypeID, second), 0);
    // A token aimed at a deleted process is not applied, so nothing is served.
    const auto late = valueToken(kSDSSetValue, kSDSControlValue, testGroupNameID(second, 1), 9);
    ASSERT_EQ(engine->injectToken(&late), 0);
    EXPECT_EQ(module->serveAutomation(), 0);
}

TEST(PtHost, TheRegistryRequestFindsNone) {
    PtModule::clearScript();
    // Calls the host directly with request 18 and no arguments. The call is still recorded as one
    // request.
    EXPECT_EQ(PtModule::HostCallback(18, nullptr, nullptr), protools::host::kNoRegistry);
    EXPECT_EQ(PtModule::requests().size(), 1u);
}

// The module's group and types are DSP-capable: a type of key 1 makes its
// DSP-capable processes itself, without the host's DSP manager, and hands
// out the smallest free process ID.
TEST(PtHost, DSPCapableTypesMakeProcessesWithoutTheDSPManager) {
    PtModule::clearScript();
    auto module = loadTestModule();
    ASSERT_NE(module, nullptr);
    // RTLD_NOLOAD returns a handle only if loading the module already pulled this library in. The
    // dlclose at the end balances the extra reference.
    void* library = dlopen(ZARNET_SIM_DIR "/zarnet_sim_dspmanager.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto control = reinterpret_cast<protools::sim::DSPManagerControlProc>(
        dlsym(library, protools::sim::kDSPManagerControlSymbol));
    ASSERT_NE(control, nullptr);
    // Clears the manager's log, so the empty log at the end shows it was never called in this
    // test.
    control()->script.clearLog();

    const uint32_t type = kTestGroupAudioSuiteTypeID;
    int32_t first = 0, second = 0, third = 0;
    ASSERT_EQ(module->createProcess(type, &first), 0);
    ASSERT_EQ(module->createProcess(type, &second), 0);
    // Process IDs start at 1.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    int16_t inputs = 0;
    EXPECT_EQ(module->call<calls::GetNumInputs>(type, 2u, &inputs), 0);
    EXPECT_EQ(inputs, 2);
    // The DSP reference the manager assigned: none.
    int32_t info1 = -1, info2 = 0x47892354;
    EXPECT_EQ(module->call<calls::GetActivationInfo>(&info1, &info2, type, 2u, 0u), 0);
    EXPECT_EQ(info1, -1);
    EXPECT_EQ(info2, 0);
    ASSERT_EQ(module->deleteProcess(type, first), 0);
    ASSERT_EQ(module->createProcess(type, &third), 0);
    // After process 1 is deleted, the next one reuses 1 rather than taking 3, the smallest free
    // ID.
    EXPECT_EQ(third, 1);
    EXPECT_EQ(std::string(control()->script.log()), "");
    dlclose(library);
}

}  // namespace

namespace {

// The module's offline type is a small effect product: its processes carry
// the product's controls, the controls chunk and the master bypass, as the
// host reaches them through the routines.
TEST(PtHost, TheModulesEffectProcessesAnswerAsTheProductsDo) {
    PtModule::clearScript();
    auto module = loadTestModule();
    ASSERT_NE(module, nullptr);
    const uint32_t type = kTestGroupAudioSuiteTypeID;
    int32_t process = 0;
    ASSERT_EQ(module->createProcess(type, &process), 0);
    // The routines take unsigned process IDs, so the signed one from createProcess is cast once
    // here.
    const auto id = static_cast<uint32_t>(process);

    int32_t chunks = 0;
    EXPECT_EQ(module->call<calls::GetNumChunks>(type, id, &chunks), 0);
    EXPECT_EQ(chunks, 1);
    int32_t size = 0;
    // The controls chunk is named by its four-character code and is 144 bytes.
    EXPECT_EQ(module->call<calls::GetChunkSize>(type, id, fourCC("elck"), &size), 0);
    EXPECT_EQ(size, 144);
    int32_t bypassControl = 0;
    EXPECT_EQ(module->call<calls::GetMasterBypassControl>(type, id, &bypassControl), 0);
    EXPECT_EQ(bypassControl, 1);
    EXPECT_EQ(module->call<calls::SetBypass>(type, id, 0, 1), 0);
    uint8_t bypassed = 0;
    // Reads back the bypass that SetBypass just turned on.
    EXPECT_EQ(module->call<calls::GetBypass>(type, id, 0, &bypassed), 0);
    EXPECT_EQ(bypassed, 1);
    int32_t value = 0;
    EXPECT_EQ(module->call<calls::GetControlValue>(type, id, 1u, &value), 0);
    EXPECT_EQ(value, 0x7FFFFFFF);

    int32_t property = static_cast<int32_t>(fourCC("midi"));
    // The four-character code put in property is overwritten by the module's answer.
    EXPECT_EQ(module->call<calls::GetProperty>(type, 28, &property), 0);
    EXPECT_EQ(property, 2);
    ASSERT_EQ(module->deleteProcess(type, process), 0);
}

}  // namespace

#include "platform/protools/host/PtRealtime.h"
#include "platform/protools/host/PtRegistry.h"

namespace {

// The module's real-time processes join the served registry and render a
// gain of level A on the engine's thread; with level G at its top a block
// fails and its outputs read the replacement buffer, and the next renders.
TEST(PtHost, TheModulesRealTimeProcessRendersThroughTheEngine) {
    PtModule::clearScript();
    protools::host::HostRegistry registry;
    // Points PtModule's static hook at this registry so the module's description lands in it. It
    // must be unhooked before the registry goes out of scope.
    PtModule::serveRegistry(&registry);
    {
        auto module = loadTestModule();
        ASSERT_NE(module, nullptr);
        const uint32_t type = kTestGroupRealTimeTypeID;
        int32_t process = 0;
        ASSERT_EQ(module->createProcess(type, &process), 0);
        const auto id = static_cast<uint32_t>(process);
        void* plugIn = nullptr;
        // Keeps the last Described event whose object the registry knows as a plug-in.
        for (const auto& event : registry.events()) {
            if (event.what == protools::host::RegistryEvent::What::Described && registry.plugIn(event.object)) {
                plugIn = event.object;
            }
        }
        ASSERT_NE(plugIn, nullptr);
        const auto* described = registry.plugIn(plugIn);
        // Identity words 3 and 4 carry the module's host reference and the process ID.
        EXPECT_EQ(described->identity[3], reinterpret_cast<protools::DescriptionWord>(module->hostReference()));
        EXPECT_EQ(described->identity[4], process);

        protools::host::RealtimeEngine engine;
        ASSERT_TRUE(engine.prepare(registry, plugIn, 32));
        ASSERT_EQ(engine.inputCount(), 2);
        ASSERT_EQ(engine.outputCount(), 2);
        for (int32_t i = 0; i < 2; ++i) {
            // Input channel i is filled with i + 1, so input 0 holds 1.0 and input 1 holds 2.0.
            // The outputs of 0.5 and 1.0 below match each output halving its own input.
            for (int s = 0; s < 32; ++s) engine.inputBuffer(i)[s] = static_cast<float>(i + 1);
            // The module numbers connections from 1, so channel i is connected as i + 1.
            EXPECT_EQ(module->call<calls::ConnectInput>(type, id, i + 1,
                                                        reinterpret_cast<intptr_t>(engine.inputConnection(i))), 0);
            EXPECT_EQ(module->call<calls::ConnectOutput>(type, id, i + 1,
                                                         reinterpret_cast<intptr_t>(engine.outputConnection(i))), 0);
        }
        engine.start();
        engine.renderBlock(32);
        EXPECT_NEAR(engine.outputBuffer(0)[31], 0.5f, 1e-3f);
        EXPECT_NEAR(engine.outputBuffer(1)[0], 1.0f, 1e-3f);

        // Control 8 at its top value makes the next block fail, so both outputs point at the
        // engine's replacement buffer.
        EXPECT_EQ(module->call<calls::ApplyControlValue>(type, id, 8, 0x7FFFFFFF), 0);
        engine.renderBlock(32);
        EXPECT_EQ(engine.outputPointer(0), engine.replacementBuffer());
        EXPECT_EQ(engine.outputPointer(1), engine.replacementBuffer());
        // Setting control 8 back to 0 lets the following block render into its own output buffer
        // again.
        EXPECT_EQ(module->call<calls::ApplyControlValue>(type, id, 8, 0), 0);
        engine.renderBlock(32);
        EXPECT_EQ(engine.outputPointer(0), engine.outputBuffer(0));
        // The engine is stopped before the process it renders is deleted.
        engine.stop();
        EXPECT_EQ(module->deleteProcess(type, process), 0);
    }
    // Unhooks the registry before it is destroyed, then clears the shared script for later tests.
    PtModule::serveRegistry(nullptr);
    PtModule::clearScript();
}

}  // namespace
