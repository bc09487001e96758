// Flangers: a delay of a few milliseconds whose output returns into its input
// row while a sine, a triangle, the input's envelope or filtered noise sweeps
// its delay time; several add an echo loop, a chain of longer self-feeding
// delays, a second flanger in series or one flanger per channel. The first
// program builds a phaser from two allpass stages with swept delays.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Fills nineteen consecutive flanger programs of a preset bank, one writer function per program,
// all filed under the category string kCategory. Every writer follows the same sequence: a header
// giving a delay-buffer size, the category, name and description texts, one record per signal row,
// a list of rows switched off, and then up to seven sliders numbered from 0. In every writer, each
// of the rows 0 through 7 is either written with writeRow or named in writeRowsOff. Rows pass
// sound to one another through their two modulation slots, either by mixing into another row or by
// driving that row's delay time. Each slider reaches one or more row fields through link entries.
// fillFlangerPresets at the bottom calls the writers in bank order and returns the index after the
// last one.
constexpr char kCategory[] = "Flanger";

// 121: Allpass PseudoPhaser
void writeAllpassPseudoPhaser(ZrnPreset& p) {
    // Signal path: row 0 takes the input plus row 3's output and feeds row 1 at 2.7 and the 18 ms
    // delay in row 4 at 1. Row 4 returns into row 0 at -2.7 and into row 1 at 3. Row 1 repeats
    // that shape with the 22 ms delay in row 5, which returns into row 1 at -2.7 and into row 3 at
    // 3. Row 3 sends the result to the outputs at 0.4 and back into row 0 at 2.1. Row 2 sends the
    // raw input into row 3 at 2, and row 7's 0.25 Hz sine sweeps both delays.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Name and description are the same string here, while every other program in this file passes
    // a separate sentence as its description.
    writeTexts(p, kCategory, "Allpass PseudoPhaser",
               "Allpass PseudoPhaser");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 4; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {1, 4},
        .modAmp = {F(0x402CCCCD, 2.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 3; mod B: mix into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {3, 5},
        .modAmp = {F(0x402CCCCD, 2.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; mod A: mix into row 3; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, no process; mod A: mix into row 0; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {0, 4},
        .modAmp = {F(0x40066666, 2.1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 18 ms; mod A: mix into row 0; mod B: mix into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44467334, 793.80005), .filterFreq = F(0x41900000, 18),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E3851EB, 0.17999999),
        .phaseDist = F(0x3E3851EB, 0.17999999), .quant = F(0x41900000, 18),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FC6CD, 0.9991272),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {0, 1},
        .modAmp = {F(0xC02CCCCD, -2.7), F(0x40400000, 3)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 22 ms; mod A: mix into row 1; mod B: mix into row 3; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44728CCF, 970.20013),
        .filterFreq = F(0x41B00001, 22.000002), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E6147AF, 0.22000001), .phaseDist = F(0x3E6147AF, 0.22000001),
        .quant = F(0x41B00001, 22.000002), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FD132, 0.9992858), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 3},
        .modAmp = {F(0xC02CCCCD, -2.7), F(0x40400000, 3)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: sine at 0.25 Hz, showing a note, no process; mod A: delay time of row 4; mod B: delay
    // time of row 5; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E800000, 0.25), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModDelay}, .dest = {4, 5},
        .modAmp = {F(0x3E23D70A, 0.16), F(0x3E23D70A, 0.16)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6 is the only row from 0 to 7 that this program does not write, so it is the one
    // switched off.
    writeRowsOff(p, {6});
    // The three values after the name bracket the slider: 0 and 300 enclose the start of 270. That
    // start shows up in the rows at one hundredth. Link slot 18 lines up with modAmp A, which is
    // 2.7 in rows 0 and 1, and the extra -1 in the last two entries matches the -2.7 in rows 4 and
    // 5. So one control keeps the forward and return amounts of both allpass stages equal in size
    // and opposite in sign.
    writeSlider(p, 0, "Allpass Coeff", F(0x00000000, 0), F(0x43960000, 300), F(0x43870000, 270),
                {{link(0, 18)}, {link(1, 18)}, {link(4, 18), F(0xBF800000, -1)},
                 {link(5, 18), F(0xBF800000, -1)}});
    // Feed forward reaches only slot 18 of row 2: its start of 200 matches row 2's modAmp A of 2,
    // the level at which the untreated input enters row 3 beside the allpass result.
    writeSlider(p, 1, "Feed forward", F(0x00000000, 0), F(0x43480000, 200), F(0x43480000, 200),
                {{link(2, 18)}});
    // This is the only slider in this program with a nonzero lower bound, running from 150 to 290.
    // Its start of 210 matches the 2.1 with which row 3 mixes back into row 0, closing a loop
    // around both allpass stages.
    writeSlider(p, 2, "Feedback", F(0x43160000, 150), F(0x43910000, 290), F(0x43520000, 210),
                {{link(3, 18)}});
    // Slot 13 lines up with each delay row's time in ms, the value written as filterFreq and
    // quant. Row 4 takes the slider as it is, while row 5 scales it by 1.2222223. The start of 18
    // gives 18 ms and 18 × 1.2222223 ≈ 22 ms, the two times written above. At the 20 ms top of the
    // range, row 5 would sit near 24.4 ms.
    writeSlider(p, 3, "Allpass Delay ms", F(0x00000000, 0), F(0x41A00000, 20), F(0x41900000, 18),
                {{link(4, 13)}, {link(5, 13), F(0x3F9C71C8, 1.2222223)}});
    // Depth reaches both of row 7's slots, 18 for modAmp A and 21 for modAmp B, so the one sine
    // sweeps rows 4 and 5 by the same amount: 16 becomes the 0.16 in each.
    writeSlider(p, 4, "Delay Mod Depth", F(0x00000000, 0), F(0x42200000, 40), F(0x41800000, 16),
                {{link(7, 18)}, {link(7, 21)}});
    // Slots 25 and 26 line up with the left and right chanOutAmp of a row; here 40 matches row 3's
    // 0.4 on both channels.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42A00000, 80), F(0x42200000, 40),
                {{link(3, 25)}, {link(3, 26)}});
    // Row 2's output levels start at 0, so at first only the phased signal from row 3 is heard,
    // while row 2 still feeds row 3 through its mix slot.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 122: Double Bifurcated Sprocket Fl.
void writeDoubleBifurcatedSprocketFl(ZrnPreset& p) {
    // Row 1 takes the input into the 1.5 ms delay of row 2 at 0.7, and row 2 returns into row 1 at
    // 0.7 while also mixing into row 5 at 1. Row 5 passes that on into the 3 ms delay of row 6 at
    // 0.7, and row 6 mixes into row 1 at 0.7. Rows 5 and 6 reach the outputs at 4.05 each. Row 0's
    // sine sweeps both rows 2 and 6 through its two slots, at 0.95 each.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Double Bifurcated Sprocket Fl.",
               "Two parallel flangers with the same modulation rate and depth, but different "
               "delay times.");
    // Row 0: sine at 0.26666668 Hz (BPM units), no process; mod A: delay time of row 2; mod B:
    // delay time of row 6; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 3, .note = 9, .oct = 4,
        .freq = F(0x3E888889, 0.26666668), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModDelay},
        .dest = {2, 6}, .modAmp = {F(0x3F733333, 0.95), F(0x3F733333, 0.95)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 3,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 1.5 ms; mod A: mix into row 1; mod B: mix into row 5; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42844CCD, 66.15), .filterFreq = F(0x3FC00000, 1.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C75C28F, 0.015),
        .phaseDist = F(0x3C75C28F, 0.015), .quant = F(0x3FC00000, 1.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7D54DF, 0.9895763), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 5}, .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: no source, no process; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {6, 6},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x4081999A, 4.05), F(0x4081999A, 4.05)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 3 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCE, 132.30002),
        .filterFreq = F(0x40400001, 3.0000002), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3CF5C290, 0.030000001), .phaseDist = F(0x3CF5C290, 0.030000001),
        .quant = F(0x40400001, 3.0000002), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 7},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x4081999A, 4.05), F(0x4081999A, 4.05)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 4 take no part in this program and are switched off.
    writeRowsOff(p, {3, 4});
    // Row 0 is the only row in this file with fBtn and kHzRptsS set to 3, and its rate slider is
    // scaled in BPM. The start of 16 divided by 60 gives the 0.26666668 written as row 0's freq,
    // and the 4 to 60 range spans about 0.067 to 1.
    writeSlider(p, 0, "LFO Rate BPM", F(0x40800000, 4), F(0x42700000, 60), F(0x41800000, 16),
                {{link(0, 8)}});
    // Delay Mod reaches both of row 0's slots, 18 and 21, so the two delays are swept by the same
    // amount: 95 matches the 0.95 in each.
    writeSlider(p, 1, "Delay Mod", F(0x00000000, 0), F(0x42C80000, 100), F(0x42BE0000, 95),
                {{link(0, 18)}, {link(0, 21)}});
    // Each delay has its own time slider over 0.1 to 5 ms; this one lines up with row 2's 1.5 ms.
    writeSlider(p, 2, "1st Delay Time ms", F(0x3DCCCCCD, 0.1), F(0x40A00000, 5), F(0x3FC00000, 1.5),
                {{link(2, 13)}});
    // The start uses the same bit pattern, 0x40400001, as row 6's filterFreq and quant, so slider
    // and row begin at the same 3.0000002 ms. Per the note at the top of the file, the pattern is
    // the stored value, so a changed start needs its pattern changed in both places.
    writeSlider(p, 3, "2nd Delay Time ms", F(0x3DCCCCCD, 0.1), F(0x40A00000, 5), F(0x40400001, 3.0000002),
                {{link(6, 13)}});
    // Flange Depth sets slot 18 in rows 1, 2, 5 and 6, the four mix links that run into and out of
    // both delays, so one control scales them together; 70 matches their 0.7.
    writeSlider(p, 4, "Flange Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x428C0000, 70),
                {{link(1, 18)}, {link(2, 18)}, {link(5, 18)}, {link(6, 18)}});
    // Wet Mix spans 0 to 750 and sets the left and right outputs of rows 5 and 6; 405.00003
    // matches their chanOutAmp of 4.05.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x443B8000, 750), F(0x43CA8001, 405.00003),
                {{link(5, 25)}, {link(5, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Dry Mix controls row 7, which is written with the two zeros passed to dryRow, so the plain
    // input is not heard until this slider is raised.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 123: Echo + Flange
void writeEchoFlange(ZrnPreset& p) {
    // Row 4 takes the input and mixes it at 1 into the 200 ms delay of row 5 and into row 1. Row 5
    // returns into row 4 at 1.0005, so the echo loop sits ahead of the flanger. Row 1 sends into
    // the 1.5 ms delay of row 2 at 0.9, and row 2 returns into row 1 at 0.9. Row 1 alone reaches
    // the outputs, at 2.8. Row 0's 0.29999986 Hz sine drives row 2's delay time at the full amount
    // of 1.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Echo + Flange",
               "Echo followed by Flanger.");
    // Row 0: sine at 0.29999986 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E999995, 0.29999986), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40333333, 2.8), F(0x40333333, 2.8)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 1.5 ms; mod A: mix into row 1; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42844CCD, 66.15), .filterFreq = F(0x3FC00000, 1.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C75C28F, 0.015),
        .phaseDist = F(0x3C75C28F, 0.015), .quant = F(0x3FC00000, 1.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7D54DF, 0.9895763), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 5; mod B: mix into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {5, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 200 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6},
        .modAmp = {F(0x3F801062, 1.0005), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off; the other six rows, 0, 1, 2, 4, 5 and 7, are written above.
    writeRowsOff(p, {3, 6});
    // Slot 8 lines up with a row's freq: the range 0.02 to 1 Hz starts at 0.29999986, the same bit
    // pattern as row 0's sine.
    writeSlider(p, 0, "Flange LFO  hz", F(0x3CA3D70A, 0.02), F(0x3F800000, 1), F(0x3E999995, 0.29999986),
                {{link(0, 8)}});
    // Besides the 1.5 ms in filterFreq and quant, row 2 stores TC 66.15, which is 1.5 × 44.1, and
    // DCoffset and phaseDist 0.015, which is 1.5 / 100. Every row with a process in this file
    // keeps those five fields in that ratio, so a hand-edited time means changing all five
    // together.
    writeSlider(p, 1, "Flange Delay ms", F(0x00000000, 0), F(0x40800000, 4), F(0x3FC00000, 1.5),
                {{link(2, 13)}});
    // Feedback sets both directions of the flanger loop, row 1 into row 2 and row 2 back into row
    // 1: 90 puts 0.9 in each slot 18, and the 135 maximum corresponds to 1.35.
    writeSlider(p, 2, "Flange Feedback", F(0x00000000, 0), F(0x43070000, 135), F(0x42B40000, 90),
                {{link(1, 18)}, {link(2, 18)}});
    // Echo time runs from 0 to 400 ms for row 5 and starts at its 200 ms.
    writeSlider(p, 3, "Echo Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(5, 13)}});
    // Echo Feedback sets only row 5's return into row 4. Its start of 100.05 matches the 1.0005
    // written there, just above 1, and the 150 top corresponds to 1.5.
    writeSlider(p, 4, "Echo Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x42C8199A, 100.05),
                {{link(5, 18)}});
    // Row 1 is the only row sent to the outputs in this program, so Wet Mix sets its level alone;
    // 280 matches its 2.8.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43FA0000, 500), F(0x438C0000, 280),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 7 is the dry row and starts at 0, as the zeros passed to dryRow show.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 124: EnvFol->ExtremeFlangeEcho
void writeEnvFolExtremeFlangeEcho(ZrnPreset& p) {
    // Instead of an oscillator, row 0 follows the input's envelope over 30 ms and uses it, at 0.5,
    // to drive row 2's delay time. Rows 1 and 2 form the flange loop: each mixes into the other at
    // 1.38, and both mix into row 4 at 1. Row 4 feeds the 200 ms delay of row 5 at 1, and row 5
    // returns into row 4 at 1.9799999. Row 4 is the only row sent to the outputs, at 0.5.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "EnvFol->ExtremeFlangeEcho",
               "Envelope Follower modulates extreme flanger plus echo.");
    // Row 0: stereo input, envelope follower of 30 ms; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44A56000, 1323),
        .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3FB0A3D7, 1.38), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 15 ms; mod A: mix into row 1; mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {1, 4},
        .modAmp = {F(0x3FB0A3D7, 1.38), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 200 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6},
        .modAmp = {F(0x3FFD70A3, 1.9799999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off; the envelope row 0 replaces the sine row that the neighbouring echo
    // programs keep in the same place.
    writeRowsOff(p, {3, 6});
    // Flange delay range is 0 to 30 ms, wider than the 0 to 4 ms of the sine-driven
    // flange-plus-echo programs here; its start of 15 matches row 2.
    writeSlider(p, 0, "Flange Delay ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(2, 13)}});
    // A start of 138 out of a 140 maximum puts 1.38 into both directions of the row 1 and row 2
    // loop.
    writeSlider(p, 1, "Flange Feedback", F(0x00000000, 0), F(0x430C0000, 140), F(0x430A0000, 138),
                {{link(1, 18)}, {link(2, 18)}});
    // Echo time runs from 0 to 400 ms for row 5 and starts at 200.
    writeSlider(p, 2, "Echo Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(5, 13)}});
    // A start of 198 matches row 5's 1.9799999 return into row 4, and the 200 maximum corresponds
    // to 2.
    writeSlider(p, 3, "Echo Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x43460000, 198),
                {{link(5, 18)}});
    // Wet Mix sets row 4, the echo row that carries the flanged signal to the outputs; 50 gives
    // its 0.5.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42480000, 50),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 125: Extreme Flange + Echo
void writeExtremeFlangeEcho(ZrnPreset& p) {
    // Same rows and routing as the envelope-driven program before it, except that a 0.39999998 Hz
    // sine in row 0 sweeps row 2 at the full amount of 1. The flange loop runs at 1.35 each way
    // over a 1.5 ms delay, the 200 ms echo returns at 2, and row 4 goes out at 0.24.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Extreme Flange + Echo",
               "Flanger with extreme feedback, plus echo.");
    // Row 0: sine at 0.39999998 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCC, 0.39999998), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3FACCCCD, 1.35), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 1.5 ms; mod A: mix into row 1; mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42844CCD, 66.15), .filterFreq = F(0x3FC00000, 1.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C75C28F, 0.015),
        .phaseDist = F(0x3C75C28F, 0.015), .quant = F(0x3FC00000, 1.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7D54DF, 0.9895763), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 4},
        .modAmp = {F(0x3FACCCCD, 1.35), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E75C28F, 0.24), F(0x3E75C28F, 0.24)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 200 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off, as in the previous program.
    writeRowsOff(p, {3, 6});
    // The rate range is 0.03 to 1 Hz, starting at row 0's 0.39999998.
    writeSlider(p, 0, "Flange LFO  hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3ECCCCCC, 0.39999998),
                {{link(0, 8)}});
    // Delay range is 0 to 4 ms for row 2, starting at 1.5.
    writeSlider(p, 1, "Flange Delay ms", F(0x00000000, 0), F(0x40800000, 4), F(0x3FC00000, 1.5),
                {{link(2, 13)}});
    // The maximum is 136, one above the start of 135; 135 matches the 1.35 in rows 1 and 2, so the
    // loop can be pushed only slightly harder than its start.
    writeSlider(p, 2, "Flange Feedback", F(0x00000000, 0), F(0x43080000, 136), F(0x43070000, 135),
                {{link(1, 18)}, {link(2, 18)}});
    // Echo time runs from 0 to 400 ms for row 5 and starts at 200.
    writeSlider(p, 3, "Echo Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(5, 13)}});
    // A start of 200 matches row 5's return of 2, and the 250 maximum corresponds to 2.5.
    writeSlider(p, 4, "Echo Feedback", F(0x00000000, 0), F(0x437A0000, 250), F(0x43480000, 200),
                {{link(5, 18)}});
    // Wet Mix range ends at 50; its start of 24 matches row 4's output level of 0.24, which is low
    // next to the other echo programs.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41C00000, 24),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 126: Extreme Flange + Echo Expl.
void writeExtremeFlangeEchoExpl(ZrnPreset& p) {
    // Same five-row chain as the two programs before, but the flange row 2 holds 278.5 ms instead
    // of a few ms, with TC 12281.851 (278.5 × 44.1) and DCoffset 2.7849998. The loop runs at 1.2
    // each way, the 200 ms echo returns at 2, and row 4 goes out at 1.1.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Extreme Flange + Echo Expl.",
               "Pitch Shift Flanger with extreme feedback, plus echo explosions.");
    // Row 0: sine at 0.39999998 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCC, 0.39999998), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3F999999, 1.1999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 278.5 ms; mod A: mix into row 1; mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x463FE767, 12281.851),
        .filterFreq = F(0x438B4000, 278.5), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40323D70, 2.7849998), .phaseDist = F(0x40323D70, 2.7849998),
        .quant = F(0x438B4000, 278.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFC4D, 0.99994355), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 4},
        .modAmp = {F(0x3F999999, 1.1999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F8CCCCD, 1.1), F(0x3F8CCCCD, 1.1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 200 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off.
    writeRowsOff(p, {3, 6});
    // The rate range is 0.03 to 1 Hz, starting at 0.39999998.
    writeSlider(p, 0, "Flange LFO  hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3ECCCCCC, 0.39999998),
                {{link(0, 8)}});
    // The delay range runs from 0 to 557 ms, twice the start of 278.5, which matches row 2.
    writeSlider(p, 1, "Flange Delay ms", F(0x00000000, 0), F(0x440B4000, 557), F(0x438B4000, 278.5),
                {{link(2, 13)}});
    // A start of 120 out of a 130 maximum matches the 1.2 in both rows 1 and 2.
    writeSlider(p, 2, "Flange Feedback", F(0x00000000, 0), F(0x43020000, 130), F(0x42F00000, 120),
                {{link(1, 18)}, {link(2, 18)}});
    // Echo time runs from 0 to 400 ms for row 5 and starts at 200.
    writeSlider(p, 3, "Echo Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(5, 13)}});
    // A start of 200 matches row 5's return of 2.
    writeSlider(p, 4, "Echo Feedback", F(0x00000000, 0), F(0x437A0000, 250), F(0x43480000, 200),
                {{link(5, 18)}});
    // Wet Mix runs from 0 to 300; its start of 110 matches row 4's 1.1.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42DC0000, 110),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 127: Flange + Echo
void writeFlangeEcho(ZrnPreset& p) {
    // Same five-row chain as the programs before, with milder settings: the flange loop runs at 1
    // each way over 1.5 ms, the 200 ms echo returns at 2, and row 4 goes out at 1.6000001.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Flange + Echo",
               "Flanger plus echo.");
    // Row 0: sine at 0.39999998 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCC, 0.39999998), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 1.5 ms; mod A: mix into row 1; mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42844CCD, 66.15), .filterFreq = F(0x3FC00000, 1.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C75C28F, 0.015),
        .phaseDist = F(0x3C75C28F, 0.015), .quant = F(0x3FC00000, 1.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7D54DF, 0.9895763), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FCCCCCE, 1.6000001), F(0x3FCCCCCE, 1.6000001)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 200 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off.
    writeRowsOff(p, {3, 6});
    // The rate range is 0.03 to 1 Hz, starting at row 0's 0.39999998.
    writeSlider(p, 0, "Flange LFO  hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3ECCCCCC, 0.39999998),
                {{link(0, 8)}});
    // Delay range is 0 to 4 ms for row 2, starting at 1.5.
    writeSlider(p, 1, "Flange Delay ms", F(0x00000000, 0), F(0x40800000, 4), F(0x3FC00000, 1.5),
                {{link(2, 13)}});
    // A start of 100 matches the 1 in rows 1 and 2, and the 120 maximum corresponds to 1.2.
    writeSlider(p, 2, "Flange Feedback", F(0x00000000, 0), F(0x42F00000, 120), F(0x42C80000, 100),
                {{link(1, 18)}, {link(2, 18)}});
    // Echo time runs from 0 to 400 ms for row 5 and starts at 200.
    writeSlider(p, 3, "Echo Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(5, 13)}});
    // A start of 200 out of 250 matches row 5's return of 2.
    writeSlider(p, 4, "Echo Feedback", F(0x00000000, 0), F(0x437A0000, 250), F(0x43480000, 200),
                {{link(5, 18)}});
    // A start of 160.00002 matches row 4's 1.6000001 at the same factor of 100, both carrying a
    // little float rounding.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43200001, 160.00002),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 128: Flange + Echo 2
void writeFlangeEcho2(ZrnPreset& p) {
    // Same chain as Flange + Echo with a slower 0.15 Hz sweep and a 600 ms echo row, whose TC is
    // 26460 (600 × 44.1) and DCoffset 6. The echo returns at 1.5, and row 4 goes out at 2.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Flange + Echo 2",
               "Flanger plus echo.");
    // Row 0: sine at 0.15 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E19999A, 0.15), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 1.5 ms; mod A: mix into row 1; mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42844CCD, 66.15), .filterFreq = F(0x3FC00000, 1.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C75C28F, 0.015),
        .phaseDist = F(0x3C75C28F, 0.015), .quant = F(0x3FC00000, 1.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7D54DF, 0.9895763), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 600 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFE49, 0.99997383), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off.
    writeRowsOff(p, {3, 6});
    // The rate range is 0.03 to 1 Hz, starting at 0.15.
    writeSlider(p, 0, "Flange LFO  hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3E19999A, 0.15),
                {{link(0, 8)}});
    // This is the only Flange Delay ms slider in this file whose range starts above 0, at 0.01; it
    // starts at row 2's 1.5.
    writeSlider(p, 1, "Flange Delay ms", F(0x3C23D70A, 0.01), F(0x40800000, 4), F(0x3FC00000, 1.5),
                {{link(2, 13)}});
    // A start of 100 matches the 1 in both rows 1 and 2.
    writeSlider(p, 2, "Flange Feedback", F(0x00000000, 0), F(0x42F00000, 120), F(0x42C80000, 100),
                {{link(1, 18)}, {link(2, 18)}});
    // Echo time reaches 1000 ms; at that end the ×44.1 ratio would give 44100, still below the
    // 262144 written in this header.
    writeSlider(p, 3, "Echo Time ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x44160000, 600),
                {{link(5, 13)}});
    // A start of 150 matches row 5's return of 1.5.
    writeSlider(p, 4, "Echo Feedback", F(0x00000000, 0), F(0x437A0000, 250), F(0x43160000, 150),
                {{link(5, 18)}});
    // A start of 200 matches row 4's output of 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 129: Flange 1
void writeFlange1(ZrnPreset& p) {
    // Only three rows are used. Row 1 feeds the input into the 1.5 ms delay of row 2 at 0.9, and
    // row 2 returns at 0.9. Both rows go out at 1, and row 0's 0.39999998 Hz sine sweeps row 2 at
    // 0.9. There is no separate dry row, so row 1's own output is the dry path.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Flange 1",
               "Simple flanger ");
    // Row 0: sine at 0.39999998 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCC, 0.39999998), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 1.5 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42844CCD, 66.15), .filterFreq = F(0x3FC00000, 1.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C75C28F, 0.015),
        .phaseDist = F(0x3C75C28F, 0.015), .quant = F(0x3FC00000, 1.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7D54DF, 0.9895763), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 through 7 are off, including row 7, which most programs in this file use as the dry
    // row.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The rate range is 0.03 to 1 Hz, starting at 0.39999998.
    writeSlider(p, 0, "Flange LFO  hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3ECCCCCC, 0.39999998),
                {{link(0, 8)}});
    // Delay range is 0 to 4 ms for row 2, starting at 1.5.
    writeSlider(p, 1, "Flange Delay ms", F(0x00000000, 0), F(0x40800000, 4), F(0x3FC00000, 1.5),
                {{link(2, 13)}});
    // Delay Mod is row 0's slot 18 only; 90 matches its 0.9.
    writeSlider(p, 2, "Delay Mod", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(0, 18)}});
    // Feedback sets both directions of the loop, 0.9 each at 90, and the 100 maximum corresponds
    // to 1.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(1, 18)}, {link(2, 18)}});
    // Wet Mix is row 2's output level: 100 gives 1.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry Mix is row 1's output level; starting at 100 like Wet Mix, it gives the plain and
    // delayed signals equal level.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}});
}

// 130: Flange 2
void writeFlange2(ZrnPreset& p) {
    // Same three-row flanger with a 3 ms delay. The input row feeds row 2 at 1, while row 2
    // returns only 0.32999998, and a separate dry row 7 is added. Rows 1 and 2 both go out at 1.8.
    // The header asks for 524288 delay samples, twice the 262144 used by most programs here.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Flange 2",
               "Another simple flanger.");
    // Row 0: sine at 0.19999999 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E4CCCCC, 0.19999999), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 3 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3EA8F5C2, 0.32999998), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 6 are off; row 7 is written above as the dry row.
    writeRowsOff(p, {3, 4, 5, 6});
    // The rate range is 0.03 to 1 Hz, starting at row 0's 0.19999999.
    writeSlider(p, 0, "Flange Rate hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3E4CCCCC, 0.19999999),
                {{link(0, 8)}});
    // A start of 90 matches row 0's 0.9.
    writeSlider(p, 1, "Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(0, 18)}});
    // Feedback links only row 2's return into row 1: 33 matches 0.32999998. Row 1's feed into row
    // 2 stays at 1 with no slider.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42040000, 33),
                {{link(2, 18)}});
    // Delay range is 0 to 6 ms for row 2, starting at 3.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x40C00000, 6), F(0x40400000, 3),
                {{link(2, 13)}});
    // Wet Mix reaches four output slots, left and right of both rows 1 and 2, so the input row's
    // own output rises and falls with the delayed one; 180 matches 1.8.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43B40000, 360), F(0x43340000, 180),
                {{link(2, 25)}, {link(2, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 131: FlangeVerb
void writeFlangeVerb(ZrnPreset& p) {
    // Row 2 takes the input directly and delays it 3 ms; it feeds itself back at 1 and passes on
    // to row 4 at 1. Row 0's 0.29999998 Hz sine sweeps that delay at 0.95. Rows 4, 5 and 6 hold
    // 75, 61 and 79 ms, and rows 4 and 5 each feed themselves and the next row at 1. Rows 2, 4, 5
    // and 6 all go out at 2, while row 1 carries the plain input at 2. The header asks for only
    // 65536 delay samples.
    writeHeader(p, {.maxDelaySamples = 65536});
    writeTexts(p, kCategory, "FlangeVerb",
               "Flanger feeds a series of 3 interconnected delays  for a reverberant flange effect.");
    // Row 0: sine at 0.29999998 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E999999, 0.29999998), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F733333, 0.95), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 3 ms; mod A: mix into row 2; mod B: mix into row 4; out left
    // and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 75 ms; mod A: mix into row 4; mod B: mix into row 5; out left and
    // right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x454EB801, 3307.5002), .filterFreq = F(0x42960000, 75),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F400000, 0.75),
        .phaseDist = F(0x3F400000, 0.75), .quant = F(0x42960000, 75), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF244, 0.99979043), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 61 ms; mod A: mix into row 5; mod B: mix into row 6; out left and
    // right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4528219A, 2690.1), .filterFreq = F(0x42740000, 61),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F1C28F6, 0.61),
        .phaseDist = F(0x3F1C28F6, 0.61), .quant = F(0x42740000, 61), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FEF1E, 0.9997424), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 79 ms; mod A: mix into row 6; mod B: mix into row 3 (off); out
    // left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4559BE67, 3483.9001), .filterFreq = F(0x429E0000, 79),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F4A3D70, 0.78999996),
        .phaseDist = F(0x3F4A3D70, 0.78999996), .quant = F(0x429E0000, 79),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF2F6, 0.99980104),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {6, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 and 7 are off; here row 1, not row 7, carries the dry input.
    writeRowsOff(p, {3, 7});
    // The rate range is 0.03 to 1 Hz, starting at 0.29999998.
    writeSlider(p, 0, "Flange Rate hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3E999999, 0.29999998),
                {{link(0, 8)}});
    // A start of 95 matches row 0's 0.95.
    writeSlider(p, 1, "Flange Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42BE0000, 95),
                {{link(0, 18)}});
    // Short Delay runs from 0 to 10 ms for row 2, starting at 3.
    writeSlider(p, 2, "Short Delay ms", F(0x00000000, 0), F(0x41200000, 10), F(0x40400000, 3),
                {{link(2, 13)}});
    // Long Delay drives all three long rows from row 5's 61 ms. Row 4 uses 1.2295082 (61 ×
    // 1.2295082 ≈ 75) and row 6 uses 1.295082 (61 × 1.295082 ≈ 79), so the factors keep the
    // 75:61:79 spacing. At the 100 top, row 6 would reach about 129.5 ms; its TC (×44.1 ≈ 5711) is
    // still well below the 65536 in this header.
    writeSlider(p, 3, "Long Delay ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x42740000, 61),
                {{link(5, 13)}, {link(4, 13), F(0x3F9D6086, 1.2295082)},
                 {link(6, 13), F(0x3FA5C53F, 1.295082)}});
    // Wet Mix sets eight output slots, both channels of rows 2, 4, 5 and 6; 200 matches the 2 in
    // each.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(2, 25)}, {link(2, 26)}, {link(4, 25)}, {link(4, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Dry Mix is row 1's output and starts at 200, equal to Wet Mix.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(1, 25)}, {link(1, 26)}});
}

// 132: Vok Flangers
void writeVokFlangers(ZrnPreset& p) {
    // There is no oscillator: row 4 follows the input's envelope over 60 ms and uses it, at
    // 0.79999995, to drive row 2's delay time. Row 1 feeds the input into the 2 ms delay of row 2
    // at 1, and row 2 returns at 0.65. Both rows go out at 1.65, and row 7 is the dry row. The
    // header asks for 524288 delay samples.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Vok Flangers",
               "Self-modulating flanger, in which the envelope of the signal  is used to "
               "modulate the flanger delay time. ");
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FD33333, 1.65), F(0x3FD33333, 1.65)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 2 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42B06667, 88.200005), .filterFreq = F(0x40000000, 2),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CA3D70A, 0.02),
        .phaseDist = F(0x3CA3D70A, 0.02), .quant = F(0x40000000, 2), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7DFEFC, 0.992172), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F266666, 0.65), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FD33333, 1.65), F(0x3FD33333, 1.65)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, envelope follower of 60 ms; mod A: delay time of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45256000, 2646),
        .filterFreq = F(0x42700000, 60), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F199999, 0.59999996), .phaseDist = F(0x3F199999, 0.59999996),
        .quant = F(0x42700000, 60), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FEED6, 0.9997381), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 5},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 0, which holds the LFO in most programs here, is off along with rows 3, 5 and 6.
    writeRowsOff(p, {0, 3, 5, 6});
    // A start of 80 matches row 4's 0.79999995, the amount by which the envelope moves row 2's
    // delay.
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42A00000, 80),
                {{link(4, 18)}});
    // Feedback runs from 0 to 175; its start of 65 matches row 2's 0.65 return into row 1, and the
    // top corresponds to 1.75.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x432F0000, 175), F(0x42820000, 65),
                {{link(2, 18)}});
    // Delay range is 0 to 4 ms for row 2, starting at 2.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x40800000, 4), F(0x40000000, 2),
                {{link(2, 13)}});
    // The envelope time for row 4 runs from 5 to 120 ms, starting at 60, through slot 13, the same
    // slot that sets the time of the delay rows.
    writeSlider(p, 3, "EnvFol Time ms", F(0x40A00000, 5), F(0x42F00000, 120), F(0x42700000, 60),
                {{link(4, 13)}});
    // Wet Mix tops out at 225; its start of 165 matches the 1.65 on both channels of rows 1 and 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43610000, 225), F(0x43250000, 165),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 133: Random Flange
void writeRandomFlange(ZrnPreset& p) {
    // Row 4 generates noise, low-passes it at 0.2 Hz with Q 3 and applies it to row 2's delay time
    // at 80; every other delay-time driver in this file uses 1 or less. Row 1 feeds the 3.5 ms
    // delay of row 2 at 1, and row 2 returns at 0.90000004. Both rows go out at 1.35, and row 7 is
    // the dry row.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Random Flange",
               "A low-pass filtered noise is used to modulate the flanger delay time. ");
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 3.5 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x431A599A, 154.35), .filterFreq = F(0x40600000, 3.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D0F5C29, 0.035),
        .phaseDist = F(0x3D0F5C29, 0.035), .quant = F(0x40600000, 3.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EDA5B, 0.99551934), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F666667, 0.90000004), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: noise at 440 Hz, low-pass at 0.2 Hz; mod A: delay time of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x410D1EB9, 8.820001), .filterFreq = F(0x3E4CCCCD, 0.2),
        .filterQ = F(0x40400000, 3), .DCoffset = F(0x3B03126F, 0.002),
        .phaseDist = F(0x3B03126F, 0.002), .quant = F(0x3E4CCCCD, 0.2), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F6CA6D4, 0.9244206), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 5},
        .modAmp = {F(0x42A00000, 80), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 3, 5 and 6 are off, the same set as in Vok Flangers, with the noise row 4 in place
    // of its envelope row.
    writeRowsOff(p, {0, 3, 5, 6});
    // The noise cutoff runs from 0.03 to 2 Hz through slot 13, the slot that holds the time in the
    // delay rows; 0.2 matches row 4's filterFreq.
    writeSlider(p, 0, "Noise Cutoff Hz", F(0x3CF5C28F, 0.03), F(0x40000000, 2), F(0x3E4CCCCD, 0.2),
                {{link(4, 13)}});
    // Slot 14 lines up with filterQ: the start of 3 equals row 4's filterQ, within a 0.2 to 5
    // range. No other slider in this file uses slot 14.
    writeSlider(p, 1, "Filter Q Slope", F(0x3E4CCCCD, 0.2), F(0x40A00000, 5), F(0x40400000, 3),
                {{link(4, 14)}});
    // Depth spans 0 to 10000, so at the same factor of 100 the start of 8000 becomes row 4's 80
    // and the top becomes 100.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x461C4000, 10000), F(0x45FA0000, 8000),
                {{link(4, 18)}});
    // A start of 90.00001 matches row 2's 0.90000004 return, and the 175 top corresponds to 1.75.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x432F0000, 175), F(0x42B40001, 90.00001),
                {{link(2, 18)}});
    // Delay range is 0 to 5 ms for row 2, starting at 3.5.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x40A00000, 5), F(0x40600000, 3.5),
                {{link(2, 13)}});
    // Wet Mix sets both channels of rows 1 and 2; 135 matches 1.35.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43070000, 135),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 134: Submarine
void writeSubmarine(ZrnPreset& p) {
    // Same rows and routing as FlangeVerb, with row 0's sine at 0.7 Hz sweeping a 5 ms delay in
    // row 2 at 0.98999995. Rows 2, 4, 5 and 6 feed themselves at -1.75 instead of 1, and each of
    // rows 2, 4 and 5 still passes on to the next at 1. Every delay row and the dry row 1 go out
    // at 1. The header again asks for 65536 delay samples.
    writeHeader(p, {.maxDelaySamples = 65536});
    writeTexts(p, kCategory, "Submarine",
               "Flanger feeds a series of 3 interconnected delays for a reverberant metallic "
               "underwater sound. Adjust Flange Time for different effects.");
    // Row 0: sine at 0.7 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F333333, 0.7), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F7D70A3, 0.98999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 5 ms; mod A: mix into row 2; mod B: mix into row 4; out left
    // and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x435C8001, 220.50002), .filterFreq = F(0x40A00000, 5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D4CCCCC, 0.049999997),
        .phaseDist = F(0x3D4CCCCC, 0.049999997), .quant = F(0x40A00000, 5),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F324F, 0.9968614),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0xBFE00000, -1.75), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 75 ms; mod A: mix into row 4; mod B: mix into row 5; out left and
    // right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x454EB801, 3307.5002), .filterFreq = F(0x42960000, 75),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F400000, 0.75),
        .phaseDist = F(0x3F400000, 0.75), .quant = F(0x42960000, 75), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF244, 0.99979043), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 5},
        .modAmp = {F(0xBFE00000, -1.75), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 61 ms; mod A: mix into row 5; mod B: mix into row 6; out left and
    // right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4528219A, 2690.1), .filterFreq = F(0x42740000, 61),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F1C28F6, 0.61),
        .phaseDist = F(0x3F1C28F6, 0.61), .quant = F(0x42740000, 61), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FEF1E, 0.9997424), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6},
        .modAmp = {F(0xBFE00000, -1.75), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 79 ms; mod A: mix into row 6; mod B: mix into row 3 (off); out
    // left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4559BE67, 3483.9001), .filterFreq = F(0x429E0000, 79),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F4A3D70, 0.78999996),
        .phaseDist = F(0x3F4A3D70, 0.78999996), .quant = F(0x429E0000, 79),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF2F6, 0.99980104),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {6, 3},
        .modAmp = {F(0xBFE00000, -1.75), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 and 7 are off; row 1 carries the dry input.
    writeRowsOff(p, {3, 7});
    // The rate reaches 2 Hz here, while the other rate sliders in Hz in this file stop at 1, or at
    // -1 for the negative one.
    writeSlider(p, 0, "Flange Rate hz", F(0x3CF5C28F, 0.03), F(0x40000000, 2), F(0x3F333333, 0.7),
                {{link(0, 8)}});
    // Flange Time runs from 0 to 10 ms for row 2, starting at 5.
    writeSlider(p, 1, "Flange Time ms", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(2, 13)}});
    // Uses the same three factors as FlangeVerb's Long Delay: 61 ms gives row 4 about 75 and row 6
    // about 79. The range goes to 122, twice the start, so row 6 can reach 122 × 1.295082 ≈ 158
    // ms.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x42F40000, 122), F(0x42740000, 61),
                {{link(5, 13)}, {link(4, 13), F(0x3F9D6086, 1.2295082)},
                 {link(6, 13), F(0x3FA5C53F, 1.295082)}});
    // Feedback runs from -175 to 0 and starts at its lowest end, matching the -1.75 self-feed in
    // rows 2, 4, 5 and 6. Moving it toward 0 shrinks all four together, and 0 sets them to 0.
    writeSlider(p, 3, "Feedback", F(0xC32F0000, -175), F(0x00000000, 0), F(0xC32F0000, -175),
                {{link(2, 18)}, {link(4, 18)}, {link(5, 18)}, {link(6, 18)}});
    // Wet Mix sets both channels of rows 2, 4, 5 and 6; 100 matches the 1 in each.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}, {link(4, 25)}, {link(4, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Dry Mix is row 1's output and starts at 100, equal to Wet Mix.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}});
}

// 135: Tape Flange
void writeTapeFlange(ZrnPreset& p) {
    // Same three rows as Flange 1, with a 3 ms delay swept at 0.5 by row 0's 0.39999998 Hz sine.
    // Row 1 feeds row 2 at 1, and row 2 returns at -0.24, so the feedback is inverted. Both rows
    // go out at 1.4, with row 1 as the dry path.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Tape Flange",
               "Gentle tape flange.  Use for vocals, etc.");
    // Row 0: sine at 0.39999998 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCC, 0.39999998), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {2, 1}, .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 3 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0xBE75C28F, -0.24), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 through 7 are off, leaving no separate dry row.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The rate range is 0.03 to 1 Hz, starting at 0.39999998.
    writeSlider(p, 0, "Flange Rate hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3ECCCCCC, 0.39999998),
                {{link(0, 8)}});
    // A start of 50 matches row 0's 0.5.
    writeSlider(p, 1, "Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}});
    // The -100 to 0 range keeps row 2's return negative or zero; the start of -24 matches its
    // -0.24.
    writeSlider(p, 2, "Feedback", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC1C00000, -24),
                {{link(2, 18)}});
    // Delay range is 0 to 10 ms for row 2, starting at 3.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x41200000, 10), F(0x40400000, 3),
                {{link(2, 13)}});
    // Wet Mix is row 2's output: 140 matches 1.4.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry Mix shares Wet Mix's range and start, setting row 1's output to 1.4.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
}

// 136: Thru-Zero Flange
void writeThruZeroFlange(ZrnPreset& p) {
    // Row 0 takes the input and sends it at 1 into two 3 ms delays, rows 4 and 5. Each returns
    // into row 0 at 0.5 and goes out at 3. Only row 5 is swept, by row 1's 0.30000004 Hz sine at
    // 0.5, so the swept copy is heard against an unswept one with the same base time. Row 7 is the
    // dry row.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Thru-Zero Flange",
               "Through-zero tape flange. Depth & delay time vary pitch, Feedback varies sharpness.");
    // Row 0: stereo input, no process; mod A: mix into row 4; mod B: mix into row 5; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {4, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 0.30000004 Hz, no process; mod A: delay time of row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E99999B, 0.30000004), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {5, 2}, .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 3 ms; mod A: mix into row 0; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 3 ms; mod A: mix into row 0; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 6},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 2, 3 and 6 are off; here row 1 holds the sine that most programs place in row 0.
    writeRowsOff(p, {2, 3, 6});
    // The rate goes to row 1 through slot 8, over 0.03 to 1 Hz.
    writeSlider(p, 0, "LFO rate hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3E99999B, 0.30000004),
                {{link(1, 8)}});
    // A start of 50 matches row 1's 0.5.
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(1, 18)}});
    // One slider sets both rows 4 and 5, so the fixed and swept delays share the same base time,
    // starting at 3 ms.
    writeSlider(p, 2, "Delay time ms", F(0x00000000, 0), F(0x41200000, 10), F(0x40400000, 3),
                {{link(4, 13)}, {link(5, 13)}});
    // Feedback sets both returns into row 0; 50 matches 0.5 each.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(4, 18)}, {link(5, 18)}});
    // The range tops out at 600; the start of 300 matches the output level of 3 on both delay
    // rows.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 137: Vocal Flange
void writeVocalFlange(ZrnPreset& p) {
    // Two flangers in series. Row 1 feeds the 6 ms delay of row 2 at 1, row 2 returns at 0.45, and
    // both rows feed row 5 at 1. Row 5 feeds the second 6 ms delay, row 6, at 1, and row 6 returns
    // at 0.45; only rows 5 and 6 go out, at 3.6. Row 0's 0.7 Hz triangle sweeps row 2 at 0.6, and
    // row 4's sine at -0.39999995 Hz sweeps row 6 at 0.34000003.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Vocal Flange",
               "Double flange for vocals");
    // Row 0: triangle at 0.7 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F333333, 0.7), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F19999A, 0.6), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; mod B: mix into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 6 ms; mod A: mix into row 1; mod B: mix into row 5; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43844CCD, 264.6), .filterFreq = F(0x40C00000, 6),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D75C28F, 0.06),
        .phaseDist = F(0x3D75C28F, 0.06), .quant = F(0x40C00000, 6), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F548C, 0.99738383), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 5},
        .modAmp = {F(0x3EE66666, 0.45), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: sine at -0.39999995 Hz, no process; mod A: delay time of row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0xBECCCCCB, -0.39999995), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {6, 5}, .modAmp = {F(0x3EAE147C, 0.34000003), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: no source, no process; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {6, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40666666, 3.6), F(0x40666666, 3.6)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 6 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43844CCD, 264.6), .filterFreq = F(0x40C00000, 6),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D75C28F, 0.06),
        .phaseDist = F(0x3D75C28F, 0.06), .quant = F(0x40C00000, 6), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F548C, 0.99738383), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 7},
        .modAmp = {F(0x3EE66666, 0.45), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40666666, 3.6), F(0x40666666, 3.6)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 3 is the only row left off.
    writeRowsOff(p, {3});
    // The triangle rate in row 0 runs from 0.03 to 1 Hz, starting at 0.7.
    writeSlider(p, 0, "LFO 1 hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3F333333, 0.7),
                {{link(0, 8)}});
    // LFO 2's whole range is negative, from -1 to -0.03 Hz, so row 4's rate keeps the sign it
    // starts with; the start of -0.39999995 matches row 4's freq.
    writeSlider(p, 1, "LFO 2 hz", F(0xBF800000, -1), F(0xBCF5C28F, -0.03), F(0xBECCCCCB, -0.39999995),
                {{link(4, 8)}});
    // A start of 60.000004 gives row 0 0.6, and with the 0.56666666 factor row 4 gets 60 ×
    // 0.56666666 ≈ 34, matching its 0.34000003. The second sweep stays at about 57 percent of the
    // first.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42700001, 60.000004),
                {{link(0, 18)}, {link(4, 18), F(0x3F111111, 0.56666666)}});
    // A start of 45 matches the 0.45 return in both rows 2 and 6.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42340000, 45),
                {{link(2, 18)}, {link(6, 18)}});
    // One time sets both delays over 0 to 20 ms, starting at 6.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x41A00000, 20), F(0x40C00000, 6),
                {{link(2, 13)}, {link(6, 13)}});
    // The range tops out at 750; the start of 360 matches the 3.6 on both channels of rows 5 and
    // 6.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x443B8000, 750), F(0x43B40000, 360),
                {{link(5, 25)}, {link(5, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 138: XFlange
void writeXFlange(ZrnPreset& p) {
    // Same rows and routing as Extreme Flange + Echo Expl., but row 0's 0.5400001 Hz sine goes
    // through a raise-to-power step before driving row 2 at 1. The exponent 0.1 sits in power and,
    // as in the delay rows, also in filterFreq and quant, with TC 4.41 and DCoffset 0.001. Row 2
    // holds 400 ms and returns at 1.2 each way. The echo row 5 holds 377 ms and returns at 2, and
    // row 4 goes out at 0.9.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The description is the same sentence as in Extreme Flange + Echo Expl.
    writeTexts(p, kCategory, "XFlange",
               "Pitch Shift Flanger with extreme feedback, plus echo explosions.");
    // Row 0: sine at 0.5400001 Hz, raised to the power 0.1; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F0A3D72, 0.5400001), .TC = F(0x408D1EB9, 4.4100003),
        .filterFreq = F(0x3DCCCCCD, 0.1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3A83126F, 0.001), .phaseDist = F(0x3A83126F, 0.001),
        .quant = F(0x3DCCCCCD, 0.1), .power = F(0x3DCCCCCD, 0.1),
        .envFolFract = F(0x3F5AC404, 0.85455346), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3F999999, 1.1999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 400 ms; mod A: mix into row 1; mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40800000, 4), .phaseDist = F(0x40800000, 4),
        .quant = F(0x43C80000, 400), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD6D, 0.9999607), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 4},
        .modAmp = {F(0x3F999999, 1.1999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 377 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4681E366, 16625.7), .filterFreq = F(0x43BC8000, 377),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x407147AE, 3.77),
        .phaseDist = F(0x407147AE, 3.77), .quant = F(0x43BC8000, 377), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD45, 0.99995834), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off.
    writeRowsOff(p, {3, 6});
    // The rate range is 0.03 to 1 Hz, starting at 0.5400001; no slider reaches row 0's exponent of
    // 0.1.
    writeSlider(p, 0, "Flange LFO  hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3F0A3D72, 0.5400001),
                {{link(0, 8)}});
    // Same 0 to 557 ms range as in Extreme Flange + Echo Expl.; the start of 400 matches row 2.
    writeSlider(p, 1, "Flange Delay ms", F(0x00000000, 0), F(0x440B4000, 557), F(0x43C80000, 400),
                {{link(2, 13)}});
    // A start of 120 matches the 1.2 in rows 1 and 2.
    writeSlider(p, 2, "Flange Feedback", F(0x00000000, 0), F(0x43020000, 130), F(0x42F00000, 120),
                {{link(1, 18)}, {link(2, 18)}});
    // Echo time runs from 0 to 400 ms and starts near its top at 377, row 5's time.
    writeSlider(p, 3, "Echo Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43BC8000, 377),
                {{link(5, 13)}});
    // A start of 200 matches row 5's return of 2.
    writeSlider(p, 4, "Echo Feedback", F(0x00000000, 0), F(0x437A0000, 250), F(0x43480000, 200),
                {{link(5, 18)}});
    // A start of 90 matches row 4's 0.9.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 139: 2 to 1 Flange
void write2To1Flange(ZrnPreset& p) {
    // Two separate flangers, one per channel. Row 1 takes only the left input into the 3 ms delay
    // of row 2, which returns at 1.25. Both rows go out on the left only, at 1.12, and row 0's 0.6
    // Hz sine sweeps row 2 at 0.5. Rows 4, 5 and 6 repeat this for the right input and right
    // output with a 0.30000004 Hz sine, so at the start values the left sweep runs at twice the
    // right's rate.
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "2 to 1 Flange",
               "The left channel flanges at twice the rate of the right channel.");
    // Row 0: sine at 0.6 Hz, no process; mod A: delay time of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F19999A, 0.6), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: left input, no process; mod A: mix into row 2; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F8F5C29, 1.12), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 3 ms; mod A: mix into row 1; out left.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F8F5C29, 1.12), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.30000004 Hz, no process; mod A: delay time of row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E99999B, 0.30000004), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {6, 5}, .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: right input, no process; mod A: mix into row 6; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {6, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F8F5C29, 1.12)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 3 ms; mod A: mix into row 5; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 7},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F8F5C29, 1.12)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 3 is the only row left off.
    writeRowsOff(p, {3});
    // The left rate goes to row 0 and starts at 0.6.
    writeSlider(p, 0, "LFlange Rate hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3F19999A, 0.6),
                {{link(0, 8)}});
    // The right rate goes to row 4 and starts at 0.30000004. The two rates are separate sliders,
    // so the 2:1 ratio holds only while they are set that way.
    writeSlider(p, 1, "RFlange Rate hz", F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3E99999B, 0.30000004),
                {{link(4, 8)}});
    // One depth sets both sweeps; 50 matches the 0.5 in rows 0 and 4.
    writeSlider(p, 2, "Flange Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}, {link(4, 18)}});
    // A start of 125 out of 150 matches the 1.25 return in rows 2 and 6.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x42FA0000, 125),
                {{link(2, 18)}, {link(6, 18)}});
    // Wet Mix links one slot per row: slot 25 on the left rows 1 and 2, and slot 26 on the right
    // rows 5 and 6, the channel each row sends to. A start of 112 matches 1.12. The other
    // channel's level, left at 1, is not linked.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42E00000, 112),
                {{link(1, 25)}, {link(2, 25)}, {link(5, 26)}, {link(6, 26)}});
    // Row 7 is the dry row and starts at 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Writes this category's programs into consecutive entries starting at firstIndex, in the bank
// order shown in the writers' leading comments. It returns the index just after the last entry
// written: with firstIndex 0, it fills programs[0] to programs[18] and returns 19. The caller must
// supply room for entries firstIndex through firstIndex + 18.
int32_t fillFlangerPresets(ZrnPreset* programs, int32_t firstIndex) {
    writeAllpassPseudoPhaser(programs[firstIndex + 0]);
    writeDoubleBifurcatedSprocketFl(programs[firstIndex + 1]);
    writeEchoFlange(programs[firstIndex + 2]);
    writeEnvFolExtremeFlangeEcho(programs[firstIndex + 3]);
    writeExtremeFlangeEcho(programs[firstIndex + 4]);
    writeExtremeFlangeEchoExpl(programs[firstIndex + 5]);
    writeFlangeEcho(programs[firstIndex + 6]);
    writeFlangeEcho2(programs[firstIndex + 7]);
    writeFlange1(programs[firstIndex + 8]);
    writeFlange2(programs[firstIndex + 9]);
    writeFlangeVerb(programs[firstIndex + 10]);
    writeVokFlangers(programs[firstIndex + 11]);
    writeRandomFlange(programs[firstIndex + 12]);
    writeSubmarine(programs[firstIndex + 13]);
    writeTapeFlange(programs[firstIndex + 14]);
    writeThruZeroFlange(programs[firstIndex + 15]);
    writeVocalFlange(programs[firstIndex + 16]);
    writeXFlange(programs[firstIndex + 17]);
    write2To1Flange(programs[firstIndex + 18]);
    // 19 equals the number of writer calls above, so the returned index is the one after the last
    // program written; keep the two in step when a program is added or removed.
    return firstIndex + 19;
}
