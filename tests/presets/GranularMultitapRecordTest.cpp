// The Granular and Multitap programs checked against values entered by hand:
// for every program its name, a slider with one link, a field a slider drives
// and a field none does, plus the records' odd stored values (old Hz codes,
// counters, a negative zero, fields a slider has not given yet).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

class GranularMultitap : public ::testing::Test {
protected:
    void SetUp() override {
        bank = zeroBank();
        ASSERT_EQ(fillGranularPresets(bank.data(), 146), 164);
        ASSERT_EQ(fillMultitapPresets(bank.data(), 174), 189);
    }
    std::vector<ZrnPreset> bank;
};

// Comparing bit patterns tells -0.0 from +0.0 and checks the exact stored float. EXPECT_EQ on the
// floats themselves treats the two zeros as equal.
uint32_t bitsOf(float f) { return std::bit_cast<uint32_t>(f); }

enum class Field { Freq, InitPhase, TC, Power, FilterFreq, FilterQ, ModA, ModB, OutL, OutR };

// Reads row r of the chosen field. ModA and ModB are modAmp's slots, and OutL and OutR are
// chanOutAmp's channels.
float fieldOf(const ZrnPreset& p, int r, Field f) {
    switch (f) {
        case Field::Freq: return p.freq[r];
        case Field::InitPhase: return p.initPhase[r];
        case Field::TC: return p.TC[r];
        case Field::Power: return p.power[r];
        case Field::FilterFreq: return p.filterFreq[r];
        case Field::FilterQ: return p.filterQ[r];
        case Field::ModA: return p.modAmp[r][0];
        case Field::ModB: return p.modAmp[r][1];
        case Field::OutL: return p.chanOutAmp[r][0];
        case Field::OutR: return p.chanOutAmp[r][1];
    }
    return 0.0f;
}

// One expected stored float: program index, row, field and value.
struct RowValue {
    int index;
    int row;
    Field field;
    float value;
};

// One line per program: name, sliders in use, rows on, and a slider with one
// of its links.
const CatalogueEntry kGranular[] = {
    {146, "Auto Freeze Pan", 7, "11100011", 3, "Capture Rate Hz", 0.1f, 4, 0.50000006f, 0, 16, 1},
    {147, "Auto Freeze Pan 2", 7, "11100011", 0, "Delay Time ms", 100, 800, 283.12885f, 0, 81, 1},
    {148, "Capture & Loop", 7, "11100001", 0, "Power (width)", -100, -1, -50.000004f, 0, 21, 1},
    {149, "DoubleFreeze", 7, "11101111", 4, "Init Phase2 \xA1", 0, 120, 80, 0, 139, 1},
    {150, "Freeze", 6, "11100001", 2, "Feedback", 0, 200, 196, 0, 86, 1},
    {151, "Freeze Boing", 7, "11100011", 4, "Boing Depth", 0, 40, 20, 0, 206, 1},
    {152, "Freeze Boing discrete", 7, "11100011", 1, "Delay Time ms", 0, 500, 187.5f, 0, 81, 1},
    {153, "Freeze Boingfest", 7, "11100011", 4, "Boing shape", -100, 100, -60, 0, 201, 1},
    {154, "Freeze Pan", 7, "11100011", 2, "Feedback", 150, 199.8f, 199.8f, 0, 86, 1},
    {155, "Granular Stretch Echo", 6, "11111111", 1, "Init Phase1 \xA1", 0, 90, 78.799995f, 0, 19, 1},
    {156, "Granular Stretch Echo 2", 6, "11111111", 5, "Output Volume", 0, 500, 250, 7, 244, 1},
    {157, "Granular Synth", 7, "11111111", 2, "ms Time", 100, 500, 214, 4, 231, 1},
    {158, "Granular Synth 2", 7, "11111111", 1, "Power (width)", -20, -1, -1.9999995f, 0, 21, 1},
    {159, "Reverse Playback 1 Sec.", 3, "11111111", 1, "Delay Time ms.", 0, 4000, 1000, 1, 171, 1},
    {160, "Reverse Playback 2 Sec.", 3, "11111111", 0, "LFO Mod Rate hz", 0, 10, 0.49999997f, 2, 106, 1},
    {161, "Reverse Stutter", 5, "11101111", 2, "Delay Time ms", 0, 550, 550, 1, 171, 0.4090909f},
    {162, "Stutter", 7, "11111111", 1, "Power (width)", -100, -1, -9.999997f, 0, 21, 1},
    {163, "Stutter Pan", 7, "11111111", 3, "Pan Rate Hz", 0, 4, 1.9999999f, 0, 106, 1},
};

// Captions are compared as stored. 178's keeps its leading blank, and 183's link factor is
// negative (-1.4).
const CatalogueEntry kMultitap[] = {
    {174, "Dual WaveVerb", 4, "11111111", 0, "Delay Time ms", 0, 100, 23, 5, 201, 3.173913f},
    {175, "EchoVerb", 4, "11111111", 1, "Lowpass Freq Hz", 20, 250, 130, 1, 231, 0.6666667f},
    {176, "Mandolin Bells", 7, "11100011", 1, "Feedback", 170, 200, 195.85602f, 0, 86, 1},
    {177, "Multi-Delay Bell", 3, "11111111", 1, "Wet Mix", 0, 250, 87.5f, 6, 153, 2},
    {178, "Multitap", 4, "11111111", 0, " Delay Time ms", 0, 200, 100, 2, 111, 1.39f},
    {179, "VemoVerb", 6, "11111111", 4, "Wet Mix (Left)", 0, 200, 120.00001f, 0, 33, 1},
    {180, "PreEchoes 1", 7, "11101111", 0, "Delay Time ms", 0, 278, 278, 1, 141, 0.7446043f},
    {181, "PreEchoes 2", 7, "11101111", 2, "Feedfwd", 0, 100, 100, 3, 146, 2},
    {182, "PreEchoes 3", 4, "11111111", 1, "Inter-stage gain", 0, 161.8034f, 125.00001f, 0, 26, 1},
    {183, "ShroedVerb 1", 4, "11111111", 3, "Output Volume", 0, 70, 50, 2, 213, -1.4f},
    {184, "ShroedVerb 2", 4, "11111111", 0, "Delay Time ms", 0, 500, 51, 4, 141, 1.3941176f},
    {185, "Train Station", 5, "11111111", 2, "Long Delay ms", 10, 242, 121, 1, 201, 0.8016529f},
    {186, "Verb 1", 5, "11111110", 1, "Long Time ms", 0, 100, 29, 2, 201, 1.4827586f},
    {187, "Verb 2", 5, "11111111", 3, "Wet Mix", 0, 300, 160.00002f, 5, 243, 1},
    {188, "WaveVerb", 5, "11111111", 2, "Lowpass Q", 0, 0.19999999f, 0.099999994f, 0, 202, 1},
};

// For every program a field that a slider drives and one that none does
// (both linked in 182, which has no unlinked value).
const RowValue kValues[] = {
    {146, 2, Field::TC, 11025},          {146, 6, Field::ModA, 0.79999995f},
    {147, 2, Field::ModA, 1.8444133f},   {147, 0, Field::Power, -50},
    {148, 0, Field::Power, -50.000004f}, {148, 0, Field::InitPhase, 1.5707964f},
    {149, 4, Field::InitPhase, 1.3962634f}, {149, 2, Field::ModA, 1.995f},
    {150, 2, Field::ModA, 1.9599999f},   {150, 0, Field::Freq, 0.0802215f},
    {151, 6, Field::ModA, 0.19999999f},  {151, 0, Field::Freq, 0.07993591f},
    {152, 2, Field::TC, 8268.751f},      {152, 0, Field::Freq, 0.07993591f},
    {153, 6, Field::Power, -60},         {153, 0, Field::Power, -50},
    {154, 2, Field::ModA, 1.998f},       {154, 0, Field::Freq, 0.025557216f},
    {155, 0, Field::InitPhase, 1.3753194f}, {155, 4, Field::TC, 15876.001f},
    {156, 7, Field::OutR, 2.5f},         {156, 7, Field::TC, 15876.001f},
    {157, 7, Field::TC, 9437.4f},        {157, 0, Field::Freq, 5.304f},
    {158, 0, Field::Power, -1.9999995f}, {158, 0, Field::ModA, 1},
    {159, 5, Field::TC, 44100},          {159, 7, Field::InitPhase, 3.1415927f},
    {160, 3, Field::Freq, 0.49999997f},  {160, 0, Field::InitPhase, 4.712389f},
    {161, 5, Field::TC, 9922.5f},        {161, 1, Field::InitPhase, 2.0943952f},
    {162, 0, Field::Power, -9.999997f},  {162, 1, Field::ModA, 1},
    {163, 3, Field::Freq, 1.9999999f},   {163, 3, Field::ModA, 0.79999995f},
    {174, 6, Field::TC, 3219.3003f},     {174, 3, Field::ModA, 2},
    {175, 7, Field::FilterFreq, 86.66667f}, {175, 7, Field::ModB, 2},
    {176, 2, Field::ModA, 1.9585601f},   {176, 6, Field::Power, -50},
    {177, 4, Field::OutL, 1.75f},        {177, 0, Field::ModA, 1},
    {178, 3, Field::TC, 6129.9004f},     {178, 0, Field::OutR, 1},
    {179, 0, Field::OutL, 1.2f},         {179, 6, Field::OutL, -2.7459998f},
    {180, 4, Field::TC, 9128.701f},      {180, 0, Field::OutL, 0.188f},
    {181, 4, Field::ModA, 2},            {181, 2, Field::OutL, 0.75f},
    {182, 0, Field::ModA, 1.25f},        {182, 2, Field::TC, 6813.824f},
    {183, 6, Field::OutL, -0.7f},        {183, 0, Field::ModB, 5},
    {184, 4, Field::TC, 3135.5103f},     {184, 5, Field::ModB, 2},
    {185, 6, Field::TC, 4277.7f},        {185, 0, Field::ModA, 0.099999994f},
    {186, 6, Field::TC, 1896.3f},        {186, 0, Field::Freq, 2},
    {187, 7, Field::OutL, 1.6000001f},   {187, 2, Field::OutL, 1},
    {188, 6, Field::FilterQ, 0.099999994f}, {188, 6, Field::ModA, 2},
};

TEST_F(GranularMultitap, EveryProgramByNameSliderAndLink) {
    for (const CatalogueEntry& c : kGranular) expectCatalogue(bank[c.index], c, "Granular");
    for (const CatalogueEntry& c : kMultitap) expectCatalogue(bank[c.index], c, "Multitap");
}

TEST_F(GranularMultitap, LinkedAndUnlinkedFieldsHoldTheirBits) {
    for (const RowValue& v : kValues) {
        const float actual = fieldOf(bank[v.index], v.row, v.field);
        // The message prints both floats as well, since bit patterns alone are hard to read.
        EXPECT_EQ(bitsOf(actual), bitsOf(v.value))
            << "program " << v.index << " row " << v.row << " field " << static_cast<int>(v.field)
            << ": " << actual << " expected " << v.value;
    }
}

// Each caption is 13 bytes: "Init Phase" in bytes 0..9, the row digit at 10 and the byte 0xA1 at
// 12. Byte 11 is not checked.
TEST_F(GranularMultitap, DegreeCaptionsEndInTheMacRomanByte) {
    struct Caption {
        int index;
        int slider;
        char digit;
    };
    for (const Caption& c : {Caption{149, 3, '1'}, Caption{149, 4, '2'}, Caption{155, 1, '1'},
                             Caption{155, 4, '4'}, Caption{156, 2, '2'}, Caption{156, 3, '3'}}) {
        const char* caption = bank[c.index].panel.kDescS[c.slider];
        // Because ASSERT_EQ returns from the whole test, a wrong length stops the remaining
        // captions from being checked.
        ASSERT_EQ(std::strlen(caption), 13u) << c.index;
        EXPECT_EQ(std::memcmp(caption, "Init Phase", 10), 0) << c.index;
        EXPECT_EQ(caption[10], c.digit) << c.index;
        // The cast to unsigned char is needed because plain char may be signed, in which case 0xA1
        // would compare as negative.
        EXPECT_EQ(static_cast<unsigned char>(caption[12]), 0xA1) << c.index;
    }
}

TEST_F(GranularMultitap, TextsKeepTheirBlanks) {
    EXPECT_STREQ(bank[149].panel.kCommentS,
                 "2 narrow granular pulses gate the audio, which is then delayed and looped. ");
    EXPECT_STREQ(bank[161].panel.kCommentS,
                 "This gates the audio with multiple granular pulses,  then reverses each set of three.");
    EXPECT_STREQ(bank[175].panel.kCommentS, "Dual WaveVerb");
    EXPECT_STREQ(bank[178].panel.kDescS[1], "Feed forward ");
    EXPECT_STREQ(bank[179].panel.kDescS[2], "Feed- forward");
    EXPECT_STREQ(bank[183].panel.kCommentS,
                 "Metallic 'verb. 6 comb filters + an all-pass diffusion filter");
    EXPECT_STREQ(bank[188].panel.kCommentS, "Slightly metallic 'verb. ");
}

// Gates whose units hold the old Hz code 2 in both fields, or 1 with the menu
// at 2.
TEST_F(GranularMultitap, GatesKeepTheirOldHzCodes) {
    // In 149, rows 0 and 4 hold code 2 in both fBtn and the panel menu.
    for (int r : {0, 4}) {
        EXPECT_EQ(bank[149].fBtn[r], 2) << r;
        EXPECT_EQ(bank[149].panel.kHzRptsS[r], 2) << r;
    }
    for (int r : {0, 1, 2, 3}) {
        EXPECT_EQ(bank[155].fBtn[r], 2) << r;
        EXPECT_EQ(bank[156].panel.kHzRptsS[r], 2) << r;
    }
    // In 176, row 0 stores fBtn 1 while its menu holds 2.
    EXPECT_EQ(bank[176].fBtn[0], 1);
    EXPECT_EQ(bank[176].panel.kHzRptsS[0], 2);
}

TEST_F(GranularMultitap, ReverseStutterPowerSliderEndsAtNegativeZero) {
    const ZrnPresetPanel& panel = bank[161].panel;
    EXPECT_EQ(panel.sliderMin[1], -40.0f);
    // 0x80000000 is the bit pattern of -0.0. A float comparison with 0.0f would also pass for
    // +0.0, so bits are used here.
    EXPECT_EQ(bitsOf(panel.sliderMax[1]), 0x80000000u);
    EXPECT_EQ(bitsOf(panel.sliderCurrent[1]), bitsOf(-2.0000005f));
    // Row 3, which the gate sliders also reach, is off and empty.
    std::string field;
    EXPECT_EQ(bank[161].oscOn[3], 0);
    // rowIsAllZero receives a string whose contents are printed with the failure.
    EXPECT_TRUE(rowIsAllZero(bank[161], 3, &field)) << field;
    // Sliders 0 and 1 still list controls 106 and 111 in link position 3, even though row 3 is
    // empty.
    EXPECT_EQ(panel.marked[0][3], 106);
    EXPECT_EQ(panel.marked[1][3], 111);
}

// In both reverse playback records, rows 2 and 6 hold 1 in both channels of numAmpIns. Every other
// row holds 0, and both pitch counters are 0 in all rows.
TEST_F(GranularMultitap, ReversePlaybackRowsHoldTheirAmplitudeCounters) {
    for (int index : {159, 160}) {
        const ZrnPreset& p = bank[index];
        for (int r = 0; r < kNumRows; ++r)
            for (int c = 0; c < 2; ++c) {
                const int expected = (r == 2 || r == 6) ? 1 : 0;
                EXPECT_EQ(p.numAmpIns[r][c], expected) << index << " row " << r;
                EXPECT_EQ(p.numFilterPitchIns[r][c], 0) << index << " row " << r;
                EXPECT_EQ(p.numPitchIns[r][c], 0) << index << " row " << r;
            }
    }
}

// The dry path of "Stutter Pan" also holds what its "ms Time" slider gives.
TEST_F(GranularMultitap, StutterPanDryRowHoldsTheDelaySlidersValue) {
    // 200 ms gives 200 × 0.001 × 44100 = 8820 samples in TC. The same 200 appears in filterFreq
    // and quant, and 200 × 0.01 = 2 in DCoffset and phaseDist.
    const ZrnPreset& p = bank[163];
    EXPECT_EQ(p.process[7], 0);
    EXPECT_EQ(p.wave[7], kWaveStereoIn);
    EXPECT_EQ(p.TC[7], 8820.0f);
    EXPECT_EQ(p.filterFreq[7], 200.0f);
    EXPECT_EQ(p.quant[7], 200.0f);
    EXPECT_EQ(p.DCoffset[7], 2.0f);
    EXPECT_EQ(p.phaseDist[7], 2.0f);
}

// These stored values are checked as given. 175's row times of 31744 fit inside its 32768-sample
// buffer. 183's rows 1..5 hold 7015 against a buffer of 7021. 183's row 0 holds 6615.0005, which
// is 150 × 44.1.
TEST_F(GranularMultitap, StoredDelaysThatTheSlidersDoNotGive) {
    EXPECT_EQ(bank[175].maxDelaySamples, 32768);
    for (int r : {4, 5, 6}) EXPECT_EQ(bank[175].TC[r], 31744.0f) << r;
    EXPECT_EQ(bank[183].maxDelaySamples, 7021);
    EXPECT_EQ(bank[183].TC[0], 6615.0005f);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(bank[183].TC[r], 7015.0f) << r;
    const float feedback[] = {0.79999995f, 0.764f, 0.747f, 0.71099997f, 0.693f, 0.658f};
    // The six feedback amounts of 183 fall row by row from about 0.8 to 0.658. They are compared
    // by bits because several are not the shortest decimal.
    for (int r = 0; r <= 5; ++r) EXPECT_EQ(bitsOf(bank[183].modAmp[r][0]), bitsOf(feedback[r])) << r;
    for (int index : {155, 156}) EXPECT_EQ(bank[index].maxDelaySamples, 65536) << index;
}

// "ShroedVerb 1" fills the rest of its four link lists with control 0 and
// factor 1; its unused sliders stay empty.
TEST_F(GranularMultitap, ShroedVerbOneHoldsOnesPastItsListEnds) {
    const ZrnPresetPanel& panel = bank[183].panel;
    // Sliders 0..3 of 183 use 6, 6, 6 and 4 links. Positions past those counts must hold control 0
    // with factor 1.
    const int lengths[] = {6, 6, 6, 4};
    for (int s = 0; s < 4; ++s)
        for (int k = lengths[s]; k < kLinksPerSlider; ++k) {
            EXPECT_EQ(panel.marked[s][k], 0) << s << " " << k;
            EXPECT_EQ(panel.linkScaling[s][k], 1.0f) << s << " " << k;
        }
    // From slider 4 on, the first link is control 0 with factor 0, unlike the factor 1 padding
    // above.
    for (int s = 4; s < kNumSliders; ++s) {
        EXPECT_EQ(panel.marked[s][0], 0);
        EXPECT_EQ(panel.linkScaling[s][0], 0.0f);
    }
    // The contrast case: in 184, link position 6 of slider 0 holds factor 0, not 1.
    EXPECT_EQ(bank[184].panel.linkScaling[0][6], 0.0f);
}

}  // namespace
