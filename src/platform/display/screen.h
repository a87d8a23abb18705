// The display: the mode (640 x 480 in 8 or 16 bits), the primary surface,
// the palette object, the 16-bit pixel format and the screen block in system
// memory in which every frame is composed.
#pragma once

#include <cstdint>

// The failure code of Set_Video_Mode.
constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);
// Exclusive full-screen cooperation, the only level the game asks for.
constexpr int SCREEN_EXCLUSIVE_FULLSCREEN = 17;

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SCREEN_BLOCK_SIZE = 640 * 480 * 2;  // 614,400 bytes
constexpr int CANVAS_OFFSET = 0x28000;            // 163,840 bytes into the block
constexpr int CANVAS_PITCH = 704;                 // 640 + a 32-pixel margin each side
constexpr int CANVAS_HEIGHT = 544;                // 480 + the margins
constexpr int PACKED_CANVAS_SIZE = 640 * 480;     // 307,200 bytes of pitch 640

// Device state: 1 while the object exists.
extern int g_dd;          // the display device
extern int g_primary;     // the primary surface
extern int g_dd_palette;  // the palette object, only in 8-bit mode
extern int g_glyph_surface;

// Screen geometry, set by Init_Screen.
extern int g_screen_width;
extern int g_screen_height;
extern int g_canvas_pitch;
extern int g_view_x;  // the window Present_Canvas shows, inside the canvas
extern int g_view_y;

// 614,400 bytes: the 16-bit back buffer, or in 8-bit mode the room around
// and behind the canvas.
extern uint8_t* g_screen_block;
// g_screen_block + CANVAS_OFFSET: 704 x 544 of pitch 704.
extern uint8_t* g_canvas;

// Written by Lock_Surface.
extern uint8_t* g_surface_bits;
extern int g_surface_pitch;

// PixelFormat16: the layout of 16-bit pixels, set at every switch to 16 bits.
extern uint16_t g_rgb555;
extern uint16_t g_red_mask;
extern uint16_t g_green_mask;
extern uint16_t g_blue_mask;
extern uint16_t g_half_mask;     // after >> 1, halves every channel
extern uint16_t g_quarter_mask;  // after >> 2, quarters every channel
extern uint16_t g_red_levels;
extern uint16_t g_green_levels;
extern uint8_t g_red_shift;
extern uint8_t g_green_shift;
extern uint8_t g_blue_shift;
extern uint8_t g_green_max;

// 1 on success; on failure the "DirectDraw Init FAILED" box is shown and the
// window destroyed, which ends the program.
int Init_Screen(int cooperative_flags, int width, int height, int bits);
// 0 on success, E_FAIL otherwise.
int32_t Set_Video_Mode(int width, int height, int bits);
// Releases the surfaces, the palette object and the device; does nothing
// when there is no device.
void Close_Screen();
// Frees the screen block (the window's destruction does it).
void Free_Screen_Block();
// Close_Screen, the failure box, the window destroyed; returns 0.
int Fail_Screen_Init();
// Locks the whole primary surface: 1 and g_surface_bits, g_surface_pitch
// set, or 0 (the two keep their values) when the surface was lost.
int Lock_Surface();
void Unlock_Surface();
void Restore_Surfaces();
// Reads the display's 16-bit layout into PixelFormat16; 1.
int Get_Pixel_Format();
