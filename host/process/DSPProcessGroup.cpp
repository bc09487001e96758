/*
 * Owns the DSP objects of a DSP-capable plug-in and two lists of DSP references, and lends all
 * three lists, with the group itself, to every CDSPProcessType in Initialize, so the types add and
 * remove entries in storage the group owns. Processes hold uses on DSP objects; DeleteProcess and
 * Terminate sweep the object list and uninitialise and delete objects, DeleteProcess only those
 * with a use count of 0 and Terminate every one once the types are gone. InstantiateDSP builds a
 * new object into the list and removes it again on any failure. Usage queries walk every type's
 * processes and match them by DSP reference.
 */
#include "host/process/DSPProcessGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "host/core/DAEError.h"
#include "host/core/DigiLibAccess.h"
#include "host/core/DsiCompat.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/HostRequests.h"
#include "host/core/HostRoutines.h"
#include "host/dsp/DSPServices.h"
#include "host/process/DSPHelpers.h"
#include "host/process/DSPProcess.h"

using dsp_helpers::eraseFirst;
using dsp_helpers::guarded;

namespace {

// Sentinel that GetActivationInfo checks for in `*second` on entry; any other value gets the base
// answer.
constexpr int32_t kAssignedDSPRefQuery = 0x47892354;
constexpr int16_t kCodeInfoProductName = 1;
// The two GetDSPCodeInfo selectors; the product-name target is taken to hold 16 bytes.
constexpr int16_t kCodeInfoUsagePercent = 4;
constexpr int32_t kCodeInfoNameCapacity = 16;

}  // namespace

CDSPProcessGroup::CDSPProcessGroup() = default;

CDSPProcessGroup::~CDSPProcessGroup() { Terminate(); }

// Types keep raw pointers to these lists, so Terminate calls this only after DeleteProcessTypes;
// Initialize's failure path also calls it.
void CDSPProcessGroup::FreeLists() {
    loadedRefs.reset();
    dsps.reset();
    allocatedRefs.reset();
}

int32_t CDSPProcessGroup::Initialize() {
    try {
        // nothrow new makes a failed allocation show up as null, which the check below throws, so
        // the catch frees whichever lists were made.
        loadedRefs.reset(new (std::nothrow) DSPReferenceList);
        dsps.reset(new (std::nothrow) DSPObjectList);
        allocatedRefs.reset(new (std::nothrow) DSPReferenceList);
        if (!loadedRefs || !dsps || !allocatedRefs) throw CDAEError(kDAENilValue);
        // InitSADriver's status is narrowed to 16 bits; a nonzero value throws as a DAE error.
        ThrowIfOSErr(static_cast<int16_t>(InitSADriver()));
        // The base result is returned as it is, and the lists are handed out even when it is
        // nonzero.
        const int32_t result = CProcessGroup::Initialize();
        if (const std::vector<CProcessType*>* types = ProcessTypes()) {
            for (CProcessType* type : *types) {
                auto* dspType = dynamic_cast<CDSPProcessType*>(type);
                if (!dspType) continue;
                dspType->SetLoadedRefList(loadedRefs.get());
                dspType->SetAllocatedRefList(allocatedRefs.get());
                dspType->SetDSPList(dsps.get());
                dspType->SetDSPGroup(this);
            }
        }
        return result;
    } catch (...) {
        FreeLists();
        throw;
    }
}

int32_t CDSPProcessGroup::DeleteProcess(uint32_t typeID, int32_t processID) {
    // A base failure returns before any DSP object is looked at.
    if (const int32_t result = CProcessGroup::DeleteProcess(typeID, processID)) return result;
    if (!dsps) return kDAENoErr;
    // Objects are collected first and freed in a second pass, because erasing from `*dsps` inside
    // the range loop would invalidate it; a negative count therefore aborts with nothing freed.
    std::vector<CProcessDSP*> unused;
    for (CProcessDSP* dsp : *dsps) {
        if (dsp->GetUseCount() < 0) return kDAEDSPUseCountNegative;
        if (dsp->GetUseCount() == 0) unused.push_back(dsp);
    }
    int32_t result = kDAENoErr;
    for (CProcessDSP* dsp : unused) {
        eraseFirst(dsps.get(), dsp);
        dsp->Uninitialize();
        // Each call overwrites `result`, so only the last object's answer is returned: if A gives
        // 5 and B gives 0, the call returns 0.
        result = OnDSPReleased(dsp);
        delete dsp;
    }
    return result;
}

void CDSPProcessGroup::Terminate() {
    // The processes go first: each takes its use from its DSP object.
    if (ProcessTypes()) DeleteProcessTypes();
    if (dsps) {
        std::vector<CProcessDSP*> owned;
        // Swapping empties the group's list first, so the list never holds an object that has
        // already been deleted.
        owned.swap(*dsps);
        for (CProcessDSP* dsp : owned) {
            // Uninitialize errors are swallowed so every object is still deleted; the destructor
            // runs this, so nothing may escape.
            try {
                dsp->Uninitialize();
            } catch (...) {
            }
            delete dsp;
        }
    }
    FreeLists();
}

int32_t CDSPProcessGroup::HandleSelector35(int32_t* answer, char** text) {
    if (!answer) return kDAENilValue;
    return guarded([&] { return CProcessGroup::HandleSelector35(answer, text); });
}

int32_t CDSPProcessGroup::HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value) {
    // Code 21 is the only code for which a null `value` is refused.
    if (!answer || (!value && code == 21)) return kDAENilValue;
    return guarded([&] { return CProcessGroup::HandleSelector136(code, answer, count, value); });
}

int32_t CDSPProcessGroup::GetActivationInfo(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                                            int32_t which) {
    if (second && *second == kAssignedDSPRefQuery) {
        // An unknown type ID throws instead of returning a code.
        CProcessType* type = GetProcessTypeByIDOrThrow(typeID);
        // A missing or non-DSP process leaves the sentinel in `*second` and still returns no
        // error; a found reference is cut to 32 bits.
        if (auto* process = dynamic_cast<CDSPProcess*>(type->GetProcessByID(processID))) {
            *second = static_cast<int32_t>(reinterpret_cast<intptr_t>(process->GetAssignedDSPRef()));
        }
        return kDAENoErr;
    }
    return CProcessGroup::GetActivationInfo(first, second, typeID, processID, which);
}

int32_t CDSPProcessGroup::GetDSPCodeInfo(void* dsp, int16_t selector, intptr_t argument) {
    auto* out = reinterpret_cast<void*>(argument);
    if (selector == kCodeInfoUsagePercent) {
        if (!out) return kDAENilValue;
        const int16_t percent = GetDSPUsagePercent(static_cast<DSPReference>(dsp));
        // memcpy writes the two bytes without needing `out` to be aligned for int16_t.
        std::memcpy(out, &percent, sizeof percent);
        return kDAENoErr;
    }
    if (selector == kCodeInfoProductName) {
        if (!out) return kDAENilValue;
        return GetProductName(static_cast<char*>(out), kCodeInfoNameCapacity);
    }
    // Any selector other than 1 or 4 returns -1 and writes nothing.
    return -1;
}

int32_t CDSPProcessGroup::QueryInterface(DOA::REFIID iid, void** object) {
    // The unknown calls go to the outer unknown, so the IProcessGroup face shares the aggregate's
    // identity and reference count.
    return OuterUnknown()->NondelegatingQueryInterface(iid, object);
}
uint32_t CDSPProcessGroup::AddRef() { return OuterUnknown()->NondelegatingAddRef(); }
uint32_t CDSPProcessGroup::Release() { return OuterUnknown()->NondelegatingRelease(); }

int32_t CDSPProcessGroup::NondelegatingQueryInterface(DOA::REFIID iid, void** object) {
    // A null `object` falls through to CUnknown, which decides what to return.
    if (object && iid == IID_IProcessGroup) return GetInterface(static_cast<IProcessGroup*>(this), object);
    return DOA::CUnknown::NondelegatingQueryInterface(iid, object);
}

int16_t CDSPProcessGroup::GetDSPCapacity(DSPReference reference) {
    const int32_t rate = GetSampleRate();
    if (rate == 0) return 0;
    protools::DSPInformationRecord info{};
    DsiCompatGetDSPInfoRecord(reference, &info);
    // Both divisions truncate: a word of 96000 at rate 48000 gives (96000 / 2) / 48000 = 1.
    return static_cast<int16_t>((info.infoWord68 / 2) / rate);
}

void CDSPProcessGroup::GetDSPUsageOnRef(int16_t* first, int16_t* second, DSPReference reference) {
    int16_t sumFirst = 0, sumSecond = 0;
    if (const std::vector<CProcessType*>* types = ProcessTypes()) {
        for (CProcessType* type : *types) {
            auto* dspType = dynamic_cast<CDSPProcessType*>(type);
            if (!dspType) continue;
            int16_t a = 0, b = 0;
            dspType->GetDSPUsageOnRef(&a, &b, reference);
            // The sums wrap within 16 bits.
            sumFirst = static_cast<int16_t>(sumFirst + a);
            sumSecond = static_cast<int16_t>(sumSecond + b);
        }
    }
    if (first) *first = sumFirst;
    if (second) *second = sumSecond;
}

int16_t CDSPProcessGroup::GetDSPCodeResourceIDForDSP(int32_t cardType, uint32_t, DSPReference) {
    return GetDSPCodeResourceID(static_cast<int16_t>(cardType));
}

CProcessDSP* CDSPProcessGroup::NewDSPObject(int32_t, uint32_t, DSPReference reference) {
    return GetNewCProcessDSP(reference);
}

int32_t CDSPProcessGroup::InstantiateDSP(DSPReference reference, CProcessDSP** out, DSPReference second,
                                         int32_t hostValue) {
    // Cleared first so that a caller sees null when this throws.
    if (out) *out = nullptr;
    int32_t cardType = 0;
    uint32_t coreType = 0;
    DsiCompatGetCardTypeFromDSP(reference, &cardType);
    DsiCompatGetDSPCoreType(reference, &coreType);
    // The code resource ID is chosen before the object exists; by default every card type gets 0.
    const int16_t code = GetDSPCodeResourceIDForDSP(cardType, coreType, reference);
    CProcessDSP* dsp = NewDSPObject(cardType, coreType, reference);
    // A missing list means Initialize never succeeded; delete on a null object does nothing.
    if (!dsp || !dsps) {
        delete dsp;
        throw CDAEError(kDAENilValue);
    }
    // Listed before initialisation, so the catch below must erase it again.
    dsps->push_back(dsp);
    bool attached = false;
    try {
        ThrowIfOSErr(static_cast<int16_t>(dsp->Initialize(reference)));
        dsp->SetDriverValue(hostValue);
        // Set only after Initialize and SetDriverValue succeed, so the catch calls Uninitialize
        // only on an object that was initialised.
        attached = true;
        const auto shell = reinterpret_cast<intptr_t>(dsp->GetShell());
        // The `second` reference goes first, then the driver value and the shell; the status is
        // narrowed to 16 bits.
        ThrowIfOSErr(static_cast<int16_t>(AnnounceDSP(reinterpret_cast<intptr_t>(second), hostValue, shell)));
        mac::CFBundleRef bundle = GetPlugInBundleRef();
        dsp->LoadDSPCode(&bundle, code);
    } catch (...) {
        if (attached) {
            try {
                dsp->Uninitialize();
            } catch (...) {
            }
        }
        eraseFirst(dsps.get(), dsp);
        delete dsp;
        throw;
    }
    // `*out` gets the object only once code loading has succeeded.
    if (out) *out = dsp;
    return kDAENoErr;
}

int32_t CDSPProcessGroup::AnnounceDSP(intptr_t a, intptr_t b, intptr_t c) {
    return SendHostRequest13(GetHostCallbackProc(), a, b, c);
}

template <typename Visit>
void CDSPProcessGroup::ForEachDSPProcess(Visit visit) {
    const std::vector<CProcessType*>* types = ProcessTypes();
    if (!types) return;
    for (CProcessType* type : *types) {
        for (CProcess* process : type->Processes()) {
            if (auto* dspProcess = dynamic_cast<CDSPProcess*>(process)) visit(*dspProcess);
        }
    }
}

int16_t CDSPProcessGroup::GetDSPUsagePercent(DSPReference reference) {
    double sum = 0;
    ForEachDSPProcess([&](CDSPProcess& process) {
        // Loads are matched by attached reference; IsDSPRefAssigned matches by assigned reference
        // instead.
        if (process.GetAttachedDSPRef() == reference) sum += process.GetDSPLoad();
    });
    // Loads of 60 and 70 sum to 130, which is capped to 100; 33.4 plus 12.3 gives floor(45.7 +
    // 0.5) = 46. A NaN sum survives std::min and fails the test below, so it becomes 0.
    sum = std::min(sum, 100.0);
    if (!(sum >= 0)) sum = 0;   // a negative or undefined load counts as none
    return static_cast<int16_t>(std::floor(sum + 0.5));
}

int32_t CDSPProcessGroup::AllocateDSPRef(DSPReference* reference) {
    if (reference) *reference = nullptr;
    protools::IDSPManager* manager = GetDSPManagerInterface();
    // Without a manager this returns no error and a null reference; AllocateRef turns the null
    // into its own error.
    if (!manager) return kDAENoErr;
    intptr_t allocated = 0;
    // The manager's status is narrowed to 16 bits, and the reference is written even when the
    // status is nonzero.
    const int32_t result = static_cast<int16_t>(manager->AllocateDSPReference(static_cast<IProcessGroup*>(this),
                                                                              &allocated));
    if (reference) *reference = reinterpret_cast<DSPReference>(allocated);
    return result;
}

int32_t CDSPProcessGroup::ReleaseDSPRef(DSPReference reference) {
    protools::IDSPManager* manager = GetDSPManagerInterface();
    if (!manager) return kDAENoErr;
    return static_cast<int16_t>(manager->ReleaseDSPReference(reinterpret_cast<intptr_t>(reference)));
}

bool CDSPProcessGroup::IsDSPRefAssigned(DSPReference reference) {
    bool assigned = false;
    // Assigned references of processes in every type count, so this is true if any DSP-capable
    // process is assigned to `reference`.
    ForEachDSPProcess([&](CDSPProcess& process) { assigned = assigned || process.GetAssignedDSPRef() == reference; });
    return assigned;
}
