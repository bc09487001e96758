// Granular and Multitap programs as the effect plays them: the delay split and
// tail they load with, the off row that two sliders reach, the amplitude
// counters that survive a reset, and the reversing delays at their longest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "effect/AZrn.h"
#include "presets/FactoryPresets.h"
#include "tests/presets/effect/EffectHarness.h"

namespace {

// Plays `blocks` blocks of a fixed noise through the effect and returns both
// channels, interleaved.
std::vector<float> play(AZrn& fx, VstInt32 block, int blocks, uint32_t seed = 99) {
    std::vector<float> inL(block), inR(block), outL(block), outR(block), all;
    float* inputs[2] = {inL.data(), inR.data()};
    float* outputs[2] = {outL.data(), outR.data()};
    for (int b = 0; b < blocks; ++b) {
        fillNoise(inL.data(), inR.data(), block, seed, 0.9f);
        fx.processReplacing(inputs, outputs, block);
        for (VstInt32 n = 0; n < block; ++n) {
            all.push_back(outL[n]);
            all.push_back(outR[n]);
        }
    }
    return all;
}

TEST(GranularMultitapPrograms, StretchEchoesTakeTheirOwnDelaySplit) {
    auto fx = makeEffect(44100.0f, 512);
    for (int index : {155, 156}) {
        EXPECT_EQ(fx->getPrograms()[index].maxDelaySamples, 65536) << index;
        loadProgram(*fx, index);
        EXPECT_EQ(fx->getCurrentPreset()->maxDelaySamples, 131072) << index;
    }
    loadProgram(*fx, 183);
    EXPECT_EQ(fx->getCurrentPreset()->maxDelaySamples, 65536);
}

TEST(GranularMultitapPrograms, TailsOfTheLastMultitapPrograms) {
    auto fx = makeEffect(44100.0f, 512);
    loadProgram(*fx, 182);
    EXPECT_EQ(fx->tailSamples(), 66150);  // 1.5 s: the taps add up to less than a second
    for (int index = 183; index <= 188; ++index) {
        loadProgram(*fx, index);
        EXPECT_EQ(fx->tailSamples(), 0) << index;  // a mix loop rings on its own
    }
}

// "Reverse Stutter" links both gate sliders into row 3 too, which is off:
// loading writes into it, and the program sounds as if those links were not
// there.
TEST(GranularMultitapPrograms, ReverseStutterWritesIntoItsOffRowAndStaysSilentThere) {
    auto fx = makeEffect(44100.0f, 256);
    loadProgram(*fx, 161);
    const ZrnPreset& p = *fx->getCurrentPreset();
    EXPECT_EQ(p.oscOn[3], 0);
    EXPECT_EQ(p.fBtn[3], 1);
    EXPECT_EQ(p.freq[3], 1.4999999f);
    EXPECT_EQ(p.TC[3], -88.20003f);
    EXPECT_EQ(p.filterFreq[3], -2.0000005f);
    EXPECT_EQ(p.quant[3], -2.0000005f);
    EXPECT_EQ(p.DCoffset[3], -0.020000005f);
    EXPECT_EQ(p.phaseDist[3], -0.020000005f);
    EXPECT_EQ(p.power[3], 0.0f);

    auto plain = makeEffect(44100.0f, 256);
    ZrnPreset& copy = plain->getPrograms()[161];
    copy.panel.marked[0][3] = 0;
    copy.panel.marked[1][3] = 0;
    loadProgram(*plain, 161);
    const std::vector<float> out = play(*fx, 256, 40);
    EXPECT_EQ(out, play(*plain, 256, 40));
    float peak = 0.0f;
    for (float v : out) peak = std::fmax(peak, std::fabs(v));
    EXPECT_GT(peak, 0.01f);
}

// The reversing programs keep an amplitude counter of 1 in rows 2 and 6. With
// the delay slider at 0 the input reaches those rows at once: their first
// sample after a load is silent, and the fades act from the next one.
TEST(GranularMultitapPrograms, ReversePlaybackSilencesItsFirstSample) {
    for (int index : {159, 160}) {
        SCOPED_TRACE(index);
        auto fx = makeEffect(44100.0f, 64);
        loadProgram(*fx, index);
        for (int r : {2, 6}) EXPECT_EQ(fx->getCurrentPreset()->numAmpIns[r][0], 1) << r;
        fx->setParameter(1, 0.0f);
        const std::vector<float> out = play(*fx, 64, 1);
        EXPECT_EQ(out[0], 0.0f);
        EXPECT_EQ(out[1], 0.0f);
        float later = 0.0f;
        for (size_t n = 2; n < out.size(); ++n) later = std::fmax(later, std::fabs(out[n]));
        EXPECT_GT(later, 0.01f);

        // Without the counters the same first sample is heard.
        auto cleared = makeEffect(44100.0f, 64);
        ZrnPreset& copy = cleared->getPrograms()[index];
        for (int r : {2, 6}) copy.numAmpIns[r][0] = copy.numAmpIns[r][1] = 0;
        loadProgram(*cleared, index);
        cleared->setParameter(1, 0.0f);
        const std::vector<float> heard = play(*cleared, 64, 1);
        EXPECT_NE(heard[0], 0.0f);
    }
}

// At the slider's maximum of 4000 ms the swept delay reaches twice that,
// beyond the lines' length: the read position wraps and the output stays
// finite and within the clip.
TEST(GranularMultitapPrograms, ReversePlaybackAtItsLongestDelayStaysFinite) {
    for (int index : {159, 160}) {
        auto fx = makeEffect(44100.0f, 512);
        loadProgram(*fx, index);
        fx->setParameter(1, 1.0f);
        fx->setParameter(0, 1.0f);
        const std::vector<float> out = play(*fx, 512, 200);
        EXPECT_EQ(fx->getCurrentPreset()->TC[1], 176400.0f) << index;
        float peak = 0.0f;
        for (float v : out) {
            ASSERT_TRUE(std::isfinite(v)) << index;
            peak = std::fmax(peak, std::fabs(v));
        }
        EXPECT_LE(peak, 1.1f) << index;
    }
}

}  // namespace
