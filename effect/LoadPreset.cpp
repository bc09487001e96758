// Adopting a record as the current program: stamp the effect's flags, make a
// mono record stereo, rescale its sample-based times to the host rate, lay
// out the delay memory, empty the tempo-sync saves, repair slider values
// outside their ranges, derive the slider curves and re-apply tempo sync.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "effect/NumberConvert.h"

namespace {

constexpr char kAboveMaximum[] = " has sliderCurrent > sliderMax\n";
constexpr char kBelowMinimum[] = "has sliderCurrent < sliderMin\n";

// Writes one repair message to standard output with one system call (no
// stdio buffer shared with other threads). The name comes from a record, so
// every byte outside printable ASCII is written as \xNN: no control
// sequence or line break of a chunk reaches a terminal or a log.
void reportSliderRepair(const char* name, const char* what) {
    static const char kPrefix[] = "Zarnet: preset ";
    static const char kHex[] = "0123456789ABCDEF";
    char line[sizeof kPrefix + 4 * kPresetNameSize + 40];
    size_t length = 0;
    std::memcpy(line, kPrefix, sizeof kPrefix - 1);
    length += sizeof kPrefix - 1;
    const size_t nameLength = strnlen(name, kPresetNameSize);
    for (size_t i = 0; i < nameLength; ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            line[length++] = static_cast<char>(byte);
        } else {
            line[length++] = '\\';
            line[length++] = 'x';
            line[length++] = kHex[byte >> 4];
            line[length++] = kHex[byte & 15];
        }
    }
    const size_t whatLength = std::strlen(what);
    std::memcpy(line + length, what, whatLength);
    length += whatLength;
    const char* out = line;
    while (length > 0) {
        const ssize_t written = write(STDOUT_FILENO, out, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        out += written;
        length -= static_cast<size_t>(written);
    }
}

}  // namespace

void AZrn::loadPreset() {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    if (p == nullptr) return;
    terminatePresetTexts(p);

    // The engine state is reset for the record as it came in: the limiter
    // takes the record's own rate, not yet the host's.
    resetEngineState();

    const int16_t storedFlags = p->flags;
    p->flags = static_cast<int16_t>((presetFlags & ~7) | (storedFlags & 7));
    adaptToSampleRate(p);
    splitDelayMemory();

    const bool mono = (storedFlags & kFlagStereo) == 0;
    for (int r = 0; r < kNumRows; ++r) {
        if (p->timeBtn[r] != kTimeMs && p->timeBtn[r] != kTimeHostTempo) p->timeBtn[r] = kTimeMs;
        p->freqSav[r] = -1.0f;
        p->TCSav[r] = -1.0f;
        p->timeBtnSav[r] = -1;
        p->fBtnSav[r] = -1;
        if (mono && p->oscOn[r] != 0) {
            if (p->wave[r] == kWaveLeftIn) p->wave[r] = kWaveStereoIn;
            if (p->chanOutBtn[r][0] == 1) {
                p->chanOutBtn[r][1] = 1;
                p->chanOutAmp[r][1] = p->chanOutAmp[r][0];
            } else {
                p->chanOutBtn[r][1] = 0;
            }
        }
        if (p->quant[r] == 0.0f) p->quant[r] = 0.05f;
    }

    for (int j = 0; j < kNumSliders; ++j) randomUndoValid[j] = false;

    ZrnPresetPanel& panel = p->panel;
    clearSyncSaves();
    for (int j = 0; j < kNumSliders; ++j) {
        const float current = loadShared(panel.sliderCurrent[j]);
        SliderRepair repair = SliderRepair::None;
        if (current > panel.sliderMax[j]) {
            storeShared(panel.sliderCurrent[j], panel.sliderMax[j]);
            repair = SliderRepair::AboveMaximum;
        } else if (current < panel.sliderMin[j]) {
            storeShared(panel.sliderCurrent[j], panel.sliderMin[j]);
            repair = SliderRepair::BelowMinimum;
        }
        if (repair != SliderRepair::None) {
            if (postingRepairs) {
                // A load on the audio thread: told later, from the host's.
                std::memcpy(postedRepairName, p->nameSav, kPresetNameSize);
                postedRepairs[j] = repair;
                repairsPosted.store(true, std::memory_order_release);
            } else {
                reportSliderRepair(p->nameSav, repair == SliderRepair::AboveMaximum ? kAboveMaximum
                                                                                    : kBelowMinimum);
            }
        }

        // The curve follows the slider's master: frequencies and filter or
        // tracker frequencies feel natural on a cube or square curve.
        sliderCurve[j] = 0;
        const int32_t master = panel.marked[j][0];
        if (master == 0 || !isValidControl(master)) continue;
        const int32_t row = controlRow(master);
        const int32_t column = controlColumn(master);
        if (column == 8) {
            if (panel.kHzRptsS[row] == kUnitsHz) {
                sliderCurve[j] = panel.sliderMax[j] < 30.0f ? 2 : 1;
            } else if (panel.kHzRptsS[row] == kUnitsBPM) {
                sliderCurve[j] = 2;
            }
        } else if (column == 13) {
            const int16_t process = p->process[row];
            if (process == kProcPitchTrack || process == kProcLowPass ||
                process == kProcHighPass || process == kProcBandPass) {
                sliderCurve[j] = 1;
            }
        }
    }

    if (tempoSync) {
        tempoSyncOn();
    } else {
        tempoSyncOff();
    }
}

void AZrn::writePostedRepairs() {
    if (!repairsPosted.exchange(false, std::memory_order_acquire)) return;
    char name[kPresetNameSize];
    SliderRepair repairs[kNumSliders];
    {
        RecordLock hold(*this);
        std::memcpy(name, postedRepairName, sizeof name);
        std::memcpy(repairs, postedRepairs, sizeof repairs);
        for (SliderRepair& r : postedRepairs) r = SliderRepair::None;
    }
    for (SliderRepair r : repairs) {
        if (r == SliderRepair::AboveMaximum) reportSliderRepair(name, kAboveMaximum);
        if (r == SliderRepair::BelowMinimum) reportSliderRepair(name, kBelowMinimum);
    }
}

void AZrn::adaptToSampleRate(ZrnPreset* p) {
    RecordLock hold(*this);
    if (p == nullptr) return;
    const int32_t newRate = saturateToInt32(effectiveSampleRate() + 0.001f);
    intSampleRate = newRate;
    if (newRate == p->rate) return;
    const float f = p->rate == 0 ? 1.0f : static_cast<float>(newRate) / static_cast<float>(p->rate);
    p->rate = newRate;
    for (int r = 0; r < kNumRows; ++r) {
        const int16_t process = p->process[r];
        if (process == kProcEnvFollow || process == kProcDelay || process == kProcSampHold) {
            p->TC[r] = p->TC[r] * f;
        }
        p->pitchTrackInt[r] = p->pitchTrackInt[r] * f;
        p->pitchTrackLow[r] = saturateToInt32(static_cast<float>(p->pitchTrackLow[r]) * f);
        p->pitchTrackHigh[r] = saturateToInt32(static_cast<float>(p->pitchTrackHigh[r]) * f);
        p->envFolFract[r] = envFollowFraction(p->TC[r]);
    }
}
