// The fourteen map layers inside the layer buffer, the tile image in the tile
// bank, and the cell accessors the field works with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "field/game_state.h"

enum MapLayer {
    BOARD = 0,  // floor tiles, even rows only, opaque
    BUILD1 = 1,
    BUILD2 = 2,
    BUILD3 = 3,
    BUILD4 = 4,
    BUILD5 = 5,  // animated on the field
    DOOR = 6,    // an opened door is raised by 128
    TOP = 7,     // drawn over everything, colour 0 transparent
    HIGH = 8,    // height in 16-pixel units
    SPRITE = 9,  // 0 nothing, 200 a treasure box, 255 the hero, else a sprite bank
    EVENT = 10,  // the handler, the NPC slot or the box number
    WALL = 11,   // non-zero blocks the hero
    BUILDER = 12,
    TMAP = 13,
};

constexpr int MAP_COLUMNS = 128;
constexpr int MAP_ROWS = 256;
constexpr int CELL_WIDTH = 32;
constexpr int CELL_HEIGHT = 16;
constexpr int WORLD_SIZE = 4096;  // pixels in both directions
constexpr int LAYER_REGION_BYTES = 65536;
constexpr int TILE_SIZE = 32;
constexpr int TILE_BYTES = TILE_SIZE * TILE_SIZE;
constexpr int TILE_COUNT = TILE_BANK_SIZE / TILE_BYTES;  // 6,144

// Drawing modes of the BUILDER layer.
constexpr uint16_t BUILDER_KEYED = 0x5555;
constexpr uint16_t BUILDER_OPAQUE = 0xAAAA;
// TMAP flags: a stack of BUILD1 ... BUILD5, DOOR starts on this cell.
constexpr uint16_t TMAP_BUILD1 = 0x02;
constexpr uint16_t TMAP_DOOR = 0x40;

constexpr uint16_t SPRITE_BOX = 200;
constexpr uint16_t SPRITE_HERO = 255;
constexpr uint16_t WALL_ACTOR = 255;

// The byte region of the layer buffer that holds each layer.
extern const int g_layer_regions[LAYER_COUNT];

// Points g_layers into g_layer_buf (nothing while there is no buffer).
void Set_Layer_Pointers();

// A layer's cell by column and row; 0 outside the map or without layers.
uint16_t Get_Layer_At(int layer, int column, int row);
void Set_Layer_At(int layer, int column, int row, uint16_t value);

// By world pixel: cell (x >> 5, y >> 4). Outside 0-4095 (not In_World) the
// getters give 0 and the setters store nothing.
bool In_World(int x, int y);
uint16_t Get_Layer_Cell(int layer, int x, int y);
void Set_Layer_Cell(int layer, int x, int y, uint16_t value);
uint16_t Get_High(int x, int y);
uint16_t Get_Sprite(int x, int y);
void Set_Sprite(int x, int y, uint16_t value);
uint16_t Get_Event(int x, int y);
void Set_Event(int x, int y, uint16_t value);
uint16_t Get_Wall(int x, int y);
void Set_Wall(int x, int y, uint16_t value);
uint16_t Get_Builder(int x, int y);

// Replaces the name's extension by MA2 in place (the name never grows past
// capacity), decodes the layer file into g_layer_buf, points the layers and
// runs the map registry of g_village. A file that cannot be read leaves the
// buffer as it was; the registry runs all the same.
void Load_Map_Layers(char* name, size_t capacity);
void Reload_Map_Layers();
// Replaces the extension by MI2 in place and decodes the tile image into
// g_tile_bank.
void Load_Tile_Image(char* name, size_t capacity);
void Reload_Tile_Image();

// The fade-ins of the palette named by g_pal_file.
void Fade_In_Map_Col();
void Fade_In_Map_Col_Dark();
void Fade_In_Map_Col_Grey();
