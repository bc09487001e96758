/*
 * Tests the engine's sound sources in two ways. Some cases call engine functions directly: the
 * waveform value at a phase, phase advance, and noise. Others set up an EngineHarness preset and
 * its state, then render and inspect the output or the stored phases. The phase tests share a
 * fixture whose row 0 is a started sine. Those tests write modulation sums into the state before
 * each step and check that the step consumes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <algorithm>

#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;
using zarnet::test::StereoBuffer;

// The float nearest 2π; the phase factor in the tests below is built from the same literal, so
// reference sums round the same way.
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

// One waveValue probe; a tolerance of 0 selects EXPECT_EQ, anything else EXPECT_NEAR.
struct WaveCase {
    int wave;
    float freq;
    float phase;
    float expected;
    float tolerance;  // 0: bit exact
};

TEST(Sources, WaveformValuesAtTheirEdges) {
    // Worked numbers: at 20 Hz the square rises as sin(25·phase), so 0.01 gives sin(0.25) and π/50
    // ≈ 0.0628 reaches 1; it falls through 0 at π and is -1 by π + π/50 ≈ 3.2044. The hard saw is
    // phase/π before π and (2π − phase)·(−1/π) after it. The triangle is phase·2/π on its first
    // quarter, so 0.5 gives about 0.318. Code 7 is outside the listed waves and gives 0.
    const WaveCase cases[] = {
        // Square: hard edges below 20 Hz, rounded over pi/50 from 20 Hz on.
        {kWaveSquare, 19.99f, 0.01f, 1.0f, 0},
        {kWaveSquare, 19.99f, kPi - 0.001f, 1.0f, 0},
        {kWaveSquare, 19.99f, kPi, -1.0f, 0},
        {kWaveSquare, 19.99f, 6.28f, -1.0f, 0},
        {kWaveSquare, 20.0f, 0.01f, std::sin(0.25f), 0},
        {kWaveSquare, 20.0f, 0.062831856f, 1.0f, 0},
        {kWaveSquare, 20.0f, kPi, 0.0f, 1e-5f},
        {kWaveSquare, 20.0f, 3.2044246f, -1.0f, 0},
        {kWaveSquare, 20.0f, 6.25f, std::sin(25.0f * (6.25f - kTwoPi)), 0},
        {kWaveSquare, 100.0f, kTwoPi, 0.0f, 1e-5f},
        // Saw: falls at pi; rounded fall from 20 Hz on.
        {kWaveSaw, 19.99f, 3.0f, 3.0f * 0.31830987f, 0},
        {kWaveSaw, 19.99f, kPi, -1.0f, 1e-6f},
        {kWaveSaw, 19.99f, 6.28f, (kTwoPi - 6.28f) * -0.31830987f, 0},
        {kWaveSaw, 20.0f, 3.0787606f, 1.0f, 1e-6f},
        {kWaveSaw, 20.0f, 3.0787609f, 1.0f, 1e-5f},
        {kWaveSaw, 20.0f, kPi, 0.0f, 1e-5f},
        {kWaveSaw, 20.0f, 3.2044246f, -1.0f, 0},
        {kWaveSaw, 20.0f, 6.2831850f, 0.0f, 1e-6f},
        // Triangle.
        {kWaveTriangle, 440.0f, 0.0f, 0.0f, 0},
        {kWaveTriangle, 440.0f, 1.5707964f, 1.0f, 0},
        {kWaveTriangle, 440.0f, kPi, 0.0f, 1e-6f},
        {kWaveTriangle, 440.0f, 4.7123890f, -1.0f, 0},
        {kWaveTriangle, 440.0f, 0.5f, 0.5f * 0.63661975f, 0},
        // Sine; sources without a waveform give 0.
        {kWaveSine, 440.0f, 1.0f, std::sin(1.0f), 0},
        {kWaveNoOsc, 440.0f, 1.0f, 0.0f, 0},
        {7, 440.0f, 1.0f, 0.0f, 0},
    };
    for (const WaveCase& t : cases) {
        const float v = ZrnEngine::waveValue(t.wave, t.freq, t.phase);
        // Zero tolerance means the value must match bit for bit.
        if (t.tolerance == 0) {
            EXPECT_EQ(v, t.expected) << "wave " << t.wave << " freq " << t.freq << " phase " << t.phase;
        } else {
            EXPECT_NEAR(v, t.expected, t.tolerance) << "wave " << t.wave << " freq " << t.freq << " phase " << t.phase;
        }
    }
}

// The edge shape follows the row's own frequency field: at 19.99 Hz only the
// two levels occur, at 20 Hz the rounded edges add values in between.
TEST(Sources, SquareAndSawSwitchToRoundedEdgesAtTwentyHertz) {
    // Each wave and frequency gets a fresh harness, so no phase or state carries over between the
    // four renders.
    for (int wave : {kWaveSquare, kWaveSaw}) {
        for (float freq : {19.99f, 20.0f}) {
            EngineHarness h;
            h.setRow(0, wave);
            h.preset.freq[0] = freq;
            // Half amplitude on both channels puts the two square levels at ±0.5, a full swing of
            // 1.0.
            h.preset.chanOutAmp[0][0] = 0.5f;
            h.preset.chanOutAmp[0][1] = 0.5f;
            const StereoBuffer out = h.renderSilence(2300);  // just over one cycle
            if (wave == kWaveSquare) {
                int between = 0;
                // Counts samples at neither level, that is, samples on a rounded edge.
                for (float v : out.left) between += std::fabs(v) != 0.5f;
                if (freq < 20.0f) EXPECT_EQ(between, 0) << freq;
                else EXPECT_GT(between, 0) << freq;
            }
            // A hard edge jumps by the whole swing in one sample; a rounded
            // one takes many samples.
            float biggestStep = 0.0f;
            for (size_t i = 1; i < out.left.size(); ++i) {
                biggestStep = std::max(biggestStep, std::fabs(out.left[i] - out.left[i - 1]));
            }
            // A hard edge crosses the whole swing of 1.0 in one sample, so it exceeds 0.99. A
            // rounded edge over π/50 at 20 Hz spreads that swing over many samples, below 0.1
            // each.
            if (freq < 20.0f) EXPECT_GT(biggestStep, 0.99f) << wave;
            else EXPECT_LT(biggestStep, 0.1f) << wave;
            // Neither edge shape may drive the output into the clip.
            EXPECT_EQ(h.engine->clipped, 0);
        }
    }
}

// Row 0 is set to a sine and the harness is started before each test. step returns the phase
// advancePhase computes for the given process code and factor.
struct PhaseFixture : ::testing::Test {
    EngineHarness h;
    void SetUp() override {
        h.setRow(0, kWaveSine);
        h.start();
    }
    float step(int process, float factor = 0.0f) { return h.engine->advancePhase(process, 0, 0, factor); }
};

// With quant 1, steps are semitones around 440 Hz. 450 Hz is about 0.39 semitone up and rounds to
// 440. 460 Hz is about 0.77 up and rounds to 466.16. With quant 12, 740 Hz is about 0.75 octave up
// and rounds to 880.
TEST_F(PhaseFixture, QuantizeFrqSnapsToWholeSteps) {
    struct Case {
        float freq, quant, modulation, expected;
    } cases[] = {
        {440.0f, 1.0f, 10.0f, 440.0f},               // 450 Hz -> 440
        {440.0f, 1.0f, 20.0f, 466.16376f},           // 460 Hz -> one semitone up
        {440.0f, 1.0f, -890.0f, 440.0f},             // -450 Hz: the sign is dropped
        {0.0f, 1.0f, 0.0f, 440.0f * 0.0009765625f},  // base 440; 0 Hz -> 2^(-120/12)
        {440.0f, 12.0f, 300.0f, 880.0f},             // 740 Hz, octave steps
    };
    for (const Case& t : cases) {
        h.preset.freq[0] = t.freq;
        h.preset.quant[0] = t.quant;
        h.state.freqModSum[0][0] = t.modulation;
        step(kProcQuantizeFrq);
        EXPECT_FLOAT_EQ(h.engine->currentFreq, t.expected) << t.freq << " + " << t.modulation;
        // The step consumes the modulation sum, so each case starts from zero.
        EXPECT_EQ(h.state.freqModSum[0][0], 0.0f);
    }
}

// One pitch input with a sum of 200 replaces the row's 300 Hz, and the modulation still adds: 200
// + 5 = 205. The step clears the count, the pitch sum and the modulation sum. The second step
// therefore gives the plain 300.
TEST_F(PhaseFixture, PitchTrackFrequencyReplacesTheRowsOwn) {
    h.preset.freq[0] = 300.0f;
    h.preset.numPitchIns[0][0] = 1;
    h.state.pitchFreqSum[0][0] = 200.0f;
    h.state.freqModSum[0][0] = 5.0f;
    step(kProcNone);
    EXPECT_EQ(h.engine->currentFreq, 205.0f);
    EXPECT_EQ(h.preset.numPitchIns[0][0], 0);
    EXPECT_EQ(h.state.pitchFreqSum[0][0], 0.0f);
    step(kProcNone);
    EXPECT_EQ(h.engine->currentFreq, 300.0f);
}

// Phase π/2 is left unchanged by an amount of 1. A negative amount moves π to the far side, near
// 2π.
TEST_F(PhaseFixture, PhaseShapeValues) {
    struct Case {
        float amount, phase, expected;
    } cases[] = {
        {1.0f, 1.5707964f, 1.5707964f},
        {1.0f, 0.0f, 1.5114f},
        {1.0f, kPi, 0.8867f},
        {-1.0f, kPi, 6.1835f},
    };
    h.preset.freq[0] = 0.0f;  // the stored phase stays where it is
    for (const Case& t : cases) {
        h.preset.phaseDist[0] = t.amount;
        h.preset.accPhase[0][0] = t.phase;
        EXPECT_NEAR(step(kProcPhaseShape), t.expected, 1e-4f) << t.amount << " at " << t.phase;
        EXPECT_EQ(h.preset.accPhase[0][0], t.phase);  // the stored phase is not shaped
    }

    // The Phase modulation scales the amount: 0.5 x (1 + 1) = 1.
    h.preset.phaseDist[0] = 0.5f;
    h.preset.accPhase[0][0] = kPi;
    h.state.phaseModSum[0][0] = 1.0f;
    // An amount of 0.5 scaled by (1 + 1) gives the same value as an unmodulated amount of 1 at π.
    EXPECT_NEAR(step(kProcPhaseShape), 0.8867f, 1e-4f);
    // The phase modulation sum is consumed by the step.
    EXPECT_EQ(h.state.phaseModSum[0][0], 0.0f);

    // A zero amount ignores the modulation and gives the plain phase.
    h.preset.phaseDist[0] = 0.0f;
    h.state.phaseModSum[0][0] = 3.0f;
    EXPECT_NEAR(step(kProcPhaseShape), kPi, 1e-6f);
}

// The wrap loops as they always ran, for comparison.
float loopWrap(float x) {
    while (x < 0.0f) x += kTwoPi;
    while (x >= kTwoPi) x -= kTwoPi;
    return x;
}

// loopWrap serves only as a reference for ordinary finite sums. For infinite or very large values,
// subtracting 2π leaves the value unchanged and its second loop would not end.
TEST_F(PhaseFixture, PhaseWrapEndsForAnyValueAndKeepsOrdinaryPhasesExact) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Radians per hertz per sample at 44100 Hz.
    const float factor = 6.2831855f / 44100.0f;

    // Ordinary inputs: bit for bit the plain loops.
    std::mt19937 rng(7);
    // A fixed seed makes any failing pair repeat. A frequency of ±2e6 Hz moves up to about 285 rad
    // per step, so the reference loops run many times.
    std::uniform_real_distribution<float> phases(0.0f, kTwoPi), freqs(-2.0e6f, 2.0e6f);
    for (int i = 0; i < 2000; ++i) {
        const float p0 = phases(rng), f = freqs(rng);
        h.preset.accPhase[0][0] = p0;
        h.preset.freq[0] = f;
        ASSERT_EQ(step(kProcNone, factor), loopWrap(p0 + factor * f)) << p0 << " " << f;
    }

    // Huge, infinite and undefined phases end in range.
    for (float f : {1.0e30f, -1.0e30f, 3.0e38f, inf, -inf, nan}) {
        h.preset.accPhase[0][0] = 1.0f;
        h.preset.freq[0] = f;
        const float p = step(kProcNone, factor);
        EXPECT_TRUE(p >= 0.0f && p < kTwoPi) << f << " gave " << p;
    }
    h.preset.freq[0] = 0.0f;
    for (float start : {nan, inf, 1.0e20f}) {
        h.preset.accPhase[0][0] = start;
        const float p = step(kProcNone, factor);
        EXPECT_TRUE(p >= 0.0f && p < kTwoPi) << start;
        EXPECT_TRUE(h.preset.accPhase[0][0] >= 0.0f && h.preset.accPhase[0][0] < kTwoPi);
    }
    h.preset.accPhase[0][0] = nan;
    // A NaN start with no frequency wraps to exactly 0.
    EXPECT_EQ(step(kProcNone, factor), 0.0f);

    // So does a shaped phase with a huge or undefined amount.
    for (float amount : {1.0e30f, -1.0e30f, inf, nan}) {
        h.preset.phaseDist[0] = amount;
        h.preset.accPhase[0][0] = 2.0f;
        const float p = step(kProcPhaseShape, factor);
        // A shaped phase may also equal 2π, unlike the plain wrap above.
        EXPECT_TRUE(p >= 0.0f && p <= kTwoPi) << amount << " gave " << p;
    }
}

TEST(Sources, NoiseStaysInItsRangeAndDrawsPerChannel) {
    // The engine is built on a zeroed state, without the harness.
    ZrnEngineState state{};
    ZrnEngine engine(&state);
    double sum = 0.0, squares = 0.0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float v = engine.nextNoise();
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    EXPECT_NEAR(sum / n, 0.0, 0.01);
    // A uniform draw on [-1, 1] has mean 0 and mean square 1/3.
    EXPECT_NEAR(squares / n, 1.0 / 3.0, 0.01);  // uniform

    EngineHarness h;
    h.setRow(0, kWaveNoise);
    h.preset.chanOutAmp[0][0] = 0.25f;
    h.preset.chanOutAmp[0][1] = 0.25f;
    const StereoBuffer out = h.renderSilence(256);
    int same = 0;
    for (size_t i = 0; i < out.size(); ++i) same += out.left[i] == out.right[i];
    // Not one of the 256 samples is equal on both channels, so each channel draws its own value.
    EXPECT_EQ(same, 0);

    EngineHarness again;
    again.setRow(0, kWaveNoise);
    again.preset.chanOutAmp[0][0] = 0.25f;
    again.preset.chanOutAmp[0][1] = 0.25f;
    // A fresh harness renders the same left channel, so the noise sequence starts alike on each
    // construction.
    EXPECT_EQ(again.renderSilence(256).left, out.left);  // deterministic
}

// Row 0 passes the stereo input as frequency modulation into row 1. With 0.5 on the left and
// silence on the right, the test expects row 1's left channel at 150 Hz and its right channel at
// its own 100 Hz.
TEST(Sources, TheChannelsOfAStereoOscillatorKeepSeparatePhases) {
    EngineHarness h;
    h.setRow(0, kWaveStereoIn);  // left carries signal, right is silent
    h.setOutputs(0, false, false);
    h.setMod(0, 0, kModFreq, 1, 1.0f);
    h.setRow(1, kWaveSine);
    h.preset.freq[1] = 100.0f;
    h.render(zarnet::test::constantSignal(64, 0.5f), zarnet::test::constantSignal(64, 0.0f));
    const float factor = 6.2831855f / 44100.0f;
    float left = 0.0f, right = 0.0f;
    // Reference phases are accumulated over the same 64 samples with the same wrap.
    for (int i = 0; i < 64; ++i) {
        left = loopWrap(left + factor * 150.0f);
        right = loopWrap(right + factor * 100.0f);
    }
    EXPECT_NEAR(h.preset.accPhase[1][0], left, 1e-4f);
    EXPECT_NEAR(h.preset.accPhase[1][1], right, 1e-4f);
}

// Rows 0 to 3 feed rows 4 to 7 through Mix, and each listener is silent itself. The tests send one
// listener at a time to the outputs. Row 6 hears the L+R source, row 7 the stereo source and row 5
// the right source.
TEST(Sources, InputSourcesSelectTheirChannels) {
    EngineHarness h;
    h.setRow(0, kWaveLeftIn);
    h.setRow(1, kWaveRightIn);
    h.setRow(2, kWaveLRIn);
    h.setRow(3, kWaveStereoIn);
    for (int r = 0; r < 4; ++r) h.setOutputs(r, false, false);
    // Each row sends Mix to a silent row of its own so its value can be read.
    for (int r = 0; r < 4; ++r) {
        h.setMod(r, 0, kModMix, r + 4);
        h.setRow(r + 4, kWaveNoOsc);
        h.setOutputs(r + 4, false, false);
    }
    h.setOutputs(6, true, true);  // L+R
    StereoBuffer out = h.render(zarnet::test::constantSignal(4, 0.5f), zarnet::test::constantSignal(4, 0.25f));
    // L+R is the average of both inputs: (0.5 + 0.25) · 0.5 = 0.375 on each side.
    EXPECT_EQ(out.left[2], (0.5f + 0.25f) * 0.5f);
    EXPECT_EQ(out.right[2], (0.5f + 0.25f) * 0.5f);

    h.setOutputs(6, false, false);
    h.setOutputs(7, true, true);  // stereo
    out = h.render(zarnet::test::constantSignal(4, 0.5f), zarnet::test::constantSignal(4, 0.25f));
    EXPECT_EQ(out.left[2], 0.5f);
    EXPECT_EQ(out.right[2], 0.25f);

    h.setOutputs(7, false, false);
    h.setOutputs(5, true, true);  // right in every channel
    out = h.render(zarnet::test::constantSignal(4, 0.5f), zarnet::test::constantSignal(4, 0.25f));
    EXPECT_EQ(out.left[2], 0.25f);
    EXPECT_EQ(out.right[2], 0.25f);
}

}  // namespace
