/*
 * CProcessDSP's locking and its message protocol with the plug-in's program on the chip. Each
 * message is the message host command followed by the code and its values, one host-port word
 * each, through HostCommandThenData; replies come back in the same call. Transaction and
 * DSPTransaction wrap messages in Lock/Unlock, which enter the engine's critical section when
 * Initialize made one. Flags, ports and split values are turned into words by the helpers below.
 * SetStateData checks both handles before anything is sent, then streams the blocks after its
 * header message.
 */
#include "host/dsp/ProcessDSP.h"

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/ProcessGroupInterface.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacToolbox.h"

namespace {

// Message codes of the plug-in's program on the chip.
constexpr uint32_t kQueryShellMessage = 0;
constexpr uint32_t kConnectInputMessage = 1;
constexpr uint32_t kConnectOutputMessage = 2;
// The codes without a name are sent by the Send/Query method of the same number.
constexpr uint32_t kMessage3 = 3;
constexpr uint32_t kMessage4 = 4;
constexpr uint32_t kFlagMessage6 = 6;
constexpr uint32_t kFlagMessage7 = 7;   // also the single-port message
constexpr uint32_t kPortPairMessage = 8;
constexpr uint32_t kStateDataMessage = 9;
constexpr uint32_t kMessage11 = 11;
constexpr uint32_t kMessage12 = 12;
constexpr uint32_t kMessage13 = 13;
constexpr uint32_t kMessage14 = 14;
constexpr uint32_t kMessage15 = 15;
constexpr uint32_t kTimeOfDayMessage = 16;

// A value the message leaves unused.
constexpr uint32_t kNoValue = 0xFFFFFFFFu;
// kFlagSet and kLow24 share the value 0xFFFFFF but serve different roles: one is the word sent for
// a true flag, the other the mask for the low part of a split value.
constexpr uint32_t kFlagSet = 0xFFFFFFu;
constexpr uint32_t kLow24 = 0xFFFFFFu;

// A signed value as the host-port word that carries it.
uint32_t word(int32_t value) { return static_cast<uint32_t>(value); }
// Any nonzero flag, 1 or 2 alike, goes as kFlagSet, never as the flag's own value.
uint32_t flagWord(uint8_t flag) { return flag ? kFlagSet : 0; }

// High part x 2^24 + low 24 bits, wrapping in 32 bits.
uint32_t joinParts(int32_t high, int32_t low) {
    // Example: high 1 and low 0x1000005 give 16777216 + 5 = 16777221, because the low part loses
    // its bits above 24. High -1 gives 0xFF000000 plus the low bits; a high part of 256 is shifted
    // out entirely and adds 0.
    return (static_cast<uint32_t>(high) << 24) + (static_cast<uint32_t>(low) & kLow24);
}

// DebugStr takes a length-prefixed Pascal string, so the C text is converted into a 256-byte
// buffer first.
void debugMessage(const char* text) {
    unsigned char message[256];
    mac::CopyCStringToPascal(text, message);
    mac::DebugStr(message);
}

// Whether `handle` is a live handle holding `count` 32-bit words.
bool holdsWords(mac::Handle handle, uint32_t count) {
    // Example: a count of 3 needs at least 12 bytes, so a 13-byte handle passes and an 11-byte one
    // fails.
    return mac::GetHandleSize(handle) >= static_cast<int64_t>(count) * 4;
}

}  // namespace

CProcessDSP::CProcessDSP() = default;

CProcessDSP::~CProcessDSP() {
    if (section) FicDeleteCriticalSection(section);
}

int32_t CProcessDSP::Initialize(DSPReference reference) {
    const int32_t status = CDSP::Initialize(reference);
    // The count of entered sections starts again from 0 on every Initialize.
    lockDepth = 0;
    protools::HostServices* services = GetHostServices();
    // A second Initialize keeps the section it has.
    if (!section && (!services || services->ServicesAvailable() > 0)) section = FicCreateCriticalSection();
    return status;
}

int32_t CProcessDSP::Lock() {
    if (section) {
        FicEnterCriticalSection(section);
        // This count is changed only here and in Unlock.
        lockDepth.fetch_add(1, std::memory_order_relaxed);
    }
    uint8_t idle = 0;
    // The lock is held whatever this answers; DSPTransaction discards it. An answer of 0 means
    // `busy` was already 1, as in a transaction nested on the same thread or any overlap when
    // there is no section.
    return busy.compare_exchange_strong(idle, 1, std::memory_order_relaxed) ? 1 : 0;
}

void CProcessDSP::Unlock() {
    // `busy` is cleared before the section is left, so the next thread to enter finds the chip
    // idle. A nested transaction's inner Unlock clears it while the outer one still runs.
    busy.store(0, std::memory_order_relaxed);
    if (section) {
        lockDepth.fetch_sub(1, std::memory_order_relaxed);
        FicLeaveCriticalSection(section);
    }
}

int32_t CProcessDSP::Synchronize() {
    if (!section) return 0;
    // Entering blocks until another thread's transaction has left; the section is then released at
    // once, so no transaction is held afterwards.
    FicEnterCriticalSection(section);
    // The engine's status of leaving is narrowed to 16 bits and sign-extended.
    return static_cast<int16_t>(FicLeaveCriticalSection(section));
}

int32_t CProcessDSP::InitShell() {
    DSPTransaction transaction(*this);
    // The command number comes from initShellHostCommand (0 unless set); StartShell uses
    // startShellHostCommand (1 unless set).
    DoHostCommand(initShellHostCommand);
    return 0;
}

int32_t CProcessDSP::StartShell() {
    DSPTransaction transaction(*this);
    DoHostCommand(startShellHostCommand);
    return 0;
}

int32_t CProcessDSP::GetDSPCodeInfo(int16_t selector, intptr_t argument) {
    const int32_t answer = GroupGetDSPCodeInfo(GetDSP(), selector, argument);
    // kDAENoDSPCodeGroup means no plug-in group answered, so the DSI's own answer is asked next;
    // both answers are narrowed to 16 bits.
    if (answer != kDAENoDSPCodeGroup) return static_cast<int16_t>(answer);
    return static_cast<int16_t>(SGetDSPCodeInfo(GetDSP(), selector, argument));
}

// ---- messages -------------------------------------------------------------------------

void CProcessDSP::Message(int32_t replyCount, int32_t* replies, std::initializer_list<uint32_t> words) {
    // The caller must already hold the transaction. Words go in list order after the command, and
    // `replyCount` replies are written to `replies`.
    HostCommandThenData(messageHostCommand, replyCount, replies, words);
}

void CProcessDSP::Transaction(int32_t replyCount, int32_t* replies, std::initializer_list<uint32_t> words) {
    DSPTransaction transaction(*this);
    Message(replyCount, replies, words);
}

// Example: port 5 with the default base 65472 goes as 65477; port -1 goes as 65471.
uint32_t CProcessDSP::PortWord(int32_t port) const { return word(port + portAddressBase); }

int32_t CProcessDSP::QueryShell() {
    int32_t reply = 0;
    DSPTransaction transaction(*this);
    // The query is sent twice inside one transaction: the first transfer reads the one reply, the
    // second sends the same words and reads none.
    Message(1, &reply, {kQueryShellMessage, kNoValue, kNoValue});
    Message(0, nullptr, {kQueryShellMessage, kNoValue, kNoValue});
    return reply;
}

int32_t CProcessDSP::ConnectInput(int16_t a, int16_t b, int16_t c, int16_t port) {
    Transaction(0, nullptr, {kConnectInputMessage, word(a), word(b), word(c), PortWord(port)});
    return 0;
}

int32_t CProcessDSP::ConnectOutput(int16_t a, int16_t b, int16_t c, int16_t port) {
    Transaction(0, nullptr, {kConnectOutputMessage, word(a), word(b), word(c), PortWord(port)});
    return 0;
}

void CProcessDSP::DisconnectInput(int16_t a, int16_t b, int16_t c) {
    // With the default null port 63, the chip receives 63 + 65472 = 65535.
    ConnectInput(a, b, c, static_cast<int16_t>(nullInputPort));
}

void CProcessDSP::DisconnectOutput(int16_t a, int16_t b, int16_t c) {
    ConnectOutput(a, b, c, static_cast<int16_t>(nullOutputPort));
}

int32_t CProcessDSP::SendMessage3(int16_t a, int16_t b, int16_t c) {
    Transaction(0, nullptr, {kMessage3, word(a), word(b), word(c)});
    return 0;
}

int32_t CProcessDSP::SendMessage4(int16_t a, int16_t b, int16_t c) {
    Transaction(0, nullptr, {kMessage4, word(a), word(b), word(c)});
    return 0;
}

int32_t CProcessDSP::SendFlagMessage6(int16_t a, int16_t b, uint8_t flag) {
    Transaction(0, nullptr, {kFlagMessage6, word(a), word(b), flagWord(flag)});
    return 0;
}

int32_t CProcessDSP::SendFlagMessage7(int16_t a, int16_t b, uint8_t flag) {
    Transaction(0, nullptr, {kFlagMessage7, word(a), word(b), flagWord(flag)});
    return 0;
}

void CProcessDSP::SetSinglePort(int16_t port) {
    // singlePort is stored before the send, so it keeps the new port even though nothing here
    // reads it back.
    singlePort = port;
    Transaction(0, nullptr, {kFlagMessage7, kNoValue, kNoValue, PortWord(port)});
}

void CProcessDSP::SetPortPair(int16_t first, int16_t second) {
    portPairFirst = first;
    portPairSecond = second;
    // The first port goes before the second; both are offset by the port address base.
    Transaction(0, nullptr, {kPortPairMessage, kNoValue, kNoValue, PortWord(first), PortWord(second)});
}

void CProcessDSP::GetPortPair(int16_t* first, int16_t* second) {
    if (first) *first = portPairFirst;
    if (second) *second = portPairSecond;
}

int32_t CProcessDSP::SetStateData(mac::Handle state, uint32_t stateCount, mac::Handle second, uint32_t secondCount,
                                  int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    // Both blocks are read whole: each must be there and hold its count of
    // words (sizes in 64 bits, so no count can wrap the test).
    if (!mac::IsValidHandle(state)) {
        debugMessage("CProcessDSP::SetStateData anXStateMem == NULL.");
        return kDSPStateMemoryError;
    }
    if (!holdsWords(state, stateCount)) {
        debugMessage("CProcessDSP::SetStateData anXStateMem valid, but too small!");
        return kDSPStateMemoryError;
    }
    if (!mac::IsValidHandle(second)) {
        debugMessage("CProcessDSP::SetStateData anYStateMem == NULL.");
        return kDSPStateMemoryError;
    }
    if (!holdsWords(second, secondCount)) {
        debugMessage("CProcessDSP::SetStateData anYStateMem valid, but too small!");
        return kDSPStateMemoryError;
    }
    DSPTransaction transaction(*this);
    // The header carries d, e, c, the state word count as is, and b; `a` and the second count
    // travel later, between the blocks.
    Message(0, nullptr, {kStateDataMessage, word(d), word(e), word(c), stateCount, word(b)});
    // Each handle is locked while SendWords reads through its master pointer, so its memory stays
    // in place for the whole transfer.
    const auto sendBlock = [this](mac::Handle block, uint32_t count) {
        mac::HLock(block);
        SendWords(reinterpret_cast<const uint32_t*>(*block), count);
        mac::HUnlock(block);
    };
    sendBlock(state, stateCount);
    // A count of 0 sends no words from its block, but that block's handle must still have passed
    // the checks above.
    SendWord(secondCount);
    SendWord(word(a));
    sendBlock(second, secondCount);
    return 0;
}

int32_t CProcessDSP::QueryMessage12() {
    int32_t reply = 0;
    Transaction(1, &reply, {kMessage12, kNoValue, kNoValue});
    return reply;
}

int32_t CProcessDSP::SendMessage11(int32_t value, int32_t b, int32_t c) {
    // QueryMessage12 is a transaction of its own, so another thread's transaction can run between
    // this query and the send below.
    if (QueryMessage12() == -1) return kDAEDSPMessageRefused;
    // Example: 0x12345678 goes as 0x12 and 0x345678; -1 goes as 0xFFFFFFFF (arithmetic shift, sign
    // kept) and 0xFFFFFF.
    Transaction(0, nullptr, {kMessage11, kNoValue, kNoValue, word(c), word(b), word(value >> 24), word(value) & kLow24});
    return 0;
}

int32_t CProcessDSP::QueryMessage13(int32_t a, int32_t b) {
    int32_t reply = 0;
    Transaction(1, &reply, {kMessage13, word(a), word(b)});
    return reply;
}

void CProcessDSP::SendMessage14() { Transaction(0, nullptr, {kMessage14, kNoValue, kNoValue}); }

void CProcessDSP::SendMessage15(uint8_t flag) {
    int32_t replies[2] = {};
    // The two replies are read into a local array and dropped.
    Transaction(2, replies, {kMessage15, kNoValue, kNoValue, flag ? 1u : 0u});
}

void CProcessDSP::QueryMessage15(uint8_t flag, int32_t a, int32_t b, uint32_t* result) {
    // `result` is left untouched as well.
    if (b == -1) return;
    int32_t replies[2] = {};
    {
        DSPTransaction transaction(*this);
        // The first transfer sends a and b narrowed to 16 bits (a = 70000 goes as 4464) with no
        // flag and no replies; the second sends them unnarrowed, adds the flag and reads two
        // replies.
        Message(0, nullptr, {kMessage15, word(static_cast<int16_t>(a)), word(static_cast<int16_t>(b))});
        Message(2, replies, {kMessage15, word(a), word(b), flag ? 1u : 0u});
    }
    // The result is joined after the transaction has ended.
    if (result) *result = joinParts(replies[0], replies[1]);
}

void CProcessDSP::GetCurrentTimeOfDay(uint32_t* result) {
    if (!result) return;
    int32_t replies[2] = {};
    Transaction(2, replies, {kTimeOfDayMessage, kNoValue, kNoValue});
    if (replies[0] < 0) debugMessage("CProcessDSP::GetCurrentTimeOfDay TODHi is negative!;g");
    *result = joinParts(replies[0], replies[1]);
}

// ---- polling stand-ins ----------------------------------------------------------------

int32_t CProcessDSP::TrySendWord(uint32_t value) {
    // SendWord waits until the word is sent, so the answer is always 1.
    SendWord(value);
    return 1;
}

int32_t CProcessDSP::TryReceiveWord(uint8_t* success) {
    // Success is reported before the read, and the waiting ReceiveWord always produces a word.
    if (success) *success = 1;
    return ReceiveWord();
}
