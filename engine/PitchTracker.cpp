// Pitch tracking: the row records its signal in its delay line and, each
// time its interval runs out, looks for the lag at which the signal best
// matches itself (smallest sum of absolute differences; first a rough scan,
// then a close look around the three best rough lags). The raw lags are
// steadied by two running medians and a short weighted average before they
// become a frequency.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ProcessKernels.h"
#include "engine/ZrnEngine.h"

namespace {

constexpr float kFallbackPitch = 15.0f;  // Hz, when no period is known
constexpr int32_t kSmallestLag = 5;
constexpr float kNoSum = 2147483648.0f;

// An upper bound on the work of one analysis over lags lo .. hi-1 with
// window N, in difference terms: the coarse pass (every fourth lag and
// sample), the fine pass (at most five lags around each of three
// candidates, every sample) and the copy of the stretch it reads.
int64_t analysisCost(int32_t N, int32_t lo, int32_t hi) {
    const int64_t coarseLags = (static_cast<int64_t>(hi) - lo + 3) / 4;
    const int64_t coarse = coarseLags * (N / 4 + 1);
    const int64_t fine = 15 * (static_cast<int64_t>(N) + 1);
    const int64_t copy = static_cast<int64_t>(hi) + N;
    return coarse + fine + copy;
}

// A tracked frequency other rows may divide by: finite and above 0.
inline float usablePitch(float hz) { return (std::isfinite(hz) && hz > 0.0f) ? hz : kFallbackPitch; }

// Median of n values: the earliest value with no more than n/2 values above
// it and no more than n/2 below it (0 if, impossibly, none fits).
template <int n>
int32_t medianOf(const int32_t* v) {
    for (int i = 0; i < n; ++i) {
        int greater = 0, smaller = 0;
        for (int k = 0; k < n; ++k) {
            if (v[k] > v[i]) ++greater;
            if (v[k] < v[i]) ++smaller;
        }
        if (greater <= n / 2 && smaller <= n / 2) return v[i];
    }
    return 0;
}


// Four lanes of floats; every operation on them is the IEEE operation of
// each lane, so a lane's sum has the bits the same additions one by one give.
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = int32_t __attribute__((vector_size(16)));

inline Lanes loadLanes(const float* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// Difference sums of 4 * V lags at once. Lane l of vector v sums, for
// m = 0, 1, ..., count - 1 in that order, |x[m * step] - base[v][l - m]|:
// the arrays are laid out so that base[v][l - m] is the sample one lag
// behind x[m * step]. Each lag's sum is added in the same order as a plain
// loop over its samples would add it; the lanes and the V vectors only let
// the additions of different lags run side by side.
template <int V>
void sumLanes(const float* x, int32_t step, int32_t count, const float* const* base, float* out) {
    Lanes acc[V];
    for (int v = 0; v < V; ++v) acc[v] = Lanes{0.0f, 0.0f, 0.0f, 0.0f};
    const LaneBits magnitude = {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
    for (int32_t m = 0; m < count; ++m) {
        const float xm = x[m * step];
        const Lanes xv = {xm, xm, xm, xm};
#pragma GCC unroll 16
        for (int v = 0; v < V; ++v) {
            acc[v] += (Lanes)((LaneBits)(xv - loadLanes(base[v] - m)) & magnitude);
        }
    }
    for (int v = 0; v < V; ++v) std::memcpy(out + 4 * v, &acc[v], sizeof(Lanes));
}

// sumLanes with eight lanes to a vector, for processors with AVX (the same
// IEEE additions, subtractions and sign masks lane by lane: the same bits).
template <int V>
__attribute__((target("avx"))) void sumLanes8(const float* x, int32_t step, int32_t count, const float* const* base,
                                              float* out) {
    using Wide = float __attribute__((vector_size(32)));
    using WideBits = int32_t __attribute__((vector_size(32)));
    Wide acc[V];
    for (int v = 0; v < V; ++v) acc[v] = Wide{};
    const WideBits magnitude = {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff,
                                0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
    for (int32_t m = 0; m < count; ++m) {
        const float xm = x[m * step];
        const Wide xv = {xm, xm, xm, xm, xm, xm, xm, xm};
#pragma GCC unroll 16
        for (int v = 0; v < V; ++v) {
            Wide y;
            std::memcpy(&y, base[v] - m, sizeof(y));
            acc[v] += (Wide)((WideBits)(xv - y) & magnitude);
        }
    }
    for (int v = 0; v < V; ++v) std::memcpy(out + 8 * v, &acc[v], sizeof(Wide));
}

// Whether sumLanes8 may run: the processor has AVX, and no test has turned
// it off (see zrnUseWideLanes).
bool wideLanes = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();
}  // namespace

void zrnUseWideLanes(bool on) {
    __builtin_cpu_init();
    wideLanes = on && __builtin_cpu_supports("avx") != 0;
}

__attribute__((noinline)) int32_t ZrnEngine::searchLag(const float* line, int r, int c, int32_t N, int32_t lo, int32_t hi) {
    // Unwrap the stretch x(w - N - (hi - 1)) .. x(w) of the line: positions
    // behind index 0 continue at the line's end once the line has been filled
    // and read as silence before that.
    const int32_t len = lineLength;
    const int32_t w = state->writePos & delayMask;
    const bool filled = state->lineFilled[r][c] != 0;
    const int32_t lead = hi - 1;
    const int32_t span = lead + N + 1;
    const int32_t oldest = w - N - lead;  // >= -len, guaranteed by the caller
    // The stretch ends at w, so only its start can lie behind index 0.
    int32_t k = 0;
    if (oldest < 0) {
        k = std::min(-oldest, span);
        if (filled) {
            std::memcpy(amdfHistory, line + oldest + len, sizeof(float) * static_cast<size_t>(k));
        } else {
            std::fill(amdfHistory, amdfHistory + k, 0.0f);
        }
    }
    std::memcpy(amdfHistory + k, line + oldest + k, sizeof(float) * static_cast<size_t>(span - k));

    const float* now = amdfHistory + lead;  // x(w - N)
    float* sums = amdfSums.get();

    // Rough scan over lags and samples in steps of four. Lag
    // lo + 4k at sample 4m reads x(w - N + 4m - lo - 4k), laid out in
    // amdfCoarse so that it sits at index P + k - m (P = N / 4): ascending
    // lags are adjacent floats.
    const int32_t P = N / 4;
    const int32_t coarseCount = (hi - lo + 3) / 4;
    const int32_t coarseSpan = P + ((coarseCount + 63) / 64) * 64;
    for (int32_t u = 0; u < coarseSpan; ++u) {
        const int32_t at = lead - lo + 4 * (P - u);
        amdfCoarse[u] = at >= 0 ? amdfHistory[at] : 0.0f;
    }
    const int lanes = wideLanes ? 8 : 4;
    for (int32_t k = 0; k < coarseCount;) {
        // At most 64 lags a batch: the padding of amdfCoarse covers that.
        const float* base[16];
        const int32_t left = coarseCount - k;
        const int vectors = left > 32 ? 64 / lanes : (left > 16 ? 32 / lanes : (left > 4 ? 16 / lanes : 1));
        for (int v = 0; v < vectors; ++v) base[v] = amdfCoarse + P + k + lanes * v;
        float out[64];
        if (wideLanes) {
            switch (vectors) {
                case 8: sumLanes8<8>(now, 4, P + 1, base, out); break;
                case 4: sumLanes8<4>(now, 4, P + 1, base, out); break;
                case 2: sumLanes8<2>(now, 4, P + 1, base, out); break;
                default: sumLanes8<1>(now, 4, P + 1, base, out); break;
            }
        } else {
            switch (vectors) {
                case 16: sumLanes<16>(now, 4, P + 1, base, out); break;
                case 8: sumLanes<8>(now, 4, P + 1, base, out); break;
                case 4: sumLanes<4>(now, 4, P + 1, base, out); break;
                default: sumLanes<1>(now, 4, P + 1, base, out); break;
            }
        }
        const int32_t done = std::min(left, lanes * vectors);
        for (int32_t l = 0; l < done; ++l) sums[lo + 4 * (k + l)] = out[l];
        k += done;
    }
    // The three smallest sums, in order of lag, equal sums keeping the
    // earlier lag.
    float bestSum[3] = {kNoSum, kNoSum, kNoSum};
    int32_t bestLag[3] = {-1, -1, -1};
    for (int32_t lag = lo; lag < hi; lag += 4) {
        const float s = sums[lag];
        if (s < bestSum[0]) {
            bestSum[2] = bestSum[1], bestLag[2] = bestLag[1];
            bestSum[1] = bestSum[0], bestLag[1] = bestLag[0];
            bestSum[0] = s, bestLag[0] = lag;
        } else if (s < bestSum[1]) {
            bestSum[2] = bestSum[1], bestLag[2] = bestLag[1];
            bestSum[1] = s, bestLag[1] = lag;
        } else if (s < bestSum[2]) {
            bestSum[2] = s, bestLag[2] = lag;
        }
    }
    // No coarse candidate at all (every sum not a number, or enormous): the
    // shortest lag stands in for the best one.
    if (bestLag[0] < 0) bestLag[0] = lo;

    // Fine search: every lag and sample within two lags of each existing
    // candidate. The history is laid out backwards in amdfReversed, so that
    // lag f + l at sample m reads index (span - 1 - lead + f) + l - m.
    for (int32_t t = 0; t < span; ++t) amdfReversed[t] = amdfHistory[span - 1 - t];
    for (int32_t t = span; t < span + 8; ++t) amdfReversed[t] = 0.0f;
    int32_t from[3], to[3];
    const float* base[6];
    for (int k = 0; k < 3; ++k) {
        const int32_t centre = bestLag[k];
        from[k] = centre - 2 > lo ? centre - 2 : lo;
        to[k] = centre + 3 < hi ? centre + 3 : hi;
        if (centre < 0 || from[k] >= to[k]) from[k] = to[k] = lo;  // fewer than three lags were tried
        base[2 * k] = amdfReversed + (span - 1 - lead + from[k]);
        base[2 * k + 1] = base[2 * k] + 4;
    }
    float fine[24];
    if (wideLanes) {
        const float* wideBase[3] = {base[0], base[2], base[4]};
        sumLanes8<3>(now, 1, N + 1, wideBase, fine);
    } else {
        sumLanes<6>(now, 1, N + 1, base, fine);
    }
    float fineBest = kNoSum;
    int32_t fineLag = bestLag[0];
    for (int k = 0; k < 3; ++k) {
        for (int32_t lag = from[k]; lag < to[k]; ++lag) {
            const float s = fine[8 * k + (lag - from[k])];
            sums[lag] = s;
            if (s < fineBest) {
                fineBest = s;
                fineLag = lag;
            }
        }
    }
    return fineLag;
}

// Out of line: the sample loop that takes the common steps inline stays small.
__attribute__((noinline)) float ZrnEngine::pitchTrackStep(int r, int c, uint32_t j, float M, float& W, float* line) {
    ZrnPreset& p = *preset;
    if (line == nullptr) {
        // No line for this row: its signal passes through, and other rows
        // keep hearing the last tracked pitch.
        W = usablePitch(p.pitch[r][c]);
        return M;
    }

    const int32_t w = state->writePos & delayMask;
    line[w] = M;
    if (state->writePos == lineLength - 1) state->lineFilled[r][c] = 1;

    float& countdown = state->holdCountdown[r][c];
    if (countdown > 0.0f) {
        countdown -= 1.0f;
        W = usablePitch(p.pitch[r][c]);
        // Time modulation only shapes the next interval when one starts;
        // what arrives while waiting is thrown away.
        state->delayModSum[r][c] = 0.0f;
        state->pitchDelaySum[r][c] = 0.0f;
        return W * twoOverRate;
    }

    const int wave = p.wave[r];
    if (isInputWave(wave) || wave == kWaveNoise) {
        // Window and lag range, kept inside the lag scratch and the line, and
        // never below the shortest sensible period.
        int32_t N = amdfWindow;
        if (N < 0) N = 0;
        if (N > kMaxAmdfLag) N = kMaxAmdfLag;
        int32_t lo = minLag[r];
        if (lo < kSmallestLag) lo = kSmallestLag;
        int32_t hi = maxLag[r];
        if (hi > kMaxAmdfLag + 1) hi = kMaxAmdfLag + 1;
        if (hi > lineLength - N + 1) hi = lineLength - N + 1;

        const int64_t cost = hi > lo ? analysisCost(N, lo, hi) : 0;
        if (cost > analysisBudget) {
            // The block's analysis work is spent (a record asking for more
            // analyses than any sensible interval gives): this one waits
            // for a later sample, the row keeps its last pitch meanwhile.
            W = usablePitch(p.pitch[r][c]);
            if (blockDone == 0 && j <= 4095) W = kFallbackPitch;
            state->delayModSum[r][c] = 0.0f;
            state->pitchDelaySum[r][c] = 0.0f;
            return W * twoOverRate;
        }
        analysisBudget -= cost;
        if (hi <= lo) {
            // Nothing to search this block: keep the last pitch.
            W = usablePitch(p.pitch[r][c]);
        } else {
            const int32_t raw = searchLag(line, r, c, N, lo, hi);

            int32_t* lagH[5];
            int32_t* medH[3];
            int32_t* smH[3];
            for (int k = 0; k < 5; ++k) lagH[k] = &state->lagHistory[k][r][c];
            for (int k = 0; k < 3; ++k) medH[k] = &state->medianHistory[k][r][c];
            for (int k = 0; k < 3; ++k) smH[k] = &state->smoothHistory[k][r][c];

            for (int k = 4; k > 0; --k) *lagH[k] = *lagH[k - 1];
            *lagH[0] = raw;
            const int32_t lags[5] = {*lagH[0], *lagH[1], *lagH[2], *lagH[3], *lagH[4]};
            const int32_t median5 = medianOf<5>(lags);

            *medH[2] = *medH[1];
            *medH[1] = *medH[0];
            *medH[0] = median5;
            const int32_t meds[3] = {*medH[0], *medH[1], *medH[2]};
            const int32_t median3 = medianOf<3>(meds);

            if (*smH[1] < lo) *smH[1] = hi;
            *smH[2] = *smH[1];
            if (*smH[0] < lo) *smH[0] = hi;
            *smH[1] = *smH[0];
            *smH[0] = median3;

            const int64_t sum = static_cast<int64_t>(*smH[0]) + 2 * static_cast<int64_t>(*smH[1]) +
                                static_cast<int64_t>(*smH[2]);
            const float L = static_cast<float>(sum) * 0.25f;
            W = L == 0.0f ? kFallbackPitch : sampleRate / L;
            W = usablePitch(W);
        }
        if (blockDone == 0 && j <= 4095) W = kFallbackPitch;
    } else {
        // An oscillator source: report its own frequency.
        W = usablePitch(std::fabs(currentFreq));
    }

    float next = timeBase(r, c, p.pitchTrackInt[r], TimeBase::PitchTrack);
    if (!(next >= 0.0f)) next = 0.0f;
    countdown = next;
    p.pitch[r][c] = W;
    return W * twoOverRate;
}
