/*
 * Activates and deactivates a DSP-capable process in the engine. Activate takes a DSP object: it
 * records the driver value and reference in the activation words, renumbers the type's instances
 * and adds a use. If the engine's connections gestalt answers non-zero, it then reactivates
 * listeners and then talkers, inside a connection preparation that it opens only when none is
 * under way. Deactivate takes talkers down and then listeners, and lets the DSP go only when all
 * of that succeeded. Each walk builds an SConversantInfoFromCDSPProcess snapshot of the process's
 * identity record, port counts and first ports.
 */
#include "host/process/DSPProcess.h"

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"
#include "host/process/ProcessGroup.h"
#include "host/process/ConnectionsAPI.h"
#include "host/process/DSPProcessType.h"
#include "platform/FourCC.h"

namespace {

constexpr uint32_t kGestaltConnections = fourCC("cmvc");
constexpr uint32_t kGestaltPrecision = fourCC("prec");
// Held in the process ID's place while the engine fills the plug-in identity record of the
// host's own mixer.
constexpr uint32_t kMixerManufacturer = fourCC("Digi");
constexpr uint32_t kMixerProduct = fourCC("Mixr");
constexpr int32_t kMixerSpecMark = static_cast<int32_t>(0x87654321u);
// The type property naming the extra listener port.
constexpr int32_t kExtraListenerProperty = 5;

// The activation values are the host's 32-bit words: a DSP reference is
// kept there cut to its low 32 bits.
int32_t activationWord(DSPReference reference) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(reference));
}

}  // namespace

CDSPProcess::CDSPProcess() = default;

// The plain type is asked before dspType. When neither has a group, the global group answers, and
// it may itself be null, so callers still check.
CProcessGroupInterface* CDSPProcess::OwningGroup() {
    CProcessType* owner = type ? type : dspType;
    if (owner && owner->Group()) return owner->Group();
    return gProcessGroup;
}

CDSPProcess::~CDSPProcess() = default;

// Both process IIDs give the IProcess2 face. A null `object` or any other IID goes to the base
// CUnknown.
int32_t CDSPProcess::NondelegatingQueryInterface(DOA::REFIID iid, void** object) {
    if (object && (iid == IID_IProcess || iid == IID_IProcess2)) {
        return GetInterface(static_cast<IProcess2*>(this), object);
    }
    return DOA::CUnknown::NondelegatingQueryInterface(iid, object);
}

// The public IUnknown calls go through the outer unknown, as COM aggregation requires, so identity
// and reference count are the outer object's.
int32_t CDSPProcess::QueryInterface(DOA::REFIID iid, void** object) {
    return OuterUnknown()->NondelegatingQueryInterface(iid, object);
}
uint32_t CDSPProcess::AddRef() { return OuterUnknown()->NondelegatingAddRef(); }
uint32_t CDSPProcess::Release() { return OuterUnknown()->NondelegatingRelease(); }

// Activate already answers its own failures. The barrier also covers anything thrown by its
// cleanup, such as the closing PrepareForConnections(0), which is not guarded there.
int32_t CDSPProcess::ActivateWithBarrier(CProcessDSP* dspObject) {
    try {
        return Activate(dspObject);
    } catch (...) {
        return kDAEUnexpected;
    }
}

// A thrown failure answers 0, the same as no type, so a caller cannot tell a failure from a real 0
// answer.
int32_t CDSPProcess::QueryTypeForProcess(int32_t value) {
    if (!dspType) return 0;
    try {
        return dspType->QueryForProcess(value);
    } catch (...) {
        return 0;
    }
}

int32_t CDSPProcess::QueryTypeFlag() {
    if (!dspType) return 0;
    try {
        return dspType->GetGroupFlag();
    } catch (...) {
        return 0;
    }
}

int32_t CDSPProcess::SetAssignedDSPRef(DSPReference reference) {
    assignedReference = reference;
    return kDAENoErr;
}

int32_t CDSPProcess::GetEnginePrecision() {
    intptr_t answer = 0;
    if (gConnectionsAPI.Gestalt(kGestaltPrecision, &answer) != kDAENoErr || answer == 0) return 0;
    // The 'prec' gestalt answers with a procedure address rather than a value. Calling it gives
    // the precision, narrowed to 16 bits with its sign.
    const auto precision = reinterpret_cast<protools::EnginePrecisionProc>(answer);
    return static_cast<int16_t>(precision());
}

void CDSPProcess::Renumber() {
    if (dspType) dspType->RenumberInstances();
}

// With null, both activation words become 0 and the held DSP loses a use. Renumbering runs before
// the new DSP is attached.
void CDSPProcess::TakeDSP(CProcessDSP* dspObject) {
    const DSPReference reference = dspObject ? dspObject->GetDSP() : nullptr;
    SetActivationInfo1(dspObject ? dspObject->GetDriverValue() : 0);
    SetActivationInfo2(activationWord(reference));
    Renumber();
    AttachDSP(reference, dspObject);
}

int32_t CDSPProcess::Activate(CProcessDSP* dspObject) {
    SFicConnectionsAPI& engine = gConnectionsAPI;
    bool tookDSP = false;
    bool openedPreparation = false;
    try {
        // A null object throws before anything is taken, so tookDSP stays false and the catch
        // leaves the DSP fields as they were.
        ThrowIfNil(dspObject);
        TakeDSP(dspObject);
        tookDSP = true;
        intptr_t managesConnections = 0;
        // Connection work happens only when the gestalt succeeds and answers non-zero. Otherwise
        // activation just marks the process active.
        if (engine.Gestalt(kGestaltConnections, &managesConnections) == kDAENoErr && managesConnections != 0) {
            // A preparation already under way (status non-zero) is joined, not opened. Only one
            // this call opened gets the closing PrepareForConnections(0).
            if (engine.PrepareForConnectionsStatus() == 0) {
                ThrowIfOSErr(static_cast<int16_t>(engine.PrepareForConnections(1)));
                openedPreparation = true;
            }
            if (const int32_t error = ReactivateListeners()) throw CDAEError(error);
            // A talker failure first takes down the listeners just reactivated, so the process is
            // not left half connected.
            if (const int32_t error = ReactivateTalkers()) {
                DeactivateListeners();
                throw CDAEError(error);
            }
            if (openedPreparation) {
                // Cleared before closing, so that if the close itself throws, the catch does not
                // close a second time.
                openedPreparation = false;
                ThrowIfOSErr(static_cast<int16_t>(engine.PrepareForConnections(0)));
            }
        }
        activeFlag = 1;
        return kDAENoErr;
    } catch (...) {
        // Rethrowing inside a nested try sorts the error: a CDAEError answers its code, and
        // anything else answers -7401.
        int32_t result = kDAEUnexpected;
        try {
            throw;
        } catch (const CDAEError& error) {
            result = error.code;
        } catch (...) {
        }
        if (openedPreparation) engine.PrepareForConnections(0);
        // A failed activation leaves no use on the DSP and no values behind.
        if (tookDSP) {
            try {
                // Zeroes the activation words, renumbers and drops the DSP use taken above.
                TakeDSP(nullptr);
            } catch (...) {
            }
        }
        return result;
    }
}

int32_t CDSPProcess::Deactivate() {
    SFicConnectionsAPI& engine = gConnectionsAPI;
    bool connectionWork = false;
    bool openedPreparation = false;
    int32_t result = kDAENoErr;
    try {
        intptr_t managesConnections = 0;
        if (engine.Gestalt(kGestaltConnections, &managesConnections) == kDAENoErr && managesConnections != 0) {
            if (engine.PrepareForConnectionsStatus() == 0) {
                // Its answer is the answer; the work goes on regardless.
                result = engine.PrepareForConnections(1);
                openedPreparation = true;
            }
            // Set before the walks, so that any failure in them brings the talkers back up in the
            // catch, since talkers go down first.
            connectionWork = true;
            if (const int32_t error = DeactivateTalkers()) throw CDAEError(error);
            if (const int32_t error = DeactivateListeners()) throw CDAEError(error);
        }
        // Cleared before the preparation closes. If that close throws, the catch reactivates
        // talkers while the process keeps its DSP and reads as inactive.
        activeFlag = 0;
        if (openedPreparation) {
            openedPreparation = false;
            ThrowIfOSErr(static_cast<int16_t>(engine.PrepareForConnections(0)));
        }
        // The DSP is let go only after the walks and the close have succeeded.
        TakeDSP(nullptr);
        return result;
    } catch (...) {
        result = kDAEUnexpected;
        try {
            throw;
        } catch (const CDAEError& error) {
            result = error.code;
        } catch (...) {
        }
        if (connectionWork) {
            try {
                ReactivateTalkers();
            } catch (...) {
            }
        }
        if (openedPreparation) engine.PrepareForConnections(0);
        return result;
    }
}

// Attaching an object adds a use to it, and attaching null removes the use of the one held. Each
// attach of an object is paired with a later attach of null.
void CDSPProcess::AttachDSP(DSPReference reference, CProcessDSP* dspObject) {
    if (dspObject) {
        dspObject->AddUse();
    } else if (dsp) {
        dsp->RemoveUse();
    }
    attachedReference = reference;
    dsp = dspObject;
}

// Unlike AttachDSP(null), this leaves attachedReference as it is and puts the chip back to its
// start when its last use goes.
void CDSPProcess::ReleaseDSP() {
    if (dsp) {
        dsp->RemoveUse();
        // The last process gone: the chip's program goes back to its start.
        if (dsp->GetUseCount() == 0) dsp->InitShell();
    }
    dsp = nullptr;
}

void CDSPProcess::Uninitialize() {
    ReleaseDSP();
    CProcess::Uninitialize();
}

// The chip's messages carry 16-bit values: the type and instance index, the
// host's input or output number and its port.
int32_t CDSPProcess::ConnectInput(int32_t port, intptr_t connection) {
    // Without an attached DSP, every connect and disconnect call succeeds and does nothing.
    if (dsp) {
        dsp->ConnectInput(GetTypeIndex(), instanceIndex, static_cast<int16_t>(port),
                          static_cast<int16_t>(connection));
    }
    return kDAENoErr;
}
int32_t CDSPProcess::ConnectOutput(int32_t port, intptr_t connection) {
    if (dsp) {
        dsp->ConnectOutput(GetTypeIndex(), instanceIndex, static_cast<int16_t>(port),
                           static_cast<int16_t>(connection));
    }
    return kDAENoErr;
}
int32_t CDSPProcess::DisconnectInput(int32_t port) {
    if (dsp) dsp->DisconnectInput(GetTypeIndex(), instanceIndex, static_cast<int16_t>(port));
    return kDAENoErr;
}
int32_t CDSPProcess::DisconnectOutput(int32_t port) {
    if (dsp) dsp->DisconnectOutput(GetTypeIndex(), instanceIndex, static_cast<int16_t>(port));
    return kDAENoErr;
}

int32_t CDSPProcess::RunWalk(Walk walk) {
    // The snapshot is built fresh for each walk, so counts and ports are read at walk time. Its
    // constructor can throw, because the count queries throw CDAEError; Activate and Deactivate
    // catch that.
    SConversantInfoFromCDSPProcess info(*this);
    switch (walk) {
        case Walk::DeactivateTalkers: return ::DeactivateTalkers(info);
        case Walk::DeactivateListeners: return ::DeactivateListeners(info);
        case Walk::ReactivateTalkers: return ::ReactivateTalkers(info);
        case Walk::ReactivateListeners: return ::ReactivateListeners(info);
    }
    // Reached only for a Walk value outside the four named ones.
    return kDAEUnexpected;
}
int32_t CDSPProcess::DeactivateTalkers() { return RunWalk(Walk::DeactivateTalkers); }
int32_t CDSPProcess::DeactivateListeners() { return RunWalk(Walk::DeactivateListeners); }
int32_t CDSPProcess::ReactivateTalkers() { return RunWalk(Walk::ReactivateTalkers); }
int32_t CDSPProcess::ReactivateListeners() { return RunWalk(Walk::ReactivateListeners); }

void CDSPProcess::FillPlugInSpec(protools::SFicPlugInSpec* plugInSpec) {
    if (!plugInSpec) return;
    uint32_t manufacturer = 0, product = 0, type = 0;
    // Without a group, all three IDs stay 0 and the engine is asked with zeros.
    if (CProcessGroupInterface* group = OwningGroup()) {
        group->GetIndexedTypeIDs(GetTypeIndex(), &manufacturer, &product, &type);
    }
    plugInSpec->manufacturerID = manufacturer;
    plugInSpec->productID = product;
    plugInSpec->typeID = type;
    // Only for the host's mixer is the mark placed in processID while the engine fills the record.
    if (manufacturer == kMixerManufacturer && product == kMixerProduct) plugInSpec->processID = kMixerSpecMark;
    // The engine's result is not looked at, and processID is then set to the process's own ID
    // whatever the engine wrote there.
    FicCreatePlugInSpec(manufacturer, product, type, plugInSpec);
    plugInSpec->processID = GetProcessID();
}

SConversantInfoFromCDSPProcess::SConversantInfoFromCDSPProcess(CDSPProcess& owner) : process(&owner) {
    owner.FillPlugInSpec(&plugInSpec);
    // Inputs are the listeners and outputs the talkers. A failed count query throws out of the
    // constructor.
    listenerCount = owner.GetInputCountOrThrow();
    firstListenerPort = owner.GetFirstListenerPort();
    talkerCount = owner.GetOutputCountOrThrow();
    firstTalkerPort = owner.GetFirstTalkerPort();
    int32_t extra = 0;
    if (CProcessGroupInterface* group = owner.OwningGroup()) {
        group->GetProperty(plugInSpec.typeID, kExtraListenerProperty, &extra);
    }
    // Example: property 5 answering 3 gives flag 1 and port 3, while 0 or a negative answer gives
    // flag 0 and port 0. A missing group leaves `extra` at 0.
    extraListenerFlag = extra > 0 ? 1 : 0;
    extraListenerPort = extra > 0 ? extra : 0;
    connections = &gConnectionsAPI;
}

uint8_t SConversantInfoFromCDSPProcess::IsListenerSkipped(int32_t port) {
    // Starts at 0, so a query that writes nothing answers 0. Otherwise it answers the process's
    // IsInputConnected value for that port.
    uint8_t connected = 0;
    process->IsInputConnected(port, &connected);
    return connected;
}
