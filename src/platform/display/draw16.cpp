/*
 * Draws 16-bit pictures into the back buffer, which is the screen block read as 16-bit pixels.
 * Blits clip their rectangle with Clip_Rect and then either copy whole row spans or hand each
 * visible pixel to a small operation through Each_Pixel. The blends split and join colours by the
 * display's channel masks and shifts, so those must be set before any of them runs. Apart from the
 * buffers, the only state kept between calls is the glow shift.
 */
#include "platform/display/draw16.h"

#include <cstring>
#include <vector>

#include "platform/display/screen.h"

// Not owned here; while it is null both restores do nothing. It must hold BACK16_PIXELS pixels.
uint16_t* g_background16;

// The shift of the next Blit_Glow_Out16; 0 only for the first call.
static int g_glow_shift;

uint16_t* Back_Buffer16() { return reinterpret_cast<uint16_t*>(g_screen_block); }

namespace {

// The part of a w x h rectangle at (x, y) that lies on the screen, as
// columns [c0, c1) and rows [r0, r1) of the rectangle.
struct Clip {
    // The upper bounds are exclusive, and all four count from the rectangle's own corner, so they
    // also index the source picture.
    int c0, c1, r0, r1;
    bool empty() const { return c0 >= c1 || r0 >= r1; }
};

// At x = -10 with w = 32, c0 is 10 and c1 is 32; at x = 620, c1 is 640 - 620 = 20. A rectangle
// wholly off the screen ends with a start at or past its end, which empty() reports.
Clip Clip_Rect(int x, int y, int w, int h) {
    Clip c;
    c.c0 = x < 0 ? -x : 0;
    c.r0 = y < 0 ? -y : 0;
    c.c1 = w;
    c.r1 = h;
    if (x + w > SCREEN_WIDTH) c.c1 = SCREEN_WIDTH - x;
    if (y + h > SCREEN_HEIGHT) c.r1 = SCREEN_HEIGHT - y;
    // Without this a negative size could still look non-empty on one axis.
    if (w <= 0 || h <= 0) c.c1 = c.c0;
    return c;
}

inline uint16_t* Row(uint16_t* back, int y) { return back + static_cast<long>(y) * g_back16_pitch; }

// Walks every on-screen pixel of a packed w x h source: op(dst, index).
template <typename Op>
void Each_Pixel(int x, int y, int w, int h, Op op) {
    uint16_t* back = Back_Buffer16();
    if (!back) return;
    Clip c = Clip_Rect(x, y, w, h);
    if (c.empty()) return;
    for (int r = c.r0; r < c.r1; ++r) {
        uint16_t* dst = Row(back, y + r) + x;
        // The source index advances by the full width w even when columns are clipped, so a cut
        // sprite keeps its rows aligned.
        long base = static_cast<long>(r) * w;
        for (int col = c.c0; col < c.c1; ++col) op(dst[col], base + col);
    }
}

// One channel of a pixel at its own width.
inline int Red(uint16_t p) { return (p & g_red_mask) >> g_red_shift; }
inline int Green(uint16_t p) { return (p & g_green_mask) >> g_green_shift; }
inline int Blue(uint16_t p) { return (p & g_blue_mask) >> g_blue_shift; }
// The masks cut off bits above a channel's width, so a value that is too large wraps instead of
// saturating; callers limit it first.
inline uint16_t Pack(int r, int g, int b) {
    return static_cast<uint16_t>(((r << g_red_shift) & g_red_mask) |
                                 ((g << g_green_shift) & g_green_mask) |
                                 ((b << g_blue_shift) & g_blue_mask));
}

// Adds a channel where it stands in the pixel, without shifting. The sum is an int, so a channel
// at the top of the 16 bits can carry out and still be seen. With mask 0x07E0, 0x0600 + 0x0400 =
// 0x0A00 gives 0x07E0.
inline int Saturate(int s, int d, uint16_t mask) {
    int sum = (s & mask) + (d & mask);
    return sum >= mask ? mask : sum;
}

}  // namespace

// The brighter s is, the darker d becomes, with red and green of s counting at half strength. With
// 32 red levels, s red 20 over d red 16 gives 16 * (32 - 10) / 32 = 11, while s red 0 leaves 16.
uint16_t Shadow_Pixel16(uint16_t s, uint16_t d) {
    int r = Red(d) * (g_red_levels - (Red(s) >> 1)) / 32;
    int g = Green(d) * (g_green_levels - (Green(s) >> 1)) / g_green_levels;
    // The blue scale is 31 - s, so even a shadow pixel of 0 dims the blue.
    int b = Blue(d) * (31 - Blue(s)) / 32;
    return Pack(r, g, b);
}

uint16_t Add_Pixel16(uint16_t s, uint16_t d) {
    return static_cast<uint16_t>(Saturate(s, d, g_red_mask) | Saturate(s, d, g_green_mask) |
                                 Saturate(s, d, g_blue_mask));
}

uint16_t Lighten_Pixel16(uint16_t s, uint16_t d) {
    // Both values sit in the same bits, so they compare correctly without being shifted down.
    auto larger = [&](uint16_t mask) {
        int a = s & mask, b = d & mask;
        return a > b ? a : b;
    };
    return static_cast<uint16_t>(larger(g_red_mask) | larger(g_green_mask) | larger(g_blue_mask));
}

void Clear_Screen16(int mode) {
    uint16_t* back = Back_Buffer16();
    if (!back) return;
    int first = 0, last = SCREEN_HEIGHT;
    if (mode == 1) {
        last = 380;
    } else if (mode != 0) {
        first = 380;
    }
    // The pitch counts pixels, hence the factor 2 for bytes.
    std::memset(Row(back, first), 0, static_cast<size_t>(last - first) * g_back16_pitch * 2);
}

void Restore_Background16() {
    uint16_t* back = Back_Buffer16();
    if (!back || !g_background16) return;
    std::memcpy(back, g_background16, BACK16_PIXELS * 2);
}

void Restore_Background_Rect16(int x, int y, int w, int h) {
    uint16_t* back = Back_Buffer16();
    if (!back || !g_background16) return;
    // The rectangle is moved, not cut: y = -10 with h = 20 restores rows 0 to 19, not 0 to 9.
    if (y < 0) y = 0;
    Clip c = Clip_Rect(x, y, w, h);
    if (c.empty()) return;
    for (int r = c.r0; r < c.r1; ++r) {
        // Picture and back buffer have the same pitch, so one offset serves both.
        long at = static_cast<long>(y + r) * g_back16_pitch + x + c.c0;
        std::memcpy(back + at, g_background16 + at, static_cast<size_t>(c.c1 - c.c0) * 2);
    }
}

void Draw_Rect16(int x, int y, int w, int h, uint16_t colour) {
    uint16_t* back = Back_Buffer16();
    if (!back || w <= 0 || h <= 0) return;
    auto put = [&](int px, int py) {
        // Tested per pixel, so an outline partly off the screen keeps its visible sides in place.
        if (px >= 0 && px < SCREEN_WIDTH && py >= 0 && py < SCREEN_HEIGHT)
            Row(back, py)[px] = colour;
    };
    for (int i = 0; i < w; ++i) {
        put(x + i, y);
        put(x + i, y + h - 1);
    }
    for (int j = 0; j < h; ++j) {
        put(x, y + j);
        put(x + w - 1, y + j);
    }
}

void Blit16(int x, int y, int w, int h, const uint16_t* source) {
    if (!source) return;
    uint16_t* back = Back_Buffer16();
    if (!back) return;
    Clip c = Clip_Rect(x, y, w, h);
    if (c.empty()) return;
    for (int r = c.r0; r < c.r1; ++r)
        std::memcpy(Row(back, y + r) + x + c.c0, source + static_cast<long>(r) * w + c.c0,
                    static_cast<size_t>(c.c1 - c.c0) * 2);
}

void Blit_Key16(int x, int y, int w, int h, const uint16_t* source) {
    if (!source) return;
    Each_Pixel(x, y, w, h, [&](uint16_t& d, long i) {
        if (source[i]) d = source[i];
    });
}

void Blit_Masked16(int x, int y, int w, int h, const uint16_t* pixels, const uint8_t* mask) {
    if (!pixels || !mask) return;
    if (y < 0) y = 0;
    Each_Pixel(x, y, w, h, [&](uint16_t& d, long i) {
        uint8_t code = mask[i];
        // Only this pixel is skipped; the walk goes on to the next one. Even codes other than body
        // and shadow also leave the destination alone.
        if (code & 1) return;  // the end of a row
        if (code == MASK_BODY) {
            d = pixels[i];
        } else if (code == MASK_SHADOW) {
            d = Shadow_Pixel16(pixels[i], d);
        }
    });
}

void Blit_Add_Masked16(int x, int y, int w, int h, const uint16_t* pixels, const uint8_t* mask) {
    if (!pixels || !mask) return;
    if (y < 0) y = 0;
    Each_Pixel(x, y, w, h, [&](uint16_t& d, long i) {
        if (mask[i] == MASK_GLOW && pixels[i]) d = Add_Pixel16(pixels[i], d);
    });
}

void Blit_Glow_Out16(int x, int y, int w, int h, const uint16_t* pixels, const uint8_t* mask) {
    // One shift serves the whole sprite. It runs 0, 1, 2 up to 16, then starts again at 1. From 5
    // on, a 5-bit channel adds nothing, since 31 >> 5 is 0.
    int k = g_glow_shift;
    if (pixels && mask) {
        Each_Pixel(x, y, w, h, [&](uint16_t& d, long i) {
            if (mask[i] != MASK_BODY) return;
            uint16_t s = pixels[i];
            int r = Red(d) + (Red(s) >> k);
            int g = Green(d) + (Green(s) >> k);
            int b = Blue(d) + (Blue(s) >> k);
            // Limited before Pack, whose masks would turn an overbright 32 into 0.
            if (r > 31) r = 31;
            if (g > g_green_max) g = g_green_max;
            if (b > 31) b = 31;
            d = Pack(r, g, b);
        });
    }
    // Advances even when nothing was drawn. The counter is shared, so two sprites drawn in turn
    // each see every second step.
    g_glow_shift = k % 16 + 1;
}

void Blit_Additive16(int x, int y, int w, int h, const uint16_t* source) {
    if (!source) return;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    Each_Pixel(x, y, w, h, [&](uint16_t& d, long i) {
        if (source[i]) d = Add_Pixel16(source[i], d);
    });
}

void Blit_Lighten16(int x, int y, int w, int h, const uint16_t* source) {
    if (!source) return;
    if (y < 0) y = 0;
    Each_Pixel(x, y, w, h, [&](uint16_t& d, long i) {
        if (source[i]) d = Lighten_Pixel16(source[i], d);
    });
}

// With 6-bit green, red 10, green 40 and blue 0 give 0.3 * 10 + 0.59 * 20 = 14.8, cut to 14.
int Get_Luma16(uint16_t pixel) {
    int r = Red(pixel);
    int g = Green(pixel);
    if (g_green_levels == 64) g >>= 1;  // the 6-bit green of RGB 565
    int b = Blue(pixel);
    return static_cast<int>(0.3 * r + 0.59 * g + 0.11 * b);
}

int Sum_Convolve3(const int kernel[3][3], const int window[3][3], int n) {
    if (n > 3) n = 3;
    int sum = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) sum += kernel[i][j] * window[j][i];
    return sum;
}

void Emboss_Sprite16(int w, int h, const uint8_t* mask, uint16_t* pixels) {
    if (!mask || !pixels || w <= 0 || h <= 0) return;
    // Only two neighbours count: three times the lower right minus twice the upper left. Both lie
    // on the diagonal, so the swapped indices in Sum_Convolve3 do not change the result.
    static const int k_kernel[3][3] = {{-2, 0, 0}, {0, 0, 0}, {0, 0, 3}};
    const long n = static_cast<long>(w) * h;
    // Brightness is taken from all pixels beforehand, because the loop below overwrites pixels
    // that later windows still need.
    std::vector<uint8_t> luma(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) luma[i] = mask[i] == MASK_BODY ? Get_Luma16(pixels[i]) : 0;
    // The outermost rows and columns keep their colours, as their window would reach outside the
    // sprite.
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            long at = static_cast<long>(y) * w + x;
            // Skips pixels outside the body, and also body pixels dark enough to have luma 0.
            if (!luma[at]) continue;
            int window[3][3];
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) window[j][i] = luma[at + (j - 1) * w + (i - 1)];
            // An even area of luma 20 gives 60 - 40 - 16 = 4; edges rise above or fall below that
            // and are held to 0-31.
            int v = Sum_Convolve3(k_kernel, window, 3) - 16;
            if (v < 0) v = 0;
            if (v > 31) v = 31;
            // Doubled for 6-bit green, so the three channels stand for the same grey.
            int g = g_green_levels == 64 ? 2 * v : v;
            pixels[at] = Pack(v, g, v);
        }
    }
}
