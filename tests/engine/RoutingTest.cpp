#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;

// Runs the block frame without samples: the routing of the current patch is
// prepared exactly as at the start of a block.
void prepare(EngineHarness& h, int channels = 2) {
    if (!h.started) h.start();
    h.engine->process(nullptr, nullptr, channels, 0, h.rate, true);
}

TEST(Routing, OutputCountsAndNormalisers) {
    EngineHarness h;
    h.setRow(0, kWaveSine);
    h.setOutputs(0, true, false);
    h.setRow(1, kWaveSine);
    h.setOutputs(1, true, false);
    h.setRow(2, kWaveSine);
    h.setOutputs(2, true, true);
    prepare(h);
    EXPECT_EQ(h.state.outCount[0], 3.0f);
    EXPECT_EQ(h.state.outCount[1], 1.0f);
    EXPECT_EQ(h.state.outNorm[0], 1.0f / 3.0f);
    EXPECT_EQ(h.state.outNorm[1], 1.0f);

    // No row feeds a channel: its normaliser is 0.
    h.setOutputs(2, true, false);
    prepare(h);
    EXPECT_EQ(h.state.outCount[1], 0.0f);
    EXPECT_EQ(h.state.outNorm[1], 0.0f);
}

TEST(Routing, APannedRowCountsTowardBothBusesOnlyWhenALowerRowPansIt) {
    // Row 4 stereo with both outputs on; row 1 (lower) pans it.
    EngineHarness lower;
    lower.setOutputs(0, false, false);
    lower.setRow(1, kWaveSine);
    lower.setOutputs(1, false, false);
    lower.setMod(1, 0, kModPan, 4);
    lower.setRow(4, kWaveStereoIn);
    prepare(lower);
    EXPECT_EQ(lower.state.panCount[4][0], 1);
    EXPECT_EQ(lower.state.panCount[4][1], 1);
    EXPECT_EQ(lower.state.outCount[0], 2.0f);
    EXPECT_EQ(lower.state.outCount[1], 2.0f);

    // The same pan from row 6 (higher) is not yet counted when row 4 counts.
    EngineHarness higher;
    higher.setOutputs(0, false, false);
    higher.setRow(6, kWaveSine);
    higher.setOutputs(6, false, false);
    higher.setMod(6, 0, kModPan, 4);
    higher.setRow(4, kWaveStereoIn);
    prepare(higher);
    EXPECT_EQ(higher.state.panCount[4][0], 1);
    EXPECT_EQ(higher.state.outCount[0], 1.0f);
    EXPECT_EQ(higher.state.outCount[1], 1.0f);
}

TEST(Routing, MixNormalisers) {
    EngineHarness h;
    h.setRow(1, kWaveSine);
    h.setRow(2, kWaveSaw);
    h.setMod(2, 0, kModMix, 1);
    h.setRow(3, kWaveNoise);
    h.setMod(3, 1, kModMix, 1);
    h.setRow(4, kWaveNoOsc);
    h.setMod(4, 0, kModMix, 1);
    h.preset.oscOn[4] = 0;  // an inactive sender does not count
    h.setRow(5, kWaveSineLFO, kProcDelay);
    h.setOutputs(5, true, false);
    h.setRow(6, kWaveNoOsc);
    h.setMod(1, 0, kModMix, 6);
    prepare(h);
    EXPECT_EQ(h.engine->mixNorm[1], 1.0f / 3.0f);
    EXPECT_EQ(h.state.mixCount[1][0], 2);
    EXPECT_EQ(h.engine->mixNorm[5], 0.0f);
    EXPECT_EQ(h.engine->mixNorm[6], 1.0f);  // own "No Osc" left out
    // The LFO counts as a Delay input of its own computed channel only.
    EXPECT_EQ(h.state.delayModCount[5][0], 1);
    EXPECT_EQ(h.state.delayModCount[5][1], 0);
}

TEST(Routing, ModulationCountsByKindAndSender) {
    EngineHarness h;
    h.setRow(1, kWaveLeftIn, kProcPitchTrack);
    h.setMod(1, 0, kModDelay, 3);
    h.setMod(1, 1, kModPower, 3);
    h.setRow(2, kWaveSine);
    h.setMod(2, 0, kModSH, 3);
    h.setMod(2, 1, kModModB, 3);
    h.setRow(3, kWaveSine, kProcDelay);
    h.setMod(3, 0, kModModA, 3);
    h.setMod(3, 1, kModDelay, 5);  // row 5 is off: nothing counted
    h.setRow(4, kWaveSine);
    h.setMod(4, 0, kModMix, kNoDest);
    h.setMod(4, 1, kModPan, 3);
    h.preset.oscOn[6] = 2;  // runs itself, receives nothing
    h.setMod(0, 0, kModMix, 6);
    prepare(h);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(h.state.pitchDelayModCount[3][c], 1);
        EXPECT_EQ(h.state.delayModCount[3][c], 1);
        EXPECT_EQ(h.state.powerModCount[3][c], 1);
        EXPECT_EQ(h.state.modModCount[3][c][0], 1);
        EXPECT_EQ(h.state.modModCount[3][c][1], 1);
        EXPECT_EQ(h.state.panCount[3][c], 1);
        EXPECT_EQ(h.state.delayModCount[5][c], 0);
        EXPECT_EQ(h.state.mixCount[6][c], 0);
    }
}

TEST(Routing, DelayLinesAreConsecutiveSlicesInRowThenChannelOrder) {
    EngineHarness h;
    h.setRow(2, kWaveLeftIn, kProcPitchTrack);
    h.setRow(5, kWaveSine, kProcDelay);
    h.setRow(6, kWaveSine, kProcDelay);
    h.preset.oscOn[6] = 0;  // an inactive Delay row takes no line
    prepare(h);
    const int32_t len = h.preset.maxDelaySamples;
    ASSERT_EQ(len, 262144);
    float* base = h.engine->delayMemory.get();
    // Line i starts i * kDelayLinePad floats after the end of line i - 1.
    EXPECT_EQ(h.engine->delayLines[2][0], base);
    EXPECT_EQ(h.engine->delayLines[2][1], base + len + kDelayLinePad);
    EXPECT_EQ(h.engine->delayLines[5][0], base + 2 * len + 2 * kDelayLinePad);
    EXPECT_EQ(h.engine->delayLines[5][1], base + 3 * len + 3 * kDelayLinePad);
    EXPECT_EQ(h.engine->delayLines[0][0], nullptr);
    EXPECT_EQ(h.engine->delayLines[0][1], nullptr);
}

TEST(Routing, SixteenPaddedLinesLieApartInsideTheDelayMemory) {
    // Eight stereo Delay rows: sixteen lines of 65536 floats, each start
    // moved on by the padding, the last one still wholly inside the memory.
    EngineHarness h;
    for (int r = 0; r < kNumRows; ++r) h.setRow(r, kWaveSine, kProcDelay);
    prepare(h);
    const int32_t len = h.preset.maxDelaySamples;
    ASSERT_EQ(len, 65536);
    const float* base = h.engine->delayMemory.get();
    const float* previousEnd = base;
    for (int i = 0; i < kNumRows * kNumChannels; ++i) {
        const float* line = h.engine->lineOf(i / kNumChannels, i % kNumChannels);
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line, base + static_cast<size_t>(i) * (len + kDelayLinePad)) << i;
        EXPECT_GE(line, previousEnd) << i;  // no overlap
        previousEnd = line + len;
    }
    EXPECT_LE(previousEnd, base + kDelayMemoryAlloc);
    h.renderSilence(600);  // and the block runs clean

    // A slice that would reach past the allocation is refused.
    h.engine->delayLines[7][1] = h.engine->delayMemory.get() + kDelayMemoryAlloc - len + 1;
    EXPECT_EQ(h.engine->lineOf(7, 1), nullptr);
    h.engine->delayLines[7][1] = h.engine->delayMemory.get() + kDelayMemoryAlloc - len;
    EXPECT_NE(h.engine->lineOf(7, 1), nullptr);
}

TEST(Routing, RowsSwitchedOnAfterTheSplitGetNoLineBeyondTheDelayMemory) {
    EngineHarness h;
    h.setRow(1, kWaveSine, kProcDelay);
    h.setRow(2, kWaveSine, kProcDelay);
    h.start();  // split for 4 lines of 262144
    h.setRow(3, kWaveSine, kProcDelay);
    h.setRow(4, kWaveSine, kProcDelay);
    h.setRow(5, kWaveSine, kProcDelay);
    prepare(h);
    float* base = h.engine->delayMemory.get();
    EXPECT_EQ(h.engine->delayLines[2][1], base + 3 * 262144 + 3 * kDelayLinePad);
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(h.engine->delayLines[r][0], nullptr);
        EXPECT_EQ(h.engine->delayLines[r][1], nullptr);
    }
    h.renderSilence(1000);  // and the block runs clean

    // A record whose line length disagrees with the mask cannot reach past
    // the memory either.
    EngineHarness bad;
    bad.setRow(1, kWaveSine, kProcDelay);
    bad.start();
    bad.preset.maxDelaySamples = 1048576;
    bad.engine->delayMask = 0xFFFFF;
    bad.setRow(2, kWaveSine, kProcDelay);
    prepare(bad);
    EXPECT_EQ(bad.engine->delayLines[1][0], bad.engine->delayMemory.get());
    EXPECT_EQ(bad.engine->delayLines[1][1], nullptr);
    EXPECT_EQ(bad.engine->delayLines[2][0], nullptr);
}

TEST(Routing, EnvelopeGainsAndMonoBlocks) {
    EngineHarness h;
    h.setRow(1, kWaveLeftIn, kProcEnvFollow);
    h.preset.TC[1] = 200.0f;
    h.setRow(2, kWaveLeftIn, kProcEnvFollow);
    h.preset.TC[2] = 0.5f;
    h.setRow(3, kWaveLeftIn, kProcEnvFollow);
    h.preset.TC[3] = std::numeric_limits<float>::quiet_NaN();
    h.setRow(4, kWaveSine);
    h.setMod(4, 0, kModMix, 5);
    h.setRow(5, kWaveSine);
    prepare(h);
    EXPECT_EQ(h.engine->envGain[1], 0.005f);
    EXPECT_EQ(h.engine->envGain[2], 1.0f);
    EXPECT_EQ(h.engine->envGain[3], 1.0f);

    // One channel: only channel 0 is counted; channel 1 keeps its old values.
    h.state.mixCount[5][1] = 42;
    h.state.outCount[1] = 7.0f;
    prepare(h, 1);
    EXPECT_EQ(h.state.mixCount[5][0], 1);
    EXPECT_EQ(h.state.mixCount[5][1], 42);
    EXPECT_EQ(h.state.outCount[1], 7.0f);
}

}  // namespace
