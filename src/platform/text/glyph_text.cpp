/*
 * Draws strings glyph by glyph from the host's 16-row cells. The string calls set g_glyph_pen,
 * then Walk_Text splits the text and passes each character code to a glyph call, which fetches the
 * cell, copies its ink and moves the pen. The 8-bit path counts in bytes from the canvas start,
 * the 16-bit path in screen pixels. Blank cell pixels are skipped, so the background shows
 * through.
 */
#include "platform/text/glyph_text.h"

#include <cstring>

#include "host/host.h"
#include "platform/display/screen.h"

GlyphPen g_glyph_pen;

void Copy_Glyph_Ink(int64_t target, int pitch, int colour, const uint16_t rows[GLYPH_ROWS],
                    int units) {
    if (!g_canvas || !g_screen_block) return;
    // The canvas may begin anywhere inside the screen block, so offsets are rebased to the block
    // before the range test.
    const int64_t base = g_canvas - g_screen_block;
    const int columns = units * 8;
    for (int r = 0; r < GLYPH_ROWS; ++r) {
        for (int c = 0; c < columns && c < 16; ++c) {
            if (!(rows[r] & (0x8000 >> c))) continue;
            const int64_t at = base + target + static_cast<int64_t>(r) * pitch + c;
            if (at >= 0 && at < SCREEN_BLOCK_SIZE)
                g_screen_block[at] = static_cast<uint8_t>(colour);
        }
    }
}

static void Put_Pixel16(int x, int y, uint16_t colour) {
    if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return;
    // Two bytes a pixel; the copy avoids writing through a cast pointer.
    std::memcpy(g_screen_block + (static_cast<size_t>(y) * SCREEN_WIDTH + x) * 2, &colour, 2);
}

void Copy_Glyph_Ink16(int x, int y, int colour16, const uint16_t rows[GLYPH_ROWS], int units) {
    if (!g_screen_block) return;
    const uint16_t colour = static_cast<uint16_t>(colour16);
    const int columns = units * 8;
    for (int r = 0; r < GLYPH_ROWS; ++r) {
        for (int c = 0; c < columns && c < 16; ++c) {
            if (!(rows[r] & (0x8000 >> c))) continue;
            // Cell column 3 at x = 100 fills pixels 106 and 107; each half is clipped on its own.
            Put_Pixel16(x + 2 * c, y + r, colour);
            Put_Pixel16(x + 2 * c + 1, y + r, colour);
        }
    }
}

// A code above 0xFF came from two bytes and takes 16 columns, any other takes 8.
static int Byte_Units(uint16_t code) { return code > 0xFF ? 2 : 1; }

void Draw_Gdi_Glyph(uint16_t code, int colour) {
    uint16_t rows[GLYPH_ROWS] = {};
    host::glyph_cell(host::FACE_FIELD, code, rows);
    const int units = Byte_Units(code);
    Copy_Glyph_Ink(g_glyph_pen.target, g_glyph_pen.pitch, colour, rows, units);
    g_glyph_pen.target += units * GLYPH_ADVANCE8;
}

void Draw_Gdi_Glyph16(uint16_t code, int colour16) {
    uint16_t rows[GLYPH_ROWS] = {};
    host::glyph_cell(host::FACE_SMALL, code, rows);
    const int units = Byte_Units(code);
    Copy_Glyph_Ink16(g_glyph_pen.x16, g_glyph_pen.y16, colour16, rows, units);
    g_glyph_pen.x16 += units * GLYPH_ADVANCE16;
}

// Splits text into characters: a byte above 0x80 and the byte after it form
// one; a lead byte directly before the end ends the text.
template <typename DrawGlyph>
static void Walk_Text(const char* text, DrawGlyph draw) {
    if (!text) return;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(text);
    while (*p != 0) {
        if (*p > 0x80) {
            if (p[1] == 0) return;
            // The lead byte goes on top: 0xA4 then 0x40 gives 0xA440.
            draw(static_cast<uint16_t>(p[0] << 8 | p[1]));
            p += 2;
        } else {
            draw(static_cast<uint16_t>(*p));
            ++p;
        }
    }
}

int Draw_Gdi_Text(int x, int y, int colour, const char* text, int pitch) {
    // At pitch 640, x = 10 and y = 2 start at byte 1290.
    g_glyph_pen.target = static_cast<int64_t>(y) * pitch + x;
    g_glyph_pen.pitch = pitch;
    Walk_Text(text, [colour](uint16_t code) { Draw_Gdi_Glyph(code, colour); });
    return x;
}

int Draw_Gdi_Text_Packed(int x, int y, int colour, const char* text) {
    return Draw_Gdi_Text(x, y, colour, text, SCREEN_WIDTH);
}

int Draw_Gdi_Text16(int x, int y, int colour16, const char* text) {
    g_glyph_pen.x16 = x;
    g_glyph_pen.y16 = y;
    g_glyph_pen.pitch = SCREEN_WIDTH;
    Walk_Text(text, [colour16](uint16_t code) { Draw_Gdi_Glyph16(code, colour16); });
    return x;
}
