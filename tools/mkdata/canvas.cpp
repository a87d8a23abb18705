/*
 * Shifts and masks, not memory layout, fix the byte order, so pixel 0xF81F becomes 1F F8 on any
 * host.
 */
#include "canvas.h"

std::vector<uint8_t> Canvas_Bytes(const Canvas8& c) { return c.pixels; }

std::vector<uint8_t> Canvas_Bytes(const Canvas16& c) {
    std::vector<uint8_t> out(c.pixels.size() * 2);
    for (size_t i = 0; i < c.pixels.size(); ++i) {
        out[2 * i] = static_cast<uint8_t>(c.pixels[i] & 0xFF);
        out[2 * i + 1] = static_cast<uint8_t>(c.pixels[i] >> 8);
    }
    return out;
}
