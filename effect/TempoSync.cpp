// Tempo sync: the host tempo read once per block, snapping slow rates and
// long times to power-of-two multiples of the beat, and putting them back.
#include <cmath>
#include <cstring>

#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "patch/ModuleControls.h"

// clearSyncSaves writes this marker into each caption slot. A slot whose first eight bytes still
// match it has no caption saved, so tempoSyncOff leaves that slider's caption alone.
const char kNothingSavedCaption[8] = "he3fhxy";

namespace {

// Rates at or below this many Hz are synced; times of at least this many
// seconds are.
constexpr float kSlowestSyncedRate = 20.0f;
// tempoSyncOn multiplies this by the sample rate before comparing it with TC. At 48000 that gives
// 2400, and any time of 2400 or more is synced.
constexpr float kShortestSyncedTime = 0.05f;
// Musical position, tempo and bars wanted.
constexpr VstInt32 kTimeInfoRequest = 0xE00;

// The comparison includes the marker's terminating NUL.
bool isCaptionSaved(const char* caption) {
    return std::memcmp(caption, kNothingSavedCaption, sizeof kNothingSavedCaption) != 0;
}

}  // namespace

// Marks every slider's range, value and caption as unsaved. Zeroing the caption first leaves the
// bytes after the marker empty.
void AZrn::clearSyncSaves() {
    for (int32_t s = 0; s < kNumSliders; ++s) {
        syncSavedMin[s] = kNothingSaved;
        syncSavedMax[s] = kNothingSaved;
        syncSavedCurrent[s] = kNothingSaved;
        std::memset(syncSavedCaption[s], 0, kCaptionSize);
        std::memcpy(syncSavedCaption[s], kNothingSavedCaption, sizeof kNothingSavedCaption);
    }
}

// Only the whole part is compared, so a saved value whose integer part equals kNothingSaved also
// reads as unsaved.
bool AZrn::isSyncSaved(float saved) { return std::trunc(saved) != kNothingSaved; }

void AZrn::readHostTempo() {
    float tempo = 120.0f;
    if (const VstTimeInfo* info = getTimeInfo(kTimeInfoRequest)) {
        tempo = static_cast<float>(info->tempo);
    }
    // The negated test also rejects NaN. Together with isfinite, it turns a zero, negative, NaN or
    // infinite host tempo into 120.
    if (!(tempo > 0.0f) || !std::isfinite(tempo)) tempo = 120.0f;
    hostTempo.store(tempo, std::memory_order_relaxed);
}

float AZrn::quantizeToTempo(float rate) {
    const float tempo = tempoOrDefault();
    float beats = rate * 60.0f / tempo;
    // A zero, negative or NaN beat count becomes 0.1 so the logarithm stays finite. log2(0.1) is
    // about -3.32, which rounds to -3, giving a multiple of 0.125.
    if (!(beats > 0.0f)) beats = 0.1f;
    const double e = std::log(static_cast<double>(beats)) / std::log(2.0);
    // Rounds to the nearest power of two. At 120 BPM, 3 Hz is 1.5 beats. log2 of that is about
    // 0.58, which rounds to 1, so the multiple is 2 and the rate snaps to 2 × 120 × kOneSixtieth,
    // which is 4 Hz.
    const float multiple = static_cast<float>(std::pow(2.0, std::nearbyint(e)));
    const float snapped = multiple * tempo * kOneSixtieth;
    // Out-of-range input (a huge rate) is left as it was rather than turned
    // into an infinite or zero rate.
    if (!std::isfinite(snapped) || !(snapped > 0.0f)) return rate;
    return snapped;
}

void AZrn::saveSliderForSync(int32_t s) {
    const ZrnPresetPanel& panel = currentPreset->panel;
    syncSavedMin[s] = loadShared(panel.sliderMin[s]);
    syncSavedMax[s] = loadShared(panel.sliderMax[s]);
    syncSavedCurrent[s] = loadShared(panel.sliderCurrent[s]);
    // The whole caption buffer is copied, so tempoSyncOff can put it back byte for byte.
    std::memcpy(syncSavedCaption[s], panel.kDescS[s], kCaptionSize);
}

void AZrn::tempoSyncOn() {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    tempoSync = true;
    // Clearing earlier saves means tempoSyncOff restores only what this call changes.
    clearSyncSaves();

    const float rate = static_cast<float>(p->rate);
    const float longTime = kShortestSyncedTime * rate;

    // Whether a field is synced: a master or an unlinked field by its own
    // value, a further link by its slider master's row.
    auto governingRow = [&](int32_t slider, bool master, int32_t row) {
        // A further link follows the row of its slider's master when that master is a valid
        // control. A linked field is therefore synced only when its master is.
        if (slider < 0 || master) return row;
        const int32_t m = p->panel.marked[slider][0];
        return isValidControl(m) ? controlRow(m) : row;
    };

    for (int32_t r = 0; r < kNumRows; ++r) {
        // A -1 in a save slot tells tempoSyncOff that nothing was saved. Every row is reset this
        // way, including rows that are off.
        p->freqSav[r] = -1.0f;
        p->fBtnSav[r] = -1;
        p->TCSav[r] = -1.0f;
        p->timeBtnSav[r] = -1;
        if (p->oscOn[r] == 0) continue;

        if (isOscillator(p->wave[r])) {
            const int32_t n = controlNumber(r, kColumnFrequency);
            const int32_t s = findSliderOfControl(n);
            const bool master = s >= 0 && p->panel.marked[s][0] == n;
            if (p->freq[governingRow(s, master, r)] <= kSlowestSyncedRate) {
                p->freqSav[r] = p->freq[r];
                p->fBtnSav[r] = p->fBtn[r];
                // Only a master's slider is saved, because changeUnits converts only the slider
                // whose master the control is.
                if (master) saveSliderForSync(s);
                p->fBtn[r] = kUnitsHostTempo;
                p->freq[r] = quantizeToTempo(p->freq[r]);
                // changeUnits receives the old panel units before kHzRptsS is overwritten, so it
                // can convert the range from them.
                changeUnits(p->panel.kHzRptsS[r], kUnitsHostTempo, r, kColumnFrequency);
                p->panel.kHzRptsS[r] = kUnitsHostTempo;
            }
        }

        if (p->process[r] == kProcDelay || p->process[r] == kProcSampHold) {
            const int32_t n = controlNumber(r, kColumnParam1);
            const int32_t s = findSliderOfControl(n);
            const bool master = s >= 0 && p->panel.marked[s][0] == n;
            if (p->TC[governingRow(s, master, r)] >= longTime) {
                if (master) saveSliderForSync(s);
                p->timeBtnSav[r] = p->timeBtn[r];
                p->TCSav[r] = p->TC[r];
                p->timeBtn[r] = kTimeHostTempo;
                // Turns the time into repeats per second. For example, rate 48000 and TC 24000
                // give 2 Hz, which stays 2 Hz at 120 BPM, so TC stays 24000. A zero TC counts as
                // one repeat per sample.
                const float x = p->TC[r] == 0.0f ? rate : rate / p->TC[r];
                const float q = quantizeToTempo(x);
                float time = q == 0.0f ? rate : rate / q;
                if (!std::isfinite(time)) time = rate;
                p->TC[r] = time;
                if (p->process[r] == kProcDelay && engine) engine->markDelayChanged(r);
                // The saved time button is the units the slider's range is converted from.
                changeUnits(p->timeBtnSav[r], kTimeHostTempo, r, kColumnParam1);
            }
        }
    }
}

void AZrn::tempoSyncOff() {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    tempoSync = false;

    for (int32_t r = 0; r < kNumRows; ++r) {
        if (p->oscOn[r] == 0) continue;
        // Only saved slots are restored. Rows that are now off keep their current fields.
        if (p->freqSav[r] != -1.0f) p->freq[r] = p->freqSav[r];
        if (p->fBtnSav[r] != -1) {
            p->fBtn[r] = p->fBtnSav[r];
            p->panel.kHzRptsS[r] = p->fBtnSav[r];
        }
        if (p->TCSav[r] != -1.0f) {
            p->TC[r] = p->TCSav[r];
            if (p->process[r] == kProcDelay && engine) engine->markDelayChanged(r);
        }
        if (p->timeBtnSav[r] != -1) p->timeBtn[r] = p->timeBtnSav[r];
    }

    ZrnPresetPanel& panel = p->panel;
    for (int32_t s = 0; s < kNumSliders; ++s) {
        if (isSyncSaved(syncSavedMin[s])) storeShared(panel.sliderMin[s], syncSavedMin[s]);
        if (isSyncSaved(syncSavedMax[s])) storeShared(panel.sliderMax[s], syncSavedMax[s]);
        if (isSyncSaved(syncSavedCurrent[s])) storeShared(panel.sliderCurrent[s], syncSavedCurrent[s]);
        if (isCaptionSaved(syncSavedCaption[s])) {
            std::memcpy(panel.kDescS[s], syncSavedCaption[s], kCaptionSize);
        }
        // Runs for every slider, so each linked field is rewritten from the slider's current
        // value, whether or not that value was restored.
        applySliderLinks(s, loadShared(panel.sliderCurrent[s]));
    }
}
