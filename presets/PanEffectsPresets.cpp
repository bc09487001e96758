// Pan Effects: programs that move the stereo image. Sine oscillators, envelope
// followers, a pitch tracker and held noise drive Pan modulations; Delay rows and
// comb filters make pseudo-stereo and ping-pong echoes; Mix modulations with
// signed amounts and signed output levels form mid-side sums and differences.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
// Fields that only another process reads are left at 0, except where a slider
// drives a row's first process parameter: that row then holds every form the
// control setter stores for it (time, frequency, fractions, step), so loading
// the program and applying its sliders changes nothing.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// The category text that every writer below passes to writeTexts, so all 25 programs in this
// function set carry the same category.
constexpr char kCategory[] = "Pan Effects";

// 189: AutoPan
void writeAutoPan(ZrnPreset& p) {
    // maxDelaySamples is 1 in each program here that has no Delay row. Programs with Delay rows
    // ask for 65536 to 524288 samples, each larger than any delay its rows or sliders can set. For
    // example, PingPong Echoes 2 can reach 600 ms, which is 26460 samples, under its 65536.
    writeHeader(p, {.maxDelaySamples = 1});
    // Rows 0, 1 and 7 make the program. Row 0 is a silent sine that reaches the sound only through
    // its Pan modulation of row 1. Row 1 carries the stereo input as the wet path, and row 7 is a
    // zero-level dry copy of the same input.
    writeTexts(p, kCategory, "AutoPan",
               "This patch automatically pans a stereo selection between left and right.");
    // Row 0: sine at 0.5 Hz, no process; mod A: pan into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .mod = {kModPan, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F199999, 0.59999996), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kHzRptsS = 3,
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40E00000, 7),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 2 to 6 are handed to writeRowsOff, so only the three rows written above take part.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // The 30 BPM default is stored in row 0 as freq 0.5 Hz (30 / 60), so link(0, 8) reaches row
    // 0's frequency. The 20–300 range spans about 0.33 to 5 Hz. Row 0's fBtn 3 and kHzRptsS 3 also
    // appear on the BPM-driven rows of BPM Pan and In & Out of Phase. Rows driven from Hz sliders
    // use 1 instead.
    writeSlider(p, 0, "LFO Rate BPM", F(0x41A00000, 20), F(0x43960000, 300), F(0x41F00000, 30),
                {{link(0, 8)}});
    // The default 60 matches row 0's mod A amount of 0.6. Field 18 is therefore the first
    // modulation amount, at 100 slider units per 1.0, and the 0–120 range reaches an amount of
    // 1.2.
    writeSlider(p, 1, "PanMod Depth", F(0x00000000, 0), F(0x42F00000, 120), F(0x42700000, 60),
                {{link(0, 18)}});
    // The default 180 matches the 1.8 held in both of row 1's chanOutAmp entries. Fields 25 and 26
    // are the first and second output levels (left and right in the row comments), again at 100
    // units per 1.0.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43340000, 180),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry Mix starts at 0 to match row 7's zero output levels. A fresh load therefore plays only
    // the panned row 1, and raising this slider blends in the unprocessed input from row 7. The
    // same wet/dry pair of rows recurs in most programs below.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 190: BPM Pan
void writeBPMPan(ZrnPreset& p) {
    // No Delay row is used, so the buffer request stays at 1 sample.
    writeHeader(p, {.maxDelaySamples = 1});
    // "Slider A" and "Slider B" in the help text are slider indices 0 and 1 below: Pan Rate bpm
    // and Pan Shape.
    writeTexts(p, kCategory, "BPM Pan",
               "Slider A controls the Pan Rate (bpm). Slider B controls whether the panning LFO "
               "is an abrupt square wave (0), a sine (1), or left/center/right (5).");
    // Row 0: sine at 1.6666667 Hz, raised to the power 0.5; mod A: pan into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3FD55556, 1.6666667),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .mod = {kModPan, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 3,
    });
    // Row 1: stereo input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Only rows 0, 1 and 7 stay in use. Row 0 is the shaped LFO, row 1 the wet stereo path and row
    // 7 the dry path.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // The 100 bpm default appears in row 0 as 1.6666667 Hz (100 / 60). The 30–250 range moves the
    // LFO from 0.5 to about 4.17 Hz.
    writeSlider(p, 0, "Pan Rate bpm", F(0x41F00000, 30), F(0x437A0000, 250), F(0x42C80000, 100),
                {{link(0, 8)}});
    // Pan Shape drives row 0's first process parameter, the raise-to-power exponent. Row 0
    // therefore holds the 0.5 default in every form: power and filterFreq 0.5, TC 22.050001 (0.5 ×
    // 44.1), quant 0.5, and DCoffset and phaseDist 0.005 (0.5 / 100). The help text names 0, 1 and
    // 5 as the square, sine and left/center/right settings of this exponent.
    writeSlider(p, 1, "Pan Shape", F(0x00000000, 0), F(0x40A00000, 5), F(0x3F000000, 0.5),
                {{link(0, 13)}});
    // The default 100 is row 0's mod A Pan amount of 1.0. Lower values narrow the swing that row 0
    // applies to row 1.
    writeSlider(p, 2, "Pan Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}});
    // The default 140 matches row 1's output levels of 1.4 on both sides.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x430C0000, 140),
                {{link(1, 25)}, {link(1, 26)}});
    // Row 7's levels start at 0, matching this default, so only the panned signal is heard until
    // the slider is raised.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 191: Comb Pseudo-Stereo
void writeCombPseudoStereo(ZrnPreset& p) {
    // At most 30 ms of delay is set here, which is 1323 samples, well under the 131072 requested.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Rows 0–1 make the left channel and rows 4–5 the right. Each input row plays directly at 0.75
    // and feeds its Delay row through a Mix modulation. Row 1 adds the delayed copy to the left
    // output at +0.75, while row 5 puts it on the right at −0.75. The two sides therefore carry
    // opposite comb responses from one mono-compatible pair.
    writeTexts(p, kCategory, "Comb Pseudo-Stereo",
               "Pseudo-stereo using two comb filters.");
    // Row 0: left input, no process; mod A: mix into row 1; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3ECCCCCC, 0.39999998),
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 661.5 samples; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5),
        .filterFreq = F(0x41700000, 15), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .mod = {kModNone, kModNone}, .dest = {2, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F999999, 1.1999999)},
        .kHzRptsS = 1,
    });
    // Row 4: right input, no process; mod A: mix into row 5; out right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F400000, 0.75)},
        .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 661.5 samples; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x44256000, 661.5),
        .filterFreq = F(0x41700000, 15), .DCoffset = F(0x3E199999, 0.14999999),
        .phaseDist = F(0x3E199999, 0.14999999), .quant = F(0x41700000, 15),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0xBF400000, -0.75)},
        .kHzRptsS = 1,
    });
    // Rows 2, 3, 6 and 7 are left off; the left and right chains use rows 0, 1, 4 and 5.
    writeRowsOff(p, {2, 3, 6, 7});
    // Both Delay rows hold the 15 ms default in every form. TC is 661.5 samples (15 × 44.1),
    // filterFreq and quant are 15, and DCoffset and phaseDist are 0.15 (15 / 100). Every TC in
    // this bank is its slider value times 44.1. Linking rows 1 and 5 together keeps both combs on
    // one delay time; the 0–30 ms range spans 0 to 1323 samples.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x41F00000, 30), F(0x41700000, 15),
                {{link(1, 13)}, {link(5, 13)}});
    // The default 75 sets 0.75 on row 0 and row 1 left and on row 4 right. The −1 scale on row 5's
    // right link holds that output at −0.75, keeping the subtraction that makes the right comb the
    // opposite of the left. Without the −1, the first slider move would flip row 5 positive and
    // give both channels the same comb.
    writeSlider(p, 1, "Output Volume", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(0, 25)}, {link(1, 25)}, {link(4, 26)}, {link(5, 26), F(0xBF800000, -1)}});
}

// 192: Comb Pseudo-Stereo 2
void writeCombPseudoStereo2(ZrnPreset& p) {
    // The delay tops out at 12 ms, or 529.2 samples, far under 262144.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The input is split at one cutoff. Row 2 low-passes it and sends the low band straight to
    // both sides. Row 0 high-passes it, outputs it, and mixes it into Delay row 1, which also
    // outputs to both sides. The delay therefore only touches content above the cutoff, and the
    // low end passes undelayed.
    writeTexts(p, kCategory, "Comb Pseudo-Stereo 2",
               "Pseudo-stereo using complementary comb filters, and bypassing the comb filter "
               "for the low frequencies");
    // Row 0: stereo input, high-pass at 100 Hz; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .mod = {kModMix, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 330.75 samples; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x43A56000, 330.75),
        .filterFreq = F(0x40F00000, 7.5), .DCoffset = F(0x3D999999, 0.074999996),
        .phaseDist = F(0x3D999999, 0.074999996), .quant = F(0x40F00000, 7.5),
        .mod = {kModNone, kModNone}, .dest = {4, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, low-pass at 100 Hz; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x4589D000, 4410),
        .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800000, 1),
        .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 0, 1 and 2 form the program; rows 3 to 7 are handed to writeRowsOff.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The 7.5 ms default is row 1's TC of 330.75 (7.5 × 44.1), with filterFreq and quant at 7.5
    // and DCoffset and phaseDist at 0.075. The 3–12 ms range spans 132.3 to 529.2 samples.
    writeSlider(p, 0, "Comb Delay ms", F(0x40400000, 3), F(0x41400000, 12), F(0x40F00000, 7.5),
                {{link(1, 13)}});
    // One cutoff drives both the high-pass row 0 and the low-pass row 2, so the two bands stay
    // split at the same frequency. At 100 Hz both rows hold TC 4410 (100 × 44.1), DCoffset and
    // phaseDist 1, and quant 100.
    writeSlider(p, 1, "Filter cutoff Hz", F(0x41200000, 10), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 13)}, {link(2, 13)}});
    // The default 200 is the 2.0 on all six output levels of rows 0, 1 and 2. Moving it scales the
    // low band, the direct high band and the delayed high band together.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}, {link(2, 25)},
                 {link(2, 26)}});
}

// 193: Comb Pseudo-Stereo 3
void writeCombPseudoStereo3(ZrnPreset& p) {
    // Only one 3–12 ms Delay row is used, so 262144 samples leaves wide room.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Row 0 low-passes the input and only feeds Delay row 1, since its outputs are off. Row 1
    // outputs +1 left and −1 right, while row 2 passes the full input at +1 to both. Left is input
    // plus delayed low band, and right is input minus it. The sum is 2 × input, which is why the
    // text says it sums to mono. Row 5's 0.1 Hz sine sweeps row 1's delay time.
    writeTexts(p, kCategory, "Comb Pseudo-Stereo 3",
               "Pseudo-stereo using complementary comb filters, and bypassing the comb filter "
               "for the low frequencies. Sums to mono.");
    // Row 0: stereo input, low-pass at 2000 Hz; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x47AC4400, 88200),
        .filterFreq = F(0x44FA0000, 2000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41A00000, 20), .phaseDist = F(0x41A00000, 20), .quant = F(0x44FA0000, 2000),
        .mod = {kModMix, kModNone}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FE00000, 1.75), F(0x3FE00000, 1.75)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 264.6 samples; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x43844CCD, 264.6),
        .filterFreq = F(0x40C00000, 6), .DCoffset = F(0x3D75C28F, 0.06),
        .phaseDist = F(0x3D75C28F, 0.06), .quant = F(0x40C00000, 6),
        .mod = {kModNone, kModNone}, .dest = {4, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: sine at 0.1 Hz, no process (code 0); mod A: delay time into row 1; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = 0,
        .fBtn = 1, .freq = F(0x3DCCCCCD, 0.1),
        .mod = {kModDelay, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3, 4, 6 and 7 are unused here.
    writeRowsOff(p, {3, 4, 6, 7});
    // The 6 ms default is row 1's TC of 264.6 (6 × 44.1), with DCoffset and phaseDist at 0.06 and
    // filterFreq and quant at 6.
    writeSlider(p, 0, "Comb Delay ms", F(0x40400000, 3), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(1, 13)}});
    // The 2000 Hz default sits in row 0 as TC 88200 (2000 × 44.1), DCoffset and phaseDist 20 (2000
    // / 100), and filterFreq and quant 2000. The 500–4000 Hz range changes only which part of the
    // input reaches the delay.
    writeSlider(p, 1, "Lowpass Freq Hz",
                F(0x43FA0000, 500), F(0x457A0000, 4000), F(0x44FA0000, 2000),
                {{link(0, 13)}});
    // This sets row 5's frequency directly in Hz (fBtn 1). Row 5 is written with process code 0
    // and no process fields, because no slider reaches its process parameter.
    writeSlider(p, 2, "LFO Freq Hz", F(0x00000000, 0), F(0x3F800000, 1), F(0x3DCCCCCD, 0.1),
                {{link(5, 8)}});
    // The default 20 is row 5's delay-modulation amount of 0.2; the 0–50 range allows up to 0.5.
    writeSlider(p, 3, "LFO Depth %", F(0x00000000, 0), F(0x42480000, 50), F(0x41A00000, 20),
                {{link(5, 18)}});
    // The default 100 sets row 1 left, row 2 left and row 2 right to 1.0. The −1 scale keeps row
    // 1's right output at −1.0, so the delayed band keeps opposite signs on the two sides and
    // still cancels when they are summed.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 25)}, {link(1, 26), F(0xBF800000, -1)}, {link(2, 25)}, {link(2, 26)}});
}

// 194: Comb Pseudo-Stereo 4
void writeCombPseudoStereo4(ZrnPreset& p) {
    // Two 1–10 ms delays need at most 441 samples, well inside 131072.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Row 0 takes both inputs summed, delays them, feeds its own output back into itself at 0.8
    // and passes it into row 1 at 2.0. It outputs left. Row 1 delays again, feeds itself back at
    // −0.8 and outputs right. The opposite feedback signs give the two channels complementary comb
    // peaks.
    writeTexts(p, kCategory, "Comb Pseudo-Stereo 4",
               "Pseudo-stereo using complementary comb filters. Sums to mono.");
    // Row 0: both inputs summed, delay of 220.50002 samples; mod A: mix into row 0; mod B: mix into
    // row 1; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLRIn, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x435C8001, 220.50002),
        .filterFreq = F(0x40A00000, 5), .DCoffset = F(0x3D4CCCCC, 0.049999997),
        .phaseDist = F(0x3D4CCCCC, 0.049999997), .quant = F(0x40A00000, 5),
        .mod = {kModMix, kModMix}, .dest = {0, 1},
        .modAmp = {F(0x3F4CCCCE, 0.8000001), F(0x40000000, 2)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 220.50002 samples; mod A: mix into row 1; out right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x435C8001, 220.50002),
        .filterFreq = F(0x40A00000, 5), .DCoffset = F(0x3D4CCCCC, 0.049999997),
        .phaseDist = F(0x3D4CCCCC, 0.049999997), .quant = F(0x40A00000, 5),
        .mod = {kModMix, kModNone}, .dest = {1, 5},
        .modAmp = {F(0xBF4CCCCE, -0.8000001), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Only rows 0 and 1 are used; rows 2 to 7 are handed to writeRowsOff.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // The 5 ms default is TC 220.50002 (5 × 44.1) in both rows, with filterFreq and quant at 5 and
    // DCoffset and phaseDist at 0.05. Both rows follow together so the two combs stay matched.
    writeSlider(p, 0, "Delay ms", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 13)}, {link(1, 13)}});
    // The default 80 is row 0's mod A of 0.8. The −1 scale keeps row 1's mod A at −0.8, which
    // holds the two feedback loops at opposite signs. Field 18 reaches each row's self-feedback.
    // At 100 the magnitude reaches 1.0.
    writeSlider(p, 1, "Feedback %", F(0x00000000, 0), F(0x42C80000, 100), F(0x42A00001, 80.00001),
                {{link(0, 18)}, {link(1, 18), F(0xBF800000, -1)}});
    // Only row 0's left level and row 1's right level move, both 1.0 at the default 100.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 25)}, {link(1, 26)}});
}

// 195: CrossPan
void writeCrossPan(ZrnPreset& p) {
    // The program has no Delay row, so a 1-sample buffer is requested.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0's single sine pans row 1 (left input) with amount +1 and row 2 (right input) with
    // amount −1. The two channels therefore swing in opposite directions at the same rate. Row 7
    // is the zero-level dry path.
    writeTexts(p, kCategory, "CrossPan",
               "This patch automatically cross-pans the channels of a stereo selection in "
               "opposite directions.");
    // Row 0: sine at 0.5 Hz, no process; mod A: pan into row 1; mod B: pan into row 2; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .mod = {kModPan, kModPan}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kHzRptsS = 1,
    });
    // Row 1: left input, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40E00000, 7),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kHzRptsS = 1,
    });
    // Row 2: right input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FF00000, 1.875), F(0x3FF00000, 1.875)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3 to 6 are unused; the program is rows 0, 1, 2 and 7.
    writeRowsOff(p, {3, 4, 5, 6});
    // Row 0 takes this value directly in Hz (fBtn 1), unlike the BPM-driven rows elsewhere. The
    // 0.3–4 Hz range brackets the 0.5 Hz default.
    writeSlider(p, 0, "Pan Rate hz", F(0x3E99999A, 0.3), F(0x40800000, 4), F(0x3F000000, 0.5),
                {{link(0, 8)}});
    // The default 100 sets row 0's mod A to +1 through field 18, and mod B to −1 through field 21
    // with the −1 scale. This shows field 21 is the second modulation amount. The scale keeps the
    // two pans opposite at every depth: at 50 they become +0.5 and −0.5.
    writeSlider(p, 1, "Pan Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(0, 18)}, {link(0, 21), F(0xBF800000, -1)}});
    // The default 187.5 is the 1.875 on both outputs of rows 1 and 2, so both panned channels move
    // together.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x433B8000, 187.5),
                {{link(1, 25)}, {link(1, 26)}, {link(2, 25)}, {link(2, 26)}});
    // Row 7 starts silent to match this default of 0.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43BB8000, 375), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 196: EnvFol->Pan
void writeEnvFolPan(ZrnPreset& p) {
    // Row 2 delays by up to 50 ms (2205 samples), far under 524288.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 plays nothing at load; it mixes the input into row 1 at 1.75. Row 1 follows that
    // signal's envelope and pans row 2 at 1.5. Row 2 delays the input by the same 1102.5 samples
    // as the follower's TC and is the wet output. Row 0's own output levels double as the dry
    // path.
    writeTexts(p, kCategory, "EnvFol->Pan",
               "Pan sounds left/right according to their amplitude Envelope. PanMod Depth "
               "varies effect amount. Adjust L/R Offset as desired.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModMix, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3FE00000, 1.75), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, envelope follower over 1102.5 samples; mod A: pan into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcEnvFollow,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x4489D000, 1102.5),
        .filterFreq = F(0x41C80000, 25), .DCoffset = F(0x3E800000, 0.25),
        .phaseDist = F(0x3E800000, 0.25), .quant = F(0x41C80000, 25),
        .envFolFract = F(0x3F7FD6CF, 0.99937147),
        .mod = {kModPan, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 1102.5 samples; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x4489D000, 1102.5),
        .filterFreq = F(0x41C80000, 25), .DCoffset = F(0x3E800000, 0.25),
        .phaseDist = F(0x3E800000, 0.25), .quant = F(0x41C80000, 25),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are left off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The default 150 is row 1's Pan amount of 1.5; the 0–200 range allows up to 2.0.
    writeSlider(p, 0, "PanMod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x43160000, 150),
                {{link(1, 18)}});
    // The default 175 is the 1.75 Mix amount from row 0 into the follower row 1, so it scales the
    // level the follower sees. This in turn sets where the pan settles for a given loudness.
    writeSlider(p, 1, "L/R Pan Offset", F(0x00000000, 0), F(0x43C80000, 400), F(0x432F0000, 175),
                {{link(0, 18)}});
    // The default 25 puts TC 1102.5 (25 × 44.1) in rows 1 and 2, with filterFreq and quant at 25
    // and DCoffset and phaseDist at 0.25. Row 1's envFolFract 0.99937147 equals 0.5 raised to
    // 1/1102.5, the follower form stored for that TC. Linking row 2 keeps its delay equal to the
    // follower time.
    writeSlider(p, 2, "Time Const%", F(0x3F800000, 1), F(0x42480000, 50), F(0x41C80000, 25),
                {{link(1, 13)}, {link(2, 13)}});
    // This drives row 1's second process parameter (field 14). Its default 0 matches the unset
    // value in row 1, so loading changes nothing.
    writeSlider(p, 3, "EnvFol Thresh", F(0x00000000, 0), F(0x42C80000, 100), F(0x00000000, 0),
                {{link(1, 14)}});
    // The default 150 is the 1.5 on both outputs of row 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43160000, 150),
                {{link(2, 25)}, {link(2, 26)}});
    // This reuses row 0, whose output levels start at 0. Row 0 thus serves both as the follower's
    // feed and, when raised, as the undelayed dry signal.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(0, 25)}, {link(0, 26)}});
}

// 197: EnvFol->Pan Rate
void writeEnvFolPanRate(ZrnPreset& p) {
    // There is no Delay row (the envelope follower keeps its own time), so 1 sample is requested.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0 follows the input's envelope and mixes it into row 4. Row 4 adds a DC offset of 1 and
    // drives row 1's frequency at 3.5. Row 1's sine pans row 2, the wet output. Louder input
    // raises row 4's output and so the pan rate. Row 7 is the dry path.
    writeTexts(p, kCategory, "EnvFol->Pan Rate",
               "The rate at which the input is panned between left and right is modulated by "
               "the envelope of the signal; it pans faster as the signal gets louder.");
    // Row 0: stereo input, envelope follower over 661.5 samples; mod A: mix into row 4; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3ECCCCCC, 0.39999998),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x416FFFFF, 14.999999),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x416FFFFF, 14.999999), .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .mod = {kModMix, kModNone}, .dest = {4, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kHzRptsS = 1,
    });
    // Row 1: sine at 1.6000001 Hz, no process; mod A: pan into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FCCCCCE, 1.6000001),
        .mod = {kModPan, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kHzRptsS = 1,
    });
    // Row 4: no source, DC offset 1; mod A: frequency into row 1; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .DCoffset = F(0x3F800000, 1),
        .mod = {kModFreq, kModNone}, .dest = {1, 5},
        .modAmp = {F(0x40600000, 3.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3, 5 and 6 are unused; rows 0, 1, 2, 4 and 7 make the program.
    writeRowsOff(p, {3, 5, 6});
    // Row 1's base pan rate in Hz. The envelope path through row 4 then modulates this frequency
    // upward from the 1.6 Hz default.
    writeSlider(p, 0, "Pan Rate Hz", F(0x3F000000, 0.5), F(0x41000000, 8), F(0x3FCCCCCE, 1.6000001),
                {{link(1, 8)}});
    // The default 100 is row 1's Pan amount of 1.0, and up to 2.0 at the top of the range.
    writeSlider(p, 1, "Pan Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 18)}});
    // The default 14.999999 gives row 0 TC 661.5 (× 44.1), filterFreq and quant 14.999999, and
    // DCoffset and phaseDist 0.15. Its envFolFract 0.9989527 is 0.5 raised to 1/661.5.
    writeSlider(p, 2, "EnvFol Time ms",
                F(0x00000000, 0), F(0x41F00000, 30), F(0x416FFFFF, 14.999999),
                {{link(0, 13)}});
    // The default 350 is row 4's frequency-modulation amount of 3.5 into row 1. The range tops out
    // at 5.0, which sets how strongly loudness speeds the panning.
    writeSlider(p, 3, "Pan Rate Mod Depth",
                F(0x00000000, 0), F(0x43FA0000, 500), F(0x43AF0000, 350),
                {{link(4, 18)}});
    // The default 150 is the 1.5 on both outputs of row 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7's outputs start at 0, matching this default.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 198: EnvFol->Rotary
void writeEnvFolRotary(ZrnPreset& p) {
    // All three delays stay within 400 × 2/3 ms, about 11760 samples, inside 131072.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Row 0 follows the input envelope and raises the frequency of twin sines: row 1 at +12 Hz and
    // row 5 at −12 Hz. Row 1 sweeps row 2's low-pass cutoff and row 3's delay. Row 2 feeds row 3,
    // which outputs left. Row 5 does the same through rows 6 and 7 for the right. Row 4 adds a
    // fixed delayed dry copy. All eight rows are written, so there is no writeRowsOff call.
    writeTexts(p, kCategory, "EnvFol->Rotary",
               "The signal's envelope controls an LFO which sweeps the filter frequency and "
               "delay time, resulting in phase shifts, filter and panning fx.");
    // Row 0: stereo input, envelope follower over 7938.0005 samples; mod A: frequency into row 1;
    // mod B: frequency into row 5; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x45F81001, 7938.0005),
        .filterFreq = F(0x43340000, 180), .DCoffset = F(0x3FE66666, 1.8),
        .phaseDist = F(0x3FE66666, 1.8), .quant = F(0x43340000, 180),
        .envFolFract = F(0x3F7FFA47, 0.9999127),
        .mod = {kModFreq, kModFreq}, .dest = {1, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 12.000001 Hz, no process; mod A: filter frequency into row 2; mod B: delay
    // time into row 3; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x41400001, 12.000001),
        .mod = {kModFilterFrq, kModDelay}, .dest = {2, 3},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3A83126F, 0.001)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, low-pass at 2500 Hz; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 3, .freq = F(0x435BFFFC, 219.99994), .TC = F(0x47D75500, 110250),
        .filterFreq = F(0x451C4000, 2500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41C80000, 25), .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500),
        .mod = {kModMix, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 5292 samples; out left.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x45A56000, 5292),
        .filterFreq = F(0x42F00000, 120), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .mod = {kModNone, kModNone}, .dest = {2, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FCCCCCC, 1.5999999), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 5292 samples; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x45A56000, 5292),
        .filterFreq = F(0x42F00000, 120), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: sine at -12.000001 Hz, no process; mod A: filter frequency into row 6; mod B: delay
    // time into row 7; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xC1400001, -12.000001),
        .mod = {kModFilterFrq, kModDelay}, .dest = {6, 7},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3A83126F, 0.001)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: stereo input, low-pass at 2500 Hz; mod A: mix into row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .filterFreq = F(0x451C4000, 2500),
        .filterQ = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 5292 samples; out right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x45A56000, 5292),
        .filterFreq = F(0x42F00000, 120), .DCoffset = F(0x3F999999, 1.1999999),
        .phaseDist = F(0x3F999999, 1.1999999), .quant = F(0x42F00000, 120),
        .mod = {kModNone, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3FCCCCCC, 1.5999999)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // The 180 default gives row 0 TC 7938.0005 (180 × 44.1), and envFolFract 0.9999127 is 0.5
    // raised to 1/7938. The other three links scale by 0.6667, so rows 3, 4 and 7 get 120 ms: TC
    // 5292, DCoffset and phaseDist 1.2, filterFreq and quant 120. The delays thus stay at two
    // thirds of the follower time.
    writeSlider(p, 0, "EnvFol Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43340000, 180),
                {{link(0, 13)}, {link(4, 13), F(0x3F2AAAAB, 0.6666667)},
                 {link(3, 13), F(0x3F2AAAAB, 0.6666667)}, {link(7, 13), F(0x3F2AAAAB, 0.6666667)}});
    // Row 1 takes the 12 Hz default and the −1 scale gives row 5 −12 Hz. The two channel chains
    // therefore sweep in opposite phase as the rate changes.
    writeSlider(p, 1, "LFO Freq Hz",
                F(0x3F000000, 0.5), F(0x41C00000, 24), F(0x41400001, 12.000001),
                {{link(1, 8)}, {link(5, 8), F(0xBF800000, -1)}});
    // The default 40 sets the filter-frequency amount to 0.4 on both sines (field 18, mod A), so
    // the left and right filters sweep equally deep.
    writeSlider(p, 2, "FiltMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(1, 18)}, {link(5, 18)}});
    // The default 0.1 becomes the 0.001 delay amount on mod B of rows 1 and 5 (0.1 / 100). The 0–1
    // range gives at most 0.01.
    writeSlider(p, 3, "DelayMod Depth", F(0x00000000, 0), F(0x3F800000, 1), F(0x3DCCCCCD, 0.1),
                {{link(1, 21)}, {link(5, 21)}});
    // Only row 2 is linked: 2500 Hz there means TC 110250 (2500 × 44.1) and DCoffset and phaseDist
    // 25. Row 6 also low-passes at 2500 Hz but holds only filterFreq and filterQ. It keeps 2500
    // whatever this slider does.
    writeSlider(p, 4, "Lowpass Freq Hz",
                F(0x41F00000, 30), F(0x459C4000, 5000), F(0x451C4000, 2500),
                {{link(2, 13)}});
    // The default 160 is row 3's left level and row 7's right level, both 1.6. Each comb chain is
    // heard only on its own side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43A00000, 320), F(0x43200000, 160),
                {{link(3, 25)}, {link(7, 26)}});
    // The default 50 is the 0.5 on both outputs of row 4, the delayed dry copy.
    writeSlider(p, 6, "Delayed Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(4, 25)}, {link(4, 26)}});
}

// 199: In & Out of Phase
void writeInOutOfPhase(ZrnPreset& p) {
    // Only level changes and ring modulation happen here, so 1 sample is requested.
    writeHeader(p, {.maxDelaySamples = 1});
    // Rows 0 and 1 pass the left and right inputs at 0.7. Rows 2 and 3 are sines raised to a
    // power, starting at phase 1.5707964, that ring-modulate rows 0 and 1 with amounts −1 and +1.
    // The left ring factor starts inverted, and at 0 Hz row 2 stays at its starting phase, so the
    // left channel remains flipped.
    writeTexts(p, kCategory, "In & Out of Phase",
               "This periodically  inverts the phase of one or both channels. To keep one "
               "channel fixed, set its Rate slider to 0. Set Phases to either 100 or -100.");
    // Row 0: left input, no process; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1, .numAmpIns = {1, -30720},
    });
    // Row 1: right input, no process; out right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F333333, 0.7)},
        .kNoteBtnS = 1, .kHzRptsS = 1, .numAmpIns = {1, 1},
    });
    // Row 2: sine at 0 Hz, raised to the power 0.5; mod A: ring into row 0; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 3, .note = 9, .oct = 4, .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0x41B06667, 22.050001), .filterFreq = F(0x3F000000, 0.5),
        .DCoffset = F(0x3BA3D70A, 0.005), .phaseDist = F(0x3BA3D70A, 0.005),
        .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .mod = {kModRing, kModNone}, .dest = {0, 1},
        .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 3,
    });
    // Row 3: sine at 0.5 Hz, raised to the power 0.5; mod A: ring into row 1; silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 3, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .initPhase = F(0x3FC90FDB, 1.5707964), .TC = F(0x41B06667, 22.050001),
        .filterFreq = F(0x3F000000, 0.5), .DCoffset = F(0x3BA3D70A, 0.005),
        .phaseDist = F(0x3BA3D70A, 0.005), .quant = F(0x3F000000, 0.5), .power = F(0x3F000000, 0.5),
        .mod = {kModRing, kModNone}, .dest = {1, 4}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 3,
    });
    // Rows 4 to 7 are unused.
    writeRowsOff(p, {4, 5, 6, 7});
    // Row 2 omits freq, which holds the 0 default, so the left inversion stays fixed at load. Like
    // BPM Pan, rows with fBtn 3 take BPM / 60: the 360 maximum is 6 Hz.
    writeSlider(p, 0, "L Inversion Rate BPM",
                F(0x00000000, 0), F(0x43B40000, 360), F(0x00000000, 0),
                {{link(2, 8)}});
    // The 30 BPM default is row 3's 0.5 Hz (30 / 60), so the right channel flips periodically from
    // the start.
    writeSlider(p, 1, "R Inversion Rate BPM",
                F(0x00000000, 0), F(0x43B40000, 360), F(0x41F00000, 30),
                {{link(3, 8)}});
    // One exponent drives both sines. Rows 2 and 3 each hold the 0.5 default as power, TC
    // 22.050001, DCoffset and phaseDist 0.005, and filterFreq and quant 0.5.
    writeSlider(p, 2, "Raise to power", F(0x00000000, 0), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(2, 13)}, {link(3, 13)}});
    // The default −100 sets row 2's ring amount to −1.0. The help text asks for ±100, the two ends
    // of this range; values in between scale the ring factor rather than only flipping its sign.
    writeSlider(p, 3, "L Phase (+/-100)",
                F(0xC2C80000, -100), F(0x42C80000, 100), F(0xC2C80000, -100),
                {{link(2, 18)}});
    // The default +100 is row 3's ring amount of +1.0, so the right side starts uninverted.
    writeSlider(p, 4, "R Phase (+/-100)",
                F(0xC2C80000, -100), F(0x42C80000, 100), F(0x42C80000, 100),
                {{link(3, 18)}});
    // The default 70 is the 0.7 on row 0's left output and row 1's right output.
    writeSlider(p, 5, "Output Volume", F(0x00000000, 0), F(0x42F00000, 120), F(0x428C0000, 70),
                {{link(0, 25)}, {link(1, 26)}});
}

// 200: Modulated AutoPan
void writeModulatedAutoPan(ZrnPreset& p) {
    // There is no Delay row here, so 1 sample is requested.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0's slow sine (starting at phase π) frequency-modulates row 1's sine at 0.7. Row 1 pans
    // row 2, the wet stereo output, so the pan rate drifts around its base value. Row 7 is the dry
    // path.
    writeTexts(p, kCategory, "Modulated AutoPan",
               "The sine wave which pans a stereo selection between left and right is itself "
               "slowly frequency modulated.");
    // Row 0: sine at 0.39999998 Hz, no process; mod A: frequency into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3ECCCCCC, 0.39999998),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModFreq, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kHzRptsS = 1,
    });
    // Row 1: sine at 3.9999998 Hz, no process; mod A: pan into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x407FFFFF, 3.9999998),
        .mod = {kModPan, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3 to 6 are left off.
    writeRowsOff(p, {3, 4, 5, 6});
    // Row 1's base pan rate in Hz, which row 0 then modulates.
    writeSlider(p, 0, "Pan Rate Hz", F(0x3F000000, 0.5), F(0x41000000, 8), F(0x407FFFFF, 3.9999998),
                {{link(1, 8)}});
    // The default 100 is row 1's Pan amount of 1.0.
    writeSlider(p, 1, "Pan Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 18)}});
    // Row 0's frequency in Hz; the 0.1–1 Hz range keeps the modulation slower than the 0.5–8 Hz
    // pan.
    writeSlider(p, 2, "Pan Mod Rate Hz",
                F(0x3DCCCCCD, 0.1), F(0x3F800000, 1), F(0x3ECCCCCC, 0.39999998),
                {{link(0, 8)}});
    // The default 70 is row 0's frequency-modulation amount of 0.7 into row 1.
    writeSlider(p, 3, "Pan Mod Depth", F(0x00000000, 0), F(0x43480000, 200), F(0x428C0000, 70),
                {{link(0, 18)}});
    // The default 140 is the 1.4 on both outputs of row 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7 starts silent to match the default of 0.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 201: Mono Unlike Stereo
void writeMonoUnlikeStereo(ZrnPreset& p) {
    // Pure mixing needs no delay buffer.
    writeHeader(p, {.maxDelaySamples = 1});
    // Rows 0 and 1 only mix; their outputs are off. Row 4 (left out) gets 0.05 × L + 2 × R. Row 5
    // (right out) gets 0.05 × L − 2 × R. Summed to mono, the R terms cancel and 0.1 × L remains.
    // In stereo, the ±2 × R difference dominates.
    writeTexts(p, kCategory, "Mono Unlike Stereo",
               "Use this to encode audio so it will sound like the right input when mixed to "
               "stereo, but like the left input (at a low level) when mixed to mono.");
    // Row 0: left input, no process; mod A: mix into row 4; mod B: mix into row 5; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModMix}, .dest = {4, 5},
        .modAmp = {F(0x3D4CCCCB, 0.049999993), F(0x3D4CCCCB, 0.049999993)},
        .chanOutAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: right input, no process; mod A: mix into row 4; mod B: mix into row 5; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModMix}, .dest = {4, 5}, .modAmp = {F(0x40000000, 2), F(0xC0000000, -2)},
        .chanOutAmp = {F(0x00000000, 0), F(0x3F333333, 0.7)},
        .kHzRptsS = 1,
    });
    // Row 4: no source, no process (code 0); out left.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F800000, 1), F(0x00000000, 0)},
    });
    // Row 5: no source, no process (code 0); out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x3F800000, 1)},
    });
    // Rows 2, 3, 6 and 7 are unused.
    writeRowsOff(p, {2, 3, 6, 7});
    // The default 4.9999995 is the 0.05 on both of row 0's Mix amounts (fields 18 and 21). The
    // same sign on both sends L equally to both sides so it survives the mono sum. At 20 the
    // amounts reach 0.2.
    writeSlider(p, 0, "Left Input Level",
                F(0x00000000, 0), F(0x41A00000, 20), F(0x409FFFFF, 4.9999995),
                {{link(0, 18)}, {link(0, 21)}});
    // The default 200 sets row 1's mod A to +2 and, through the −1 scale, mod B to −2. The
    // opposite signs are what cancel R in the mono sum; without the −1, mono would carry 4 × R.
    writeSlider(p, 1, "Right Input Level", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(1, 18)}, {link(1, 21), F(0xBF800000, -1)}});
    // The default 100 is row 4's left level and row 5's right level, both 1.0.
    writeSlider(p, 2, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(4, 25)}, {link(5, 26)}});
}

// 202: M-S Decoder
void writeMSDecoder(ZrnPreset& p) {
    // Pure mixing needs no delay buffer.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0 (left input, mid M) goes to both sides at 0.75. Row 5 (right input, side S) mixes into
    // row 1 at the width amount w. Row 1 outputs +0.75 left and −0.75 right. Left is 0.75 (M + wS)
    // and right is 0.75 (M − wS). Feeding ordinary L/R gives sum and difference, which is why it
    // also encodes.
    writeTexts(p, kCategory, "M-S Decoder",
               "M/S Decoder (Also works as M/S Encoder). Converts mid-side coincident stereo "
               "microphone pair to left/right signals. Width normally = 100.");
    // Row 0: left input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3ECCCCCC, 0.39999998),
        .mod = {kModNone, kModNone}, .dest = {2, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kHzRptsS = 1,
    });
    // Row 1: no source, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModNone, kModNone}, .dest = {2, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0xBF400000, -0.75)},
        .kHzRptsS = 1,
    });
    // Row 5: right input, no process; mod A: mix into row 1; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .kHzRptsS = 1,
    });
    // Rows 2, 3, 4, 6 and 7 are left off.
    writeRowsOff(p, {2, 3, 4, 6, 7});
    // The default 100 is row 5's Mix amount of 1.0 into row 1. At 0 the side is dropped and both
    // outputs carry 0.75 M; at 300 the side is tripled.
    writeSlider(p, 0, "Stereo Width", F(0x00000000, 0), F(0x43960000, 300), F(0x42C80000, 100),
                {{link(5, 18)}});
    // The default 75 sets 0.75 on both row 0 outputs and row 1 left. The −1 scale keeps row 1
    // right at −0.75, the sign that makes the right channel M − S.
    writeSlider(p, 1, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42960000, 75),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26), F(0xBF800000, -1)}});
}

// 203: PingPong Echoes
void writePingPongEchoes(ZrnPreset& p) {
    // The 500 ms maximum is 22050 samples, within 131072.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Row 0 is the dry signal on both sides. Row 1 delays the left input and outputs it right. Row
    // 2 delays the right input and outputs it left. Each row also mixes into the other at 0.45, so
    // every repeat crosses sides again, alternating left and right.
    writeTexts(p, kCategory, "PingPong Echoes",
               "Stereo echoes ping-pong back and forth.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .initPhase = F(0x3F060A92, 0.5235988),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 16378.74 samples; mod A: mix into row 2; out right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x467FEAF6, 16378.74),
        .filterFreq = F(0x43B9B333, 371.4), .DCoffset = F(0x406DB22C, 3.7139997),
        .phaseDist = F(0x406DB22C, 3.7139997), .quant = F(0x43B9B333, 371.4),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3EE66666, 0.45), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: right input, delay of 16378.74 samples; mod A: mix into row 1; out left.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x467FEAF6, 16378.74),
        .filterFreq = F(0x43B9B333, 371.4), .DCoffset = F(0x406DB22C, 3.7139997),
        .phaseDist = F(0x406DB22C, 3.7139997), .quant = F(0x43B9B333, 371.4),
        .mod = {kModMix, kModNone}, .dest = {1, 3},
        .modAmp = {F(0x3EE66666, 0.45), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are unused.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // The 371.4 ms default is TC 16378.74 (371.4 × 44.1) in rows 1 and 2, with DCoffset and
    // phaseDist 3.714 and filterFreq and quant 371.4. Both sides share one echo time.
    writeSlider(p, 0, "Delay ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43B9B333, 371.4),
                {{link(1, 13)}, {link(2, 13)}});
    // The default 45 is the 0.45 Mix amount between rows 1 and 2, so each crossing scales an echo
    // by 0.45. The 0–180 range allows up to 1.8, above 1.0 per crossing.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43340000, 180), F(0x42340000, 45),
                {{link(1, 18)}, {link(2, 18)}});
    // Only row 1's right output and row 2's left output move, matching the side each delayed
    // channel lands on.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 26)}, {link(2, 25)}});
    // The default 100 is the 1.0 on both outputs of row 0.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(0, 25)}, {link(0, 26)}});
}

// 204: PingPong Echoes 2
void writePingPongEchoes2(ZrnPreset& p) {
    // The 600 ms maximum is 26460 samples, under 65536.
    writeHeader(p, {.maxDelaySamples = 65536});
    // Left chain: row 0 (left input) feeds row 1 (centre, both sides), which feeds row 2 (right),
    // which feeds row 3 (left). Row 3 feeds back into row 1. The right chain mirrors it: row 4 to
    // row 5 (centre), row 6 (left) and row 7 (right), with row 7 feeding back into row 5. At the
    // defaults one loop scales by 0.5 × 0.5 × 1.5 = 0.375.
    writeTexts(p, kCategory, "PingPong Echoes 2",
               "Left channel ping-pongs from left, to center, to right, back to left, and so "
               "on. Likewise for the right. Setting Feedback to 0 stops it after one cycle.");
    // Row 0: left input, no process; mod A: mix into row 1; out left.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .initPhase = F(0x3F060A92, 0.5235988),
        .mod = {kModMix, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x40333333, 2.8), F(0x3FCCCCCC, 1.5999999)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 26460.002 samples; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .mod = {kModMix, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FFD6389, 1.9796001), F(0x3FFD6389, 1.9796001)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 26460.002 samples; mod A: mix into row 3; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .mod = {kModMix, kModNone}, .dest = {3, 3},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3FCCCCCC, 1.5999999), F(0x40333333, 2.8)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 26460.002 samples; mod A: mix into row 1; out left.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .mod = {kModMix, kModNone}, .dest = {1, 4},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x40333333, 2.8), F(0x40C00000, 6)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: right input, no process; mod A: mix into row 5; out right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModMix, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x40333333, 2.8)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 26460.002 samples; mod A: mix into row 6; out left and right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .mod = {kModMix, kModNone}, .dest = {6, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FFD6389, 1.9796001), F(0x3FFD6389, 1.9796001)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 26460.002 samples; mod A: mix into row 7; out left.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .mod = {kModMix, kModNone}, .dest = {7, 3},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x40333333, 2.8), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 26460.002 samples; mod A: mix into row 5; out right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46CEB801, 26460.002),
        .filterFreq = F(0x44160000, 600), .DCoffset = F(0x40C00000, 6),
        .phaseDist = F(0x40C00000, 6), .quant = F(0x44160000, 600),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40C00000, 6), F(0x40333333, 2.8)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // The default equals the 600 ms maximum. All six Delay rows hold TC 26460.002 (600 × 44.1),
    // DCoffset and phaseDist 6, and filterFreq and quant 600.
    writeSlider(p, 0, "Delay ms", F(0x00000000, 0), F(0x44160000, 600), F(0x44160000, 600),
                {{link(1, 13)}, {link(2, 13)}, {link(3, 13)}, {link(5, 13)}, {link(6, 13)},
                 {link(7, 13)}});
    // The default 50 sets mod A to 0.5 on every hop except the two loop-closing rows 3 and 7,
    // which belong to Feedback.
    writeSlider(p, 1, "Feed- forward", F(0x00000000, 0), F(0x42960000, 75), F(0x42480000, 50),
                {{link(0, 18)}, {link(1, 18)}, {link(2, 18)}, {link(4, 18)}, {link(5, 18)},
                 {link(6, 18)}});
    // The default 150 is mod A of 1.5 on rows 3 and 7, the only links back to rows 1 and 5. At 0
    // each chain stops after row 3 or row 7, as the help text says.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(3, 18)}, {link(7, 18)}});
    // The default 280 sets 2.8 on the side rows 2, 3, 6 and 7. The centre rows 1 and 5 are scaled
    // by 0.707 on both outputs, giving 1.9796 (2.8 × 0.707). Since 0.707² + 0.707² ≈ 1, a centred
    // echo carries about the power of one side.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x438C0000, 280),
                {{link(2, 26)}, {link(1, 25), F(0x3F34FDF4, 0.707)},
                 {link(1, 26), F(0x3F34FDF4, 0.707)}, {link(3, 25)},
                 {link(5, 25), F(0x3F34FDF4, 0.707)}, {link(5, 26), F(0x3F34FDF4, 0.707)},
                 {link(6, 25)}, {link(7, 26)}});
    // The default 280 is row 0's left and row 4's right level, both 2.8.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x438C0000, 280),
                {{link(0, 25)}, {link(4, 26)}});
}

// 205: PitchTrack->Pan
void writePitchTrackPan(ZrnPreset& p) {
    // Row 2's 1323-sample delay is far under 262144.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Row 0 tracks the input pitch and mixes its output into row 1 at 99. Row 1 adds a DC offset
    // of −0.9 and pans row 2 with the sum. Row 2 delays the input by 1323 samples, equal to row
    // 0's pitchTrackInt, and is the wet output. Row 7 is the dry path.
    writeTexts(p, kCategory, "PitchTrack->Pan",
               "Pan monophonic sounds left/right according to their pitch. PanMod varies effect "
               "amount. Adjust L/R skew - negative skews to left.");
    // Row 0: stereo input, pitch tracker; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcPitchTrack,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x45CEB802, 6615.001),
        .filterFreq = F(0x43160001, 150.00002), .DCoffset = F(0x3FC00001, 1.5000001),
        .phaseDist = F(0x3FC00001, 1.5000001), .quant = F(0x43160001, 150.00002),
        .pitchTrackInt = F(0x44A56000, 1323), .pitchTrackLow = 294, .pitchTrackHigh = 147,
        .mod = {kModMix, kModNone}, .dest = {1, 1}, .modAmp = {F(0x42C60000, 99), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, DC offset -0.9; mod A: pan into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0xC5781001, -3969.0002),
        .filterFreq = F(0xC2B40000, -90), .DCoffset = F(0xBF666666, -0.9),
        .phaseDist = F(0xBF666666, -0.9), .quant = F(0xC2B40000, -90),
        .mod = {kModPan, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, delay of 1323 samples; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x44A56000, 1323),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3 to 6 are unused.
    writeRowsOff(p, {3, 4, 5, 6});
    // The 150 Hz default fills row 0's first process parameter: TC 6615.001 (× 44.1), filterFreq
    // and quant 150.00002, DCoffset and phaseDist 1.5. pitchTrackLow is 294, which is 44100 / 150,
    // the longest period in samples.
    writeSlider(p, 0, "PitchTrk Lo hz",
                F(0x42480000, 50), F(0x43960000, 300), F(0x43160001, 150.00002),
                {{link(0, 13)}});
    // The 300 Hz default matches pitchTrackHigh 147 (44100 / 300) through field 14. The highest
    // frequency is stored as the shortest period.
    writeSlider(p, 1, "PitchTrk  Hi hz", F(0x43160000, 150), F(0x43FA0000, 500), F(0x43960000, 300),
                {{link(0, 14)}});
    // The 30 ms default is pitchTrackInt 1323 (30 × 44.1) through field 11. Row 2's delay also
    // sits at 1323 but is not linked, so it stays there when this slider moves.
    writeSlider(p, 2, "PtchTrk Int ms", F(0x41A00000, 20), F(0x42480000, 50), F(0x41F00000, 30),
                {{link(0, 11)}});
    // The default 9900 is row 0's Mix amount of 99 into row 1; the 12000 maximum is 120.
    writeSlider(p, 3, "Pan Mod Depth", F(0x00000000, 0), F(0x463B8000, 12000), F(0x461AB000, 9900),
                {{link(0, 18)}});
    // The −90 default appears in row 1 as DCoffset and phaseDist −0.9, TC −3969.0002 (−90 × 44.1),
    // and filterFreq and quant −90. Negative values keep every form. The range ends at 0, so the
    // offset can only skew toward one side.
    writeSlider(p, 4, "L/R Skew", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC2B40000, -90),
                {{link(1, 13)}});
    // The default 200 is the 2.0 on both outputs of row 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7 starts silent to match this default.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 206: PsychoAcoustic Pan
void writePsychoAcousticPan(ZrnPreset& p) {
    // The 400 maximum on each delay is 17640 samples, under 131072.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Row 0 (1 Hz) modulates the delay of row 1, which carries the left input. Row 4 (1.3 Hz)
    // modulates the delay of row 5, which carries the right input. The two unequal rates make the
    // time offset between the channels drift rather than repeat every cycle.
    writeTexts(p, kCategory, "PsychoAcoustic Pan",
               "This does psycho-acoustic panning by varying the phase and delay between the "
               "two channels. Best with held chords and headphones.");
    // Row 0: sine at 1 Hz, no process; mod A: delay time into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3B03126E, 0.0019999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 8820 samples; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40E00000, 7), .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .mod = {kModNone, kModNone}, .dest = {0, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F266666, 0.65), F(0x40000000, 2)},
        .kHzRptsS = 1,
    });
    // Row 4: sine at 1.3 Hz, no process; mod A: delay time into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3FA66666, 1.3),
        .mod = {kModDelay, kModNone}, .dest = {5, 5},
        .modAmp = {F(0x3B03126E, 0.0019999999), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: right input, delay of 8820 samples; out right.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440), .TC = F(0x4609D000, 8820),
        .filterFreq = F(0x43480000, 200), .DCoffset = F(0x40000000, 2),
        .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .mod = {kModNone, kModNone}, .dest = {4, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F266666, 0.65)},
        .kHzRptsS = 1,
    });
    // Rows 2, 3, 6 and 7 are left off.
    writeRowsOff(p, {2, 3, 6, 7});
    // Row 0's rate in Hz, which sets how fast the left delay is swept.
    writeSlider(p, 0, "Pan Rate 1 hz", F(0x3E4CCCCD, 0.2), F(0x40800000, 4), F(0x3F800000, 1),
                {{link(0, 8)}});
    // Row 4's rate in Hz. Its 0.1–2.2 Hz range differs from slider 0, so the two sweeps can be set
    // apart.
    writeSlider(p, 1, "Pan Rate 2 hz",
                F(0x3DCCCCCD, 0.1), F(0x400CCCCC, 2.1999998), F(0x3FA66666, 1.3),
                {{link(4, 8)}});
    // The default 0.2 is the 0.002 delay amount (0.2 / 100) on both sines, so both channels sweep
    // equally deep.
    writeSlider(p, 2, "DelayMod Depth",
                F(0x00000000, 0), F(0x41A00000, 20), F(0x3E4CCCCC, 0.19999999),
                {{link(0, 18)}, {link(4, 18)}});
    // The default 200 gives row 1 TC 8820 (200 × 44.1), DCoffset and phaseDist 2, and filterFreq
    // and quant 200.
    writeSlider(p, 3, "Delay Time 1", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(1, 13)}});
    // Same forms as Delay Time 1, on row 5. Setting the two delays unequal adds a fixed offset
    // between the channels.
    writeSlider(p, 4, "Delay Time 2", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(5, 13)}});
    // The default 65 is row 1's left and row 5's right level, both 0.65.
    writeSlider(p, 5, "Output Volume", F(0x00000000, 0), F(0x43480000, 200), F(0x42820000, 65),
                {{link(1, 25)}, {link(5, 26)}});
}

// 207: Random Pan
void writeRandomPan(ZrnPreset& p) {
    // Sample-and-hold and the filter need no delay buffer.
    writeHeader(p, {.maxDelaySamples = 1});
    // Row 0 holds noise values every 2205 samples and mixes them into row 1. Row 1 low-passes the
    // steps at about 2 Hz and pans row 2, the wet output, at 2.5. Row 7 is the dry path.
    writeTexts(p, kCategory, "Random Pan",
               "This samples white noise, lowpasses it, and uses the resulting signal to "
               "randomly pan the source signal left and right.");
    // Row 0: noise at 0.5 Hz, sample and hold every 2205 samples; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcSampHold,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5), .TC = F(0x4509D000, 2205),
        .filterFreq = F(0x42480000, 50), .DCoffset = F(0x3F000000, 0.5),
        .phaseDist = F(0x3F000000, 0.5), .quant = F(0x42480000, 50),
        .mod = {kModMix, kModNone}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F000000, 0.5)},
        .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 1.9999998 Hz; mod A: pan into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40E00000, 7), .TC = F(0x42B06666, 88.2),
        .filterFreq = F(0x3FFFFFFE, 1.9999998), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3CA3D709, 0.019999998), .phaseDist = F(0x3CA3D709, 0.019999998),
        .quant = F(0x3FFFFFFE, 1.9999998),
        .mod = {kModPan, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x40200000, 2.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .mod = {kModNone, kModNone}, .dest = {1, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FD99999, 1.6999999), F(0x3FD99999, 1.6999999)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3 to 6 are unused.
    writeRowsOff(p, {3, 4, 5, 6});
    // The 50 ms default is row 0's TC 2205 (50 × 44.1), with filterFreq and quant 50 and DCoffset
    // and phaseDist 0.5. Shorter times make the held values change more often.
    writeSlider(p, 0, "S/H Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 13)}});
    // The 1.9999998 Hz default is row 1's TC 88.2 (× 44.1) and DCoffset and phaseDist 0.02. A
    // lower cutoff smooths the held steps into slower drifts.
    writeSlider(p, 1, "Lowpass Freq Hz",
                F(0x3DCCCCCD, 0.1), F(0x40800000, 4), F(0x3FFFFFFE, 1.9999998),
                {{link(1, 13)}});
    // Field 14 here is row 1's filterQ, whose default is 1.
    writeSlider(p, 2, "Lowpass Q", F(0x00000000, 0), F(0x40000000, 2), F(0x3F800000, 1),
                {{link(1, 14)}});
    // The default 250 is row 1's Pan amount of 2.5; up to 5.0 at the top of the range.
    writeSlider(p, 3, "PanMod Depth", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(1, 18)}});
    // The default 170 is the 1.7 on both outputs of row 2.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x432A0000, 170),
                {{link(2, 25)}, {link(2, 26)}});
    // Row 7's outputs start at 0, matching this default.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43C80000, 400), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 208: Stereo Sim
void writeStereoSim(ZrnPreset& p) {
    // The comb delay stays at 12 ms or less (529.2 samples), under 262144.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Row 0 feeds the input to row 1, which low-passes it and outputs the low band to both sides.
    // Row 1 also mixes into row 2 at −1, removing that band from row 2's input copy. Row 2 sends
    // the rest into Delay row 3 and direct row 4. Row 5 (left) gets 1.5 × (direct + delayed); row
    // 6 (right) gets 1.5 × (direct − delayed).
    writeTexts(p, kCategory, "Stereo Sim",
               "Stereo simulation: Sums both source channels, sends LF to both sides, applies "
               "mono compatible stereo effect on HF.");
    // Row 0: stereo input, no process; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = -3, .freq = F(0x40000000, 2),
        .mod = {kModMix, kModNone}, .dest = {1, 2},
        .modAmp = {F(0x3F400000, 0.75), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 80 Hz; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .oct = -1, .freq = F(0x4102D010, 8.1757965), .TC = F(0x455C8001, 3528.0002),
        .filterFreq = F(0x42A00000, 80), .filterQ = F(0x41200000, 10),
        .DCoffset = F(0x3F4CCCCC, 0.79999995), .phaseDist = F(0x3F4CCCCC, 0.79999995),
        .quant = F(0x42A00000, 80),
        .mod = {kModMix, kModNone}, .dest = {2, 1}, .modAmp = {F(0xBF800000, -1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: stereo input, no process; mod A: mix into row 3; mod B: mix into row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 2, .note = 9, .freq = F(0x4023616F, 2.5528219),
        .mod = {kModMix, kModMix}, .dest = {3, 4}, .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 2,
    });
    // Row 3: no source, delay of 264.6 samples; mod A: mix into row 5; mod B: mix into row 6;
    // silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 10, .oct = 1, .freq = F(0x44160000, 600), .TC = F(0x43844CCD, 264.6),
        .filterFreq = F(0x40C00000, 6), .DCoffset = F(0x3D75C28F, 0.06),
        .phaseDist = F(0x3D75C28F, 0.06), .quant = F(0x40C00000, 6),
        .mod = {kModMix, kModMix}, .dest = {5, 6},
        .modAmp = {F(0x3FC00000, 1.5), F(0xBFC00000, -1.5)},
        .chanOutAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .kHzRptsS = 1,
    });
    // Row 4: no source, no process; mod A: mix into row 5; mod B: mix into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43D68000, 429),
        .mod = {kModMix, kModMix}, .dest = {5, 6},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kHzRptsS = 1,
    });
    // Row 5: no source, no process; out left.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x433B0000, 187),
        .mod = {kModNone, kModNone}, .dest = {3, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x40000000, 2)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x40000000, 2), F(0x3FC00000, 1.5)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Only row 7 is unused; rows 0 to 6 all take part.
    writeRowsOff(p, {7});
    // The 6 ms default is row 3's TC 264.6 (6 × 44.1), with DCoffset and phaseDist 0.06.
    writeSlider(p, 0, "Combs (ms)", F(0x40000000, 2), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(3, 13)}});
    // The default 90 is row 2's 0.9 Mix into the Delay row 3. Row 2's 1.0 into the direct row 4 is
    // not linked, so width changes only the delayed part. Since rows 5 and 6 take it with opposite
    // signs, their sum cancels it whatever the width.
    writeSlider(p, 1, "Width", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(2, 18)}});
    // The default 75 is row 0's Mix amount of 0.75 into the low-pass row.
    writeSlider(p, 2, "Input Trim", F(0x41600000, 14), F(0x42FA0000, 125), F(0x42960000, 75),
                {{link(0, 18)}});
    // The 80 Hz default gives row 1 TC 3528.0002 (80 × 44.1), DCoffset and phaseDist 0.8, and
    // quant 80.
    writeSlider(p, 3, "hz Cutoff", F(0x41A00000, 20), F(0x42FA0000, 125), F(0x42A00000, 80),
                {{link(1, 13)}});
    // The default 150 sets 1.5 on row 1's two outputs, row 5 left and row 6 right. The low band
    // and the widened part stay balanced as the slider moves.
    writeSlider(p, 4, "Output Volume", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(1, 25)}, {link(1, 26)}, {link(5, 25)}, {link(6, 26)}});
}

// 209: Stereo Width
void writeStereoWidth(ZrnPreset& p) {
    // Pure mixing needs no delay buffer.
    writeHeader(p, {.maxDelaySamples = 1});
    // Rows 0 (L) and 4 (R) mix into row 1 as mid, 1.414 (L + R), and into row 5 as side, 1.414 (L
    // − R). Row 5 passes the side into row 6 at the width amount w. Outputs are 0.6 × mid ± 0.6 ×
    // w × side. At w = 1, left is 0.6 × 2.828 × L ≈ 1.70 L.
    writeTexts(p, kCategory, "Stereo Width",
               "Stereo Width control, using an M-S encoder and decoder, with a gain in the Side "
               "channel path. Set Width <100 to decrease, >100 to increase.");
    // Row 0: left input, no process; mod A: mix into row 1; mod B: mix into row 5; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModMix, kModMix}, .dest = {1, 5},
        .modAmp = {F(0x3FB4FDF3, 1.4139999), F(0x3FB4FDF3, 1.4139999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {4, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F19999B, 0.6000001), F(0x3F19999B, 0.6000001)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: right input, no process; mod A: mix into row 1; mod B: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModMix, kModMix}, .dest = {1, 5},
        .modAmp = {F(0x3FB4FDF3, 1.4139999), F(0xBFB4FDF3, -1.4139999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, no process; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x40400000, 3), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, no process; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988),
        .mod = {kModNone, kModNone}, .dest = {3, 3}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F19999B, 0.6000001), F(0xBF19999B, -0.6000001)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 2, 3 and 7 are unused.
    writeRowsOff(p, {2, 3, 7});
    // The default 300 is row 5's Mix amount of 3.0 into row 6, tripling the side signal. 100
    // leaves the image as it was and 0 gives mono.
    writeSlider(p, 0, "Stereo Width", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43960000, 300),
                {{link(5, 18)}});
    // The default 60.000008 sets 0.6000001 on row 1's outputs and row 6 left. The −1 scale keeps
    // row 6 right at −0.6000001, the subtraction that rebuilds the right channel.
    writeSlider(p, 1, "Output Volume",
                F(0x00000000, 0), F(0x42F00000, 120), F(0x42700002, 60.000008),
                {{link(1, 25)}, {link(1, 26)}, {link(6, 25)}, {link(6, 26), F(0xBF800000, -1)}});
}

// 210: VariBand CrossPan
void writeVariBandCrossPan(ZrnPreset& p) {
    // Filters and panning need no delay buffer.
    writeHeader(p, {.maxDelaySamples = 1});
    // Rows 0 and 1 split the input into a low and a high band at the same cutoff, each output to
    // both sides. Row 2's sine pans row 0 at +1 and row 1 at −1, so the bands move in opposite
    // directions. Row 6's slow sine, starting at phase π, modulates row 2's rate. Row 7 is the dry
    // path.
    writeTexts(p, kCategory, "VariBand CrossPan",
               "The signal is split into 2 frequency bands which are crosspanned. The crosspan "
               "LFO rate is slowly modulated by the LFO Mod Freq.");
    // Row 0: stereo input, low-pass at 500.00803 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, high-pass at 500.00803 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE66666, 1.8), F(0x3FE66666, 1.8)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: sine at 6.0000005 Hz, no process; mod A: pan into row 0; mod B: pan into row 1;
    // silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00001, 6.0000005),
        .mod = {kModPan, kModPan}, .dest = {0, 1}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: sine at 0.29999998 Hz, no process; mod A: frequency into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E999999, 0.29999998),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModFreq, kModNone}, .dest = {2, 3},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3, 4 and 5 are left off.
    writeRowsOff(p, {3, 4, 5});
    // One cutoff for both rows keeps the bands meeting at one frequency. At 500.00803 Hz each
    // holds TC 22050.355 (× 44.1), DCoffset and phaseDist 5.00008, and quant 500.00803.
    writeSlider(p, 0, "Cutoff Freq Hz",
                F(0x40800000, 4), F(0x447A0000, 1000), F(0x43FA0107, 500.00803),
                {{link(0, 13)}, {link(1, 13)}});
    // Field 14 is filterQ on both filter rows, 1.0 at the default.
    writeSlider(p, 1, "Filter Q", F(0x3F800000, 1), F(0x41200000, 10), F(0x3F800000, 1),
                {{link(0, 14)}, {link(1, 14)}});
    // Row 2's crosspan rate in Hz, before row 6's modulation.
    writeSlider(p, 2, "LFO Rate Hz",
                F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x40C00001, 6.0000005),
                {{link(2, 8)}});
    // Row 6's frequency in Hz, the rate at which the crosspan speed itself rises and falls.
    writeSlider(p, 3, "LFO Mod Freq Hz",
                F(0x3DCCCCCD, 0.1), F(0x40000000, 2), F(0x3E999999, 0.29999998),
                {{link(6, 8)}});
    // The default 50 is row 6's frequency-modulation amount of 0.5 into row 2.
    writeSlider(p, 4, "LFO Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(6, 18)}});
    // The default 180 is the 1.8 on all four band outputs, so both bands scale together.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43B40000, 360), F(0x43340000, 180),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Row 7's levels start at 0, matching this default.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43B40000, 360), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 211: VariBand CrossPan 2
void writeVariBandCrossPan2(ZrnPreset& p) {
    // Filters and panning need no delay buffer.
    writeHeader(p, {.maxDelaySamples = 1});
    // The same band split and crosspan as VariBand CrossPan, with Q 5.005 on both filters. Row 5's
    // 0.3 Hz sine also sweeps both filters' cutoff by the same +0.3, so the split point moves with
    // the bands. Row 6 (phase π) modulates row 2's pan rate.
    writeTexts(p, kCategory, "VariBand CrossPan 2",
               "Two frequency bands are crosspanned at a rate which is slowly modulated by the "
               "LFO Mod Freq. The Cutoff Freq is also modulated.");
    // Row 0: stereo input, low-pass at 500.00803 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x40A028F6, 5.005),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, high-pass at 500.00803 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x40A028F6, 5.005),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F666666, 0.9), F(0x3F666666, 0.9)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: sine at 6 Hz, no process; mod A: pan into row 0; mod B: pan into row 1; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00000, 6),
        .mod = {kModPan, kModPan}, .dest = {0, 1}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 5: sine at 0.3 Hz, no process; mod A: filter frequency into row 0; mod B: filter
    // frequency into row 1; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E99999A, 0.3),
        .mod = {kModFilterFrq, kModFilterFrq}, .dest = {0, 1},
        .modAmp = {F(0x3E99999A, 0.3), F(0x3E99999A, 0.3)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: sine at 0.3 Hz, no process; mod A: frequency into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E99999A, 0.3),
        .initPhase = F(0x40490FDB, 3.1415927),
        .mod = {kModFreq, kModNone}, .dest = {2, 3},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 3 and 4 are unused.
    writeRowsOff(p, {3, 4});
    // This sets the centre of the cutoff sweep that row 5 applies to both filters.
    writeSlider(p, 0, "Cutoff Freq Hz",
                F(0x40800000, 4), F(0x447A0000, 1000), F(0x43FA0107, 500.00803),
                {{link(0, 13)}, {link(1, 13)}});
    // The 5.005 default is the filterQ written into rows 0 and 1.
    writeSlider(p, 1, "Filter Q", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A028F6, 5.005),
                {{link(0, 14)}, {link(1, 14)}});
    // Row 2's crosspan rate in Hz; the range here runs 0.3–12 Hz.
    writeSlider(p, 2, "LFO Rate Hz", F(0x3E99999A, 0.3), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(2, 8)}});
    // Rows 5 and 6 share this frequency, so the cutoff sweep and the rate sweep keep one speed.
    writeSlider(p, 3, "LFO Mod Freq Hz",
                F(0x3DCCCCCD, 0.1), F(0x3F199999, 0.59999996), F(0x3E99999A, 0.3),
                {{link(5, 8)}, {link(6, 8)}});
    // The default 50 puts 0.5 on row 6's rate modulation. With the 0.6 scale, row 5's two filter
    // amounts become 0.3 each (0.6 × 50 / 100), keeping the filter depth at 60% of the rate depth.
    writeSlider(p, 4, "LFO&Filt Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(6, 18)}, {link(5, 18), F(0x3F19999A, 0.6)},
                 {link(5, 21), F(0x3F19999A, 0.6)}});
    // The default 90 is the 0.9 on all four band outputs.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x42B40000, 90),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Row 7 starts silent to match this default.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 212: VariBand EnvFol CrossPan
void writeVariBandEnvFolCrossPan(ZrnPreset& p) {
    // There is no Delay row, so 1 sample is requested.
    writeHeader(p, {.maxDelaySamples = 1});
    // The bands and crosspan match VariBand CrossPan. Here row 6 follows the input envelope and
    // mixes it into row 7 at about 2.0. Row 7 adds a DC offset of 1 and modulates row 2's pan rate
    // at 0.5. Row 3, not row 7, is the zero-level dry path.
    writeTexts(p, kCategory, "VariBand EnvFol CrossPan",
               "The signal is split into 2 frequency bands which are crosspanned. The crosspan "
               "LFO rate is modulated at a rate based on the signal's envelope.");
    // Row 0: stereo input, low-pass at 500.00803 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, high-pass at 500.00803 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40400000, 3), F(0x40400000, 3)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: sine at 6.0000005 Hz, no process; mod A: pan into row 0; mod B: pan into row 1;
    // silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00001, 6.0000005),
        .mod = {kModPan, kModPan}, .dest = {0, 1},
        .modAmp = {F(0x3EFFFFFE, 0.49999994), F(0xBEFFFFFE, -0.49999994)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 3: stereo input, no process (code 0); out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Row 6: stereo input, envelope follower over 661.5 samples; mod A: mix into row 7; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E999999, 0.29999998),
        .initPhase = F(0x40490FDB, 3.1415927), .TC = F(0x44256000, 661.5),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .mod = {kModMix, kModNone}, .dest = {7, 3},
        .modAmp = {F(0x3FFFFFFE, 1.9999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 7: no source, DC offset 1; mod A: frequency into row 2; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .DCoffset = F(0x3F800000, 1),
        .mod = {kModFreq, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F000000, 0.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 4 and 5 are left off.
    writeRowsOff(p, {4, 5});
    // Both filter rows share the cutoff: TC 22050.355 and DCoffset and phaseDist 5.00008 at the
    // default.
    writeSlider(p, 0, "Cutoff Freq Hz",
                F(0x40800000, 4), F(0x447A0000, 1000), F(0x43FA0107, 500.00803),
                {{link(0, 13)}, {link(1, 13)}});
    // Row 2's base crosspan rate in Hz.
    writeSlider(p, 1, "LFO Rate Hz",
                F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x40C00001, 6.0000005),
                {{link(2, 8)}});
    // The default 49.999996 sets row 2's mod A to +0.49999994. The −1 scale on field 21 keeps mod
    // B at −0.49999994, so the bands keep panning in opposite directions.
    writeSlider(p, 2, "Pan Mod Depth %",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x4247FFFF, 49.999996),
                {{link(2, 18)}, {link(2, 21), F(0xBF800000, -1)}});
    // The default 199.99998 is row 6's Mix amount of 1.9999998 into row 7; up to 4.0 at the top of
    // the range.
    writeSlider(p, 3, "Env. Fol Depth %",
                F(0x00000000, 0), F(0x43C80000, 400), F(0x4347FFFF, 199.99998),
                {{link(6, 18)}});
    // The default 50 is row 7's frequency-modulation amount of 0.5 into row 2.
    writeSlider(p, 4, "LFO Freq Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(7, 18)}});
    // The default 300 is the 3.0 on all four band outputs; this range reaches 600, twice Dry
    // Mix's.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // This links row 3, the dry row in this program, whose levels start at 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 213: VariBand EnvFol CrossPan 2
void writeVariBandEnvFolCrossPan2(ZrnPreset& p) {
    // There is no Delay row, so 1 sample is requested.
    writeHeader(p, {.maxDelaySamples = 1});
    // The bands (Q 5.005) and crosspan match VariBand CrossPan 2. Both sweeps follow the input
    // envelope instead of a sine. Row 4's follower mixes at 2.0 into rows 5 and 6, which add DC
    // offset 1. Row 5 drives both cutoffs at 0.3 and row 6 drives row 2's rate at 0.5. Row 7 is
    // the dry path.
    writeTexts(p, kCategory, "VariBand EnvFol CrossPan 2",
               "Two frequency bands are crosspanned at a rate which is slowly modulated by the "
               "LFO Mod Freq. The Cutoff Freq is also modulated.");
    // Row 0: stereo input, low-pass at 500.00803 Hz; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x40A028F6, 5.005),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {1, 1}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F7851EB, 0.96999997), F(0x3F7851EB, 0.96999997)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, high-pass at 500.00803 Hz; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcHighPass,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x46AC44B6, 22050.355),
        .filterFreq = F(0x43FA0107, 500.00803), .filterQ = F(0x40A028F6, 5.005),
        .DCoffset = F(0x40A000A8, 5.00008), .phaseDist = F(0x40A000A8, 5.00008),
        .quant = F(0x43FA0107, 500.00803),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F7851EB, 0.96999997), F(0x3F7851EB, 0.96999997)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: sine at 6 Hz, no process; mod A: pan into row 0; mod B: pan into row 1; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40C00000, 6),
        .mod = {kModPan, kModPan}, .dest = {0, 1}, .modAmp = {F(0x3F800000, 1), F(0xBF800000, -1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 4: stereo input, envelope follower over 661.5 samples; mod A: mix into row 5; mod B: mix
    // into row 6; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcEnvFollow,
        .note = 9, .oct = 4, .freq = F(0x43DBFFFC, 439.99988), .TC = F(0x44256000, 661.5),
        .envFolFract = F(0x3F7FBB5D, 0.9989527),
        .mod = {kModMix, kModMix}, .dest = {5, 6}, .modAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kNoteBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, DC offset 1; mod A: filter frequency into row 0; mod B: filter frequency
    // into row 1; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E99999A, 0.3), .DCoffset = F(0x3F800000, 1),
        .mod = {kModFilterFrq, kModFilterFrq}, .dest = {0, 1},
        .modAmp = {F(0x3E999999, 0.29999998), F(0x3E999999, 0.29999998)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 6: no source, DC offset 1; mod A: frequency into row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDCOffset,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E99999A, 0.3),
        .initPhase = F(0x40490FDB, 3.1415927), .DCoffset = F(0x3F800000, 1),
        .mod = {kModFreq, kModNone}, .dest = {2, 3},
        .modAmp = {F(0x3EFFFFFE, 0.49999994), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process (code 0); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = 0,
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Only row 3 is unused.
    writeRowsOff(p, {3});
    // This sets the centre of the envelope-driven cutoff sweep on both filter rows.
    writeSlider(p, 0, "Cutoff Freq Hz",
                F(0x40800000, 4), F(0x447A0000, 1000), F(0x43FA0107, 500.00803),
                {{link(0, 13)}, {link(1, 13)}});
    // The 5.005 default is the filterQ of rows 0 and 1.
    writeSlider(p, 1, "Filter Q", F(0x3F800000, 1), F(0x41200000, 10), F(0x40A028F6, 5.005),
                {{link(0, 14)}, {link(1, 14)}});
    // Row 2's base crosspan rate in Hz, before row 6 adds to it.
    writeSlider(p, 2, "LFO Rate Hz", F(0x3E99999A, 0.3), F(0x41400000, 12), F(0x40C00000, 6),
                {{link(2, 8)}});
    // The default 49.999996 is row 6's 0.49999994 into row 2's rate. The 0.6 scale gives row 5's
    // two cutoff amounts 0.29999998, so the filter depth stays at 60% of the rate depth.
    writeSlider(p, 3, "LFO&Filt Depth",
                F(0x00000000, 0), F(0x42C80000, 100), F(0x4247FFFF, 49.999996),
                {{link(6, 18)}, {link(5, 18), F(0x3F19999A, 0.6)},
                 {link(5, 21), F(0x3F19999A, 0.6)}});
    // The default 97 is the 0.96999997 on all four band outputs.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42C20000, 97),
                {{link(0, 25)}, {link(0, 26)}, {link(1, 25)}, {link(1, 26)}});
    // Row 7's outputs start at 0, matching this default; the range here is 0–200.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Fills the 25 programs of this category into consecutive slots from programs[firstIndex] and
// returns the index just past the last one, so the caller can continue from there. The caller must
// supply at least firstIndex + 25 entries.
int32_t fillPanEffectsPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Table order sets the slot order: entry k goes to firstIndex + k. The numbered comments above
    // the writers run 189 to 213 in the same order. Inserting or reordering entries shifts every
    // later program's slot.
    void (*const writers[])(ZrnPreset&) = {
        writeAutoPan,
        writeBPMPan,
        writeCombPseudoStereo,
        writeCombPseudoStereo2,
        writeCombPseudoStereo3,
        writeCombPseudoStereo4,
        writeCrossPan,
        writeEnvFolPan,
        writeEnvFolPanRate,
        writeEnvFolRotary,
        writeInOutOfPhase,
        writeModulatedAutoPan,
        writeMonoUnlikeStereo,
        writeMSDecoder,
        writePingPongEchoes,
        writePingPongEchoes2,
        writePitchTrackPan,
        writePsychoAcousticPan,
        writeRandomPan,
        writeStereoSim,
        writeStereoWidth,
        writeVariBandCrossPan,
        writeVariBandCrossPan2,
        writeVariBandEnvFolCrossPan,
        writeVariBandEnvFolCrossPan2,
    };
    // The running slot index starts at the caller's first free entry.
    int32_t index = firstIndex;
    // Each writer fills one ZrnPreset in place and the index advances once per writer, so the
    // return is firstIndex + 25; for example, 189 in gives 214 out.
    for (auto write : writers) write(programs[index++]);
    return index;
}
