// Filter Effects: wahs and swept filters moved by oscillators, by the input's
// envelope or by sampled-and-held noise, resonator banks tuned to a chord or a
// scale that feed back into themselves, and filtered noise textures.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Every writeTexts call below passes this string as the category, so all 27 programs this file
// writes share it; editing it relabels the whole group at once, since no program here passes its
// own category.
constexpr char kCategory[] = "Filter Effects";

// 78: Auto-Wah
void writeAutoWah(ZrnPreset& p) {
    // Row 4 raises the stereo input to the power 1.4 and mixes it into row 1. Row 1 has no source
    // of its own, so its low-pass at 1000 Hz hears only that distorted signal and is the wet
    // output. Row 2 sends the plain input out as the dry path. Row 0's 1.5 Hz triangle is silent
    // and only steers: mod A moves row 1's filter frequency, and mod B moves the power field of
    // row 2. No row uses kProcDelay, and the header asks for a delay length of 1.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Auto-Wah",
               "Auto-Wah. A triangle wave controls a lowpass filter's  cutoff frequency, along "
               "with the amount of distortion.");
    // Row 0: triangle at 1.5000002 Hz, no process; mod A: filter frequency of row 1; mod B: power
    // of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FC00002, 1.5000002),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModPower}, .dest = {1, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 1000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x40A00000, 5),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F8F5C29, 1.12), F(0x3F8F5C29, 1.12)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ED70A3D, 0.42), F(0x3ED70A3D, 0.42)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, raised to the power 1.4; mod A: mix into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4276F5C3, 61.74), .filterFreq = F(0x3FB33333, 1.4), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C656041, 0.0139999995), .phaseDist = F(0x3C656041, 0.0139999995),
        .quant = F(0x3FB33333, 1.4), .power = F(0x3FB33333, 1.4),
        .envFolFract = F(0x3F7D245A, 0.98883593),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are the rows no writeRow call above fills, so the two sets together cover
    // rows 0 to 7 once each. Putting one of these rows to use means writing it above and dropping
    // it from this list.
    writeRowsOff(p, {3, 5, 6, 7});
    // Rate of row 0's triangle. The default 1.5000002 is the same value row 0 stores as its freq,
    // so the slider and the row agree as written. At 0.1 the sweep runs once every 10 seconds; at
    // 10 it runs ten times a second.
    writeSlider(p, 0, "LFO Rate Hz",
                F(0x3DCCCCCD, 0.1), F(0x41200000, 10), F(0x3FC00002, 1.5000002),
                {{link(0, 8)}});
    // The default 50 is row 0's first modAmp of 0.5 times 100, so the top of 100 corresponds to an
    // amount of 1. Row 0's second amount, on row 2's power, has no slider.
    writeSlider(p, 1, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}});
    // The default 1000 equals row 1's filterFreq. That row also stores TC 44100 = 1000 × 44.1 and
    // a DCoffset and phaseDist of 10 = 1000 / 100. The processed rows in this file follow this
    // pattern (row 4: 1.4 gives 61.74 and 0.014), so a new stored frequency should come with those
    // fields recomputed the same way.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x41F00000, 30), F(0x453B8000, 3000), F(0x447A0000, 1000),
                {{link(1, 13)}});
    // Q of row 1's low-pass at a factor of 1. The default 5 is the filterQ stored in row 1, and
    // the range stops at 10.
    writeSlider(p, 3, "Filter Q", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(1, 14)}});
    // Two links, one per output side of row 1, so left and right move together. The default 112 is
    // 100 times the 1.12 stored in both of row 1's chanOutAmp entries, and the top of 200
    // corresponds to a gain of 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E00000, 112),
                {{link(1, 25)}, {link(1, 26)}});
    // Same two-sided pattern on the dry row 2. The default 42 matches the stored 0.42, so as
    // written the wet row sits at 1.12 and the dry row at 0.42.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42280000, 42),
                {{link(2, 25)}, {link(2, 26)}});
}

// 79: Boo Hoo Wah
void writeBooHooWah(ZrnPreset& p) {
    // Unlike Auto-Wah, the filter row here takes the stereo input itself: row 1 low-passes it at
    // 1500 Hz with Q 1.8 and is the wet output, and row 2 is the dry copy. Row 0 follows the
    // input's envelope over 350 ms. It is silent itself and moves row 1's filter frequency at a
    // full amount of 1, so the input's level steers the cutoff. Nothing is delayed, and the header
    // asks for a delay length of 1.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Boo Hoo Wah",
               "Boo Hoo Wah. The signal's amplitude envelope controls a lowpass filter's  cutoff "
               "frequency.");
    // Row 0: stereo input, envelope follower over 350 ms; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46712C01, 15435.001), .filterFreq = F(0x43AF0000, 350),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40600000, 3.5),
        .phaseDist = F(0x40600000, 3.5), .quant = F(0x43AF0000, 350), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD0F, 0.9999551),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 1500 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47813301, 66150.01), .filterFreq = F(0x44BB8000, 1500),
        .filterQ = F(0x3FE66666, 1.8), .DCoffset = F(0x41700000, 15),
        .phaseDist = F(0x41700000, 15), .quant = F(0x44BB8000, 1500), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF50, 0.9999895),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E99999A, 0.3), F(0x3E99999A, 0.3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are left off; only rows 0, 1 and 2 carry this program.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The default 1500 equals row 1's filterFreq. Its stored TC of 66150.01 is 1500 × 44.1 with
    // float rounding. The range reaches 4000, above the 3000 of Auto-Wah's cutoff slider.
    writeSlider(p, 0, "Lowpass Freq Hz",
                F(0x42C80000, 100), F(0x457A0000, 4000), F(0x44BB8000, 1500),
                {{link(1, 13)}});
    // A narrow range for row 1's Q, 1 to 3. The default 1.8 matches the stored filterQ.
    writeSlider(p, 1, "Filter Q", F(0x3F800000, 1), F(0x40400000, 3), F(0x3FE66666, 1.8),
                {{link(1, 14)}});
    // Sets row 0's follower time. The default 350 is row 0's filterFreq. Its TC of 15435 is 350 ×
    // 44.1, and its envFolFract of 0.9999551 works out as 2^(−1/15435), about 1 − 0.693/15435. The
    // kProcNone rows store 0.95 there instead.
    writeSlider(p, 2, "EnvFol Time ms", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43AF0000, 350),
                {{link(0, 13)}});
    // The default 100 is row 0's first modAmp of 1, the amount aimed at row 1's filter frequency,
    // on the ×100 scale the other depth sliders show.
    writeSlider(p, 3, "Delay Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}});
    // Wet level of row 1 on both sides. The default 150 matches the stored 1.5, five times the dry
    // row's 0.3.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x43160000, 150),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry row 2 on both sides. The default 30.000002 is the stored 0.3 times 100; the extra digits
    // come from the float rounding of 0.3.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x41F00001, 30.000002),
                {{link(2, 25)}, {link(2, 26)}});
}

// 80: Bullhorn
void writeBullhorn(ZrnPreset& p) {
    // A chain with a loop. Row 0 raises the input to 1.3 and mixes into row 1's high-pass at 601
    // Hz. Row 1 mixes into row 2's low-pass at 1500 Hz, and row 2 mixes into row 4, a 20 ms delay.
    // Row 4 is the one wet output, and it also mixes back into row 1 at 0.8000001, so each pass
    // goes through both filters again. Row 7 is a dryRow built from two zeros. The header allows
    // 524288 samples; the delay stores TC 882 = 20 × 44.1.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Bullhorn",
               "We distort the signal and filter it through highpass and lowpass filters.");
    // Row 0: stereo input, raised to the power 1.3; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x426551EC, 57.33), .filterFreq = F(0x3FA66666, 1.3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C54FDF3, 0.012999999), .phaseDist = F(0x3C54FDF3, 0.012999999),
        .quant = F(0x3FA66666, 1.3), .power = F(0x3FA66666, 1.3),
        .envFolFract = F(0x3F7CEC69, 0.98798233),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, high-pass at 601.0301 Hz; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46CF12DB, 26505.428), .filterFreq = F(0x441641ED, 601.0301),
        .filterQ = F(0x40800000, 4), .DCoffset = F(0x40C05462, 6.0103006),
        .phaseDist = F(0x40C05462, 6.0103006), .quant = F(0x441641ED, 601.0301),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE49, 0.99997383),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 1499.9999 Hz; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47813300, 66150), .filterFreq = F(0x44BB7FFF, 1499.9999),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x416FFFFE, 14.999998),
        .phaseDist = F(0x416FFFFE, 14.999998), .quant = F(0x44BB7FFF, 1499.9999),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF50, 0.9999895),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40E00000, 7), F(0x40E00000, 7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 20 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x445C8001, 882.00006), .filterFreq = F(0x41A00000, 20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E4CCCCC, 0.19999999),
        .phaseDist = F(0x3E4CCCCC, 0.19999999), .quant = F(0x41A00000, 20),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FCC84, 0.9992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F4CCCCE, 0.8000001), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A66666, 5.2), F(0x40A66666, 5.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3, 5 and 6 are off; rows 0, 1, 2, 4 and 7 are written above.
    writeRowsOff(p, {3, 5, 6});
    // Exponent of row 0 on a 0 to 2 range. The default 1.3 is row 0's filterFreq, with TC 57.33 =
    // 1.3 × 44.1 beside it.
    writeSlider(p, 0, "Power Distort", F(0x00000000, 0), F(0x40000000, 2), F(0x3FA66666, 1.3),
                {{link(0, 13)}});
    // Cutoff of row 1's high-pass, 10 to 2000 Hz. The default 601.0301 is the stored value, and
    // the DCoffset of 6.0103006 beside it is that value over 100.
    writeSlider(p, 1, "Hi Pass Freq Hz",
                F(0x41200000, 10), F(0x44FA0000, 2000), F(0x441641ED, 601.0301),
                {{link(1, 13)}});
    // Cutoff of row 2's low-pass. The default 1499.9999 is the float stored there, and TC 66150
    // and DCoffset 14.999998 are derived from it.
    writeSlider(p, 2, "Lo Pass Freq Hz",
                F(0x41F00000, 30), F(0x44FA0000, 2000), F(0x44BB7FFF, 1499.9999),
                {{link(2, 13)}});
    // Q of the high-pass only. Row 2's low-pass keeps its stored Q of 1 with no slider.
    writeSlider(p, 3, "Hi Pass Q", F(0x00000000, 0), F(0x41000000, 8), F(0x40800000, 4),
                {{link(1, 14)}});
    // The default 80.00001 is 100 times row 4's first modAmp of 0.8000001. That amount is the mix
    // that returns the delayed signal into row 1 and closes the loop 1 → 2 → 4 → 1. The range goes
    // to 150, an amount of 1.5.
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x42A00001, 80.00001),
                {{link(4, 18)}});
    // Wet level of the delay row on both sides. The range runs up to 800 because the stored gain
    // is 5.2, which appears as the default 520.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x44020000, 520),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 on both sides. The default 0 matches the two zero values passed to dryRow for that
    // row.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 81: Chopper
void writeChopper(ZrnPreset& p) {
    // The wet signal here is noise, not the input: row 1 band-passes noise around 500 Hz with Q
    // 10.01 and is the output. Row 0, a silent 10 Hz sine, moves row 1's filter frequency at 0.75
    // and its pan at 1. Row 4, a silent 0.5 Hz sine, targets row 0's own first modulation amount
    // at about 0.1, slowly changing how far the 10 Hz sweep reaches. Row 7 carries the input at a
    // gain of 0.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Chopper",
               "Bandpassed white noise controlled by a fast sine wave.");
    // Row 0: sine at 10 Hz, no process; mod A: filter frequency of row 1; mod B: pan of row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x41200000, 10),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModPan}, .dest = {1, 1},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: noise, band-pass at 500.00003 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4401, 22050.002), .filterFreq = F(0x43FA0001, 500.00003),
        .filterQ = F(0x412028F6, 10.01), .DCoffset = F(0x40A00000, 5),
        .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0001, 500.00003),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.5 Hz, no process; mod A: mod A amount of row 0; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModModA, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2, 3, 5 and 6 are off; the rows in use are 0, 1, 4 and 7.
    writeRowsOff(p, {2, 3, 5, 6});
    // Rate of row 0's sine, 0.06 to 20 Hz. The default 10 is the stored freq. Row 4's 0.5 Hz rate
    // has no slider.
    writeSlider(p, 0, "LFO Rate Hz", F(0x3D75C28F, 0.06), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(0, 8)}});
    // The default 75 is row 0's first modAmp of 0.75 times 100. Row 4 aims at this same amount
    // through kModModA, so this slider sets the amount that row 4's slow sine acts on.
    writeSlider(p, 1, "FilterMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42960000, 75),
                {{link(0, 18)}});
    // The default 100 is row 0's second modAmp of 1, the pan amount, times 100. It is also the top
    // of the range.
    writeSlider(p, 2, "PanMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 21)}});
    // Links row 1, the band-pass row. The default 500.00003 equals its stored filterFreq, and 30
    // to 1000 Hz is the reach.
    writeSlider(p, 3, "Lowpass Freq Hz",
                F(0x41F00000, 30), F(0x447A0000, 1000), F(0x43FA0001, 500.00003),
                {{link(1, 13)}});
    // Q of row 1, 4 to 20, keeping the Q at 4 or more. The default 10.01 is the stored value.
    writeSlider(p, 4, "Filter Q", F(0x40800000, 4), F(0x41A00000, 20), F(0x412028F6, 10.01),
                {{link(1, 14)}});
    // Wet gain of the noise row on both sides, up to 6. The default 300 matches the stored 3.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 7's gain on both sides. The default 0 matches the stored zeros, so the input stays
    // silent until this slider is raised.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 82: Dual Swept Lowpass
void writeDualSweptLowpass(ZrnPreset& p) {
    // Two low-passes run in parallel on the stereo input: row 1 at 500 Hz and row 5 at 1000 Hz,
    // both Q 8, plus a dry row 2, all three out at 0.66. Row 0, a silent 0.2 Hz sine, moves both
    // cutoffs by the same amount of 0.6, so they sweep together. Row 0 starts at initPhase π and
    // stores π in both accPhase entries, so both channels of the LFO begin at the same point.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Dual Swept Lowpass",
               "This slowly sweeps a pair of highly resonant lowpass filters,  tuned in octaves.");
    // Row 0: sine at 0.19999999 Hz, no process; mod A: filter frequency of row 1; mod B: filter
    // frequency of row 5; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFilterFrq}, .dest = {1, 5},
        .modAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x40490FDB, 3.1415927), F(0x40490FDB, 3.1415927)},
    });
    // Row 1: stereo input, low-pass at 500.00003 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4401, 22050.002), .filterFreq = F(0x43FA0001, 500.00003),
        .filterQ = F(0x41000000, 8), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0001, 500.00003), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F28F5C2, 0.65999997), F(0x3F28F5C2, 0.65999997)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F28F5C2, 0.65999997), F(0x3F28F5C2, 0.65999997)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, low-pass at 1000.00006 Hz; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4401, 44100.004), .filterFreq = F(0x447A0001, 1000.00006),
        .filterQ = F(0x41000000, 8), .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10),
        .quant = F(0x447A0001, 1000.00006), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F28F5C2, 0.65999997), F(0x3F28F5C2, 0.65999997)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 4, 6 and 7 are off.
    writeRowsOff(p, {3, 4, 6, 7});
    // Rate of row 0, 0.015 to 0.6 Hz. The default 0.19999999 is the stored freq, one full sweep
    // every 5 seconds. At the bottom of the range a sweep takes about 67 seconds.
    writeSlider(p, 0, "Sweep Freq Hz",
                F(0x3C75C28F, 0.015), F(0x3F199999, 0.59999996), F(0x3E4CCCCC, 0.19999999),
                {{link(0, 8)}});
    // One slider feeds both of row 0's amounts, so both filters get the same sweep depth. The
    // default 60 matches the stored 0.59999996 in each.
    writeSlider(p, 1, "FilterMod Depth", F(0x00000000, 0), F(0x42F00000, 120), F(0x42700000, 60),
                {{link(0, 18)}, {link(0, 21)}});
    // The factor 2 on the second link keeps row 5 an octave above row 1. The default 500 sets row
    // 1 to 500 and row 5 to 500 × 2 = 1000, the 1000.00006 stored there. At the top of 1000, row 5
    // goes to 2000.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x41F00000, 30), F(0x447A0000, 1000), F(0x43FA0001, 500.00003),
                {{link(1, 13)}, {link(5, 13), F(0x40000000, 2)}});
    // Q for both filters at a factor of 1, 0 to 80. The default 8 is the value stored in rows 1
    // and 5.
    writeSlider(p, 3, "Lowpass Q", F(0x00000000, 0), F(0x42A00000, 80), F(0x41000000, 8),
                {{link(1, 14)}, {link(5, 14)}});
    // Four links cover both sides of both filter rows, so the pair stays balanced. The default 66
    // matches the stored 0.65999997.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42840000, 66),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Dry row 2 on both sides. Its default of 66 equals the wet pair's, so wet and dry are written
    // equal.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42840000, 66),
                {{link(2, 25)}, {link(2, 26)}});
}

// 83: EnvFol Wah
void writeEnvFolWah(ZrnPreset& p) {
    // Row 4 hands the stereo input to row 1 and to delay row 5. Row 5 feeds row 1 and the next
    // delay, row 6; row 6 feeds row 1 and row 7; row 7 feeds row 1. Because the delays are
    // chained, row 1 hears the input plus copies 19, 19 + 33 = 52 and 52 + 47 = 99 ms late, and
    // band-passes that sum at 2000 Hz with Q 4. Row 0 follows the input's envelope over 30 ms and
    // moves row 1's filter frequency at an amount of 1. Row 2 is the dry path.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The three delayed copies named here are rows 5, 6 and 7. No slider reaches their delay
    // times, so changing them means editing those rows.
    writeTexts(p, kCategory, "EnvFol Wah",
               "The envelope of the signal modulates the center frequency of a bandpass filter, "
               "which filters the original signal plus three delayed copies.");
    // Row 0: stereo input, envelope follower over 30 ms; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, band-pass at 2000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4400, 88200), .filterFreq = F(0x44FA0000, 2000), .filterQ = F(0x40800000, 4),
        .DCoffset = F(0x41A00000, 20), .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF7C, 0.99999213),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 1; mod B: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 19 ms; mod A: mix into row 1; mod B: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4451799B, 837.9001), .filterFreq = F(0x41980000, 19), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E428F5C, 0.19), .phaseDist = F(0x3E428F5C, 0.19),
        .quant = F(0x41980000, 19), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FC9CF, 0.9991731),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 33 ms; mod A: mix into row 1; mod B: mix into row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44B5E99A, 1455.3), .filterFreq = F(0x42040000, 33), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3EA8F5C2, 0.32999998), .phaseDist = F(0x3EA8F5C2, 0.32999998),
        .quant = F(0x42040000, 33), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE0CB, 0.9995238),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 47 ms; mod A: mix into row 1; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45018B34, 2072.7002), .filterFreq = F(0x423C0000, 47),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EF0A3D7, 0.47),
        .phaseDist = F(0x3EF0A3D7, 0.47), .quant = F(0x423C0000, 47), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FEA16, 0.9996656),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Only row 3 is off; the seven other rows are all written above.
    writeRowsOff(p, {3});
    // The default 100 is row 0's stored modAmp of 1 times 100. It is also the top of the range, so
    // the slider can only lessen the envelope's reach.
    writeSlider(p, 0, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}});
    // Centre of row 1's band-pass, 40 to 4000 Hz. The default 2000 is the stored filterFreq, with
    // TC 88200 = 2000 × 44.1.
    writeSlider(p, 1, "Center Freq Hz", F(0x42200000, 40), F(0x457A0000, 4000), F(0x44FA0000, 2000),
                {{link(1, 13)}});
    // Q of row 1, 1 to 10. The default 4 is the stored value.
    writeSlider(p, 2, "Q Filter Slope", F(0x3F800000, 1), F(0x41200000, 10), F(0x40800000, 4),
                {{link(1, 14)}});
    // Row 0's follower time, 5 to 100 ms. The default 30 is the stored value, with TC 1323 = 30 ×
    // 44.1, the same TC that Triggered Wah + Dist's 30 ms follower stores.
    writeSlider(p, 3, "EnvFol Time ms", F(0x40A00000, 5), F(0x42C80000, 100), F(0x41F00000, 30),
                {{link(0, 13)}});
    // Wet row 1 on both sides. The default 180 matches the stored 1.8.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x43340000, 180),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry row 2 on both sides. The default 50 matches the stored 0.5. The delay rows are silent
    // and reach the output only through row 1.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42480000, 50),
                {{link(2, 25)}, {link(2, 26)}});
}

// 84: Four-Fold Wah
void writeFourFoldWah(ZrnPreset& p) {
    // The same delay network as EnvFol Wah, with rows 4 to 7 written the same, so row 1 hears the
    // input plus copies 19, 52 and 99 ms late. The difference is the steering: row 0 here is a
    // silent 0.3 Hz sine that moves row 1's filter frequency at 0.6, rather than an envelope
    // follower. Row 1 sits at 1000 Hz with Q 3.5, and dry row 2 is at 1 rather than 0.5. The
    // header asks for 65536 samples, as in EnvFol Wah.
    writeHeader(p, {.maxDelaySamples = 65536});
    // As in EnvFol Wah, the delayed copies are rows 5, 6 and 7, and no slider reaches their times.
    writeTexts(p, kCategory, "Four-Fold Wah",
               "A sine wave modulates the center frequency of a bandpass filter, which filters "
               "the original signal plus three delayed copies.");
    // Row 0: sine at 0.30000004 Hz, no process; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E99999B, 0.30000004),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F199999, 0.59999996), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, band-pass at 1000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000),
        .filterQ = F(0x40600000, 3.5), .DCoffset = F(0x41200000, 10),
        .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 1; mod B: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 19 ms; mod A: mix into row 1; mod B: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4451799B, 837.9001), .filterFreq = F(0x41980000, 19), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E428F5C, 0.19), .phaseDist = F(0x3E428F5C, 0.19),
        .quant = F(0x41980000, 19), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FC9CF, 0.9991731),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 33 ms; mod A: mix into row 1; mod B: mix into row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44B5E99A, 1455.3), .filterFreq = F(0x42040000, 33), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3EA8F5C2, 0.32999998), .phaseDist = F(0x3EA8F5C2, 0.32999998),
        .quant = F(0x42040000, 33), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE0CB, 0.9995238),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 47 ms; mod A: mix into row 1; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45018B34, 2072.7002), .filterFreq = F(0x423C0000, 47),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EF0A3D7, 0.47),
        .phaseDist = F(0x3EF0A3D7, 0.47), .quant = F(0x423C0000, 47), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FEA16, 0.9996656),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Only row 3 is off, as in EnvFol Wah.
    writeRowsOff(p, {3});
    // The default 60 is row 0's stored modAmp of 0.59999996 times 100, the amount on row 1's
    // filter frequency.
    writeSlider(p, 0, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42700000, 60),
                {{link(0, 18)}});
    // Centre of row 1, 30 to 2000 Hz. The default 1000 is the stored value, with TC 44100.
    writeSlider(p, 1, "Center Freq Hz", F(0x41F00000, 30), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(1, 13)}});
    // Q of row 1, 1 to 25, a wider span than EnvFol Wah's 1 to 10. The default 3.5 is the stored
    // value.
    writeSlider(p, 2, "Q Slope", F(0x3F800000, 1), F(0x41C80000, 25), F(0x40600000, 3.5),
                {{link(1, 14)}});
    // Rate of row 0's sine, 0.05 to 6 Hz. The default 0.30000004 is the stored value, about one
    // sweep every 3.3 seconds.
    writeSlider(p, 3, "LFO Rate Hz",
                F(0x3D4CCCCD, 0.05), F(0x40C00000, 6), F(0x3E99999B, 0.30000004),
                {{link(0, 8)}});
    // Wet gain, 0 to 200. The default 120.00001 matches the stored 1.2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry gain. The default 100 matches the stored 1, so the dry path is written at unity.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}});
}

// 85: Horkizer
void writeHorkizer(ZrnPreset& p) {
    // Auto-Wah's layout with a sine in place of the triangle. Row 4, written the same as
    // Auto-Wah's, raises the input to 1.4 and feeds row 1's low-pass at 1000 Hz, Q 5, the wet
    // output at 1.4. Row 2 is dry at only 0.08. Row 0, a silent 3 Hz sine, moves row 1's cutoff at
    // 0.49999994 and has no second target.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Horkizer",
               "Auto-Wah that sounds like an accent or speech impediment. A sine LFO controls a "
               "lowpass filter's  cutoff frequency.");
    // Row 0: sine at 3 Hz, no process; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3EFFFFFE, 0.49999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 1000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x40A00000, 5),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3DA3D70A, 0.08), F(0x3DA3D70A, 0.08)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, raised to the power 1.4; mod A: mix into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4276F5C3, 61.74), .filterFreq = F(0x3FB33333, 1.4), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C656041, 0.0139999995), .phaseDist = F(0x3C656041, 0.0139999995),
        .quant = F(0x3FB33333, 1.4), .power = F(0x3FB33333, 1.4),
        .envFolFract = F(0x3F7D245A, 0.98883593),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are off, the same set as in Auto-Wah.
    writeRowsOff(p, {3, 5, 6, 7});
    // The default 49.999996 is row 0's stored 0.49999994 times 100.
    writeSlider(p, 0, "FilterMod Depth",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x4247FFFF, 49.999996),
                {{link(0, 18)}});
    // Cutoff of row 1, 30 to 3000 Hz. The default 1000 is the stored value.
    writeSlider(p, 1, "Lowpass Freq Hz",
                F(0x41F00000, 30), F(0x453B8000, 3000), F(0x447A0000, 1000),
                {{link(1, 13)}});
    // Q of row 1, 0 to 10. The default 5 is the stored value.
    writeSlider(p, 2, "Filter Q", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(1, 14)}});
    // Rate of row 0's sine, 0 to 8 Hz. The default 3 is the stored freq.
    writeSlider(p, 3, "LFO Freq Hz", F(0x00000000, 0), F(0x41000000, 8), F(0x40400000, 3),
                {{link(0, 8)}});
    // Wet row 1 on both sides. The default 140 matches the stored 1.4.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry row 2 on both sides. The default 8 matches the stored 0.08, so as written the wet row is
    // about seventeen times louder.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x41000000, 8),
                {{link(2, 25)}, {link(2, 26)}});
}

// 86: Megaphone
void writeMegaphone(ZrnPreset& p) {
    // Two parallel chains built alike. In rows 0 → 1 → 2, the input is raised to 0.9, band-passed
    // at 500 Hz with Q 4, then delayed 150 ms, and the delay mixes back into row 1 at 0.02. In
    // rows 4 → 5 → 6, the input gets the same exponent, a band-pass at 700 Hz and a 30 ms delay
    // that mixes back into row 5 at 0.02. Rows 1, 2, 5 and 6 all reach the output, and row 7 is a
    // dryRow built from zeros. The header allows 262144 samples; the longest stored delay has TC
    // 6615 = 150 × 44.1.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Megaphone",
               "Megaphone. We distort the signal slightly,  run it through a pair of parallel "
               "bandpass filters, then add some delay and feedback.");
    // Row 0: stereo input, raised to the power 0.9; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x421EC290, 39.690002), .filterFreq = F(0x3F666666, 0.9),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C1374BC, 0.009),
        .phaseDist = F(0x3C1374BC, 0.009), .quant = F(0x3F666666, 0.9), .power = F(0x3F666666, 0.9),
        .envFolFract = F(0x3F7B916A, 0.9826876),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, band-pass at 500.00003 Hz; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4401, 22050.002), .filterFreq = F(0x43FA0001, 500.00003),
        .filterQ = F(0x40800000, 4), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0001, 500.00003), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x408CCCCD, 4.4), F(0x408CCCCD, 4.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 150 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF922, 0.9998952),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3CA3D70A, 0.02), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x400CCCCD, 2.2), F(0x400CCCCD, 2.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, raised to the power 0.9; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x421EC290, 39.690002), .filterFreq = F(0x3F666666, 0.9),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C1374BC, 0.009),
        .phaseDist = F(0x3C1374BC, 0.009), .quant = F(0x3F666666, 0.9), .power = F(0x3F666666, 0.9),
        .envFolFract = F(0x3F7B916A, 0.9826876),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, band-pass at 700.00006 Hz; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46F12C02, 30870.004), .filterFreq = F(0x442F0001, 700.00006),
        .filterQ = F(0x40800000, 4), .DCoffset = F(0x40E00001, 7.0000005),
        .phaseDist = F(0x40E00001, 7.0000005), .quant = F(0x442F0001, 700.00006),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE87, 0.9999775),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x408CCCCD, 4.4), F(0x408CCCCD, 4.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 30 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3CA3D70A, 0.02), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x400CCCCD, 2.2), F(0x400CCCCD, 2.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only row 3 is off.
    writeRowsOff(p, {3});
    // One exponent for both chains, linked to rows 0 and 4 at a factor of 1. The range is 0 to
    // 1.8, and the default 0.9 is the value stored in both rows.
    writeSlider(p, 0, "Distort. Power", F(0x00000000, 0), F(0x3FE66666, 1.8), F(0x3F666666, 0.9),
                {{link(0, 13)}, {link(4, 13)}});
    // Row 1 follows the slider and row 5 follows it times 1.4. The default 500 gives 500 and 700,
    // the 700.00006 stored in row 5. At the top of 1000, row 5 reaches 1400.
    writeSlider(p, 1, "Cutoff Freq hz",
                F(0x41F00000, 30), F(0x447A0000, 1000), F(0x43FA0001, 500.00003),
                {{link(1, 13)}, {link(5, 13), F(0x3FB33333, 1.4)}});
    // Q of both band-passes together, 1 to 10. The default 4 is the stored value.
    writeSlider(p, 2, "Filter Q", F(0x3F800000, 1), F(0x41200000, 10), F(0x40800000, 4),
                {{link(1, 14)}, {link(5, 14)}});
    // Row 2's delay takes the slider value and row 6's takes a fifth of it. The default 150 gives
    // 150 ms and 150 × 0.2 = 30 ms, as stored. At 300 they become 300 and 60 ms, which by the ×
    // 44.1 rule means TC 13230 and 2646.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(2, 13)}, {link(6, 13), F(0x3E4CCCCD, 0.2)}});
    // Feedback of both delay rows on the ×100 scale. The default 2 matches the stored 0.02, and
    // the top of 5 is an amount of 0.05.
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x40A00000, 5), F(0x40000000, 2),
                {{link(2, 18)}, {link(6, 18)}});
    // Eight links: the band-pass rows take the slider value as it is and the delay rows take half.
    // The default 440 gives 4.4 on rows 1 and 5, and 220, the stored 2.2, on rows 2 and 6.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x441C4000, 625), F(0x43DC0000, 440),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(2, 25), F(0x3F000000, 0.5)}, {link(2, 26), F(0x3F000000, 0.5)},
                 {link(6, 25), F(0x3F000000, 0.5)}, {link(6, 26), F(0x3F000000, 0.5)}});
    // Dry row 7 on both sides. The default 0 matches the zeros passed to its dryRow.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 87: Psychoacoustic Bass Boost
void writePsychoacousticBassBoost(ZrnPreset& p) {
    // Two paths leave the stereo input. Row 0 delays it by 1 ms and is the dry output at
    // 0.79999995. Row 1 low-passes it at 120 Hz with Q 1.5 and mixes only into row 2, which raises
    // that low band to the power 0.7 and mixes into row 3. Row 3 has no source or process of its
    // own and is the wet output at 1, so only the low band goes through the exponent. The header
    // allows 524288 samples, and row 0's 1 ms stores TC 44.100002.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The Raise to Power slider named here is the one linked to row 2, the exponent row.
    writeTexts(p, kCategory, "Psychoacoustic Bass Boost",
               "Makes the bass sound louder by adding harmonics to the bass signal. The Raise to "
               "Power slider provides more distortion as the slider is lowered.");
    // Row 0: stereo input, delay of 1 ms; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 120.00001 Hz; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45A56001, 5292.0005), .filterFreq = F(0x42F00001, 120.00001),
        .filterQ = F(0x3FC00000, 1.5), .DCoffset = F(0x3F99999A, 1.2),
        .phaseDist = F(0x3F99999A, 1.2), .quant = F(0x42F00001, 120.00001),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF76B, 0.99986905),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, raised to the power 0.7; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x41F6F5C3, 30.87), .filterFreq = F(0x3F333333, 0.7), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3BE56041, 0.0069999998), .phaseDist = F(0x3BE56041, 0.0069999998),
        .quant = F(0x3F333333, 0.7), .power = F(0x3F333333, 0.7),
        .envFolFract = F(0x3F7A50DE, 0.97779644),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x41611DBB, 14.069758), F(0x41611DBB, 14.069758)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, no process; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 4 to 7 are off; rows 0 to 3 hold the program.
    writeRowsOff(p, {4, 5, 6, 7});
    // Cutoff of row 1, 70 to 250 Hz. The default 120.00001 is the stored value. Only the band
    // below this cutoff goes on to row 2.
    writeSlider(p, 0, "Lowpass Freq Hz",
                F(0x428C0000, 70), F(0x437A0000, 250), F(0x42F00001, 120.00001),
                {{link(1, 13)}});
    // Q of row 1, 1 to 2. The default 1.5 is the stored value.
    writeSlider(p, 1, "Lowpass Q", F(0x3F800000, 1), F(0x40000000, 2), F(0x3FC00000, 1.5),
                {{link(1, 14)}});
    // Exponent of row 2, 0.6 to 1. The default 0.7 is the stored value, with TC 30.87 = 0.7 ×
    // 44.1. At the top the exponent is 1, and x to the power 1 is x.
    writeSlider(p, 2, "Raise to Power", F(0x3F19999A, 0.6), F(0x3F800000, 1), F(0x3F333333, 0.7),
                {{link(2, 13)}});
    // Gain of row 3, the wet output. The default 100 matches the stored 1.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(3, 25)}, {link(3, 26)}});
    // Links row 0, so the dry signal is the 1 ms delayed copy. The default 80 matches the stored
    // 0.79999995.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(0, 25)}, {link(0, 26)}});
}

// 88: Quad Swept Lowpass
void writeQuadSweptLowpass(ZrnPreset& p) {
    // Four low-passes run in parallel on the stereo input at 200, 400, 600 and 800 Hz (rows 1, 2,
    // 5 and 6), all with Q 9.999999 and out at 0.84999996, plus dry row 3. Two silent sines steer
    // them at 0.6: row 0 moves rows 1 and 2, and row 4 moves rows 5 and 6. Both sines have fBtn
    // and kHzRptsS set to 3 rather than the 1 the other rows in this file use, and both store
    // 0.08333334 Hz.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Quad Swept Lowpass",
               "This slowly sweeps 4 highly resonant lowpass filters,  tuned in a harmonic series.");
    // Row 0: sine at 0.08333334 Hz (shown in BPM), no process; mod A: filter frequency of row 1;
    // mod B: filter frequency of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3DAAAAAC, 0.08333334),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFilterFrq}, .dest = {1, 2},
        .modAmp = {F(0x3F19999A, 0.6), F(0x3F19999A, 0.6)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 1: stereo input, low-pass at 200 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x411FFFFF, 9.999999), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, low-pass at 400 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400),
        .filterQ = F(0x411FFFFF, 9.999999), .DCoffset = F(0x40800000, 4),
        .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD6D, 0.9999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.08333334 Hz (shown in BPM), no process; mod A: filter frequency of row 5;
    // mod B: filter frequency of row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3DAAAAAC, 0.08333334),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFilterFrq}, .dest = {5, 6},
        .modAmp = {F(0x3F19999A, 0.6), F(0x3F19999A, 0.6)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 5: stereo input, low-pass at 600 Hz; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46CEB801, 26460.002), .filterFreq = F(0x44160000, 600),
        .filterQ = F(0x411FFFFF, 9.999999), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFE49, 0.99997383),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, low-pass at 800 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4709D000, 35280), .filterFreq = F(0x44480000, 800),
        .filterQ = F(0x411FFFFF, 9.999999), .DCoffset = F(0x41000000, 8),
        .phaseDist = F(0x41000000, 8), .quant = F(0x44480000, 800), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEB6, 0.99998033),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only row 7 is off.
    writeRowsOff(p, {7});
    // The default 5.0000005 and the rows' stored 0.08333334 Hz differ by the factor of 60 between
    // beats per minute and hertz: 5 / 60 = 0.0833. The links carry no factor, so this call makes
    // no such conversion. Rows 0 and 4 share the rate. The range of 0.6 to 60 BPM is 0.01 to 1 Hz.
    writeSlider(p, 0, "LFO Rate BPM",
                F(0x3F199999, 0.59999996), F(0x42700000, 60), F(0x40A00001, 5.0000005),
                {{link(0, 8)}, {link(4, 8)}});
    // One slider drives all four modulation amounts, the first and second of rows 0 and 4. The
    // default 60.000004 matches the stored 0.6.
    writeSlider(p, 1, "FilterMod Depth",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x42700001, 60.000004),
                {{link(0, 18)}, {link(0, 21)}, {link(4, 18)}, {link(4, 21)}});
    // Factors 1, 2, 3 and 4 on rows 1, 2, 5 and 6 keep the cutoffs in a harmonic series. The
    // default 200 gives 200, 400, 600 and 800. At the top of 1000, row 6 reaches 4000.
    writeSlider(p, 2, "Lowpass Freq Hz", F(0x41A00000, 20), F(0x447A0000, 1000), F(0x43480000, 200),
                {{link(1, 13)}, {link(2, 13), F(0x40000000, 2)}, {link(5, 13), F(0x40400000, 3)},
                 {link(6, 13), F(0x40800000, 4)}});
    // Q of all four low-passes at a factor of 1, 1 to 80. The default 9.999999 is the stored
    // value.
    writeSlider(p, 3, "Lowpass Q", F(0x3F800000, 1), F(0x42A00000, 80), F(0x411FFFFF, 9.999999),
                {{link(1, 14)}, {link(2, 14)}, {link(5, 14)}, {link(6, 14)}});
    // Eight links cover both sides of all four filter rows. The default 85 matches the stored
    // 0.84999996.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42AA0000, 85),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Dry row 3, with the same 85 default and 0 to 120 range as the wet slider.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42AA0000, 85),
                {{link(3, 25)}, {link(3, 26)}});
}

// 89: Random S/H Filter
void writeRandomSHFilter(ZrnPreset& p) {
    // Row 0 samples noise and holds each value for 160 ms, mixing the stepped result into row 4.
    // Row 4 has no source of its own; it low-passes those steps at 30 Hz with Q 0.7 and moves row
    // 1's filter frequency at 0.59999996. Row 1 low-passes the stereo input at 1500 Hz with Q 8.5
    // and is the wet output, and row 2 is the dry path. Rows 0 and 4 are silent. The header allows
    // 262144 samples.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Random S/H Filter",
               "Sample/hold white noise and use the result to lowpass filter the input. Try "
               "syncing the S/H time to a multiple of the music tempo (for example, triplets).");
    // Row 0: noise, sample and hold every 160.00002 ms; mod A: mix into row 4; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45DC8002, 7056.001), .filterFreq = F(0x43200001, 160.00002),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FCCCCCE, 1.6000001),
        .phaseDist = F(0x3FCCCCCE, 1.6000001), .quant = F(0x43200001, 160.00002),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF990, 0.9999018),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 1499.9999 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47813300, 66150), .filterFreq = F(0x44BB7FFF, 1499.9999),
        .filterQ = F(0x41080000, 8.5), .DCoffset = F(0x416FFFFE, 14.999998),
        .phaseDist = F(0x416FFFFE, 14.999998), .quant = F(0x44BB7FFF, 1499.9999),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF50, 0.9999895),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F266666, 0.65)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F266666, 0.65)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, low-pass at 30 Hz; mod A: filter frequency of row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F333333, 0.7),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F199999, 0.59999996), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are off.
    writeRowsOff(p, {3, 5, 6, 7});
    // Hold time of row 0, 0 to 300 ms. The default 160.00002 is the stored value, with TC 7056 =
    // 160 × 44.1.
    writeSlider(p, 0, "S/H Time ms", F(0x00000000, 0), F(0x43960000, 300), F(0x43200001, 160.00002),
                {{link(0, 13)}});
    // This depth links row 4, the smoothing row, rather than row 0, because row 4's first amount
    // is what reaches row 1's cutoff. The default 59.999996 matches the stored 0.59999996.
    writeSlider(p, 1, "Filter Freq Mod Depth",
                F(0x00000000, 0), F(0x42A00000, 80), F(0x426FFFFF, 59.999996),
                {{link(4, 18)}});
    // Cutoff of row 1, 50 to 5000 Hz. The default 1499.9999 is the stored value.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x42480000, 50), F(0x459C4000, 5000), F(0x44BB7FFF, 1499.9999),
                {{link(1, 13)}});
    // Q of row 1, 1 to 20. The default 8.5 is the stored value.
    writeSlider(p, 3, "Lowpass Q", F(0x3F800000, 1), F(0x41A00000, 20), F(0x41080000, 8.5),
                {{link(1, 14)}});
    // Wet row 1, 0 to 130. The default 65 matches the stored 0.65.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43020000, 130), F(0x42820000, 65),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry row 2, with the same range and default as the wet slider, so both are written equal.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43020000, 130), F(0x42820000, 65),
                {{link(2, 25)}, {link(2, 26)}});
}

// 90: S/H Mod FilterBlips
void writeSHModFilterBlips(ZrnPreset& p) {
    // Two stepped sources move the same two filters. Row 0 holds noise values and row 4 holds
    // values of an 8.2 Hz saw, each every 50 ms, and both move the cutoffs of rows 1 and 2 at
    // 0.8999999. Row 1 low-passes and row 2 high-passes the stereo input, both at 1000 Hz with Q
    // 50. Both mix into row 3, a power of 1, which is the wet output at 0.15. Row 6 is the dry
    // path.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "S/H Mod FilterBlips",
               "Noise is sampled & held and used to modulate filter frequencies.");
    // Row 0: noise, sample and hold every 50 ms; mod A: filter frequency of row 1; mod B: filter
    // frequency of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FEB67, 0.9996857),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFilterFrq}, .dest = {1, 2},
        .modAmp = {F(0x3F666665, 0.8999999), F(0x3F666665, 0.8999999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 1000 Hz; mod A: mix into row 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x42480000, 50),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3CA3D70A, 0.02), F(0x3CA3D70A, 0.02)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, high-pass at 1000 Hz; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x42480000, 50),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3CA3D70A, 0.02), F(0x3CA3D70A, 0.02)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, raised to the power 1; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E19999A, 0.15), F(0x3E19999A, 0.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: saw at 8.199999 Hz, sample and hold every 50 ms; mod A: filter frequency of row 1; mod
    // B: filter frequency of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcSampHold,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x41033332, 8.199999),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FEB67, 0.9996857),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFilterFrq}, .dest = {1, 2},
        .modAmp = {F(0x3F666665, 0.8999999), F(0x3F666665, 0.8999999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 5 and 7 are off; in this program row 6, not row 3, holds the dry path.
    writeRowsOff(p, {5, 7});
    // Hold time for both stepped rows 0 and 4 together, 10 to 200 ms. The default 50 is the stored
    // value, with TC 2205.
    writeSlider(p, 0, "S/H Time ms", F(0x41200000, 10), F(0x43480000, 200), F(0x42480000, 50),
                {{link(0, 13)}, {link(4, 13)}});
    // Four links cover both modulation amounts of both stepped rows. The default 89.99999 matches
    // the stored 0.8999999.
    writeSlider(p, 1, "FilterMod Depth",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x42B3FFFF, 89.99999),
                {{link(0, 18)}, {link(0, 21)}, {link(4, 18)}, {link(4, 21)}});
    // Both filters take one cutoff at a factor of 1, so the low-pass and the high-pass move
    // together. The default is 1000 and the range is 60 to 2000.
    writeSlider(p, 2, "Filter Freq Hz", F(0x42700000, 60), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(1, 13)}, {link(2, 13)}});
    // Q of both filters, 1 to 100. The default 50 is the stored value.
    writeSlider(p, 3, "Filter Q", F(0x3F800000, 1), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(1, 14)}, {link(2, 14)}});
    // Gain of row 3, the mixer, 0 to 50. The default 15.000001 matches the stored 0.15. Rows 1 and
    // 2 reach the output only through row 3.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41700001, 15.000001),
                {{link(3, 25)}, {link(3, 26)}});
    // Dry row 6, 0 to 240. The default 120 matches the stored 1.1999999.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43700000, 240), F(0x42F00000, 120),
                {{link(6, 25)}, {link(6, 26)}});
}

// 91: Surf Noise
void writeSurfNoise(ZrnPreset& p) {
    // No input is used, and all eight rows are written, so there is no writeRowsOff call. Noise
    // rows 0, 2, 4 and 6 are band-passed at 450, 900, 300 and 200 Hz and reach the output at 0.75.
    // The silent triangle rows 1, 3, 5 and 7, at 0.1, 0.2, 0.3 and 0.5 Hz, each sweep the noise
    // row just before them and change the next triangle's frequency in the ring 1 → 3 → 5 → 7 → 1.
    // Rows 3, 5 and 7 carry their own initPhase and accPhase values; row 1 has none.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Surf Noise",
               "Surf sounds from multiple white noise signals  through swept bandpass filters.");
    // Row 0: noise, band-pass at 450 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x469B0A00, 19845), .filterFreq = F(0x43E10000, 450), .filterQ = F(0x3FC00000, 1.5),
        .DCoffset = F(0x40900000, 4.5), .phaseDist = F(0x40900000, 4.5),
        .quant = F(0x43E10000, 450), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDB6, 0.9999651),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: triangle at 0.1 Hz, no process; mod A: filter frequency of row 0; mod B: frequency of
    // row 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {0, 3},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: noise, band-pass at 900 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x471B0A00, 39690), .filterFreq = F(0x44610000, 900), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41100000, 9), .phaseDist = F(0x41100000, 9), .quant = F(0x44610000, 900),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEDB, 0.99998254),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: triangle at 0.2 Hz, no process; mod A: filter frequency of row 2; mod B: frequency of
    // row 5; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCD, 0.2),
        .initPhase = F(0x408103C6, 4.0317106),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {2, 5},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x408103C6, 4.0317106), F(0x408103C6, 4.0317106)},
    });
    // Row 4: noise, band-pass at 300 Hz; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x464EB801, 13230.001), .filterFreq = F(0x43960000, 300),
        .filterQ = F(0x3FC00000, 1.5), .DCoffset = F(0x40400000, 3), .phaseDist = F(0x40400000, 3),
        .quant = F(0x43960000, 300), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFC91, 0.9999476),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: triangle at 0.3 Hz, no process; mod A: filter frequency of row 4; mod B: frequency of
    // row 7; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E99999A, 0.3),
        .initPhase = F(0x3F449809, 0.7679449),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {4, 7},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x3F449809, 0.7679449), F(0x3F449809, 0.7679449)},
    });
    // Row 6: noise, band-pass at 200 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3FC00000, 1.5),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: triangle at 0.5 Hz, no process; mod A: filter frequency of row 6; mod B: frequency of
    // row 1; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .initPhase = F(0x4009646F, 2.146755),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {6, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F4CCCCC, 0.79999995)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x4009646F, 2.146755), F(0x4009646F, 2.146755)},
    });
    // One value drives all four centres through fixed factors: row 4 takes it as it is, row 0 ×
    // 1.5, row 2 × 3 and row 6 × 0.6666667. The default 300 gives 300, 450, 900 and 200 Hz, the
    // stored values. At 1500, row 2 reaches 4500. Every slider in this program passes
    // PastEnd::One.
    writeSlider(p, 0, "Filter Cutoffs", F(0x41A00000, 20), F(0x44BB8000, 1500), F(0x43960000, 300),
                {{link(4, 13)}, {link(0, 13), F(0x3FC00000, 1.5)}, {link(2, 13), F(0x40400000, 3)},
                 {link(6, 13), F(0x3F2AAAAB, 0.6666667)}}, PastEnd::One);
    // Q for the four noise rows, with row 2 at two thirds. The default 1.5 gives 1.5 on rows 0, 4
    // and 6 and 1 on row 2, as stored.
    writeSlider(p, 1, "Filter Q slope", F(0x3F800000, 1), F(0x41700000, 15), F(0x3FC00000, 1.5),
                {{link(0, 14)}, {link(4, 14)}, {link(2, 14), F(0x3F2AAAAB, 0.6666667)},
                 {link(6, 14)}}, PastEnd::One);
    // The four triangle rates come from one value: row 7 × 1, row 5 × 0.6, row 1 × 0.2 and row 3 ×
    // 0.4. The default 0.5 gives 0.5, 0.3, 0.1 and 0.2 Hz, as stored. At the top of 2 they become
    // 2, 1.2, 0.4 and 0.8.
    writeSlider(p, 2, "LFO Freqs Hz", F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3F000000, 0.5),
                {{link(7, 8)}, {link(5, 8), F(0x3F19999A, 0.6)}, {link(1, 8), F(0x3E4CCCCD, 0.2)},
                 {link(3, 8), F(0x3ECCCCCD, 0.4)}}, PastEnd::One);
    // Eight links cover both amounts of each triangle on the ×100 scale, with factors. The default
    // 90 gives 0.9 to the frequency amounts of rows 1, 3 and 5, and 90 × 0.7777778 = 70, an amount
    // of 0.7, to their filter amounts. On row 7 it gives 90 × 0.5555556 = 50 and 90 × 0.8888889 =
    // 80, the stored 0.5 and 0.79999995.
    writeSlider(p, 3, "BndPass ModDpth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(1, 21)}, {link(1, 18), F(0x3F471C72, 0.7777778)},
                 {link(3, 18), F(0x3F471C72, 0.7777778)}, {link(3, 21)},
                 {link(5, 18), F(0x3F471C72, 0.7777778)}, {link(5, 21)},
                 {link(7, 18), F(0x3F0E38E4, 0.5555556)},
                 {link(7, 21), F(0x3F638E39, 0.8888889)}}, PastEnd::One);
    // Both sides of the four noise rows. The default 75 matches the stored 0.75.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(0, 25)}, {link(0, 26)}, {link(2, 25)}, {link(2, 26)}, {link(4, 25)},
                 {link(4, 26)}, {link(6, 25)}, {link(6, 26)}}, PastEnd::One);
}

// 92: Swept Bandpass
void writeSweptBandpass(ZrnPreset& p) {
    // One band-pass on the stereo input: row 1 at 1000 Hz, Q 5, out at 1, with dry row 2 at 0.5.
    // Row 0, a silent 0.1 Hz sine started at phase π in both accPhase entries, moves row 1's
    // centre at 0.79999995. Swept Lowpass below uses the same layout with a low-pass and a 0.2 Hz
    // sweep.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Swept Bandpass",
               "This slowly sweeps a highly resonant bandpass filter.");
    // Row 0: sine at 0.1 Hz, no process; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3DCCCCCD, 0.1),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x40490FDB, 3.1415927), F(0x40490FDB, 3.1415927)},
    });
    // Row 1: stereo input, band-pass at 1000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x40A00000, 5),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Rate of row 0, 0.05 to 6 Hz. The default 0.1 is the stored value, one sweep every 10
    // seconds.
    writeSlider(p, 0, "Sweep Freq Hz", F(0x3D4CCCCD, 0.05), F(0x40C00000, 6), F(0x3DCCCCCD, 0.1),
                {{link(0, 8)}});
    // Row 0's amount on the ×100 scale, 0 to 95. The default 80 matches the stored 0.79999995.
    writeSlider(p, 1, "FilterMod Depth", F(0x00000000, 0), F(0x42BE0000, 95), F(0x42A00000, 80),
                {{link(0, 18)}});
    // Centre of row 1, 100 to 2000 Hz. The default 1000 is the stored value, with TC 44100.
    writeSlider(p, 2, "Bandpass Frq Hz",
                F(0x42C80000, 100), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(1, 13)}});
    // Q of row 1, 1 to 80. The default 5 is the stored value.
    writeSlider(p, 3, "Bandpass Q", F(0x3F800000, 1), F(0x42A00000, 80), F(0x40A00000, 5),
                {{link(1, 14)}});
    // Wet row 1 on both sides. The default 100 matches the stored 1.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry row 2 on both sides. The default 50 matches the stored 0.5.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42480000, 50),
                {{link(2, 25)}, {link(2, 26)}});
}

// 93: Swept Lowpass
void writeSweptLowpass(ZrnPreset& p) {
    // Swept Bandpass's layout with a low-pass in row 1 (1000 Hz, Q 5, out at 0.79999995). Row 0's
    // sine runs at 0.19999999 Hz, also starts at phase π, and moves the cutoff at 0.79999995. Row
    // 2 is the dry path at 0.5.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Swept Lowpass",
               "This slowly sweeps a highly resonant lowpass filter.");
    // Row 0: sine at 0.19999999 Hz, no process; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x40490FDB, 3.1415927), F(0x40490FDB, 3.1415927)},
    });
    // Row 1: stereo input, low-pass at 1000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x40A00000, 5),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Rate of row 0, 0.05 to 6 Hz. The default 0.19999999 is the stored value, one sweep every 5
    // seconds.
    writeSlider(p, 0, "Sweep Freq Hz",
                F(0x3D4CCCCD, 0.05), F(0x40C00000, 6), F(0x3E4CCCCC, 0.19999999),
                {{link(0, 8)}});
    // Depth on the ×100 scale, up to 100. The default 80 matches the stored 0.79999995.
    writeSlider(p, 1, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42A00000, 80),
                {{link(0, 18)}});
    // Cutoff of row 1, 100 to 2000 Hz. The default 1000 is the stored value.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x42C80000, 100), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(1, 13)}});
    // Q of row 1, 1 to 80. The default 5 is the stored value.
    writeSlider(p, 3, "Filter Q", F(0x3F800000, 1), F(0x42A00000, 80), F(0x40A00000, 5),
                {{link(1, 14)}});
    // Wet row 1. The range here is 0 to 100, so the wet gain tops out at 1. The default 80 matches
    // the stored 0.79999995.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42A00000, 80),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry row 2, with the same 0 to 100 range. The default 50 matches the stored 0.5.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(2, 25)}, {link(2, 26)}});
}

// 94: Swept 4-Pole Lowpass
void writeSwept4PoleLowpass(ZrnPreset& p) {
    // Row 1 low-passes the stereo input at 999.99994 Hz with Q 5 and mixes its output into row 5.
    // Row 5 is a second low-pass with the same settings and the only wet output, at 1.2. Row 0, a
    // silent 0.25 Hz sine started at phase π, moves only row 1's cutoff at 0.59999996, so row 5's
    // cutoff is not modulated. Row 2 is the dry path.
    writeHeader(p, {.maxDelaySamples = 1});
    // The pair in series named here is row 1 mixing into row 5.
    writeTexts(p, kCategory, "Swept 4-Pole Lowpass",
               "This slowly sweeps a pair of lowpass filters in series.  Additional filters can "
               "be chained if desired.");
    // Row 0: sine at 0.25 Hz, no process; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E800000, 0.25),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F199999, 0.59999996), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x40490FDB, 3.1415927), F(0x40490FDB, 3.1415927)},
    });
    // Row 1: stereo input, low-pass at 999.99994 Hz; mod A: mix into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x4479FFFF, 999.99994),
        .filterQ = F(0x40A00000, 5), .DCoffset = F(0x411FFFFF, 9.999999),
        .phaseDist = F(0x411FFFFF, 9.999999), .quant = F(0x4479FFFF, 999.99994),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F19999A, 0.6), F(0x3F19999A, 0.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, low-pass at 999.99994 Hz; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x4479FFFF, 999.99994),
        .filterQ = F(0x40A00000, 5), .DCoffset = F(0x411FFFFF, 9.999999),
        .phaseDist = F(0x411FFFFF, 9.999999), .quant = F(0x4479FFFF, 999.99994),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 4, 6 and 7 are off.
    writeRowsOff(p, {3, 4, 6, 7});
    // Rate of row 0, 0.05 to 6 Hz. The default 0.25 is the stored value, one cycle every 4
    // seconds.
    writeSlider(p, 0, "LFO Freq Hz", F(0x3D4CCCCD, 0.05), F(0x40C00000, 6), F(0x3E800000, 0.25),
                {{link(0, 8)}});
    // Row 0's amount on the ×100 scale, 0 to 120. The default 60 matches the stored 0.59999996.
    writeSlider(p, 1, "FilterMod Depth", F(0x00000000, 0), F(0x42F00000, 120), F(0x42700000, 60),
                {{link(0, 18)}});
    // Both stages take the same cutoff at a factor of 1. The default 999.99994 is the value stored
    // in rows 1 and 5.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x42200000, 40), F(0x44FA0000, 2000), F(0x4479FFFF, 999.99994),
                {{link(1, 13)}, {link(5, 13)}});
    // Q of both stages, 0 to 20. The default 5 is the stored value.
    writeSlider(p, 3, "Filter Q", F(0x00000000, 0), F(0x41A00000, 20), F(0x40A00000, 5),
                {{link(1, 14)}, {link(5, 14)}});
    // Links only row 5, because row 1 is silent and reaches the output through row 5. The default
    // 120.00001 matches the stored 1.2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(5, 25)}, {link(5, 26)}});
    // Dry row 2. The default 60.000004 matches the stored 0.6.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42700001, 60.000004),
                {{link(2, 25)}, {link(2, 26)}});
}

// 95: Triggered Wah
void writeTriggeredWah(ZrnPreset& p) {
    // Row 0 follows the input's envelope over 40 ms and moves row 1's centre at 0.7. Row 1
    // band-passes the stereo input at 2499.9998 Hz with Q 5 and is out at 1.4. Row 2 is the dry
    // path delayed by 40 ms, the same time the follower uses. The header allows 262144 samples,
    // and row 2's 40 ms stores TC 1764.0001.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Triggered Wah",
               "We track the amplitude envelope of the input and use it to control the cutoff of "
               "a bandpass filter. The result is a triggered wah, useful for guitar, etc.");
    // Row 0: stereo input, envelope follower over 40 ms; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 2499.9998 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47D754FF, 110249.99), .filterFreq = F(0x451C3FFF, 2499.9998),
        .filterQ = F(0x40A00000, 5), .DCoffset = F(0x41C7FFFE, 24.999996),
        .phaseDist = F(0x41C7FFFE, 24.999996), .quant = F(0x451C3FFF, 2499.9998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF97, 0.99999374),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 40 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Row 0's amount on the ×100 scale. The default 70 matches the stored 0.7.
    writeSlider(p, 0, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x428C0000, 70),
                {{link(0, 18)}});
    // Centre of row 1, 20 to 6000 Hz. The default 2499.9998 is the stored value, with TC
    // 110249.99.
    writeSlider(p, 1, "Bandpass Frq hz",
                F(0x41A00000, 20), F(0x45BB8000, 6000), F(0x451C3FFF, 2499.9998),
                {{link(1, 13)}});
    // Q of row 1, 1 to 10. The default 5 is the stored value.
    writeSlider(p, 2, "Bandpass Q", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(1, 14)}});
    // One time for two rows: the follower in row 0 and the dry delay in row 2 both take it, so the
    // two stay equal. The default 40 is the value stored in both. At 200 both become 200 ms, which
    // by the × 44.1 rule is TC 8820.
    writeSlider(p, 3, "EnvFol Time ms", F(0x40A00000, 5), F(0x43480000, 200), F(0x42200000, 40),
                {{link(0, 13)}, {link(2, 13)}});
    // Wet row 1 on both sides. The default 140 matches the stored 1.4.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
    // Links row 2, the delayed dry row. The default 80 matches the stored 0.79999995.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(2, 25)}, {link(2, 26)}});
}

// 96: Triggered Wah + Dist
void writeTriggeredWahDist(ZrnPreset& p) {
    // Row 0 follows the envelope over 30 ms and drives two targets at 0.95 each: mod A is the
    // power of row 1 and mod B is the filter frequency of row 2. Row 1 raises the stereo input to
    // 1.4 and mixes into row 2, which has no source of its own. Row 2 low-passes at 1500 Hz with Q
    // 5 and is the wet output at 1.2. Row 3 is a dryRow built from zeros. No row is a delay, and
    // the header asks for 1.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Triggered Wah + Dist",
               "We track the amplitude envelope of the input and use it to control  power "
               "distortion as well as the lowpass cutoff freq.");
    // Row 0: stereo input, envelope follower over 30 ms; mod A: power of row 1; mod B: filter
    // frequency of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModFilterFrq}, .dest = {1, 2},
        .modAmp = {F(0x3F733333, 0.95), F(0x3F733333, 0.95)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, raised to the power 1.4; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4276F5C3, 61.74), .filterFreq = F(0x3FB33333, 1.4), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C656041, 0.0139999995), .phaseDist = F(0x3C656041, 0.0139999995),
        .quant = F(0x3FB33333, 1.4), .power = F(0x3FB33333, 1.4),
        .envFolFract = F(0x3F7D245A, 0.98883593),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 1500 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47813301, 66150.01), .filterFreq = F(0x44BB8000, 1500),
        .filterQ = F(0x40A00000, 5), .DCoffset = F(0x41700000, 15), .phaseDist = F(0x41700000, 15),
        .quant = F(0x44BB8000, 1500), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF50, 0.9999895),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4 to 7 are off.
    writeRowsOff(p, {4, 5, 6, 7});
    // The default 95 is row 0's second modAmp of 0.95, the amount on row 2's filter frequency. Row
    // 0's first amount has its own slider below.
    writeSlider(p, 0, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42BE0000, 95),
                {{link(0, 21)}});
    // Cutoff of row 2, 100 to 3000 Hz. The default 1500 is the stored value.
    writeSlider(p, 1, "Filter Freq hz",
                F(0x42C80000, 100), F(0x453B8000, 3000), F(0x44BB8000, 1500),
                {{link(2, 13)}});
    // Q of row 2, 1 to 10. The default 5 is the stored value.
    writeSlider(p, 2, "Filter Q ", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(2, 14)}});
    // The default 95 is row 0's first modAmp of 0.95, the amount on row 1's power.
    writeSlider(p, 3, "Power ModDepth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42BE0000, 95),
                {{link(0, 18)}});
    // Exponent of row 1, 0 to 4. The default 1.4 is the stored value, with TC 61.74.
    writeSlider(p, 4, "Distort. Power", F(0x00000000, 0), F(0x40800000, 4), F(0x3FB33333, 1.4),
                {{link(1, 13)}});
    // Wet row 2 on both sides. The default 120.00001 matches the stored 1.2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry row 3 on both sides. The default 0 matches the zeros passed to its dryRow.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 97: UFO Descending
void writeUFODescending(ZrnPreset& p) {
    // Row 2 band-passes noise at 1500 Hz with Q 50 and is the only audible row, at 4; row 3
    // carries the input at 0. Two silent rows steer row 2's centre and pan. Row 0 is a 12 Hz sine
    // at 0.5 on both. Row 1 is a 0.19999999 Hz saw started at phase π, with its filter amount at
    // −0.5, the only negative modAmp in this file, and its pan amount at 0.5. The sign of the
    // saw's effect is flipped only on the filter path.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "UFO Descending",
               "Bandpassed white noise controlled by a fast sine wave  and a slow descending "
               "sawtooth.");
    // Row 0: sine at 11.999999 Hz, no process; mod A: filter frequency of row 2; mod B: pan of row
    // 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x413FFFFF, 11.999999),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModPan}, .dest = {2, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: saw at 0.19999999 Hz, no process; mod A: filter frequency of row 2; mod B: pan of row
    // 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModPan}, .dest = {2, 2},
        .modAmp = {F(0xBF000000, -0.5), F(0x3F000000, 0.5)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x40490FDB, 3.1415927), F(0x40490FDB, 3.1415927)},
    });
    // Row 2: noise, band-pass at 1500 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47813301, 66150.01), .filterFreq = F(0x44BB8000, 1500),
        .filterQ = F(0x42480000, 50), .DCoffset = F(0x41700000, 15), .phaseDist = F(0x41700000, 15),
        .quant = F(0x44BB8000, 1500), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF50, 0.9999895),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40800000, 4), F(0x40800000, 4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 4 to 7 are off.
    writeRowsOff(p, {4, 5, 6, 7});
    // Rate of row 0's fast sine, 0.1 to 24 Hz. The default 11.999999 is the stored value.
    writeSlider(p, 0, "Vibrato Rate hz",
                F(0x3DCCCCCD, 0.1), F(0x41C00000, 24), F(0x413FFFFF, 11.999999),
                {{link(0, 8)}});
    // The default 50 is row 0's first modAmp of 0.5 times 100. Row 0's pan amount and both of row
    // 1's amounts have no slider, so the −0.5 stays as written.
    writeSlider(p, 1, "Vibrato Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}});
    // Rate of row 1's saw, 0.01 to 0.39999998 Hz. The default 0.19999999 gives one ramp every 5
    // seconds; at the bottom of the range, one every 100 seconds.
    writeSlider(p, 2, "Descent Rate hz",
                F(0x3C23D70A, 0.01), F(0x3ECCCCCC, 0.39999998), F(0x3E4CCCCC, 0.19999999),
                {{link(1, 8)}});
    // Centre of row 2, 30 to 3000 Hz. The default 1500 is the stored value.
    writeSlider(p, 3, "Bandpass Frq Hz",
                F(0x41F00000, 30), F(0x453B8000, 3000), F(0x44BB8000, 1500),
                {{link(2, 13)}});
    // Q of row 2, 10 to 100. The default 50 is the stored value.
    writeSlider(p, 4, "Bandpass Q", F(0x41200000, 10), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(2, 14)}});
    // Wet gain of row 2, up to 800. The default 400 matches the stored 4.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x43C80000, 400),
                {{link(2, 25)}, {link(2, 26)}});
    // Input row 3, 0 to 400. The default 0 matches the stored zeros.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 98: VelvetChimes - AMaj
void writeVelvetChimesAMaj(ZrnPreset& p) {
    // Eight parallel resonators. Every row band-passes the stereo input with Q 150, mixes its own
    // output back into itself at 0.85025 (each dest names its own row), and reaches the output at
    // 6. The centres climb 440, 493.9, 554.4, 587.3, 659.3, 740, 830.6 and 880 Hz from row 0 to
    // row 7. All eight rows are written, so there is no writeRowsOff call. The three VelvetChimes
    // programs after this one share the layout with other tunings, Q, feedback and gain.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "VelvetChimes - AMaj",
               "8 Resonators are tuned to A4, B4, C#4... A5. The resulting effect is related to "
               "that produced by singing into a piano with the damper pedal on.");
    // Row 0: stereo input, band-pass at 440 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46979801, 19404.002), .filterFreq = F(0x43DC0000, 440),
        .filterQ = F(0x43160000, 150), .DCoffset = F(0x408CCCCD, 4.4),
        .phaseDist = F(0x408CCCCD, 4.4), .quant = F(0x43DC0000, 440), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDA9, 0.9999643),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 493.89996 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AA29FB, 21780.99), .filterFreq = F(0x43F6F332, 493.89996),
        .filterQ = F(0x43160000, 150), .DCoffset = F(0x409E0C49, 4.9389997),
        .phaseDist = F(0x409E0C49, 4.9389997), .quant = F(0x43F6F332, 493.89996),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDEA, 0.9999682),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 554.39996 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46BF0214, 24449.04), .filterFreq = F(0x440A9999, 554.39996),
        .filterQ = F(0x43160000, 150), .DCoffset = F(0x40B16872, 5.5439997),
        .phaseDist = F(0x40B16872, 5.5439997), .quant = F(0x440A9999, 554.39996),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE24, 0.9999716),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, band-pass at 587.3 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46CA57DC, 25899.93), .filterFreq = F(0x4412D333, 587.3),
        .filterQ = F(0x43160000, 150), .DCoffset = F(0x40BBEF9D, 5.8729997),
        .phaseDist = F(0x40BBEF9D, 5.8729997), .quant = F(0x4412D333, 587.3),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE3F, 0.99997324),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 659.3 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46E32643, 29075.13), .filterFreq = F(0x4424D333, 659.3),
        .filterQ = F(0x43160000, 150), .DCoffset = F(0x40D2F9DB, 6.593),
        .phaseDist = F(0x40D2F9DB, 6.593), .quant = F(0x4424D333, 659.3),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE70, 0.99997616),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, band-pass at 740 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46FEF400, 32634), .filterFreq = F(0x44390000, 740), .filterQ = F(0x43160000, 150),
        .DCoffset = F(0x40ECCCCC, 7.3999996), .phaseDist = F(0x40ECCCCC, 7.3999996),
        .quant = F(0x44390000, 740), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFE9C, 0.9999788),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, band-pass at 830.6 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x470F1576, 36629.46), .filterFreq = F(0x444FA666, 830.6),
        .filterQ = F(0x43160000, 150), .DCoffset = F(0x4104E560, 8.306),
        .phaseDist = F(0x4104E560, 8.306), .quant = F(0x444FA666, 830.6),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEC3, 0.9999811),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, band-pass at 880 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47179801, 38808.004), .filterFreq = F(0x445C0000, 880),
        .filterQ = F(0x43160000, 150), .DCoffset = F(0x410CCCCD, 8.8),
        .phaseDist = F(0x410CCCCD, 8.8), .quant = F(0x445C0000, 880), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFED4, 0.9999821),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F59A9FC, 0.85025), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40C00000, 6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 0 takes the slider value as it is, and each other row takes a fixed ratio equal to its
    // stored centre over 440: 740 / 440 = 1.6818181 for row 5 and 880 / 440 = 2 for row 7. The
    // default 440 reproduces the stored tuning, and moving the slider shifts every centre by the
    // same ratio. At 1000, row 7 goes to 2000.
    writeSlider(p, 0, "Bandpass Frq Hz", F(0x41A00000, 20), F(0x447A0000, 1000), F(0x43DC0000, 440),
                {{link(0, 13)}, {link(1, 13), F(0x3F8FAE14, 1.1225)},
                 {link(2, 13), F(0x3FA147AD, 1.2599999)}, {link(4, 13), F(0x3FBFCBDE, 1.498409)},
                 {link(5, 13), F(0x3FD745D1, 1.6818181)}, {link(6, 13), F(0x3FF1A10C, 1.8877273)},
                 {link(3, 13), F(0x3FAAD9D5, 1.3347727)}, {link(7, 13), F(0x40000000, 2)}});
    // Q of all eight rows at a factor of 1, 100 to 200. The default 150 is the stored value.
    writeSlider(p, 1, "Filter Q (rez)", F(0x42C80000, 100), F(0x43480000, 200), F(0x43160000, 150),
                {{link(0, 14)}, {link(1, 14)}, {link(2, 14)}, {link(4, 14)}, {link(5, 14)},
                 {link(6, 14)}, {link(3, 14)}, {link(7, 14)}});
    // Self-feedback of all eight rows on the ×100 scale. The default 85.025 matches the stored
    // 0.85025, and the top of 95 keeps the amount at 0.95 or below.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x42BE0000, 95), F(0x42AA0CCD, 85.025),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)},
                 {link(6, 18)}, {link(3, 18)}, {link(7, 18)}});
    // Sixteen links cover both sides of all eight rows. The default 600 matches the stored 6, and
    // the range goes up to 12.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x44960000, 1200), F(0x44160000, 600),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}, {link(2, 25)},
                 {link(2, 26)}, {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}, {link(3, 25)}, {link(3, 26)}, {link(7, 25)},
                 {link(7, 26)}});
}

// 99: VelvetChimes - Cdim7
void writeVelvetChimesCdim7(ZrnPreset& p) {
    // The VelvetChimes layout with Q 200, self-feedback 0.88011 and gain 8, tuned to 261.6, 311.1,
    // 370, 440, 523.3, 622.3, 740 and 880 Hz from row 0 to row 7.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "VelvetChimes - Cdim7",
               "8 Resonators are tuned to a Cdim7 chord. The resulting effect is similar to that "
               "produced by singing into a piano with the damper pedal on.");
    // Row 0: stereo input, band-pass at 261.59998 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4634423D, 11536.56), .filterFreq = F(0x4382CCCC, 261.59998),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x40276C8A, 2.6159997),
        .phaseDist = F(0x40276C8A, 2.6159997), .quant = F(0x4382CCCC, 261.59998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFC10, 0.9999399),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 311.09998 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46565E09, 13719.509), .filterFreq = F(0x439B8CCC, 311.09998),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x40471A9E, 3.1109996),
        .phaseDist = F(0x40471A9E, 3.1109996), .quant = F(0x439B8CCC, 311.09998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFCB0, 0.99994946),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 370 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x467EF400, 16317), .filterFreq = F(0x43B90000, 370), .filterQ = F(0x43480000, 200),
        .DCoffset = F(0x406CCCCC, 3.6999998), .phaseDist = F(0x406CCCCC, 3.6999998),
        .quant = F(0x43B90000, 370), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD37, 0.9999575),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, band-pass at 440 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46979801, 19404.002), .filterFreq = F(0x43DC0000, 440),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x408CCCCD, 4.4),
        .phaseDist = F(0x408CCCCD, 4.4), .quant = F(0x43DC0000, 440), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDA9, 0.9999643),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 523.3 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46B44B0F, 23077.53), .filterFreq = F(0x4402D333, 523.3),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x40A774BC, 5.233),
        .phaseDist = F(0x40A774BC, 5.233), .quant = F(0x4402D333, 523.3),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE08, 0.99996996),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, band-pass at 622.3 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46D666DD, 27443.432), .filterFreq = F(0x441B9333, 622.3),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x40C722D0, 6.2229996),
        .phaseDist = F(0x40C722D0, 6.2229996), .quant = F(0x441B9333, 622.3),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE58, 0.9999747),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, band-pass at 740 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46FEF400, 32634), .filterFreq = F(0x44390000, 740), .filterQ = F(0x43480000, 200),
        .DCoffset = F(0x40ECCCCC, 7.3999996), .phaseDist = F(0x40ECCCCC, 7.3999996),
        .quant = F(0x44390000, 740), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFE9C, 0.9999788),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, band-pass at 880 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47179801, 38808.004), .filterFreq = F(0x445C0000, 880),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x410CCCCD, 8.8),
        .phaseDist = F(0x410CCCCD, 8.8), .quant = F(0x445C0000, 880), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFED4, 0.9999821),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F614EE4, 0.88011), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Each ratio is the row's stored centre over 261.59998: 311.1 / 261.6 = 1.1892202 for row 1,
    // up to 880 / 261.6 = 3.3639147 for row 7. The default 261.59998 reproduces the stored tuning.
    // At 1000, row 7 goes to about 3364 Hz.
    writeSlider(p, 0, "Bandpass Frq Hz",
                F(0x41A00000, 20), F(0x447A0000, 1000), F(0x4382CCCC, 261.59998),
                {{link(0, 13)}, {link(1, 13), F(0x3F98385E, 1.1892202)},
                 {link(2, 13), F(0x3FB50A2F, 1.4143733)}, {link(3, 13), F(0x3FD74A61, 1.6819574)},
                 {link(4, 13), F(0x40000644, 2.0003824)}, {link(5, 13), F(0x40183EA2, 2.3788228)},
                 {link(6, 13), F(0x40350A2F, 2.8287466)}, {link(7, 13), F(0x40574A61, 3.3639147)}});
    // Q of all eight rows, 100 to 200. The default 200 is at the top of the range, so the slider
    // can only lower the Q.
    writeSlider(p, 1, "Filter Q", F(0x42C80000, 100), F(0x43480000, 200), F(0x43480000, 200),
                {{link(0, 14)}, {link(1, 14)}, {link(2, 14)}, {link(4, 14)}, {link(5, 14)},
                 {link(6, 14)}, {link(3, 14)}, {link(7, 14)}});
    // Self-feedback on the ×100 scale, 0 to 99. The default 88.011 matches the stored 0.88011.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x42C60000, 99), F(0x42B005A2, 88.011),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)},
                 {link(6, 18)}, {link(3, 18)}, {link(7, 18)}});
    // Sixteen links at a factor of 1. The default 800 matches the stored 8, and the range goes up
    // to 20.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x44480000, 800),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}, {link(2, 25)},
                 {link(2, 26)}, {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}, {link(3, 25)}, {link(3, 26)}, {link(7, 25)},
                 {link(7, 26)}});
}

// 100: VelvetChimes - CMaj
void writeVelvetChimesCMaj(ZrnPreset& p) {
    // The VelvetChimes layout with Q 200, self-feedback 0.84999996 and gain 20, tuned to 261.6,
    // 293.7, 329.6, 349.2, 392, 440, 493.9 and 523.3 Hz from row 0 to row 7.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "VelvetChimes - CMaj",
               "8 Resonators are tuned to C4, D4, E4... C5. The resulting effect is similar to "
               "that produced by singing into a piano with the damper pedal on.");
    // Row 0: stereo input, band-pass at 261.59998 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4634423D, 11536.56), .filterFreq = F(0x4382CCCC, 261.59998),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x40276C8A, 2.6159997),
        .phaseDist = F(0x40276C8A, 2.6159997), .quant = F(0x4382CCCC, 261.59998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFC10, 0.9999399),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 293.69998 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x464A60AF, 12952.171), .filterFreq = F(0x4392D999, 293.69998),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x403BF7CE, 2.9369998),
        .phaseDist = F(0x403BF7CE, 2.9369998), .quant = F(0x4392D999, 293.69998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFC7E, 0.9999465),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 329.59998 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46631D70, 14535.359), .filterFreq = F(0x43A4CCCC, 329.59998),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x4052F1A9, 3.2959998),
        .phaseDist = F(0x4052F1A9, 3.2959998), .quant = F(0x43A4CCCC, 329.59998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFCE0, 0.9999523),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, band-pass at 349.19998 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46709EE2, 15399.721), .filterFreq = F(0x43AE9999, 349.19998),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x405F7CEC, 3.4919996),
        .phaseDist = F(0x405F7CEC, 3.4919996), .quant = F(0x43AE9999, 349.19998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFD0D, 0.999955),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 392 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46870E67, 17287.201), .filterFreq = F(0x43C40000, 392),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x407AE147, 3.9199998),
        .phaseDist = F(0x407AE147, 3.9199998), .quant = F(0x43C40000, 392),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFD5F, 0.9999599),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, band-pass at 440 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46979801, 19404.002), .filterFreq = F(0x43DC0000, 440),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x408CCCCD, 4.4),
        .phaseDist = F(0x408CCCCD, 4.4), .quant = F(0x43DC0000, 440), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDA9, 0.9999643),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, band-pass at 493.9 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AA29FC, 21780.992), .filterFreq = F(0x43F6F333, 493.9),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x409E0C49, 4.9389997),
        .phaseDist = F(0x409E0C49, 4.9389997), .quant = F(0x43F6F333, 493.9),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDEA, 0.9999682),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, band-pass at 523.3 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46B44B0F, 23077.53), .filterFreq = F(0x4402D333, 523.3),
        .filterQ = F(0x43480000, 200), .DCoffset = F(0x40A774BC, 5.233),
        .phaseDist = F(0x40A774BC, 5.233), .quant = F(0x4402D333, 523.3),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFE08, 0.99996996),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F599999, 0.84999996), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41A00000, 20), F(0x41A00000, 20)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Each ratio again comes from the row's stored centre over 261.59998: 392 / 261.6 = 1.4984711
    // for row 4 and 523.3 / 261.6 = 2.0003824 for row 7. The 440 and 523.3 rows use the same
    // 1.6819574 and 2.0003824 ratios as in Cdim7.
    writeSlider(p, 0, "Bandpass Frq Hz",
                F(0x41A00000, 20), F(0x447A0000, 1000), F(0x4382CCCC, 261.59998),
                {{link(0, 13)}, {link(1, 13), F(0x3F8FB4D8, 1.1227064)},
                 {link(2, 13), F(0x3FA145AD, 1.2599388)}, {link(3, 13), F(0x3FAADCC6, 1.3348625)},
                 {link(4, 13), F(0x3FBFCDE7, 1.4984711)}, {link(5, 13), F(0x3FD74A61, 1.6819574)},
                 {link(6, 13), F(0x3FF1A9E4, 1.8879972)},
                 {link(7, 13), F(0x40000644, 2.0003824)}}, PastEnd::One);
    // Q of all eight rows, 100 to 200. The default 200 is at the top of the range.
    writeSlider(p, 1, "Filter Q", F(0x42C80000, 100), F(0x43480000, 200), F(0x43480000, 200),
                {{link(0, 14)}, {link(1, 14)}, {link(2, 14)}, {link(4, 14)}, {link(5, 14)},
                 {link(6, 14)}, {link(3, 14)}, {link(7, 14)}}, PastEnd::One);
    // Self-feedback of all eight rows at a factor of 1, 0 to 99 on the ×100 scale. The default is
    // 85.041.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x42C60000, 99), F(0x42AA14FE, 85.041),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)},
                 {link(6, 18)}, {link(3, 18)}, {link(7, 18)}}, PastEnd::One);
    // Sixteen links cover both sides of all eight rows. The default 2000 matches the stored 20,
    // and the range goes up to 30.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x453B8000, 3000), F(0x44FA0000, 2000),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}, {link(2, 25)},
                 {link(2, 26)}, {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}, {link(3, 25)}, {link(3, 26)}, {link(7, 25)},
                 {link(7, 26)}});
}

// 101: VelvetChimes - Octs
void writeVelvetChimesOcts(ZrnPreset& p) {
    // The VelvetChimes layout tuned in octaves, from 55 Hz in row 0 doubling up to 7040 Hz in row
    // 7, with Q 40, self-feedback 0.5 and gain 10. TC runs from 2425.5 to 310464.03, each 44.1
    // times its row's centre.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "VelvetChimes - Octs",
               "8 Resonators are tuned to A1, A2... A8. The resulting effect is related to that "
               "produced by singing into a piano with the damper pedal on.");
    // Row 0: stereo input, band-pass at 55 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45179801, 2425.5002), .filterFreq = F(0x425C0000, 55),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x3F0CCCCD, 0.55),
        .phaseDist = F(0x3F0CCCCD, 0.55), .quant = F(0x425C0000, 55), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FED46, 0.99971426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 110 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45979801, 4851.0005), .filterFreq = F(0x42DC0000, 110),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x3F8CCCCD, 1.1),
        .phaseDist = F(0x3F8CCCCD, 1.1), .quant = F(0x42DC0000, 110), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF6A3, 0.9998571),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 220 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46179801, 9702.001), .filterFreq = F(0x435C0000, 220),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x400CCCCD, 2.2),
        .phaseDist = F(0x400CCCCD, 2.2), .quant = F(0x435C0000, 220), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFB51, 0.99992853),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, band-pass at 440 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46979801, 19404.002), .filterFreq = F(0x43DC0000, 440),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x408CCCCD, 4.4),
        .phaseDist = F(0x408CCCCD, 4.4), .quant = F(0x43DC0000, 440), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDA9, 0.9999643),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 880 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47179801, 38808.004), .filterFreq = F(0x445C0000, 880),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x410CCCCD, 8.8),
        .phaseDist = F(0x410CCCCD, 8.8), .quant = F(0x445C0000, 880), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFED4, 0.9999821),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, band-pass at 1760 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47979801, 77616.01), .filterFreq = F(0x44DC0000, 1760),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x418CCCCD, 17.6),
        .phaseDist = F(0x418CCCCD, 17.6), .quant = F(0x44DC0000, 1760), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF6A, 0.99999106),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, band-pass at 3520 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48179801, 155232.02), .filterFreq = F(0x455C0000, 3520),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x420CCCCD, 35.2),
        .phaseDist = F(0x420CCCCD, 35.2), .quant = F(0x455C0000, 3520), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFB5, 0.9999955),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, band-pass at 7040 Hz; mod A: mix into itself; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48979801, 310464.03), .filterFreq = F(0x45DC0000, 7040),
        .filterQ = F(0x42200000, 40), .DCoffset = F(0x428CCCCD, 70.4),
        .phaseDist = F(0x428CCCCD, 70.4), .quant = F(0x45DC0000, 7040), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFDB, 0.9999978),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The factors are powers of two, from 1 up to 128 on row 7, so each row stays an exact octave
    // multiple of row 0: the default 55 gives 55 × 128 = 7040 for row 7. At the slider's floor of
    // 20, the rows span 20 to 2560 Hz.
    writeSlider(p, 0, "Bandpass Frq Hz", F(0x41A00000, 20), F(0x43FA0000, 500), F(0x425C0000, 55),
                {{link(0, 13)}, {link(1, 13), F(0x40000000, 2)}, {link(2, 13), F(0x40800000, 4)},
                 {link(3, 13), F(0x41000000, 8)}, {link(4, 13), F(0x41800000, 16)},
                 {link(5, 13), F(0x42000000, 32)}, {link(6, 13), F(0x42800000, 64)},
                 {link(7, 13), F(0x43000000, 128)}});
    // Q of all eight rows, 10 to 200. The default 40 is the stored value.
    writeSlider(p, 1, "Filter Q", F(0x41200000, 10), F(0x43480000, 200), F(0x42200000, 40),
                {{link(0, 14)}, {link(1, 14)}, {link(2, 14)}, {link(4, 14)}, {link(5, 14)},
                 {link(6, 14)}, {link(3, 14)}, {link(7, 14)}});
    // Self-feedback on the ×100 scale, 0 to 70. The default 50 matches the stored 0.5.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x428C0000, 70), F(0x42480000, 50),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)},
                 {link(6, 18)}, {link(3, 18)}, {link(7, 18)}});
    // Sixteen links cover both sides of all eight rows. The default 1000 matches the stored 10.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}, {link(2, 25)},
                 {link(2, 26)}, {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}, {link(3, 25)}, {link(3, 26)}, {link(7, 25)},
                 {link(7, 26)}});
}

// 102: Water Drips
void writeWaterDrips(ZrnPreset& p) {
    // Row 1 holds noise values for 120 ms at a time, and each held value both mixes into row 2 and
    // moves row 2's centre at 0.9. Row 0, a silent noise row, changes row 1's hold time through
    // kModSH at 0.95. Row 2 band-passes what it receives at 1000 Hz with Q 180 and mixes into row
    // 3 at an amount of 10. Row 3, a power of 1, is the wet output. Row 7 is a dryRow built from
    // zeros.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Water Drips",
               "Watery resonant filter plops whose timing and frequency are controlled by "
               "sampling and holding white noise");
    // Row 0: noise, no process; mod A: hold time of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModSH, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F733333, 0.95), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: noise, sample and hold every 120 ms; mod A: mix into row 2; mod B: filter frequency of
    // row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45A56000, 5292), .filterFreq = F(0x42F00000, 120), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F999999, 1.1999999), .phaseDist = F(0x3F999999, 1.1999999),
        .quant = F(0x42F00000, 120), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF76B, 0.99986905),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModFilterFrq}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, band-pass at 1000.00006 Hz; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4401, 44100.004), .filterFreq = F(0x447A0001, 1000.00006),
        .filterQ = F(0x43340000, 180), .DCoffset = F(0x41200000, 10),
        .phaseDist = F(0x41200000, 10), .quant = F(0x447A0001, 1000.00006),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40E00000, 7), F(0x40E00000, 7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, raised to the power 1; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4, 5 and 6 are off.
    writeRowsOff(p, {4, 5, 6});
    // Hold time of row 1, 0 to 300 ms. The default 120 is the stored value, with TC 5292.
    writeSlider(p, 0, "S/H Time ms", F(0x00000000, 0), F(0x43960000, 300), F(0x42F00000, 120),
                {{link(1, 13)}});
    // The default 95 is row 0's first modAmp of 0.95, the amount on the hold time, on the ×100
    // scale up to 200.
    writeSlider(p, 1, "S/H Mod depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42BE0000, 95),
                {{link(0, 18)}});
    // Centre of row 2, 30 to 2000 Hz. The default 1000.00006 is the stored value.
    writeSlider(p, 2, "Bandpass frq hz",
                F(0x41F00000, 30), F(0x44FA0000, 2000), F(0x447A0001, 1000.00006),
                {{link(2, 13)}});
    // Q of row 2, 0 to 200. The default 180 is the stored value.
    writeSlider(p, 3, "Bandpass Q", F(0x00000000, 0), F(0x43480000, 200), F(0x43340000, 180),
                {{link(2, 14)}});
    // The default 90 is row 1's second modAmp of 0.9, the amount on row 2's centre. Row 1's first
    // amount, the mix into row 2, has no slider.
    writeSlider(p, 4, "FiltMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(1, 21)}});
    // Wet row 3 on both sides. The default 100 matches the stored 1.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(3, 25)}, {link(3, 26)}});
    // Dry row 7 on both sides. The default 0 matches the zeros passed to its dryRow.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 103: Winchester Wah
void writeWinchesterWah(ZrnPreset& p) {
    // Two chains, each an envelope follower driving a distortion and a low-pass, both wet. Row 0
    // (20 ms) moves row 1's power at 0.95 and row 2's cutoff at 0.9; row 1 raises the input to 1.4
    // and feeds row 2's low-pass at 1500 Hz, Q 3. Row 4 (30 ms) moves row 5's power at 0.95 and
    // row 6's cutoff at 0.099999994; row 5 raises the input to 1.1999999 and feeds row 6's
    // low-pass at 4000 Hz, Q 1. Rows 2 and 6 reach the output at 1.15. There is no dry row.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Winchester Wah",
               "We track the amplitude envelope of the input and use it to control  2 power "
               "distortions and lowpass cutoff frequencies.");
    // Row 0: stereo input, envelope follower over 20 ms; mod A: power of row 1; mod B: filter
    // frequency of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x445C8001, 882.00006), .filterFreq = F(0x41A00000, 20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E4CCCCC, 0.19999999),
        .phaseDist = F(0x3E4CCCCC, 0.19999999), .quant = F(0x41A00000, 20),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FCC84, 0.9992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModFilterFrq}, .dest = {1, 2},
        .modAmp = {F(0x3F733333, 0.95), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, raised to the power 1.4; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4276F5C3, 61.74), .filterFreq = F(0x3FB33333, 1.4), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C656041, 0.0139999995), .phaseDist = F(0x3C656041, 0.0139999995),
        .quant = F(0x3FB33333, 1.4), .power = F(0x3FB33333, 1.4),
        .envFolFract = F(0x3F7D245A, 0.98883593),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 1500.0001 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47813301, 66150.01), .filterFreq = F(0x44BB8001, 1500.0001),
        .filterQ = F(0x40400000, 3), .DCoffset = F(0x41700001, 15.000001),
        .phaseDist = F(0x41700001, 15.000001), .quant = F(0x44BB8001, 1500.0001),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF50, 0.9999895),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, envelope follower over 30 ms; mod A: power of row 5; mod B: filter
    // frequency of row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModFilterFrq}, .dest = {5, 6},
        .modAmp = {F(0x3F733333, 0.95), F(0x3DCCCCCC, 0.099999994)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, raised to the power 1.1999999; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4253AE14, 52.92), .filterFreq = F(0x3F999999, 1.1999999),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C449BA5, 0.011999999),
        .phaseDist = F(0x3C449BA5, 0.011999999), .quant = F(0x3F999999, 1.1999999),
        .power = F(0x3F999999, 1.1999999), .envFolFract = F(0x3F7CAB35, 0.9869874),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, low-pass at 4000.0005 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x482C4401, 176400.02), .filterFreq = F(0x457A0002, 4000.0005),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x42200001, 40.000004),
        .phaseDist = F(0x42200001, 40.000004), .quant = F(0x457A0002, 4000.0005),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFFBE, 0.99999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 and 7 are off.
    writeRowsOff(p, {3, 7});
    // Row 1 takes the slider value as it is and row 5 takes it × 0.8571428, so the default 1.4
    // gives 1.4 and 1.2, as stored. At the top of 3, row 5 reaches about 2.57.
    writeSlider(p, 0, "Power Distort", F(0x00000000, 0), F(0x40400000, 3), F(0x3FB33333, 1.4),
                {{link(1, 13)}, {link(5, 13), F(0x3F5B6DB6, 0.8571428)}});
    // First amounts of both followers. The default 95 matches the stored 0.95 in rows 0 and 4.
    writeSlider(p, 1, "PowMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42BE0000, 95),
                {{link(0, 18)}, {link(4, 18)}});
    // Second amounts, row 0 at a factor of 1 and row 4 at 0.11111111. The default 90 gives 0.9 and
    // 90 × 0.1111 = 10, which is the stored 0.099999994.
    writeSlider(p, 2, "FilterMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(0, 21)}, {link(4, 21), F(0x3DE38E39, 0.11111111)}});
    // Row 2 takes the slider value and row 6 takes it × 2.6666667, so the default 1500 gives 1500
    // and 4000, as stored. At the top of 4000, row 6 is set to about 10667.
    writeSlider(p, 3, "Lowpass Freq hz",
                F(0x41A00000, 20), F(0x457A0000, 4000), F(0x44BB8001, 1500.0001),
                {{link(2, 13)}, {link(6, 13), F(0x402AAAAB, 2.6666667)}});
    // Gain of row 2 on both sides. The default 115 matches the stored 1.15.
    writeSlider(p, 4, "LowFreq Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E60000, 115),
                {{link(2, 25)}, {link(2, 26)}});
    // Gain of row 6 on both sides, with the same 115 default and 0 to 200 range as row 2's.
    writeSlider(p, 5, "HiFreq Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E60000, 115),
                {{link(6, 25)}, {link(6, 26)}});
}

// 104: Wind Noise
void writeWindNoise(ZrnPreset& p) {
    // Surf Noise's layout, with the same frequencies, LFO ring and start phases, but narrower
    // bands and more gain: Q 7 on rows 0, 4 and 6, 4.666667 on row 2, and each noise row out at 2.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Wind Noise",
               "Creates wind sounds from multiple white noise signals  through swept bandpass "
               "filters.");
    // Row 0: noise, band-pass at 450 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x469B0A00, 19845), .filterFreq = F(0x43E10000, 450), .filterQ = F(0x40E00000, 7),
        .DCoffset = F(0x40900000, 4.5), .phaseDist = F(0x40900000, 4.5),
        .quant = F(0x43E10000, 450), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDB6, 0.9999651),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: triangle at 0.1 Hz, no process; mod A: filter frequency of row 0; mod B: frequency of
    // row 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {0, 3},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: noise, band-pass at 900 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x471B0A00, 39690), .filterFreq = F(0x44610000, 900),
        .filterQ = F(0x40955556, 4.666667), .DCoffset = F(0x41100000, 9),
        .phaseDist = F(0x41100000, 9), .quant = F(0x44610000, 900), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEDB, 0.99998254),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: triangle at 0.2 Hz, no process; mod A: filter frequency of row 2; mod B: frequency of
    // row 5; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCD, 0.2),
        .initPhase = F(0x408103C6, 4.0317106),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {2, 5},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x408103C6, 4.0317106), F(0x408103C6, 4.0317106)},
    });
    // Row 4: noise, band-pass at 300 Hz; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x464EB801, 13230.001), .filterFreq = F(0x43960000, 300),
        .filterQ = F(0x40E00000, 7), .DCoffset = F(0x40400000, 3), .phaseDist = F(0x40400000, 3),
        .quant = F(0x43960000, 300), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFC91, 0.9999476),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: triangle at 0.3 Hz, no process; mod A: filter frequency of row 4; mod B: frequency of
    // row 7; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E99999A, 0.3),
        .initPhase = F(0x3F449809, 0.7679449),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {4, 7},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F666666, 0.9)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x3F449809, 0.7679449), F(0x3F449809, 0.7679449)},
    });
    // Row 6: noise, band-pass at 200 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x40E00000, 7),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: triangle at 0.5 Hz, no process; mod A: filter frequency of row 6; mod B: frequency of
    // row 1; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .initPhase = F(0x4009646F, 2.146755),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {6, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F4CCCCC, 0.79999995)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x4009646F, 2.146755), F(0x4009646F, 2.146755)},
    });
    // Same factors as Surf Noise (row 4 × 1, row 0 × 1.5, row 2 × 3, row 6 × 0.6666667) over 40 to
    // 1000 Hz. The default 300 gives the stored 300, 450, 900 and 200.
    writeSlider(p, 0, "Filter Cutoffs", F(0x42200000, 40), F(0x447A0000, 1000), F(0x43960000, 300),
                {{link(4, 13)}, {link(0, 13), F(0x3FC00000, 1.5)}, {link(2, 13), F(0x40400000, 3)},
                 {link(6, 13), F(0x3F2AAAAB, 0.6666667)}});
    // Row 2 again takes two thirds: the default 7 gives 7 on rows 0, 4 and 6 and 4.666667 on row
    // 2. The range is 5 to 25.
    writeSlider(p, 1, "Filter Q slope", F(0x40A00000, 5), F(0x41C80000, 25), F(0x40E00000, 7),
                {{link(0, 14)}, {link(4, 14)}, {link(2, 14), F(0x3F2AAAAB, 0.6666667)},
                 {link(6, 14)}});
    // Same rate factors as Surf Noise over 0.2 to 2 Hz. At the floor of 0.2, the triangles run at
    // 0.2, 0.12, 0.04 and 0.08 Hz.
    writeSlider(p, 2, "LFO Freqs Hz", F(0x3E4CCCCD, 0.2), F(0x40000000, 2), F(0x3F000000, 0.5),
                {{link(7, 8)}, {link(5, 8), F(0x3F19999A, 0.6)}, {link(1, 8), F(0x3E4CCCCD, 0.2)},
                 {link(3, 8), F(0x3ECCCCCD, 0.4)}});
    // The same eight links and factors as Surf Noise's depth slider. The default 90 gives the
    // stored 0.7, 0.9, 0.5 and 0.79999995.
    writeSlider(p, 3, "Bndpass ModDpth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(1, 21)}, {link(1, 18), F(0x3F471C72, 0.7777778)},
                 {link(3, 18), F(0x3F471C72, 0.7777778)}, {link(3, 21)},
                 {link(5, 18), F(0x3F471C72, 0.7777778)}, {link(5, 21)},
                 {link(7, 18), F(0x3F0E38E4, 0.5555556)}, {link(7, 21), F(0x3F638E39, 0.8888889)}});
    // Both sides of the four noise rows. The default 200 matches the stored 2.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(0, 25)}, {link(0, 26)}, {link(2, 25)}, {link(2, 26)}, {link(4, 25)},
                 {link(4, 26)}, {link(6, 25)}, {link(6, 26)}});
}

}  // namespace

// Fills 27 consecutive programs starting at programs[firstIndex], one writer per slot in the order
// of the bank comments above. It returns the next free index so the caller can place the next
// category after it. Nothing here checks the array's size, so the caller must supply at least
// firstIndex + 27 entries.
int32_t fillFilterEffectsPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Offset 0 is Auto-Wah, bank 78 in the comment on its writer. Each offset below is its bank
    // number minus 78, so the list runs in bank order up to 104.
    writeAutoWah(programs[firstIndex + 0]);
    writeBooHooWah(programs[firstIndex + 1]);
    writeBullhorn(programs[firstIndex + 2]);
    writeChopper(programs[firstIndex + 3]);
    writeDualSweptLowpass(programs[firstIndex + 4]);
    writeEnvFolWah(programs[firstIndex + 5]);
    writeFourFoldWah(programs[firstIndex + 6]);
    writeHorkizer(programs[firstIndex + 7]);
    writeMegaphone(programs[firstIndex + 8]);
    // Offset 9 is bank 87; the writers before and after it keep the same offset-to-bank rule.
    writePsychoacousticBassBoost(programs[firstIndex + 9]);
    writeQuadSweptLowpass(programs[firstIndex + 10]);
    writeRandomSHFilter(programs[firstIndex + 11]);
    writeSHModFilterBlips(programs[firstIndex + 12]);
    // Offset 13 is bank 91, the first of the two noise-texture programs that use all eight rows;
    // Wind Noise at offset 26 is the other.
    writeSurfNoise(programs[firstIndex + 13]);
    writeSweptBandpass(programs[firstIndex + 14]);
    writeSweptLowpass(programs[firstIndex + 15]);
    writeSwept4PoleLowpass(programs[firstIndex + 16]);
    writeTriggeredWah(programs[firstIndex + 17]);
    writeTriggeredWahDist(programs[firstIndex + 18]);
    writeUFODescending(programs[firstIndex + 19]);
    // Offsets 20 to 23 are the four VelvetChimes programs, banks 98 to 101, which share one
    // eight-resonator layout.
    writeVelvetChimesAMaj(programs[firstIndex + 20]);
    writeVelvetChimesCdim7(programs[firstIndex + 21]);
    writeVelvetChimesCMaj(programs[firstIndex + 22]);
    writeVelvetChimesOcts(programs[firstIndex + 23]);
    writeWaterDrips(programs[firstIndex + 24]);
    writeWinchesterWah(programs[firstIndex + 25]);
    // Offset 26 is bank 104, the last slot this function fills, one below the index it returns.
    writeWindNoise(programs[firstIndex + 26]);
    // 27 is the number of writer calls above. Adding or removing a program means changing both
    // this count and the offsets; otherwise the next category's first program lands on the wrong
    // slot or overwrites one written here.
    return firstIndex + 27;
}
