// Clipped block copies onto the field canvas.
#include "field/canvas_clip.h"

#include <cstring>

#include "platform/display/screen.h"

void Blit_To_Canvas(const uint8_t* source, int source_pitch, int w, int h, int x, int y,
                    bool keyed) {
    if (!g_canvas || !source || w <= 0 || h <= 0) return;
    int left = x < 0 ? -x : 0;
    int top = y < 0 ? -y : 0;
    int right = x + w > CANVAS_PITCH ? x + w - CANVAS_PITCH : 0;
    int bottom = y + h > CANVAS_HEIGHT ? y + h - CANVAS_HEIGHT : 0;
    int cw = w - left - right;
    int ch = h - top - bottom;
    if (cw <= 0 || ch <= 0) return;
    const uint8_t* from = source + top * source_pitch + left;
    uint8_t* to = g_canvas + (y + top) * CANVAS_PITCH + x + left;
    for (int r = 0; r < ch; ++r, from += source_pitch, to += CANVAS_PITCH) {
        if (!keyed) {
            std::memcpy(to, from, static_cast<size_t>(cw));
            continue;
        }
        for (int c = 0; c < cw; ++c)
            if (from[c]) to[c] = from[c];
    }
}
