/*
 * Makes the real-time process's tables at initialisation and frees them, after the adaptor, at
 * uninitialisation, and renders each host block. RenderCallback finds the process from the
 * record's custom data. renderBlock checks the host's counts against the adaptor's ports and the
 * tables, gathers buffer pointers into inputBuffers and outputBuffers, and calls RenderAudio. A
 * block that cannot be rendered has its outputs redirected instead.
 */
#include "host/effect/EffectProcessRTAS.h"

#include <climits>
#include <cstring>
#include <new>

#include "host/core/DAEError.h"
#include "host/process/ProcessType.h"

using protools::HostConnection;
using protools::RenderWord;
using protools::RTASCustomData;

namespace {

constexpr int32_t kPluginStringHook = 5;

}  // namespace

// ---- the process --------------------------------------------------------------------------

CEffectProcessRTAS::CEffectProcessRTAS() = default;
CEffectProcessRTAS::~CEffectProcessRTAS() = default;

void CEffectProcessRTAS::Initialize() {
    CEffectProcess::Initialize();
    // A negative count gives tables of zero slots, while connectionCount itself keeps the negative
    // value.
    const size_t slots = connectionCount > 0 ? static_cast<size_t>(connectionCount) : 0;
    inputConnections = std::make_unique<HostConnection*[]>(slots);
    outputConnections = std::make_unique<HostConnection*[]>(slots);
    inputBuffers = std::make_unique<float*[]>(slots);
    outputBuffers = std::make_unique<float*[]>(slots);
    ClearConnectionTable(inputConnections.get(), outputConnections.get(), connectionCount, connectionCount);
    // From here on SetConnectionCount is ignored, so the count keeps matching the tables made
    // above.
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

int32_t CEffectProcessRTAS::GetPluginString(int32_t which, uint8_t* text) {
    if (which != kPluginStringHook) return CEffectProcess::GetPluginString(which, text);
    // A null text answers 0 without calling GetPluginString5. The rewrite's own result is dropped
    // as well, so key 5 always answers 0.
    if (!text) return kDAENoErr;
    RewritePluginString5(text, [this](char* plain) {
        GetPluginString5(plain);
        return kDAENoErr;
    });
    return kDAENoErr;
}

void CEffectProcessRTAS::GetPluginString5(char*) {}

int32_t CEffectProcessRTAS::CreateAdaptor(protools::PlugInIdentity identity) {
    return MakeAdaptor(identity, &CEffectProcessRTAS::RenderCallback);
}

// ---- rendering --------------------------------------------------------------------------------

void CEffectProcessRTAS::RenderCallback(RenderWord* record, RenderWord* context) {
    if (!record) return;
    // The custom data word is read as the address of the RTASCustomData. It is used only once
    // LiveAdaptor finds a live adaptor for it; otherwise the block is dropped.
    const auto* storage = reinterpret_cast<const void*>(record[protools::kRenderCustomDataWord]);
    const LiveAdaptor live(storage);
    if (!live) return;
    CAdaptorPlugIn* adaptor = live.adaptor();
    auto* process = dynamic_cast<CEffectProcessRTAS*>(adaptor->AdaptedProcess());
    const auto* data = static_cast<const RTASCustomData*>(storage);
    // The adaptor must still be the process's own, and the data must name this same process. A
    // record built for an earlier adaptor, or for another process, renders nothing.
    if (!process || process->adaptor.get() != adaptor || data->process != static_cast<CProcess*>(process)) return;
    process->renderBlock(record, context, data);
}

void CEffectProcessRTAS::renderBlock(RenderWord* record, RenderWord* context, const RTASCustomData* data) {
    const int32_t ports = adaptor->InputPortCount();
    const int32_t outputs = adaptor->OutputPortCount();
    // Output port words follow every input port word: with 3 input ports, output 1 is the word 3
    // after the first port word.
    const int32_t firstOutputWord = protools::kRenderFirstPortWord + ports;
    const int32_t inCount = data->inputCount;
    const int32_t outCount = data->outputCount;
    // For example, 2 inputs with a non-zero extra input number give n = 3, which must equal the
    // adaptor's 3 input ports.
    const int64_t n = static_cast<int64_t>(inCount) + (data->extraInputNumber != 0 ? 1 : 0);

    // The host's copy of the counts must describe the ports the record was
    // built for and fit the tables.
    const bool fits = inCount >= 0 && outCount >= 0 && n == ports && outCount == outputs &&
                      n <= connectionCount && outCount <= connectionCount && inputBuffers && outputBuffers;
    // Without a context there is nothing to redirect through, so the block is left alone.
    if (!context) return;
    if (!fits) {
        RedirectOutputs(record, context, firstOutputWord, outputs);
        return;
    }
    // Set before RenderAudio, so it can read this block's data and context through RenderRecord
    // and RenderContext.
    renderRecord = data;
    renderContext = context;
    for (int32_t i = 0; i < n; ++i) inputBuffers[i] = RenderBufferAt(record, protools::kRenderFirstPortWord + i);
    for (int32_t k = 0; k < outCount; ++k) outputBuffers[k] = RenderBufferAt(record, firstOutputWord + k);

    // The default frame count is used unless the custom data asks for the host's, which is capped
    // at INT32_MAX rather than wrapping.
    int32_t frames = protools::kDefaultRenderFrames;
    if (data->useHostFrameCount != 0) {
        const RenderWord hostFrames = context[protools::kContextFramesWord];
        frames = hostFrames > INT32_MAX ? INT32_MAX : static_cast<int32_t>(hostFrames);
    }
    // A zero or negative frame count renders nothing and leaves the meters flag down.
    if (frames <= 0) return;
    try {
        RenderAudio(inputBuffers.get(), outputBuffers.get(), frames);
    } catch (...) {
        // A throwing render sends every output to the replacement buffer and leaves the meters
        // flag down.
        RedirectOutputs(record, context, firstOutputWord, outCount);
        return;
    }
    MetersUpdatedFlag().Set();
}
