// The PCX decoder, over a file in memory and over the same file on disk:
// both must agree byte for byte, never write past the capacity they are
// given, and leave the destination alone when they refuse the file.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "platform/images/pcx.h"

namespace {

constexpr uint8_t UNTOUCHED = 0xA5;
constexpr size_t LARGEST_CAPACITY = 1 << 20;  // the layer buffer

// The capacity the caller gives: the picture's exact size, less, or more.
size_t Pick_Capacity(uint8_t mode, const uint8_t* file, size_t size) {
    PcxHeader header;
    size_t exact = 64;
    if (Read_Pcx_Header(file, size, &header) && Pcx_Header_Valid(header))
        exact = static_cast<size_t>(Pcx_Width(header)) * Pcx_Height(header);
    if (exact > LARGEST_CAPACITY) exact = LARGEST_CAPACITY;
    switch (mode % 4) {
        case 0:
            return exact;
        case 1:
            return exact / 2;
        case 2:
            return exact + 1 + mode;
        default:
            return mode;  // a small buffer, 0 included
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    fuzz::Input in(data, size);
    const uint8_t mode = in.Byte();
    const bool want_palette = mode & 0x80;
    const uint8_t* file = in.Rest();
    const size_t file_size = in.Rest_Size();
    const size_t capacity = Pick_Capacity(mode, file, file_size);

    // Exactly the capacity on the heap, so one byte past it is caught.
    uint8_t* memory = static_cast<uint8_t*>(std::malloc(capacity ? capacity : 1));
    uint8_t* disk = static_cast<uint8_t*>(std::malloc(capacity ? capacity : 1));
    std::memset(memory, UNTOUCHED, capacity);
    std::memset(disk, UNTOUCHED, capacity);
    uint8_t memory_palette[PCX_PALETTE_SIZE], disk_palette[PCX_PALETTE_SIZE];
    std::memset(memory_palette, UNTOUCHED, sizeof memory_palette);
    std::memset(disk_palette, UNTOUCHED, sizeof disk_palette);

    const int from_memory =
        Decode_Pcx(file, file_size, memory, capacity, want_palette ? memory_palette : nullptr);
    fuzz::Write_Input_File("MAP/FUZZ.MA2", file, file_size);
    const int from_disk =
        Load_Pcx("MAP\\FUZZ.MA2", disk, capacity, want_palette ? disk_palette : nullptr);

    if (from_memory != from_disk) std::abort();
    if (std::memcmp(memory, disk, capacity) != 0) std::abort();
    if (want_palette && std::memcmp(memory_palette, disk_palette, PCX_PALETTE_SIZE) != 0)
        std::abort();
    if (!from_memory)
        for (size_t i = 0; i < capacity; ++i)
            if (memory[i] != UNTOUCHED) std::abort();
    std::free(memory);
    std::free(disk);

    // The screenshot writer: a small picture of the input's bytes comes back
    // whole through the decoder.
    if (mode & 0x40 && file_size >= 2) {
        const int width = 1 + file[0] % 64, height = 1 + file[1] % 16;
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = file[(i + 2) % file_size];
        std::vector<uint8_t> palette(1024, 0x33);
        std::vector<uint8_t> coded(Pcx_Encoded_Bound(width, height));
        const size_t n =
            Encode_Pcx(width, height, pixels.data(), palette.data(), coded.data(), coded.size());
        std::vector<uint8_t> back(pixels.size(), UNTOUCHED);
        if (n == 0 || !Decode_Pcx(coded.data(), n, back.data(), back.size(), nullptr)) std::abort();
        if (back != pixels) std::abort();
    }
    return 0;
}
