// Elam's handlers called directly on the demo data's maps, where the input
// route is awkward: the branches by facing, the refused choices, the ways
// shut by the story, the scenes that run once, and the maps' set-up by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "platform/cd/cd.h"
#include "scripts/elam.h"
#include "scripts/event_table.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

class ElamWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
    }
    // Enters Elam at a story step, the hero on a tile facing a way.
    void Enter_At(int step, Cell hero, int facing) {
        g_story[0] = step;
        Enter_Elam();
        Put_Hero(hero, facing);
    }
    void Interiors_At(int step, Cell hero, int facing) {
        Enter_At(step, {66, 133}, 0);
        Set_Map_File("Map\\Elam1.MAP");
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
    static Cell Actor(int slot) {
        Cell found{0, 0};
        for (int c = 0; c < MAP_COLUMNS; ++c)
            for (int r = 0; r < MAP_ROWS; ++r)
                if (Get_Layer_At(EVENT, c, r) == slot && Get_Layer_At(SPRITE, c, r) != 0) {
                    found = {c, r};
                    return found;
                }
        return found;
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
    static void Escapes(int n) { Answer(std::vector<std::string>(n, "Escape")); }
    // Enough for a scene's boxes between its walks, waits and crawl; the
    // taps left over land on no box.
    static constexpr int SCENE_TAPS = 40;
};

// A handler whose facing or step does not match does nothing: no box, no
// frame, no move, no change of the story.
TEST_F(ElamWorld, HandlersFromTheWrongSideOrStepDoNothing) {
    struct Case {
        const char* what;
        Handler handler;
        bool interiors;
        int step;
        int facing;
    };
    const Case cases[] = {
        {"Lubos from below right", Event_Elam_003, true, 0, 2},
        {"Lubos from below left", Event_Elam_003, true, 0, 3},
        {"the telescope from up-left", Event_Elam_255, true, 0, 0},
        {"the telescope from below", Event_Elam_255, true, 3, 2},
        {"the woman from up-right", Event_Elam_034, true, 2, 1},
        {"the woman from below", Event_Elam_034, true, 2, 3},
        {"the mother from her up-left", Event_Elam_011, true, 4, 2},
        {"the mother before the friends", Event_Elam_011, true, 3, 1},
        {"the stairs up from the side", Event_Elam_181, true, 0, 0},
        {"the stairs down from the side", Event_Elam_221, true, 0, 1},
        {"Hagen and Lubos before the service", Event_Elam_009, false, 2, 0},
        {"Hagen and Lubos after they joined", Event_Elam_044, false, 4, 0},
        {"the big tree before the gate", Event_Elam_041, false, 5, 1},
        {"the big tree after the fire", Event_Elam_041, false, 7, 1},
        {"the burnt village before the fire", Event_Elam_050, false, 6, 0},
        {"the burnt village after the crawl", Event_Elam_055, false, 8, 0},
        {"the gate once open", Event_Elam_026, false, 6, 2},
        {"looking back before the fire", Event_Elam_058, false, 7, 0},
        {"Rogabel's line once she has gone", Event_Elam_072, false, 8, 2},
        {"the mother's corner once allowed", Event_Elam_010, true, 4, 1},
        {"the quarters once allowed", Event_Elam_035, false, 4, 0},
        {"the knight's cell but at step 6", Event_Elam_031, false, 7, 2},
        {"the sign from the side", Event_Elam_027, false, 0, 1},
    };
    for (const Case& c : cases) {
        if (c.interiors)
            Interiors_At(c.step, {30, 30}, c.facing);
        else
            Enter_At(c.step, {30, 30}, c.facing);
        const int frames = Presents();
        const std::string map = g_map_file;
        c.handler();
        EXPECT_EQ(Presents(), frames) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
        EXPECT_EQ(Hero(), (Cell{30, 30})) << c.what;
        EXPECT_EQ(g_map_file, map) << c.what;
    }
}

TEST_F(ElamWorld, RefusingAChoiceChangesNothing) {
    // Rogabel at step 1: she stays on the map and out of the party.
    Enter_At(1, {57, 143}, 1);
    const Cell rogabel = Actor(1);
    ASSERT_EQ(rogabel, (Cell{58, 142}));
    Answer({"Down", "Enter"});
    Event_Elam_001();
    EXPECT_EQ(g_sel, 2);
    EXPECT_EQ(g_story[0], 1);
    EXPECT_EQ(g_friend[5], 0);
    EXPECT_EQ(g_party[2], 0);
    EXPECT_EQ(Actor(1), rogabel);

    // Lubos: no look, the hero stays.
    Interiors_At(0, {18, 27}, 1);
    Answer({"Escape", "Down", "Enter"});
    Event_Elam_003();
    EXPECT_EQ(g_story[0], 0);
    EXPECT_EQ(Hero(), (Cell{18, 27}));
    EXPECT_EQ(Actor(3), (Cell{18, 26}));

    // The woman at the service: the hero stays standing.
    Interiors_At(2, {82, 79}, 2);
    Answer({"Down", "Enter"});
    Event_Elam_034();
    EXPECT_EQ(g_story[0], 2);
    EXPECT_EQ(Hero(), (Cell{82, 79}));
}

TEST_F(ElamWorld, RogabelStepsAsideAwayFromTheHeroAndJoins) {
    // By the side the hero faces her from, one cell out of his way.
    struct Case {
        int facing;
        Cell hero;
    };
    const Case cases[] = {{1, {58, 143}}, {3, {60, 141}}, {0, {60, 143}}, {2, {58, 141}}};
    for (const Case& c : cases) {
        g_friend[5] = 0;
        g_party[1] = g_party[2] = 0;
        Enter_At(1, c.hero, c.facing);
        Answer({"Enter", "Escape", "Escape"});
        Event_Elam_001();
        EXPECT_EQ(g_story[0], 2) << c.facing;
        EXPECT_EQ(g_friend[5], 1) << c.facing;
        EXPECT_EQ(g_party[2], 6) << c.facing;
        EXPECT_EQ(Actor(1), (Cell{0, 0})) << c.facing;  // hidden, gone with the hero
        EXPECT_EQ(g_npc[1].path_len, 0) << c.facing;    // her walk is stopped
    }
}

TEST_F(ElamWorld, TheGateSoldierTurnsTheHeroBackUntilThePermit) {
    for (int step = 0; step <= 4; ++step) {
        Enter_At(step, {94, 169}, 2);
        Escapes(2);
        Event_Elam_026();
        EXPECT_EQ(Hero(), (Cell{93, 168})) << step;  // one cell back up-left
        EXPECT_EQ(g_story[0], step);
    }
    Enter_At(5, {94, 169}, 2);
    Escapes(2);
    Event_Elam_026();
    EXPECT_EQ(g_story[0], 6);
    EXPECT_EQ(Hero(), (Cell{94, 169}));
}

TEST_F(ElamWorld, TheTelescopeShowsTheViewAndBringsTheHeroBack) {
    Interiors_At(3, {21, 26}, 1);
    const uint32_t start = host::null::run_ms();
    Event_Elam_255();
    EXPECT_GE(host::null::run_ms() - start, 3000u);
    EXPECT_EQ(Hero(), (Cell{19, 28}));
    EXPECT_EQ(g_hero_visible, 1);
    EXPECT_EQ(g_story[0], 3);
}

// A scene that raises the step ends the call: the next step's block waits
// for the next time. Every box reads its speaker's portrait once.
TEST_F(ElamWorld, ARaisedStepDoesNotRunTheNextBlockInTheSameCall) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        Cell hero;
        int facing;
        std::vector<std::string> keys;
        int speaker;
        const char* portrait;
        size_t boxes;
    };
    const Case cases[] = {
        {"the telescope", Event_Elam_003, 0, {18, 27}, 1, {"Escape", "Enter"}, 3, "003.F0", 2},
        {"the permit",
         Event_Elam_011,
         4,
         {44, 67},
         1,
         std::vector<std::string>(12, "Escape"),
         15,
         "015.F0",
         3},
    };
    for (const Case& c : cases) {
        Interiors_At(c.step, c.hero, c.facing);
        const auto portraits = [&] {
            size_t n = 0;
            for (const std::string& line : Events("file_open"))
                if (line.find(c.portrait) != std::string::npos) ++n;
            return n;
        };
        // The reads of one box by the same speaker.
        const std::string one = std::to_string(c.speaker) + ",/B0/C255x";
        size_t before = portraits();
        Answer({"Escape"});
        Say(one.c_str());
        const size_t per_box = portraits() - before;
        ASSERT_GT(per_box, 0u);
        before = portraits();
        Answer(c.keys);
        c.handler();
        EXPECT_EQ(g_story[0], c.step + 1) << c.what;
        EXPECT_EQ(portraits() - before, c.boxes * per_box) << c.what;
    }
}

// One scene on several cells: the first cell reached at the step plays it
// and raises the step; the others then return at once.
TEST_F(ElamWorld, ACopiedSceneRunsOnce) {
    struct Case {
        const char* what;
        int step;
        Handler first, second;
        Cell hero;
    };
    const Case cases[] = {
        {"Hagen and Lubos", 3, Event_Elam_009, Event_Elam_044, {52, 135}},
        {"the fire, stood on twice", 6, Event_Elam_041, Event_Elam_041, {110, 23}},
        {"the burnt village", 7, Event_Elam_053, Event_Elam_050, {22, 67}},
    };
    for (const Case& c : cases) {
        g_friend[5] = g_friend[6] = g_friend[7] = 1;
        Enter_At(c.step, c.hero, 0);
        Escapes(SCENE_TAPS);
        c.first();
        EXPECT_EQ(g_story[0], c.step + 1) << c.what;
        const int frames = Presents();
        c.second();
        EXPECT_EQ(Presents(), frames) << c.what;
        EXPECT_EQ(g_story[0], c.step + 1) << c.what;
    }
}

TEST_F(ElamWorld, TheFriendsJoinAndLeaveTogether) {
    Enter_At(3, {43, 132}, 3);
    Set_Story_Var("FRIEND05=1");
    Escapes(SCENE_TAPS);
    Event_Elam_044();
    EXPECT_EQ(g_story[0], 4);
    EXPECT_EQ((std::vector<int>{g_friend[5], g_friend[6], g_friend[7]}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(g_party[1], 8);  // Lubos took the free slot; Hagen travels unseated
    EXPECT_EQ(g_party[2], 6);
    for (int slot : {1, 2, 3}) EXPECT_EQ(Actor(slot), (Cell{0, 0})) << slot;

    // At the burnt village all three leave, and the forest's battles begin.
    Enter_At(7, {22, 67}, 0);
    Escapes(SCENE_TAPS);
    Event_Elam_052();
    EXPECT_EQ(g_story[0], 8);
    EXPECT_EQ((std::vector<int>{g_friend[5], g_friend[6], g_friend[7]}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(g_party[1], 0);
    EXPECT_EQ(g_party[2], 0);
    EXPECT_EQ((std::vector<int>(g_chmon + 6, g_chmon + 13)),
              (std::vector<int>{33, 34, 34, 35, 33, 33, 255}));
    EXPECT_GE(g_bat, 30);
    EXPECT_EQ(Hero(), (Cell{63, 62}));
    EXPECT_EQ(g_npc[HERO_SLOT].facing, 2);
}

TEST_F(ElamWorld, TheMotherGivesThePermitFromEachOfHerThreeSides) {
    struct Case {
        int facing;
        Cell hero;
    };
    const Case cases[] = {{1, {44, 67}}, {3, {46, 65}}, {0, {46, 67}}};
    for (const Case& c : cases) {
        Interiors_At(4, c.hero, c.facing);
        Escapes(SCENE_TAPS);
        Event_Elam_011();
        EXPECT_EQ(g_story[0], 5) << c.facing;
        for (int slot : {1, 2, 3}) EXPECT_EQ(Actor(slot), (Cell{0, 0})) << c.facing;
        EXPECT_EQ(Actor(11), (Cell{44, 66})) << c.facing;
    }
}

TEST_F(ElamWorld, LinesAtTheEdgeTurnTheHeroBack) {
    struct Case {
        const char* what;
        Handler handler;
        bool interiors;
        int step;
        Cell from, back;
    };
    const Case cases[] = {
        {"the mother's corner", Event_Elam_010, true, 3, {43, 70}, {42, 71}},
        {"the quarters' gap", Event_Elam_035, false, 0, {85, 110}, {86, 111}},
        {"the mountain path", Event_Elam_031, false, 6, {51, 72}, {50, 71}},
        {"the road east at step 6", Event_Elam_073, false, 6, {75, 78}, {74, 77}},
        {"the road east at step 7", Event_Elam_070, false, 7, {78, 78}, {77, 77}},
        {"looking back", Event_Elam_058, false, 8, {38, 61}, {39, 62}},
        {"Rogabel by the knights", Event_Elam_030, false, 7, {52, 68}, {51, 67}},
    };
    for (const Case& c : cases) {
        if (c.interiors)
            Interiors_At(c.step, c.from, 1);
        else
            Enter_At(c.step, c.from, 2);
        Escapes(2);
        c.handler();
        EXPECT_EQ(Hero(), c.back) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
    }
}

TEST_F(ElamWorld, DoorsStairsAndExitsLeadWhereTheStoryGoes) {
    struct Case {
        Handler handler;
        bool from_interiors;
        int facing;
        const char* map;
        Cell hero;
    };
    const Case cases[] = {
        {Event_Elam_170, false, 1, "Map\\Elam1.MAP", {44, 75}},
        {Event_Elam_172, false, 1, "Map\\Elam1.MAP", {84, 85}},
        {Event_Elam_173, false, 1, "Map\\Elam1.MAP", {72, 79}},
        {Event_Elam_178, false, 1, "Map\\Elam1.MAP", {17, 76}},
        {Event_Elam_180, false, 1, "Map\\Elam1.MAP", {42, 29}},
        {Event_Elam_181, true, 1, "Map\\Elam1.MAP", {13, 30}},
        {Event_Elam_221, true, 2, "Map\\Elam1.MAP", {43, 22}},
        {Event_Elam_210, true, 3, "Map\\Elam0.MAP", {65, 132}},
        {Event_Elam_212, true, 3, "Map\\Elam0.MAP", {51, 136}},
        {Event_Elam_218, true, 3, "Map\\Elam0.MAP", {42, 161}},
        {Event_Elam_203, false, 2, "Map\\Elam0.MAP", {116, 35}},
        {Event_Elam_209, false, 2, "Map\\Elam0.MAP", {88, 171}},
    };
    for (const Case& c : cases) {
        if (c.from_interiors)
            Interiors_At(0, {30, 30}, c.facing);
        else
            Enter_At(0, {30, 30}, c.facing);
        c.handler();
        EXPECT_STREQ(g_map_file, c.map);
        EXPECT_EQ(Hero(), c.hero) << c.map;
        EXPECT_EQ(g_map_no, c.map[8] == '1' ? 1 : 0);
    }
    // The stairs turn the hero to face the way he goes on.
    Interiors_At(0, {44, 21}, 1);
    Event_Elam_181();
    EXPECT_EQ(g_npc[HERO_SLOT].facing, 0);
}

TEST_F(ElamWorld, ZoneCellsSetTheAreasBattlesAndPutTheHeroBeyond) {
    struct Case {
        Handler handler;
        std::vector<int> list;  // empty: no battles
        Cell hero;
    };
    const Case cases[] = {
        {Event_Elam_182, {33, 34, 34, 35, 33, 33}, {25, 74}},
        {Event_Elam_188, {33, 34, 34, 35, 33, 33}, {29, 66}},
        {Event_Elam_229, {33, 34, 34, 35, 33, 33}, {12, 19}},
        {Event_Elam_222, {}, {84, 177}},
        {Event_Elam_228, {}, {90, 171}},
        {Event_Elam_189, {}, {116, 36}},
    };
    for (const Case& c : cases) {
        Enter_At(8, {40, 60}, 0);
        c.handler();
        EXPECT_EQ(Hero(), c.hero);
        if (c.list.empty()) {
            EXPECT_EQ(g_bat, 0);
            EXPECT_EQ(g_chmon[6], 255);
        } else {
            EXPECT_EQ(std::vector<int>(g_chmon + 6, g_chmon + 12), c.list);
            EXPECT_GE(g_bat, 30);
            EXPECT_LE(g_bat, 89);
        }
    }
    // The road east: the road's list after the transfer.
    Enter_At(8, {75, 84}, 2);
    Event_Elam_057();
    EXPECT_EQ((std::vector<int>(g_chmon + 6, g_chmon + 12)),
              (std::vector<int>{36, 36, 36, 35, 35, 255}));
    EXPECT_EQ(Hero(), (Cell{15, 102}));
}

// The music of the areas outside changes only once the children are out.
TEST_F(ElamWorld, ZoneCellsChangeTheMusicOnlyOutside) {
    struct Case {
        Handler handler;
        int step;
        int track;  // -1: the track playing stays
    };
    const Case cases[] = {
        {Event_Elam_182, 5, -1}, {Event_Elam_182, 6, 13}, {Event_Elam_185, 7, 13},
        {Event_Elam_188, 8, 13}, {Event_Elam_222, 5, -1}, {Event_Elam_225, 6, 8},
        {Event_Elam_228, 8, 8},  {Event_Elam_229, 7, -1},
    };
    for (const Case& c : cases) {
        Enter_At(c.step, {40, 60}, 0);
        Play_Cd_Track("20");
        c.handler();
        EXPECT_EQ(g_cd_track, c.track < 0 ? 20 : c.track) << c.step;
    }
    // The church's music plays from the doors while the service is on.
    for (int step = 0; step <= 5; ++step) {
        Enter_At(step, {42, 131}, 1);
        Play_Cd_Track("20");
        Event_Elam_172();
        EXPECT_EQ(g_cd_track, step >= 1 && step <= 4 ? 4 : 20) << step;
    }
}

// The set-up by story step, and the same world when it runs twice.
TEST_F(ElamWorld, TheMapsSetUpByStep) {
    struct Case {
        bool interiors;
        int step;
        int slot;
        Cell at;  // 0, 0: hidden
    };
    const Case cases[] = {
        {false, 0, 1, {56, 136}}, {false, 1, 1, {58, 142}},  {false, 1, 22, {0, 0}},
        {false, 1, 18, {0, 0}},   {false, 2, 1, {0, 0}},     {false, 3, 3, {40, 152}},
        {false, 4, 2, {0, 0}},    {false, 5, 22, {58, 150}}, {false, 6, 1, {56, 136}},
        {false, 7, 24, {0, 0}},   {false, 7, 30, {0, 0}},    {false, 7, 14, {0, 0}},
        {true, 0, 21, {68, 72}},  {true, 2, 21, {0, 0}},     {true, 2, 37, {74, 80}},
        {true, 2, 38, {78, 76}},  {true, 4, 34, {82, 80}},   {true, 1, 17, {0, 0}},
        {true, 3, 3, {0, 0}},     {true, 2, 3, {18, 26}},    {true, 5, 37, {0, 0}},
        {true, 5, 3, {0, 0}},     {true, 0, 254, {90, 88}},
    };
    for (const Case& c : cases) {
        if (c.interiors)
            Interiors_At(c.step, {30, 30}, 0);
        else
            Enter_At(c.step, {30, 30}, 0);
        EXPECT_EQ(Actor(c.slot), c.at)
            << (c.interiors ? "interiors" : "village") << " step " << c.step << " slot " << c.slot;
    }
    // A new game: Rogabel on her round from the start.
    Enter_At(0, {30, 30}, 0);
    EXPECT_EQ(g_npc[1].path_len, 22);
    // Rogabel's walk: her round, a smaller round by the church, then none.
    const int rogabel_walks[] = {22, 14, 0, 0, 0, 0};
    for (int step = 0; step < 6; ++step) {
        Enter_At(step, {30, 30}, 0);
        Setup_Elam_Map();
        EXPECT_EQ(g_npc[1].path_len, rogabel_walks[step]) << step;
    }
    for (int step = 0; step <= 8; ++step)
        for (bool interiors : {false, true}) {
            if (interiors)
                Interiors_At(step, {30, 30}, 0);
            else
                Enter_At(step, {30, 30}, 0);
            const std::vector<uint16_t> once(g_layers[EVENT],
                                             g_layers[EVENT] + MAP_COLUMNS * MAP_ROWS);
            Setup_Elam_Map();
            const std::vector<uint16_t> twice(g_layers[EVENT],
                                              g_layers[EVENT] + MAP_COLUMNS * MAP_ROWS);
            EXPECT_TRUE(once == twice) << step << " " << interiors;
        }
}

TEST_F(ElamWorld, TheTableCallsElamsOwnHandlers) {
    EXPECT_EQ(g_event_handlers[ELAM_VILLAGE][3], &Event_Elam_003);
    EXPECT_EQ(g_event_handlers[ELAM_VILLAGE][255], &Event_Elam_255);
    // Every entry is a function of its own.
    for (int e = 0; e < EVENTS_PER_ROW; ++e) {
        ASSERT_NE(g_event_handlers[ELAM_VILLAGE][e], nullptr) << e;
        for (int f = 0; f < e; ++f)
            ASSERT_NE(g_event_handlers[ELAM_VILLAGE][e], g_event_handlers[ELAM_VILLAGE][f]);
    }
}

}  // namespace
