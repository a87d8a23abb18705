// Geris: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/geris.h"

#include <cstdio>

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/camp.h"
#include "scripts/geris_shared.h"

namespace {

// The number that opens a Say line is the index here, so Say("19,...") speaks as the commander.
// Names 24-34 are empty strings, and 35-50 have no initialiser and are therefore null pointers.
constexpr int SPEAKER_COUNT = 51;  // speakers 0-50; 25-33 and 35-50 are empty

// Speakers 24 and 34 speak the narration and the signposts: no name box.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",
    "西嵐",
    "麗塔",
    "娜米爾",
    "小姆",
    "訓練師",
    "師母",
    "少年",
    "少女",
    "老人",
    "酒店老闆娘",
    "太太",
    "歐巴桑",
    "少女的媽媽",
    "長老",
    "無名氏少女",
    "布魯塞拉騎士團哨兵",
    "布魯塞拉騎士團士兵",
    "布魯塞拉騎士團士兵",
    "布魯塞拉抗爭軍騎士團長（第1基地隊長）",
    "騎士團長護衛隊",
    "騎士團長前哨哨兵",
    "第1基地副團長",
    "副團長前哨哨兵",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_geris_portrait_cyan[] = "SPR\\geris\\cyan.bit";
char g_geris_portrait_hiram[] = "SPR\\geris\\hiram.bit";
char g_geris_portrait_rita[] = "SPR\\geris\\rita.bit";
// Same picture file as Rita's, since speaker 15 is Rita before she gives her name, but a separate
// array: one shared buffer would let a palette change for one speaker show up in the other.
char g_geris_portrait_girl[] = "SPR\\geris\\rita.bit";
char g_geris_portrait_commander[] = "SPR\\geris\\k-jjang.bit";

// Indexed in step with SPEAKER_NAMES: the girl is entry 15 and the commander entry 19. The entries
// after 19 are null because the initialiser list stops there.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_geris_portrait_cyan,
    g_geris_portrait_hiram,
    g_geris_portrait_rita,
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
    g_geris_portrait_girl,
    nullptr,
    nullptr,
    nullptr,
    g_geris_portrait_commander,
};

// The hero in three gaits, Hiram and Rita in two.
constexpr const char* PARTY_SPRITE_LINES[] = {
    "N0 E0 S0 A0 FSpr\\GERIS\\CYAN.SPR",   "N0 E0 S1 A1 FSpr\\GERIS\\CYAN.SPR",
    "N0 E0 S2 A2 FSpr\\GERIS\\CYAN.SPR",   "N1 E1 S0 A0 FSpr\\GERIS\\ZHIRAM.SPR",
    "N1 E1 S1 A1 FSpr\\GERIS\\ZHIRAM.SPR", "N2 E2 S0 A0 FSpr\\GERIS\\rita.SPR",
    "N2 E2 S1 A1 FSpr\\GERIS\\rita.SPR",
};

// In a path line N is the actor's slot, while in a sprite line N is the bank and E the slot.
constexpr const char* RITA_ROUTE = "N2 WL2 WD2 WR2 WU2";
constexpr const char* RITA_PARKED = "C2 e2 X0 Y0";

// The treasure boxes: the loader skips bank 200, the field loop opens them.
constexpr const char* BOX_LINES[] = {
    "N200 E31 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E32 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E33 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E34 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E35 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E36 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E37 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E38 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E39 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E40 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E91 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E92 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E93 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E94 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E95 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E96 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E97 S0 A0 FSpr\\GERIS\\bx.SPR", "N200 E98 S0 A0 FSpr\\GERIS\\bx.SPR",
    "N200 E99 S0 A0 FSpr\\GERIS\\bx.SPR",
};

// Bank numbers are reused from map to map: bank 11 is SBO.SPR here, BOY.SPR indoors and SOL.SPR at
// the base. Slots 11-25 match the numbers of the Event_Geris handlers that speak for them. Slot 15
// has a second gait because Setup_Village gives it a route.
constexpr const char* VILLAGE_ACTORS[] = {
    "N11 E11 S0 A0 FSpr\\GERIS\\SBO.SPR", "N12 E12 S0 A0 FSpr\\GERIS\\DBO.SPR",
    "N13 E13 S0 A0 FSpr\\GERIS\\NO1.SPR", "N14 E14 S0 A0 FSpr\\GERIS\\TR.SPR",
    "N19 E19 S0 A0 FSpr\\GERIS\\TR.SPR",  "N20 E20 S0 A0 FSpr\\GERIS\\TR.SPR",
    "N21 E21 S0 A0 FSpr\\GERIS\\TR.SPR",  "N15 E15 S0 A0 FSpr\\GERIS\\TRW.SPR",
    "N15 E15 S1 A1 FSpr\\GERIS\\TRW.SPR", "N16 E16 S0 A0 FSpr\\GERIS\\GIRL.SPR",
    "N17 E17 S0 A0 FSpr\\GERIS\\TRA.SPR", "N22 E22 S0 A0 FSpr\\GERIS\\TRA.SPR",
    "N18 E18 S0 A0 FSpr\\GERIS\\TRH.SPR", "N23 E23 S0 A0 FSpr\\GERIS\\TRH.SPR",
    "N24 E24 S0 A0 FSpr\\GERIS\\TRH.SPR", "N25 E25 S0 A0 FSpr\\GERIS\\TRH.SPR",
};
constexpr const char* VILLAGE_FACINGS[] = {
    "C19 e19 D3", "C20 e20 D4", "C22 e22 D2", "C23 e23 D2", "C24 e24 D3", "C25 e25 D4",
};

// Slots 26-40 follow the handler numbers again, and Event_Geris_029 turns its actor with a literal
// "c14 e29", so a change of bank or slot here has to be made there too. Slots 31-40 also occur in
// BOX_LINES, which Setup_Interiors does not load.
constexpr const char* INTERIOR_ACTORS[] = {
    "N11 E26 S0 A0 FSpr\\GERIS\\BOY.SPR",  "N12 E27 S0 A0 FSpr\\GERIS\\GIRL1.SPR",
    "N13 E28 S0 A0 FSpr\\GERIS\\NO.SPR",   "N14 E29 S0 A0 FSpr\\GERIS\\TR1.SPR",
    "N14 E37 S0 A0 FSpr\\GERIS\\TR1.SPR",  "N14 E38 S0 A0 FSpr\\GERIS\\TR1.SPR",
    "N14 E39 S0 A0 FSpr\\GERIS\\TR1.SPR",  "N15 E30 S0 A0 FSpr\\GERIS\\TRW1.SPR",
    "N15 E30 S1 A1 FSpr\\GERIS\\TRW1.SPR", "N16 E31 S0 A0 FSpr\\GERIS\\TRA1.SPR",
    "N17 E32 S0 A0 FSpr\\GERIS\\A.SPR",    "N17 E34 S0 A0 FSpr\\GERIS\\A.SPR",
    "N17 E35 S0 A0 FSpr\\GERIS\\A.SPR",    "N17 E36 S0 A0 FSpr\\GERIS\\A.SPR",
    "N17 E40 S0 A0 FSpr\\GERIS\\A.SPR",    "N18 E33 S0 A0 FSpr\\GERIS\\TRH1.SPR",
};
constexpr const char* INTERIOR_FACINGS[] = {
    "c16 e31 d2", "c17 e36 d4", "c17 e40 d4", "c14 e37 d3", "c14 e39 d4", "c18 e33 d3",
};

// The four soldiers with two gaits (145, 146, 148 and 149) are the ones that walk BASE_ROUTES.
// Slots 151-168 are not listed, as Setup_Base builds their lines in loops.
constexpr const char* BASE_ACTORS[] = {
    "N17 E231 S0 A0 FSpr\\GERIS\\HEART.SPR", "N11 E145 S0 A0 FSpr\\GERIS\\SOL.SPR",
    "N11 E145 S1 A1 FSpr\\GERIS\\SOL.SPR",   "N11 E148 S0 A0 FSpr\\GERIS\\SOL.SPR",
    "N11 E148 S1 A1 FSpr\\GERIS\\SOL.SPR",   "N12 E146 S0 A0 FSpr\\GERIS\\SOLP.SPR",
    "N12 E146 S1 A1 FSpr\\GERIS\\SOLP.SPR",  "N12 E149 S0 A0 FSpr\\GERIS\\SOLP.SPR",
    "N12 E149 S1 A1 FSpr\\GERIS\\SOLP.SPR",  "N13 E147 S0 A0 FSpr\\GERIS\\SOH.SPR",
    "N13 E150 S0 A0 FSpr\\GERIS\\SOH.SPR",   "N13 E169 S0 A0 FSpr\\GERIS\\SOH.SPR",
    "N13 E170 S0 A0 FSpr\\GERIS\\SOH.SPR",
};
constexpr const char* BASE_ROUTES[] = {
    "N145 WD4 wR4 WU4 WL4",
    "N148 WU4 wL5 WD4 WR5",
    "N146 WD5 wR4 WU5 WL4",
    "N149 WL6 wD3 WR6 WU3",
};
constexpr const char* BASE_FACINGS[] = {
    "c11 e153 d2", "c11 e154 d2", "c12 e167 d2", "c13 e147 d2", "c13 e169 d2", "c11 e155 d3",
    "c11 e156 d3", "c12 e159 d3", "c12 e160 d3", "c12 e161 d3", "c12 e162 d3", "c11 e157 d4",
    "c11 e158 d4", "c12 e163 d4", "c12 e164 d4", "c12 e165 d4", "c12 e168 d4",
};

// Each line must name the bank its slot was loaded with in Setup_Tents, hence c15 for 184-186
// among the c14 soldiers.
constexpr const char* TENT_FACINGS[] = {
    "c13 e173 d3", "c13 e174 d3", "c14 e182 d3", "c14 e195 d3", "c14 e196 d3",
    "c14 e197 d3", "c15 e185 d3", "c11 e171 d3", "c13 e176 d2", "c13 e177 d2",
    "c13 e178 d2", "c14 e181 d2", "c14 e187 d2", "c14 e188 d2", "c15 e184 d2",
    "c14 e183 d4", "c14 e189 d4", "c14 e190 d4", "c15 e186 d4",
};

void Load_Lines(const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) Load_Npc_Sprite_Cmd(lines[i]);
}

void Place_Lines(const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) Place_Cast_Faded(lines[i]);
}

// N is deduced from the array, so a table can gain or lose lines without a count to update. It
// takes real arrays; a plain pointer does not compile.
template <int N>
void Load_All(const char* const (&lines)[N]) {
    Load_Lines(lines, N);
}

template <int N>
void Place_All(const char* const (&lines)[N]) {
    Place_Lines(lines, N);
}

// Builds the same text as the tables above, with the gait written to both S and A: bank 13, slot
// 173, gait 0 and SOLI2.SPR give "N13 E173 S0 A0 FSpr\GERIS\SOLI2.SPR", 35 characters of the 64.
void Sprite_Line(int bank, int slot, int gait, const char* file) {
    char line[64];
    std::snprintf(line, sizeof line, "N%d E%d S%d A%d FSpr\\GERIS\\%s", bank, slot, gait, gait,
                  file);
    Load_Npc_Sprite_Cmd(line);
}

// Rita wanders by the road before she joins, and is parked after.
void Place_Rita() {
    // Before step 24 neither line applies. Meet_Rita raises 24 to 25, which moves her from the
    // first case to the second.
    if (g_story[0] == 24) Set_Npc_Path(RITA_ROUTE);
    if (g_story[0] >= 25) Place_Cast_Faded(RITA_PARKED);
}

// Setting up a map loads its soldiers afresh, so the beaten ones have to be parked again each
// time, after their sprites are loaded. A flag must be exactly 1 to count.
void Park_Beaten(const GerisSoldier* soldiers, int count) {
    for (int i = 0; i < count; ++i)
        if (g_flag[soldiers[i].flag] == 1) Geris_Park(soldiers[i].bank, soldiers[i].slot);
}

void Setup_Village() {
    Geris_Track("37");
    Load_All(VILLAGE_ACTORS);
    Set_Npc_Path("N15 WD7 WR4 WU7 WL4");
    Place_All(VILLAGE_FACINGS);
    Place_Rita();
    Load_All(BOX_LINES);
}

// Neither a track nor Rita is set here, so going indoors leaves the music as it was.
void Setup_Interiors() {
    Set_Npc_Path("N1");
    Load_All(INTERIOR_ACTORS);
    // Slot 30, which is bank 15 in INTERIOR_ACTORS, walks this loop.
    Set_Npc_Path("N30 wr3 wu3 wl3 wd3");
    Place_All(INTERIOR_FACINGS);
}

void Setup_Base() {
    Geris_Track("38");
    Set_Npc_Path("N1");
    Load_All(BASE_ACTORS);
    for (int slot = 151; slot <= 158; ++slot) Sprite_Line(11, slot, 0, "SOL.SPR");
    for (int slot = 159; slot <= 168; ++slot) Sprite_Line(12, slot, 0, "SOLP.SPR");
    for (const char* route : BASE_ROUTES) Set_Npc_Path(route);
    Place_All(BASE_FACINGS);
    // Event_Geris_250 parks the gate guards 150 and 147 and raises the step to 32; this repeats
    // the parking whenever the base is set up later.
    if (g_story[0] >= 32) {
        Geris_Park(13, 150);
        Geris_Park(13, 147);
        Park_Beaten(GERIS_GROUND_SOLDIERS, GERIS_GROUND_SOLDIER_COUNT);
    }
    // The same for the forward sentries: Event_Geris_210 parks them as it raises 32 to 33.
    if (g_story[0] >= 33) {
        Geris_Park(13, 169);
        Geris_Park(13, 170);
    }
    Sprite_Line(14, 230, 0, "ROBO.SPR");
    Load_All(BOX_LINES);
}

void Setup_Tents() {
    Geris_Track("38");
    Set_Npc_Path("N1");
    Sprite_Line(11, 171, 0, "SOLT.SPR");
    Sprite_Line(11, 171, 1, "SOLT.SPR");
    Sprite_Line(12, 172, 0, "SOLI.SPR");
    Sprite_Line(12, 172, 1, "SOLI.SPR");
    for (int slot = 173; slot <= 178; ++slot) Sprite_Line(13, slot, 0, "SOLI2.SPR");
    for (int slot = 179; slot <= 197; ++slot) {
        // Slots 180 and 184-186 use bank 15 and SOLD1.SPR, the others bank 14: 183 gives bank 14,
        // 185 gives bank 15. TENT_FACINGS and GERIS_TENT_SOLDIERS repeat this split and must agree
        // with it.
        const bool second = slot == 180 || (slot >= 184 && slot <= 186);
        Sprite_Line(second ? 15 : 14, slot, 0, second ? "SOLD1.SPR" : "SOLD.SPR");
    }
    Set_Npc_Path("N172 WD2 wR2 WU2 WL2");
    Place_All(TENT_FACINGS);
    if (g_story[0] >= 32) Park_Beaten(GERIS_TENT_SOLDIERS, GERIS_TENT_SOLDIER_COUNT);
    // Slot 171 is the commander, whose defeat in Event_Geris_065 raises 33 to 34.
    if (g_story[0] >= 34) Place_Cast_Faded("c11 e171 x0 y0");
}

void Setup_Wilds() {
    Geris_Track("37");
    Set_Npc_Path("N1");
    Place_Rita();
    // Two sprites from different banks share slot 204, so parking them below takes one call for
    // each bank.
    Sprite_Line(31, 204, 0, "GE01.SPR");
    Sprite_Line(32, 204, 0, "GE02.SPR");
    // The carriage stands on the road only once the travel menu is open.
    if (g_story[0] <= 54) {
        Geris_Park(31, 204);
        Geris_Park(32, 204);
    }
}

void Setup_Base_Wilds() {
    Geris_Track("38");
    Set_Npc_Path("N1");
    Place_Rita();
}

void Party_Sprite_Lines() { Load_All(PARTY_SPRITE_LINES); }

}  // namespace

// The grounds' soldiers (slot 159 is fought from the cell beside him), then
// the tents'.
const GerisSoldier GERIS_GROUND_SOLDIERS[] = {
    {145, 11, 10}, {146, 12, 11}, {148, 11, 12}, {149, 12, 13}, {151, 11, 14}, {152, 11, 15},
    {153, 11, 16}, {154, 11, 17}, {155, 11, 18}, {156, 11, 19}, {157, 11, 20}, {158, 11, 21},
    {159, 12, 22}, {160, 12, 23}, {161, 12, 24}, {162, 12, 25}, {163, 12, 26}, {164, 12, 27},
    {165, 12, 28}, {166, 12, 29}, {167, 12, 30}, {168, 12, 31},
};
// Counted here because the header declares the arrays without a size, so sizeof cannot be applied
// to them elsewhere. The header's extern declarations also give these const objects external
// linkage; without them they would be private to this file.
const int GERIS_GROUND_SOLDIER_COUNT = int(sizeof GERIS_GROUND_SOLDIERS / sizeof(GerisSoldier));
// From slot 179 on the flag is the slot minus 145, so 197 has flag 52. The gaps at 35 and 40
// belong to slots 180 and 185, whose handlers just speak.
const GerisSoldier GERIS_TENT_SOLDIERS[] = {
    {172, 12, 32}, {179, 14, 34}, {181, 14, 36}, {182, 14, 37}, {183, 14, 38}, {184, 15, 39},
    {186, 15, 41}, {187, 14, 42}, {188, 14, 43}, {189, 14, 44}, {190, 14, 45}, {191, 14, 46},
    {192, 14, 47}, {193, 14, 48}, {194, 14, 49}, {195, 14, 50}, {196, 14, 51}, {197, 14, 52},
};
const int GERIS_TENT_SOLDIER_COUNT = int(sizeof GERIS_TENT_SOLDIERS / sizeof(GerisSoldier));

void Set_Geris_Speakers() {
    Set_Speaker_Row(GERIS_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Geris() {
    Reset_Npc_Slots();
    Set_Village(GERIS_VILLAGE);
    Set_Geris_Speakers();
    const int step = g_story[0];
    const int side = g_flag[GERIS_ARRIVAL_FLAG];
    // At most one of the two loads runs, since side cannot be both 0 and 1. Step 25 with side 0
    // loads GW-0.MAP and step 40 with side 1 loads GW-2.MAP; step 30 with side 1 loads neither and
    // the map files stay as they were.
    if (step >= 20 && side == 0) {
        Geris_Load("Map\\GW-5.MI2", "Map\\GW-0.MAP", "Map\\F1.COL");
    }
    if (step >= 37 && side == 1) {
        Geris_Load("Map\\GW-5.MI2", "Map\\GW-2.MAP", "Map\\F1.COL");
    }
    Party_Sprite_Lines();
    Set_Npc_Path("N1");
    Place_Rita();
    Load_All(BOX_LINES);
}

void Setup_Geris_Map() {
    // Done ahead of the switch, so a map number without a case still gets the party's sprites.
    Party_Sprite_Lines();
    switch (g_map_no) {
        case GERIS_VILLAGE_MAP:
            Setup_Village();
            break;
        case GERIS_INTERIORS_MAP:
            Setup_Interiors();
            break;
        case GERIS_BASE_MAP:
            Setup_Base();
            break;
        case GERIS_TENTS_MAP:
            Setup_Tents();
            break;
        case GERIS_WILDS_MAP:
            Setup_Wilds();
            break;
        case GERIS_BASE_WILDS_MAP:
            Setup_Base_Wilds();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- shared

void Geris_Walk(const char* path) {
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

// Both paths are queued before the single play; two Geris_Walk calls would move the actors one
// after the other.
void Geris_Walk_Together(const char* first, const char* second) {
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Play_Cast_Paths("");
}

void Geris_Load(const char* mi2, const char* map, const char* col) {
    Set_Mi2_File(mi2);
    Set_Map_File(map);
    Set_Col_File(col);
}

bool Geris_Battle(const char* cast) {
    Start_Battle(cast);
    // The outcome is read from g_field_run after the battle. Handlers return on false before they
    // park anyone or raise the step, so a lost fight does not advance the story.
    return g_field_run != 0;
}

// Callers raise STORY00 first, so the scene is chosen by the new step: Meet_Rita camps at 25, not
// 24.
void Geris_Camp() {
    Enter_Camp_Map();
    Run_Camp_Script();
}

void Geris_Track(const char* own) { Play_Cd_Track(g_story[0] <= 63 ? own : "24"); }

void Geris_Park(int bank, int slot) {
    // With 32-bit ints even the two longest values make 31 characters, which just fits with the
    // terminator.
    char line[32];
    std::snprintf(line, sizeof line, "C%d e%d X0 Y0", bank, slot);
    Place_Cast_Faded(line);
}
