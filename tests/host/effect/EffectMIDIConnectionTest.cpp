// A process's MIDI connection: registering with the simulated engine, its
// node ID in the group, and the 'midi' chunk.
#include <gtest/gtest.h>

#include <memory>

#include "host/core/DAEError.h"

#include "tests/host/core/SimMIDIFixture.h"
#include "tests/host/effect/MIDITestOwner.h"

namespace {

using protools::sim::kVersionNotOffered;

// group is declared before owner, so it exists when owner is built around its address, and it is
// destroyed after owner, whose connection may still release an ID into it.
class MIDIConnection : public SimMIDITest {
protected:
    MIDINodeIDSet group;
    MIDITestOwner owner{&group};
    EffectMIDIConnection& connection = owner.connection;
};

TEST_F(MIDIConnection, OpeningClaimsANodeIDAndRegistersAtTheHighestVersionTaken) {
    const int32_t versions[] = {2, 5};
    // The engine takes only 2 and 5; the connection asks from 7 downward and stops at 5, the first
    // version accepted.
    midi->setAcceptedVersions(versions, 2);
    ASSERT_EQ(connection.OpenMIDINode(), 0);
    EXPECT_TRUE(connection.NodeOpen());
    EXPECT_EQ(owner.versionsTried, (std::vector<int32_t>{7, 6, 5}));
    EXPECT_EQ(connection.Block().serviceVersion, 5);
    EXPECT_EQ(connection.Block().service, midi->clientAt(0));
    // The first ID claimed from an empty group is 1, and the block carries it as blockNodeID.
    EXPECT_EQ(connection.NodeID(), 1);
    EXPECT_EQ(connection.Block().blockNodeID, 1);

    // Opening again changes nothing.
    EXPECT_EQ(connection.OpenMIDINode(), 0);
    // One client and one claimed ID: the second open neither registers again nor claims a new ID.
    EXPECT_EQ(midi->clientCount(), 1);
    EXPECT_EQ(group.Count(), 1u);

    // A second process of the group gets the next ID.
    MIDITestOwner other(&group);
    ASSERT_EQ(other.connection.OpenMIDINode(), 0);
    // ID 1 is held, so the group hands out 2.
    EXPECT_EQ(other.connection.NodeID(), 2);

    ASSERT_EQ(connection.CloseMIDINode(), 0);
    EXPECT_FALSE(connection.NodeOpen());
    EXPECT_EQ(connection.Block().service, nullptr);
    EXPECT_EQ(connection.Block().serviceVersion, 0);
    EXPECT_FALSE(group.Contains(1));
    EXPECT_TRUE(group.Contains(2));
    // The other process is still registered, so one client remains.
    EXPECT_EQ(midi->clientCount(), 1);
    EXPECT_EQ(connection.CloseIfOpen(), 0);   // closed: the engine is not asked
    // Only CloseMIDINode reached the engine; CloseIfOpen on the closed connection made no call.
    EXPECT_EQ(calls("FicUnRegisterDirectMIDIClient"), 1);
    EXPECT_EQ(other.connection.CloseIfOpen(), 0);
    EXPECT_EQ(group.Count(), 0u);
}

TEST_F(MIDIConnection, AnEngineThatRefusesEveryVersionLeavesItClosedAndTheIDFree) {
    midi->setAcceptedVersions(nullptr, 0);
    // Every version from 7 down to 1 is tried before kVersionNotOffered comes back, and no ID is
    // left claimed.
    EXPECT_EQ(connection.OpenMIDINode(), kVersionNotOffered);
    EXPECT_EQ(owner.versionsTried, (std::vector<int32_t>{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_FALSE(connection.NodeOpen());
    EXPECT_EQ(group.Count(), 0u);
}

TEST_F(MIDIConnection, ARefusedCloseKeepsTheRegistrationAndTheNodeID) {
    ASSERT_EQ(connection.OpenMIDINode(), 0);
    protools::DirectMIDIClient* service = connection.Block().service;
    auto node = std::make_unique<CEffectMIDIRTASBufferedNode>(&connection.Block(), kMIDIChannelNode, "Fx", 0);
    ASSERT_EQ(node->Open(0, 1), 0);

    // The engine's first unregister call answers -20; CloseIfOpen passes that code back and keeps
    // the registration, the node ID, the service and the node's slot as they were.
    engine->script.setAnswerForCall("FicUnRegisterDirectMIDIClient", 1, -20);
    EXPECT_EQ(connection.CloseIfOpen(), -20);
    EXPECT_TRUE(connection.NodeOpen());
    EXPECT_TRUE(group.Contains(1));
    EXPECT_EQ(connection.Block().service, service);
    EXPECT_EQ(connection.Block().channelSlots[0], node.get());

    // The second attempt succeeds, and only then is the ID released and the slot emptied.
    ASSERT_EQ(connection.CloseIfOpen(), 0);
    EXPECT_FALSE(group.Contains(1));
    EXPECT_EQ(connection.Block().channelSlots[0], nullptr);
    EXPECT_EQ(node->GetNumPackets(), 0);   // the block no longer has a service

    // Opened again, the slot goes to a new node; the old node letting go of
    // its stale slot leaves the new node's open.
    ASSERT_EQ(connection.OpenMIDINode(), 0);
    auto fresh = std::make_unique<CEffectMIDIRTASBufferedNode>(&connection.Block(), kMIDIChannelNode, "New", 0);
    ASSERT_EQ(fresh->Open(0, 1), 0);
    // The close emptied slot 0, so the new node takes it.
    EXPECT_EQ(fresh->ChannelSlot(), 0);
    EXPECT_EQ(node->ReleaseSlot(), 0);
    EXPECT_TRUE(this->node(connection.Block().service, 0).open);
    EXPECT_EQ(connection.Block().channelSlots[0], fresh.get());
}

TEST_F(MIDIConnection, WithoutANodeIDGroupTheIDIsKeptUnclaimed) {
    MIDITestOwner loner(nullptr);
    ASSERT_EQ(loner.connection.OpenMIDINode(), 0);
    // Without a group nothing is claimed and the ID stays 0; a restored ID of 9 is taken as
    // stored, since there is no group to check it against.
    EXPECT_EQ(loner.connection.NodeID(), 0);
    ChunkBuffer stored = ChunkBuffer::withLongs({{kMIDINodeIDKey, 9}});
    EXPECT_EQ(loner.connection.SetMIDIChunk(stored.chunk()), 0);
    EXPECT_EQ(loner.connection.NodeID(), 9);
    EXPECT_EQ(loner.connection.CloseMIDINode(), 0);
}

TEST_F(MIDIConnection, TheChunkHoldsTheInstanceIDOnlyWhileOpen) {
    int32_t size = 0;
    ASSERT_EQ(connection.GetMIDIChunkSize(&size), 0);
    // Closed, the chunk is 60 bytes and its body starts with the four-byte marker of ones.
    EXPECT_EQ(size, 60);
    ChunkBuffer closed(size);
    ASSERT_EQ(connection.GetMIDIChunk(closed.chunk()), 0);
    EXPECT_EQ(closed.chunk()->size, 60);
    const unsigned char marker[] = {1, 1, 1, 1};
    EXPECT_EQ(std::memcmp(closed.body(), marker, 4), 0);

    // Opened after the host took the closed size: the larger body must not
    // be written into the smaller buffer.
    ASSERT_EQ(connection.OpenMIDINode(), 0);
    // Open, the chunk grows to 80, so writing into the 60-byte buffer fails with kWriteFailed
    // instead of running past it.
    EXPECT_EQ(connection.GetMIDIChunk(closed.chunk()), ChunkDataParser::kWriteFailed);

    ASSERT_EQ(connection.GetMIDIChunkSize(&size), 0);
    EXPECT_EQ(size, 80);
    ChunkBuffer open(size);
    ASSERT_EQ(connection.GetMIDIChunk(open.chunk()), 0);
    EXPECT_EQ(open.chunk()->size, 80);
    // The extra 20 bytes: "l_Instance ID" is 13 characters, with its zero byte padded to 16, then
    // the value 0, 0, 0, 1, which is node ID 1 in big-endian order.
    const unsigned char body[24] = {1,   1,   1,   1,   'l', '_', 'I', 'n', 's', 't', 'a', 'n',
                                    'c', 'e', ' ', 'I', 'D', 0,   0,   0,   0,   0,   0,   1};
    EXPECT_EQ(std::memcmp(open.body(), body, sizeof body), 0);

    // A null pointer to any of the three chunk calls gives kDAENilValue.
    EXPECT_EQ(connection.GetMIDIChunkSize(nullptr), kDAENilValue);
    EXPECT_EQ(connection.GetMIDIChunk(nullptr), kDAENilValue);
    EXPECT_EQ(connection.SetMIDIChunk(nullptr), kDAENilValue);

    // A product's filler decides the size and the body.
    owner.addNodeIDEntry = true;
    ASSERT_EQ(connection.GetMIDIChunkSize(&size), 0);
    EXPECT_EQ(size, 80 + 16);   // "l_Node ID", its zero byte and padding: 12; the value: 4
    ChunkBuffer product(size);
    ASSERT_EQ(connection.GetMIDIChunk(product.chunk()), 0);
    ChunkDataParser read;
    read.ParseChunk(product.chunk());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.NameAt(1), kMIDINodeIDKey);
}

TEST_F(MIDIConnection, RestoringMovesTheNodeIDAndRenamesTheOpenNodes) {
    ASSERT_EQ(connection.OpenMIDINode(), 0);
    ASSERT_EQ(connection.NodeID(), 1);
    auto node = std::make_unique<CEffectMIDIRTASBufferedNode>(&connection.Block(), kMIDIChannelNode, "Fx", 0);
    ASSERT_EQ(node->Open(0, 1), 0);
    // An open channel node is named with its base name, a space and the node ID.
    ASSERT_STREQ(this->node(connection.Block().service, 0).name, "Fx 1");

    ChunkBuffer oms = ChunkBuffer::withLongs({{kMIDIOMSNodeIDKey, 4}});
    // The OMS key moves the ID from 1 to 4: the group gives up 1 and claims 4, the block takes 4,
    // and the open node is renamed "Fx 4".
    ASSERT_EQ(connection.SetMIDIChunk(oms.chunk()), 0);
    EXPECT_EQ(connection.NodeID(), 4);
    EXPECT_EQ(connection.Block().blockNodeID, 4);
    EXPECT_TRUE(group.Contains(4));
    EXPECT_FALSE(group.Contains(1));
    EXPECT_STREQ(this->node(connection.Block().service, 0).name, "Fx 4");

    // The keys are looked for in order, whatever order they were stored in.
    struct Case {
        std::vector<std::pair<const char*, int32_t>> entries;
        int32_t nodeID;
    };
    // The cases show the precedence: the instance ID over the node ID, and the node ID over the
    // OMS ID. The group still holds one ID after each case, as the old one is released.
    for (const Case& c : {Case{{{kMIDIOMSNodeIDKey, 9}, {kMIDINodeIDKey, 6}}, 6},
                          Case{{{kMIDINodeIDKey, 6}, {kMIDIInstanceIDKey, 11}}, 11},
                          Case{{{kMIDIInstanceIDKey, 3}}, 3}}) {
        ChunkBuffer chunk = ChunkBuffer::withLongs(c.entries);
        ASSERT_EQ(connection.SetMIDIChunk(chunk.chunk()), 0);
        EXPECT_EQ(connection.NodeID(), c.nodeID);
        EXPECT_EQ(group.Count(), 1u);
    }

    // An ID another process holds moves up to the next free one.
    int32_t taken = 5;
    group.ClaimNodeID(taken);
    ChunkBuffer five = ChunkBuffer::withLongs({{kMIDINodeIDKey, 5}});
    // Another claim holds 5, so the restore takes 6, the next free ID, and renames the node to
    // match.
    ASSERT_EQ(connection.SetMIDIChunk(five.chunk()), 0);
    EXPECT_EQ(connection.NodeID(), 6);
    EXPECT_STREQ(this->node(connection.Block().service, 0).name, "Fx 6");
}

TEST_F(MIDIConnection, ARefusedRestoreChangesNothing) {
    ASSERT_EQ(connection.OpenMIDINode(), 0);
    ASSERT_EQ(connection.NodeID(), 1);

    ChunkBuffer otherKey = ChunkBuffer::withLongs({{"Port", 4}});
    // A chunk with no known key, or with no entries at all, gives kMIDIChunkRefused and leaves the
    // ID and the group unchanged.
    EXPECT_EQ(connection.SetMIDIChunk(otherKey.chunk()), kMIDIChunkRefused);
    ChunkBuffer empty = ChunkBuffer::withLongs({});
    EXPECT_EQ(connection.SetMIDIChunk(empty.chunk()), kMIDIChunkRefused);
    EXPECT_EQ(connection.NodeID(), 1);
    EXPECT_TRUE(group.Contains(1));
    EXPECT_EQ(group.Count(), 1u);

    // A known key on a closed connection: refused as well.
    ASSERT_EQ(connection.CloseMIDINode(), 0);
    ChunkBuffer known = ChunkBuffer::withLongs({{kMIDINodeIDKey, 4}});
    EXPECT_EQ(connection.SetMIDIChunk(known.chunk()), kMIDIChunkRefused);
    // Closing released ID 1 from the group, but the connection still reports 1, and the refused
    // chunk does not change it.
    EXPECT_EQ(connection.NodeID(), 1);
    EXPECT_EQ(group.Count(), 0u);
}

}  // namespace
