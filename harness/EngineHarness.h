// Offline harness for the engine's tests and benchmarks: a patch built in code (starting from the
// default program), rendered block by block from given input, both output
// channels read back. It prepares the engine before the first block the way
// the effect does: delay-memory split, state reset, limiter for the rate,
// block size.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "patch/ZrnPreset.h"
#include "engine/ZrnEngine.h"

namespace zarnet::test {

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;
    size_t size() const { return left.size(); }
};

class EngineHarness {
public:
    // The engine's row buffers hold blockSize samples; the record starts as
    // the default program for the rate.
    explicit EngineHarness(float sampleRate = 44100.0f, int blockSize = 512)
        : rate(sampleRate), blockSize(blockSize) {
        std::memset(&preset, 0, sizeof(preset));
        writeDefaultPreset(&preset, kNumChannels, static_cast<int32_t>(sampleRate));
        std::memset(&state, 0, sizeof(state));
        engine = std::make_unique<ZrnEngine>(&state);
        engine->preset = &preset;
    }
    // The engine points into this object: it stays where it was made.
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // A row with its source, process and both outputs on at full level.
    void setRow(int r, int wave, int process = kProcNone) {
        preset.oscOn[r] = 1;
        preset.wave[r] = static_cast<int16_t>(wave);
        preset.process[r] = static_cast<int16_t>(process);
        preset.chanOutBtn[r][0] = 1;
        preset.chanOutBtn[r][1] = 1;
    }
    void setOutputs(int r, bool left, bool right) {
        preset.chanOutBtn[r][0] = left ? 1 : 0;
        preset.chanOutBtn[r][1] = right ? 1 : 0;
    }
    // Modulation slot k of row r: kind, destination row, amount.
    void setMod(int r, int k, int kind, int dest, float amount = 1.0f) {
        preset.mod[r][k] = static_cast<int16_t>(kind);
        preset.dest[r][k] = static_cast<int16_t>(dest);
        preset.modAmp[r][k] = amount;
    }

    // Divides the delay memory among the active Delay and PitchTrack rows
    // (two lines per row), sets the record's line length and the engine's
    // mask, and keeps the delay times inside a line.
    void splitDelayMemory() {
        int lines = 0;
        for (int r = 0; r < kNumRows; ++r) {
            if (preset.oscOn[r] != 0 &&
                (preset.process[r] == kProcDelay || preset.process[r] == kProcPitchTrack)) {
                lines += kNumChannels;
            }
        }
        int32_t length = 1;
        if (lines > 0) {
            length = kDelayMemorySize;
            while (static_cast<int64_t>(length) * lines > kDelayMemorySize) length /= 2;
        }
        preset.maxDelaySamples = length;
        engine->lineLength = length;
        engine->delayMask = lines > 0 ? length - 1 : 1;
        const float limit = static_cast<float>(length - blockSize);
        for (int r = 0; r < kNumRows; ++r) {
            if (preset.oscOn[r] != 0 &&
                (preset.process[r] == kProcDelay || preset.process[r] == kProcPitchTrack) &&
                preset.TC[r] > limit) {
                preset.TC[r] = limit;
            }
        }
    }

    // The effect's state reset: cleared state block, reset request raised,
    // phases seeded, delayInUse from the delay times, limiter for the rate.
    void resetState() {
        std::memset(&state, 0, sizeof(state));
        state.resetRequest = 1;
        state.writePos = 0;
        for (int r = 0; r < kNumRows; ++r) {
            for (int c = 0; c < kNumChannels; ++c) {
                if (preset.process[r] == kProcPitchTrack) continue;
                preset.accPhase[r][c] =
                    (preset.wave[r] == kWaveSineLFO && preset.process[r] == kProcDelay) ? 0.0f
                                                                                         : preset.initPhase[r];
            }
            engine->delayInUse[r] = preset.TC[r];
        }
        engine->resetLimiter(static_cast<double>(preset.rate), static_cast<double>(rate));
        engine->clipped = 0;
        engine->clipIndicatorOn = 0;
    }

    // Everything the effect does before the first block. render() calls it
    // once on its own; call it again to start over with the current patch.
    void start() {
        preset.rate = static_cast<int32_t>(rate);
        if (engine->setBlockSize(blockSize)) engine->clear();
        splitDelayMemory();
        resetState();
        started = true;
    }

    // Renders the input in host blocks of hostBlock samples (0 = the
    // engine's block size; longer blocks are cut by the engine itself). The
    // shorter input channel sets the length.
    StereoBuffer render(const std::vector<float>& left, const std::vector<float>& right,
                        int hostBlock = 0) {
        if (!started) start();
        const size_t n = std::min(left.size(), right.size());
        StereoBuffer out{std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f)};
        const size_t step = static_cast<size_t>(hostBlock > 0 ? hostBlock : blockSize);
        for (size_t pos = 0; pos < n; pos += step) {
            const size_t len = std::min(step, n - pos);
            const float* in[kNumChannels] = {left.data() + pos, right.data() + pos};
            float* o[kNumChannels] = {out.left.data() + pos, out.right.data() + pos};
            engine->process(in, o, channels, static_cast<uint32_t>(len), rate, true);
        }
        return out;
    }
    StereoBuffer render(const StereoBuffer& input, int hostBlock = 0) {
        return render(input.left, input.right, hostBlock);
    }
    // n samples of silent input.
    StereoBuffer renderSilence(size_t n, int hostBlock = 0) {
        const std::vector<float> zeros(n, 0.0f);
        return render(zeros, zeros, hostBlock);
    }

    ZrnPreset preset;
    ZrnEngineState state;
    std::unique_ptr<ZrnEngine> engine;
    float rate;
    int blockSize;
    int channels = kNumChannels;
    bool started = false;
};

// Input helpers.
inline std::vector<float> constantSignal(size_t n, float v) { return std::vector<float>(n, v); }
inline std::vector<float> stepSignal(size_t n, size_t at, float v) {
    std::vector<float> x(n, 0.0f);
    for (size_t i = at; i < n; ++i) x[i] = v;
    return x;
}
inline std::vector<float> impulseSignal(size_t n, size_t at, float v) {
    std::vector<float> x(n, 0.0f);
    if (at < n) x[at] = v;
    return x;
}
inline std::vector<float> sineSignal(size_t n, float freq, float rate, float level) {
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        x[i] = level * static_cast<float>(std::sin(6.283185307179586 * freq * static_cast<double>(i) / rate));
    }
    return x;
}

// The sample the engine sees for host input x at index s of its host block:
// x with its denormal offset.
inline float withInputOffset(float x, size_t s) { return (s & 1u) ? x - 1e-15f : x + 1e-15f; }

}  // namespace zarnet::test
