// PCX pictures (8 bits per pixel, run-length coded): the map layers and tile
// images are read with Load_Pcx, screenshots are written with Save_Pcx. The
// pixels are palette indices and are never converted.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int PCX_HEADER_SIZE = 128;
constexpr int PCX_PALETTE_SIZE = 768;  // 256 x red, green, blue
// Header and palette: the smallest file the reader takes (no coded data).
constexpr int PCX_MIN_FILE_SIZE = PCX_HEADER_SIZE + PCX_PALETTE_SIZE;
constexpr uint8_t PCX_MANUFACTURER = 10;
constexpr uint8_t PCX_PALETTE_MARKER = 12;

// The header fields the reader looks at (and the writer fills).
struct PcxHeader {
    uint8_t manufacturer;
    uint8_t version;
    uint8_t encoding;
    uint8_t bits_per_pixel;
    uint16_t x_min;
    uint16_t y_min;
    uint16_t x_max;
    uint16_t y_max;
    uint16_t h_resolution;
    uint16_t v_resolution;
    uint8_t reserved;
    uint8_t planes;
    uint16_t bytes_per_line;
};

// Reads the 128-byte header field by field; 0 when size is below 128.
int Read_Pcx_Header(const uint8_t* bytes, size_t size, PcxHeader* header);
// 1 when the reader takes the header: manufacturer 10, x max >= x min and
// y max >= y min.
int Pcx_Header_Valid(const PcxHeader& header);
// Width and height of a valid header (1-65536 each).
uint32_t Pcx_Width(const PcxHeader& header);
uint32_t Pcx_Height(const PcxHeader& header);

// Decodes a whole PCX file held in memory: the picture into destination
// (width x height bytes, pitch = width, at most capacity of them), the last
// 768 bytes into palette (when not null). 0 and destination untouched for
// a file shorter than header and palette or an impossible header. A picture
// larger than the capacity fills the capacity; coded data that ends early
// ends the decode (the rest of the destination keeps its bytes).
int Decode_Pcx(const uint8_t* file, size_t size, uint8_t* destination, size_t capacity,
               uint8_t* palette);

// Decode_Pcx on the file at path, read piece by piece. 0 when it cannot be
// opened or Decode_Pcx would refuse it.
int Load_Pcx(const char* path, uint8_t* destination, size_t capacity, uint8_t* palette);

// The largest file Encode_Pcx can make of a width x height picture.
size_t Pcx_Encoded_Bound(int width, int height);
// Codes a picture (width x height bytes, pitch = width) with a palette of
// 256 four-byte entries (red, green, blue, flags; flags are dropped) into
// out. Returns the file's size, or 0 when it does not fit capacity or the
// size is not 1-65535 in both directions.
size_t Encode_Pcx(int width, int height, const uint8_t* pixels, const uint8_t* palette,
                  uint8_t* out, size_t capacity);
// Writes the picture as a PCX file. 1, or 0 when the file cannot be created,
// the coding buffer cannot be had or the write falls short.
int Save_Pcx(const char* path, int width, int height, const uint8_t* pixels,
             const uint8_t* palette);
