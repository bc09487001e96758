// Rendering a block: what is settled once before the first sample, the loop
// that runs rows 0..7 for each sample and moves the write position all the
// delay lines share, and the bookkeeping after the last sample.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/ZrnEngine.h"

namespace {

// Float to int, truncating toward zero, saturating at the given bounds (and
// giving lo for NaN) so that no rate or record value can overflow it.
int32_t truncateClamped(float v, int32_t lo, int32_t hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int32_t>(v);
}

void writeSilence(float* const* outputs, int channelCount, uint32_t sampleCount, bool replacing) {
    if (!replacing || !outputs) return;
    for (int c = 0; c < channelCount; ++c) {
        if (outputs[c]) std::memset(outputs[c], 0, sizeof(float) * sampleCount);
    }
}

}  // namespace

void ZrnEngine::noteAims(const ZrnPreset& p) {
    static_assert(kModPan < 32 && kModFreq < 32, "the modulation kinds asked about fit the table's bits");
    std::memset(aimedKinds, 0, sizeof aimedKinds);
    std::memset(aimedByAny, 0, sizeof aimedByAny);
    for (int j = 0; j < kNumRows; ++j) {
        if (p.oscOn[j] == 0) continue;
        for (int k = 0; k < 2; ++k) {
            const int dest = p.dest[j][k];
            if (dest < 0 || dest >= kNumRows) continue;
            const int kind = p.mod[j][k];
            if (kind != kModNone) aimedByAny[dest] = true;
            if (kind >= 0 && kind < 32) aimedKinds[dest] |= 1u << kind;
        }
    }
}

void ZrnEngine::process(const float* const* inputs, float* const* outputs, int channelCount,
                        uint32_t sampleCount, float rate, bool replacing) {
    if (channelCount > kNumChannels) channelCount = kNumChannels;
    // The rate of the block; one that is no positive finite number is replaced
    // by the last valid one.
    if (rate > 0.0f && std::isfinite(rate)) sampleRate = rate;

    if (!preset || !state) {
        writeSilence(outputs, channelCount, sampleCount, replacing);
        return;
    }
    if (sampleCount > 0 && blockSize <= 0) {
        // No row buffers yet: nothing can be rendered.
        writeSilence(outputs, channelCount, sampleCount, replacing);
        return;
    }
    if (sampleCount == 0) {
        // The preamble and the block end still run (a reset request is
        // honoured, delayInUse is refreshed); no sample is computed.
        inputOffsetParity = 0;
        renderBlock(inputs, outputs, channelCount, 0, replacing);
        return;
    }

    // A host block longer than the row buffers is rendered in sub-blocks of at
    // most blockSize samples, each a complete block of its own.
    const float* in[kNumChannels] = {};
    float* out[kNumChannels] = {};
    const uint32_t subBlock = static_cast<uint32_t>(blockSize);
    for (uint32_t done = 0; done < sampleCount;) {
        const uint32_t n = std::min(sampleCount - done, subBlock);
        for (int c = 0; c < channelCount; ++c) {
            in[c] = (inputs && inputs[c]) ? inputs[c] + done : nullptr;
            out[c] = (outputs && outputs[c]) ? outputs[c] + done : nullptr;
        }
        inputOffsetParity = done & 1u;
        renderBlock(in, out, channelCount, n, replacing);
        done += n;
    }
}

void ZrnEngine::renderBlock(const float* const* inputs, float* const* outputs, int channelCount,
                            uint32_t sampleCount, bool replacing) {
    ZrnPreset& p = *preset;
    ZrnEngineState& s = *state;
    const float rate = sampleRate;

    // Rate-derived factors the per-sample steps use all block long.
    inverseRate = 1.0f / rate;
    twoOverRate = inverseRate * 2.0f;
    phaseFactor = inverseRate * 6.2831855f;
    if (sampleCount != 0) invBlockLen = 1.0f / static_cast<float>(sampleCount);
    // The pitch analyses' share of this block (a rate below 1 Hz counts as
    // 1 Hz, which keeps the product far inside int64).
    analysisBudget = static_cast<int64_t>(static_cast<double>(sampleCount) *
                                          static_cast<double>(kAnalysisWorkPerSecond) /
                                          std::max(static_cast<double>(rate), 1.0));

    // (The tiny offsets that keep silent input out of denormal range are
    // added by the input rows as they copy the host's samples, see
    // inputSample; the host's buffers are never written.)

    // A restart asked for since the last block.
    if (s.resetRequest == 1) {
        s.resetRequest = 0;
        blockDone = 0;
        if (s.writePos == 0) {
            freshLap = true;
        } else {
            // A restart that does not begin at the start of the lines: only
            // clearing the memory makes them silent.
            std::memset(delayMemory.get(), 0, sizeof(float) * kDelayMemoryAlloc);
        }
        // Every line starts at its record's time: a delay change marked
        // before this block has no older time to fade from. (A program load
        // marks its linked delay rows after its reset; a crossfade from a
        // time to itself would still round differently from a plain read,
        // and it would depend on whether the host resumed after the load.)
        for (int r = 0; r < kNumRows; ++r) {
            delayInUse[r] = p.TC[r];
            delayChanged[r].store(0, std::memory_order_relaxed);
        }
    }

    // Delay times changed since the last block: those rows crossfade from
    // the old to the new time over this block. (A flag is read before it is
    // taken: mostly none is set, and a read costs far less than an exchange.)
    for (int r = 0; r < kNumRows; ++r) {
        delayChangedPrev[r] = delayChanged[r].load(std::memory_order_relaxed) != 0
                                  ? delayChanged[r].exchange(0, std::memory_order_relaxed)
                                  : 0;
    }

    // Pitch-analysis window: 25 ms, at most half the block, and never more
    // than the engine's scratch holds.
    amdfWindow = truncateClamped(rate * 0.025f, 0, kMaxAmdfLag);
    if (amdfWindow > static_cast<int32_t>(sampleCount >> 1)) {
        amdfWindow = static_cast<int32_t>(sampleCount >> 1);
    }

    // Lag range of each tracker row from its period limits; every lag tried
    // stays within the scratch (0 .. kMaxAmdfLag).
    for (int r = 0; r < kNumRows; ++r) {
        if (p.process[r] != kProcPitchTrack) continue;
        // A period from a damaged record (negative) is taken as 0 before the
        // minimum is derived from it.
        int32_t hi = p.pitchTrackLow[r] != 0 ? p.pitchTrackLow[r] : amdfWindow;
        hi = std::clamp(hi, 0, amdfWindow);
        int32_t lo;
        if (p.pitchTrackHigh[r] != 0) {
            lo = p.pitchTrackHigh[r];
            if (lo <= 4) {
                lo = 5;
            } else if (lo > hi) {
                lo = hi - 10;
            }
        } else {
            lo = truncateClamped(rate * 0.001f, 0, kMaxAmdfLag);
        }
        maxLag[r] = std::clamp(hi, 0, kMaxAmdfLag);
        minLag[r] = std::clamp(lo, 0, kMaxAmdfLag);
    }

    // Line length from the record (at least 1, at most the delay memory),
    // with the write position brought inside it.
    lineLength = std::clamp(p.maxDelaySamples, 1, kDelayMemorySize);
    maxDelay = static_cast<float>(lineLength) - 1.0f;
    if (s.writePos < 0 || s.writePos >= lineLength) {
        s.writePos = s.writePos >= 0 ? s.writePos % lineLength : 0;
    }

    // Routing counts and line slices, then the rows fed by the inputs.
    prepareRouting(channelCount);
    processInputRows(sampleCount, channelCount, inputs, rate);

    // The float copy of the write position that the delay reads use.
    writePosF = static_cast<float>(s.writePos & delayMask);

    sampleLoop(outputs, channelCount, sampleCount, replacing);

    // Block end.
    for (int r = 0; r < kNumRows; ++r) delayInUse[r] = p.TC[r] + delayOffset[r];
    blockDone = 1;
}

void ZrnEngine::planRow(RowPlan& plan, int r, int channelCount) const {
    const ZrnPreset& p = *preset;
    const ZrnEngineState& s = *state;
    plan.wave = p.wave[r];
    plan.process = p.process[r];
    // A row that feeds only the left output and modulates nothing computes
    // its left channel only.
    const bool leftOnly = p.chanOutBtn[r][1] == 0 && p.mod[r][0] == kModNone && p.mod[r][1] == kModNone;
    plan.channels = leftOnly && channelCount > 1 ? 1 : channelCount;
    plan.runProcess = inputRowMode[r] != -1;
    plan.receives = plan.wave == kWaveSineLFO || aimedAt(r, -1);
    plan.discardEach = false;  // the sample loop's planning says otherwise
    plan.mixNorm = mixNorm[r];
    for (int c = 0; c < kNumChannels; ++c) {
        const bool used = c < channelCount;
        plan.delayRead[c] = nullptr;
        plan.mixCount[c] = used ? s.mixCount[r][c] : 0;
        plan.panCount[c] = used ? s.panCount[r][c] : 0;
        plan.out[c] = p.chanOutBtn[r][c] != 0;
        plan.line[c] = used ? lineOf(r, c) : nullptr;
    }
    for (int k = 0; k < 2; ++k) {
        RowPlan::Slot& slot = plan.slot[k];
        slot.dest = p.dest[r][k];
        const bool live = slot.dest >= 0 && slot.dest < kNumRows && p.oscOn[slot.dest] == 1;
        slot.send = live ? sendOf(p.mod[r][k], plan.process) : RowPlan::Send::None;
        for (int c = 0; c < kNumChannels; ++c) slot.modCount[c] = c < channelCount ? s.modModCount[r][c][k] : 0;
    }
    const bool slotsLive = plan.slot[0].send != RowPlan::Send::None && plan.slot[1].send != RowPlan::Send::None;
    plan.sample = slotsLive ? rowSampleFor<true>(plan.process) : rowSampleFor<false>(plan.process);
}

// One sample of a row: source, mix, amp, process, modulation and output
// steps, channel by channel.
uint32_t ZrnEngine::takenEachSample(const RowPlan& plan, int r, int channelCount) const {
    using Send = RowPlan::Send;
    const ZrnEngineState& s = *state;
    const int channels = std::min(plan.channels, channelCount);
    // Whether a count is set for every channel the row computes.
    const auto counted = [&](const int16_t (&count)[kNumRows][kNumChannels]) {
        for (int c = 0; c < channels; ++c) {
            if (count[r][c] == 0) return false;
        }
        return true;
    };
    // The sends no step of the row reads leave its accumulators filled (and
    // those of Pan and Mod A / Mod B are not the discard's).
    uint32_t taken = RowPlan::bitOf(Send::Ampl) | RowPlan::bitOf(Send::Ring) | RowPlan::bitOf(Send::Pan) |
                     RowPlan::bitOf(Send::ModA) | RowPlan::bitOf(Send::ModB);
    bool mixed = true;
    for (int c = 0; c < channels; ++c) mixed = mixed && plan.mixCount[c] != 0;
    if (mixed) taken |= RowPlan::bitOf(Send::Mix);
    const int wave = plan.wave;
    if (wave == kWaveSine || wave == kWaveTriangle || wave == kWaveSquare || wave == kWaveSaw ||
        wave == kWaveSineLFO) {
        taken |= RowPlan::bitOf(Send::Freq) | RowPlan::bitOf(Send::PitchFreq);
        if (plan.process == kProcPhaseShape) taken |= RowPlan::bitOf(Send::Phase);
    }
    if (!plan.runProcess) return taken;
    switch (plan.process) {
        case kProcDelay:
        case kProcSampHold:
            if (plan.process == kProcDelay && plan.delayRead[0] != nullptr) break;
            if (counted(s.delayModCount)) taken |= RowPlan::bitOf(Send::Delay);
            if (counted(s.pitchDelayModCount)) taken |= RowPlan::bitOf(Send::PitchDelay);
            break;
        case kProcLowPass:
        case kProcHighPass:
        case kProcBandPass:
            taken |= RowPlan::bitOf(Send::FilterFreq) | RowPlan::bitOf(Send::FilterQ) |
                     RowPlan::bitOf(Send::PitchFilter);
            break;
        case kProcRaiseToPwr:
            if (counted(s.powerModCount)) taken |= RowPlan::bitOf(Send::Power);
            break;
        default:
            break;
    }
    return taken;
}

template <int Process, bool SlotsLive>
void ZrnEngine::rowSample(const RowPlan& plan, int r, uint32_t j, int channelCount, float* bus) {
    ZrnEngineState& s = *state;
    const int process = Process == kAnyProcess ? plan.process : Process;
    // The channels one after the other, each with its own inline copy of the
    // steps (the channel index a constant in each).
    auto channel = [&](const int c, const int channelCount) {
        float M = plan.blockSource[c] ? blockSourceStep(plan, r, c, j) : sourceStep(r, c, j, plan.wave, process);
        M = mixStep(plan, r, c, M);
        M = ampStep(r, c, M);
        float W = 0.0f;
        if (plan.runProcess) {
            if constexpr (Process == kProcDelay || Process == kAnyProcess) {
                if (plan.delayRead[c]) {
                    M = preparedDelayStep(plan, c, j, M);
                } else {
                    M = processSample(process, r, c, j, M, W, plan.line[c]);
                }
            } else {
                M = processSample(process, r, c, j, M, W, plan.line[c]);
            }
        }
        if (j == 0 || plan.discardEach) discardUnreadSums(r, c);
        for (int k = 0; k < 2; ++k) {
            if (!SlotsLive && plan.slot[k].send == RowPlan::Send::None) {
                // Nothing to deliver: only the slot's Mod A / Mod B sum is
                // cleared, as the modulation step would.
                s.modModSum[r][c][k] = 0.0f;
            } else {
                modulationStep(plan, r, c, k, M, W);
            }
        }
        outputStep(plan, r, c, M, channelCount, bus);
    };
    static_assert(kNumChannels == 2);
    if (channelCount == 2 && plan.channels == 2) {
        // Stereo, both channels computed: the usual case, with the channel
        // count a constant.
        channel(0, 2);
        channel(1, 2);
        return;
    }
    if (plan.channels > 0) channel(0, channelCount);
    if (plan.channels > 1) channel(1, channelCount);
    for (int c = plan.channels; c < channelCount; ++c) {
        // The channel is not computed; whatever was sent to it is never read.
        if (j == 0 || plan.receives) discardUnreadSums(r, c);
        s.modModSum[r][c][0] = 0.0f;
        s.modModSum[r][c][1] = 0.0f;
    }
}

// Every step of a row's sample is taken inline here (the engine is compiled
// as one unit), so that the steps run without calls between them, and with
// the process known, so that the steps' checks of it fall away.
template <int Process, bool SlotsLive>
__attribute__((flatten)) void ZrnEngine::rowSampleOf(ZrnEngine& e, const RowPlan& plan, int r, uint32_t j,
                                                     int channelCount, float* bus) {
    e.rowSample<Process, SlotsLive>(plan, r, j, channelCount, bus);
}

template <bool SlotsLive>
ZrnEngine::RowSampleFn ZrnEngine::rowSampleFor(int process) {
    switch (process) {
        case kProcNone: return &ZrnEngine::rowSampleOf<kProcNone, SlotsLive>;
        case kProcEnvFollow: return &ZrnEngine::rowSampleOf<kProcEnvFollow, SlotsLive>;
        case kProcPitchTrack: return &ZrnEngine::rowSampleOf<kProcPitchTrack, SlotsLive>;
        case kProcQuantizeFrq: return &ZrnEngine::rowSampleOf<kProcQuantizeFrq, SlotsLive>;
        case kProcDCOffset: return &ZrnEngine::rowSampleOf<kProcDCOffset, SlotsLive>;
        case kProcPhaseShape: return &ZrnEngine::rowSampleOf<kProcPhaseShape, SlotsLive>;
        case kProcRaiseToPwr: return &ZrnEngine::rowSampleOf<kProcRaiseToPwr, SlotsLive>;
        case kProcDelay: return &ZrnEngine::rowSampleOf<kProcDelay, SlotsLive>;
        case kProcSampHold: return &ZrnEngine::rowSampleOf<kProcSampHold, SlotsLive>;
        case kProcLowPass: return &ZrnEngine::rowSampleOf<kProcLowPass, SlotsLive>;
        case kProcHighPass: return &ZrnEngine::rowSampleOf<kProcHighPass, SlotsLive>;
        case kProcBandPass: return &ZrnEngine::rowSampleOf<kProcBandPass, SlotsLive>;
        default: return &ZrnEngine::rowSampleOf<kAnyProcess, SlotsLive>;
    }
}

__attribute__((flatten)) void ZrnEngine::sampleLoop(float* const* outputs, int channelCount,
                                                    uint32_t sampleCount, bool replacing) {
    const ZrnPreset& p = *preset;
    ZrnEngineState& s = *state;

    // The per-block decisions of the rows that are on.
    RowPlan plans[kNumRows];
    bool on[kNumRows];
    // Rows that a Pan slot reaches: only their pan sums can fill again once
    // cleared at the first sample (a block of one sample has no other).
    bool panned[kNumRows];
    for (int r = 0; r < kNumRows; ++r) {
        on[r] = p.oscOn[r] != 0;
        panned[r] = sampleCount > 1 && aimedAt(r, kModPan);
        if (on[r]) {
            planRow(plans[r], r, channelCount);
            planBlockSource(plans[r], r, channelCount, sampleCount);
        }
    }
    using Send = RowPlan::Send;
    blockWritePos = s.writePos & delayMask;
    bool readsAhead[kNumRows] = {};
    bool anyReadsAhead = false;
    int32_t* safeFrom = readSafeFrom.get();
    // What follows plans the samples after the first: a block of one sample
    // has none (its first sample discards every sum, and reading a line
    // ahead of one sample would cost more than reading it in the process
    // step).
    if (sampleCount > 1) {
        // What each row's accumulators can receive during the block: what
        // the other rows send, and a Sine LFO's own sweep.
        uint32_t sent[kNumRows] = {};
        for (int r = 0; r < kNumRows; ++r) {
            if (!on[r]) continue;
            for (const RowPlan::Slot& slot : plans[r].slot) {
                if (slot.send != RowPlan::Send::None) sent[slot.dest] |= RowPlan::bitOf(slot.send);
            }
        }

        // Delay rows whose delay only their own sweep moves read their lines
        // ahead of the samples, in runs of samples whose reads take nothing
        // written within the run.
        if (!freshLap && safeFrom && sampleCount <= static_cast<uint32_t>(blockSize)) {
            std::fill(safeFrom, safeFrom + sampleCount, 0);
            const uint32_t moved = RowPlan::bitOf(Send::Delay) | RowPlan::bitOf(Send::PitchDelay);
            for (int r = 0; r < kNumRows; ++r) {
                if (!on[r] || plans[r].process != kProcDelay || !plans[r].runProcess) continue;
                if (delayChangedPrev[r] || (sent[r] & moved) != 0) continue;
                readsAhead[r] = planDelayReads(plans[r], r, sampleCount, safeFrom);
                anyReadsAhead = anyReadsAhead || readsAhead[r];
            }
        }
        // A row whose own steps take every kind that reaches it has nothing
        // left to discard after the first sample. (A Delay row that reads
        // ahead does not add its own sweep to its delay sum.)
        for (int r = 0; r < kNumRows; ++r) {
            if (!on[r]) continue;
            RowPlan& plan = plans[r];
            const bool ownSweep = plan.wave == kWaveSineLFO && !readsAhead[r];
            const uint32_t fills = sent[r] | (ownSweep ? RowPlan::bitOf(Send::Delay) : 0u);
            plan.discardEach = (fills & ~takenEachSample(plan, r, channelCount)) != 0;
        }
    }
    // The channel sums of the sample being computed (the state's outBus).
    float bus[kNumChannels] = {s.outBus[0], s.outBus[1]};

    for (uint32_t j0 = 0; j0 < sampleCount;) {
        // The next run of samples, and the reads ahead that it takes.
        uint32_t j1 = sampleCount;
        if (anyReadsAhead) {
            j1 = j0 + 1;
            while (j1 < sampleCount && safeFrom[j1] <= static_cast<int32_t>(j0)) ++j1;
            for (int r = 0; r < kNumRows; ++r) {
                if (readsAhead[r]) readDelayLines(plans[r], r, j0, j1);
            }
        }
        for (uint32_t j = j0; j < j1; ++j) {
            samplesLeft = sampleCount - j;
            for (int r = 0; r < kNumRows; ++r) {
                if (on[r]) {
                    const RowPlan& plan = plans[r];
                    plan.sample(*this, plan, r, j, channelCount, bus);
                }
                if (j == 0 || panned[r]) {
                    for (int c = 0; c < channelCount; ++c) s.panSum[r][c] = 0.0f;
                }
            }

            outputStage(bus, outputs, channelCount, j, replacing);

            // The shared write position of all delay lines.
            ++s.writePos;
            writePosF += 1.0f;
            if (s.writePos > lineLength - 1) {
                s.writePos -= lineLength;
                writePosF = static_cast<float>(s.writePos);
                freshLap = false;
            }
        }
        j0 = j1;
    }
    for (int c = 0; c < kNumChannels; ++c) s.outBus[c] = bus[c];
}
