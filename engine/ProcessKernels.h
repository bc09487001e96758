// Arithmetic shared by the per-sample process step and the whole-block path
// of input rows. Both paths call these same functions so that a row gives the
// same samples, bit for bit, whichever path computes it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "patch/ZrnPreset.h"

namespace zrn {

// Float to int32 by truncation toward zero, saturating at the int32 range;
// NaN gives 0.
inline int32_t truncToInt(float x) {
    if (std::fabs(x) < 2147483648.0f) return static_cast<int32_t>(x);  // the usual case, in one test
    if (!(x == x)) return 0;
    if (x >= 2147483648.0f) return INT32_MAX;
    if (x <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(x);
}

// A delay time made safe for index arithmetic on a line whose indices are
// taken AND mask. Non-finite times read as 0. Times of 2^23 samples or more
// are whole numbers in float; they are folded modulo the line (mask + 1, a
// power of two), which reads exactly the same positions.
inline bool delayNeedsFold(float d) { return !(std::fabs(d) < 8388608.0f); }

inline float foldDelay(float d, int32_t mask) {
    if (!delayNeedsFold(d)) return d;  // the usual case, in one test
    if (!std::isfinite(d)) return 0.0f;
    if (std::fabs(d) >= 8388608.0f) return std::fmod(d, static_cast<float>(mask) + 1.0f);
    return d;
}

// A sample on its way into a Delay row's line. A feedback loop whose gain
// exceeds 1 (a Mix back into the row near 2, or a delay swept through zero,
// where the read reaches the line's far end) grows on every pass; kept within
// +-1e18 it saturates there, where the output limiter still scales it down,
// instead of overflowing and turning the line, and everything it feeds, into
// NaN for good. Audio never comes near the bound; NaN is written as silence.
inline float boundLineSample(float x) {
    constexpr float kLineBound = 1e18f;
    if (std::fabs(x) <= kLineBound) return x;  // every ordinary sample, in one test
    if (x != x) return 0.0f;
    return x > 0.0f ? kLineBound : -kLineBound;
}

// Four-point Lagrange interpolation between the line samples y0 .. y3 that
// lie base .. base - 3 samples back, at the fraction t = base - d of the
// delay d (t in (1, 2] for d >= 0).
inline float lagrange4(float y0, float y1, float y2, float y3, float t) {
    return y0 * (t - 1.0f) * (t - 2.0f) * (t - 3.0f) * -0.16666667f +
           y1 * t * (t - 2.0f) * (t - 3.0f) * 0.5f + y2 * t * (t - 1.0f) * (t - 3.0f) * -0.5f +
           y3 * t * (t - 1.0f) * (t - 2.0f) * 0.16666667f;
}

// "Env. Follow": one sample. level is the row's envelope level (state).
inline float envelopeFollow(float& level, float fract, float gain, float threshold, float x) {
    level = fract * level + std::fabs(x);
    float v = level * gain;
    if (threshold > std::fabs(v)) {
        const float q = v / threshold;
        const float q2 = q * q;
        v = q2 * threshold * q2;
    }
    return 2.0f * v - 1.0f;
}

// "Raise to Pwr": x raised to the exponent e (double); power is the row's
// `power` field, whose sign decides what happens to negative samples.
// pow(x, e) for a float x. The exponents 1 and 2 and the base 1 are taken
// without the call: x and x * x are exact in double for a float x (at most
// 48 significant bits), so they are what pow returns for them, bit for bit,
// and 1 to any power is 1.
inline double powOfFloat(float x, double e) {
    const double xd = static_cast<double>(x);
    if (xd == 1.0) return 1.0;
    if (e == 1.0) return xd;
    if (e == 2.0) return xd * xd;
    return std::pow(xd, e);
}

inline float raiseToPower(float x, double e, float power) {
    float y = x;
    if (x > 0.0f) {
        y = static_cast<float>(powOfFloat(x, e));
    } else if (x < 0.0f) {
        const float m = static_cast<float>(powOfFloat(-x, e));
        y = power >= 0.0f ? -m : m;
    }
    if (y > 1.0f) y = 1.0f;
    if (y < -1.0f) y = -1.0f;
    return y;
}

// The last "Raise to Pwr" result of a row with what it was computed from:
// the right channel of a row often raises the same sample as the left one
// just before it, and a held or silent signal the same sample as before.
struct PowerMemo {
    uint32_t x = 0, power = 0;
    uint64_t e = 0;
    float y = 0.0f;
    bool valid = false;
};

// raiseToPower through the memo: the same arguments give the stored result.
inline float raiseToPower(PowerMemo& memo, float x, double e, float power) {
    uint32_t xb, pb;
    uint64_t eb;
    std::memcpy(&xb, &x, sizeof xb);
    std::memcpy(&pb, &power, sizeof pb);
    std::memcpy(&eb, &e, sizeof eb);
    if (memo.valid && memo.x == xb && memo.e == eb && memo.power == pb) return memo.y;
    memo = {xb, pb, eb, raiseToPower(x, e, power), true};
    return memo.y;
}

// The last modulated exponent of a row, pow(base, m), with its arguments:
// both channels of a row often receive the same modulation, and a square or
// held modulator sends the same value for many samples.
struct ExponentMemo {
    uint64_t base = 0;
    uint32_t m = 0;
    double e = 0.0;
    bool valid = false;
};

// pow(base, m) through the memo: the same arguments give the stored result.
inline double modulatedExponent(ExponentMemo& memo, double base, float m) {
    uint64_t bb;
    uint32_t mb;
    std::memcpy(&bb, &base, sizeof bb);
    std::memcpy(&mb, &m, sizeof mb);
    if (memo.valid && memo.base == bb && memo.m == mb) return memo.e;
    memo = {bb, mb, std::pow(base, static_cast<double>(m)), true};
    return memo.e;
}

// Coefficients of the two-pole filters.
struct FilterCoefficients {
    double c1;    // weight of y[n-1]
    double c2;    // weight of y[n-2], subtracted
    double c3;    // input weight
    double gain;  // band-pass output gain (1 for the others)
};

// freqTimesInverseRate is the frequency times the inverse rate (a float
// product); q the filter Q as a float. A Q below 0.01, or one that is not a
// number, gives 1/Q = 100. Taken once per many samples: kept out of line.
__attribute__((noinline)) inline FilterCoefficients filterCoefficients(int process, float freqTimesInverseRate, float q) {
    double x = static_cast<double>(freqTimesInverseRate);
    if (x < 0.0) x = -x;
    if (!std::isfinite(x)) x = 0.0;
    const double qd = static_cast<double>(q);
    const double g = qd >= 0.01 ? 1.0 / qd : 100.0;
    const double a = x * static_cast<double>(3.1415927f);
    FilterCoefficients k;
    k.c1 = 2.0 * std::cos(2.0 * a) * std::exp(-a * g);
    k.c2 = std::exp(-2.0 * a * g);
    k.gain = 1.0;
    switch (process) {
        case kProcHighPass:
            k.c3 = std::cos(a);
            break;
        case kProcBandPass: {
            const double r = 1.0 - k.c1 + k.c2;
            k.c3 = std::cos(a) * std::sqrt(r > 0.0 ? r : 0.0);
            k.gain = g;
            break;
        }
        default:  // LowPass
            k.c3 = 1.0 - k.c1 + k.c2;
            break;
    }
    return k;
}

// One sample of a two-pole filter with the histories y1, y2 (state).
// Histories that fall below 1e-200 are flushed to zero so that a decaying
// filter never computes with denormals (such values cannot reach a float
// output), and a history that became non-finite restarts the filter from
// silence.
inline float filterTick(int process, const FilterCoefficients& k, double& y1, double& y2, float x) {
    double y = k.c1 * y1 - k.c2 * y2 + k.c3 * static_cast<double>(x);
    if (!std::isfinite(y)) {
        y1 = 0.0;
        y2 = 0.0;
        return 0.0f;
    }
    if (std::fabs(y) < 1e-200) y = 0.0;
    float out;
    switch (process) {
        case kProcHighPass:
            out = static_cast<float>(0.5 * (y + y2 - 2.0 * y1));
            break;
        case kProcBandPass:
            out = static_cast<float>(2.0 * (y - y1) * k.gain);
            break;
        default:  // LowPass
            out = static_cast<float>(0.5 * y);
            break;
    }
    y2 = y1;
    y1 = y;
    return out;
}

}  // namespace zrn
