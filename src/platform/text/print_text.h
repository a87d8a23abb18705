// Print_Text: formatted text in the compiled-in bitmap font, with inline
// codes for the pen, on the canvas (canvas coordinates, pitch
// g_canvas_pitch). Used by the title's version text, the layer viewer and
// the debug overlay.
//
// Codes, each a backslash, a letter in either case and a decimal number:
// \x n sets the pen x and the line start, \y n the pen y, \c n the colour,
// \b n the background. A backslash before any other character is drawn
// itself, on the background. A newline returns to the line start, 16 rows
// down; other bytes below 32 are skipped; 0x80-0xFF lead a Big5 character.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

constexpr size_t PRINT_BUFFER_SIZE = 1024;
constexpr int PRINT_LINE_HEIGHT = 16;

// The pen of Print_Text; it keeps its place and colours between calls.
struct PrintPen {
    int32_t x;
    int32_t y;
    int32_t colour;
    int32_t background;
};
extern PrintPen g_print_pen;  // colour 0, background 255 at start

// Formats and prints; 0.
int Print_Text(const char* format, ...);
// The formatting step alone: the format copied into out (capacity bytes,
// always terminated, longer text cut), each conversion of '%' up to the
// first of d x X s c (at most 15 characters, flags, width and precision
// kept) replaced by the next argument. "%%" gives '%'; a conversion that is
// not one of these is copied as written and takes no argument. Returns the
// length.
size_t Format_Print_Text(char* out, size_t capacity, const char* format, va_list args);
// Draws an already formatted text with the codes above.
void Draw_Print_Text(const char* text);

// One glyph of the current bitmap font at (x, y): set bits in colour, clear
// bits left (or, opaque, in the background colour); columns from the byte's
// width on are not drawn.
void Draw_Glyph(int x, int y, uint8_t byte, int colour);
void Draw_Glyph_Opaque(int x, int y, uint8_t byte, int colour, int background);
// A Big5 character (lead and trail byte) as a 16 x 16 cell, transparent.
void Draw_Big5_Glyph(int x, int y, const uint8_t* bytes, int colour);
