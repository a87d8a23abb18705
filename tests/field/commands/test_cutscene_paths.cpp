// Queued cutscene paths and their player.
#include <gtest/gtest.h>

#include <vector>

#include "command_fixture.h"
#include "field/commands/cast_placement.h"
#include "field/commands/cutscene_paths.h"
#include "field/map_layers.h"

namespace {

using command_test::CommandWorld;
using command_test::HERO_X;
using command_test::HERO_Y;
using CutscenePaths = CommandWorld;

// Checks how path lines become rows of g_cast_paths and how the player moves the cast along them.
// Queueing a line appends a row with the bank in byte 0, the slot in byte 1 and the step codes
// after them, and keeps the row count and the longest row's length up to date. Play_Cast_Paths
// then walks the queued rows side by side and leaves the queue empty. Steps reads back one row's
// codes for comparison. Actors are checked through the map layers and the hero through his slot in
// g_npc.
std::vector<uint8_t> Steps(int row) {
    const uint8_t* b = g_cast_paths[row].bytes;
    std::vector<uint8_t> out;
    // A zero byte ends a row, but a completely full row has none, so the row size has to bound the
    // loop too.
    for (int i = CAST_PATH_FIRST_STEP; i < CAST_PATH_BYTES && b[i]; ++i) out.push_back(b[i]);
    return out;
}

TEST_F(CutscenePaths, QueuedRowsSpellTheirStepsAndWalkWithoutASpeedLetter) {
    // The plain queue repeats a code once per count, so "WR2" gives 6, 6. The frames variant also
    // takes F as one byte of 32 plus its count: "F5" is 37 and "F2" is 34.
    struct Case {
        void (*queue)(const char*);
        const char* text;
        int bank, slot;
        std::vector<uint8_t> steps;
    } cases[] = {
        {Queue_Cast_Path, "C2 E2 L1", 2, 2, {8}},  // a bare direction walks
        {Queue_Cast_Path, "C0 E0 WR2 SR1", 0, 0, {6, 6, 2}},
        {Queue_Cast_Path, "C23 E112 D7 sd1", 23, 112, {7, 7, 7, 7, 7, 7, 7, 3}},
        {Queue_Cast_Path, "C0 E0 sr3 sd3 SU1", 0, 0, {2, 2, 2, 3, 3, 3, 1}},
        {Queue_Cast_Path, "c1 e1 wd1", 1, 1, {7}},
        {Queue_Cast_Path, "C0 WL7 WU1", 0, 0, {8, 8, 8, 8, 8, 8, 8, 5}},
        {Queue_Cast_Path, "C1 E1 RL2", 1, 1, {12, 12}},
        {Queue_Cast_Path, "C0 F5", 0, 0, {}},  // F is passed over
        {Queue_Cast_Path_Frames, "C0 F5 WU1 F2", 0, 0, {37, 5, 34}},
    };
    int count = 0;
    for (const Case& c : cases) {
        c.queue(c.text);
        ++count;
        ASSERT_EQ(g_cast_path_count, count) << c.text;
        // Nothing plays the queue between cases, so the rows pile up and the newest one is the
        // last.
        int row = count - 1;
        EXPECT_EQ(g_cast_paths[row].bytes[0], c.bank) << c.text;
        EXPECT_EQ(g_cast_paths[row].bytes[1], c.slot) << c.text;
        EXPECT_EQ(Steps(row), c.steps) << c.text;
    }
    // The longest rows have eight steps, for example "D7 sd1" with 7 + 1.
    EXPECT_EQ(g_cast_path_max, 8);
}

TEST_F(CutscenePaths, TheQueueAndItsRowsStopAtTheirArrays) {
    // Both limits are passed at once: three lines too many, each with more steps than a row can
    // hold. The last byte must still be a step, as a full row carries no ending zero.
    for (int i = 0; i < CAST_PATH_ROWS + 3; ++i) Queue_Cast_Path("C1 E1 WU300");
    EXPECT_EQ(g_cast_path_count, CAST_PATH_ROWS);
    EXPECT_EQ(g_cast_path_max, CAST_PATH_STEPS_MAX);
    EXPECT_EQ(g_cast_paths[0].bytes[CAST_PATH_BYTES - 1], 5);
}

TEST_F(CutscenePaths, ActorsAndTheHeroWalkTogether) {
    Place_Cast("C1 E1 X70 Y130");
    Queue_Cast_Path("C1 E1 WR1");
    Queue_Cast_Path("C0 E0 WR2 SR1");
    // He starts with the opposite facing, so the final check shows that the path turned him.
    g_npc[HERO_SLOT].facing = FACING_UP_LEFT;
    int before = Presents();
    Play_Cast_Paths("");
    // Three steps of eight frames: the hero walks down-right twice (32 x 16
    // pixels each) and then turns; the actor walks one cell and stays.
    EXPECT_EQ(Presents() - before, 24);
    const NpcSlot& hero = g_npc[HERO_SLOT];
    EXPECT_EQ(hero.x, HERO_X + 64);
    EXPECT_EQ(hero.y, HERO_Y + 32);
    EXPECT_EQ(hero.prev_x, hero.x);
    EXPECT_EQ(hero.facing, FACING_DOWN_RIGHT);
    // The last step is a turn, which leaves gait 0. A walk would leave 1 and a run 2.
    EXPECT_EQ(hero.gait, 0);
    // One step to the right adds a column and a row, so the pair moves from 70 and 71 in row 130
    // to 71 and 72 in row 131.
    EXPECT_EQ(Get_Layer_At(SPRITE, 71, 131), 1);
    EXPECT_EQ(Get_Layer_At(EVENT, 72, 131), 1);
    EXPECT_EQ(Get_Layer_At(EVENT, 70, 130), 0);
    EXPECT_EQ(g_cast_path_count, 0);
    EXPECT_EQ(g_cast_path_max, 0);
    // An empty queue plays nothing.
    Play_Cast_Paths("");
    EXPECT_EQ(Presents() - before, 24);
}

TEST_F(CutscenePaths, EachStepCodeMovesByItsTable) {
    // A cell is 32 x 16 pixels, so the hero's dx and dy match the actor's cx and cy: "RU1" is 64,
    // -32 in pixels and 2, -2 in cells. A run step covers twice a walk step.
    struct Case {
        const char* hero_path;
        int dx, dy, facing, gait;
        const char* actor_path;
        int cx, cy;
    } cases[] = {
        {"C0 WU1", 32, -16, FACING_UP_RIGHT, 1, "C4 E4 WU1", 1, -1},
        {"C0 WR1", 32, 16, FACING_DOWN_RIGHT, 1, "C4 E4 WR1", 1, 1},
        {"C0 WD1", -32, 16, FACING_DOWN_LEFT, 1, "C4 E4 WD1", -1, 1},
        {"C0 WL1", -32, -16, FACING_UP_LEFT, 1, "C4 E4 WL1", -1, -1},
        {"C0 RU1", 64, -32, FACING_UP_RIGHT, 2, "C4 E4 RU1", 2, -2},
        {"C0 RD1", -64, 32, FACING_DOWN_LEFT, 2, "C4 E4 RD1", -2, 2},
        {"C0 SL1", 0, 0, FACING_UP_LEFT, 0, "C4 E4 SL1", 0, 0},
    };
    for (const Case& c : cases) {
        NpcSlot& hero = g_npc[HERO_SLOT];
        hero.x = HERO_X;
        hero.y = HERO_Y;
        hero.facing = FACING_DOWN_RIGHT;
        // The starting facing must differ from the expected one, or a step that never turned him
        // would pass.
        if (c.facing == FACING_DOWN_RIGHT) hero.facing = FACING_UP_LEFT;
        // Placing the actor again clears the cells where the previous case left it, so each case
        // measures from 60, 120.
        Place_Cast("C4 E4 X60 Y120");
        Queue_Cast_Path(c.hero_path);
        Queue_Cast_Path(c.actor_path);
        Play_Cast_Paths("");
        EXPECT_EQ(hero.x - HERO_X, c.dx) << c.hero_path;
        EXPECT_EQ(hero.y - HERO_Y, c.dy) << c.hero_path;
        EXPECT_EQ(hero.facing, c.facing) << c.hero_path;
        EXPECT_EQ(hero.gait, c.gait) << c.hero_path;
        EXPECT_EQ(Get_Layer_At(SPRITE, 60 + c.cx, 120 + c.cy), 4) << c.actor_path;
        EXPECT_EQ(Get_Layer_At(EVENT, 61 + c.cx, 120 + c.cy), 4) << c.actor_path;
    }
}

TEST_F(CutscenePaths, AHiddenActorStepsFromTheCornerCell) {
    Place_Cast("C23 E112 X0 Y0");
    Queue_Cast_Path("C23 E112 WR2");
    Play_Cast_Paths("");
    // Two steps of one column and one row each lead from 0, 0 to 2, 2.
    EXPECT_EQ(Get_Layer_At(SPRITE, 2, 2), 23);
    EXPECT_EQ(Get_Layer_At(EVENT, 0, 0), 0);
}

}  // namespace
