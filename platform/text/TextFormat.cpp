#include "platform/text/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Copies `length` characters and a NUL into a caller's buffer of `size`
// bytes, cutting the text when it does not fit.
size_t copyOut(const char* text, size_t length, char* buffer, size_t size) {
    if (buffer == nullptr || size == 0) return 0;
    if (length > size - 1) length = size - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = 0;
    return length;
}

}  // namespace

size_t formatFixed(double value, int decimals, char* buffer, size_t size) {
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    // Sign, 309 integer digits of the largest double, point, decimals.
    char text[352];
    size_t length = 0;
    if (std::isnan(value)) {
        const char* nan = std::signbit(value) ? "-nan" : "nan";
        length = std::strlen(nan);
        std::memcpy(text, nan, length);
    } else if (std::isinf(value)) {
        const char* inf = value < 0 ? "-inf" : "inf";
        length = std::strlen(inf);
        std::memcpy(text, inf, length);
    } else {
        const std::to_chars_result r =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        length = r.ec == std::errc() ? static_cast<size_t>(r.ptr - text) : 0;
    }
    return copyOut(text, length, buffer, size);
}

size_t formatInteger(int64_t value, char* buffer, size_t size) {
    char text[24];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
    const size_t length = r.ec == std::errc() ? static_cast<size_t>(r.ptr - text) : 0;
    return copyOut(text, length, buffer, size);
}
