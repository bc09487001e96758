// The simulated DSP interface framework. Its card, DSP and shell lists are
// records a test builds and hands over; the accessors read and write them the
// way a client in direct mode would. Host port and shell calls are logged and
// answer what is scripted (0 by default); each DSP record is a chip with its
// own host bits, replies and transcript (SimControl.h).
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/protools/sim/SimScript.h"

using namespace protools;
using namespace protools::sim;

namespace {

// Host bits 0 to 10; a chip holds one byte per bit, always 1 or 0.
constexpr int kHostBits = 11;
constexpr int kChipRegisters = 5;
// Steps a presented reply stays up: the host's pause after its poll and
// the pauses after the high and middle bytes.
constexpr int kReplyReadSteps = 3;
// The 32-bit port's registers and bits.
constexpr int kStatusRegister = 1;
constexpr int kCommandRegister = 2;
constexpr int kTransmitRegister = 3;
constexpr int kReceiveRegister = 4;
// Bits of the 32-bit status register, kept in step with the byte-wide status bits.
constexpr uint32_t kWideEmpty = 1;
constexpr uint32_t kWideRoomToSend = 2;
constexpr uint32_t kWideWordToReceive = 4;
constexpr uint32_t kCommandPendingBit = 1;
// The block offsets a step compares. The data bytes come in high, middle, low order, so when a
// whole word is written between two steps, the low byte, read last, already finds the new high and
// middle bytes.
constexpr size_t kWatchedBytes[] = {kHostPortControl, kHostPortVector, kHostPortStatus,
                                    kHostPortDataHigh, kHostPortDataMiddle, kHostPortDataLow};

// One simulated chip per DSP record. seen and seenRegisters hold the values the chip last knew,
// and a step treats any difference, or a reported write, as a host store. The chip's own stores go
// through store and storeRegister, which update seen too, so the chip never mistakes its own
// writes for the host's.
struct Chip {
    uint8_t hostBits[kHostBits];
    std::deque<int32_t> replies;
    std::string transcript;
    bool stalled = false;
    uint8_t* block = nullptr;
    // Indexed by block offset; a step compares only the offsets in kWatchedBytes.
    uint8_t seen[32] = {};
    uint32_t registers[kChipRegisters] = {};
    uint32_t seenRegisters[kChipRegisters] = {};
    // Writes the host side reported since the last step, whatever they stored.
    bool written[32] = {};
    bool writtenRegisters[kChipRegisters] = {};
    int64_t steps = 0;
    int replyStepsLeft = 0;   // above 0 while a reply is up

    Chip() { resetBits(); }
    void resetBits() {
        for (uint8_t& bit : hostBits) bit = 1;
    }
    void note(const std::string& line) { transcript += line + "\n"; }
};

// All the library's state behind one mutex; the calls that read or change lists, queues or chips
// take lock first.
struct Dsi {
    std::mutex lock;
    DSICardRecord* cards = nullptr;
    DSIDSPRecord* dsps = nullptr;
    DSIShellRecord* shells = nullptr;
    std::deque<int32_t> receivedWords;
    std::set<DSIShellRecord*> madeShells;
    // std::map keeps each Chip at a fixed address, so the register addresses written into DSP
    // records stay valid until the chips are cleared.
    std::map<const DSIDSPRecord*, Chip> chips;
    std::string transcriptCopy;
    // A test that unloads the library gets back what the shells held.
    ~Dsi() {
        for (DSIShellRecord* shell : madeShells) delete shell;
    }
};

// A function-local static made on first use, so control calls and framework calls share one
// instance.
Dsi& dsi() {
    static Dsi instance;
    return instance;
}

void restoreDefaults() {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    d.cards = nullptr;
    d.dsps = nullptr;
    d.shells = nullptr;
    d.receivedWords.clear();
    // Shells made by DsiCreateShell are deleted on reset; records a test handed over are only
    // forgotten.
    for (DSIShellRecord* shell : d.madeShells) delete shell;
    d.madeShells.clear();
    // Dropping the chips drops their transcripts, replies and attached blocks; a record named
    // later gets a fresh chip with all host bits at 1.
    d.chips.clear();
}

// The chip of a record (made on first use); the lock is held.
Chip& chipOf(Dsi& d, const DSIDSPRecord* dsp) { return d.chips[dsp]; }

// The next reply of a chip; the lock is held.
int32_t nextReply(Dsi& d, Chip& chip) {
    // Order: the chip's own queue, then the shared queue, then 0; the transcript gets a reply line
    // in each case, 0 included.
    int32_t word = 0;
    if (!chip.replies.empty()) {
        word = chip.replies.front();
        chip.replies.pop_front();
    } else if (!d.receivedWords.empty()) {
        word = d.receivedWords.front();
        d.receivedWords.pop_front();
    }
    chip.note("reply " + std::to_string(word));
    return word;
}

// What the DSI hands the host for a reply: its low 24 bits, sign-extended.
int32_t lo24ofS32(int32_t word) {
    // Examples: 0x12345678 keeps 0x345678 = 3430008; 0x00800000 has bit 23 set and becomes
    // 0xFF800000 = -8388608; -1 stays -1.
    const uint32_t low = static_cast<uint32_t>(word) & 0xFFFFFF;
    return static_cast<int32_t>(low & 0x800000 ? low | 0xFF000000u : low);
}

// Block bytes and registers are accessed with std::atomic_ref, so a chip may be stepped on a
// thread other than the one the host code writes from.
uint8_t load(uint8_t* block, size_t offset) { return std::atomic_ref<uint8_t>(block[offset]).load(); }
void store(Chip& chip, size_t offset, uint8_t value) {
    std::atomic_ref<uint8_t>(chip.block[offset]).store(value);
    chip.seen[offset] = value;
}
uint32_t loadRegister(Chip& chip, int n) { return std::atomic_ref<uint32_t>(chip.registers[n]).load(); }
void storeRegister(Chip& chip, int n, uint32_t value) {
    std::atomic_ref<uint32_t>(chip.registers[n]).store(value);
    chip.seenRegisters[n] = value;
}

// One step of a chip in direct mode; the lock is held.
void step(Chip& chip) {
    // Without an attached block a step does nothing, not even count itself.
    if (!chip.block) return;
    ++chip.steps;
    // A register counts as written when its value changed or the host side
    // reported a store to it, so a repeated value is seen like any other.
    bool hostWrote = false;
    for (const size_t offset : kWatchedBytes) {
        const uint8_t value = load(chip.block, offset);
        // The reported-write flag is consumed here, so a reported store counts for one step only.
        const bool written = value != chip.seen[offset] || chip.written[offset];
        chip.written[offset] = false;
        if (!written) continue;
        hostWrote = true;
        chip.seen[offset] = value;
        chip.note("write " + std::to_string(offset) + " " + std::to_string(value));
        if (offset == kHostPortDataLow) {
            // Example: high 0x12, middle 0x34 and low 0x56 give word 0x123456 = 1193046.
            const int32_t word = chip.seen[kHostPortDataHigh] << 16 | chip.seen[kHostPortDataMiddle] << 8 | value;
            chip.note("word " + std::to_string(word));
        }
    }
    for (int n = 0; n < kChipRegisters; ++n) {
        const uint32_t value = loadRegister(chip, n);
        const bool written = value != chip.seenRegisters[n] || chip.writtenRegisters[n];
        chip.writtenRegisters[n] = false;
        if (!written) continue;
        hostWrote = true;
        chip.seenRegisters[n] = value;
        chip.note("register " + std::to_string(n) + " " + std::to_string(value));
        if (n == kTransmitRegister) chip.note("word " + std::to_string(value & 0xFFFFFF));
    }
    const uint8_t vector = chip.seen[kHostPortVector];
    // A stalled chip leaves the pending bit set, so the command is taken at the first step after
    // the stall ends.
    if ((vector & kHostPortCommandPending) && !chip.stalled) {
        chip.note("command " + std::to_string(vector & 0x7F));
        // Clearing the bit through store updates seen, so the next step does not count it as a
        // host write.
        store(chip, kHostPortVector, static_cast<uint8_t>(vector & 0x7F));
    }
    const uint32_t command = chip.seenRegisters[kCommandRegister];
    if ((command & kCommandPendingBit) && !chip.stalled) {
        chip.note("command " + std::to_string(command & ~kCommandPendingBit));
        storeRegister(chip, kCommandRegister, command & ~kCommandPendingBit);
    }
    Dsi& d = dsi();
    // The three port bits are worked out again at every step from the chip's state; all other
    // status bits stay as they were.
    uint8_t status = chip.seen[kHostPortStatus] & static_cast<uint8_t>(~(kHostPortWordToReceive | kHostPortRoomToSend |
                                                                         kHostPortEmpty));
    if (chip.replyStepsLeft > 0) {
        --chip.replyStepsLeft;   // the host reads the low byte after the last of these steps
    } else if (!chip.stalled && !hostWrote && (!chip.replies.empty() || !d.receivedWords.empty())) {
        const auto word = static_cast<uint32_t>(nextReply(d, chip));
        store(chip, kHostPortDataHigh, static_cast<uint8_t>(word >> 16));
        store(chip, kHostPortDataMiddle, static_cast<uint8_t>(word >> 8));
        store(chip, kHostPortDataLow, static_cast<uint8_t>(word));
        // The same word goes into the 32-bit receive register, so either port can read it.
        storeRegister(chip, kReceiveRegister, word);
        chip.replyStepsLeft = kReplyReadSteps;
    }
    if (chip.replyStepsLeft > 0) status |= kHostPortWordToReceive;
    // Room to send is set whenever the chip is not stalled, and port empty only while no reply is
    // up; a stalled chip clears both.
    if (!chip.stalled) status |= kHostPortRoomToSend | (chip.replyStepsLeft > 0 ? 0 : kHostPortEmpty);
    store(chip, kHostPortStatus, status);
    // The 32-bit status keeps the bits a test set (DSP flags, bit 6).
    uint32_t wide = loadRegister(chip, kStatusRegister) & ~(kWideEmpty | kWideRoomToSend | kWideWordToReceive);
    if (chip.replyStepsLeft > 0) wide |= kWideWordToReceive;
    if (!chip.stalled) wide |= kWideRoomToSend | (chip.replyStepsLeft > 0 ? 0 : kWideEmpty);
    storeRegister(chip, kStatusRegister, wide);
}

template <typename Record>
void setList(Record* Dsi::*list, Record* first) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    d.*list = first;
}

void setCardList(DSICardRecord* first) { setList(&Dsi::cards, first); }
void setDSPList(DSIDSPRecord* first) {
    // setList takes and releases the lock itself, so the lock is taken again below for the walk.
    setList(&Dsi::dsps, first);
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    std::set<DSIDSPRecord*> visited;
    // visited stops the walk at the first record seen twice, so a list that loops back ends.
    for (DSIDSPRecord* dsp = first; dsp && visited.insert(dsp).second; dsp = dsp->next) {
        Chip& chip = chipOf(d, dsp);
        // Each record's information record gets the addresses of its chip's five registers, so a
        // client reads and writes the chip's registers in place.
        for (int n = 0; n < kChipRegisters; ++n) dsp->info.registers[n] = &chip.registers[n];
    }
}
void setShellList(DSIShellRecord* first) { setList(&Dsi::shells, first); }

void queueReceivedWord(int32_t word) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    d.receivedWords.push_back(word);
}

int32_t liveShells() {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    return static_cast<int32_t>(d.madeShells.size());
}

const char* transcript(DSIDSPRecord* dsp) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    // Copied so that the returned pointer outlives the lock; it stays valid until the next
    // transcript call overwrites the copy.
    d.transcriptCopy = chipOf(d, dsp).transcript;
    return d.transcriptCopy.c_str();
}

void queueReply(DSIDSPRecord* dsp, int32_t word) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    chipOf(d, dsp).replies.push_back(word);
}

void setStalled(DSIDSPRecord* dsp, bool stalled) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    chipOf(d, dsp).stalled = stalled;
}

int32_t hostBit(DSIDSPRecord* dsp, int32_t bit) {
    // The range is checked before the lock, so a bit outside 0 to 10 answers -1 without making a
    // chip.
    if (bit < 0 || bit >= kHostBits) return -1;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    return chipOf(d, dsp).hostBits[bit];
}

void attachHostPort(DSIDSPRecord* dsp, uint8_t* block) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    Chip& chip = chipOf(d, dsp);
    chip.block = block;
    // Attaching resets the step count, any reply in progress and pending reported writes, but
    // keeps the chip's queued replies and transcript.
    chip.steps = 0;
    chip.replyStepsLeft = 0;
    for (bool& written : chip.written) written = false;
    for (bool& written : chip.writtenRegisters) written = false;
    // A null block detaches the chip; later steps then do nothing.
    if (!block) return;
    // seen is seeded from what the block already holds, so its first contents do not count as host
    // stores at the first step.
    for (const size_t offset : kWatchedBytes) chip.seen[offset] = load(block, offset);
    for (int n = 0; n < kChipRegisters; ++n) chip.seenRegisters[n] = loadRegister(chip, n);
    // Word to receive is cleared, and room to send and port empty are set unless the chip is
    // stalled, on both the 32-bit status and the status byte.
    uint32_t wide = chip.seenRegisters[kStatusRegister] & ~kWideWordToReceive;
    if (!chip.stalled) wide |= kWideRoomToSend | kWideEmpty;
    storeRegister(chip, kStatusRegister, wide);
    uint8_t status = chip.seen[kHostPortStatus] & static_cast<uint8_t>(~kHostPortWordToReceive);
    if (!chip.stalled) status |= kHostPortRoomToSend | kHostPortEmpty;
    store(chip, kHostPortStatus, status);
}

void noteHostWrite(DSIDSPRecord* dsp, const void* address) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    Chip& chip = chipOf(d, dsp);
    const auto at = reinterpret_cast<uintptr_t>(address);
    const auto base = reinterpret_cast<uintptr_t>(chip.block);
    // An address in the first 32 bytes of the attached block marks that offset; one of the five
    // register addresses marks that register; any other address is ignored.
    if (chip.block && at >= base && at - base < sizeof chip.written) {
        chip.written[at - base] = true;
        return;
    }
    for (int n = 0; n < kChipRegisters; ++n) {
        if (address == &chip.registers[n]) chip.writtenRegisters[n] = true;
    }
}

void stepChip(DSIDSPRecord* dsp) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    step(chipOf(d, dsp));
}

int64_t chipSteps(DSIDSPRecord* dsp) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    return chipOf(d, dsp).steps;
}

uint32_t* chipRegisters(DSIDSPRecord* dsp) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    return chipOf(d, dsp).registers;
}

// Runs `work` on the chip of `dsp` under the lock, unless the call answers
// a scripted error first or the chip is stalled (kTimedOut).
template <typename Work>
int16_t onChip(const char* function, std::initializer_list<int64_t> arguments, DSIDSP dsp, Work work) {
    // The scripted answer comes first, so a call scripted to fail answers that error even on a
    // stalled chip; a null DSP answers 0 with nothing noted.
    if (const int16_t error = static_cast<int16_t>(called(function, arguments))) return error;
    if (!dsp) return 0;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    Chip& chip = chipOf(d, dsp);
    if (chip.stalled) return kTimedOut;
    work(d, chip);
    return 0;
}

template <typename Record>
int16_t getList(const char* function, Record* Dsi::*list, Record** first) {
    // The call is logged and scripted before the output pointer is checked; a null output answers
    // kUnknownHandle.
    if (const int32_t error = called(function, {})) return static_cast<int16_t>(error);
    if (!first) return kUnknownHandle;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    *first = d.*list;
    return 0;
}

int16_t answer(const char* function, std::initializer_list<int64_t> arguments = {}) {
    return static_cast<int16_t>(called(function, arguments));
}

// A record with no card counts as card type 0.
int32_t cardTypeOf(const DSIDSPRecord* dsp) { return dsp->card ? dsp->card->cardType : 0; }

}  // namespace

ZRN_SIM_EXPORT const DSIControl* ZarnetSimDSIControl() {
    // Aggregate initialization is positional, so the members must follow DSIControl's declaration
    // order.
    static const DSIControl control{scriptControl(restoreDefaults), setCardList, setDSPList, setShellList,
                                    queueReceivedWord, liveShells, transcript, queueReply, setStalled, hostBit,
                                    attachHostPort, stepChip, chipSteps, chipRegisters, noteHostWrite};
    return &control;
}

ZRN_SIM_EXPORT int16_t InitSADriver() { return answer("InitSADriver"); }
ZRN_SIM_EXPORT int16_t GetCardList(DSICard* first) { return getList("GetCardList", &Dsi::cards, first); }
ZRN_SIM_EXPORT int16_t GetDSPList(DSIDSP* first) { return getList("GetDSPList", &Dsi::dsps, first); }
ZRN_SIM_EXPORT int16_t GetShellList(DSIShell* first) { return getList("GetShellList", &Dsi::shells, first); }

// ---- Shell and DSP operations: logged, scripted ------------------------------
ZRN_SIM_EXPORT int16_t ResetDSP(DSIDSP dsp) {
    // On success the chip's host bits go back to 1, its queued replies and any reply in progress
    // are dropped, and a stall ends. The attached block, the step count and the shared reply queue
    // are kept.
    if (const int16_t error = answer("ResetDSP")) return error;
    if (!dsp) return kUnknownHandle;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    Chip& chip = chipOf(d, dsp);
    chip.resetBits();
    chip.replies.clear();
    chip.stalled = false;
    chip.replyStepsLeft = 0;
    chip.note("reset");
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiLoadShell(DSIDSP dsp, DSIShell shell, intptr_t client) {
    if (const int16_t error = answer("DsiLoadShell")) return error;
    if (!dsp) return kUnknownHandle;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    // The shell is stored as given, not checked against the shells this library made.
    dsp->shell = shell;
    dsp->client = client;
    return 0;
}
// Each generated reader zeroes the output before the scripted answer, so the caller reads 0 on
// success and on a scripted error alike.
#define ZRN_SIM_GET_WORD(name)                                          \
    ZRN_SIM_EXPORT int16_t name(DSIDSP, uint32_t address, int32_t* word) { \
        if (word) *word = 0;                                            \
        return answer(#name, {address});                                \
    }
ZRN_SIM_GET_WORD(SGetXWord)
ZRN_SIM_GET_WORD(SGetYWord)
ZRN_SIM_GET_WORD(SGetPWord)
#undef ZRN_SIM_GET_WORD
#define ZRN_SIM_CHANGE_BITS(name)                                                    \
    ZRN_SIM_EXPORT int16_t name(DSIDSP, uint32_t address, uint32_t mask, uint32_t bits) { \
        return answer(#name, {address, mask, bits});                                 \
    }
ZRN_SIM_CHANGE_BITS(SChangeXBits)
ZRN_SIM_CHANGE_BITS(SChangeYBits)
ZRN_SIM_CHANGE_BITS(SChangePBits)
#undef ZRN_SIM_CHANGE_BITS
ZRN_SIM_EXPORT int16_t SExecute(DSIDSP, int16_t address) { return answer("SExecute", {address}); }
#define ZRN_SIM_DSP_VALUE(name) \
    ZRN_SIM_EXPORT int16_t name(DSIDSP, int32_t value) { return answer(#name, {value}); }
ZRN_SIM_DSP_VALUE(SSetLeftRightBit)
ZRN_SIM_DSP_VALUE(SGetControlLatch)
ZRN_SIM_DSP_VALUE(SSetControlLatch)
ZRN_SIM_DSP_VALUE(SSetInputDelay)
ZRN_SIM_DSP_VALUE(SSetOutputDelay)
#undef ZRN_SIM_DSP_VALUE
#define ZRN_SIM_DSP_ONLY(name) \
    ZRN_SIM_EXPORT int16_t name(DSIDSP) { return answer(#name); }
ZRN_SIM_DSP_ONLY(SInitShell)
ZRN_SIM_DSP_ONLY(SStartShell)
ZRN_SIM_DSP_ONLY(SPauseShell)
ZRN_SIM_DSP_ONLY(SResumeShell)
ZRN_SIM_DSP_ONLY(SUpdateDSPPeripheral)
#undef ZRN_SIM_DSP_ONLY
ZRN_SIM_EXPORT int16_t SGetDSPCodeInfo(DSIDSP, int16_t selector, intptr_t) {
    return answer("SGetDSPCodeInfo", {selector});
}

// ---- Host port --------------------------------------------------------------
ZRN_SIM_EXPORT int16_t DsiSendLo24of32(DSIDSP dsp, uint32_t word, int32_t timeout) {
    // Only the low 24 bits of the word go into the transcript; the reply queues are untouched.
    return onChip("DsiSendLo24of32", {word, timeout}, dsp,
                  [&](Dsi&, Chip& chip) { chip.note("word " + std::to_string(word & 0xFFFFFF)); });
}
ZRN_SIM_EXPORT int16_t DsiSendLo24of32Check(DSIDSP dsp, const uint32_t* words, int32_t count, int32_t timeout) {
    return onChip("DsiSendLo24of32Check", {count, timeout}, dsp, [&](Dsi&, Chip& chip) {
        // A null words pointer with a positive count sends nothing and still answers 0.
        for (int32_t i = 0; words && i < count; ++i) chip.note("word " + std::to_string(words[i] & 0xFFFFFF));
    });
}

ZRN_SIM_EXPORT int16_t DsiGetLo24ofS32(DSIDSP dsp, int32_t* word, int32_t timeout) {
    if (const int16_t error = answer("DsiGetLo24ofS32", {timeout})) return error;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    // A null DSP uses a scratch chip, so a reply is still taken from the shared queue and its
    // transcript line is dropped with the scratch. Unlike onChip's callers, a null DSP here
    // consumes a reply.
    Chip scratch;
    Chip& chip = dsp ? chipOf(d, dsp) : scratch;
    if (chip.stalled) return kTimedOut;
    const int32_t next = lo24ofS32(nextReply(d, chip));
    if (word) *word = next;
    return 0;
}

ZRN_SIM_EXPORT int16_t DsiGetLo24ofS32Check(DSIDSP dsp, int32_t* words, int32_t count, int32_t timeout) {
    return onChip("DsiGetLo24ofS32Check", {count, timeout}, dsp, [&](Dsi& d, Chip& chip) {
        for (int32_t i = 0; words && i < count; ++i) words[i] = lo24ofS32(nextReply(d, chip));
    });
}

ZRN_SIM_EXPORT int16_t DsiDoHostCommand(DSIDSP dsp, int16_t command, int32_t timeout) {
    return onChip("DsiDoHostCommand", {command, timeout}, dsp,
                  [&](Dsi&, Chip& chip) { chip.note("command " + std::to_string(command)); });
}
ZRN_SIM_EXPORT int16_t DsiSetHostBit(DSIDSP dsp, int16_t bit, uint8_t value) {
    if (const int16_t error = answer("DsiSetHostBit", {bit, value})) return error;
    if (!dsp) return 0;
    // A null DSP answers 0 before this range check; a bit outside 0 to 10 answers kUnknownHandle,
    // and any nonzero value is stored as 1.
    if (bit < 0 || bit >= kHostBits) return kUnknownHandle;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    chipOf(d, dsp).hostBits[bit] = value ? 1 : 0;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetHostBit(DSIDSP dsp, int16_t bit, uint8_t* value) {
    // Preset to 1, the default of every host bit, so a scripted error or a null DSP leaves the
    // caller with 1.
    if (value) *value = 1;
    if (const int16_t error = answer("DsiGetHostBit", {bit})) return error;
    if (!dsp) return 0;
    if (bit < 0 || bit >= kHostBits) return kUnknownHandle;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    if (value) *value = chipOf(d, dsp).hostBits[bit];
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiWaitHostBit(DSIDSP, int16_t bit, uint8_t value, int32_t timeout) {
    // Waiting is only logged and scripted; the chip's host bits are not consulted.
    return answer("DsiWaitHostBit", {bit, value, timeout});
}
ZRN_SIM_EXPORT int16_t DsiDoHostCommandOnEmptyHostPort(DSIDSP dsp, int32_t command, int32_t timeout) {
    return onChip("DsiDoHostCommandOnEmptyHostPort", {command, timeout}, dsp,
                  [&](Dsi&, Chip& chip) { chip.note("command " + std::to_string(command)); });
}
ZRN_SIM_EXPORT int16_t DsiDoHostCommandWithDataList(DSIDSP dsp, int32_t command, uint8_t sendFirst,
                                                    int32_t receiveCount, int32_t* received, int32_t sendCount,
                                                    const uint32_t* sent) {
    return onChip("DsiDoHostCommandWithDataList", {command, sendFirst, receiveCount, sendCount}, dsp,
                  [&](Dsi& d, Chip& chip) {
                      const auto sendWords = [&] {
                          for (int32_t i = 0; sent && i < sendCount; ++i) {
                              chip.note("word " + std::to_string(sent[i] & 0xFFFFFF));
                          }
                      };
                      // sendFirst decides whether the words enter the transcript before or after
                      // the command; replies are read after both, each sign-extended from 24 bits.
                      if (sendFirst) sendWords();
                      chip.note("command " + std::to_string(command));
                      if (!sendFirst) sendWords();
                      for (int32_t i = 0; received && i < receiveCount; ++i) {
                          received[i] = lo24ofS32(nextReply(d, chip));
                      }
                  });
}

// ---- Record accessors ---------------------------------------------------------
// Each logs, answers a scripted error instead of its work, and refuses a
// null record or output.
#define ZRN_SIM_ACCESS(name, record, out, ...)                                   \
    if (const int16_t error = answer(name, {__VA_ARGS__})) return error;        \
    if (!(record) || !(out)) return kUnknownHandle

// Each accessor answers a scripted error before its null checks, so a call scripted to fail never
// touches the record.
ZRN_SIM_EXPORT int16_t DsiGetNextCard(DSICard card, DSICard* next) {
    ZRN_SIM_ACCESS("DsiGetNextCard", card, next);
    *next = card->next;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetCardType(DSICard card, int16_t* cardType) {
    ZRN_SIM_ACCESS("DsiGetCardType", card, cardType);
    *cardType = card->cardType;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiIsDSP321(DSIDSP dsp) {
    // The record doubles as the output argument, so only a null record is refused.
    ZRN_SIM_ACCESS("DsiIsDSP321", dsp, dsp);
    return (dsp->coreType & kDSP321CoreBit) ? 1 : 0;
}
ZRN_SIM_EXPORT int16_t DsiIsPresto(DSIDSP dsp) {
    ZRN_SIM_ACCESS("DsiIsPresto", dsp, dsp);
    return isPrestoDSP(cardTypeOf(dsp), dsp->indexOnCard) ? 1 : 0;
}
ZRN_SIM_EXPORT int16_t DsiIsTDM2(DSIDSP dsp) {
    ZRN_SIM_ACCESS("DsiIsTDM2", dsp, dsp);
    return isTDM2CardType(cardTypeOf(dsp)) ? 1 : 0;
}
ZRN_SIM_EXPORT int16_t DsiGetCardTypeFromDSP(DSIDSP dsp, int32_t* cardType) {
    ZRN_SIM_ACCESS("DsiGetCardTypeFromDSP", dsp, cardType);
    *cardType = cardTypeOf(dsp);
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiDSPToDriverType(DSIDSP dsp, int32_t* driverType) {
    ZRN_SIM_ACCESS("DsiDSPToDriverType", dsp, driverType);
    *driverType = driverTypeForCardType(cardTypeOf(dsp));
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetNextDSP(DSIDSP dsp, DSIDSP* next) {
    ZRN_SIM_ACCESS("DsiGetNextDSP", dsp, next);
    *next = dsp->next;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetDSPClient(DSIDSP dsp, intptr_t* client) {
    ZRN_SIM_ACCESS("DsiGetDSPClient", dsp, client);
    *client = dsp->client;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetDSPClientVal(DSIDSP dsp, intptr_t* value) {
    ZRN_SIM_ACCESS("DsiGetDSPClientVal", dsp, value);
    *value = dsp->clientValue;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiSetDSPClientVal(DSIDSP dsp, intptr_t value) {
    ZRN_SIM_ACCESS("DsiSetDSPClientVal", dsp, dsp);
    dsp->clientValue = value;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetDSPShell(DSIDSP dsp, DSIShell* shell) {
    ZRN_SIM_ACCESS("DsiGetDSPShell", dsp, shell);
    *shell = dsp->shell;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetDSPInfoRecord(DSIDSP dsp, DSPInformationRecord* info) {
    ZRN_SIM_ACCESS("DsiGetDSPInfoRecord", dsp, info);
    *info = dsp->info;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiGetDSPCoreType(DSIDSP dsp, uint32_t* coreType) {
    ZRN_SIM_ACCESS("DsiGetDSPCoreType", dsp, coreType);
    *coreType = dsp->coreType;
    return 0;
}

ZRN_SIM_EXPORT int16_t DsiCreateShell(DSIShell* shell) {
    // Here shell is the output; a null one is refused before anything is allocated.
    ZRN_SIM_ACCESS("DsiCreateShell", shell, shell);
    auto* made = new DSIShellRecord{};
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    // Every shell made is tracked, so DsiDestroyShell, liveShells and a reset know which shells
    // this library owns.
    d.madeShells.insert(made);
    *shell = made;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiDestroyShell(DSIShell shell) {
    ZRN_SIM_ACCESS("DsiDestroyShell", shell, shell);
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    // Only shells this library made are deleted; any other pointer answers kUnknownHandle and is
    // left alone.
    if (!d.madeShells.erase(shell)) return kUnknownHandle;
    delete shell;
    return 0;
}
// The shell setters write the record in place; the shell need not be one this library made.
ZRN_SIM_EXPORT int16_t DsiSetShellID(DSIShell shell, uint32_t shellID) {
    ZRN_SIM_ACCESS("DsiSetShellID", shell, shell, shellID);
    shell->shellID = shellID;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiSetShellIsStandard(DSIShell shell, uint8_t isStandard) {
    ZRN_SIM_ACCESS("DsiSetShellIsStandard", shell, shell, isStandard);
    shell->isStandard = isStandard;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiSetShellMaxLocation(DSIShell shell, uint32_t maxLocation) {
    ZRN_SIM_ACCESS("DsiSetShellMaxLocation", shell, shell, maxLocation);
    shell->maxLocation = maxLocation;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiSetShellDSPCode(DSIShell shell, void* code) {
    ZRN_SIM_ACCESS("DsiSetShellDSPCode", shell, shell);
    shell->dspCode = code;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiSetShellHostCodeHandler(DSIShell shell, HostCodeHandler handler) {
    ZRN_SIM_ACCESS("DsiSetShellHostCodeHandler", shell, shell);
    shell->hostCodeHandler = handler;
    return 0;
}
#undef ZRN_SIM_ACCESS
