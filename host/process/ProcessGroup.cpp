/*
 * Keeps the plug-in's list of process types and routes each host call to the type named by its
 * type ID, or to every type at once. Initialize loads the engine libraries, builds the list, puts
 * enabled types first, numbers them from 1 and creates a critical section. CreateProcess and
 * DeleteProcess count the live processes. The first process lazily creates the engine server
 * objects and opens the plug-in resource map. Once the count falls back to zero, the server
 * objects are deleted and the resource file that was current before is restored. The globals below
 * hold that state for every CProcessGroup.
 */
#include "host/process/ProcessGroup.h"

#include <algorithm>
#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/DigiLibAccess.h"
#include "host/core/DsiCompat.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/HostRoutines.h"
#include "host/core/PlugInResources.h"
#include "host/process/ProcessType.h"
#include "platform/FourCC.h"
#include "platform/mac/MacResources.h"

// Set only through SetCustomViewDisabled, where any nonzero flag counts as disabled.
bool gCustomViewDisabled = false;
// The engine server and object are created on demand by CreateProcess when no server exists. They
// are deleted when the last live process ends, when a first creation fails, or by the destructor.
protools::EngineServer gEngineServer = nullptr;
protools::EngineObject gEngineObject = nullptr;
// Raised on each successful CreateProcess and never lowered here, so it is not a live count. Being
// uint16_t, it wraps to 0 after 65535 creations. The constructor resets it.
uint16_t gProcessCreationCount = 0;
// The resource file that was current before the first live process opened the plug-in map.
// EndFirstInstance and the destructor hand it back so that file becomes current again.
int16_t gResourceFileBeforeFirstProcess = 0;

namespace {

// A type ID that GetTypeName answers with the product name instead of looking up a type.
constexpr uint32_t kProductNameTypeID = fourCC("????");
// When *second holds this value on entry, GetActivationInfo returns at once without touching
// either output.
constexpr int32_t kAssignedDSPRefQuery = 0x47892354;
// The `which` value for which GetPluginString may fall back to the fixed stereo text.
constexpr int32_t kPluginStringStereoMode = 2;
// The most characters the fallback text may have after its length byte, checked at compile time
// below.
constexpr int32_t kPluginStringWidth = 31;
// The gestalt selector that must answer 0 before CreateServerObjects makes any server object.
constexpr uint32_t kGestaltAutomationService = fourCC("hsds");

}  // namespace

// Any nonzero flag disables the custom view, not just 1.
void SetCustomViewDisabled(int32_t flag) { gCustomViewDisabled = flag != 0; }
bool GetCustomViewDisabled() { return gCustomViewDisabled; }

// ---- construction and set-up -----------------------------------------------------------

CProcessGroup::CProcessGroup() {
    // The globals are shared by every group, so construction clears them. A new group then starts
    // with no server objects, and its first CreateProcess makes them afresh. Clearing them here
    // only nulls the handles; it deletes nothing.
    gEngineServer = nullptr;
    gEngineObject = nullptr;
    gProcessCreationCount = 0;
}

// Teardown order matters. The types go first, and DeleteProcessTypes removes each type's processes
// before the type itself. Then any leftover processes are written off and the resource file is
// closed. Next come the server objects and the critical section. The library accesses are freed
// last, after all the Fic calls above.
CProcessGroup::~CProcessGroup() {
    if (types) DeleteProcessTypes();
    // Processes still counted here were never deleted through DeleteProcess. The count is zeroed
    // and the file saved before the first process is passed on when the leftovers are closed.
    if (liveProcessCount > 0) {
        liveProcessCount = 0;
        ClosePlugInResourceFileOfLeftovers(gResourceFileBeforeFirstProcess);
    }
    if (gEngineObject) FicDelete(gEngineObject);
    gEngineObject = nullptr;
    if (gEngineServer) FicDelete(gEngineServer);
    gEngineServer = nullptr;
    if (criticalSection) FicDeleteCriticalSection(criticalSection);
    criticalSection = nullptr;
    FreeDAELibAccess();
    FreeDSILibAccess();
    FreeDSPMgrLibAccess();
}

// Only the critical section's result is returned. Library loading, mode selection and type
// creation report no failure through this value, and exceptions from AddProcessType propagate to
// the caller.
int32_t CProcessGroup::Initialize() {
    LoadDAELibAccess();      // a missing engine is not fatal here
    DsiCompatSelectMode();   // likewise the DSI's record access
    // The list must exist before CreateProcessTypes runs. Otherwise AddProcessType would delete
    // every type it is given and throw.
    types = std::make_unique<std::vector<CProcessType*>>();
    CProcessGroupInterface::Initialize();
    CreateProcessTypes();
    OrderProcessTypes();
    return CreateCriticalSection();
}

// ---- the type list ----------------------------------------------------------------------

void CProcessGroup::AddProcessType(CProcessType* type) {
    // Takes ownership of `type` on every path. The type is either stored in the list or deleted
    // before the exception leaves, so the caller never frees it. A null type throws without
    // deleting anything.
    if (!type) throw AddProcessTypeEx{};
    if (!types) {
        delete type;
        throw AddProcessTypeEx{};
    }
    // Initialize runs before push_back, so a type that fails to initialise never enters the list.
    // If push_back itself throws, the type is deleted as well.
    try {
        type->Initialize();
        types->push_back(type);
    } catch (...) {
        delete type;
        throw;
    }
}

// Adds no types itself. Types enter the list only through AddProcessType.
void CProcessGroup::CreateProcessTypes() {}

void CProcessGroup::OrderProcessTypes() {
    // stable_partition moves enabled types ahead of disabled ones and keeps each group's relative
    // order. Numbering then follows that order, so enabled types get the lowest indices. For
    // example, [A off, B on, C on] becomes [B, C, A] with indices 1, 2 and 3.
    if (types) std::stable_partition(types->begin(), types->end(), [](CProcessType* t) { return t->IsEnabled(); });
    NumberProcessTypes();
}

// Renumbers the whole list from 1 and points each type back at this group. Any reorder therefore
// changes the indices that GetProcessTypeByIndex finds.
void CProcessGroup::NumberProcessTypes() {
    if (!types) return;
    int16_t index = 1;
    for (CProcessType* type : *types) {
        type->SetGroup(this);
        type->SetIndex(index++);
    }
}

// Each type's processes are deleted before the type. After types.reset() the list is null, so
// lookups find nothing and AddProcessType deletes what it is given and throws.
void CProcessGroup::DeleteProcessTypes() {
    if (!types) return;
    for (CProcessType* type : *types) {
        type->DeleteAllProcesses();
        delete type;
    }
    types.reset();
}

void CProcessGroup::Terminate() { DeleteProcessTypes(); }

// Only enabled types are counted, so disabled types that still hold indices are left out. A null
// `count` is allowed, and the call always returns kDAENoErr.
int32_t CProcessGroup::CountTypes(int16_t* count) {
    int16_t enabled = 0;
    if (types) {
        for (CProcessType* type : *types) {
            if (type->IsEnabled()) ++enabled;
        }
    }
    if (count) *count = enabled;
    return kDAENoErr;
}

// The key is compared as unsigned, so a negative key matches only a type whose key has the same
// bits. Types already enabled are skipped. The list is reordered and renumbered only when at least
// one type changed, which may shift other types' indices.
int32_t CProcessGroup::EnableTypesWithKey(int32_t key) {
    bool changed = false;
    if (types) {
        for (CProcessType* type : *types) {
            if (type->Key() == static_cast<uint32_t>(key) && type->GetEnabledFlag() == 0) {
                type->SetEnabledFlag(1);
                changed = true;
            }
        }
    }
    if (changed) OrderProcessTypes();
    return kDAENoErr;
}

// Returns the first type whose ID matches, so duplicate IDs hide the later types. Returns null
// instead of throwing when there is no list or no match.
CProcessType* CProcessGroup::GetProcessTypeByID(uint32_t typeID) {
    if (!types) return nullptr;
    for (CProcessType* type : *types) {
        // The ID starts as four spaces. A type whose GetTypeID leaves it unwritten is then
        // compared against that code, not against an uninitialised value.
        uint32_t id = fourCC("    ");
        type->GetTypeID(&id);
        if (id == typeID) return type;
    }
    return nullptr;
}

CProcessType* CProcessGroup::GetProcessTypeByIDOrThrow(uint32_t typeID) {
    CProcessType* type = GetProcessTypeByID(typeID);
    if (!type) throw CDAEError(kDAEUnknownType);
    return type;
}

// Indices are those given by NumberProcessTypes, and disabled types have them too. Both a missing
// list and a missing index throw kDAEUnknownType.
CProcessType* CProcessGroup::GetProcessTypeByIndex(int16_t index) {
    if (types) {
        for (CProcessType* type : *types) {
            if (type->Index() == index) return type;
        }
    }
    throw CDAEError(kDAEUnknownType);
}

// ---- processes --------------------------------------------------------------------------

int32_t CProcessGroup::CreateProcess(uint32_t typeID, int32_t* processID) {
    // Without a server, a nonzero FicMain result is returned before anything is counted or opened.
    // CreateServerObjects may still leave the server null when the gestalt check fails. In that
    // case FicMain runs again on the next CreateProcess.
    if (!gEngineServer) {
        if (const int32_t started = FicMain()) return started;
        CreateServerObjects();
    }
    bool mapInUse = false;
    int32_t result = kDAENoErr;
    try {
        // Only the first live process opens the map. mapInUse records that this call opened it, so
        // failure handling knows whether to restore the saved file.
        if (liveProcessCount == 0) {
            // The map stays open while processes live; the caller's file is current again.
            const int16_t before = UsePlugInResourceFile();
            mapInUse = true;
            // Kept in the global so DeleteProcess, the failure paths below and the destructor can
            // restore it later.
            gResourceFileBeforeFirstProcess = before;
            mac::UseResFile(before);
        }
        // The base class sees the creation first. Its result is not checked, and only the type's
        // result decides success.
        CProcessGroupInterface::CreateProcess(typeID, processID);
        result = Type(typeID).CreateProcess(processID);
    } catch (...) {
        // A failure while no process is live undoes this call's set-up: the server objects are
        // deleted, and the saved file is restored if this call opened the map. The counters stay
        // unchanged, and the exception goes on to the caller.
        if (liveProcessCount == 0) EndFirstInstance(mapInUse);
        throw;
    }
    // Both counters rise only on success. The live count going from 0 to 1 is what later lets
    // DeleteProcess end the first instance.
    if (result == kDAENoErr) {
        ++gProcessCreationCount;
        ++liveProcessCount;
        return kDAENoErr;
    }
    // A nonzero result from the type is cleaned up exactly like an exception, then returned as is.
    if (liveProcessCount == 0) EndFirstInstance(mapInUse);
    return result;
}

int32_t CProcessGroup::DeleteProcess(uint32_t typeID, int32_t processID) {
    // The map was opened when the count went from 0 to 1, so the last deletion passes true and the
    // saved file is restored.
    CProcessType& type = Type(typeID);
    const int32_t result = type.DeleteProcess(processID);
    // Only a process really removed is counted off: a wrong ID must not end
    // the server objects and the map while processes still use them.
    if (result == kDAENoErr && liveProcessCount > 0 && --liveProcessCount == 0) EndFirstInstance(true);
    return result;
}

// Server objects are always deleted. The resource file is restored only when the map was opened,
// which a failed first creation may not have reached.
void CProcessGroup::EndFirstInstance(bool mapInUse) {
    DeleteServerObjects();
    if (mapInUse) RestorePlugInResourceFile(gResourceFileBeforeFirstProcess);
}

// Server objects are made only when the gestalt query answers 0 and the engine is alive. Otherwise
// both globals stay null. The call reports kDAENoErr either way.
int32_t CProcessGroup::CreateServerObjects() {
    intptr_t answer = 0;
    if (FicGestalt(kGestaltAutomationService, &answer) == 0 && FicIsAlive()) {
        gEngineServer = FicNewServer();
        gEngineObject =
            FicNewObject(gEngineServer, static_cast<int16_t>(FicFindStandardType(gEngineServer, 57)));
    }
    return kDAENoErr;
}

// Both globals are nulled after deletion, so a second call, such as the destructor's, deletes
// nothing twice.
int32_t CProcessGroup::DeleteServerObjects() {
    if (gEngineObject) FicDelete(gEngineObject);
    if (gEngineServer) FicDelete(gEngineServer);
    gEngineObject = nullptr;
    gEngineServer = nullptr;
    return kDAENoErr;
}

// ---- the critical section ----------------------------------------------------------------

int32_t CProcessGroup::CreateCriticalSection() {
    // The depth restarts at 0. When host services exist but report none available, no section is
    // created and kDAEHostServicesUnusable becomes Initialize's result. Null services do not stop
    // creation.
    criticalSectionDepth = 0;
    protools::HostServices* services = GetHostServices();
    if (services && services->ServicesAvailable() <= 0) return kDAEHostServicesUnusable;
    criticalSection = FicCreateCriticalSection();
    return criticalSection ? kDAENoErr : kDAENoCriticalSection;
}

// Without a section this succeeds with nothing to do. Otherwise the host's result is returned and
// the pointer is cleared, so a later call does nothing.
int32_t CProcessGroup::DeleteCriticalSection() {
    if (!criticalSection) return kDAENoErr;
    const int32_t result = FicDeleteCriticalSection(criticalSection);
    criticalSection = nullptr;
    return result;
}

// The depth is counted even when there is no section, so matched Enter and Leave calls keep it
// balanced. Returns the depth after entering: 1 for an outermost enter.
int32_t CProcessGroup::EnterCriticalSection() {
    if (criticalSection) FicEnterCriticalSection(criticalSection);
    return ++criticalSectionDepth;
}

// The depth is lowered before the section is left, and the depth afterwards is returned: 0 once
// the outermost enter is matched.
int32_t CProcessGroup::LeaveCriticalSection() {
    --criticalSectionDepth;
    if (criticalSection) FicLeaveCriticalSection(criticalSection);
    return criticalSectionDepth;
}

// Returns 0 without touching the depth when there is no section, when services are missing or
// unusable, or when the section is busy. Returns 1 and counts the depth when entered, and the
// caller then owes one LeaveCriticalSection.
int32_t CProcessGroup::TryEnterCriticalSection() {
    if (!criticalSection) return 0;
    protools::HostServices* services = GetHostServices();
    if (!services || services->ServicesAvailable() <= 0) return 0;
    if (!services->TryEnterCriticalSection(criticalSection)) return 0;
    ++criticalSectionDepth;
    return 1;
}

// ---- operations with answers of their own -------------------------------------------------

int32_t CProcessGroup::GetTypeName(uint32_t typeID, int32_t maxLength, char* name) {
    // The product-name ID skips the type lookup. GetProductName takes the buffer before the
    // length, the reverse of the type's GetTypeName.
    if (typeID == kProductNameTypeID) return GetProductName(name, maxLength);
    return Type(typeID).GetTypeName(maxLength, name);
}

int32_t CProcessGroup::GetActivationInfo(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                                         int32_t which) {
    CProcessType& type = Type(typeID);
    if (second && *second == kAssignedDSPRefQuery) {
        // Only a DSP-capable process has an assigned DSP reference to report;
        // any other process, and an unknown one, leaves both outputs as they are.
        return kDAENoErr;
    }
    // The base class is told first, and its result is ignored. The second output is asked for only
    // when the first succeeds. Otherwise the first's error is returned and *second is left as it
    // was.
    CProcessGroupInterface::GetActivationInfo(first, second, typeID, processID, which);
    if (const int32_t r = type.GetActivationInfo1(processID, first)) return r;
    return type.GetActivationInfo2(processID, second);
}

int32_t CProcessGroup::HandleSelector37(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                                        int32_t which) {
    // Selector 37 gets exactly the same handling as GetActivationInfo, including the early return
    // for the DSP reference query.
    return GetActivationInfo(first, second, typeID, processID, which);
}

int32_t CProcessGroup::GetProperty(uint32_t typeID, int32_t property, int32_t* value) {
    // This lookup returns null instead of throwing, so an unknown type comes back as
    // kDAEUnknownType.
    CProcessType* type = GetProcessTypeByID(typeID);
    if (!type) return kDAEUnknownType;
    return type->GetProperty(property, value);
}

// The type's answer is returned unless all of these hold: the stereo-mode string was asked for,
// the type failed, a buffer was given, and the process has exactly 2 inputs and 2 outputs.
int32_t CProcessGroup::GetPluginString(uint32_t typeID, int32_t processID, int32_t which, uint8_t* text) {
    CProcessType& type = Type(typeID);
    const int32_t result = type.GetPluginString(processID, which, text);
    if (which != kPluginStringStereoMode || result == kDAENoErr || !text) return result;
    // Counts start at 0, so a failed GetNumInputs or GetNumOutputs counts as not stereo and the
    // type's failure is returned.
    int16_t inputs = 0;
    int16_t outputs = 0;
    type.GetNumInputs(processID, &inputs);
    type.GetNumOutputs(processID, &outputs);
    if (inputs != 2 || outputs != 2) return result;
    static const char kStereoMode[] = "stereo mode";
    static_assert(sizeof kStereoMode - 1 <= kPluginStringWidth);
    // Written as a length byte followed by the characters, with no terminator: "stereo mode" gives
    // a length byte of 11 and 12 bytes written in all.
    text[0] = static_cast<uint8_t>(sizeof kStereoMode - 1);
    std::memcpy(text + 1, kStereoMode, sizeof kStereoMode - 1);
    return kDAENoErr;
}

int32_t CProcessGroup::GetViewRect(uint32_t typeID, int32_t processID, Rect* area) {
    // The base class may refuse first, and its nonzero result is returned without consulting the
    // type. The same order holds for the two view calls below.
    if (const int32_t r = CProcessGroupInterface::GetViewRect(typeID, processID, area)) return r;
    return Type(typeID).GetViewRect(processID, area);
}

int32_t CProcessGroup::SetViewPort(uint32_t typeID, int32_t processID, mac::OpaqueGrafPtr* port) {
    if (const int32_t r = CProcessGroupInterface::SetViewPort(typeID, processID, port)) return r;
    return Type(typeID).SetViewPort(processID, port);
}

int32_t CProcessGroup::SetViewOrigin(uint32_t typeID, int32_t processID, Point origin) {
    if (const int32_t r = CProcessGroupInterface::SetViewOrigin(typeID, processID, origin)) return r;
    return Type(typeID).SetViewOrigin(processID, origin);
}

// ---- told to every type ------------------------------------------------------------------

namespace {

// Every type is called even after one fails. The first nonzero result is kept and returned. For
// example, results 0, -5 and -7 return -5. With no list, the result is kDAENoErr.
template <typename Operation>
int32_t broadcast(const std::vector<CProcessType*>* types, Operation operation) {
    int32_t result = kDAENoErr;
    if (!types) return result;
    for (CProcessType* type : *types) {
        const int32_t r = operation(*type);
        if (result == kDAENoErr) result = r;
    }
    return result;
}

}  // namespace

int32_t CProcessGroup::SetSampleRate(int32_t rate) {
    // The base class hears the rate first, and its result is ignored. Only the types' results
    // decide the answer.
    CProcessGroupInterface::SetSampleRate(rate);
    return broadcast(types.get(), [rate](CProcessType& t) { return t.SetSampleRate(rate); });
}
int32_t CProcessGroup::HandleSelector125(int32_t value) {
    return broadcast(types.get(), [value](CProcessType& t) { return t.HandleSelector125(value); });
}
int32_t CProcessGroup::SetTimeCodeInfo(protools::SFicTimeCodeInfo* info) {
    // As with the sample rate, the base class is told first without checking its result.
    CProcessGroupInterface::SetTimeCodeInfo(info);
    return broadcast(types.get(), [info](CProcessType& t) { return t.SetTimeCodeInfo(info); });
}
int32_t CProcessGroup::HandleSelector16() {
    return broadcast(types.get(), [](CProcessType& t) { return t.HandleSelector16(); });
}
int32_t CProcessGroup::HandleSelector18() {
    return broadcast(types.get(), [](CProcessType& t) { return t.HandleSelector18(); });
}
int32_t CProcessGroup::HandleSelector69(uint8_t flag) {
    return broadcast(types.get(), [flag](CProcessType& t) { return t.HandleSelector69(flag); });
}
int32_t CProcessGroup::HandleSelector72(uint8_t flag) {
    return broadcast(types.get(), [flag](CProcessType& t) { return t.HandleSelector72(flag); });
}
int32_t CProcessGroup::HandleSelector122(int32_t first, int32_t second) {
    // The base class sees both values first, with its result ignored, before every type is told.
    CProcessGroupInterface::HandleSelector122(first, second);
    return broadcast(types.get(), [first, second](CProcessType& t) { return t.HandleSelector122(first, second); });
}

// ---- forwarded to the type as they are ------------------------------------------------------
int32_t CProcessGroup::UpdateView(uint32_t typeID, int32_t processID, Rect* area) {
    // Each call from here on looks up the type with Type(typeID) and returns the type's answer
    // unchanged, adding no checks or state of its own.
    return Type(typeID).UpdateView(processID, area);
}
int32_t CProcessGroup::ClickInView(uint32_t typeID, int32_t processID, EventRecord* event) {
    return Type(typeID).ClickInView(processID, event);
}
int32_t CProcessGroup::KeyDownInView(uint32_t typeID, int32_t processID, EventRecord* event, uint8_t* handled) {
    return Type(typeID).KeyDownInView(processID, event, handled);
}
int32_t CProcessGroup::DoIdleEvent(uint32_t typeID, int32_t processID, EventRecord* event) {
    return Type(typeID).DoIdleEvent(processID, event);
}
int32_t CProcessGroup::HandleSelector25(uint32_t typeID, int32_t* answer) {
    // This selector is answered per type, so no process ID is passed.
    return Type(typeID).HandleSelector25(answer);
}
int32_t CProcessGroup::ActivateView(uint32_t typeID, int32_t processID) {
    return Type(typeID).ActivateView(processID);
}
int32_t CProcessGroup::DeactivateView(uint32_t typeID, int32_t processID) {
    return Type(typeID).DeactivateView(processID);
}
int32_t CProcessGroup::GetNumInputs(uint32_t typeID, int32_t processID, int16_t* count) {
    return Type(typeID).GetNumInputs(processID, count);
}
int32_t CProcessGroup::GetStemFormats(uint32_t typeID, int32_t /*processID*/, protools::SFicPlugInStemFormats* formats) {
    // The process ID is dropped, because stem formats are asked of the type as a whole.
    return Type(typeID).GetStemFormats(formats);
}
int32_t CProcessGroup::HandleEvent(uint32_t typeID, int32_t processID, EventRecord* event) {
    return Type(typeID).HandleEvent(processID, event);
}
int32_t CProcessGroup::GetNumOutputs(uint32_t typeID, int32_t processID, int16_t* count) {
    return Type(typeID).GetNumOutputs(processID, count);
}
int32_t CProcessGroup::HandleSelector144(uint32_t typeID, int32_t processID) {
    return Type(typeID).HandleSelector144(processID);
}
int32_t CProcessGroup::SetNumInputs(uint32_t typeID, int32_t processID, int16_t count) {
    return Type(typeID).SetNumInputs(processID, count);
}
int32_t CProcessGroup::SetNumOutputs(uint32_t typeID, int32_t processID, int16_t count) {
    return Type(typeID).SetNumOutputs(processID, count);
}
int32_t CProcessGroup::HandleSelector79(uint32_t typeID, int16_t* answer) {
    return Type(typeID).HandleSelector79(answer);
}
int32_t CProcessGroup::IsInputConnected(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer) {
    return Type(typeID).IsInputConnected(processID, port, answer);
}
int32_t CProcessGroup::IsOutputFree(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer) {
    return Type(typeID).IsOutputFree(processID, port, answer);
}
int32_t CProcessGroup::IsOutputConnected(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer) {
    return Type(typeID).IsOutputConnected(processID, port, answer);
}
int32_t CProcessGroup::ConnectInput(uint32_t typeID, int32_t processID, int32_t port, intptr_t connection) {
    return Type(typeID).ConnectInput(processID, port, connection);
}
int32_t CProcessGroup::ConnectOutput(uint32_t typeID, int32_t processID, int32_t port, intptr_t connection) {
    return Type(typeID).ConnectOutput(processID, port, connection);
}
int32_t CProcessGroup::DisconnectInput(uint32_t typeID, int32_t processID, int32_t port) {
    return Type(typeID).DisconnectInput(processID, port);
}
int32_t CProcessGroup::DisconnectOutput(uint32_t typeID, int32_t processID, int32_t port) {
    return Type(typeID).DisconnectOutput(processID, port);
}
int32_t CProcessGroup::GetNumControls(uint32_t typeID, int32_t processID, int16_t* count) {
    return Type(typeID).GetNumControls(processID, count);
}
int32_t CProcessGroup::GetMasterBypassControl(uint32_t typeID, int32_t processID, int32_t* index) {
    return Type(typeID).GetMasterBypassControl(processID, index);
}
int32_t CProcessGroup::IsControlAutomatable(uint32_t typeID, int32_t processID, int32_t index, int16_t* answer) {
    return Type(typeID).IsControlAutomatable(processID, index, answer);
}
int32_t CProcessGroup::GetControlNumSteps(uint32_t typeID, int32_t processID, int32_t index, int32_t* steps) {
    return Type(typeID).GetControlNumSteps(processID, index, steps);
}
int32_t CProcessGroup::GetControlName(uint32_t typeID, int32_t processID, int32_t index, char* name) {
    return Type(typeID).GetControlName(processID, index, name);
}
int32_t CProcessGroup::GetControlNameOfLength(uint32_t typeID, int32_t processID, int32_t index, char* name, int32_t length, uint32_t tableType, int16_t* flag) {
    return Type(typeID).GetControlNameOfLength(processID, index, name, length, tableType, flag);
}
int32_t CProcessGroup::GetControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value) {
    return Type(typeID).GetControlValue(processID, index, value);
}
int32_t CProcessGroup::SetControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t value) {
    return Type(typeID).SetControlValue(processID, index, value);
}
int32_t CProcessGroup::SetAutoTimeRampData(uint32_t typeID, int32_t processID, int32_t index, protools::SFicAutoTimeRampData* data) {
    return Type(typeID).SetAutoTimeRampData(processID, index, data);
}
intptr_t CProcessGroup::GetTDMAutoElems(uint32_t typeID, int32_t processID, int32_t index) {
    return Type(typeID).GetTDMAutoElems(processID, index);
}
intptr_t CProcessGroup::HandleSelector74(uint32_t typeID, int32_t processID, int32_t index) {
    return Type(typeID).HandleSelector74(processID, index);
}
// `pages` is passed by value here, and the type's answer is returned as the call's result.
int32_t CProcessGroup::GetNumControlPages(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t pages) {
    return Type(typeID).GetNumControlPages(processID, tableType, pages);
}
int32_t CProcessGroup::GetControlForPage(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t perPage, int16_t page, int16_t position) {
    return Type(typeID).GetControlForPage(processID, tableType, perPage, page, position);
}
int32_t CProcessGroup::HasPageTable(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t pages) {
    return Type(typeID).HasPageTable(processID, tableType, pages);
}
int32_t CProcessGroup::HandleSelector166(uint32_t typeID, int32_t /*processID*/, char* text, int32_t* answer) {
    // The process ID is dropped for both selectors 166 and 167, and the type answers on its own
    // behalf.
    return Type(typeID).HandleSelector166(text, answer);
}
int32_t CProcessGroup::HandleSelector167(uint32_t typeID, int32_t /*processID*/, int32_t* answer) {
    return Type(typeID).HandleSelector167(answer);
}
int32_t CProcessGroup::SetBypass(uint32_t typeID, int32_t processID, int32_t index, uint8_t bypass) {
    return Type(typeID).SetBypass(processID, index, bypass);
}
int32_t CProcessGroup::GetBypass(uint32_t typeID, int32_t processID, int32_t index, uint8_t* bypass) {
    return Type(typeID).GetBypass(processID, index, bypass);
}
int32_t CProcessGroup::HandleSelector50(uint32_t typeID, int32_t processID, int32_t index, uint8_t flag) {
    return Type(typeID).HandleSelector50(processID, index, flag);
}
int32_t CProcessGroup::HandleSelector52(uint32_t typeID, int32_t processID, int32_t index, uint8_t* flag) {
    return Type(typeID).HandleSelector52(processID, index, flag);
}
int32_t CProcessGroup::HandleSelector133(uint32_t typeID, int32_t processID, uint32_t a, uint32_t b, int32_t* answer) {
    return Type(typeID).HandleSelector133(processID, a, b, answer);
}
int32_t CProcessGroup::GetPlugInCategory(uint32_t typeID, int32_t processID, uint32_t* category) {
    return Type(typeID).GetPlugInCategory(processID, category);
}
int32_t CProcessGroup::GetBypassControlByCategory(uint32_t typeID, int32_t processID, uint32_t category, uint32_t* control) {
    return Type(typeID).GetBypassControlByCategory(processID, category, control);
}
int32_t CProcessGroup::GetNumMeters(uint32_t typeID, int32_t processID, int32_t* count) {
    return Type(typeID).GetNumMeters(processID, count);
}
int32_t CProcessGroup::GetMeterValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value) {
    return Type(typeID).GetMeterValue(processID, index, value);
}
int32_t CProcessGroup::GetMeterName(uint32_t typeID, int32_t processID, int32_t index, char* name) {
    return Type(typeID).GetMeterName(processID, index, name);
}
int32_t CProcessGroup::GetMeterType(uint32_t typeID, int32_t processID, int32_t index, char* type) {
    return Type(typeID).GetMeterType(processID, index, type);
}
int32_t CProcessGroup::GetNumMetersOfType(uint32_t typeID, int32_t processID, int8_t type, int32_t* count) {
    return Type(typeID).GetNumMetersOfType(processID, type, count);
}
int32_t CProcessGroup::GetIndexedMeterOfType(uint32_t typeID, int32_t processID, int8_t type, int32_t index, int32_t* meter) {
    return Type(typeID).GetIndexedMeterOfType(processID, type, index, meter);
}
int32_t CProcessGroup::GetClipIndicator(uint32_t typeID, int32_t processID, uint8_t* clipped) {
    return Type(typeID).GetClipIndicator(processID, clipped);
}
int32_t CProcessGroup::ClearClipIndicator(uint32_t typeID, int32_t processID) {
    return Type(typeID).ClearClipIndicator(processID);
}
int32_t CProcessGroup::HandleSelector160(uint32_t typeID, int32_t processID, int32_t a, int32_t b, uint8_t flag) {
    return Type(typeID).HandleSelector160(processID, a, b, flag);
}
int32_t CProcessGroup::HandleSelector161(uint32_t typeID, int32_t processID, uint8_t* answer) {
    return Type(typeID).HandleSelector161(processID, answer);
}
int32_t CProcessGroup::HandleSelector162(uint32_t typeID, int32_t processID, int32_t a, void* data, uint8_t* answer) {
    return Type(typeID).HandleSelector162(processID, a, data, answer);
}
int32_t CProcessGroup::HandleSelector163(uint32_t typeID, int32_t processID) {
    return Type(typeID).HandleSelector163(processID);
}
int32_t CProcessGroup::HandleSelector164(uint32_t typeID, int32_t processID, int32_t a, int32_t b) {
    return Type(typeID).HandleSelector164(processID, a, b);
}
int32_t CProcessGroup::GetNumChunks(uint32_t typeID, int32_t processID, int32_t* count) {
    return Type(typeID).GetNumChunks(processID, count);
}
int32_t CProcessGroup::GetIndexedChunkID(uint32_t typeID, int32_t processID, int32_t index, uint32_t* chunkID) {
    return Type(typeID).GetIndexedChunkID(processID, index, chunkID);
}
int32_t CProcessGroup::DescribeChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, uint8_t* name) {
    return Type(typeID).DescribeChunk(processID, chunkID, name);
}
int32_t CProcessGroup::GetChunkSize(uint32_t typeID, int32_t processID, uint32_t chunkID, int32_t* size) {
    return Type(typeID).GetChunkSize(processID, chunkID, size);
}
int32_t CProcessGroup::GetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    // The chunk structure is handed straight through. The type both reads and fills it, and
    // SetChunk and CompareChunk below do the same.
    return Type(typeID).GetChunk(processID, chunkID, chunk);
}
int32_t CProcessGroup::SetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    return Type(typeID).SetChunk(processID, chunkID, chunk);
}
int32_t CProcessGroup::CompareChunk(uint32_t typeID, int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal) {
    return Type(typeID).CompareChunk(processID, chunk, equal);
}
int32_t CProcessGroup::HandleSelector165(uint32_t typeID, int32_t processID, char* text) {
    return Type(typeID).HandleSelector165(processID, text);
}
int32_t CProcessGroup::HandleSelector171(uint32_t typeID, int32_t processID, void* data) {
    return Type(typeID).HandleSelector171(processID, data);
}
int32_t CProcessGroup::GetNumControlChanges(uint32_t typeID, int32_t processID, int32_t* count) {
    return Type(typeID).GetNumControlChanges(processID, count);
}
int32_t CProcessGroup::HandleSelector71(uint32_t typeID, int32_t processID, int32_t index, uint8_t flag) {
    return Type(typeID).HandleSelector71(processID, index, flag);
}
int32_t CProcessGroup::GetDelaySamples(uint32_t typeID, int32_t processID, int16_t* samples) {
    return Type(typeID).GetDelaySamples(processID, samples);
}
int32_t CProcessGroup::GetDelaySamplesLong(uint32_t typeID, int32_t processID, int32_t* samples) {
    return Type(typeID).GetDelaySamplesLong(processID, samples);
}
int32_t CProcessGroup::GetTypeKey(uint32_t typeID, int32_t* key) {
    return Type(typeID).GetTypeKey(key);
}
int32_t CProcessGroup::GetDefaultConnectionFormat(uint32_t typeID, int32_t processID, int16_t a, int16_t b, char* format) {
    return Type(typeID).GetDefaultConnectionFormat(processID, a, b, format);
}
int32_t CProcessGroup::CheckConnectionFormat(uint32_t typeID, int32_t processID, int16_t a, int16_t b, char* format) {
    return Type(typeID).CheckConnectionFormat(processID, a, b, format);
}
int32_t CProcessGroup::HandleSelector96(uint32_t typeID, int32_t processID, int16_t a, int16_t b, int16_t c, int16_t* out) {
    return Type(typeID).HandleSelector96(processID, a, b, c, out);
}
int32_t CProcessGroup::HandleSelector97(uint32_t typeID, int32_t processID, int16_t a, int16_t b, int16_t c, int16_t d, char* text) {
    return Type(typeID).HandleSelector97(processID, a, b, c, d, text);
}
int32_t CProcessGroup::HandleSelector101(uint32_t typeID, int32_t processID) {
    return Type(typeID).HandleSelector101(processID);
}
int32_t CProcessGroup::HandleSelector102(uint32_t typeID, int32_t processID, int32_t a, int32_t b) {
    return Type(typeID).HandleSelector102(processID, a, b);
}
int32_t CProcessGroup::HandleSelector103(uint32_t typeID, int32_t processID, int16_t a, int32_t b, int32_t* out) {
    return Type(typeID).HandleSelector103(processID, a, b, out);
}
int32_t CProcessGroup::HandleSelector104(uint32_t typeID, int32_t processID, int32_t* out) {
    return Type(typeID).HandleSelector104(processID, out);
}
int32_t CProcessGroup::HandleSelector105(uint32_t typeID, int32_t processID, int32_t* out) {
    return Type(typeID).HandleSelector105(processID, out);
}
int32_t CProcessGroup::SetControlValueRelative(uint32_t typeID, int32_t processID, int32_t index, int32_t delta) {
    // The relative delta is passed as is. Any clamping to the control's range is left to the type.
    return Type(typeID).SetControlValueRelative(processID, index, delta);
}
int32_t CProcessGroup::GetControlStyle(uint32_t typeID, int32_t processID, int32_t index, int32_t* style) {
    return Type(typeID).GetControlStyle(processID, index, style);
}
int32_t CProcessGroup::GetProcessNameId(uint32_t typeID, int32_t processID, void** nameID) {
    return Type(typeID).GetProcessNameId(processID, nameID);
}
int32_t CProcessGroup::GetControlNameId(uint32_t typeID, int32_t processID, int32_t index, void** nameID) {
    return Type(typeID).GetControlNameId(processID, index, nameID);
}
int32_t CProcessGroup::IsControlContinuous(uint32_t typeID, int32_t processID, int32_t index, int32_t* answer) {
    return Type(typeID).IsControlContinuous(processID, index, answer);
}
int32_t CProcessGroup::GetControlKind(uint32_t typeID, int32_t processID, int32_t index, int32_t* kind) {
    return Type(typeID).GetControlKind(processID, index, kind);
}
int32_t CProcessGroup::GetValueString(uint32_t typeID, int32_t processID, int32_t index, int32_t value, char* text, int32_t width) {
    return Type(typeID).GetValueString(processID, index, value, text, width);
}
int32_t CProcessGroup::GetValueFromString(uint32_t typeID, int32_t processID, int32_t index, char* text, int32_t* value) {
    return Type(typeID).GetValueFromString(processID, index, text, value);
}
int32_t CProcessGroup::GetControlHighlight(uint32_t typeID, int32_t processID, int32_t index, int16_t* on, int16_t* color) {
    return Type(typeID).GetControlHighlight(processID, index, on, color);
}
int32_t CProcessGroup::SetControlHighlight(uint32_t typeID, int32_t processID, int32_t index, int16_t on, int16_t color) {
    return Type(typeID).SetControlHighlight(processID, index, on, color);
}
int32_t CProcessGroup::ApplyControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t value) {
    // ApplyControlValue and its relative form below are forwarded like SetControlValue, with no
    // bookkeeping of their own.
    return Type(typeID).ApplyControlValue(processID, index, value);
}
int32_t CProcessGroup::ApplyControlValueRelative(uint32_t typeID, int32_t processID, int32_t index, int32_t delta) {
    return Type(typeID).ApplyControlValueRelative(processID, index, delta);
}
int32_t CProcessGroup::GetControlIndexFromPoint(uint32_t typeID, int32_t processID, Point where, int32_t* index) {
    return Type(typeID).GetControlIndexFromPoint(processID, where, index);
}
int32_t CProcessGroup::GetControlDefaultValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value) {
    return Type(typeID).GetControlDefaultValue(processID, index, value);
}
int32_t CProcessGroup::HandleSelector156(uint32_t typeID, int32_t processID, int32_t a, int32_t b, int32_t c, int32_t* out) {
    return Type(typeID).HandleSelector156(processID, a, b, c, out);
}
int32_t CProcessGroup::HandleSelector59(uint32_t typeID, int32_t processID, int32_t first, int32_t fourth, int16_t* out) {
    return Type(typeID).HandleSelector59(processID, first, fourth, out);
}
int32_t CProcessGroup::HandleSelector130(uint32_t typeID, int32_t processID, int32_t a) {
    return Type(typeID).HandleSelector130(processID, a);
}
int32_t CProcessGroup::SetParentPlugInSpec(uint32_t typeID, int32_t processID, SFicPlugInSpec* plugInSpec) {
    // The parent spec pointer is passed straight through for the type to store or fill.
    return Type(typeID).SetParentPlugInSpec(processID, plugInSpec);
}
int32_t CProcessGroup::GetParentPlugInSpec(uint32_t typeID, int32_t processID, SFicPlugInSpec* plugInSpec) {
    return Type(typeID).GetParentPlugInSpec(processID, plugInSpec);
}
int32_t CProcessGroup::GetInputPortForChildPort(uint32_t typeID, int32_t processID, SFicPlugInSpec* child, int32_t childPort, int32_t* port) {
    return Type(typeID).GetInputPortForChildPort(processID, child, childPort, port);
}
int32_t CProcessGroup::GetOutputPortForChildPort(uint32_t typeID, int32_t processID, SFicPlugInSpec* child, int32_t childPort, int32_t* port) {
    return Type(typeID).GetOutputPortForChildPort(processID, child, childPort, port);
}
int32_t CProcessGroup::HandleSelector143(uint32_t typeID, int32_t processID, int32_t a, uint8_t b) {
    return Type(typeID).HandleSelector143(processID, a, b);
}
int32_t CProcessGroup::HandleSelector151(uint32_t typeID, int32_t processID, int32_t a, int32_t b) {
    return Type(typeID).HandleSelector151(processID, a, b);
}
int32_t CProcessGroup::HandleSelector152(uint32_t typeID, int32_t processID, int32_t a, int32_t* out) {
    return Type(typeID).HandleSelector152(processID, a, out);
}
int32_t CProcessGroup::HandleSelector153(uint32_t typeID, int32_t processID, int32_t* out) {
    return Type(typeID).HandleSelector153(processID, out);
}
int32_t CProcessGroup::HandleSelector154(uint32_t typeID, int32_t processID, int32_t a, int32_t b) {
    return Type(typeID).HandleSelector154(processID, a, b);
}
int32_t CProcessGroup::HandleSelector155(uint32_t typeID, int32_t processID, int32_t a, int32_t* out) {
    return Type(typeID).HandleSelector155(processID, a, out);
}
int32_t CProcessGroup::HandleSelector157(uint32_t typeID, int32_t processID, int32_t a, uint8_t b) {
    return Type(typeID).HandleSelector157(processID, a, b);
}
int32_t CProcessGroup::GetNumStems(uint32_t typeID, int32_t processID, int32_t* count) {
    return Type(typeID).GetNumStems(processID, count);
}
int32_t CProcessGroup::GetStemInfo(uint32_t typeID, int32_t processID, int32_t index, protools::SFicPlugInStemInfo* info) {
    return Type(typeID).GetStemInfo(processID, index, info);
}
int32_t CProcessGroup::HandleSelector168(uint32_t typeID, int32_t processID, void* data) {
    return Type(typeID).HandleSelector168(processID, data);
}
int32_t CProcessGroup::HandleSelector169(uint32_t typeID, int32_t processID, protools::SFileList* a, protools::SFileList* b) {
    return Type(typeID).HandleSelector169(processID, a, b);
}
int32_t CProcessGroup::HandleSelector170(uint32_t typeID, int32_t processID, protools::SFileList* a, protools::SFileList* b, uint8_t flag) {
    return Type(typeID).HandleSelector170(processID, a, b, flag);
}
int32_t CProcessGroup::HandleSelector173(uint32_t typeID, int32_t processID) {
    return Type(typeID).HandleSelector173(processID);
}
int32_t CProcessGroup::HandleSelector172(uint32_t typeID, int32_t processID, protools::IACFUnknown** object) {
    // The object pointer is passed straight through, so whatever the type writes to *object
    // reaches the host unchanged.
    return Type(typeID).HandleSelector172(processID, object);
}
