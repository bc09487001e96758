// Access to the host's engine (DAE), DSP interface (DSI) and DSP manager
// frameworks. The plug-in never links against them: each is found at run time
// as a bundle, and every function the plug-in calls is looked up by name into
// a numbered slot. The stubs of host/core/HostLibraryStubs.h call through the
// slots. Loading and freeing happen on the host's main thread, inside the
// group's set-up and teardown; afterwards the slots are only read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/protools/HostFrameworks.h"

// The functions the plug-in calls, with the slot each has in its framework.
#define ZRN_DAE_FUNCTIONS(X)                                                                   \
    X(FicMain, 0) X(FicNewServer, 2) X(FicNewObject, 5) X(FicDelete, 6)                        \
    X(FicFindStandardType, 162) X(FicCreatePlugInSpec, 197) X(FicPrepareForConnections, 234)   \
    X(FicGestalt, 302) X(FicSDSReserveName, 327) X(FicSDSFreeName, 328)                        \
    X(FicSDSGetNameId, 329) X(FicSDSSetListenerName, 341) X(FicSDSSetListenerType, 343)        \
    X(FicSDSSetListenerSubType, 345) X(FicSDSSetListenerGoal, 347)                             \
    X(FicSDSSetListenerCriticalFlag, 349) X(FicSDSSetListenerLatestFlag, 351)                  \
    X(FicSDSSetListenerTask, 353) X(FicSDSSetListenerTaskVal, 355) X(FicSDSDispatchToken, 357) \
    X(FicSDSDoneWithToken, 359) X(FicPersonalityDoIdle, 366) X(FicSDSSetListenerProtocol, 403) \
    X(FicSDSSetListenerManufacturer, 405) X(FicSDSGetTokenAndTaskVal, 410)                     \
    X(FicDeactivateTalker, 434) X(FicReactivateTalker, 435) X(FicDeactivateListener, 436)      \
    X(FicReactivateListener, 437) X(FicPrepareForConnectionsStatus, 479)                       \
    X(FicRegisterDirectMIDIClient, 487) X(FicUnRegisterDirectMIDIClient, 488)                  \
    X(FicIsAlive, 489) X(FicCreateCriticalSection, 495) X(FicDeleteCriticalSection, 496)       \
    X(FicEnterCriticalSection, 497) X(FicLeaveCriticalSection, 498)

#define ZRN_DSI_FUNCTIONS(X)                                                                   \
    X(InitSADriver, 1) X(GetShellList, 9) X(GetCardList, 12) X(GetDSPList, 15) X(ResetDSP, 18) \
    X(DsiLoadShell, 20) X(SGetXWord, 73) X(SGetYWord, 74) X(SGetPWord, 75)                     \
    X(SChangeXBits, 76) X(SChangeYBits, 77) X(SChangePBits, 78) X(SExecute, 79)                \
    X(SSetLeftRightBit, 80) X(SGetControlLatch, 81) X(SSetControlLatch, 82) X(SInitShell, 83)  \
    X(SStartShell, 84) X(SPauseShell, 85) X(SResumeShell, 86) X(SSetInputDelay, 87)            \
    X(SSetOutputDelay, 88) X(SUpdateDSPPeripheral, 89) X(SGetDSPCodeInfo, 90)                  \
    X(DsiSendLo24of32, 165) X(DsiSendLo24of32Check, 168) X(DsiGetLo24ofS32, 169)              \
    X(DsiGetLo24ofS32Check, 173) X(DsiDoHostCommand, 175) X(DsiSetHostBit, 176)               \
    X(DsiGetHostBit, 177) X(DsiWaitHostBit, 178) X(DsiGetNextCard, 181) X(DsiGetCardType, 186) \
    X(DsiIsDSP321, 190) X(DsiIsPresto, 191) X(DsiIsTDM2, 192) X(DsiGetCardTypeFromDSP, 193)    \
    X(DsiDSPToDriverType, 194) X(DsiGetNextDSP, 195) X(DsiGetDSPClient, 196)                   \
    X(DsiGetDSPClientVal, 197) X(DsiSetDSPClientVal, 198) X(DsiGetDSPShell, 199)               \
    X(DsiGetDSPInfoRecord, 200) X(DsiGetDSPCoreType, 201) X(DsiCreateShell, 202)               \
    X(DsiDestroyShell, 203) X(DsiSetShellID, 206) X(DsiSetShellIsStandard, 208)                \
    X(DsiSetShellMaxLocation, 209) X(DsiSetShellDSPCode, 210) X(DsiSetShellHostCodeHandler, 212) \
    X(DsiDoHostCommandOnEmptyHostPort, 223) X(DsiDoHostCommandWithDataList, 224)

#define ZRN_DSP_MANAGER_FUNCTIONS(X) X(GetDSPManager, 0)

#define ZRN_SLOT_ENUMERATOR(name, slot) kSlot##name = slot,
enum DAESlot : int32_t { ZRN_DAE_FUNCTIONS(ZRN_SLOT_ENUMERATOR) };
enum DSISlot : int32_t { kSlotInitSADriverFirst = 0, ZRN_DSI_FUNCTIONS(ZRN_SLOT_ENUMERATOR) };
enum DSPManagerSlot : int32_t { ZRN_DSP_MANAGER_FUNCTIONS(ZRN_SLOT_ENUMERATOR) };
#undef ZRN_SLOT_ENUMERATOR

constexpr int32_t kDAESlotCount = 532;
constexpr int32_t kDSISlotCount = 225;
constexpr int32_t kDSPManagerSlotCount = 1;

// One entry of a framework's name table: a slot and its function's name
// (length-prefixed, at most 37 characters).
struct FrameworkFunctionName {
    int32_t slot;
    const unsigned char* name;
};

// A framework found as a bundle, with one address per slot (null when the
// framework does not export the slot's name).
class UDigiLibAccess {
public:
    UDigiLibAccess(int32_t slotCount, const unsigned char* identifier);
    UDigiLibAccess(const UDigiLibAccess&) = delete;
    UDigiLibAccess& operator=(const UDigiLibAccess&) = delete;
    // Unloads and releases the bundle when one is loaded.
    virtual ~UDigiLibAccess();

    // Copies the slot's name into `name` (a 256-byte length-prefixed
    // buffer): 0, or -1 when the name table has no entry for the slot.
    virtual int16_t GetFunctionName(int32_t slot, unsigned char* name) const = 0;

    // Finds and loads the bundle, then fills every slot. 0, or -9064 / -9065
    // when the bundle is missing or cannot be loaded. Names the bundle lacks
    // leave their slots null and do not fail the load.
    int16_t Load();
    // Fills one slot: 0 when set, -9007 when the slot has no name or the
    // bundle does not export it.
    int16_t ResolveFunction(int32_t slot);
    // The address in a slot; null for a missing function or a slot outside the table.
    void* GetSlot(int32_t slot) const;

    mac::CFBundleRef Bundle() const { return bundle; }
    int32_t SlotCount() const { return slotCount; }
    const unsigned char* Identifier() const { return identifier; }

protected:
    // Linear search of a name table of `count` entries.
    static int16_t FindFunctionName(const FrameworkFunctionName* table, size_t count, int32_t slot,
                                    unsigned char* name);

private:
    int16_t FindBundle();
    int16_t LoadFrameworkFolder(mac::CFURLRef folder);
    // Debug report of a name the bundle lacks; switched off in this product.
    void ReportMissingFunction(const unsigned char* name);

    const unsigned char* identifier;   // length-prefixed
    int32_t slotCount;
    mac::CFBundleRef bundle = nullptr;
    void** slots;
};

class CDAELibAccess : public UDigiLibAccess {
public:
    CDAELibAccess();
    int16_t GetFunctionName(int32_t slot, unsigned char* name) const override;
};

class CDSILibAccess : public UDigiLibAccess {
public:
    CDSILibAccess();
    int16_t GetFunctionName(int32_t slot, unsigned char* name) const override;
};

class CDSPMgrLibAccess : public UDigiLibAccess {
public:
    CDSPMgrLibAccess();
    int16_t GetFunctionName(int32_t slot, unsigned char* name) const override;
};

// The loaded frameworks; null while not loaded.
extern CDAELibAccess* gDAELibAccess;
extern CDSILibAccess* gDSILibAccess;
extern CDSPMgrLibAccess* gDSPMgrLibAccess;

// Load a framework once: 0 when loaded (now or before), else the load's
// error, and no access object is kept. A failed load is tried again on the
// next call.
int32_t LoadDAELibAccess();
int32_t LoadDSILibAccess();
int32_t LoadDSPMgrLibAccess();
// Delete the access object, if any; 0. Freeing the engine forgets the
// cached host services object and freeing the DSP manager its cached
// interface, since both belong to the framework let go.
int32_t FreeDAELibAccess();
int32_t FreeDSILibAccess();
int32_t FreeDSPMgrLibAccess();

// The DSP manager's interface, asked for once and cached. The cache holds no
// reference of its own (the manager keeps the interface alive). Null when
// there is no manager or it refuses the interface; asked again next time.
protools::IDSPManager* GetDSPManagerInterface();
