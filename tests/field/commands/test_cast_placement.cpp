// Placing actors and the hero, and the wandering routes.
#include <gtest/gtest.h>

#include <vector>

#include "command_fixture.h"
#include "field/commands/cast_placement.h"
#include "field/map_layers.h"
#include "platform/display/palette.h"

namespace {

using command_test::CommandWorld;
using CastPlacement = CommandWorld;

// Checks the commands that place actors and the hero from a text line and the one that spells out
// a wandering route. The placement tests run a line and read the map back: At gives one cell's
// three layers, and Count_Event scans the whole map, so cells left over from an earlier placement
// show up. The hero is checked through his slot in g_npc and the presented frames instead, and
// routes through the path bytes of the named slot. Each test starts from the blank map and the
// hero position that CommandWorld sets up.
struct Cells {
    uint16_t sprite, event, wall;
};
Cells At(int c, int r) {
    return {Get_Layer_At(SPRITE, c, r), Get_Layer_At(EVENT, c, r), Get_Layer_At(WALL, c, r)};
}
// Cells holding the event.
int Count_Event(uint16_t e) {
    int n = 0;
    for (int c = 0; c < MAP_COLUMNS; ++c)
        for (int r = 0; r < MAP_ROWS; ++r) n += Get_Layer_At(EVENT, c, r) == e;
    return n;
}

TEST_F(CastPlacement, AnActorMovesWithItsEventSpriteAndWalls) {
    Place_Cast("C23 E112 X53 Y78");
    EXPECT_EQ(At(53, 78).sprite, 23);
    EXPECT_EQ(At(53, 78).event, 112);
    EXPECT_EQ(At(53, 78).wall, WALL_ACTOR);
    EXPECT_EQ(At(54, 78).sprite, 0);  // only the left cell carries the bank
    EXPECT_EQ(At(54, 78).event, 112);
    EXPECT_EQ(At(54, 78).wall, WALL_ACTOR);
    // Placed again in another order and case, it leaves its old cells.
    Place_Cast("y80 x60 e112 c23 d3");
    // Both cells of the old pair must be emptied. The count of 2 below covers the whole map, so a
    // cell left at 53 or 54 would raise it.
    EXPECT_EQ(At(53, 78).sprite, 0);
    EXPECT_EQ(At(53, 78).event, 0);
    EXPECT_EQ(At(54, 78).wall, 0);
    EXPECT_EQ(At(60, 80).sprite, 23);
    EXPECT_EQ(At(61, 80).event, 112);
    EXPECT_EQ(Count_Event(112), 2);
    // The direction digit counts from 1 and the stored facing from 0, so "d3" is kept as 2.
    EXPECT_EQ(g_npc[112].facing, 2);
    // "X0 Y0" hides it in the corner cell.
    Place_Cast("C23 E112 X0 Y0");
    EXPECT_EQ(At(0, 0).sprite, 23);
    EXPECT_EQ(At(1, 0).event, 112);
    EXPECT_EQ(Count_Event(112), 2);
    EXPECT_TRUE(Events("present").empty()) << "placing an actor draws nothing";
}

TEST_F(CastPlacement, LinesWithoutACellOnlyTurnAndActorsWithoutAnEventAreRefused) {
    // Blank cells hold event 0. If a line without E were taken as event 0, clearing its old cells
    // would match them and wipe these walls.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) Set_Layer_At(WALL, c, r, 9);  // cells without event
    Place_Cast("C49 E110 d2");
    EXPECT_EQ(g_npc[110].facing, 1);
    EXPECT_EQ(Count_Event(110), 0);
    Place_Cast("C7 X10 Y10");
    EXPECT_EQ(At(10, 10).sprite, 0);
    EXPECT_EQ(At(0, 0).wall, 9) << "the cells without an event keep their walls";
    EXPECT_EQ(At(3, 3).wall, 9);
}

TEST_F(CastPlacement, TheHeroIsPlacedByPixelsAndTheFieldDrawn) {
    // The cell follows from the fixture's pixels: 2112 / 32 = 66 and 2128 / 16 = 133.
    Set_Layer_At(SPRITE, 66, 133, SPRITE_HERO);  // where he stood
    int before = Presents();
    Place_Cast("C0 e0 X63 Y62 D3");
    const NpcSlot& hero = g_npc[HERO_SLOT];
    EXPECT_EQ(hero.x, 63 * 32);
    EXPECT_EQ(hero.y, 62 * 16);
    // The previous position must jump along with the current one, or the hero would still seem to
    // be moving from his old place.
    EXPECT_EQ(hero.prev_x, 63 * 32);
    EXPECT_EQ(hero.prev_y, 62 * 16);
    EXPECT_EQ(hero.facing, 2);
    EXPECT_EQ(At(66, 133).sprite, 0);
    EXPECT_EQ(Presents(), before + 1);
}

TEST_F(CastPlacement, FadedPlacementsFadeOnlyAroundTheHero) {
    struct Case {
        const char* text;
        bool fades;
    } cases[] = {{"C49 E110 d2", false}, {"C23 E112 X5 Y6", false}, {"C0 X44 Y75", true}};
    Make_Parent("MAP\\Copper1.COL");
    // The fixture's g_pal_file names this file, so the fade has a map palette to work with.
    std::vector<uint8_t> col(COL_FILE_SIZE, 20);
    ASSERT_EQ(Write_File("MAP\\Copper1.COL", col.data(), COL_FILE_SIZE), 1);
    for (const Case& c : cases) {
        // The log runs from the machine's start, so each case counts only the events added since
        // this point.
        size_t palettes = Events("palette").size();
        g_cursor_on = 1;
        Place_Cast_Faded(c.text);
        EXPECT_EQ(g_cursor_on, 1) << c.text;
        // Each fade is 51 palette steps.
        // The fade out and the fade in of the map palette, 51 steps each.
        EXPECT_EQ(Events("palette").size() - palettes, c.fades ? 102u : 0u) << c.text;
    }
    EXPECT_EQ(g_npc[HERO_SLOT].x, 44 * 32);
}

TEST_F(CastPlacement, RoutesSpellTheirStepsAndTurnWithoutASpeedLetter) {
    struct Case {
        const char* text;
        int slot;
        std::vector<uint8_t> route;
    } cases[] = {
        {"N20 WU4 WR2 WD4 WL2", 20, {5, 5, 5, 5, 6, 6, 7, 7, 7, 7, 8, 8}},
        {"N5 U1", 5, {1}},  // no speed letter: a turn
        {"N5 R2", 5, {}},   // a bare R is the run speed
        {"N5 RR2 su1", 5, {10, 10, 1}},
        {"n7 sd1 Wl1", 7, {3, 8}},
        {"N9", 9, {}},            // stops the actor
        {"N9WU1WR1", 9, {5, 6}},  // blanks are optional
    };
    for (const Case& c : cases) {
        // The filler and the position of 3 make stale state visible: the command must zero the
        // unused tail and start the route from its first step.
        std::memset(g_npc[c.slot].path, 0xEE, NPC_PATH_SIZE);
        g_npc[c.slot].path_pos = 3;
        Set_Npc_Path(c.text);
        const NpcSlot& a = g_npc[c.slot];
        // The length is the sum of the counts, so "WU4 WR2 WD4 WL2" gives 4 + 2 + 4 + 2 = 12
        // bytes.
        EXPECT_EQ(a.path_len, static_cast<int>(c.route.size())) << c.text;
        EXPECT_EQ(a.path_pos, 0) << c.text;
        std::vector<uint8_t> got(a.path, a.path + c.route.size());
        EXPECT_EQ(got, c.route) << c.text;
        for (size_t i = c.route.size(); i < NPC_PATH_SIZE; ++i)
            ASSERT_EQ(a.path[i], 0) << c.text << " byte " << i;
    }
}

TEST_F(CastPlacement, RoutesStopAtTheirArray) {
    // The line asks for 200 steps. Code 5 fills bytes 0 to 99, then code 6 runs on until the array
    // is full, and the rest is dropped.
    Set_Npc_Path("N4 WU100 WR100");
    EXPECT_EQ(g_npc[4].path_len, NPC_PATH_SIZE);
    EXPECT_EQ(g_npc[4].path[99], 5);
    EXPECT_EQ(g_npc[4].path[NPC_PATH_SIZE - 1], 6);
    EXPECT_EQ(g_npc[5].path[0], 0) << "nothing spills into the next slot";
}

}  // namespace
