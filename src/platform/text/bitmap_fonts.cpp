// The compiled-in bitmap fonts. Font 0 is drawn here as 5 x 8 pictures of
// the printable characters; fonts 1 and 2 are built from it (rows doubled,
// in 8 x 16 and in 16 x 16 cells); fonts 3-8 are empty cells.
#include "platform/text/fonts.h"

namespace {

// The space, code 32, lies just below the range, so it has no picture: its cells stay blank and
// only the width tables give it an advance.
constexpr int FIRST_PRINTABLE = 33;
constexpr int PRINTABLE_COUNT = 94;  // '!' .. '~'
constexpr int ART_COLUMNS = 5;
constexpr int ART_ROWS = 8;
// 40 pixels and 7 separators make 47 characters; the last row has no '|' after it.
constexpr int ART_LENGTH = ART_ROWS * ART_COLUMNS + ART_ROWS - 1;  // rows joined by '|'

// Rows top to bottom, '#' ink; capitals and digits stand on row 6, row 7
// holds the descenders.
constexpr const char* k_art[PRINTABLE_COUNT] = {
    "  #  |  #  |  #  |  #  |  #  |     |  #  |     ",  // !
    " # # | # # |     |     |     |     |     |     ",  // "
    " # # |#####| # # | # # | # # |#####| # # |     ",  // #
    "  #  | ####|# #  | ### |  # #|#### |  #  |     ",  // $
    "##   |##  #|   # |  #  | #   |#  ##|   ##|     ",  // %
    " ##  |#  # |# #  | #   |# # #|#  # | ## #|     ",  // &
    "  #  |  #  |     |     |     |     |     |     ",  // '
    "   # |  #  | #   | #   | #   |  #  |   # |     ",  // (
    " #   |  #  |   # |   # |   # |  #  | #   |     ",  // )
    "     |  #  |# # #| ### |# # #|  #  |     |     ",  // *
    "     |  #  |  #  |#####|  #  |  #  |     |     ",  // +
    "     |     |     |     |     |  #  |  #  | #   ",  // ,
    "     |     |     |#####|     |     |     |     ",  // -
    "     |     |     |     |     |     |  #  |     ",  // .
    "     |    #|   # |  #  | #   |#    |     |     ",  // /
    " ### |#   #|#  ##|# # #|##  #|#   #| ### |     ",  // 0
    "  #  | ##  |  #  |  #  |  #  |  #  | ### |     ",  // 1
    " ### |#   #|    #|   # |  #  | #   |#####|     ",  // 2
    "#####|   # |  #  |   # |    #|#   #| ### |     ",  // 3
    "   # |  ## | # # |#  # |#####|   # |   # |     ",  // 4
    "#####|#    |#### |    #|    #|#   #| ### |     ",  // 5
    "  ## | #   |#    |#### |#   #|#   #| ### |     ",  // 6
    "#####|    #|   # |  #  | #   | #   | #   |     ",  // 7
    " ### |#   #|#   #| ### |#   #|#   #| ### |     ",  // 8
    " ### |#   #|#   #| ####|    #|   # | ##  |     ",  // 9
    "     |     |  #  |     |     |  #  |     |     ",  // :
    "     |     |  #  |     |     |  #  |  #  | #   ",  // ;
    "   # |  #  | #   |#    | #   |  #  |   # |     ",  // <
    "     |     |#####|     |#####|     |     |     ",  // =
    " #   |  #  |   # |    #|   # |  #  | #   |     ",  // >
    " ### |#   #|    #|   # |  #  |     |  #  |     ",  // ?
    " ### |#   #|# ###|# # #|# ###|#    | ####|     ",  // @
    " ### |#   #|#   #|#####|#   #|#   #|#   #|     ",  // A
    "#### |#   #|#   #|#### |#   #|#   #|#### |     ",  // B
    " ### |#   #|#    |#    |#    |#   #| ### |     ",  // C
    "#### |#   #|#   #|#   #|#   #|#   #|#### |     ",  // D
    "#####|#    |#    |#### |#    |#    |#####|     ",  // E
    "#####|#    |#    |#### |#    |#    |#    |     ",  // F
    " ### |#   #|#    |# ###|#   #|#   #| ####|     ",  // G
    "#   #|#   #|#   #|#####|#   #|#   #|#   #|     ",  // H
    " ### |  #  |  #  |  #  |  #  |  #  | ### |     ",  // I
    "  ###|   # |   # |   # |   # |#  # | ##  |     ",  // J
    "#   #|#  # |# #  |##   |# #  |#  # |#   #|     ",  // K
    "#    |#    |#    |#    |#    |#    |#####|     ",  // L
    "#   #|## ##|# # #|# # #|#   #|#   #|#   #|     ",  // M
    "#   #|#   #|##  #|# # #|#  ##|#   #|#   #|     ",  // N
    " ### |#   #|#   #|#   #|#   #|#   #| ### |     ",  // O
    "#### |#   #|#   #|#### |#    |#    |#    |     ",  // P
    " ### |#   #|#   #|#   #|# # #|#  # | ## #|     ",  // Q
    "#### |#   #|#   #|#### |# #  |#  # |#   #|     ",  // R
    " ####|#    |#    | ### |    #|    #|#### |     ",  // S
    "#####|  #  |  #  |  #  |  #  |  #  |  #  |     ",  // T
    "#   #|#   #|#   #|#   #|#   #|#   #| ### |     ",  // U
    "#   #|#   #|#   #|#   #|#   #| # # |  #  |     ",  // V
    "#   #|#   #|#   #|# # #|# # #|# # #| # # |     ",  // W
    "#   #|#   #| # # |  #  | # # |#   #|#   #|     ",  // X
    "#   #|#   #| # # |  #  |  #  |  #  |  #  |     ",  // Y
    "#####|    #|   # |  #  | #   |#    |#####|     ",  // Z
    " ### | #   | #   | #   | #   | #   | ### |     ",  // [
    "     |#    | #   |  #  |   # |    #|     |     ",  // backslash
    " ### |   # |   # |   # |   # |   # | ### |     ",  // ]
    "  #  | # # |#   #|     |     |     |     |     ",  // ^
    "     |     |     |     |     |     |     |#####",  // _
    " #   |  #  |     |     |     |     |     |     ",  // `
    "     |     | ### |    #| ####|#   #| ####|     ",  // a
    "#    |#    |# ## |##  #|#   #|#   #|#### |     ",  // b
    "     |     | ### |#    |#    |#   #| ### |     ",  // c
    "    #|    #| ## #|#  ##|#   #|#   #| ####|     ",  // d
    "     |     | ### |#   #|#####|#    | ### |     ",  // e
    "  ## | #  #| #   |###  | #   | #   | #   |     ",  // f
    "     |     | ####|#   #|#   #| ####|    #| ### ",  // g
    "#    |#    |# ## |##  #|#   #|#   #|#   #|     ",  // h
    "  #  |     | ##  |  #  |  #  |  #  | ### |     ",  // i
    "   # |     |  ## |   # |   # |   # |#  # | ##  ",  // j
    "#    |#    |#  # |# #  |##   |# #  |#  # |     ",  // k
    " ##  |  #  |  #  |  #  |  #  |  #  | ### |     ",  // l
    "     |     |## # |# # #|# # #|#   #|#   #|     ",  // m
    "     |     |# ## |##  #|#   #|#   #|#   #|     ",  // n
    "     |     | ### |#   #|#   #|#   #| ### |     ",  // o
    "     |     |#### |#   #|#   #|#### |#    |#    ",  // p
    "     |     | ####|#   #|#   #| ####|    #|    #",  // q
    "     |     |# ## |##  #|#    |#    |#    |     ",  // r
    "     |     | ####|#    | ### |    #|#### |     ",  // s
    " #   | #   |###  | #   | #   | #  #|  ## |     ",  // t
    "     |     |#   #|#   #|#   #|#  ##| ## #|     ",  // u
    "     |     |#   #|#   #|#   #| # # |  #  |     ",  // v
    "     |     |#   #|#   #|# # #|# # #| # # |     ",  // w
    "     |     |#   #| # # |  #  | # # |#   #|     ",  // x
    "     |     |#   #|#   #|#   #| ####|    #| ### ",  // y
    "     |     |#####|   # |  #  | #   |#####|     ",  // z
    "   # |  #  |  #  | #   |  #  |  #  |   # |     ",  // {
    "  #  |  #  |  #  |  #  |  #  |  #  |  #  |     ",  // |
    " #   |  #  |  #  |   # |  #  |  #  | #   |     ",  // }
    "     |     | #   |# # #|   # |     |     |     ",  // ~
};

// Walks the pictures character by character at compile time, so a mistyped row stops the build
// instead of shifting a glyph. An entry left out at the end of k_art would be a null pointer, and
// reading through it in a constant expression stops the build too.
constexpr bool Art_Well_Formed() {
    for (const char* art : k_art) {
        int n = 0;
        for (; art[n] != '\0'; ++n) {
            const char c = art[n];
            // A row takes 6 characters, 5 pixels and its separator, so positions 5, 11 and so on
            // up to 41 must hold '|': 41 % 6 is 5, while the last pixel, at 46, gives 4.
            const bool separator = n % (ART_COLUMNS + 1) == ART_COLUMNS;
            // The conditional binds loosest here: at a separator only '|' passes, elsewhere only
            // '#' or a space.
            if (separator ? c != '|' : c != '#' && c != ' ') return false;
        }
        // A picture cut short passes the character test as far as it goes, so its length is
        // checked as well; otherwise Art_Row could read past the terminator.
        if (n != ART_LENGTH) return false;
    }
    return true;
}
static_assert(Art_Well_Formed(), "every glyph is 8 rows of 5 columns");

// Row r of a printable character's picture, bit 7 the leftmost pixel.
constexpr uint8_t Art_Row(int code, int r) {
    // The code must already be known to be printable and r must be 0 to 7, as nothing is checked
    // here. For 'A' (65) the picture is entry 32, and its row 3 begins at character 18.
    const char* art = k_art[code - FIRST_PRINTABLE] + r * (ART_COLUMNS + 1);
    uint8_t bits = 0;
    for (int c = 0; c < ART_COLUMNS; ++c) {
        // Column 0 sets 0x80 and column 4 sets 0x08, so the low three bits stay 0. Row 0 of 'A'
        // has ink in columns 1 to 3 and gives 0x70; its full row 3 gives 0xF8.
        if (art[c] == '#') bits = static_cast<uint8_t>(bits | 0x80 >> c);
    }
    return bits;
}

// Keeps the index into k_art within 0 to 93: codes 33 to 126 pass, while control codes, the space,
// 127 and the bytes above it do not.
constexpr bool Printable(int code) {
    return code >= FIRST_PRINTABLE && code < FIRST_PRINTABLE + PRINTABLE_COUNT;
}

constexpr BitmapFont Empty_Font(int cell_width, int height, int glyph_bytes) {
    // The braces zero the whole bitmap, so a font made by this alone has blank cells, and
    // Build_Font needs to write nothing but the picture rows.
    BitmapFont font{};
    font.cell_width = static_cast<uint16_t>(cell_width);
    font.height = static_cast<uint16_t>(height);
    font.glyph_bytes = static_cast<uint16_t>(glyph_bytes);
    return font;
}

// rows_per_art_row: 1 for 8 x 8 cells, 2 for the taller cells;
// bytes_per_row: 1 for cells up to 8 wide, 2 beyond.
constexpr BitmapFont Build_Font(int cell_width, int height, int rows_per_art_row,
                                int bytes_per_row) {
    // This gives 8 for font 0, 16 for font 1 and 32 for font 2. All 256 glyphs must fit in
    // BITMAP_FONT_BYTES; the largest case takes 256 * 32 = 8192 of the 16384 bytes.
    const int glyph_bytes = height * bytes_per_row;
    BitmapFont font = Empty_Font(cell_width, height, glyph_bytes);
    for (int code = 1; code < 256; ++code) {
        if (!Printable(code)) continue;
        for (int r = 0; r < ART_ROWS; ++r) {
            // Repeating a picture row makes the glyph taller but no wider. The height must be at
            // least ART_ROWS * rows_per_art_row, or the last rows would land in the next glyph.
            for (int k = 0; k < rows_per_art_row; ++k) {
                const int row = r * rows_per_art_row + k;
                // In a two-byte row only the first byte is written; the second, pixels 8 to 15,
                // stays 0 because a picture is 5 columns wide. For 'A' in font 2, r = 3 and k = 1
                // give row 7, stored at 65 * 32 + 7 * 2 = 2094.
                font.bitmap[code * glyph_bytes + row * bytes_per_row] = Art_Row(code, r);
            }
        }
    }
    return font;
}

// Font 2 is proportional: a letter advances by its ink and one blank column.
constexpr int8_t Proportional_Width(int code) {
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    // Digits, punctuation, the space and codes without a picture share one fixed advance, so
    // columns of figures line up.
    if (!letter) return 8;
    int right = 0;
    for (int r = 0; r < ART_ROWS; ++r) {
        for (int c = 0; c < ART_COLUMNS; ++c) {
            // Leaves right at one past the rightmost inked column of any row. Blank columns on the
            // left count as well: 'I' has ink in columns 1 to 3 and so advances 5, while 'A'
            // reaches column 4 and advances 6.
            if (Art_Row(code, r) & (0x80 >> c) && c + 1 > right) right = c + 1;
        }
    }
    return static_cast<int8_t>(right + 1);
}

// A function cannot return a bare array, so this wrapper carries the tables out of Build_Widths.
struct WidthTables {
    int8_t widths[FONT_WIDTH_TABLES][256];
};

constexpr WidthTables Build_Widths() {
    WidthTables t{};
    for (int code = 0; code < 256; ++code) {
        // Five picture columns and one blank; font 1 below advances by its full cell instead.
        t.widths[0][code] = 6;
        t.widths[1][code] = 8;
        t.widths[2][code] = Proportional_Width(code);
    }
    return t;
}

constexpr WidthTables k_widths = Build_Widths();

}  // namespace

// The position in this list is the number g_font selects, so the first three entries must stay in
// step with the rows of k_widths. The empty fonts still have a cell width of 16, so text set in
// them moves the pen without leaving ink.
constexpr BitmapFont g_fonts[BITMAP_FONT_COUNT] = {
    Build_Font(8, 8, 1, 1), Build_Font(8, 16, 2, 1), Build_Font(16, 16, 2, 2),
    Empty_Font(16, 16, 32), Empty_Font(16, 16, 32),  Empty_Font(16, 16, 32),
    Empty_Font(16, 16, 32), Empty_Font(16, 16, 32),  Empty_Font(16, 16, 32),
};

// Other files get the array itself through this reference, while the wrapper and its object stay
// private to this one.
const int8_t (&g_font_widths)[FONT_WIDTH_TABLES][256] = k_widths.widths;
