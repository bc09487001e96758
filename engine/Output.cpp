// The output stage: output normalising, the linked-stereo peak limiter with
// hold, and the final clip.
#include <atomic>
#include <cmath>

#include "engine/ZrnEngine.h"

void ZrnEngine::resetLimiter(double rate, double fallbackRate) {
    auto valid = [](double r) { return r > 0.0 && std::isfinite(r); };
    if (!valid(rate)) rate = valid(fallbackRate) ? fallbackRate : static_cast<double>(sampleRate);
    // Coefficients computed in double, kept as float.
    if (attackTime != 0.0f) attackCoef = static_cast<float>(std::exp(-1.0 / (rate * static_cast<double>(attackTime))));
    if (releaseTime != 0.0f) releaseCoef = static_cast<float>(std::exp(-1.0 / (rate * static_cast<double>(releaseTime))));
    attackComplement = 1.0f - attackCoef;
    const float hold = static_cast<float>(rate) * 0.5f;
    holdLength = hold < 2147483520.0f ? static_cast<int32_t>(hold) : 2147483520;
    limiterEnvelope = 0.0f;
    holdCounter = holdLength;
}

void ZrnEngine::outputStage(float* bus, float* const* outputs, int channelCount, uint32_t j, bool replacing) {
    ZrnEngineState& s = *state;

    // Normalise each channel sum and find the louder channel (the limiter is
    // linked). A sum that is not a finite number is silenced and lights the
    // clip indicator.
    peak = 0.0f;
    for (int o = 0; o < channelCount; ++o) {
        float v = bus[o] * s.outNorm[o];
        if (!std::isfinite(v)) {
            v = 0.0f;
            clipped.store(1, std::memory_order_relaxed);
        }
        chanOut[o] = v;
    }
    for (int o = 0; o < channelCount; ++o) {
        if (std::fabs(chanOut[o]) > peak) peak = std::fabs(chanOut[o]);
    }

    // Envelope follower: rises toward a higher peak at the attack rate,
    // holds for holdLength samples, then decays at the release rate.
    if (peak > limiterEnvelope) {
        limiterEnvelope = limiterEnvelope * attackCoef + peak * attackComplement;
        holdCounter = holdLength;
    } else if (holdCounter > 0) {
        --holdCounter;
    } else {
        limiterEnvelope = limiterEnvelope * releaseCoef;
    }
    if (!std::isfinite(limiterEnvelope)) limiterEnvelope = peak;

    // Gain that brings the envelope down to the threshold; a threshold that
    // is not a positive finite number is ignored.
    const float threshold = limiterThreshold.load(std::memory_order_relaxed);
    if (threshold > 0.0f && std::isfinite(threshold)) activeThreshold = threshold;
    if (limiterEnvelope > activeThreshold) {
        limiterGain = activeThreshold / limiterEnvelope;
        clipped.store(1, std::memory_order_relaxed);
    } else {
        limiterGain = 1.0f;
    }

    // Apply the gain, clip what still exceeds the hard limits, and write or
    // add into the host's buffers.
    for (int o = 0; o < channelCount; ++o) {
        float y = chanOut[o] * limiterGain;
        if (y > clipMax) {
            y = clipMax;
            clipped.store(1, std::memory_order_relaxed);
        } else if (y < clipMin) {
            y = clipMin;
            clipped.store(1, std::memory_order_relaxed);
        }
        if (outputs[o]) {
            if (replacing) {
                outputs[o][j] = y;
            } else {
                outputs[o][j] = outputs[o][j] + y;
            }
        }
        bus[o] = 0.0f;
    }
}
