// Laconia's handlers called directly on the demo data's maps: the arrival
// road by story step and arrival flag, the set-up by map and step, the
// story scenes at their steps and only there, the apprentices' shows by
// facing and show counter, the ways the story keeps shut, the transfers
// and their arrival flags, and the signposts read only from their fronts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "field/map_registry.h"
#include "platform/cd/cd.h"
#include "scripts/event_table.h"
#include "scripts/laconia.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

constexpr Cell HIDDEN{0, 0};

class LaconiaWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
    }
    // Enters Laconia at a story step, then loads a map, the hero on a tile
    // facing a way.
    void At(int step, const char* tiles, const char* layers, const char* palette, Cell hero,
            int facing) {
        g_story[0] = step;
        g_flag[3] = 1;
        Enter_Laconia();
        Set_Mi2_File(tiles);
        Set_Map_File(layers);
        Set_Col_File(palette);
        Put_Hero(hero, facing);
    }
    void City_At(int step, Cell hero = {60, 60}, int facing = 1) {
        At(step, "Map\\LAC0.MI2", "Map\\LAC0.MAP", "Map\\LACO.COL", hero, facing);
    }
    void Walls_At(int step, Cell hero = {60, 120}, int facing = 1) {
        At(step, "Map\\LAC1.MI2", "Map\\LAC1.MAP", "Map\\LACO.COL", hero, facing);
    }
    void Halls_At(int step, Cell hero = {90, 34}, int facing = 1) {
        At(step, "Map\\LAI0.MI2", "Map\\LAI0.MAP", "Map\\01.COL", hero, facing);
    }
    void Rooms_At(int step, Cell hero = {40, 212}, int facing = 1) {
        At(step, "Map\\LAI1.MI2", "Map\\LAI1.MAP", "Map\\wat01.COL", hero, facing);
    }
    void Road_At(int step, const char* layers, Cell hero = {60, 120}, int facing = 1) {
        At(step, "Map\\LA-1.MI2", layers, "Map\\LACO.COL", hero, facing);
    }
    static void Put_Hero(Cell hero, int facing) {
        const std::string line = "C0 X" + std::to_string(hero.c) + " Y" + std::to_string(hero.r) +
                                 " D" + std::to_string(facing + 1);
        Place_Cast(line.c_str());
        g_talk_dir = facing;
    }
    static Cell Hero() { return {g_npc[HERO_SLOT].x / 32, g_npc[HERO_SLOT].y / 16}; }
    // Where the map holds an actor (its left cell); 0, 0 when hidden.
    static Cell Actor(int slot) {
        for (int c = 0; c < MAP_COLUMNS; ++c)
            for (int r = 0; r < MAP_ROWS; ++r)
                if (Get_Layer_At(EVENT, c, r) == slot && Get_Layer_At(SPRITE, c, r) != 0)
                    return {c, r};
        return HIDDEN;
    }
    static std::vector<int> Encounters(int n) {
        return std::vector<int>(g_chmon + 6, g_chmon + 6 + n);
    }
    // Taps Escape every 600 ms for the boxes a handler will show.
    static void Escapes(int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 0; i < n; ++i) lines.push_back({600 * (i + 1), "tap Escape"});
        Script_Lines(lines);
    }
    static constexpr int SCENE_TAPS = 60;
};

TEST_F(LaconiaWorld, TheRowTheEnterFunctionAndTheSetUpAreLaconias) {
    EXPECT_EQ(g_enter_functions[LACONIA_VILLAGE], Enter_Laconia);
    EXPECT_EQ(g_map_registry[LACONIA_VILLAGE].setup, Setup_Laconia_Map);
    for (int e = 0; e < EVENTS_PER_ROW; ++e)
        EXPECT_EQ(g_event_handlers[LACONIA_VILLAGE][e], g_laconia_events[e]) << e;
}

// From step 20 the party arrives on the road toward Seasite with FLAG 3 at
// 0 or 1, on the road toward Geris with 2 from step 24; otherwise no map.
TEST_F(LaconiaWorld, TheArrivalRoadFollowsTheStoryAndTheArrivalFlag) {
    struct Case {
        int step, flag;
        const char* map;  // empty: no map set
    };
    const Case cases[] = {
        {19, 0, ""}, {20, 0, "Map\\LA-0.MAP"}, {20, 1, "Map\\LA-0.MAP"},
        {23, 2, ""}, {24, 2, "Map\\LA-2.MAP"}, {40, 1, "Map\\LA-0.MAP"},
        {30, 3, ""},
    };
    for (const Case& c : cases) {
        g_map_file[0] = 0;
        g_village = 0;
        g_story[0] = c.step;
        g_flag[3] = c.flag;
        Enter_Laconia();
        EXPECT_EQ(g_village, LACONIA_VILLAGE);
        EXPECT_STREQ(g_map_file, c.map) << c.step << " " << c.flag;
        if (*c.map) {
            EXPECT_EQ(g_map_no, LACONIA_ROAD_MAP);
            EXPECT_EQ(g_war, 6);
        }
    }
}

// The city's theme until step 63, the palace's and the roads' another; all
// switch to the late-game track at 64.
TEST_F(LaconiaWorld, EachMapRequestsItsTrackByStep) {
    struct Case {
        const char* tiles;
        const char* layers;
        int step;
        int track;
    };
    const Case cases[] = {
        {"Map\\LAC0.MI2", "Map\\LAC0.MAP", 21, 36}, {"Map\\LAC0.MI2", "Map\\LAC0.MAP", 64, 24},
        {"Map\\LAC1.MI2", "Map\\LAC1.MAP", 63, 36}, {"Map\\LAI0.MI2", "Map\\LAI0.MAP", 22, 35},
        {"Map\\LAI1.MI2", "Map\\LAI1.MAP", 64, 24}, {"Map\\LA-1.MI2", "Map\\LA-1.MAP", 24, 35},
        {"Map\\LA-2.MI2", "Map\\LA-2.MAP", 70, 24},
    };
    for (const Case& c : cases) {
        g_story[0] = c.step;
        g_flag[3] = 3;
        Enter_Laconia();
        Play_Cd_Track("77");
        Set_Mi2_File(c.tiles);
        Set_Map_File(c.layers);
        EXPECT_EQ(g_cd_track, c.track) << c.layers << " at " << c.step;
    }
}

TEST_F(LaconiaWorld, TheSetUpParksTheCarriageUntilTheTravelMenuOpens) {
    City_At(54);
    EXPECT_EQ(Actor(100), HIDDEN);
    City_At(55);
    EXPECT_NE(Actor(100), HIDDEN);
    // The carriage does nothing before the menu opens.
    City_At(54);
    const int frames = Presents();
    Event_Laconia_100();
    EXPECT_EQ(Presents(), frames);
    // Running the set-up again gives the same map.
    Halls_At(22);
    const Cell chief = Actor(25);
    ASSERT_NE(chief, HIDDEN);
    Setup_Laconia_Map();
    EXPECT_EQ(Actor(25), chief);
}

// A scene, a blocked way or a line whose step does not match does nothing:
// no box, no frame, no move, no change of the story or the map.
TEST_F(LaconiaWorld, HandlersAtTheWrongStepOrFacingDoNothing) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        int facing;
    };
    const Case cases[] = {
        {"the gate knight's scene after it", Event_Laconia_056, 21, 1},
        {"the throne room's door before the reward", Event_Laconia_150, 20, 1},
        {"the side door before the reward", Event_Laconia_139, 20, 1},
        {"the prison before the letter", Event_Laconia_025, 21, 1},
        {"the prison guard asleep", Event_Laconia_028, 22, 1},
        {"the wrong way from step 24", Event_Laconia_134, 24, 1},
        {"the signpost from the side", Event_Laconia_210, 24, 1},
        {"the signpost from behind", Event_Laconia_213, 24, 3},
        {"the wind apprentice before his day", Event_Laconia_067, 20, 1},
        {"the king before step 22", Event_Laconia_029, 21, 1},
    };
    for (const Case& c : cases) {
        Halls_At(c.step, {90, 34}, c.facing);
        const int frames = Presents();
        const std::string map = g_map_file;
        c.handler();
        EXPECT_EQ(Presents(), frames) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
        EXPECT_EQ(Hero(), (Cell{90, 34})) << c.what;
        EXPECT_EQ(g_map_file, map) << c.what;
    }
}

// Step 20: through the gate into the city, where no battles come and no
// camp is allowed.
TEST_F(LaconiaWorld, TheGateKnightLetsThePartyIntoTheCity) {
    Walls_At(20, {104, 63}, 1);
    Set_Encounters("70 54 46 68 64");
    Set_Camp_Allowed("1");
    Escapes(SCENE_TAPS);
    Event_Laconia_056();
    EXPECT_EQ(g_story[0], 21);
    EXPECT_STREQ(g_map_file, "Map\\LAC0.MAP");
    EXPECT_EQ(g_map_no, LACONIA_CITY_MAP);
    EXPECT_EQ(Hero(), (Cell{24, 209}));
    EXPECT_EQ(g_bat, 0);
    EXPECT_EQ(g_camp_allowed, 0);
}

// Step 21: the reward is announced but the purse does not change; Hiram
// leaves the scene and the palace's theme comes back.
TEST_F(LaconiaWorld, TheRewardSceneLeavesTheMoneyAlone) {
    Halls_At(21, {90, 22}, 1);
    g_money = 321;
    Escapes(SCENE_TAPS);
    Event_Laconia_150();
    EXPECT_EQ(g_story[0], 22);
    EXPECT_EQ(g_money, 321);
    EXPECT_STREQ(g_map_file, "Map\\LAI1.MAP");
    EXPECT_EQ(g_hero_visible, 1);
    EXPECT_EQ(Actor(1), HIDDEN);
    EXPECT_EQ(g_cd_track, 35);
    // From step 22 the same door is only the way into the throne room.
    Halls_At(22, {90, 22}, 1);
    Event_Laconia_150();
    EXPECT_EQ(g_story[0], 22);
    EXPECT_EQ(Hero(), (Cell{49, 48}));
}

// Step 22: the chief's letter; afterwards he only thanks the party, and
// the scene never plays twice.
TEST_F(LaconiaWorld, ThePoacherChiefGivesTheLetterOnce) {
    Halls_At(22, {77, 98}, 1);
    Escapes(SCENE_TAPS);
    Event_Laconia_025();
    EXPECT_EQ(g_story[0], 23);
    EXPECT_EQ(Actor(1), HIDDEN);
    for (int step : {23, 24}) {
        Halls_At(step, {77, 98}, 1);
        Escapes(2);
        const int frames = Presents();
        Event_Laconia_025();
        EXPECT_GT(Presents(), frames) << step;
        EXPECT_EQ(g_story[0], step);
    }
}

// The gate in the walls by step: out at 20 and from 24, held inside at 21
// and 22, and at 23 Hiram's proposal moves the story on exactly once.
TEST_F(LaconiaWorld, TheGateInTheWallsFollowsTheStory) {
    struct Case {
        int step;
        bool out;
        int step_after;
    };
    const Case cases[] = {
        {20, true, 20}, {21, false, 21}, {22, false, 22}, {23, true, 24}, {24, true, 24}};
    for (const Case& c : cases) {
        City_At(c.step, {24, 211}, 2);
        Set_Encounters("0");
        Set_Camp_Allowed("0");
        Escapes(SCENE_TAPS);
        Event_Laconia_206();
        EXPECT_EQ(g_story[0], c.step_after) << c.step;
        if (c.out) {
            EXPECT_STREQ(g_map_file, "Map\\LAC1.MAP") << c.step;
            EXPECT_EQ(Encounters(6), (std::vector<int>{70, 54, 46, 68, 64, 255})) << c.step;
            EXPECT_EQ(g_camp_allowed, 1) << c.step;
            EXPECT_EQ(Actor(1), HIDDEN) << c.step;
            if (c.step != 23) {
                EXPECT_EQ(Hero(), (Cell{104, 63})) << c.step;
            }
        } else {
            EXPECT_STREQ(g_map_file, "Map\\LAC0.MAP") << c.step;
            EXPECT_EQ(g_bat, 0) << c.step;
            EXPECT_NE(Hero(), (Cell{24, 211})) << c.step;  // stepped back
        }
    }
}

// The water apprentice's show counts only when Hiram can run up (the hero
// facing up-left or up-right); from the other sides it plays again at
// every examine. Either way the map comes back in 8 bits.
TEST_F(LaconiaWorld, TheWaterShowCountsOnlyFromTheFront) {
    const int counted[4] = {1, 1, 0, 0};
    for (int facing = 0; facing < 4; ++facing) {
        Rooms_At(22, {31, 208}, facing);
        g_flag[33] = 0;
        const Cell apprentice = Actor(65);
        Escapes(SCENE_TAPS);
        Event_Laconia_065();
        EXPECT_EQ(g_flag[33], counted[facing]) << facing;
        // The layers come back from their file: the same room, the same
        // figures.
        EXPECT_EQ(g_map_no, LACONIA_PALACE_MAP) << facing;
        EXPECT_EQ(Actor(65), apprentice) << facing;
        EXPECT_EQ(Actor(1), HIDDEN) << facing;
        EXPECT_EQ(g_cd_track, 35) << facing;
    }
    // His remark after the wind show raises the counter once.
    Rooms_At(22, {31, 208}, 1);
    g_flag[33] = 2;
    Escapes(2);
    Event_Laconia_065();
    EXPECT_EQ(g_flag[33], 3);
    Escapes(2);
    Event_Laconia_065();
    EXPECT_EQ(g_flag[33], 3);
}

// The wind show plays only after the water show, with the hero facing
// up-right or down-right.
TEST_F(LaconiaWorld, TheWindShowNeedsTheWaterShowAndTheRightSide) {
    struct Case {
        int flag, facing, flag_after;
    };
    const Case cases[] = {{0, 1, 0}, {1, 0, 1}, {1, 3, 1}, {1, 1, 2},
                          {1, 2, 2}, {2, 1, 2}, {3, 2, 3}};
    for (const Case& c : cases) {
        Rooms_At(22, {92, 42}, c.facing);
        g_flag[33] = c.flag;
        Escapes(SCENE_TAPS);
        Event_Laconia_067();
        EXPECT_EQ(g_flag[33], c.flag_after) << c.flag << " " << c.facing;
        EXPECT_EQ(Actor(1), HIDDEN) << c.flag << " " << c.facing;
    }
    // At step 21 he only names his temple.
    Rooms_At(21, {92, 42}, 1);
    g_flag[33] = 1;
    Escapes(2);
    Event_Laconia_067();
    EXPECT_EQ(g_flag[33], 1);
}

// The ways the story keeps shut push the hero back only at their steps.
TEST_F(LaconiaWorld, ShutWaysTurnTheHeroBackAtTheirSteps) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        bool pushed;
    };
    const Case cases[] = {
        {"the prison at 21", Event_Laconia_028, 21, true},
        {"the prison at 22", Event_Laconia_028, 22, false},
        {"the wrong way at 23", Event_Laconia_134, 23, true},
        {"the wrong way at 24", Event_Laconia_134, 24, false},
        {"the locked side door", Event_Laconia_139, 21, true},
        {"Geris's road at 23", Event_Laconia_233, 23, true},
    };
    for (const Case& c : cases) {
        Road_At(c.step, "Map\\LA-1.MAP", {60, 120}, 1);
        Escapes(2);
        c.handler();
        EXPECT_EQ(Hero() != (Cell{60, 120}), c.pushed) << c.what;
        EXPECT_STREQ(g_map_file, "Map\\LA-1.MAP") << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
    }
}

// South to Geris from step 24: Geris's side flag is lowered every time.
TEST_F(LaconiaWorld, TheRoadToGerisOpensAtStep24) {
    Road_At(23, "Map\\LA-2.MAP");
    g_flag[35] = 1;
    Escapes(2);
    Event_Laconia_233();
    EXPECT_EQ(g_flag[35], 0);
    EXPECT_EQ(g_village, LACONIA_VILLAGE);
    Road_At(24, "Map\\LA-2.MAP");
    g_flag[35] = 1;
    Set_Camp_Allowed("0");
    Event_Laconia_233();
    EXPECT_EQ(g_flag[35], 0);
    EXPECT_EQ(g_village, 4);
    EXPECT_EQ(Hero(), (Cell{25, 38}));
    EXPECT_EQ(Encounters(6), (std::vector<int>{93, 61, 71, 74, 85, 255}));
    EXPECT_EQ(g_camp_allowed, 1);
}

// Back to Seasite: FLAG 3 leaves at 1 whatever side the party last came
// from, unless it was above 2; below step 20 only the lowering happens.
TEST_F(LaconiaWorld, TheWayToSeasiteSetsTheArrivalFlag) {
    struct Case {
        int step, flag_before, flag_after;
        bool goes;
    };
    const Case cases[] = {
        {20, 0, 1, true}, {20, 1, 1, true}, {24, 2, 1, true}, {24, 3, 2, false}, {19, 1, 0, false},
    };
    for (const Case& c : cases) {
        Road_At(c.step, "Map\\LA-0.MAP");
        g_flag[3] = c.flag_before;
        Set_Encounters("0");
        Event_Laconia_238();
        EXPECT_EQ(g_flag[3], c.flag_after) << c.flag_before;
        EXPECT_EQ(g_village, c.goes ? 2 : LACONIA_VILLAGE) << c.flag_before;
        if (c.goes) {
            EXPECT_EQ(Hero(), (Cell{110, 229})) << c.flag_before;
            EXPECT_EQ(Encounters(8), (std::vector<int>{57, 75, 88, 68, 81, 64, 93, 255}));
        } else {
            EXPECT_EQ(Hero(), (Cell{60, 120})) << c.flag_before;
            EXPECT_EQ(g_bat, 0) << c.flag_before;
        }
    }
}

// The exits load the map of their room: the palette picks the room, the
// registry the sub-map, and the hero stands where the way leads.
TEST_F(LaconiaWorld, ExitsLeadToTheirRooms) {
    struct Case {
        Handler handler;
        const char* layers;
        const char* palette;
        int no;
        Cell hero;
    };
    const Case cases[] = {
        {Event_Laconia_141, "Map\\LAI0.MAP", "Map\\01.COL", LACONIA_PALACE_MAP, {98, 29}},
        {Event_Laconia_157, "Map\\LAI0.MAP", "Map\\prison01.COL", LACONIA_PALACE_MAP, {77, 98}},
        {Event_Laconia_149, "Map\\LAI1.MAP", "Map\\wat01.COL", LACONIA_PALACE_MAP, {31, 214}},
        {Event_Laconia_207, "Map\\LAC0.MAP", "Map\\LACO.COL", LACONIA_CITY_MAP, {24, 209}},
        {Event_Laconia_209, "Map\\LAC1.MAP", "Map\\LACO.COL", LACONIA_CITY_MAP, {84, 231}},
        {Event_Laconia_208, "Map\\LA-2.MAP", "Map\\LACO.COL", LACONIA_ROAD_MAP, {23, 160}},
    };
    for (const Case& c : cases) {
        City_At(24);
        c.handler();
        EXPECT_STREQ(g_map_file, c.layers) << c.layers;
        EXPECT_STREQ(g_pal_file, c.palette) << c.palette;
        EXPECT_EQ(g_map_no, c.no) << c.layers;
        EXPECT_EQ(Hero(), c.hero) << c.palette;
    }
    // Into the city no camp is allowed.
    Walls_At(24);
    Set_Camp_Allowed("1");
    Event_Laconia_207();
    EXPECT_EQ(g_camp_allowed, 0);
}

// Signposts read only with the hero facing up-left or down-right.
TEST_F(LaconiaWorld, SignpostsReadFromTheirFronts) {
    const bool reads[4] = {true, false, true, false};
    for (int facing = 0; facing < 4; ++facing) {
        Road_At(24, "Map\\LA-1.MAP", {60, 120}, facing);
        Escapes(1);
        const int frames = Presents();
        Event_Laconia_212();
        EXPECT_EQ(Presents() > frames, reads[facing]) << facing;
    }
}

}  // namespace
