// Lei: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/lei.h"

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/lei_shared.h"

namespace {

constexpr int SPEAKER_COUNT = 27;  // speakers 0-26; the gaps have no name

const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",     "麗塔", "羅加貝爾", "希安",     "",         "叔叔", "爺爺", "叔叔", "太太",
    "修女",     "牧師", "見習騎士", "守門士兵", "騎士團長", "",     "",     "傷兵", "叫聲",
    "見習騎士", "",     "",         "",         "",         "",     "",     "希安", "麗塔",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_lei_portrait_hero[] = "SPR\\leivil\\cyan.bit";
char g_lei_portrait_rita[] = "SPR\\leivil\\rita.bit";
char g_lei_portrait_rogabel[] = "SPR\\Elam\\001.F00";
char g_lei_portrait_child[] = "SPR\\Elam\\000.F00";
char g_lei_portrait_15[] = "SPR\\Elam\\015.F00";
char g_lei_portrait_knight[] = "SPR\\Elam\\ha.bit";

char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_lei_portrait_hero,
    g_lei_portrait_rita,
    g_lei_portrait_rogabel,
    g_lei_portrait_child,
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
    g_lei_portrait_15,
    nullptr,
    nullptr,
    g_lei_portrait_knight,
};

// The townspeople of the village, with the walks of the first four.
constexpr const char* VILLAGE_SPRITE_LINES[] = {
    "N10 E10 S0 A0 FSpr\\Elam\\AW.SPR",   "N10 E10 S1 A1 FSpr\\Elam\\AW.SPR",
    "N11 E11 S0 A0 FSpr\\Elam\\NAIT.SPR", "N11 E11 S1 A1 FSpr\\Elam\\NAIT.SPR",
    "N12 E12 S0 A0 FSpr\\Elam\\AJA.SPR",  "N12 E12 S1 A1 FSpr\\Elam\\AJA.SPR",
    "N13 E13 S0 A0 FSpr\\Elam\\su.SPR",   "N13 E13 S1 A1 FSpr\\Elam\\su.SPR",
    "N14 E14 S0 A0 FSpr\\Elam\\018.SPR",  "N15 E15 S0 A0 FSpr\\Elam\\008.SPR",
    "N16 E16 S0 A0 FSpr\\Elam\\024.SPR",  "N16 E17 S0 A0 FSpr\\Elam\\024.SPR",
    "N17 E18 S0 A0 FSpr\\Elam\\014.SPR",  "N18 E19 S0 A0 FSpr\\Elam\\040.SPR",
    "N19 E20 S0 A0 FSpr\\Elam\\019.SPR",  "N21 E22 S0 A0 FSpr\\Elam\\022.SPR",
    "N22 E23 S0 A0 FSpr\\Elam\\022.SPR",  "N23 E24 S0 A0 FSpr\\Elam\\012.SPR",
    "N25 E26 S0 A0 FSpr\\Elam\\25.SPR",   "N26 E26 S0 A0 FSpr\\Elam\\26.SPR",
};
constexpr const char* VILLAGE_ROUTES[] = {
    "N10 WL5 WD3 WR5 WU3",
    "N11 WD2 WR7 WU2 WL7",
    "N12 WD2 WR5 WU1 WL4 WU1 WL1",
    "N13 wl3 wd3 wr3 wu3",
};

constexpr const char* INTERIOR_SPRITE_LINES[] = {
    "N14 E28 S0 A0 FSpr\\Elam\\018.SPR", "N15 E29 S0 A0 FSpr\\Elam\\008.SPR",
    "N16 E30 S0 A0 FSpr\\Elam\\019.SPR", "N16 E31 S0 A0 FSpr\\Elam\\019.SPR",
    "N26 E32 S0 A0 FSpr\\Elam\\022.SPR", "N17 E33 S0 A1 FSpr\\ELAM\\022.SPR",
    "N17 E43 S0 A1 FSpr\\ELAM\\022.SPR", "N17 E34 S0 A3 FSpr\\ELAM\\022.SPR",
    "N19 E35 S0 A0 FSpr\\Elam\\015.SPR", "N20 E36 S0 A0 FSpr\\Elam\\013.SPR",
    "N21 E37 S0 A0 FSpr\\Elam\\017.SPR", "N22 E38 S0 A0 FSpr\\Elam\\088.SPR",
    "N23 E39 S0 A0 FSpr\\Elam\\090.SPR", "N23 E40 S0 A0 FSpr\\Elam\\090.SPR",
    "N24 E41 S0 A0 FSpr\\Elam\\091.SPR", "N25 E42 S0 A0 FSpr\\Elam\\089.SPR",
};

void Setup_Village() {
    Play_Cd_Track("23");
    Lei_Party_Lines();
    Set_Npc_Path("N1");
    for (const char* line : VILLAGE_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
    for (const char* route : VILLAGE_ROUTES) Set_Npc_Path(route);
}

// The interiors request no track of their own and nobody walks.
void Setup_Interiors() {
    Lei_Party_Lines();
    for (const char* line : INTERIOR_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
}

void Setup_Surroundings() {
    Play_Cd_Track("43");
    Lei_Party_Lines();
    Set_Npc_Path("N1");
}

}  // namespace

void Set_Lei_Speakers() {
    Set_Speaker_Row(LEI_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

// Unlike the other regions the slots are reset after the arrival map's
// load, so only the party stays registered on it until the next load.
void Enter_Lei() {
    Set_Village(LEI_VILLAGE);
    Set_Lei_Speakers();
    Set_Mi2_File("MAP\\lei-0.MI2");
    Set_Map_File("MAP\\lei-0.MAP");
    Set_Col_File("MAP\\elam0.COL");
    Reset_Npc_Slots();
    Lei_Party_Lines();
}

void Setup_Lei_Map() {
    if (g_map_no == LEI_VILLAGE_MAP) {
        Setup_Village();
    } else if (g_map_no == LEI_INTERIORS_MAP) {
        Setup_Interiors();
    } else if (g_map_no == LEI_SURROUNDINGS_MAP) {
        Setup_Surroundings();
    }
}

// ---------------------------------------------------------------- shared

void Lei_Party_Lines() {
    Load_Npc_Sprite_Cmd("N0 E0 S0 A0 FSpr\\Elam\\bCYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S1 A1 FSpr\\Elam\\bCYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S2 A2 FSpr\\Elam\\bCYAN.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S0 A0 FSpr\\Elam\\RITA.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S1 A1 FSpr\\Elam\\RITA.SPR");
}

void Lei_Walk(const char* path) {
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

void Lei_Village_Triple() {
    Set_Mi2_File("MAP\\lei-1.MI2");
    Set_Map_File("MAP\\lei-1.MAP");
    Set_Col_File("MAP\\elam0.COL");
}
