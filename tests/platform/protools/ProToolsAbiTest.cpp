// The byte-exact records are pinned by static_asserts in the header; these
// tests cover what those cannot: the slots of the host's MIDI client object
// and the records that carry full 64-bit addresses.
#include "platform/protools/ProToolsAbi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "platform/protools/HostFrameworks.h"
#include "tests/platform/protools/VirtualSlot.h"

namespace {

// slotOf reads the slot index out of the member pointer's bits. The gaps between expected slots
// (0, 3, 6) are held by other virtual entries of the class, so adding, removing or reordering any
// virtual in DirectMIDIClient moves these numbers.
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
        // Empty overrides make the class concrete, so a real object exists whose bytes can be
        // inspected.
        int16_t OpenChannelNode(int32_t, const char*, int32_t, int32_t) override { return 0; }
        int16_t OpenAllChannelNode(int32_t) override { return 0; }
        int16_t CloseChannelNode(int32_t) override { return 0; }
        void NameChannelNode(int32_t, const char*) override {}
        void GetTempo(double*) override {}
        void SetNodeChannel(int32_t, uint8_t) override {}
    } client;
    // Zero-filled so the table is only compared by address, never read.
    protools::MIDIPacketBuffer* table[protools::kMIDIPacketBufferEntries] = {};
    client.packetBuffers = table;
    void* words[2];
    // Copies the first two pointer-sized words of the DirectMIDIClient subobject. Word 0 is the
    // table pointer and word 1 must be packetBuffers. A data member placed before it, or a second
    // base, would break the check.
    std::memcpy(words, static_cast<C*>(&client), sizeof words);
    EXPECT_EQ(words[1], static_cast<void*>(table));
}

TEST(ProToolsAbi, AddressFieldsHoldFull64BitPointers) {
    // Bits are set above the low 32, so any field that stores the value in 32 bits loses them and
    // fails the comparisons below.
    auto* high = reinterpret_cast<void*>(static_cast<uintptr_t>(0x7f12345678abcdefULL));
    // Positional initialisation: the fourth member must be hostReference and the fifth processID,
    // or the checks below read the wrong fields.
    protools::PlugInIdentity identity{fourCC("Zrnt"), fourCC("Zrnp"), fourCC("ZrRT"), high, 9};
    EXPECT_EQ(identity.hostReference, high);
    EXPECT_EQ(identity.processID, 9);

    // A description word holds a pointer; the byte length counts whole words.
    protools::DescriptionWord words[3] = {1, reinterpret_cast<protools::DescriptionWord>(high), 4};
    // The start and the read position are the same array, and the length is its byte size.
    protools::FlatDescription flat{words, words, static_cast<intptr_t>(sizeof words)};
    // Three words give 3 * sizeof(void*), 24 on a 64-bit build, only if a DescriptionWord is
    // pointer-wide.
    EXPECT_EQ(flat.length, 3 * static_cast<intptr_t>(sizeof(void*)));
    EXPECT_EQ(reinterpret_cast<void*>(flat.readPosition[1]), high);

    protools::RenderWord record[8] = {};
    record[protools::kRenderCustomDataWord] = reinterpret_cast<protools::RenderWord>(high);
    // Reading index 2 pins kRenderCustomDataWord to 2 and shows a render word keeps the full
    // address.
    EXPECT_EQ(reinterpret_cast<void*>(record[2]), high);

    // The MIDI block: 3 leading words and 50 node pointers.
    EXPECT_EQ(sizeof(protools::ProcessMIDIBlock), sizeof(void*) * 51 + 2 * sizeof(int32_t));
    // thirdNodeTable must be the last member with no padding after it, so the size check above
    // leaves no hidden gap.
    EXPECT_EQ(offsetof(protools::ProcessMIDIBlock, thirdNodeTable) +
                  sizeof(protools::ProcessMIDIBlock::thirdNodeTable),
              sizeof(protools::ProcessMIDIBlock));

    // Request payloads: the answers' addresses survive in full.
    intptr_t reference = 0;
    int32_t value = 0;
    // firstAnswer is the first member and points at reference. The write through it shows an
    // answer slot is a full intptr_t.
    protools::HostRequestDSPPayload payload{&reference, &value, high, 4, 3, 2, 1};
    *payload.firstAnswer = reinterpret_cast<intptr_t>(high);
    EXPECT_EQ(reference, reinterpret_cast<intptr_t>(high));
}

// The DSP information record: the byte-wide host port's registers at byte
// 4n + 3, five full-width register addresses, and the four words.
TEST(ProToolsAbi, DSPInformationRecordFields) {
    protools::DSPInformationRecord info{};
    auto* bytes = reinterpret_cast<unsigned char*>(&info);
    // hostPortByte(n) gives byte 4n + 3. Register 0 lands at byte 3, register 5 at 23, and
    // register 7 at 31. The vector and status constants must name the bytes of registers 1 and 2.
    for (int n = 0; n < 8; ++n) info.hostPort[protools::hostPortByte(n)] = static_cast<uint8_t>(0xA0 + n);
    EXPECT_EQ(bytes[3], 0xA0);
    EXPECT_EQ(bytes[protools::kHostPortVector], 0xA1);
    EXPECT_EQ(bytes[protools::kHostPortStatus], 0xA2);
    EXPECT_EQ(bytes[23], 0xA5);
    EXPECT_EQ(bytes[27], 0xA6);
    EXPECT_EQ(bytes[31], 0xA7);
    auto* high = reinterpret_cast<uint32_t*>(static_cast<uintptr_t>(0x7f12345678abcdecULL));
    info.registers[4] = high;
    uint32_t* stored = nullptr;
    // The eight port words fill bytes 0 to 31, so registers[4] starts at 32 + 4 * 8 = 64 on a
    // 64-bit build.
    std::memcpy(&stored, bytes + 32 + 4 * sizeof(void*), sizeof stored);
    EXPECT_EQ(stored, high);
    info.infoWord32 = 32;
    info.infoWord44 = 44;
    info.infoWord56 = 56;
    info.infoWord68 = -68;
    int32_t words[4];
    // The five registers end at 32 + 5 * 8 = 72. The four 32-bit words take bytes 72 to 87, giving
    // the record size of 88.
    std::memcpy(words, bytes + 72, sizeof words);
    EXPECT_EQ(words[0], 32);
    EXPECT_EQ(words[1], 44);
    EXPECT_EQ(words[2], 56);
    EXPECT_EQ(words[3], -68);
    EXPECT_EQ(protools::kDSPInfoRecordSize, 88);
}

TEST(ProToolsAbi, DispatcherRecordCarriesFullAddresses) {
    auto* chip = reinterpret_cast<protools::DSIDSPRecord*>(static_cast<uintptr_t>(0x7f0000001000ULL));
    const protools::DispatcherRecord record{1, protools::kDispatchAfterPauseShell, 268,
                                            static_cast<intptr_t>(0x7f12345678abcdefLL), chip, 0};
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    int32_t one = 0, kind = 0;
    int16_t selector = 0;
    intptr_t routine = 0;
    protools::DSIDSPRecord* dsp = nullptr;
    std::memcpy(&one, bytes, 4);
    std::memcpy(&kind, bytes + 4, 4);
    std::memcpy(&selector, bytes + 8, 2);
    // The fields sit at bytes 0, 4 and 8, then the routine at 16, with the 2-byte selector padded
    // up to the pointer alignment. dsp follows at 24.
    std::memcpy(&routine, bytes + 16, sizeof routine);
    std::memcpy(&dsp, bytes + 24, sizeof dsp);
    EXPECT_EQ(one, 1);
    // Pins kDispatchAfterPauseShell at 2.
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(selector, 268);
    EXPECT_EQ(routine, static_cast<intptr_t>(0x7f12345678abcdefLL));
    EXPECT_EQ(dsp, chip);
    // A host-code handler answers an address.
    static_assert(std::is_same_v<protools::HostCodeHandler, intptr_t (*)(uint32_t)>);
}

TEST(ProToolsAbi, AHandleIsTheAddressOfItsBlocksMasterPointer) {
    char data[4] = {'a', 'b', 'c', 'd'};
    mac::HandleBlock block{data, sizeof data, mac::kHandleMagic, 0};
    // A handle is the address of the block's master pointer. The cast back to HandleBlock* holds
    // only while master is the block's first member.
    mac::Handle handle = &block.master;
    EXPECT_EQ(reinterpret_cast<mac::HandleBlock*>(handle)->size, 4u);
    // Dereferencing once gives the master pointer, which points at data.
    EXPECT_EQ((*handle)[2], 'c');
}

}  // namespace
