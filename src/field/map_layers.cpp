// The map layers and the tile image.
#include "field/map_layers.h"

#include <cstdio>

#include "field/game_state.h"
#include "field/map_registry.h"
#include "host/host.h"
#include "platform/display/palette.h"
#include "platform/files/files.h"
#include "platform/images/pcx.h"

// SPRITE lies after EVENT in the buffer although its index is lower; regions
// 12 and 13 are not used.
const int g_layer_regions[LAYER_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 14, 15};

// The layer index goes through g_layer_regions, not straight to an offset: EVENT is index 10 but
// region 9, so it starts at byte 589,824. A region holds 128 x 256 cells of two bytes, exactly
// 65,536.
void Set_Layer_Pointers() {
    if (!g_layer_buf) return;
    for (int i = 0; i < LAYER_COUNT; ++i)
        g_layers[i] =
            reinterpret_cast<uint16_t*>(g_layer_buf + g_layer_regions[i] * LAYER_REGION_BYTES);
}

static uint16_t* Cell_Address(int layer, int column, int row) {
    if (layer < 0 || layer >= LAYER_COUNT || !g_layers[layer]) return nullptr;
    // Column and row are tested separately because a column of 128 would otherwise land in column
    // 0 of the next row. The last valid cell, column 127 and row 255, is index 32,767.
    if (column < 0 || column >= MAP_COLUMNS || row < 0 || row >= MAP_ROWS) return nullptr;
    return g_layers[layer] + column + row * MAP_COLUMNS;
}

// The buffer holds the cells little-endian, as the layer file gives them.
uint16_t Get_Layer_At(int layer, int column, int row) {
    const uint16_t* cell = Cell_Address(layer, column, row);
    if (!cell) return 0;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(cell);
    // The value is put together from bytes, so it does not depend on the byte order of the
    // machine: 0x34 followed by 0x12 reads as 0x1234.
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void Set_Layer_At(int layer, int column, int row, uint16_t value) {
    uint16_t* cell = Cell_Address(layer, column, row);
    if (!cell) return;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(cell);
    // Low byte first, the same order Get_Layer_At reads.
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

bool In_World(int x, int y) { return x >= 0 && x < WORLD_SIZE && y >= 0 && y < WORLD_SIZE; }

// Cells are 32 pixels wide and 16 high, hence the two different shifts: the new-game position
// 2112, 2128 is column 66, row 133. The largest coordinate, 4095, gives column 127 and row 255.
uint16_t Get_Layer_Cell(int layer, int x, int y) {
    if (!In_World(x, y)) return 0;
    return Get_Layer_At(layer, x >> 5, y >> 4);
}

void Set_Layer_Cell(int layer, int x, int y, uint16_t value) {
    if (!In_World(x, y)) return;
    Set_Layer_At(layer, x >> 5, y >> 4, value);
}

uint16_t Get_High(int x, int y) { return Get_Layer_Cell(HIGH, x, y); }
uint16_t Get_Sprite(int x, int y) { return Get_Layer_Cell(SPRITE, x, y); }
void Set_Sprite(int x, int y, uint16_t value) { Set_Layer_Cell(SPRITE, x, y, value); }
uint16_t Get_Event(int x, int y) { return Get_Layer_Cell(EVENT, x, y); }
void Set_Event(int x, int y, uint16_t value) { Set_Layer_Cell(EVENT, x, y, value); }
// A 0 from outside the world looks like an open cell, which is why Step_Blocked tests In_World as
// well.
uint16_t Get_Wall(int x, int y) { return Get_Layer_Cell(WALL, x, y); }
void Set_Wall(int x, int y, uint16_t value) { Set_Layer_Cell(WALL, x, y, value); }
uint16_t Get_Builder(int x, int y) { return Get_Layer_Cell(BUILDER, x, y); }

// The runner's log: the layers read and set up, with the tile image that
// goes with them and what the registry made of the name.
static void Log_Map_Loaded(const char* name) {
    // Twice the name size leaves room for escaped characters, and the 8 more for the quotes and
    // the terminator.
    char layers[2 * FILE_NAME_SIZE + 8], tiles[2 * FILE_NAME_SIZE + 8];
    host::json_text(name, layers, sizeof layers);
    host::json_text(g_mim_file, tiles, sizeof tiles);
    char fields[sizeof layers + sizeof tiles + 64];
    std::snprintf(fields, sizeof fields,
                  "\"file\":%s,\"mi2\":%s,\"no\":%d,\"war\":%d,\"village\":%d", layers, tiles,
                  static_cast<int>(g_map_no), static_cast<int>(g_war), static_cast<int>(g_village));
    host::log_event("map", fields);
}

// The decoded file overwrites the whole set of layers, so cells changed during play are lost and
// only what the registry puts back returns. The log comes last because the registry sets the map
// number it reports.
void Load_Map_Layers(char* name, size_t capacity) {
    Set_Extension(name, capacity, "MA2");
    uint8_t palette[PCX_PALETTE_SIZE];  // the layer file's own palette is not used
    // The size passed is that of the whole buffer, since one file carries all the layers.
    if (g_layer_buf) Load_Pcx(name, g_layer_buf, LAYER_BUF_SIZE, palette);
    Set_Layer_Pointers();
    Run_Map_Registry(name);
    Log_Map_Loaded(name);
}

// The extension is changed inside g_map_file itself, so later calls find MA2 there already and the
// name stays the same.
void Reload_Map_Layers() { Load_Map_Layers(g_map_file, sizeof g_map_file); }

void Load_Tile_Image(char* name, size_t capacity) {
    Set_Extension(name, capacity, "MI2");
    // Decoded but dropped: the field's colours come from g_pal_file through the fade-ins below.
    uint8_t palette[PCX_PALETTE_SIZE];
    if (g_tile_bank) Load_Pcx(name, g_tile_bank, TILE_BANK_SIZE, palette);
}

// Random_Battle calls this before Reload_Map_Layers, then fades the palette in, so the picture
// appears only once both are back.
void Reload_Tile_Image() { Load_Tile_Image(g_mim_file, sizeof g_mim_file); }

// This and the two fades below read g_pal_file at the call, so it has to name the current map's
// palette by then.
void Fade_In_Map_Col() { Fade_In_Palette(g_pal_file); }
void Fade_In_Map_Col_Dark() { Fade_In_Palette_Night(g_pal_file); }
void Fade_In_Map_Col_Grey() { Fade_In_Palette_Grey(g_pal_file); }
