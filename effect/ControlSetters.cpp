// Module-field setters: typed numbers with their unit conversions and clamps,
// menu choices with the defaults they bring, and the removal of the sliders
// whose links a menu choice makes meaningless.
//
// A value arrives in the units the user sees (Hz, BPM, host-tempo multiple,
// ms, %, degrees, semitones, Q); the record stores Hz, samples, fractions and
// radians. The arithmetic below is single precision unless a step says
// double: the factory programs hold exactly what these steps produce.
#include <cmath>
#include <cstring>

#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "patch/ModuleControls.h"
#include "effect/NumberConvert.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// Kinds of menu change for dropInvalidLinks.
constexpr int32_t kChangeSource = 0;
constexpr int32_t kChangeProcess = 1;
constexpr int32_t kChangeModA = 2;
constexpr int32_t kChangeModB = 3;

// A period in samples is at least one sample, so that the rate can always be
// divided by it.
int32_t atLeastOneSample(int32_t period) { return period < 1 ? 1 : period; }

// Compares the first 13 characters of a name with "Limiter Setup" without
// regard to case (ASCII letters only, whatever the locale).
bool beginsWithLimiterSetup(const char* name, size_t size) {
    static const char kPrefix[] = "limiter setup";
    const size_t n = sizeof kPrefix - 1;
    if (size < n) return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c != static_cast<unsigned char>(kPrefix[i])) return false;
    }
    return true;
}

}  // namespace

float AZrn::envFollowFraction(float timeConstant) {
    if (timeConstant == 0.0f) return 0.95f;
    return static_cast<float>(std::exp(std::log(0.5) / static_cast<double>(timeConstant)));
}

bool AZrn::isLimiterSetupPreset() const {
    return currentPreset != nullptr &&
           beginsWithLimiterSetup(currentPreset->nameSav, sizeof currentPreset->nameSav);
}

void AZrn::controlValueChanged(int32_t row, int32_t column, float value) {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return;
    const int32_t i = saturateToInt32(value);
    switch (column) {
        case kColumnOn: {
            const bool wasOn = p->oscOn[row] != 0;
            p->oscOn[row] = saturateToInt16(i);
            // A Delay or PitchTrack row switched on needs lines of its own:
            // without a new split the engine would give it none.
            const int16_t process = p->process[row];
            if (!wasOn && p->oscOn[row] != 0 && usesDelayLine(process)) {
                splitDelayMemory();
            }
            return;
        }
        case kColumnSource:
        case kColumnProcess:
        case kColumnNote:
        case kColumnOctave:
        case kColumnModTypeA:
        case kColumnModTypeB:
        case kColumnDestA:
        case kColumnDestB:
        case kColumnTimeUnits:
            menuControlChanged(row, column, i);
            return;
        case kColumnUnitsState:
            p->fBtn[row] = saturateToInt16(i);
            p->panel.kHzRptsS[row] = saturateToInt16(i);
            return;
        case kColumnUnits:
            // The linked slider is rescaled while the menu state still holds
            // the previous units.
            p->fBtn[row] = saturateToInt16(i);
            menuControlChanged(row, kColumnUnits, i);
            p->panel.kHzRptsS[row] = saturateToInt16(i);
            return;
        case kColumnOutLeft:
            p->chanOutBtn[row][0] = saturateToInt16(i);
            break;
        case kColumnOutRight:
            p->chanOutBtn[row][1] = saturateToInt16(i);
            break;
        default:
            break;
    }
    setControlValue(row, column, value);
    if (column == kColumnFrequency || column == kColumnParam1) followTypedSyncSaves(row, column);
}

// While tempo sync is on, a typed value of a slider's master keeps the sync
// saves current in the units from before the sync, so that switching sync off
// restores the latest edit. Only the first slider that holds the control
// counts, and only when it holds it as its master.
void AZrn::followTypedSyncSaves(int32_t row, int32_t column) {
    ZrnPreset* p = currentPreset;
    const int32_t n = controlNumber(row, column);
    for (int32_t s = 0; s < kNumSliders; ++s) {
        const int16_t* list = p->panel.marked[s];
        if (list[0] == 0) continue;
        if (list[0] == n) {
            followSliderSyncSaves(s, row, column);
            return;
        }
        for (int32_t k = 1; k < kLinksPerSlider && list[k] != 0; ++k) {
            if (list[k] == n) return;
        }
    }
}

// Slider s, whose master is the rate (column 8) or the process time (column
// 13) of row, has a new value: while tempo sync is on and the slider holds a
// save, the saves follow it in the units from before the sync.
void AZrn::followSliderSyncSaves(int32_t s, int32_t row, int32_t column) {
    ZrnPreset* p = currentPreset;
    if (!tempoSync || !isSyncSaved(syncSavedCurrent[s])) return;
    if (column == kColumnFrequency) {
        if (p->fBtnSav[row] == kUnitsHz) {
            syncSavedCurrent[s] = p->freq[row];
        } else if (p->fBtnSav[row] == kUnitsBPM) {
            syncSavedCurrent[s] = 60.0f * p->freq[row];
        }
        p->freqSav[row] = p->freq[row];
    } else if (column == kColumnParam1) {
        const float tc = p->TC[row];
        if (p->timeBtnSav[row] == kTimeMs) {
            const float rate = p->rate != 0 ? static_cast<float>(p->rate) : 44100.0f;
            syncSavedCurrent[s] = tc * 1000.0f / rate;
        } else {
            const float denominator = tempoOrDefault() * tc;
            syncSavedCurrent[s] = denominator != 0.0f
                                      ? static_cast<float>(p->rate) * 60.0f / denominator
                                      : 0.0f;
        }
        p->TCSav[row] = tc;
    }
}

void AZrn::setControlValue(int32_t row, int32_t column, float x) {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return;
    const float rate = static_cast<float>(p->rate);
    switch (column) {
        case kColumnFrequency: {
            const int16_t units = p->panel.kHzRptsS[row];
            if (units == kUnitsBPM) {
                p->fBtn[row] = kUnitsBPM;
                p->freq[row] = x * kOneSixtieth;
            } else if (units == kUnitsHostTempo) {
                p->fBtn[row] = kUnitsHostTempo;
                p->freq[row] = (tempoOrDefault() * x) * kOneSixtieth;
            } else if (units >= 0 && units <= 2) {
                p->fBtn[row] = kUnitsHz;
                p->freq[row] = x;
            }
            return;
        }
        case kColumnPhase:
            if (p->process[row] == kProcPitchTrack) {
                float seconds = x * kMilli;
                if (x > 500.0f) seconds = 0.5f;
                if (x <= 0.0f) seconds = 0.04f;
                p->pitchTrackInt[row] = rate * seconds;
            } else if (p->wave[row] == kWaveSineLFO) {
                p->initPhase[row] = x * kPercent;
            } else {
                p->initPhase[row] = x * kDegreesToRadians;
            }
            return;
        case kColumnParam1: {
            const int16_t process = p->process[row];
            const bool timed = process == kProcDelay || process == kProcSampHold;
            if (timed && p->timeBtn[row] == kTimeHostTempo) {
                const double r = static_cast<double>(p->rate);
                p->TC[row] = x > 0.0f ? static_cast<float>(r * 60.0 / (static_cast<double>(tempoOrDefault()) *
                                                                       static_cast<double>(x)))
                                      : static_cast<float>(r * 60.0 / 1.2);
            } else {
                p->TC[row] = x * kMilli * rate;
            }
            if (process == kProcDelay && engine != nullptr) engine->markDelayChanged(row);
            if ((timed || process == kProcEnvFollow) && p->TC[row] < 0.0f) p->TC[row] = 0.0f;
            switch (process) {
                case kProcEnvFollow:
                    if (engineState != nullptr) {
                        engineState->envLevel[row][0] = 0.0f;
                        engineState->envLevel[row][1] = 0.0f;
                    }
                    p->envFolFract[row] = envFollowFraction(p->TC[row]);
                    break;
                case kProcPitchTrack:
                    // x is the lowest tracked frequency; the field is the
                    // longest period.
                    if (x < 0.0f) x = 0.0f;
                    p->pitchTrackLow[row] =
                        atLeastOneSample(x > 0.0f ? saturateToInt32(rate / x + 0.5f) : p->rate);
                    break;
                case kProcRaiseToPwr:
                    p->power[row] = x;
                    break;
                case kProcDelay:
                    splitDelayMemory();
                    break;
                default:
                    break;
            }
            // Every reading of process parameter 1 is kept in step, so that a
            // later process change finds a value in place.
            p->filterFreq[row] = x;
            p->DCoffset[row] = x * kPercent;
            p->phaseDist[row] = x * kPercent;
            p->quant[row] = x == 0.0f ? 0.05f : x;
            if (engineState != nullptr) {
                engineState->holdCountdown[row][0] = 0.0f;
                engineState->holdCountdown[row][1] = 0.0f;
            }
            return;
        }
        case kColumnParam2:
            switch (p->process[row]) {
                case kProcEnvFollow:
                    p->envFolThresh[row] = x < 0.0f ? 0.0f : x * kPercent;
                    break;
                case kProcPitchTrack: {
                    // x is the highest tracked frequency; the field is the
                    // shortest period.
                    int32_t period;
                    if (x > 0.0f) {
                        period = saturateToInt32(rate / x);
                    } else if (x == 0.0f) {
                        period = 10;
                    } else {
                        period = p->rate / 400;
                    }
                    p->pitchTrackHigh[row] = atLeastOneSample(period);
                    break;
                }
                default:
                    p->filterQ[row] = x > 0.0f ? x : 0.01f;
                    break;
            }
            return;
        case kColumnAmountA:
        case kColumnAmountB: {
            const int k = column == kColumnAmountA ? 0 : 1;
            p->modAmp[row][k] = x * kPercent;
            const int16_t dest = p->dest[row][k];
            if (p->mod[row][k] == kModDelay && engine != nullptr && dest >= 0 && dest < kNumRows) {
                engine->markDelayChanged(dest);
            } else if (k == 0 && p->mod[row][0] == kModModA) {
                // The factory "Limiter Setup" program keeps the limiter
                // threshold in row 1's modulation A amount.
                if (engine != nullptr && isLimiterSetupPreset()) {
                    const float t = p->modAmp[1][0];
                    engine->setLimiterThreshold(t >= 0.5f ? (t <= 1.0f ? t : 1.0f) : 0.5f);
                }
            }
            return;
        }
        case kColumnLevelLeft:
            p->chanOutAmp[row][0] = x * kPercent;
            return;
        case kColumnLevelRight:
            p->chanOutAmp[row][1] = x * kPercent;
            return;
        default:
            return;
    }
}

void AZrn::menuControlChanged(int32_t row, int32_t column, int32_t item) {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return;
    const float rate = static_cast<float>(p->rate);
    const int16_t code = saturateToInt16(item);
    switch (column) {
        case kColumnSource: {
            const int16_t previous = p->wave[row];
            p->wave[row] = code;
            dropInvalidLinks(row, kChangeSource, previous);
            if (code >= kWaveSine && code <= kWaveSaw && previous == kWaveNoOsc) {
                p->oct[row] = 4;
                p->note[row] = 9;
                p->freq[row] = 440.0f;
            } else if (code == kWaveSineLFO) {
                // A vibrato: a 6 Hz sweep of a 40 ms delay, 2 % deep.
                p->process[row] = kProcDelay;
                p->TC[row] = rate * 0.04f;
                p->initPhase[row] = 0.02f;
                p->freq[row] = 6.0f;
                splitDelayMemory();
            }
            return;
        }
        case kColumnProcess: {
            const int16_t previous = p->process[row];
            p->process[row] = code;
            dropInvalidLinks(row, kChangeProcess, previous);
            switch (code) {
                case kProcEnvFollow:
                    p->TC[row] = rate * 0.015f;
                    p->envFolFract[row] = envFollowFraction(p->TC[row]);
                    p->envFolThresh[row] = 0.0f;
                    break;
                case kProcPitchTrack:
                    p->pitchTrackInt[row] = rate * 0.02f;
                    splitDelayMemory();
                    p->pitchTrackLow[row] = atLeastOneSample(p->rate / 100);
                    p->pitchTrackHigh[row] = atLeastOneSample(p->rate / 300);
                    break;
                case kProcQuantizeFrq:
                    p->quant[row] = 2.0f;
                    break;
                case kProcDCOffset:
                    p->DCoffset[row] = 0.0f;
                    break;
                case kProcPhaseShape:
                    p->phaseDist[row] = 0.5f;
                    break;
                case kProcRaiseToPwr:
                    p->power[row] = 2.0f;
                    break;
                case kProcDelay:
                    p->TC[row] = rate * 0.04f;
                    splitDelayMemory();
                    break;
                case kProcSampHold:
                    p->TC[row] = rate * 0.08f;
                    break;
                case kProcLowPass:
                case kProcHighPass:
                case kProcBandPass:
                    if (!isFilter(previous)) {
                        p->filterFreq[row] = 500.0f;
                        p->filterQ[row] = 1.0f;
                    }
                    break;
                default:
                    break;
            }
            return;
        }
        case kColumnNote:
            p->note[row] = saturateToInt16(int64_t{item} - 1);
            p->freq[row] = noteFrequency(row);
            return;
        case kColumnOctave:
            p->oct[row] = saturateToInt16(int64_t{item} - 4);
            p->freq[row] = noteFrequency(row);
            return;
        case kColumnUnits:
            changeUnits(p->panel.kHzRptsS[row], code, row, kColumnFrequency);
            return;
        case kColumnModTypeA:
        case kColumnModTypeB: {
            const int k = column == kColumnModTypeA ? 0 : 1;
            p->mod[row][k] = code;
            dropInvalidLinks(row, k == 0 ? kChangeModA : kChangeModB, -1);
            p->modAmp[row][k] = 1.0f;
            return;
        }
        case kColumnDestA:
        case kColumnDestB: {
            const int k = column == kColumnDestA ? 0 : 1;
            p->dest[row][k] = saturateToInt16(int64_t{item} - 1);
            if (p->dest[row][k] == kNoDest) {
                dropInvalidLinks(row, k == 0 ? kChangeModA : kChangeModB, -1);
            }
            return;
        }
        case kColumnTimeUnits: {
            const int16_t previous = p->timeBtn[row];
            p->timeBtn[row] = code;
            changeUnits(previous, code, row, kColumnParam1);
            return;
        }
        default:
            return;
    }
}

void AZrn::dropInvalidLinks(int32_t row, int32_t change, int32_t previous) {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return;
    const int16_t wave = p->wave[row];
    const int16_t process = p->process[row];
    auto meaningless = [&](int32_t column) {
        switch (change) {
            case kChangeSource:
                return column == kColumnFrequency || column == kColumnPhase ||
                       (column == kColumnParam1 &&
                        (wave == kWaveSineLFO || previous == kWaveSineLFO));
            case kChangeProcess:
                return (column == kColumnPhase || column == kColumnParam1 ||
                        column == kColumnParam2) &&
                       !(isFilter(previous) && isFilter(process));
            case kChangeModA:
                return column == kColumnAmountA;
            case kChangeModB:
                return column == kColumnAmountB;
            default:
                return false;
        }
    };
    // From the last slider down, so that sliders moved by a removal have
    // already been looked at.
    for (int32_t s = kNumSliders - 1; s >= 0; --s) {
        const int16_t* list = p->panel.marked[s];
        for (int32_t k = 0; k < kLinksPerSlider && list[k] != 0; ++k) {
            const int32_t n = list[k];
            if (!isValidControl(n)) continue;  // no control
            if (controlRow(n) == row && meaningless(controlColumn(n))) {
                removeSlider(s);
                break;
            }
        }
    }
}

void AZrn::removeSlider(int32_t s) {
    ZrnPresetPanel& panel = currentPreset->panel;
    std::memset(panel.marked[s], 0, sizeof panel.marked[s]);
    panel.kDescS[s][0] = 0;
    for (int32_t t = s + 1; t < kNumSliders && panel.marked[t][0] != 0; ++t) {
        std::memcpy(panel.marked[t - 1], panel.marked[t], sizeof panel.marked[t]);
        std::memcpy(panel.linkScaling[t - 1], panel.linkScaling[t], sizeof panel.linkScaling[t]);
        storeShared(panel.sliderMin[t - 1], loadShared(panel.sliderMin[t]));
        storeShared(panel.sliderMax[t - 1], loadShared(panel.sliderMax[t]));
        storeShared(panel.sliderCurrent[t - 1], loadShared(panel.sliderCurrent[t]));
        std::memcpy(panel.kDescS[t - 1], panel.kDescS[t], sizeof panel.kDescS[t]);
        for (int32_t k = 0; k < kLinksPerSlider && panel.marked[t][k] != 0; ++k) {
            panel.marked[t][k] = 0;
        }
    }
}

void AZrn::unlinkControl(int32_t s, int32_t n) {
    RecordLock hold(*this);
    ZrnPreset* p = currentPreset;
    if (p == nullptr || s < 0 || s >= kNumSliders || n == 0) return;
    int16_t* list = p->panel.marked[s];
    float* scaling = p->panel.linkScaling[s];
    if (list[0] == 0) return;
    if (list[0] == n) {
        removeSlider(s);
        return;
    }
    int32_t position = -1;
    for (int32_t k = 1; k < kLinksPerSlider && list[k] != 0; ++k) {
        if (list[k] == n) {
            position = k;
            break;
        }
    }
    if (position < 0) return;  // the slider does not hold the control
    for (int32_t k = position; k < kLinksPerSlider - 1; ++k) {
        list[k] = list[k + 1];
        scaling[k] = scaling[k + 1];
        if (list[k] == 0) break;
    }
    list[kLinksPerSlider - 1] = 0;
    scaling[kLinksPerSlider - 1] = 0.0f;
}
