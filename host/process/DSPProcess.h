// A process that can be placed on one of the host's DSP chips. Besides being
// a CProcess it has a COM-style identity and the interface IProcess2, through
// which the host's DSP manager hands it a DSP, connects and disconnects it in
// the engine, and reads its DSP bookkeeping. Its type (CDSPProcessType) makes
// it and numbers the processes that share one DSP.
//
// Host main thread (the DSP manager calls come the same way). Nothing locks.
#pragma once

#include <cstdint>

#include "host/core/DOAUnknown.h"
#include "host/dsp/Conversant.h"
#include "host/process/CProcess.h"
#include "host/process/DSPInterfaces.h"

class CProcessGroupInterface;

class CDSPProcess : public DOA::CUnknown, public IProcess2, public virtual CProcess {
public:
    // No DSP, no references, instance index -1, inactive; one reference.
    CDSPProcess();
    // The DSP object stays: the group owns DSP objects.
    ~CDSPProcess() override;

    // The two process interface IDs give IProcess2; the rest as CUnknown.
    int32_t NondelegatingQueryInterface(DOA::REFIID iid, void** object) override;

    // ---- IProcess2 --------------------------------------------------------------------
    int32_t QueryInterface(DOA::REFIID iid, void** object) override;
    uint32_t AddRef() override;
    uint32_t Release() override;
    CDSPProcessType* GetDSPType() override { return dspType; }
    CProcessDSP* GetDSPObject() override { return GetDSP(); }
    // Disconnects the talkers and listeners (when the engine manages
    // connections, 'cmvc'), clears the active flag and lets the DSP go.
    // Errors are answered, -7401 for one that is no host error; a failure
    // once the connection work started reactivates the talkers.
    int32_t Deactivate() override;
    int32_t ActivateWithBarrier(CProcessDSP* dsp) override;
    uint8_t IsActive() override { return activeFlag; }
    int32_t GetReservedZero() override { return 0; }
    int32_t QueryTypeForProcess(int32_t value) override;
    int32_t QueryTypeFlag() override;
    void ClearAssignedDSPRef() override { assignedReference = nullptr; }
    int32_t SetAssignedDSPRef(DSPReference reference) override;
    DSPReference GetAttachedDSPRef() override { return attachedReference; }
    DSPReference GetAssignedDSPRef() override { return assignedReference; }
    int32_t GetEnginePrecision() override;

    // ---- CProcess operations replaced --------------------------------------------------
    // ReleaseDSP, then the base's Uninitialize.
    void Uninitialize() override;
    // With a DSP, its connection commands for (type index, instance index,
    // ...); always 0.
    int32_t ConnectInput(int32_t port, intptr_t connection) override;
    int32_t ConnectOutput(int32_t port, intptr_t connection) override;
    int32_t DisconnectInput(int32_t port) override;
    int32_t DisconnectOutput(int32_t port) override;

    // ---- operations of this class -------------------------------------------------------
    // Percent of one DSP this process needs.
    virtual int32_t GetDSPUsage() { return 100; }
    virtual double GetDSPLoad() { return GetDSPUsage(); }
    virtual CProcessDSP* GetDSP() { return dsp; }
    // Places the process on `dsp`: stores the DSP's driver value and reference
    // as the activation values, lets the type renumber its processes,
    // attaches the DSP, then (when the engine manages connections)
    // reactivates the listeners and talkers inside a connection preparation
    // it opens when none runs. Any failure is answered, not thrown, and
    // leaves the process as it was before (inactive, no DSP, activation
    // values 0); a preparation it opened is always closed.
    virtual int32_t Activate(CProcessDSP* dsp);
    virtual void SetInstanceIndex(int16_t index) { instanceIndex = index; }
    virtual int16_t GetInstanceIndex() { return instanceIndex; }
    // A DSP object gains a use; detaching (null) takes one from the attached
    // one. Attaching over another DSP takes nothing from the first.
    virtual void AttachDSP(DSPReference reference, CProcessDSP* dspObject);
    // Takes this process's use from its DSP; the last use gone, the DSP's
    // shell is initialised again (InitShell). The process forgets the DSP
    // (the attached reference stays).
    virtual void ReleaseDSP();
    // The walks over this process as a conversant; 0 or the engine's error.
    virtual int32_t DeactivateTalkers();
    virtual int32_t DeactivateListeners();
    virtual int32_t ReactivateTalkers();
    virtual int32_t ReactivateListeners();
    virtual int32_t GetFirstTalkerPort() { return 1; }
    virtual int32_t GetFirstListenerPort() { return 1; }

    // Describes the process to the engine: its type's manufacturer, product
    // and type IDs at bytes 32, 36 and 40, the engine's part from
    // FicCreatePlugInSpec, the process ID at byte 48.
    void FillPlugInSpec(protools::SFicPlugInSpec* plugInSpec);
    // Set by the type that makes the process.
    void SetDSPType(CDSPProcessType* owner) { dspType = owner; }
    // The group of the process's type (the current group when it has none).
    CProcessGroupInterface* OwningGroup();

private:
    enum class Walk { DeactivateTalkers, DeactivateListeners, ReactivateTalkers, ReactivateListeners };
    int32_t RunWalk(Walk walk);
    // Stores the activation values and attaches, or undoes both (null).
    void TakeDSP(CProcessDSP* dspObject);
    void Renumber();

    CProcessDSP* dsp = nullptr;
    CDSPProcessType* dspType = nullptr;
    DSPReference attachedReference = nullptr;
    DSPReference assignedReference = nullptr;
    int16_t instanceIndex = -1;
};

// A DSP-capable process as a talker (its outputs) and a listener (its
// inputs). Building it throws CDAEError when the process cannot tell its
// channel counts.
struct SConversantInfoFromCDSPProcess final : SConversantInfo {
    explicit SConversantInfoFromCDSPProcess(CDSPProcess& owner);
    uint8_t IsListenerSkipped(int32_t port) override;
    CDSPProcess* process;
};
