/*
 * Flattens a canvas into file bytes; a 16-bit pixel goes low byte first, so 0xF81F becomes 1F F8.
 */
#include "canvas.h"

std::vector<uint8_t> Canvas_Bytes(const Canvas8& c) { return c.pixels; }

std::vector<uint8_t> Canvas_Bytes(const Canvas16& c) {
    std::vector<uint8_t> out;
    out.reserve(c.pixels.size() * 2);
    for (uint16_t p : c.pixels) {
        out.push_back(static_cast<uint8_t>(p & 0xFF));
        out.push_back(static_cast<uint8_t>(p >> 8));
    }
    return out;
}
