// Ensier's story scenes: the party comes in from the coast, hears of Namir,
// meets her by night under the landlady's eyes, hears the landlady's story,
// takes Namir along at the coast, and learns the news from home after the
// landlady's death. Each scene runs at its own step and ends by raising it.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/camp.h"
#include "scripts/ensier.h"
#include "scripts/ensier_shared.h"

namespace {

void Make_Camp() {
    Enter_Camp_Map();
    Run_Camp_Script();
}

void Empty_Box() { Say("30,"); }

constexpr const char* COAST_ENCOUNTERS = "40 40 34";

// The way out to the coast, as every day but the story's own.
void Out_To_Coast() {
    Ensier_Coast_Files("Map\\he1.MAP");
    Place_Cast_Faded("C0 e0 X21 Y232 d2");
    Set_Encounters(COAST_ENCOUNTERS);
    Set_Camp_Allowed("1");
}

bool Plain_Way_Out(int step) { return step <= 59 || (step >= 61 && step <= 63) || step >= 66; }

// Where everyone stands in the landlady's house, by the side the hero
// speaks to her from.
struct HouseVariant {
    const char* landlady;
    const char* hiram;
    const char* rita;
    const char* hero;
    const char* hiram_leaves;
    const char* rita_leaves;
    const char* ask;  // the hero's request, as he faces her
};

const HouseVariant HOUSE_VARIANTS[4] = {
    // facing 0 (up-left)
    {"C11 e35 D3", "C1 e1 X18 Y108 D2", "C2 e2 X19 Y109 D1", "C0 e0 X21 Y108 D1", "C1 E1 WR1",
     "C2 E2 U1", "0,/B0/C255　老闆娘，請妳告訴我們吧。"},
    // facing 1 (up-right)
    {"C11 e35 D4", "C1 e1 X18 Y106 D3", "C2 e2 X20 Y108 D1", "C0 e0 X19 Y108 D2", "C1 E1 D1 WR1",
     "C2 E2 D1 L1", "0,/B0/C255　老闆娘，可以告訴我們嗎？"},
    // facing 2 (down-right)
    {"C11 e35 D1", "C1 e1 X18 Y108 D2", "C2 e2 X17 Y107 D2", "C0 e0 X19 Y106 D3", "C1 E1 L1",
     "C2 E2 U1", "0,/B0/C255　拜託妳，告訴我們吧。"},
    // facing 3 (down-left)
    {"C11 e35 D2", "C1 e1 X18 Y106 D3", "C2 e2 X20 Y108 D1", "C0 e0 X21 Y106 D4", "C1 E1 SR2",
     "C2 E2 U1 L1", "0,/B0/C255　請妳把事情告訴我們，好嗎？"},
};

void Interior_Memory_Files() {
    Set_Mi2_File("Map\\heI.MI2");
    Set_Map_File("Map\\heI.MAP");
    Set_Col_File("Map\\INI1.COL");
}

// Back in the house after a memory.
void Back_In_House(const HouseVariant& v) {
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Interior_Memory_Files();
    Place_Cast(v.hiram);
    Place_Cast(v.rita);
    Place_Cast(v.landlady);
    Place_Cast(v.hero);
    Fade_In_Map_Pal();
}

void Landlady_Begins(const HouseVariant& v) {
    Play_Cd_Track("100");
    Place_Cast(v.landlady);
    Say("24,/B0/C255　…");
    Place_Cast(v.hiram);
    Place_Cast(v.rita);
    Say("1,/B0/C255　老闆娘，我們有些事想請教妳。");
    Say("24,/B0/C255　…");
    Say("2,/B0/C255　大家都說這裡鬧鬼，那到底是怎麼一回事？");
    Say("24,/B0/C255　…");
    Say(v.ask);
    Say("24,/B0/C255　……我的兒子，三個月前死了。");
    Empty_Box();
}

// The son at home, before he goes out to the swing.
void First_Memory() {
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Interior_Memory_Files();
    Play_Cd_Track("100");
    Place_Cast("C11 e35 D4");
    Place_Cast("C10 e34 X18 Y108 D2");
    Place_Cast("C0 e0 X20 Y109");
    Fade_In_Map_Pal_Grey();
    Say("26,/B0/C255　媽媽，我要去外面玩盪鞦韆！");
    Say("24,/B0/C255　要小心一點喔。");
    Say("26,/B0/C255　知道了啦！");
    Say("24,/B0/C255　早點回來吃飯喔。");
    Empty_Box();
}

// The son runs to the swing in front of the house.
void Second_Memory() {
    Fade_Out_Map_Pal();
    Ensier_Village_Files();
    Place_Cast("C15 e15 X33 Y87 D4");
    Place_Cast("C0 e0 X35 Y89");
    Fade_In_Map_Pal_Grey();
    Ensier_Walk_Together("C0 E0 D7 L1 D2 L2", "C15 E15 D7 L1 D2 L2");
    Play_Cd_Track("100");
    Say("25,/B0/C255　嘿咻！盪高一點，再高一點！");
    Empty_Box();
}

void After_Second_Memory() {
    Say("24,/B0/C255　那天……鞦韆的繩子斷了。");
    Say("24,/B0/C255　（點點頭）");
    Say("2,/B0/C255　怎麼會……！");
    Say("1,/B0/C255　那後來呢？");
    Say("24,/B0/C255　兩天以後，一個叫做娜米爾的女人出現了。");
    Empty_Box();
}

// The village crowding round Namir, the landlady left alone.
void Third_Memory() {
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Ensier_Village_Files();
    Play_Cd_Track("100");
    Place_Cast("C4 e4 X62 Y144");
    Place_Cast("C21 e32 X62 Y140");
    Place_Cast("C17 e33 X66 Y144");
    Place_Cast("C11 e26 X61 Y147");
    Place_Cast("C24 e30 X64 Y144");
    Place_Cast("C16 e27 X66 Y148");
    Place_Cast("C14 e14 X53 Y138 D3");
    Place_Cast("C18 e18 X0 Y0");
    Place_Cast("C0 e0 X62 Y148");
    Fade_In_Map_Pal_Grey();
    Say("10,/B0/C255　哇，她的衣服好漂亮喔！");
    Say("14,/B0/C255　她長得好美，簡直像仙女一樣。");
    Say("16,/B0/C255　我也想變得跟她一樣漂亮！");
    Say("14,/B0/C255　聽說她還會用魔法呢。");
    Empty_Box();
}

void After_Third_Memory(const HouseVariant& v) {
    Say("24,/B0/C255　從那天起，大家的目光都被娜米爾吸引走了。");
    Say("2,/B0/C255　……");
    Say("1,/B0/C255　所以妳才開始恨她嗎？");
    Say("24,/B0/C255　她明明知道我的事，/N卻表現得好像這個村子是她的一樣。");
    Say("0,/B0/C255　所以妳希望娜米爾離開這裡……");
    Say("24,/B0/C255　（點點頭）");
    Say("2,/B0/C255　……");
    Ensier_Walk_Together(v.hiram_leaves, v.rita_leaves);
    Place_Cast("C1 e1 X0 Y0");
    Place_Cast("C2 e2 X0 Y0");
    Place_Cast("C11 e35 D3");
    Add_Story_Var("STORY00+1");
}

void Night_Talk_By_The_Sea() {
    Say("2,/B0/C255　聽說娜米爾只有晚上才會出來。");
    Say("1,/B0/C255　那我們就等到晚上吧。");
    Say("2,/B0/C255　在那之前要做什麼呢？");
    Say("0,/B0/C255　就看看海吧。");
}

void Meeting_Namir() {
    Say("0,/B0/C255　妳好，我叫希安，他們是我的同伴。");
    Say("1,/B0/C255　我是西嵐，她是麗塔。");
    Say("2,/B0/C255　我們需要妳的魔法，請妳幫幫我們。");
    Say("4,/B0/C255　我是娜米爾。你們找我有什麼事？");
    Say("0,/B0/C255　我們之中有一個人是魔族，/N我們必須到魔族的洞窟去和他談談。");
    Say("1,/B0/C255　沒有魔法的話，我們什麼也做不到。");
    Say("4,/B0/C255　我明白你們的意思了……");
    Say("4,/B0/C255　可是……讓我再想一想。");
}

}  // namespace

// A young man: Namir walks out every night.
void Event_Ensier_030() {
    const int step = g_story[0];
    if (step == 56) {
        Say("20,/B0/C255　有個叫娜米爾的女人，每天晚上都會出來散步喔。");
        Add_Story_Var("STORY00+1");
    } else if (step >= 57) {
        Say("20,/B0/C255　天上的烏雲越來越多了……");
    }
}

// The landlady at home: her son's death and Namir's coming.
void Event_Ensier_035() {
    const int step = g_story[0];
    if (step >= 60) {
        Say("24,/B0/C255　…");
        return;
    }
    if (step != 59) return;
    int facing = g_talk_dir;
    if (facing < 0 || facing > 3) facing = 0;
    const HouseVariant& v = HOUSE_VARIANTS[facing];
    Landlady_Begins(v);
    First_Memory();
    Second_Memory();
    Back_In_House(v);
    After_Second_Memory();
    Third_Memory();
    Back_In_House(v);
    After_Third_Memory(v);
}

// A wife in the restaurant: the honeymooners stay away; later the news from
// home.
void Event_Ensier_043() {
    const int step = g_story[0];
    if (step <= 63) {
        Say("17,/B0/C255　打仗的時候，根本就沒有人來這裡度蜜月。");
    } else if (step == 64) {
        Say("17,/B0/C255　聽說愛爾蘭村已經重建好了，/N礦村的另一邊還有一個新的信仰社區呢。");
        Add_Story_Var("STORY00+1");
    } else {
        Say("17,/B0/C255　聽說愛爾蘭村已經重建好了，/N礦村的另一邊還有一個新的信仰社區呢。");
    }
}

// The night by the sea: the party meets Namir, and the landlady watches.
void Event_Ensier_046() {
    if (g_story[0] != 57) return;
    Ensier_Walk("C0 E0 l4 U1 l1 sl1");
    Place_Cast("C1 e1 X40 Y96 d3");
    Place_Cast("C2 e2 X42 Y96 d4");
    Night_Talk_By_The_Sea();
    Ensier_Walk_Together("C1 E1 wr1", "C2 E2 d1");
    Place_Cast("C1 e1 X0 Y0");
    Place_Cast("C2 e2 X0 Y0");
    Ensier_Walk("C0 E0 wr2");
    Play_Cd_Track("100");
    Fade_Out_Map_Pal();
    Say("30,/B0/C255　<<那一天晚上>>");
    Set_Hero_Visible(0);
    Place_Cast("C16 e16 X0 Y0");
    Place_Cast("C18 e18 X0 Y0");
    Place_Cast("C17 e33 X0 Y0");
    Place_Cast("C21 e32 X0 Y0");
    Place_Cast("C11 e11 X0 Y0");
    Place_Cast("C4 e4 X62 Y148");
    Place_Cast("C2 e2 X72 Y128 D4");
    Place_Cast("C0 e0 X67 Y144 d3");
    Fade_In_Map_Pal_Dark();
    Ensier_Walk("C2 E2 D3");
    Say("2,/B0/C255　你們看，她就在那裡！");
    Ensier_Walk("C2 E2 U4");
    Place_Cast("C2 e2 X0 Y0");
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Place_Cast("C0 e0 X74 Y125 d4");
    Fade_In_Map_Pal_Dark();
    Ensier_Walk("C0 E0 D2 WR1 D2 WR1 D7 WR2 D3 WR1 D2 WR2 D1 SL1");
    Place_Cast("C1 e1 X64 Y148 D1");
    Place_Cast("C2 e2 X62 Y150 D1");
    Meeting_Namir();
    Place_Cast("C14 e14 X53 Y138 D3");
    Ensier_Walk("C14 E14 WR2 SR1");
    Say("13,/B0/C255　……");
    Say("4,/B0/C255　……我們換個地方再說吧。");
    Empty_Box();
    Fade_Out_Map_Pal();
    Place_Cast("C0 e0 X17 Y48 d4");
    Add_Story_Var("STORY00+1");
    Make_Camp();
}

// The way from the coast into the village: the view over the village on the
// party's arrival, then a plain way in.
void Event_Ensier_181() {
    const int step = g_story[0];
    if (step == 55) {
        Ensier_Village_Files();
        Fade_Out_Map_Pal();
        Set_Hero_Visible(0);
        Place_Cast("C0 e0 X46 Y103 d3");
        Fade_In_Map_Pal();
        Ensier_Walk("C0 E0 WR37 SR1");
        Fade_Out_Map_Pal();
        Set_Hero_Visible(1);
        Place_Cast("C0 e0 X15 Y46 d3");
        Fade_In_Map_Pal();
        Set_Encounters("0");
        Set_Camp_Allowed("0");
        Add_Story_Var("STORY00+1");
    } else if (step >= 56) {
        Play_Wave_Cmd("wav\\003.WAV");
        Ensier_Village_Files();
        Place_Cast_Faded("C0 e0 X15 Y46 d3");
        Set_Encounters("0");
        Set_Camp_Allowed("0");
    }
}

// The way out to the coast: Namir joins there; after the landlady's death
// Rita holds the party back once, then the party makes camp on the shore.
void Event_Ensier_182() {
    const int step = g_story[0];
    if (step == 60) {
        Out_To_Coast();
        Ensier_Walk("C0 E0 U7 SU1");
        Add_Story_Var("STORY00+1");
        Set_Story_Var("FRIEND03=1");
        Make_Camp();
        // The camp has moved the story on: the way out runs once more.
        if (Plain_Way_Out(g_story[0])) Out_To_Coast();
    } else if (step == 64) {
        Say("2,/B0/C255　我們應該先去找娜米爾才對。");
        Ensier_Walk("C0 E0 WR1 SR1");
    } else if (step == 65) {
        Fade_Out_Map_Pal();
        Ensier_Coast_Files("Map\\he1.MAP");
        Place_Cast("C0 e0 X80 Y191 d2");
        Set_Encounters(COAST_ENCOUNTERS);
        Set_Camp_Allowed("1");
        Add_Story_Var("STORY00+1");
        Make_Camp();
    } else if (Plain_Way_Out(step)) {
        Out_To_Coast();
    }
}
