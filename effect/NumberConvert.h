// Conversions of values that may come from outside (chunks, files, hosts,
// sliders) into the integer fields of the record. Out-of-range values
// saturate instead of wrapping or being undefined; NaN gives 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Truncates toward zero, saturating at the limits of int32_t.
inline int32_t saturateToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Narrows to int16_t, saturating at its limits.
inline int16_t saturateToInt16(int64_t v) {
    if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}
