// San's handlers called directly on the demo data's maps: the arrival by
// step and side, the set-up by step, the two scenes that run once (and stop
// after a lost battle), the cells of the strange sound, the transfers with
// their arrival flags, the exits and the zone cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "platform/cd/cd.h"
#include "scripts/event_table.h"
#include "scripts/san.h"
#include "support/battle_rig.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << cell.c << ", " << cell.r;
}

class SanWorld : public command_test::CommandWorld {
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
    // Into San from Geris's side at a step, then onto the camp's map.
    void Camp_At(int step, Cell hero, int facing) {
        g_story[0] = step;
        g_flag[99] = 0;
        Enter_San();
        Set_Mi2_File("Map\\SAN.MI2");
        Set_Map_File("Map\\SAN.MAP");
        Set_Col_File("Map\\SAN.COL");
        Put_Hero(hero, facing);
    }
    static void Put_Hero(Cell hero, int facing) {
        const std::string line = "C0 X" + std::to_string(hero.c) + " Y" + std::to_string(hero.r) +
                                 " D" + std::to_string(facing + 1);
        Place_Cast(line.c_str());
        g_talk_dir = facing;
    }
    static Cell Hero() { return {g_npc[HERO_SLOT].x / 32, g_npc[HERO_SLOT].y / 16}; }
    // Where the map holds an actor of a bank (its left cell); 0, 0 when
    // hidden.
    static Cell Actor(int slot, int bank = -1) {
        if (bank < 0) bank = slot;
        for (int c = 0; c < MAP_COLUMNS; ++c)
            for (int r = 0; r < MAP_ROWS; ++r)
                if (Get_Layer_At(EVENT, c, r) == slot && Get_Layer_At(SPRITE, c, r) == bank)
                    return {c, r};
        return {0, 0};
    }
    // Taps Escape every 600 ms for the boxes a handler will show; the taps
    // left over land on no box.
    static void Escapes(int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 0; i < n; ++i) lines.push_back({600 * (i + 1), "tap Escape"});
        Script_Lines(lines);
    }
    static constexpr int SCENE_TAPS = 120;
};

TEST_F(SanWorld, TheArrivalMapFollowsTheStepAndTheSideOfArrival) {
    struct Case {
        int step, side;
        const char* map;  // nullptr: no map is set here
    };
    const Case cases[] = {
        {29, 0, nullptr},         {29, 1, nullptr}, {30, 0, "Map\\SANR.MAP"},
        {30, 1, "Map\\SAN0.MAP"}, {37, 2, nullptr}, {64, 0, "Map\\SANR.MAP"},
        {64, 1, "Map\\SAN0.MAP"},
    };
    for (const Case& c : cases) {
        std::strcpy(g_map_file, "Map\\before.MAP");
        g_village = 0;
        g_story[0] = c.step;
        g_flag[99] = c.side;
        Enter_San();
        EXPECT_EQ(g_village, SAN_VILLAGE) << c.step << " " << c.side;
        EXPECT_STREQ(g_map_file, c.map ? c.map : "Map\\before.MAP") << c.step << " " << c.side;
    }
}

TEST_F(SanWorld, TheCampSetsUpItsActorsAndTrackByStep) {
    struct Case {
        int step;
        Cell hagen, chief, creature, carriage;
        int track;
    };
    const Case cases[] = {
        {37, {56, 199}, {53, 56}, {58, 54}, {0, 0}, 13},
        {38, {0, 0}, {53, 56}, {58, 54}, {0, 0}, 13},
        {39, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 13},
        {54, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 13},
        {55, {0, 0}, {0, 0}, {0, 0}, {96, 166}, 13},
        {64, {0, 0}, {0, 0}, {0, 0}, {96, 166}, 24},
    };
    for (const Case& c : cases) {
        Camp_At(c.step, {94, 163}, 1);
        // Twice in a row gives the same world.
        for (int run = 0; run < 2; ++run) {
            if (run) Setup_San_Map();
            EXPECT_EQ(Actor(15), c.hagen) << c.step;
            EXPECT_EQ(Actor(10), c.chief) << c.step;
            EXPECT_EQ(Actor(3), c.creature) << c.step;
            EXPECT_EQ(Actor(100, 31), c.carriage) << c.step;
            EXPECT_EQ(g_cd_track, c.track) << c.step;
            EXPECT_EQ(Actor(11), (Cell{68, 159})) << c.step;  // the bandits stay
        }
    }
}

// Hagen's three trigger cells: each plays the scene at step 37 only, and
// once it has raised the step the others return at once.
TEST_F(SanWorld, HagensSceneRunsOnceAtItsStep) {
    const Handler copies[] = {Event_San_018, Event_San_019, Event_San_020};
    for (Handler copy : copies) {
        for (int step : {36, 38}) {
            Camp_At(step, {40, 209}, 1);
            const int frames = Presents();
            copy();
            EXPECT_EQ(Presents(), frames) << step;
            EXPECT_EQ(g_story[0], step);
            EXPECT_EQ(Hero(), (Cell{40, 209}));
        }
        Camp_At(37, {40, 209}, 1);
        g_field_run = 1;
        Escapes(SCENE_TAPS);
        copy();
        EXPECT_EQ(g_story[0], 38);
        // Back from the memory, the camp reloaded after each fight (which puts
        // Jelros back where the camp's set-up keeps him).
        EXPECT_STREQ(g_map_file, "Map\\SAN.MA2");
        EXPECT_EQ(g_hero_visible, 1);
        EXPECT_EQ(Actor(15), (Cell{0, 0}));  // Hagen has gone
        EXPECT_EQ(Actor(14), (Cell{68, 161}));
        const int frames = Presents();
        for (Handler other : copies) other();
        EXPECT_EQ(Presents(), frames);
        EXPECT_EQ(g_story[0], 38);
    }
}

TEST_F(SanWorld, ALostFirstFightEndsHagensSceneBeforeTheSecond) {
    Camp_At(37, {40, 209}, 1);
    g_field_run = 0;  // as the game-over screen leaves it
    Escapes(SCENE_TAPS);
    Event_San_018();
    EXPECT_EQ(g_story[0], 37);
    // Jelros was never taken off for his own fight, Hagen still stands.
    EXPECT_EQ(Actor(14), (Cell{68, 161}));
    EXPECT_NE(Actor(15), (Cell{0, 0}));
}

TEST_F(SanWorld, TheChiefsTentByStep) {
    // Before the sound it is nothing; after the creature joined, a way in.
    Camp_At(37, {73, 156}, 1);
    int frames = Presents();
    Event_San_181();
    EXPECT_EQ(Presents(), frames);
    EXPECT_STREQ(g_pal_file, "Map\\SAN.COL");

    Camp_At(39, {73, 156}, 1);
    Event_San_181();
    EXPECT_STREQ(g_pal_file, "Map\\INB-3.COL");
    EXPECT_EQ(Hero(), (Cell{51, 60}));
    EXPECT_EQ(g_story[0], 39);

    // A lost fight: nothing changes.
    Camp_At(38, {73, 156}, 1);
    g_field_run = 0;
    Escapes(SCENE_TAPS);
    Event_San_181();
    EXPECT_EQ(g_story[0], 38);
    EXPECT_EQ(g_friend[4], 0);
}

TEST_F(SanWorld, BeatingTheChiefTakesInTheCreatureAndMakesCamp) {
    Camp_At(38, {73, 156}, 1);
    g_field_run = 1;
    g_camp_allowed = 0;
    Escapes(SCENE_TAPS);
    Event_San_181();
    // The camp at 39 plays the creature's scene, which raises the step again.
    EXPECT_EQ(g_story[0], 40);
    EXPECT_EQ(g_friend[4], 1);
    EXPECT_EQ(g_in_camp, 0);
    EXPECT_EQ(g_village, SAN_VILLAGE);
    // Back where the camp was made: outside the tent, on the camp's ground.
    const std::string layers = g_map_file;
    EXPECT_EQ(layers.substr(0, layers.rfind('.')), "Map\\SAN");
    EXPECT_STREQ(g_pal_file, "Map\\SAN.COL");
    EXPECT_EQ(g_camp_allowed, 1);
    EXPECT_EQ(g_war, 14);
}

TEST_F(SanWorld, TheStrangeSoundMovesTheHeroOnlyAtItsStep) {
    struct Case {
        Handler handler;
        int step;
        Cell from, to;
    };
    const Case cases[] = {
        {Event_San_220, 38, {64, 171}, {63, 172}},
        {Event_San_221, 38, {78, 171}, {79, 172}},
        {Event_San_220, 39, {64, 171}, {64, 171}},
        {Event_San_221, 37, {78, 171}, {78, 171}},
    };
    for (const Case& c : cases) {
        Camp_At(c.step, c.from, 1);
        Set_Encounters("41 42");
        g_camp_allowed = 1;
        Escapes(4);
        c.handler();
        EXPECT_EQ(Hero(), c.to) << c.step;
        // At every step the cell is a zone cell of the quiet camp.
        EXPECT_EQ(g_bat, 0) << c.step;
        EXPECT_EQ(g_camp_allowed, 0) << c.step;
        EXPECT_EQ(g_story[0], c.step);
    }
}

TEST_F(SanWorld, TheZoneCellsSetTheCampsQuietOrTheWildGround) {
    const Handler wild[] = {Event_San_223, Event_San_224, Event_San_225};
    for (Handler h : wild) {
        Camp_At(40, {37, 216}, 1);
        Set_Encounters("0");
        g_camp_allowed = 0;
        h();
        EXPECT_EQ((std::vector<int>(g_chmon + 6, g_chmon + 12)),
                  (std::vector<int>{41, 42, 73, 43, 34, 63}));
        EXPECT_GE(g_bat, 30);
        EXPECT_EQ(g_camp_allowed, 1);
        Event_San_222();
        EXPECT_EQ(g_bat, 0);
        EXPECT_EQ(g_camp_allowed, 0);
    }
}

TEST_F(SanWorld, TheExitsPutTheHeroOnTheirMaps) {
    struct Case {
        Handler handler;
        const char* map;
        const char* palette;
        Cell hero;
    };
    const Case cases[] = {
        {Event_San_178, "Map\\SAN.MAP", "Map\\SAN.COL", {59, 156}},
        {Event_San_179, "Map\\SAN.MAP", "Map\\INB-3.COL", {89, 40}},
        {Event_San_180, "Map\\SAN.MAP", "Map\\SAN.COL", {66, 149}},
        {Event_San_182, "Map\\SAN.MAP", "Map\\SAN.COL", {70, 159}},
        {Event_San_183, "Map\\SAN.MAP", "Map\\INB-3.COL", {31, 38}},
        {Event_San_207, "Map\\SAN3.MAP", "Map\\SAN.COL", {101, 224}},
        {Event_San_208, "Map\\SAN0.MAP", "Map\\N1.COL", {23, 140}},
        {Event_San_209, "Map\\SAN.MAP", "Map\\SAN.COL", {106, 93}},
        {Event_San_210, "Map\\SAN3.MAP", "Map\\SAN.COL", {24, 29}},
        {Event_San_211, "Map\\SAN.MAP", "Map\\SAN.COL", {88, 229}},
        {Event_San_212, "Map\\SAN2.MAP", "Map\\SAN.COL", {27, 32}},
        {Event_San_213, "Map\\SAN.MAP", "Map\\SAN.COL", {20, 101}},
        {Event_San_214, "Map\\SANR1.MAP", "Map\\SAN.COL", {70, 223}},
        {Event_San_215, "Map\\SAN1.MAP", "Map\\SAN.COL", {99, 22}},
        {Event_San_216, "Map\\SAN.MAP", "Map\\SAN.COL", {37, 216}},
        {Event_San_217, "Map\\SANR.MAP", "Map\\SAN.COL", {96, 23}},
        {Event_San_218, "Map\\SAN1.MAP", "Map\\SAN.COL", {21, 216}},
    };
    for (const Case& c : cases) {
        Camp_At(40, {94, 163}, 1);
        Set_Encounters("41 42");
        c.handler();
        EXPECT_STREQ(g_map_file, c.map) << c.map << " " << c.hero;
        EXPECT_STREQ(g_pal_file, c.palette) << c.map << " " << c.hero;
        EXPECT_EQ(Hero(), c.hero);
        EXPECT_EQ(g_village, SAN_VILLAGE);
        EXPECT_NE(g_bat, 0) << "an exit keeps the encounters";
    }
}

TEST_F(SanWorld, TheWayToGerisMovesOnlyFromItsStepAndRaisesGerisSideOnce) {
    struct Case {
        int step, geris_side;
        bool moves;
        int side_after;
    };
    const Case cases[] = {
        {36, 0, false, 0}, {37, 0, true, 1}, {37, 1, true, 1}, {37, 2, false, 2}, {60, 0, true, 1},
    };
    for (const Case& c : cases) {
        Camp_At(c.step, {94, 163}, 1);
        g_flag[98] = 2;
        g_flag[35] = c.geris_side;
        Event_San_219();
        EXPECT_EQ(g_flag[98], 1) << c.step << " " << c.geris_side;
        EXPECT_EQ(g_flag[35], c.side_after) << c.step << " " << c.geris_side;
        EXPECT_EQ(g_village, c.moves ? 4 : SAN_VILLAGE) << c.step << " " << c.geris_side;
        EXPECT_EQ(Hero(), c.moves ? (Cell{110, 197}) : (Cell{94, 163}));
    }
}

TEST_F(SanWorld, TheWayToZaltisLowersItsSideAndEntersIt) {
    Camp_At(40, {94, 163}, 1);
    g_flag[98] = 1;
    g_camp_allowed = 0;
    Event_San_206();
    EXPECT_EQ(g_flag[98], 0);
    EXPECT_EQ(g_village, 8);
    EXPECT_EQ(Hero(), (Cell{24, 171}));
    EXPECT_EQ(g_chmon[6], 92);
    EXPECT_EQ(g_chmon[7], 84);
    EXPECT_EQ(g_camp_allowed, 1);
    // A flag at 0 stays at 0.
    Camp_At(40, {94, 163}, 1);
    g_flag[98] = 0;
    Event_San_206();
    EXPECT_EQ(g_flag[98], 0);
}

TEST_F(SanWorld, TheCarriageWaitsForTheOpenRoads) {
    Camp_At(54, {94, 163}, 1);
    int frames = Presents();
    Event_San_100();
    EXPECT_EQ(Presents(), frames);
    Camp_At(55, {94, 163}, 1);
    frames = Presents();
    // The menu closes on Enter.
    Script_Lines({{600, "tap Enter"}, {1200, "tap Enter"}, {1800, "tap Enter"}});
    Event_San_100();
    EXPECT_GT(Presents(), frames);
}

// Every handler the maps do not use does nothing at the step of each scene.
TEST_F(SanWorld, TheOtherHandlersOfTheRowAreEmpty) {
    const std::vector<int> used = {13,  15,  18,  19,  20,  21,  100, 178, 179, 180, 181,
                                   182, 183, 206, 207, 208, 209, 210, 211, 212, 213, 214,
                                   215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225};
    for (int step : {37, 38, 55}) {
        Camp_At(step, {94, 163}, 1);
        const int frames = Presents();
        for (int e = 1; e < EVENTS_PER_ROW; ++e) {
            if (std::find(used.begin(), used.end(), e) != used.end()) continue;
            Dispatch_Event(SAN_VILLAGE, e);
        }
        EXPECT_EQ(Presents(), frames) << step;
        EXPECT_EQ(Hero(), (Cell{94, 163})) << step;
        EXPECT_EQ(g_story[0], step);
    }
}

TEST_F(SanWorld, TheTalkShowsOneBoxEach) {
    const Handler talk[] = {Event_San_013, Event_San_015, Event_San_021};
    for (Handler h : talk) {
        Camp_At(40, {94, 163}, 1);
        Escapes(1);
        const int frames = Presents();
        h();
        EXPECT_GT(Presents(), frames);
        EXPECT_EQ(g_story[0], 40);
    }
}

}  // namespace
