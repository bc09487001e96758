// A process type whose processes can run on the host's DSP chips. It makes
// its processes (choosing each one's process ID), registers them with the
// host's DSP manager, renumbers the processes that share a DSP, and finds,
// allocates, loads and frees DSPs and DSP references for them with simple
// capacity tests. The lists of DSP objects and references are the group's,
// shared by every DSP-capable type of the group (set by its Initialize).
// It presents IProcessType2 to the DSP manager.
//
// Host main thread; nothing locks.
#pragma once

#include <cstdint>
#include <vector>

#include "host/core/DOAUnknown.h"
#include "host/process/ProcessType.h"
#include "host/process/DSPInterfaces.h"

class CDSPProcess;
class CDSPProcessGroup;

using DSPReferenceList = std::vector<DSPReference>;
using DSPObjectList = std::vector<CProcessDSP*>;

class CDSPProcessType : public IProcessType2, public DOA::CUnknown, public virtual CProcessType {
public:
    CDSPProcessType();
    ~CDSPProcessType() override;

    // ---- IProcessType2 ------------------------------------------------------------------
    int32_t QueryInterface(DOA::REFIID iid, void** object) override;
    uint32_t AddRef() override;
    uint32_t Release() override;
    int32_t FreeDSPGuarded(CProcessDSP* dsp) override;
    int32_t FindOrLoadDSPGuarded(CProcessDSP** dsp) override;
    int32_t GetTypeNameGuarded(int32_t maxLength, char* name) override;
    int32_t ReleaseRefIfUnassigned(DSPReference reference) override;
    int32_t FindOrAllocateRef(DSPReference* reference) override;
    IProcessGroup* GetProcessGroup() override;
    // 'swDS' (also the host-facing type slot); a null output answers -7053.
    int32_t GetTypeID(uint32_t* typeID) override;
    int32_t HandleSelector35(int32_t* answer, char** text) override;
    int32_t HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value) override;

    // ---- the type's own operations ---------------------------------------------------------
    // The two type interface IDs give the type; the rest as CUnknown.
    int32_t NondelegatingQueryInterface(DOA::REFIID iid, void** object) override;
    void DeleteAllProcesses() override;
    // The base creation, then registration with the DSP manager and its
    // start; -7080 without a manager; a refused start unregisters and
    // destroys the process.
    int32_t CreateProcess(int32_t* processID) override;
    // Clears the process's parent plugInSpec, stops and unregisters it with the
    // DSP manager (throws CDAEError -7080 without one), frees its DSP when
    // no process uses it any more, then the base deletion.
    int32_t DeleteProcess(int32_t processID) override;
    virtual bool IsDSPUnused(CProcessDSP* dsp);
    // Frees a DSP object no process uses (0 and nothing done otherwise):
    // out of the list, released, deleted, its reference given back.
    virtual int32_t FreeDSP(CProcessDSP* dsp);
    virtual int32_t FindOrLoadDSP(CProcessDSP** dsp);
    virtual void SetDSPGroup(CDSPProcessGroup* owner) { dspGroup = owner; }
    virtual void SetLoadedRefList(DSPReferenceList* list) { loadedRefs = list; }
    virtual void SetAllocatedRefList(DSPReferenceList* list) { allocatedRefs = list; }
    virtual void SetDSPList(DSPObjectList* list) { dsps = list; }
    // Two amounts of the DSP this type's processes use; none here.
    virtual void GetDSPUsageOnRef(int16_t* first, int16_t* second, DSPReference reference);
    // What request 10 asks the host for: 1, 1, 0, 0 here.
    virtual void GetAllocationRequest(int32_t* a, int32_t* b, int32_t* c, int32_t* d);
    // Numbers the live processes 1, 2, 3... along each consecutive run that
    // shares one DSP (activation value 2).
    virtual void RenumberInstances();
    virtual int32_t QueryForProcess(int32_t) { return 0; }
    // The group's answer to selector 136 with code 29 when a DSP321 is among
    // the DSPs, else 21.
    virtual int32_t GetGroupFlag();
    // Makes a process (NewProcessObject) with the smallest positive process
    // ID no live process uses, adds it and sets it up; -7053 when no process
    // is made. A failing set-up destroys the process and is thrown on.
    int32_t NewProcess(int32_t* processID) override;
    virtual int32_t AllocateAndLoadDSP(DSPReference* reference, CProcessDSP** dsp, int32_t* hostValue);
    virtual int32_t AllocateRef(DSPReference* reference);
    virtual bool CanReuseDSP(DSPReference) { return false; }
    // Whether the outputs of every process assigned to the DSP plus this
    // type's fit the DSP's output limit.
    virtual bool HasOutputRoomOnRef(DSPReference reference);
    // Whether usage and need stay below the DSP's capacity.
    virtual bool FitsOnDSP(DSPReference reference);
    virtual bool FitsOnDSPRef(DSPReference reference) { return FitsOnDSP(reference); }
    virtual void GetInstanceNeed(int16_t* first, int16_t* second, DSPReference reference);
    // The type's process, made but not set up; null here (derived types
    // make their own).
    virtual CDSPProcess* NewProcessObject() { return nullptr; }
    // 0: the DSP gets no port pair; else the host fills one, preset to
    // -1024 (0xFC00) for 2 and -1 for any other mode.
    virtual int32_t GetDSPSetupMode() { return 0; }
    virtual int32_t ReleaseLoadedRef(DSPReference reference, int32_t hostValue, DSPReference second);
    virtual int32_t ReleaseAllocatedRef(DSPReference reference);
    virtual DSPReferenceList* GetLoadedRefList() { return loadedRefs; }
    virtual DSPReferenceList* GetAllocatedRefList() { return allocatedRefs; }
    virtual DSPObjectList* GetDSPList() { return dsps; }
    virtual int32_t PrepareLoadedDSP(DSPReference, CProcessDSP*) { return 0; }

    CDSPProcessGroup* GetDSPGroup() const { return dspGroup; }

private:
    // The DSP object for a reference: the one loaded already, or a new one
    // instantiated and set up (undone completely when that fails).
    CProcessDSP* LoadReference(DSPReference reference);
    int32_t FindOrAllocateRefUnguarded(DSPReference* reference);

    DSPReferenceList* loadedRefs = nullptr;
    DSPReferenceList* allocatedRefs = nullptr;
    DSPObjectList* dsps = nullptr;
    CDSPProcessGroup* dspGroup = nullptr;
};
