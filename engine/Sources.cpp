// Row sources: live input from the row buffers, the oscillators with their
// phase step (frequency modulation, "Quantize Frq", "PhaseShape"), noise and
// the delay-sweeping sine LFO.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ZrnEngine.h"

namespace {

// Float constants: the nearest 32-bit floats to the values named.
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalfPi = 4.7123890f;
constexpr float kTwoOverPi = 0.63661975f;
constexpr float kOneOverPi = 0.31830987f;
constexpr float kEdge = 0.062831856f;              // pi/50
constexpr float kPiMinusEdge = 3.0787609f;         // pi - pi/50
constexpr float kPiPlusEdge = 3.2044246f;          // pi + pi/50
constexpr float kPiPlusTwoEdges = 3.2672563f;      // pi + 2pi/50
constexpr float kTwoPiMinusEdge = 6.2203536f;      // 2pi - pi/50
constexpr float kSawSlope = 0.32480600f;           // 1/(pi - pi/50)
constexpr float kOneTwelfth = 0.083333336f;
constexpr float kOneOverLn2 = 1.4426950f;
constexpr float kNoiseScale = 9.3132257e-10f;      // 2^-30

// A phase this many turns away from [0, 2pi) is reduced by a remainder
// instead of the wrap loops, which would otherwise run once per turn (and
// for huge values never end). 64 turns in one sample is a frequency of 64
// times the sample rate, far above anything audible or any stored patch, so
// every ordinary phase still goes through the loops and keeps its bits,
// while the loops never run more than 64 times.
constexpr float kFarPhase = 64.0f * kTwoPi;

// The rarely taken steps of the phase advance stay out of line, so that the
// sample loop that takes the common ones inline stays small.
#define ZRN_OUT_OF_LINE __attribute__((noinline))

// "Quantize Frq": the nearest frequency a whole number of q-semitone steps
// away from the row's base frequency.
ZRN_OUT_OF_LINE float quantizeFrequency(float currentFreq, float freqField, float q) {
    const float f = std::fabs(currentFreq);
    const float base = freqField > 0.0f ? freqField : 440.0f;
    float x = f / base;
    if (x == 0.0f) x = 0.001f;
    const float stepsPerOctave = 12.0f / q;
    const double steps = std::nearbyint(
        static_cast<double>(stepsPerOctave) *
        (std::log(static_cast<double>(x)) * static_cast<double>(kOneOverLn2)));
    const float octaves = static_cast<float>(static_cast<double>(q * kOneTwelfth) * steps);
    return base * static_cast<float>(std::pow(2.0, static_cast<double>(octaves)));
}

// "PhaseShape": the bent copy of the phase for the bend b (before wrapping).
ZRN_OUT_OF_LINE float bendPhase(float phase, float b) {
    float q = phase;
    if (q < kHalfPi) q = q + kTwoPi;
    if (b != 0.0f) {
        const float angle = (q - kHalfPi) * 0.25f;
        double a;
        if (b > 0.0f) {
            a = std::pow(std::sin(static_cast<double>(angle)), static_cast<double>(0.12f)) *
                    static_cast<double>(kTwoPi) +
                static_cast<double>(kHalfPi);
        } else {
            const float turned = angle + kThreeHalfPi;
            a = std::pow(std::sin(static_cast<double>(turned)) + 1.0, static_cast<double>(0.12f)) *
                    static_cast<double>(kTwoPi) +
                static_cast<double>(kHalfPi);
            b = -b;
        }
        const float shaped = static_cast<float>(a);
        if (b == 1.0f) {
            q = shaped;
        } else if (b > 1.0f) {
            q = shaped * b;
        } else {
            q = shaped * b + (1.0f - b) * q;
        }
    }
    return q;
}

ZRN_OUT_OF_LINE float farPhaseRemainder(float x) { return std::fmod(x, kTwoPi); }

float reduceFarPhase(float x) {
    if (std::fabs(x) < kFarPhase) return x;  // the usual case, in one test
    if (!std::isfinite(x)) return 0.0f;
    return farPhaseRemainder(x);
}

// The stored phase: add 2pi while below 0, then subtract while 2pi or more.
float wrapStoredPhase(float x) {
    x = reduceFarPhase(x);
    while (x < 0.0f) x += kTwoPi;
    while (x >= kTwoPi) x -= kTwoPi;
    return x;
}

// The shaped phase: subtract 2pi while 2pi or more, then add while below 0.
float wrapShapedPhase(float x) {
    x = reduceFarPhase(x);
    while (x >= kTwoPi) x -= kTwoPi;
    while (x < 0.0f) x += kTwoPi;
    return x;
}

float triangle(float p) {
    if (p < kHalfPi) return p * kTwoOverPi;
    if (p < kPi) return (p - kHalfPi) * -kTwoOverPi + 1.0f;
    if (p < kThreeHalfPi) return (kPi - p) * kTwoOverPi;
    return (p - kThreeHalfPi - kHalfPi) * kTwoOverPi;
}

float square(float freqField, float p) {
    if (freqField < 20.0f) return p < kPi ? 1.0f : -1.0f;
    if (p < kEdge) return std::sin(25.0f * p);
    if (p < kPiMinusEdge) return 1.0f;
    if (p < kPiPlusEdge) return std::sin(25.0f * (p - kPiPlusTwoEdges));
    if (p < kTwoPiMinusEdge) return -1.0f;
    return std::sin(25.0f * (p - kTwoPi));
}

float saw(float freqField, float p) {
    if (freqField < 20.0f) return p < kPi ? p * kOneOverPi : (kTwoPi - p) * -kOneOverPi;
    if (p < kPiMinusEdge) return p * kSawSlope;
    if (p < kPiPlusEdge) return std::sin(25.0f * (p - kPiPlusTwoEdges));
    return (p - kPiPlusEdge) * kSawSlope - 1.0f;
}

}  // namespace

float ZrnEngine::waveValue(int wave, float freqField, float p) {
    switch (wave) {
        case kWaveSine: return std::sin(p);
        case kWaveTriangle: return triangle(p);
        case kWaveSquare: return square(freqField, p);
        case kWaveSaw: return saw(freqField, p);
        default: return 0.0f;
    }
}

float ZrnEngine::nextNoise() {
    // PCG32 (XSH RR); its top 31 bits stand for one draw of 0 .. 2^31 - 1.
    const uint64_t old = noiseState;
    noiseState = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    const uint32_t bits = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    const int32_t draw = static_cast<int32_t>(bits >> 1);
    return static_cast<float>(draw - 1073741823) * kNoiseScale;
}

float ZrnEngine::sourceStep(int r, int c, uint32_t j, int wave, int process) {
    switch (wave) {
        case kWaveLeftIn:
        case kWaveRightIn:
        case kWaveLRIn:
        case kWaveStereoIn:
            return rowBuffers[r][c][j];
        // One case per waveform, so that each takes its own waveform inline.
        case kWaveSine:
            return waveValue(kWaveSine, preset->freq[r], advancePhase(process, r, c, phaseFactor));
        case kWaveTriangle:
            return waveValue(kWaveTriangle, preset->freq[r], advancePhase(process, r, c, phaseFactor));
        case kWaveSquare:
            return waveValue(kWaveSquare, preset->freq[r], advancePhase(process, r, c, phaseFactor));
        case kWaveSaw:
            return waveValue(kWaveSaw, preset->freq[r], advancePhase(process, r, c, phaseFactor));
        case kWaveNoise:
            return nextNoise();
        case kWaveSineLFO: {
            const float p = advancePhase(process, r, c, phaseFactor);
            float& sum = state->delayModSum[r][c];
            sum = static_cast<float>(static_cast<double>(sum) + lfoSweep(preset->initPhase[r], p));
            return 0.0f;
        }
        default:  // "No Osc", separators and unknown codes
            return 0.0f;
    }
}

float ZrnEngine::advancePhase(int process, int r, int c, float factor) {
    ZrnPreset& p = *preset;
    ZrnEngineState& s = *state;

    // This sample's frequency: the row's own, or what tracker rows sent,
    // plus frequency modulation (kept in currentFreq for the pitch tracker).
    float freq;
    if (p.numPitchIns[r][c] != 0) {
        freq = s.pitchFreqSum[r][c] + s.freqModSum[r][c];
        s.pitchFreqSum[r][c] = 0.0f;
        s.freqModSum[r][c] = 0.0f;
        p.numPitchIns[r][c] = 0;
    } else {
        freq = p.freq[r] + s.freqModSum[r][c];
        s.freqModSum[r][c] = 0.0f;
    }

    // A Quantize Frq row snaps it to its grid of q-semitone steps.
    if (process == kProcQuantizeFrq) freq = quantizeFrequency(freq, p.freq[r], p.quant[r]);
    currentFreq = freq;

    // Advance the stored phase, kept within [0, 2pi).
    float phase = wrapStoredPhase(p.accPhase[r][c] + factor * freq);
    p.accPhase[r][c] = phase;

    // A PhaseShape row reads a bent copy of the phase; the stored phase is
    // left straight.
    if (process == kProcPhaseShape) {
        const float b = p.phaseDist[r] + p.phaseDist[r] * s.phaseModSum[r][c];
        s.phaseModSum[r][c] = 0.0f;
        return wrapShapedPhase(bendPhase(phase, b));
    }
    return phase;
}

void ZrnEngine::planBlockSource(RowPlan& plan, int r, int channelCount, uint32_t sampleCount) {
    ZrnPreset& p = *preset;
    const ZrnEngineState& s = *state;
    for (int c = 0; c < kNumChannels; ++c) plan.blockSource[c] = nullptr;
    const int wave = plan.wave;
    const bool oscillator = wave == kWaveSine || wave == kWaveTriangle || wave == kWaveSquare ||
                            wave == kWaveSaw || wave == kWaveSineLFO;
    // A block of one sample takes its one value from the sample loop's own
    // steps: working it out ahead costs more there than it saves.
    if (!oscillator || !sourceValues || sampleCount < 2 || sampleCount > static_cast<uint32_t>(blockSize)) return;
    // Quantize Frq and PhaseShape bend the phase step; leave them per sample.
    if (plan.process == kProcQuantizeFrq || plan.process == kProcPhaseShape) return;
    if (aimedAt(r, kModFreq)) return;
    const int channels = std::min(plan.channels, channelCount);
    for (int c = 0; c < channels; ++c) {
        // Nothing left over from an earlier block may reach the phase step.
        if (p.numPitchIns[r][c] != 0 || std::signbit(s.freqModSum[r][c]) || s.freqModSum[r][c] != 0.0f) return;
    }
    plan.blockFreq = p.freq[r] + 0.0f;  // what the phase step takes with no modulation

    // A row that nothing modulates, whose Mix and Ampl/Ring steps therefore
    // leave M alone, can take its process over the block as well, when the
    // process looks at M and its own state only.
    bool processed = wave != kWaveSineLFO && !plan.receives && plan.runProcess &&
                     (plan.process == kProcEnvFollow || plan.process == kProcDCOffset ||
                      plan.process == kProcRaiseToPwr);
    for (int c = 0; c < channels; ++c) {
        if (p.numAmpIns[r][c] != 0) processed = false;
    }
    const bool stateless = plan.process != kProcEnvFollow;

    const float savedFreq = currentFreq;
    const float depth = p.initPhase[r];
    const float firstPhase = p.accPhase[r][0];
    const float firstLevel = s.envLevel[r][0];
    for (int c = 0; c < channels; ++c) {
        if (c > 0 && std::memcmp(&p.accPhase[r][c], &firstPhase, sizeof(float)) == 0 &&
            (!processed || stateless || std::memcmp(&s.envLevel[r][c], &firstLevel, sizeof(float)) == 0)) {
            // Same phase, same frequency (and the same envelope level): the
            // same values.
            plan.blockSource[c] = plan.blockSource[0];
            p.accPhase[r][c] = p.accPhase[r][0];
            if (processed && !stateless) state->envLevel[r][c] = s.envLevel[r][0];
            continue;
        }
        double* v = sourceValues.get() + (static_cast<size_t>(r) * kNumChannels + c) * static_cast<size_t>(blockSize);
        if (wave == kWaveSineLFO) {
            for (uint32_t j = 0; j < sampleCount; ++j) v[j] = lfoSweep(depth, advancePhase(plan.process, r, c, phaseFactor));
        } else {
            const float freqField = p.freq[r];
            for (uint32_t j = 0; j < sampleCount; ++j) {
                v[j] = waveValue(wave, freqField, advancePhase(plan.process, r, c, phaseFactor));
            }
            if (processed) {
                float W = 0.0f;
                for (uint32_t j = 0; j < sampleCount; ++j) {
                    v[j] = processSample(plan.process, r, c, j, static_cast<float>(v[j]), W, plan.line[c]);
                }
            }
        }
        plan.blockSource[c] = v;
    }
    currentFreq = savedFreq;
    if (processed) plan.runProcess = false;
}

float ZrnEngine::blockSourceStep(const RowPlan& plan, int r, int c, uint32_t j) {
    currentFreq = plan.blockFreq;
    const double v = plan.blockSource[c][j];
    if (plan.wave == kWaveSineLFO) {
        // A row that reads its line ahead has taken its sweeps already.
        if (plan.delayRead[c]) return 0.0f;
        float& sum = state->delayModSum[r][c];
        sum = static_cast<float>(static_cast<double>(sum) + v);
        return 0.0f;
    }
    return static_cast<float>(v);
}
