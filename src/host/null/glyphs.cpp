// The built-in glyph source: a fixed pattern of ink for every code, the same
// on every machine, so that frame hashes never depend on an installed font.
#include <cstring>

#include "host/host.h"
#include "host/null/null_internal.h"

#if defined(VORN_HAVE_SYSTEM_GLYPHS)
#include "host/system_glyphs.h"
#endif

namespace host::null {

namespace {

uint32_t mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

bool blank(uint16_t code) { return code == 0 || code == 0x20 || code == 0xA140; }

}  // namespace

int builtin_glyph_cell(GlyphFace face, uint16_t code, uint16_t rows[16]) {
    std::memset(rows, 0, 16 * sizeof rows[0]);
    int width = code > 0xFF ? 16 : 8;
    if (blank(code)) return width;
    // The rightmost column and the top and bottom rows stay clear, so that
    // neighbouring cells do not run together; the small face is 13 rows.
    uint16_t mask = width == 16 ? 0xFFFE : 0xFE00;
    int last = face == FACE_SMALL ? 12 : 14;
    for (int r = 1; r <= last; ++r) rows[r] = uint16_t(mix(code * 64u + r * 2u + face)) & mask;
    return width;
}

}  // namespace host::null

namespace host {

int glyph_cell(GlyphFace face, uint16_t code, uint16_t rows[16]) {
#if defined(VORN_HAVE_SYSTEM_GLYPHS)
    if (null::g_config.system_fonts) {
        int w = system_glyph_cell(face, code, rows);
        if (w > 0) return w;
    }
#endif
    return null::builtin_glyph_cell(face, code, rows);
}

}  // namespace host
