// User Presets: twenty-five blank programs, places for the user's own
// patches. Each is the same idle record under its own name: row 0 is on with
// no source, no process and both outputs off, so it sends nothing; its
// process parameter holds -2 in every form the setters store it.
//
// Float fields are written as their stored bit patterns, with the decimal
// value beside each for the reader.
#include <cstddef>

#include "presets/FactoryPresets.h"
#include "presets/PresetWriter.h"

namespace {

using namespace factory;

constexpr char kCategory[] = "User Presets";

template <std::size_t N>
void writeBlank(ZrnPreset& p, const char (&name)[N]) {
    writeHeader(p, {.lastBuffer = 8463, .disposedFlag = 1022251232, .token = -1417674748});
    writeTexts(p, kCategory, name, "Blank preset.");
    // Row 0: no source, no process; both outputs off.
    writeRow(p, 0, {
        .oscOn = 1, .wave = kWaveNoOsc, .process = kProcNone, .note = 9, .oct = 4,
        .freq = F(0x43DBFFFC, 439.99988), .TC = F(0xC2B06667, -88.200005),
        .filterFreq = F(0xC0000000, -2), .filterQ = F(0x3F800000, 1),
        .DCoffset = F(0xBCA3D70A, -0.02), .phaseDist = F(0xBCA3D70A, -0.02),
        .quant = F(0xC0000000, -2), .power = F(0xC0000000, -2),
        .envFolFract = F(0x3F810288, 1.0078897), .pitchTrackInt = intPattern(1764),
        .pitchTrackLow = 200, .pitchTrackHigh = 40, .numRpts = F(0x40400000, 3),
        .mod = {kModNone, kModNone}, .dest = {1, 1},
        .modAmp = {F(0x3F800000, 1), F(0x3F800000, 1)},
        .chanOutAmp = {F(0x3F800000, 1), F(0x3F800000, 1)}, .kOnnS = 1, .kNoteBtnS = 1,
        .kLRBtnS = {1, 1}, .kHzRptsS = 1,
    });
    writeRowsOff(p, {1, 2, 3, 4, 5, 6, 7});
}

}  // namespace

int32_t fillUserPresets(ZrnPreset* programs, int32_t firstIndex) {
    writeBlank(programs[firstIndex + 0], "Blank 1");
    writeBlank(programs[firstIndex + 1], "Blank 2");
    writeBlank(programs[firstIndex + 2], "Blank 3");
    writeBlank(programs[firstIndex + 3], "Blank 4");
    writeBlank(programs[firstIndex + 4], "Blank 5");
    writeBlank(programs[firstIndex + 5], "Blank 6");
    writeBlank(programs[firstIndex + 6], "Blank 7");
    writeBlank(programs[firstIndex + 7], "Blank 8");
    writeBlank(programs[firstIndex + 8], "Blank 9");
    writeBlank(programs[firstIndex + 9], "Blank 10");
    writeBlank(programs[firstIndex + 10], "Blank 11");
    writeBlank(programs[firstIndex + 11], "Blank 12");
    writeBlank(programs[firstIndex + 12], "Blank 13");
    writeBlank(programs[firstIndex + 13], "Blank 14");
    writeBlank(programs[firstIndex + 14], "Blank 15");
    writeBlank(programs[firstIndex + 15], "Blank 16");
    writeBlank(programs[firstIndex + 16], "Blank 17");
    writeBlank(programs[firstIndex + 17], "Blank 18");
    writeBlank(programs[firstIndex + 18], "Blank 19");
    writeBlank(programs[firstIndex + 19], "Blank 20");
    writeBlank(programs[firstIndex + 20], "Blank 21");
    writeBlank(programs[firstIndex + 21], "Blank 22");
    writeBlank(programs[firstIndex + 22], "Blank 23");
    writeBlank(programs[firstIndex + 23], "Blank 24");
    writeBlank(programs[firstIndex + 24], "Blank 25");
    return firstIndex + 25;
}
