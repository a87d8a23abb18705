// Glyph cells from the installed fonts. Unifont is a text file of exact
// cells; the small face is a PCF bitmap font, read here directly (its
// tables are small and well defined). Font files come from the machine, so
// every offset and size in them is checked before it is used.
#include "host/system_glyphs.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace host {
namespace {

// ------------------------------------------------------------ Big5 table

struct Big5Table {
    std::vector<uint32_t> unicode = std::vector<uint32_t>(65536, 0);

    Big5Table() {
        iconv_t cp950 = iconv_open("UTF-32LE", "CP950");
        iconv_t hkscs = iconv_open("UTF-32LE", "BIG5-HKSCS");
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail > 0x7E && trail < 0xA1) continue;
                uint32_t u = convert(cp950, lead, trail);
                if (is_private(u)) {
                    uint32_t again = convert(hkscs, lead, trail);
                    if (again != 0) u = again;
                }
                unicode[lead << 8 | trail] = u;
            }
        }
        if (cp950 != iconv_t(-1)) iconv_close(cp950);
        if (hkscs != iconv_t(-1)) iconv_close(hkscs);
    }

    static bool is_private(uint32_t u) { return u >= 0xE000 && u <= 0xF8FF; }

    // The first code point of one character, 0 when the table lacks it.
    static uint32_t convert(iconv_t cd, int lead, int trail) {
        if (cd == iconv_t(-1)) return 0;
        char in[2] = {char(lead), char(trail)};
        unsigned char out[16] = {};
        char* ip = in;
        char* op = reinterpret_cast<char*>(out);
        size_t il = sizeof in, ol = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0) return 0;
        // A table that holds a character back for a possible combination
        // gives it up here.
        iconv(cd, nullptr, nullptr, &op, &ol);
        if (sizeof out - ol < 4) return 0;
        return uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 |
               uint32_t(out[3]) << 24;
    }
};

const Big5Table& big5_table() {
    static const Big5Table table;
    return table;
}

bool read_whole_file(const char* path, std::vector<unsigned char>& out) {
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    out.clear();
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return !out.empty();
}

const char* font_path(const char* variable, const char* fallback) {
    const char* p = std::getenv(variable);
    return (p != nullptr && p[0] != 0) ? p : fallback;
}

// ----------------------------------------------------------------- Unifont

int hex_digit(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Every glyph of the Basic Multilingual Plane: 16 rows and a width.
struct Unifont {
    std::vector<uint16_t> rows;
    std::vector<uint8_t> width;
    bool present = false;

    Unifont() {
        std::vector<unsigned char> text;
        if (!read_whole_file(font_path("VORN_UNIFONT", UNIFONT_PATH), text)) return;
        rows.assign(65536 * 16, 0);
        width.assign(65536, 0);
        size_t i = 0;
        while (i < text.size()) {
            size_t end = i;
            while (end < text.size() && text[end] != '\n') ++end;
            parse_line(&text[i], end - i);
            i = end + 1;
        }
        present = true;
    }

    // "CODE:HEX", 32 hex digits for an 8-wide cell, 64 for a 16-wide one.
    void parse_line(const unsigned char* s, size_t n) {
        size_t i = 0;
        uint32_t code = 0;
        for (; i < n && s[i] != ':'; ++i) {
            int d = hex_digit(s[i]);
            if (d < 0 || code > 0xFFFF) return;
            code = code << 4 | uint32_t(d);
        }
        if (i == n || code > 0xFFFF) return;
        const unsigned char* hex = s + i + 1;
        size_t digits = n - i - 1;
        while (digits > 0 && (hex[digits - 1] == '\r' || hex[digits - 1] == ' ')) --digits;
        if (digits != 32 && digits != 64) return;
        int per_row = int(digits / 16);
        for (int r = 0; r < 16; ++r) {
            uint32_t v = 0;
            for (int k = 0; k < per_row; ++k) {
                int d = hex_digit(hex[r * per_row + k]);
                if (d < 0) return;
                v = v << 4 | uint32_t(d);
            }
            rows[code * 16 + r] = uint16_t(per_row == 2 ? v << 8 : v);
        }
        width[code] = uint8_t(per_row * 4);
    }

    int cell(uint32_t code, uint16_t out[16]) const {
        if (!present || code > 0xFFFF || width[code] == 0) return 0;
        std::memcpy(out, &rows[code * 16], 16 * sizeof(uint16_t));
        return width[code];
    }
};

const Unifont& unifont() {
    static const Unifont font;
    return font;
}

// ---------------------------------------------------------- PCF bitmap font

constexpr uint32_t PCF_ACCELERATORS = 1u << 1;
constexpr uint32_t PCF_METRICS = 1u << 2;
constexpr uint32_t PCF_BITMAPS = 1u << 3;
constexpr uint32_t PCF_BDF_ENCODINGS = 1u << 5;
constexpr uint32_t PCF_BDF_ACCELERATORS = 1u << 8;
constexpr uint32_t PCF_COMPRESSED_METRICS = 0x100;
constexpr uint32_t PCF_BYTE_MSB = 1u << 2;
constexpr uint32_t PCF_BIT_MSB = 1u << 3;

struct PcfMetric {
    int left, right, width, ascent, descent;
};

// A cursor over one table of the file, in the table's byte order; reading
// past the end marks it bad and reads zeros.
struct PcfReader {
    const std::vector<unsigned char>& data;
    size_t pos;
    size_t end;
    bool msb = false;
    bool bad = false;

    bool have(size_t n) {
        if (bad || pos > end || end - pos < n) {
            bad = true;
            return false;
        }
        return true;
    }
    uint32_t u8() { return have(1) ? data[pos++] : 0; }
    uint32_t u16() {
        if (!have(2)) return 0;
        uint32_t a = data[pos], b = data[pos + 1];
        pos += 2;
        return msb ? (a << 8 | b) : (b << 8 | a);
    }
    uint32_t u32() {
        if (!have(4)) return 0;
        const unsigned char* p = &data[pos];
        pos += 4;
        return msb ? (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3])
                   : (uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
    }
    // The table's format word, always least significant byte first.
    uint32_t format() {
        msb = false;
        uint32_t f = u32();
        msb = (f & PCF_BYTE_MSB) != 0;
        return f;
    }
};

struct PcfFont {
    std::vector<unsigned char> file;
    std::vector<PcfMetric> metrics;
    std::vector<uint32_t> bitmap_offsets;
    size_t bitmap_start = 0;
    size_t bitmap_size = 0;
    uint32_t bitmap_format = 0;
    int min2 = 0, max2 = -1, min1 = 0, max1 = -1;
    std::vector<uint16_t> encoding;
    int ascent = 0;
    bool present = false;

    PcfFont() {
        if (!read_whole_file(font_path("VORN_SMALL_FONT", SMALL_FONT_PATH), file)) return;
        present = parse();
        if (!present) file.clear();
    }

    bool find_table(uint32_t type, PcfReader& r) {
        PcfReader toc{file, 0, file.size()};
        if (toc.u32() != 0x70636601u) return false;  // "\1fcp"
        uint32_t count = toc.u32();
        for (uint32_t i = 0; i < count && !toc.bad; ++i) {
            uint32_t t = toc.u32();
            toc.u32();  // the format is repeated at the table's start
            uint32_t size = toc.u32();
            uint32_t offset = toc.u32();
            if (t != type || toc.bad) continue;
            if (offset > file.size() || size > file.size() - offset) return false;
            r.pos = offset;
            r.end = size_t(offset) + size;
            return true;
        }
        return false;
    }

    bool parse() {
        PcfReader r{file, 0, 0};
        if (!find_table(PCF_METRICS, r)) return false;
        uint32_t f = r.format();
        uint32_t count = (f & PCF_COMPRESSED_METRICS) ? r.u16() : r.u32();
        if (count > 65536) return false;
        metrics.resize(count);
        for (PcfMetric& m : metrics) {
            if (f & PCF_COMPRESSED_METRICS) {
                m.left = int(r.u8()) - 0x80;
                m.right = int(r.u8()) - 0x80;
                m.width = int(r.u8()) - 0x80;
                m.ascent = int(r.u8()) - 0x80;
                m.descent = int(r.u8()) - 0x80;
            } else {
                m.left = int16_t(r.u16());
                m.right = int16_t(r.u16());
                m.width = int16_t(r.u16());
                m.ascent = int16_t(r.u16());
                m.descent = int16_t(r.u16());
                r.u16();  // attributes
            }
        }
        if (r.bad) return false;

        PcfReader b{file, 0, 0};
        if (!find_table(PCF_BITMAPS, b)) return false;
        bitmap_format = b.format();
        uint32_t glyphs = b.u32();
        if (glyphs != count) return false;
        bitmap_offsets.resize(glyphs);
        for (uint32_t& o : bitmap_offsets) o = b.u32();
        uint32_t sizes[4];
        for (uint32_t& s : sizes) s = b.u32();
        if (b.bad) return false;
        bitmap_start = b.pos;
        bitmap_size = sizes[bitmap_format & 3];
        if (bitmap_size > b.end - b.pos) return false;

        PcfReader e{file, 0, 0};
        if (!find_table(PCF_BDF_ENCODINGS, e)) return false;
        e.format();
        min2 = int(e.u16());
        max2 = int(e.u16());
        min1 = int(e.u16());
        max1 = int(e.u16());
        e.u16();  // the default character
        if (max2 < min2 || max1 < min1 || max2 > 255 || max1 > 255) return false;
        encoding.resize(size_t(max2 - min2 + 1) * size_t(max1 - min1 + 1));
        for (uint16_t& g : encoding) g = uint16_t(e.u16());
        if (e.bad) return false;

        PcfReader a{file, 0, 0};
        if (find_table(PCF_BDF_ACCELERATORS, a) || find_table(PCF_ACCELERATORS, a)) {
            a.format();
            for (int i = 0; i < 8; ++i) a.u8();
            ascent = int(int32_t(a.u32()));
            if (a.bad) ascent = 0;
        }
        if (ascent <= 0 || ascent > 16) {
            for (const PcfMetric& m : metrics) ascent = m.ascent > ascent ? m.ascent : ascent;
            if (ascent > 16) ascent = 16;
        }
        return true;
    }

    int glyph_index(uint32_t code) const {
        int b1 = int(code >> 8), b2 = int(code & 0xFF);
        if (code > 0xFFFF || b1 < min1 || b1 > max1 || b2 < min2 || b2 > max2) return -1;
        uint16_t g = encoding[size_t(b1 - min1) * size_t(max2 - min2 + 1) + size_t(b2 - min2)];
        return (g == 0xFFFF || g >= metrics.size()) ? -1 : int(g);
    }

    static uint8_t reverse_bits(uint8_t v) {
        v = uint8_t((v & 0xF0) >> 4 | (v & 0x0F) << 4);
        v = uint8_t((v & 0xCC) >> 2 | (v & 0x33) << 2);
        return uint8_t((v & 0xAA) >> 1 | (v & 0x55) << 1);
    }

    // Byte k of a glyph row, in reading order with the leftmost pixel in the
    // top bit.
    uint8_t row_byte(size_t row_start, int k) const {
        int unit = 1 << ((bitmap_format >> 4) & 3);
        bool byte_msb = (bitmap_format & PCF_BYTE_MSB) != 0;
        bool bit_msb = (bitmap_format & PCF_BIT_MSB) != 0;
        size_t at = row_start + size_t(k);
        // Scan units stored in the other order than the bits are swapped.
        if (unit > 1 && byte_msb != bit_msb)
            at = row_start + size_t((k / unit) * unit + (unit - 1 - k % unit));
        uint8_t v = file[bitmap_start + at];
        return bit_msb ? v : reverse_bits(v);
    }

    // The glyph with its baseline at the font's ascent from the top of the
    // cell and its left bearing from the pen; 0 when the font lacks it.
    int cell(uint32_t code, uint16_t out[16]) const {
        int index = present ? glyph_index(code) : -1;
        if (index < 0) return 0;
        const PcfMetric& m = metrics[size_t(index)];
        int w = m.right - m.left;
        int h = m.ascent + m.descent;
        if (w <= 0 || h <= 0) return m.width > 8 ? 16 : 8;
        int pad = 1 << (bitmap_format & 3);
        size_t row_bytes = size_t((w + 7) / 8 + pad - 1) / size_t(pad) * size_t(pad);
        size_t offset = bitmap_offsets[size_t(index)];
        if (offset > bitmap_size || row_bytes * size_t(h) > bitmap_size - offset) return 0;
        for (int r = 0; r < h; ++r) {
            int y = ascent - m.ascent + r;
            if (y < 0 || y >= 16) continue;
            uint32_t line = 0;
            for (int x = 0; x < w; ++x) {
                uint8_t byte = row_byte(offset + size_t(r) * row_bytes, x / 8);
                if (!(byte & (0x80 >> (x % 8)))) continue;
                int column = m.left + x;
                if (column >= 0 && column < 16) line |= 0x8000u >> column;
            }
            out[y] = uint16_t(out[y] | line);
        }
        return m.width > 8 ? 16 : 8;
    }
};

const PcfFont& small_font() {
    static const PcfFont font;
    return font;
}

// ------------------------------------------------------ the old PC shapes

// The code page of the first PCs drew these shapes for the control bytes.
constexpr uint16_t PC_SHAPES[32] = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// The marker and arrows the game's lists and choices draw, as the game
// expects them on every machine: 8 x 16 cells, top bit leftmost.
struct OwnShape {
    uint8_t code;
    uint8_t first_row;
    uint8_t rows[9];
};
constexpr OwnShape OWN_SHAPES[] = {
    {0x10, 4, {0x40, 0x60, 0x70, 0x78, 0x7C, 0x78, 0x70, 0x60, 0x40}},  // right
    {0x11, 4, {0x04, 0x0C, 0x1C, 0x3C, 0x7C, 0x3C, 0x1C, 0x0C, 0x04}},  // the choice marker
    {0x1E, 5, {0x10, 0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0, 0}},        // up
    {0x1F, 5, {0xFE, 0x7C, 0x7C, 0x38, 0x38, 0x10, 0x10, 0, 0}},        // down
};

// A 16-wide cell squeezed into 8 columns: each column pair becomes one.
void narrow_cell(uint16_t rows[16]) {
    for (int r = 0; r < 16; ++r) {
        uint16_t v = rows[r], n = 0;
        for (int c = 0; c < 8; ++c)
            if (v & (0xC000u >> (2 * c))) n = uint16_t(n | (0x8000u >> c));
        rows[r] = n;
    }
}

// The glyph of a code point in the face's font, the other font standing in
// when the face's own is not installed.
int face_cell(GlyphFace face, uint32_t code, uint16_t rows[16]) {
    bool small = face == FACE_SMALL && small_font().present;
    if (!small && !unifont().present) small = small_font().present;
    return small ? small_font().cell(code, rows) : unifont().cell(code, rows);
}

void single_byte_cell(GlyphFace face, uint8_t byte, uint16_t rows[16]) {
    if (byte == 0 || byte >= 0x7F) return;
    if (byte < 0x20) {
        for (const OwnShape& s : OWN_SHAPES) {
            if (s.code != byte) continue;
            for (int r = 0; r < 9; ++r) rows[s.first_row + r] = uint16_t(s.rows[r] << 8);
            return;
        }
        if (unifont().cell(PC_SHAPES[byte], rows) == 16) narrow_cell(rows);
        return;
    }
    int w = face_cell(face, byte, rows);
    if (w == 16) narrow_cell(rows);
    for (int r = 0; r < 16; ++r) rows[r] &= 0xFF00;
}

// Marks that join their neighbours into one line: the ellipses, the dashes
// and the box-drawing and block shapes.
bool joins_neighbours(uint32_t u) {
    return u == 0x2013 || u == 0x2014 || u == 0x2015 || u == 0x2025 || u == 0x2026 ||
           (u >= 0x2500 && u <= 0x259F);
}

// Each of the 8 columns becomes two.
void widen_cell(uint16_t rows[16]) {
    for (int r = 0; r < 16; ++r) {
        uint16_t v = rows[r], w = 0;
        for (int c = 0; c < 8; ++c)
            if (v & (0x8000u >> c)) w = uint16_t(w | (0xC000u >> (2 * c)));
        rows[r] = w;
    }
}

// The ink moved to the middle of the 16 columns.
void centre_cell(uint16_t rows[16]) {
    uint16_t all = 0;
    for (int r = 0; r < 16; ++r) all = uint16_t(all | rows[r]);
    if (all == 0) return;
    int left = __builtin_clz(uint32_t(all) << 16);
    int right = 15 - __builtin_ctz(all);
    int shift = (16 - (right - left + 1)) / 2 - left;
    for (int r = 0; r < 16; ++r)
        rows[r] = uint16_t(shift >= 0 ? rows[r] >> shift : rows[r] << -shift);
}

// A full-width character that the font draws half-width (an 8-column
// glyph for a Big5 code) fills its full-width cell: centred, or widened
// when it joins its neighbours, so that "……" is one row of six dots and
// "——" one line.
void fit_full_width(uint32_t u, uint16_t rows[16]) {
    if (joins_neighbours(u))
        widen_cell(rows);
    else
        centre_cell(rows);
}

}  // namespace

uint32_t big5_to_unicode(uint16_t code) {
    if (code < 0x80) return code;
    if (code <= 0xFF) return 0;
    return big5_table().unicode[code];
}

bool system_font_present(GlyphFace face) {
    return face == FACE_SMALL ? small_font().present : unifont().present;
}

int system_glyph_cell(GlyphFace face, uint16_t code, uint16_t rows[16]) {
    std::memset(rows, 0, 16 * sizeof(uint16_t));
    if (code <= 0xFF) {
        single_byte_cell(face, uint8_t(code), rows);
        return 8;
    }
    uint32_t u = big5_to_unicode(code);
    if (u != 0 && face_cell(face, u, rows) == 8) fit_full_width(u, rows);
    return 16;
}

}  // namespace host
