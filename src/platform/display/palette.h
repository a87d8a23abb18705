// The working palette, .COL files, fades, grey and black palettes, and
// Set_Pal, which applies the palette to the display.
#pragma once

#include <cstdint>

// The layout of a palette entry as the display takes it; flags stay 0.
struct PaletteEntry {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t flags;
};
static_assert(sizeof(PaletteEntry) == 4);

constexpr int PALETTE_ENTRIES = 256;
constexpr int COL_FILE_SIZE = 768;  // 256 x red, green, blue
constexpr int FIXED_ENTRIES = 10;   // entries 0-9 keep the interface colours

extern PaletteEntry g_palette[PALETTE_ENTRIES];
// The interface colours of entries 0-9.
extern const PaletteEntry g_fixed_colours[FIXED_ENTRIES];

// Reads a .COL file into g_palette at once (makes the palette object at the
// first load after a switch to 8 bits). 1, or 0 when the file cannot be
// opened or the palette object cannot be made.
int Load_Palette(const char* path);
// Makes the palette object from g_palette and applies it; 1 or 0.
int Create_Palette_Object();
// Applies g_palette (entries 0-9 forced first); 1. On failure the program
// ends with exit code 1 after the "Set_Pal() Error" box.
int Set_Pal();
// 51 steps from black, one message pump per step.
void Fade_In_Palette(const char* path);
// 101 steps each, no pump.
void Fade_In_Palette_Night(const char* path);
void Fade_In_Palette_Grey(const char* path);
// The current palette in grey, then a pause of one second.
void Grey_Palette();
// 51 steps to black, one message pump per step.
void Fade_Out_Palette();
void Black_Palette();
