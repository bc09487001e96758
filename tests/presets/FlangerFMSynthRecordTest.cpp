// Flanger, FM, Limiter and Modular Synth records checked against values
// entered by hand: every program's catalogue line, one field a slider sets and
// one it does not, the texts and units that are easy to get wrong, and two
// small records in full.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

class FlangerToSynthRecords : public ::testing::Test {
protected:
    // zeroBank supplies the zeroed records. Each filler takes the bank and its first index, and it
    // must return one past the last record it wrote. For example, the Limiter filler starts at 164
    // and returns 165, so it writes one record. EXPECT_EQ is used rather than ASSERT_EQ, so a
    // miscount is reported but the remaining fillers and tests still run.
    void SetUp() override {
        bank = zeroBank();
        EXPECT_EQ(fillFlangerPresets(bank.data(), 121), 140);
        EXPECT_EQ(fillFMPresets(bank.data(), 140), 146);
        EXPECT_EQ(fillLimiterPresets(bank.data(), 164), 165);
        EXPECT_EQ(fillModularSynthPresets(bank.data(), 165), 174);
    }
    // Gives the category name that expectCatalogue compares for a record index. It is meant only
    // for the filled indices 121..145, 164 and 165..173. Any other index at 146 or above falls
    // through to "Modular Synth". For example, 140 gives "FM" and 170 gives "Modular Synth".
    const char* categoryOf(int index) const {
        if (index < 140) return "Flanger";
        if (index < 146) return "FM";
        if (index == 164) return "Limiter";
        return "Modular Synth";
    }
    // Indexed by absolute preset number, so bank[164] is the Limiter record. Records outside the
    // four filled ranges keep zeroBank's bytes.
    std::vector<ZrnPreset> bank;
};

// Checks the record just below Flanger (120), just above Modular Synth (174), and both ends of the
// Granular gap (146 and 163). This catches a filler that writes past its range.
TEST_F(FlangerToSynthRecords, FillersWriteOnlyTheirOwnRange) {
    // Granular (146..163) sits between FM and Limiter and stays untouched here.
    for (int i : {120, 146, 163, 174}) {
        // Viewing the record through unsigned char is the permitted way to inspect its raw bytes,
        // padding included.
        const auto* b = reinterpret_cast<const unsigned char*>(&bank[i]);
        bool zero = true;
        for (size_t k = 0; k < sizeof(ZrnPreset); ++k) zero = zero && b[k] == 0;
        EXPECT_TRUE(zero) << "record " << i;
    }
}

// Checks one line per program through expectCatalogue: index, name, sliders in use, the rows-on
// pattern, and one slider with one of its links.
TEST_F(FlangerToSynthRecords, Catalogue) {
    const CatalogueEntry entries[] = {
        {121, "Allpass PseudoPhaser", 7, "11111101", 3, "Allpass Delay ms", 0, 20, 18, 1, 171, 1.2222223f},
        {122, "Double Bifurcated Sprocket Fl.", 7, "11100111", 0, "LFO Rate BPM", 4, 60, 16, 0, 16, 1},
        {123, "Echo + Flange", 7, "11101101", 0, "Flange LFO  hz", 0.02f, 1, 0.29999986f, 0, 16, 1},
        {124, "EnvFol->ExtremeFlangeEcho", 6, "11101101", 4, "Wet Mix", 0, 120, 50, 1, 154, 1},
        {125, "Extreme Flange + Echo", 7, "11101101", 0, "Flange LFO  hz", 0.03f, 1, 0.39999998f, 0, 16, 1},
        {126, "Extreme Flange + Echo Expl.", 7, "11101101", 1, "Flange Delay ms", 0, 557, 278.5f, 0, 81, 1},
        {127, "Flange + Echo", 7, "11101101", 5, "Wet Mix", 0, 300, 160.00002f, 0, 153, 1},
        {128, "Flange + Echo 2", 7, "11101101", 0, "Flange LFO  hz", 0.03f, 1, 0.15f, 0, 16, 1},
        {129, "Flange 1", 6, "11100000", 0, "Flange LFO  hz", 0.03f, 1, 0.39999998f, 0, 16, 1},
        {130, "Flange 2", 6, "11100001", 4, "Wet Mix", 0, 360, 180, 2, 63, 1},
        {131, "FlangeVerb", 6, "11101110", 3, "Long Delay ms", 0, 100, 61, 2, 201, 1.295082f},
        {132, "Vok Flangers", 6, "01101001", 3, "EnvFol Time ms", 5, 120, 60, 0, 141, 1},
        {133, "Random Flange", 7, "01101001", 2, "DelayMod Depth", 0, 10000, 8000, 0, 146, 1},
        {134, "Submarine", 6, "11101110", 3, "Feedback", -175, 0, -175, 3, 206, 1},
        {135, "Tape Flange", 6, "11100000", 2, "Feedback", -100, 0, -24, 0, 86, 1},
        {136, "Thru-Zero Flange", 6, "11001101", 2, "Delay time ms", 0, 10, 3, 1, 171, 1},
        {137, "Vocal Flange", 7, "11101111", 2, "DelayMod Depth", 0, 100, 60.000004f, 1, 146, 0.56666666f},
        {138, "XFlange", 7, "11101101", 0, "Flange LFO  hz", 0.03f, 1, 0.5400001f, 0, 16, 1},
        {139, "2 to 1 Flange", 6, "11101111", 4, "Wet Mix", 0, 300, 112, 2, 184, 1},
        {140, "Car Alarm", 5, "11000001", 2, "Mod Depth", -100, 100, -20.999998f, 0, 26, 1},
        {141, "FM-ed Delay Mod", 7, "01101001", 3, "DelayMod Depth", 0, 2, 0.1f, 0, 86, 1},
        {142, "Ray Gun", 5, "11000001", 1, "Mod Rate hz", 0.1f, 30, 17.299997f, 0, 16, 1},
        {143, "Siren", 6, "11000001", 3, "Raise to Power", 0, 5, 2, 0, 51, 1},
        {144, "Telephone Ring", 5, "11000001", 2, "Mod Depth", 0, 20, 9.54f, 0, 26, 1},
        {145, "Two-tone siren", 6, "11000001", 0, "LFO Freq hz", 0.2f, 2.3999999f, 1.1999999f, 0, 16, 1},
        {164, "Limiter Setup", 1, "11000000", 0, "Limiter Thresh %", 25, 100, 70, 0, 56, 1},
        {165, "Diminished S/H", 7, "11100001", 0, "Hold Time ms", 0, 150, 90.399994f, 0, 21, 1},
        {166, "Full-Wave Rectifier", 3, "10000001", 0, "Raise to Power", -5, 0, -0.99999994f, 0, 21, 1},
        {167, "Infinite Clipper", 3, "11101110", 2, "Dry mix", 0, 100, 0, 1, 214, 0},
        {168, "Phase Mod Alt Tones", 7, "11100001", 4, "Lowpass Freq Hz", 0, 5000, 999.9999f, 0, 81, 1},
        {169, "PhaseShape OverMod", 7, "11110001", 3, "Phase Mod Mod", 0, 400, 200, 0, 86, 1},
        {170, "Sample/Hold Tones", 6, "11000001", 2, "Hold Time ms", 0, 200, 90, 0, 21, 1},
        {171, "Saw Harmonics", 7, "11000001", 4, "Filter Q slope", 5, 200, 100, 0, 52, 1},
        {172, "Square Harmonics", 7, "11000001", 0, "Square Freq Hz", 30, 300, 130.8f, 0, 46, 1},
        {173, "Swept Aliasing", 6, "11100001", 3, "Lowpass Freq Hz", 0, 8000, 2000.0001f, 0, 81, 1},
    };
    // Guards against a dropped line. The count is 19 Flanger (121..139), 6 FM (140..145), 1
    // Limiter and 9 Modular Synth (165..173), which makes 35.
    ASSERT_EQ(std::size(entries), 35u);
    for (const CatalogueEntry& c : entries) expectCatalogue(bank[c.index], c, categoryOf(c.index));
}

// Selects which per-row float fieldOf reads. AmountA and AmountB are the two modAmp slots, and
// OutL and OutR are the two chanOutAmp channels.
enum class Fld { Freq, InitPhase, TC, FilterFreq, FilterQ, DCoffset, PhaseDist, Power, EnvFract, AmountA, AmountB, OutL, OutR };

// Reads row r of the chosen field. The final return is reached only for a value outside the enum,
// since every enumerator has a case.
float fieldOf(const ZrnPreset& p, int r, Fld f) {
    switch (f) {
        case Fld::Freq: return p.freq[r];
        case Fld::InitPhase: return p.initPhase[r];
        case Fld::TC: return p.TC[r];
        case Fld::FilterFreq: return p.filterFreq[r];
        case Fld::FilterQ: return p.filterQ[r];
        case Fld::DCoffset: return p.DCoffset[r];
        case Fld::PhaseDist: return p.phaseDist[r];
        case Fld::Power: return p.power[r];
        case Fld::EnvFract: return p.envFolFract[r];
        case Fld::AmountA: return p.modAmp[r][0];
        case Fld::AmountB: return p.modAmp[r][1];
        case Fld::OutL: return p.chanOutAmp[r][0];
        case Fld::OutR: return p.chanOutAmp[r][1];
    }
    return 0;
}

// One expected value: record index, row, field, and the exact stored float.
struct FieldCase {
    int index;
    int row;
    Fld field;
    float value;
};

// For every program a field that a slider sets and one that none does, as
// the tables give them; every value is the stored float, compared exactly.
TEST_F(FlangerToSynthRecords, LinkedAndUnlinkedFields) {
    using enum Fld;
    // Values such as 0.39999998f are written with all their digits, because EXPECT_EQ on float
    // compares exactly. A rounded literal like 0.4f would fail.
    const FieldCase cases[] = {
        {121, 3, OutL, 0.39999998f},   {121, 4, AmountB, 3},
        {122, 5, OutL, 4.05f},         {122, 2, AmountB, 1},
        {123, 5, TC, 8820},            {123, 2, OutL, 1.1999999f},
        {124, 5, AmountA, 1.9799999f}, {124, 0, TC, 1323},         {124, 0, EnvFract, 0.9994762f},
        {125, 4, OutL, 0.24f},         {125, 0, AmountA, 1},
        {126, 2, TC, 12281.851f},      {126, 2, OutL, 1.1999999f},
        {127, 4, OutL, 1.6000001f},    {127, 1, OutL, 1.1999999f},
        {128, 5, TC, 26460.002f},      {128, 2, OutR, 1.1999999f},
        {129, 0, AmountA, 0.9f},       {129, 0, OutL, 1},
        {130, 2, AmountA, 0.32999998f}, {130, 1, AmountA, 1},
        {131, 4, TC, 3307.5002f},      {131, 6, AmountB, 1},
        {132, 4, EnvFract, 0.9997381f}, {132, 1, AmountA, 1},
        {133, 4, FilterQ, 3},          {133, 4, Freq, 440},
        {134, 0, Freq, 0.7f},          {134, 0, AmountA, 0.98999995f},
        {135, 2, AmountA, -0.24f},     {135, 1, AmountA, 1},
        {136, 1, Freq, 0.30000004f},   {136, 0, AmountB, 1},
        {137, 4, Freq, -0.39999995f},  {137, 1, AmountB, 1},
        {138, 5, TC, 16625.7f},        {138, 0, Power, 0.1f},
        {139, 6, AmountA, 1.25f},      {139, 2, TC, 132.3f},
        {140, 1, Freq, 750},           {140, 0, InitPhase, 3.1415927f},
        {141, 4, TC, 13230.001f},      {141, 1, OutL, 1},
        {142, 0, Freq, 17.299997f},    {142, 0, OutR, 1},
        {143, 1, Power, 2},            {143, 0, OutL, 1},
        {144, 1, Freq, 1000.00006f},   {144, 0, OutL, 1},
        {145, 1, Power, 2},            {145, 0, OutR, 1},
        {164, 1, AmountA, 0.7f},       {164, 0, OutL, 1},
        {165, 0, TC, 3986.64f},        {165, 0, Freq, 0.95923084f},
        {166, 0, Power, -0.99999994f}, {166, 0, Freq, 440},
        {167, 4, AmountA, 100},        {167, 5, Power, 1},
        {168, 2, FilterFreq, 999.9999f}, {168, 1, OutL, 0.5f},
        {169, 3, FilterFreq, 749.99994f}, {169, 2, InitPhase, 4.712389f},
        {169, 0, DCoffset, 1},         {169, 1, PhaseDist, 1},
        {170, 0, TC, 3969.0002f},      {170, 0, OutL, 0.5f},
        {171, 1, FilterFreq, 300},     {171, 0, InitPhase, 4.712389f},
        {172, 0, AmountA, 4},          {172, 0, DCoffset, 1},
        {173, 1, TC, 22.050001f},      {173, 1, OutL, 0.25f},
    };
    // The field is cast to int for the message because an enum class has no stream operator.
    for (const FieldCase& c : cases)
        EXPECT_EQ(fieldOf(bank[c.index], c.row, c.field), c.value)
            << "record " << c.index << " row " << c.row << " field " << static_cast<int>(c.field);
}

// In record 121, slider 0 stands at 270. The rows it reaches through modAmp slot 0 hold +2.7 (rows
// 0 and 1) and -2.7 (rows 4 and 5). Slider 0's third link has factor -1, which fits the sign flip.
TEST_F(FlangerToSynthRecords, AllpassCoefficientsAndDelays) {
    const ZrnPreset& p = bank[121];
    EXPECT_EQ(p.panel.sliderCurrent[0], 270.0f);
    for (int r : {0, 1}) EXPECT_EQ(p.modAmp[r][0], 2.7f) << r;
    for (int r : {4, 5}) EXPECT_EQ(p.modAmp[r][0], -2.7f) << r;
    EXPECT_EQ(p.panel.linkScaling[0][2], -1.0f);
    // Delay times are stored in samples, so these floats are kept to the bit.
    EXPECT_EQ(p.TC[4], 793.80005f);
    EXPECT_EQ(p.TC[5], 970.20013f);
    // Row 7 shows the note A in octave 4 but runs at its stored 0.25 Hz.
    EXPECT_EQ(p.panel.kNoteBtnS[7], 1);
    EXPECT_EQ(p.note[7], 9);
    EXPECT_EQ(p.oct[7], 4);
    EXPECT_EQ(p.freq[7], 0.25f);
}

// Checks that a row's fBtn code and its panel kHzRptsS menu agree with the stored frequency. For
// 122, the BPM slider at 16 matches freq[0] = 0.26666668, which is 16/60.
TEST_F(FlangerToSynthRecords, UnitsAndNotes) {
    struct Units {
        int index, row, fBtn, hzRpts;
        float freq;
    };
    const Units units[] = {
        {122, 0, 3, 3, 0.26666668f},  // BPM
        {165, 0, 2, 2, 0.95923084f},  // code 2, read as Hz
        {169, 2, 2, 2, 0.31974363f},
        {123, 0, 1, 1, 0.29999986f},
    };
    // SCOPED_TRACE tags each failure with the record index, because the four rows come from
    // different records.
    for (const Units& u : units) {
        SCOPED_TRACE(u.index);
        EXPECT_EQ(bank[u.index].fBtn[u.row], u.fBtn);
        EXPECT_EQ(bank[u.index].panel.kHzRptsS[u.row], u.hzRpts);
        EXPECT_EQ(bank[u.index].freq[u.row], u.freq);
    }
    // Record 122's slider 5 current of 405.00003 corresponds to the 4.05 expected in its row 5
    // left output in LinkedAndUnlinkedFields.
    const ZrnPresetPanel& bpm = bank[122].panel;
    EXPECT_STREQ(bpm.kDescS[0], "LFO Rate BPM");
    EXPECT_EQ(bpm.sliderMin[0], 4.0f);
    EXPECT_EQ(bpm.sliderMax[0], 60.0f);
    EXPECT_EQ(bpm.sliderCurrent[0], 16.0f);
    EXPECT_STREQ(bpm.kDescS[5], "Wet Mix");
    EXPECT_EQ(bpm.sliderMax[5], 750.0f);
    EXPECT_EQ(bpm.sliderCurrent[5], 405.00003f);

    struct Note {
        int index, row, note, oct;
    };
    // Notes shown beside frequencies they do not match (C 0, C sharp 1, G 7, A 9).
    const Note notes[] = {{121, 7, 9, 4}, {141, 1, 7, -3}, {141, 2, 0, 2}, {142, 0, 1, 0},
                          {142, 1, 1, 6}, {165, 1, 9, 4},  {170, 1, 9, 4},  {171, 1, 0, 3},
                          {172, 1, 0, 3}};
    // Each listed row must have its note button on while holding the note and octave given. The
    // octave can be negative, as in 141 row 1.
    for (const Note& n : notes) {
        SCOPED_TRACE(::testing::Message() << n.index << " row " << n.row);
        EXPECT_EQ(bank[n.index].panel.kNoteBtnS[n.row], 1);
        EXPECT_EQ(bank[n.index].note[n.row], n.note);
        EXPECT_EQ(bank[n.index].oct[n.row], n.oct);
    }
    // Car Alarm row 0 is the contrast case: its note button is off.
    EXPECT_EQ(bank[140].panel.kNoteBtnS[0], 0);
}

// Record 140 holds a saw starting at phase pi, whose frequency modulation (destination 1) carries
// a negative amount. The -0.20999998 here sits beside the Mod Depth current of -20.999998 in
// Catalogue.
TEST_F(FlangerToSynthRecords, CarAlarmSawSweepsDownward) {
    const ZrnPreset& p = bank[140];
    EXPECT_EQ(p.wave[0], kWaveSaw);
    EXPECT_EQ(p.freq[0], 2.6999998f);
    EXPECT_EQ(p.initPhase[0], 3.1415927f);
    EXPECT_EQ(p.mod[0][0], kModFreq);
    EXPECT_EQ(p.dest[0][0], 1);
    EXPECT_EQ(p.modAmp[0][0], -0.20999998f);
}

// EXPECT_STREQ compares every byte. Doubled blanks inside a text and trailing blanks, as in
// "Simple flanger ", must therefore be stored exactly as given.
TEST_F(FlangerToSynthRecords, TextsKeepTheirBlanks) {
    for (int i : {123, 125, 126, 127, 128, 129, 138}) EXPECT_STREQ(bank[i].panel.kDescS[0], "Flange LFO  hz") << i;
    struct Comment {
        int index;
        const char* text;
    };
    // The long texts are split into adjacent literals, which the compiler joins. The blank at each
    // split point belongs to the text.
    const Comment comments[] = {
        {121, "Allpass PseudoPhaser"},
        {129, "Simple flanger "},
        {131, "Flanger feeds a series of 3 interconnected delays  for a reverberant flange effect."},
        {132, "Self-modulating flanger, in which the envelope of the signal  is used to modulate the "
              "flanger delay time. "},
        {135, "Gentle tape flange.  Use for vocals, etc."},
        {138, "Pitch Shift Flanger with extreme feedback, plus echo explosions."},
        {140, "The negative modulation depth makes the sawtooth wave  slide down instead of up."},
        {141, "Sine wave FM controls the delay time, resulting in  FM-like effects being applied to "
              "the source signal."},
        {143, "Raising the output to the 2nd power (adjusted for sign)  gives the sine wave some "
              "higher harmonics."},
        {144, "Mod Depth controls the musical interval produced by the square LFO. (For a major 3rd "
              "interval, square root of 5/4 yields 1.095 -> 9.5% mod.)"},
        {164, "Slider controls limiter threshold for ALL presets. If your host program clips plug-ins "
              "at 100%, try 70% or so (-3 dB), because 100% will have no effect."},
        {167, "Extreme Distortion. Multiplies the gain by 100 million, then uses Raise to Power to "
              "clip the signal at +/- 100% (1 bit). Wet Mix lowers the volume."},
    };
    for (const Comment& c : comments) EXPECT_STREQ(bank[c.index].panel.kCommentS, c.text) << c.index;
    EXPECT_STREQ(bank[145].panel.kDescS[3], "Power distort.");
}

// Row 3 is off in 131 and 134, yet row 6's second modulation slot still targets destination 3 with
// kModMix. In the Limiter, row 1 still targets row 2, which is also off. The fillers keep these
// entries.
TEST_F(FlangerToSynthRecords, ModulationsIntoRowsThatAreOffAreKept) {
    for (int i : {131, 134}) {
        EXPECT_EQ(bank[i].oscOn[3], 0) << i;
        EXPECT_EQ(bank[i].mod[6][1], kModMix) << i;
        EXPECT_EQ(bank[i].dest[6][1], 3) << i;
    }
    EXPECT_EQ(bank[164].mod[1][0], kModModA);
    EXPECT_EQ(bank[164].dest[1][0], 2);
    EXPECT_EQ(bank[164].oscOn[2], 0);
}

// Slider 2 of record 167 links to 213 with factor 1 and to 214 with factor 0. Its link list ends
// with control 0 in position 2.
TEST_F(FlangerToSynthRecords, InfiniteClipperDryRowAndItsRightLevelLink) {
    const ZrnPreset& p = bank[167];
    const ZrnPresetPanel& panel = p.panel;
    EXPECT_STREQ(panel.kDescS[2], "Dry mix");
    EXPECT_EQ(panel.marked[2][0], 213);
    EXPECT_EQ(panel.linkScaling[2][0], 1.0f);
    EXPECT_EQ(panel.marked[2][1], 214);
    EXPECT_EQ(panel.linkScaling[2][1], 0.0f);
    EXPECT_EQ(panel.marked[2][2], 0);
    // The dry path is row 6, with No Process; row 7 is off.
    EXPECT_EQ(p.wave[6], kWaveStereoIn);
    EXPECT_EQ(p.process[6], kProcNone);
    EXPECT_EQ(p.chanOutBtn[6][0], 1);
    EXPECT_EQ(p.chanOutBtn[6][1], 1);
    // The left output of the dry row holds 0, matching the Dry mix slider's current of 0 in
    // Catalogue.
    EXPECT_EQ(p.chanOutAmp[6][0], 0.0f);
    EXPECT_EQ(p.oscOn[7], 0);
    // Rows 0, 1, 2 and 4 each hold modAmp 100. Four factors of 100 give the 100 million that the
    // record's comment text names.
    for (int r : {0, 1, 2, 4}) EXPECT_EQ(p.modAmp[r][0], 100.0f) << r;
    // The gain slider stands at its maximum.
    EXPECT_EQ(panel.sliderCurrent[0], panel.sliderMax[0]);
}

// 141's row 7 has no source but the dry row's shape: code 0, no modulation,
// both outputs on at the "Dry Mix" level.
TEST_F(FlangerToSynthRecords, FmDelayModRowSevenHasNoSource) {
    const ZrnPreset& p = bank[141];
    EXPECT_EQ(p.wave[7], kWaveNoOsc);
    EXPECT_EQ(p.process[7], 0);
    EXPECT_EQ(p.mod[7][0], kModNone);
    EXPECT_EQ(p.chanOutBtn[7][0], 1);
    EXPECT_EQ(p.chanOutBtn[7][1], 1);
    EXPECT_EQ(p.chanOutAmp[7][1], 0.0f);
    // 243 and 244 are the same two controls that Full-Wave Rectifier's "Dry Mix" slider links to
    // below.
    EXPECT_EQ(p.panel.marked[6][0], 243);
    EXPECT_EQ(p.panel.marked[6][1], 244);
}

// Stored buffer lengths, compared as given. Most are powers of two. Car Alarm, the limiter and
// Swept Aliasing store 1.
TEST_F(FlangerToSynthRecords, MaxDelaySamplesAsStored) {
    const std::pair<int, int32_t> lengths[] = {{121, 262144}, {129, 262144}, {130, 524288}, {131, 65536},
                                               {132, 524288}, {134, 65536},  {140, 1},      {141, 524288},
                                               {164, 1},      {173, 1}};
    for (const auto& [index, length] : lengths) EXPECT_EQ(bank[index].maxDelaySamples, length) << index;
}

// Rows that are on hold every field: those the table gives, the row defaults
// for fields their source and process do not read, and process parameter 1
// in all the forms its setter writes.
TEST_F(FlangerToSynthRecords, LimiterSetupInFull) {
    // expectedHeader starts the expected record from its category, name, comment text and the
    // number of sliders in use (here 1). The puts below fill in the rows that are on.
    ZrnPreset e = expectedHeader(
        "Limiter", "Limiter Setup",
        "Slider controls limiter threshold for ALL presets. If your host program clips plug-ins at "
        "100%, try 70% or so (-3 dB), because 100% will have no effect.",
        1);
    // put writes its list into the named rows in order, so the first value goes to row 0 and the
    // second to row 1.
    const Rows rows = {0, 1};
    put(e.oscOn, rows, {1, 1});
    put(e.wave, rows, {6, 1});
    put(e.process, rows, {1, 1});
    put(e.fBtn, rows, {1, 1});
    put(e.note, rows, {9, 9});
    put(e.oct, rows, {4, 4});
    put(e.freq, rows, {440.0f, 440.0f});
    put(e.filterFreq, rows, {40.0f, 40.0f});
    put(e.filterQ, rows, {1.0f, 1.0f});
    put(e.quant, rows, {1.0f, 1.0f});
    put(e.power, rows, {40.0f, 40.0f});
    put(e.envFolFract, rows, {0.95f, 0.95f});
    put(e.pitchTrackInt, rows, {ip(1764), ip(1764)});
    put(e.pitchTrackLow, rows, {200, 200});
    put(e.pitchTrackHigh, rows, {40, 40});
    put(e.numRpts, rows, {1.0f, 1.0f});
    // put2 writes a two-slot pair per row. Row 1's slot 0 uses modulation 18 on destination 2,
    // which ModulationsIntoRowsThatAreOffAreKept names kModModA. Its 0.7 amount matches the
    // threshold slider's 70.
    put2<int16_t>(e.mod, rows, {{1, 1}, {18, 1}});
    put2<int16_t>(e.dest, rows, {{1, 1}, {2, 2}});
    put2<float>(e.modAmp, rows, {{1, 1}, {0.7f, 1}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {0, 0}});
    put2<float>(e.chanOutAmp, rows, {{1, 1}, {1, 1}});
    put(e.panel.kOnnS, rows, {1, 1});
    put(e.panel.kFreqBtnS, rows, {1, 1});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {0, 0}});
    put(e.panel.kHzRptsS, rows, {1, 1});
    // slider sets a panel slot's caption, minimum, maximum and current value, plus its {control,
    // factor} links. Here one link goes to control 56 with factor 1.
    slider(e, 0, "Limiter Thresh %", 25, 100, 70, {{56, 1}});
    // expectRecord compares the whole record. Any field not set above must match the value
    // expectedHeader leaves.
    expectRecord(bank[164], e);
}

TEST_F(FlangerToSynthRecords, FullWaveRectifierInFull) {
    ZrnPreset e = expectedHeader(
        "Modular Synth", "Full-Wave Rectifier",
        "Full Wave Rectifier. The negative part of the waveform is inverted to become positive.", 1);
    // Only rows 0 and 7 are on. Row 7 carries the dry path, with process 0 and mostly zero fields.
    const Rows rows = {0, 7};
    const float power = -0.99999994f;
    // Raise to Pwr keeps a negative time: only timed processes clamp it.
    const float tc = power * 0.001f * 44100.0f;
    put(e.oscOn, rows, {1, 1});
    put(e.wave, rows, {6, 6});
    put(e.process, rows, {9, 0});
    put(e.fBtn, rows, {1, 0});
    put(e.note, rows, {9, 0});
    put(e.oct, rows, {4, 0});
    put(e.freq, rows, {440.0f, 0.0f});
    put(e.TC, rows, {tc, 0.0f});
    put(e.filterFreq, rows, {power, 0.0f});
    put(e.filterQ, rows, {1.0f, 0.0f});
    // DCoffset and phaseDist take one hundredth of the power value, about -0.01.
    put(e.DCoffset, rows, {power * 0.01f, 0.0f});
    put(e.phaseDist, rows, {power * 0.01f, 0.0f});
    put(e.quant, rows, {power, 0.05f});
    put(e.power, rows, {power, 0.0f});
    // The expected value is computed in double and then narrowed to float. With tc near -44.1, the
    // result is exp(0.6931/44.1), about 1.0158, which is above 1 because tc is negative.
    put(e.envFolFract, rows, {static_cast<float>(std::exp(std::log(0.5) / static_cast<double>(tc))), 0.0f});
    put(e.pitchTrackInt, rows, {ip(1764), 0.0f});
    put(e.pitchTrackLow, rows, {200, 0});
    put(e.pitchTrackHigh, rows, {40, 0});
    put(e.numRpts, rows, {1.0f, 0.0f});
    put2<int16_t>(e.mod, rows, {{1, 1}, {1, 1}});
    put2<int16_t>(e.dest, rows, {{1, 1}, {0, 0}});
    put2<float>(e.modAmp, rows, {{1, 1}, {1, 1}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {1, 1}});
    // 1.4 on both channels of row 0 matches the Wet Mix current of 140. Row 7's zeros match Dry
    // Mix at 0.
    put2<float>(e.chanOutAmp, rows, {{1.4f, 1.4f}, {0, 0}});
    put(e.panel.kOnnS, rows, {1, 0});
    put(e.panel.kFreqBtnS, rows, {1, 0});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {0, 0}});
    put(e.panel.kHzRptsS, rows, {1, 0});
    slider(e, 0, "Raise to Power", -5, 0, -0.99999994f, {{21, 1}});
    slider(e, 1, "Wet Mix", 0, 200, 140, {{33, 1}, {34, 1}});
    slider(e, 2, "Dry Mix", 0, 200, 0, {{243, 1}, {244, 1}});
    expectRecord(bank[166], e);
}

}  // namespace
