// The simulated engine's direct MIDI client service, reached through the
// plug-in's stubs as the effect layer reaches it.
#include "host/core/DAEError.h"
#include "tests/host/core/SimMIDIFixture.h"

namespace {

using protools::DirectMIDIClient;
using protools::ProcessMIDIBlock;
using protools::sim::kAllChannelNode;
using protools::sim::kUnknownHandle;
using protools::sim::kVersionNotOffered;

using SimMIDIClient = SimMIDITest;

// Registration succeeds only for a version the engine accepts: by default 0 and 8 are refused,
// while 7 and, after the reset, 6 succeed. Each success creates one client and writes it into
// block.service.
TEST_F(SimMIDIClient, RegistrationTakesTheScriptedVersionsAndStoresOneClientPerRegistration) {
    ProcessMIDIBlock block{};
    // A refused version leaves block.service null and creates no client.
    EXPECT_EQ(registerClient(0, &block), kVersionNotOffered);
    EXPECT_EQ(registerClient(8, &block), kVersionNotOffered);
    EXPECT_EQ(block.service, nullptr);
    EXPECT_EQ(midi->clientCount(), 0);

    // The third argument is stored as the process ID in the client's plug-in spec.
    ASSERT_EQ(registerClient(7, &block, 31), 0);
    ASSERT_NE(block.service, nullptr);
    EXPECT_EQ(block.serviceVersion, 0);   // only the first word is the engine's to write
    ASSERT_EQ(midi->clientCount(), 1);
    EXPECT_EQ(midi->clientAt(0), block.service);
    EXPECT_EQ(midi->clientAt(1), nullptr);
    protools::sim::MIDIClientInfo info{};
    ASSERT_TRUE(midi->clientInfo(block.service, &info));
    EXPECT_EQ(info.version, 7);
    EXPECT_TRUE(info.specGiven);
    EXPECT_EQ(info.plugInSpec.processID, 31);
    // The block is recorded as both the first and the second node argument.
    EXPECT_EQ(info.firstNode, &block);
    EXPECT_EQ(info.secondNode, &block);
    ASSERT_NE(block.service->packetBuffers, nullptr);
    // Every packet buffer from entry 1 up to kMIDIPacketBufferEntries - 1 exists and starts empty.
    for (int entry = 1; entry < protools::kMIDIPacketBufferEntries; ++entry) {
        ASSERT_NE(block.service->packetBuffers[entry], nullptr) << entry;
        EXPECT_EQ(block.service->packetBuffers[entry]->count, 0);
    }

    const int32_t onlyOne[] = {1};
    // With the accepted set narrowed to version 1, version 2 is refused and version 1 creates a
    // second client.
    midi->setAcceptedVersions(onlyOne, 1);
    ProcessMIDIBlock second{};
    EXPECT_EQ(registerClient(2, &second), kVersionNotOffered);
    EXPECT_EQ(registerClient(1, &second), 0);
    EXPECT_EQ(midi->clientCount(), 2);
    // A registration with no block is refused with kUnknownHandle.
    EXPECT_EQ(FicRegisterDirectMIDIClient(1, nullptr, nullptr, nullptr), kUnknownHandle);

    EXPECT_EQ(FicUnRegisterDirectMIDIClient(block.service), 0);
    EXPECT_EQ(midi->clientCount(), 1);
    EXPECT_FALSE(midi->clientInfo(block.service, &info));
    // Unregistering the same client again, or a null client, gives kUnknownHandle.
    EXPECT_EQ(FicUnRegisterDirectMIDIClient(block.service), kUnknownHandle);
    EXPECT_EQ(FicUnRegisterDirectMIDIClient(nullptr), kUnknownHandle);

    // A registration that answers 0 without a client object.
    midi->setRegisterWithoutClient(true);
    ProcessMIDIBlock third{};
    EXPECT_EQ(registerClient(1, &third), 0);
    EXPECT_EQ(third.service, nullptr);
    // The count stays at 1 because no client was made.
    EXPECT_EQ(midi->clientCount(), 1);

    // The script log records every registration attempt with its version, refused ones included,
    // one line per call in call order.
    EXPECT_NE(log(engine->script).find("FicRegisterDirectMIDIClient 8\nFicRegisterDirectMIDIClient 7\n"),
              std::string::npos);

    // A reset restores every default and drops the clients.
    engine->script.reset();
    EXPECT_EQ(midi->clientCount(), 0);
    EXPECT_EQ(registerClient(6, &third), 0);
    EXPECT_NE(third.service, nullptr);
}

// Per-channel nodes take numbers 0 to 15, and kAllChannelNode is separate. Opening a node stores a
// name, flags and an extra value, and the node's channel starts at 0.
TEST_F(SimMIDIClient, NodesOpenNameTakeChannelsAndCloseAsTheClientIsTold) {
    ProcessMIDIBlock block{};
    ASSERT_EQ(registerClient(7, &block), 0);
    DirectMIDIClient* client = block.service;

    EXPECT_EQ(client->OpenChannelNode(3, "Fx", 1, 9), 0);
    EXPECT_EQ(client->OpenChannelNode(3, "Again", 1, 9), kUnknownHandle);   // already open
    // 16 and -1 are outside the per-channel node range.
    EXPECT_EQ(client->OpenChannelNode(16, "Fx", 1, 9), kUnknownHandle);
    EXPECT_EQ(client->OpenChannelNode(-1, "Fx", 1, 9), kUnknownHandle);
    protools::sim::MIDINodeInfo info = node(client, 3);
    EXPECT_TRUE(info.open);
    EXPECT_EQ(info.flags, 1);
    EXPECT_EQ(info.extra, 9);
    EXPECT_STREQ(info.name, "Fx");
    EXPECT_EQ(info.channel, 0);

    client->NameChannelNode(3, "Fx 2");
    client->SetNodeChannel(3, 5);
    client->NameChannelNode(4, "closed");   // not open: nothing
    // Node 40 does not exist, so this call is ignored as well.
    client->SetNodeChannel(40, 5);
    info = node(client, 3);
    EXPECT_STREQ(info.name, "Fx 2");
    EXPECT_EQ(info.channel, 5);
    // A node that was never opened keeps an empty name.
    EXPECT_STREQ(node(client, 4).name, "");

    EXPECT_EQ(client->OpenAllChannelNode(5), 0);
    EXPECT_EQ(client->OpenAllChannelNode(5), kUnknownHandle);
    EXPECT_EQ(node(client, kAllChannelNode).flags, 5);
    // openNodes sets bit n for each open node n, so node 3 and the all-channel node give (1 << 3)
    // | (1 << 16).
    EXPECT_EQ(midi->openNodes(client), (1u << 3) | (1u << 16));

    EXPECT_EQ(client->CloseChannelNode(3), 0);
    EXPECT_EQ(client->CloseChannelNode(3), 0);   // nothing left to close
    // The all-channel node cannot be closed through CloseChannelNode.
    EXPECT_EQ(client->CloseChannelNode(16), kUnknownHandle);
    EXPECT_EQ(midi->openNodes(client), 1u << 16);
    EXPECT_FALSE(node(client, 3).open);

    // A scripted answer replaces the work.
    engine->script.setAnswer("OpenChannelNode", -77);
    // The scripted code is returned as is, and the node is not opened.
    EXPECT_EQ(client->OpenChannelNode(0, "Fx", 0, 0), -77);
    EXPECT_FALSE(node(client, 0).open);

    // The log line carries the node, flags and extra value but not the name.
    EXPECT_NE(log(engine->script).find("OpenChannelNode 3 1 9\n"), std::string::npos);
    EXPECT_NE(log(engine->script).find("NameChannelNode 3\nSetNodeChannel 3 5\n"), std::string::npos);

    double tempo = 0;
    client->GetTempo(&tempo);
    // The engine's tempo is 120 until setTempo changes it.
    EXPECT_EQ(tempo, 120.0);
    midi->setTempo(98.5);
    client->GetTempo(&tempo);
    EXPECT_EQ(tempo, 98.5);
    client->GetTempo(nullptr);
    EXPECT_EQ(log(engine->script).find("GetTempo"), std::string::npos);   // a render may ask
}

// Packets queued on a node are delivered only when nextBlock runs, into buffer entry node + 1, and
// the following block clears that entry again.
TEST_F(SimMIDIClient, QueuedPacketsArriveWithTheNextBlockAndLastOneBlock) {
    ProcessMIDIBlock block{};
    ASSERT_EQ(registerClient(7, &block), 0);
    DirectMIDIClient* client = block.service;
    ASSERT_EQ(client->OpenChannelNode(0, "A", 0, 0), 0);
    ASSERT_EQ(client->OpenAllChannelNode(0), 0);
    protools::MIDIPacketBuffer* const* buffers = client->packetBuffers;

    const protools::MIDIPacket noteOn = packet(5, 0x90, 60, 100);
    const protools::MIDIPacket noteOff = packet(17, 0x80, 60, 0);
    // Node 0's packets go to buffers[1] and the all-channel node's packets go to buffers[17].
    EXPECT_EQ(midi->queuePacket(client, 0, &noteOn), 0);
    EXPECT_EQ(midi->queuePacket(client, 0, &noteOff), 0);
    EXPECT_EQ(midi->queuePacket(client, kAllChannelNode, &noteOn), 0);
    EXPECT_EQ(midi->queuePacket(client, 1, &noteOn), kUnknownHandle);   // not open
    // 17 is past the all-channel node, and a null client is unknown.
    EXPECT_EQ(midi->queuePacket(client, 17, &noteOn), kUnknownHandle);
    EXPECT_EQ(midi->queuePacket(nullptr, 0, &noteOn), kUnknownHandle);
    EXPECT_EQ(node(client, 0).queued, 2);
    EXPECT_EQ(buffers[1]->count, 0);   // nothing before the block starts

    midi->nextBlock();
    // Packets are delivered in queue order, each keeping its frame offset and bytes.
    ASSERT_EQ(buffers[1]->count, 2);
    ASSERT_NE(buffers[1]->packets, nullptr);
    EXPECT_EQ(buffers[1]->packets[0].frameOffset, 5);
    EXPECT_EQ(buffers[1]->packets[1].frameOffset, 17);
    EXPECT_EQ(buffers[1]->packets[1].data[0], 0x80);
    EXPECT_EQ(buffers[17]->count, 1);
    EXPECT_EQ(buffers[17]->packets[0].data[1], 60);
    EXPECT_EQ(buffers[2]->count, 0);

    midi->nextBlock();
    // With nothing queued since the last block, the entry is left empty with a null packet array.
    EXPECT_EQ(buffers[1]->count, 0);
    EXPECT_EQ(buffers[1]->packets, nullptr);

    // Closing a node drops what it had waiting.
    EXPECT_EQ(midi->queuePacket(client, 0, &noteOn), 0);
    EXPECT_EQ(client->CloseChannelNode(0), 0);
    EXPECT_EQ(client->OpenChannelNode(0, "A", 0, 0), 0);
    midi->nextBlock();
    // The reopened node starts with an empty queue.
    EXPECT_EQ(buffers[1]->count, 0);

    // A careless engine's buffer, as the plug-in must survive it.
    EXPECT_EQ(midi->setRawPacketBuffer(client, 1, -3, true), 0);
    EXPECT_EQ(buffers[1]->count, -3);
    EXPECT_NE(buffers[1]->packets, nullptr);
    EXPECT_EQ(midi->setRawPacketBuffer(client, 1, 4, false), 0);
    EXPECT_EQ(buffers[1]->packets, nullptr);
    // Entries 18 and 0 are both refused.
    EXPECT_EQ(midi->setRawPacketBuffer(client, 18, 1, false), kUnknownHandle);
    EXPECT_EQ(midi->setRawPacketBuffer(client, 0, 1, false), kUnknownHandle);
}

}  // namespace
