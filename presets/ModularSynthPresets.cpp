// Synthesis tricks built from rows: sample-and-hold pitch patterns, a
// rectifier and a clipper made from the power process, phase-shaping tones
// with a modulated shaping amount, band-pass filters swept across the
// harmonics of a fixed wave, and aliasing from a swept hold time.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Every program in this file passes this as the category text to writeTexts. The Limiter file
// defines its own kCategory; both sit in anonymous namespaces, so each has internal linkage and
// the two names do not collide.
constexpr char kCategory[] = "Modular Synth";

// 165: Diminished S/H
void writeDiminishedSH(ZrnPreset& p) {
    // Each program here runs in the same order: writeHeader with an empty brace list, then
    // writeTexts, the writeRow calls, writeRowsOff for the unused rows, and last the writeSlider
    // calls numbered from 0 upward.
    writeHeader(p, {});
    // Arguments are category, program name and the description shown to the user. The Semitone
    // slider the description mentions is slider 3, "Quant. Semitone", which is linked to row 1.
    writeTexts(p, kCategory, "Diminished S/H",
               "Stereo diminished Sample/Hold arpeggios. The Semitone slider controls the "
               "pitch quantization interval.");
    // Row 0: noise at 0.95923084 Hz (units code 2), sample and hold every 90.4 ms; mod A: frequency
    // of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold, .fBtn = 2, .note = 9, .oct = 4,
        .freq = F(0x3F759027, 0.95923084), .TC = F(0x45792A3D, 3986.64),
        .filterFreq = F(0x42B4CCCC, 90.399994), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F676C8A, 0.9039999), .phaseDist = F(0x3F676C8A, 0.9039999),
        .quant = F(0x42B4CCCC, 90.399994), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF49B, 0.99982613), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 2,
    });
    // Row 1: sine at 440 Hz, showing a note, frequency quantised to 3 semitones; mod A: mix into
    // row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcQuantizeFrq, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7EA98B, 0.9947745), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, raised to the power 3.6; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x431EC290, 158.76001),
        .filterFreq = F(0x40666666, 3.6), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D1374BC, 0.036), .phaseDist = F(0x3D1374BC, 0.036),
        .quant = F(0x40666666, 3.6), .power = F(0x40666666, 3.6),
        .envFolFract = F(0x3F7EE27E, 0.9956435), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E199999, 0.14999999), F(0x3E199999, 0.14999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1, 2 and 7 are written above, so this list names exactly the other four. In each
    // program of this file, the writeRow calls plus the writeRowsOff list cover rows 0 to 7 once
    // each. A row newly written above has to leave this list to keep that true.
    writeRowsOff(p, {3, 4, 5, 6});
    // Each slider's third float equals the value already stored in the field it links to. Here
    // link(0, 13) reaches row 0, whose filterFreq and quant both hold 90.399994. In every row with
    // a process, TC holds filterFreq times 44.1 (3986.64 here), and DCoffset and phaseDist hold
    // filterFreq divided by 100 (0.904). Changing such a default therefore means changing those
    // row fields along with it.
    writeSlider(p, 0, "Hold Time ms", F(0x00000000, 0), F(0x43160000, 150), F(0x42B4CCCC, 90.399994),
                {{link(0, 13)}});
    // Values of field 18 appear as 100 times the row's mod A amount. This default of 80 matches
    // row 0's modAmp of 0.79999995, the amount by which the held noise modulates row 1's
    // frequency.
    writeSlider(p, 1, "PitchMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42A00000, 80),
                {{link(0, 18)}});
    // link(1, 8) reaches row 1's freq with no scaling: the default 440 is the same number stored
    // in that row. The range runs from 20 to 1000.
    writeSlider(p, 2, "Center Freq hz", F(0x41A00000, 20), F(0x447A0000, 1000), F(0x43DC0000, 440),
                {{link(1, 8)}});
    // Row 1's filterFreq and quant hold 3, this default. Its TC of 132.3 is 3 times 44.1, and its
    // DCoffset and phaseDist of 0.03 are 3 divided by 100.
    writeSlider(p, 3, "Quant. Semitone", F(0x00000000, 0), F(0x40C00000, 6), F(0x40400000, 3),
                {{link(1, 13)}});
    // Row 2 uses kProcRaiseToPwr, so its power field holds 3.6, the same as its filterFreq and
    // quant. Rows with other processes keep power at 40 instead.
    writeSlider(p, 4, "Raise to Power", F(0x00000000, 0), F(0x41200000, 10), F(0x40666666, 3.6),
                {{link(2, 13)}});
    // Wet Mix drives both output amounts of row 2 through fields 25 and 26, again at 100 times the
    // stored amount. For example, 15 here matches chanOutAmp 0.14999999 on each side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42200000, 40), F(0x41700000, 15),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7 comes from dryRow with both amounts 0, and this default is also 0, so the dry input
    // starts silent. By the same hundredfold scaling, the top of the range (200) reaches an output
    // amount of 2.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 166: Full-Wave Rectifier
void writeFullWaveRectifier(ZrnPreset& p) {
    writeHeader(p, {});
    // Only row 0 carries signal here. Its power field holds -0.99999994, the default of slider 0.
    // Its output amounts of 1.4 per side match the Wet Mix default of 140.
    writeTexts(p, kCategory, "Full-Wave Rectifier",
               "Full Wave Rectifier. The negative part of the waveform is inverted to become "
               "positive.");
    // Row 0: stereo input, raised to the power -0.99999994; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0xC2306666, -44.1),
        .filterFreq = F(0xBF7FFFFF, -0.99999994), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBC23D709, -0.009999999), .phaseDist = F(0xBC23D709, -0.009999999),
        .quant = F(0xBF7FFFFF, -0.99999994), .power = F(0xBF7FFFFF, -0.99999994),
        .envFolFract = F(0x3F82071B, 1.0158418), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 0 and dry row 7 are the only rows written, so all six rows between them are listed here.
    writeRowsOff(p, {1, 2, 3, 4, 5, 6});
    // Unlike the 0 to 10 power slider of program 165, this range runs from -5 up to 0, so every
    // setting is non-positive. Row 0's TC of -44.1 and DCoffset of -0.009999999 follow the 44.1
    // and 1/100 pattern for its filterFreq of -0.99999994.
    writeSlider(p, 0, "Raise to Power", F(0xC0A00000, -5), F(0x00000000, 0), F(0xBF7FFFFF, -0.99999994),
                {{link(0, 13)}});
    // The default of 140 sits below the top of the 0 to 200 range, which corresponds to an output
    // amount of 2 per side on row 0.
    writeSlider(p, 1, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x430C0000, 140),
                {{link(0, 25)}, {link(0, 26)}});
    writeSlider(p, 2, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 167: Infinite Clipper
void writeInfiniteClipper(ZrnPreset& p) {
    writeHeader(p, {});
    // The 100 million in the description comes from four gain stages. Rows 0, 1, 2 and 4 each mix
    // into the next with mod A amount 100, so 100 × 100 × 100 × 100 gives 1e8. Row 5 then applies
    // power 1 and sends the result out at 0.099999994 per side.
    writeTexts(p, kCategory, "Infinite Clipper",
               "Extreme Distortion. Multiplies the gain by 100 million, then uses Raise "
               "to Power to clip the signal at +/- 100% (1 bit). Wet Mix lowers the volume.");
    // Row 0: stereo input, no process; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x42C80000, 100), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x42C80000, 100), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3DCCCCCC, 0.099999994)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; mod A: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {4, 3},
        .modAmp = {F(0x42C80000, 100), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x42C80000, 100), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: no source, raised to the power 1; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .envFolFract = F(0x3F7C01FC, 0.9844053), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 6}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3DCCCCCC, 0.099999994)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {7, 7},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6, not row 7, carries the dry input in this program; it is written out in full with zero
    // output amounts, so row 7 is switched off together with row 3. Row 2's mod B destination of 3
    // points at that off row, but its mod B is kModNone.
    writeRowsOff(p, {3, 7});
    // One slider sets the mod A amount of all four gain stages at once. Its default of 10000 is
    // each stage's modAmp of 100 shown at 100 times. That default is also the top of the range, so
    // the slider can only lower the gain, down to 100, which is an amount of 1 per stage.
    writeSlider(p, 0, "Distort. mult.", F(0x42C80000, 100), F(0x461C4000, 10000), F(0x461C4000, 10000),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(4, 18)}});
    // Scales row 5, the only row with its outputs switched on. The default of 10 matches that
    // row's chanOutAmp of 0.099999994 per side.
    writeSlider(p, 1, "Wet mix", F(0x00000000, 0), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(5, 25)}, {link(5, 26)}});
    // Both links go to row 6, the full dry stereo-input row written above, whose zero output
    // amounts match this default of 0.
    writeSlider(p, 2, "Dry mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(6, 25)}, {link(6, 26), F(0x00000000, 0)}});
}

// 168: Phase Mod Alt Tones
void writePhaseModAltTones(ZrnPreset& p) {
    writeHeader(p, {});
    // Row 1, a 43.8 Hz sine, phase-modulates row 0 with amount 1. Row 0 phase-shapes its 220.9 Hz
    // sine and mixes into row 2. Row 2 is a 1000 Hz low-pass and is the only row whose outputs are
    // switched on.
    writeTexts(p, kCategory, "Phase Mod Alt Tones",
               "Harsh alternating PhaseShaping tones");
    // Row 0: sine at 220.90001 Hz, phase shaping 1; mod A: mix into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcPhaseShape, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x435CE667, 220.90001), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF5B3, 0.9998428), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3DCCCCCC, 0.099999994)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 43.800007 Hz, no process; mod A: phase shaping of row 0; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x422F3335, 43.800007), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModPhase, kModNone},
        .dest = {0, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 999.9999 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x472C43FF, 44099.996),
        .filterFreq = F(0x4479FFFE, 999.9999), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x411FFFFE, 9.999998), .phaseDist = F(0x411FFFFE, 9.999998),
        .quant = F(0x4479FFFE, 999.9999), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEF8, 0.99998426), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0 to 2 and dry row 7 are written above, leaving rows 3 to 6 unused.
    writeRowsOff(p, {3, 4, 5, 6});
    // The carrier is row 0, whose freq of 220.90001 is this default. The range stops at 250 Hz.
    writeSlider(p, 0, "Carrier Freq hz", F(0x40A00000, 5), F(0x437A0000, 250), F(0x435CE667, 220.90001),
                {{link(0, 8)}});
    // The default of 100 matches row 0's filterFreq and quant. That row's phaseDist of 1 is the
    // same value divided by 100, and its TC of 4410 is the value times 44.1.
    writeSlider(p, 1, "Phase Shape", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 13)}});
    // The modulator is row 1, although it is written after the carrier. Its freq of 43.800007 is
    // this default, within a 1 to 250 Hz range.
    writeSlider(p, 2, "Mod Freq hz", F(0x3F800000, 1), F(0x437A0000, 250), F(0x422F3335, 43.800007),
                {{link(1, 8)}});
    // Phase depth is row 1's mod A amount. The default of 100 stands for modAmp 1, and the top of
    // the range (200) stands for 2.
    writeSlider(p, 3, "Phase ModDepth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 18)}});
    // Row 2's cutoff of 999.9999 is this default. Its TC of 44099.996 is 999.9999 × 44.1, and its
    // DCoffset of 9.999998 is the cutoff divided by 100.
    writeSlider(p, 4, "Lowpass Freq Hz", F(0x00000000, 0), F(0x459C4000, 5000), F(0x4479FFFE, 999.9999),
                {{link(2, 13)}});
    // The default of 25 matches row 2's chanOutAmp of 0.25 on each side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41C80000, 25),
                {{link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 169: PhaseShape OverMod
void writePhaseShapeOverMod(ZrnPreset& p) {
    writeHeader(p, {});
    // Control passes through three levels. Row 2's slow sine varies row 0's mod A amount, row 0
    // phase-modulates row 1 by that amount, and row 1 mixes into row 3, a low-pass that is the
    // only row sent out.
    writeTexts(p, kCategory, "PhaseShape OverMod",
               "Harsh PhaseShaping overmodulation.");
    // Row 0: sine at 212.90001 Hz, DC offset 1; mod A: phase shaping of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcDCOffset, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x4354E667, 212.90001), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF5B3, 0.9998428), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModPhase, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 221.7 Hz, phase shaping 1; mod A: mix into row 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcPhaseShape, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x435DB333, 221.7), .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1),
        .quant = F(0x42C80000, 100), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF5B3, 0.9998428), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3D0F5C29, 0.035), F(0x3D0F5C29, 0.035)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: sine at 0.31974363 Hz (units code 2), starting at phase 4.712389, no process; mod A:
    // mod A amount of row 0; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 2, .note = 9, .oct = 4,
        .freq = F(0x3EA3B570, 0.31974363), .initPhase = F(0x4096CBE4, 4.712389),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModModA, kModNone}, .dest = {0, 3},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 2,
    });
    // Row 3: no source, low-pass at 749.99994 Hz; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47013300, 33075),
        .filterFreq = F(0x443B7FFF, 749.99994), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40EFFFFE, 7.499999), .phaseDist = F(0x40EFFFFE, 7.499999),
        .quant = F(0x443B7FFF, 749.99994), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFEA0, 0.999979), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {4, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EB33333, 0.35), F(0x3EB33333, 0.35)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0 to 3 and dry row 7 are written above, so rows 4, 5 and 6 are off.
    writeRowsOff(p, {4, 5, 6});
    // This slider targets row 0, the phase modulator, at 212.90001 Hz. The carrier slider below
    // targets row 1 at 221.7 Hz, and both share a top of 500 Hz.
    writeSlider(p, 0, "Mod Freq hz", F(0x40A00000, 5), F(0x43FA0000, 500), F(0x4354E667, 212.90001),
                {{link(0, 8)}});
    writeSlider(p, 1, "Carrier Freq hz", F(0x3F800000, 1), F(0x43FA0000, 500), F(0x435DB333, 221.7),
                {{link(1, 8)}});
    // The default of 200 matches row 0's modAmp of 2. That is the amount row 2 then varies through
    // kModModA.
    writeSlider(p, 2, "Phase ModDepth", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(0, 18)}});
    // Links row 2's mod A amount, also 2 and shown as 200. Row 2 runs at 0.31974363, with fBtn and
    // kHzRptsS set to 2 rather than the 1 used in the audio-rate rows.
    writeSlider(p, 3, "Phase Mod Mod", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(2, 18)}});
    // Row 3's cutoff of 749.99994 is this default. Its stored TC of 33075 is that cutoff times
    // 44.1, rounded in the float.
    writeSlider(p, 4, "Lowpass Freq Hz", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x443B7FFF, 749.99994),
                {{link(3, 13)}});
    // The default of 35 matches row 3's chanOutAmp of 0.35 on each side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x420C0000, 35),
                {{link(3, 25)}, {link(3, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 170: Sample/Hold Tones
void writeSampleHoldTones(ZrnPreset& p) {
    writeHeader(p, {});
    // Row 0 samples its 80 Hz sine every 90 ms and uses the held value to modulate row 1's
    // frequency with amount 2. Row 1's 440 Hz sine is the only output, at 0.12 per side.
    writeTexts(p, kCategory, "Sample/Hold Tones",
               "We sample and hold the modulating sine wave and use that to frequency modulate "
               "the carrier. All parameters affect the resulting pattern.");
    // Row 0: sine at 80.00001 Hz, sample and hold every 90 ms; mod A: frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcSampHold, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x42A00001, 80.00001), .TC = F(0x45781001, 3969.0002),
        .filterFreq = F(0x42B40000, 90), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F666666, 0.9), .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF48E, 0.99982536),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 440 Hz, showing a note, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3DF5C28F, 0.12), F(0x3DF5C28F, 0.12)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only rows 0, 1 and dry row 7 are written, so the five rows from 2 to 6 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // The range reaches down to 0.1 Hz. The default of 80.00001 is row 0's freq, stored with
    // pattern 0x42A00001.
    writeSlider(p, 0, "Mod Freq hz", F(0x3DCCCCCD, 0.1), F(0x43FA0000, 500), F(0x42A00001, 80.00001),
                {{link(0, 8)}});
    writeSlider(p, 1, "Carrier Freq hz", F(0x41A00000, 20), F(0x43FA0000, 500), F(0x43DC0000, 440),
                {{link(1, 8)}});
    // link(0, 13) reaches row 0's filterFreq and quant, both 90. TC 3969.0002 is 90 × 44.1, and
    // DCoffset 0.9 is 90 / 100.
    writeSlider(p, 2, "Hold Time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(0, 13)}});
    // The default of 200 is row 0's modAmp of 2 shown at 100 times. The 400 maximum stands for an
    // amount of 4.
    writeSlider(p, 3, "FM Depth", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(0, 18)}});
    // The default of 12 matches row 1's chanOutAmp of 0.12 per side.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x41A00000, 20), F(0x41400000, 12),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 171: Saw Harmonics
void writeSawHarmonics(ZrnPreset& p) {
    writeHeader(p, {});
    // Row 0, a 0.1 Hz triangle with DC offset 1, moves row 1's band-pass frequency with mod A
    // amount 2. Row 1 runs its saw at 130.79999 Hz through that band-pass at 300 Hz with Q 100.
    // Row 1 is stored with note 0 and oct 3, rather than the 9 and 4 used in the other rows.
    writeTexts(p, kCategory, "Saw Harmonics",
               "A swept bandpass filter separates out the harmonics of a fixed sawtooth wave.");
    // Row 0: triangle at 0.1 Hz, starting at phase 4.712389, DC offset 1; mod A: filter frequency
    // of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcDCOffset, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3DCCCCCD, 0.1), .initPhase = F(0x4096CBE4, 4.712389), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF5B3, 0.9998428), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: saw at 130.79999 Hz, showing a note, band-pass at 300 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcBandPass, .fBtn = 1, .note = 0, .oct = 3,
        .freq = F(0x4302CCCC, 130.79999), .TC = F(0x464EB801, 13230.001),
        .filterFreq = F(0x43960000, 300), .filterQ = F(0x42C80000, 100),
        .DCoffset = F(0x40400000, 3), .phaseDist = F(0x40400000, 3), .quant = F(0x43960000, 300),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFC91, 0.9999476),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F333333, 0.7)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1 and dry row 7 are written, so rows 2 to 6 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Sets row 1's saw freq directly. The default of 130.79999 lies inside the 40 to 300 Hz range.
    writeSlider(p, 0, "Saw Freq Hz", F(0x42200000, 40), F(0x43960000, 300), F(0x4302CCCC, 130.79999),
                {{link(1, 8)}});
    // Sets the triangle's rate in row 0, from 0.02 to 0.5 Hz, with 0.1 as the stored default.
    writeSlider(p, 1, "FiltMod LFO Hz", F(0x3CA3D70A, 0.02), F(0x3F000000, 0.5), F(0x3DCCCCCD, 0.1),
                {{link(0, 8)}});
    // The default of 200 is row 0's modAmp of 2 at the hundredfold field-18 scaling.
    writeSlider(p, 2, "FiltMod Depth", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(0, 18)}});
    // link(1, 13) reaches the band-pass frequency of 300, also held in row 1's quant. TC 13230.001
    // is 300 × 44.1, and DCoffset 3 is 300 / 100.
    writeSlider(p, 3, "Bandpass Frq Hz", F(0x42200000, 40), F(0x44160000, 600), F(0x43960000, 300),
                {{link(1, 13)}});
    // Field 14 maps onto filterQ without scaling: the default of 100 matches row 1's filterQ of
    // 100, within a 5 to 200 range.
    writeSlider(p, 4, "Filter Q slope", F(0x40A00000, 5), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 14)}});
    // The default of 70 matches row 1's chanOutAmp of 0.7 per side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x428C0000, 70),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 172: Square Harmonics
void writeSquareHarmonics(ZrnPreset& p) {
    writeHeader(p, {});
    // Same layout as program 171, with a square wave in row 1. The triangle's mod A amount here is
    // 4 rather than 2, and row 1 outputs at 0.29999998 rather than 0.7.
    writeTexts(p, kCategory, "Square Harmonics",
               "This demonstrates how a swept bandpass filter can separate out the harmonics "
               "of a fixed square wave. Note it has odd harmonics only.");
    // Row 0: triangle at 0.1 Hz, starting at phase 4.712389, DC offset 1; mod A: filter frequency
    // of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcDCOffset, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3DCCCCCD, 0.1), .initPhase = F(0x4096CBE4, 4.712389), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF5B3, 0.9998428), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40800000, 4), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: square at 130.8 Hz, showing a note, band-pass at 300 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcBandPass, .fBtn = 1, .note = 0, .oct = 3,
        .freq = F(0x4302CCCD, 130.8), .TC = F(0x464EB801, 13230.001),
        .filterFreq = F(0x43960000, 300), .filterQ = F(0x42C80000, 100),
        .DCoffset = F(0x40400000, 3), .phaseDist = F(0x40400000, 3), .quant = F(0x43960000, 300),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFC91, 0.9999476),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E999999, 0.29999998), F(0x3E999999, 0.29999998)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // As in program 171, only rows 0, 1 and 7 are written.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    writeSlider(p, 0, "Square Freq Hz", F(0x41F00000, 30), F(0x43960000, 300), F(0x4302CCCD, 130.8),
                {{link(1, 8)}});
    // A slower range than program 171 (0.01 to 0.2 Hz) around the same 0.1 default stored in row
    // 0.
    writeSlider(p, 1, "FiltMod LFO Hz", F(0x3C23D70A, 0.01), F(0x3E4CCCCD, 0.2), F(0x3DCCCCCD, 0.1),
                {{link(0, 8)}});
    // The default of 400 is row 0's modAmp of 4. The 600 maximum stands for an amount of 6.
    writeSlider(p, 2, "FiltMod Depth", F(0x00000000, 0), F(0x44160000, 600), F(0x43C80000, 400),
                {{link(0, 18)}});
    // The lower end is 20 Hz rather than program 171's 40. The default of 300 matches row 1's
    // filterFreq, quant and, at 44.1 times, its TC.
    writeSlider(p, 3, "Bandpass Frq Hz", F(0x41A00000, 20), F(0x44160000, 600), F(0x43960000, 300),
                {{link(1, 13)}});
    writeSlider(p, 4, "Filter Q slope", F(0x40A00000, 5), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 14)}});
    // The default of 30 matches row 1's chanOutAmp of 0.29999998 per side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x428C0000, 70), F(0x41F00000, 30),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 173: Swept Aliasing
void writeSweptAliasing(ZrnPreset& p) {
    writeHeader(p, {});
    // Row 0's 0.1 Hz sine drives row 1's sample-and-hold through kModSH with amount 0.5. Row 1
    // holds the stereo input for 0.5 ms at a time and mixes into row 2, a 2000 Hz low-pass that is
    // the only output.
    writeTexts(p, kCategory, "Swept Aliasing",
               "Harsh aliasing sounds produced by sweeping a very short sample/hold time.");
    // Row 0: sine at 0.09999999 Hz, no process; mod A: hold time of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3DCCCCCB, 0.09999999), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModSH, kModNone},
        .dest = {1, 1}, .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, sample and hold every 0.5 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcSampHold, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x41B06667, 22.050001),
        .filterFreq = F(0x3F000000, 0.5), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7813E7, 0.9690537), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 2000.0001 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x47AC4401, 88200.01),
        .filterFreq = F(0x44FA0001, 2000.0001), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41A00000, 20), .phaseDist = F(0x41A00000, 20),
        .quant = F(0x44FA0001, 2000.0001), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFF7C, 0.99999213), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    writeRowsOff(p, {3, 4, 5, 6});
    // The default of 50 matches row 0's modAmp of 0.5 at the hundredfold field-18 scaling.
    writeSlider(p, 0, "SampHold Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}});
    // The range runs from 0.06 to 0.5 Hz. The default of 0.09999999 is row 0's freq, pattern
    // 0x3DCCCCCB.
    writeSlider(p, 1, "SampHold Frq hz", F(0x3D75C28F, 0.06), F(0x3F000000, 0.5), F(0x3DCCCCCB, 0.09999999),
                {{link(0, 8)}});
    // The range is 0 to 2, and the default of 0.5 matches row 1's filterFreq and quant. TC
    // 22.050001 is 0.5 × 44.1, and DCoffset 0.005 is 0.5 / 100.
    writeSlider(p, 2, "S/H Time ms", F(0x00000000, 0), F(0x40000000, 2), F(0x3F000000, 0.5),
                {{link(1, 13)}});
    // The default of 2000.0001 is row 2's cutoff. Its TC of 88200.01 is that value times 44.1.
    writeSlider(p, 3, "Lowpass Freq Hz", F(0x00000000, 0), F(0x45FA0000, 8000), F(0x44FA0001, 2000.0001),
                {{link(2, 13)}});
    // The default of 80 matches row 2's chanOutAmp of 0.79999995 per side.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A00000, 80),
                {{link(2, 25)}, {link(2, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Writes nine programs into programs[firstIndex] through programs[firstIndex + 8], so the array
// must hold at least firstIndex + 9 entries. Adding firstIndex to each fixed offset lets this
// category start at any slot the caller picks.
int32_t fillModularSynthPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Each helper takes its ZrnPreset by reference and fills that array element in place. The
    // offsets follow the bank numbers 165 to 173 given above each helper.
    writeDiminishedSH(programs[firstIndex + 0]);
    writeFullWaveRectifier(programs[firstIndex + 1]);
    writeInfiniteClipper(programs[firstIndex + 2]);
    writePhaseModAltTones(programs[firstIndex + 3]);
    writePhaseShapeOverMod(programs[firstIndex + 4]);
    writeSampleHoldTones(programs[firstIndex + 5]);
    writeSawHarmonics(programs[firstIndex + 6]);
    writeSquareHarmonics(programs[firstIndex + 7]);
    writeSweptAliasing(programs[firstIndex + 8]);
    // The 9 must equal the number of calls above. It returns the first slot left untouched, the
    // same contract fillLimiterPresets keeps with its count of 1.
    return firstIndex + 9;
}
