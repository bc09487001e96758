// The pitch tracker of a "PitchTrack" row: writes the row's signal into its
// delay line and, at its interval, estimates the period with an average
// magnitude difference search (a coarse pass over every fourth lag and
// sample, then a fine pass around the three best coarse lags), followed by a
// median of five, a median of three and a three-point smoothing.
#include <cmath>
#include <cstring>

#include "engine/ProcessKernels.h"
#include "engine/ZrnEngine.h"

namespace {

constexpr float kFallbackPitch = 15.0f;  // Hz, when no period is known
constexpr int32_t kSmallestLag = 5;
constexpr float kNoSum = 2147483648.0f;

// A tracked frequency other rows may divide by: finite and above 0.
inline float usablePitch(float hz) { return (std::isfinite(hz) && hz > 0.0f) ? hz : kFallbackPitch; }

// The first of n values for which at most n/2 others are strictly greater and
// at most n/2 strictly smaller; 0 when none qualifies.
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


// Difference sums of K lags at once. `now` points at x(w - N); each lag's
// sum runs over i = 0, step, 2 step, ... <= N in that order, exactly as one
// lag at a time would add it; the K independent sums only let the additions
// of different lags overlap.
template <int K>
void sumLagsK(const float* now, int32_t N, const int32_t* lags, int32_t step, float* out) {
    const float* then[K];
    float sum[K];
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k) {
        then[k] = now - lags[k];
        sum[k] = 0.0f;
    }
    for (int32_t i = 0; i <= N; i += step) {
        const float x = now[i];
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k) sum[k] += std::fabs(x - then[k][i]);
    }
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k) out[k] = sum[k];
}

void sumLags(const float* now, int32_t N, const int32_t* lags, int count, int32_t step, float* out) {
    int k = 0;
    for (; count - k >= 8; k += 8) sumLagsK<8>(now, N, lags + k, step, out + k);
    if (count - k >= 4) {
        sumLagsK<4>(now, N, lags + k, step, out + k);
        k += 4;
    }
    for (; k < count; ++k) sumLagsK<1>(now, N, lags + k, step, out + k);
}
}  // namespace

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
    for (int32_t k = 0; k < span; ++k) {
        int32_t i = oldest + k;
        float v;
        if (i < 0) {
            v = filled ? line[i + len] : 0.0f;
        } else {
            if (i > len - 1) i -= len;
            v = line[i];
        }
        amdfHistory[k] = v;
    }

    const float* now = amdfHistory + lead;  // x(w - N)
    float* sums = amdfSums.get();

    // Coarse search: every fourth lag with every fourth sample; the three
    // smallest sums, equal sums keeping the earlier lag.
    float bestSum[3] = {kNoSum, kNoSum, kNoSum};
    int32_t bestLag[3] = {-1, -1, -1};
    int32_t lags[8];
    float batch[8];
    for (int32_t next = lo; next < hi;) {
        int count = 0;
        for (int32_t lag = next; lag < hi && count < 8; lag += 4) lags[count++] = lag;
        sumLags(now, N, lags, count, 4, batch);
        for (int k = 0; k < count; ++k) {
            const float s = batch[k];
            const int32_t lag = lags[k];
            sums[lag] = s;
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
        next = lags[count - 1] + 4;
    }
    // No coarse candidate at all (every sum not a number, or enormous): the
    // shortest lag stands in for the best one.
    if (bestLag[0] < 0) bestLag[0] = lo;

    // Fine search: every lag and sample around each existing candidate.
    float fineBest = kNoSum;
    int32_t fineLag = bestLag[0];
    for (int k = 0; k < 3; ++k) {
        const int32_t centre = bestLag[k];
        if (centre < 0) continue;  // fewer than three lags were tried
        const int32_t from = centre - 2 > lo ? centre - 2 : lo;
        const int32_t to = centre + 3 < hi ? centre + 3 : hi;
        if (from >= to) continue;
        int count = 0;
        for (int32_t lag = from; lag < to; ++lag) lags[count++] = lag;
        sumLags(now, N, lags, count, 1, batch);
        for (int m = 0; m < count; ++m) {
            sums[lags[m]] = batch[m];
            if (batch[m] < fineBest) {
                fineBest = batch[m];
                fineLag = lags[m];
            }
        }
        bestLag[0] = fineLag;
    }
    return bestLag[0];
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
        // Modulation arriving between analyses is dropped.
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
