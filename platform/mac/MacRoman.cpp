#include "platform/mac/MacRoman.h"

namespace mac {
namespace {

// Unicode of Mac Roman bytes 0x80 to 0xFF.
constexpr uint16_t kHighHalf[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // F8
};

// Letters that Mac Roman holds with an accent, by combining mark: the base
// letters and the precomposed code points, position by position.
struct Composition {
    uint32_t mark;
    const char* bases;
    uint16_t composed[12];
};

constexpr Composition kCompositions[] = {
    {0x0300, "AEIOUaeiou", {0xC0, 0xC8, 0xCC, 0xD2, 0xD9, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9}},
    {0x0301, "AEIOUaeiou", {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xE1, 0xE9, 0xED, 0xF3, 0xFA}},
    {0x0302, "AEIOUaeiou", {0xC2, 0xCA, 0xCE, 0xD4, 0xDB, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB}},
    {0x0303, "ANOano", {0xC3, 0xD1, 0xD5, 0xE3, 0xF1, 0xF5}},
    {0x0308, "AEIOUaeiouyY", {0xC4, 0xCB, 0xCF, 0xD6, 0xDC, 0xE4, 0xEB, 0xEF, 0xF6, 0xFC, 0xFF, 0x0178}},
    {0x030A, "Aa", {0xC5, 0xE5}},
    {0x0327, "Cc", {0xC7, 0xE7}},
};

// The precomposed letter of base + mark, or 0 when there is none here.
uint32_t compose(uint32_t base, uint32_t mark) {
    if (base >= 0x80) return 0;
    for (const Composition& c : kCompositions) {
        if (c.mark != mark) continue;
        for (int i = 0; c.bases[i] != '\0'; ++i)
            if (static_cast<unsigned char>(c.bases[i]) == base) return c.composed[i];
        return 0;
    }
    return 0;
}

constexpr uint32_t kInvalid = 0xFFFFFFFFu;

// Decodes one well-formed UTF-8 character at `s`; `*length` receives the bytes
// it takes (1 for a malformed byte, which decodes as kInvalid).
uint32_t decodeUtf8(const unsigned char* s, int* length) {
    const unsigned char b0 = s[0];
    *length = 1;
    if (b0 < 0x80) return b0;
    int need;
    uint32_t cp;
    uint32_t least;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, cp = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, cp = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, cp = b0 & 0x07, least = 0x10000;
    } else {
        return kInvalid;
    }
    for (int i = 1; i <= need; ++i) {
        // The terminating NUL is not a continuation byte, so this never
        // reads past the end of the text.
        if ((s[i] & 0xC0) != 0x80) return kInvalid;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    *length = need + 1;
    return cp;
}

}  // namespace

int macRomanFromUnicode(uint32_t codePoint) {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    for (int i = 0; i < 128; ++i)
        if (kHighHalf[i] == codePoint) return 0x80 + i;
    return -1;
}

uint32_t unicodeFromMacRoman(unsigned char byte) {
    return byte < 0x80 ? byte : kHighHalf[byte - 0x80];
}

size_t utf8ToMacRoman(const char* utf8, char* out, size_t capacity) {
    if (capacity == 0 || out == nullptr) return 0;
    size_t written = 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8 ? utf8 : "");
    while (*s != 0 && written + 1 < capacity) {
        int length = 0;
        uint32_t cp = decodeUtf8(s, &length);
        s += length;
        if (cp != kInvalid && *s != 0) {
            int markLength = 0;
            const uint32_t mark = decodeUtf8(s, &markLength);
            if (const uint32_t composed = compose(cp, mark)) {
                cp = composed;
                s += markLength;
            }
        }
        const int byte = cp == kInvalid ? -1 : macRomanFromUnicode(cp);
        out[written++] = static_cast<char>(byte < 0 ? '?' : byte);
    }
    out[written] = '\0';
    return written;
}

}  // namespace mac
