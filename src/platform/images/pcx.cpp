/*
 * Turns run-length coded 8-bit pictures into rows of palette indices and back, in memory or
 * through files. Decode_Pcx and Load_Pcx both check the header and pass the bytes between header
 * and palette to Decode_Rows, the one place that unpacks runs. Save_Pcx sizes a buffer with
 * Pcx_Encoded_Bound, has Encode_Pcx fill it and writes it with one call. Palettes differ by
 * direction: the decoders hand out three bytes per colour, the encoder takes four. Nothing is kept
 * between calls.
 */
#include "platform/images/pcx.h"

#include <cstdlib>
#include <cstring>

#include "platform/files/files.h"

static uint16_t Read_U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

static void Write_U16(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

int Read_Pcx_Header(const uint8_t* bytes, size_t size, PcxHeader* header) {
    if (size < PCX_HEADER_SIZE) return 0;
    header->manufacturer = bytes[0];
    header->version = bytes[1];
    header->encoding = bytes[2];
    header->bits_per_pixel = bytes[3];
    header->x_min = Read_U16(bytes + 4);
    header->y_min = Read_U16(bytes + 6);
    header->x_max = Read_U16(bytes + 8);
    header->y_max = Read_U16(bytes + 10);
    header->h_resolution = Read_U16(bytes + 12);
    header->v_resolution = Read_U16(bytes + 14);
    header->reserved = bytes[64];
    header->planes = bytes[65];
    header->bytes_per_line = Read_U16(bytes + 66);
    return 1;
}

// The order tests also keep the subtractions in Pcx_Width and Pcx_Height from wrapping, so check a
// header here before asking for its size.
int Pcx_Header_Valid(const PcxHeader& header) {
    return header.manufacturer == PCX_MANUFACTURER && header.x_max >= header.x_min &&
           header.y_max >= header.y_min;
}

// Widened to 32 bits because x from 0 to 65535 gives 65536, one more than a uint16_t holds.
uint32_t Pcx_Width(const PcxHeader& header) {
    return static_cast<uint32_t>(header.x_max) - header.x_min + 1;
}

uint32_t Pcx_Height(const PcxHeader& header) {
    return static_cast<uint32_t>(header.y_max) - header.y_min + 1;
}

// n bytes of value at out, in word stores that stay inside the n bytes (the
// last one overlaps the one before): runs are short, and a call per run
// would cost more than the run.
static inline void Fill_Run(uint8_t* out, uint8_t value, size_t n) {
    typedef uint8_t Bytes16 __attribute__((vector_size(16)));
    // The product repeats the byte in all eight places: 0xAB becomes 0xABABABABABABABAB.
    const uint64_t v8 = value * 0x0101010101010101ull;
    if (n >= 16) {
        const Bytes16 v16 = Bytes16{} + value;
        // Stops short of the last block, which the store after the loop covers. For n = 20 the
        // loop writes bytes 0-15 and the last store 4-19; for n = 16 only the last store runs.
        for (size_t i = 0; i + 16 < n; i += 16) std::memcpy(out + i, &v16, 16);
        std::memcpy(out + n - 16, &v16, 16);
    } else if (n >= 8) {
        std::memcpy(out, &v8, 8);
        std::memcpy(out + n - 8, &v8, 8);
    } else if (n >= 4) {
        const uint32_t v4 = static_cast<uint32_t>(v8);
        std::memcpy(out, &v4, 4);
        std::memcpy(out + n - 4, &v4, 4);
    } else if (n > 0) {
        // Three stores cover 1 to 3 bytes without a branch: n = 3 writes 0, 2 and 1, while n = 1
        // writes byte 0 three times.
        out[0] = value;
        out[n - 1] = value;
        out[n / 2] = value;
    }
}

// Fills the picture row by row from the coded units. A run is cut at its
// row's end; with bytes per line above the width two bytes of padding
// follow every row. Nothing is written at or past capacity.
static void Decode_Rows(const PcxHeader& header, const uint8_t* coded, size_t coded_size,
                        uint8_t* destination, size_t capacity) {
    const size_t width = Pcx_Width(header);
    const size_t height = Pcx_Height(header);
    const bool padded = header.bytes_per_line > width;
    size_t pos = 0;
    for (size_t row = 0; row < height; ++row) {
        const size_t row_start = row * width;
        if (row_start >= capacity) return;
        // How many pixels of this row fit: with width 640 and capacity 1000, row 1 starts at 640
        // and has room for 360.
        const size_t room = capacity - row_start < width ? capacity - row_start : width;
        uint8_t* out = destination + row_start;
        size_t filled = 0;
        while (filled < width) {
            if (pos >= coded_size) return;
            const uint8_t unit = coded[pos++];
            // The two top bits mark a run and the low six hold its length: 0xC5 0x07 is five
            // pixels of 7, while 0x07 alone is one.
            if (unit < 0xC0) {  // one pixel
                if (filled < room) out[filled] = unit;
                ++filled;
                continue;
            }
            if (pos >= coded_size) return;
            size_t count = unit & 0x3F;
            const uint8_t value = coded[pos++];
            if (count > width - filled) count = width - filled;
            // The test comes before room - filled, which is unsigned and would wrap. Pixels beyond
            // room are still counted in filled, so the row ends at its width. A run of length 0
            // uses up its two bytes and draws nothing.
            if (filled < room)
                Fill_Run(out + filled, value, count < room - filled ? count : room - filled);
            filled += count;
        }
        if (padded) pos += 2;
    }
}

int Decode_Pcx(const uint8_t* file, size_t size, uint8_t* destination, size_t capacity,
               uint8_t* palette) {
    if (size < PCX_MIN_FILE_SIZE) return 0;
    // Copied before the header is checked, so a file refused for its header has already changed
    // the palette.
    if (palette) std::memcpy(palette, file + size - PCX_PALETTE_SIZE, PCX_PALETTE_SIZE);
    PcxHeader header;
    Read_Pcx_Header(file, size, &header);
    if (!Pcx_Header_Valid(header)) return 0;
    Decode_Rows(header, file + PCX_HEADER_SIZE, size - PCX_MIN_FILE_SIZE, destination, capacity);
    return 1;
}

int Load_Pcx(const char* path, uint8_t* destination, size_t capacity, uint8_t* palette) {
    int handle = Open_File_Read(path);
    if (handle == FILE_HANDLE_ERROR) return 0;
    long size = Get_Open_File_Size(handle);
    uint8_t head[PCX_HEADER_SIZE];
    PcxHeader header;
    // The palette comes out first, as the file's last 768 bytes.
    bool ok = size >= PCX_MIN_FILE_SIZE;
    if (ok && palette) {
        ok =
            Seek_File(handle, size - PCX_PALETTE_SIZE, 0) == size - PCX_PALETTE_SIZE &&
            Read_File_Data(handle, palette, PCX_PALETTE_SIZE, PCX_PALETTE_SIZE) == PCX_PALETTE_SIZE;
    }
    // Reading the header last leaves the file position at byte 128, where the coded data read
    // below begins.
    ok = ok && Seek_File(handle, 0, 0) == 0 &&
         Read_File_Data(handle, head, sizeof head, PCX_HEADER_SIZE) == PCX_HEADER_SIZE &&
         Read_Pcx_Header(head, sizeof head, &header) && Pcx_Header_Valid(header);
    if (!ok) {
        Close_File(handle);
        return 0;
    }
    // The coded data lies between the header and the palette, marker included.
    const long coded_size = size - PCX_MIN_FILE_SIZE;
    // malloc(0) may return null, which would pass for lack of memory, so a file without coded data
    // asks for 1 byte.
    uint8_t* coded = static_cast<uint8_t*>(std::malloc(coded_size ? coded_size : 1));
    if (!coded) {
        Close_File(handle);
        return 0;
    }
    // A short or failed read is not an error: the rows are decoded from what arrived.
    long got = coded_size ? Read_File_Data(handle, coded, coded_size, coded_size) : 0;
    Close_File(handle);
    Decode_Rows(header, coded, got > 0 ? static_cast<size_t>(got) : 0, destination, capacity);
    std::free(coded);
    return 1;
}

// The worst case is two bytes per pixel, when no neighbours match and every value is 0xC0 or
// above.
size_t Pcx_Encoded_Bound(int width, int height) {
    if (width < 1 || height < 1) return PCX_MIN_FILE_SIZE + 1;
    return PCX_MIN_FILE_SIZE + 1 + static_cast<size_t>(width) * height * 2;
}

static void Write_Pcx_Header(uint8_t* out, int width, int height) {
    std::memset(out, 0, PCX_HEADER_SIZE);
    out[0] = PCX_MANUFACTURER;
    out[1] = 5;  // version
    out[2] = 1;  // run-length coded
    out[3] = 8;  // bits per pixel
    Write_U16(out + 8, width - 1);
    Write_U16(out + 10, height - 1);
    Write_U16(out + 12, width);
    Write_U16(out + 14, height);
    out[64] = 0x13;
    out[65] = 1;  // colour planes
    // Equal to the width, so Decode_Rows expects no padding after a row, and Encode_Pcx writes
    // none.
    Write_U16(out + 66, width);
}

size_t Encode_Pcx(int width, int height, const uint8_t* pixels, const uint8_t* palette,
                  uint8_t* out, size_t capacity) {
    if (width < 1 || width > 0xFFFF || height < 1 || height > 0xFFFF) return 0;
    if (capacity < PCX_MIN_FILE_SIZE + 1) return 0;
    Write_Pcx_Header(out, width, height);
    // Room for the coded rows: everything but the marker and the palette.
    const size_t limit = capacity - PCX_PALETTE_SIZE - 1;
    size_t pos = PCX_HEADER_SIZE;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * width;
        int x = 0;
        while (x < width) {
            const uint8_t v = row[x];
            // A run ends at 63, the most six bits hold, and at the row's end, since the decoder
            // drops whatever reaches past it.
            int run = 1;
            while (run < 63 && x + run < width && row[x + run] == v) ++run;
            // A lone value of 0xC0 or above must be coded as a run of 1, or it would be read as a
            // run mark: 0xC8 becomes 0xC1 0xC8.
            if (run >= 2 || v >= 0xC0) {
                if (pos + 2 > limit) return 0;
                out[pos++] = static_cast<uint8_t>(0xC0 | run);
                out[pos++] = v;
            } else {
                if (pos + 1 > limit) return 0;
                out[pos++] = v;
            }
            x += run;
        }
    }
    // No check is needed from here on, because limit kept these 769 bytes free.
    out[pos++] = PCX_PALETTE_MARKER;
    for (int i = 0; i < 256; ++i) {
        for (int c = 0; c < 3; ++c) out[pos++] = palette ? palette[i * 4 + c] : 0;
    }
    return pos;
}

int Save_Pcx(const char* path, int width, int height, const uint8_t* pixels,
             const uint8_t* palette) {
    // Tested before the file is created, so an impossible size leaves no file behind.
    if (width < 1 || width > 0xFFFF || height < 1 || height > 0xFFFF) return 0;
    // The file first: a folder that is not there costs no coding.
    int handle = Create_File(path);
    if (handle == FILE_HANDLE_ERROR) return 0;
    const size_t bound = Pcx_Encoded_Bound(width, height);
    uint8_t* file = static_cast<uint8_t*>(std::malloc(bound));
    int result = 0;
    if (file) {
        const long size =
            static_cast<long>(Encode_Pcx(width, height, pixels, palette, file, bound));
        result = size > 0 && Write_File_Data(handle, file, size) == size ? 1 : 0;
        std::free(file);
    }
    Close_File(handle);
    return result;
}
