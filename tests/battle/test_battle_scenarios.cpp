// Battles in the whole game on the demo data, each run its own process: a
// random battle from a saved game whose next step meets it, won and lost;
// the scripted battle command's cases (the roster, the modes, the music
// asked for again, the defeat the story allows and the one it does not);
// each region's first fixed battle fought with clicks, after which the
// scene goes on; and the royal city's two shows inside their scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_scenario.h"
#include "support/headless.h"

namespace battle_scenario {
namespace {

using vorn_test::HeadlessResult;
using vorn_test::json_field;
using vorn_test::json_int;

constexpr int64_t LONG_RUN = 120000;

// Escape taps, one every 600 ms: they close the boxes of a scene and pass
// the turns of the members left to wait; those left over do nothing.
std::string Escapes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "at +600 tap Escape\n";
    return s;
}

// The next command menu opening (its member's face is loaded).
constexpr const char* MENU_OPENS = "on file_open face\n";

// The attack icon, then an enemy clicked at (x, y).
std::string Attack_Clicks(int x, int y) {
    return "at +300 click left 26 346\n"
           "at +400 click left " +
           std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The events of a kind from the first one (of any kind) that contains
// `after` on.
std::vector<std::string> Events_After(const HeadlessResult& r, const std::string& kind,
                                      const std::string& after) {
    std::vector<std::string> out;
    bool on = false;
    const std::string tag = "\"ev\":\"" + kind + "\"";
    for (const std::string& line : r.log) {
        if (!on && line.find(after) != std::string::npos) on = true;
        if (on && line.find(tag) != std::string::npos) out.push_back(line);
    }
    return out;
}

std::vector<int> Modes(const HeadlessResult& r) {
    std::vector<int> bits;
    for (const std::string& line : r.events("mode")) bits.push_back(json_int(line, "bits"));
    return bits;
}

// The story step in the state dump.
int64_t Story(const std::string& state) {
    size_t at = state.find("\"story\":[");
    return at == std::string::npos ? -1 : std::stoll(state.substr(at + 9));
}

// FLAG entry i in the state dump.
int64_t Flag(const std::string& state, int i) {
    size_t at = state.find("\"flag\":[");
    if (at == std::string::npos) return -1;
    at += 8;
    for (int k = 0; k < i; ++k) at = state.find(',', at) + 1;
    return std::stoll(state.substr(at));
}

// A field of a cast row in the state dump ("cast":[{...},...]).
int64_t Cast_Field(const std::string& state, int cast, const std::string& name) {
    size_t at = state.find("\"cast\":[");
    for (int i = 0; at != std::string::npos && i <= cast; ++i) at = state.find('{', at + 1);
    if (at == std::string::npos) return -1;
    return json_int(state.substr(at, state.find('}', at) - at + 1), name);
}

class Battles : public BattleScenario {
  protected:
    // The saved game loaded from the title, up to the field loop's first
    // frame (the load and the loop's entry each read the map's palette).
    static std::string Load_Into_The_Field(const Game& g) {
        std::string col = g.col;
        col = col.substr(col.find('\\') + 1);
        return Load_From_Title(1) + "on file_open " + col + "\non file_open " + col + "\n";
    }
    // The lone enemy of the cast, clicked in its middle.
    std::string Attack_Lone(int cast) { return std::string(MENU_OPENS) + Attack_Lone_Clicks(cast); }
    std::string Attack_Lone_Clicks(int cast) {
        Size s = Sheet_Frame0(Sheet_Of(cast).c_str());
        return Attack_Clicks(320 - s.w / 2, 240 - s.h / 2);
    }
    // A dump of the world as the first command menu opens.
    std::string Dump_At_The_Menu() {
        return std::string(MENU_OPENS) + "at +10 dump " + (work_ / "mid.json") + "\n";
    }
    // The attack icon, then a click on each of two enemies (7, then 8): a
    // click on a fallen one picks nothing, and the pick takes the other.
    std::string Attack_Either_Clicks(int cast7, int cast8) {
        Size a = Sheet_Frame0(Sheet_Of(cast7).c_str()), b = Sheet_Frame0(Sheet_Of(cast8).c_str());
        return Attack_Clicks(180 - a.w / 2, 230 - a.h / 2) + "at +300 click left " +
               std::to_string(330 - b.w / 2) + " " + std::to_string(170 - b.h / 2) + "\n";
    }
    // The enemies of slots 7 and 8 when two stand.
    std::string Attack_Pair_Clicks(int cast, int which) {
        Size s = Sheet_Frame0(Sheet_Of(cast).c_str());
        return which == 0 ? Attack_Clicks(180 - s.w / 2, 230 - s.h / 2)
                          : Attack_Clicks(330 - s.w / 2, 170 - s.h / 2);
    }
    static std::string Sheet_Of(int cast) {
        Init_Party_Cast();
        Init_Monster_Cast();
        return g_cast[cast].sprite_file;
    }
    std::string End_Result(const HeadlessResult& r) {
        for (const std::string& line : r.events("battle"))
            if (json_field(line, "phase") == "end") return json_field(line, "result");
        return "";
    }
};

// ------------------------------------------------------------ random

Game Outskirts_With_A_Battle_A_Step_Away() {
    Game g;
    g.story = 9;
    g.bat = 2;
    g.encounters = {33};
    g.members = {{0, -1, -1, 999}};
    return g;
}

TEST_F(Battles, ARandomBattleWonBringsTheFieldBack) {
    Write_Save(1, Outskirts_With_A_Battle_A_Step_Away());
    HeadlessResult r = Run(Load_From_Title(1) +
                               "on file_open Copper3.MA2\n"
                               "at +4000 tap Right\n" +
                               Attack_Lone(33) + Escapes(10),
                           LONG_RUN);
    EXPECT_EQ(r.exit_code, 124);
    ASSERT_EQ(r.events("battle").size(), 2u);
    const std::string start = r.events("battle")[0];
    EXPECT_EQ(json_field(start, "kind"), "random");
    EXPECT_NE(start.find("\"ground\":2,\"enemies\":[33]"), std::string::npos);
    EXPECT_EQ(End_Result(r), "won");
    // The field greys and fades before the 16-bit screen, and after it the
    // map is read again and its palette fades in on 8 bits.
    EXPECT_FALSE(Events_After(r, "palette", "tap Right").empty());
    const std::vector<int> modes = Modes(r);
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(modes[modes.size() - 2], 16);
    EXPECT_EQ(modes.back(), 8);
    EXPECT_FALSE(Events_After(r, "file_open", "\"phase\":\"end\"").empty());
    const std::vector<std::string> after = Events_After(r, "file_open", "\"phase\":\"end\"");
    bool map_again = false;
    for (const std::string& line : after)
        map_again = map_again || json_field(line, "path").find("Copper3.MA2") != std::string::npos;
    EXPECT_TRUE(map_again);
    EXPECT_FALSE(Events_After(r, "palette", "\"phase\":\"end\"").empty());
    // A new count of 30-89 steps; the gains kept.
    const int64_t bat = json_int(r.state, "bat");
    EXPECT_GE(bat, 30);
    EXPECT_LE(bat, 89);
    EXPECT_EQ(json_int(r.state, "money"), 500 + 1);
    const int64_t exp = Cast_Field(r.state, 0, "exp");
    EXPECT_GE(exp, 4);
    EXPECT_LE(exp, 7);
    EXPECT_EQ(json_int(r.state, "field_run"), 1);
}

TEST_F(Battles, ARandomBattleLostEndsInTheGameOverPicture) {
    Game g = Outskirts_With_A_Battle_A_Step_Away();
    g.encounters = {35};  // faster than the hero
    g.members = {{0, -1, 1, -1}};
    Write_Save(1, g);
    HeadlessResult r = Run(Load_From_Title(1) +
                               "on file_open Copper3.MA2\n"
                               "at +4000 tap Right\n" +
                               Escapes(40),
                           LONG_RUN);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(End_Result(r), "lost");
    EXPECT_FALSE(r.events("file_open", "Over").empty());
    EXPECT_EQ(json_int(r.state, "field_run"), 0);
}

// ------------------------------------------------- the scripted battle

// The first battle on the outskirts, the hero on its line at step 8.
Game The_First_Battle() {
    Game g;
    g.story = 8;
    g.cell_x = 20;
    g.cell_y = 100;
    return g;
}

std::string Roster_Of(const std::string& dump) {
    size_t at = dump.find("\"roster\":[");
    if (at == std::string::npos) return "";
    at += 10;
    return dump.substr(at, dump.find(']', at) - at);
}

// Up to step 14 the hero fights in his first form whatever his levels;
// member 4 by its form, member 2 with her pet; modes 16 then 8.
TEST_F(Battles, TheFirstBattleFieldsTheFirstFormAndTheCompanionsBySlot) {
    Game g = The_First_Battle();
    g.party[1] = 3;   // member 2: entry 2, her pet in 6
    g.party[2] = 5;   // member 4: entry 1, by its form (cast 6 at level 12: cast 7)
    g.party[4] = 17;  // cast 27
    g.members = {{0, -1, -1, 999},  {1, 30},          {6, 12, -1, 999}, {7, 14, -1, 999},
                 {27, -1, -1, 999}, {8, -1, -1, 999}, {9, -1, -1, 999}};
    Write_Save(1, g);
    HeadlessResult r = Run(
        Load_From_Title(1) + Dump_At_The_Menu() + Attack_Lone_Clicks(37) + Escapes(12), LONG_RUN);
    EXPECT_EQ(Roster_Of(vorn_test::read_text(work_ / "mid.json")), "0,7,5,-1,-1,-1,27,37,-1,-1");
    EXPECT_EQ(json_field(r.events("battle")[0], "kind"), "scripted");
    EXPECT_NE(r.events("battle")[0].find("\"ground\":2,\"enemies\":[37]"), std::string::npos);
    EXPECT_EQ(End_Result(r), "won");
    std::vector<int> modes;
    for (const std::string& line : Events_After(r, "mode", "Copper0.COL"))
        modes.push_back(static_cast<int>(json_int(line, "bits")));
    EXPECT_EQ(modes, (std::vector<int>{16, 16, 8}));  // the command's and the screen's own
    // The scene went on: the story step after the battle.
    EXPECT_EQ(Story(r.state), 9);
    EXPECT_EQ(json_int(r.state, "field_run"), 1);
}

TEST_F(Battles, LosingABattleTheStoryDoesNotAllowEndsTheGame) {
    Game g = The_First_Battle();
    g.members = {{0, -1, 1, -1}};
    Write_Save(1, g);
    HeadlessResult r = Run(Load_From_Title(1) + Escapes(40), LONG_RUN);
    EXPECT_EQ(End_Result(r), "lost");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_FALSE(r.events("file_open", "Over").empty());
    EXPECT_EQ(Story(r.state), 8);
}

// The centipede may win: the scene goes on, the hero standing at 1 HP.
TEST_F(Battles, LosingToTheCentipedeLetsTheSceneGoOn) {
    Game g =
        Scene_At(1, "MAP\\Copper2.MI2", "MAP\\Copper2.MAP", "MAP\\Copper1.COL", 12, 26, 195, 3);
    g.members = {{0, -1, 1, -1}};
    Write_Save(1, g);
    HeadlessResult r = Run(Load_From_Title(1) + Escapes(60), LONG_RUN);
    EXPECT_EQ(End_Result(r), "lost");
    EXPECT_NE(r.events("battle")[0].find("\"ground\":3,\"enemies\":[38]"), std::string::npos);
    EXPECT_TRUE(r.events("file_open", "Over").empty());
    EXPECT_EQ(json_int(r.state, "field_run"), 1);
    EXPECT_EQ(Story(r.state), 13);
    EXPECT_EQ(Cast_Field(r.state, 0, "hp"), 1);
    EXPECT_EQ(Cast_Field(r.state, 0, "down"), 0);
}

// ---------------------------------------------- each region's first battle

// The gate guards of the army's base: from step 15 the hero fights in the
// form his levels give, member 4 likewise, the toy owner with her toy.
TEST_F(Battles, TheBasesGateGuardsFieldTheFormsByLevelAndTheToy) {
    Game g = Scene_At(4, "Map\\HANG.MI2", "Map\\HANG.MAP", "Map\\HANG.COL", 31, 90, 127, 12);
    g.party[1] = 2;   // member 1: entry 2, the toy in 5
    g.party[2] = 5;   // member 4: entry 1
    g.party[3] = 12;  // cast 22
    g.members = {{1, 10},           {2, 12, 999, 999}, {6, 10},           {7, 15},
                 {8, 12, 999, 999}, {15, -1, 999, -1}, {22, -1, 999, 999}};
    Write_Save(1, g);
    HeadlessResult r =
        Run(Load_Into_The_Field(g) + Escapes(3) + Dump_At_The_Menu() + Attack_Pair_Clicks(78, 0) +
                MENU_OPENS + Attack_Pair_Clicks(78, 1) + Escapes(40),
            LONG_RUN);
    EXPECT_EQ(Roster_Of(vorn_test::read_text(work_ / "mid.json")), "2,8,15,-1,-1,22,-1,78,78,-1");
    EXPECT_EQ(End_Result(r), "won");
    EXPECT_EQ(Story(r.state), 32);
    EXPECT_EQ(json_int(r.state, "field_run"), 1);
}

// The poachers' ambush at the sanctuary: Hiram joins before it, and the
// track the scene played before the battle is asked for again after it,
// around the map's own.
TEST_F(Battles, ThePoachersAmbushIsFoughtWithHiramAndItsSceneGoesOn) {
    Game g = Scene_At(2, "MAP\\donx.MI2", "MAP\\donx.MAP", "MAP\\seasite2.COL", 19, 44, 200, 5);
    g.members = {{1, -1, 999, 999}, {15, -1, 999, -1}, {20, -1, 999, 999}};
    Write_Save(1, g);
    // The hero's blow fells; the toy's, its attack held at 100, may take
    // two. A click left over for a result screen only ends its wait.
    HeadlessResult r = Run(Load_Into_The_Field(g) + Escapes(80) + MENU_OPENS +
                               Attack_Pair_Clicks(59, 0) + MENU_OPENS + Attack_Pair_Clicks(67, 1) +
                               MENU_OPENS + Attack_Pair_Clicks(67, 1) + Escapes(80),
                           LONG_RUN);
    // After it: the sanctuary's own track (its set-up runs with the layers),
    // the track of before the battle asked for again, the map's own again.
    std::vector<int64_t> tracks;
    for (const std::string& line : Events_After(r, "cd_play", "\"phase\":\"end\""))
        tracks.push_back(json_int(line, "track"));
    ASSERT_GE(tracks.size(), 3u);
    EXPECT_EQ(std::vector<int64_t>(tracks.begin(), tracks.begin() + 3),
              (std::vector<int64_t>{48, 25, 48}));
    ASSERT_FALSE(r.events("battle").empty());
    EXPECT_NE(r.events("battle")[0].find("\"ground\":11,\"enemies\":[59,67]"), std::string::npos);
    EXPECT_EQ(End_Result(r), "won");
    EXPECT_EQ(Story(r.state), 20);
    EXPECT_EQ(json_int(r.state, "field_run"), 1);
}

// Hagen's scene in the bandits' camp: two fixed battles in a row, the
// hero alone against two each time; the scene goes on after both.
TEST_F(Battles, HagensSceneFightsItsTwoBattlesAndGoesOn) {
    Game g = Scene_At(6, "Map\\SAN.MI2", "Map\\SAN.MAP", "Map\\SAN.COL", 37, 32, 207, 14);
    g.members = {{1, 10}, {2, 12, 999, 30000}};
    Write_Save(1, g);
    auto either = [&](int a, int b) { return MENU_OPENS + Attack_Either_Clicks(a, b); };
    HeadlessResult r = Run(Load_Into_The_Field(g) + Escapes(100) + either(79, 80) + either(79, 80) +
                               Escapes(12) + either(89, 90) + either(89, 90) + Escapes(40),
                           LONG_RUN);
    std::vector<std::string> results;
    for (const std::string& line : r.events("battle"))
        if (json_field(line, "phase") == "end") results.push_back(json_field(line, "result"));
    EXPECT_EQ(results, (std::vector<std::string>{"won", "won"}));
    EXPECT_EQ(Story(r.state), 38);
    EXPECT_EQ(json_int(r.state, "field_run"), 1);
}

// The final form in the cave's depths: after the battle the party wakes in
// the seaside village and the camp follows.
TEST_F(Battles, TheBattleInTheDepthsCarriesThePartyToTheSeasideVillage) {
    Game g = Scene_At(9, "Map\\dong.MI2", "Map\\dong7.MAP", "Map\\dong.COL", 62, 53, 230, 19);
    g.members = {{1, 10}, {2, 15}, {3, 20}, {4, 25}, {11, -1, 999, 30000}};
    Write_Save(1, g);
    HeadlessResult r = Run(
        Load_Into_The_Field(g) + Escapes(4) + MENU_OPENS + Attack_Lone_Clicks(103) + Escapes(100),
        LONG_RUN);
    ASSERT_FALSE(r.events("battle").empty());
    EXPECT_NE(r.events("battle")[0].find("\"enemies\":[103]"), std::string::npos);
    EXPECT_EQ(End_Result(r), "won");
    EXPECT_GE(Story(r.state), 63);
    EXPECT_FALSE(Events_After(r, "file_open", "\"phase\":\"end\"").empty());
    bool ensier = false;
    for (const std::string& line : Events_After(r, "file_open", "\"phase\":\"end\""))
        ensier = ensier || json_field(line, "path").find("HE1") != std::string::npos;
    EXPECT_TRUE(ensier);
}

// ------------------------------------------------- the royal city's shows

struct Show {
    const char* name;
    const char* what;
    const char* palette;
    int cell_x, cell_y;  // one step down-left of the apprentice's front
    int flag_before;
    int ground;
};

class Shows : public Battles, public ::testing::WithParamInterface<Show> {};

// The hero steps up to the apprentice and speaks to him: the show plays on
// the battle screen inside the scene, which then goes on in 8 bits on the
// reloaded map.
TEST_P(Shows, PlayInsideTheirScene) {
    const Show& show = GetParam();
    Game g = Scene_At(3, "Map\\LAI1.MI2", "Map\\LAI1.MAP", show.palette, 22, show.cell_x,
                      show.cell_y, 0);
    g.flags[33] = show.flag_before;
    Write_Save(1, g);
    HeadlessResult r = Run(
        Load_Into_The_Field(g) + "at +1500 tap Up\nat +1000 tap Enter\n" + Escapes(20), LONG_RUN);
    ASSERT_EQ(r.events("battle").size(), 1u) << show.what;  // a show has no end
    const std::string start = r.events("battle")[0];
    EXPECT_EQ(json_field(start, "kind"), "show");
    EXPECT_EQ(json_int(start, "ground"), show.ground);
    EXPECT_NE(start.find("\"enemies\":[82]"), std::string::npos);
    std::vector<int> modes;
    for (const std::string& line : Events_After(r, "mode", "\"kind\":\"show\""))
        modes.push_back(static_cast<int>(json_int(line, "bits")));
    EXPECT_EQ(modes, (std::vector<int>{8}));
    bool layers_again = false;
    for (const std::string& line : Events_After(r, "file_open", "\"kind\":\"show\""))
        layers_again =
            layers_again || json_field(line, "path").find("LAI1.MA2") != std::string::npos;
    EXPECT_TRUE(layers_again);
    EXPECT_EQ(Flag(r.state, 33), show.flag_before + 1);
    EXPECT_EQ(json_int(r.state, "field_run"), 1);
    EXPECT_EQ(json_int(r.state, "money"), 500);
}

INSTANTIATE_TEST_SUITE_P(
    RoyalCity, Shows,
    ::testing::Values(Show{"WaterSpell", "the water apprentice's spell", "Map\\wat01.COL", 30, 207,
                           0, 8},
                      Show{"ToyStrike", "the toy's strike", "Map\\wind01.COL", 91, 39, 1, 9}),
    [](const ::testing::TestParamInfo<Show>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle_scenario
