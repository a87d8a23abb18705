// The tile set every map's tile image holds: floors, building faces, roofs,
// trees, furniture and doors, each a plain coloured 32 x 32 block. An open
// door is its closed tile + 128; an animated stack tile shows n, n + 32,
// n + 64 and n + 96 in turn.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"

constexpr int TILE_PIXELS = 32;
constexpr int TILE_SET_SIZE = 256;  // tiles in the image, 0 the empty one
constexpr int DOOR_OPEN_OFFSET = 128;
constexpr int TILE_VOID = 12;    // the black floor outside every walkable area
constexpr int TILE_BLANK = 128;  // fully transparent (a door cell opened by mistake)

// The tile number of a name of the set ("grass", "roof_red"); 0 for none.
int Tile_Number(const std::string& name);
// The whole tile image: 32 pixels wide, tile n in rows 32n-32n+31.
Canvas8 Make_Tile_Image();
