/*
 * Implements the type that makes DSP-capable processes: it creates each process under the smallest
 * free ID and registers and starts it with the host's DSP manager, and on deletion stops and
 * unregisters it and frees its DSP object. It places processes either on a DSP object already in
 * the group's list (FindOrLoadDSP, limited by the group's capacity figure) or on an allocated
 * reference (FindOrAllocateRefUnguarded, limited by output counts); when none fits, it asks the
 * host or manager for a new one. The lists it searches and edits belong to CDSPProcessGroup and
 * reach it through setters, and dspGroup may be null, in which case paths fail with a no-group
 * error or fall back to gProcessGroup. LoadReference and ReleaseLoadedRef are paired: host
 * requests 12 and 19 set up ports under the same conditions that later send requests 14 and 20,
 * before request 11.
 */
#include "host/process/DSPProcessType.h"

#include <algorithm>
#include <memory>

#include "host/core/DAEError.h"
#include "host/core/DigiLibAccess.h"
#include "host/core/DsiCompat.h"
#include "host/dsp/DSPServices.h"
#include "host/process/DSPHelpers.h"
#include "host/process/DSPProcess.h"
#include "host/process/DSPProcessGroup.h"
#include "platform/FourCC.h"

using dsp_helpers::contains;
using dsp_helpers::eraseFirst;
using dsp_helpers::guarded;

namespace {

// The one type ID GetTypeID reports for every instance.
constexpr uint32_t kDSPTypeID = fourCC("swDS");
// Selector 136 codes: whether the group asks for the flag of a DSP321 or not.
constexpr int16_t kGroupFlagCode = 21;
constexpr int16_t kGroupFlagCodeDSP321 = 29;
// Entry count of the buffer GetGroupFlag passes together with its size.
constexpr int32_t kGroupFlagBufferEntries = 10;
// The type property asking for a single port of loaded DSPs.
constexpr int32_t kOneValueSetUpProperty = 35;
// Ports preset before the host answers (16-bit port numbers).
constexpr int32_t kSetUpPresetWide = -1024;
constexpr int32_t kSetUpPresetAll = -1;
// Setup mode 2 presets both ports to the wide value; any other nonzero mode presets them to the
// all value.
constexpr int32_t kSetUpModeWide = 2;

}  // namespace

CDSPProcessType::CDSPProcessType() = default;
CDSPProcessType::~CDSPProcessType() = default;

// ---- IProcessType2 ----------------------------------------------------------------------

int32_t CDSPProcessType::QueryInterface(DOA::REFIID iid, void** object) {
    // The unknown calls go to the outer unknown, so the interface shares the aggregate's identity
    // and count.
    return OuterUnknown()->NondelegatingQueryInterface(iid, object);
}
uint32_t CDSPProcessType::AddRef() { return OuterUnknown()->NondelegatingAddRef(); }
uint32_t CDSPProcessType::Release() { return OuterUnknown()->NondelegatingRelease(); }

int32_t CDSPProcessType::NondelegatingQueryInterface(DOA::REFIID iid, void** object) {
    // The old and the new type interface IDs both yield the same IProcessType2 pointer.
    if (object && (iid == IID_IProcessType || iid == IID_IProcessType2)) {
        return GetInterface(static_cast<IProcessType2*>(this), object);
    }
    return DOA::CUnknown::NondelegatingQueryInterface(iid, object);
}

int32_t CDSPProcessType::FreeDSPGuarded(CProcessDSP* dsp) {
    return guarded([&] { return FreeDSP(dsp); });
}

int32_t CDSPProcessType::FindOrLoadDSPGuarded(CProcessDSP** dsp) {
    // Checked here because FindOrLoadDSP writes through the pointer without checking it.
    if (!dsp) return kDAENilValue;
    try {
        return FindOrLoadDSP(dsp);
    } catch (const CDAEError& error) {
        return error.code;
    } catch (...) {
        return kDAEUnexpected;
    }
}

int32_t CDSPProcessType::GetTypeNameGuarded(int32_t maxLength, char* name) {
    // A null name gives the unexpected error, not the nil-value error.
    if (!name) return kDAEUnexpected;
    return guarded([&] { return GetTypeName(maxLength, name); });
}

int32_t CDSPProcessType::ReleaseRefIfUnassigned(DSPReference reference) {
    return guarded([&] {
        // A reference that some process in the group still has assigned stays allocated and counts
        // as success; without a group the release returns the no-group error.
        if (dspGroup && dspGroup->IsDSPRefAssigned(reference)) return int32_t{kDAENoErr};
        return ReleaseAllocatedRef(reference);
    });
}

int32_t CDSPProcessType::FindOrAllocateRef(DSPReference* reference) {
    if (!reference) return kDAEUnexpected;
    return guarded([&] { return FindOrAllocateRefUnguarded(reference); });
}

// Null until SetDSPGroup has run.
IProcessGroup* CDSPProcessType::GetProcessGroup() { return dspGroup; }

int32_t CDSPProcessType::GetTypeID(uint32_t* typeID) {
    if (!typeID) return kDAENilValue;
    *typeID = kDSPTypeID;
    return kDAENoErr;
}

int32_t CDSPProcessType::HandleSelector35(int32_t* answer, char** text) {
    // Both selector calls need a group and are answered by it.
    if (!answer || !dspGroup) return kDAENilValue;
    return guarded([&] { return dspGroup->HandleSelector35(answer, text); });
}

int32_t CDSPProcessType::HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value) {
    if (!answer || !dspGroup) return kDAENilValue;
    return guarded([&] { return dspGroup->HandleSelector136(code, answer, count, value); });
}

// ---- processes --------------------------------------------------------------------------

void CDSPProcessType::DeleteAllProcesses() { CProcessType::DeleteAllProcesses(); }

int32_t CDSPProcessType::NewProcess(int32_t* processID) {
    // The object is made before an ID is picked, so a null object uses up no ID.
    CDSPProcess* process = NewProcessObject();
    if (!process) return kDAENilValue;
    // The smallest positive ID no live process has.
    int32_t id = 1;
    // Each hit raises `id` and restarts the scan, so the order of the list does not matter: with
    // live IDs 4, 2, 1 the scan moves 1 to 2 to 3, and 3 is chosen.
    for (bool taken = true; taken;) {
        taken = false;
        for (CProcess* live : Processes()) {
            if (live->GetProcessID() == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    // The process joins the list, and `*processID` is written, before setup; a failure below takes
    // the process out again, so that ID then names no process.
    AddProcess(process);
    if (processID) *processID = id;
    try {
        process->SetProcessType(this);
        // The back-link lets the process reach this type for instance renumbering.
        process->SetDSPType(this);
        process->SetTypeIndex(Index());
        // The ID is narrowed to 16 bits.
        process->SetProcessID(static_cast<int16_t>(id));
        process->Initialize();
        // The stored rate and selector-125 value bring a new process up to the type's current
        // settings.
        process->SetSampleRate(StoredSampleRate());
        process->HandleSelector125(StoredSelector125Value());
    } catch (...) {
        // Teardown errors are swallowed so that the original exception is the one rethrown.
        try {
            process->HandleSelector144();
        } catch (...) {
        }
        RemoveAndDestroyProcess(process);
        throw;
    }
    return kDAENoErr;
}

int32_t CDSPProcessType::CreateProcess(int32_t* processID) {
    if (const int32_t result = CProcessType::CreateProcess(processID)) return result;
    // With a null `processID` or a non-DSP process there is nothing to register, and creation
    // counts as success.
    CProcess* made = processID ? GetProcessByID(*processID) : nullptr;
    auto* process = dynamic_cast<CDSPProcess*>(made);
    if (!process) return kDAENoErr;
    // A creation the host hears as failed leaves no process behind.
    auto discard = [&](bool registered, protools::IDSPManager* manager) {
        // Only a process that registered is unregistered before its teardown and removal.
        if (registered) manager->UnregisterProcess(static_cast<IProcess2*>(process));
        process->HandleSelector144();
        RemoveAndDestroyProcess(process);
    };
    protools::IDSPManager* manager = GetDSPManagerInterface();
    if (!manager) {
        discard(false, nullptr);
        return kDAENoDSPManager;
    }
    IProcess2* face = process;
    // The manager's status is narrowed to 16 bits; a failed registration leaves nothing to
    // unregister.
    if (const int32_t result = static_cast<int16_t>(manager->RegisterProcess(face))) {
        discard(false, manager);
        return result;
    }
    // Start failed after a successful registration, so discard unregisters first.
    if (const int32_t result = static_cast<int16_t>(manager->StartProcess(face))) {
        discard(true, manager);
        return result;
    }
    return kDAENoErr;
}

int32_t CDSPProcessType::DeleteProcess(int32_t processID) {
    // Unknown IDs and non-DSP processes go straight to the base deletion.
    if (auto* process = dynamic_cast<CDSPProcess*>(GetProcessByID(processID))) {
        // The whole record, the engine's first 32 bytes included, is cleared.
        protools::SFicPlugInSpec cleared{};
        process->SetParentPlugInSpec(&cleared);
        // The DSP is read before the manager stops and unregisters the process.
        CProcessDSP* dsp = process->GetDSP();
        protools::IDSPManager* manager = GetDSPManagerInterface();
        // Without a manager this throws before the base deletion, so the process stays in the
        // type.
        if (!manager) throw CDAEError(kDAENoDSPManager);
        IProcess2* face = process;
        manager->StopProcess(face);
        manager->UnregisterProcess(face);
        // FreeDSP acts only on an object of the group's list with no uses left; its result is not
        // used here.
        if (dsp) FreeDSP(dsp);
    }
    return CProcessType::DeleteProcess(processID);
}

void CDSPProcessType::RenumberInstances() {
    // Numbers restart at 1 whenever the activation value changes from one process to the next:
    // values A, A, B, A give 1, 2, 1, 1.
    int32_t previous = -1;
    int16_t counter = 1;
    for (CProcess* live : Processes()) {
        auto* process = dynamic_cast<CDSPProcess*>(live);
        // Non-DSP processes are skipped and do not break a run.
        if (!process) continue;
        const int32_t reference = live->GetActivationInfo2();
        if (reference != previous) counter = 1;
        previous = reference;
        process->SetInstanceIndex(counter);
        counter = static_cast<int16_t>(counter + 1);
    }
}

int32_t CDSPProcessType::GetGroupFlag() {
    bool anyDSP321 = false;
    if (dsps) {
        // Any DSP object with a DSP321 core switches the request to the other code.
        for (CProcessDSP* dsp : *dsps) anyDSP321 = anyDSP321 || DsiCompatIsDSP321(dsp->GetDSP()) != 0;
    }
    int32_t value = 0;
    uint32_t buffer[kGroupFlagBufferEntries] = {};
    // `value` starts at 0, so a call that fails or does not write it yields 0.
    HandleSelector136(anyDSP321 ? kGroupFlagCodeDSP321 : kGroupFlagCode, &value, kGroupFlagBufferEntries, buffer);
    return value;
}

// ---- capacity -----------------------------------------------------------------------------

void CDSPProcessType::GetDSPUsageOnRef(int16_t* first, int16_t* second, DSPReference) {
    // This type adds no usage and asks for no room, so FitsOnDSP rests on the other types' usage
    // and the capacity.
    if (first) *first = 0;
    if (second) *second = 0;
}

void CDSPProcessType::GetInstanceNeed(int16_t* first, int16_t* second, DSPReference) {
    if (first) *first = 0;
    if (second) *second = 0;
}

// The pointers are not checked; these values become the arguments of host request 10.
void CDSPProcessType::GetAllocationRequest(int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
    *a = 1;
    *b = 1;
    *c = 0;
    *d = 0;
}

bool CDSPProcessType::FitsOnDSP(DSPReference reference) {
    // Without a group nothing fits.
    if (!dspGroup) return false;
    const int16_t capacity = dspGroup->GetDSPCapacity(reference);
    int16_t used1 = 0, used2 = 0, need1 = 0, need2 = 0;
    dspGroup->GetDSPUsageOnRef(&used1, &used2, reference);
    GetInstanceNeed(&need1, &need2, reference);
    // Usage plus need must stay strictly below capacity: with capacity 2, usage 1 fits and usage 2
    // does not; a capacity of 0 (sample rate 0) never fits.
    return static_cast<int16_t>(used1 + used2 + need1 + need2) < capacity;
}

bool CDSPProcessType::HasOutputRoomOnRef(DSPReference reference) {
    if (!dspGroup) return false;
    int32_t outputs = 0;
    if (const std::vector<CProcessType*>* types = dspGroup->ProcessTypes()) {
        for (CProcessType* type : *types) {
            for (CProcess* live : type->Processes()) {
                auto* process = dynamic_cast<CDSPProcess*>(live);
                // Outputs of every DSP-capable process assigned to the reference count, across all
                // of the group's types.
                if (!process || process->GetAssignedDSPRef() != reference) continue;
                int16_t count = 0;
                if (const int32_t error = live->GetNumOutputs(&count)) throw CDAEError(error);
                outputs += count;
            }
        }
    }
    // Adds the outputs of the process to be placed; with the default limit of 1, one assigned
    // single-output process plus a new one gives 2 and no room.
    outputs += GetOutputCountOrThrow();
    return outputs <= dspGroup->GetMaxOutputsPerDSP(reference);
}

// ---- references and DSPs -------------------------------------------------------------------

int32_t CDSPProcessType::FindOrAllocateRefUnguarded(DSPReference* reference) {
    *reference = nullptr;
    if (allocatedRefs) {
        for (DSPReference candidate : *allocatedRefs) {
            // The first reference in list order that passes both checks wins.
            if (HasOutputRoomOnRef(candidate) && FitsOnDSPRef(candidate)) {
                *reference = candidate;
                return kDAENoErr;
            }
        }
    }
    // No listed reference fits, so a new one is requested from the manager.
    return AllocateRef(reference);
}

int32_t CDSPProcessType::AllocateRef(DSPReference* reference) {
    // This throws where ReleaseAllocatedRef returns a code; guarded callers turn the throw into a
    // code.
    if (!dspGroup) throw CDAEError(kDAENoDSPGroup);
    DSPReference allocated = nullptr;
    if (const int32_t result = dspGroup->AllocateDSPRef(&allocated)) return result;
    // A manager-less group answers success with a null reference, which lands here.
    if (!allocated) return kDAENoDSPReference;
    try {
        if (!allocatedRefs) throw CDAEError(kDAENoDSPGroup);
        allocatedRefs->push_back(allocated);
        if (reference) *reference = allocated;
    } catch (...) {
        // A reference that could not be recorded goes back to the manager.
        dspGroup->ReleaseDSPRef(allocated);
        eraseFirst(allocatedRefs, allocated);
        throw;
    }
    return kDAENoErr;
}

int32_t CDSPProcessType::ReleaseAllocatedRef(DSPReference reference) {
    if (!dspGroup) return kDAENoDSPGroup;
    // A failed release leaves the reference in the list.
    if (const int32_t result = dspGroup->ReleaseDSPRef(reference)) return result;
    eraseFirst(allocatedRefs, reference);
    return kDAENoErr;
}

int32_t CDSPProcessType::FindOrLoadDSP(CProcessDSP** dsp) {
    *dsp = nullptr;
    if (dsps) {
        for (CProcessDSP* candidate : *dsps) {
            // The first listed object that can be reused and still fits wins.
            if (CanReuseDSP(candidate->GetDSP()) && FitsOnDSP(candidate->GetDSP())) {
                *dsp = candidate;
                return kDAENoErr;
            }
        }
    }
    // The new reference and driver value stay local; only the object reaches the caller.
    DSPReference reference = nullptr;
    int32_t hostValue = 0;
    return AllocateAndLoadDSP(&reference, dsp, &hostValue);
}

int32_t CDSPProcessType::AllocateAndLoadDSP(DSPReference* reference, CProcessDSP** dsp, int32_t* hostValue) {
    *reference = nullptr;
    *dsp = nullptr;
    *hostValue = 0;
    // Without a DSP group the global group sends the host requests.
    CProcessGroupInterface* group = dspGroup ? dspGroup : gProcessGroup;
    if (!group) throw CDAEError(kDAENoDSPGroup);
    int32_t a = 0, b = 0, c = 0, d = 0;
    GetAllocationRequest(&a, &b, &c, &d);
    intptr_t allocated = 0;
    int32_t value = 0;
    if (const int32_t result = group->SendHostRequest10(&allocated, &value, a, b, c, d)) return result;
    // Success with a null reference is still a failure.
    if (!allocated) return kDAENoDSPReference;
    *reference = reinterpret_cast<DSPReference>(allocated);
    *hostValue = value;
    try {
        *dsp = LoadReference(*reference);
    } catch (...) {
        // The one place the reference goes back to the host after a failed load.
        group->SendHostRequest11(allocated, value);
        throw;
    }
    return kDAENoErr;
}

CProcessDSP* CDSPProcessType::LoadReference(DSPReference reference) {
    // An already loaded reference is returned without being recorded again.
    if (dsps) {
        for (CProcessDSP* loaded : *dsps) {
            if (loaded->GetDSP() == reference) return loaded;
        }
    }
    if (!dspGroup || !loadedRefs) throw CDAEError(kDAENoDSPGroup);
    // Recorded before instantiation, so the catch removes it again.
    loadedRefs->push_back(reference);
    CProcessDSP* dsp = nullptr;
    try {
        // One driver value per reference is fetched and used in every request below.
        const int32_t hostValue = GetHostDriverValue(dspGroup->GetHostCallbackProc(), reference);
        // The reference is passed as both references; InstantiateDSP cleans up its own failure, so
        // `dsp` stays null then.
        ThrowIfOSErr(static_cast<int16_t>(dspGroup->InstantiateDSP(reference, &dsp, reference, hostValue)));
        ThrowIfOSErr(static_cast<int16_t>(PrepareLoadedDSP(reference, dsp)));
        // Setup mode 0 skips the port request; the host writes the two ports through the pointers,
        // and they are stored narrowed to 16 bits.
        if (const int32_t mode = GetDSPSetupMode()) {
            int32_t first = mode == kSetUpModeWide ? kSetUpPresetWide : kSetUpPresetAll;
            int32_t second = first;
            ThrowIfOSErr(static_cast<int16_t>(dspGroup->SendHostRequest12(
                reinterpret_cast<intptr_t>(reference), hostValue, reinterpret_cast<intptr_t>(&first),
                reinterpret_cast<intptr_t>(&second))));
            dsp->SetPortPair(static_cast<int16_t>(first), static_cast<int16_t>(second));
        }
        int32_t property = 0;
        GetProperty(kOneValueSetUpProperty, &property);
        // Property 1 presets the wide value, any other nonzero value presets 0, and 0 skips the
        // request.
        if (property != 0) {
            int32_t value = property == 1 ? kSetUpPresetWide : 0;
            ThrowIfOSErr(static_cast<int16_t>(dspGroup->SendHostRequest19(
                reinterpret_cast<intptr_t>(reference), hostValue, reinterpret_cast<intptr_t>(&value))));
            dsp->SetSinglePort(static_cast<int16_t>(value));
        }
        return dsp;
    } catch (...) {
        // The rollback undoes what was done in reverse: record, list entry, then uninitialisation
        // and release with their errors swallowed so that the first exception is rethrown.
        eraseFirst(loadedRefs, reference);
        if (dsp) {
            eraseFirst(dsps, dsp);
            try {
                dsp->Uninitialize();
                dspGroup->OnDSPReleased(dsp);
            } catch (...) {
            }
            delete dsp;
        }
        throw;
    }
}

// A null object does not count as unused.
bool CDSPProcessType::IsDSPUnused(CProcessDSP* dsp) { return dsp && dsp->GetUseCount() == 0; }

int32_t CDSPProcessType::FreeDSP(CProcessDSP* dsp) {
    // Only an object of the group's list is the type's to free.
    if (!dsp || !contains(dsps, dsp)) return kDAENilValue;
    // An object still in use returns success untouched, so callers may call this after every
    // release.
    if (dsp->GetUseCount() != 0) return kDAENoErr;
    // Reference and driver value are read before the object is deleted.
    const DSPReference reference = dsp->GetDSP();
    const int32_t hostValue = dsp->GetDriverValue();
    // The group's answer is the result returned; ReleaseLoadedRef's result is dropped.
    const int32_t result = dspGroup ? dspGroup->OnDSPReleased(dsp) : kDAENoErr;
    eraseFirst(dsps, dsp);
    {
        // The object is deleted even if Uninitialize throws, but then the exception leaves before
        // the host reference is released.
        std::unique_ptr<CProcessDSP> owned(dsp);
        owned->Uninitialize();
    }
    ReleaseLoadedRef(reference, hostValue, reference);
    return result;
}

int32_t CDSPProcessType::ReleaseLoadedRef(DSPReference reference, int32_t hostValue, DSPReference second) {
    CProcessGroupInterface* group = dspGroup ? dspGroup : gProcessGroup;
    if (!group) return kDAENoDSPGroup;
    const auto word = reinterpret_cast<intptr_t>(reference);
    if (GetDSPSetupMode() != 0) {
        // A failing request stops here: request 11 is not sent and the reference stays in the
        // loaded list.
        if (const int32_t result = group->SendHostRequest14(word, hostValue)) return result;
    }
    int32_t property = 0;
    GetProperty(kOneValueSetUpProperty, &property);
    if (property != 0) {
        if (const int32_t result = group->SendHostRequest20(word, hostValue)) return result;
    }
    const int32_t result = group->SendHostRequest11(word, hostValue);
    // The client value is cleared whatever request 11 returned.
    DsiCompatSetDSPClientVal(reference, 0);
    // `second` is the entry erased from the loaded list.
    eraseFirst(loadedRefs, second);
    return result;
}
