// Frequency modulation: a slow or fast modulator row sweeps the frequency of a
// sine carrier for alarms, sirens, a ray gun and a telephone ring (two of them
// square the carrier for extra harmonics); one program applies the same idea
// to the input through a modulated delay time.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

// Category text passed to writeTexts by every program in this file, so all six share one category
// label.
constexpr char kCategory[] = "FM";

// 140: Car Alarm
void writeCarAlarm(ZrnPreset& p) {
    // Empty options take the header defaults; only the FM-ed Delay Mod program below sets
    // maxDelaySamples, and it is also the only program here with a delay process.
    writeHeader(p, {});
    writeTexts(p, kCategory, "Car Alarm",
               "The negative modulation depth makes the sawtooth wave  slide down instead of up.");
    // Row 0: saw at 2.6999998 Hz, starting at phase 3.1415927, no process; mod A: frequency of row
    // 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSaw, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x402CCCCC, 2.6999998), .initPhase = F(0x40490FDB, 3.1415927),
        .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1),
        .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0xBE570A3C, -0.20999998), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 750 Hz, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x443B8000, 750), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E23D70A, 0.16), F(0x3E23D70A, 0.16)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    // Rows 0, 1 and 7 are written above, so this list names the other five and every index from 0
    // to 7 is set once; a row added above must be dropped from this list so that no index is
    // written twice.
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Each slider's last float is its starting value and uses the same bit pattern as the linked
    // row field, here 750 Hz for row 1's carrier freq, so the slider starts where the row already
    // sits.
    writeSlider(p, 0, "Carrier Freq hz", F(0x42200000, 40), F(0x44FA0000, 2000), F(0x443B8000, 750),
                {{link(1, 8)}});
    // Range 0.2–10 Hz around row 0's 2.6999998 Hz rate; the default bit pattern 0x402CCCCC is the
    // same as the row's freq, not a fresh rounding of 2.7.
    writeSlider(p, 1, "Mod Rate hz", F(0x3E4CCCCD, 0.2), F(0x41200000, 10), F(0x402CCCCC, 2.6999998),
                {{link(0, 8)}});
    // The only Mod Depth in this file whose range goes below zero; the default -20.999998 is 100
    // times row 0's modAmp A of -0.20999998, the same ratio seen between Wet Mix 16 and row 1's
    // 0.16 channel amps.
    writeSlider(p, 2, "Mod Depth", F(0xC2C80000, -100), F(0x42C80000, 100), F(0xC1A7FFFF, -20.999998),
                {{link(0, 18)}});
    // One slider drives two links, row 1's fields 25 and 26, which keeps left and right carrier
    // levels equal; both start at 0.16.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x42C80000, 100), F(0x41800000, 16),
                {{link(1, 25)}, {link(1, 26)}});
    // Dry Mix starts at 0 to match the dryRow(0, 0) passed for row 7, so the program begins with
    // no dry signal.
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 141: FM-ed Delay Mod
void writeFMEdDelayMod(ZrnPreset& p) {
    // Row 4 below is the only kProcDelay row in this file; its TC of 13230.001 equals 300 times
    // 44.1, matching the Delay Time slider's default of 300.
    writeHeader(p, {.maxDelaySamples = 524288});
    writeTexts(p, kCategory, "FM-ed Delay Mod",
               "Sine wave FM controls the delay time, resulting in  FM-like effects being "
               "applied to the source signal.");
    // Row 1: sine at 3.5 Hz, showing a note, no process; mod A: frequency of row 2; silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 7, .oct = -3,
        .freq = F(0x40600000, 3.5), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3E800000, 0.25), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 2: sine at 9.999999 Hz, showing a note, no process; mod A: delay time of row 4; silent.
    writeRow(p, 2, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 0, .oct = 2,
        .freq = F(0x411FFFFF, 9.999999), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModDelay, kModNone},
        .dest = {4, 3}, .modAmp = {F(0x3A83126F, 0.001), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 4: stereo input, delay of 300 ms; out left and right.
    writeRow(p, 4, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcDelay, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .TC = F(0x464EB801, 13230.001),
        .filterFreq = F(0x43960000, 300), .filterQ = F(0x3F800000, 1), .DCoffset = F(0x40400000, 3),
        .phaseDist = F(0x40400000, 3), .quant = F(0x43960000, 300), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F7FFC91, 0.9999476), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {5, 5}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3F999999, 1.1999999), F(0x3F999999, 1.1999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: no source, process code 0 (nothing); out left and right.
    writeRow(p, 7, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = 0, .quant = F(0x3D4CCCCD, 0.05),
        .mod = {kModNone, kModNone}, .dest = {0, 0}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x00000000, 0), F(0x00000000, 0)},
    });
    // Rows 1, 2, 4 and 7 are written above, so 0, 3, 5 and 6 complete the set of eight; this
    // program leaves row 0 unused and starts its chain at row 1.
    writeRowsOff(p, {0, 3, 5, 6});
    // Both LFO sliders span 1–500 Hz, a much wider range than the Mod Rate sliders of the other
    // programs; each default uses its row's freq bit pattern.
    writeSlider(p, 0, "LFO 1 Freq Hz", F(0x3F800000, 1), F(0x43FA0000, 500), F(0x40600000, 3.5),
                {{link(1, 8)}});
    writeSlider(p, 1, "LFO 2 Freq Hz", F(0x3F800000, 1), F(0x43FA0000, 500), F(0x411FFFFF, 9.999999),
                {{link(2, 8)}});
    // Default 25 is 100 times row 1's modAmp A of 0.25, the depth with which LFO 1 drives row 2's
    // frequency.
    writeSlider(p, 2, "FM Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41C80000, 25),
                {{link(1, 18)}});
    // Default 0.1 is 100 times row 2's modAmp A of 0.001; this is the depth of LFO 2 on row 4's
    // delay time, so the chain runs row 1 to row 2 to row 4.
    writeSlider(p, 3, "DelayMod Depth", F(0x00000000, 0), F(0x40000000, 2), F(0x3DCCCCCD, 0.1),
                {{link(2, 18)}});
    // Default 300 ms matches the 300 values stored in row 4 and its TC of 13230.001 (300 times
    // 44.1).
    writeSlider(p, 4, "Delay Time ms", F(0x00000000, 0), F(0x44160000, 600), F(0x43960000, 300),
                {{link(4, 13)}});
    // The wet range tops out at 160 instead of the 50 used by most programs here; default 120 is
    // 100 times row 4's channel amps of 1.1999999.
    writeSlider(p, 5, "Wet Mix", F(0x00000000, 0), F(0x43200000, 160), F(0x42F00000, 120),
                {{link(4, 25)}, {link(4, 26)}});
    // Row 7 here is written field by field rather than with dryRow, but its zero channel amps
    // agree with this slider's default of 0.
    writeSlider(p, 6, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 142: Ray Gun
void writeRayGun(ZrnPreset& p) {
    // Layout mirrors Car Alarm: modulator in row 0 feeding the carrier in row 1, dry input in row
    // 7, rows 2 to 6 off.
    writeHeader(p, {});
    writeTexts(p, kCategory, "Ray Gun",
               "Simple FM effect");
    // Row 0: sine at 17.299997 Hz, showing a note, no process; mod A: frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 1, .oct = 0,
        .freq = F(0x418A6665, 17.299997), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone},
        .dest = {1, 1}, .modAmp = {F(0x3EB33333, 0.35), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kHzRptsS = 1,
    });
    // Row 1: sine at 1108.7 Hz, showing a note, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 1, .oct = 6,
        .freq = F(0x448A9666, 1108.7), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E23D70A, 0.16), F(0x3E23D70A, 0.16)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Minimum 50 Hz rather than the 40 Hz of Car Alarm and Siren; default 1108.7 shares bit
    // pattern 0x448A9666 with row 1's freq.
    writeSlider(p, 0, "Carrier Freq hz", F(0x42480000, 50), F(0x44FA0000, 2000), F(0x448A9666, 1108.7),
                {{link(1, 8)}});
    // Range 0.1–30 Hz, the highest modulator ceiling among these programs; default 17.299997 is
    // row 0's rate.
    writeSlider(p, 1, "Mod Rate hz", F(0x3DCCCCCD, 0.1), F(0x41F00000, 30), F(0x418A6665, 17.299997),
                {{link(0, 8)}});
    // Default 35 is 100 times row 0's modAmp A of 0.35.
    writeSlider(p, 2, "Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x420C0000, 35),
                {{link(0, 18)}});
    // Default 16 is 100 times row 1's channel amps of 0.16, set on both sides at once.
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41800000, 16),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 143: Siren
void writeSiren(ZrnPreset& p) {
    // Same three-row layout as Car Alarm; the difference is row 1's kProcRaiseToPwr process and
    // its power of 2.
    writeHeader(p, {});
    writeTexts(p, kCategory, "Siren",
               "Raising the output to the 2nd power (adjusted for sign)  gives the sine "
               "wave some higher harmonics.");
    // Row 0: sine at 2.7000003 Hz, no process; mod A: frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x402CCCCE, 2.7000003), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone},
        .dest = {1, 1}, .modAmp = {F(0x3E570A3D, 0.21), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 750 Hz, raised to the power 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x443B8000, 750), .TC = F(0x42B06667, 88.200005), .filterFreq = F(0x40000000, 2),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CA3D70A, 0.02),
        .phaseDist = F(0x3CA3D70A, 0.02), .quant = F(0x40000000, 2), .power = F(0x40000000, 2),
        .envFolFract = F(0x3F7DFEFC, 0.992172), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    writeRowsOff(p, {2, 3, 4, 5, 6});
    writeSlider(p, 0, "Carrier Freq hz", F(0x42200000, 40), F(0x44FA0000, 2000), F(0x443B8000, 750),
                {{link(1, 8)}});
    writeSlider(p, 1, "Mod Rate hz", F(0x3DCCCCCD, 0.1), F(0x41200000, 10), F(0x402CCCCE, 2.7000003),
                {{link(0, 8)}});
    writeSlider(p, 2, "Mod Depth", F(0x00000000, 0), F(0x42C80000, 100), F(0x41A80000, 21),
                {{link(0, 18)}});
    // Range 0–5; default 2 equals row 1's power of 2, the exponent the description says gives the
    // sine its higher harmonics.
    writeSlider(p, 3, "Raise to Power", F(0x00000000, 0), F(0x40A00000, 5), F(0x40000000, 2),
                {{link(1, 13)}});
    // Default 20 is 100 times row 1's channel amps of 0.19999999, and both sides move together
    // through fields 25 and 26.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41A00000, 20),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 144: Telephone Ring
void writeTelephoneRing(ZrnPreset& p) {
    // Row 0 uses a square wave, and the description attributes the resulting musical interval to
    // that square LFO and to the Mod Depth setting.
    writeHeader(p, {});
    writeTexts(p, kCategory, "Telephone Ring",
               "Mod Depth controls the musical interval produced by the square LFO. (For "
               "a major 3rd interval, square root of 5/4 yields 1.095 -> 9.5% mod.)");
    // Row 0: square at 10 Hz, no process; mod A: frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x41200000, 10), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3DC36113, 0.0954), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 1000.00006 Hz, no process; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x447A0001, 1000.00006), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone},
        .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3E4CCCCC, 0.19999999), F(0x3E4CCCCC, 0.19999999)}, .kOnnS = 1,
        .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Minimum 60 Hz; default 1000.00006 reuses row 1's bit pattern 0x447A0001, so the slider and
    // row agree bit for bit rather than at exactly 1000.
    writeSlider(p, 0, "Carrier Freq hz", F(0x42700000, 60), F(0x44FA0000, 2000), F(0x447A0001, 1000.00006),
                {{link(1, 8)}});
    // Default 10 Hz matches row 0's square rate; range 0.3–20 Hz.
    writeSlider(p, 1, "Mod Rate hz", F(0x3E99999A, 0.3), F(0x41A00000, 20), F(0x41200000, 10),
                {{link(0, 8)}});
    // Range 0–20; default 9.54 is 100 times row 0's modAmp A of 0.0954, the figure the description
    // gives for its major-third interval.
    writeSlider(p, 2, "Mod Depth", F(0x00000000, 0), F(0x41A00000, 20), F(0x4118A3D7, 9.54),
                {{link(0, 18)}});
    writeSlider(p, 3, "Wet Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41A00000, 20),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 4, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

// 145: Two-tone siren
void writeTwoToneSiren(ZrnPreset& p) {
    // Combines Telephone Ring's square modulator in row 0 with Siren's squared sine carrier in row
    // 1, with the modulator at 1.1999999 Hz.
    writeHeader(p, {});
    writeTexts(p, kCategory, "Two-tone siren",
               "Two-tone siren, with a sine pulse wave.");
    // Row 0: square at 1.1999999 Hz, no process; mod A: frequency of row 1; silent.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveSquare, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x3F999999, 1.1999999), .filterFreq = F(0x42200000, 40),
        .filterQ = F(0x3F800000, 1), .quant = F(0x3F800000, 1), .power = F(0x42200000, 40),
        .envFolFract = F(0x3F733333, 0.95), .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200,
        .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1), .mod = {kModFreq, kModNone},
        .dest = {1, 1}, .modAmp = {F(0x3E051EB8, 0.13), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    // Row 1: sine at 700 Hz, raised to the power 2; out left and right.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveSine, .process = kProcRaiseToPwr, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x442F0000, 700), .TC = F(0x42B06667, 88.200005), .filterFreq = F(0x40000000, 2),
        .filterQ = F(0x3F800000, 1), .DCoffset = F(0x3CA3D70A, 0.02),
        .phaseDist = F(0x3CA3D70A, 0.02), .quant = F(0x40000000, 2), .power = F(0x40000000, 2),
        .envFolFract = F(0x3F7DFEFC, 0.992172), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x3F800000, 1),
        .mod = {kModNone, kModNone}, .dest = {2, 2}, .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutBtn = {1, 1}, .chanOutAmp = {F(0x3E3851EB, 0.17999999), F(0x3E3851EB, 0.17999999)},
        .kOnnS = 1, .kFreqBtnS = 1, .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 7: dry input.
    writeRow(p, 7, dryRow(F(0x00000000, 0), F(0x00000000, 0)));
    writeRowsOff(p, {2, 3, 4, 5, 6});
    // Sliders here list the modulator first: sliders 0 and 1 link row 0, sliders 2 and 3 link row
    // 1; default 1.1999999 is row 0's rate.
    writeSlider(p, 0, "LFO Freq hz", F(0x3E4CCCCD, 0.2), F(0x40199999, 2.3999999), F(0x3F999999, 1.1999999),
                {{link(0, 8)}});
    // Default 13 is 100 times row 0's modAmp A of 0.13; the 0–26 range puts the default at its
    // midpoint.
    writeSlider(p, 1, "FreqMod Depth", F(0x00000000, 0), F(0x41D00000, 26), F(0x41500000, 13),
                {{link(0, 18)}});
    // Range 40–1400 Hz, with default 700 at its midpoint, matching row 1's freq.
    writeSlider(p, 2, "Sine Freq hz", F(0x42200000, 40), F(0x44AF0000, 1400), F(0x442F0000, 700),
                {{link(1, 8)}});
    // Links field 13 of row 1 like Siren's Raise to Power, but tops out at 4; default 2 equals row
    // 1's power.
    writeSlider(p, 3, "Power distort.", F(0x00000000, 0), F(0x40800000, 4), F(0x40000000, 2),
                {{link(1, 13)}});
    // Default 18 is 100 times row 1's channel amps of 0.17999999.
    writeSlider(p, 4, "Wet Mix", F(0x00000000, 0), F(0x42480000, 50), F(0x41900000, 18),
                {{link(1, 25)}, {link(1, 26)}});
    writeSlider(p, 5, "Dry Mix", F(0x00000000, 0), F(0x43480000, 200), F(0x00000000, 0),
                {{link(7, 25)}, {link(7, 26)}});
}

}  // namespace

// Fills six consecutive entries of programs starting at firstIndex and returns the next index;
// nothing here checks bounds, so the array must hold at least firstIndex + 6 entries.
int32_t fillFMPresets(ZrnPreset* programs, int32_t firstIndex) {
    // Each call writes one whole entry; the order here sets each program's position, so it must
    // stay in step with the bank numbers 140 to 145 in the function comments.
    writeCarAlarm(programs[firstIndex + 0]);
    writeFMEdDelayMod(programs[firstIndex + 1]);
    writeRayGun(programs[firstIndex + 2]);
    writeSiren(programs[firstIndex + 3]);
    writeTelephoneRing(programs[firstIndex + 4]);
    writeTwoToneSiren(programs[firstIndex + 5]);
    // Example: called with 140, it fills 140 through 145 and returns 146, the index just past the
    // last program written.
    return firstIndex + 6;
}
