// Pitch Sweep: the time of a delay row swept by a low-frequency oscillator, so that
// what is read from the line glides in pitch: saw-swept delays inside Mix feedback
// loops whose repeats glide up or down (some with a swept band-pass in the loop),
// sine-swept delays panned left and right, and single delays swept by a sine.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Fills eleven consecutive preset slots with the Pitch Sweep programs. There is one writer per
// program, and fillPitchSweepPresets runs each writer once, in bank order. Each writer calls
// writeHeader with a delay-buffer size, then writeTexts with kCategory, the name and the
// description, then writeRow for each row it uses, then writeRowsOff for any rows it did not
// write, so that rows 0 to 7 are all set, and finally writeSlider. Sliders reach row fields
// through link(row, field). Each slider default matches the stored field it drives, as traced
// below: equal, a hundredfold, or degrees against radians, times any factor given with the link.
constexpr char kCategory[] = "Pitch Sweep";

// 236: Crystal Gliss Alternating
void writeCrystalGlissAlternating(ZrnPreset& p) {
    // Builds two matching loops: rows 0 to 3 and rows 4 to 7. In each loop a saw sweeps the delay
    // time of a stereo-input delay row (1 or 5). That row mixes into a source-less row (2 or 6),
    // which mixes back into it at 3.5 and sends to both outputs. A sine then scales that output
    // row's amplitude. The saws start at phases 0 and π, and the sines at π/2 and 3π/2, so each
    // pair is half a cycle apart. 262144 is 2^18, far above the rows' TC of 13230.001.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Takes the category, then the name, then the description shown to the user. Every program
    // here passes kCategory, so all eleven programs land in one category.
    writeTexts(p, kCategory, "Crystal Gliss Alternating",
               "Up & down pitch shifts with deglitching.  LFO Mod Rate and Delay Mod Depth "
               "parameters adjust pitch.");
    // Row 0: saw at 0.4 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCD, 0.4), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 5},
        .modAmp = {F(0xBE051EB8, -0.13), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 300 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x464EB801, 13230.001),
        .filterFreq = F(0x43960000, 300), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40400000, 3),
        .phaseDist = F(0x40400000, 3), .quant = F(0x43960000, 300), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x40600000, 3.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F0CCCCD, 0.55), F(0x3F0CCCCD, 0.55)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 0.4 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCD, 0.4), .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: saw at 0.4 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCD, 0.4), .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3D851EB8, 0.065), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 300 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x464EB801, 13230.001),
        .filterFreq = F(0x43960000, 300), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40400000, 3),
        .phaseDist = F(0x40400000, 3), .quant = F(0x43960000, 300), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; mod A: mix into row 5; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 3},
        .modAmp = {F(0x40600000, 3.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F0CCCCD, 0.55), F(0x3F0CCCCD, 0.55)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 0.4 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCD, 0.4), .initPhase = F(0x4096CBE4, 4.712389),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Writes field 8 of rows 0, 4, 3 and 7, whose freq is 0.4, the same as this default. Both saws
    // and both amplitude sines therefore change rate together, and the half-cycle offsets set by
    // their initPhase values stay in place at any rate from 0.1 to 10.
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x3DCCCCCD, 0.1), F(0x41200000, 10), F(0x3ECCCCCD, 0.4),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    // The stored depths are the slider value divided by 100. Row 0 gets -13 / 100 = -0.13. The
    // -0.5 factor on the row 4 link gives -13 × -0.5 / 100 = 0.065, row 4's stored modAmp. The
    // second saw therefore sweeps half as far, in the other direction. The range -20 to 0 keeps
    // row 0's depth negative and row 4's positive.
    writeSlider(p, 1, "DelayMod Depth", F(0xC1A00000, -20), F(0x00000000, 0), F(0xC1500000, -13),
                {{link(0, 18)}, {link(4, 18), F(0xBF000000, -0.5)}});
    // Drives field 13 of both delay rows, whose filterFreq and quant hold 300, this default. In
    // those rows TC is filterFreq × 44.1 (300 × 44.1 = 13230), and DCoffset and phaseDist are
    // filterFreq / 100 = 3. The same pattern holds in every delay and band-pass row in this file.
    writeSlider(p, 2, "Delay Time ms", F(0x42C80000, 100), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(1, 13)}, {link(5, 13)}});
    // 350 / 100 = 3.5 is the mix that rows 2 and 6 send back into rows 1 and 5, closing each
    // feedback loop. The default sits at the top of the 0 to 350 range.
    writeSlider(p, 3, "Feedback %", F(0x00000000, 0), F(0x43AF0000, 350), F(0x43AF0000, 350),
                {{link(2, 18)}, {link(6, 18)}});
    // Has four links, one per output row and channel (fields 25 and 26 of rows 2 and 6). The
    // default 55 gives 55 / 100 = 0.55, the chanOutAmp stored on both channels of both rows.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x425C0000, 55),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 237: Crystal Gliss Down
void writeCrystalGlissDown(ZrnPreset& p) {
    // Runs a saw at 0.2 Hz (row 0) to sweep the delay of row 2 by 0.79999995. Row 2 mixes into
    // itself at 1.5, so every repeat goes through the swept delay again before reaching the
    // outputs at 1.88. Row 1 passes the stereo input into row 2 and also to the outputs at
    // 0.65999997. Row 7 is a dry row whose gains start at zero. 524288 is 2^19, against row 2's TC
    // of 6615.0005 (150 × 44.1).
    writeHeader(p, {.maxDelaySamples = 524288});
    // The description differs from the Up program's; the routing is the same, and the sign of the
    // saw depth is the main difference between the two.
    writeTexts(p, kCategory, "Crystal Gliss Down",
               "A sawtooth wave modulates the delay time, causing the pitch to  shift down each "
               "time it goes through the feedback loop.");
    // Row 0: saw at 0.2 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E4CCCCD, 0.2), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F28F5C2, 0.65999997), F(0x3F28F5C2, 0.65999997)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 150 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45CEB801, 6615.0005),
        .filterFreq = F(0x43160000, 150), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FC00000, 1.5), .phaseDist = F(0x3FC00000, 1.5),
        .quant = F(0x43160000, 150), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FF0A3D7, 1.88), F(0x3FF0A3D7, 1.88)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2 and 7 are written above, so switching off rows 3 to 6 leaves every row from 0
    // to 7 set by this program.
    writeRowsOff(p, {3, 4, 5, 6});
    // Writes field 8 of row 0 only. The default 0.2 equals row 0's freq, and the range is 0.1 to 1
    // Hz.
    writeSlider(p, 0, "Saw LFO Rate hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3E4CCCCD, 0.2),
                {{link(0, 8)}});
    // The default 150 equals row 2's filterFreq and quant. Row 2's TC of 6615.0005 and its
    // DCoffset and phaseDist of 1.5 follow from 150 by × 44.1 and / 100.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(2, 13)}});
    // 80 / 100 gives row 0's stored depth of 0.79999995, which is 0.8 as it rounds in single
    // precision. The range 0 to 200 keeps the depth positive.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(0, 18)}});
    // 150 / 100 = 1.5 is row 2's mix into itself. This single self-send is the whole feedback path
    // in this program.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x432F0000, 175), F(0x43160000, 150),
                {{link(2, 18)}});
    // Sets both output channels of the delay row: 188 / 100 = 1.88, as stored in row 2's
    // chanOutAmp.
    writeSlider(p, 4, "Wet Mix 1", F(0x00000000, 0), F(0x44160000, 600), F(0x433C0000, 188),
                {{link(2, 25)}, {link(2, 26)}});
    // Sets the outputs of row 1, the unprocessed input row that also feeds the loop: 66 / 100
    // gives 0.65999997.
    writeSlider(p, 5, "Wet Mix 2", F(0x00000000, 0), F(0x44160000, 600), F(0x42840000, 66),
                {{link(1, 25)}, {link(1, 26)}});
    // Drives row 7's two output channels. The default 0 matches the two zero gains passed to
    // dryRow, so the unprocessed signal stays silent until this slider is raised.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 238: Crystal Gliss Up
void writeCrystalGlissUp(ZrnPreset& p) {
    // Routes its rows the same way as Crystal Gliss Down. The saw depth here is negative
    // (-0.7999999), the delay is 125 ms (TC 5512.5 = 125 × 44.1), and the saw rate is 0.19999999.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Crystal Gliss Up",
               "Another sound with pitch change inside a feedback loop. The negative modulation "
               "depth causes the pitch to increase.");
    // Row 0: saw at 0.19999999 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E4CCCCC, 0.19999999), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 2},
        .modAmp = {F(0xBF4CCCCB, -0.7999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F28F5C2, 0.65999997), F(0x3F28F5C2, 0.65999997)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 125 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5), .filterFreq = F(0x42FA0000, 125),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA00000, 1.25),
        .phaseDist = F(0x3FA00000, 1.25), .quant = F(0x42FA0000, 125), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FF0A3D7, 1.88), F(0x3FF0A3D7, 1.88)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Together with rows 0, 1, 2 and 7 written above, this covers all eight rows.
    writeRowsOff(p, {3, 4, 5, 6});
    // The default is the bit pattern 0x3E4CCCCC, one step below 0.2's 0x3E4CCCCD. It matches row
    // 0's freq bit for bit, so the slider starts exactly where the row is.
    writeSlider(p, 0, "Saw LFO Rate hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1),
                F(0x3E4CCCCC, 0.19999999),
                {{link(0, 8)}});
    // The default 125 equals row 2's filterFreq and quant. The top of the range is 250, lower than
    // the 300 used in Crystal Gliss Down.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x437A0000, 250), F(0x42FA0000, 125),
                {{link(2, 13)}});
    // The range -200 to 0 allows only zero or negative depth. The default -79.99999 / 100 gives
    // row 0's stored -0.7999999.
    writeSlider(p, 2, "DelayMod Depth", F(0xC3480000, -200), F(0x00000000, 0),
                F(0xC29FFFFF, -79.99999),
                {{link(0, 18)}});
    // As in Crystal Gliss Down, 150 / 100 = 1.5 is row 2's mix back into itself.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x432F0000, 175), F(0x43160000, 150),
                {{link(2, 18)}});
    // The default is again 188, giving 1.88 on row 2's channels, but the top of the range is 450
    // rather than 600.
    writeSlider(p, 4, "Wet Mix 1", F(0x00000000, 0), F(0x43E10000, 450), F(0x433C0000, 188),
                {{link(2, 25)}, {link(2, 26)}});
    // 66 / 100 gives row 1's 0.65999997 on both channels.
    writeSlider(p, 5, "Wet Mix 2", F(0x00000000, 0), F(0x43E10000, 450), F(0x42840000, 66),
                {{link(1, 25)}, {link(1, 26)}});
    // The default 0 matches dryRow's zero gains on row 7.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 239: Gliss Down + Filter Sweep
void writeGlissDownPlusFilterSweep(ZrnPreset& p) {
    // Row 2 delays by 250 ms (TC 11025) under a 0.2 Hz saw from row 0 and sends only into row 4, a
    // band-pass at 1000.00006 Hz. Row 4 mixes back into row 2 and drives the outputs, so every
    // repeat passes through both the delay and the filter. Row 5, a sine at -0.15 Hz, sweeps row
    // 4's filter frequency by 0.79999995. Row 1 feeds the input into row 2 and to the outputs at a
    // low level.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Gliss Down + Filter Sweep",
               "This combines a downward pitch-change loop with a  slow filter sweep in the "
               "feedback path.");
    // Row 0: saw at 0.2 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E4CCCCD, 0.2), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E3C28F5, 0.18374999), F(0x3E3C28F5, 0.18374999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 250 ms; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: no source, band-pass at 1000.00006 Hz; mod A: mix into row 2; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x472C4401, 44100.004),
        .filterFreq = F(0x447A0001, 1000.00006), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10),
        .quant = F(0x447A0001, 1000.00006), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F066666, 0.525), F(0x3F066666, 0.525)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: sine at -0.15 Hz, no process; mod A: filter frequency into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0xBE19999A, -0.15), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {4, 4},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2, 4, 5 and 7 are written, so switching off 3 and 6 completes all eight rows.
    writeRowsOff(p, {3, 6});
    // Writes field 8 of row 0 only. The band-pass sweep rate stays at row 5's fixed freq.
    writeSlider(p, 0, "Saw LFO Rate hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3E4CCCCD, 0.2),
                {{link(0, 8)}});
    // Drives row 2's field 13. The default 250 equals row 2's filterFreq and quant, and TC 11025
    // is 250 × 44.1. The minimum here is 150, not 0.
    writeSlider(p, 1, "Delay Time hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(2, 13)}});
    // 80 / 100 gives row 0's stored 0.79999995, the same depth as in Crystal Gliss Down.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(0, 18)}});
    // The default is written as 0x447A0001, matching row 4's filterFreq bit for bit rather than an
    // exact 1000. Row 4's TC of about 44100 and its DCoffset of 10 follow the same × 44.1 and /
    // 100 pattern.
    writeSlider(p, 3, "Bandpass Frq hz", F(0x41F00000, 30), F(0x44FA0000, 2000),
                F(0x447A0001, 1000.00006),
                {{link(4, 13)}});
    // Drives row 4's mix into row 2, the return half of the loop: 100 / 100 = 1. The default is
    // the maximum, so the loop starts at full return.
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(4, 18)}});
    // Row 4's channels get 52.5 / 100 = 0.525. The row 1 links carry 0.35, giving 52.5 × 0.35 /
    // 100 = 0.18375, stored as 0.18374999. The input row's level therefore follows the wet level
    // at a fixed ratio.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42520000, 52.5),
                {{link(4, 25)}, {link(4, 26)}, {link(1, 25), F(0x3EB33333, 0.35)},
                 {link(1, 26), F(0x3EB33333, 0.35)}});
    // Starts at 0, like row 7's dryRow gains. The top of the range here is 150.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 240: Gliss Up + Filter Sweep
void writeGlissUpPlusFilterSweep(ZrnPreset& p) {
    // Routes its rows as Gliss Down + Filter Sweep does. The saw depth is -0.70000005 instead of
    // 0.79999995, the row 5 sine runs at +0.14999999 instead of -0.15, and the output levels are
    // lower.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Gliss Up + Filter Sweep",
               "This combines an upward pitch-change loop with a  slow filter sweep in the "
               "feedback path.");
    // Row 0: saw at 0.2 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E4CCCCD, 0.2), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 2},
        .modAmp = {F(0xBF333334, -0.70000005), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E333333, 0.175), F(0x3E333333, 0.175)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 250 ms; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: no source, band-pass at 1000.00006 Hz; mod A: mix into row 2; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x472C4401, 44100.004),
        .filterFreq = F(0x447A0001, 1000.00006), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10),
        .quant = F(0x447A0001, 1000.00006), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: sine at 0.14999999 Hz, no process; mod A: filter frequency into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E199999, 0.14999999), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {4, 4},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2, 4, 5 and 7 are written above, so this accounts for the rest.
    writeRowsOff(p, {3, 6});
    writeSlider(p, 0, "Saw LFO Rate hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3E4CCCCD, 0.2),
                {{link(0, 8)}});
    // The default 250 matches row 2's filterFreq, with TC 11025 and DCoffset 2.5.
    writeSlider(p, 1, "Delay Time hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(2, 13)}});
    // The negative-only range keeps the saw depth below zero. -70.00001 / 100 gives row 0's stored
    // -0.70000005.
    writeSlider(p, 2, "DelayMod Depth", F(0xC3480000, -200), F(0x00000000, 0),
                F(0xC28C0001, -70.00001),
                {{link(0, 18)}});
    // As in the Down version, the bit-exact 1000.00006 default equals row 4's filterFreq, and the
    // range is 30 to 2000.
    writeSlider(p, 3, "Bandpass Frq hz", F(0x41F00000, 30), F(0x44FA0000, 2000),
                F(0x447A0001, 1000.00006),
                {{link(4, 13)}});
    // 100 / 100 = 1 is row 4's mix back into row 2, starting at the maximum.
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(4, 18)}});
    // Row 4 gets 50 / 100 = 0.5. Row 1 gets 50 × 0.35 / 100 = 0.175, which matches both rows'
    // stored chanOutAmp.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42480000, 50),
                {{link(4, 25)}, {link(4, 26)}, {link(1, 25), F(0x3EB33333, 0.35)},
                 {link(1, 26), F(0x3EB33333, 0.35)}});
    // Links row 7's two channels, starting from dryRow's zero gains.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 241: Pitch Panic
void writePitchPanic(ZrnPreset& p) {
    // Delays the left input (row 1) and the right input (row 5) by 250 ms each. Each has its own
    // sine (rows 0 and 4) sweeping the delay time through mod A and the pan through mod B. Row 4's
    // initPhase of π starts its sine half a cycle after row 0's, so the two channels move in
    // opposition. Row 7 is a stereo-input delay whose outputs start at 0. 131072 is 2^17, the
    // smallest buffer in this file.
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Pitch Panic",
               "Channels get cross-faded left and right while the pitches are  swept in "
               "opposite directions.");
    // Row 0: sine at 0.39999998 Hz, no process; mod A: delay time into row 1; mod B: pan into row
    // 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCC, 0.39999998), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModPan}, .dest = {1, 1},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 250 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.39999998 Hz, no process; mod A: delay time into row 5; mod B: pan into row
    // 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCC, 0.39999998), .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModPan}, .dest = {5, 5},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 250 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, delay of 250 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0, 1, 4, 5 and 7 are written, so switching off 2, 3 and 6 covers the rest.
    writeRowsOff(p, {2, 3, 6});
    // Writes the same freq to both sines. The default 0.39999998 equals their stored freq, so the
    // π offset between them holds at every rate.
    writeSlider(p, 0, "XFade Rate Hz", F(0x3E4CCCCD, 0.2), F(0x3F800000, 1),
                F(0x3ECCCCCC, 0.39999998),
                {{link(0, 8)}, {link(4, 8)}});
    // 25 / 100 = 0.25 is the first modAmp of rows 0 and 4, the delay-time depth.
    writeSlider(p, 1, "PitchMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41C80000, 25),
                {{link(0, 18)}, {link(4, 18)}});
    // Drives field 21 of rows 0 and 4, their second modAmp (the pan depth): 100 / 100 = 1.
    writeSlider(p, 2, "PanMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 21)}, {link(4, 21)}});
    // Has three links, so row 7's delay follows the same value as the two swept rows. All three
    // default to 250, their filterFreq.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(1, 13)}, {link(5, 13)}, {link(7, 13)}});
    // Has four links covering both channels of rows 1 and 5. 210 / 100 = 2.1 is their stored
    // chanOutAmp.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43520000, 210),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Sets row 7's outputs, which start at 0. Row 7 is delayed by the Delay Time slider as well,
    // so it does not pass the undelayed input.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 242: PitchSweep DownUp
void writePitchSweepDownUp(ZrnPreset& p) {
    // A sine at 0.2 Hz (row 0) sweeps the delay time of row 1, a 550 ms stereo delay whose mod
    // slots are both kModNone, so nothing feeds back. Row 0's initPhase of π fixes the sweep's
    // start point and is all that separates this program from PitchSweep UpDown. Row 1's TC is
    // 24255 (550 × 44.1).
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "PitchSweep DownUp",
               "A sine-wave LFO modulates a delay, resulting in a downward, then upward, pitch "
               "sweep.");
    // Row 0: sine at 0.2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E4CCCCD, 0.2), .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 550 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46BD7E00, 24255), .filterFreq = F(0x44098000, 550),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40B00000, 5.5),
        .phaseDist = F(0x40B00000, 5.5), .quant = F(0x44098000, 550), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only rows 0, 1 and 7 are written, so rows 2 to 6 are switched off.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Works in degrees while field 11 stores radians: the default 180 corresponds to row 0's
    // stored π (3.1415927), and 0 to 360 spans one full cycle.
    writeSlider(p, 0, "LFO Init Phase\xA1", F(0x00000000, 0), F(0x43B40000, 360),
                F(0x43340000, 180),
                {{link(0, 11)}});
    // 100 / 100 = 1 is row 0's stored delay depth, and the default is the maximum.
    writeSlider(p, 1, "Delay ModDepth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}});
    // The default and the maximum are both 550, row 1's filterFreq, so the delay here can only be
    // shortened.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x44098000, 550), F(0x44098000, 550),
                {{link(1, 13)}});
    // Allows 0.05 to 0.4 Hz. The default 0.2 equals row 0's freq.
    writeSlider(p, 3, "LFO Rate Hz", F(0x3D4CCCCD, 0.05), F(0x3ECCCCCD, 0.4), F(0x3E4CCCCD, 0.2),
                {{link(0, 8)}});
    // 140 / 100 = 1.4 is row 1's chanOutAmp on both channels.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
    // Links row 7's two channels, starting from dryRow's zero gains.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 243: PitchSweep UpDown
void writePitchSweepUpDown(ZrnPreset& p) {
    // Routes its rows as PitchSweep DownUp does, except that row 0 sets no initPhase, so its sine
    // starts at phase 0 and the sweep runs the other way first.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "PitchSweep UpDown",
               "A sine-wave LFO modulates a delay, resulting in an upward, then downward, pitch "
               "sweep.");
    // Row 0: sine at 0.2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E4CCCCD, 0.2), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 550 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46BD7E00, 24255), .filterFreq = F(0x44098000, 550),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40B00000, 5.5),
        .phaseDist = F(0x40B00000, 5.5), .quant = F(0x44098000, 550), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 2 to 6 are off, leaving rows 0, 1 and 7.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // The default 0° matches row 0, which writes no initPhase.
    writeSlider(p, 0, "LFO Init Phase\xA1", F(0x00000000, 0), F(0x43B40000, 360), F(0x00000000, 0),
                {{link(0, 11)}});
    writeSlider(p, 1, "Delay ModDepth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}});
    // Covers the same 0.05 to 0.4 Hz as in DownUp, with a default of 0.2 from row 0's freq,
    // although it sits at slider index 2 here.
    writeSlider(p, 2, "LFO Rate Hz", F(0x3D4CCCCD, 0.05), F(0x3ECCCCCD, 0.4), F(0x3E4CCCCD, 0.2),
                {{link(0, 8)}});
    // The top of the range is 1100, twice the default 550 (row 1's filterFreq), so here the delay
    // can also be lengthened.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x44898000, 1100), F(0x44098000, 550),
                {{link(1, 13)}});
    // 140 / 100 = 1.4 is row 1's chanOutAmp.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
    // Starts from the zero gains given to dryRow.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 244: PitchSweep UpDown 2
void writePitchSweepUpDown2(ZrnPreset& p) {
    // Uses the same rows as PitchSweep UpDown. The sine runs at 0.3 Hz and starts at initPhase
    // 5.497787, which is 7π/4.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "PitchSweep UpDown 2",
               "A sine-wave LFO modulates a delay, resulting in an upward,  then downward pitch "
               "sweep.");
    // Row 0: sine at 0.3 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3E99999A, 0.3), .initPhase = F(0x40AFEDDF, 5.497787),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 550 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46BD7E00, 24255), .filterFreq = F(0x44098000, 550),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40B00000, 5.5),
        .phaseDist = F(0x40B00000, 5.5), .quant = F(0x44098000, 550), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // As in the other sine-sweep programs, only rows 0, 1 and 7 stay on.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // 315° × π / 180 = 5.497787, row 0's stored initPhase.
    writeSlider(p, 0, "LFO Init Phase\xA1", F(0x00000000, 0), F(0x43B40000, 360),
                F(0x439D8000, 315),
                {{link(0, 11)}});
    writeSlider(p, 1, "Delay ModDepth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}});
    // The range reaches 0.6 Hz. The default 0.3 equals row 0's freq.
    writeSlider(p, 2, "LFO Rate Hz", F(0x3D4CCCCD, 0.05), F(0x3F19999A, 0.6), F(0x3E99999A, 0.3),
                {{link(0, 8)}});
    // Ranges 0 to 1100 with a default of 550, matching row 1.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x44898000, 1100), F(0x44098000, 550),
                {{link(1, 13)}});
    // 140 / 100 = 1.4 on both channels of row 1.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
    // Starts at 0, matching row 7's dryRow gains.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 245: Stereo Pan Sweep
void writeStereoPanSweep(ZrnPreset& p) {
    // Routes its rows as Pitch Panic does: left and right inputs in rows 1 and 5, each with a sine
    // (rows 0 and 4, the second starting at π) sweeping delay time and pan. The sines run at 0.5
    // Hz with a delay depth of 0.5. Row 7 is a plain dryRow here rather than a delayed stereo row,
    // and the buffer is 262144 (2^18).
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Stereo Pan Sweep",
               "Stereo Pan with extreme pitch shifts. Channels are delay modulated and "
               "cross-faded left and right.");
    // Row 0: sine at 0.5 Hz, no process; mod A: delay time into row 1; mod B: pan into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F000000, 0.5), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModPan}, .dest = {1, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 250 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.5 Hz, no process; mod A: delay time into row 5; mod B: pan into row 5;
    // silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F000000, 0.5), .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModPan}, .dest = {5, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 250 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 4, 5 and 7 are written above.
    writeRowsOff(p, {2, 3, 6});
    // Sets both sines together. The default 0.5 equals their freq.
    writeSlider(p, 0, "LFO Rate Hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 8)}, {link(4, 8)}});
    // 50 / 100 = 0.5 is the first modAmp of rows 0 and 4.
    writeSlider(p, 1, "PitchMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}, {link(4, 18)}});
    // 100 / 100 = 1 is the pan depth in the second modAmp of rows 0 and 4.
    writeSlider(p, 2, "PanMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 21)}, {link(4, 21)}});
    // Unlike in Pitch Panic, only rows 1 and 5 are linked, because row 7 has no delay.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(1, 13)}, {link(5, 13)}});
    // Covers both channels of rows 1 and 5: 210 / 100 = 2.1. The top of the range is 420, so the
    // default is its midpoint.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43D20000, 420), F(0x43520000, 210),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Starts at 0 like dryRow's gains and shares the 420 ceiling with Wet Mix.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43D20000, 420), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 246: Warped Speech
void writeWarpedSpeech(ZrnPreset& p) {
    // Sweeps a short 15 ms stereo delay (row 1, TC 661.5 = 15 × 44.1) with a 2 Hz sine from row 0
    // at depth -0.32999998. There is no feedback, because row 1's mod slots are kModNone. Row 7
    // supplies the dry signal.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Warped Speech",
               "A sine-wave LFO modulates a delay, resulting in slow pitch changes a la Glass "
               "Fern.");
    // Row 0: sine at 2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40000000, 2), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0xBEA8F5C2, -0.32999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 15 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F866666, 1.05), F(0x3F866666, 1.05)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only rows 0, 1 and 7 are written.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Allows 0.5 to 4 Hz. The default 2 equals row 0's freq.
    writeSlider(p, 0, "DelayMod Hz", F(0x3F000000, 0.5), F(0x40800000, 4), F(0x40000000, 2),
                {{link(0, 8)}});
    // The default 15 equals row 1's filterFreq and quant. Its DCoffset and phaseDist of 0.14999999
    // are 15 / 100, and the range tops out at 30.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(1, 13)}});
    // The negative-only range -66 to 0 keeps the depth below zero. -33 / 100 gives the stored
    // -0.32999998.
    writeSlider(p, 2, "DelayMod Depth", F(0xC2840000, -66), F(0x00000000, 0), F(0xC2040000, -33),
                {{link(0, 18)}});
    // 105 / 100 = 1.05 is row 1's chanOutAmp on both channels.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43610000, 225), F(0x42D20000, 105),
                {{link(1, 25)}, {link(1, 26)}});
    // Starts at 0, as row 7's dryRow gains do.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43610000, 225), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Writes programs[firstIndex] through programs[firstIndex + 10] and returns the index after the
// last one written. The caller must pass an array with at least firstIndex + 11 entries, because
// each slot is indexed directly.
int32_t fillPitchSweepPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Offsets 0 to 10 follow the bank order of the program comments, 236 to 246, so the order of
    // these calls decides which program lands in which slot.
    writeCrystalGlissAlternating(programs[firstIndex + 0]);
    writeCrystalGlissDown(programs[firstIndex + 1]);
    writeCrystalGlissUp(programs[firstIndex + 2]);
    writeGlissDownPlusFilterSweep(programs[firstIndex + 3]);
    writeGlissUpPlusFilterSweep(programs[firstIndex + 4]);
    writePitchPanic(programs[firstIndex + 5]);
    writePitchSweepDownUp(programs[firstIndex + 6]);
    writePitchSweepUpDown(programs[firstIndex + 7]);
    writePitchSweepUpDown2(programs[firstIndex + 8]);
    writeStereoPanSweep(programs[firstIndex + 9]);
    writeWarpedSpeech(programs[firstIndex + 10]);
    // Returns 11 more than firstIndex, one per program written, so a caller can start the next
    // category in the following slot.
    return firstIndex + 11;
}
