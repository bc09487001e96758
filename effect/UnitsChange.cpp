// Re-expressing a slider in other units when its master field's units
// change: the stored field stays, the slider's range, value and caption
// follow the units in which the field is now shown.
#include <cmath>
#include <cstring>

#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "patch/ModuleControls.h"

namespace {

void writeCaption(char* caption, const char* text) {
    std::memset(caption, 0, kCaptionSize);
    std::strncpy(caption, text, kCaptionSize - 1);
}

}  // namespace

void AZrn::changeUnits(int32_t previous, int32_t next, int32_t row, int32_t column) {
    RecordLock hold(*this);
    if (row < 0 || row >= kNumRows || (column != kColumnFrequency && column != kColumnParam1)) return;
    ZrnPreset* p = currentPreset;
    ZrnPresetPanel& panel = p->panel;
    const int32_t n = controlNumber(row, column);

    // Only the first slider that holds the control is looked at, and only a
    // slider whose master it is gets converted.
    int32_t s = 0;
    for (; s < kNumSliders; ++s) {
        if (panel.marked[s][0] == 0) continue;
        if (panel.marked[s][0] == n) break;
        for (int32_t k = 1; k < kLinksPerSlider && panel.marked[s][k] != 0; ++k) {
            if (panel.marked[s][k] == n) return;
        }
    }
    if (s == kNumSliders) return;

    const float tempo = tempoOrDefault();
    const float min0 = loadShared(panel.sliderMin[s]);
    const float max0 = loadShared(panel.sliderMax[s]);

    float current;
    if (column == kColumnFrequency) {
        const float hz = p->freq[row];
        if (p->fBtn[row] == kUnitsBPM) {
            current = 60.0f * hz;
        } else if (p->fBtn[row] == kUnitsHostTempo) {
            current = 60.0f * hz / tempo;
        } else {
            current = hz;
        }
    } else {
        current = getProcessValue(row);
    }
    if (std::isfinite(current)) storeShared(panel.sliderCurrent[s], current);

    if (previous != next) {
        float min = min0, max = max0;
        const char* caption = nullptr;
        if (column == kColumnFrequency) {
            // Only the pairs of the three menu units convert; any other code
            // leaves range and caption as they are.
            const int32_t from = previous;
            const int32_t to = next;
            if (from == kUnitsBPM && to == kUnitsHz) {
                min = min0 * kOneSixtieth;
                max = max0 * kOneSixtieth;
                caption = "Hz";
            } else if (from == kUnitsBPM && to == kUnitsHostTempo) {
                min = min0 / tempo;
                max = max0 / tempo;
                caption = "x Host Tempo";
            } else if (from == kUnitsHostTempo && to == kUnitsHz) {
                min = (tempo * min0) * kOneSixtieth;
                max = (tempo * max0) * kOneSixtieth;
                caption = "Hz";
            } else if (from == kUnitsHostTempo && to == kUnitsBPM) {
                min = tempo * min0;
                max = tempo * max0;
                caption = "BPM";
            } else if (from == kUnitsHz && to == kUnitsBPM) {
                min = min0 * 60.0f;
                max = max0 * 60.0f;
                caption = "BPM";
            } else if (from == kUnitsHz && to == kUnitsHostTempo) {
                min = min0 * 60.0f / tempo;
                max = max0 * 60.0f / tempo;
                caption = "x Host Tempo";
            }
        } else if (previous == kTimeMs) {
            // A time and a rate run in opposite directions: the new minimum
            // comes from the old maximum.
            min = tempo * max0 > 0.0f ? 60.0f / (tempo * (max0 * 0.001f)) : 20.0f;
            max = tempo * min0 > 0.0f ? 60.0f / (tempo * (min0 * 0.001f)) : 20.0f;
            caption = "x Host Tempo";
        } else if (previous == kTimeHostTempo) {
            const float g = (tempo * max0) * kOneSixtieth;
            const float h = (tempo * min0) * kOneSixtieth;
            min = g == 0.0f ? 10000.0f : 1000.0f / g;
            max = h == 0.0f ? 10000.0f : 1000.0f / h;
            caption = "Delay Time ms.";
        }
        if (caption) {
            storeShared(panel.sliderMin[s], min);
            storeShared(panel.sliderMax[s], max);
            writeCaption(panel.kDescS[s], caption);
        }
    }

    // Range repair: a usable range that holds the current value.
    float min = loadShared(panel.sliderMin[s]);
    float max = loadShared(panel.sliderMax[s]);
    const float value = loadShared(panel.sliderCurrent[s]);
    if (min >= max) max = repairedMaximum(min);
    if (min > value) min = value;
    if (value > max) max = value;
    storeShared(panel.sliderMin[s], min);
    storeShared(panel.sliderMax[s], max);
}
