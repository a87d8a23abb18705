// Echion: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/echion.h"

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/camp.h"
#include "scripts/echion_shared.h"

namespace {

constexpr int SPEAKER_COUNT = 14;  // speakers 0-13; 20 and 34 (signs) have neither

// The number that opens a Say line is the index here and in the portrait table, so both must keep
// the same order: "5," speaks as the landowner. Rows 7 and 13 carry the same name but different
// portraits. The blank rows 11 and 12 keep 13 in its place.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安", "西嵐", "麗塔", "小姆", "娜米爾", "地主", "夫人",
    "茱莉", "牧童", "女僕", "屠夫", "",       "",     "茱莉",
};

// The choice box may rewrite a portrait's last character, so each is a
// buffer of its own. Xiaomu's and Namir's fields name no picture.
char g_echion_portrait_hero[] = "SPR\\ECHION\\cyan.bit";
char g_echion_portrait_hiram[] = "SPR\\ECHION\\HIRAM.bit";
char g_echion_portrait_rita[] = "SPR\\ECHION\\RITA.bit";
char g_echion_portrait_xiaomu[] = "小姆";
char g_echion_portrait_namir[] = "娜米爾";
char g_echion_portrait_landowner[] = "SPR\\ECHION\\mok.bit";
char g_echion_portrait_wife[] = "SPR\\ECHION\\julmam.bit";
char g_echion_portrait_julie[] = "SPR\\ECHION\\jul.bit";
char g_echion_portrait_julie_home[] = "SPR\\ECHION\\jul1.bit";

// Speakers 8 to 10 have a name but no portrait, hence the null entries in the middle; dropping one
// would shift row 13 onto the wrong speaker.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_echion_portrait_hero,
    g_echion_portrait_hiram,
    g_echion_portrait_rita,
    g_echion_portrait_xiaomu,
    g_echion_portrait_namir,
    g_echion_portrait_landowner,
    g_echion_portrait_wife,
    g_echion_portrait_julie,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_echion_portrait_julie_home,
};

constexpr const char* HERO_LINES[] = {
    "N0 E0 S0 A0 FSpr\\echion\\CYAN.SPR",   "N0 E0 S1 A1 FSpr\\echion\\CYAN.SPR",
    "N0 E0 S2 A2 FSpr\\echion\\CYAN.SPR",   "N1 E1 S0 A0 FSpr\\echion\\ZHIRAM.SPR",
    "N1 E1 S1 A1 FSpr\\echion\\ZHIRAM.SPR",
};
constexpr const char* RITA_LINES[] = {
    "N2 E2 S0 A0 FSpr\\echion\\rita.SPR",
    "N2 E2 S1 A1 FSpr\\echion\\rita.SPR",
};

// Boxes 61 to 70. The cave's list goes on from 71, so the two regions share no box number.
constexpr const char* BOX_LINES[] = {
    "N200 E61 S0 A0 FSpr\\echion\\bx.SPR", "N200 E62 S0 A0 FSpr\\echion\\bx.SPR",
    "N200 E63 S0 A0 FSpr\\echion\\bx.SPR", "N200 E64 S0 A0 FSpr\\echion\\bx.SPR",
    "N200 E65 S0 A0 FSpr\\echion\\bx.SPR", "N200 E66 S0 A0 FSpr\\echion\\bx.SPR",
    "N200 E67 S0 A0 FSpr\\echion\\bx.SPR", "N200 E68 S0 A0 FSpr\\echion\\bx.SPR",
    "N200 E69 S0 A0 FSpr\\echion\\bx.SPR", "N200 E70 S0 A0 FSpr\\echion\\bx.SPR",
};

constexpr int LATE_TRACK_STEP = 64;

// Both ends count: 42 and 52 are inside, 41 and 53 are not. Step 53 is when the landowner tells
// his news.
bool Searching(int step) { return step >= 42 && step <= 52; }

// N is deduced from the array, so a table can gain rows without a count to update. A plain pointer
// will not compile here.
template <int N>
void Lines(const char* const (&lines)[N]) {
    for (const char* line : lines) Load_Npc_Sprite_Cmd(line);
}

// The hero, Hiram with his route stopped, Rita.
void Party_Lines() {
    Lines(HERO_LINES);
    Set_Npc_Path("N1");
    Lines(RITA_LINES);
}

void Village_Track() { Play_Cd_Track(g_story[0] >= LATE_TRACK_STEP ? "24" : "41"); }

// Each villager is loaded and given a normal place or path first; the story's changes follow and
// override it. X0 Y0 is how these scripts take an actor off the scene, so such a line has to come
// after the normal placement.
void Setup_Village() {
    const int step = g_story[0];
    Village_Track();
    Party_Lines();
    Load_Npc_Sprite_Cmd("N10 E10 S0 A0 FSpr\\echion\\DOG.SPR");
    Load_Npc_Sprite_Cmd("N10 E10 S1 A1 FSpr\\echion\\DOG.SPR");
    Set_Npc_Path("N10 WU7 WR5 WD4 WL10 WD6 WR5 WU3");
    Load_Npc_Sprite_Cmd("N11 E11 S0 A0 FSpr\\echion\\HA.SPR");
    Load_Npc_Sprite_Cmd("N11 E11 S1 A1 FSpr\\echion\\HA.SPR");
    Place_Cast("C11 e11 D4");
    if (Searching(step)) Set_Npc_Path("N11 WR1 WL1");
    Load_Npc_Sprite_Cmd("N12 E12 S0 A0 FSpr\\echion\\JI.SPR");
    Place_Cast("C12 e12 D3");
    if (Searching(step)) Place_Cast("C12 e12 X0 Y0");
    Load_Npc_Sprite_Cmd("N13 E13 S0 A0 FSpr\\echion\\JULI.SPR");
    Load_Npc_Sprite_Cmd("N13 E13 S1 A1 FSpr\\echion\\JULI.SPR");
    Load_Npc_Sprite_Cmd("N13 E13 S2 A2 FSpr\\echion\\JULI.SPR");
    Set_Npc_Path("N13 WL3 WR3");
    // Unlike the searchers, who are back at step 53, she never returns to the village map: the
    // test has no upper end. From 53 on she is found in the interiors instead, and from 42 to 52
    // on neither map.
    if (step >= 42) Place_Cast("C13 e13 X0 Y0");
    Load_Npc_Sprite_Cmd("N14 E14 S0 A0 FSpr\\echion\\JIC.SPR");
    Load_Npc_Sprite_Cmd("N15 E15 S0 A0 FSpr\\echion\\MOK.SPR");
    Load_Npc_Sprite_Cmd("N15 E15 S1 A1 FSpr\\echion\\MOK.SPR");
    Set_Npc_Path("N15 WR4 WD4 WL4 WU4");
    // Nine more cast members drawn from bank 15, the landowner's. They differ only in their E
    // number, so later lines must name both, as in "C15 e32".
    static constexpr const char* HERDERS[] = {
        "N15 E31 S0 A0 FSpr\\echion\\MOK.SPR", "N15 E32 S0 A0 FSpr\\echion\\MOK.SPR",
        "N15 E33 S0 A0 FSpr\\echion\\MOK.SPR", "N15 E34 S0 A0 FSpr\\echion\\MOK.SPR",
        "N15 E35 S0 A0 FSpr\\echion\\MOK.SPR", "N15 E36 S0 A0 FSpr\\echion\\MOK.SPR",
        "N15 E37 S0 A0 FSpr\\echion\\MOK.SPR", "N15 E38 S0 A0 FSpr\\echion\\MOK.SPR",
        "N15 E39 S0 A0 FSpr\\echion\\MOK.SPR",
    };
    Lines(HERDERS);
    static constexpr const char* HERDER_FACINGS[] = {
        "C15 e31 D3", "C15 e32 D3", "C15 e33 D3", "C15 e34 D3",
        "C15 e36 D4", "C15 e37 D4", "C15 e38 D4", "C15 e39 D4",
    };
    for (const char* facing : HERDER_FACINGS) Place_Cast(facing);
    if (Searching(step)) {
        // These herders are out searching with the landowner.
        Place_Cast("C15 e32 X0 Y0");
        Place_Cast("C15 e35 X0 Y0");
        Place_Cast("C15 e36 X0 Y0");
        Place_Cast("C15 e37 X0 Y0");
    }
    Load_Npc_Sprite_Cmd("N16 E16 S0 A0 FSpr\\echion\\DA.SPR");
    Load_Npc_Sprite_Cmd("N17 E17 S0 A0 FSpr\\echion\\RJ.SPR");
    Load_Npc_Sprite_Cmd("N18 E18 S0 A0 FSpr\\echion\\CR.SPR");
    Lines(BOX_LINES);
}

// One map holds the rooms of all the houses, so their occupants are loaded together. Banks 10 to
// 17 are filled with other sprites than in the village, while the cast numbers, 19 to 30, do not
// overlap the village's.
void Setup_Interiors() {
    Village_Track();
    Party_Lines();
    Load_Npc_Sprite_Cmd("N10 E19 S0 A0 FSpr\\echion\\NAM.SPR");
    Load_Npc_Sprite_Cmd("N10 E19 S1 A1 FSpr\\echion\\NAM.SPR");
    Place_Cast("C10 e19 D3");
    Load_Npc_Sprite_Cmd("N11 E20 S0 A0 FSpr\\echion\\DA.SPR");
    Place_Cast("C11 e20 D2");
    Load_Npc_Sprite_Cmd("N12 E21 S0 A0 FSpr\\echion\\DO.SPR");
    Load_Npc_Sprite_Cmd("N12 E30 S0 A0 FSpr\\echion\\DO.SPR");
    Place_Cast("C12 e30 D2");
    Load_Npc_Sprite_Cmd("N13 E22 S0 A0 FSpr\\echion\\HA1.SPR");
    Load_Npc_Sprite_Cmd("N13 E22 S1 A1 FSpr\\echion\\HA1.SPR");
    Place_Cast("C13 e22 D4");
    Load_Npc_Sprite_Cmd("N14 E23 S0 A0 FSpr\\echion\\HA2.SPR");
    Load_Npc_Sprite_Cmd("N14 E23 S1 A1 FSpr\\echion\\HA2.SPR");
    // A path line goes by cast number, not by sprite bank: N23 is the member loaded as "N14 E23".
    Set_Npc_Path("N23 wr4 wd1 wl4 wu1");
    Load_Npc_Sprite_Cmd("N14 E28 S0 A0 FSpr\\echion\\HA2.SPR");
    Load_Npc_Sprite_Cmd("N14 E29 S0 A0 FSpr\\echion\\HA2.SPR");
    Place_Cast("C14 e28 D3");
    Place_Cast("C14 e29 D4");
    Load_Npc_Sprite_Cmd("N15 E24 S0 A0 FSpr\\echion\\JUL1.SPR");
    Load_Npc_Sprite_Cmd("N15 E24 S1 A1 FSpr\\echion\\JUL1.SPR");
    Place_Cast("C15 e24 d3");
    // Julie is home again only once she has been found.
    if (g_story[0] <= 52) Place_Cast("C15 e24 X0 Y0");
    Load_Npc_Sprite_Cmd("N16 E25 S0 A0 FSpr\\echion\\MA.SPR");
    Place_Cast("C16 e25 D2");
    Load_Npc_Sprite_Cmd("N17 E26 S0 A0 FSpr\\echion\\WAI.SPR");
    Load_Npc_Sprite_Cmd("N17 E27 S0 A0 FSpr\\echion\\WAI.SPR");
    Place_Cast("C17 e27 D2");
    Lines(BOX_LINES);
}

void Setup_Wilds() {
    Play_Cd_Track(g_story[0] >= LATE_TRACK_STEP ? "24" : "39");
    Party_Lines();
    Load_Npc_Sprite_Cmd("N31 E100 S0 A0 FSpr\\ECHION\\EK01.SPR");
    Load_Npc_Sprite_Cmd("N32 E100 S0 A0 FSpr\\ECHION\\EK02.SPR");
    // Both banks share cast number 100 and are told apart by the C number. They are kept away
    // through step 54; step 55 is also the first at which the travel menu opens in Echion.
    if (g_story[0] <= 54) {
        Place_Cast("C31 e100 X0 Y0");
        Place_Cast("C32 e100 X0 Y0");
    }
    Lines(BOX_LINES);
}

}  // namespace

void Set_Echion_Speakers() {
    Set_Speaker_Row(ECHION_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

// The slots are reset before the sprite lines fill them. No hero is placed and no encounters are
// set here, so the caller has to do both after the call, as the handlers do after Enter_Hosest.
void Enter_Echion() {
    Reset_Npc_Slots();
    Set_Village(ECHION_VILLAGE);
    Set_Echion_Speakers();
    if (g_story[0] >= ECHION_FIRST_STEP) {
        // Flag 97 picks the arrival map: 0 gives MW3 on the village's tiles, 1 gives MW8, the lake
        // road. With another value, or before the first step, the map files stay as they were.
        if (g_flag[97] == 0) Echion_Load_Map("Map\\MOK.MI2", "Map\\MW3.MAP", "Map\\M-DOOR.COL");
        if (g_flag[97] == 1) Echion_Load_Map("Map\\MW-02.MI2", "Map\\MW8.MAP", "Map\\M-DOOR.COL");
    }
    Party_Lines();
    Lines(BOX_LINES);
}

// A map number other than these three gets no track, cast or boxes from here.
void Setup_Echion_Map() {
    if (g_map_no == ECHION_VILLAGE_MAP) {
        Setup_Village();
    } else if (g_map_no == ECHION_INTERIORS_MAP) {
        Setup_Interiors();
    } else if (g_map_no == ECHION_WILDS_MAP) {
        Setup_Wilds();
    }
}

// ---------------------------------------------------------------- shared

void Echion_Walk(const char* path) {
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

// Both paths must be queued before the one play call. Two Echion_Walk calls would move the actors
// one after the other.
void Echion_Walk_Together(const char* first, const char* second) {
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Play_Cast_Paths("");
}

// This only sets the files. The ways' helpers follow it with Place_Cast_Faded to put the hero on
// the new map.
void Echion_Load_Map(const char* tile_image, const char* layers, const char* palette) {
    Set_Mi2_File(tile_image);
    Set_Map_File(layers);
    Set_Col_File(palette);
}

// Where ranges overlap the earlier row wins. With the landowner's rows, 40 to 40 and 54 to
// ECHION_LAST, step 40 says the first, step 60 skips it and says the second, and step 45 says
// nothing.
void Echion_Talk_Lines(const EchionLine* lines, int count) {
    const int step = g_story[0];
    for (int i = 0; i < count; ++i) {
        if (step >= lines[i].first && step <= lines[i].last) {
            Say(lines[i].line);
            return;
        }
    }
}

// Echion's handlers raise STORY00 before calling this, so the camp script runs at the new step:
// the camp begun at step 47 plays as 48.
void Echion_Camp() {
    Enter_Camp_Map();
    Run_Camp_Script();
}
