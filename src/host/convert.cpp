/*
 * Turns frames of palette indexes or 16-bit pixels into 32-bit colour words by table lookup. The
 * caller first builds a table, from the palette or by passing each possible 16-bit pixel through
 * rgb16_to_xrgb, and the frame converters then only index it. No state is kept here, so a changed
 * palette shows only after its table is rebuilt.
 */
#include "host/convert.h"

#include <cstring>

namespace host {

void build_palette_lut(const uint8_t entries[256 * 4], uint32_t lut[256]) {
    for (int i = 0; i < 256; ++i) {
        const uint8_t* e = entries + i * 4;
        lut[i] = (uint32_t(e[0]) << 16) | (uint32_t(e[1]) << 8) | e[2];
    }
}

// Repeating the top bits makes the range end at full brightness: five-bit 31 becomes 248 + 7 =
// 255, and 16 becomes 128 + 4 = 132.
uint32_t rgb16_to_xrgb(uint16_t p, bool rgb555) {
    uint32_t r, g, b;
    if (rgb555) {
        r = (p >> 10) & 31;
        g = (p >> 5) & 31;
        b = p & 31;
        g = (g << 3) | (g >> 2);
    } else {
        r = (p >> 11) & 31;
        g = (p >> 5) & 63;
        b = p & 31;
        g = (g << 2) | (g >> 4);
    }
    r = (r << 3) | (r >> 2);
    b = (b << 3) | (b >> 2);
    return (r << 16) | (g << 8) | b;
}

void build_rgb16_lut(bool rgb555, uint32_t lut[RGB16_LUT_SIZE]) {
    // The counter is wider than a pixel because a 16-bit one would wrap to 0 and never reach
    // 65536.
    for (uint32_t p = 0; p < RGB16_LUT_SIZE; ++p) lut[p] = rgb16_to_xrgb(uint16_t(p), rgb555);
}

void convert_frame8(const uint8_t* src, size_t src_pitch, const uint32_t lut[256], uint32_t* dst,
                    size_t dst_pitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src + y * src_pitch;
        uint32_t* d = dst + y * dst_pitch;
        int x = 0;
        // Eight pixels per load: the lookups, not the loads, set the pace.
        for (; x + 8 <= width; x += 8) {
            uint64_t v;
            std::memcpy(&v, s + x, 8);
            // The lowest byte is the leftmost pixel, which holds on a little-endian machine.
            for (int i = 0; i < 8; ++i) d[x + i] = lut[(v >> (8 * i)) & 0xFF];
        }
        // The rest of a row whose width is no multiple of eight: of 21 pixels, 16 go above and 5
        // here.
        for (; x < width; ++x) d[x] = lut[s[x]];
    }
}

void convert_frame16(const uint8_t* src, size_t src_pitch, const uint32_t lut[RGB16_LUT_SIZE],
                     uint32_t* dst, size_t dst_pitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src + y * src_pitch;
        uint32_t* d = dst + y * dst_pitch;
        int x = 0;
        // The surface holds native 16-bit pixels, four per load.
        for (; x + 4 <= width; x += 4) {
            uint64_t v;
            std::memcpy(&v, s + 2 * x, 8);
            for (int i = 0; i < 4; ++i) d[x + i] = lut[uint16_t(v >> (16 * i))];
        }
        for (; x < width; ++x) {
            uint16_t p;
            std::memcpy(&p, s + 2 * x, 2);
            d[x] = lut[p];
        }
    }
}

}  // namespace host
