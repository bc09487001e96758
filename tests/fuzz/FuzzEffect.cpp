/*
 * Keeps one effect per fuzz process, renders its current program, and checks the invariants every
 * fuzz input must leave behind. fuzzEffect builds the effect on first use with its rate and block
 * size set and switches it on. Later calls return the same effect, so state carries from input to
 * input. renderAndCheck and checkEffectInvariants read that effect through its public accessors
 * and abort on any breach.
 */
#include "tests/fuzz/FuzzEffect.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Answers 0 to every host opcode.
VstIntPtr quietHost(AEffect*, VstInt32, VstInt32, VstIntPtr, void*, float) { return 0; }

// True when a NUL lies within the first size bytes.
bool terminated(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

}  // namespace

constexpr VstInt32 kFuzzBlock = 128;
constexpr int kFuzzBlocks = 3;

// Built once on first call and never deleted. The rate and block size are set before switching the
// effect on, and renders never exceed that block.
AZrn& fuzzEffect() {
    static AZrn* effect = [] {
        AZrn* e = new AZrn(quietHost);
        e->dispatcher(effSetSampleRate, 0, 0, nullptr, 44100.0f);
        e->dispatcher(effSetBlockSize, 0, kFuzzBlock, nullptr, 0.0f);
        e->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
        return e;
    }();
    return *effect;
}

void renderAndCheck(AZrn& effect) {
    static float left[kFuzzBlock], right[kFuzzBlock], outL[kFuzzBlock], outR[kFuzzBlock];
    float* in[2] = {left, right};
    float* out[2] = {outL, outR};
    const ZrnEngine* engine = effect.getEngine();
    if (!engine) std::abort();
    for (int b = 0; b < kFuzzBlocks; ++b) {
        for (int i = 0; i < kFuzzBlock; ++i) {
            // The time index runs on across blocks, so the test signal stays continuous.
            const float t = static_cast<float>(b * kFuzzBlock + i);
            left[i] = 0.6f * std::sin(0.07f * t);
            // A 0.9 spike on every 17th sample gives the right channel sudden edges.
            right[i] = (i % 17 == 0) ? 0.9f : -0.3f * std::sin(0.013f * t);
        }
        effect.processReplacing(in, out, kFuzzBlock);
        for (int i = 0; i < kFuzzBlock; ++i) {
            for (float v : {outL[i], outR[i]}) {
                // The bounds are the engine's own clip limits.
                if (!std::isfinite(v) || v > engine->clipMax || v < engine->clipMin) std::abort();
            }
        }
    }
}

void checkEffectInvariants(AZrn& effect) {
    const ZrnPreset* programs = effect.getPrograms();
    for (int i = 0; i < kNumPrograms; ++i) {
        const ZrnPreset& p = programs[i];
        for (const auto& caption : p.panel.kDescS)
            if (!terminated(caption, sizeof caption)) std::abort();
        if (!terminated(p.panel.kCommentS, sizeof p.panel.kCommentS) ||
            !terminated(p.categorySav, sizeof p.categorySav) ||
            !terminated(p.nameSav, sizeof p.nameSav))
            std::abort();
    }
    if (effect.getProgramIndex() < 0 || effect.getProgramIndex() >= kNumPrograms) std::abort();

    void* chunk = nullptr;
    if (effect.getChunk(&chunk, true) != kProgramChunkSize || chunk == nullptr) std::abort();
    const auto* bytes = static_cast<const unsigned char*>(chunk);
    for (int s = 0; s < kNumSliders; ++s) {
        // The learn table is read from a fresh program chunk, as a host would receive it.
        const unsigned char cc = bytes[offsetof(ZrnChunkHeader, learnCC) + s];
        const unsigned char channel = bytes[offsetof(ZrnChunkHeader, learnChannel) + s];
        if (cc > 127 || channel > 15) std::abort();
    }
}
