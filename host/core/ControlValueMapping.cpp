#include "host/core/ControlValueMapping.h"

#include <cmath>

namespace {

constexpr double kSpan = 4294967295.0;
constexpr double kOffset = 2147483648.0;

// Where a host value lies between the bottom (0) and the top (1).
double fractionOf(int32_t value) {
    return (static_cast<double>(value) + kOffset) / kSpan;
}

// A double that is already a whole number to int32, saturating; NaN (from a
// degenerate range) gives the bottom of the host range.
int32_t toInt32(double x) {
    if (!(x == x)) return INT32_MIN;
    if (x >= 2147483647.0) return INT32_MAX;
    if (x <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(x);
}

}  // namespace

int32_t LongToIntRange(int32_t value, int32_t min, int32_t max) {
    const double lo = static_cast<double>(min);
    const double hi = static_cast<double>(max);
    return toInt32(std::floor((hi - lo) * fractionOf(value) + lo + 0.5));
}

int32_t IntRangeToLong(int32_t value, int32_t min, int32_t max) {
    if (value > max) {
        value = max;
    } else if (value < min) {
        value = min;
    }
    if (min == max) return INT32_MIN;
    const double f = (static_cast<double>(value) - static_cast<double>(min)) /
                     (static_cast<double>(max) - static_cast<double>(min));
    return toInt32(std::trunc(kSpan * f - kOffset));
}

double LongToDoubleRange(int32_t value, double min, double max) {
    return (max - min) * fractionOf(value) + min;
}

int32_t DoubleRangeToLong(double value, double min, double max) {
    if (!(value == value)) return INT32_MIN;
    if (max > min) {
        value = std::fmax(min, std::fmin(value, max));
    } else {
        value = std::fmin(min, std::fmax(value, max));
    }
    if (min == max) return INT32_MIN;
    const double f = (value - min) / (max - min);
    return toInt32(std::floor(f * kSpan - kOffset + 0.5));
}
