/*
 * Implements the DSP object that drives one chip, and the routines the chip's running shell calls
 * back into. A process-wide set of live objects, guarded by a mutex, lets ClientObjectOf turn a
 * client value the DSI hands back into an object pointer only when that value names an object that
 * still exists. Each host-code routine resolves the chip's object that way and runs one shell
 * operation on it, sometimes after or before asking the bundle's exported Dispatcher. An object
 * goes through Initialize, which fetches the chip's record and builds the shell, then LoadDSPCode,
 * which installs the code and makes the object the chip's client, and Uninitialize, which gives
 * the chip back. Host-port traffic goes through the DSI in accessor mode or through atomic byte
 * register accesses with HostPortPause between them in direct mode, where two atomic hooks let a
 * test watch each pause and each write.
 */
#include "host/dsp/DSPObject.h"

#include <atomic>
#include <mutex>
#include <set>

#include "host/core/DAEError.h"
#include "host/core/DsiCompat.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/HostRoutines.h"
#include "host/core/ProcessGroupInterface.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"

using protools::DSIShell;

namespace {

// Every DSP object alive in this program, so that a client value coming
// back from the DSI is used only when it names one of them.
struct LiveObjects {
    // Taken by the constructor, the destructor and ClientObjectOf, so registering, unregistering
    // and membership checks never interleave.
    std::mutex lock;
    std::set<const CDSP*> objects;
};
LiveObjects& liveObjects() {
    // A function-local static is built on first use, so it exists even for an object constructed
    // during static initialisation, and C++ makes that first construction thread-safe.
    static LiveObjects instance;
    return instance;
}

// Routines answer 16-bit statuses; values in range such as -7218 pass unchanged, wider values wrap
// modulo 65536.
int16_t status16(int32_t status) { return static_cast<int16_t>(status); }

// Shared by all objects and atomic so a test on any thread can swap a hook while another thread is
// pausing; null means no hook.
std::atomic<CDSP::HostPortPauseHook> pauseHook{nullptr};
std::atomic<CDSP::HostPortWriteHook> writeHook{nullptr};

// ---- the host-code routines -------------------------------------------------

// The bundle's exported Dispatcher, looked up anew for every request; null
// when the name does not resolve.
protools::DispatcherProc exportedDispatcher() {
    return reinterpret_cast<protools::DispatcherProc>(
        mac::CFBundleGetFunctionPointerForName(GetPlugInBundleRef(), "Dispatcher"));
}

// Runs `operation` on the chip's DSP object; without a trusted object, the
// status of the client-value lookup.
template <typename Operation>
int16_t onClient(DSPReference reference, Operation operation) {
    // Stays 0 when the chip is not listed, because ClientObjectOf returns before its lookup; an
    // unlisted chip therefore yields status 0, not an error.
    int32_t status = 0;
    CDSP* object = CDSP::ClientObjectOf(reference, &status);
    if (!object) return status16(status);
    return status16(operation(*object));
}

// The routines that read or change DSP memory hold the group's critical
// section while dispatch locking is on (the group's section first).
template <typename Operation>
int16_t withGroupLocked(DSPReference reference, Operation operation) {
    // The group is chosen once, so the leave below always pairs with the enter even if the locking
    // level changes while the operation runs.
    CProcessGroupInterface* group = gDispatchLockingLevel.load() != 0 ? gProcessGroup : nullptr;
    if (group) group->EnterCriticalSection();
    // An exception from the operation still leaves the critical section before it propagates.
    try {
        const int16_t result = onClient(reference, operation);
        if (group) group->LeaveCriticalSection();
        return result;
    } catch (...) {
        if (group) group->LeaveCriticalSection();
        throw;
    }
}

// Answers 0 both when no Dispatcher resolves and when it answers 0, which callers treat as
// permission to carry on.
int16_t askDispatcher(int32_t kind, DSPReference reference) {
    const protools::DispatcherProc dispatcher = exportedDispatcher();
    if (!dispatcher) return 0;
    const protools::DispatcherRecord record{1, kind, 0, 0, reference, 0};
    // The Dispatcher's pointer-sized answer is narrowed to 32 and then to 16 bits.
    return status16(static_cast<int32_t>(dispatcher(&record)));
}

// Only the six memory read and bit-change routines take the group lock; the rest go straight
// through onClient.
int16_t routineGetXWord(DSPReference dsp, uint32_t a, int32_t* b) {
    return withGroupLocked(dsp, [&](CDSP& o) { return o.GetXWord(a, b); });
}
int16_t routineGetYWord(DSPReference dsp, uint32_t a, int32_t* b) {
    return withGroupLocked(dsp, [&](CDSP& o) { return o.GetYWord(a, b); });
}
int16_t routineGetPWord(DSPReference dsp, uint32_t a, int32_t* b) {
    return withGroupLocked(dsp, [&](CDSP& o) { return o.GetPWord(a, b); });
}
int16_t routineChangeXBits(DSPReference dsp, uint32_t a, uint32_t b, uint32_t c) {
    return withGroupLocked(dsp, [&](CDSP& o) { return o.ChangeXBits(a, b, c); });
}
int16_t routineChangeYBits(DSPReference dsp, uint32_t a, uint32_t b, uint32_t c) {
    return withGroupLocked(dsp, [&](CDSP& o) { return o.ChangeYBits(a, b, c); });
}
int16_t routineChangePBits(DSPReference dsp, uint32_t a, uint32_t b, uint32_t c) {
    return withGroupLocked(dsp, [&](CDSP& o) { return o.ChangePBits(a, b, c); });
}
int16_t routineExecute(DSPReference dsp, int32_t a) {
    // The 32-bit argument is narrowed to the 16-bit address Execute takes.
    return onClient(dsp, [&](CDSP& o) { return o.Execute(static_cast<int16_t>(a)); });
}
int16_t routineSetLeftRightBit(DSPReference dsp, int32_t a) {
    return onClient(dsp, [&](CDSP& o) { return o.SetLeftRightBit(a); });
}
int16_t routineGetControlLatch(DSPReference dsp, int32_t a) {
    return onClient(dsp, [&](CDSP& o) { return o.GetControlLatch(a); });
}
int16_t routineSetControlLatch(DSPReference dsp, int32_t a) {
    return onClient(dsp, [&](CDSP& o) { return o.SetControlLatch(a); });
}
int16_t routineInitShell(DSPReference dsp) {
    // A nonzero Dispatcher answer replaces the shell's InitShell entirely and becomes the result;
    // 0 lets InitShell run.
    if (const int16_t answer = askDispatcher(protools::kDispatchBeforeInitShell, dsp)) return answer;
    return onClient(dsp, [](CDSP& o) { return o.InitShell(); });
}
int16_t routineStartShell(DSPReference dsp) {
    return onClient(dsp, [](CDSP& o) { return o.StartShell(); });
}
int16_t routinePauseShell(DSPReference dsp) {
    const int16_t status = onClient(dsp, [](CDSP& o) { return o.PauseShell(); });
    // The after-pause query is made only when the pause succeeded, and its answer becomes the
    // routine's result.
    if (status != 0) return status;
    return askDispatcher(protools::kDispatchAfterPauseShell, dsp);
}
int16_t routineResumeShell(DSPReference dsp) {
    return onClient(dsp, [](CDSP& o) { return o.ResumeShell(); });
}
int16_t routineSetInputDelay(DSPReference dsp, int32_t a) {
    return onClient(dsp, [&](CDSP& o) { return o.SetInputDelay(a); });
}
int16_t routineSetOutputDelay(DSPReference dsp, int32_t a) {
    return onClient(dsp, [&](CDSP& o) { return o.SetOutputDelay(a); });
}
int16_t routineUpdateDSPPeripheral(DSPReference dsp) {
    return onClient(dsp, [](CDSP& o) { return o.UpdateDSPPeripheral(); });
}
int16_t routineGetDSPCodeInfo(DSPReference dsp, int32_t a, intptr_t b) {
    // This routine alone turns an exception into -1 instead of letting it reach the DSI's caller.
    try {
        return onClient(dsp, [&](CDSP& o) { return o.GetDSPCodeInfo(static_cast<int16_t>(a), b); });
    } catch (...) {
        return -1;
    }
}

// Turns each routine into an integer so routines of differing signatures share one table element
// type.
template <typename Routine>
intptr_t addressOf(Routine routine) {
    return reinterpret_cast<intptr_t>(routine);
}

// Indexed by selector - 256.
const intptr_t kHostCodeRoutines[] = {
    addressOf(routineGetXWord),         addressOf(routineGetYWord),        addressOf(routineGetPWord),
    addressOf(routineChangeXBits),      addressOf(routineChangeYBits),     addressOf(routineChangePBits),
    addressOf(routineExecute),          addressOf(routineSetLeftRightBit), addressOf(routineGetControlLatch),
    addressOf(routineSetControlLatch),  addressOf(routineInitShell),       addressOf(routineStartShell),
    addressOf(routinePauseShell),       addressOf(routineResumeShell),     addressOf(routineSetInputDelay),
    addressOf(routineSetOutputDelay),   addressOf(routineUpdateDSPPeripheral),
    addressOf(routineGetDSPCodeInfo),
};
// 273 - 256 + 1 gives 18 entries; table order is selector order, so selector 256 maps to
// routineGetXWord and 273 to routineGetDSPCodeInfo.
static_assert(std::size(kHostCodeRoutines) == kLastHostCodeSelector - kFirstHostCodeSelector + 1);

// Puts the current resource file back, and closes the bundle's map, on
// every way out of LoadDSPCode.
struct ResourceFileScope {
    // Captured at construction, before any early return in LoadDSPCode, so every path restores the
    // same file.
    mac::ResFileRefNum saved = mac::CurResFile();
    mac::CFBundleRef bundle = nullptr;
    mac::ResFileRefNum map = -1;
    ~ResourceFileScope() {
        // map stays -1 unless the open succeeded, so only an opened map is closed, and it is
        // closed before the saved file is made current again.
        if (map > 0) mac::CFBundleCloseBundleResourceMap(bundle, map);
        mac::UseResFile(saved);
    }
};

}  // namespace

// ---- life ---------------------------------------------------------------------

CDSP::CDSP() {
    // Registered from construction on, so ClientObjectOf can accept the object even before
    // Initialize.
    LiveObjects& live = liveObjects();
    std::lock_guard<std::mutex> guard(live.lock);
    live.objects.insert(this);
}

CDSP::~CDSP() {
    {
        LiveObjects& live = liveObjects();
        std::lock_guard<std::mutex> guard(live.lock);
        // Unregistered first, under the lock, so from here on ClientObjectOf rejects this pointer
        // while destruction continues.
        live.objects.erase(this);
    }
    // A shell is destroyed the way it was made: never hand a record this
    // object allocated to the DSI, nor free one the DSI made.
    if (shell && UsesAccessors() == DsiCompatUsesAccessors()) DsiCompatDestroyShell(shell);
}

CDSP* CDSP::AddUse() {
    // The count is 16-bit and changed without bounds checks; each call returns this so it can be
    // chained.
    useCount = static_cast<int16_t>(useCount + 1);
    return this;
}

CDSP* CDSP::RemoveUse() {
    useCount = static_cast<int16_t>(useCount - 1);
    return this;
}

int32_t CDSP::Initialize(DSPReference reference) {
    // Count and reference are reset before the null check, so Initialize(nullptr) still clears
    // both.
    useCount = 0;
    dsp = reference;
    if (!reference) return 0;
    // Decided before SetHostPort, which reads the mode; this is the only assignment, so accessor
    // mode, once set, stays for the object's life.
    if (DsiCompatUsesAccessors()) accessorMode = 1;
    // The record must be filled before SetHostPort takes its register views from it.
    DsiCompatGetDSPInfoRecord(reference, &info);
    SetHostPort(&info);
    infoWord32 = info.infoWord32;
    infoWord44 = info.infoWord44;
    infoWord56 = info.infoWord56;
    // A second Initialize must not lose the first shell.
    if (shell) DsiCompatDestroyShell(shell);
    shell = DsiCompatCreateShell();
    DsiCompatSetShellID(shell, kDSPShellID);
    DsiCompatSetShellIsStandard(shell, 1);
    DsiCompatSetShellDSPCode(shell, nullptr);
    DsiCompatSetShellHostCodeHandler(shell, &CDSP::GetShellHostCallback);
    return DsiCompatSetShellMaxLocation(shell, 0);
}

int32_t CDSP::Uninitialize() {
    if (!dsp) return 0;
    // Accessor mode returns the release host bit to the DSI; direct mode only makes a settling
    // pause.
    if (UsesAccessors()) {
        DsiCompatSetHostBit(dsp, kReleaseHostBit, 0);
    } else {
        HostPortPause();
    }
    DSIShell standard = nullptr;
    GetShellList(&standard);
    ThrowIfOSErr(status16(DsiLoadShell(dsp, standard, 0)));
    // With the client value cleared, ClientObjectOf answers null for this chip and FindFreeDSP
    // counts it as free again.
    DsiCompatSetDSPClientVal(dsp, 0);
    return 0;
}

DSPReference CDSP::FindFreeDSP() {
    DSPReference candidate = nullptr;
    ThrowIfOSErr(status16(GetDSPList(&candidate)));
    // kDsiCompatMaxListSteps bounds the walk even if the list never ends; running out of steps
    // answers null.
    for (int32_t step = 0; candidate && step < kDsiCompatMaxListSteps; ++step) {
        intptr_t client = 0;
        DsiCompatGetDSPClient(candidate, &client);
        // A zero client value is what Uninitialize and LoadDSPCode's reset path leave on an
        // unclaimed chip.
        if (!client) return candidate;
        DSPReference next = nullptr;
        DsiCompatGetNextDSP(candidate, &next);
        candidate = next;
    }
    return nullptr;
}

void CDSP::LoadDSPCode(mac::CFBundleRef* bundle, int16_t resourceID) {
    // Declared before any return or throw, so every exit restores the current resource file.
    ResourceFileScope scope;
    if (!bundle || !*bundle || !dsp) return;
    scope.bundle = *bundle;
    scope.map = mac::CFBundleOpenBundleResourceMap(*bundle);
    if (scope.map <= 0) throw CDAEError(kDAEMissingDSPCode);
    // Making the bundle's map current makes GetResource search it first.
    mac::UseResFile(scope.map);
    mac::Handle code = mac::GetResource(fourCC("SACD"), resourceID);
    if (!code) throw CDAEError(kDAEMissingDSPCode);
    // The resource is freed with the map: the shell must not keep its address.
    struct CodeHandOver {
        DSIShell shell;
        ~CodeHandOver() { DsiCompatSetShellDSPCode(shell, nullptr); }
    } handOver{shell};
    DsiCompatSetShellDSPCode(shell, code);
    ThrowIfOSErr(mac::ResError());
    mac::LoadResource(code);
    DSIShell running = nullptr;
    DsiCompatGetDSPShell(dsp, &running);
    DSIShell standard = nullptr;
    ThrowIfOSErr(status16(GetShellList(&standard)));
    // A chip running another shell is unclaimed, reset and given the standard shell before ours is
    // loaded; clearing the client first keeps ClientObjectOf from answering this object during the
    // reset.
    if (running != standard) {
        ThrowIfOSErr(status16(DsiCompatSetDSPClientVal(dsp, 0)));
        ThrowIfOSErr(status16(ResetDSP(dsp)));
        ThrowIfOSErr(status16(DsiLoadShell(dsp, standard, 0)));
    }
    // The client value is set before DsiLoadShell, so host-code requests made during the load
    // already resolve to this object.
    const auto self = reinterpret_cast<intptr_t>(this);
    ThrowIfOSErr(status16(DsiCompatSetDSPClientVal(dsp, self)));
    ThrowIfOSErr(status16(DsiLoadShell(dsp, shell, self)));
    mac::ReleaseResource(code);
}

// ---- host port ----------------------------------------------------------------

uint8_t CDSP::ReadRegister(size_t offset) {
    // One indivisible byte load; offset is unchecked, and every direct-mode caller has already
    // returned when bytePort is null.
    return std::atomic_ref<uint8_t>(bytePort[offset]).load();
}

void CDSP::WriteRegister(size_t offset, uint8_t value) {
    std::atomic_ref<uint8_t>(bytePort[offset]).store(value);
    // The hook learns of the store even when the value written equals the old one.
    ReportRegisterWrite(&bytePort[offset]);
}

void CDSP::ReportRegisterWrite(const void* address) {
    if (const HostPortWriteHook hook = writeHook.load(std::memory_order_acquire)) hook(*this, address);
}

bool CDSP::WaitForRegister(size_t offset, uint8_t mask, bool set) {
    // The first read is immediate and each later one follows a pause: at most 1000001 reads and
    // 1000000 pauses.
    for (int32_t poll = 0; poll < kByteHostPortPolls; ++poll) {
        if (poll > 0) HostPortPause();
        if (((ReadRegister(offset) & mask) != 0) == set) return true;
    }
    return false;
}

void CDSP::HostPortPause() {
    // Accessor mode returns before the settling read, so the pause hook never runs in that mode.
    if (UsesAccessors()) return;
    int32_t settling = 0;
    // The card-record read itself is the settling step; its value is not used.
    DsiCompatGetCardRecordValue(dsp, &settling);
    if (const HostPortPauseHook hook = pauseHook.load(std::memory_order_acquire)) hook(*this);
}

CDSP::HostPortPauseHook CDSP::SetHostPortPauseHook(HostPortPauseHook hook) { return pauseHook.exchange(hook); }
CDSP::HostPortWriteHook CDSP::SetHostPortWriteHook(HostPortWriteHook hook) { return writeHook.exchange(hook); }

void CDSP::SetHostPortViews(protools::DSPInformationRecord* block) {
    // Null views make every direct-mode transfer return early instead of touching registers.
    if (UsesAccessors() || !block) {
        bytePort = nullptr;
        wordPort = nullptr;
    } else {
        bytePort = block->hostPort;
        wordPort = block->registers;
    }
}

void CDSP::SetHostPort(protools::DSPInformationRecord* block) {
    SetHostPortViews(block);
    int32_t cardType = 0;
    DsiCompatGetCardTypeFromDSP(dsp, &cardType);
    // Both flags come from the DSI's card type regardless of access mode.
    cardType18 = cardType == 18 ? 1 : 0;
    cardType18or19 = cardType == 18 || cardType == 19 ? 1 : 0;
    if (!bytePort) return;
    HostPortPause();
    // A read-modify-write with pauses on both sides; masking with 254 keeps bits 1 to 7 as they
    // were.
    WriteRegister(protools::kHostPortControl, static_cast<uint8_t>(ReadRegister(protools::kHostPortControl) & 254));
    HostPortPause();
}

int32_t CDSP::DoHostCommand(int16_t number) {
    // The command is offset by hostCommandBase, 18 by default: number 5 becomes command 23.
    const auto command = static_cast<uint16_t>(number + hostCommandBase);
    if (UsesAccessors()) {
        return DsiCompatDoHostCommand(dsp, static_cast<int16_t>(command), protools::kDSIWaitForever);
    }
    if (!dsp || !bytePort) return 0;
    HostPortPause();
    // Waits for the pending bit to clear; readiness only decides the returned status.
    const bool ready = WaitForRegister(protools::kHostPortVector, protools::kHostPortCommandPending, false);
    HostPortPause();
    HostPortPause();
    // The vector's low byte with the pending bit toggled.
    const auto vector = static_cast<uint8_t>((command & 0xFF) ^ protools::kHostPortCommandPending);
    WriteRegister(protools::kHostPortVector, vector);
    HostPortPause();
    return ready ? 0 : kDAEHostPortTimedOut;
}

int32_t CDSP::DoHostCommandOnEmptyHostPort(int16_t number) {
    if (UsesAccessors()) {
        return DsiCompatDoHostCommandOnEmptyHostPort(dsp, number + hostCommandBase, protools::kDSIWaitForever);
    }
    if (!dsp || !bytePort) return 0;
    HostPortPause();
    const bool empty = WaitForRegister(protools::kHostPortStatus, protools::kHostPortEmpty, true);
    HostPortPause();
    // The command is issued either way; when the empty wait failed, -7218 replaces its status.
    const int32_t status = DoHostCommand(number);
    return empty ? status : kDAEHostPortTimedOut;
}

int32_t CDSP::SendWord(uint32_t word) {
    if (UsesAccessors()) return DsiCompatSendLo24of32(dsp, word, protools::kDSIWaitForever);
    if (!dsp || !bytePort) return 0;
    HostPortPause();
    // A word written over one the chip has not taken would corrupt both.
    if (!WaitForRegister(protools::kHostPortStatus, protools::kHostPortRoomToSend, true)) return kDAEHostPortTimedOut;
    HostPortPause();
    // High byte first: word 0x123456 writes 0x12, 0x34, 0x56; bits 24 to 31 are dropped.
    WriteRegister(protools::kHostPortDataHigh, static_cast<uint8_t>(word >> 16));
    HostPortPause();
    WriteRegister(protools::kHostPortDataMiddle, static_cast<uint8_t>(word >> 8));
    HostPortPause();
    WriteRegister(protools::kHostPortDataLow, static_cast<uint8_t>(word));
    HostPortPause();
    return 0;
}

int32_t CDSP::ReceiveWord() {
    if (UsesAccessors()) {
        int32_t word = 0;
        DsiCompatGetLo24ofS32(dsp, &word, protools::kDSIWaitForever);
        return word;
    }
    if (!dsp || !bytePort) return -1;
    HostPortPause();
    // Bytes read without a word there would be the last word again, or noise.
    if (!WaitForRegister(protools::kHostPortStatus, protools::kHostPortWordToReceive, true)) return -1;
    HostPortPause();
    const uint32_t high = ReadRegister(protools::kHostPortDataHigh);
    HostPortPause();
    const uint32_t middle = ReadRegister(protools::kHostPortDataMiddle);
    HostPortPause();
    const uint32_t low = ReadRegister(protools::kHostPortDataLow);
    uint32_t word = high << 16 | middle << 8 | low;
    // Sign-extends bit 23: 0x800000 becomes 0xFF800000, that is -8388608, while 0x7FFFFF stays
    // 8388607.
    if (word & 0x800000u) word |= 0xFF000000u;
    return static_cast<int32_t>(word);
}

int32_t CDSP::SendWords(const uint32_t* words, uint32_t count) {
    if (UsesAccessors()) {
        // The block calls use kDSIBlockTimeout, where the single-word calls wait forever.
        return DsiCompatSendLo24of32Check(dsp, words, static_cast<int32_t>(count), kDSIBlockTimeout);
    }
    if (!words) return 0;
    for (uint32_t i = 0; i < count; ++i) {
        // Stops at the first failing word and answers its status; words before it are already
        // sent.
        if (const int32_t status = SendWord(words[i])) return status;
    }
    return 0;
}

int32_t CDSP::ReceiveWords(int32_t* words, uint32_t count) {
    if (UsesAccessors()) {
        return DsiCompatGetLo24ofS32Check(dsp, words, static_cast<int32_t>(count), kDSIBlockTimeout);
    }
    if (!words) return 0;
    // Every slot is written; a word that never came is stored as -1 and the loop goes on,
    // answering 0.
    for (uint32_t i = 0; i < count; ++i) words[i] = ReceiveWord();
    return 0;
}

int32_t CDSP::Transfer(int16_t number, bool dataFirst, int32_t replyCount, int32_t* replies, int32_t dataCount,
                       const uint32_t* data) {
    // A null buffer forces its count to 0, so the DSI never receives a positive count with a null
    // pointer.
    if (!data) dataCount = 0;
    if (!replies) replyCount = 0;
    if (UsesAccessors()) {
        return DsiCompatDoHostCommandWithDataList(dsp, DataListCommand(number), dataFirst ? 1 : 0,
                                                  replyCount > 0 ? replyCount : 0, replies,
                                                  dataCount > 0 ? dataCount : 0, data);
    }
    if (!dsp || !bytePort) return 0;
    // Command first: the command goes on an empty port, then the data; data first reverses this.
    // Replies are read last in both orders.
    if (!dataFirst) {
        if (const int32_t status = DoHostCommandOnEmptyHostPort(number)) return status;
    }
    for (int32_t i = 0; i < dataCount; ++i) {
        if (const int32_t status = SendWord(data[i])) return status;
    }
    if (dataFirst) {
        if (const int32_t status = DoHostCommandOnEmptyHostPort(number)) return status;
    }
    for (int32_t i = 0; i < replyCount; ++i) replies[i] = ReceiveWord();
    return 0;
}

int32_t CDSP::HostCommandThenData(int16_t number, int32_t replyCount, int32_t* replies,
                                  std::initializer_list<uint32_t> data) {
    // The list's storage lives until this call returns, so its begin pointer stays valid through
    // Transfer.
    return Transfer(number, false, replyCount, replies, static_cast<int32_t>(data.size()), data.begin());
}

int32_t CDSP::HostCommandThenDataList(int16_t number, int32_t replyCount, int32_t* replies, int32_t dataCount,
                                      const uint32_t* data) {
    return Transfer(number, false, replyCount, replies, dataCount, data);
}

int32_t CDSP::DataThenHostCommand(int16_t number, int32_t replyCount, int32_t* replies,
                                  std::initializer_list<uint32_t> data) {
    return Transfer(number, true, replyCount, replies, static_cast<int32_t>(data.size()), data.begin());
}

int32_t CDSP::DataListThenHostCommand(int16_t number, int32_t replyCount, int32_t* replies, int32_t dataCount,
                                      const uint32_t* data) {
    return Transfer(number, true, replyCount, replies, dataCount, data);
}

int32_t CDSP::GetCardType() {
    int32_t cardType = 0;
    // Queried anew on each call, unlike the flags SetHostPort caches.
    DsiCompatGetCardTypeFromDSP(dsp, &cardType);
    return cardType;
}

// ---- shell operations ------------------------------------------------------------

template <typename... Parameters, typename... Arguments>
int32_t CDSP::ShellOperation(int32_t (*operation)(protools::DSIDSP, Parameters...), Arguments... arguments) {
    // Lock and Unlock do nothing here; the DSI's 32-bit status is narrowed to 16 bits like the
    // routines' results.
    Lock();
    const int32_t status = operation(dsp, arguments...);
    Unlock();
    return status16(status);
}

int32_t CDSP::GetXWord(uint32_t address, int32_t* word) { return ShellOperation(SGetXWord, address, word); }
int32_t CDSP::GetYWord(uint32_t address, int32_t* word) { return ShellOperation(SGetYWord, address, word); }
int32_t CDSP::GetPWord(uint32_t address, int32_t* word) { return ShellOperation(SGetPWord, address, word); }
int32_t CDSP::ChangeXBits(uint32_t address, uint32_t mask, uint32_t bits) {
    return ShellOperation(SChangeXBits, address, mask, bits);
}
int32_t CDSP::ChangeYBits(uint32_t address, uint32_t mask, uint32_t bits) {
    return ShellOperation(SChangeYBits, address, mask, bits);
}
int32_t CDSP::ChangePBits(uint32_t address, uint32_t mask, uint32_t bits) {
    return ShellOperation(SChangePBits, address, mask, bits);
}
int32_t CDSP::Execute(int16_t address) { return ShellOperation(SExecute, address); }
int32_t CDSP::SetLeftRightBit(int32_t value) { return ShellOperation(SSetLeftRightBit, value); }
int32_t CDSP::GetControlLatch(int32_t value) { return ShellOperation(SGetControlLatch, value); }
int32_t CDSP::SetControlLatch(int32_t value) { return ShellOperation(SSetControlLatch, value); }
int32_t CDSP::InitShell() { return ShellOperation(SInitShell); }
int32_t CDSP::StartShell() { return ShellOperation(SStartShell); }
int32_t CDSP::PauseShell() { return ShellOperation(SPauseShell); }
int32_t CDSP::ResumeShell() { return ShellOperation(SResumeShell); }
int32_t CDSP::SetInputDelay(int32_t value) { return ShellOperation(SSetInputDelay, value); }
int32_t CDSP::SetOutputDelay(int32_t value) { return ShellOperation(SSetOutputDelay, value); }
int32_t CDSP::UpdateDSPPeripheral() { return ShellOperation(SUpdateDSPPeripheral); }
int32_t CDSP::GetDSPCodeInfo(int16_t selector, intptr_t argument) {
    return ShellOperation(SGetDSPCodeInfo, selector, argument);
}

// ---- the shell's requests and the chip's client -------------------------------------

intptr_t CDSP::GetShellHostCallback(uint32_t selector) {
    // Checked before indexing, so the table index is always 0 to 17; selectors 255 and 274 both
    // answer 0.
    if (selector < kFirstHostCodeSelector || selector > kLastHostCodeSelector) return 0;
    const intptr_t routine = kHostCodeRoutines[selector - kFirstHostCodeSelector];
    const protools::DispatcherProc dispatcher = exportedDispatcher();
    if (!dispatcher) return routine;
    // The Dispatcher in DSPEntryPoints.cpp answers record->routine for this kind, so the table's
    // address comes back unchanged.
    const protools::DispatcherRecord record{1, protools::kDispatchRoutine, static_cast<int16_t>(selector),
                                            routine, nullptr, 0};
    return dispatcher(&record);
}

bool CDSP::IsListedDSP(DSPReference reference) {
    if (!reference) return false;
    DSPReference listed = nullptr;
    // A failing list call counts as not listed.
    if (GetDSPList(&listed) != 0) return false;
    for (int32_t step = 0; listed && step < kDsiCompatMaxListSteps; ++step) {
        if (listed == reference) return true;
        DSPReference next = nullptr;
        if (DsiCompatGetNextDSP(listed, &next) != 0) return false;
        listed = next;
    }
    return false;
}

CDSP* CDSP::ClientObjectOf(DSPReference reference, int32_t* status) {
    if (status) *status = 0;
    // The list check comes first, so a reference the DSI does not list never reaches the
    // client-value call.
    if (!IsListedDSP(reference)) return nullptr;
    intptr_t value = 0;
    const int32_t lookup = DsiCompatGetDSPClientVal(reference, &value);
    if (status) *status = lookup;
    if (lookup != 0 || value == 0) return nullptr;
    auto* object = reinterpret_cast<CDSP*>(value);
    LiveObjects& live = liveObjects();
    std::lock_guard<std::mutex> guard(live.lock);
    // The value is used only as a set key; it is returned as an object only when the set holds it.
    return live.objects.count(object) ? object : nullptr;
}
