// Multitap: echoes and small reverbs made of delay rows that feed one another
// through mix modulations: cross-fed delay networks with a low-pass in the
// loop, chains of taps in fixed ratios, comb filters ahead of an all-pass
// stage, and pre-echoes that run ahead of the main echo.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
// Linked fields hold what their sliders give at the current values, except
// the delays of "EchoVerb" rows 4 to 6 and of "ShroedVerb 1" rows 1 to 5 and
// the feedback amounts of the latter, which were saved shorter or smaller than
// their sliders ask: loading applies the sliders and replaces them.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Category string passed to writeTexts by all fifteen program writers below, so every program this
// file fills is filed under the same "Multitap" heading. Changing it here moves the whole group at
// once, and no writer supplies a category of its own.
constexpr char kCategory[] = "Multitap";

// 174: Dual WaveVerb
void writeDualWaveVerb(ZrnPreset& p) {
    // Delay capacity for this program is 32768. Every delay and low-pass row here stores TC as
    // 44.1 times its filterFreq; for example, 23 ms gives 1014.3 and 120 Hz gives 5292. The
    // largest TC written, row 7's 3528.0002, sits far below the limit.
    writeHeader(p, {.maxDelaySamples = 32768});
    // The name matches the bank comment above the function. The last string is the program's text,
    // which for this program is just the name again.
    writeTexts(p, kCategory, "Dual WaveVerb",
               "Dual WaveVerb");
    // Row 0: stereo input, delay of 23 ms; mod A: mix into row 1; mod B: mix into row 3; out left
    // and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x447D9335, 1014.3001), .filterFreq = F(0x41B80000, 23),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E6B851E, 0.22999999),
        .phaseDist = F(0x3E6B851E, 0.22999999), .quant = F(0x41B80000, 23),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 23 ms; mod A: mix into row 0; mod B: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x447D9335, 1014.3001), .filterFreq = F(0x41B80000, 23),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E6B851E, 0.22999999),
        .phaseDist = F(0x3E6B851E, 0.22999999), .quant = F(0x41B80000, 23),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {0, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 31 ms; mod A: mix into row 1; mod B: mix into row 3; out left
    // and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44AAE334, 1367.1001), .filterFreq = F(0x41F80000, 31),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E9EB852, 0.31),
        .phaseDist = F(0x3E9EB852, 0.31), .quant = F(0x41F80000, 31),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, low-pass at 120 Hz, Q 0.099999994; mod A: mix into row 0; mod B: mix into
    // row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45A56000, 5292), .filterFreq = F(0x42F00000, 120),
        .filterQ = F(0x3DCCCCCC, 0.099999994), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {0, 2},
        .modAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 53 ms; mod A: mix into row 5; mod B: mix into row 7; out left
    // and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x451214CD, 2337.3), .filterFreq = F(0x42540000, 53),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F07AE14, 0.53),
        .phaseDist = F(0x3F07AE14, 0.53), .quant = F(0x42540000, 53),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 53 ms; mod A: mix into row 4; mod B: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x451214CD, 2337.3), .filterFreq = F(0x42540000, 53),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F07AE14, 0.53),
        .phaseDist = F(0x3F07AE14, 0.53), .quant = F(0x42540000, 53),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: stereo input, delay of 73 ms; mod A: mix into row 5; mod B: mix into row 7; out left
    // and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x454934CE, 3219.3003), .filterFreq = F(0x42920000, 73),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F3AE147, 0.72999996),
        .phaseDist = F(0x3F3AE147, 0.72999996), .quant = F(0x42920000, 73),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, low-pass at 80 Hz, Q 0.099999994; mod A: mix into row 4; mod B: mix into
    // row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x455C8001, 3528.0002), .filterFreq = F(0x42A00000, 80),
        .filterQ = F(0x3DCCCCCC, 0.099999994), .DCoffset = F(0x3F4CCCCC, 0.79999995),
        .phaseDist = F(0x3F4CCCCC, 0.79999995), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 6},
        .modAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Slider 0 drives field 13 of six delay rows. In every row linked here, that field holds the
    // same number as filterFreq. A link with no factor copies the slider value, and a scaled link
    // multiplies it. At the current 23, row 2 gets 23 × 1.3478261 = 31, rows 4 and 5 get 23 ×
    // 2.3043478 = 53, and row 6 gets 23 × 3.173913 = 73, which are the stored filterFreq values.
    // Rows 1 and 5 share factors with rows 0 and 4, so each cross-fed pair keeps equal delays at
    // any setting.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x41B80000, 23),
                {{link(0, 13)}, {link(1, 13)},
                 {link(2, 13), F(0x3FAC8591, 1.3478261)},
                 {link(4, 13), F(0x40137A6F, 2.3043478)},
                 {link(5, 13), F(0x40137A6F, 2.3043478)},
                 {link(6, 13), F(0x404B2164, 3.173913)}});
    // Field 13 of the two low-pass rows is their cutoff. The current 120 Hz goes unchanged to row
    // 3. Row 7 takes two thirds of it, 120 × 0.6666667 = 80 Hz, so the second network's filter
    // stays at two thirds of the first's over the whole 20 to 250 Hz range.
    writeSlider(p, 1, "Lowpass Freq Hz", F(0x41A00000, 20), F(0x437A0000, 250), F(0x42F00000, 120),
                {{link(3, 13)}, {link(7, 13), F(0x3F2AAAAB, 0.6666667)}});
    // Field 14 holds filterQ. Both low-pass rows share this slider with no factor, and the value
    // is stored unscaled: 0.099999994 lands on rows 3 and 7 as is. This differs from the amplitude
    // fields, which divide by 100.
    writeSlider(p, 2, "Lowpass Q", F(0x00000000, 0), F(0x3F800000, 1), F(0x3DCCCCCC, 0.099999994),
                {{link(3, 14)}, {link(7, 14)}});
    // Fields 25 and 26 hold the left and right chanOutAmp, and these links divide the slider by
    // 100. At 300 they store 3 on both channels of rows 0, 2, 4 and 6, the only rows with
    // chanOutBtn set. The silent rows 1, 3, 5 and 7 are not linked and keep chanOutAmp 1.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(0, 25)}, {link(0, 26)}, {link(4, 25)}, {link(4, 26)},
                 {link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 175: EchoVerb
void writeEchoVerb(ZrnPreset& p) {
    // Same 32768 capacity as program 174, but here the delays are far longer. Rows 4 to 6 store TC
    // 31744, the largest value in this program and just under the limit. The row comments quote
    // 31744 / 44.1 = 719.8186 ms for all three of those rows.
    writeHeader(p, {.maxDelaySamples = 32768});
    writeTexts(p, kCategory, "EchoVerb",
               "Dual WaveVerb");
    // Row 0: stereo input, delay of 416 ms; mod A: mix into row 1; mod B: mix into row 3; out left
    // and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x468F5333, 18345.6), .filterFreq = F(0x43D00000, 416),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40851EB8, 4.16),
        .phaseDist = F(0x40851EB8, 4.16), .quant = F(0x43D00000, 416),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40333333, 2.8), F(0x40333333, 2.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 416 ms; mod A: mix into row 0; mod B: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x468F5333, 18345.6), .filterFreq = F(0x43D00000, 416),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40851EB8, 4.16),
        .phaseDist = F(0x40851EB8, 4.16), .quant = F(0x43D00000, 416),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {0, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 560.6957 ms; mod A: mix into row 1; mod B: mix into row 3; out
    // left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46C12D5D, 24726.682), .filterFreq = F(0x440C2C86, 560.6957),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40B36C30, 5.6069565),
        .phaseDist = F(0x40B36C30, 5.6069565), .quant = F(0x440C2C86, 560.6957),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40333333, 2.8), F(0x40333333, 2.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, low-pass at 130 Hz, Q 0.6; mod A: mix into row 0; mod B: mix into row 2;
    // silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F19999A, 0.6), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {0, 2},
        .modAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 719.8186 ms; mod A: mix into row 5; mod B: mix into row 7; out
    // left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46F80000, 31744), .filterFreq = F(0x446FA6F4, 958.60864),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4119609C, 9.586086),
        .phaseDist = F(0x4119609C, 9.586086), .quant = F(0x446FA6F4, 958.60864),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40333333, 2.8), F(0x40333333, 2.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 719.8186 ms; mod A: mix into row 4; mod B: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46F80000, 31744), .filterFreq = F(0x446FA6F4, 958.60864),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4119609C, 9.586086),
        .phaseDist = F(0x4119609C, 9.586086), .quant = F(0x446FA6F4, 958.60864),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: stereo input, delay of 719.8186 ms; mod A: mix into row 5; mod B: mix into row 7; out
    // left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46F80000, 31744), .filterFreq = F(0x44A50B21, 1320.3478),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41534172, 13.203478),
        .phaseDist = F(0x41534172, 13.203478), .quant = F(0x44A50B21, 1320.3478),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40333333, 2.8), F(0x40333333, 2.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, low-pass at 86.66667 Hz, Q 0.6; mod A: mix into row 4; mod B: mix into
    // row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x456EE001, 3822.0002), .filterFreq = F(0x42AD5556, 86.66667),
        .filterQ = F(0x3F19999A, 0.6), .DCoffset = F(0x3F5DDDDE, 0.8666667),
        .phaseDist = F(0x3F5DDDDE, 0.8666667), .quant = F(0x42AD5556, 86.66667),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 6},
        .modAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Same link table and factors as program 174; only the range (0 to 500) and the current value
    // (416) differ. 416 × 1.3478261 = 560.6957 for row 2, 416 × 2.3043478 = 958.6087 for rows 4
    // and 5, and 416 × 3.173913 = 1320.348 for row 6. These are the filterFreq values stored
    // above.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43D00000, 416),
                {{link(0, 13)}, {link(1, 13)},
                 {link(2, 13), F(0x3FAC8591, 1.3478261)},
                 {link(4, 13), F(0x40137A6F, 2.3043478)},
                 {link(5, 13), F(0x40137A6F, 2.3043478)},
                 {link(6, 13), F(0x404B2164, 3.173913)}});
    // Cutoff of 130 Hz for row 3 and 130 × 0.6666667 = 86.66667 Hz for row 7. This is the same
    // two-thirds split between the two low-pass rows as in program 174.
    writeSlider(p, 1, "Lowpass Freq Hz", F(0x41A00000, 20), F(0x437A0000, 250), F(0x43020000, 130),
                {{link(3, 13)}, {link(7, 13), F(0x3F2AAAAB, 0.6666667)}});
    // This Q slider starts at 0.1 rather than the 0 used by program 174, so the shared Q of rows 3
    // and 7 has a floor of 0.1. The current 0.6 is stored unscaled on both rows.
    writeSlider(p, 2, "Lowpass Q", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3F19999A, 0.6),
                {{link(3, 14)}, {link(7, 14)}});
    // An output level of 280 divided by 100 gives the 2.8 stored on both channels of rows 0, 2, 4
    // and 6. The range tops out at 560, exactly twice the current value, so the slider can at most
    // double those amplitudes.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x440C0000, 560), F(0x438C0000, 280),
                {{link(0, 25)}, {link(0, 26)}, {link(4, 25)}, {link(4, 26)},
                 {link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 176: Mandolin Bells
void writeMandolinBells(ZrnPreset& p) {
    // Capacity 524288 is the largest in this file, although the only delay row, row 2, stores TC
    // 308.7 (7 ms × 44.1). Even the Delay Time maximum of 20 ms would give 20 × 44.1 = 882.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The text names the Capture Rate control, which is slider 4 below. That slider drives the
    // frequency of row 0, the sine that ring-modulates the input row.
    writeTexts(p, kCategory, "Mandolin Bells",
               "A narrow granular pulse gates the audio, which is then delayed and looped. Capture "
               "Rate controls how often we grab new audio input.");
    // Row 0: sine at 6 Hz from phase 1.5707964 (units code 1, menu code 2), raised to the power
    // -50; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00000, 6),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 7 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x439A599A, 308.7), .filterFreq = F(0x40E00000, 7),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D8F5C29, 0.07),
        .phaseDist = F(0x3D8F5C29, 0.07), .quant = F(0x40E00000, 7),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FFAB219, 1.9585601), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 3.28 Hz, raised to the power -50; mod A: delay time into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x4051EB85, 3.28),
        .TC = F(0xC509D000, -2205), .filterFreq = F(0xC2480000, -50),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBF000000, -0.5),
        .phaseDist = F(0xBF000000, -0.5), .quant = F(0xC2480000, -50),
        .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3D3E09D7, 0.046396103), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3, 4 and 5 get no writeRow call and are written here as switched off. No mod above
    // targets them: every dest in this program is 0, 1 or 2, with the 0s only in slots whose mod
    // is kModNone.
    writeRowsOff(p, {3, 4, 5});
    // Row 2 is the only delay row and takes this value unchanged. At 7 ms its TC is 7 × 44.1 =
    // 308.7. The range runs from 0.05 ms to 20 ms, so the loop stays very short at any setting.
    writeSlider(p, 0, "Delay Time ms", F(0x3D4CCCCD, 0.05), F(0x41A00000, 20), F(0x40E00000, 7),
                {{link(2, 13)}});
    // Field 18 is row 2's mod A amount, its mix back into itself. The link divides by 100, so
    // 195.85602 gives the stored 1.9585601. The narrow range of 170 to 200 confines that self-mix
    // to between 1.7 and 2.
    writeSlider(p, 1, "Feedback", F(0x432A0000, 170), F(0x43480000, 200), F(0x4343DB24, 195.85602),
                {{link(2, 18)}});
    // Field 8 holds freq. This slider sets row 6, the sine whose mod A changes row 2's delay time.
    // The current 3.28 Hz is stored unchanged, and the slider reaches down to 0.03 Hz.
    writeSlider(p, 2, "Boing Freq Hz", F(0x3CF5C28F, 0.03), F(0x41A00000, 20), F(0x4051EB85, 3.28),
                {{link(6, 8)}});
    // Field 18 of row 6 is the amount of its delay-time modulation on row 2. Dividing the current
    // 4.6396103 by 100 gives the stored 0.046396103. At the top of the 0 to 40 range the amount
    // would be 0.4.
    writeSlider(p, 3, "Boing Depth", F(0x00000000, 0), F(0x42200000, 40), F(0x409477B0, 4.6396103),
                {{link(6, 18)}});
    // Sets the frequency of row 0's sine, which is raised to the power −50 and ring-modulates the
    // stereo input on row 1. The current 6 Hz is stored as is, within a range of 0 to 10 Hz.
    writeSlider(p, 4, "Capture Rate Hz", F(0x00000000, 0), F(0x41200000, 10), F(0x40C00000, 6),
                {{link(0, 8)}});
    // Wet level on both channels of rows 1 and 2, the gated input and the looping delay, at value
    // / 100. At 150 both rows store 1.5, so the two wet paths move together.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43160000, 150),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Drives both channels of the dry row 7. dryRow above wrote them as 0, and the slider also
    // starts at 0, so a freshly loaded program plays fully wet until this slider is raised.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 177: Multi-Delay Bell
void writeMultiDelayBell(ZrnPreset& p) {
    // Capacity 65536. Each of the seven delay rows stores TC 5733.0005 (130 ms × 44.1). At the
    // slider's 150 ms maximum a row would need 6615, and all seven together 46305, both below the
    // limit.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The text describes the eight outputs: the dry row 0 plus the seven chained delay rows,
    // weighted by the Wet Mix factors below.
    writeTexts(p, kCategory, "Multi-Delay Bell",
               "Eight outputs are produced, each delayed by an additional Delay Time.  A "
               "bell-shaped curve weights the outputs, so the effect fades in and out.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EB33333, 0.35), F(0x3EB33333, 0.35)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 130 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F600000, 0.875), F(0x3F600000, 0.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 130 ms; mod A: mix into row 3; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 130 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE00000, 1.75), F(0x3FE00000, 1.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 130 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE00000, 1.75), F(0x3FE00000, 1.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 130 ms; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 130 ms; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F600000, 0.875), F(0x3F600000, 0.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 130 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45B32801, 5733.0005), .filterFreq = F(0x43020000, 130),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA66666, 1.3),
        .phaseDist = F(0x3FA66666, 1.3), .quant = F(0x43020000, 130),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EB33333, 0.35), F(0x3EB33333, 0.35)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // One value feeds all seven delay rows with no factor, so the taps stay evenly spaced. The
    // chain runs 0 to 1 to 2 and on to 7 through mod A. At 130 ms, seven equal steps add up to 7 ×
    // 130 = 910 ms. The narrow 100 to 150 ms range keeps that total between 700 and 1050 ms.
    writeSlider(p, 0, "Delay Time ms", F(0x42C80000, 100), F(0x43160000, 150), F(0x43020000, 130),
                {{link(1, 13)}, {link(2, 13)}, {link(4, 13)}, {link(5, 13)},
                 {link(6, 13)}, {link(3, 13)}, {link(7, 13)}});
    // Spreads the wet level over both channels of rows 1 to 7 with factors 1, 1.6, 2, 2, 1.6, 1
    // and 0.4, each applied to value / 100. At 87.5 this yields 0.875, 1.4, 1.75, 1.75, 1.4, 0.875
    // and 0.35, the bell curve named in the text. Together with the dry row 0 at 0.35, the weights
    // mirror around rows 3 and 4.
    writeSlider(p, 1, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42AF0000, 87.5),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25), F(0x3FCCCCCD, 1.6)},
                 {link(2, 26), F(0x3FCCCCCD, 1.6)},
                 {link(3, 25), F(0x40000000, 2)}, {link(3, 26), F(0x40000000, 2)},
                 {link(4, 25), F(0x40000000, 2)}, {link(4, 26), F(0x40000000, 2)},
                 {link(5, 25), F(0x3FCCCCCD, 1.6)},
                 {link(5, 26), F(0x3FCCCCCD, 1.6)}, {link(6, 25)}, {link(6, 26)},
                 {link(7, 25), F(0x3ECCCCCD, 0.4)},
                 {link(7, 26), F(0x3ECCCCCD, 0.4)}});
    // Dry level on both channels of row 0, the unprocessed input. 35 / 100 = 0.35, the same as the
    // last tap's 87.5 × 0.4 / 100, so both ends of the bell match at load. They drift apart once
    // either slider moves.
    writeSlider(p, 2, "Dry Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x420C0000, 35),
                {{link(0, 25)}, {link(0, 26)}});
}

// 178: Multitap
void writeMultitap(ZrnPreset& p) {
    // Capacity 32768. The largest TC is row 3's 6129.9004 (139 ms × 44.1). At the slider's 200 ms
    // maximum row 3 would get 278 ms, which is 12259.8 in TC, still inside.
    writeHeader(p, {.maxDelaySamples = 32768});
    // The text is a short description of the program.
    writeTexts(p, kCategory, "Multitap",
               "Jittery multi-echo");
    // Row 0: left input, no process; mod A: mix into row 1; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 100 ms; mod A: mix into row 2; out right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 123.7 ms; mod A: mix into row 3; out left.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45AA795C, 5455.17), .filterFreq = F(0x42F76666, 123.7),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F9E5604, 1.237),
        .phaseDist = F(0x3F9E5604, 1.237), .quant = F(0x42F76666, 123.7),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 139 ms; out right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45BF8F34, 6129.9004), .filterFreq = F(0x430B0000, 139),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FB1EB85, 1.39),
        .phaseDist = F(0x3FB1EB85, 1.39), .quant = F(0x430B0000, 139),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 4: right input, no process; mod A: mix into row 5; out right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 105 ms; mod A: mix into row 6; out left.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4590B400, 4630.5), .filterFreq = F(0x42D1FFFF, 104.99999),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F866666, 1.05),
        .phaseDist = F(0x3F866666, 1.05), .quant = F(0x42D1FFFF, 104.99999),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 120.7 ms; mod A: mix into row 7; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45A656F7, 5322.8706), .filterFreq = F(0x42F16667, 120.700005),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F9A7EFA, 1.207),
        .phaseDist = F(0x3F9A7EFA, 1.207), .quant = F(0x42F16667, 120.700005),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 137 ms; out left.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45BCCD9A, 6041.7), .filterFreq = F(0x43090000, 137),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FAF5C29, 1.37),
        .phaseDist = F(0x3FAF5C29, 1.37), .quant = F(0x43090000, 137),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Two chains of three taps share this slider. Rows 1 to 3 hang off the left input row 0, and
    // rows 5 to 7 hang off the right input row 4. At 100 ms the taps are 100, 123.7 and 139 on the
    // left and 105, 120.7 and 137 on the right, so each right tap differs from its left
    // counterpart. The factors on each side sum alike: 1 + 1.237 + 1.39 = 3.627 = 1.05 + 1.207 +
    // 1.37. The label keeps its leading space as stored.
    writeSlider(p, 0, " Delay Time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 13)}, {link(2, 13), F(0x3F9E5604, 1.237)},
                 {link(3, 13), F(0x3FB1EB85, 1.39)},
                 {link(5, 13), F(0x3F866666, 1.05)},
                 {link(6, 13), F(0x3F9A7EFA, 1.207)},
                 {link(7, 13), F(0x3FAF5C29, 1.37)}});
    // Field 18 is mod A, the mix each row passes to the next in its chain. At 75 / 100 = 0.75 it
    // applies to the two input rows 0 and 4 and to the first two delays of each chain. Rows 3 and
    // 7 end the chains, have no mod A and are not linked. The 99 maximum holds each stage at or
    // below 0.99.
    writeSlider(p, 1, "Feed forward ", F(0x00000000, 0), F(0x42C60000, 99), F(0x42960000, 75),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(4, 18)},
                 {link(5, 18)}, {link(6, 18)}});
    // Each delay row has only one output channel switched on, and this slider sets that channel.
    // Rows 1, 3 and 6 use the right channel (field 26), and rows 2, 5 and 7 use the left (field
    // 25). At 150 / 100 each stores 1.5, and the off channel of each row keeps chanOutAmp 1.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(1, 26)}, {link(5, 25)}, {link(2, 25)}, {link(6, 26)},
                 {link(7, 25)}, {link(3, 26)}});
    // Dry level on the two input rows, each on its own side: row 0 on the left channel and row 4
    // on the right. 150 / 100 gives 1.5, matching the wet taps at load.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(0, 25)}, {link(4, 26)}});
}

// 179: VemoVerb
void writeVemoVerb(ZrnPreset& p) {
    // Capacity 32768. The delay rows top out at row 5's TC 2998.8 (68 ms). Row 6 is a low-pass,
    // and its TC of 88200 is its 2000 Hz cutoff times the same 44.1.
    writeHeader(p, {.maxDelaySamples = 32768});
    // The text describes the stereo layout: the reverb goes out on the left through row 0, and the
    // dry input goes out on the right through row 7.
    writeTexts(p, kCategory, "VemoVerb",
               "The dry signal is panned right and the reverb is thrown to the left.");
    // Row 0: stereo input, delay of 65 ms; mod A: mix into itself; mod B: mix into row 1; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45332801, 2866.5002), .filterFreq = F(0x42820000, 65),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F266666, 0.65),
        .phaseDist = F(0x3F266666, 0.65), .quant = F(0x42820000, 65),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {0, 1},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 46.9 ms; mod A: mix into itself; mod B: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x450144A5, 2068.2903), .filterFreq = F(0x423B999A, 46.9),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EF020C5, 0.469),
        .phaseDist = F(0x3EF020C5, 0.469), .quant = F(0x423B999A, 46.9),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2},
        .modAmp = {F(0x3F5C28F5, 0.85999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 51 ms; mod A: mix into itself; mod B: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x450C919A, 2249.1), .filterFreq = F(0x424C0000, 51),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F028F5C, 0.51),
        .phaseDist = F(0x3F028F5C, 0.51), .quant = F(0x424C0000, 51),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 3},
        .modAmp = {F(0x3F570A3D, 0.84), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 57 ms; mod A: mix into itself; mod B: mix into row 4; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x451D1B34, 2513.7002), .filterFreq = F(0x42640000, 57),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F11EB85, 0.57),
        .phaseDist = F(0x3F11EB85, 0.57), .quant = F(0x42640000, 57),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 4},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 61.1 ms; mod A: mix into itself; mod B: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45286829, 2694.51), .filterFreq = F(0x42746666, 61.1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F1C6A7E, 0.61099994),
        .phaseDist = F(0x3F1C6A7E, 0.61099994), .quant = F(0x42746666, 61.1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 5},
        .modAmp = {F(0x3F47AE14, 0.78), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 68 ms; mod A: mix into itself; mod B: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x453B6CCD, 2998.8), .filterFreq = F(0x42880000, 68),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F2E147B, 0.68),
        .phaseDist = F(0x3F2E147B, 0.68), .quant = F(0x42880000, 68),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6},
        .modAmp = {F(0x3F3D70A4, 0.74), F(0x40000000, 2)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, low-pass at 2000 Hz, Q 1; mod A: mix into itself; mod B: mix into row 0;
    // silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4400, 88200), .filterFreq = F(0x44FA0000, 2000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41A00000, 20),
        .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x40000000, 2)},
        .chanOutAmp = {F(0xC02FBE76, -2.7459998), F(0x40E00000, 7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process; out right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F19999A, 0.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 0 to 5 each mix into themselves and hand on to the next row. This slider sets row 0 to
    // the value and the others to fixed fractions or multiples of it. At 65 ms, rows 1 to 5 get
    // 46.9, 51, 57, 61.1 and 68 ms. Row 6 is the low-pass, so it is not linked here.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x42820000, 65),
                {{link(0, 13)}, {link(1, 13), F(0x3F38B6BF, 0.7215385)},
                 {link(2, 13), F(0x3F48DC8E, 0.7846154)},
                 {link(3, 13), F(0x3F607E08, 0.8769231)},
                 {link(4, 13), F(0x3F70A3D7, 0.94)},
                 {link(5, 13), F(0x3F85E85F, 1.0461539)}});
    // Field 18 is each row's mix into itself. 90 / 100 gives 0.9 for row 0. The factors then set
    // rows 1 to 5 to 0.86, 0.84, 0.8, 0.78 and 0.74, and row 6, the low-pass, gets 0.9 × 1.1111112
    // = 1. At the 100 maximum, row 0 reaches 1 and row 6 about 1.11.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(0, 18)}, {link(1, 18), F(0x3F749F4A, 0.95555556)},
                 {link(2, 18), F(0x3F6EEEEF, 0.93333334)},
                 {link(3, 18), F(0x3F638E39, 0.8888889)},
                 {link(4, 18), F(0x3F5DDDDE, 0.8666667)},
                 {link(5, 18), F(0x3F527D28, 0.82222223)},
                 {link(6, 18), F(0x3F8E38E4, 1.1111112)}});
    // Field 21 is mod B, each row's mix into the next row; row 6 hands back to row 0, closing the
    // ring. At 100 the amount is 1 for rows 0 to 4 and doubled to 2 for rows 5 and 6, matching the
    // stored modAmp values.
    writeSlider(p, 2, "Feed- forward", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 21)}, {link(1, 21)}, {link(2, 21)}, {link(3, 21)},
                 {link(4, 21)}, {link(5, 21), F(0x40000000, 2)},
                 {link(6, 21), F(0x40000000, 2)}});
    // Cutoff of row 6, the low-pass in the ring, stored unchanged. It is currently 2000 Hz, within
    // a range of 20 to 4000.
    writeSlider(p, 3, "Lowpass Freq Hz",
                F(0x41A00000, 20), F(0x457A0000, 4000), F(0x44FA0000, 2000),
                {{link(6, 13)}});
    // Row 0 is the only reverb row with an output switched on (its left channel), so this one link
    // sets the whole wet signal. 120.00001 / 100 gives the 1.2 stored above.
    writeSlider(p, 4, "Wet Mix (Left)",
                F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(0, 25)}});
    // Row 7 passes the stereo input through on its right channel only. 60.000004 / 100 gives the
    // stored 0.6, while its left chanOutAmp of 1 stays unused with its button off.
    writeSlider(p, 5, "Dry Mix (Right)",
                F(0x00000000, 0), F(0x43480000, 200), F(0x42700001, 60.000004),
                {{link(7, 26)}});
}

// 180: PreEchoes 1
void writePreEchoes1(ZrnPreset& p) {
    // Capacity 131072. The longest delay is row 5's 278 ms (TC 12259.801). 278 is also the top of
    // the Delay Time slider, and every other linked row takes a factor below 1, so no slider
    // setting asks for more.
    writeHeader(p, {.maxDelaySamples = 131072});
    // The text describes the program: four pre-echoes, low-pass filtered and mixed with the
    // delayed input.
    writeTexts(p, kCategory, "PreEchoes 1",
               "This creates 4 pre-echoes, which are lowpass-filtered  and mixed together with the "
               "delayed input signal.");
    // Row 0: stereo input, no process; mod A: mix into row 6; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3EC00000, 0.375), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E408312, 0.188), F(0x3E408312, 0.188)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 69 ms; mod A: mix into row 6; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x453E2E67, 3042.9001), .filterFreq = F(0x428A0000, 69),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F30A3D7, 0.69),
        .phaseDist = F(0x3F30A3D7, 0.69), .quant = F(0x428A0000, 69),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3EC00000, 0.375), F(0x3EC00000, 0.375)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 138 ms; mod A: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45BE2E67, 6085.8003), .filterFreq = F(0x430A0000, 138),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FB0A3D7, 1.38),
        .phaseDist = F(0x3FB0A3D7, 1.38), .quant = F(0x430A0000, 138),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 207 ms; mod A: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x460EA2CE, 9128.701), .filterFreq = F(0x434F0000, 207),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40047AE1, 2.07),
        .phaseDist = F(0x40047AE1, 2.07), .quant = F(0x434F0000, 207),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x40400000, 3), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 278 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x463F8F34, 12259.801), .filterFreq = F(0x438B0000, 278),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4031EB85, 2.78),
        .phaseDist = F(0x4031EB85, 2.78), .quant = F(0x438B0000, 278),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FF33333, 1.9), F(0x3FF33333, 1.9)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, low-pass at 1000 Hz, Q 1; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41200000, 10),
        .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE3D70A, 1.78), F(0x3FE3D70A, 1.78)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 3 gets no writeRow call and is switched off here. No active mod in this program targets
    // it, since every kModMix dest is row 6.
    writeRowsOff(p, {3});
    // The slider starts at its maximum of 278, so it can only shorten the echoes. Row 5 takes the
    // value, and rows 4, 2 and 1 take about three quarters, one half and one quarter of it: 207,
    // 138 and 69 ms at 278. Row 5 is heard directly through its own outputs. The shorter rows
    // reach the output only through the low-pass row 6, so they arrive before the main echo.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x438B0000, 278), F(0x438B0000, 278),
                {{link(5, 13)}, {link(4, 13), F(0x3F3E9E63, 0.7446043)},
                 {link(2, 13), F(0x3EFE2885, 0.4964029)},
                 {link(1, 13), F(0x3E7E2885, 0.24820144)}});
    // Field 18 is mod A, each pre-echo row's send into row 6. At 300 the sends are 3 for row 4,
    // 1.5 for row 2, 0.75 for row 1 and 0.375 for the undelayed row 0. The send halves at each
    // step toward the input, so the pre-echo nearest the main echo is the strongest.
    writeSlider(p, 1, "Echo Depth", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(4, 18)}, {link(2, 18), F(0x3F000000, 0.5)},
                 {link(1, 18), F(0x3E800000, 0.25)},
                 {link(0, 18), F(0x3E000000, 0.125)}});
    // Cutoff of row 6, the low-pass that all four pre-echo rows feed. It is currently 1000 Hz,
    // within a range of 20 to 2000.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x41A00000, 20), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(6, 13)}});
    // Q of row 6, field 14, stored unscaled: 1 at load, within a range of 0 to 2.
    writeSlider(p, 3, "Lowpass Q", F(0x00000000, 0), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(6, 14)}});
    // Level of the main 278 ms echo on both channels of row 5. 190 / 100 gives the stored 1.9.
    writeSlider(p, 4, "Delayed Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x433E0000, 190),
                {{link(5, 25)}, {link(5, 26)}});
    // Level of the filtered pre-echo mix on both channels of row 6. 178 / 100 gives the stored
    // 1.78.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x43320000, 178),
                {{link(6, 25)}, {link(6, 26)}});
    // Drives both channels of the dry row 7, which dryRow wrote as 0. The slider also starts at 0,
    // so the undelayed input is absent until the slider is raised.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 181: PreEchoes 2
void writePreEchoes2(ZrnPreset& p) {
    // Same 131072 capacity and the same 278 ms main echo on row 5 as PreEchoes 1. The filtered
    // delays here are shorter, reaching 116 ms at load and 232 ms at their maximum.
    writeHeader(p, {.maxDelaySamples = 131072});
    // The text is the same as in PreEchoes 1, but the routing differs: here the pre-echo rows also
    // chain into each other.
    writeTexts(p, kCategory, "PreEchoes 2",
               "This creates 4 pre-echoes, which are lowpass-filtered  and mixed together with the "
               "delayed input signal.");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 6; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 6},
        .modAmp = {F(0x40000000, 2), F(0x3E800000, 0.25)},
        .chanOutAmp = {F(0x3E408312, 0.188), F(0x3E408312, 0.188)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 39 ms; mod A: mix into row 2; mod B: mix into row 6; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44D6FCCD, 1719.9), .filterFreq = F(0x421C0000, 39),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EC7AE14, 0.39),
        .phaseDist = F(0x3EC7AE14, 0.39), .quant = F(0x421C0000, 39),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 6},
        .modAmp = {F(0x40000000, 2), F(0x3F000000, 0.5)},
        .chanOutAmp = {F(0x3EC00000, 0.375), F(0x3EC00000, 0.375)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 77 ms; mod A: mix into row 4; mod B: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45543B34, 3395.7002), .filterFreq = F(0x429A0000, 77),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F451EB8, 0.77),
        .phaseDist = F(0x3F451EB8, 0.77), .quant = F(0x429A0000, 77),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 6},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 116 ms; mod A: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x459FDCCD, 5115.6), .filterFreq = F(0x42E80000, 116),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F947AE1, 1.16),
        .phaseDist = F(0x3F947AE1, 1.16), .quant = F(0x42E80000, 116),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 278 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x463F8F34, 12259.801), .filterFreq = F(0x438B0000, 278),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4031EB85, 2.78),
        .phaseDist = F(0x4031EB85, 2.78), .quant = F(0x438B0000, 278),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FCA3D70, 1.5799999), F(0x3FCA3D70, 1.5799999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, low-pass at 2000.0001 Hz, Q 1; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4401, 88200.01), .filterFreq = F(0x44FA0001, 2000.0001),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41A00000, 20),
        .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0001, 2000.0001),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 3 is switched off as in PreEchoes 1. The mod A chain skips it, going from row 2 straight
    // to row 4.
    writeRowsOff(p, {3});
    // The unfiltered main echo has its own slider here, linked only to row 5. Moving it does not
    // shift the pre-echoes. It starts at its 278 ms maximum.
    writeSlider(p, 0, "Unfiltered Delay ms",
                F(0x00000000, 0), F(0x438B0000, 278), F(0x438B0000, 278),
                {{link(5, 13)}});
    // The three filtered delays scale together. Row 4 takes the value, row 2 takes about two
    // thirds of it and row 1 about one third, giving 116, 77 and 39 ms at load. Rows 0, 1 and 2
    // pass on through mod A (0 to 1 to 2 to 4), and row 4's mod A goes to row 6. Each of rows 0, 1
    // and 2 also sends into row 6 through mod B.
    writeSlider(p, 1, "Filtered Delay ms", F(0x00000000, 0), F(0x43680000, 232), F(0x42E80000, 116),
                {{link(4, 13)}, {link(2, 13), F(0x3F29EE58, 0.6637931)},
                 {link(1, 13), F(0x3EAC234F, 0.33620688)}});
    // One slider sets both kinds of send. Field 21, the mod B send into row 6, becomes value / 100
    // times 1, 0.5 and 0.25 for rows 2, 1 and 0: 1, 0.5 and 0.25 at 100. Field 18, mod A, gets
    // factor 2 on rows 4, 2, 1 and 0, so each of those amounts is 2 at load.
    writeSlider(p, 2, "Feedfwd", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(2, 21)}, {link(1, 21), F(0x3F000000, 0.5)},
                 {link(0, 21), F(0x3E800000, 0.25)},
                 {link(4, 18), F(0x40000000, 2)}, {link(2, 18), F(0x40000000, 2)},
                 {link(1, 18), F(0x40000000, 2)}, {link(0, 18), F(0x40000000, 2)}});
    // Cutoff of low-pass row 6, stored as the slider gives it (2000.0001 Hz). The range runs from
    // 20 to 4000.
    writeSlider(p, 3, "Lowpass Freq Hz",
                F(0x41A00000, 20), F(0x457A0000, 4000), F(0x44FA0001, 2000.0001),
                {{link(6, 13)}});
    // Level of the filtered mix on both channels of row 6. 200.00002 / 100 gives 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x43480001, 200.00002),
                {{link(6, 25)}, {link(6, 26)}});
    // Level of the main echo on both channels of row 5. 158 / 100 gives the stored 1.5799999.
    writeSlider(p, 5, "Delayed Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x431E0000, 158),
                {{link(5, 25)}, {link(5, 26)}});
    // As in PreEchoes 1, the dry row 7 starts at 0 and the slider starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 182: PreEchoes 3
void writePreEchoes3(ZrnPreset& p) {
    // Capacity 65536. Row 1 holds the longest delay, 250 ms (TC 11025). At the slider's 500 ms
    // maximum, that row would need 22050.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The text describes eight outputs, spaced by golden-mean factors, with an inter-stage gain
    // control.
    writeTexts(p, kCategory, "PreEchoes 3",
               "Eight outputs are each delayed by an additional  factor of the Golden Mean. "
               "Inter-stage gain controls whether echoes are amplified or attenuated.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 250 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 154.5085 ms; mod A: mix into row 3; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45D4EE98, 6813.824), .filterFreq = F(0x431A822C, 154.50848),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC5C557, 1.5450848),
        .phaseDist = F(0x3FC5C557, 1.5450848), .quant = F(0x431A822C, 154.50848),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 95.4915 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45839969, 4211.1763), .filterFreq = F(0x42BEFBA8, 95.491516),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F747552, 0.95491517),
        .phaseDist = F(0x3F747552, 0.95491517), .quant = F(0x42BEFBA8, 95.491516),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 59.017 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4522AA65, 2602.6497), .filterFreq = F(0x426C1167, 59.016994),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F171560, 0.5901699),
        .phaseDist = F(0x3F171560, 0.5901699), .quant = F(0x426C1167, 59.016994),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 36.4745 ms; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44C910D2, 1608.5256), .filterFreq = F(0x4211E5E4, 36.474503),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EBABFDC, 0.36474502),
        .phaseDist = F(0x3EBABFDC, 0.36474502), .quant = F(0x4211E5E4, 36.474503),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 22.5425 ms; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x447887EA, 994.12366), .filterFreq = F(0x41B45702, 22.542484),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E66D5C5, 0.22542484),
        .phaseDist = F(0x3E66D5C5, 0.22542484), .quant = F(0x41B45702, 22.542484),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 13.932 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x441999BE, 614.4022), .filterFreq = F(0x415EE990, 13.932022),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E0EA9F6, 0.13932022),
        .phaseDist = F(0x3E0EA9F6, 0.13932022), .quant = F(0x415EE990, 13.932022),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Each successive row's factor is 0.618034 times the previous one. 0.61803395 is that ratio,
    // 0.38196605 its square, and so on up to its sixth power, 0.05572809. At 250 ms the seven
    // delays are 250, 154.5, 95.5, 59.0, 36.5, 22.5 and 13.9 ms, which sum to about 632 ms. The
    // steps shrink further along the chain from row 1 to row 7.
    writeSlider(p, 0, "ms Delay", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(1, 13)}, {link(2, 13), F(0x3F1E3779, 0.61803395)},
                 {link(3, 13), F(0x3EC3910E, 0.38196605)},
                 {link(4, 13), F(0x3E71BBCE, 0.23606798)},
                 {link(5, 13), F(0x3E15664A, 0.14589801)},
                 {link(6, 13), F(0x3DB8AB04, 0.09016994)},
                 {link(7, 13), F(0x3D644323, 0.05572809)}});
    // Field 18 is mod A, each stage's mix into the next row. value / 100 applies to rows 0 to 6:
    // 125.00001 gives 1.25. Row 7 ends the chain and is not linked. The maximum, 161.8034 / 100 =
    // 1.618034, is the reciprocal of the delay ratio above.
    writeSlider(p, 1, "Inter-stage gain",
                F(0x00000000, 0), F(0x4321CDAC, 161.8034), F(0x42FA0001, 125.00001),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(3, 18)},
                 {link(4, 18)}, {link(5, 18)}, {link(6, 18)}});
    // Wet level on both channels of the seven delay rows, at 60 / 100 each (stored as 0.59999996).
    // Every echo gets the same weight, and the range stops at 120, which is 1.2.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42700000, 60),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)},
                 {link(3, 25)}, {link(3, 26)}, {link(4, 25)}, {link(4, 26)},
                 {link(5, 25)}, {link(5, 26)}, {link(6, 25)}, {link(6, 26)},
                 {link(7, 25)}, {link(7, 26)}});
    // Dry level on both channels of row 0. It has the same 60 and the same 0 to 120 range as Wet
    // Mix, so the direct signal starts at the level of each echo.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42700000, 60),
                {{link(0, 25)}, {link(0, 26)}});
}

// 183: ShroedVerb 1
void writeShroedVerb1(ZrnPreset& p) {
    // Capacity 7021 is the smallest in this file and the only one that is not a power of two. Rows
    // 1 to 5 store TC 7015 and row 0 stores 6615 (150 ms × 44.1), all below it. 7015 / 44.1 =
    // 159.0703 is the delay the row comments quote for rows 1 to 5.
    writeHeader(p, {.maxDelaySamples = 7021});
    // The text names the structure built below: six comb rows (0 to 5) summed into row 6, followed
    // by the short self-mixing delay on row 7.
    writeTexts(p, kCategory, "ShroedVerb 1",
               "Metallic 'verb. 6 comb filters + an all-pass diffusion filter");
    // Row 0: stereo input, delay of 150 ms; mod A: mix into itself; mod B: mix into row 6; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {0, 6},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x40A00000, 5)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 159.0703 ms; mod A: mix into itself; mod B: mix into row 6;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45DB3800, 7015), .filterFreq = F(0x4327A5A6, 167.64706),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FD69697, 1.6764706),
        .phaseDist = F(0x3FD69697, 1.6764706), .quant = F(0x4327A5A6, 167.64706),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 6},
        .modAmp = {F(0x3F439581, 0.764), F(0x40A00000, 5)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 159.0703 ms; mod A: mix into itself; mod B: mix into row 6;
    // silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45DB3800, 7015), .filterFreq = F(0x43336969, 179.41176),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FE5A5A5, 1.7941176),
        .phaseDist = F(0x3FE5A5A5, 1.7941176), .quant = F(0x43336969, 179.41176),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 6},
        .modAmp = {F(0x3F3F3B64, 0.747), F(0x40A00000, 5)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: stereo input, delay of 159.0703 ms; mod A: mix into itself; mod B: mix into row 6;
    // silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45DB3800, 7015), .filterFreq = F(0x43450F0F, 197.05882),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FFC3C3C, 1.9705882),
        .phaseDist = F(0x3FFC3C3C, 1.9705882), .quant = F(0x43450F0F, 197.05882),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 6},
        .modAmp = {F(0x3F360418, 0.71099997), F(0x40A00000, 5)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 159.0703 ms; mod A: mix into itself; mod B: mix into row 6;
    // silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45DB3800, 7015), .filterFreq = F(0x4350D2D3, 208.82353),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4005A5A6, 2.0882354),
        .phaseDist = F(0x4005A5A6, 2.0882354), .quant = F(0x4350D2D3, 208.82353),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 6},
        .modAmp = {F(0x3F316873, 0.693), F(0x40A00000, 5)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 159.0703 ms; mod A: mix into itself; mod B: mix into row 6;
    // silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45DB3800, 7015), .filterFreq = F(0x4365696A, 229.41177),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4012D2D3, 2.2941177),
        .phaseDist = F(0x4012D2D3, 2.2941177), .quant = F(0x4365696A, 229.41177),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6},
        .modAmp = {F(0x3F2872B0, 0.658), F(0x40A00000, 5)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 6 ms; mod A: mix into itself; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43844CCD, 264.6), .filterFreq = F(0x40C00000, 6),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D75C28F, 0.06),
        .phaseDist = F(0x3D75C28F, 0.06), .quant = F(0x40C00000, 6),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3E999999, 0.29999998), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The six comb rows (0 to 5) each mix into themselves and send into row 6. Row 0 takes the
    // value, and the rest multiply it by ratios rising from 1.117647 to 1.5294118. At 150 ms the
    // slider asks for 167.6, 179.4, 197.1, 208.8 and 229.4 ms. This program alone passes
    // PastEnd::One as the last argument, and it does so on each of its four writeSlider calls.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43160000, 150),
                {{link(0, 13)}, {link(1, 13), F(0x3F8F0F0F, 1.117647)},
                 {link(2, 13), F(0x3F991919, 1.1960784)},
                 {link(3, 13), F(0x3FA82828, 1.3137255)},
                 {link(4, 13), F(0x3FB23232, 1.3921568)},
                 {link(5, 13), F(0x3FC3C3C4, 1.5294118)}}, PastEnd::One);
    // Field 18 is each comb's mix into itself. At 80, which is also the maximum, row 0 gets 0.8.
    // Rows 1 to 5 get 0.8 times factors falling from 0.95555556 to 0.82222223, about 0.764 down to
    // 0.658. The longer combs therefore take less feedback.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x42A00000, 80), F(0x42A00000, 80),
                {{link(0, 18)}, {link(1, 18), F(0x3F749F4A, 0.95555556)},
                 {link(2, 18), F(0x3F6EEEEF, 0.93333334)},
                 {link(3, 18), F(0x3F638E39, 0.8888889)},
                 {link(4, 18), F(0x3F5DDDDE, 0.8666667)},
                 {link(5, 18), F(0x3F527D28, 0.82222223)}}, PastEnd::One);
    // Field 21 is mod B, each comb's send into row 6. value / 100 gives 5 for all six combs at
    // 500, which is also the top of the range.
    writeSlider(p, 2, "Feed- forward", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43FA0000, 500),
                {{link(0, 21)}, {link(1, 21)}, {link(2, 21)}, {link(4, 21)},
                 {link(5, 21)}, {link(3, 21)}}, PastEnd::One);
    // Both channels of row 7, the 6 ms row, get value / 100. Row 6, the comb sum, gets −1.4 times
    // that. At 50 the amounts are 0.5 and −0.7, the stored values. The fixed negative factor keeps
    // row 6's output opposite in sign to row 7's at every setting.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x428C0000, 70), F(0x42480000, 50),
                {{link(7, 25)}, {link(7, 26)}, {link(6, 25), F(0xBFB33333, -1.4)},
                 {link(6, 26), F(0xBFB33333, -1.4)}}, PastEnd::One);
}

// 184: ShroedVerb 2
void writeShroedVerb2(ZrnPreset& p) {
    // Capacity 32768. The longest comb is row 5 at 78 ms, TC 3439.8.
    writeHeader(p, {.maxDelaySamples = 32768});
    // Same six-comb and all-pass layout as ShroedVerb 1. Here, though, the combs chain into one
    // another through mod B rather than all feeding row 6.
    writeTexts(p, kCategory, "ShroedVerb 2",
               "Interestingly colored 'verb. 6 comb filters + an all-pass diffusion filter.");
    // Row 0: stereo input, delay of 51 ms; mod A: mix into itself; mod B: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x450C919A, 2249.1), .filterFreq = F(0x424C0000, 51),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F028F5C, 0.51),
        .phaseDist = F(0x3F028F5C, 0.51), .quant = F(0x424C0000, 51),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {0, 1},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 56.9 ms; mod A: mix into itself; mod B: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x451CD4A4, 2509.29), .filterFreq = F(0x42639998, 56.899994),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F11A9FB, 0.56899995),
        .phaseDist = F(0x3F11A9FB, 0.56899995), .quant = F(0x42639998, 56.899994),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2},
        .modAmp = {F(0x3F5C28F5, 0.85999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 61 ms; mod A: mix into itself; mod B: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4528219A, 2690.1), .filterFreq = F(0x42740000, 61),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F1C28F6, 0.61),
        .phaseDist = F(0x3F1C28F6, 0.61), .quant = F(0x42740000, 61),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 3},
        .modAmp = {F(0x3F570A3D, 0.84), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 67 ms; mod A: mix into itself; mod B: mix into row 4; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4538AB34, 2954.7002), .filterFreq = F(0x42860000, 67),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F2B851E, 0.66999996),
        .phaseDist = F(0x3F2B851E, 0.66999996), .quant = F(0x42860000, 67),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 4},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 71.1 ms; mod A: mix into itself; mod B: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4543F82A, 3135.5103), .filterFreq = F(0x428E3333, 71.1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F360418, 0.71099997),
        .phaseDist = F(0x3F360418, 0.71099997), .quant = F(0x428E3333, 71.1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 5},
        .modAmp = {F(0x3F47AE14, 0.78), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 78 ms; mod A: mix into itself; mod B: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4556FCCD, 3439.8), .filterFreq = F(0x429C0000, 78),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F47AE14, 0.78),
        .phaseDist = F(0x3F47AE14, 0.78), .quant = F(0x429C0000, 78),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6},
        .modAmp = {F(0x3F3D70A4, 0.74), F(0x40000000, 2)},
        .chanOutAmp = {F(0xBF333333, -0.7), F(0xBF333333, -0.7)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0xBFD2DEF0, -1.6474285), F(0xBFD2DEF0, -1.6474285)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 6 ms; mod A: mix into itself; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43844CCD, 264.6), .filterFreq = F(0x40C00000, 6),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D75C28F, 0.06),
        .phaseDist = F(0x3D75C28F, 0.06), .quant = F(0x40C00000, 6),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3FB33333, 1.4), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 0 takes the value, and rows 1 to 5 take fixed ratios of it: 51 ms gives 56.9, 61, 67,
    // 71.1 and 78 ms. The ratios match ShroedVerb 1 except for rows 1 and 4, which use 1.1156862
    // and 1.3941176 here.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x424C0000, 51),
                {{link(0, 13)}, {link(1, 13), F(0x3F8ECECE, 1.1156862)},
                 {link(2, 13), F(0x3F991919, 1.1960784)},
                 {link(3, 13), F(0x3FA82828, 1.3137255)},
                 {link(4, 13), F(0x3FB27272, 1.3941176)},
                 {link(5, 13), F(0x3FC3C3C4, 1.5294118)}});
    // Sets each row's mix into itself. 90 / 100 gives 0.9 on row 0, then 0.86, 0.84, 0.8, 0.78 and
    // 0.74 on rows 1 to 5. These factors are the ones VemoVerb uses. The links list row 3 last,
    // and its factor of 0.8888889 still gives the stored 0.8.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(0, 18)}, {link(1, 18), F(0x3F749F4A, 0.95555556)},
                 {link(2, 18), F(0x3F6EEEEF, 0.93333334)},
                 {link(4, 18), F(0x3F5DDDDE, 0.8666667)},
                 {link(5, 18), F(0x3F527D28, 0.82222223)},
                 {link(3, 18), F(0x3F638E39, 0.8888889)}});
    // Field 21 is mod B, which hands each row on to the next: 0 to 1, and so on through 5 to 6.
    // Rows 0 to 4 take 100 / 100 = 1. Row 5's send into row 6 is not linked and keeps its stored
    // 2.
    writeSlider(p, 2, "Feed- forward", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 21)}, {link(1, 21)}, {link(2, 21)}, {link(4, 21)},
                 {link(3, 21)}});
    // Both channels of row 7 get value / 100, and row 6 gets −1.3728571 times that. At 120.00001
    // they are 1.2 and −1.6474285, the values stored above, with opposite signs at any setting.
    writeSlider(p, 3, "Output Volume",
                F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(7, 25)}, {link(7, 26)},
                 {link(6, 25), F(0xBFAFB9C8, -1.3728571)},
                 {link(6, 26), F(0xBFAFB9C8, -1.3728571)}});
}

// 185: Train Station
void writeTrainStation(ZrnPreset& p) {
    // Capacity 32768. The longest delay is row 7's 121 ms (TC 5336.1). Even the Long Delay maximum
    // of 242 ms would need only 10672.2.
    writeHeader(p, {.maxDelaySamples = 32768});
    // The text says what the routing below builds: taps on rows 2 and 4 to 7, with the low-pass
    // row 1 inside the loop they feed back through.
    writeTexts(p, kCategory, "Train Station",
               "Multitap delay with a lowpass filter in the feedback loop.");
    // Row 0: sine at 2 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E99999A, 0.3), F(0x3E99999A, 0.3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 1000 Hz, Q 1; mod A: mix into row 2; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41200000, 10),
        .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x40500000, 3.25), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 13.003 ms; mod A: mix into row 4; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x440F5BAC, 573.4324), .filterFreq = F(0x41500C4A, 13.003),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E052696, 0.13003),
        .phaseDist = F(0x3E052696, 0.13003), .quant = F(0x41500C4A, 13.003),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x40500000, 3.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, low-pass at 2000 Hz, Q 1; mod A: mix into row 1; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4400, 88200), .filterFreq = F(0x44FA0000, 2000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41A00000, 20),
        .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x40200000, 2.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40500000, 3.25), F(0x40500000, 3.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 29.0067 ms; mod A: mix into row 5; mod B: mix into row 1; out
    // left.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x449FE63E, 1279.1951), .filterFreq = F(0x41E80DB4, 29.006691),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E9483A6, 0.2900669),
        .phaseDist = F(0x3E9483A6, 0.2900669), .quant = F(0x41E80DB4, 29.006691),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 1},
        .modAmp = {F(0x3F800000, 1), F(0x40400000, 3)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x40500000, 3.25), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 83 ms; mod A: mix into row 6; mod B: mix into row 1; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4564C4CE, 3660.3003), .filterFreq = F(0x42A60000, 83),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F547AE1, 0.83),
        .phaseDist = F(0x3F547AE1, 0.83), .quant = F(0x42A60000, 83),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {6, 1},
        .modAmp = {F(0x3F800000, 1), F(0x40200000, 2.5)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x40500000, 3.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 97 ms; mod A: mix into row 7; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4585AD9A, 4277.7), .filterFreq = F(0x42C20000, 97),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F7851EB, 0.96999997),
        .phaseDist = F(0x3F7851EB, 0.96999997), .quant = F(0x42C20000, 97),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x40500000, 3.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 121 ms; mod A: mix into row 1; out left.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45A6C0CD, 5336.1), .filterFreq = F(0x42F20000, 121),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F9AE147, 1.2099999),
        .phaseDist = F(0x3F9AE147, 1.2099999), .quant = F(0x42F20000, 121),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x40200000, 2.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x40500000, 3.25), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 3 filters the incoming stereo signal at the value. Row 1, the low-pass inside the loop,
    // runs at half of it, so 2000 Hz gives 1000 Hz. The range runs from 100 to 4000, so row 1
    // covers 50 to 2000.
    writeSlider(p, 0, "Lowpass Freq hz",
                F(0x42C80000, 100), F(0x457A0000, 4000), F(0x44FA0000, 2000),
                {{link(3, 13)}, {link(1, 13), F(0x3F000000, 0.5)}});
    // Row 2 takes the value, and row 4 takes 2.2307692 times it: 13.003 ms gives 29.0067 ms. The
    // range runs from 5 to 58 ms, which puts row 4 between about 11.2 and 129.4 ms.
    writeSlider(p, 1, "Short Delay ms", F(0x40A00000, 5), F(0x42680000, 58), F(0x41500C4A, 13.003),
                {{link(2, 13)}, {link(4, 13), F(0x400EC4EC, 2.2307692)}});
    // Row 7 takes the value, and rows 6 and 5 take 0.8016529 and 0.6859504 of it. Those factors
    // are 97/121 and 83/121, so 121 ms gives 97 and 83 ms. The three long taps keep their
    // proportions at any setting.
    writeSlider(p, 2, "Long Delay ms", F(0x41200000, 10), F(0x43720000, 242), F(0x42F20000, 121),
                {{link(7, 13)}, {link(6, 13), F(0x3F4D3920, 0.8016529)},
                 {link(5, 13), F(0x3F2F9A72, 0.6859504)}});
    // Three returns into low-pass row 1 share this slider. value / 100 sets row 5's mod B and row
    // 7's mod A to 2.5 directly, and row 4's mod B to 1.2 times that, which is 3. The slider
    // starts at its 250 maximum, so it can only lower these amounts.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x437A0000, 250), F(0x437A0000, 250),
                {{link(5, 21)}, {link(4, 21), F(0x3F99999A, 1.2)}, {link(7, 18)}});
    // Output level / 100 on the single active channel of rows 1, 2, 4, 5, 6 and 7, and on both
    // channels of row 3. 325 gives the stored 3.25 on every one of them.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x44160000, 600), F(0x43A28000, 325),
                {{link(1, 25)}, {link(2, 26)}, {link(4, 25)}, {link(5, 26)},
                 {link(6, 26)}, {link(7, 25)}, {link(3, 25)}, {link(3, 26)}});
}

// 186: Verb 1
void writeVerb1(ZrnPreset& p) {
    // Capacity 32768. The longest delay is row 6's 43 ms (TC 1896.3). At the Long Time maximum of
    // 100 ms, row 6 would get 148.3 ms, which is 6540 in TC.
    writeHeader(p, {.maxDelaySamples = 32768});
    // Short text describing the program. The same wording appears on Verb 2.
    writeTexts(p, kCategory, "Verb 1",
               "Simple, limited reverb.");
    // Row 0: sine at 2 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E99999A, 0.3), F(0x3E99999A, 0.3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 7 ms; mod A: mix into row 2; mod B: mix into itself; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x439A599A, 308.7), .filterFreq = F(0x40E00000, 7),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D8F5C29, 0.07),
        .phaseDist = F(0x3D8F5C29, 0.07), .quant = F(0x40E00000, 7),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 13 ms; mod A: mix into row 4; mod B: mix into row 1; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x440F5333, 573.3), .filterFreq = F(0x41500000, 13),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E051EB8, 0.13),
        .phaseDist = F(0x3E051EB8, 0.13), .quant = F(0x41500000, 13),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 17 ms; mod A: mix into row 5; mod B: mix into row 1; out left.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x443B6CCD, 749.7), .filterFreq = F(0x41880000, 17),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E2E147B, 0.17),
        .phaseDist = F(0x3E2E147B, 0.17), .quant = F(0x41880000, 17),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 29 ms; mod A: mix into row 6; mod B: mix into row 2; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x449FDCCD, 1278.9), .filterFreq = F(0x41E80000, 29),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E947AE1, 0.29),
        .phaseDist = F(0x3E947AE1, 0.29), .quant = F(0x41E80000, 29),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {6, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, delay of 43 ms; mod A: mix into row 4; mod B: mix into row 1; out left
    // and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44ED099A, 1896.3), .filterFreq = F(0x422C0000, 43),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EDC28F5, 0.42999998),
        .phaseDist = F(0x3EDC28F5, 0.42999998), .quant = F(0x422C0000, 43),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7 gets no writeRow call and is switched off. No mod in this program targets it: the
    // dests are only rows 1, 2, 4, 5 and 6.
    writeRowsOff(p, {7});
    // Row 1 takes the value, and row 2 takes 1.8571428 (13/7) times it, so 7 ms gives 13 ms.
    writeSlider(p, 0, "Short Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x40E00000, 7),
                {{link(1, 13)}, {link(2, 13), F(0x3FEDB6DB, 1.8571428)}});
    // Row 5 takes the value, and rows 4 and 6 take 0.5862069 (17/29) and 1.4827586 (43/29) of it,
    // so 29 ms gives 17 and 43 ms. The slider therefore reads out the middle of the three long
    // taps. All five delays here, 7, 13, 17, 29 and 43 ms, are primes.
    writeSlider(p, 1, "Long Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x41E80000, 29),
                {{link(5, 13)}, {link(4, 13), F(0x3F1611A8, 0.5862069)},
                 {link(6, 13), F(0x3FBDCB09, 1.4827586)}});
    // Field 21 is mod B of the five delay rows, which sends each back into row 1 or row 2 (row 1
    // into itself). 100 / 100 gives 1. Mod A, the forward chain 1 to 2 to 4 to 5 to 6 and back to
    // 4, stays fixed at 1 and is not linked.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 21)}, {link(2, 21)}, {link(4, 21)}, {link(5, 21)},
                 {link(6, 21)}});
    // Wet level on the single active channel of rows 1, 2, 4 and 5 and on both channels of row 6.
    // 150 / 100 gives 1.5.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(1, 25)}, {link(2, 26)}, {link(4, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}});
    // Dry level on both channels of row 3, the straight input. 150 / 100 gives 1.5, equal to the
    // wet taps at load.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(3, 25)}, {link(3, 26)}});
}

// 187: Verb 2
void writeVerb2(ZrnPreset& p) {
    // Capacity 32768. The longest delay is row 7's 73 ms (TC 3219.3).
    writeHeader(p, {.maxDelaySamples = 32768});
    // Same text as Verb 1. Unlike Verb 1, all eight rows are in use here, so none is switched off.
    writeTexts(p, kCategory, "Verb 2",
               "Simple, limited reverb.");
    // Row 0: sine at 2 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E99999A, 0.3), F(0x3E99999A, 0.3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 13 ms; mod A: mix into row 2; mod B: mix into itself; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x440F5333, 573.3), .filterFreq = F(0x41500000, 13),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E051EB8, 0.13),
        .phaseDist = F(0x3E051EB8, 0.13), .quant = F(0x41500000, 13),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FCCCCCE, 1.6000001), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 23 ms; mod A: mix into row 4; mod B: mix into row 1; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x447D9335, 1014.3001), .filterFreq = F(0x41B80000, 23),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E6B851E, 0.22999999),
        .phaseDist = F(0x3E6B851E, 0.22999999), .quant = F(0x41B80000, 23),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FCCCCCE, 1.6000001)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FCCCCCE, 1.6000001), F(0x3FCCCCCE, 1.6000001)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 31 ms; mod A: mix into row 5; mod B: mix into row 1; out left.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44AAE334, 1367.1001), .filterFreq = F(0x41F80000, 31),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E9EB852, 0.31),
        .phaseDist = F(0x3E9EB852, 0.31), .quant = F(0x41F80000, 31),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FCCCCCE, 1.6000001), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 47 ms; mod A: mix into row 6; mod B: mix into row 2; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45018B34, 2072.7002), .filterFreq = F(0x423C0000, 47),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EF0A3D7, 0.47),
        .phaseDist = F(0x3EF0A3D7, 0.47), .quant = F(0x423C0000, 47),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {6, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FCCCCCE, 1.6000001)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, delay of 59 ms; mod A: mix into row 7; mod B: mix into row 1; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45229E67, 2601.9001), .filterFreq = F(0x426C0000, 59),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F170A3D, 0.59),
        .phaseDist = F(0x3F170A3D, 0.59), .quant = F(0x426C0000, 59),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {7, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FCCCCCE, 1.6000001)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, delay of 73 ms; mod A: mix into row 1; mod B: mix into row 2; out left.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x454934CE, 3219.3003), .filterFreq = F(0x42920000, 73),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F3AE147, 0.72999996),
        .phaseDist = F(0x3F3AE147, 0.72999996), .quant = F(0x42920000, 73),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FCCCCCE, 1.6000001), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1 takes the value, and row 2 takes 1.7692307 (23/13) times it, so 13 ms gives 23 ms. The
    // range runs from 0 to 50.
    writeSlider(p, 0, "Short Time ms", F(0x00000000, 0), F(0x42480000, 50), F(0x41500000, 13),
                {{link(1, 13)}, {link(2, 13), F(0x3FE27627, 1.7692307)}});
    // Row 4 takes the value, and rows 5, 6 and 7 take 47/31, 59/31 and 73/31 of it, so 31 ms gives
    // 47, 59 and 73 ms. As in Verb 1, all six delays, 13, 23, 31, 47, 59 and 73 ms, are primes.
    writeSlider(p, 1, "Long Time ms", F(0x00000000, 0), F(0x42480000, 50), F(0x41F80000, 31),
                {{link(4, 13)}, {link(5, 13), F(0x3FC21084, 1.516129)},
                 {link(6, 13), F(0x3FF39CE7, 1.9032258)},
                 {link(7, 13), F(0x4016B5AD, 2.3548386)}});
    // Mod B (field 21) of rows 1, 2, 4, 5, 6 and 7, plus row 7's mod A (field 18), all take 100 /
    // 100 = 1. Row 7's mod A goes back into row 1, so the last link of the forward chain is also a
    // return path under this slider.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 21)}, {link(2, 21)}, {link(4, 21)}, {link(5, 21)},
                 {link(6, 21)}, {link(7, 18)}, {link(7, 21)}});
    // Wet level on the single active channel of each of rows 1, 2, 4, 5, 6 and 7. 160.00002 / 100
    // is stored as 1.6000001.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43200001, 160.00002),
                {{link(1, 25)}, {link(2, 26)}, {link(4, 25)}, {link(5, 26)},
                 {link(6, 26)}, {link(7, 25)}});
    // Dry level on both channels of row 3, set to the same 1.6000001 as the wet taps.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43200001, 160.00002),
                {{link(3, 25)}, {link(3, 26)}});
}

// 188: WaveVerb
void writeWaveVerb(ZrnPreset& p) {
    // Capacity 65536. The longest delay is row 4 at 83 ms (TC 3660.3). At the 166 ms slider
    // maximum, row 4 would get 444.4 ms, which is 19598 in TC, still inside.
    writeHeader(p, {.maxDelaySamples = 65536});
    // Short text describing the program; the trailing space is kept as written.
    writeTexts(p, kCategory, "WaveVerb",
               "Slightly metallic 'verb. ");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 6; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 2; mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 31 ms; mod A: mix into row 7; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44AAE334, 1367.1001), .filterFreq = F(0x41F80000, 31),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E9EB852, 0.31),
        .phaseDist = F(0x3E9EB852, 0.31), .quant = F(0x41F80000, 31),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 48 ms; mod A: mix into row 0; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45044CCD, 2116.8), .filterFreq = F(0x42400000, 48),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EF5C28F, 0.48),
        .phaseDist = F(0x3EF5C28F, 0.48), .quant = F(0x42400000, 48),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 83 ms; mod A: mix into row 7; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4564C4CE, 3660.3003), .filterFreq = F(0x42A60000, 83),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F547AE1, 0.83),
        .phaseDist = F(0x3F547AE1, 0.83), .quant = F(0x42A60000, 83),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 66 ms; mod A: mix into row 0; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4535E99A, 2910.6), .filterFreq = F(0x42840000, 66),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F28F5C2, 0.65999997),
        .phaseDist = F(0x3F28F5C2, 0.65999997), .quant = F(0x42840000, 66),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, low-pass at 100 Hz, Q 0.099999994; mod A: mix into row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100),
        .filterQ = F(0x3DCCCCCC, 0.099999994), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 17 ms; mod A: mix into row 3; mod B: mix into row 5; out left and
    // right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x443B6CCD, 749.7), .filterFreq = F(0x41880000, 17),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E2E147B, 0.17),
        .phaseDist = F(0x3E2E147B, 0.17), .quant = F(0x41880000, 17),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2 takes the value, and rows 3, 4, 5 and 7 take 48/31, 83/31, 66/31 and 17/31 of it, so
    // 31 ms gives 48, 83, 66 and 17 ms. Row 1 has no delay, and row 6 is the low-pass, so neither
    // is linked.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x43260000, 166), F(0x41F80000, 31),
                {{link(2, 13)}, {link(3, 13), F(0x3FC6318C, 1.548387)},
                 {link(4, 13), F(0x402B5AD7, 2.6774194)},
                 {link(5, 13), F(0x40084211, 2.1290324)},
                 {link(7, 13), F(0x3F0C6319, 0.5483871)}});
    // Cutoff of row 6, the low-pass that row 0 feeds through mod B and that sends on into row 7.
    // It is currently 100 Hz, within a range of 20 to 200.
    writeSlider(p, 1, "Lowpass Freq Hz", F(0x41A00000, 20), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(6, 13)}});
    // Q of row 6, stored unscaled. The range runs from 0 to 0.19999999, and it is currently
    // 0.099999994.
    writeSlider(p, 2, "Lowpass Q",
                F(0x00000000, 0), F(0x3E4CCCCC, 0.19999999), F(0x3DCCCCCC, 0.099999994),
                {{link(6, 14)}});
    // Mix 1 sets row 0, the stereo input heard directly. 300 / 100 gives 3 on both channels.
    writeSlider(p, 3, "Mix 1", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(0, 25)}, {link(0, 26)}});
    // Mix 2 sets row 7, the 17 ms row whose mods feed rows 3 and 5, which in turn return to row 0.
    // It gets 3 on both channels, equal to Mix 1 at load.
    writeSlider(p, 4, "Mix 2", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Fills fifteen consecutive programs starting at programs[firstIndex], one writer per slot, in the
// order of the bank comments above. Each writer fills its slot through the reference it is given.
// Returns the index just past the last slot, so a caller can pass the result straight on as the
// next group's start. The caller must supply at least firstIndex + 15 entries.
int32_t fillMultitapPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Slot firstIndex + 0. With firstIndex 174, each slot's index equals the bank number in the
    // comment above its writer, 174 through 188.
    writeDualWaveVerb(programs[firstIndex + 0]);
    writeEchoVerb(programs[firstIndex + 1]);
    writeMandolinBells(programs[firstIndex + 2]);
    writeMultiDelayBell(programs[firstIndex + 3]);
    writeMultitap(programs[firstIndex + 4]);
    writeVemoVerb(programs[firstIndex + 5]);
    writePreEchoes1(programs[firstIndex + 6]);
    writePreEchoes2(programs[firstIndex + 7]);
    writePreEchoes3(programs[firstIndex + 8]);
    writeShroedVerb1(programs[firstIndex + 9]);
    writeShroedVerb2(programs[firstIndex + 10]);
    writeTrainStation(programs[firstIndex + 11]);
    writeVerb1(programs[firstIndex + 12]);
    writeVerb2(programs[firstIndex + 13]);
    writeWaveVerb(programs[firstIndex + 14]);
    // 15 is the number of writer calls above, and adding or removing a program means changing
    // both. With firstIndex 174 this returns 189.
    return firstIndex + 15;
}
