#include "host/effect/EffectProcessRTAS.h"

#include <climits>
#include <cstring>
#include <new>

#include "host/core/DAEError.h"
#include "host/core/ProcessType.h"

using protools::HostConnection;
using protools::RenderWord;
using protools::RTASCustomData;

namespace {

constexpr int32_t kInputTaken = -7100;
constexpr int32_t kOutputTaken = -7101;
constexpr int32_t kBadFormat = -7104;
constexpr int32_t kBadPort = -7106;
constexpr int32_t kNotConnected = -7107;
constexpr int32_t kAdaptorNoMemory = -9006;
constexpr int32_t kPluginStringHook = 5;
constexpr float kDefaultRate = 44100.0f;

bool inTable(int32_t port, int32_t slots) { return port >= 1 && port <= slots; }

int32_t setConnection(int32_t port, HostConnection* connection, HostConnection** table, int32_t slots,
                      int32_t taken) {
    if (!table || !inTable(port, slots)) return kBadPort;
    HostConnection*& slot = table[port - 1];
    if (slot && connection) return taken;
    slot = connection;
    return kDAENoErr;
}

}  // namespace

// ---- connection tables ----------------------------------------------------------------------

void ClearConnectionTable(HostConnection** inputs, HostConnection** outputs, int32_t inputSlots,
                          int32_t outputSlots) {
    for (int32_t i = 0; outputs && i < outputSlots; ++i) outputs[i] = nullptr;
    for (int32_t i = 0; inputs && i < inputSlots; ++i) inputs[i] = nullptr;
}

int32_t IsConnectionFree(int32_t port, uint8_t* free, HostConnection** table, int32_t slots) {
    if (free) *free = table && inTable(port, slots) && !table[port - 1];
    return kDAENoErr;
}

int32_t IsConnectionUsed(int32_t port, uint8_t* used, HostConnection** table, int32_t slots) {
    if (!table || !inTable(port, slots)) return kBadPort;
    if (used) *used = table[port - 1] != nullptr;
    return kDAENoErr;
}

int32_t RemoveConnection(int32_t port, HostConnection** table, int32_t slots) {
    if (!table || !inTable(port, slots)) return kBadPort;
    if (!table[port - 1]) return kNotConnected;
    table[port - 1] = nullptr;
    return kDAENoErr;
}

int32_t SetInputConnection(int32_t port, HostConnection* connection, HostConnection** table, int32_t slots) {
    return setConnection(port, connection, table, slots, kInputTaken);
}

int32_t SetOutputConnection(int32_t port, HostConnection* connection, HostConnection** table, int32_t slots) {
    return setConnection(port, connection, table, slots, kOutputTaken);
}

int32_t GetDefaultConnectionFormat(int16_t, int16_t, char* format) {
    if (!format) return kDAENilValue;
    auto* record = reinterpret_cast<protools::SFicConnectionFormat*>(format);
    record->field2 = 1;
    record->field4 = 2;
    record->field6 = 1;
    record->sampleRate = kDefaultRate;
    return kDAENoErr;
}

int32_t CheckConnectionFormat(int16_t, int16_t, char* format) {
    if (!format) return kBadFormat;
    const auto* record = reinterpret_cast<const protools::SFicConnectionFormat*>(format);
    const bool ok = record->field2 == 1 && record->field4 == 2 && record->field6 == 1 && record->sampleRate != 0.0f;
    return ok ? kDAENoErr : kBadFormat;
}

int32_t PropagateConnectionSettings(const HostConnection* input, HostConnection** outputs, int32_t slots) {
    if (!input || !outputs) return kDAENoErr;
    for (int32_t k = 0; k < slots; ++k) {
        if (!outputs[k]) continue;
        outputs[k]->setting1 = input->setting1;
        outputs[k]->setting2 = input->setting2;
    }
    return kDAENoErr;
}

// ---- the process --------------------------------------------------------------------------

CEffectProcessRTAS::CEffectProcessRTAS() = default;
CEffectProcessRTAS::~CEffectProcessRTAS() = default;

void CEffectProcessRTAS::Initialize() {
    CEffectProcess::Initialize();
    const size_t slots = connectionCount > 0 ? static_cast<size_t>(connectionCount) : 0;
    inputConnections = std::make_unique<HostConnection*[]>(slots);
    outputConnections = std::make_unique<HostConnection*[]>(slots);
    inputBuffers = std::make_unique<float*[]>(slots);
    outputBuffers = std::make_unique<float*[]>(slots);
    ClearConnectionTable(inputConnections.get(), outputConnections.get(), connectionCount, connectionCount);
    initialized = true;
}

void CEffectProcessRTAS::Uninitialize() {
    // The adaptor goes first: its destruction waits for a render still
    // using it, so the tables outlive every block.
    adaptor.reset();
    inputConnections.reset();
    outputConnections.reset();
    inputBuffers.reset();
    outputBuffers.reset();
    CEffectProcess::Uninitialize();
}

void CEffectProcessRTAS::SetConnectionCount(int32_t count) {
    if (!initialized) connectionCount = count;
}

int32_t CEffectProcessRTAS::IsInputConnected(int32_t port, uint8_t* connected) {
    if (IsStemConnection(port) && inTable(port, connectionCount) && inputConnections) {
        if (connected) *connected = inputConnections[port - 1] != nullptr;
        return kDAENoErr;
    }
    return IsConnectionUsed(port, connected, inputConnections.get(), connectionCount);
}

int32_t CEffectProcessRTAS::IsOutputConnected(int32_t port, uint8_t* connected) {
    if (IsStemConnection(port) && inTable(port, connectionCount) && outputConnections) {
        if (connected) *connected = outputConnections[port - 1] != nullptr;
        return kDAENoErr;
    }
    return IsConnectionUsed(port, connected, outputConnections.get(), connectionCount);
}

int32_t CEffectProcessRTAS::IsOutputFree(int32_t port, uint8_t* free) {
    if (IsStemConnection(port)) {
        if (free) *free = 1;
        return kDAENoErr;
    }
    return IsConnectionFree(port, free, outputConnections.get(), connectionCount);
}

// Stem ports bypass the occupancy rules, but never the table's bounds.
int32_t CEffectProcessRTAS::ConnectInput(int32_t port, intptr_t connection) {
    if (port == ExtraInputNumber()) SetStateFlag();
    auto* record = reinterpret_cast<HostConnection*>(connection);
    if (IsStemConnection(port) && inTable(port, connectionCount) && inputConnections) {
        inputConnections[port - 1] = record;
        return kDAENoErr;
    }
    return SetInputConnection(port, record, inputConnections.get(), connectionCount);
}

int32_t CEffectProcessRTAS::DisconnectInput(int32_t port) {
    if (port == ExtraInputNumber()) ClearStateFlag();
    if (IsStemConnection(port) && inTable(port, connectionCount) && inputConnections) {
        inputConnections[port - 1] = nullptr;
        return kDAENoErr;
    }
    return RemoveConnection(port, inputConnections.get(), connectionCount);
}

int32_t CEffectProcessRTAS::ConnectOutput(int32_t port, intptr_t connection) {
    auto* record = reinterpret_cast<HostConnection*>(connection);
    if (IsStemConnection(port) && inTable(port, connectionCount) && outputConnections) {
        outputConnections[port - 1] = record;
        return kDAENoErr;
    }
    return SetOutputConnection(port, record, outputConnections.get(), connectionCount);
}

int32_t CEffectProcessRTAS::DisconnectOutput(int32_t port) {
    if (IsStemConnection(port) && inTable(port, connectionCount) && outputConnections) {
        outputConnections[port - 1] = nullptr;
        return kDAENoErr;
    }
    return RemoveConnection(port, outputConnections.get(), connectionCount);
}

int32_t CEffectProcessRTAS::ApplyControlValue(int32_t index, int32_t value) {
    int32_t bypassControl = 0;
    GetMasterBypassControl(&bypassControl);
    if (index == bypassControl) bypassed.store(value > 0, std::memory_order_relaxed);
    return CProcess::ApplyControlValue(index, value);
}

int32_t CEffectProcessRTAS::GetDelaySamples(int16_t* samples) {
    if (samples) *samples = 0;
    return kDAENoErr;
}

int32_t CEffectProcessRTAS::GetPluginString(int32_t which, uint8_t* text) {
    if (which != kPluginStringHook) return CEffectProcess::GetPluginString(which, text);
    if (!text) return kDAENoErr;
    char plain[256];
    std::memcpy(plain, text + 1, text[0]);
    plain[text[0]] = '\0';
    GetPluginString5(plain);
    plain[255] = '\0';
    const size_t length = std::strlen(plain);
    text[0] = static_cast<uint8_t>(length);
    std::memcpy(text + 1, plain, length);
    return kDAENoErr;
}

void CEffectProcessRTAS::GetPluginString5(char*) {}

int32_t CEffectProcessRTAS::GetDefaultConnectionFormat(int16_t a, int16_t b, char* format) {
    return ::GetDefaultConnectionFormat(a, b, format);
}

int32_t CEffectProcessRTAS::CheckConnectionFormat(int16_t a, int16_t b, char* format) {
    return ::CheckConnectionFormat(a, b, format);
}

int32_t CEffectProcessRTAS::CreateAdaptor(protools::PlugInIdentity identity) {
    CAdaptorPlugIn* made = nullptr;
    try {
        made = new (std::nothrow) CAdaptorPlugIn(&identity, this, inputConnections.get(), outputConnections.get(),
                                                 &CEffectProcessRTAS::RenderCallback);
    } catch (int32_t code) {
        return code;
    }
    if (!made) return kAdaptorNoMemory;
    adaptor.reset(made);
    adaptor->Describe();
    return kDAENoErr;
}

// ---- IAdaptorProcess --------------------------------------------------------------------------

int32_t CEffectProcessRTAS::GetAdaptedTypeName(unsigned char* name, int16_t room) {
    if (!type) return kDAENilValue;
    char pascal[256] = {};
    const int32_t r = type->GetTypeName(room, pascal);
    if (r == kDAENoErr) std::memcpy(name, pascal, static_cast<size_t>(static_cast<uint8_t>(pascal[0])) + 1);
    return r;
}

int32_t CEffectProcessRTAS::GetAdaptedTypeProperty(int32_t selector) {
    int32_t value = 0;
    if (type) type->GetProperty(selector, &value);
    return value;
}

int32_t CEffectProcessRTAS::GetAdaptedNumStems() {
    int32_t count = 0;
    GetNumStems(&count);
    return count;
}

int32_t CEffectProcessRTAS::GetAdaptedStemInfo(int32_t index, int32_t words[3]) {
    protools::SFicPlugInStemInfo info{};
    const int32_t r = GetStemInfo(index + 1, &info);
    words[0] = 1;
    words[1] = info.firstChannel;
    words[2] = info.secondValue;
    return r;
}

// ---- rendering --------------------------------------------------------------------------------

void CEffectProcessRTAS::RenderCallback(RenderWord* record, RenderWord* context) {
    if (!record) return;
    const auto* storage = reinterpret_cast<const void*>(record[protools::kRenderCustomDataWord]);
    const LiveAdaptor live(storage);
    if (!live) return;
    CAdaptorPlugIn* adaptor = live.adaptor();
    auto* process = dynamic_cast<CEffectProcessRTAS*>(adaptor->AdaptedProcess());
    const auto* data = static_cast<const RTASCustomData*>(storage);
    if (!process || process->adaptor.get() != adaptor || data->process != static_cast<CProcess*>(process)) return;
    process->renderBlock(record, context, data);
}

void CEffectProcessRTAS::renderBlock(RenderWord* record, RenderWord* context, const RTASCustomData* data) {
    const int32_t ports = adaptor->InputPortCount();
    const int32_t outputs = adaptor->OutputPortCount();
    const int32_t firstOutputWord = protools::kRenderFirstPortWord + ports;
    const int32_t inCount = data->inputCount;
    const int32_t outCount = data->outputCount;
    const int64_t n = static_cast<int64_t>(inCount) + (data->extraInputNumber != 0 ? 1 : 0);

    // The host's copy of the counts must describe the ports the record was
    // built for and fit the tables.
    const bool fits = inCount >= 0 && outCount >= 0 && n == ports && outCount == outputs &&
                      n <= connectionCount && outCount <= connectionCount && inputBuffers && outputBuffers;
    if (!context) return;
    if (!fits) {
        RedirectOutputs(record, context, firstOutputWord, outputs);
        return;
    }
    renderRecord = data;
    renderContext = context;
    for (int32_t i = 0; i < n; ++i) inputBuffers[i] = RenderBufferAt(record, protools::kRenderFirstPortWord + i);
    for (int32_t k = 0; k < outCount; ++k) outputBuffers[k] = RenderBufferAt(record, firstOutputWord + k);

    int32_t frames = protools::kDefaultRenderFrames;
    if (data->useHostFrameCount != 0) {
        const RenderWord hostFrames = context[protools::kContextFramesWord];
        frames = hostFrames > INT32_MAX ? INT32_MAX : static_cast<int32_t>(hostFrames);
    }
    if (frames <= 0) return;
    try {
        RenderAudio(inputBuffers.get(), outputBuffers.get(), frames);
    } catch (...) {
        RedirectOutputs(record, context, firstOutputWord, outCount);
        return;
    }
    MetersUpdatedFlag().Set();
}
