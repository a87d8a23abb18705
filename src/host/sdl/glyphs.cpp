// Glyphs when playing come from the installed fonts.
#include "host/host.h"
#include "host/system_glyphs.h"

namespace host {

int glyph_cell(GlyphFace face, uint16_t code, uint16_t rows[16]) {
    return system_glyph_cell(face, code, rows);
}

}  // namespace host
