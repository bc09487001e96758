// Input rows: the host's input samples, with their denormal offsets, into the
// row buffers of every active row fed by an input source. No row is taken
// onto the whole-block path here: every row runs its process per sample.
#include "engine/ZrnEngine.h"

void ZrnEngine::processInputRows(uint32_t sampleCount, int channelCount, const float* const* inputs,
                                 float /*sampleRate*/) {
    const ZrnPreset& p = *preset;
    if (channelCount > kNumChannels) channelCount = kNumChannels;
    const float* in0 = (inputs && channelCount > 0) ? inputs[0] : nullptr;
    const float* in1 = (inputs && channelCount > 1) ? inputs[1] : nullptr;
    for (int r = 0; r < kNumRows; ++r) {
        inputRowMode[r] = 0;
        if (p.oscOn[r] == 0) continue;
        switch (p.wave[r]) {
            case kWaveLeftIn:
                for (int c = 0; c < channelCount; ++c)
                    for (uint32_t s = 0; s < sampleCount; ++s) rowBuffers[r][c][s] = inputSample(in0, s);
                break;
            case kWaveRightIn:
                if (channelCount == 1) {
                    for (uint32_t s = 0; s < sampleCount; ++s) rowBuffers[r][0][s] = 0.0f;
                } else {
                    for (int c = 0; c < channelCount; ++c)
                        for (uint32_t s = 0; s < sampleCount; ++s) rowBuffers[r][c][s] = inputSample(in1, s);
                }
                break;
            case kWaveLRIn:
                if (channelCount == 1) {
                    for (uint32_t s = 0; s < sampleCount; ++s) rowBuffers[r][0][s] = inputSample(in0, s);
                } else if (channelCount == 2) {
                    for (uint32_t s = 0; s < sampleCount; ++s) {
                        const float v = (inputSample(in0, s) + inputSample(in1, s)) * 0.5f;
                        rowBuffers[r][0][s] = v;
                        rowBuffers[r][1][s] = v;
                    }
                }
                break;
            case kWaveStereoIn:
                for (int c = 0; c < channelCount; ++c) {
                    const float* in = c == 0 ? in0 : in1;
                    for (uint32_t s = 0; s < sampleCount; ++s) rowBuffers[r][c][s] = inputSample(in, s);
                }
                break;
            default:
                break;
        }
    }
}
