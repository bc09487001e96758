// Vibrato: a slow oscillator, filtered noise or an envelope-driven LFO
// sweeps the time of a short delay, so the delayed copy rises and falls in
// pitch. Three programs run two delay paths and cross-fade between them with
// a pair of sines half a cycle apart; one sweeps a band-pass filter instead.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Builds the eight programs of the Vibrato bank, each by a write function that fills one ZrnPreset
// in a fixed order: header, texts, the rows it uses, writeRowsOff for the rest, then sliders. In
// every program, rows feed each other through mod and dest, and sliders reach into rows through
// link(row, field) pairs. Across the sliders, field 8 lines up with freq, 13 with filterFreq, 14
// with filterQ, 18 and 21 with the two modAmp entries, and 25 and 26 with the left and right
// chanOutAmp. Each slider default is stored at a hundred times the row value it drives.
// fillVibratoPresets writes them into eight consecutive slots. kCategory is the one category
// string every program passes to writeTexts.
constexpr char kCategory[] = "Vibrato";

// 346: EnvFol -> Vibrato
void writeEnvFolVibrato(ZrnPreset& p) {
    // maxDelaySamples is 524288, which is 2^19. The lastBuffer and disposedFlag values recur
    // unchanged in seven of the eight programs here; only SharpFlat stores different ones.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // Row 0 follows the input envelope and sends it to row 1 as frequency (0.25) and amplitude (1)
    // modulation. Row 1's 6 Hz sine sweeps row 2's delay time at 0.45. Row 2 is the only wet
    // output, and row 7 carries the dry signal.
    writeTexts(p, kCategory, "EnvFol -> Vibrato",
               "We let the amplitude envelope of the original sound modulate "
               "both the amplitude and frequency of the vibrato LFO, for an "
               "effect that breathes.");
    // Row 0: stereo input, envelope follower; mod A: frequency into row 1, mod B: amplitude into
    // row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x40E00000, 7), .TC = F(0x4540F000, 3087),
        .filterFreq = F(0x428C0000, 70), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F333333, 0.7), .phaseDist = F(0x3F333333, 0.7),
        .quant = F(0x428C0000, 70), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF149, 0.99977547), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModAmpl}, .dest = {1, 1},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 6 Hz, no process; mod A: delay time into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = intPattern(1764), .filterFreq = F(0x3FC00000, 1.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C75C28F, 0.015),
        .phaseDist = F(0x3C75C28F, 0.015), .quant = F(0x3FC00000, 1.5), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF149, 0.99977547), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 1},
        .modAmp = {F(0x3EE66666, 0.45), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402AEB07, 2.670595), F(0x402AEB07, 2.670595)},
    });
    // Row 2: stereo input, delay of 4 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = F(0x43306667, 176.40001), .filterFreq = F(0x40800000, 4),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3D23D70A, 0.04),
        .phaseDist = F(0x3D23D70A, 0.04), .quant = F(0x40800000, 4), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F9913, 0.9984295), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // With rows 0, 1, 2 and 7 written above, this accounts for all eight rows exactly once. A row
    // brought into use must also be removed from this list.
    writeRowsOff(p, {3, 4, 5, 6});
    // Drives row 1's freq through field 8; the default 6 equals the 6 Hz written into that row,
    // and the range runs from 0.5 to 20.
    writeSlider(p, 0, "LFO Freq hz", F(0x3F000000, 0.5), F(0x41A00000, 20), F(0x40C00000, 6),
                {{link(1, 8)}});
    // Moves only field 18 of row 0. Its default 25 corresponds to the 0.25 stored there, so the
    // slider runs from 0 to 1 in row units.
    writeSlider(p, 1, "LFO AM Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41C80000, 25),
                {{link(0, 18)}});
    // Moves field 21 of row 0. Its default of 100 corresponds to the 1 stored in that row's second
    // modAmp, and the top of 200 gives 2.
    writeSlider(p, 2, "LFO FM Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 21)}});
    // Targets row 1's first modAmp, the delay-time route into row 2. The default 45 gives 0.45, as
    // written in the row, and the maximum 90 gives 0.9.
    writeSlider(p, 3, "Vibrato Depth", F(0x00000000, 0), F(0x42B40000, 90), F(0x42340000, 45),
                {{link(1, 18)}});
    // Field 13 is row 2's filterFreq, which holds the delay in milliseconds (4 here). Row 2's TC
    // of 176.4, which is 4 × 44.1, has no link, so this slider leaves TC where it is.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x41000000, 8), F(0x40800000, 4),
                {{link(2, 13)}});
    // Two links set both channel gains of row 2 together. For example, the default 140 gives the
    // 1.4 written for left and right, and the maximum 400 gives 4.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}});
    // Default 0 matches the zero gains passed to dryRow, so the program loads fully wet.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 347: EnvFol -> Vibrato & Tremolo
void writeEnvFolVibratoTremolo(ZrnPreset& p) {
    // The header is identical to the one written for EnvFol -> Vibrato.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // Row 3's envelope is mixed into row 6, a constant DC level of 1, which then
    // frequency-modulates row 1 at depth 2. Row 1's 2.5 Hz sine then drives row 2's amplitude
    // (0.25) and delay time (0.625). As the envelope falls, the signal from row 6 into row 1's
    // frequency falls too.
    writeTexts(p, kCategory, "EnvFol -> Vibrato & Tremolo",
               "The signal's amplitude envelope controls the rate of an LFO "
               "which in turn controls both the tremolo and vibrato, which "
               "slow as the signal fades.");
    // Row 1: sine at 2.5 Hz, no process; mod A: amplitude into row 2, mod B: delay time into row 2;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40200000, 2.5), .TC = F(0x4540F000, 3087), .filterFreq = F(0x428C0000, 70),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F333333, 0.7),
        .phaseDist = F(0x3F333333, 0.7), .quant = F(0x428C0000, 70), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF149, 0.99977547), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x44E10000, 1800),
        .mod = {kModAmpl, kModDelay}, .dest = {2, 2},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F200000, 0.625)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402AEB07, 2.670595), F(0x402AEB07, 2.670595)},
    });
    // Row 2: stereo input, delay of 0.8 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = F(0x420D1EB9, 35.280003), .filterFreq = F(0x3F4CCCCD, 0.8),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C03126F, 0.008),
        .phaseDist = F(0x3C03126F, 0.008), .quant = F(0x3F4CCCCD, 0.8), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F9913, 0.9984295), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x400CCCCD, 2.2), F(0x400CCCCD, 2.2)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: stereo input, envelope follower; mod A: mix into row 6; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x40E00000, 7), .TC = F(0x4489D000, 1102.5),
        .filterFreq = F(0x41C80000, 25), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E800000, 0.25), .phaseDist = F(0x3E800000, 0.25),
        .quant = F(0x41C80000, 25), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FD6CF, 0.99937147), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 6: no source, DC offset of 1; mod A: frequency into row 1; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x42260000, 41.5),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22), .mod = {kModFreq, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kNoteBtnS = 1, .kHzRptsS = 1,
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 0 stays off here, unlike the program above, because the envelope follower sits in row 3.
    // Rows 1, 2, 3, 6 and 7 are written above.
    writeRowsOff(p, {0, 4, 5});
    // Sets row 3's filterFreq within 15–50, starting at 25. That row's TC of 1102.5 (25 × 44.1)
    // has no link and does not follow.
    writeSlider(p, 0, "EnvFol Time ms", F(0x41700000, 15), F(0x42480000, 50), F(0x41C80000, 25),
                {{link(3, 13)}});
    // Sets row 1's base freq, from 0 to 6 with a default of 2.5. Row 6 also modulates this same
    // row's frequency.
    writeSlider(p, 1, "LFO Freq Hz", F(0x00000000, 0), F(0x40C00000, 6), F(0x40200000, 2.5),
                {{link(1, 8)}});
    // Drives field 18 of row 6. The default 200 yields the modAmp of 2 stored there for the
    // frequency route into row 1.
    writeSlider(p, 2, "LFO Freq Mod Depth", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(6, 18)}});
    // Row 1's first modAmp is the amplitude route into row 2. The default 25 maps to 0.25.
    writeSlider(p, 3, "Tremolo Depth", F(0x00000000, 0), F(0x42480000, 50), F(0x41C80000, 25),
                {{link(1, 18)}});
    // Row 1's second modAmp is the delay-time route into row 2. The default 62.5 maps to 0.625,
    // and the maximum 100 maps to 1.
    writeSlider(p, 4, "Vibrato Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x427A0000, 62.5),
                {{link(1, 21)}});
    // The default 220 gives the 2.2 set on both channels of row 2. The range reaches 500, which
    // gives 5.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43FA0000, 500), F(0x435C0000, 220),
                {{link(2, 25)}, {link(2, 26)}});
    // Starts at 0, matching dryRow(0, 0) for row 7.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 348: Filter Vibrato
void writeFilterVibrato(ZrnPreset& p) {
    // maxDelaySamples is left out of this header, and none of this program's rows uses kProcDelay.
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1651076204});
    // Row 0's 6 Hz sine sweeps row 1's band-pass centre at depth 0.4. Row 1, the filtered input,
    // and row 2, the untouched input, both go to the outputs.
    writeTexts(p, kCategory, "Filter Vibrato",
               "Vibrato-like effect that varies the filter frequency  instead "
               "of the signal's pitch.");
    // Row 0: sine at 6 Hz, no process; mod A: filter frequency into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x4540F000, 3087), .filterFreq = F(0x428C0000, 70),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F333333, 0.7),
        .phaseDist = F(0x3F333333, 0.7), .quant = F(0x428C0000, 70), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF149, 0.99977547), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402AEB07, 2.670595), F(0x402AEB07, 2.670595)},
    });
    // Row 1: stereo input, band-pass at 800 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x40E00000, 7), .TC = F(0x4709D000, 35280),
        .filterFreq = F(0x44480000, 800), .filterQ = F(0x40000000, 2),
        .DCoffset = F(0x41000000, 8), .phaseDist = F(0x41000000, 8), .quant = F(0x44480000, 800),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F9913, 0.9984295),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F266666, 0.65)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F9913, 0.9984295), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F266666, 0.65)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7 is off as well, so the dry signal comes from row 2 rather than from dryRow.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Sets row 0's freq within 0.5–12 Hz, starting at 6.
    writeSlider(p, 0, "Vibrato Rate Hz", F(0x3F000000, 0.5), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(0, 8)}});
    // The default 40 maps to the 0.4 stored as row 0's first modAmp (bit pattern 0x3ECCCCCC, just
    // under 0.4).
    writeSlider(p, 1, "Vibrato Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(0, 18)}});
    // Row 1's filterFreq is set within 40–2000, starting at 800. Its TC of 35280 (800 × 44.1) has
    // no link.
    writeSlider(p, 2, "Bandpass Frq Hz", F(0x42200000, 40), F(0x44FA0000, 2000), F(0x44480000, 800),
                {{link(1, 13)}});
    // Sets row 1's filterQ within 1–4, with the default 2 matching the row.
    writeSlider(p, 3, "Bandpass Q", F(0x3F800000, 1), F(0x40800000, 4), F(0x40000000, 2),
                {{link(1, 14)}});
    // Both channel gains of row 1 start at 65, which maps to the 0.65 written in the row.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42820000, 65),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2's gains also start at 65, so wet and dry begin equal at 0.65 each.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42820000, 65),
                {{link(2, 25)}, {link(2, 26)}});
}

// 349: Random Vibrato
void writeRandomVibrato(ZrnPreset& p) {
    // maxDelaySamples is 131072, or 2^17, a quarter of the 2^19 used by the single-delay programs
    // above.
    writeHeader(p, {.maxDelaySamples = 131072, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // Row 0's noise, low-passed at 3 Hz, sweeps row 1's delay at +0.2 and row 5's at −0.2, so the
    // two paths move in opposite directions. Rows 1 and 5 mix into rows 2 and 6, whose amplitudes
    // are set by the 3 Hz sines in rows 3 and 7. Those sines start at π/2 and 3π/2, half a cycle
    // apart, so one path fades in as the other fades out. Row 4 outputs the input through a fixed
    // 200 ms delay.
    writeTexts(p, kCategory, "Random Vibrato",
               "Lowpass-filtered noise modulates the delay time, generating "
               "a random vibrato. Lowpass Freq controls vibrato rate; Q controls "
               "coherence.");
    // Row 0: noise, low-pass at 3 Hz; mod A: delay time into row 1, mod B: delay time into row 5;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3),
        .filterQ = F(0x40A00000, 5), .DCoffset = F(0x3CF5C28F, 0.03),
        .phaseDist = F(0x3CF5C28F, 0.03), .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModDelay}, .dest = {1, 5},
        .modAmp = {F(0x3E4CCCCC, 0.19999999), F(0xBE4CCCCC, -0.19999999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3F04CEE3, 0.51878184), F(0x3F04CEE3, 0.51878184)},
    });
    // Row 1: stereo input, delay of 200 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 3 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40400000, 3), .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0x408D1EB9, 4.4100003), .filterFreq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3A83126F, 0.001),
        .phaseDist = F(0x3A83126F, 0.001), .quant = F(0x3DCCCCCD, 0.1),
        .power = F(0x3DCCCCCD, 0.1), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {2, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x3FC90FDB, 1.5707964), F(0x3FC90FDB, 1.5707964)},
    });
    // Row 4: stereo input, delay of 200 ms; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200), .mod = {kModNone, kModNone},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
    });
    // Row 5: stereo input, delay of 200 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = intPattern(662), .filterFreq = F(0x453D6000, 3030),
        .filterQ = F(0x42260000, 41.5), .DCoffset = F(0xBE75C28F, -0.24),
        .phaseDist = F(0x3F23D70A, 0.64), .quant = F(0x3D4CCCCD, 0.05),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22), .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kNoteBtnS = 1, .kLRBtnS = {1, 1},
        .kHzRptsS = 1, .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
        .numAmpIns = {1, 1},
    });
    // Row 7: sine at 3 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40400000, 3), .initPhase = F(0x4096CBE4, 4.712389),
        .TC = F(0x408D1EB9, 4.4100003), .filterFreq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x42810000, 64.5), .DCoffset = F(0x3A83126F, 0.001),
        .phaseDist = F(0x3A83126F, 0.001), .quant = F(0x3DCCCCCD, 0.1),
        .power = F(0x3DCCCCCD, 0.1), .pitchTrackInt = intPattern(882), .pitchTrackLow = 441,
        .pitchTrackHigh = 147, .numRpts = F(0x41D80000, 27), .mod = {kModAmpl, kModNone},
        .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kNoteBtnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x4096CBE4, 4.712389), F(0x4096CBE4, 4.712389)},
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Sets row 0's filterFreq within 0–10, starting at 3.
    writeSlider(p, 0, "Lowpass Freq Hz", F(0x00000000, 0), F(0x41200000, 10), F(0x40400000, 3),
                {{link(0, 13)}});
    // Row 0's filterQ runs from 0 to 50 with a default of 5. Random Vibrato 2 starts this range at
    // 1 instead.
    writeSlider(p, 1, "Lowpass Q", F(0x00000000, 0), F(0x42480000, 50), F(0x40A00000, 5),
                {{link(0, 14)}});
    // The second link carries a factor of −1, so one slider value sets the two modAmps equal and
    // opposite. For example, 20 gives +0.2 for row 1 and −0.2 for row 5, as stored in row 0.
    writeSlider(p, 2, "Vibrato Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41A00000, 20),
                {{link(0, 18)}, {link(0, 21), F(0xBF800000, -1)}});
    // Moves the filterFreq of rows 1 and 5 together, default 200. Row 4 also sits at 200, but it
    // has no link and stays put when this slider moves.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(1, 13)}, {link(5, 13)}});
    // Sets the freq of both crossfade sines together. Because both always get the same rate, their
    // half-cycle phase offset holds at any setting.
    writeSlider(p, 4, "Crossfade Rate Hz", F(0x00000000, 0), F(0x41000000, 8), F(0x40400000, 3),
                {{link(3, 8)}, {link(7, 8)}});
    // Four links scale both channels of rows 2 and 6 as one control. The default 210 gives the 2.1
    // written in each of those rows.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43520000, 210),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Drives row 4, the fixed-delay copy, starting at 0. Row 4 writes no chanOutAmp of its own, so
    // these links are its only level settings shown.
    writeSlider(p, 6, "Delayed Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(4, 25)}, {link(4, 26)}});
}

// 350: Random Vibrato 2
void writeRandomVibrato2(ZrnPreset& p) {
    // This header matches Random Vibrato's, including the 2^17 delay size.
    writeHeader(p, {.maxDelaySamples = 131072, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // The description is word for word that of Random Vibrato. The rows differ in row 0: a 5 Hz
    // low-pass, Q 10, TC 220.5 and modAmp +0.1 on both delay routes. As a result, rows 1 and 5 are
    // swept in the same direction rather than against each other.
    writeTexts(p, kCategory, "Random Vibrato 2",
               "Lowpass-filtered noise modulates the delay time, generating "
               "a random vibrato. Lowpass Freq controls vibrato rate; Q controls "
               "coherence.");
    // Row 0: noise, low-pass at 5 Hz; mod A: delay time into row 1, mod B: delay time into row 5;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x435C8001, 220.50002), .filterFreq = F(0x40A00000, 5),
        .filterQ = F(0x41200000, 10), .DCoffset = F(0x3D4CCCCC, 0.049999997),
        .phaseDist = F(0x3D4CCCCC, 0.049999997), .quant = F(0x40A00000, 5),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModDelay}, .dest = {1, 5},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3DCCCCCC, 0.099999994)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3F04CEE3, 0.51878184), F(0x3F04CEE3, 0.51878184)},
    });
    // Row 1: stereo input, delay of 200 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 3 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40400000, 3), .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0x408D1EB9, 4.4100003), .filterFreq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3A83126F, 0.001),
        .phaseDist = F(0x3A83126F, 0.001), .quant = F(0x3DCCCCCD, 0.1),
        .power = F(0x3DCCCCCD, 0.1), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {2, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x3FC90FDB, 1.5707964), F(0x3FC90FDB, 1.5707964)},
    });
    // Row 4: stereo input, delay of 200 ms; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200), .mod = {kModNone, kModNone},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
    });
    // Row 5: stereo input, delay of 200 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = intPattern(662), .filterFreq = F(0x453D6000, 3030),
        .filterQ = F(0x42260000, 41.5), .DCoffset = F(0xBE75C28F, -0.24),
        .phaseDist = F(0x3F23D70A, 0.64), .quant = F(0x3D4CCCCD, 0.05),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22), .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40066666, 2.1), F(0x40066666, 2.1)}, .kNoteBtnS = 1, .kLRBtnS = {1, 1},
        .kHzRptsS = 1, .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
        .numAmpIns = {1, 1},
    });
    // Row 7: sine at 3 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40400000, 3), .initPhase = F(0x4096CBE4, 4.712389),
        .TC = F(0x408D1EB9, 4.4100003), .filterFreq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x42810000, 64.5), .DCoffset = F(0x3A83126F, 0.001),
        .phaseDist = F(0x3A83126F, 0.001), .quant = F(0x3DCCCCCD, 0.1),
        .power = F(0x3DCCCCCD, 0.1), .pitchTrackInt = intPattern(882), .pitchTrackLow = 441,
        .pitchTrackHigh = 147, .numRpts = F(0x41D80000, 27), .mod = {kModAmpl, kModNone},
        .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kNoteBtnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x4096CBE4, 4.712389), F(0x4096CBE4, 4.712389)},
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Row 0's filterFreq runs from 0 to 10 and starts at 5, the row's low-pass setting.
    writeSlider(p, 0, "Lowpass Freq Hz", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 13)}});
    // The lower bound of 1 here differs from the 0 used in Random Vibrato. The default 10 matches
    // row 0's filterQ.
    writeSlider(p, 1, "Lowpass Q", F(0x3F800000, 1), F(0x42480000, 50), F(0x41200000, 10),
                {{link(0, 14)}});
    // Without a −1 factor, both modAmps follow the slider with the same sign. The default 10 gives
    // the +0.1 and +0.1 stored in row 0.
    writeSlider(p, 2, "Vibrato Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41200000, 10),
                {{link(0, 18)}, {link(0, 21)}});
    // Moves the delay of rows 1 and 5 together. Row 4's 200 has no link here.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(1, 13)}, {link(5, 13)}});
    // Keeps the two crossfade sines in rows 3 and 7 at one shared rate.
    writeSlider(p, 4, "Crossfade Rate Hz", F(0x00000000, 0), F(0x41000000, 8), F(0x40400000, 3),
                {{link(3, 8)}, {link(7, 8)}});
    // The range reaches 450 here, against 300 in Random Vibrato. The default 210 still gives 2.1
    // on rows 2 and 6.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43E10000, 450), F(0x43520000, 210),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
    // Drives both channels of row 4, the 200 ms fixed delay, starting at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(4, 25)}, {link(4, 26)}});
}

// 351: SharpFlat Vibrato
void writeSharpFlatVibrato(ZrnPreset& p) {
    // maxDelaySamples is 262144, or 2^18. The remaining header fields, including token, differ
    // from the seven other programs and are kept exactly as stored.
    writeHeader(p, {.maxDelaySamples = 262144, .lastBuffer = -18725,
                    .disposedFlag = 238, .token = 238});
    // Saws in rows 0 and 4, the second starting at π, sweep the delays of rows 1 and 5 at +0.35
    // and −0.35. While one path is pitched up, the other is pitched down. Rows 1 and 5 mix into
    // rows 2 and 6, which the 6 Hz sines in rows 3 and 7 cross-fade, since they start at π/2 and
    // 3π/2. No row carries dry signal, and all eight rows are written, so there is no writeRowsOff
    // call.
    writeTexts(p, kCategory, "SharpFlat Vibrato",
               "Cross-fades between upward and downward pitch shifts.");
    // Row 0: saw at 6 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3EB33333, 0.35), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x3F04CEE3, 0.51878184), F(0x3F04CEE3, 0.51878184)},
    });
    // Row 1: stereo input, delay of 4 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43306668, 176.40002),
        .filterFreq = F(0x40800001, 4.0000005), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D23D70B, 0.040000003), .phaseDist = F(0x3D23D70B, 0.040000003),
        .quant = F(0x40800001, 4.0000005), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2),
        .quant = F(0x43480000, 200), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFADA, 0.99992144), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {6, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 3: sine at 6 Hz, no process; mod A: amplitude into row 2; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0x408D1EB9, 4.4100003), .filterFreq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3A83126F, 0.001),
        .phaseDist = F(0x3A83126F, 0.001), .quant = F(0x3DCCCCCD, 0.1),
        .power = F(0x3DCCCCCD, 0.1), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModAmpl, kModNone}, .dest = {2, 6},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kFreqBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x4005BBD6, 2.0895896), F(0x4005BBD6, 2.0895896)},
    });
    // Row 4: saw at 6 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .initPhase = F(0x40490FDB, 3.1415927), .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFADA, 0.99992144),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0xBEB33333, -0.35), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .accPhase = {F(0x406A44BF, 3.660446), F(0x406A44BF, 3.660446)},
    });
    // Row 5: stereo input, delay of 4 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x43306668, 176.40002),
        .filterFreq = F(0x40800001, 4.0000005), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3D23D70B, 0.040000003), .phaseDist = F(0x3D23D70B, 0.040000003),
        .quant = F(0x40800001, 4.0000005), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = intPattern(662), .filterFreq = F(0x453D6000, 3030),
        .filterQ = F(0x42260000, 41.5), .DCoffset = F(0xBE75C28F, -0.24),
        .phaseDist = F(0x3F23D70A, 0.64), .quant = F(0x3D4CCCCD, 0.05),
        .pitchTrackInt = intPattern(882), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x41B00000, 22), .mod = {kModNone, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kNoteBtnS = 1, .kLRBtnS = {1, 1},
        .kHzRptsS = 1, .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
        .numAmpIns = {1, 1},
    });
    // Row 7: sine at 6 Hz, no process; mod A: amplitude into row 6; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .initPhase = F(0x4096CBE4, 4.712389),
        .TC = F(0x408D1EB9, 4.4100003), .filterFreq = F(0x3DCCCCCD, 0.1),
        .filterQ = F(0x42810000, 64.5), .DCoffset = F(0x3A83126F, 0.001),
        .phaseDist = F(0x3A83126F, 0.001), .quant = F(0x3DCCCCCD, 0.1),
        .power = F(0x3DCCCCCD, 0.1), .pitchTrackInt = intPattern(882), .pitchTrackLow = 441,
        .pitchTrackHigh = 147, .numRpts = F(0x41D80000, 27), .mod = {kModAmpl, kModNone},
        .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kNoteBtnS = 1, .kHzRptsS = 1,
        .accPhase = {F(0x40A76656, 5.231242), F(0x40A76656, 5.231242)},
        .pitch = {F(0x43DBFFFC, 439.99988), F(0x43DBFFFC, 439.99988)},
    });
    // Sets all four oscillators, the two saws and the two crossfade sines, to one rate. If a link
    // were removed, the crossfade would drift against the pitch sweeps it hides.
    writeSlider(p, 0, "LFO Freq Hz", F(0x00000000, 0), F(0x41A00000, 20), F(0x40C00000, 6),
                {{link(0, 8)}, {link(4, 8)}, {link(3, 8)}, {link(7, 8)}});
    // The −1 factor on row 4 keeps the two sweeps mirrored. The default 35 gives +0.35 and −0.35,
    // as written in rows 0 and 4.
    writeSlider(p, 1, "Pitch Mod Depth %", F(0x00000000, 0), F(0x42C80000, 100), F(0x420C0000, 35),
                {{link(0, 18)}, {link(4, 18), F(0xBF800000, -1)}});
    // Ranges from 1 to 10 ms. The default uses bit pattern 0x40800001, slightly above 4, so it
    // matches the filterFreq stored in rows 1 and 5 exactly.
    writeSlider(p, 2, "Delay Time ms.", F(0x3F800000, 1), F(0x41200000, 10), F(0x40800001, 4.0000005),
                {{link(1, 13)}, {link(5, 13)}});
    // The only level control in this program. It scales rows 2 and 6 on both channels, and the
    // default 140 gives their 1.4.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}, {link(6, 25)}, {link(6, 26)}});
}

// 352: Vibrato 1
void writeVibrato1(ZrnPreset& p) {
    // The header is the same as the one used by the EnvFol programs.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // Row 0's 6 Hz sine sweeps row 1's 1 ms delay at depth 0.3. Row 1 outputs at 1.4, and row 7
    // supplies a dry path that starts at zero gain.
    writeTexts(p, kCategory, "Vibrato 1",
               "Simple vibrato. Adjust rate and depth for desired effect.");
    // Row 0: sine at 6 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x4540F000, 3087), .filterFreq = F(0x428C0000, 70),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F333333, 0.7),
        .phaseDist = F(0x3F333333, 0.7), .quant = F(0x428C0000, 70), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF149, 0.99977547), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3E99999A, 0.3), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402AEB07, 2.670595), F(0x402AEB07, 2.670595)},
    });
    // Row 1: stereo input, delay of 1 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F9913, 0.9984295), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 2 through 6 are off, leaving rows 0, 1 and 7 written above.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Sets row 0's freq within 0.5–12 Hz.
    writeSlider(p, 0, "Vibrato Rate hz", F(0x3F000000, 0.5), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(0, 8)}});
    // The default is stored as 0x41F00001, just above 30. It corresponds to row 0's first modAmp
    // of 0.3.
    writeSlider(p, 1, "Vibrato Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41F00001, 30.000002),
                {{link(0, 18)}});
    // Row 1's filterFreq, the delay in milliseconds, runs from 0 to 2 and starts at 1.
    writeSlider(p, 2, "Time Delay ms", F(0x00000000, 0), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 13)}});
    // The default 140 gives the 1.4 on both channels of row 1.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 7's gains start at 0 and can reach 3.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 353: Vibrato 2
void writeVibrato2(ZrnPreset& p) {
    // This header is identical to the one in Vibrato 1.
    writeHeader(p, {.maxDelaySamples = 524288, .lastBuffer = 8463, .disposedFlag = 1651076204});
    // Works like Vibrato 1 with a 5.5 Hz sine, depth 0.15 and wet gain 0.7. It has no dry row.
    writeTexts(p, kCategory, "Vibrato 2",
               "Subtle vibrato. Adjust rate and depth for desired effect.");
    // Row 0: sine at 5.5 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40B00000, 5.5), .TC = F(0x4540F000, 3087), .filterFreq = F(0x428C0000, 70),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F333333, 0.7),
        .phaseDist = F(0x3F333333, 0.7), .quant = F(0x428C0000, 70), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF149, 0.99977547), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3E199999, 0.14999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .accPhase = {F(0x402AEB07, 2.670595), F(0x402AEB07, 2.670595)},
    });
    // Row 1: stereo input, delay of 1 ms; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40E00000, 7), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7F9913, 0.9984295), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F333333, 0.7)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7 is off too, so only row 1 reaches the outputs. The output volume below is the only
    // level control.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Sets row 0's freq within 0.5–10, starting at 5.5.
    writeSlider(p, 0, "Vibrato Rate hz", F(0x3F000000, 0.5), F(0x41200000, 10), F(0x40B00000, 5.5),
                {{link(0, 8)}});
    // The default 15 maps to row 0's first modAmp, stored as 0x3E199999, just under 0.15.
    writeSlider(p, 1, "Vibrato Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41700000, 15),
                {{link(0, 18)}});
    // Row 1's delay runs from 0 to 2 ms, starting at 1.
    writeSlider(p, 2, "Time Delay ms", F(0x00000000, 0), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 13)}});
    // The default 70 gives the 0.7 written on both channels of row 1.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(1, 25)}, {link(1, 26)}});
}

}  // namespace

// Writes programs[firstIndex] through programs[firstIndex + 7] without checking bounds, so the
// caller's array must hold at least firstIndex + 8 entries.
int32_t fillVibratoPresets(ZrnPreset* programs, int32_t firstIndex) {
    // The offsets follow the function order above, whose headings number the programs 346 to 353.
    // Reordering these calls moves programs into different slots.
    writeEnvFolVibrato(programs[firstIndex + 0]);
    writeEnvFolVibratoTremolo(programs[firstIndex + 1]);
    writeFilterVibrato(programs[firstIndex + 2]);
    writeRandomVibrato(programs[firstIndex + 3]);
    writeRandomVibrato2(programs[firstIndex + 4]);
    writeSharpFlatVibrato(programs[firstIndex + 5]);
    writeVibrato1(programs[firstIndex + 6]);
    writeVibrato2(programs[firstIndex + 7]);
    // Returns the first slot after this bank, so the caller can pass it straight to the next
    // bank's fill.
    return firstIndex + 8;
}
