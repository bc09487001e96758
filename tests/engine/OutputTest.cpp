/*
 * Tests the output stage: a limiter whose envelope attacks, holds for half a second and releases,
 * a bound of ±1.1 on each sample, and the handling of bad rates, thresholds and non-finite
 * samples. Most tests render through EngineHarness and then read engine fields such as
 * limiterEnvelope, holdCounter and clipped. State carries across renders on one harness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;
using zarnet::test::StereoBuffer;

// A left input held at 1.0 passes unchanged until index 53, then settles near 0.7, a level that
// follows limiterThreshold.
TEST(Limiter, AConstantFullLevelRowCrossesTheThresholdAtThe54thSample) {
    EngineHarness h;
    const StereoBuffer out = h.render(zarnet::test::constantSignal(3000, 1.0f), zarnet::test::constantSignal(3000, 0.0f));
    size_t first = out.size();
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.left[i] < 1.0f) {
            first = i;
            break;
        }
    }
    EXPECT_EQ(first, 53u);  // the 54th sample
    EXPECT_EQ(out.right[52], 1.0f);
    EXPECT_EQ(out.right[53], out.left[53]);  // one gain for both channels
    EXPECT_NEAR(out.left[2999], 0.7f, 1e-4f);
    EXPECT_EQ(h.engine->clipped, 1);
}

// Fifty loud samples leave holdCounter full at 22050, half a second at 44100 Hz. The next 22050
// samples count it to 0 without moving the envelope, and after that each sample multiplies the
// envelope by releaseCoef.
TEST(Limiter, TheEnvelopeHoldsHalfASecondThenReleases) {
    EngineHarness h;
    h.render(zarnet::test::constantSignal(50, 1.0f), zarnet::test::constantSignal(50, 1.0f));
    const float held = h.engine->limiterEnvelope;
    EXPECT_EQ(h.engine->holdCounter, 22050);
    h.renderSilence(22050);
    EXPECT_EQ(h.engine->limiterEnvelope, held);
    EXPECT_EQ(h.engine->holdCounter, 0);
    h.renderSilence(1);
    EXPECT_EQ(h.engine->limiterEnvelope, held * h.engine->releaseCoef);
    h.renderSilence(1);
    EXPECT_EQ(h.engine->limiterEnvelope, held * h.engine->releaseCoef * h.engine->releaseCoef);
}

// A peak of 0.5 is not above an envelope of 0.5, so with no hold left the envelope only releases.
TEST(Limiter, APeakEqualToTheEnvelopeDoesNotAttack) {
    EngineHarness h;
    h.start();
    h.engine->limiterEnvelope = 0.5f;
    h.engine->holdCounter = 0;
    h.render(zarnet::test::constantSignal(1, 0.5f), zarnet::test::constantSignal(1, 0.5f));
    EXPECT_EQ(h.engine->limiterEnvelope, 0.5f * h.engine->releaseCoef);
}

// The step to 1.5 at index 2 is cut to 1.1 on that sample and the next, before the envelope has
// risen. A step to −1.5 is cut to −1.1.
TEST(Limiter, ASuddenStepIsClippedBeforeTheEnvelopeRises) {
    EngineHarness h;
    const StereoBuffer out =
        h.render(zarnet::test::stepSignal(8, 2, 1.5f), zarnet::test::constantSignal(8, 0.0f));
    EXPECT_EQ(h.engine->clipped, 1);
    EXPECT_EQ(out.left[2], 1.1f);
    EXPECT_EQ(out.left[3], 1.1f);

    EngineHarness down;
    const StereoBuffer low = down.render(zarnet::test::stepSignal(8, 2, -1.5f), zarnet::test::constantSignal(8, 0.0f));
    EXPECT_EQ(low.left[2], -1.1f);
    EXPECT_EQ(down.engine->clipped, 1);
}

// resetLimiter sets a hold of half a second in samples, starts the counter full and zeroes the
// envelope.
TEST(Limiter, CoefficientsForTheRate) {
    struct Case {
        double rate;
        float attack, release;
        int32_t hold;
    } cases[] = {{48000.0, 0.97938216f, 0.99995834f, 24000}, {44100.0, 0.97757941f, 0.99995464f, 22050}};
    for (const Case& t : cases) {
        ZrnEngineState state{};
        ZrnEngine engine(&state);
        engine.resetLimiter(t.rate);
        EXPECT_FLOAT_EQ(engine.attackCoef, t.attack);
        EXPECT_FLOAT_EQ(engine.releaseCoef, t.release);
        EXPECT_EQ(engine.attackComplement, 1.0f - engine.attackCoef);
        EXPECT_EQ(engine.holdLength, t.hold);
        EXPECT_EQ(engine.holdCounter, t.hold);
        EXPECT_EQ(engine.limiterEnvelope, 0.0f);
    }
}

// A record whose rate is not a positive number leaves the limiter on the
// host's rate.
TEST(Limiter, AStoredRateThatIsNoRateGivesWayToTheHostRate) {
    // A stored rate of 0 or below, applied through resetState, leaves the values the harness's
    // 48000 Hz gives.
    for (int32_t stored : {0, -44100}) {
        EngineHarness h(48000.0f);
        h.start();
        h.preset.rate = stored;
        h.resetState();
        EXPECT_EQ(h.engine->holdLength, 24000) << stored;
        EXPECT_FLOAT_EQ(h.engine->attackCoef, 0.97938216f) << stored;
        EXPECT_FLOAT_EQ(h.engine->releaseCoef, 0.99995834f) << stored;
    }
    ZrnEngineState state{};
    ZrnEngine engine(&state);
    engine.resetLimiter(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(engine.holdLength, 22050);  // no host rate known yet: 44100
}

// Setting 0.5 brings the 3000 ones to 0.5; zero, negative, NaN or infinite thresholds then keep
// 0.5 with finite samples.
TEST(Limiter, AThresholdThatIsNoPositiveNumberIsIgnored) {
    EngineHarness h;
    const auto ones = zarnet::test::constantSignal(3000, 1.0f);
    StereoBuffer out = h.render(ones, ones);
    EXPECT_NEAR(out.left.back(), 0.7f, 1e-4f);
    h.engine->limiterThreshold = 0.5f;
    out = h.render(ones, ones);
    EXPECT_NEAR(out.left.back(), 0.5f, 1e-4f);
    for (float bad : {0.0f, -0.3f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        h.engine->limiterThreshold = bad;
        out = h.render(ones, ones);
        EXPECT_NEAR(out.left.back(), 0.5f, 1e-4f) << bad;
        for (float v : out.left) ASSERT_TRUE(std::isfinite(v));
    }
}

// Three rows each send the full-level left input to the left output only; the result is 1.0, not
// 3.0.
TEST(Output, ThreeFullLevelRowsOnOneChannelAreNormalised) {
    EngineHarness h;
    h.setRow(0, kWaveLeftIn);
    h.setOutputs(0, true, false);
    h.setRow(1, kWaveLeftIn);
    h.setOutputs(1, true, false);
    h.setRow(2, kWaveLeftIn);
    h.setOutputs(2, true, false);
    const StereoBuffer out = h.render(zarnet::test::constantSignal(4, 1.0f), zarnet::test::constantSignal(4, 1.0f));
    EXPECT_EQ(out.left[0], 1.0f);
    EXPECT_EQ(out.right[0], 0.0f);  // fed by no row
    EXPECT_EQ(h.state.outBus[0], 0.0f);
}

// With false, process adds into the host buffers: 1.5 is cut to 1.1 and added to 0.25 and to 2.0.
TEST(Output, AddingModeAddsTheClippedSample) {
    EngineHarness h;
    h.start();
    std::vector<float> in(4, 1.5f), outL(4, 0.25f), outR(4, 2.0f);
    const float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {outL.data(), outR.data()};
    h.engine->process(ins, outs, 2, 4, 44100.0f, false);
    EXPECT_EQ(outL[0], 0.25f + 1.1f);
    EXPECT_EQ(outR[0], 2.0f + 1.1f);  // the sum itself is not bounded
}

// With no channels the buffer is untouched, yet the limiter steps: three samples use up the hold,
// and two release.
TEST(Output, WithoutChannelsTheLimiterStillRuns) {
    EngineHarness h;
    h.start();
    h.engine->limiterEnvelope = 0.5f;
    h.engine->holdCounter = 3;
    float dummy = 0.25f;
    const float* ins[1] = {&dummy};
    float* outs[1] = {&dummy};
    h.engine->process(ins, outs, 0, 5, 44100.0f, true);
    EXPECT_EQ(dummy, 0.25f);
    EXPECT_EQ(h.engine->holdCounter, 0);
    EXPECT_EQ(h.engine->limiterEnvelope, 0.5f * h.engine->releaseCoef * h.engine->releaseCoef);
}

// Whatever a patch computes, the host receives finite samples; a channel
// that is not a finite number is silenced and lights the clip flag.
TEST(Output, NothingNonFiniteReachesTheHost) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 3.0e38 is finite but must still be bounded and flag clipping.
    for (float level : {inf, -inf, nan, 3.0e38f}) {
        EngineHarness h;
        h.setRow(1, kWaveLeftIn);
        h.preset.chanOutAmp[1][0] = level;
        h.setOutputs(1, true, false);
        h.preset.oscOn[0] = 0;
        h.setRow(2, kWaveRightIn);
        h.setOutputs(2, false, true);
        const StereoBuffer out = h.render(zarnet::test::constantSignal(600, 0.5f), zarnet::test::constantSignal(600, 0.25f));
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i])) << level << " at " << i;
            ASSERT_LE(std::fabs(out.left[i]), 1.1f);
        }
        EXPECT_TRUE(std::isfinite(h.engine->limiterEnvelope)) << level;
        EXPECT_EQ(h.engine->clipped, 1) << level;
        // A non-finite level silences only the left; the right still carries 0.25.
        if (!std::isfinite(level)) {
            EXPECT_EQ(out.left[10], 0.0f) << level;
            EXPECT_EQ(out.right[10], 0.25f) << level;  // the other channel still plays
        }
    }

    // Oscillators with frequencies that are no numbers stay finite too.
    EngineHarness osc;
    osc.setRow(0, kWaveSine);
    osc.preset.freq[0] = inf;
    osc.setRow(1, kWaveSquare, kProcQuantizeFrq);
    osc.preset.quant[1] = 0.0f;
    osc.setRow(2, kWaveSaw, kProcPhaseShape);
    osc.preset.phaseDist[2] = nan;
    const StereoBuffer out = osc.renderSilence(256);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]));
}

}  // namespace
