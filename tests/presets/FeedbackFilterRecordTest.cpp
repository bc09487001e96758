// Feedback, Filter Effects and Filter Utilities records checked against
// values entered by hand: the first feedback program in full, the off rows
// of the filtered noise, and for every program its name, a slider, a link, a
// linked and an unlinked field.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

// Each test gets its own fixture, so every test starts from a freshly zeroed and freshly filled
// bank and never sees another test's copy.
class FeedbackFilterRecords : public ::testing::Test {
protected:
    // Each fill call takes the index of its first program and, as the asserted values show,
    // returns the index after its last one. The starting indices are literals, so these asserts
    // are what tie the three calls together: 67 to 78 is 11 Feedback programs, 78 to 105 is 27
    // Filter Effects and 105 to 121 is 16 Filter Utilities, 54 in all. If a count changes, the
    // test stops here instead of reading shifted records.
    void SetUp() override {
        bank = zeroBank();
        ASSERT_EQ(fillFeedbackPresets(bank.data(), 67), 78);
        ASSERT_EQ(fillFilterEffectsPresets(bank.data(), 78), 105);
        ASSERT_EQ(fillFilterUtilitiesPresets(bank.data(), 105), 121);
    }
    // Indexed by absolute program number, not by position within a category. The tests read up to
    // bank[120], so zeroBank must supply at least 121 records; slots below 67 are not written by
    // these fill calls.
    std::vector<ZrnPreset> bank;
};

// The cut points repeat the fill boundaries from SetUp: 77 gives Feedback, 78 and 104 give Filter
// Effects, 105 and 120 give Filter Utilities. An index under 67 would also yield Feedback, so
// callers pass only 67 to 120.
const char* categoryOf(int index) {
    return index < 78 ? "Feedback" : index < 105 ? "Filter Effects" : "Filter Utilities";
}

// Builds the whole expected record for program 67 and compares it twice: field by field through
// expectRecord, then as raw bytes.
TEST_F(FeedbackFilterRecords, AltFeedbackInFullByteForByte) {
    ZrnPreset e = expectedHeader("Feedback", "Alt Feedback",
                                 "Alternates between two flavors of feedback distortion.", 524288);
    // These three header values are set by hand because the raw byte comparison below covers them;
    // the EXPECTs at the end check them again by name.
    e.lastBuffer = 8463;
    e.disposedFlag = 1651076204;
    e.token = 0;
    // Only rows 0 to 3 are written. Every other row keeps what expectedHeader produced, and the
    // byte comparison requires the filled record to match it there as well.
    const Rows rows = {0, 1, 2, 3};
    put(e.oscOn, rows, {1, 1, 1, 1});
    put(e.wave, rows, {10, 6, 1, 6});
    // Row 0's 0.7 is also the current value of slider 3 below, whose only link is control 16.
    put(e.freq, rows, {0.7f, 440.0f, 440.0f, 0.0f});
    put(e.fBtn, rows, {1, 1, 1, 0});
    put(e.note, rows, {9, 9, 9, 0});
    put(e.oct, rows, {-3, 4, 4, 0});
    put(e.process, rows, {1, 11, 1, 0});
    // Each TC value is the row's quant times 44.1, up to float rounding: -1 gives -44.1, 9 gives
    // 396.9 and 140 gives 6174. The literals are written as the floats the record holds.
    put(e.TC, rows, {-44.100002f, 396.90002f, 6174.0f, 0.0f});
    put(e.envFolFract, rows, {1.0158418f, 0.99825513f, 0.99988776f, 0.0f});
    put(e.pitchTrackInt, rows, {ip(1764), ip(1764), ip(1764), 0.0f});
    put(e.pitchTrackLow, rows, {200, 200, 200, 0});
    put(e.pitchTrackHigh, rows, {40, 40, 40, 0});
    put(e.quant, rows, {-1.0f, 9.0f, 140.0f, 0.05f});
    put(e.DCoffset, rows, {-0.01f, 0.089999996f, 1.4f, 0.0f});
    put(e.phaseDist, rows, {-0.01f, 0.089999996f, 1.4f, 0.0f});
    put(e.power, rows, {-1.0f, 40.0f, 40.0f, 0.0f});
    put(e.filterFreq, rows, {-1.0f, 9.0f, 140.0f, 0.0f});
    put(e.filterQ, rows, {1.0f, 1.0f, 1.0f, 0.0f});
    put(e.numRpts, rows, {1.0f, 1.0f, 1.0f, 0.0f});
    put(e.panel.kOnnS, rows, {1, 1, 1, 0});
    put(e.panel.kFreqBtnS, rows, {1, 1, 1, 0});
    put(e.panel.kHzRptsS, rows, {1, 1, 1, 0});
    // Each inner pair gives column 0 and column 1 of that row, matching the [row][column] indexing
    // that the other tests use on these arrays.
    put2<int16_t>(e.mod, rows, {{9, 1}, {5, 1}, {5, 1}, {1, 1}});
    put2<int16_t>(e.dest, rows, {{1, 1}, {2, 2}, {1, 2}, {0, 0}});
    put2<float>(e.modAmp, rows, {{1, 1}, {1.132f, 1}, {1.5f, 1}, {1, 1}});
    put2<int16_t>(e.chanOutBtn, rows, {{0, 0}, {1, 1}, {1, 1}, {1, 1}});
    // The literals are the exact stored floats, so exact equality can hold. Writing 0.33f would
    // name a different float, just above 0.33, while 0.32999998f is the next float down.
    put2<float>(e.chanOutAmp, rows, {{1, 1}, {0.32999998f, 0.32999998f}, {0.32999998f, 0.32999998f}, {0, 0}});
    put2<float>(e.accPhase, rows, {{3.440161f, 3.440161f}, {0, 0}, {0, 0}, {0, 0}});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{0, 0}, {1, 1}, {1, 1}, {0, 0}});
    // The arguments are the slider index, its name, minimum, maximum and current value, then its
    // link list of control number and factor. The catalogue entry for program 67 repeats slider 3
    // in the same order. Slider 4 drives four controls, each with factor 1.
    slider(e, 0, "DelayMod Depth", 0, 150, 100, {{26, 1}});
    slider(e, 1, "Delay Time ms", 0, 25, 9, {{51, 1}});
    slider(e, 2, "Feedback", 0, 155, 150, {{86, 1}});
    slider(e, 3, "Square Rate Hz", 0.2f, 2, 0.7f, {{16, 1}});
    slider(e, 4, "Wet Mix", 0, 60, 33, {{63, 1}, {64, 1}, {93, 1}, {94, 1}});
    slider(e, 5, "Dry Mix", 0, 60, 0, {{123, 1}, {124, 1}});
    expectRecord(bank[67], e);
    // Nothing masked: the leftover header values count too.
    EXPECT_EQ(std::memcmp(&bank[67], &e, sizeof(ZrnPreset)), 0);
    // Checked again by name, so a failure shows which header value differs, which the raw byte
    // comparison alone cannot show.
    EXPECT_EQ(bank[67].lastBuffer, 8463);
    EXPECT_EQ(bank[67].disposedFlag, 1651076204);
    EXPECT_EQ(bank[67].token, 0);
}

// Program 109 has rows 5 to 7 switched off, yet they still store filter settings, no modulation,
// and an output button set on both columns with gain 1. The test pins down these inactive values.
TEST_F(FeedbackFilterRecords, FilteredNoiseKeepsItsOffRows) {
    const ZrnPreset& p = bank[109];
    // Indexed by r - 5, so row 5 expects 40 and Q 1, row 6 expects 3030 and 41.5, and row 7
    // expects 1394 and 64.5.
    const float freqs[] = {40.0f, 3030.0f, 1394.0f};
    const float qs[] = {1.0f, 41.5f, 64.5f};
    for (int r = 5; r <= 7; ++r) {
        // Tags any failure in this iteration with the row number.
        SCOPED_TRACE(r);
        EXPECT_EQ(p.oscOn[r], 0);
        EXPECT_EQ(p.wave[r], kWaveNoOsc);
        EXPECT_EQ(p.process[r], kProcNone);
        EXPECT_EQ(p.fBtn[r], 0);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(p.mod[r][c], kModNone);
            EXPECT_EQ(p.chanOutBtn[r][c], 1);
            EXPECT_EQ(p.chanOutAmp[r][c], 1.0f);
        }
        EXPECT_EQ(p.filterFreq[r], freqs[r - 5]);
        EXPECT_EQ(p.filterQ[r], qs[r - 5]);
    }
    // Past the end of every list: control 0 with factor 1.
    for (int s = 0; s < 6; ++s)
        for (int k = 3; k < kLinksPerSlider; ++k) {
            // The catalogue gives program 109 six sliders, so every slider is covered. Each slot
            // from 3 on must hold the empty filler.
            EXPECT_EQ(p.panel.marked[s][k], 0);
            EXPECT_EQ(p.panel.linkScaling[s][k], 1.0f);
        }
}

// Collects every active row with process code 0 across all 54 programs. The loops visit programs
// and then rows in ascending order, so the expected list must be sorted the same way for the
// vector comparison to pass.
TEST_F(FeedbackFilterRecords, FourteenRowsStoreProcessCodeZero) {
    std::vector<std::pair<int, int>> found;
    for (int i = 67; i < 121; ++i)
        for (int r = 0; r < kNumRows; ++r)
            if (bank[i].oscOn[r] && bank[i].process[r] == 0) found.emplace_back(i, r);
    const std::vector<std::pair<int, int>> expected = {
        {67, 3}, {72, 3}, {73, 3}, {74, 3}, {80, 7}, {86, 7}, {96, 3},
        {102, 7}, {105, 1}, {110, 1}, {111, 1}, {113, 7}, {118, 1}, {119, 7}};
    EXPECT_EQ(found, expected);
    // Each such row must read stereo input, keep its column 0 output button on and send gain 0 to
    // column 1.
    for (const auto& [i, r] : found) {
        EXPECT_EQ(bank[i].wave[r], kWaveStereoIn) << i;
        EXPECT_EQ(bank[i].chanOutBtn[r][0], 1) << i;
        EXPECT_EQ(bank[i].chanOutAmp[r][1], 0.0f) << i;
    }
}

// In program 70, rows 0 and 2 send equal and opposite gains to the two output columns. The second
// link of sliders 5 and 6 carries factor -1, and the catalogue entry for program 70 repeats slider
// 6's link.
TEST_F(FeedbackFilterRecords, EchoThreeInvertsTheRightChannel) {
    const ZrnPreset& p = bank[70];
    EXPECT_EQ(p.chanOutAmp[0][0], 0.79999995f);
    EXPECT_EQ(p.chanOutAmp[0][1], -0.79999995f);
    EXPECT_EQ(p.chanOutAmp[2][0], 0.79999995f);
    EXPECT_EQ(p.chanOutAmp[2][1], -0.79999995f);
    EXPECT_EQ(p.panel.marked[5][1], 94);
    EXPECT_EQ(p.panel.linkScaling[5][1], -1.0f);
    EXPECT_EQ(p.panel.marked[6][1], 34);
    EXPECT_EQ(p.panel.linkScaling[6][1], -1.0f);
    // Same delay length that StoredDelayLengths expects for program 70.
    EXPECT_EQ(p.maxDelaySamples, 262144);
}

// Program 100 uses exactly eight link slots on each of sliders 0 to 2 and every slot on slider 3.
// Sliders 4 onward are empty and have blank names.
TEST_F(FeedbackFilterRecords, CMajorResonatorsHoldTheirListsAsStored) {
    const ZrnPreset& p = bank[100];
    EXPECT_STREQ(p.panel.kDescS[2], "Feedback");
    EXPECT_EQ(p.panel.sliderMin[2], 0.0f);
    EXPECT_EQ(p.panel.sliderMax[2], 99.0f);
    // 85.041f is the stored float, compared exactly.
    EXPECT_EQ(p.panel.sliderCurrent[2], 85.041f);
    // Column 0 of modAmp holds the same value in every row.
    for (int r = 0; r < kNumRows; ++r) EXPECT_EQ(p.modAmp[r][0], 0.84999996f) << r;
    for (int s = 0; s <= 2; ++s)
        for (int k = 0; k < kLinksPerSlider; ++k) {
            // Labels failures with the slider and slot, for example "2 9".
            SCOPED_TRACE(std::to_string(s) + " " + std::to_string(k));
            // The first eight slots must be linked; from slot 8 on they must hold the filler,
            // control 0 with factor 1.
            if (k < 8) {
                EXPECT_NE(p.panel.marked[s][k], 0);
            } else {
                EXPECT_EQ(p.panel.marked[s][k], 0);
                EXPECT_EQ(p.panel.linkScaling[s][k], 1.0f);
            }
        }
    // Slider 3 fills every slot. The slot-15 check below stays in range only if kLinksPerSlider is
    // at least 16.
    for (int k = 0; k < kLinksPerSlider; ++k) EXPECT_NE(p.panel.marked[3][k], 0) << k;
    EXPECT_EQ(p.panel.marked[3][15], 244);
    for (int s = 4; s < kNumSliders; ++s) {
        EXPECT_EQ(p.panel.marked[s][0], 0);
        // A zero first character means the slider's name is empty.
        EXPECT_EQ(p.panel.kDescS[s][0], 0);
    }
}

TEST_F(FeedbackFilterRecords, StoredDelayLengths) {
    // Every program not listed is expected to store 1. Only 67 to 120 are checked, so the lower
    // entries of the vector are unused. The lists name 12 programs at 524288, 5 at 262144 and 2 at
    // 65536, which leaves 35 at 1.
    std::vector<int32_t> expected(121, 1);
    for (int i : {67, 68, 69, 71, 72, 73, 74, 76, 77, 80, 87, 107}) expected[i] = 524288;
    for (int i : {70, 75, 86, 89, 95}) expected[i] = 262144;
    expected[83] = expected[84] = 65536;
    // Streams the index, so a failure names the program.
    for (int i = 67; i < 121; ++i) EXPECT_EQ(bank[i].maxDelaySamples, expected[i]) << i;
}

// One entry per program, 67 to 120 in order. Going by the entry for 67, which matches the slider
// calls in AltFeedbackInFullByteForByte, the fields are: index, name, number of sliders, and oscOn
// of rows 0 to 7 as a bit string. Then come one slider's index, name, minimum, maximum and current
// value, and one of its links as slot, control and factor.
const CatalogueEntry kCatalogue[] = {
    {67, "Alt Feedback", 6, "11110000", 3, "Square Rate Hz", 0.2f, 2, 0.7f, 0, 16, 1},
    {68, "Echo/Feedback 1", 7, "11101000", 5, "Wet Mix", 0, 32, 15, 3, 63, 0.62f},
    {69, "Echo/Feedback 2", 7, "11101000", 5, "Wet Mix", 0, 125, 63, 1, 94, 0.9999998f},
    {70, "Echo/Feedback 3", 7, "11101000", 6, "Dry Mix", 0, 160, 80, 1, 34, -1},
    {71, "Echo/Feedback Vibrato", 7, "11101000", 3, "Filter LFO hz", 0.2f, 20, 5.000002f, 0, 136, 1},
    {72, "EnvFol->Feedback", 7, "11110000", 2, "EnvFol Time ms", 1, 50, 5.018f, 0, 21, 1},
    {73, "EnvFol->Feedback2", 7, "11110000", 0, "Delay Time ms", 0, 100, 47.699997f, 0, 51, 1},
    {74, "EnvFol->Feedback3", 7, "11110000", 4, "Feedback", 0, 175, 170, 0, 86, 1},
    {75, "Sitar Drone", 4, "11000000", 1, "Feedback", 150, 198, 198, 0, 56, 1},
    {76, "Sitar Drone Sweep", 6, "11100000", 2, "LFO Rate BPM", 0, 60, 2.9999998f, 0, 76, 1},
    {77, "Sitar Drone Vibrato", 6, "11100000", 3, "Delay Mod Depth", 0, 10, 1, 0, 86, 1},
    {78, "Auto-Wah", 6, "11101000", 2, "Lowpass Freq Hz", 30, 3000, 1000, 0, 51, 1},
    {79, "Boo Hoo Wah", 6, "11100000", 3, "Delay Mod Depth", 0, 100, 100, 0, 26, 1},
    {80, "Bullhorn", 7, "11101001", 4, "Feedback", 0, 150, 80.00001f, 0, 146, 1},
    {81, "Chopper", 7, "11001001", 2, "PanMod Depth", 0, 100, 100, 0, 29, 1},
    {82, "Dual Swept Lowpass", 6, "11100100", 2, "Lowpass Freq Hz", 30, 1000, 500.00003f, 1, 171, 2},
    {83, "EnvFol Wah", 6, "11101111", 3, "EnvFol Time ms", 5, 100, 30, 0, 21, 1},
    {84, "Four-Fold Wah", 6, "11101111", 2, "Q Slope", 1, 25, 3.5f, 0, 52, 1},
    {85, "Horkizer", 6, "11101000", 0, "FilterMod Depth", 0, 100, 49.999996f, 0, 26, 1},
    {86, "Megaphone", 7, "11101111", 3, "Delay Time ms", 0, 300, 150, 1, 201, 0.2f},
    {87, "Psychoacoustic Bass Boost", 5, "11110000", 2, "Raise to Power", 0.6f, 1, 0.7f, 0, 81, 1},
    {88, "Quad Swept Lowpass", 6, "11111110", 2, "Lowpass Freq Hz", 20, 1000, 200, 3, 201, 4},
    {89, "Random S/H Filter", 6, "11101000", 1, "Filter Freq Mod Depth", 0, 80, 59.999996f, 0, 146, 1},
    {90, "S/H Mod FilterBlips", 6, "11111010", 1, "FilterMod Depth", 0, 100, 89.99999f, 3, 149, 1},
    {91, "Surf Noise", 5, "11111111", 3, "BndPass ModDpth", 0, 100, 90, 7, 239, 0.8888889f},
    {92, "Swept Bandpass", 6, "11100000", 1, "FilterMod Depth", 0, 95, 80, 0, 26, 1},
    {93, "Swept Lowpass", 6, "11100000", 4, "Wet Mix", 0, 100, 80, 1, 64, 1},
    {94, "Swept 4-Pole Lowpass", 6, "11100100", 2, "Lowpass Freq Hz", 40, 2000, 999.99994f, 1, 171, 1},
    {95, "Triggered Wah", 6, "11100000", 3, "EnvFol Time ms", 5, 200, 40, 1, 81, 1},
    {96, "Triggered Wah + Dist", 7, "11110000", 2, "Filter Q ", 1, 10, 5, 0, 82, 1},
    {97, "UFO Descending", 7, "11110000", 2, "Descent Rate hz", 0.01f, 0.39999998f, 0.19999999f, 0, 46, 1},
    {98, "VelvetChimes - AMaj", 4, "11111111", 0, "Bandpass Frq Hz", 20, 1000, 440, 6, 111, 1.3347727f},
    {99, "VelvetChimes - Cdim7", 4, "11111111", 2, "Feedback", 0, 99, 88.011f, 7, 236, 1},
    {100, "VelvetChimes - CMaj", 4, "11111111", 0, "Bandpass Frq Hz", 20, 1000, 261.59998f, 7, 231, 2.0003824f},
    {101, "VelvetChimes - Octs", 4, "11111111", 3, "Output Volume", 0, 2000, 1000, 15, 244, 1},
    {102, "Water Drips", 7, "11110001", 4, "FiltMod Depth", 0, 200, 90, 0, 59, 1},
    {103, "Winchester Wah", 6, "11101110", 2, "FilterMod Depth", 0, 200, 90, 1, 149, 0.11111111f},
    {104, "Wind Noise", 5, "11111111", 0, "Filter Cutoffs", 40, 1000, 300, 3, 201, 0.6666667f},
    {105, "Bandpass", 4, "11000000", 0, "Cutoff Freq Hz", 20, 5000, 500.00003f, 0, 21, 1},
    {106, "BS Filter", 1, "11000000", 0, "% BS Reduction", 0, 100, 100, 1, 34, 1},
    {107, "Cardboard Tube", 6, "11100010", 1, "Feedback", -120, 0, -100, 0, 56, 1},
    {108, "DC Offset Filter", 3, "11100000", 0, "Cutoff Freq hz", 10, 100, 10, 2, 81, 1},
    {109, "Filtered Noise", 6, "11111000", 4, "Bandpass Mix", 0, 160, 80, 1, 124, 1},
    {110, "Highpass", 4, "11000000", 1, "Q Slope", 0.1f, 100, 0.99999994f, 0, 22, 1},
    {111, "Lowpass", 4, "11000000", 2, "Wet Mix", 0, 400, 260, 1, 34, 1},
    {112, "Notch Filter", 4, "11111111", 2, "Feedfwd Gain", 0, 300, 250, 11, 119, 1},
    {113, "Phone Bandwidth", 6, "11100001", 3, "Q Slope", 1, 4, 1.5f, 2, 52, 0.5f},
    {114, "Pseudo-Stereo", 3, "11111111", 0, "Lowest Band Hz", 4, 120, 100, 7, 231, 128},
    {115, "Simple Graphic EQ", 6, "11111111", 5, "3.2 kHz & above", 0, 500, 200, 5, 244, 1},
    {116, "Simple Noise Reduction", 5, "11000000", 3, "Q Slope", 0.1f, 0.5f, 0.25f, 0, 52, 1},
    {117, "Single-End Noise Reduction", 6, "11000000", 1, "EnvFol Thresh", 0, 100, 0, 0, 22, 1},
    {118, "Vocal Pop Remover", 4, "11000000", 2, "Wet Mix", 0, 400, 160, 1, 34, 1},
    {119, "Whisper", 6, "11000001", 2, "Hipass Freq Hz", 10, 10000, 5000.0005f, 0, 51, 1},
    {120, "Wind Noise Filter", 3, "00100000", 0, "Cutoff Freq Hz", 20, 500, 150, 0, 81, 1},
};

// The set counts distinct indices, so a duplicated entry leaves the count short of 54.
TEST_F(FeedbackFilterRecords, CatalogueOfEveryProgram) {
    std::set<int> seen;
    for (const CatalogueEntry& c : kCatalogue) {
        // The category to expect is derived from the index through categoryOf.
        expectCatalogue(bank[c.index], c, categoryOf(c.index));
        seen.insert(c.index);
    }
    EXPECT_EQ(seen.size(), 54u);
}

// Text is compared exactly, so the double space after filter's, the trailing blanks and the two
// spaces after etc.). must all survive. Trimming or collapsing spaces would fail these checks.
TEST_F(FeedbackFilterRecords, CommentsKeepTheirBlanks) {
    EXPECT_STREQ(bank[78].panel.kCommentS,
                 "Auto-Wah. A triangle wave controls a lowpass filter's  cutoff frequency, along with "
                 "the amount of distortion.");
    EXPECT_STREQ(bank[105].panel.kCommentS, "Second-order bandpass filter. ");
    EXPECT_STREQ(bank[118].panel.kCommentS,
                 "Remove vocal pops ('P's and 'B's, etc.).  Highpass filters the signal to get rid of "
                 "the strong low frequency burst.");
    EXPECT_STREQ(bank[98].panel.kCommentS,
                 "8 Resonators are tuned to A4, B4, C#4... A5. The resulting effect is related to that "
                 "produced by singing into a piano with the damper pedal on.");
    // The same trailing blank appears in the catalogue entry for program 96.
    EXPECT_STREQ(bank[96].panel.kDescS[2], "Filter Q ");
    // The lowercase hz is kept as stored.
    EXPECT_STREQ(bank[68].panel.kDescS[1], "Lowpass Freq hz");
    EXPECT_EQ(bank[68].process[2], kProcBandPass);
}

// Per program one field that a slider drives and one that no slider does,
// as the patch tables give them.
TEST_F(FeedbackFilterRecords, PatchValuesOfEveryProgram) {
    // A const reference, used only to shorten the many lookups below; it makes no copy of the
    // bank.
    const std::vector<ZrnPreset>& b = bank;
    // Feedback.
    EXPECT_EQ(b[68].chanOutAmp[1][0], 0.093f);
    EXPECT_EQ(b[68].modAmp[1][0], 0.79999995f);
    EXPECT_EQ(b[69].chanOutAmp[2][1], 0.6299999f);
    EXPECT_EQ(b[69].modAmp[1][0], 0.5f);
    EXPECT_EQ(b[70].filterFreq[2], 499.99997f);
    EXPECT_EQ(b[70].TC[0], 6615.0005f);
    // Program 70 row 1 has its column 0 output button off yet still stores a gain of 0.7; both
    // values are checked.
    EXPECT_EQ(b[70].chanOutBtn[1][0], 0);
    EXPECT_EQ(b[70].chanOutAmp[1][0], 0.7f);
    EXPECT_EQ(b[71].TC[1], 17640.0f);
    EXPECT_EQ(b[71].freq[4], 5.000002f);
    EXPECT_EQ(b[71].modAmp[4][0], 0.59999996f);
    EXPECT_EQ(b[72].TC[0], 221.29382f);
    EXPECT_EQ(b[72].envFolFract[0], 0.99687266f);
    EXPECT_EQ(b[72].mod[0][0], kModModA);
    EXPECT_EQ(b[72].modAmp[0][0], 2.8999999f);
    EXPECT_EQ(b[73].TC[1], 2103.57f);
    EXPECT_EQ(b[73].envFolThresh[0], 0.747f);
    EXPECT_EQ(b[73].modAmp[2][0], 0.79999995f);
    EXPECT_EQ(b[74].TC[0], 2205.0f);
    EXPECT_EQ(b[74].envFolFract[0], 0.9996857f);
    EXPECT_EQ(b[74].mod[0][0], kModDelay);
    EXPECT_EQ(b[74].dest[0][0], 1);
    EXPECT_EQ(b[75].TC[1], 308.7f);
    EXPECT_EQ(b[75].modAmp[0][0], 0.14999999f);
    EXPECT_EQ(b[75].dest[1][0], 1);
    EXPECT_EQ(b[76].freq[2], 0.049999997f);
    EXPECT_EQ(b[76].fBtn[2], 3);
    // In program 76 row 2, the frequency button and the panel's kHzRptsS hold the same value, 3,
    // as the two do row by row in program 67.
    EXPECT_EQ(b[76].panel.kHzRptsS[2], 3);
    EXPECT_EQ(b[76].power[2], 1.0f);
    EXPECT_EQ(b[76].panel.kNoteBtnS[2], 1);
    EXPECT_EQ(b[77].freq[2], 3.9999998f);
    EXPECT_EQ(b[77].modAmp[2][0], 0.01f);
    EXPECT_EQ(b[77].chanOutAmp[1][0], 1.8f);
    EXPECT_EQ(b[77].modAmp[0][0], 0.14999999f);
    // Filter Effects.
    EXPECT_EQ(b[78].filterQ[1], 5.0f);
    EXPECT_EQ(b[78].power[4], 1.4f);
    EXPECT_EQ(b[78].mod[0][1], kModPower);
    EXPECT_EQ(b[78].dest[0][1], 2);
    EXPECT_EQ(b[79].TC[0], 15435.001f);
    EXPECT_EQ(b[79].envFolFract[0], 0.9999551f);
    EXPECT_EQ(b[79].mod[0][0], kModFilterFrq);
    EXPECT_EQ(b[80].filterFreq[1], 601.0301f);
    EXPECT_EQ(b[80].filterQ[2], 1.0f);
    EXPECT_EQ(b[80].chanOutAmp[2][0], 7.0f);
    EXPECT_EQ(b[81].filterQ[1], 10.01f);
    EXPECT_EQ(b[81].modAmp[4][0], 0.099999994f);
    EXPECT_EQ(b[82].filterFreq[5], 1000.00006f);
    // 3.1415927f is pi rounded to float.
    EXPECT_EQ(b[82].initPhase[0], 3.1415927f);
    EXPECT_EQ(b[83].TC[0], 1323.0f);
    EXPECT_EQ(b[83].TC[7], 2072.7002f);
    EXPECT_EQ(b[84].freq[0], 0.30000004f);
    EXPECT_EQ(b[84].TC[5], 837.9001f);
    EXPECT_EQ(b[85].freq[0], 3.0f);
    EXPECT_EQ(b[85].power[4], 1.4f);
    EXPECT_EQ(b[86].filterFreq[5], 700.00006f);
    EXPECT_EQ(b[86].TC[6], 1323.0f);
    EXPECT_EQ(b[86].chanOutAmp[0][0], 2.0f);
    EXPECT_EQ(b[87].chanOutAmp[0][0], 0.79999995f);
    EXPECT_EQ(b[87].TC[0], 44.100002f);
    EXPECT_EQ(b[87].chanOutAmp[2][0], 14.069758f);
    EXPECT_EQ(b[88].freq[4], 0.08333334f);
    EXPECT_EQ(b[88].fBtn[4], 3);
    EXPECT_EQ(b[88].chanOutAmp[0][1], 0.5f);
    EXPECT_EQ(b[89].TC[0], 7056.001f);
    EXPECT_EQ(b[89].filterFreq[4], 30.0f);
    EXPECT_EQ(b[89].filterQ[4], 0.7f);
    EXPECT_EQ(b[90].TC[4], 2205.0f);
    EXPECT_EQ(b[90].freq[4], 8.199999f);
    EXPECT_EQ(b[90].wave[4], kWaveSaw);
    EXPECT_EQ(b[91].filterFreq[6], 200.0f);
    EXPECT_EQ(b[91].modAmp[7][1], 0.79999995f);
    EXPECT_EQ(b[91].initPhase[3], 4.0317106f);
    EXPECT_EQ(b[92].filterFreq[1], 1000.0f);
    EXPECT_EQ(b[92].initPhase[0], 3.1415927f);
    EXPECT_EQ(b[93].chanOutAmp[1][0], 0.79999995f);
    EXPECT_EQ(b[93].chanOutAmp[0][1], 0.5f);
    EXPECT_EQ(b[94].filterFreq[5], 999.99994f);
    EXPECT_EQ(b[94].modAmp[1][0], 1.0f);
    EXPECT_EQ(b[94].dest[1][0], 5);
    EXPECT_EQ(b[95].TC[2], 1764.0001f);
    EXPECT_EQ(b[95].envFolFract[0], 0.99960715f);
    EXPECT_EQ(b[95].chanOutAmp[0][0], 0.5f);
    EXPECT_EQ(b[96].power[1], 1.4f);
    EXPECT_EQ(b[96].TC[0], 1323.0f);
    EXPECT_EQ(b[96].envFolFract[0], 0.9994762f);
    EXPECT_EQ(b[97].freq[1], 0.19999999f);
    EXPECT_EQ(b[97].modAmp[1][0], -0.5f);
    EXPECT_EQ(b[98].filterFreq[2], 554.39996f);
    EXPECT_EQ(b[98].modAmp[3][0], 0.85025f);
    EXPECT_EQ(b[98].mod[3][0], kModMix);
    EXPECT_EQ(b[98].dest[3][0], 3);
    EXPECT_EQ(b[99].filterFreq[4], 523.3f);
    EXPECT_EQ(b[99].dest[4][0], 4);
    EXPECT_EQ(b[100].filterFreq[6], 493.9f);
    EXPECT_EQ(b[100].chanOutAmp[6][1], 20.0f);
    EXPECT_EQ(b[101].filterFreq[7], 7040.0f);
    EXPECT_EQ(b[101].dest[7][0], 7);
    EXPECT_EQ(b[102].TC[1], 5292.0f);
    EXPECT_EQ(b[102].modAmp[2][0], 10.0f);
    EXPECT_EQ(b[102].mod[0][0], kModSH);
    EXPECT_EQ(b[103].filterFreq[6], 4000.0005f);
    EXPECT_EQ(b[103].power[5], 1.1999999f);
    EXPECT_EQ(b[103].TC[4], 1323.0f);
    EXPECT_EQ(b[104].filterQ[2], 4.666667f);
    EXPECT_EQ(b[104].initPhase[5], 0.7679449f);
    // Filter Utilities.
    EXPECT_EQ(b[105].filterFreq[0], 500.00003f);
    EXPECT_EQ(b[105].chanOutAmp[0][0], 0.84f);
    EXPECT_EQ(b[106].chanOutAmp[0][0], 1.0f);
    // Program 106 sends its two rows to column 0 with opposite signs, 1 and -1.
    EXPECT_EQ(b[106].chanOutAmp[1][0], -1.0f);
    EXPECT_EQ(b[107].TC[1], 141.12f);
    EXPECT_EQ(b[107].chanOutAmp[1][0], 0.66699994f);
    EXPECT_EQ(b[107].modAmp[2][1], 1.0f);
    EXPECT_EQ(b[107].filterQ[6], 0.1f);
    EXPECT_EQ(b[108].filterFreq[2], 10.0f);
    EXPECT_EQ(b[108].filterQ[2], 1.0f);
    EXPECT_EQ(b[108].modAmp[0][0], 2.0f);
    EXPECT_EQ(b[109].filterFreq[3], 1000.0f);
    EXPECT_EQ(b[109].mod[4][0], kModMix);
    EXPECT_EQ(b[109].dest[4][0], 3);
    EXPECT_EQ(b[110].filterQ[0], 0.99999994f);
    EXPECT_EQ(b[110].chanOutAmp[0][0], 2.2f);
    EXPECT_EQ(b[111].chanOutAmp[0][1], 2.6f);
    EXPECT_EQ(b[111].process[0], kProcLowPass);
    EXPECT_EQ(b[112].modAmp[5][1], 2.5f);
    EXPECT_EQ(b[112].chanOutAmp[4][0], 2.0f);
    EXPECT_EQ(b[113].filterQ[2], 1.125f);
    EXPECT_EQ(b[113].filterQ[1], 0.75f);
    EXPECT_EQ(b[113].chanOutAmp[1][0], 2.5f);
    EXPECT_EQ(b[114].filterFreq[7], 12800.0f);
    // Program 114 row 1 has its column 0 button off while its gain stays at 2.
    EXPECT_EQ(b[114].chanOutBtn[1][0], 0);
    EXPECT_EQ(b[114].chanOutAmp[1][0], 2.0f);
    EXPECT_EQ(b[115].chanOutAmp[7][1], 2.0f);
    EXPECT_EQ(b[115].filterQ[3], 2.0f);
    EXPECT_EQ(b[116].TC[0], 220.50002f);
    EXPECT_EQ(b[116].envFolFract[0], 0.9968614f);
    EXPECT_EQ(b[116].chanOutAmp[0][0], 0.5f);
    EXPECT_EQ(b[117].filterQ[1], 0.25f);
    EXPECT_EQ(b[117].mod[0][0], kModFilterFrq);
    EXPECT_EQ(b[117].dest[0][0], 1);
    EXPECT_EQ(b[118].chanOutAmp[0][0], 1.5999999f);
    EXPECT_EQ(b[118].filterQ[0], 2.0f);
    EXPECT_EQ(b[119].filterFreq[1], 5000.0005f);
    EXPECT_EQ(b[119].chanOutAmp[0][0], 2.5f);
    EXPECT_EQ(b[119].process[0], kProcHighPass);
    EXPECT_EQ(b[120].filterFreq[2], 150.0f);
    EXPECT_EQ(b[120].process[2], kProcHighPass);
    // Frequency units of rows without an oscillator in the first utilities.
    EXPECT_EQ(b[109].fBtn[0], 0);
    // Program 108 stores different values on rows 0 and 2, and program 112 does the same on rows 2
    // and 4, so a single value per program would fail these checks.
    EXPECT_EQ(b[108].fBtn[0], 1);
    EXPECT_EQ(b[108].fBtn[2], 2);
    EXPECT_EQ(b[112].fBtn[4], 2);
    EXPECT_EQ(b[112].fBtn[2], 1);
    // Integer patterns stay integer patterns.
    EXPECT_EQ(std::bit_cast<uint32_t>(b[90].pitchTrackInt[0]), 1764u);
}

}  // namespace
