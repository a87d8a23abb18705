// San: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/san.h"

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/san_shared.h"

namespace {

constexpr int SPEAKER_COUNT = 23;  // speakers 0-22

// Speakers 5 to 9 and 20 speak without a name box; 21 is unused.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",
    "西嵐",
    "麗塔",
    "小姆",
    "娜米爾",
    "",
    "",
    "",
    "",
    "",
    "土匪首領",
    "土匪的不良少年",
    "土匪的不良少年",
    "土匪的不良少年",
    "傑爾羅斯",
    "哈根",
    "不良少年頭頭（土匪第二首領）",
    "土匪",
    "……",
    "……",
    "",
    "",
    "哈根",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_san_portrait_hero[] = "SPR\\SAN\\cyan.bit";
char g_san_portrait_hiram[] = "SPR\\SAN\\hiram.bit";
char g_san_portrait_rita[] = "SPR\\SAN\\rita.bit";
char g_san_portrait_creature[] = "SPR\\SAN\\tu.bit";
char g_san_portrait_chief[] = "SPR\\SAN\\mm.bit";
char g_san_portrait_bandit1[] = "SPR\\SAN\\bul1.bit";
char g_san_portrait_bandit2[] = "SPR\\SAN\\bul2.bit";
char g_san_portrait_bandit3[] = "SPR\\SAN\\bul3.bit";
char g_san_portrait_jelros[] = "SPR\\SAN\\gel.bit";
char g_san_portrait_hagen[] = "SPR\\SAN\\hagen.bit";
char g_san_portrait_leader[] = "SPR\\SAN\\buldu.bit";
char g_san_portrait_stranger[] = "SPR\\SAN\\hagen.bit";
char g_san_portrait_unnamed[] = "SPR\\SAN\\tu.bit";
char g_san_portrait_child[] = "SPR\\SAN\\002.F00";

char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_san_portrait_hero,
    g_san_portrait_hiram,
    g_san_portrait_rita,
    g_san_portrait_creature,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_san_portrait_chief,
    g_san_portrait_bandit1,
    g_san_portrait_bandit2,
    g_san_portrait_bandit3,
    g_san_portrait_jelros,
    g_san_portrait_hagen,
    g_san_portrait_leader,
    nullptr,
    g_san_portrait_stranger,
    g_san_portrait_unnamed,
    nullptr,
    nullptr,
    g_san_portrait_child,
};

constexpr const char* PARTY_SPRITE_LINES[] = {
    "N0 E0 S0 A0 FSpr\\SAN\\CYAN.SPR",   "N0 E0 S1 A1 FSpr\\SAN\\CYAN.SPR",
    "N0 E0 S2 A2 FSpr\\SAN\\CYAN.SPR",   "N1 E1 S0 A0 FSpr\\SAN\\ZHIRAM.SPR",
    "N1 E1 S1 A1 FSpr\\SAN\\ZHIRAM.SPR", "N2 E2 S0 A0 FSpr\\SAN\\rita.SPR",
    "N2 E2 S1 A1 FSpr\\SAN\\rita.SPR",
};

// Boxes 41 to 50; the sprite command ignores bank 200 and the field loop
// draws the boxes itself.
constexpr const char* BOX_LINES[] = {
    "N200 E41 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E42 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E43 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E44 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E45 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E46 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E47 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E48 S0 A0 FSpr\\SAN\\bx.SPR",
    "N200 E49 S0 A0 FSpr\\SAN\\bx.SPR", "N200 E50 S0 A0 FSpr\\SAN\\bx.SPR",
};

void Box_Lines() {
    for (const char* line : BOX_LINES) Load_Npc_Sprite_Cmd(line);
}

// The bandits of the camp, the chief and his creature, and the carriage
// that stands ready once the roads are open.
void Camp_Actors() {
    const int step = g_story[0];
    Load_Npc_Sprite_Cmd("N11 E11 S0 A0 FSpr\\SAN\\BUL1.SPR");
    Load_Npc_Sprite_Cmd("N12 E12 S0 A0 FSpr\\SAN\\BUL2.SPR");
    Load_Npc_Sprite_Cmd("N14 E14 S0 A0 FSpr\\SAN\\JEL.SPR");
    Load_Npc_Sprite_Cmd("N14 E14 S1 A1 FSpr\\SAN\\JEL.SPR");
    Load_Npc_Sprite_Cmd("N15 E15 S0 A0 FSpr\\SAN\\HA.SPR");
    Load_Npc_Sprite_Cmd("N15 E15 S1 A1 FSpr\\SAN\\HA.SPR");
    Place_Cast("C15 e15 D3");
    if (step >= 38) Place_Cast("C15 e15 X0 Y0");
    Load_Npc_Sprite_Cmd("N3 E3 S0 A0 FSpr\\SAN\\TUMO.SPR");
    Load_Npc_Sprite_Cmd("N10 E10 S0 A0 FSpr\\SAN\\DUM.SPR");
    Load_Npc_Sprite_Cmd("N10 E10 S1 A1 FSpr\\SAN\\DUM.SPR");
    Load_Npc_Sprite_Cmd("N13 E13 S0 A0 FSpr\\SAN\\BUL3.SPR");
    Load_Npc_Sprite_Cmd("N16 E16 S0 A0 FSpr\\SAN\\BUDU.SPR");
    Place_Cast("C16 e16 D3");
    if (step >= 39) {
        Place_Cast("C10 e10 X0 Y0");
        Place_Cast("C3 e3 X0 Y0");
    }
    Load_Npc_Sprite_Cmd("N31 E100 S0 A0 FSpr\\SAN\\CA01.SPR");
    Load_Npc_Sprite_Cmd("N32 E100 S0 A0 FSpr\\SAN\\CA02.SPR");
    if (step <= 54) {
        Place_Cast("C31 e100 X0 Y0");
        Place_Cast("C32 e100 X0 Y0");
    }
}

}  // namespace

void Set_San_Speakers() {
    Set_Speaker_Row(SAN_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_San() {
    Reset_Npc_Slots();
    Set_Village(SAN_VILLAGE);
    Set_San_Speakers();
    // The side the party arrives from: the road from Geris or the plain
    // toward Zaltis. Before the story reaches San no map is set here.
    if (g_story[0] >= 30 && g_flag[99] == 0) {
        Set_Mi2_File("Map\\SAN1.MI2");
        Set_Map_File("Map\\SANR.MAP");
        Set_Col_File("Map\\SAN.COL");
    } else if (g_story[0] >= 30 && g_flag[99] == 1) {
        Set_Mi2_File("Map\\SAN0.MI2");
        Set_Map_File("Map\\SAN0.MAP");
        Set_Col_File("Map\\N1.COL");
    }
    San_Party_Lines();
    Box_Lines();
}

void Setup_San_Map() {
    if (g_map_no != SAN_MAP) return;
    Play_Cd_Track(g_story[0] <= 63 ? "13" : "24");
    San_Party_Lines();
    Camp_Actors();
    Box_Lines();
}

// ---------------------------------------------------------------- shared

void San_Walk(const char* path) {
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

void San_Walk_Together(const char* first, const char* second) {
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Play_Cast_Paths("");
}

void San_Party_Lines() {
    for (const char* line : PARTY_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
    Set_Npc_Path("N1");
}

void San_Exit(const char* mi2, const char* map, const char* col, const char* hero) {
    Set_Mi2_File(mi2);
    Set_Map_File(map);
    Set_Col_File(col);
    Place_Cast_Faded(hero);
}
