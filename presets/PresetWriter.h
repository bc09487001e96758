// Shared writer of the factory presets. Every category filler describes its
// programs with these helpers, so the conventions that all factory records
// share live in one place:
//  - the header: version 10, the record magic, flags 0x302, rate 44100 (all
//    sample counts of a factory record are at 44100 Hz);
//  - texts copied with their terminator; nothing is written behind it, so on
//    the zero-filled bank every byte after a terminator stays 0;
//  - a row that is on writes every per-row field, a row that is off only
//    `oscOn` 0;
//  - sliders in use from slider 0 on, each with its links, the end mark, the
//    scalings, the range and the caption;
//  - the tempo-sync arrays are never written (loading fills them).
// A filler writes straight into the bank, reads nothing, allocates nothing
// and touches no record outside its own range.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "patch/ZrnPreset.h"

// A float from its four bytes, most significant first. Only the low 8 bits of
// each argument count; the bit pattern is kept exactly (integer patterns with
// a zero exponent field included).
float b2f(int a, int b, int c, int d);

namespace factory {

constexpr int32_t kFactoryRate = 44100;
constexpr int16_t kFactoryFlags = 0x302;

// A float field given by its stored bit pattern. `shown` is the same value in
// decimal, for the reader; the compiler refuses a pair that disagrees.
consteval float F(uint32_t pattern, double shown) {
    const float value = std::bit_cast<float>(pattern);
    if (value != static_cast<float>(shown)) throw "bit pattern and decimal value disagree";
    return value;
}

// A 32-bit integer stored as the bit pattern of a float field (the bits of the
// integer, not of the float of the same value).
consteval float intPattern(int32_t n) { return std::bit_cast<float>(n); }

// Control number of a row's column, as slider link lists hold it.
constexpr int16_t link(int row, int column) { return static_cast<int16_t>(8 + 30 * row + column); }

struct Link {
    int16_t control;
    float scaling = 1.0f;
};

// What the link entries past a slider's list hold.
enum class PastEnd { Zero, One };

struct RecordHeader {
    int16_t flags = kFactoryFlags;
    int32_t maxDelaySamples = 1;
    int16_t lastBuffer = 0;
    int32_t disposedFlag = 0;
    int32_t token = 0;
};

// Every per-row field of the record, in the order the category files list
// them. Members left out of an initializer are 0.
struct RowFields {
    int16_t oscOn = 0;
    int16_t wave = 0;
    int16_t process = 0;
    int16_t fBtn = 0;
    int16_t note = 0;
    int16_t oct = 0;
    float freq = 0;
    float initPhase = 0;
    float TC = 0;
    float filterFreq = 0;
    float filterQ = 0;
    float DCoffset = 0;
    float phaseDist = 0;
    float quant = 0;
    float power = 0;
    float envFolFract = 0;
    float envFolThresh = 0;
    float pitchTrackInt = 0;
    int32_t pitchTrackLow = 0;
    int32_t pitchTrackHigh = 0;
    float numRpts = 0;
    int16_t mod[2] {};
    int16_t dest[2] {};
    float modAmp[2] {};
    int16_t chanOutBtn[2] {};
    float chanOutAmp[2] {};
    int16_t kOnnS = 0;
    int16_t kNoteBtnS = 0;
    int16_t kFreqBtnS = 0;
    int16_t kLRBtnS[2] {};
    int16_t kHzRptsS = 0;
    float accPhase[2] {};
    float pitch[2] {};
    int16_t numAmpIns[2] {};
    int16_t numFilterPitchIns[2] {};
    int16_t numPitchIns[2] {};
};

// The dry row: the stereo input with process code 0 (no menu item; nothing is
// processed), both modulations "No Mod" aimed at row 0 with amount 1, both
// outputs on at the given levels, `quant` 0.05 and 0 everywhere else.
RowFields dryRow(float left, float right);

void writeHeader(ZrnPreset& p, const RecordHeader& header);

// Writes every per-row field of `row` (0..7).
void writeRow(ZrnPreset& p, int row, const RowFields& fields);

// A row that is off holds only `oscOn` 0.
void writeRowsOff(ZrnPreset& p, std::initializer_list<int> rows);

namespace detail {
void copyText(char* field, const char* text, std::size_t length);
void writeSlider(ZrnPreset& p, int slider, const char* caption, std::size_t captionLength,
                 float min, float max, float current, std::initializer_list<Link> links,
                 PastEnd pastEnd);
}  // namespace detail

// Category, name and comment, each with its terminator. The sizes are checked
// when the code is compiled.
template <std::size_t C, std::size_t N, std::size_t K>
void writeTexts(ZrnPreset& p, const char (&category)[C], const char (&name)[N],
                const char (&comment)[K]) {
    static_assert(C <= kCategoryNameSize && N <= kPresetNameSize && K <= kCommentSize,
                  "factory text too long for its field");
    detail::copyText(p.categorySav, category, C - 1);
    detail::copyText(p.nameSav, name, N - 1);
    detail::copyText(p.panel.kCommentS, comment, K - 1);
}

// Slider `slider` in use: caption, range, current value and its links, the
// master first. A list shorter than 16 ends with a 0 entry.
template <std::size_t N>
void writeSlider(ZrnPreset& p, int slider, const char (&caption)[N], float min, float max,
                 float current, std::initializer_list<Link> links,
                 PastEnd pastEnd = PastEnd::Zero) {
    static_assert(N <= kCaptionSize, "slider caption too long");
    detail::writeSlider(p, slider, caption, N - 1, min, max, current, links, pastEnd);
}

}  // namespace factory
