// The preset record: one program of the eight-row machine, exactly 2500
// bytes. The layout is a storage format (program and bank chunks carry it
// byte for byte), so every field is a fixed-width type at a fixed offset.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kNumRows = 8;
constexpr int kNumChannels = 2;
constexpr int kNumSliders = 7;
constexpr int32_t kNumPrograms = 354;  // programs in the bank
constexpr int kLinksPerSlider = 16;
constexpr int kCaptionSize = 32;
constexpr int kCommentSize = 160;
constexpr int kCategoryNameSize = 32;
constexpr int kPresetNameSize = 64;

constexpr int16_t kPresetVersion = 10;
constexpr int32_t kPresetID = 314159265;  // 0x12B9B0A1
constexpr int16_t kPresetFlags = 0x300;   // stereo bit 0x100 plus 0x200
constexpr int16_t kFlagStereo = 0x100;

// Source codes (`wave`): 1-based menu item numbers, separators counted.
enum Wave : int16_t {
    kWaveNoOsc = 1,
    kWaveLeftIn = 3,
    kWaveRightIn = 4,
    kWaveLRIn = 5,
    kWaveStereoIn = 6,
    kWaveSine = 8,
    kWaveTriangle = 9,
    kWaveSquare = 10,
    kWaveSaw = 11,
    kWaveNoise = 12,
    kWaveSineLFO = 14,
};

// Process codes (`process`).
enum Process : int16_t {
    kProcNone = 1,
    kProcEnvFollow = 3,
    kProcPitchTrack = 4,
    kProcQuantizeFrq = 5,
    kProcDCOffset = 7,
    kProcPhaseShape = 8,
    kProcRaiseToPwr = 9,
    kProcDelay = 11,
    kProcSampHold = 12,
    kProcLowPass = 14,
    kProcHighPass = 15,
    kProcBandPass = 16,
};

// Modulation codes (`mod`).
enum Modulation : int16_t {
    kModNone = 1,
    kModAmpl = 3,
    kModRing = 4,
    kModMix = 5,
    kModPan = 6,
    kModFreq = 8,
    kModDelay = 9,
    kModSH = 10,
    kModPhase = 12,
    kModPower = 13,
    kModFilterFrq = 15,
    kModFilterQ = 16,
    kModModA = 18,
    kModModB = 19,
};

constexpr int16_t kNoDest = 8;

// Units of `fBtn`, `panel.kHzRptsS`, `fBtnSav`.
constexpr int16_t kUnitsHz = 1;
constexpr int16_t kUnitsBPM = 3;
constexpr int16_t kUnitsHostTempo = 4;
// Units of `timeBtn`, `timeBtnSav`.
constexpr int16_t kTimeMs = 1;
constexpr int16_t kTimeHostTempo = 2;

// One entry of a patch menu: its 1-based item number and its text. Separator
// items carry a null text.
struct MenuItem {
    int16_t code;
    const char* text;
};

// The menus in item order, separators included (text "-").
extern const MenuItem kWaveMenu[14];
extern const MenuItem kProcessMenu[16];
extern const MenuItem kModMenu[21];

// The menu text of a stored code, or nullptr when the code is a separator or
// outside the menu.
const char* waveName(int code);
const char* processName(int code);
const char* modName(int code);

struct ZrnPresetPanel {
    int16_t kOnnS[kNumRows];
    int16_t kNoteBtnS[kNumRows];
    int16_t kFreqBtnS[kNumRows];
    int16_t kLRBtnS[kNumRows][kNumChannels];
    int16_t kHzRptsS[kNumRows];
    int16_t marked[kNumSliders][kLinksPerSlider];
    float sliderMin[kNumSliders];
    float sliderMax[kNumSliders];
    float sliderCurrent[kNumSliders];
    char kDescS[kNumSliders][kCaptionSize];
    char kCommentS[kCommentSize];
    float linkScaling[kNumSliders][kLinksPerSlider];
};

struct ZrnPreset {
    int16_t version;
    uint8_t pad0[2];
    int32_t ZrnID;
    int16_t flags;
    uint8_t pad1[2];
    int32_t rate;
    float accPhase[kNumRows][kNumChannels];
    float chanOutAmp[kNumRows][kNumChannels];
    int16_t chanOutBtn[kNumRows][kNumChannels];
    float DCoffset[kNumRows];
    int16_t dest[kNumRows][kNumChannels];
    float envFolFract[kNumRows];
    float envFolThresh[kNumRows];
    int16_t fBtn[kNumRows];
    float filterFreq[kNumRows];
    float filterQ[kNumRows];
    float freq[kNumRows];
    float initPhase[kNumRows];
    int32_t maxDelaySamples;
    int16_t mod[kNumRows][kNumChannels];
    float modAmp[kNumRows][kNumChannels];
    int16_t note[kNumRows];
    int16_t numAmpIns[kNumRows][kNumChannels];
    int16_t numFilterPitchIns[kNumRows][kNumChannels];
    int16_t numPitchIns[kNumRows][kNumChannels];
    float numRpts[kNumRows];
    int16_t oct[kNumRows];
    int16_t oscOn[kNumRows];
    float phaseDist[kNumRows];
    float pitch[kNumRows][kNumChannels];
    int32_t pitchTrackHigh[kNumRows];
    float pitchTrackInt[kNumRows];
    int32_t pitchTrackLow[kNumRows];
    float power[kNumRows];
    int16_t process[kNumRows];
    float quant[kNumRows];
    float TC[kNumRows];
    int16_t wave[kNumRows];
    ZrnPresetPanel panel;
    int16_t lastBuffer;
    uint8_t pad2[2];
    int32_t disposedFlag;
    int32_t token;
    int16_t timeBtn[kNumRows];
    float TCSav[kNumRows];
    float freqSav[kNumRows];
    int16_t fBtnSav[kNumRows];
    int16_t timeBtnSav[kNumRows];
    char categorySav[kCategoryNameSize];
    char nameSav[kPresetNameSize];
};

// Width of a field of the byte-order table: 2 or 4 bytes. Floats are swapped
// as 32-bit integers so that every stored bit pattern survives.
struct FieldRun {
    uint32_t offset;
    uint8_t width;
    uint16_t count;
};

// Every numeric field of the record, in storage order; text fields and
// padding are absent (they are never converted). `timeBtn` and the four
// tempo-sync save arrays form the tail of the table (kTempoSyncRunCount runs)
// so that readers of older chunks can leave them out.
extern const FieldRun kPresetFieldRuns[];
extern const int kPresetFieldRunCount;
constexpr int kTempoSyncRunCount = 5;

// Converts every numeric field of `bytes` (a record of 2500 bytes) between
// native and big-endian order. With `includeTempoSync` false the tempo-sync
// tail is left as it stands. The conversion is its own inverse.
void swapPresetByteOrder(unsigned char* bytes, bool includeTempoSync);

// Forces a terminator into the last byte of every text field (captions,
// comment, category, name): records come from hosts and files, and every
// reader may then rely on it.
void terminatePresetTexts(ZrnPreset* p);

// Fills `p` with the empty default program (steps that need no effect: header,
// rows, row 0 on, no sliders in use). `channels` is 1 or 2.
void writeDefaultPreset(ZrnPreset* p, int channels, int32_t intSampleRate);


// Layout checks: the record is a storage format.
static_assert(sizeof(ZrnPreset) == 2500);
static_assert(sizeof(ZrnPresetPanel) == 1236);
static_assert(offsetof(ZrnPreset, version) == 0);
static_assert(offsetof(ZrnPreset, ZrnID) == 4);
static_assert(offsetof(ZrnPreset, flags) == 8);
static_assert(offsetof(ZrnPreset, rate) == 12);
static_assert(offsetof(ZrnPreset, accPhase) == 16);
static_assert(offsetof(ZrnPreset, chanOutAmp) == 80);
static_assert(offsetof(ZrnPreset, chanOutBtn) == 144);
static_assert(offsetof(ZrnPreset, DCoffset) == 176);
static_assert(offsetof(ZrnPreset, dest) == 208);
static_assert(offsetof(ZrnPreset, envFolFract) == 240);
static_assert(offsetof(ZrnPreset, envFolThresh) == 272);
static_assert(offsetof(ZrnPreset, fBtn) == 304);
static_assert(offsetof(ZrnPreset, filterFreq) == 320);
static_assert(offsetof(ZrnPreset, filterQ) == 352);
static_assert(offsetof(ZrnPreset, freq) == 384);
static_assert(offsetof(ZrnPreset, initPhase) == 416);
static_assert(offsetof(ZrnPreset, maxDelaySamples) == 448);
static_assert(offsetof(ZrnPreset, mod) == 452);
static_assert(offsetof(ZrnPreset, modAmp) == 484);
static_assert(offsetof(ZrnPreset, note) == 548);
static_assert(offsetof(ZrnPreset, numAmpIns) == 564);
static_assert(offsetof(ZrnPreset, numFilterPitchIns) == 596);
static_assert(offsetof(ZrnPreset, numPitchIns) == 628);
static_assert(offsetof(ZrnPreset, numRpts) == 660);
static_assert(offsetof(ZrnPreset, oct) == 692);
static_assert(offsetof(ZrnPreset, oscOn) == 708);
static_assert(offsetof(ZrnPreset, phaseDist) == 724);
static_assert(offsetof(ZrnPreset, pitch) == 756);
static_assert(offsetof(ZrnPreset, pitchTrackHigh) == 820);
static_assert(offsetof(ZrnPreset, pitchTrackInt) == 852);
static_assert(offsetof(ZrnPreset, pitchTrackLow) == 884);
static_assert(offsetof(ZrnPreset, power) == 916);
static_assert(offsetof(ZrnPreset, process) == 948);
static_assert(offsetof(ZrnPreset, quant) == 964);
static_assert(offsetof(ZrnPreset, TC) == 996);
static_assert(offsetof(ZrnPreset, wave) == 1028);
static_assert(offsetof(ZrnPreset, panel) == 1044);
static_assert(offsetof(ZrnPreset, panel.kOnnS) == 1044);
static_assert(offsetof(ZrnPreset, panel.kNoteBtnS) == 1060);
static_assert(offsetof(ZrnPreset, panel.kFreqBtnS) == 1076);
static_assert(offsetof(ZrnPreset, panel.kLRBtnS) == 1092);
static_assert(offsetof(ZrnPreset, panel.kHzRptsS) == 1124);
static_assert(offsetof(ZrnPreset, panel.marked) == 1140);
static_assert(offsetof(ZrnPreset, panel.sliderMin) == 1364);
static_assert(offsetof(ZrnPreset, panel.sliderMax) == 1392);
static_assert(offsetof(ZrnPreset, panel.sliderCurrent) == 1420);
static_assert(offsetof(ZrnPreset, panel.kDescS) == 1448);
static_assert(offsetof(ZrnPreset, panel.kCommentS) == 1672);
static_assert(offsetof(ZrnPreset, panel.linkScaling) == 1832);
static_assert(offsetof(ZrnPreset, lastBuffer) == 2280);
static_assert(offsetof(ZrnPreset, disposedFlag) == 2284);
static_assert(offsetof(ZrnPreset, token) == 2288);
static_assert(offsetof(ZrnPreset, timeBtn) == 2292);
static_assert(offsetof(ZrnPreset, TCSav) == 2308);
static_assert(offsetof(ZrnPreset, freqSav) == 2340);
static_assert(offsetof(ZrnPreset, fBtnSav) == 2372);
static_assert(offsetof(ZrnPreset, timeBtnSav) == 2388);
static_assert(offsetof(ZrnPreset, categorySav) == 2404);
static_assert(offsetof(ZrnPreset, nameSav) == 2436);

// ---- Index ranges and kinds of source and process ------------------------

constexpr bool isRowIndex(int64_t row) { return row >= 0 && row < kNumRows; }
constexpr bool isSliderIndex(int64_t index) { return index >= 0 && index < kNumSliders; }
constexpr bool isProgramIndex(int64_t index) { return index >= 0 && index < kNumPrograms; }

// A live input channel (left, right, left+right or stereo).
constexpr bool isInputWave(int wave) {
    return wave == kWaveLeftIn || wave == kWaveRightIn || wave == kWaveLRIn || wave == kWaveStereoIn;
}
// A periodic oscillator whose rate can follow the host tempo.
constexpr bool isOscillator(int wave) {
    return wave == kWaveSine || wave == kWaveTriangle || wave == kWaveSquare || wave == kWaveSaw ||
           wave == kWaveSineLFO;
}
// A source that sounds by itself, with no input: an audible oscillator or
// noise (the sine LFO only modulates).
constexpr bool isSoundingSource(int wave) {
    return wave == kWaveSine || wave == kWaveTriangle || wave == kWaveSquare || wave == kWaveSaw ||
           wave == kWaveNoise;
}
constexpr bool isFilter(int process) {
    return process == kProcLowPass || process == kProcHighPass || process == kProcBandPass;
}
// A process that reads a delay line of its own.
constexpr bool usesDelayLine(int process) { return process == kProcDelay || process == kProcPitchTrack; }
// Row r is on and its process reads a delay line, so the split gives it one.
inline bool needsDelayLine(const ZrnPreset& p, int r) {
    return p.oscOn[r] != 0 && usesDelayLine(p.process[r]);
}
