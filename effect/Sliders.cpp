// The seven sliders: curves between the host's normalised value and the
// slider's own range, the host parameter bodies, range changes, making and
// finding sliders and links, the per-block application of changed sliders,
// and randomise with its undo.
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "effect/EditorLink.h"
#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "patch/ModuleControls.h"

namespace {

constexpr int32_t kCurveLinear = 0;
constexpr int32_t kCurveCube = 1;
constexpr int32_t kCurveSquare = 2;

}  // namespace

float AZrn::repairedMaximum(float min) {
    if (min == 0.0f) return 1.0f;
    return min < 0.0f ? -min : 2.0f * min;
}

float AZrn::loadShared(const float& field) {
    return std::atomic_ref<float>(const_cast<float&>(field)).load(std::memory_order_relaxed);
}

void AZrn::storeShared(float& field, float value) {
    std::atomic_ref<float>(field).store(value, std::memory_order_relaxed);
}

float AZrn::tempoOrDefault() const {
    const float t = hostTempo.load(std::memory_order_relaxed);
    return t > 0.0f ? t : 120.0f;
}

float AZrn::curveValue(int32_t index, float p) {
    const ZrnPresetPanel& panel = currentPreset->panel;
    const float min = loadShared(panel.sliderMin[index]);
    const float span = loadShared(panel.sliderMax[index]) - min;
    switch (sliderCurve[index]) {
        case kCurveCube:
            return min + static_cast<float>(static_cast<double>(span) *
                                            std::pow(static_cast<double>(p), 3.0));
        case kCurveSquare:
            return min + p * p * span;
        case kCurveLinear:
        default:  // an unknown curve counts as linear
            return min + span * p;
    }
}

void AZrn::setParameter(VstInt32 index, float value) {
    if (!isSliderIndex(index) || !std::isfinite(value)) return;
    const float p = value > 1.0f ? 1.0f : (value < 0.0f ? 0.0f : value);

    // Hosts move parameters from any thread, the audio thread included, so
    // this never waits: the value goes into the slider's mailbox and reaches
    // the record at once when the record is free, else by the lock's holder
    // before it next reads the sliders (the next block, a chunk save).
    pendingParameter[index].store(p, std::memory_order_relaxed);
    pendingParameters.fetch_or(1u << index, std::memory_order_release);
    if (!lock || lock->initResult != 0 || holdsRecordLock()) {
        applyPendingParameters();
    } else if (tryLockRecord()) {
        applyPendingParameters();
        unlockRecord();
    }

    if (ZrnEditorLink* editorView = editorLink()) editorView->setParameter(index, p);
}

void AZrn::applyPendingParameters() {
    // Mostly nothing waits: a plain read first spares the exchange.
    if (pendingParameters.load(std::memory_order_relaxed) == 0) return;
    uint32_t pending = pendingParameters.exchange(0, std::memory_order_acquire);
    if (pending == 0 || currentPreset == nullptr) return;
    ZrnPreset* preset = currentPreset;
    for (int32_t s = 0; s < kNumSliders; ++s) {
        if (!(pending & (1u << s))) continue;
        const float p = pendingParameter[s].load(std::memory_order_relaxed);
        if (isSliderUsed(s)) {
            storeShared(preset->panel.sliderCurrent[s], curveValue(s, p));
            sliderDirty[s].store(true, std::memory_order_release);
        }
        lastParameter[s].store(isSliderUsed(s) ? p : 0.0f, std::memory_order_relaxed);

        // The factory limiter preset keeps its threshold in row 1's
        // modulation A amount, driven by slider 0; a threshold is only ever
        // set above 0.
        if (preset->mod[1][0] == kModModA && isLimiterSetupPreset() && engine) {
            const float x = 0.01f * loadShared(preset->panel.sliderCurrent[0]);
            if (std::isfinite(x)) {
                storeShared(preset->modAmp[1][0], x);
                if (x > 0.0f) engine->setLimiterThreshold(x);
            }
        }
    }
}

float AZrn::getParameter(VstInt32 index) {
    if (!isSliderIndex(index)) return 0.0f;
    // Answered from the record when it is free; while another thread holds
    // it, from the newest move not yet taken, else the last answer given.
    const bool nested = !lock || lock->initResult != 0 || holdsRecordLock();
    if (!nested && !tryLockRecord()) {
        if (pendingParameters.load(std::memory_order_acquire) & (1u << index))
            return pendingParameter[index].load(std::memory_order_relaxed);
        return lastParameter[index].load(std::memory_order_relaxed);
    }
    applyPendingParameters();
    float p = 0.0f;
    if (isSliderUsed(index))
        p = normalizeSliderValue(index, loadShared(currentPreset->panel.sliderCurrent[index]));
    lastParameter[index].store(p, std::memory_order_relaxed);
    if (!nested) unlockRecord();
    return p;
}

float AZrn::denormalizeSliderValue(int32_t index, float p) {
    RecordLock hold(*this);
    if (!isSliderIndex(index)) return p;
    return curveValue(index, p);
}

float AZrn::normalizeSliderValue(int32_t index, float v) {
    RecordLock hold(*this);
    if (!isSliderIndex(index)) return v;
    ZrnPresetPanel& panel = currentPreset->panel;
    const float min = loadShared(panel.sliderMin[index]);
    float max = loadShared(panel.sliderMax[index]);
    if (min >= max) {
        max = repairedMaximum(min);
        storeShared(panel.sliderMax[index], max);
    }
    if (v < min) {
        v = min;
        storeShared(panel.sliderCurrent[index], min);
    }
    if (v > max) {
        v = max;
        storeShared(panel.sliderCurrent[index], max);
    }

    const float ratio = (v - min) / (max - min);
    float p;
    switch (sliderCurve[index]) {
        case kCurveCube:
            p = static_cast<float>(std::pow(static_cast<double>(ratio), 0.3333333333333333));
            break;
        case kCurveSquare:
            p = std::sqrt(std::fabs(ratio));
            break;
        case kCurveLinear:
        default:
            p = ratio;
            break;
    }
    // A range or value that is not finite (a damaged record) never hands the
    // host a value outside 0..1.
    if (!(p >= 0.0f)) return 0.0f;
    return p > 1.0f ? 1.0f : p;
}

bool AZrn::setSliderMax(int32_t index, float value) {
    RecordLock hold(*this);
    if (!isSliderIndex(index) || !std::isfinite(value)) return false;
    ZrnPresetPanel& panel = currentPreset->panel;
    if (value < loadShared(panel.sliderMin[index])) return false;
    if (value == loadShared(panel.sliderMax[index])) return true;
    storeShared(panel.sliderMax[index], value);
    if (loadShared(panel.sliderCurrent[index]) > value) storeShared(panel.sliderCurrent[index], value);
    setParameterAutomated(index,
                          normalizeSliderValue(index, loadShared(panel.sliderCurrent[index])));
    return true;
}

bool AZrn::setSliderMin(int32_t index, float value) {
    RecordLock hold(*this);
    if (!isSliderIndex(index) || !std::isfinite(value)) return false;
    ZrnPresetPanel& panel = currentPreset->panel;
    if (value > loadShared(panel.sliderMax[index])) return false;
    if (value == loadShared(panel.sliderMin[index])) return true;
    storeShared(panel.sliderMin[index], value);
    if (loadShared(panel.sliderCurrent[index]) < value) storeShared(panel.sliderCurrent[index], value);
    setParameterAutomated(index,
                          normalizeSliderValue(index, loadShared(panel.sliderCurrent[index])));
    return true;
}

bool AZrn::isSliderUsed(int32_t index) {
    RecordLock hold(*this);
    return isSliderIndex(index) && currentPreset->panel.marked[index][0] != 0;
}

void AZrn::makeSlider(int32_t index, int32_t control, float fieldValue) {
    RecordLock hold(*this);
    if (!isSliderIndex(index) || !isValidControl(control) || !std::isfinite(fieldValue)) return;
    ZrnPresetPanel& panel = currentPreset->panel;
    float twice = 2.0f * fieldValue;
    if (!std::isfinite(twice)) twice = std::copysign(FLT_MAX, fieldValue);

    float min = -100.0f, max = 100.0f, current = 0.0f;
    if (fieldValue > 0.0f) {
        min = 0.0f;
        max = twice;
        current = fieldValue;
    } else if (fieldValue < 0.0f) {
        min = twice;
        max = 0.0f;
        current = fieldValue;
    }
    // Range first, then the value, then the link list: a reader on another
    // thread that sees the new master also sees a usable range.
    storeShared(panel.sliderMin[index], min);
    storeShared(panel.sliderMax[index], max);
    storeShared(panel.sliderCurrent[index], current);
    panel.linkScaling[index][0] = 1.0f;
    panel.marked[index][1] = 0;
    panel.marked[index][0] = static_cast<int16_t>(control);
}

int32_t AZrn::findSliderOfControl(int32_t control) {
    RecordLock hold(*this);
    if (control == 0) return -1;
    const ZrnPresetPanel& panel = currentPreset->panel;
    for (int32_t s = 0; s < kNumSliders; ++s) {
        for (int32_t k = 0; k < kLinksPerSlider && panel.marked[s][k] != 0; ++k) {
            if (panel.marked[s][k] == control) return s;
        }
    }
    return -1;
}

int32_t AZrn::findFreeLinkSlot(int32_t index) {
    RecordLock hold(*this);
    if (!isSliderIndex(index)) return -1;
    const ZrnPresetPanel& panel = currentPreset->panel;
    for (int32_t k = 0; k < kLinksPerSlider; ++k) {
        if (panel.marked[index][k] == 0) return k;
    }
    return -1;
}

bool AZrn::addLink(int32_t index, int32_t control, float scaling) {
    RecordLock hold(*this);
    if (!isValidControl(control) || !std::isfinite(scaling)) return false;
    const int32_t k = findFreeLinkSlot(index);
    if (k < 0) return false;
    ZrnPresetPanel& panel = currentPreset->panel;
    panel.linkScaling[index][k] = scaling;
    if (k + 1 < kLinksPerSlider) panel.marked[index][k + 1] = 0;
    panel.marked[index][k] = static_cast<int16_t>(control);
    return true;
}

int32_t AZrn::countUsedSliders() {
    RecordLock hold(*this);
    for (int32_t s = 0; s < kNumSliders; ++s) {
        if (currentPreset->panel.marked[s][0] == 0) return s;
    }
    return -1;
}

int32_t AZrn::lastUsedSlider() {
    RecordLock hold(*this);
    const int32_t used = countUsedSliders();
    if (used < 0) return kNumSliders - 1;
    return used == 0 ? 0 : used - 1;
}

void AZrn::clearAllLinks() {
    RecordLock hold(*this);
    ZrnPresetPanel& panel = currentPreset->panel;
    for (int32_t s = 0; s < kNumSliders; ++s) {
        for (int32_t k = 0; k < kLinksPerSlider; ++k) panel.marked[s][k] = 0;
    }
}

void AZrn::applySliderLinks(int32_t s, float value) {
    const ZrnPresetPanel& panel = currentPreset->panel;
    for (int32_t k = 0; k < kLinksPerSlider; ++k) {
        const int32_t n = panel.marked[s][k];
        if (n == 0) break;
        if (!isValidControl(n)) continue;  // a damaged list entry names no control
        const float x = value * panel.linkScaling[s][k];
        if (!std::isfinite(x)) continue;
        setControlValue(controlRow(n), controlColumn(n), x);
    }
}

void AZrn::applyDirtySliders() {
    RecordLock hold(*this);
    // Moves that waited in the mailboxes reach the record first.
    applyPendingParameters();
    ZrnPreset* p = currentPreset;
    // The tempo this instance last applied its host-tempo sliders at; only
    // one caller sees a given change. It and the sliders' flags are read
    // before they are taken: this runs before every block, and a plain read
    // is far cheaper than an exchange when nothing changed (a change that
    // lands after the read waits for the next call).
    const float tempo = tempoOrDefault();
    std::atomic_ref<float> seenTempo(lastSeenTempo);
    const bool tempoChanged = seenTempo.load(std::memory_order_relaxed) != tempo &&
                              seenTempo.exchange(tempo, std::memory_order_relaxed) != tempo;

    for (int32_t s = 0; s < kNumSliders; ++s) {
        // Taking the flag first leaves a move that arrives while the links
        // are written pending for the next block.
        const bool moved = sliderDirty[s].load(std::memory_order_relaxed) &&
                           sliderDirty[s].exchange(false, std::memory_order_acquire);
        if (!moved && !tempoChanged) continue;

        const int32_t master = p->panel.marked[s][0];
        const bool masterValid = isValidControl(master);
        const int32_t row = masterValid ? controlRow(master) : 0;
        const int32_t column = masterValid ? controlColumn(master) : 0;

        bool apply = moved;
        if (tempoChanged && masterValid && p->oscOn[row] == 1 &&
            ((column == kColumnFrequency && p->panel.kHzRptsS[row] == kUnitsHostTempo) ||
             (column == kColumnParam1 && p->timeBtn[row] == kTimeHostTempo))) {
            apply = true;
        }
        if (!apply) continue;

        applySliderLinks(s, loadShared(p->panel.sliderCurrent[s]));

        // A moved rate or time master keeps this slider's tempo-sync saves
        // current.
        if (moved && masterValid &&
            (column == kColumnFrequency || column == kColumnParam1)) {
            followSliderSyncSaves(s, row, column);
        }
    }
}

void AZrn::randomizeSliders() {
    RecordLock hold(*this);
    const ZrnPresetPanel& panel = currentPreset->panel;
    for (int32_t s = 0; s < kNumSliders; ++s) {
        bool qualifies = false;
        for (int32_t k = 0; k < kLinksPerSlider && panel.marked[s][k] != 0; ++k) {
            const int32_t n = panel.marked[s][k];
            const int32_t column = controlColumn(n);
            if (isValidControl(n) && column != kColumnLevelLeft && column != kColumnLevelRight) {
                qualifies = true;
                break;
            }
        }
        if (!qualifies) {
            randomUndoValid[s] = false;
            continue;
        }
        randomUndoValue[s] = getParameter(s);
        setParameterAutomated(s, random.nextUnit());
        randomUndoValid[s] = true;
    }
}

void AZrn::undoRandomize() {
    RecordLock hold(*this);
    for (int32_t s = 0; s < kNumSliders; ++s) {
        if (!randomUndoValid[s]) continue;
        const float v = randomUndoValue[s];
        randomUndoValue[s] = getParameter(s);
        setParameterAutomated(s, v);
    }
}
