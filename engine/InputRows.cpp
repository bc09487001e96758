// Rows whose source is a host input: each gets its own copy of the block's
// input (with the anti-denormal offsets) in its row buffer. Such a row that
// nothing modulates can run its process over the buffer in one pass instead
// of sample by sample, which is much cheaper for delays and filters.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ProcessKernels.h"
#include "engine/ZrnEngine.h"

void ZrnEngine::processInputRows(uint32_t sampleCount, int channelCount, const float* const* inputs,
                                 float sampleRate) {
    if (preset == nullptr) return;
    const ZrnPreset& p = *preset;
    if (channelCount > kNumChannels) channelCount = kNumChannels;
    if (channelCount < 0) channelCount = 0;
    // The row buffers hold blockSize samples; never touch more.
    const uint32_t n = std::min<uint32_t>(sampleCount, blockSize > 0 ? static_cast<uint32_t>(blockSize) : 0u);
    const float* in0 = (inputs && channelCount > 0) ? inputs[0] : nullptr;
    const float* in1 = (inputs && channelCount > 1) ? inputs[1] : nullptr;

    // What the slots aim at this block, for these rows and the plans of
    // the sample loop.
    noteAims(p);
    for (int r = 0; r < kNumRows; ++r) {
        inputRowMode[r] = 0;
        if (p.oscOn[r] == 0) continue;

        if (aimedAt(r, -1) || (p.process[r] == kProcDelay && delayChangedPrev[r])) inputRowMode[r] = 1;

        const int wave = p.wave[r];
        if (!isInputWave(wave)) continue;
        // The rows read the host's samples with their denormal offsets.
        float* const* buffers = rowBuffers[r];
        switch (wave) {
            case kWaveLeftIn:
                for (int c = 0; c < channelCount; ++c) copyInput(buffers[c], in0, n);
                break;
            case kWaveRightIn:
                if (channelCount == 1) {
                    if (n > 0) std::memset(buffers[0], 0, sizeof(float) * n);
                } else {
                    for (int c = 0; c < channelCount; ++c) copyInput(buffers[c], in1, n);
                }
                break;
            case kWaveLRIn:
                if (channelCount == 1) {
                    copyInput(buffers[0], in0, n);
                } else if (channelCount == 2) {
                    for (uint32_t s = 0; s < n; ++s) {
                        const float v = (inputSample(in0, s) + inputSample(in1, s)) * 0.5f;
                        buffers[0][s] = v;
                        buffers[1][s] = v;
                    }
                }
                break;
            case kWaveStereoIn:
                for (int c = 0; c < channelCount; ++c) copyInput(buffers[c], c == 0 ? in0 : in1, n);
                break;
            default:
                break;
        }

        if (inputRowMode[r] == 0 && p.process[r] != kProcPitchTrack) {
            inputRowMode[r] = -1;
            blockPathRow(r, n, channelCount, sampleRate);
        }
    }
}

void ZrnEngine::blockPathRow(int r, uint32_t sampleCount, int channelCount, float sampleRate) {
    const ZrnPreset& p = *preset;
    const int process = p.process[r];
    switch (process) {
        case kProcEnvFollow: {
            const float fract = p.envFolFract[r];
            const float gain = envGain[r];
            const float threshold = p.envFolThresh[r];
            for (int c = 0; c < channelCount; ++c) {
                float* x = rowBuffers[r][c];
                float level = state->envLevel[r][c];
                for (uint32_t s = 0; s < sampleCount; ++s) x[s] = zrn::envelopeFollow(level, fract, gain, threshold, x[s]);
                state->envLevel[r][c] = level;
            }
            break;
        }
        case kProcDCOffset: {
            const float offset = p.DCoffset[r];
            for (int c = 0; c < channelCount; ++c) {
                float* x = rowBuffers[r][c];
                for (uint32_t s = 0; s < sampleCount; ++s) x[s] = x[s] + offset;
            }
            break;
        }
        case kProcRaiseToPwr: {
            const double e = std::fabs(static_cast<double>(p.power[r]));
            const float power = p.power[r];
            for (int c = 0; c < channelCount; ++c) {
                float* x = rowBuffers[r][c];
                for (uint32_t s = 0; s < sampleCount; ++s) x[s] = zrn::raiseToPower(powerMemo[r], x[s], e, power);
            }
            break;
        }
        case kProcSampHold: {
            float hold = p.TC[r];
            if (!(hold >= 0.0f)) hold = 0.0f;
            for (int c = 0; c < channelCount; ++c) {
                float* x = rowBuffers[r][c];
                float countdown = state->holdCountdown[r][c];
                float held = state->heldValue[r][c];
                for (uint32_t s = 0; s < sampleCount; ++s) {
                    if (countdown >= 0.5f) {
                        countdown -= 1.0f;
                        x[s] = held;
                    } else {
                        held = x[s];
                        countdown = hold;
                    }
                }
                state->holdCountdown[r][c] = countdown;
                state->heldValue[r][c] = held;
            }
            break;
        }
        case kProcLowPass:
        case kProcHighPass:
        case kProcBandPass: {
            const float inverse = 1.0f / sampleRate;
            const zrn::FilterCoefficients k = zrn::filterCoefficients(process, inverse * p.filterFreq[r], p.filterQ[r]);
            for (int c = 0; c < channelCount; ++c) {
                float* x = rowBuffers[r][c];
                double y1 = state->filterY1[r][c];
                double y2 = state->filterY2[r][c];
                for (uint32_t s = 0; s < sampleCount; ++s) x[s] = zrn::filterTick(process, k, y1, y2, x[s]);
                state->filterY1[r][c] = y1;
                state->filterY2[r][c] = y2;
            }
            break;
        }
        case kProcDelay:
            for (int c = 0; c < channelCount; ++c) blockDelay(r, c, sampleCount);
            break;
        default:  // processes that act on oscillators only leave the input as it is
            break;
    }
}

void ZrnEngine::blockDelay(int r, int c, uint32_t sampleCount) {
    float* line = lineOf(r, c);
    if (line == nullptr) return;  // no line: the input passes through
    float* x = rowBuffers[r][c];

    float d = preset->TC[r];
    if (d > maxDelay) d = maxDelay;
    if (!(d >= 0.0f)) d = 0.0f;  // negative or not a number

    const int32_t len = lineLength;
    const int32_t mask = delayMask;
    int32_t w = state->writePos & mask;
    writePosF = static_cast<float>(w);
    // A fractional delay becomes a whole number of samples: truncation of
    // w - d toward zero.
    int32_t rd = zrn::truncToInt(static_cast<float>(w) - d) & mask;
    const int32_t delay = (w - rd) & mask;  // the whole-sample delay read

    // Write and read in stretches short enough that no sample is written
    // over before the read that needs it: at most lineLength - delay
    // samples (lineLength when the delay is 0). For the usual block this is
    // the whole block at once.
    const uint32_t stretch = static_cast<uint32_t>(delay == 0 ? len : len - delay);
    uint32_t done = 0;
    while (done < sampleCount) {
        const uint32_t count = std::min(sampleCount - done, stretch);
        const int32_t wasWritten = w;
        // Write count samples from w on, wrapping at the line's end.
        uint32_t first = std::min<uint32_t>(count, static_cast<uint32_t>(len - w));
        std::memcpy(line + w, x + done, sizeof(float) * first);
        std::memcpy(line, x + done + first, sizeof(float) * (count - first));
        w = static_cast<int32_t>((static_cast<uint32_t>(w) + count) & static_cast<uint32_t>(mask));
        // Read count samples from rd on.
        first = std::min<uint32_t>(count, static_cast<uint32_t>(len - rd));
        std::memcpy(x + done, line + rd, sizeof(float) * first);
        std::memcpy(x + done + first, line, sizeof(float) * (count - first));
        if (freshLap && w != 0 && w > wasWritten) {
            // Since a restart only 0 .. w - 1 has been written (w did not
            // wrap): what lies beyond reads as silence.
            for (uint32_t k = 0; k < count; ++k) {
                if (static_cast<int32_t>((static_cast<uint32_t>(rd) + k) & static_cast<uint32_t>(mask)) >= w) {
                    x[done + k] = 0.0f;
                }
            }
        }
        rd = static_cast<int32_t>((static_cast<uint32_t>(rd) + count) & static_cast<uint32_t>(mask));
        done += count;
    }
}
