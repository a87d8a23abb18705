// Glyph cells from the fonts installed on the machine: GNU Unifont's 8 x 16
// and 16 x 16 cells for the field face, the 13 px WenQuanYi bitmap strike
// for the small face. Big5 codes reach them through a Big5 -> Unicode table
// built once with iconv. Used by the SDL backend and by the null backend's
// --system-fonts.
#pragma once

#include <cstdint>

#include "host/host.h"

namespace host {

// The cell of glyph_cell (host.h) drawn from the installed fonts: rows[r]
// is row r of 16, bit 15 the leftmost pixel; the result is the cell width,
// 8 for a single byte and 16 for a Big5 code. Bytes 0x01-0x1F draw the old
// PC shapes. A code without a glyph gives empty rows.
int system_glyph_cell(GlyphFace face, uint16_t code, uint16_t rows[16]);

// Whether a font file for the face was found and read.
bool system_font_present(GlyphFace face);

// The Unicode code point of a Big5 code (lead << 8 | trail), or of a single
// byte below 0x80; 0 when there is none. A code the CP950 table sends into
// the private-use area is looked up again in BIG5-HKSCS.
uint32_t big5_to_unicode(uint16_t code);

// Where the fonts are looked for; VORN_UNIFONT and VORN_SMALL_FONT name
// other files.
constexpr const char* UNIFONT_PATH = "/usr/share/unifont/unifont.hex";
constexpr const char* SMALL_FONT_PATH = "/usr/share/fonts/X11/misc/wenquanyi_13px.pcf";

}  // namespace host
