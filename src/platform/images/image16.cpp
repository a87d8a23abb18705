/*
 * Loads 16-bit pictures and brings their pixels into the display's layout. Each loader opens the
 * file through Open_Spr, works out the pixel count from the header words its kind of picture uses,
 * checks that count against the destination and then calls Read_Pixels, which reads, fixes the
 * byte order and converts. The reads follow one another from the file position, so header, frame
 * table and pixels must be read in that order. The display's pixel format must be known before a
 * load, because conversion happens only then.
 */
#include "platform/images/image16.h"

#include <bit>
#include <cstring>

#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "shell/shell.h"

uint16_t* g_effect_pool;
SpriteFrame g_effect_frames[EFFECT_FRAME_COUNT];
uint16_t* g_effect_images[EFFECT_FRAME_COUNT];
EffectRect g_effect_rect;
uint16_t* g_cursor_frames[CURSOR_STRIPS];

// The shift by 6 drops blue and green's lowest bit, and the shift back by 5 leaves red and green
// one bit lower than before. 0x07E0, full green, becomes 0x03E0.
uint16_t Rgb565_To_555(uint16_t p) {
    return static_cast<uint16_t>((((p >> 6) << 5) & 0x7FFF) | (p & 0x1F));
}

uint16_t Rgb565_To_555_Nonzero(uint16_t p) {
    if (p == 0) return 0;
    uint16_t red = static_cast<uint16_t>((p & 0xF800) >> 1);
    // Relies on g_green_mask holding the 555 mask, which is so when Convert_Pixels16 calls this,
    // as it tests g_rgb555 first.
    uint16_t green = static_cast<uint16_t>(((p & 0x07E0) >> 1) & g_green_mask);
    // Applies to every non-zero colour whose green came out as 0, not just to those that would
    // turn black: 0xF800 becomes 0x7C20, and 0x0020 stays 0x0020.
    if (green == 0) green = 0x0020;
    uint16_t blue = static_cast<uint16_t>(p & g_blue_mask);
    return static_cast<uint16_t>(red + green + blue);
}

void Pixels_From_Le16(uint16_t* pixels, long n) {
    if constexpr (std::endian::native == std::endian::little) return;
    for (long i = 0; i < n; ++i)
        pixels[i] = static_cast<uint16_t>((pixels[i] >> 8) | (pixels[i] << 8));
}

// Run this once per pixel: a second pass would shift red and green down again.
void Convert_Pixels16(uint16_t* pixels, long n, bool keep_nonzero) {
    if (!g_rgb555 || !pixels) return;
    for (long i = 0; i < n; ++i)
        pixels[i] = keep_nonzero ? Rgb565_To_555_Nonzero(pixels[i]) : Rgb565_To_555(pixels[i]);
}

void Show_Open_Failure16() { Show_System_Message("Error", "File Open Failure"); }

// Puts each field together from single bytes, so the result does not depend on the machine's byte
// order. The table must hold 8 bytes for each of the count entries.
void Read_Sprite_Frames(const uint8_t* b, SpriteFrame* frames, int count) {
    for (int i = 0; i < count; ++i, b += SPRITE_FRAME_BYTES) {
        frames[i].width = static_cast<uint16_t>(b[0] | b[1] << 8);
        frames[i].height = static_cast<uint16_t>(b[2] | b[3] << 8);
        frames[i].x_offset = static_cast<uint16_t>(b[4] | b[5] << 8);
        frames[i].y_offset = static_cast<uint16_t>(b[6] | b[7] << 8);
    }
}

namespace {

// An open .spr file with its six header words.
struct SprFile {
    int handle = FILE_HANDLE_ERROR;
    uint16_t words[6] = {};
    // Closes the file on every return path of a loader, including the early ones that reject a
    // size.
    ~SprFile() {
        if (handle != FILE_HANDLE_ERROR) Close_File(handle);
    }
    // Takes a byte offset into the header, not an index: word(8) is words[4]. Valid offsets are
    // the even numbers 0 to 10.
    uint16_t word(int offset) const { return words[offset / 2]; }
};

// Opens the file and reads its header; the box when it cannot be opened.
bool Open_Spr(const char* path, SprFile* file) {
    file->handle = Open_File_Read(path);
    if (file->handle == FILE_HANDLE_ERROR) {
        Show_Open_Failure16();
        return false;
    }
    uint8_t header[SPR_HEADER_BYTES] = {};  // a short file reads as zero sizes
    // Leaves the file position just behind the header, where the pixels or the frame table begin.
    Read_File_Data(file->handle, header, sizeof header, sizeof header);
    for (int i = 0; i < 6; ++i)
        file->words[i] = static_cast<uint16_t>(header[2 * i] | header[2 * i + 1] << 8);
    return true;
}

// n pixels from the file position into destination, converted.
void Read_Pixels(const SprFile& file, uint16_t* destination, long n, bool keep_nonzero) {
    if (n <= 0) return;
    Read_File_Data(file.handle, destination, static_cast<size_t>(n) * 2, n * 2);
    // The byte order must be right before the conversion, which picks colours out by bit position.
    Pixels_From_Le16(destination, n);
    Convert_Pixels16(destination, n, keep_nonzero);
}

}  // namespace

int Load_Screen16(const char* path) {
    SprFile file;
    if (!Open_Spr(path, &file)) return 0;
    long n = static_cast<long>(file.word(6)) * file.word(8);
    // The pixels are stored as one unbroken run of n, so a picture narrower than the screen has
    // rows of its own width.
    if (!g_background16 || file.word(6) > SCREEN_WIDTH || file.word(8) > SCREEN_HEIGHT) return 0;
    Read_Pixels(file, g_background16, n, false);
    return 1;
}

int Load_Spr16(const char* path, uint16_t* destination, long capacity) {
    SprFile file;
    if (!Open_Spr(path, &file)) return 0;
    long n = static_cast<long>(file.word(2)) * file.word(8);
    if (!destination || n > capacity) return 0;
    // The one loader here that keeps non-zero colours non-zero; the others let 0x0020 fall to 0 on
    // a 555 display.
    Read_Pixels(file, destination, n, true);
    return 1;
}

int Load_Icon16(const char* path, int kind) {
    SprFile file;
    if (!Open_Spr(path, &file)) return 0;
    // Kind 0 goes to strip 1 and kind 3 to strip 4; kinds -1 and 4 are refused, so slot 0 is not
    // filled here.
    if (kind + 1 < 1 || kind + 1 >= CURSOR_STRIPS) return 0;
    uint16_t* destination = g_cursor_frames[kind + 1];
    long n = static_cast<long>(file.word(2)) * file.word(8) * file.word(10);
    if (!destination || n > CURSOR_STRIP_PIXELS) return 0;
    Read_Pixels(file, destination, n, false);
    return 1;
}

int Load_Effect_Strip(const char* path, int n) {
    SprFile file;
    if (!Open_Spr(path, &file)) return 0;
    long frame = static_cast<long>(file.word(2)) * file.word(4);
    if (!g_effect_pool || n < 0 || n > EFFECT_FRAME_COUNT || frame * n * 2 > EFFECT_POOL_BYTES)
        return 0;
    Read_Pixels(file, g_effect_pool, frame * n, false);
    // Frames lie back to back in the pool: with frames of 64 x 64, frame 3 starts at pixel 12,288.
    // Pointers from n on keep their old values.
    for (int i = 0; i < n; ++i) g_effect_images[i] = g_effect_pool + i * frame;
    g_effect_rect.w = file.word(2);
    g_effect_rect.h = file.word(4);
    return 1;
}

int Load_Effect_Frames(const char* path, int n) {
    SprFile file;
    if (!Open_Spr(path, &file)) return 0;
    if (!g_effect_pool || n < 0 || n > EFFECT_FRAME_COUNT) return 0;
    uint8_t table[EFFECT_TABLE_BYTES] = {};
    // The whole table is read whatever n is, since the pixels start after its 128th entry.
    Read_File_Data(file.handle, table, sizeof table, sizeof table);
    // Parsed into a local table first, so a file whose frames do not fit the pool leaves
    // g_effect_frames unchanged.
    SpriteFrame frames[EFFECT_FRAME_COUNT];
    Read_Sprite_Frames(table, frames, EFFECT_FRAME_COUNT);
    long total = 0;
    for (int i = 0; i < n; ++i) total += static_cast<long>(frames[i].width) * frames[i].height;
    if (total * 2 > EFFECT_POOL_BYTES) return 0;
    std::memcpy(g_effect_frames, frames, sizeof frames);
    // Frames differ in size, so each start is the sum of the areas before it: after frames of 10 x
    // 10 and 20 x 5 the third starts at pixel 200.
    long at = 0;
    for (int i = 0; i < n; ++i) {
        g_effect_images[i] = g_effect_pool + at;
        at += static_cast<long>(frames[i].width) * frames[i].height;
    }
    Read_Pixels(file, g_effect_pool, total, false);
    g_effect_rect.w = file.word(2);
    g_effect_rect.h = file.word(4);
    return 1;
}
