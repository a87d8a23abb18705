// Clipped block copies onto the field canvas.
#include "field/canvas_clip.h"

#include <cstring>

#include "platform/display/screen.h"

// A keyed row of a tile's or a frame's whole width, eight pixels at a time:
// every non-zero source byte replaces the canvas byte.
template <int W>
static void Key_Row(const uint8_t* from, uint8_t* to) {
    constexpr uint64_t LOW7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr uint64_t HIGH = 0x8080808080808080ull;
    for (int c = 0; c < W; c += 8) {
        uint64_t source, canvas;
        std::memcpy(&source, from + c, 8);
        std::memcpy(&canvas, to + c, 8);
        uint64_t set =
            (((source & LOW7) + LOW7) | source) & HIGH;  // high bit of each non-zero byte
        uint64_t mask = (set >> 7) * 0xFF;
        canvas = (canvas & ~mask) | (source & mask);
        std::memcpy(to + c, &canvas, 8);
    }
}

template <int W>
static void Copy_Rows(const uint8_t* from, int source_pitch, uint8_t* to, int rows) {
    for (int r = 0; r < rows; ++r, from += source_pitch, to += CANVAS_PITCH)
        std::memcpy(to, from, W);
}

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
    if (!keyed) {
        // A whole tile's row is a copy of known size the compiler does in
        // place; a call per 32-byte row would cost more than the copy.
        if (cw == 32)
            Copy_Rows<32>(from, source_pitch, to, ch);
        else if (cw == 64)
            Copy_Rows<64>(from, source_pitch, to, ch);
        else
            for (int r = 0; r < ch; ++r, from += source_pitch, to += CANVAS_PITCH)
                std::memcpy(to, from, static_cast<size_t>(cw));
        return;
    }
    for (int r = 0; r < ch; ++r, from += source_pitch, to += CANVAS_PITCH) {
        if (cw == 32)
            Key_Row<32>(from, to);
        else if (cw == 64)
            Key_Row<64>(from, to);
        else
            for (int c = 0; c < cw; ++c)
                if (from[c]) to[c] = from[c];
    }
}
