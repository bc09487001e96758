/*
 * Turns each host framework call into a call through a function address looked up by slot number
 * in one of three library-access tables: the engine, the DSI and the DSP manager. The helpers in
 * the anonymous namespace do the lookup and turn failures into answers: callThrough checks the
 * table, then the slot, then calls, and dae and dsi bind it to the engine or DSI table. daeHandle
 * and a few hand-written stubs answer a neutral value instead of an error code. The tables are
 * read at each call, not kept, and FicMain, InitSADriver and GetDSPManager run their loaders
 * before calling through. Two DSI functions fall back to sequences of simpler DSI calls when the
 * loaded DSI lacks them.
 */
#include "host/core/HostLibraryStubs.h"

#include "host/core/DAEError.h"
#include "host/core/DigiLibAccess.h"

namespace {

// Reinterprets the slot's address as the caller's function type; nothing checks that the type
// matches the function actually in that slot. A null table gives null here, so a caller that tests
// only this result treats "not loaded" and "function missing" alike.
template <typename Proc>
Proc slotOf(const UDigiLibAccess* access, int32_t slot) {
    return access ? reinterpret_cast<Proc>(access->GetSlot(slot)) : nullptr;
}

// The ordinary stub: -2812 without the framework, -2802 without the
// function, else the function's 16-bit answer widened.
template <typename Proc, typename... Args>
int32_t callThrough(const UDigiLibAccess* access, int32_t slot, Args... args) {
    // Tested before the slot so that a missing framework answers kDAEFrameworkNotLoaded instead of
    // being reported as a missing function.
    if (!access) return kDAEFrameworkNotLoaded;
    const Proc function = slotOf<Proc>(access, slot);
    if (!function) return kDAEFrameworkFunctionMissing;
    // The answer is converted to int32_t on return. A signed 16-bit answer is sign-extended, so an
    // int16_t -2802 comes back as int32_t -2802.
    return function(args...);
}

template <typename Proc, typename... Args>
int32_t dae(int32_t slot, Args... args) {
    // gDAELibAccess is read at each call, so the answer follows whatever the global holds at that
    // moment.
    return callThrough<Proc>(gDAELibAccess, slot, args...);
}

template <typename Proc, typename... Args>
int32_t dsi(int32_t slot, Args... args) {
    // Same as dae, but reads gDSILibAccess at each call.
    return callThrough<Proc>(gDSILibAccess, slot, args...);
}

// Stubs answering a handle: null when the engine or the function is
// missing, never an error code a caller would take for a handle.
template <typename Proc, typename... Args>
auto daeHandle(int32_t slot, Args... args) -> decltype(Proc{}(args...)) {
    // No separate table check is needed, since slotOf already answers null for a null table. The
    // return type comes from calling a value-initialised Proc in an unevaluated context, so
    // nothing is called and the stub returns the framework function's own handle type; nullptr
    // must convert to it.
    const Proc function = slotOf<Proc>(gDAELibAccess, slot);
    return function ? function(args...) : nullptr;
}

// Only tests presence, letting the fallback paths choose their route before calling anything. When
// the DSI table is null, every slot reports absent.
bool dsiHas(int32_t slot) { return slotOf<void*>(gDSILibAccess, slot) != nullptr; }

}  // namespace

// ---- Engine -----------------------------------------------------------------

int32_t FicMain() {
    // DSI initialisation runs before the engine is loaded, and a DSI failure does not stop the
    // engine from loading. FicMain's answer therefore reports only engine errors.
    InitSADriver();
    // A load error is returned as it is, before any slot is looked at.
    const int32_t error = LoadDAELibAccess();
    if (error != kDAENoErr) return error;
    return dae<protools::FicMainProc>(kSlotFicMain);
}

EngineServer FicNewServer() { return daeHandle<protools::FicNewServerProc>(kSlotFicNewServer); }

EngineObject FicNewObject(EngineServer server, int16_t type) {
    return daeHandle<protools::FicNewObjectProc>(kSlotFicNewObject, server, type);
}

CriticalSection FicCreateCriticalSection() {
    return daeHandle<protools::FicCreateCriticalSectionProc>(kSlotFicCreateCriticalSection);
}

uint8_t FicPrepareForConnectionsStatus(void* context) {
    // Tested apart from the slot so that the two failures give different status values; slotOf
    // alone would fold "not loaded" into "missing".
    if (!gDAELibAccess) return 4;
    const auto function =
        slotOf<protools::FicPrepareForConnectionsStatusProc>(gDAELibAccess, kSlotFicPrepareForConnectionsStatus);
    return function ? function(context) : 14;
}

uint8_t FicIsAlive() {
    // There is no table check because slotOf covers it, so both absences fall to the same default
    // of 1.
    const auto function = slotOf<protools::FicIsAliveProc>(gDAELibAccess, kSlotFicIsAlive);
    return function ? function() : 1;
}

void FicPersonalityDoIdle() {
    // A silent no-op when the engine or the function is absent, since there is no return value to
    // report it.
    if (const auto function = slotOf<protools::FicPersonalityDoIdleProc>(gDAELibAccess, kSlotFicPersonalityDoIdle)) {
        function();
    }
}

int32_t FicDelete(void* serverOrObject) {
    return dae<protools::FicDeleteProc>(kSlotFicDelete, serverOrObject);
}

int32_t FicFindStandardType(EngineServer server, int16_t standardType) {
    return dae<protools::FicFindStandardTypeProc>(kSlotFicFindStandardType, server, standardType);
}

int32_t FicCreatePlugInSpec(uint32_t manufacturerID, uint32_t productID, uint32_t typeID,
                            protools::SFicPlugInSpec* plugInSpec) {
    return dae<protools::FicCreatePlugInSpecProc>(kSlotFicCreatePlugInSpec,
                                                  manufacturerID, productID, typeID, plugInSpec);
}

int32_t FicPrepareForConnections(void* context, int16_t flag) {
    return dae<protools::FicPrepareForConnectionsProc>(kSlotFicPrepareForConnections, context, flag);
}

int32_t FicGestalt(uint32_t selector, intptr_t* answer) {
    return dae<protools::FicGestaltProc>(kSlotFicGestalt, selector, answer);
}

int32_t FicDeleteCriticalSection(CriticalSection section) {
    // The three critical-section stubs share one function type and differ only in the slot
    // constant, so a wrong slot calls a different function with no compile error.
    return dae<protools::FicCriticalSectionProc>(kSlotFicDeleteCriticalSection, section);
}

int32_t FicEnterCriticalSection(CriticalSection section) {
    return dae<protools::FicCriticalSectionProc>(kSlotFicEnterCriticalSection, section);
}

int32_t FicLeaveCriticalSection(CriticalSection section) {
    return dae<protools::FicCriticalSectionProc>(kSlotFicLeaveCriticalSection, section);
}

int32_t FicSDSReserveName(int32_t parentNameID, const char* name, int32_t* nameID) {
    return dae<protools::FicSDSReserveNameProc>(kSlotFicSDSReserveName, parentNameID, name, nameID);
}

int32_t FicSDSFreeName(int32_t nameID, const char* name) {
    return dae<protools::FicSDSFreeNameProc>(kSlotFicSDSFreeName, nameID, name);
}

int32_t FicSDSGetNameId(int32_t parentNameID, const char* name, int32_t* nameID) {
    return dae<protools::FicSDSGetNameIdProc>(kSlotFicSDSGetNameId, parentNameID, name, nameID);
}

int32_t FicSDSSetListenerName(EngineObject listener, int32_t nameID, int32_t extra) {
    return dae<protools::FicSDSSetListenerNameProc>(kSlotFicSDSSetListenerName, listener, nameID, extra);
}

int32_t FicSDSSetListenerType(EngineObject listener, uint32_t type) {
    // All seven value setters below share FicSDSSetListenerValueProc; only the slot constant
    // decides which listener property is set.
    return dae<protools::FicSDSSetListenerValueProc>(kSlotFicSDSSetListenerType, listener, type);
}

int32_t FicSDSSetListenerSubType(EngineObject listener, uint32_t subtype) {
    return dae<protools::FicSDSSetListenerValueProc>(kSlotFicSDSSetListenerSubType, listener, subtype);
}

int32_t FicSDSSetListenerGoal(EngineObject listener, uint32_t goal) {
    return dae<protools::FicSDSSetListenerValueProc>(kSlotFicSDSSetListenerGoal, listener, goal);
}

int32_t FicSDSSetListenerCriticalFlag(EngineObject listener, uint32_t flag) {
    return dae<protools::FicSDSSetListenerValueProc>(kSlotFicSDSSetListenerCriticalFlag, listener, flag);
}

int32_t FicSDSSetListenerLatestFlag(EngineObject listener, uint32_t flag) {
    return dae<protools::FicSDSSetListenerValueProc>(kSlotFicSDSSetListenerLatestFlag, listener, flag);
}

int32_t FicSDSSetListenerProtocol(EngineObject listener, uint32_t protocol) {
    return dae<protools::FicSDSSetListenerValueProc>(kSlotFicSDSSetListenerProtocol, listener, protocol);
}

int32_t FicSDSSetListenerManufacturer(EngineObject listener, uint32_t manufacturer) {
    return dae<protools::FicSDSSetListenerValueProc>(kSlotFicSDSSetListenerManufacturer,
                                                     listener, manufacturer);
}

int32_t FicSDSSetListenerTask(EngineObject listener, EngineObject task) {
    return dae<protools::FicSDSSetListenerTaskProc>(kSlotFicSDSSetListenerTask, listener, task);
}

int32_t FicSDSSetListenerTaskVal(EngineObject listener, void* taskValue) {
    return dae<protools::FicSDSSetListenerTaskValProc>(kSlotFicSDSSetListenerTaskVal, listener, taskValue);
}

int32_t FicSDSDispatchToken(protools::SDSToken* token) {
    return dae<protools::FicSDSDispatchTokenProc>(kSlotFicSDSDispatchToken, token);
}

int32_t FicSDSDoneWithToken(protools::SDSToken* token) {
    return dae<protools::FicSDSDoneWithTokenProc>(kSlotFicSDSDoneWithToken, token);
}

int32_t FicSDSGetTokenAndTaskVal(EngineObject object, int32_t cursor, void** taskValue,
                                 protools::SDSToken** token) {
    return dae<protools::FicSDSGetTokenAndTaskValProc>(kSlotFicSDSGetTokenAndTaskVal,
                                                       object, cursor, taskValue, token);
}

int32_t FicDeactivateTalker(protools::SFicPlugInSpec* plugInSpec, int32_t port) {
    // The four talker and listener stubs share FicConversantPortProc and differ only in slot.
    return dae<protools::FicConversantPortProc>(kSlotFicDeactivateTalker, plugInSpec, port);
}

int32_t FicReactivateTalker(protools::SFicPlugInSpec* plugInSpec, int32_t port) {
    return dae<protools::FicConversantPortProc>(kSlotFicReactivateTalker, plugInSpec, port);
}

int32_t FicDeactivateListener(protools::SFicPlugInSpec* plugInSpec, int32_t port) {
    return dae<protools::FicConversantPortProc>(kSlotFicDeactivateListener, plugInSpec, port);
}

int32_t FicReactivateListener(protools::SFicPlugInSpec* plugInSpec, int32_t port) {
    return dae<protools::FicConversantPortProc>(kSlotFicReactivateListener, plugInSpec, port);
}

int32_t FicRegisterDirectMIDIClient(int32_t clientVersion, void* firstNode,
                                    protools::SFicPlugInSpec* plugInSpec, void* secondNode) {
    return dae<protools::FicRegisterDirectMIDIClientProc>(kSlotFicRegisterDirectMIDIClient,
                                                          clientVersion, firstNode, plugInSpec, secondNode);
}

int32_t FicUnRegisterDirectMIDIClient(void* client) {
    return dae<protools::FicUnRegisterDirectMIDIClientProc>(kSlotFicUnRegisterDirectMIDIClient, client);
}

// ---- DSP interface ---------------------------------------------------------------

int32_t InitSADriver() {
    // A load error is returned before the slot is used; on success the answer is the DSI's own
    // initialisation result.
    const int32_t error = LoadDSILibAccess();
    if (error != kDAENoErr) return error;
    return dsi<protools::InitSADriverProc>(kSlotInitSADriver);
}

int32_t GetShellList(DSIShell* first) {
    return dsi<protools::GetShellListProc>(kSlotGetShellList, first);
}

int32_t GetCardList(DSICard* first) {
    return dsi<protools::GetCardListProc>(kSlotGetCardList, first);
}

int32_t GetDSPList(DSIDSP* first) {
    return dsi<protools::GetDSPListProc>(kSlotGetDSPList, first);
}

int32_t ResetDSP(DSIDSP dsp) {
    // ResetDSP and the five shell stubs further down share DSPOnlyProc, so each is told apart only
    // by its slot constant.
    return dsi<protools::DSPOnlyProc>(kSlotResetDSP, dsp);
}

int32_t DsiLoadShell(DSIDSP dsp, DSIShell shell, intptr_t clientValue) {
    return dsi<protools::DsiLoadShellProc>(kSlotDsiLoadShell, dsp, shell, clientValue);
}

int32_t SGetXWord(DSIDSP dsp, uint32_t address, int32_t* word) {
    // The X, Y and P word readers share SGetWordProc, and the three bit changers share
    // SChangeBitsProc; the memory space is picked by slot alone.
    return dsi<protools::SGetWordProc>(kSlotSGetXWord, dsp, address, word);
}

int32_t SGetYWord(DSIDSP dsp, uint32_t address, int32_t* word) {
    return dsi<protools::SGetWordProc>(kSlotSGetYWord, dsp, address, word);
}

int32_t SGetPWord(DSIDSP dsp, uint32_t address, int32_t* word) {
    return dsi<protools::SGetWordProc>(kSlotSGetPWord, dsp, address, word);
}

int32_t SChangeXBits(DSIDSP dsp, uint32_t address, uint32_t mask, uint32_t bits) {
    return dsi<protools::SChangeBitsProc>(kSlotSChangeXBits, dsp, address, mask, bits);
}

int32_t SChangeYBits(DSIDSP dsp, uint32_t address, uint32_t mask, uint32_t bits) {
    return dsi<protools::SChangeBitsProc>(kSlotSChangeYBits, dsp, address, mask, bits);
}

int32_t SChangePBits(DSIDSP dsp, uint32_t address, uint32_t mask, uint32_t bits) {
    return dsi<protools::SChangeBitsProc>(kSlotSChangePBits, dsp, address, mask, bits);
}

// Unlike the uint32_t addresses of the word and bit stubs, this address is an int16_t.
int32_t SExecute(DSIDSP dsp, int16_t address) {
    return dsi<protools::SExecuteProc>(kSlotSExecute, dsp, address);
}

int32_t SSetLeftRightBit(DSIDSP dsp, int32_t value) {
    return dsi<protools::DSPValueProc>(kSlotSSetLeftRightBit, dsp, value);
}

// Shares DSPValueProc with the four setters: value goes in by value, and the only thing handed
// back is the function's int32_t answer.
int32_t SGetControlLatch(DSIDSP dsp, int32_t value) {
    return dsi<protools::DSPValueProc>(kSlotSGetControlLatch, dsp, value);
}

int32_t SSetControlLatch(DSIDSP dsp, int32_t value) {
    return dsi<protools::DSPValueProc>(kSlotSSetControlLatch, dsp, value);
}

int32_t SSetInputDelay(DSIDSP dsp, int32_t value) {
    return dsi<protools::DSPValueProc>(kSlotSSetInputDelay, dsp, value);
}

int32_t SSetOutputDelay(DSIDSP dsp, int32_t value) {
    return dsi<protools::DSPValueProc>(kSlotSSetOutputDelay, dsp, value);
}

int32_t SInitShell(DSIDSP dsp) {
    return dsi<protools::DSPOnlyProc>(kSlotSInitShell, dsp);
}

int32_t SStartShell(DSIDSP dsp) {
    return dsi<protools::DSPOnlyProc>(kSlotSStartShell, dsp);
}

int32_t SPauseShell(DSIDSP dsp) {
    return dsi<protools::DSPOnlyProc>(kSlotSPauseShell, dsp);
}

int32_t SResumeShell(DSIDSP dsp) {
    return dsi<protools::DSPOnlyProc>(kSlotSResumeShell, dsp);
}

int32_t SUpdateDSPPeripheral(DSIDSP dsp) {
    return dsi<protools::DSPOnlyProc>(kSlotSUpdateDSPPeripheral, dsp);
}

int32_t SGetDSPCodeInfo(DSIDSP dsp, int16_t selector, intptr_t argument) {
    return dsi<protools::SGetDSPCodeInfoProc>(kSlotSGetDSPCodeInfo, dsp, selector, argument);
}

int32_t DsiSendLo24of32(DSIDSP dsp, uint32_t word, int32_t timeout) {
    return dsi<protools::DsiSendLo24of32Proc>(kSlotDsiSendLo24of32, dsp, word, timeout);
}

int32_t DsiSendLo24of32Check(DSIDSP dsp, const uint32_t* words, int32_t count, int32_t timeout) {
    return dsi<protools::DsiSendLo24of32CheckProc>(kSlotDsiSendLo24of32Check, dsp, words, count, timeout);
}

int32_t DsiGetLo24ofS32(DSIDSP dsp, int32_t* word, int32_t timeout) {
    return dsi<protools::DsiGetLo24ofS32Proc>(kSlotDsiGetLo24ofS32, dsp, word, timeout);
}

int32_t DsiGetLo24ofS32Check(DSIDSP dsp, int32_t* words, int32_t count, int32_t timeout) {
    return dsi<protools::DsiGetLo24ofS32CheckProc>(kSlotDsiGetLo24ofS32Check, dsp, words, count, timeout);
}

int32_t DsiDoHostCommand(DSIDSP dsp, int16_t command, int32_t timeout) {
    return dsi<protools::DsiDoHostCommandProc>(kSlotDsiDoHostCommand, dsp, command, timeout);
}

int32_t DsiSetHostBit(DSIDSP dsp, int16_t bit, uint8_t value) {
    return dsi<protools::DsiSetHostBitProc>(kSlotDsiSetHostBit, dsp, bit, value);
}

int32_t DsiGetHostBit(DSIDSP dsp, int16_t bit, uint8_t* value) {
    return dsi<protools::DsiGetHostBitProc>(kSlotDsiGetHostBit, dsp, bit, value);
}

int32_t DsiWaitHostBit(DSIDSP dsp, int16_t bit, uint8_t value, int32_t timeout) {
    return dsi<protools::DsiWaitHostBitProc>(kSlotDsiWaitHostBit, dsp, bit, value, timeout);
}

int32_t DsiGetNextCard(DSICard card, DSICard* next) {
    return dsi<protools::DsiGetNextCardProc>(kSlotDsiGetNextCard, card, next);
}

int32_t DsiGetCardType(DSICard card, int16_t* cardType) {
    return dsi<protools::DsiGetCardTypeProc>(kSlotDsiGetCardType, card, cardType);
}

int32_t DsiIsDSP321(DSIDSP dsp) {
    // The three DSP tests share DsiDSPTestProc and pass only the DSP; their answer is the
    // function's return value.
    return dsi<protools::DsiDSPTestProc>(kSlotDsiIsDSP321, dsp);
}

int32_t DsiIsPresto(DSIDSP dsp) {
    return dsi<protools::DsiDSPTestProc>(kSlotDsiIsPresto, dsp);
}

int32_t DsiIsTDM2(DSIDSP dsp) {
    return dsi<protools::DsiDSPTestProc>(kSlotDsiIsTDM2, dsp);
}

int32_t DsiGetCardTypeFromDSP(DSIDSP dsp, int32_t* cardType) {
    return dsi<protools::DsiGetCardTypeFromDSPProc>(kSlotDsiGetCardTypeFromDSP, dsp, cardType);
}

int32_t DsiDSPToDriverType(DSIDSP dsp, int32_t* driverType) {
    return dsi<protools::DsiDSPToDriverTypeProc>(kSlotDsiDSPToDriverType, dsp, driverType);
}

int32_t DsiGetNextDSP(DSIDSP dsp, DSIDSP* next) {
    return dsi<protools::DsiGetNextDSPProc>(kSlotDsiGetNextDSP, dsp, next);
}

int32_t DsiGetDSPClient(DSIDSP dsp, intptr_t* client) {
    return dsi<protools::DsiGetDSPWordProc>(kSlotDsiGetDSPClient, dsp, client);
}

int32_t DsiGetDSPClientVal(DSIDSP dsp, intptr_t* value) {
    return dsi<protools::DsiGetDSPWordProc>(kSlotDsiGetDSPClientVal, dsp, value);
}

int32_t DsiSetDSPClientVal(DSIDSP dsp, intptr_t value) {
    return dsi<protools::DsiSetDSPClientValProc>(kSlotDsiSetDSPClientVal, dsp, value);
}

int32_t DsiGetDSPShell(DSIDSP dsp, DSIShell* shell) {
    return dsi<protools::DsiGetDSPShellProc>(kSlotDsiGetDSPShell, dsp, shell);
}

int32_t DsiGetDSPInfoRecord(DSIDSP dsp, protools::DSPInformationRecord* info) {
    return dsi<protools::DsiGetDSPInfoRecordProc>(kSlotDsiGetDSPInfoRecord, dsp, info);
}

int32_t DsiGetDSPCoreType(DSIDSP dsp, uint32_t* coreType) {
    return dsi<protools::DsiGetDSPCoreTypeProc>(kSlotDsiGetDSPCoreType, dsp, coreType);
}

int32_t DsiCreateShell(DSIShell* shell) {
    return dsi<protools::DsiCreateShellProc>(kSlotDsiCreateShell, shell);
}

int32_t DsiDestroyShell(DSIShell shell) {
    return dsi<protools::DsiDestroyShellProc>(kSlotDsiDestroyShell, shell);
}

int32_t DsiSetShellID(DSIShell shell, uint32_t shellID) {
    return dsi<protools::DsiSetShellWordProc>(kSlotDsiSetShellID, shell, shellID);
}

int32_t DsiSetShellIsStandard(DSIShell shell, uint8_t isStandard) {
    return dsi<protools::DsiSetShellIsStandardProc>(kSlotDsiSetShellIsStandard, shell, isStandard);
}

int32_t DsiSetShellMaxLocation(DSIShell shell, uint32_t maxLocation) {
    return dsi<protools::DsiSetShellWordProc>(kSlotDsiSetShellMaxLocation, shell, maxLocation);
}

int32_t DsiSetShellDSPCode(DSIShell shell, void* code) {
    return dsi<protools::DsiSetShellDSPCodeProc>(kSlotDsiSetShellDSPCode, shell, code);
}

int32_t DsiSetShellHostCodeHandler(DSIShell shell, protools::HostCodeHandler handler) {
    return dsi<protools::DsiSetShellHostCodeHandlerProc>(kSlotDsiSetShellHostCodeHandler, shell, handler);
}

int32_t DsiDoHostCommandOnEmptyHostPort(DSIDSP dsp, int32_t command, int32_t timeout) {
    // Checked first so that an unloaded DSI answers kDAEFrameworkNotLoaded; dsiHas alone would
    // report it as a missing function.
    if (!gDSILibAccess) return kDAEFrameworkNotLoaded;
    // The DSI's own function is used whenever it is present; the fallback below runs only without
    // it.
    if (dsiHas(kSlotDsiDoHostCommandOnEmptyHostPort)) {
        return dsi<protools::DsiDoHostCommandOnEmptyHostPortProc>(kSlotDsiDoHostCommandOnEmptyHostPort, dsp,
                                                                  command, timeout);
    }
    // Both calls are checked before either runs, so the fallback never waits on the bit only to
    // find the command missing.
    if (!dsiHas(kSlotDsiWaitHostBit) || !dsiHas(kSlotDsiDoHostCommand)) return kDAEFrameworkFunctionMissing;
    // The same timeout is given to the wait and to the command, so the fallback can take up to
    // twice the timeout. A wait error is returned without sending the command.
    const int32_t error = DsiWaitHostBit(dsp, 2, 1, timeout);
    if (error != kDAENoErr) return error;
    // The fallback carries the command as int16_t, so a command outside -32768..32767 does not
    // keep its value on this path.
    return DsiDoHostCommand(dsp, static_cast<int16_t>(command), timeout);
}

int32_t DsiDoHostCommandWithDataList(DSIDSP dsp, int32_t command, uint8_t sendFirst, int32_t receiveCount,
                                     int32_t* received, int32_t sendCount, const uint32_t* sent) {
    // As in DsiDoHostCommandOnEmptyHostPort, this separates an unloaded DSI from a missing
    // function.
    if (!gDSILibAccess) return kDAEFrameworkNotLoaded;
    if (dsiHas(kSlotDsiDoHostCommandWithDataList)) {
        return dsi<protools::DsiDoHostCommandWithDataListProc>(kSlotDsiDoHostCommandWithDataList, dsp, command,
                                                               sendFirst, receiveCount, received, sendCount, sent);
    }
    // Requires what DsiDoHostCommandOnEmptyHostPort needs to avoid kDAEFrameworkFunctionMissing,
    // plus the single-word send and receive. All are checked before the first word goes out, so a
    // missing call never leaves an exchange half done.
    const bool canCommand = dsiHas(kSlotDsiDoHostCommandOnEmptyHostPort) ||
                            (dsiHas(kSlotDsiWaitHostBit) && dsiHas(kSlotDsiDoHostCommand));
    if (!canCommand || !dsiHas(kSlotDsiSendLo24of32) || !dsiHas(kSlotDsiGetLo24ofS32)) {
        return kDAEFrameworkFunctionMissing;
    }
    // A null sent, or a sendCount of zero or less, sends nothing and succeeds. Every word is sent
    // with kDSIWaitForever, since this function takes no timeout.
    auto sendWords = [&]() -> int32_t {
        for (int32_t i = 0; sent && i < sendCount; ++i) {
            const int32_t error = DsiSendLo24of32(dsp, sent[i], protools::kDSIWaitForever);
            if (error != kDAENoErr) return error;
        }
        return kDAENoErr;
    };
    int32_t error = kDAENoErr;
    // The assignment runs sendWords only when sendFirst is set; otherwise error stays kDAENoErr.
    // Example: sendFirst 0, sendCount 2 and receiveCount 1 give the command, then sent[0] and
    // sent[1], then received[0].
    if (sendFirst && (error = sendWords()) != kDAENoErr) return error;
    // Goes through the public stub, so the command takes the DSI's own path when present and the
    // bit-wait fallback otherwise.
    if ((error = DsiDoHostCommandOnEmptyHostPort(dsp, command, protools::kDSIWaitForever)) != kDAENoErr) return error;
    if (!sendFirst && (error = sendWords()) != kDAENoErr) return error;
    // Fills received in order. After an error, entries before the failing index hold words and
    // later ones are untouched. A null received, or a receiveCount of zero or less, reads nothing.
    for (int32_t i = 0; received && i < receiveCount; ++i) {
        if ((error = DsiGetLo24ofS32(dsp, &received[i], protools::kDSIWaitForever)) != kDAENoErr) return error;
    }
    return kDAENoErr;
}

// ---- DSP manager --------------------------------------------------------------

protools::FrameworkUnknown* GetDSPManager() {
    // The loader's error is dropped, so the caller sees only null, the same answer as for a
    // missing function.
    if (LoadDSPMgrLibAccess() != kDAENoErr) return nullptr;
    // slotOf handles a null gDSPMgrLibAccess itself, giving null here.
    const auto function = slotOf<protools::GetDSPManagerProc>(gDSPMgrLibAccess, kSlotGetDSPManager);
    return function ? function() : nullptr;
}
