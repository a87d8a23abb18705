/*
 * Turns coordinates into byte offsets and copies or fills 8-bit pixels one row at a time. Each
 * buffer first goes through View_Of, which finds whether it starts inside the screen block;
 * Keep_To_Block then trims each row to the columns that exist there, and only those are touched.
 * The block copies and the canvas get and put calls all end in Copy_Rows, while Draw_Rect is built
 * from Fill_Rect. The canvas calls share g_canvas and g_canvas_pitch and do nothing while the
 * canvas is null.
 */
#include "platform/display/canvas.h"

#include <cstring>

#include "platform/display/screen.h"

// A buffer as the copies see it: its base, and when the base lies in the
// screen block, the base's place in it, so rows can be kept to the block.
struct BlockView {
    // Held as an integer, so an offset that falls outside the buffer can be worked out before it
    // is trimmed, without forming a stray pointer.
    uintptr_t base;
    bool in_block;
    int64_t block_offset;  // of base, when in_block
};

// A null screen block, or a base outside it, gives a view with in_block false. The end is
// exclusive: a base exactly SCREEN_BLOCK_SIZE bytes in counts as outside.
static BlockView View_Of(const uint8_t* base) {
    BlockView view{reinterpret_cast<uintptr_t>(base), false, 0};
    const uintptr_t block = reinterpret_cast<uintptr_t>(g_screen_block);
    if (g_screen_block && view.base >= block && view.base < block + SCREEN_BLOCK_SIZE) {
        view.in_block = true;
        view.block_offset = static_cast<int64_t>(view.base - block);
    }
    return view;
}

// Narrows the columns [*lo, *hi) of a row starting at offset from the view's
// base to those that lie in the screen block.
static void Keep_To_Block(const BlockView& view, int64_t offset, int64_t* lo, int64_t* hi) {
    // Other buffers have no known size here, so their rows pass untrimmed and the caller must keep
    // the rectangle inside them.
    if (!view.in_block) return;
    const int64_t start = view.block_offset + offset;  // column 0 in the block
    // With block_offset 100 and offset -120, start is -20, so lo becomes 20 and a 32-pixel row
    // keeps columns 20 to 31. A row wholly outside ends with lo >= hi, which the callers test.
    if (start + *lo < 0) *lo = -start;
    if (start + *hi > SCREEN_BLOCK_SIZE) *hi = SCREEN_BLOCK_SIZE - start;
}

static uint8_t* Address(const BlockView& view, int64_t offset) {
    return reinterpret_cast<uint8_t*>(view.base + offset);
}

// Shared body of the opaque and keyed copies. An empty size or a null buffer copies nothing.
static void Copy_Rows(int sx, int sy, int w, int h, int spitch, const uint8_t* source, int dx,
                      int dy, int dpitch, uint8_t* destination, bool keyed) {
    if (w <= 0 || h <= 0 || !source || !destination) return;
    const BlockView src = View_Of(source);
    const BlockView dst = View_Of(destination);
    for (int r = 0; r < h; ++r) {
        // Widened before multiplying, so large or negative rows cannot overflow int.
        const int64_t s_off = (static_cast<int64_t>(sy) + r) * spitch + sx;
        const int64_t d_off = (static_cast<int64_t>(dy) + r) * dpitch + dx;
        int64_t lo = 0, hi = w;
        Keep_To_Block(src, s_off, &lo, &hi);
        // The same lo and hi pass through both trims, so a column survives only if it is valid in
        // source and destination, and the two stay aligned.
        Keep_To_Block(dst, d_off, &lo, &hi);
        if (lo >= hi) continue;
        const uint8_t* s = Address(src, s_off + lo);
        uint8_t* d = Address(dst, d_off + lo);
        const int64_t n = hi - lo;
        if (!keyed) {
            // Source and destination may both lie in the screen block and overlap, which memcpy
            // would not allow.
            std::memmove(d, s, static_cast<size_t>(n));
            continue;
        }
        for (int64_t i = 0; i < n; ++i) {
            if (s[i] != 0) d[i] = s[i];
        }
    }
}

void Copy_Block(int source_x, int source_y, int w, int h, int source_pitch, const uint8_t* source,
                int destination_x, int destination_y, int destination_pitch, uint8_t* destination) {
    Copy_Rows(source_x, source_y, w, h, source_pitch, source, destination_x, destination_y,
              destination_pitch, destination, false);
}

void Copy_Block_Key(int source_x, int source_y, int w, int h, int source_pitch,
                    const uint8_t* source, int destination_x, int destination_y,
                    int destination_pitch, uint8_t* destination) {
    Copy_Rows(source_x, source_y, w, h, source_pitch, source, destination_x, destination_y,
              destination_pitch, destination, true);
}

void Fill_Rect(int x, int y, int w, int h, int colour) {
    if (w <= 0 || h <= 0 || !g_canvas) return;
    const BlockView canvas = View_Of(g_canvas);
    for (int r = 0; r < h; ++r) {
        // Nothing stops a row at the right edge of the canvas: columns past the pitch land at the
        // start of the next row.
        const int64_t off = (static_cast<int64_t>(y) + r) * g_canvas_pitch + x;
        int64_t lo = 0, hi = w;
        Keep_To_Block(canvas, off, &lo, &hi);
        if (lo < hi) {
            std::memset(Address(canvas, off + lo), static_cast<uint8_t>(colour),
                        static_cast<size_t>(hi - lo));
        }
    }
}

void Draw_Rect(int x, int y, int w, int h, int colour) {
    if (w <= 0 || h <= 0) return;
    // The two rows, then the two columns; the corners are written twice.
    Fill_Rect(x, y, w, 1, colour);
    Fill_Rect(x, y + h - 1, w, 1, colour);
    Fill_Rect(x, y, 1, h, colour);
    // With w or h of 1 the opposite sides coincide and are simply written again.
    Fill_Rect(x + w - 1, y, 1, h, colour);
}

// The packed buffer has pitch w, so it must hold w * h bytes. Pixels trimmed away leave their
// bytes in it unchanged.
void Get_Block(int x, int y, int w, int h, uint8_t* destination) {
    Copy_Rows(x, y, w, h, g_canvas_pitch, g_canvas, 0, 0, w, destination, false);
}

void Put_Block(int x, int y, int w, int h, const uint8_t* source) {
    Copy_Rows(0, 0, w, h, w, source, x, y, g_canvas_pitch, g_canvas, false);
}

void Put_Block_Key(int x, int y, int w, int h, const uint8_t* source) {
    Copy_Rows(0, 0, w, h, w, source, x, y, g_canvas_pitch, g_canvas, true);
}

void Put_Block_Key2(int x, int y, int w, int h, const uint8_t* source) {
    Put_Block_Key(x, y, w, h, source);
}

void Put_Pixel(int x, int y, int colour) {
    if (!g_canvas) return;
    const BlockView canvas = View_Of(g_canvas);
    // The row step is SCREEN_WIDTH and not g_canvas_pitch, so the same (x, y) names a different
    // byte here than in Fill_Rect whenever the two differ.
    const int64_t off = static_cast<int64_t>(y) * SCREEN_WIDTH + x;
    int64_t lo = 0, hi = 1;
    Keep_To_Block(canvas, off, &lo, &hi);
    if (lo < hi) *Address(canvas, off) = static_cast<uint8_t>(colour);
}
