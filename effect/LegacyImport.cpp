// Import of a preset file of the previous edition into the current program.
#include <cstring>
#include <iterator>

#include "effect/AZrn.h"
#include "effect/LegacyPreset.h"
#include "effect/RecordLock.h"
#include "platform/mac/MacFiles.h"
#include "platform/mac/MacRoman.h"

namespace {

// One run of the legacy file that lands, still big-endian, on a field of the
// record; the record's own byte-order table converts it afterwards.
struct LegacyRun {
    uint32_t from;   // offset in the file
    uint32_t to;     // offset in ZrnPreset
    uint32_t bytes;
};

#define LEGACY_RUN(from, field) \
    {from, static_cast<uint32_t>(offsetof(ZrnPreset, field)), \
     static_cast<uint32_t>(sizeof(ZrnPreset::field))}
// The six legacy sliders are the first six of each per-slider array.
#define LEGACY_SLIDER_RUN(from, field) \
    {from, static_cast<uint32_t>(offsetof(ZrnPreset, field)), \
     static_cast<uint32_t>(sizeof(ZrnPreset::field) / kNumSliders * kLegacySliders)}

constexpr LegacyRun kLegacyRuns[] = {
    LEGACY_RUN(kLegacyFlags, flags),
    LEGACY_RUN(kLegacyRate, rate),
    LEGACY_RUN(156, accPhase),
    LEGACY_RUN(284, chanOutAmp),
    LEGACY_RUN(348, chanOutBtn),
    LEGACY_RUN(384, DCoffset),
    LEGACY_RUN(512, dest),
    LEGACY_RUN(608, envFolFract),
    LEGACY_RUN(640, envFolThresh),
    LEGACY_RUN(672, fBtn),
    LEGACY_RUN(688, filterFreq),
    LEGACY_RUN(848, filterQ),
    LEGACY_RUN(944, freq),
    LEGACY_RUN(1040, initPhase),
    LEGACY_RUN(kLegacyMaxDelay, maxDelaySamples),
    LEGACY_RUN(1076, mod),
    LEGACY_RUN(1108, modAmp),
    LEGACY_RUN(1300, note),
    LEGACY_RUN(1316, numAmpIns),
    LEGACY_RUN(1412, numFilterPitchIns),
    LEGACY_RUN(1580, numPitchIns),
    LEGACY_RUN(1644, numRpts),
    LEGACY_RUN(1676, oct),
    LEGACY_RUN(1692, oscOn),
    LEGACY_RUN(1772, phaseDist),
    LEGACY_RUN(1868, pitch),
    LEGACY_RUN(1996, pitchTrackHigh),
    LEGACY_RUN(2028, pitchTrackInt),
    LEGACY_RUN(2060, pitchTrackLow),
    LEGACY_RUN(2092, power),
    LEGACY_RUN(2188, process),
    LEGACY_RUN(2204, quant),
    LEGACY_RUN(2364, TC),
    LEGACY_RUN(2396, wave),
    LEGACY_RUN(2412, panel.kOnnS),
    LEGACY_RUN(2428, panel.kNoteBtnS),
    LEGACY_RUN(2444, panel.kFreqBtnS),
    LEGACY_RUN(2460, panel.kLRBtnS),
    LEGACY_RUN(2556, panel.kHzRptsS),
    LEGACY_SLIDER_RUN(3884, panel.marked),
    LEGACY_SLIDER_RUN(4076, panel.sliderMin),
    LEGACY_SLIDER_RUN(4100, panel.sliderMax),
    LEGACY_SLIDER_RUN(4124, panel.sliderCurrent),
    LEGACY_SLIDER_RUN(4396, panel.linkScaling),
};

// Present only in files of kLegacyFullSize bytes or more.
constexpr LegacyRun kLegacyTailRuns[] = {
    LEGACY_RUN(kLegacyLastBuffer, lastBuffer),
    LEGACY_RUN(kLegacyDisposedFlag, disposedFlag),
    LEGACY_RUN(kLegacyToken, token),
};
#undef LEGACY_RUN
#undef LEGACY_SLIDER_RUN

constexpr bool runsFit(const LegacyRun* runs, size_t n, uint32_t fileBytes) {
    for (size_t i = 0; i < n; ++i)
        if (runs[i].from + runs[i].bytes > fileBytes || runs[i].to + runs[i].bytes > sizeof(ZrnPreset))
            return false;
    return true;
}
static_assert(runsFit(kLegacyRuns, std::size(kLegacyRuns), kLegacyMinSize));
static_assert(runsFit(kLegacyTailRuns, std::size(kLegacyTailRuns), kLegacyFullSize));
static_assert(kLegacyComment + kLegacyCommentSize <= kLegacyMinSize);
static_assert(kLegacyCaptions + kLegacySliders * kLegacyCaptionSize == kLegacyComment);

bool isControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Copies the text of `source` up to its first NUL, at most `maxChars`
// characters, with control characters as blanks; `dest` (of `destSize`
// bytes) is NUL-filled behind it.
void copyLegacyText(char* dest, size_t destSize, const unsigned char* source, size_t maxChars) {
    std::memset(dest, 0, destSize);
    for (size_t i = 0; i < maxChars && i + 1 < destSize && source[i] != 0; ++i)
        dest[i] = static_cast<char>(isControlCharacter(source[i]) ? ' ' : source[i]);
}

}  // namespace

bool isLegacyPresetImage(const unsigned char* image, uint64_t fileSize) {
    if (image == nullptr || fileSize < kLegacyMinSize) return false;
    return image[kLegacyFormatByte] == 3 || image[kLegacyFormatByte] == 4;
}

void convertLegacyPreset(AZrn* effect, const unsigned char* image, uint32_t size) {
    if (effect == nullptr || image == nullptr || size < kLegacyMinSize) return;
    RecordLock hold(*effect);
    if (effect->currentPreset == nullptr) return;
    ZrnPreset& record = *effect->currentPreset;

    // Lay the file's big-endian runs over a big-endian copy of the record and
    // convert the whole back: what the file does not hold keeps its value.
    ZrnPreset staged;
    std::memcpy(&staged, &record, sizeof staged);
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&staged);
    swapPresetByteOrder(bytes, true);
    for (const LegacyRun& run : kLegacyRuns) std::memcpy(bytes + run.to, image + run.from, run.bytes);
    if (size >= kLegacyFullSize)
        for (const LegacyRun& run : kLegacyTailRuns)
            std::memcpy(bytes + run.to, image + run.from, run.bytes);
    swapPresetByteOrder(bytes, true);

    staged.version = kPresetVersion;
    staged.ZrnID = kPresetID;
    copyLegacyText(staged.panel.kCommentS, kCommentSize, image + kLegacyComment,
                   kLegacyCommentSize - 1);
    for (int s = 0; s < kLegacySliders; ++s)
        copyLegacyText(staged.panel.kDescS[s], kCaptionSize,
                       image + kLegacyCaptions + kLegacyCaptionSize * s, kLegacyCaptionSize);

    // The legacy edition had no seventh slider: it is free and empty.
    const int last = kNumSliders - 1;
    std::memset(staged.panel.marked[last], 0, sizeof staged.panel.marked[last]);
    std::memset(staged.panel.linkScaling[last], 0, sizeof staged.panel.linkScaling[last]);
    staged.panel.sliderMin[last] = 0.0f;
    staged.panel.sliderMax[last] = 0.0f;
    staged.panel.sliderCurrent[last] = 0.0f;
    std::memset(staged.panel.kDescS[last], 0, sizeof staged.panel.kDescS[last]);

    std::memcpy(&record, &staged, sizeof record);
}

int32_t AZrn::importLegacyPreset(const char* path) {
    // Only the head of the file is read, however long the file is; the image
    // is zero-filled first.
    unsigned char image[kLegacyReadSize] = {};
    mac::FileHead head;
    const int32_t result = mac::readFileHead(path, image, sizeof image, &head);
    if (result != mac::noErr) return result;
    if (head.bytesRead < (head.fileSize < sizeof image ? head.fileSize : sizeof image))
        return mac::shortReadErr;
    if (!isLegacyPresetImage(image, head.fileSize)) return kNotALegacyPresetErr;

    // The program is named after the file, in Mac Roman.
    char name[kPresetNameSize];
    const char* fileName = mac::fileNameOf(path);
    if (fileName != nullptr) mac::utf8ToMacRoman(fileName, name, sizeof name);

    {
        RecordLock held(*this);
        convertLegacyPreset(this, image, static_cast<uint32_t>(head.bytesRead));
        loadPreset();
        if (fileName != nullptr && currentPreset != nullptr) {
            std::memset(currentPreset->nameSav, 0, sizeof currentPreset->nameSav);
            std::memcpy(currentPreset->nameSav, name, std::strlen(name));
        }
    }
    presetRenamed();
    return 0;
}
