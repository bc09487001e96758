#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ProcessFixture.h"
#include "engine/ProcessKernels.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Processes = ProcessFixture;

TEST_F(Processes, EnvelopeFollower) {
    row(0, kWaveLeftIn, kProcEnvFollow);
    preset.envFolFract[0] = 0.5f;
    engine->envGain[0] = 0.25f;
    // Threshold 0: linear, 2 * level * gain - 1; silence gives -1.
    EXPECT_EQ(step(0, 0, 0, 0.0f), -1.0f);
    EXPECT_EQ(step(0, 0, 1, -0.8f), 2.0f * 0.8f * 0.25f - 1.0f);
    EXPECT_EQ(state.envLevel[0][0], 0.8f);
    EXPECT_EQ(step(0, 0, 2, 0.0f), 2.0f * 0.4f * 0.25f - 1.0f);
    EXPECT_EQ(state.envLevel[0][1], 0.0f);  // the other channel is untouched

    // Below the threshold the level is pressed down by the fourth power;
    // at or above it passes.
    preset.envFolThresh[0] = 0.5f;
    state.envLevel[0][1] = 0.0f;
    preset.envFolFract[0] = 0.0f;
    engine->envGain[0] = 1.0f;
    EXPECT_FLOAT_EQ(step(0, 1, 0, 0.25f), 2.0f * (0.5f * 0.0625f) - 1.0f);
    EXPECT_EQ(step(0, 1, 1, 0.5f), 0.0f);
    EXPECT_EQ(step(0, 1, 2, -0.75f), 0.5f);
}

TEST_F(Processes, DCOffsetAndNoProcess) {
    row(0, kWaveLeftIn, kProcDCOffset);
    preset.DCoffset[0] = 0.25f;
    EXPECT_EQ(step(0, 0, 0, 0.5f), 0.75f);
    for (int p : {int{kProcNone}, int{kProcQuantizeFrq}, int{kProcPhaseShape}, 2, 6, 99}) {
        preset.process[0] = static_cast<int16_t>(p);
        EXPECT_EQ(step(0, 0, 0, 0.3f), 0.3f) << p;
    }
}

TEST_F(Processes, RaiseToPower) {
    row(0, kWaveLeftIn, kProcRaiseToPwr);
    struct Case {
        float power, x, expected;
    } cases[] = {
        {2.0f, -0.5f, -0.25f}, {-2.0f, -0.5f, 0.25f}, {2.0f, 3.0f, 1.0f},   {1.0f, 1.5f, 1.0f},
        {1.0f, -1.5f, -1.0f},  {2.0f, 0.0f, 0.0f},    {0.5f, 0.25f, 0.5f}, {-0.5f, 0.25f, 0.5f},
    };
    for (const Case& k : cases) {
        preset.power[0] = k.power;
        EXPECT_EQ(step(0, 0, 0, k.x), k.expected) << k.power << " " << k.x;
    }
    // Power modulation raises the exponent to the power of the sum, once.
    preset.power[0] = -4.0f;
    state.powerModCount[0][0] = 1;
    state.powerModSum[0][0] = 0.5f;
    EXPECT_EQ(step(0, 0, 0, 0.25f), static_cast<float>(std::pow(0.25, 2.0)));
    EXPECT_EQ(state.powerModSum[0][0], 0.0f);
    // The sum is now 0: exponent 4^0 = 1.
    EXPECT_EQ(step(0, 0, 1, 0.25f), 0.25f);
}

// The time base shared by Delay, Samp/Hold and PitchTrack, with B = 100,
// S = 0.5 (ordinary rows) and P = 30 (PitchTrack rows).
TEST_F(Processes, TimeBaseTable) {
    using TB = ZrnEngine::TimeBase;
    struct Case {
        TB column;
        bool other, pitch;
        float expected, offset;
    } cases[] = {
        {TB::Delay, false, false, 100.0f, 0.0f},     {TB::Delay, true, false, 150.0f, 50.0f},
        {TB::Delay, false, true, 130.0f, 30.0f},     {TB::Delay, true, true, 180.0f, 80.0f},
        {TB::SampHold, false, false, 100.0f, 0.0f},  {TB::SampHold, true, false, 150.0f, 0.0f},
        {TB::SampHold, false, true, 30.0f, 0.0f},    {TB::SampHold, true, true, 80.0f, 0.0f},
        {TB::PitchTrack, false, false, 100.0f, 0.0f}, {TB::PitchTrack, true, false, 150.0f, 0.0f},
        {TB::PitchTrack, false, true, 30.0f, 0.0f},   {TB::PitchTrack, true, true, 180.0f, 0.0f},
    };
    for (const Case& k : cases) {
        state.delayModCount[3][1] = k.other ? 2 : 0;
        state.pitchDelayModCount[3][1] = k.pitch ? 1 : 0;
        state.delayModSum[3][1] = 0.5f;
        state.pitchDelaySum[3][1] = 30.0f;
        float offset = 0.0f;
        EXPECT_EQ(engine->timeBase(3, 1, 100.0f, k.column, &offset), k.expected)
            << static_cast<int>(k.column) << k.other << k.pitch;
        if (k.column == TB::Delay) {
            EXPECT_EQ(offset, k.offset);
        }
        // A term that is used is cleared; one that is not stays.
        EXPECT_EQ(state.delayModSum[3][1], k.other ? 0.0f : 0.5f);
        EXPECT_EQ(state.pitchDelaySum[3][1], k.pitch ? 0.0f : 30.0f);
    }
}

TEST_F(Processes, DelayReadsWholeAndFractionalDelays) {
    row(0, kWaveLeftIn, kProcDelay);
    giveLines(0, 65536);
    state.writePos = 65000;  // the line wraps during the block
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * static_cast<float>(i) - 0.3f;

    preset.TC[0] = 0.0f;  // the value just written
    EXPECT_EQ(runBlock(0, ramp), ramp);

    preset.TC[0] = 10.0f;  // a whole delay is exact
    std::vector<float> out = runBlock(0, ramp);
    for (size_t i = 10; i < ramp.size(); ++i) ASSERT_EQ(out[i], ramp[i - 10]) << i;
    // The first samples come from the previous block's end.
    EXPECT_EQ(out[0], ramp[990]);

    // 10.5 interpolates between the samples 10 and 11 ago; on a straight
    // line the four-point interpolation lands on it.
    preset.TC[0] = 10.5f;
    out = runBlock(0, ramp);
    EXPECT_EQ(engine->delayOffset[0], 0.0f);
    for (size_t i = 12; i < ramp.size(); ++i)  // all four points inside the ramp
        ASSERT_NEAR(out[i], 0.5f * (ramp[i - 10] + ramp[i - 11]), 2e-6f) << i;
}

// What a Delay row writes into its line stays a finite number within 1e18,
// so a runaway feedback loop saturates rather than overflowing; audio-sized
// samples are written as they are.
TEST_F(Processes, DelayLineHoldsOnlyBoundedNumbers) {
    row(0, kWaveLeftIn, kProcDelay);
    giveLines(0, 65536);
    preset.TC[0] = 0.0f;  // the read returns what was just written
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float in, written;
    } cases[] = {{0.5f, 0.5f},     {-3e5f, -3e5f},  {1e18f, 1e18f},   {3e30f, 1e18f},
                 {-3e30f, -1e18f}, {inf, 1e18f},    {-inf, -1e18f},   {kNaN, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(step(0, 0, 0, c.in), c.written) << c.in;
        EXPECT_EQ(engine->delayLines[0][0][state.writePos & engine->delayMask], c.written) << c.in;
        advance();
    }
}

TEST_F(Processes, DelayModulationMovesTheReadAndIsRemembered) {
    row(0, kWaveLeftIn, kProcDelay);
    giveLines(0, 65536);
    preset.TC[0] = 20.0f;
    state.delayModCount[0][0] = 1;
    std::vector<float> in(64);
    for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(i);
    engine->samplesLeft = 1;
    for (uint32_t j = 0; j < 64; ++j) {
        state.delayModSum[0][0] = -0.5f;  // 20 + 20 * -0.5 = 10 samples
        const float out = step(0, 0, j, in[j]);
        if (j >= 10) {
            ASSERT_EQ(out, in[j - 10]);
        }
        EXPECT_EQ(state.delayModSum[0][0], 0.0f);
        advance();
    }
    EXPECT_EQ(engine->delayOffset[0], -10.0f);
}

TEST_F(Processes, DelayCrossfadesOverTheBlockAfterAChange) {
    row(0, kWaveLeftIn, kProcDelay);
    giveLines(0, 65536);
    std::vector<float> in(256);
    for (size_t i = 0; i < in.size(); ++i) in[i] = std::sin(0.05f * static_cast<float>(i));
    preset.TC[0] = 40.0f;
    runBlock(0, in);
    runBlock(0, in);  // line holds two blocks of history

    engine->delayInUse[0] = 40.0f;
    preset.TC[0] = 100.0f;
    engine->delayChangedPrev[0] = 1;
    const float* line = engine->delayLines[0][0];
    const int32_t w0 = state.writePos;
    const std::vector<float> out = runBlock(0, in);
    const uint32_t n = 256;
    // Sample 0 is exactly the old-delay sample; sample n-1 is 1/n old plus
    // (n-1)/n new.
    EXPECT_EQ(out[0], line[(w0 - 40) & 65535]);
    const float oldLast = line[(w0 + 255 - 40) & 65535];
    const float newLast = line[(w0 + 255 - 100) & 65535];
    EXPECT_EQ(out[n - 1], (1.0f * oldLast + 255.0f * newLast) * (1.0f / 256.0f));

    // The next block reads at the new delay again.
    engine->delayChangedPrev[0] = 0;
    const int32_t w1 = state.writePos;
    const std::vector<float> next = runBlock(0, in);
    EXPECT_EQ(next[5], line[(w1 + 5 - 100) & 65535]);
}

TEST_F(Processes, DelayWithoutAUsableLinePassesThrough) {
    row(2, kWaveLeftIn, kProcDelay);
    preset.TC[2] = 5.0f;
    // No line at all.
    EXPECT_EQ(step(2, 0, 0, 0.7f), 0.7f);

    // A stale slice from an earlier, finer split that now lies past the end
    // of the delay memory; and one whose line length and mask disagree.
    engine->lineLength = 1048576;
    engine->delayMask = 1048575;
    engine->delayLines[2][0] = engine->delayMemory.get() + 15 * 65536;
    state.writePos = 1048575;
    EXPECT_EQ(step(2, 0, 0, 0.7f), 0.7f);
    engine->lineLength = 1;
    engine->delayMask = 1;
    engine->delayLines[2][0] = engine->delayMemory.get() + kDelayMemorySize - 1;
    state.writePos = 1;
    EXPECT_EQ(step(2, 0, 0, 0.7f), 0.7f);
    EXPECT_EQ(engine->delayMemory[kDelayMemorySize - 1], 0.0f);

    // The last slice that still fits is used.
    giveLines(2, 65536, 15);
    EXPECT_NE(engine->lineOf(2, 0), nullptr);
    EXPECT_EQ(engine->lineOf(2, 1), nullptr);
}

TEST_F(Processes, DelayStaysFiniteForExtremeTimes) {
    row(0, kWaveLeftIn, kProcDelay);
    giveLines(0, 65536);
    for (float tc : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), kNaN, 3e9f}) {
        preset.TC[0] = tc;
        for (uint32_t j = 0; j < 8; ++j) {
            ASSERT_TRUE(std::isfinite(step(0, 0, j, 0.5f))) << tc;
            advance();
        }
    }
    // A huge whole delay reads the same position as its remainder modulo
    // the line.
    preset.TC[0] = 65536.0f * 1000.0f + 8.0f;
    const float a = step(0, 0, 0, 0.25f);
    preset.TC[0] = 8.0f;
    EXPECT_EQ(a, step(0, 0, 0, 0.25f));
}

TEST_F(Processes, SampleAndHold) {
    row(0, kWaveLeftIn, kProcSampHold);
    preset.TC[0] = 3.0f;
    std::vector<float> in(13);
    for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(i) + 1.0f;
    const std::vector<float> out = runBlock(0, in);
    const std::vector<float> expected = {1, 1, 1, 1, 5, 5, 5, 5, 9, 9, 9, 9, 13};
    EXPECT_EQ(out, expected);

    // TC 0 and negative hold times pass every sample; modulation arriving
    // during a hold is dropped.
    preset.TC[0] = -4.0f;
    state.holdCountdown[0][0] = 0.0f;
    EXPECT_EQ(runBlock(0, in), in);
    preset.TC[0] = 2.0f;
    state.holdCountdown[0][0] = 0.0f;
    state.delayModCount[0][0] = 1;
    step(0, 0, 0, 1.0f);  // samples; next hold 2
    state.delayModSum[0][0] = 5.0f;
    EXPECT_EQ(step(0, 0, 1, 2.0f), 1.0f);  // holds, drops the 5
    EXPECT_EQ(state.delayModSum[0][0], 0.0f);
}

TEST_F(Processes, FilterCoefficientsAt1000Hz) {
    struct Case {
        int process;
        double c3, gain;
    } cases[] = {
        {kProcLowPass, 0.023600, 1.0}, {kProcHighPass, 0.997464, 1.0}, {kProcBandPass, 0.153232, 1.0}};
    for (const Case& k : cases) {
        row(1, kWaveSine, k.process);
        preset.filterFreq[1] = 1000.0f;
        preset.filterQ[1] = 1.0f;
        engine->filterCountdown[1][0] = 0;
        engine->filterGain[1][0] = 1.0;
        step(1, 0, 0, 0.0f);
        EXPECT_NEAR(engine->filterC1[1][0], 1.843609, 1e-6) << k.process;
        EXPECT_NEAR(engine->filterC2[1][0], 0.867208, 1e-6) << k.process;
        EXPECT_NEAR(engine->filterC3[1][0], k.c3, 1e-6) << k.process;
        EXPECT_EQ(engine->filterGain[1][0], k.gain);
        EXPECT_EQ(engine->filterCountdown[1][0], 160);
    }
}

TEST_F(Processes, FilterQBelowOneHundredthUsesGain100) {
    row(1, kWaveSine, kProcBandPass);
    preset.filterFreq[1] = 1000.0f;
    for (float q : {0.005f, 0.0f, -3.0f, 0.0099999f, kNaN}) {
        preset.filterQ[1] = q;
        engine->filterCountdown[1][0] = 0;
        step(1, 0, 0, 0.0f);
        EXPECT_EQ(engine->filterGain[1][0], 100.0) << q;
        const double a = static_cast<double>(1000.0f * (1.0f / 44100.0f)) * static_cast<double>(3.1415927f);
        EXPECT_EQ(engine->filterC2[1][0], std::exp(-2.0 * a * 100.0)) << q;
    }
    preset.filterQ[1] = 0.02f;
    engine->filterCountdown[1][0] = 0;
    step(1, 0, 0, 0.0f);
    EXPECT_EQ(engine->filterGain[1][0], 1.0 / static_cast<double>(0.02f));
}

TEST_F(Processes, FilterCoefficientsRefreshEvery161Samples) {
    row(0, kWaveSine, kProcLowPass);
    preset.filterFreq[0] = 500.0f;
    std::vector<uint32_t> refreshes;
    double last = -1.0;
    for (uint32_t j = 0; j < 700; ++j) {
        // A Filter Frq modulation that changes every sample takes effect
        // only at a recompute sample; it is cleared every sample.
        state.filterFreqModSum[0][0] = static_cast<float>(j);
        step(0, 0, j, 0.1f);
        EXPECT_EQ(state.filterFreqModSum[0][0], 0.0f);
        if (engine->filterC1[0][0] != last) refreshes.push_back(j);
        last = engine->filterC1[0][0];
    }
    EXPECT_EQ(refreshes, (std::vector<uint32_t>{0, 161, 322, 483, 644}));

    // A frequency from a PitchTrack row replaces the row's own.
    engine->filterCountdown[0][0] = 0;
    preset.numFilterPitchIns[0][0] = 1;
    state.pitchFilterSum[0][0] = 1000.0f;
    state.filterFreqModSum[0][0] = 0.0f;
    step(0, 0, 0, 0.0f);
    EXPECT_NEAR(engine->filterC1[0][0], 1.843609, 1e-6);
    EXPECT_EQ(preset.numFilterPitchIns[0][0], 0);
    EXPECT_EQ(state.pitchFilterSum[0][0], 0.0f);
}

TEST_F(Processes, FiltersSettleAndRecover) {
    struct Case {
        int process;
        float dcOut;
    } cases[] = {{kProcLowPass, 0.5f}, {kProcHighPass, 0.0f}, {kProcBandPass, 0.0f}};
    for (const Case& k : cases) {
        row(0, kWaveSine, k.process);
        preset.filterFreq[0] = -2000.0f;  // used by its magnitude
        preset.filterQ[0] = 0.7f;
        state.filterY1[0][0] = state.filterY2[0][0] = 0.0;
        engine->filterCountdown[0][0] = 0;
        float out = 0.0f;
        for (uint32_t j = 0; j < 4000; ++j) out = step(0, 0, j, 1.0f);
        EXPECT_NEAR(out, k.dcOut, 1e-5) << k.process;

        // A non-finite sample restarts the filter from silence.
        EXPECT_EQ(step(0, 0, 0, kNaN), 0.0f);
        EXPECT_EQ(state.filterY1[0][0], 0.0);
        EXPECT_TRUE(std::isfinite(step(0, 0, 1, 1.0f)));

        // A decaying filter flushes its histories instead of going denormal.
        for (uint32_t j = 0; j < 20000; ++j) step(0, 0, j, 0.0f);
        EXPECT_EQ(state.filterY1[0][0], 0.0) << k.process;
    }
}

}  // namespace
