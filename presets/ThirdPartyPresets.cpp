// Third Party: patches from outside contributors. Radio and telephone voices
// made of distortion and narrow filters, delays whose times an oscillator
// sweeps inside a feedback loop (triplets, wow and flutter, flanging, spasms,
// boings), a single-band parametric boost, a ring modulator that follows the
// tracked pitch of the input, an envelope-driven noise filter and a soupy
// filtered echo.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Every writeTexts call below passes this as the category text, so all nineteen programs written
// here share one category string.
constexpr char kCategory[] = "Third Party";

// 274: Cop Radio
void writeCopRadio(ZrnPreset& p) {
    // No maxDelaySamples is set here. The same holds for every program in this file that has no
    // delay row: Paraboost EQ, Radio Prometheus, Ring Worm and The Blech. The token value is
    // identical in all nineteen headers. lastBuffer and disposedFlag are also shared by every
    // header except PTrk -> RM -> DDL's.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 64048176, .token = -1417674748});
    // The arguments are the category, the program name and the free-text description. The
    // description is stored as written; nothing in this file reads it back.
    writeTexts(p, kCategory, "Cop Radio",
               "The distortion slider works backwards.  The high mix & hipass "
               "vol sliders mix the undistorted highs back into the signal.");
    // Row 0: stereo input, raised to the power 0.1; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x408D1EB9, 4.4100003),
        .filterFreq = F(0x3DCCCCCD, 0.1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3A83126F, 0.001), .phaseDist = F(0x3A83126F, 0.001),
        .quant = F(0x3DCCCCCD, 0.1), .power = F(0x3DCCCCCD, 0.1),
        .envFolFract = F(0x3F5AC404, 0.85455346), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 844 Hz, Q 1; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47116467, 37220.402),
        .filterFreq = F(0x44530000, 844), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41070A3D, 8.44), .phaseDist = F(0x41070A3D, 8.44),
        .quant = F(0x44530000, 844), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEC8, 0.9999814), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, high-pass at 378 Hz, Q 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x46823B9A, 16669.8),
        .filterFreq = F(0x43BD0000, 378), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x4071EB85, 3.78), .phaseDist = F(0x4071EB85, 3.78),
        .quant = F(0x43BD0000, 378), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFD46, 0.9999584), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2 and 7 are written above and rows 3 to 6 are switched off here. Each of the
    // eight rows therefore gets exactly one call, a pattern every program in the file follows.
    writeRowsOff(p, {3, 4, 5, 6});
    // Each slider takes an index, a label, three numbers and a list of links. The numbers are the
    // minimum, maximum and default, and the default always lies between the other two. Throughout
    // this file, the default of a slider linked to field 13 equals the linked row's filterFreq.
    // Here 0.1 is row 0's filterFreq, which row 0 also stores as its power exponent.
    writeSlider(p, 0, "Distor- tion", F(0x00000000, 0), F(0x3F800000, 1), F(0x3DCCCCCD, 0.1),
                {{link(0, 13)}});
    // The default of 844 equals row 1's low-pass filterFreq. The 20 to 4000 range bounds where
    // that cutoff can be set.
    writeSlider(p, 1, "DistRoll off hz", F(0x41A00000, 20), F(0x457A0000, 4000), F(0x44530000, 844),
                {{link(1, 13)}});
    // The default of 378 equals row 2's high-pass filterFreq, within a 50 to 6000 range.
    writeSlider(p, 2, "HighMix Freq hz", F(0x42480000, 50), F(0x45BB8000, 6000), F(0x43BD0000, 378),
                {{link(2, 13)}});
    // Fields 25 and 26 hold a row's left and right chanOutAmp as the slider value divided by 100.
    // The default of 60 gives 0.6, the 0.59999996 written for row 1. One link per channel keeps
    // both sides equal.
    writeSlider(p, 3, "Lowpass Volume", F(0x00000000, 0), F(0x44160000, 600), F(0x42700000, 60),
                {{link(1, 25)}, {link(1, 26)}});
    // The same divide-by-100 scaling applies to row 2: the default of 300 gives the 3.0 written as
    // row 2's output amplitude on both channels.
    writeSlider(p, 4, "Hipass Volume", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(2, 25)}, {link(2, 26)}});
    // The default of 0 agrees with the two zero amplitudes passed to dryRow for row 7, so the
    // program starts with no dry signal.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 275: Evil Triplets
void writeEvilTriplets(ZrnPreset& p) {
    // 131072 is 2 to the 17th, the smallest maxDelaySamples used in this file. Other delay
    // programs use 262144 or 524288.
    writeHeader(p, {.maxDelaySamples = 131072, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description here differs from the program name, unlike Super Flanger, whose description
    // repeats its name.
    writeTexts(p, kCategory, "Evil Triplets",
               "Evil Triplets Speech Deconstructor");
    // Row 0: triangle at 2.9 Hz, delay of 147.3 ms; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x4039999A, 2.9), .initPhase = F(0x40243359, 2.565634),
        .TC = F(0x45CAFF6E, 6495.9287), .filterFreq = F(0x43134CCB, 147.29997),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FBC8B41, 1.4729997),
        .phaseDist = F(0x3FBC8B41, 1.4729997), .quant = F(0x43134CCB, 147.29997),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF902, 0.9998933),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F1374BC, 0.576), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x40243359, 2.565634), F(0x40243359, 2.565634)},
    });
    // Row 1: stereo input, delay of 57.2 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x451DA84E, 2522.519),
        .filterFreq = F(0x4264CCC6, 57.199974), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F126E93, 0.5719997), .phaseDist = F(0x3F126E93, 0.5719997),
        .quant = F(0x4264CCC6, 57.199974), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FEDFF, 0.9997253), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3D9FBE77, 0.078), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x402A3D70, 2.6599998), F(0x402A3D70, 2.6599998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x402A3D70, 2.6599998), F(0x402A3D70, 2.6599998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 148.5 ms; mod A: mod A amount into row 0; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45CCA6CE, 6548.8506),
        .filterFreq = F(0x43148000, 148.5), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FBE147B, 1.485), .phaseDist = F(0x3FBE147B, 1.485),
        .quant = F(0x43148000, 148.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF910, 0.99989414), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModModA, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x00000000, 0), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FAA3D70, 1.3299999), F(0x3FAA3D70, 1.3299999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2, 4 and 7 are written above, so rows 3, 5 and 6 are switched off to cover all
    // eight.
    writeRowsOff(p, {3, 5, 6});
    // Field 18 is a row's mod A amount, scaled by 1/100. The default of 57.6 gives 0.576, row 0's
    // amount for sweeping row 1's delay time.
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42666666, 57.6),
                {{link(0, 18)}});
    // Field 8 carries no scaling. The default of 2.9 equals row 0's freq exactly, within a 0.5 to
    // 10 range.
    writeSlider(p, 1, "LFO rate Hz", F(0x3F000000, 0.5), F(0x41200000, 10), F(0x4039999A, 2.9),
                {{link(0, 8)}});
    // Field 11 matches initPhase with the slider in degrees and the row in radians. 147 × π / 180
    // ≈ 2.5656, the 2.565634 written to row 0's initPhase and to both accPhase entries.
    writeSlider(p, 2, "\xA1 InitPhase", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43130000, 147),
                {{link(0, 11)}});
    // One slider drives three delay times, with a per-link factor after the link. 148.5 goes
    // unscaled to row 4. 148.5 × 0.991919 ≈ 147.3 goes to row 0, and 148.5 × 0.385185 ≈ 57.2 goes
    // to row 1. These match the filterFreq values written for each row, so all three stored times
    // derive from this one default.
    writeSlider(p, 3, "ms Time", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43148000, 148.5),
                {{link(4, 13)}, {link(0, 13), F(0x3F7DEE67, 0.991919)},
                 {link(1, 13), F(0x3EC536F8, 0.385185)}});
    // The default of 0 equals row 4's zero mod A amount. Row 4's mod A targets row 0's mod A
    // amount, so that path starts at zero strength.
    writeSlider(p, 4, "Evilness", F(0x00000000, 0), F(0x41200000, 10), F(0x00000000, 0),
                {{link(4, 18)}});
    // A factor multiplies a link's share of the slider. 133 / 100 gives 1.33 for row 4's outputs.
    // Rows 1 and 2 carry factor 2, so 133 × 2 / 100 = 2.66, which is their stored 2.6599998.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43870000, 270), F(0x43050000, 133),
                {{link(4, 25)}, {link(4, 26)}, {link(1, 25), F(0x40000000, 2)},
                 {link(1, 26), F(0x40000000, 2)}, {link(2, 25), F(0x40000000, 2)},
                 {link(2, 26), F(0x40000000, 2)}});
    // The default of 0 agrees with row 7's zero dryRow amplitudes. The 0 to 300 range is wider
    // than Wet Mix's 0 to 270.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 276: Extreme Wow&Flutter
void writeExtremeWowFlutter(ZrnPreset& p) {
    // 524288 is 2 to the 19th, the largest maxDelaySamples written in this file, although this
    // program's base delay is only 38.2 ms.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description just restates the name with spaced ampersands.
    writeTexts(p, kCategory, "Extreme Wow&Flutter",
               "Extreme Wow & Flutter.");
    // Row 0: sine at 0.8 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F4CCCCD, 0.8), .initPhase = F(0x3FB4F4AB, 1.4137167),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3FB4F4AB, 1.4137167), F(0x3FB4F4AB, 1.4137167)},
    });
    // Row 1: stereo input, delay of 38.2 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44D293D8, 1684.6201),
        .filterFreq = F(0x4218CCCD, 38.2), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3EC39581, 0.382), .phaseDist = F(0x3EC39581, 0.382),
        .quant = F(0x4218CCCD, 38.2), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE50A, 0.9995886), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3ED81062, 0.422), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x4027AE14, 2.62), F(0x4027AE14, 2.62)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3E6D9169, 0.23200001), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x4027AE14, 2.62), F(0x4027AE14, 2.62)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2 and 7 are written, so rows 3 to 6 are switched off.
    writeRowsOff(p, {3, 4, 5, 6});
    // The default of 75 divided by 100 gives row 0's 0.75 mod A amount, the depth of the sine's
    // sweep of row 1's delay.
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42960000, 75),
                {{link(0, 18)}});
    // The default of 38.2 equals row 1's delay filterFreq, within a 0 to 250 ms range.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x437A0000, 250), F(0x4218CCCD, 38.2),
                {{link(1, 13)}});
    // Row 1 mixes into row 2 and row 2 mixes back into row 1, forming a loop. Row 2's mod A amount
    // sets how much comes back. 23.2 / 100 = 0.232 is the 0.23200001 written there, and the
    // maximum of 50 caps that amount at 0.5.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x42480000, 50), F(0x41B9999A, 23.2),
                {{link(2, 18)}});
    // The default of 0.8 equals row 0's freq, within a 0.2 to 5 range.
    writeSlider(p, 3, "LFO Freq", F(0x3E4CCCCD, 0.2), F(0x40A00000, 5), F(0x3F4CCCCD, 0.8),
                {{link(0, 8)}});
    // The default of 81 degrees is 81 × π / 180 ≈ 1.41372 radians. That is the value written to
    // row 0's initPhase and to both accPhase entries.
    writeSlider(p, 4, "\xA1 InitPhase", F(0x00000000, 0), F(0x43FA0000, 500), F(0x42A20000, 81),
                {{link(0, 11)}});
    // 262 / 100 = 2.62 is written to both channels of rows 1 and 2. The four links keep the pair
    // equal.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x43830000, 262),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 277: FlangerHell
void writeFlangerHell(ZrnPreset& p) {
    // 262144 is 2 to the 18th, the middle of the three maxDelaySamples sizes used here.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    writeTexts(p, kCategory, "FlangerHell",
               "Flanger with feedback and echo. ");
    // Row 0: sine at 0.655 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F27AE14, 0.655), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2, mod B: mix into row 4; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3F86DDAD, 1.05364), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 1.852 ms; mod A: mix into row 1, mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42A358AE, 81.6732),
        .filterFreq = F(0x3FED0E56, 1.852), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C97B741, 0.01852), .phaseDist = F(0x3C97B741, 0.01852),
        .quant = F(0x3FED0E56, 1.852), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7DD629, 0.9915491), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 4},
        .modAmp = {F(0x3F86DDAD, 1.05364), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 234.4 ms; mod A: mix into row 4; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46218429, 10337.04),
        .filterFreq = F(0x436A6666, 234.4), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40160418, 2.3439999), .phaseDist = F(0x40160418, 2.3439999),
        .quant = F(0x436A6666, 234.4), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFB9B, 0.99993294), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 6},
        .modAmp = {F(0x3F999999, 1.1999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2, 4, 5 and 7 are written, leaving only rows 3 and 6 to switch off.
    writeRowsOff(p, {3, 6});
    // The default of 0.655 equals row 0's freq. This slider's range is 0.1 to 1.
    writeSlider(p, 0, "LFO on flange", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3F27AE14, 0.655),
                {{link(0, 8)}});
    // The default of 1.852 equals row 2's delay filterFreq. The 0 to 4 range keeps that delay
    // short.
    writeSlider(p, 1, "Delay on flange", F(0x00000000, 0), F(0x40800000, 4), F(0x3FED0E56, 1.852),
                {{link(2, 13)}});
    // 105.364 / 100 = 1.05364 goes to the mod A amount of both row 1 and row 2. These rows mix
    // into each other, so both directions of that loop share the one value. The maximum of 106
    // caps it at 1.06.
    writeSlider(p, 2, "Feedback flange", F(0x00000000, 0), F(0x42D40000, 106), F(0x42D2BA5E, 105.364),
                {{link(1, 18)}, {link(2, 18)}});
    // The default of 234.4 equals row 5's delay filterFreq. Rows 1 and 2 reach row 4 through their
    // mod B mixes, and row 4 mixes into row 5.
    writeSlider(p, 3, "Echo time", F(0x00000000, 0), F(0x43C80000, 400), F(0x436A6666, 234.4),
                {{link(5, 13)}});
    // Row 5 mixes back into row 4, making a second loop next to the flange loop. The default of
    // 120 / 100 = 1.2 is row 5's stored 1.1999999.
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x42F00000, 120),
                {{link(5, 18)}});
    // Row 4 is the only row besides row 7 with outputs enabled. The default of 180 / 100 gives its
    // 1.8 on both channels.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43340000, 180),
                {{link(4, 25)}, {link(4, 26)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 278: GrittyDelays
void writeGrittyDelays(ZrnPreset& p) {
    // Row 4's delay of about 64 ms is the longest in this program. It uses the 2-to-the-18th size.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    writeTexts(p, kCategory, "GrittyDelays",
               "The module adds a gritty, vibrating delay to your sound.");
    // Row 0: sine at 2 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40000000, 2), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 616 Hz, Q 1; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x46D43B34, 27165.602),
        .filterFreq = F(0x441A0000, 616), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40C51EB8, 6.16), .phaseDist = F(0x40C51EB8, 6.16),
        .quant = F(0x441A0000, 616), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFE54, 0.9999745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FAA3D70, 1.3299999), F(0x3FAA3D70, 1.3299999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 28.8 ms; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 2, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x449EC290, 1270.0801),
        .filterFreq = F(0x41E66666, 28.8), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E9374BC, 0.288), .phaseDist = F(0x3E9374BC, 0.288),
        .quant = F(0x41E66666, 28.8), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDC3E, 0.9994544), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 2,
    });
    // Row 3: stereo input, low-pass at 1232 Hz, Q 1; mod A: mix into row 1; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47543B34, 54331.203),
        .filterFreq = F(0x449A0000, 1232), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41451EB8, 12.32), .phaseDist = F(0x41451EB8, 12.32),
        .quant = F(0x449A0000, 1232), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF2A, 0.99998724), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 4},
        .modAmp = {F(0x40200000, 2.5), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FAA3D70, 1.3299999), F(0x3FAA3D70, 1.3299999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 64.2462 ms; mod A: mix into row 5, mod B: mix into row 1; out left
    // and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4531141A, 2833.2563),
        .filterFreq = F(0x42807E0B, 64.24618), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F247860, 0.6424618), .phaseDist = F(0x3F247860, 0.6424618),
        .quant = F(0x42807E0B, 64.24618), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FEFF8, 0.9997554), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {5, 1},
        .modAmp = {F(0x3F800000, 1), F(0x40449BA6, 3.072)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FAA3D70, 1.3299999), F(0x3FAA3D70, 1.3299999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0 to 4 and 7 are written above, so only rows 5 and 6 are switched off.
    writeRowsOff(p, {5, 6});
    // The default of 1232 equals row 3's cutoff. The 0.5 factor gives 1232 × 0.5 = 616 for row 1,
    // so row 1's cutoff is always half of row 3's.
    writeSlider(p, 0, "Lowpass freq hz", F(0x42200000, 40), F(0x44FA0000, 2000), F(0x449A0000, 1232),
                {{link(3, 13)}, {link(1, 13), F(0x3F000000, 0.5)}});
    // The default of 28.8 equals row 2's delay. The factor 2.23077 gives 28.8 × 2.23077 ≈ 64.246,
    // the 64.24618 written as row 4's delay.
    writeSlider(p, 1, "Short delay ms", F(0x00000000, 0), F(0x43480000, 200), F(0x41E66666, 28.8),
                {{link(2, 13)}, {link(4, 13), F(0x400EC4F0, 2.23077)}});
    // The default of 2 equals row 0's freq, within a 0.3 to 4 range.
    writeSlider(p, 2, "LFO Freq Hz", F(0x3E99999A, 0.3), F(0x40800000, 4), F(0x40000000, 2),
                {{link(0, 8)}});
    // 10 / 100 = 0.1 is stored as 0.099999994 in row 0's mod A amount.
    writeSlider(p, 3, "DelayMod Depth", F(0x00000000, 0), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(0, 18)}});
    // 133 / 100 = 1.33 is written to both channels of rows 1, 3 and 4, so six links are needed.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43858000, 267), F(0x43050000, 133),
                {{link(1, 25)}, {link(1, 26)}, {link(3, 25)}, {link(3, 26)}, {link(4, 25)},
                 {link(4, 26)}});
    // The maximum of 267 matches Wet Mix's. The default of 0 agrees with row 7's dryRow zeros.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43858000, 267), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 279: HyPeR WaRp
void writeHyPeRWaRp(ZrnPreset& p) {
    // This is the 2-to-the-19th size, although the longest delay written is 74.3 ms.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    writeTexts(p, kCategory, "HyPeR WaRp",
               "WaRpEd  Pitch Shifting & LFO Modulation");
    // Row 0: sine at 3 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40400000, 3), .initPhase = F(0x3FA8AB2B, 1.3177236),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3FBF7CEE, 1.496), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3FA8AB2B, 1.3177236), F(0x3FA8AB2B, 1.3177236)},
        .numAmpIns = {1, 1},
    });
    // Row 1: stereo input, delay of 74.3 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x454CCA16, 3276.6304),
        .filterFreq = F(0x4294999A, 74.3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F3E3540, 0.74300003), .phaseDist = F(0x3F3E3540, 0.74300003),
        .quant = F(0x4294999A, 74.3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF223, 0.99978846), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F90E560, 1.132), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FEF5C29, 1.87), F(0x3FEF5C29, 1.87)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3EE83E42, 0.4536), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FEF5C29, 1.87), F(0x3FEF5C29, 1.87)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, envelope follower over 100.9 ms; mod A: ring modulation into row 0; out
    // left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x458B0D86, 4449.6904),
        .filterFreq = F(0x42C9CCCD, 100.9), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F8126E9, 1.009), .phaseDist = F(0x3F8126E9, 1.009),
        .quant = F(0x42C9CCCD, 100.9), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF5CB, 0.99984425), .envFolThresh = F(0x3DCCCCCC, 0.099999994),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModRing, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3E9B22D0, 0.30299997), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EFF5152, 0.4986673), F(0x3EFF5152, 0.4986673)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2, 4 and 7 are written, so rows 3, 5 and 6 are switched off.
    writeRowsOff(p, {3, 5, 6});
    // 149.6 / 100 = 1.496 is row 0's mod A amount on row 1's delay time.
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x4315999A, 149.6),
                {{link(0, 18)}});
    // The default of 74.3 equals row 1's delay filterFreq.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x437A0000, 250), F(0x4294999A, 74.3),
                {{link(1, 13)}});
    // Rows 1 and 2 mix into each other. 45.36 / 100 = 0.4536 is row 2's return amount, and the
    // maximum of 70 caps it at 0.7.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x428C0000, 70), F(0x423570A4, 45.36),
                {{link(2, 18)}});
    // 30.3 / 100 = 0.303 is row 4's mod A amount, which ring-modulates row 0 with row 4's
    // envelope.
    writeSlider(p, 3, "RingMod Depth", F(0x00000000, 0), F(0x42480000, 50), F(0x41F26666, 30.3),
                {{link(4, 18)}});
    // The default of 3 equals row 0's freq, within a 0.3 to 10 range.
    writeSlider(p, 4, "LFO Freq Hz", F(0x3E99999A, 0.3), F(0x41200000, 10), F(0x40400000, 3),
                {{link(0, 8)}});
    // 187 / 100 = 1.87 is written to both channels of rows 1 and 2. Row 4's factor 0.266667 gives
    // 187 × 0.266667 / 100 ≈ 0.49867, its stored 0.4986673.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43A68000, 333), F(0x433B0000, 187),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)},
                 {link(4, 25), F(0x3E888894, 0.266667)}, {link(4, 26), F(0x3E888894, 0.266667)}});
    // The range of 0 to 333 is the same as Wet Mix's, and the default of 0 matches row 7's dryRow
    // zeros.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43A68000, 333), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 280: Tarnival 6
void writeTarnival6(ZrnPreset& p) {
    // This delay program uses the 2-to-the-19th size.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description names a triangle wave, but row 0 below writes kWaveSaw.
    writeTexts(p, kCategory, "Tarnival 6",
               "Tarnival effect using triangle wave and feedback.");
    // Row 0: saw at 0.85 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F59999A, 0.85), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F3D70A4, 0.74), F(0x3F800000, 1)},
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
        .modAmp = {F(0x3ED4FDF3, 0.41599998), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x402CCCCD, 2.7), F(0x402CCCCD, 2.7)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 30 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E999999, 0.29999998),
        .phaseDist = F(0x3E999999, 0.29999998), .quant = F(0x41F00000, 30),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3EF99999, 0.48749998), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x405E1BC5, 3.470445), F(0x405E1BC5, 3.470445)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2 and 7 are written, so rows 3 to 6 are switched off.
    writeRowsOff(p, {3, 4, 5, 6});
    // The default of 0.85 equals row 0's freq.
    writeSlider(p, 0, "LFO Freq hz", F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x3F59999A, 0.85),
                {{link(0, 8)}});
    // 74 / 100 = 0.74 is row 0's mod A amount into row 2's delay time.
    writeSlider(p, 1, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42940000, 74),
                {{link(0, 18)}});
    // The default of 30 equals row 2's delay filterFreq. The upper limit is 500.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x41F00000, 30),
                {{link(2, 13)}});
    // Row 1 passes the input into row 2. 41.6 / 100 = 0.416 is that mix amount, stored as
    // 0.41599998.
    writeSlider(p, 3, "Feed- Forward", F(0x00000000, 0), F(0x42480000, 50), F(0x42266666, 41.6),
                {{link(1, 18)}});
    // Row 2 mixes back into row 1, closing the loop. 48.75 / 100 = 0.4875 is written there, and
    // the maximum of 200 allows up to 2.
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x42430000, 48.75),
                {{link(2, 18)}});
    // 270 / 100 = 2.7 is written for row 1. Row 2's factor 1.28535 gives 270 × 1.28535 / 100 ≈
    // 3.4704, its stored 3.470445.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43870000, 270),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25), F(0x3FA48659, 1.28535)},
                 {link(2, 26), F(0x3FA48659, 1.28535)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 281: Tarnival Sine
void writeTarnivalSine(ZrnPreset& p) {
    // This program uses the 2-to-the-18th size. Its delays are 40 ms and 34.6 ms.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    writeTexts(p, kCategory, "Tarnival Sine",
               "A Tarnival effect using Sine.");
    // Row 0: sine at 1.3 Hz, delay of 40 ms; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3FA66666, 1.3), .initPhase = F(0x3D0EFA35, 0.034906585),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3EF4BC6A, 0.478), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3D0EFA35, 0.034906585), F(0x3D0EFA35, 0.034906585)},
    });
    // Row 1: stereo input, band-pass at 486 Hz, Q 1; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x46A77134, 21432.602),
        .filterFreq = F(0x43F30000, 486), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x409B851E, 4.8599997), .phaseDist = F(0x409B851E, 4.8599997),
        .quant = F(0x43F30000, 486), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDE1, 0.99996763), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3EAC0830, 0.33599997), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 34.6 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44BEBB85, 1525.86),
        .filterFreq = F(0x420A6666, 34.6), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3EB126E9, 0.346), .phaseDist = F(0x3EB126E9, 0.346),
        .quant = F(0x420A6666, 34.6), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE23C, 0.9995458), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F6D9169, 0.92800003), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0, 1, 2 and 7 are written, so rows 3 to 6 are switched off.
    writeRowsOff(p, {3, 4, 5, 6});
    // 47.8 / 100 = 0.478 is row 0's mod A amount into row 2's delay time.
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x423F3333, 47.8),
                {{link(0, 18)}});
    // 33.6 / 100 = 0.336 is row 1's amount into row 2. Row 1 is a band-pass stage, so the loop
    // receives filtered input.
    writeSlider(p, 1, "Repeat Volume", F(0x00000000, 0), F(0x42480000, 50), F(0x42066666, 33.6),
                {{link(1, 18)}});
    // 92.8 / 100 = 0.928 is row 2's return amount into row 1. The maximum of 100 caps it at 1.
    writeSlider(p, 2, "Feedback Danger", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B9999A, 92.8),
                {{link(2, 18)}});
    // The default of 1.3 equals row 0's freq.
    writeSlider(p, 3, "LFO Rate Hz", F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x3FA66666, 1.3),
                {{link(0, 8)}});
    // The default of 40 equals row 0's own delay filterFreq. The factor 0.865 gives 40 × 0.865 =
    // 34.6, row 2's delay, so the two times keep that ratio.
    writeSlider(p, 4, "Delay times ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42200000, 40),
                {{link(0, 13)}, {link(2, 13), F(0x3F5D70A4, 0.865)}});
    // 180 / 100 = 1.8 is written to both channels of rows 1 and 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43340000, 180),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Row 7 is written out in full here rather than with dryRow, and its initializer sets no
    // chanOutAmp.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 282: PA Effect
void writePAEffect(ZrnPreset& p) {
    // The largest delay size is used here, with a 150 ms delay and a 200 ms slider maximum.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    writeTexts(p, kCategory, "PA Effect",
               "Adjust delay time for faster or slower slap.  Add some feedback "
               "if desired.");
    // Row 0: stereo input, raised to the power 1.1; mod A: mix into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x42420A3F, 48.510006),
        .filterFreq = F(0x3F8CCCCD, 1.1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C343958, 0.011), .phaseDist = F(0x3C343958, 0.011),
        .quant = F(0x3F8CCCCD, 1.1), .power = F(0x3F8CCCCD, 1.1),
        .envFolFract = F(0x3F7C5E3B, 0.98581284), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 150 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45CEB801, 6615.0005),
        .filterFreq = F(0x43160000, 150), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FC00000, 1.5), .phaseDist = F(0x3FC00000, 1.5),
        .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF922, 0.9998952), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 2800 Hz, Q 1; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47F12C01, 123480.01),
        .filterFreq = F(0x452F0000, 2800), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41E00000, 28), .phaseDist = F(0x41E00000, 28),
        .quant = F(0x452F0000, 2800), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFA2, 0.9999944), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4059C675, 3.4027379), F(0x4059C675, 3.4027379)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0, 1, 2 and 7 are written, so rows 3 to 6 are switched off.
    writeRowsOff(p, {3, 4, 5, 6});
    // The default of 150 equals row 1's delay filterFreq.
    writeSlider(p, 0, "Delay time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x43160000, 150),
                {{link(1, 13)}});
    // The default of 1.1 equals row 0's filterFreq and power. The 1 to 2 range never lets the
    // exponent drop below 1.
    writeSlider(p, 1, "Distort Power", F(0x3F800000, 1), F(0x40000000, 2), F(0x3F8CCCCD, 1.1),
                {{link(0, 13)}});
    // Row 1's mod A destination is row 1 itself, so the delay mixes into its own input. 10 / 100 =
    // 0.1 is the 0.099999994 stored there.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x41200000, 10),
                {{link(1, 18)}});
    // The default of 2800 equals row 2's low-pass filterFreq, within 30 to 7000.
    writeSlider(p, 3, "FiltFreq Hz", F(0x41F00000, 30), F(0x45DAC000, 7000), F(0x452F0000, 2800),
                {{link(2, 13)}});
    // 180 / 100 = 1.8 is written for row 1. Row 2's factor 1.89041 gives 180 × 1.89041 / 100 ≈
    // 3.4027, its stored 3.4027379.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43340000, 180),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25), F(0x3FF1F8F4, 1.89041)},
                 {link(2, 26), F(0x3FF1F8F4, 1.89041)}});
    // The default of 0 matches row 7's explicit row, which sets no chanOutAmp.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 283: Paraboost EQ
void writeParaboostEQ(ZrnPreset& p) {
    // No delay row is written, so maxDelaySamples is left out.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 64048176, .token = -1417674748});
    // The description repeats the program's purpose. Only two rows carry signal.
    writeTexts(p, kCategory, "Paraboost EQ",
               "Single Band Parametric Boost EQ");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = -3,
        .freq = F(0x40000000, 2), .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1),
        .quant = F(0x42C80000, 100), .power = F(0x40666666, 3.6),
        .envFolFract = F(0x3F7FF5B3, 0.9998428), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E9EB852, 0.31), F(0x3E9EB852, 0.31)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 1000 Hz, Q 1.0353; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass, .oct = -1,
        .freq = F(0x4102D010, 8.1757965), .TC = F(0x472C4400, 44100),
        .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x3F8484B6, 1.0353),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10),
        .quant = F(0x447A0000, 1000), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEF8, 0.99998426), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x443B8000, 750),
        .mod = {kModNone, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only rows 0 and 1 are written, and rows 2 to 7 are switched off. With no row 7 dry row, row
    // 0's plain stereo input serves as the dry path.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // The default of 1000 equals row 1's band-pass filterFreq, within 20 to 2000.
    writeSlider(p, 0, "Freq Hz", F(0x41A00000, 20), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(1, 13)}});
    // Field 14 matches filterQ directly. The default of 1.0353 is row 1's Q, in a 1 to 20 range.
    writeSlider(p, 1, "Filter Q Width", F(0x3F800000, 1), F(0x41A00000, 20), F(0x3F8484B6, 1.0353),
                {{link(1, 14)}});
    // 75 / 100 = 0.75 is written to both channels of row 1.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(1, 25)}, {link(1, 26)}});
    // This Dry Mix links row 0, not row 7. Its default of 31 gives 0.31, the dry level row 0
    // writes. It starts above zero, unlike most Dry Mix sliders here.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x41F80000, 31),
                {{link(0, 25)}, {link(0, 26)}});
}

// 284: PTrk -> RM -> DDL
void writePTrkRMDDL(ZrnPreset& p) {
    // This header alone uses different lastBuffer and disposedFlag values. The token is the same
    // as everywhere else.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 28086,
                    .disposedFlag = 1032565552, .token = -1417674748});
    // The name describes the chain of rows: pitch tracker, then ring modulator, then delay.
    writeTexts(p, kCategory, "PTrk -> RM -> DDL",
               "Ring mod that follows the original pitch.");
    // Row 0: stereo input, pitch tracker (periods 86 to 172 samples); mod A: frequency into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x463116CD, 11333.7),
        .filterFreq = F(0x43808000, 257), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40247AE1, 2.57), .phaseDist = F(0x40247AE1, 2.57),
        .quant = F(0x43808000, 257), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFBFE, 0.99993885), .pitchTrackInt = F(0x462D4C9A, 11091.15),
        .pitchTrackLow = 172, .pitchTrackHigh = 86, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x401EB852, 2.48), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3F028082, 0.5097734), F(0x3F028082, 0.5097734)},
        .pitch = {F(0x4389D000, 275.625), F(0x4389D000, 275.625)},
    });
    // Row 1: sine at 1 Hz, no process; mod A: ring modulation into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F800000, 1), .TC = F(0x45C0F000, 6174), .filterFreq = F(0x430C0000, 140),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FB33333, 1.4),
        .phaseDist = F(0x3FB33333, 1.4), .quant = F(0x430C0000, 140), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF8A5, 0.99988776), .pitchTrackInt = F(0x4489D000, 1102.5),
        .pitchTrackLow = 315, .pitchTrackHigh = 147, .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x40ADA145, 5.425936), F(0x40ADA145, 5.425936)},
        .pitch = {F(0xC3B8B648, -369.42407), F(0xC3B8B648, -369.42407)},
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = intPattern(132), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {3, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 210 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4610B400, 9261), .filterFreq = F(0x43520000, 210),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40066666, 2.1),
        .phaseDist = F(0x40066666, 2.1), .quant = F(0x43520000, 210), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFB18, 0.99992514), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E6DC5D5, 0.23219998), F(0x3E6DC5D5, 0.23219998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0, 1, 2, 4 and 5 are written and rows 3, 6 and 7 are off. Row 4 carries the plain input
    // that Dry Mix controls.
    writeRowsOff(p, {3, 6, 7});
    // The default of 257 equals row 0's filterFreq, within 50 to 500.
    writeSlider(p, 0, "PitchTrk Lo Hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43808000, 257),
                {{link(0, 13)}});
    // This slider links field 14 of row 0. Its 150 to 1000 range sits above the Lo slider's 50 to
    // 500.
    writeSlider(p, 1, "PitchTrk Hi Hz", F(0x43160000, 150), F(0x447A0000, 1000), F(0x43FE8000, 509),
                {{link(0, 14)}});
    // This slider links field 11 of row 0, with a range of 20 to 500.
    writeSlider(p, 2, "Tracker Time ms", F(0x41A00000, 20), F(0x43FA0000, 500), F(0x437B8000, 251.5),
                {{link(0, 11)}});
    // 248 / 100 = 2.48 is row 0's mod A amount. That mod sends the tracked frequency into row 1's
    // oscillator.
    writeSlider(p, 3, "LFO Mod Depth", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43780000, 248),
                {{link(0, 18)}});
    // 90 / 100 = 0.9 is written to both channels of row 2. Row 5's factor 0.258 gives 90 × 0.258 /
    // 100 = 0.2322, its stored 0.23219998. The links are not in channel order, but each names its
    // own field.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x42B40000, 90),
                {{link(2, 25)}, {link(5, 25), F(0x3E841893, 0.258)},
                 {link(5, 26), F(0x3E841893, 0.258)}, {link(2, 26)}});
    // 90 / 100 = 0.9 is written to both channels of row 4. Like Wet Mix, it starts at half of its
    // 180 range.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x42B40000, 90),
                {{link(4, 25)}, {link(4, 26)}});
}

// 285: Radio Prometheus
void writeRadioPrometheus(ZrnPreset& p) {
    // No delay row is written, so maxDelaySamples is left out.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 64048176, .token = -1417674748});
    // The description mentions only low-pass filtering. The rows below also apply a power stage, a
    // high-pass and an envelope follower.
    writeTexts(p, kCategory, "Radio Prometheus",
               "The signal is lowpass filtered to simulate telephone bandwidth.");
    // Row 0: stereo input, low-pass at 1800 Hz, Q 2; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x479B0A00, 79380), .filterFreq = F(0x44E10000, 1800),
        .filterQ = F(0x40000000, 2), .DCoffset = F(0x41900000, 18), .phaseDist = F(0x41900000, 18),
        .quant = F(0x44E10000, 1800), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF6E, 0.9999913), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 3000.01 Hz, Q 1; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x48013311, 132300.27),
        .filterFreq = F(0x453B8018, 3000.0059), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41F0001E, 30.000057), .phaseDist = F(0x41F0001E, 30.000057),
        .quant = F(0x453B8018, 3000.0059), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFA8, 0.99999475), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 2399.99 Hz, Q 1.5; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47CEB7E0, 105839.75),
        .filterFreq = F(0x4515FFE8, 2399.9941), .filterQ = F(0x3FC00000, 1.5),
        .DCoffset = F(0x41BFFFE1, 23.99994), .phaseDist = F(0x41BFFFE1, 23.99994),
        .quant = F(0x4515FFE8, 2399.9941), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF92, 0.99999344), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 3: no source, raised to the power 0.7; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x41F6F5C3, 30.87), .filterFreq = F(0x3F333333, 0.7),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3BE56041, 0.0069999998),
        .phaseDist = F(0x3BE56041, 0.0069999998), .quant = F(0x3F333333, 0.7),
        .power = F(0x3F333333, 0.7), .envFolFract = F(0x3F7A50DE, 0.97779644),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {6, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: stereo input, envelope follower over 15 ms; mod A: power into row 3; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5),
        .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModNone}, .dest = {3, 5},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: dry input.
    writeRow(p, 5, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 6: no source, high-pass at 300 Hz, Q 1; mod A: mix into row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x464EB801, 13230.001),
        .filterFreq = F(0x43960000, 300), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40400000, 3), .phaseDist = F(0x40400000, 3), .quant = F(0x43960000, 300),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFC91, 0.9999476),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {7, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: no source, low-pass at 5999.99 Hz, Q 1; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x488132F7, 264599.72),
        .filterFreq = F(0x45BB7FF3, 5999.9937), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x426FFFEF, 59.999935), .phaseDist = F(0x426FFFEF, 59.999935),
        .quant = F(0x45BB7FF3, 5999.9937), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFD4, 0.9999974), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41880000, 17), F(0x41880000, 17)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // All eight rows are written above, so this program has no writeRowsOff call. The default of
    // 300 equals row 6's high-pass filterFreq.
    writeSlider(p, 0, "HighPass FreqHz", F(0x41200000, 10), F(0x44160000, 600), F(0x43960000, 300),
                {{link(6, 13)}});
    // The default of 0.7 equals row 3's filterFreq and power, within 0.5 to 1.4. Row 4's mod A
    // reaches the same row's power with amount -1.
    writeSlider(p, 1, "Distort Power", F(0x3F000000, 0.5), F(0x3FB33333, 1.4), F(0x3F333333, 0.7),
                {{link(3, 13)}});
    // One cutoff slider sets four low-pass rows in fixed ratios. 1800 goes to row 0. 1800 ×
    // 1.33333 ≈ 2400 goes to row 2, 1800 × 1.66667 ≈ 3000.006 to row 1, and 1800 × 3.33333 ≈
    // 5999.99 to row 7. This is why those rows store values just off round numbers.
    writeSlider(p, 2, "LowPass Freq Hz", F(0x42480000, 50), F(0x463B8000, 12000), F(0x44E10000, 1800),
                {{link(0, 13)}, {link(2, 13), F(0x3FAAAA8F, 1.33333)},
                 {link(1, 13), F(0x3FD55571, 1.66667)}, {link(7, 13), F(0x40555547, 3.33333)}});
    // Q links scale the same way. 2 goes to row 0. 2 × 0.5 = 1 goes to rows 1, 6 and 7, and 2 ×
    // 0.75 = 1.5 goes to row 2. These match each row's written filterQ.
    writeSlider(p, 3, "Filter Q Slope", F(0x3F800000, 1), F(0x40800000, 4), F(0x40000000, 2),
                {{link(0, 14)}, {link(1, 14), F(0x3F000000, 0.5)},
                 {link(2, 14), F(0x3F400000, 0.75)}, {link(6, 14), F(0x3F000000, 0.5)},
                 {link(7, 14), F(0x3F000000, 0.5)}});
    // 1700 / 100 = 17 is written to both channels of row 7. Row 7 is the chain's last stage and
    // the only processed row with outputs enabled.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x453B8000, 3000), F(0x44D48000, 1700),
                {{link(7, 25)}, {link(7, 26)}});
    // Dry Mix links row 5, which holds this program's dryRow, since row 7 is used by the filter
    // chain.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(5, 25)}, {link(5, 26)}});
}

// 286: Ring Worm
void writeRingWorm(ZrnPreset& p) {
    // No delay row is written, so maxDelaySamples is left out.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 64048176, .token = -1417674748});
    // The description matches the row layout below. The envelope moves row 2's filter, and row 5
    // ring-modulates row 6.
    writeTexts(p, kCategory, "Ring Worm",
               "The signal's amplitude envelope modulates a lowpass filter, "
               "and there's some ring modulation..");
    // Row 1: stereo input, envelope follower over 15 ms; mod A: filter frequency into row 2;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5),
        .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FBB5D, 0.9989527), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, band-pass at 2984 Hz, Q 4.5; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4800829A, 131594.4),
        .filterFreq = F(0x453A8000, 2984), .filterQ = F(0x40900000, 4.5),
        .DCoffset = F(0x41EEB852, 29.84), .phaseDist = F(0x41EEB852, 29.84),
        .quant = F(0x453A8000, 2984), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFA8, 0.99999475), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x400CCCCD, 2.2), F(0x400CCCCD, 2.2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: triangle at 5.1 Hz (entered as a note), no process; mod A: ring modulation into row 6;
    // silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40A33333, 5.1), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModRing, kModNone}, .dest = {6, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 1, 2, 5, 6 and 7 are written, so rows 0, 3 and 4 are switched off. This is the only
    // program here whose row 0 is off.
    writeRowsOff(p, {0, 3, 4});
    // The default of 5.1 equals row 5's freq, in a 0.2 to 100 range.
    writeSlider(p, 0, "LFO Rate Hz", F(0x3E4CCCCD, 0.2), F(0x42C80000, 100), F(0x40A33333, 5.1),
                {{link(5, 8)}});
    // 100 / 100 = 1 is row 1's mod A amount into row 2's filter frequency. The default sits at the
    // top of its range.
    writeSlider(p, 1, "Wow Factor", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(1, 18)}});
    // The default of 2984 equals row 2's band-pass filterFreq, within 40 to 4000.
    writeSlider(p, 2, "Wow Freq.", F(0x42200000, 40), F(0x457A0000, 4000), F(0x453A8000, 2984),
                {{link(2, 13)}});
    // The default of 4.5 equals row 2's filterQ, within 1 to 10.
    writeSlider(p, 3, "Wow Q", F(0x3F800000, 1), F(0x41200000, 10), F(0x40900000, 4.5),
                {{link(2, 14)}});
    // 220 / 100 = 2.2 is written to both channels of row 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x435C0000, 220),
                {{link(2, 25)}, {link(2, 26)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 287: Spasms
void writeSpasms(ZrnPreset& p) {
    // This program uses the largest delay size, with a 45.3 ms delay.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description matches the rows below: row 0's saw moves row 1's delay, and rows 1 and 2
    // mix into each other.
    writeTexts(p, kCategory, "Spasms",
               "Saw LFO modulates delay inside a feedback loop, causing distortion, "
               "robotic and flanging effects.");
    // Row 0: saw at 5.4 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40ACCCCD, 5.4), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F0B851F, 0.545), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 1: stereo input, delay of 45.3 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44F9B75D, 1997.7301),
        .filterFreq = F(0x42353333, 45.3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3EE7EF9D, 0.45299998), .phaseDist = F(0x3EE7EF9D, 0.45299998),
        .quant = F(0x42353333, 45.3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FE944, 0.9996531), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F90E560, 1.132), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3FBD4FDE, 1.4789999), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, envelope follower over 472 ms; mod A: ring modulation into row 0;
    // silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x46A29E67, 20815.201),
        .filterFreq = F(0x43EC0000, 472), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40970A3D, 4.72), .phaseDist = F(0x40970A3D, 4.72),
        .quant = F(0x43EC0000, 472), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDD1, 0.9999667), .envFolThresh = F(0x3DCCCCCC, 0.099999994),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModRing, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3FA00000, 1.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2, 4 and 7 are written, so rows 3, 5 and 6 are switched off.
    writeRowsOff(p, {3, 5, 6});
    // 54.5 / 100 = 0.545 is row 0's mod A amount into row 1's delay time.
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x42700000, 60), F(0x425A0000, 54.5),
                {{link(0, 18)}});
    // The default of 45.3 equals row 1's delay filterFreq.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x43160000, 150), F(0x42353333, 45.3),
                {{link(1, 13)}});
    // 147.9 / 100 = 1.479 is row 2's return amount into row 1, stored as 1.4789999. The maximum of
    // 150 allows up to 1.5.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x4313E666, 147.9),
                {{link(2, 18)}});
    // 125 / 100 = 1.25 is row 4's mod A amount, which ring-modulates row 0 with row 4's envelope.
    writeSlider(p, 3, "RingMod Depth", F(0x00000000, 0), F(0x432A0000, 170), F(0x42FA0000, 125),
                {{link(4, 18)}});
    // The default of 472 equals row 4's filterFreq, the time given in its row comment. The range
    // is 10 to 500.
    writeSlider(p, 4, "EnvFol Time ms", F(0x41200000, 10), F(0x43FA0000, 500), F(0x43EC0000, 472),
                {{link(4, 13)}});
    // 75 / 100 = 0.75 is written to both channels of rows 1 and 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 288: Subtle Boings
void writeSubtleBoings(ZrnPreset& p) {
    // This program uses the largest delay size, although its delay is only 5.8 ms.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description matches the rows below: row 4's sine moves row 0's delay, and rows 0 and 1
    // form the loop.
    writeTexts(p, kCategory, "Subtle Boings",
               "Not very subtle boings caused by delay modulating a short "
               "delay inside a feedback loop.");
    // Row 0: stereo input, delay of 5.8 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x437FC7AF, 255.78001),
        .filterFreq = F(0x40B9999A, 5.8), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D6D9169, 0.058000002), .phaseDist = F(0x3D6D9169, 0.058000002),
        .quant = F(0x40B9999A, 5.8), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F4EA4, 0.9972937), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 0; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {0, 2},
        .modAmp = {F(0x3F381062, 0.719), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 8.004 Hz, no process; mod A: delay time into row 0; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x41001062, 8.004), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3D80346E, 0.0626), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 4 and 7 are written, so rows 2, 3, 5 and 6 are switched off.
    writeRowsOff(p, {2, 3, 5, 6});
    // The default of 5.8 equals row 0's delay filterFreq.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x40B9999A, 5.8),
                {{link(0, 13)}});
    // Row 1 mixes back into row 0, and row 0 mixes into row 1. 71.9 / 100 = 0.719 is row 1's
    // return amount.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x428FCCCD, 71.9),
                {{link(1, 18)}});
    // The default of 8.004 equals row 4's freq, within 0.5 to 12.
    writeSlider(p, 2, "Vibrato Rate Hz", F(0x3F000000, 0.5), F(0x41400000, 12), F(0x41001062, 8.004),
                {{link(4, 8)}});
    // 6.26 / 100 = 0.0626 is row 4's mod A amount into row 0's delay time.
    writeSlider(p, 3, "Vibrato Depth", F(0x00000000, 0), F(0x41A00000, 20), F(0x40C851EC, 6.26),
                {{link(4, 18)}});
    // 135 / 100 = 1.35 is written to both channels of rows 0 and 1.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43070000, 135),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 289: Super Flanger
void writeSuperFlanger(ZrnPreset& p) {
    // This program uses the 2-to-the-18th size. Its delays are 5.32 ms and about 8.43 ms.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description is the program name repeated.
    writeTexts(p, kCategory, "Super Flanger",
               "Super Flanger");
    // Row 0: saw at 0.7 Hz, sample and hold every 197 ms; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcSampHold, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F333333, 0.7), .initPhase = F(0x3DC49809, 0.09599311),
        .TC = F(0x4607BECD, 8687.7), .filterFreq = F(0x43450000, 197), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FFC28F5, 1.9699999), .phaseDist = F(0x3FFC28F5, 1.9699999),
        .quant = F(0x43450000, 197), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFAC5, 0.9999202), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F8C49BA, 1.096), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3DC49809, 0.09599311), F(0x3DC49809, 0.09599311)},
    });
    // Row 1: stereo input, delay of 5.32 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x436A9CAD, 234.61201),
        .filterFreq = F(0x40AA3D71, 5.32), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D59E83E, 0.0532), .phaseDist = F(0x3D59E83E, 0.0532),
        .quant = F(0x40AA3D71, 5.32), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F3EAA, 0.9970499), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F9DD2F2, 1.233), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EE66666, 0.45), F(0x3EE66666, 0.45)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 8.43172 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43B9EB63, 371.83896),
        .filterFreq = F(0x4106E855, 8.431722), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DACAE81, 0.084317215), .phaseDist = F(0x3DACAE81, 0.084317215),
        .quant = F(0x4106E855, 8.431722), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F85F3, 0.99813765), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3FC24DD3, 1.518), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EE66666, 0.45), F(0x3EE66666, 0.45)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, envelope follower over 25 ms; mod A: mod A amount into row 0; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4489D000, 1102.5),
        .filterFreq = F(0x41C80000, 25), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E800000, 0.25), .phaseDist = F(0x3E800000, 0.25),
        .quant = F(0x41C80000, 25), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FD6CF, 0.99937147), .envFolThresh = F(0x3DD4FDF3, 0.103999995),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModModA, kModNone}, .dest = {0, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2, 4 and 7 are written, so rows 3, 5 and 6 are switched off.
    writeRowsOff(p, {3, 5, 6});
    // 151.8 / 100 = 1.518 is row 2's return amount into row 1. The default equals the maximum.
    writeSlider(p, 0, "Feedback", F(0x00000000, 0), F(0x4317CCCD, 151.8), F(0x4317CCCD, 151.8),
                {{link(2, 18)}});
    // 123.3 / 100 = 1.233 is row 1's amount into row 2. The default also sits at the maximum.
    writeSlider(p, 1, "Feed- forward", F(0x00000000, 0), F(0x42F6999A, 123.3), F(0x42F6999A, 123.3),
                {{link(1, 18)}});
    // The default of 197 equals row 0's filterFreq, the hold time in row 0's comment.
    writeSlider(p, 2, "HoldTime ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43450000, 197),
                {{link(0, 13)}});
    // The default of 5.32 equals row 1's delay. The factor 1.58491 gives 5.32 × 1.58491 ≈ 8.4317,
    // row 2's delay of 8.431722.
    writeSlider(p, 3, "Delay time ms", F(0x00000000, 0), F(0x41A00000, 20), F(0x40AA3D71, 5.32),
                {{link(1, 13)}, {link(2, 13), F(0x3FCADE55, 1.58491)}});
    // 109.6 / 100 = 1.096 is row 0's mod A amount on row 1's delay time.
    writeSlider(p, 4, "DelayMod Depth", F(0x00000000, 0), F(0x42F00000, 120), F(0x42DB3333, 109.6),
                {{link(0, 18)}});
    // 45 / 100 = 0.45 is written to both channels of rows 1 and 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42340000, 45),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 290: The Blech
void writeTheBlech(ZrnPreset& p) {
    // No delay row is written, so maxDelaySamples is left out.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 64048176, .token = -1417674748});
    // The description matches the rows below: row 2's envelope moves row 3's filter, and row 3
    // filters a noise source.
    writeTexts(p, kCategory, "The Blech",
               "The amplitude envelope of the original sound modulates the "
               "noise filter cutoff.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, envelope follower over 30 ms; mod A: filter frequency into row 3;
    // silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44A56000, 1323),
        .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 3: noise, band-pass at 3000 Hz, Q 1; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x48013301, 132300.02),
        .filterFreq = F(0x453B8000, 3000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41F00000, 30), .phaseDist = F(0x41F00000, 30),
        .quant = F(0x453B8000, 3000), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFA8, 0.99999475), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {4, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E0F5C29, 0.14), F(0x3E0F5C29, 0.14)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0, 2 and 3 are written, so rows 1, 4, 5, 6 and 7 are switched off. Row 0 is the dry
    // path.
    writeRowsOff(p, {1, 4, 5, 6, 7});
    // The default of 3000 equals row 3's band-pass filterFreq, within 50 to 5000.
    writeSlider(p, 0, "Filt Freq Hz", F(0x42480000, 50), F(0x459C4000, 5000), F(0x453B8000, 3000),
                {{link(3, 13)}});
    // The default of 1 equals row 3's filterQ and is also the slider's minimum.
    writeSlider(p, 1, "Filter Q Slope", F(0x3F800000, 1), F(0x41200000, 10), F(0x3F800000, 1),
                {{link(3, 14)}});
    // The default of 30 equals row 2's filterFreq, the envelope time. The range is 1 to 60.
    writeSlider(p, 2, "EnvFol Time ms", F(0x3F800000, 1), F(0x42700000, 60), F(0x41F00000, 30),
                {{link(2, 13)}});
    // 100 / 100 = 1 is row 2's mod A amount into row 3's filter frequency. The default is at the
    // top.
    writeSlider(p, 3, "FiltMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(2, 18)}});
    // 14 / 100 = 0.14 is written to both channels of row 3, the noise level.
    writeSlider(p, 4, "Noise Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41600000, 14),
                {{link(3, 25)}, {link(3, 26)}});
    // 120 / 100 = 1.2 is row 0's written 1.1999999 on both channels.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00000, 120),
                {{link(0, 25)}, {link(0, 26)}});
}

// 291: The Cauldron
void writeTheCauldron(ZrnPreset& p) {
    // This program uses the 2-to-the-18th size. Its longest delay is row 1's 125 ms.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description gives no settings. The rows below pair a 125 ms delay with a band-pass loop.
    writeTexts(p, kCategory, "The Cauldron",
               "Very soupy. Great with drum loops.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EC00000, 0.375), F(0x3EC00000, 0.375)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 125 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45AC4400, 5512.5), .filterFreq = F(0x42FA0000, 125),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA00000, 1.25),
        .phaseDist = F(0x3FA00000, 1.25), .quant = F(0x42FA0000, 125), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF7C3, 0.9998743), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F408312, 0.752), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 556 Hz, Q 8; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x46BF8F34, 24519.602),
        .filterFreq = F(0x440B0000, 556), .filterQ = F(0x41000000, 8),
        .DCoffset = F(0x40B1EB85, 5.56), .phaseDist = F(0x40B1EB85, 5.56),
        .quant = F(0x440B0000, 556), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFE26, 0.99997175), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x40DA1CAB, 6.8159995), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F199999, 0.59999996)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: saw at 6.4 Hz, delay of 40 ms; mod A: filter frequency into row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40CCCCCD, 6.4), .initPhase = F(0x3D567750, 0.05235988),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {2, 5},
        .modAmp = {F(0x3F93D70A, 1.155), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3D567750, 0.05235988), F(0x3D567750, 0.05235988)},
    });
    // Rows 0, 1, 2 and 4 are written, so rows 3, 5, 6 and 7 are switched off. Row 0 is the dry
    // path.
    writeRowsOff(p, {3, 5, 6, 7});
    // The default of 125 equals row 1's delay. The range is only 120 to 130, so the echo time
    // barely moves.
    writeSlider(p, 0, "Echo Time ms", F(0x42F00000, 120), F(0x43020000, 130), F(0x42FA0000, 125),
                {{link(1, 13)}});
    // The default of 556 equals the filterFreq of row 2, which is a band-pass row. The range is
    // only 550 to 560.
    writeSlider(p, 1, "Lowpass Freq hz", F(0x44098000, 550), F(0x440C0000, 560), F(0x440B0000, 556),
                {{link(2, 13)}});
    // 681.6 / 100 = 6.816 is row 2's return amount into row 1, stored as 6.8159995. The range of
    // 660 to 681.6 puts the default at the top.
    writeSlider(p, 2, "Feedback", F(0x44250000, 660), F(0x442A6666, 681.6), F(0x442A6666, 681.6),
                {{link(2, 18)}});
    // The default of 6.4 equals row 4's freq, within 6 to 7.
    writeSlider(p, 3, "Filter LFO hz", F(0x40C00000, 6), F(0x40E00000, 7), F(0x40CCCCCD, 6.4),
                {{link(4, 8)}});
    // 115.5 / 100 = 1.155 is row 4's mod A amount into row 2's filter frequency. The default is at
    // the top.
    writeSlider(p, 4, "FilterMod Depth", F(0x42DC0000, 110), F(0x42E70000, 115.5), F(0x42E70000, 115.5),
                {{link(4, 18)}});
    // 75 / 100 = 0.75 is written to both channels of row 1 and to row 2's left channel. Row 2's
    // right channel has factor 0.8, giving 75 × 0.8 / 100 = 0.6. That is why row 2's chanOutAmp
    // pair is {0.75, 0.6}.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42960000, 75),
                {{link(1, 25)}, {link(2, 25)}, {link(2, 26), F(0x3F4CCCCD, 0.8)}, {link(1, 26)}});
    // 37.5 / 100 = 0.375 is row 0's level on both channels.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42160000, 37.5),
                {{link(0, 25)}, {link(0, 26)}});
}

// 292: WeirdChorus
void writeWeirdChorus(ZrnPreset& p) {
    // This program uses the largest delay size, with a 14 ms delay.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 64048176, .token = -1417674748});
    // The description gives no settings. The rows below sweep row 2's delay with a triangle.
    writeTexts(p, kCategory, "WeirdChorus",
               "Lots of pitch-shifting");
    // Row 0: triangle at 1 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F800000, 1), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3F800000, 1)},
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
        .chanOutAmp = {F(0x3F7AE147, 0.97999996), F(0x3F7AE147, 0.97999996)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 14 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x441A599A, 617.4), .filterFreq = F(0x41600000, 14),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E0F5C29, 0.14),
        .phaseDist = F(0x3E0F5C29, 0.14), .quant = F(0x41600000, 14), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FB677, 0.99887794), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3FCDD980, 1.6082001), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F7AE147, 0.97999996), F(0x3F7AE147, 0.97999996)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2 and 7 are written, so rows 3 to 6 are switched off.
    writeRowsOff(p, {3, 4, 5, 6});
    // The default of 1 equals row 0's freq, within 0.2 to 10.
    writeSlider(p, 0, "LFO Freq  hz", F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x3F800000, 1),
                {{link(0, 8)}});
    // The default of 14 equals row 2's delay filterFreq.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x41600000, 14),
                {{link(2, 13)}});
    // 20 / 100 = 0.2 is row 0's mod A amount, stored as 0.19999999.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x42480000, 50), F(0x41A00000, 20),
                {{link(0, 18)}});
    // 160.82 / 100 = 1.6082 is row 2's return amount into row 1. The maximum of 170 allows up to
    // 1.7.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x432A0000, 170), F(0x4320D1EC, 160.82),
                {{link(2, 18)}});
    // 98 / 100 = 0.98 is written to both channels of rows 1 and 2, stored as 0.97999996.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x42C40000, 98),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // The default of 0 matches row 7's dryRow zeros.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Writes the nineteen programs into consecutive slots starting at firstIndex. It returns the first
// slot after them, which can be passed as the next caller's firstIndex. The programs array must
// have room for firstIndex through firstIndex + 18, because nothing here checks bounds.
int32_t fillThirdPartyPresets(ZrnPreset* programs, int32_t firstIndex) {
    // The offsets 0 through 18 follow the order of the functions above and their bank-number
    // comments. Inserting a program means shifting every later offset.
    writeCopRadio(programs[firstIndex + 0]);
    writeEvilTriplets(programs[firstIndex + 1]);
    writeExtremeWowFlutter(programs[firstIndex + 2]);
    writeFlangerHell(programs[firstIndex + 3]);
    writeGrittyDelays(programs[firstIndex + 4]);
    writeHyPeRWaRp(programs[firstIndex + 5]);
    writeTarnival6(programs[firstIndex + 6]);
    writeTarnivalSine(programs[firstIndex + 7]);
    writePAEffect(programs[firstIndex + 8]);
    writeParaboostEQ(programs[firstIndex + 9]);
    writePTrkRMDDL(programs[firstIndex + 10]);
    writeRadioPrometheus(programs[firstIndex + 11]);
    writeRingWorm(programs[firstIndex + 12]);
    writeSpasms(programs[firstIndex + 13]);
    writeSubtleBoings(programs[firstIndex + 14]);
    writeSuperFlanger(programs[firstIndex + 15]);
    writeTheBlech(programs[firstIndex + 16]);
    writeTheCauldron(programs[firstIndex + 17]);
    writeWeirdChorus(programs[firstIndex + 18]);
    // 19 is the number of calls above. It must change whenever a program is added or removed, or
    // the next filler will overwrite or skip slots.
    return firstIndex + 19;
}
