/*
 * Fills one preset record field by field. writeHeader sets the fixed version, magic and rate plus
 * the caller's header values. writeRow copies a RowFields into index r of every per-row array,
 * including the panel ones. writeSlider fills one slider's links, range and caption, and dryRow
 * builds a ready RowFields for a pass-through stereo row. Nothing here reads the record, so any
 * field left unwritten keeps what the bank already held.
 */
#include "presets/PresetWriter.h"

#include <cstring>

// Each argument is masked to its low byte before packing, so (0x1FF, 0, 0, 0) packs as 0xFF000000;
// bit_cast then keeps that exact pattern as the float.
float b2f(int a, int b, int c, int d) {
    const uint32_t pattern = (static_cast<uint32_t>(a & 0xFF) << 24) |
                             (static_cast<uint32_t>(b & 0xFF) << 16) |
                             (static_cast<uint32_t>(c & 0xFF) << 8) |
                             static_cast<uint32_t>(d & 0xFF);
    return std::bit_cast<float>(pattern);
}

namespace factory {

RowFields dryRow(float left, float right) {
    RowFields row{};
    row.oscOn = 1;
    row.wave = kWaveStereoIn;
    row.process = 0;
    row.mod[0] = row.mod[1] = kModNone;
    row.modAmp[0] = row.modAmp[1] = 1.0f;
    row.chanOutBtn[0] = row.chanOutBtn[1] = 1;
    row.chanOutAmp[0] = left;
    row.chanOutAmp[1] = right;
    row.quant = std::bit_cast<float>(0x3D4CCCCDu);  // 0.05
    return row;
}

void writeHeader(ZrnPreset& p, const RecordHeader& header) {
    p.version = kPresetVersion;
    p.ZrnID = kPresetID;
    p.flags = header.flags;
    p.rate = kFactoryRate;
    p.maxDelaySamples = header.maxDelaySamples;
    p.lastBuffer = header.lastBuffer;
    p.disposedFlag = header.disposedFlag;
    p.token = header.token;
}

// r is not checked against the row count, and the loop writes both channels (c = 0 and 1) of every
// two-element field.
void writeRow(ZrnPreset& p, int r, const RowFields& f) {
    p.oscOn[r] = f.oscOn;
    p.wave[r] = f.wave;
    p.process[r] = f.process;
    p.fBtn[r] = f.fBtn;
    p.note[r] = f.note;
    p.oct[r] = f.oct;
    p.freq[r] = f.freq;
    p.initPhase[r] = f.initPhase;
    p.TC[r] = f.TC;
    p.filterFreq[r] = f.filterFreq;
    p.filterQ[r] = f.filterQ;
    p.DCoffset[r] = f.DCoffset;
    p.phaseDist[r] = f.phaseDist;
    p.quant[r] = f.quant;
    p.power[r] = f.power;
    p.envFolFract[r] = f.envFolFract;
    p.envFolThresh[r] = f.envFolThresh;
    p.pitchTrackInt[r] = f.pitchTrackInt;
    p.pitchTrackLow[r] = f.pitchTrackLow;
    p.pitchTrackHigh[r] = f.pitchTrackHigh;
    p.numRpts[r] = f.numRpts;
    p.panel.kOnnS[r] = f.kOnnS;
    p.panel.kNoteBtnS[r] = f.kNoteBtnS;
    p.panel.kFreqBtnS[r] = f.kFreqBtnS;
    p.panel.kHzRptsS[r] = f.kHzRptsS;
    for (int c = 0; c < 2; ++c) {
        p.mod[r][c] = f.mod[c];
        p.dest[r][c] = f.dest[c];
        p.modAmp[r][c] = f.modAmp[c];
        p.chanOutBtn[r][c] = f.chanOutBtn[c];
        p.chanOutAmp[r][c] = f.chanOutAmp[c];
        p.panel.kLRBtnS[r][c] = f.kLRBtnS[c];
        p.accPhase[r][c] = f.accPhase[c];
        p.pitch[r][c] = f.pitch[c];
        p.numAmpIns[r][c] = f.numAmpIns[c];
        p.numFilterPitchIns[r][c] = f.numFilterPitchIns[c];
        p.numPitchIns[r][c] = f.numPitchIns[c];
    }
}

void writeRowsOff(ZrnPreset& p, std::initializer_list<int> rows) {
    // Only oscOn is cleared; every other field of these rows keeps its previous contents.
    for (int r : rows) p.oscOn[r] = 0;
}

namespace detail {

// length excludes the terminator, so field needs length + 1 bytes; the template callers pass N - 1
// from the array size.
void copyText(char* field, const char* text, std::size_t length) {
    std::memcpy(field, text, length);
    field[length] = 0;
}

void writeSlider(ZrnPreset& p, int s, const char* caption, std::size_t captionLength,
                 float min, float max, float current, std::initializer_list<Link> links,
                 PastEnd pastEnd) {
    ZrnPresetPanel& panel = p.panel;
    int k = 0;
    for (const Link& l : links) {
        // Links beyond kLinksPerSlider are dropped without any error.
        if (k == kLinksPerSlider) break;
        panel.marked[s][k] = l.control;
        panel.linkScaling[s][k] = l.scaling;
        ++k;
    }
    // A full list gets no end mark; with 3 links, marked[s][3] becomes 0 and marked[s][4] onward
    // are not written.
    if (k < kLinksPerSlider) panel.marked[s][k] = 0;  // end mark
    // With PastEnd::One the scalings from index k on become 1; with PastEnd::Zero they are left
    // unwritten.
    if (pastEnd == PastEnd::One)
        for (int j = k; j < kLinksPerSlider; ++j) panel.linkScaling[s][j] = 1.0f;
    panel.sliderMin[s] = min;
    panel.sliderMax[s] = max;
    panel.sliderCurrent[s] = current;
    copyText(panel.kDescS[s], caption, captionLength);
}

}  // namespace detail
}  // namespace factory
