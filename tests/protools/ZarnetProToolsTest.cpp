// Zarnet.so's Pro Tools face, loaded by the simulated Pro Tools host with the
// simulated engine: the product's group and types, and an instance of the
// module's own effect as the host drives it through the routines.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "patch/ZrnChunkHeader.h"
#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtOffline.h"
#include "platform/protools/host/PtRegistry.h"
#include "platform/protools/sim/SimControl.h"

namespace {

using protools::host::PtHostOptions;
using protools::host::PtModule;
namespace calls = protools::host::calls;

constexpr uint32_t kAsMo = fourCC("AsMo");
constexpr uint32_t kAsSt = fourCC("AsSt");
constexpr uint32_t kMono = fourCC("Mono");
constexpr uint32_t kSter = fourCC("Ster");
constexpr uint32_t kMoSt = fourCC("MoSt");

std::string pascal(const char* text) { return std::string(text + 1, static_cast<unsigned char>(text[0])); }

class ZarnetInPtHost : public testing::Test {
protected:
    void SetUp() override {
        PtModule::clearScript();
        PtModule::serveRegistry(&registry);
        PtHostOptions options;
        options.frameworksFolder = ZARNET_SIM_DIR;
        std::string error;
        module = PtModule::load(ZARNET_BUNDLE_PATH, options, &error);
        ASSERT_NE(module, nullptr) << error;
        ASSERT_EQ(module->loadResult(), 0);
        engineLibrary = dlopen(ZARNET_SIM_DIR "/zarnet_sim_engine.so", RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(engineLibrary, nullptr);
        auto control = reinterpret_cast<protools::sim::MIDIClientControlProc>(
            dlsym(engineLibrary, protools::sim::kMIDIClientControlSymbol));
        ASSERT_NE(control, nullptr);
        midi = control();
    }
    void TearDown() override {
        module.reset();
        if (engineLibrary) dlclose(engineLibrary);
        PtModule::serveRegistry(nullptr);
        PtModule::clearScript();
    }

    // The types in the group's order, the listed ones first; *listed gets
    // the count the host is told.
    std::vector<uint32_t> types(int16_t* listed) {
        module->call<calls::CountTypes>(listed);
        std::vector<uint32_t> types;
        for (int32_t i = 1; i <= 5; ++i) {
            uint32_t type = 0, product = 0, manufacturer = 0;
            EXPECT_EQ(module->call<calls::GetIndexedTypeIDs>(i, &manufacturer, &product, &type), 0);
            types.push_back(type);
        }
        return types;
    }
    int32_t chunkSize(uint32_t type, int32_t process, uint32_t chunkID) {
        int32_t size = -1;
        EXPECT_EQ(module->call<calls::GetChunkSize>(type, process, chunkID, &size), 0);
        return size;
    }
    std::vector<uint32_t> readChunk(uint32_t type, int32_t process, uint32_t chunkID) {
        std::vector<uint32_t> words((static_cast<size_t>(chunkSize(type, process, chunkID)) + 3) / 4, 0);
        EXPECT_EQ(module->call<calls::GetChunk>(type, process, chunkID,
                                                reinterpret_cast<protools::SFicPlugInChunk*>(words.data())),
                  0);
        return words;
    }
    // An instance of `type` once its kind is listed; it has the bypass and
    // the effect's seven parameters.
    int32_t newInstance(uint32_t type, int32_t key) {
        EXPECT_EQ(module->call<calls::EnableTypesWithKey>(key), 0);
        int32_t id = 0;
        EXPECT_EQ(module->createProcess(type, &id), 0);
        int16_t count = 0;
        EXPECT_EQ(module->call<calls::GetNumControls>(type, id, &count), 0);
        EXPECT_EQ(count, 8);
        return id;
    }
    int32_t controlValue(uint32_t type, int32_t process, int32_t index) {
        int32_t value = 0;
        EXPECT_EQ(module->call<calls::GetControlValue>(type, process, index, &value), 0);
        return value;
    }

    protools::host::HostRegistry registry;
    std::unique_ptr<PtModule> module;
    void* engineLibrary = nullptr;
    const protools::sim::MIDIClientControl* midi = nullptr;
};

TEST_F(ZarnetInPtHost, TheGroupStatesTheProductAndListsItsTypes) {
    int16_t listed = -1;
    EXPECT_EQ(types(&listed), (std::vector<uint32_t>{kAsMo, kAsSt, kMono, kSter, kMoSt}));
    EXPECT_EQ(listed, 0);   // no kind named yet
    ASSERT_EQ(module->call<calls::EnableTypesWithKey>(3), 0);
    EXPECT_EQ(types(&listed), (std::vector<uint32_t>{kMono, kSter, kMoSt, kAsMo, kAsSt}));
    EXPECT_EQ(listed, 3);

    uint32_t type = 0, product = 0, manufacturer = 0;
    ASSERT_EQ(module->call<calls::GetIndexedTypeIDs>(1, &manufacturer, &product, &type), 0);
    EXPECT_EQ(type, kMono);
    EXPECT_EQ(product, fourCC("ZrnQ"));
    EXPECT_EQ(manufacturer, fourCC("OrvB"));

    char name[256] = {};
    ASSERT_EQ(module->call<calls::GetManufacturerName>(5, name), 0);
    EXPECT_EQ(pascal(name), "Orvel");
    ASSERT_EQ(module->call<calls::GetManufacturerName>(63, name), 0);
    EXPECT_EQ(pascal(name), "Orvelbox");
    for (uint32_t id : {kMono, kSter, kMoSt, fourCC("????")}) {
        ASSERT_EQ(module->call<calls::GetTypeName>(id, 63, name), 0);
        EXPECT_EQ(pascal(name), "Zarnet");
    }
    ASSERT_EQ(module->call<calls::GetTypeName>(kAsMo, 63, name), 0);
    EXPECT_EQ(pascal(name), "Zarnet 1 ch");
    ASSERT_EQ(module->call<calls::GetTypeName>(kAsSt, 63, name), 0);
    EXPECT_EQ(pascal(name), "Zarnet 2 ch");

    // Properties: 21 and 32 per type, 14 the group's option, 28 the MIDI test.
    const struct {
        uint32_t type;
        int32_t property, query, answer;
    } properties[] = {{kMono, 21, 0, 8192}, {kMoSt, 21, 0, 8192}, {kSter, 32, 0, 6},      {kMono, 32, 0, 6},
                      {kMono, 14, 0, 1},    {fourCC("Nope"), 14, 0, 1},                    {kSter, 28, fourCC("midi"), 2},
                      {kSter, 28, 0, 0},    {kMono, 48, 0, 1},     {kMono, 39, 0, 1},
                      {kAsMo, 21, 0, 8192}, {kAsSt, 32, 0, 6},     {kAsMo, 48, 0, 0},     {kAsSt, 39, 0, 1}};
    for (const auto& p : properties) {
        int32_t value = p.query;
        EXPECT_EQ(module->call<calls::GetProperty>(p.type, p.property, &value), 0) << p.property;
        EXPECT_EQ(value, p.answer) << p.property;
    }

    int16_t inputs = 0, outputs = 0;
    module->call<calls::GetNumInputs>(kMoSt, 0, &inputs);
    module->call<calls::GetNumOutputs>(kMoSt, 0, &outputs);
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(outputs, 2);
    protools::SFicPlugInSpec plugInSpec{};
    plugInSpec.manufacturerID = fourCC("OrvB");
    plugInSpec.typeID = kMono;
    EXPECT_EQ(module->call<calls::FindTypeForChannels>(&plugInSpec, 1, 2), 0);
    EXPECT_EQ(plugInSpec.typeID, kMoSt);
}

TEST_F(ZarnetInPtHost, AnInstanceShowsTheEffectsParametersAndKeepsItsBank) {
    const int32_t id = newInstance(kSter, 3);
    char name[64] = {};
    module->call<calls::GetControlName>(kSter, id, 1, name);
    EXPECT_EQ(std::string(name), "Master Bypass");
    for (int32_t k = 2; k <= 8; ++k) {
        module->call<calls::GetControlName>(kSter, id, k, name);
        EXPECT_EQ(std::string(name), "Parameter" + std::to_string(k - 1));
    }

    // Its instance name follows the plug-in path.
    void* nameID = nullptr;
    ASSERT_EQ(module->call<calls::GetProcessNameId>(kSter, id, &nameID), 0);
    char text[256] = {};
    int32_t parent = 0;
    ASSERT_TRUE(module->engine()->nameInfo(static_cast<int32_t>(reinterpret_cast<intptr_t>(nameID)), &parent, text,
                                           sizeof text));
    EXPECT_STREQ(text, "Plug-Ins/Orvelbox/Zarnet/1/Inst0");

    // It listens to MIDI on one channel node named after the type and node ID.
    ASSERT_EQ(midi->clientCount(), 1);
    protools::sim::MIDINodeInfo node{};
    ASSERT_TRUE(midi->nodeInfo(midi->clientAt(0), 0, &node));
    EXPECT_TRUE(node.open);
    EXPECT_STREQ(node.name, "Zarnet 1");

    // The chunks: 'elck', 'midi', then the effect's bank.
    int32_t chunks = 0;
    ASSERT_EQ(module->call<calls::GetNumChunks>(kSter, id, &chunks), 0);
    ASSERT_EQ(chunks, 3);
    const uint32_t zrnp = fourCC("Zrnp");
    uint32_t third = 0;
    module->call<calls::GetIndexedChunkID>(kSter, id, 3, &third);
    EXPECT_EQ(third, zrnp);
    uint8_t description[256] = {};
    module->call<calls::DescribeChunk>(kSter, id, zrnp, description);
    EXPECT_EQ(pascal(reinterpret_cast<char*>(description)), "Zarnet Controls Data");
    EXPECT_EQ(chunkSize(kSter, id, fourCC("elck")), 144);
    EXPECT_EQ(chunkSize(kSter, id, fourCC("midi")), 76);
    EXPECT_EQ(chunkSize(kSter, id, zrnp), 885100);

    // The bank survives a round trip: a parameter moved after the bank was
    // taken comes back, and so does its control.
    std::vector<uint32_t> bank = readChunk(kSter, id, zrnp);
    auto* header = reinterpret_cast<protools::SFicPlugInChunk*>(bank.data());
    EXPECT_EQ(header->size, 885100);
    EXPECT_EQ(header->chunkID, zrnp);
    EXPECT_EQ(header->name[0], 0);
    const int32_t before = controlValue(kSter, id, 2);
    ASSERT_EQ(module->call<calls::ApplyControlValue>(kSter, id, 2, before == 0 ? 1000000000 : 0), 0);
    ASSERT_NE(controlValue(kSter, id, 2), before);
    ASSERT_EQ(module->call<calls::SetChunk>(kSter, id, zrnp, header), 0);
    module->serveAutomation();   // the effect's display update goes through the host's automation
    EXPECT_EQ(controlValue(kSter, id, 2), before);
    // Byte 42 of the bank is the effect's random byte, drawn afresh for each chunk.
    std::vector<uint32_t> again = readChunk(kSter, id, zrnp);
    ASSERT_EQ(again.size(), bank.size());
    constexpr size_t kRandomByte = 56 + offsetof(ZrnChunkHeader, randomByte);
    reinterpret_cast<unsigned char*>(again.data())[kRandomByte] =
        reinterpret_cast<unsigned char*>(bank.data())[kRandomByte];
    EXPECT_EQ(again, bank);

    // A stored bank cut short is refused and changes nothing.
    header->size = 885099;
    EXPECT_EQ(module->call<calls::SetChunk>(kSter, id, zrnp, header), -7157);

    // The control pages of the real-time types.
    EXPECT_EQ(module->call<calls::GetNumControlPages>(kSter, id, fourCC("PgTL"), 4), 2);
    EXPECT_EQ(module->call<calls::GetControlForPage>(kSter, id, fourCC("PgTL"), 4, 1, 0), 5);
    EXPECT_EQ(module->call<calls::GetNumControlPages>(kSter, id, fourCC("PgTL"), 1), 8);
    EXPECT_EQ(module->call<calls::GetControlForPage>(kSter, id, fourCC("PgTL"), 8, 0, 7), 8);

    ASSERT_EQ(module->call<calls::HandleSelector144>(kSter, id), 0);
    EXPECT_EQ(midi->openNodes(midi->clientAt(0)), 0u);
    ASSERT_EQ(module->deleteProcess(kSter, id), 0);
}

// Two offline instances, one in passes of 300 frames and one in passes of
// 128: the effect sees blocks of at most 128 either way, so both sound the
// same, and not like their input.
TEST_F(ZarnetInPtHost, OfflineInstancesRenderThroughTheEffectInBlocksOf128) {
    std::vector<std::vector<float>> input(2, std::vector<float>(700));
    for (size_t i = 0; i < 700; ++i) {
        input[0][i] = static_cast<float>(i) * 0.001f;
        input[1][i] = -static_cast<float>(i) * 0.002f;
    }
    std::vector<std::vector<float>> outputs[2];
    const struct {
        int32_t passFrames, passes;
    } runs[] = {{256, 3}, {128, 6}};
    for (int r = 0; r < 2; ++r) {
        const int32_t id = newInstance(kAsSt, 1);
        EXPECT_EQ(chunkSize(kAsSt, id, fourCC("Zrnp")), 885100);
        protools::host::OfflineOptions options;
        options.passFrames = runs[r].passFrames;
        protools::host::OfflineDriver driver(*module, kAsSt, id, options);
        ASSERT_EQ(driver.connect(), 0);
        ASSERT_EQ(driver.render(input, outputs[r]), 0);
        EXPECT_EQ(driver.passes(), runs[r].passes);
        EXPECT_EQ(driver.runningCount(), 700);
        ASSERT_EQ(driver.disconnect(), 0);
        ASSERT_EQ(module->deleteProcess(kAsSt, id), 0);
    }
    ASSERT_EQ(outputs[0].size(), 2u);
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_NE(outputs[0], input);
}

}  // namespace
