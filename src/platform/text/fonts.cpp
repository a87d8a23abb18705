/*
 * Holds the current font number and answers questions about it for the text drawing, and reads the
 * two font files into fixed buffers. Select_Font stores any number unchecked; Current_Font does
 * the range check, so callers must be ready for null.
 */
#include "platform/text/fonts.h"

#include "platform/files/files.h"

int g_font = 2;
int g_glyph_dc;
uint8_t g_double_byte_font[DOUBLE_BYTE_FONT_BYTES];
uint8_t g_single_byte_font[SINGLE_BYTE_FONT_BYTES];

int Load_Font_File(const char* path, int which) {
    if (which == 1) {
        return Read_File(path, g_single_byte_font, sizeof g_single_byte_font,
                         SINGLE_BYTE_FONT_BYTES);
    }
    return Read_File(path, g_double_byte_font, sizeof g_double_byte_font, DOUBLE_BYTE_FONT_BYTES);
}

int Load_Fonts(const char* double_byte_path, const char* single_byte_path) {
    int result = 1;
    if (double_byte_path) {
        result = Load_Font_File(double_byte_path, 0);
        if (!result) return 0;
    }
    if (single_byte_path) result = Load_Font_File(single_byte_path, 1);
    return result;
}

void Init_Glyph_Dc() { g_glyph_dc = 1; }

void Select_Font(int index) {
    g_font = index;
    if (!g_glyph_dc) Init_Glyph_Dc();
}

const BitmapFont* Current_Font() {
    if (g_font < 0 || g_font >= BITMAP_FONT_COUNT) return nullptr;
    return &g_fonts[g_font];
}

int Glyph_Width(uint8_t byte) {
    const BitmapFont* font = Current_Font();
    if (!font) return 0;
    // Reached only with a valid index, so fonts 0 to 2 have a table row each.
    if (g_font < FONT_WIDTH_TABLES) return g_font_widths[g_font][byte];
    return font->cell_width;
}
