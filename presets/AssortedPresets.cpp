// Assorted effects: delay doubling, backwards fragmenting, feedback boings
// and robot voices, distortion, rhythmic gates, a spectral inverter, a radio
// squelch, a vocal remover and worn playback media.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Every one of the 22 writers below passes this as the first text to writeTexts, so all programs
// that fillAssortedPresets fills share one category, and renaming it moves all of them at once.
constexpr char kCategory[] = "Assorted FX";

// 0: Alpha Double
void writeAlphaDouble(ZrnPreset& p) {
    // Rows 1 and 2 use kProcDelay. Each preset in this file that has a kProcDelay row writes
    // maxDelaySamples 131072 or 524288, and each preset with none (Distortion, the gates, the
    // records) writes 1. Here the largest TC among the delay rows is row 2's 1323, well below the
    // 131072 written.
    writeHeader(p, {.maxDelaySamples = 131072});
    // The program name matches heading 0, the offset fillAssortedPresets gives this writer. The
    // description is free text and no other call reads it.
    writeTexts(p, kCategory, "Alpha Double",
               "A short delay used to thicken voice, etc.");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42A00000, 80), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4CCCCD, 0.8), .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 15 ms; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x44E10000, 1800),
        .mod = {kModNone, kModNone}, .dest = {4, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 30 ms; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x40533333, 3.3),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Only rows 0 to 2 are written above, so passing 3 to 7 here sets each of the eight rows
    // exactly once. Rows 1 and 2 name rows 4, 5 and 3 as dest, but with kModNone in both slots.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Slider 0 reaches row 1 through link(1, 13). Its third value, 15, is the filterFreq and quant
    // that row 1 stores, so the slider and the row agree when the program loads. In the delay rows
    // TC is 44.1 times that value: 15 gives 661.5.
    writeSlider(p, 0, "Left Delay ms", F(0x00000000, 0), F(0x42700000, 60), F(0x41700000, 15),
                {{link(1, 13)}});
    // This slider has the same shape as slider 0, for row 2. Its third value, 30, matches row 2's
    // filterFreq, and row 2's TC 1323 is 44.1 × 30. Row 2 outputs only on the right (chanOutBtn
    // {0, 1}) and row 1 only on the left, so the two sliders set separate side delays.
    writeSlider(p, 1, "Right Delay ms", F(0x00000000, 0), F(0x42700000, 60), F(0x41F00000, 30),
                {{link(2, 13)}});
    // One slider with two links: row 1 through link(1, 25) and row 2 through link(2, 26). Its
    // third value, 75, is 100 times the 0.75 that each row stores in chanOutAmp on the side it
    // outputs, the left for row 1 and the right for row 2.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(1, 25)}, {link(2, 26)}});
    // Row 0 sends the input to both outputs with chanOutAmp 0.75 on each side, and this slider's
    // two links cover both of row 0's sides: 75 is again 100 × 0.75. Through kModMix in both mod
    // slots, row 0 also feeds rows 1 and 2.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(0, 25)}, {link(0, 26)}});
}

// 1: Backwards Fragmenter
void writeBackwardsFragmenter(ZrnPreset& p) {
    // Rows 1 and 5 are the kProcDelay rows. Their TC, 12246.57, is 44.1 times their filterFreq of
    // 277.69998 and sits below the 131072 written here.
    writeHeader(p, {.maxDelaySamples = 131072});
    // A check of the text's rule against the stored values: rows 0 and 4 hold a depth modAmp of 1,
    // and rows 1 and 5 a delay of 277.7 ms. So 1 × 0.2777 s ≈ 0.2778 s = 1/3.6 Hz, the rate of all
    // four LFO rows. Moving one of the three matching sliders without the others breaks the
    // equality.
    writeTexts(p, kCategory, "Backwards Fragmenter",
               "Backwards Fragmenter, deglitched using sine-wave crossfades. To preserve pitch, "
               "DelayModDepth * Delay Time = 1/LFO Rate.");
    // Row 0: saw at 3.6 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40666666, 3.6),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 277.7 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x463F5A48, 12246.57), .filterFreq = F(0x438AD999, 277.69998),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x4031BA5D, 2.7769997), .phaseDist = F(0x4031BA5D, 2.7769997),
        .quant = F(0x438AD999, 277.69998), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFC4A, 0.9999434),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: sine at 3.6 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40666666, 3.6),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: saw at 3.6 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40666666, 3.6),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 277.7 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x463F5A48, 12246.57), .filterFreq = F(0x438AD999, 277.69998),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x4031BA5D, 2.7769997), .phaseDist = F(0x4031BA5D, 2.7769997),
        .quant = F(0x438AD999, 277.69998), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFC4A, 0.9999434),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {7, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: sine at 3.6 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40666666, 3.6),
        .initPhase = F(0x4096CBE4, 4.712389),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // One slider drives the rate of all four LFO rows, the saws in rows 0 and 4 and the sines in
    // rows 3 and 7. Their third value, 3.6, is the freq each stores. The initPhase values 0, π,
    // π/2 and 3π/2 put the second saw-and-sine pair half a cycle after the first, and each sine a
    // quarter cycle after its saw.
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x00000000, 0), F(0x41200000, 10), F(0x40666666, 3.6),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    // Links rows 0 and 4, the two saws that reach rows 1 and 5 through kModDelay. The third value,
    // 100, is 100 times their stored modAmp of 1.
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 18)}, {link(4, 18)}});
    // Both delay rows follow this slider, so moving it changes both chains together. Its third
    // value, 277.69998, is their filterFreq, and 277.7 × 44.1 = 12246.57 is the TC they store.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x438AD999, 277.69998),
                {{link(1, 13)}, {link(5, 13)}});
    // Four links reach both output sides of rows 2 and 6, the only rows in this preset with
    // chanOutBtn set. The value 120.00001 is 100 times their chanOutAmp of 1.2, within float
    // rounding.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 2: Backwards Fragmenter 2
void writeBackwardsFragmenter2(ZrnPreset& p) {
    // Same layout as Backwards Fragmenter at a faster rate. Delay rows 1 and 5 now store TC 11025,
    // which is 44.1 × 250 and still below 131072.
    writeHeader(p, {.maxDelaySamples = 131072});
    // The rule checked with this preset's numbers: a depth of 1 × a delay of 0.25 s = 0.25 s = 1/4
    // Hz, the freq of rows 0, 3, 4 and 7.
    writeTexts(p, kCategory, "Backwards Fragmenter 2",
               "Backwards Fragmenter, deglitched using sine-wave crossfades. To preserve pitch, "
               "DelayModDepth * Delay Time = 1/LFO Rate.");
    // Row 0: saw at 4 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 250 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40200000, 2.5), .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFBE1, 0.9999371),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: sine at 4 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: saw at 4 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 250 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40200000, 2.5), .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFBE1, 0.9999371),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {7, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F99999A, 1.2), F(0x3F99999A, 1.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: sine at 4 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x4096CBE4, 4.712389),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // The same four links as in Backwards Fragmenter. The third value, 4, is the freq stored by
    // every LFO row here, and with Delay Time at 250 it keeps the equality in the description.
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x00000000, 0), F(0x41200000, 10), F(0x40800000, 4),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    // Unchanged from the first variant: 100 against the modAmp of 1 in saw rows 0 and 4.
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 18)}, {link(4, 18)}});
    // The third value, 250, matches filterFreq and quant in rows 1 and 5. With a depth of 1, it is
    // the 1/4 s that the 4 Hz rate calls for.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(1, 13)}, {link(5, 13)}});
    // The output links and the value 120.00001 are as in the first variant, because rows 2 and 6
    // again store chanOutAmp 1.2.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00001, 120.00001),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 3: Backwards Fragmenter 3
void writeBackwardsFragmenter3(ZrnPreset& p) {
    // The third member of the family: rows 1 and 5 store TC 8820, which is 44.1 × 200.
    writeHeader(p, {.maxDelaySamples = 131072});
    // The rule checked with this preset's numbers: 1 × 0.2 s = 0.2 s = 1/5 Hz, the freq of all
    // four LFO rows here.
    writeTexts(p, kCategory, "Backwards Fragmenter 3",
               "Backwards Fragmenter, deglitched using sine-wave crossfades. To preserve pitch, "
               "DelayModDepth * Delay Time = 1/LFO Rate.");
    // Row 0: saw at 5 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 200 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3FA66666, 1.3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: sine at 5 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: saw at 5 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 200 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {7, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3FA66666, 1.3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: sine at 5 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x4096CBE4, 4.712389),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // The third value, 5, matches the freq of rows 0, 3, 4 and 7, and the range 0 to 10 is shared
    // by all three variants.
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    // As before: 100 against the stored modAmp of 1 in the two saw rows.
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 18)}, {link(4, 18)}});
    // The third value, 200, matches filterFreq and quant in rows 1 and 5. The range 0 to 500 is
    // the same in all three variants.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(1, 13)}, {link(5, 13)}});
    // Here the value is 130 rather than 120, because rows 2 and 6 store chanOutAmp 1.3 on both
    // sides, and 100 × 1.3 = 130.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x43020000, 130),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 4: Boings
void writeBoings(ZrnPreset& p) {
    // Row 0 is the only kProcDelay row, and its TC of 661.5 lies far below the 524288 written
    // here.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 delays the input by 15 ms. Row 1 takes row 0 through kModMix and mixes it back into
    // row 0 with modAmp 1.92, which closes a loop. Row 4's 8 Hz sine then moves row 0's delay time
    // through kModDelay; this is the feedback loop the text describes.
    writeTexts(p, kCategory, "Boings",
               "Boings caused by delay modulating a short delay inside a feedback loop. Delay "
               "Time controls the center pitch. (Based on Jabberon)");
    // Row 0: stereo input, delay of 15 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 0; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 2},
        .modAmp = {F(0x3FF5C28F, 1.92), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: dry input.
    writeRow(p, 2, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: sine at 7.9999995 Hz, no process; mod A: delay time into row 0; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40FFFFFF, 7.9999995),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 0, 1, 2 and 4 are written above, so rows 3, 5, 6 and 7 complete the eight. Row 4's mod
    // B names row 5 and row 1's mod B names row 2, both with kModNone.
    writeRowsOff(p, {3, 5, 6, 7});
    // link(0, 13) follows row 0's filterFreq of 15, the value the text says sets the center pitch.
    // The range stops at 30.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(0, 13)}});
    // The third value, 192, is 100 times row 1's first modAmp of 1.92, the gain on the path back
    // into row 0. The range top is 198.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43460000, 198), F(0x43400000, 192),
                {{link(1, 18)}});
    // The third value 7.9999995 uses the same float pattern as row 4's stored freq, so the two
    // agree bit for bit.
    writeSlider(p, 2, "Vibrato Rate Hz", F(0x00000000, 0), F(0x41800000, 16), F(0x40FFFFFF, 7.9999995),
                {{link(4, 8)}});
    // The third value, 10, against row 4's modAmp of 0.099999994: the same factor of 100 as the
    // other depth sliders, within float rounding.
    writeSlider(p, 3, "Vibrato Depth", F(0x00000000, 0), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(4, 18)}});
    // Four links cover both output sides of rows 0 and 1, each stored as 0.39999998. The value 40
    // is 100 times that, rounded.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Row 2 is a dryRow written with both arguments 0, which matches this slider's third value of
    // 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 5: Boings 2
void writeBoings2(ZrnPreset& p) {
    // Same buffer as Boings, and row 0 is again the only kProcDelay row.
    writeHeader(p, {.maxDelaySamples = 524288});
    // This preset differs from Boings only in row 4. Its sine now passes through kProcRaiseToPwr
    // with filterFreq, quant and power all at -10, and slider 4, "Raise to power", carries that
    // value.
    writeTexts(p, kCategory, "Boings 2",
               "Boings caused by delay modulating a short delay inside a feedback loop. Delay "
               "Time controls the center pitch. 5th slider affects boinginess.");
    // Row 0: stereo input, delay of 15 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 0; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 2},
        .modAmp = {F(0x3FF5C28F, 1.92), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: dry input.
    writeRow(p, 2, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: sine at 7.9999995 Hz, raised to a power -10; mod A: delay time into row 0; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40FFFFFF, 7.9999995),
        .TC = F(0xC3DC8001, -441.00003), .filterFreq = F(0xC1200000, -10),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBDCCCCCC, -0.099999994), .phaseDist = F(0xBDCCCCCC, -0.099999994),
        .quant = F(0xC1200000, -10), .power = F(0xC1200000, -10),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // As in Boings, rows 3, 5, 6 and 7 are the ones not written above.
    writeRowsOff(p, {3, 5, 6, 7});
    // Identical to slider 0 of Boings: row 0's delay of 15 ms.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(0, 13)}});
    // As in Boings: 192 against row 1's modAmp of 1.92.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43460000, 198), F(0x43400000, 192),
                {{link(1, 18)}});
    // Uses the same float pattern as row 4's freq, so the slider and the row match exactly.
    writeSlider(p, 2, "Vibrato Rate Hz", F(0x00000000, 0), F(0x41800000, 16), F(0x40FFFFFF, 7.9999995),
                {{link(4, 8)}});
    // As in Boings: 10 against row 4's modAmp of 0.099999994.
    writeSlider(p, 3, "Vibrato Depth", F(0x00000000, 0), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(4, 18)}});
    // The third value sits at the low end of the range -10 to 10 and equals row 4's filterFreq,
    // quant and power. Row 4's TC, -441.00003, is 44.1 × -10, following the same ratio as the
    // other rows' TC.
    writeSlider(p, 4, "Raise to power", F(0xC1200000, -10), F(0x41200000, 10), F(0xC1200000, -10),
                {{link(4, 13)}});
    // The range tops out at 80 here instead of 100 as in Boings. The third value stays 40, against
    // chanOutAmp 0.39999998 in rows 0 and 1.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42A00000, 80), F(0x42200000, 40),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Dry row 2 is written with 0s, matching this slider's third value of 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 6: Distortion
void writeDistortion(ZrnPreset& p) {
    // No row here uses kProcDelay, and like every such preset in this file it writes 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // The slider the text calls backwards is slider 0, which sets row 0's kProcRaiseToPwr value.
    // Row 1 low-passes what row 0 mixes into it, while row 2 high-passes the input itself; sliders
    // 3 and 4 set the levels of those two paths.
    writeTexts(p, kCategory, "Distortion",
               "The distortion slider works backwards. The hipass vol slider mixes the undistorted "
               "highs back into the signal.");
    // Row 0: stereo input, raised to a power 0.50020003; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x41B07879, 22.058825), .filterFreq = F(0x3F000D1C, 0.50020003),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3BA3E7D2, 0.0050020004), .phaseDist = F(0x3BA3E7D2, 0.0050020004),
        .quant = F(0x3F000D1C, 0.50020003), .power = F(0x3F000D1C, 0.50020003),
        .envFolFract = F(0x3F7814B4, 0.9690659),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 2500 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x47D75500, 110250), .filterFreq = F(0x451C4000, 2500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41C80000, 25), .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF97, 0.99999374),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, high-pass at 2999.9998 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x48013300, 132300), .filterFreq = F(0x453B7FFF, 2999.9998),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41EFFFFE, 29.999996), .phaseDist = F(0x41EFFFFE, 29.999996),
        .quant = F(0x453B7FFF, 2999.9998), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFA8, 0.99999475),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40833333, 4.1), F(0x40833333, 4.1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0 to 3 are written above, so rows 4 to 7 complete the set.
    writeRowsOff(p, {4, 5, 6, 7});
    // The range is 0.3 to 1, and the third value 0.50020003 equals row 0's filterFreq, quant and
    // power. Row 0's TC, 22.058825, is again 44.1 times that value.
    writeSlider(p, 0, "Distor- tion", F(0x3E99999A, 0.3), F(0x3F800000, 1), F(0x3F000D1C, 0.50020003),
                {{link(0, 13)}});
    // The third value, 2500, matches row 1's filterFreq, and TC 110250 = 44.1 × 2500. Row 1 is the
    // low-pass applied to row 0's output.
    writeSlider(p, 1, "DistRoll off hz", F(0x41A00000, 20), F(0x457A0000, 4000), F(0x451C4000, 2500),
                {{link(1, 13)}});
    // Row 2 high-passes the stereo input rather than row 0's output. The third value 2999.9998 is
    // the float its filterFreq stores.
    writeSlider(p, 2, "HighMix Freq hz", F(0x41A00000, 20), F(0x45BB8000, 6000), F(0x453B7FFF, 2999.9998),
                {{link(2, 13)}});
    // 150 against row 1's chanOutAmp of 1.5 on both sides.
    writeSlider(p, 3, "Lowpass Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(1, 25)}, {link(1, 26)}});
    // The range reaches 3000, and the third value 410 stands against row 2's chanOutAmp of 4.1 on
    // both sides.
    writeSlider(p, 4, "Hipass Mix", F(0x00000000, 0), F(0x453B8000, 3000), F(0x43CD0000, 410),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry row 3 is written with 0s, matching the third value.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 7: Grunge
void writeGrunge(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1 as in the other presets without a delay.
    writeHeader(p, {.maxDelaySamples = 1});
    // Two parallel chains start from the input. In the first, row 0 (low-pass 5000) feeds row 1
    // (power 2), which feeds row 2 (low-pass 1500). In the second, row 4 (low-pass 1000) feeds row
    // 5 (power 0.8), which feeds row 6 (low-pass 4000). Rows 2 and 6 are the outputs, and row 0's
    // mod B also mixes into row 5.
    writeTexts(p, kCategory, "Grunge",
               "We split the sound into two parts, lowpass and distort each part,  then lowpass "
               "them again. ");
    // Row 0: stereo input, low-pass at 5000.0005 Hz; mod A: mix into row 1; mod B: mix into row 5;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48575503, 220500.05), .filterFreq = F(0x459C4001, 5000.0005),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x42480001, 50.000004), .phaseDist = F(0x42480001, 50.000004),
        .quant = F(0x459C4001, 5000.0005), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFCB, 0.99999684),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, raised to a power 2; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x42B06667, 88.200005), .filterFreq = F(0x40000000, 2), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3CA3D70A, 0.02), .phaseDist = F(0x3CA3D70A, 0.02), .quant = F(0x40000000, 2),
        .power = F(0x40000000, 2),
        .envFolFract = F(0x3F7DFEFC, 0.992172),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 1500.0002 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x47813302, 66150.016), .filterFreq = F(0x44BB8002, 1500.0002),
        .filterQ = F(0x40400000, 3),
        .DCoffset = F(0x41700002, 15.000002), .phaseDist = F(0x41700002, 15.000002),
        .quant = F(0x44BB8002, 1500.0002), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF50, 0.9999895),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40900000, 4.5), F(0x40900000, 4.5)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: stereo input, low-pass at 1000.0001 Hz; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4401, 44100.004), .filterFreq = F(0x447A0002, 1000.0001),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41200001, 10.000001), .phaseDist = F(0x41200001, 10.000001),
        .quant = F(0x447A0002, 1000.0001), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, raised to a power 0.8000001; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x420D1EB9, 35.280003), .filterFreq = F(0x3F4CCCCE, 0.8000001),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C03126F, 0.008), .phaseDist = F(0x3C03126F, 0.008),
        .quant = F(0x3F4CCCCE, 0.8000001), .power = F(0x3F4CCCCE, 0.8000001),
        .envFolFract = F(0x3F7B04FB, 0.98054475),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, low-pass at 4000.0005 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x482C4401, 176400.02), .filterFreq = F(0x457A0002, 4000.0005),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x42200001, 40.000004), .phaseDist = F(0x42200001, 40.000004),
        .quant = F(0x457A0002, 4000.0005), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFBE, 0.99999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {7, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40900000, 4.5), F(0x40900000, 4.5)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0 to 6 are written above, so only row 7 is left for writeRowsOff.
    writeRowsOff(p, {7});
    // One slider moves all four filters in fixed ratios, set by the second value of each link. At
    // 5000.0005, row 2 gets × 0.3 = 1500, row 4 × 0.2 = 1000 and row 6 × 0.8 = 4000, the
    // filterFreq values those rows store. Row 0's link has no second value, and row 0 stores the
    // slider value itself.
    writeSlider(p, 0, "Lowpass Freq hz", F(0x41F00000, 30), F(0x461C4000, 10000), F(0x459C4001, 5000.0005),
                {{link(0, 13)}, {link(2, 13), F(0x3E99999A, 0.3)}, {link(4, 13), F(0x3E4CCCCD, 0.2)},
                 {link(6, 13), F(0x3F4CCCCD, 0.8)}});
    // 2 against row 1's power and filterFreq of 2. The range is 0 to 4.
    writeSlider(p, 1, "Power Dist1", F(0x00000000, 0), F(0x40800000, 4), F(0x40000000, 2),
                {{link(1, 13)}});
    // 0.8000001 against row 5's filterFreq and power, which use the identical bit pattern.
    writeSlider(p, 2, "Power Dist2", F(0x00000000, 0), F(0x3FCCCCCC, 1.5999999), F(0x3F4CCCCE, 0.8000001),
                {{link(5, 13)}});
    // Sets Q the same way slider 0 sets frequency. Row 2's link carries a factor of 3, so the
    // third value 1 gives row 2 its filterQ of 3, while rows 0, 4 and 6 store 1.
    writeSlider(p, 3, "Filter Qs", F(0x3DCCCCCD, 0.1), F(0x40C00000, 6), F(0x3F800000, 1),
                {{link(0, 14)}, {link(4, 14)}, {link(2, 14), F(0x40400000, 3)}, {link(6, 14)}});
    // 450 against chanOutAmp 4.5 on both sides of rows 2 and 6.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44228000, 650), F(0x43E10000, 450),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Row 3 is the dry row, written with 0s.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 8: Hard/Soft Clipping
void writeHardSoftClipping(ZrnPreset& p) {
    // Row 4 is the only kProcDelay row, and its TC of 882.3528 lies well under 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 follows the input's envelope and, through row 1's kProcDCOffset, reaches row 2. Row
    // 2's kModPower sets the exponent of row 5. Row 4 delays the input by the same 20.008 that row
    // 0 uses and mixes it into row 5 at 1.4. Row 5 is the only output.
    writeTexts(p, kCategory, "Hard/Soft Clipping",
               "Increase soft clipping by lowering EnvFol Thresh, raising SoftClip Depth, or lowering "
               "SoftClip Power. HardClip Depth controls hard clipping.");
    // Row 0: stereo input, envelope follower of 20.01 ms; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x445C9694, 882.3528), .filterFreq = F(0x41A01062, 20.008),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CE1C5, 0.20007999), .phaseDist = F(0x3E4CE1C5, 0.20007999),
        .quant = F(0x41A01062, 20.008), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FCC8A, 0.99921477), .envFolThresh = F(0x3F333333, 0.7),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, DC offset; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF5B3, 0.9998428),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: power into row 5; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: stereo input, delay of 20.01 ms; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x445C9694, 882.3528), .filterFreq = F(0x41A01062, 20.008),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CE1C5, 0.20007999), .phaseDist = F(0x3E4CE1C5, 0.20007999),
        .quant = F(0x41A01062, 20.008), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FCC8A, 0.99921477),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3FB33333, 1.4), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, raised to a power 0.30069998; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x41542C86, 13.26087), .filterFreq = F(0x3E99F559, 0.30069998),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3B451115, 0.0030069996), .phaseDist = F(0x3B451115, 0.0030069996),
        .quant = F(0x3E99F559, 0.30069998), .power = F(0x3E99F559, 0.30069998),
        .envFolFract = F(0x3F72F66A, 0.9490725),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0 to 5 are written, so rows 6 and 7 complete the eight.
    writeRowsOff(p, {6, 7});
    // Two links keep row 0's follower time and row 4's delay equal: both store filterFreq 20.008,
    // and 44.1 × 20.008 = 882.3528 is the TC they share.
    writeSlider(p, 0, "EnvFol Time ms", F(0x3F800000, 1), F(0x42C80000, 100), F(0x41A01062, 20.008),
                {{link(0, 13)}, {link(4, 13)}});
    // 70 against row 0's envFolThresh of 0.7.
    writeSlider(p, 1, "EnvFol Thresh", F(0x00000000, 0), F(0x42C80000, 100), F(0x428C0000, 70),
                {{link(0, 14)}});
    // 100 against row 2's modAmp of 1, the depth of the kModPower route into row 5.
    writeSlider(p, 2, "SoftClip Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 18)}});
    // 0.30069998 against row 5's filterFreq, quant and power. The range is 0.1 to 1.
    writeSlider(p, 3, "SoftClip Power", F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1), F(0x3E99F559, 0.30069998),
                {{link(5, 13)}});
    // 140 against row 4's modAmp of 1.4, the level at which the delayed input mixes into row 5.
    writeSlider(p, 4, "HardClip Depth", F(0x00000000, 0), F(0x437A0000, 250), F(0x430C0000, 140),
                {{link(4, 18)}});
    // 140 against row 5's chanOutAmp of 1.4 on both sides; row 5 is the preset's only output.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(5, 25)}, {link(5, 26)}});
    // Dry row 3, written with 0s.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 9: Rhythmic Gate
void writeRhythmicGate(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 3's 4 Hz sine mixes into row 6 with modAmp 10, and row 6 applies the result as kModAmpl
    // to row 0, the input row that reaches the outputs. Row 0 sets numAmpIns {1, 1}, as row 0 does
    // in each of the gate presets.
    writeTexts(p, kCategory, "Rhythmic Gate",
               "Several overdriven sine LFOs in parallel are used to gate the signal.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(3528), .filterFreq = F(0x42A00000, 80), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4CCCCD, 0.8), .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 1: dry input.
    {
        // dryRow supplies the base row. The two fields set next are the only changes made to it
        // before it is written.
        RowFields dry = dryRow(F(0x00000000, 0), F(0x00000000, 0));
        dry.fBtn = 1;
        // 119.99999 is half of the Tempo BPM slider's third value, 239.99998. No slider links to
        // row 1's freq.
        dry.freq = F(0x42EFFFFF, 119.99999);
        // Written as row 1 so that the Dry Mix slider's links (1, 25) and (1, 26) land on it.
        writeRow(p, 1, dry);
    }
    // Row 3: sine at 4 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
        .accPhase = {F(0x408F4A1F, 4.477798), F(0x408F4A1F, 4.477798)},
    });
    // Row 6: no source, raised to a power 1; mod A: amplitude into row 0; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22),
        .mod = {kModAmpl, kModNone}, .dest = {0, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Rows 0, 1, 3 and 6 are written, so rows 2, 4, 5 and 7 complete the eight. Row 3's mod B
    // names row 4 and row 6's mod B names row 3, both with kModNone.
    writeRowsOff(p, {2, 4, 5, 7});
    // Only row 3 follows the tempo here. Its third value, 239.99998, against row 3's freq of 4
    // gives a ratio of 60. Row 3 sets fBtn 3 and kHzRptsS 3, as every gate LFO row in this file
    // does.
    writeSlider(p, 0, "Tempo BPM", F(0x41700000, 15), F(0x43F00000, 480), F(0x436FFFFF, 239.99998),
                {{link(3, 8)}});
    // 1000 against row 3's modAmp of 10, its gain into row 6. The range runs to 20000.
    writeSlider(p, 1, "Transit. Slope", F(0x00000000, 0), F(0x469C4000, 20000), F(0x447A0000, 1000),
                {{link(3, 18)}});
    // 140 against row 0's chanOutAmp of 1.4 on both sides.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(0, 25)}, {link(0, 26)}});
    // The dry row is row 1 in this preset, unlike Rhythmic Gate 2 (row 2) and Gates 3 to 5 (row
    // 7).
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}});
}

// 10: Rhythmic Gate 2
void writeRhythmicGate2(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Adds a 2 Hz sine in row 1 beside row 3's 4 Hz sine, and both mix into row 6 with modAmp 10.
    // The dry row moves to row 2.
    writeTexts(p, kCategory, "Rhythmic Gate 2",
               "Several overdriven sine LFOs in parallel are used to gate the signal.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(3528), .filterFreq = F(0x42A00000, 80), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4CCCCD, 0.8), .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 1: sine at 2 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 2: dry input.
    {
        // As in Rhythmic Gate, this starts from dryRow with 0s and changes only fBtn and freq.
        RowFields dry = dryRow(F(0x00000000, 0), F(0x00000000, 0));
        dry.fBtn = 1;
        dry.freq = F(0x42EFFFFF, 119.99999);
        // Written as row 2 here, the row that the Dry Mix slider's links (2, 25) and (2, 26) name.
        writeRow(p, 2, dry);
    }
    // Row 3: sine at 4 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 6: no source, raised to a power 1; mod A: amplitude into row 0; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22),
        .mod = {kModAmpl, kModNone}, .dest = {0, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Rows 0 to 3 and row 6 are written, so rows 4, 5 and 7 complete the eight.
    writeRowsOff(p, {4, 5, 7});
    // Row 3 takes the tempo directly and row 1 takes it × 0.5. At 239.99998, the same ratio of 60
    // as in Rhythmic Gate gives row 3 its freq of 4, and half of it gives row 1 its stored 2.
    writeSlider(p, 0, "Tempo BPM", F(0x41700000, 15), F(0x43F00000, 480), F(0x436FFFFF, 239.99998),
                {{link(3, 8)}, {link(1, 8), F(0x3F000000, 0.5)}});
    // The modAmp of 10 in both LFO rows follows this one slider, which stands at 1000.
    writeSlider(p, 1, "Transit. Slope", F(0x00000000, 0), F(0x469C4000, 20000), F(0x447A0000, 1000),
                {{link(3, 18)}, {link(1, 18)}});
    // 140 against row 0's chanOutAmp of 1.4.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(0, 25)}, {link(0, 26)}});
    // Links row 2, the dry row in this preset.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 11: Rhythmic Gate 3
void writeRhythmicGate3(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Rows 1, 2 and 3 hold sines at 2, 1 and 4 Hz, each mixed into row 6 with modAmp 10. The dry
    // row is row 7.
    writeTexts(p, kCategory, "Rhythmic Gate 3",
               "Several overdriven sine LFOs in parallel are used to gate the signal.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(3528), .filterFreq = F(0x42A00000, 80), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4CCCCD, 0.8), .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 1: sine at 2 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 2: sine at 1 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 3: sine at 4 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 6: no source, raised to a power 1; mod A: amplitude into row 0; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22),
        .mod = {kModAmpl, kModNone}, .dest = {0, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4 and 5 are the only rows not written above.
    writeRowsOff(p, {4, 5});
    // The factors halve down the list: rows 3, 1 and 2 get × 1, 0.5 and 0.25. With row 3 at 4 Hz
    // that gives 2 Hz for row 1 and 1 Hz for row 2, the freq values those rows store.
    writeSlider(p, 0, "Tempo BPM", F(0x41700000, 15), F(0x43F00000, 480), F(0x436FFFFF, 239.99998),
                {{link(3, 8)}, {link(1, 8), F(0x3F000000, 0.5)}, {link(2, 8), F(0x3E800000, 0.25)},
                 {link(4, 8), F(0x3E000000, 0.125)}, {link(5, 8), F(0x3D800000, 0.0625)}});
    // Ties together the modAmp of each row the tempo slider names. The three written LFO rows
    // store 10, which is 1000 on this slider.
    writeSlider(p, 1, "Transit. Slope", F(0x00000000, 0), F(0x469C4000, 20000), F(0x447A0000, 1000),
                {{link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)}, {link(3, 18)}});
    // 140 against row 0's chanOutAmp of 1.4.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(0, 25)}, {link(0, 26)}});
    // Links row 7, the dry row here.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 12: Rhythmic Gate 4
void writeRhythmicGate4(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Adds row 4, a 0.5 Hz sine, to the three LFOs of Rhythmic Gate 3. Row 0's output level drops
    // to 0.7, half the 1.4 used in the other gates.
    writeTexts(p, kCategory, "Rhythmic Gate 4",
               "Several overdriven sine LFOs in parallel are used to gate the signal.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(3528), .filterFreq = F(0x42A00000, 80), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4CCCCD, 0.8), .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F333333, 0.7)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 1: sine at 2 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 2: sine at 1 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 3: sine at 4 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 4: sine at 0.5 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 6: no source, raised to a power 1; mod A: amplitude into row 0; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22),
        .mod = {kModAmpl, kModNone}, .dest = {0, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only row 5 is left unwritten.
    writeRowsOff(p, {5});
    // Same factors as Rhythmic Gate 3. Row 4's × 0.125 of row 3's 4 Hz is 0.5 Hz, the freq row 4
    // stores.
    writeSlider(p, 0, "Tempo BPM", F(0x41700000, 15), F(0x43F00000, 480), F(0x436FFFFF, 239.99998),
                {{link(3, 8)}, {link(1, 8), F(0x3F000000, 0.5)}, {link(2, 8), F(0x3E800000, 0.25)},
                 {link(4, 8), F(0x3E000000, 0.125)}, {link(5, 8), F(0x3D800000, 0.0625)}});
    // The same five links as Rhythmic Gate 3; rows 1 to 4 each store modAmp 10, which is 1000 on
    // this slider.
    writeSlider(p, 1, "Transit. Slope", F(0x00000000, 0), F(0x469C4000, 20000), F(0x447A0000, 1000),
                {{link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)}, {link(3, 18)}});
    // The range ends at 150 here instead of 300. The third value 70 stands against row 0's
    // chanOutAmp of 0.7.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x428C0000, 70),
                {{link(0, 25)}, {link(0, 26)}});
    // Links row 7, the dry row.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 13: Rhythmic Gate 5
void writeRhythmicGate5(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // All eight rows are written. Five sines at 2, 1, 4, 0.5 and 0.25 Hz in rows 1 to 5 feed row
    // 6, which gates row 0, and row 7 is dry. No writeRowsOff call follows.
    writeTexts(p, kCategory, "Rhythmic Gate 5",
               "Several overdriven sine LFOs in parallel are used to gate the signal.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(3528), .filterFreq = F(0x42A00000, 80), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4CCCCD, 0.8), .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 1: sine at 2 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 2: sine at 1 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 3: sine at 4 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x40800000, 4),
        .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 4: sine at 0.5 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 5: sine at 0.25 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3E800000, 0.25),
        .initPhase = F(0x4096CBE4, 4.712389),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Row 6: no source, raised to a power 1; mod A: amplitude into row 0; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22),
        .mod = {kModAmpl, kModNone}, .dest = {0, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // With row 5 written, all five factors land on written rows: 4 × 0.0625 = 0.25, row 5's stored
    // freq, and 4 × 0.125 = 0.5 for row 4.
    writeSlider(p, 0, "Tempo BPM", F(0x41700000, 15), F(0x43F00000, 480), F(0x436FFFFF, 239.99998),
                {{link(3, 8)}, {link(1, 8), F(0x3F000000, 0.5)}, {link(2, 8), F(0x3E800000, 0.25)},
                 {link(4, 8), F(0x3E000000, 0.125)}, {link(5, 8), F(0x3D800000, 0.0625)}});
    // The modAmp of 10 in each of rows 1 to 5 tracks this one slider at 1000.
    writeSlider(p, 1, "Transit. Slope", F(0x00000000, 0), F(0x469C4000, 20000), F(0x447A0000, 1000),
                {{link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)}, {link(3, 18)}});
    // 140 against row 0's chanOutAmp of 1.4.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(0, 25)}, {link(0, 26)}});
    // Links row 7, the dry row.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 14: Jabberon
void writeJabberon(ZrnPreset& p) {
    // Row 0 is the only kProcDelay row, with TC 661.5.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 delays the input by 15 ms, and row 1 mixes it back into row 0 with modAmp 1.92: the
    // loop the text describes. Rows 0 to 2 are those of Boings except for the output levels of
    // 0.6, and this preset has no row 4 LFO.
    writeTexts(p, kCategory, "Jabberon",
               "Robotic sound generated using a short delay loop and lots of feedback. Delay Time "
               "controls the pitch.");
    // Row 0: stereo input, delay of 15 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F19999A, 0.6), F(0x3F19999A, 0.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 0; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 2},
        .modAmp = {F(0x3FF5C28F, 1.92), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F19999A, 0.6), F(0x3F19999A, 0.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: dry input.
    writeRow(p, 2, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0 to 2 are written, so rows 3 to 7 complete the eight.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // This is the pitch slider the text names; its third value 15 matches row 0's filterFreq.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(0, 13)}});
    // 192 against row 1's modAmp of 1.92, the gain back into row 0.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43460000, 198), F(0x43400000, 192),
                {{link(1, 18)}});
    // 60.000004 against chanOutAmp 0.6 on both sides of rows 0 and 1.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x42D20000, 105), F(0x42700001, 60.000004),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Dry row 2, written with 0s.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 15: Jabberon Vibrato
void writeJabberonVibrato(ZrnPreset& p) {
    // Row 0 is the kProcDelay row; its TC of 617.4 is 44.1 × 14.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 1 becomes a kProcRaiseToPwr row with power 1 inside the loop. Row 4, a 0.25 Hz sine,
    // moves row 0's delay through kModDelay at modAmp 0.02.
    writeTexts(p, kCategory, "Jabberon Vibrato",
               "Robotic sound generated using a short delay loop and lots of feedback. Delay Time "
               "controls pitch. LFO & Depth control pitch change.");
    // Row 0: stereo input, delay of 14 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x441A599A, 617.4), .filterFreq = F(0x41600000, 14), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E0F5C29, 0.14), .phaseDist = F(0x3E0F5C29, 0.14),
        .quant = F(0x41600000, 14), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FB677, 0.99887794),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, raised to a power 1; mod A: mix into row 0; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 2},
        .modAmp = {F(0x3FF32F00, 1.8998718), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: dry input.
    writeRow(p, 2, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: sine at 0.24999999 Hz, no process; mod A: delay time into row 0; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E7FFFFF, 0.24999999),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3CA3D70A, 0.02), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 0, 1, 2 and 4 are written, so rows 3, 5, 6 and 7 complete the eight.
    writeRowsOff(p, {3, 5, 6, 7});
    // 14 against row 0's filterFreq of 14.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41600000, 14),
                {{link(0, 13)}});
    // 189.98718 against row 1's modAmp of 1.8998718.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43460000, 198), F(0x433DFCB8, 189.98718),
                {{link(1, 18)}});
    // The third value, 1, matches row 1's filterFreq, quant and power. The range only reaches down
    // to 0.98.
    writeSlider(p, 2, "Sparkle", F(0x3F7AE148, 0.98), F(0x3F800000, 1), F(0x3F800000, 1),
                {{link(1, 13)}});
    // 0.24999999 uses the same float pattern as row 4's freq.
    writeSlider(p, 3, "LFO Freq Hz", F(0x00000000, 0), F(0x41A00000, 20), F(0x3E7FFFFF, 0.24999999),
                {{link(4, 8)}});
    // 2 against row 4's modAmp of 0.02, the depth of its kModDelay into row 0. The range is 0 to
    // 4.
    writeSlider(p, 4, "Delay Mod Depth %", F(0x00000000, 0), F(0x40800000, 4), F(0x40000000, 2),
                {{link(4, 18)}});
    // 82.5 against 0.825 on both sides of rows 0 and 1.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42A50000, 82.5),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Dry row 2.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 16: Spectral Inverter
void writeSpectralInverter(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0's 1400 Hz sine ring-modulates the input in row 1. Rows 1, 2, 4, 5 and 6 form five
    // low-passes in series at rising frequencies, and row 6 is the output.
    writeTexts(p, kCategory, "Spectral Inverter",
               "We Ring Modulate a signal, causing the difference freqs to cross zero, and then "
               "filter out the sum freqs. Slider A controls RingMod & filter freqs.");
    // Row 0: sine at 1399.9999 Hz, no process; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x44AEFFFF, 1399.9999),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 839.99994 Hz; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 3, .freq = F(0x435BFFFC, 219.99994),
        .TC = F(0x4710B400, 37044), .filterFreq = F(0x4451FFFF, 839.99994),
        .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41066666, 8.4), .phaseDist = F(0x41066666, 8.4),
        .quant = F(0x4451FFFF, 839.99994), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEC6, 0.9999813),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 933.33325 Hz; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4720C7FF, 41159.996), .filterFreq = F(0x44695554, 933.33325),
        .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41155554, 9.333332), .phaseDist = F(0x41155554, 9.333332),
        .quant = F(0x44695554, 933.33325), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEE5, 0.99998313),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, low-pass at 1026.6666 Hz; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4730DC00, 45276), .filterFreq = F(0x44805555, 1026.6666),
        .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41244444, 10.266666), .phaseDist = F(0x41244444, 10.266666),
        .quant = F(0x44805555, 1026.6666), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEFF, 0.9999847),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, low-pass at 1119.9999 Hz; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4740EFFF, 49391.996), .filterFreq = F(0x448BFFFF, 1119.9999),
        .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41333332, 11.199999), .phaseDist = F(0x41333332, 11.199999),
        .quant = F(0x448BFFFF, 1119.9999), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF15, 0.999986),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, low-pass at 1213.3333 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x47510400, 53508), .filterFreq = F(0x4497AAAA, 1213.3333),
        .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41422221, 12.133332), .phaseDist = F(0x41422221, 12.133332),
        .quant = F(0x4497AAAA, 1213.3333), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF27, 0.99998707),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {17286, 17177},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A66666, 5.2), F(0x40A66666, 5.2)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only row 3 is left; the chain jumps from row 2 to row 4.
    writeRowsOff(p, {3});
    // Each filter frequency is a fixed share of the ring frequency. At 1399.9999, the factors 0.6,
    // 0.6666667, 0.73333335, 0.8 and 0.8666667 give 840, 933.33, 1026.67, 1120 and 1213.33 Hz, the
    // filterFreq values of rows 1, 2, 4, 5 and 6. Row 0's link has no factor, and row 0 stores the
    // slider value itself.
    writeSlider(p, 0, "RingMod Freq Hz", F(0x41F00000, 30), F(0x457A0000, 4000), F(0x44AEFFFF, 1399.9999),
                {{link(0, 8)}, {link(1, 13), F(0x3F19999A, 0.6)},
                 {link(2, 13), F(0x3F2AAAAB, 0.6666667)}, {link(4, 13), F(0x3F3BBBBC, 0.73333335)},
                 {link(5, 13), F(0x3F4CCCCD, 0.8)}, {link(6, 13), F(0x3F5DDDDE, 0.8666667)}});
    // All five low-passes share one Q: each stores a filterQ of 2, this slider's third value.
    writeSlider(p, 1, "Q Slope", F(0x00000000, 0), F(0x40800000, 4), F(0x40000000, 2),
                {{link(1, 14)}, {link(2, 14)}, {link(4, 14)}, {link(5, 14)}, {link(6, 14)}});
    // 520 against row 6's chanOutAmp of 5.2.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x44020000, 520),
                {{link(6, 25)}, {link(6, 26)}});
    // Links row 7, the dry row.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 17: Squelch
void writeSquelch(ZrnPreset& p) {
    // Rows 2 and 5 are kProcDelay rows, and each stores TC 9402.12, which is 44.1 × 213.2.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Row 0's 0.2 Hz square ring-modulates row 1's band-passed noise, and row 2's delayed square
    // gates row 0 through kModAmpl. Rows 4, 6 and 7 all mix into row 5, which delays by the same
    // 213.2 and outputs: row 4 is band-passed input, row 6 band-passed noise and row 7 a
    // band-passed 784 Hz sine. All eight rows are written, so no writeRowsOff follows.
    writeTexts(p, kCategory, "Squelch",
               "Squelched Radio Effect, followed by voice and cockpit noises.");
    // Row 0: square at 0.2 Hz, no process; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCD, 0.2),
        .initPhase = F(0x4096CBE4, 4.712389),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: noise, band-pass at 800 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x4709D000, 35280), .filterFreq = F(0x44480000, 800), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41000000, 8), .phaseDist = F(0x41000000, 8), .quant = F(0x44480000, 800),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEB6, 0.99998033),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F0CCCCD, 0.55), F(0x3F0CCCCD, 0.55)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: square at 0 Hz, delay of 213.2 ms; mod A: amplitude into row 0; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .initPhase = F(0x40490FDB, 3.1415927),
        .TC = F(0x4612E87B, 9402.12), .filterFreq = F(0x43553333, 213.2),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x400872B0, 2.132), .phaseDist = F(0x400872B0, 2.132),
        .quant = F(0x43553333, 213.2), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFB2B, 0.99992627),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {0, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: sine at 439.99988 Hz, no process; mod A: ring into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {7, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 1044 Hz; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x4733D867, 46040.402), .filterFreq = F(0x44828000, 1044),
        .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41270A3D, 10.44), .phaseDist = F(0x41270A3D, 10.44),
        .quant = F(0x44828000, 1044), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF03, 0.9999849),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 5}, .modAmp = {F(0x40600000, 3.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 213.2 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x4612E87B, 9402.12), .filterFreq = F(0x43553333, 213.2),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x400872B0, 2.132), .phaseDist = F(0x400872B0, 2.132),
        .quant = F(0x43553333, 213.2), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFB2B, 0.99992627),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA3B88F, 1.2790698), F(0x3FA3B88F, 1.2790698)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: noise, band-pass at 200 Hz; mod A: mix into row 5; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x40A00000, 5),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 7},
        .modAmp = {F(0x3F7DF3B5, 0.9919999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: sine at 783.9907 Hz, band-pass at 600 Hz; mod A: mix into row 5; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcBandPass,
        .note = 7, .oct = 5, .freq = F(0x4443FF68, 783.9907),
        .TC = F(0x46CEB801, 26460.002), .filterFreq = F(0x44160000, 600),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40C00000, 6), .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFE49, 0.99997383),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3E072B01, 0.13199998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // 13.199999 against row 7's modAmp of 0.13199998, its mix level into row 5.
    writeSlider(p, 0, "Whine Vol.", F(0x00000000, 0), F(0x42200000, 40), F(0x41533332, 13.199999),
                {{link(7, 18)}});
    // 99.2 against row 6's modAmp of 0.9919999.
    writeSlider(p, 1, "Engine Noise", F(0x00000000, 0), F(0x43480000, 200), F(0x42C66666, 99.2),
                {{link(6, 18)}});
    // 1044 against row 4's filterFreq, the band-pass on the input.
    writeSlider(p, 2, "Voice BP", F(0x41200000, 10), F(0x44E10000, 1800), F(0x44828000, 1044),
                {{link(4, 13)}});
    // One slider holds rows 2 and 5 at the same 213.2; both store TC 9402.12.
    writeSlider(p, 3, "Squelch Hold", F(0x00000000, 0), F(0x44480000, 800), F(0x43553333, 213.2),
                {{link(2, 13)}, {link(5, 13)}});
    // Row 1's two sides take the slider value directly, while row 5's take it × 2.3255816. At 55
    // that gives 0.55 for row 1, and 55 × 2.3255816 ≈ 127.9, which on the same 0.01 scale is row
    // 5's stored 1.2790698.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x42C80000, 100), F(0x425C0000, 55),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25), F(0x4014D654, 2.3255816)},
                 {link(5, 26), F(0x4014D654, 2.3255816)}});
}

// 18: Vocal Remover
void writeVocalRemover(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0 outputs the left input at 2 on both sides and row 1 the right input at -2, so each
    // side gets 2 × (left − right). With left = right = 0.5, 2 × 0.5 − 2 × 0.5 = 0, so a centered
    // voice cancels.
    writeTexts(p, kCategory, "Vocal Remover",
               "Sets both channels to the diff between the left and right. If the vocal is exactly "
               "centered, it will be removed. Also enhances reverb.");
    // Row 0: left input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(3528), .filterFreq = F(0x42A00000, 80), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4CCCCD, 0.8), .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: right input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(132), .filterFreq = F(0x40400000, 3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3CF5C28F, 0.03), .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x44E10000, 1800),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0xC0000000, -2), F(0xC0000000, -2)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: right input, no process; out right.
    writeRow(p, 2, {
        .wave = kWaveRightIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(146), .filterFreq = F(0x40533333, 3.3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D072B02, 0.033), .phaseDist = F(0x3D072B02, 0.033),
        .quant = F(0x40533333, 3.3), .power = F(0x40533333, 3.3),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, no process; out left and right.
    writeRow(p, 3, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, no process; out left and right.
    writeRow(p, 4, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, no process; out left and right.
    writeRow(p, 5, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(662), .filterFreq = F(0x453D6000, 3030), .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0xBE75C28F, -0.24), .phaseDist = F(0x3F23D70A, 0.64),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: no source, no process; out left and right.
    writeRow(p, 7, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = intPattern(662), .filterFreq = F(0x44AE4000, 1394), .filterQ = F(0x42810000, 64.5),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41D80000, 27),
        .mod = {kModNone, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // One slider sets both gains with opposite signs: at 200, row 0's sides get 2 and row 1's,
    // through the -1 factor, -2, keeping the two magnitudes equal. PastEnd::One is passed only in
    // this call in this file. Rows 2 to 7 omit oscOn, while rows 0 and 1 set it.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25), F(0xBF800000, -1)},
                 {link(1, 26), F(0xBF800000, -1)}}, PastEnd::One);
}

// 19: 16mm Projector
void write16mmProjector(ZrnPreset& p) {
    // Row 2 is the kProcDelay row; its TC of 1102.5 is 44.1 × 25.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0's 24 Hz sine and row 1's 0.2 Hz sine (a 5 s period) both modulate row 2's 25 ms delay
    // of the input, and row 1 also shifts row 3's frequency. Rows 2 to 5 mix into row 6's
    // high-pass: delayed input, a 12 Hz square through a high-pass, noise, and a 120 Hz saw. Row 6
    // mixes into row 7's low-pass, the only output.
    writeTexts(p, kCategory, "16mm Projector",
               "16mm classroom projector");
    // Row 0: sine at 24 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x41C00000, 24),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3BC49BA6, 0.006), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 0.2 Hz, no process; mod A: delay time into row 2; mod B: frequency into row
    // 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCD, 0.2),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModFreq}, .dest = {2, 3},
        .modAmp = {F(0x3F72B021, 0.948), F(0x3D23D70A, 0.04)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 25 ms; mod A: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4489D000, 1102.5), .filterFreq = F(0x41C80000, 25), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E800000, 0.25), .phaseDist = F(0x3E800000, 0.25),
        .quant = F(0x41C80000, 25), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FD6CF, 0.99937147),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: square at 12 Hz, high-pass at 5500 Hz; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x41400000, 12),
        .TC = F(0x486CDD81, 242550.02), .filterFreq = F(0x45ABE000, 5500),
        .filterQ = F(0x41A00000, 20),
        .DCoffset = F(0x425C0000, 55), .phaseDist = F(0x425C0000, 55), .quant = F(0x45ABE000, 5500),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFD0, 0.99999714),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 4},
        .modAmp = {F(0x3E22D0E5, 0.159), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: noise, no process; mod A: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = intPattern(662), .filterFreq = F(0x453D6000, 3030), .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0xBE75C28F, -0.24), .phaseDist = F(0x3F23D70A, 0.64),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22),
        .mod = {kModMix, kModNone}, .dest = {6, 3},
        .modAmp = {F(0x3D072B01, 0.032999996), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 5: saw at 120 Hz, no process; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x42F00000, 120),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 6},
        .modAmp = {F(0x3D6147AE, 0.055), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40800000, 4), F(0x40800000, 4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, high-pass at 250 Hz; mod A: mix into row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250), .filterQ = F(0x41200000, 10),
        .DCoffset = F(0x40200000, 2.5), .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFBE1, 0.9999371),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 7}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, low-pass at 2500 Hz; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x47D75500, 110250), .filterFreq = F(0x451C4000, 2500), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41C80000, 25), .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF97, 0.99999374),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // 0.6 against row 0's modAmp of 0.006, the same factor of 100 as the other depth sliders: 0.6
    // × 0.01. Row 0's 24 Hz freq is the rate in the label.
    writeSlider(p, 0, "24fps flutter", F(0x00000000, 0), F(0x3F800000, 1), F(0x3F19999A, 0.6),
                {{link(0, 18)}});
    // 94.8 against row 1's first modAmp of 0.948. Row 1's 0.2 Hz is the five-second period in the
    // label.
    writeSlider(p, 1, "5 second wow", F(0x00000000, 0), F(0x42C80000, 100), F(0x42BD999A, 94.8),
                {{link(1, 18)}});
    // 3.2999997 against row 4's modAmp of 0.032999996, the level of the noise mixed into row 6.
    writeSlider(p, 2, "Hiss", F(0x00000000, 0), F(0x40A00000, 5), F(0x40533332, 3.2999997),
                {{link(4, 18)}});
    // 5.5 against row 5's modAmp of 0.055, the level of the 120 Hz saw.
    writeSlider(p, 3, "Hum", F(0x00000000, 0), F(0x41200000, 10), F(0x40B00000, 5.5),
                {{link(5, 18)}});
    // 15.9 against row 3's modAmp of 0.159. The range 0 to 31.8 is twice the third value.
    writeSlider(p, 4, "Gate Noise", F(0x00000000, 0), F(0x41FE6666, 31.8), F(0x417E6666, 15.9),
                {{link(3, 18)}});
    // 135 against row 7's chanOutAmp of 1.35.
    writeSlider(p, 5, "Output", F(0x00000000, 0), F(0x43960000, 300), F(0x43070000, 135),
                {{link(7, 25)}, {link(7, 26)}});
}

// 20: 33 1/3 Record
void write3313Record(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0 passes the input to the outputs and into row 1's band-pass, which also moves row 4's
    // frequency. Row 2's sample-and-hold noise mixes into row 4's high-pass. Row 5's noise sets
    // row 6's hold time through kModSH, and row 6 mixes into row 7's high-pass and moves its
    // frequency. Rows 0, 1, 4 and 7 reach the outputs, and all eight rows are written.
    writeTexts(p, kCategory, "33 1/3 Record",
               "The signal is bandpass filtered, and surface hiss, pops and clicks  are added "
               "for an LP record effect.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, band-pass at 400.00003 Hz; mod A: filter frequency into row 4; out left
    // and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x4689D001, 17640.002), .filterFreq = F(0x43C80001, 400.00003),
        .filterQ = F(0x400051EB, 2.0049999),
        .DCoffset = F(0x40800000, 4), .phaseDist = F(0x40800000, 4),
        .quant = F(0x43C80001, 400.00003), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD6D, 0.9999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {4, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3D800000, 0.0625), F(0x3D800000, 0.0625)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: noise, sample and hold of 0.1 ms; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x408D1EB8, 4.41), .filterFreq = F(0x3DCCCCCC, 0.099999994),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3A83126E, 0.0009999999), .phaseDist = F(0x3A83126E, 0.0009999999),
        .quant = F(0x3DCCCCCC, 0.099999994), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F5AC404, 0.85455346),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: no source, high-pass at 500 Hz; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x40A00000, 5),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3CCCCCCC, 0.024999999), F(0x3CCCCCCC, 0.024999999)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: noise, no process; mod A: hold time into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModSH, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F733333, 0.95), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: noise, sample and hold of 15 ms; mod A: mix into row 7; mod B: filter frequency into
    // row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModFilterFrq}, .dest = {7, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F733333, 0.95)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, high-pass at 1000 Hz; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000),
        .filterQ = F(0x3F8020C4, 1.0009999),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3C4CCCCC, 0.012499999), F(0x3C4CCCCC, 0.012499999)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // 15 against row 6's filterFreq, the hold time that row 5's noise modulates.
    writeSlider(p, 0, "Click HoldTime", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(6, 13)}});
    // 1000 against row 7's filterFreq, which row 6's kModFilterFrq at 0.95 also moves.
    writeSlider(p, 1, "Click filter hz", F(0x41A00000, 20), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(7, 13)}});
    // 1.0009999 against row 7's filterQ, which uses the same float pattern.
    writeSlider(p, 2, "Click Q", F(0x3E4CCCCD, 0.2), F(0x40000000, 2), F(0x3F8020C4, 1.0009999),
                {{link(7, 14)}});
    // 400.00003 against row 1's filterFreq.
    writeSlider(p, 3, "Bandpass frq Hz", F(0x41A00000, 20), F(0x44480000, 800), F(0x43C80001, 400.00003),
                {{link(1, 13)}});
    // 2.0049999 against row 1's filterQ.
    writeSlider(p, 4, "Bandpass Q", F(0x3E4CCCCD, 0.2), F(0x40800000, 4), F(0x400051EB, 2.0049999),
                {{link(1, 14)}});
    // Sets four output rows at fixed ratios. At 250, the factors × 1, 0.025, 0.01 and 0.005 give
    // 250, 6.25, 2.5 and 1.25, which on the usual 0.01 scale are the 2.5, 0.0625, 0.025 and 0.0125
    // that rows 0, 1, 4 and 7 store in chanOutAmp.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x437A0000, 250),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25), F(0x3CCCCCCD, 0.025)},
                 {link(1, 26), F(0x3CCCCCCD, 0.025)}, {link(4, 25), F(0x3C23D70A, 0.01)},
                 {link(4, 26), F(0x3C23D70A, 0.01)}, {link(7, 25), F(0x3BA3D70A, 0.005)},
                 {link(7, 26), F(0x3BA3D70A, 0.005)}});
    // Links row 3, the dry row.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 21: 78 Record
void write78Record(ZrnPreset& p) {
    // No kProcDelay rows, so the buffer is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Same routing as 33 1/3 Record. The differences are row 0's and the other outputs' levels, a
    // hold of 5 instead of 15 in row 6, row 7 at 1003.55 Hz, and row 1's Q of 2.0012.
    writeTexts(p, kCategory, "78 Record",
               "The signal is bandpass filtered, and surface hiss, pops and clicks  are added "
               "for a 78 RPM record effect.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, band-pass at 400.00003 Hz; mod A: filter frequency into row 4; out left
    // and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x4689D001, 17640.002), .filterFreq = F(0x43C80001, 400.00003),
        .filterQ = F(0x400013A9, 2.0012),
        .DCoffset = F(0x40800000, 4), .phaseDist = F(0x40800000, 4),
        .quant = F(0x43C80001, 400.00003), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD6D, 0.9999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {4, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: noise, sample and hold of 0.1 ms; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x408D1EB8, 4.41), .filterFreq = F(0x3DCCCCCC, 0.099999994),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3A83126E, 0.0009999999), .phaseDist = F(0x3A83126E, 0.0009999999),
        .quant = F(0x3DCCCCCC, 0.099999994), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F5AC404, 0.85455346),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: no source, high-pass at 500 Hz; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x40A00000, 5),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: noise, no process; mod A: hold time into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModSH, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F733333, 0.95), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: noise, sample and hold of 5 ms; mod A: mix into row 7; mod B: filter frequency into
    // row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x435C8001, 220.50002), .filterFreq = F(0x40A00000, 5), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D4CCCCC, 0.049999997), .phaseDist = F(0x3D4CCCCC, 0.049999997),
        .quant = F(0x40A00000, 5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F324F, 0.9968614),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModFilterFrq}, .dest = {7, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F733333, 0.95)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, high-pass at 1003.55005 Hz; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .TC = F(0x472CE08F, 44256.56), .filterFreq = F(0x447AE334, 1003.55005),
        .filterQ = F(0x3F8020C4, 1.0009999),
        .DCoffset = F(0x41209169, 10.035501), .phaseDist = F(0x41209169, 10.035501),
        .quant = F(0x447AE334, 1003.55005), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEF9, 0.9999843),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3D7FFFFE, 0.062499993), F(0x3D7FFFFE, 0.062499993)},
        .kOnnS = 1, .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The range is 0 to 10, and the third value 5 stands against row 6's filterFreq.
    writeSlider(p, 0, "Click HoldTime", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(6, 13)}});
    // 1003.55005 against row 7's filterFreq.
    writeSlider(p, 1, "Click Filter Hz", F(0x42480000, 50), F(0x44FA0000, 2000), F(0x447AE334, 1003.55005),
                {{link(7, 13)}});
    // As in 33 1/3 Record: row 7's filterQ of 1.0009999.
    writeSlider(p, 2, "Click Q", F(0x3E4CCCCD, 0.2), F(0x40000000, 2), F(0x3F8020C4, 1.0009999),
                {{link(7, 14)}});
    // 400.00003 against row 1's filterFreq.
    writeSlider(p, 3, "Bandpass Frq Hz", F(0x41A00000, 20), F(0x44480000, 800), F(0x43C80001, 400.00003),
                {{link(1, 13)}});
    // 2.0012 against row 1's filterQ.
    writeSlider(p, 4, "Bandpass Q", F(0x3E4CCCCD, 0.2), F(0x40800000, 4), F(0x400013A9, 2.0012),
                {{link(1, 14)}});
    // At 125, row 1 takes the value directly (1.25), row 7 takes it × 0.05 (0.0625), and rows 0
    // and 4 take it × 0.2 (0.25), matching the stored chanOutAmp values on the 0.01 scale. Here
    // row 1 is the full-level output, whereas in 33 1/3 Record it is row 0.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42FA0000, 125),
                {{link(1, 26)}, {link(1, 25)}, {link(7, 25), F(0x3D4CCCCC, 0.049999997)},
                 {link(7, 26), F(0x3D4CCCCC, 0.049999997)}, {link(0, 25), F(0x3E4CCCCD, 0.2)},
                 {link(0, 26), F(0x3E4CCCCD, 0.2)}, {link(4, 25), F(0x3E4CCCCD, 0.2)},
                 {link(4, 26), F(0x3E4CCCCD, 0.2)}});
    // Links row 3, the dry row.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

}  // namespace

// Fills 22 consecutive programs starting at programs[firstIndex] and returns the index just past
// them, so calls for several groups can chain: a firstIndex of 40 writes 40 to 61 and returns 62.
// The array must hold at least firstIndex + 22 entries, and firstIndex must not be negative.
int32_t fillAssortedPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Each offset matches the number in the heading above its writer, so reordering these calls
    // moves presets to other program indexes.
    writeAlphaDouble(programs[firstIndex + 0]);
    writeBackwardsFragmenter(programs[firstIndex + 1]);
    writeBackwardsFragmenter2(programs[firstIndex + 2]);
    writeBackwardsFragmenter3(programs[firstIndex + 3]);
    writeBoings(programs[firstIndex + 4]);
    writeBoings2(programs[firstIndex + 5]);
    writeDistortion(programs[firstIndex + 6]);
    writeGrunge(programs[firstIndex + 7]);
    writeHardSoftClipping(programs[firstIndex + 8]);
    // Offsets 9 to 13 hold the five gates in the order they grow: one, two, three, four and then
    // five LFO rows.
    writeRhythmicGate(programs[firstIndex + 9]);
    writeRhythmicGate2(programs[firstIndex + 10]);
    writeRhythmicGate3(programs[firstIndex + 11]);
    writeRhythmicGate4(programs[firstIndex + 12]);
    writeRhythmicGate5(programs[firstIndex + 13]);
    writeJabberon(programs[firstIndex + 14]);
    writeJabberonVibrato(programs[firstIndex + 15]);
    writeSpectralInverter(programs[firstIndex + 16]);
    writeSquelch(programs[firstIndex + 17]);
    // Offset 18 is the only writer that passes PastEnd::One to writeSlider.
    writeVocalRemover(programs[firstIndex + 18]);
    write16mmProjector(programs[firstIndex + 19]);
    write3313Record(programs[firstIndex + 20]);
    write78Record(programs[firstIndex + 21]);
    // 22 is the number of calls above. A new writer needs both its own call and a larger offset
    // here, or the next group would overwrite it.
    return firstIndex + 22;
}
