// The real-time side of the effect: audio blocks, MIDI events, program
// switching with its notifications, resume and the tail length.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "effect/EditorLink.h"
#include "effect/AZrn.h"
#include "effect/RecordLock.h"

namespace {

// Row that modulation k of row r mixes into, or -1 when it forms no Mix link.
int mixTarget(const ZrnPreset& p, int r, int k) {
    // Gives -1 unless row r is on, its modulation k is of the Mix kind and its amount is above
    // zero; the negated test also rejects a NaN amount.
    if (p.oscOn[r] == 0 || p.mod[r][k] != kModMix || !(p.modAmp[r][k] > 0.0f)) return -1;
    const int d = p.dest[r][k];
    // A destination outside the rows, or a row that is off, counts as no link.
    if (d < 0 || d >= kNumRows || p.oscOn[d] == 0) return -1;
    return d;
}

// Walks every path of Mix links out of `row` depth-first, adding one to a row's counter each time
// a path arrives there. A path stops after kNumRows steps, so a cycle ends the walk instead of
// recursing without end, yet any row on a cycle is still reached again within that many steps.
void countReached(const int links[kNumRows][2], int row, int depth, int counter[kNumRows]) {
    if (depth == kNumRows) return;
    for (int k = 0; k < 2; ++k) {
        const int d = links[row][k];
        if (d < 0) continue;
        ++counter[d];
        countReached(links, d, depth + 1, counter);
    }
}

// memmove because a host may pass overlapping buffers; the very same buffer needs no copy.
void copySamples(const float* from, float* to, int32_t n) {
    if (from != to) std::memmove(to, from, sizeof(float) * static_cast<size_t>(n));
}

}  // namespace

void AZrn::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) {
    // With only one output, outR falls back to outL, so both channels are written to the one
    // buffer; the same fallback applies to inR.
    if (sampleFrames <= 0 || !inputs || !outputs || !outputs[0]) return;
    float* outL = outputs[0];
    float* outR = outputs[1] ? outputs[1] : outputs[0];
    if (!inputs[0]) {
        // No input at all: silence rather than whatever the buffers held.
        std::memset(outL, 0, sizeof(float) * static_cast<size_t>(sampleFrames));
        std::memset(outR, 0, sizeof(float) * static_cast<size_t>(sampleFrames));
        return;
    }
    const float* inL = inputs[0];
    const float* inR = inputs[1] ? inputs[1] : inputs[0];

    // A busy lock, a missing engine, or a mutex that could not be made (tryLockRecord then fails)
    // passes the block through dry. Only the pointer arrays are compared here; copySamples handles
    // channels that share a buffer.
    if (!engine || !tryLockRecord()) {
        if (inputs != outputs) {
            copySamples(inL, outL, sampleFrames);
            copySamples(inR, outR, sampleFrames);
        }
        return;
    }

    // Tempo and waiting slider moves are taken under the lock before rendering, so this block
    // already hears them.
    readHostTempo();
    applyDirtySliders();
    const float rate = effectiveSampleRate();
    // The engine's buffers hold one announced block; a longer host block is
    // rendered in pieces of that size.
    const int32_t step = engine->blockSize > 0 ? engine->blockSize : sampleFrames;
    // For example, a host block of 1000 with an engine block of 256 renders 256, 256, 256 and then
    // 232 samples.
    for (int32_t done = 0; done < sampleFrames; done += step) {
        const int32_t n = std::min(step, sampleFrames - done);
        const float* in[kNumChannels] = {inL + done, inR + done};
        float* out[kNumChannels] = {outL + done, outR + done};
        engine->process(in, out, kNumChannels, static_cast<uint32_t>(n), rate, true);
    }
    // The lock is released before the clip light, which reaches the editor.
    unlockRecord();

    if (engine->takeNewClip()) setClipIndicator();
}

VstInt32 AZrn::processEvents(VstEvents* events) {
    if (!events) return 1;
    VstEvent* const* list = eventPointers(events);
    for (VstInt32 i = 0; i < events->numEvents; ++i) {
        const VstEvent* event = list[i];
        if (!event || event->type != kVstMidiType) continue;
        const auto* midi = reinterpret_cast<const VstMidiEvent*>(event);
        // The low four bits of the status give the channel and the high four the kind; data bytes
        // are cut to seven bits, so values stay within 0 to 127.
        const unsigned char status = static_cast<unsigned char>(midi->midiData[0]);
        const int32_t channel = status & 0x0F;
        const int32_t kind = status & 0xF0;
        const int32_t data1 = static_cast<unsigned char>(midi->midiData[1]) & 0x7F;
        const int32_t data2 = static_cast<unsigned char>(midi->midiData[2]) & 0x7F;
        // Only control changes and program changes are acted on; every other event is skipped.
        if (kind == 0xB0) {
            handleMidiCC(channel, data1, data2);
        } else if (kind == 0xC0) {
            handleProgramChange(channel, data1);
        }
    }
    return 1;
}

void AZrn::handleProgramChange(int32_t channel, int32_t program) {
    (void)channel;
    // Arrives on the audio thread: the host and the editor are told later,
    // from their own threads.
    switchProgramPosting(program);
}

int32_t AZrn::switchProgram(int32_t index) { return switchProgramTo(index, false); }

int32_t AZrn::switchProgramPosting(int32_t index) { return switchProgramTo(index, true); }

int32_t AZrn::switchProgramTo(int32_t index, bool post) {
    // Out-of-range indices, including MIDI program numbers beyond the bank, change nothing and
    // return 0.
    if (index < 0 || index >= kNumPrograms || !programs) return 0;
    {
        RecordLock hold(*this);
        const int32_t previous = programIndex;
        programIndex = index;
        currentPreset = &programs[index];
        if (engine) engine->preset = currentPreset;
        curProgram = index;
        // postingRepairs is set only around the load, so loadPreset posts out-of-range slider
        // repairs only when called from this switch.
        postingRepairs = post;
        // Re-selecting the current program only resets the engine state instead of reloading the
        // record.
        if (index == previous) {
            resetEngineState();
        } else {
            loadPreset();
        }
        postingRepairs = false;
    }
    if (post) {
        if (ZrnEditorLink* e = editorLink()) e->refreshAll();
        // The release store pairs with the acquire exchange in runPostedHostWork.
        hostWorkPosted.store(true, std::memory_order_release);
    } else {
        programChanged();
        updateDisplay();
    }
    return 1;
}

void AZrn::runPostedHostWork() {
    writePostedRepairs();
    // The exchange clears the flag, so several switches posted before a dispatcher call are
    // reported once.
    if (!hostWorkPosted.exchange(false, std::memory_order_acquire)) return;
    // What a program change made on the audio thread still owes the host.
    updateTailLength();
    refreshHostDisplay();
    updateDisplay();
}

void AZrn::programChanged() {
    updateTailLength();
    refreshHostDisplay();
    if (ZrnEditorLink* e = editorLink()) e->refreshAll();
}

void AZrn::presetRenamed() {
    if (ZrnEditorLink* e = editorLink()) {
        RecordLock hold(*this);
        if (currentPreset) e->updatePresetName(programIndex, currentPreset->nameSav);
    }
    programChanged();
}

// The engine takes the host's current block size and clears its buffers; then the record is
// adapted to the sample rate and the tail is recomputed.
void AZrn::resume() {
    RecordLock hold(*this);
    if (engine) {
        engine->setBlockSize(getBlockSize());
        engine->clear();
    }
    resetEngineState();
    adaptToSampleRate(currentPreset);
    updateTailLength();
}

void AZrn::updateTailLength() {
    RecordLock hold(*this);
    if (!currentPreset) return;
    if (hasMixLoop()) {
        tailSeconds = 0.0;
        return;
    }
    const ZrnPreset& p = *currentPreset;
    for (int r = 0; r < kNumRows; ++r) {
        if (p.oscOn[r] == 0 || !isSoundingSource(p.wave[r])) continue;
        for (int c = 0; c < kNumChannels; ++c) {
            if (p.chanOutBtn[r][c] != 0 && p.chanOutAmp[r][c] > 0.0f) {
                tailSeconds = 0.0;
                return;
            }
        }
        for (int k = 0; k < 2; ++k) {
            const int d = p.dest[r][k];
            if (p.mod[r][k] == kModMix && p.modAmp[r][k] > 0.0f && d >= 0 && d < kNumRows &&
                p.oscOn[d] != 0) {
                tailSeconds = 0.0;
                return;
            }
        }
    }
    double delaySum = 0.0;
    for (int r = 0; r < kNumRows; ++r) {
        if (p.oscOn[r] != 0 && p.process[r] == kProcDelay) delaySum += p.TC[r];
    }
    // For example, Delay rows with TC 44100 and 22050 at rate 44100 give 1.5 + 0.5 = 2.0 s. A rate
    // of 0 gives an infinite or NaN value, which falls back to 1.5.
    const double seconds = delaySum / static_cast<double>(p.rate) + 0.5;
    // At least 1.5 s, and 1.5 s when the sum gives no usable number.
    tailSeconds = (std::isfinite(seconds) && seconds > 1.5) ? seconds : 1.5;
}

int32_t AZrn::tailSamples() {
    RecordLock hold(*this);
    updateTailLength();
    // An unknown host rate counts as 44100; for example, 2.0 s at 48000 gives 96000 samples.
    const double rate = getSampleRate() > 0.0f ? static_cast<double>(getSampleRate()) : 44100.0;
    const double samples = tailSeconds * rate;
    // A zero or NaN length reports no tail, and lengths beyond the 32-bit range are clamped to its
    // maximum.
    if (!(samples > 0.0)) return 0;
    if (samples >= 2147483647.0) return 2147483647;
    return static_cast<int32_t>(samples);
}

bool AZrn::hasMixLoop() {
    RecordLock hold(*this);
    if (!currentPreset) return false;
    int links[kNumRows][2];
    for (int r = 0; r < kNumRows; ++r) {
        for (int k = 0; k < 2; ++k) links[r][k] = mixTarget(*currentPreset, r, k);
    }
    // Each start row begins with a count of 1, so a second arrival means a path came back to it.
    // For example, row 0 mixing into row 1 and row 1 into row 0 brings counter[0] to 2.
    for (int s = 0; s < kNumRows; ++s) {
        int counter[kNumRows] = {};
        counter[s] = 1;
        countReached(links, s, 0, counter);
        if (counter[s] > 1) return true;
    }
    return false;
}
