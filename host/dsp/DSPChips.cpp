/*
 * Drives a DSP chip's host port for the 32-bit Onyx and Presto chips and the DSP321 chips. Each
 * COnyxChipDSP operation first asks UsesAccessors: if so, it forwards to the DsiCompat calls.
 * Otherwise it works directly on the five-register table through ReadRegister32 and
 * WriteRegister32, polling the status or command register against a TickCount deadline. Presto
 * only changes constants in its constructor. DSP321 reaches its two flags through DSI host bits 5
 * and 7.
 */
#include "host/dsp/DSPChips.h"

#include <atomic>

#include "host/core/DsiCompat.h"
#include "platform/mac/MacToolbox.h"

namespace {

// Ticks a 32-bit port may take to get ready (half a second).
constexpr uint32_t kWaitTicks = 30;
// Status bits of the 32-bit port.
constexpr uint32_t kStatusPortEmpty = 1;
constexpr uint32_t kStatusRoomToSend = 2;
constexpr uint32_t kStatusWordToReceive = 4;
constexpr uint32_t kStatusDSPFlag0 = 8;
constexpr uint32_t kStatusDSPFlag1 = 16;
constexpr uint32_t kStatusDSPFlag2 = 32;
constexpr uint32_t kStatusFlag6 = 64;
constexpr uint32_t kCommandPending = 1;
// The DSI's host bits for the same flags (accessor mode).
constexpr int16_t kBitWordToReceive = 0;
constexpr int16_t kBitRoomToSend = 1;
constexpr int16_t kBitDSPFlag0 = 7;
constexpr int16_t kBitDSPFlag1 = 8;
constexpr int16_t kBitDSPFlag2 = 9;
// Host flags 0, 1, 2 (masks 8, 16, 32) are the DSI's host bits 4, 5, 6.
constexpr struct {
    uint32_t mask;
    int16_t bit;
} kHostFlagBits[] = {{COnyxChipDSP::kHostFlag0, 4}, {COnyxChipDSP::kHostFlag1, 5}, {COnyxChipDSP::kHostFlag2, 6}};
// The send pattern of SendWords: a wait on the first word whose counter,
// starting here, reaches 0, and on every sixth after it.
constexpr uint32_t kSendCycleStart = 4;
// Example: cycle is 4 for word 0, 5 for word 1, and 0 for word 2, so words 2, 8, 14 and so on take
// the waiting send.
constexpr uint32_t kSendCycle = 6;

constexpr int32_t kSignBit24 = 0x800000;
// Example: a receive value of 0xFFFFFF is at least 0x800000, so it becomes 0xFFFFFFFF, which is
// -1.
constexpr uint32_t kSignExtension = 0xFF000000u;

// Whether the tick clock has reached `deadline` (wrapping safely).
bool reached(uint32_t deadline) { return static_cast<int32_t>(mac::TickCount() - deadline) >= 0; }
// The signed difference keeps the test right across counter wrap: deadline 5 with the clock at
// 0xFFFFFFFE gives -7, not reached. reached also accepts the deadline tick itself, while passed
// needs the tick after it.
bool passed(uint32_t deadline) { return static_cast<int32_t>(mac::TickCount() - deadline) > 0; }

}  // namespace

// ---- the 32-bit port ---------------------------------------------------------------------

COnyxChipDSP::COnyxChipDSP() { portAddressBase = 8389056; }

// Direct-mode methods check this before touching registers, because ReadRegister32 and
// WriteRegister32 dereference the table without checks.
bool COnyxChipDSP::HasRegisters() const {
    if (!wordPort) return false;
    for (int n = kControl; n <= kReceive; ++n) {
        if (!wordPort[n]) return false;
    }
    return true;
}

uint32_t COnyxChipDSP::ReadRegister32(Register which) {
    HostPortPause();
    const uint32_t value = std::atomic_ref<uint32_t>(*wordPort[which]).load();
    HostPortPause();
    return value;
}

void COnyxChipDSP::WriteRegister32(Register which, uint32_t value) {
    HostPortPause();
    std::atomic_ref<uint32_t>(*wordPort[which]).store(value);
    ReportRegisterWrite(wordPort[which]);
    HostPortPause();
}

bool COnyxChipDSP::StatusHas(uint32_t mask) { return (ReadRegister32(kStatus) & mask) != 0; }

int32_t COnyxChipDSP::HostBit(int16_t bit) {
    uint8_t value = 0;
    DsiCompatGetHostBit(dsp, bit, &value);
    return value ? 1 : 0;
}

void COnyxChipDSP::SetHostPort(protools::DSPInformationRecord* block) { SetHostPortViews(block); }

// The status is tested once before the deadline is taken, so a bit already set answers 0 without
// waiting. A chip without registers also answers 0.
int32_t COnyxChipDSP::WaitHostStatus(int32_t mask) {
    if (UsesAccessors()) return DsiCompatWaitHostFlag(dsp, mask);
    if (!dsp) return kDAEHostPortNoDSP;
    if (!HasRegisters()) return 0;
    const uint32_t bits = static_cast<uint32_t>(mask) & 0xFF;
    if (StatusHas(bits)) return 0;
    const uint32_t deadline = mac::TickCount() + kWaitTicks;
    for (;;) {
        if (StatusHas(bits)) return 0;
        if (reached(deadline)) return kDAEHostPortTimedOut;
    }
}

// The command register's bit 0 stays set until the chip takes the vector.
bool COnyxChipDSP::WaitCommandAccepted() {
    if ((ReadRegister32(kCommand) & kCommandPending) == 0) return true;
    const uint32_t deadline = mac::TickCount() + kWaitTicks;
    for (;;) {
        if ((ReadRegister32(kCommand) & kCommandPending) == 0) return true;
        if (passed(deadline)) return false;
    }
}

int32_t COnyxChipDSP::DoHostCommand(int16_t number) {
    // Example: number 3 with base 58 gives vector 122, written as 123 with the pending bit. A
    // Presto's base 74 gives 154.
    const int32_t vector = (number + onyxCommandBase) * 2;
    if (UsesAccessors()) {
        return DsiCompatDoHostCommand(dsp, static_cast<int16_t>(static_cast<uint16_t>(vector)),
                                      protools::kDSIWaitForever);
    }
    if (!dsp || !HasRegisters()) return 0;
    // A command the chip never takes is reported, not dropped in silence.
    if (!WaitCommandAccepted()) return kDAEHostPortTimedOut;
    WriteRegister32(kCommand, static_cast<uint32_t>(vector) | kCommandPending);
    return WaitCommandAccepted() ? 0 : kDAEHostPortTimedOut;
}

int32_t COnyxChipDSP::DoHostCommandOnEmptyHostPort(int16_t number) {
    if (UsesAccessors()) {
        return DsiCompatDoHostCommandOnEmptyHostPort(dsp, (number + onyxCommandBase) * 2, protools::kDSIWaitForever);
    }
    // The empty-port wait's status is dropped, and DoHostCommand then still waits on the pending
    // bit.
    WaitHostStatus(kStatusPortEmpty);
    return DoHostCommand(number);
}

int32_t COnyxChipDSP::SendWord(uint32_t word) {
    if (UsesAccessors()) return DsiCompatSendLo24of32(dsp, word, protools::kDSIWaitForever);
    if (!dsp || !HasRegisters()) return 0;
    if (const int32_t status = WaitHostStatus(kStatusPortEmpty)) return status;
    WriteRegister32(kTransmit, word);
    return WaitHostStatus(kStatusPortEmpty);
}

int32_t COnyxChipDSP::ReceiveWord() {
    if (UsesAccessors()) {
        int32_t word = 0;
        DsiCompatGetLo24ofS32(dsp, &word, protools::kDSIWaitForever);
        return word;
    }
    if (!dsp || !HasRegisters()) return -1;
    if (WaitHostStatus(kStatusWordToReceive) != 0) return -1;
    const uint32_t value = ReadRegister32(kReceive);
    return static_cast<int32_t>(value < kSignBit24 ? value : value | kSignExtension);
}

int32_t COnyxChipDSP::SendWords(const uint32_t* words, uint32_t count) {
    if (UsesAccessors()) {
        return DsiCompatSendLo24of32Check(dsp, words, static_cast<int32_t>(count), kDSIBlockTimeout);
    }
    // A count of 0 returns before words[count - 1], which would otherwise index far past the
    // buffer.
    if (!dsp || !words || count == 0) return 0;
    uint32_t cycle = kSendCycleStart;
    for (uint32_t i = 0; i + 1 < count; ++i) {
        // Only the waiting send can fail; a word the port had no room for
        // waits too, so a block arrives whole.
        if (cycle == 0 || !TrySendWord(words[i])) {
            if (const int32_t status = SendWord(words[i])) return status;
        }
        cycle = (cycle + 1) % kSendCycle;
    }
    // The last word always takes the waiting send, so its status is the answer when nothing failed
    // before it.
    return SendWord(words[count - 1]);
}

int32_t COnyxChipDSP::ReceiveWords(int32_t* words, uint32_t count) {
    if (UsesAccessors()) {
        return DsiCompatGetLo24ofS32Check(dsp, words, static_cast<int32_t>(count), kDSIBlockTimeout);
    }
    if (!dsp || !words) return 0;
    // A word that did not arrive in time is stored as -1, and the loop goes on, so this path
    // always answers 0.
    for (uint32_t i = 0; i < count; ++i) words[i] = ReceiveWord();
    return 0;
}

int32_t COnyxChipDSP::SetLeftRightBit(int32_t) { return 0; }

int32_t COnyxChipDSP::TrySendWord(uint32_t word) {
    // A timeout of 0 turns the DSI send into a single non-waiting try.
    if (UsesAccessors()) return DsiCompatSendLo24of32(dsp, word, 0) == 0 ? 1 : 0;
    if (!CanSendWord()) return 0;
    WriteRegister32(kTransmit, word);
    return 1;
}

int32_t COnyxChipDSP::TryReceiveWord(uint8_t* success) {
    if (UsesAccessors()) {
        int32_t word = 0;
        const int32_t status = DsiCompatGetLo24ofS32(dsp, &word, 0);
        if (success) *success = status == 0 ? 1 : 0;
        return word;
    }
    if (success) *success = 0;
    if (!dsp || !CanReceiveWord()) return -1;
    // Unlike ReceiveWord, the register value is not sign-extended from bit 23.
    const auto value = static_cast<int32_t>(ReadRegister32(kReceive));
    if (success) *success = 1;
    return value;
}

int32_t COnyxChipDSP::StatusFlag(int16_t hostBit, uint32_t statusMask) {
    if (UsesAccessors()) return HostBit(hostBit);
    return HasRegisters() && StatusHas(statusMask) ? 1 : 0;
}

int32_t COnyxChipDSP::CanSendWord() { return StatusFlag(kBitRoomToSend, kStatusRoomToSend); }
int32_t COnyxChipDSP::CanReceiveWord() { return StatusFlag(kBitWordToReceive, kStatusWordToReceive); }
uint8_t COnyxChipDSP::IsDSPFlagSet() { return static_cast<uint8_t>(StatusFlag(kBitDSPFlag0, kStatusDSPFlag0)); }
int32_t COnyxChipDSP::IsDSPFlag1Set() { return StatusFlag(kBitDSPFlag1, kStatusDSPFlag1); }
int32_t COnyxChipDSP::IsDSPFlag2Set() { return StatusFlag(kBitDSPFlag2, kStatusDSPFlag2); }

void COnyxChipDSP::ChangeHostFlags(uint32_t mask, bool set) {
    if (UsesAccessors()) {
        for (const auto& flag : kHostFlagBits) {
            if (mask & flag.mask) DsiCompatSetHostBit(dsp, flag.bit, set ? 1 : 0);
        }
        return;
    }
    if (!HasRegisters()) return;
    const uint32_t control = ReadRegister32(kControl);
    // Read-modify-write of the whole control register, so bits outside mask keep their value.
    WriteRegister32(kControl, set ? control | mask : control & ~mask);
}

void COnyxChipDSP::SetHostFlags(uint32_t mask) { ChangeHostFlags(mask, true); }
void COnyxChipDSP::ClearHostFlags(uint32_t mask) { ChangeHostFlags(mask, false); }

int32_t COnyxChipDSP::TestHostFlags(uint32_t mask) {
    uint32_t set = 0;
    if (UsesAccessors()) {
        for (const auto& flag : kHostFlagBits) {
            if ((mask & flag.mask) && HostBit(flag.bit)) set |= flag.mask;
        }
    } else if (HasRegisters()) {
        set = ReadRegister32(kControl);
    } else {
        return 0;
    }
    // Example: mask 24 (flags 0 and 1) with both set gives set 24 and answers 1. In accessor mode,
    // a mask with any bit outside the three flags answers 0.
    return (set & mask) == mask ? 1 : 0;
}

void COnyxChipDSP::DiscardReceivedWord() {
    if (!UsesAccessors() && HasRegisters()) ReadRegister32(kReceive);
}

int32_t COnyxChipDSP::IsStatusFlag6Set() {
    if (UsesAccessors() || !HasRegisters()) return 0;
    // Answers the raw bit, 64 when set, not 1.
    return static_cast<int32_t>(ReadRegister32(kStatus) & kStatusFlag6);
}

int32_t COnyxChipDSP::ChangeBits(int32_t space, uint32_t address, uint32_t mask, uint32_t bits) {
    switch (space) {
        // The mask and bits come from the three callers: set passes mask 0 with bits, write passes
        // an all-ones mask with the value, and clear passes mask equal to bits with 0. The result
        // is narrowed to 16 bits and then widened with its sign.
        case 0: return static_cast<int16_t>(ChangeXBits(address, mask, bits));
        case 1: return static_cast<int16_t>(ChangeYBits(address, mask, bits));
        case 2: return static_cast<int16_t>(ChangePBits(address, mask, bits));
        default: return 0;
    }
}

int32_t COnyxChipDSP::SetMemoryBits(int32_t space, uint32_t address, uint32_t bits) {
    return ChangeBits(space, address, 0, bits);
}

int32_t COnyxChipDSP::WriteMemoryWord(int32_t space, uint32_t address, uint32_t value) {
    return ChangeBits(space, address, 0xFFFFFFFFu, value);
}

int32_t COnyxChipDSP::ClearMemoryBits(int32_t space, uint32_t address, uint32_t bits) {
    return ChangeBits(space, address, bits, 0);
}

CPrestoChipDSP::CPrestoChipDSP() {
    // These replace the Onyx constants, and a larger onyxCommandBase shifts every command vector.
    portAddressBase = 8394752;
    onyxCommandBase = 74;
    nullInputPort = 511;
    nullOutputPort = 510;
}

// ---- DSP321 chips --------------------------------------------------------------------------

namespace {
constexpr int16_t kBit321HostFlag = 5;
constexpr int16_t kBit321DSPFlag = 7;
}  // namespace

C321ChipDSP::C321ChipDSP() {
    // Only hostCommandBase is set, not onyxCommandBase, since this class derives from CGenericDSP.
    hostCommandBase = 58;
    portAddressBase = 8394752;
    nullInputPort = 511;
    nullOutputPort = 510;
}

uint8_t C321ChipDSP::IsHostFlagSet() {
    uint8_t flag = 0;
    // A failing DSI call leaves flag at 0, so it reads as clear.
    DsiCompatGetHostBit(dsp, kBit321HostFlag, &flag);
    return flag;
}

uint8_t C321ChipDSP::IsDSPFlagSet() {
    uint8_t flag = 0;
    DsiCompatGetHostBit(dsp, kBit321DSPFlag, &flag);
    return flag;
}

void C321ChipDSP::SetHostFlag() { DsiCompatSetHostBit(dsp, kBit321HostFlag, 1); }
void C321ChipDSP::ClearHostFlag() { DsiCompatSetHostBit(dsp, kBit321HostFlag, 0); }
