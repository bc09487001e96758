// Locale-independent number formatting for every text the effect shows:
// the results are those of printf("%.*f") and printf("%d") in the "C"
// locale ("2.00" whatever the process locale says), written without
// allocating, so the audio thread may use them too.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes `value` with `decimals` digits after the point (0..20; outside that
// range it is clamped) into `buffer`, NUL-terminated, cutting the text to fit
// `size` bytes. Non-finite values give "nan", "-nan", "inf" or "-inf".
// Returns the number of characters written before the NUL (0 when `buffer`
// is null or `size` is 0).
size_t formatFixed(double value, int decimals, char* buffer, size_t size);

// Writes `value` as a decimal integer, NUL-terminated, cut to fit `size`.
size_t formatInteger(int64_t value, char* buffer, size_t size);
