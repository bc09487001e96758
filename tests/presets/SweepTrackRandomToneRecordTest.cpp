// The Pitch Sweep, Pitch Track, Random and Test Tones records checked against
// values entered by hand: every program's texts and delay length, every row
// that is on (source, process values, modulations, outputs), every slider with
// its links, and the run-time marks. Fields that nothing states (the unused
// parameters of a row, its panel buttons, the run-time phases) are not compared.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/RecordChecks.h"

namespace {

// Names the row fields that a sheet line can set by value. fieldOf maps each enumerator to the
// record's array, and fieldName indexes its table by the enumerator's position. A new enumerator
// therefore needs a case in fieldOf and a name at the same position in that table.
enum class Fd {
    freq, initPhase, TC, filterFreq, filterQ, DCoffset, phaseDist, quant, power, envFolFract,
    // Lets the sheet lines below write freq or TC in place of Fd::freq and Fd::TC; member access
    // such as p.freq is unaffected.
    envFolThresh, pitchTrackInt, pitchTrackHigh, pitchTrackLow, fBtn, kHzRptsS, kNoteBtnS, note, oct
};
using enum Fd;

// One field and the value the record must hold in it. The comparison is exact, after fieldOf
// converts integer fields to float.
struct V {
    Fd field;
    float value;  // integer fields hold small whole numbers, exact as floats
};
// One modulation slot: type is checked against mod, dest against dest and amount against modAmp. A
// line's first slot is index 0 and its second is index 1.
struct Mod {
    int type, dest;
    float amount;
};
// One channel output: on is checked against chanOutBtn and level against chanOutAmp. An output
// that is off still has its level compared, as in {0, 0.5f}.
struct Out {
    int on;
    float level;
};
// Everything the sheet states for one row that is on. RowsAsTheSheetsGiveThem also collects the
// listed rows per record and requires every other row of that record to be off, so leaving a line
// out fails that check.
struct SheetRow {
    // index selects the record through at(), and row indexes the row arrays directly, so it must
    // lie in 0 to kNumRows - 1.
    int index, row, wave, process;
    // Only the fields this line states. They go into a map keyed by field, so their order does not
    // matter, and a field given twice keeps the later value.
    std::vector<V> values;
    Mod a, b;
    // left is channel index 0 and right is index 1 of chanOutBtn and chanOutAmp.
    Out left, right;
};
// One slider of one record. Slider numbers that a record does not list must stay empty, with a 0
// first link and an empty caption.
struct SheetSlider {
    int index, slider;
    const char* caption;
    // Compared exactly with sliderMin, sliderMax and sliderCurrent of the panel.
    float min, max, current;
    // Position k is compared with entry k of marked and linkScaling. The entry after the last link
    // must be 0 unless all kLinksPerSlider entries are used.
    std::vector<L> links;
};
// The texts and delay length of one program. The category is not stored here; TextsAndDelayLengths
// derives it from the index.
struct SheetText {
    int index;
    const char* name;
    const char* comment;
    // Compared exactly with the header field. Many programs hold 1, which is also what writeHeader
    // gives when no delay length is passed.
    int32_t maxDelaySamples;
};

const std::vector<SheetText>& texts() {
    // A function-local static, built on first use and shared by later calls. It has one entry per
    // program from 236 to 273, 38 in all, which the test asserts before its loop. Comments are
    // kept byte for byte, double blanks and 253's trailing blank included, because EXPECT_STREQ
    // compares exact bytes.
    static const std::vector<SheetText> t = {
        {236, "Crystal Gliss Alternating",
         "Up & down pitch shifts with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust pitch.",
         262144},
        {237, "Crystal Gliss Down",
         "A sawtooth wave modulates the delay time, causing the pitch to  shift down each time it goes "
         "through the feedback loop.",
         524288},
        {238, "Crystal Gliss Up",
         "Another sound with pitch change inside a feedback loop. The negative modulation depth causes the "
         "pitch to increase.",
         524288},
        {239, "Gliss Down + Filter Sweep",
         "This combines a downward pitch-change loop with a  slow filter sweep in the feedback path.", 524288},
        {240, "Gliss Up + Filter Sweep",
         "This combines an upward pitch-change loop with a  slow filter sweep in the feedback path.", 524288},
        {241, "Pitch Panic",
         "Channels get cross-faded left and right while the pitches are  swept in opposite directions.",
         131072},
        {242, "PitchSweep DownUp",
         "A sine-wave LFO modulates a delay, resulting in a downward, then upward, pitch sweep.", 524288},
        {243, "PitchSweep UpDown",
         "A sine-wave LFO modulates a delay, resulting in an upward, then downward, pitch sweep.", 524288},
        {244, "PitchSweep UpDown 2",
         "A sine-wave LFO modulates a delay, resulting in an upward,  then downward pitch sweep.", 524288},
        {245, "Stereo Pan Sweep",
         "Stereo Pan with extreme pitch shifts. Channels are delay modulated and cross-faded left and right.",
         262144},
        {246, "Warped Speech",
         "A sine-wave LFO modulates a delay, resulting in slow pitch changes a la Glass Fern.", 524288},
        {247, "Calliope",
         "We slowly pitch track a monophonic input, frequency modulate a squared-off sine wave and "
         "frequency quantize it. Filtered noise is added.",
         524288},
        {248, "PitchTrack Bandpass",
         "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), and use it to sweep "
         "the bandpass filter frequency.",
         262144},
        {249, "PitchTrack Whistle",
         "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), and sweep the filter "
         "freq of white noise, resulting in a whistled sound.",
         131072},
        {250, "PitchTrack Whistle 2",
         "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), and sweep the filter "
         "freq of white noise, resulting in a whistled sound.",
         131072},
        {251, "PitchTrack Whistle + Vib",
         "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale= 400),  sweep the noise "
         "filter freq and add vibrato, resulting in a musical saw.",
         262144},
        {252, "PitchTrack->RingMod",
         "This pitch-tracks a monophonic signal and uses the result to modulate a ring modulation "
         "oscillator, resulting in ring mod that follows the original pitch.",
         262144},
        {253, "PitchTrack->SitarDrone",
         "Resonant delay gives voice or instrumentals a sitar-like drone. Pitch Tracker modulates Delay "
         "Time, which in turn controls the drone pitch. ",
         131072},
        {254, "Pitch Wah",
         "Pitch Wah. The signal's frequency envelope controls a lowpass filter's  cutoff frequency.", 262144},
        {255, "Slide Whistle",
         "We pitch track the input and frequency modulate a slightly distorted  sine wave. Envelope "
         "Follower controls the amplitude.",
         262144},
        {256, "Theremin",
         "We pitch track the input at 4 different intervals (to smooth the tracking) and frequency "
         "modulate a slightly distorted sine wave.",
         131072},
        {257, "Theremin+EnvFol",
         "We pitch track the input and frequency modulate a slightly distorted  sine wave. Envelope "
         "Follower controls the amplitude.",
         32768},
        {258, "Fluttery Filters", "Fluttery Filters", 131072},
        {259, "Intruder Alert", "Intruder Alert", 1},
        {260, "Overtones", "We Sample/Hold modulate a lowpass filter which is  filtering a sawtooth wave.", 1},
        {261, "Random Bleeps", "Random Stereo Bleeps", 524288},
        {262, "Random Pigeons", "Pigeon-like random preset", 262144},
        {263, "Swirly Random", "Swirly Random Preset", 1},
        {264, "Swirly Random 2", "Swirly Random 2", 524288},
        {265, "Swirly Random 3", "Swirly Random 3", 49152},
        {266, "Add 50/60-cycle Hum", "This adds 50 or 60 cycle hum, with optional harmonics.", 1},
        {267, "Additive Synthesis",
         "Slider A controls the frequency of the fundamental tone. The remaining sliders control the "
         "relative amplitudes of various harmonics.",
         1},
        {268, "Click Track", "Simple click-track generator.", 1},
        {269, "Guitar Tuning", "Guitar tuning pitches", 1},
        {270, "Polyrhythmic Click Track",
         "Experiment with polyrhythms. 1st slider controls the overall rate. Use remaining sliders to turn "
         "multiples of that rate on or off.",
         1},
        {271, "Sine Wave Sweep",
         "This does an upward sine wave sweep from 0 hz to  twice the specified Carrier frequency.", 1},
        {272, "Tone Generator",
         "Simple tone generator. Set Quant to quantize to the desired number of semitones.", 1},
        {273, "White Noise", "White Noise", 1},
    };
    return t;
}

// Shorthands for the common modulations and outputs.
constexpr Mod none(int dest) { return {1, dest, 1.0f}; }
// An output that is off, at level 1.
constexpr Out off1{0, 1.0f};
// An output that is on, at the given level.
constexpr Out on(float level) { return {1, level}; }

// The rows that are on, record by record and row by row. Fields that a line does not name are
// checked against the editor defaults when the wave is an oscillator, and not at all otherwise.
const std::vector<SheetRow>& sheetRows() {
    // Literals such as 0.79999995f or 439.99988f are the exact floats the records hold, and every
    // comparison uses ==; 0.8f is one float step above 0.79999995f and would fail. The values fit
    // a few conversions. TC and pitchTrackInt are milliseconds times 44.1: 236's TC of 13230.001
    // is 300 × 44.1, from its Delay Time slider. A modulation amount is the slider's current value
    // times the link scaling, over 100: 236 row 4's 0.065 is -13 × -0.5 / 100. Likewise 254 row
    // 0's TC of 15435.001 is 350 × 44.1.
    static const std::vector<SheetRow> rows = {
        // Pitch Sweep
        {236, 0, 11, 1, {{freq, 0.4f}}, {9, 1, -0.13f}, none(5), off1, off1},
        {236, 1, 6, 11, {{TC, 13230.001f}}, {5, 2, 1.0f}, none(2), off1, off1},
        {236, 2, 1, 1, {}, {5, 1, 3.5f}, none(5), on(0.55f), on(0.55f)},
        {236, 3, 8, 1, {{freq, 0.4f}, {initPhase, 1.5707964f}}, {3, 2, 1.0f}, none(4), off1, off1},
        {236, 4, 11, 1, {{freq, 0.4f}, {initPhase, 3.1415927f}}, {9, 5, 0.065f}, none(5), off1, off1},
        {236, 5, 6, 11, {{TC, 13230.001f}}, {5, 6, 1.0f}, none(0), off1, off1},
        {236, 6, 1, 1, {}, {5, 5, 3.5f}, none(3), on(0.55f), on(0.55f)},
        {236, 7, 8, 1, {{freq, 0.4f}, {initPhase, 4.712389f}}, {3, 6, 1.0f}, none(0), off1, off1},
        {237, 0, 11, 1, {{freq, 0.2f}}, {9, 2, 0.79999995f}, none(2), off1, off1},
        {237, 1, 6, 1, {}, {5, 2, 1.0f}, none(4), on(0.65999997f), on(0.65999997f)},
        {237, 2, 1, 11, {{TC, 6615.0005f}}, {5, 2, 1.5f}, none(4), on(1.88f), on(1.88f)},
        {237, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {238, 0, 11, 1, {{freq, 0.19999999f}}, {9, 2, -0.7999999f}, none(2), off1, off1},
        {238, 1, 6, 1, {}, {5, 2, 1.0f}, none(4), on(0.65999997f), on(0.65999997f)},
        {238, 2, 1, 11, {{TC, 5512.5f}}, {5, 2, 1.5f}, none(4), on(1.88f), on(1.88f)},
        {238, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {239, 0, 11, 1, {{freq, 0.2f}}, {9, 2, 0.79999995f}, none(2), off1, off1},
        {239, 1, 6, 1, {}, {5, 2, 1.0f}, none(4), on(0.18374999f), on(0.18374999f)},
        {239, 2, 1, 11, {{TC, 11025.0f}}, {5, 4, 1.0f}, none(4), off1, off1},
        {239, 4, 1, 16, {{filterFreq, 1000.00006f}, {filterQ, 1.0f}}, {5, 2, 1.0f}, none(5), on(0.525f),
         on(0.525f)},
        {239, 5, 8, 1, {{freq, -0.15f}}, {15, 4, 0.79999995f}, none(4), off1, off1},
        {239, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {240, 0, 11, 1, {{freq, 0.2f}}, {9, 2, -0.70000005f}, none(2), off1, off1},
        {240, 1, 6, 1, {}, {5, 2, 1.0f}, none(4), on(0.175f), on(0.175f)},
        {240, 2, 1, 11, {{TC, 11025.0f}}, {5, 4, 1.0f}, none(4), off1, off1},
        {240, 4, 1, 16, {{filterFreq, 1000.00006f}, {filterQ, 1.0f}}, {5, 2, 1.0f}, none(5), on(0.5f),
         on(0.5f)},
        {240, 5, 8, 1, {{freq, 0.14999999f}}, {15, 4, 0.79999995f}, none(4), off1, off1},
        {240, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {241, 0, 8, 1, {{freq, 0.39999998f}}, {9, 1, 0.25f}, {6, 1, 1.0f}, off1, off1},
        {241, 1, 3, 11, {{TC, 11025.0f}}, none(2), none(2), on(2.1f), on(2.1f)},
        {241, 4, 8, 1, {{freq, 0.39999998f}, {initPhase, 3.1415927f}}, {9, 5, 0.25f}, {6, 5, 1.0f}, off1,
         off1},
        {241, 5, 4, 11, {{TC, 11025.0f}}, none(6), none(0), on(2.1f), on(2.1f)},
        {241, 7, 6, 11, {{TC, 11025.0f}}, none(0), none(0), on(0), on(0)},
        {242, 0, 8, 1, {{freq, 0.2f}, {initPhase, 3.1415927f}}, {9, 1, 1.0f}, none(2), off1, off1},
        {242, 1, 6, 11, {{TC, 24255.0f}}, none(2), none(4), on(1.4f), on(1.4f)},
        {242, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {243, 0, 8, 1, {{freq, 0.2f}}, {9, 1, 1.0f}, none(2), off1, off1},
        {243, 1, 6, 11, {{TC, 24255.0f}}, none(2), none(4), on(1.4f), on(1.4f)},
        {243, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {244, 0, 8, 1, {{freq, 0.3f}, {initPhase, 5.497787f}}, {9, 1, 1.0f}, none(2), off1, off1},
        {244, 1, 6, 11, {{TC, 24255.0f}}, none(2), none(4), on(1.4f), on(1.4f)},
        {244, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {245, 0, 8, 1, {{freq, 0.5f}}, {9, 1, 0.5f}, {6, 1, 1.0f}, off1, off1},
        {245, 1, 3, 11, {{TC, 11025.0f}}, none(2), none(2), on(2.1f), on(2.1f)},
        {245, 4, 8, 1, {{freq, 0.5f}, {initPhase, 3.1415927f}}, {9, 5, 0.5f}, {6, 5, 1.0f}, off1, off1},
        {245, 5, 4, 11, {{TC, 11025.0f}}, none(6), none(0), on(2.1f), on(2.1f)},
        {245, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {246, 0, 8, 1, {{freq, 2.0f}}, {9, 1, -0.32999998f}, none(2), off1, off1},
        {246, 1, 6, 11, {{TC, 661.5f}}, none(2), none(4), on(1.05f), on(1.05f)},
        {246, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        // Pitch Track
        {247, 0, 5, 4, {{pitchTrackInt, 3528.0002f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 1, 2.0f}, {15, 4, 2.0f}, {0, 0.5f}, {0, 0.5f}},
        {247, 1, 8, 5, {{freq, 439.99988f}, {fBtn, 0}, {kNoteBtnS, 1}, {quant, 1.0f}}, {5, 2, 1.0f},
         none(2), off1, off1},
        {247, 2, 1, 9, {{power, 0.39999998f}}, none(1), none(4), on(0.29999998f), on(0.29999998f)},
        {247, 4, 12, 16, {{freq, 6.0f}, {filterFreq, 500.0f}, {filterQ, 100.0f}}, none(1), none(5),
         on(8.4f), on(8.4f)},
        {247, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {248, 0, 6, 4, {{pitchTrackInt, 1102.5f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {15, 1, 4.0f}, none(2), {0, 0.5f}, {0, 0.5f}},
        {248, 1, 6, 16, {{filterFreq, 1.0f}, {filterQ, 5.0f}}, none(2), none(2), on(1.25f), on(1.25f)},
        {248, 2, 6, 1, {}, none(1), none(4), on(0.5f), on(0.5f)},
        {249, 0, 6, 4, {{pitchTrackInt, 882.00006f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {15, 1, 4.0f}, none(1), {0, 0.5f}, {0, 0.5f}},
        {249, 1, 12, 16,
         {{freq, 577.5948f}, {fBtn, 2}, {kHzRptsS, 2}, {note, 7}, {filterFreq, 500.0f}, {filterQ, 170.0f}},
         none(2), none(2), on(5.6f), on(1.4f)},
        {249, 2, 6, 11, {{TC, 2646.0f}}, none(1), none(3), on(0.33249998f), on(1.3299999f)},
        {250, 0, 6, 4, {{pitchTrackInt, 882.00006f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {15, 1, 4.0f}, none(1), {0, 0.5f}, {0, 0.5f}},
        {250, 1, 12, 16,
         {{freq, 577.5948f}, {fBtn, 2}, {kHzRptsS, 2}, {note, 7}, {filterFreq, 500.0f}, {filterQ, 170.0f}},
         none(2), none(2), on(4.0f), on(4.0f)},
        {250, 2, 6, 11, {{TC, 2646.0f}}, none(1), none(3), on(1.0f), on(1.0f)},
        {251, 0, 6, 4, {{pitchTrackInt, 882.00006f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {15, 1, 4.0f}, none(1), {0, 0.5f}, {0, 0.5f}},
        {251, 1, 12, 16,
         {{freq, 577.5948f}, {fBtn, 2}, {kHzRptsS, 2}, {note, 7}, {filterFreq, 500.0f}, {filterQ, 170.0f}},
         none(2), none(2), on(4.0000005f), on(4.0000005f)},
        {251, 4, 8, 1, {{freq, 6.0f}}, {15, 1, 0.099999994f}, none(5), off1, off1},
        {251, 5, 6, 11, {{TC, 2646.0f}}, none(0), none(0), on(1.1999999f), on(1.1999999f)},
        {252, 0, 6, 4, {{pitchTrackInt, 882.00006f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 1, 2.0f}, none(1), {0, 0.5f}, {0, 0.5f}},
        {252, 1, 8, 1, {{freq, 1.0f}}, {4, 2, 1.0f}, none(2), off1, off1},
        {252, 2, 6, 1, {}, none(3), none(4), on(1.0f), on(1.0f)},
        {252, 4, 6, 1, {}, none(5), none(5), on(0.39999998f), on(0.39999998f)},
        {253, 0, 6, 1, {}, {5, 1, 0.14999999f}, none(2), on(0.9f), on(0.9f)},
        {253, 1, 1, 11, {{TC, 17.640001f}}, {5, 1, 1.9799999f}, none(5), on(0.9f), on(0.9f)},
        {253, 2, 6, 4, {{pitchTrackInt, 882.00006f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {9, 1, 0.9f}, none(3), off1, off1},
        // Row 0 keeps the other readings of a process parameter of 350.
        {254, 0, 6, 4,
         {{pitchTrackInt, 882.00006f}, {pitchTrackHigh, 147}, {pitchTrackLow, 441}, {TC, 15435.001f},
          {filterFreq, 350.0f}, {quant, 350.0f}, {DCoffset, 3.5f}, {phaseDist, 3.5f}},
         {15, 1, 6.0f}, none(2), {0, 0.5f}, {0, 0.5f}},
        {254, 1, 6, 14, {{filterFreq, 50.0f}, {filterQ, 1.8f}}, none(2), none(2), on(1.5f), on(1.5f)},
        {254, 2, 6, 1, {}, none(1), none(4), on(0.15f), on(0.15f)},
        {255, 0, 5, 4, {{pitchTrackInt, 882.00006f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 1, 4.0f}, {15, 2, 4.0f}, {0, 0.5f}, {0, 0.5f}},
        {255, 1, 8, 9, {{freq, 439.99988f}, {fBtn, 0}, {kNoteBtnS, 1}, {power, 0.75f}}, none(2), none(2),
         on(1.05f), on(1.05f)},
        {255, 2, 12, 16,
         {{freq, 439.99988f}, {fBtn, 0}, {kNoteBtnS, 1}, {filterFreq, 200.0f}, {filterQ, 150.0f}},
         none(1), none(4), on(8.4f), on(8.4f)},
        {255, 4, 8, 1, {{freq, 6.0f}}, {8, 1, 0.01f}, none(5), off1, off1},
        {255, 5, 5, 11, {{TC, 1764.0001f}}, {5, 6, 1.0f}, none(0), off1, off1},
        {255, 6, 1, 3, {{TC, 661.5f}, {envFolFract, 0.9989527f}, {envFolThresh, 0.099999994f}},
         {3, 1, 1.0f}, {3, 2, 1.0f}, off1, off1},
        {255, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {256, 0, 6, 4, {{pitchTrackInt, 1368.864f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(2), {0, 0.5f}, {0, 0.5f}},
        {256, 1, 6, 4, {{pitchTrackInt, 1633.8057f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(2), off1, off1},
        {256, 2, 8, 8, {{freq, 439.99988f}, {fBtn, 0}, {kNoteBtnS, 1}, {phaseDist, 0.099999994f}},
         none(1), none(4), on(0.39999998f), on(0.39999998f)},
        {256, 4, 6, 4, {{pitchTrackInt, 1898.747f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(5), off1, off1},
        {256, 5, 6, 4, {{pitchTrackInt, 2340.3162f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(0), off1, off1},
        {256, 6, 8, 1, {{freq, 6.0f}}, {8, 2, 0.06f}, none(2), off1, off1},
        {256, 7, 6, 1, {}, none(1), none(0), on(0), on(0)},
        {257, 0, 5, 4, {{pitchTrackInt, 1102.5f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(2), {0, 0.5f}, {0, 0.5f}},
        {257, 1, 5, 4, {{pitchTrackInt, 1323.0001f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(2), off1, off1},
        {257, 2, 8, 8, {{freq, 439.99988f}, {fBtn, 0}, {kNoteBtnS, 1}, {phaseDist, 0.099999994f}},
         none(1), none(4), on(1.0f), on(1.0f)},
        // The delay time comes from "PitchTrk Int ms" (25 x 4.8), with its other readings.
        {257, 3, 5, 11,
         {{TC, 5292.0005f}, {filterFreq, 120.000008f}, {quant, 120.000008f}, {DCoffset, 1.2f},
          {phaseDist, 1.2f}},
         {5, 7, 1.0f}, none(4), off1, off1},
        {257, 4, 5, 4, {{pitchTrackInt, 1543.5f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(5), off1, off1},
        {257, 5, 5, 4, {{pitchTrackInt, 1874.25f}, {pitchTrackHigh, 147}, {pitchTrackLow, 276}},
         {8, 2, 0.5f}, none(0), off1, off1},
        {257, 6, 8, 1, {{freq, 6.0f}}, {8, 2, 0.049999997f}, none(2), off1, off1},
        {257, 7, 1, 3, {{TC, 661.5f}, {envFolFract, 0.9989527f}, {envFolThresh, 0.099999994f}},
         {3, 2, 1.0f}, none(0), {0, 0.5f}, off1},
        // Random
        {258, 0, 6, 15, {{filterFreq, 87.4f}, {filterQ, 20.0f}}, {13, 6, 0.96f}, {8, 2, 0.9f},
         on(1.1999999f), off1},
        {258, 1, 11, 7, {{freq, 11.299999f}, {note, 4}, {oct, -2}, {DCoffset, -0.13f}}, {16, 0, 0.45f},
         {15, 3, 0.68f}, off1, off1},
        {258, 2, 11, 8, {{freq, 19.599998f}, {note, 11}, {oct, 7}, {phaseDist, 0.31f}}, {3, 7, 0.65f},
         {13, 6, 0.65999997f}, off1, off1},
        {258, 3, 5, 15, {{filterFreq, 2109.157f}, {filterQ, 4.9275365f}}, {5, 0, 0.9f}, {16, 0, 0.84f},
         on(1.1999999f), on(1.1999999f)},
        {258, 4, 6, 16, {{filterFreq, 2562.0479f}, {filterQ, 2.0289855f}}, {8, 1, 0.48f},
         {3, 6, 0.39999998f}, off1, on(2.3999999f)},
        {258, 5, 5, 11, {{TC, 2116.8f}}, {6, 7, 0.57f}, {3, 2, 0.65999997f}, on(1.1999999f), off1},
        {258, 6, 6, 1, {}, none(5), none(2), on(1.1999999f), on(1.1999999f)},
        {258, 7, 5, 11, {{TC, 5380.2f}}, {5, 5, 0.59f}, {5, 1, 0.57f}, {0, 2.2f}, on(2.3999999f)},
        {259, 0, 9, 15, {{freq, 741.0f}, {note, 10}, {oct, 2}, {filterFreq, 1771.0f}, {filterQ, 20.0f}},
         {6, 4, 0.39f}, {8, 2, 0.87f}, off1, off1},
        {259, 1, 3, 7, {{DCoffset, 0.83f}}, {3, 6, 0.93f}, {3, 4, 0.7f}, on(0.53999996f), on(0.53999996f)},
        {259, 2, 11, 16, {{freq, 82.399994f}, {note, 10}, {oct, 2}, {filterFreq, 1059.0f}, {filterQ, 7.0f}},
         {16, 0, 0.5f}, {5, 1, 0.53f}, on(0.53999996f), on(0.53999996f)},
        {259, 4, 3, 15, {{filterFreq, 1494.0f}, {filterQ, 25.0f}}, {13, 6, 0.56f}, {3, 5, 0.82f},
         on(0.53999996f), on(0.53999996f)},
        {259, 5, 11, 14,
         {{freq, 2.8905807f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 6}, {oct, -3}, {filterFreq, 1603.0f},
          {filterQ, 25.0f}},
         {15, 2, 0.38f}, {8, 6, 0.96999997f}, on(0.53999996f), off1},
        {259, 6, 11, 8,
         {{freq, 932.3274f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 10}, {oct, 5}, {phaseDist, 0.84999996f}},
         {8, 5, 0.88f}, {16, 4, 0.56f}, off1, on(0.53999996f)},
        {259, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {260, 0, 8, 12, {{freq, 799.0f}, {note, 2}, {oct, 3}, {TC, 3250.1702f}}, {3, 1, 0.35999998f},
         {15, 1, 0.62f}, off1, off1},
        {260, 1, 11, 14,
         {{freq, 205.00002f}, {note, 0}, {oct, -3}, {filterFreq, 961.0f}, {filterQ, 35.0f}},
         {5, 0, 0.55f}, none(2), on(0.39999998f), on(0.39999998f)},
        {260, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {261, 0, 11, 14,
         {{freq, 441.0f}, {note, 10}, {oct, -2}, {filterFreq, 3721.0005f}, {filterQ, 84.5f}},
         {9, 6, 0.36999995f}, {9, 6, 0.9799999f}, on(0.32999998f), on(0.32999998f)},
        {261, 1, 8, 15,
         {{freq, 41.2f}, {note, 4}, {oct, 1}, {filterFreq, 2094.0002f}, {filterQ, 54.5f}},
         {3, 0, 0.62999994f}, {5, 4, 0.60999995f}, on(0.32999998f), on(0.32999998f)},
        {261, 2, 5, 11, {{TC, 10848.601f}}, {10, 3, 0.8299999f}, {16, 7, 0.7699999f}, on(0.32999998f),
         on(0.32999998f)},
        {261, 3, 8, 12, {{freq, 5274.0f}, {note, 4}, {oct, 8}, {TC, 3558.8704f}}, {6, 0, 0.9f},
         {15, 0, 0.8499999f}, off1, off1},
        {261, 4, 11, 9, {{freq, 587.3f}, {note, 2}, {oct, 5}, {power, 0.25188917f}}, {8, 3, 0.41f},
         {16, 7, 0.68999994f}, off1, off1},
        {261, 5, 3, 9, {{power, -3.52f}}, {4, 2, 0.49999994f}, {8, 1, 0.47f}, off1, off1},
        {261, 6, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {261, 7, 6, 14, {{filterFreq, 1574.0002f}, {filterQ, 28.0f}}, {4, 1, 0.55999994f},
         {4, 2, 0.6499999f}, off1, off1},
        {262, 0, 6, 3, {{TC, 1190.7001f}, {envFolFract, 0.999418f}, {envFolThresh, 0.02f}},
         {5, 7, 0.48f}, {10, 3, 0.85999995f}, on(0.96f), on(0.96f)},
        {262, 1, 9, 11, {{freq, 5.9999995f}, {note, 0}, {oct, 3}, {TC, 5424.3003f}}, {8, 5, 0.52f},
         {10, 3, 0.44000003f}, off1, off1},
        {262, 2, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {262, 3, 9, 12, {{freq, 349.19998f}, {kNoteBtnS, 1}, {note, 5}, {TC, 851.1301f}}, {4, 4, 0.82f},
         {4, 0, 0.48f}, off1, off1},
        {262, 4, 8, 14,
         {{freq, 632.99994f}, {note, 6}, {oct, 2}, {filterFreq, 1504.0f}, {filterQ, 7.0f}},
         {8, 3, 0.76f}, {5, 0, 0.65999997f}, on(0.96f), on(0.96f)},
        {262, 6, 6, 4, {{pitchTrackInt, 1367.1001f}, {pitchTrackHigh, 171}, {pitchTrackLow, 386}},
         {15, 5, 0.85999995f}, {5, 7, 0.52f}, on(0.96f), on(0.96f)},
        {262, 7, 9, 7, {{freq, 6.999999f}, {note, 10}, {oct, -3}, {DCoffset, -0.63f}}, {4, 3, 0.77f},
         {9, 2, 0.41f}, on(0.96f), on(0.96f)},
        {263, 0, 9, 12, {{freq, 975.0f}, {note, 6}, {oct, -1}, {TC, 2332.8901f}}, {3, 7, 0.52f},
         {15, 6, 0.71999997f}, off1, on(0.25f)},
        {263, 1, 9, 12, {{freq, 814.0f}, {note, 4}, {oct, 2}, {TC, 4233.6f}}, {6, 6, 0.51f},
         {5, 2, 0.7f}, on(0.25f), off1},
        {263, 2, 5, 16, {{filterFreq, 3668.0f}, {filterQ, 4.0f}}, {5, 7, 0.47f}, {5, 3, 0.59f},
         on(0.25f), on(0.25f)},
        {263, 3, 10, 14,
         {{freq, 587.0f}, {note, 4}, {oct, 0}, {filterFreq, 3261.0f}, {filterQ, 81.0f}},
         {3, 0, 0.64f}, {10, 7, 0.75f}, on(0.25f), on(0.25f)},
        {263, 4, 5, 15, {{filterFreq, 803.0f}, {filterQ, 96.0f}}, {8, 3, 0.52f}, {3, 1, 0.42f}, off1,
         on(0.25f)},
        {263, 5, 9, 8,
         {{freq, 10.910837f}, {fBtn, 2}, {kHzRptsS, 2}, {note, 8}, {phaseDist, -1.0f}},
         {15, 3, 0.35999998f}, {5, 2, 0.82f}, on(0.25f), on(0.25f)},
        {263, 6, 9, 15,
         {{freq, 28.239815f}, {fBtn, 2}, {kHzRptsS, 2}, {note, 8}, {oct, 8}, {filterFreq, 3470.0f},
          {filterQ, 63.0f}},
         {10, 0, 0.74f}, {15, 2, 0.53999996f}, on(0.25f), on(0.25f)},
        {263, 7, 11, 12,
         {{freq, 26.314373f}, {fBtn, 2}, {kHzRptsS, 2}, {note, 2}, {TC, 4215.96f}},
         {6, 5, 0.53999996f}, {5, 1, 0.53f}, on(0.25f), off1},
        {264, 2, 10, 8, {{freq, 999.00006f}, {note, 0}, {oct, 5}, {phaseDist, -0.8099999f}},
         {3, 1, 0.9f}, {4, 6, 0.89f}, on(0.106999986f), on(0.106999986f)},
        {264, 3, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {264, 6, 8, 11, {{freq, 459.00003f}, {note, 6}, {oct, 3}, {TC, 8996.4f}}, {3, 7, 0.71f},
         none(4), on(0.106999986f), on(0.106999986f)},
        {264, 7, 8, 12,
         {{freq, 20.600002f}, {kNoteBtnS, 1}, {note, 4}, {oct, 0}, {TC, 3439.8f}},
         none(5), {8, 2, 0.63f}, on(0.106999986f), on(0.106999986f)},
        {265, 0, 11, 12, {{freq, 114.0f}, {note, 2}, {oct, 3}, {TC, 1261.2601f}}, {4, 3, 0.61f},
         {15, 7, 0.82f}, off1, off1},
        {265, 1, 10, 9, {{freq, 11.256481f}, {note, 1}, {oct, 2}, {power, 3.6299999f}},
         {4, 3, 0.97999996f}, {6, 5, 0.35999998f}, on(0.25f), on(0.25f)},
        {265, 2, 3, 3, {{TC, 7100.1006f}, {envFolFract, 0.99990237f}, {envFolThresh, 0.04f}},
         {13, 5, 0.83f}, {13, 1, 0.47f}, on(1.0f), off1},
        {265, 3, 9, 11, {{freq, 1.0f}, {note, 10}, {oct, -1}, {TC, 2557.8f}}, {6, 7, 0.78999996f},
         {3, 6, 0.39f}, off1, off1},
        {265, 4, 9, 9, {{freq, 7039.998f}, {fBtn, 0}, {kNoteBtnS, 1}, {oct, 8}, {power, -0.24875621f}},
         {8, 5, 0.7f}, {3, 1, 0.75f}, on(0.25f), on(0.25f)},
        {265, 5, 10, 9,
         {{freq, 6271.924f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 7}, {oct, 8}, {power, 0.29761904f}},
         {13, 4, 0.91999996f}, {13, 4, 0.41f}, on(0.25f), on(0.25f)},
        {265, 6, 6, 9, {{power, 4.15f}}, {4, 5, 0.65999997f}, {5, 3, 0.72999996f}, on(0.25f), on(0.25f)},
        {265, 7, 11, 15,
         {{freq, 51.913074f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 8}, {oct, 1}, {filterFreq, 1265.0f},
          {filterQ, 86.5f}},
         {13, 6, 0.45999998f}, {5, 4, 0.48999998f}, on(0.25f), on(0.25f)},
        // Test Tones
        {266, 0, 6, 1, {}, none(1), none(1), on(1.2f), on(1.2f)},
        // Slider 1 also writes the other readings of the exponent.
        {266, 1, 8, 9,
         {{freq, 60.0f}, {power, 0.5f}, {TC, 22.050001f}, {filterFreq, 0.5f}, {quant, 0.5f},
          {DCoffset, 0.005f}, {phaseDist, 0.005f}},
         none(2), none(2), on(0.19999999f), on(0.19999999f)},
        {267, 0, 8, 1, {{freq, 100.0f}, {note, 0}}, none(1), none(1), on(2.0f), on(2.0f)},
        {267, 1, 8, 1, {{freq, 200.0f}, {note, 0}}, none(2), none(2), on(1.0f), on(1.0f)},
        {267, 2, 8, 1, {{freq, 300.0f}, {note, 0}}, none(1), none(3), on(0.5f), on(0.5f)},
        {267, 3, 8, 1, {{freq, 400.0f}, {note, 0}}, none(2), none(4), on(0.25f), on(0.25f)},
        {267, 4, 8, 1, {{freq, 500.0f}, {note, 0}}, none(5), none(5), on(0.125f), on(0.125f)},
        {267, 5, 8, 1, {{freq, 600.0f}, {note, 0}}, none(0), none(0), on(0.061999995f), on(0.061999995f)},
        {267, 6, 8, 1, {{freq, 700.0f}, {note, 0}}, none(3), none(3), on(0.030999998f), on(0.030999998f)},
        {267, 7, 8, 1, {{freq, 800.0f}}, none(1), none(0), on(0.015999999f), on(0.015999999f)},
        {268, 0, 11, 8, {{freq, 1.6666667f}, {fBtn, 3}, {kHzRptsS, 3}, {phaseDist, 1.5f}}, {5, 1, 1.0f},
         none(1), off1, off1},
        {268, 1, 1, 9, {{power, 50.0f}}, {5, 2, 1.0f}, none(2), off1, off1},
        {268, 2, 1, 15, {{filterFreq, 600.0f}, {filterQ, 12.0f}}, {5, 4, 10.0f}, none(3), {0, 10.0f},
         {0, 10.0f}},
        {268, 4, 1, 9, {{power, 1.0f}}, none(5), none(5), on(0.5f), on(0.5f)},
        {268, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {269, 0, 8, 9,
         {{freq, 82.40686f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 4}, {oct, 2}, {power, 1.4f}},
         none(1), none(1), on(1.75f), on(1.75f)},
        {269, 1, 8, 9, {{freq, 109.99997f}, {fBtn, 0}, {kNoteBtnS, 1}, {oct, 2}, {power, 1.1999999f}},
         none(2), none(2), on(0), on(0)},
        {269, 2, 8, 9,
         {{freq, 146.83235f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 2}, {oct, 3}, {power, 1.0999999f}},
         none(1), none(3), on(0), on(0)},
        {269, 4, 8, 1, {{freq, 195.99767f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 7}, {oct, 3}}, none(5),
         none(5), on(0), on(0)},
        {269, 5, 8, 1, {{freq, 246.9416f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 11}, {oct, 3}}, none(0),
         none(0), on(0), on(0)},
        {269, 6, 8, 1, {{freq, 329.6275f}, {fBtn, 0}, {kNoteBtnS, 1}, {note, 4}}, none(3), none(3), on(0),
         on(0)},
        {269, 7, 6, 0, {}, none(0), none(0), on(0), on(0)},
        {270, 0, 11, 15,
         {{freq, 1.0f}, {fBtn, 3}, {kHzRptsS, 3}, {initPhase, 3.1415927f}, {filterFreq, 200.0f},
          {filterQ, 12.0f}},
         {5, 7, 0.0f}, none(1), off1, off1},
        {270, 1, 11, 15,
         {{freq, 2.0f}, {fBtn, 3}, {kHzRptsS, 3}, {kNoteBtnS, 1}, {initPhase, 3.1415927f},
          {filterFreq, 400.0f}, {filterQ, 12.0f}},
         {5, 7, 9.999999f}, none(2), off1, off1},
        {270, 2, 11, 15,
         {{freq, 3.0000005f}, {fBtn, 3}, {kHzRptsS, 3}, {kNoteBtnS, 1}, {initPhase, 3.1415927f},
          {filterFreq, 600.0f}, {filterQ, 12.0f}},
         {5, 7, 10.0f}, none(3), {0, 10.0f}, {0, 10.0f}},
        {270, 3, 11, 15,
         {{freq, 4.0f}, {fBtn, 3}, {kHzRptsS, 3}, {kNoteBtnS, 1}, {initPhase, 3.1415927f},
          {filterFreq, 800.0f}, {filterQ, 12.0f}},
         {5, 7, 0.0f}, none(4), off1, off1},
        {270, 4, 11, 15,
         {{freq, 5.000001f}, {fBtn, 3}, {kHzRptsS, 3}, {kNoteBtnS, 1}, {initPhase, 3.1415927f},
          {filterFreq, 1000.0f}, {filterQ, 12.0f}},
         {5, 7, 0.0f}, none(5), {0, 0.5f}, {0, 0.5f}},
        {270, 7, 1, 9, {{power, 1.0f}}, none(1), none(0), on(0.5f), on(0.5f)},
        {271, 0, 11, 1, {{freq, 1.0f}, {initPhase, 3.1415927f}}, {8, 1, 1.0f}, none(2), off1, {0, 0.4f}},
        {271, 1, 8, 1, {{freq, 440.0f}}, none(2), none(2), on(0.099999994f), on(0.099999994f)},
        // Slider 1 also writes the other readings of the quantiser step.
        {272, 0, 8, 5,
         {{freq, 440.0f}, {quant, 1.0f}, {TC, 44.100002f}, {filterFreq, 1.0f}, {DCoffset, 0.01f},
          {phaseDist, 0.01f}},
         none(1), none(2), on(0.5f), on(0.5f)},
        {272, 1, 9, 5,
         {{freq, 440.0f}, {quant, 1.0f}, {TC, 44.100002f}, {filterFreq, 1.0f}, {DCoffset, 0.01f},
          {phaseDist, 0.01f}},
         none(2), none(2), on(0), on(0)},
        {272, 2, 10, 5,
         {{freq, 440.0f}, {quant, 1.0f}, {TC, 44.100002f}, {filterFreq, 1.0f}, {DCoffset, 0.01f},
          {phaseDist, 0.01f}},
         none(1), none(3), on(0), on(0)},
        {272, 3, 11, 5,
         {{freq, 440.0f}, {quant, 1.0f}, {TC, 44.100002f}, {filterFreq, 1.0f}, {DCoffset, 0.01f},
          {phaseDist, 0.01f}},
         none(2), none(4), on(0), on(0)},
        {273, 0, 12, 1, {{freq, 439.99988f}, {fBtn, 0}, {kNoteBtnS, 1}}, none(1), none(1),
         on(0.099999994f), on(0.099999994f)},
    };
    return rows;
}

// Sliders for every record, in slider order. The link controls fit 30 × row + field + 8: 236's
// slider 4 links 93 and 94 both fall in row 2, whose outputs hold 0.55 for the slider's current
// 55.
const std::vector<SheetSlider>& sheetSliders() {
    // 256's slider 2 shows the scalings at work. At 31.04 ms with scaling 1, row 0's pitchTrackInt
    // is 31.04 × 44.1 = 1368.864; with scaling 1.1935484, row 1's is 1633.8057. Captions ending in
    // the byte \xA1 are compared as raw bytes.
    static const std::vector<SheetSlider> sliders = {
        // Pitch Sweep
        {236, 0, "LFO Mod Rate hz", 0.1f, 10, 0.4f, {{16, 1}, {136, 1}, {106, 1}, {226, 1}}},
        {236, 1, "DelayMod Depth", -20, 0, -13, {{26, 1}, {146, -0.5f}}},
        {236, 2, "Delay Time ms", 100, 500, 300, {{51, 1}, {171, 1}}},
        {236, 3, "Feedback %", 0, 350, 350, {{86, 1}, {206, 1}}},
        {236, 4, "Output Volume", 0, 200, 55, {{93, 1}, {94, 1}, {213, 1}, {214, 1}}},
        {237, 0, "Saw LFO Rate hz", 0.1f, 1, 0.2f, {{16, 1}}},
        {237, 1, "Delay Time ms", 0, 300, 150, {{81, 1}}},
        {237, 2, "DelayMod Depth", 0, 200, 80, {{26, 1}}},
        {237, 3, "Feedback", 0, 175, 150, {{86, 1}}},
        {237, 4, "Wet Mix 1", 0, 600, 188, {{93, 1}, {94, 1}}},
        {237, 5, "Wet Mix 2", 0, 600, 66, {{63, 1}, {64, 1}}},
        {237, 6, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}}},
        {238, 0, "Saw LFO Rate hz", 0.1f, 1, 0.19999999f, {{16, 1}}},
        {238, 1, "Delay Time ms", 0, 250, 125, {{81, 1}}},
        {238, 2, "DelayMod Depth", -200, 0, -79.99999f, {{26, 1}}},
        {238, 3, "Feedback", 0, 175, 150, {{86, 1}}},
        {238, 4, "Wet Mix 1", 0, 450, 188, {{93, 1}, {94, 1}}},
        {238, 5, "Wet Mix 2", 0, 450, 66, {{63, 1}, {64, 1}}},
        {238, 6, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}}},
        {239, 0, "Saw LFO Rate hz", 0.1f, 1, 0.2f, {{16, 1}}},
        {239, 1, "Delay Time hz", 150, 500, 250, {{81, 1}}},
        {239, 2, "DelayMod Depth", 0, 200, 80, {{26, 1}}},
        {239, 3, "Bandpass Frq hz", 30, 2000, 1000.00006f, {{141, 1}}},
        {239, 4, "Feedback", 0, 100, 100, {{146, 1}}},
        {239, 5, "Wet Mix", 0, 150, 52.5f, {{153, 1}, {154, 1}, {63, 0.35f}, {64, 0.35f}}},
        {239, 6, "Dry Mix", 0, 150, 0, {{243, 1}, {244, 1}}},
        {240, 0, "Saw LFO Rate hz", 0.1f, 1, 0.2f, {{16, 1}}},
        {240, 1, "Delay Time hz", 150, 500, 250, {{81, 1}}},
        {240, 2, "DelayMod Depth", -200, 0, -70.00001f, {{26, 1}}},
        {240, 3, "Bandpass Frq hz", 30, 2000, 1000.00006f, {{141, 1}}},
        {240, 4, "Feedback", 0, 100, 100, {{146, 1}}},
        {240, 5, "Wet Mix", 0, 150, 50, {{153, 1}, {154, 1}, {63, 0.35f}, {64, 0.35f}}},
        {240, 6, "Dry Mix", 0, 150, 0, {{243, 1}, {244, 1}}},
        {241, 0, "XFade Rate Hz", 0.2f, 1, 0.39999998f, {{16, 1}, {136, 1}}},
        {241, 1, "PitchMod Depth", 0, 100, 25, {{26, 1}, {146, 1}}},
        {241, 2, "PanMod Depth", 0, 200, 100, {{29, 1}, {149, 1}}},
        {241, 3, "Delay Time ms", 0, 500, 250, {{51, 1}, {171, 1}, {231, 1}}},
        {241, 4, "Wet Mix", 0, 450, 210, {{63, 1}, {64, 1}, {183, 1}, {184, 1}}},
        {241, 5, "Dry Mix", 0, 450, 0, {{243, 1}, {244, 1}}},
        {242, 0, "LFO Init Phase\xA1", 0, 360, 180, {{19, 1}}},
        {242, 1, "Delay ModDepth", 0, 100, 100, {{26, 1}}},
        {242, 2, "Delay Time ms", 0, 550, 550, {{51, 1}}},
        {242, 3, "LFO Rate Hz", 0.05f, 0.4f, 0.2f, {{16, 1}}},
        {242, 4, "Wet Mix", 0, 300, 140, {{63, 1}, {64, 1}}},
        {242, 5, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}}},
        {243, 0, "LFO Init Phase\xA1", 0, 360, 0, {{19, 1}}},
        {243, 1, "Delay ModDepth", 0, 100, 100, {{26, 1}}},
        {243, 2, "LFO Rate Hz", 0.05f, 0.4f, 0.2f, {{16, 1}}},
        {243, 3, "Delay Time ms", 0, 1100, 550, {{51, 1}}},
        {243, 4, "Wet Mix", 0, 300, 140, {{63, 1}, {64, 1}}},
        {243, 5, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}}},
        {244, 0, "LFO Init Phase\xA1", 0, 360, 315, {{19, 1}}},
        {244, 1, "Delay ModDepth", 0, 100, 100, {{26, 1}}},
        {244, 2, "LFO Rate Hz", 0.05f, 0.6f, 0.3f, {{16, 1}}},
        {244, 3, "Delay Time ms", 0, 1100, 550, {{51, 1}}},
        {244, 4, "Wet Mix", 0, 300, 140, {{63, 1}, {64, 1}}},
        {244, 5, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}}},
        {245, 0, "LFO Rate Hz", 0.1f, 1, 0.5f, {{16, 1}, {136, 1}}},
        {245, 1, "PitchMod Depth", 0, 100, 50, {{26, 1}, {146, 1}}},
        {245, 2, "PanMod Depth", 0, 200, 100, {{29, 1}, {149, 1}}},
        {245, 3, "Delay Time ms", 0, 500, 250, {{51, 1}, {171, 1}}},
        {245, 4, "Wet Mix", 0, 420, 210, {{63, 1}, {64, 1}, {183, 1}, {184, 1}}},
        {245, 5, "Dry Mix", 0, 420, 0, {{243, 1}, {244, 1}}},
        {246, 0, "DelayMod Hz", 0.5f, 4, 2, {{16, 1}}},
        {246, 1, "Delay Time ms", 0, 30, 15, {{51, 1}}},
        {246, 2, "DelayMod Depth", -66, 0, -33, {{26, 1}}},
        {246, 3, "Wet Mix", 0, 225, 105, {{63, 1}, {64, 1}}},
        {246, 4, "Dry Mix", 0, 225, 0, {{243, 1}, {244, 1}}},
        // Pitch Track
        {247, 0, "PitchTrk Lo  Hz", 50, 500, 160, {{21, 1}}},
        {247, 1, "PitchTrk Hi  Hz", 150, 500, 300, {{22, 1}}},
        {247, 2, "PitchTrk Int ms", 20, 160, 80, {{19, 1}}},
        {247, 3, "Pitch Scale", 0, 400, 200, {{26, 1}, {29, 1}}},
        {247, 4, "Tone Volume", 0, 75, 30, {{93, 1}, {94, 1}}},
        {247, 5, "Noise Volume", 0, 1200, 840, {{153, 1}, {154, 1}}},
        {247, 6, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}}},
        {248, 0, "PitchTrk Lo  Hz", 50, 500, 160, {{21, 1}}},
        {248, 1, "PitchTrk Hi  Hz", 150, 500, 300, {{22, 1}}},
        {248, 2, "FilterFrq Scale", 0, 800, 400, {{26, 1}}},
        {248, 3, "Filter Q", 1, 10, 5, {{52, 1}}},
        {248, 4, "Wet Mix", 0, 250, 125, {{63, 1}, {64, 1}}},
        {248, 5, "Dry Mix", 0, 250, 50, {{93, 1}, {94, 1}}},
        {249, 0, "PitchTrk Lo  hz", 50, 500, 160, {{21, 1}}},
        {249, 1, "PitchTrk Hi  hz", 150, 500, 300, {{22, 1}}},
        {249, 2, "FilterFrq Scale", 0, 800, 400, {{26, 1}}},
        {249, 3, "Filter Q", 5, 250, 170, {{52, 1}}},
        {249, 4, "Wet Mix", 0, 1000, 560, {{63, 1}, {64, 0.25f}}},
        {249, 5, "Dry Mix", 0, 1000, 133, {{94, 1}, {93, 0.25f}}},
        {250, 0, "PitchTrk Lo  hz", 50, 500, 160, {{21, 1}}},
        {250, 1, "PitchTrk Hi  hz", 150, 500, 300, {{22, 1}}},
        {250, 2, "FilterFrq Scale", 0, 500, 400, {{26, 1}}},
        {250, 3, "Filter Q", 5, 250, 170, {{52, 1}}},
        {250, 4, "Wet Mix", 0, 600, 400, {{63, 1}, {64, 1}}},
        {250, 5, "Dry Mix", 0, 600, 100, {{93, 1}, {94, 1}}},
        {251, 0, "PitchTrk Lo  hz", 50, 500, 160, {{21, 1}}},
        {251, 1, "PitchTrk Hi  hz", 150, 500, 300, {{22, 1}}},
        {251, 2, "FilterFrq Scale", 0, 800, 400, {{26, 1}}},
        {251, 3, "Filter Q", 5, 250, 170, {{52, 1}}},
        {251, 4, "Vibrato Depth", 0, 20, 10, {{146, 1}}},
        {251, 5, "Wet Mix", 0, 800, 400.00006f, {{63, 1}, {64, 1}}},
        {251, 6, "Dry Mix", 0, 240, 120, {{183, 1}, {184, 1}}},
        {252, 0, "PitchTrk Lo hz", 50, 500, 160, {{21, 1}}},
        {252, 1, "PitchTrk Hi hz", 150, 500, 300, {{22, 1}}},
        {252, 2, "PitchTrk Int ms", 15, 50, 20, {{19, 1}}},
        {252, 3, "Freq Mod Depth", 0, 500, 200, {{26, 1}}},
        {252, 4, "Wet Mix", 0, 200, 100, {{93, 1}, {94, 1}}},
        {252, 5, "Dry Mix", 0, 200, 40, {{153, 1}, {154, 1}}},
        {253, 0, "Delay Time ms", 0, 2, 0.4f, {{51, 1}}},
        {253, 1, "Feedback", -90, 198, 198, {{56, 1}}},
        {253, 2, "DelayMod Depth", 0, 200, 90, {{86, 1}}},
        {253, 3, "Wet Mix", 0, 200, 90, {{63, 1}, {64, 1}}},
        {253, 4, "Dry Mix", 0, 200, 90, {{33, 1}, {34, 1}}},
        {254, 0, "Filter Q", 0.1f, 5, 1.8f, {{52, 1}}},
        {254, 1, "Delay Mod Depth", 0, 800, 600, {{26, 1}}},
        {254, 2, "Wet Mix", 0, 400, 150, {{63, 1}, {64, 1}}},
        {254, 3, "Dry Mix", 0, 400, 15.000001f, {{93, 1}, {94, 1}}},
        {255, 0, "PitchTrk Lo  Hz", 50, 500, 160, {{21, 1}}},
        {255, 1, "PitchTrk Hi  Hz", 150, 500, 300, {{22, 1}}},
        {255, 2, "Pitch Scale %", 0, 800, 400, {{26, 1}, {29, 1}}},
        {255, 3, "Power Distort", 0.4f, 2, 0.75f, {{51, 1}}},
        {255, 4, "Tone Volume", 0, 1500, 105, {{63, 1}, {64, 1}}},
        {255, 5, "Noise Volume", 0, 1500, 840, {{93, 1}, {94, 1}}},
        {255, 6, "Dry Mix", 0, 400, 0, {{243, 1}, {244, 1}}},
        {256, 0, "PitchTrk Lo hz", 50, 500, 160, {{21, 1}, {51, 1}, {141, 1}, {171, 1}}},
        {256, 1, "PitchTrk Hi hz", 150, 2000, 300, {{22, 1}, {52, 1}, {142, 1}, {172, 1}}},
        {256, 2, "PitchTrk Int ms", 20, 100, 31.04f,
         {{19, 1}, {49, 1.1935484f}, {139, 1.3870968f}, {169, 1.7096775f}}},
        {256, 3, "Pitch Scale %", 0, 100, 50, {{26, 1}, {56, 1}, {146, 1}, {176, 1}}},
        {256, 4, "Vibrato Depth", 0, 6, 6, {{206, 1}}},
        {256, 5, "Wet Mix", 0, 60, 40, {{93, 1}, {94, 1}}},
        {256, 6, "Dry Mix", 0, 200, 0, {{243, 1}, {244, 1}}},
        {257, 0, "PitchTrk Lo  Hz", 50, 500, 160, {{21, 1}, {51, 1}, {141, 1}, {171, 1}}},
        {257, 1, "PitchTrk Hi  Hz", 150, 500, 300, {{22, 1}, {52, 1}, {142, 1}, {172, 1}}},
        {257, 2, "PitchTrk Int ms", 20, 60, 25, {{19, 1}, {49, 1.2f}, {139, 1.4f}, {169, 1.7f}, {111, 4.8f}}},
        {257, 3, "Pitch Scale %", 0, 100, 50, {{26, 1}, {56, 1}, {146, 1}, {176, 1}}},
        {257, 4, "Vibrato Depth", 0, 10, 5, {{206, 1}}},
        {257, 5, "Output Volume", 0, 200, 100, {{93, 1}, {94, 1}}},
        // Random
        {258, 0, "Q Slope", 5, 100, 20, {{22, 1}, {112, 0.24637683f}, {142, 0.10144928f}}},
        {258, 1, "Mod Depth", 0, 120, 96,
         {{26, 1}, {29, 0.9375f}, {56, 0.46875f}, {59, 0.7083333f}, {86, 0.6770833f}, {89, 0.6875f},
          {116, 0.9375f}, {119, 0.875f}, {146, 0.5f}, {149, 0.41666666f}, {176, 0.59375f},
          {179, 0.6875f}, {236, 0.6145833f}, {239, 0.59375f}}},
        {258, 2, "LFO Freq Hz", 0.5f, 22.6f, 11.299999f, {{46, 1}, {76, 1.7345133f}}},
        {258, 3, "Filter Freq Hz", 4, 200, 87.4f, {{21, 1}, {111, 24.13223f}, {141, 29.314049f}}},
        {258, 4, "Wet Mix", 0, 250, 120, {{33, 1}, {123, 1}, {124, 1}, {154, 2}, {183, 1}, {244, 2}}},
        {258, 5, "Dry Mix", 0, 250, 120, {{213, 1}, {214, 1}}},
        {259, 0, "Wet Mix", 0, 120, 54,
         {{63, 1}, {64, 1}, {93, 1}, {94, 1}, {153, 1}, {154, 1}, {183, 1}, {214, 1}}},
        {259, 1, "Dry Mix", 0, 300, 0, {{243, 1}, {244, 1}}},
        {260, 0, "Sine Freq Hz", 20, 1000, 799, {{16, 1}}},
        {260, 1, "Saw Freq Hz", 40, 1000, 205.00002f, {{46, 1}}},
        {260, 2, "S/H  Time ms", 0, 100, 73.7f, {{21, 1}}},
        {260, 3, "Filt Freq Hz", 300, 2000, 961, {{51, 1}}},
        {260, 4, "Filt Mod Depth", 0, 100, 62, {{29, 1}}},
        {260, 5, "Wet Mix", 0, 100, 40, {{63, 1}, {64, 1}}},
        {260, 6, "Dry Mix", 0, 200, 0, {{243, 1}, {244, 1}}},
        {261, 0, "Freqs Hz", 10, 1000, 441, {{16, 1}, {46, 0.09342404f}, {136, 1.331746f}, {106, 11.959184f}}},
        {261, 1, "Hz Filt Cutoffs", 80, 7500, 3721.0005f, {{21, 1}, {51, 0.56275195f}, {231, 0.42300457f}}},
        {261, 2, "Filt Q Slope", 0, 150, 84.5f, {{22, 1}, {52, 0.6449704f}, {232, 0.33136094f}}},
        {261, 3, "DelayMod Depth", 0, 150, 97.99999f, {{29, 1}, {26, 0.37755102f}}},
        {261, 4, "OtherMod Depths", 0, 150, 62.999996f,
         {{56, 1}, {59, 0.96825397f}, {86, 1.3174603f}, {89, 1.2222222f}, {146, 0.6507937f},
          {149, 1.0952381f}, {176, 0.7936508f}, {179, 0.74603176f}, {236, 0.8888889f}, {239, 1.031746f},
          {116, 1.4285715f}, {119, 1.3492063f}}},
        {261, 5, "Wet Mix", 0, 53, 33, {{33, 1}, {34, 1}, {63, 1}, {64, 1}, {94, 1}, {93, 1}}},
        {261, 6, "Dry Mix", 0, 300, 0, {{213, 1}, {214, 1}}},
        {262, 0, "Freqs Hz", 2, 100, 5.9999995f, {{46, 1}, {136, 105.5f}, {166, 65.5f}, {106, 58.2f}, {226, 1.1666666f}}},
        {262, 1, "Cutoff Freq Hz", 200, 3008, 1504, {{141, 1}, {171, 0.38031915f}}},
        {262, 2, "Amp Mod Depth", 0, 96, 48,
         {{26, 1}, {29, 1.7916666f}, {149, 1.375f}, {209, 1.0833334f}, {116, 1.7083334f}, {119, 1},
          {236, 1.6041666f}}},
        {262, 3, "FreqMod Depth", 0, 172, 41,
         {{239, 1}, {206, 2.097561f}, {56, 1.2682927f}, {59, 1.0731708f}, {146, 1.8536586f}}},
        {262, 4, "Delay Time ms", 0, 246, 123, {{51, 1}}},
        {262, 5, "Wet Mix", 0, 144, 96,
         {{33, 1}, {34, 1}, {153, 1}, {154, 1}, {183, 1}, {184, 1}, {213, 1}, {214, 1}, {243, 1}, {244, 1}}},
        {262, 6, "Dry Mix", 0, 300, 0, {{93, 1}, {94, 1}}},
        {263, 0, "Freqs Hz", 80, 2000, 975,
         {{16, 1}, {46, 0.83487177f}, {166, 0.034871794f}, {196, 0.09025641f}, {106, 0.60205126f},
          {226, 0.08410256f}}},
        {263, 1, "Hz Filt Cutoffs", 50, 3040, 803,
         {{141, 1}, {201, 4.3212953f}, {81, 4.5678706f}, {111, 4.0610213f}}},
        {263, 2, "Filter Q Slope", 0, 150, 81, {{112, 1}, {82, 0.049382716f}, {202, 0.7777778f}, {142, 1.1851852f}}},
        {263, 3, "S/H Time ms", 0, 150, 52.9f, {{21, 1}, {51, 1.8147447f}, {231, 1.8071833f}}},
        {263, 4, "Mod Depth", 0, 100, 52,
         {{26, 1}, {29, 1.3846154f}, {56, 0.9807692f}, {59, 1.3461539f}, {86, 0.90384614f},
          {89, 1.1346154f}, {146, 1}, {149, 0.8076923f}, {176, 0.6923077f}, {179, 1.5769231f},
          {206, 1.4230769f}, {209, 1.0384616f}, {236, 1.0384616f}, {239, 1.0192307f}, {116, 1.2307693f},
          {119, 1.4423077f}}},
        {263, 5, "Output Volume", 0, 50, 25,
         {{34, 1}, {63, 1}, {93, 1}, {94, 1}, {154, 1}, {183, 1}, {184, 1}, {213, 1}, {214, 1}, {123, 1},
          {124, 1}, {243, 1}}},
        {264, 0, "Freqs Hz", 40, 2000, 999.00006f, {{76, 1}, {196, 0.45945945f}, {226, 0.020620622f}}},
        {264, 1, "Amp Mod Depth", 0, 200, 90, {{86, 1}, {89, 0.98888886f}, {206, 0.7888889f}}},
        {264, 2, "Freq Mod Depth", 0, 100, 63, {{239, 1}}},
        {264, 3, "Delay Time ms", 0, 400, 204, {{201, 1}}},
        {264, 4, "Phase Shape", -200, 0, -80.99999f, {{81, 1}}},
        {264, 5, "Wet Mix", 0, 27, 10.699999f, {{93, 1}, {94, 1}, {213, 1}, {214, 1}, {243, 1}, {244, 1}}},
        {264, 6, "Dry Mix", 0, 300, 0, {{123, 1}, {124, 1}}},
        {265, 0, "Raise to Power", -1, 1, -0.2f, {{141, 1}, {51, -18}, {171, -1.5f}, {201, -20.999998f}}},
        {265, 1, "Highpass FreqHz", 10, 2500, 1265, {{231, 1}}},
        {265, 2, "FreqMod Depth", 0, 150, 70, {{146, 1}, {29, 1.1714286f}}},
        {265, 3, "AmpMod Depth", 0, 100, 61,
         {{26, 1}, {56, 1.6065574f}, {59, 0.59016395f}, {86, 1.3606558f}, {89, 0.7704918f},
          {149, 1.2295082f}, {176, 1.5081967f}, {179, 0.6721311f}, {209, 1.1967213f}, {206, 1.0819672f},
          {116, 1.295082f}, {119, 0.6393443f}, {236, 0.75409836f}, {239, 0.8032787f}}},
        {265, 4, "Output Volume", 0, 40, 25,
         {{63, 1}, {64, 1}, {183, 1}, {184, 1}, {213, 1}, {214, 1}, {243, 1}, {244, 1}, {153, 1}, {154, 1}}},
        // Test Tones
        {266, 0, "Hum Freq hz", 50, 60, 60, {{46, 1}}},
        {266, 1, "Power Distort%", 0, 10, 0.5f, {{51, 1}}},
        {266, 2, "Hum Mix", 0, 200, 20, {{63, 1}, {64, 1}}},
        {266, 3, "Dry Mix", 0, 200, 120.00001f, {{33, 1}, {34, 1}}},
        {267, 0, "Fund. Freq Hz", 20, 500, 100,
         {{16, 1}, {46, 2}, {76, 3}, {106, 4}, {136, 5}, {166, 6}, {196, 7}, {226, 8}}},
        {267, 1, "1st Harm Vol", 0, 300, 200, {{33, 1}, {34, 1}}},
        {267, 2, "2ndHarm Vol", 0, 300, 100, {{63, 1}, {64, 1}}},
        {267, 3, "3rdHarm Vol", 0, 300, 50, {{93, 1}, {94, 1}}},
        {267, 4, "4,6,8 Vol", 0, 300, 25,
         {{123, 1}, {124, 1}, {183, 0.248f}, {184, 0.248f}, {243, 0.063999996f}, {244, 0.063999996f}}},
        {267, 5, "5,7 Vol", 0, 300, 12.5f, {{153, 1}, {154, 1}, {213, 0.248f}, {214, 0.248f}}},
        {268, 0, "BeatsPer Minute", 30, 300, 100, {{16, 1}}},
        {268, 1, "Power shaping", 0, 100, 50, {{51, 1}}},
        {268, 2, "Lowpass freq Hz", 60, 1200, 600, {{81, 1}}},
        {268, 3, "Lowpass Q", 0, 24, 12, {{82, 1}}},
        {268, 4, "Wet Mix", 0, 200, 50, {{153, 1}, {154, 1}}},
        {268, 5, "Dry Mix", 0, 200, 0, {{243, 1}, {244, 1}}},
        {269, 0, "Low E volume", 0, 350, 175, {{33, 1}, {34, 1}}},
        {269, 1, "A volume", 0, 350, 0, {{63, 1}, {64, 1}}},
        {269, 2, "D volume", 0, 350, 0, {{93, 1}, {94, 1}}},
        {269, 3, "G volume", 0, 350, 0, {{153, 1}, {154, 1}}},
        {269, 4, "B volume", 0, 350, 0, {{183, 1}, {184, 1}}},
        {269, 5, "High E volume", 0, 350, 0, {{213, 1}, {214, 1}}},
        {269, 6, "Dry Mix", 0, 350, 0, {{243, 1}, {244, 1}}},
        {270, 0, "Base BPM", 0, 120, 59.999996f, {{16, 1}, {46, 2}, {76, 3.0000005f}, {106, 4}, {136, 5.000001f}}},
        {270, 1, "1x Level", 0, 2000, 0, {{26, 1}}},
        {270, 2, "2x Level", 0, 2000, 999.99994f, {{56, 1}}},
        {270, 3, "3x Level", 0, 2000, 1000, {{86, 1}}},
        {270, 4, "4x Level", 0, 2000, 0, {{116, 1}}},
        {270, 5, "5x Level", 0, 2000, 0, {{146, 1}}},
        {270, 6, "Overall Level", 0, 100, 50, {{243, 1}, {244, 1}}},
        {271, 0, "Carrier Freq hz", 30, 1000, 440, {{46, 1}}},
        {271, 1, "Mod Rate hz", 0.1f, 5, 1, {{16, 1}}},
        {271, 2, "FM Depth", 0, 200, 100, {{26, 1}}},
        {271, 3, "Output Volume", 0, 30, 10, {{63, 1}, {64, 1}}},
        {272, 0, "Freq Hz", 50, 10000, 440, {{16, 1}, {46, 1}, {76, 1}, {106, 1}}},
        {272, 1, "Quant Semitones", 0, 12, 1, {{21, 1}, {51, 1}, {81, 1}, {111, 1}}},
        {272, 2, "Sine Mix", 0, 100, 50, {{33, 1}, {34, 1}}},
        {272, 3, "Triangle Mix", 0, 100, 0, {{63, 1}, {64, 1}}},
        {272, 4, "Square Mix", 0, 100, 0, {{93, 1}, {94, 1}}},
        {272, 5, "Saw Mix", 0, 100, 0, {{123, 1}, {124, 1}}},
        {273, 0, "Output Volume", 0, 50, 10, {{33, 1}, {34, 1}}},
    };
    return sliders;
}

// Run-time marks the engine had left: numAmpIns, numFilterPitchIns and
// numPitchIns, left and right. Every other row that is on holds zeros there.
struct Marks {
    // Program index and row, in the form that at() and the row arrays take them.
    int index, row;
    // Index 0 is the left value and index 1 the right, for numAmpIns, numFilterPitchIns and
    // numPitchIns in that order.
    int16_t amp[2], filterPitch[2], pitch[2];
};
// Pairs of index and row whose three counts must equal these values exactly. RunTimeMarks requires
// zeros on every pair not listed here, off rows included.
const std::vector<Marks>& marks() {
    // Each entry gives one row. A row whose counts are all zero is left out, since the sweep in
    // RunTimeMarks already checks it.
    static const std::vector<Marks> m = {
        {236, 2, {1, 1}, {0, 0}, {0, 0}},      {236, 6, {1, 1}, {0, 0}, {0, 0}},
        {247, 0, {0, 0}, {0, 0}, {8192, 0}},   {247, 2, {0, 0}, {20412, 0}, {-20480, 2}},
        {255, 0, {0, 0}, {0, 0}, {8192, 0}},   {255, 1, {1, 1}, {0, 0}, {0, 0}},
        {255, 2, {1, 1}, {0, 0}, {-20480, 2}}, {256, 0, {0, 0}, {0, 0}, {8192, 0}},
        {256, 1, {0, 0}, {0, 0}, {6144, 0}},   {256, 2, {0, 0}, {0, 0}, {2, 2}},
        {257, 0, {0, 0}, {0, 0}, {8192, 0}},   {257, 1, {0, 0}, {0, 0}, {6144, 0}},
        {257, 2, {1, 1}, {0, 0}, {2, 2}},      {258, 1, {0, 0}, {1, 1}, {0, 0}},
        {258, 2, {1, 1}, {0, 0}, {0, 0}},      {261, 0, {1, 1}, {0, 0}, {0, 0}},
        {261, 1, {1, 1}, {0, 0}, {0, 0}},      {261, 2, {2, 2}, {0, 0}, {0, 0}},
        {262, 0, {1, 1}, {0, 0}, {0, 0}},      {262, 3, {1, 1}, {0, 0}, {0, 0}},
        {263, 0, {1, 1}, {0, 0}, {0, 0}},      {263, 1, {1, 1}, {0, 0}, {0, 0}},
        {265, 1, {1, 1}, {0, 0}, {0, 0}},      {265, 5, {1, 1}, {0, 0}, {0, 0}},
    };
    return m;
}

// Reads field f of row r, from the row arrays or, for kHzRptsS and kNoteBtnS, from the panel.
// Integer arrays come back converted to float, exact for the small whole numbers the sheets give,
// so == against a V value works.
float fieldOf(const ZrnPreset& p, int r, Fd f) {
    switch (f) {
        // Float fields come back as stored, bit for bit, so sheet literals must be the stored
        // floats.
        case freq: return p.freq[r];
        case initPhase: return p.initPhase[r];
        case TC: return p.TC[r];
        case filterFreq: return p.filterFreq[r];
        case filterQ: return p.filterQ[r];
        case DCoffset: return p.DCoffset[r];
        case phaseDist: return p.phaseDist[r];
        case quant: return p.quant[r];
        case power: return p.power[r];
        case envFolFract: return p.envFolFract[r];
        case envFolThresh: return p.envFolThresh[r];
        case pitchTrackInt: return p.pitchTrackInt[r];
        // These two are cast explicitly; the other integer cases convert implicitly on return.
        case pitchTrackHigh: return static_cast<float>(p.pitchTrackHigh[r]);
        case pitchTrackLow: return static_cast<float>(p.pitchTrackLow[r]);
        case fBtn: return p.fBtn[r];
        // kHzRptsS and kNoteBtnS sit in the panel, yet they are still indexed per row.
        case kHzRptsS: return p.panel.kHzRptsS[r];
        case kNoteBtnS: return p.panel.kNoteBtnS[r];
        case note: return p.note[r];
        case oct: return p.oct[r];
    }
    // Reached only for a value outside the enumerators, which the switch covers one by one. No
    // sheet value is -12345, so such a field fails its check instead of passing.
    return -12345.0f;
}

const char* fieldName(Fd f) {
    static const char* names[] = {"freq", "initPhase", "TC", "filterFreq", "filterQ", "DCoffset",
                                  "phaseDist", "quant", "power", "envFolFract", "envFolThresh",
                                  "pitchTrackInt", "pitchTrackHigh", "pitchTrackLow", "fBtn",
                                  "kHzRptsS", "kNoteBtnS", "note", "oct"};
    // Indexes a table of 19 names by enumerator position, so the table must list all 19 in Fd's
    // order.
    return names[static_cast<int>(f)];
}

// Waves 8 to 12 and 14 count as oscillators; 13 and 6, for example, do not. Rows with these waves
// are checked against the editor defaults as well as against their own values.
bool isOscillator(int wave) { return (wave >= 8 && wave <= 12) || wave == 14; }

// A fixture that builds the four categories into one bank. gtest makes a new fixture for each
// test, so no test sees another test's bank.
class SheetRecords : public ::testing::Test {
protected:
    // Runs before each test body. A failed EXPECT here marks the test failed, but the body still
    // runs on whatever the fillers wrote.
    void SetUp() override {
        // zeroBank supplies the starting records. at() indexes the vector with operator[] up to
        // index 273, so the vector must hold at least 274 records.
        bank = zeroBank();
        // Each filler starts at the index it is given and returns the next free one. The chained
        // expectations show that the four categories take 11, 11, 8 and 8 programs, back to back
        // from 236 to 273.
        EXPECT_EQ(fillPitchSweepPresets(bank.data(), 236), 247);
        // Each start index is the return value expected from the call before.
        EXPECT_EQ(fillPitchTrackPresets(bank.data(), 247), 258);
        EXPECT_EQ(fillRandomPresets(bank.data(), 258), 266);
        EXPECT_EQ(fillTestTonesPresets(bank.data(), 266), 274);
    }
    // Read-only access by program index, used by every test below.
    const ZrnPreset& at(int index) const { return bank[static_cast<size_t>(index)]; }
    std::vector<ZrnPreset> bank;
};

// Compares each program's category, name, comment and delay length with the sheet, exactly.
TEST_F(SheetRecords, TextsAndDelayLengths) {
    // ASSERT ends the test if the sheet has more or fewer than 38 entries, before any record is
    // read.
    ASSERT_EQ(texts().size(), 38u);
    for (const SheetText& t : texts()) {
        // Labels every failure in this iteration with the program index.
        SCOPED_TRACE(t.index);
        const ZrnPreset& p = at(t.index);
        // The category follows from the index: below 247 Pitch Sweep, 247 to 257 Pitch Track, 258
        // to 265 Random, 266 and above Test Tones. For example, 260 gives Random.
        const char* category = t.index < 247 ? "Pitch Sweep" : t.index < 258 ? "Pitch Track"
                               : t.index < 266 ? "Random" : "Test Tones";
        EXPECT_STREQ(p.categorySav, category);
        EXPECT_STREQ(p.nameSav, t.name);
        // The panel holds the comment; EXPECT_STREQ compares up to each terminator.
        EXPECT_STREQ(p.panel.kCommentS, t.comment);
        EXPECT_EQ(p.maxDelaySamples, t.maxDelaySamples);
    }
    // 260's comment is 77 bytes long with its double blank; with a single blank it would be 76, so
    // a collapsed blank also shows here as a length mismatch.
    EXPECT_EQ(std::strlen(at(260).panel.kCommentS), 77u);
}

// Checks each listed row field by field. Then, for every record that lists rows, it requires oscOn
// to be 1 exactly on the listed rows.
TEST_F(SheetRecords, RowsAsTheSheetsGiveThem) {
    // std::map and std::set keep records and rows sorted, and insert ignores a repeat, so a line
    // listed twice adds no row.
    std::map<int, std::set<int>> onRows;
    for (const SheetRow& s : sheetRows()) {
        // Labels every failure in this iteration with the record and the row.
        SCOPED_TRACE("record " + std::to_string(s.index) + " row " + std::to_string(s.row));
        onRows[s.index].insert(s.row);
        const ZrnPreset& p = at(s.index);
        const int r = s.row;
        // A listed row must be on, with oscOn exactly 1.
        EXPECT_EQ(p.oscOn[r], 1);
        // wave and process are compared as the plain integers the sheet gives; only wave also
        // steers which defaults are checked.
        EXPECT_EQ(p.wave[r], s.wave);
        EXPECT_EQ(p.process[r], s.process);
        // Slot 0 of mod, dest and modAmp is checked against the line's first Mod. 236 row 0
        // expects type 9, dest 1 and amount -0.13, which is slider 1's current -13 over 100.
        EXPECT_EQ(p.mod[r][0], s.a.type);
        EXPECT_EQ(p.dest[r][0], s.a.dest);
        // Amounts and levels are compared as floats with ==, so the sheet literals must be the
        // exact stored values.
        EXPECT_EQ(p.modAmp[r][0], s.a.amount);
        EXPECT_EQ(p.mod[r][1], s.b.type);
        EXPECT_EQ(p.dest[r][1], s.b.dest);
        EXPECT_EQ(p.modAmp[r][1], s.b.amount);
        // Button and level of each channel are checked separately, so an output that is off must
        // still carry the stated level.
        EXPECT_EQ(p.chanOutBtn[r][0], s.left.on);
        EXPECT_EQ(p.chanOutAmp[r][0], s.left.level);
        EXPECT_EQ(p.chanOutBtn[r][1], s.right.on);
        EXPECT_EQ(p.chanOutAmp[r][1], s.right.level);
        // An oscillator row holds the editor's defaults where its line names nothing else.
        std::map<Fd, float> expected;
        // The defaults go in first and the line's values then overwrite them. 247 row 1 (wave 8)
        // ends up expecting fBtn 0 and kNoteBtnS 1 from its line, along with freq 439.99988 and
        // quant 1. It expects note 9, oct 4, kHzRptsS 1 and initPhase 0 from the defaults.
        if (isOscillator(s.wave))
            expected = {{fBtn, 1}, {kHzRptsS, 1}, {kNoteBtnS, 0}, {note, 9}, {oct, 4}, {initPhase, 0}};
        for (const V& v : s.values) expected[v.field] = v.value;
        // fieldName only labels the message; each check is exact.
        for (const auto& [f, value] : expected) EXPECT_EQ(fieldOf(p, r, f), value) << fieldName(f);
    }
    // Exactly the rows listed are on; the 38 programs all appear.
    EXPECT_EQ(onRows.size(), 38u);
    // Rows of a record that the sheet does not list must be off. onRows reaches 38 only if every
    // program lists at least one row.
    for (const auto& [index, rows] : onRows)
        for (int r = 0; r < kNumRows; ++r) EXPECT_EQ(at(index).oscOn[r], rows.count(r) ? 1 : 0) << index << " row " << r;
}

// Checks each listed slider's caption, range, current value and links. Then it requires every
// unlisted slider of those records to be empty.
TEST_F(SheetRecords, SlidersAndLinks) {
    std::map<int, std::set<int>> used;
    for (const SheetSlider& s : sheetSliders()) {
        SCOPED_TRACE("record " + std::to_string(s.index) + " slider " + std::to_string(s.slider));
        // Collected so that the sweep after the loop knows which slider numbers each record lists.
        used[s.index].insert(s.slider);
        // Slider fields live in the panel part of the record.
        const ZrnPresetPanel& panel = at(s.index).panel;
        EXPECT_STREQ(panel.kDescS[s.slider], s.caption);
        EXPECT_EQ(panel.sliderMin[s.slider], s.min);
        EXPECT_EQ(panel.sliderMax[s.slider], s.max);
        EXPECT_EQ(panel.sliderCurrent[s.slider], s.current);
        // k outlives the loop, so afterwards it names the entry right after the last link.
        size_t k = 0;
        for (; k < s.links.size(); ++k) {
            // Control and scaling are compared in list order; 258's slider 1 checks fourteen
            // entries this way.
            EXPECT_EQ(panel.marked[s.slider][k], s.links[k].control) << "link " << k;
            EXPECT_EQ(panel.linkScaling[s.slider][k], s.links[k].scaling) << "link " << k;
        }
        // A full list of kLinksPerSlider links has no end entry to check. 236's slider 1 has two
        // links, so marked[1][2] must be 0.
        if (k < kLinksPerSlider) {
            EXPECT_EQ(panel.marked[s.slider][k], 0);
        }
    }
    // All 38 programs list at least one slider.
    EXPECT_EQ(used.size(), 38u);
    for (const auto& [index, sliders] : used)
        for (int s = 0; s < kNumSliders; ++s)
            if (!sliders.count(s)) {
                // A slider that the sheet leaves out must have no first link and an empty caption;
                // the loop covers all kNumSliders of each record.
                EXPECT_EQ(at(index).panel.marked[s][0], 0) << index << " slider " << s;
                EXPECT_STREQ(at(index).panel.kDescS[s], "") << index << " slider " << s;
            }
}

// Checks the listed counts exactly, and zero for every other pair of program and row: 38 programs
// times kNumRows rows.
TEST_F(SheetRecords, RunTimeMarks) {
    std::set<std::pair<int, int>> listed;
    for (const Marks& m : marks()) {
        // Remembered so that the sweep below skips pairs whose values were already checked above.
        listed.insert({m.index, m.row});
        const ZrnPreset& p = at(m.index);
        // Channel 0 then channel 1, each against the same index of amp, filterPitch and pitch.
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(p.numAmpIns[m.row][c], m.amp[c]) << m.index << " row " << m.row;
            EXPECT_EQ(p.numFilterPitchIns[m.row][c], m.filterPitch[c]) << m.index << " row " << m.row;
            EXPECT_EQ(p.numPitchIns[m.row][c], m.pitch[c]) << m.index << " row " << m.row;
        }
    }
    // Covers every row, on or off, in records 236 to 273, so this check reaches further than the
    // rows that are on. OR-ing the three counts gives 0 only when all three are 0.
    for (int index = 236; index < 274; ++index)
        for (int r = 0; r < kNumRows; ++r) {
            if (listed.count({index, r})) continue;
            const ZrnPreset& p = at(index);
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(p.numAmpIns[r][c] | p.numFilterPitchIns[r][c] | p.numPitchIns[r][c], 0)
                    << index << " row " << r;
        }
}

// Link entries past a list's end: factor 1 in every entry of the sliders the
// Parts name, in the end entry alone of 248's slider 4, 0 elsewhere.
TEST_F(SheetRecords, FactorsPastTheListEnds) {
    // 263's sliders 0 to 3 hold 6, 4, 4 and 3 links, yet their last entry, 15, still carries a
    // factor of 1.
    for (int s = 0; s <= 3; ++s) EXPECT_EQ(at(263).panel.linkScaling[s][15], 1.0f) << s;
    // 263's slider 4 has sixteen links, so entry 15 is its last link, 119.
    EXPECT_EQ(at(263).panel.marked[4][15], 119);  // sixteen links, no end entry
    // Slider 5 has twelve links, so entry 12 is the first entry past the end, and it holds 1.
    EXPECT_EQ(at(263).panel.linkScaling[5][12], 1.0f);
    // 265's sliders 0 to 4 hold 4, 1, 2, 14 and 10 links, and each has 1 in entry 15.
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(at(265).panel.linkScaling[s][15], 1.0f) << s;
    // 267's sliders 0 to 5 hold 8, 2, 2, 2, 6 and 4 links, so entry 15 lies past all of them.
    for (int s = 0; s <= 5; ++s) EXPECT_EQ(at(267).panel.linkScaling[s][15], 1.0f) << s;
    // 248's slider 4 has two links: entry 2, the end entry, holds 1.
    EXPECT_EQ(at(248).panel.linkScaling[4][2], 1.0f);
    // The entry after that end entry holds 0, so the 1 covers the end entry alone.
    EXPECT_EQ(at(248).panel.linkScaling[4][3], 0.0f);
    // 248's slider 3 has one link, and its end entry at index 1 holds 0.
    EXPECT_EQ(at(248).panel.linkScaling[3][1], 0.0f);
    // 247's slider 0 also has one link, with 0 in its end entry.
    EXPECT_EQ(at(247).panel.linkScaling[0][1], 0.0f);
}

// No row of the Random programs 258 to 265, on or off, may have kWaveNoise as its wave.
TEST_F(SheetRecords, NoRandomProgramUsesNoise) {
    for (int index = 258; index < 266; ++index)
        for (int r = 0; r < kNumRows; ++r) EXPECT_NE(at(index).wave[r], kWaveNoise) << index << " row " << r;
}

// "White Noise" row 0 keeps the readings of a process parameter of -2.
TEST_F(SheetRecords, WhiteNoiseLeftovers) {
    // Row 0 of 273 is an oscillator row whose sheet line names only freq, fBtn and kNoteBtnS, so
    // these other process fields are checked here instead.
    const ZrnPreset& p = at(273);
    // Fits the conversion seen at 272, where 1 gives TC 44.100002, and at 266 row 1, where 0.5
    // gives 22.050001: -2 × 44.1 = -88.2 as a float.
    EXPECT_EQ(p.TC[0], -88.200005f);
    EXPECT_EQ(p.envFolFract[0], 1.0078897f);
    // filterFreq, power and quant hold the value -2 itself, as 272's filterFreq and quant hold 1.
    EXPECT_EQ(p.filterFreq[0], -2.0f);
    EXPECT_EQ(p.power[0], -2.0f);
    EXPECT_EQ(p.quant[0], -2.0f);
    // DCoffset and phaseDist are the value over 100: -2 / 100 = -0.02, as 272's 1 gives 0.01 and
    // 266 row 1's 0.5 gives 0.005.
    EXPECT_EQ(p.DCoffset[0], -0.02f);
    EXPECT_EQ(p.phaseDist[0], -0.02f);
}

}  // namespace
