#include "platform/sound/wave.h"

#include <cstring>

namespace {

constexpr size_t CHUNK_HEADER = 8;

uint32_t U32(const uint8_t* b) {
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}
uint16_t U16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }

// The next chunk named id from *at up to end (chunks are padded to an even
// size). Its body's start and size, and *at moved past it; false when none
// is found or the chunk found runs past end.
bool Find_Chunk(const uint8_t* data, size_t* at, size_t end, const char* id, size_t* body,
                size_t* body_size) {
    size_t p = *at;
    while (p <= end && end - p >= CHUNK_HEADER) {
        size_t size = U32(data + p + 4);
        size_t start = p + CHUNK_HEADER;
        bool fits = size <= end - start;
        if (std::memcmp(data + p, id, 4) == 0) {
            if (!fits) return false;
            *body = start;
            *body_size = size;
            size_t next = start + size + (size & 1);
            *at = next < end ? next : end;
            return true;
        }
        if (!fits) return false;
        p = start + size + (size & 1);
    }
    return false;
}

}  // namespace

int Parse_Wave(const uint8_t* data, size_t size, WaveFormat* format, size_t* data_offset,
               size_t* data_size) {
    if (!data || !format || !data_offset || !data_size) return 0;
    // The RIFF chunk of form "WAVE", among the top-level chunks.
    size_t at = 0, riff = 0, riff_size = 0;
    for (;;) {
        if (!Find_Chunk(data, &at, size, "RIFF", &riff, &riff_size)) return 0;
        if (riff_size >= 4 && std::memcmp(data + riff, "WAVE", 4) == 0) break;
    }
    size_t end = riff + riff_size;
    size_t inner = riff + 4, fmt = 0, fmt_size = 0;
    if (!Find_Chunk(data, &inner, end, "fmt ", &fmt, &fmt_size) || fmt_size < 16) return 0;
    uint8_t record[WAVE_FORMAT_BYTES] = {};
    std::memcpy(record, data + fmt, fmt_size < sizeof record ? fmt_size : sizeof record);
    size_t body = 0, body_size = 0;
    if (!Find_Chunk(data, &inner, end, "data", &body, &body_size)) return 0;
    format->format_tag = U16(record);
    format->channels = U16(record + 2);
    format->samples_per_sec = U32(record + 4);
    format->avg_bytes_per_sec = U32(record + 8);
    format->block_align = U16(record + 12);
    format->bits_per_sample = U16(record + 14);
    format->extra_size = U16(record + 16);
    *data_offset = body;
    *data_size = body_size;
    return 1;
}

int Wave_Format_Playable(const WaveFormat& f) {
    return f.format_tag == WAVE_FORMAT_PCM && (f.channels == 1 || f.channels == 2) &&
           (f.bits_per_sample == 8 || f.bits_per_sample == 16) && f.samples_per_sec > 0;
}
