// Doors, waits and the party's restoration.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "battle/cast_table.h"
#include "command_fixture.h"
#include "field/commands/scene_commands.h"
#include "field/map_layers.h"

namespace {

using command_test::CommandWorld;
using command_test::HERO_X;
using command_test::HERO_Y;
using SceneCommands = CommandWorld;

// The cells whose DOOR value changed from 5.
std::set<std::pair<int, int>> Opened_Cells() {
    // Gathers into a set, so the result can be compared with the expected cells whatever order the
    // scan finds them in.
    std::set<std::pair<int, int>> cells;
    for (int c = 0; c < MAP_COLUMNS; ++c)
        for (int r = 0; r < MAP_ROWS; ++r) {
            uint16_t v = Get_Layer_At(DOOR, c, r);
            if (v != 5) {
                // An opened door keeps its value and gains 128, so 5 becomes 133. Any other change
                // is reported, but the cell is still collected.
                EXPECT_EQ(v, 5 + 128) << c << "," << r;
                cells.insert({c, r});
            }
        }
    return cells;
}

TEST_F(SceneCommands, DoorsOpenInFrontOfTheHeroByHisFacing) {
    // The hero stands on ground two units high (32 pixels).
    constexpr int HIGH_UNITS = 2;
    struct Case {
        int facing;
        // Pixel offsets of the three columns' lowest points from
        // (x, y - 32): each column rises four cells of 32 pixels.
        std::set<std::pair<int, int>> offsets;
    } cases[] = {
        {FACING_UP_LEFT, {{-64, 0}, {-32, -16}, {0, -32}}},
        {FACING_UP_RIGHT, {{-32, -32}, {0, -16}, {32, 0}}},
        {FACING_DOWN_RIGHT, {}},
        {FACING_DOWN_LEFT, {}},
    };
    for (const Case& c : cases) {
        // The whole layer is filled again for each facing, so doors opened by the case before do
        // not count.
        for (int col = 0; col < MAP_COLUMNS; ++col)
            for (int row = 0; row < MAP_ROWS; ++row) Set_Layer_At(DOOR, col, row, 5);
        Set_Layer_Cell(HIGH, HERO_X, HERO_Y, HIGH_UNITS);
        g_npc[HERO_SLOT].facing = c.facing;
        uint32_t before = host::null::run_ms();
        Open_Door();
        // It redraws and waits a second whatever the facing.
        EXPECT_GE(host::null::run_ms() - before, 1000u) << c.facing;
        EXPECT_EQ(g_cursor_on, 1);
        std::set<std::pair<int, int>> want;
        for (auto [dx, dy] : c.offsets)
            for (int i = 0; i < 4; ++i) {
                // A cell is 32 pixels wide and 16 high, so each step of 32 pixels up skips a row:
                // a column starting at row 20 takes rows 20, 18, 16 and 14.
                int x = HERO_X + dx, y = HERO_Y - 16 * HIGH_UNITS + dy - 32 * i;
                want.insert({x >> 5, y >> 4});
            }
        EXPECT_EQ(Opened_Cells(), want) << "facing " << c.facing;
        // Guards the test's own arithmetic: if two offsets fell on the same cell the set would
        // shrink below twelve. The downward facings expect no cells.
        EXPECT_EQ(want.size(), c.offsets.size() * 4);
    }
}

TEST_F(SceneCommands, WaitsSleepWholeSecondsWithTheCursorHidden) {
    struct Case {
        const char* text;
        uint32_t ms;
    } cases[] = {{"0", 0}, {"1", 1000}, {"3", 3000}, {"13", 13000}, {"-2", 0}, {"", 0}};
    // Negative and empty texts must return without any wait, and the cursor state must be 1 again
    // after every case.
    for (const Case& c : cases) {
        g_cursor_on = 1;
        uint32_t before = host::null::run_ms();
        Wait_Seconds(c.text);
        EXPECT_EQ(host::null::run_ms() - before, c.ms) << c.text;
        EXPECT_EQ(g_cursor_on, 1) << c.text;
        EXPECT_TRUE(Events("present").empty()) << "nothing is drawn while it waits";
    }
}

TEST_F(SceneCommands, RestorationReachesThePartyRowsOnly) {
    // Rows 30 and 31 get the same low values as the party rows, so a restoration that runs too far
    // shows up in the last loop.
    for (int i = 0; i < 32; ++i) {
        g_cast[i].hp_max = 100;
        g_cast[i].hp = 7;
        g_cast[i].fp_max = 50;
        g_cast[i].fp = 3;
    }
    Restore_All_Hp("");
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(g_cast[i].hp, 100) << i;
        // The first command must leave fp alone; only the second one fills it.
        EXPECT_EQ(g_cast[i].fp, 3) << i;
    }
    Restore_All_Fp("");
    for (int i = 0; i < 30; ++i) EXPECT_EQ(g_cast[i].fp, 50) << i;
    for (int i : {30, 31}) {
        EXPECT_EQ(g_cast[i].hp, 7) << i;
        EXPECT_EQ(g_cast[i].fp, 3) << i;
    }
}

}  // namespace
