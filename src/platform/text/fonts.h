// The fonts: the compiled-in bitmap fonts of Print_Text, the current font,
// and the two font files read at start-up (kept, never drawn from).
#pragma once

#include <cstdint>

constexpr int BITMAP_FONT_BYTES = 16384;
constexpr int BITMAP_FONT_COUNT = 9;
constexpr int FONT_WIDTH_TABLES = 3;  // fonts 0-2 carry advance widths

// One compiled-in font. Glyph k starts at k * glyph_bytes; rows run top to
// bottom, one byte a row when cell_width is 8 or less, else two (pixels
// 0-7, then 8-15); the most significant bit is the leftmost pixel.
struct BitmapFont {
    uint16_t cell_width;
    uint16_t height;
    uint16_t glyph_bytes;
    uint16_t unused;
    uint8_t bitmap[BITMAP_FONT_BYTES];
};

// 0: 8 x 8 cells, printable glyphs at most 5 pixels wide (the one printed
// with); 1: 8 x 16; 2: 16 x 16 proportional; 3-8: 16 x 16 cells.
extern const BitmapFont g_fonts[BITMAP_FONT_COUNT];
// Advance widths by character byte for fonts 0-2.
extern const int8_t (&g_font_widths)[FONT_WIDTH_TABLES][256];
extern int g_font;  // the current bitmap font, 2 at start
// 1 once the Big5 glyph bitmap of Print_Text is made (by the first
// Select_Font).
extern int g_glyph_dc;

constexpr int DOUBLE_BYTE_FONT_BYTES = 75200;  // 2,350 glyphs of 16 x 16
constexpr int SINGLE_BYTE_FONT_BYTES = 4096;   // 256 glyphs of 8 x 16
extern uint8_t g_double_byte_font[DOUBLE_BYTE_FONT_BYTES];
extern uint8_t g_single_byte_font[SINGLE_BYTE_FONT_BYTES];

// Reads the double-byte font file (0 at once when it cannot be opened),
// then the single-byte one; the result is the last load's. A null path is
// skipped.
int Load_Fonts(const char* double_byte_path, const char* single_byte_path);
// which 1: the single-byte font; otherwise the double-byte one. A short file
// fills the start of its buffer and leaves the rest 0. 0 when the file
// cannot be opened.
int Load_Font_File(const char* path, int which);

// Makes index the current bitmap font (an index outside 0-8 is kept but
// draws nothing).
void Select_Font(int index);
// The glyph bitmap of the Big5 characters: the host's glyph source, which
// needs no making; only marks it made.
void Init_Glyph_Dc();
// The advance of a byte in the current font: the width table of fonts 0-2,
// the cell width of the others, 0 for an index outside 0-8.
int Glyph_Width(uint8_t byte);
// The current font, or null when g_font is outside 0-8.
const BitmapFont* Current_Font();
