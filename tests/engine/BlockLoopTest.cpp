#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;
using zarnet::test::StereoBuffer;
using zarnet::test::withInputOffset;

// A busy oscillator patch: every source kind that needs no input, with
// modulation forward, backward and onto itself.
void buildOscillatorPatch(EngineHarness& h) {
    h.setRow(0, kWaveSine);
    h.preset.freq[0] = 440.0f;
    h.setMod(0, 0, kModFreq, 1, 0.3f);
    h.setMod(0, 1, kModPan, 4, 0.8f);
    h.setRow(1, kWaveSaw);
    h.preset.freq[1] = 110.0f;
    h.setRow(2, kWaveTriangle);
    h.preset.freq[2] = 3.0f;
    h.setMod(2, 0, kModAmpl, 1, 0.9f);
    h.setMod(2, 1, kModRing, 0, 0.5f);
    h.setRow(3, kWaveNoise);
    h.setMod(3, 0, kModMix, 4, 0.1f);
    h.setOutputs(3, false, false);
    h.setRow(4, kWaveSquare);
    h.preset.freq[4] = 220.0f;
    h.setMod(4, 0, kModFreq, 4, 0.01f);
    h.setRow(5, kWaveSine, kProcPhaseShape);
    h.preset.freq[5] = 330.0f;
    h.preset.phaseDist[5] = 0.7f;
    h.setMod(5, 0, kModPhase, 5, 0.5f);
    h.setMod(5, 1, kModModA, 2, 0.5f);
    h.setRow(6, kWaveSaw, kProcQuantizeFrq);
    h.preset.freq[6] = 15.0f;
    h.setMod(6, 0, kModFreq, 6, 0.2f);
    h.setMod(6, 1, kModMix, 7, 1.0f);
    h.setRow(7, kWaveNoOsc);
}

TEST(BlockLoop, DefaultProgramPassesTheLeftInputToBothOutputs) {
    EngineHarness h;
    const size_t n = 2000;
    const auto left = zarnet::test::sineSignal(n, 1000.0f, 44100.0f, 0.6f);
    const auto right = zarnet::test::constantSignal(n, -0.3f);
    const StereoBuffer out = h.render(left, right);
    for (size_t i = 0; i < n; ++i) {
        const float expected = withInputOffset(left[i], i % h.blockSize);
        ASSERT_EQ(out.left[i], expected) << i;
        ASSERT_EQ(out.right[i], expected) << i;
    }
    EXPECT_EQ(h.engine->clipped, 0);
}

TEST(BlockLoop, TheHostInputBuffersAreOnlyRead) {
    EngineHarness h;
    h.setRow(1, kWaveStereoIn);
    h.setRow(2, kWaveLRIn);
    h.setRow(3, kWaveRightIn);
    const auto left = zarnet::test::sineSignal(600, 500.0f, 44100.0f, 0.2f);
    const auto right = zarnet::test::constantSignal(600, 0.0f);
    const auto leftCopy = left;
    const auto rightCopy = right;
    h.render(left, right);
    EXPECT_EQ(left, leftCopy);
    EXPECT_EQ(right, rightCopy);

    // One array for both channels: each channel still gets a single offset.
    EngineHarness same;
    same.setRow(0, kWaveStereoIn);
    same.setOutputs(0, true, false);
    same.setRow(1, kWaveRightIn);
    same.setOutputs(1, false, true);
    const auto silence = zarnet::test::constantSignal(4, 0.0f);
    const StereoBuffer out = same.render(silence, silence);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(out.left[i], withInputOffset(0.0f, i));
        EXPECT_EQ(out.right[i], withInputOffset(0.0f, i));
    }
    EXPECT_EQ(silence, zarnet::test::constantSignal(4, 0.0f));
}

TEST(BlockLoop, AHostBlockLongerThanTheRowBuffersIsRenderedInSubBlocks) {
    const size_t n = 1000;
    const auto left = zarnet::test::sineSignal(n, 300.0f, 44100.0f, 0.5f);
    const auto right = zarnet::test::sineSignal(n, 700.0f, 44100.0f, 0.5f);
    auto build = [](EngineHarness& h) {
        buildOscillatorPatch(h);
        h.setRow(7, kWaveStereoIn);
        h.setMod(7, 0, kModAmpl, 1, 1.0f);
    };
    EngineHarness whole(44100.0f, 64);
    build(whole);
    const StereoBuffer a = whole.render(left, right, static_cast<int>(n));  // one call of 1000
    EngineHarness cut(44100.0f, 64);
    build(cut);
    const StereoBuffer b = cut.render(left, right, 64);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(whole.state.writePos, cut.state.writePos);
}

TEST(BlockLoop, ZeroSamplesRunTheBlockFrameButRenderNothing) {
    EngineHarness h;
    h.setRow(1, kWaveSine, kProcDelay);
    h.preset.TC[1] = 100.0f;
    h.start();
    h.engine->delayMemory[77] = 0.5f;
    h.engine->delayOffset[1] = 3.0f;
    float left = 9.0f, right = 9.0f;
    const float* in[2] = {&left, &right};
    float* out[2] = {&left, &right};
    h.engine->process(in, out, 2, 0, 44100.0f, true);
    EXPECT_EQ(left, 9.0f);
    EXPECT_EQ(right, 9.0f);
    EXPECT_EQ(h.state.resetRequest, 0);
    EXPECT_TRUE(h.engine->freshLap);
    EXPECT_EQ(h.engine->blockDone, 1);
    EXPECT_EQ(h.engine->delayInUse[1], 103.0f);
    EXPECT_EQ(h.state.writePos, 0);
}

// After a restart nothing the delay lines held before is heard, although
// they are not cleared: a run that restarts over full lines renders exactly
// what a brand-new engine renders (a delay on the block path, modulated
// delays with a crossfade on the sample path, a pitch tracker).
TEST(BlockLoop, ARestartHearsNothingOfWhatTheLinesHeld) {
    auto patch = [](EngineHarness& h) {
        h.setRow(0, kWaveStereoIn, kProcDelay);  // unmodulated input: block path
        h.preset.TC[0] = 3000.0f;
        h.setRow(1, kWaveSaw, kProcDelay);
        h.preset.freq[1] = 220.0f;
        h.preset.TC[1] = 20000.0f;
        h.setRow(2, kWaveSine);
        h.preset.freq[2] = 0.5f;
        h.setMod(2, 0, kModDelay, 1, 0.9f);
        h.setOutputs(2, false, false);
        h.setRow(3, kWaveLRIn, kProcPitchTrack);
        h.preset.pitchTrackInt[3] = 700.0f;
        h.setMod(3, 0, kModFreq, 4, 1.0f);
        h.setOutputs(3, false, false);
        h.setRow(4, kWaveSine);
    };
    auto tone = [](size_t n, float gain) {
        StereoBuffer b{std::vector<float>(n), std::vector<float>(n)};
        for (size_t i = 0; i < n; ++i) {
            b.left[i] = gain * std::sin(0.013f * static_cast<float>(i));
            b.right[i] = gain * std::sin(0.021f * static_cast<float>(i));
        }
        return b;
    };
    const StereoBuffer input = tone(6000, 0.5f);
    auto secondHalf = [](EngineHarness& h) {
        for (int r = 0; r < 2; ++r) {
            h.preset.TC[r] += 1500.0f;
            h.engine->delayChanged[r] = 1;
        }
    };

    EngineHarness fresh;
    patch(fresh);
    StereoBuffer want = fresh.render(input);
    secondHalf(fresh);
    const StereoBuffer want2 = fresh.render(input);

    EngineHarness used;
    patch(used);
    used.render(tone(300000, 0.9f));  // more than a lap of every line
    const int32_t lineLength = used.engine->lineLength;
    ASSERT_LT(lineLength, 300000);
    ZrnPreset clean{};
    writeDefaultPreset(&clean, kNumChannels, 44100);
    used.preset = clean;
    patch(used);
    used.start();
    const StereoBuffer got = used.render(input);
    secondHalf(used);
    const StereoBuffer got2 = used.render(input);
    EXPECT_TRUE(used.engine->freshLap);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got2.left, want2.left);
    EXPECT_EQ(got2.right, want2.right);
}

// However short the intervals and wide the lag ranges, the pitch analyses of
// one block stay within its budget: a tracker that would overdraw it waits,
// keeping its last pitch, and the next block brings a fresh budget.
TEST(BlockLoop, PitchAnalysesStayWithinTheBlockBudget) {
    EngineHarness h(44100.0f, 512);
    for (int r = 0; r < kNumRows; ++r) {
        h.setRow(r, kWaveStereoIn, kProcPitchTrack);
        h.preset.pitchTrackInt[r] = 0.0f;
        h.preset.pitchTrackHigh[r] = 5;
        h.preset.pitchTrackLow[r] = std::numeric_limits<int32_t>::max();
        h.setOutputs(r, false, false);
    }
    h.setOutputs(0, true, true);
    const int64_t budget = static_cast<int64_t>(512.0 * static_cast<double>(kAnalysisWorkPerSecond) / 44100.0);
    std::vector<float> in(512);
    for (size_t i = 0; i < in.size(); ++i) in[i] = std::sin(0.05f * static_cast<float>(i));
    for (int block = 0; block < 3; ++block) {
        h.preset.pitch[7][0] = -1.0f;
        h.render(in, in);
        // Spent, but never overdrawn: one more analysis would not have fitted.
        EXPECT_GE(h.engine->analysisBudget, 0);
        EXPECT_LT(h.engine->analysisBudget, budget / 100);
        // Even the last tracker got analyses in each block.
        EXPECT_GT(h.preset.pitch[7][0], 0.0f);
    }
}

TEST(BlockLoop, ARateThatIsNoNumberKeepsTheLastValidOne) {
    auto build = [](EngineHarness& h) {
        h.setRow(0, kWaveSine);
        h.preset.freq[0] = 1000.0f;
    };
    EngineHarness good;
    build(good);
    const StereoBuffer expected = good.renderSilence(64, 32);
    EngineHarness bad;
    build(bad);
    bad.renderSilence(32);
    bad.rate = std::numeric_limits<float>::quiet_NaN();
    StereoBuffer second = bad.renderSilence(16);
    bad.rate = 0.0f;
    const StereoBuffer third = bad.renderSilence(16);
    second.left.insert(second.left.end(), third.left.begin(), third.left.end());
    EXPECT_EQ(std::vector<float>(expected.left.begin() + 32, expected.left.end()), second.left);
    EXPECT_EQ(bad.engine->sampleRate, 44100.0f);
}

TEST(BlockLoop, AnEngineWithoutRowBuffersOutputsSilence) {
    ZrnEngineState state{};
    ZrnPreset preset{};
    writeDefaultPreset(&preset, 2, 44100);
    ZrnEngine engine(&state);
    engine.preset = &preset;
    std::vector<float> in(32, 0.5f), outL(32, 7.0f), outR(32, 7.0f);
    const float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {outL.data(), outR.data()};
    engine.process(ins, outs, 2, 32, 44100.0f, true);
    EXPECT_EQ(outL, std::vector<float>(32, 0.0f));
    EXPECT_EQ(outR, std::vector<float>(32, 0.0f));
}

TEST(BlockLoop, MonoBlocksWriteOnlyTheFirstOutput) {
    EngineHarness h;
    h.channels = 1;
    h.setRow(1, kWaveSine);
    const auto left = zarnet::test::constantSignal(100, 0.25f);
    const StereoBuffer out = h.render(left, left);
    EXPECT_EQ(out.right, std::vector<float>(100, 0.0f));
    EXPECT_NE(out.left, std::vector<float>(100, 0.0f));
}

TEST(BlockLoop, TheWritePositionAdvancesOncePerSampleAndWraps) {
    EngineHarness h(44100.0f, 512);
    h.renderSilence(1000);
    EXPECT_EQ(h.state.writePos, 0);  // no line in the patch: length 1
    EXPECT_EQ(h.engine->writePosF, 0.0f);

    EngineHarness d(44100.0f, 512);
    d.setRow(1, kWaveSine, kProcDelay);
    d.renderSilence(1000);
    EXPECT_EQ(d.preset.maxDelaySamples, 524288);
    EXPECT_EQ(d.state.writePos, 1000);
    EXPECT_EQ(d.engine->writePosF, 1000.0f);

    d.state.writePos = 524286;
    d.renderSilence(5);
    EXPECT_EQ(d.state.writePos, 3);
    EXPECT_EQ(d.engine->writePosF, 3.0f);
}

// Every supported host block size at every usual rate: the sample-by-sample
// result does not depend on how the host cuts the stream, and it stays
// finite and inside the clip bounds.
TEST(BlockLoop, BlockSizesAndRatesRenderTheSameStream) {
    const size_t n = 6000;
    for (float rate : {44100.0f, 48000.0f, 96000.0f}) {
        StereoBuffer reference;
        for (int block : {1, 7, 512, 4096}) {
            EngineHarness h(rate, block);
            buildOscillatorPatch(h);
            const StereoBuffer out = h.renderSilence(n);
            for (size_t i = 0; i < n; ++i) {
                ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]));
                ASSERT_LE(std::fabs(out.left[i]), 1.1f);
                ASSERT_LE(std::fabs(out.right[i]), 1.1f);
            }
            if (reference.size() == 0) {
                float loudest = 0.0f;
                for (size_t i = 0; i < n; ++i) loudest = std::max(loudest, std::fabs(out.left[i]));
                ASSERT_GT(loudest, 0.2f);
                reference = out;
            } else {
                ASSERT_EQ(out.left, reference.left) << "rate " << rate << " block " << block;
                ASSERT_EQ(out.right, reference.right) << "rate " << rate << " block " << block;
            }
        }
    }
}

// Every source, process and modulation kind on one patch, at every usual
// host block size and rate, with host blocks both equal to and longer than the
// engine's: the output stays finite and bounded (and the sanitizer build
// watches every buffer).
TEST(BlockLoop, EveryKindOfRowRunsCleanAtEveryBlockSizeAndRate) {
    const size_t n = 9000;
    for (float rate : {44100.0f, 48000.0f, 96000.0f}) {
        const auto left = zarnet::test::sineSignal(n, 220.0f, rate, 0.8f);
        const auto right = zarnet::test::sineSignal(n, 331.0f, rate, 0.5f);
        for (int block : {1, 7, 512, 4096}) {
            for (int hostBlock : {block, block * 3 + 1}) {
                EngineHarness h(rate, block);
                h.setRow(0, kWaveStereoIn, kProcDelay);
                h.preset.TC[0] = 300.0f;
                h.setMod(0, 0, kModMix, 7, 0.5f);
                h.setRow(1, kWaveSineLFO, kProcDelay);
                h.preset.freq[1] = 2.0f;
                h.preset.initPhase[1] = 0.5f;
                h.preset.TC[1] = 200.0f;
                h.setMod(1, 0, kModDelay, 0, 0.3f);
                h.setRow(2, kWaveLeftIn, kProcLowPass);
                h.preset.filterFreq[2] = 800.0f;
                h.setMod(2, 0, kModFilterFrq, 2, 0.5f);
                h.setMod(2, 1, kModFilterQ, 7, 0.5f);
                h.setRow(3, kWaveNoise, kProcSampHold);
                h.preset.TC[3] = 10.0f;
                h.setMod(3, 0, kModSH, 3, 0.2f);
                h.setMod(3, 1, kModPower, 5, 0.5f);
                h.setRow(4, kWaveRightIn, kProcPitchTrack);
                h.setMod(4, 0, kModFreq, 5, 1.0f);
                h.setMod(4, 1, kModDelay, 0, 0.5f);
                h.setRow(5, kWaveSine, kProcRaiseToPwr);
                h.preset.power[5] = 2.0f;
                h.setMod(5, 0, kModRing, 6, 1.0f);
                h.setMod(5, 1, kModPan, 7, 1.0f);
                h.setRow(6, kWaveLRIn, kProcEnvFollow);
                h.preset.TC[6] = 100.0f;
                h.setMod(6, 0, kModAmpl, 2, 1.0f);
                h.setMod(6, 1, kModModA, 6, 0.5f);
                h.setRow(7, kWaveStereoIn, kProcBandPass);
                h.preset.filterFreq[7] = 1000.0f;
                h.preset.filterQ[7] = 4.0f;
                h.setMod(7, 0, kModModB, 2, 0.5f);
                h.setMod(7, 1, kModPhase, 5, 0.5f);
                const StereoBuffer out = h.render(left, right, hostBlock);
                for (size_t i = 0; i < n; ++i) {
                    ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]))
                        << "rate " << rate << " block " << block << " at " << i;
                    ASSERT_LE(std::fabs(out.left[i]), 1.1f);
                    ASSERT_LE(std::fabs(out.right[i]), 1.1f);
                }
            }
        }
    }
}

// Delay rows whose delay only their own sweep moves read their lines ahead
// of the sample loop. The same patch with a silent row that sends Delay
// modulation (of nothing) to those rows keeps them on the per-sample step:
// both must render the same stream, bit for bit, and end with the same
// delays, whatever the rate and however the host cuts the blocks.
TEST(BlockLoop, DelayRowsReadingAheadMatchThePerSampleStep) {
    // Rows 1, 2 and 5 sweep (5 so deep that some of its blocks have delays
    // too short to read ahead), 3 has a short whole-sample-plus-half delay,
    // 4 a long one on the left channel only; 2 feeds back into row 0.
    const auto build = [](EngineHarness& h, bool perSample) {
        h.setRow(0, kWaveStereoIn);
        h.setMod(0, 0, kModMix, 1);
        h.setMod(0, 1, kModMix, 3);
        h.setRow(1, kWaveSineLFO, kProcDelay);
        h.preset.freq[1] = 1.0f, h.preset.initPhase[1] = 0.2f, h.preset.TC[1] = 485.1f;
        h.setMod(1, 0, kModMix, 2, 0.5f);
        h.setRow(2, kWaveSineLFO, kProcDelay);
        h.preset.freq[2] = 0.4f, h.preset.initPhase[2] = 0.3f, h.preset.TC[2] = 573.3f;
        h.setMod(2, 0, kModMix, 0, 0.4f);
        h.setMod(2, 1, kModMix, 5, 0.7f);
        h.setRow(3, kWaveStereoIn, kProcDelay);
        h.preset.TC[3] = 29.5f;
        h.setRow(4, kWaveSaw, kProcDelay);
        h.preset.freq[4] = 97.0f, h.preset.TC[4] = 2000.25f;
        h.setOutputs(4, true, false);
        h.setRow(5, kWaveSineLFO, kProcDelay);
        h.preset.freq[5] = 3.0f, h.preset.initPhase[5] = 0.95f, h.preset.TC[5] = 120.0f;
        if (perSample) {
            for (int r : {6, 7}) {
                h.setRow(r, kWaveNoOsc);
                h.setOutputs(r, false, false);
            }
            h.setMod(6, 0, kModDelay, 1);
            h.setMod(6, 1, kModDelay, 2);
            h.setMod(7, 0, kModSH, 3);
            h.setMod(7, 1, kModDelay, 5);
        }
    };
    struct Case {
        float rate;
        int block, hostBlock;
    } cases[] = {{44100.0f, 512, 512}, {44100.0f, 64, 200}, {96000.0f, 512, 1500}};
    for (const Case& k : cases) {
        EngineHarness ahead(k.rate, k.block), step(k.rate, k.block);
        build(ahead, false);
        build(step, true);
        ahead.start();
        step.start();
        ASSERT_EQ(ahead.engine->lineLength, 65536);
        // Two laps of the lines: reads ahead start once the first has passed.
        const size_t n = 2 * 65536 + 1000;
        const auto left = zarnet::test::sineSignal(n, 220.0f, k.rate, 0.8f);
        const auto right = zarnet::test::sineSignal(n, 331.0f, k.rate, 0.5f);
        const size_t last = n - static_cast<size_t>(k.hostBlock);
        const std::vector<float> head[2] = {{left.begin(), left.begin() + last}, {right.begin(), right.begin() + last}};
        const std::vector<float> tail[2] = {{left.begin() + last, left.end()}, {right.begin() + last, right.end()}};
        const StereoBuffer a = ahead.render(head[0], head[1], k.hostBlock);
        const StereoBuffer b = step.render(head[0], head[1], k.hostBlock);
        // The delays the last block works out: row 1 reads ahead only in the
        // first engine.
        const size_t row1 = static_cast<size_t>(1 * kNumChannels) * static_cast<size_t>(k.block);
        ahead.engine->delayTimes[row1] = std::numeric_limits<float>::quiet_NaN();
        step.engine->delayTimes[row1] = std::numeric_limits<float>::quiet_NaN();
        const StereoBuffer aTail = ahead.render(tail[0], tail[1], k.hostBlock);
        const StereoBuffer bTail = step.render(tail[0], tail[1], k.hostBlock);
        EXPECT_TRUE(std::isfinite(ahead.engine->delayTimes[row1]));
        EXPECT_TRUE(std::isnan(step.engine->delayTimes[row1]));

        ASSERT_EQ(a.left, b.left) << "rate " << k.rate << " block " << k.block;
        ASSERT_EQ(a.right, b.right) << "rate " << k.rate << " block " << k.block;
        ASSERT_EQ(aTail.left, bTail.left);
        ASSERT_EQ(aTail.right, bTail.right);
        float loudest = 0.0f;
        for (float v : aTail.right) loudest = std::max(loudest, std::fabs(v));
        EXPECT_GT(loudest, 0.05f);
        for (int r = 0; r < kNumRows; ++r) EXPECT_EQ(ahead.engine->delayInUse[r], step.engine->delayInUse[r]) << r;
        for (int r = 1; r < 6; ++r) {
            for (int c = 0; c < kNumChannels; ++c) {
                EXPECT_EQ(ahead.state.delayModSum[r][c], 0.0f);
                EXPECT_EQ(step.state.delayModSum[r][c], 0.0f);
            }
        }
    }
}

}  // namespace
