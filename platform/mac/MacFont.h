// The built-in bitmap face: one 6 x 11 cell per Mac Roman character, rows
// from the top of the ascent (row 9 is the first below the baseline),
// columns 0 to 4 in the bits 0x10 (left) to 0x01; column 5 stays blank.
#pragma once

#include <array>
#include <cstdint>

namespace mac::qd {

constexpr int kGlyphRows = 11;
using GlyphRows = std::array<uint8_t, kGlyphRows>;

// The cell of a character; characters below 0x20 are blank.
const GlyphRows& glyphOf(uint8_t character);

}  // namespace mac::qd
