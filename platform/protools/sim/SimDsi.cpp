// The simulated DSP interface framework. Its card, DSP and shell lists are
// records a test builds and hands over; the accessors read and write them the
// way a client in direct mode would. Host port and shell calls are logged and
// answer what is scripted (0 by default).
#include <cstring>
#include <deque>
#include <mutex>
#include <set>

#include "platform/protools/sim/SimScript.h"

using namespace protools;
using namespace protools::sim;

namespace {

struct Dsi {
    std::mutex lock;
    DSICardRecord* cards = nullptr;
    DSIDSPRecord* dsps = nullptr;
    DSIShellRecord* shells = nullptr;
    std::deque<int32_t> receivedWords;
    std::set<DSIShellRecord*> madeShells;
    // A test that unloads the library gets back what the shells held.
    ~Dsi() {
        for (DSIShellRecord* shell : madeShells) delete shell;
    }
};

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
    for (DSIShellRecord* shell : d.madeShells) delete shell;
    d.madeShells.clear();
}

template <typename Record>
void setList(Record* Dsi::*list, Record* first) {
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    d.*list = first;
}

void setCardList(DSICardRecord* first) { setList(&Dsi::cards, first); }
void setDSPList(DSIDSPRecord* first) { setList(&Dsi::dsps, first); }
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

template <typename Record>
int16_t getList(const char* function, Record* Dsi::*list, Record** first) {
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

int32_t cardTypeOf(const DSIDSPRecord* dsp) { return dsp->card ? dsp->card->cardType : 0; }

}  // namespace

ZRN_SIM_EXPORT const DSIControl* ZarnetSimDSIControl() {
    static const DSIControl control{scriptControl(restoreDefaults), setCardList, setDSPList, setShellList,
                                    queueReceivedWord, liveShells};
    return &control;
}

ZRN_SIM_EXPORT int16_t InitSADriver() { return answer("InitSADriver"); }
ZRN_SIM_EXPORT int16_t GetCardList(DSICard* first) { return getList("GetCardList", &Dsi::cards, first); }
ZRN_SIM_EXPORT int16_t GetDSPList(DSIDSP* first) { return getList("GetDSPList", &Dsi::dsps, first); }
ZRN_SIM_EXPORT int16_t GetShellList(DSIShell* first) { return getList("GetShellList", &Dsi::shells, first); }

// ---- Shell and DSP operations: logged, scripted ------------------------------
ZRN_SIM_EXPORT int16_t ResetDSP(DSIDSP) { return answer("ResetDSP"); }
ZRN_SIM_EXPORT int16_t DsiLoadShell(DSIDSP, DSIShell, intptr_t) { return answer("DsiLoadShell"); }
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
ZRN_SIM_EXPORT int16_t DsiSendLo24of32(DSIDSP, uint32_t word, int32_t timeout) {
    return answer("DsiSendLo24of32", {word, timeout});
}
ZRN_SIM_EXPORT int16_t DsiSendLo24of32Check(DSIDSP, const uint32_t*, int32_t count, int32_t timeout) {
    return answer("DsiSendLo24of32Check", {count, timeout});
}

ZRN_SIM_EXPORT int16_t DsiGetLo24ofS32(DSIDSP, int32_t* word, int32_t timeout) {
    if (const int16_t error = answer("DsiGetLo24ofS32", {timeout})) return error;
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    int32_t next = 0;
    if (!d.receivedWords.empty()) {
        next = d.receivedWords.front();
        d.receivedWords.pop_front();
    }
    if (word) *word = next;
    return 0;
}

ZRN_SIM_EXPORT int16_t DsiGetLo24ofS32Check(DSIDSP, int32_t* words, int32_t count, int32_t timeout) {
    if (const int16_t error = answer("DsiGetLo24ofS32Check", {count, timeout})) return error;
    for (int32_t i = 0; words && i < count; ++i) words[i] = 0;
    return 0;
}

ZRN_SIM_EXPORT int16_t DsiDoHostCommand(DSIDSP, int16_t command, int32_t timeout) {
    return answer("DsiDoHostCommand", {command, timeout});
}
ZRN_SIM_EXPORT int16_t DsiSetHostBit(DSIDSP, int16_t bit, uint8_t value) {
    return answer("DsiSetHostBit", {bit, value});
}
ZRN_SIM_EXPORT int16_t DsiGetHostBit(DSIDSP, int16_t bit, uint8_t* value) {
    if (value) *value = 1;
    return answer("DsiGetHostBit", {bit});
}
ZRN_SIM_EXPORT int16_t DsiWaitHostBit(DSIDSP, int16_t bit, uint8_t value, int32_t timeout) {
    return answer("DsiWaitHostBit", {bit, value, timeout});
}
ZRN_SIM_EXPORT int16_t DsiDoHostCommandOnEmptyHostPort(DSIDSP, int32_t command, int32_t timeout) {
    return answer("DsiDoHostCommandOnEmptyHostPort", {command, timeout});
}
ZRN_SIM_EXPORT int16_t DsiDoHostCommandWithDataList(DSIDSP, int32_t command, uint8_t sendFirst, int32_t receiveCount,
                                                    int32_t* received, int32_t sendCount, const uint32_t*) {
    if (const int16_t error =
            answer("DsiDoHostCommandWithDataList", {command, sendFirst, receiveCount, sendCount})) {
        return error;
    }
    for (int32_t i = 0; received && i < receiveCount; ++i) received[i] = 0;
    return 0;
}

// ---- Record accessors ---------------------------------------------------------
// Each logs, answers a scripted error instead of its work, and refuses a
// null record or output.
#define ZRN_SIM_ACCESS(name, record, out, ...)                                   \
    if (const int16_t error = answer(name, {__VA_ARGS__})) return error;        \
    if (!(record) || !(out)) return kUnknownHandle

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
    ZRN_SIM_ACCESS("DsiCreateShell", shell, shell);
    auto* made = new DSIShellRecord{};
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    d.madeShells.insert(made);
    *shell = made;
    return 0;
}
ZRN_SIM_EXPORT int16_t DsiDestroyShell(DSIShell shell) {
    ZRN_SIM_ACCESS("DsiDestroyShell", shell, shell);
    Dsi& d = dsi();
    std::lock_guard<std::mutex> guard(d.lock);
    if (!d.madeShells.erase(shell)) return kUnknownHandle;
    delete shell;
    return 0;
}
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
