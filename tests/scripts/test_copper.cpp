// Copper's handlers called directly on the demo data's maps: the arrival map
// by step and flag, the scenes that run at their own step only, the refused
// offer, the ways the story shuts and opens, the transfers and the maps'
// set-up by step.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "field/map_layers.h"
#include "platform/cd/cd.h"
#include "scripts/copper.h"
#include "scripts/copper_shared.h"
#include "scripts/elam.h"
#include "support/battle_rig.h"
#include "support/headless.h"

namespace {

using Handler = void (*)();

// A map tile as column and row. The defaulted comparison is what EXPECT_EQ uses. In the checks a
// Cell literal stands in its own parentheses, because the macro would otherwise split its
// arguments at the comma inside the braces.
struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
};

enum Where { OUTSKIRTS, VILLAGE, INTERIORS, MINE };

class CopperWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        std::memset(g_flag, 0, sizeof g_flag);  // the arrival flag above all
        // GTEST_SKIP returns from SetUp at once, so the battles are not rigged then. GoogleTest
        // still runs TearDown after a skip, so Unrig_Battles is also called with no rig started.
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
        vorn_test::Start_Rigged_Battles();  // the scenes' fixed battles end at once, won
    }
    void TearDown() override {
        vorn_test::Unrig_Battles();
        CommandWorld::TearDown();
    }
    // Enters Copper at a story step and goes to one of its maps, the hero
    // on a tile facing a way.
    void At(Where where, int step, Cell hero, int facing) {
        // The step has to be set before Enter_Copper, which picks the arrival map from it.
        g_story[0] = step;
        Enter_Copper();
        if (where == VILLAGE) Copper_Village_Triple();
        if (where == INTERIORS) Copper_Interiors_Triple();
        if (where == MINE) Copper_Mine_Triple();
        // Below step 15 Enter_Copper has already loaded the outskirts, Copper3.MAP. From 15 on it
        // keeps the caller's map or loads another one, such as sw-0.MAP at step 24, so the
        // outskirts have to be asked for by name.
        if (where == OUTSKIRTS && step >= 15) Copper_Outskirts_Triple();
        // The hero is placed last, so the tile and facing asked for are what the handler finds,
        // whatever the map changes before it did.
        Put_Hero(hero, facing);
    }
    // The facing counts from 0 in g_talk_dir but from 1 in the command's D field. Cell {60, 120}
    // with facing 1 gives "C0 X60 Y120 D2" and g_talk_dir 1. Both are set here so that they agree.
    static void Put_Hero(Cell hero, int facing) {
        const std::string line = "C0 X" + std::to_string(hero.c) + " Y" + std::to_string(hero.r) +
                                 " D" + std::to_string(facing + 1);
        Place_Cast(line.c_str());
        g_talk_dir = facing;
    }
    // Actor positions are in pixels and a tile is 32 wide and 16 high, so x 1920, y 1920 is the
    // tile {60, 120}. The division drops any offset within the tile.
    static Cell Hero() { return {g_npc[HERO_SLOT].x / 32, g_npc[HERO_SLOT].y / 16}; }
    // Where the map holds an actor (its left cell); 0, 0 when hidden.
    static Cell Actor(int slot) {
        // Columns are the outer loop, so the first match is the leftmost cell of an actor that
        // covers several. The slot's number in the EVENT layer is not enough: without a sprite on
        // the same cell the actor counts as hidden. An actor standing on tile {0, 0} could not be
        // told from a hidden one.
        for (int c = 0; c < MAP_COLUMNS; ++c)
            for (int r = 0; r < MAP_ROWS; ++r)
                if (Get_Layer_At(EVENT, c, r) == slot && Get_Layer_At(SPRITE, c, r) != 0)
                    return {c, r};
        return {0, 0};
    }
    static std::vector<int> Encounters() {
        std::vector<int> list;
        // The monsters start at entry 6 of g_chmon and end at the first 255, or at the end of the
        // table if there is none. A 255 in entry 6 itself gives an empty list, which the tests
        // read as no random battles.
        for (int i = 6; i < CHMON_ENTRIES && g_chmon[i] != 255; ++i) list.push_back(g_chmon[i]);
        return list;
    }
    // Taps Escape every 600 ms for the boxes a handler will show.
    static void Escapes(int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 1; i <= n; ++i) lines.push_back({600 * i, "tap Escape"});
        Script_Lines(lines);
    }
    // The first key falls after one full interval, not at once: five keys at the default pace are
    // tapped at 600, 1200, 1800, 2400 and 3000 ms. The order must match the boxes the handler
    // shows.
    static void Keys(const std::vector<std::string>& keys, int every = 600) {
        std::vector<std::pair<int, std::string>> lines;
        int at = every;
        for (const std::string& k : keys) {
            lines.push_back({at, "tap " + k});
            at += every;
        }
        Script_Lines(lines);
    }
};

TEST_F(CopperWorld, TheArrivalMapFollowsTheStepAndTheArrivalFlag) {
    struct Case {
        int step, flag70;
        const char* map;  // nullptr: the caller's map stays
    };
    // Steps 14, 15, 23 and 24 sit on both sides of the changes. The names are compared with regard
    // to case, so "MAP\\" and "Map\\" must be spelled as the script spells them.
    const Case cases[] = {
        {8, 0, "Map\\Copper3.MAP"},
        {14, 0, "Map\\Copper3.MAP"},
        {14, 1, "Map\\Copper3.MAP"},
        {15, 0, nullptr},
        {23, 1, nullptr},
        {24, 0, "Map\\sw-0.MAP"},
        {55, 0, "Map\\sw-0.MAP"},
        {68, 1, "MAP\\Co-6.MAP"},
    };
    for (const Case& c : cases) {
        // Map and region are set to values foreign to Copper before each case. A nullptr case then
        // proves that Enter_Copper left the map alone, and the region check proves that this very
        // call set g_village.
        Set_Map_File("Map\\Elam0.MAP");
        g_village = 0;
        g_story[0] = c.step;
        g_flag[COPPER_ARRIVAL_FLAG] = c.flag70;
        Enter_Copper();
        EXPECT_EQ(g_village, COPPER_VILLAGE) << c.step;
        EXPECT_STREQ(g_map_file, c.map ? c.map : "Map\\Elam0.MAP") << c.step << " " << c.flag70;
    }
}

// Elam's handler does the whole crossing by itself: at step 8 it changes the region, the map file,
// the map number and the hero's tile.
TEST_F(CopperWorld, ElamsRoadEastLeadsOntoTheOutskirts) {
    g_story[0] = 8;
    Enter_Elam();
    Event_Elam_250();
    EXPECT_EQ(g_village, COPPER_VILLAGE);
    EXPECT_STREQ(g_map_file, "Map\\Copper3.MAP");
    EXPECT_EQ(g_map_no, COPPER_OUTSKIRTS_MAP);
    EXPECT_EQ(Hero(), (Cell{15, 102}));
}

// A handler whose step, facing or flag does not match does nothing: no box,
// no frame, no move, no change of the story or the map.
TEST_F(CopperWorld, HandlersFromTheWrongSideOrStepDoNothing) {
    struct Case {
        const char* what;
        Handler handler;
        Where where;
        int step, facing;
    };
    // The facings can be read from the labels: 0 is up-left, 1 up-right and 3 down-left. Step
    // cases take the values next to the handler's own, such as 9 and 11 for the grandpa whose step
    // is 10.
    const Case cases[] = {
        {"the first battle after it", Event_Copper_056, OUTSKIRTS, 9, 0},
        {"the grandpa before his step", Event_Copper_111, MINE, 9, 0},
        {"the grandpa after his step", Event_Copper_111, MINE, 11, 0},
        {"the gang before their step", Event_Copper_108, MINE, 10, 0},
        {"the gang after their step", Event_Copper_108, MINE, 12, 0},
        {"the centipede before its step", Event_Copper_116, MINE, 11, 0},
        {"the centipede after it", Event_Copper_116, MINE, 13, 0},
        {"the cave's mouth after the cave", Event_Copper_115, MINE, 13, 0},
        {"the tunnels' trigger before 67", Event_Copper_234, VILLAGE, 66, 0},
        {"the tunnels' trigger after 67", Event_Copper_234, VILLAGE, 68, 0},
        {"the vehicle before 55", Event_Copper_118, VILLAGE, 54, 1},
        {"the way to Lei before 68", Event_Copper_166, VILLAGE, 67, 0},
        {"Jelros between his steps", Event_Copper_018, VILLAGE, 10, 1},
        {"the overseer between his steps", Event_Copper_009, VILLAGE, 10, 1},
        {"the grandpa at home after step 9", Event_Copper_105, INTERIORS, 10, 1},
        {"the gang member but at 14", Event_Copper_109, INTERIORS, 13, 1},
        {"the door opening up-left, from up-right", Event_Copper_172, VILLAGE, 9, 1},
        {"the door opening up-right, from up-left", Event_Copper_173, VILLAGE, 9, 0},
        {"the grandpa's door from up-right", Event_Copper_176, VILLAGE, 9, 1},
        {"the stairs up from up-left", Event_Copper_178, INTERIORS, 9, 0},
        {"the stairs up-left from up-right", Event_Copper_181, INTERIORS, 9, 1},
        {"the cellar stairs from up-left", Event_Copper_216, INTERIORS, 9, 0},
        {"the loft stairs from down-left", Event_Copper_221, INTERIORS, 9, 3},
        {"the sign from the side", Event_Copper_119, VILLAGE, 9, 1},
        {"the signpost from the side", Event_Copper_198, OUTSKIRTS, 9, 3},
    };
    for (const Case& c : cases) {
        At(c.where, c.step, {60, 120}, c.facing);
        // Frames are counted after At, so those shown while the map was being set up are not
        // charged to the handler.
        const int frames = Presents();
        // The name is copied into a string. Comparing g_map_file with itself after the call would
        // pass even if the handler had loaded another map.
        const std::string map = g_map_file;
        c.handler();
        EXPECT_EQ(Presents(), frames) << c.what;
        EXPECT_EQ(g_story[0], c.step) << c.what;
        EXPECT_EQ(Hero(), (Cell{60, 120})) << c.what;
        EXPECT_EQ(g_map_file, map) << c.what;
    }
}

// At does not clear g_flag[0], so the second refusal starts with the flag at 1 and must leave it
// there; a handler that added one each time would give 2. Down and then Enter choose the second
// answer, hence g_sel 2. The story stays at 9, so the offer can be made again.
TEST_F(CopperWorld, TurningJelrosDownRaisesTheFlagOnlyTheFirstTime) {
    for (int refusal = 1; refusal <= 2; ++refusal) {
        At(VILLAGE, 9, {36, 97}, 1);
        Keys({"Escape", "Down", "Enter", "Escape", "Escape"});
        Event_Copper_018();
        EXPECT_EQ(g_sel, 2) << refusal;
        EXPECT_EQ(g_flag[0], 1) << refusal;
        EXPECT_EQ(g_story[0], 9) << refusal;
        EXPECT_STREQ(g_map_file, "Map\\Copper0.MAP") << refusal;
    }
}

TEST_F(CopperWorld, TheFirstBattleAdvancesTheStoryOnlyWhenTheFieldGoesOn) {
    At(OUTSKIRTS, 8, {20, 100}, 0);
    // The rigged battle is won in both runs, so g_field_run alone decides whether the step rises.
    // With 0 the story stays at 8, which is why the same handler can fight again below.
    g_field_run = 0;  // the game-over screen ended the run
    Escapes(4);       // the result screens
    Event_Copper_056();
    // The wild dog on the outskirts' ground.
    ASSERT_EQ(Events("battle").size(), 2u);
    // The size check above is an ASSERT, so a missing record ends the test before entry 0 is read.
    EXPECT_NE(Events("battle")[0].find("\"ground\":2,\"enemies\":[37]"), std::string::npos);
    EXPECT_EQ(g_story[0], 8);
    g_field_run = 1;
    Escapes(4);
    Event_Copper_056();
    EXPECT_EQ(g_story[0], 9);
    Event_Copper_056();  // standing on the line again
    EXPECT_EQ(g_story[0], 9);
}

TEST_F(CopperWorld, TheTunnelsOpenOnceAtStep67) {
    At(VILLAGE, 67, {96, 51}, 1);
    Event_Copper_234();
    EXPECT_EQ(g_flag[COPPER_ARRIVAL_FLAG], 1);
    EXPECT_EQ(g_story[0], 68);
    // The first call has raised the step to 68, so this one no longer matches 67 and must change
    // nothing.
    Event_Copper_234();
    EXPECT_EQ(g_flag[COPPER_ARRIVAL_FLAG], 1);
    EXPECT_EQ(g_story[0], 68);
}

// The far field's east way: shut from step 24 to 54, open before and after.
TEST_F(CopperWorld, TheFarFieldIsShutFromStep24To54) {
    struct Case {
        int step;
        bool open;
    };
    // Each boundary is tested from both sides: 23 and 24 for the closing, 54 and 55 for the
    // opening.
    for (const Case& c : {Case{23, true}, Case{24, false}, Case{54, false}, Case{55, true}}) {
        At(OUTSKIRTS, c.step, {85, 90}, 1);
        Escapes(2);
        Event_Copper_252();
        if (c.open) {
            EXPECT_STREQ(g_map_file, "Map\\Copper4.MAP") << c.step;
            EXPECT_EQ(Hero(), (Cell{100, 113})) << c.step;
            // The open way also brings its own monsters and forbids camping, so a change to this
            // handler has to keep map, tile, encounters and camp mark together.
            EXPECT_EQ(Encounters(), (std::vector<int>{36, 36, 36, 35, 35})) << c.step;
            EXPECT_EQ(g_camp_allowed, 0) << c.step;
        } else {
            EXPECT_STREQ(g_map_file, "Map\\Copper3.MAP") << c.step;
            EXPECT_NE(Hero(), (Cell{85, 90})) << c.step;  // walked back
        }
    }
}

TEST_F(CopperWorld, TheMineIsShutOnceGrownUpUntilTheTunnelsOpen) {
    struct Case {
        int step, flag70;
        bool open;
    };
    for (const Case& c :
         {Case{10, 0, true}, Case{15, 0, false}, Case{60, 0, false}, Case{68, 1, true}}) {
        // The flag is set for each case before At, because Enter_Copper and the map's set-up run
        // inside it. SetUp clears the flags once per test, not once per case.
        g_flag[COPPER_ARRIVAL_FLAG] = c.flag70;
        At(VILLAGE, c.step, {75, 47}, 0);
        Escapes(2);
        Event_Copper_251();
        EXPECT_STREQ(g_map_file, c.open ? "MAP\\Copper2.MAP" : "Map\\Copper0.MAP") << c.step;
        if (c.open) {
            EXPECT_EQ(Hero(), (Cell{63, 68})) << c.step;
        }
    }
}

TEST_F(CopperWorld, TheFarFieldsWestWayIsNotTakenAsABoy) {
    At(OUTSKIRTS, 13, {55, 89}, 1);
    Escapes(2);
    Event_Copper_255();
    EXPECT_STREQ(g_map_file, "Map\\Copper3.MAP");
    // At puts the hero back on the same tile, so the step is the one difference between the two
    // tries. No taps are scripted this time, as the open way is expected to show no box.
    At(OUTSKIRTS, 14, {55, 89}, 1);
    Event_Copper_255();
    EXPECT_STREQ(g_map_file, "Map\\Copper4.MAP");
    EXPECT_EQ(Hero(), (Cell{22, 61}));
}

// The ways out: the map each loads and the tile it puts the hero on.
TEST_F(CopperWorld, ExitsLoadTheirMapAndPutTheHeroOnItsTile) {
    struct Case {
        Handler handler;
        Where from;
        const char* map;
        Cell hero;
    };
    // The handlers are all called at step 10 with the hero on {60, 120}, which is none of the
    // target tiles, so a hero who was not moved fails the check. Some exits depend on the step:
    // Event_Copper_226 is a plain way out here but plays the long night at step 14.
    const Case cases[] = {
        {Event_Copper_053, VILLAGE, "Map\\Copper3.MAP", {50, 235}},
        {Event_Copper_057, OUTSKIRTS, "Map\\Copper0.MAP", {57, 182}},
        {Event_Copper_051, MINE, "Map\\Copper0.MAP", {115, 174}},
        {Event_Copper_174, VILLAGE, "MAP\\Copper1.MAP", {24, 77}},
        {Event_Copper_210, INTERIORS, "MAP\\Copper0.MAP", {80, 69}},
        {Event_Copper_197, MINE, "MAP\\Co-0.MAP", {33, 178}},
        {Event_Copper_192, MINE, "MAP\\Co-1.MAP", {102, 155}},
        {Event_Copper_187, MINE, "MAP\\Co-5.MAP", {23, 72}},
        {Event_Copper_168, MINE, "MAP\\Co-6.MAP", {23, 224}},
        {Event_Copper_196, INTERIORS, "MAP\\Copper2.MAP", {105, 124}},
        {Event_Copper_253, OUTSKIRTS, "Map\\sw-0.MAP", {24, 29}},
        {Event_Copper_218, INTERIORS, "MAP\\Copper1.MAP", {32, 75}},
        {Event_Copper_226, MINE, "MAP\\Copper1.MAP", {35, 180}},
        {Event_Copper_189, MINE, "MAP\\Co-4.MAP", {59, 232}},
        {Event_Copper_195, MINE, "MAP\\Co-1.MAP", {24, 43}},
        {Event_Copper_254, OUTSKIRTS, "Map\\Copper3.MAP", {101, 168}},
        {Event_Copper_248, MINE, "Map\\Copper0.MAP", {76, 49}},
    };
    for (const Case& c : cases) {
        At(c.from, 10, {60, 120}, 1);
        c.handler();
        EXPECT_STREQ(g_map_file, c.map);
        EXPECT_EQ(Hero(), c.hero) << c.map;
        EXPECT_EQ(g_village, COPPER_VILLAGE) << c.map;
        // He lands on free floor, not on a wall or another way out.
        EXPECT_EQ(Get_Layer_At(WALL, c.hero.c, c.hero.r), 0) << c.map;
        EXPECT_EQ(Get_Layer_At(EVENT, c.hero.c, c.hero.r), 0) << c.map;
    }
}

// On the prologue's map reached from Copper the region stays Copper, and
// the sub-map number is the one that was current.
TEST_F(CopperWorld, TheOldRoadOntoElamsMapKeepsTheRegion) {
    At(OUTSKIRTS, 10, {40, 89}, 1);
    // This loads Elam's map file without entering Elam's region, the reverse of Event_Elam_250,
    // which enters Copper in full. Anything that goes by g_village or g_map_no still sees Copper's
    // outskirts here.
    Event_Copper_052();
    EXPECT_STREQ(g_map_file, "Map\\Elam0.MAP");
    EXPECT_EQ(Hero(), (Cell{95, 92}));
    EXPECT_EQ(g_village, COPPER_VILLAGE);
    EXPECT_EQ(g_map_no, COPPER_OUTSKIRTS_MAP);
}

// Both ways into the village leave the monsters outside.
TEST_F(CopperWorld, TheWaysIntoTheVillageEndTheRandomBattles) {
    for (Handler way : {Event_Copper_057, Event_Copper_051}) {
        At(OUTSKIRTS, 9, {26, 103}, 2);
        // The list is filled after At, since a map change may set encounters of its own. An empty
        // list afterwards is then the work of the handler under test.
        Set_Encounters("36 36 36 35 35");
        way();
        EXPECT_EQ(g_bat, 0);
        EXPECT_TRUE(Encounters().empty());
    }
}

TEST_F(CopperWorld, TheRoadToSeasiteLowersItsArrivalFlag) {
    // Raised first, so that the 0 below can come from the handler and not from the cleared flags
    // of SetUp.
    g_flag[3] = 1;
    At(OUTSKIRTS, 15, {40, 30}, 1);
    Event_Copper_250();
    EXPECT_EQ(g_flag[3], 0);
    EXPECT_EQ(g_village, 2);
    EXPECT_EQ(Hero(), (Cell{17, 50}));
    EXPECT_EQ(Encounters(), (std::vector<int>{57, 75, 88, 68, 81, 64, 93}));
}

TEST_F(CopperWorld, TheTunnelsLeadOnToLeiWithRitaOnlyTheFirstTime) {
    g_flag[COPPER_ARRIVAL_FLAG] = 1;
    // Step 68 with the arrival flag up makes Enter_Copper load Co-6.MAP. The tile {23, 224} used
    // below is where Event_Copper_168 puts the hero on that map.
    g_story[0] = 68;
    Enter_Copper();
    Place_Cast("C0 X23 Y224");
    Escapes(20);  // the box comes after the walks
    Event_Copper_166();
    EXPECT_EQ(g_village, 12);
    EXPECT_EQ(g_story[0], 69);
    EXPECT_EQ(g_camp_allowed, 1);
    EXPECT_EQ(Encounters(), (std::vector<int>{33, 34, 34, 35, 35, 33, 33}));

    g_story[0] = 69;
    // The first pass left camping allowed. It is taken away again to show that the second pass,
    // which plays no scene, still allows it.
    g_camp_allowed = 0;
    Enter_Copper();
    Place_Cast("C0 X23 Y224");
    const int frames = Presents();
    Event_Copper_166();
    EXPECT_EQ(g_village, 12);
    EXPECT_EQ(g_story[0], 69);
    EXPECT_EQ(Hero(), (Cell{24, 227}));
    EXPECT_EQ(g_camp_allowed, 1);
    EXPECT_GT(Presents(), frames);  // the fade of the placement, no scene
}

TEST_F(CopperWorld, TheTravelVehicleWaitsHiddenUntilStep55) {
    At(VILLAGE, 54, {60, 120}, 0);
    // Actor gives {0, 0} when no cell holds both slot 118 and a sprite, so this is the hidden
    // state and not a place on the map.
    EXPECT_EQ(Actor(118), (Cell{0, 0}));
    At(VILLAGE, 55, {60, 120}, 0);
    EXPECT_EQ(Actor(118), (Cell{100, 190}));
}

// The mine's people go once the hero has grown up; its music changes.
TEST_F(CopperWorld, TheMineEmptiesFromStep15) {
    At(MINE, 14, {63, 68}, 0);
    EXPECT_NE(Actor(58), (Cell{0, 0}));
    EXPECT_NE(Actor(9), (Cell{0, 0}));
    EXPECT_EQ(g_cd_track, 19);
    // Step 68 is reached by way of Event_Copper_234, which raises this flag as well, so both are
    // set together to match the story.
    g_flag[COPPER_ARRIVAL_FLAG] = 1;
    At(MINE, 68, {63, 68}, 0);
    EXPECT_EQ(Actor(58), (Cell{0, 0}));
    EXPECT_EQ(Actor(99), (Cell{0, 0}));
    EXPECT_EQ(Actor(9), (Cell{0, 0}));
    EXPECT_EQ(Actor(49), (Cell{0, 0}));
    EXPECT_EQ(g_cd_track, 100);
}

// The set-up runs again on every load and must give the same map.
TEST_F(CopperWorld, TheSetUpGivesTheSameMapWhenRunTwice) {
    for (Where where : {VILLAGE, INTERIORS, MINE}) {
        At(where, 14, {60, 120}, 0);
        std::vector<uint16_t> first;
        for (int c = 0; c < MAP_COLUMNS; ++c)
            for (int r = 0; r < MAP_ROWS; ++r) first.push_back(Get_Layer_At(SPRITE, c, r));
        // The set-up runs here on layers it has already changed. A step that moved an actor
        // relative to where it stands, instead of to a fixed tile, would shift it a second time
        // and show as a difference. Both lists are read in the same column and row order, so equal
        // positions mean the same cell.
        Setup_Copper_Map();
        std::vector<uint16_t> second;
        for (int c = 0; c < MAP_COLUMNS; ++c)
            for (int r = 0; r < MAP_ROWS; ++r) second.push_back(Get_Layer_At(SPRITE, c, r));
        EXPECT_EQ(first, second) << where;
    }
}

TEST_F(CopperWorld, AtStep14JelrosWaitsByTheSquare) {
    At(VILLAGE, 14, {60, 120}, 0);
    EXPECT_EQ(Actor(18), (Cell{42, 90}));
    EXPECT_EQ(Actor(32), (Cell{54, 200}));
}

}  // namespace

namespace {

// The two long scenes played through, every box answered: each ends on its
// map with the story one step on.
class CopperScenes : public CopperWorld {};

TEST_F(CopperScenes, FollowingJelrosEndsDiggingInTheMine) {
    At(VILLAGE, 9, {36, 97}, 1);
    // Enter on the offer takes the first answer, so g_sel is 1 and the refusal flag g_flag[0]
    // stays 0. The 200 taps at 600 ms cover 120 seconds of the scene.
    Keys(std::vector<std::string>(200, "Enter"));
    Event_Copper_018();
    EXPECT_EQ(g_sel, 1);
    EXPECT_EQ(g_story[0], 10);
    EXPECT_EQ(g_flag[0], 0);
    EXPECT_STREQ(g_map_file, "MAP\\Copper2.MAP");
    EXPECT_EQ(Actor(49), (Cell{62, 68}));
    EXPECT_EQ(Actor(18), (Cell{0, 0}));  // Jelros has left
}

TEST_F(CopperScenes, TheLongNightEndsGrownUpOnTheOutskirts) {
    // Step 14 is what turns this exit into the scene. The scene raises the story to 15, and the
    // hero must be visible again when it ends.
    At(MINE, 14, {104, 135}, 1);
    Keys(std::vector<std::string>(300, "Enter"));
    Event_Copper_226();
    EXPECT_EQ(g_story[0], 15);
    EXPECT_STREQ(g_map_file, "Map\\Copper3.MAP");
    EXPECT_EQ(Hero(), (Cell{49, 236}));
    EXPECT_EQ(g_hero_visible, 1);
}

}  // namespace
