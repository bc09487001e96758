// Random: irregular and stepped textures made from modulation between rows rather
// than from random numbers (no row uses the noise source): sampled-and-held
// oscillators steering filters, pans, amplitudes and rates, and oscillators that
// modulate one another.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

constexpr char kCategory[] = "Random";

// 258: Fluttery Filters
void writeFlutteryFilters(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 131072});
    writeTexts(p, kCategory, "Fluttery Filters",
               "Fluttery Filters");
    // Row 0: stereo input, high-pass at 87.4 Hz; mod A: power into row 6; mod B: frequency into row
    // 2; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4570E571, 3854.34), .filterFreq = F(0x42AECCCD, 87.4),
        .filterQ = F(0x41A00000, 20), .DCoffset = F(0x3F5FBE77, 0.874),
        .phaseDist = F(0x3F5FBE77, 0.874), .quant = F(0x42AECCCD, 87.4), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModFreq}, .dest = {6, 2},
        .modAmp = {F(0x3F75C28F, 0.96), F(0x3F666666, 0.9)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1: saw at 11.299999 Hz, DC offset -0.13; mod A: filter Q into row 0; mod B: filter
    // frequency into row 3; silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcDCOffset, .fBtn = 1, .note = 4, .oct = -2,
        .freq = F(0x4134CCCC, 11.299999), .TC = F(0xC40F5333, -573.3),
        .filterFreq = F(0xC1500000, -13), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBE051EB8, -0.13), .phaseDist = F(0xBE051EB8, -0.13),
        .quant = F(0xC1500000, -13), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterQ, kModFilterFrq}, .dest = {0, 3},
        .modAmp = {F(0x3EE66666, 0.45), F(0x3F2E147B, 0.68)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numFilterPitchIns = {1, 1},
    });
    // Row 2: saw at 19.599998 Hz, phase shaping 0.31; mod A: amplitude into row 7; mod B: power
    // into row 6; silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcPhaseShape, .fBtn = 1, .note = 11, .oct = 7,
        .freq = F(0x419CCCCC, 19.599998), .TC = F(0x44AAE334, 1367.1001),
        .filterFreq = F(0x41F80000, 31), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E9EB852, 0.31), .phaseDist = F(0x3E9EB852, 0.31),
        .quant = F(0x41F80000, 31), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModPower}, .dest = {7, 6},
        .modAmp = {F(0x3F266666, 0.65), F(0x3F28F5C2, 0.65999997)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: L+R input, high-pass at 2109.157 Hz; mod A: mix into row 0; mod B: filter Q into row
    // 0; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcHighPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47B5AAEA, 93013.83),
        .filterFreq = F(0x4503D283, 2109.157), .filterQ = F(0x409DAE61, 4.9275365),
        .DCoffset = F(0x41A8BB89, 21.09157), .phaseDist = F(0x41A8BB89, 21.09157),
        .quant = F(0x4503D283, 2109.157), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModFilterQ}, .dest = {0, 0},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F570A3D, 0.84)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 2562.0479 Hz; mod A: frequency into row 1; mod B: amplitude
    // into row 6; out right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47DCAD28, 112986.31),
        .filterFreq = F(0x452020C4, 2562.0479), .filterQ = F(0x4001DAE6, 2.0289855),
        .DCoffset = F(0x41CCF6BD, 25.620478), .phaseDist = F(0x41CCF6BD, 25.620478),
        .quant = F(0x452020C4, 2562.0479), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModAmpl}, .dest = {1, 6},
        .modAmp = {F(0x3EF5C28F, 0.48), F(0x3ECCCCCC, 0.39999998)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x40199999, 2.3999999)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 5: L+R input, delay of 48 ms; mod A: pan into row 7; mod B: amplitude into row 2; out
    // left.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45044CCD, 2116.8), .filterFreq = F(0x42400000, 48),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EF5C28F, 0.48),
        .phaseDist = F(0x3EF5C28F, 0.48), .quant = F(0x42400000, 48), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModAmpl}, .dest = {7, 2},
        .modAmp = {F(0x3F11EB85, 0.57), F(0x3F28F5C2, 0.65999997)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {5, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: L+R input, delay of 122 ms; mod A: mix into row 5; mod B: mix into row 1; out right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45A8219A, 5380.2), .filterFreq = F(0x42F40000, 122),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F9C28F6, 1.22),
        .phaseDist = F(0x3F9C28F6, 1.22), .quant = F(0x42F40000, 122), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 1},
        .modAmp = {F(0x3F170A3D, 0.59), F(0x3F11EB85, 0.57)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x400CCCCD, 2.2), F(0x40199999, 2.3999999)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    writeSlider(p, 0, "Q Slope", F(0x40A00000, 5), F(0x42C80000, 100), F(0x41A00000, 20),
                {{link(0, 14)}, {link(3, 14), F(0x3E7C4A35, 0.24637683)},
                 {link(4, 14), F(0x3DCFC4A4, 0.10144928)}});
    writeSlider(p, 1, "Mod Depth", F(0x00000000, 0), F(0x42F00000, 120), F(0x42C00000, 96),
                {{link(0, 18)}, {link(0, 21), F(0x3F700000, 0.9375)},
                 {link(1, 18), F(0x3EF00000, 0.46875)}, {link(1, 21), F(0x3F355555, 0.7083333)},
                 {link(2, 18), F(0x3F2D5555, 0.6770833)}, {link(2, 21), F(0x3F300000, 0.6875)},
                 {link(3, 18), F(0x3F700000, 0.9375)}, {link(3, 21), F(0x3F600000, 0.875)},
                 {link(4, 18), F(0x3F000000, 0.5)}, {link(4, 21), F(0x3ED55555, 0.41666666)},
                 {link(5, 18), F(0x3F180000, 0.59375)}, {link(5, 21), F(0x3F300000, 0.6875)},
                 {link(7, 18), F(0x3F1D5555, 0.6145833)}, {link(7, 21), F(0x3F180000, 0.59375)}});
    writeSlider(p, 2, "LFO Freq Hz", F(0x3F000000, 0.5), F(0x41B4CCCD, 22.6),
                F(0x4134CCCC, 11.299999),
                {{link(1, 8)}, {link(2, 8), F(0x3FDE0488, 1.7345133)}});
    writeSlider(p, 3, "Filter Freq Hz", F(0x40800000, 4), F(0x43480000, 200), F(0x42AECCCD, 87.4),
                {{link(0, 13)}, {link(3, 13), F(0x41C10ECF, 24.13223)},
                 {link(4, 13), F(0x41EA832C, 29.314049)}});
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42F00000, 120),
                {{link(0, 25)}, {link(3, 25)}, {link(3, 26)}, {link(4, 26), F(0x40000000, 2)},
                 {link(5, 25)}, {link(7, 26), F(0x40000000, 2)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42F00000, 120),
                {{link(6, 25)}, {link(6, 26)}});
}

// 259: Intruder Alert
void writeIntruderAlert(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Intruder Alert",
               "Intruder Alert");
    // Row 0: triangle at 741 Hz, high-pass at 1771 Hz; mod A: pan into row 4; mod B: frequency into
    // row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcHighPass, .fBtn = 1, .note = 10,
        .oct = 2, .freq = F(0x44394000, 741), .TC = F(0x47988A8D, 78101.1),
        .filterFreq = F(0x44DD6000, 1771), .filterQ = F(0x41A00000, 20),
        .DCoffset = F(0x418DAE14, 17.71), .phaseDist = F(0x418DAE14, 17.71),
        .quant = F(0x44DD6000, 1771), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModFreq}, .dest = {4, 2},
        .modAmp = {F(0x3EC7AE14, 0.39), F(0x3F5EB852, 0.87)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: left input, DC offset 0.83; mod A: amplitude into row 6; mod B: amplitude into row 4;
    // out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDCOffset, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4564C4CE, 3660.3003), .filterFreq = F(0x42A60000, 83),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F547AE1, 0.83),
        .phaseDist = F(0x3F547AE1, 0.83), .quant = F(0x42A60000, 83), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModAmpl}, .dest = {6, 4},
        .modAmp = {F(0x3F6E147B, 0.93), F(0x3F333333, 0.7)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F0A3D70, 0.53999996), F(0x3F0A3D70, 0.53999996)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: saw at 82.399994 Hz, band-pass at 1059 Hz; mod A: filter Q into row 0; mod B: mix into
    // row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcBandPass, .fBtn = 1, .note = 10, .oct = 2,
        .freq = F(0x42A4CCCC, 82.399994), .TC = F(0x47366DE7, 46701.902),
        .filterFreq = F(0x44846000, 1059), .filterQ = F(0x40E00000, 7),
        .DCoffset = F(0x412970A4, 10.59), .phaseDist = F(0x412970A4, 10.59),
        .quant = F(0x44846000, 1059), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterQ, kModMix}, .dest = {0, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F07AE14, 0.53)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F0A3D70, 0.53999996), F(0x3F0A3D70, 0.53999996)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: left input, high-pass at 1494 Hz; mod A: power into row 6; mod B: amplitude into row
    // 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcHighPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4780AEB4, 65885.41),
        .filterFreq = F(0x44BAC000, 1494), .filterQ = F(0x41C80000, 25),
        .DCoffset = F(0x416F0A3D, 14.94), .phaseDist = F(0x416F0A3D, 14.94),
        .quant = F(0x44BAC000, 1494), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModAmpl}, .dest = {6, 5},
        .modAmp = {F(0x3F0F5C29, 0.56), F(0x3F51EB85, 0.82)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F0A3D70, 0.53999996), F(0x3F0A3D70, 0.53999996)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: saw at 2.8905807 Hz, low-pass at 1603 Hz; mod A: filter frequency into row 2; mod B:
    // frequency into row 6; out left.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcLowPass, .note = 6, .oct = -3,
        .freq = F(0x4038FF46, 2.8905807), .TC = F(0x478A1227, 70692.305),
        .filterFreq = F(0x44C86000, 1603), .filterQ = F(0x41C80000, 25),
        .DCoffset = F(0x41803D70, 16.029999), .phaseDist = F(0x41803D70, 16.029999),
        .quant = F(0x44C86000, 1603), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFreq}, .dest = {2, 6},
        .modAmp = {F(0x3EC28F5C, 0.38), F(0x3F7851EB, 0.96999997)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F0A3D70, 0.53999996), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 6: saw at 932.3274 Hz, phase shaping 0.84999996; mod A: frequency into row 5; mod B:
    // filter Q into row 4; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcPhaseShape, .note = 10, .oct = 5,
        .freq = F(0x446914F4, 932.3274), .TC = F(0x456A4800, 3748.5),
        .filterFreq = F(0x42AA0000, 85), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F599999, 0.84999996), .phaseDist = F(0x3F599999, 0.84999996),
        .quant = F(0x42AA0000, 85), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModFilterQ}, .dest = {5, 4},
        .modAmp = {F(0x3F6147AE, 0.88), F(0x3F0F5C29, 0.56)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F0A3D70, 0.53999996)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    writeRowsOff(p, {3});
    writeSlider(p, 0, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42580000, 54),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}, {link(4, 25)},
                 {link(4, 26)}, {link(5, 25)}, {link(6, 26)}});
    writeSlider(p, 1, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 260: Overtones
void writeOvertones(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Overtones",
               "We Sample/Hold modulate a lowpass filter which is  filtering a sawtooth wave.");
    // Row 0: sine at 799 Hz, sample and hold every 73.7 ms; mod A: amplitude into row 1; mod B:
    // filter frequency into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcSampHold, .fBtn = 1, .note = 2, .oct = 3,
        .freq = F(0x4447C000, 799), .TC = F(0x454B22B9, 3250.1702),
        .filterFreq = F(0x42936666, 73.7), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F3CAC07, 0.7369999), .phaseDist = F(0x3F3CAC07, 0.7369999),
        .quant = F(0x42936666, 73.7), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModFilterFrq}, .dest = {1, 1},
        .modAmp = {F(0x3EB851EB, 0.35999998), F(0x3F1EB852, 0.62)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: saw at 205.00002 Hz, low-pass at 961 Hz; mod A: mix into row 0; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcLowPass, .fBtn = 1, .oct = -3,
        .freq = F(0x434D0001, 205.00002), .TC = F(0x47258C1A, 42380.1),
        .filterFreq = F(0x44704000, 961), .filterQ = F(0x420C0000, 35),
        .DCoffset = F(0x4119C28F, 9.61), .phaseDist = F(0x4119C28F, 9.61),
        .quant = F(0x44704000, 961), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {0, 2},
        .modAmp = {F(0x3F0CCCCD, 0.55), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    writeRowsOff(p, {2, 3, 4, 5, 6});
    writeSlider(p, 0, "Sine Freq Hz", F(0x41A00000, 20), F(0x447A0000, 1000), F(0x4447C000, 799),
                {{link(0, 8)}});
    writeSlider(p, 1, "Saw Freq Hz", F(0x42200000, 40), F(0x447A0000, 1000),
                F(0x434D0001, 205.00002),
                {{link(1, 8)}});
    writeSlider(p, 2, "S/H  Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x42936666, 73.7),
                {{link(0, 13)}});
    writeSlider(p, 3, "Filt Freq Hz", F(0x43960000, 300), F(0x44FA0000, 2000), F(0x44704000, 961),
                {{link(1, 13)}});
    writeSlider(p, 4, "Filt Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42780000, 62),
                {{link(0, 21)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 261: Random Bleeps
void writeRandomBleeps(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Random Bleeps",
               "Random Stereo Bleeps");
    // Row 0: saw at 441 Hz, low-pass at 3721.0005 Hz; mod A: delay time into row 6; mod B: delay
    // time into row 6; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcLowPass, .fBtn = 1, .note = 10, .oct = -2,
        .freq = F(0x43DC8000, 441), .TC = F(0x48204008, 164096.12),
        .filterFreq = F(0x45689002, 3721.0005), .filterQ = F(0x42A90000, 84.5),
        .DCoffset = F(0x4214D70B, 37.210003), .phaseDist = F(0x4214D70B, 37.210003),
        .quant = F(0x45689002, 3721.0005), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModDelay}, .dest = {6, 6},
        .modAmp = {F(0x3EBD70A2, 0.36999995), F(0x3F7AE146, 0.9799999)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EA8F5C2, 0.32999998), F(0x3EA8F5C2, 0.32999998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 1: sine at 41.2 Hz, high-pass at 2094.0002 Hz; mod A: amplitude into row 0; mod B: mix
    // into row 4; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcHighPass, .fBtn = 1, .note = 4, .oct = 1,
        .freq = F(0x4224CCCD, 41.2), .TC = F(0x47B45CB5, 92345.414),
        .filterFreq = F(0x4502E001, 2094.0002), .filterQ = F(0x425A0000, 54.5),
        .DCoffset = F(0x41A78520, 20.940002), .phaseDist = F(0x41A78520, 20.940002),
        .quant = F(0x4502E001, 2094.0002), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModMix}, .dest = {0, 4},
        .modAmp = {F(0x3F2147AD, 0.62999994), F(0x3F1C28F5, 0.60999995)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EA8F5C2, 0.32999998), F(0x3EA8F5C2, 0.32999998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 2: L+R input, delay of 246 ms; mod A: hold time into row 3; mod B: filter Q into row 7;
    // out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46298267, 10848.601),
        .filterFreq = F(0x43760000, 246), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x401D70A4, 2.46), .phaseDist = F(0x401D70A4, 2.46),
        .quant = F(0x43760000, 246), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModSH, kModFilterQ}, .dest = {3, 7},
        .modAmp = {F(0x3F547AE0, 0.8299999), F(0x3F451EB7, 0.7699999)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EA8F5C2, 0.32999998), F(0x3EA8F5C2, 0.32999998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {2, 2},
    });
    // Row 3: sine at 5274 Hz, sample and hold every 80.7 ms; mod A: pan into row 0; mod B: filter
    // frequency into row 0; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcSampHold, .fBtn = 1, .note = 4, .oct = 8,
        .freq = F(0x45A4D000, 5274), .TC = F(0x455E6DED, 3558.8704),
        .filterFreq = F(0x42A16667, 80.700005), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F4E978E, 0.80700004), .phaseDist = F(0x3F4E978E, 0.80700004),
        .quant = F(0x42A16667, 80.700005), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModFilterFrq}, .dest = {0, 0},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F599998, 0.8499999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: saw at 587.3 Hz, raised to the power 0.25188917; mod A: frequency into row 3; mod B:
    // filter Q into row 7; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcRaiseToPwr, .fBtn = 1, .note = 2, .oct = 5,
        .freq = F(0x4412D333, 587.3), .TC = F(0x4131BBA6, 11.108313),
        .filterFreq = F(0x3E80F79E, 0.25188917), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3B2513FD, 0.0025188916), .phaseDist = F(0x3B2513FD, 0.0025188916),
        .quant = F(0x3E80F79E, 0.25188917), .power = F(0x3E80F79E, 0.25188917),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModFilterQ}, .dest = {3, 7},
        .modAmp = {F(0x3ED1EB85, 0.41), F(0x3F30A3D6, 0.68999994)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: left input, raised to the power -3.52; mod A: ring mod into row 2; mod B: frequency
    // into row 1; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0xC31B3B65, -155.23201),
        .filterFreq = F(0xC06147AE, -3.52), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBD102DE0, -0.0352), .phaseDist = F(0xBD102DE0, -0.0352),
        .quant = F(0xC06147AE, -3.52), .power = F(0xC06147AE, -3.52),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModFreq}, .dest = {2, 1},
        .modAmp = {F(0x3EFFFFFE, 0.49999994), F(0x3EF0A3D7, 0.47)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 6: dry input.
    writeRow(p, 6, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 7: stereo input, low-pass at 1574.0002 Hz; mod A: ring mod into row 1; mod B: ring mod
    // into row 2; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x478792B5, 69413.414),
        .filterFreq = F(0x44C4C002, 1574.0002), .filterQ = F(0x41E00000, 28),
        .DCoffset = F(0x417BD70C, 15.740002), .phaseDist = F(0x417BD70C, 15.740002),
        .quant = F(0x44C4C002, 1574.0002), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModRing}, .dest = {1, 2},
        .modAmp = {F(0x3F0F5C28, 0.55999994), F(0x3F266665, 0.6499999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    writeSlider(p, 0, "Freqs Hz", F(0x41200000, 10), F(0x447A0000, 1000), F(0x43DC8000, 441),
                {{link(0, 8)}, {link(1, 8), F(0x3DBF551A, 0.09342404)},
                 {link(4, 8), F(0x3FAA76A7, 1.331746)}, {link(3, 8), F(0x413F58D1, 11.959184)}});
    writeSlider(p, 1, "Hz Filt Cutoffs", F(0x42A00000, 80), F(0x45EA6000, 7500),
                F(0x45689002, 3721.0005),
                {{link(0, 13)}, {link(1, 13), F(0x3F101083, 0.56275195)},
                 {link(7, 13), F(0x3ED8940E, 0.42300457)}});
    writeSlider(p, 2, "Filt Q Slope", F(0x00000000, 0), F(0x43160000, 150), F(0x42A90000, 84.5),
                {{link(0, 14)}, {link(1, 14), F(0x3F251CC8, 0.6449704)},
                 {link(7, 14), F(0x3EA9A824, 0.33136094)}});
    writeSlider(p, 3, "DelayMod Depth", F(0x00000000, 0), F(0x43160000, 150),
                F(0x42C3FFFF, 97.99999),
                {{link(0, 21)}, {link(0, 18), F(0x3EC14E5E, 0.37755102)}});
    writeSlider(p, 4, "OtherMod Depths", F(0x00000000, 0), F(0x43160000, 150),
                F(0x427BFFFF, 62.999996),
                {{link(1, 18)}, {link(1, 21), F(0x3F77DF7E, 0.96825397)},
                 {link(2, 18), F(0x3FA8A28A, 1.3174603)}, {link(2, 21), F(0x3F9C71C7, 1.2222222)},
                 {link(4, 18), F(0x3F269A6A, 0.6507937)}, {link(4, 21), F(0x3F8C30C3, 1.0952381)},
                 {link(5, 18), F(0x3F4B2CB3, 0.7936508)}, {link(5, 21), F(0x3F3EFBF0, 0.74603176)},
                 {link(7, 18), F(0x3F638E39, 0.8888889)}, {link(7, 21), F(0x3F841041, 1.031746)},
                 {link(3, 18), F(0x3FB6DB6E, 1.4285715)}, {link(3, 21), F(0x3FACB2CB, 1.3492063)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42540000, 53), F(0x42040000, 33),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}, {link(2, 26)},
                 {link(2, 25)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(6, 25)}, {link(6, 26)}});
}

// 262: Random Pigeons
void writeRandomPigeons(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 262144});
    writeTexts(p, kCategory, "Random Pigeons",
               "Pigeon-like random preset");
    // Row 0: stereo input, envelope follower of 27 ms; mod A: mix into row 7; mod B: hold time into
    // row 3; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4494D667, 1190.7001),
        .filterFreq = F(0x41D80000, 27), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E8A3D70, 0.26999998), .phaseDist = F(0x3E8A3D70, 0.26999998),
        .quant = F(0x41D80000, 27), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FD9DC, 0.999418), .envFolThresh = F(0x3CA3D70A, 0.02),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModSH}, .dest = {7, 3},
        .modAmp = {F(0x3EF5C28F, 0.48), F(0x3F5C28F5, 0.85999995)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F75C28F, 0.96), F(0x3F75C28F, 0.96)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 1: triangle at 5.9999995 Hz, delay of 123 ms; mod A: frequency into row 5; mod B: hold
    // time into row 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcDelay, .fBtn = 1, .oct = 3,
        .freq = F(0x40BFFFFF, 5.9999995), .TC = F(0x45A98267, 5424.3003),
        .filterFreq = F(0x42F60000, 123), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F9D70A4, 1.23), .phaseDist = F(0x3F9D70A4, 1.23),
        .quant = F(0x42F60000, 123), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModSH}, .dest = {5, 3},
        .modAmp = {F(0x3F051EB8, 0.52), F(0x3EE147AF, 0.44000003)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: dry input.
    writeRow(p, 2, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 3: triangle at 349.19998 Hz, sample and hold every 19.3 ms; mod A: ring mod into row 4;
    // mod B: ring mod into row 0; silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcSampHold, .fBtn = 1, .note = 5, .oct = 4,
        .freq = F(0x43AE9999, 349.19998), .TC = F(0x4454C854, 851.1301),
        .filterFreq = F(0x419A6667, 19.300001), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E45A1CB, 0.193), .phaseDist = F(0x3E45A1CB, 0.193),
        .quant = F(0x419A6667, 19.300001), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModRing}, .dest = {4, 0},
        .modAmp = {F(0x3F51EB85, 0.82), F(0x3EF5C28F, 0.48)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 4: sine at 632.99994 Hz, low-pass at 1504 Hz; mod A: frequency into row 3; mod B: mix
    // into row 0; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcLowPass, .fBtn = 1, .note = 6, .oct = 2,
        .freq = F(0x441E3FFF, 632.99994), .TC = F(0x47818B34, 66326.41),
        .filterFreq = F(0x44BC0000, 1504), .filterQ = F(0x40E00000, 7),
        .DCoffset = F(0x4170A3D7, 15.04), .phaseDist = F(0x4170A3D7, 15.04),
        .quant = F(0x44BC0000, 1504), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModMix}, .dest = {3, 0},
        .modAmp = {F(0x3F428F5C, 0.76), F(0x3F28F5C2, 0.65999997)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F75C28F, 0.96), F(0x3F75C28F, 0.96)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, pitch tracker every 1367.1001 samples; mod A: filter frequency into row
    // 5; mod B: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44AAE334, 1367.1001),
        .pitchTrackLow = 386, .pitchTrackHigh = 171, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModMix}, .dest = {5, 7},
        .modAmp = {F(0x3F5C28F5, 0.85999995), F(0x3F051EB8, 0.52)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F75C28F, 0.96), F(0x3F75C28F, 0.96)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: triangle at 6.999999 Hz, DC offset -0.63; mod A: ring mod into row 3; mod B: delay
    // time into row 2; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcDCOffset, .fBtn = 1, .note = 10,
        .oct = -3, .freq = F(0x40DFFFFE, 6.999999), .TC = F(0xC52DA4CD, -2778.3),
        .filterFreq = F(0xC27C0000, -63), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF2147AE, -0.63), .phaseDist = F(0xBF2147AE, -0.63),
        .quant = F(0xC27C0000, -63), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModRing, kModDelay}, .dest = {3, 2},
        .modAmp = {F(0x3F451EB8, 0.77), F(0x3ED1EB85, 0.41)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F75C28F, 0.96), F(0x3F75C28F, 0.96)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    writeRowsOff(p, {5});
    writeSlider(p, 0, "Freqs Hz", F(0x40000000, 2), F(0x42C80000, 100), F(0x40BFFFFF, 5.9999995),
                {{link(1, 8)}, {link(4, 8), F(0x42D30000, 105.5)},
                 {link(5, 8), F(0x42830000, 65.5)}, {link(3, 8), F(0x4268CCCD, 58.2)},
                 {link(7, 8), F(0x3F955555, 1.1666666)}});
    writeSlider(p, 1, "Cutoff Freq Hz", F(0x43480000, 200), F(0x453C0000, 3008),
                F(0x44BC0000, 1504),
                {{link(4, 13)}, {link(5, 13), F(0x3EC2B931, 0.38031915)}});
    writeSlider(p, 2, "Amp Mod Depth", F(0x00000000, 0), F(0x42C00000, 96), F(0x42400000, 48),
                {{link(0, 18)}, {link(0, 21), F(0x3FE55555, 1.7916666)},
                 {link(4, 21), F(0x3FB00000, 1.375)}, {link(6, 21), F(0x3F8AAAAB, 1.0833334)},
                 {link(3, 18), F(0x3FDAAAAB, 1.7083334)}, {link(3, 21)},
                 {link(7, 18), F(0x3FCD5555, 1.6041666)}});
    writeSlider(p, 3, "FreqMod Depth", F(0x00000000, 0), F(0x432C0000, 172), F(0x42240000, 41),
                {{link(7, 21)}, {link(6, 18), F(0x40063E70, 2.097561)},
                 {link(1, 18), F(0x3FA2576A, 1.2682927)}, {link(1, 21), F(0x3F895DA9, 1.0731708)},
                 {link(4, 18), F(0x3FED44AF, 1.8536586)}});
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x43760000, 246), F(0x42F60000, 123),
                {{link(1, 13)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43100000, 144), F(0x42C00000, 96),
                {{link(0, 25)}, {link(0, 26)}, {link(4, 25)}, {link(4, 26)}, {link(5, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 263: Swirly Random
void writeSwirlyRandom(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Swirly Random",
               "Swirly Random Preset");
    // Row 0: triangle at 975 Hz, sample and hold every 52.9 ms; mod A: amplitude into row 7; mod B:
    // filter frequency into row 6; out right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcSampHold, .fBtn = 1, .note = 6,
        .oct = -1, .freq = F(0x4473C000, 975), .TC = F(0x4511CE3E, 2332.8901),
        .filterFreq = F(0x4253999A, 52.9), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F076C8B, 0.529), .phaseDist = F(0x3F076C8B, 0.529),
        .quant = F(0x4253999A, 52.9), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModFilterFrq}, .dest = {7, 6},
        .modAmp = {F(0x3F051EB8, 0.52), F(0x3F3851EB, 0.71999997)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 1: triangle at 814 Hz, sample and hold every 96 ms; mod A: pan into row 6; mod B: mix
    // into row 2; out left.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcSampHold, .fBtn = 1, .note = 4, .oct = 2,
        .freq = F(0x444B8000, 814), .TC = F(0x45844CCD, 4233.6), .filterFreq = F(0x42C00000, 96),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F75C28F, 0.96),
        .phaseDist = F(0x3F75C28F, 0.96), .quant = F(0x42C00000, 96), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModMix}, .dest = {6, 2},
        .modAmp = {F(0x3F028F5C, 0.51), F(0x3F333333, 0.7)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 2: L+R input, band-pass at 3668 Hz; mod A: mix into row 7; mod B: mix into row 3; out
    // left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x481DF7B4, 161758.81),
        .filterFreq = F(0x45654000, 3668), .filterQ = F(0x40800000, 4),
        .DCoffset = F(0x4212B852, 36.68), .phaseDist = F(0x4212B852, 36.68),
        .quant = F(0x45654000, 3668), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {7, 3},
        .modAmp = {F(0x3EF0A3D7, 0.47), F(0x3F170A3D, 0.59)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: square at 587 Hz, low-pass at 3261 Hz; mod A: amplitude into row 0; mod B: hold time
    // into row 7; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcLowPass, .fBtn = 1, .note = 4,
        .freq = F(0x4412C000, 587), .TC = F(0x480C7088, 143810.12),
        .filterFreq = F(0x454BD000, 3261), .filterQ = F(0x42A20000, 81),
        .DCoffset = F(0x420270A4, 32.61), .phaseDist = F(0x420270A4, 32.61),
        .quant = F(0x454BD001, 3261.0002), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModSH}, .dest = {0, 7},
        .modAmp = {F(0x3F23D70A, 0.64), F(0x3F400000, 0.75)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: L+R input, high-pass at 803 Hz; mod A: frequency into row 3; mod B: amplitude into row
    // 1; out right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcHighPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x470A544D, 35412.3), .filterFreq = F(0x4448C000, 803),
        .filterQ = F(0x42C00000, 96), .DCoffset = F(0x41007AE1, 8.03),
        .phaseDist = F(0x41007AE1, 8.03), .quant = F(0x4448C000, 803), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModAmpl}, .dest = {3, 1},
        .modAmp = {F(0x3F051EB8, 0.52), F(0x3ED70A3D, 0.42)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 5: triangle at 10.910837 Hz, phase shaping -1; mod A: filter frequency into row 3; mod B:
    // mix into row 2; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcPhaseShape, .fBtn = 2, .note = 8,
        .oct = 4, .freq = F(0x412E92CA, 10.910837), .TC = F(0xC589D000, -4410),
        .filterFreq = F(0xC2C80000, -100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF800000, -1), .phaseDist = F(0xBF800000, -1), .quant = F(0xC2C80000, -100),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModMix}, .dest = {3, 2},
        .modAmp = {F(0x3EB851EB, 0.35999998), F(0x3F51EB85, 0.82)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 2,
    });
    // Row 6: triangle at 28.239815 Hz, high-pass at 3470 Hz; mod A: hold time into row 0; mod B:
    // filter frequency into row 2; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcHighPass, .fBtn = 2, .note = 8, .oct = 8,
        .freq = F(0x41E1EB24, 28.239815), .TC = F(0x481570C1, 153027.02),
        .filterFreq = F(0x4558E000, 3470), .filterQ = F(0x427C0000, 63),
        .DCoffset = F(0x420ACCCD, 34.7), .phaseDist = F(0x420ACCCD, 34.7),
        .quant = F(0x4558E000, 3470), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModSH, kModFilterFrq}, .dest = {0, 2},
        .modAmp = {F(0x3F3D70A4, 0.74), F(0x3F0A3D70, 0.53999996)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 2,
    });
    // Row 7: saw at 26.314373 Hz, sample and hold every 95.6 ms; mod A: pan into row 5; mod B: mix
    // into row 1; out left.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcSampHold, .fBtn = 2, .note = 2, .oct = 4,
        .freq = F(0x41D283D6, 26.314373), .TC = F(0x4583BFAE, 4215.96),
        .filterFreq = F(0x42BF3333, 95.6), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F74BC6A, 0.956), .phaseDist = F(0x3F74BC6A, 0.956),
        .quant = F(0x42BF3333, 95.6), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModMix}, .dest = {5, 1},
        .modAmp = {F(0x3F0A3D70, 0.53999996), F(0x3F07AE14, 0.53)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 2,
    });
    writeSlider(p, 0, "Freqs Hz", F(0x42A00000, 80), F(0x44FA0000, 2000), F(0x4473C000, 975),
                {{link(0, 8)}, {link(1, 8), F(0x3F55BA28, 0.83487177)},
                 {link(5, 8), F(0x3D0ED5BA, 0.034871794)}, {link(6, 8), F(0x3DB8D85A, 0.09025641)},
                 {link(3, 8), F(0x3F1A2008, 0.60205126)},
                 {link(7, 8), F(0x3DAC3DF7, 0.08410256)}}, PastEnd::One);
    writeSlider(p, 1, "Hz Filt Cutoffs", F(0x42480000, 50), F(0x453E0000, 3040), F(0x4448C000, 803),
                {{link(4, 13)}, {link(6, 13), F(0x408A480D, 4.3212953)},
                 {link(2, 13), F(0x40922BFF, 4.5678706)},
                 {link(3, 13), F(0x4081F3E3, 4.0610213)}}, PastEnd::One);
    writeSlider(p, 2, "Filter Q Slope", F(0x00000000, 0), F(0x43160000, 150), F(0x42A20000, 81),
                {{link(3, 14)}, {link(2, 14), F(0x3D4A4588, 0.049382716)},
                 {link(6, 14), F(0x3F471C72, 0.7777778)},
                 {link(4, 14), F(0x3F97B426, 1.1851852)}}, PastEnd::One);
    writeSlider(p, 3, "S/H Time ms", F(0x00000000, 0), F(0x43160000, 150), F(0x4253999A, 52.9),
                {{link(0, 13)}, {link(1, 13), F(0x3FE8498E, 1.8147447)},
                 {link(7, 13), F(0x3FE751C8, 1.8071833)}}, PastEnd::One);
    writeSlider(p, 4, "Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42500000, 52),
                {{link(0, 18)}, {link(0, 21), F(0x3FB13B14, 1.3846154)},
                 {link(1, 18), F(0x3F7B13B1, 0.9807692)}, {link(1, 21), F(0x3FAC4EC5, 1.3461539)},
                 {link(2, 18), F(0x3F676276, 0.90384614)}, {link(2, 21), F(0x3F913B14, 1.1346154)},
                 {link(4, 18)}, {link(4, 21), F(0x3F4EC4EC, 0.8076923)},
                 {link(5, 18), F(0x3F313B14, 0.6923077)}, {link(5, 21), F(0x3FC9D89E, 1.5769231)},
                 {link(6, 18), F(0x3FB62762, 1.4230769)}, {link(6, 21), F(0x3F84EC4F, 1.0384616)},
                 {link(7, 18), F(0x3F84EC4F, 1.0384616)}, {link(7, 21), F(0x3F827627, 1.0192307)},
                 {link(3, 18), F(0x3F9D89D9, 1.2307693)}, {link(3, 21), F(0x3FB89D8A, 1.4423077)}});
    writeSlider(p, 5, "Output Volume", F(0x00000000, 0), F(0x42480000, 50), F(0x41C80000, 25),
                {{link(0, 26)}, {link(1, 25)}, {link(2, 25)}, {link(2, 26)}, {link(4, 26)},
                 {link(5, 25)}, {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(3, 25)},
                 {link(3, 26)}, {link(7, 25)}}, PastEnd::One);
}

// 264: Swirly Random 2
void writeSwirlyRandom2(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "Swirly Random 2",
               "Swirly Random 2");
    // Row 2: square at 999.00006 Hz, phase shaping -0.8099999; mod A: amplitude into row 1; mod B:
    // ring mod into row 6; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcPhaseShape, .fBtn = 1, .oct = 5,
        .freq = F(0x4479C001, 999.00006), .TC = F(0xC55F4198, -3572.0996),
        .filterFreq = F(0xC2A1FFFF, -80.99999), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF4F5C27, -0.8099999), .phaseDist = F(0xBF4F5C27, -0.8099999),
        .quant = F(0xC2A1FFFF, -80.99999), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModRing}, .dest = {1, 6},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F63D70A, 0.89)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3DDB22CF, 0.106999986), F(0x3DDB22CF, 0.106999986)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 6: sine at 459.00003 Hz, delay of 204 ms; mod A: amplitude into row 7; out left and
    // right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcDelay, .fBtn = 1, .note = 6, .oct = 3,
        .freq = F(0x43E58001, 459.00003), .TC = F(0x460C919A, 8996.4),
        .filterFreq = F(0x434C0000, 204), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40028F5C, 2.04), .phaseDist = F(0x40028F5C, 2.04),
        .quant = F(0x434C0000, 204), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {7, 4},
        .modAmp = {F(0x3F35C28F, 0.71), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3DDB22CF, 0.106999986), F(0x3DDB22CF, 0.106999986)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: sine at 20.600002 Hz, sample and hold every 78 ms; mod B: frequency into row 2; out
    // left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcSampHold, .fBtn = 1, .note = 4,
        .freq = F(0x41A4CCCE, 20.600002), .TC = F(0x4556FCCD, 3439.8),
        .filterFreq = F(0x429C0000, 78), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F47AE14, 0.78), .phaseDist = F(0x3F47AE14, 0.78),
        .quant = F(0x429C0000, 78), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModFreq}, .dest = {5, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F2147AE, 0.63)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3DDB22CF, 0.106999986), F(0x3DDB22CF, 0.106999986)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    writeRowsOff(p, {0, 1, 4, 5});
    writeSlider(p, 0, "Freqs Hz", F(0x42200000, 40), F(0x44FA0000, 2000), F(0x4479C001, 999.00006),
                {{link(2, 8)}, {link(6, 8), F(0x3EEB3E45, 0.45945945)},
                 {link(7, 8), F(0x3CA8EC94, 0.020620622)}});
    writeSlider(p, 1, "Amp Mod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(2, 18)}, {link(2, 21), F(0x3F7D27D2, 0.98888886)},
                 {link(6, 18), F(0x3F49F49F, 0.7888889)}});
    writeSlider(p, 2, "Freq Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x427C0000, 63),
                {{link(7, 21)}});
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x434C0000, 204),
                {{link(6, 13)}});
    writeSlider(p, 4, "Phase Shape", F(0xC3480000, -200), F(0x00000000, 0),
                F(0xC2A1FFFF, -80.99999),
                {{link(2, 13)}});
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x41D80000, 27), F(0x412B3332, 10.699999),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)},
                 {link(7, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 265: Swirly Random 3
void writeSwirlyRandom3(ZrnPreset& p) {
    writeHeader(p, {.maxDelaySamples = 49152});
    writeTexts(p, kCategory, "Swirly Random 3",
               "Swirly Random 3");
    // Row 0: saw at 114 Hz, sample and hold every 28.6 ms; mod A: ring mod into row 3; mod B:
    // filter frequency into row 7; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcSampHold, .fBtn = 1, .note = 2, .oct = 3,
        .freq = F(0x42E40000, 114), .TC = F(0x449DA853, 1261.2601),
        .filterFreq = F(0x41E4CCCD, 28.6), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E926E97, 0.28599998), .phaseDist = F(0x3E926E97, 0.28599998),
        .quant = F(0x41E4CCCD, 28.6), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModFilterFrq}, .dest = {3, 7},
        .modAmp = {F(0x3F1C28F6, 0.61), F(0x3F51EB85, 0.82)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: square at 11.256481 Hz, raised to the power 3.6299999; mod A: ring mod into row 3; mod
    // B: pan into row 5; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcRaiseToPwr, .fBtn = 1, .note = 1, .oct = 2,
        .freq = F(0x41341A8C, 11.256481), .TC = F(0x431EC291, 158.76003),
        .filterFreq = F(0x40666667, 3.6000001), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D1374BD, 0.036000002), .phaseDist = F(0x3D1374BD, 0.036000002),
        .quant = F(0x40666667, 3.6000001), .power = F(0x406851EB, 3.6299999),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModPan}, .dest = {3, 5},
        .modAmp = {F(0x3F7AE147, 0.97999996), F(0x3EB851EB, 0.35999998)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 2: left input, envelope follower of 161 ms; mod A: power into row 5; mod B: power into
    // row 1; out left.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45DDE0CE, 7100.1006),
        .filterFreq = F(0x43210000, 161), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCE147B, 1.61), .phaseDist = F(0x3FCE147B, 1.61),
        .quant = F(0x43210000, 161), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF99A, 0.99990237), .envFolThresh = F(0x3D23D70A, 0.04),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModPower, kModPower}, .dest = {5, 1},
        .modAmp = {F(0x3F547AE1, 0.83), F(0x3EF0A3D7, 0.47)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 3: triangle at 1 Hz, delay of 58 ms; mod A: pan into row 7; mod B: amplitude into row 6;
    // silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcDelay, .fBtn = 1, .note = 10, .oct = -1,
        .freq = F(0x3F800000, 1), .TC = F(0x451FDCCD, 2557.8), .filterFreq = F(0x42680000, 58),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F147AE1, 0.58),
        .phaseDist = F(0x3F147AE1, 0.58), .quant = F(0x42680000, 58), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModAmpl}, .dest = {7, 6},
        .modAmp = {F(0x3F4A3D70, 0.78999996), F(0x3EC7AE14, 0.39)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: triangle at 7039.998 Hz, raised to the power -0.24875621; mod A: frequency into row 5;
    // mod B: amplitude into row 1; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcRaiseToPwr, .note = 9, .oct = 8,
        .freq = F(0x45DBFFFC, 7039.998), .TC = F(0xC10D1EB9, -8.820001),
        .filterFreq = F(0xBE4CCCCD, -0.2), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBB03126F, -0.002), .phaseDist = F(0xBB03126F, -0.002),
        .quant = F(0xBE4CCCCD, -0.2), .power = F(0xBE7EB9F3, -0.24875621),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModAmpl}, .dest = {5, 1},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F400000, 0.75)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: square at 6271.924 Hz, raised to the power 0.29761904; mod A: power into row 4; mod B:
    // power into row 4; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcRaiseToPwr, .note = 7, .oct = 8,
        .freq = F(0x45C3FF64, 6271.924), .TC = F(0x4153AE15, 13.2300005),
        .filterFreq = F(0x3E99999A, 0.3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3B449BA6, 0.003), .phaseDist = F(0x3B449BA6, 0.003),
        .quant = F(0x3E99999A, 0.3), .power = F(0x3E986186, 0.29761904),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModPower}, .dest = {4, 4},
        .modAmp = {F(0x3F6B851E, 0.91999996), F(0x3ED1EB85, 0.41)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 6: stereo input, raised to the power 4.15; mod A: ring mod into row 5; mod B: mix into
    // row 3; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x43393851, 185.21999),
        .filterFreq = F(0x40866666, 4.2), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D2C0830, 0.041999996), .phaseDist = F(0x3D2C0830, 0.041999996),
        .quant = F(0x40866666, 4.2), .power = F(0x4084CCCD, 4.15),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModMix}, .dest = {5, 3},
        .modAmp = {F(0x3F28F5C2, 0.65999997), F(0x3F3AE147, 0.72999996)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: saw at 51.913074 Hz, high-pass at 1265 Hz; mod A: power into row 6; mod B: mix into
    // row 4; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcHighPass, .note = 8, .oct = 1,
        .freq = F(0x424FA6FD, 51.913074), .TC = F(0x4759EA81, 55786.504),
        .filterFreq = F(0x449E2000, 1265), .filterQ = F(0x42AD0000, 86.5),
        .DCoffset = F(0x414A6666, 12.65), .phaseDist = F(0x414A6666, 12.65),
        .quant = F(0x449E2000, 1265), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModMix}, .dest = {6, 4},
        .modAmp = {F(0x3EEB851E, 0.45999998), F(0x3EFAE147, 0.48999998)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    writeSlider(p, 0, "Raise to Power", F(0xBF800000, -1), F(0x3F800000, 1), F(0xBE4CCCCD, -0.2),
                {{link(4, 13)}, {link(1, 13), F(0xC1900000, -18)},
                 {link(5, 13), F(0xBFC00000, -1.5)},
                 {link(6, 13), F(0xC1A7FFFF, -20.999998)}}, PastEnd::One);
    writeSlider(p, 1, "Highpass FreqHz", F(0x41200000, 10), F(0x451C4000, 2500),
                F(0x449E2000, 1265),
                {{link(7, 13)}}, PastEnd::One);
    writeSlider(p, 2, "FreqMod Depth", F(0x00000000, 0), F(0x43160000, 150), F(0x428C0000, 70),
                {{link(4, 18)}, {link(0, 21), F(0x3F95F15F, 1.1714286)}}, PastEnd::One);
    writeSlider(p, 3, "AmpMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42740000, 61),
                {{link(0, 18)}, {link(1, 18), F(0x3FCDA3AC, 1.6065574)},
                 {link(1, 21), F(0x3F1714FC, 0.59016395)}, {link(2, 18), F(0x3FAE29F8, 1.3606558)},
                 {link(2, 21), F(0x3F453EF3, 0.7704918)}, {link(4, 21), F(0x3F9D6086, 1.2295082)},
                 {link(5, 18), F(0x3FC10C97, 1.5081967)}, {link(5, 21), F(0x3F2C10C9, 0.6721311)},
                 {link(6, 21), F(0x3F992E2A, 1.1967213)}, {link(6, 18), F(0x3F8A7DE7, 1.0819672)},
                 {link(3, 18), F(0x3FA5C53F, 1.295082)}, {link(3, 21), F(0x3F23AC11, 0.6393443)},
                 {link(7, 18), F(0x3F410C97, 0.75409836)},
                 {link(7, 21), F(0x3F4DA3AC, 0.8032787)}}, PastEnd::One);
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x42200000, 40), F(0x41C80000, 25),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(5, 26)}, {link(6, 25)},
                 {link(6, 26)}, {link(7, 25)}, {link(7, 26)}, {link(4, 25)},
                 {link(4, 26)}}, PastEnd::One);
}

}  // namespace

int32_t fillRandomPresets(ZrnPreset* programs, int32_t firstIndex) {
    writeFlutteryFilters(programs[firstIndex + 0]);
    writeIntruderAlert(programs[firstIndex + 1]);
    writeOvertones(programs[firstIndex + 2]);
    writeRandomBleeps(programs[firstIndex + 3]);
    writeRandomPigeons(programs[firstIndex + 4]);
    writeSwirlyRandom(programs[firstIndex + 5]);
    writeSwirlyRandom2(programs[firstIndex + 6]);
    writeSwirlyRandom3(programs[firstIndex + 7]);
    return firstIndex + 8;
}
