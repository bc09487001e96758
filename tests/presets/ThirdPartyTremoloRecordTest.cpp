// The Third Party and Tremolo programs checked against values entered by
// hand: four records field by field, every byte included, and for every
// program its name, comment, sliders and the rows of its patch with their
// values to six digits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

// Fixture whose bank holds the Third Party and Tremolo programs at their absolute indexes, so each
// test reads a record as bank[283] or bank[298] with no offset arithmetic.
class ThirdPartyTremolo : public ::testing::Test {
protected:
    // The two fillers must run in this order: each returns the index after its last record, and
    // the Tremolo filler starts where the Third Party filler stopped. ASSERT ends the test at once
    // if either count is off, so no later check reads a half-filled bank.
    void SetUp() override {
        bank = zeroBank();
        // 274 plus 19 Third Party programs gives the returned 293, which is also the first Tremolo
        // index.
        ASSERT_EQ(fillThirdPartyPresets(bank.data(), 274), 293);
        // 293 plus 8 Tremolo programs gives 301, so the bank holds indexes 274 to 300, the 27
        // entries the catalogue test expects.
        ASSERT_EQ(fillTremoloPresets(bank.data(), 293), 301);
    }
    // Filled by zeroBank() before the fillers run, so untouched fields and rows keep their zero
    // bytes.
    std::vector<ZrnPreset> bank;
};

// Every byte, the stored-only words included.
void expectEveryByte(const ZrnPreset& actual, const ZrnPreset& expected) {
    // The named comparisons come first so a failure names the field. The final memcmp then
    // compares the whole object, so every field not named here, and any padding between fields,
    // must match byte for byte too.
    expectRecord(actual, expected);
    EXPECT_EQ(actual.lastBuffer, expected.lastBuffer);
    EXPECT_EQ(actual.disposedFlag, expected.disposedFlag);
    EXPECT_EQ(actual.token, expected.token);
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(ZrnPreset)), 0);
}

// Six significant digits.
bool sixDigits(float actual, float expected) {
    return std::fabs(actual - expected) <= 5e-6f * std::fabs(expected);
}

TEST_F(ThirdPartyTremolo, ParaboostEqInFull) {
    ZrnPreset e = expectedHeader("Third Party", "Paraboost EQ", "Single Band Parametric Boost EQ", 1);
    // Stored-only words: the catalogue test never reads them, so only this full-record comparison
    // covers them.
    e.lastBuffer = 8463;
    e.disposedFlag = 64048176;
    e.token = -1417674748;
    const Rows rows = {0, 1};
    put(e.oscOn, rows, {1, 1});
    // Times 100 these give the catalogue levels: row 1 at 31 is the dry path and row 2 at 75 is
    // the wet path. These match the current values of the Dry Mix and Wet Mix sliders.
    put2<float>(e.chanOutAmp, rows, {{0.31f, 0.31f}, {0.75f, 0.75f}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {1, 1}});
    // In both rows DCoffset and phaseDist carry the same number (1 and 10).
    put(e.DCoffset, rows, {1.0f, 10.0f});
    put2<int16_t>(e.dest, rows, {{2, 3}, {2, 1}});
    put(e.envFolFract, rows, {0.9998428f, 0.99998426f});
    put(e.fBtn, rows, {1, 0});
    // Row 2 is the bandpass row. Its filterFreq of 1000 and filterQ of 1.0353 are the catalogue's
    // parameter 1 and 2, and the current values of sliders 1 and 2.
    put(e.filterFreq, rows, {100.0f, 1000.0f});
    put(e.filterQ, rows, {1.0f, 1.0353f});
    put(e.freq, rows, {2.0f, 8.1757965f});
    put2<int16_t>(e.mod, rows, {{1, 1}, {1, 1}});
    put2<float>(e.modAmp, rows, {{1, 1}, {1, 1}});
    put(e.note, rows, {9, 0});
    put(e.numRpts, rows, {1.0f, 750.0f});
    put(e.oct, rows, {-3, -1});
    put(e.phaseDist, rows, {1.0f, 10.0f});
    put(e.pitchTrackHigh, rows, {40, 40});
    put(e.pitchTrackInt, rows, {ip(0x6E4), ip(0x6E4)});
    put(e.pitchTrackLow, rows, {200, 200});
    put(e.power, rows, {3.6f, 40.0f});
    put(e.process, rows, {1, 16});
    put(e.quant, rows, {100.0f, 1000.0f});
    // Row 2 is not a delay, sample-and-hold or envelope-follower row, so param1 never divides this
    // TC by 44.1. Only this byte comparison and NamedStoredValues check it.
    put(e.TC, rows, {4410.0f, 44100.0f});
    put(e.wave, rows, {6, 6});
    put(e.panel.kOnnS, rows, {1, 1});
    put(e.panel.kNoteBtnS, rows, {0, 1});
    put(e.panel.kFreqBtnS, rows, {1, 0});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {1, 1}});
    put(e.panel.kHzRptsS, rows, {1, 1});
    // The first cell, 51, equals 8 + 30 × (2 − 1) + 13, the catalogue's master row 2, column 13.
    // Each later pair names a further linked cell with its scaling.
    slider(e, 0, "Freq Hz", 20, 2000, 1000, {{51, 1}});
    slider(e, 1, "Filter Q Width", 1, 20, 1.0353f, {{52, 1}});
    // 63 is row 2, column 25 (8 + 30 + 25). The next cell, 64, is the neighbouring column of the
    // same row.
    slider(e, 2, "Wet Mix", 0, 150, 75, {{63, 1}, {64, 1}});
    // 33 is row 1, column 25: 8 + 0 + 25.
    slider(e, 3, "Dry Mix", 0, 150, 31, {{33, 1}, {34, 1}});
    // The Paraboost program sits at 283, ten places after the first Third Party index.
    expectEveryByte(bank[283], e);
}

TEST_F(ThirdPartyTremolo, PitchTrackRingModDelayInFull) {
    ZrnPreset e = expectedHeader("Third Party", "PTrk -> RM -> DDL",
                                 "Ring mod that follows the original pitch.", 262144);
    e.lastBuffer = 28086;
    e.disposedFlag = 1032565552;
    e.token = -1417674748;
    // Row 3 is skipped, so every value list below has five entries and must keep this order.
    const Rows rows = {0, 1, 2, 4, 5};
    put(e.oscOn, rows, {1, 1, 1, 1, 1});
    put2<float>(e.accPhase, rows, {{0.5097734f, 0.5097734f}, {5.425936f, 5.425936f}, {0, 0}, {0, 0}, {0, 0}});
    put2<float>(e.chanOutAmp, rows,
                {{0.5f, 0.5f}, {1, 1}, {0.9f, 0.9f}, {0.9f, 0.9f}, {0.23219998f, 0.23219998f}});
    put2<int16_t>(e.chanOutBtn, rows, {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}});
    // Rows 1, 2 and 3 mirror one number across fields. Row 6 does too: 2.1 here times 100, 210 in
    // filterFreq and quant, and 9261 in TC, which is 210 × 44.1. Row 5 departs from this with 0,
    // 40 and 1.
    put(e.DCoffset, rows, {2.57f, 1.4f, 0.03f, 0.0f, 2.1f});
    put2<int16_t>(e.dest, rows, {{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}});
    put(e.envFolFract, rows, {0.99993885f, 0.99988776f, 0.0f, 0.95f, 0.99992514f});
    put(e.fBtn, rows, {1, 1, 1, 1, 1});
    put(e.filterFreq, rows, {257.0f, 140.0f, 3.0f, 40.0f, 210.0f});
    put(e.filterQ, rows, {1, 1, 1, 1, 1});
    put(e.freq, rows, {440.0f, 1.0f, 440.0f, 440.0f, 440.0f});
    put2<int16_t>(e.mod, rows, {{8, 1}, {4, 1}, {1, 1}, {1, 1}, {1, 1}});
    // Row 1's first modulation amount of 2.48 times 100 is the catalogue's 248. That is also the
    // current value of the LFO Mod Depth slider.
    put2<float>(e.modAmp, rows, {{2.48f, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    put(e.note, rows, {9, 9, 9, 9, 9});
    put(e.numRpts, rows, {1, 1, 1, 1, 1});
    put(e.oct, rows, {4, 4, 4, 4, 4});
    put(e.phaseDist, rows, {2.57f, 1.4f, 0.03f, 0.0f, 2.1f});
    // Only the first two rows carry accPhase and pitch values; the other rows stay at zero.
    put2<float>(e.pitch, rows, {{275.625f, 275.625f}, {-369.42407f, -369.42407f}, {0, 0}, {0, 0}, {0, 0}});
    put(e.pitchTrackHigh, rows, {86, 147, 40, 40, 40});
    put(e.pitchTrackInt, rows, {11091.15f, 1102.5f, ip(0x6E4), ip(0x6E4), ip(0x6E4)});
    put(e.pitchTrackLow, rows, {172, 315, 200, 200, 200});
    put(e.power, rows, {40, 40, 40, 40, 40});
    put(e.process, rows, {4, 1, 1, 1, 11});
    put(e.quant, rows, {257.0f, 140.0f, 3.0f, 1.0f, 210.0f});
    put(e.TC, rows, {11333.7f, 6174.0f, ip(0x84), 0.0f, 9261.0f});
    put(e.wave, rows, {6, 8, 6, 6, 6});
    put(e.panel.kOnnS, rows, {1, 1, 1, 1, 1});
    put(e.panel.kFreqBtnS, rows, {1, 1, 1, 1, 1});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}});
    put(e.panel.kHzRptsS, rows, {1, 1, 1, 1, 1});
    // Cells 21, 22, 19 and 26 are row 1 at columns 13, 14, 11 and 18, each by 8 + column.
    slider(e, 0, "PitchTrk Lo Hz", 50, 500, 257, {{21, 1}});
    slider(e, 1, "PitchTrk Hi Hz", 150, 1000, 509, {{22, 1}});
    slider(e, 2, "Tracker Time ms", 20, 500, 251.5f, {{19, 1}});
    slider(e, 3, "LFO Mod Depth", 0, 500, 248, {{26, 1}});
    // 93 is row 3, column 25 and 183 is row 6, column 25 (8 + 150 + 25). Slider value 90 times
    // scaling 0.258 is 23.22, the level of row 6, stored as 0.23219998f.
    slider(e, 4, "Wet Mix", 0, 180, 90, {{93, 1}, {183, 0.258f}, {184, 0.258f}, {94, 1}});
    // 153 is row 5, column 25: 8 + 120 + 25.
    slider(e, 5, "Dry Mix", 0, 180, 90, {{153, 1}, {154, 1}});
    expectEveryByte(bank[284], e);
}

// The three rows of the plain and the cross-panned tremolo: an oscillator
// and two input rows; only the oscillator's phase, its mod B, its
// destinations and the input sources differ.
ZrnPreset tremoloRows(const char* name, const char* comment) {
    // The last argument follows the catalogue's maxDelay, which is 1 for both programs built here.
    ZrnPreset e = expectedHeader("Tremolo", name, comment, 1);
    const Rows rows = {0, 1, 2};
    put(e.oscOn, rows, {1, 1, 1});
    // The oscillator row mirrors 90 across fields: 0.9 here, 90 in filterFreq and quant, and
    // 3969.0002 in TC (90 × 44.1).
    put(e.DCoffset, rows, {0.9f, 1.5f, 5.0f});
    put(e.envFolFract, rows, {0.99982536f, 0.0f, 0.0f});
    put(e.fBtn, rows, {1, 1, 1});
    put(e.filterFreq, rows, {90.0f, 150.0f, 500.0f});
    put(e.filterQ, rows, {1, 1, 1});
    put(e.freq, rows, {6.0f, 7.0f, 440.0f});
    put(e.note, rows, {9, 9, 9});
    put(e.numRpts, rows, {1, 1, 1});
    put(e.oct, rows, {4, 4, 4});
    put(e.phaseDist, rows, {0.9f, 1.5f, 5.0f});
    put(e.pitchTrackHigh, rows, {40, 40, 40});
    put(e.pitchTrackInt, rows, {ip(0x6E4), ip(0x6E4), ip(0x6E4)});
    put(e.pitchTrackLow, rows, {200, 200, 200});
    put(e.power, rows, {40, 40, 40});
    put(e.process, rows, {1, 1, 1});
    put(e.quant, rows, {90.0f, 150.0f, 500.0f});
    put(e.TC, rows, {3969.0002f, ip(0x19D7), ip(0x5622)});
    // The oscillator row has no output; the catalogue gives it kOff on both channels, and only the
    // two input rows sound.
    put2<int16_t>(e.chanOutBtn, rows, {{0, 0}, {1, 1}, {1, 1}});
    put(e.panel.kOnnS, rows, {1, 1, 1});
    put(e.panel.kFreqBtnS, rows, {1, 1, 1});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{0, 0}, {1, 1}, {1, 1}});
    put(e.panel.kHzRptsS, rows, {1, 1, 1});
    // Returns the shared part only. Callers still add accPhase, the output levels, dest, mod,
    // modAmp, wave and the stored-only words before comparing.
    return e;
}

// Record 293 is the first Tremolo program, the index the Third Party filler returned.
TEST_F(ThirdPartyTremolo, CrossPanTremoloInFull) {
    ZrnPreset e = tremoloRows("CrossPan Tremolo",
                              "This tremolo rapidly cross-pans a stereo selection from left to right.");
    e.lastBuffer = -18725;
    e.disposedFlag = 150;
    e.token = 238;
    const Rows rows = {0, 1, 2};
    put2<float>(e.accPhase, rows, {{0.4919272f, 0.4919272f}, {0, 0}, {0, 0}});
    put2<float>(e.chanOutAmp, rows, {{0.5f, 0.5f}, {2.1f, 2.1f}, {2.1f, 2.1f}});
    // dest stores zero-based rows: 1 and 2 here are the catalogue's destination rows 2 and 3.
    put2<int16_t>(e.dest, rows, {{1, 2}, {2, 2}, {1, 3}});
    put2<int16_t>(e.mod, rows, {{6, 6}, {1, 1}, {1, 1}});
    // Times 100 these give the pan amounts 100 and −100 that the catalogue gives to rows 2 and 3.
    // The sign is what sends the two channels opposite ways.
    put2<float>(e.modAmp, rows, {{1, -1}, {1, 1}, {1, 1}});
    put(e.wave, rows, {8, 3, 4});
    // Row 8: the dry row.
    e.oscOn[7] = 1;
    // Row 8 is not in tremoloRows, so every field it needs is written here by zero-based index 7.
    // The catalogue test also expects it switched on with both outputs at level 0.
    e.wave[7] = 6;
    e.mod[7][0] = e.mod[7][1] = 1;
    e.modAmp[7][0] = e.modAmp[7][1] = 1.0f;
    e.chanOutBtn[7][0] = e.chanOutBtn[7][1] = 1;
    // The only non-zero parameter of row 8.
    e.quant[7] = 0.05f;
    slider(e, 0, "Tremolo Rate hz", 0.3f, 12, 6, {{16, 1}});
    slider(e, 1, "Mod Depth", 0, 100, 100, {{26, 1}});
    // Wet Mix drives the output cells of both input rows: 63 and 64 for row 2, 93 and 94 for row
    // 3.
    slider(e, 2, "Wet Mix", 0, 450, 210, {{63, 1}, {64, 1}, {93, 1}, {94, 1}});
    // 243 is row 8, column 25: 8 + 30 × 7 + 25.
    slider(e, 3, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}});
    expectEveryByte(bank[293], e);
}

// Record 298. It shares the rows of tremoloRows with CrossPan and differs in mod B, destinations,
// levels and waves.
TEST_F(ThirdPartyTremolo, TremoloOneInFull) {
    ZrnPreset e = tremoloRows("Tremolo 1", "Basic Tremolo");
    e.lastBuffer = 8463;
    e.disposedFlag = 1651076204;
    e.token = -167643658;
    const Rows rows = {0, 1, 2};
    put2<float>(e.accPhase, rows, {{2.5796428f, 2.5796428f}, {0, 0}, {0, 0}});
    // 0.56 and 0.84 times 100 are the Wet Mix and Dry Mix current values 56 and 84.
    put2<float>(e.chanOutAmp, rows, {{0.5f, 0.5f}, {0.56f, 0.56f}, {0.84f, 0.84f}});
    put2<int16_t>(e.dest, rows, {{1, 1}, {2, 2}, {1, 3}});
    put2<int16_t>(e.mod, rows, {{3, 1}, {1, 1}, {1, 1}});
    put2<float>(e.modAmp, rows, {{1, 1}, {1, 1}, {1, 1}});
    put(e.wave, rows, {8, 6, 6});
    slider(e, 0, "Tremolo Rate hz", 0.3f, 12, 6, {{16, 1}});
    slider(e, 1, "Tremolo Depth", 0, 200, 100, {{26, 1}});
    slider(e, 2, "Wet Mix", 0, 200, 56, {{63, 1}, {64, 1}});
    slider(e, 3, "Dry Mix", 0, 200, 84, {{93, 1}, {94, 1}});
    expectEveryByte(bank[298], e);
    // std::bit_cast reads the stored bits of TC[1] as a 32-bit integer. This pins the exact
    // pattern rather than a float value that merely compares equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(bank[298].TC[1]), 0x000019D7u);
}

// Fills a separate 30-record bank from index 0. Each filled record must then equal the fixture's
// record 274 + k byte for byte, which shows the output does not depend on where a filler starts.
TEST_F(ThirdPartyTremolo, FillersWorkFromTheirOwnFirstIndex) {
    std::vector<ZrnPreset> other = zeroBank(30);
    // 19 Third Party programs from 0 end at 19, where the Tremolo filler starts; 19 + 8 = 27.
    EXPECT_EQ(fillThirdPartyPresets(other.data(), 0), 19);
    EXPECT_EQ(fillTremoloPresets(other.data(), 19), 27);
    for (int k = 0; k < 27; ++k)
        EXPECT_EQ(std::memcmp(&other[k], &bank[274 + k], sizeof(ZrnPreset)), 0) << k;
}

TEST_F(ThirdPartyTremolo, TextsKeepTheirBlanksStopsAndDegreeSign) {
    // The trailing blank must survive; EXPECT_STREQ compares to the terminator, so a trimmed
    // string fails.
    EXPECT_STREQ(bank[277].panel.kCommentS, "Flanger with feedback and echo. ");
    EXPECT_STREQ(bank[286].panel.kCommentS,
                 "The signal's amplitude envelope modulates a lowpass filter, and there's some "
                 "ring modulation..");
    EXPECT_STREQ(bank[279].panel.kCommentS, "WaRpEd  Pitch Shifting & LFO Modulation");
    EXPECT_STREQ(bank[292].panel.kDescS[0], "LFO Freq  hz");
    // The caption starts with a single byte outside plain ASCII; 275 and 276 both store it.
    EXPECT_STREQ(bank[275].panel.kDescS[2], "\xA1 InitPhase");
    EXPECT_STREQ(bank[276].panel.kDescS[4], "\xA1 InitPhase");
    // Plain char may be signed, where this byte would compare as a negative number; the cast makes
    // the check hold either way.
    EXPECT_EQ(static_cast<unsigned char>(bank[275].panel.kDescS[2][0]), 0xA1);
    // Lengths of the two longest comments, so a stored text cut short at a buffer limit fails here
    // with its count.
    EXPECT_EQ(std::strlen(bank[274].panel.kCommentS), 121u);
    EXPECT_EQ(std::strlen(bank[294].panel.kCommentS), 141u);
    // Name and comment are the same text, apostrophe included.
    EXPECT_STREQ(bank[300].nameSav, "60's Tremolo");
    EXPECT_STREQ(bank[300].panel.kCommentS, "60's Tremolo");
}

// The counters, the two panel departures and the note-entered row the Parts
// name.
TEST_F(ThirdPartyTremolo, NamedRowDepartures) {
    // 279 and 287 are the two programs whose first row has these counters set to 1.
    for (int index : {279, 287}) {
        EXPECT_EQ(bank[index].numAmpIns[0][0], 1) << index;
        EXPECT_EQ(bank[index].numAmpIns[0][1], 1) << index;
    }
    // Zero-based row 2 of 278 stores 2 in both fBtn and kHzRptsS, where tremoloRows writes 1 in
    // each.
    EXPECT_EQ(bank[278].fBtn[2], 2);
    EXPECT_EQ(bank[278].panel.kHzRptsS[2], 2);
    // Row 6 of 286 is note-entered: the note button is on and the frequency button off.
    EXPECT_EQ(bank[286].fBtn[5], 1);
    EXPECT_EQ(bank[286].panel.kNoteBtnS[5], 1);
    EXPECT_EQ(bank[286].panel.kFreqBtnS[5], 0);
    // 296 has several checks, so one reference saves repeated indexing.
    const ZrnPreset& ring = bank[296];
    EXPECT_EQ(ring.fBtn[2], 0);
    EXPECT_EQ(ring.panel.kNoteBtnS[2], 1);
    // Row 3 of 296 is a stereo-input row with no frequency in the catalogue, so only this exact
    // comparison covers the stored value.
    EXPECT_EQ(ring.freq[2], 439.99988f);
    EXPECT_EQ(ring.numRpts[0], 3.0f);
    EXPECT_EQ(ring.numRpts[1], 1800.0f);
    EXPECT_EQ(ring.power[0], -2.0f);
    EXPECT_EQ(ring.power[1], 10.0f);
    EXPECT_EQ(ring.power[2], 3.3f);
    for (int r : {4, 5}) {
        EXPECT_EQ(ring.filterFreq[r], 40.0f) << r;
        EXPECT_EQ(ring.quant[r], 1.0f) << r;
        EXPECT_EQ(ring.envFolFract[r], 0.95f) << r;
        EXPECT_EQ(ring.TC[r], 0.0f) << r;
        EXPECT_EQ(ring.DCoffset[r], 0.0f) << r;
    }
    // An exact comparison, tighter than the six-digit check the catalogue test makes on the same
    // value.
    EXPECT_EQ(bank[297].power[0], 0.5f);
}

// One patch-line row: source, process and its parameters, modulations and
// outputs. Rows count from 1 as the patch lines do; kNone marks a value the
// line does not give, kOff an output that is off.
constexpr float kNone = -1e9f;
constexpr float kOff = -2e9f;

// The defaults mean a row that leaves out a modulation expects kModNone. For that case the
// catalogue test skips destination and amount.
struct Mod {
    int16_t type = kModNone;
    // Counts from 1 like the patch lines; the test subtracts 1 before comparing with the stored
    // dest.
    int destRow = 0;
    // In percent: the stored modAmp times 100.
    float amount = 0;
};

// One catalogue patch line. Any field set to X is skipped by the test, but wave, process, both
// modulations and both outputs are always compared.
struct PatchRow {
    int row;
    int16_t wave;
    int16_t process;
    // In Hz, compared with freq directly.
    float freq;
    float phase;   // degrees
    float param1;  // ms, Hz, exponent or % as the process reads it
    float param2;  // Q or threshold %
    // In percent of the stored chanOutAmp, or kOff when that output's button must be 0.
    float left, right;
    Mod a = {}, b = {};
};

// masterRow and masterColumn give the first marked cell as 8 + 30 × (row − 1) + column, for
// example row 2, column 13 is 51.
struct Slider {
    const char* caption;
    float min, max, current;
    int masterRow, masterColumn;
};

// index is the absolute bank position; category follows from it, since below 293 is Third Party.
struct Program {
    int index;
    const char* name;
    const char* comment;
    // Compared with maxDelaySamples exactly.
    int32_t maxDelay;
    std::vector<Slider> sliders;
    std::vector<PatchRow> rows;
};

// Short aliases keep each catalogue row on one line. Every alias but DRY takes a library constant.
constexpr int16_t SI = kWaveStereoIn, NO = kWaveNoOsc, SIN = kWaveSine, TRI = kWaveTriangle,
                  SAW = kWaveSaw, NOI = kWaveNoise, LI = kWaveLeftIn, RI = kWaveRightIn;
// DRY is the literal process code 0; a few dry rows in the table use NP instead.
constexpr int16_t NP = kProcNone, DRY = 0, DEL = kProcDelay, LP = kProcLowPass,
                  HP = kProcHighPass, BP = kProcBandPass, PWR = kProcRaiseToPwr,
                  EF = kProcEnvFollow, SH = kProcSampHold, DC = kProcDCOffset, PT = kProcPitchTrack;
// X is kNone under a short name, for parameters a patch line leaves out.
constexpr float X = kNone;

// Builds a kModMix modulation. The row counts from 1 and the amount is in percent, so mix(2, 100)
// sends the full signal to row 2.
Mod mix(int row, float amount) { return {kModMix, row, amount}; }
// Same as mix, but with kModDelay as its type.
Mod dmod(int row, float amount) { return {kModDelay, row, amount}; }

// Built once on first call as a function-local static, and returned by reference, so the loop in
// the catalogue test reads one shared table. Entries run from 274 to 300 in bank order, 27 in all.
const std::vector<Program>& programs() {
    static const std::vector<Program> all = {
        {274, "Cop Radio",
         "The distortion slider works backwards.  The high mix & hipass vol sliders mix the "
         "undistorted highs back into the signal.", 1,
         {{"Distor- tion", 0, 1, 0.1f, 1, 13}, {"DistRoll off hz", 20, 4000, 844, 2, 13},
          {"HighMix Freq hz", 50, 6000, 378, 3, 13}, {"Lowpass Volume", 0, 600, 60, 2, 25},
          {"Hipass Volume", 0, 600, 300, 3, 25}, {"Dry Mix", 0, 200, 0, 8, 25}},
         {{1, SI, PWR, X, X, 0.1f, X, kOff, kOff, mix(2, 100)},
          {2, NO, LP, X, X, 844, 1, 60, 60},
          {3, SI, HP, X, X, 378, 1, 300, 300},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {275, "Evil Triplets", "Evil Triplets Speech Deconstructor", 131072,
         {{"DelayMod Depth", 0, 200, 57.6f, 1, 18}, {"LFO rate Hz", 0.5f, 10, 2.9f, 1, 8},
          {"\xA1 InitPhase", 0, 500, 147, 1, 11}, {"ms Time", 0, 500, 148.5f, 5, 13},
          {"Evilness", 0, 10, 0, 5, 18}, {"Wet Mix", 0, 270, 133, 5, 25},
          {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, TRI, DEL, 2.9f, 147, 147.3f, X, kOff, kOff, dmod(2, 57.6f)},
          {2, SI, DEL, X, X, 57.2f, X, 266, 266, mix(3, 7.8f)},
          {3, NO, NP, X, X, X, X, 266, 266, mix(2, 50)},
          {5, SI, DEL, X, X, 148.5f, X, 133, 133, {kModModA, 1, 0}},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {276, "Extreme Wow&Flutter", "Extreme Wow & Flutter.", 524288,
         {{"DelayMod Depth", 0, 200, 75, 1, 18}, {"Delay Time ms", 0, 250, 38.2f, 2, 13},
          {"Feedback", 0, 50, 23.2f, 3, 18}, {"LFO Freq", 0.2f, 5, 0.8f, 1, 8},
          {"\xA1 InitPhase", 0, 500, 81, 1, 11}, {"Wet Mix", 0, 600, 262, 2, 25},
          {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SIN, NP, 0.8f, 81, X, X, kOff, kOff, dmod(2, 75)},
          {2, SI, DEL, X, X, 38.2f, X, 262, 262, mix(3, 42.2f)},
          {3, NO, NP, X, X, X, X, 262, 262, mix(2, 23.2f)},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {277, "FlangerHell", "Flanger with feedback and echo. ", 262144,
         {{"LFO on flange", 0.1f, 1, 0.655f, 1, 8}, {"Delay on flange", 0, 4, 1.852f, 3, 13},
          {"Feedback flange", 0, 106, 105.364f, 2, 18}, {"Echo time", 0, 400, 234.4f, 6, 13},
          {"Feedback", 0, 150, 120, 6, 18}, {"Wet Mix", 0, 400, 180, 5, 25},
          {"Dry Mix", 0, 200, 0, 8, 25}},
         {{1, SIN, NP, 0.655f, X, X, X, kOff, kOff, dmod(3, 100)},
          {2, SI, NP, X, X, X, X, kOff, kOff, mix(3, 105.364f), mix(5, 100)},
          {3, NO, DEL, X, X, 1.852f, X, kOff, kOff, mix(2, 105.364f), mix(5, 100)},
          {5, NO, NP, X, X, X, X, 180, 180, mix(6, 100)},
          {6, NO, DEL, X, X, 234.4f, X, kOff, kOff, mix(5, 120)},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {278, "GrittyDelays", "The module adds a gritty, vibrating delay to your sound.", 262144,
         {{"Lowpass freq hz", 40, 2000, 1232, 4, 13}, {"Short delay ms", 0, 200, 28.8f, 3, 13},
          {"LFO Freq Hz", 0.3f, 4, 2, 1, 8}, {"DelayMod Depth", 0, 20, 10, 1, 18},
          {"Wet Mix", 0, 267, 133, 2, 25}, {"Dry Mix", 0, 267, 0, 8, 25}},
         {{1, SIN, NP, 2, X, X, X, kOff, kOff, dmod(3, 10)},
          {2, NO, LP, X, X, 616, 1, 133, 133, mix(3, 100)},
          {3, NO, DEL, X, X, 28.8f, X, kOff, kOff, mix(5, 100)},
          {4, SI, LP, X, X, 1232, 1, 133, 133, mix(2, 250)},
          {5, NO, DEL, X, X, 64.246f, X, 133, 133, mix(6, 100), mix(2, 307.2f)},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {279, "HyPeR WaRp", "WaRpEd  Pitch Shifting & LFO Modulation", 524288,
         {{"DelayMod Depth", 0, 200, 149.6f, 1, 18}, {"Delay Time ms", 0, 250, 74.3f, 2, 13},
          {"Feedback", 0, 70, 45.36f, 3, 18}, {"RingMod Depth", 0, 50, 30.3f, 5, 18},
          {"LFO Freq Hz", 0.3f, 10, 3, 1, 8}, {"Wet Mix", 0, 333, 187, 2, 25},
          {"Dry Mix", 0, 333, 0, 8, 25}},
         {{1, SIN, NP, 3, 75.5f, X, X, kOff, kOff, dmod(2, 149.6f)},
          {2, SI, DEL, X, X, 74.3f, X, 187, 187, mix(3, 113.2f)},
          {3, NO, NP, X, X, X, X, 187, 187, mix(2, 45.36f)},
          {5, SI, EF, X, X, 100.9f, 10, 49.8667f, 49.8667f, {kModRing, 1, 30.3f}},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {280, "Tarnival 6", "Tarnival effect using triangle wave and feedback.", 524288,
         {{"LFO Freq hz", 0.2f, 10, 0.85f, 1, 8}, {"DelayMod Depth", 0, 100, 74, 1, 18},
          {"Delay Time ms", 0, 500, 30, 3, 13}, {"Feed- Forward", 0, 50, 41.6f, 2, 18},
          {"Feedback", 0, 200, 48.75f, 3, 18}, {"Wet Mix", 0, 450, 270, 2, 25},
          {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SAW, NP, 0.85f, X, X, X, kOff, kOff, dmod(3, 74)},
          {2, SI, NP, X, X, X, X, 270, 270, mix(3, 41.6f)},
          {3, NO, DEL, X, X, 30, X, 347.044f, 347.044f, mix(2, 48.75f)},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {281, "Tarnival Sine", "A Tarnival effect using Sine.", 262144,
         {{"DelayMod Depth", 0, 100, 47.8f, 1, 18}, {"Repeat Volume", 0, 50, 33.6f, 2, 18},
          {"Feedback Danger", 0, 100, 92.8f, 3, 18}, {"LFO Rate Hz", 0.2f, 10, 1.3f, 1, 8},
          {"Delay times ms", 0, 200, 40, 1, 13}, {"Wet Mix", 0, 300, 180, 2, 25},
          {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SIN, DEL, 1.3f, 2, 40, X, kOff, kOff, dmod(3, 47.8f)},
          {2, SI, BP, X, X, 486, 1, 180, 180, mix(3, 33.6f)},
          {3, NO, DEL, X, X, 34.6f, X, 180, 180, mix(2, 92.8f)},
          {8, SI, NP, X, X, X, X, 0, 0}}},
        {282, "PA Effect", "Adjust delay time for faster or slower slap.  Add some feedback if desired.",
         524288,
         {{"Delay time ms", 0, 200, 150, 2, 13}, {"Distort Power", 1, 2, 1.1f, 1, 13},
          {"Feedback", 0, 100, 10, 2, 18}, {"FiltFreq Hz", 30, 7000, 2800, 3, 13},
          {"Wet Mix", 0, 300, 180, 2, 25}, {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SI, PWR, X, X, 1.1f, X, kOff, kOff, mix(3, 100)},
          {2, NO, DEL, X, X, 150, X, 180, 180, mix(2, 10)},
          {3, NO, LP, X, X, 2800, 1, 340.274f, 340.274f, mix(2, 100)},
          {8, SI, NP, X, X, X, X, 0, 0}}},
        {283, "Paraboost EQ", "Single Band Parametric Boost EQ", 1,
         {{"Freq Hz", 20, 2000, 1000, 2, 13}, {"Filter Q Width", 1, 20, 1.0353f, 2, 14},
          {"Wet Mix", 0, 150, 75, 2, 25}, {"Dry Mix", 0, 150, 31, 1, 25}},
         {{1, SI, NP, X, X, X, X, 31, 31}, {2, SI, BP, X, X, 1000, 1.0353f, 75, 75}}},
        {284, "PTrk -> RM -> DDL", "Ring mod that follows the original pitch.", 262144,
         {{"PitchTrk Lo Hz", 50, 500, 257, 1, 13}, {"PitchTrk Hi Hz", 150, 1000, 509, 1, 14},
          {"Tracker Time ms", 20, 500, 251.5f, 1, 11}, {"LFO Mod Depth", 0, 500, 248, 1, 18},
          {"Wet Mix", 0, 180, 90, 3, 25}, {"Dry Mix", 0, 180, 90, 5, 25}},
         {{1, SI, PT, X, X, X, X, kOff, kOff, {kModFreq, 2, 248}},
          {2, SIN, NP, 1, X, X, X, kOff, kOff, {kModRing, 3, 100}},
          {3, SI, NP, X, X, X, X, 90, 90},
          {5, SI, NP, X, X, X, X, 90, 90},
          {6, SI, DEL, X, X, 210, X, 23.22f, 23.22f}}},
        {285, "Radio Prometheus", "The signal is lowpass filtered to simulate telephone bandwidth.", 1,
         {{"HighPass FreqHz", 10, 600, 300, 7, 13}, {"Distort Power", 0.5f, 1.4f, 0.7f, 4, 13},
          {"LowPass Freq Hz", 50, 12000, 1800, 1, 13}, {"Filter Q Slope", 1, 4, 2, 1, 14},
          {"Wet Mix", 0, 3000, 1700, 8, 25}, {"Dry Mix", 0, 300, 0, 6, 25}},
         {{1, SI, LP, X, X, 1800, 2, kOff, kOff, mix(2, 100)},
          {2, NO, LP, X, X, 3000, 1, kOff, kOff, mix(3, 100)},
          {3, NO, LP, X, X, 2400, 1.5f, kOff, kOff, mix(4, 100)},
          {4, NO, PWR, X, X, 0.7f, X, kOff, kOff, mix(7, 100)},
          {5, SI, EF, X, X, 15, 0, kOff, kOff, {kModPower, 4, -100}},
          {6, SI, DRY, X, X, X, X, 0, 0},
          {7, NO, HP, X, X, 300, 1, kOff, kOff, mix(8, 100)},
          {8, NO, LP, X, X, 6000, 1, 1700, 1700}}},
        {286, "Ring Worm",
         "The signal's amplitude envelope modulates a lowpass filter, and there's some ring "
         "modulation..", 1,
         {{"LFO Rate Hz", 0.2f, 100, 5.1f, 6, 8}, {"Wow Factor", 0, 100, 100, 2, 18},
          {"Wow Freq.", 40, 4000, 2984, 3, 13}, {"Wow Q", 1, 10, 4.5f, 3, 14},
          {"Wet Mix", 0, 800, 220, 3, 25}, {"Dry Mix", 0, 200, 0, 8, 25}},
         {{2, SI, EF, X, X, 15, 0, kOff, kOff, {kModFilterFrq, 3, 100}},
          {3, NO, BP, X, X, 2984, 4.5f, 220, 220},
          {6, TRI, NP, 5.1f, X, X, X, kOff, kOff, {kModRing, 7, 100}},
          {7, SI, NP, X, X, X, X, kOff, kOff, mix(3, 100)},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {287, "Spasms",
         "Saw LFO modulates delay inside a feedback loop, causing distortion, robotic and "
         "flanging effects.", 524288,
         {{"DelayMod Depth", 0, 60, 54.5f, 1, 18}, {"Delay Time ms", 0, 150, 45.3f, 2, 13},
          {"Feedback", 0, 150, 147.9f, 3, 18}, {"RingMod Depth", 0, 170, 125, 5, 18},
          {"EnvFol Time ms", 10, 500, 472, 5, 13}, {"Wet Mix", 0, 150, 75, 2, 25},
          {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SAW, NP, 5.4f, X, X, X, kOff, kOff, dmod(2, 54.5f)},
          {2, SI, DEL, X, X, 45.3f, X, 75, 75, mix(3, 113.2f)},
          {3, NO, NP, X, X, X, X, 75, 75, mix(2, 147.9f)},
          {5, SI, EF, X, X, 472, 10, kOff, kOff, {kModRing, 1, 125}},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {288, "Subtle Boings",
         "Not very subtle boings caused by delay modulating a short delay inside a feedback loop.",
         524288,
         {{"Delay Time ms", 0, 100, 5.8f, 1, 13}, {"Feedback", 0, 100, 71.9f, 2, 18},
          {"Vibrato Rate Hz", 0.5f, 12, 8.004f, 5, 8}, {"Vibrato Depth", 0, 20, 6.26f, 5, 18},
          {"Wet Mix", 0, 300, 135, 1, 25}, {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SI, DEL, X, X, 5.8f, X, 135, 135, mix(2, 100)},
          {2, NO, NP, X, X, X, X, 135, 135, mix(1, 71.9f)},
          {5, SIN, NP, 8.004f, X, X, X, kOff, kOff, dmod(1, 6.26f)},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {289, "Super Flanger", "Super Flanger", 262144,
         {{"Feedback", 0, 151.8f, 151.8f, 3, 18}, {"Feed- forward", 0, 123.3f, 123.3f, 2, 18},
          {"HoldTime ms", 0, 500, 197, 1, 13}, {"Delay time ms", 0, 20, 5.32f, 2, 13},
          {"DelayMod Depth", 0, 120, 109.6f, 1, 18}, {"Wet Mix", 0, 150, 45, 2, 25},
          {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SAW, SH, 0.7f, 5.5f, 197, X, kOff, kOff, dmod(2, 109.6f)},
          {2, SI, DEL, X, X, 5.32f, X, 45, 45, mix(3, 123.3f)},
          {3, NO, DEL, X, X, 8.4317f, X, 45, 45, mix(2, 151.8f)},
          {5, SI, EF, X, X, 25, 10.4f, kOff, kOff, {kModModA, 1, 100}},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {290, "The Blech",
         "The amplitude envelope of the original sound modulates the noise filter cutoff.", 1,
         {{"Filt Freq Hz", 50, 5000, 3000, 4, 13}, {"Filter Q Slope", 1, 10, 1, 4, 14},
          {"EnvFol Time ms", 1, 60, 30, 3, 13}, {"FiltMod Depth", 0, 100, 100, 3, 18},
          {"Noise Mix", 0, 50, 14, 4, 25}, {"Dry Mix", 0, 200, 120, 1, 25}},
         {{1, SI, NP, X, X, X, X, 120, 120},
          {3, SI, EF, X, X, 30, 0, kOff, kOff, {kModFilterFrq, 4, 100}},
          {4, NOI, BP, X, X, 3000, 1, 14, 14}}},
        {291, "The Cauldron", "Very soupy. Great with drum loops.", 262144,
         {{"Echo Time ms", 120, 130, 125, 2, 13}, {"Lowpass Freq hz", 550, 560, 556, 3, 13},
          {"Feedback", 660, 681.6f, 681.6f, 3, 18}, {"Filter LFO hz", 6, 7, 6.4f, 5, 8},
          {"FilterMod Depth", 110, 115.5f, 115.5f, 5, 18}, {"Wet Mix", 0, 200, 75, 2, 25},
          {"Dry Mix", 0, 200, 37.5f, 1, 25}},
         {{1, SI, NP, X, X, X, X, 37.5f, 37.5f},
          {2, SI, DEL, X, X, 125, X, 75, 75, mix(3, 75.2f)},
          {3, SI, BP, X, X, 556, 8, 75, 60, mix(2, 681.6f)},
          {5, SAW, DEL, 6.4f, 3, 40, X, kOff, kOff, {kModFilterFrq, 3, 115.5f}}}},
        {292, "WeirdChorus", "Lots of pitch-shifting", 524288,
         {{"LFO Freq  hz", 0.2f, 10, 1, 1, 8}, {"Delay Time ms", 0, 500, 14, 3, 13},
          {"DelayMod Depth", 0, 50, 20, 1, 18}, {"Feedback", 0, 170, 160.82f, 3, 18},
          {"Wet Mix", 0, 180, 98, 2, 25}, {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, TRI, NP, 1, X, X, X, kOff, kOff, dmod(3, 20)},
          {2, SI, NP, X, X, X, X, 98, 98, mix(3, 100)},
          {3, NO, DEL, X, X, 14, X, 98, 98, mix(2, 160.82f)},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {293, "CrossPan Tremolo",
         "This tremolo rapidly cross-pans a stereo selection from left to right.", 1,
         {{"Tremolo Rate hz", 0.3f, 12, 6, 1, 8}, {"Mod Depth", 0, 100, 100, 1, 18},
          {"Wet Mix", 0, 450, 210, 2, 25}, {"Dry Mix", 0, 300, 0, 8, 25}},
         {{1, SIN, NP, 6, X, X, X, kOff, kOff, {kModPan, 2, 100}, {kModPan, 3, -100}},
          {2, LI, NP, X, X, X, X, 210, 210},
          {3, RI, NP, X, X, X, X, 210, 210},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {294, "EnvFol->AM&FM Trm",
         "We track the amplitude envelope and use the result to amplitude- and "
         "frequency-modulate the tremolo, for a less regular, more natural effect.", 1,
         {{"Tremolo Freq hz", 0.3f, 14, 7, 2, 8}, {"EnvFol AM", 0, 60, 40, 1, 18},
          {"EnvFol FM", 0, 60, 30, 1, 21}, {"Tremolo Depth", 0, 100, 50, 2, 18},
          {"EnvFol Time ms", 0, 180, 90, 1, 13}, {"Wet Mix", 0, 400, 230, 3, 25},
          {"Dry Mix", 0, 200, 0, 8, 25}},
         {{1, SI, EF, X, X, 90, 0, kOff, kOff, {kModAmpl, 2, 40}, {kModFreq, 2, 30}},
          {2, SIN, NP, 7, X, X, X, kOff, kOff, {kModAmpl, 3, 50}},
          {3, SI, NP, X, X, X, X, 230, 230},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {295, "Pan Tremolo", "This tremolo rapidly pans a stereo selection from left to right.", 1,
         {{"Tremolo Rate hz", 0.3f, 12, 6, 1, 8}, {"Mod Depth", 0, 200, 70, 1, 18},
          {"Wet Mix", 0, 340, 170, 2, 25}, {"Dry Mix", 0, 200, 0, 8, 25}},
         {{1, SIN, NP, 6, X, X, X, kOff, kOff, {kModPan, 2, 70}},
          {2, SI, NP, X, X, X, X, 170, 170},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {296, "RingMod Tremolo",
         "This creates a low-frequency Ring Mod (tremolo) effect, with the Ring Modulator itself "
         "being frequency, power, and mod depth modulated.", 1,
         {{"RingMod Freq Hz", 1, 20, 4, 2, 8}, {"PowrMod LFO Hz", 0.2f, 2, 0.6f, 1, 8},
          {"PowrMod Depth", 0, 100, 50, 1, 18}, {"FreqMod LFO Hz", 0.2f, 2, 0.4f, 5, 8},
          {"FreqMod Depth", 0, 100, 40, 5, 18}, {"RM Freq Hz", 0.1f, 2, 0.5f, 6, 8},
          {"Output Volume", 0, 160, 70, 3, 25}},
         {{1, SIN, DC, 0.6f, X, 100, X, kOff, kOff, {kModPower, 2, 50}},
          {2, SIN, PWR, 4, X, 10, X, kOff, kOff, {kModRing, 3, 66}},
          {3, SI, NP, X, X, X, X, 70, 70},
          {5, SIN, NP, 0.4f, X, X, X, kOff, kOff, {kModFreq, 2, 40}},
          {6, SIN, NP, 0.5f, X, X, X, kOff, kOff, {kModModA, 2, 50}}}},
        {297, "Squareish Tremolo",
         "The tremolo is generated by a sine-wave LFO that is squared off by raising it to a "
         "power and smoothed with a lowpass filter.", 1,
         {{"LFO Rate Hz", 0, 8, 5, 1, 8}, {"Shape (power)", 0.2f, 1, 0.5f, 1, 13},
          {"Tremolo Depth", 0, 100, 30, 1, 18}, {"Wet Mix", 0, 300, 200, 3, 25},
          {"Dry Mix", 0, 200, 0, 8, 25}},
         {{1, SIN, PWR, 5, X, 0.5f, X, kOff, kOff, {kModAmpl, 3, 30}},
          {3, SI, NP, X, X, X, X, 200, 200},
          {8, SI, DRY, X, X, X, X, 0, 0}}},
        {298, "Tremolo 1", "Basic Tremolo", 1,
         {{"Tremolo Rate hz", 0.3f, 12, 6, 1, 8}, {"Tremolo Depth", 0, 200, 100, 1, 18},
          {"Wet Mix", 0, 200, 56, 2, 25}, {"Dry Mix", 0, 200, 84, 3, 25}},
         {{1, SIN, NP, 6, X, X, X, kOff, kOff, {kModAmpl, 2, 100}},
          {2, SI, NP, X, X, X, X, 56, 56},
          {3, SI, NP, X, X, X, X, 84, 84}}},
        {299, "Triangle Tremolo",
         "The tremolo is generated by a triangle-wave LFO instead of a sine LFO.", 1,
         {{"Tremolo Depth %", 0, 100, 30, 1, 18}, {"LFO Rate Hz", 0, 12, 6, 1, 8},
          {"Wet Mix", 0, 540, 220, 2, 25}, {"Dry Mix", 0, 20, 0, 3, 25}},
         {{1, TRI, NP, 6, X, X, X, kOff, kOff, {kModAmpl, 2, 30}},
          {2, SI, NP, X, X, X, X, 220, 220},
          {3, SI, NP, X, X, X, X, 0, 0}}},
        {300, "60's Tremolo", "60's Tremolo", 1,
         {{"Tremolo Rate hz", 0.3f, 12, 6, 1, 8}, {"Tremolo Depth %", 0, 200, 50, 1, 18},
          {"Wet Mix", 0, 500, 190, 2, 25}, {"Dry Mix", 0, 200, 0, 3, 25}},
         {{1, SIN, NP, 6, X, X, X, kOff, kOff, {kModAmpl, 2, 50}},
          {2, SI, NP, X, X, X, X, 190, 190},
          {3, SI, NP, X, X, X, X, 0, 0}}},
    };
    // The reference stays valid for the rest of the program because the vector is static.
    return all;
}

// A process parameter in the unit the patch line gives it.
float param1(const ZrnPreset& p, int r) {
    switch (p.process[r]) {
        case kProcDelay:
        case kProcSampHold:
        case kProcEnvFollow: return p.TC[r] / 44.1f;
        case kProcRaiseToPwr: return p.power[r];
        case kProcDCOffset: return p.DCoffset[r] * 100.0f;
        default: return p.filterFreq[r];
    }
}

// The envelope follower keeps its threshold as a fraction and the patch line gives percent, so row
// 5 of 279 expects 0.1 × 100 = 10. Every other process reads Q.
float param2(const ZrnPreset& p, int r) {
    return p.process[r] == kProcEnvFollow ? p.envFolThresh[r] * 100.0f : p.filterQ[r];
}

// Zero needs an exact comparison because sixDigits' relative tolerance collapses to nothing at 0.
// EXPECT_PRED2 prints both arguments on failure.
void expectNear(float actual, float expected, const char* what) {
    if (expected == 0.0f) {
        EXPECT_EQ(actual, 0.0f) << what;
    } else {
        EXPECT_PRED2(sixDigits, actual, expected) << what;
    }
}

// For each catalogue program, checks the header texts and delay, every slider, every listed row,
// and that every row the catalogue omits is off.
TEST_F(ThirdPartyTremolo, EveryProgramAsItsCatalogueAndPatchLineGiveIt) {
    // Stops before the loop if the table lost or gained entries, since the loop would otherwise
    // pass silently over a short list.
    ASSERT_EQ(programs().size(), 27u);
    for (const Program& g : programs()) {
        const ZrnPreset& p = bank[g.index];
        // Tags every failure inside this iteration with the program's index and name.
        SCOPED_TRACE(std::to_string(g.index) + " " + g.name);
        EXPECT_STREQ(p.nameSav, g.name);
        // The split follows the fillers: Tremolo starts at 293.
        EXPECT_STREQ(p.categorySav, g.index < 293 ? "Third Party" : "Tremolo");
        EXPECT_STREQ(p.panel.kCommentS, g.comment);
        EXPECT_EQ(p.maxDelaySamples, g.maxDelay);
        const int used = static_cast<int>(g.sliders.size());
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE("slider " + std::to_string(s + 1));
            // Sliders past the catalogue's count must have no marked cell; nothing else of theirs
            // is checked.
            if (s >= used) {
                EXPECT_EQ(p.panel.marked[s][0], 0);
                continue;
            }
            const Slider& sl = g.sliders[static_cast<size_t>(s)];
            EXPECT_STREQ(p.panel.kDescS[s], sl.caption);
            expectNear(p.panel.sliderMin[s], sl.min, "min");
            expectNear(p.panel.sliderMax[s], sl.max, "max");
            expectNear(p.panel.sliderCurrent[s], sl.current, "current");
            // For "Evil Triplets" slider 4, master row 5, column 13, this is 8 + 120 + 13 = 141.
            EXPECT_EQ(p.panel.marked[s][0], 8 + 30 * (sl.masterRow - 1) + sl.masterColumn);
            // Only the first link's scaling is checked; further links and their scalings are
            // covered by the full-record tests.
            EXPECT_EQ(p.panel.linkScaling[s][0], 1.0f);
        }
        std::vector<bool> listed(kNumRows, false);
        for (const PatchRow& row : g.rows) {
            // Row numbers must lie between 1 and kNumRows, because r indexes listed and the
            // record's arrays unchecked.
            const int r = row.row - 1;
            listed[static_cast<size_t>(r)] = true;
            SCOPED_TRACE("row " + std::to_string(row.row));
            EXPECT_EQ(p.oscOn[r], 1);
            EXPECT_EQ(p.wave[r], row.wave);
            EXPECT_EQ(p.process[r], row.process);
            if (row.freq != kNone) expectNear(p.freq[r], row.freq, "frequency");
            // initPhase is in radians; dividing by 0.017453292 rad per degree turns it into
            // degrees, such as 147 for row 1 of "Evil Triplets".
            if (row.phase != kNone) expectNear(p.initPhase[r] / 0.017453292f, row.phase, "phase");
            if (row.param1 != kNone) expectNear(param1(p, r), row.param1, "parameter 1");
            if (row.param2 != kNone) expectNear(param2(p, r), row.param2, "parameter 2");
            const Mod mods[2] = {row.a, row.b};
            for (int m = 0; m < 2; ++m) {
                // The type is always compared, so an unexpected modulation fails even where the
                // catalogue lists none.
                EXPECT_EQ(p.mod[r][m], mods[m].type) << "mod " << m;
                if (mods[m].type == kModNone) continue;
                EXPECT_EQ(p.dest[r][m], mods[m].destRow - 1) << "mod " << m;
                // A stored −1 becomes −100, the CrossPan pan amount to row 3.
                expectNear(p.modAmp[r][m] * 100.0f, mods[m].amount, "mod amount");
            }
            const float levels[2] = {row.left, row.right};
            for (int c = 0; c < 2; ++c) {
                // kOff expects the button off and skips the level, so a stored level behind a
                // closed output is never read here.
                EXPECT_EQ(p.chanOutBtn[r][c], levels[c] == kOff ? 0 : 1) << "output " << c;
                if (levels[c] != kOff) expectNear(p.chanOutAmp[r][c] * 100.0f, levels[c], "level");
            }
        }
        // Rows the catalogue leaves out must be switched off, which catches a filler that writes
        // to a row no patch line names.
        for (int r = 0; r < kNumRows; ++r) {
            if (!listed[static_cast<size_t>(r)]) {
                EXPECT_EQ(p.oscOn[r], 0) << "row " << r + 1;
            }
        }
    }
}

// The values the acceptance names, exactly as stored.
TEST_F(ThirdPartyTremolo, NamedStoredValues) {
    // Row 2 of "Paraboost EQ"; freq, numRpts and TC here are values the catalogue row leaves as X.
    const ZrnPreset& eq = bank[283];
    EXPECT_EQ(eq.filterQ[1], 1.0353f);
    EXPECT_EQ(eq.freq[1], 8.1757965f);
    EXPECT_EQ(eq.numRpts[1], 750.0f);
    EXPECT_EQ(eq.TC[1], 44100.0f);
    const ZrnPreset& ring = bank[284];
    // Row 6 of 284, the 0.258-scaled Wet Mix link; both channels hold the same bits.
    EXPECT_EQ(ring.chanOutAmp[5][0], 0.23219998f);
    EXPECT_EQ(ring.chanOutAmp[5][1], 0.23219998f);
    EXPECT_EQ(ring.pitchTrackLow[0], 172);
    EXPECT_EQ(ring.pitchTrackHigh[0], 86);
    EXPECT_EQ(ring.pitchTrackInt[0], 11091.15f);
    EXPECT_EQ(bank[298].lastBuffer, 8463);
    EXPECT_EQ(bank[298].token, -167643658);
    // 148.5 ms times 0.385185 is the 57.2 ms of row 2 in "Evil Triplets".
    EXPECT_PRED2(sixDigits, bank[275].TC[1] / 44.1f, 57.2f);
    // 148.5 ms times 0.991919 is 147.3 ms, the delay of row 1 of the same program.
    EXPECT_PRED2(sixDigits, bank[275].panel.linkScaling[3][1], 0.991919f);
    EXPECT_PRED2(sixDigits, bank[275].panel.linkScaling[3][2], 0.385185f);
}

}  // namespace
