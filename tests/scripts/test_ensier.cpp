// Ensier's handlers called directly on the demo data's maps: the branches by
// story step and facing, the inn's price, the landlady's story from each
// side, the way out to the coast around the camps, the transfer to Zaltis,
// the exits, and the maps' set-up by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "field/map_registry.h"
#include "platform/cd/cd.h"
#include "scripts/ensier.h"
#include "scripts/event_table.h"
#include "scripts/zaltis.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

// A tile by column and row. The defaulted equality lets EXPECT_EQ compare two of them; a braced
// Cell inside such a macro needs parentheses around it, or the preprocessor splits it at its
// comma. The value 0, 0 also stands for a hidden actor, see Actor.
struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

// The maps as the scripts name them.
enum Map { VILLAGE, INTERIORS, COAST, SHORE };

// Each test sets the globals through Enter_At, queues taps for the boxes it expects, calls a
// handler directly and reads the globals back. The taps have to be queued before the call, since
// the handler runs to its end inside it.
class EnsierWorld : public command_test::CommandWorld {
  protected:
    // The base set-up runs first. Without the demo data, GTEST_SKIP in SetUp keeps the test's body
    // from running, so these tests report as skipped and not as failed.
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
    }
    // Enters Ensier at a story step, then loads one of its maps and puts the
    // hero on a tile facing a way.
    void Enter_At(int step, Map map, Cell hero, int facing) {
        // The step is set before the entry and the map load: TheMapsSetUpByStep reads the actors
        // straight after Enter_At, with no set-up call of its own, so a step set later would leave
        // the map laid out for the old one.
        g_story[0] = step;
        Enter_Ensier();
        // The coast and the shore share their tiles and palette and differ in the layers file
        // alone, he1.MAP against he0.MAP.
        switch (map) {
            case VILLAGE:
                Triple("Map\\he.MI2", "Map\\he.MAP", "Map\\bada.COL");
                break;
            case INTERIORS:
                Triple("Map\\hei.MI2", "Map\\hei.MAP", "Map\\inh1.COL");
                break;
            case COAST:
                Triple("Map\\he1.MI2", "Map\\he1.MAP", "Map\\bada.COL");
                break;
            case SHORE:
                Triple("Map\\he1.MI2", "Map\\he0.MAP", "Map\\bada.COL");
                break;
        }
        // The hero goes down last, so that his tile and facing are those asked for, whatever the
        // entry and the load did with him.
        Put_Hero(hero, facing);
    }
    static void Triple(const char* tiles, const char* layers, const char* palette) {
        Set_Mi2_File(tiles);
        Set_Map_File(layers);
        Set_Col_File(palette);
    }
    static void Put_Hero(Cell hero, int facing) {
        // Facings count from 0 here and from 1 in the cast line: tile 30, 31 with facing 2 becomes
        // "C0 X30 Y31 D3".
        const std::string line = "C0 X" + std::to_string(hero.c) + " Y" + std::to_string(hero.r) +
                                 " D" + std::to_string(facing + 1);
        Place_Cast(line.c_str());
        // The handlers are called without a talk leading up to them, so the talk direction is set
        // by hand to agree with the hero's facing.
        g_talk_dir = facing;
    }
    // Positions are in pixels, 32 to a column and 16 to a row. The division drops the remainder: x
    // from 960 to 991 is column 30, y from 496 to 511 is row 31.
    static Cell Hero() { return {g_npc[HERO_SLOT].x / 32, g_npc[HERO_SLOT].y / 16}; }
    static int Facing() { return g_npc[HERO_SLOT].facing; }
    // A file name without its extension.
    static std::string Stem(const char* name) {
        const std::string s = name;
        // "Map\\he.MAP" gives "Map\\he". A name without a dot comes back whole, because rfind then
        // returns npos and substr takes everything.
        return s.substr(0, s.rfind('.'));
    }
    // Where the map holds an actor (its left cell); 0, 0 when hidden.
    static Cell Actor(int slot) {
        // The columns form the outer loop, so an actor that covers several cells is reported by
        // its leftmost column, and there by its lowest row number. The slot number in the event
        // layer is not enough: a cell whose sprite layer is 0 is passed over.
        for (int c = 0; c < MAP_COLUMNS; ++c)
            for (int r = 0; r < MAP_ROWS; ++r)
                if (Get_Layer_At(EVENT, c, r) == slot && Get_Layer_At(SPRITE, c, r) != 0)
                    return {c, r};
        // Because 0, 0 means hidden, an actor really standing on that cell could not be told from
        // a hidden one.
        return {0, 0};
    }
    static std::vector<int> Encounters() {
        std::vector<int> list;
        // The list is read from entry 6 up to the first 255 or the end of the table. "40 40 34"
        // reads back as 40, 40, 34; a 255 in entry 6 gives an empty list.
        for (int i = 6; i < CHMON_ENTRIES && g_chmon[i] != 255; ++i) list.push_back(g_chmon[i]);
        return list;
    }
    // Taps a key every 600 ms for the boxes a handler will show.
    static void Answer(const std::vector<std::string>& keys) {
        std::vector<std::pair<int, std::string>> lines;
        // The first tap comes at 600 ms and the next ones 600 ms apart: Escape, Down, Enter fall
        // at 600, 1200 and 1800.
        int at = 600;
        for (const std::string& k : keys) {
            lines.push_back({at, "tap " + k});
            at += 600;
        }
        Script_Lines(lines);
    }
    static void Escapes(int n) { Answer(std::vector<std::string>(n, "Escape")); }
    // Enough for the longest scene's boxes between its walks and fades (and
    // the camp's talk and save point); the taps left over land on no box.
    static constexpr int SCENE_TAPS = 120;
};

// A plain TEST without the fixture: it reads the tables alone, so it runs even where the demo data
// cannot be made.
TEST(EnsierTables, TheRowEnterFunctionAndRegistryAreEnsiers) {
    for (int e = 0; e < EVENTS_PER_ROW; ++e) {
        // The null check has to come before the comparison, since two empty entries would compare
        // equal and pass. ASSERT ends the test at the first gap.
        ASSERT_NE(g_ensier_events[e], nullptr) << e;
        EXPECT_EQ(g_event_handlers[ENSIER_VILLAGE][e], g_ensier_events[e]) << e;
    }
    // The loop only shows that the two tables agree with each other. These three entries tie an
    // index to the handler of the same number, which catches a row that is shifted in both.
    EXPECT_EQ(g_ensier_events[40], Event_Ensier_040);
    EXPECT_EQ(g_ensier_events[182], Event_Ensier_182);
    EXPECT_EQ(g_ensier_events[255], Event_Ensier_255);
    EXPECT_EQ(g_enter_functions[ENSIER_VILLAGE], Enter_Ensier);
    EXPECT_EQ(g_map_registry[ENSIER_VILLAGE].setup, Setup_Ensier_Map);

    struct Case {
        const char* map;
        int32_t no, war;  // expected, from no 7 and war 9 before
    };
    // The village and interiors rows expect war to keep its 9, so a match there must leave it
    // alone, while the outdoor maps set it to 20. The rows heI.MAP and MAP\\HE1.MAP hold the match
    // to ignoring upper and lower case.
    const Case cases[] = {
        {"Map\\he.MAP", 0, 9},    {"Map\\hei.MAP", 1, 9},    {"Map\\heI.MAP", 1, 9},
        {"Map\\he w.MAP", 2, 20}, {"Map\\he w1.MAP", 2, 20}, {"Map\\he0.MAP", 2, 20},
        {"MAP\\HE1.MAP", 2, 20},
    };
    for (const Case& c : cases) {
        int32_t no = 7, war = 9;
        Match_Map_Registry(ENSIER_VILLAGE, c.map, &no, &war);
        EXPECT_EQ(no, c.no) << c.map;
        EXPECT_EQ(war, c.war) << c.map;
    }
}

// A handler whose facing or step does not match does nothing: no box, no
// frame, no move, no change of the story or the map.
TEST_F(EnsierWorld, HandlersFromTheWrongSideOrStepDoNothing) {
    struct Case {
        const char* what;
        Handler handler;
        Map map;
        int step;
        int facing;
    };
    const Case cases[] = {
        {"the inn from below right", Event_Ensier_040, INTERIORS, 58, 2},
        {"the inn from below left", Event_Ensier_040, INTERIORS, 58, 3},
        {"the landlady before her story", Event_Ensier_035, INTERIORS, 58, 1},
        {"the night before the young man", Event_Ensier_046, VILLAGE, 56, 0},
        {"the night once it is over", Event_Ensier_046, VILLAGE, 58, 0},
        {"the way in before the arrival", Event_Ensier_181, COAST, 54, 0},
        {"the carriage before the village", Event_Ensier_100, VILLAGE, 55, 1},
        {"the young man before the arrival", Event_Ensier_030, VILLAGE, 55, 1},
        {"the landlady outdoors before", Event_Ensier_014, VILLAGE, 55, 1},
        {"the manager before", Event_Ensier_042, INTERIORS, 55, 1},
        {"Zaltis before its story", Event_Ensier_174, SHORE, 39, 1},
        {"a front door from the side", Event_Ensier_212, VILLAGE, 58, 1},
        {"stairs from the wrong side", Event_Ensier_218, INTERIORS, 58, 1},
        {"stairs down from the side", Event_Ensier_225, INTERIORS, 58, 0},
        {"stairs up from the side", Event_Ensier_227, INTERIORS, 58, 2},
        {"the back stairs from the side", Event_Ensier_235, INTERIORS, 58, 3},
        {"the back stairs up from the side", Event_Ensier_237, INTERIORS, 58, 0},
        {"the upper floor's stairs", Event_Ensier_240, INTERIORS, 58, 1},
        {"the stairs down to the landlady", Event_Ensier_241, INTERIORS, 58, 1},
        {"the locked door from behind", Event_Ensier_051, VILLAGE, 58, 1},
        {"the locked door from below", Event_Ensier_051, VILLAGE, 58, 3},
    };
    for (const Case& c : cases) {
        // One tile serves for all the rows, so that the step, the map and the facing are what
        // varies, not where the hero stands.
        Enter_At(c.step, c.map, {30, 31}, c.facing);
        // The count is taken after Enter_At, so frames shown by the entry itself don't matter. An
        // unchanged count after the call means that no box, fade or walk was drawn.
        const int frames = Presents();
        // A copy of the text, because the global may be rewritten by the handler and would then be
        // compared with itself.
        const std::string map = g_map_file;
        c.handler();
        EXPECT_EQ(Presents(), frames) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
        EXPECT_EQ(Hero(), (Cell{30, 31})) << c.what;
        EXPECT_EQ(g_map_file, map) << c.what;
    }
    // The way on to Zaltis once its arrival flag has gone past 2.
    Enter_At(60, SHORE, {50, 21}, 1);
    // Step, map, tile and facing are those with which flags 0, 1 and 2 do lead to Zaltis in the
    // later test, so the flag alone holds the hero here.
    g_flag[98] = 3;
    const int frames = Presents();
    Event_Ensier_174();
    EXPECT_EQ(Presents(), frames);
    EXPECT_EQ(g_village, ENSIER_VILLAGE);
    EXPECT_EQ(g_flag[98], 3);
}

TEST_F(EnsierWorld, TheInnTakesFortyGabiAfterTheNight) {
    struct Case {
        int facing;
        Cell hero;
        int money;
        int left;  // the money after; the night only when it was enough
    };
    // 39 and 40 lie on either side of the price: 39 is refused and kept, 40 is enough and leaves
    // 0, and 1000 leaves 960. Both sides of the counter are tried, with facings 0 and 1.
    const Case cases[] = {
        {0, {72, 143}, 39, 39}, {1, {70, 143}, 0, 0},      {0, {72, 143}, 40, 0},
        {1, {70, 143}, 40, 0},  {0, {72, 143}, 1000, 960},
    };
    for (const Case& c : cases) {
        Enter_At(58, INTERIORS, c.hero, c.facing);
        // HP and FP start well below their maximum for every entry, so that a rest shows, and so
        // does its absence.
        for (int i = 0; i < CAST_COUNT; ++i) {
            g_cast[i].hp_max = 50;
            g_cast[i].hp = 3;
            g_cast[i].fp_max = 20;
            g_cast[i].fp = 4;
        }
        g_money = c.money;
        // A known track that differs from the 100 expected after the night: a refusal has to leave
        // 44 playing.
        Play_Cd_Track("44");
        // The choice uses the constant, but the amounts in the table are written out for 40, so a
        // changed price makes the test fail until the rows are changed too.
        const bool stays = c.money >= ENSIER_INN_PRICE;
        // Escape passes the opening box and Enter takes the first answer, which leaves g_sel at 1.
        // The resize then adds 120 more Escapes for the boxes of the night.
        std::vector<std::string> keys{"Escape", "Enter"};
        keys.resize(keys.size() + SCENE_TAPS, "Escape");
        Answer(keys);
        Event_Ensier_040();
        EXPECT_EQ(g_sel, 1);
        EXPECT_EQ(g_money, c.left) << c.money;
        EXPECT_EQ(g_cast[0].hp, stays ? 50 : 3) << c.money;
        // Entries 29 and 30 mark the limit of the rest: 29 is restored to 50, 30 keeps its 3.
        EXPECT_EQ(g_cast[29].hp, stays ? 50 : 3) << c.money;
        EXPECT_EQ(g_cast[30].hp, 3) << "monsters rest elsewhere";
        EXPECT_EQ(g_cast[0].fp, 4) << "the inn restores HP only";
        EXPECT_EQ(g_cd_track, stays ? 100 : 44) << c.money;
        if (stays) {
            EXPECT_EQ(Hero(), (Cell{106, 67}));
            EXPECT_EQ(Facing(), 3);
            EXPECT_STREQ(g_pal_file, "Map\\inh1.COL");
        } else {
            EXPECT_EQ(Hero(), c.hero) << "no time passes";
        }
    }
    // No: a farewell, and nothing else.
    Enter_At(58, INTERIORS, {72, 143}, 0);
    g_money = 100;
    // Down moves to the second answer before Enter takes it, so g_sel ends at 2; the last Escape
    // closes the farewell.
    Answer({"Escape", "Down", "Enter", "Escape"});
    Event_Ensier_040();
    EXPECT_EQ(g_sel, 2);
    EXPECT_EQ(g_money, 100);
    EXPECT_EQ(Hero(), (Cell{72, 143}));

    // The interiors ask for no track: the music stays off until the village.
    Enter_At(58, INTERIORS, {72, 143}, 0);
    Play_Cd_Track("100");
    Set_Map_File("Map\\hei.MAP");
    EXPECT_EQ(g_cd_track, 100);
    Triple("Map\\he.MI2", "Map\\he.MAP", "Map\\bada.COL");
    EXPECT_EQ(g_cd_track, 44);
}

TEST_F(EnsierWorld, TheLandladyTellsHerStoryOnceFromEachSide) {
    struct Case {
        int facing;
        Cell hero;
        int hero_facing;  // as the table turns him after each memory
    };
    // Each tile is the one from which that facing looks at her cell 19, 107. Facing 0 looks two
    // columns left and one row up, so from 21, 108 it meets 19, 107; facing 2 looks one row down,
    // from 19, 106. If she is moved, all four tiles must move with her.
    const Case cases[] = {
        {1, {19, 108}, 1}, {2, {19, 106}, 2}, {0, {21, 108}, 0}, {3, {21, 106}, 3}};
    for (const Case& c : cases) {
        Enter_At(59, INTERIORS, {16, 111}, 0);
        // Enter_At loads the interiors with the inn's palette. This loads them again with the
        // palette of her own house, the one the door of event 238 sets.
        Triple("Map\\hei.MI2", "Map\\hei.MAP", "Map\\ini1.COL");
        // If she were not at her cell, the four tiles above would mean nothing, so the test stops
        // here.
        ASSERT_EQ(Actor(35), (Cell{19, 107}));
        // The hero is put down again after the second load, now on the tile and facing of this
        // row.
        Put_Hero(c.hero, c.facing);
        Escapes(SCENE_TAPS);
        Event_Ensier_035();
        EXPECT_EQ(g_story[0], 60) << c.facing;
        EXPECT_EQ(g_hero_visible, 1) << c.facing;
        // The comparison minds upper and lower case. The test loaded "ini1.COL", so the capitals
        // show that the handler set the palette back itself and that this is not a leftover.
        EXPECT_STREQ(g_pal_file, "Map\\INI1.COL");
        EXPECT_EQ(Hero(), c.hero) << c.facing;
        EXPECT_EQ(Facing(), c.hero_facing) << c.facing;
        // Actors 1 and 2 have to be hidden again by the end, and she has to stand where she was,
        // facing 2, whichever side the hero came from.
        EXPECT_EQ(Actor(1), (Cell{0, 0})) << c.facing;
        EXPECT_EQ(Actor(2), (Cell{0, 0})) << c.facing;
        EXPECT_EQ(Actor(35), (Cell{19, 107})) << c.facing;
        EXPECT_EQ(g_npc[35].facing, 2) << c.facing;
        // Once told, she only stays silent.
        Escapes(2);
        const int frames = Presents();
        Event_Ensier_035();
        EXPECT_EQ(g_story[0], 60);
        EXPECT_GT(Presents(), frames) << "her silence is a box";
        EXPECT_EQ(Hero(), c.hero);
    }
}

TEST_F(EnsierWorld, TalkThatMovesTheStoryOnRaisesItOnce) {
    struct Case {
        const char* what;
        Handler handler;
        Map map;
        int step;
        int after;
    };
    // The rows come in pairs around a change: step 56 rises to 57 and 57 stays, 64 rises to 65 and
    // 65 stays. Step 63 shows that the wife's talk moves nothing before the news.
    const Case cases[] = {
        {"the young man tells of Namir", Event_Ensier_030, VILLAGE, 56, 57},
        {"then talks of clouds", Event_Ensier_030, VILLAGE, 57, 57},
        {"the wife before the news", Event_Ensier_043, INTERIORS, 63, 63},
        {"the wife with the news", Event_Ensier_043, INTERIORS, 64, 65},
        {"the wife repeats it", Event_Ensier_043, INTERIORS, 65, 65},
    };
    for (const Case& c : cases) {
        // Every row enters afresh at its own step, so the repeated talks don't rest on the row
        // before them.
        Enter_At(c.step, c.map, {30, 31}, 1);
        Escapes(3);
        const int frames = Presents();
        c.handler();
        // An unchanged story is not enough, as a handler that did nothing would pass too; the
        // frames show that something was said.
        EXPECT_GT(Presents(), frames) << c.what;
        EXPECT_EQ(g_story[0], c.after) << c.what;
    }
}

TEST_F(EnsierWorld, TheArrivalShowsTheVillageOnceThenTheWayInIsPlain) {
    for (int step : {55, 56, 62}) {
        Enter_At(step, COAST, {21, 234}, 2);
        // The encounters and the camp permission are given values first, so that the checks below
        // see the village clear them and don't pass on a state that was empty already.
        Set_Encounters("40 40 34");
        Set_Camp_Allowed("1");
        Event_Ensier_181();
        // Only 55 moves on, to 56. The steps 56 and 62 lead to the same tile, facing and map
        // without touching the story.
        EXPECT_EQ(g_story[0], step == 55 ? 56 : step);
        EXPECT_STREQ(g_map_file, "Map\\he.MAP");
        EXPECT_EQ(g_map_no, ENSIER_VILLAGE_MAP);
        EXPECT_EQ(Hero(), (Cell{15, 46})) << step;
        EXPECT_EQ(Facing(), 2) << step;
        EXPECT_EQ(g_hero_visible, 1);
        EXPECT_TRUE(Encounters().empty());
        EXPECT_EQ(g_camp_allowed, 0);
    }
}

TEST_F(EnsierWorld, TheWayOutToTheCoastByStep) {
    // The plain way out on every step but the story's own.
    for (int step : {56, 59, 61, 63, 66}) {
        // The start is the same for every step in this test, so the differing ends come from the
        // step alone.
        Enter_At(step, VILLAGE, {15, 43}, 0);
        Event_Ensier_182();
        EXPECT_EQ(g_story[0], step);
        EXPECT_STREQ(g_map_file, "Map\\he1.MAP");
        EXPECT_EQ(g_map_no, ENSIER_COAST_MAP);
        // The village map leaves g_war as it finds it and the coast sets it to 20, as the registry
        // test shows.
        EXPECT_EQ(g_war, 20);
        EXPECT_EQ(Hero(), (Cell{21, 232})) << step;
        EXPECT_EQ(Encounters(), (std::vector<int>{40, 40, 34})) << step;
        EXPECT_EQ(g_camp_allowed, 1);
    }
    // At 64 Rita holds the party back: one cell back down-right.
    Enter_At(64, VILLAGE, {15, 43}, 0);
    Escapes(2);
    Event_Ensier_182();
    EXPECT_EQ(g_story[0], 64);
    EXPECT_STREQ(g_map_file, "Map\\he.MAP");
    EXPECT_EQ(Hero(), (Cell{16, 44}));
}

// Namir joins in the camp; back from it, the same call finds the story at 62
// and takes the party out to the coast once more.
TEST_F(EnsierWorld, NamirJoinsAtTheCoastAndThePartyGoesOnOut) {
    Enter_At(60, VILLAGE, {15, 43}, 0);
    Escapes(SCENE_TAPS);
    Event_Ensier_182();
    EXPECT_EQ(g_friend[3], 1);
    EXPECT_EQ(g_story[0], 62);
    // The village and the camp flag are checked because the scene goes through the camp: both have
    // to be back to the state of the region when the handler returns.
    EXPECT_EQ(g_village, ENSIER_VILLAGE);
    EXPECT_EQ(g_in_camp, 0);
    EXPECT_STREQ(g_map_file, "Map\\he1.MAP");
    EXPECT_EQ(Hero(), (Cell{21, 232}));
    EXPECT_EQ(Encounters(), (std::vector<int>{40, 40, 34}));
}

TEST_F(EnsierWorld, TheNightAndTheLastCampRunOnceAtTheirSteps) {
    struct Case {
        const char* what;
        Handler handler;
        int step;
        Cell from;
        const char* map;
        Cell after;
    };
    // Event 182 starts here from the same tile as the plain way out, but at step 65 it has to end
    // at 80, 191 and not at 21, 232.
    const Case cases[] = {
        {"the night by the sea", Event_Ensier_046, 57, {47, 104}, "Map\\he.MAP", {17, 48}},
        {"the camp after the news", Event_Ensier_182, 65, {15, 43}, "Map\\he1.MAP", {80, 191}},
    };
    for (const Case& c : cases) {
        Enter_At(c.step, VILLAGE, c.from, 0);
        Escapes(SCENE_TAPS);
        c.handler();
        // Only a rise is asked for, not an exact step; the step reached is kept in after for the
        // second call below.
        EXPECT_GT(g_story[0], c.step) << c.what;
        const int after = g_story[0];
        EXPECT_EQ(g_village, ENSIER_VILLAGE) << c.what;
        EXPECT_EQ(g_in_camp, 0) << c.what;
        // The camp's return loads the saved layers under their file name.
        EXPECT_EQ(Stem(g_map_file), Stem(c.map)) << c.what;
        EXPECT_EQ(Hero(), c.after) << c.what;
        // The night's cell does nothing more.
        if (c.handler == Event_Ensier_046) {
            // The second call runs on the state the first one left, without a new Enter_At. The
            // story has risen past 57, so the handler has to return without drawing a frame.
            const int frames = Presents();
            c.handler();
            EXPECT_EQ(Presents(), frames);
            EXPECT_EQ(g_story[0], after);
        }
    }
}

TEST_F(EnsierWorld, TheWayToZaltisBringsItsArrivalFlagToTwo) {
    // 0 and 1 are raised to 2, and 2 stays 2. A handler that added to the flag on each trip would
    // reach 3, the value at which the way no longer works.
    for (int flag : {0, 1, 2}) {
        Enter_At(60, SHORE, {50, 21}, 1);
        g_flag[98] = flag;
        Event_Ensier_174();
        EXPECT_EQ(g_flag[98], 2) << flag;
        EXPECT_EQ(g_village, ZALTIS_VILLAGE) << flag;
        EXPECT_EQ(Hero(), (Cell{45, 236})) << flag;
        EXPECT_EQ(Facing(), 1) << flag;
        EXPECT_EQ(Encounters(), (std::vector<int>{92, 84, 55, 56, 58})) << flag;
        EXPECT_EQ(g_camp_allowed, 1) << flag;
    }
}

TEST_F(EnsierWorld, DoorsStairsAndExitsLeadWhereTheyShould) {
    struct Case {
        Handler handler;
        Map from;
        int facing;
        const char* map;
        const char* palette;
        Cell hero;
    };
    // The handlers are called from tile 30, 31 and not from their own cells; map, step and facing
    // decide, and the facing in each row is one the handler accepts.
    const Case cases[] = {
        {Event_Ensier_179, SHORE, 1, "Map\\he1.MAP", "Map\\bada.COL", {103, 22}},
        {Event_Ensier_180, COAST, 1, "Map\\he0.MAP", "Map\\bada.COL", {100, 231}},
        {Event_Ensier_210, VILLAGE, 1, "Map\\hei.MAP", "Map\\ina1.COL", {18, 31}},
        {Event_Ensier_212, VILLAGE, 0, "Map\\hei.MAP", "Map\\inb1.COL", {40, 31}},
        {Event_Ensier_051, VILLAGE, 0, "Map\\hei.MAP", "Map\\ine1.COL", {12, 67}},
        {Event_Ensier_238, VILLAGE, 1, "Map\\hei.MAP", "Map\\ini1.COL", {16, 111}},
        {Event_Ensier_236, VILLAGE, 1, "Map\\hei.MAP", "Map\\inh1.COL", {74, 147}},
        {Event_Ensier_242, VILLAGE, 1, "Map\\hei.MAP", "Map\\ink1.COL", {71, 110}},
        {Event_Ensier_218, INTERIORS, 0, "Map\\hei.MAP", "Map\\ind1.COL", {104, 25}},
        {Event_Ensier_225, INTERIORS, 1, "Map\\hei.MAP", "Map\\ine1.COL", {12, 67}},
        {Event_Ensier_241, INTERIORS, 2, "Map\\hei.MAP", "Map\\ini1.COL", {21, 106}},
        {Event_Ensier_240, INTERIORS, 0, "Map\\hei.MAP", "Map\\inj1.COL", {43, 126}},
        {Event_Ensier_239, INTERIORS, 2, "Map\\he.MAP", "Map\\bada.COL", {34, 87}},
        {Event_Ensier_243, INTERIORS, 2, "Map\\he.MAP", "Map\\bada.COL", {45, 136}},
        {Event_Ensier_245, INTERIORS, 2, "Map\\he.MAP", "Map\\bada.COL", {51, 130}},
    };
    for (const Case& c : cases) {
        Enter_At(58, c.from, {30, 31}, c.facing);
        c.handler();
        EXPECT_STREQ(g_map_file, c.map);
        // All the rooms share hei.MAP, so the map's name can't tell them apart. The palette and
        // the hero's tile show which room was entered.
        EXPECT_STREQ(g_pal_file, c.palette) << c.map;
        EXPECT_EQ(Hero(), c.hero) << c.palette;
    }
    // The locked doors: a line, and the one the hero walks into steps him back.
    Enter_At(58, VILLAGE, {21, 164}, 2);
    Escapes(2);
    Event_Ensier_050();
    // The step back goes one column right and one row up, from 21, 164 to 22, 163, and the map
    // stays the village's.
    EXPECT_EQ(Hero(), (Cell{22, 163}));
    EXPECT_STREQ(g_map_file, "Map\\he.MAP");
}

// The set-up by story step, and the same world when it runs twice.
TEST_F(EnsierWorld, TheMapsSetUpByStep) {
    struct Case {
        Map map;
        int step;
        int slot;
        Cell at;  // 0, 0: hidden
    };
    // The rows sit on both sides of each change: actor 100 appears at 56 on the village and coast
    // maps, 14 is gone from 59 on, and 35 is seen at 59 and 63 but not at 58 or 64. Actor 40 is
    // still in place at 64.
    const Case cases[] = {
        {VILLAGE, 55, 100, {0, 0}},     {VILLAGE, 56, 100, {84, 80}},
        {COAST, 55, 100, {0, 0}},       {COAST, 56, 100, {44, 228}},
        {VILLAGE, 58, 14, {62, 130}},   {VILLAGE, 59, 14, {0, 0}},
        {VILLAGE, 64, 14, {0, 0}},      {INTERIORS, 58, 35, {0, 0}},
        {INTERIORS, 59, 35, {19, 107}}, {INTERIORS, 63, 35, {19, 107}},
        {INTERIORS, 64, 35, {0, 0}},    {INTERIORS, 64, 40, {70, 142}},
    };
    for (const Case& c : cases) {
        Enter_At(c.step, c.map, {30, 31}, 0);
        EXPECT_EQ(Actor(c.slot), c.at)
            << "map " << c.map << " step " << c.step << " slot " << c.slot;
    }
    // The tracks: the village's and the coast's by step, none indoors.
    struct Track {
        Map map;
        int step;
        int track;
    };
    const Track tracks[] = {{VILLAGE, 56, 44}, {VILLAGE, 63, 44}, {VILLAGE, 64, 24},
                            {COAST, 60, 44},   {COAST, 66, 24},   {INTERIORS, 64, 7}};
    for (const Track& t : tracks) {
        Enter_At(t.step, t.map, {30, 31}, 0);
        // Track 7 is started after the entry, which may have chosen a track already, and the
        // set-up is then called alone. A 7 left over, as indoors, means that the set-up asked for
        // none.
        Play_Cd_Track("7");
        Setup_Ensier_Map();
        EXPECT_EQ(g_cd_track, t.track) << t.map << " " << t.step;
    }
    // The facings, the walks of the two who wander, Hiram stopped.
    Enter_At(58, VILLAGE, {30, 31}, 0);
    EXPECT_EQ(g_npc[27].facing, 0);
    EXPECT_EQ(g_npc[23].facing, 1);
    EXPECT_EQ(g_npc[30].facing, 1);
    // The two who wander have a path of 16 entries; a length of 0 for actor 1 means that he has no
    // walk left.
    EXPECT_EQ(g_npc[11].path_len, 16);
    EXPECT_EQ(g_npc[16].path_len, 16);
    EXPECT_EQ(g_npc[1].path_len, 0);
    Enter_At(58, INTERIORS, {30, 31}, 0);
    EXPECT_EQ(g_npc[36].facing, 3);
    EXPECT_EQ(g_npc[37].facing, 1);
    EXPECT_EQ(g_npc[44].facing, 1);
    for (int step : {55, 59, 64})
        for (Map map : {VILLAGE, INTERIORS, COAST}) {
            Enter_At(step, map, {30, 31}, 0);
            // Enter_At has already run the set-up once, so this copy is the state after the first
            // run. The layer is copied as one block of columns times rows.
            const std::vector<uint16_t> once(g_layers[EVENT],
                                             g_layers[EVENT] + MAP_COLUMNS * MAP_ROWS);
            // A second run must find its work done. A set-up that moved an actor relative to where
            // it stands, or left its old cells filled, would show as a difference in the event
            // layer; the other layers are not compared.
            Setup_Ensier_Map();
            const std::vector<uint16_t> twice(g_layers[EVENT],
                                              g_layers[EVENT] + MAP_COLUMNS * MAP_ROWS);
            EXPECT_TRUE(once == twice) << step << " " << map;
        }
}

}  // namespace
