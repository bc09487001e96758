// A MIDI-capable group and its MIDI effect processes, made by an effect type
// as the host makes them: node IDs from the group, registration under the
// process's own identity record with the simulated engine, the 'midi' chunk through the
// group's routines, host selector 144, and the dispatch locking level.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "host/core/ProcessGroupInterface.h"
#include "host/effect/EffectGroupMIDI.h"
#include "host/effect/EffectProcessMIDI.h"
#include "tests/host/process/GroupFixture.h"
#include "tests/host/effect/EffectLayerFixture.h"
#include "tests/host/effect/MIDITestOwner.h"

namespace {

// The four-character codes for maker, product and type; the registration test reads all three back
// from the engine's client record.
constexpr uint32_t kMaker = fourCC("Mkr_");
constexpr uint32_t kProduct = fourCC("ZePr");
constexpr uint32_t kType = fourCC("ZaMM");

using MIDIProcess = CEffectProcessMIDI<ProductShapedProcess>;

class MIDIGroup : public CEffectGroupMIDI {
public:
    // The manufacturer ID set here reaches both the MIDI chunk header and the spec the engine
    // records for each process.
    MIDIGroup() {
        SetManufacturer("Maker\nMk", kMaker);
        SetProduct("Product\nProd", 1);
    }
    // One offline type with no stems. Its factory records every process in `made`, so create() can
    // return the newest.
    void CreateEffectTypes() override {
        auto* type = new CEffectTypeAS(kType, kProduct, 8192);
        type->SetStemFormats(0, 0, 0);
        // emplace_back returns a reference to the stored pointer, which the lambda returns to the
        // type.
        type->SetProcessFactory([this](CEffectType*) { return made.emplace_back(new MIDIProcess); });
        AddProcessType(type);
    }
    std::vector<MIDIProcess*> made;
};

class EffectProcessMIDITest : public GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        ASSERT_NE(provideEngine(), nullptr);
        // No automation names: the processes' controls share one name.
        engine->setSDSState(protools::sim::SDSState::NotAlive);
        // The MIDI client control table is looked up by symbol in the engine's shared library; it
        // lets the tests inspect registered clients.
        auto control = reinterpret_cast<protools::sim::MIDIClientControlProc>(
            dlsym(engineLibrary, protools::sim::kMIDIClientControlSymbol));
        ASSERT_NE(control, nullptr);
        midi = control();
        // The globals are saved here so TearDown can restore them. The level is then forced to 99,
        // so the first test can show that building and initializing the group brings it back to 0.
        previousLevel = gDispatchLockingLevel.load();
        previousViews = gCustomViewDisabled;
        SetCustomViewDisabled(1);
        gDispatchLockingLevel.store(99);
        midiGroup = new MIDIGroup;
        gProcessGroup = midiGroup;
        ASSERT_EQ(midiGroup->Initialize(), 0);
        midiGroup->EnableTypesWithKey(1);
    }
    void TearDown() override {
        // The group is deleted before the global is cleared, and the saved globals are restored in
        // reverse order of SetUp.
        delete midiGroup;
        gProcessGroup = nullptr;
        gCustomViewDisabled = previousViews;
        gDispatchLockingLevel.store(previousLevel);
        GroupFixture::TearDown();
    }
    MIDIProcess& create(int32_t* id) {
        EXPECT_EQ(midiGroup->CreateProcess(kType, id), 0);
        return *midiGroup->made.back();
    }

    const protools::sim::MIDIClientControl* midi = nullptr;
    MIDIGroup* midiGroup = nullptr;
    int32_t previousLevel = 0;
    bool previousViews = false;
};

TEST_F(EffectProcessMIDITest, TheGroupRunsWithoutTheDispatchLock) {
    EXPECT_EQ(gDispatchLockingLevel.load(), 0);
}

TEST_F(EffectProcessMIDITest, ProcessesTakeNodeIDsFromTheGroupAndRegisterUnderTheirSpec) {
    int32_t firstID = 0, secondID = 0;
    MIDIProcess& first = create(&firstID);
    MIDIProcess& second = create(&secondID);
    ASSERT_EQ(first.OpenMIDINode(), 0);
    ASSERT_EQ(second.OpenMIDINode(), 0);
    // The group hands out node IDs in creation order, 1 then 2, and tracks both.
    EXPECT_EQ(first.MIDIConnection().NodeID(), 1);
    EXPECT_EQ(second.MIDIConnection().NodeID(), 2);
    EXPECT_EQ(midiGroup->NodeIDs().Count(), 2u);

    protools::sim::MIDIClientInfo info{};
    // The engine's record for the second process carries version 7 and the full spec, including
    // this process's ID, and names its MIDI block as both nodes.
    ASSERT_TRUE(midi->clientInfo(second.MIDIBlock().service, &info));
    EXPECT_EQ(info.version, 7);
    EXPECT_TRUE(info.specGiven);
    EXPECT_EQ(info.plugInSpec.manufacturerID, kMaker);
    EXPECT_EQ(info.plugInSpec.productID, kProduct);
    EXPECT_EQ(info.plugInSpec.typeID, kType);
    EXPECT_EQ(info.plugInSpec.processID, secondID);
    EXPECT_EQ(info.firstNode, &second.MIDIBlock());
    EXPECT_EQ(info.secondNode, &second.MIDIBlock());

    // Host selector 144 closes the registration and gives the ID back; a
    // closed process answers 0 and asks the engine nothing.
    EXPECT_EQ(midiGroup->HandleSelector144(kType, firstID), 0);
    EXPECT_FALSE(first.MIDIConnection().NodeOpen());
    EXPECT_FALSE(midiGroup->NodeIDs().Contains(1));
    EXPECT_EQ(midi->clientCount(), 1);
    // The unregistration count is taken here so the repeated selector 144 can show that it made no
    // further engine call.
    const int32_t unregistrations = engine->script.callCount("FicUnRegisterDirectMIDIClient");
    EXPECT_EQ(midiGroup->HandleSelector144(kType, firstID), 0);
    EXPECT_EQ(engine->script.callCount("FicUnRegisterDirectMIDIClient"), unregistrations);

    // A process deleted while registered ends its registration.
    ASSERT_EQ(midiGroup->DeleteProcess(kType, secondID), 0);
    EXPECT_EQ(midi->clientCount(), 0);
    EXPECT_EQ(midiGroup->NodeIDs().Count(), 0u);
}

TEST_F(EffectProcessMIDITest, TheMIDIChunkIsListedAndTravelsThroughTheGroup) {
    int32_t id = 0;
    MIDIProcess& process = create(&id);
    int32_t chunks = 0;
    process.GetNumChunks(&chunks);
    EXPECT_EQ(chunks, 2);   // 'elck', then 'midi'
    uint32_t second = 0;
    // Chunk indices are 1-based, so index 2 is the 'midi' chunk.
    process.GetIndexedChunkID(2, &second);
    EXPECT_EQ(second, kMIDIChunkID);
    uint8_t name[256] = {};
    process.DescribeChunk(kMIDIChunkID, name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name) + 1, name[0]), kMIDIChunkName);

    int32_t size = 0;
    ASSERT_EQ(midiGroup->GetChunkSize(kType, id, kMIDIChunkID, &size), 0);
    // The chunk is 60 bytes while the node is closed and 80 once it is open, the extra holding the
    // node ID read back at 436.
    EXPECT_EQ(size, 60);   // closed: the marker only
    ASSERT_EQ(process.OpenMIDINode(), 0);
    ASSERT_EQ(midiGroup->GetChunkSize(kType, id, kMIDIChunkID, &size), 0);
    ASSERT_EQ(size, 80);
    ChunkBuffer stored(size);
    ASSERT_EQ(midiGroup->GetChunk(kType, id, kMIDIChunkID, stored.chunk()), 0);
    EXPECT_EQ(stored.chunk()->manufacturerID, kMaker);
    EXPECT_EQ(stored.chunk()->productID, kProduct);
    ChunkDataParser read;
    read.ParseChunk(stored.chunk());
    int32_t nodeID = 0;
    EXPECT_TRUE(read.GetLong(kMIDIInstanceIDKey, &nodeID));
    EXPECT_EQ(nodeID, 1);

    // A stored "OMS Node ID" moves the node ID; the group follows.
    ChunkBuffer oms = ChunkBuffer::withLongs({{kMIDIOMSNodeIDKey, 4}});
    oms.chunk()->manufacturerID = kMaker;
    oms.chunk()->productID = kProduct;
    ASSERT_EQ(midiGroup->SetChunk(kType, id, kMIDIChunkID, oms.chunk()), 0);
    EXPECT_EQ(process.MIDIConnection().NodeID(), 4);
    EXPECT_TRUE(midiGroup->NodeIDs().Contains(4));
    EXPECT_FALSE(midiGroup->NodeIDs().Contains(1));
    ChunkBuffer other = ChunkBuffer::withLongs({{"Port", 9}});
    other.chunk()->manufacturerID = kMaker;
    other.chunk()->productID = kProduct;
    // A chunk without the node key is refused with kMIDIChunkRefused, and the node stays at 4.
    EXPECT_EQ(midiGroup->SetChunk(kType, id, kMIDIChunkID, other.chunk()), kMIDIChunkRefused);
    EXPECT_EQ(process.MIDIConnection().NodeID(), 4);

    // Other chunks are the effect process's.
    ASSERT_EQ(midiGroup->GetChunkSize(kType, id, fourCC("elck"), &size), 0);
    EXPECT_EQ(size, 144);
}

}  // namespace
