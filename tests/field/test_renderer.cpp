// The field renderer on small fixture maps, checked by canvas pixels.
#include <gtest/gtest.h>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "field_fixture.h"

namespace {

// The hero at (2112, 2128): cell (66, 133); the view's first column 55 and
// first row 115; the view origin (32, 32).
constexpr int HERO_X = 2112;
constexpr int HERO_Y = 2128;
constexpr int COL0 = 55;
constexpr int ROW0 = 115;

class FieldRenderer : public field_test::FieldWorld {
  protected:
    void SetUp() override {
        FieldWorld::SetUp();
        g_npc[0].x = g_npc[0].prev_x = HERO_X;
        g_npc[0].y = g_npc[0].prev_y = HERO_Y;
    }
    void Draw() { Draw_Field(HERO_X, HERO_Y); }
    // An actor of the given bank on cells (column, row) and (column + 1, row).
    static void Place_Actor(int slot, int bank, int column, int row) {
        Set_Layer_At(SPRITE, column, row, static_cast<uint16_t>(bank));
        Set_Layer_At(EVENT, column, row, static_cast<uint16_t>(slot));
        Set_Layer_At(EVENT, column + 1, row, static_cast<uint16_t>(slot));
        Set_Layer_At(WALL, column, row, 255);
        Set_Layer_At(WALL, column + 1, row, 255);
    }
    // Canvas position of a cell's top-left corner in this view.
    static int Cx(int column) { return 32 * (column - COL0); }
    static int Cy(int row) { return 16 * (row - ROW0); }
};

TEST_F(FieldRenderer, FloorTilesCoverTwoRowsAndOnlyEvenViewRowsAreDrawn) {
    Fill_Tile(3, 30);
    Fill_Tile(4, 31);
    // row0 is odd, so the floor rows drawn are 116, 118, ... at canvas y 16, 48, ...
    Set_Layer_At(BOARD, 60, 120, 3);
    Set_Layer_At(BOARD, 61, 121, 4);  // an odd row: never drawn
    Draw();
    EXPECT_EQ(g_view_x, 32);
    EXPECT_EQ(g_view_y, 32);
    EXPECT_EQ(Canvas(160, 80), 30);
    EXPECT_EQ(Canvas(191, 111), 30);
    EXPECT_EQ(Canvas(159, 80), 0);
    EXPECT_EQ(Canvas(192, 80), 0);
    EXPECT_EQ(Canvas(160, 79), 0);
    EXPECT_EQ(Canvas(160, 112), 0);
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
        for (int x = 0; x < CANVAS_PITCH; ++x) ASSERT_NE(Canvas(x, y), 31) << x << "," << y;
}

TEST_F(FieldRenderer, TheViewFollowsTheHeroPixelByPixel) {
    g_npc[0].x = g_npc[0].prev_x = HERO_X + 7;
    g_npc[0].y = g_npc[0].prev_y = HERO_Y + 5;
    Draw_Field(HERO_X + 7, HERO_Y + 5);
    EXPECT_EQ(g_view_x, 39);
    EXPECT_EQ(g_view_y, 37);
    EXPECT_EQ(Get_Sprite(HERO_X + 7, HERO_Y + 5), SPRITE_HERO);
}

TEST_F(FieldRenderer, TheHerosCellIsMarkedAndHisOldCellCleared) {
    g_npc[0].prev_x = HERO_X - 32;
    g_npc[0].prev_y = HERO_Y - 16;
    Set_Sprite(HERO_X - 32, HERO_Y - 16, SPRITE_HERO);
    Draw();
    EXPECT_EQ(Get_Sprite(HERO_X, HERO_Y), SPRITE_HERO);
    EXPECT_EQ(Get_Sprite(HERO_X - 32, HERO_Y - 16), 0);
    EXPECT_EQ(g_frame_count, 1);
}

TEST_F(FieldRenderer, TheHeroStandsAtScreen288By192) {
    Write_Sprite_File("h.spr", 1, 70);
    Load_Npc_Sprite("h.spr", 0, 0, 0, 0);
    Draw();
    EXPECT_EQ(Screen(288, 192), 70);
    EXPECT_EQ(Screen(351, 287), 70);
    EXPECT_EQ(Screen(287, 192), 0);
    EXPECT_EQ(Screen(352, 192), 0);
    EXPECT_EQ(Screen(288, 191), 0);
    EXPECT_EQ(g_npc[0].anim_count, 1);
    // A raised cell lifts the view, and the hero stays on the same screen spot.
    std::memset(g_canvas, 0, CANVAS_PITCH * CANVAS_HEIGHT);
    Set_Layer_Cell(HIGH, HERO_X, HERO_Y, 2);
    Draw();
    EXPECT_EQ(Screen(288, 192), 70);
    EXPECT_EQ(Screen(288, 191), 0);
}

TEST_F(FieldRenderer, StacksRiseTwoRowsPerLevelByTheirBuilderMode) {
    Fill_Tile(1, 20);  // the floor under the stack
    for (int c = 60; c < 80; ++c)
        for (int r = 116; r < 150; r += 2) Set_Layer_At(BOARD, c, r, 1);
    // Tile 4 with a transparent left half; tile 5 the same.
    Fill_Tile(4, 40);
    Fill_Tile(5, 50);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) {
            g_tile_bank[4 * TILE_BYTES + y * 32 + x] = 0;
            g_tile_bank[5 * TILE_BYTES + y * 32 + x] = 0;
        }
    Fill_Tile(6, 60);
    Fill_Tile(7, 70);
    Set_Layer_At(TMAP, 70, 134, TMAP_BUILD1);
    Set_Layer_At(BUILD1, 70, 134, 4);
    Set_Layer_At(BUILDER, 70, 134, 0x0001);  // keyed
    Set_Layer_At(BUILD1, 70, 132, 5);
    Set_Layer_At(BUILDER, 70, 132, 0x0002);  // opaque: the zeros draw too
    Set_Layer_At(BUILD1, 70, 130, 6);
    Set_Layer_At(BUILDER, 70, 130, 0);  // not drawn, the stack goes on
    Set_Layer_At(BUILD1, 70, 128, 7);
    Set_Layer_At(BUILDER, 70, 128, 0x4000);
    Set_Layer_At(BUILD1, 70, 124, 6);  // above the gap at row 126: never reached
    Set_Layer_At(BUILDER, 70, 124, 0x0001);
    Draw();
    int sx = Cx(70), sy = Cy(134);
    EXPECT_EQ(Canvas(sx, sy), 20);  // keyed: the floor shows through
    EXPECT_EQ(Canvas(sx + 16, sy), 40);
    EXPECT_EQ(Canvas(sx, sy - 32), 0);  // opaque level: its zeros drawn
    EXPECT_EQ(Canvas(sx + 16, sy - 32), 50);
    EXPECT_EQ(Canvas(sx + 16, sy - 64), 20);  // BUILDER 0: the floor stays
    EXPECT_EQ(Canvas(sx + 16, sy - 96), 70);
    EXPECT_EQ(Canvas(sx + 16, sy - 160), 20);
}

TEST_F(FieldRenderer, AStackBaseBelowTheObjectRowsStillShowsItsUpperLevels) {
    Fill_Tile(8, 80);
    // Row 115 + 45: drawn by the stacks-only rows from canvas y 720 up; its
    // seventh level at 720 - 192 = 528 is the first that falls into the canvas.
    for (int level = 0; level < 8; ++level) {
        Set_Layer_At(BUILD2, 60, 160 - 2 * level, 8);
        Set_Layer_At(BUILDER, 60, 160 - 2 * level, 0x0002);
    }
    Set_Layer_At(TMAP, 60, 160, 0x04);
    Draw();
    EXPECT_EQ(Canvas(Cx(60), 528), 80);
    EXPECT_EQ(Canvas(Cx(60), 543), 80);
    EXPECT_EQ(Canvas(Cx(60), 527), 80);  // the level above
}

TEST_F(FieldRenderer, Build5CyclesItsFourPicturesEveryThirtyTwoFramesButNotInCutscenes) {
    for (int i = 0; i < 4; ++i) Fill_Tile(10 + 32 * i, static_cast<uint8_t>(100 + i));
    Set_Layer_At(TMAP, 60, 130, 0x20);
    Set_Layer_At(BUILD5, 60, 130, 10);
    Set_Layer_At(BUILDER, 60, 130, 0x0002);
    for (int frame = 1; frame <= 40; ++frame) {
        Draw();
        ASSERT_EQ(g_frame_count, frame);
        EXPECT_EQ(Canvas(Cx(60), Cy(130)), 100 + ((frame >> 3) & 3)) << "frame " << frame;
    }
    g_frame_count = 8;
    Draw_Field_Cutscene(HERO_X, HERO_Y, 2, 0);
    EXPECT_EQ(g_frame_count, 8);
    EXPECT_EQ(Canvas(Cx(60), Cy(130)), 100);
}

TEST_F(FieldRenderer, TopTilesAreKeyedOverEverything) {
    Write_Sprite_File("h.spr", 1, 70);
    Load_Npc_Sprite("h.spr", 0, 0, 0, 0);
    Fill_Tile(9, 90);
    g_tile_bank[9 * TILE_BYTES] = 0;
    Set_Layer_At(TOP, 66, 129, 9);  // over the hero's picture at canvas (352, 224)
    Draw();
    EXPECT_EQ(Canvas(352, 224), 70);
    EXPECT_EQ(Canvas(353, 224), 90);
}

TEST_F(FieldRenderer, TilesPastTheBankAndCellsPastTheMapDrawNothing) {
    // A hero near the map's corner: the view reaches outside the map.
    g_npc[0].x = g_npc[0].prev_x = 0;
    g_npc[0].y = g_npc[0].prev_y = 0;
    Set_Layer_At(BOARD, 0, 0, TILE_COUNT);
    Set_Layer_At(TOP, 1, 0, 0xFFFF);
    Set_Layer_At(TMAP, 2, 0, 0x02);
    Set_Layer_At(BUILD1, 2, 0, TILE_COUNT + 5);
    Set_Layer_At(BUILDER, 2, 0, 1);
    Set_Layer_At(HIGH, 5, 3, 0xFFFF);  // an actor lifted far above the canvas
    Place_Actor(3, 1, 5, 3);
    g_npc[3].width = 64;
    g_npc[3].height = 96;
    Draw_Field(0, 0);
    int drawn = 0;
    for (int i = 0; i < CANVAS_PITCH * CANVAS_HEIGHT; ++i) drawn += g_canvas[i] != 0;
    EXPECT_EQ(drawn, 0);
}

TEST_F(FieldRenderer, AnActorWithoutARouteStandsAndAnimates) {
    Write_Sprite_File("a.spr", 1, 33);
    Load_Npc_Sprite("a.spr", 3, 7, 0, 0);
    Place_Actor(7, 3, 60, 125);
    g_npc[7].gait = 1;
    Draw();
    Draw();
    EXPECT_EQ(g_npc[7].gait, 0);
    EXPECT_EQ(g_npc[7].anim_count, 2);
    EXPECT_EQ(Canvas(Cx(60), Cy(125) - 64), 33);
    EXPECT_EQ(Canvas(Cx(60), Cy(125) - 65), 0);
}

TEST_F(FieldRenderer, AWalkingActorSlidesIntoItsNewCells) {
    Write_Sprite_File("a.spr", 2, 33);
    Load_Npc_Sprite("a.spr", 3, 7, 0, 0);
    Load_Npc_Sprite("a.spr", 3, 7, 1, 1);
    Place_Actor(7, 3, 60, 125);
    NpcSlot& actor = g_npc[7];
    actor.path[0] = 6;  // walk down-right
    actor.path_len = 1;
    for (int i = 0; i < 31; ++i) Draw();
    EXPECT_EQ(actor.tick, 31);
    EXPECT_EQ(actor.facing, 2);
    EXPECT_EQ(actor.gait, 1);
    EXPECT_EQ(Get_Layer_At(SPRITE, 60, 125), 3);
    // At tick 31 one pixel across and one pixel down short of its new cells.
    std::memset(g_canvas, 0, CANVAS_PITCH * CANVAS_HEIGHT);
    actor.tick = 30;
    Draw();
    EXPECT_EQ(Canvas(Cx(60) - 32 + 31, Cy(125) - 80 + 15), 34);
    EXPECT_EQ(Canvas(Cx(60) - 32 + 30, Cy(125) - 80 + 15), 0);
    // The next frame starts the step: the cells move at once and the actor,
    // met again one row down, advances one more tick there.
    Draw();
    EXPECT_EQ(Get_Layer_At(SPRITE, 60, 125), 0);
    EXPECT_EQ(Get_Layer_At(EVENT, 60, 125), 0);
    EXPECT_EQ(Get_Layer_At(EVENT, 61, 125), 0);
    EXPECT_EQ(Get_Layer_At(WALL, 60, 125), 0);
    EXPECT_EQ(Get_Layer_At(WALL, 61, 125), 0);
    EXPECT_EQ(Get_Layer_At(SPRITE, 61, 126), 3);
    EXPECT_EQ(Get_Layer_At(EVENT, 61, 126), 7);
    EXPECT_EQ(Get_Layer_At(EVENT, 62, 126), 7);
    EXPECT_EQ(Get_Layer_At(WALL, 61, 126), 255);
    EXPECT_EQ(Get_Layer_At(WALL, 62, 126), 255);
    EXPECT_EQ(actor.tick, 1);
    EXPECT_EQ(actor.path_pos, 0);
    EXPECT_EQ(actor.step_pos, 0);
}

TEST_F(FieldRenderer, AnActorAtTheEndOfAStepTurnsToTheHeroBesideIt) {
    struct Case {
        int column, row;  // the actor's left cell; the hero is on (66, 133)
        int facing;
    };
    const Case cases[] = {{66, 134, 0}, {64, 134, 1}, {66, 132, 3}, {64, 132, 2}};
    for (const Case& c : cases) {
        std::fill(g_layer_buf, g_layer_buf + LAYER_BUF_SIZE, 0);
        Place_Actor(7, 3, c.column, c.row);
        NpcSlot& actor = g_npc[7];
        actor.path[0] = 6;
        actor.path_len = 1;
        actor.tick = 31;
        actor.facing = 9;
        actor.gait = 1;
        Draw();
        EXPECT_EQ(actor.facing, c.facing) << c.column << "," << c.row;
        EXPECT_EQ(actor.tick, 31);
        EXPECT_EQ(actor.gait, 0);
        EXPECT_EQ(Get_Layer_At(SPRITE, c.column, c.row), 3);
    }
    // When the hero has gone, the actor walks on.
    g_npc[0].x = g_npc[0].prev_x = HERO_X - 320;
    Draw_Field(HERO_X - 320, HERO_Y);
    EXPECT_EQ(Get_Layer_At(SPRITE, 64, 132), 0);
    EXPECT_EQ(Get_Layer_At(SPRITE, 65, 133), 3);
}

TEST_F(FieldRenderer, TreasureBoxesStandOnTheirCells) {
    std::memset(g_item_frames[0], 11, ITEM_FRAME_SIZE);
    std::memset(g_item_frames[1], 12, ITEM_FRAME_SIZE);
    Set_Layer_At(SPRITE, 60, 125, SPRITE_BOX);
    Set_Layer_At(EVENT, 60, 125, 4);
    Set_Layer_At(HIGH, 60, 125, 1);
    g_items[4] = 1;
    Draw();
    EXPECT_EQ(Canvas(Cx(60), Cy(125) - 64 - 16), 12);
    EXPECT_EQ(Canvas(Cx(60), Cy(125) - 64 - 17), 0);
}

TEST_F(FieldRenderer, CutsceneActorsMoveByTheirQueuedStepAndFrame) {
    Write_Sprite_File("a.spr", 3, 33);
    for (int gait = 0; gait < 3; ++gait) Load_Npc_Sprite("a.spr", 3, 7, gait, gait);
    Place_Actor(7, 3, 60, 125);
    g_cast_path_count = 1;
    g_cast_paths[0].bytes[0] = 3;
    g_cast_paths[0].bytes[1] = 7;
    g_cast_paths[0].bytes[2] = 11;  // run down-left: (-8, +4) per frame
    Draw_Field_Cutscene(HERO_X, HERO_Y, 2, 5);
    EXPECT_EQ(g_npc[7].facing, 3);
    EXPECT_EQ(g_npc[7].gait, 0);
    EXPECT_EQ(g_npc[7].anim_count, 2);
    EXPECT_EQ(g_npc[7].anim_shift, 2);
    EXPECT_EQ(Canvas(Cx(60) - 40, Cy(125) - 64 + 20), 35);  // drawn running
    EXPECT_EQ(Canvas(Cx(60) - 41, Cy(125) - 64 + 20), 0);
    EXPECT_EQ(Get_Layer_At(SPRITE, 60, 125), 3);  // the cells stay
    EXPECT_EQ(g_frame_count, 0);
    // An actor not in the queue stands on its cells.
    std::memset(g_canvas, 0, CANVAS_PITCH * CANVAS_HEIGHT);
    g_cast_paths[0].bytes[1] = 8;
    Draw_Field_Cutscene(HERO_X, HERO_Y, 2, 5);
    EXPECT_EQ(Canvas(Cx(60), Cy(125) - 64), 33);
}

}  // namespace
