// San's story scenes and talk: Hagen among the bandits (step 37), the
// strange sound and the bandit chief (step 38), and the camp's few voices.
// Each scene runs at its own step and ends by raising it.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/camp.h"
#include "scripts/san.h"
#include "scripts/san_shared.h"

namespace {

// The three copies of Hagen's trigger differ in the hero's first path and
// in the wording of a few lines.
struct HagenCopy {
    const char* first_path;
    const char* wonder;      // the hero, unsure it is him
    const char* recognised;  // Hagen, once he knows the hero
};

constexpr HagenCopy HAGEN_COPIES[] = {
    {"C0 E0 D2 WR2 D2 SD1", "0,/B0/C255　（這個人……難道是……？）",
     "15,/B0/C255　希安？你是希安吧！"},
    {"C0 E0 D3 WR3 D1 SD1", "0,/B0/C255　（咦……這個人是……？）", "15,/B0/C255　咦？你……是希安嗎？"},
    {"C0 E0 D3 WR4 D1 SD1", "0,/B0/C255　（好像在哪裡見過他……）",
     "15,/B0/C255　啊！你不就是希安嗎！"},
};

// Back in the home village, in grey: the friends as children.
void Play_Memory() {
    Fade_Out_Map_Pal();
    // No San prefix names these files: the sub-map number and the battle
    // ground stay, and San's set-up runs over the village's layers.
    Set_Mi2_File("Map\\Elam0.MI2");
    Set_Map_File("Map\\Elam0.MAP");
    Set_Col_File("Map\\Elam0.COL");
    Set_Hero_Visible(0);
    Load_Npc_Sprite_Cmd("N20 E20 S0 A0 FSpr\\ELAM\\000.SPR");
    Load_Npc_Sprite_Cmd("N20 E20 S1 A1 FSpr\\ELAM\\000.SPR");
    Load_Npc_Sprite_Cmd("N20 E20 S2 A2 FSpr\\ELAM\\000.SPR");
    Load_Npc_Sprite_Cmd("N20 E20 S3 A3 FSpr\\ELAM\\000.SPR");
    Load_Npc_Sprite_Cmd("N21 E21 S0 A0 FSpr\\ELAM\\001.SPR");
    Load_Npc_Sprite_Cmd("N21 E21 S1 A1 FSpr\\ELAM\\001.SPR");
    Load_Npc_Sprite_Cmd("N21 E21 S2 A2 FSpr\\ELAM\\001.SPR");
    Load_Npc_Sprite_Cmd("N22 E22 S0 A0 FSpr\\ELAM\\002.SPR");
    Load_Npc_Sprite_Cmd("N22 E22 S1 A1 FSpr\\ELAM\\002.SPR");
    Load_Npc_Sprite_Cmd("N22 E22 S2 A2 FSpr\\ELAM\\002.SPR");
    Load_Npc_Sprite_Cmd("N23 E23 S0 A0 FSpr\\ELAM\\003.SPR");
    Load_Npc_Sprite_Cmd("N23 E23 S1 A1 FSpr\\ELAM\\003.SPR");
    Load_Npc_Sprite_Cmd("N23 E23 S2 A2 FSpr\\ELAM\\003.SPR");
    Place_Cast("C20 E20 X109 Y27");
    Place_Cast("C21 E21 X108 Y26 D3");
    Place_Cast("C22 E22 X109 Y25 D3");
    Place_Cast("C23 E23 X110 Y26");
    Place_Cast("C0 E0 X108 Y29");
    Fade_In_Map_Pal_Grey();
    Say("22,/B0/C255　希安一直都是個乖孩子呢。");
}

void Play_Reunion(const HagenCopy& copy) {
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Set_Mi2_File("Map\\SAN.MI2");
    Set_Map_File("Map\\SAN.MAP");
    Set_Col_File("Map\\SAN.COL");
    Place_Cast("C15 e15 D2");
    Place_Cast("C0 e0 X54 Y201 D4");
    Fade_In_Map_Pal();
    Say(copy.recognised);
    Say("15,/B0/C255　好久不見了，你變了好多啊，我差點認不出來。");
    Say("15,/B0/C255　其他的人呢？你一個人嗎？");
    Set_Npc_Path("N1");
    Place_Cast("C1 e1 X52 Y200 D4");
    Place_Cast("C2 e2 X54 Y202 D4");
    Say("0,/B0/C255　不，我現在跟同伴們一起旅行。");
    Say("2,/B0/C255　你好，我叫麗塔。");
    Say("1,/B0/C255　我是西嵐，是個發明家。");
    Say("15,/B0/C255　哈哈，希安交到了不錯的朋友嘛。");
    Say("0,/B0/C255　哈根，你怎麼會在這種地方？");
    Say("15,/B0/C255　說來話長……我現在跟一群朋友住在這裡。");
    Say("15,/B0/C255　對了，我來介紹我的朋友們給你們認識吧。");
    Say("15,/B0/C255　跟我來吧。");
}

void Play_Warning() {
    Place_Cast("C2 e2 D1");
    San_Walk_Together("C1 E1 L2 SR1", "C0 E0 L2 SL1");
    Say("1,/B0/C255　希安，那個人是你的朋友嗎？");
    Say("0,/B0/C255　嗯，是小時候在村子裡的好朋友。");
    Say("1,/B0/C255　剛才我看到他腰上的劍了，那身手不簡單。");
    Say("0,/B0/C255　哈根從小劍術就很好。");
    Say("1,/B0/C255　……總之，你還是小心一點比較好。");
    Say("0,/B0/C255　我知道了。");
    San_Walk("C1 E1 WR1");
    Place_Cast("C1 e1 X0 Y0");
    San_Walk("C0 E0 WR2 SR1");
    Say("2,/B0/C255　……");
    San_Walk("C2 E2 L1");
    Place_Cast("C2 e2 X0 Y0");
}

void Play_To_The_Camp() {
    San_Walk_Together("C15 E15 L2 U10 L1 U11 L1 U1 L1 U1 L1 U1 L3 U3 L3 U2 L1 SU1",
                      "C0 E0 SD1 SL2 L2 U7 U2 L1 U12 L2 U1 L1 U1 L2 U3 L3 U1 L1 SU1");
    Say("15,/B0/C255　哥哥！過來一下，我有朋友來了！");
}

void Play_The_Bandits() {
    Fade_Out_Map_Pal();
    Place_Cast("C11 e11 X68 Y159");
    Place_Cast("C12 e12 X70 Y161");
    Place_Cast("C14 e14 X68 Y161 D4");
    Place_Cast("C15 e15 X66 Y159 D3");
    Place_Cast("C1 e1 X66 Y162 D2");
    Place_Cast("C2 e2 X68 Y164 D2");
    Place_Cast("C0 e0 X68 Y163 D2");
    Fade_In_Map_Pal();
    Say("14,/B0/C255　哼，原來是你啊，愛爾蘭的那個小鬼。");
    Say("12,/B0/C255　哦？我記得這傢伙，以前老是跟在哈根後面。");
    Say("11,/B0/C255　嘿嘿，沒想到還活著啊。");
    Place_Cast("C1 e1 D3");
    Say("1,/B0/C255　希安，這些人是……？");
    Place_Cast("C0 e0 D1");
    Say("0,/B0/C255　……");
    Place_Cast("C2 e2 D1");
    Say("2,/B0/C255　他們的打扮……難道是土匪？");
    Place_Cast("C0 e0 D3");
    Say("14,/B0/C255　沒錯，我們就是這一帶的土匪。怕了嗎？");
    Place_Cast("C0 e0 D1");
    Say("1,/B0/C255　哈根竟然跟土匪在一起……");
    Place_Cast("C0 e0 D3");
    Say("2,/B0/C255　希安，我們還是快點離開吧。");
    Place_Cast("C0 e0 D2");
    Say("0,/B0/C255　哈根，對不起，我們還有急事，必須走了。");
}

void Play_Parting() {
    San_Walk("C2 E2 L1");
    Place_Cast("C2 e2 X0 Y0");
    San_Walk("C1 E1 WR1");
    Place_Cast("C1 e1 X0 Y0");
    San_Walk("C0 E0 L2 SL1");
    Place_Cast("C15 e15 D4");
    Say("15,/B0/C255　希安！等一下！");
    Place_Cast("C0 e0 D2");
    Say("15,/B0/C255　難得見面，就留下來吧。");
    Say("0,/B0/C255　不了，我不能留在這裡。");
    Place_Cast("C14 e14 D1");
    Say("14,/B0/C255　喂！小鬼，給我過來！");
    Place_Cast("C0 e0 D3");
    San_Walk("C0 E0 WR1 SU1");
    Place_Cast("C14 e14 D4");
    Place_Cast("C15 e15 D3");
    Say("14,/B0/C255　對這傢伙，還是小心一點比較好啊。");
    Say("0,/B0/C255　你這個混蛋！");
    Say("14,/B0/C255　你說什麼！？");
}

// The two fixed battles: a loss in the first skips the second.
void Play_The_Fights() {
    Fade_Out_Map_Pal();
    Place_Cast("C11 e11 X0 Y0");
    Place_Cast("C12 e12 X0 Y0");
    Start_Battle("79 80");
    if (g_field_run == 0) return;
    Place_Cast("C14 e14 X68 Y161 D4");
    Place_Cast("C15 e15 X67 Y160 D4");
    Fade_In_Map_Pal();
    Say("14,/B0/C255　哼，還不錯嘛。");
    Fade_Out_Map_Pal();
    Place_Cast("C14 e14 X0 Y0");
    Start_Battle("89 90");
    if (g_field_run == 0) return;
    Place_Cast("C15 e15 X67 Y160 D4");
    Fade_In_Map_Pal();
    Say("15,/B0/C255　……我輸了。");
    Say("15,/B0/C255　希安，我已經沒有臉見你了……");
    Say("0,/B0/C255　……");
    Place_Cast("C15 e15 X0 Y0");
    Add_Story_Var("STORY00+1");
}

void Play_Hagen_Scene(const HagenCopy& copy) {
    if (g_story[0] != 37) return;
    San_Walk(copy.first_path);
    Wait_Seconds("3");
    Place_Cast("C15 e15 D2");
    Say("18,/B0/C255　怎麼了？有什麼事嗎？");
    Say(copy.wonder);
    Play_Memory();
    Play_Reunion(copy);
    Play_Warning();
    Play_To_The_Camp();
    Play_The_Bandits();
    Play_Parting();
    Play_The_Fights();
}

// The strange sound near the chief's tent, then a cell of the camp.
void Hear_The_Sound(const char* step) {
    if (g_story[0] == 38) {
        Play_Wave_Cmd("wav\\mob0001.WAV");
        San_Walk(step);
        Say("0,/B0/C255　咦？那是什麼聲音？");
    }
    Set_Encounters("0");
    Set_Camp_Allowed("0");
}

void Play_The_Chief() {
    San_Exit("Map\\SAN.MI2", "Map\\SAN.MAP", "Map\\INB-3.COL", "C0 e0 X51 Y60");
    Say("10,/B0/C255　誰都別想把我的綠色小傢伙帶走！");
    San_Walk("C10 E10 D2 SL1");
    Fade_Out_Map_Pal();
    g_war = 15;
    Start_Battle("91");
    if (g_field_run == 0) return;
    Place_Cast("C10 e10 X0 Y0");
    Fade_In_Map_Pal();
    San_Walk("C0 E0 u2 wr1 sr1");
    Play_Wave_Cmd("wav\\mob0001.WAV");
    Place_Cast("C1 e1 X54 Y58 d3");
    Place_Cast("C2 e2 X52 Y60 d3");
    Say("1,/B0/C255　這是什麼東西？我從來沒見過。");
    Say("0,/B0/C255　好可愛喔。");
    Say("19,/B0/C255　……");
    Say("2,/B0/C255　把牠留在這裡太可憐了，我們帶牠一起走吧。");
    Say("0,/B0/C255　嗯，就這麼辦吧。");
    San_Walk_Together("C1 E1 d1", "C2 E2 u1");
    Place_Cast("C1 e1 X0 Y0");
    Place_Cast("C2 e2 X0 Y0");
    Place_Cast("C3 e3 X0 Y0");
    San_Walk("C0 E0 l1 d3");
    San_Exit("Map\\SAN.MI2", "Map\\SAN.MAP", "Map\\SAN.COL", "C0 e0 X84 Y115 d2");
    San_Walk("C0 E0 u3 su1");
    Add_Story_Var("STORY00+1");
    Set_Story_Var("FRIEND04=1");
    Set_Encounters(SAN_WILD_ENCOUNTERS);
    Set_Camp_Allowed("1");
    Enter_Camp_Map();
    Run_Camp_Script();
}

}  // namespace

// A young bandit who will not talk to the hero.
void Event_San_013() { Say("13,/B0/C255　哼，我跟你沒什麼好說的。"); }

// Hagen, not yet known again.
void Event_San_015() { Say("18,/B0/C255　…"); }

// A locked door.
void Event_San_021() { Say("20,/B0/C255　/n                           << 被鎖上了。>>"); }

void Event_San_018() { Play_Hagen_Scene(HAGEN_COPIES[0]); }
void Event_San_019() { Play_Hagen_Scene(HAGEN_COPIES[1]); }
void Event_San_020() { Play_Hagen_Scene(HAGEN_COPIES[2]); }

// The chief's tent: the fight for the creature at step 38, a plain way in
// afterwards.
void Event_San_181() {
    const int step = g_story[0];
    if (step == 38) {
        Play_The_Chief();
    } else if (step >= 39) {
        San_Exit("Map\\SAN.MI2", "Map\\SAN.MAP", "Map\\INB-3.COL", "C0 e0 X51 Y60");
    }
}

void Event_San_220() { Hear_The_Sound("C0 E0 D1 SD1"); }
void Event_San_221() { Hear_The_Sound("C0 E0 WR1 SR1"); }
