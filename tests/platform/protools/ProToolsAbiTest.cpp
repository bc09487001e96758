// The byte-exact records are pinned by static_asserts in the header; these
// tests cover what those cannot: the slots of the host's MIDI client object
// and the records that carry full 64-bit addresses.
#include "platform/protools/ProToolsAbi.h"

#include <gtest/gtest.h>

#include <cstring>
#include "tests/platform/protools/VirtualSlot.h"

namespace {

TEST(ProToolsAbi, MIDIClientOperationsSitInTheSlotsTheHostCalls) {
    using C = protools::DirectMIDIClient;
    EXPECT_EQ(slotOf(&C::OpenChannelNode), 0u);
    EXPECT_EQ(slotOf(&C::OpenAllChannelNode), 3u);
    EXPECT_EQ(slotOf(&C::CloseChannelNode), 6u);
    EXPECT_EQ(slotOf(&C::NameChannelNode), 9u);
    EXPECT_EQ(slotOf(&C::GetTempo), 10u);
    EXPECT_EQ(slotOf(&C::SetNodeChannel), 14u);
    // The packet-buffer table is the word after the table pointer.
    struct Client : C {
        int16_t OpenChannelNode(int32_t, const char*, int32_t, int32_t) override { return 0; }
        int16_t OpenAllChannelNode(int32_t) override { return 0; }
        int16_t CloseChannelNode(int32_t) override { return 0; }
        void NameChannelNode(int32_t, const char*) override {}
        void GetTempo(double*) override {}
        void SetNodeChannel(int32_t, uint8_t) override {}
    } client;
    protools::MIDIPacketBuffer* table[protools::kMIDIPacketBufferEntries] = {};
    client.packetBuffers = table;
    void* words[2];
    std::memcpy(words, static_cast<C*>(&client), sizeof words);
    EXPECT_EQ(words[1], static_cast<void*>(table));
}

TEST(ProToolsAbi, AddressFieldsHoldFull64BitPointers) {
    auto* high = reinterpret_cast<void*>(static_cast<uintptr_t>(0x7f12345678abcdefULL));
    protools::PlugInIdentity identity{fourCC("Zrnt"), fourCC("Zrnp"), fourCC("ZrRT"), high, 9};
    EXPECT_EQ(identity.hostReference, high);
    EXPECT_EQ(identity.processID, 9);

    // A description word holds a pointer; the byte length counts whole words.
    protools::DescriptionWord words[3] = {1, reinterpret_cast<protools::DescriptionWord>(high), 4};
    protools::FlatDescription flat{words, words, static_cast<intptr_t>(sizeof words)};
    EXPECT_EQ(flat.length, 3 * static_cast<intptr_t>(sizeof(void*)));
    EXPECT_EQ(reinterpret_cast<void*>(flat.readPosition[1]), high);

    protools::RenderWord record[8] = {};
    record[protools::kRenderCustomDataWord] = reinterpret_cast<protools::RenderWord>(high);
    EXPECT_EQ(reinterpret_cast<void*>(record[2]), high);

    // The MIDI block: 3 leading words and 50 node pointers.
    EXPECT_EQ(sizeof(protools::ProcessMIDIBlock), sizeof(void*) * 51 + 2 * sizeof(int32_t));
    EXPECT_EQ(offsetof(protools::ProcessMIDIBlock, thirdNodeTable) +
                  sizeof(protools::ProcessMIDIBlock::thirdNodeTable),
              sizeof(protools::ProcessMIDIBlock));

    // Request payloads: the answers' addresses survive in full.
    intptr_t reference = 0;
    int32_t value = 0;
    protools::HostRequestDSPPayload payload{&reference, &value, high, 4, 3, 2, 1};
    *payload.firstAnswer = reinterpret_cast<intptr_t>(high);
    EXPECT_EQ(reference, reinterpret_cast<intptr_t>(high));
}

TEST(ProToolsAbi, AHandleIsTheAddressOfItsBlocksMasterPointer) {
    char data[4] = {'a', 'b', 'c', 'd'};
    mac::HandleBlock block{data, sizeof data, mac::kHandleMagic, 0};
    mac::Handle handle = &block.master;
    EXPECT_EQ(reinterpret_cast<mac::HandleBlock*>(handle)->size, 4u);
    EXPECT_EQ((*handle)[2], 'c');
}

}  // namespace
