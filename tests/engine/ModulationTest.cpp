#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;
using zarnet::test::StereoBuffer;

constexpr size_t kStepAt = 100;
constexpr size_t kLength = 160;

// First sample at which two renders differ audibly, or kLength.
size_t firstDifference(const StereoBuffer& a, const StereoBuffer& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a.left[i] - b.left[i]) > 1e-7f || std::fabs(a.right[i] - b.right[i]) > 1e-7f) return i;
    }
    return a.size();
}

// Sender row s (left input, silent itself) modulates row d by one kind; the
// destination's setup makes that kind audible. The left input steps from 0 to
// 0.5 at kStepAt; the right input is a steady 0.3.
struct TimingCase {
    const char* name;
    int kind;
    std::function<void(EngineHarness&, int d)> destination;
};

void plainRightInput(EngineHarness& h, int d) { h.setRow(d, kWaveRightIn); }

// The destination sends its right input to row 7 by Mix from slot `slot`,
// so a change of that slot's amount is heard on row 7.
void mixToRow7(EngineHarness& h, int d, int slot) {
    h.setRow(d, kWaveRightIn);
    h.setOutputs(d, false, false);
    h.setMod(d, slot, kModMix, 7, 0.5f);
    h.setRow(7, kWaveNoOsc);
}

const TimingCase kTimingCases[] = {
    {"Ampl", kModAmpl, plainRightInput},
    {"Ring", kModRing, plainRightInput},
    {"Mix", kModMix, plainRightInput},
    {"Pan", kModPan, plainRightInput},
    {"Freq", kModFreq, [](EngineHarness& h, int d) { h.setRow(d, kWaveSine); }},
    {"Phase", kModPhase,
     [](EngineHarness& h, int d) {
         h.setRow(d, kWaveSine, kProcPhaseShape);
         h.preset.phaseDist[d] = 0.8f;
     }},
    {"ModA", kModModA, [](EngineHarness& h, int d) { mixToRow7(h, d, 0); }},
    {"ModB", kModModB, [](EngineHarness& h, int d) { mixToRow7(h, d, 1); }},
};

StereoBuffer renderTiming(const TimingCase& t, int sender, int dest, bool step) {
    EngineHarness h;
    h.preset.oscOn[0] = 0;
    h.setRow(sender, kWaveLeftIn);
    h.setOutputs(sender, false, false);
    h.setMod(sender, 0, t.kind, dest, 1.0f);
    t.destination(h, dest);
    const auto left = step ? zarnet::test::stepSignal(kLength, kStepAt, 0.5f)
                           : zarnet::test::constantSignal(kLength, 0.0f);
    return h.render(left, zarnet::test::constantSignal(kLength, 0.3f));
}

// From a lower row to a higher one a modulation acts in the same sample;
// from a higher row to a lower one in the next sample.
TEST(ModulationTiming, ForwardActsInTheSameSampleBackwardInTheNext) {
    for (const TimingCase& t : kTimingCases) {
        const size_t forward = firstDifference(renderTiming(t, 3, 5, true), renderTiming(t, 3, 5, false));
        EXPECT_EQ(forward, kStepAt) << t.name << " from row 3 to row 5";
        const size_t backward = firstDifference(renderTiming(t, 5, 3, true), renderTiming(t, 5, 3, false));
        EXPECT_EQ(backward, kStepAt + 1) << t.name << " from row 5 to row 3";
    }
}

// A row modulating itself hears it one sample later, except its Pan and a
// Mod B Mod sent by its own slot A, which act in the same sample.
struct SelfFixture : ::testing::Test {
    EngineHarness h;
    StereoBuffer run() {
        return h.render(zarnet::test::stepSignal(kLength, kStepAt, 0.5f), zarnet::test::constantSignal(kLength, 0.0f));
    }
};

TEST_F(SelfFixture, AmplOntoItselfActsInTheNextSample) {
    h.setMod(0, 0, kModAmpl, 0, 1.0f);
    const StereoBuffer out = run();
    // Before the step the factor is 0.5; at the step M = 0.5 x 0.5 and the
    // factor sent for the next sample is 0.5 + 0.5 x 0.25.
    EXPECT_NEAR(out.left[kStepAt], 0.25f, 1e-7f);
    EXPECT_NEAR(out.left[kStepAt + 1], 0.5f * 0.625f, 1e-7f);
}

TEST_F(SelfFixture, MixOntoItselfActsInTheNextSample) {
    h.setMod(0, 0, kModMix, 0, 1.0f);
    const StereoBuffer out = run();
    EXPECT_NEAR(out.left[kStepAt], 0.25f, 1e-7f);                 // (0.5 + ~0) / 2
    EXPECT_NEAR(out.left[kStepAt + 1], (0.5f + 0.25f) / 2, 1e-7f);  // + last sample's value
}

TEST_F(SelfFixture, PanOntoItselfActsInTheSameSample) {
    h.setMod(0, 0, kModPan, 0, 1.0f);
    const StereoBuffer out = run();
    // Both channels of row 0 are panned by 0.5 + 0.5 x 0.5 = 0.75; each feeds
    // both buses, which count two outputs each.
    EXPECT_NEAR(out.left[kStepAt], 0.125f, 1e-7f);
    EXPECT_NEAR(out.right[kStepAt], 0.375f, 1e-7f);
    EXPECT_NEAR(out.left[kStepAt - 1], 0.0f, 1e-7f);
}

TEST_F(SelfFixture, ModBFromOwnSlotAActsInTheSameSampleModAFromSlotBInTheNext) {
    h.setOutputs(0, false, false);
    h.setRow(1, kWaveNoOsc);
    h.setMod(0, 0, kModModB, 0, 1.0f);
    h.setMod(0, 1, kModMix, 1, 1.0f);
    StereoBuffer out = run();
    EXPECT_NEAR(out.left[kStepAt], 0.5f * 1.5f, 1e-7f);

    EngineHarness other;
    other.setOutputs(0, false, false);
    other.setRow(1, kWaveNoOsc);
    other.setMod(0, 0, kModMix, 1, 1.0f);
    other.setMod(0, 1, kModModA, 0, 1.0f);
    out = other.render(zarnet::test::stepSignal(kLength, kStepAt, 0.5f), zarnet::test::constantSignal(kLength, 0.0f));
    EXPECT_NEAR(out.left[kStepAt], 0.5f, 1e-7f);
    EXPECT_NEAR(out.left[kStepAt + 1], 0.5f * 1.5f, 1e-7f);
    EXPECT_NEAR(out.left[kStepAt + 2], 0.5f * 1.5f, 1e-7f);  // taken, not kept
}

// Values of the receiving steps.
TEST(Modulation, AmplAndRingFactorsMultiply) {
    struct Case {
        float amplValue, amplAmount, expectedFactor;
    } cases[] = {{-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.5f}, {1.0f, 0.0f, 0.5f}};
    for (const Case& t : cases) {
        EngineHarness h;
        h.setOutputs(0, false, false);
        h.setMod(0, 0, kModAmpl, 2, t.amplAmount);  // row 0: left input
        h.setRow(2, kWaveRightIn);
        const StereoBuffer out =
            h.render(zarnet::test::constantSignal(4, t.amplValue), zarnet::test::constantSignal(4, 0.5f));
        EXPECT_NEAR(out.left[2], 0.5f * t.expectedFactor, 1e-7f) << t.amplValue << " x " << t.amplAmount;
    }

    // One Ring and one Ampl sender, in both orders of arrival.
    for (bool ringFirst : {true, false}) {
        EngineHarness h;
        h.preset.oscOn[0] = 0;
        h.setRow(1, kWaveLeftIn);
        h.setOutputs(1, false, false);
        h.setMod(1, 0, ringFirst ? kModRing : kModAmpl, 3, ringFirst ? 0.5f : 0.8f);
        h.setRow(2, kWaveLeftIn);
        h.setOutputs(2, false, false);
        h.setMod(2, 0, ringFirst ? kModAmpl : kModRing, 3, ringFirst ? 0.8f : 0.5f);
        h.setRow(3, kWaveRightIn);
        const StereoBuffer out =
            h.render(zarnet::test::constantSignal(4, 0.6f), zarnet::test::constantSignal(4, 0.5f));
        const float expected = 0.5f * (0.6f * 0.5f) * (0.5f + 0.5f * 0.6f * 0.8f);
        EXPECT_NEAR(out.left[2], expected, 1e-6f) << ringFirst;
    }
}

TEST(Modulation, FreqAddsHertzAndModASilencesASlot) {
    EngineHarness freq;
    freq.setOutputs(0, false, false);
    freq.setMod(0, 0, kModFreq, 1, 0.5f);  // left input 1.0
    freq.setRow(1, kWaveSine);
    freq.preset.freq[1] = 200.0f;
    freq.render(zarnet::test::constantSignal(2, 1.0f), zarnet::test::constantSignal(2, 1.0f));
    EXPECT_EQ(freq.engine->currentFreq, 300.0f);  // row 1 ran the last phase step

    EngineHarness modA;
    modA.setOutputs(0, false, false);
    modA.setMod(0, 0, kModModA, 1, 1.0f);  // left input -1
    modA.setRow(1, kWaveRightIn);
    modA.setOutputs(1, false, false);
    modA.setMod(1, 0, kModMix, 2, 1.0f);
    modA.setRow(2, kWaveNoOsc);
    const StereoBuffer out =
        modA.render(zarnet::test::constantSignal(4, -1.0f), zarnet::test::constantSignal(4, 0.5f));
    EXPECT_NEAR(out.left[2], 0.0f, 1e-7f);
}

// Counters stored in the record are taken by the row's first reading step
// with their sum still at 0.
TEST(Modulation, AStoredAmplCounterSilencesOneSample) {
    EngineHarness h;
    h.start();
    h.preset.numAmpIns[0][0] = 1;
    const StereoBuffer out = h.render(zarnet::test::constantSignal(3, 0.5f), zarnet::test::constantSignal(3, 0.5f));
    EXPECT_EQ(out.left[0], 0.0f);
    EXPECT_EQ(out.right[0], 0.5f);
    EXPECT_EQ(out.left[1], 0.5f);
    EXPECT_EQ(h.preset.numAmpIns[0][0], 0);
}

TEST(Modulation, MixAveragesItsInputs) {
    EngineHarness h;
    h.setOutputs(0, false, false);
    h.setMod(0, 0, kModMix, 3, 1.0f);  // left 0.6
    h.setRow(1, kWaveRightIn);
    h.setOutputs(1, false, false);
    h.setMod(1, 0, kModMix, 3, 0.5f);  // right 0.2 at half
    h.setRow(3, kWaveNoOsc);
    const StereoBuffer out = h.render(zarnet::test::constantSignal(4, 0.6f), zarnet::test::constantSignal(4, 0.2f));
    EXPECT_NEAR(out.left[2], (0.6f + 0.1f) / 2, 1e-7f);
}

TEST(Modulation, PanSpreadsLinearlyAndSaturates) {
    struct Case {
        float panValue, left, right;
    } cases[] = {{1.0f, 0.0f, 0.4f}, {-1.0f, 0.4f, 0.0f}, {0.0f, 0.2f, 0.2f}, {3.0f, 0.0f, 0.4f}, {0.5f, 0.1f, 0.3f}};
    for (const Case& t : cases) {
        EngineHarness h;
        h.setOutputs(0, false, false);
        h.setMod(0, 0, kModPan, 2, 1.0f);
        h.setRow(2, kWaveRightIn);
        h.setOutputs(2, true, true);
        const StereoBuffer out =
            h.render(zarnet::test::constantSignal(4, t.panValue), zarnet::test::constantSignal(4, 0.4f));
        // Row 2 is panned from a lower row: each channel feeds both buses,
        // two outputs per bus.
        EXPECT_NEAR(out.left[2], t.left, 1e-6f) << t.panValue;
        EXPECT_NEAR(out.right[2], t.right, 1e-6f) << t.panValue;
    }
}

TEST(Modulation, NothingIsSentToRowsThatDoNotReceive) {
    for (int16_t on : {0, 2}) {
        EngineHarness h;
        h.setOutputs(0, false, false);
        h.setMod(0, 0, kModMix, 2);
        h.setMod(0, 1, kModAmpl, 2);
        h.setRow(2, kWaveRightIn);
        h.preset.oscOn[2] = on;
        h.render(zarnet::test::constantSignal(8, 0.7f), zarnet::test::constantSignal(8, 0.4f));
        EXPECT_EQ(h.state.mixSum[2][0], 0.0f);
        EXPECT_EQ(h.preset.numAmpIns[2][0], 0);
    }
}

// Sums sent where no reader takes them are let go at the reading point, so
// they never pile up.
TEST(Modulation, UnreadSumsDoNotPileUp) {
    EngineHarness h;
    h.setRow(0, kWaveStereoIn);
    h.setOutputs(0, false, false);
    h.setMod(0, 0, kModMix, 1, 1.0f);
    h.setMod(0, 1, kModAmpl, 1, 1.0f);
    // Row 1 computes its left channel only: what reaches its right is unread.
    h.setRow(1, kWaveRightIn);
    h.setOutputs(1, true, false);
    // Rows 4 and 6 receive kinds that their sources and processes ignore.
    h.setRow(3, kWaveStereoIn);
    h.setOutputs(3, false, false);
    h.setMod(3, 0, kModFreq, 4, 1.0f);
    h.setMod(3, 1, kModPhase, 4, 1.0f);
    h.setRow(4, kWaveLeftIn);
    h.setOutputs(4, false, false);
    h.preset.mod[4][0] = kModNone;
    h.setRow(5, kWaveSine);
    h.setOutputs(5, false, false);
    h.setMod(5, 0, kModDelay, 6, 1.0f);
    h.setMod(5, 1, kModFilterFrq, 6, 1.0f);
    h.setRow(6, kWaveSine);
    h.setOutputs(6, false, false);
    h.render(zarnet::test::constantSignal(3000, 0.5f), zarnet::test::constantSignal(3000, 0.5f));

    EXPECT_EQ(h.state.mixSum[1][1], 0.0f);
    EXPECT_EQ(h.preset.numAmpIns[1][1], 0);
    EXPECT_EQ(h.state.freqModSum[4][0], 0.0f);
    EXPECT_EQ(h.state.phaseModSum[4][0], 0.0f);
    EXPECT_EQ(h.state.delayModSum[6][0], 0.0f);
    EXPECT_EQ(h.state.filterFreqModSum[6][0], 0.0f);

    // Switching the right output of row 1 on hears this sample's Mix only.
    h.setOutputs(1, true, true);
    const StereoBuffer out = h.render(zarnet::test::constantSignal(2, 0.5f), zarnet::test::constantSignal(2, 0.5f));
    // Row 1: Mix (0.5 + 0.5) / 2, then the Ampl factor 0.5 + 0.5 x 0.5.
    EXPECT_NEAR(out.right[0], 0.5f * 0.75f, 1e-6f);
}

}  // namespace
