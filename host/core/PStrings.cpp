/*
 * Copies, appends, pads and compares length-prefixed strings in place, using memmove so that
 * source and destination may overlap. AppendPString is the bounded writer that SetPString and
 * AppendPaddedNumberToPString go through, and it clamps every limit to 255.
 */
#include "host/core/PStrings.h"

#include <cstring>

#include "platform/mac/MacToolbox.h"

namespace {

constexpr int kMaxPString = 255;

}  // namespace

void CopyPString(const unsigned char* source, unsigned char* destination) {
    if (!source || !destination) return;
    // Copies the length byte plus that many characters, so the copy is up to 256 bytes.
    std::memmove(destination, source, source[0] + 1u);
}

void CopyPStringMax63(const unsigned char* source, unsigned char* destination) {
    if (!source || !destination) return;
    const unsigned char length = source[0] > 63 ? 63 : source[0];
    std::memmove(destination + 1, source + 1, length);
    destination[0] = length;
}

void AppendPString(int32_t maxLength, const unsigned char* source, unsigned char* destination) {
    if (!source || !destination) return;
    const int max = maxLength > kMaxPString ? kMaxPString : maxLength;
    const int have = destination[0];
    if (have > max) return;
    int add = source[0];
    // For example, with have 250, a 10-character source and max 255, only 5 characters are added
    // and the length becomes 255.
    if (have + add > max) add = max - have;
    if (add <= 0) return;
    std::memmove(destination + 1 + have, source + 1, static_cast<size_t>(add));
    destination[0] = static_cast<unsigned char>(have + add);
}

void SetPString(int32_t maxLength, const unsigned char* source, unsigned char* destination) {
    if (!destination) return;
    destination[0] = 0;
    AppendPString(maxLength < 0 ? 0 : maxLength, source, destination);
}

void AppendPaddedNumberToPString(int32_t number, unsigned char* destination, int32_t width) {
    if (!destination) return;
    unsigned char digits[256];
    mac::NumToString(number, digits);
    static const unsigned char kZero[] = {1, '0'};
    // Padding beyond 255 characters could never be appended.
    const int32_t padding = width > digits[0] ? width - digits[0] : 0;
    // For example, 42 with width 5 gives three appended zeros and then 42, making 00042; the loop
    // stops early once the destination reaches 255.
    for (int32_t i = 0; i < padding && destination[0] < kMaxPString; ++i) {
        AppendPString(kMaxPString, kZero, destination);
    }
    AppendPString(kMaxPString, digits, destination);
}

uint8_t EqualPStrings(const unsigned char* a, const unsigned char* b) {
    if (!a || !b) return a == b;
    // Lengths are compared first, so memcmp reads only a[0] characters, which both strings then
    // hold.
    return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}
