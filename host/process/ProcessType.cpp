/*
 * Implements a process type that owns a list of CProcess objects, finds the one that matches a
 * process ID for each per-process host call, and passes type-wide settings such as sample rate and
 * time code to every process it holds. Many of the type-level getters answer fixed values through
 * a writer that skips null outputs, and return kDAENoErr. A small cache keeps copies of resources
 * named after the type ID, chosen by least recent use, and CreateProcess fills it before
 * NewProcess runs. Processes go down through DestroyProcess, which either releases a host-facing
 * owner twice or deletes the process itself. Thin wrappers over the engine's direct MIDI client
 * registration close the file.
 */
#include "host/process/ProcessType.h"

#include <cstring>

#include "host/core/HostLibraryStubs.h"
#include "host/core/PStrings.h"
#include "host/process/ProcessGroup.h"
#include "platform/FourCC.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacResources.h"
#include "platform/mac/MacToolbox.h"

namespace {

// Marks a cache entry that holds no resource. CachedResourceType also returns it for an
// out-of-range index, so callers cannot tell an empty entry from a bad index.
constexpr uint32_t kEmptyEntry = fourCC("----");
// The ID that GetTypeID reports. GetTypeIDPString turns whatever GetTypeID reports into the name
// used for resource lookups.
constexpr uint32_t kBaseTypeID = fourCC("swCl");
// Placed in manufacturerID by MIDIClientSpecTemplate. Every other field of that spec stays zero.
constexpr uint32_t kMIDIClientSpecMarker = fourCC("XXXX");
// Property selectors passed to GetProperty by GetPlugInCategory and GetStemFormats. This class's
// GetProperty ignores the selector and reports 0.
constexpr int32_t kPropertyCategory = 21;
constexpr int32_t kPropertyNoStemFormats = 29;

// Writes value only when out is non-null. Getters built on it accept a null output and still
// return kDAENoErr.
template <typename T>
void put(T* out, T value) {
    if (out) *out = value;
}

}  // namespace

// Loaded by PreloadResources in this order. Through a fresh cache's empty-first rule, the first
// type lands in entry 0, the second in entry 1, and so on.
const uint32_t CProcessType::kPreloadedResourceTypes[kCacheEntries] = {
    fourCC("PgTL"), fourCC("MkTL"), fourCC("PcTL"), fourCC("FrTL"), fourCC("HgTL"),
    fourCC("DgEQ"), fourCC("DgCP"), fourCC("DgGT"), fourCC("BkCS"), fourCC("BkSF"),
};

// Copies the current group's sample rate and time-code settings when a group exists, and otherwise
// falls back to the literals 44100, 5 and 0.
CProcessType::CProcessType()
    : sampleRate(gProcessGroup ? gProcessGroup->GetSampleRate() : 44100),
      timeCodeByte(gProcessGroup ? gProcessGroup->GetTimeCodeInfoByte() : 5),
      timeCodeLong(gProcessGroup ? gProcessGroup->GetTimeCodeInfoLong() : 0) {
    // One tick value for every entry, so all empty entries start with the same age. The eviction
    // comment in GetCachedResource depends on this.
    const uint32_t now = mac::TickCount();
    for (CacheEntry& entry : cache) {
        entry.resourceType = kEmptyEntry;
        entry.lastUse = now;
    }
}

CProcessType::~CProcessType() = default;

// ---- the type itself --------------------------------------------------------

void CProcessType::Initialize() {}

// Uses DestroyProcess rather than RemoveAndDestroyProcess, since after the swap the member list is
// already empty and there is nothing to erase.
void CProcessType::DeleteAllProcesses() {
    // Taken out of the list first, so nothing reached while a process goes
    // down finds it (or the ones already destroyed).
    std::vector<CProcess*> doomed;
    doomed.swap(processes);
    for (CProcess* process : doomed) DestroyProcess(process);
}

void CProcessType::SetGroup(CProcessGroup* owner) { group = owner; }

int16_t CProcessType::CountProcesses() { return static_cast<int16_t>(processes.size()); }

// Keeps every current process's type index equal to the type's own. A process added later gets
// nothing from this call.
void CProcessType::SetIndex(int16_t newIndex) {
    index = newIndex;
    for (CProcess* process : processes) process->SetTypeIndex(newIndex);
}

// Each of these simple getters writes its answer only through put and reports kDAENoErr whether or
// not a pointer was given.
int32_t CProcessType::GetIndex(int16_t* out) {
    put(out, index);
    return kDAENoErr;
}

int32_t CProcessType::GetTypeKey(int32_t* out) {
    put(out, static_cast<int32_t>(key));
    return kDAENoErr;
}

int32_t CProcessType::GetTypeID(uint32_t* typeID) {
    put(typeID, kBaseTypeID);
    return kDAENoErr;
}

// A null buffer is the only failure. Otherwise the length-prefixed "Unnamed" goes to SetPString,
// with maxLength as its bound.
int32_t CProcessType::GetTypeName(int32_t maxLength, char* name) {
    if (!name) return kDAENilValue;
    static const unsigned char kUnnamed[] = "\x07Unnamed";
    SetPString(maxLength, kUnnamed, reinterpret_cast<unsigned char*>(name));
    return kDAENoErr;
}

int32_t CProcessType::GetProperty(int32_t, int32_t* value) {
    put(value, 0);
    return kDAENoErr;
}

// Every slot of formats is preset to -100 before the property check. With this class's
// GetProperty, which writes 0, noFormats stays 0 and the call returns kDAENoErr.
int32_t CProcessType::GetStemFormats(protools::SFicPlugInStemFormats* formats) {
    if (formats) {
        for (int32_t& format : formats->formats) format = -100;
    }
    int32_t noFormats = 0;
    GetProperty(kPropertyNoStemFormats, &noFormats);
    return noFormats != 0 ? kDAENoStemFormats : kDAENoErr;
}

// The property's status is returned as it is, but the value is written to category even when that
// status is an error. With this class's GetProperty the category is 0.
int32_t CProcessType::GetPlugInCategory(int32_t, uint32_t* category) {
    int32_t value = 0;
    const int32_t answer = GetProperty(kPropertyCategory, &value);
    put(category, static_cast<uint32_t>(value));
    return answer;
}

// The no-op selector handlers below report success. Those with an output write zero, except
// HandleSelector133, which writes 1.
int32_t CProcessType::HandleEvent(int32_t, EventRecord*) { return kDAENoErr; }

int32_t CProcessType::HandleSelector25(int32_t* out) {
    put(out, 0);
    return kDAENoErr;
}
int32_t CProcessType::HandleSelector16() { return kDAENoErr; }
int32_t CProcessType::HandleSelector18() { return kDAENoErr; }
int32_t CProcessType::HandleSelector79(int16_t* out) {
    put(out, static_cast<int16_t>(0));
    return kDAENoErr;
}
// Unlike the put-based handlers, these two return kDAENullList when an output pointer is null and
// write nothing.
int32_t CProcessType::HandleSelector166(char* first, int32_t* second) {
    if (!first || !second) return kDAENullList;
    *first = 0;
    *second = 0;
    return kDAENoErr;
}
int32_t CProcessType::HandleSelector167(int32_t* out) {
    if (!out) return kDAENullList;
    *out = 0;
    return kDAENoErr;
}
int32_t CProcessType::HandleSelector133(int32_t, uint32_t, uint32_t, int32_t* out) {
    put(out, 1);
    return kDAENoErr;
}
int32_t CProcessType::HandleSelector59(int32_t, int32_t, int32_t, int16_t*) { return kDAENoErr; }

// ---- broadcasts ----------------------------------------------------------------

int32_t CProcessType::SetSampleRate(int32_t rate) {
    // The rate is stored on the type as well as sent to each existing process. The status comes
    // from Broadcast.
    sampleRate = rate;
    return Broadcast(&CProcess::SetSampleRate, rate);
}
int32_t CProcessType::HandleSelector125(int32_t value) {
    // Only the value is stored here. HandleSelector122 below likewise keeps its second argument
    // but not its first.
    selector125Value = value;
    return Broadcast(&CProcess::HandleSelector125, value);
}
// A null info leaves the stored time-code fields as they were, but the null pointer is still
// broadcast to the processes.
int32_t CProcessType::SetTimeCodeInfo(protools::SFicTimeCodeInfo* info) {
    if (info) {
        timeCodeByte = info->format;
        timeCodeLong = info->value;
    }
    return Broadcast(&CProcess::SetTimeCodeInfo, info);
}
// These two flags are broadcast without being stored on the type.
int32_t CProcessType::HandleSelector69(uint8_t flag) { return Broadcast(&CProcess::HandleSelector69, flag); }
int32_t CProcessType::HandleSelector72(uint8_t flag) { return Broadcast(&CProcess::HandleSelector72, flag); }
int32_t CProcessType::HandleSelector122(int32_t first, int32_t second) {
    selector122Value = second;
    return Broadcast(&CProcess::HandleSelector122, first, second);
}

// ---- processes -------------------------------------------------------------------

CProcess* CProcessType::GetProcessByID(int32_t processID) {
    // IDs of zero or below are rejected before any scan. Otherwise the list is searched in order
    // and the first process with that ID wins.
    if (processID <= 0) return nullptr;
    for (CProcess* process : processes) {
        if (process->GetProcessID() == processID) return process;
    }
    return nullptr;
}

// The cache is filled before NewProcess, so a new process can find its resources already loaded.
// This class's NewProcess leaves *processID untouched and reports success.
int32_t CProcessType::CreateProcess(int32_t* processID) {
    PreloadResources();
    return NewProcess(processID);
}

int32_t CProcessType::NewProcess(int32_t*) { return kDAENoErr; }

// An unknown or non-positive ID gives kDAEUnknownProcess, and nothing is destroyed.
int32_t CProcessType::DeleteProcess(int32_t processID) {
    CProcess* process = GetProcessByID(processID);
    if (!process) return kDAEUnknownProcess;
    RemoveAndDestroyProcess(process);
    return kDAENoErr;
}

// Only the first list entry equal to process is erased. The process is destroyed even if it was
// not found in the list.
void CProcessType::RemoveAndDestroyProcess(CProcess* process) {
    for (auto it = processes.begin(); it != processes.end(); ++it) {
        if (*it == process) {
            processes.erase(it);
            break;
        }
    }
    DestroyProcess(process);
}

// A process owned by a host-facing object goes with that object: one
// release for the reference the query added and one for the owning one.
void CProcessType::DestroyProcess(CProcess* process) {
    if (!process) return;
    // Uninitialize runs before any release or delete, while the process is still intact.
    process->Uninitialize();
    // Starts as null, so a process whose HandleSelector172 leaves it unset is deleted directly.
    protools::IACFUnknown* owner = nullptr;
    process->HandleSelector172(&owner);
    if (owner) {
        owner->Release();
        owner->Release();
    } else {
        delete process;
    }
}

// Both activation getters look the process up first, so an unknown ID returns kDAEUnknownProcess
// without writing value.
int32_t CProcessType::GetActivationInfo1(int32_t processID, int32_t* value) {
    CProcess* process = GetProcessByID(processID);
    if (!process) return kDAEUnknownProcess;
    put(value, process->GetActivationInfo1());
    return kDAENoErr;
}

int32_t CProcessType::GetActivationInfo2(int32_t processID, int32_t* value) {
    CProcess* process = GetProcessByID(processID);
    if (!process) return kDAEUnknownProcess;
    put(value, process->GetActivationInfo2());
    return kDAENoErr;
}

// GetNumInputs and GetNumOutputs are asked with -1. Any nonzero status is thrown as a CDAEError
// carrying that status, and the count is returned only on success.
int16_t CProcessType::GetInputCountOrThrow() {
    int16_t count = 0;
    if (const int32_t error = GetNumInputs(-1, &count)) throw CDAEError(error);
    return count;
}

int16_t CProcessType::GetOutputCountOrThrow() {
    int16_t count = 0;
    if (const int32_t error = GetNumOutputs(-1, &count)) throw CDAEError(error);
    return count;
}

// ---- forwarding with a twist ---------------------------------------------------------

int32_t CProcessType::SetViewPort(int32_t processID, mac::OpaqueGrafPtr* port) {
    // The lookup is done by hand rather than through Forward. Once the process is found the answer
    // is kDAENoErr, whatever the process's call does.
    CProcess* process = GetProcessByID(processID);
    if (!process) return kDAEUnknownProcess;
    process->SetViewPort(port);
    return kDAENoErr;
}

int32_t CProcessType::SetControlHighlight(int32_t processID, int32_t index, int16_t on, int16_t colour) {
    // The highlight flag is folded to 0 or 1 before narrowing. For example, on = 256 becomes 1,
    // where a plain cast to uint8_t would give 0.
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetControlHighlight, index,
                   static_cast<uint8_t>(on != 0), colour);
}

// ---- the resource cache -------------------------------------------------------------

void CProcessType::PreloadResources() {
    // Each call either hits an entry already holding the type or loads it into the chosen entry. A
    // type whose load fails still takes an entry.
    for (uint32_t resourceType : kPreloadedResourceTypes) GetCachedResource(resourceType);
}

// The pointer returned stays valid until a later miss picks this entry, because the move into copy
// frees the old buffer. A type whose load found nothing is cached with null data, so later lookups
// return nullptr from the hit path without loading again.
const uint8_t* CProcessType::GetCachedResource(uint32_t resourceType) {
    for (CacheEntry& entry : cache) {
        if (entry.resourceType == resourceType) {
            entry.lastUse = mac::TickCount();
            return entry.copy.data.get();
        }
    }
    // An entry never filled goes first, the lowest of them; then the least
    // recently used entry, the lowest on a tie. Empty entries carry the
    // tick of the type's construction, and a preload usually runs within
    // that same tick: by age alone every miss would tie with the entry just
    // filled and the preload would keep overwriting entry 0. An entry
    // stamped with the largest time is taken only when some other is older.
    CacheEntry* oldest = nullptr;
    // First choice: the lowest entry still marked empty. For a fresh cache of entries 0..9 all
    // stamped at tick T, the first preloaded type takes entry 0, the second entry 1, and so on.
    for (CacheEntry& entry : cache) {
        if (entry.resourceType == kEmptyEntry && entry.lastUse != UINT32_MAX) {
            oldest = &entry;
            break;
        }
    }
    if (!oldest) {
        // Second choice: the smallest lastUse, where the strict < keeps the lowest index on a tie.
        // For example, with stamps 40, 12, 12 the middle entry (index 1) is chosen.
        for (CacheEntry& entry : cache) {
            if (entry.lastUse == UINT32_MAX) continue;
            if (!oldest || entry.lastUse < oldest->lastUse) oldest = &entry;
        }
    }
    // Reached only when every entry carries UINT32_MAX. Then nothing is loaded.
    if (!oldest) return nullptr;
    // Loaded before the old copy goes: a load that throws leaves the entry as it was.
    TypeResource loaded = LoadTypeResource(resourceType);
    oldest->copy = std::move(loaded);
    oldest->resourceType = resourceType;
    // The entry is stamped after loading, so its age counts from when the data arrived.
    oldest->lastUse = mac::TickCount();
    return oldest->copy.data.get();
}

// Only looks, never loads. It gives 0 for a type not in the cache and for one cached with null
// data.
uint32_t CProcessType::GetCachedResourceSize(uint32_t resourceType) const {
    for (const CacheEntry& entry : cache) {
        // The size excludes the two zero bytes appended by LoadTypeResource.
        if (entry.resourceType == resourceType) return entry.copy.data ? entry.copy.size : 0;
    }
    return 0;
}

uint32_t CProcessType::CachedResourceType(int32_t entry) const {
    return entry >= 0 && entry < kCacheEntries ? cache[entry].resourceType : kEmptyEntry;
}

// A null buffer is ignored, and a failed GetTypeID leaves an empty Pascal string. Otherwise the
// string has length byte 4 and the ID's bytes from most to least significant: for an ID of
// 0x41424344, name becomes 4, 0x41, 0x42, 0x43, 0x44.
void CProcessType::GetTypeIDPString(unsigned char* name) {
    if (!name) return;
    uint32_t typeID = 0;
    if (GetTypeID(&typeID) != kDAENoErr) {
        name[0] = 0;
        return;
    }
    name[0] = 4;
    for (int i = 0; i < 4; ++i) name[1 + i] = static_cast<unsigned char>(typeID >> (24 - 8 * i));
}

namespace {

// The handle of `resourceType` in the current map whose name is exactly
// `wanted`: the named lookup first, then a scan by index from the last.
mac::Handle findNamedResource(uint32_t resourceType, const unsigned char* wanted) {
    // A failed named lookup ends the search at once. The scan by index runs only when that lookup
    // returns a handle whose stored name is not equal to wanted under EqualPStrings.
    mac::Handle handle = mac::Get1NamedResource(resourceType, wanted);
    if (!handle) return nullptr;
    // 256 bytes hold any Pascal string, since a length byte allows at most 255 characters.
    unsigned char name[256] = {};
    mac::GetResInfo(handle, nullptr, nullptr, name);
    if (EqualPStrings(name, wanted)) return handle;
    // Released before the scan so the same resource is not held twice if the scan reaches it
    // again.
    mac::ReleaseResource(handle);
    // The scan runs from the highest index down to 1, so among several resources with matching
    // names the highest index is returned.
    for (int16_t n = mac::Count1Resources(resourceType); n >= 1; --n) {
        mac::Handle candidate = mac::Get1IndResource(resourceType, n);
        if (!candidate) continue;   // unreadable: the scan goes on with the next
        // Cleared before each GetResInfo so a call that writes no name cannot leave the previous
        // candidate's name to compare.
        name[0] = 0;
        mac::GetResInfo(candidate, nullptr, nullptr, name);
        if (EqualPStrings(name, wanted)) return candidate;
        mac::ReleaseResource(candidate);
    }
    return nullptr;
}

}  // namespace

// Resources are looked up by the type-ID string built by GetTypeIDPString, in the plug-in's
// resource file. The previous file selection is restored on both the found and not-found paths.
CProcessType::TypeResource CProcessType::LoadTypeResource(uint32_t resourceType) {
    unsigned char name[256] = {};
    GetTypeIDPString(name);
    const int16_t previous = UsePlugInResourceFile();
    mac::Handle handle = findNamedResource(resourceType, name);
    if (!handle) {
        RestorePlugInResourceFile(previous);
        // An empty TypeResource has null data and size 0. GetCachedResource stores it that way.
        return {};
    }
    // Detached before the file selection is restored, so the handle becomes this code's own to
    // lock, copy and dispose of.
    mac::DetachResource(handle);
    RestorePlugInResourceFile(previous);
    mac::HLock(handle);
    const int64_t size = mac::GetHandleSize(handle);
    TypeResource resource;
    // A size of zero or below, or one too large to add 2 to in 32 bits, gives length 0 and a
    // buffer of just the two end bytes. For example, a 10-byte handle gives a 12-byte buffer with
    // bytes 10 and 11 zero and size 10.
    const uint32_t length = size > 0 && size <= static_cast<int64_t>(UINT32_MAX - 2) ? static_cast<uint32_t>(size) : 0;
    resource.data = std::make_unique<uint8_t[]>(length + 2);   // zero-filled: the two end bytes
    if (length > 0) std::memcpy(resource.data.get(), *handle, length);
    resource.size = length;
    mac::HUnlock(handle);
    mac::DisposeHandle(handle);
    return resource;
}

// ---- the engine's direct MIDI client service -------------------------------------------

protools::SFicPlugInSpec MIDIClientSpecTemplate() {
    // Value-initialized, so every field except manufacturerID is zero.
    protools::SFicPlugInSpec plugInSpec{};
    plugInSpec.manufacturerID = kMIDIClientSpecMarker;
    return plugInSpec;
}

int32_t RegisterDirectMIDIClientWithSpec(int32_t clientNumber, void* firstNode, protools::SFicPlugInSpec* plugInSpec,
                                         void* secondNode) {
    // The engine's result is narrowed to int16_t and then widened back, so only its low 16 bits
    // survive, with sign. For example, 0x00010005 becomes 5, and a value whose low bits are 0xFFFF
    // becomes -1.
    return static_cast<int16_t>(FicRegisterDirectMIDIClient(clientNumber, firstNode, plugInSpec, secondNode));
}

int32_t UnRegisterDirectMIDIClient(void* client) {
    // Same 16-bit narrowing of the result as registration above.
    return static_cast<int16_t>(FicUnRegisterDirectMIDIClient(client));
}

// ---- forwarded to the process as it is ------------------------------------------------
int32_t CProcessType::UpdateView(int32_t processID, Rect* area) {
    // Each call below passes the process ID, the value given as Forward's second argument, the
    // CProcess member and the remaining arguments unchanged. No value is checked or converted at
    // this level.
    return Forward(processID, kDAEUnknownProcess, &CProcess::UpdateView, area);
}
int32_t CProcessType::ClickInView(int32_t processID, EventRecord* event) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::ClickInView, event);
}
int32_t CProcessType::KeyDownInView(int32_t processID, EventRecord* event, uint8_t* handled) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::KeyDownInView, event, handled);
}
int32_t CProcessType::DoIdleEvent(int32_t processID, EventRecord* event) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::DoIdleEvent, event);
}
int32_t CProcessType::GetViewRect(int32_t processID, Rect* area) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetViewRect, area);
}
int32_t CProcessType::SetViewOrigin(int32_t processID, Point origin) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetViewOrigin, origin);
}
int32_t CProcessType::ActivateView(int32_t processID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::ActivateView);
}
int32_t CProcessType::DeactivateView(int32_t processID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::DeactivateView);
}
int32_t CProcessType::SetBypass(int32_t processID, int32_t index, uint8_t bypass) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetBypass, index, bypass);
}
int32_t CProcessType::HandleSelector144(int32_t processID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector144);
}
int32_t CProcessType::SetNumInputs(int32_t processID, int16_t count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetNumInputs, count);
}
int32_t CProcessType::SetNumOutputs(int32_t processID, int16_t count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetNumOutputs, count);
}
int32_t CProcessType::IsInputConnected(int32_t processID, int32_t port, uint8_t* answer) {
    // The answer pointers are handed on as they are. Whether a null one is tolerated is up to the
    // process's member.
    return Forward(processID, kDAEUnknownProcess, &CProcess::IsInputConnected, port, answer);
}
int32_t CProcessType::IsOutputFree(int32_t processID, int32_t port, uint8_t* answer) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::IsOutputFree, port, answer);
}
int32_t CProcessType::IsOutputConnected(int32_t processID, int32_t port, uint8_t* answer) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::IsOutputConnected, port, answer);
}
int32_t CProcessType::ConnectInput(int32_t processID, int32_t port, intptr_t connection) {
    // The connection travels as an intptr_t, so a pointer-sized handle fits without loss.
    return Forward(processID, kDAEUnknownProcess, &CProcess::ConnectInput, port, connection);
}
int32_t CProcessType::ConnectOutput(int32_t processID, int32_t port, intptr_t connection) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::ConnectOutput, port, connection);
}
int32_t CProcessType::DisconnectInput(int32_t processID, int32_t port) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::DisconnectInput, port);
}
int32_t CProcessType::DisconnectOutput(int32_t processID, int32_t port) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::DisconnectOutput, port);
}
int32_t CProcessType::GetNumControls(int32_t processID, int16_t* count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetNumControls, count);
}
int32_t CProcessType::GetMasterBypassControl(int32_t processID, int32_t* index) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetMasterBypassControl, index);
}
int32_t CProcessType::IsControlAutomatable(int32_t processID, int32_t index, int16_t* answer) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::IsControlAutomatable, index, answer);
}
int32_t CProcessType::GetControlNumSteps(int32_t processID, int32_t index, int32_t* steps) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlNumSteps, index, steps);
}
int32_t CProcessType::GetControlName(int32_t processID, int32_t index, char* name) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlName, index, name);
}
// The longest forward here: all five arguments after the ID go to the process in their original
// order.
int32_t CProcessType::GetControlNameOfLength(int32_t processID, int32_t index, char* name, int32_t length, uint32_t tableType, int16_t* flag) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlNameOfLength, index, name, length, tableType, flag);
}
int32_t CProcessType::GetControlValue(int32_t processID, int32_t index, int32_t* value) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlValue, index, value);
}
int32_t CProcessType::SetControlValue(int32_t processID, int32_t index, int32_t value) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetControlValue, index, value);
}
int32_t CProcessType::SetAutoTimeRampData(int32_t processID, int32_t index, protools::SFicAutoTimeRampData* data) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetAutoTimeRampData, index, data);
}
intptr_t CProcessType::GetTDMAutoElems(int32_t processID, int32_t index) {
    // This call and the four page-table calls that follow give Forward 0 rather than
    // kDAEUnknownProcess as its second argument. Their results are intptr_t or counts rather than
    // status codes.
    return Forward(processID, 0, &CProcess::GetTDMAutoElems, index);
}
intptr_t CProcessType::HandleSelector74(int32_t processID, int32_t index) {
    return Forward(processID, 0, &CProcess::HandleSelector74, index);
}
int32_t CProcessType::GetNumControlPages(int32_t processID, uint32_t tableType, int16_t perPage) {
    // perPage and tableType go to the process in that order, the same for HasPageTable and
    // GetControlForPage.
    return Forward(processID, 0, &CProcess::GetNumControlPages, tableType, perPage);
}
int32_t CProcessType::GetControlForPage(int32_t processID, uint32_t tableType, int16_t perPage, int16_t page, int16_t position) {
    return Forward(processID, 0, &CProcess::GetControlForPage, tableType, perPage, page, position);
}
int32_t CProcessType::HasPageTable(int32_t processID, uint32_t tableType, int16_t perPage) {
    return Forward(processID, 0, &CProcess::HasPageTable, tableType, perPage);
}
int32_t CProcessType::GetBypass(int32_t processID, int32_t index, uint8_t* bypass) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetBypass, index, bypass);
}
int32_t CProcessType::HandleSelector50(int32_t processID, int32_t index, uint8_t flag) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector50, index, flag);
}
int32_t CProcessType::HandleSelector52(int32_t processID, int32_t index, uint8_t* flag) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector52, index, flag);
}
int32_t CProcessType::GetBypassControlByCategory(int32_t processID, uint32_t category, uint32_t* control) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetBypassControlByCategory, category, control);
}
int32_t CProcessType::GetNumMeters(int32_t processID, int32_t* count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetNumMeters, count);
}
int32_t CProcessType::GetMeterValue(int32_t processID, int32_t index, int32_t* value) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetMeterValue, index, value);
}
int32_t CProcessType::GetMeterName(int32_t processID, int32_t index, char* name) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetMeterName, index, name);
}
int32_t CProcessType::GetMeterType(int32_t processID, int32_t index, char* type) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetMeterType, index, type);
}
int32_t CProcessType::GetNumMetersOfType(int32_t processID, int8_t type, int32_t* count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetNumMetersOfType, type, count);
}
int32_t CProcessType::GetIndexedMeterOfType(int32_t processID, int8_t type, int32_t index, int32_t* meter) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetIndexedMeterOfType, type, index, meter);
}
int32_t CProcessType::GetClipIndicator(int32_t processID, uint8_t* clipped) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetClipIndicator, clipped);
}
int32_t CProcessType::ClearClipIndicator(int32_t processID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::ClearClipIndicator);
}
int32_t CProcessType::HandleSelector160(int32_t processID, int32_t a, int32_t b, uint8_t flag) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector160, a, b, flag);
}
int32_t CProcessType::HandleSelector161(int32_t processID, uint8_t* answer) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector161, answer);
}
int32_t CProcessType::HandleSelector162(int32_t processID, int32_t a, void* data, uint8_t* answer) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector162, a, data, answer);
}
int32_t CProcessType::HandleSelector163(int32_t processID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector163);
}
int32_t CProcessType::HandleSelector164(int32_t processID, int32_t a, int32_t b) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector164, a, b);
}
int32_t CProcessType::GetNumChunks(int32_t processID, int32_t* count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetNumChunks, count);
}
int32_t CProcessType::GetIndexedChunkID(int32_t processID, int32_t index, uint32_t* chunkID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetIndexedChunkID, index, chunkID);
}
int32_t CProcessType::DescribeChunk(int32_t processID, uint32_t chunkID, uint8_t* name) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::DescribeChunk, chunkID, name);
}
int32_t CProcessType::GetChunkSize(int32_t processID, uint32_t chunkID, int32_t* size) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetChunkSize, chunkID, size);
}
// Chunk calls pass the caller's SFicPlugInChunk straight to the process, which fills or reads it.
int32_t CProcessType::GetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetChunk, chunkID, chunk);
}
int32_t CProcessType::SetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetChunk, chunkID, chunk);
}
int32_t CProcessType::CompareChunk(int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::CompareChunk, chunk, equal);
}
int32_t CProcessType::HandleSelector165(int32_t processID, char* text) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector165, text);
}
int32_t CProcessType::HandleSelector171(int32_t processID, void* data) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector171, data);
}
int32_t CProcessType::GetNumControlChanges(int32_t processID, int32_t* count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetNumControlChanges, count);
}
int32_t CProcessType::HandleSelector71(int32_t processID, int32_t index, uint8_t flag) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector71, index, flag);
}
int32_t CProcessType::GetDelaySamples(int32_t processID, int16_t* samples) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetDelaySamples, samples);
}
int32_t CProcessType::GetDelaySamplesLong(int32_t processID, int32_t* samples) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetDelaySamplesLong, samples);
}
int32_t CProcessType::GetPluginString(int32_t processID, int32_t which, uint8_t* text) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetPluginString, which, text);
}
// The connection-format pair receives the same two int16_t values and the caller's format buffer.
int32_t CProcessType::GetDefaultConnectionFormat(int32_t processID, int16_t a, int16_t b, char* format) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetDefaultConnectionFormat, a, b, format);
}
int32_t CProcessType::CheckConnectionFormat(int32_t processID, int16_t a, int16_t b, char* format) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::CheckConnectionFormat, a, b, format);
}
int32_t CProcessType::HandleSelector96(int32_t processID, int16_t a, int16_t b, int16_t c, int16_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector96, a, b, c, out);
}
int32_t CProcessType::HandleSelector97(int32_t processID, int16_t a, int16_t b, int16_t c, int16_t d, char* text) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector97, a, b, c, d, text);
}
int32_t CProcessType::HandleSelector101(int32_t processID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector101);
}
int32_t CProcessType::HandleSelector102(int32_t processID, int32_t a, int32_t b) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector102, a, b);
}
int32_t CProcessType::HandleSelector103(int32_t processID, int16_t a, int32_t b, int32_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector103, a, b, out);
}
int32_t CProcessType::HandleSelector104(int32_t processID, int32_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector104, out);
}
int32_t CProcessType::HandleSelector105(int32_t processID, int32_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector105, out);
}
int32_t CProcessType::SetControlValueRelative(int32_t processID, int32_t index, int32_t delta) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetControlValueRelative, index, delta);
}
int32_t CProcessType::GetControlStyle(int32_t processID, int32_t index, int32_t* style) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlStyle, index, style);
}
int32_t CProcessType::GetProcessNameId(int32_t processID, void** nameID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetProcessNameId, nameID);
}
int32_t CProcessType::GetControlNameId(int32_t processID, int32_t index, void** nameID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlNameId, index, nameID);
}
int32_t CProcessType::IsControlContinuous(int32_t processID, int32_t index, int32_t* answer) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::IsControlContinuous, index, answer);
}
int32_t CProcessType::GetControlKind(int32_t processID, int32_t index, int32_t* kind) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlKind, index, kind);
}
int32_t CProcessType::GetValueString(int32_t processID, int32_t index, int32_t value, char* text, int32_t width) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetValueString, index, value, text, width);
}
int32_t CProcessType::GetValueFromString(int32_t processID, int32_t index, char* text, int32_t* value) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetValueFromString, index, text, value);
}
int32_t CProcessType::GetControlHighlight(int32_t processID, int32_t index, int16_t* on, int16_t* colour) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlHighlight, index, on, colour);
}
int32_t CProcessType::ApplyControlValue(int32_t processID, int32_t index, int32_t value) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::ApplyControlValue, index, value);
}
int32_t CProcessType::ApplyControlValueRelative(int32_t processID, int32_t index, int32_t delta) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::ApplyControlValueRelative, index, delta);
}
int32_t CProcessType::GetControlIndexFromPoint(int32_t processID, Point where, int32_t* index) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlIndexFromPoint, where, index);
}
int32_t CProcessType::GetControlDefaultValue(int32_t processID, int32_t index, int32_t* value) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetControlDefaultValue, index, value);
}
int32_t CProcessType::HandleSelector156(int32_t processID, int32_t a, int32_t b, int32_t c, int32_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector156, a, b, c, out);
}
int32_t CProcessType::HandleSelector130(int32_t processID, int32_t value) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector130, value);
}
int32_t CProcessType::GetParentPlugInSpec(int32_t processID, SFicPlugInSpec* plugInSpec) {
    // The parent spec getter and setter both hand the caller's SFicPlugInSpec pointer to the
    // process.
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetParentPlugInSpec, plugInSpec);
}
int32_t CProcessType::SetParentPlugInSpec(int32_t processID, SFicPlugInSpec* plugInSpec) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::SetParentPlugInSpec, plugInSpec);
}
int32_t CProcessType::GetInputPortForChildPort(int32_t processID, SFicPlugInSpec* child, int32_t childPort, int32_t* port) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetInputPortForChildPort, child, childPort, port);
}
int32_t CProcessType::GetOutputPortForChildPort(int32_t processID, SFicPlugInSpec* child, int32_t childPort, int32_t* port) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetOutputPortForChildPort, child, childPort, port);
}
int32_t CProcessType::HandleSelector143(int32_t processID, int32_t a, uint8_t b) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector143, a, b);
}
int32_t CProcessType::HandleSelector151(int32_t processID, int32_t a, int32_t b) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector151, a, b);
}
int32_t CProcessType::HandleSelector152(int32_t processID, int32_t a, int32_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector152, a, out);
}
int32_t CProcessType::HandleSelector153(int32_t processID, int32_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector153, out);
}
int32_t CProcessType::HandleSelector154(int32_t processID, int32_t a, int32_t b) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector154, a, b);
}
int32_t CProcessType::HandleSelector155(int32_t processID, int32_t a, int32_t* out) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector155, a, out);
}
int32_t CProcessType::HandleSelector157(int32_t processID, int32_t a, uint8_t b) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector157, a, b);
}
int32_t CProcessType::GetNumStems(int32_t processID, int32_t* count) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetNumStems, count);
}
int32_t CProcessType::GetStemInfo(int32_t processID, int32_t index, protools::SFicPlugInStemInfo* info) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::GetStemInfo, index, info);
}
int32_t CProcessType::HandleSelector168(int32_t processID, void* data) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector168, data);
}
int32_t CProcessType::HandleSelector169(int32_t processID, protools::SFileList* a, protools::SFileList* b) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector169, a, b);
}
int32_t CProcessType::HandleSelector170(int32_t processID, protools::SFileList* a, protools::SFileList* b, uint8_t flag) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector170, a, b, flag);
}
int32_t CProcessType::HandleSelector173(int32_t processID) {
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector173);
}
int32_t CProcessType::HandleSelector172(int32_t processID, protools::IACFUnknown** object) {
    // The same selector that DestroyProcess calls directly on a process to learn its host-facing
    // owner, here reached through a process ID.
    return Forward(processID, kDAEUnknownProcess, &CProcess::HandleSelector172, object);
}

