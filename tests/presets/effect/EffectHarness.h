// An effect for playing factory programs in tests: a host that tells it
// nothing, a rate and block size of the test's choosing, and a program change
// that always loads the record in full.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "effect/AZrn.h"

// A host that knows nothing: no time information, no sample rate of its own.
inline VstIntPtr quietHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

inline std::unique_ptr<AZrn> makeEffect(float rate, VstInt32 block) {
    auto fx = std::make_unique<AZrn>(quietHost);
    fx->setSampleRate(rate);
    fx->setBlockSize(block);
    fx->resume();
    return fx;
}

// Makes `index` the current program, loading it in full.
inline void loadProgram(AZrn& fx, int index) {
    fx.setProgram(index == 0 ? 1 : 0);
    fx.setProgram(index);
}

// The line length of the delay-memory split for a record: two lines per row
// that is on with a Delay or PitchTrack process, sharing 2^20 floats.
inline int32_t splitLength(const ZrnPreset& p) {
    int lines = 0;
    for (int r = 0; r < kNumRows; ++r)
        if (p.oscOn[r] && (p.process[r] == kProcDelay || p.process[r] == kProcPitchTrack)) lines += 2;
    if (lines == 0) return 1;
    int32_t length = 1 << 20;
    while (length * lines > (1 << 20)) length /= 2;
    return length;
}

// Fills both channels with noise of the given level from a linear
// congruential generator, left and right drawn in turn.
inline void fillNoise(float* left, float* right, VstInt32 n, uint32_t& seed, float level) {
    for (VstInt32 k = 0; k < n; ++k) {
        seed = seed * 1664525u + 1013904223u;
        left[k] = static_cast<float>(static_cast<int32_t>(seed)) * (level / 2147483648.0f);
        seed = seed * 1664525u + 1013904223u;
        right[k] = static_cast<float>(static_cast<int32_t>(seed)) * (level / 2147483648.0f);
    }
}

// What a stretch of audio through the current program gave.
struct RenderResult {
    bool finite = true;
    float peak = 0.0f;
};

// Plays `samples` of full-scale stereo noise (its own seed per call) through
// the current program in blocks of `block`, and reports whether every output
// sample was finite and the largest magnitude among them.
inline RenderResult renderNoise(AZrn& fx, VstInt32 block, int64_t samples, uint32_t seed) {
    std::vector<float> inL(block), inR(block), outL(block), outR(block);
    float* inputs[2] = {inL.data(), inR.data()};
    float* outputs[2] = {outL.data(), outR.data()};
    RenderResult result;
    for (int64_t done = 0; done + block <= samples; done += block) {
        fillNoise(inL.data(), inR.data(), block, seed, 1.0f);
        fx.processReplacing(inputs, outputs, block);
        for (VstInt32 n = 0; n < block; ++n) {
            result.finite = result.finite && std::isfinite(outL[n]) && std::isfinite(outR[n]);
            result.peak = std::fmax(result.peak, std::fmax(std::fabs(outL[n]), std::fabs(outR[n])));
        }
    }
    return result;
}
