// Factory records checked against values entered by hand: five records field
// by field, and for every program its name, a slider and a link.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

// Fixture shared by the tests that read the first thirty programs. Each test gets its own
// instance, so SetUp builds a new bank every time and no test sees another's records.
class FactoryRecords : public ::testing::Test {
protected:
    // If the assertion below fails, gtest skips the test body, so no test runs against a bank
    // whose programs landed at the wrong indices.
    void SetUp() override {
        bank = zeroBank();
        // Each filler returns the index just past the last program it wrote, and that index is
        // where the next filler starts. The two calls must stay in this order: Chorus starts where
        // Assorted FX ends (22), which is also where the catalogue test switches its expected
        // category.
        int32_t next = 0;
        next = fillAssortedPresets(bank.data(), next);
        next = fillChorusPresets(bank.data(), next);
        // 22 Assorted FX programs plus 8 Chorus programs gives 30, matching the first two rows of
        // the table in FillersChainThroughTheWholeBankInCategoryOrder.
        ASSERT_EQ(next, 30);
    }
    // Indexed by program number. The tests in this fixture read only indices 0 to 29.
    std::vector<ZrnPreset> bank;
};

// Builds the whole expected record for program 0 by hand and compares it with bank[0] in one call,
// so any field the filler writes differently fails here.
TEST_F(FactoryRecords, AlphaDoubleInFull) {
    ZrnPreset e = expectedHeader("Assorted FX", "Alpha Double",
                                 "A short delay used to thicken voice, etc.", 131072);
    // Every value list below has one entry per element of rows, in the same order; for example, in
    // the oscOn list the third 1 belongs to row 2.
    const Rows rows = {0, 1, 2};
    put(e.oscOn, rows, {1, 1, 1});
    put(e.wave, rows, {6, 1, 1});
    put(e.process, rows, {1, 11, 11});
    put(e.freq, rows, {439.99988f, 439.99988f, 439.99988f});
    put(e.note, rows, {9, 9, 9});
    put(e.oct, rows, {4, 4, 4});
    put(e.TC, rows, {1764.0001f, 661.5f, 1323.0f});
    put(e.filterFreq, rows, {80.0f, 15.0f, 30.0f});
    put(e.filterQ, rows, {1.0f, 1.0f, 1.0f});
    put(e.envFolFract, rows, {0.99960715f, 0.9989527f, 0.9994762f});
    put(e.DCoffset, rows, {0.8f, 0.14999999f, 0.29999998f});
    put(e.phaseDist, rows, {0.8f, 0.14999999f, 0.29999998f});
    put(e.power, rows, {40.0f, 40.0f, 3.3f});
    put(e.quant, rows, {80.0f, 15.0f, 30.0f});
    put(e.numRpts, rows, {3.0f, 1800.0f, 1.0f});
    put(e.pitchTrackHigh, rows, {40, 40, 40});
    put(e.pitchTrackLow, rows, {200, 200, 200});
    put(e.pitchTrackInt, rows, {ip(1764), ip(1764), ip(1764)});
    // put2 fills two-column fields, one brace pair per row; the pair is read as [row][0] and
    // [row][1], the indexing used later in checks such as bank[16].dest[6][0]. The template
    // argument gives the element type the braces convert to.
    put2<int16_t>(e.mod, rows, {{5, 5}, {1, 1}, {1, 1}});
    put2<int16_t>(e.dest, rows, {{1, 2}, {4, 5}, {1, 3}});
    put2<float>(e.modAmp, rows, {{1, 1}, {1, 1}, {1, 1}});
    // A column with button 0 still stores an amplitude (row 1 keeps 1.0 on its off side), so
    // buttons and levels are checked separately.
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {1, 0}, {0, 1}});
    put2<float>(e.chanOutAmp, rows, {{0.75f, 0.75f}, {0.75f, 1.0f}, {1.0f, 0.75f}});
    put(e.panel.kOnnS, rows, {1, 1, 1});
    put(e.panel.kNoteBtnS, rows, {1, 1, 1});
    // Here the panel copy of the per-column buttons matches chanOutBtn row for row. Elsewhere
    // (bank[15]) a panel flag differs from its engine field, so both must be set.
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {1, 0}, {0, 1}});
    put(e.panel.kHzRptsS, rows, {1, 1, 1});
    // Argument order, as the catalogue entries confirm: slider index, label, minimum, maximum,
    // current value, then {target, scale} link pairs in link order.
    slider(e, 0, "Left Delay ms", 0, 60, 15, {{51, 1}});
    slider(e, 1, "Right Delay ms", 0, 60, 30, {{81, 1}});
    // This slider is program 0's catalogue entry: slider 2, "Wet Mix", 0 to 150 at 75, and its
    // link 1 is target 94 at scale 1.
    slider(e, 2, "Wet Mix", 0, 150, 75, {{63, 1}, {94, 1}});
    slider(e, 3, "Dry Mix", 0, 150, 75, {{33, 1}, {34, 1}});
    // Program 0 is the first record the Assorted FX filler writes.
    expectRecord(bank[0], e);
}

// Program 9. Only rows 0, 1, 3 and 6 are on, which is why its catalogue string is "11010010".
TEST_F(FactoryRecords, RhythmicGateInFull) {
    ZrnPreset e = expectedHeader("Assorted FX", "Rhythmic Gate",
                                 "Several overdriven sine LFOs in parallel are used to gate the signal.", 1);
    // The rows do not run in sequence, so every list below has four entries, and the k-th entry
    // goes to the k-th element of rows, not to row k.
    const Rows rows = {0, 1, 3, 6};
    put(e.oscOn, rows, {1, 1, 1, 1});
    put(e.wave, rows, {6, 6, 8, 1});
    put(e.process, rows, {1, 0, 1, 9});
    put(e.freq, rows, {439.99988f, 119.99999f, 4.0f, 439.99988f});
    // Row 3 is the only row here with a nonzero panel frequency button, and its kHzRptsS is 3, the
    // same as its fBtn.
    put(e.fBtn, rows, {0, 1, 3, 0});
    put(e.note, rows, {9, 0, 9, 9});
    put(e.oct, rows, {4, 0, 4, 4});
    put(e.initPhase, rows, {0.0f, 0.0f, 3.1415927f, 0.0f});
    // A single field can mix ip entries with plain float literals; row 3's TC is a float literal,
    // while rows 0 and 2 use other forms.
    put(e.TC, rows, {ip(3528), 0.0f, 0.0f, 44.100002f});
    put(e.filterFreq, rows, {80.0f, 0.0f, 40.0f, 1.0f});
    put(e.filterQ, rows, {1.0f, 0.0f, 1.0f, 41.5f});
    put(e.envFolFract, rows, {0.0f, 0.0f, 0.95f, 0.9844053f});
    put(e.DCoffset, rows, {0.8f, 0.0f, 0.0f, 0.01f});
    put(e.phaseDist, rows, {0.8f, 0.0f, 0.0f, 0.01f});
    put(e.power, rows, {40.0f, 0.0f, 40.0f, 1.0f});
    put(e.quant, rows, {80.0f, 0.05f, 1.0f, 1.0f});
    put(e.numRpts, rows, {3.0f, 0.0f, 1.0f, 22.0f});
    put(e.pitchTrackHigh, rows, {40, 0, 40, 147});
    put(e.pitchTrackLow, rows, {200, 0, 200, 441});
    put(e.pitchTrackInt, rows, {ip(1764), 0.0f, ip(1764), ip(882)});
    put2<int16_t>(e.mod, rows, {{1, 1}, {1, 1}, {5, 1}, {3, 1}});
    put2<int16_t>(e.dest, rows, {{1, 1}, {0, 0}, {6, 4}, {0, 3}});
    put2<float>(e.modAmp, rows, {{1, 1}, {1, 1}, {10, 1}, {1, 1}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {1, 1}, {0, 0}, {0, 0}});
    // Row 1 has both buttons on but a stored level of 0, and rows 3 and 6 have buttons off at
    // level 1. Buttons and levels do not imply each other.
    put2<float>(e.chanOutAmp, rows, {{1.4f, 1.4f}, {0, 0}, {1, 1}, {1, 1}});
    // accPhase, pitch and numAmpIns are nonzero on one row each, so only those rows carry values
    // that differ from zero.
    put2<float>(e.accPhase, rows, {{0, 0}, {0, 0}, {4.477798f, 4.477798f}, {0, 0}});
    put2<float>(e.pitch, rows, {{0, 0}, {0, 0}, {0, 0}, {439.99988f, 439.99988f}});
    put2<int16_t>(e.numAmpIns, rows, {{1, 1}, {0, 0}, {0, 0}, {0, 0}});
    put(e.panel.kOnnS, rows, {1, 0, 1, 1});
    put(e.panel.kNoteBtnS, rows, {1, 0, 0, 1});
    put(e.panel.kFreqBtnS, rows, {0, 0, 1, 0});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {0, 0}, {0, 0}, {0, 0}});
    put(e.panel.kHzRptsS, rows, {1, 0, 3, 1});
    // The value is 239.99998f, not 240. Comparisons are exact, so every float literal here has to
    // round to the very float the filler stores.
    slider(e, 0, "Tempo BPM", 15, 480, 239.99998f, {{106, 1}});
    slider(e, 1, "Transit. Slope", 0, 20000, 1000, {{116, 1}});
    slider(e, 2, "Wet Mix", 0, 300, 140, {{33, 1}, {34, 1}});
    slider(e, 3, "Dry Mix", 0, 200, 0, {{63, 1}, {64, 1}});
    // Program 9 is the first of five Rhythmic Gate programs (9 to 13).
    expectRecord(bank[9], e);
}

// Program 18. Rows 2 to 7 have oscOn 0, yet they are still compared in full, because the off rows
// keep real parameters rather than zeros.
TEST_F(FactoryRecords, VocalRemoverInFullWithItsOffRows) {
    ZrnPreset e = expectedHeader(
        "Assorted FX", "Vocal Remover",
        "Sets both channels to the diff between the left and right. If the vocal is exactly "
        "centered, it will be removed. Also enhances reverb.",
        1);
    // All eight rows are listed, so each list below has eight entries.
    const Rows rows = {0, 1, 2, 3, 4, 5, 6, 7};
    put(e.oscOn, rows, {1, 1, 0, 0, 0, 0, 0, 0});
    put(e.wave, rows, {3, 4, 4, 1, 1, 1, 1, 1});
    put(e.process, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    put(e.freq, rows, {439.99988f, 439.99988f, 439.99988f, 439.99988f, 439.99988f, 439.99988f,
                       439.99988f, 439.99988f});
    put(e.note, rows, {9, 9, 9, 9, 9, 9, 9, 9});
    put(e.oct, rows, {4, 4, 4, 4, 4, 4, 4, 4});
    // ValuesTheCatalogueSinglesOut reads back the slot that gets ip(132), row 1's TC in bank[18],
    // and finds the integer bit pattern 132.
    put(e.TC, rows, {ip(3528), ip(132), ip(146), 0.0f, 0.0f, 0.0f, ip(662), ip(662)});
    put(e.filterFreq, rows, {80.0f, 3.0f, 3.3f, 40.0f, 40.0f, 40.0f, 3030.0f, 1394.0f});
    put(e.filterQ, rows, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 41.5f, 64.5f});
    put(e.envFolFract, rows, {0.0f, 0.0f, 0.0f, 0.95f, 0.95f, 0.95f, 0.0f, 0.0f});
    put(e.DCoffset, rows, {0.8f, 0.03f, 0.033f, 0.0f, 0.0f, 0.0f, -0.24f, 0.0f});
    put(e.phaseDist, rows, {0.8f, 0.03f, 0.033f, 0.0f, 0.0f, 0.0f, 0.64f, 0.0f});
    put(e.power, rows, {40.0f, 40.0f, 3.3f, 40.0f, 40.0f, 40.0f, 0.0f, 0.0f});
    put(e.quant, rows, {80.0f, 3.0f, 3.3f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f});
    put(e.numRpts, rows, {3.0f, 1800.0f, 1.0f, 1.0f, 1.0f, 1.0f, 22.0f, 27.0f});
    put(e.pitchTrackHigh, rows, {40, 40, 40, 40, 40, 40, 147, 147});
    put(e.pitchTrackLow, rows, {200, 200, 200, 200, 200, 200, 441, 441});
    put(e.pitchTrackInt, rows, {ip(1764), ip(1764), ip(1764), ip(1764), ip(1764), ip(1764),
                                ip(882), ip(882)});
    put2<int16_t>(e.mod, rows, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    put2<int16_t>(e.dest, rows, {{1, 1}, {2, 2}, {1, 3}, {2, 4}, {5, 5}, {0, 0}, {3, 3}, {1, 0}});
    put2<float>(e.modAmp, rows, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {1, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    put2<float>(e.chanOutAmp, rows, {{2, 2}, {-2, -2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    // The inline row list applies only to this call. pitch is set on rows 6 and 7 and nowhere
    // else.
    put2<float>(e.pitch, {6, 7}, {{439.99988f, 439.99988f}, {439.99988f, 439.99988f}});
    put(e.panel.kOnnS, rows, {1, 1, 0, 0, 0, 0, 0, 0});
    put(e.panel.kNoteBtnS, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 0}});
    put(e.panel.kHzRptsS, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    // Link 2 of this slider is the catalogue's entry for program 18: target 63 at scale -1. The
    // two negative links pair with the two positive ones.
    slider(e, 0, "Output Volume", 0, 500, 200, {{33, 1}, {34, 1}, {63, -1}, {64, -1}});
    // The stored record keeps scale 1.0 in every link slot after the four used ones. Without this
    // loop the expected copy would differ from bank[18] in those slots and the comparison would
    // fail.
    for (int k = 4; k < kLinksPerSlider; ++k) e.panel.linkScaling[0][k] = 1.0f;
    // Vocal Remover is the last Assorted FX program the full tests check before the Chorus block,
    // which starts at 22.
    expectRecord(bank[18], e);
}

// Program 22, the first Chorus record. Row 0 is unused, so the rows start at 1, and the catalogue
// string begins with 0 ("01111000").
TEST_F(FactoryRecords, RandomChorusInFull) {
    ZrnPreset e = expectedHeader(
        "Chorus", "Random Chorus",
        "A low-pass filtered noise is used to modulate the chorus's delay time. ", 524288);
    // The fields are set in a different order than in the other tests. Each put touches only its
    // own field, so the order does not affect the result.
    const Rows rows = {1, 2, 3, 4};
    put(e.oscOn, rows, {1, 1, 1, 1});
    put(e.wave, rows, {6, 1, 6, 12});
    put(e.process, rows, {1, 11, 0, 14});
    put(e.note, rows, {9, 9, 0, 9});
    put(e.oct, rows, {4, 4, 0, 4});
    put(e.fBtn, rows, {1, 1, 0, 1});
    put(e.freq, rows, {440.0f, 440.0f, 0.0f, 440.0f});
    put(e.DCoffset, rows, {0.03f, 0.19999999f, 0.0f, 0.010000001f});
    put(e.envFolFract, rows, {0.0f, 0.9992144f, 0.0f, 0.9844053f});
    put(e.filterFreq, rows, {3.0f, 20.0f, 0.0f, 1.0000001f});
    put(e.filterQ, rows, {1.0f, 1.0f, 0.0f, 1.0f});
    put(e.numRpts, rows, {1.0f, 1.0f, 0.0f, 1.0f});
    put(e.phaseDist, rows, {0.03f, 0.19999999f, 0.0f, 0.010000001f});
    put(e.pitchTrackHigh, rows, {40, 40, 0, 40});
    put(e.pitchTrackInt, rows, {ip(1764), ip(1764), 0.0f, ip(1764)});
    put(e.pitchTrackLow, rows, {200, 200, 0, 200});
    put(e.power, rows, {40.0f, 40.0f, 0.0f, 40.0f});
    // Row 3 (third entry) has process 0 and quant 0.05 while its other numeric fields are 0, the
    // same as row 1 of the Rhythmic Gate.
    put(e.quant, rows, {3.0f, 20.0f, 0.05f, 1.0000001f});
    put(e.TC, rows, {ip(132), 882.00006f, 0.0f, 44.100006f});
    put2<int16_t>(e.mod, rows, {{5, 1}, {5, 1}, {1, 1}, {9, 1}});
    put2<int16_t>(e.dest, rows, {{2, 1}, {1, 2}, {0, 0}, {2, 5}});
    // -1.4f is the value whose bit pattern B2fKeepsTheBitPattern pins at 0xBFB33333.
    put2<float>(e.modAmp, rows, {{1, 1}, {-1.4f, 1}, {1, 1}, {10, 1}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {1, 1}, {1, 1}, {0, 0}});
    put2<float>(e.chanOutAmp, rows, {{2.415f, 2.415f}, {3.4499998f, 3.4499998f}, {0, 0}, {1, 1}});
    put(e.panel.kOnnS, rows, {1, 1, 0, 1});
    put(e.panel.kFreqBtnS, rows, {1, 1, 0, 1});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {1, 1}, {0, 0}, {0, 0}});
    put(e.panel.kHzRptsS, rows, {1, 1, 0, 1});
    slider(e, 0, "Noise Cutoff Hz", 0.001f, 5, 1.0000001f, {{141, 1}});
    slider(e, 1, "Filter Q Slope", 0, 50, 1, {{142, 1}});
    slider(e, 2, "DelayMod Depth", 0, 2000, 1000, {{146, 1}});
    // The label has two spaces between its words, and the catalogue repeats them, so labels are
    // compared character for character, not after whitespace is normalised.
    slider(e, 3, "Neg  Feedback", -200, 0, -140, {{86, 1}});
    slider(e, 4, "Delay Time ms", 0, 30, 20, {{81, 1}});
    // The last two links use scale 0.7 rather than 1, so Wet Mix moves those two targets by less.
    slider(e, 5, "Wet Mix", 0, 450, 345, {{93, 1}, {94, 1}, {63, 0.7f}, {64, 0.7f}});
    slider(e, 6, "Dry Mix", 0, 200, 0, {{123, 1}, {124, 1}});
    expectRecord(bank[22], e);
}

// Program 24. All eight rows are on, matching its catalogue string "11111111".
TEST_F(FactoryRecords, SlowDeepChorusInFull) {
    ZrnPreset e = expectedHeader("Chorus", "Slow, Deep Chorus", "Slow, deep chorus", 32768);
    const Rows rows = {0, 1, 2, 3, 4, 5, 6, 7};
    put(e.oscOn, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    put(e.wave, rows, {6, 14, 14, 6, 6, 14, 14, 14});
    put(e.process, rows, {1, 11, 11, 1, 1, 11, 11, 11});
    put(e.note, rows, {9, 9, 9, 9, 9, 9, 9, 9});
    put(e.oct, rows, {4, 4, 4, 4, 4, 4, 4, 4});
    put(e.fBtn, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    // Row 4 holds exactly 440.0f, while the pitch of rows 6 and 7 is 439.99988f. The two values
    // differ as floats and cannot be swapped.
    put(e.freq, rows, {0.19999999f, 0.70000005f, 0.4f, 0.71f, 440.0f, 0.50000006f, 0.6f, 0.37000003f});
    put(e.initPhase, rows, {0.0f, 0.19999999f, 0.19999999f, 0.0f, 0.0f, 0.19999999f, 0.19999999f,
                            0.19999999f});
    put(e.DCoffset, rows, {0.005f, 0.19f, 0.31f, 0.01f, 0.14999999f, 0.41000003f, 0.51f, 0.29f});
    put(e.envFolFract, rows, {0.9690537f, 0.9991731f, 0.9994931f, 0.0f, 0.9989527f, 0.99961674f,
                              0.99969184f, 0.99945813f});
    put(e.filterFreq, rows, {0.5f, 19.0f, 31.0f, 1.0f, 15.0f, 41.000004f, 51.0f, 29.0f});
    put(e.filterQ, rows, {3.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f});
    // 262148 is 0x00040004, two 16-bit halves of 4 each. The same pattern is checked by bit_cast
    // for bank[26] and bank[27].
    put(e.numRpts, rows, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, ip(262148), ip(262148)});
    put(e.phaseDist, rows, {0.005f, 0.19f, 0.31f, 0.01f, 0.14999999f, 0.41000003f, 0.51f, 0.29f});
    put(e.pitchTrackHigh, rows, {40, 40, 40, 40, 40, 40, 147, 147});
    // The integer pattern 1764 used here is distinct from the float 1764.0f that the default
    // program stores in pitchTrackInt.
    put(e.pitchTrackInt, rows, {ip(1764), ip(1764), ip(1764), ip(1764), ip(1764), ip(1764),
                                ip(882), ip(882)});
    put(e.pitchTrackLow, rows, {200, 200, 200, 200, 200, 200, 441, 441});
    put(e.power, rows, {0.5f, 40.0f, 40.0f, 40.0f, 40.0f, 40.0f, 0.0f, 0.0f});
    put(e.quant, rows, {0.5f, 19.0f, 31.0f, 1.0f, 15.0f, 41.000004f, 51.0f, 29.0f});
    // Row 3's TC is the only ip entry in this list; the other rows hold fractional floats.
    put(e.TC, rows, {22.050001f, 837.9001f, 1367.1001f, ip(44), 661.5f, 1808.1002f, 2249.1f, 1278.9f});
    put2<int16_t>(e.mod, rows, {{5, 5}, {5, 5}, {5, 5}, {5, 1}, {5, 5}, {5, 5}, {5, 5}, {5, 5}});
    put2<int16_t>(e.dest, rows, {{1, 2}, {3, 4}, {3, 4}, {7, 4}, {5, 6}, {4, 0}, {4, 0}, {0, 3}});
    put2<float>(e.modAmp, rows, {{1, 1}, {0.25f, 0.25f}, {0.25f, 0.25f}, {1, 1}, {1, 1},
                                 {0.25f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.25f}});
    put2<int16_t>(e.chanOutBtn, rows, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}});
    put2<float>(e.chanOutAmp, rows, {{5.5f, 5.5f}, {5.5f, 5.5f}, {5.5f, 5.5f}, {1, 1}, {1, 1},
                                     {5.5f, 5.5f}, {5.5f, 5.5f}, {5.5f, 5.5f}});
    put2<float>(e.accPhase, rows, {{0, 0}, {1.0748898f, 1.0748898f}, {6.1252155f, 6.1252155f}, {0, 0},
                                   {0, 0}, {4.3444037f, 4.3444037f}, {2.7431285f, 2.7431285f},
                                   {0.9409468f, 0.9409468f}});
    put2<float>(e.pitch, {6, 7}, {{439.99988f, 439.99988f}, {439.99988f, 439.99988f}});
    put(e.panel.kOnnS, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    put(e.panel.kFreqBtnS, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    put2<int16_t>(e.panel.kLRBtnS, rows, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}});
    put(e.panel.kHzRptsS, rows, {1, 1, 1, 1, 1, 1, 1, 1});
    // Five links at scale 1 let one depth slider drive five targets equally.
    slider(e, 0, "LFO Mod Depth", 0, 100, 20, {{49, 1}, {79, 1}, {169, 1}, {199, 1}, {229, 1}});
    // The scales after the first are 0.4/0.7, 0.5/0.7, 0.6/0.7 and 0.37/0.7, which are the ratios
    // of the freq of rows 2, 5, 6 and 7 to row 1's 0.7.
    slider(e, 1, "LFO Rate Hz", 0.01f, 2, 0.70000005f,
           {{46, 1}, {76, 0.57142854f}, {166, 0.71428573f}, {196, 0.8571428f}, {226, 0.5285714f}});
    // In the same way, these scales are 31/19, 41/19, 51/19 and 29/19: the filterFreq of rows 2,
    // 5, 6 and 7 divided by row 1's 19, the slider's value.
    slider(e, 2, "LFO Time ms", 0, 100, 19,
           {{51, 1}, {81, 1.6315789f}, {171, 2.1578948f}, {201, 2.6842105f}, {231, 1.5263158f}});
    // Ten links, two per target group, all at scale 1.
    slider(e, 3, "Feedback", 0, 100, 25,
           {{56, 1}, {59, 1}, {86, 1}, {89, 1}, {176, 1}, {179, 1}, {206, 1}, {209, 1}, {236, 1}, {239, 1}});
    slider(e, 4, "Wet Mix", 0, 800, 550,
           {{63, 1}, {64, 1}, {93, 1}, {94, 1}, {183, 1}, {184, 1}, {213, 1}, {214, 1}, {243, 1}, {244, 1}});
    slider(e, 5, "Dry Mix", 0, 800, 550, {{33, 1}, {34, 1}});
    // Program 24 sits at offset 2 within the Chorus category (22 + 2).
    expectRecord(bank[24], e);
}

// Read against the full tests, each entry gives: program index, name, slider count, one on/off
// character per row for rows 0 to 7, then one slider's index, label, minimum, maximum and value,
// and one of its links as link index, target and scale. For program 15 the row string's fifth
// character is 1, like oscOn[4], while panel.kOnnS[4] is 0.
const CatalogueEntry kCatalogue[] = {
    {0, "Alpha Double", 4, "11100000", 2, "Wet Mix", 0, 150, 75, 1, 94, 1},
    {1, "Backwards Fragmenter", 4, "11111111", 2, "Delay Time ms", 0, 500, 277.69998f, 1, 171, 1},
    {2, "Backwards Fragmenter 2", 4, "11111111", 0, "LFO Mod Rate hz", 0, 10, 4, 3, 226, 1},
    {3, "Backwards Fragmenter 3", 4, "11111111", 3, "Output Volume", 0, 200, 130, 2, 213, 1},
    {4, "Boings", 6, "11101000", 1, "Feedback", 0, 198, 192, 0, 56, 1},
    {5, "Boings 2", 7, "11101000", 4, "Raise to power", -10, 10, -10, 0, 141, 1},
    {6, "Distortion", 6, "11110000", 0, "Distor- tion", 0.3f, 1, 0.50020003f, 0, 21, 1},
    {7, "Grunge", 6, "11111110", 3, "Filter Qs", 0.1f, 6, 1, 2, 82, 3},
    {8, "Hard/Soft Clipping", 7, "11111100", 3, "SoftClip Power", 0.099999994f, 1, 0.30069998f, 0, 171, 1},
    {9, "Rhythmic Gate", 4, "11010010", 1, "Transit. Slope", 0, 20000, 1000, 0, 116, 1},
    {10, "Rhythmic Gate 2", 4, "11110010", 0, "Tempo BPM", 15, 480, 239.99998f, 1, 46, 0.5f},
    {11, "Rhythmic Gate 3", 4, "11110011", 0, "Tempo BPM", 15, 480, 239.99998f, 4, 166, 0.0625f},
    {12, "Rhythmic Gate 4", 4, "11111011", 2, "Wet Mix", 0, 150, 70, 0, 33, 1},
    {13, "Rhythmic Gate 5", 4, "11111111", 1, "Transit. Slope", 0, 20000, 1000, 4, 116, 1},
    {14, "Jabberon", 4, "11100000", 2, "Wet Mix", 0, 105, 60.000004f, 3, 64, 1},
    {15, "Jabberon Vibrato", 7, "11101000", 4, "Delay Mod Depth %", 0, 4, 2, 0, 146, 1},
    {16, "Spectral Inverter", 4, "11101111", 0, "RingMod Freq Hz", 30, 4000, 1399.9999f, 2, 81, 0.6666667f},
    {17, "Squelch", 5, "11111111", 4, "Output Volume", 0, 100, 55, 2, 183, 2.3255816f},
    {18, "Vocal Remover", 1, "11000000", 0, "Output Volume", 0, 500, 200, 2, 63, -1},
    {19, "16mm Projector", 6, "11111111", 4, "Gate Noise", 0, 31.8f, 15.9f, 0, 116, 1},
    {20, "33 1/3 Record", 7, "11111111", 5, "Wet Mix", 0, 375, 250, 7, 244, 0.005f},
    {21, "78 Record", 7, "11111111", 5, "Wet Mix", 0, 200, 125, 2, 243, 0.049999997f},
    {22, "Random Chorus", 7, "01111000", 3, "Neg  Feedback", -200, 0, -140, 0, 86, 1},
    {23, "Simple Chorus", 6, "11110000", 2, "Delay Time  ms", 0, 20, 11, 0, 81, 1},
    {24, "Slow, Deep Chorus", 6, "11111111", 1, "LFO Rate Hz", 0.01f, 2, 0.70000005f, 4, 226, 0.5285714f},
    {25, "Thin Chorus", 6, "11111111", 2, "LFO Time ms", 0, 100, 11, 4, 231, 2.090909f},
    {26, "3-Delay Chorus", 7, "11111110", 3, "DelayMod 1&2", 0, 10, 3.2999997f, 1, 29, -1},
    {27, "5-Delay Chorus", 5, "11111111", 2, "LFO Delay ms", 0, 100, 40, 3, 201, 1.125f},
    {28, "5-Delay Chorus2", 5, "11111111", 4, "Dry Mix", 0, 220, 187.5f, 1, 34, 1},
    {29, "5-Delay Chorus3", 5, "11111111", 0, "LFO Mod Depth", 0, 30, 25, 2, 176, 1},
};

// Runs every entry against the bank from SetUp. The index doubles as the bank position.
TEST_F(FactoryRecords, CatalogueOfEveryProgram) {
    // Index 22 is where the Chorus filler starts in SetUp, so this split has to move if that
    // boundary moves.
    for (const CatalogueEntry& c : kCatalogue)
        expectCatalogue(bank[c.index], c, c.index < 22 ? "Assorted FX" : "Chorus");
}

// Comments are stored as written, including double spaces and trailing blanks, so no filler may
// trim or collapse whitespace.
TEST_F(FactoryRecords, CommentsKeepTheirBlanks) {
    // "part,  then" carries two spaces and the string ends with a space, and both are part of the
    // exact match.
    EXPECT_STREQ(bank[7].panel.kCommentS,
                 "We split the sound into two parts, lowpass and distort each part,  then lowpass them again. ");
    EXPECT_STREQ(bank[20].panel.kCommentS,
                 "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for an LP "
                 "record effect.");
    EXPECT_EQ(std::strlen(bank[16].panel.kCommentS), 147u);  // the longest of the category
    EXPECT_EQ(std::strlen(bank[22].panel.kCommentS), 71u);
    // The Random Chorus comment is 71 characters, and its last one, at index 70, is the trailing
    // space written in its literal.
    EXPECT_EQ(bank[22].panel.kCommentS[70], ' ');
    EXPECT_STREQ(bank[21].panel.kCommentS,
                 "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for a 78 "
                 "RPM record effect.");
}

// Spot checks of values that the catalogue entries point at or that are easy to get wrong when
// records are written.
TEST_F(FactoryRecords, ValuesTheCatalogueSinglesOut) {
    // Leftover destinations under "No Mod" in the spectral inverter.
    EXPECT_EQ(bank[16].mod[6][0], kModNone);
    // These nonzero destinations must survive even though their row's modulation is kModNone; a
    // writer that cleared dest for kModNone would fail here.
    EXPECT_EQ(bank[16].dest[6][0], 17286);
    EXPECT_EQ(bank[16].dest[6][1], 17177);
    // The sine of the vibrato boings keeps its panel flag off.
    EXPECT_EQ(bank[15].panel.kOnnS[4], 0);
    EXPECT_EQ(bank[15].oscOn[4], 1);
    // The noise row of the projector holds its flag on, like every other row.
    EXPECT_EQ(bank[19].panel.kOnnS[4], 1);
    // The noise row is a case where the panel flag stays on.
    EXPECT_EQ(bank[19].wave[4], kWaveNoise);
    // The dry rows of the first two gates carry a frequency.
    EXPECT_EQ(bank[10].process[2], 0);
    // Bank[9]'s row 1 has the same process 0 and the same 119.99999f in its full test.
    EXPECT_EQ(bank[10].freq[2], 119.99999f);
    // Opposite delay modulations of the three-delay chorus.
    EXPECT_EQ(bank[26].modAmp[0][0], 0.032999996f);
    EXPECT_EQ(bank[26].modAmp[0][1], -0.032999996f);
    // Feedback of the last chorus goes to the amounts, not to the LFO depth.
    EXPECT_EQ(bank[29].modAmp[1][0], 0.25f);
    EXPECT_EQ(bank[29].initPhase[1], 0.19999999f);
    // Row 3 of the last chorus is silent at a stored level.
    EXPECT_EQ(bank[29].chanOutBtn[3][0], 0);
    // The button is off, yet the level is nonzero, as in the full tests.
    EXPECT_EQ(bank[29].chanOutAmp[3][0], 4.7999997f);
    EXPECT_EQ(bank[29].chanOutAmp[3][1], 4.7999997f);
    // Record-level delay lengths.
    EXPECT_EQ(bank[17].maxDelaySamples, 131072);
    EXPECT_EQ(bank[19].maxDelaySamples, 524288);
    EXPECT_EQ(bank[21].maxDelaySamples, 1);
    EXPECT_EQ(bank[26].maxDelaySamples, 131072);
    EXPECT_EQ(bank[29].maxDelaySamples, 32768);
    // Integer patterns stay integer patterns.
    EXPECT_EQ(std::bit_cast<uint32_t>(bank[18].TC[1]), 132u);
    // 0x00040004 equals 262148, the same pattern that PatchValuesOfEveryOtherProgram reads from
    // bank[26].numRpts[6] as an int32.
    EXPECT_EQ(std::bit_cast<uint32_t>(bank[27].numRpts[6]), 0x00040004u);
}

// Values of the patch tables, a few per program not checked in full above.
TEST_F(FactoryRecords, PatchValuesOfEveryOtherProgram) {
    // A const reference used only to keep the lines short; the bank is not copied.
    const std::vector<ZrnPreset>& b = bank;
    // 1 to 3: backwards fragmenters.
    EXPECT_EQ(b[1].wave[1], kWaveStereoIn);
    EXPECT_EQ(b[1].process[1], kProcDelay);
    // Exact float equality throughout: 12246.57f must be the literal that rounds to the stored
    // float.
    EXPECT_EQ(b[1].TC[1], 12246.57f);
    EXPECT_EQ(b[1].mod[1][0], kModMix);
    EXPECT_EQ(b[1].dest[1][0], 2);
    EXPECT_EQ(b[1].chanOutAmp[2][0], 1.2f);
    EXPECT_EQ(b[1].freq[0], 3.6f);
    EXPECT_EQ(b[1].initPhase[7], 4.712389f);
    EXPECT_EQ(b[2].TC[5], 11025.0f);
    EXPECT_EQ(b[2].freq[4], 4.0f);
    EXPECT_EQ(b[2].initPhase[4], 3.1415927f);
    EXPECT_EQ(b[2].chanOutAmp[6][1], 1.2f);
    EXPECT_EQ(b[3].TC[1], 8820.0f);
    EXPECT_EQ(b[3].freq[3], 5.0f);
    EXPECT_EQ(b[3].chanOutAmp[2][0], 1.3f);
    // 4, 5: boings.
    EXPECT_EQ(b[4].freq[4], 7.9999995f);
    EXPECT_EQ(b[4].mod[4][0], kModDelay);
    EXPECT_EQ(b[4].dest[4][0], 0);
    EXPECT_EQ(b[4].modAmp[4][0], 0.099999994f);
    EXPECT_EQ(b[4].chanOutBtn[4][0], 0);
    EXPECT_EQ(b[4].chanOutAmp[4][0], 0.79999995f);
    EXPECT_EQ(b[4].modAmp[1][0], 1.92f);
    EXPECT_EQ(b[4].chanOutAmp[0][0], 0.39999998f);
    // Row 4's power equals catalogue entry 5's slider: "Raise to power", range -10 to 10, at -10.
    EXPECT_EQ(b[5].process[4], kProcRaiseToPwr);
    EXPECT_EQ(b[5].power[4], -10.0f);
    // 6, 7: distortion and grunge.
    EXPECT_EQ(b[6].power[0], 0.50020003f);
    EXPECT_EQ(b[6].process[1], kProcLowPass);
    EXPECT_EQ(b[6].filterFreq[1], 2500.0f);
    EXPECT_EQ(b[6].process[2], kProcHighPass);
    EXPECT_EQ(b[6].filterFreq[2], 2999.9998f);
    EXPECT_EQ(b[6].chanOutAmp[2][0], 4.1f);
    EXPECT_EQ(b[6].process[3], 0);
    EXPECT_EQ(b[7].filterFreq[0], 5000.0005f);
    EXPECT_EQ(b[7].chanOutBtn[0][0], 0);
    EXPECT_EQ(b[7].chanOutAmp[0][0], 0.5f);
    EXPECT_EQ(b[7].mod[0][1], kModMix);
    EXPECT_EQ(b[7].dest[0][1], 5);
    EXPECT_EQ(b[7].filterFreq[2], 1500.0002f);
    EXPECT_EQ(b[7].filterQ[2], 3.0f);
    EXPECT_EQ(b[7].power[5], 0.8000001f);
    EXPECT_EQ(b[7].filterFreq[6], 4000.0005f);
    // 8: clipping.
    EXPECT_EQ(b[8].process[0], kProcEnvFollow);
    EXPECT_EQ(b[8].TC[0], 882.3528f);
    EXPECT_EQ(b[8].envFolFract[0], 0.99921477f);
    EXPECT_EQ(b[8].envFolThresh[0], 0.7f);
    EXPECT_EQ(b[8].process[1], kProcDCOffset);
    EXPECT_EQ(b[8].DCoffset[1], 1.0f);
    EXPECT_EQ(b[8].mod[2][0], kModPower);
    EXPECT_EQ(b[8].dest[2][0], 5);
    EXPECT_EQ(b[8].TC[4], 882.3528f);
    EXPECT_EQ(b[8].modAmp[4][0], 1.4f);
    // 0.30069998f is also the value of catalogue entry 8's "SoftClip Power" slider.
    EXPECT_EQ(b[8].power[5], 0.30069998f);
    EXPECT_EQ(b[8].chanOutAmp[5][0], 1.4f);
    // 10 to 13: the later gates.
    EXPECT_EQ(b[10].fBtn[1], 3);
    EXPECT_EQ(b[10].freq[1], 2.0f);
    EXPECT_EQ(b[10].modAmp[1][0], 10.0f);
    EXPECT_EQ(b[10].initPhase[3], 3.1415927f);
    EXPECT_EQ(b[11].freq[2], 1.0f);
    EXPECT_EQ(b[11].initPhase[2], 1.5707964f);
    EXPECT_EQ(b[11].process[7], 0);
    EXPECT_EQ(b[12].chanOutAmp[0][0], 0.7f);
    EXPECT_EQ(b[12].fBtn[4], 3);
    EXPECT_EQ(b[12].freq[4], 0.5f);
    EXPECT_EQ(b[13].freq[5], 0.25f);
    EXPECT_EQ(b[13].initPhase[5], 4.712389f);
    EXPECT_EQ(b[13].chanOutAmp[0][0], 1.4f);
    // 14, 15: robot voices.
    EXPECT_EQ(b[14].TC[0], 661.5f);
    EXPECT_EQ(b[14].modAmp[1][0], 1.92f);
    EXPECT_EQ(b[14].chanOutAmp[1][1], 0.6f);
    EXPECT_EQ(b[15].TC[0], 617.4f);
    EXPECT_EQ(b[15].modAmp[1][0], 1.8998718f);
    EXPECT_EQ(b[15].process[1], kProcRaiseToPwr);
    EXPECT_EQ(b[15].power[1], 1.0f);
    EXPECT_EQ(b[15].freq[4], 0.24999999f);
    EXPECT_EQ(b[15].modAmp[4][0], 0.02f);
    EXPECT_EQ(b[15].chanOutAmp[0][0], 0.825f);
    // 16: spectral inverter.
    EXPECT_EQ(b[16].freq[0], 1399.9999f);
    EXPECT_EQ(b[16].initPhase[0], 1.5707964f);
    EXPECT_EQ(b[16].mod[0][0], kModRing);
    EXPECT_EQ(b[16].note[1], 9);
    EXPECT_EQ(b[16].oct[1], 3);
    // Note 9 at octave 3 gives 219.99994f, exactly half of the 439.99988f stored for note 9 at
    // octave 4 in the full tests.
    EXPECT_EQ(b[16].freq[1], 219.99994f);
    EXPECT_EQ(b[16].filterFreq[1], 839.99994f);
    EXPECT_EQ(b[16].filterFreq[2], 933.33325f);
    EXPECT_EQ(b[16].filterQ[2], 2.0f);
    EXPECT_EQ(b[16].filterFreq[4], 1026.6666f);
    EXPECT_EQ(b[16].chanOutAmp[4][1], 1.1999999f);
    EXPECT_EQ(b[16].filterFreq[5], 1119.9999f);
    EXPECT_EQ(b[16].filterFreq[6], 1213.3333f);
    EXPECT_EQ(b[16].chanOutAmp[6][0], 5.2f);
    // 17: squelch.
    EXPECT_EQ(b[17].wave[0], kWaveSquare);
    EXPECT_EQ(b[17].freq[0], 0.2f);
    EXPECT_EQ(b[17].initPhase[0], 4.712389f);
    EXPECT_EQ(b[17].mod[0][0], kModRing);
    EXPECT_EQ(b[17].chanOutAmp[0][0], 0.5f);
    EXPECT_EQ(b[17].wave[1], kWaveNoise);
    EXPECT_EQ(b[17].process[1], kProcBandPass);
    EXPECT_EQ(b[17].filterFreq[1], 800.0f);
    EXPECT_EQ(b[17].chanOutAmp[1][0], 0.55f);
    EXPECT_EQ(b[17].freq[2], 0.0f);
    EXPECT_EQ(b[17].TC[2], 9402.12f);
    EXPECT_EQ(b[17].mod[2][0], kModAmpl);
    EXPECT_EQ(b[17].modAmp[4][0], 3.5f);
    EXPECT_EQ(b[17].filterFreq[4], 1044.0f);
    EXPECT_EQ(b[17].TC[5], 9402.12f);
    EXPECT_EQ(b[17].chanOutAmp[5][0], 1.2790698f);
    EXPECT_EQ(b[17].filterQ[6], 5.0f);
    EXPECT_EQ(b[17].modAmp[6][0], 0.9919999f);
    EXPECT_EQ(b[17].note[7], 7);
    EXPECT_EQ(b[17].oct[7], 5);
    EXPECT_EQ(b[17].freq[7], 783.9907f);
    EXPECT_EQ(b[17].modAmp[7][0], 0.13199998f);
    EXPECT_EQ(b[17].chanOutAmp[7][0], 0.099999994f);
    // 19: projector.
    EXPECT_EQ(b[19].freq[0], 24.0f);
    EXPECT_EQ(b[19].modAmp[0][0], 0.006f);
    EXPECT_EQ(b[19].mod[1][1], kModFreq);
    EXPECT_EQ(b[19].dest[1][1], 3);
    EXPECT_EQ(b[19].modAmp[1][1], 0.04f);
    // Here the button is off and the level is 0.0, unlike the off buttons elsewhere that keep a
    // level.
    EXPECT_EQ(b[19].chanOutBtn[1][0], 0);
    EXPECT_EQ(b[19].chanOutAmp[1][0], 0.0f);
    EXPECT_EQ(b[19].TC[2], 1102.5f);
    EXPECT_EQ(b[19].chanOutAmp[2][0], 1.1999999f);
    EXPECT_EQ(b[19].filterFreq[3], 5500.0f);
    EXPECT_EQ(b[19].filterQ[3], 20.0f);
    EXPECT_EQ(b[19].chanOutAmp[3][0], 1.0f);
    EXPECT_EQ(b[19].chanOutAmp[3][1], 3.0f);
    EXPECT_EQ(b[19].freq[4], 440.0f);
    EXPECT_EQ(b[19].modAmp[4][0], 0.032999996f);
    EXPECT_EQ(b[19].freq[5], 120.0f);
    EXPECT_EQ(b[19].modAmp[5][0], 0.055f);
    EXPECT_EQ(b[19].chanOutAmp[5][0], 4.0f);
    EXPECT_EQ(b[19].filterQ[6], 10.0f);
    EXPECT_EQ(b[19].modAmp[6][0], 2.0f);
    EXPECT_EQ(b[19].filterFreq[7], 2500.0f);
    EXPECT_EQ(b[19].chanOutAmp[7][0], 1.35f);
    // 20, 21: records.
    EXPECT_EQ(b[20].chanOutAmp[0][0], 2.5f);
    EXPECT_EQ(b[20].filterQ[1], 2.0049999f);
    EXPECT_EQ(b[20].mod[1][0], kModFilterFrq);
    EXPECT_EQ(b[20].dest[1][0], 4);
    EXPECT_EQ(b[20].modAmp[1][0], 0.5f);
    EXPECT_EQ(b[20].chanOutAmp[1][0], 0.0625f);
    EXPECT_EQ(b[20].process[2], kProcSampHold);
    EXPECT_EQ(b[20].TC[2], 4.41f);
    EXPECT_EQ(b[20].chanOutAmp[2][0], 0.19999999f);
    EXPECT_EQ(b[20].process[3], 0);
    EXPECT_EQ(b[20].filterQ[4], 5.0f);
    EXPECT_EQ(b[20].chanOutAmp[4][0], 0.024999999f);
    EXPECT_EQ(b[20].mod[5][0], kModSH);
    EXPECT_EQ(b[20].dest[5][0], 6);
    EXPECT_EQ(b[20].modAmp[5][0], 0.95f);
    EXPECT_EQ(b[20].TC[6], 661.5f);
    EXPECT_EQ(b[20].mod[6][1], kModFilterFrq);
    EXPECT_EQ(b[20].dest[6][1], 7);
    EXPECT_EQ(b[20].modAmp[6][1], 0.95f);
    EXPECT_EQ(b[20].filterFreq[7], 1000.0f);
    EXPECT_EQ(b[20].filterQ[7], 1.0009999f);
    EXPECT_EQ(b[20].chanOutAmp[7][1], 0.012499999f);
    EXPECT_EQ(b[21].chanOutAmp[0][0], 0.25f);
    EXPECT_EQ(b[21].filterQ[1], 2.0012f);
    EXPECT_EQ(b[21].chanOutAmp[1][0], 1.25f);
    EXPECT_EQ(b[21].chanOutAmp[4][0], 0.25f);
    EXPECT_EQ(b[21].TC[6], 220.50002f);
    EXPECT_EQ(b[21].filterFreq[7], 1003.55005f);
    EXPECT_EQ(b[21].chanOutAmp[7][0], 0.062499993f);
    // 23, 25 to 29: choruses.
    EXPECT_EQ(b[23].freq[0], 1.0f);
    EXPECT_EQ(b[23].modAmp[0][0], 0.16199999f);
    EXPECT_EQ(b[23].TC[2], 485.10004f);
    EXPECT_EQ(b[23].modAmp[2][0], -1.0f);
    EXPECT_EQ(b[23].chanOutAmp[1][0], 3.0f);
    EXPECT_EQ(b[25].freq[1], 1.0f);
    EXPECT_EQ(b[25].initPhase[1], 0.19999999f);
    EXPECT_EQ(b[25].freq[2], 0.39999998f);
    EXPECT_EQ(b[25].TC[2], 573.3f);
    EXPECT_EQ(b[25].freq[7], 0.36999997f);
    EXPECT_EQ(b[25].TC[7], 1014.3001f);
    EXPECT_EQ(b[25].chanOutAmp[0][0], 5.15f);
    EXPECT_EQ(b[25].mod[7][1], kModMix);
    EXPECT_EQ(b[25].dest[7][1], 3);
    EXPECT_EQ(b[25].modAmp[7][1], 0.25f);
    EXPECT_EQ(b[25].power[0], 0.5f);
    EXPECT_EQ(b[25].pitchTrackHigh[6], 147);
    EXPECT_EQ(b[26].mod[0][0], kModDelay);
    EXPECT_EQ(b[26].mod[0][1], kModDelay);
    EXPECT_EQ(b[26].dest[0][1], 2);
    EXPECT_EQ(b[26].TC[1], 661.5f);
    EXPECT_EQ(b[26].freq[4], 0.70000005f);
    EXPECT_EQ(b[26].dest[4][0], 5);
    EXPECT_EQ(b[26].modAmp[4][0], 0.03f);
    EXPECT_EQ(b[26].wave[6], kWaveStereoIn);
    EXPECT_EQ(b[26].process[6], kProcNone);
    EXPECT_EQ(b[26].chanOutAmp[6][0], 1.0f);
    // The same integer pattern as the numRpts ip(262148) entries in the Slow, Deep Chorus test.
    EXPECT_EQ(std::bit_cast<int32_t>(b[26].numRpts[6]), 262148);
    EXPECT_EQ(b[26].pitchTrackLow[6], 441);
    EXPECT_EQ(b[27].initPhase[1], 0.01f);
    EXPECT_EQ(b[27].TC[1], 1764.0001f);
    EXPECT_EQ(b[27].mod[1][0], kModNone);
    EXPECT_EQ(b[27].freq[6], 1.0999999f);
    EXPECT_EQ(b[27].TC[6], 1984.5001f);
    EXPECT_EQ(b[27].TC[7], 1808.1001f);
    EXPECT_EQ(b[27].chanOutAmp[0][0], 1.4f);
    EXPECT_EQ(b[27].chanOutAmp[5][1], 1.4f);
    EXPECT_EQ(b[27].filterQ[0], 3.0f);
    EXPECT_EQ(b[28].initPhase[2], 0.08f);
    EXPECT_EQ(b[28].chanOutAmp[0][0], 1.875f);
    EXPECT_EQ(b[28].chanOutAmp[1][0], 1.1999999f);
    EXPECT_EQ(b[28].TC[5], 1543.5f);
    // 439.99988f is the pitch stored for row 6 in the other choruses too.
    EXPECT_EQ(b[28].pitch[6][1], 439.99988f);
    EXPECT_EQ(b[29].chanOutAmp[0][0], 3.08f);
    EXPECT_EQ(b[29].chanOutAmp[1][0], 3.53f);
    EXPECT_EQ(b[29].modAmp[1][0], 0.25f);
    EXPECT_EQ(b[29].dest[1][0], 0);
    EXPECT_EQ(b[29].mod[1][1], kModNone);
    EXPECT_EQ(b[29].dest[7][0], 3);
    EXPECT_EQ(b[29].TC[2], 573.3f);
    // 882 matches the ip(882) pitchTrackInt entries in the full tests.
    EXPECT_EQ(std::bit_cast<int32_t>(b[29].pitchTrackInt[7]), 882);
}

// Runs every category filler in order on one bank and checks each category's name, its first index
// and the index its filler returns.
TEST(FactoryBank, FillersChainThroughTheWholeBankInCategoryOrder) {
    struct Expect {
        const char* name;
        int first;
        int count;
    };
    // Sized by kFactoryCategoryCount, so a longer initializer list fails to compile. A shorter one
    // leaves null names, which EXPECT_STREQ reports.
    const Expect table[kFactoryCategoryCount] = {
        {"Assorted FX", 0, 22},   {"Chorus", 22, 8},         {"Delay", 30, 24},
        {"Envelope Follower", 54, 13}, {"Feedback", 67, 11}, {"Filter Effects", 78, 27},
        {"Filter Utilities", 105, 16}, {"Flanger", 121, 19}, {"FM", 140, 6},
        {"Granular", 146, 18},    {"Limiter", 164, 1},       {"Modular Synth", 165, 9},
        {"Multitap", 174, 15},    {"Pan Effects", 189, 25},  {"Pitch Shift", 214, 22},
        {"Pitch Sweep", 236, 11}, {"Pitch Track", 247, 11},  {"Random", 258, 8},
        {"Test Tones", 266, 8},   {"Third Party", 274, 19},  {"Tremolo", 293, 8},
        {"User Presets", 301, 25}, {"Utilities", 326, 20},   {"Vibrato", 346, 8},
    };
    std::vector<ZrnPreset> bank = zeroBank();
    int32_t next = 0;
    // Worked chain: 0 + 22 = 22, the Chorus start; 22 + 8 = 30, the Delay start; and so on until
    // 346 + 8 = 354 after Vibrato.
    for (int k = 0; k < kFactoryCategoryCount; ++k) {
        EXPECT_STREQ(kFactoryCategories[k].name, table[k].name);
        // EXPECT rather than ASSERT, so every category is reported. Because next comes from the
        // filler, one wrong count also shifts every later start.
        EXPECT_EQ(next, table[k].first) << table[k].name;
        // All fillers write into the same bank, each starting at the index the previous one
        // returned.
        next = kFactoryCategories[k].fill(bank.data(), next);
        EXPECT_EQ(next, table[k].first + table[k].count) << table[k].name;
    }
    // With the table above, this requires kFactoryProgramCount to be 354.
    EXPECT_EQ(next, kFactoryProgramCount);
}

// Checks that the first Utilities program is the default record, at its usual place and again at
// index 0.
TEST(FactoryBank, UtilitiesBeginWithTheEmptyDefaultProgram) {
    // Running at 0 as well as at 326 shows that the result does not depend on the starting index.
    for (int32_t first : {326, 0}) {
        std::vector<ZrnPreset> bank = zeroBank();
        std::memset(&bank[first], 0x5A, sizeof(ZrnPreset));  // written over in full
        // The Utilities filler writes 20 programs wherever it starts.
        ASSERT_EQ(fillUtilitiesPresets(bank.data(), first), first + 20);
        // The expected record is built with the same default writer plus a flags value, so this
        // test fails if the default writer changes without the first Utilities program changing
        // with it.
        ZrnPreset expected{};
        writeDefaultPreset(&expected, 2, 44100);
        expected.flags = 0x300;
        // memcmp covers every byte of the struct, so with the 0x5A fill any byte the filler skips
        // shows up as a mismatch.
        EXPECT_EQ(std::memcmp(&bank[first], &expected, sizeof(ZrnPreset)), 0) << first;
        // Field checks on the same record give a readable failure when the byte comparison alone
        // fails.
        const ZrnPreset& p = bank[first];
        EXPECT_EQ(p.flags, 0x300);
        EXPECT_EQ(p.rate, 44100);
        EXPECT_EQ(p.pitchTrackInt[5], 1764.0f);
        EXPECT_EQ(p.oscOn[0], 1);
        EXPECT_EQ(p.wave[0], kWaveLeftIn);
        EXPECT_EQ(p.chanOutBtn[0][1], 1);
        EXPECT_EQ(p.nameSav[0], 0);
    }
}

// b2f builds a float from four byte values, with the first argument as the most significant byte:
// (191, 179, 51, 51) becomes 0xBFB33333.
TEST(FactoryBank, B2fKeepsTheBitPattern) {
    EXPECT_EQ(b2f(63, 76, 204, 205), 0.8f);
    EXPECT_EQ(std::bit_cast<uint32_t>(b2f(191, 179, 51, 51)), 0xBFB33333u);
    EXPECT_EQ(b2f(191, 179, 51, 51), -1.4f);
    // (68, 220, 128, 0) gives the float 1764.0f, while (0, 0, 6, 228) gives the integer pattern 6
    // * 256 + 228 = 1764. These are two different values.
    EXPECT_EQ(b2f(68, 220, 128, 0), 1764.0f);
    // 6 and 228 land as 0x06 and 0xE4 in the two low bytes, so the result is the bit pattern
    // 0x000006E4, not a converted number.
    EXPECT_EQ(std::bit_cast<uint32_t>(b2f(0, 0, 6, 228)), 0x000006E4u);
    // 319 is 256 + 63, so its low byte is 63 and this is the same top byte as in the first check.
    EXPECT_EQ(b2f(319, 76, 204, 205), 0.8f);  // only the low 8 bits count
    // The low 8 bits of -128 are 0x80, so only the sign bit ends up set.
    EXPECT_EQ(std::bit_cast<uint32_t>(b2f(-128, 0, 0, 0)), 0x80000000u);
    // Assigning through a float variable keeps the bits, so the stored value stays the subnormal
    // with integer pattern 1764.
    float stored = 0;
    stored = b2f(0, 0, 6, 228);
    // Numerically this value is nowhere near 1764, which is why the integer-pattern fields above
    // are checked with bit_cast.
    EXPECT_NE(stored, 1764.0f);
    EXPECT_EQ(std::bit_cast<int32_t>(stored), 1764);
}

}  // namespace
