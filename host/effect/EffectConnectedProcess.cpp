/*
 * Answers the host's port and adaptor requests for an effect process whose connection tables a
 * subclass supplies through the adaptor interface. A stem port that is in range is read or written
 * straight on its table slot, with no taken or empty checks. Every other port goes to the shared
 * table routines, which return the host error codes. Adaptor questions are forwarded to shared
 * helpers, passing this process or its type.
 */
#include "host/effect/EffectConnectedProcess.h"

#include "host/core/DAEError.h"

using protools::HostConnection;

bool CEffectConnectedProcess::stemSlot(int32_t port, HostConnection** table) {
    // IsStemConnection is asked first, so a stem port that is out of range falls through to the
    // shared routines, which then answer -7106.
    return IsStemConnection(port) && port >= 1 && port <= slots() && table;
}

int32_t CEffectConnectedProcess::IsInputConnected(int32_t port, uint8_t* connected) {
    if (stemSlot(port, inputs())) {
        if (connected) *connected = inputs()[port - 1] != nullptr;
        return kDAENoErr;
    }
    return IsConnectionUsed(port, connected, inputs(), slots());
}

int32_t CEffectConnectedProcess::IsOutputConnected(int32_t port, uint8_t* connected) {
    if (stemSlot(port, outputs())) {
        if (connected) *connected = outputs()[port - 1] != nullptr;
        return kDAENoErr;
    }
    return IsConnectionUsed(port, connected, outputs(), slots());
}

int32_t CEffectConnectedProcess::IsOutputFree(int32_t port, uint8_t* free) {
    // A stem port is reported free whatever its slot holds and whether or not it is in range.
    if (IsStemConnection(port)) {
        if (free) *free = 1;
        return kDAENoErr;
    }
    return IsConnectionFree(port, free, outputs(), slots());
}

int32_t CEffectConnectedProcess::ConnectInput(int32_t port, intptr_t connection) {
    // The flag changes before the table is tried, so a connect that fails still raises it.
    if (port == ExtraInputNumber()) SetStateFlag();
    auto* record = reinterpret_cast<HostConnection*>(connection);
    if (stemSlot(port, inputs())) {
        // A taken stem slot is simply overwritten, so a stem port never gets -7100.
        inputs()[port - 1] = record;
        return kDAENoErr;
    }
    return SetInputConnection(port, record, inputs(), slots());
}

int32_t CEffectConnectedProcess::DisconnectInput(int32_t port) {
    if (port == ExtraInputNumber()) ClearStateFlag();
    if (stemSlot(port, inputs())) {
        // Clearing a stem slot that is already empty succeeds instead of answering -7107.
        inputs()[port - 1] = nullptr;
        return kDAENoErr;
    }
    return RemoveConnection(port, inputs(), slots());
}

int32_t CEffectConnectedProcess::ConnectOutput(int32_t port, intptr_t connection) {
    auto* record = reinterpret_cast<HostConnection*>(connection);
    if (stemSlot(port, outputs())) {
        outputs()[port - 1] = record;
        return kDAENoErr;
    }
    return SetOutputConnection(port, record, outputs(), slots());
}

int32_t CEffectConnectedProcess::DisconnectOutput(int32_t port) {
    if (stemSlot(port, outputs())) {
        outputs()[port - 1] = nullptr;
        return kDAENoErr;
    }
    return RemoveConnection(port, outputs(), slots());
}

int32_t CEffectConnectedProcess::ApplyControlValue(int32_t index, int32_t value) {
    // The relaxed store orders no other memory, so the render can rely only on the flag itself. A
    // value of 1 or more bypasses; 0 and below do not.
    if (IsMasterBypassControl(*this, index)) bypassed.store(value > 0, std::memory_order_relaxed);
    return CProcess::ApplyControlValue(index, value);
}

int32_t CEffectConnectedProcess::GetDelaySamples(int16_t* samples) {
    if (samples) *samples = 0;
    return kDAENoErr;
}

int32_t CEffectConnectedProcess::GetDefaultConnectionFormat(int16_t a, int16_t b, char* format) {
    return ::GetDefaultConnectionFormat(a, b, format);
}

int32_t CEffectConnectedProcess::CheckConnectionFormat(int16_t a, int16_t b, char* format) {
    return ::CheckConnectionFormat(a, b, format);
}

int32_t CEffectConnectedProcess::GetAdaptedTypeName(unsigned char* name, int16_t room) {
    return AdaptedTypeName(type, name, room);
}
int32_t CEffectConnectedProcess::GetAdaptedTypeProperty(int32_t selector) {
    return AdaptedTypeProperty(type, selector);
}
int32_t CEffectConnectedProcess::GetAdaptedNumStems() { return AdaptedNumStems(*this); }
int32_t CEffectConnectedProcess::GetAdaptedStemInfo(int32_t index, int32_t words[3]) {
    return AdaptedStemInfo(*this, index, words);
}

int32_t CEffectConnectedProcess::MakeAdaptor(const protools::PlugInIdentity& identity,
                                             protools::RenderCallback callback) {
    // This object is passed as the adaptor's IAdaptorProcess, so the adaptor calls back into the
    // GetAdapted methods.
    return ::MakeAdaptor(adaptor, identity, this, AdaptedInputConnections(), AdaptedOutputConnections(), callback);
}
