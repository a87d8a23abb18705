// The RIFF WAVE reader of the sound effects: finds the format record and the
// sample data of a WAV file held in memory. Every size in the file is
// checked against the bytes actually there.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int WAVE_FORMAT_BYTES = 18;  // the format record as the game keeps it
constexpr uint16_t WAVE_FORMAT_PCM = 1;

struct WaveFormat {
    uint16_t format_tag;
    uint16_t channels;
    uint32_t samples_per_sec;
    uint32_t avg_bytes_per_sec;
    uint16_t block_align;
    uint16_t bits_per_sample;
    uint16_t extra_size;  // 0 when the file's record has only 16 bytes
};

// Looks in the size bytes at data for the RIFF chunk of form "WAVE", its
// "fmt " chunk and, after it, its "data" chunk. 1 with *format, the data's
// offset and size set; 0 when a chunk is missing or runs past the end.
int Parse_Wave(const uint8_t* data, size_t size, WaveFormat* format, size_t* data_offset,
               size_t* data_size);

// 1 for a format the effect player plays: PCM, 8 or 16 bits, one or two
// channels, a rate above 0.
int Wave_Format_Playable(const WaveFormat& format);
