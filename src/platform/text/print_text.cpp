/*
 * Formats a message and draws it on the canvas with the current bitmap font, taking double-byte
 * characters from the host. Print_Text expands the whole format into a local buffer first, then
 * Draw_Print_Text walks the result, drawing glyphs and obeying the pen codes in it. Position and
 * colours live in g_print_pen and carry over from one call to the next. Each pixel goes through
 * Plot, which does the bounds check.
 */
#include "platform/text/print_text.h"

#include <cstdio>
#include <cstring>

#include "host/host.h"
#include "platform/display/screen.h"
#include "platform/text/fonts.h"
#include "platform/util/strings.h"

PrintPen g_print_pen = {0, 0, 0, 255};

// Counts the '%' and the letter; the copy in Format_Print_Text has one more place for the
// terminator.
constexpr size_t MAX_CONVERSION = 15;

static bool Is_Conversion_Letter(char c) {
    return c == 'd' || c == 'x' || c == 'X' || c == 's' || c == 'c';
}

static bool Is_Flag_Or_Width(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == ' ' || c == '#' || c == '.';
}

// The length of the conversion at spec ('%' ... letter), or 0 when it is
// none of ours; only flags, widths and precisions may stand between.
static size_t Conversion_Length(const char* spec) {
    // For "%-5d" the scan passes '-' and '5', meets 'd' at n = 3 and returns 4. A '*' or a length
    // letter such as 'l' ends it with 0, so an accepted conversion takes exactly one argument.
    for (size_t n = 1; n < MAX_CONVERSION && spec[n] != '\0'; ++n) {
        if (Is_Conversion_Letter(spec[n])) return n + 1;
        if (!Is_Flag_Or_Width(spec[n])) return 0;
    }
    return 0;
}

size_t Format_Print_Text(char* out, size_t capacity, const char* format, va_list args) {
    if (capacity == 0) return 0;
    size_t n = 0;
    auto append = [&](const char* text, size_t length) {
        // The test on n + 1 keeps the last place for the terminator; text beyond it is dropped.
        for (size_t i = 0; i < length && n + 1 < capacity; ++i) out[n++] = text[i];
    };
    const char* p = format ? format : "";
    while (*p != '\0') {
        if (*p != '%') {
            append(p++, 1);
            continue;
        }
        if (p[1] == '%') {
            append("%", 1);
            p += 2;
            continue;
        }
        const size_t length = Conversion_Length(p);
        if (length == 0) {
            // The '%' is printed as it stands and no argument is taken; the characters after it
            // then follow as plain text.
            append(p++, 1);
            continue;
        }
        char spec[MAX_CONVERSION + 1];
        std::memcpy(spec, p, length);
        spec[length] = '\0';
        p += length;
        char piece[PRINT_BUFFER_SIZE];
        piece[0] = '\0';
        // The letter fixes the type read from args, so it has to match what the caller passed.
        switch (spec[length - 1]) {
            case 's': {
                const char* text = va_arg(args, const char*);
                std::snprintf(piece, sizeof piece, spec, text ? text : "");
                break;
            }
            case 'c':
                // A char above 0x7F may arrive as a negative int; the mask brings it back to its
                // byte.
                std::snprintf(piece, sizeof piece, spec, va_arg(args, int) & 0xFF);
                break;
            case 'd':
                std::snprintf(piece, sizeof piece, spec, va_arg(args, int));
                break;
            default:  // x, X
                std::snprintf(piece, sizeof piece, spec, va_arg(args, unsigned int));
                break;
        }
        append(piece, std::strlen(piece));
    }
    out[n] = '\0';
    return n;
}

// One canvas pixel at canvas offset, kept to the screen block.
static void Plot(int64_t offset, int colour) {
    if (!g_canvas || !g_screen_block) return;
    const int64_t at = (g_canvas - g_screen_block) + offset;
    if (at >= 0 && at < SCREEN_BLOCK_SIZE) g_screen_block[at] = static_cast<uint8_t>(colour);
}

static int64_t Canvas_Offset(int x, int y) { return static_cast<int64_t>(y) * g_canvas_pitch + x; }

static void Draw_Bitmap_Glyph(int x, int y, uint8_t byte, int colour, bool opaque, int background) {
    const BitmapFont* font = Current_Font();
    if (!font) return;
    int w = Glyph_Width(byte);
    if (w > 16) w = 16;
    const bool wide = font->cell_width > 8;
    const int row_bytes = wide ? 2 : 1;
    // Rows follow from the glyph's byte count: 32 / 2 = 16 in font 2, 8 / 1 = 8 in font 0.
    const int rows = font->glyph_bytes / row_bytes;
    const size_t start = static_cast<size_t>(byte) * font->glyph_bytes;
    if (start + font->glyph_bytes > BITMAP_FONT_BYTES) return;
    const uint8_t* glyph = font->bitmap + start;
    // A narrow cell stores only 8 pixels a row, whatever its advance.
    const int columns = wide ? w : (w < 8 ? w : 8);
    for (int r = 0; r < rows; ++r) {
        // A one-byte row is moved to the high byte so that one mask serves both cell sizes: 0x70
        // becomes 0x7000, with its first ink at column 1.
        const unsigned bits = wide ? (glyph[r * 2] << 8 | glyph[r * 2 + 1]) : glyph[r] << 8;
        for (int c = 0; c < columns; ++c) {
            const bool ink = bits & (0x8000u >> c);
            if (ink)
                Plot(Canvas_Offset(x + c, y + r), colour);
            else if (opaque)
                Plot(Canvas_Offset(x + c, y + r), background);
        }
    }
}

void Draw_Glyph(int x, int y, uint8_t byte, int colour) {
    Draw_Bitmap_Glyph(x, y, byte, colour, false, 0);
}

void Draw_Glyph_Opaque(int x, int y, uint8_t byte, int colour, int background) {
    Draw_Bitmap_Glyph(x, y, byte, colour, true, background);
}

void Draw_Big5_Glyph(int x, int y, const uint8_t* bytes, int colour) {
    uint16_t rows[16] = {};
    // Both bytes are read unchecked, so the caller must know that the trail byte exists.
    host::glyph_cell(host::FACE_FIELD, static_cast<uint16_t>(bytes[0] << 8 | bytes[1]), rows);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            if (rows[r] & (0x8000 >> c)) Plot(Canvas_Offset(x + c, y + r), colour);
        }
    }
}

// The number of a code, read as atoi reads it: blanks, a sign, digits.
static int32_t Code_Number(const uint8_t* p) {
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    // Unsigned, so a number too long for 32 bits wraps instead of overflowing a signed value.
    uint32_t value = 0;
    while (*p >= '0' && *p <= '9') value = value * 10 + (*p++ - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

// A pen code at p (backslash, letter, number): applies it and returns the
// bytes it takes, the digits counted from the value; 0 when the letter is
// no code.
static size_t Apply_Code(const uint8_t* p, int32_t* line_start) {
    // Setting bit 0x20 folds capitals to small letters, so 'X' (0x58) and 'x' (0x78) are the same
    // code.
    const uint8_t letter = p[1] | 0x20;
    if (letter != 'x' && letter != 'y' && letter != 'c' && letter != 'b') return 0;
    const int32_t n = Code_Number(p + 2);
    switch (letter) {
        case 'x':
            // An x code also sets the column to which later line breaks in this text return.
            g_print_pen.x = n;
            *line_start = n;
            break;
        case 'y':
            g_print_pen.y = n;
            break;
        case 'c':
            g_print_pen.colour = n;
            break;
        default:
            g_print_pen.background = n;
            break;
    }
    return 2 + Count_Digits(static_cast<uint32_t>(n));
}

void Draw_Print_Text(const char* text) {
    if (!text) return;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(text);
    // Starts at 0 and not at the pen's x, so a line break before any x code goes to the left edge.
    int32_t line_start = 0;
    while (*p != 0) {
        const uint8_t c = *p;
        if (c == '\\') {
            if (size_t skip = Apply_Code(p, &line_start)) {
                // The skip never runs past the end of the text.
                while (skip-- > 0 && *p != 0) ++p;
                continue;
            }
            // A backslash that starts no code is drawn as a character, the one case that uses the
            // background colour.
            Draw_Glyph_Opaque(g_print_pen.x, g_print_pen.y, c, g_print_pen.colour,
                              g_print_pen.background);
            g_print_pen.x += Glyph_Width(c);
            ++p;
        } else if (c == '\n') {
            g_print_pen.x = line_start;
            g_print_pen.y += PRINT_LINE_HEIGHT;
            ++p;
        } else if (c < 32) {
            ++p;
        } else if (c >= 0x80) {
            if (p[1] == 0) return;  // a lead byte without its trail ends the text
            // Without a current font nothing is drawn, these included.
            if (const BitmapFont* font = Current_Font()) {
                Draw_Big5_Glyph(g_print_pen.x, g_print_pen.y, p, g_print_pen.colour);
                // The step is the cell width of the current font, not a width of the character.
                g_print_pen.x += font->cell_width;
            }
            p += 2;
        } else {
            Draw_Glyph(g_print_pen.x, g_print_pen.y, c, g_print_pen.colour);
            g_print_pen.x += Glyph_Width(c);
            ++p;
        }
    }
}

int Print_Text(const char* format, ...) {
    char text[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    // Expansion comes before drawing, so a backslash code inside a string argument moves the pen
    // or changes its colour just as one in the format does.
    Format_Print_Text(text, sizeof text, format, args);
    va_end(args);
    Draw_Print_Text(text);
    return 0;
}
