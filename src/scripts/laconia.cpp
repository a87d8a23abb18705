// Laconia: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/laconia.h"

#include <cstdio>

#include "battle/battle_scenes.h"
#include "battle/battle_setup.h"
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "platform/display/screen.h"
#include "scripts/laconia_shared.h"

namespace {

// Sizes both tables and is handed over with them, so names, portraits and count must grow
// together.
constexpr int SPEAKER_COUNT = 35;  // speakers 0-34; 29, 31-33 unused

// Speakers 30 and 34 speak the system lines and the signposts: no name box.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",
    "西嵐",
    "西嵐",
    "娜米爾",
    "小姆",
    "國王",
    "王妃",
    "王子",
    "公主",
    "軍士",
    "藝人",
    "女僕",
    "園丁",
    "廚師",
    "廚師",
    "魔法實習生",
    "騎士",
    "騎士團長",
    "水魔法師",
    "火魔法師",
    "土魔法師",
    "風魔法師",
    "警衛",
    "魔法實習生",
    "囚犯",
    "囚犯–盜獵者首領",
    "囚犯–盜獵者屬下",
    "衛兵",
    "信的內容",
    "",
    "",
    "",
    "",
    "",
    "",
};

// The choice box may rewrite a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_lac_portrait_hero[] = "SPR\\laconia\\cyan.bit";
char g_lac_portrait_hiram[] = "SPR\\laconia\\hiram.bit";
char g_lac_portrait_rita[] = "SPR\\laconia\\rita.bit";
char g_lac_portrait_king[] = "SPR\\laconia\\la-king.bit";
char g_lac_portrait_queen[] = "SPR\\laconia\\la-q.bit";
char g_lac_portrait_prince[] = "SPR\\laconia\\la-p.bit";
char g_lac_portrait_princess[] = "SPR\\laconia\\la-ps.bit";
char g_lac_portrait_officer[] = "SPR\\laconia\\la-gun.bit";
char g_lac_portrait_entertainer[] = "SPR\\laconia\\la-pier.bit";
char g_lac_portrait_commander[] = "SPR\\laconia\\ni.bit";
char g_lac_portrait_water[] = "SPR\\laconia\\la-w.bit";
char g_lac_portrait_fire[] = "SPR\\laconia\\la-fire.bit";
char g_lac_portrait_earth[] = "SPR\\laconia\\la-lend.bit";
char g_lac_portrait_wind[] = "SPR\\laconia\\la-wind.bit";

// Same order as the names: the commander is 17 and the four mages follow at 18 to 21. Null marks a
// speaker without a portrait, and the nulls in between keep the later entries at their numbers.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_lac_portrait_hero,
    g_lac_portrait_hiram,
    g_lac_portrait_rita,
    nullptr,
    nullptr,
    g_lac_portrait_king,
    g_lac_portrait_queen,
    g_lac_portrait_prince,
    g_lac_portrait_princess,
    g_lac_portrait_officer,
    g_lac_portrait_entertainer,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_lac_portrait_commander,
    g_lac_portrait_water,
    g_lac_portrait_fire,
    g_lac_portrait_earth,
    g_lac_portrait_wind,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

constexpr const char* PARTY_SPRITE_LINES[] = {
    "N0 E0 S0 A0 FSpr\\LACONIA\\CYAN.SPR",   "N0 E0 S1 A1 FSpr\\LACONIA\\CYAN.SPR",
    "N0 E0 S2 A2 FSpr\\LACONIA\\CYAN.SPR",   "N1 E1 S0 A0 FSpr\\LACONIA\\ZHIRAM.SPR",
    "N1 E1 S1 A1 FSpr\\LACONIA\\ZHIRAM.SPR", "N2 E2 S0 A0 FSpr\\LACONIA\\rita.SPR",
    "N2 E2 S1 A1 FSpr\\LACONIA\\rita.SPR",
};

// Both ends are included, which makes ten boxes, cast entries 21 to 30.
constexpr int FIRST_BOX = 21;
constexpr int LAST_BOX = 30;

// The city's gardeners stand in slots 30 to 48, each with a facing of its
// own.
constexpr int FIRST_GARDENER = 30;
// The position gives the cast entry: the first value belongs to entry 30, the nineteenth to 48.
// The list is full, since a twentieth gardener would take entry 49, which CITY_FIGURE_LINES
// already uses.
constexpr int GARDENER_FACINGS[] = {1, 4, 3, 2, 1, 4, 3, 2, 3, 4, 3, 2, 4, 3, 1, 2, 2, 3, 4};

// N is the sprite slot and E the cast entry, so slot 52 dresses four figures, entries 52 to 55.
// The last two lines are the carriage, both on entry 100.
constexpr const char* CITY_FIGURE_LINES[] = {
    "N50 E50 S0 A0 FSpr\\LACONIA\\PR.SPR",    "N50 E50 S1 A1 FSpr\\LACONIA\\PR.SPR",
    "N49 E49 S0 A0 FSpr\\LACONIA\\PS.SPR",    "N49 E49 S1 A1 FSpr\\LACONIA\\PS.SPR",
    "N51 E51 S0 A0 FSpr\\LACONIA\\QU.SPR",    "N51 E51 S1 A1 FSpr\\LACONIA\\QU.SPR",
    "N52 E52 S0 A0 FSpr\\LACONIA\\NA.SPR",    "N52 E53 S0 A0 FSpr\\LACONIA\\NA.SPR",
    "N52 E54 S0 A0 FSpr\\LACONIA\\NA.SPR",    "N52 E55 S0 A0 FSpr\\LACONIA\\NA.SPR",
    "N31 E100 S0 A0 FSpr\\LACONIA\\LA01.SPR", "N32 E100 S0 A0 FSpr\\LACONIA\\LA02.SPR",
};
// Here N is the cast entry. The steps of each route cancel out, such as seven down and seven up
// for entry 49, so a walker ends each round where it started.
constexpr const char* CITY_ROUTES[] = {
    "N50 WR3 WU3 WL3 WD3",
    "N49 WD7 WU7",
    "N51 WD3 WR1 WU3 WL1",
};

// Several figures share a slot, for instance slot 37 on entries 71 and 77 to 80. Entry 61, the
// king, and entry 63, his officer, are moved by Event_Laconia_150, so renumbering them here breaks
// that scene.
constexpr const char* PALACE_FIGURE_LINES[] = {
    "N30 E57 S0 A0 FSpr\\LACONIA\\land.SPR",  "N30 E57 S1 A1 FSpr\\LACONIA\\land.SPR",
    "N49 E58 S0 A0 FSpr\\LACONIA\\water.SPR", "N49 E58 S1 A1 FSpr\\LACONIA\\water.SPR",
    "N50 E59 S0 A0 FSpr\\LACONIA\\fire.SPR",  "N50 E59 S1 A1 FSpr\\LACONIA\\fire.SPR",
    "N51 E60 S0 A0 FSpr\\LACONIA\\wind.SPR",  "N51 E60 S1 A1 FSpr\\LACONIA\\wind.SPR",
    "N52 E61 S0 A0 FSpr\\LACONIA\\king.SPR",  "N31 E62 S0 A0 FSpr\\LACONIA\\gunsa.SPR",
    "N32 E63 S0 A0 FSpr\\LACONIA\\laa.SPR",   "N32 E63 S1 A1 FSpr\\LACONIA\\laa.SPR",
    "N33 E64 S0 A0 FSpr\\LACONIA\\ma1.SPR",   "N33 E66 S0 A0 FSpr\\LACONIA\\ma1.SPR",
    "N34 E65 S0 A0 FSpr\\LACONIA\\ma2.SPR",   "N34 E67 S0 A0 FSpr\\LACONIA\\ma2.SPR",
    "N35 E68 S0 A0 FSpr\\LACONIA\\COOK1.SPR", "N35 E69 S0 A0 FSpr\\LACONIA\\COOK1.SPR",
    "N36 E70 S0 A0 FSpr\\LACONIA\\COGI.SPR",  "N36 E27 S0 A0 FSpr\\LACONIA\\COGI.SPR",
    "N37 E71 S0 A0 FSpr\\LACONIA\\NAIT1.SPR", "N37 E77 S0 A0 FSpr\\LACONIA\\NAIT1.SPR",
    "N37 E78 S0 A0 FSpr\\LACONIA\\NAIT1.SPR", "N37 E79 S0 A0 FSpr\\LACONIA\\NAIT1.SPR",
    "N37 E80 S0 A0 FSpr\\LACONIA\\NAIT1.SPR", "N38 E72 S0 A0 FSpr\\LACONIA\\NAIT2.SPR",
    "N38 E74 S0 A0 FSpr\\LACONIA\\NAIT2.SPR", "N38 E75 S0 A0 FSpr\\LACONIA\\NAIT2.SPR",
    "N38 E76 S0 A0 FSpr\\LACONIA\\NAIT2.SPR", "N39 E73 S0 A0 FSpr\\LACONIA\\NAIT3.SPR",
    "N40 E24 S0 A0 FSpr\\LACONIA\\mil.SPR",   "N40 E25 S0 A0 FSpr\\LACONIA\\mil.SPR",
};
// Entry 63's route is written out a second time in Event_Laconia_150, which stops the officer for
// its dialogue and then sets him walking again. Change both together.
constexpr const char* PALACE_ROUTES[] = {
    "N57 Wl3 wd3 wr3 wu3", "N58 Wl3 wd3 wr3 wu3", "N59 Wd3 wr3 wu3 wl3",
    "N60 Wd3 wr3 wu3 wl3", "N63 Wd6 wr3 wu6 wl3",
};
// C and e must repeat the N and E of the figure's load line: "C52 e61" turns the one loaded as
// "N52 E61". No entry listed here has a route.
constexpr const char* PALACE_FACINGS[] = {
    "C52 e61 D3", "C33 e64 D3", "C34 e65 D3", "C38 e75 D3", "C38 e76 D3",
    "C39 e73 D3", "C33 e66 D2", "C38 e74 D2", "C37 e77 D2", "C34 e67 D4",
    "C37 e78 D4", "C37 e79 D4", "C37 e71 D1", "C37 e80 D1",
};

// The palace and the roads share a theme until the late game.
const char* Theme(const char* early) { return g_story[0] >= 64 ? "24" : early; }

void Party_Lines() {
    for (const char* line : PARTY_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
}

void Box_Lines() {
    // The longest line built here takes 34 characters and the terminator. The buffer is rewritten
    // on each pass, so the command must be done with the text when it returns.
    char line[48];
    for (int box = FIRST_BOX; box <= LAST_BOX; ++box) {
        std::snprintf(line, sizeof line, "N200 E%d S0 A0 FSpr\\LACONIA\\bx.SPR", box);
        Load_Npc_Sprite_Cmd(line);
    }
}

// Figures are loaded first and given routes and facings afterwards, because those commands refer
// to entries that must already exist.
void Setup_City() {
    Play_Cd_Track(Theme("36"));
    Party_Lines();
    Set_Npc_Path("N1");
    Load_Npc_Sprite_Cmd("N40 E252 S0 A0 FSpr\\LACONIA\\HEART.SPR");
    char line[48];
    for (int i = 0; i < int(sizeof GARDENER_FACINGS / sizeof *GARDENER_FACINGS); ++i) {
        // All gardeners share sprite slot 30; only the entry changes, so i = 1 gives "N30 E31".
        std::snprintf(line, sizeof line, "N30 E%d S0 A0 FSpr\\LACONIA\\ga.SPR", FIRST_GARDENER + i);
        Load_Npc_Sprite_Cmd(line);
    }
    for (const char* figure : CITY_FIGURE_LINES) Load_Npc_Sprite_Cmd(figure);
    for (const char* route : CITY_ROUTES) Set_Npc_Path(route);
    for (int i = 0; i < int(sizeof GARDENER_FACINGS / sizeof *GARDENER_FACINGS); ++i) {
        // Continues the same numbering: i = 1 gives "C30 e31 D4", i = 18 gives "C30 e48 D4".
        std::snprintf(line, sizeof line, "C30 e%d D%d", FIRST_GARDENER + i, GARDENER_FACINGS[i]);
        Place_Cast(line);
    }
    // The carriage waits out of sight until the travel menu opens.
    if (g_story[0] <= 54) {
        // Step 54 still parks both pieces at 0,0. Event_Laconia_100 opens the menu from 55, so
        // this limit and that one belong together.
        Place_Cast("C31 e100 X0 Y0");
        Place_Cast("C32 e100 X0 Y0");
    }
    Box_Lines();
}

// The boxes are left out here: the palace gives entries 24, 25 and 27, which lie in the boxes'
// range, to figures of its own.
void Setup_Palace() {
    Play_Cd_Track(Theme("35"));
    Party_Lines();
    Set_Npc_Path("N1");
    for (const char* figure : PALACE_FIGURE_LINES) Load_Npc_Sprite_Cmd(figure);
    for (const char* route : PALACE_ROUTES) Set_Npc_Path(route);
    for (const char* facing : PALACE_FACINGS) Place_Cast(facing);
}

void Setup_Road() {
    Play_Cd_Track(Theme("35"));
    Party_Lines();
    Box_Lines();
}

// The cast of both shows: the hero, the apprentice and his toy against the
// enemy side's apprentice; every other entry empty.
struct ShowFighter {
    // An index into g_battle_roster, so the order of the lines in SHOW_ROSTER does not matter.
    int entry;
    uint16_t cast;
};
constexpr ShowFighter SHOW_ROSTER[] = {{0, 1}, {1, 15}, {SLOT_TOY, 20}, {FIRST_ENEMY_SLOT, 82}};
// Run_Laconia_Show picks by show: ground 8 for ENEMY_SKILL, 9 for TOY_STRIKE.
constexpr int SHOW_GROUNDS[] = {8, 9};

void Fill_Show_Roster() {
    // The roster is shared with other battles, so every entry is emptied before the four fighters
    // are written. Whatever it held before is gone after a show.
    for (RosterEntry& r : g_battle_roster) r = {CAST_NONE, 0};
    for (const ShowFighter& f : SHOW_ROSTER) g_battle_roster[f.entry] = {f.cast, 1};
}

}  // namespace

void Set_Laconia_Speakers() {
    Set_Speaker_Row(LACONIA_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Laconia() {
    // Must come before the sprite loads at the end, which fill the slots again.
    Reset_Npc_Slots();
    Set_Village(LACONIA_VILLAGE);
    Set_Laconia_Speakers();
    const int step = g_story[0];
    // Two tests on their own, as the road toward Seasite is reached from
    // both of its sides' values.
    if (step >= 20 && g_flag[3] == 0)
        Laconia_Triple("Map\\LA-0.MI2", "Map\\LA-0.MAP", "Map\\laco.COL");
    if (step >= 20 && g_flag[3] == 1)
        Laconia_Triple("Map\\LA-0.MI2", "Map\\LA-0.MAP", "Map\\laco.COL");
    // The far side needs step 24, not 20. With FLAG 3 at 2 and step 22 none of the three tests
    // holds, and this function loads no map.
    if (step >= 24 && g_flag[3] == 2)
        Laconia_Triple("Map\\LA-2.MI2", "Map\\LA-2.MAP", "Map\\LACO.COL");
    Party_Lines();
    Set_Npc_Path("N1");
    Box_Lines();
}

// Any other map number gets no track and no figures from here.
void Setup_Laconia_Map() {
    if (g_map_no == LACONIA_CITY_MAP) Setup_City();
    if (g_map_no == LACONIA_PALACE_MAP) Setup_Palace();
    if (g_map_no == LACONIA_ROAD_MAP) Setup_Road();
}

// ---------------------------------------------------------------- shared

void Laconia_Walk(const char* path) {
    // The walk is played before the call returns, so scenes can chain calls and have the movements
    // follow one another.
    Queue_Cast_Path_Frames(path);
    Play_Cast_Paths("");
}

void Laconia_Walk_Together(const char* first, const char* second) {
    // Queued together and started by one play call, the two move side by side; two calls of
    // Laconia_Walk would move them in turn.
    Queue_Cast_Path_Frames(first);
    Queue_Cast_Path_Frames(second);
    Play_Cast_Paths("");
}

void Laconia_Triple(const char* tiles, const char* layers, const char* palette) {
    Set_Mi2_File(tiles);
    Set_Map_File(layers);
    Set_Col_File(palette);
}

void Laconia_Say_All(const char* const* lines) {
    // The closing null is required, as no length is passed and the loop would run past the array
    // without it. A list that starts with null says nothing.
    for (; *lines; ++lines) Say(*lines);
}

void Laconia_Two_Phases(const char* until_21, const char* from_22) {
    // Every step has a line, including those before 21.
    Say(g_story[0] <= 21 ? until_21 : from_22);
}

void Laconia_Three_Phases(const char* until_21, const char* at_22_23, const char* from_24) {
    const int step = g_story[0];
    // Tested from the lowest step up: 21 takes the first line, 23 the second, 24 the third.
    Say(step <= 21 ? until_21 : step <= 23 ? at_22_23 : from_24);
}

// The show does not look at what the battle screen did: it always comes
// back to the map in 640 x 480 x 8, reloaded and faded in. Reloading the
// layers runs the set-up again, and with it the map's music request.
void Run_Laconia_Show(LaconiaShow show) {
    // The fighters must be in place before the battle opens. No story step or flag is changed in
    // this function; the calling handler counts the show.
    Fill_Show_Roster();
    Start_Scripted_Battle(SHOW_GROUNDS[show == LaconiaShow::ENEMY_SKILL ? 0 : 1], true);
    if (show == LaconiaShow::ENEMY_SKILL)
        Play_Enemy_Skill_Scene();
    else
        Play_Toy_Strike_Scene();
    // The mode comes first, so that the map is reloaded for the screen it will be shown on; the
    // fade comes last, so that nothing half loaded is seen.
    Set_Video_Mode(640, 480, 8);
    Reload_Tile_Image();
    Reload_Map_Layers();
    Fade_In_Map_Pal();
}
