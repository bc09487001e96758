// The simulated host's object registry on its own: request 18 hands it out,
// and descriptions it cannot parse are refused without being kept.
#include "platform/protools/host/PtRegistry.h"

#include <gtest/gtest.h>

#include "platform/protools/host/PtHost.h"

namespace {

using protools::DescriptionWord;
using protools::FlatDescription;
using protools::host::HostRegistry;
using protools::host::PtModule;

// words is taken by value, so its buffer stays alive for the whole DescribeObject call; the size
// is given in bytes, not words.
int16_t describe(HostRegistry& registry, void* object, std::vector<DescriptionWord> words) {
    FlatDescription flat{words.data(), words.data(), static_cast<intptr_t>(words.size() * sizeof(DescriptionWord))};
    return registry.DescribeObject(object, &flat);
}

TEST(PtRegistry, RequestEighteenWritesTheServedRegistry) {
    PtModule::clearScript();
    HostRegistry registry;
    PtModule::serveRegistry(&registry);
    protools::IHostObjectRegistry* fetched = nullptr;
    // Request 18 writes the served registry pointer into the slot that the char** cast points at.
    EXPECT_EQ(PtModule::HostCallback(18, nullptr, reinterpret_cast<char**>(&fetched)), 0);
    EXPECT_EQ(fetched, &registry);
    PtModule::serveRegistry(nullptr);
    fetched = nullptr;
    // With no registry served, the callback returns kNoRegistry and leaves the slot at null.
    EXPECT_EQ(PtModule::HostCallback(18, nullptr, reinterpret_cast<char**>(&fetched)), protools::host::kNoRegistry);
    EXPECT_EQ(fetched, nullptr);
    // Both request-18 calls were recorded, counted from the clearScript at the start of the test.
    EXPECT_EQ(PtModule::requests().size(), 2u);
}

TEST(PtRegistry, RefusesDescriptionsThatDoNotParse) {
    HostRegistry registry;
    int plugIn = 0, port = 0, worker = 0, data = 0, unknown = 0;
    // Each object is registered under a kind first, so every refusal below comes from parsing
    // rather than from an unknown object, apart from the first case.
    registry.ObjectCreated(&plugIn, protools::kRegistryKindPlugIn);
    registry.ObjectCreated(&port, protools::kRegistryKindInput);
    registry.ObjectCreated(&worker, protools::kRegistryKindWorker);
    registry.ObjectCreated(&data, protools::kRegistryKindData);
    struct Case {
        void* object;
        std::vector<DescriptionWord> words;
    };
    const Case refused[] = {
        {&unknown, {1, 0, 1, 0}},                       // never created
        {&port, {1, 0, 1}},                             // a word short
        {&port, {1, 0, 1, 0, 9}},                       // a word too many
        {&plugIn, {1, 1, 2, 3, 4, 5, 1000000, 0}},      // a count past the end
        {&plugIn, {1, 1, 2, 3, 4, 5, -1}},
        {&worker, {6, 0, 3, 0, 0, 0, 0, 0}},            // three sets
        {&data, {1, 0, -4, 0}},                         // a negative length
        {&data, {6, 0, 4, 0}},
        {&plugIn, {2, 0}},
        {&plugIn, {}},
    };
    for (const Case& c : refused) {
        // The word count is streamed so a failing case can be identified.
        EXPECT_EQ(describe(registry, c.object, c.words), HostRegistry::kBadDescription) << c.words.size();
    }
    // A refused description leaves nothing kept, so each lookup still returns null.
    EXPECT_EQ(registry.plugIn(&plugIn), nullptr);
    EXPECT_EQ(registry.port(&port), nullptr);
    EXPECT_EQ(registry.worker(&worker), nullptr);
    EXPECT_EQ(registry.data(&data), nullptr);

    // A data block without a storage address is kept, with no storage.
    EXPECT_EQ(describe(registry, &data, {1, 0, 8, 0}), 0);
    // A zero storage-address word keeps the block but gives it no storage.
    EXPECT_EQ(registry.storageOf(&data), nullptr);
    void* storage = nullptr;
    // The last word is the address of storage, and the registry writes the storage it allocates
    // there.
    EXPECT_EQ(describe(registry, &data, {1, 0, 8, reinterpret_cast<DescriptionWord>(&storage)}), 0);
    EXPECT_NE(storage, nullptr);
    EXPECT_EQ(registry.storageOf(&data), storage);
    registry.ObjectDeleted(&data);
    EXPECT_EQ(registry.kindOf(&data), -1);
    EXPECT_EQ(registry.storageOf(&data), nullptr);
    // Four objects were created and data was deleted, leaving three; unknown was never registered.
    EXPECT_EQ(registry.liveObjects(), 3);
}

}  // namespace
