// The group's node IDs and the MIDI nodes, the nodes registered with the
// simulated engine's direct MIDI client.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "tests/host/core/SimMIDIFixture.h"
#include "tests/host/effect/MIDITestOwner.h"

namespace {

using protools::DirectMIDIClient;
using protools::sim::kAllChannelNode;
using Node = CEffectMIDIRTASBufferedNode;

TEST(MIDINodeIDSet, ClaimsTheLowestFreeIDAtOrAboveTheOneAskedFor) {
    MIDINodeIDSet ids;
    int32_t id = 0;
    // ClaimNodeID writes the ID it took back into its argument and also returns it; asking for 0
    // starts the search at 1.
    EXPECT_EQ(ids.ClaimNodeID(id), 1);
    EXPECT_EQ(id, 1);
    id = 0;
    EXPECT_EQ(ids.ClaimNodeID(id), 2);
    id = 0;
    EXPECT_EQ(ids.ClaimNodeID(id), 3);
    ids.ReleaseNodeID(2);
    ids.ReleaseNodeID(42);   // not taken: nothing
    id = 0;
    EXPECT_EQ(ids.ClaimNodeID(id), 2);
    id = 5;
    EXPECT_EQ(ids.ClaimNodeID(id), 5);
    id = 5;
    EXPECT_EQ(ids.ClaimNodeID(id), 6);
    id = 2;
    // Asked for 2 while 1, 2, 3, 5 and 6 are taken, the search passes 2 and 3 and takes 4.
    EXPECT_EQ(ids.ClaimNodeID(id), 4);   // 2 and 3 taken
    id = -3;
    EXPECT_EQ(ids.ClaimNodeID(id), -3);   // taken as asked
    // Seven IDs are held: 1 to 6, and -3.
    EXPECT_EQ(ids.Count(), 7u);

    // The largest ID taken: the search carries on from 1 instead of overflowing.
    id = INT_MAX;
    EXPECT_EQ(ids.ClaimNodeID(id), INT_MAX);
    id = INT_MAX;
    // INT_MAX is taken and nothing lies above it, so the search wraps to 1, passes the taken 1 to
    // 6, and gives 7.
    EXPECT_EQ(ids.ClaimNodeID(id), 7);
}

// A registered connection (as its process would hold it) and nodes on its block.
class MIDINodes : public SimMIDITest {
protected:
    // Opens the connection with the engine taking only `version`.
    void openConnection(int32_t version = 7) {
        // The engine is told to accept only the version given, so the connection ends at exactly
        // that version, which the node tests then vary.
        const int32_t only[] = {version};
        midi->setAcceptedVersions(only, 1);
        ASSERT_EQ(owner.connection.OpenMIDINode(), 0);
        ASSERT_EQ(block().serviceVersion, version);
    }
    protools::ProcessMIDIBlock& block() { return owner.connection.Block(); }
    DirectMIDIClient* client() { return block().service; }
    std::unique_ptr<Node> channelNode(const char* name = "Effect") {
        // 42 is passed through to the engine; the first test reads it back as the node's extra
        // value.
        return std::make_unique<Node>(&block(), kMIDIChannelNode, name, 42);
    }
    // The all-channel node is built with an empty name and 0.
    std::unique_ptr<Node> allChannelNode() { return std::make_unique<Node>(&block(), kMIDIAllChannelNode, "", 0); }

    MIDINodeIDSet group;
    MIDITestOwner owner{&group};
};

TEST_F(MIDINodes, AChannelNodeOpensInTheFirstFreeSlotNamedWithTheNodeID) {
    openConnection();
    auto node = channelNode();
    // A node holds no slot until it opens.
    EXPECT_EQ(node->ChannelSlot(), CEffectMIDINode::kNoSlot);
    ASSERT_EQ(node->Open(1, 1), 0);
    EXPECT_TRUE(node->IsOpen());
    EXPECT_EQ(node->ChannelSlot(), 0);
    EXPECT_EQ(block().channelSlots[0], node.get());
    protools::sim::MIDINodeInfo info = this->node(client(), 0);
    EXPECT_TRUE(info.open);
    EXPECT_EQ(info.flags, 1);
    EXPECT_EQ(info.extra, 42);
    // The engine's name for the node is its own name, a space and the connection's node ID 1.
    EXPECT_STREQ(info.name, "Effect 1");
    EXPECT_EQ(calls("SetNodeChannel"), 0);   // channel 1 is the node's already

    auto second = channelNode("Other");
    ASSERT_EQ(second->Open(0, 3), 0);
    // Slot 0 is taken, so the second node opens in slot 1, and its channel 3 is sent to the
    // engine.
    EXPECT_EQ(second->ChannelSlot(), 1);
    EXPECT_EQ(second->Channel(), 3);
    EXPECT_EQ(this->node(client(), 1).channel, 3);
    EXPECT_STREQ(this->node(client(), 1).name, "Other 1");

    // Opening a node that is already open is refused; releasing it closes its engine node and
    // clears both its own slot and the block's.
    EXPECT_EQ(node->Open(1, 1), kMIDINodeRefused);   // open already
    EXPECT_EQ(node->ReleaseSlot(), 0);
    EXPECT_FALSE(this->node(client(), 0).open);
    EXPECT_EQ(block().channelSlots[0], nullptr);
    EXPECT_EQ(node->ChannelSlot(), CEffectMIDINode::kNoSlot);
    EXPECT_FALSE(node->IsOpen());
}

TEST_F(MIDINodes, NamingNeedsAServiceAboveVersionOneAndChannelChangesAboveTwo) {
    struct Case {
        int32_t version;
        int32_t nameResult;
        int32_t channelResult;
    };
    // Version 1 allows neither a rename nor a channel change, version 2 allows a rename only, and
    // version 3 and above allow both.
    for (const Case c : {Case{1, kMIDINodeRefused, kMIDINodeRefused}, Case{2, 0, kMIDINodeRefused}, Case{3, 0, 0},
                         Case{7, 0, 0}}) {
        SCOPED_TRACE(c.version);
        engine->script.reset();
        owner.versionsTried.clear();
        openConnection(c.version);
        // Versions are tried from the highest down to the one taken.
        EXPECT_EQ(owner.versionsTried.front(), 7);
        EXPECT_EQ(owner.versionsTried.back(), c.version);
        auto node = channelNode();
        // The current channel is never sent, whatever the version.
        ASSERT_EQ(node->Open(0, 1), 0);
        EXPECT_EQ(node->SetChannel(1), 0);
        EXPECT_EQ(calls("SetNodeChannel"), 0);
        // Opening names the node through the engine only above version 1.
        EXPECT_EQ(calls("NameChannelNode"), c.version > 1 ? 1 : 0);

        EXPECT_EQ(node->UpdateName("Renamed"), c.nameResult);
        // A refused rename keeps the old name; a refused channel change keeps channel 1 on the
        // node, and the engine's node, never told any channel, still shows 0.
        EXPECT_EQ(node->name, c.nameResult == 0 ? "Renamed" : "Effect");
        EXPECT_EQ(node->SetChannel(9), c.channelResult);
        EXPECT_EQ(node->Channel(), c.channelResult == 0 ? 9 : 1);
        EXPECT_EQ(this->node(client(), 0).channel, c.channelResult == 0 ? 9 : 0);
        EXPECT_EQ(node->ReleaseSlot(), 0);
        // Each case closes the connection so that the next one can register at a new version.
        ASSERT_EQ(owner.connection.CloseMIDINode(), 0);
    }
}

TEST_F(MIDINodes, ASeventeenthChannelNodeIsRefusedAndRegistersNothing) {
    openConnection();
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < 16; ++i) {
        nodes.push_back(channelNode());
        ASSERT_EQ(nodes.back()->Open(0, 1), 0) << i;
    }
    // All 16 channel slots are open, one bit each in the mask the simulated engine keeps.
    EXPECT_EQ(midi->openNodes(client()), 0xFFFFu);
    auto extra = channelNode();
    EXPECT_EQ(extra->Open(0, 1), kMIDINodeRefused);
    EXPECT_FALSE(extra->IsOpen());
    // The seventeenth node is refused before it reaches the engine: there are still 16
    // OpenChannelNode calls.
    EXPECT_EQ(calls("OpenChannelNode"), 16);
    EXPECT_EQ(midi->openNodes(client()), 0xFFFFu);

    // A slot given back is taken again.
    EXPECT_EQ(nodes[4]->ReleaseSlot(), 0);
    EXPECT_EQ(extra->Open(0, 1), 0);
    // Slot 4 is the only free one, so the waiting node takes it.
    EXPECT_EQ(extra->ChannelSlot(), 4);
}

TEST_F(MIDINodes, AnAllChannelNodeListensOnChannelOneThroughBitTwo) {
    struct Case {
        int32_t flags;
        uint8_t channel;
        int32_t registered;
    };
    // Channel 1 adds 4 (bit two) to the flags, and any other channel leaves 0: flags 1 on channel
    // 1 register 5, flags 0 on channel 1 register 4, and flags 3 on channel 2 register 0.
    for (const Case c : {Case{1, 1, 5}, Case{1, 0, 0}, Case{0, 1, 4}, Case{3, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << int{c.channel});
        engine->script.reset();
        openConnection();
        auto node = allChannelNode();
        ASSERT_EQ(node->Open(c.flags, c.channel), 0);
        EXPECT_EQ(node->Flags(), c.registered);
        EXPECT_EQ(this->node(client(), kAllChannelNode).flags, c.registered);
        // The block has a single all-channel slot, so a second all-channel node is refused while
        // this one holds it.
        EXPECT_EQ(block().allChannelSlot, node.get());
        // Only one all-channel node, and it takes no name or channel.
        EXPECT_EQ(allChannelNode()->Open(c.flags, c.channel), kMIDINodeRefused);
        EXPECT_EQ(node->UpdateName("x"), kMIDINodeRefused);
        EXPECT_EQ(node->SetChannel(7), kMIDINodeRefused);
        EXPECT_EQ(node->ReleaseSlot(), 0);
        EXPECT_EQ(block().allChannelSlot, nullptr);
        ASSERT_EQ(owner.connection.CloseMIDINode(), 0);
    }
}

TEST_F(MIDINodes, NodesRefuseWithoutAServiceVersionOrOfAnUnknownKind) {
    // Never registered.
    auto early = channelNode();
    // No connection is open, so there is no service version, and the node refuses without taking
    // slot 0.
    EXPECT_EQ(early->Open(0, 1), kMIDINodeRefused);
    EXPECT_EQ(block().channelSlots[0], nullptr);

    // Registered without a client object: open, but with service version 0.
    midi->setRegisterWithoutClient(true);
    ASSERT_EQ(owner.connection.OpenMIDINode(), 0);
    EXPECT_TRUE(owner.connection.NodeOpen());
    EXPECT_EQ(block().serviceVersion, 0);
    // Service version 0 refuses a node even though the connection is open.
    EXPECT_EQ(early->Open(0, 1), kMIDINodeRefused);

    // Kind 2 is neither a channel nor an all-channel node: every call is refused and it reads no
    // packets.
    Node strange(&block(), 2, "Strange", 0);
    EXPECT_EQ(strange.Open(0, 1), kMIDINodeRefused);
    EXPECT_EQ(strange.ClaimSlot(), kMIDINodeRefused);
    EXPECT_EQ(strange.ReleaseSlot(), kMIDINodeRefused);
    EXPECT_EQ(strange.UpdateName("x"), kMIDINodeRefused);
    EXPECT_EQ(strange.SetChannel(1), kMIDINodeRefused);
    EXPECT_EQ(strange.RegisterWithHost(0, "x"), kMIDINodeRefused);
    EXPECT_EQ(strange.GetNumPackets(), 0);
}

TEST_F(MIDINodes, ARefusedRegistrationGivesTheSlotBack) {
    openConnection();
    auto node = channelNode();
    engine->script.setAnswerForCall("OpenChannelNode", 1, -19);
    // The engine's -19 comes back to the caller and the slot taken for the node is given back, so
    // a retry opens again in slot 0.
    EXPECT_EQ(node->Open(0, 1), -19);
    EXPECT_FALSE(node->IsOpen());
    EXPECT_EQ(block().channelSlots[0], nullptr);
    EXPECT_EQ(node->ChannelSlot(), CEffectMIDINode::kNoSlot);
    ASSERT_EQ(node->Open(0, 1), 0);
    EXPECT_EQ(node->ChannelSlot(), 0);

    auto all = allChannelNode();
    engine->script.setAnswerForCall("OpenAllChannelNode", 1, -20);
    // The same holds for the all-channel node and its slot.
    EXPECT_EQ(all->Open(1, 1), -20);
    EXPECT_EQ(block().allChannelSlot, nullptr);
}

TEST_F(MIDINodes, ANodeDestroyedWhileHoldingASlotLeavesTheBlock) {
    openConnection();
    {
        auto node = channelNode();
        auto all = allChannelNode();
        ASSERT_EQ(node->Open(0, 1), 0);
        ASSERT_EQ(all->Open(0, 1), 0);
    }
    // Destroying the nodes while they hold slots empties those slots, so the block keeps no
    // pointer to them.
    EXPECT_EQ(block().channelSlots[0], nullptr);
    EXPECT_EQ(block().allChannelSlot, nullptr);
}

TEST_F(MIDINodes, PacketsAreReadFromTheNodesOwnBufferAndUntrustedCountsGiveNone) {
    auto unregistered = channelNode();
    // A node with no slot reads no packets, and the pointer is null rather than an empty buffer.
    EXPECT_EQ(unregistered->GetNumPackets(), 0);
    EXPECT_EQ(unregistered->GetPackets(), nullptr);

    openConnection();
    auto first = channelNode();
    auto second = channelNode();
    auto all = allChannelNode();
    EXPECT_EQ(first->GetNumPackets(), 0);   // no slot yet
    ASSERT_EQ(first->Open(0, 1), 0);
    ASSERT_EQ(second->Open(0, 1), 0);
    ASSERT_EQ(all->Open(0, 1), 0);

    const protools::MIDIPacket a = packet(3, 0x90, 64, 90), b = packet(9, 0xB0, 7, 100), c = packet(0, 0xC0, 5, 0);
    // Engine node 1 is the second node's slot; the all-channel packet goes to the all-channel
    // node.
    midi->queuePacket(client(), 1, &a);
    midi->queuePacket(client(), 1, &b);
    midi->queuePacket(client(), kAllChannelNode, &c);
    midi->nextBlock();
    ASSERT_EQ(second->GetNumPackets(), 2);
    EXPECT_EQ(second->GetPackets()[0].frameOffset, 3);
    EXPECT_EQ(second->GetPackets()[1].data[0], 0xB0);
    // The first node's slot got no packets, so it reports 0 and a null pointer.
    EXPECT_EQ(first->GetNumPackets(), 0);
    EXPECT_EQ(first->GetPackets(), nullptr);
    ASSERT_EQ(all->GetNumPackets(), 1);
    EXPECT_EQ(all->GetPackets()[0].data[1], 5);

    // Raw buffers whose counts the node cannot use make it read none and return a null pointer,
    // instead of reading what the counts claim.
    midi->setRawPacketBuffer(client(), 2, -4, true);
    EXPECT_EQ(second->GetNumPackets(), 0);
    EXPECT_EQ(second->GetPackets(), nullptr);
    midi->setRawPacketBuffer(client(), 17, 6, false);
    EXPECT_EQ(all->GetNumPackets(), 0);
    EXPECT_EQ(all->GetPackets(), nullptr);

    // A released node reads nothing, even when its old slot has packets.
    midi->queuePacket(client(), 0, &a);
    midi->nextBlock();
    // Slot 0 now holds one packet for the first node.
    ASSERT_EQ(first->GetNumPackets(), 1);
    EXPECT_EQ(first->ReleaseSlot(), 0);
    midi->setRawPacketBuffer(client(), 1, 1, true);
    EXPECT_EQ(first->GetNumPackets(), 0);
    EXPECT_EQ(first->GetPackets(), nullptr);
}

}  // namespace
