// Conversions between the host's control values and a control's own ranges.
// The host speaks of every control value as one signed 32-bit number over
// the whole 32-bit range: INT32_MIN is the bottom of the control's range and
// INT32_MAX its top. The span between them is taken as 4294967295, and all
// arithmetic is done in double so that even full 32-bit ranges cannot
// overflow; the order of the terms is fixed, since it decides which host
// value stands for which plug-in value.
#pragma once

#include <cstdint>

// Host value to an integer in [min, max] (rounded to nearest, halves up). A
// reversed range runs the other way; min == max gives min.
int32_t LongToIntRange(int32_t value, int32_t min, int32_t max);

// Integer in [min, max] to a host value. The integer is clamped first (the
// test against max comes first); the result is truncated toward zero, so the
// middle of a range gives 0. min == max gives INT32_MIN.
int32_t IntRangeToLong(int32_t value, int32_t min, int32_t max);

// Host value to a double in [min, max], neither rounded nor clamped. A
// reversed range runs the other way; min == max gives min.
double LongToDoubleRange(int32_t value, double min, double max);

// Double to a host value: clamped into the range whichever way round it is
// given, then rounded to nearest. NaN gives the bottom of the range (INT32_MIN);
// infinities clamp like any other value; min == max gives INT32_MIN.
int32_t DoubleRangeToLong(double value, double min, double max);
