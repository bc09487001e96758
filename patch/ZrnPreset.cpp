/*
 * Implements the preset record's helpers: menu texts for stored source, process and modulation
 * codes, a table of numeric field runs that drives the byte-order conversion, forced text
 * terminators and the default program. swapPresetByteOrder walks kPresetFieldRuns in order, and
 * each run gives a byte offset, a width and an element count derived from the field's size, so the
 * table and the struct layout must change together. writeDefaultPreset assigns only the fields it
 * names and leaves the rest of the record as it found it.
 */
#include "patch/ZrnPreset.h"

#include <cstring>

const MenuItem kWaveMenu[14] = {
    {1, "No Osc"}, {2, "-"},         {3, "Left In"},   {4, "Right In"}, {5, "L+R In"},
    {6, "Stereo In"}, {7, "-"},      {8, "Sine"},      {9, "Triangle"}, {10, "Square"},
    {11, "Saw"},   {12, "Noise"},    {13, "-"},        {14, "Sine LFO"},
};

const MenuItem kProcessMenu[16] = {
    {1, "No Process"}, {2, "-"},          {3, "Env. Follow"}, {4, "PitchTrack"},
    {5, "Quantize Frq"}, {6, "-"},        {7, "DC Offset"},   {8, "PhaseShape"},
    {9, "Raise to Pwr"}, {10, "-"},       {11, "Delay"},      {12, "Samp/Hold"},
    {13, "-"},          {14, "LowPass"},  {15, "HighPass"},   {16, "BandPass"},
};

const MenuItem kModMenu[21] = {
    {1, "No Mod"},       {2, "-"},          {3, "Ampl Mod"},    {4, "Ring Mod"},
    {5, "Mix"},          {6, "Pan Mod"},    {7, "-"},           {8, "Freq Mod"},
    {9, "Delay Mod *"},  {10, "S/H Mod *"}, {11, "-"},          {12, "Phase Mod *"},
    {13, "Power Mod *"}, {14, "-"},         {15, "Filter Frq *"}, {16, "Filter Q *"},
    {17, "-"},           {18, "Mod A Mod"}, {19, "Mod B Mod"},  {20, "-"},
    {21, "* Dest Needs Corresponding Process"},
};

namespace {

// Maps a 1-based code to its menu text. Codes below 1 or above lastStorable give nullptr, and so
// do separator entries spelled "-". The callers pass 14, 16 and 19, so modName refuses codes 20
// and 21 although the menu holds them.
template <size_t N>
const char* menuText(const MenuItem (&menu)[N], int code, int lastStorable) {
    if (code < 1 || code > lastStorable) return nullptr;
    const char* text = menu[code - 1].text;
    return std::strcmp(text, "-") == 0 ? nullptr : text;
}

}  // namespace

const char* waveName(int code) { return menuText(kWaveMenu, code, 14); }
const char* processName(int code) { return menuText(kProcessMenu, code, 16); }
const char* modName(int code) { return menuText(kModMenu, code, 19); }

// Builds one run from a field: its byte offset, the width, and the element count as the field's
// size over the width. For example accPhase, 8 x 2 floats of 64 bytes at width 4, gives 16
// elements.
#define ZRN_RUN(field, width) \
    {static_cast<uint32_t>(offsetof(ZrnPreset, field)), width, \
     static_cast<uint16_t>(sizeof(ZrnPreset::field) / width)}

const FieldRun kPresetFieldRuns[] = {
    ZRN_RUN(version, 2),
    ZRN_RUN(ZrnID, 4),
    ZRN_RUN(flags, 2),
    ZRN_RUN(rate, 4),
    ZRN_RUN(accPhase, 4),
    ZRN_RUN(chanOutAmp, 4),
    ZRN_RUN(chanOutBtn, 2),
    ZRN_RUN(DCoffset, 4),
    ZRN_RUN(dest, 2),
    ZRN_RUN(envFolFract, 4),
    ZRN_RUN(envFolThresh, 4),
    ZRN_RUN(fBtn, 2),
    ZRN_RUN(filterFreq, 4),
    ZRN_RUN(filterQ, 4),
    ZRN_RUN(freq, 4),
    ZRN_RUN(initPhase, 4),
    ZRN_RUN(maxDelaySamples, 4),
    ZRN_RUN(mod, 2),
    ZRN_RUN(modAmp, 4),
    ZRN_RUN(note, 2),
    ZRN_RUN(numAmpIns, 2),
    ZRN_RUN(numFilterPitchIns, 2),
    ZRN_RUN(numPitchIns, 2),
    ZRN_RUN(numRpts, 4),
    ZRN_RUN(oct, 2),
    ZRN_RUN(oscOn, 2),
    ZRN_RUN(phaseDist, 4),
    ZRN_RUN(pitch, 4),
    ZRN_RUN(pitchTrackHigh, 4),
    ZRN_RUN(pitchTrackInt, 4),
    ZRN_RUN(pitchTrackLow, 4),
    ZRN_RUN(power, 4),
    ZRN_RUN(process, 2),
    ZRN_RUN(quant, 4),
    ZRN_RUN(TC, 4),
    ZRN_RUN(wave, 2),
    ZRN_RUN(panel.kOnnS, 2),
    ZRN_RUN(panel.kNoteBtnS, 2),
    ZRN_RUN(panel.kFreqBtnS, 2),
    ZRN_RUN(panel.kLRBtnS, 2),
    ZRN_RUN(panel.kHzRptsS, 2),
    ZRN_RUN(panel.marked, 2),
    ZRN_RUN(panel.sliderMin, 4),
    ZRN_RUN(panel.sliderMax, 4),
    ZRN_RUN(panel.sliderCurrent, 4),
    ZRN_RUN(panel.linkScaling, 4),
    ZRN_RUN(lastBuffer, 2),
    ZRN_RUN(disposedFlag, 4),
    ZRN_RUN(token, 4),
    // Tempo-sync tail: kTempoSyncRunCount runs.
    ZRN_RUN(timeBtn, 2),
    ZRN_RUN(TCSav, 4),
    ZRN_RUN(freqSav, 4),
    ZRN_RUN(fBtnSav, 2),
    ZRN_RUN(timeBtnSav, 2),
};
#undef ZRN_RUN

const int kPresetFieldRunCount = sizeof(kPresetFieldRuns) / sizeof(kPresetFieldRuns[0]);

void swapPresetByteOrder(unsigned char* bytes, bool includeTempoSync) {
    // Leaving out the tempo sync skips exactly the last kTempoSyncRunCount entries, timeBtn
    // through timeBtnSav, so those runs must stay at the end of the table.
    const int runs = includeTempoSync ? kPresetFieldRunCount
                                      : kPresetFieldRunCount - kTempoSyncRunCount;
    for (int i = 0; i < runs; ++i) {
        const FieldRun& run = kPresetFieldRuns[i];
        unsigned char* p = bytes + run.offset;
        for (int n = 0; n < run.count; ++n, p += run.width) {
            // Any width other than 2 is handled as 4. Bytes 12 34 56 78 become 78 56 34 12, and a
            // second pass restores them.
            if (run.width == 2) {
                unsigned char t = p[0];
                p[0] = p[1];
                p[1] = t;
            } else {
                unsigned char t0 = p[0], t1 = p[1];
                p[0] = p[3];
                p[1] = p[2];
                p[2] = t1;
                p[3] = t0;
            }
        }
    }
}

void terminatePresetTexts(ZrnPreset* p) {
    // Only the last byte of each array is forced, so a shorter text that already ends earlier is
    // unchanged.
    for (auto& caption : p->panel.kDescS) caption[kCaptionSize - 1] = '\0';
    p->panel.kCommentS[kCommentSize - 1] = '\0';
    p->categorySav[kCategoryNameSize - 1] = '\0';
    p->nameSav[kPresetNameSize - 1] = '\0';
}

void writeDefaultPreset(ZrnPreset* p, int channels, int32_t intSampleRate) {
    // Channel counts outside 1..2 are clamped, and per-channel entries beyond the count are left
    // untouched.
    if (channels < 1) channels = 1;
    if (channels > kNumChannels) channels = kNumChannels;
    p->version = kPresetVersion;
    p->rate = intSampleRate;
    // 0x300 has none of the low three bits set, so the mask leaves it at 0x300.
    p->flags = kPresetFlags & ~7;
    for (int r = 0; r < kNumRows; ++r) {
        p->DCoffset[r] = 0.0f;
        p->envFolThresh[r] = 0.0f;
        p->initPhase[r] = 0.0f;
        p->phaseDist[r] = 0.0f;
        p->TC[r] = 0.0f;
        p->envFolFract[r] = 0.98f;
        p->fBtn[r] = kUnitsHz;
        p->filterFreq[r] = 40.0f;
        p->filterQ[r] = 1.0f;
        p->freq[r] = 440.0f;
        for (int k = 0; k < 2; ++k) {
            p->mod[r][k] = kModNone;
            p->modAmp[r][k] = 1.0f;
            // Each modulation pair targets the next row, and row 7 wraps to row 0.
            p->dest[r][k] = static_cast<int16_t>((r + 1) % kNumRows);
        }
        p->note[r] = 9;
        p->oct[r] = 4;
        p->numRpts[r] = 1.0f;
        p->oscOn[r] = 0;
        p->pitchTrackHigh[r] = 40;
        p->pitchTrackLow[r] = 200;
        // Scales with the rate: at 44100 this gives 1764.
        p->pitchTrackInt[r] = static_cast<float>(intSampleRate) * 0.04f;
        p->power[r] = 40.0f;
        p->process[r] = kProcNone;
        p->quant[r] = 1.0f;
        p->wave[r] = kWaveLeftIn;
        for (int c = 0; c < channels; ++c) {
            p->accPhase[r][c] = 0.0f;
            p->numAmpIns[r][c] = 0;
            p->numFilterPitchIns[r][c] = 0;
            p->pitch[r][c] = 0.0f;
            p->chanOutBtn[r][c] = 1;
            p->chanOutAmp[r][c] = 1.0f;
        }
    }
    // Every row was switched off in the loop, so only row 0 starts on.
    p->oscOn[0] = 1;
    std::memset(p->panel.marked, 0, sizeof(p->panel.marked));
    p->ZrnID = kPresetID;
}
