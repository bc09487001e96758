// Tremolo: a slow oscillator modulates the row that carries the input, by
// amplitude for a plain tremolo, by pan position for an automatic pan, or by
// ring modulation; in some programs further rows shape that oscillator's
// rate, depth or curve, or an envelope follower on the input drives it.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Fills eight consecutive preset slots with tremolo programs. Each writer stamps a header, writes
// the category, name and description, then sets up the oscillator rows and sliders of one
// ZrnPreset. In every program a slow oscillator row sends its mod A, and in one program also its
// mod B, toward the row that carries the input. Only rows with chanOutBtn set carry output channel
// buttons. Each writer covers rows 0 to 7 exactly once, through writeRow or writeRowsOff. Sliders
// bind to row fields through link(row, field), and each slider's default is chosen to sit beside
// the value already written into its linked field.
constexpr char kCategory[] = "Tremolo";

// 293: CrossPan Tremolo
void writeCrossPanTremolo(ZrnPreset& p) {
    // These header values differ from the single set shared by the other seven programs, and they
    // are passed through exactly as given.
    writeHeader(p, {.lastBuffer = -18725, .disposedFlag = 150, .token = 238});
    writeTexts(p, kCategory, "CrossPan Tremolo",
               "This tremolo rapidly cross-pans a stereo selection from left "
               "to right.");
    // Row 0: sine at 6 Hz, no process; mod A: pan into row 1, mod B: pan into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x45781001, 3969.0002), .filterFreq = F(0x42B40000, 90),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F666666, 0.9),
        .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF48E, 0.99982536), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModPan}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3EFBDDE2, 0.4919272), F(0x3EFBDDE2, 0.4919272)},
    });
    // Row 1: left input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = intPattern(6615), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: right input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = intPattern(22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0000, 500), .power = F(0x42200000, 40), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2 and 7 are written above, so the other four are switched off here. The cross-pan
    // comes from row 0 panning row 1, the left input, with amount +1 and row 2, the right input,
    // with -1, so the two sides move in opposite directions from one oscillator.
    writeRowsOff(p, {3, 4, 5, 6});
    // The default of 6 equals row 0's freq, the single oscillator that drives both pans; the range
    // runs from 0.3 to 12.
    writeSlider(p, 0, "Tremolo Rate hz", F(0x3E99999A, 0.3), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(0, 8)}});
    // The default of 100 sits beside row 0's mod A amount of 1. Only one link is given, so row 0's
    // mod B amount of -1 toward row 2 is not moved by this slider.
    writeSlider(p, 1, "Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}});
    // One slider drives both output channels (fields 25 and 26) of both input rows, which keeps
    // the left and right inputs level with each other. The default of 210 pairs with the 2.1 gain
    // written into rows 1 and 2.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43520000, 210),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Row 7 is built with dryRow(0, 0), which matches this default of 0.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 294: EnvFol->AM&FM Trm
void writeEnvFolAMFMTrm(ZrnPreset& p) {
    // This is the header set that the remaining six programs in this file also use.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204, .token = -167643658});
    writeTexts(p, kCategory, "EnvFol->AM&FM Trm",
               "We track the amplitude envelope and use the result to amplitude- "
               "and frequency-modulate the tremolo, for a less regular, more "
               "natural effect.");
    // Row 0: stereo input, envelope follower over 90 ms; mod A: amplitude into row 1, mod B:
    // frequency into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x40C00000, 6), .TC = F(0x45781001, 3969.0002),
        .filterFreq = F(0x42B40000, 90), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F666666, 0.9), .phaseDist = F(0x3F666666, 0.9),
        .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF48E, 0.99982536), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModFreq}, .dest = {1, 1},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3E999999, 0.29999998)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 7 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = intPattern(6615), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = intPattern(22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0000, 500), .power = F(0x42200000, 40), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40133333, 2.3), F(0x40133333, 2.3)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0 to 2 form a chain. The follower in row 0 reads the stereo input and modulates row 1's
    // amplitude with amount 0.4 and its frequency with amount 0.3. Row 1's 7 Hz sine then
    // modulates row 2's amplitude with amount 0.5. Rows 3 to 6 are not written above and are
    // switched off.
    writeRowsOff(p, {3, 4, 5, 6});
    // This rate slider targets row 1 rather than row 0, because here row 0 is the follower and row
    // 1 is the sine oscillator. The default of 7 equals row 1's freq.
    writeSlider(p, 0, "Tremolo Freq hz", F(0x3E99999A, 0.3), F(0x41600000, 14), F(0x40E00000, 7),
                {{link(1, 8)}});
    // The default of 40 sits beside row 0's mod A amount of 0.4, the amplitude route into row 1.
    writeSlider(p, 1, "EnvFol AM", F(0x00000000, 0), F(0x42700000, 60), F(0x42200000, 40),
                {{link(0, 18)}});
    // This is the only slider in the file that links field 21 rather than field 18. Row 0's mod B
    // amount, 0.3 on the frequency route into row 1, is the value that matches this default of 30.
    writeSlider(p, 2, "EnvFol FM", F(0x00000000, 0), F(0x42700000, 60), F(0x41F00000, 30),
                {{link(0, 21)}});
    // This sets the depth of the oscillator itself; the default of 50 pairs with row 1's mod A
    // amount of 0.5 into row 2.
    writeSlider(p, 3, "Tremolo Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(1, 18)}});
    // The slider links field 13 of row 0. Row 0's filterFreq and quant are both written as 90,
    // which equals this default, and 90 is also the midpoint of the 0 to 180 range.
    writeSlider(p, 4, "EnvFol Time ms", F(0x00000000, 0), F(0x43340000, 180), F(0x42B40000, 90),
                {{link(0, 13)}});
    // Row 2 is the only one of rows 0 to 2 with its output channel buttons set, so both of its
    // channel gains follow this slider. The default of 230 pairs with the 2.3 written there.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43660000, 230),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7 is built with dryRow(0, 0), which matches the default of 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 295: Pan Tremolo
void writePanTremolo(ZrnPreset& p) {
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204, .token = -167643658});
    writeTexts(p, kCategory, "Pan Tremolo",
               "This tremolo rapidly pans a stereo selection from left to "
               "right.");
    // Row 0: sine at 6 Hz, no process; mod A: pan into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x45781001, 3969.0002), .filterFreq = F(0x42B40000, 90),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F666666, 0.9),
        .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF48E, 0.99982536), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402518DE, 2.5796428), F(0x402518DE, 2.5796428)},
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = intPattern(6615), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FD99999, 1.6999999), F(0x3FD99999, 1.6999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only rows 0, 1 and 7 are written, so rows 2 to 6 are switched off. Unlike the cross-pan
    // program, a single stereo row is panned, by row 0 alone, with a mod A amount of 0.7.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // The default of 6 equals row 0's freq, with the same 0.3 to 12 range as the cross-pan rate
    // slider.
    writeSlider(p, 0, "Tremolo Rate hz", F(0x3E99999A, 0.3), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(0, 8)}});
    // The range reaches 200, twice the cross-pan depth range. The default of 70 sits beside row
    // 0's mod A amount of 0.7.
    writeSlider(p, 1, "Mod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 18)}});
    // The default of 170 pairs with row 1's gain, stored as 0x3FD99999, which is one step below
    // the float a fresh encoding of 1.7 gives (0x3FD9999A). Keep the written pattern rather than
    // re-encoding 1.7.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43AA0000, 340), F(0x432A0000, 170),
                {{link(1, 25)}, {link(1, 26)}});
    // The dry gain starts at 0 on row 7, as in the other programs that build a dry row.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 296: RingMod Tremolo
void writeRingModTremolo(ZrnPreset& p) {
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204, .token = -167643658});
    // The three modulations of the ring modulator come from rows 0, 4 and 5, and all three are
    // aimed at row 1.
    writeTexts(p, kCategory, "RingMod Tremolo",
               "This creates a low-frequency Ring Mod (tremolo) effect, with "
               "the Ring Modulator itself being frequency, power, and mod "
               "depth modulated.");
    // Row 0: sine at 0.6 Hz, DC offset of 1; mod A: power into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcDCOffset, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F19999A, 0.6), .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1),
        .quant = F(0x42C80000, 100), .power = F(0xC0000000, -2),
        .envFolFract = F(0x3F7FF5B3, 0.9998428), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x40400000, 3),
        .mod = {kModPower, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402518DE, 2.5796428), F(0x402518DE, 2.5796428)},
    });
    // Row 1: sine at 4 Hz, raised to the power 10; mod A: ring modulation into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40800000, 4), .TC = F(0x43DC8001, 441.00003), .filterFreq = F(0x41200000, 10),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3DCCCCCC, 0.099999994),
        .phaseDist = F(0x3DCCCCCC, 0.099999994), .quant = F(0x41200000, 10),
        .power = F(0x41200000, 10), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x44E10000, 1800), .mod = {kModRing, kModNone},
        .dest = {2, 2}, .modAmp = {F(0x3F28F5C2, 0.65999997), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = intPattern(22050),
        .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x40533333, 3.3), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone},
        .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F333333, 0.7)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.4 Hz, no process; mod A: frequency into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3ECCCCCD, 0.4), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: sine at 0.5 Hz, no process; mod A: mod A amount into row 1; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F000000, 0.5), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModModA, kModNone}, .dest = {1, 6},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7 is switched off here, so this program has no dry row and no dry slider. Rows 3 and 6
    // are the other rows not written above. Row 2 sets kNoteBtnS instead of kFreqBtnS and leaves
    // fBtn unset; it is the only row in the file written that way.
    writeRowsOff(p, {3, 6, 7});
    // This slider sets row 1, the 4 Hz sine that ring-modulates row 2. Row 4 in turn
    // frequency-modulates row 1 with a mod A amount of 0.4.
    writeSlider(p, 0, "RingMod Freq Hz", F(0x3F800000, 1), F(0x41A00000, 20), F(0x40800000, 4),
                {{link(1, 8)}});
    // This sets row 0, a 0.6 Hz sine that uses the DC offset process with DCoffset 1. Row 0
    // modulates the power of row 1 with amount 0.5, while row 1 itself uses the raise-to-power
    // process with a power of 10.
    writeSlider(p, 1, "PowrMod LFO Hz", F(0x3E4CCCCD, 0.2), F(0x40000000, 2), F(0x3F19999A, 0.6),
                {{link(0, 8)}});
    // The default of 50 pairs with row 0's mod A amount of 0.5.
    writeSlider(p, 2, "PowrMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}});
    // The default of 0.4 equals row 4's freq.
    writeSlider(p, 3, "FreqMod LFO Hz", F(0x3E4CCCCD, 0.2), F(0x40000000, 2), F(0x3ECCCCCD, 0.4),
                {{link(4, 8)}});
    // The default of 40 pairs with row 4's mod A amount of 0.4 into row 1's frequency.
    writeSlider(p, 4, "FreqMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(4, 18)}});
    // This sets the rate of row 5, which targets row 1 with kModModA at amount 0.5. Row 1's own
    // mod A is the ring modulation into row 2, at amount 0.66.
    writeSlider(p, 5, "RM Freq Hz", F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3F000000, 0.5),
                {{link(5, 8)}});
    // This is the only gain slider in the program. Row 2 is the only row with output channel
    // buttons set, and the default of 70 pairs with its 0.7 gain on both channels.
    writeSlider(p, 6, "Output Volume", F(0x00000000, 0), F(0x43200000, 160), F(0x428C0000, 70),
                {{link(2, 25)}, {link(2, 26)}});
}

// 297: Squareish Tremolo
void writeSquareishTremolo(ZrnPreset& p) {
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204, .token = -167643658});
    writeTexts(p, kCategory, "Squareish Tremolo",
               "The tremolo is generated by a sine-wave LFO that is squared "
               "off by raising it to a power and smoothed with a lowpass filter.");
    // Row 0: sine at 5 Hz, raised to the power 0.5; mod A: amplitude into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40A00000, 5), .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3BA3D70A, 0.005),
        .phaseDist = F(0x3BA3D70A, 0.005), .quant = F(0x3F000000, 0.5),
        .power = F(0x3F000000, 0.5), .envFolFract = F(0x3F7813E7, 0.9690537),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3E999999, 0.29999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402518DE, 2.5796428), F(0x402518DE, 2.5796428)},
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = intPattern(22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0000, 500), .power = F(0x42200000, 40), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 1 is switched off here, so row 0 sends its amplitude modulation straight to row 2
    // through dest {2, 1}, with mod B set to none.
    writeRowsOff(p, {1, 3, 4, 5, 6});
    // The floor of 0 Hz matches the triangle program's rate slider and differs from the 0.3 floor
    // of the other rate sliders. The default of 5 equals row 0's freq.
    writeSlider(p, 0, "LFO Rate Hz", F(0x00000000, 0), F(0x41000000, 8), F(0x40A00000, 5),
                {{link(0, 8)}});
    // The slider links field 13 of row 0, where power, filterFreq and quant are all written as
    // 0.5, the default here. The range from 0.2 to 1 keeps the power fractional, which the
    // description says squares off the sine.
    writeSlider(p, 1, "Shape (power)", F(0x3E4CCCCD, 0.2), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 13)}});
    // The default of 30 pairs with row 0's mod A amount of 0.3.
    writeSlider(p, 2, "Tremolo Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41F00000, 30),
                {{link(0, 18)}});
    // The default of 200 pairs with row 2's gain of 2 on each channel.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43480000, 200),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7 is built with dryRow(0, 0), which matches the default of 0.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 298: Tremolo 1
void writeTremolo1(ZrnPreset& p) {
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204, .token = -167643658});
    writeTexts(p, kCategory, "Tremolo 1",
               "Basic Tremolo");
    // Row 0: sine at 6 Hz, no process; mod A: amplitude into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x45781001, 3969.0002), .filterFreq = F(0x42B40000, 90),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F666666, 0.9),
        .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF48E, 0.99982536), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402518DE, 2.5796428), F(0x402518DE, 2.5796428)},
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = intPattern(6615), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F0F5C29, 0.56), F(0x3F0F5C29, 0.56)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = intPattern(22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0000, 500), .power = F(0x42200000, 40), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F570A3D, 0.84), F(0x3F570A3D, 0.84)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // This program writes no dryRow. Row 2 is a second stereo-input row with no modulation aimed
    // at it, and the Dry Mix slider drives it. Row 7 is therefore switched off along with rows 3
    // to 6, and row 0 modulates only row 1.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The default of 6 equals row 0's freq.
    writeSlider(p, 0, "Tremolo Rate hz", F(0x3E99999A, 0.3), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(0, 8)}});
    // The range runs to 200, and the default of 100 pairs with row 0's mod A amount of 1.
    writeSlider(p, 1, "Tremolo Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 18)}});
    // The default of 56 pairs with row 1's 0.56 gain. This is the only program here whose wet and
    // dry defaults both start above zero.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42600000, 56),
                {{link(1, 25)}, {link(1, 26)}});
    // This slider targets row 2 rather than row 7, and its default of 84 pairs with row 2's 0.84
    // gain.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A80000, 84),
                {{link(2, 25)}, {link(2, 26)}});
}

// 299: Triangle Tremolo
void writeTriangleTremolo(ZrnPreset& p) {
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204, .token = -167643658});
    writeTexts(p, kCategory, "Triangle Tremolo",
               "The tremolo is generated by a triangle-wave LFO instead of "
               "a sine LFO.");
    // Row 0: triangle at 6 Hz, no process; mod A: amplitude into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x45781001, 3969.0002), .filterFreq = F(0x42B40000, 90),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F666666, 0.9),
        .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF48E, 0.99982536), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3E999999, 0.29999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402518DE, 2.5796428), F(0x402518DE, 2.5796428)},
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = intPattern(6615), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x400CCCCD, 2.2), F(0x400CCCCD, 2.2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = intPattern(22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0000, 500), .power = F(0x42200000, 40), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The layout matches the basic tremolo: row 2 is the stereo row driven by the Dry Mix slider,
    // and row 7 is off. Row 2's writeRow call sets no chanOutAmp, unlike row 1's.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // In this program the depth slider comes before the rate slider. The default of 30 pairs with
    // row 0's mod A amount of 0.3.
    writeSlider(p, 0, "Tremolo Depth %", F(0x00000000, 0), F(0x42C80000, 100), F(0x41F00000, 30),
                {{link(0, 18)}});
    // The default of 6 equals the freq of row 0's triangle wave, and the floor is 0 Hz.
    writeSlider(p, 1, "LFO Rate Hz", F(0x00000000, 0), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(0, 8)}});
    // This is the widest wet range in the file, 0 to 540. The default of 220 pairs with row 1's
    // 2.2 gain.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x44070000, 540), F(0x435C0000, 220),
                {{link(1, 25)}, {link(1, 26)}});
    // The dry range tops out at 20, far below the wet range. Because row 2's call writes no
    // chanOutAmp, this default of 0 is the only dry level the program states.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x41A00000, 20), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

// 300: 60's Tremolo
void writeSixtiesSTremolo(ZrnPreset& p) {
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204, .token = -167643658});
    // The name and the description are the same string.
    writeTexts(p, kCategory, "60's Tremolo",
               "60's Tremolo");
    // Row 0: sine at 6 Hz, no process; mod A: amplitude into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x45781001, 3969.0002), .filterFreq = F(0x42B40000, 90),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F666666, 0.9),
        .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF48E, 0.99982536), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402518DE, 2.5796428), F(0x402518DE, 2.5796428)},
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = intPattern(6615), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FF33333, 1.9), F(0x3FF33333, 1.9)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = intPattern(22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0000, 500), .power = F(0x42200000, 40), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The layout matches the basic and triangle tremolos. It differs in row 0's mod A amount of
    // 0.5, row 0's channel gains of 1, and row 1's gain of 1.9.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The default of 6 equals row 0's freq.
    writeSlider(p, 0, "Tremolo Rate hz", F(0x3E99999A, 0.3), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(0, 8)}});
    // The default of 50 pairs with row 0's 0.5 mod A amount, and the range runs to 200, as in the
    // basic tremolo.
    writeSlider(p, 1, "Tremolo Depth %", F(0x00000000, 0), F(0x43480000, 200), F(0x42480000, 50),
                {{link(0, 18)}});
    // The default of 190 pairs with row 1's 1.9 gain.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43FA0000, 500), F(0x433E0000, 190),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2's call writes no chanOutAmp, so this default of 0 is the only dry level this program
    // states.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26)}});
}

}  // namespace

// Writes the eight programs into programs[firstIndex] through programs[firstIndex + 7] and returns
// the first index after them, so fills for several categories can be chained. The caller must pass
// an array with at least firstIndex + 8 entries, because nothing here checks the bound. For
// example, firstIndex 40 fills slots 40 to 47 and returns 48.
int32_t fillTremoloPresets(ZrnPreset* programs, int32_t firstIndex) {
    // The order of these calls fixes which slot each program lands in; it follows the numbered
    // comments above each writer.
    writeCrossPanTremolo(programs[firstIndex + 0]);
    writeEnvFolAMFMTrm(programs[firstIndex + 1]);
    writePanTremolo(programs[firstIndex + 2]);
    writeRingModTremolo(programs[firstIndex + 3]);
    writeSquareishTremolo(programs[firstIndex + 4]);
    writeTremolo1(programs[firstIndex + 5]);
    writeTriangleTremolo(programs[firstIndex + 6]);
    writeSixtiesSTremolo(programs[firstIndex + 7]);
    // The 8 must equal the number of writer calls above, so adding a program means raising it too.
    return firstIndex + 8;
}
