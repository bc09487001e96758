// Chorus: stereo delay rows whose delay times are swept by filtered noise,
// by a sine oscillator or by each row's own sine LFO.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Category text passed to writeTexts by each of the eight programs below, so all of them are
// written with the same category.
constexpr char kCategory[] = "Chorus";

// 22: Random Chorus
void writeRandomChorus(ZrnPreset& p) {
    // Random Chorus gets a 524288-sample delay limit, the largest of the eight. Its only delay is
    // row 2 at 20 ms. Each delay row below stores that time three ways: filterFreq and quant hold
    // the milliseconds, TC holds milliseconds × 44.1 (20 × 44.1 = 882), and DCoffset and phaseDist
    // hold milliseconds / 100 (0.2).
    writeHeader(p, {.maxDelaySamples = 524288});
    // In the signal path, row 1 sends the stereo input into row 2's delay. Row 2 mixes back into
    // row 1 with modAmp -1.4, which gives negative feedback. Row 4's low-passed noise moves row
    // 2's delay time with modAmp 10. Row 3 is the dry path. Rows 1 and 2 both reach the outputs,
    // and row 4 has no output buttons.
    writeTexts(p, kCategory, "Random Chorus",
               "A low-pass filtered noise is used to modulate the chorus's delay time. ");
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = intPattern(132), .filterFreq = F(0x40400000, 3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3CF5C28F, 0.03), .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x401A8F5C, 2.415), F(0x401A8F5C, 2.415)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 20 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x445C8001, 882.00006), .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FCC84, 0.9992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0xBFB33333, -1.4), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x405CCCCC, 3.4499998), F(0x405CCCCC, 3.4499998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: noise, low-pass at 1.0000001 Hz; mod A: delay time into row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306668, 44.100006), .filterFreq = F(0x3F800001, 1.0000001),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70B, 0.010000001), .phaseDist = F(0x3C23D70B, 0.010000001),
        .quant = F(0x3F800001, 1.0000001), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 5},
        .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 0, 5, 6 and 7 are switched off. Only rows 1 to 4 are written above, and every slider
    // link below targets one of those four rows.
    writeRowsOff(p, {0, 5, 6, 7});
    // Link index 13 on row 4 is the slot stored as filterFreq, the noise low-pass cutoff. The
    // default 1.0000001 equals that stored value, so the program loads exactly as written. The
    // 0.001 to 5 Hz range keeps the noise a slow wobble.
    writeSlider(p, 0, "Noise Cutoff Hz", F(0x3A83126F, 0.001), F(0x40A00000, 5), F(0x3F800001, 1.0000001),
                {{link(4, 13)}});
    // Index 14 on row 4 lines up with filterQ. The default of 1 equals the stored filterQ, and the
    // range runs from 0 to 50.
    writeSlider(p, 1, "Filter Q Slope", F(0x00000000, 0), F(0x42480000, 50), F(0x3F800000, 1),
                {{link(4, 14)}});
    // Index 18 on row 4 is its mod A amount, the depth by which the noise moves row 2's delay
    // time. The stored modAmp is the default over 100: 1000 / 100 = 10. The top of 2000 gives 20.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(4, 18)}});
    // This is the same index 18, but on row 2, whose mod A mixes back into row 1. The default
    // gives -140 / 100 = -1.4, matching the stored modAmp. The range from -200 to 0 keeps the
    // feedback negative or off, never positive.
    writeSlider(p, 3, "Neg  Feedback", F(0xC3480000, -200), F(0x00000000, 0), F(0xC30C0000, -140),
                {{link(2, 18)}});
    // Index 13 on row 2 is its delay time in milliseconds, and the default of 20 matches
    // filterFreq. At the 30 ms top, the ratio the TC values use gives 30 × 44.1 = 1323 samples,
    // far inside the 524288 limit.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41A00000, 20),
                {{link(2, 13)}});
    // Indexes 25 and 26 are a row's left and right chanOutAmp. Row 2 gets 345 / 100 = 3.45 on both
    // sides. Row 1 goes through factor 0.7, giving 345 × 0.7 / 100 = 2.415. Both results match the
    // stored amps, so one slider sets the delayed and undelayed wet parts in a fixed 1 : 0.7
    // proportion.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43AC8000, 345),
                {{link(2, 25)}, {link(2, 26)}, {link(1, 25), F(0x3F333333, 0.7)},
                 {link(1, 26), F(0x3F333333, 0.7)}});
    // The dry mix drives both outputs of row 3. Its default of 0 matches the dryRow(0, 0) written
    // above, so the program starts with no dry signal.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 23: Simple Chorus
void writeSimpleChorus(ZrnPreset& p) {
    // Simple Chorus keeps the 524288-sample limit. Its one delay row is 11 ms (TC 485.1 = 11 ×
    // 44.1), and the slider can raise it to 20 ms.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 1 passes the stereo input into row 2's 11 ms delay, and row 2 mixes back into row 1 at
    // modAmp -1. Row 0's 1 Hz sine moves row 2's delay time by modAmp 0.162. Rows 1 and 2 reach
    // the outputs, row 0 is silent, and row 3 is the dry path.
    writeTexts(p, kCategory, "Simple Chorus",
               "Simple Chorus");
    // Row 0: sine at 1 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3E25E353, 0.16199999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 11 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43F28CCE, 485.10004), .filterFreq = F(0x41300000, 11), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DE147AE, 0.11), .phaseDist = F(0x3DE147AE, 0.11),
        .quant = F(0x41300000, 11), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FA26D, 0.9985722),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3}, .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4 to 7 are switched off, leaving rows 0 to 3. All slider links below stay inside rows 0
    // to 3.
    writeRowsOff(p, {4, 5, 6, 7});
    // Index 8 on row 0 is its oscillator freq. The 1 Hz default equals the stored freq, and the
    // range runs from 0.03 to 2 Hz.
    writeSlider(p, 0, "LFO Freq hz", F(0x3CF5C28F, 0.03), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 8)}});
    // Row 0's mod A depth is index 18. The default gives 16.2 / 100 = 0.162, which is the stored
    // modAmp. The top of 100 gives 1.
    writeSlider(p, 1, "LFO Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41819999, 16.199999),
                {{link(0, 18)}});
    // Row 2's delay time in milliseconds. The default of 11 matches filterFreq 11, and the 20 ms
    // top is about 882 samples at the 44.1 ratio the TC values use.
    writeSlider(p, 2, "Delay Time  ms", F(0x00000000, 0), F(0x41A00000, 20), F(0x41300000, 11),
                {{link(2, 13)}});
    // Row 2's mod A is its return into row 1. The default gives -100 / 100 = -1, as stored. The
    // range from -175 to 0 never makes the feedback positive.
    writeSlider(p, 3, "Feedback", F(0xC32F0000, -175), F(0x00000000, 0), F(0xC2C80000, -100),
                {{link(2, 18)}});
    // Rows 1 and 2 each get 300 / 100 = 3 on both outputs. No factors are applied, so the input
    // row and the delayed row always move together.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43960000, 300),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // The dry row 3 starts at 0, matching dryRow(0, 0). Its top is 200, which gives an amp of 2 at
    // the same scale.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 24: Slow, Deep Chorus
void writeSlowDeepChorus(ZrnPreset& p) {
    // Slow, Deep Chorus uses a 32768-sample limit. Its longest written delay is row 6 at 51 ms,
    // stored as TC 2249.1 = 51 × 44.1.
    writeHeader(p, {.maxDelaySamples = 32768});
    // Input row 0 mixes into LFO-delay rows 1 and 2. Those mix into the stereo-input rows 3 and 4,
    // which feed rows 7, 5 and 6. Rows 5 and 6 mix into rows 4 and 0, and row 7 into rows 0 and 3,
    // so the delays feed a network of loops. Every cross-mix is modAmp 0.25, and each delay row
    // has its own LFO rate (0.37 to 0.7 Hz), delay (19 to 51 ms) and accPhase pair.
    writeTexts(p, kCategory, "Slow, Deep Chorus",
               "Slow, deep chorus");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x40400000, 3),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .envFolFract = F(0x3F7813E7, 0.9690537),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40B00000, 5.5), F(0x40B00000, 5.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine LFO at 0.70000005 Hz, delay of 19 ms; mod A: mix into row 3; mod B: mix into row
    // 4; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F333334, 0.70000005),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x4451799B, 837.9001), .filterFreq = F(0x41980000, 19), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E428F5C, 0.19), .phaseDist = F(0x3E428F5C, 0.19),
        .quant = F(0x41980000, 19), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FC9CF, 0.9991731),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 4},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40B00000, 5.5), F(0x40B00000, 5.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .accPhase = {F(0x3F8995FD, 1.0748898), F(0x3F8995FD, 1.0748898)},
    });
    // Row 2: sine LFO at 0.4 Hz, delay of 31 ms; mod A: mix into row 3; mod B: mix into row 4; out
    // left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3ECCCCCD, 0.4),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x44AAE334, 1367.1001), .filterFreq = F(0x41F80000, 31), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E9EB852, 0.31), .phaseDist = F(0x3E9EB852, 0.31),
        .quant = F(0x41F80000, 31), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDEC8, 0.9994931),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 4},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40B00000, 5.5), F(0x40B00000, 5.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .accPhase = {F(0x40C401C4, 6.1252155), F(0x40C401C4, 6.1252155)},
    });
    // Row 3: stereo input, no process; mod A: mix into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F35C28F, 0.71),
        .TC = intPattern(44), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 5; mod B: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: sine LFO at 0.50000006 Hz, delay of 41 ms; mod A: mix into row 4; mod B: mix into row
    // 0; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000001, 0.50000006),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x44E20335, 1808.1002), .filterFreq = F(0x42240001, 41.000004),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3ED1EB86, 0.41000003), .phaseDist = F(0x3ED1EB86, 0.41000003),
        .quant = F(0x42240001, 41.000004), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE6E2, 0.99961674),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 0},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40B00000, 5.5), F(0x40B00000, 5.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .accPhase = {F(0x408B055B, 4.3444037), F(0x408B055B, 4.3444037)},
    });
    // Row 6: sine LFO at 0.6 Hz, delay of 51 ms; mod A: mix into row 4; mod B: mix into row 0; out
    // left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F19999A, 0.6),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x450C919A, 2249.1), .filterFreq = F(0x424C0000, 51),
        .DCoffset = F(0x3F028F5C, 0.51), .phaseDist = F(0x3F028F5C, 0.51),
        .quant = F(0x424C0000, 51),
        .envFolFract = F(0x3F7FEBCE, 0.99969184),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModMix, kModMix}, .dest = {4, 0},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40B00000, 5.5), F(0x40B00000, 5.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .accPhase = {F(0x402F8F6B, 2.7431285), F(0x402F8F6B, 2.7431285)},
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: sine LFO at 0.37000003 Hz, delay of 29 ms; mod A: mix into row 0; mod B: mix into row
    // 3; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EBD70A5, 0.37000003),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x449FDCCD, 1278.9), .filterFreq = F(0x41E80000, 29),
        .DCoffset = F(0x3E947AE1, 0.29), .phaseDist = F(0x3E947AE1, 0.29),
        .quant = F(0x41E80000, 29),
        .envFolFract = F(0x3F7FDC7D, 0.99945813),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModMix, kModMix}, .dest = {0, 3},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40B00000, 5.5), F(0x40B00000, 5.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .accPhase = {F(0x3F70E1E4, 0.9409468), F(0x3F70E1E4, 0.9409468)},
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Index 11 on each of the five LFO-delay rows is the slot stored as initPhase. The default
    // gives 20 / 100 = 0.2, matching the 0.19999999 written on rows 1, 2, 5, 6 and 7.
    writeSlider(p, 0, "LFO Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41A00000, 20),
                {{link(1, 11)}, {link(2, 11)}, {link(5, 11)}, {link(6, 11)}, {link(7, 11)}});
    // Index 8 sets each LFO-delay row's freq. Each factor is that row's rate over row 1's 0.7 Hz:
    // 0.4 / 0.7 ≈ 0.5714, 0.5 / 0.7 ≈ 0.7143, 0.6 / 0.7 ≈ 0.8571 and 0.37 / 0.7 ≈ 0.5286. At the
    // 0.7 default, each product therefore equals the rate stored on that row.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3C23D70A, 0.01), F(0x40000000, 2), F(0x3F333334, 0.70000005),
                {{link(1, 8)}, {link(2, 8), F(0x3F124924, 0.57142854)},
                 {link(5, 8), F(0x3F36DB6E, 0.71428573)}, {link(6, 8), F(0x3F5B6DB6, 0.8571428)},
                 {link(7, 8), F(0x3F075075, 0.5285714)}});
    // The delay times follow the same scheme from row 1's 19 ms: 19 × 1.6316 = 31, 19 × 2.1579 =
    // 41, 19 × 2.6842 = 51 and 19 × 1.5263 = 29, each matching that row's filterFreq. At the 100
    // ms top, row 6 gets about 268 ms, about 11,840 samples at 44.1 per ms. That stays under the
    // 32768 limit.
    writeSlider(p, 2, "LFO Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x41980000, 19),
                {{link(1, 13)}, {link(2, 13), F(0x3FD0D794, 1.6315789)},
                 {link(5, 13), F(0x400A1AF3, 2.1578948)}, {link(6, 13), F(0x402BCA1B, 2.6842105)},
                 {link(7, 13), F(0x3FC35E51, 1.5263158)}});
    // Indexes 18 and 21 are mod A and mod B. All ten go to 25 / 100 = 0.25, the modAmp pair stored
    // on every delay row. One slider therefore scales every cross-feed in the loop network at
    // once.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x41C80000, 25),
                {{link(1, 18)}, {link(1, 21)}, {link(2, 18)}, {link(2, 21)}, {link(5, 18)},
                 {link(5, 21)}, {link(6, 18)}, {link(6, 21)}, {link(7, 18)}, {link(7, 21)}});
    // Wet mix covers both outputs of the five delay rows, with 550 / 100 = 5.5 matching the stored
    // chanOutAmp.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x44098000, 550),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
    // Dry mix drives both outputs of input row 0. It shares wet's 0 to 800 range and 550 default,
    // giving 5.5 as stored.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x44098000, 550),
                {{link(0, 25)}, {link(0, 26)}});
}

// 25: Thin Chorus
void writeThinChorus(ZrnPreset& p) {
    // Thin Chorus keeps the 32768-sample limit. Its delays run from 11 to 23 ms, so even the
    // slider's 100 ms top scaled by the largest factor, 2.0909, stays near 9,200 samples.
    writeHeader(p, {.maxDelaySamples = 32768});
    // The row routing is the same as Slow, Deep Chorus: row 0 feeds rows 1 and 2, rows 1 and 2
    // feed rows 3 and 4, rows 3 and 4 feed rows 5 to 7, and rows 5 to 7 feed back to rows 0, 3 and
    // 4, all at 0.25. The differences are shorter delays, LFO rates from 0.37 to 1 Hz, output amps
    // of 5.15, and no accPhase values.
    writeTexts(p, kCategory, "Thin Chorus",
               "Thin Chorus");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x40400000, 3),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .envFolFract = F(0x3F7813E7, 0.9690537),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A4CCCD, 5.15), F(0x40A4CCCD, 5.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine LFO at 1 Hz, delay of 11 ms; mod A: mix into row 3; mod B: mix into row 4; out
    // left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x43F28CCE, 485.10004), .filterFreq = F(0x41300000, 11), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DE147AE, 0.11), .phaseDist = F(0x3DE147AE, 0.11),
        .quant = F(0x41300000, 11), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FA26D, 0.9985722),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 4},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A4CCCD, 5.15), F(0x40A4CCCD, 5.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine LFO at 0.39999998 Hz, delay of 13 ms; mod A: mix into row 3; mod B: mix into row
    // 4; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3ECCCCCC, 0.39999998),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x440F5333, 573.3), .filterFreq = F(0x414FFFFF, 12.999999),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E051EB7, 0.12999998), .phaseDist = F(0x3E051EB7, 0.12999998),
        .quant = F(0x414FFFFF, 12.999999), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FB0D0, 0.9987917),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {3, 4},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A4CCCD, 5.15), F(0x40A4CCCD, 5.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; mod A: mix into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F35C28F, 0.71),
        .TC = intPattern(44), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 5; mod B: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: sine LFO at 0.5 Hz, delay of 17 ms; mod A: mix into row 4; mod B: mix into row 0; out
    // left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x443B6CCD, 749.7), .filterFreq = F(0x41880000, 17), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E2E147B, 0.17), .phaseDist = F(0x3E2E147B, 0.17),
        .quant = F(0x41880000, 17), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FC370, 0.9990759),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 0},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A4CCCD, 5.15), F(0x40A4CCCD, 5.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine LFO at 0.59999996 Hz, delay of 19 ms; mod A: mix into row 4; mod B: mix into row
    // 0; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F199999, 0.59999996),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x4451799B, 837.9001), .filterFreq = F(0x41980000, 19),
        .DCoffset = F(0x3E428F5C, 0.19), .phaseDist = F(0x3E428F5C, 0.19),
        .quant = F(0x41980000, 19),
        .envFolFract = F(0x3F7FC9CF, 0.9991731),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModMix, kModMix}, .dest = {4, 0},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A4CCCD, 5.15), F(0x40A4CCCD, 5.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: sine LFO at 0.36999997 Hz, delay of 23 ms; mod A: mix into row 0; mod B: mix into row
    // 3; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EBD70A3, 0.36999997),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x447D9335, 1014.3001), .filterFreq = F(0x41B80000, 23),
        .DCoffset = F(0x3E6B851E, 0.22999999), .phaseDist = F(0x3E6B851E, 0.22999999),
        .quant = F(0x41B80000, 23),
        .envFolFract = F(0x3F7FD33B, 0.9993169),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModMix, kModMix}, .dest = {0, 3},
        .modAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A4CCCD, 5.15), F(0x40A4CCCD, 5.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Index 11, stored as initPhase, on the five LFO-delay rows. The default gives 20 / 100 = 0.2,
    // as written on each of those rows.
    writeSlider(p, 0, "LFO Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41A00000, 20),
                {{link(1, 11)}, {link(2, 11)}, {link(5, 11)}, {link(6, 11)}, {link(7, 11)}});
    // Row 1's rate is 1 Hz, so each factor equals its row's stored rate outright: 1 × 0.4 for row
    // 2, then 0.5, 0.6 and 0.37 for rows 5, 6 and 7.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 8)}, {link(2, 8), F(0x3ECCCCCC, 0.39999998)},
                 {link(5, 8), F(0x3F000000, 0.5)}, {link(6, 8), F(0x3F199999, 0.59999996)},
                 {link(7, 8), F(0x3EBD70A3, 0.36999997)}});
    // Each factor is a row's delay over row 1's 11 ms: 11 × 1.1818 = 13, 11 × 1.5455 = 17, 11 ×
    // 1.7273 = 19 and 11 × 2.0909 = 23. These match the stored filterFreq values, including row
    // 2's 12.999999.
    writeSlider(p, 2, "LFO Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x41300000, 11),
                {{link(1, 13)}, {link(2, 13), F(0x3F9745D1, 1.1818181)},
                 {link(5, 13), F(0x3FC5D174, 1.5454545)}, {link(6, 13), F(0x3FDD1746, 1.7272727)},
                 {link(7, 13), F(0x4005D174, 2.090909)}});
    // Mod A and mod B (indexes 18 and 21) on every delay row get 25 / 100 = 0.25, matching all the
    // stored cross-feed amounts.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x41C80000, 25),
                {{link(1, 18)}, {link(1, 21)}, {link(2, 18)}, {link(2, 21)}, {link(5, 18)},
                 {link(5, 21)}, {link(6, 18)}, {link(6, 21)}, {link(7, 18)}, {link(7, 21)}});
    // Wet mix puts 515 / 100 = 5.15 on both outputs of each LFO-delay row, matching the stored
    // chanOutAmp.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x4400C000, 515),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
    // Dry mix drives input row 0, whose stored amp is 5.15. It shares wet's default of 515.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x4400C000, 515),
                {{link(0, 25)}, {link(0, 26)}});
}

// 26: 3-Delay Chorus
void write3DelayChorus(ZrnPreset& p) {
    // 3-Delay Chorus uses a 131072-sample limit. Its three delay rows start at 15 ms (TC 661.5 =
    // 15 × 44.1), and slider 0 can take all three to 30 ms.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Rows 1, 2 and 5 each delay the stereo input by 15 ms. Row 0's 2 Hz sine moves the delay
    // times of rows 1 and 2 with opposite-signed modAmp (0.033 and -0.033). Row 4's 0.7 Hz sine
    // moves row 5 by 0.03. Row 6 passes the input with no process and sits on the wet slider, and
    // row 3 is the dry path. None of the delay rows feeds back.
    writeTexts(p, kCategory, "3-Delay Chorus",
               "3-delay chorus");
    // Row 0: sine at 2 Hz, no process; mod A: delay time into row 1; mod B: delay time into row 2;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModDelay}, .dest = {1, 2},
        .modAmp = {F(0x3D072B01, 0.032999996), F(0xBD072B01, -0.032999996)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 15 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 15 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: sine at 0.70000005 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F333334, 0.70000005),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3CF5C28F, 0.03), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 15 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterFreq = F(0x42200000, 40),
        .quant = F(0x3F800000, 1),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModNone, kModNone}, .dest = {7, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Only row 7 is off. Row 6's dest pair names row 7, but both of row 6's mods are kModNone.
    writeRowsOff(p, {7});
    // One slider sets index 13 on all three delay rows, so they share one base time. The default
    // of 15 equals each row's filterFreq.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(1, 13)}, {link(2, 13)}, {link(5, 13)}});
    // Row 0's freq, the LFO that moves delay rows 1 and 2. The default of 2 Hz matches the stored
    // freq, and the range runs from 0.1 to 4 Hz.
    writeSlider(p, 1, "LFO Rate 1&2 hz", F(0x3DCCCCCD, 0.1), F(0x40800000, 4), F(0x40000000, 2),
                {{link(0, 8)}});
    // Row 4's freq, the LFO for delay row 5. The default 0.70000005 is the exact stored value.
    writeSlider(p, 2, "LFO Rate 3 (hz)", F(0x3DCCCCCD, 0.1), F(0x40800000, 4), F(0x3F333334, 0.70000005),
                {{link(4, 8)}});
    // Mod A on row 0 (index 18) gets 3.3 / 100 = 0.033. Mod B (index 21) goes through factor -1
    // and gets -0.033. Both match the stored pair, and at every slider setting they keep equal
    // size with opposite sign.
    writeSlider(p, 3, "DelayMod 1&2", F(0x00000000, 0), F(0x41200000, 10), F(0x40533332, 3.2999997),
                {{link(0, 18)}, {link(0, 21), F(0xBF800000, -1)}});
    // Row 4's mod A depth into row 5 is 3 / 100 = 0.03, as stored.
    writeSlider(p, 4, "DelayMod Depth3", F(0x00000000, 0), F(0x41200000, 10), F(0x40400000, 3),
                {{link(4, 18)}});
    // Wet mix covers rows 1, 2, 5 and the undelayed row 6. The default gives 100 / 100 = 1, each
    // row's stored chanOutAmp.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Dry row 3 starts at 0, matching dryRow(0, 0).
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 27: 5-Delay Chorus
void write5DelayChorus(ZrnPreset& p) {
    // 5-Delay Chorus keeps the 32768-sample limit. Its longest delay is row 6 at 45 ms, and slider
    // 2's 100 ms top gives row 6 112.5 ms, about 4,960 samples.
    writeHeader(p, {.maxDelaySamples = 32768});
    // Row 0 outputs the input and mixes it into rows 1 and 2. Row 3 mixes into row 7, and row 4
    // mixes into rows 5 and 6, so each of the five LFO-delay rows gets the input once. Those five
    // rows have both mods kModNone, so they feed nothing back and only reach the outputs. Rows 3
    // and 4 have no output buttons.
    writeTexts(p, kCategory, "5-Delay Chorus",
               "Wide, 5-delay chorus");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x40400000, 3),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .envFolFract = F(0x3F7813E7, 0.9690537),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine LFO at 1 Hz, delay of 40 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1), .initPhase = F(0x3C23D70A, 0.01),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3ECCCCCC, 0.39999998), .phaseDist = F(0x3ECCCCCC, 0.39999998),
        .quant = F(0x42200000, 40), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine LFO at 0.7 Hz, delay of 30 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F333333, 0.7), .initPhase = F(0x3C23D70A, 0.01),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; mod A: mix into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F35C28F, 0.71),
        .TC = intPattern(44), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 5; mod B: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: sine LFO at 0.59999996 Hz, delay of 35 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F199999, 0.59999996),
        .initPhase = F(0x3C23D70A, 0.01),
        .TC = F(0x44C0F000, 1543.5), .filterFreq = F(0x420C0000, 35), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3EB33333, 0.35), .phaseDist = F(0x3EB33333, 0.35),
        .quant = F(0x420C0000, 35), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE293, 0.999551),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine LFO at 1.0999999 Hz, delay of 45 ms; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F8CCCCC, 1.0999999),
        .initPhase = F(0x3C23D70A, 0.01),
        .TC = F(0x44F81001, 1984.5001), .filterFreq = F(0x42340000, 45),
        .DCoffset = F(0x3EE66666, 0.45), .phaseDist = F(0x3EE66666, 0.45),
        .quant = F(0x42340000, 45),
        .envFolFract = F(0x3F7FE91D, 0.9996508),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModNone, kModNone}, .dest = {7, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: sine LFO at 0.36999997 Hz, delay of 41 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EBD70A3, 0.36999997),
        .initPhase = F(0x3C23D70A, 0.01),
        .TC = F(0x44E20334, 1808.1001), .filterFreq = F(0x42240000, 41),
        .DCoffset = F(0x3ED1EB85, 0.41), .phaseDist = F(0x3ED1EB85, 0.41),
        .quant = F(0x42240000, 41),
        .envFolFract = F(0x3F7FE6E2, 0.99961674),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Index 11, stored as initPhase, on rows 1, 2, 5, 6 and 7. The default gives 1 / 100 = 0.01,
    // the stored value, and the range runs from 0 to 30.
    writeSlider(p, 0, "LFO Mod Depth", F(0x00000000, 0), F(0x41F00000, 30), F(0x3F800000, 1),
                {{link(1, 11)}, {link(2, 11)}, {link(5, 11)}, {link(6, 11)}, {link(7, 11)}});
    // Row 1's rate is 1 Hz, so each factor is its row's stored rate itself: 0.7, 0.59999996,
    // 1.0999999 and 0.36999997.
    writeSlider(p, 1, "LFO Freq Hz", F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 8)}, {link(2, 8), F(0x3F333333, 0.7)},
                 {link(5, 8), F(0x3F199999, 0.59999996)}, {link(6, 8), F(0x3F8CCCCC, 1.0999999)},
                 {link(7, 8), F(0x3EBD70A3, 0.36999997)}});
    // Each factor scales row 1's 40 ms: 40 × 0.75 = 30, 40 × 0.875 = 35, 40 × 1.125 = 45 and 40 ×
    // 1.025 = 41. These match each row's filterFreq.
    writeSlider(p, 2, "LFO Delay ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(1, 13)}, {link(2, 13), F(0x3F400000, 0.75)}, {link(5, 13), F(0x3F600000, 0.875)},
                 {link(6, 13), F(0x3F900000, 1.125)}, {link(7, 13), F(0x3F833333, 1.025)}});
    // Both outputs of the five delay rows get 140 / 100 = 1.4, matching the stored chanOutAmp.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
    // Dry mix drives row 0, where 140 / 100 = 1.4 as stored. It shares wet's range and default.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x430C0000, 140),
                {{link(0, 25)}, {link(0, 26)}});
}

// 28: 5-Delay Chorus2
void write5DelayChorus2(ZrnPreset& p) {
    // The 32768-sample limit is the same as 5-Delay Chorus, since the delays (30 to 45 ms) and the
    // slider factors are identical.
    writeHeader(p, {.maxDelaySamples = 32768});
    // The row layout and routing are those of 5-Delay Chorus. The differences are initPhase 0.08
    // on the delay rows, wet amps of 1.2 and a dry amp of 1.875.
    writeTexts(p, kCategory, "5-Delay Chorus2",
               "5-delay chorus");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x40400000, 3),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .envFolFract = F(0x3F7813E7, 0.9690537),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine LFO at 1 Hz, delay of 40 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1), .initPhase = F(0x3DA3D70A, 0.08),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3ECCCCCC, 0.39999998), .phaseDist = F(0x3ECCCCCC, 0.39999998),
        .quant = F(0x42200000, 40), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine LFO at 0.7 Hz, delay of 30 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F333333, 0.7), .initPhase = F(0x3DA3D70A, 0.08),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; mod A: mix into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F35C28F, 0.71),
        .TC = intPattern(44), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 5; mod B: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: sine LFO at 0.59999996 Hz, delay of 35 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F199999, 0.59999996),
        .initPhase = F(0x3DA3D70A, 0.08),
        .TC = F(0x44C0F000, 1543.5), .filterFreq = F(0x420C0000, 35), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3EB33333, 0.35), .phaseDist = F(0x3EB33333, 0.35),
        .quant = F(0x420C0000, 35), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE293, 0.999551),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine LFO at 1.0999999 Hz, delay of 45 ms; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F8CCCCC, 1.0999999),
        .initPhase = F(0x3DA3D70A, 0.08),
        .TC = F(0x44F81001, 1984.5001), .filterFreq = F(0x42340000, 45),
        .DCoffset = F(0x3EE66666, 0.45), .phaseDist = F(0x3EE66666, 0.45),
        .quant = F(0x42340000, 45),
        .envFolFract = F(0x3F7FE91D, 0.9996508),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModNone, kModNone}, .dest = {7, 7}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: sine LFO at 0.36999997 Hz, delay of 41 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EBD70A3, 0.36999997),
        .initPhase = F(0x3DA3D70A, 0.08),
        .TC = F(0x44E20334, 1808.1001), .filterFreq = F(0x42240000, 41),
        .DCoffset = F(0x3ED1EB85, 0.41), .phaseDist = F(0x3ED1EB85, 0.41),
        .quant = F(0x42240000, 41),
        .envFolFract = F(0x3F7FE6E2, 0.99961674),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Index 11, stored as initPhase, gets 8 / 100 = 0.08 on all five LFO-delay rows.
    writeSlider(p, 0, "LFO Mod Depth", F(0x00000000, 0), F(0x41F00000, 30), F(0x41000000, 8),
                {{link(1, 11)}, {link(2, 11)}, {link(5, 11)}, {link(6, 11)}, {link(7, 11)}});
    // The factors equal the stored rates, since row 1 runs at 1 Hz. The default of 1 therefore
    // reproduces 0.7, 0.6, 1.1 and 0.37 on rows 2, 5, 6 and 7.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 8)}, {link(2, 8), F(0x3F333333, 0.7)},
                 {link(5, 8), F(0x3F199999, 0.59999996)}, {link(6, 8), F(0x3F8CCCCC, 1.0999999)},
                 {link(7, 8), F(0x3EBD70A3, 0.36999997)}});
    // From row 1's 40 ms default, the factors give 30, 35, 45 and 41 ms, each row's stored
    // filterFreq.
    writeSlider(p, 2, "LFO Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(1, 13)}, {link(2, 13), F(0x3F400000, 0.75)}, {link(5, 13), F(0x3F600000, 0.875)},
                 {link(6, 13), F(0x3F900000, 1.125)}, {link(7, 13), F(0x3F833333, 1.025)}});
    // Wet mix puts 120 / 100 = 1.2 on each delay row's outputs, as stored. The range tops out at
    // 220.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x435C0000, 220), F(0x42F00000, 120),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
    // Dry mix drives row 0, where 187.5 / 100 = 1.875 matches the stored amp. It shares wet's 0 to
    // 220 range.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x435C0000, 220), F(0x433B8000, 187.5),
                {{link(0, 25)}, {link(0, 26)}});
}

// 29: 5-Delay Chorus3
void write5DelayChorus3(ZrnPreset& p) {
    // 5-Delay Chorus3 keeps the 32768-sample limit, with delays of 11 to 23 ms as in Thin Chorus.
    writeHeader(p, {.maxDelaySamples = 32768});
    // It uses Thin Chorus's rates and delays, but each LFO-delay row mixes into one target on mod
    // A only, at 0.25. Rows 1 and 2 go back into input row 0, rows 5 and 6 into row 4, and row 7
    // into row 3. Row 3 stores chanOutAmp 4.8 but has no output buttons, and no slider links to
    // it.
    writeTexts(p, kCategory, "5-Delay Chorus3",
               "5-delay chorus");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x40400000, 3),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .envFolFract = F(0x3F7813E7, 0.9690537),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40451EB8, 3.08), F(0x40451EB8, 3.08)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: sine LFO at 1 Hz, delay of 11 ms; mod A: mix into row 0; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x43F28CCE, 485.10004), .filterFreq = F(0x41300000, 11), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DE147AE, 0.11), .phaseDist = F(0x3DE147AE, 0.11),
        .quant = F(0x41300000, 11), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FA26D, 0.9985722),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 2},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4061EB85, 3.53), F(0x4061EB85, 3.53)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine LFO at 0.39999998 Hz, delay of 13 ms; mod A: mix into row 0; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3ECCCCCC, 0.39999998),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x440F5333, 573.3), .filterFreq = F(0x414FFFFF, 12.999999),
        .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E051EB7, 0.12999998), .phaseDist = F(0x3E051EB7, 0.12999998),
        .quant = F(0x414FFFFF, 12.999999), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FB0D0, 0.9987917),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {0, 3},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4061EB85, 3.53), F(0x4061EB85, 3.53)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process; mod A: mix into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F35C28F, 0.71),
        .TC = intPattern(44), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40999999, 4.7999997), F(0x40999999, 4.7999997)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; mod A: mix into row 5; mod B: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: sine LFO at 0.5 Hz, delay of 17 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x443B6CCD, 749.7), .filterFreq = F(0x41880000, 17), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E2E147B, 0.17), .phaseDist = F(0x3E2E147B, 0.17),
        .quant = F(0x41880000, 17), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FC370, 0.9990759),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4061EB85, 3.53), F(0x4061EB85, 3.53)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine LFO at 0.59999996 Hz, delay of 19 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F199999, 0.59999996),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x4451799B, 837.9001), .filterFreq = F(0x41980000, 19),
        .DCoffset = F(0x3E428F5C, 0.19), .phaseDist = F(0x3E428F5C, 0.19),
        .quant = F(0x41980000, 19),
        .envFolFract = F(0x3F7FC9CF, 0.9991731),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModMix, kModNone}, .dest = {4, 7},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4061EB85, 3.53), F(0x4061EB85, 3.53)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: sine LFO at 0.36999997 Hz, delay of 23 ms; mod A: mix into row 3; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSineLFO, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EBD70A3, 0.36999997),
        .initPhase = F(0x3E4CCCCC, 0.19999999),
        .TC = F(0x447D9335, 1014.3001), .filterFreq = F(0x41B80000, 23),
        .DCoffset = F(0x3E6B851E, 0.22999999), .phaseDist = F(0x3E6B851E, 0.22999999),
        .quant = F(0x41B80000, 23),
        .envFolFract = F(0x3F7FD33B, 0.9993169),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = intPattern(262148),
        .mod = {kModMix, kModNone}, .dest = {3, 0},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4061EB85, 3.53), F(0x4061EB85, 3.53)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Here LFO Mod Depth drives index 18, the mod A amount, not index 11 as in the other five-LFO
    // programs. The default gives 25 / 100 = 0.25, as stored. The initPhase slots stay at 0.2,
    // with no slider on them.
    writeSlider(p, 0, "LFO Mod Depth", F(0x00000000, 0), F(0x41F00000, 30), F(0x41C80000, 25),
                {{link(1, 18)}, {link(2, 18)}, {link(5, 18)}, {link(6, 18)}, {link(7, 18)}});
    // With row 1 at 1 Hz, the factors are the other rows' stored rates: 0.4, 0.5, 0.6 and 0.37.
    writeSlider(p, 1, "LFO Freq Hz", F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 8)}, {link(2, 8), F(0x3ECCCCCC, 0.39999998)},
                 {link(5, 8), F(0x3F000000, 0.5)}, {link(6, 8), F(0x3F199999, 0.59999996)},
                 {link(7, 8), F(0x3EBD70A3, 0.36999997)}});
    // From row 1's 11 ms, the factors give 11 × 1.1818 = 13, 11 × 1.5455 = 17, 11 × 1.7273 = 19
    // and 11 × 2.0909 = 23 ms, matching the stored filterFreq values.
    writeSlider(p, 2, "LFO Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x41300000, 11),
                {{link(1, 13)}, {link(2, 13), F(0x3F9745D1, 1.1818181)},
                 {link(5, 13), F(0x3FC5D174, 1.5454545)}, {link(6, 13), F(0x3FDD1746, 1.7272727)},
                 {link(7, 13), F(0x4005D174, 2.090909)}});
    // Wet mix puts 353 / 100 = 3.53 on both outputs of the five delay rows, as stored. The range
    // runs to 600.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x43B08000, 353),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
    // Dry mix drives row 0, where 308 / 100 = 3.08 matches its stored chanOutAmp. This is a lower
    // default than wet, unlike the programs where wet and dry share one.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x439A0000, 308),
                {{link(0, 25)}, {link(0, 26)}});
}

}  // namespace

// Fills programs[firstIndex] through programs[firstIndex + 7] and returns the index just past
// them, so a caller can hand the result to the next category's filler. The array must hold at
// least firstIndex + 8 entries, since each index is used as given.
int32_t fillChorusPresets(ZrnPreset* programs, int32_t firstIndex) {
    // The call order sets each program's slot and follows the bank numbers in the function
    // comments, 22 to 29 when firstIndex is 22. Reordering or inserting a call moves every program
    // after it.
    writeRandomChorus(programs[firstIndex + 0]);
    writeSimpleChorus(programs[firstIndex + 1]);
    writeSlowDeepChorus(programs[firstIndex + 2]);
    writeThinChorus(programs[firstIndex + 3]);
    write3DelayChorus(programs[firstIndex + 4]);
    write5DelayChorus(programs[firstIndex + 5]);
    write5DelayChorus2(programs[firstIndex + 6]);
    write5DelayChorus3(programs[firstIndex + 7]);
    // Eight programs were written, so the next free slot is firstIndex + 8. Adding or removing a
    // program above means changing this count to match.
    return firstIndex + 8;
}
