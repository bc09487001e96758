// Modulation between rows and the rows' channel outputs: the receiving Mix
// and Ampl/Ring steps, the two sending modulation steps and the output step.
#include "engine/ZrnEngine.h"

float ZrnEngine::mixStep(const RowPlan& plan, int r, int c, float M) {
    ZrnEngineState& s = *state;
    if (plan.mixCount[c] == 0) return M;
    if (plan.wave == kWaveNoOsc || plan.wave == kWaveSineLFO) {
        M = s.mixSum[r][c] * plan.mixNorm;
    } else {
        M = (M + s.mixSum[r][c]) * plan.mixNorm;
    }
    s.mixSum[r][c] = 0.0f;
    return M;
}

float ZrnEngine::ampStep(int r, int c, float M) {
    ZrnEngineState& s = *state;
    int16_t& count = preset->numAmpIns[r][c];
    if (count != 0) {
        M = M * s.ampProduct[r][c];
        s.ampProduct[r][c] = 0.0f;
        count = 0;
    }
    return M;
}

void ZrnEngine::discardUnreadSums(int r, int c) {
    // Every one of these is read (and cleared) by its reader at or before the
    // process step of (r, c). Anything still here was sent to a reader that
    // does not take it (a source, process or channel that ignores the kind);
    // kept, it would pile up sample after sample.
    ZrnEngineState& s = *state;
    ZrnPreset& p = *preset;
    s.freqModSum[r][c] = 0.0f;
    s.pitchFreqSum[r][c] = 0.0f;
    p.numPitchIns[r][c] = 0;
    s.phaseModSum[r][c] = 0.0f;
    s.mixSum[r][c] = 0.0f;
    s.ampProduct[r][c] = 0.0f;
    p.numAmpIns[r][c] = 0;
    s.delayModSum[r][c] = 0.0f;
    s.pitchDelaySum[r][c] = 0.0f;
    s.filterFreqModSum[r][c] = 0.0f;
    s.filterQModSum[r][c] = 0.0f;
    s.pitchFilterSum[r][c] = 0.0f;
    p.numFilterPitchIns[r][c] = 0;
    s.powerModSum[r][c] = 0.0f;
}

void ZrnEngine::modulationStep(const RowPlan& plan, int r, int c, int k, float M, float W) {
    ZrnPreset& p = *preset;
    ZrnEngineState& s = *state;
    const RowPlan::Slot& slot = plan.slot[k];

    // The slot's amount, scaled by whatever Mod A / Mod B modulation reached
    // it. The sum is cleared here even when no sender was counted, so that
    // it cannot build up.
    float a = p.modAmp[r][k];
    if (slot.modCount[c] != 0) a = a + a * s.modModSum[r][c][k];
    s.modModSum[r][c][k] = 0.0f;

    // Deliver to the same channel of the destination row (which is on:
    // otherwise slot.send is None).
    using Send = RowPlan::Send;
    const int d = slot.dest;
    const float v = M * a;
    switch (slot.send) {
        case Send::Ampl: {
            const float factor = v * 0.5f + 0.5f;
            if (p.numAmpIns[d][c] == 0) {
                s.ampProduct[d][c] = factor;
            } else {
                s.ampProduct[d][c] = s.ampProduct[d][c] * factor;
            }
            ++p.numAmpIns[d][c];
            break;
        }
        case Send::Ring:
            if (p.numAmpIns[d][c] == 0) {
                s.ampProduct[d][c] = v;
            } else {
                s.ampProduct[d][c] = M * s.ampProduct[d][c] * a;
            }
            ++p.numAmpIns[d][c];
            break;
        case Send::Mix:
            s.mixSum[d][c] += v;
            break;
        case Send::Pan:
            s.panSum[d][c] += v;
            break;
        case Send::Freq:
            s.freqModSum[d][c] += v * p.freq[d];
            break;
        // A tracker row sends its tracked frequency W (scaled by the amount)
        // in place of its signal for frequency, time and filter modulation.
        case Send::PitchFreq:
            s.pitchFreqSum[d][c] += W * a;
            ++p.numPitchIns[d][c];
            break;
        case Send::Delay:
            s.delayModSum[d][c] += v;
            break;
        case Send::PitchDelay:
            if (W != 0.0f) s.pitchDelaySum[d][c] += sampleRate * a / W;
            break;
        case Send::Phase:
            s.phaseModSum[d][c] += v;
            break;
        case Send::Power:
            s.powerModSum[d][c] += v;
            break;
        case Send::FilterFreq:
            s.filterFreqModSum[d][c] += v * p.filterFreq[d];
            break;
        case Send::PitchFilter:
            s.pitchFilterSum[d][c] += W * a;
            ++p.numFilterPitchIns[d][c];
            break;
        case Send::FilterQ:
            s.filterQModSum[d][c] += v * p.filterQ[d];
            break;
        case Send::ModA:
            s.modModSum[d][c][0] += v;
            break;
        case Send::ModB:
            s.modModSum[d][c][1] += v;
            break;
        case Send::None:
            break;
        default:  // every Send is listed above
            __builtin_unreachable();
    }
}

ZrnEngine::RowPlan::Send ZrnEngine::sendOf(int kind, int process) {
    using Send = RowPlan::Send;
    const bool fromPitchTrack = process == kProcPitchTrack;
    switch (kind) {
        case kModAmpl: return Send::Ampl;
        case kModRing: return Send::Ring;
        case kModMix: return Send::Mix;
        case kModPan: return Send::Pan;
        case kModFreq: return fromPitchTrack ? Send::PitchFreq : Send::Freq;
        case kModDelay:
        case kModSH: return fromPitchTrack ? Send::PitchDelay : Send::Delay;
        case kModPhase: return Send::Phase;
        case kModPower: return Send::Power;
        case kModFilterFrq: return fromPitchTrack ? Send::PitchFilter : Send::FilterFreq;
        case kModFilterQ: return Send::FilterQ;
        case kModModA: return Send::ModA;
        case kModModB: return Send::ModB;
        default: return Send::None;  // "No Mod", separators, unknown codes
    }
}

void ZrnEngine::outputStep(const RowPlan& plan, int r, int c, float M, int channelCount, float* bus) {
    ZrnEngineState& s = *state;
    const float v = plan.out[c] ? M * preset->chanOutAmp[r][c] : 0.0f;
    if (plan.panCount[c] != 0) {
        float pan = 0.5f + 0.5f * (s.panSum[r][c] / static_cast<float>(plan.panCount[c]));
        if (pan > 1.0f) pan = 1.0f;
        if (pan < 0.0f) pan = 0.0f;
        const float share[kNumChannels] = {(1.0f - pan) * v, pan * v};
        for (int o = 0; o < channelCount; ++o) {
            if (plan.out[o]) bus[o] += share[o];
        }
    } else if (plan.out[c]) {
        bus[c] += v;
    }
}
