// A picture being painted: 8-bit palette indexes or 16-bit RGB 565 pixels,
// rows top to bottom. Everything drawn is clipped to the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pixel_font.h"

template <typename Pixel>
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Canvas(int w, int h, Pixel fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

    void Plot(int x, int y, Pixel c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
    }
    Pixel At(int x, int y) const {
        return (x >= 0 && y >= 0 && x < width && y < height) ? pixels[size_t(y) * width + x] : 0;
    }
    void Fill_Rect(int x, int y, int w, int h, Pixel c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Plot(i, j, c);
    }
    void Frame_Rect(int x, int y, int w, int h, Pixel c, int thick = 1) {
        Fill_Rect(x, y, w, thick, c);
        Fill_Rect(x, y + h - thick, w, thick, c);
        Fill_Rect(x, y, thick, h, c);
        Fill_Rect(x + w - thick, y, thick, h, c);
    }
    // A filled ellipse inside the box.
    void Fill_Ellipse(int cx, int cy, int rx, int ry, Pixel c) {
        if (rx <= 0 || ry <= 0) return;
        for (int j = -ry; j <= ry; ++j)
            for (int i = -rx; i <= rx; ++i)
                if (long(i) * i * ry * ry + long(j) * j * rx * rx <= long(rx) * rx * ry * ry)
                    Plot(cx + i, cy + j, c);
    }
    void Line(int x0, int y0, int x1, int y1, Pixel c, int thick = 1) {
        const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y1 - y0 : y0 - y1;
        const int n = dx > dy ? dx : dy;
        for (int k = 0; k <= n; ++k) {
            const int x = n ? x0 + (x1 - x0) * k / n : x0;
            const int y = n ? y0 + (y1 - y0) * k / n : y0;
            Fill_Rect(x - thick / 2, y - thick / 2, thick, thick, c);
        }
    }
    // Text in the pixel font, each font pixel scale x scale.
    void Text(int x, int y, const std::string& text, Pixel c, int scale = 1) {
        for (char ch : text) {
            const uint8_t* rows = Glyph_Rows(ch);
            for (int r = 0; r < GLYPH_H; ++r)
                for (int b = 0; b < GLYPH_W; ++b)
                    if (rows[r] & (0x10 >> b))
                        Fill_Rect(x + b * scale, y + r * scale, scale, scale, c);
            x += GLYPH_ADVANCE * scale;
        }
    }
    // Text with a one-pixel-per-scale shadow, centred on cx.
    void Text_Centred(int cx, int y, const std::string& text, Pixel c, int scale = 1) {
        Text(cx - Text_Width(text, scale) / 2, y, text, c, scale);
    }
    static int Text_Width(const std::string& text, int scale) {
        return text.empty() ? 0 : (int(text.size()) * GLYPH_ADVANCE - 1) * scale;
    }
    // Copies another picture in at (x, y); with keyed set, its colour 0 is skipped.
    void Blit(const Canvas& src, int x, int y, bool keyed = false) {
        for (int j = 0; j < src.height; ++j)
            for (int i = 0; i < src.width; ++i) {
                const Pixel p = src.pixels[size_t(j) * src.width + i];
                if (!keyed || p) Plot(x + i, y + j, p);
            }
    }
};

using Canvas8 = Canvas<uint8_t>;
using Canvas16 = Canvas<uint16_t>;

// The pixel bytes of a canvas (8-bit: as is; 16-bit: little-endian words).
std::vector<uint8_t> Canvas_Bytes(const Canvas8& c);
std::vector<uint8_t> Canvas_Bytes(const Canvas16& c);
