// Four-character codes: 32-bit identifiers whose first character sits in the
// most significant byte. The one way the code base spells them.
#pragma once

#include <cstdint>

constexpr uint32_t fourCC(const char (&s)[5]) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(s[0])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(s[3]));
}

static_assert(fourCC("VstP") == 0x56737450);
