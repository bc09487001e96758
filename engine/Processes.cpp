// What a row does to its signal, one sample at a time: follow its envelope,
// shift it, bend it by a power, delay it, hold it, or filter it with one of
// the two-pole filters. Pitch tracking has a file of its own.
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
        float off = 0.0f;
        if (other && pitch) {
            off = B * S + P;
        } else if (other) {
            off = B * S;
        } else if (pitch) {
            off = P;
        }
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
                e = std::pow(e, static_cast<double>(state->powerModSum[r][c]));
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
    const int32_t i0 = (w - base) & mask;
    float y0, y1, y2, y3;
    if (i0 <= mask - 3) {
        // The four points lie in order within the line (the usual case).
        y0 = line[i0];
        y1 = line[i0 + 1];
        y2 = line[i0 + 2];
        y3 = line[i0 + 3];
    } else {
        y0 = line[i0];
        y1 = line[(w - base + 1) & mask];
        y2 = line[(w - base + 2) & mask];
        y3 = line[(w - base + 3) & mask];
    }
    if (freshLap) [[unlikely]] {
        if (unwritten(i0)) y0 = 0.0f;
        if (unwritten((w - base + 1) & mask)) y1 = 0.0f;
        if (unwritten((w - base + 2) & mask)) y2 = 0.0f;
        if (unwritten((w - base + 3) & mask)) y3 = 0.0f;
    }
    const float t = static_cast<float>(base) - d;
    return y0 * (t - 1.0f) * (t - 2.0f) * (t - 3.0f) * -0.16666667f +
           y1 * t * (t - 2.0f) * (t - 3.0f) * 0.5f + y2 * t * (t - 1.0f) * (t - 3.0f) * -0.5f +
           y3 * t * (t - 1.0f) * (t - 2.0f) * 0.16666667f;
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
