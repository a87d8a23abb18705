// A small PNG writer: RGB, 8 bits a channel, the rows unfiltered and
// deflated by zlib at its fastest level (a run of frames is written for
// people to look at; size matters less than time).
#include <zlib.h>

#include <cstdio>
#include <vector>

#include "host/null/null_internal.h"

namespace host::null {

namespace {

void put32(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x >> 24));
    v.push_back(uint8_t(x >> 16));
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}

void chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    put32(out, (uint32_t)size);
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    put32(out, (uint32_t)crc32(0, out.data() + start, (uInt)(out.size() - start)));
}

}  // namespace

bool write_png(const std::string& path, const uint32_t* pixels, int width, int height) {
    const size_t row_bytes = size_t(width) * 3 + 1;
    std::vector<uint8_t> raw(size_t(height) * row_bytes);
    uint8_t* r = raw.data();
    for (int y = 0; y < height; ++y) {
        *r++ = 0;  // no filter
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[(size_t)y * width + x];
            *r++ = uint8_t(p >> 16);
            *r++ = uint8_t(p >> 8);
            *r++ = uint8_t(p);
        }
    }
    uLongf z_size = compressBound((uLong)raw.size());
    std::vector<uint8_t> z(z_size);
    if (compress2(z.data(), &z_size, raw.data(), (uLong)raw.size(), Z_BEST_SPEED) != Z_OK)
        return false;

    std::vector<uint8_t> ihdr;
    put32(ihdr, (uint32_t)width);
    put32(ihdr, (uint32_t)height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(out.size() + z_size + 64);
    chunk(out, "IHDR", ihdr.data(), ihdr.size());
    chunk(out, "IDAT", z.data(), z_size);
    chunk(out, "IEND", nullptr, 0);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace host::null
