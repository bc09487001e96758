// The limiter setting: the input passes unchanged, and the one slider, kept in
// row 1's modulation A amount, sets the output limiter threshold that every
// program of the effect then uses.
//
// One function per program, in bank order. Float fields are written as their
// stored bit patterns, with the decimal value beside each for the reader.
#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

constexpr char kCategory[] = "Limiter";

// 164: Limiter Setup
void writeLimiterSetup(ZrnPreset& p) {
    writeHeader(p, {});
    writeTexts(p, kCategory, "Limiter Setup",
               "Slider controls limiter threshold for ALL presets. If your host program "
               "clips plug-ins at 100%, try 70% or so (-3 dB), because 100% will have no "
               "effect.");
    // Row 0: stereo input, no process; out left and right.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveStereoIn, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .chanOutBtn = {1, 1},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    // Row 1: no source, no process; mod A: mod A amount of row 2 (off); silent.
    writeRow(p, 1, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .fBtn = 1, .note = 9, .oct = 4,
        .freq = F(0x43DC0000, 440), .filterFreq = F(0x42200000, 40), .filterQ = F(0x3F800000, 1),
        .quant = F(0x3F800000, 1), .power = F(0x42200000, 40), .envFolFract = F(0x3F733333, 0.95),
        .pitchTrackInt = intPattern(1764), .pitchTrackLow = 200, .pitchTrackHigh = 40,
        .numRpts = F(0x3F800000, 1), .mod = {kModModA, kModNone}, .dest = {2, 2},
        .modAmp = {F(0x3F333333, 0.7), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kFreqBtnS = 1,
        .kHzRptsS = 1,
    });
    writeRowsOff(p, {2, 3, 4, 5, 6, 7});
    writeSlider(p, 0, "Limiter Thresh %", F(0x41C80000, 25), F(0x42C80000, 100), F(0x428C0000, 70),
                {{link(1, 18)}});
}

}  // namespace

int32_t fillLimiterPresets(ZrnPreset* programs, int32_t firstIndex) {
    writeLimiterSetup(programs[firstIndex + 0]);
    return firstIndex + 1;
}
