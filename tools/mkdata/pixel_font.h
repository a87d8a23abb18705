// A tiny 5 x 7 pixel font of our own for the labels painted into the
// pictures: digits, capitals (small letters print as capitals) and a few
// signs. A glyph row is 5 bits, bit 4 the leftmost pixel.
#pragma once

#include <cstdint>

constexpr int GLYPH_W = 5;
constexpr int GLYPH_H = 7;
constexpr int GLYPH_ADVANCE = 6;  // one blank column between glyphs

// The 7 rows of a character; a character without a glyph is blank.
const uint8_t* Glyph_Rows(char c);
