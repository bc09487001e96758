// Test Tones: signal generators: mains hum added to the input, a stack of
// harmonics, click tracks in beats per minute, the open strings of a guitar, a sine
// sweep, a tone generator with four wave shapes, and white noise.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Every writeTexts call below passes this string as the category, so all eight programs share one
// category label, and changing it here renames the whole group.
constexpr char kCategory[] = "Test Tones";

// 266: Add 50/60-cycle Hum
void writeAdd5060CycleHum(ZrnPreset& p) {
    // Every program in this group writes the same header with a maximum delay of 1 sample; only
    // the texts, rows and sliders differ between programs. Signal path here: row 0 passes the
    // stereo input to both outputs at 1.2. Row 1 adds a 60 Hz sine, raised to the power 0.5, to
    // both outputs at 0.2. Both mod slots of both rows are kModNone, so neither row feeds another.
    writeHeader(p, {.maxDelaySamples = 1});
    // The harmonics the description mentions come only from the power shaping on row 1, which
    // slider 1 controls; no other oscillator row is written.
    writeTexts(p, kCategory, "Add 50/60-cycle Hum",
               "This adds 50 or 60 cycle hum, with optional harmonics.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine at 60 Hz, raised to the power 0.5; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x42700000, 60), .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3BA3D70A, 0.005),
        .phaseDist = F(0x3BA3D70A, 0.005), .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0 and 1 are written above, so the other six are turned off. Each program lists exactly
    // the row indices it does not write, so indices 0 to 7 are each set once per program.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Slider 0 drives field 8 of row 1. With no link factor given, the stored frequency equals the
    // slider value: the default 60 matches row 1's stored 60 Hz, and the 50 to 60 range spans both
    // mains rates.
    writeSlider(p, 0, "Hum Freq hz", F(0x42480000, 50), F(0x42700000, 60), F(0x42700000, 60),
                {{link(1, 8)}});
    // Field 13 of row 1 carries the shaping amount. The default 0.5 is stored unscaled as that
    // row's power, and the same 0.5 also sits in its filterFreq and quant. DCoffset and phaseDist
    // hold 0.005, which is 0.5 / 100, and TC holds 22.05, which is 0.005 x 4410.
    writeSlider(p, 1, "Power Distort%", F(0x00000000, 0), F(0x41200000, 10), F(0x3F000000, 0.5),
                {{link(1, 13)}});
    // Fields 25 and 26 line up with the two chanOutAmp entries, one per channel. Mix sliders store
    // their value divided by 100: the default 20 appears above as 0.2 in both of row 1's output
    // amplitudes.
    writeSlider(p, 2, "Hum Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x41A00000, 20),
                {{link(1, 25)}, {link(1, 26)}});
    // The same scaling applies to input row 0: 120.00001 becomes the stored 1.2, so at load the
    // input sits at 1.2 and the hum at 0.2.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(0, 25)}, {link(0, 26)}});
}

// 267: Additive Synthesis
void writeAdditiveSynthesis(ZrnPreset& p) {
    // Eight sine rows at 100, 200, up to 800 Hz, each sent straight to both outputs, with no
    // modulation between rows. The stored amplitudes halve from one row to the next: 2, 1, 0.5,
    // 0.25, 0.125, then about 0.062, 0.031 and 0.016. All eight rows are used, so this program has
    // no writeRowsOff call.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Additive Synthesis",
               "Slider A controls the frequency of the fundamental tone. The remaining sliders "
               "control the relative amplitudes of various harmonics.");
    // Row 0: sine at 100 Hz, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .oct = 4,
        .freq = F(0x42C80000, 100), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine at 200 Hz, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .oct = 4,
        .freq = F(0x43480000, 200), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine at 300 Hz, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .oct = 4,
        .freq = F(0x43960000, 300), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: sine at 400 Hz, no process; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .oct = 4,
        .freq = F(0x43C80000, 400), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 500 Hz, no process; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .oct = 4,
        .freq = F(0x43FA0000, 500), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E000000, 0.125), F(0x3E000000, 0.125)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: sine at 600 Hz, no process; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .oct = 4,
        .freq = F(0x44160000, 600), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3D7DF3B5, 0.061999995), F(0x3D7DF3B5, 0.061999995)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 700 Hz, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .oct = 4,
        .freq = F(0x442F0000, 700), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3CFDF3B5, 0.030999998), F(0x3CFDF3B5, 0.030999998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: sine at 800 Hz, no process; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x44480000, 800), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3C83126E, 0.015999999), F(0x3C83126E, 0.015999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // One slider retunes all eight rows by writing field 8 of each row scaled by the row's factor.
    // The factors 2 to 8 are the harmonic numbers, and row 0 omits one, so the stored defaults are
    // the slider's 100 times 1 through 8, giving 100 to 800 Hz. A new harmonic row would need its
    // own link here to follow the fundamental.
    writeSlider(p, 0, "Fund. Freq Hz", F(0x41A00000, 20), F(0x43FA0000, 500), F(0x42C80000, 100),
                {{link(0, 8)}, {link(1, 8), F(0x40000000, 2)}, {link(2, 8), F(0x40400000, 3)},
                 {link(3, 8), F(0x40800000, 4)}, {link(4, 8), F(0x40A00000, 5)},
                 {link(5, 8), F(0x40C00000, 6)}, {link(6, 8), F(0x40E00000, 7)},
                 {link(7, 8), F(0x41000000, 8)}}, PastEnd::One);
    // Row 0 is the fundamental, and the default 200 / 100 gives its stored amplitude of 2. This is
    // the only program that passes PastEnd::One; every other writeSlider call in the group leaves
    // that argument out.
    writeSlider(p, 1, "1st Harm Vol", F(0x00000000, 0), F(0x43960000, 300), F(0x43480000, 200),
                {{link(0, 25)}, {link(0, 26)}}, PastEnd::One);
    // Labels count the fundamental as the first harmonic, so each label number is the row index
    // plus one. This slider drives row 1 at 200 Hz: 100 / 100 = 1, as stored.
    writeSlider(p, 2, "2ndHarm Vol", F(0x00000000, 0), F(0x43960000, 300), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}}, PastEnd::One);
    // Row 2 at 300 Hz: the default 50 gives the stored 0.5.
    writeSlider(p, 3, "3rdHarm Vol", F(0x00000000, 0), F(0x43960000, 300), F(0x42480000, 50),
                {{link(2, 25)}, {link(2, 26)}}, PastEnd::One);
    // One slider sets rows 3, 5 and 7 (400, 600 and 800 Hz) with factors 1, 0.248 and 0.064. Trace
    // at the default 25: row 3 gets 25 / 100 = 0.25, row 5 gets 0.25 x 0.248 = 0.062, and row 7
    // gets 0.25 x 0.064 = 0.016, which are the amplitudes stored above. The numbers 4, 6 and 8 in
    // the label are harmonic numbers, not row indices.
    writeSlider(p, 4, "4,6,8 Vol", F(0x00000000, 0), F(0x43960000, 300), F(0x41C80000, 25),
                {{link(3, 25)}, {link(3, 26)}, {link(5, 25), F(0x3E7DF3B6, 0.248)},
                 {link(5, 26), F(0x3E7DF3B6, 0.248)}, {link(7, 25), F(0x3D83126E, 0.063999996)},
                 {link(7, 26), F(0x3D83126E, 0.063999996)}}, PastEnd::One);
    // The same scheme for rows 4 and 6 (500 and 700 Hz). The default 12.5 gives row 4 0.125 and
    // row 6 0.125 x 0.248 = 0.031, matching the stored 0.030999998.
    writeSlider(p, 5, "5,7 Vol", F(0x00000000, 0), F(0x43960000, 300), F(0x41480000, 12.5),
                {{link(4, 25)}, {link(4, 26)}, {link(6, 25), F(0x3E7DF3B6, 0.248)},
                 {link(6, 26), F(0x3E7DF3B6, 0.248)}}, PastEnd::One);
}

// 268: Click Track
void writeClickTrack(ZrnPreset& p) {
    // The chain runs 0 to 1 to 2 to 4. Row 0's phase-shaped saw at the beat rate mixes through mod
    // slot A into row 1, which raises it to the power 50. Row 1 mixes into row 2, a high-pass at
    // 600 Hz with Q 12, and row 2 mixes into row 4 at mod amplitude 10. Rows 0 to 2 leave
    // chanOutBtn unset, so they are heard only through row 4 and the chain.
    writeHeader(p, {.maxDelaySamples = 1});
    // The stored frequency and shaping fields keep the same ratios as elsewhere in this file. On
    // row 0, quant 150 goes with DCoffset 1.5 and TC 6615, and on row 2, 600 goes with 6 and
    // 26460.
    writeTexts(p, kCategory, "Click Track",
               "Simple click-track generator.");
    // Row 0: saw at 1.6666667 Hz (100.00001 BPM), phase shaping 1.5; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcPhaseShape, .fBtn = 3, .note = 9, .oct = 4,
        .freq = F(0x3FD55556, 1.6666667), .TC = F(0x45CEB801, 6615.0005),
        .filterFreq = F(0x43160000, 150), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FC00000, 1.5), .phaseDist = F(0x3FC00000, 1.5),
        .quant = F(0x43160000, 150), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 3,
    });
    // Row 1: no source, raised to the power 50; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F000000, 0.5),
        .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50), .power = F(0x42480000, 50),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, high-pass at 600 Hz; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .filterQ = F(0x41400000, 12),
        .DCoffset = F(0x40C00000, 6), .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {4, 3},
        .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: no source, raised to the power 1; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3, 5 and 6 take no part in the chain, because row 2 names row 4 directly as its mix
    // destination.
    writeRowsOff(p, {3, 5, 6});
    // Row 0 uses fBtn 3 and kHzRptsS 3. Its field 8 holds the rate in Hz while this slider reads
    // beats per minute: the default 100 corresponds to the stored 1.6666667 Hz, which is 100 / 60.
    writeSlider(p, 0, "BeatsPer Minute", F(0x41F00000, 30), F(0x43960000, 300), F(0x42C80000, 100),
                {{link(0, 8)}});
    // Field 13 of row 1 takes the shaping amount unscaled: the default 50 equals that row's power
    // of 50, and its DCoffset and TC of 0.5 and 2205 follow the same ratios.
    writeSlider(p, 1, "Power shaping", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(1, 13)}});
    // The slider drives field 13 of row 2, whose process is kProcHighPass. Its default 600 matches
    // the 600 Hz stored in that row's filterFreq and quant.
    writeSlider(p, 2, "Lowpass freq Hz", F(0x42700000, 60), F(0x44960000, 1200), F(0x44160000, 600),
                {{link(2, 13)}});
    // Field 14 of row 2 takes the Q. The default 12 matches the stored filterQ and sits in the
    // middle of the 0 to 24 range.
    writeSlider(p, 3, "Lowpass Q", F(0x00000000, 0), F(0x41C00000, 24), F(0x41400000, 12),
                {{link(2, 14)}});
    // Row 4 is the end of the chain and the only processed row sent to the outputs: 50 / 100 gives
    // the stored 0.5 on both channels.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42480000, 50),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is built by dryRow with both amplitudes 0, so the input is muted at load, in agreement
    // with this slider's default of 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 269: Guitar Tuning
void writeGuitarTuning(ZrnPreset& p) {
    // Six sine rows at about 82.4, 110, 146.8, 196, 246.9 and 329.6 Hz each go straight to both
    // outputs, and the dry input sits on row 7. Rows 0 to 2 pass through raise-to-power at 1.4,
    // 1.2 and 1.1, while rows 4 to 6 use no process. These rows set kNoteBtnS and leave fBtn
    // unset. Only row 0 starts with a non-zero amplitude (1.75), so a single tone sounds at load.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Guitar Tuning",
               "Guitar tuning pitches");
    // Row 0: sine at 82.40686 Hz, raised to the power 1.4; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .note = 4, .oct = 2,
        .freq = F(0x42A4D050, 82.40686), .TC = F(0x4276F5C3, 61.74),
        .filterFreq = F(0x3FB33333, 1.4), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C656041, 0.0139999995), .phaseDist = F(0x3C656041, 0.0139999995),
        .quant = F(0x3FB33333, 1.4), .power = F(0x3FB33333, 1.4),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE00000, 1.75), F(0x3FE00000, 1.75)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine at 109.99997 Hz, raised to the power 1.1999999; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .note = 9, .oct = 2,
        .freq = F(0x42DBFFFC, 109.99997), .TC = F(0x4253AE14, 52.92),
        .filterFreq = F(0x3F999999, 1.1999999), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C449BA5, 0.011999999), .phaseDist = F(0x3C449BA5, 0.011999999),
        .quant = F(0x3F999999, 1.1999999), .power = F(0x3F999999, 1.1999999),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine at 146.83235 Hz, raised to the power 1.0999999; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .note = 2, .oct = 3,
        .freq = F(0x4312D515, 146.83235), .TC = F(0x42420A3D, 48.51),
        .filterFreq = F(0x3F8CCCCC, 1.0999999), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C343957, 0.010999999), .phaseDist = F(0x3C343957, 0.010999999),
        .quant = F(0x3F8CCCCC, 1.0999999), .power = F(0x3F8CCCCC, 1.0999999),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 195.99767 Hz, no process; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .note = 7, .oct = 3,
        .freq = F(0x4343FF67, 195.99767), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: sine at 246.9416 Hz, no process; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .note = 11, .oct = 3,
        .freq = F(0x4376F10D, 246.9416), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 329.6275 Hz, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .note = 4, .oct = 4,
        .freq = F(0x43A4D052, 329.6275), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 3 is skipped, so the G tone sits on row 4 and each later tone is one row higher than its
    // slider index.
    writeRowsOff(p, {3});
    // Low E drives row 0: 175 / 100 gives the stored 1.75. All seven sliders share the 0 to 350
    // range, so any row can reach 3.5.
    writeSlider(p, 0, "Low E volume", F(0x00000000, 0), F(0x43AF0000, 350), F(0x432F0000, 175),
                {{link(0, 25)}, {link(0, 26)}});
    // This default of 0, and each default of 0 below, matches a stored amplitude of 0 on the
    // linked row.
    writeSlider(p, 1, "A volume", F(0x00000000, 0), F(0x43AF0000, 350), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 2, "D volume", F(0x00000000, 0), F(0x43AF0000, 350), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
    // Slider index 3 targets row 4 because row 3 is off. Slider and row indices are independent,
    // so each link must name its row explicitly.
    writeSlider(p, 3, "G volume", F(0x00000000, 0), F(0x43AF0000, 350), F(0x00000000, 0),
                {{link(4, 25)}, {link(4, 26)}});
    writeSlider(p, 4, "B volume", F(0x00000000, 0), F(0x43AF0000, 350), F(0x00000000, 0),
                {{link(5, 25)}, {link(5, 26)}});
    writeSlider(p, 5, "High E volume", F(0x00000000, 0), F(0x43AF0000, 350), F(0x00000000, 0),
                {{link(6, 25)}, {link(6, 26)}});
    // Row 7 comes from dryRow, and this slider is the only way to bring the input into the mix.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43AF0000, 350), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 270: Polyrhythmic Click Track
void writePolyrhythmicClickTrack(ZrnPreset& p) {
    // Five saws run at 1 to 5 times the base rate, each with initial phase pi and each high-passed
    // at 200 Hz times its multiple with Q 12. All five mix through mod slot A into row 7, the only
    // row with output buttons set. A saw's mod amplitude acts as its on or off switch: at load
    // rows 1 and 2 carry about 10 and rows 0, 3 and 4 carry 0, so only the 2x and 3x clicks sound.
    writeHeader(p, {.maxDelaySamples = 1});
    // The "1st slider" in the description is Base BPM at index 0. Turning a multiple off means
    // setting its level slider to 0, which zeroes that row's mod amplitude.
    writeTexts(p, kCategory, "Polyrhythmic Click Track",
               "Experiment with polyrhythms. 1st slider controls the overall rate. Use "
               "remaining sliders to turn multiples of that rate on or off.");
    // Row 0: saw at 1 Hz (60 BPM), high-pass at 200 Hz; mod A: mix into row 7; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcHighPass, .fBtn = 3, .note = 9, .oct = 4,
        .freq = F(0x3F800000, 1), .initPhase = F(0x40490FDB, 3.1415927), .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .filterQ = F(0x41400000, 12),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {7, 1},
        .modAmp = {F(0x00000000, 0), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 3,
    });
    // Row 1: saw at 2 Hz (120 BPM), high-pass at 400 Hz; mod A: mix into row 7; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcHighPass, .fBtn = 3, .note = 9, .oct = 4,
        .freq = F(0x40000000, 2), .initPhase = F(0x40490FDB, 3.1415927), .TC = F(0x4689D000, 17640),
        .filterFreq = F(0x43C80000, 400), .filterQ = F(0x41400000, 12),
        .DCoffset = F(0x40800000, 4), .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {7, 2},
        .modAmp = {F(0x411FFFFF, 9.999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 2: saw at 3.0000005 Hz (180.00003 BPM), high-pass at 600 Hz; mod A: mix into row 7;
    // silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcHighPass, .fBtn = 3, .note = 9, .oct = 4,
        .freq = F(0x40400002, 3.0000005), .initPhase = F(0x40490FDB, 3.1415927),
        .TC = F(0x46CEB801, 26460.002), .filterFreq = F(0x44160000, 600),
        .filterQ = F(0x41400000, 12), .DCoffset = F(0x40C00000, 6), .phaseDist = F(0x40C00000, 6),
        .quant = F(0x44160000, 600), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {7, 3},
        .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x41200000, 10), F(0x41200000, 10)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 3: saw at 4 Hz (240 BPM), high-pass at 800 Hz; mod A: mix into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcHighPass, .fBtn = 3, .note = 9, .oct = 4,
        .freq = F(0x40800000, 4), .initPhase = F(0x40490FDB, 3.1415927), .TC = F(0x4709D000, 35280),
        .filterFreq = F(0x44480000, 800), .filterQ = F(0x41400000, 12),
        .DCoffset = F(0x41000000, 8), .phaseDist = F(0x41000000, 8), .quant = F(0x44480000, 800),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {7, 4},
        .modAmp = {F(0x00000000, 0), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 4: saw at 5.000001 Hz (300.00006 BPM), high-pass at 1000 Hz; mod A: mix into row 7;
    // silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcHighPass, .fBtn = 3, .note = 9, .oct = 4,
        .freq = F(0x40A00002, 5.000001), .initPhase = F(0x40490FDB, 3.1415927),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x41400000, 12),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {7, 5},
        .modAmp = {F(0x00000000, 0), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 7: no source, raised to the power 1; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 5 and 6 are unused. Row 7 is written because it is the dest of mod slot A for rows 0 to
    // 4.
    writeRowsOff(p, {5, 6});
    // Base BPM retunes all five saws with factors 1 to 5; 3 and 5 are stored as 3.0000005 and
    // 5.000001. The default 59.999996 BPM corresponds to row 0's 1 Hz, and rows 1 to 4 store 2,
    // 3.0000005, 4 and 5.000001 Hz, their factors times that.
    writeSlider(p, 0, "Base BPM", F(0x00000000, 0), F(0x42F00000, 120), F(0x426FFFFF, 59.999996),
                {{link(0, 8)}, {link(1, 8), F(0x40000000, 2)},
                 {link(2, 8), F(0x40400002, 3.0000005)}, {link(3, 8), F(0x40800000, 4)},
                 {link(4, 8), F(0x40A00002, 5.000001)}});
    // Field 18 matches the first mod amplitude. Level sliders store their value divided by 100, so
    // the default 0 keeps row 0 out of row 7's mix.
    writeSlider(p, 1, "1x Level", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x00000000, 0),
                {{link(0, 18)}});
    // 999.99994 / 100 gives the 9.999999 stored in row 1's first mod amplitude.
    writeSlider(p, 2, "2x Level", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x4479FFFF, 999.99994),
                {{link(1, 18)}});
    // The default 1000 gives row 2's stored mod amplitude of 10.
    writeSlider(p, 3, "3x Level", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(2, 18)}});
    // Like 1x, the 4x and 5x levels start at 0, so those multiples stay off until raised. The 0 to
    // 2000 range reaches a mod amplitude of 20.
    writeSlider(p, 4, "4x Level", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x00000000, 0),
                {{link(3, 18)}});
    writeSlider(p, 5, "5x Level", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x00000000, 0),
                {{link(4, 18)}});
    // Overall Level sets row 7's output amplitudes on both channels: 50 / 100 gives the stored
    // 0.5.
    writeSlider(p, 6, "Overall Level", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(7, 25)}, {link(7, 26)}});
}

// 271: Sine Wave Sweep
void writeSineWaveSweep(ZrnPreset& p) {
    // Row 0 is a 1 Hz saw with initial phase pi and leaves chanOutBtn unset. It drives the
    // frequency of row 1 through mod slot A at amplitude 1. Row 1 is a 440 Hz sine and the only
    // row sent to the outputs, at about 0.1.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Sine Wave Sweep",
               "This does an upward sine wave sweep from 0 hz to  twice the specified Carrier "
               "frequency.");
    // Row 0: saw at 1 Hz, no process; mod A: frequency into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F800000, 1), .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3ECCCCCD, 0.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 440 Hz, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3DCCCCCC, 0.099999994)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The sweep needs only rows 0 and 1, so the other six are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Carrier Freq sets row 1's field 8 unscaled: the default 440 is the stored 440 Hz.
    writeSlider(p, 0, "Carrier Freq hz", F(0x41F00000, 30), F(0x447A0000, 1000), F(0x43DC0000, 440),
                {{link(1, 8)}});
    // Mod Rate sets row 0's saw frequency, the rate at which the sweep repeats: default 1 Hz,
    // range 0.1 to 5.
    writeSlider(p, 1, "Mod Rate hz", F(0x3DCCCCCD, 0.1), F(0x40A00000, 5), F(0x3F800000, 1),
                {{link(0, 8)}});
    // FM Depth drives field 18 of row 0, matching its first mod amplitude, at slider / 100. The
    // default 100 gives the stored 1, and the top of the range gives 2.
    writeSlider(p, 2, "FM Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 18)}});
    // 10 / 100 gives row 1's stored 0.099999994; the 0 to 30 range reaches 0.3.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x41F00000, 30), F(0x41200000, 10),
                {{link(1, 25)}, {link(1, 26)}});
}

// 272: Tone Generator
void writeToneGenerator(ZrnPreset& p) {
    // Four rows play sine, triangle, square and saw, all at 440 Hz, all with frequency quantising
    // at 1 semitone, and each goes straight to both outputs. Only the sine starts audible, at 0.5;
    // the other three amplitudes are 0, so the mix sliders choose or blend the wave shapes.
    writeHeader(p, {.maxDelaySamples = 1});
    // "Quant" in the description refers to slider 1, Quant Semitones.
    writeTexts(p, kCategory, "Tone Generator",
               "Simple tone generator. Set Quant to quantize to the desired number of semitones.");
    // Row 0: sine at 440 Hz, frequency quantised to 1 semitones; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcQuantizeFrq, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: triangle at 440 Hz, frequency quantised to 1 semitones; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcQuantizeFrq, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002),
        .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: square at 440 Hz, frequency quantised to 1 semitones; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcQuantizeFrq, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002),
        .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: saw at 440 Hz, frequency quantised to 1 semitones; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcQuantizeFrq, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 4 to 7 are off.
    writeRowsOff(p, {4, 5, 6, 7});
    // One slider writes field 8 on all four rows so the shapes stay at one pitch. The default 440
    // matches their stored 440 Hz. A new shape row would need its own link here to follow the
    // pitch.
    writeSlider(p, 0, "Freq Hz", F(0x42480000, 50), F(0x461C4000, 10000), F(0x43DC0000, 440),
                {{link(0, 8)}, {link(1, 8)}, {link(2, 8)}, {link(3, 8)}});
    // Field 13 takes the step size unscaled on all four rows: the default 1 is the quant of 1
    // stored in each, and all rows share one value.
    writeSlider(p, 1, "Quant Semitones", F(0x00000000, 0), F(0x41400000, 12), F(0x3F800000, 1),
                {{link(0, 13)}, {link(1, 13)}, {link(2, 13)}, {link(3, 13)}});
    // Mix sliders store their value divided by 100: Sine Mix's default 50 gives row 0's 0.5.
    writeSlider(p, 2, "Sine Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 25)}, {link(0, 26)}});
    // Triangle, Square and Saw Mix all start at 0, matching the zero amplitudes of rows 1 to 3.
    writeSlider(p, 3, "Triangle Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 4, "Square Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 5, "Saw Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 273: White Noise
void writeWhiteNoise(ZrnPreset& p) {
    // A single noise row, with process kProcNone and no modulation, goes to both outputs at about
    // 0.1. Its shaping fields keep the same ratios seen elsewhere in the file, with -2 next to
    // -0.02 and -88.2.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "White Noise",
               "White Noise");
    // Row 0: noise, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0xC2B06667, -88.200005),
        .filterFreq = F(0xC0000000, -2), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBCA3D70A, -0.02), .phaseDist = F(0xBCA3D70A, -0.02),
        .quant = F(0xC0000000, -2), .power = F(0xC0000000, -2),
        .envFolFract = F(0x3F810288, 1.0078897), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3DCCCCCC, 0.099999994)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Every row except row 0 is off.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
    // The default 10 gives row 0's stored 0.099999994 on both channels; the 0 to 50 range reaches
    // 0.5.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x42480000, 50), F(0x41200000, 10),
                {{link(0, 25)}, {link(0, 26)}});
}

}  // namespace

// Writes eight consecutive entries of programs, starting at firstIndex, in the order of the
// functions above. It returns the index just past them so the caller can continue filling from
// there. The shown code checks no bounds, so programs must hold at least firstIndex + 8 entries.
int32_t fillTestTonesPresets(ZrnPreset* programs, int32_t firstIndex) {
    writeAdd5060CycleHum(programs[firstIndex + 0]);
    writeAdditiveSynthesis(programs[firstIndex + 1]);
    writeClickTrack(programs[firstIndex + 2]);
    writeGuitarTuning(programs[firstIndex + 3]);
    writePolyrhythmicClickTrack(programs[firstIndex + 4]);
    writeSineWaveSweep(programs[firstIndex + 5]);
    writeToneGenerator(programs[firstIndex + 6]);
    writeWhiteNoise(programs[firstIndex + 7]);
    // 8 is the number of write calls above. Adding or removing a program must change it too, or
    // the next group would overlap these entries or leave a gap.
    return firstIndex + 8;
}
