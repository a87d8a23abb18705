// Lei's story: the way into the village, the flashback at the church square,
// the passage behind the village chief's house and the closing scene; with
// the mount, the signpost and the look-out.
#include "field/commands/commands.h"
#include "field/ending.h"
#include "field/game_state.h"
#include "scripts/lei.h"
#include "scripts/lei_shared.h"

namespace {

constexpr int STEP_ARRIVAL = 69;
constexpr int STEP_FLASHBACK = 70;
constexpr int STEP_PASSAGE = 71;

// The church square: the hero's walk differs by the cell; the memory of the
// invitation to church is the same.
void Play_Flashback(const char* hero_walk) {
    if (g_story[0] != STEP_FLASHBACK) return;
    Load_Npc_Sprite_Cmd("N12 E12 S0 A0 FSpr\\Elam\\AJA.SPR");
    Load_Npc_Sprite_Cmd("N12 E12 S1 A1 FSpr\\Elam\\AJA.SPR");
    Set_Npc_Path("N12");
    Lei_Walk(hero_walk);

    Fade_Out_Map_Pal();
    Play_Cd_Track("8");
    Load_Npc_Sprite_Cmd("N2 E2 S0 A0 FSpr\\Elam\\001.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S1 A1 FSpr\\Elam\\001.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S2 A2 FSpr\\Elam\\001.SPR");
    Load_Npc_Sprite_Cmd("N3 E3 S0 A0 FSpr\\Elam\\000.SPR");
    Load_Npc_Sprite_Cmd("N3 E3 S1 A1 FSpr\\Elam\\000.SPR");
    Load_Npc_Sprite_Cmd("N3 E3 S2 A2 FSpr\\Elam\\000.SPR");
    Load_Npc_Sprite_Cmd("N3 E3 S3 A3 FSpr\\Elam\\000.SPR");
    Place_Cast("C1 e1 X0 Y0");
    Place_Cast("C2 e2 X44 Y141 d3");
    Place_Cast("C3 e3 X46 Y143 d1");
    Fade_In_Map_Pal_Grey();

    Lei_Walk("C0 E0 sl13");
    Say("2,/B0/C255　希安，我們一起去教會吧，/N　我會送你禮物喔。");
    Lei_Walk("C0 E0 sl3");
    Say("3,/B0/C255　禮物？是什麼禮物？");
    Lei_Walk("C0 E0 sl2");
    Say("30,/B0/C255　");

    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Lei_Village_Triple();
    Place_Cast("C1 e1 X33 Y109 D3");
    Place_Cast("C0 e0 X35 Y110 d1");
    Fade_In_Map_Pal();

    Say("1,/B0/C255　希安，你剛才在想什麼？");
    Say("0,/B0/C255　……不，沒什麼。");
    Say("1,/B0/C255　在村長家後面有通路。/N　過去看一下。");
    Say("0,/B0/C255　嗯，走吧。");
    Lei_Walk("C1 E1 WR1");
    Place_Cast("C1 e1 X0 Y0");
    Add_Story_Var("STORY00+1");
}

}  // namespace

// The mount: the travel menu once the journey is over.
void Event_Lei_026() {
    if (g_story[0] >= STEP_PASSAGE) Open_Travel_Menu("");
}

// The signpost, read from its front.
void Event_Lei_044() {
    if (g_talk_dir != 0 && g_talk_dir != 2) return;
    Say("30,/B0/C255　西北：比爾/N　東北：大樹之地");
}

void Event_Lei_045() { Play_Flashback("C0 E0 l2 u2 l3 sl1"); }
void Event_Lei_046() { Play_Flashback("C0 E0 l3 u1 l2 sl1"); }
void Event_Lei_047() { Play_Flashback("C0 E0 l5 sl1"); }

// Behind the village: the last talk on the hill, and the ending. The hidden
// hero carries the view along.
void Event_Lei_048() {
    Play_Cd_Track("100");
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Place_Cast("C0 e0 X27 Y232");
    Fade_In_Map_Pal();
    Lei_Walk("C0 E0 SR13");
    Say("26,/B0/C255　希安，我們接下來……/N　還要繼續旅行嗎？");
    Lei_Walk("C0 E0 SR5");
    Say("25,/B0/C255　我已經什麼希望都沒有了。/N　即使這樣，妳還願意跟我一起走嗎？");
    Lei_Walk("C0 E0 SR7");
    Say("26,/B0/C255　我……");
    Fade_Out_Map_Pal();
    Lei_Walk("C0 E0 SR10");
    Play_Cd_Track("46");
    Lei_Walk("C0 E0 SR13");
    Play_Ending();
}

// The way into the village; on the first arrival Rita proposes to look for
// the hero's mother.
void Event_Lei_164() {
    const int step = g_story[0];
    if (step < STEP_ARRIVAL) return;
    Lei_Village_Triple();
    if (step == STEP_ARRIVAL) {
        Place_Cast("C1 e1 X106 Y164 d1");
        Place_Cast_Faded("C0 e0 X106 Y165");
        Lei_Walk("C1 E1 sd1");
        Say("1,/B0/C255　我們去找希安的媽媽吧。");
        Lei_Walk("C1 E1 d1");
        Place_Cast("C1 e1 X0 Y0");
        Set_Encounters("0");
        Set_Camp_Allowed("0");
        Add_Story_Var("STORY00+1");
        return;
    }
    Place_Cast_Faded("C0 e0 X106 Y165");
    Set_Encounters("0");
    Set_Camp_Allowed("0");
}

// The door at the back of the village chief's house: shut until the
// flashback, then out behind the village.
void Event_Lei_228() {
    const int step = g_story[0];
    if (step <= STEP_FLASHBACK) {
        Say("1,/B0/C255　我們先去找希安的媽媽吧。");
        Lei_Walk("C0 E0 L1 SL1");
    } else if (step == STEP_PASSAGE) {
        Play_Wave_Cmd("wav\\000.WAV");
        Set_Map_File("Map\\lei-1.MAP");
        Play_Cd_Track("8");
        Place_Cast_Faded("C0 e0 X98 Y111");
    }
}

// The look-out: the view over the new village for three seconds.
void Event_Lei_255() {
    if (g_talk_dir != 1) return;
    Play_Wave_Cmd("wav\\005.WAV");
    Set_Hero_Visible(0);
    Place_Cast("C0 e0 X66 Y230");
    Wait_Seconds("3");
    Set_Hero_Visible(1);
    Place_Cast("C0 e0 X19 Y28");
}
