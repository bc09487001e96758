// Envelope Follower: an Env. Follow row turns the level of an input into a
// control signal and modulates with it the frequency of an oscillator, the
// cut-off of a low-pass, a delay time, or the level of a delayed copy of the
// input, in some programs after offsetting and bending it with DC Offset and
// Raise to Pwr rows: de-essers, a de-clipper, gates and a compressor.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
// "EnvRemover" keeps the settings of its rows that are off, and its slider
// entries past each list hold 1; its envelope time stands a little above the
// 50 ms the rows store, so loading it moves both rows to the slider.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

constexpr char kCategory[] = "Envelope Follower";

// 54: Ampl Env -> Freq Env
void writeAmplEnvFreqEnv(ZrnPreset& p) {
    // Programs in this bank that contain a Delay row store a delay allowance of 524288 samples
    // (2^19); this one has none and stores 1, like every other delay-free program here.
    writeHeader(p, {.maxDelaySamples = 1});
    // kCategory is passed by all thirteen writeTexts calls, so one edit renames the category for
    // the whole bank; name and description are stored as written.
    writeTexts(p, kCategory, "Ampl Env -> Freq Env",
               "The amplitude envelope of the input controls the frequency envelope of a "
               "distorted sine wave.");
    // Row 0: stereo input, envelope follower of 30 ms, threshold 0 %; mod A: frequency of row 1;
    // mod B: amplitude of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModAmpl}, .dest = {1, 1},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 440 Hz, raised to the power 0.8; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x420D1EB9, 35.280003), .filterFreq = F(0x3F4CCCCD, 0.8),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3C03126F, 0.008),
        .phaseDist = F(0x3C03126F, 0.008), .quant = F(0x3F4CCCCD, 0.8), .power = F(0x3F4CCCCD, 0.8),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are switched off; with rows 0 to 2 written above, each of the eight row indices
    // appears once, so a row added later must also be taken out of this list.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Default 30 equals row 0's stored envelope time (filterFreq 30, TC 1323), so loading leaves
    // row 0 as written; the range 0.2 to 60 keeps the time above zero. Index 13 is the same target
    // that the time sliders of the other programs link to.
    writeSlider(p, 0, "EnvFol Time ms", F(0x3E4CCCCD, 0.2), F(0x42700000, 60), F(0x41F00000, 30),
                {{link(0, 13)}});
    // Default 75 against row 0's mod A amount of 0.75 shows index 18 running at 100 times the
    // stored amount; the range 0 to 150 covers stored amounts 0 to 1.5.
    writeSlider(p, 1, "Freq Mod Depth", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(0, 18)}});
    // Index 8 of row 1 takes hertz with no factor: default 440 equals row 1's freq of 440, and the
    // range runs from 30 up to 880, one octave above it.
    writeSlider(p, 2, "Carrier Freq Hz", F(0x41F00000, 30), F(0x445C0000, 880), F(0x43DC0000, 440),
                {{link(1, 8)}});
    // Default 0.8 matches row 1's exponent, stored as both filterFreq and power; the range 0.4 to
    // 1.6 keeps the exponent positive and centred on that value.
    writeSlider(p, 3, "Distort Power", F(0x3ECCCCCD, 0.4), F(0x3FCCCCCD, 1.6), F(0x3F4CCCCD, 0.8),
                {{link(1, 13)}});
    // Indices 25 and 26 are row 1's left and right output gains, 0.9 each for default 90, again a
    // factor of 100; both links take the same value, so the two channels stay equal.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x430C0000, 140), F(0x42B40000, 90),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 2 carries the stereo input with no process, so this sets the unprocessed level beside
    // the distorted sine; 90 matches its chanOutAmp of 0.9 on each side.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x430C0000, 140), F(0x42B40000, 90),
                {{link(2, 25)}, {link(2, 26)}});
}

// 55: De-clipper
void writeDeClipper(ZrnPreset& p) {
    // 524288 because row 4 is a Delay row; its 30 ms at the 44.1 factor is 1323 samples, well
    // inside that allowance.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The description names Thresh and Filt Mod Depth, which are sliders 1 and 3 below; renaming
    // those sliders would leave the text pointing at labels that no longer exist.
    writeTexts(p, kCategory, "De-clipper",
               "Simple De-clipper for signals recorded too hot. EnvFol sees a clipped signal, "
               "smoothes it by lowering the Lowpass Freq. Adjust Thresh, Filt Mod Depth.");
    // Row 0: stereo input, envelope follower of 30 ms, threshold 98 %; mod A: mix into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762), .envFolThresh = F(0x3F7AE147, 0.97999996),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, offset by 100 %; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, raised to the power 1; mod A: cut-off of row 5; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {5, 0},
        .modAmp = {F(0xBF6E147B, -0.93), F(0x3F800000, 1)},
        .chanOutAmp = {F(0xBF000000, -0.5), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 30 ms; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, low-pass at 20010 Hz, Q 0.01; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x49577090, 882441), .filterFreq = F(0x469C5400, 20010),
        .filterQ = F(0x3C23D70A, 0.01), .DCoffset = F(0x43481999, 200.09999),
        .phaseDist = F(0x43481999, 200.09999), .quant = F(0x469C5400, 20010),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40599999, 3.3999999), F(0x40599999, 3.3999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 3 and 6 are off; rows 0, 1, 2, 4, 5 and 7 are written above, row 7 through dryRow.
    writeRowsOff(p, {3, 6});
    // One slider drives both row 0's envelope time and row 4's delay time, both 30 at load, so the
    // two times move together; the range starts at 0.
    writeSlider(p, 0, "EnvFol Time ms", F(0x00000000, 0), F(0x42700000, 60), F(0x41F00000, 30),
                {{link(0, 13)}, {link(4, 13)}});
    // Default 98 matches row 0's stored threshold of 0.97999996 at index 14, a factor of 100; the
    // range runs from 0 to 170.
    writeSlider(p, 1, "Declip Thresh", F(0x00000000, 0), F(0x432A0000, 170), F(0x42C40000, 98),
                {{link(0, 14)}});
    // Row 1 adds an offset of 1 to the envelope and mixes it into row 2 with amount 1.5; default
    // 150 is that amount times 100, and the range 100 to 200 allows 1 to 2.
    writeSlider(p, 2, "Fudge Factor", F(0x42C80000, 100), F(0x43480000, 200), F(0x43160000, 150),
                {{link(1, 18)}});
    // The range -100 to 0 keeps row 2's cut-off modulation of row 5 negative (stored -0.93,
    // default -93), which matches the description's lowering of the Lowpass Freq.
    writeSlider(p, 3, "Filt Mod Depth", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC2BA0000, -93),
                {{link(2, 18)}});
    // Row 5's cut-off at index 13 in hertz with no factor: 20010 at load, adjustable from 20 to
    // 40000. TC 882441 and DCoffset 200.1 in row 5 are both derived from that 20010.
    writeSlider(p, 4, "Lowpass Freq", F(0x41A00000, 20), F(0x471C4000, 40000), F(0x469C5400, 20010),
                {{link(5, 13)}});
    // Row 5 is the filtered output; its stored gain of 3.4 on each channel matches default 340,
    // and the range reaches 500.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43AA0000, 340),
                {{link(5, 25)}, {link(5, 26)}});
    // dryRow got 0 and 0 for row 7 and this slider, linked to row 7's indices 25 and 26, also
    // loads at 0, so the program starts with no unfiltered input in its output.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 56: De-esser
void writeDeEsser(ZrnPreset& p) {
    // Row 2 is a Delay row, hence the 524288 allowance; its 50 ms corresponds to TC 2205.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Rows 0 and 1 form the detector described here; rows 2 and 3 form the delayed and low-passed
    // signal path that is heard.
    writeTexts(p, kCategory, "De-esser",
               "An envelope follower detects 's' sounds  from the highpassed speech input. The "
               "resulting signal is used to lowpass the input and attenuate sibilants.");
    // Row 0: stereo input, high-pass at 2000 Hz, Q 1; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4400, 88200), .filterFreq = F(0x44FA0000, 2000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41A00000, 20), .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, envelope follower of 100 ms, threshold 0 %; mod A: cut-off of row 3;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF5B3, 0.9998428),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {3, 0},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 50 ms; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, low-pass at 3000 Hz, Q 1; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48013301, 132300.02), .filterFreq = F(0x453B8000, 3000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41F00000, 30), .phaseDist = F(0x41F00000, 30),
        .quant = F(0x453B8000, 3000), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4 to 6 are off; row 7 holds the dry input, so row 3's filtered output and row 7 are the
    // two paths to the outputs.
    writeRowsOff(p, {4, 5, 6});
    // Row 0's high-pass cut-off at index 13 in hertz with no factor; the range 1500 to 3000 stays
    // around the stored 2000.
    writeSlider(p, 0, "Highpass Freq Hz", F(0x44BB8000, 1500), F(0x453B8000, 3000), F(0x44FA0000, 2000),
                {{link(0, 13)}});
    // Row 0 mixes its high-passed signal into row 1's follower with amount 10; default 1000 is
    // that times 100, and the range up to 2000 allows 20.
    writeSlider(p, 1, "Detector Gain", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(0, 18)}});
    // Row 1 is the follower: 100 ms gives TC 4410 and envFolFract 0.9998428. Its cut-off
    // modulation of row 3 is stored as -1 and has no slider of its own.
    writeSlider(p, 2, "EnvFol Time ms", F(0x420C0000, 35), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 13)}});
    // Row 2 delays the stereo input by 50 ms before mixing it into row 3; its 35 to 200 range
    // equals the follower slider's, so the two times can be set equal.
    writeSlider(p, 3, "Output Delay ms", F(0x420C0000, 35), F(0x43480000, 200), F(0x42480000, 50),
                {{link(2, 13)}});
    // Row 3's low-pass cut-off at index 13: stored 3000, range 1500 to 5000; row 1's envelope
    // modulates this cut-off.
    writeSlider(p, 4, "Lowpass Freq Hz", F(0x44BB8000, 1500), F(0x459C4000, 5000), F(0x453B8000, 3000),
                {{link(3, 13)}});
    // Row 3's output gain is 2 on each channel; default 200 is that times 100, and the maximum 400
    // allows 4.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(3, 25)}, {link(3, 26)}});
    // Row 7 was written through dryRow with 0 and 0, and this default of 0 matches, so only the
    // filtered path is heard at load.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 57: Drums Gate Bass
void writeDrumsGateBass(ZrnPreset& p) {
    // No Delay row here, so the allowance is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Matching the description, rows 0 and 1 read the right input, where the drums go, and row 6
    // reads the left input, where the bass goes.
    writeTexts(p, kCategory, "Drums Gate Bass",
               "Put bass on the left, drums on the right. Tracks the amplitude of the drums and "
               "uses it to gate the bass.");
    // Row 0: right input, no process; out right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3E999999, 0.29999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 1: right input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x40A00000, 5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, envelope follower of 10.025 ms, threshold 0 %; mod A: amplitude of row 6;
    // silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43DD0D1F, 442.1025), .filterFreq = F(0x41206666, 10.025),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3DCD4FDE, 0.10024999),
        .phaseDist = F(0x3DCD4FDE, 0.10024999), .quant = F(0x41206666, 10.025),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7F9955, 0.9984334),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3E199999, 0.14999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: left input, no process; out left.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3E999999, 0.29999998), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Rows 3, 4, 5 and 7 are off; row 6 carries the bass, outside the run of rows 0 to 2 but still
    // written once.
    writeRowsOff(p, {3, 4, 5, 7});
    // Row 2's follower time: 10.025 ms gives TC 442.1025 and envFolFract 0.9984334; the slider
    // range is 1 to 20.
    writeSlider(p, 0, "EnvFol Time ms", F(0x3F800000, 1), F(0x41A00000, 20), F(0x41206666, 10.025),
                {{link(2, 13)}});
    // Row 1 mixes the right input into row 2's follower with amount 5; default 500 is 100 times
    // that, and the range up to 1000 gives 10. Row 2 then modulates row 6's amplitude with the
    // envelope.
    writeSlider(p, 1, "Mod Depth", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43FA0000, 500),
                {{link(1, 18)}});
    // Only index 25 is linked, row 6's left gain of 0.3, because row 6 sends only to the left
    // (chanOutBtn 1, 0); its stored right gain of 1 is left as written.
    writeSlider(p, 2, "Left Out Amp", F(0x00000000, 0), F(0x42480000, 50), F(0x41F00000, 30),
                {{link(6, 25)}});
    // Mirror of slider 2: index 26 is row 0's right gain of 0.3, and row 0 sends only to the right
    // (chanOutBtn 0, 1).
    writeSlider(p, 3, "Right Out Amp", F(0x00000000, 0), F(0x42480000, 50), F(0x41F00000, 30),
                {{link(0, 26)}});
}

// 58: EnvFol -> Comb Filter
void writeEnvFolCombFilter(ZrnPreset& p) {
    // Row 2's 2.1 ms delay takes the 524288 allowance used by every delay program in this bank.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 follows the input and modulates row 2's delay time; rows 1 and 2 mix into each other
    // to form the comb.
    writeTexts(p, kCategory, "EnvFol -> Comb Filter",
               "We track the amplitude envelope of the input and use it to delay-modulate  a "
               "comb filter, resulting in a non-mechanical flange sweep.");
    // Row 0: stereo input, envelope follower of 90.02 ms, threshold 0 %; mod A: delay time of row
    // 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45781E1D, 3969.882), .filterFreq = F(0x42B40A3D, 90.02),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F667381, 0.90019995),
        .phaseDist = F(0x3F667381, 0.90019995), .quant = F(0x42B40A3D, 90.02),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF48F, 0.9998254),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F558106, 0.834), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 2.1 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42B93851, 92.60999), .filterFreq = F(0x40066666, 2.1),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CAC0830, 0.020999998),
        .phaseDist = F(0x3CAC0830, 0.020999998), .quant = F(0x40066666, 2.1),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x40055326, 2.0832), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4 to 7 are off; row 3 holds the dry input through dryRow.
    writeRowsOff(p, {4, 5, 6, 7});
    // 90.02 ms gives TC 3969.882 (90.02 times 44.1) and envFolFract 0.9998254; the slider ranges
    // from 5 to 200.
    writeSlider(p, 0, "EnvFol Time ms", F(0x40A00000, 5), F(0x43480000, 200), F(0x42B40A3D, 90.02),
                {{link(0, 13)}});
    // Row 2's base delay in ms with no factor, 2.1 at load and 0 to 10; row 0's envelope modulates
    // the delay time set here.
    writeSlider(p, 1, "Comb Delay ms", F(0x00000000, 0), F(0x41200000, 10), F(0x40066666, 2.1),
                {{link(2, 13)}});
    // Row 0's mod A amount on row 2's delay time is stored as 0.834; default 83.4 is 100 times
    // that.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42A6CCCD, 83.4),
                {{link(0, 18)}});
    // Row 2 mixes its delayed signal back into row 1 at 2.0832, and row 1 mixes into row 2 at 1,
    // closing a loop; this slider, default 208.32 and maximum 240, sets the amount on the return
    // path. Row 1 also mixes into itself through mod A.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x43700000, 240), F(0x435051EC, 208.32),
                {{link(2, 18)}});
    // Rows 1 and 2 both output at 0.825 on each side; the four links keep all four gains equal,
    // default 82.5.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42A50000, 82.5),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Row 3's dry input loads at 0 to match the values given to dryRow, and can be raised to 200.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 59: EnvFol -> Pitch Shift
void writeEnvFolPitchShift(ZrnPreset& p) {
    // Row 2 is a 70 ms Delay row, hence the 524288 allowance.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0's envelope passes through row 1's low-pass before it modulates row 2's delay time, as
    // the routing of the rows below shows.
    writeTexts(p, kCategory, "EnvFol -> Pitch Shift",
               "We track the amplitude envelope of the input and use it to delay modulate  the "
               "input, so the pitch changes with the amplitude.");
    // Row 0: stereo input, envelope follower of 90 ms, threshold 0 %; mod A: mix into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45781001, 3969.0002), .filterFreq = F(0x42B40000, 90),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F666666, 0.9),
        .phaseDist = F(0x3F666666, 0.9), .quant = F(0x42B40000, 90), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FF48E, 0.99982536),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 3 Hz, Q 1; mod A: delay time of row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x43044CCD, 132.3), .filterFreq = F(0x40400000, 3), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3CF5C28F, 0.03), .phaseDist = F(0x3CF5C28F, 0.03),
        .quant = F(0x40400000, 3), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F0CCCCD, 0.55), F(0x3F0CCCCD, 0.55)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 70 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4540F000, 3087), .filterFreq = F(0x428C0000, 70), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F333333, 0.7), .phaseDist = F(0x3F333333, 0.7), .quant = F(0x428C0000, 70),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4 to 7 are off; row 3 is the dry input.
    writeRowsOff(p, {4, 5, 6, 7});
    // Row 0's follower time of 90 ms gives TC 3969 and envFolFract 0.99982536; the range starts at
    // 0.
    writeSlider(p, 0, "EnvFol Time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42B40000, 90),
                {{link(0, 13)}});
    // Row 1's low-pass cut-off in hertz, 3 at load within 0 to 6; the envelope passes through this
    // filter before it reaches row 2's delay time.
    writeSlider(p, 1, "Lowpass Freq Hz", F(0x00000000, 0), F(0x40C00000, 6), F(0x40400000, 3),
                {{link(1, 13)}});
    // Default 1 equals row 1's filterQ of 1 at index 14, the same value with no factor of 100,
    // whereas in De-clipper a threshold of 0.98 sits at index 14 for a slider default of 98.
    writeSlider(p, 2, "Lowpass Q", F(0x00000000, 0), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 14)}});
    // Row 1's mod A amount on row 2's delay time is stored as 1; the range -200 to 200 lets the
    // amount take either sign, from -2 to 2 stored.
    writeSlider(p, 3, "DelayMod Depth %", F(0xC3480000, -200), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 18)}});
    // Row 2's base delay, 70 ms (TC 3087), in the middle of the 0 to 140 range.
    writeSlider(p, 4, "Delay Time ms.", F(0x00000000, 0), F(0x430C0000, 140), F(0x428C0000, 70),
                {{link(2, 13)}});
    // Row 2's gains are 1.4 on each side; default 140 matches, and the maximum of 280 allows 2.8.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x438C0000, 280), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 3 is the dry input, loading at 0 like the values given to dryRow.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x438C0000, 280), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 60: EnvFol -> Ring Mod
void writeEnvFolRingMod(ZrnPreset& p) {
    // No Delay row, so the allowance is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0's envelope modulates row 1's sine frequency, and row 1 ring modulates the stereo input
    // carried by row 2.
    writeTexts(p, kCategory, "EnvFol -> Ring Mod",
               "We track the amplitude envelope of the input and use that to control the Ring "
               "Modulation frequency, avoiding a fixed or repetitive ring mod sound.");
    // Row 0: stereo input, envelope follower of 500 ms, threshold 0 %; mod A: frequency of row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AC4400, 22050), .filterFreq = F(0x43FA0000, 500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A00000, 5), .phaseDist = F(0x40A00000, 5), .quant = F(0x43FA0000, 500),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFDF1, 0.9999686),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 300 Hz, no process; mod A: ring modulation of row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43960000, 300),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E999999, 0.29999998), F(0x3E999999, 0.29999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are off; row 4 is a plain stereo input row that serves as the dry path
    // here instead of dryRow.
    writeRowsOff(p, {3, 5, 6, 7});
    // 500 ms gives TC 22050 and envFolFract 0.9999686; the slider ranges from 5 to 1000.
    writeSlider(p, 0, "EnvFol Time ms", F(0x40A00000, 5), F(0x447A0000, 1000), F(0x43FA0000, 500),
                {{link(0, 13)}});
    // Row 0's frequency modulation amount on row 1 is stored as 0.5; default 50 is 100 times that.
    writeSlider(p, 1, "Freq Mod", F(0x00000000, 0), F(0x43C80000, 400), F(0x42480000, 50),
                {{link(0, 18)}});
    // Row 1's sine frequency at index 8 in hertz with no factor: 300 at load, range 6 to 1500.
    writeSlider(p, 2, "Carrier Freq hz", F(0x40C00000, 6), F(0x44BB8000, 1500), F(0x43960000, 300),
                {{link(1, 8)}});
    // Row 2, the ring-modulated input, outputs at 0.3 per side; default 30, maximum 120.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x41F00000, 30),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 4 is the unprocessed input at 0.75 per side; default 75.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x42F00000, 120), F(0x42960000, 75),
                {{link(4, 25)}, {link(4, 26)}});
}

// 61: EnvFol->RingMod 2
void writeEnvFolRingMod2(ZrnPreset& p) {
    // No Delay row; the sample-and-hold in row 4 stores the same allowance of 1 as the other
    // delay-free programs.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0's envelope moves row 1's sine frequency, row 4 samples and holds the input every 303
    // ms and also moves row 1's frequency through its mod B, and row 1 ring modulates row 2.
    writeTexts(p, kCategory, "EnvFol->RingMod 2",
               "A weirder Envelope Follower -> Ring Mod patch.");
    // Row 0: stereo input, envelope follower of 290 ms, threshold 0 %; mod A: frequency of row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4647D401, 12789.001), .filterFreq = F(0x43910000, 290),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40399999, 2.8999999),
        .phaseDist = F(0x40399999, 2.8999999), .quant = F(0x43910000, 290),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FFC73, 0.9999458),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x40147AE1, 2.32), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 1130 Hz, no process; mod A: ring modulation of row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x448D4000, 1130),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x40147AE1, 2.32), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 4: stereo input, sample and hold every 303 ms; mod B: frequency of row 1; out left and
    // right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcSampHold,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4650C933, 13362.3), .filterFreq = F(0x43978000, 303), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x4041EB85, 3.03), .phaseDist = F(0x4041EB85, 3.03),
        .quant = F(0x43978000, 303), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModFreq}, .dest = {0, 1},
        .modAmp = {F(0x3F800000, 1), F(0x409BD70A, 4.87)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F199999, 0.59999996), F(0x3F199999, 0.59999996)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 5 to 7 are off; row 3 is the dry row from dryRow.
    writeRowsOff(p, {5, 6, 7});
    // Linked to row 0's mod A amount, which is stored as 2.32 and modulates row 1's frequency;
    // default 232 is 100 times that.
    writeSlider(p, 0, "AM Depth", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43680000, 232),
                {{link(0, 18)}});
    // Row 1's sine frequency in hertz, 1130 at load; the range starts at -100, below zero, and
    // runs up to 2000.
    writeSlider(p, 1, "Sine Freq Hz", F(0xC2C80000, -100), F(0x44FA0000, 2000), F(0x448D4000, 1130),
                {{link(1, 8)}});
    // Row 1's ring modulation amount on row 2, stored as 2.32 like slider 0's target, default 232.
    writeSlider(p, 2, "RingMod Depth", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43680000, 232),
                {{link(1, 18)}});
    // Default 487 matches row 4's mod B amount of 4.87 at index 21; row 4's mod A is set to none
    // and its mod B drives row 1's frequency.
    writeSlider(p, 3, "Freq Mod Depth", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43F38000, 487),
                {{link(4, 21)}});
    // Row 0's follower time of 290 ms (TC 12789) lies in the 5 to 500 range; the slider comes
    // after the depth sliders, as slider numbers need not follow row numbers.
    writeSlider(p, 4, "EnvFol Time ms", F(0x40A00000, 5), F(0x43FA0000, 500), F(0x43910000, 290),
                {{link(0, 13)}});
    // Rows 2 and 4 both output at 0.6 per side; the four links keep all four gains equal, default
    // 60.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42700000, 60),
                {{link(2, 25)}, {link(2, 26)}, {link(4, 25)}, {link(4, 26)}});
    // Row 3's dry input loads at 0 to match the values given to dryRow.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 62: EnvRemover
void writeEnvRemover(ZrnPreset& p) {
    // Row 1 is a 50 ms Delay row, hence the 524288 allowance.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0's envelope, scaled by -1.5, is mixed into row 4, which adds an offset of -0.5 and
    // modulates row 2's amplitude; row 1 mixes the delayed input into row 2, which carries the
    // output.
    writeTexts(p, kCategory, "EnvRemover",
               "The envelope is inverted, shifted, and used to AM the original signal to remove "
               "the envelope. Adjust parameters to work with your material.");
    // Row 0: stereo input, envelope follower of 50 ms, threshold 0 %; mod A: mix into row 4;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FEB67, 0.9996857),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0xBFC00000, -1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 50 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F8CCCCD, 1.1), F(0x3F8CCCCD, 1.1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3 (off, kept): left input, no process; out right.
    writeRow(p, 3, {
        .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3E800000, 0.25), F(0x3E800000, 0.25)},
        .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, offset by -50 %; mod A: amplitude of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0xC509D000, -2205), .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5 (off, kept): stereo input, no process; silent.
    writeRow(p, 5, {
        .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6 (off, kept): saw at 0 Hz, starting at 180 degrees, no process; mod A: mix into row 4;
    // silent.
    writeRow(p, 6, {
        .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .initPhase = F(0x40490FDB, 3.1415927),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7 (off, kept): no source, no process; out left and right.
    writeRow(p, 7, {
        .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 0's follower and row 1's delay share this time, so both rows move together; envFolFract
    // 0.9996857 in row 0 is 0.5 raised to 1/2205.
    writeSlider(p, 0, "EnvFol Time ms", F(0x40A00000, 5), F(0x42C80000, 100), F(0x42481EB8, 50.03),
                {{link(0, 13)}, {link(1, 13)}}, PastEnd::One);
    // Row 0's mix amount into row 4 is stored as -1.5 for default -150; the range -500 to 0 keeps
    // the amount negative.
    writeSlider(p, 1, "AmpMod Depth", F(0xC3FA0000, -500), F(0x00000000, 0), F(0xC3160000, -150),
                {{link(0, 18)}}, PastEnd::One);
    // Row 4's offset at index 13 is stored as filterFreq -50 and DCoffset -0.5, with default -50
    // in a range of -300 to 0. Its TC of -2205 follows the same 44.1 factor even for a negative
    // value.
    writeSlider(p, 2, "DC Offset", F(0xC3960000, -300), F(0x00000000, 0), F(0xC2480000, -50),
                {{link(4, 13)}}, PastEnd::One);
    // Row 2's output gain is 1.1 per side; default 110, maximum 160.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x43200000, 160), F(0x42DC0000, 110),
                {{link(2, 25)}, {link(2, 26)}}, PastEnd::One);
}

// 63: Lisper
void writeLisper(ZrnPreset& p) {
    // Row 2 is a 50 ms delay, hence the 524288 allowance.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Rows 0 to 3 and 7 repeat the De-esser's settings except row 3's output gain, which is 2.4
    // here against 2 there.
    writeTexts(p, kCategory, "Lisper",
               "Extreme de-esser.");
    // Row 0: stereo input, high-pass at 2000 Hz, Q 1; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47AC4400, 88200), .filterFreq = F(0x44FA0000, 2000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41A00000, 20), .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, envelope follower of 100 ms, threshold 0 %; mod A: cut-off of row 3;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF5B3, 0.9998428),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModNone}, .dest = {3, 0},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 50 ms; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, low-pass at 3000 Hz, Q 1; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48013301, 132300.02), .filterFreq = F(0x453B8000, 3000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x41F00000, 30), .phaseDist = F(0x41F00000, 30),
        .quant = F(0x453B8000, 3000), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40199999, 2.3999999), F(0x40199999, 2.3999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 4, 5 and 6 are off, the same as in the De-esser.
    writeRowsOff(p, {4, 5, 6});
    // Row 0's high-pass cut-off, with the same range and default as the De-esser's.
    writeSlider(p, 0, "Highpass Freq Hz", F(0x44BB8000, 1500), F(0x453B8000, 3000), F(0x44FA0000, 2000),
                {{link(0, 13)}});
    // Row 0 mixes into row 1's follower at amount 10; default 1000 is 100 times that.
    writeSlider(p, 1, "Detector Gain", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(0, 18)}});
    // Row 1's follower time of 100 ms, TC 4410, range 35 to 200.
    writeSlider(p, 2, "EnvFol Time ms", F(0x420C0000, 35), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 13)}});
    // Row 2's 50 ms delay feeds row 3's low-pass; its range equals the follower's.
    writeSlider(p, 3, "Output Delay ms", F(0x420C0000, 35), F(0x43480000, 200), F(0x42480000, 50),
                {{link(2, 13)}});
    // Row 3's cut-off of 3000 Hz, range 1500 to 5000, modulated by row 1's envelope.
    writeSlider(p, 4, "Lowpass Freq Hz", F(0x44BB8000, 1500), F(0x459C4000, 5000), F(0x453B8000, 3000),
                {{link(3, 13)}});
    // Default 240 matches row 3's output gain of 2.4; this gain and default are the only stored
    // values here that differ from the De-esser.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43700000, 240),
                {{link(3, 25)}, {link(3, 26)}});
    // Row 7 is the dry row and loads at 0, like the values given to dryRow.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 64: Noise Gate
void writeNoiseGate(ZrnPreset& p) {
    // Row 4 is a Delay row of 35.0001 ms, hence the 524288 allowance.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0's envelope is offset by row 1, mixed into row 2 at amount 15, and row 2 ring modulates
    // the delayed input in row 4.
    writeTexts(p, kCategory, "Noise Gate",
               "Noise Gate boosts the EnvFol output, clips it, and modulates the source. Raise "
               "EnvFol Thresh &/or lower Clipping Gain to increase sensitivity.");
    // Row 0: stereo input, envelope follower of 30 ms, threshold 5 %; mod A: mix into row 1;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FDDAC, 0.9994762), .envFolThresh = F(0x3D4CCCCC, 0.049999997),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, offset by 100 %; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x41700000, 15), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, raised to the power 1; mod A: ring modulation of row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x3F800000, 1),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {4, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 35.0001 ms; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44C0F024, 1543.5044), .filterFreq = F(0x420C001A, 35.0001),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3EB33354, 0.35000098),
        .phaseDist = F(0x3EB33354, 0.35000098), .quant = F(0x420C001A, 35.0001),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F266666, 0.65), F(0x3F266666, 0.65)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are off.
    writeRowsOff(p, {3, 5, 6, 7});
    // The second link carries a factor: 30 times 1.16667 is 35.0001, the delay stored in row 4,
    // while row 0 gets the plain 30, so the delay stays about one sixth longer than the envelope
    // time as the slider moves.
    writeSlider(p, 0, "EnvFol Time ms", F(0x00000000, 0), F(0x42700000, 60), F(0x41F00000, 30),
                {{link(0, 13)}, {link(4, 13), F(0x3F955571, 1.16667)}});
    // Row 0's threshold is stored as 0.05 for default 5; the range runs 0 to 10.
    writeSlider(p, 1, "EnvFol Thresh", F(0x00000000, 0), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 14)}});
    // Row 1's mix amount into row 2 is stored as 15 for default 1500; the maximum of 3000 allows
    // 30.
    writeSlider(p, 2, "Clipping Gain", F(0x00000000, 0), F(0x453B8000, 3000), F(0x44BB8000, 1500),
                {{link(1, 18)}});
    // Row 4's output gain is 0.65 per side; default 65, maximum 100.
    writeSlider(p, 3, "Output Volume", F(0x00000000, 0), F(0x42C80000, 100), F(0x42820000, 65),
                {{link(4, 25)}, {link(4, 26)}});
}

// 65: Simple Compressor
void writeSimpleCompressor(ZrnPreset& p) {
    // Row 1 delays the input by 100 ms, hence the 524288 allowance.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0's envelope, scaled by -1, goes into row 4 (offset 1), then at 0.5 into row 5, which
    // raises it to the power -5 and sets row 2's amplitude; row 1 mixes the delayed input into row
    // 2.
    writeTexts(p, kCategory, "Simple Compressor",
               "A gentle dynamic compressor. Raise to power -5 for maximum compression.  (The "
               "Limiter may compete with the Compressor...)");
    // Row 0: stereo input, envelope follower of 100 ms, threshold 0 %; mod A: mix into row 4;
    // silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FF5B3, 0.9998428),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0}, .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 100 ms; mod A: mix into row 2; mod B: mix into row 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, offset by 100 %; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, raised to the power -5; mod A: amplitude of row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0xC35C8001, -220.50002), .filterFreq = F(0xC0A00000, -5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBD4CCCCC, -0.049999997),
        .phaseDist = F(0xBD4CCCCC, -0.049999997), .quant = F(0xC0A00000, -5),
        .power = F(0xC0A00000, -5),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x40A00000, 5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3, 6 and 7 are off.
    writeRowsOff(p, {3, 6, 7});
    // Drives both row 0's follower and row 1's delay, both 100 ms at load; the range 0.02 to 400
    // keeps the time above zero.
    writeSlider(p, 0, "Time const. ms.", F(0x3CA3D70A, 0.02), F(0x43C80000, 400), F(0x42C80000, 100),
                {{link(0, 13)}, {link(1, 13)}});
    // Row 5's exponent is stored as filterFreq, quant and power -5 with TC -220.5; the range -5 to
    // -1 keeps it negative, and the default sits at -5, the value the description gives for
    // maximum compression.
    writeSlider(p, 1, "Raise to power", F(0xC0A00000, -5), F(0xBF800000, -1), F(0xC0A00000, -5),
                {{link(5, 13)}});
    // Row 2's output gain is 1 per side; default 100, maximum 200.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 25)}, {link(2, 26)}});
}

// 66: Subliminablizer
void writeSubliminablizer(ZrnPreset& p) {
    // No Delay row, so the allowance is 1.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 2 reads the left input, where the voice goes, and row 0 the right, where the music goes;
    // row 1 follows the right input and sets row 2's amplitude.
    writeTexts(p, kCategory, "Subliminablizer",
               "Put spoken voice on the left, music on the right. Tracks the music's level & "
               "drops the level of the voice whenever the music gets soft.");
    // Row 0: right input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3FA66666, 1.3)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: right input, envelope follower of 50 ms, threshold 0 %; mod A: amplitude of row 2;
    // silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4509D000, 2205), .filterFreq = F(0x42480000, 50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F000000, 0.5), .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F7FEB67, 0.9996857),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModAmpl, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: left input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Row 2's voice gain is 0.2 per side; default 20, maximum 30.
    writeSlider(p, 0, "Voice Level", F(0x00000000, 0), F(0x41F00000, 30), F(0x41A00000, 20),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 0's music gain is 1.3 per side; default 130, maximum 200.
    writeSlider(p, 1, "Music Level", F(0x00000000, 0), F(0x43480000, 200), F(0x43020000, 130),
                {{link(0, 25)}, {link(0, 26)}});
    // Row 1's follower time of 50 ms gives TC 2205 and envFolFract 0.9996857; range 5 to 100.
    writeSlider(p, 2, "EnvFol Time ms", F(0x40A00000, 5), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(1, 13)}});
}

}  // namespace

// Writes the bank into programs[firstIndex] through programs[firstIndex + 12] and returns
// firstIndex + 13, the first slot after it. The caller must provide at least firstIndex + 13
// entries. With firstIndex 54 the result is 67, one past the last heading number, 66.
int32_t fillEnvelopeFollowerPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Offsets 0 to 12 follow the bank order of the headings; inserting a program means shifting
    // the later offsets and raising the returned count.
    writeAmplEnvFreqEnv(programs[firstIndex + 0]);
    writeDeClipper(programs[firstIndex + 1]);
    writeDeEsser(programs[firstIndex + 2]);
    writeDrumsGateBass(programs[firstIndex + 3]);
    writeEnvFolCombFilter(programs[firstIndex + 4]);
    writeEnvFolPitchShift(programs[firstIndex + 5]);
    writeEnvFolRingMod(programs[firstIndex + 6]);
    writeEnvFolRingMod2(programs[firstIndex + 7]);
    // Offset 8 holds EnvRemover, the one program here that calls writeRow for all eight rows and
    // passes PastEnd::One to its sliders.
    writeEnvRemover(programs[firstIndex + 8]);
    writeLisper(programs[firstIndex + 9]);
    writeNoiseGate(programs[firstIndex + 10]);
    writeSimpleCompressor(programs[firstIndex + 11]);
    writeSubliminablizer(programs[firstIndex + 12]);
    // 13 equals the number of writer calls above; it has to change with them, or the next bank
    // would overlap this one or leave a gap.
    return firstIndex + 13;
}
