// Filter Utilities: plain low-pass, high-pass and band-pass filters with wet and
// dry levels, filters in series and in parallel banks, a comb filter and
// envelope-driven noise reduction.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Category text shared by all sixteen programs in this file. Every writer below passes it as the
// first text to writeTexts, so changing it here moves the whole bank under one new heading.
constexpr char kCategory[] = "Filter Utilities";

// 105: Bandpass
void writeBandpass(ZrnPreset& p) {
    // Each writer keeps the same order: header, texts, the rows it uses, a writeRowsOff call for
    // the rest where needed, then sliders numbered from 0. Every program except Cardboard Tube
    // asks for a one-sample delay size, since it is the only one with a delay row. Each float
    // pairs a stored bit pattern with its decimal for the reader, so an edit has to change both
    // together or the two will disagree.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0 filters the stereo input and sends it to both outputs at 0.84. Row 1 is a dry row
    // whose two gains are passed in as 0, so at load only row 0 carries a nonzero output gain.
    writeTexts(p, kCategory, "Bandpass",
               "Second-order bandpass filter. ");
    // Row 0: stereo input, band-pass at 500.00003 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4401, 22050.002), .filterFreq = F(0x43FA0001, 500.00003),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0001, 500.00003), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F570A3D, 0.84), F(0x3F570A3D, 0.84)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: dry input.
    writeRow(p, 1, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Together with rows 0 and 1 this covers all eight rows exactly once. Every program in this
    // file accounts for rows 0 to 7 this way, either through writeRow or through writeRowsOff.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Field 13 is the linked row's filterFreq. The three floats are lowest, highest and starting
    // value, and the start uses the same bit pattern as row 0's stored cutoff. In the stored rows,
    // TC is cutoff × 44.1 (500 gives 22050.002), DCoffset and phaseDist are cutoff / 100 (5), and
    // quant equals the cutoff. A new default cutoff written here alone would leave those fields
    // out of step.
    writeSlider(p, 0, "Cutoff Freq Hz",
                F(0x41A00000, 20), F(0x459C4000, 5000), F(0x43FA0001, 500.00003),
                {{link(0, 13)}});
    // Field 14 is the row's filterQ. The start of 1 equals row 0's stored Q, and the range 1 to
    // 100 keeps the Q at or above 1.
    writeSlider(p, 1, "Q Slope", F(0x3F800000, 1), F(0x42C80000, 100), F(0x3F800000, 1),
                {{link(0, 14)}});
    // Fields 25 and 26 are the row's left and right output gains, and slider values sit 100 times
    // above them. The start of 84 stands beside chanOutAmp 0.84 on both sides, and by the same
    // ratio the top of 300 reaches a gain of 3. Both sides move together because both fields are
    // linked.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42A80000, 84),
                {{link(0, 25)}, {link(0, 26)}});
    // Dry Mix drives row 1's two gains. Its start of 0 agrees with the two zero gains handed to
    // dryRow, so the slider and the stored row begin in step.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}});
}

// 106: BS Filter
void writeBSFilter(ZrnPreset& p) {
    // Both used rows read the same stereo input with no processing and have both output buttons
    // set. Row 0 sends it at +1 on each side and row 1 at -1, so at load the two rows carry equal
    // and opposite gains.
    writeHeader(p, {.maxDelaySamples = 1});
    // Only the texts and the single slider tell this program apart from a plain pass-through. Its
    // sound comes from the sign of the gains in rows 0 and 1, not from a filter process.
    writeTexts(p, kCategory, "BS Filter",
               "BS Filter automatically removes lies from politician's speeches.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0xBF800000, -1), F(0xBF800000, -1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off, so the program is just the two opposed input rows.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Only row 0's gains move, and row 1 stays at -1. At the start of 100 row 0 is at 1, exactly
    // opposite row 1. At 50 row 0 drops to 0.5 against row 1's -1. At 0 only row 1's inverted copy
    // has a nonzero gain. The slider never reaches past 100, so row 0 never outweighs row 1.
    writeSlider(p, 0, "% BS Reduction", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 25)}, {link(0, 26)}});
}

// 107: Cardboard Tube
void writeCardboardTube(ZrnPreset& p) {
    // This is the only header here with a delay size above one sample, matching the only
    // kProcDelay row in the file (row 1). The Delay Time slider tops out at 10. In the 44.1 ratio
    // the rows keep between filterFreq and TC, that gives a TC of 441, far below this size.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 mixes the input into row 2. Row 2 mixes into row 1 (the delay) and row 6 (low-pass, Q
    // 0.1). Row 1 mixes back into row 2 at -1, closing a loop between rows 1 and 2. Only rows 0
    // and 6 have output buttons set, and row 0's gains start at 0, so at load the output comes
    // from row 6 at 4.4.
    writeTexts(p, kCategory, "Cardboard Tube",
               "Simple physical model of an 11-inch cardboard tube. Feedback controls comb filter "
               "resonance; delay time varies length of tube.");
    // Row 0: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 3.1999998 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x430D1EB8, 141.12), .filterFreq = F(0x404CCCCC, 3.1999998),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D03126E, 0.031999998),
        .phaseDist = F(0x3D03126E, 0.031999998), .quant = F(0x404CCCCC, 3.1999998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7EBEE4, 0.99510026),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F2AC082, 0.66699994), F(0x3F2AC082, 0.66699994)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 1; mod B: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, low-pass at 349.99997 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46712C00, 15435), .filterFreq = F(0x43AEFFFF, 349.99997),
        .filterQ = F(0x3DCCCCCD, 0.1), .DCoffset = F(0x405FFFFE, 3.4999995),
        .phaseDist = F(0x405FFFFE, 3.4999995), .quant = F(0x43AEFFFF, 349.99997),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFD0F, 0.9999551),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x408CCCCD, 4.4), F(0x408CCCCD, 4.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6 holds the low-pass stage, so it is missing from the off list while rows 3, 4, 5 and 7
    // are switched off.
    writeRowsOff(p, {3, 4, 5, 7});
    // The delay row stores its time in filterFreq, 3.1999998, which is also this slider's start.
    // Row 1 keeps the same ratios as the filter rows: TC 141.12 is 3.2 × 44.1, and DCoffset
    // 0.031999998 is 3.2 / 100. Moving the slider from 0 to 10 covers delay rows from zero up to
    // three times the default.
    writeSlider(p, 0, "Delay Time ms",
                F(0x00000000, 0), F(0x41200000, 10), F(0x404CCCCC, 3.1999998),
                {{link(1, 13)}});
    // Field 18 is row 1's first modAmp, stored as -1, the amount row 1 mixes back into row 2. The
    // slider keeps the 100-to-1 ratio: -100 gives -1, -120 gives -1.2, and 0 sets the return to
    // nothing. Because the whole range is at or below zero, the return stays inverted or zero
    // while set through this slider.
    writeSlider(p, 1, "Feedback", F(0xC2F00000, -120), F(0x00000000, 0), F(0xC2C80000, -100),
                {{link(1, 18)}});
    // Cutoff of the row 6 low-pass, 10 to 1000 Hz, starting at the stored 349.99997. Row 6's TC of
    // 15435 is 350 × 44.1, and its DCoffset of 3.4999995 is 350 / 100.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x41200000, 10), F(0x447A0000, 1000), F(0x43AEFFFF, 349.99997),
                {{link(6, 13)}});
    // Row 6's Q, 0.1 to 0.5. It starts at the stored 0.1, the very bottom of its range, so the
    // slider can only raise it from the default.
    writeSlider(p, 3, "Lowpass Q", F(0x3DCCCCCD, 0.1), F(0x3F000000, 0.5), F(0x3DCCCCCD, 0.1),
                {{link(6, 14)}});
    // Wet Mix sets both gains of row 6, the only output of the loop. The start of 440 pairs with
    // the stored 4.4, and the top of 800 allows 8.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x43DC0000, 440),
                {{link(6, 25)}, {link(6, 26)}});
    // Dry Mix sets row 0's gains, starting at 0 like the stored chanOutAmp. Row 0's output buttons
    // are on, so raising this adds the unprocessed input beside row 6. It does not change row 0's
    // mod into row 2, since only fields 25 and 26 are linked.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x00000000, 0),
                {{link(0, 25)}, {link(0, 26)}});
}

// 108: DC Offset Filter
void writeDCOffsetFilter(ZrnPreset& p) {
    // Three high-pass rows at 10 Hz and Q 1 run in series. Row 0 takes the input and mixes into
    // row 1 at 2, and row 1 mixes into row 2 at 2. Only row 2 has output buttons, at 1.1999999 on
    // each side. Each stage keeps TC 441.00003 (10 × 44.1) and DCoffset 0.099999994 (10 / 100).
    writeHeader(p, {.maxDelaySamples = 1});
    // Rows 0 and 1 hold gains of 1 but no output buttons, so in this program they only feed the
    // next stage through their mods.
    writeTexts(p, kCategory, "DC Offset Filter",
               "6th-order filter for eliminating DC offsets.");
    // Row 0: stereo input, high-pass at 10 Hz; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x43DC8001, 441.00003), .filterFreq = F(0x41200000, 10),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F9913, 0.9984295),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, high-pass at 10 Hz; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43DC8001, 441.00003), .filterFreq = F(0x41200000, 10),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F9913, 0.9984295),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, high-pass at 10 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43DC8001, 441.00003), .filterFreq = F(0x41200000, 10),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F9913, 0.9984295),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only rows 0 to 2 are used; rows 3 to 7 are switched off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // One slider moves the cutoff of all three stages, so the cascade stays at a single shared
    // frequency. For example, 20 puts rows 0, 1 and 2 all at 20. The range is 10 to 100 Hz from
    // the stored 10, so the cutoff can only rise from the default.
    writeSlider(p, 0, "Cutoff Freq hz", F(0x41200000, 10), F(0x42C80000, 100), F(0x41200000, 10),
                {{link(0, 13)}, {link(1, 13)}, {link(2, 13)}});
    // Q reaches rows 0 and 1 only. Row 2 keeps its stored Q of 1 whatever this slider shows, so
    // above 1 the three stages no longer share a Q.
    writeSlider(p, 1, "Filter Q slope", F(0x3F800000, 1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 14)}, {link(1, 14)}});
    // The start of 120 pairs with row 2's stored gain of 1.1999999 on both sides. The top of 250
    // allows 2.5.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x437A0000, 250), F(0x42F00000, 120),
                {{link(2, 25)}, {link(2, 26)}});
}

// 109: Filtered Noise
void writeFilteredNoise(ZrnPreset& p) {
    // Two noise rows feed three filters, all at 1000 Hz and Q 1. Row 0 mixes into row 1 (low-pass)
    // and row 2 (high-pass), and row 4 mixes into row 3 (band-pass). Rows 0 to 3 all have output
    // buttons, but only row 3 starts with a nonzero gain, 0.79999995, so at load only the
    // band-pass row has a nonzero gain. The three filter rows store TC 44100 (1000 × 44.1) and
    // DCoffset 10 (1000 / 100).
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 4 is a second noise source with no output buttons. It reaches the outputs only through
    // its mix into row 3.
    writeTexts(p, kCategory, "Filtered Noise",
               "This lets you select different flavors of filtered noise.");
    // Row 0: noise, no process; mod A: mix into row 1; mod B: mix into row 2; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 1000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, high-pass at 1000 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, band-pass at 1000 Hz; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcBandPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEF8, 0.99998426),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: noise, no process; mod A: mix into row 3; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5 (off): no source, no process; out left and right.
    writeRow(p, 5, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FE641, 0.99960715),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6 (off): no source, no process; out left and right.
    writeRow(p, 6, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48027DC1, 133623.02), .filterFreq = F(0x453D6000, 3030),
        .filterQ = F(0x42260000, 41.5), .DCoffset = F(0x41F26666, 30.3),
        .phaseDist = F(0x41F26666, 30.3), .quant = F(0x453D6000, 3030), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFA9, 0.9999948),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7 (off): no source, no process; out left and right.
    writeRow(p, 7, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47702367, 61475.402), .filterFreq = F(0x44AE4000, 1394),
        .filterQ = F(0x42810000, 64.5), .DCoffset = F(0x415F0A3D, 13.94),
        .phaseDist = F(0x415F0A3D, 13.94), .quant = F(0x44AE4000, 1394), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF43, 0.99998873),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // This program writes all eight rows itself, with rows 5 to 7 left with oscOn and kOnnS unset.
    // For that reason there is no writeRowsOff call. All six of its sliders pass PastEnd::One,
    // which no other program in this file does. This slider moves the cutoff of rows 1, 2 and 3
    // together, 50 to 4000 Hz from 1000, so the three flavours always share one frequency when set
    // through it.
    writeSlider(p, 0, "Cutoff Freq Hz", F(0x42480000, 50), F(0x457A0000, 4000), F(0x447A0000, 1000),
                {{link(1, 13)}, {link(2, 13)}, {link(3, 13)}}, PastEnd::One);
    // Q for the same three filter rows, 1 to 100, starting at their stored Q of 1.
    writeSlider(p, 1, "Q Slope", F(0x3F800000, 1), F(0x42C80000, 100), F(0x3F800000, 1),
                {{link(1, 14)}, {link(2, 14)}, {link(3, 14)}}, PastEnd::One);
    // Lowpass Mix drives row 1's two gains. It starts at 0 like the stored row, and 100 would give
    // a gain of 1.
    writeSlider(p, 2, "Lowpass Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}}, PastEnd::One);
    // Highpass Mix drives row 2's two gains the same way, also from 0 with a top of 200.
    writeSlider(p, 3, "Highpass Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}}, PastEnd::One);
    // Bandpass Mix drives row 3. The start of 80 pairs with the stored 0.79999995, and its top is
    // 160 rather than the 200 of the other mix sliders.
    writeSlider(p, 4, "Bandpass Mix", F(0x00000000, 0), F(0x43200000, 160), F(0x42A00000, 80),
                {{link(3, 25)}, {link(3, 26)}}, PastEnd::One);
    // Dry Mix drives row 0's gains, whose noise also feeds rows 1 and 2. Only fields 25 and 26 are
    // linked, so row 0's two mod amounts into the filters stay at 1 whatever this slider shows.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(0, 25)}, {link(0, 26)}}, PastEnd::One);
}

// 110: Highpass
void writeHighpass(ZrnPreset& p) {
    // Same layout as Bandpass: row 0 high-passes the input and sends it to both outputs, and row 1
    // is a dry row at zero gain. Row 0 stores Q 0.99999994 and gain 2.2, and its TC of 22050 is
    // 500 × 44.1.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Highpass",
               "Second-order highpass filter. ");
    // Row 0: stereo input, high-pass at 499.99997 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43F9FFFF, 499.99997),
        .filterQ = F(0x3F7FFFFF, 0.99999994), .DCoffset = F(0x409FFFFF, 4.9999995),
        .phaseDist = F(0x409FFFFF, 4.9999995), .quant = F(0x43F9FFFF, 499.99997),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x400CCCCD, 2.2), F(0x400CCCCD, 2.2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: dry input.
    writeRow(p, 1, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 2 to 7 are off; only the filter row and the dry row remain.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Cutoff for row 0, 10 to 5000 Hz, starting on the stored 499.99997. Its floor of 10 sits
    // below the 20 used by the Bandpass and Lowpass programs.
    writeSlider(p, 0, "Cutoff Freq Hz",
                F(0x41200000, 10), F(0x459C4000, 5000), F(0x43F9FFFF, 499.99997),
                {{link(0, 13)}});
    // The Q range reaches down to 0.1, below the Bandpass floor of 1. The start of 0.99999994 is
    // the same pattern as row 0's stored Q.
    writeSlider(p, 1, "Q Slope", F(0x3DCCCCCD, 0.1), F(0x42C80000, 100), F(0x3F7FFFFF, 0.99999994),
                {{link(0, 14)}});
    // The start of 220 pairs with row 0's gain of 2.2. The top of 400 allows up to 4 by the same
    // 100-to-1 ratio.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x435C0000, 220),
                {{link(0, 25)}, {link(0, 26)}});
    // Row 1's dry gains, starting at 0 like the values handed to dryRow.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}});
}

// 111: Lowpass
void writeLowpass(ZrnPreset& p) {
    // Same two-row layout as Highpass with a low-pass in row 0. The cutoff is 500.00003 Hz with TC
    // 22050.002, Q 0.99999994, and gain 2.6 on both sides. Row 1 is the dry copy at zero gain.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Lowpass",
               "Second-order lowpass filter. ");
    // Row 0: stereo input, low-pass at 500.00003 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4401, 22050.002), .filterFreq = F(0x43FA0001, 500.00003),
        .filterQ = F(0x3F7FFFFF, 0.99999994), .DCoffset = F(0x40A00000, 5),
        .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0001, 500.00003),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40266666, 2.6), F(0x40266666, 2.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: dry input.
    writeRow(p, 1, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Cutoff for row 0, 20 to 5000 Hz, starting on the same pattern as the stored 500.00003.
    writeSlider(p, 0, "Cutoff Freq Hz",
                F(0x41A00000, 20), F(0x459C4000, 5000), F(0x43FA0001, 500.00003),
                {{link(0, 13)}});
    // Q 0.1 to 100, starting at the row's stored 0.99999994.
    writeSlider(p, 1, "Q Slope", F(0x3DCCCCCD, 0.1), F(0x42C80000, 100), F(0x3F7FFFFF, 0.99999994),
                {{link(0, 14)}});
    // The start of 260 pairs with the stored gain of 2.6. The top of 400 allows 4.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43820000, 260),
                {{link(0, 25)}, {link(0, 26)}});
    // Row 1's dry gains, from 0.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}});
}

// 112: Notch Filter
void writeNotchFilter(ZrnPreset& p) {
    // Eight rows form three levels of parallel low-pass/high-pass pairs, all at 200 Hz and Q 1.
    // Rows 0 and 1 read the input and each mixes into both rows 2 and 3. Rows 2 and 3 each mix
    // into both rows 4 and 5, and those into both rows 6 and 7. Every mix amount is 2.5. Only rows
    // 6 and 7 have output buttons, at 9.5 each. The gains of 1 and 2 stored on rows 0 to 5 sit
    // behind no output button. Every row keeps TC 8820 (200 × 44.1) and DCoffset 2 (200 / 100).
    writeHeader(p, {.maxDelaySamples = 1});
    // The texts recommend a Q of 1, and 1 is the stored Q on every row and the Notch Q slider's
    // start.
    writeTexts(p, kCategory, "Notch Filter",
               "A crude notch filter made from multiple parallel lowpass and highpass filters. "
               "(Works most predictably with a Q of 1.)");
    // Row 0: stereo input, low-pass at 200 Hz; mod A: mix into row 2; mod B: mix into row 3;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 3},
        .modAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, high-pass at 200 Hz; mod A: mix into row 2; mod B: mix into row 3;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 3},
        .modAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 200 Hz; mod A: mix into row 4; mod B: mix into row 5; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 5},
        .modAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, high-pass at 200 Hz; mod A: mix into row 4; mod B: mix into row 5; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {4, 5},
        .modAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, low-pass at 200 Hz; mod A: mix into row 6; mod B: mix into row 7; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {6, 7},
        .modAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, high-pass at 200 Hz; mod A: mix into row 6; mod B: mix into row 7; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {6, 7},
        .modAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, low-pass at 200 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41180000, 9.5), F(0x41180000, 9.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, high-pass at 200 Hz; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41180000, 9.5), F(0x41180000, 9.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Notch Freq drives field 13 on all eight rows. They are listed out of row order, but none is
    // missing or repeated, so every stage stays at one shared frequency. The start of 200 matches
    // every row, and the range is 10 to 1000 Hz.
    writeSlider(p, 0, "Notch Freq Hz", F(0x41200000, 10), F(0x447A0000, 1000), F(0x43480000, 200),
                {{link(0, 13)}, {link(1, 13)}, {link(2, 13)}, {link(4, 13)}, {link(5, 13)},
                 {link(6, 13)}, {link(3, 13)}, {link(7, 13)}});
    // Q for the same eight rows, 0.956 to 2, starting at the stored 1. That start sits just above
    // the bottom of the range.
    writeSlider(p, 1, "Notch Q", F(0x3F74BC6A, 0.956), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 14)}, {link(1, 14)}, {link(2, 14)}, {link(4, 14)}, {link(5, 14)},
                 {link(6, 14)}, {link(3, 14)}, {link(7, 14)}});
    // Feedfwd Gain sets both mod amounts, fields 18 and 21, on rows 0 to 5, which are the rows
    // that mix onward. The start of 250 pairs with their stored 2.5. Rows 6 and 7 have kModNone
    // mods and are not linked. At 0 every forward mix amount between levels drops to 0.
    writeSlider(p, 2, "Feedfwd Gain", F(0x00000000, 0), F(0x43960000, 300), F(0x437A0000, 250),
                {{link(0, 18)}, {link(0, 21)}, {link(1, 18)}, {link(1, 21)}, {link(2, 18)},
                 {link(2, 21)}, {link(4, 18)}, {link(4, 21)}, {link(5, 18)}, {link(5, 21)},
                 {link(3, 18)}, {link(3, 21)}});
    // Output Volume sets left and right on the two output rows, 6 and 7, so both halves of the
    // last pair move together. The start of 950 pairs with their stored 9.5, and the top of 1600
    // allows 16.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x44C80000, 1600), F(0x446D8000, 950),
                {{link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
}

// 113: Phone Bandwidth
void writePhoneBandwidth(ZrnPreset& p) {
    // Three low-pass rows run in series. Row 0 (1805 Hz, Q 1.5) mixes into row 1 (2999.9998 Hz, Q
    // 0.75), which mixes into row 2 (2400.0002 Hz, Q 1.125). Only row 2 has output buttons, at
    // gain 8. Row 7 is the dry copy, which is why the off list is rows 3 to 6. Each stage's TC is
    // its cutoff × 44.1: for example, 1805 gives 79600.5.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 1 stores gains of 2.5 but has no output buttons, so it reaches the outputs only through
    // row 2.
    writeTexts(p, kCategory, "Phone Bandwidth",
               "Three lowpass filters in series, to simulate telephone bandwidth.");
    // Row 0: stereo input, low-pass at 1805 Hz; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x479B7840, 79600.5), .filterFreq = F(0x44E1A000, 1805),
        .filterQ = F(0x3FC00000, 1.5), .DCoffset = F(0x41906666, 18.05),
        .phaseDist = F(0x41906666, 18.05), .quant = F(0x44E1A000, 1805), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF6E, 0.9999913),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 2999.9998 Hz; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48013300, 132300), .filterFreq = F(0x453B7FFF, 2999.9998),
        .filterQ = F(0x3F400000, 0.75), .DCoffset = F(0x41EFFFFE, 29.999996),
        .phaseDist = F(0x41EFFFFE, 29.999996), .quant = F(0x453B7FFF, 2999.9998),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFFA8, 0.99999475),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 2400.0002 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47CEB802, 105840.016), .filterFreq = F(0x45160001, 2400.0002),
        .filterQ = F(0x3F900000, 1.125), .DCoffset = F(0x41C00001, 24.000002),
        .phaseDist = F(0x41C00001, 24.000002), .quant = F(0x45160001, 2400.0002),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF92, 0.99999344),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x41000000, 8), F(0x41000000, 8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 6 are off; row 7 is in use as the dry row.
    writeRowsOff(p, {3, 4, 5, 6});
    // Each of the three cutoff sliders controls one stage. This one drives row 0, 100 to 5000 Hz,
    // starting at the stored 1805.
    writeSlider(p, 0, "Lowpass Freq Hz",
                F(0x42C80000, 100), F(0x459C4000, 5000), F(0x44E1A000, 1805),
                {{link(0, 13)}});
    // Slider 1 starts at 2400.0002 and drives row 2, the last stage.
    writeSlider(p, 1, "Lowpass Freq Hz",
                F(0x42C80000, 100), F(0x459C4000, 5000), F(0x45160001, 2400.0002),
                {{link(2, 13)}});
    // Slider 2 starts at 2999.9998 and drives row 1, the middle stage. Slider order therefore does
    // not follow row order, and each start has to match the row it links, not the slider's
    // position.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x42C80000, 100), F(0x459C4000, 5000), F(0x453B7FFF, 2999.9998),
                {{link(1, 13)}});
    // The value after a link scales the slider for that row. At the start of 1.5, row 0 gets 1.5,
    // row 2 gets 1.5 × 0.75 = 1.125, and row 1 gets 1.5 × 0.5 = 0.75, each equal to the stored Q.
    // At the top of 4 they would be 4, 3 and 2, so the three Qs keep their proportions.
    writeSlider(p, 3, "Q Slope", F(0x3F800000, 1), F(0x40800000, 4), F(0x3FC00000, 1.5),
                {{link(0, 14)}, {link(2, 14), F(0x3F400000, 0.75)},
                 {link(1, 14), F(0x3F000000, 0.5)}});
    // Wet Mix drives row 2's gains. The start of 800 pairs with the stored 8, and the top of 1600
    // allows 16.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44C80000, 1600), F(0x44480000, 800),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry Mix drives row 7's gains from 0, matching the zeros passed to dryRow.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 114: Pseudo-Stereo
void writePseudoStereo(ZrnPreset& p) {
    // Eight band-pass rows read the input in parallel at Q 1, with cutoffs doubling from 100 Hz in
    // row 0 to 12800 Hz in row 7. Even rows have only the left output button set and odd rows only
    // the right, so neighbouring bands land on opposite sides. Each row's TC, DCoffset and quant
    // follow its cutoff by the usual ratios: for example, row 3 has 800 Hz, TC 35280 and DCoffset
    // 8.
    writeHeader(p, {.maxDelaySamples = 1});
    // All eight rows are written and each one carries a band, so this program has no writeRowsOff
    // call.
    writeTexts(p, kCategory, "Pseudo-Stereo",
               "Simple Pseudo-Stereo using alternate filter banks. Start with a 2-channel "
               "selection with both channels being the same.");
    // Row 0: stereo input, band-pass at 100 Hz; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF5B3, 0.9998428),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 200 Hz; out right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 400 Hz; out left.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40800000, 4), .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFD6D, 0.9999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, band-pass at 800 Hz; out right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4709D000, 35280), .filterFreq = F(0x44480000, 800), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41000000, 8), .phaseDist = F(0x41000000, 8), .quant = F(0x44480000, 800),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEB6, 0.99998033),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 1600 Hz; out left.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4789D000, 70560), .filterFreq = F(0x44C80000, 1600), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41800000, 16), .phaseDist = F(0x41800000, 16), .quant = F(0x44C80000, 1600),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF5B, 0.99999017),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, band-pass at 3200 Hz; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4809D000, 141120), .filterFreq = F(0x45480000, 3200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x42000000, 32), .phaseDist = F(0x42000000, 32), .quant = F(0x45480000, 3200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFFAE, 0.9999951),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, band-pass at 6400 Hz; out left.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4889D000, 282240), .filterFreq = F(0x45C80000, 6400), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x42800000, 64), .phaseDist = F(0x42800000, 64), .quant = F(0x45C80000, 6400),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFFD7, 0.99999756),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, band-pass at 12800 Hz; out right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4909D000, 564480), .filterFreq = F(0x46480000, 12800),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x43000000, 128),
        .phaseDist = F(0x43000000, 128), .quant = F(0x46480000, 12800), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFEB, 0.99999875),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // One slider sets all eight cutoffs through the scale after each link. At the start of 100,
    // row k gets 100 × 2^k, giving 100, 200, 400 and so on up to 12800, which are the stored
    // values. Moving it to 50 gives 50 up to 6400 while keeping the octave spacing. The range of 4
    // to 120 lets row 7 span 512 to 15360 Hz.
    writeSlider(p, 0, "Lowest Band Hz", F(0x40800000, 4), F(0x42F00000, 120), F(0x42C80000, 100),
                {{link(0, 13)}, {link(1, 13), F(0x40000000, 2)}, {link(2, 13), F(0x40800000, 4)},
                 {link(3, 13), F(0x41000000, 8)}, {link(4, 13), F(0x41800000, 16)},
                 {link(5, 13), F(0x42000000, 32)}, {link(6, 13), F(0x42800000, 64)},
                 {link(7, 13), F(0x43000000, 128)}});
    // Q for all eight rows together, 1 to 2, starting at the stored 1.
    writeSlider(p, 1, "Q Slope", F(0x3F800000, 1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 14)}, {link(1, 14)}, {link(2, 14)}, {link(3, 14)}, {link(4, 14)},
                 {link(5, 14)}, {link(6, 14)}, {link(7, 14)}});
    // Output Volume links field 25 (left) on even rows and field 26 (right) on odd rows, matching
    // the one side each row outputs on. The start of 115 pairs with the stored 1.15. Each row's
    // other-side gain stays at its stored 2, and this slider leaves it alone.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x437A0000, 250), F(0x42E60000, 115),
                {{link(0, 25)}, {link(1, 26)}, {link(2, 25)}, {link(3, 26)}, {link(4, 25)},
                 {link(5, 26)}, {link(6, 25)}, {link(7, 26)}});
}

// 115: Simple Graphic EQ
void writeSimpleGraphicEQ(ZrnPreset& p) {
    // Eight rows on the stereo input form a parallel bank. Row 0 is a low-pass at 100 Hz and rows
    // 1 to 7 are band-passes doubling from 200 to 12800 Hz. All are at Q 2 and all go to both
    // outputs at gain 2. The cutoffs and their TC and DCoffset values match the Pseudo-Stereo
    // rows, and only the Q, the output sides and the sliders differ.
    writeHeader(p, {.maxDelaySamples = 1});
    // There is no writeRowsOff call here because the bank fills rows 0 to 7.
    writeTexts(p, kCategory, "Simple Graphic EQ",
               "Simple parallel filter bank.");
    // Row 0: stereo input, low-pass at 100 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF5B3, 0.9998428),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 200 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, band-pass at 400 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x40800000, 4), .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFD6D, 0.9999607),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, band-pass at 800 Hz; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4709D000, 35280), .filterFreq = F(0x44480000, 800), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41000000, 8), .phaseDist = F(0x41000000, 8), .quant = F(0x44480000, 800),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFEB6, 0.99998033),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, band-pass at 1600 Hz; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4789D000, 70560), .filterFreq = F(0x44C80000, 1600), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41800000, 16), .phaseDist = F(0x41800000, 16), .quant = F(0x44C80000, 1600),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFF5B, 0.99999017),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, band-pass at 3200 Hz; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4809D000, 141120), .filterFreq = F(0x45480000, 3200), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x42000000, 32), .phaseDist = F(0x42000000, 32), .quant = F(0x45480000, 3200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFFAE, 0.9999951),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, band-pass at 6400 Hz; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4889D000, 282240), .filterFreq = F(0x45C80000, 6400), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x42800000, 64), .phaseDist = F(0x42800000, 64), .quant = F(0x45C80000, 6400),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFFD7, 0.99999756),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, band-pass at 12800 Hz; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4909D000, 564480), .filterFreq = F(0x46480000, 12800),
        .filterQ = F(0x40000000, 2), .DCoffset = F(0x43000000, 128),
        .phaseDist = F(0x43000000, 128), .quant = F(0x46480000, 12800), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFEB, 0.99999875),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Each level slider sets both gains of its band. The start of 200 pairs with the stored gain
    // of 2, the top of 500 allows 5, and 0 sets the band's gain to zero. This one drives row 0,
    // the low-pass.
    writeSlider(p, 0, "100 hz level", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(0, 25)}, {link(0, 26)}});
    // Row 1's band-pass at 200 Hz, same range and start.
    writeSlider(p, 1, "200 hz level", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2's band-pass at 400 Hz.
    writeSlider(p, 2, "400 hz level", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 3's band-pass at 800 Hz.
    writeSlider(p, 3, "800 hz level", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(3, 25)}, {link(3, 26)}});
    // Row 4's band-pass at 1600 Hz.
    writeSlider(p, 4, "1.6 kHz level", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(4, 25)}, {link(4, 26)}});
    // The last slider drives rows 5, 6 and 7 together (3200, 6400 and 12800 Hz), so those three
    // bands share one level. For example, setting it to 100 gives each of those rows a gain of 1
    // on both sides. No cutoff or Q sliders exist here, so frequencies and Q stay at their stored
    // values.
    writeSlider(p, 5, "3.2 kHz & above", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(5, 25)}, {link(5, 26)}, {link(6, 25)}, {link(6, 26)}, {link(7, 25)},
                 {link(7, 26)}});
}

// 116: Simple Noise Reduction
void writeSimpleNoiseReduction(ZrnPreset& p) {
    // Row 0 runs an envelope follower on the input. Through its first mod (kModFilterFrq into row
    // 1, amount 0.9) it acts on row 1's cutoff. Row 1 low-passes the same input at 7000 Hz, Q
    // 0.25, and is the only row with output buttons, at gain 1.35. Row 0's gains of 0.5 sit behind
    // no output button.
    writeHeader(p, {.maxDelaySamples = 1});
    // The filter whose cutoff the envelope moves is row 1, which is written with kProcLowPass.
    writeTexts(p, kCategory, "Simple Noise Reduction",
               "Simple single-ended noise reduction. We track the amplitude envelope of the input "
               "and use it to control the cutoff of a bandpass filter. ");
    // Row 0: stereo input, envelope follower over 5 ms; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x435C8001, 220.50002), .filterFreq = F(0x40A00000, 5), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D4CCCCC, 0.049999997), .phaseDist = F(0x3D4CCCCC, 0.049999997),
        .quant = F(0x40A00000, 5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F324F, 0.9968614),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 7000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4896BB81, 308700.03), .filterFreq = F(0x45DAC000, 7000),
        .filterQ = F(0x3E800000, 0.25), .DCoffset = F(0x428C0000, 70),
        .phaseDist = F(0x428C0000, 70), .quant = F(0x45DAC000, 7000), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFDA, 0.99999774),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Follower time, 1 to 10 ms, is stored as row 0's filterFreq of 5. Row 0's TC of 220.50002 is
    // 5 × 44.1 and its DCoffset of 0.049999997 is 5 / 100, the same ratios the filter rows keep.
    writeSlider(p, 0, "EnvFol Time ms", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 13)}});
    // Depth sets row 0's first mod amount, field 18. The start of 90 pairs with the stored 0.9,
    // and 0 sets that amount to zero.
    writeSlider(p, 1, "FilterMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(0, 18)}});
    // Cutoff of row 1, 20 to 14000 Hz from the stored 7000. This is the filter the follower's mod
    // is aimed at.
    writeSlider(p, 2, "Lowpass Freq Hz",
                F(0x41A00000, 20), F(0x465AC000, 14000), F(0x45DAC000, 7000),
                {{link(1, 13)}});
    // Row 1's Q, 0.1 to 0.5, from the stored 0.25.
    writeSlider(p, 3, "Q Slope", F(0x3DCCCCCD, 0.1), F(0x3F000000, 0.5), F(0x3E800000, 0.25),
                {{link(1, 14)}});
    // The start of 135 pairs with row 1's gain of 1.35 on both sides.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x43960000, 300), F(0x43070000, 135),
                {{link(1, 25)}, {link(1, 26)}});
}

// 117: Single-End Noise Reduction
void writeSingleEndNoiseReduction(ZrnPreset& p) {
    // The two rows match Simple Noise Reduction field for field. The programs differ only in their
    // texts and sliders, so a change to one program's rows does not reach the other.
    writeHeader(p, {.maxDelaySamples = 1});
    writeTexts(p, kCategory, "Single-End Noise Reduction",
               "Simple single-ended noise reduction. When the amplitude envelope  tails off, we "
               "lower the cutoff of a bandpass filter.");
    // Row 0: stereo input, envelope follower over 5 ms; mod A: filter frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x435C8001, 220.50002), .filterFreq = F(0x40A00000, 5), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D4CCCCC, 0.049999997), .phaseDist = F(0x3D4CCCCC, 0.049999997),
        .quant = F(0x40A00000, 5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F324F, 0.9968614),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 7000 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4896BB81, 308700.03), .filterFreq = F(0x45DAC000, 7000),
        .filterQ = F(0x3E800000, 0.25), .DCoffset = F(0x428C0000, 70),
        .phaseDist = F(0x428C0000, 70), .quant = F(0x45DAC000, 7000), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFDA, 0.99999774),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FACCCCD, 1.35), F(0x3FACCCCD, 1.35)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Follower time on row 0's field 13, 1 to 10 ms from the stored 5, as in the sibling program.
    writeSlider(p, 0, "EnvFol Time ms", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 13)}});
    writeSlider(p, 1, "EnvFol Thresh", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(0, 14)}});
    // Depth on field 18 of row 0, with the same 100-to-1 pairing: 90 is 0.9.
    writeSlider(p, 2, "EnvFol Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(0, 18)}});
    // The cutoff range here is 100 to 15000 Hz. That is narrower at the bottom and wider at the
    // top than the sibling program's 20 to 14000, with the same start of 7000.
    writeSlider(p, 3, "Lowpass Freq Hz",
                F(0x42C80000, 100), F(0x466A6000, 15000), F(0x45DAC000, 7000),
                {{link(1, 13)}});
    // Row 1's Q has a floor of 0 here and a top of 2, starting at the stored 0.25.
    writeSlider(p, 4, "Lowpass Q", F(0x00000000, 0), F(0x40000000, 2), F(0x3E800000, 0.25),
                {{link(1, 14)}});
    // The start of 135 pairs with row 1's stored gain of 1.35.
    writeSlider(p, 5, "Output Volume", F(0x00000000, 0), F(0x43960000, 300), F(0x43070000, 135),
                {{link(1, 25)}, {link(1, 26)}});
}

// 118: Vocal Pop Remover
void writeVocalPopRemover(ZrnPreset& p) {
    // Row 0 high-passes the input at 200 Hz, Q 2, and outputs at 1.5999999 on both sides. Row 1 is
    // the dry copy at zero gain. Row 0's TC of 8820 is 200 × 44.1.
    writeHeader(p, {.maxDelaySamples = 1});
    // The cutoff that sets how much low end is removed is row 0's filterFreq, reachable through
    // slider 0.
    writeTexts(p, kCategory, "Vocal Pop Remover",
               "Remove vocal pops ('P's and 'B's, etc.).  Highpass filters the signal to get rid "
               "of the strong low frequency burst.");
    // Row 0: stereo input, high-pass at 200 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FCCCCCC, 1.5999999), F(0x3FCCCCCC, 1.5999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: dry input.
    writeRow(p, 1, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Cutoff of row 0, 20 to 400 Hz, starting at the stored 200 in the middle of the range.
    writeSlider(p, 0, "Highpass Frq Hz", F(0x41A00000, 20), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(0, 13)}});
    // Row 0's Q, 1 to 4, from the stored 2.
    writeSlider(p, 1, "Highpass Q", F(0x3F800000, 1), F(0x40800000, 4), F(0x40000000, 2),
                {{link(0, 14)}});
    // The start of 160 pairs with the stored 1.5999999. The top of 400 allows 4.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43200000, 160),
                {{link(0, 25)}, {link(0, 26)}});
    // Row 1's dry gains, from 0.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(1, 25)}, {link(1, 26)}});
}

// 119: Whisper
void writeWhisper(ZrnPreset& p) {
    // Row 0 high-passes the input at 3700 Hz and mixes it into row 1, a low-pass at 5000.0005 Hz,
    // so the two run in series. Row 1 alone has output buttons, at gain 5, and row 7 is the dry
    // copy. Row 0's TC of 163170.02 is 3700 × 44.1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0 stores gains of 2.5 but has no output buttons, so its signal reaches the outputs only
    // through row 1.
    writeTexts(p, kCategory, "Whisper",
               "This filters out much of a voice's fundamental and its harmonics, and passes the "
               "sibilants.");
    // Row 0: stereo input, high-pass at 3700 Hz; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x481F5881, 163170.02), .filterFreq = F(0x45674000, 3700),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x42140000, 37), .phaseDist = F(0x42140000, 37),
        .quant = F(0x45674000, 3700), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFFB9, 0.99999577),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 5000.0005 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48575503, 220500.05), .filterFreq = F(0x459C4001, 5000.0005),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x42480001, 50.000004),
        .phaseDist = F(0x42480001, 50.000004), .quant = F(0x459C4001, 5000.0005),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFFCB, 0.99999684),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40A00000, 5), F(0x40A00000, 5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 2 to 6 are off; row 7 is in use as the dry row.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Drives row 0's cutoff, the high-pass stage, 10 to 7400 Hz, starting at the stored 3700.
    writeSlider(p, 0, "Lowpass Freq Hz",
                F(0x41200000, 10), F(0x45E74000, 7400), F(0x45674000, 3700),
                {{link(0, 13)}});
    // Row 0's Q, 0 to 2, from the stored 1.
    writeSlider(p, 1, "Lowpass Q", F(0x00000000, 0), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 14)}});
    // Drives row 1's cutoff, the low-pass stage, 10 to 10000 Hz, starting on the same pattern as
    // the stored 5000.0005.
    writeSlider(p, 2, "Hipass Freq Hz",
                F(0x41200000, 10), F(0x461C4000, 10000), F(0x459C4001, 5000.0005),
                {{link(1, 13)}});
    // Row 1's Q, 0 to 2, from the stored 1.
    writeSlider(p, 3, "Highpass Q", F(0x00000000, 0), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 14)}});
    // The start of 500 pairs with row 1's gain of 5, and the top of 1000 allows 10.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43FA0000, 500),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 7's dry gains, from 0, matching the zeros passed to dryRow.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 120: Wind Noise Filter
void writeWindNoiseFilter(ZrnPreset& p) {
    // Only row 2 is used. It high-passes the input at 150 Hz, Q 1, gain 1 on both sides. Its TC of
    // 6615.0005 is 150 × 44.1 and its DCoffset of 1.5 is 150 / 100.
    writeHeader(p, {.maxDelaySamples = 1});
    // With a single filter row and no dry row, this program has no wet and dry mix sliders, only
    // one volume on row 2.
    writeTexts(p, kCategory, "Wind Noise Filter",
               "A simple filter for removing low-frequency wind noise. ");
    // Row 2: stereo input, high-pass at 150 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF922, 0.9998952),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 0 and 1 are switched off along with rows 3 to 7, which is why each slider below links
    // row 2.
    writeRowsOff(p, {0, 1, 3, 4, 5, 6, 7});
    // Cutoff of row 2, 20 to 500 Hz, from the stored 150.
    writeSlider(p, 0, "Cutoff Freq Hz", F(0x41A00000, 20), F(0x43FA0000, 500), F(0x43160000, 150),
                {{link(2, 13)}});
    // Row 2's Q, 1 to 2, from the stored 1.
    writeSlider(p, 1, "Q Slope", F(0x3F800000, 1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(2, 14)}});
    // The start of 100 pairs with row 2's stored gain of 1, and the top of 200 allows 2.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}});
}

}  // namespace

// Fills sixteen consecutive entries of programs, from firstIndex to firstIndex + 15, one writer
// per entry, and returns the index just past them. No bounds check is made, so the caller's array
// must hold at least firstIndex + 16 entries.
int32_t fillFilterUtilitiesPresets(ZrnPreset* programs, int32_t firstIndex) {
    // The offsets follow the numbers in the comments above each writer: offset 0 is Bandpass (105)
    // and offset 15 is Wind Noise Filter (120). With firstIndex 105, each program lands on its own
    // number.
    writeBandpass(programs[firstIndex + 0]);
    writeBSFilter(programs[firstIndex + 1]);
    writeCardboardTube(programs[firstIndex + 2]);
    writeDCOffsetFilter(programs[firstIndex + 3]);
    writeFilteredNoise(programs[firstIndex + 4]);
    writeHighpass(programs[firstIndex + 5]);
    writeLowpass(programs[firstIndex + 6]);
    writeNotchFilter(programs[firstIndex + 7]);
    writePhoneBandwidth(programs[firstIndex + 8]);
    writePseudoStereo(programs[firstIndex + 9]);
    writeSimpleGraphicEQ(programs[firstIndex + 10]);
    writeSimpleNoiseReduction(programs[firstIndex + 11]);
    writeSingleEndNoiseReduction(programs[firstIndex + 12]);
    writeVocalPopRemover(programs[firstIndex + 13]);
    writeWhisper(programs[firstIndex + 14]);
    writeWindNoiseFilter(programs[firstIndex + 15]);
    // Returning the next free index lets the caller start the next bank where this one ends; with
    // firstIndex 105 the result is 121. A program added here needs both a new call and a larger
    // return value. Otherwise the next bank, if it starts from this result, would begin on an
    // entry this function has already written.
    return firstIndex + 16;
}
