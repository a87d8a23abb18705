// The mouse cursor images of the 8-bit screens and their drawing.
#pragma once

#include <cstdint>

constexpr int CURSOR_IMAGE_COUNT = 6;
constexpr int CURSOR_SIDE = 32;
constexpr int CURSOR_FRAME_BYTES = 32 * 32;  // two frames per image
constexpr int CURSOR_FRAME_MS = 256;

// 0: the field's working cursor; 1 up-left, 2 up-right, 3 down-right,
// 4 down-left, 5 centre. Each points at two 32 x 32 frames.
extern uint8_t* g_cursor_images[CURSOR_IMAGE_COUNT];

// Frame (time / 256) mod 2 of the image with its top-left corner at canvas
// position (x, y), colour 0 transparent.
void Draw_Cursor(int x, int y, int image);
