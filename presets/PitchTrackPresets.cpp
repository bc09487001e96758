// Pitch Track: rows that measure the period of the input and hand the tracked
// pitch, scaled by the modulation amount, to other rows: as the rate of a sine, as
// the centre or cut-off of a filter over noise or over the input, or as a delay
// time. The tracking rows themselves stay silent.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Category string passed first to writeTexts in each of the eleven program functions below, so
// every program written here carries the same category.
constexpr char kCategory[] = "Pitch Track";

// 247: Calliope
void writeCalliope(ZrnPreset& p) {
    // Each header here sets maxDelaySamples to a power of two. This one uses 524288 (2^19), the
    // largest in the group; the others use 262144, 131072 or 32768.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Arguments run category, program name, then description. The name matches the bank label
    // above the function. The description's tracking, frequency-modulated sine, quantising and
    // filtered noise correspond to rows 0, 1 and 4 below.
    writeTexts(p, kCategory, "Calliope",
               "We slowly pitch track a monophonic input, frequency modulate a squared-off sine "
               "wave and frequency quantize it. Filtered noise is added.");
    // Row 0: L+R input, pitch tracker every 3528.0002 samples; mod A: frequency into row 1; mod B:
    // filter frequency into row 4; silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x455C8001, 3528.0002), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModFilterFrq}, .dest = {1, 4},
        .modAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .pitch = {F(0x438EB7EC, 285.4369), F(0x438EB7EC, 285.4369)},
        .numPitchIns = {8192, 0},
    });
    // Row 1: sine at 439.99988 Hz, frequency quantised to 1 semitones; mod A: mix into row 2;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcQuantizeFrq, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x42306667, 44.100002),
        .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, raised to the power 0.39999998; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x418D1EB8, 17.64),
        .filterFreq = F(0x3ECCCCCC, 0.39999998), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3B83126E, 0.0039999997), .phaseDist = F(0x3B83126E, 0.0039999997),
        .quant = F(0x3ECCCCCC, 0.39999998), .power = F(0x3ECCCCCC, 0.39999998),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E999999, 0.29999998), F(0x3E999999, 0.29999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numFilterPitchIns = {20412, 0}, .numPitchIns = {-20480, 2},
    });
    // Row 4: noise, band-pass at 500 Hz; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43FA0000, 500),
        .filterQ = F(0x42C80000, 100), .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5),
        .quant = F(0x43FA0000, 500), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x41066666, 8.4), F(0x41066666, 8.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3, 5 and 6 are exactly the rows not written above. Together with rows 0, 1, 2, 4 and 7,
    // each of the eight rows 0 to 7 is set once for this program.
    writeRowsOff(p, {3, 5, 6});
    // Linked to field 13 of row 0, the tracking row. The third number, 160, equals the filterFreq
    // row 0 is written with. Row 0's pitchTrackLow of 276 is 44100 / 160 = 275.6 rounded, at the
    // 44.1 samples per millisecond implied by the interval slider. The starting Hz reading and the
    // stored period therefore agree. Every starting value in this file lies between the slider's
    // first two numbers.
    writeSlider(p, 0, "PitchTrk Lo  Hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}});
    // Linked to field 14 of row 0. The starting value of 300 Hz matches row 0's pitchTrackHigh,
    // because 44100 / 300 = 147 exactly. The slider's span of 150 to 500 overlaps the Lo slider's
    // 50 to 500, so nothing shown here keeps Hi above Lo.
    writeSlider(p, 1, "PitchTrk Hi  Hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // Field 11 of row 0 is the tracking interval. The starting 80 ms times 44.1 gives 3528
    // samples, which is row 0's pitchTrackInt of 3528.0002. Over the range 20 to 160 ms the
    // interval runs from 882 to 7056 samples.
    writeSlider(p, 2, "PitchTrk Int ms", F(0x41A00000, 20), F(0x43200000, 160), F(0x42A00000, 80),
                {{link(0, 11)}});
    // One slider drives two fields of row 0: 18, the mod A amount, and 21, the mod B amount. The
    // start of 200 corresponds to the amount 2 written for both. Moving it scales the frequency
    // push into row 1 and the filter-frequency push into row 4 together, keeping them equal.
    writeSlider(p, 3, "Pitch Scale", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(0, 18)}, {link(0, 21)}});
    // Fields 25 and 26 are row 2's left and right output levels. The start of 30 corresponds to
    // chanOutAmp 0.29999998 on each side, a factor of 1/100. The 0 to 75 range keeps row 2's level
    // between 0 and 0.75.
    writeSlider(p, 4, "Tone Volume", F(0x00000000, 0), F(0x42960000, 75), F(0x41F00000, 30),
                {{link(2, 25)}, {link(2, 26)}});
    // Scales the noise band-pass row 4 on both channels. The start of 840 gives its chanOutAmp of
    // 8.4, and the range reaches 12 at 1200. The high level makes up for the narrow band that
    // filterQ 100 passes.
    writeSlider(p, 5, "Noise Volume", F(0x00000000, 0), F(0x44960000, 1200), F(0x44520000, 840),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 is the dry row. The slider starts at 0, which agrees with the two zero levels handed
    // to dryRow, so the program opens with no dry input. Raising it to 300 would give level 3 on
    // each channel.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 248: PitchTrack Bandpass
void writePitchTrackBandpass(ZrnPreset& p) {
    // Header with maxDelaySamples 262144, or 2^18.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The description's "FilterFrq Scale = 400" is the starting value of slider 2 below. It
    // corresponds to row 0's mod A amount of 4.
    writeTexts(p, kCategory, "PitchTrack Bandpass",
               "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), "
               "and use it to sweep the bandpass filter frequency.");
    // Row 0: stereo input, pitch tracker every 1102.5 samples; mod A: filter frequency into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x4489D000, 1102.5), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x40800000, 4), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, band-pass at 1 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcBandPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1),
        .filterQ = F(0x40A00000, 5), .DCoffset = F(0x3C23D70A, 0.01),
        .phaseDist = F(0x3C23D70A, 0.01), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are switched off. With rows 0, 1 and 2 written above, all eight rows are
    // accounted for once.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Same link and start as in the other tracking programs. Field 13 of row 0 begins at 160 Hz,
    // and pitchTrackLow 276 is 44100 / 160 rounded.
    writeSlider(p, 0, "PitchTrk Lo  Hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}});
    // Starts at 300 Hz, where 44100 / 300 gives the pitchTrackHigh of 147 stored in row 0.
    writeSlider(p, 1, "PitchTrk Hi  Hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // Field 18 of row 0 is the amount of its filter-frequency push into row 1. The start of 400
    // corresponds to 4, and the full range gives 0 to 8. This program has no interval slider, so
    // row 0's 1102.5-sample interval (25 ms at 44.1 samples per ms) stays as written.
    writeSlider(p, 2, "FilterFrq Scale", F(0x00000000, 0), F(0x44480000, 800), F(0x43C80000, 400),
                {{link(0, 18)}});
    // Field 14 of row 1, the band-pass over the input. The start of 5 equals row 1's filterQ of 5,
    // and the slider can move it between 1 and 10.
    writeSlider(p, 3, "Filter Q", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(1, 14)}});
    // Scales row 1's left and right outputs together. A start of 125 gives the 1.25 written in the
    // row. The assignment after the Dry Mix slider writes into index 4 of linkScaling, the same
    // index as this slider.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42FA0000, 125),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2 passes the stereo input through with no process. The start of 50 gives its 0.5 levels,
    // so the filtered signal begins at 2.5 times the dry level.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42480000, 50),
                {{link(2, 25)}, {link(2, 26)}});
    // The entry that ends slider 4's list holds the factor 1.
    p.panel.linkScaling[4][2] = F(0x3F800000, 1);
}

// 249: PitchTrack Whistle
void writePitchTrackWhistle(ZrnPreset& p) {
    // Header with maxDelaySamples 131072, or 2^17. Row 2 below uses a 60 ms delay.
    writeHeader(p, {.maxDelaySamples = 131072});
    // This description is word for word the same as the one for PitchTrack Whistle 2. The two
    // programs differ only in levels and slider ranges.
    writeTexts(p, kCategory, "PitchTrack Whistle",
               "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), "
               "and sweep the filter freq of white noise, resulting in a whistled sound.");
    // Row 0: stereo input, pitch tracker every 882.00006 samples; mod A: filter frequency into row
    // 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x445C8001, 882.00006), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40800000, 4), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: noise, band-pass at 500 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass, .fBtn = 2, .note = 7, .oct = 4,
        .freq = F(0x44106611, 577.5948), .TC = F(0x46AC4400, 22050),
        .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x432A0000, 170),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40B33333, 5.6), F(0x3FB33333, 1.4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 2,
    });
    // Row 2: stereo input, delay of 60 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45256000, 2646), .filterFreq = F(0x42700000, 60),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F199999, 0.59999996),
        .phaseDist = F(0x3F199999, 0.59999996), .quant = F(0x42700000, 60),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3EAA3D70, 0.33249998), F(0x3FAA3D70, 1.3299999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off. Rows 0, 1 and 2 were written above.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Start of 160 Hz on field 13 of row 0. This matches pitchTrackLow 276, the period in samples
    // at 44100 / 160.
    writeSlider(p, 0, "PitchTrk Lo  hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}});
    // Start of 300 Hz on field 14 of row 0, matching pitchTrackHigh 147 (44100 / 300).
    writeSlider(p, 1, "PitchTrk Hi  hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // Row 0's mod A pushes the filter frequency of row 1's noise band-pass, whose base filterFreq
    // is 500. The start of 400 gives the amount 4, and the top of 800 allows 8.
    writeSlider(p, 2, "FilterFrq Scale", F(0x00000000, 0), F(0x44480000, 800), F(0x43C80000, 400),
                {{link(0, 18)}});
    // Linked to field 14 of row 1. The start of 170 equals that row's filterQ, and the range runs
    // from 5 to 250. A higher value gives a narrower band and a purer whistle tone.
    writeSlider(p, 3, "Filter Q", F(0x40A00000, 5), F(0x437A0000, 250), F(0x432A0000, 170),
                {{link(1, 14)}});
    // The second link carries a factor 0.25, so the right channel follows at a quarter of the
    // left. Worked example: at the start of 560, left is 560 / 100 = 5.6 and right is 560 × 0.25 /
    // 100 = 1.4. These are exactly the levels row 1 is written with.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x447A0000, 1000), F(0x440C0000, 560),
                {{link(1, 25)}, {link(1, 26), F(0x3E800000, 0.25)}});
    // The scaling is the reverse of Wet Mix. Field 26 (right) is unscaled and field 25 (left)
    // takes the 0.25 factor. Worked example: at 133, right is 1.33 (1.3299999) and left is 0.3325
    // (0.33249998). The wet signal leans left and the delayed dry signal leans right.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43050000, 133),
                {{link(2, 26)}, {link(2, 25), F(0x3E800000, 0.25)}});
}

// 250: PitchTrack Whistle 2
void writePitchTrackWhistle2(ZrnPreset& p) {
    // Header with maxDelaySamples 131072, the same as PitchTrack Whistle, which also has a 60 ms
    // delay in row 2.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Same text as PitchTrack Whistle. The differences are row 1's equal 4.0 levels, row 2's unit
    // levels and the narrower slider ranges below.
    writeTexts(p, kCategory, "PitchTrack Whistle 2",
               "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), "
               "and sweep the filter freq of white noise, resulting in a whistled sound.");
    // Row 0: stereo input, pitch tracker every 882.00006 samples; mod A: filter frequency into row
    // 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x445C8001, 882.00006), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40800000, 4), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: noise, band-pass at 500 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass, .fBtn = 2, .note = 7, .oct = 4,
        .freq = F(0x44106611, 577.5948), .TC = F(0x46AC4400, 22050),
        .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x432A0000, 170),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40800000, 4), F(0x40800000, 4)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 2,
    });
    // Row 2: stereo input, delay of 60 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45256000, 2646), .filterFreq = F(0x42700000, 60),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F199999, 0.59999996),
        .phaseDist = F(0x3F199999, 0.59999996), .quant = F(0x42700000, 60),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off, completing the eight rows with the three written above.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Field 13 of row 0 starts at 160 Hz, the value behind pitchTrackLow 276.
    writeSlider(p, 0, "PitchTrk Lo  hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}});
    // Field 14 of row 0 starts at 300 Hz, the value behind pitchTrackHigh 147.
    writeSlider(p, 1, "PitchTrk Hi  hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // This scale slider tops out at 500, where PitchTrack Whistle's tops out at 800. The start of
    // 400 still gives row 0's mod A amount of 4.
    writeSlider(p, 2, "FilterFrq Scale", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43C80000, 400),
                {{link(0, 18)}});
    // Field 14 of row 1, the noise band-pass. It starts at its filterQ of 170 with the same 5 to
    // 250 range as PitchTrack Whistle.
    writeSlider(p, 3, "Filter Q", F(0x40A00000, 5), F(0x437A0000, 250), F(0x432A0000, 170),
                {{link(1, 14)}});
    // Both channels of row 1 are linked without a scaling factor, so they stay equal. The start of
    // 400 gives the 4.0 levels written in the row, and 600 allows 6.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x43C80000, 400),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2 is the 60 ms delay of the input. The start of 100 gives its unit levels on both
    // channels.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}});
}

// 251: PitchTrack Whistle + Vib
void writePitchTrackWhistlePlusVib(ZrnPreset& p) {
    // Header with maxDelaySamples 262144, twice the value used by the two earlier whistle
    // programs.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The vibrato in the description is row 4's 6 Hz sine. Like row 0, it modulates the filter
    // frequency of row 1, but with a much smaller amount.
    writeTexts(p, kCategory, "PitchTrack Whistle + Vib",
               "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale= 400),  "
               "sweep the noise filter freq and add vibrato, resulting in a musical saw.");
    // Row 0: stereo input, pitch tracker every 882.00006 samples; mod A: filter frequency into row
    // 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x445C8001, 882.00006), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40800000, 4), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: noise, band-pass at 500 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass, .fBtn = 2, .note = 7, .oct = 4,
        .freq = F(0x44106611, 577.5948), .TC = F(0x46AC4400, 22050),
        .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x432A0000, 170),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x40800001, 4.0000005), F(0x40800001, 4.0000005)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 2,
    });
    // Row 4: sine at 6 Hz, no process; mod A: filter frequency into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, delay of 60 ms; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45256000, 2646), .filterFreq = F(0x42700000, 60),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F199999, 0.59999996),
        .phaseDist = F(0x3F199999, 0.59999996), .quant = F(0x42700000, 60),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {0, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2, 3, 6 and 7 are off. Rows 0, 1, 4 and 5 are written above, so each of the eight rows
    // is set once.
    writeRowsOff(p, {2, 3, 6, 7});
    // Field 13 of row 0 starts at 160 Hz, consistent with pitchTrackLow 276.
    writeSlider(p, 0, "PitchTrk Lo  hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}});
    // Field 14 of row 0 starts at 300 Hz, consistent with pitchTrackHigh 147.
    writeSlider(p, 1, "PitchTrk Hi  hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // Field 18 of row 0: the start of 400 gives the amount 4 for the tracked pitch pushing row 1's
    // filter frequency.
    writeSlider(p, 2, "FilterFrq Scale", F(0x00000000, 0), F(0x44480000, 800), F(0x43C80000, 400),
                {{link(0, 18)}});
    // Field 14 of row 1, starting at the filterQ of 170 written there.
    writeSlider(p, 3, "Filter Q", F(0x40A00000, 5), F(0x437A0000, 250), F(0x432A0000, 170),
                {{link(1, 14)}});
    // Field 18 of row 4, the 6 Hz sine. The start of 10 gives its mod A amount of 0.099999994, so
    // 0 to 20 spans 0 to 0.2. Both row 0 and row 4 push the same filter frequency in row 1, with
    // amounts 4 and 0.1.
    writeSlider(p, 4, "Vibrato Depth", F(0x00000000, 0), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(4, 18)}});
    // The start of 400.00006 gives row 1's written levels of 4.0000005 on both channels. The range
    // to 800 allows 8.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x44480000, 800), F(0x43C80002, 400.00006),
                {{link(1, 25)}, {link(1, 26)}});
    // Linked to row 5, which holds the 60 ms delay. The start of 120 gives its 1.1999999 levels,
    // and 240 doubles them.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43700000, 240), F(0x42F00000, 120),
                {{link(5, 25)}, {link(5, 26)}});
}

// 252: PitchTrack->RingMod
void writePitchTrackToRingMod(ZrnPreset& p) {
    // Header with maxDelaySamples 262144, or 2^18.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The chain described here runs row 0 (tracker) into row 1's frequency, then row 1 into row 2
    // by ring modulation. Row 4 carries the plain input.
    writeTexts(p, kCategory, "PitchTrack->RingMod",
               "This pitch-tracks a monophonic signal and uses the result to modulate a ring "
               "modulation oscillator, resulting in ring mod that follows the original pitch.");
    // Row 0: stereo input, pitch tracker every 882.00006 samples; mod A: frequency into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x445C8001, 882.00006), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 1 Hz, no process; mod A: ring mod into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F800000, 1), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModRing, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {3, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are off. With rows 0, 1, 2 and 4 above, all eight rows are covered.
    writeRowsOff(p, {3, 5, 6, 7});
    // Field 13 of row 0 starts at 160 Hz, matching pitchTrackLow 276.
    writeSlider(p, 0, "PitchTrk Lo hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}});
    // Field 14 of row 0 starts at 300 Hz, matching pitchTrackHigh 147.
    writeSlider(p, 1, "PitchTrk Hi hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // Field 11 of row 0, the interval. The start of 20 ms times 44.1 gives the 882.00006 samples
    // row 0 is written with. The range of 15 to 50 ms spans 661.5 to 2205 samples, which keeps
    // tracking faster than in Calliope's 20 to 160 ms slider.
    writeSlider(p, 2, "PitchTrk Int ms", F(0x41700000, 15), F(0x42480000, 50), F(0x41A00000, 20),
                {{link(0, 11)}});
    // Field 18 of row 0 is the amount of its frequency push into row 1's 1 Hz sine. The start of
    // 200 gives 2. That sine then ring-modulates row 2, so this slider sets how far the ring
    // frequency follows the tracked pitch.
    writeSlider(p, 3, "Freq Mod Depth", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43480000, 200),
                {{link(0, 18)}});
    // Row 2 is the ring-modulated input. The start of 100 gives unit levels on both channels.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 4 is the unprocessed stereo input. The start of 40 gives its 0.39999998 levels.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42200000, 40),
                {{link(4, 25)}, {link(4, 26)}});
}

// 253: PitchTrack->SitarDrone
void writePitchTrackToSitarDrone(ZrnPreset& p) {
    // Header with maxDelaySamples 131072, or 2^17.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Here the tracker is row 2, not row 0. Its mod A is a delay-time push into row 1, whose short
    // delay sets the drone pitch.
    writeTexts(p, kCategory, "PitchTrack->SitarDrone",
               "Resonant delay gives voice or instrumentals a sitar-like drone. Pitch Tracker "
               "modulates Delay Time, which in turn controls the drone pitch. ");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3E199999, 0.14999999), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 0.4 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x418D1EB9, 17.640001),
        .filterFreq = F(0x3ECCCCCD, 0.4), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3B83126F, 0.004), .phaseDist = F(0x3B83126F, 0.004),
        .quant = F(0x3ECCCCCD, 0.4), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x3FFD70A3, 1.9799999), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, pitch tracker every 882.00006 samples; mod A: delay time into row 1;
    // silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x445C8001, 882.00006),
        .pitchTrackLow = 276, .pitchTrackHigh = 147, .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off. Rows 0, 1 and 2 above complete the eight.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Field 13 of row 1 starts at 0.4, the row's filterFreq and its 0.4 ms delay. The range runs
    // from 0 to 2 ms. Row 1 has no source of its own and receives the input only through row 0's
    // mix at 0.14999999.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x40000000, 2), F(0x3ECCCCCD, 0.4),
                {{link(1, 13)}});
    // Field 18 of row 1 is the amount of row 1 mixing back into itself, since its dest is row 1.
    // The start of 198 gives 1.9799999. The slider starts at its top; at its bottom of -90 the
    // amount becomes -0.9.
    writeSlider(p, 1, "Feedback", F(0xC2B40000, -90), F(0x43460000, 198), F(0x43460000, 198),
                {{link(1, 18)}});
    // Field 18 of row 2, the tracker. The start of 90 gives its delay-time amount of 0.9.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(2, 18)}});
    // Row 1's left and right levels. The start of 90 gives the 0.9 written there.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 0's left and right levels. The start of 90 gives 0.9. Row 0's separate 0.14999999 mix
    // into row 1 is not linked to any slider.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(0, 25)}, {link(0, 26)}});
}

// 254: Pitch Wah
void writePitchWah(ZrnPreset& p) {
    // Header with maxDelaySamples 262144, or 2^18.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The filter in the description is row 1's low-pass with base cut-off 50 Hz. It is pushed by
    // row 0's tracked pitch.
    writeTexts(p, kCategory, "Pitch Wah",
               "Pitch Wah. The signal's frequency envelope controls a lowpass filter's  cutoff "
               "frequency.");
    // Row 0: stereo input, pitch tracker every 882.00006 samples; mod A: filter frequency into row
    // 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x46712C01, 15435.001),
        .filterFreq = F(0x43AF0000, 350), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40600000, 3.5), .phaseDist = F(0x40600000, 3.5),
        .quant = F(0x43AF0000, 350), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x445C8001, 882.00006), .pitchTrackLow = 441, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFilterFrq, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x40C00000, 6), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 50 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50),
        .filterQ = F(0x3FE66666, 1.8), .DCoffset = F(0x3F000000, 0.5),
        .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E19999A, 0.15), F(0x3E19999A, 0.15)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off, after rows 0, 1 and 2 above. No slider here reaches the tracker's
    // limits, so pitchTrackLow 441 (44100 / 100) and pitchTrackHigh 147 (44100 / 300) stay as
    // written.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Field 14 of row 1, the low-pass. The start of 1.8 matches its filterQ, and the range runs
    // from 0.1 to 5.
    writeSlider(p, 0, "Filter Q", F(0x3DCCCCCD, 0.1), F(0x40A00000, 5), F(0x3FE66666, 1.8),
                {{link(1, 14)}});
    // Linked to field 18 of row 0, the amount of its filter-frequency push into row 1's low-pass.
    // The start of 600 gives the 6 written there, and 800 gives 8.
    writeSlider(p, 1, "Delay Mod Depth", F(0x00000000, 0), F(0x44480000, 800), F(0x44160000, 600),
                {{link(0, 18)}});
    // Row 1's levels: the start of 150 gives 1.5 on each channel.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43160000, 150),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2's levels: the start of 15.000001 gives 0.15, ten times below the filtered signal.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x41700001, 15.000001),
                {{link(2, 25)}, {link(2, 26)}});
}

// 255: Slide Whistle
void writeSlideWhistle(ZrnPreset& p) {
    // Header with maxDelaySamples 262144. Row 5 below uses a 40 ms delay.
    writeHeader(p, {.maxDelaySamples = 262144});
    // This description is identical to Theremin+EnvFol's. Here the amplitude control is row 6's
    // follower, fed through row 5.
    writeTexts(p, kCategory, "Slide Whistle",
               "We pitch track the input and frequency modulate a slightly distorted  sine "
               "wave. Envelope Follower controls the amplitude.");
    // Row 0: L+R input, pitch tracker every 882.00006 samples; mod A: frequency into row 1; mod B:
    // filter frequency into row 2; silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x445C8001, 882.00006), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModFilterFrq}, .dest = {1, 2},
        .modAmp = {F(0x40800000, 4), F(0x40800000, 4)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numPitchIns = {8192, 0},
    });
    // Row 1: sine at 439.99988 Hz, raised to the power 0.75; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x42044CCD, 33.075),
        .filterFreq = F(0x3F400000, 0.75), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3BF5C28F, 0.0075), .phaseDist = F(0x3BF5C28F, 0.0075),
        .quant = F(0x3F400000, 0.75), .power = F(0x3F400000, 0.75),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F866666, 1.05), F(0x3F866666, 1.05)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 2: noise, band-pass at 200 Hz; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcBandPass, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .filterQ = F(0x43160000, 150),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 4},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x41066666, 8.4), F(0x41066666, 8.4)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
        .numPitchIns = {-20480, 2},
    });
    // Row 4: sine at 6 Hz, no process; mod A: frequency into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x3C23D70A, 0.01), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: L+R input, delay of 40 ms; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44DC8001, 1764.0001), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3ECCCCCC, 0.39999998),
        .phaseDist = F(0x3ECCCCCC, 0.39999998), .quant = F(0x42200000, 40),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 6: no source, envelope follower of 15 ms; mod A: amplitude into row 1; mod B: amplitude
    // into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcEnvFollow, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .envFolThresh = F(0x3DCCCCCC, 0.099999994), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModAmpl}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Only row 3 is off. Rows 0, 1, 2, 4, 5, 6 and 7 are all written above.
    writeRowsOff(p, {3});
    // Field 13 of row 0 starts at 160 Hz, consistent with pitchTrackLow 276.
    writeSlider(p, 0, "PitchTrk Lo  Hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}});
    // Field 14 of row 0 starts at 300 Hz, consistent with pitchTrackHigh 147.
    writeSlider(p, 1, "PitchTrk Hi  Hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // Fields 18 and 21 of row 0 are the amounts of mod A (frequency into row 1) and mod B (filter
    // frequency into row 2). Both are 4, matching the start of 400, and the range allows up to 8
    // on each together.
    writeSlider(p, 2, "Pitch Scale %", F(0x00000000, 0), F(0x44480000, 800), F(0x43C80000, 400),
                {{link(0, 18)}, {link(0, 21)}});
    // Field 13 of row 1, whose filterFreq and power both start at 0.75. The range is 0.4 to 2.
    writeSlider(p, 3, "Power Distort", F(0x3ECCCCCD, 0.4), F(0x40000000, 2), F(0x3F400000, 0.75),
                {{link(1, 13)}});
    // Row 1's sine levels: the start of 105 gives 1.05, and 1500 would give 15.
    writeSlider(p, 4, "Tone Volume", F(0x00000000, 0), F(0x44BB8000, 1500), F(0x42D20000, 105),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2's noise band-pass levels: the start of 840 gives 8.4.
    writeSlider(p, 5, "Noise Volume", F(0x00000000, 0), F(0x44BB8000, 1500), F(0x44520000, 840),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7 is the dry row, built with zero levels. The slider starts at 0 to match.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 256: Theremin
void writeTheremin(ZrnPreset& p) {
    // Header with maxDelaySamples 131072. No row in this program uses kProcDelay.
    writeHeader(p, {.maxDelaySamples = 131072});
    // The four intervals in the description belong to rows 0, 1, 4 and 5. Each feeds a frequency
    // push of 0.5 into row 2's sine.
    writeTexts(p, kCategory, "Theremin",
               "We pitch track the input at 4 different intervals (to smooth the tracking) and "
               "frequency modulate a slightly distorted sine wave.");
    // Row 0: stereo input, pitch tracker every 1368.864 samples; mod A: frequency into row 2;
    // silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44AB1BA6, 1368.864), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numPitchIns = {8192, 0},
    });
    // Row 1: stereo input, pitch tracker every 1633.8057 samples; mod A: frequency into row 2;
    // silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44CC39C8, 1633.8057), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numPitchIns = {6144, 0},
    });
    // Row 2: sine at 439.99988 Hz, phase shaping 0.099999994; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcPhaseShape, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x43DC8000, 441),
        .filterFreq = F(0x411FFFFF, 9.999999), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DCCCCCB, 0.09999999), .phaseDist = F(0x3DCCCCCC, 0.099999994),
        .quant = F(0x411FFFFF, 9.999999), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)},
        .kOnnS = 1, .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
        .numPitchIns = {2, 2},
    });
    // Row 4: stereo input, pitch tracker every 1898.747 samples; mod A: frequency into row 2;
    // silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44ED57E7, 1898.747), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: stereo input, pitch tracker every 2340.3162 samples; mod A: frequency into row 2;
    // silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9,
        .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x4512450F, 2340.3162), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 6: sine at 6 Hz, no process; mod A: frequency into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3D75C28F, 0.06), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only row 3 is off. Every other row from 0 to 7 is written above.
    writeRowsOff(p, {3});
    // One slider sets field 13 of all four tracking rows, so they share one low bound. Each starts
    // at 160 Hz, in line with their shared pitchTrackLow 276.
    writeSlider(p, 0, "PitchTrk Lo hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}, {link(1, 13)}, {link(4, 13)}, {link(5, 13)}});
    // Field 14 of the four trackers. Unlike the other programs, this slider reaches 2000 Hz. It
    // starts at 300, matching pitchTrackHigh 147.
    writeSlider(p, 1, "PitchTrk Hi hz", F(0x43160000, 150), F(0x44FA0000, 2000), F(0x43960000, 300),
                {{link(0, 14)}, {link(1, 14)}, {link(4, 14)}, {link(5, 14)}});
    // Worked example at the start of 31.04 ms. Row 0 gets 31.04 × 44.1 = 1368.864 samples. Row 1's
    // factor 1.1935484 (37/31) gives 37.05 ms, or 1633.8057 samples. Row 4's factor 1.3870968
    // (43/31) gives 1898.747 samples, and row 5's 1.7096775 (53/31) gives 2340.3162. Moving the
    // slider keeps the four intervals in these fixed ratios.
    writeSlider(p, 2, "PitchTrk Int ms", F(0x41A00000, 20), F(0x42C80000, 100),
                F(0x41F851EC, 31.04),
                {{link(0, 11)}, {link(1, 11), F(0x3F98C632, 1.1935484)},
                 {link(4, 11), F(0x3FB18C63, 1.3870968)}, {link(5, 11), F(0x3FDAD6B6, 1.7096775)}});
    // Field 18 on all four trackers. The start of 50 gives each the 0.5 amount written, and 100
    // would give 1 on each.
    writeSlider(p, 3, "Pitch Scale %", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}, {link(1, 18)}, {link(4, 18)}, {link(5, 18)}});
    // Field 18 of row 6, the 6 Hz sine. The slider starts at its top of 6, which gives the 0.06
    // amount written.
    writeSlider(p, 4, "Vibrato Depth", F(0x00000000, 0), F(0x40C00000, 6), F(0x40C00000, 6),
                {{link(6, 18)}});
    // Row 2's levels: the start of 40 gives 0.39999998, and the top of 60 allows 0.6.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42700000, 60), F(0x42200000, 40),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7, the stereo pass-through, is written with zero levels. The slider starts at 0 to
    // agree.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 257: Theremin+EnvFol
void writeThereminPlusEnvFol(ZrnPreset& p) {
    // Header with maxDelaySamples 32768, the smallest in the group. Row 3's delay is 120 ms, which
    // is 5292 samples at 44.1 per ms. The Int slider's top of 60 ms times 4.8 gives 288 ms, or
    // 12700.8 samples.
    writeHeader(p, {.maxDelaySamples = 32768});
    // Same text as Slide Whistle. Here the follower in row 7 shapes row 2's amplitude, and row 3
    // feeds it through a delay.
    writeTexts(p, kCategory, "Theremin+EnvFol",
               "We pitch track the input and frequency modulate a slightly distorted  sine "
               "wave. Envelope Follower controls the amplitude.");
    // Row 0: L+R input, pitch tracker every 1102.5 samples; mod A: frequency into row 2; silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x4489D000, 1102.5), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numPitchIns = {8192, 0},
    });
    // Row 1: L+R input, pitch tracker every 1323.0001 samples; mod A: frequency into row 2; silent.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44A56001, 1323.0001), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1, .numPitchIns = {6144, 0},
    });
    // Row 2: sine at 439.99988 Hz, phase shaping 0.099999994; out left and right.
    // The run-time marks the engine had left in this row are kept.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcPhaseShape, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x43DC8000, 441),
        .filterFreq = F(0x411FFFFF, 9.999999), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3DCCCCCB, 0.09999999), .phaseDist = F(0x3DCCCCCC, 0.099999994),
        .quant = F(0x411FFFFF, 9.999999), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {1, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1,
        .kNoteBtnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1, .numAmpIns = {1, 1},
        .numPitchIns = {2, 2},
    });
    // Row 3: L+R input, delay of 120 ms; mod A: mix into row 7; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45A56001, 5292.0005),
        .filterFreq = F(0x42F00001, 120.00001), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F99999A, 1.2), .phaseDist = F(0x3F99999A, 1.2),
        .quant = F(0x42F00001, 120.00001), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7AE148, 0.98), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 4: L+R input, pitch tracker every 1543.5 samples; mod A: frequency into row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44C0F000, 1543.5), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 5: L+R input, pitch tracker every 1874.25 samples; mod A: frequency into row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcPitchTrack, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x45DC8001, 7056.0005),
        .filterFreq = F(0x43200000, 160), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3FCCCCCC, 1.5999999), .phaseDist = F(0x3FCCCCCC, 1.5999999),
        .quant = F(0x43200000, 160), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44EA4800, 1874.25), .pitchTrackLow = 276, .pitchTrackHigh = 147,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 6: sine at 6 Hz, no process; mod A: frequency into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x40C00000, 6), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F7AE148, 0.98),
        .pitchTrackInt = F(0x44DC8000, 1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3D4CCCCC, 0.049999997), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 7: no source, envelope follower of 15 ms; mod A: amplitude into row 2; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcEnvFollow, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .envFolThresh = F(0x3DCCCCCC, 0.099999994), .pitchTrackInt = F(0x44DC8000, 1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // All eight rows are written above, so this program has no list of rows to switch off. Field
    // 13 of the four trackers (rows 0, 1, 4, 5) starts at 160 Hz, matching pitchTrackLow 276.
    writeSlider(p, 0, "PitchTrk Lo  Hz", F(0x42480000, 50), F(0x43FA0000, 500), F(0x43200000, 160),
                {{link(0, 13)}, {link(1, 13)}, {link(4, 13)}, {link(5, 13)}});
    // Field 14 of the same four trackers. It starts at 300 Hz, matching pitchTrackHigh 147, with a
    // top of 500.
    writeSlider(p, 1, "PitchTrk Hi  Hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}, {link(1, 14)}, {link(4, 14)}, {link(5, 14)}});
    // Worked example at the start of 25 ms. Row 0 gets 25 × 44.1 = 1102.5 samples. The factor 1.2
    // gives 30 ms (1323.0001) for row 1, 1.4 gives 35 ms (1543.5) for row 4, and 1.7 gives 42.5 ms
    // (1874.25) for row 5. The factor 4.8 gives 120 ms on field 13 of row 3, the delay feeding row
    // 7's follower, so that delay scales with the tracking intervals.
    writeSlider(p, 2, "PitchTrk Int ms", F(0x41A00000, 20), F(0x42700000, 60), F(0x41C80000, 25),
                {{link(0, 11)}, {link(1, 11), F(0x3F99999A, 1.2)},
                 {link(4, 11), F(0x3FB33333, 1.4)}, {link(5, 11), F(0x3FD9999A, 1.7)},
                 {link(3, 13), F(0x4099999A, 4.8)}});
    // Field 18 on all four trackers. The start of 50 gives the 0.5 frequency amount each pushes
    // into row 2.
    writeSlider(p, 3, "Pitch Scale %", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 18)}, {link(1, 18)}, {link(4, 18)}, {link(5, 18)}});
    // Field 18 of row 6. The start of 5 gives 0.049999997, and the range of 0 to 10 spans 0 to
    // 0.1.
    writeSlider(p, 4, "Vibrato Depth", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(6, 18)}});
    // Row 2's levels: the start of 100 gives its unit levels. This program has only six sliders
    // and no dry-mix control.
    writeSlider(p, 5, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}});
}

}  // namespace

// Writes eleven programs into consecutive slots from firstIndex, in the bank order shown in the
// function comments. It returns the index just past the last one written, so a caller can start
// the next group there. The caller must supply at least firstIndex + 11 entries, since each index
// is used as given.
int32_t fillPitchTrackPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Each writer fills the preset it is handed by reference. Offset 0 receives the first program,
    // Calliope.
    writeCalliope(programs[firstIndex + 0]);
    writePitchTrackBandpass(programs[firstIndex + 1]);
    writePitchTrackWhistle(programs[firstIndex + 2]);
    writePitchTrackWhistle2(programs[firstIndex + 3]);
    writePitchTrackWhistlePlusVib(programs[firstIndex + 4]);
    writePitchTrackToRingMod(programs[firstIndex + 5]);
    writePitchTrackToSitarDrone(programs[firstIndex + 6]);
    // The offsets follow the order of the functions above. Swapping two calls would swap those
    // programs' places in the bank.
    writePitchWah(programs[firstIndex + 7]);
    writeSlideWhistle(programs[firstIndex + 8]);
    writeTheremin(programs[firstIndex + 9]);
    // Offset 10 is the last slot filled, so the return value below must stay one past it.
    writeThereminPlusEnvFol(programs[firstIndex + 10]);
    // Worked example: with firstIndex 0, slots 0 to 10 are filled and 11 is returned. Adding a
    // program here means raising this count along with the new call.
    return firstIndex + 11;
}
