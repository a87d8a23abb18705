// Seasite: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/seasite.h"

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/seasite_shared.h"

namespace {

// A speaker's index here is the number that opens each Say or Ask line, so "6,/B0/C255" speaks as
// entry 6, the zoo director. Inserting an entry in the middle would shift the speaker of every
// later number. Both tables are sized by this count: an entry too many does not compile, while one
// too few leaves a null at the end.
constexpr int SPEAKER_COUNT = 35;  // speakers 0-34; 30 and 34 are empty

// Speaker 30 speaks the system lines and the signs, 34 the signposts: no
// name, no portrait.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",
    "西嵐",
    "麗塔",
    "娜米爾",
    "小姆",
    "博物館館長",
    "動物園園長",
    "保育者",
    "咖啡聽老闆",
    "服務員",
    "接待員（男）",
    "接待員（女）",
    "少年",
    "售票區",
    "少女",
    "商店大叔",
    "盜獵者首領",
    "盜獵者屬下",
    "武器商",
    "爺爺",
    "藥局老闆",
    "五金行",
    "麵包店老闆",
    "飯店服務生",
    "叔叔",
    "太太",
    "女孩",
    "觀光客",
    "吧台",
    "藥局太太",
    "",
    "貉子",
    "小貉子",
    "賣玩具的少年",
    "",
};

// The choice box may rewrite a portrait's last character for the palette in
// use, so each portrait is a buffer of its own. Entries that hold a name
// rather than a file show no portrait.
char g_sea_portrait_hero[] = "SPR\\seasite\\cyan.bit";
char g_sea_portrait_hiram[] = "SPR\\seasite\\hiram.bit";
char g_sea_portrait_rita[] = "SPR\\seasite\\rita.bit";
char g_sea_portrait_namir[] = "娜米爾";
char g_sea_portrait_xiaomu[] = "小姆";
char g_sea_portrait_curator[] = "SPR\\seasite\\s-nam.bit";
char g_sea_portrait_director[] = "SPR\\seasite\\s-wife.bit";
char g_sea_portrait_cafe[] = "咖啡廳老闆";
char g_sea_portrait_waitress[] = "服務生";
char g_sea_portrait_man_clerk[] = "接待員（男）";
char g_sea_portrait_woman_clerk[] = "接待員（女）";
char g_sea_portrait_boy[] = "少年";
char g_sea_portrait_girl[] = "少女";
char g_sea_portrait_shop[] = "嬰兒";
char g_sea_portrait_leader[] = "SPR\\seasite\\s-mil1.bit";
char g_sea_portrait_follower[] = "SPR\\seasite\\s-mil2.bit";
char g_sea_portrait_dealer[] = "船夫";
char g_sea_portrait_old[] = "船員";
char g_sea_portrait_pharmacist[] = "藥師";
char g_sea_portrait_hardware[] = "五金行";
char g_sea_portrait_baker[] = "麵包店老闆";
char g_sea_portrait_inn[] = "飯店老闆";
char g_sea_portrait_man[] = "叔叔";
char g_sea_portrait_woman[] = "太太";
char g_sea_portrait_little_girl[] = "女孩";
// Belongs to speaker 33, the toy seller. He has a portrait file of his own, apart from speaker 1's
// hiram.bit, so the two can show different faces.
char g_sea_portrait_seller[] = "SPR\\seasite\\hiram1.bit";

// Runs parallel to SPEAKER_NAMES by position. The nulls hold the places of speakers without a
// portrait buffer (7, 13, 27 to 32 and 34); dropping one would give every later speaker the wrong
// face. The pointers are const, but the characters they point to stay writable.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_sea_portrait_hero,
    g_sea_portrait_hiram,
    g_sea_portrait_rita,
    g_sea_portrait_namir,
    g_sea_portrait_xiaomu,
    g_sea_portrait_curator,
    g_sea_portrait_director,
    nullptr,
    g_sea_portrait_cafe,
    g_sea_portrait_waitress,
    g_sea_portrait_man_clerk,
    g_sea_portrait_woman_clerk,
    g_sea_portrait_boy,
    nullptr,
    g_sea_portrait_girl,
    g_sea_portrait_shop,
    g_sea_portrait_leader,
    g_sea_portrait_follower,
    g_sea_portrait_dealer,
    g_sea_portrait_old,
    g_sea_portrait_pharmacist,
    g_sea_portrait_hardware,
    g_sea_portrait_baker,
    g_sea_portrait_inn,
    g_sea_portrait_man,
    g_sea_portrait_woman,
    g_sea_portrait_little_girl,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_sea_portrait_seller,
    nullptr,
};

// The order matters: Setup_Zoo cuts this list after the hero's lines to load another sprite in
// between. Keep the hero's lines first and together.
constexpr const char* PARTY_SPRITE_LINES[] = {
    "N0 E0 S0 A0 FSpr\\SEASITE\\CYAN.SPR",   "N0 E0 S1 A1 FSpr\\SEASITE\\CYAN.SPR",
    "N0 E0 S2 A2 FSpr\\SEASITE\\CYAN.SPR",   "N1 E1 S0 A0 FSpr\\SEASITE\\ZHIRAM.SPR",
    "N1 E1 S1 A1 FSpr\\SEASITE\\ZHIRAM.SPR", "N2 E2 S0 A0 FSpr\\SEASITE\\rita.SPR",
    "N2 E2 S1 A1 FSpr\\SEASITE\\rita.SPR",
};
// Must equal the number of CYAN.SPR lines at the head of PARTY_SPRITE_LINES; change both together
// when a gait is added or removed.
constexpr int HERO_LINES = 3;

// These take E11 to E20, and some of those numbers are used again for people: E14 in the
// interiors, E15 and E16 in the zoo, E17 to E20 in the ambush.
constexpr const char* BOX_LINES[] = {
    "N200 E11 S0 A0 FSpr\\SEASITE\\bx.SPR", "N200 E12 S0 A0 FSpr\\SEASITE\\bx.SPR",
    "N200 E13 S0 A0 FSpr\\SEASITE\\bx.SPR", "N200 E14 S0 A0 FSpr\\SEASITE\\bx.SPR",
    "N200 E15 S0 A0 FSpr\\SEASITE\\bx.SPR", "N200 E16 S0 A0 FSpr\\SEASITE\\bx.SPR",
    "N200 E17 S0 A0 FSpr\\SEASITE\\bx.SPR", "N200 E18 S0 A0 FSpr\\SEASITE\\bx.SPR",
    "N200 E19 S0 A0 FSpr\\SEASITE\\bx.SPR", "N200 E20 S0 A0 FSpr\\SEASITE\\bx.SPR",
};

// Shares N50 with other sprites, such as the sanctuary actors, and is told apart from them by its
// own number, E230.
constexpr const char* HEART_LINE = "N50 E230 S0 A0 FSpr\\SEASITE\\HEART.SPR";

// Several people share a sprite file under one N number and differ only in E, as E29 and E40 do.
// Only E38 and E47 have a second line, S1 A1, and they are the two that Setup_Town sends walking.
constexpr const char* TOWN_SPRITE_LINES[] = {
    "N28 E28 S0 A0 FSpr\\SEASITE\\GIRL.SPR", "N29 E29 S0 A0 FSpr\\SEASITE\\20.SPR",
    "N29 E40 S0 A0 FSpr\\SEASITE\\20.SPR",   "N30 E30 S0 A0 FSpr\\SEASITE\\BOY.SPR",
    "N30 E41 S0 A0 FSpr\\SEASITE\\BOY.SPR",  "N31 E31 S0 A0 FSpr\\SEASITE\\17.SPR",
    "N32 E32 S0 A0 FSpr\\SEASITE\\W0.SPR",   "N32 E42 S0 A0 FSpr\\SEASITE\\W0.SPR",
    "N39 E39 S0 A0 FSpr\\SEASITE\\M0.SPR",   "N39 E43 S0 A0 FSpr\\SEASITE\\M0.SPR",
    "N34 E34 S0 A0 FSpr\\SEASITE\\OLD.SPR",  "N34 E44 S0 A0 FSpr\\SEASITE\\OLD.SPR",
    "N35 E35 S0 A0 FSpr\\SEASITE\\AOO2.SPR", "N36 E36 S0 A0 FSpr\\SEASITE\\SG.SPR",
    "N36 E45 S0 A0 FSpr\\SEASITE\\SG.SPR",   "N37 E37 S0 A0 FSpr\\SEASITE\\SAIL.SPR",
    "N37 E46 S0 A0 FSpr\\SEASITE\\SAIL.SPR", "N38 E38 S0 A0 FSpr\\SEASITE\\MW0.SPR",
    "N38 E38 S1 A1 FSpr\\SEASITE\\MW0.SPR",  "N47 E47 S0 A0 FSpr\\SEASITE\\WW0.SPR",
    "N47 E47 S1 A1 FSpr\\SEASITE\\WW0.SPR",  "N48 E48 S0 A0 FSpr\\SEASITE\\AOM1.SPR",
    "N49 E49 S0 A0 FSpr\\SEASITE\\AOM2.SPR", "N50 E50 S0 A0 FSpr\\SEASITE\\AOW1.SPR",
};

// One list serves all the interiors, which share a single map number. Nobody here has an S1 line,
// and Setup_Interiors gives nobody a walk.
constexpr const char* INTERIOR_SPRITE_LINES[] = {
    "N50 E54 S0 A0 FSpr\\SEASITE\\WI3.SPR",   "N50 E58 S0 A0 FSpr\\SEASITE\\WI3.SPR",
    "N39 E61 S0 A0 FSpr\\SEASITE\\WI2.SPR",   "N39 E14 S0 A0 FSpr\\SEASITE\\WI2.SPR",
    "N53 E53 S0 A0 FSpr\\SEASITE\\MI2.SPR",   "N53 E55 S0 A0 FSpr\\SEASITE\\MI2.SPR",
    "N53 E56 S0 A0 FSpr\\SEASITE\\MI2.SPR",   "N53 E57 S0 A0 FSpr\\SEASITE\\MI2.SPR",
    "N38 E59 S0 A0 FSpr\\SEASITE\\MI3.SPR",   "N38 E60 S0 A0 FSpr\\SEASITE\\MI3.SPR",
    "N28 E94 S0 A0 FSpr\\SEASITE\\Mboy.SPR",  "N29 E95 S0 A0 FSpr\\SEASITE\\Mgirl.SPR",
    "N37 E104 S0 A0 FSpr\\SEASITE\\MSG.SPR",  "N34 E96 S0 A0 FSpr\\SEASITE\\CMAN.SPR",
    "N34 E98 S0 A0 FSpr\\SEASITE\\CMAN.SPR",  "N35 E99 S0 A0 FSpr\\SEASITE\\COLD.SPR",
    "N35 E100 S0 A0 FSpr\\SEASITE\\COLD.SPR", "N36 E102 S0 A0 FSpr\\SEASITE\\CSANG.SPR",
    "N30 E97 S0 A0 FSpr\\SEASITE\\WA.SPR",    "N30 E101 S0 A0 FSpr\\SEASITE\\WA.SPR",
    "N30 E103 S0 A0 FSpr\\SEASITE\\WA.SPR",   "N47 E105 S0 A0 FSpr\\SEASITE\\WIFE.SPR",
    "N48 E106 S0 A0 FSpr\\SEASITE\\ANI.SPR",  "N49 E110 S0 A0 FSpr\\SEASITE\\bae.SPR",
};
// These lines carry a D but no X or Y, so they turn a figure without naming a new position. The C
// and E numbers must repeat the N and E of the sprite line they belong to.
constexpr const char* INTERIOR_FACINGS[] = {
    "C34 E96 D3", "C34 E98 D1",  "C35 E99 D2",  "C35 E100 D2",
    "C30 E97 D3", "C30 E101 D4", "C30 E103 D4", "C48 E106 D2",
};

constexpr const char* ZOO_FIRST_LINES[] = {
    "N28 E63 S0 A0 FSpr\\SEASITE\\ANN.SPR",  "N28 E63 S1 A1 FSpr\\SEASITE\\ANN.SPR",
    "N28 E93 S0 A0 FSpr\\SEASITE\\ANN.SPR",  "N29 E64 S0 A0 FSpr\\SEASITE\\ANG.SPR",
    "N29 E65 S0 A0 FSpr\\SEASITE\\ANG.SPR",  "N30 E66 S0 A0 FSpr\\SEASITE\\OOD1.SPR",
    "N30 E82 S0 A0 FSpr\\SEASITE\\OOD1.SPR", "N31 E67 S0 A0 FSpr\\SEASITE\\OOD2.SPR",
    "N31 E83 S0 A0 FSpr\\SEASITE\\OOD2.SPR", "N31 E84 S0 A0 FSpr\\SEASITE\\OOD2.SPR",
    "N32 E68 S0 A0 FSpr\\SEASITE\\SAI1.SPR", "N32 E85 S0 A0 FSpr\\SEASITE\\SAI1.SPR",
    "N32 E86 S0 A0 FSpr\\SEASITE\\SAI1.SPR", "N32 E87 S0 A0 FSpr\\SEASITE\\SAI1.SPR",
};
constexpr const char* ZOO_FIRST_FACINGS[] = {"C28 E63 D4", "C28 E93 D3", "C29 E64 D4",
                                             "C29 E65 D1"};
// As in the town, the S1 A1 lines go to the walkers: E72, E73 and E75 here, E63 in the first list.
constexpr const char* ZOO_SECOND_LINES[] = {
    "N34 E69 S0 A0 FSpr\\SEASITE\\WAIT.SPR", "N34 E70 S0 A0 FSpr\\SEASITE\\WAIT.SPR",
    "N34 E71 S0 A0 FSpr\\SEASITE\\WAIT.SPR", "N34 E72 S0 A0 FSpr\\SEASITE\\WAIT.SPR",
    "N34 E72 S1 A1 FSpr\\SEASITE\\WAIT.SPR", "N34 E73 S0 A0 FSpr\\SEASITE\\WAIT.SPR",
    "N34 E73 S1 A1 FSpr\\SEASITE\\WAIT.SPR", "N34 E74 S0 A0 FSpr\\SEASITE\\WAIT.SPR",
    "N34 E75 S0 A0 FSpr\\SEASITE\\WAIT.SPR", "N34 E75 S1 A1 FSpr\\SEASITE\\WAIT.SPR",
    "N35 E76 S0 A0 FSpr\\SEASITE\\WBB.SPR",  "N35 E77 S0 A0 FSpr\\SEASITE\\WBB.SPR",
    "N35 E78 S0 A0 FSpr\\SEASITE\\WBB.SPR",  "N36 E79 S0 A0 FSpr\\SEASITE\\MBB.SPR",
    "N36 E80 S0 A0 FSpr\\SEASITE\\MBB.SPR",  "N36 E81 S0 A0 FSpr\\SEASITE\\MBB.SPR",
    "N37 E88 S0 A0 FSpr\\SEASITE\\CAF1.SPR", "N37 E89 S0 A0 FSpr\\SEASITE\\CAF1.SPR",
    "N37 E90 S0 A0 FSpr\\SEASITE\\CAF1.SPR", "N47 E15 S0 A0 FSpr\\SEASITE\\HUN1.SPR",
    "N48 E16 S0 A0 FSpr\\SEASITE\\HUN2.SPR",
};
// Covers E69 to E81. The remaining figures of the second list, E88 to E90, E15 and E16, are given
// no facing.
constexpr const char* ZOO_SECOND_FACINGS[] = {
    "C34 E69 D3", "C34 E70 D2", "C34 E71 D3", "C34 E72 D4", "C34 E73 D1",
    "C34 E74 D3", "C34 E75 D3", "C35 E76 D3", "C35 E77 D4", "C35 E78 D3",
    "C36 E79 D4", "C36 E80 D3", "C36 E81 D4",
};

// The theme of the outdoor maps until the late game.
void Outdoor_Track(const char* theme) { Seasite_Track(g_story[0] >= 64 ? "24" : theme); }

void Setup_Town() {
    // Plays "34" up to step 63; from step 64 Outdoor_Track puts "24" in its place.
    Outdoor_Track("34");
    Seasite_Party_Lines();
    for (const char* line : TOWN_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
    // The steps cancel out: 4 down, 2 right, 4 up, 2 left. A changed route should keep that
    // balance, so that the walk ends where it began.
    Set_Npc_Path("N38 WD4 WR2 WU4 WL2");
    Set_Npc_Path("N47 WL4 WU1 WR4 WD1");
}

// The interiors request no track: the music of the map left behind goes on.
void Setup_Interiors() {
    // Names cast 1, Hiram, with no steps after the number. The story scenes send the same bare
    // line before they move him themselves.
    Set_Npc_Path("N1");
    Seasite_Party_Lines();
    for (const char* line : INTERIOR_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
    for (const char* facing : INTERIOR_FACINGS) Place_Cast(facing);
    // Only from step 19 is E14 given a position. That step is reached when the hero leaves the zoo
    // office at step 18.
    if (g_story[0] >= 19) Place_Cast("C39 E14 x68 y33");
}

void Setup_Zoo() {
    Outdoor_Track("34");
    Load_Npc_Sprite_Cmd(HEART_LINE);
    for (int i = 0; i < HERO_LINES; ++i) Load_Npc_Sprite_Cmd(PARTY_SPRITE_LINES[i]);
    Load_Npc_Sprite_Cmd("N38 E8 S0 A0 FSpr\\SEASITE\\CYS.SPR");
    // Picks up where the hero's loop stopped: with seven lines and HERO_LINES at 3 it loads
    // entries 3 to 6, Hiram and Rita. The cast to int keeps the comparison with i signed.
    for (int i = HERO_LINES; i < int(sizeof PARTY_SPRITE_LINES / sizeof *PARTY_SPRITE_LINES); ++i)
        Load_Npc_Sprite_Cmd(PARTY_SPRITE_LINES[i]);
    // Hiram waits in the park until he has run past the hero.
    Load_Npc_Sprite_Cmd("N7 E7 S0 A0 FSpr\\SEASITE\\hrm.SPR");
    // Event_Seasite_251 raises the step from 16 to 17 once the run is over, so from 17 on this
    // figure is put at 0,0, the spot the scenes use to take someone off the map.
    if (g_story[0] >= 17) Place_Cast("C7 E7 x0 y0");
    for (const char* line : ZOO_FIRST_LINES) Load_Npc_Sprite_Cmd(line);
    for (const char* facing : ZOO_FIRST_FACINGS) Place_Cast(facing);
    // The number after N in a path is the figure's E number, not the N of its sprite line: this
    // walker was loaded as N28 E63. The ambush stops him with a bare "N63" and gives back this
    // same route at its end, so change both together.
    Set_Npc_Path("N63 WD6 WR2 WU6 WL2");
    for (const char* line : ZOO_SECOND_LINES) Load_Npc_Sprite_Cmd(line);
    for (const char* facing : ZOO_SECOND_FACINGS) Place_Cast(facing);
    Set_Npc_Path("N72 WU4 WL1 WD4 WR1");
    Set_Npc_Path("N73 WL3 WD1 WR3 WU1");
    Set_Npc_Path("N75 WR5 WU1 WL5 WD1");
}

// The ship stands on the wilderness maps; it sails only once the travel
// menu opens.
void Setup_Wilderness() {
    Outdoor_Track("33");
    Load_Npc_Sprite_Cmd(HEART_LINE);
    Seasite_Party_Lines();
    // The ship is made of two sprites that share E111 and differ in N, so both must be loaded, and
    // both moved, as a pair.
    Load_Npc_Sprite_Cmd("N31 E111 S0 A0 FSpr\\SEASITE\\SEA01.SPR");
    Load_Npc_Sprite_Cmd("N32 E111 S0 A0 FSpr\\SEASITE\\SEA02.SPR");
    // The limit matches Event_Seasite_111, which opens the travel menu from step 55. Up to 54 both
    // halves are put at 0,0; if one test moves, the other must follow.
    if (g_story[0] <= 54) {
        Place_Cast("C31 e111 X0 Y0");
        Place_Cast("C32 e111 X0 Y0");
    }
}

// The eleven actors are not loaded here. Enter_Sanctuary adds them at step 19, and the ambush
// loads them itself.
void Setup_Sanctuary() {
    Outdoor_Track("48");
    Load_Npc_Sprite_Cmd(HEART_LINE);
    Seasite_Party_Lines();
}

}  // namespace

void Set_Seasite_Speakers() {
    Set_Speaker_Row(SEASITE_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

// The slots are reset before anything is loaded, as a later reset would undo the sprite lines
// below. Only the party and the boxes are loaded here; the townsfolk come from Setup_Seasite_Map.
void Enter_Seasite() {
    Reset_Npc_Slots();
    Set_Village(SEASITE_VILLAGE);
    Set_Seasite_Speakers();
    const int step = g_story[0];
    // Three tests on their own: with FLAG 3 at 2 or more after step 20 no
    // map is set.
    if (step <= 19) Seasite_Triple("Map\\sw-4.MI2", "Map\\sw-1.MAP", "Map\\SEASITE0.COL");
    // Flag 3 counts only from step 20. At step 19 the layers are sw-1 whatever the flag holds; at
    // step 20 a flag of 1 gives sw-3 and a flag of 0 gives sw-1 again.
    if (step >= 20 && g_flag[3] == 1)
        Seasite_Triple("Map\\sw-4.MI2", "Map\\sw-3.MAP", "Map\\SEASITE0.COL");
    if (step >= 20 && g_flag[3] == 0)
        Seasite_Triple("Map\\sw-4.MI2", "Map\\sw-1.MAP", "Map\\SEASITE0.COL");
    Seasite_Party_Lines();
    for (const char* line : BOX_LINES) Load_Npc_Sprite_Cmd(line);
}

// Goes by g_map_no, so the map number must already be the new map's when this is called. A number
// that matches none of the five loads nothing.
void Setup_Seasite_Map() {
    if (g_map_no == SEASITE_TOWN_MAP) Setup_Town();
    if (g_map_no == SEASITE_INTERIORS_MAP) Setup_Interiors();
    if (g_map_no == SEASITE_ZOO_MAP) Setup_Zoo();
    if (g_map_no == SEASITE_WILD_MAP) Setup_Wilderness();
    if (g_map_no == SEASITE_SANCTUARY_MAP) Setup_Sanctuary();
}

// ---------------------------------------------------------------- shared

void Seasite_Walk(const char* path) {
    Queue_Cast_Path_Frames(path);
    Play_Cast_Paths("");
}

void Seasite_Walk_Together(const char* first, const char* second) {
    // Both paths are queued before the single play call; playing after each one would move the
    // figures one after the other. A scene with three movers, like the capture in the ambush,
    // makes the same calls itself.
    Queue_Cast_Path_Frames(first);
    Queue_Cast_Path_Frames(second);
    Play_Cast_Paths("");
}

void Seasite_Track(const char* track) { Play_Cd_Track(track); }

// Changes the map files only. Callers do their own fading and place the cast afterwards, since
// positions belong to the new map.
void Seasite_Triple(const char* tiles, const char* layers, const char* palette) {
    Set_Mi2_File(tiles);
    Set_Map_File(layers);
    Set_Col_File(palette);
}

// The zoo does not call this: it loads the same table in two parts.
void Seasite_Party_Lines() {
    for (const char* line : PARTY_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
}

void Seasite_Sanctuary_Actors() {
    static const char* const LINES[] = {
        "N50 E186 S0 A0 FSpr\\SEASITE\\robo.SPR", "N50 E187 S0 A0 FSpr\\SEASITE\\robo.SPR",
        "N50 E188 S0 A0 FSpr\\SEASITE\\robo.SPR", "N50 E189 S0 A0 FSpr\\SEASITE\\robo.SPR",
        "N50 E190 S0 A0 FSpr\\SEASITE\\robo.SPR", "N50 E191 S0 A0 FSpr\\SEASITE\\robo.SPR",
        "N50 E192 S0 A0 FSpr\\SEASITE\\robo.SPR", "N50 E193 S0 A0 FSpr\\SEASITE\\robo.SPR",
        "N50 E194 S0 A0 FSpr\\SEASITE\\robo.SPR", "N50 E195 S0 A0 FSpr\\SEASITE\\robo.SPR",
        "N50 E196 S0 A0 FSpr\\SEASITE\\robo.SPR",
    };
    // Matched to the sprite lines by E number, not by position, so the different order (E192
    // second, E187 last) does no harm. All sprites are registered before the first is placed.
    static const char* const PLACES[] = {
        "C50 e186 X29 Y198 d3", "C50 e192 X35 Y210 d1", "C50 e188 X36 Y189 d3",
        "C50 e189 X49 Y178 d4", "C50 e190 X48 Y193 d2", "C50 e191 X65 Y178 d4",
        "C50 e193 X92 Y211 d2", "C50 e194 X80 Y207 d2", "C50 e195 X78 Y185 d3",
        "C50 e196 X61 Y212 d4", "C50 e187 X56 Y215 d3",
    };
    for (const char* line : LINES) Load_Npc_Sprite_Cmd(line);
    for (const char* place : PLACES) Place_Cast(place);
}

// Each list must end in a null, or the loop runs past its end. A list holding only the null is a
// phase in which nothing is said.
void Seasite_Phase_Talk(const char* const* early, const char* const* at_20,
                        const char* const* later) {
    const int step = g_story[0];
    // Step 19 picks early, 20 picks at_20 and 21 picks later. Seasite_Phase_Lines repeats these
    // limits, so keep the two alike.
    const char* const* lines = step <= 19 ? early : step == 20 ? at_20 : later;
    for (; *lines; ++lines) Say(*lines);
}

void Seasite_Phase_Lines(const char* early, const char* at_20, const char* later) {
    const int step = g_story[0];
    Say(step <= 19 ? early : step == 20 ? at_20 : later);
}
