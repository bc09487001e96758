// Block preparation: the routing counts of the patch, the output and Mix
// normalisers, the envelope-follower gains, fresh filter coefficients and the
// slices of the delay memory that the Delay and PitchTrack rows use.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/ZrnEngine.h"

namespace {

// Zeroes the entries of the first `channelCount` channels of every row of a
// [row][channel] array (of numbers or of pairs of them). With both channels
// that is the whole array, which the compiler clears with a few wide
// stores: this runs before every block, however short. (Zero bytes are the
// zero of every type used here, +0 for floating point.)
template <class Array>
void clearChannels(Array& array, int channelCount) {
    static_assert(std::extent_v<Array, 0> == kNumRows && std::extent_v<Array, 1> == kNumChannels);
    if (channelCount == kNumChannels) {
        std::memset(&array, 0, sizeof array);
        return;
    }
    for (int r = 0; r < kNumRows; ++r)
        for (int c = 0; c < channelCount; ++c) std::memset(&array[r][c], 0, sizeof array[r][c]);
}

}  // namespace

void ZrnEngine::prepareRouting(int channelCount) {
    ZrnPreset& p = *preset;
    ZrnEngineState& s = *state;
    if (channelCount > kNumChannels) channelCount = kNumChannels;

    // Start the block's counts from zero; filters recompute their
    // coefficients at the first sample.
    for (int c = 0; c < channelCount; ++c) s.outCount[c] = 0.0f;
    clearChannels(s.mixCount, channelCount);
    clearChannels(s.delayModCount, channelCount);
    clearChannels(s.pitchDelayModCount, channelCount);
    clearChannels(s.panCount, channelCount);
    clearChannels(s.powerModCount, channelCount);
    clearChannels(s.modModCount, channelCount);
    clearChannels(filterCountdown, channelCount);
    clearChannels(filterC1, channelCount);
    clearChannels(filterC2, channelCount);
    clearChannels(filterC3, channelCount);
    for (auto& gains : filterGain) {
        for (int c = 0; c < kNumChannels; ++c) {
            if (c < channelCount) gains[c] = 1.0;
        }
    }

    // A line is handed out only when it lies inside the delay memory over
    // the whole range its indices can reach (`delayMask` + 1 floats, or
    // `lineLength` when that is longer). A row switched on after the last
    // split can ask for more lines than the split made room for; the excess
    // gets no line and its delay passes the signal through.
    const uint64_t reach = std::max<uint64_t>(static_cast<uint64_t>(lineLength),
                                              delayMask >= 0 ? static_cast<uint64_t>(delayMask) + 1
                                                             : UINT64_MAX / 2);

    // The Mix slots of the rows that are on, counted per row they aim at.
    int mixAimed[kNumRows] = {};
    for (int j = 0; j < kNumRows; ++j) {
        if (p.oscOn[j] == 0) continue;
        for (int k = 0; k < 2; ++k) {
            const int d = p.dest[j][k];
            if (p.mod[j][k] == kModMix && d >= 0 && d < kNumRows) ++mixAimed[d];
        }
    }

    // Count, per row and channel, what the other rows send to it, the
    // outputs each channel receives, and hand out the delay lines.
    int lineCounter = -1;
    for (int r = 0; r < kNumRows; ++r) {
        if (p.oscOn[r] == 0) continue;
        const int process = p.process[r];
        const int wave = p.wave[r];

        if (process == kProcEnvFollow) envGain[r] = p.TC[r] >= 1.0f ? 1.0f / p.TC[r] : 1.0f;

        const bool leftOnly = p.chanOutBtn[r][1] == 0 && p.mod[r][0] == kModNone &&
                              p.mod[r][1] == kModNone;
        for (int c = 0; c < channelCount; ++c) {
            if (!(c > 0 && leftOnly)) {
                if (wave == kWaveSineLFO) ++s.delayModCount[r][c];
                for (int k = 0; k < 2; ++k) {
                    const int d = p.dest[r][k];
                    if (d < 0 || d >= kNumRows || p.oscOn[d] != 1) continue;
                    switch (p.mod[r][k]) {
                        case kModMix: ++s.mixCount[d][c]; break;
                        case kModPan: ++s.panCount[d][c]; break;
                        case kModDelay:
                        case kModSH:
                            if (process == kProcPitchTrack) {
                                ++s.pitchDelayModCount[d][c];
                            } else {
                                ++s.delayModCount[d][c];
                            }
                            break;
                        case kModPower: ++s.powerModCount[d][c]; break;
                        case kModModA: ++s.modModCount[d][c][0]; break;
                        case kModModB: ++s.modModCount[d][c][1]; break;
                        default: break;
                    }
                }
                // Output count. Pan counted so far comes from rows 0..r only.
                if (s.panCount[r][c] != 0) {
                    for (int o = 0; o < channelCount; ++o) {
                        if (p.chanOutBtn[r][o] != 0) s.outCount[o] += 1.0f;
                    }
                } else if (p.chanOutBtn[r][c] != 0) {
                    s.outCount[c] += 1.0f;
                }
            }
            // Lines go to every channel, even one that skipped the counting
            // above, so the line layout does not depend on the outputs.
            if (usesDelayLine(process)) {
                ++lineCounter;
                // Whether the line fits is decided on the unpadded split;
                // the padding comes out of the allocation's slack.
                const uint64_t start = static_cast<uint64_t>(lineCounter) * static_cast<uint64_t>(lineLength);
                delayLines[r][c] = start + reach <= static_cast<uint64_t>(kDelayMemorySize)
                                       ? delayMemory.get() + start + lineCounter * kDelayLinePad
                                       : nullptr;
            } else {
                delayLines[r][c] = nullptr;
            }
        }

        // Mix normaliser: the row's own source plus every Mix slot aimed at it.
        const int n = ((wave == kWaveNoOsc || wave == kWaveSineLFO) ? 0 : 1) + mixAimed[r];
        mixNorm[r] = n != 0 ? 1.0f / static_cast<float>(n) : 0.0f;
    }

    // Each output channel is divided by the number of rows it receives.
    for (int c = 0; c < channelCount; ++c) {
        s.outNorm[c] = s.outCount[c] > 0.0f ? 1.0f / s.outCount[c] : 0.0f;
    }
}
