// The processes, the pitch tracker and the input-row block path inside whole
// rendered blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;
using zarnet::test::StereoBuffer;

StereoBuffer busyInput(size_t n) {
    StereoBuffer in{std::vector<float>(n), std::vector<float>(n)};
    uint32_t s = 99u;
    for (size_t i = 0; i < n; ++i) {
        s = s * 1664525u + 1013904223u;
        const float noise = static_cast<float>(s >> 8) * (1.0f / 16777216.0f) - 0.5f;
        in.left[i] = 0.5f * std::sin(0.0627f * static_cast<float>(i)) + 0.2f * noise;
        in.right[i] = 0.4f * std::sin(0.0133f * static_cast<float>(i)) - 0.2f * noise;
    }
    return in;
}

// Row 0 on a stereo input with the given process, rendered once on the block
// path and once on the per-sample path (a silent row 1 aims a modulation that
// changes nothing at row 0, which takes it off the block path). The two
// renderings must be identical, bit for bit.
TEST(EngineProcesses, BlockPathAndPerSamplePathRenderTheSameSamples) {
    struct Case {
        const char* what;
        std::function<void(ZrnPreset&)> setup;
    } cases[] = {
        {"Env. Follow",
         [](ZrnPreset& p) { p.process[0] = kProcEnvFollow, p.TC[0] = 30.0f, p.envFolFract[0] = 0.977f, p.envFolThresh[0] = 0.2f; }},
        {"DC Offset", [](ZrnPreset& p) { p.process[0] = kProcDCOffset, p.DCoffset[0] = -0.2f; }},
        {"Raise to Pwr", [](ZrnPreset& p) { p.process[0] = kProcRaiseToPwr, p.power[0] = -0.6f; }},
        {"Samp/Hold", [](ZrnPreset& p) { p.process[0] = kProcSampHold, p.TC[0] = 6.0f; }},
        {"LowPass", [](ZrnPreset& p) { p.process[0] = kProcLowPass, p.filterFreq[0] = 800.0f, p.filterQ[0] = 3.0f; }},
        {"HighPass", [](ZrnPreset& p) { p.process[0] = kProcHighPass, p.filterFreq[0] = 200.0f, p.filterQ[0] = 0.7f; }},
        {"BandPass", [](ZrnPreset& p) { p.process[0] = kProcBandPass, p.filterFreq[0] = 3000.0f, p.filterQ[0] = 10.0f; }},
        {"Delay", [](ZrnPreset& p) { p.process[0] = kProcDelay, p.TC[0] = 1234.0f; }},
        {"Delay shorter than a block", [](ZrnPreset& p) { p.process[0] = kProcDelay, p.TC[0] = 3.0f; }},
        {"No Process", [](ZrnPreset& p) { p.process[0] = kProcNone; }},
    };
    const StereoBuffer in = busyInput(3000);
    for (const Case& k : cases) {
        EngineHarness block(44100.0f, 256), sample(44100.0f, 256);
        for (EngineHarness* h : {&block, &sample}) {
            h->setRow(0, kWaveStereoIn);
            k.setup(h->preset);
        }
        sample.setRow(1, kWaveNoOsc);
        sample.setOutputs(1, false, false);
        sample.setMod(1, 0, kModFreq, 0, 1.0f);

        const StereoBuffer a = block.render(in, 300);  // host blocks split across engine blocks
        const StereoBuffer b = sample.render(in, 300);
        EXPECT_EQ(block.engine->inputRowMode[0], -1) << k.what;
        EXPECT_EQ(sample.engine->inputRowMode[0], 1) << k.what;
        EXPECT_EQ(std::memcmp(a.left.data(), b.left.data(), a.size() * sizeof(float)), 0) << k.what;
        EXPECT_EQ(std::memcmp(a.right.data(), b.right.data(), a.size() * sizeof(float)), 0) << k.what;
    }
}

// Ten lines of 65536 samples and engine blocks longer than a line: the
// block path writes and reads its line in pieces, as the per-sample path
// would.
TEST(EngineProcesses, BlocksLongerThanALine) {
    const StereoBuffer in = busyInput(70000 + 1000);
    std::vector<StereoBuffer> results;
    for (bool perSample : {false, true}) {
        EngineHarness h(44100.0f, 70000);
        for (int r = 0; r < 5; ++r) {
            h.setRow(r, kWaveStereoIn, kProcDelay);
            h.setOutputs(r, r == 3, r == 3);
        }
        if (perSample) h.setMod(4, 0, kModFreq, 3, 1.0f);
        h.start();
        ASSERT_EQ(h.preset.maxDelaySamples, 65536);
        h.preset.TC[3] = 40000.0f;
        results.push_back(h.render(in));
        EXPECT_EQ(h.engine->inputRowMode[3], perSample ? 1 : -1);
    }
    EXPECT_EQ(results[0].left, results[1].left);
    EXPECT_EQ(results[0].right, results[1].right);
    // The delayed input is there, 40000 samples late.
    EXPECT_NEAR(results[0].left[66000], in.left[26000], 1e-6f);
}

// Rows switched on after the last split ask for more lines than it made:
// nothing is read or written outside the delay memory, and the rows without
// a line pass their input through.
TEST(EngineProcesses, DelayRowsSwitchedOnWithoutANewSplit) {
    EngineHarness h(44100.0f, 512);
    h.setRow(0, kWaveStereoIn, kProcDelay);
    h.preset.TC[0] = 100.0f;
    h.start();
    ASSERT_EQ(h.preset.maxDelaySamples, 524288);
    for (int r = 1; r < kNumRows; ++r) {
        h.setRow(r, kWaveLeftIn, r % 2 ? kProcDelay : kProcPitchTrack);
        h.preset.TC[r] = 50.0f;
        h.setOutputs(r, false, false);
    }
    h.setOutputs(7, true, false);
    const StereoBuffer in = busyInput(4096);
    const StereoBuffer out = h.render(in);
    // Row 7 (no line) passes its input; row 0 (lines 0 and 1) delays by 100.
    EXPECT_EQ(h.engine->delayLines[7][0], nullptr);
    EXPECT_NE(h.engine->delayLines[0][1], nullptr);
    for (size_t i = 1000; i < 1010; ++i) {
        const float row0 = zarnet::test::withInputOffset(in.left[i - 100], (i - 100) % 512);
        const float row7 = zarnet::test::withInputOffset(in.left[i], i % 512);
        EXPECT_EQ(out.left[i], (row0 + row7) * 0.5f) << i;
    }
}

// A PitchTrack row on a 441 Hz input drives an oscillator through Freq.
TEST(EngineProcesses, TrackedPitchDrivesAnOscillator) {
    EngineHarness h(44100.0f, 512);
    h.setRow(0, kWaveLeftIn, kProcPitchTrack);
    h.setOutputs(0, false, false);
    h.setMod(0, 0, kModFreq, 1, 0.5f);
    h.setRow(1, kWaveSine);
    h.setOutputs(1, false, false);
    const auto tone = zarnet::test::sineSignal(61 * 512, 441.0f, 44100.0f, 0.7f);
    const std::vector<float> first(tone.begin(), tone.begin() + 512), rest(tone.begin() + 512, tone.end());

    h.render(first, first);  // the first block after the reset: 15 Hz
    EXPECT_EQ(h.preset.pitch[0][0], 15.0f);
    h.render(rest, rest);
    EXPECT_EQ(h.preset.pitch[0][0], 441.0f);
    EXPECT_EQ(h.engine->currentFreq, 441.0f * 0.5f);

    // An oscillator source reports its own frequency, even in the first
    // block after a reset.
    EngineHarness osc(44100.0f, 512);
    osc.setRow(0, kWaveSine, kProcPitchTrack);
    osc.preset.freq[0] = 220.0f;
    osc.renderSilence(512);
    EXPECT_EQ(osc.preset.pitch[0][0], 220.0f);
    EXPECT_EQ(osc.preset.pitch[0][1], 220.0f);
}

// Very short blocks, a high rate and limits from a damaged record: the
// tracker keeps to its scratch and reports a usable pitch.
TEST(EngineProcesses, PitchTrackerSurvivesOddLimits) {
    struct Case {
        float rate;
        int block;
        int32_t high, low;
    } cases[] = {{44100.0f, 4, 40, 200},     {44100.0f, 1, 0, 0},       {192000.0f, 16384, 0, 0},
                 {96000.0f, 8192, -50, 100000}, {44100.0f, 512, 300, 20}, {384000.0f, 32768, 2, 0}};
    for (const Case& k : cases) {
        EngineHarness h(k.rate, k.block);
        h.setRow(0, kWaveStereoIn, kProcPitchTrack);
        h.preset.pitchTrackHigh[0] = k.high;
        h.preset.pitchTrackLow[0] = k.low;
        h.preset.pitchTrackInt[0] = 2000.0f;
        h.setRow(1, kWaveSine);
        h.setMod(0, 0, kModDelay, 1, 1.0f);
        h.setRow(2, kWaveSine, kProcDelay);
        h.setMod(0, 1, kModDelay, 2, 1.0f);
        const StereoBuffer in = busyInput(20000);
        const StereoBuffer out = h.render(in);
        for (int c = 0; c < 2; ++c) {
            const float p = h.preset.pitch[0][c];
            EXPECT_TRUE(std::isfinite(p) && p > 0.0f) << k.rate << " " << k.block;
        }
        for (size_t i = 0; i < out.size(); ++i) ASSERT_TRUE(std::isfinite(out.left[i])) << i;
    }
}

}  // namespace

namespace {

// A delay change flagged by the effect takes the row off the block path for
// one block, which crossfades from the old delay to the new one.
TEST(EngineProcesses, DelayChangeCrossfadesForOneBlock) {
    EngineHarness h(44100.0f, 256);
    h.setRow(0, kWaveLeftIn, kProcDelay);
    h.preset.TC[0] = 10.0f;
    const auto ramp = [](size_t n, size_t from) {
        std::vector<float> x(n);
        for (size_t i = 0; i < n; ++i) x[i] = 0.0001f * static_cast<float>(from + i);
        return x;
    };
    h.render(ramp(512, 0), ramp(512, 0));
    EXPECT_EQ(h.engine->inputRowMode[0], -1);

    h.preset.TC[0] = 30.0f;
    h.engine->delayChanged[0] = 1;
    const StereoBuffer fade = h.render(ramp(256, 512), ramp(256, 512));
    EXPECT_EQ(h.engine->inputRowMode[0], 1);
    // Sample 0 is the old delay's sample, the last one almost the new one's.
    EXPECT_NEAR(fade.left[0], 0.0001f * (512 - 10), 1e-6f);
    EXPECT_NEAR(fade.left[255], (0.0001f * (767 - 10) + 255.0f * 0.0001f * (767 - 30)) / 256.0f, 1e-6f);
    EXPECT_EQ(h.engine->clipped, 0);

    const StereoBuffer after = h.render(ramp(256, 768), ramp(256, 768));
    EXPECT_EQ(h.engine->inputRowMode[0], -1);
    EXPECT_NEAR(after.left[0], 0.0001f * (768 - 30), 1e-6f);
}

// The block path runs every channel, also the right channel of a mono row
// that the sample loop leaves alone.
TEST(EngineProcesses, BlockPathAdvancesTheSkippedRightChannel) {
    for (bool perSample : {false, true}) {
        EngineHarness h(44100.0f, 256);
        h.setRow(0, kWaveStereoIn, kProcEnvFollow);
        h.setOutputs(0, true, false);
        if (perSample) {
            // A modulation that changes nothing keeps the row per sample,
            // and it must keep the right channel skipped: aim it from row 1.
            h.setRow(1, kWaveNoOsc);
            h.setOutputs(1, false, false);
            h.setMod(1, 0, kModFreq, 0, 1.0f);
        }
        const StereoBuffer in = busyInput(512);
        h.render(in);
        if (perSample) {
            EXPECT_EQ(h.state.envLevel[0][1], 0.0f);
        } else {
            EXPECT_GT(h.state.envLevel[0][1], 0.0f);
        }
    }
}

// A "Sine LFO" row swings its own delay around TC by the LFO depth.
TEST(EngineProcesses, SineLfoSwingsItsOwnDelay) {
    EngineHarness h(44100.0f, 512);
    h.setRow(0, kWaveSineLFO, kProcDelay);
    h.preset.freq[0] = 50.0f;
    h.preset.initPhase[0] = 0.5f;
    h.preset.TC[0] = 100.0f;
    h.start();
    float lowest = 1e9f, highest = -1e9f;
    for (int b = 0; b < 40; ++b) {
        h.renderSilence(32, 32);
        lowest = std::min(lowest, h.engine->delayOffset[0]);
        highest = std::max(highest, h.engine->delayOffset[0]);
    }
    EXPECT_GE(lowest, -50.0f);
    EXPECT_LE(highest, 50.0f);
    EXPECT_LT(lowest, -49.0f);
    EXPECT_GT(highest, 49.0f);
}

}  // namespace
