// A map description (data/maps/*.txt) turned into the 1 MB layer buffer of
// a .MA2 file. One directive a line, cells given as column and row:
//
//   layers PATH                      the layer file written (a game path)
//   floor TILE C0 R0 C1 R1           floor tiles on the rectangle; walkable
//   wall C0 R0 C1 R1                 blocks the hero
//   open C0 R0 C1 R1                 walkable again (a gap in a wall)
//   house KIND C0 R0 C1 R1 [LEVELS]  a building on its footprint: walls, and
//                                    a stack per column rising from row R1
//   room FLOOR C0 R0 C1 R1           a floor with a back wall along row R0 - 1
//   door C R                         a two-cell door in a front wall
//   tree C R | bigtree C R           a tree standing on cell (C, R)
//   thing TILE C R [LEVELS]          a stack of one tile (furniture, signs)
//   top TILE C0 R0 C1 R1             overlay tiles
//   high H C0 R0 C1 R1               cell heights
//   actor SLOT BANK C R [FACING]     an actor's first cells (C, R), (C + 1, R)
//   box N C R                        treasure box N
//   event N C R                      a trigger cell running handler N
//   start C R                        the new game's start (a hero placement)
//   hero C R [NOTE]                  a cell where a script puts the hero
//
// '#' starts a comment. Cells outside every floor are walls on a void floor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MapCell {
    int column = 0;
    int row = 0;
};

struct MapBuild {
    std::string layers_path;          // from the "layers" line
    std::vector<uint8_t> buffer;      // 1,048,576 bytes, as the game decodes it
    std::vector<MapCell> hero_cells;  // the start and every "hero" line
    std::vector<std::string> errors;  // "line N: what"
};

// Builds the layers; errors name the line. The buffer is complete even
// when there are errors (the bad lines are left out).
MapBuild Build_Map(const std::string& description);

// Cell access on a built buffer (layer index as the game numbers them).
uint16_t Map_Cell(const std::vector<uint8_t>& buffer, int layer, int column, int row);
