// The cell accessors and the layer file.
#include <gtest/gtest.h>

#include <vector>

#include "field/commands/map_commands.h"
#include "field/map_layers.h"
#include "field_fixture.h"

namespace {

using field_test::FieldWorld;

using MapLayers = FieldWorld;

// A region is 65536 bytes, 128 columns by 256 rows of two-byte cells. The layer file uses the same
// offsets, so a layer moved to another region would read another layer's data.
TEST_F(MapLayers, LayersLieInTheirRegionsOfTheBuffer) {
    // SPRITE lies after EVENT; BUILDER and TMAP skip regions 12 and 13.
    const int regions[LAYER_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 14, 15};
    for (int layer = 0; layer < LAYER_COUNT; ++layer)
        EXPECT_EQ(reinterpret_cast<uint8_t*>(g_layers[layer]), g_layer_buf + regions[layer] * 65536)
            << "layer " << layer;
}

TEST_F(MapLayers, CellsAreAddressedByShiftsAndStoredLittleEndian) {
    // The last pixel of the cell is used to store and the first to read: 3231 >> 5 is 100 and 3215
    // >> 4 is 200, so both must reach column 100, row 200.
    Set_Layer_Cell(WALL, 100 * 32 + 31, 200 * 16 + 15, 0x1234);
    const uint8_t* cell = g_layer_buf + 11 * 65536 + (100 + 200 * 128) * 2;
    EXPECT_EQ(cell[0], 0x34);
    EXPECT_EQ(cell[1], 0x12);
    EXPECT_EQ(Get_Wall(100 * 32, 200 * 16), 0x1234);
    EXPECT_EQ(Get_Layer_At(WALL, 100, 200), 0x1234);
}

TEST_F(MapLayers, AccessorsAtAndBeyondTheEdges) {
    struct Case {
        int x, y;
        bool inside;
    };
    // The world is 4096 pixels each way, 128 * 32 by 256 * 16. The points at -1 matter because a
    // division would round them to cell 0, while a shift gives -1.
    const Case cases[] = {
        {0, 0, true},      {4095, 4095, true},  {4095, 0, true},     {0, 4095, true},
        {-1, 0, false},    {0, -1, false},      {4096, 0, false},    {0, 4096, false},
        {-32, -16, false}, {4096, 4096, false}, {-100000, 5, false}, {5, 100000, false},
    };
    for (const Case& c : cases) {
        std::fill(g_layer_buf, g_layer_buf + LAYER_BUF_SIZE, 0);
        Set_Sprite(c.x, c.y, 7);
        Set_Event(c.x, c.y, 8);
        Set_Wall(c.x, c.y, 9);
        Set_Layer_Cell(HIGH, c.x, c.y, 3);
        Set_Layer_Cell(BUILDER, c.x, c.y, 0x55);
        int stored = 0;
        // Each of the five values fits in one byte and goes to its own layer, so a point inside
        // leaves exactly five non-zero bytes.
        for (int i = 0; i < LAYER_BUF_SIZE; ++i) stored += g_layer_buf[i] != 0;
        if (c.inside) {
            EXPECT_EQ(stored, 5) << c.x << "," << c.y;
            EXPECT_EQ(Get_Sprite(c.x, c.y), 7);
            EXPECT_EQ(Get_Event(c.x, c.y), 8);
            EXPECT_EQ(Get_Wall(c.x, c.y), 9);
            EXPECT_EQ(Get_High(c.x, c.y), 3);
            EXPECT_EQ(Get_Builder(c.x, c.y), 0x55);
        } else {
            EXPECT_EQ(stored, 0) << "a setter outside the world stored at " << c.x << "," << c.y;
            // Cell 0 is filled so that a getter falling back to it would return 0xFFFF instead of
            // 0.
            g_layers[WALL][0] = 0xFFFF;  // the outside never reads another cell
            EXPECT_EQ(Get_Wall(c.x, c.y), 0);
            EXPECT_EQ(Get_Layer_Cell(SPRITE, c.x, c.y), 0);
        }
    }
}

TEST_F(MapLayers, ColumnAndRowAccessOutsideTheMapReadsZero) {
    g_layers[BOARD][0] = 5;
    // Index 32767 is the last cell of the layer.
    g_layers[BOARD][127 + 255 * 128] = 6;
    EXPECT_EQ(Get_Layer_At(BOARD, 0, 0), 5);
    EXPECT_EQ(Get_Layer_At(BOARD, 127, 255), 6);
    EXPECT_EQ(Get_Layer_At(BOARD, 128, 0), 0);  // would be row 1, column 0
    EXPECT_EQ(Get_Layer_At(BOARD, -1, 1), 0);   // would be row 0, column 127
    EXPECT_EQ(Get_Layer_At(BOARD, 0, 256), 0);
    EXPECT_EQ(Get_Layer_At(BOARD, 0, -1), 0);
    // A layer number outside the table also reads as zero, at either end.
    EXPECT_EQ(Get_Layer_At(LAYER_COUNT, 0, 0), 0);
    EXPECT_EQ(Get_Layer_At(-1, 0, 0), 0);
}

TEST_F(MapLayers, TheMapCommandKeepsTheScriptsNameWhileTheMa2FileLoads) {
    // A layer file whose first row sets BOARD (0, 0) to 0x0102.
    std::vector<uint8_t> bytes(LAYER_BUF_SIZE, 0);
    bytes[0] = 0x02;
    bytes[1] = 0x01;
    bytes[10 * 65536 + 2] = 42;  // region 10: SPRITE of cell (1, 0)
    // Only the .MA2 file is written, though the command below names the .MAP, so the cells can
    // come only from the swapped extension.
    Write_Pcx("Map\\Elam0.MA2", bytes, 256);
    g_village = 0;
    // Both start at 9 so that the registry's row for Elam0, NO 0 and WAR 1, shows as a change.
    g_map_no = 9;
    g_war = 9;
    Set_Map_File("Map\\Elam0.MAP");
    EXPECT_STREQ(g_map_file, "Map\\Elam0.MAP");
    EXPECT_EQ(Get_Layer_At(BOARD, 0, 0), 0x0102);
    EXPECT_EQ(Get_Sprite(32, 0), 42);
    EXPECT_EQ(g_map_no, 0);
    EXPECT_EQ(g_war, 1);
    // The reload, unlike the command, leaves the .MA2 name in g_map_file, and the cells must come
    // out the same.
    Reload_Map_Layers();
    EXPECT_STREQ(g_map_file, "Map\\Elam0.MA2");
    EXPECT_EQ(Get_Layer_At(BOARD, 0, 0), 0x0102);
}

TEST_F(MapLayers, AMissingLayerFileKeepsTheBufferAndStillRunsTheRegistry) {
    g_layers[WALL][3] = 77;
    // Village 9 gives WAR 21 for whatever map name and leaves NO alone, so the registry's work
    // shows even with a name that has no file.
    g_village = 9;
    g_map_no = 4;
    g_war = 0;
    Set_Map_File("Map\\nothing.MAP");
    EXPECT_EQ(g_layers[WALL][3], 77);
    EXPECT_EQ(g_war, 21);
    EXPECT_EQ(g_map_no, 4);
}

TEST_F(MapLayers, TheTileCommandDecodesTheMi2IntoTheTileBank) {
    // Tile n is rows 32n to 32n + 31 of a picture 32 pixels wide.
    std::vector<uint8_t> bytes(3 * TILE_BYTES, 0);
    // Tiles 0 and 1 stay zero and tile 2 is filled, so the checks on both sides of 2 * TILE_BYTES
    // would catch a picture decoded out of place.
    std::fill(bytes.begin() + 2 * TILE_BYTES, bytes.end(), 0xC7);
    Write_Pcx("Map\\Elam0.MI2", bytes, 32);
    Set_Mi2_File("Map\\Elam0.MI2");
    EXPECT_STREQ(g_mim_file, "Map\\Elam0.MI2");
    EXPECT_EQ(g_tile_bank[2 * TILE_BYTES - 1], 0);
    EXPECT_EQ(g_tile_bank[2 * TILE_BYTES], 0xC7);
    EXPECT_EQ(g_tile_bank[3 * TILE_BYTES - 1], 0xC7);
    Set_Col_File("Map\\Elam0.COL");
    EXPECT_STREQ(g_pal_file, "Map\\Elam0.COL");
}

TEST_F(MapLayers, AScriptNameLongerThanTheStoredNameIsCut) {
    const char* longer = "Map\\a-name-of-more-than-forty-characters-in-all.MAP";
    Set_Map_File(longer);
    // One byte of the stored name is kept for the terminating zero. No such file is written here,
    // and the cut name is stored all the same.
    EXPECT_EQ(std::strlen(g_map_file), static_cast<size_t>(FILE_NAME_SIZE - 1));
    EXPECT_EQ(std::strncmp(g_map_file, longer, FILE_NAME_SIZE - 1), 0);
}

}  // namespace
