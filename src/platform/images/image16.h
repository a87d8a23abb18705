// Readers of the 16-bit picture files (.spr): full-screen pictures, single
// sprites and icons of the battle interface, animated cursor strips and
// effect animations. Files hold RGB 565; on an RGB 555 display every loader
// converts as it loads, so memory always holds the display's layout.
//
// A loader whose file cannot be opened shows "File Open Failure" and
// returns 0. One whose file does not fit its destination returns 0 and
// leaves the destination as it was.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SPR_HEADER_BYTES = 12;  // six u16 words
constexpr int EFFECT_FRAME_COUNT = 128;
constexpr int SPRITE_FRAME_BYTES = 8;
constexpr int EFFECT_TABLE_BYTES = EFFECT_FRAME_COUNT * SPRITE_FRAME_BYTES;  // 1,024
constexpr long EFFECT_POOL_BYTES = 6L * 1024 * 1024;
constexpr int CURSOR_STRIPS = 5;                  // kinds 1-4 are loaded
constexpr int CURSOR_STRIP_PIXELS = 8 * 32 * 32;  // 8 frames of 32 x 32

// One frame of a sprite set: its size and its offset from the draw origin.
struct SpriteFrame {
    uint16_t width;
    uint16_t height;
    uint16_t x_offset;
    uint16_t y_offset;
};

// The last effect frame drawn: the loaders set its width and height.
struct EffectRect {
    int16_t x;
    int16_t y;
    uint16_t w;
    uint16_t h;
};

// The effect pool (the battle points it at the 6 MB tile bank); every
// effect load writes from its start.
extern uint16_t* g_effect_pool;
extern SpriteFrame g_effect_frames[EFFECT_FRAME_COUNT];
extern uint16_t* g_effect_images[EFFECT_FRAME_COUNT];
extern EffectRect g_effect_rect;
// The animated battle cursors 1-4, buffers of CURSOR_STRIP_PIXELS each that
// the battle interface provides.
extern uint16_t* g_cursor_frames[CURSOR_STRIPS];

// Red and blue kept, green loses its lowest bit: 0x0020 becomes 0.
uint16_t Rgb565_To_555(uint16_t p);
// The same, but a non-zero colour stays non-zero (green raised to 1).
uint16_t Rgb565_To_555_Nonzero(uint16_t p);
// Converts n pixels in place when the display is RGB 555.
void Convert_Pixels16(uint16_t* pixels, long n, bool keep_nonzero);
// Puts n pixels read as little-endian byte pairs into the machine's order.
void Pixels_From_Le16(uint16_t* pixels, long n);

// The "File Open Failure" box of every 16-bit loader.
void Show_Open_Failure16();

// A full-screen picture (words 6 x 8 pixels, at most 640 x 480) into
// g_background16.
int Load_Screen16(const char* path);
// One picture of word 2 x word 8 pixels into destination (capacity pixels).
int Load_Spr16(const char* path, uint16_t* destination, long capacity);
// A cursor strip (word 2 x word 8 x word 10 pixels) into
// g_cursor_frames[kind + 1].
int Load_Icon16(const char* path, int kind);
// n equal frames of word 2 x word 4 into the effect pool.
int Load_Effect_Strip(const char* path, int n);
// The 128-entry frame table and the pixels of its first n frames.
int Load_Effect_Frames(const char* path, int n);

// The frame records of a table of count entries in bytes (8 each).
void Read_Sprite_Frames(const uint8_t* bytes, SpriteFrame* frames, int count);
