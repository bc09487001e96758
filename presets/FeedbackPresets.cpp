// Feedback: delay loops. Two rows mix into each other, or one row into itself, so
// that the delayed signal comes round again; an oscillator, a swept band-pass
// filter or an envelope follower on the input moves the loop as it plays.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Every program below passes this to writeTexts as its category, so all eleven records that
// fillFeedbackPresets writes carry the same category text. It has to read exactly as this
// category's name in kFactoryCategories, since that name is also the text each record's
// categorySav holds.
constexpr char kCategory[] = "Feedback";

// 67: Alt Feedback
void writeAltFeedback(ZrnPreset& p) {
    // Alt Feedback is the only program here that sets lastBuffer and disposedFlag. The others name
    // just maxDelaySamples and leave every other header field out of the initializer. 524288 is
    // 2^19, the size nine of the eleven programs ask for.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // The arguments are the category, the program name, and the description shown to the user. The
    // name matches the numbered heading above the function.
    writeTexts(p, kCategory, "Alt Feedback",
               "Alternates between two flavors of feedback distortion.");
    // Row 0: square at 0.7 Hz, no process; mod A: delay time of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x3F333333, 0.7),
        .TC = F(0xC2306667, -44.100002), .filterFreq = F(0xBF800000, -1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBC23D70A, -0.01),
        .phaseDist = F(0xBC23D70A, -0.01), .quant = F(0xBF800000, -1), .power = F(0xBF800000, -1),
        .envFolFract = F(0x3F82071B, 1.0158418),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x405C2B99, 3.440161), F(0x405C2B99, 3.440161)},
    });
    // Row 1: stereo input, delay of 9 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43C67334, 396.90002), .filterFreq = F(0x41100000, 9), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DB851EB, 0.089999996), .phaseDist = F(0x3DB851EB, 0.089999996),
        .quant = F(0x41100000, 9), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F8DA6, 0.99825513),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F90E560, 1.132), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EA8F5C2, 0.32999998), F(0x3EA8F5C2, 0.32999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45C0F000, 6174), .filterFreq = F(0x430C0000, 140), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FB33333, 1.4), .phaseDist = F(0x3FB33333, 1.4),
        .quant = F(0x430C0000, 140), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF8A5, 0.99988776),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EA8F5C2, 0.32999998), F(0x3EA8F5C2, 0.32999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0–3 are written above, so rows 4–7 go here. In each program the eight rows 0–7 appear
    // exactly once, either in a writeRow call or in this list.
    writeRowsOff(p, {4, 5, 6, 7});
    // The slider arguments run: index, label, low end, high end, starting value, then links given
    // as (row, parameter). Parameter 18 lines up with the row's mod A amount scaled by 100. The
    // starting 100 here matches row 0's modAmp of 1, the depth of the square wave on row 1's
    // delay.
    writeSlider(p, 0, "DelayMod Depth", F(0x00000000, 0), F(0x43160000, 150), F(0x42C80000, 100),
                {{link(0, 18)}});
    // Parameter 13 lines up with the row's filterFreq, which on a delay row is the time in ms,
    // stored unscaled. The 9 here is row 1's filterFreq. Row 1 also holds 9 in quant, 0.09 (9 ÷
    // 100) in DCoffset and phaseDist, and 396.9 (9 × 44.1) in TC, so a new default has to change
    // all of these together.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x41C80000, 25), F(0x41100000, 9),
                {{link(1, 13)}});
    // This is row 2's mix amount back into row 1: 150 ÷ 100 = 1.5, its modAmp. Row 1's own amount
    // into row 2, 1.132, is fixed, and no slider reaches it.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x431B0000, 155), F(0x43160000, 150),
                {{link(2, 18)}});
    // Parameter 8 lines up with the row's freq, stored unscaled in Hz. The 0.7 is row 0's square
    // rate, and the 0.2–2 Hz range keeps it slow.
    writeSlider(p, 3, "Square Rate Hz", F(0x3E4CCCCD, 0.2), F(0x40000000, 2), F(0x3F333333, 0.7),
                {{link(0, 8)}});
    // One slider sets both output amounts of rows 1 and 2. Parameters 25 and 26 match the first
    // and second entries of chanOutAmp, and 33 ÷ 100 gives the 0.33 that all four hold.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42700000, 60), F(0x42040000, 33),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Row 3 is the dry path built by dryRow. Starting at 0 agrees with the two zero amounts passed
    // to dryRow, so the program opens fully wet. Wet and Dry share the 0–60 range.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x42700000, 60), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 68: Echo/Feedback 1
void writeEchoFeedback1(ZrnPreset& p) {
    // At the 44.1-per-millisecond scale TC uses, the 180 ms top of the Echo Time slider is 7938,
    // far below this size.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 2's filter is set to kProcBandPass, and row 4's sine sweeps its frequency. Row 1 is the
    // 150 ms delay, and the two rows mix into each other to form the loop.
    writeTexts(p, kCategory, "Echo/Feedback 1",
               "An echo loop in which the signal goes through a slowly-swept lowpass filter each "
               "time through, simulating recording tape feedback with a moving mic.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3DBE76C9, 0.093), F(0x3DBE76C9, 0.093)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 150 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF922, 0.9998952),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3DBE76C9, 0.093), F(0x3DBE76C9, 0.093)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 500 Hz; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x40400000, 3), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E199999, 0.14999999), F(0x3E199999, 0.14999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.3008 Hz, no process; mod A: filter frequency of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E9A0275, 0.3008),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3 is listed here rather than built with dryRow, so the dry signal comes from row 0's
    // outputs. Rows 0, 1, 2 and 4 are the ones written above.
    writeRowsOff(p, {3, 5, 6, 7});
    // This reaches row 1's delay, 150 ms, which row 1 also holds as 6615.0005 (150 × 44.1) in TC
    // and 1.5 in DCoffset. The range is a narrow 120–180 ms.
    writeSlider(p, 0, "Echo Time ms", F(0x42F00000, 120), F(0x43340000, 180), F(0x43160000, 150),
                {{link(1, 13)}});
    // Parameter 13 on row 2 is the centre of its band-pass. The 500 matches row 2's filterFreq and
    // quant, and row 2 keeps 5 (÷ 100) in DCoffset.
    writeSlider(p, 1, "Lowpass Freq hz", F(0x43E10000, 450), F(0x44098000, 550), F(0x43FA0000, 500),
                {{link(2, 13)}});
    // Row 2's mix amount into row 1: 300 ÷ 100 = 3, its modAmp. The starting value sits at the top
    // of the 250–300 range, so the slider can only lower it.
    writeSlider(p, 2, "Feedback", F(0x437A0000, 250), F(0x43960000, 300), F(0x43960000, 300),
                {{link(2, 18)}});
    // Row 4's sine runs at 0.3008 Hz, the value this slider starts at. Its mod A is what moves row
    // 2's filter frequency.
    writeSlider(p, 3, "Filter LFO hz",
                F(0x3E4CCCCD, 0.2), F(0x3ECCCCCD, 0.4), F(0x3E9A0275, 0.3008),
                {{link(4, 8)}});
    // 80 ÷ 100 = 0.8 (stored 0.79999995) is row 4's modAmp, the sweep depth. The 70–80 range keeps
    // it close to that.
    writeSlider(p, 4, "FilterMod Depth", F(0x428C0000, 70), F(0x42A00000, 80), F(0x42A00000, 80),
                {{link(4, 18)}});
    // A link with a second value carries a factor. Row 2's outputs hold 15 ÷ 100 = 0.15, while row
    // 1's hold 15 × 0.62 ÷ 100 = 0.093, exactly the amounts the rows were written with. Row 1's
    // links list parameter 26 before 25; each names its own parameter.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42000000, 32), F(0x41700000, 15),
                {{link(2, 25)}, {link(2, 26)}, {link(1, 26), F(0x3F1EB852, 0.62)},
                 {link(1, 25), F(0x3F1EB852, 0.62)}});
    // 9.3 ÷ 100 = 0.093 is row 0's output amount, the same as row 1's scaled wet share. At the
    // start, dry and row 1 are equal.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42000000, 32), F(0x4114CCCD, 9.3),
                {{link(0, 25)}, {link(0, 26)}});
}

// 69: Echo/Feedback 2
void writeEchoFeedback2(ZrnPreset& p) {
    // Same header as Echo/Feedback 1: only maxDelaySamples, at 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The row layout is that of Echo/Feedback 1, but the ranges are wider and the LFO is faster:
    // 0.6 Hz against 0.3008. Row 1's fixed send into row 2 is 0.5 here, against 0.8 there.
    writeTexts(p, kCategory, "Echo/Feedback 2",
               "Echo loop in which the signal goes through a slowly-swept bandpass filter each "
               "time through, simulating recording tape feedback with a moving mic.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F2147AE, 0.63), F(0x3F2147AE, 0.63)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 150 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF922, 0.9998952),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F2147AE, 0.63), F(0x3F2147AE, 0.63)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 499.99997 Hz; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43F9FFFF, 499.99997),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x409FFFFF, 4.9999995),
        .phaseDist = F(0x409FFFFF, 4.9999995), .quant = F(0x43F9FFFF, 499.99997),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x40400000, 3), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F2147AE, 0.63), F(0x3F2147AC, 0.6299999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.6 Hz, no process; mod A: filter frequency of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F19999A, 0.6),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // As in Echo/Feedback 1, rows 0, 1, 2 and 4 are written and the other four are listed here.
    writeRowsOff(p, {3, 5, 6, 7});
    // Row 1's delay, with 6615.0005 (150 × 44.1) in its TC. The 50–300 ms range is far wider than
    // Echo/Feedback 1's 120–180.
    writeSlider(p, 0, "Echo Time ms", F(0x42480000, 50), F(0x43960000, 300), F(0x43160000, 150),
                {{link(1, 13)}});
    // The starting value is 499.99997, not 500. It is the same bit pattern row 2 holds in
    // filterFreq and quant, and 4.9999995 (÷ 100) sits in its DCoffset.
    writeSlider(p, 1, "Bandpass Frq hz",
                F(0x41A00000, 20), F(0x447A0000, 1000), F(0x43F9FFFF, 499.99997),
                {{link(2, 13)}});
    // 300 ÷ 100 = 3 is row 2's modAmp into row 1. This range opens down to 0, where Echo/Feedback
    // 1 stops at 250.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43AF0000, 350), F(0x43960000, 300),
                {{link(2, 18)}});
    // Row 4's sine freq is 0.6 Hz, within a 0.1–1 Hz range.
    writeSlider(p, 3, "Filter LFO hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3F19999A, 0.6),
                {{link(4, 8)}});
    // 80 ÷ 100 = 0.8 is row 4's modAmp on row 2's filter frequency. Unlike Echo/Feedback 1, this
    // range starts at 0.
    writeSlider(p, 4, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42A00000, 80),
                {{link(4, 18)}});
    // The factor 0.9999998 on row 2's parameter 26 gives 63 × 0.9999998 ÷ 100, the 0.6299999 row 2
    // stores as its second output. Row 2's first output and both of row 1's get 63 ÷ 100 = 0.63.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42FA0000, 125), F(0x427C0000, 63),
                {{link(2, 25)}, {link(2, 26), F(0x3F7FFFFD, 0.9999998)}, {link(1, 25)},
                 {link(1, 26)}});
    // 63 ÷ 100 = 0.63 on row 0's outputs, so at the start the dry row and both wet rows are level.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42FA0000, 125), F(0x427C0000, 63),
                {{link(0, 25)}, {link(0, 26)}});
}

// 70: Echo/Feedback 3
void writeEchoFeedback3(ZrnPreset& p) {
    // 262144 (2^18) is half the size most programs here use. Only this program and Sitar Drone
    // choose it.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The description is the same as Echo/Feedback 2's, but the routing differs. Row 0 is itself a
    // 150 ms delay that goes to the outputs. Row 1, the other 150 ms delay, only feeds row 2 and
    // has no output button set.
    writeTexts(p, kCategory, "Echo/Feedback 3",
               "Echo loop in which the signal goes through a slowly-swept bandpass filter each "
               "time through, simulating recording tape feedback with a moving mic.");
    // Row 0: stereo input, delay of 150 ms; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF922, 0.9998952),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0xBF4CCCCC, -0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 150 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF922, 0.9998952),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 499.99997 Hz; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43F9FFFF, 499.99997),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x409FFFFF, 4.9999995),
        .phaseDist = F(0x409FFFFF, 4.9999995), .quant = F(0x43F9FFFF, 499.99997),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x40399999, 2.8999999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0xBF4CCCCC, -0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.25 Hz, no process; mod A: filter frequency of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E800000, 0.25),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 0, 1, 2 and 4 are written and these four are listed. There is no dryRow, so the Dry Mix
    // slider works on row 0, the delayed row.
    writeRowsOff(p, {3, 5, 6, 7});
    // Only row 1's delay is linked. Row 0's delay, also 150 ms, has no slider, so moving this one
    // sets the two delays apart. The range here opens down to 0.
    writeSlider(p, 0, "Echo Time ms", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(1, 13)}});
    // This is row 2's band-pass centre, stored as 499.99997 in both filterFreq and quant.
    writeSlider(p, 1, "Bandpass Frq Hz",
                F(0x41A00000, 20), F(0x447A0000, 1000), F(0x43F9FFFF, 499.99997),
                {{link(2, 13)}});
    // 290 ÷ 100 = 2.9 (stored 2.8999999) is row 2's mix amount into row 1. Row 1's amount into row
    // 2 is a fixed 0.4.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43960000, 300), F(0x43910000, 290),
                {{link(2, 18)}});
    // The 0.25 Hz matches row 4's sine, the one that sweeps row 2's filter.
    writeSlider(p, 3, "Filter LFO hz", F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3E800000, 0.25),
                {{link(4, 8)}});
    // 70 ÷ 100 = 0.7 is row 4's modAmp.
    writeSlider(p, 4, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x428C0000, 70),
                {{link(4, 18)}});
    // The -1 factor flips row 2's second output. A start of 80 gives 0.8 on the first and 80 × -1
    // ÷ 100 = -0.8 on the second, the pair row 2 was written with.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43200000, 160), F(0x42A00000, 80),
                {{link(2, 25)}, {link(2, 26), F(0xBF800000, -1)}});
    // The same inverted pair applies to row 0: 0.8 on the first output and -0.8 on the second,
    // matching row 0's chanOutAmp. Wet and Dry share the 0–160 range.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43200000, 160), F(0x42A00000, 80),
                {{link(0, 25)}, {link(0, 26), F(0xBF800000, -1)}});
}

// 71: Echo/Feedback Vibrato
void writeEchoFeedbackVibrato(ZrnPreset& p) {
    // The Echo Time slider's top, 500 ms, is 22050 at TC's scale of 44.1 per millisecond, still
    // well under this size.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The rows are laid out as in Echo/Feedback 1. Two things differ: row 4's sine runs at
    // 5.000002 Hz, and row 1's delay is 400 ms instead of 150.
    writeTexts(p, kCategory, "Echo/Feedback Vibrato",
               "An echo loop in which the signal goes through a slowly-swept lowpass filter each "
               "time through, simulating recording tape feedback with a moving mic.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECE5604, 0.403), F(0x3ECE5604, 0.403)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 400 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40800000, 4), .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFD6D, 0.9999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECE5604, 0.403), F(0x3ECE5604, 0.403)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 500 Hz; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3FE66666, 1.8), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F266666, 0.65)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 5.000002 Hz, no process; mod A: filter frequency of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00004, 5.000002),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F199999, 0.59999996), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Same layout as Echo/Feedback 1: rows 0, 1, 2 and 4 are written, and rows 3, 5, 6 and 7 are
    // listed.
    writeRowsOff(p, {3, 5, 6, 7});
    // 400 × 44.1 = 17640, row 1's TC. Row 1 also holds 400 in quant and 4 in DCoffset.
    writeSlider(p, 0, "Echo Time ms", F(0x42C80000, 100), F(0x43FA0000, 500), F(0x43C80000, 400),
                {{link(1, 13)}});
    // This is row 2's band-pass centre, 500, within a narrow 450–550.
    writeSlider(p, 1, "Lowpass Freq hz", F(0x43E10000, 450), F(0x44098000, 550), F(0x43FA0000, 500),
                {{link(2, 13)}});
    // 180 ÷ 100 = 1.8 is row 2's modAmp into row 1. Row 1's amount into row 2 is a fixed 0.8.
    writeSlider(p, 2, "Feedback", F(0x43160000, 150), F(0x43480000, 200), F(0x43340000, 180),
                {{link(2, 18)}});
    // 5.000002, not an exact 5, is the value stored in row 4's freq. The range reaches 20 Hz.
    writeSlider(p, 3, "Filter LFO hz",
                F(0x3E4CCCCD, 0.2), F(0x41A00000, 20), F(0x40A00004, 5.000002),
                {{link(4, 8)}});
    // 60 ÷ 100 = 0.6 (stored 0.59999996) is row 4's modAmp on row 2's filter frequency.
    writeSlider(p, 4, "FilterMod Depth", F(0x40000000, 2), F(0x42A00000, 80), F(0x42700000, 60),
                {{link(4, 18)}});
    // The factors work as in Echo/Feedback 1: 65 ÷ 100 = 0.65 on row 2's outputs and 65 × 0.62 ÷
    // 100 = 0.403 on row 1's, both matching the rows.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42820000, 65),
                {{link(2, 25)}, {link(2, 26)}, {link(1, 26), F(0x3F1EB852, 0.62)},
                 {link(1, 25), F(0x3F1EB852, 0.62)}});
    // 40.3 ÷ 100 = 0.403 is row 0's output, equal to row 1's scaled wet share at the start.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42213333, 40.3),
                {{link(0, 25)}, {link(0, 26)}});
}

// 72: EnvFol->Feedback
void writeEnvFolFeedback(ZrnPreset& p) {
    // Only maxDelaySamples is set. The Delay Time slider tops out at 100 ms.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0's envelope follower drives mod A of row 2 (kModModA), so the input level raises and
    // lowers row 2's feedback amount, not the signal itself. Row 0 has no output button set.
    writeTexts(p, kCategory, "EnvFol->Feedback",
               "The sound's amplitude envelope controls the depth of the feedback, for various "
               "robotic or metallic aftereffects. DelayTime controls pitch.");
    // Row 0: stereo input, envelope follower over 5.018 ms; mod A: mod A amount of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x435D4B38, 221.29382), .filterFreq = F(0x40A09375, 5.018),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D4D898B, 0.05018),
        .phaseDist = F(0x3D4D898B, 0.05018), .quant = F(0x40A09375, 5.018),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F330C, 0.99687266),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModModA, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x40399999, 2.8999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 30.000002 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56001, 1323.0001), .filterFreq = F(0x41F00001, 30.000002),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E99999A, 0.3),
        .phaseDist = F(0x3E99999A, 0.3), .quant = F(0x41F00001, 30.000002),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FDC28F5, 1.7199999), F(0x3FDC28F5, 1.7199999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FDC28F5, 1.7199999), F(0x3FDC28F5, 1.7199999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0–3 are written, row 3 by dryRow, and rows 4–7 are listed.
    writeRowsOff(p, {4, 5, 6, 7});
    // 30.000002 × 44.1 gives the 1323.0001 in row 1's TC, and 0.3 sits in its DCoffset. The range
    // opens at 0 ms.
    writeSlider(p, 0, "Delay Time ms",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x41F00001, 30.000002),
                {{link(1, 13)}});
    // Row 2's base mix amount back into row 1 is 100 ÷ 100 = 1. Row 0's envelope moves this same
    // amount through kModModA.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(2, 18)}});
    // Parameter 13 on row 0 is the follower time in ms: 5.018, with 221.29382 (5.018 × 44.1) in TC
    // and 0.05018 in DCoffset.
    writeSlider(p, 2, "EnvFol Time ms", F(0x3F800000, 1), F(0x42480000, 50), F(0x40A09375, 5.018),
                {{link(0, 13)}});
    // Parameter 14 lines up with the row's envFolThresh. Row 0's spec here gives no envFolThresh,
    // and this slider starts at 0 to go with it.
    writeSlider(p, 3, "EnvFol Thresh", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(0, 14)}});
    // 290 ÷ 100 = 2.9 (stored 2.8999999) is row 0's modAmp, how far the envelope moves row 2's
    // feedback amount.
    writeSlider(p, 4, "Env->FB Depth", F(0x00000000, 0), F(0x43960000, 300), F(0x43910000, 290),
                {{link(0, 18)}});
    // 172 ÷ 100 = 1.72 (stored 1.7199999) goes on both outputs of rows 1 and 2. The range reaches
    // 260.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43820000, 260), F(0x432C0000, 172),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // It starts at 0, as dryRow(0, 0) wrote row 3. Wet and Dry share the 0–260 range.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43820000, 260), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 73: EnvFol->Feedback2
void writeEnvFolFeedback2(ZrnPreset& p) {
    // Same header as EnvFol->Feedback: only maxDelaySamples, at 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The routing is that of EnvFol->Feedback. The numbers differ: a 47.7 ms delay, a 0.747
    // follower threshold, and a feedback amount of 0.8 instead of 1.
    writeTexts(p, kCategory, "EnvFol->Feedback2",
               "The sound's amplitude envelope controls the depth of the feedback, for various "
               "robotic or metallic aftereffects. DelayTime controls pitch.");
    // Row 0: stereo input, envelope follower over 5.018 ms; mod A: mod A amount of row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x435D4B38, 221.29382), .filterFreq = F(0x40A09375, 5.018),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D4D898B, 0.05018),
        .phaseDist = F(0x3D4D898B, 0.05018), .quant = F(0x40A09375, 5.018),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F330C, 0.99687266),
        .envFolThresh = F(0x3F3F3B64, 0.747),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModModA, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x40333333, 2.8), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 47.699997 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4503791F, 2103.57), .filterFreq = F(0x423ECCCC, 47.699997),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EF43957, 0.47699997),
        .phaseDist = F(0x3EF43957, 0.47699997), .quant = F(0x423ECCCC, 47.699997),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FEA69, 0.99967057),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // As in EnvFol->Feedback, rows 0–3 are written and rows 4–7 are listed.
    writeRowsOff(p, {4, 5, 6, 7});
    // 47.699997 × 44.1 = 2103.57, row 1's TC, with 0.47699997 in DCoffset.
    writeSlider(p, 0, "Delay Time ms",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x423ECCCC, 47.699997),
                {{link(1, 13)}});
    // 80 ÷ 100 = 0.8 (stored 0.79999995) is row 2's mix amount back into row 1.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42A00000, 80),
                {{link(2, 18)}});
    // Row 0's follower time is 5.018 ms, the same as in EnvFol->Feedback, with TC 221.29382.
    writeSlider(p, 2, "EnvFol Time ms", F(0x3F800000, 1), F(0x42480000, 50), F(0x40A09375, 5.018),
                {{link(0, 13)}});
    // 74.7 ÷ 100 = 0.747 is the envFolThresh this program writes into row 0. Of the three EnvFol
    // programs, only this one starts with a threshold above zero.
    writeSlider(p, 3, "EnvFol Thresh", F(0x00000000, 0), F(0x42C80000, 100), F(0x42956666, 74.7),
                {{link(0, 14)}});
    // 280 ÷ 100 = 2.8 is row 0's modAmp on row 2's mod A amount.
    writeSlider(p, 4, "Env->FB Depth", F(0x00000000, 0), F(0x43960000, 300), F(0x438C0000, 280),
                {{link(0, 18)}});
    // 135 ÷ 100 = 1.35 goes on both outputs of rows 1 and 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x43070000, 135),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // It starts at 0, as dryRow(0, 0) wrote row 3. Wet and Dry share the 0–180 range.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 74: EnvFol->Feedback3
void writeEnvFolFeedback3(ZrnPreset& p) {
    // Same header again: only maxDelaySamples, at 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Here the follower's mod A targets row 1's delay time (kModDelay), not row 2's amount. Level
    // changes move the delay, while row 2's feedback amount stays where its slider puts it.
    writeTexts(p, kCategory, "EnvFol->Feedback3",
               "The sound's amplitude envelope controls the feedback's delay time, for various "
               "robotic or metallic effects. DelayTime controls pitch.");
    // Row 0: stereo input, envelope follower over 50 ms; mod A: delay time of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FEB67, 0.9996857),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3E99999A, 0.3), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 30.000002 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56001, 1323.0001), .filterFreq = F(0x41F00001, 30.000002),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E99999A, 0.3),
        .phaseDist = F(0x3E99999A, 0.3), .quant = F(0x41F00001, 30.000002),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3FD99999, 1.6999999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0–3 are written, row 3 by dryRow, and rows 4–7 are listed.
    writeRowsOff(p, {4, 5, 6, 7});
    // Row 0's follower time is 50 ms, with 2205 (50 × 44.1) in TC and 0.5 in DCoffset. The range
    // is 10–100 ms.
    writeSlider(p, 0, "EnvFol Time ms", F(0x41200000, 10), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 13)}});
    // Row 0's spec names no envFolThresh here, and this slider starts at 0 to go with it.
    writeSlider(p, 1, "EnvFol Thresh", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(0, 14)}});
    // Link (0, 18) is row 0's modAmp: 30.000002 ÷ 100 = 0.3, the depth of the follower on row 1's
    // delay. It starts at the same figure as Delay Time, but the two sliders reach different
    // parameters.
    writeSlider(p, 2, "DelayMod Depth",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x41F00001, 30.000002),
                {{link(0, 18)}});
    // Row 1's delay is 30.000002 ms, with TC 1323.0001 and 0.3 in DCoffset.
    writeSlider(p, 3, "Delay Time ms",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x41F00001, 30.000002),
                {{link(1, 13)}});
    // 170 ÷ 100 = 1.7 (stored 1.6999999) is row 2's mix back into row 1. Row 1's amount into row 2
    // is a fixed 1.
    writeSlider(p, 4, "Feedback", F(0x00000000, 0), F(0x432F0000, 175), F(0x432A0000, 170),
                {{link(2, 18)}});
    // 82.5 ÷ 100 = 0.825 goes on both outputs of rows 1 and 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43610000, 225), F(0x42A50000, 82.5),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // It starts at 0, as dryRow(0, 0) wrote row 3. Wet and Dry share the 0–225 range.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43610000, 225), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 75: Sitar Drone
void writeSitarDrone(ZrnPreset& p) {
    // 262144, as in Echo/Feedback 3. The delay in this program never passes the slider's 20 ms.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Row 1 is a delay with no source of its own, and its mod A mixes back into row 1 itself. Row
    // 0 brings the input into it at a fixed 0.15 and also sends the input straight out.
    writeTexts(p, kCategory, "Sitar Drone",
               "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time "
               "controls the drone pitch. Scale back delay input to avoid clipping.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3E199999, 0.14999999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 7 ms; mod A: mix into itself; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x439A599A, 308.7), .filterFreq = F(0x40E00000, 7), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D8F5C29, 0.07), .phaseDist = F(0x3D8F5C29, 0.07),
        .quant = F(0x40E00000, 7), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F6D03, 0.99775714),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3FFD70A3, 1.9799999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FCCCCCC, 1.5999999), F(0x3FCCCCCC, 1.5999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only rows 0 and 1 are written, and rows 2–7 are listed. There is no dryRow, so row 0's own
    // outputs carry the dry signal.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // 7 × 44.1 = 308.7, row 1's TC, with 0.07 in DCoffset. The range is 0.5–20 ms.
    writeSlider(p, 0, "Delay Time ms", F(0x3F000000, 0.5), F(0x41A00000, 20), F(0x40E00000, 7),
                {{link(1, 13)}});
    // Link (1, 18) is row 1's mix amount into itself: 198 ÷ 100 = 1.98 (stored 1.9799999). The
    // slider starts at the top of its 150–198 range, so it can only be lowered.
    writeSlider(p, 1, "Feedback", F(0x43160000, 150), F(0x43460000, 198), F(0x43460000, 198),
                {{link(1, 18)}});
    // 160 ÷ 100 = 1.6 (stored 1.5999999) goes on both of row 1's outputs.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x435C0000, 220), F(0x43200000, 160),
                {{link(1, 25)}, {link(1, 26)}});
    // 75 ÷ 100 = 0.75 goes on row 0's outputs. Row 0's send into row 1, 0.15, has no slider. Wet
    // and Dry share the 0–220 range.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x435C0000, 220), F(0x42960000, 75),
                {{link(0, 25)}, {link(0, 26)}});
}

// 76: Sitar Drone Sweep
void writeSitarDroneSweep(ZrnPreset& p) {
    // Unlike Sitar Drone, this program asks for 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // This adds a third row to Sitar Drone's two. Row 2's very slow sine, raised to the power 1,
    // moves row 1's delay time.
    writeTexts(p, kCategory, "Sitar Drone Sweep",
               "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time "
               "controls the drone pitch. Scale back delay input to avoid clipping.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3E199999, 0.14999999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 10 ms; mod A: mix into itself; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43DC8001, 441.00003), .filterFreq = F(0x41200000, 10),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F9913, 0.9984295),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3FFD70A3, 1.9799999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine at 0.049999997 Hz (shown in BPM), raised to the power 1; mod A: delay time of row
    // 1; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3D4CCCCC, 0.049999997),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kFreqBtnS = 1, .kHzRptsS = 3,
    });
    // Rows 0–2 are written and rows 3–7 are listed.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Row 1 runs at 10 ms, giving 441.00003 in TC and 0.099999994 in DCoffset, against Sitar
    // Drone's 7.
    writeSlider(p, 0, "Delay Time ms", F(0x3F000000, 0.5), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(1, 13)}});
    // 198 ÷ 100 = 1.98 is row 1's mix into itself, the same as in Sitar Drone.
    writeSlider(p, 1, "Feedback", F(0x43160000, 150), F(0x43460000, 198), F(0x43460000, 198),
                {{link(1, 18)}});
    // The slider reads in BPM while row 2 stores Hz: 2.9999998 BPM ÷ 60 gives the 0.049999997 Hz
    // in row 2's freq. In this program only row 2 sets fBtn and kHzRptsS to 3 instead of 1, and
    // those go with this BPM reading.
    writeSlider(p, 2, "LFO Rate BPM", F(0x00000000, 0), F(0x42700000, 60), F(0x403FFFFF, 2.9999998),
                {{link(2, 8)}});
    // 50 ÷ 100 = 0.5 is row 2's modAmp on row 1's delay time. The slider starts at its top.
    writeSlider(p, 3, "Delay Mod Depth", F(0x00000000, 0), F(0x42480000, 50), F(0x42480000, 50),
                {{link(2, 18)}});
    // 80 ÷ 100 = 0.8 (stored 0.79999995) goes on both of row 1's outputs.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(1, 25)}, {link(1, 26)}});
    // 115 ÷ 100 = 1.15 goes on row 0's outputs. Wet and Dry share the 0–200 range.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E60000, 115),
                {{link(0, 25)}, {link(0, 26)}});
}

// 77: Sitar Drone Vibrato
void writeSitarDroneVibrato(ZrnPreset& p) {
    // Same header as Sitar Drone Sweep: only maxDelaySamples, at 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The rows are the same three as in Sitar Drone Sweep. The difference is row 2's sine: about 4
    // Hz, read in Hz, at a depth of 0.01 against 0.5.
    writeTexts(p, kCategory, "Sitar Drone Vibrato",
               "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time "
               "controls the drone pitch. Scale back delay input to avoid clipping.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3E199999, 0.14999999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 10 ms; mod A: mix into itself; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43DC8001, 441.00003), .filterFreq = F(0x41200000, 10),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F9913, 0.9984295),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3FFD70A3, 1.9799999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: sine at 3.9999998 Hz, raised to the power 1; mod A: delay time of row 1; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x407FFFFF, 3.9999998),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3C23D70A, 0.01), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 0–2 are written and rows 3–7 are listed.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Row 1's delay is 10 ms, with TC 441.00003.
    writeSlider(p, 0, "Delay Time ms", F(0x3F000000, 0.5), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(1, 13)}});
    // 198 ÷ 100 = 1.98 is row 1's mix into itself.
    writeSlider(p, 1, "Feedback", F(0x43160000, 150), F(0x43460000, 198), F(0x43460000, 198),
                {{link(1, 18)}});
    // This is plain Hz: 3.9999998 matches row 2's freq directly, with fBtn and kHzRptsS left at 1.
    writeSlider(p, 2, "LFO Freq Hz", F(0x00000000, 0), F(0x41A00000, 20), F(0x407FFFFF, 3.9999998),
                {{link(2, 8)}});
    // 1 ÷ 100 = 0.01 is row 2's modAmp on row 1's delay. The 0–10 range keeps that amount at 0.1
    // or less.
    writeSlider(p, 3, "Delay Mod Depth", F(0x00000000, 0), F(0x41200000, 10), F(0x3F800000, 1),
                {{link(2, 18)}});
    // 180 ÷ 100 = 1.8 goes on both of row 1's outputs.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43340000, 180),
                {{link(1, 25)}, {link(1, 26)}});
    // 90 ÷ 100 = 0.9 goes on row 0's outputs. Wet and Dry share the 0–300 range.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42B40000, 90),
                {{link(0, 25)}, {link(0, 26)}});
}

}  // namespace

// Writes the eleven Feedback programs into programs[firstIndex] through programs[firstIndex + 10],
// in the order of the numbered headings 67–77. It returns firstIndex + 11 so the next filler
// starts right after. The caller must pass an array with at least firstIndex + 11 slots.
int32_t fillFeedbackPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Each writer takes its slot by reference. The zero fill the header describes is already in
    // place before any of them runs.
    writeAltFeedback(programs[firstIndex + 0]);
    writeEchoFeedback1(programs[firstIndex + 1]);
    writeEchoFeedback2(programs[firstIndex + 2]);
    // Echo/Feedback 3 is the one echo loop whose row 0 is a delay and whose outputs carry inverted
    // second channels.
    writeEchoFeedback3(programs[firstIndex + 3]);
    writeEchoFeedbackVibrato(programs[firstIndex + 4]);
    // The three EnvFol programs share one routing: row 0 follows the input, rows 1 and 2 form the
    // loop, and row 3 is the dry path.
    writeEnvFolFeedback(programs[firstIndex + 5]);
    writeEnvFolFeedback2(programs[firstIndex + 6]);
    writeEnvFolFeedback3(programs[firstIndex + 7]);
    // The last three slots hold the Sitar Drone programs, each built around row 1 mixing into
    // itself.
    writeSitarDrone(programs[firstIndex + 8]);
    writeSitarDroneSweep(programs[firstIndex + 9]);
    writeSitarDroneVibrato(programs[firstIndex + 10]);
    // The 11 must equal the number of calls above. Adding or removing a program means changing it
    // and the bank total, kFactoryProgramCount (354), along with it.
    return firstIndex + 11;
}
