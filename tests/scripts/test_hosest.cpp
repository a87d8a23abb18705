// Hosest's handlers called directly on the demo data's maps: the arrival
// map by the arrival flag from step 45, the townsfolk's two phases, the
// fortune teller's long talk at step 51 only, the scene at the camp's edge
// that whichever cell is reached first plays, the tent entered from one side
// only, the vehicle by step, and the ways to Echion and the cave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "platform/cd/cd.h"
#include "scripts/event_table.h"
#include "scripts/hosest.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

// A map cell by column and row. The defaulted comparison lets EXPECT_EQ check both numbers at
// once, and {0, 0} doubles as the answer for an actor that is not on the map.
struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

class HosestWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        // Skipping here in the set-up also skips the test body, so without the demo data the tests
        // are reported as skipped rather than failed.
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
    }
    // Enters Hosest at a story step, in the camp itself.
    void Camp_At(int step, Cell hero, int facing) {
        // The step and flag 94 must be set before Enter_Hosest, which picks the map from them.
        // With the flag at 1 the camp map loads from step 45 on; at step 44 no map is loaded. The
        // hero is placed last, on the map just entered.
        g_story[0] = step;
        g_flag[94] = 1;
        Enter_Hosest();
        Put_Hero(hero, facing);
    }
    static void Put_Hero(Cell hero, int facing) {
        // Facings count from 0 here but from 1 in the cast line, so cell {70, 100} with facing 1
        // becomes "C0 X70 Y100 D2".
        const std::string line = "C0 X" + std::to_string(hero.c) + " Y" + std::to_string(hero.r) +
                                 " D" + std::to_string(facing + 1);
        Place_Cast(line.c_str());
        g_talk_dir = facing;
    }
    // Turns the hero's position back into a cell: a column is 32 units wide and a row 16 high, so
    // x 2240 and y 1600 give {70, 100}.
    static Cell Hero() { return {g_npc[HERO_SLOT].x / 32, g_npc[HERO_SLOT].y / 16}; }
    // Scans row by row and returns the first cell that carries the slot's number and also a
    // sprite. The number alone is not enough, because a trigger cell can hold an event with no
    // figure on it.
    static Cell Actor(int slot) {
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c)
                if (Get_Layer_At(EVENT, c, r) == slot && Get_Layer_At(SPRITE, c, r) != 0)
                    return {c, r};
        return {0, 0};
    }
    // Must be called before the handler, which does not return until its boxes are done. Three
    // taps fall at 600, 1200 and 1800.
    static void Escapes(int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 1; i <= n; ++i) lines.push_back({600 * i, "tap Escape"});
        Script_Lines(lines);
    }
};

TEST_F(HosestWorld, TheArrivalMapFollowsTheFlagFromStep45) {
    struct Case {
        int step, flag94;
        const char* map;  // null: no map loaded
        int war;
    };
    const Case cases[] = {
        {44, 0, nullptr, 0},       {44, 1, nullptr, 0}, {45, 0, "Map\\JW.MAP", 19},
        {45, 1, "Map\\Js.MAP", 0}, {60, 2, nullptr, 0},
    };
    for (const Case& c : cases) {
        // The name is emptied before each entry, so a case without a map proves that Enter_Hosest
        // left it alone and not that an earlier case had loaded the same one.
        g_map_file[0] = 0;
        g_war = 0;
        g_story[0] = c.step;
        g_flag[94] = c.flag94;
        Enter_Hosest();
        EXPECT_EQ(g_village, HOSEST_VILLAGE);
        EXPECT_STREQ(g_map_file, c.map ? c.map : "") << c.step << " " << c.flag94;
        EXPECT_EQ(g_war, c.war) << c.step << " " << c.flag94;
    }
}

TEST_F(HosestWorld, TheTownsfolkAreSilentBeforeStep51) {
    const Handler folk[] = {Event_Hosest_011, Event_Hosest_012, Event_Hosest_013,
                            Event_Hosest_014, Event_Hosest_017, Event_Hosest_018,
                            Event_Hosest_019, Event_Hosest_020, Event_Hosest_022};
    for (int step : {50, 51, 52, 60}) {
        Camp_At(step, {70, 100}, 1);
        for (Handler talk : folk) {
            const int frames = Presents();
            Escapes(1);
            talk();
            // Compares two truths, so it checks both ways: at step 50 no frame may be drawn, and
            // from 51 at least one must be. The frame count is taken anew for each handler.
            EXPECT_EQ(Presents() > frames, step >= 51) << step;
        }
    }
}

TEST_F(HosestWorld, TheFortuneTellerTellsAllOnlyAtStep51) {
    Camp_At(51, {70, 100}, 1);
    const int frames = Presents();
    Escapes(40);
    Event_Hosest_021();
    EXPECT_EQ(g_story[0], 52);
    EXPECT_GT(Presents(), frames);
    // Then one line, and the story stays.
    for (int step : {52, 53}) {
        // Only the step is changed, with no new entry, so the later talks run on the same map with
        // the hero where he was.
        g_story[0] = step;
        const int before = Presents();
        Escapes(2);
        Event_Hosest_021();
        EXPECT_EQ(g_story[0], step);
        EXPECT_GT(Presents(), before);
    }
    g_story[0] = 50;
    // No tap is queued for this call: before step 51 the handler must return without showing a box
    // that would need closing.
    const int before = Presents();
    Event_Hosest_021();
    EXPECT_EQ(Presents(), before);
    EXPECT_EQ(g_story[0], 50);
}

TEST_F(HosestWorld, TheEdgeSceneRunsOnWhicheverCellComesFirst) {
    const Handler cells[] = {Event_Hosest_023, Event_Hosest_024, Event_Hosest_025};
    for (int first = 0; first < 3; ++first) {
        // The scene moves the story from 52 to 53, so the camp is entered again at 52 for each
        // cell to have its turn as the first.
        Camp_At(52, {53, 66}, 1);
        Escapes(6);
        cells[first]();
        EXPECT_EQ(g_story[0], 53) << first;
        // Slots 1 and 2 must be off the map once the scene is over.
        EXPECT_EQ(Actor(1), (Cell{0, 0})) << first;
        EXPECT_EQ(Actor(2), (Cell{0, 0})) << first;
        // The loop includes the cell that has just played the scene, so a second step on it is
        // checked as well as the two others.
        for (Handler other : cells) {
            const int frames = Presents();
            other();
            EXPECT_EQ(Presents(), frames) << first;
            EXPECT_EQ(g_story[0], 53) << first;
        }
    }
}

TEST_F(HosestWorld, TheFortuneTellersTentOpensOnlyFacingUpLeft) {
    for (int facing = 0; facing < 4; ++facing) {
        Camp_At(51, {55, 108}, facing);
        Event_Hosest_175();
        // Facing 0 is up-left. With the three other facings the camp map must still be loaded,
        // which shows that the handler did nothing to it.
        EXPECT_STREQ(g_map_file, facing == 0 ? "Map\\JSI.MAP" : "Map\\Js.MAP") << facing;
        if (facing == 0) {
            EXPECT_EQ(Hero(), (Cell{82, 119}));
            EXPECT_STREQ(g_pal_file, "Map\\INB-1.COL");
            EXPECT_EQ(g_map_no, HOSEST_INTERIORS_MAP);
        }
    }
}

TEST_F(HosestWorld, TheVehicleStandsAndRunsFromStep55) {
    Camp_At(54, {70, 100}, 1);
    // At step 54 slot 100 has no figure on the map, and calling its handler all the same must draw
    // nothing.
    EXPECT_EQ(Actor(100), (Cell{0, 0}));
    const int frames = Presents();
    Event_Hosest_100();
    EXPECT_EQ(Presents(), frames);
    Camp_At(55, {70, 100}, 1);
    EXPECT_EQ(Actor(100), (Cell{85, 60}));
    // The track: 42, and 24 from step 64.
    EXPECT_EQ(g_cd_track, 42);
    Camp_At(64, {70, 100}, 1);
    EXPECT_EQ(g_cd_track, 24);
}

TEST_F(HosestWorld, TheWayToEchionRaisesItsFlagOnceFromStep45) {
    struct Case {
        int step, flag97;
        bool goes;
        int flag_after;
    };
    // Flag 97 lets the party through at 0 or 1 and is 1 afterwards, while 2 closes the way and is
    // kept. At step 44 the way is closed even with the flag at 0, and the flag is not raised.
    const Case cases[] = {{44, 0, false, 0}, {45, 0, true, 1}, {50, 1, true, 1}, {50, 2, false, 2}};
    for (const Case& c : cases) {
        g_story[0] = c.step;
        g_flag[94] = 0;
        Enter_Hosest();
        g_story[0] = c.step;
        Put_Hero({39, 82}, 1);
        g_flag[97] = c.flag97;
        Event_Hosest_170();
        EXPECT_EQ(g_flag[97], c.flag_after) << c.step << " " << c.flag97;
        // A closed way shows as the village number staying at Hosest's.
        EXPECT_EQ(g_village, c.goes ? 7 : HOSEST_VILLAGE) << c.step << " " << c.flag97;
        if (c.goes) {
            EXPECT_STREQ(g_map_file, "Map\\MW8.MAP");
            EXPECT_EQ(Hero(), (Cell{112, 39}));
            EXPECT_EQ(g_camp_allowed, 1);
        }
    }
}

TEST_F(HosestWorld, TheExitsLeadBetweenTheCampTheLandAndTheTents) {
    struct Case {
        Handler handler;
        const char* map;
        const char* palette;
        Cell hero;
        int no;
    };
    // The names are compared by exact case: Event_Hosest_178 sets "JS.MAP", while entering the
    // camp sets "Js.MAP". A change of spelling in the handler must be repeated here.
    const Case cases[] = {
        {Event_Hosest_171, "Map\\JW.MAP", "Map\\00.COL", {29, 182}, HOSEST_CAMP_MAP},
        {Event_Hosest_174, "Map\\JW.MAP", "Map\\00.COL", {93, 144}, HOSEST_CAMP_MAP},
        {Event_Hosest_177, "Map\\JSI.MAP", "Map\\INA-1.COL", {49, 92}, HOSEST_INTERIORS_MAP},
        {Event_Hosest_179, "Map\\JSI.MAP", "Map\\INA-1.COL", {47, 138}, HOSEST_INTERIORS_MAP},
        {Event_Hosest_178, "Map\\JS.MAP", "Map\\00.COL", {61, 108}, HOSEST_CAMP_MAP},
    };
    for (const Case& c : cases) {
        // Each exit starts from a fresh entry into the camp, so no case depends on where the one
        // before it led.
        Camp_At(50, {70, 100}, 1);
        c.handler();
        EXPECT_STREQ(g_map_file, c.map);
        EXPECT_STREQ(g_pal_file, c.palette);
        EXPECT_EQ(Hero(), c.hero);
        EXPECT_EQ(g_map_no, c.no);
    }
    // Out on the land the encounters are set; back in the camp there are none.
    Camp_At(50, {70, 100}, 1);
    Event_Hosest_174();
    EXPECT_EQ(g_chmon[CHMON_LIST_START], 95);
    // Runs straight after the exit to the land, with the list still filled, so finding the end
    // mark in the first place proves that this handler emptied it.
    Event_Hosest_173();
    EXPECT_EQ(g_chmon[CHMON_LIST_START], CHMON_END);
}

TEST_F(HosestWorld, TheWayIntoTheCaveSetsItsGround) {
    Camp_At(46, {42, 75}, 1);
    Event_Hosest_210();
    EXPECT_EQ(g_village, 9);
    // Camping is forbidden after this way, whereas the way to Echion leaves it allowed.
    EXPECT_EQ(g_camp_allowed, 0);
    // Checks the table entry and not the handler's work: Hosest's row must hold the same function
    // that these tests call directly.
    EXPECT_EQ(g_enter_functions[HOSEST_VILLAGE], Enter_Hosest);
}

}  // namespace
