// Pitch Shift: Delay rows whose delay times Saw, Triangle or Sine oscillators
// sweep. Most programs run two swept paths half a cycle apart and fade or pan
// between them with Sine rows so that the jump at the end of each sweep is not
// heard; some add feedback through a Mix back into the input row.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
// Fields that only another process reads are left at 0, except where a slider
// drives a row's first process parameter: that row then holds every form the
// control setter stores for it (time, frequency, fractions, step), so loading
// the program and applying its sliders changes nothing.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

constexpr char kCategory[] = "Pitch Shift";

// 214: Alternate Octaves
void writeAlternateOctaves(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Alternate Octaves",
               "Up & down pitch shifts with deglitching.  LFO Mod Rate and Delay Mod Depth "
               "parameters adjust pitch.");
    // Row 0: saw at 2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .mod = {kModDelay, kModNone}, .dest = {1, 5},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 5512.5 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 2 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 2 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 5512.5 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 2 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x3F000000, 0.5), F(0x41200000, 10), F(0x40000000, 2),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 1, "DelayMod Depth", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC2C80000, -100),
                {{link(0, 18)}, {link(4, 18), F(0xBF000000, -0.5)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 215: Alternating SharpFlat
void writeAlternatingSharpFlat(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Alternating SharpFlat",
               "Cross-fades between upward and downward pitch shifts.");
    // Row 0: saw at 0.99999994 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F7FFFFF, 0.99999994),
        .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 1764.0001 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44DC8001, 1764.0001),
        .filterFreq = F(0x42200000, 40), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModNone, kModNone}, .dest = {6, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3FA66666, 1.3)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 0.99999994 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F7FFFFF, 0.99999994),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 0.99999994 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F7FFFFF, 0.99999994),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0xBECCCCCC, -0.39999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 1764.0001 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44DC8001, 1764.0001),
        .filterFreq = F(0x42200000, 40), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3FA66666, 1.3)},
        .kNoteBtnS = 1, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 0.99999994 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F7FFFFF, 0.99999994),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    writeSlider(p, 0, "LFO Freq Hz", F(0x00000000, 0), F(0x41A00000, 20), F(0x3F7FFFFF, 0.99999994),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 1, "Pitch Mod Depth %", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(0, 18)}, {link(4, 18), F(0xBF800000, -1)}});
    writeSlider(p, 2, "Delay Time ms.", F(0x3F800000, 1), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(1, 13)}, {link(5, 13)}});
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43960000, 300), F(0x43020000, 130),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 216: Fear
void writeFear(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Fear",
               "Pitch shift down, with deglitching.  LFO Mod Rate and Delay Mod Depth "
               "parameters adjust pitch.");
    // Row 0: saw at 5 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3E999999, 0.29999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 11025 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 5 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 5 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3E999999, 0.29999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 11025 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 5 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x3F000000, 0.5), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x420C0000, 35), F(0x41F00000, 30),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 217: Tarnival
void writeTarnival(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Tarnival",
               "This uses a triangle-wave LFO to modulate a delay (with feedback), making the "
               "delay alternately run at higher and lower than the original pitch.");
    // Row 0: triangle at 1 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40100000, 2.25), F(0x40100000, 2.25)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 6174 samples; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45C0F000, 6174),
        .filterFreq = F(0x430C0000, 140), .DCoffset = F(0x3FB33333, 1.4),
        .phaseDist = F(0x3FB33333, 1.4), .quant = F(0x430C0000, 140),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0xBEFFE5C9, -0.4998), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40100000, 2.25), F(0x40100000, 2.25)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    writeRowsOff(p, {3, 4, 5, 6});
    writeSlider(p, 0, "LFO Freq hz", F(0x3E99999A, 0.3), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 8)}});
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41A00000, 20),
                {{link(0, 18)}});
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x437A0000, 250), F(0x430C0000, 140),
                {{link(2, 13)}});
    writeSlider(p, 3, "Feed- Forward", F(0x00000000, 0), F(0x42F00000, 120), F(0x42C80000, 100),
                {{link(1, 18)}});
    writeSlider(p, 4, "Feedback", F(0xC28C0000, -70), F(0x00000000, 0), F(0xC247EB85, -49.98),
                {{link(2, 18)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43610000, 225),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 218: Tarnival 2
void writeTarnival2(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Tarnival 2",
               "Another Tarnival effect. The triangle-wave-modulated pitch shifts get trapped "
               "in the feedback loop until the shift changes direction.");
    // Row 0: triangle at 0.5 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3E9BA5E3, 0.304), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3FB91687, 1.446), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 3938.13 samples; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45762214, 3938.13),
        .filterFreq = F(0x42B29999, 89.299995), .DCoffset = F(0x3F649BA5, 0.89299995),
        .phaseDist = F(0x3F649BA5, 0.89299995), .quant = F(0x42B29999, 89.299995),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0xBF483126, -0.78199995), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    writeRowsOff(p, {3, 4, 5, 6});
    writeSlider(p, 0, "LFO Freq hz", F(0x3E4CCCCD, 0.2), F(0x40000000, 2), F(0x3F000000, 0.5),
                {{link(0, 8)}});
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41F33333, 30.4),
                {{link(0, 18)}});
    writeSlider(p, 2, "Delay Time ms",
                F(0x00000000, 0), F(0x437A0000, 250), F(0x42B29999, 89.299995),
                {{link(2, 13)}});
    writeSlider(p, 3, "Feed- Forward", F(0x00000000, 0), F(0x43160000, 150), F(0x4310999A, 144.6),
                {{link(1, 18)}});
    writeSlider(p, 4, "Feedback", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC29C6666, -78.2),
                {{link(2, 18)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x443B8000, 750), F(0x43520000, 210),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 219: Tarnival 3
void writeTarnival3(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Tarnival 3",
               "Another Tarnival effect, with wider pitch shifts.");
    // Row 0: triangle at 1.0999999 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F8CCCCC, 1.0999999),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3EB53F7C, 0.35399997), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40100000, 2.25), F(0x40100000, 2.25)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 4692.2397 samples; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4592A1EB, 4692.2397),
        .filterFreq = F(0x42D4CCCC, 106.399994), .DCoffset = F(0x3F883126, 1.0639999),
        .phaseDist = F(0x3F883126, 1.0639999), .quant = F(0x42D4CCCC, 106.399994),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0xBF400000, -0.75), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40100000, 2.25), F(0x40100000, 2.25)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    writeRowsOff(p, {3, 4, 5, 6});
    writeSlider(p, 0, "LFO Freq hz", F(0x3E99999A, 0.3), F(0x40400000, 3), F(0x3F8CCCCC, 1.0999999),
                {{link(0, 8)}});
    writeSlider(p, 1, "DelayMod Depth",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x420D9999, 35.399998),
                {{link(0, 18)}});
    writeSlider(p, 2, "Delay Time ms",
                F(0x00000000, 0), F(0x437A0000, 250), F(0x42D4CCCC, 106.399994),
                {{link(2, 13)}});
    writeSlider(p, 3, "Feed- Forward", F(0x00000000, 0), F(0x430C0000, 140), F(0x42FA0000, 125),
                {{link(1, 18)}});
    writeSlider(p, 4, "Feedback", F(0xC2A00000, -80), F(0x00000000, 0), F(0xC2960000, -75),
                {{link(2, 18)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43610000, 225),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 220: Tarnival 4
void writeTarnival4(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Tarnival 4",
               "Tarnival effect using triangle wave and feedback.");
    // Row 0: saw at 0.7 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F333333, 0.7),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F083127, 0.532), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40100000, 2.25), F(0x40100000, 2.25)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 5710.95 samples; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45B2779A, 5710.95),
        .filterFreq = F(0x43018000, 129.5), .DCoffset = F(0x3FA5C28F, 1.295),
        .phaseDist = F(0x3FA5C28F, 1.295), .quant = F(0x43018000, 129.5),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F82F1AA, 1.023), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40391709, 2.892031), F(0x40391709, 2.892031)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    writeRowsOff(p, {3, 4, 5, 6});
    writeSlider(p, 0, "LFO Freq hz", F(0x3E99999A, 0.3), F(0x40000000, 2), F(0x3F333333, 0.7),
                {{link(0, 8)}});
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 18)}});
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43018000, 129.5),
                {{link(2, 13)}});
    writeSlider(p, 3, "Feed- Forward", F(0x00000000, 0), F(0x428C0000, 70), F(0x4254CCCD, 53.2),
                {{link(1, 18)}});
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x42F00000, 120), F(0x42CC999A, 102.3),
                {{link(2, 18)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43610000, 225),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25), F(0x3FA48641, 1.2853471)},
                 {link(2, 26), F(0x3FA48641, 1.2853471)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 221: Munchkin Chorus
void writeMunchkinChorus(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 65536});
    writeTexts(p, kCategory, "Munchkin Chorus",
               "Grungy extreme detune. The pos and neg Mod Depth controls adjust pitch. The "
               "Delay Time parameter also effects pitch, as does the LFO Mod Rate.");
    // Row 0: saw at 2 Hz, no process; mod A: delay time into row 1; mod B: delay time into row 2;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .mod = {kModDelay, kModDelay}, .dest = {1, 2},
        .modAmp = {F(0x3E800000, 0.25), F(0xBE800000, -0.25)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 8820 samples; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 8820 samples; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .mod = {kModNone, kModNone}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 8820 samples; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kHzRptsS = 1,
    });
    writeRowsOff(p, {3, 5, 6, 7});
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x3E99999A, 0.3), F(0x41200000, 10), F(0x40000000, 2),
                {{link(0, 8)}});
    writeSlider(p, 1, "Pos ModDepth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41C80000, 25),
                {{link(0, 18)}});
    writeSlider(p, 2, "Neg ModDepth", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC1C80000, -25),
                {{link(0, 21)}});
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(1, 13)}, {link(2, 13)}});
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(4, 25)}, {link(4, 26)}});
}

// 222: Phattener
void writePhattener(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 65536});
    writeTexts(p, kCategory, "Phattener",
               "Stereo detuning, with the pitch shift deglitched by using a sine wave to "
               "cross-pan the outputs. Pitch Shift controls depth.");
    // Row 0: saw at 2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .mod = {kModDelay, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x3C23D70A, 0.01), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: right input, delay of 11025 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kHzRptsS = 1,
    });
    // Row 3: sine at 2 Hz, no process; mod A: pan into row 2; mod B: pan into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModPan, kModPan}, .dest = {2, 6}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 2 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3C23D70A, 0.01), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 11025 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kHzRptsS = 1,
    });
    // Row 7: left input, delay of 11025 samples; out left.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x4096CBE4, 4.712389), .TC = F(0x462C4400, 11025),
        .mod = {kModNone, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "Xfade Rate hz", F(0x3E4CCCCD, 0.2), F(0x40800000, 4), F(0x40000000, 2),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}});
    writeSlider(p, 1, "Pitch Shift", F(0x00000000, 0), F(0x40400000, 3), F(0x3F800000, 1),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43160000, 150), F(0x42820000, 65),
                {{link(7, 25)}, {link(2, 26), F(0x4044EC4F, 3.0769231)},
                 {link(6, 26), F(0x4044EC4F, 3.0769231)}});
}

// 223: Pitch +/-100 cents
void writePitchPlusMinus100Cents(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Pitch +/-100 cents",
               "Pitch shift, approx. +/- 100 cents. Use slider A to adjust pitch.  (Pitch Shift "
               "= 1 - 2 x delay time (Sec.) x LFO rate x interval (cents) / 100)");
    // Row 0: saw at -2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xC0000000, -2),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 657.09 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x442445C3, 657.09),
        .filterFreq = F(0x416E6666, 14.9), .DCoffset = F(0x3E189374, 0.14899999),
        .phaseDist = F(0x3E189374, 0.14899999), .quant = F(0x416E6666, 14.9),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at -2 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xC0000000, -2),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at -2 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xC0000000, -2),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 657.09 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x442445C3, 657.09),
        .filterFreq = F(0x416E6666, 14.9), .DCoffset = F(0x3E189374, 0.14899999),
        .phaseDist = F(0x3E189374, 0.14899999), .quant = F(0x416E6666, 14.9),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at -2 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xC0000000, -2),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "PitchShft Cents",
                F(0xC2C80000, -100), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 1, "LFO Rate", F(0xC0800000, -4), F(0xBF000000, -0.5), F(0xC0000000, -2),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x416E6666, 14.9),
                {{link(1, 13)}, {link(5, 13)}});
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x437A0000, 250), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 224: Pitch 0 <-> +1 octave
void writePitch0ToPlus1Octave(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Pitch 0 <-> +1 octave",
               "Pitch shift, +1 octave maximum. Use slider C to adjust pitch.  (Pitch Shift = 1 "
               "- 2 x delay time (Sec.) x LFO rate x interval (cents) / 100)");
    // Row 0: saw at 4.2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 2646 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45256000, 2646),
        .filterFreq = F(0x42700000, 60), .DCoffset = F(0x3F199999, 0.59999996),
        .phaseDist = F(0x3F199999, 0.59999996), .quant = F(0x42700000, 60),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3FA66666, 1.3)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 4.2 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 4.2 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 2646 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45256000, 2646),
        .filterFreq = F(0x42700000, 60), .DCoffset = F(0x3F199999, 0.59999996),
        .phaseDist = F(0x3F199999, 0.59999996), .quant = F(0x42700000, 60),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3FA66666, 1.3)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 4.2 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "DelayMod Depth", F(0xC3480000, -200), F(0x00000000, 0), F(0xC2C80000, -100),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 1, "LFO Rate", F(0x3F000000, 0.5), F(0x41000000, 8), F(0x40866666, 4.2),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 2, "Shift 120=oct", F(0x00000000, 0), F(0x42F00000, 120), F(0x42700000, 60),
                {{link(1, 13)}, {link(5, 13)}});
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x437A0000, 250), F(0x43020000, 130),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 225: Pitch 0 <-> -1 octave
void writePitch0ToMinus1Octave(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Pitch 0 <-> -1 octave",
               "Pitch shift, -1 octave maximum. Use slider C to adjust pitch. (120 = 1 octave "
               "down) (Pitch Shift = 1 - 2 x delay time (Sec.) x LFO rate x interval (cents) / "
               "10");
    // Row 0: saw at 4.2 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 5292 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45A56000, 5292),
        .filterFreq = F(0x42F00000, 120), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 4.2 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 4.2 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 5292 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45A56000, 5292),
        .filterFreq = F(0x42F00000, 120), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 4.2 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40866666, 4.2),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 1, "LFO Rate", F(0x3F000000, 0.5), F(0x41000000, 8), F(0x40866666, 4.2),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 2, "Shift 120=oct", F(0x00000000, 0), F(0x42F00000, 120), F(0x42F00000, 120),
                {{link(1, 13)}, {link(5, 13)}});
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 226: PitchShift Down
void writePitchShiftDown(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "PitchShift Down",
               "Pitch shift down, with deglitching.  LFO Mod Rate and Delay Mod Depth "
               "parameters adjust pitch.");
    // Row 0: saw at 5 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F19999A, 0.6), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 3674.8533 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4565ADA7, 3674.8533),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 5 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 5 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F19999A, 0.6), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 3674.8533 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4565ADA7, 3674.8533),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 5 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 1, "DelayMod Depth",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x42700001, 60.000004),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 227: PitchShift Up
void writePitchShiftUp(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "PitchShift Up",
               "Pitch shift up, with deglitching. LFO Mod Rate and Delay Mod Depth parameters "
               "adjust pitch.");
    // Row 0: saw at 1.9999998 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FFFFFFE, 1.9999998),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0xBECCCCCB, -0.39999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 5512.5 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 1.9999998 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FFFFFFE, 1.9999998),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 1.9999998 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FFFFFFE, 1.9999998),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0xBECCCCCB, -0.39999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 5512.5 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 1.9999998 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FFFFFFE, 1.9999998),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "LFO Mod Rate hz",
                F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x3FFFFFFE, 1.9999998),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 1, "DelayMod Depth",
                F(0xC2C80000, -100), F(0x00000000, 0), F(0xC21FFFFF, -39.999996),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 228: PitchShift +/- 1 octave
void writePitchShiftPlus1Octave(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "PitchShift +/- 1 octave",
               "Pitch shift up or down 1 octave, with cross-fade de-glitching.");
    // Row 0: saw at 4.0000005 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800001, 4.0000005),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 5512.5 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 4.0000005 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800001, 4.0000005),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 4.0000005 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800001, 4.0000005),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 5512.5 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 4.0000005 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40800001, 4.0000005),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "LFO Mod Rate hz",
                F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x40800001, 4.0000005),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 1, "Pitch Control", F(0xC2C80000, -100), F(0x42480000, 50), F(0x42480000, 50),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 229: Stereo Pan/Detune
void writeStereoPanDetune(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Stereo Pan/Detune",
               "Channels are detuned and cross-faded left and right. Slight flanging effect.");
    // Row 0: triangle at 0.49999997 Hz, no process; mod A: delay time into row 1; mod B: pan into
    // row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EFFFFFF, 0.49999997),
        .mod = {kModDelay, kModPan}, .dest = {1, 1},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 441.00003 samples; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .note = 5, .oct = 3, .freq = F(0x432E9D34, 174.61407), .TC = F(0x43DC8001, 441.00003),
        .filterFreq = F(0x41200000, 10), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: triangle at 0.49999997 Hz, no process; mod A: delay time into row 5; mod B: pan into
    // row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EFFFFFF, 0.49999997),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModPan}, .dest = {5, 5},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 441.00003 samples; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .note = 9, .oct = 3, .freq = F(0x435BFFFC, 219.99994), .TC = F(0x43DC8001, 441.00003),
        .filterFreq = F(0x41200000, 10), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .mod = {kModNone, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: stereo input, delay of 441.00003 samples; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .TC = F(0x43DC8001, 441.00003), .filterFreq = F(0x41200000, 10),
        .DCoffset = F(0x3DCCCCCC, 0.099999994), .phaseDist = F(0x3DCCCCCC, 0.099999994),
        .quant = F(0x41200000, 10),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    writeRowsOff(p, {2, 3, 6});
    writeSlider(p, 0, "LFO Freq Hz",
                F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3EFFFFFF, 0.49999997),
                {{link(0, 8)}, {link(4, 8)}});
    writeSlider(p, 1, "PitchMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41C80000, 25),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "PanMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 21)}, {link(4, 21)}});
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x41200000, 10), F(0x41200000, 10),
                {{link(1, 13)}, {link(5, 13)}, {link(7, 13)}});
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43D20000, 420), F(0x43520000, 210),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(5, 26)}});
    writeSlider(p, 5, "Delayed Dry Mix", F(0x00000000, 0), F(0x43D20000, 420), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 230: Stereo Pan/Detune 2
void writeStereoPanDetune2(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Stereo Pan/Detune 2",
               "Channels are detuned and cross-faded left and right. Slight flanging effect. "
               "Like Stereo Pan/Detune, but using a Sine wave.");
    // Row 0: sine at 0.5 Hz, no process; mod A: delay time into row 1; mod B: pan into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .mod = {kModDelay, kModPan}, .dest = {1, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 110.25001 samples; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .note = 5, .oct = 3, .freq = F(0x432E9D34, 174.61407), .TC = F(0x42DC8001, 110.25001),
        .filterFreq = F(0x40200000, 2.5), .DCoffset = F(0x3CCCCCCC, 0.024999999),
        .phaseDist = F(0x3CCCCCCC, 0.024999999), .quant = F(0x40200000, 2.5),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.5 Hz, no process; mod A: delay time into row 5; mod B: pan into row 5;
    // silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModPan}, .dest = {5, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 110.25001 samples; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .note = 9, .oct = 3, .freq = F(0x435BFFFC, 219.99994), .TC = F(0x42DC8001, 110.25001),
        .filterFreq = F(0x40200000, 2.5), .DCoffset = F(0x3CCCCCCC, 0.024999999),
        .phaseDist = F(0x3CCCCCCC, 0.024999999), .quant = F(0x40200000, 2.5),
        .mod = {kModNone, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: stereo input, delay of 110.25001 samples; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .TC = F(0x42DC8001, 110.25001), .filterFreq = F(0x40200000, 2.5),
        .DCoffset = F(0x3CCCCCCC, 0.024999999), .phaseDist = F(0x3CCCCCCC, 0.024999999),
        .quant = F(0x40200000, 2.5),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    writeRowsOff(p, {2, 3, 6});
    writeSlider(p, 0, "LFO Rate Hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 8)}, {link(4, 8)}});
    writeSlider(p, 1, "PitchMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "PanMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 21)}, {link(4, 21)}});
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x40A00000, 5), F(0x40200000, 2.5),
                {{link(1, 13)}, {link(5, 13)}, {link(7, 13)}});
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43D20000, 420), F(0x43520000, 210),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(5, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43D20000, 420), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 231: SubOctave Generator
void writeSubOctaveGenerator(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "SubOctave Generator",
               "Left channel is the original; right channel is an octave lower.  Deglitched by "
               "using a sine wave to cross-pan the outputs.");
    // Row 0: saw at 3 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .mod = {kModDelay, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x3ED58105, 0.41699997), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: right input, delay of 8820 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x4009999A, 2.15)},
        .kHzRptsS = 1,
    });
    // Row 3: sine at 3 Hz, no process; mod A: pan into row 2; mod B: pan into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModPan, kModPan}, .dest = {2, 6}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 3 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3ED58105, 0.41699997), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 8820 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x4009999A, 2.15)},
        .kHzRptsS = 1,
    });
    // Row 7: left input, delay of 8820 samples; out left.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x4096CBE4, 4.712389), .TC = F(0x4609D000, 8820),
        .mod = {kModNone, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "Xfade Rate hz", F(0x3DCCCCCD, 0.1), F(0x40800000, 4), F(0x40400000, 3),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}});
    writeSlider(p, 1, "Pitch Shift",
                F(0x00000000, 0), F(0x42A6CCCC, 83.399994), F(0x4226CCCC, 41.699997),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "SubOct (R) Mix",
                F(0x00000000, 0), F(0x43C80000, 400), F(0x43570001, 215.00002),
                {{link(2, 26)}, {link(6, 26)}});
    writeSlider(p, 3, "Dry (L) Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x428C0000, 70),
                {{link(7, 25)}});
}

// 232: Thick Detune
void writeThickDetune(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Thick Detune",
               "Detune for thickening instrumentals. The pos and neg mod depth controls adjust "
               "pitch by making the sawtooth delay chase ahead/behind real time.");
    // Row 0: saw at 0.5 Hz, no process; mod A: delay time into row 1; mod B: delay time into row 2;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .mod = {kModDelay, kModDelay}, .dest = {1, 2},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0xBF4CCCCC, -0.79999995)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 661.5 samples; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5),
        .filterFreq = F(0x41700000, 15), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 661.5 samples; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5),
        .filterFreq = F(0x41700000, 15), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .mod = {kModNone, kModNone}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F599999, 0.84999996), F(0x3F599999, 0.84999996)},
        .kHzRptsS = 1,
    });
    writeRowsOff(p, {3, 5, 6, 7});
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 8)}});
    writeSlider(p, 1, "Pos Mod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(0, 18)}});
    writeSlider(p, 2, "Neg Mod Depth", F(0xC3480000, -200), F(0x00000000, 0), F(0xC2A00000, -80),
                {{link(0, 21)}});
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(1, 13)}, {link(2, 13)}});
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42AA0000, 85),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42AA0000, 85),
                {{link(4, 25)}, {link(4, 26)}});
}

// 233: Twelve-String
void writeTwelveString(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 65536});
    writeTexts(p, kCategory, "Twelve-String",
               "For acoustic guitar: adds a rapidly-plucked note an octave up.  The LFO Freq, "
               "LFO Mod Depth and Delay parameters affect pitch.");
    // Row 0: saw at 8 Hz, no process; mod A: delay time into row 1; mod B: delay time into row 2;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x41000000, 8),
        .mod = {kModDelay, kModDelay}, .dest = {1, 2},
        .modAmp = {F(0xBE800000, -0.25), F(0xBE800000, -0.25)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 10980.9 samples; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x462B939A, 10980.9),
        .filterFreq = F(0x43790000, 249), .DCoffset = F(0x401F5C29, 2.49),
        .phaseDist = F(0x401F5C29, 2.49), .quant = F(0x43790000, 249),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 11069.101 samples; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x462CF467, 11069.101),
        .filterFreq = F(0x437B0000, 251), .DCoffset = F(0x4020A3D7, 2.51),
        .phaseDist = F(0x4020A3D7, 2.51), .quant = F(0x437B0000, 251),
        .mod = {kModNone, kModNone}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 11025 samples; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x462C4400, 11025),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kHzRptsS = 1,
    });
    writeRowsOff(p, {3, 5, 6, 7});
    writeSlider(p, 0, "LFO Freq hz", F(0x3F800000, 1), F(0x41A00000, 20), F(0x41000000, 8),
                {{link(0, 8)}});
    writeSlider(p, 1, "LFO Mod Depth", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC1C80000, -25),
                {{link(0, 18)}, {link(0, 21)}});
    writeSlider(p, 2, "Delay 1 ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43790000, 249),
                {{link(1, 13)}});
    writeSlider(p, 3, "Delay 2 ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437B0000, 251),
                {{link(2, 13)}});
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(4, 25)}, {link(4, 26)}});
}

// 234: Twelve-String 2
void writeTwelveString2(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 65536});
    writeTexts(p, kCategory, "Twelve-String 2",
               "Left channel is the original; right channel is an octave higher. Deglitched by "
               "using a sine wave to cross-pan the outputs.");
    // Row 0: saw at 3 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .mod = {kModDelay, kModNone}, .dest = {1, 5},
        .modAmp = {F(0xBF553F7C, -0.83299994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: right input, delay of 8820 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1,
    });
    // Row 3: sine at 3 Hz, no process; mod A: pan into row 2; mod B: pan into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModPan, kModPan}, .dest = {2, 6}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 3 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0xBF553F7C, -0.83299994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 8820 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1,
    });
    // Row 7: left input, delay of 8820 samples; out left.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .initPhase = F(0x4096CBE4, 4.712389), .TC = F(0x4609D000, 8820),
        .mod = {kModNone, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "Xfade Rate hz", F(0x3DCCCCCD, 0.1), F(0x40800000, 4), F(0x40400000, 3),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}});
    writeSlider(p, 1, "Pitch Shift",
                F(0xC2C80000, -100), F(0x00000000, 0), F(0xC2A69999, -83.299995),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(7, 25)}, {link(2, 26), F(0x40000000, 2)}, {link(6, 26), F(0x40000000, 2)}});
}

// 235: Voice Disguiser
void writeVoiceDisguiser(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Voice Disguiser",
               "Shift voice up or down in pitch. Raising slider 2 lowers pitch.");
    // Row 0: saw at 6.0000005 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00001, 6.0000005),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F75C28F, 0.96), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 2205 samples; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4509D000, 2205),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModNone, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 6.0000005 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00001, 6.0000005),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .mod = {kModAmpl, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: saw at 6.0000005 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00001, 6.0000005),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F75C28F, 0.96), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 2205 samples; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4509D000, 2205),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModNone, kModNone}, .dest = {5, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 7: sine at 6.0000005 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00001, 6.0000005),
        .initPhase = F(0x4096CBE4, 4.712389),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "LFO Mod Rate hz",
                F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x40C00001, 6.0000005),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    writeSlider(p, 1, "Pitch Control", F(0xC2800000, -64), F(0x42C00000, 96), F(0x42C00000, 96),
                {{link(0, 18)}, {link(4, 18)}});
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

}  // namespace

int32_t fillPitchShiftPresets(ZrnPreset* programs, int32_t firstIndex) {
    void (*const writers[])(ZrnPreset&) = {
        writeAlternateOctaves,
        writeAlternatingSharpFlat,
        writeFear,
        writeTarnival,
        writeTarnival2,
        writeTarnival3,
        writeTarnival4,
        writeMunchkinChorus,
        writePhattener,
        writePitchPlusMinus100Cents,
        writePitch0ToPlus1Octave,
        writePitch0ToMinus1Octave,
        writePitchShiftDown,
        writePitchShiftUp,
        writePitchShiftPlus1Octave,
        writeStereoPanDetune,
        writeStereoPanDetune2,
        writeSubOctaveGenerator,
        writeThickDetune,
        writeTwelveString,
        writeTwelveString2,
        writeVoiceDisguiser,
    };
    int32_t index = firstIndex;
    for (auto write : writers) write(programs[index++]);
    return index;
}
