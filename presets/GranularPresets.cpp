// Granular: the live input cut into grains by gates, narrow pulses made from
// slow sines raised to a power, then frozen in a delay that feeds itself,
// panned, repeated down a chain of delays, regrouped in time or played
// backwards by a delay that a saw sweeps.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
// Linked fields hold what their sliders give at the current values, apart
// from "Reverse Stutter", whose row 3 stays off and empty although two
// sliders reach it.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Fills eighteen consecutive program slots of the Granular bank, one writer per program, each
// program built from rows 0 to 7 and up to seven sliders. Every writer works in the same order:
// writeHeader sets the delay memory size, writeTexts stores the kCategory string, the name and the
// help text, writeRow fills each used row, writeRowsOff switches off unused rows where there are
// any, and writeSlider attaches sliders whose links name a row and a field number. Nine of the
// programs share one path: a gate row ring-modulates a stereo input row, which mixes into a delay
// row that mixes into itself. The others chain, pan, sweep or cross-fade delays instead.
// fillGranularPresets is the only function outside the anonymous namespace; it calls the writers
// in bank order and returns the next free index.
constexpr char kCategory[] = "Granular";

// 146: Auto Freeze Pan
void writeAutoFreezePan(ZrnPreset& p) {
    // The delay memory here is 524288, which is 2^19. In every delay row of this file, TC holds
    // 44.1 times the millisecond time, so 250 gives 11025. At that ratio the Delay Time slider's
    // top of 800 ms reaches 35280, far below this size.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text's "capture rate" is slider 3, which sets row 0's freq. Row 0 is the gate that
    // rings row 1, and row 1 is what mixes into the loop in row 2.
    writeTexts(p, kCategory, "Auto Freeze Pan",
               "A narrow granular pulse gates the audio, which is delayed, looped & panned. "
               "Capture rate controls how often we grab the incoming audio.");
    // Row 0: sine at 0.50000006 Hz from phase 1.5707964 (units code 1, menu code 2), raised to the
    // power -50; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000001, 0.50000006),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 250 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40200000, 2.5),
        .phaseDist = F(0x40200000, 2.5), .quant = F(0x437A0000, 250),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40666666, 3.6), F(0x40666666, 3.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 2 Hz, raised to the power 0.5; mod A: pan into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3BA3D70A, 0.005),
        .phaseDist = F(0x3BA3D70A, 0.005), .quant = F(0x3F000000, 0.5),
        .power = F(0x3F000000, 0.5),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 5 are the only unused rows, so together with the five writeRow calls above, each
    // of rows 0 to 7 is set exactly once. The path runs from the gate in row 0, by ring into the
    // input in row 1, by mix into the self-mixing delay in row 2. Row 6 pans row 2, and row 7
    // carries the dry input.
    writeRowsOff(p, {3, 4, 5});
    // writeSlider takes the index, label, minimum, maximum, current value and a list of links,
    // each link naming a row and a field number. Row 2's delay values all match the current value
    // of 250: filterFreq and quant hold 250, DCoffset and phaseDist hold 2.5 (value/100), and TC
    // holds 11025 (value × 44.1). A new current value therefore means rewriting all five fields to
    // keep the row in step with the slider.
    writeSlider(p, 0, "Delay Time ms", F(0x42C80000, 100), F(0x44480000, 800), F(0x437A0000, 250),
                {{link(2, 13)}});
    // Field 18 shows up as modAmp[0] of row 2, the amount row 2 mixes into itself, stored as
    // slider/100. So 100 gives 1, and the top of 199.8 gives 1.998.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x4347CCCD, 199.8), F(0x42C80000, 100),
                {{link(2, 18)}});
    // Field 8 shows up unscaled as the row's freq, so row 6's pan sine runs at the current 2 Hz.
    // The range is 1 to 3 Hz.
    writeSlider(p, 2, "Pan Rate Hz", F(0x3F800000, 1), F(0x40400000, 3), F(0x40000000, 2),
                {{link(6, 8)}});
    // The slider's current value and row 0's freq use the same pattern, 0x3F000001. At 0.5 Hz the
    // gate repeats every 2 s; at the 4 Hz top it repeats every 250 ms, and at the 0.1 Hz bottom
    // every 10 s.
    writeSlider(p, 3, "Capture Rate Hz",
                F(0x3DCCCCCD, 0.1), F(0x40800000, 4), F(0x3F000001, 0.50000006),
                {{link(0, 8)}});
    // Fields 25 and 26 show up as chanOutAmp left and right, each as slider/100, so both channels
    // of row 1 move together. The current 120 gives 1.2 (stored as 1.1999999), and the top of 750
    // gives 7.5.
    writeSlider(p, 4, "Capture Mix", F(0x00000000, 0), F(0x443B8000, 750), F(0x42F00000, 120),
                {{link(1, 25)}, {link(1, 26)}});
    // Same two fields, this time on row 2, the looping delay: 360 gives 3.6 on both channels.
    writeSlider(p, 5, "Loop Mix", F(0x00000000, 0), F(0x443B8000, 750), F(0x43B40000, 360),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7's output amps follow this slider. At the current 0, the dry input is silent at load
    // even though row 7 is written as an active row.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 147: Auto Freeze Pan 2
void writeAutoFreezePan2(ZrnPreset& p) {
    // Same memory size and row layout as program 146; only the values differ. The delay of
    // 283.12885 ms gives TC 12485.982 (283.12885 × 44.1) and DCoffset 2.8312883. The gate runs at
    // 0.13273054 Hz, a period of about 7.53 s.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text is word for word that of program 146; only the name differs.
    writeTexts(p, kCategory, "Auto Freeze Pan 2",
               "A narrow granular pulse gates the audio, which is delayed, looped & panned. "
               "Capture rate controls how often we grab the incoming audio.");
    // Row 0: sine at 0.13273054 Hz from phase 1.5707964 (units code 1, menu code 2), raised to the
    // power -50; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E07EA84, 0.13273054),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 283.1289 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x464317EE, 12485.982), .filterFreq = F(0x438D907E, 283.12885),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x403533D4, 2.8312883),
        .phaseDist = F(0x403533D4, 2.8312883), .quant = F(0x438D907E, 283.12885),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FEC15BC, 1.8444133), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40199999, 2.3999999), F(0x40199999, 2.3999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 1.0858085 Hz, raised to the power 0.5; mod A: pan into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F8AFBC6, 1.0858085),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3BA3D70A, 0.005),
        .phaseDist = F(0x3BA3D70A, 0.005), .quant = F(0x3F000000, 0.5),
        .power = F(0x3F000000, 0.5),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // As in program 146, rows 3 to 5 are the only rows not written.
    writeRowsOff(p, {3, 4, 5});
    // The current 283.12885 lies inside 100 to 800. Row 2 stores this number in filterFreq and
    // quant, its hundredth in DCoffset and phaseDist, and 44.1 times it in TC.
    writeSlider(p, 0, "Delay Time ms",
                F(0x42C80000, 100), F(0x44480000, 800), F(0x438D907E, 283.12885),
                {{link(2, 13)}});
    // 184.44133 / 100 = 1.8444133, the modAmp[0] that row 2 holds for its self-mix. The top of
    // 199.8 would give 1.998.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x4347CCCD, 199.8), F(0x433870FB, 184.44133),
                {{link(2, 18)}});
    // Row 6's pan sine takes 1.0858085 Hz, a pan period of about 0.921 s.
    writeSlider(p, 2, "Pan Rate Hz", F(0x3F800000, 1), F(0x40400000, 3), F(0x3F8AFBC6, 1.0858085),
                {{link(6, 8)}});
    // A 0.13273054 Hz gate, near the low end of the 0.1 to 4 Hz range; its period is about 7.53 s.
    writeSlider(p, 3, "Capture Rate Hz",
                F(0x3DCCCCCD, 0.1), F(0x40800000, 4), F(0x3E07EA84, 0.13273054),
                {{link(0, 8)}});
    // The range narrows to 0 to 525, against 750 in program 146. The current 75 gives 0.75 on both
    // of row 1's amps.
    writeSlider(p, 4, "Capture Mix", F(0x00000000, 0), F(0x44034000, 525), F(0x42960000, 75),
                {{link(1, 25)}, {link(1, 26)}});
    // 240 gives 2.4 (stored as 2.3999999) on both of row 2's amps; the top of 525 gives 5.25.
    writeSlider(p, 5, "Loop Mix", F(0x00000000, 0), F(0x44034000, 525), F(0x43700000, 240),
                {{link(2, 25)}, {link(2, 26)}});
    // Same dry slider as program 146: row 7 starts muted at 0 and can rise to 2.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 148: Capture & Loop
void writeCaptureAndLoop(ZrnPreset& p) {
    // There is no pan row here, so only rows 0, 1, 2 and 7 are written. The Delay Time top of 500
    // ms reaches 22050 at 44.1 per millisecond, far below 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text's "Capture Rate" is slider 3, which sets row 0's freq.
    writeTexts(p, kCategory, "Capture & Loop",
               "A narrow granular pulse gates the audio, which is then delayed and looped. Capture "
               "Rate controls how often the new audio is captured.");
    // Row 0: sine at 0.75 Hz from phase 1.5707964 (units code 1, menu code 2), raised to the power
    // -50.000004; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F400000, 0.75),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D001, -2205.0002),
        .filterFreq = F(0xC2480001, -50.000004), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480001, -50.000004), .power = F(0xC2480001, -50.000004),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 150 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FF33333, 1.9), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Four rows, 3 to 6, are switched off, since this program has no pan or sweep row.
    writeRowsOff(p, {3, 4, 5, 6});
    // Field 13 on a gate row lands in its power values rather than in a delay. At -50.000004, row
    // 0 holds filterFreq, quant and power at -50.000004, DCoffset at -0.5 and TC at -2205.0002
    // (the value × 44.1). The range -100 to -1 keeps the power negative.
    writeSlider(p, 0, "Power (width)",
                F(0xC2C80000, -100), F(0xBF800000, -1), F(0xC2480001, -50.000004),
                {{link(0, 13)}});
    // The range is 20 to 500 ms. The current 150 gives row 2 TC 6615.0005, DCoffset 1.5, and
    // filterFreq and quant of 150.
    writeSlider(p, 1, "Delay Time ms", F(0x41A00000, 20), F(0x43FA0000, 500), F(0x43160000, 150),
                {{link(2, 13)}});
    // 190 gives modAmp 1.9 on row 2's self-mix; the top of 200 would give 2.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x433E0000, 190),
                {{link(2, 18)}});
    // The range starts at 0 Hz, where row 0's freq would be 0. The current 0.75 Hz repeats the
    // gate about every 1.33 s.
    writeSlider(p, 3, "Capture Rate (Hz)", F(0x00000000, 0), F(0x40000000, 2), F(0x3F400000, 0.75),
                {{link(0, 8)}});
    // 75 gives 0.75 on both of row 1's output amps; the top of 180 gives 1.8.
    writeSlider(p, 4, "Initial Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x42960000, 75),
                {{link(1, 25)}, {link(1, 26)}});
    // 300 gives 3 on both of row 2's amps; the top of 750 gives 7.5.
    writeSlider(p, 5, "Echo Mix", F(0x00000000, 0), F(0x443B8000, 750), F(0x43960000, 300),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry input on row 7, 0 at load, up to 2.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 149: DoubleFreeze
void writeDoubleFreeze(ZrnPreset& p) {
    // Two separate freeze paths: rows 0 → 1 → 2 and rows 4 → 5 → 6. Each is a gate ringing an
    // input row that mixes into a self-mixing delay. The memory is 2^18 = 262144; the higher delay
    // slider top, 200 ms, reaches 8820 at 44.1 per millisecond.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Help text for the two-gate version; the two gates are rows 0 and 4.
    writeTexts(p, kCategory, "DoubleFreeze",
               "2 narrow granular pulses gate the audio, which is then delayed and looped. ");
    // Row 0: sine at 0.0802215 Hz from phase 1.5707964 (units code 2, menu code 2), raised to the
    // power -50; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA44B2B, 0.0802215),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 100 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FFF5C29, 1.995), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: sine at 0.0802215 Hz from phase 1.3962634 (units code 2, menu code 2), raised to the
    // power -50; mod A: ring into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA44B2B, 0.0802215),
        .initPhase = F(0x3FB2B8C2, 1.3962634), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 5: stereo input, no process; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 73 ms; mod A: mix into itself; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x454934CE, 3219.3003), .filterFreq = F(0x42920000, 73),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F3AE147, 0.72999996),
        .phaseDist = F(0x3F3AE147, 0.72999996), .quant = F(0x42920000, 73),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3FFF5C29, 1.995), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only row 3 is unused; it sits between the two paths.
    writeRowsOff(p, {3});
    // One slider drives field 13 of both gate rows, 0 and 4, so both pulses keep the same power of
    // -50. The range here is -100 to 0, where the single-gate programs stop at -1.
    writeSlider(p, 0, "Power (width)", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC2480000, -50),
                {{link(0, 13)}, {link(4, 13)}});
    // Delay of the first path, row 2: 100 gives TC 4410 and DCoffset 1.
    writeSlider(p, 1, "Delay1 Time ms", F(0x41200000, 10), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 13)}});
    // Delay of the second path, row 6: 73 gives TC 3219.3003 and DCoffset 0.72999996. Because 100
    // and 73 ms differ, the two loops have different lengths.
    writeSlider(p, 2, "Delay2 Time ms", F(0x41000000, 8), F(0x43480000, 200), F(0x42920000, 73),
                {{link(6, 13)}});
    // Field 11 shows up as initPhase, in radians converted from degrees: 90 × π / 180 = 1.5707964
    // on row 0.
    writeSlider(p, 3, "Init Phase1 \xA1", F(0x00000000, 0), F(0x42F00000, 120), F(0x42B40000, 90),
                {{link(0, 11)}});
    // 80° gives 1.3962634 on row 4. Both gates run at 0.0802215 Hz, a period of about 12.47 s, so
    // the 10° offset is 10/360 of that period, about 0.35 s between the two gates.
    writeSlider(p, 4, "Init Phase2 \xA1", F(0x00000000, 0), F(0x42F00000, 120), F(0x42A00000, 80),
                {{link(4, 11)}});
    // Eight links cover both output amps of rows 1, 2, 5 and 6, so one slider sets the wet level
    // of both paths: 125 gives 1.25 everywhere. Feedback has no slider here; rows 2 and 6 keep a
    // fixed modAmp[0] of 1.995.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42FA0000, 125),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)},
                 {link(5, 25)}, {link(5, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Dry input on row 7, muted at load.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 150: Freeze
void writeFreeze(ZrnPreset& p) {
    // A single freeze path: gate row 0 at 0.0802215 Hz (about 12.47 s per cycle), input row 1, the
    // self-mixing delay in row 2 at 125 ms, and dry row 7. The Delay Time top of 500 ms reaches
    // 22050 at 44.1 per millisecond.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text matches program 149's except that it speaks of one pulse rather than two.
    writeTexts(p, kCategory, "Freeze",
               "A narrow granular pulse gates the audio, which is then delayed and looped. ");
    // Row 0: sine at 0.0802215 Hz from phase 1.5707964 (units code 2, menu code 2), raised to the
    // power -50.000004; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA44B2B, 0.0802215),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D001, -2205.0002),
        .filterFreq = F(0xC2480001, -50.000004), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480001, -50.000004), .power = F(0xC2480001, -50.000004),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F19999A, 0.6), F(0x3F19999A, 0.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 125 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45AC4400, 5512.5), .filterFreq = F(0x42FA0000, 125),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FA00000, 1.25),
        .phaseDist = F(0x3FA00000, 1.25), .quant = F(0x42FA0000, 125),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FFAE147, 1.9599999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 6 are switched off, as in program 148.
    writeRowsOff(p, {3, 4, 5, 6});
    // Same power slider as program 148: -100 to -1, with the current -50.000004 written into row
    // 0's power, filterFreq and quant.
    writeSlider(p, 0, "Power (width)",
                F(0xC2C80000, -100), F(0xBF800000, -1), F(0xC2480001, -50.000004),
                {{link(0, 13)}});
    // 125 gives row 2 TC 5512.5, DCoffset 1.25, and filterFreq and quant of 125.
    writeSlider(p, 1, "Delay Time ms", F(0x41A00000, 20), F(0x43FA0000, 500), F(0x42FA0000, 125),
                {{link(2, 13)}});
    // 196 gives modAmp 1.96 (stored as 1.9599999) on row 2's self-mix.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x43440000, 196),
                {{link(2, 18)}});
    // The range is 0 to 450. The current 60.000004 gives 0.6 on both of row 1's amps.
    writeSlider(p, 3, "Initial Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x42700001, 60.000004),
                {{link(1, 25)}, {link(1, 26)}});
    // 180 gives 1.8 on both of row 2's amps.
    writeSlider(p, 4, "Echo Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43340000, 180),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry input on row 7, 0 at load.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 151: Freeze Boing
void writeFreezeBoing(ZrnPreset& p) {
    // The freeze path plus row 6, a plain 0.5 Hz sine with no process. Row 6 modulates row 2's
    // delay time at a depth of 0.2, so the 20 ms loop has its length swept while it repeats.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text names only the gate and loop; the sweep comes from row 6.
    writeTexts(p, kCategory, "Freeze Boing",
               "A narrow granular pulse gates the audio, which is then delayed and looped.");
    // Row 0: sine at 0.07993591 Hz from phase 1.5707964 (units code 2, menu code 2), raised to the
    // power -50.000004; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3B570, 0.07993591),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D001, -2205.0002),
        .filterFreq = F(0xC2480001, -50.000004), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480001, -50.000004), .power = F(0xC2480001, -50.000004),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 20 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x445C8001, 882.00006), .filterFreq = F(0x41A00000, 20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E4CCCCC, 0.19999999),
        .phaseDist = F(0x3E4CCCCC, 0.19999999), .quant = F(0x41A00000, 20),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FFEB852, 1.99), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 0.5 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 5 are switched off.
    writeRowsOff(p, {3, 4, 5});
    // Power slider for row 0 only, -100 to -1, current -50.000004.
    writeSlider(p, 0, "Power (width)",
                F(0xC2C80000, -100), F(0xBF800000, -1), F(0xC2480001, -50.000004),
                {{link(0, 13)}});
    // The range starts at 0 ms. The current 20 gives TC 882.00006 and DCoffset 0.19999999 on row
    // 2.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x41A00000, 20),
                {{link(2, 13)}});
    // 199 gives 1.99 on row 2's self-mix; the top of 200 gives 2.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x43470000, 199),
                {{link(2, 18)}});
    // Field 8 on row 6 is the rate of the sweeping sine, 0.03 to 6 Hz. At the current 0.5 Hz, one
    // sweep takes 2 s.
    writeSlider(p, 3, "Boing Freq Hz", F(0x3CF5C28F, 0.03), F(0x40C00000, 6), F(0x3F000000, 0.5),
                {{link(6, 8)}});
    // Field 18 on row 6 shows up as its modAmp[0], the depth of the delay modulation. The current
    // 20 gives 0.2 (stored as 0.19999999), and the top of 40 gives 0.4.
    writeSlider(p, 4, "Boing Depth", F(0x00000000, 0), F(0x42200000, 40), F(0x41A00000, 20),
                {{link(6, 18)}});
    // Links both channels of rows 2 and 1, so the loop and the gated input move together: 90 gives
    // 0.9 on each.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x42B40000, 90),
                {{link(2, 25)}, {link(2, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Dry input on row 7, muted at load.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 152: Freeze Boing discrete
void writeFreezeBoingDiscrete(ZrnPreset& p) {
    // Same rows as program 151, but with a longer 187.5 ms loop (TC 8268.751) and a deeper sweep
    // of 0.25 from a sine at 0.50000006 Hz.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text calls this the discrete variant of Freeze Boing; the rows differ from program
    // 151 only in values.
    writeTexts(p, kCategory, "Freeze Boing discrete",
               "Freeze Boing with discrete shifts. The audio is pulse gated, delayed and looped.");
    // Row 0: sine at 0.07993591 Hz from phase 1.5707964 (units code 2, menu code 2), raised to the
    // power -50.000004; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3B570, 0.07993591),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D001, -2205.0002),
        .filterFreq = F(0xC2480001, -50.000004), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480001, -50.000004), .power = F(0xC2480001, -50.000004),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 187.5 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46013301, 8268.751), .filterFreq = F(0x433B8000, 187.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FF00000, 1.875),
        .phaseDist = F(0x3FF00000, 1.875), .quant = F(0x433B8000, 187.5),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FF99999, 1.9499999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 0.50000006 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000001, 0.50000006),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 5 are switched off.
    writeRowsOff(p, {3, 4, 5});
    // Power slider for row 0, unchanged from program 151.
    writeSlider(p, 0, "Power (width)",
                F(0xC2C80000, -100), F(0xBF800000, -1), F(0xC2480001, -50.000004),
                {{link(0, 13)}});
    // 187.5 gives DCoffset 1.875, and filterFreq and quant of 187.5, on row 2.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x433B8000, 187.5),
                {{link(2, 13)}});
    // 195 gives modAmp 1.95 (stored as 1.9499999) on row 2.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43480000, 200), F(0x43430000, 195),
                {{link(2, 18)}});
    // The top here is 1 Hz, against 6 Hz in program 151. The current 0.50000006 uses the same
    // pattern as row 6's freq.
    writeSlider(p, 3, "Boing Freq Hz",
                F(0x3CF5C28F, 0.03), F(0x3F800000, 1), F(0x3F000001, 0.50000006),
                {{link(6, 8)}});
    // 25 gives modAmp 0.25 on row 6; the range is 0 to 50, so at most 0.5.
    writeSlider(p, 4, "Boing Depth", F(0x00000000, 0), F(0x42480000, 50), F(0x41C80000, 25),
                {{link(6, 18)}});
    // Links rows 2 and 1, both channels: 180 gives 1.8, and the top of 600 gives 6.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x43340000, 180),
                {{link(2, 25)}, {link(2, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Dry input on row 7, muted at load.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 153: Freeze Boingfest
void writeFreezeBoingfest(ZrnPreset& p) {
    // Freeze Boing with a shaped sweep: row 6's 3 Hz sine is raised to a power before it sweeps
    // row 2's delay, and that power has its own slider. Row 0's gate power, -50, has no slider in
    // this program.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text invites wide settings; the slider ranges below bound what each one can reach.
    writeTexts(p, kCategory, "Freeze Boingfest",
               "A narrow granular pulse gates the audio, which is then delayed and looped. A wide "
               "range of effects are possible -- try the Random button.");
    // Row 0: sine at 0.07993591 Hz from phase 1.5707964 (units code 2, menu code 2), raised to the
    // power -50; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3B570, 0.07993591),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F51EB85, 0.82), F(0x3F51EB85, 0.82)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 20 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x445C8001, 882.00006), .filterFreq = F(0x41A00000, 20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E4CCCCC, 0.19999999),
        .phaseDist = F(0x3E4CCCCC, 0.19999999), .quant = F(0x41A00000, 20),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FF99999, 1.9499999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F51EB85, 0.82), F(0x3F51EB85, 0.82)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 3 Hz, raised to the power -60; mod A: delay time into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40400000, 3),
        .TC = F(0xC5256000, -2646), .filterFreq = F(0xC2700000, -60),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBF199999, -0.59999996),
        .phaseDist = F(0xBF199999, -0.59999996), .quant = F(0xC2700000, -60),
        .power = F(0xC2700000, -60),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3E4CCCCB, 0.19999997), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 5 are switched off.
    writeRowsOff(p, {3, 4, 5});
    // The range is 0 to 500 ms; the current 20 gives TC 882.00006 on row 2.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x41A00000, 20),
                {{link(2, 13)}});
    // The range 170 to 200 keeps row 2's self-mix between 1.7 and 2. The current 195 gives
    // 1.9499999.
    writeSlider(p, 1, "Feedback", F(0x432A0000, 170), F(0x43480000, 200), F(0x43430000, 195),
                {{link(2, 18)}});
    // The sweep rate goes up to 20 Hz, far above program 151's top of 6 Hz; the current value is 3
    // Hz.
    writeSlider(p, 2, "Boing Freq Hz", F(0x3CF5C28F, 0.03), F(0x41A00000, 20), F(0x40400000, 3),
                {{link(6, 8)}});
    // The current 19.999998 is stored on row 6 as 0.19999997.
    writeSlider(p, 3, "Boing Depth", F(0x00000000, 0), F(0x42200000, 40), F(0x419FFFFF, 19.999998),
                {{link(6, 18)}});
    // Field 13 on row 6 lands in its power values. At -60, row 6 holds power, filterFreq and quant
    // at -60, DCoffset at -0.59999996 and TC at -2646 (-60 × 44.1). The range -100 to 100 lets the
    // power change sign.
    writeSlider(p, 4, "Boing shape", F(0xC2C80000, -100), F(0x42C80000, 100), F(0xC2700000, -60),
                {{link(6, 13)}});
    // 82 gives 0.82 on both channels of rows 1 and 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42A40000, 82),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Dry input on row 7, muted at load.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 154: Freeze Pan
void writeFreezePan(ZrnPreset& p) {
    // The freeze path with program 146's pan row and the slowest gate in this file, 0.025557216
    // Hz, about 39.1 s per cycle. The Delay Time top of 600 ms reaches 26460 at 44.1 per
    // millisecond, below 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The help text's advice to reclick the name fits the gate's long period of about 39 s.
    writeTexts(p, kCategory, "Freeze Pan",
               "A narrow granular pulse gates the audio, which is delayed, looped & panned. "
               "(Reclick the Preset name to sample a new segment.)");
    // Row 0: sine at 0.025557216 Hz from phase 1.5707964 (units code 2, menu code 2), raised to the
    // power -50; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3CD15D5E, 0.025557216),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0xC509D000, -2205),
        .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 500 ms; mod A: mix into itself; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40A00000, 5),
        .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FFFBE77, 1.998), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: sine at 2 Hz, raised to the power 0.5; mod A: pan into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40000000, 2),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3BA3D70A, 0.005),
        .phaseDist = F(0x3BA3D70A, 0.005), .quant = F(0x3F000000, 0.5),
        .power = F(0x3F000000, 0.5),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 to 5 are switched off.
    writeRowsOff(p, {3, 4, 5});
    // A narrow range, -60 to -40, around the current -50.
    writeSlider(p, 0, "Power (width)", F(0xC2700000, -60), F(0xC2200000, -40), F(0xC2480000, -50),
                {{link(0, 13)}});
    // The range is 400 to 600 ms. The current 500 gives TC 22050 and DCoffset 5 on row 2.
    writeSlider(p, 1, "Delay Time ms", F(0x43C80000, 400), F(0x44160000, 600), F(0x43FA0000, 500),
                {{link(2, 13)}});
    // The current value sits at the top: 199.8 gives 1.998 on row 2, the highest self-mix any
    // slider in this file reaches.
    writeSlider(p, 2, "Feedback", F(0x43160000, 150), F(0x4347CCCD, 199.8), F(0x4347CCCD, 199.8),
                {{link(2, 18)}});
    // The pan sine on row 6 runs at 2 Hz, with a range of 1 to 3 Hz.
    writeSlider(p, 3, "Pan Rate Hz", F(0x3F800000, 1), F(0x40400000, 3), F(0x40000000, 2),
                {{link(6, 8)}});
    // 60 gives 0.6 on both of row 1's amps; the range is 0 to 375.
    writeSlider(p, 4, "Initial Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x42700000, 60),
                {{link(1, 25)}, {link(1, 26)}});
    // 180 gives 1.8 on both of row 2's amps.
    writeSlider(p, 5, "Echo Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x43340000, 180),
                {{link(2, 25)}, {link(2, 26)}});
    // Dry input on row 7, muted at load.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 155: Granular Stretch Echo
void writeGranularStretchEcho(ZrnPreset& p) {
    // Four gates, rows 0 to 3, each ring one stereo input row from 4 to 7. Rows 4 to 6 delay their
    // input by 360, 240 and 120 ms and mix into the next row; row 7 is not delayed. The memory is
    // 2^16 = 65536, and the longest delay, 360 ms, reaches 15876 at 44.1 per millisecond.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The help text speaks of time compression; program 156 reverses the delay order and speaks of
    // stretch.
    writeTexts(p, kCategory, "Granular Stretch Echo",
               "4 narrow granular pulses gate the audio at different phases, producing a slight "
               "time compression & some audio overlap.");
    // Row 0: sine at 0.07977568 Hz from phase 1.3753194 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 4; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3FB00A77, 1.3753194), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: sine at 0.07977568 Hz from phase 0.98262036 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3F7B8D02, 0.98262036), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 2: sine at 0.07977568 Hz from phase 0.5899213 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3F170515, 0.5899213), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 3: sine at 0.07977568 Hz from phase 0.19722219 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3E49F49D, 0.19722219), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 4: stereo input, delay of 360 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46781001, 15876.001), .filterFreq = F(0x43B40000, 360),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40666666, 3.6),
        .phaseDist = F(0x40666666, 3.6), .quant = F(0x43B40000, 360),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 240 ms; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46256000, 10584), .filterFreq = F(0x43700000, 240),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40199999, 2.3999999),
        .phaseDist = F(0x40199999, 2.3999999), .quant = F(0x43700000, 240),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, delay of 120 ms; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45A56000, 5292), .filterFreq = F(0x42F00000, 120),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // One power slider drives all four gates, range 0 to 40. Unlike the freeze programs, the power
    // here is positive: 20 gives TC 882.00006 and DCoffset 0.19999999 on each of rows 0 to 3.
    writeSlider(p, 0, "Power (width)", F(0x00000000, 0), F(0x42200000, 40), F(0x41A00000, 20),
                {{link(0, 13)}, {link(1, 13)}, {link(2, 13)}, {link(3, 13)}});
    // 78.799995° gives 1.3753194 rad on row 0. The four current phases step down by 22.5°: 78.8,
    // 56.3, 33.8 and 11.3.
    writeSlider(p, 1, "Init Phase1 \xA1",
                F(0x00000000, 0), F(0x42B40000, 90), F(0x429D9999, 78.799995),
                {{link(0, 11)}});
    // 56.3° gives 0.98262036 rad on row 1.
    writeSlider(p, 2, "Init Phase2 \xA1", F(0x00000000, 0), F(0x42B40000, 90), F(0x42613333, 56.3),
                {{link(1, 11)}});
    // 33.8° gives 0.5899213 rad on row 2.
    writeSlider(p, 3, "Init Phase3 \xA1", F(0x00000000, 0), F(0x42B40000, 90), F(0x42073333, 33.8),
                {{link(2, 11)}});
    // 11.3° gives 0.19722219 rad on row 3. At 0.07977568 Hz a cycle lasts about 12.54 s, so each
    // 22.5° step, a sixteenth of a cycle, is about 0.78 s between neighbouring gates.
    writeSlider(p, 4, "Init Phase4 \xA1",
                F(0x00000000, 0), F(0x42B40000, 90), F(0x4134CCCC, 11.299999),
                {{link(3, 11)}});
    // Sets both output amps of rows 4 to 7: 250 gives 2.5. This program has no dry row; row 7,
    // gated by row 3, is the undelayed tap.
    writeSlider(p, 5, "Output Volume", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
}

// 156: Granular Stretch Echo 2
void writeGranularStretchEcho2(ZrnPreset& p) {
    // Same gates and sliders as program 155, but rows 4 to 7 reverse the delays to 0, 120, 240 and
    // 360 ms. Row 4, gated by the 78.8° gate, is now the undelayed tap, and row 7, gated at 11.3°,
    // has the longest delay.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The help text's "time stretch" differs from program 155's "time compression"; the only
    // change is the order of the delays.
    writeTexts(p, kCategory, "Granular Stretch Echo 2",
               "4 narrow granular pulses gate the audio at different phases, producing a slight "
               "time stretch and some audio overlap.");
    // Row 0: sine at 0.07977568 Hz from phase 1.3753194 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 4; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3FB00A77, 1.3753194), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 1: sine at 0.07977568 Hz from phase 0.98262036 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3F7B8D02, 0.98262036), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 2: sine at 0.07977568 Hz from phase 0.5899213 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3F170515, 0.5899213), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 3: sine at 0.07977568 Hz from phase 0.19722219 (units code 2, menu code 2), raised to the
    // power 20; mod A: ring into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 2, .note = 9, .oct = 4, .freq = F(0x3DA3616F, 0.07977568),
        .initPhase = F(0x3E49F49D, 0.19722219), .TC = F(0x445C8001, 882.00006),
        .filterFreq = F(0x41A00000, 20), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E4CCCCC, 0.19999999), .phaseDist = F(0x3E4CCCCC, 0.19999999),
        .quant = F(0x41A00000, 20), .power = F(0x41A00000, 20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 2,
    });
    // Row 4: stereo input, no process; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 120 ms; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45A56000, 5292), .filterFreq = F(0x42F00000, 120),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, delay of 240 ms; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46256000, 10584), .filterFreq = F(0x43700000, 240),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40199999, 2.3999999),
        .phaseDist = F(0x40199999, 2.3999999), .quant = F(0x43700000, 240),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, delay of 360 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46781001, 15876.001), .filterFreq = F(0x43B40000, 360),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40666666, 3.6),
        .phaseDist = F(0x40666666, 3.6), .quant = F(0x43B40000, 360),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40200000, 2.5), F(0x40200000, 2.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Identical to program 155's power slider: 0 to 40, current 20, on rows 0 to 3.
    writeSlider(p, 0, "Power (width)", F(0x00000000, 0), F(0x42200000, 40), F(0x41A00000, 20),
                {{link(0, 13)}, {link(1, 13)}, {link(2, 13)}, {link(3, 13)}});
    // The phase sliders are unchanged from program 155; row 0's 78.8° now pairs with the undelayed
    // row 4.
    writeSlider(p, 1, "Init Phase1 \xA1",
                F(0x00000000, 0), F(0x42B40000, 90), F(0x429D9999, 78.799995),
                {{link(0, 11)}});
    // 56.3° on row 1, whose ring target, row 5, now delays by 120 ms.
    writeSlider(p, 2, "Init Phase2 \xA1", F(0x00000000, 0), F(0x42B40000, 90), F(0x42613333, 56.3),
                {{link(1, 11)}});
    // 33.8° on row 2, whose ring target, row 6, now delays by 240 ms.
    writeSlider(p, 3, "Init Phase3 \xA1", F(0x00000000, 0), F(0x42B40000, 90), F(0x42073333, 33.8),
                {{link(2, 11)}});
    // 11.3° on row 3, whose ring target, row 7, now delays by 360 ms, giving TC 15876.
    writeSlider(p, 4, "Init Phase4 \xA1",
                F(0x00000000, 0), F(0x42B40000, 90), F(0x4134CCCC, 11.299999),
                {{link(3, 11)}});
    // All four taps, both channels: 250 gives 2.5.
    writeSlider(p, 5, "Output Volume", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}, {link(7, 25)}, {link(7, 26)}});
}

// 157: Granular Synth
void writeGranularSynth(ZrnPreset& p) {
    // Gate row 0 at 5.304 Hz rings input row 1. A mix chain then runs 1 → 2 → 4 → 5 → 6 → 7, every
    // delay row at 214 ms, with row 3, the dry row, left out of the chain. Rows 6 and 7 start with
    // zero output amps, so only the input and the first three taps sound at load. The 500 ms
    // slider top reaches 22050 against a memory of 65536.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The help text's "1st 3 sliders" are trigger rate, power and time; the two later volume
    // sliders raise rows 6 and 7 from zero.
    writeTexts(p, kCategory, "Granular Synth",
               "A narrow granular pulse gates the audio, which is then multitap delayed. Adjust "
               "the 1st 3 sliders to get different effects. E&F enable more repeats.");
    // Row 0: sine at 5.304 Hz, raised to the power -5.059; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A9BA5E, 5.304),
        .TC = F(0xC35F1A16, -223.1019), .filterFreq = F(0xC0A1E354, -5.059),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBD4F3775, -0.050589997),
        .phaseDist = F(0xBD4F3775, -0.050589997), .quant = F(0xC0A1E354, -5.059),
        .power = F(0xC0A1E354, -5.059),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4041EB85, 3.03), F(0x4041EB85, 3.03)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 214 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4613759A, 9437.4), .filterFreq = F(0x43560000, 214),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4008F5C2, 2.1399999),
        .phaseDist = F(0x4008F5C2, 2.1399999), .quant = F(0x43560000, 214),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4041EB85, 3.03), F(0x4041EB85, 3.03)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: no source, delay of 214 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4613759A, 9437.4), .filterFreq = F(0x43560000, 214),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4008F5C2, 2.1399999),
        .phaseDist = F(0x4008F5C2, 2.1399999), .quant = F(0x43560000, 214),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4041EB85, 3.03), F(0x4041EB85, 3.03)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 214 ms; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4613759A, 9437.4), .filterFreq = F(0x43560000, 214),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4008F5C2, 2.1399999),
        .phaseDist = F(0x4008F5C2, 2.1399999), .quant = F(0x43560000, 214),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x4041EB85, 3.03), F(0x4041EB85, 3.03)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 214 ms; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4613759A, 9437.4), .filterFreq = F(0x43560000, 214),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4008F5C2, 2.1399999),
        .phaseDist = F(0x4008F5C2, 2.1399999), .quant = F(0x43560000, 214),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 214 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4613759A, 9437.4), .filterFreq = F(0x43560000, 214),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4008F5C2, 2.1399999),
        .phaseDist = F(0x4008F5C2, 2.1399999), .quant = F(0x43560000, 214),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The range is 3 to 8 Hz on row 0. At 5.304 Hz the gate period is about 188.5 ms, shorter than
    // the 214 ms tap time.
    writeSlider(p, 0, "Trigger Rate hz", F(0x40400000, 3), F(0x41000000, 8), F(0x40A9BA5E, 5.304),
                {{link(0, 8)}});
    // A narrow range, -6 to -4. The current -5.059 gives TC -223.1019 (-5.059 × 44.1) and DCoffset
    // -0.050589997 on row 0.
    writeSlider(p, 1, "Power (width)", F(0xC0C00000, -6), F(0xC0800000, -4), F(0xC0A1E354, -5.059),
                {{link(0, 13)}});
    // One time for all five delay rows, 2, 4, 5, 6 and 7, so every tap has the same length. At
    // 214, each holds TC 9437.4 and DCoffset 2.1399999.
    writeSlider(p, 2, "ms Time", F(0x42C80000, 100), F(0x43FA0000, 500), F(0x43560000, 214),
                {{link(2, 13)}, {link(4, 13)}, {link(5, 13)}, {link(6, 13)},
                 {link(7, 13)}});
    // Eight links cover both channels of rows 1, 2, 4 and 5, the input and the first three delay
    // rows: 303 gives 3.03.
    writeSlider(p, 3, "Volume 1st 4", F(0x00000000, 0), F(0x44110000, 580), F(0x43978000, 303),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)},
                 {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Row 6's amps alone, 0 at load; the top of 580 gives 5.8.
    writeSlider(p, 4, "Volume 5", F(0x00000000, 0), F(0x44110000, 580), F(0x00000000, 0),
                {{link(6, 25)}, {link(6, 26)}});
    // Row 7's amps alone, 0 at load, with the same 580 top.
    writeSlider(p, 5, "Volume 6", F(0x00000000, 0), F(0x44110000, 580), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
    // Row 3, the dry row outside the chain; range 0 to 400, current 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 158: Granular Synth 2
void writeGranularSynth2(ZrnPreset& p) {
    // Same chain as program 157, with a 3.5 Hz gate and 400 ms taps. The later taps are split by
    // channel: rows 4 and 6 send only left and rows 5 and 7 only right, so successive taps
    // alternate sides. The 500 ms top reaches 22050 against a memory of 65536.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The help text is identical to program 157's.
    writeTexts(p, kCategory, "Granular Synth 2",
               "A narrow granular pulse gates the audio, which is then multitap delayed. Adjust "
               "the 1st 3 sliders to get different effects. E&F enable more repeats.");
    // Row 0: sine at 3.5 Hz, raised to the power -1.9999995; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40600000, 3.5),
        .TC = F(0xC2B06664, -88.19998), .filterFreq = F(0xBFFFFFFC, -1.9999995),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBCA3D707, -0.019999994),
        .phaseDist = F(0xBCA3D707, -0.019999994), .quant = F(0xBFFFFFFC, -1.9999995),
        .power = F(0xBFFFFFFC, -1.9999995),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 400 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40800000, 4),
        .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: no source, delay of 400 ms; mod A: mix into row 5; out left.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40800000, 4),
        .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 400 ms; mod A: mix into row 6; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40800000, 4),
        .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 400 ms; mod A: mix into row 7; out left.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40800000, 4),
        .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 400 ms; out right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4689D000, 17640), .filterFreq = F(0x43C80000, 400),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40800000, 4),
        .phaseDist = F(0x40800000, 4), .quant = F(0x43C80000, 400),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // 3.5 Hz gives a gate period of about 286 ms.
    writeSlider(p, 0, "Trigger Rate hz", F(0x40400000, 3), F(0x41000000, 8), F(0x40600000, 3.5),
                {{link(0, 8)}});
    // The range, -20 to -1, is wider than program 157's. The current -1.9999995 gives TC -88.19998
    // and DCoffset -0.019999994.
    writeSlider(p, 1, "Power (width)",
                F(0xC1A00000, -20), F(0xBF800000, -1), F(0xBFFFFFFC, -1.9999995),
                {{link(0, 13)}});
    // 400 gives TC 17640 and DCoffset 4 on all five delay rows.
    writeSlider(p, 2, "ms Time", F(0x42C80000, 100), F(0x43FA0000, 500), F(0x43C80000, 400),
                {{link(2, 13)}, {link(4, 13)}, {link(5, 13)}, {link(6, 13)},
                 {link(7, 13)}});
    // 187.5 gives 1.875 on rows 1, 2, 4 and 5; the top of 375 gives 3.75.
    writeSlider(p, 3, "Volume 1st 4", F(0x00000000, 0), F(0x43BB8000, 375), F(0x433B8000, 187.5),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)},
                 {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Unlike program 157, the later taps start audible: 187.5 gives 1.875 on row 6, which sends
    // left only.
    writeSlider(p, 4, "Volume 5", F(0x00000000, 0), F(0x43BB8000, 375), F(0x433B8000, 187.5),
                {{link(6, 25)}, {link(6, 26)}});
    // 187.5 gives 1.875 on row 7, which sends right only.
    writeSlider(p, 5, "Volume 6", F(0x00000000, 0), F(0x43BB8000, 375), F(0x433B8000, 187.5),
                {{link(7, 25)}, {link(7, 26)}});
    // Dry row 3, range 0 to 375, current 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 159: Reverse Playback 1 Sec.
void writeReversePlayback1Sec(ZrnPreset& p) {
    // Two mirrored paths. In each, a saw (row 0 or row 4) sweeps the delay of a stereo input row
    // (1 or 5), that row mixes into an output row (2 or 6), and a sine (row 3 or row 7) modulates
    // that output row's amplitude. The saws start 4.712389 − 1.5707964 = π apart and the sines π
    // apart, so each path runs half a cycle from the other. The memory is 2^18; the 4000 ms slider
    // top reaches 176400.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The help text's rule holds at load: 1 Hz × 1000 ms = 1000. Sliders 0 and 1 move
    // independently, so changing only one breaks the product.
    writeTexts(p, kCategory, "Reverse Playback 1 Sec.",
               "This reverses continuous audio playback. To match the original pitch, make sure "
               "the LFO Mod Rate x Delay Time = 1000.");
    // Row 0: saw at 1 Hz from phase 4.712389, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x4096CBE4, 4.712389), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 1000 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41200000, 10),
        .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 3: sine at 1 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: saw at 1 Hz from phase 1.5707964, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x3FC90FDB, 1.5707964), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 1000 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x472C4400, 44100), .filterFreq = F(0x447A0000, 1000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41200000, 10),
        .phaseDist = F(0x41200000, 10), .quant = F(0x447A0000, 1000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 7: sine at 1 Hz from phase 3.1415927, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .initPhase = F(0x40490FDB, 3.1415927), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // One rate for all four modulators, rows 0, 4, 3 and 7, so saws and sines keep their phase
    // relation at any rate. The range is 0 to 10 Hz.
    writeSlider(p, 0, "LFO Mod Rate hz", F(0x00000000, 0), F(0x41200000, 10), F(0x3F800000, 1),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    // Both delay rows, 1 and 5: 1000 gives TC 44100 and DCoffset 10. At the rate top of 10 Hz, the
    // help text's rule asks for 100 ms.
    writeSlider(p, 1, "Delay Time ms.", F(0x00000000, 0), F(0x457A0000, 4000), F(0x447A0000, 1000),
                {{link(1, 13)}, {link(5, 13)}});
    // Sets rows 2 and 6 only. Rows 1 and 5 are silent and reach the output through their mix into
    // these rows. 140 gives 1.4.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 160: Reverse Playback 2 Sec.
void writeReversePlayback2Sec(ZrnPreset& p) {
    // Same two paths as program 159, with every modulator at 0.49999997 Hz and both delays at 2000
    // ms (TC 88200, DCoffset 20), so rate × delay stays at about 1000.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The help text is identical to program 159's.
    writeTexts(p, kCategory, "Reverse Playback 2 Sec.",
               "This reverses continuous audio playback. To match the original pitch, make sure "
               "the LFO Mod Rate x Delay Time = 1000.");
    // Row 0: saw at 0.49999997 Hz from phase 4.712389, no process; mod A: delay time into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EFFFFFF, 0.49999997),
        .initPhase = F(0x4096CBE4, 4.712389), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 2000 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4400, 88200), .filterFreq = F(0x44FA0000, 2000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41A00000, 20),
        .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 3: sine at 0.49999997 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EFFFFFF, 0.49999997),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: saw at 0.49999997 Hz from phase 1.5707964, no process; mod A: delay time into row 5;
    // silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EFFFFFF, 0.49999997),
        .initPhase = F(0x3FC90FDB, 1.5707964), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 2000 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4400, 88200), .filterFreq = F(0x44FA0000, 2000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41A00000, 20),
        .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numAmpIns = {1, 1},
    });
    // Row 7: sine at 0.49999997 Hz from phase 3.1415927, no process; mod A: amplitude into row 6;
    // silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3EFFFFFF, 0.49999997),
        .initPhase = F(0x40490FDB, 3.1415927), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // The current 0.49999997 uses the same pattern, 0x3EFFFFFF, that rows 0, 3, 4 and 7 hold.
    writeSlider(p, 0, "LFO Mod Rate hz",
                F(0x00000000, 0), F(0x41200000, 10), F(0x3EFFFFFF, 0.49999997),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    // 2000 gives TC 88200 on rows 1 and 5; the top of 4000 reaches 176400, below 262144.
    writeSlider(p, 1, "Delay Time ms.", F(0x00000000, 0), F(0x457A0000, 4000), F(0x44FA0000, 2000),
                {{link(1, 13)}, {link(5, 13)}});
    // Unchanged from program 159: 140 gives 1.4 on rows 2 and 6.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 161: Reverse Stutter
void writeReverseStutter(ZrnPreset& p) {
    // Three gates, rows 0 to 2, run at 1.4999999 Hz with phases 0, 2.0943952 and 4.1887903 (0°,
    // 120° and 240°). Each rings an input row: row 4 is delayed 550 ms, row 5 225 ms, and row 6
    // not at all. A gate cycle lasts about 666.7 ms, so the gates are a third of it, about 222 ms,
    // apart. The memory is 2^18; the 550 ms top reaches 24255.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The help text's "sets of three" are the three gates and their three taps.
    writeTexts(p, kCategory, "Reverse Stutter",
               "This gates the audio with multiple granular pulses,  then reverses each set of "
               "three.");
    // Row 0: sine at 1.4999999 Hz, raised to the power -2.0000005; mod A: ring into row 4; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FBFFFFF, 1.4999999),
        .TC = F(0xC2B0666A, -88.20003), .filterFreq = F(0xC0000002, -2.0000005),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBCA3D70D, -0.020000005),
        .phaseDist = F(0xBCA3D70D, -0.020000005), .quant = F(0xC0000002, -2.0000005),
        .power = F(0xC0000002, -2.0000005),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 1.4999999 Hz from phase 2.0943952, raised to the power -2.0000005; mod A: ring
    // into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FBFFFFF, 1.4999999),
        .initPhase = F(0x40060A92, 2.0943952), .TC = F(0xC2B0666A, -88.20003),
        .filterFreq = F(0xC0000002, -2.0000005), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBCA3D70D, -0.020000005), .phaseDist = F(0xBCA3D70D, -0.020000005),
        .quant = F(0xC0000002, -2.0000005), .power = F(0xC0000002, -2.0000005),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40800000, 4), F(0x40800000, 4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: sine at 1.4999999 Hz from phase 4.1887903, raised to the power -2.0000005; mod A: ring
    // into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FBFFFFF, 1.4999999),
        .initPhase = F(0x40860A92, 4.1887903), .TC = F(0xC2B0666A, -88.20003),
        .filterFreq = F(0xC0000002, -2.0000005), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBCA3D70D, -0.020000005), .phaseDist = F(0xBCA3D70D, -0.020000005),
        .quant = F(0xC0000002, -2.0000005), .power = F(0xC0000002, -2.0000005),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40800000, 4), F(0x40800000, 4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 550 ms; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46BD7E00, 24255), .filterFreq = F(0x44098000, 550),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40B00000, 5.5),
        .phaseDist = F(0x40B00000, 5.5), .quant = F(0x44098000, 550),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FCCCCCC, 1.5999999), F(0x3FCCCCCC, 1.5999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 225 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x461B0A00, 9922.5), .filterFreq = F(0x43610000, 225),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40100000, 2.25),
        .phaseDist = F(0x40100000, 2.25), .quant = F(0x43610000, 225),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FCCCCCC, 1.5999999), F(0x3FCCCCCC, 1.5999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: stereo input, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FCCCCCC, 1.5999999), F(0x3FCCCCCC, 1.5999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only row 3 is switched off; the other seven are written above.
    writeRowsOff(p, {3});
    // Drives the freq of gates 0 to 2 together, so their 120° spacing holds at any rate. The range
    // is 0.5 to 10 Hz.
    writeSlider(p, 0, "Gate Rate Hz",
                F(0x3F000000, 0.5), F(0x41200000, 10), F(0x3FBFFFFF, 1.4999999),
                {{link(0, 8)}, {link(1, 8)}, {link(2, 8)}, {link(3, 8)}});
    // -2.0000005 gives TC -88.20003 and DCoffset -0.020000005 on rows 0 to 2. The top is written
    // as negative zero, 0x80000000.
    writeSlider(p, 1, "Power (width)",
                F(0xC2200000, -40), F(0x80000000, -0.0), F(0xC0000002, -2.0000005),
                {{link(0, 13)}, {link(1, 13)}, {link(2, 13)}, {link(3, 13)}});
    // The only scaled link in this file. Row 4 takes the slider value as it is; row 5 takes it
    // times 0.4090909, which is 9/22. At 550, row 5 gets 225 (TC 9922.5); at 220 it would get 90.
    // The two delays keep that ratio as the slider moves.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x44098000, 550), F(0x44098000, 550),
                {{link(4, 13)}, {link(5, 13), F(0x3ED1745D, 0.4090909)}});
    // Rows 4 to 6, both channels: 160 gives 1.6 (stored as 1.5999999).
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43200000, 160),
                {{link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)},
                 {link(6, 25)}, {link(6, 26)}});
    // Dry input on row 7, muted at load.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 162: Stutter
void writeStutter(ZrnPreset& p) {
    // Same layout as program 157: gate row 0 rings input row 1, a chain 1 → 2 → 4 → 5 → 6 → 7 of
    // 150 ms delays follows, row 3 is the dry row outside the chain, and rows 6 and 7 are muted at
    // load.
    writeHeader(p, {.maxDelaySamples = 65536});
    // The help text describes row 0: a sine raised to a negative power, here about -10.
    writeTexts(p, kCategory, "Stutter",
               "This raises a sine wave to a large negative power, creating a narrow granular "
               "pulse which gates the audio, which is then multitap delayed.");
    // Row 0: sine at 1 Hz, raised to the power -9.999997; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .TC = F(0xC3DC7FFD, -440.9999), .filterFreq = F(0xC11FFFFD, -9.999997),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBDCCCCC9, -0.09999997),
        .phaseDist = F(0xBDCCCCC9, -0.09999997), .quant = F(0xC11FFFFD, -9.999997),
        .power = F(0xC11FFFFD, -9.999997),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40828F5C, 4.08), F(0x40828F5C, 4.08)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 150 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40828F5C, 4.08), F(0x40828F5C, 4.08)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: no source, delay of 150 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40828F5C, 4.08), F(0x40828F5C, 4.08)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 150 ms; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40828F5C, 4.08), F(0x40828F5C, 4.08)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 150 ms; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 150 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The range is 0.5 to 2 Hz; at the current 1 Hz the gate fires once a second.
    writeSlider(p, 0, "Trigger Rate hz", F(0x3F000000, 0.5), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(0, 8)}});
    // -9.999997 gives TC -440.9999 and DCoffset -0.09999997 on row 0.
    writeSlider(p, 1, "Power (width)",
                F(0xC2C80000, -100), F(0xBF800000, -1), F(0xC11FFFFD, -9.999997),
                {{link(0, 13)}});
    // 150 on rows 2 and 4 to 7 gives TC 6615.0005 each. The top of 500 reaches 22050, below 65536.
    writeSlider(p, 2, "ms Time", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43160000, 150),
                {{link(2, 13)}, {link(4, 13)}, {link(5, 13)}, {link(6, 13)},
                 {link(7, 13)}});
    // 408 gives 4.08 on both channels of rows 1, 2, 4 and 5; the top of 800 gives 8.
    writeSlider(p, 3, "Volume 1st 4", F(0x00000000, 0), F(0x44480000, 800), F(0x43CC0000, 408),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)},
                 {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Row 6 alone, 0 at load.
    writeSlider(p, 4, "Volume 5", F(0x00000000, 0), F(0x44480000, 800), F(0x00000000, 0),
                {{link(6, 25)}, {link(6, 26)}});
    // Row 7 alone, 0 at load.
    writeSlider(p, 5, "Volume 6", F(0x00000000, 0), F(0x44480000, 800), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
    // Dry row 3, range 0 to 600, current 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 163: Stutter Pan
void writeStutterPan(ZrnPreset& p) {
    // Stutter with a pan row. Row 3 is a 1.9999999 Hz sine raised to 0.5 that pans row 2, the
    // first tap, and row 7 becomes the dry row. The gate runs at 0.79999995 Hz and the taps are
    // 200 ms. The memory is 2^17 = 131072; the 500 ms top reaches 22050.
    writeHeader(p, {.maxDelaySamples = 131072});
    // The help text is identical to program 162's.
    writeTexts(p, kCategory, "Stutter Pan",
               "This raises a sine wave to a large negative power, creating a narrow granular "
               "pulse which gates the audio, which is then multitap delayed.");
    // Row 0: sine at 0.79999995 Hz, raised to the power -9.999997; mod A: ring into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F4CCCCC, 0.79999995),
        .TC = F(0xC3DC7FFD, -440.9999), .filterFreq = F(0xC11FFFFD, -9.999997),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBDCCCCC9, -0.09999997),
        .phaseDist = F(0xBDCCCCC9, -0.09999997), .quant = F(0xC11FFFFD, -9.999997),
        .power = F(0xC11FFFFD, -9.999997),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40199999, 2.3999999), F(0x40199999, 2.3999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 200 ms; mod A: mix into row 4; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40199999, 2.3999999), F(0x40199999, 2.3999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: sine at 1.9999999 Hz, raised to the power 0.5; mod A: pan into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FFFFFFF, 1.9999999),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3BA3D70A, 0.005),
        .phaseDist = F(0x3BA3D70A, 0.005), .quant = F(0x3F000000, 0.5),
        .power = F(0x3F000000, 0.5),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPan, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kNoteBtnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 200 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40199999, 2.3999999), F(0x40199999, 2.3999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 200 ms; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40199999, 2.3999999), F(0x40199999, 2.3999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 200 ms; mod A: mix into row 7; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input (its process fields follow the delay slider; code 0 reads none of them).
    {
        // dry is a local RowFields, so the edits below change only what row 7 receives.
        RowFields dry = dryRow(F(0x00000000, 0), F(0x00000000, 0));
        // 8820 = 200 × 44.1, the same value rows 2 and 4 to 6 hold at the current 200.
        dry.TC = F(0x4609D000, 8820);
        // filterFreq takes the raw millisecond value, as in every delay row.
        dry.filterFreq = F(0x43480000, 200);
        // DCoffset takes the value/100: 200 gives 2.
        dry.DCoffset = F(0x40000000, 2);
        // phaseDist equals DCoffset, as it does in every row of this file.
        dry.phaseDist = F(0x40000000, 2);
        // quant equals filterFreq, completing the five values that match slider 2.
        dry.quant = F(0x43480000, 200);
        // Written after all five edits, so row 7 receives the patched copy.
        writeRow(p, 7, dry);
    }
    // The range is 0.5 to 2 Hz; 0.79999995 Hz gives a gate period of about 1.25 s.
    writeSlider(p, 0, "Trigger Rate hz",
                F(0x3F000000, 0.5), F(0x40000000, 2), F(0x3F4CCCCC, 0.79999995),
                {{link(0, 8)}});
    // -9.999997 gives TC -440.9999 on row 0, as in program 162.
    writeSlider(p, 1, "Power (width)",
                F(0xC2C80000, -100), F(0xBF800000, -1), F(0xC11FFFFD, -9.999997),
                {{link(0, 13)}});
    // Five links, including row 7, the dry row, so slider 2 writes the same values into all of
    // them.
    writeSlider(p, 2, "ms Time", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(2, 13)}, {link(4, 13)}, {link(5, 13)}, {link(6, 13)},
                 {link(7, 13)}});
    // The range is 0 to 4 Hz on row 3's freq; the current 1.9999999 matches row 3's pattern,
    // 0x3FFFFFFF.
    writeSlider(p, 3, "Pan Rate Hz", F(0x00000000, 0), F(0x40800000, 4), F(0x3FFFFFFF, 1.9999999),
                {{link(3, 8)}});
    // 240 gives 2.4 on both channels of rows 1, 2, 4 and 5.
    writeSlider(p, 4, "Output Level 1-4", F(0x00000000, 0), F(0x43B40000, 360), F(0x43700000, 240),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)},
                 {link(4, 25)}, {link(4, 26)}, {link(5, 25)}, {link(5, 26)}});
    // Row 6 alone, 0 at load. With row 7 used as the dry row, there is no slider for a sixth tap.
    writeSlider(p, 5, "Output Level 5", F(0x00000000, 0), F(0x43B40000, 360), F(0x00000000, 0),
                {{link(6, 25)}, {link(6, 26)}});
    // Dry row 7, range 0 to 360, current 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43B40000, 360), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Writes this bank's 18 programs into programs[firstIndex] through programs[firstIndex + 17], in
// bank order (146 to 163 in the comments above), and returns firstIndex + 18, the next free slot.
// The caller must supply an array with room for all 18; nothing here checks its length. Each
// writer receives one slot by reference and touches no other.
int32_t fillGranularPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Offset 0 takes program 146; each following call takes the next offset, so the order of these
    // calls fixes the order within the bank.
    writeAutoFreezePan(programs[firstIndex + 0]);
    writeAutoFreezePan2(programs[firstIndex + 1]);
    writeCaptureAndLoop(programs[firstIndex + 2]);
    // Offset 3 holds the two-gate program, the only freeze program with two delay loops.
    writeDoubleFreeze(programs[firstIndex + 3]);
    writeFreeze(programs[firstIndex + 4]);
    writeFreezeBoing(programs[firstIndex + 5]);
    writeFreezeBoingDiscrete(programs[firstIndex + 6]);
    writeFreezeBoingfest(programs[firstIndex + 7]);
    writeFreezePan(programs[firstIndex + 8]);
    // Offsets 9 and 10 hold the two four-gate stretch echoes, which differ only in the order of
    // their delays.
    writeGranularStretchEcho(programs[firstIndex + 9]);
    writeGranularStretchEcho2(programs[firstIndex + 10]);
    // Offsets 11 and 12 hold the two granular synths, which share the chain layout of offset 16.
    writeGranularSynth(programs[firstIndex + 11]);
    writeGranularSynth2(programs[firstIndex + 12]);
    // Offsets 13 and 14 hold the reverse playback pair, whose rate × delay products both stay at
    // about 1000.
    writeReversePlayback1Sec(programs[firstIndex + 13]);
    writeReversePlayback2Sec(programs[firstIndex + 14]);
    // Offset 15 holds the one program with a scaled slider link.
    writeReverseStutter(programs[firstIndex + 15]);
    writeStutter(programs[firstIndex + 16]);
    // Offset 17, the last slot this function fills.
    writeStutterPan(programs[firstIndex + 17]);
    // 18 equals the number of calls above. Adding a program needs a new call and a larger count
    // here; otherwise the returned index would point at a slot this function has just written.
    return firstIndex + 18;
}
