// The simulated Pro Tools host loading a real module with a Pro Tools face.
#include "platform/protools/host/PtHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/host/module/TestGroupIds.h"

namespace {

using protools::host::PtHostOptions;
using protools::host::PtModule;
namespace calls = protools::host::calls;

PtHostOptions withFrameworks() {
    PtHostOptions options;
    options.frameworksFolder = ZARNET_SIM_DIR;
    return options;
}

std::unique_ptr<PtModule> loadTestModule(const PtHostOptions& options = withFrameworks()) {
    std::string error;
    auto module = PtModule::load(TEST_GROUP_MODULE, options, &error);
    EXPECT_NE(module, nullptr) << error;
    return module;
}

TEST(PtHost, LoadsTheModuleAndFetchesEveryRoutine) {
    PtModule::clearScript();
    PtHostOptions options;
    options.frameworksFolder = ZARNET_SIM_DIR;
    auto module = loadTestModule(options);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->loadResult(), 0);
    const PtModule::Counts counts = module->counts();
    EXPECT_EQ(counts.implemented, 148);
    EXPECT_EQ(counts.stubs, 18);
    EXPECT_EQ(counts.unmapped, 10);
    EXPECT_EQ(counts.unexpected, 0);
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
    EXPECT_EQ(types, 1);
    uint32_t type = 0, product = 0, manufacturer = 0;
    EXPECT_EQ(module->call<calls::GetIndexedTypeIDs>(1u, &type, &product, &manufacturer), 0);
    EXPECT_EQ(type, kTestGroupTypeID);
    EXPECT_EQ(product, kTestGroupProductID);
    EXPECT_EQ(manufacturer, kTestGroupManufacturerID);
    EXPECT_EQ(module->call<calls::GetIndexedTypeIDs>(4u, &type, &product, &manufacturer), -7125);

    // Naming the real-time kind lists its type second.
    EXPECT_EQ(module->call<calls::EnableTypesWithKey>(3), 0);
    EXPECT_EQ(module->call<calls::CountTypes>(&types), 0);
    EXPECT_EQ(types, 2);
    uint32_t second = 0;
    EXPECT_EQ(module->call<calls::GetIndexedTypeIDs>(2u, &second, &product, &manufacturer), 0);
    EXPECT_EQ(second, kTestGroupRealTimeTypeID);

    // Unknown types and processes reach the host as their codes.
    char name[64] = {};
    EXPECT_EQ(module->call<calls::GetTypeName>(fourCC("????"), 63, name), 0);
    EXPECT_EQ(std::string(name + 1, static_cast<size_t>(name[0])), "Zarnet Test");
    EXPECT_EQ(module->call<calls::GetTypeName>(fourCC("None"), 63, name), -7125);
    int32_t value = 0;
    EXPECT_EQ(module->call<calls::GetControlValue>(type, 1, 1, &value), -7126);

    void* reference = nullptr;
    EXPECT_EQ(module->call<calls::GetProcessNameId>(type, 1u, &reference), 0);
    EXPECT_EQ(reference, module->hostReference());

    PtModule::setRequestAnswer(15, -33);
    EXPECT_EQ(module->call<calls::HandleSelector16>(), -33);
    const auto requests = PtModule::requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request, 15);
    protools::HostRequestWords2 words{};
    ASSERT_EQ(requests[0].payload.size(), sizeof words);
    std::memcpy(&words, requests[0].payload.data(), sizeof words);
    EXPECT_EQ(words.a, kTestRequestWordA);
    EXPECT_EQ(words.b, kTestRequestWordB);
}

TEST(PtHost, TheRegistryRequestFindsNone) {
    PtModule::clearScript();
    EXPECT_EQ(PtModule::HostCallback(18, nullptr, nullptr), protools::host::kNoRegistry);
    EXPECT_EQ(PtModule::requests().size(), 1u);
}

}  // namespace
