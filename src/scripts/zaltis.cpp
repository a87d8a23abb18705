// Zaltis: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/zaltis.h"

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/camp.h"
#include "scripts/zaltis_shared.h"

namespace {

// Prepares the Zaltis region by feeding short text commands to the field code: pictures, walking
// routes, positions, music and speakers. Enter_Zaltis does the part common to the region, from
// clearing the slots to choosing the arrival map, while Setup_Zaltis_Map picks the village, the
// interiors or the plain by g_map_no. Those set-ups load a figure's pictures before they place,
// turn or hide it, and they decide by the story step in g_story[0]. The plain also reads the Romi
// and pet flags, which the talk events raise. The helpers at the end serve the handler files'
// cutscenes.
constexpr int SPEAKER_COUNT = 51;  // speakers 0-50; 12 and 14-50 are empty here
// From this step on Track drops the map's own track and plays "24" on all three maps.
constexpr int LATE_TRACK_STEP = 64;

// Speakers 30 (messages) and 34 (signposts) have no name and no portrait.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安", "西嵐",       "麗塔",   "小姆", "娜米爾",   "地主", "農夫",
    "羅米", "羅米的朋友", "年輕人", "女僕", "麵包師傅", "",     "武裝的羅米",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own. The entries of speakers 3, 4
// and 8-11 name no file and show no portrait.
char g_zaltis_portrait_hero[] = "SPR\\ZALTIS\\cyan.bit";
char g_zaltis_portrait_hiram[] = "SPR\\ZALTIS\\HIRAM.bit";
char g_zaltis_portrait_rita[] = "SPR\\ZALTIS\\RITA.bit";
char g_zaltis_portrait_landowner[] = "SPR\\ZALTIS\\non.bit";
char g_zaltis_portrait_romi[] = "SPR\\ZALTIS\\romi1.bit";

// Indexed by speaker like SPEAKER_NAMES. Only eight entries are written for 51 places, so the
// rest, the armed Romi's 13 among them, are null, as is the farmer's 6. Just the pointers are
// const; the buffers must stay writable for the palette letter.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_zaltis_portrait_hero,
    g_zaltis_portrait_hiram,
    g_zaltis_portrait_rita,
    nullptr,
    nullptr,
    g_zaltis_portrait_landowner,
    nullptr,
    g_zaltis_portrait_romi,
};

// These take E51 to E60, and the interiors use E51 to E55 again for people, so Setup_Interiors
// sends the boxes before its own lines.
constexpr const char* BOX_LINES[] = {
    "N200 E51 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E52 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E53 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E54 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E55 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E56 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E57 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E58 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E59 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E60 S0 A0 FSpr\\SAN\\bx.SPR",
};

// The arrival plain maps by the arrival flag: NW-3 (from San), NW3 (from
// Echion), NW-1 (from Ensier).
constexpr const char* ARRIVAL_MAPS[] = {"Map\\NW-3.MAP", "Map\\NW3.MAP", "Map\\NW-1.MAP"};

// Sends the lines in table order, which matters where two lines fill the same slot. A count of 0
// sends nothing.
void Lines(const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) Load_Npc_Sprite_Cmd(lines[i]);
}

// Takes N from the table itself, so a line can be added to a table without a count to keep in
// step. The call with two arguments goes to the overload above, not back to this one.
template <int N>
void Lines(const char* const (&lines)[N]) {
    Lines(lines, N);
}

// At step 63 the caller's track plays; at 64 and later the argument is ignored.
void Track(const char* track) { Play_Cd_Track(g_story[0] >= LATE_TRACK_STEP ? "24" : track); }

// ---------------------------------------------------------------- the village

constexpr const char* VILLAGE_FOLK_LINES[] = {
    "N10 E10 S0 A0 FSpr\\ZALTIS\\FA.SPR", "N10 E11 S0 A0 FSpr\\ZALTIS\\FA.SPR",
    "N10 E12 S0 A0 FSpr\\ZALTIS\\FA.SPR", "N10 E13 S0 A0 FSpr\\ZALTIS\\FA.SPR",
    "N10 E14 S0 A0 FSpr\\ZALTIS\\FA.SPR", "N15 E15 S0 A0 FSpr\\ZALTIS\\FR.SPR",
    "N15 E16 S0 A0 FSpr\\ZALTIS\\FR.SPR", "N15 E17 S0 A0 FSpr\\ZALTIS\\FR.SPR",
    "N20 E20 S0 A0 FSpr\\ZALTIS\\FM.SPR", "N20 E20 S1 A1 FSpr\\ZALTIS\\FM.SPR",
};
// Bank 20 is used on both sides of the break between this table and the last: Setup_Village sends
// the N20 route after the E20 pictures and before these E25 to E29 lines. The N21 route likewise
// falls between this table and the next.
constexpr const char* VILLAGE_FARMER_LINES[] = {
    "N20 E25 S0 A0 FSpr\\ZALTIS\\FM.SPR",  "N20 E26 S0 A0 FSpr\\ZALTIS\\FM.SPR",
    "N20 E27 S0 A0 FSpr\\ZALTIS\\FM.SPR",  "N20 E28 S0 A0 FSpr\\ZALTIS\\FM.SPR",
    "N20 E29 S0 A0 FSpr\\ZALTIS\\FM.SPR",  "N21 E21 S0 A0 FSpr\\ZALTIS\\NAM.SPR",
    "N21 E21 S1 A1 FSpr\\ZALTIS\\NAM.SPR",
};
// Slot 22 first takes the young man's picture, then Romi's three gaits.
constexpr const char* VILLAGE_ROMI_LINES[] = {
    "N21 E22 S0 A0 FSpr\\ZALTIS\\NAM.SPR", "N22 E22 S0 A0 FSpr\\ZALTIS\\RO.SPR",
    "N22 E22 S1 A1 FSpr\\ZALTIS\\RO.SPR",  "N22 E22 S2 A2 FSpr\\ZALTIS\\RO.SPR",
    "N23 E23 S0 A0 FSpr\\ZALTIS\\ZRO.SPR", "N23 E23 S1 A1 FSpr\\ZALTIS\\ZRO.SPR",
    "N23 E23 S2 A2 FSpr\\ZALTIS\\ZRO.SPR", "N24 E24 S0 A0 FSpr\\ZALTIS\\HA.SPR",
    "N24 E24 S1 A1 FSpr\\ZALTIS\\HA.SPR",
};
// Slot 24 is turned through bank 20, as the village always did.
constexpr const char* VILLAGE_FACINGS[] = {
    "C10 e11 D3", "C10 e12 D3", "C10 e13 D4", "C10 e14 D4", "C15 e16 D4",
    "C15 e17 D4", "C20 e25 D1", "C20 e26 D3", "C20 e27 D4", "C20 e28 D4",
    "C20 e29 D4", "C20 e24 D3", "C30 e30 D4",
};
// Both banks share E100, so a command for the bird has to be given once for C31 and once for C32.
constexpr const char* BIRD_LINES[] = {
    "N31 E100 S0 A0 FSpr\\ZALTIS\\jal01.SPR",
    "N32 E100 S0 A0 FSpr\\ZALTIS\\jal02.SPR",
};

// X0 Y0 is how these files put a figure out of sight; the pictures stay loaded.
void Hide_Bird() {
    Place_Cast("C31 e100 X0 Y0");
    Place_Cast("C32 e100 X0 Y0");
}

// The step is read once, so the whole map is set up for the same moment of the story.
void Setup_Village() {
    const int step = g_story[0];
    Track("40");
    Zaltis_Party_Lines();
    Lines(VILLAGE_FOLK_LINES);
    Set_Npc_Path("N20 WL6 WD3 WR6 WU3");
    Lines(VILLAGE_FARMER_LINES);
    Set_Npc_Path("N21 WR3 WU4 WL3 WD4");
    Lines(VILLAGE_ROMI_LINES);
    // The maid paces while her pet is missing, steps 42 to 53. At 54 she gets a fixed place
    // instead and no route, and at other steps she has neither.
    if (step >= 42 && step <= 53) {
        Set_Npc_Path("N24 WL1 WR1");
    } else if (step == 54) {
        Place_Cast("C24 e24 X30 Y156 d3");
    }
    Load_Npc_Sprite_Cmd("N30 E30 S0 A0 FSpr\\ZALTIS\\ANI.SPR");
    // The pet is gone from the village from step 42 through 54; Event_Zaltis_174 and 175 bring it
    // back and raise the step to 55.
    if (step >= 42 && step <= 54) Place_Cast("C30 e30 X0 Y0");
    // The facings carry no X or Y, so they come after the placements and name only a direction.
    for (const char* facing : VILLAGE_FACINGS) Place_Cast(facing);
    Lines(BIRD_LINES);
    // This test is not the one in Setup_Plain: here the bird is put away at every step but 54,
    // there at every step up to 54.
    if (step != 54) Hide_Bird();
    Zaltis_Box_Lines();
}

// ---------------------------------------------------------------- the interiors

constexpr const char* INTERIOR_LINES_FIRST[] = {
    "N10 E40 S0 A0 FSpr\\ZALTIS\\HA2.SPR",
    "N10 E40 S1 A1 FSpr\\ZALTIS\\HA2.SPR",
};
constexpr const char* INTERIOR_LINES_HOUSEMAID[] = {
    "N15 E41 S0 A0 FSpr\\ZALTIS\\NAM2.SPR",
    "N15 E41 S1 A1 FSpr\\ZALTIS\\NAM2.SPR",
};
// Three gaits for Romi at home, in slot 42; the armed Romi of the village and the plain is slot
// 23, with pictures of his own.
constexpr const char* INTERIOR_LINES_ROMI[] = {
    "N20 E42 S0 A0 FSpr\\ZALTIS\\RO2.SPR",
    "N20 E42 S1 A1 FSpr\\ZALTIS\\RO2.SPR",
    "N20 E42 S2 A2 FSpr\\ZALTIS\\RO2.SPR",
};
constexpr const char* INTERIOR_LINES_SERVANTS[] = {
    "N21 E43 S0 A0 FSpr\\ZALTIS\\WA.SPR",
    "N21 E44 S0 A0 FSpr\\ZALTIS\\WA.SPR",
    "N21 E45 S0 A0 FSpr\\ZALTIS\\WA.SPR",
};
constexpr const char* INTERIOR_LINES_FATHER[] = {
    "N22 E47 S0 A0 FSpr\\ZALTIS\\ABA.SPR",
    "N22 E47 S1 A1 FSpr\\ZALTIS\\ABA.SPR",
};
constexpr const char* INTERIOR_LINES_BAKERS[] = {
    "N23 E48 S0 A0 FSpr\\ZALTIS\\CO.SPR",
    "N23 E49 S0 A0 FSpr\\ZALTIS\\CO.SPR",
};
constexpr const char* INTERIOR_LINES_MAIDS[] = {
    "N26 E53 S0 A0 FSpr\\ZALTIS\\HA-3.SPR",
    "N26 E53 S1 A1 FSpr\\ZALTIS\\HA-3.SPR",
};
constexpr const char* INTERIOR_LINES_LAST[] = {
    "N27 E54 S0 A0 FSpr\\ZALTIS\\HA4.SPR",
    "N27 E55 S0 A0 FSpr\\ZALTIS\\HA4.SPR",
};

// Box lines go first here, unlike in the other two set-ups, because the people loaded later reuse
// some of the same E numbers.
void Setup_Interiors() {
    const int step = g_story[0];
    Zaltis_Box_Lines();
    Track("40");
    Zaltis_Party_Lines();
    Lines(INTERIOR_LINES_FIRST);
    // A route's N is the figure's E number, not its bank: 40 is the figure loaded from bank 10. In
    // the same way 47 and 53 below belong to banks 22 and 26.
    Set_Npc_Path("N40 WL3 WD1 WR3 WU1");
    Lines(INTERIOR_LINES_HOUSEMAID);
    Place_Cast("C15 e41 D3");
    Lines(INTERIOR_LINES_ROMI);
    // Romi is away from home from step 42 through 53, and Event_Zaltis_042 has no words for those
    // steps.
    if (step >= 42 && step <= 53) Place_Cast("C20 e42 X0 Y0");
    Lines(INTERIOR_LINES_SERVANTS);
    Place_Cast("C21 e44 D2");
    Place_Cast("C21 e45 D4");
    Lines(INTERIOR_LINES_FATHER);
    Set_Npc_Path("N47 WR3 WL3");
    Lines(INTERIOR_LINES_BAKERS);
    Place_Cast("C23 e49 D2");
    Load_Npc_Sprite_Cmd("N30 E51 S0 A0 FSpr\\ZALTIS\\F2.SPR");
    Place_Cast("C30 e51 D3");
    Load_Npc_Sprite_Cmd("N25 E52 S0 A0 FSpr\\ZALTIS\\HA3.SPR");
    Place_Cast("C25 e52 D4");
    Lines(INTERIOR_LINES_MAIDS);
    Set_Npc_Path("N53 WR2 WD2 WL2 WU2");
    Lines(INTERIOR_LINES_LAST);
    Place_Cast("C27 e55 D2");
}

// ---------------------------------------------------------------- the plain

constexpr const char* ARMED_ROMI_LINES[] = {
    "N23 E23 S0 A0 FSpr\\ZALTIS\\ZRO.SPR",
    "N23 E23 S1 A1 FSpr\\ZALTIS\\ZRO.SPR",
    "N23 E23 S2 A2 FSpr\\ZALTIS\\ZRO.SPR",
};

// The pictures are loaded at every step, and the figures that the step does not call for are then
// moved out of sight.
void Setup_Plain() {
    const int step = g_story[0];
    Track("39");
    Zaltis_Party_Lines();
    Lines(ARMED_ROMI_LINES);
    // Romi walks his round only at step 44. Event_Zaltis_023 raises the step when he is spoken to,
    // so the next set-up hides him.
    if (step == 44) {
        Set_Npc_Path("N23 WR2 Wd2 WL2 Wu2");
    } else {
        Place_Cast("C23 e23 X0 Y0");
    }
    Load_Npc_Sprite_Cmd("N30 E30 S0 A0 FSpr\\ZALTIS\\ANI.SPR");
    // Both flags reach 2 only at step 54, when Romi and the maid have been heard again. With one
    // of them still at 1 the pet stays hidden, and Bring_Back_Pet makes the same test.
    const bool pet_found_out = g_flag[ZALTIS_ROMI_FLAG] == 2 && g_flag[ZALTIS_PET_FLAG] == 2;
    if (step == 54 && pet_found_out) {
        Place_Cast("C30 e30 d3");
    } else {
        Place_Cast("C30 e30 X0 Y0");
    }
    Lines(BIRD_LINES);
    if (step <= 54) Hide_Bird();
    Zaltis_Box_Lines();
}

}  // namespace

// Hands over the tables themselves with their full length, so both must keep SPEAKER_COUNT
// entries.
void Set_Zaltis_Speakers() {
    Set_Speaker_Row(ZALTIS_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Zaltis() {
    Reset_Npc_Slots();
    Set_Village(ZALTIS_VILLAGE);
    Set_Zaltis_Speakers();
    const int32_t arrival = g_flag[ZALTIS_ARRIVAL_FLAG];
    if (g_story[0] >= ZALTIS_FIRST_STEP && arrival >= 0 && arrival <= 2) {
        Set_Mi2_File("Map\\SAN0.MI2");
        Set_Map_File(ARRIVAL_MAPS[arrival]);
        Set_Col_File("Map\\N1.COL");
    }
    Zaltis_Party_Lines();
    Zaltis_Box_Lines();
}

// Any other map number changes nothing.
void Setup_Zaltis_Map() {
    if (g_map_no == ZALTIS_VILLAGE_MAP) {
        Setup_Village();
    } else if (g_map_no == ZALTIS_INTERIORS_MAP) {
        Setup_Interiors();
    } else if (g_map_no == ZALTIS_PLAIN_MAP) {
        Setup_Plain();
    }
}

// ---------------------------------------------------------------- shared

void Zaltis_Camp() {
    // The scene played depends on the story step, so callers raise the step before they call;
    // Leave_Village goes from 42 to 43 first.
    Enter_Camp_Map();
    Run_Camp_Script();
}

void Zaltis_Walk(const char* path) {
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

// Both paths are queued before the one play call. Two calls of Zaltis_Walk would play them one
// after the other.
void Zaltis_Walk_Together(const char* first, const char* second) {
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Play_Cast_Paths("");
}

// Sent on entering the region and again by each map's set-up, so a change here reaches all of
// them.
void Zaltis_Party_Lines() {
    Load_Npc_Sprite_Cmd("N0 E0 S0 A0 FSpr\\SAN\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S1 A1 FSpr\\SAN\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S2 A2 FSpr\\SAN\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S0 A0 FSpr\\SAN\\ZHIRAM.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S1 A1 FSpr\\SAN\\ZHIRAM.SPR");
    Set_Npc_Path("N1");
    Load_Npc_Sprite_Cmd("N2 E2 S0 A0 FSpr\\SAN\\rita.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S1 A1 FSpr\\SAN\\rita.SPR");
}

void Zaltis_Box_Lines() {
    for (const char* line : BOX_LINES) Load_Npc_Sprite_Cmd(line);
}
