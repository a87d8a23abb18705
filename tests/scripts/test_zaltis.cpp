// Zaltis's handlers called directly on the demo data's maps: the ways out
// of the village shut by the story and its two threads, the flags raised
// only from the value the thread has reached, the armed Romi, the lost pet,
// the transfers and their arrival flags, and the maps' set-up by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "scripts/event_table.h"
#include "scripts/zaltis.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

constexpr int ROMI = ZALTIS_ROMI_FLAG;
constexpr int PET = ZALTIS_PET_FLAG;

class ZaltisWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
    }
    // Enters Zaltis at a story step and loads one of its maps, the hero on a
    // tile facing a way.
    void At(int step, const char* layers, Cell hero, int facing) {
        g_story[0] = step;
        Enter_Zaltis();
        Set_Mi2_File(std::string(layers).find("JALS") != std::string::npos ? "Map\\JALS.MI2"
                                                                           : "Map\\SAN0.MI2");
        Set_Map_File(layers);
        Put_Hero(hero, facing);
    }
    void Village_At(int step, Cell hero, int facing = 0) { At(step, "Map\\NON.MAP", hero, facing); }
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
        return {0, 0};
    }
    static std::vector<int> Encounters() {
        std::vector<int> out;
        for (int i = 6; i < CHMON_ENTRIES && g_chmon[i] != CHMON_END; ++i)
            out.push_back(g_chmon[i]);
        return out;
    }
    static void Escapes(int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 0; i < n; ++i) lines.push_back({600 * (i + 1), "tap Escape"});
        Script_Lines(lines);
    }
    static constexpr int SCENE_TAPS = 40;
};

TEST_F(ZaltisWorld, EnterPicksTheArrivalPlainByTheFlagFromStep40) {
    struct Case {
        int step;
        int arrival;
        const char* map;  // null: the caller's map stays
    };
    const Case cases[] = {
        {39, 0, nullptr},         {40, 0, "Map\\NW-3.MAP"}, {50, 1, "Map\\NW3.MAP"},
        {60, 2, "Map\\NW-1.MAP"}, {60, 3, nullptr},
    };
    for (const Case& c : cases) {
        g_village = 0;
        Set_Map_File("Map\\Elam0.MAP");
        g_story[0] = c.step;
        g_flag[ZALTIS_ARRIVAL_FLAG] = c.arrival;
        Enter_Zaltis();
        EXPECT_EQ(g_village, ZALTIS_VILLAGE) << c.step;
        EXPECT_STREQ(g_map_file, c.map ? c.map : "Map\\Elam0.MAP") << c.step << " " << c.arrival;
        if (c.map) {
            EXPECT_EQ(g_map_no, ZALTIS_PLAIN_MAP) << c.step;
        }
    }
}

// The three ways out at step 42 stay shut until both townspeople have been
// heard; at 43 they do nothing; at 54 both must have been heard again.
TEST_F(ZaltisWorld, TheVillageWaysOutFollowTheStoryAndBothThreads) {
    struct Way {
        Handler handler;
        Cell cell, back;
        const char* plain;
        Cell arrival;
        std::vector<int> encounters;
    };
    const Way ways[] = {
        {Event_Zaltis_202, {114, 58}, {113, 57}, "Map\\NW-1.MAP", {19, 120}, {92, 84, 55, 58}},
        {Event_Zaltis_204, {90, 185}, {89, 186}, "Map\\NW-0.MAP", {41, 230}, {92, 84, 55, 58}},
        {Event_Zaltis_207, {13, 146}, {14, 147}, "Map\\NW-3.MAP", {85, 232}, {92, 84}},
    };
    struct Case {
        int step, romi, pet;
        bool out;
    };
    const Case cases[] = {
        {41, 0, 0, true},  {42, 0, 0, false}, {42, 1, 0, false}, {42, 0, 1, false},
        {43, 1, 1, false}, {44, 1, 1, true},  {53, 1, 1, true},  {54, 1, 1, false},
        {54, 2, 1, false}, {54, 1, 2, false}, {54, 2, 2, true},  {55, 2, 2, true},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            g_flag[ROMI] = c.romi;
            g_flag[PET] = c.pet;
            Village_At(c.step, way.cell, 2);
            Set_Encounters("0");
            const int frames = Presents();
            Escapes(4);
            way.handler();
            const std::string what = std::string(way.plain) + " at " + std::to_string(c.step) +
                                     " flags " + std::to_string(c.romi) + std::to_string(c.pet);
            EXPECT_EQ(g_story[0], c.step) << what;
            if (c.out) {
                EXPECT_STREQ(g_map_file, way.plain) << what;
                EXPECT_EQ(Hero(), way.arrival) << what;
                EXPECT_EQ(Encounters(), way.encounters) << what;
                EXPECT_EQ(g_camp_allowed, 1) << what;
            } else {
                EXPECT_STREQ(g_map_file, "Map\\NON.MAP") << what;
                EXPECT_EQ(Hero(), c.step == 43 ? way.cell : way.back) << what;
                EXPECT_EQ(Encounters(), std::vector<int>{}) << what;
                if (c.step == 43) {
                    EXPECT_EQ(Presents(), frames) << what;
                }
            }
        }
    }
}

// With both heard at 42 the first way out leaves the village, walks on and
// makes camp; the camp's talk moves the story to 44, and the way out then
// runs again in the same call, from the camp's return.
TEST_F(ZaltisWorld, LeavingAtStep42WithBothHeardCampsAndGoesOn) {
    g_flag[ROMI] = 1;
    g_flag[PET] = 1;
    Village_At(42, {114, 58}, 2);
    Escapes(SCENE_TAPS);
    Event_Zaltis_202();
    EXPECT_EQ(g_story[0], 44);
    EXPECT_EQ(g_village, ZALTIS_VILLAGE);
    EXPECT_STREQ(g_map_file, "Map\\NW-1.MAP");
    EXPECT_EQ(Hero(), (Cell{19, 120}));
    EXPECT_EQ(Encounters(), (std::vector<int>{92, 84, 55, 58}));
    EXPECT_EQ(g_camp_allowed, 1);
}

// Each thread moves one step at a time, from the value the story expects.
TEST_F(ZaltisWorld, TheThreadsRiseOnlyFromTheValueTheStoryHasReached) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        int flag, before, after;
        bool speaks;
    };
    const Case cases[] = {
        {"the maid sends the party to the gypsies", Event_Zaltis_053, 42, ROMI, 0, 1, true},
        {"the maid says it again", Event_Zaltis_053, 42, ROMI, 1, 1, true},
        {"the maid at 43", Event_Zaltis_053, 43, ROMI, 0, 0, true},
        {"the pet is gone", Event_Zaltis_024, 42, PET, 0, 1, true},
        {"the pet is still gone", Event_Zaltis_024, 42, PET, 1, 1, true},
        {"the reward", Event_Zaltis_024, 54, PET, 1, 2, true},
        {"the reward again", Event_Zaltis_024, 54, PET, 2, 2, true},
        {"the maid at 54 before the first talk", Event_Zaltis_024, 54, PET, 0, 0, false},
        {"Romi will propose", Event_Zaltis_042, 54, ROMI, 1, 2, true},
        {"Romi again", Event_Zaltis_042, 54, ROMI, 2, 2, true},
        {"Romi before the gypsies", Event_Zaltis_042, 54, ROMI, 0, 0, false},
        {"Romi at 53", Event_Zaltis_042, 53, ROMI, 1, 1, false},
    };
    for (const Case& c : cases) {
        g_flag[c.flag] = c.before;
        Village_At(c.step, {60, 165}, 0);
        const int frames = Presents();
        Escapes(4);
        c.handler();
        EXPECT_EQ(g_flag[c.flag], c.after) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
        EXPECT_EQ(Presents() != frames, c.speaks) << c.what;
    }
}

// Townsfolk are silent below 40 and at 41; the signposts that need a side
// answer only from it; the bird does nothing before the maid gives it.
TEST_F(ZaltisWorld, SilentCasesShowNoBox) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        int facing;
        bool speaks;
    };
    const Case cases[] = {
        {"a farmer at 39", Event_Zaltis_016, 39, 0, false},
        {"a farmer at 40", Event_Zaltis_016, 40, 0, true},
        {"a farmer at 41", Event_Zaltis_016, 41, 0, false},
        {"the baker at 41", Event_Zaltis_049, 41, 0, false},
        {"the baker at 70", Event_Zaltis_049, 70, 0, true},
        {"the landowner at 41", Event_Zaltis_047, 41, 0, false},
        {"the signpost 56 from up-right", Event_Zaltis_056, 50, 1, false},
        {"the signpost 56 from down-left", Event_Zaltis_056, 50, 3, false},
        {"the signpost 56 from up-left", Event_Zaltis_056, 50, 0, true},
        {"the signpost 58 from up-right", Event_Zaltis_058, 50, 1, false},
        {"the signpost 58 from down-right", Event_Zaltis_058, 50, 2, true},
        {"the signpost 59 from down-left", Event_Zaltis_059, 50, 3, false},
        {"the signpost 57 from any side", Event_Zaltis_057, 50, 3, true},
        {"the bird before the maid gives it", Event_Zaltis_100, 54, 0, false},
    };
    for (const Case& c : cases) {
        Village_At(c.step, {60, 165}, c.facing);
        const int frames = Presents();
        Escapes(2);
        c.handler();
        EXPECT_EQ(Presents() != frames, c.speaks) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
    }
}

// The armed Romi tests no step: every word with him moves the story on, and
// he runs off and is hidden from whichever side he is met.
TEST_F(ZaltisWorld, TheArmedRomiMovesTheStoryEveryTimeAndRunsOff) {
    for (int facing = 0; facing < 4; ++facing) {
        At(44, "Map\\NW4.MAP", {78, 227}, facing);
        ASSERT_EQ(Actor(23), (Cell{78, 226})) << facing;
        Escapes(SCENE_TAPS);
        Event_Zaltis_023();
        EXPECT_EQ(g_story[0], 45) << facing;
        EXPECT_EQ(Actor(23), (Cell{0, 0})) << facing;
        EXPECT_EQ(Hero().r, 227) << facing;
    }
    At(47, "Map\\NW4.MAP", {78, 227}, 1);
    Escapes(SCENE_TAPS);
    Event_Zaltis_023();
    EXPECT_EQ(g_story[0], 48);
}

// The way to the Love tree shows the armed Romi on his round at 44 only;
// the way down from it starts the second camp at 45.
TEST_F(ZaltisWorld, TheLoveTreeWays) {
    for (int step : {43, 44, 45}) {
        At(step, "Map\\NW-0.MAP", {52, 21}, 1);
        Event_Zaltis_171();
        EXPECT_STREQ(g_map_file, "Map\\NW4.MAP") << step;
        EXPECT_EQ(Hero(), (Cell{73, 232})) << step;
        EXPECT_EQ(Actor(23) == (Cell{0, 0}), step != 44) << step;
        EXPECT_EQ(g_npc[23].path_len > 0, step == 44) << step;
    }
    At(45, "Map\\NW4.MAP", {73, 235}, 2);
    Escapes(SCENE_TAPS);
    Event_Zaltis_172();
    // The camp's return loads the map again by its layer file's name.
    EXPECT_EQ(std::string(g_map_file).substr(0, 11), "Map\\NW-0.MA");
    EXPECT_EQ(Hero(), (Cell{56, 29}));
    EXPECT_GE(g_story[0], 46);
    At(46, "Map\\NW4.MAP", {73, 235}, 2);
    Event_Zaltis_172();
    EXPECT_EQ(Hero(), (Cell{52, 25}));
    EXPECT_EQ(g_story[0], 46);
}

// The lost pet: only at 54 with both threads at 2; the party ends in the
// village with the bird, the story at 55.
TEST_F(ZaltisWorld, ThePetIsBroughtBackOnlyWhenBothThreadsAreDone) {
    struct Case {
        Handler handler;
        Cell cell;
    };
    const Case cells[] = {{Event_Zaltis_174, {68, 125}}, {Event_Zaltis_175, {69, 126}}};
    for (const Case& c : cells) {
        g_flag[ROMI] = 2;
        g_flag[PET] = 1;
        At(54, "Map\\NW4.MAP", c.cell, 0);
        EXPECT_EQ(Actor(30), (Cell{0, 0}));  // not found before the reward is promised
        c.handler();
        EXPECT_EQ(g_story[0], 54);
        EXPECT_EQ(Hero(), c.cell);

        g_flag[PET] = 2;
        At(54, "Map\\NW4.MAP", c.cell, 0);
        EXPECT_EQ(Actor(30), (Cell{70, 123}));
        Set_Encounters("92 84");
        Escapes(SCENE_TAPS);
        c.handler();
        EXPECT_EQ(g_story[0], 55);
        EXPECT_STREQ(g_map_file, "Map\\NON.MAP");
        EXPECT_EQ(Hero(), (Cell{50, 161}));
        EXPECT_EQ(Encounters(), std::vector<int>{});
        EXPECT_EQ(g_camp_allowed, 0);
    }
}

// The set-up of each map by step: who is shown, hidden or on his round.
TEST_F(ZaltisWorld, TheSetUpShowsEachActorAtItsSteps) {
    struct Case {
        const char* map;
        int step, romi, pet;
        int slot;
        bool shown;
    };
    const Case cases[] = {
        {"Map\\NON.MAP", 53, 2, 2, 100, false}, {"Map\\NON.MAP", 54, 2, 2, 100, true},
        {"Map\\NON.MAP", 55, 2, 2, 100, false}, {"Map\\NON.MAP", 41, 0, 0, 30, true},
        {"Map\\NON.MAP", 42, 0, 0, 30, false},  {"Map\\NON.MAP", 54, 2, 2, 30, false},
        {"Map\\NON.MAP", 55, 2, 2, 30, true},   {"Map\\NW-1.MAP", 54, 2, 2, 100, false},
        {"Map\\NW-1.MAP", 55, 2, 2, 100, true}, {"Map\\NW4.MAP", 43, 0, 0, 23, false},
        {"Map\\NW4.MAP", 44, 0, 0, 23, true},   {"Map\\NW4.MAP", 45, 0, 0, 23, false},
        {"Map\\NW4.MAP", 53, 2, 2, 30, false},  {"Map\\NW4.MAP", 54, 2, 1, 30, false},
        {"Map\\NW4.MAP", 54, 2, 2, 30, true},   {"Map\\NW4.MAP", 55, 2, 2, 30, false},
        {"Map\\JALS.MAP", 41, 0, 0, 42, true},  {"Map\\JALS.MAP", 42, 0, 0, 42, false},
        {"Map\\JALS.MAP", 53, 0, 0, 42, false}, {"Map\\JALS.MAP", 54, 1, 0, 42, true},
    };
    for (const Case& c : cases) {
        g_flag[ROMI] = c.romi;
        g_flag[PET] = c.pet;
        At(c.step, c.map, {60, 165}, 0);
        const std::string what = std::string(c.map) + " at " + std::to_string(c.step) + " slot " +
                                 std::to_string(c.slot);
        EXPECT_EQ(Actor(c.slot) != (Cell{0, 0}), c.shown) << what;
        // A second run changes nothing.
        const Cell before = Actor(c.slot);
        Setup_Zaltis_Map();
        EXPECT_EQ(Actor(c.slot), before) << what;
    }
}

TEST_F(ZaltisWorld, TheWayToSanLowersTheFlagsAndGivesALongerListAfterItsFirstUse) {
    g_flag[97] = 1;
    g_flag[ZALTIS_ARRIVAL_FLAG] = 1;
    At(29, "Map\\NW-3.MAP", {13, 171}, 0);
    Event_Zaltis_205();
    EXPECT_EQ(g_flag[97], 0);
    EXPECT_EQ(g_flag[ZALTIS_ARRIVAL_FLAG], 0);
    EXPECT_EQ(g_flag[99], 0);
    EXPECT_EQ(g_village, ZALTIS_VILLAGE);  // too early in the story: nobody moves

    const std::vector<int> first{41, 42, 73, 43, 34, 63};
    std::vector<int> later = first;
    later.push_back(56);
    for (const std::vector<int>& list : {first, later}) {
        At(50, "Map\\NW-3.MAP", {13, 171}, 0);
        Event_Zaltis_205();
        EXPECT_EQ(g_village, 6);
        EXPECT_EQ(g_flag[99], 1);
        EXPECT_EQ(Encounters(), list);
    }
}

TEST_F(ZaltisWorld, TheWayToEnsierWaitsForTheBird) {
    struct Case {
        int step, romi, pet;
    };
    const Case refused[] = {{53, 1, 1}, {54, 1, 2}, {54, 2, 1}, {54, 2, 2}};
    for (const Case& c : refused) {
        g_flag[ROMI] = c.romi;
        g_flag[PET] = c.pet;
        g_flag[97] = 1;
        At(c.step, "Map\\NW-1.MAP", {44, 237}, 3);
        Escapes(2);
        Event_Zaltis_173();
        EXPECT_EQ(g_flag[97], 0) << c.step;
        EXPECT_EQ(g_village, ZALTIS_VILLAGE) << c.step;
        EXPECT_EQ(Hero(), (Cell{45, 236})) << c.step;  // one cell back up-right
    }
    At(55, "Map\\NW-1.MAP", {44, 237}, 3);
    Event_Zaltis_173();
    EXPECT_EQ(g_village, 11);
    EXPECT_EQ(Encounters(), (std::vector<int>{40, 40, 34}));
    EXPECT_EQ(g_camp_allowed, 1);
}

TEST_F(ZaltisWorld, TheWayToEchionLowersItsArrivalFlag) {
    g_flag[97] = 1;
    At(50, "Map\\MW-02.MAP", {116, 115}, 1);
    Event_Zaltis_170();
    EXPECT_EQ(g_flag[97], 0);
    EXPECT_EQ(g_village, 7);
    EXPECT_EQ(Encounters(), (std::vector<int>{86, 86, 94, 72, 72, 47, 47}));
}

// Doors and exits land the hero on free cells of the map they name.
TEST_F(ZaltisWorld, DoorsAndExitsPutTheHeroOnTheirMaps) {
    struct Case {
        Handler handler;
        const char* from;
        const char* to;
        Cell hero;
    };
    const Case cases[] = {
        {Event_Zaltis_210, "Map\\NON.MAP", "Map\\JALS.MAP", {62, 91}},
        {Event_Zaltis_219, "Map\\NON.MAP", "Map\\JALS.MAP", {31, 136}},
        {Event_Zaltis_214, "Map\\JALS.MAP", "Map\\NON.MAP", {36, 155}},
        {Event_Zaltis_221, "Map\\JALS.MAP", "Map\\JALS.MAP", {64, 133}},
        {Event_Zaltis_203, "Map\\NW-1.MAP", "Map\\NON.MAP", {110, 57}},
        {Event_Zaltis_183, "Map\\NW3.MAP", "Map\\MW-01.MAP", {17, 170}},
        {Event_Zaltis_182, "Map\\MW-02.MAP", "Map\\NW-2.MAP", {112, 141}},
    };
    for (const Case& c : cases) {
        At(50, c.from, {60, 165}, 1);
        c.handler();
        EXPECT_STREQ(g_map_file, c.to) << c.to;
        EXPECT_EQ(Hero(), c.hero) << c.to;
        EXPECT_EQ(Get_Layer_At(WALL, c.hero.c, c.hero.r), 0) << c.to;
    }
}

}  // namespace
