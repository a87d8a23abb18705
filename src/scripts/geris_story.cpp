// Geris's story scenes, step by step: the nameless girl on the road, the
// village and the elder, the way to the base, the gate, the alarm, the
// commander, the escape and the next morning. Each scene runs at its own
// step and ends by raising it.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/geris.h"
#include "scripts/geris_shared.h"

namespace {

constexpr const char* WILDS_ENCOUNTERS = "93 61 71 74 85";

void Park_Companions() {
    Place_Cast("C1 e1 X0 Y0");
    Place_Cast("C2 e2 X0 Y0");
}

// On the road from Laconia: the girl walks up to the party. The cells differ
// only by where Hiram stands and by the three paths.
struct RoadMeeting {
    const char* hiram;
    const char* hero_path;
    const char* hiram_path;
    const char* rita_path;
};

void Meet_Rita(const RoadMeeting& m) {
    if (g_story[0] != 24) return;
    Place_Cast(m.hiram);
    Place_Cast("C2 e2 X52 Y175 d4");
    Set_Npc_Path("N2");
    Queue_Cast_Path(m.hero_path);
    Queue_Cast_Path(m.hiram_path);
    Queue_Cast_Path(m.rita_path);
    Play_Cast_Paths("");
    Say("1,/B0/C255　喂，前面那個女孩子，一個人在這種荒郊野外做什麼？");
    Say("15,/B0/C255　……你們是從拉寇尼亞來的？");
    Say("0,/B0/C255　是啊，我們正要往東邊去。");
    Say("15,/B0/C255　哼，拉寇尼亞的人全都是笨蛋。");
    Say("1,/B0/C255　什麼？妳這個人怎麼一開口就罵人！");
    Say("0,/B0/C255　西嵐，算了。妳一個人走在這裡不危險嗎？");
    Say("15,/B0/C255　……我要回村子去，可是路上到處都是抗爭軍的人。");
    Say("0,/B0/C255　那就跟我們一起走吧，人多比較安全。");
    Set_Story_Var("FRIEND02=1");
    Set_Encounters(WILDS_ENCOUNTERS);
    Add_Story_Var("STORY00+1");
    Geris_Camp();
    Place_Cast("C2 e2 X0 Y0");
}

// Into the village: the two companions beside the hero, Rita's idea.
void Arrive_In_Village(const char* hiram, const char* rita, const char* hiram_walk) {
    if (g_story[0] != 26) return;
    Place_Cast(hiram);
    Place_Cast(rita);
    Set_Npc_Path("N2");
    Say("2,/B0/C255　這裡就是教練社區了。我們先到處打聽一下消息吧。");
    Say("1,/B0/C255　也好，先弄清楚抗爭軍的情形再說。");
    Geris_Walk(hiram_walk);
    Place_Cast("C1 e1 X0 Y0");
    Geris_Walk("C2 E2 wu1");
    Place_Cast("C2 e2 X0 Y0");
    Add_Story_Var("STORY00+1");
}

// Leaving before the party has asked around: Rita stops the hero.
void Too_Early(const char* rita) {
    if (g_story[0] != 27) return;
    Set_Npc_Path("N2");
    Geris_Walk("C0 E0 wu1 su1");
    Place_Cast(rita);
    Say("2,/B0/C255　等一下，我們不是說好要先打聽消息的嗎？");
    Geris_Walk("C2 E2 wd1");
    Place_Cast("C2 e2 X0 Y0");
}

// Setting out for the base: a plan first, then the night before it.
void Set_Out(const char* hero_path) {
    if (g_story[0] != 28) return;
    Set_Npc_Path("N2");
    Geris_Walk(hero_path);
    Place_Cast("C2 e2 X82 Y94 d1");
    Place_Cast("C1 e1 X80 Y94 d2");
    Say("2,/B0/C255　抗爭軍的基地就在這附近了。");
    Say("1,/B0/C255　先別急著衝進去，我們得先想好計畫。");
    Say("0,/B0/C255　嗯，就這麼辦。");
    Geris_Walk("C2 E2 L1");
    Geris_Walk("C1 E1 U1");
    Park_Companions();
    Fade_Out_Map_Pal();
    Geris_Load("Map\\HANGW.MI2", "Map\\HANGW.MAP", "Map\\HANG.COL");
    Place_Cast("C0 e0 X85 Y84 D4");
    Add_Story_Var("STORY00+1");
    Geris_Camp();
}

}  // namespace

// The nameless girl before she joins.
void Event_Geris_002() {
    if (g_story[0] != 24) return;
    Say("15,/B0/C255　怎麼辦才好呢……");
}

// The elder: the army's beasts, then the companions' remarks.
void Event_Geris_013() {
    const int step = g_story[0];
    if (step == 27) {
        Say("14,/B0/C255　抗爭軍佔據了這裡以後，就逼著村裡的人替他們訓練野獸，/"
            "N大家都苦不堪言啊。");
        if (g_talk_dir != 2) {
            if (g_talk_dir == 1) Geris_Walk("C0 E0 wr2 wd3 sd1");
            if (g_talk_dir == 0) Geris_Walk("C0 E0 wr1 wd4 sd1");
            if (g_talk_dir == 3) Geris_Walk("C0 E0 wr2 wd5 sd1");
            Place_Cast("C1 e1 X86 Y90 d1");
            Place_Cast("C2 e2 X84 Y90 d2");
            Set_Npc_Path("N2");
            Say("1,/B0/C255　這位老爺爺就是長老嗎？");
            Say("2,/B0/C255　嗯，他就是長老。");
            Say("1,/B0/C255　難怪村子會變成這個樣子。");
            Geris_Walk("C1 E1 wl1");
            Geris_Walk("C2 E2 wu1");
            Park_Companions();
        }
        Add_Story_Var("STORY00+1");
    } else if (step == 28) {
        Say("14,/B0/C255　抗爭軍把村裡的人當成馴獸的工具，真是太過分了。");
    } else if (step >= 37 && step <= 39) {
        Say("14,/B0/C255　多虧了你們，村子才得救了。真是謝謝你們。");
    } else if (step >= 40) {
        Say("14,/B0/C255　村子總算又恢復平靜了。");
    }
}

void Event_Geris_041() { Arrive_In_Village("C1 e1 X96 Y44 d3", "C2 e2 X96 Y46 d2", "C1 E1 wr1"); }
void Event_Geris_042() { Arrive_In_Village("C1 e1 X95 Y43 d3", "C2 e2 X95 Y45 d2", "C1 E1 wr1"); }
void Event_Geris_043() { Arrive_In_Village("C1 e1 X94 Y42 d3", "C2 e2 X94 Y44 d2", "C1 E1 wr1"); }
void Event_Geris_044() { Arrive_In_Village("C1 e1 X93 Y41 d3", "C2 e2 X93 Y43 d2", "C1 E1 wr1"); }
void Event_Geris_045() { Arrive_In_Village("C1 e1 X94 Y42", "C2 e2 X92 Y42 d2", "C1 E1 wl1"); }

void Event_Geris_046() { Too_Early("C2 e2 X51 Y85 d4"); }
void Event_Geris_047() { Too_Early("C2 e2 X52 Y86 d4"); }
void Event_Geris_048() { Too_Early("C2 e2 X53 Y87 d4"); }
void Event_Geris_049() { Too_Early("C2 e2 X54 Y88 d4"); }
void Event_Geris_050() { Too_Early("C2 e2 X55 Y89 d4"); }
void Event_Geris_051() { Too_Early("C2 e2 X56 Y90 d4"); }

// The path into the base: the plan at the gate, then only the way in.
void Event_Geris_058() {
    const int step = g_story[0];
    if (step < 30) return;
    Geris_Load("Map\\HANG.MI2", "Map\\HANG.MAP", "Map\\HANG.COL");
    Set_Camp_Allowed("0");
    Set_Encounters("0");
    Place_Cast_Faded("C0 e0 X98 Y135 D1");
    if (step != 30) return;
    Geris_Walk("C0 E0 U3 SL1");
    Place_Cast("C1 e1 X98 Y132 D2");
    Place_Cast("C2 e2 X99 Y133 D2");
    Say("2,/B0/C255　門口的守衛很森嚴喔。");
    Say("2,/B0/C255　騎士團長就在最大的那座帳篷裡。");
    Say("1,/B0/C255　那我們就直接攻進去吧。");
    Say("0,/B0/C255　就這樣？");
    Say("1,/B0/C255　沒錯，就這樣。");
    Say("2,/B0/C255　計畫越簡單越好嘛。");
    Geris_Walk_Together("C2 E2 U1", "C1 E1 WR1 U1");
    Park_Companions();
    Geris_Walk("C0 E0 D3 SL1");
    Add_Story_Var("STORY00+1");
}

// Out of the base: a plain exit until the escape, then the night in the
// wilds, on every pass from then on.
void Event_Geris_059() {
    if (g_story[0] <= 34) {
        Geris_Load("Map\\HANGW.MI2", "Map\\HANGW.MAP", "Map\\HANG.COL");
        Set_Camp_Allowed("1");
        Set_Encounters(WILDS_ENCOUNTERS);
        Place_Cast_Faded("C0 e0 X33 Y186 D2");
        return;
    }
    Geris_Load("Map\\HANGW.MI2", "Map\\HANGW-1.MAP", "Map\\HANG.COL");
    Set_Camp_Allowed("1");
    Set_Encounters(WILDS_ENCOUNTERS);
    Place_Cast_Faded("C0 e0 X18 Y151 D2");
    Geris_Walk("C0 E0 U5 SD1");
    Place_Cast("C2 e2 X21 Y147 D2");
    Place_Cast("C1 e1 X23 Y147");
    Say("1,/B0/C255　呼……已經逃到這裡了。");
    Say("2,/B0/C255　大家都餓了吧，先吃點東西再走。");
    Say("0,/B0/C255　嗯，就這麼辦。");
    Geris_Walk_Together("C2 E2 U1", "C1 E1 L1");
    Park_Companions();
    Add_Story_Var("STORY00+1");
    Geris_Camp();
}

void Event_Geris_060() { Set_Out("C0 E0 wR2 D2 WR3 D1 sD1"); }
void Event_Geris_061() { Set_Out("C0 E0 wR1 D1 WR1 D2 WR3 D1 sD1"); }
void Event_Geris_062() { Set_Out("C0 E0 wR2 D1 WR3 D1 sD1"); }

// The commander's tent: his words and his battle, then only the way in.
void Event_Geris_065() {
    const int step = g_story[0];
    if (step < 33) return;
    Geris_Load("Map\\HANI.MI2", "Map\\HANI2.MAP", "Map\\HA4.COL");
    Place_Cast_Faded("C0 e0 X64 Y43");
    Set_Encounters("0");
    if (step != 33) return;
    Geris_Walk("C0 E0 L3 sl1");
    g_war = 13;
    Say("19,/B0/C255　哼，玩具和動物的村子也敢來找麻煩？");
    Say("19,/B0/C255　政府早已和惡魔勾結，能與之對抗的只有我們抗爭軍！");
    Say("19,/B0/C255　既然來了，就讓我看看你們有多少本事吧！");
    Place_Cast("c11 e171 d2");
    Geris_Walk("C11 E171 WR4");
    if (!Geris_Battle("76")) return;
    Place_Cast("c11 e171 x0 y0");
    Add_Story_Var("STORY00+1");
}

// Leaving the tents: the flight, then only the way out.
void Event_Geris_066() {
    const int step = g_story[0];
    if (step < 34) return;
    Geris_Load("Map\\HANG.MI2", "Map\\HANG.MAP", "Map\\HANG.COL");
    Place_Cast_Faded("C0 e0 X38 Y53");
    Set_Encounters("78 77");
    if (step != 34) return;
    Geris_Walk("C0 E0 WR4 D2 sD1");
    Place_Cast("C1 e1 X38 Y60 D2");
    Place_Cast("C2 e2 X40 Y60");
    Say("1,/B0/C255　接下來怎麼辦？");
    Say("2,/B0/C255　先逃出去再說！");
    Geris_Walk_Together("C1 E1 u1", "C2 E2 l1");
    Park_Companions();
    Add_Story_Var("STORY00+1");
}

// The commander's forward sentries.
void Event_Geris_210() {
    if (g_story[0] != 32) return;
    Say("16,/B0/C255　站住！什麼人！");
    if (!Geris_Battle("78 78")) return;
    Geris_Park(13, 169);
    Geris_Park(13, 170);
    Add_Story_Var("STORY00+1");
}

// The next morning: the report to the elder and the way on to the plain.
void Event_Geris_222() {
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Geris_Load("MAP\\Copper1.MI2", "MAP\\Copper1.MAP", "MAP\\Copper1.COL");
    Place_Cast("C0 E0 X44 Y97");
    Fade_In_Map_Pal();
    Say("24,/B0/C255　第二天早上，三人回到村子，/N向長老報告了騎士團長被打倒的消息。");
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Geris_Load("Map\\Gs.MI2", "Map\\Gs.MAP", "Map\\F1.COL");
    Place_Cast("C0 e0 X52 Y91 d4");
    Fade_In_Map_Pal();
    Set_Encounters("0");
    Geris_Walk("C0 E0 d10 Sr1");
    Place_Cast("C1 e1 X40 Y102 D2");
    Place_Cast("C2 e2 X42 Y102");
    Say("1,/B0/C255　好了，接下來要去哪裡呢？");
    Say("0,/B0/C255　我有一封信，必須送到大平原去。");
    Say("1,/B0/C255　大平原？那可遠了。");
    Say("2,/B0/C255　大平原……那裡是我的故鄉。");
    Say("0,/B0/C255　麗塔的故鄉？");
    Say("2,/B0/C255　嗯。我也好久沒回去了，我跟你們一起去吧。");
    Say("1,/B0/C255　有麗塔帶路就放心多了。");
    Say("0,/B0/C255　要怎麼走才能到大平原？");
    Say("2,/B0/C255　從這裡往東南方走，翻過那邊的山就到了。");
    Say("1,/B0/C255　又要爬山啊……");
    Say("2,/B0/C255　不想走的話，你可以留在這裡喔。");
    Say("1,/B0/C255　誰、誰說我不想走了！出發吧！");
    Geris_Walk_Together("C1 E1 U1", "C2 E2 L1");
    Park_Companions();
    Set_Camp_Allowed("0");
    Set_Encounters("0");
    Add_Story_Var("STORY00+1");
}

// The gate guards, then the alarm in the commander's tent.
void Event_Geris_250() {
    if (g_story[0] != 31) return;
    Say("16,/B0/C255　什麼人！竟敢闖進抗爭軍的基地！");
    if (!Geris_Battle("78 78")) return;
    Geris_Park(13, 150);
    Geris_Park(13, 147);
    Fade_Out_Map_Pal();
    Geris_Load("Map\\HANI.MI2", "Map\\HANI2.MAP", "Map\\HA4.COL");
    Set_Hero_Visible(0);
    Place_Cast("C13 e175 X58 Y37");
    Place_Cast("C0 e0 X57 Y36");
    Fade_In_Map_Pal();
    Say("21,/B0/C255　報告團長！基地被人發現了，守門的弟兄都被打倒了！");
    Say("19,/B0/C255　什麼？馬上給我找出敵人，格殺勿論！");
    Say("21,/B0/C255　是！");
    Geris_Load("Map\\HANG.MI2", "Map\\HANG.MAP", "Map\\HANG.COL");
    Set_Hero_Visible(1);
    Geris_Park(13, 150);
    Geris_Park(13, 147);
    Place_Cast_Faded("C0 e0 X87 Y120 D1");
    Add_Story_Var("STORY00+1");
}

void Event_Geris_251() {
    Meet_Rita(
        {"C1 e1 X24 Y198 d2", "C0 E0 su7 u24 wr2 u2 sr1", "C1 E1 u22 wr2 u2 su10", "C2 E2 sd36"});
}
void Event_Geris_252() {
    Meet_Rita(
        {"C1 e1 X24 Y198 d2", "C0 E0 su7 u24 wr1 u2 sr1", "C1 E1 u22 wr2 u2 su10", "C2 E2 sd36"});
}
void Event_Geris_253() {
    Meet_Rita({"C1 e1 X26 Y200 d2", "C0 E0 su7 u25 su1", "C1 E1 u24 su9", "C2 E2 sd33"});
}
void Event_Geris_254() {
    Meet_Rita({"C1 e1 X26 Y200 d2", "C0 E0 su7 u26 sr1", "C1 E1 u24 su10", "C2 E2 sd34"});
}
void Event_Geris_255() {
    Meet_Rita({"C1 e1 X26 Y200 d2", "C0 E0 su7 u24 wr1 u1 su1", "C1 E1 u24 su10", "C2 E2 sd34"});
}
