// Delay and Envelope Follower records checked against values entered by hand
// from their tables: for every program its name, a slider with a link, a
// linked field and an unlinked one, plus the values and texts the category
// singles out. The tables give editor units to six digits; a field is
// compared exactly where the conversion of a given value is exact, else
// within the six digits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

// Relative tolerance for a value given to six significant digits: half a unit in the sixth digit.
constexpr float kSixDigits = 5e-6f;

// The editor-unit conversions of the field setter, in single precision.
float ms(float t) { return t * 0.001f * 44100.0f; }
// Like ms above, this works in float so results match the stored bits exactly; ms(700) is
// 30870.002f. pct turns a percentage into a fraction.
float pct(float x) { return x * 0.01f; }

// A stored value against a table value given to six significant digits.
::testing::AssertionResult near6(float actual, double expected) {
    // The difference is taken in double, and the tolerance scales with expected, so an expected 0
    // needs an exact 0. For example, 494.97 × 44.1 = 21828.177 allows about 0.109 either way.
    if (std::fabs(actual - expected) <= kSixDigits * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected << " to six digits";
}

// Both categories are filled into one default bank at their table indices, Delay at 30 and
// Envelope Follower right after it at 54, so tests address records by bank index.
class DelayEnvelopeRecords : public ::testing::Test {
protected:
    void SetUp() override {
        bank = zeroBank();
        // ASSERT in SetUp aborts the test when a fill does not return the index after its records,
        // 54 and 67 here.
        ASSERT_EQ(fillDelayPresets(bank.data(), 30), 54);
        ASSERT_EQ(fillEnvelopeFollowerPresets(bank.data(), 54), 67);
    }
    std::vector<ZrnPreset> bank;
};

// One entry per program from 30 to 66, starting with its bank index and name; expectCatalogue
// reads the other columns. Captions are given exactly as stored, trailing blanks and periods
// included.
const CatalogueEntry kCatalogue[] = {
    {30, "Alternating Echoes", 3, "11111111", 1, "Wet Mix", 0, 500, 130, 2, 123, 0.722471f},
    {31, "Double", 4, "11100000", 1, "Right Delay ms", 0, 60, 30, 0, 81, 1},
    {32, "DovinSlapback", 6, "11100010", 0, "Lowpass Freq Hz", 10, 200, 20, 0, 81, 1},
    {33, "Faster&FasterEchoes", 6, "01100010", 1, "LFO Rate Hz", 0.01f, 0.5f, 0.15f, 0, 196, 1},
    {34, "FasterEchoes 1", 7, "11110110", 2, "DelayMod LFO Hz", -1, 0, -1, 0, 196, 1},
    {35, "FasterEchoes 2", 7, "11101110", 3, "Power (width)", -10, 0, -5, 0, 21, 1},
    {36, "FasterEchoes 3", 7, "11101110", 6, "Dry Mix", 0, 40, 20, 1, 154, 1},
    {37, "FasterEchoes 4", 7, "11101110", 1, "LFO Rate Hz", 0.15f, 1, 0.5f, 0, 16, 1},
    {38, "FasterEchoes 5", 7, "11111111", 4, "Delay Time ms", 0, 400, 200, 0, 81, 1},
    {39, "FasterEchoes 6", 7, "11110110", 4, "Delay Time ms", 30, 200, 100.04f, 0, 81, 1},
    {40, "Four-Part Round", 3, "11110000", 0, "Delay Time ms.", 100, 2900, 2500, 2, 111, 1},
    {41, "Growing Echoes", 5, "11000000", 1, "Input Level ", 0, 100, 70, 0, 26, 1},
    {42, "Quib Echo", 6, "11111111", 1, "PreDelay ms", 0, 300, 150, 1, 141, 1.00667f},
    {43, "KarsovSlapback", 6, "11101000", 2, "Lowpass Freq Hz", 20, 5000, 2500, 0, 51, 1},
    {44, "MultiEchoes", 6, "11101000", 2, "ms Delay Time 3", 0, 400, 247.5f, 0, 141, 1},
    {45, "Random Double", 6, "01101000", 2, "DelayMod Depth", 0, 2000, 1000, 0, 146, 1},
    {46, "Slapback", 4, "11000000", 1, "Feedback", 0, 180, 0, 0, 56, 1},
    {47, "Slapbacks", 4, "11000000", 2, "Wet Mix", 0, 200, 82.5f, 1, 64, 1},
    {48, "Slow Echoes", 4, "11000000", 3, "Dry Mix", 0, 175, 100, 0, 34, 1},
    {49, "Pellowtronics", 6, "11100000", 1, "Feedback", 0, 400, 300, 1, 86, 1},
    {50, "Wider&Wider Delay", 6, "11100000", 2, "Left Feedback", 0, 180, 38.009f, 0, 56, 1},
    {51, "Yodeling in the Canyon", 5, "11100000", 2, "LowPass Freq Hz", 20, 20000, 10000, 0, 81, 1},
    {52, "2 to 1 Echoes", 6, "11100000", 0, "Left Delay ms", 0, 1000, 185.7f, 0, 51, 1},
    {53, "3 vs 2 Echoes", 6, "11100000", 0, "Left Delay ms", 0, 1000, 247.6f, 0, 51, 1},
    {54, "Ampl Env -> Freq Env", 6, "11100000", 3, "Distort Power", 0.4f, 1.6f, 0.8f, 0, 51, 1},
    {55, "De-clipper", 7, "11101101", 4, "Lowpass Freq", 20, 40000, 20010, 0, 171, 1},
    {56, "De-esser", 7, "11110001", 1, "Detector Gain", 0, 2000, 1000, 0, 26, 1},
    {57, "Drums Gate Bass", 4, "11100010", 0, "EnvFol Time ms", 1, 20, 10.025f, 0, 81, 1},
    {58, "EnvFol -> Comb Filter", 6, "11110000", 4, "Wet Mix", 0, 120, 82.5f, 3, 94, 1},
    {59, "EnvFol -> Pitch Shift", 7, "11110000", 3, "DelayMod Depth %", -200, 200, 100, 0, 56, 1},
    {60, "EnvFol -> Ring Mod", 5, "11101000", 2, "Carrier Freq hz", 6, 1500, 300, 0, 46, 1},
    {61, "EnvFol->RingMod 2", 7, "11111000", 3, "Freq Mod Depth", 0, 1000, 487, 0, 149, 1},
    {62, "EnvRemover", 4, "11101000", 0, "EnvFol Time ms", 5, 100, 50.03f, 1, 51, 1},
    {63, "Lisper", 7, "11110001", 5, "Wet Mix", 0, 400, 240, 1, 124, 1},
    {64, "Noise Gate", 4, "11101000", 0, "EnvFol Time ms", 0, 60, 30, 1, 141, 1.16667f},
    {65, "Simple Compressor", 3, "11101100", 0, "Time const. ms.", 0.02f, 400, 100, 1, 51, 1},
    {66, "Subliminablizer", 3, "11100000", 2, "EnvFol Time ms", 5, 100, 50, 0, 51, 1},
};

TEST_F(DelayEnvelopeRecords, CatalogueOfEveryProgram) {
    // Indices below 54 belong to Delay and the rest to Envelope Follower; every entry uses the
    // six-digit tolerance.
    for (const CatalogueEntry& c : kCatalogue)
        expectCatalogue(bank[c.index], c, c.index < 54 ? "Delay" : "Envelope Follower", kSixDigits);
}

TEST_F(DelayEnvelopeRecords, FlagsAndTheExamplesOfTheConversion) {
    // Only 31 and 41 hold 0x300, matching Delay's flags0x300 list in the category table.
    for (int i = 30; i < 67; ++i) EXPECT_EQ(bank[i].flags, i == 31 || i == 41 ? 0x300 : 0x302) << i;
    // 700 ms and 90 degrees.
    EXPECT_EQ(std::bit_cast<uint32_t>(bank[30].TC[1]), 0x46F12C01u);
    EXPECT_EQ(bank[30].TC[1], 30870.002f);
    // 1.5707964f is π/2 rounded to float, the 90 degrees the conversion stores.
    EXPECT_EQ(bank[33].initPhase[6], 1.5707964f);
}

TEST_F(DelayEnvelopeRecords, AlternatingEchoesStepDownFromOneSlider) {
    const ZrnPreset& p = bank[30];
    // Slider 0 drives seven controls, 51 to 231 in steps of 30. By the category suite's mapping
    // these are column 13 of rows 1 to 7. Each factor is about 0.7071 times the one before, so the
    // delay halves every second row.
    const int16_t controls[] = {51, 81, 111, 141, 171, 201, 231};
    const float factors[] = {1, 0.7071f, 0.5f, 0.353557f, 0.25f, 0.176771f, 0.125f};
    EXPECT_STREQ(p.panel.kDescS[0], "Delay Time ms");
    EXPECT_EQ(p.panel.sliderMin[0], 0.0f);
    EXPECT_EQ(p.panel.sliderMax[0], 700.0f);
    EXPECT_EQ(p.panel.sliderCurrent[0], 700.0f);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(p.panel.marked[0][k], controls[k]) << k;
        EXPECT_EQ(p.panel.linkScaling[0][k], factors[k]) << k;
    }
    // No entries past the seventh; their scalings hold 0, as 30 is not an onesPastListEnd record.
    for (int k = 7; k < kLinksPerSlider; ++k) {
        EXPECT_EQ(p.panel.marked[0][k], 0) << k;
        EXPECT_EQ(p.panel.linkScaling[0][k], 0.0f) << k;
    }
    EXPECT_EQ(p.process[1], kProcDelay);
    EXPECT_EQ(p.wave[1], kWaveNoOsc);
    // The delays of the chain, in ms.
    const double times[] = {700, 494.97, 350, 247.49, 175, 123.74, 87.5};
    for (int r = 1; r < 8; ++r) EXPECT_TRUE(near6(p.TC[r], times[r - 1] * 44.1)) << r;
}

TEST_F(DelayEnvelopeRecords, TextsKeepTheirBlanksAndPeriods) {
    // STREQ compares up to the terminator, so trailing blanks, final periods and double blanks
    // must be stored exactly as given.
    EXPECT_STREQ(bank[41].panel.kDescS[1], "Input Level ");
    EXPECT_STREQ(bank[40].panel.kDescS[0], "Delay Time ms.");
    EXPECT_STREQ(bank[44].panel.kDescS[0], "ms Delay Time 1");
    EXPECT_STREQ(bank[65].panel.kDescS[0], "Time const. ms.");
    EXPECT_STREQ(bank[55].panel.kDescS[4], "Lowpass Freq");
    EXPECT_STREQ(bank[60].panel.kDescS[2], "Carrier Freq hz");
    EXPECT_STREQ(bank[59].panel.kDescS[3], "DelayMod Depth %");
    EXPECT_STREQ(bank[59].panel.kDescS[4], "Delay Time ms.");
    EXPECT_STREQ(bank[45].panel.kCommentS,
                 "A low-pass filtered noise is used to modulate the delay time of a delayed version "
                 "of the original signal. ");
    EXPECT_STREQ(bank[46].panel.kCommentS,
                 "50's-style slapback echo. Adjust delay time for faster or slower slap.  Add some "
                 "feedback if desired.");
    EXPECT_STREQ(bank[47].panel.kCommentS,
                 "50's-style slapback echoes. Adjust delay time for faster or slower slap.  Adjust "
                 "feedback as desired.");
    EXPECT_STREQ(bank[56].panel.kCommentS,
                 "An envelope follower detects 's' sounds  from the highpassed speech input. The "
                 "resulting signal is used to lowpass the input and attenuate sibilants.");
    EXPECT_STREQ(bank[65].panel.kCommentS,
                 "A gentle dynamic compressor. Raise to power -5 for maximum compression.  (The "
                 "Limiter may compete with the Compressor...)");
    EXPECT_STREQ(bank[41].panel.kCommentS,
                 "Slow echo feeds back, gets louder each time. Feedback parameter controls how fast "
                 "the echoes build up. Make sure the Limiter threshold is <= 70%");
}

// Rows of process code 0: the stereo input passed on unprocessed, at level 0.
TEST_F(DelayEnvelopeRecords, DryRowsStartAtLevelZero) {
    // Pairs of bank index and row. Each row is on, reads the stereo input with process 0, and has
    // both outputs on at level 0 without modulation.
    const struct {
        int index, row;
    } dry[] = {{34, 3}, {39, 3}, {58, 3}, {59, 3}, {61, 3}, {55, 7}, {56, 7}, {63, 7}};
    for (const auto& d : dry) {
        const ZrnPreset& p = bank[d.index];
        SCOPED_TRACE(std::to_string(d.index) + " row " + std::to_string(d.row));
        EXPECT_EQ(p.oscOn[d.row], 1);
        EXPECT_EQ(p.wave[d.row], kWaveStereoIn);
        EXPECT_EQ(p.process[d.row], 0);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(p.chanOutBtn[d.row][c], 1);
            EXPECT_EQ(p.chanOutAmp[d.row][c], 0.0f);
            EXPECT_EQ(p.mod[d.row][c], kModNone);
        }
    }
}

TEST_F(DelayEnvelopeRecords, EnvRemoverKeepsItsOffRowsAndStoresFiftyMs) {
    // EnvRemover is a rowsInFull record: its off rows 3, 5, 6 and 7 keep their settings instead of
    // zeros, and these are checked field by field.
    const ZrnPreset& p = bank[62];
    for (int r : {3, 5, 6, 7}) EXPECT_EQ(p.oscOn[r], 0) << r;
    // Row 3: left input, right output on at 25 %.
    EXPECT_EQ(p.wave[3], kWaveLeftIn);
    EXPECT_EQ(p.process[3], kProcNone);
    EXPECT_EQ(p.chanOutBtn[3][0], 0);
    EXPECT_EQ(p.chanOutBtn[3][1], 1);
    EXPECT_EQ(p.chanOutAmp[3][0], pct(25));
    EXPECT_EQ(p.chanOutAmp[3][1], pct(25));
    EXPECT_EQ(p.wave[5], kWaveStereoIn);
    // Row 6: a saw at 0 Hz from 180 degrees, mixed into row 4 at 100 %.
    EXPECT_EQ(p.wave[6], kWaveSaw);
    EXPECT_EQ(p.freq[6], 0.0f);
    EXPECT_EQ(p.initPhase[6], 3.1415927f);
    EXPECT_EQ(p.mod[6][0], kModMix);
    EXPECT_EQ(p.dest[6][0], 4);
    EXPECT_EQ(p.modAmp[6][0], 1.0f);
    EXPECT_EQ(p.wave[7], kWaveNoOsc);
    EXPECT_EQ(p.chanOutBtn[7][0], 1);
    EXPECT_EQ(p.chanOutAmp[7][1], 1.0f);
    // Rows 0 and 1 hold 50 ms, not the slider's 50.03.
    EXPECT_EQ(p.TC[0], 2205.0f);
    EXPECT_EQ(p.TC[1], 2205.0f);
    EXPECT_EQ(p.filterFreq[1], 50.0f);
    // exp(ln 0.5 / TC) is computed in double and rounded to float; it halves a value over 2205
    // samples.
    EXPECT_EQ(p.envFolFract[0], static_cast<float>(std::exp(std::log(0.5) / 2205.0)));
    EXPECT_EQ(p.panel.sliderCurrent[0], 50.03f);
    // The other sliders agree with their fields.
    EXPECT_EQ(p.modAmp[0][0], pct(-150));
    EXPECT_EQ(p.DCoffset[4], pct(-50));
    EXPECT_EQ(p.chanOutAmp[2][0], pct(110));
    // Scalings past each list's end hold 1.
    const int links[] = {2, 1, 1, 2};
    for (int s = 0; s < 4; ++s)
        for (int k = links[s]; k < kLinksPerSlider; ++k)
            EXPECT_EQ(p.panel.linkScaling[s][k], 1.0f) << s << " " << k;
}

// For every program a field that a slider drives and one that none does.
TEST_F(DelayEnvelopeRecords, LinkedAndUnlinkedFieldsOfEveryProgram) {
    const std::vector<ZrnPreset>& b = bank;
    // 30 to 33.
    EXPECT_TRUE(near6(b[30].chanOutAmp[3][0], 0.939212));
    EXPECT_EQ(b[30].chanOutBtn[1][1], 0);
    EXPECT_EQ(b[30].chanOutAmp[1][1], pct(90));
    EXPECT_EQ(b[31].TC[1], ms(15));
    EXPECT_EQ(b[31].mod[0][1], kModMix);
    EXPECT_EQ(b[31].dest[0][1], 2);
    EXPECT_EQ(b[32].process[2], kProcHighPass);
    EXPECT_EQ(b[32].filterFreq[2], 20.0f);
    EXPECT_EQ(b[32].filterFreq[1], 4000.0f);
    EXPECT_EQ(b[32].modAmp[1][0], pct(200));
    EXPECT_EQ(b[33].process[6], kProcSampHold);
    EXPECT_EQ(b[33].TC[6], ms(250));
    EXPECT_EQ(b[33].freq[6], 0.15f);
    EXPECT_EQ(b[33].wave[6], kWaveTriangle);
    EXPECT_EQ(b[33].modAmp[2][0], pct(195));
    // 34 to 39: sampled echoes.
    EXPECT_EQ(b[34].power[0], -20.0f);
    EXPECT_EQ(b[34].freq[6], -1.0f);
    EXPECT_EQ(b[34].modAmp[5][0], pct(110));
    EXPECT_EQ(b[34].initPhase[0], 1.5707964f);
    EXPECT_EQ(b[35].freq[0], 0.5f);
    EXPECT_EQ(b[35].initPhase[0], 0.0f);
    EXPECT_EQ(b[35].modAmp[6][0], pct(30));
    EXPECT_EQ(b[36].power[0], -50.0f);
    EXPECT_EQ(b[36].process[4], kProcDelay);
    EXPECT_EQ(b[36].TC[4], ms(100));
    EXPECT_EQ(b[37].modAmp[2][0], pct(150));
    EXPECT_EQ(b[37].wave[6], kWaveTriangle);
    EXPECT_EQ(b[37].modAmp[1][0], pct(150));
    EXPECT_EQ(b[38].freq[0], 0.5f);
    EXPECT_EQ(b[38].mod[3][1], kModFreq);
    EXPECT_EQ(b[38].dest[3][1], 6);
    EXPECT_EQ(b[38].modAmp[3][1], pct(20));
    EXPECT_EQ(b[38].mod[7][0], kModPower);
    EXPECT_EQ(b[38].freq[7], 0.2f);
    // The same 100.04 ms the catalogue gives as slider 4's current value.
    EXPECT_EQ(b[39].TC[2], ms(100.04f));
    EXPECT_EQ(b[39].modAmp[5][0], pct(150));
    EXPECT_EQ(b[39].chanOutAmp[1][0], pct(40));
    // 40 to 45.
    EXPECT_EQ(b[40].TC[3], ms(2500));
    EXPECT_EQ(b[40].chanOutAmp[3][0], 0.0f);
    EXPECT_EQ(b[40].dest[2][0], 3);
    EXPECT_EQ(b[41].modAmp[1][0], pct(240));
    EXPECT_EQ(b[41].dest[1][0], 1);
    // PreDelay at 150 ms times the catalogue factor 1.00667 gives about 151 ms, hence the
    // six-digit compare.
    EXPECT_TRUE(near6(b[42].TC[4], 151 * 44.1));
    EXPECT_TRUE(near6(b[42].TC[6], 96 * 44.1));
    EXPECT_EQ(b[42].filterQ[1], 1.5f);
    EXPECT_EQ(b[42].wave[0], kWaveLeftIn);
    EXPECT_EQ(b[42].wave[4], kWaveRightIn);
    EXPECT_EQ(b[43].filterFreq[1], 2500.0f);
    EXPECT_EQ(b[43].filterQ[1], 1.5f);
    EXPECT_EQ(b[43].TC[0], ms(80));
    // Slider 2 "ms Delay Time 3" stands at 247.5 in the catalogue, and the field holds that time.
    EXPECT_EQ(b[44].TC[4], ms(247.5f));
    EXPECT_EQ(b[44].mod[4][1], kModMix);
    EXPECT_EQ(b[44].dest[4][1], 2);
    EXPECT_EQ(b[45].modAmp[4][0], pct(1000));
    EXPECT_EQ(b[45].filterFreq[4], 1.0f);
    EXPECT_EQ(b[45].wave[4], kWaveNoise);
    EXPECT_EQ(b[45].mod[4][0], kModDelay);
    // 46 to 53: slapbacks and stereo echoes.
    EXPECT_EQ(b[46].modAmp[1][0], 0.0f);
    EXPECT_EQ(b[46].modAmp[0][0], pct(100));
    EXPECT_EQ(b[47].modAmp[1][0], pct(130));
    EXPECT_EQ(b[47].TC[1], ms(100));
    EXPECT_EQ(b[48].TC[1], ms(440));
    EXPECT_EQ(b[48].dest[1][0], 1);
    EXPECT_EQ(b[49].TC[1], ms(10000));
    EXPECT_EQ(b[49].filterQ[2], 0.5f);
    EXPECT_EQ(b[49].chanOutBtn[1][0], 0);
    EXPECT_EQ(b[49].dest[1][0], 2);
    EXPECT_EQ(b[50].TC[2], ms(371.4f));
    // Equals the Left Feedback slider's current value of 38.009 in the catalogue.
    EXPECT_EQ(b[50].modAmp[1][0], pct(38.009f));
    EXPECT_EQ(b[50].wave[1], kWaveLeftIn);
    EXPECT_EQ(b[51].TC[1], ms(742.9f));
    EXPECT_EQ(b[51].filterFreq[2], 10000.0f);
    EXPECT_EQ(b[51].filterQ[2], 1.0f);
    EXPECT_EQ(b[52].TC[1], ms(185.7f));
    EXPECT_EQ(b[52].chanOutBtn[2][0], 0);
    EXPECT_EQ(b[53].TC[1], ms(247.6f));
    EXPECT_EQ(b[53].wave[2], kWaveRightIn);
    // 54 to 61: followers driving frequency, cut-off and delay.
    EXPECT_EQ(b[54].TC[0], ms(30));
    // The same formula as EnvRemover's: 30 ms is 1323 samples, and the factor halves a value over
    // them.
    EXPECT_EQ(b[54].envFolFract[0], static_cast<float>(std::exp(std::log(0.5) / double(ms(30)))));
    EXPECT_EQ(b[54].power[1], 0.8f);
    EXPECT_EQ(b[54].mod[0][1], kModAmpl);
    EXPECT_EQ(b[54].modAmp[0][1], pct(100));
    EXPECT_EQ(b[55].filterFreq[5], 20010.0f);
    EXPECT_EQ(b[55].envFolThresh[0], pct(98));
    EXPECT_EQ(b[55].modAmp[2][0], pct(-93));
    EXPECT_EQ(b[55].filterQ[5], 0.01f);
    EXPECT_EQ(b[55].chanOutBtn[2][0], 0);
    EXPECT_EQ(b[55].chanOutAmp[2][0], pct(-50));
    EXPECT_EQ(b[55].DCoffset[1], pct(100));
    EXPECT_EQ(b[56].modAmp[0][0], pct(1000));
    EXPECT_EQ(b[56].TC[1], ms(100));
    EXPECT_EQ(b[56].mod[1][0], kModFilterFrq);
    EXPECT_EQ(b[56].modAmp[1][0], pct(-100));
    // The "EnvFol Time ms" slider's current value of 10.025 ms.
    EXPECT_EQ(b[57].TC[2], ms(10.025f));
    EXPECT_EQ(b[57].chanOutAmp[2][1], pct(15));
    EXPECT_EQ(b[57].wave[6], kWaveLeftIn);
    EXPECT_EQ(b[58].TC[0], ms(90.02f));
    EXPECT_EQ(b[58].modAmp[2][0], pct(208.32f));
    EXPECT_EQ(b[58].mod[1][1], kModMix);
    EXPECT_EQ(b[58].chanOutAmp[0][0], pct(50));
    EXPECT_EQ(b[59].filterFreq[1], 3.0f);
    EXPECT_EQ(b[59].filterQ[1], 1.0f);
    EXPECT_EQ(b[59].chanOutAmp[1][0], pct(55));
    EXPECT_EQ(b[60].freq[1], 300.0f);
    EXPECT_EQ(b[60].modAmp[0][0], pct(50));
    EXPECT_EQ(b[60].mod[1][0], kModRing);
    EXPECT_EQ(b[61].freq[1], 1130.0f);
    EXPECT_EQ(b[61].modAmp[4][1], pct(487));
    EXPECT_EQ(b[61].process[4], kProcSampHold);
    EXPECT_EQ(b[61].TC[4], ms(303));
    // 63 to 66.
    EXPECT_EQ(b[63].chanOutAmp[3][0], pct(240));
    EXPECT_EQ(b[63].modAmp[1][0], pct(-100));
    // 30 ms times the catalogue factor 1.16667 is 35 ms, to six digits.
    EXPECT_TRUE(near6(b[64].TC[4], 35 * 44.1));
    EXPECT_EQ(b[64].envFolThresh[0], pct(5));
    EXPECT_EQ(b[64].mod[2][0], kModRing);
    EXPECT_EQ(b[64].DCoffset[1], pct(100));
    EXPECT_EQ(b[65].power[5], -5.0f);
    EXPECT_EQ(b[65].TC[1], ms(100));
    EXPECT_EQ(b[65].mod[1][1], kModMix);
    EXPECT_EQ(b[65].dest[1][1], 3);
    // A row of Simple Compressor that is off.
    EXPECT_EQ(b[65].oscOn[3], 0);
    EXPECT_EQ(b[65].chanOutAmp[5][1], pct(500));
    EXPECT_EQ(b[66].TC[1], ms(50));
    EXPECT_EQ(b[66].chanOutAmp[0][0], pct(130));
    EXPECT_EQ(b[66].mod[1][0], kModAmpl);
    EXPECT_EQ(b[66].wave[1], kWaveRightIn);
}

}  // namespace
