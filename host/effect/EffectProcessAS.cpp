#include "host/effect/EffectProcessAS.h"

#include <algorithm>

#include "host/core/DAEError.h"

using protools::HostConnection;

namespace {

constexpr int32_t kPluginStringHook = 5;

// The host's running count plus a pass's; wraps as 32-bit arithmetic does.
int32_t addCount(int32_t count, int32_t added) {
    return static_cast<int32_t>(static_cast<uint32_t>(count) + static_cast<uint32_t>(added));
}

}  // namespace

CEffectProcessAS::CEffectProcessAS() {
    ClearConnectionTable(inputConnections, outputConnections, kConnectionCount, kConnectionCount);
}

CEffectProcessAS::~CEffectProcessAS() {
    // Normally gone with Uninitialize already; a process destroyed without
    // it must not leave its adaptor listed with the host either.
    adaptor.reset();
}

void CEffectProcessAS::Initialize() {
    CEffectProcess::Initialize();
    FinishInitialize();
}

void CEffectProcessAS::Uninitialize() {
    adaptor.reset();
    CEffectProcess::Uninitialize();
}

void CEffectProcessAS::FinishInitialize() {}

int32_t CEffectProcessAS::HandleSelector101() {
    // The output count is the type's; the table bounds it all the same.
    const int32_t outputs = std::min<int32_t>(GetOutputCountOrThrow(), kConnectionCount);
    return PropagateConnectionSettings(inputConnections[0], outputConnections, outputs);
}

int32_t CEffectProcessAS::HandleSelector105(int32_t* count) {
    if (!count) return kDAENilValue;
    *count = addCount(*count, RenderAudio(Bypassed()));
    return kDAENoErr;
}

int32_t CEffectProcessAS::HandleSelector104(int32_t* count) {
    if (!count) return kDAENilValue;
    *count = addCount(*count, AnswerSelector104(Bypassed()));
    return kDAENoErr;
}

int32_t CEffectProcessAS::AnswerSelector104(bool) { return 0; }

int32_t CEffectProcessAS::GetPluginString(int32_t which, uint8_t* text) {
    if (which != kPluginStringHook) return CEffectProcess::GetPluginString(which, text);
    if (!text) return kDAENilValue;
    return RewritePluginString5(text, [this](char* plain) { return GetPluginString5(plain); });
}

int32_t CEffectProcessAS::GetPluginString5(char*) { return kDAENotProvided; }

HostConnection* CEffectProcessAS::GetInputConnection(uint32_t index) const {
    return index < static_cast<uint32_t>(kConnectionCount) ? inputConnections[index] : nullptr;
}

HostConnection* CEffectProcessAS::GetOutputConnection(uint32_t index) const {
    return index < static_cast<uint32_t>(kConnectionCount) ? outputConnections[index] : nullptr;
}

int32_t CEffectProcessAS::CreateAdaptor(protools::PlugInIdentity identity) {
    return MakeAdaptor(identity, nullptr);
}
