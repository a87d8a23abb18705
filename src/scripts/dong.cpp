// The cave: the enter function, the levels' set-up, the speaker, the save
// point, the battle in the depths, the way out and the moves between levels.
#include "scripts/dong.h"

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/camp.h"
#include "scripts/ensier.h"
#include "scripts/hosest.h"

namespace {

constexpr int STEP_DEPTHS_BATTLE = 62;
constexpr int STEP_WAY_OUT_OPENS = 45;
constexpr int CAMP_ARRIVAL_FLAG = 94;  // Hosest's arrival map: the camp itself once raised

constexpr const char* CAVE_TRACK = "25";
constexpr const char* CAVE_TILES = "Map\\dong.MI2";
constexpr const char* CAVE_PALETTE = "Map\\dong.COL";

// Only Hiram speaks here; the save point's system lines (20 and 30) have
// neither name nor portrait.
constexpr int SPEAKER_COUNT = 2;
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {"", "西嵐"};
// The choice box rewrites a portrait's last character, so it is a buffer.
char g_dong_portrait_hiram[] = "SPR\\ensier\\hiram.bit";
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {nullptr, g_dong_portrait_hiram};

// The hero, Hiram (who stands still) and Rita, then the save point's heart.
void Actor_Sprite_Lines() {
    Load_Npc_Sprite_Cmd("N0 E0 S0 A0 FSpr\\huge\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S1 A1 FSpr\\huge\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S2 A2 FSpr\\huge\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S0 A0 FSpr\\huge\\ZHIRAM.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S1 A1 FSpr\\huge\\ZHIRAM.SPR");
    Set_Npc_Path("N1");
    Load_Npc_Sprite_Cmd("N2 E2 S0 A0 FSpr\\huge\\rita.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S1 A1 FSpr\\huge\\rita.SPR");
    Load_Npc_Sprite_Cmd("N10 E10 S0 A0 FSpr\\huge\\heart.SPR");
}

// Boxes 71-80; the loader ignores bank 200 and the field loop draws and
// opens the boxes itself.
void Box_Lines() {
    constexpr const char* BOXES[] = {
        "N200 E71 S0 A0 FSpr\\huge\\bx.SPR", "N200 E72 S0 A0 FSpr\\huge\\bx.SPR",
        "N200 E73 S0 A0 FSpr\\huge\\bx.SPR", "N200 E74 S0 A0 FSpr\\huge\\bx.SPR",
        "N200 E75 S0 A0 FSpr\\huge\\bx.SPR", "N200 E76 S0 A0 FSpr\\huge\\bx.SPR",
        "N200 E77 S0 A0 FSpr\\huge\\bx.SPR", "N200 E78 S0 A0 FSpr\\huge\\bx.SPR",
        "N200 E79 S0 A0 FSpr\\huge\\bx.SPR", "N200 E80 S0 A0 FSpr\\huge\\bx.SPR",
    };
    for (const char* line : BOXES) Load_Npc_Sprite_Cmd(line);
}

// A move between levels: all share the tile image and the palette.
void Go_To_Level(const char* layers, const char* hero) {
    Set_Mi2_File(CAVE_TILES);
    Set_Map_File(layers);
    Set_Col_File(CAVE_PALETTE);
    Place_Cast_Faded(hero);
}

}  // namespace

void Set_Dong_Speakers() {
    Set_Speaker_Row(DONG_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Dong() {
    Reset_Npc_Slots();
    Set_Village(DONG_VILLAGE);
    Set_Dong_Speakers();
    Play_Cd_Track(CAVE_TRACK);
    Set_Mi2_File(CAVE_TILES);
    Set_Map_File("Map\\dong.MAP");
    Set_Col_File(CAVE_PALETTE);
    Actor_Sprite_Lines();
    Box_Lines();
}

void Setup_Dong_Map() {
    Play_Cd_Track(CAVE_TRACK);
    Actor_Sprite_Lines();
    Box_Lines();
}

// The heart: HP and FP restored before the save screen, at every visit.
void Event_Dong_010() {
    Play_Wave_Cmd("wav\\004.WAV");
    Restore_All_Hp("");
    Restore_All_Fp("");
    Say("30,/B0/C255　/n                             <<HP已恢復了。>>");
    Say("20,/B0/C255　/n                             <<FP已恢復了。>>");
    Open_Save_Point("");
}

// The depths: the battle, then the party wakes in the seaside village
// without Hiram and Namir, and the camp scene follows.
void Event_Dong_012() {
    if (g_story[0] != STEP_DEPTHS_BATTLE) return;
    Say("1,/B0/C255　小姆…");
    Play_Avi("AVI\\tumo.AVI");
    Start_Battle("103");
    if (!g_field_run) return;  // wiped out: the game-over screen has ended the run
    Add_Story_Var("STORY00+1");
    Fade_Out_Map_Pal();
    Enter_Ensier();
    Set_Mi2_File("Map\\HE1.MI2");
    Set_Map_File("Map\\HE1.MAP");
    Set_Col_File("Map\\BADA.COL");
    Load_Npc_Sprite_Cmd("N2 E2 S0 A0 FSpr\\huge\\rita.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S1 A1 FSpr\\huge\\rita.SPR");
    Place_Cast("C0 e0 X80 Y191 d4");
    Set_Encounters("40 34");
    Set_Camp_Allowed("1");
    Set_Story_Var("FRIEND01=0");
    Set_Story_Var("FRIEND03=0");
    Enter_Camp_Map();
    Run_Camp_Script();
}

// The way out to Hosest; the first use makes the camp its arrival map.
void Event_Dong_211() {
    if (g_story[0] < STEP_WAY_OUT_OPENS) return;
    const int flag = g_flag[CAMP_ARRIVAL_FLAG];
    if (flag != 0 && flag != 1) return;
    if (flag == 0) Add_Story_Var("FLAG94+1");
    Enter_Hosest();
    Place_Cast_Faded("C0 e0 X42 Y75 D4");
    Set_Encounters("0");
    Set_Camp_Allowed("0");
}

void Event_Dong_212() { Go_To_Level("Map\\dong2.MAP", "C0 e0 X63 Y232"); }
void Event_Dong_213() { Go_To_Level("Map\\dong.MAP", "C0 e0 X108 Y179"); }
void Event_Dong_214() { Go_To_Level("Map\\dong3.MAP", "C0 e0 X63 Y232"); }
void Event_Dong_215() { Go_To_Level("Map\\dong2.MAP", "C0 e0 X111 Y186"); }
void Event_Dong_216() { Go_To_Level("Map\\dong6.MAP", "C0 e0 X18 Y27 d3"); }
void Event_Dong_217() { Go_To_Level("Map\\dong3.MAP", "C0 e0 X108 Y189 d4"); }
void Event_Dong_218() { Go_To_Level("Map\\dong4.MAP", "C0 e0 X66 Y235"); }
void Event_Dong_219() { Go_To_Level("Map\\dong3.MAP", "C0 e0 X63 Y26"); }
void Event_Dong_220() { Go_To_Level("Map\\dong5.MAP", "C0 e0 X63 Y232"); }
void Event_Dong_221() { Go_To_Level("Map\\dong3.MAP", "C0 e0 X111 Y68"); }
void Event_Dong_222() { Go_To_Level("Map\\dong7.MAP", "C0 e0 X63 Y234"); }
void Event_Dong_223() { Go_To_Level("Map\\dong5.MAP", "C0 e0 X109 Y188"); }
