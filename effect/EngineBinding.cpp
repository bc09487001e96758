// The effect's hold on its engine: creation, the split of the delay memory
// among the delay lines, the block size and the reset of the run-time state.
#include "effect/EditorLink.h"
#include "effect/AZrn.h"
#include "effect/RecordLock.h"

// Under the record lock, the engine is built only once over the shared engine state; later calls
// reuse it, repoint it at the current record, then split the delay memory and resume.
void AZrn::createEngine() {
    RecordLock hold(*this);
    if (!engine) engine = std::make_unique<ZrnEngine>(engineState.get());
    engine->preset = currentPreset;
    splitDelayMemory();
    resume();
}

void AZrn::splitDelayMemory() {
    RecordLock hold(*this);
    if (!currentPreset) return;
    ZrnPreset& p = *currentPreset;
    // A stereo record gets two delay lines per row that needs one, a mono record one.
    const int channels = (presetFlags & kFlagStereo) ? 2 : 1;
    int rows = 0;
    for (int r = 0; r < kNumRows; ++r) {
        if (needsDelayLine(p, r)) ++rows;
    }
    const int lines = channels * rows;

    // With no delay line, length and mask stay 1. Example: a memory of 1024 samples and 6 lines
    // halves 1024 to 128, since 256 × 6 exceeds 1024, giving mask 127.
    int32_t length = 1;
    int32_t mask = 1;
    if (lines > 0) {
        // The largest power of two that fits every line into the memory.
        length = kDelayMemorySize;
        while (length * lines > kDelayMemorySize) length /= 2;
        mask = length - 1;
    }
    p.maxDelaySamples = length;
    if (engine) engine->setDelayMask(mask);

    // Each delay row's time is capped at the line length less one block.
    const float limit = static_cast<float>(p.maxDelaySamples - getBlockSize());
    for (int r = 0; r < kNumRows; ++r) {
        if (needsDelayLine(p, r) && p.TC[r] > limit) p.TC[r] = limit;
    }
}

void AZrn::applyBlockSize() {
    RecordLock hold(*this);
    if (!engine) return;
    // The engine is cleared only when setBlockSize reports true.
    if (engine->setBlockSize(getBlockSize())) engine->clear();
}

void AZrn::resetEngineState() {
    RecordLock hold(*this);
    if (!engineState) return;
    ZrnEngineState& s = *engineState;
    // Without an engine, the request flag and the zeroed write position stay in the shared state
    // for the engine to find.
    if (engine) {
        engine->restart();
    } else {
        s.resetRequest = 1;
        s.writePos = 0;
    }

    for (int r = 0; r < kNumRows; ++r) {
        for (int c = 0; c < kNumChannels; ++c) {
            if (currentPreset) {
                ZrnPreset& p = *currentPreset;
                // For a sine-LFO delay row the phase restarts at 0; other rows return to their
                // stored initial phase.
                if (p.process[r] == kProcPitchTrack) {
                    // The tracker keeps its phase.
                } else if (p.wave[r] == kWaveSineLFO && p.process[r] == kProcDelay) {
                    p.accPhase[r][c] = 0.0f;
                } else {
                    p.accPhase[r][c] = p.initPhase[r];
                }
            }
            s.filterY1[r][c] = 0.0;
            s.filterY2[r][c] = 0.0;
            s.delayModSum[r][c] = 0.0f;
            s.mixSum[r][c] = 0.0f;
            s.ampProduct[r][c] = 0.0f;
            s.pitchDelaySum[r][c] = 0.0f;
            s.lineFilled[r][c] = 0;
            s.envLevel[r][c] = 0.0f;
            s.filterFreqModSum[r][c] = 0.0f;
            s.pitchFilterSum[r][c] = 0.0f;
            s.filterQModSum[r][c] = 0.0f;
            s.freqModSum[r][c] = 0.0f;
            s.panSum[r][c] = 0.0f;
            s.phaseModSum[r][c] = 0.0f;
            s.pitchFreqSum[r][c] = 0.0f;
            s.powerModSum[r][c] = 0.0f;
            s.heldValue[r][c] = 0.0f;
            s.holdCountdown[r][c] = 0.0f;
            for (auto& history : s.lagHistory) history[r][c] = 0;
            for (auto& history : s.medianHistory) history[r][c] = 0;
            for (auto& history : s.smoothHistory) history[r][c] = 0;
            s.modModSum[r][c][0] = 0.0f;
            s.modModSum[r][c][1] = 0.0f;
        }
    }
    s.outBus[0] = 0.0f;
    s.outBus[1] = 0.0f;

    // The delay times, limiter and clip state need both the engine and a record; the running sums
    // above are cleared either way.
    if (!engine || !currentPreset) return;
    const ZrnPreset& p = *currentPreset;
    engine->startDelayTimes(p.TC);

    // Limiter timing follows the record's rate; a stored rate that is not
    // above 0 gives way to the host's.
    engine->resetLimiter(static_cast<double>(p.rate), static_cast<double>(effectiveSampleRate()));

    engine->clearClip();
    // The clip light is cleared in the engine and in any open editor, so neither shows a clip from
    // before the reset.
    if (ZrnEditorLink* e = editorLink()) e->setClipLight(0);
}
