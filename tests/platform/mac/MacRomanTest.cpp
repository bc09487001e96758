/*
 * Tests conversion between Mac Roman bytes and Unicode. Each nonzero byte must map to a code point
 * and back, both through the single-character functions and through utf8ToMacRoman on its UTF-8
 * form. The file-name cases show several rules. A combining accent joins the letter before it, and
 * a character Mac Roman lacks becomes one '?'. Each byte of malformed UTF-8 becomes its own '?'.
 */
#include "platform/mac/MacRoman.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Produces one to three UTF-8 bytes, so it handles only code points below 0x10000; for example,
// 0xE9 gives 0xC3 0xA9.
std::string utf8Of(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

std::string convert(const std::string& utf8, size_t capacity = 64) {
    // Prefilling with 0x55 makes a missing terminator, or a length past the written bytes, fail
    // the checks.
    std::string out(capacity, '\x55');
    const size_t n = mac::utf8ToMacRoman(utf8.c_str(), out.data(), capacity);
    // n counts output bytes without the terminator, so at most capacity-1 characters fit.
    EXPECT_LT(n, capacity);
    EXPECT_EQ(out[n], '\0');
    return out.substr(0, n);
}

TEST(MacRoman, EveryByteRoundTripsThroughUnicode) {
    // Byte 0 is skipped because it would end the C string passed to utf8ToMacRoman.
    for (int b = 1; b < 256; ++b) {
        const uint32_t cp = mac::unicodeFromMacRoman(static_cast<unsigned char>(b));
        EXPECT_EQ(mac::macRomanFromUnicode(cp), b) << "byte " << b;
        EXPECT_EQ(convert(utf8Of(cp)), std::string(1, static_cast<char>(b))) << "byte " << b;
    }
}

TEST(MacRoman, ConvertsFileNames) {
    struct Case {
        const char* utf8;
        const char* macRoman;
    };
    const Case cases[] = {
        {"Plain Name.zrn", "Plain Name.zrn"},
        {"Caf\xC3\xA9", "Caf\x8E"},                   // precomposed e-acute
        {"Cafe\xCC\x81", "Caf\x8E"},                  // e + combining acute
        {"Ni\xC3\xB1o \xE2\x82\xAC 5", "Ni\x96o \xDB 5"},  // n-tilde, euro
        {"\xEF\xAC\x81x \xCF\x80 \xE2\x84\xA2", "\xDEx \xB9 \xAA"},  // fi ligature, pi, TM
        {"x\xCC\x81", "x?"},                           // no x-acute in Mac Roman
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},            // characters Mac Roman lacks
        {"\xF0\x9F\x8E\xB5!", "?!"},                   // outside the BMP
        {"a\xFF" "b", "a?b"},                          // not UTF-8
        {"\xC0\xAF", "??"},                            // overlong form
        {"\xED\xA0\x80", "???"},                       // surrogate
        {"end\xE2\x82", "end??"},                      // cut sequence at the end
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(convert(c.utf8), c.macRoman) << c.utf8;
}

TEST(MacRoman, CutsAtCapacity) {
    // The default capacity of 64 holds 63 characters plus the terminator.
    EXPECT_EQ(convert(std::string(100, 'a')), std::string(63, 'a'));
    std::string accents;
    for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";
    // Capacity counts output bytes, so 70 two-byte UTF-8 accents still yield 63 one-byte
    // characters.
    EXPECT_EQ(convert(accents), std::string(63, '\x8E'));
    // Capacity 1 leaves room only for the terminator, and capacity 3 keeps 2 characters.
    EXPECT_EQ(convert("abc", 1), "");
    EXPECT_EQ(convert("abc", 3), "ab");
    // With no output buffer and zero capacity, 0 is returned.
    EXPECT_EQ(mac::utf8ToMacRoman("abc", nullptr, 0), 0u);
}

}  // namespace
