// The colours every 8-bit picture of the tree is painted in. Entries 0-9
// are the interface colours the game forces; 16-231 a 6 x 6 x 6 colour
// cube; 232-255 a grey ramp ending in white, so the colours the game's
// texts and outlines name (8, 9, 191, 215, 239, 254, 255) all read well.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

// The 256 colours of the common palette.
const Rgb* Common_Palette();
// The nearest entry of 10-255 for a colour (0-9 are left to the game).
uint8_t Nearest_Colour(Rgb c);
// A cube entry by levels 0-5 of red, green, blue.
uint8_t Cube_Colour(int r, int g, int b);
// The grey ramp: level 0 (dark) to 23 (white, entry 255).
uint8_t Grey_Colour(int level);

// A .COL file: 768 bytes, red, green, blue per entry.
std::vector<uint8_t> Make_Col_File();
// The palette as 256 entries of red, green, blue, flags (the PCX writer's form).
std::vector<uint8_t> Palette_Entries4();
// RGB 565 of a colour.
uint16_t To_Rgb565(Rgb c);
