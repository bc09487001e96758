// What a row does to its signal, one sample at a time: follow its envelope,
// shift it, bend it by a power, delay it, hold it, or filter it with one of
// the two-pole filters. Pitch tracking has a file of its own.
#include <algorithm>
#include <cmath>

#include "engine/ProcessKernels.h"
#include "engine/ZrnEngine.h"

using zrn::FilterCoefficients;

float* ZrnEngine::lineOf(int r, int c) const {
    float* line = delayLines[r][c];
    if (line == nullptr) return nullptr;
    // Every index into a line is taken AND delayMask, and the write position
    // wraps at lineLength: both must describe the same power-of-two line.
    if (lineLength < 2 || delayMask != lineLength - 1) return nullptr;
    const float* base = delayMemory.get();
    if (line < base) return nullptr;
    const std::ptrdiff_t start = line - base;
    if (start > static_cast<std::ptrdiff_t>(kDelayMemoryAlloc) - lineLength) return nullptr;
    return line;
}

namespace {

// What the Delay and S/H modulation add to the delay B of a Delay row: S
// the sum of the ordinary senders (used when `other`), P that of the
// tracker rows (used when `pitch`).
inline float delayModOffset(bool other, bool pitch, float B, float S, float P) {
    if (other && pitch) return B * S + P;
    if (other) return B * S;
    if (pitch) return P;
    return 0.0f;
}

// The four line samples around a delay whose whole part, plus 2, is base:
// base .. base - 3 samples back from the write index w.
inline void fourPoints(const float* line, int32_t w, int32_t base, int32_t mask, float (&y)[4]) {
    const int32_t i0 = (w - base) & mask;
    if (i0 <= mask - 3) {
        // The four points lie in order within the line (the usual case).
        y[0] = line[i0];
        y[1] = line[i0 + 1];
        y[2] = line[i0 + 2];
        y[3] = line[i0 + 3];
    } else {
        y[0] = line[i0];
        y[1] = line[(w - base + 1) & mask];
        y[2] = line[(w - base + 2) & mask];
        y[3] = line[(w - base + 3) & mask];
    }
}

// The time-base table for one column; see ZrnEngine::timeBase.
template <ZrnEngine::TimeBase column>
inline float timeBaseOf(ZrnEngineState& s, int r, int c, float B, float* offset) {
    using TB = ZrnEngine::TimeBase;
    const bool other = s.delayModCount[r][c] != 0;
    const bool pitch = s.pitchDelayModCount[r][c] != 0;
    const float S = s.delayModSum[r][c];
    const float P = s.pitchDelaySum[r][c];
    if (other) s.delayModSum[r][c] = 0.0f;
    if (pitch) s.pitchDelaySum[r][c] = 0.0f;

    if constexpr (column == TB::Delay) {
        const float off = delayModOffset(other, pitch, B, S, P);
        if (offset) *offset = off;
        return B + off;
    } else if constexpr (column == TB::SampHold) {
        if (other && pitch) return B * S + P;
        if (other) return B + B * S;
        if (pitch) return P;
        return B;
    } else {
        if (other && pitch) return B + B * S + P;
        if (other) return B + B * S;
        if (pitch) return P;
        return B;
    }
}

}  // namespace

float ZrnEngine::timeBase(int r, int c, float B, TimeBase column, float* offset) {
    switch (column) {
        case TimeBase::Delay:
            return timeBaseOf<TimeBase::Delay>(*state, r, c, B, offset);
        case TimeBase::SampHold:
            return timeBaseOf<TimeBase::SampHold>(*state, r, c, B, offset);
        case TimeBase::PitchTrack:
        default:
            return timeBaseOf<TimeBase::PitchTrack>(*state, r, c, B, offset);
    }
}

float ZrnEngine::processStep(int r, int c, uint32_t j, float M, float& W) {
    return processSample(preset->process[r], r, c, j, M, W, lineOf(r, c));
}

float ZrnEngine::processSample(int process, int r, int c, uint32_t j, float M, float& W, float* line) {
    ZrnPreset& p = *preset;
    switch (process) {
        case kProcEnvFollow:
            return zrn::envelopeFollow(state->envLevel[r][c], p.envFolFract[r], envGain[r],
                                       p.envFolThresh[r], M);

        case kProcDCOffset:
            return M + p.DCoffset[r];

        case kProcRaiseToPwr: {
            double e = std::fabs(static_cast<double>(p.power[r]));
            if (state->powerModCount[r][c] != 0) {
                e = zrn::modulatedExponent(exponentMemo[r], e, state->powerModSum[r][c]);
                state->powerModSum[r][c] = 0.0f;
            }
            return zrn::raiseToPower(powerMemo[r], M, e, p.power[r]);
        }

        case kProcDelay:
            return delayStep(r, c, j, M, line);

        case kProcSampHold:
            return sampleHoldStep(r, c, M);

        // One case per filter, so that each takes its own kind inline.
        case kProcLowPass:
            return filterStep(r, c, kProcLowPass, M);
        case kProcHighPass:
            return filterStep(r, c, kProcHighPass, M);
        case kProcBandPass:
            return filterStep(r, c, kProcBandPass, M);

        case kProcPitchTrack:
            return pitchTrackStep(r, c, j, M, W, line);

        default:  // No Process, Quantize Frq, PhaseShape (they act on the phase) and unknown codes
            return M;
    }
}

float ZrnEngine::delayStep(int r, int c, uint32_t j, float M, float* line) {
    const float TC = preset->TC[r];
    float off = 0.0f;
    // The modulation is consumed even by a row without a line, so that it
    // does not pile up while the row passes its signal through.
    timeBaseOf<TimeBase::Delay>(*state, r, c, TC, &off);
    if (line == nullptr) return M;

    const int32_t mask = delayMask;
    const int32_t w = state->writePos & mask;
    line[w] = zrn::boundLineSample(M);

    delayOffset[r] = off;
    const float d = zrn::foldDelay(TC + off, mask);

    // Since a restart, the positions ahead of w have not been written yet
    // and read as silence until the write position has gone once round.
    const auto unwritten = [&](int32_t i) { return freshLap && i > w; };
    if (delayChangedPrev[r]) {
        const float dOld = zrn::foldDelay(delayInUse[r], mask);
        const int32_t iOld = zrn::truncToInt(writePosF - dOld) & mask;
        const int32_t iNew = zrn::truncToInt(writePosF - d) & mask;
        const float yOld = unwritten(iOld) ? 0.0f : line[iOld];
        const float yNew = unwritten(iNew) ? 0.0f : line[iNew];
        return (static_cast<float>(samplesLeft) * yOld + static_cast<float>(j) * yNew) * invBlockLen;
    }

    // Four-point Lagrange interpolation around the delay d. A folded delay
    // lies below 2^23 in magnitude (the mask of a line is below 2^20): it
    // converts to int32 as it is.
    const int32_t base = static_cast<int32_t>(d) + 2;
    float y[4];
    fourPoints(line, w, base, mask, y);
    if (freshLap) [[unlikely]] {
        for (int32_t k = 0; k < 4; ++k) {
            if (unwritten((w - base + k) & mask)) y[k] = 0.0f;
        }
    }
    return zrn::lagrange4(y[0], y[1], y[2], y[3], static_cast<float>(base) - d);
}

bool ZrnEngine::planDelayReads(RowPlan& plan, int r, uint32_t sampleCount, int32_t* safeFrom) {
    for (int c = 0; c < kNumChannels; ++c) plan.delayRead[c] = nullptr;
    const ZrnPreset& p = *preset;
    const ZrnEngineState& s = *state;
    if (!delayTimes || sampleCount == 0 || sampleCount > static_cast<uint32_t>(blockSize)) return false;
    // Every slot of the line is written at most once in the block.
    if (lineLength <= static_cast<int32_t>(sampleCount)) return false;
    const bool lfo = plan.wave == kWaveSineLFO;
    const int channels = plan.channels;
    if (channels <= 0) return false;
    for (int c = 0; c < channels; ++c) {
        if (plan.line[c] == nullptr || (lfo && plan.blockSource[c] == nullptr)) return false;
        if (s.pitchDelayModCount[r][c] != 0) return false;
    }
    const int32_t mask = delayMask;
    const float B = p.TC[r];
    // The read of sample j takes the points base_j - 3 .. base_j samples
    // back (base_j = whole part of the delay + 2). With base_j below the
    // line's length, those that lie within the block are written at sample
    // j - base_j + 3 at the latest: the read can be worked out once that
    // sample is done. The reads are worth taking apart from the sample loop
    // only when that leaves long runs of samples; other delays (negative,
    // beyond the line, or short) keep the process step.
    constexpr int32_t kShortestRun = 16;
    int32_t lowest = INT32_MAX, highest = INT32_MIN;
    float lastOffset = 0.0f;
    for (int c = 0; c < channels; ++c) {
        float* __restrict d = delayTimes.get() + (static_cast<size_t>(r) * kNumChannels + c) * static_cast<size_t>(blockSize);
        // The delay sum as the process step would find it sample after
        // sample: the row's own sweep added at its source step, used and
        // cleared at the process step (a sweeping row always uses it), and
        // whatever was left from before cleared after the first sample. The
        // sum only counts when a sender is counted; without one, the delay
        // stays B.
        const bool other = s.delayModCount[r][c] != 0;
        const double* __restrict sweep = plan.blockSource[c];
        const float left = s.delayModSum[r][c];
        const float cleared = 0.0f;
        const auto offsetAt = [&](uint32_t j) {
            const float start = j == 0 ? left : cleared;
            const float sum = lfo ? static_cast<float>(static_cast<double>(start) + sweep[j]) : start;
            return delayModOffset(other, false, B, sum, 0.0f);
        };
        d[0] = B + offsetAt(0);
        if (other && lfo) {
            // The one case where the delay moves: the same steps as
            // offsetAt, in a loop the compiler can vectorise.
            for (uint32_t j = 1; j < sampleCount; ++j) {
                d[j] = B + delayModOffset(true, false, B, static_cast<float>(static_cast<double>(cleared) + sweep[j]), 0.0f);
            }
        } else if (sampleCount > 1) {
            std::fill(d + 1, d + sampleCount, B + offsetAt(1));
        }
        lastOffset = offsetAt(sampleCount - 1);
        // Delays far outside the line are folded (rare; checked in one pass).
        uint32_t far = 0;
        for (uint32_t j = 0; j < sampleCount; ++j) far |= zrn::delayNeedsFold(d[j]) ? 1u : 0u;
        if (far != 0) {
            for (uint32_t j = 0; j < sampleCount; ++j) d[j] = zrn::foldDelay(d[j], mask);
        }
        for (uint32_t j = 0; j < sampleCount; ++j) {
            const int32_t base = static_cast<int32_t>(d[j]);
            lowest = std::min(lowest, base);
            highest = std::max(highest, base);
        }
    }
    if (lowest + 2 < kShortestRun + 3 || highest + 2 >= lineLength) return false;
    int32_t* __restrict from = safeFrom;
    for (int c = 0; c < channels; ++c) {
        const size_t at = (static_cast<size_t>(r) * kNumChannels + c) * static_cast<size_t>(blockSize);
        const float* __restrict d = delayTimes.get() + at;
        for (uint32_t j = 0; j < sampleCount; ++j) {
            from[j] = std::max(from[j], static_cast<int32_t>(j) - (static_cast<int32_t>(d[j]) + 2) + 4);
        }
        plan.delayRead[c] = delayReads.get() + at;
    }
    // The offset the row's last sample would leave (see the block end).
    delayOffset[r] = lastOffset;
    return true;
}

void ZrnEngine::readDelayLines(const RowPlan& plan, int r, uint32_t j0, uint32_t j1) {
    const int32_t mask = delayMask;
    const int32_t w0 = blockWritePos;
    // The four points of each read are gathered first, a stretch of samples
    // at a time, so that the interpolation runs over whole arrays (the
    // compiler vectorises it; each sample keeps its own arithmetic).
    constexpr uint32_t kStretch = 64;
    float y0[kStretch], y1[kStretch], y2[kStretch], y3[kStretch], t[kStretch];
    for (int c = 0; c < plan.channels; ++c) {
        const size_t at = (static_cast<size_t>(r) * kNumChannels + c) * static_cast<size_t>(blockSize);
        const float* __restrict d = delayTimes.get() + at;
        float* __restrict out = delayReads.get() + at;
        const float* __restrict line = plan.line[c];
        for (uint32_t from = j0; from < j1; from += kStretch) {
            const uint32_t n = std::min(kStretch, j1 - from);
            for (uint32_t k = 0; k < n; ++k) {
                const uint32_t j = from + k;
                const int32_t w = (w0 + static_cast<int32_t>(j)) & mask;
                const int32_t base = static_cast<int32_t>(d[j]) + 2;
                float y[4];
                fourPoints(line, w, base, mask, y);
                y0[k] = y[0];
                y1[k] = y[1];
                y2[k] = y[2];
                y3[k] = y[3];
                t[k] = static_cast<float>(base) - d[j];
            }
            float* __restrict o = out + from;
            for (uint32_t k = 0; k < n; ++k) o[k] = zrn::lagrange4(y0[k], y1[k], y2[k], y3[k], t[k]);
        }
    }
}

float ZrnEngine::sampleHoldStep(int r, int c, float M) {
    float& countdown = state->holdCountdown[r][c];
    if (countdown >= 0.5f) {
        countdown -= 1.0f;
        // Time modulation only counts when a new hold starts; what comes in
        // meanwhile is thrown away.
        state->delayModSum[r][c] = 0.0f;
        state->pitchDelaySum[r][c] = 0.0f;
        return state->heldValue[r][c];
    }
    state->heldValue[r][c] = M;
    float next = timeBaseOf<TimeBase::SampHold>(*state, r, c, preset->TC[r], nullptr);
    if (!(next >= 0.0f)) next = 0.0f;  // negative or not a number
    countdown = next;
    return M;
}

float ZrnEngine::filterStep(int r, int c, int process, float M) {
    ZrnPreset& p = *preset;
    if (filterCountdown[r][c] <= 0) {
        float f = p.filterFreq[r] + state->filterFreqModSum[r][c];
        if (p.numFilterPitchIns[r][c] != 0) f = state->pitchFilterSum[r][c] + state->filterFreqModSum[r][c];
        const float q = p.filterQ[r] + state->filterQModSum[r][c];
        const FilterCoefficients k = zrn::filterCoefficients(process, f * inverseRate, q);
        filterC1[r][c] = k.c1;
        filterC2[r][c] = k.c2;
        filterC3[r][c] = k.c3;
        if (process == kProcBandPass) filterGain[r][c] = k.gain;
        filterCountdown[r][c] = 160;
    } else {
        --filterCountdown[r][c];
    }
    const FilterCoefficients k{filterC1[r][c], filterC2[r][c], filterC3[r][c], filterGain[r][c]};
    const float out = zrn::filterTick(process, k, state->filterY1[r][c], state->filterY2[r][c], M);

    state->filterFreqModSum[r][c] = 0.0f;
    state->filterQModSum[r][c] = 0.0f;
    state->pitchFilterSum[r][c] = 0.0f;
    p.numFilterPitchIns[r][c] = 0;
    return out;
}
