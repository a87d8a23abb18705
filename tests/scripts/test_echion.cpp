// Echion's handlers called directly on the demo data's maps: the arrival
// map by the arrival flag, the quarrel that keeps the party in the village
// until two people have spoken, the scenes that run once, the news told
// only from two sides, the ways the story shuts, the shop and the vehicle
// by step, the transfers, and the maps' set-up by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "platform/cd/cd.h"
#include "scripts/echion.h"
#include "scripts/event_table.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

class EchionWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
    }
    // Enters Echion at a story step and goes to one of its maps.
    void Village_At(int step, Cell hero, int facing) {
        g_story[0] = step;
        Enter_Echion();
        Set_Mi2_File("Map\\MOK.MI2");
        Set_Map_File("Map\\MOK.MAP");
        Set_Col_File("Map\\M-DOOR.COL");
        Put_Hero(hero, facing);
    }
    void Interiors_At(int step, Cell hero, int facing) {
        g_story[0] = step;
        Enter_Echion();
        Set_Mi2_File("Map\\MOKI.MI2");
        Set_Map_File("Map\\MOKI.MAP");
        Set_Col_File("Map\\6-01.COL");
        Put_Hero(hero, facing);
    }
    void Wilds_At(int step, const char* layers, Cell hero, int facing) {
        g_story[0] = step;
        Enter_Echion();
        Set_Mi2_File("Map\\MW-02.MI2");
        Set_Map_File(layers);
        Set_Col_File("Map\\M-DOOR.COL");
        Put_Hero(hero, facing);
    }
    static void Put_Hero(Cell hero, int facing) {
        const std::string line = "C0 X" + std::to_string(hero.c) + " Y" + std::to_string(hero.r) +
                                 " D" + std::to_string(facing + 1);
        Place_Cast(line.c_str());
        g_talk_dir = facing;
    }
    static Cell Hero() { return {g_npc[HERO_SLOT].x / 32, g_npc[HERO_SLOT].y / 16}; }
    // Where the map holds an actor (its left cell); 0, 0 when hidden.
    static bool Shown(int slot) { return !(Actor(slot) == Cell{0, 0}); }
    static Cell Actor(int slot) {
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c)
                if (Get_Layer_At(EVENT, c, r) == slot && Get_Layer_At(SPRITE, c, r) != 0)
                    return {c, r};
        return {0, 0};
    }
    // The layers' name without folder and extension, however the map was
    // loaded (a saved game keeps its own spelling).
    static std::string Layers() { return Layers_Of(g_map_file); }
    static std::string Layers_Of(const std::string& path) {
        const size_t slash = path.rfind('\\') + 1, dot = path.rfind('.');
        return path.substr(slash, dot - slash);
    }
    static std::vector<int> Encounters() {
        std::vector<int> ids;
        for (int i = CHMON_LIST_START; i < CHMON_ENTRIES && g_chmon[i] != CHMON_END; ++i)
            ids.push_back(g_chmon[i]);
        return ids;
    }
    static void Escapes(int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 1; i <= n; ++i) lines.push_back({600 * i, "tap Escape"});
        Script_Lines(lines);
    }
    static constexpr int SCENE_TAPS = 12;
    // The camp's scene, its closing line and its save point; the taps left
    // over land on no box.
    static constexpr int CAMP_TAPS = 160;
};

const std::vector<int> NEAR_WILDS = {83, 83, 69, 72, 72, 47, 47, 56};

TEST_F(EchionWorld, TheArrivalMapFollowsTheFlagFromStep40) {
    struct Case {
        int step, flag97;
        const char* map;  // null: no map loaded
        int war;
    };
    const Case cases[] = {
        {39, 0, nullptr, 0},         {40, 0, "Map\\MW3.MAP", 18}, {40, 1, "Map\\MW8.MAP", 17},
        {60, 1, "Map\\MW8.MAP", 17}, {45, 2, nullptr, 0},
    };
    for (const Case& c : cases) {
        g_map_file[0] = 0;
        g_war = 0;
        g_village = 0;
        g_story[0] = c.step;
        g_flag[97] = c.flag97;
        Enter_Echion();
        EXPECT_EQ(g_village, ECHION_VILLAGE);
        EXPECT_STREQ(g_map_file, c.map ? c.map : "") << c.step << " " << c.flag97;
        EXPECT_EQ(g_war, c.war) << c.step << " " << c.flag97;
        if (c.map) {
            EXPECT_EQ(g_map_no, ECHION_WILDS_MAP);
        }
    }
}

TEST_F(EchionWorld, AtStep40LeavingWaitsForTheWifeAndTheHerder) {
    struct Case {
        Handler way;
        Cell at;
        Cell back;  // one cell back into the village
    };
    const Case cases[] = {{Event_Echion_210, {115, 185}, {114, 184}},
                          {Event_Echion_214, {20, 203}, {21, 202}}};
    for (const Case& c : cases) {
        g_flag[90] = g_flag[91] = 0;
        Village_At(40, c.at, 2);
        // Neither has spoken, then only the wife has.
        for (int heard = 0; heard < 2; ++heard) {
            Put_Hero(c.at, 2);
            Escapes(2);
            c.way();
            EXPECT_EQ(Hero(), c.back) << heard;
            EXPECT_STREQ(g_map_file, "Map\\MOK.MAP");
            EXPECT_EQ(g_story[0], 40);
            Escapes(2);
            Event_Echion_025();  // the wife, twice: the flag is raised once
            Escapes(2);
            Event_Echion_025();
        }
        EXPECT_EQ(g_flag[90], 1);
        Escapes(2);
        Event_Echion_032();
        Escapes(2);
        Event_Echion_032();
        EXPECT_EQ(g_flag[91], 1);
    }
}

TEST_F(EchionWorld, TheQuarrelsWayOutCampsOnceThenIsAPlainExit) {
    struct Case {
        Handler way;
        const char* map;
        Cell arrive;  // the placement, before the walk of the scene
        Cell walked;
    };
    const Case cases[] = {{Event_Echion_210, "Map\\MW6.MAP", {17, 46}, {18, 47}},
                          {Event_Echion_214, "Map\\MW7.MAP", {27, 22}, {26, 23}}};
    for (const Case& c : cases) {
        g_flag[90] = g_flag[91] = 1;
        Village_At(40, {60, 150}, 2);
        Escapes(CAMP_TAPS);
        c.way();
        // The handler raised the step; the camp scene may raise it again.
        EXPECT_GE(g_story[0], 41) << c.map;
        EXPECT_EQ(g_village, ECHION_VILLAGE);
        EXPECT_EQ(Layers(), Layers_Of(c.map));
        EXPECT_EQ(Hero(), c.walked) << c.map;
        EXPECT_EQ(Actor(1), (Cell{0, 0})) << "Hiram walked off";
        EXPECT_EQ(Actor(2), (Cell{0, 0})) << "Rita walked off";
        EXPECT_EQ(Encounters(), NEAR_WILDS);
        EXPECT_EQ(g_camp_allowed, 1);

        // Afterwards the same tile, without a scene, at every step but 53.
        for (int step : {41, 52, 54, 70}) {
            Village_At(step, {60, 150}, 2);
            g_camp_allowed = 0;
            const int frames = Presents();
            c.way();
            EXPECT_EQ(g_story[0], step);
            EXPECT_STREQ(g_map_file, c.map);
            EXPECT_EQ(Hero(), c.arrive) << step;
            EXPECT_EQ(g_camp_allowed, 1);
            EXPECT_GT(Presents(), frames);  // the fade
        }
    }
}

TEST_F(EchionWorld, AtStep53TheWaysOutTurnThePartyBack) {
    struct Case {
        Handler way;
        Cell at, back;
    };
    const Case cases[] = {{Event_Echion_210, {115, 185}, {114, 184}},
                          {Event_Echion_214, {20, 203}, {21, 202}},
                          {Event_Echion_179, {13, 121}, {14, 120}}};
    for (const Case& c : cases) {
        Village_At(53, c.at, 3);
        Escapes(2);
        c.way();
        EXPECT_EQ(Hero(), c.back);
        EXPECT_STREQ(g_map_file, "Map\\MOK.MAP");
        EXPECT_EQ(g_story[0], 53);
    }
    // Otherwise the west way leads to MW5.
    Village_At(54, {13, 121}, 3);
    Event_Echion_179();
    EXPECT_STREQ(g_map_file, "Map\\MW5.MAP");
    EXPECT_EQ(Hero(), (Cell{110, 167}));
    EXPECT_EQ(g_camp_allowed, 1);
}

TEST_F(EchionWorld, TheNewsPlaysFromTwoSidesButTheStoryMovesFromAll) {
    for (int facing = 0; facing < 4; ++facing) {
        Village_At(53, {54, 131}, facing);
        const int frames = Presents();
        Escapes(SCENE_TAPS);
        Event_Echion_012();
        EXPECT_EQ(g_story[0], 54) << facing;
        const bool scene = facing == 0 || facing == 3;
        EXPECT_EQ(Presents() > frames, scene) << facing;
        EXPECT_EQ(Actor(1), (Cell{0, 0})) << facing;
        EXPECT_EQ(Actor(2), (Cell{0, 0})) << facing;
    }
    // From then on the landowner only talks.
    Village_At(54, {54, 131}, 0);
    Escapes(2);
    Event_Echion_012();
    EXPECT_EQ(g_story[0], 54);
}

TEST_F(EchionWorld, TheCampsOfSteps47And49RunOnlyAtTheirSteps) {
    Wilds_At(47, "Map\\MW-0.MAP", {109, 192}, 1);
    g_friend[4] = 1;
    Escapes(CAMP_TAPS);
    Event_Echion_218();
    EXPECT_EQ(Layers(), "MW8");
    EXPECT_EQ(Hero(), (Cell{83, 228}));  // placed, then two cells on
    EXPECT_EQ(g_friend[4], 0);
    EXPECT_GE(g_story[0], 48);

    Wilds_At(48, "Map\\MW-0.MAP", {109, 192}, 1);
    g_friend[4] = 1;
    Event_Echion_218();
    EXPECT_EQ(Hero(), (Cell{81, 230}));
    EXPECT_EQ(g_friend[4], 1);
    EXPECT_EQ(g_story[0], 48);

    for (int step : {48, 49, 50}) {
        g_story[0] = step;
        Escapes(CAMP_TAPS);
        Event_Echion_221();
        if (step == 49)
            EXPECT_GE(g_story[0], 50);
        else
            EXPECT_EQ(g_story[0], step);
    }
}

TEST_F(EchionWorld, TheButcherSellsAndTheVehicleRunsOnlyFromTheirSteps) {
    const auto shop_opens = [&] {
        size_t n = 0;
        for (const std::string& line : Events("file_open"))
            if (line.find("Shop.BIT") != std::string::npos) ++n;
        return n;
    };
    Village_At(56, {60, 150}, 1);
    size_t before = shop_opens();
    Escapes(2);
    Event_Echion_021();
    EXPECT_EQ(shop_opens(), before);
    g_story[0] = 57;
    Escapes(3);
    Event_Echion_021();
    EXPECT_GT(shop_opens(), before);

    // The vehicle: hidden and deaf up to step 54, standing from 55.
    Wilds_At(54, "Map\\MW5.MAP", {102, 153}, 0);
    EXPECT_EQ(Actor(100), (Cell{0, 0}));
    const int frames = Presents();
    Event_Echion_100();
    EXPECT_EQ(Presents(), frames);
    Wilds_At(55, "Map\\MW5.MAP", {102, 153}, 0);
    EXPECT_EQ(Actor(100), (Cell{100, 160}));
}

TEST_F(EchionWorld, TheVillageAndTheHousesAreSetUpByStep) {
    struct Case {
        int step;
        bool landowner, julie, searchers, julie_home;
        uint8_t track;
    };
    const Case cases[] = {
        {40, true, true, true, false, 41},    {42, false, false, false, false, 41},
        {52, false, false, false, false, 41}, {53, true, false, true, true, 41},
        {64, true, false, true, true, 24},
    };
    for (const Case& c : cases) {
        Village_At(c.step, {60, 150}, 1);
        EXPECT_EQ(Shown(12), c.landowner) << c.step;
        EXPECT_EQ(Shown(13), c.julie) << c.step;
        for (int herder : {32, 35, 36, 37})
            EXPECT_EQ(Shown(herder), c.searchers) << c.step << " " << herder;
        EXPECT_NE(Actor(31), (Cell{0, 0}));
        EXPECT_EQ(g_cd_track, c.track) << c.step;
        // Running the set-up again changes nothing.
        const Cell landowner = Actor(12);
        Setup_Echion_Map();
        EXPECT_EQ(Actor(12), landowner);
        Interiors_At(c.step, {61, 114}, 1);
        EXPECT_EQ(Shown(24), c.julie_home) << c.step;
        EXPECT_EQ(g_cd_track, c.track) << c.step;
    }
    Wilds_At(63, "Map\\MW5.MAP", {102, 153}, 0);
    EXPECT_EQ(g_cd_track, 39);
    Wilds_At(64, "Map\\MW5.MAP", {102, 153}, 0);
    EXPECT_EQ(g_cd_track, 24);
}

TEST_F(EchionWorld, TalkFollowsTheSearchStepByStep) {
    struct Case {
        Handler talk;
        int step;
        bool says;
    };
    const Case cases[] = {
        {Event_Echion_028, 41, false}, {Event_Echion_028, 43, true},  {Event_Echion_028, 52, true},
        {Event_Echion_029, 53, true},  {Event_Echion_029, 56, true},  {Event_Echion_013, 40, true},
        {Event_Echion_013, 42, false}, {Event_Echion_024, 52, false}, {Event_Echion_024, 57, true},
        {Event_Echion_032, 45, false}, {Event_Echion_027, 40, false}, {Event_Echion_039, 30, false},
    };
    for (const Case& c : cases) {
        Village_At(c.step, {60, 150}, 1);
        const int frames = Presents();
        Escapes(2);
        c.talk();
        EXPECT_EQ(Presents() > frames, c.says) << c.step;
        EXPECT_EQ(g_story[0], c.step);
    }
    // The two flags of step 40 are raised at step 40 only.
    g_flag[90] = g_flag[91] = 0;
    Village_At(42, {60, 150}, 1);
    Escapes(4);
    Event_Echion_025();
    Event_Echion_032();
    EXPECT_EQ(g_flag[90], 0);
    EXPECT_EQ(g_flag[91], 0);
}

TEST_F(EchionWorld, TheDoorsAndWaysOutLeadBetweenTheVillageAndTheHouses) {
    struct Case {
        Handler handler;
        const char* map;
        const char* palette;
        Cell hero;
    };
    const Case cases[] = {
        {Event_Echion_182, "Map\\MOKI.MAP", "Map\\6-01.COL", {61, 114}},
        {Event_Echion_190, "Map\\MOKI.MAP", "Map\\3-01.COL", {26, 149}},
        {Event_Echion_196, "Map\\MOKI.MAP", "Map\\2-01.COL", {31, 116}},
        {Event_Echion_189, "Map\\MOK.MAP", "Map\\M-DOOR.COL", {78, 149}},
    };
    for (const Case& c : cases) {
        Village_At(50, {60, 150}, 1);
        c.handler();
        EXPECT_STREQ(g_map_file, c.map);
        EXPECT_STREQ(g_pal_file, c.palette);
        EXPECT_EQ(Hero(), c.hero);
    }
}

TEST_F(EchionWorld, TheTransfersSetTheArrivalFlagsAndEnterTheNeighbours) {
    // To Hosest: its arrival flag lowered, so the land around the camp.
    Wilds_At(50, "Map\\MW8.MAP", {112, 39}, 1);
    g_flag[94] = 1;
    Event_Echion_220();
    EXPECT_EQ(g_flag[94], 0);
    EXPECT_EQ(g_village, 10);
    EXPECT_STREQ(g_map_file, "Map\\JW.MAP");
    EXPECT_EQ(Hero(), (Cell{39, 82}));
    EXPECT_EQ(Encounters(), (std::vector<int>{95, 96, 62}));

    // To Zaltis: from step 40 its arrival flag ends raised, whatever it was.
    for (int flag98 : {0, 1}) {
        Wilds_At(50, "Map\\MW3.MAP", {25, 36}, 1);
        g_flag[94] = 1;
        g_flag[98] = flag98;
        Event_Echion_171();
        EXPECT_EQ(g_flag[94], 0);
        EXPECT_EQ(g_flag[98], 1) << flag98;
        EXPECT_EQ(g_village, 8);
        EXPECT_EQ(Encounters(), (std::vector<int>{92, 84, 55}));
    }
}

TEST_F(EchionWorld, TheRowDispatchesToTheModule) {
    // A sign through the table shows its line; an empty entry shows nothing.
    Village_At(50, {60, 150}, 1);
    int frames = Presents();
    Escapes(1);
    Dispatch_Event(ECHION_VILLAGE, 41);
    EXPECT_GT(Presents(), frames);
    frames = Presents();
    Dispatch_Event(ECHION_VILLAGE, 36);
    EXPECT_EQ(Presents(), frames);
    EXPECT_EQ(g_enter_functions[ECHION_VILLAGE], Enter_Echion);
}

}  // namespace
