// The last three categories checked against values entered by hand: the user
// template, the empty default slot and four records field by field, and for
// every program its name, a slider, a link, a linked and an unlinked field.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

class LastCategories : public ::testing::Test {
protected:
    // Fills the three categories in a fixed order, each starting at the slot the previous fill
    // returned, so the bank holds user, utility and vibrato records back to back.
    void SetUp() override {
        bank = zeroBank();
        // The returned slot must equal start plus count: 301 + 25 gives 326, 326 + 20 gives 346,
        // 346 + 8 gives 354. A fatal failure in SetUp stops the test before its body, so no test
        // reads a half-filled bank.
        ASSERT_EQ(fillUserPresets(bank.data(), 301), 326);
        ASSERT_EQ(fillUtilitiesPresets(bank.data(), 326), 346);
        ASSERT_EQ(fillVibratoPresets(bank.data(), 346), 354);
    }
    // Indexed by absolute preset number, so tests read slots 301 through 353 directly rather than
    // offsets into a category.
    std::vector<ZrnPreset> bank;
};

// Every byte, the stored-only words included.
void expectExactly(const ZrnPreset& actual, const ZrnPreset& expected) {
    // The three stored-only words are then compared one by one, so a mismatch there is named
    // rather than only caught by the byte compare.
    expectRecord(actual, expected);
    EXPECT_EQ(actual.lastBuffer, expected.lastBuffer);
    EXPECT_EQ(actual.disposedFlag, expected.disposedFlag);
    EXPECT_EQ(actual.token, expected.token);
    // Compares every byte of the struct, padding included, so a difference in a field not named
    // above still fails here, and each expected float must match to the bit.
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(ZrnPreset)), 0);
}

// Relative tolerance of 5e-6 of the expected value: for 0.7 the allowed gap is 3.5e-6, for 88200
// about 0.44. An expected 0 allows no gap at all, and a NaN actual always fails.
bool near(float actual, float expected) {
    return std::fabs(actual - expected) <= 5e-6f * std::fabs(expected);
}

// Expected record for one user preset; everything but the name is fixed, so the 25 slots differ
// only in this argument.
ZrnPreset blankTemplate(const char* name) {
    ZrnPreset e = expectedHeader("User Presets", name, "Blank preset.", 1);
    e.lastBuffer = 8463;
    e.disposedFlag = 1022251232;
    e.token = -1417674748;
    // Only row index 0 is filled in; each value list pairs with the listed rows in order.
    const Rows row = {0};
    put(e.oscOn, row, {1});
    put(e.wave, row, {1});
    put(e.process, row, {1});
    // put2 takes one pair per row, here with both halves set to 1.
    put2<int16_t>(e.mod, row, {{1, 1}});
    put2<float>(e.modAmp, row, {{1, 1}});
    put2<int16_t>(e.dest, row, {{1, 1}});
    put2<int16_t>(e.chanOutBtn, row, {{0, 0}});
    put2<float>(e.chanOutAmp, row, {{1, 1}});
    put(e.DCoffset, row, {-0.02f});
    put(e.envFolFract, row, {1.0078897f});
    put(e.filterFreq, row, {-2.0f});
    put(e.filterQ, row, {1.0f});
    // 439.99988f is a different float from the 440.0f that the default slot at 326 stores; the
    // byte compare in expectExactly tells the two apart.
    put(e.freq, row, {439.99988f});
    put(e.note, row, {9});
    put(e.numRpts, row, {3.0f});
    put(e.oct, row, {4});
    put(e.phaseDist, row, {-0.02f});
    put(e.pitchTrackHigh, row, {40});
    put(e.pitchTrackInt, row, {ip(0x6E4)});
    put(e.pitchTrackLow, row, {200});
    put(e.power, row, {-2.0f});
    put(e.quant, row, {-2.0f});
    put(e.TC, row, {-88.200005f});
    put(e.panel.kOnnS, row, {1});
    put(e.panel.kNoteBtnS, row, {1});
    put2<int16_t>(e.panel.kLRBtnS, row, {{1, 1}});
    put(e.panel.kHzRptsS, row, {1});
    return e;
}

// Checks slots 301 to 325 field by field against the template, then byte by byte against slot 301,
// then a few values directly.
TEST_F(LastCategories, UserPresetsAreOneTemplateUnderTwentyFiveNames) {
    for (int k = 0; k < 25; ++k) {
        // Names count from 1 while offsets count from 0: k = 0 checks "Blank 1" in slot 301, k =
        // 24 checks "Blank 25" in slot 325.
        const std::string name = "Blank " + std::to_string(k + 1);
        // Labels every failure inside the loop with the name being checked.
        SCOPED_TRACE(name);
        expectExactly(bank[301 + k], blankTemplate(name.c_str()));
    }
    // Any two differ only inside the name.
    const auto* first = reinterpret_cast<const unsigned char*>(&bank[301]);
    // Slot 301 is the reference; each of the other 24 records is walked byte by byte against it.
    for (int k = 1; k < 25; ++k) {
        const auto* other = reinterpret_cast<const unsigned char*>(&bank[301 + k]);
        for (size_t i = 0; i < sizeof(ZrnPreset); ++i) {
            // The skipped span is the whole name buffer, kPresetNameSize bytes from
            // offsetof(nameSav), terminator and fill included; those bytes are checked separately
            // below for the last record.
            const bool inName = i >= offsetof(ZrnPreset, nameSav) &&
                                i < offsetof(ZrnPreset, nameSav) + kPresetNameSize;
            if (!inName) {
                // ASSERT_EQ returns from the test at the first stray byte, reporting its record
                // and offset instead of flooding the log.
                ASSERT_EQ(first[i], other[i]) << "record " << 301 + k << " byte " << i;
            }
        }
    }
    // "Blank 25" is eight characters, so byte 8 is the terminator and every byte after it must be
    // zero, with nothing left over from another name.
    const ZrnPreset& last = bank[325];
    EXPECT_STREQ(last.nameSav, "Blank 25");
    for (int i = 8; i < kPresetNameSize; ++i) EXPECT_EQ(last.nameSav[i], 0) << i;
    // Slots 309 and 310 straddle the change from one-digit to two-digit names.
    EXPECT_STREQ(bank[309].nameSav, "Blank 9");
    EXPECT_STREQ(bank[310].nameSav, "Blank 10");
    // These restate template values directly against the bank, so a mistake shared by
    // blankTemplate and the fill would still show.
    EXPECT_EQ(bank[301].freq[0], 439.99988f);
    EXPECT_EQ(bank[301].panel.kNoteBtnS[0], 1);
    EXPECT_EQ(bank[301].chanOutBtn[0][0], 0);
    EXPECT_EQ(bank[301].chanOutAmp[0][1], 1.0f);
}

// Slot 326 has no catalogue line below; this test checks the values that every row of the default
// program carries.
TEST_F(LastCategories, UtilitiesBeginWithTheDefaultProgramAsInitPresetWritesIt) {
    const ZrnPreset& p = bank[326];
    EXPECT_EQ(p.version, 10);
    EXPECT_EQ(p.ZrnID, 314159265);
    EXPECT_EQ(p.flags, 0x300);
    EXPECT_EQ(p.rate, 44100);
    EXPECT_EQ(p.maxDelaySamples, 0);
    // The name, category and comment buffers each start with a terminator.
    EXPECT_EQ(p.nameSav[0], 0);
    EXPECT_EQ(p.categorySav[0], 0);
    EXPECT_EQ(p.panel.kCommentS[0], 0);
    // Runs over every row; among the fields checked, only oscOn differs between row 0 and the
    // others.
    for (int r = 0; r < kNumRows; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(p.oscOn[r], r == 0 ? 1 : 0);
        EXPECT_EQ(p.wave[r], 3);
        EXPECT_EQ(p.process[r], 1);
        // dest[r][0] counts up with the row and wraps at 8: row 0 expects 1, row 6 expects 7, row
        // 7 expects 0.
        EXPECT_EQ(p.dest[r][0], (r + 1) % 8);
        EXPECT_EQ(p.envFolFract[r], 0.98f);
        EXPECT_EQ(p.filterFreq[r], 40.0f);
        // Here the frequency is exactly 440.0f, unlike the 439.99988f of the user template.
        EXPECT_EQ(p.freq[r], 440.0f);
        EXPECT_EQ(p.pitchTrackInt[r], 1764.0f);
        EXPECT_EQ(p.chanOutBtn[r][1], 1);
        EXPECT_EQ(p.chanOutAmp[r][0], 1.0f);
        EXPECT_EQ(p.numPitchIns[r][0], 0);
    }
    // No slider of the default program has its first marked entry set.
    for (int s = 0; s < kNumSliders; ++s) EXPECT_EQ(p.panel.marked[s][0], 0);
}

// Slot 330 compared in full; the catalogue line below checks slider 1 of these four.
TEST_F(LastCategories, FeedbackEliminatorInFull) {
    ZrnPreset e = expectedHeader("Utilities", "Feedback Eliminator",
                                 "Adds a slight frequency modulation to break up feedback. "
                                 "Experiment to find the best settings.",
                                 524288);
    // The same three stored-only words as the user template.
    e.lastBuffer = 8463;
    e.disposedFlag = 1022251232;
    e.token = -1417674748;
    // Only row indices 1 and 5 are set, matching the rows-on string "01000100" in the catalogue
    // line for 330.
    const Rows rows = {1, 5};
    put(e.oscOn, rows, {1, 1});
    // Row 1 keeps a zero phase pair while row 5 carries one value in both halves.
    put2<float>(e.accPhase, rows, {{0, 0}, {5.8813453f, 5.8813453f}});
    put2<float>(e.chanOutAmp, rows, {{0.71999997f, 0.71999997f}, {0, 0}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {0, 0}});
    put(e.DCoffset, rows, {0.049999997f, 0.0f});
    put2<int16_t>(e.dest, rows, {{0, 0}, {1, 2}});
    put(e.fBtn, rows, {0, 1});
    put(e.filterFreq, rows, {5.0f, 0.0f});
    put(e.freq, rows, {0.0f, 4.0f});
    put2<int16_t>(e.mod, rows, {{1, 1}, {9, 1}});
    put2<float>(e.modAmp, rows, {{1, 1}, {0.049999997f, 1}});
    put(e.phaseDist, rows, {0.049999997f, 0.0f});
    put(e.process, rows, {11, 0});
    put(e.quant, rows, {5.0f, 0.05f});
    put(e.TC, rows, {220.50002f, 0.0f});
    put(e.wave, rows, {6, 8});
    // Arguments run slot, label, low, high, current, then the link list; the catalogue line for
    // 330 repeats slot 1's label, range 0 to 10, current 5 and link {176, 1}.
    slider(e, 0, "LFO Rate Hz", 0.05f, 10, 4, {{166, 1}});
    slider(e, 1, "Delay Mod Depth %", 0, 10, 5, {{176, 1}});
    slider(e, 2, "Delay Time ms.", 0, 10, 5, {{51, 1}});
    // Output Volume is the only slider in this record with two links.
    slider(e, 3, "Output Volume", 0, 100, 72, {{63, 1}, {64, 1}});
    expectExactly(bank[330], e);
}

// Slot 341 compared in full, with its own flags and stored-only words.
TEST_F(LastCategories, StereoSumAndDifferenceInFull) {
    ZrnPreset e = expectedHeader("Utilities", "Stereo->Sum&Diff",
                                 "This sets the left channel to the sum of the left + right "
                                 "channels and sets the right channel to their difference "
                                 "(right - left).",
                                 1);
    // Replaces the header's flags with 0x300, the same value the default slot at 326 carries.
    e.flags = 0x300;
    // A different set of stored-only words from the template's; the byte compare in expectExactly
    // makes them count.
    e.lastBuffer = -18725;
    e.disposedFlag = 1651076204;
    e.token = 0;
    // Rows 0 to 2 are set, matching the rows-on string "11100000".
    const Rows rows = {0, 1, 2};
    put(e.oscOn, rows, {1, 1, 1});
    put2<float>(e.chanOutAmp, rows, {{0.7f, 1}, {1, 1}, {1, 1.5f}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 0}, {0, 0}, {0, 1}});
    put(e.DCoffset, rows, {0.8f, 0.03f, 0.033f});
    put2<int16_t>(e.dest, rows, {{1, 1}, {2, 2}, {1, 3}});
    put(e.filterFreq, rows, {80.0f, 3.0f, 3.3f});
    put(e.filterQ, rows, {1.0f, 1.0f, 1.0f});
    put(e.freq, rows, {439.99988f, 439.99988f, 439.99988f});
    put2<int16_t>(e.mod, rows, {{1, 1}, {5, 1}, {1, 1}});
    put2<float>(e.modAmp, rows, {{1, 1}, {-1, 1}, {1, 1}});
    put(e.note, rows, {9, 9, 9});
    put(e.numRpts, rows, {3.0f, 1800.0f, 1.0f});
    put(e.oct, rows, {4, 4, 4});
    put(e.phaseDist, rows, {0.8f, 0.03f, 0.033f});
    put(e.pitchTrackHigh, rows, {40, 40, 40});
    put(e.pitchTrackInt, rows, {ip(0x6E4), ip(0x6E4), ip(0x6E4)});
    put(e.pitchTrackLow, rows, {200, 200, 200});
    put(e.power, rows, {40.0f, 40.0f, 3.3f});
    put(e.process, rows, {1, 1, 1});
    put(e.quant, rows, {80.0f, 3.0f, 3.3f});
    put(e.TC, rows, {ip(0xDC8), ip(0x84), ip(0x92)});
    put(e.wave, rows, {5, 3, 4});
    put(e.panel.kOnnS, rows, {1, 1, 1});
    put(e.panel.kNoteBtnS, rows, {1, 1, 1});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 0}, {0, 0}, {0, 1}});
    put(e.panel.kHzRptsS, rows, {1, 1, 1});
    slider(e, 0, "Sum Volume", 0, 200, 70, {{33, 1}});
    slider(e, 1, "Difference Volume", 0, 200, 150, {{94, 1}});
    expectExactly(bank[341], e);
    // Pins TC[0] of the stored record to the bit pattern 0x00000DC8 as an unsigned word,
    // independent of the expected record built above.
    EXPECT_EQ(std::bit_cast<uint32_t>(bank[341].TC[0]), 0x00000DC8u);
}

// Slot 352 compared in full; the catalogue checks its slider 4, Dry Mix, and that slider's second
// link {244, 1}.
TEST_F(LastCategories, VibratoOneInFull) {
    ZrnPreset e = expectedHeader("Vibrato", "Vibrato 1",
                                 "Simple vibrato. Adjust rate and depth for desired effect.", 524288);
    e.lastBuffer = 8463;
    e.disposedFlag = 1651076204;
    e.token = 0;
    // Rows 0, 1 and 7, matching the rows-on string "11000001".
    const Rows rows = {0, 1, 7};
    put(e.oscOn, rows, {1, 1, 1});
    put2<float>(e.accPhase, rows, {{2.670595f, 2.670595f}, {0, 0}, {0, 0}});
    put2<float>(e.chanOutAmp, rows, {{0.5f, 0.5f}, {1.4f, 1.4f}, {0, 0}});
    put2<int16_t>(e.chanOutBtn, rows, {{0, 0}, {1, 1}, {1, 1}});
    put(e.DCoffset, rows, {0.7f, 0.01f, 0.0f});
    put2<int16_t>(e.dest, rows, {{1, 1}, {2, 2}, {0, 0}});
    put(e.envFolFract, rows, {0.99977547f, 0.9984295f, 0.0f});
    put(e.fBtn, rows, {1, 1, 0});
    put(e.filterFreq, rows, {70.0f, 1.0f, 0.0f});
    put(e.filterQ, rows, {1.0f, 1.0f, 0.0f});
    put(e.freq, rows, {6.0f, 7.0f, 0.0f});
    put2<int16_t>(e.mod, rows, {{9, 1}, {1, 1}, {1, 1}});
    put2<float>(e.modAmp, rows, {{0.3f, 1}, {1, 1}, {1, 1}});
    put(e.note, rows, {9, 9, 0});
    put(e.numRpts, rows, {1.0f, 1.0f, 0.0f});
    put(e.oct, rows, {4, 4, 0});
    put(e.phaseDist, rows, {0.7f, 0.01f, 0.0f});
    put(e.pitchTrackHigh, rows, {40, 40, 0});
    put(e.pitchTrackInt, rows, {ip(0x6E4), ip(0x6E4), 0.0f});
    put(e.pitchTrackLow, rows, {200, 200, 0});
    put(e.power, rows, {40.0f, 40.0f, 0.0f});
    put(e.process, rows, {1, 11, 0});
    put(e.quant, rows, {70.0f, 1.0f, 0.05f});
    put(e.TC, rows, {3087.0f, 44.100002f, 0.0f});
    put(e.wave, rows, {8, 6, 6});
    put(e.panel.kOnnS, rows, {1, 1, 0});
    put(e.panel.kFreqBtnS, rows, {1, 1, 0});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{0, 0}, {1, 1}, {0, 0}});
    put(e.panel.kHzRptsS, rows, {1, 1, 0});
    slider(e, 0, "Vibrato Rate hz", 0.5f, 12, 6, {{16, 1}});
    // The current is 30.000002f, the next float above 30.
    slider(e, 1, "Vibrato Depth", 0, 100, 30.000002f, {{26, 1}});
    slider(e, 2, "Time Delay ms", 0, 2, 1, {{51, 1}});
    slider(e, 3, "Wet Mix", 0, 300, 140, {{63, 1}, {64, 1}});
    slider(e, 4, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}});
    expectExactly(bank[352], e);
    // EXPECT_NE makes the distinction explicit: an expected value rounded to 30.0f would fail
    // here.
    EXPECT_EQ(bank[352].panel.sliderCurrent[1], 30.000002f);
    EXPECT_NE(bank[352].panel.sliderCurrent[1], 30.0f);
}

// Slot 351 compared in full, using all eight rows.
TEST_F(LastCategories, SharpFlatVibratoInFull) {
    ZrnPreset e = expectedHeader("Vibrato", "SharpFlat Vibrato",
                                 "Cross-fades between upward and downward pitch shifts.", 262144);
    // In this record disposedFlag and token both hold 238.
    e.lastBuffer = -18725;
    e.disposedFlag = 238;
    e.token = 238;
    const Rows rows = {0, 1, 2, 3, 4, 5, 6, 7};
    put(e.oscOn, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    put2<float>(e.accPhase, rows,
                {{0.51878184f, 0.51878184f}, {0, 0}, {0, 0}, {2.0895896f, 2.0895896f},
                 {3.660446f, 3.660446f}, {0, 0}, {0, 0}, {5.231242f, 5.231242f}});
    put2<float>(e.chanOutAmp, rows,
                {{1, 1}, {1.5f, 1.5f}, {1.4f, 1.4f}, {1, 1}, {1.5f, 1.5f}, {1, 1}, {1.4f, 1.4f}, {1, 1}});
    put2<int16_t>(e.chanOutBtn, rows,
                  {{0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}});
    put(e.DCoffset, rows, {0.0f, 0.040000003f, 2.0f, 0.001f, 2.0f, 0.040000003f, -0.24f, 0.001f});
    put2<int16_t>(e.dest, rows, {{1, 2}, {2, 2}, {6, 2}, {2, 6}, {5, 5}, {6, 0}, {3, 3}, {6, 0}});
    put(e.envFolFract, rows,
        {0.95f, 0.99992144f, 0.99992144f, 0.95f, 0.99992144f, 0.95f, 0.0f, 0.0f});
    put(e.fBtn, rows, {1, 1, 1, 1, 1, 1, 0, 1});
    put(e.filterFreq, rows, {500.0f, 4.0000005f, 200.0f, 0.1f, 200.0f, 4.0000005f, 3030.0f, 0.1f});
    put(e.filterQ, rows, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 41.5f, 64.5f});
    put(e.freq, rows, {6.0f, 440.0f, 440.0f, 6.0f, 6.0f, 440.0f, 439.99988f, 6.0f});
    put(e.initPhase, rows, {0.0f, 0.0f, 0.0f, 1.5707964f, 3.1415927f, 0.0f, 0.0f, 4.712389f});
    put2<int16_t>(e.mod, rows, {{9, 1}, {5, 1}, {1, 1}, {3, 1}, {9, 1}, {5, 1}, {1, 1}, {3, 1}});
    put2<float>(e.modAmp, rows,
                {{0.35f, 1}, {1, 1}, {1, 1}, {1, 1}, {-0.35f, 1}, {1, 1}, {1, 1}, {1, 1}});
    put(e.note, rows, {9, 9, 9, 9, 9, 9, 9, 9});
    put2<int16_t>(e.numAmpIns, rows,
                  {{0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}});
    put(e.numRpts, rows, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 22.0f, 27.0f});
    put(e.oct, rows, {4, 4, 4, 4, 4, 4, 4, 4});
    put(e.phaseDist, rows, {0.0f, 0.040000003f, 2.0f, 0.001f, 2.0f, 0.040000003f, 0.64f, 0.001f});
    put2<float>(e.pitch, rows,
                {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {439.99988f, 439.99988f},
                 {439.99988f, 439.99988f}});
    put(e.pitchTrackHigh, rows, {40, 40, 40, 40, 40, 40, 147, 147});
    put(e.pitchTrackInt, rows,
        {ip(0x6E4), ip(0x6E4), ip(0x6E4), ip(0x6E4), ip(0x6E4), ip(0x6E4), ip(0x372), ip(0x372)});
    put(e.pitchTrackLow, rows, {200, 200, 200, 200, 200, 200, 441, 441});
    put(e.power, rows, {40.0f, 40.0f, 40.0f, 0.1f, 40.0f, 40.0f, 0.0f, 0.1f});
    put(e.process, rows, {1, 11, 1, 1, 1, 11, 1, 1});
    put(e.quant, rows, {1.0f, 4.0000005f, 200.0f, 0.1f, 200.0f, 4.0000005f, 0.05f, 0.1f});
    put(e.TC, rows, {0.0f, 176.40002f, 8820.0f, 4.4100003f, 8820.0f, 176.40002f, ip(0x296), 4.4100003f});
    put(e.wave, rows, {11, 6, 1, 8, 11, 6, 1, 8});
    put(e.panel.kOnnS, rows, {1, 1, 1, 0, 1, 0, 0, 0});
    put(e.panel.kNoteBtnS, rows, {0, 0, 0, 0, 0, 0, 1, 1});
    put(e.panel.kFreqBtnS, rows, {1, 1, 1, 1, 1, 1, 0, 0});
    put2<int16_t>(e.panel.kLRBtnS, rows,
                  {{0, 0}, {1, 1}, {1, 1}, {0, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 0}});
    put(e.panel.kHzRptsS, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    slider(e, 0, "LFO Freq Hz", 0, 20, 6, {{16, 1}, {136, 1}, {106, 1}, {226, 1}});
    // This slider's second link carries -1, and row index 4's modulation amount is -0.35 where row
    // 0's is 0.35.
    slider(e, 1, "Pitch Mod Depth %", 0, 100, 35, {{26, 1}, {146, -1}});
    // The current is the float just above 4, the same value that rows 1 and 5 carry in filterFreq
    // and quant.
    slider(e, 2, "Delay Time ms.", 1, 10, 4.0000005f, {{51, 1}, {171, 1}});
    slider(e, 3, "Output Volume", 0, 200, 140, {{93, 1}, {94, 1}, {213, 1}, {214, 1}});
    expectExactly(bank[351], e);
    // Restates the negative amount directly, so a lost sign is reported on its own line.
    EXPECT_EQ(bank[351].modAmp[4][0], -0.35f);
    EXPECT_EQ(bank[351].panel.sliderCurrent[2], 4.0000005f);
}

// The two-path vibratos share their summing rows 7 and 8 (indices 6 and 7):
// the same pitch-tracker words, repeat counts, captured pitch and note
// buttons in all three, whatever the rest of each patch.
TEST_F(LastCategories, TwoPathVibratosShareTheirSummingRows) {
    // Records 349, 350 and 351 are each compared against fixed values, not against each other, so
    // all three must carry exactly these words.
    for (const int index : {349, 350, 351}) {
        SCOPED_TRACE("record " + std::to_string(index));
        const ZrnPreset& p = bank[index];
        // Only row indices 6 and 7; rows 0 to 5 are checked afterwards for the note button alone.
        for (const int row : {6, 7}) {
            SCOPED_TRACE("row index " + std::to_string(row));
            EXPECT_EQ(p.oscOn[row], 1);
            EXPECT_EQ(p.pitchTrackHigh[row], 147);
            EXPECT_EQ(p.pitchTrackLow[row], 441);
            // Compared as an unsigned bit pattern, 0x372, rather than as a float value.
            EXPECT_EQ(std::bit_cast<uint32_t>(p.pitchTrackInt[row]), 0x372u);
            // Among the fields checked, the two rows differ only in repeat count: 22 at index 6,
            // 27 at index 7.
            EXPECT_EQ(p.numRpts[row], row == 6 ? 22.0f : 27.0f);
            EXPECT_EQ(p.pitch[row][0], 439.99988f);
            EXPECT_EQ(p.pitch[row][1], 439.99988f);
            EXPECT_EQ(p.panel.kNoteBtnS[row], 1);
        }
        // With rows 0 to 5 off, the note button is on only in the two summing rows of these
        // records.
        for (int row = 0; row < 6; ++row) EXPECT_EQ(p.panel.kNoteBtnS[row], 0) << "row index " << row;
    }
}

// One line per program: name, sliders in use, rows on, one slider and one of
// its links (six-digit catalogue values, so compared relatively).
TEST_F(LastCategories, CatalogueOfUtilitiesAndVibrato) {
    // Fields in order: slot, name, sliders in use, rows-on string with '1' where that row's oscOn
    // is set, checked slider, its label, low, high and current, which of its links, that link's
    // target and value. Slot 352 reads: five sliders, rows 0, 1 and 7 on, slider 4 "Dry Mix" 0 to
    // 300 at 0, link 1 which is {244, 1}. Programs with no sliders carry an empty label and zeros.
    const CatalogueEntry utilities[] = {
        {327, "Adjust L/R Balance", 2, "11000000", 1, "Right Out Vol", 0, 200, 70, 0, 64, 1},
        {328, "Bipolar->Unipolar", 0, "10000000", 0, "", 0, 0, 0, 0, 0, 0},
        {329, "Correct DC Offset", 2, "10000000", 0, "DC Offset %", -100, 100, -5, 0, 21, 1},
        {330, "Feedback Eliminator", 4, "01000100", 1, "Delay Mod Depth %", 0, 10, 5, 0, 176, 1},
        {331, "Filter 60Hz+harmonix", 2, "11000000", 1, "Output Volume", 0, 200, 75, 2, 63, -1},
        {332, "Filter 60Hz+oddHarm", 2, "11000000", 0, "Delay Time ms", 0, 20, 8.3f, 0, 51, 1},
        {333, "Left -> Both", 1, "10000000", 0, "Output Volume", 0, 200, 70, 1, 34, 1},
        {334, "Phase Inverter", 3, "11001100", 1, "Right Phase", -100, 100, -100, 0, 184, 1},
        {335, "Right -> Both", 1, "10000000", 0, "Output Volume", 0, 150, 70, 0, 33, 1},
        {336, "Rumble Filter", 4, "11100000", 2, "Feed- forward", 0, 200, 200, 1, 56, 1},
        {337, "Simple Delay", 3, "11000000", 0, "Delay Time ms", 0, 4000, 2000, 0, 21, 1},
        {338, "Stereo Delay", 5, "11100000", 3, "Right Wet Mix", 0, 200, 60, 0, 94, 1},
        {339, "Stereo->Difference", 1, "11000000", 0, "Output Volume", 0, 200, 100, 1, 64, 1},
        {340, "Stereo->Mono", 1, "10000000", 0, "Output Volume", 0, 200, 70, 0, 33, 1},
        {341, "Stereo->Sum&Diff", 2, "11100000", 1, "Difference Volume", 0, 200, 150, 0, 94, 1},
        {342, "Swap Channels", 1, "11000000", 0, "Output Volume", 0, 200, 70, 1, 63, 1},
        {343, "Unipolar->Bipolar", 0, "10000000", 0, "", 0, 0, 0, 0, 0, 0},
        {344, "Zero Left Channel", 1, "10000000", 0, "Output Volume", 0, 200, 70, 0, 34, 1},
        {345, "Zero Right Channel", 1, "10000000", 0, "Output Volume", 0, 200, 70, 0, 33, 1},
    };
    // Slots 327 to 345 in turn, each under its category name, with 5e-6, the same figure that near
    // uses.
    for (const CatalogueEntry& c : utilities) expectCatalogue(bank[c.index], c, "Utilities", 5e-6f);
    const CatalogueEntry vibrato[] = {
        {346, "EnvFol -> Vibrato", 7, "11100001", 2, "LFO FM Depth", 0, 200, 100, 0, 29, 1},
        {347, "EnvFol -> Vibrato & Tremolo", 7, "01110011", 0, "EnvFol Time ms", 15, 50, 25, 0, 111, 1},
        {348, "Filter Vibrato", 6, "11100000", 3, "Bandpass Q", 1, 4, 2, 0, 52, 1},
        {349, "Random Vibrato", 7, "11111111", 2, "Vibrato Depth", 0, 100, 20, 1, 29, -1},
        {350, "Random Vibrato 2", 7, "11111111", 2, "Vibrato Depth", 0, 100, 10, 1, 29, 1},
        {351, "SharpFlat Vibrato", 4, "11111111", 1, "Pitch Mod Depth %", 0, 100, 35, 1, 146, -1},
        {352, "Vibrato 1", 5, "11000001", 4, "Dry Mix", 0, 300, 0, 1, 244, 1},
        {353, "Vibrato 2", 4, "11000000", 0, "Vibrato Rate hz", 0.5f, 10, 5.5f, 0, 16, 1},
    };
    // The vibrato list covers slots 346 to 353, every slot its fill returned.
    for (const CatalogueEntry& c : vibrato) expectCatalogue(bank[c.index], c, "Vibrato", 5e-6f);
}

// Texts the Parts spell out, with their blanks.
TEST_F(LastCategories, CommentsKeepTheirExactSpelling) {
    // The double space before "than" is part of the stored text and must stay.
    EXPECT_STREQ(bank[327].panel.kCommentS,
                 "Use this to adjust the left/right balance, in case one channel is louder  than "
                 "the other.");
    // Ends in a trailing space, which EXPECT_STREQ counts.
    EXPECT_STREQ(bank[336].panel.kCommentS,
                 "Rumble filter. This does a good job of taking out 50/60 cycle hum. Adjust Cutoff "
                 "to raise or lower filter freq. Lower Feedfwd if it clips. ");
    EXPECT_STREQ(bank[337].panel.kCommentS, "Simple Delay");
    EXPECT_STREQ(bank[338].panel.kCommentS, "Stereo Delay");
    // Only the length of slot 340's comment is pinned: 150 characters before the terminator.
    EXPECT_EQ(std::strlen(bank[340].panel.kCommentS), 150u);
    EXPECT_STREQ(bank[339].panel.kCommentS,
                 "This sets both channels to the signal formed from  the difference of the left "
                 "and right channels. This often reduces bass and increases reverb.");
    EXPECT_STREQ(bank[348].panel.kCommentS,
                 "Vibrato-like effect that varies the filter frequency  instead of the signal's "
                 "pitch.");
    EXPECT_EQ(std::strlen(bank[347].panel.kCommentS), 144u);
    // Both random vibratos share one comment, checked first against each other and then against
    // the text.
    EXPECT_STREQ(bank[349].panel.kCommentS, bank[350].panel.kCommentS);
    EXPECT_STREQ(bank[349].panel.kCommentS,
                 "Lowpass-filtered noise modulates the delay time, generating a random vibrato. "
                 "Lowpass Freq controls vibrato rate; Q controls coherence.");
    // Length checks on the longest name in each catalogue list, 27 for slot 347 and 20 for slot
    // 331, so neither name is cut short.
    EXPECT_EQ(std::strlen(bank[347].nameSav), 27u);
    EXPECT_EQ(std::strlen(bank[331].nameSav), 20u);
}

// For every patch-line program a field a slider drives and one it does not,
// typed from the patch lines.
TEST_F(LastCategories, LinkedAndUnlinkedFieldsFollowThePatchLines) {
    // Pairs a slot with a lambda of expectations on that record; failures inside report through
    // the trace set in the loop below.
    struct Check {
        int index;
        std::function<void(const ZrnPreset&)> check;
    };
    // Every utility and vibrato slot from 327 on appears here except 330, 341, 351 and 352, which
    // the tests above compare in full.
    const std::vector<Check> checks = {
        {327, [](const ZrnPreset& p) {
             // The 0.7 lines up with the 70 of slot 327's catalogue slider and is compared with
             // near.
             EXPECT_PRED2(near, p.chanOutAmp[0][0], 0.7f);
             EXPECT_EQ(p.wave[1], kWaveRightIn);
             EXPECT_EQ(p.chanOutBtn[0][1], 0);
         }},
        {328, [](const ZrnPreset& p) {
             EXPECT_EQ(p.process[0], kProcDCOffset);
             // 1.0 and 0.5 are exactly representable, so EXPECT_EQ compares them without a
             // tolerance.
             EXPECT_EQ(p.DCoffset[0], 1.0f);
             EXPECT_EQ(p.chanOutAmp[0][0], 0.5f);
             // Off rows written in full: idle, both outputs on at 100 %.
             EXPECT_EQ(p.oscOn[7], 0);
             EXPECT_EQ(p.wave[7], kWaveNoOsc);
             EXPECT_EQ(p.process[7], kProcNone);
             EXPECT_EQ(p.mod[7][1], kModNone);
             EXPECT_EQ(p.modAmp[7][1], 1.0f);
             EXPECT_EQ(p.chanOutBtn[7][0], 1);
             EXPECT_EQ(p.chanOutAmp[7][1], 1.0f);
         }},
        {329, [](const ZrnPreset& p) {
             // Lines up with slot 329's slider at -5 on a -100 to 100 range; the sign must
             // survive.
             EXPECT_PRED2(near, p.DCoffset[0], -0.05f);
             EXPECT_PRED2(near, p.chanOutAmp[0][1], 0.65f);
             EXPECT_EQ(p.wave[0], kWaveStereoIn);
         }},
        {331, [](const ZrnPreset& p) {
             // The ±0.75 pair lines up with slot 331's Output Volume at 75, whose checked link
             // carries -1.
             EXPECT_EQ(p.chanOutAmp[1][0], -0.75f);
             EXPECT_EQ(p.chanOutAmp[0][1], 0.75f);
             // At 736.47, near allows about 0.0037 either side.
             EXPECT_PRED2(near, p.TC[1], 736.47f);
             EXPECT_EQ(p.process[0], kProcNone);
         }},
        {332, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.TC[1], 366.03f);
             EXPECT_PRED2(near, p.chanOutAmp[1][1], 0.8f);
             EXPECT_EQ(p.process[1], kProcDelay);
         }},
        {333, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.chanOutAmp[0][1], 0.7f);
             EXPECT_EQ(p.wave[0], kWaveLeftIn);
             EXPECT_EQ(p.filterFreq[0], 500.0f);
         }},
        {334, [](const ZrnPreset& p) {
             EXPECT_EQ(p.chanOutAmp[5][1], -1.0f);
             EXPECT_EQ(p.chanOutAmp[4][0], 1.0f);
             EXPECT_PRED2(near, p.modAmp[1][0], 0.7f);
             EXPECT_EQ(p.mod[0][0], kModMix);
             EXPECT_EQ(p.dest[0][0], 4);
             EXPECT_EQ(p.filterFreq[4], 40.0f);
         }},
        {335, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.chanOutAmp[0][0], 0.7f);
             EXPECT_EQ(p.wave[0], kWaveRightIn);
         }},
        {336, [](const ZrnPreset& p) {
             // The three rows share one process, cutoff and Q.
             for (int r : {0, 1, 2}) {
                 EXPECT_EQ(p.process[r], kProcHighPass);
                 EXPECT_EQ(p.filterFreq[r], 90.0f);
                 EXPECT_EQ(p.filterQ[r], 1.0f);
             }
             EXPECT_EQ(p.modAmp[0][0], 2.0f);
             EXPECT_EQ(p.dest[1][0], 2);
             EXPECT_PRED2(near, p.chanOutAmp[2][0], 0.82f);
             EXPECT_EQ(p.oct[0], -3);
             EXPECT_PRED2(near, p.initPhase[0], 6.981317f);
         }},
        {337, [](const ZrnPreset& p) {
             // At 88200 the tolerance is about 0.44, so a value off by one whole unit still fails.
             EXPECT_PRED2(near, p.TC[0], 88200.0f);
             EXPECT_PRED2(near, p.chanOutAmp[0][0], 0.6f);
             EXPECT_EQ(p.chanOutAmp[1][0], 1.0f);
         }},
        {338, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.TC[0], 44100.0f);
             // At 66150 the tolerance is about 0.33.
             EXPECT_PRED2(near, p.TC[2], 66150.0f);
             EXPECT_EQ(p.chanOutBtn[0][1], 0);
             EXPECT_EQ(p.wave[2], kWaveRightIn);
         }},
        {339, [](const ZrnPreset& p) {
             EXPECT_EQ(p.modAmp[0][0], -1.0f);
             EXPECT_EQ(p.chanOutAmp[1][0], 1.0f);
             EXPECT_EQ(p.chanOutBtn[0][0], 0);
         }},
        {340, [](const ZrnPreset& p) {
             EXPECT_EQ(p.wave[0], kWaveLRIn);
             EXPECT_PRED2(near, p.chanOutAmp[0][0], 0.7f);
         }},
        {342, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.chanOutAmp[0][1], 0.7f);
             EXPECT_PRED2(near, p.chanOutAmp[1][0], 0.7f);
             EXPECT_EQ(p.chanOutBtn[0][0], 0);
             EXPECT_EQ(p.chanOutBtn[1][1], 0);
         }},
        {343, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.DCoffset[0], -0.5f);
             EXPECT_EQ(p.chanOutAmp[0][0], 2.0f);
             EXPECT_EQ(p.oscOn[1], 0);
             EXPECT_EQ(p.chanOutBtn[1][1], 1);
         }},
        {344, [](const ZrnPreset& p) {
             EXPECT_EQ(p.wave[0], kWaveRightIn);
             EXPECT_PRED2(near, p.chanOutAmp[0][1], 0.7f);
             EXPECT_EQ(p.chanOutBtn[0][0], 0);
             EXPECT_PRED2(near, p.chanOutAmp[0][0], 0.1f);  // off at 10 %
         }},
        {345, [](const ZrnPreset& p) {
             EXPECT_EQ(p.wave[0], kWaveLeftIn);
             EXPECT_PRED2(near, p.chanOutAmp[0][0], 0.7f);
             EXPECT_EQ(p.chanOutBtn[0][1], 0);
         }},
        {346, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.TC[2], 176.4f);
             EXPECT_EQ(p.freq[1], 6.0f);
             EXPECT_EQ(p.process[0], kProcEnvFollow);
             EXPECT_PRED2(near, p.TC[0], 3087.0f);
             EXPECT_EQ(p.mod[0][1], kModAmpl);
             // This TC word is checked as the signed bit pattern 1764, while TC[0] and TC[2] of
             // the same record are ordinary float values compared with near.
             EXPECT_EQ(std::bit_cast<int32_t>(p.TC[1]), 1764);
             EXPECT_EQ(p.filterFreq[1], 1.5f);
             EXPECT_EQ(p.process[7], 0);
             EXPECT_EQ(p.chanOutAmp[7][0], 0.0f);
         }},
        {347, [](const ZrnPreset& p) {
             EXPECT_EQ(p.freq[1], 2.5f);
             EXPECT_EQ(p.numRpts[1], 1800.0f);
             EXPECT_PRED2(near, p.TC[3], 1102.5f);
             EXPECT_EQ(p.modAmp[6][0], 2.0f);
             EXPECT_EQ(p.mod[6][0], kModFreq);
             // Row 6 carries the bit pattern 882 and the 439.99988f pitch, as the two-path
             // vibratos' summing rows do, although slot 347 is not part of that test.
             EXPECT_EQ(std::bit_cast<int32_t>(p.pitchTrackInt[6]), 882);
             EXPECT_EQ(p.pitch[6][1], 439.99988f);
             EXPECT_EQ(p.numAmpIns[6][0], 0);
             EXPECT_EQ(p.oscOn[0], 0);
         }},
        {348, [](const ZrnPreset& p) {
             EXPECT_EQ(p.filterFreq[1], 800.0f);
             EXPECT_EQ(p.filterQ[1], 2.0f);
             EXPECT_EQ(p.mod[0][0], kModFilterFrq);
             EXPECT_PRED2(near, p.chanOutAmp[2][0], 0.65f);
             EXPECT_EQ(p.process[2], kProcNone);
         }},
        {349, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.modAmp[0][0], 0.2f);
             EXPECT_PRED2(near, p.modAmp[0][1], -0.2f);
             // Exact 8820 for both row 1 and the delayed row 4.
             EXPECT_EQ(p.TC[1], 8820.0f);
             EXPECT_EQ(p.process[4], kProcDelay);  // the delayed dry path
             EXPECT_EQ(p.TC[4], 8820.0f);
             EXPECT_EQ(p.chanOutAmp[4][1], 0.0f);
             EXPECT_EQ(p.wave[0], kWaveNoise);
             EXPECT_PRED2(near, p.initPhase[3], 1.5707964f);
             EXPECT_EQ(p.numAmpIns[2][0], 1);
             EXPECT_EQ(p.filterFreq[6], 3030.0f);
         }},
        {350, [](const ZrnPreset& p) {
             EXPECT_PRED2(near, p.modAmp[0][1], 0.1f);
             EXPECT_EQ(p.filterQ[0], 10.0f);
             EXPECT_EQ(p.filterFreq[0], 5.0f);
             EXPECT_PRED2(near, p.chanOutAmp[6][1], 2.1f);
         }},
        {353, [](const ZrnPreset& p) {
             EXPECT_EQ(p.freq[0], 5.5f);
             EXPECT_PRED2(near, p.modAmp[0][0], 0.15f);
             EXPECT_PRED2(near, p.chanOutAmp[1][0], 0.7f);
             EXPECT_EQ(p.oscOn[7], 0);
         }},
    };
    // Each record runs under a trace naming its slot; since the lambdas use EXPECT, one record's
    // failures do not stop the rest from being checked.
    for (const Check& c : checks) {
        SCOPED_TRACE("record " + std::to_string(c.index));
        c.check(bank[c.index]);
    }
}

}  // namespace
