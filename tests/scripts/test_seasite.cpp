// Seasite's handlers called directly on the demo data's maps: the arrival
// map by story step and arrival flag, the set-up by map and step, the story
// scenes that run once, the refused and accepted choices, the inns' money,
// the museum ticket, the ways the story keeps shut, the transfers and their
// arrival flags, and the signs read only from their fronts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "platform/cd/cd.h"
#include "scripts/copper.h"
#include "scripts/event_table.h"
#include "scripts/seasite.h"
#include "support/battle_rig.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

class SeasiteWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
        vorn_test::Start_Rigged_Battles();  // the scenes' fixed battles end at once, won
    }
    void TearDown() override {
        vorn_test::Unrig_Battles();
        CommandWorld::TearDown();
    }
    // Enters Seasite at a story step (on the wilderness map it arrives on),
    // then loads the map of the given layers, the hero on a tile.
    void Enter_At(int step, const char* tiles, const char* layers, const char* palette, Cell hero,
                  int facing) {
        g_story[0] = step;
        Enter_Seasite();
        Set_Mi2_File(tiles);
        Set_Map_File(layers);
        Set_Col_File(palette);
        Put_Hero(hero, facing);
    }
    void Town_At(int step, Cell hero = {40, 90}, int facing = 1) {
        Enter_At(step, "MAP\\SEASITE0.MI2", "MAP\\SEASITE0.MAP", "MAP\\SEASITE0.COL", hero, facing);
    }
    void Interiors_At(int step, Cell hero = {40, 90}, int facing = 1) {
        Enter_At(step, "MAP\\SEASITE1.MI2", "MAP\\SEASITE1.MAP", "MAP\\SEASITE1.COL", hero, facing);
    }
    void Zoo_At(int step, Cell hero = {40, 90}, int facing = 1) {
        Enter_At(step, "MAP\\SEASITE2.MI2", "MAP\\SEASITE2.MAP", "MAP\\SEASITE2.COL", hero, facing);
    }
    void Wild_At(int step, const char* layers, Cell hero = {40, 90}, int facing = 1) {
        Enter_At(step, "Map\\sw-4.MI2", layers, "Map\\SEASITE0.COL", hero, facing);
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
    // Taps a key every 600 ms for the boxes a handler will show.
    static void Answer(const std::vector<std::string>& keys) {
        std::vector<std::pair<int, std::string>> lines;
        int at = 600;
        for (const std::string& k : keys) {
            lines.push_back({at, "tap " + k});
            at += 600;
        }
        Script_Lines(lines);
    }
    // A choice's option (1 or 2) after some boxes, then Escapes for the rest.
    static void Choose(int before, int option, int after) {
        std::vector<std::string> keys(before, "Escape");
        if (option == 2) keys.push_back("Down");
        keys.push_back("Enter");
        keys.insert(keys.end(), after, "Escape");
        Answer(keys);
    }
    static void Escapes(int n) { Answer(std::vector<std::string>(n, "Escape")); }
    static std::vector<int> Encounters(int n) {
        return std::vector<int>(g_chmon + 6, g_chmon + 6 + n);
    }
    static constexpr int SCENE_TAPS = 40;
};

TEST_F(SeasiteWorld, TheRowAndTheEnterFunctionAreSeasites) {
    EXPECT_EQ(g_enter_functions[SEASITE_VILLAGE], Enter_Seasite);
    for (int e = 0; e < EVENTS_PER_ROW; ++e)
        EXPECT_EQ(g_event_handlers[SEASITE_VILLAGE][e], g_seasite_events[e]) << e;
}

// The party arrives on the Copper side up to step 19; from step 20 the
// arrival flag picks the side, and a flag of 2 or more sets no map at all.
TEST_F(SeasiteWorld, TheArrivalMapFollowsTheStoryAndTheArrivalFlag) {
    struct Case {
        int step, flag;
        const char* map;  // empty: no map set
    };
    const Case cases[] = {
        {15, 0, "Map\\sw-1.MAP"}, {19, 1, "Map\\sw-1.MAP"}, {20, 1, "Map\\sw-3.MAP"},
        {20, 0, "Map\\sw-1.MAP"}, {40, 1, "Map\\sw-3.MAP"}, {20, 2, ""},
    };
    for (const Case& c : cases) {
        g_map_file[0] = 0;
        g_village = 0;
        g_story[0] = c.step;
        g_flag[3] = c.flag;
        Enter_Seasite();
        EXPECT_EQ(g_village, SEASITE_VILLAGE);
        EXPECT_STREQ(g_map_file, c.map) << c.step << " " << c.flag;
        if (*c.map) {
            EXPECT_EQ(g_map_no, SEASITE_WILD_MAP);
            EXPECT_EQ(g_war, 5);
        }
    }
}

// The set-up's music by map and step: the interiors keep the track that
// plays; every outdoor map switches to the late-game track from step 64.
TEST_F(SeasiteWorld, EachMapRequestsItsTrackByStep) {
    struct Case {
        const char* tiles;
        const char* layers;
        int step;
        int track;
    };
    const Case cases[] = {
        {"MAP\\SEASITE0.MI2", "MAP\\SEASITE0.MAP", 15, 34},
        {"MAP\\SEASITE0.MI2", "MAP\\SEASITE0.MAP", 64, 24},
        {"MAP\\SEASITE2.MI2", "MAP\\SEASITE2.MAP", 63, 34},
        {"MAP\\SEA.MI2", "MAP\\SEA.MAP", 70, 24},
        {"Map\\sw-4.MI2", "Map\\sw-2.MAP", 20, 33},
        {"MAP\\don0.MI2", "MAP\\don0.MAP", 64, 24},
        {"MAP\\donx.MI2", "MAP\\donx.MAP", 19, 48},
        {"MAP\\donx.MI2", "MAP\\dony.MAP", 64, 24},
        {"MAP\\SEASITE1.MI2", "MAP\\SEASITE1.MAP", 15, 77},  // kept
    };
    for (const Case& c : cases) {
        g_story[0] = c.step;
        Enter_Seasite();
        Play_Cd_Track("77");
        Set_Mi2_File(c.tiles);
        Set_Map_File(c.layers);
        EXPECT_EQ(g_cd_track, c.track) << c.layers << " at " << c.step;
    }
}

TEST_F(SeasiteWorld, TheSetUpShowsAndHidesActorsByStep) {
    // The ship waits hidden until the travel menu opens at step 55.
    Wild_At(54, "Map\\sw-4.MAP");
    EXPECT_EQ(Actor(111), (Cell{0, 0}));
    Wild_At(55, "Map\\sw-4.MAP");
    EXPECT_NE(Actor(111), (Cell{0, 0}));
    // Hiram waits in the park until he has run past the hero.
    Zoo_At(16);
    EXPECT_NE(Actor(7), (Cell{0, 0}));
    Zoo_At(17);
    EXPECT_EQ(Actor(7), (Cell{0, 0}));
    // The pharmacist's wife behind the counter from step 19.
    Interiors_At(19);
    EXPECT_EQ(Actor(14), (Cell{68, 33}));
    // Running the set-up again gives the same map.
    Zoo_At(20);
    const Cell boy = Actor(63);
    Setup_Seasite_Map();
    EXPECT_EQ(Actor(63), boy);
}

// Buying or refusing the toy both move the story on, and no money is taken.
TEST_F(SeasiteWorld, TheToySellerTakesNoMoneyEitherWay) {
    for (int option : {1, 2}) {
        Zoo_At(15);
        g_money = 120;
        Choose(2, option, 4);
        Event_Seasite_007();
        EXPECT_EQ(g_sel, option);
        EXPECT_EQ(g_story[0], 16) << option;
        EXPECT_EQ(g_money, 120) << option;
    }
    // At step 16 he is busy; later he says nothing.
    Zoo_At(16);
    Escapes(1);
    const int frames = Presents();
    Event_Seasite_007();
    EXPECT_GT(Presents(), frames);
    EXPECT_EQ(g_story[0], 16);
    Zoo_At(17);
    const int quiet = Presents();
    Event_Seasite_007();
    EXPECT_EQ(Presents(), quiet);
}

// The three inns differ in price, lines and where the hero wakes; the price
// is taken after the night, and a short purse changes nothing.
TEST_F(SeasiteWorld, TheInnsTakeExactlyTheirPriceAfterTheNight) {
    struct Case {
        Handler inn;
        int price;
        Cell wake;
    };
    const Case cases[] = {{Event_Seasite_055, 55, {18, 79}},
                          {Event_Seasite_056, 50, {106, 127}},
                          {Event_Seasite_057, 30, {46, 75}}};
    for (const Case& c : cases) {
        // Enough money: a night, HP restored, the price taken.
        Interiors_At(15, {60, 101}, 1);
        g_money = c.price;
        g_cast[0].hp_max = 80;
        g_cast[0].hp = 3;
        g_cast[0].fp_max = 40;
        g_cast[0].fp = 2;
        Choose(1, 1, SCENE_TAPS);
        c.inn();
        EXPECT_EQ(g_money, 0) << c.price;
        EXPECT_EQ(g_cast[0].hp, 80) << c.price;
        EXPECT_EQ(g_cast[0].fp, 2) << c.price;  // FP is not restored
        EXPECT_EQ(Hero(), c.wake) << c.price;

        // One Gabi short: the refusal, nothing else.
        Interiors_At(15, {60, 101}, 1);
        g_money = c.price - 1;
        g_cast[0].hp = 3;
        Choose(1, 1, 1);
        c.inn();
        EXPECT_EQ(g_money, c.price - 1) << c.price;
        EXPECT_EQ(g_cast[0].hp, 3) << c.price;
        EXPECT_EQ(Hero(), (Cell{60, 101})) << c.price;

        // Declined.
        Interiors_At(15, {60, 101}, 1);
        g_money = 500;
        Choose(1, 2, 1);
        c.inn();
        EXPECT_EQ(g_money, 500) << c.price;
        EXPECT_EQ(Hero(), (Cell{60, 101})) << c.price;

        // Before the town serves (step 15) the inn is silent.
        Interiors_At(14, {60, 101}, 1);
        const int frames = Presents();
        c.inn();
        EXPECT_EQ(Presents(), frames) << c.price;
    }
}

// The ticket is a flag: bought at the booth (no money taken), shown once at
// the door, after which the museum opens without it.
TEST_F(SeasiteWorld, TheMuseumTicketIsBoughtShownOnceAndNotCharged) {
    Zoo_At(15);
    g_flag[0] = 0;
    g_money = 200;
    Choose(1, 2, 1);
    Event_Seasite_033();
    EXPECT_EQ(g_flag[0], 0);
    Choose(1, 1, 2);
    Event_Seasite_033();
    EXPECT_EQ(g_flag[0], 1);
    EXPECT_EQ(g_money, 200);

    Escapes(2);
    Event_Seasite_093();
    EXPECT_EQ(g_flag[0], 2);
    EXPECT_STREQ(g_pal_file, "MAP\\mus-01.COL");
    EXPECT_EQ(Hero(), (Cell{62, 231}));

    // The entrance cell: the first entry also takes the ticket.
    Zoo_At(15);
    g_flag[0] = 1;
    Escapes(2);
    Event_Seasite_222();
    EXPECT_EQ(g_flag[0], 2);
    EXPECT_EQ(Hero(), (Cell{62, 231}));
    Zoo_At(15);
    Event_Seasite_222();
    EXPECT_EQ(g_flag[0], 2);
    EXPECT_EQ(Hero(), (Cell{62, 231}));
}

// The entrance cell by step: shut at 18 and 19, the curator hidden at 20-23
// and present from 24 (his reward scene).
TEST_F(SeasiteWorld, TheMuseumEntranceHidesTheCuratorOnlyBeforeStep24) {
    struct Case {
        int step;
        bool enters, curator;
    };
    const Case cases[] = {{18, false, false}, {19, false, false}, {20, true, false},
                          {23, true, false},  {24, true, true},   {30, true, true}};
    for (const Case& c : cases) {
        Zoo_At(c.step);
        Event_Seasite_222();
        EXPECT_EQ(Hero() == (Cell{62, 231}), c.enters) << c.step;
        if (c.enters) {
            EXPECT_EQ(Actor(110) != (Cell{0, 0}), c.curator) << c.step;
        }
    }
}

// Story scenes run at their own step only and raise it once.
TEST_F(SeasiteWorld, EachStoryScenePlaysOnceAtItsStep) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        Cell hero;  // where the scene leaves the hero
    };
    const Case cases[] = {
        {"the stranger runs past", Event_Seasite_251, 16, {0, 0}},
        {"the director's request", Event_Seasite_184, 17, {0, 0}},
        {"off to the sanctuary", Event_Seasite_185, 18, {0, 0}},
    };
    for (const Case& c : cases) {
        Town_At(c.step);
        Escapes(SCENE_TAPS);
        c.handler();
        EXPECT_EQ(g_story[0], c.step + 1) << c.what;
        // The same cell at the next step is a plain way through.
        Town_At(c.step + 1);
        const int frames = Presents();
        c.handler();
        EXPECT_GT(Presents(), frames) << c.what;
        EXPECT_EQ(g_story[0], c.step + 1) << c.what;
    }
    // The plain ways of the three cells.
    Town_At(15);
    Event_Seasite_251();
    EXPECT_EQ(Hero(), (Cell{57, 102}));
    Town_At(18);
    Event_Seasite_184();
    EXPECT_EQ(Hero(), (Cell{53, 174}));
    EXPECT_STREQ(g_pal_file, "MAP\\ZOO-01.COL");
    Interiors_At(19);
    Event_Seasite_185();
    EXPECT_EQ(Hero(), (Cell{65, 52}));
}

// The ambush at step 19: Hiram joins before the battle on the poachers'
// ground, and the morning after the step moves to 20. With the party wiped
// out (the field loop stopped) the scene ends at the battle.
TEST_F(SeasiteWorld, TheAmbushJoinsHiramAndRunsOnlyAtStep19) {
    Enter_At(19, "MAP\\donx.MI2", "MAP\\donx.MAP", "MAP\\seasite2.COL", {60, 200}, 1);
    g_field_run = 1;
    Escapes(120);
    Event_Seasite_022();
    EXPECT_EQ(g_story[0], 20);
    EXPECT_EQ(g_friend[1], 1);
    EXPECT_EQ(g_party[2], 2);
    EXPECT_STREQ(g_map_file, "MAP\\SEASITE2.MAP");
    EXPECT_EQ(Hero(), (Cell{84, 123}));
    EXPECT_EQ(g_hero_visible, 1);

    // The other trigger cell, the battle lost.
    Enter_At(19, "MAP\\donx.MI2", "MAP\\donx.MAP", "MAP\\seasite2.COL", {60, 200}, 1);
    g_field_run = 0;
    Escapes(80);
    Event_Seasite_023();
    EXPECT_EQ(g_story[0], 19);
    EXPECT_STREQ(g_map_file, "MAP\\donx-1.MA2");  // reloaded after the battle
    EXPECT_EQ(Hero(), (Cell{57, 198}));           // where the charge ended

    for (int step : {18, 20}) {
        Enter_At(step, "MAP\\donx.MI2", "MAP\\donx.MAP", "MAP\\seasite2.COL", {60, 200}, 1);
        g_field_run = 1;
        const int frames = Presents();
        Event_Seasite_022();
        EXPECT_EQ(Presents(), frames) << step;
        EXPECT_EQ(g_story[0], step);
    }
}

// The sanctuary's entry cells: shut before step 19, its layers by step.
TEST_F(SeasiteWorld, TheSanctuaryOpensAtStep19AndChangesFromStep24) {
    struct Case {
        int step;
        const char* map;  // empty: shut
        int facing;       // the hero's facing on 234's cell
    };
    // "d2" up to step 20 turns him up-right (facing 1), "d1" up-left (0).
    const Case cases[] = {{18, "", 0},
                          {19, "MAP\\donx.MAP", 1},
                          {20, "MAP\\donx.MAP", 1},
                          {21, "MAP\\donx.MAP", 0},
                          {23, "MAP\\donx.MAP", 0},
                          {24, "MAP\\donx-2.MAP", 0}};
    for (const Case& c : cases) {
        Enter_At(c.step, "MAP\\donx.MI2", "MAP\\dony.MAP", "MAP\\seasite2.COL", {60, 200}, 1);
        Set_Encounters("57 75");
        Event_Seasite_234();
        if (!*c.map) {
            EXPECT_STREQ(g_map_file, "MAP\\dony.MAP");
            EXPECT_EQ(Hero(), (Cell{60, 200}));
            continue;
        }
        EXPECT_STREQ(g_map_file, c.map) << c.step;
        EXPECT_EQ(Hero(), (Cell{22, 213})) << c.step;
        EXPECT_EQ(g_npc[HERO_SLOT].facing, c.facing) << c.step;
        EXPECT_EQ(g_bat, 0) << c.step;
        // The animals of the ambush night stand only at step 19.
        EXPECT_EQ(Actor(186) != (Cell{0, 0}), c.step == 19) << c.step;
    }
}

// Ways the story keeps shut step the hero back; the open ones lead on.
TEST_F(SeasiteWorld, TheWildernessWaysFollowTheStory) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        Cell back;        // {0, 0}: the way leads on
        const char* map;  // where it leads
    };
    const Case cases[] = {
        {"242 before the errand", Event_Seasite_242, 17, {39, 89}, nullptr},
        {"242 on the way to Laconia", Event_Seasite_242, 20, {39, 89}, nullptr},
        {"242 toward the sanctuary", Event_Seasite_242, 18, {0, 0}, "Map\\sw-2.MAP"},
        {"242 from step 24", Event_Seasite_242, 24, {0, 0}, "Map\\sw-2.MAP"},
        {"244 at the sanctuary's step", Event_Seasite_244, 19, {39, 89}, nullptr},
        {"244 after the ambush", Event_Seasite_244, 20, {0, 0}, "Map\\sw-2.MAP"},
        {"246 before the errand", Event_Seasite_246, 15, {41, 91}, nullptr},
        {"246 at the sanctuary's step", Event_Seasite_246, 19, {41, 91}, nullptr},
        {"246 on the way to Laconia", Event_Seasite_246, 20, {41, 91}, nullptr},
        {"239 before the errand", Event_Seasite_239, 16, {39, 89}, nullptr},
        {"239 at the sanctuary's step", Event_Seasite_239, 19, {39, 89}, nullptr},
    };
    for (const Case& c : cases) {
        Wild_At(c.step, "Map\\sw-1.MAP");
        Escapes(2);
        c.handler();
        EXPECT_EQ(g_story[0], c.step) << c.what;
        if (c.map) {
            EXPECT_STREQ(g_map_file, c.map) << c.what;
        } else {
            EXPECT_STREQ(g_map_file, "Map\\sw-1.MAP") << c.what;
            EXPECT_EQ(Hero(), c.back) << c.what;
        }
    }
    // Silent steps: nothing moves.
    const std::pair<Handler, int> silent[] = {{Event_Seasite_242, 21}, {Event_Seasite_242, 23},
                                              {Event_Seasite_244, 18}, {Event_Seasite_246, 18},
                                              {Event_Seasite_246, 22}, {Event_Seasite_239, 18}};
    for (auto [handler, step] : silent) {
        Wild_At(step, "Map\\sw-1.MAP");
        const int frames = Presents();
        handler();
        EXPECT_EQ(Presents(), frames) << step;
        EXPECT_EQ(Hero(), (Cell{40, 90})) << step;
    }
}

// Toward Laconia the arrival flag ends at 1; a flag of 2 or more is only
// lowered, and the next try goes.
TEST_F(SeasiteWorld, TheWayToLaconiaSetsTheArrivalFlag) {
    struct Case {
        int flag_before, flag_after;
        bool goes;
    };
    const Case cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, true}, {3, 2, false}};
    for (const Case& c : cases) {
        Wild_At(20, "Map\\sw-3.MAP");
        g_flag[3] = c.flag_before;
        Set_Encounters("0");
        Event_Seasite_239();
        EXPECT_EQ(g_flag[3], c.flag_after) << c.flag_before;
        if (c.goes) {
            EXPECT_EQ(Hero(), (Cell{23, 50})) << c.flag_before;
            EXPECT_EQ(Encounters(6), (std::vector<int>{70, 54, 46, 68, 64, 255}));
        } else {
            EXPECT_EQ(Hero(), (Cell{40, 90})) << c.flag_before;
            EXPECT_EQ(g_bat, 0) << c.flag_before;
        }
    }
}

// Toward Copper from step 24: the flag of the Copper side, and FLAG 4 raised
// by the first crossing only.
TEST_F(SeasiteWorld, TheWayToCopperOpensAtStep24) {
    Wild_At(24, "Map\\sw-1.MAP");
    g_flag[3] = 1;
    Event_Seasite_246();
    EXPECT_EQ(g_flag[3], 0);
    EXPECT_EQ(g_flag[4], 1);
    EXPECT_EQ(g_village, 1);
    EXPECT_EQ(Hero(), (Cell{94, 225}));
    Wild_At(24, "Map\\sw-1.MAP");
    Event_Seasite_246();
    EXPECT_EQ(g_flag[4], 1);
    EXPECT_EQ(g_village, 1);
}

// Out of the town camping is allowed once Hiram travels along; back into
// the town it never is, and the battles stop.
TEST_F(SeasiteWorld, TheTownsEdgeSetsBattlesAndTheCampFlag) {
    for (int step : {19, 20}) {
        Town_At(step);
        g_camp_allowed = 7;
        Event_Seasite_255();
        EXPECT_STREQ(g_map_file, "MAP\\SW-4.MAP");
        EXPECT_EQ(Hero(), (Cell{28, 225}));
        EXPECT_EQ(Encounters(8), (std::vector<int>{57, 75, 88, 68, 81, 64, 93, 255}));
        EXPECT_EQ(g_camp_allowed, step >= 20 ? 1 : 0) << step;
        Event_Seasite_237();
        EXPECT_STREQ(g_map_file, "MAP\\SEASITE0.MAP");
        EXPECT_EQ(Hero(), (Cell{78, 33}));
        EXPECT_EQ(g_bat, 0);
        EXPECT_EQ(g_camp_allowed, 0);
    }
}

TEST_F(SeasiteWorld, DoorsAndExitsLeadWhereTheyShould) {
    struct Case {
        Handler handler;
        const char* map;
        const char* palette;
        Cell hero;
    };
    const Case cases[] = {
        {Event_Seasite_162, "MAP\\SEASITE1.MAP", "MAP\\SEASITE1.COL", {53, 120}},
        {Event_Seasite_176, "MAP\\SEASITE1.MAP", "MAP\\SEASITE1.COL", {84, 81}},
        {Event_Seasite_224, "MAP\\SEASITE1.MAP", "MAP\\CAFE01.COL", {105, 220}},
        {Event_Seasite_153, "MAP\\SEASITE1.MAP", "MAP\\SEASITE1.COL", {112, 123}},
        {Event_Seasite_155, "MAP\\SEASITE0.MAP", "MAP\\SEASITE0.COL", {32, 101}},
        {Event_Seasite_216, "MAP\\SEASITE0.MAP", "MAP\\SEASITE0.COL", {35, 142}},
        {Event_Seasite_221, "MAP\\SEASITE2.MAP", "MAP\\SEASITE2.COL", {70, 75}},
        {Event_Seasite_247, "MAP\\SEASITE2.MAP", "MAP\\SeaSite2.COL", {67, 154}},
        {Event_Seasite_229, "MAP\\SEA.MAP", "MAP\\SEASITE2.COL", {69, 136}},
        {Event_Seasite_253, "MAP\\SEA.MAP", "MAP\\SeaSite2.COL", {48, 107}},
        {Event_Seasite_254, "MAP\\SW-3.MAP", "MAP\\SEASITE0.COL", {16, 141}},
        {Event_Seasite_249, "Map\\sw-4.MAP", "Map\\SEASITE0.COL", {106, 39}},
        {Event_Seasite_136, "MAP\\don0.MAP", "MAP\\n1.COL", {13, 202}},
        {Event_Seasite_236, "MAP\\dony.MAP", "MAP\\seasite2.COL", {58, 229}},
    };
    for (const Case& c : cases) {
        Town_At(20);
        c.handler();
        EXPECT_STREQ(g_map_file, c.map);
        EXPECT_STREQ(g_pal_file, c.palette) << c.map;
        EXPECT_EQ(Hero(), c.hero) << c.map;
    }
    // The way to the sanctuary's approach sets the wilderness's battles.
    Town_At(20);
    Set_Encounters("0");
    Event_Seasite_232();
    EXPECT_EQ(g_map_no, SEASITE_SANCTUARY_MAP);
    EXPECT_EQ(Encounters(8), (std::vector<int>{57, 75, 88, 68, 81, 64, 93, 255}));
}

// The two ladybug scenes give nothing to keep and run once each.
TEST_F(SeasiteWorld, TheLadybugScenesRunOnceFromStep24) {
    struct Case {
        Handler handler;
        int flag;
        int boxes_first, boxes_again;
    };
    const Case cases[] = {{Event_Seasite_108, 1, 3, 1}, {Event_Seasite_110, 2, 5, 2}};
    for (const Case& c : cases) {
        Interiors_At(23);
        const int frames = Presents();
        c.handler();
        EXPECT_EQ(Presents(), frames);
        EXPECT_EQ(g_flag[c.flag], 0);

        Interiors_At(24);
        Escapes(c.boxes_first);
        c.handler();
        EXPECT_EQ(g_flag[c.flag], 1);
        Escapes(c.boxes_again);
        c.handler();
        EXPECT_EQ(g_flag[c.flag], 1);
    }
}

// Signs read from one side only, and the handlers silent at some steps.
TEST_F(SeasiteWorld, SilentFromTheWrongSideOrStep) {
    struct Case {
        const char* what;
        Handler handler;
        int step, facing;
        bool speaks;
    };
    const Case cases[] = {
        {"98 from up-right", Event_Seasite_098, 20, 1, true},
        {"98 from up-left", Event_Seasite_098, 20, 0, false},
        {"99 from down-left", Event_Seasite_099, 20, 3, true},
        {"99 from down-right", Event_Seasite_099, 20, 2, false},
        {"186 from up-left", Event_Seasite_186, 20, 0, true},
        {"186 from down-right", Event_Seasite_186, 20, 2, true},
        {"186 from up-right", Event_Seasite_186, 20, 1, false},
        {"187 from down-left", Event_Seasite_187, 20, 3, false},
        {"the director at 17", Event_Seasite_105, 17, 1, false},
        {"the director at 16", Event_Seasite_105, 16, 1, true},
        {"the keeper at 17", Event_Seasite_106, 17, 1, false},
        {"the keeper before 15", Event_Seasite_106, 14, 1, false},
        {"the pharmacy before 20", Event_Seasite_013, 19, 1, false},
        {"the ticket booth from 21", Event_Seasite_033, 21, 1, false},
        {"the ticket booth at 20", Event_Seasite_033, 20, 1, true},
        {"the ship before 55", Event_Seasite_111, 54, 1, false},
    };
    for (const Case& c : cases) {
        Zoo_At(c.step, {40, 90}, c.facing);
        Escapes(1);
        const int frames = Presents();
        c.handler();
        EXPECT_EQ(Presents() > frames, c.speaks) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
    }
}

}  // namespace
