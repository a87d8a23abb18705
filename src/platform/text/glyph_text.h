// The text of the game's screens: Big5 and single-byte strings drawn in one
// colour from the host's glyph cells, onto the 8-bit canvas (any pitch, or
// the packed picture of pitch 640) or into the 16-bit back buffer. A byte
// above 0x80 starts a double-byte character; 0x80 itself is single-byte.
#pragma once

#include <cstdint>

// Pen advances per byte of a character.
constexpr int GLYPH_ADVANCE8 = 8;
constexpr int GLYPH_ADVANCE16 = 10;
constexpr int GLYPH_ROWS = 16;

// The pen of the string calls, set anew by each: the next glyph's top-left
// pixel on an 8-bit target (bytes from g_canvas) and the target's pitch, and
// the pixel on the 16-bit target.
struct GlyphPen {
    int64_t target;
    int pitch;
    int x16;
    int y16;
};
extern GlyphPen g_glyph_pen;

// Canvas coordinates, target pitch given; return x.
int Draw_Gdi_Text(int x, int y, int colour, const char* text, int pitch);
int Draw_Gdi_Text_Packed(int x, int y, int colour, const char* text);
// Screen coordinates of the 16-bit back buffer; colour16 in the display's
// format. Ink is clipped at the buffer's edges.
int Draw_Gdi_Text16(int x, int y, int colour16, const char* text);

// One character at the pen: a byte, or lead * 256 + trail (bit 15 set).
void Draw_Gdi_Glyph(uint16_t code, int colour);
void Draw_Gdi_Glyph16(uint16_t code, int colour16);

// The ink of a glyph cell (rows[r], bit 15 leftmost), units x 8 columns of
// it, in colour: on an 8-bit target at target bytes from g_canvas (kept to
// the screen block), and on the 16-bit target at (x, y), every ink pixel
// two pixels wide.
void Copy_Glyph_Ink(int64_t target, int pitch, int colour, const uint16_t rows[GLYPH_ROWS],
                    int units);
void Copy_Glyph_Ink16(int x, int y, int colour16, const uint16_t rows[GLYPH_ROWS], int units);
