// Mac OS Roman text, the single-byte character set of every stored text of
// the effect (program names, captions, comments).
#pragma once

#include <cstddef>
#include <cstdint>

namespace mac {

// The Mac Roman byte of a Unicode code point, or -1 when Mac Roman has no
// such character. Code points below 0x80 are their own byte.
int macRomanFromUnicode(uint32_t codePoint);

// The Unicode code point of a Mac Roman byte.
uint32_t unicodeFromMacRoman(unsigned char byte);

// Converts NUL-terminated UTF-8 text into Mac Roman in `out`, which holds
// `capacity` bytes including the terminating NUL (nothing is written when
// capacity is 0). A letter followed by a combining accent is taken as the
// accented letter when Mac Roman has it. Characters Mac Roman lacks, and bytes
// that are not well-formed UTF-8, become '?'. The text is cut after
// capacity - 1 characters. Returns the number of bytes written before the NUL.
size_t utf8ToMacRoman(const char* utf8, char* out, size_t capacity);

}  // namespace mac
