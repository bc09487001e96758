// The group of a plug-in whose processes can run on the host's DSP chips. It
// owns the DSP objects and two lists of DSP references (those allocated from
// the host's DSP manager, those with a DSP object loaded), shares them with
// its DSP-capable types, frees DSP objects no process uses any more when a
// process is deleted, and presents IProcessGroup to the DSP manager.
//
// Host main thread; nothing locks.
#pragma once

#include <cstdint>
#include <memory>

#include "host/core/DOAUnknown.h"
#include "host/process/ProcessGroup.h"
#include "host/process/DSPInterfaces.h"
#include "host/process/DSPProcessType.h"

class CDSPProcessGroup : public CProcessGroup, public IProcessGroup, public DOA::CUnknown {
public:
    CDSPProcessGroup();
    // Terminate, then the bases.
    ~CDSPProcessGroup() override;

    // Creates the three lists, initialises the DSI (its error thrown as
    // CDAEError), the base initialisation, then hands the lists and the
    // group to every DSP-capable type. Any failure frees the lists again and
    // goes on to the caller.
    int32_t Initialize() override;
    // The base deletion; then every DSP object no process uses is released
    // and deleted (-7150, and nothing freed, when one has a negative count).
    int32_t DeleteProcess(uint32_t typeID, int32_t processID) override;
    // The base answers, any exception -7401; a null `answer` (or a null
    // `value` where code 21 would write it) -7053. Also IProcessGroup's.
    int32_t HandleSelector35(int32_t* answer, char** text) override;
    int32_t HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value) override;
    // With 0x47892354 in `second` on entry, a DSP-capable process's assigned
    // DSP reference (its low 32 bits) goes there; otherwise the base answer.
    int32_t GetActivationInfo(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                              int32_t which) override;
    // Code 4: the DSP's usage percent (16-bit) through `out`; code 1: the
    // product name (16 bytes); other codes -1.
    int32_t GetDSPCodeInfo(void* dsp, int16_t selector, intptr_t argument) override;
    // Deletes the types with their processes (so no process keeps a DSP
    // object), then releases and deletes every DSP object and frees the lists.
    void Terminate() override;

    // ---- IProcessGroup's unknown, and the group's own operations -----------------------
    int32_t QueryInterface(DOA::REFIID iid, void** object) override;
    uint32_t AddRef() override;
    uint32_t Release() override;
    // IProcessGroup's ID gives the group's face; the rest as CUnknown.
    int32_t NondelegatingQueryInterface(DOA::REFIID iid, void** object) override;
    // (Word 68 of the DSP's information record / 2) / sample rate; 0 at rate 0.
    virtual int16_t GetDSPCapacity(DSPReference reference);
    // Sums the types' two usage amounts for the DSP.
    virtual void GetDSPUsageOnRef(int16_t* first, int16_t* second, DSPReference reference);
    virtual int16_t GetDSPCodeResourceID(int16_t) { return 0; }
    virtual int16_t GetDSPCodeResourceIDForDSP(int32_t cardType, uint32_t coreType, DSPReference reference);
    // The DSP-card factory's object for the DSP (GetNewCProcessDSP).
    virtual CProcessDSP* NewDSPObject(int32_t cardType, uint32_t coreType, DSPReference reference);
    // Makes the DSP object for `reference` into the DSP list, gives it the
    // reference and host driver value, announces its shell to the host and loads
    // its code; on failure nothing of it remains and the error goes on.
    virtual int32_t InstantiateDSP(DSPReference reference, CProcessDSP** dsp, DSPReference second,
                                   int32_t hostValue);
    // Request 13 with the three values.
    virtual int32_t AnnounceDSP(intptr_t a, intptr_t b, intptr_t c);
    // The summed loads of the processes attached to the DSP, capped at 100
    // and rounded.
    virtual int16_t GetDSPUsagePercent(DSPReference reference);
    // The DSP manager's allocation and release of DSP references; 0 (and no
    // reference) without a manager.
    virtual int32_t AllocateDSPRef(DSPReference* reference);
    virtual int32_t ReleaseDSPRef(DSPReference reference);
    virtual bool IsDSPRefAssigned(DSPReference reference);
    virtual int32_t OnDSPReleased(CProcessDSP*) { return 0; }
    virtual int32_t GetMaxOutputsPerDSP(DSPReference) { return 1; }

    DSPReferenceList* LoadedRefList() const { return loadedRefs.get(); }
    DSPReferenceList* AllocatedRefList() const { return allocatedRefs.get(); }
    DSPObjectList* DSPList() const { return dsps.get(); }

private:
    // Every process of every type, as DSP-capable processes.
    template <typename Visit>
    void ForEachDSPProcess(Visit visit);
    void FreeLists();

    std::unique_ptr<DSPReferenceList> loadedRefs;
    std::unique_ptr<DSPObjectList> dsps;
    std::unique_ptr<DSPReferenceList> allocatedRefs;
};
