// Delay: echoes and slapbacks. An input row feeds one or more Delay rows
// through Mix; a Delay row mixing back into itself or into an earlier row of
// its chain makes the feedback, and filters inside the loop colour each
// repeat. Some programs sweep the delay time with an oscillator, a sampled
// triangle or filtered noise, and chain delays whose times and levels step
// down by the factors of one slider.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
// Every field that a slider drives holds what the slider gives it, so loading
// a program changes none of them.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Builds the twenty-four Delay programs of the factory bank, one writer per program, each filling
// the single ZrnPreset it is handed. Every writer runs the same sequence: writeHeader sets the
// delay buffer size (and flags in two programs), writeTexts files the name and help under
// kCategory, writeRow fills the rows in use, writeRowsOff disables the rest so that rows 0 to 7
// are each covered exactly once, and writeSlider binds each slider to (row, field) links with an
// optional factor. Linked fields already hold slider default times factor, with fields 18, 25 and
// 26 holding one hundredth of that product. kCategory is the only state the writers share, and
// fillDelayPresets, the one function outside the anonymous namespace, runs them in bank order at
// consecutive indices.
constexpr char kCategory[] = "Delay";

// 30: Alternating Echoes
void writeAlternatingEchoes(ZrnPreset& p) {
    // Every buffer size in this file is a power of two, and 65536 is the smallest of them. The
    // longest delay this program can reach is Delay Time at 700 ms, which maps to a TC of 30870,
    // because in every row that sets TC it is 44.1 times that row's filterFreq.
    writeHeader(p, {.maxDelaySamples = 65536});
    // All twenty-four writers pass this same kCategory, so the whole block is filed under one
    // category. Only the program name and help line differ from one program to the next.
    writeTexts(p, kCategory, "Alternating Echoes",
               "A series of echoes get closer and closer together and alternate from left to "
               "right.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x40266666, 2.6), F(0x40266666, 2.6)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 700 ms; mod A: mix into row 2; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46F12C01, 30870.002), .filterFreq = F(0x442F0000, 700),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40E00000, 7), .phaseDist = F(0x40E00000, 7),
        .quant = F(0x442F0000, 700), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3FA66666, 1.3), F(0x3F666666, 0.9)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 494.97 ms; mod A: mix into row 3; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46AA885A, 21828.176), .filterFreq = F(0x43F77C28, 494.96997),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x409E63F0, 4.9496994),
        .phaseDist = F(0x409E63F0, 4.9496994), .quant = F(0x43F77C28, 494.96997),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F4F5C29, 0.81), F(0x3F8D70A4, 1.105)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 350 ms; mod A: mix into row 4; out left.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46712C01, 15435.001), .filterFreq = F(0x43AF0000, 350),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40600000, 3.5),
        .phaseDist = F(0x40600000, 3.5), .quant = F(0x43AF0000, 350), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F707037, 0.93921226), F(0x3F3851EB, 0.71999997)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 247.49 ms; mod A: mix into row 5; out right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462A8939, 10914.306), .filterFreq = F(0x43777D6A, 247.4899),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x401E64BE, 2.4748988),
        .phaseDist = F(0x401E64BE, 2.4748988), .quant = F(0x43777D6A, 247.4899),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F23D70A, 0.64), F(0x3F4C60E2, 0.7983533)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, delay of 175 ms; mod A: mix into row 6; out left.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45F12C01, 7717.5005), .filterFreq = F(0x432F0000, 175),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FE00000, 1.75),
        .phaseDist = F(0x3FE00000, 1.75), .quant = F(0x432F0000, 175), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F2DB8BB, 0.6786), F(0x3F0CCCCD, 0.55)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 123.74 ms; mod A: mix into row 7; out right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45AA875E, 5456.921), .filterFreq = F(0x42F77ABA, 123.7397),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F9E6306, 1.237397),
        .phaseDist = F(0x3F9E6306, 1.237397), .quant = F(0x42F77ABA, 123.7397),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {7, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3EA00000, 0.3125), F(0x3F13A54E, 0.5767411)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, delay of 87.5 ms; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45712C01, 3858.7502), .filterFreq = F(0x42AF0000, 87.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F600000, 0.875),
        .phaseDist = F(0x3F600000, 0.875), .quant = F(0x42AF0000, 87.5), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EFB0C60, 0.4903288), F(0x3EFAEE63, 0.4901)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // The three values after the name act as low end, high end and default, and the default is
    // what the linked fields already hold. A link with no factor stores the value as is, so row 1
    // holds 700. Rows 2 to 7 take the value times factors that each fall by about 0.7071, so 700
    // gives 494.97, 350, 247.49, 175, 123.74 and 87.5 ms. Each delay row delays what the row
    // before mixes into it, so echoes land at 700, 1194.97, 1544.97, 1792.46, 1967.46, 2091.2 and
    // 2178.7 ms. Moving the slider scales every gap by the same proportion.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x442F0000, 700), F(0x442F0000, 700),
                {{link(1, 13)}, {link(2, 13), F(0x3F350481, 0.7071)},
                 {link(3, 13), F(0x3F000000, 0.5)}, {link(4, 13), F(0x3EB5056C, 0.353557)},
                 {link(5, 13), F(0x3E800000, 0.25)}, {link(6, 13), F(0x3E350375, 0.176771)},
                 {link(7, 13), F(0x3E000000, 0.125)}});
    // Each delay row gets a level only on the side its chanOutBtn enables: rows 1, 3 and 5 use
    // field 25 (left), rows 2, 4 and 6 use field 26 (right), and row 7 uses both. A stored level
    // is slider value times factor over 100, and the factors fall by about 0.85 per echo. So 130
    // writes 1.3 on row 1, 130 × 0.85 / 100 = 1.105 on row 2, and 130 × 0.377176 / 100 = 0.4903 on
    // row 7's left. The other side of each row keeps a stored value that no slider reaches.
    writeSlider(p, 1, "Wet Mix", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43020000, 130),
                {{link(1, 25)}, {link(2, 26), F(0x3F59999A, 0.85)},
                 {link(3, 25), F(0x3F38F3DC, 0.722471)}, {link(4, 26), F(0x3F1D36D6, 0.614118)},
                 {link(5, 25), F(0x3F05A1CB, 0.522)}, {link(6, 26), F(0x3EE325B3, 0.443647)},
                 {link(7, 25), F(0x3EC11D36, 0.377176)}, {link(7, 26), F(0x3EC10625, 0.377)}});
    // Writes only row 0's two output levels, 260 / 100 = 2.6 on each side. Row 0's Mix level into
    // row 1 is field 18, which no slider in this program links, so the level entering the echo
    // chain stays at its stored 1 whatever Dry Mix does.
    writeSlider(p, 2, "Dry Mix", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43820000, 260),
                {{link(0, 25)}, {link(0, 26)}});
}

// 31: Double
void writeDouble(ZrnPreset& p) {
    // This is one of the two writers here that set header flags, and both set them to 0x300. The
    // buffer is far larger than this program's longest delay: the 60 ms slider top maps to a TC of
    // only 2646.
    writeHeader(p, {.flags = 0x300, .maxDelaySamples = 262144});
    // Row 0 sends the input through both of its Mix slots, A to row 1 and B to row 2, so each
    // delay row gets its own copy. Neither delay row mixes anywhere, so each side repeats once
    // with no feedback path.
    writeTexts(p, kCategory, "Double",
               "A short delay used to thicken voice, etc.");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 15 ms; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44256000, 661.5), .filterFreq = F(0x41700000, 15), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E199999, 0.14999999), .phaseDist = F(0x3E199999, 0.14999999),
        .quant = F(0x41700000, 15), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F4CCCCC, 0.79999995), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 30 ms; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x44A56000, 1323), .filterFreq = F(0x41F00000, 30), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3E999999, 0.29999998), .phaseDist = F(0x3E999999, 0.29999998),
        .quant = F(0x41F00000, 30), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F4CCCCC, 0.79999995)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 0 to 2 are written above, so turning off rows 3 to 7 completes the eight rows.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Writes field 13 of row 1 only. The 15 ms default equals the stored value, whose TC of 661.5
    // is 15 × 44.1.
    writeSlider(p, 0, "Left Delay ms", F(0x00000000, 0), F(0x42700000, 60), F(0x41700000, 15),
                {{link(1, 13)}});
    // Defaults to 30 ms, twice the left delay, so the right repeat trails the left by 15 ms until
    // either slider moves. Its TC of 1323 is 30 × 44.1.
    writeSlider(p, 1, "Right Delay ms", F(0x00000000, 0), F(0x42700000, 60), F(0x41F00000, 30),
                {{link(2, 13)}});
    // Sets row 1's left level and row 2's right level, the one side each delay row outputs: 80 /
    // 100 = 0.8. The unused side of each row keeps its stored 1, which no slider touches.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x430C0000, 140), F(0x42A00000, 80),
                {{link(1, 25)}, {link(2, 26)}});
    // Same range and default as Wet Mix, and it writes both of row 0's levels. At load the dry
    // input and both repeats therefore all sit at 0.8.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x430C0000, 140), F(0x42A00000, 80),
                {{link(0, 25)}, {link(0, 26)}});
}

// 32: DovinSlapback
void writeDovinSlapback(ZrnPreset& p) {
    // Delay Time tops out at 190 ms, a TC of 8379, far below this 524288 buffer.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The loop starts at row 1, which low-passes the input at 4000 Hz, and runs into row 2's 20 Hz
    // high-pass, each row sending at Mix level 2. It then enters row 6's 95 ms delay, which mixes
    // back into row 1, so every repeat passes both filters again. Row 0 carries the unfiltered
    // input straight to the outputs.
    writeTexts(p, kCategory, "DovinSlapback",
               "Dovin-style slapback echo, with low-cut and high-cut in the delay path. Adjust "
               "delay time and feedback as desired.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, low-pass at 4000 Hz, Q 1; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x482C4400, 176400), .filterFreq = F(0x457A0000, 4000), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x42200000, 40), .phaseDist = F(0x42200000, 40), .quant = F(0x457A0000, 4000),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, high-pass at 20 Hz, Q 1; mod A: mix into row 6; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x445C8001, 882.00006), .filterFreq = F(0x41A00000, 20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E4CCCCC, 0.19999999),
        .phaseDist = F(0x3E4CCCCC, 0.19999999), .quant = F(0x41A00000, 20),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 95 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4582EC01, 4189.5005), .filterFreq = F(0x42BE0000, 95),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F733333, 0.95),
        .phaseDist = F(0x3F733333, 0.95), .quant = F(0x42BE0000, 95), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F933333, 1.15), F(0x3F933333, 1.15)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 4, 5 and 7 are off, which leaves rows 0, 1, 2 and 6; row 6 holds the delay. The
    // links below name row 6 directly, so moving the delay to another row means updating every
    // link that points at it.
    writeRowsOff(p, {3, 4, 5, 7});
    // Drives field 13 of row 2, which in this program is the 20 Hz high-pass. The default of 20
    // matches its stored value, and the range is 10 to 200.
    writeSlider(p, 0, "Lowpass Freq Hz", F(0x41200000, 10), F(0x43480000, 200), F(0x41A00000, 20),
                {{link(2, 13)}});
    // Drives field 13 of row 1, the 4000 Hz low-pass that the input enters first. The default of
    // 4000 matches its stored value, and the range is 10 to 10000.
    writeSlider(p, 1, "Hipass Freq Hz", F(0x41200000, 10), F(0x461C4000, 10000), F(0x457A0000, 4000),
                {{link(1, 13)}});
    // Row 6 is the only delay row, so this single link sets the repeat spacing. The default of 95
    // is half of the 190 top, and its TC of 4189.5 is 95 × 44.1.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x433E0000, 190), F(0x42BE0000, 95),
                {{link(6, 13)}});
    // Sets row 6's Mix level back into row 1, 20 / 100 = 0.2, which is the only gain in the loop
    // that a slider reaches. The sends of 2 from rows 1 and 2 stay fixed, and the slider's top of
    // 40 writes 0.4.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42200000, 40), F(0x41A00000, 20),
                {{link(6, 18)}});
    // Sets row 6's two output levels, 115 / 100 = 1.15 each. Row 6 is the one loop row whose
    // output reaches the speakers.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x432F0000, 175), F(0x42E60000, 115),
                {{link(6, 25)}, {link(6, 26)}});
    // Writes row 0's two levels with the same default as Wet Mix, so the dry input and the echo
    // both start at 1.15.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x432F0000, 175), F(0x42E60000, 115),
                {{link(0, 25)}, {link(0, 26)}});
}

// 33: Faster&FasterEchoes
void writeFasterFasterEchoes(ZrnPreset& p) {
    // Delay Time tops out at 500 ms, a TC of 22050.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 1 feeds the input into row 2, whose delay mixes back into itself at 1.95. Row 6 is a
    // triangle started at about 1.5708 radians and held for 250 ms at a time, and it moves row 2's
    // delay time in a step at each hold.
    writeTexts(p, kCategory, "Faster&FasterEchoes",
               "Echo Spacing gets progressively closer. Delay time adjusts the first delay time "
               "as well as the Sample/Hold time.");
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EE66666, 0.45), F(0x3EE66666, 0.45)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 250 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40200000, 2.5), .phaseDist = F(0x40200000, 2.5),
        .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FF99999, 1.9499999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EE66666, 0.45), F(0x3EE66666, 0.45)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 6: triangle at 0.15 Hz, starting at 90 degrees, sample and hold every 250 ms; mod A:
    // delay time of row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcSampHold,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E19999A, 0.15),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0x462C4400, 11025), .filterFreq = F(0x437A0000, 250), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40200000, 2.5), .phaseDist = F(0x40200000, 2.5),
        .quant = F(0x437A0000, 250), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F666666, 0.9), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 0 is off because the input row is row 1 in this program. The written rows are 1, 2 and
    // 6, and every link below targets one of them.
    writeRowsOff(p, {0, 3, 4, 5, 7});
    // Links row 2's delay and row 6's hold period with no factor, so the two always hold the same
    // value. The default 250 writes 250 into field 13 of each row, matching their shared TC of
    // 11025. Raising it to 500 lengthens both the first gap and each step of the modulation
    // together.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x437A0000, 250),
                {{link(2, 13)}, {link(6, 13)}});
    // Sets row 6's triangle rate through field 8, from 0.01 to 0.5 Hz. At the default 0.15 Hz one
    // cycle lasts about 6.7 s, which spans about 26 of the 250 ms holds.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3C23D70A, 0.01), F(0x3F000000, 0.5), F(0x3E19999A, 0.15),
                {{link(6, 8)}});
    // Writes row 6's Mix-A level, which is the depth of its delay-time modulation on row 2: 90 /
    // 100 = 0.9 by default, and 1 at the top.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x42B40000, 90),
                {{link(6, 18)}});
    // Sets row 2's self-mix level, 195 / 100 = 1.95 at the default and 1.99 at the top. The loop
    // is row 2 feeding itself, so this is the only gain inside it.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x43470000, 199), F(0x43430000, 195),
                {{link(2, 18)}});
    // Writes row 2's left and right levels, 45 / 100 = 0.45 each.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42B40000, 90), F(0x42340000, 45),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 1's two levels, because row 1, not row 0, carries the input in this program.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x42B40000, 90), F(0x42340000, 45),
                {{link(1, 25)}, {link(1, 26)}});
}

// 34: FasterEchoes 1
void writeFasterEchoes1(ZrnPreset& p) {
    // Delay Time reaches 200 ms here, a TC of 8820.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 is a 5 Hz sine raised to power -20 and started at about 1.5708 radians, and it
    // ring-modulates the input on row 1. Row 1 mixes at 2 into row 2's delay. Row 2 mixes at 1.5
    // into row 5, a pass-through that mixes back into row 2 at 1.1 and so closes the loop.
    // Meanwhile row 6's saw at -1 Hz moves row 2's delay time.
    writeTexts(p, kCategory, "FasterEchoes 1",
               "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; "
               "delay time adjusts the first delay time.");
    // Row 0: sine at 5 Hz, starting at 90 degrees, raised to the power -20; mod A: ring modulation
    // of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0xC45C8001, -882.00006), .filterFreq = F(0xC1A00000, -20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBE4CCCCC, -0.19999999),
        .phaseDist = F(0xBE4CCCCC, -0.19999999), .quant = F(0xC1A00000, -20),
        .power = F(0xC1A00000, -20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 100 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 5: no source, no process; mod A: mix into row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F8CCCCD, 1.1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: saw at -1 Hz, starting at 90 degrees, no process; mod A: delay time of row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xBF800000, -1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 4 and 7 are off. Row 3, built by dryRow with both levels at 0, is the dry path, and its
    // zeros match Dry Mix's default of 0 below.
    writeRowsOff(p, {4, 7});
    // Writes row 2's Mix level into row 5, and its default sits at its top: 150 / 100 = 1.5. Row
    // 5's return level of 1.1 is outside any slider.
    writeSlider(p, 0, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x43160000, 150),
                {{link(2, 18)}});
    // Sets row 0's sine rate through field 8, from 0.2 to 10 Hz, with a default of 5.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 8)}});
    // Spans -1 to 0 Hz on row 6's saw. The default sits at the bottom, -1, and the top, 0, is its
    // only non-negative setting.
    writeSlider(p, 2, "DelayMod LFO Hz", F(0xBF800000, -1), F(0x00000000, 0), F(0xBF800000, -1),
                {{link(6, 8)}});
    // Writes field 13 of row 0, which stores -20 alongside its power of -20. The range runs from
    // -40 up to 0.
    writeSlider(p, 3, "Power (width)", F(0xC2200000, -40), F(0x00000000, 0), F(0xC1A00000, -20),
                {{link(0, 13)}});
    // Starts at 1 ms rather than 0 and sets only row 2's delay. Its 100 ms default maps to the
    // stored TC of 4410.
    writeSlider(p, 4, "Delay Time ms", F(0x3F800000, 1), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 13)}});
    // Writes row 2's levels, 120 / 100 = 1.2 on each side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00000, 120),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 3's two levels. At the default of 0 the dry row adds nothing, so only row 2's
    // echoes are heard at load.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 35: FasterEchoes 2
void writeFasterEchoes2(ZrnPreset& p) {
    // Delay Time tops out at 600 ms here, a TC of 26460.
    writeHeader(p, {.maxDelaySamples = 524288});
    // The loop has the same shape as FasterEchoes 1. Row 0's 0.5 Hz sine, at power -5 with no
    // starting phase, ring-modulates row 1, which feeds row 2 at 1.5; row 2 sends to row 5 at 1.5
    // and row 5 returns at 1. Row 6's saw runs at -0.5 Hz with Mix level 0.3, and row 4 is a plain
    // stereo-input row that carries the dry path.
    writeTexts(p, kCategory, "FasterEchoes 2",
               "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; "
               "delay time adjusts the first delay time.");
    // Row 0: sine at 0.5 Hz, raised to the power -5; mod A: ring modulation of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .TC = F(0xC35C8001, -220.50002), .filterFreq = F(0xC0A00000, -5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBD4CCCCC, -0.049999997),
        .phaseDist = F(0xBD4CCCCC, -0.049999997), .quant = F(0xC0A00000, -5),
        .power = F(0xC0A00000, -5),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 300 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x464EB801, 13230.001), .filterFreq = F(0x43960000, 300),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40400000, 3), .phaseDist = F(0x40400000, 3),
        .quant = F(0x43960000, 300), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FE00000, 1.75), F(0x3FE00000, 1.75)},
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
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, no process; mod A: mix into row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: saw at -0.5 Hz, starting at 90 degrees, no process; mod A: delay time of row 2;
    // silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xBF000000, -0.5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3E999999, 0.29999998), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3 and 7 are off. Here the dry path is row 4 rather than a dryRow.
    writeRowsOff(p, {3, 7});
    // Feedback again starts at its top of 150, writing 1.5 into row 2's send to row 5.
    writeSlider(p, 0, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x43160000, 150),
                {{link(2, 18)}});
    // Sets row 0's sine rate, from 0.01 to 1 Hz, with a default of 0.5.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3C23D70A, 0.01), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 8)}});
    // Covers -0.5 to 0 Hz on row 6's saw, starting at -0.5.
    writeSlider(p, 2, "DelayMod LFO Hz", F(0xBF000000, -0.5), F(0x00000000, 0), F(0xBF000000, -0.5),
                {{link(6, 8)}});
    // Writes field 13 of row 0, default -5, in a range of -10 to 0.
    writeSlider(p, 3, "Power (width)", F(0xC1200000, -10), F(0x00000000, 0), F(0xC0A00000, -5),
                {{link(0, 13)}});
    // Sets row 2's delay; the 300 ms default sits at mid-range and maps to a TC of 13230.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(2, 13)}});
    // Writes row 2's levels, 175 / 100 = 1.75 on each side.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x432F0000, 175),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 4's levels, 20 / 100 = 0.2, on a range of 0 to 100.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x41A00000, 20),
                {{link(4, 25)}, {link(4, 26)}});
}

// 36: FasterEchoes 3
void writeFasterEchoes3(ZrnPreset& p) {
    // Delay Time tops out at 200 ms, a TC of 8820, well within this 262144 buffer.
    writeHeader(p, {.maxDelaySamples = 262144});
    // The loop matches FasterEchoes 2 with three differences. The sine runs at 0.8 Hz with power
    // -50 and a starting phase. Row 6's saw runs at -1 Hz with Mix level 1. Row 4, the dry path,
    // is itself a 100 ms delay of the input, and no slider links that delay, so Delay Time changes
    // row 2 only.
    writeTexts(p, kCategory, "FasterEchoes 3",
               "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; "
               "delay time adjusts the first delay time.");
    // Row 0: sine at 0.8 Hz, starting at 90 degrees, raised to the power -50; mod A: ring
    // modulation of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F4CCCCD, 0.8),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0xC509D000, -2205), .filterFreq = F(0xC2480000, -50), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBF000000, -0.5), .phaseDist = F(0xBF000000, -0.5),
        .quant = F(0xC2480000, -50), .power = F(0xC2480000, -50),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 100 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FB33333, 1.4), F(0x3FB33333, 1.4)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 100 ms; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, no process; mod A: mix into row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: saw at -1 Hz, starting at 90 degrees, no process; mod A: delay time of row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xBF800000, -1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // As in FasterEchoes 2, rows 3 and 7 are the unused pair.
    writeRowsOff(p, {3, 7});
    // Feedback defaults to its top of 150, writing 1.5 into row 2's send to row 5.
    writeSlider(p, 0, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x43160000, 150),
                {{link(2, 18)}});
    // Sets row 0's rate, from 0.1 to 1.6 Hz; the default of 0.8 sits at mid-range.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3DCCCCCD, 0.1), F(0x3FCCCCCD, 1.6), F(0x3F4CCCCD, 0.8),
                {{link(0, 8)}});
    // Sets row 6's saw rate, from -1 to 0 Hz.
    writeSlider(p, 2, "DelayMod LFO Hz", F(0xBF800000, -1), F(0x00000000, 0), F(0xBF800000, -1),
                {{link(6, 8)}});
    // Writes field 13 of row 0; the default of -50 sits at the middle of its -100 to 0 range.
    writeSlider(p, 3, "Power (width)", F(0xC2C80000, -100), F(0x00000000, 0), F(0xC2480000, -50),
                {{link(0, 13)}});
    // Sets row 2's delay only; row 4's equal 100 ms delay stays where it is.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 13)}});
    // Writes 140 / 100 = 1.4 on both of row 2's sides.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x430C0000, 140),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 4's levels, 0.2 by default; the range ends at 40, so the most it can write is
    // 0.4.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42200000, 40), F(0x41A00000, 20),
                {{link(4, 25)}, {link(4, 26)}});
}

// 37: FasterEchoes 4
void writeFasterEchoes4(ZrnPreset& p) {
    // Uses the same 262144 buffer and 200 ms Delay Time ceiling as FasterEchoes 3.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Identical to FasterEchoes 3 except for the two modulators: row 0's sine runs at 0.5 Hz with
    // power -40, and row 6 is a triangle at -0.5 Hz instead of a saw. The loop gains (1.5 in from
    // row 1, 1.5 out of row 2, 1 back from row 5) and row 4's 100 ms dry delay are unchanged.
    writeTexts(p, kCategory, "FasterEchoes 4",
               "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; "
               "delay time adjusts the first delay time.");
    // Row 0: sine at 0.5 Hz, starting at 90 degrees, raised to the power -40; mod A: ring
    // modulation of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0xC4DC8001, -1764.0001), .filterFreq = F(0xC2200000, -40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBECCCCCC, -0.39999998),
        .phaseDist = F(0xBECCCCCC, -0.39999998), .quant = F(0xC2200000, -40),
        .power = F(0xC2200000, -40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 100 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 100 ms; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, no process; mod A: mix into row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: triangle at -0.5 Hz, starting at 90 degrees, no process; mod A: delay time of row 2;
    // silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveTriangle, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xBF000000, -0.5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 3 and 7 are off.
    writeRowsOff(p, {3, 7});
    // Feedback defaults to 150, which writes 1.5, as in the other FasterEchoes programs.
    writeSlider(p, 0, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x43160000, 150),
                {{link(2, 18)}});
    // Sets row 0's rate, from 0.15 to 1 Hz, with a default of 0.5.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3E19999A, 0.15), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 8)}});
    // Sets row 6's triangle rate, from -0.5 to 0 Hz.
    writeSlider(p, 2, "DelayMod LFO Hz", F(0xBF000000, -0.5), F(0x00000000, 0), F(0xBF000000, -0.5),
                {{link(6, 8)}});
    // Writes field 13 of row 0, -40 by default, in a range of -80 to 0.
    writeSlider(p, 3, "Power (width)", F(0xC2A00000, -80), F(0x00000000, 0), F(0xC2200000, -40),
                {{link(0, 13)}});
    // Sets row 2 only, with a default of 100 out of 200.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(2, 13)}});
    // Writes 120 / 100 = 1.2 on both of row 2's sides.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43340000, 180), F(0x42F00000, 120),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes 20 / 100 = 0.2 on row 4, with the range reaching up to 80.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42A00000, 80), F(0x41A00000, 20),
                {{link(4, 25)}, {link(4, 26)}});
}

// 38: FasterEchoes 5
void writeFasterEchoes5(ZrnPreset& p) {
    // Delay Time tops out at 400 ms, a TC of 17640.
    writeHeader(p, {.maxDelaySamples = 524288});
    // All eight rows are written, so this writer has no writeRowsOff. The FasterEchoes loop runs
    // row 1 at 1.5 into row 2, row 2 at 1.5 into row 5, and row 5 at 1 back into row 2. On top of
    // it, row 3's 1 Hz sine modulates the rates of row 0's sine (at 0.15) and row 6's saw (at
    // 0.2), and row 7 is a 0.2 Hz sine used for power modulation.
    writeTexts(p, kCategory, "FasterEchoes 5",
               "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; "
               "delay time adjusts the first delay time.");
    // Row 0: sine at 0.5 Hz, raised to the power -40; mod A: ring modulation of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F000000, 0.5),
        .TC = F(0xC4DC8001, -1764.0001), .filterFreq = F(0xC2200000, -40),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBECCCCCC, -0.39999998),
        .phaseDist = F(0xBECCCCCC, -0.39999998), .quant = F(0xC2200000, -40),
        .power = F(0xC2200000, -40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x40000000, 2), F(0x40000000, 2)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 200 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: sine at 1 Hz, no process; mod A: frequency of row 0; mod B: frequency of row 6;
    // silent.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3F800000, 1),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModFreq, kModFreq}, .dest = {0, 6},
        .modAmp = {F(0x3E199999, 0.14999999), F(0x3E4CCCCC, 0.19999999)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, no process; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 5: no source, no process; mod A: mix into row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: saw at -1 Hz, starting at 90 degrees, no process; mod A: delay time of row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xBF800000, -1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3DCCCCCC, 0.099999994), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 7: sine at 0.2 Hz, no process; mod A: power of row 0; silent.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x3E4CCCCD, 0.2),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModPower, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Feedback defaults to its top of 150, which writes 1.5 into row 2's send to row 5.
    writeSlider(p, 0, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x43160000, 150),
                {{link(2, 18)}});
    // Sets row 0's base rate, the same row whose frequency row 3 modulates.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3E4CCCCD, 0.2), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 8)}});
    // Sets row 6's saw rate, from -1 to 0, which is the other rate row 3 modulates.
    writeSlider(p, 2, "DelayMod LFO Hz", F(0xBF800000, -1), F(0x00000000, 0), F(0xBF800000, -1),
                {{link(6, 8)}});
    // Writes field 13 of row 0, -40 by default, in a range of -80 to 0.
    writeSlider(p, 3, "Power (width)", F(0xC2A00000, -80), F(0x00000000, 0), F(0xC2200000, -40),
                {{link(0, 13)}});
    // Sets row 2's delay, 200 out of a 400 ms range; its TC of 8820 is 200 × 44.1.
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x43C80000, 400), F(0x43480000, 200),
                {{link(2, 13)}});
    // Writes 125 / 100 = 1.25 on row 2.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x437A0000, 250), F(0x42FA0000, 125),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes 0.2 on both of row 4's sides.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42A00000, 80), F(0x41A00000, 20),
                {{link(4, 25)}, {link(4, 26)}});
}

// 39: FasterEchoes 6
void writeFasterEchoes6(ZrnPreset& p) {
    // Delay Time tops out at 200 ms here.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Returns to a dryRow on row 3, as in FasterEchoes 1. Row 1 feeds row 2 at 1, row 2 sends 1.35
    // to row 5, and row 5 returns 1.5.
    writeTexts(p, kCategory, "FasterEchoes 6",
               "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; "
               "delay time adjusts the first delay time.");
    // Row 0: sine at 5 Hz, starting at 90 degrees, raised to the power -20; mod A: ring modulation
    // of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x40A00000, 5),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .TC = F(0xC45C8001, -882.00006), .filterFreq = F(0xC1A00000, -20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0xBE4CCCCC, -0.19999999),
        .phaseDist = F(0xBE4CCCCC, -0.19999999), .quant = F(0xC1A00000, -20),
        .power = F(0xC1A00000, -20),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModRing, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: stereo input, no process; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 100.04 ms; mod A: mix into row 5; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589DE1D, 4411.764), .filterFreq = F(0x42C8147B, 100.04),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F800D1B, 1.0004),
        .phaseDist = F(0x3F800D1B, 1.0004), .quant = F(0x42C8147B, 100.04),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0},
        .modAmp = {F(0x3FACCCCD, 1.35), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3ECCCCCC, 0.39999998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: dry input.
    writeRow(p, 3, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Row 5: no source, no process; mod A: mix into row 2; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3FC00000, 1.5), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: saw at -1 Hz, starting at 90 degrees, no process; mod A: delay time of row 2; silent.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0xBF800000, -1),
        .initPhase = F(0x3FC90FDB, 1.5707964),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 4 and 7 are off, as in FasterEchoes 1.
    writeRowsOff(p, {4, 7});
    // Feedback's range ends at 135, which is also its default, writing 1.35 into row 2's send to
    // row 5.
    writeSlider(p, 0, "Feedback", F(0x00000000, 0), F(0x43070000, 135), F(0x43070000, 135),
                {{link(2, 18)}});
    // Sets row 0's rate, from 0.1 to 10 Hz, with a default of 5.
    writeSlider(p, 1, "LFO Rate Hz", F(0x3DCCCCCD, 0.1), F(0x41200000, 10), F(0x40A00000, 5),
                {{link(0, 8)}});
    // Sets row 6's saw rate, from -1 to 0.
    writeSlider(p, 2, "DelayMod LFO Hz", F(0xBF800000, -1), F(0x00000000, 0), F(0xBF800000, -1),
                {{link(6, 8)}});
    // Writes field 13 of row 0, -20 by default, in a range of -40 to 0.
    writeSlider(p, 3, "Power (width)", F(0xC2200000, -40), F(0x00000000, 0), F(0xC1A00000, -20),
                {{link(0, 13)}});
    // Starts at 30 ms, not 0. The default 100.04 matches row 2's stored value, whose TC of
    // 4411.764 is 100.04 × 44.1.
    writeSlider(p, 4, "Delay Time ms", F(0x41F00000, 30), F(0x43480000, 200), F(0x42C8147B, 100.04),
                {{link(2, 13)}});
    // Writes 40 / 100 = 0.4 on row 2, half of what the 80 top would give.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x42A00000, 80), F(0x42200000, 40),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 3's levels, which are 0 at load, so the dry path stays silent until this slider
    // is raised.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x42A00000, 80), F(0x00000000, 0),
                {{link(3, 25)}, {link(3, 26)}});
}

// 40: Four-Part Round
void writeFourPartRound(ZrnPreset& p) {
    // The 131072 buffer holds the slider's top of 2900 ms for each delay row: 2900 × 44.1 =
    // 127890.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Rows 1, 2 and 3 each delay by 2500 ms and chain 0 → 1 → 2 → 3 by Mix at 1, so the input is
    // heard at 0, 2.5, 5 and 7.5 s. No row mixes backward, so there is no feedback and a phrase
    // sounds exactly four times.
    writeTexts(p, kCategory, "Four-Part Round",
               "This allows one person to sing a 4-part round. Set Delay Time to the length of "
               "one phrase. Selecting only Mix 1 or 2 will alternate speakers.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 2500 ms; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47D75500, 110250), .filterFreq = F(0x451C4000, 2500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41C80000, 25), .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 2500 ms; mod A: mix into row 3; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47D75500, 110250), .filterFreq = F(0x451C4000, 2500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41C80000, 25), .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FC00000, 1.5), F(0x00000000, 0)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 2500 ms; out left and right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47D75500, 110250), .filterFreq = F(0x451C4000, 2500), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41C80000, 25), .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 4 to 7 are off; the round uses only rows 0 to 3.
    writeRowsOff(p, {4, 5, 6, 7});
    // One slider with no factors sets all three delay rows to the same value, so the four entries
    // stay evenly spaced. At 2500 they fall at 0, 2500, 5000 and 7500 ms; at the 100 minimum they
    // fall at 0, 100, 200 and 300 ms.
    writeSlider(p, 0, "Delay Time ms.", F(0x42C80000, 100), F(0x45354000, 2900), F(0x451C4000, 2500),
                {{link(1, 13)}, {link(2, 13)}, {link(3, 13)}});
    // Mix 1 writes row 0's left, row 1's right, row 2's left and row 3's right, so successive
    // entries alternate speakers; at 150 each gets 1.5. Mix 2 below writes the opposite sides, and
    // since every row has both output buttons on, raising both sliders puts every entry in both
    // speakers.
    writeSlider(p, 1, "Mix 1", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(0, 25)}, {link(1, 26)}, {link(2, 25)}, {link(3, 26)}});
    // Mix 2 starts at 0, matching the 0 stored on each row's other side.
    writeSlider(p, 2, "Mix 2", F(0x00000000, 0), F(0x43960000, 300), F(0x00000000, 0),
                {{link(0, 26)}, {link(1, 25)}, {link(2, 26)}, {link(3, 25)}});
}

// 41: Growing Echoes
void writeGrowingEchoes(ZrnPreset& p) {
    // Shares the 0x300 flags with Double. Delay Time at its 1000 ms top maps to a TC of 44100.
    writeHeader(p, {.flags = 0x300, .maxDelaySamples = 524288});
    // Row 1 alone makes the effect: an 800 ms delay that mixes into itself at 2.4 and is fed from
    // row 0 at 0.7. Both rows output at 0.5.
    writeTexts(p, kCategory, "Growing Echoes",
               "Slow echo feeds back, gets louder each time. Feedback parameter controls how "
               "fast the echoes build up. Make sure the Limiter threshold is <= 70%");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 800 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4709D000, 35280), .filterFreq = F(0x44480000, 800), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x41000000, 8), .phaseDist = F(0x41000000, 8), .quant = F(0x44480000, 800),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x40199999, 2.3999999), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Only rows 0 and 1 are used.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Writes field 13 of row 1, 800 out of a 1000 ms range; its TC of 35280 is 800 × 44.1.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x44480000, 800),
                {{link(1, 13)}});
    // Writes row 0's Mix level into the delay, 70 / 100 = 0.7. It does not touch row 0's output
    // level, which Dry Mix owns.
    writeSlider(p, 1, "Input Level ", F(0x00000000, 0), F(0x42C80000, 100), F(0x428C0000, 70),
                {{link(0, 18)}});
    // Sets row 1's self-mix, 240 / 100 = 2.4 by default and 3 at the top.
    writeSlider(p, 2, "Feedback", F(0x00000000, 0), F(0x43960000, 300), F(0x43700000, 240),
                {{link(1, 18)}});
    // Writes row 1's output, 50 / 100 = 0.5 on each side.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42480000, 50),
                {{link(1, 25)}, {link(1, 26)}});
    // Writes row 0's output, also 0.5 on each side.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42480000, 50),
                {{link(0, 25)}, {link(0, 26)}});
}

// 42: Quib Echo
void writeQuibEcho(ZrnPreset& p) {
    // PreDelay's 300 ms top times row 4's factor comes to about 302 ms, a TC of about 13318, which
    // fits within 131072.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Left input passes through row 0's 150 ms pre-delay into a loop of row 1 (3200 Hz low-pass),
    // row 2 (20 Hz high-pass) and row 3 (95 ms delay). Row 3 returns to row 1 and is heard on the
    // right. Right input follows the mirror path through rows 4, 5 and 6, with row 6 mixing back
    // into row 4 and heard on the left, so each side's echoes cross over. Row 7 carries the dry
    // stereo input.
    writeTexts(p, kCategory, "Quib Echo",
               "Echo with pre-delay and cross-panning. Adjust pre-delay, delay time and feedback "
               "as desired.");
    // Row 0: left input, delay of 150 ms; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45CEB801, 6615.0005), .filterFreq = F(0x43160000, 150),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC00000, 1.5),
        .phaseDist = F(0x3FC00000, 1.5), .quant = F(0x43160000, 150), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 3200 Hz, Q 1.5; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4809D000, 141120), .filterFreq = F(0x45480000, 3200),
        .filterQ = F(0x3FC00000, 1.5), .DCoffset = F(0x42000000, 32),
        .phaseDist = F(0x42000000, 32), .quant = F(0x45480000, 3200), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, high-pass at 20 Hz, Q 1; mod A: mix into row 3; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcHighPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x445C8001, 882.00006), .filterFreq = F(0x41A00000, 20),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3E4CCCCC, 0.19999999),
        .phaseDist = F(0x3E4CCCCC, 0.19999999), .quant = F(0x41A00000, 20),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {3, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 3: no source, delay of 95 ms; mod A: mix into row 1; out right.
    writeRow(p, 3, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4582EC01, 4189.5005), .filterFreq = F(0x42BE0000, 95),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F733333, 0.95),
        .phaseDist = F(0x3F733333, 0.95), .quant = F(0x42BE0000, 95), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3F199999, 0.59999996), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F2E147B, 0.68)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 4: right input, delay of 151.001 ms; mod A: mix into row 5; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45D018FB, 6659.1226), .filterFreq = F(0x43170021, 151.0005),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FC147D8, 1.510005),
        .phaseDist = F(0x3FC147D8, 1.510005), .quant = F(0x43170021, 151.0005),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {5, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 5: no source, low-pass at 3200 Hz, Q 1.5; mod A: mix into row 6; silent.
    writeRow(p, 5, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4809D000, 141120), .filterFreq = F(0x45480000, 3200),
        .filterQ = F(0x3FC00000, 1.5), .DCoffset = F(0x42000000, 32),
        .phaseDist = F(0x42000000, 32), .quant = F(0x45480000, 3200), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {6, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 6: no source, delay of 96.0004 ms; mod A: mix into row 4; out left.
    writeRow(p, 6, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45844CED, 4233.6157), .filterFreq = F(0x42C0002E, 96.00035),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F75C2CA, 0.9600035),
        .phaseDist = F(0x3F75C2CA, 0.9600035), .quant = F(0x42C0002E, 96.00035),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {4, 0},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F2E147B, 0.68), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 7: stereo input, no process; out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F95C28F, 1.17), F(0x3F95C28F, 1.17)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Writes field 13 of both low-pass rows, 1 and 5, with no factor, so the two sides always
    // share one cutoff. The default is 3200, in a range of 20 to 6400.
    writeSlider(p, 0, "HighCut Freq Hz", F(0x41A00000, 20), F(0x45C80000, 6400), F(0x45480000, 3200),
                {{link(1, 13)}, {link(5, 13)}});
    // Row 0 takes the value as is and row 4 takes it times 1.00667. So 150 gives 151.0005 ms on
    // row 4, about 1 ms more on the right.
    writeSlider(p, 1, "PreDelay ms", F(0x00000000, 0), F(0x43960000, 300), F(0x43160000, 150),
                {{link(0, 13)}, {link(4, 13), F(0x3F80DA90, 1.00667)}});
    // Row 3 takes the value as is and row 6 takes it times 1.01053. So 95 gives 96.00035 ms, again
    // about 1 ms longer on the right loop.
    writeSlider(p, 2, "Delay Time ms", F(0x00000000, 0), F(0x433E0000, 190), F(0x42BE0000, 95),
                {{link(3, 13)}, {link(6, 13), F(0x3F81590C, 1.01053)}});
    // Writes only row 6's return into row 4, 40 / 100 = 0.4. Row 3's return into row 1 keeps its
    // stored 0.6, which no slider reaches.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(6, 18)}});
    // Sets the heard side of each loop's delay row, row 3's right and row 6's left, to 68 / 100 =
    // 0.68. The unheard side of each row keeps its stored 1.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42880000, 68),
                {{link(3, 26)}, {link(6, 25)}});
    // Writes row 7's levels, 117 / 100 = 1.17.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42EA0000, 117),
                {{link(7, 25)}, {link(7, 26)}});
}

// 43: KarsovSlapback
void writeKarsovSlapback(ZrnPreset& p) {
    // PreDelay and Delay Time each top out at 300 ms, a TC of 13230.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Row 0 pre-delays the input by 80 ms, then row 1's 2500 Hz low-pass sends at 2 into row 2's
    // 200 ms delay. Row 2 returns to row 1 and is the only loop row that is heard. Row 0 sits
    // outside the loop, so its 80 ms is added once to every echo rather than piling up. Row 4 is
    // the dry path.
    writeTexts(p, kCategory, "KarsovSlapback",
               "Karsov-style slapback, with pre-delay and lowpass filter. Adjust pre-delay, "
               "delay time and feedback as desired.");
    // Row 0: stereo input, delay of 80 ms; mod A: mix into row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x455C8001, 3528.0002), .filterFreq = F(0x42A00000, 80),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3F4CCCCC, 0.79999995),
        .phaseDist = F(0x3F4CCCCC, 0.79999995), .quant = F(0x42A00000, 80),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3FC00000, 1.5), F(0x3FC00000, 1.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: no source, low-pass at 2500 Hz, Q 1.5; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47D75500, 110250), .filterFreq = F(0x451C4000, 2500),
        .filterQ = F(0x3FC00000, 1.5), .DCoffset = F(0x41C80000, 25),
        .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x40000000, 2), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 200 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4609D000, 8820), .filterFreq = F(0x43480000, 200), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x40000000, 2), .phaseDist = F(0x40000000, 2), .quant = F(0x43480000, 200),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3ECCCCCC, 0.39999998), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3EE147AE, 0.44), F(0x3EE147AE, 0.44)},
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
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA8F5C2, 1.3199999), F(0x3FA8F5C2, 1.3199999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are off.
    writeRowsOff(p, {3, 5, 6, 7});
    // Sets row 0's delay, 80 out of 300 ms.
    writeSlider(p, 0, "PreDelay ms", F(0x00000000, 0), F(0x43960000, 300), F(0x42A00000, 80),
                {{link(0, 13)}});
    // Sets row 2's loop delay, 200 ms by default. The first echo arrives at pre-delay plus this
    // time, 280 ms at load.
    writeSlider(p, 1, "Delay Time ms", F(0x00000000, 0), F(0x43960000, 300), F(0x43480000, 200),
                {{link(2, 13)}});
    // Sets row 1's cutoff, 2500 by default in a range of 20 to 5000 Hz.
    writeSlider(p, 2, "Lowpass Freq Hz", F(0x41A00000, 20), F(0x459C4000, 5000), F(0x451C4000, 2500),
                {{link(1, 13)}});
    // Writes row 2's return into row 1, 40 / 100 = 0.4.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42200000, 40),
                {{link(2, 18)}});
    // Writes row 2's levels, 44 / 100 = 0.44.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x42300000, 44),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 4's levels, 132 / 100 = 1.32, three times the Wet Mix default.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43960000, 300), F(0x43040000, 132),
                {{link(4, 25)}, {link(4, 26)}});
}

// 44: MultiEchoes
void writeMultiEchoes(ZrnPreset& p) {
    // The largest delay any slider reaches, 400 ms, maps to a TC of 17640.
    writeHeader(p, {.maxDelaySamples = 131072});
    // Row 0 feeds the input to row 1 (206 ms, heard left) and row 2 (165 ms, heard right). Each of
    // those mixes into itself at 0.26 and into row 4 at 1. Row 4 (247.5 ms, heard on both sides)
    // mixes back into rows 1 and 2 at 1, so repeats keep circulating among all three delays.
    writeTexts(p, kCategory, "MultiEchoes",
               "Multiple slow echoes with various delays.");
    // Row 0: stereo input, no process; mod A: mix into row 1; mod B: mix into row 2; out left and
    // right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FAB851E, 1.3399999), F(0x3FAB851E, 1.3399999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 206 ms; mod A: mix into row 1; mod B: mix into row 4; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x460DF267, 9084.601), .filterFreq = F(0x434E0000, 206),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x4003D70A, 2.06),
        .phaseDist = F(0x4003D70A, 2.06), .quant = F(0x434E0000, 206), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 4},
        .modAmp = {F(0x3E851EB8, 0.26), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x402AE147, 2.6699998), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 165 ms; mod A: mix into row 2; mod B: mix into row 4; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45E36401, 7276.5005), .filterFreq = F(0x43250000, 165),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FD33333, 1.65),
        .phaseDist = F(0x3FD33333, 1.65), .quant = F(0x43250000, 165), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {2, 4},
        .modAmp = {F(0x3E851EB8, 0.26), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x402AE147, 2.6699998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Row 4: no source, delay of 247.5 ms; mod A: mix into row 1; mod B: mix into row 2; out left
    // and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462A8B01, 10914.751), .filterFreq = F(0x43778000, 247.5),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x401E6666, 2.475),
        .phaseDist = F(0x401E6666, 2.475), .quant = F(0x43778000, 247.5),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModMix}, .dest = {1, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x402AE147, 2.6699998), F(0x402AE147, 2.6699998)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3, 5, 6 and 7 are off.
    writeRowsOff(p, {3, 5, 6, 7});
    // Sets row 1's delay, 206 ms, whose TC is 9084.6.
    writeSlider(p, 0, "ms Delay Time 1", F(0x00000000, 0), F(0x43C80000, 400), F(0x434E0000, 206),
                {{link(1, 13)}});
    // Sets row 2's delay, 165 ms, whose TC is 7276.5.
    writeSlider(p, 1, "ms Delay Time 2", F(0x00000000, 0), F(0x43C80000, 400), F(0x43250000, 165),
                {{link(2, 13)}});
    // Sets row 4's delay, 247.5 ms, whose TC is 10914.75.
    writeSlider(p, 2, "ms Delay Time 3", F(0x00000000, 0), F(0x43C80000, 400), F(0x43778000, 247.5),
                {{link(4, 13)}});
    // Writes the self-mix of rows 1 and 2, 26 / 100 = 0.26 each. The sends into row 4 and row 4's
    // returns stay at 1.
    writeSlider(p, 3, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x41D00000, 26),
                {{link(1, 18)}, {link(2, 18)}});
    // Writes one value to four fields: row 1's left, row 2's right and both of row 4's sides, 267
    // / 100 = 2.67 each.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43AF0000, 350), F(0x43858000, 267),
                {{link(1, 25)}, {link(2, 26)}, {link(4, 25)}, {link(4, 26)}});
    // Writes row 0's levels, 134 / 100 = 1.34, about half the Wet Mix default.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43AF0000, 350), F(0x43060000, 134),
                {{link(0, 25)}, {link(0, 26)}});
}

// 45: Random Double
void writeRandomDouble(ZrnPreset& p) {
    // Delay Time reaches only 100 ms in this program.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 1 feeds the input to row 2's 70 ms delay, which is heard at 0.75 and has no feedback.
    // Row 4 low-passes noise at 1 Hz and drives row 2's delay time with Mix level 10, so the delay
    // shifts by a slowly varying amount.
    writeTexts(p, kCategory, "Random Double",
               "A low-pass filtered noise is used to modulate the delay time of a delayed "
               "version of the original signal. ");
    // Row 1: stereo input, no process; mod A: mix into row 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 2: no source, delay of 70 ms; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4540F000, 3087), .filterFreq = F(0x428C0000, 70), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F333333, 0.7), .phaseDist = F(0x3F333333, 0.7), .quant = F(0x428C0000, 70),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F400000, 0.75), F(0x3F400000, 0.75)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 4: noise, low-pass at 1 Hz, Q 1; mod A: delay time of row 2; silent.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveNoise, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x42306667, 44.100002), .filterFreq = F(0x3F800000, 1), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3C23D70A, 0.01), .phaseDist = F(0x3C23D70A, 0.01),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModDelay, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x41200000, 10), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Rows 0, 3, 5, 6 and 7 are off; the input row here is row 1.
    writeRowsOff(p, {0, 3, 5, 6, 7});
    // Sets row 4's field 13, the noise filter cutoff, from 0.3 to 5 Hz. Its TC of 44.1 is the
    // default of 1 times 44.1.
    writeSlider(p, 0, "Noise Cutoff Hz", F(0x3E99999A, 0.3), F(0x40A00000, 5), F(0x3F800000, 1),
                {{link(4, 13)}});
    // Writes field 14 of row 4, whose filterQ stores the default of 1; the range is 0 to 50.
    writeSlider(p, 1, "Filter Q Slope", F(0x00000000, 0), F(0x42480000, 50), F(0x3F800000, 1),
                {{link(4, 14)}});
    // Writes row 4's Mix level into row 2's delay time, 1000 / 100 = 10 by default and 20 at the
    // top.
    writeSlider(p, 2, "DelayMod Depth", F(0x00000000, 0), F(0x44FA0000, 2000), F(0x447A0000, 1000),
                {{link(4, 18)}});
    // Sets row 2's base delay, 70 out of 100 ms.
    writeSlider(p, 3, "Delay Time ms", F(0x00000000, 0), F(0x42C80000, 100), F(0x428C0000, 70),
                {{link(2, 13)}});
    // Writes row 2's levels, 0.75 on each side.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 1's levels, 0.75 on each side.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(1, 25)}, {link(1, 26)}});
}

// 46: Slapback
void writeSlapback(ZrnPreset& p) {
    // Delay time tops out at 200 ms, a TC of 8820.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 1 is the only delay. Its self-mix is stored at 0, so the program loads with a single
    // repeat, and the Feedback slider raises it.
    writeTexts(p, kCategory, "Slapback",
               "50's-style slapback echo. Adjust delay time for faster or slower slap.  Add some "
               "feedback if desired.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 100 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x00000000, 0), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Sets row 1's delay, 100 ms by default, with a TC of 4410.
    writeSlider(p, 0, "Delay time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 13)}});
    // Writes row 1's self-mix. The default of 0 matches the stored 0, and the top of 180 gives
    // 1.8.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43340000, 180), F(0x00000000, 0),
                {{link(1, 18)}});
    // Writes row 1's levels, 82.5 / 100 = 0.825.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A50000, 82.5),
                {{link(1, 25)}, {link(1, 26)}});
    // Writes row 0's levels, 120 / 100 = 1.2.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00000, 120),
                {{link(0, 25)}, {link(0, 26)}});
}

// 47: Slapbacks
void writeSlapbacks(ZrnPreset& p) {
    // Uses the same 524288 buffer and 200 ms ceiling as Slapback.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Differs from Slapback only in row 1's self-mix, which is stored at 1.3, so repeats continue
    // from the moment the program loads.
    writeTexts(p, kCategory, "Slapbacks",
               "50's-style slapback echoes. Adjust delay time for faster or slower slap.  Adjust "
               "feedback as desired.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 100 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x4589D000, 4410), .filterFreq = F(0x42C80000, 100), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0x3F800000, 1), .phaseDist = F(0x3F800000, 1), .quant = F(0x42C80000, 100),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3FA66666, 1.3), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F533333, 0.825), F(0x3F533333, 0.825)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Sets row 1's delay, 100 ms by default.
    writeSlider(p, 0, "Delay time ms", F(0x00000000, 0), F(0x43480000, 200), F(0x42C80000, 100),
                {{link(1, 13)}});
    // Sets row 1's self-mix, 130 / 100 = 1.3 by default and up to 1.8.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43340000, 180), F(0x43020000, 130),
                {{link(1, 18)}});
    // Writes row 1's levels, 0.825.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42A50000, 82.5),
                {{link(1, 25)}, {link(1, 26)}});
    // Writes row 0's levels, 1.2.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42F00000, 120),
                {{link(0, 25)}, {link(0, 26)}});
}

// 48: Slow Echoes
void writeSlowEchoes(ZrnPreset& p) {
    // Delay Time tops out at 1000 ms, a TC of 44100.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 feeds row 1, a 440 ms delay that mixes into itself at 0.26. Both rows are heard at a
    // level of 1.
    writeTexts(p, kCategory, "Slow Echoes",
               "Slow Echo");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 440 ms; mod A: mix into row 1; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46979801, 19404.002), .filterFreq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x408CCCCD, 4.4),
        .phaseDist = F(0x408CCCCD, 4.4), .quant = F(0x43DC0000, 440), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3E851EB8, 0.26), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 2 to 7 are off.
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    // Sets row 1's delay, 440 ms, with a TC of 19404.
    writeSlider(p, 0, "Delay Time ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43DC0000, 440),
                {{link(1, 13)}});
    // Sets row 1's self-mix, 26 / 100 = 0.26 by default and up to 1.5.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43160000, 150), F(0x41D00000, 26),
                {{link(1, 18)}});
    // Writes row 1's two levels, listing the right field first; both take 100 / 100 = 1.
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x432F0000, 175), F(0x42C80000, 100),
                {{link(1, 26)}, {link(1, 25)}});
    // Writes row 0's two levels, which are also 1.
    writeSlider(p, 3, "Dry Mix", F(0x00000000, 0), F(0x432F0000, 175), F(0x42C80000, 100),
                {{link(0, 26)}, {link(0, 25)}});
}

// 49: Pellowtronics
void writePellowtronics(ZrnPreset& p) {
    // Delay Time's 11500 ms top maps to a TC of 507150, just under this 524288 buffer.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 0 mixes the input at 3 into row 1's 10 s delay, which passes at 1 into row 2's 2500 Hz
    // low-pass. Row 2 mixes back into row 1 at 3 and is the loop's only heard row, so every repeat
    // is filtered again, including the first.
    writeTexts(p, kCategory, "Pellowtronics",
               "A long delay loop that lowpasses the signal each time through. With careful "
               "parameter adjustment, sparse inputs can create interesting ambient loops.");
    // Row 0: stereo input, no process; mod A: mix into row 1; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x40400000, 3), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, delay of 10000 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48D75500, 441000), .filterFreq = F(0x461C4000, 10000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x42C80000, 100),
        .phaseDist = F(0x42C80000, 100), .quant = F(0x461C4000, 10000), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 2500 Hz, Q 0.5; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x47D75500, 110250), .filterFreq = F(0x451C4000, 2500),
        .filterQ = F(0x3F000000, 0.5), .DCoffset = F(0x41C80000, 25),
        .phaseDist = F(0x41C80000, 25), .quant = F(0x451C4000, 2500), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0}, .modAmp = {F(0x40400000, 3), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F000000, 0.5), F(0x3F000000, 0.5)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Sets row 1's delay, from 100 to 11500 ms with a default of 10000, whose TC is 441000.
    writeSlider(p, 0, "Delay Time ms", F(0x42C80000, 100), F(0x4633B000, 11500), F(0x461C4000, 10000),
                {{link(1, 13)}});
    // One slider writes two levels: row 0's send into the loop and row 2's return, 300 / 100 = 3
    // each. Raising feedback therefore also raises how strongly the input enters the loop.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x43C80000, 400), F(0x43960000, 300),
                {{link(0, 18)}, {link(2, 18)}});
    // Sets row 2's cutoff, from 0 to 10000 Hz with a default of 2500.
    writeSlider(p, 2, "Lowpass Freq Hz", F(0x00000000, 0), F(0x461C4000, 10000), F(0x451C4000, 2500),
                {{link(2, 13)}});
    // Writes row 2's filterQ through field 14, from 0.1 to 1.5 with a default of 0.5.
    writeSlider(p, 3, "Lowpass Q", F(0x3DCCCCCD, 0.1), F(0x3FC00000, 1.5), F(0x3F000000, 0.5),
                {{link(2, 14)}});
    // Writes row 2's levels, 0.5 on each side.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 0's levels, 0.5 on each side.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x42480000, 50),
                {{link(0, 25)}, {link(0, 26)}});
}

// 50: Wider&Wider Delay
void writeWiderWiderDelay(ZrnPreset& p) {
    // The delays top out at 500 ms, a TC of 22050.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Row 1 delays the left input by 360 ms and row 2 delays the right input by 371.4 ms. Each
    // feeds back into itself and is heard on its own side, while row 0 carries the dry path. The
    // nth repeats on the two sides differ by n × 11.4 ms, which is 57 ms by the fifth repeat, so
    // the sides drift further apart on each pass.
    writeTexts(p, kCategory, "Wider&Wider Delay",
               "Stereo delay gets progressively wider each time through.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F8CCCCD, 1.1), F(0x3F8CCCCD, 1.1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 360 ms; mod A: mix into row 1; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46781001, 15876.001), .filterFreq = F(0x43B40000, 360),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40666666, 3.6),
        .phaseDist = F(0x40666666, 3.6), .quant = F(0x43B40000, 360), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3EC29B27, 0.38008997), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F8CCCCD, 1.1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: right input, delay of 371.4 ms; mod A: mix into row 2; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x467FEAF6, 16378.74), .filterFreq = F(0x43B9B333, 371.4),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x406DB22C, 3.7139997),
        .phaseDist = F(0x406DB22C, 3.7139997), .quant = F(0x43B9B333, 371.4),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3EB33333, 0.35), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F8CCCCD, 1.1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Sets row 1's delay, 360 ms by default, with a TC of 15876.
    writeSlider(p, 0, "Left Delay ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43B40000, 360),
                {{link(1, 13)}});
    // Sets row 2's delay, 371.4 ms by default. The difference between this slider and Left Delay
    // sets how quickly the two sides spread apart.
    writeSlider(p, 1, "Right Delay ms", F(0x00000000, 0), F(0x43FA0000, 500), F(0x43B9B333, 371.4),
                {{link(2, 13)}});
    // Sets row 1's self-mix, 38.009 / 100 = 0.38009, which is the stored value.
    writeSlider(p, 2, "Left Feedback", F(0x00000000, 0), F(0x43340000, 180), F(0x42180937, 38.009),
                {{link(1, 18)}});
    // Sets row 2's self-mix, 35 / 100 = 0.35.
    writeSlider(p, 3, "Right Feedback", F(0x00000000, 0), F(0x43340000, 180), F(0x420C0000, 35),
                {{link(2, 18)}});
    // Writes row 1's left and row 2's right, 110 / 100 = 1.1 each.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42DC0000, 110),
                {{link(1, 25)}, {link(2, 26)}});
    // Writes row 0's levels, 1.1 on each side.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42DC0000, 110),
                {{link(0, 25)}, {link(0, 26)}});
}

// 51: Yodeling in the Canyon
void writeYodelingInTheCanyon(ZrnPreset& p) {
    // Delay time tops out at 1000 ms, a TC of 44100.
    writeHeader(p, {.maxDelaySamples = 524288});
    // Row 1 delays the stereo input by 742.9 ms and passes it into row 2's 10000 Hz low-pass. Row
    // 2 mixes back into row 1 at 0.35 and is the heard wet row, so even the first echo is
    // filtered.
    writeTexts(p, kCategory, "Yodeling in the Canyon",
               "Long delay, gets lowpassed a little each time through");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: stereo input, delay of 742.9 ms; mod A: mix into row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x46FFF3C9, 32761.893), .filterFreq = F(0x4439B99A, 742.9),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40EDBA5E, 7.429),
        .phaseDist = F(0x40EDBA5E, 7.429), .quant = F(0x4439B99A, 742.9),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: no source, low-pass at 10000 Hz, Q 1; mod A: mix into row 1; out left and right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcLowPass,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x48D75500, 441000), .filterFreq = F(0x461C4000, 10000),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x42C80000, 100),
        .phaseDist = F(0x42C80000, 100), .quant = F(0x461C4000, 10000), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3EB33333, 0.35), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3FA00000, 1.25), F(0x3FA00000, 1.25)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Sets row 1's delay, 742.9 ms, whose TC is 32761.89.
    writeSlider(p, 0, "Delay time ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x4439B99A, 742.9),
                {{link(1, 13)}});
    // Writes row 2's return into row 1, 35 / 100 = 0.35.
    writeSlider(p, 1, "Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x420C0000, 35),
                {{link(2, 18)}});
    // Sets row 2's cutoff, from 20 to 20000 Hz. Its TC of 441000 is the default of 10000 times
    // 44.1.
    writeSlider(p, 2, "LowPass Freq Hz", F(0x41A00000, 20), F(0x469C4000, 20000), F(0x461C4000, 10000),
                {{link(2, 13)}});
    // Writes row 2's levels, 1.25 on each side.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42FA0000, 125),
                {{link(2, 25)}, {link(2, 26)}});
    // Writes row 0's levels, 1.25 on each side.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42FA0000, 125),
                {{link(0, 25)}, {link(0, 26)}});
}

// 52: 2 to 1 Echoes
void write2To1Echoes(ZrnPreset& p) {
    // The delays top out at 1000 ms, a TC of 44100.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Row 1 delays the left input by 185.7 ms and row 2 delays the right input by 371.4 ms,
    // exactly twice as long. Each feeds back into itself on its own side, and row 0 carries the
    // dry path.
    writeTexts(p, kCategory, "2 to 1 Echoes",
               "Left ch echoes twice in the time that right ch echoes once. L&R Delay times vary "
               "this ratio. L&R Feedback vary buildup.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F8F5C29, 1.12), F(0x3F8F5C29, 1.12)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 185.7 ms; mod A: mix into row 1; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x45FFEAF6, 8189.37), .filterFreq = F(0x4339B333, 185.7),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3FEDB22C, 1.8569999),
        .phaseDist = F(0x3FEDB22C, 1.8569999), .quant = F(0x4339B333, 185.7),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3ED70A3D, 0.42), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F8F5C29, 1.12), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: right input, delay of 371.4 ms; mod A: mix into row 2; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x467FEAF6, 16378.74), .filterFreq = F(0x43B9B333, 371.4),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x406DB22C, 3.7139997),
        .phaseDist = F(0x406DB22C, 3.7139997), .quant = F(0x43B9B333, 371.4),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3EB33333, 0.35), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F8F5C29, 1.12)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Sets row 1's delay. Its default of 185.7 is half the right default, so the 2:1 ratio holds
    // only while both sliders sit at their defaults.
    writeSlider(p, 0, "Left Delay ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x4339B333, 185.7),
                {{link(1, 13)}});
    // Sets row 2's delay, 371.4 ms, whose TC is 16378.74.
    writeSlider(p, 1, "Right Delay ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43B9B333, 371.4),
                {{link(2, 13)}});
    // Sets row 1's self-mix, 42 / 100 = 0.42.
    writeSlider(p, 2, "Left Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42280000, 42),
                {{link(1, 18)}});
    // Sets row 2's self-mix, 35 / 100 = 0.35.
    writeSlider(p, 3, "Right Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x420C0000, 35),
                {{link(2, 18)}});
    // Writes row 1's left and row 2's right, 112 / 100 = 1.12 each.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E00000, 112),
                {{link(1, 25)}, {link(2, 26)}});
    // Writes row 0's levels, 1.12 on each side.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E00000, 112),
                {{link(0, 25)}, {link(0, 26)}});
}

// 53: 3 vs 2 Echoes
void write3Vs2Echoes(ZrnPreset& p) {
    // The delays top out at 1000 ms, a TC of 44100.
    writeHeader(p, {.maxDelaySamples = 262144});
    // Uses the same layout as 2 to 1 Echoes but with the left delay at 247.6 ms. Three left
    // repeats then take 742.8 ms, the same time as two right repeats of 371.4 ms.
    writeTexts(p, kCategory, "3 vs 2 Echoes",
               "Left channel echoes 3 times in the time it takes the right channel to echo "
               "twice. Delay sliders will change this ratio.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3D4CCCCD, 0.05), .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F8F5C29, 1.12), F(0x3F8F5C29, 1.12)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: left input, delay of 247.6 ms; mod A: mix into row 1; out left.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveLeftIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x462A9CA5, 10919.161), .filterFreq = F(0x4377999A, 247.6),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x401E76C9, 2.476),
        .phaseDist = F(0x401E76C9, 2.476), .quant = F(0x4377999A, 247.6),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {1, 0},
        .modAmp = {F(0x3EC28F5C, 0.38), F(0x3F800000, 1)},
        .chanOutBtn = {1, 0}, .chanOutAmp = {F(0x3F8F5C29, 1.12), F(0x3F800000, 1)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 0}, .kHzRptsS = 1,
    });
    // Row 2: right input, delay of 371.4 ms; mod A: mix into row 2; out right.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveRightIn, .process = kProcDelay,
        .fBtn = 1, .note = 9, .oct = 4, .freq = F(0x43DC0000, 440),
        .TC = F(0x467FEAF6, 16378.74), .filterFreq = F(0x43B9B333, 371.4),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x406DB22C, 3.7139997),
        .phaseDist = F(0x406DB22C, 3.7139997), .quant = F(0x43B9B333, 371.4),
        .power = F(0x42200000, 40),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1),
        .mod = {kModMix, kModNone}, .dest = {2, 0},
        .modAmp = {F(0x3EB33333, 0.35), F(0x3F800000, 1)},
        .chanOutBtn = {0, 1}, .chanOutAmp = {F(0x3F800000, 1), F(0x3F8F5C29, 1.12)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {0, 1}, .kHzRptsS = 1,
    });
    // Rows 3 to 7 are off.
    writeRowsOff(p, {3, 4, 5, 6, 7});
    // Sets row 1's delay, 247.6 ms, whose TC is 10919.16. The 3:2 ratio holds only at the two
    // defaults.
    writeSlider(p, 0, "Left Delay ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x4377999A, 247.6),
                {{link(1, 13)}});
    // Sets row 2's delay, 371.4 ms, the same value as in 2 to 1 Echoes.
    writeSlider(p, 1, "Right Delay ms", F(0x00000000, 0), F(0x447A0000, 1000), F(0x43B9B333, 371.4),
                {{link(2, 13)}});
    // Sets row 1's self-mix, 38 / 100 = 0.38.
    writeSlider(p, 2, "Left Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x42180000, 38),
                {{link(1, 18)}});
    // Sets row 2's self-mix, 35 / 100 = 0.35.
    writeSlider(p, 3, "Right Feedback", F(0x00000000, 0), F(0x42C80000, 100), F(0x420C0000, 35),
                {{link(2, 18)}});
    // Writes row 1's left and row 2's right, 1.12 each.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E00000, 112),
                {{link(1, 25)}, {link(2, 26)}});
    // Writes row 0's levels, 1.12 on each side.
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x42E00000, 112),
                {{link(0, 25)}, {link(0, 26)}});
}

}  // namespace

// Writes 24 programs into programs[firstIndex] through programs[firstIndex + 23] and returns
// firstIndex + 24, the index at which the next bank filler should start. The array must hold at
// least that many entries, and entries outside the range are left as they were.
int32_t fillDelayPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Each offset is the number in its writer's heading minus 30, so inserting a program means
    // shifting every later offset and the count that is returned.
    writeAlternatingEchoes(programs[firstIndex + 0]);
    // Double is one of the two writers here that set header flags.
    writeDouble(programs[firstIndex + 1]);
    writeDovinSlapback(programs[firstIndex + 2]);
    writeFasterFasterEchoes(programs[firstIndex + 3]);
    writeFasterEchoes1(programs[firstIndex + 4]);
    writeFasterEchoes2(programs[firstIndex + 5]);
    writeFasterEchoes3(programs[firstIndex + 6]);
    writeFasterEchoes4(programs[firstIndex + 7]);
    writeFasterEchoes5(programs[firstIndex + 8]);
    writeFasterEchoes6(programs[firstIndex + 9]);
    // Offset 10 is the first program whose delays reach seconds rather than milliseconds.
    writeFourPartRound(programs[firstIndex + 10]);
    writeGrowingEchoes(programs[firstIndex + 11]);
    writeQuibEcho(programs[firstIndex + 12]);
    writeKarsovSlapback(programs[firstIndex + 13]);
    writeMultiEchoes(programs[firstIndex + 14]);
    // Random Double leaves row 0 off and uses row 1 as its input row.
    writeRandomDouble(programs[firstIndex + 15]);
    writeSlapback(programs[firstIndex + 16]);
    writeSlapbacks(programs[firstIndex + 17]);
    writeSlowEchoes(programs[firstIndex + 18]);
    // Pellowtronics carries the longest delay in this block, 10 s by default.
    writePellowtronics(programs[firstIndex + 19]);
    writeWiderWiderDelay(programs[firstIndex + 20]);
    writeYodelingInTheCanyon(programs[firstIndex + 21]);
    write2To1Echoes(programs[firstIndex + 22]);
    // The last call uses offset 23, the final slot counted by the return value.
    write3Vs2Echoes(programs[firstIndex + 23]);
    // The 24 must equal the number of writer calls above, so adding or removing a writer means
    // changing it as well.
    return firstIndex + 24;
}
