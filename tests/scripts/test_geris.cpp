// Geris's handlers called directly on the demo data's maps: the arrival map
// by step and side, the set-up by step and beaten soldiers, the scenes that
// run once, the branches by facing, the lost battles, the transfers and a
// sample of the exits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "platform/cd/cd.h"
#include "scripts/event_table.h"
#include "scripts/geris.h"
#include "support/battle_rig.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

class GerisWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
        vorn_test::Start_Rigged_Battles();  // the scenes' fixed battles end at once, won
        g_field_run = 1;
    }
    void TearDown() override {
        vorn_test::Unrig_Battles();
        CommandWorld::TearDown();
    }
    // Enters Geris from Laconia at a story step (the road from Laconia),
    // then loads a map of the region when one is named.
    void Enter_At(int step, const char* mi2 = nullptr, const char* map = nullptr,
                  const char* col = nullptr) {
        g_story[0] = step;
        g_flag[GERIS_ARRIVAL_FLAG] = 0;
        Enter_Geris();
        if (map) {
            Set_Mi2_File(mi2);
            Set_Map_File(map);
            Set_Col_File(col);
        }
    }
    void Village_At(int step) { Enter_At(step, "Map\\Gs.MI2", "Map\\Gs.MAP", "Map\\F1.COL"); }
    void Base_At(int step) { Enter_At(step, "Map\\HANG.MI2", "Map\\HANG.MAP", "Map\\HANG.COL"); }
    void Tents_At(int step) { Enter_At(step, "Map\\HANI.MI2", "Map\\HANI.MAP", "Map\\HA2.COL"); }
    void Wilds_At(int step, const char* map) {
        Enter_At(step, "Map\\GW-5.MI2", map, "Map\\F1.COL");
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
        return {0, 0};
    }
    // The encounter list, up to its end mark.
    static std::vector<int> Encounters() {
        std::vector<int> list;
        for (int i = 6; i < 12 && g_chmon[i] != 255; ++i) list.push_back(g_chmon[i]);
        return list;
    }
    // The layer file loaded, without its extension (a camp's return names
    // the file the snapshot loaded, .MA2).
    static std::string Map_Name() {
        const std::string name = g_map_file;
        return name.substr(0, name.rfind('.'));
    }
    // A scene's boxes, and the result screens of its battle.
    static constexpr int SCENE_TAPS = 80;
    // A scene that ends in the camp: the camp's talk, its closing line and
    // its save point as well.
    static constexpr int CAMP_TAPS = 160;
    // Enough Escape taps, one every 600 ms, for a scene's boxes; those left
    // over land on no box.
    static void Taps(int n = SCENE_TAPS) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 1; i <= n; ++i) lines.push_back({600 * i, "tap Escape"});
        Script_Lines(lines);
    }
};

TEST_F(GerisWorld, TheArrivalMapFollowsTheStepAndTheSide) {
    struct Case {
        int step;
        int side;         // FLAG 35: 0 from Laconia, 1 from San
        const char* map;  // null: no map of Geris is loaded
    };
    const Case cases[] = {
        {19, 0, nullptr},         {20, 0, "Map\\GW-0.MAP"}, {24, 0, "Map\\GW-0.MAP"},
        {36, 1, nullptr},         {20, 1, nullptr},         {37, 1, "Map\\GW-2.MAP"},
        {60, 1, "Map\\GW-2.MAP"}, {60, 0, "Map\\GW-0.MAP"}, {10, 1, nullptr},
    };
    for (const Case& c : cases) {
        Copy_String("Map\\none.MAP", g_map_file, sizeof g_map_file);
        g_story[0] = c.step;
        g_flag[GERIS_ARRIVAL_FLAG] = c.side;
        Enter_Geris();
        EXPECT_EQ(g_village, GERIS_VILLAGE);
        EXPECT_STREQ(g_map_file, c.map ? c.map : "Map\\none.MAP") << c.step << " " << c.side;
        if (c.map) {
            EXPECT_EQ(g_map_no, GERIS_WILDS_MAP);
        }
    }
    // Rita wanders by the road at step 24 and is parked from 25.
    Enter_At(24);
    EXPECT_GT(g_npc[2].path_len, 0);
    EXPECT_NE(Actor(2), (Cell{0, 0}));
    Enter_At(25);
    EXPECT_EQ(Actor(2), (Cell{0, 0}));
}

TEST_F(GerisWorld, TheBaseHidesWhoIsGoneByStepAndFlag) {
    struct Case {
        int step;
        int slot;
        bool shown;
    };
    const Case cases[] = {
        {31, 150, true},  {31, 147, true},  {32, 150, false}, {32, 147, false}, {32, 169, true},
        {33, 169, false}, {33, 170, false}, {31, 145, true},  {30, 230, true},  {30, 231, true},
    };
    for (const Case& c : cases) {
        Base_At(c.step);
        EXPECT_EQ(Actor(c.slot) != (Cell{0, 0}), c.shown) << c.step << " slot " << c.slot;
    }
    // A beaten soldier stays away from step 32 only while his FLAG is 1: a
    // second win makes it 2 and brings him back.
    struct Beaten {
        int step;
        int flag;
        bool shown;
    };
    for (const Beaten& b :
         {Beaten{31, 1, true}, Beaten{32, 1, false}, Beaten{32, 2, true}, Beaten{40, 1, false}}) {
        g_flag[10] = b.flag;  // slot 145
        g_flag[22] = b.flag;  // slot 159
        Base_At(b.step);
        EXPECT_EQ(Actor(145) != (Cell{0, 0}), b.shown) << b.step << " " << b.flag;
        EXPECT_EQ(Actor(159) != (Cell{0, 0}), b.shown) << b.step << " " << b.flag;
    }
    g_flag[10] = g_flag[22] = 0;
    // The tents: the commander is gone from 34, his guards stay unless beaten.
    g_flag[32] = 1;
    Enter_At(33, "Map\\HANI.MI2", "Map\\HANI2.MAP", "Map\\HA4.COL");
    EXPECT_NE(Actor(171), (Cell{0, 0}));
    Enter_At(34, "Map\\HANI.MI2", "Map\\HANI2.MAP", "Map\\HA4.COL");
    EXPECT_EQ(Actor(171), (Cell{0, 0}));
    Tents_At(31);
    EXPECT_NE(Actor(172), (Cell{0, 0}));
    Tents_At(32);
    EXPECT_EQ(Actor(172), (Cell{0, 0}));
    // Running the set-up again changes nothing.
    for (int step : {24, 31, 32, 34, 40}) {
        Base_At(step);
        const std::vector<uint16_t> once(g_layers[EVENT], g_layers[EVENT] + MAP_COLUMNS * MAP_ROWS);
        Setup_Geris_Map();
        const std::vector<uint16_t> twice(g_layers[EVENT],
                                          g_layers[EVENT] + MAP_COLUMNS * MAP_ROWS);
        EXPECT_TRUE(once == twice) << step;
    }
}

TEST_F(GerisWorld, TheMusicAndTheCarriageByStep) {
    struct Case {
        int step;
        const char* map;
        int track;
    };
    const Case cases[] = {
        {26, "Map\\Gs.MAP", 37},   {64, "Map\\Gs.MAP", 24},   {30, "Map\\HANG.MAP", 38},
        {63, "Map\\HANG.MAP", 38}, {64, "Map\\HANG.MAP", 24}, {24, "Map\\GW-1.MAP", 37},
    };
    for (const Case& c : cases) {
        Enter_At(c.step);
        Play_Cd_Track("20");
        Set_Map_File(c.map);
        EXPECT_EQ(g_cd_track, c.track) << c.map << " " << c.step;
    }
    // The carriage stands on the road only from step 55, and only then
    // opens the travel menu.
    Wilds_At(54, "Map\\GW-1.MAP");
    EXPECT_EQ(Actor(204), (Cell{0, 0}));
    int frames = Presents();
    Event_Geris_204();
    EXPECT_EQ(Presents(), frames);
    Wilds_At(55, "Map\\GW-1.MAP");
    EXPECT_NE(Actor(204), (Cell{0, 0}));
}

// Each step-on scene runs at its own step only and raises it once: the
// second call of the same pass finds the step raised and does nothing.
TEST_F(GerisWorld, SteppedOnScenesRunOnceAtTheirStep) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        const char* map;  // the map the cell lies on
        bool camps;       // the scene ends in the camp, whose talk may raise the step again
    };
    const Case cases[] = {
        {"meeting the girl", Event_Geris_253, 24, "Map\\GW-0.MAP", true},
        {"into the village", Event_Geris_043, 26, "Map\\Gs.MAP", false},
        {"setting out", Event_Geris_061, 28, "Map\\Gs.MAP", true},
        {"the base gate", Event_Geris_058, 30, "Map\\HANGW.MAP", false},
        {"the gate guards", Event_Geris_250, 31, "Map\\HANG.MAP", false},
        {"the forward sentries", Event_Geris_210, 32, "Map\\HANG.MAP", false},
        {"the commander", Event_Geris_065, 33, "Map\\HANG.MAP", false},
        {"the escape", Event_Geris_066, 34, "Map\\HANI2.MAP", false},
    };
    for (const Case& c : cases) {
        vorn_test::Rig_Battles_Won();  // again after a camp's load
        Enter_At(c.step);
        Set_Map_File(c.map);
        Taps(c.camps ? CAMP_TAPS : SCENE_TAPS);
        c.handler();
        const int after = g_story[0];
        if (c.camps)
            EXPECT_GE(after, c.step + 1) << c.what;
        else
            EXPECT_EQ(after, c.step + 1) << c.what;
        const int frames = Presents();
        const Cell hero = Hero();
        c.handler();
        EXPECT_EQ(g_story[0], after) << c.what;
        if (c.handler != Event_Geris_058 && c.handler != Event_Geris_065 &&
            c.handler != Event_Geris_066) {
            EXPECT_EQ(Presents(), frames) << c.what;
            EXPECT_EQ(Hero(), hero) << c.what;
        }
        // A step before the scene's own does nothing either.
        Enter_At(c.step - 1);
        Set_Map_File(c.map);
        const std::string map = g_map_file;
        c.handler();
        EXPECT_EQ(g_story[0], c.step - 1) << c.what;
        EXPECT_EQ(g_map_file, map) << c.what;
    }
}

TEST_F(GerisWorld, TheScenesLeaveTheWorldAsTheStoryGoesOn) {
    // The girl joins: FRIEND 2, the wilds' battles, and she is parked.
    Enter_At(24);
    Taps(CAMP_TAPS);
    Event_Geris_251();
    EXPECT_EQ(g_friend[2], 1);
    EXPECT_EQ(Encounters(), (std::vector<int>{93, 61, 71, 74, 85}));
    EXPECT_EQ(Actor(2), (Cell{0, 0}));

    // Setting out: the night in front of the base.
    Village_At(28);
    Taps(CAMP_TAPS);
    Event_Geris_060();
    EXPECT_EQ(Map_Name(), "Map\\HANGW");
    EXPECT_EQ(g_map_no, GERIS_BASE_WILDS_MAP);
    EXPECT_EQ(Hero(), (Cell{85, 84}));

    // The gate guards: the alarm in the commander's tent, then back at the
    // grounds with the guards gone.
    vorn_test::Rig_Battles_Won();  // again after the camp's load
    Base_At(31);
    Taps();
    Event_Geris_250();
    EXPECT_STREQ(g_map_file, "Map\\HANG.MAP");
    EXPECT_EQ(g_hero_visible, 1);
    EXPECT_EQ(Hero(), (Cell{87, 120}));
    EXPECT_EQ(Actor(150), (Cell{0, 0}));
    EXPECT_EQ(Actor(147), (Cell{0, 0}));

    // The commander: he is gone after his battle.
    Base_At(33);
    Taps();
    Event_Geris_065();
    EXPECT_EQ(g_map_no, GERIS_TENTS_MAP);
    EXPECT_EQ(Actor(171), (Cell{0, 0}));
    EXPECT_EQ(g_chmon[6], 255);

    // From step 34 his tent's cell only takes the party in.
    Base_At(34);
    const int frames = Presents();
    Event_Geris_065();
    EXPECT_STREQ(g_map_file, "Map\\HANI2.MAP");
    EXPECT_EQ(Hero(), (Cell{64, 43}));
    EXPECT_EQ(g_story[0], 34);
    EXPECT_GT(Presents(), frames);  // the fade of the way in
}

TEST_F(GerisWorld, AfterTheEscapeTheNightAndTheMorningRepeat) {
    // Out of the base: a plain exit up to step 34, the night from 35 on
    // every pass.
    Base_At(34);
    Event_Geris_059();
    EXPECT_STREQ(g_map_file, "Map\\HANGW.MAP");
    EXPECT_EQ(Hero(), (Cell{33, 186}));
    EXPECT_EQ(g_story[0], 34);
    EXPECT_EQ(g_camp_allowed, 1);
    for (int step : {35, 36, 40}) {
        Base_At(step);
        Taps(CAMP_TAPS);
        Event_Geris_059();
        EXPECT_EQ(Map_Name(), "Map\\HANGW-1");
        EXPECT_GE(g_story[0], step + 1);
        EXPECT_EQ(Encounters(), (std::vector<int>{93, 61, 71, 74, 85}));
    }
    // The next morning raises the step every time, and ends in the village.
    for (int step : {36, 37}) {
        Enter_At(step, "Map\\HANGW.MI2", "Map\\HANGW-1.MAP", "Map\\HANG.COL");
        Taps();
        Event_Geris_222();
        EXPECT_EQ(g_story[0], step + 1);
        EXPECT_STREQ(g_map_file, "Map\\Gs.MAP");
        EXPECT_EQ(g_map_no, GERIS_VILLAGE_MAP);
        EXPECT_EQ(g_hero_visible, 1);
        EXPECT_EQ(g_camp_allowed, 0);
        EXPECT_EQ(Actor(1), (Cell{0, 0}));
        EXPECT_EQ(Actor(2), (Cell{0, 0}));
    }
}

TEST_F(GerisWorld, TheElderRaisesTheStepFromEverySide) {
    struct Case {
        int facing;
        bool walks;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{2, false}}) {
        Village_At(27);
        Put_Hero({85, 101}, c.facing);
        Taps();
        Event_Geris_013();
        EXPECT_EQ(g_story[0], 28) << c.facing;
        EXPECT_EQ(Hero() != (Cell{85, 101}), c.walks) << c.facing;
        EXPECT_EQ(Actor(1), (Cell{0, 0})) << c.facing;
        EXPECT_EQ(Actor(2), (Cell{0, 0})) << c.facing;
    }
    // Only his complaint again at 28; at 29 to 36 he says nothing.
    Village_At(28);
    Taps(2);
    int frames = Presents();
    Event_Geris_013();
    EXPECT_GT(Presents(), frames);
    EXPECT_EQ(g_story[0], 28);
    Village_At(30);
    frames = Presents();
    Event_Geris_013();
    EXPECT_EQ(Presents(), frames);
}

TEST_F(GerisWorld, LeavingTooEarlyTurnsTheHeroBackEveryTime) {
    for (int pass = 0; pass < 2; ++pass) {
        Village_At(27);
        Put_Hero({54, 87}, 3);
        Taps(4);
        Event_Geris_048();
        EXPECT_EQ(g_story[0], 27);
        EXPECT_NE(Hero(), (Cell{54, 87}));
        EXPECT_EQ(Actor(2), (Cell{0, 0}));
    }
    // The ways the base forbids from step 30, and the ways never open.
    struct Case {
        Handler handler;
        int step;
        bool turned;
    };
    const Case cases[] = {
        {Event_Geris_063, 29, false}, {Event_Geris_063, 30, true}, {Event_Geris_064, 40, true},
        {Event_Geris_220, 0, true},   {Event_Geris_223, 60, true},
    };
    for (const Case& c : cases) {
        Enter_At(c.step, "Map\\HANGW.MI2", "Map\\HANGW.MAP", "Map\\HANG.COL");
        Put_Hero({85, 85}, 0);
        Taps(2);
        c.handler();
        EXPECT_EQ(Hero() != (Cell{85, 85}), c.turned) << c.step;
    }
}

// A soldier beaten is parked and counted; a lost battle leaves all as it
// was.
TEST_F(GerisWorld, SoldiersAreCountedOnlyWhenBeaten) {
    struct Case {
        Handler handler;
        int slot;
        int flag;
        bool tents;
    };
    const Case cases[] = {
        {Event_Geris_145, 145, 10, false}, {Event_Geris_152, 152, 15, false},
        {Event_Geris_168, 168, 31, false}, {Event_Geris_172, 172, 32, true},
        {Event_Geris_184, 184, 39, true},  {Event_Geris_187, 187, 42, true},
    };
    for (const Case& c : cases) {
        for (bool lost : {true, false}) {
            g_flag[c.flag] = 0;
            if (c.tents)
                Tents_At(31);
            else
                Base_At(31);
            const Cell at = Actor(c.slot);
            ASSERT_NE(at, (Cell{0, 0})) << c.slot;
            Taps(12);  // his line and the result screens
            g_field_run = lost ? 0 : 1;
            c.handler();
            g_field_run = 1;
            EXPECT_EQ(g_flag[c.flag], lost ? 0 : 1) << c.slot;
            EXPECT_EQ(Actor(c.slot), (lost ? at : Cell{0, 0})) << c.slot;
        }
    }
    // The soldier by cell 211 comes only once the alarm is raised.
    for (int step : {31, 32}) {
        g_flag[22] = 0;
        Base_At(step);
        Taps(12);  // his line and the result screens
        Event_Geris_211();
        EXPECT_EQ(g_flag[22], step >= 32 ? 1 : 0) << step;
    }
    Base_At(33);
    const int frames = Presents();
    Event_Geris_211();  // FLAG 22 is 1 already
    EXPECT_EQ(Presents(), frames);
    // A lost fixed battle of the story leaves the step as it was.
    Base_At(32);
    Taps();
    g_field_run = 0;
    Event_Geris_210();
    EXPECT_EQ(g_story[0], 32);
}

TEST_F(GerisWorld, TheTransfersSetTheArrivalFlags) {
    // Laconia: below step 24 only San's flag moves.
    Wilds_At(23, "Map\\GW-0.MAP");
    g_flag[99] = 1;
    Event_Geris_232();
    EXPECT_EQ(g_flag[99], 0);
    EXPECT_EQ(g_flag[3], 0);
    EXPECT_STREQ(g_map_file, "Map\\GW-0.MAP");
    // From 24 Laconia's side becomes 2 from 0 or 1, and stays at 2.
    for (int before : {0, 1, 2}) {
        Wilds_At(24, "Map\\GW-0.MAP");
        g_flag[3] = before;
        g_flag[99] = 0;
        Event_Geris_232();
        EXPECT_EQ(g_flag[3], 2) << before;
        EXPECT_EQ(g_flag[99], 0);  // never below 0
        EXPECT_EQ(Encounters(), (std::vector<int>{70, 54, 46, 68, 64}));
        EXPECT_EQ(g_camp_allowed, 1);
    }
    // San.
    Wilds_At(37, "Map\\GW-2.MAP");
    g_flag[99] = 2;
    g_camp_allowed = 0;
    Event_Geris_221();
    EXPECT_EQ(g_flag[99], 1);
    EXPECT_EQ(Encounters(), (std::vector<int>{41, 42, 73, 43, 34, 63}));
    EXPECT_EQ(g_camp_allowed, 1);
}

TEST_F(GerisWorld, ExitsLoadTheirMapAndPlaceTheHero) {
    struct Case {
        Handler handler;
        const char* map;
        int no;
        Cell hero;
        int camp;  // -1: unchanged
        std::vector<int> battles;
    };
    const std::vector<int> NONE, KEPT{-1};
    const Case cases[] = {
        {Event_Geris_198, "Map\\GW-1.MAP", 4, {25, 202}, 1, {93, 61, 71, 74, 85}},
        {Event_Geris_199, "Map\\Gs.MAP", 0, {101, 38}, 0, NONE},
        {Event_Geris_127, "Map\\Gs.MAP", 0, {25, 120}, 0, NONE},
        {Event_Geris_128, "Map\\GW-4.MAP", 4, {104, 93}, 1, {93, 61, 71, 74, 85}},
        {Event_Geris_122, "Map\\Gsi.MAP", 1, {32, 37}, -1, KEPT},
        {Event_Geris_117, "Map\\Gs.MAP", 0, {93, 66}, -1, KEPT},
        {Event_Geris_099, "Map\\HANI.MAP", 3, {27, 46}, -1, NONE},
        {Event_Geris_102, "Map\\HANG.MAP", 2, {57, 122}, -1, {77, 78}},
        {Event_Geris_142, "Map\\HANI2.MAP", 3, {59, 120}, -1, NONE},
        {Event_Geris_111, "Map\\HANI2.MAP", 3, {33, 178}, -1, KEPT},
        {Event_Geris_203, "Map\\GW-1.MAP", 4, {47, 24}, -1, KEPT},
    };
    for (const Case& c : cases) {
        Village_At(30);
        g_camp_allowed = 7;
        Set_Encounters("1 2 3");
        c.handler();
        EXPECT_STREQ(g_map_file, c.map);
        EXPECT_EQ(g_map_no, c.no) << c.map;
        EXPECT_EQ(Hero(), c.hero) << c.map;
        EXPECT_EQ(g_camp_allowed, c.camp < 0 ? 7 : c.camp) << c.map;
        const std::vector<int> battles = c.battles == KEPT ? std::vector<int>{1, 2, 3} : c.battles;
        EXPECT_EQ(Encounters(), battles) << c.map;
    }
    // The door of 134 opens only from its front.
    Village_At(30);
    Put_Hero({72, 87}, 1);
    Event_Geris_134();
    EXPECT_STREQ(g_map_file, "Map\\Gs.MAP");
    Put_Hero({72, 87}, 0);
    Event_Geris_134();
    EXPECT_STREQ(g_map_file, "Map\\Gsi.MAP");
    EXPECT_EQ(Hero(), (Cell{60, 117}));
}

TEST_F(GerisWorld, TownsfolkKeepQuietWhileTheBaseIsFought) {
    const Handler folk[] = {Event_Geris_011, Event_Geris_017, Event_Geris_029, Event_Geris_034,
                            Event_Geris_040};
    for (int step : {24, 29, 30, 33, 36, 37, 38, 39, 40, 64}) {
        for (Handler h : folk) {
            Village_At(step);
            Taps(2);
            const int frames = Presents();
            h();
            EXPECT_EQ(Presents() > frames, step <= 29 || step >= 37) << step;
        }
    }
    // The girl on the road speaks only at 24; the signposts only from their
    // front.
    Enter_At(25);
    int frames = Presents();
    Event_Geris_002();
    EXPECT_EQ(Presents(), frames);
    for (int facing = 0; facing < 4; ++facing) {
        Wilds_At(40, "Map\\GW-2.MAP");
        g_talk_dir = facing;
        Taps(2);
        frames = Presents();
        Event_Geris_213();
        EXPECT_EQ(Presents() > frames, facing == 0 || facing == 2) << facing;
    }
}

TEST_F(GerisWorld, TheTableCallsGerissOwnHandlers) {
    EXPECT_EQ(g_enter_functions[GERIS_VILLAGE], &Enter_Geris);
    EXPECT_EQ(g_event_handlers[GERIS_VILLAGE][13], &Event_Geris_013);
    EXPECT_EQ(g_event_handlers[GERIS_VILLAGE][255], &Event_Geris_255);
    for (int e = 0; e < EVENTS_PER_ROW; ++e)
        for (int f = 0; f < e; ++f)
            ASSERT_NE(g_event_handlers[GERIS_VILLAGE][e], g_event_handlers[GERIS_VILLAGE][f]);
}

}  // namespace
