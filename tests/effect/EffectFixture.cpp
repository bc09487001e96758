/*
 * Supplies the process-wide host state, the host callback and the helpers that build and drive an
 * effect for tests. testHost() holds one static TestHostState that the callback reads (rate,
 * tempo, vendor) and writes (automation requests, display-update count). makeTestEffect() stores
 * the rate there before constructing the effect, so rate queries made while it opens already see
 * it. The state is shared by every effect in the process, so the fixture resets it before each
 * test.
 */
#include "tests/effect/EffectFixture.h"

#include <cstring>

#include "tests/effect/RecordingEditor.h"

// A function-local static, built on first use and shared by the callback and every test in the
// process.
TestHostState& testHost() {
    static TestHostState state;
    return state;
}

// Answers like a plain VST 2.4 host. The time record is handed out when the
// host knows its tempo (`tempoValid`); otherwise the host gives none.
VstIntPtr testHostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                           void* ptr, float opt) {
    (void)effect;
    (void)value;
    TestHostState& host = testHost();
    switch (opcode) {
        case audioMasterVersion:
            return 2400;
        case audioMasterAutomate:
            host.automations.emplace_back(index, opt);
            return 0;
        case audioMasterGetTime:
            // With tempoValid off the host answers 0, a null time record, as a host that knows no
            // tempo.
            if (!host.tempoValid) return 0;
            host.timeInfo.sampleRate = host.sampleRate;
            host.timeInfo.tempo = host.tempo;
            // Rate and tempo are copied in on each request, so a test that changes
            // testHost().tempo is seen at the next query. The flag is OR-ed in, so any other flags
            // a test set are kept.
            host.timeInfo.flags |= kVstTempoValid;
            return reinterpret_cast<VstIntPtr>(&host.timeInfo);
        case audioMasterGetSampleRate:
            return static_cast<VstIntPtr>(host.sampleRate);
        case audioMasterUpdateDisplay:
            ++host.updateDisplayCalls;
            return 1;
        case audioMasterGetVendorString:
            if (!ptr || !host.vendor) return 0;
            // Copies at most 63 bytes and writes the terminator at index 63 itself, because
            // strncpy leaves none when the vendor string is 63 bytes or longer.
            std::strncpy(static_cast<char*>(ptr), host.vendor, 63);
            static_cast<char*>(ptr)[63] = 0;
            return 1;
        case audioMasterGetProductString:
            if (!ptr) return 0;
            std::strcpy(static_cast<char*>(ptr), "Test Host");
            return 1;
        case audioMasterGetVendorVersion:
            return 1;
        default:
            return 0;
    }
}

std::unique_ptr<AZrn> makeTestEffect(float sampleRate, VstInt32 blockSize) {
    testHost().sampleRate = sampleRate;
    auto effect = std::make_unique<AZrn>(testHostCallback);
    // Created before effOpen, so the effect already has its editor when it is opened and resumed.
    new RecordingEditor(effect.get());  // owned by the effect
    effect->dispatcher(effOpen, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, sampleRate);
    effect->dispatcher(effSetBlockSize, 0, blockSize, nullptr, 0.0f);
    // Value 1 switches the effect on; this is the last step before the first block is processed.
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    // Tests see only what they cause: the set-up's own requests are dropped.
    testHost().automations.clear();
    testHost().updateDisplayCalls = 0;
    return effect;
}

void renderBlock(AZrn& effect, const float* left, const float* right, float* outLeft,
                 float* outRight, VstInt32 frames) {
    // processReplacing takes arrays of non-const pointers, so the const input pointers are cast to
    // fit.
    float* inputs[2] = {const_cast<float*>(left), const_cast<float*>(right)};
    float* outputs[2] = {outLeft, outRight};
    effect.processReplacing(inputs, outputs, frames);
}
