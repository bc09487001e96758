// Utilities: small tools rather than effects. The first slot is the empty
// default program; the nineteen after it route, swap, sum or silence the
// channels, invert their phase, add or remove a DC offset, comb-filter hum,
// cut rumble with three high-pass stages in series, delay the input, or
// wobble a short delay to break up acoustic feedback.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include <cstring>

#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Category text handed to writeTexts by each writer below, so all nineteen programs here file
// under the same heading.
constexpr char kCategory[] = "Utilities";

// Rows 1 to 7 of the two offset converters: off, yet written in full as an
// idle row (no source, no process, no modulation, both outputs on at
// 100 %), each aimed at the row after it.
void writeIdleRowsInFull(ZrnPreset& p) {
    // Template shared by rows 1 to 7. Any field left out of this initializer, oscOn among them,
    // takes the RowFields default. Only dest is rewritten in the loop below, so every row written
    // from it carries identical settings apart from its target.
    RowFields row{
        .wave = kWaveNoOsc, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kNoteBtnS = 1, .kLRBtnS = {1, 1},
        .kHzRptsS = 1,
    };
    // Starts at 1 because row 0 is the caller's working row, written after this returns. Stops
    // before 8, the highest row any writer in this file uses being 7.
    for (int r = 1; r < 8; ++r) {
        // Aims each row at the next one and wraps at 8, so row 1 gets 2, row 6 gets 7 and row 7
        // gets 0. The cast matches the int16_t width stored into dest.
        const int16_t next = static_cast<int16_t>((r + 1) % 8);
        // Both modulation targets get the same row, as most idle rows in this file have with dest
        // = {n, n}.
        row.dest[0] = row.dest[1] = next;
        // The template is reused from pass to pass, so any field changed here, not only dest,
        // would carry into every later row.
        writeRow(p, r, row);
    }
}

// 327: Adjust L/R Balance
void writeAdjustLRBalance(ZrnPreset& p) {
    // Header without maxDelaySamples. In this file only the programs that run a delay row set it:
    // Feedback Eliminator, both 60 Hz filters, Simple Delay and Stereo Delay.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    // Texts go in as category, program name, then the description shown to the user.
    writeTexts(p, kCategory, "Adjust L/R Balance",
               "Use this to adjust the left/right balance, in case one channel "
               "is louder  than the other.");
    // Row 0: left input, no process; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1: right input, no process; out right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F333333, 0.7)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off; only the two input rows pass audio.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Slider 0 runs 0 to 200 with default 70, the percent form of the 0.7 in row 0's left
    // chanOutAmp. Across this file, link index 25 goes with a row's left output amp and 26 with
    // its right, each default being that amp times 100.
    writeSlider(p, 0, "Left Out Vol", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 25)}});
    // Same range and default for the right side, through row 1's index 26, whose right amp is 0.7.
    // Each channel's level is set on its own, so balance comes from the gap between the two
    // sliders.
    writeSlider(p, 1, "Right Out Vol", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(1, 26)}});
}

// 328: Bipolar->Unipolar
void writeBipolarUnipolar(ZrnPreset& p) {
    // No maxDelaySamples or flags, since row 0 runs a DC offset and no delay.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    // The description fixes the order of the two steps: the offset first, then the scaling by
    // half.
    writeTexts(p, kCategory, "Bipolar->Unipolar",
               "Converts a normal bipolar (pos & neg) signal to unipolar (positive "
               "only) by doing a DC offset then scaling by half. Only for "
               "test signals, not music.");
    // Fills rows 1 to 7 as idle rows before row 0 is written. The helper never writes row 0, so
    // the two calls can't clash, and no writeRowsOff follows because rows 1 to 7 already hold
    // their records. Row 0 then adds 1 (DCoffset) and scales by 0.5 (chanOutAmp): an input of -1
    // gives (-1 + 1) x 0.5 = 0, 0 gives 0.5 and 1 gives 1. No sliders are written, so both amounts
    // stay fixed.
    writeIdleRowsInFull(p);
    // Row 0: stereo input, DC offset of 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDCOffset, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
}

// 329: Correct DC Offset
void writeCorrectDCOffset(ZrnPreset& p) {
    // No delay row here, so the header sets only lastBuffer and disposedFlag.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Correct DC Offset",
               "Adjust Slider A to correct a DC offset without filtering.");
    // Row 0: stereo input, DC offset of -0.05; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDCOffset, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0xC35C8001, -220.50002),
        .filterFreq = F(0xC0A00000, -5), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBD4CCCCC, -0.049999997), .phaseDist = F(0xBD4CCCCC, -0.049999997),
        .quant = F(0xC0A00000, -5), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F266666, 0.65)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Every row but 0 is switched off; row 0 alone offsets the stereo input and outputs it.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
    // Slider A spans -100 to 100 with default -5, the value in row 0's filterFreq. Row 0 holds the
    // same setting as -0.05 in DCoffset and phaseDist (value / 100) and as -220.5 in TC (value x
    // 44.1). In this file each index-13 link's default equals the linked row's filterFreq.
    writeSlider(p, 0, "DC Offset %", F(0xC2C80000, -100), F(0x42C80000, 100), F(0xC0A00000, -5),
                {{link(0, 13)}});
    // Output Level at 65 matches the 0.65 in both of row 0's output amps, reached through indices
    // 25 and 26 of the one row.
    writeSlider(p, 1, "Output Level", F(0x00000000, 0), F(0x42C80000, 100), F(0x42820000, 65),
                {{link(0, 25)}, {link(0, 26)}});
}

// 330: Feedback Eliminator
void writeFeedbackEliminator(ZrnPreset& p) {
    // Sets maxDelaySamples to 524288 and, alone in this file, a token. Its disposedFlag is the one
    // the User Presets blanks use, not the value the other programs here share.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463,
                    .disposedFlag = 1022251232, .token = -1417674748});
    // Rows 1 and 5 do the work: row 5's 4 Hz sine, silent itself, moves row 1's delay time through
    // mod A (kModDelay, dest 1), which adds the slight frequency modulation described.
    writeTexts(p, kCategory, "Feedback Eliminator",
               "Adds a slight frequency modulation to break up feedback. Experiment "
               "to find the best settings.");
    // Row 1: stereo input, delay of 5 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .TC = F(0x435C8001, 220.50002),
        .filterFreq = F(0x40A00000, 5), .DCoffset = F(0x3D4CCCCC, 0.049999997),
        .phaseDist = F(0x3D4CCCCC, 0.049999997), .quant = F(0x40A00000, 5),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F3851EB, 0.71999997), F(0x3F3851EB, 0.71999997)},
    });
    // Row 5: sine at 4 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .fBtn = 1, .freq = F(0x40800000, 4),
        .quant = F(0x3D4CCCCD, 0.05), .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3D4CCCCC, 0.049999997), F(0x3F800000, 1)},
        .accPhase = {F(0x40BC33FB, 5.8813453), F(0x40BC33FB, 5.8813453)},
    });
    // Row 0 is off here, unlike in every other program in this file, because the audio path starts
    // at row 1; row 5 is the LFO.
    writeRowsOff(p, {0, 2, 3, 4, 6, 7});
    // LFO Rate runs 0.05 to 10 Hz with default 4, matching row 5's freq. Index 8 appears only
    // here, on the LFO row.
    writeSlider(p, 0, "LFO Rate Hz", F(0x3D4CCCCD, 0.05), F(0x41200000, 10), F(0x40800000, 4),
                {{link(5, 8)}});
    // Depth runs 0 to 10 with default 5 on index 18 of row 5, whose mod A amount is 0.05. That is
    // the same value / 100 step every index-18 link in this file shows against modAmp A.
    writeSlider(p, 1, "Delay Mod Depth %", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(5, 18)}});
    // Delay Time runs 0 to 10 ms with default 5, row 1's filterFreq. Row 1 also stores it as 0.05
    // in DCoffset and 220.5 in TC (5 x 44.1).
    writeSlider(p, 2, "Delay Time ms.", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(1, 13)}});
    // Default 72 matches row 1's 0.72 (stored as 0.71999997) on both sides.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x42C80000, 100), F(0x42900000, 72),
                {{link(1, 25)}, {link(1, 26)}});
}

// 331: Filter 60Hz+harmonix
void writeFilter60HzHarmonix(ZrnPreset& p) {
    // maxDelaySamples is 262144. The delay slider's 40 ms maximum comes to 40 x 44.1 = 1764 in TC
    // units.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // The comb comes from subtracting a delayed copy. Row 0 passes the input at +0.75 and row 1
    // passes it delayed by 16.7 ms at -0.75. A copy minus itself 16.7 ms later cancels at 1000 /
    // 16.7 ≈ 59.9 Hz and each multiple of it.
    writeTexts(p, kCategory, "Filter 60Hz+harmonix",
               "This comb filter puts notches at 60 Hz & each harmonic (0, "
               "120, 180, etc.) (Delay Time = 1/frequency). The result is "
               "rough due to cancellations.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 16.7 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x44381E16, 736.4701),
        .filterFreq = F(0x4185999A, 16.7), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E2B020D, 0.16700001), .phaseDist = F(0x3E2B020D, 0.16700001),
        .quant = F(0x4185999A, 16.7), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0xBF400000, -0.75), F(0xBF400000, -0.75)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off; row 0 carries the direct path and row 1 the delayed one.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Delay Time runs 0 to 40 ms with default 16.7, row 1's filterFreq. Row 1 also holds 0.167
    // (value / 100) and 736.47 in TC (16.7 x 44.1). By the description's Delay Time = 1/frequency,
    // 10 ms would put the first notch at 100 Hz.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x42200000, 40), F(0x4185999A, 16.7),
                {{link(1, 13)}});
    // The -1 factor given with row 1's two links matches the sign of row 1's -0.75 amps, the
    // negative of row 0's 0.75 at the default of 75. That pairing keeps the delayed copy
    // subtracted rather than added.
    writeSlider(p, 1, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42960000, 75),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25), F(0xBF800000, -1)},
                 {link(1, 26), F(0xBF800000, -1)}});
}

// 332: Filter 60Hz+oddHarm
void writeFilter60HzOddHarm(ZrnPreset& p) {
    // Same header as the other 60 Hz filter, with room for a delay row.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // Here the delayed copy is added, not subtracted: both rows output at +0.8. A sum cancels
    // where the delay is half a period, 1 / (2 x 8.3 ms) ≈ 60.2 Hz, then about 180.7 Hz and each
    // further odd multiple.
    writeTexts(p, kCategory, "Filter 60Hz+oddHarm",
               "This comb filter puts notches at 60 Hz and each odd harmonic "
               "(180, etc.) (Delay Time = .5/frequency). The result can be "
               "rough due to cancellations.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 8.3 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x43B703D8, 366.03003),
        .filterFreq = F(0x4104CCCD, 8.3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DA9FBE7, 0.083), .phaseDist = F(0x3DA9FBE7, 0.083),
        .quant = F(0x4104CCCD, 8.3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off; rows 0 and 1 form the direct and delayed paths.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Delay runs 0 to 20 ms with default 8.3, row 1's filterFreq. It is also stored as 0.083
    // (value / 100) and 366.03 in TC (8.3 x 44.1).
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x41A00000, 20), F(0x4104CCCD, 8.3),
                {{link(1, 13)}});
    // One slider with no sign factors scales all four outputs. Both rows hold 0.8 (stored as
    // 0.79999995), the default 80 over 100, so the two paths stay equal.
    writeSlider(p, 1, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
}

// 333: Left -> Both
void writeLeftBoth(ZrnPreset& p) {
    // flags 0x300 is set in this header and in Right -> Both, Stereo->Difference,
    // Stereo->Sum&Diff, Swap Channels and both Zero programs; the other headers in this file leave
    // flags out.
    writeHeader(p, {.flags = 0x300, .lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Left -> Both",
               "This copies the left channel of a stereo sound to both channels.");
    // Row 0: left input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F333333, 0.7)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only row 0 plays, sending the left input to both outputs.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
    // Default 70 on both output indices of row 0 matches its 0.7 left and right amps, so one
    // slider moves both copies together.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 25)}, {link(0, 26)}});
}

// 334: Phase Inverter
void writePhaseInverter(ZrnPreset& p) {
    // No delay row, so no maxDelaySamples.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    // The path has two stages. Rows 0 and 1 take the left and right input and feed rows 4 and 5
    // through mod A (kModMix) at 0.7, with no outputs of their own. Rows 4 and 5 have no source,
    // so they output only what is mixed into them: row 4 to the left at +1, row 5 to the right at
    // -1.
    writeTexts(p, kCategory, "Phase Inverter",
               "This inverts the phase of the right channel. You can invert "
               "either or both channels. Note that the bass is weaker if the "
               "channels are out of phase.");
    // Row 0: left input, no process; mod A: mix into row 4; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 1},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: right input, no process; mod A: mix into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 2},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: no source, no process; out left.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 5: no source, no process; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0xBF800000, -1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 2, 3, 6 and 7 are off; rows 0, 1, 4 and 5 make up the path.
    writeRowsOff(p, {2, 3, 6, 7});
    // Left Phase runs -100 to 100 with default 100, matching row 4's left amp of 1. Per the
    // description, taking it below zero inverts the left channel too.
    writeSlider(p, 0, "Left Phase", F(0xC2C80000, -100), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(4, 25)}});
    // Default -100 matches row 5's right amp of -1, which makes the right the one inverted channel
    // as the program loads.
    writeSlider(p, 1, "Right Phase", F(0xC2C80000, -100), F(0x42C80000, 100), F(0xC2C80000, -100),
                {{link(5, 26)}});
    // Volume acts on the mix amounts rather than the outputs: index 18 on rows 0 and 1, default 70
    // against their 0.7 mod A amount. That leaves the two ±100 phase sliders to set only the
    // outputs of rows 4 and 5.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43160000, 150), F(0x428C0000, 70),
                {{link(0, 18)}, {link(1, 18)}});
}

// 335: Right -> Both
void writeRightBoth(ZrnPreset& p) {
    // Header with flags 0x300, as in Left -> Both.
    writeHeader(p, {.flags = 0x300, .lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Right -> Both",
               "This copies the right channel of a stereo sound to both channels.");
    // Row 0: right input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F333333, 0.7)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only row 0 plays, sending the right input to both outputs.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
    // The range here is 0 to 150, where Left -> Both uses 0 to 200. Default 70 matches row 0's 0.7
    // on both sides.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43160000, 150), F(0x428C0000, 70),
                {{link(0, 25)}, {link(0, 26)}});
}

// 336: Rumble Filter
void writeRumbleFilter(ZrnPreset& p) {
    // No delay row, so no maxDelaySamples.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    // Three high-pass rows run in series. Row 0 filters the stereo input and mixes into row 1 at
    // 2; row 1 filters again and mixes into row 2 at 2. Row 2 filters a third time and is the only
    // row with its outputs on. Each stage holds 90 Hz as filterFreq, 0.9 as DCoffset and 3969 as
    // TC (90 x 44.1).
    writeTexts(p, kCategory, "Rumble Filter",
               "Rumble filter. This does a good job of taking out 50/60 cycle "
               "hum. Adjust Cutoff to raise or lower filter freq. Lower Feedfwd "
               "if it clips. ");
    // Row 0: stereo input, high-pass at 90 Hz; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass, .note = 9, .oct = -3,
        .freq = F(0x405BFFFC, 3.437499), .initPhase = F(0x40DF66F3, 6.981317),
        .TC = F(0x45781001, 3969.0002), .filterFreq = F(0x42B40000, 90),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F666666, 0.9),
        .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x40DF66F3, 6.981317), F(0x40DF66F3, 6.981317)},
    });
    // Row 1: no source, high-pass at 90 Hz; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass, .note = 9, .oct = -1,
        .freq = F(0x415BFFFC, 13.749996), .TC = F(0x45781001, 3969.0002),
        .filterFreq = F(0x42B40000, 90), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F666666, 0.9), .phaseDist = F(0x3F666666, 0.9),
        .quant = F(0x42B40000, 90), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, high-pass at 90 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass, .fBtn = 2, .note = 9,
        .freq = F(0x41DBFFFC, 27.499992), .TC = F(0x45781001, 3969.0002),
        .filterFreq = F(0x42B40000, 90), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F666666, 0.9), .phaseDist = F(0x3F666666, 0.9),
        .quant = F(0x42B40000, 90), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F51EB85, 0.82), F(0x3F51EB85, 0.82)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 2,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Cutoff runs 10 to 200 Hz with default 90 and drives index 13 on all three stages, so they
    // move together.
    writeSlider(p, 0, "Cutoff Freq hz", F(0x41200000, 10), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(0, 13)}, {link(1, 13)}, {link(2, 13)}});
    // Q runs 0.1 to 2 with default 1, matching filterQ of 1 on rows 0 and 1, the two rows it
    // links.
    writeSlider(p, 1, "Filter Q slope", F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 14)}, {link(1, 14)}});
    // Feed-forward default 200 matches the mod A amount of 2 on rows 0 and 1 (200 / 100). The
    // description advises lowering it if the output clips.
    writeSlider(p, 2, "Feed- forward", F(0x00000000, 0), F(0x43480000, 200), F(0x43480000, 200),
                {{link(0, 18)}, {link(1, 18)}});
    // Output default 82 matches row 2's 0.82 on both sides; row 2, the last stage, is the only one
    // that outputs.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42A40000, 82),
                {{link(2, 25)}, {link(2, 26)}});
}

// 337: Simple Delay
void writeSimpleDelay(ZrnPreset& p) {
    // maxDelaySamples is 262144. The delay slider's 4000 ms maximum comes to 176400 at 44.1 per
    // ms, which is below that.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Simple Delay",
               "Simple Delay");
    // Row 0: stereo input, delay of 2000 ms; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x47AC4400, 88200),
        .filterFreq = F(0x44FA0000, 2000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41A00000, 20), .phaseDist = F(0x41A00000, 20),
        .quant = F(0x44FA0000, 2000), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 0 is the delayed, wet path and row 1 the dry path; rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Delay runs 0 to 4000 ms with default 2000, row 0's filterFreq. Row 0 also holds it as 20
    // (value / 100) and 88200 in TC (2000 x 44.1).
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x457A0000, 4000), F(0x44FA0000, 2000),
                {{link(0, 13)}});
    // Wet Mix runs 0 to 300 with default 60, matching row 0's 0.6 (stored as 0.59999996) on both
    // sides.
    writeSlider(p, 1, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42700000, 60),
                {{link(0, 25)}, {link(0, 26)}});
    // Dry Mix default 100 matches row 1's amps of 1 on both sides.
    writeSlider(p, 2, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}});
}

// 338: Stereo Delay
void writeStereoDelay(ZrnPreset& p) {
    // maxDelaySamples is 131072, half of Simple Delay's. This program's slider maximum of 2000 ms
    // comes to 88200 at 44.1 per ms.
    writeHeader(p, {.maxDelaySamples = 131072, .lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Stereo Delay",
               "Stereo Delay");
    // Row 0: left input, delay of 1000 ms; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x472C4400, 44100),
        .filterFreq = F(0x447A0000, 1000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41200000, 10), .phaseDist = F(0x41200000, 10),
        .quant = F(0x447A0000, 1000), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: right input, delay of 1500 ms; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x47813301, 66150.01),
        .filterFreq = F(0x44BB8000, 1500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41700000, 15), .phaseDist = F(0x41700000, 15),
        .quant = F(0x44BB8000, 1500), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F199999, 0.59999996)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 0 delays the left input, row 2 the right, and row 1 carries the dry stereo signal; rows
    // 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Left Delay default 1000 is row 0's filterFreq, stored also as 10 (value / 100) and as 44100
    // in TC.
    writeSlider(p, 0, "Left Delay ms", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(0, 13)}});
    // Right Delay default 1500 is row 2's filterFreq, stored also as 15 and as 66150 in TC. The
    // unequal defaults put the two echoes at different times.
    writeSlider(p, 1, "Right Delay ms", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x44BB8000, 1500),
                {{link(2, 13)}});
    // Left Wet default 60 matches row 0's left amp of 0.6. Row 0 outputs left only, so it links
    // index 25 alone.
    writeSlider(p, 2, "Left Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42700000, 60),
                {{link(0, 25)}});
    // Right Wet default 60 matches row 2's right amp of 0.6 through index 26, the only side row 2
    // outputs to.
    writeSlider(p, 3, "Right Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42700000, 60),
                {{link(2, 26)}});
    // Dry Mix default 100 matches row 1's amps of 1 on both sides.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}});
}

// 339: Stereo->Difference
void writeStereoDifference(ZrnPreset& p) {
    // Header with flags 0x300.
    writeHeader(p, {.flags = 0x300, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // Row 0 mixes the left input into row 1 with a mod A amount of -1. Row 1 carries the right
    // input to both outputs, so each channel receives right minus left, and a signal identical in
    // both channels cancels to silence.
    writeTexts(p, kCategory, "Stereo->Difference",
               "This sets both channels to the signal formed from  the difference "
               "of the left and right channels. This often reduces bass and "
               "increases reverb.");
    // Row 0: left input, no process; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 1},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: right input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off; row 0 only feeds row 1 and has no outputs.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Default 100 matches row 1's amps of 1. The -1 mix on row 0 has no slider, so the subtraction
    // stays fixed.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26)}});
}

// 340: Stereo->Mono
void writeStereoMono(ZrnPreset& p) {
    // No flags and no delay, so the header sets only lastBuffer and disposedFlag.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    // A single row with the kWaveLRIn source feeds both outputs; per the description, each channel
    // becomes the average of left and right.
    writeTexts(p, kCategory, "Stereo->Mono",
               "This sets each channel to the average of the left and right "
               "channels, scaled by Output Volume. (The result still has the "
               "original number of channels.)");
    // Row 0: left + right input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F333333, 0.7)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 1 to 7 are off.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
    // Default 70 matches row 0's 0.7 on both sides.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 25)}, {link(0, 26)}});
}

// 341: Stereo->Sum&Diff
void writeStereoSumDiff(ZrnPreset& p) {
    // This header alone in the file uses lastBuffer -18725; all the others use 8463. It also sets
    // flags 0x300.
    writeHeader(p, {.flags = 0x300, .lastBuffer = -18725, .disposedFlag = 1651076204});
    // Left side: row 0 sends the kWaveLRIn source left only, at 0.7. Right side: row 1 mixes the
    // left input into row 2 at -1, and row 2 adds the right input and sends the result right at
    // 1.5, giving right minus left.
    writeTexts(p, kCategory, "Stereo->Sum&Diff",
               "This sets the left channel to the sum of the left + right "
               "channels and sets the right channel to their difference (right "
               "- left).");
    // Row 0: left + right input, no process; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = intPattern(3528), .filterFreq = F(0x42A00000, 80),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F4CCCCD, 0.8),
        .phaseDist = F(0x3F4CCCCD, 0.8), .quant = F(0x42A00000, 80), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x40400000, 3), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 1: left input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = intPattern(132), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x44E10000, 1800), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: right input, no process; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = intPattern(146), .filterFreq = F(0x40533333, 3.3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D072B02, 0.033),
        .phaseDist = F(0x3D072B02, 0.033), .quant = F(0x40533333, 3.3),
        .power = F(0x40533333, 3.3), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone},
        .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3FC00000, 1.5)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off; row 1 has no outputs of its own.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Sum Volume default 70 matches row 0's left amp of 0.7 on index 25.
    writeSlider(p, 0, "Sum Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 25)}});
    // Difference Volume default 150 matches row 2's 1.5 on index 26, the only side row 2 outputs
    // to.
    writeSlider(p, 1, "Difference Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x43160000, 150),
                {{link(2, 26)}});
}

// 342: Swap Channels
void writeSwapChannels(ZrnPreset& p) {
    // Header with flags 0x300.
    writeHeader(p, {.flags = 0x300, .lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Swap Channels",
               "This swaps the left and right channels.");
    // Row 0: left input, no process; out right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F333333, 0.7)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 1: right input, no process; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Each row's amp is linked on the side it outputs to: index 26 for row 0 (left input, right
    // output) and 25 for row 1 (right input, left output). Default 70 matches their 0.7.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 26)}, {link(1, 25)}});
}

// 343: Unipolar->Bipolar
void writeUnipolarBipolar(ZrnPreset& p) {
    // No delay row, so no maxDelaySamples.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Unipolar->Bipolar",
               "This converts a unipolar (positive only) signal to a bipolar "
               "signal (pos & neg). Only for test signals, not music.");
    // Same layout as Bipolar->Unipolar: rows 1 to 7 are written idle, then row 0. Row 0 shifts by
    // -0.5 and doubles through chanOutAmp 2, so 0 maps to (0 - 0.5) x 2 = -1, 0.5 to 0 and 1 to 1.
    // No sliders are written.
    writeIdleRowsInFull(p);
    // Row 0: stereo input, DC offset of -0.5; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDCOffset, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
}

// 344: Zero Left Channel
void writeZeroLeftChannel(ZrnPreset& p) {
    // Header with flags 0x300.
    writeHeader(p, {.flags = 0x300, .lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Zero Left Channel",
               "This silences the left channel.");
    // Row 0: right input, no process; out right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {0, 1},
        .chanOutAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F333333, 0.7)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Only row 0 runs, carrying the right input to the right output. Nothing reaches the left,
    // which is how that channel is silenced.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
    // Default 70 matches row 0's right amp of 0.7 on index 26.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 26)}});
}

// 345: Zero Right Channel
void writeZeroRightChannel(ZrnPreset& p) {
    // Header with flags 0x300, as in Zero Left Channel.
    writeHeader(p, {.flags = 0x300, .lastBuffer = 8463, .disposedFlag = 1651076204});
    writeTexts(p, kCategory, "Zero Right Channel",
               "This silences the right channel.");
    // Row 0: left input, no process; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 0},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Mirror of Zero Left Channel: only row 0 runs, carrying the left input to the left output.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
    // Default 70 matches row 0's left amp of 0.7 on index 25.
    writeSlider(p, 0, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 25)}});
}

}  // namespace

// Fills twenty consecutive slots starting at firstIndex, so programs must have room through
// firstIndex + 19. Returns the index just past the last slot written, which lets the next bank
// start there.
int32_t fillUtilitiesPresets(ZrnPreset* programs, int32_t firstIndex) {
    // The first slot holds the empty default program for two channels,
    // made at 44100 Hz with the effect's flags.
    ZrnPreset* blank = &programs[firstIndex];
    // Zeroes the whole slot first, so any field writeDefaultPreset leaves unset starts at zero
    // rather than at whatever the slot held.
    std::memset(blank, 0, sizeof(ZrnPreset));
    // Two channels, at kFactoryRate.
    writeDefaultPreset(blank, 2, kFactoryRate);
    // Assigned after writeDefaultPreset, so this value is the one that stays whatever that call
    // put in flags.
    blank->flags = kPresetFlags;
    // Slots 1 to 19 take the writers in the order of their comment numbers, 327 to 345, so moving
    // a call here moves that program in the bank. Unlike slot 0, these slots are not zeroed here
    // first.
    writeAdjustLRBalance(programs[firstIndex + 1]);
    writeBipolarUnipolar(programs[firstIndex + 2]);
    writeCorrectDCOffset(programs[firstIndex + 3]);
    // The one program in this bank whose audio path starts at row 1 with row 0 off.
    writeFeedbackEliminator(programs[firstIndex + 4]);
    writeFilter60HzHarmonix(programs[firstIndex + 5]);
    writeFilter60HzOddHarm(programs[firstIndex + 6]);
    writeLeftBoth(programs[firstIndex + 7]);
    writePhaseInverter(programs[firstIndex + 8]);
    writeRightBoth(programs[firstIndex + 9]);
    writeRumbleFilter(programs[firstIndex + 10]);
    writeSimpleDelay(programs[firstIndex + 11]);
    writeStereoDelay(programs[firstIndex + 12]);
    writeStereoDifference(programs[firstIndex + 13]);
    writeStereoMono(programs[firstIndex + 14]);
    writeStereoSumDiff(programs[firstIndex + 15]);
    writeSwapChannels(programs[firstIndex + 16]);
    writeUnipolarBipolar(programs[firstIndex + 17]);
    writeZeroLeftChannel(programs[firstIndex + 18]);
    writeZeroRightChannel(programs[firstIndex + 19]);
    // 20 is one default slot plus nineteen programs.
    return firstIndex + 20;
}
