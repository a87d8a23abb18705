/*
 * Draws a cursor picture with colour 0 transparent, taking its frame from the clock so that no
 * animation state is kept: 300 ms gives 300 / 256 = 1, frame 1, and 600 ms gives 2 % 2, frame 0.
 * An image number out of range or a picture not loaded draws nothing.
 */
#include "platform/display/cursor.h"

#include "host/host.h"
#include "platform/display/canvas.h"

uint8_t* g_cursor_images[CURSOR_IMAGE_COUNT];

void Draw_Cursor(int x, int y, int image) {
    if (image < 0 || image >= CURSOR_IMAGE_COUNT || !g_cursor_images[image]) return;
    uint32_t frame = host::ticks_ms() / CURSOR_FRAME_MS % 2;
    Put_Block_Key2(x, y, CURSOR_SIDE, CURSOR_SIDE,
                   g_cursor_images[image] + frame * CURSOR_FRAME_BYTES);
}
