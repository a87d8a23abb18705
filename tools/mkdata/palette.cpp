/*
 * Builds one shared 256-entry colour table on first use and serves lookups and exports from it.
 * Functions that read the table call Make_Common first, and its flag makes later calls return at
 * once. The cube and grey lookups are index arithmetic alone, so a change to the table's layout
 * has to be made in Make_Common and in those two formulas together.
 */
#include "palette.h"

namespace {

// The interface colours of entries 0-9, as the game forces them.
const Rgb k_fixed[10] = {{0, 0, 0},       {0, 0, 0},       {0, 0, 100},  {84, 84, 255},
                         {128, 128, 128}, {192, 192, 192}, {32, 56, 80}, {88, 80, 72},
                         {224, 227, 200}, {253, 253, 108}};

Rgb g_common[256];
bool g_common_made = false;

void Make_Common() {
    if (g_common_made) return;
    for (int i = 0; i < 10; ++i) g_common[i] = k_fixed[i];
    // 10-15: spare warm tones for skin and wood.
    const Rgb spare[6] = {{240, 200, 160}, {200, 150, 110}, {150, 100, 60},
                          {110, 70, 40},   {60, 40, 20},    {250, 230, 200}};
    for (int i = 0; i < 6; ++i) g_common[10 + i] = spare[i];
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                g_common[16 + r * 36 + g * 6 + b] = {static_cast<uint8_t>(r * 51),
                                                     static_cast<uint8_t>(g * 51),
                                                     static_cast<uint8_t>(b * 51)};
    for (int i = 0; i < 24; ++i) {
        // Multiplying before dividing lets the ramp reach full white: i = 0 gives 8, i = 12 gives
        // 136, i = 23 gives 255. A fixed step of 247 / 23 = 10 would stop at 238.
        const uint8_t v = static_cast<uint8_t>(8 + i * 247 / 23);
        g_common[232 + i] = {v, v, v};
    }
    g_common_made = true;
}

}  // namespace

const Rgb* Common_Palette() {
    Make_Common();
    return g_common;
}

// Weighted squared distance, green counting most and blue least; a tie keeps the lower index.
// Black {0, 0, 0} gives 16, so no match ever yields entry 0.
uint8_t Nearest_Colour(Rgb c) {
    Make_Common();
    int best = 10;
    long best_d = -1;
    for (int i = 10; i < 256; ++i) {
        const long dr = c.r - g_common[i].r, dg = c.g - g_common[i].g, db = c.b - g_common[i].b;
        const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

// Levels are not clamped: 5, 5, 5 gives 231, but a red of 6 would land in the grey ramp at 232.
uint8_t Cube_Colour(int r, int g, int b) { return static_cast<uint8_t>(16 + r * 36 + g * 6 + b); }

uint8_t Grey_Colour(int level) {
    if (level < 0) level = 0;
    if (level > 23) level = 23;
    return static_cast<uint8_t>(232 + level);
}

std::vector<uint8_t> Make_Col_File() {
    Make_Common();
    std::vector<uint8_t> out;
    out.reserve(768);
    for (int i = 0; i < 256; ++i) {
        out.push_back(g_common[i].r);
        out.push_back(g_common[i].g);
        out.push_back(g_common[i].b);
    }
    return out;
}

std::vector<uint8_t> Palette_Entries4() {
    Make_Common();
    std::vector<uint8_t> out;
    for (int i = 0; i < 256; ++i) {
        out.push_back(g_common[i].r);
        out.push_back(g_common[i].g);
        out.push_back(g_common[i].b);
        out.push_back(0);
    }
    return out;
}

// Low bits are dropped, not rounded: {255, 230, 120} becomes 31, 57, 15, packed as 0xFF2F.
uint16_t To_Rgb565(Rgb c) {
    return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}
