// The 16-bit drawing library of the battle screens, game over and the
// ending: opaque and keyed blits, the battle sprites' mask-driven blits
// (body, shadow and glow pixels), per-channel blends, a stone relief, rect
// outlines, clears and the restore of the background picture. Everything
// draws into the 16-bit back buffer (the screen block read as 640 x 480
// pixels); only Present_Frame16 touches the display.
//
// Pixel value 0 is transparent in every keyed and blended blit. Every blit,
// restore and outline is clipped to the 640 x 480 buffer; the y clamps of
// the masked, add and lighten blits (and the x clamp of the additive one)
// move a sprite down or right onto the screen before that.
#pragma once

#include <cstdint>

constexpr int g_back16_pitch = 640;  // pixels per row of the back buffer
constexpr int BACK16_PIXELS = 640 * 480;

// Battle sprite mask codes (one byte per sprite pixel).
constexpr uint8_t MASK_EMPTY = 0;
constexpr uint8_t MASK_BODY = 2;
constexpr uint8_t MASK_SHADOW = 4;
constexpr uint8_t MASK_GLOW = 8;
// An odd code marks the last entry of a row.

// The 640 x 480 background picture the restores copy from; the battle and
// the full-screen scenes point it at their buffer.
extern uint16_t* g_background16;

// The back buffer, or null before the screen block exists.
uint16_t* Back_Buffer16();

// mode 0: all rows; 1: rows 0-379; any other value: rows 380-479.
void Clear_Screen16(int mode);
void Restore_Background16();
// A negative y is taken as 0.
void Restore_Background_Rect16(int x, int y, int w, int h);

void Draw_Rect16(int x, int y, int w, int h, uint16_t colour);
void Blit16(int x, int y, int w, int h, const uint16_t* source);
void Blit_Key16(int x, int y, int w, int h, const uint16_t* source);
// Body pixels drawn, shadow pixels darken what lies below. y < 0 -> 0.
void Blit_Masked16(int x, int y, int w, int h, const uint16_t* pixels, const uint8_t* mask);
// Glow pixels added onto what lies below, saturating. y < 0 -> 0.
void Blit_Add_Masked16(int x, int y, int w, int h, const uint16_t* pixels, const uint8_t* mask);
// Body pixels added at a strength that fades over 16 calls.
void Blit_Glow_Out16(int x, int y, int w, int h, const uint16_t* pixels, const uint8_t* mask);
// Non-zero pixels added per channel, saturating. x < 0 or y < 0 -> 0.
void Blit_Additive16(int x, int y, int w, int h, const uint16_t* source);
// Non-zero pixels: per channel the larger of source and destination.
// y < 0 -> 0.
void Blit_Lighten16(int x, int y, int w, int h, const uint16_t* source);

// The shadow of pixel s over d, the saturated sum and the per-channel
// maximum, in the display's layout.
uint16_t Shadow_Pixel16(uint16_t s, uint16_t d);
uint16_t Add_Pixel16(uint16_t s, uint16_t d);
uint16_t Lighten_Pixel16(uint16_t s, uint16_t d);

// Luminance 0-31.
int Get_Luma16(uint16_t pixel);
// The sum of kernel[i][j] * window[j][i] over an n x n square (n <= 3).
int Sum_Convolve3(const int kernel[3][3], const int window[3][3], int n);
// Turns the body pixels of a sprite frame, in place, into grey stone.
void Emboss_Sprite16(int w, int h, const uint8_t* mask, uint16_t* pixels);
