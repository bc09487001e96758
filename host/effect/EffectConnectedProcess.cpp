#include "host/effect/EffectConnectedProcess.h"

#include "host/core/DAEError.h"

int32_t CEffectConnectedProcess::IsInputConnected(int32_t port, uint8_t* connected) {
    return ports().IsInputConnected(port, connected);
}
int32_t CEffectConnectedProcess::IsOutputConnected(int32_t port, uint8_t* connected) {
    return ports().IsOutputConnected(port, connected);
}
int32_t CEffectConnectedProcess::IsOutputFree(int32_t port, uint8_t* free) {
    return ports().IsOutputFree(port, free);
}
int32_t CEffectConnectedProcess::ConnectInput(int32_t port, intptr_t connection) {
    return ports().ConnectInput(port, connection);
}
int32_t CEffectConnectedProcess::DisconnectInput(int32_t port) { return ports().DisconnectInput(port); }
int32_t CEffectConnectedProcess::ConnectOutput(int32_t port, intptr_t connection) {
    return ports().ConnectOutput(port, connection);
}
int32_t CEffectConnectedProcess::DisconnectOutput(int32_t port) { return ports().DisconnectOutput(port); }

int32_t CEffectConnectedProcess::ApplyControlValue(int32_t index, int32_t value) {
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
    return ::MakeAdaptor(adaptor, identity, this, AdaptedInputConnections(), AdaptedOutputConnections(), callback);
}
