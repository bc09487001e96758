// The host's three frameworks as the plug-in reaches them at run time: their
// bundle identifiers, the signature of every function the plug-in looks up
// by name, and the objects those functions hand out. The plug-in's stubs
// (host/core/HostLibraryStubs.h) and the simulated frameworks
// (platform/protools/sim/) both take their signatures from here, so the two
// sides of a dlsym cannot disagree.
//
// Results are the host's 16-bit error numbers (0 = success) unless said
// otherwise. Handles, references and out values that may hold an address
// are pointer-sized.
#pragma once

#include <cstdint>

#include "platform/protools/ProToolsAbi.h"

namespace protools {

// ---- Where the frameworks are found --------------------------------------
inline constexpr char kDAEBundleIdentifier[] = "org.zarnet.host.framework.engine";
inline constexpr char kDSIBundleIdentifier[] = "org.zarnet.host.framework.dsi";
inline constexpr char kDSPManagerBundleIdentifier[] = "org.zarnet.host.framework.dspmanager";
// The engine framework's folder name, looked for beside the host program
// and in the system frameworks folder when no loaded library has its identifier.
inline constexpr char kDAEFrameworkFolderName[] = "DAE.framework";

// ---- Engine framework (DAE) ------------------------------------------------
using EngineServer = void*;     // FicNewServer's result, null when none
using EngineObject = void*;     // FicNewObject's result, null when none
using CriticalSection = void*;  // FicCreateCriticalSection's result, null when none

// The object behind gestalt 'pisi'. Operation 0 answers above 0 while the
// services can be used; operation 1 tries to enter an engine critical
// section without waiting (1 entered, 0 not).
class HostServices {
public:
    virtual int32_t ServicesAvailable() = 0;
    virtual uint8_t TryEnterCriticalSection(CriticalSection section) = 0;

protected:
    ~HostServices() = default;
};

// Gestalt 'prec': the engine's precision, asked through a function.
using EnginePrecisionProc = int16_t (*)();

using FicMainProc = int16_t (*)();
using FicIsAliveProc = uint8_t (*)();
using FicGestaltProc = int16_t (*)(uint32_t selector, intptr_t* answer);
using FicNewServerProc = EngineServer (*)();
using FicNewObjectProc = EngineObject (*)(EngineServer server, int16_t type);
using FicDeleteProc = int16_t (*)(void* serverOrObject);
using FicFindStandardTypeProc = int16_t (*)(EngineServer server, int16_t standardType);
using FicCreatePlugInSpecProc = int16_t (*)(uint32_t manufacturerID, uint32_t productID,
                                            uint32_t typeID, SFicPlugInSpec* plugInSpec);
using FicPrepareForConnectionsProc = int16_t (*)(void* context, int16_t flag);
using FicPrepareForConnectionsStatusProc = uint8_t (*)(void* context);
using FicPersonalityDoIdleProc = void (*)();
using FicConversantPortProc = int16_t (*)(SFicPlugInSpec* plugInSpec, int32_t port);   // (De|Re)activate*
using FicCreateCriticalSectionProc = CriticalSection (*)();
using FicCriticalSectionProc = int16_t (*)(CriticalSection section);   // Delete, Enter, Leave
// Automation service (SDS).
using FicSDSReserveNameProc = int16_t (*)(int32_t parentNameID, const char* name, int32_t* nameID);
using FicSDSFreeNameProc = int16_t (*)(int32_t nameID, const char* name);
using FicSDSGetNameIdProc = int16_t (*)(int32_t parentNameID, const char* name, int32_t* nameID);
using FicSDSSetListenerNameProc = int16_t (*)(EngineObject listener, int32_t nameID, int32_t extra);
using FicSDSSetListenerValueProc = int16_t (*)(EngineObject listener, uint32_t value);   // type, subtype, goal, flags, protocol, manufacturer
using FicSDSSetListenerTaskProc = int16_t (*)(EngineObject listener, EngineObject task);
using FicSDSSetListenerTaskValProc = int16_t (*)(EngineObject listener, void* taskValue);
using FicSDSDispatchTokenProc = int16_t (*)(SDSToken* token);
using FicSDSDoneWithTokenProc = int16_t (*)(SDSToken* token);
using FicSDSGetTokenAndTaskValProc = int16_t (*)(EngineObject object, int32_t cursor, void** taskValue,
                                                 SDSToken** token);
// Direct MIDI client service.
using FicRegisterDirectMIDIClientProc = int16_t (*)(int32_t clientVersion, void* firstNode,
                                                    SFicPlugInSpec* plugInSpec, void* secondNode);
using FicUnRegisterDirectMIDIClientProc = int16_t (*)(void* client);

// Standard engine types FicFindStandardType is asked for.
constexpr int16_t kStandardTypeListener = 56;
constexpr int16_t kStandardTypeEngineObject = 57;

// ---- DSP interface framework (DSI) -----------------------------------------
using DSIDSP = DSIDSPRecord*;
using DSICard = DSICardRecord*;
using DSIShell = DSIShellRecord*;

using InitSADriverProc = int16_t (*)();
using GetShellListProc = int16_t (*)(DSIShell* first);
using GetCardListProc = int16_t (*)(DSICard* first);
using GetDSPListProc = int16_t (*)(DSIDSP* first);
using DSPOnlyProc = int16_t (*)(DSIDSP dsp);   // ResetDSP, SInitShell, SStartShell, ...
using DsiLoadShellProc = int16_t (*)(DSIDSP dsp, DSIShell shell, intptr_t clientValue);
using SGetWordProc = int16_t (*)(DSIDSP dsp, uint32_t address, int32_t* word);
using SChangeBitsProc = int16_t (*)(DSIDSP dsp, uint32_t address, uint32_t mask, uint32_t bits);
using SExecuteProc = int16_t (*)(DSIDSP dsp, int16_t address);
using DSPValueProc = int16_t (*)(DSIDSP dsp, int32_t value);   // SSetLeftRightBit, latches, delays
using SGetDSPCodeInfoProc = int16_t (*)(DSIDSP dsp, int16_t selector, intptr_t argument);
using DsiSendLo24of32Proc = int16_t (*)(DSIDSP dsp, uint32_t word, int32_t timeout);
using DsiSendLo24of32CheckProc = int16_t (*)(DSIDSP dsp, const uint32_t* words, int32_t count, int32_t timeout);
using DsiGetLo24ofS32Proc = int16_t (*)(DSIDSP dsp, int32_t* word, int32_t timeout);
using DsiGetLo24ofS32CheckProc = int16_t (*)(DSIDSP dsp, int32_t* words, int32_t count, int32_t timeout);
using DsiDoHostCommandProc = int16_t (*)(DSIDSP dsp, int16_t command, int32_t timeout);
using DsiSetHostBitProc = int16_t (*)(DSIDSP dsp, int16_t bit, uint8_t value);
using DsiGetHostBitProc = int16_t (*)(DSIDSP dsp, int16_t bit, uint8_t* value);
using DsiWaitHostBitProc = int16_t (*)(DSIDSP dsp, int16_t bit, uint8_t value, int32_t timeout);
using DsiGetNextCardProc = int16_t (*)(DSICard card, DSICard* next);
using DsiGetCardTypeProc = int16_t (*)(DSICard card, int16_t* cardType);
using DsiDSPTestProc = int16_t (*)(DSIDSP dsp);   // DsiIsDSP321, DsiIsPresto, DsiIsTDM2: 1 yes, 0 no
using DsiGetCardTypeFromDSPProc = int16_t (*)(DSIDSP dsp, int32_t* cardType);
using DsiDSPToDriverTypeProc = int16_t (*)(DSIDSP dsp, int32_t* driverType);
using DsiGetNextDSPProc = int16_t (*)(DSIDSP dsp, DSIDSP* next);
using DsiGetDSPWordProc = int16_t (*)(DSIDSP dsp, intptr_t* value);   // client, client value
using DsiSetDSPClientValProc = int16_t (*)(DSIDSP dsp, intptr_t value);
using DsiGetDSPShellProc = int16_t (*)(DSIDSP dsp, DSIShell* shell);
using DsiGetDSPInfoRecordProc = int16_t (*)(DSIDSP dsp, DSPInformationRecord* info);
using DsiGetDSPCoreTypeProc = int16_t (*)(DSIDSP dsp, uint32_t* coreType);
using DsiCreateShellProc = int16_t (*)(DSIShell* shell);
using DsiDestroyShellProc = int16_t (*)(DSIShell shell);
using DsiSetShellWordProc = int16_t (*)(DSIShell shell, uint32_t value);   // ID, max location
using DsiSetShellIsStandardProc = int16_t (*)(DSIShell shell, uint8_t isStandard);
using DsiSetShellDSPCodeProc = int16_t (*)(DSIShell shell, void* code);
using DsiSetShellHostCodeHandlerProc = int16_t (*)(DSIShell shell, HostCodeHandler handler);
using DsiDoHostCommandOnEmptyHostPortProc = int16_t (*)(DSIDSP dsp, int32_t command, int32_t timeout);
using DsiDoHostCommandWithDataListProc = int16_t (*)(DSIDSP dsp, int32_t command, uint8_t sendFirst,
                                                     int32_t receiveCount, int32_t* received,
                                                     int32_t sendCount, const uint32_t* sent);

// What card types mean, for the DSI and for a client reading its records.
constexpr int32_t driverTypeForCardType(int32_t cardType) {
    switch (cardType) {
        case 10: return 1072;
        case 18: return 60960;
        case 20: return 61056;
        case 21: return 61072;
        case 25: case 26: case 28: case 29: case 31: return 61120;
        default: return -1;
    }
}
constexpr bool isTDM2CardType(int32_t cardType) {
    return cardType == 25 || cardType == 26 || cardType == 28 || cardType == 30 || cardType == 31;
}
constexpr bool isPrestoDSP(int32_t cardType, int32_t indexOnCard) {
    return cardType == 26 || (cardType == 28 && indexOnCard < 3) || (cardType == 31 && indexOnCard <= 3);
}

constexpr int32_t kDSPInfoRecordSize = static_cast<int32_t>(sizeof(DSPInformationRecord));
constexpr uint32_t kDSP321CoreBit = 1u << 9;
// Time-out the host-port helpers pass to the DSI: long enough never to expire.
constexpr int32_t kDSIWaitForever = 1000000000;

// ---- DSP manager framework -------------------------------------------------
// The frameworks' COM-style objects: a 16-byte interface ID (compared byte
// for byte) and the three unknown operations first.
struct FrameworkIID {
    uint8_t bytes[16];
};
class FrameworkUnknown {
public:
    // 0 or above: `object` holds the interface with one more reference.
    virtual int32_t QueryInterface(const FrameworkIID& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~FrameworkUnknown() = default;
};

// The manager interface the plug-in asks the manager object for.
inline constexpr FrameworkIID IID_DSPManager = {
    {0xA0, 0x7C, 0xB8, 0x27, 0x94, 0x22, 0xD2, 0x11, 0x81, 0x7A, 0x01, 0x60, 0x08, 0x9A, 0x89, 0x16}};

// Operations 3 to 8 after the unknown's three.
class IDSPManager : public FrameworkUnknown {
public:
    virtual int32_t RegisterProcess(void* process) = 0;
    virtual int32_t UnregisterProcess(void* process) = 0;
    virtual int32_t StartProcess(void* process) = 0;
    virtual int32_t StopProcess(void* process) = 0;
    virtual int32_t AllocateDSPReference(void* group, intptr_t* reference) = 0;
    virtual int32_t ReleaseDSPReference(intptr_t reference) = 0;

protected:
    ~IDSPManager() = default;
};

// The manager object, with one reference for the caller; null when none.
using GetDSPManagerProc = FrameworkUnknown* (*)();

}  // namespace protools
