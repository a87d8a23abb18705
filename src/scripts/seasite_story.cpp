// Seasite's story scenes, steps 15 to 20: the toy seller, the stranger
// running into the park, the zoo director's request, the way to the
// sanctuary and the poachers' ambush; then the two reward scenes of step 24,
// the ship and the save point.
#include <cstdio>

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/seasite.h"
#include "scripts/seasite_shared.h"

namespace {

constexpr const char* ZOO_TILES = "MAP\\SEASITE2.MI2";
constexpr const char* ZOO_LAYERS = "MAP\\SEASITE2.MAP";
constexpr const char* INTERIOR_TILES = "MAP\\SEASITE1.MI2";
constexpr const char* INTERIOR_LAYERS = "MAP\\SEASITE1.MAP";
constexpr const char* SANCTUARY_TILES = "MAP\\donx.MI2";
constexpr const char* SANCTUARY_PALETTE = "MAP\\seasite2.COL";

void Poacher_Lines(const char* leader_bank, const char* follower_bank) {
    char line[64];
    for (int gait = 0; gait < 2; ++gait) {
        std::snprintf(line, sizeof line, "N%s E19 S%d A%d FSpr\\SEASITE\\HUNTER1.SPR", leader_bank,
                      gait, gait);
        Load_Npc_Sprite_Cmd(line);
    }
    for (int gait = 0; gait < 2; ++gait) {
        std::snprintf(line, sizeof line, "N%s E20 S%d A%d FSpr\\SEASITE\\HUNTER2.SPR",
                      follower_bank, gait, gait);
        Load_Npc_Sprite_Cmd(line);
    }
}

// The zoo boy in the park, standing or on his walk.
void Zoo_Boy(const char* route) {
    Load_Npc_Sprite_Cmd("N28 E63 S0 A0 FSpr\\SEASITE\\ANN.SPR");
    Load_Npc_Sprite_Cmd("N28 E63 S1 A1 FSpr\\SEASITE\\ANN.SPR");
    Set_Npc_Path(route);
}

// One of the four views of the poachers on the monitor: the hidden hero is
// the camera.
void Monitor_View(const char* camera) {
    Fade_Out_Map_Pal();
    Place_Cast(camera);
    Fade_In_Map_Pal_Dark();
}

// What differs between the ambush's two trigger cells.
struct AmbushCell {
    const char* hiram_place;
    const char* hiram_walk;
    const char* hero_path;
    const char* hiram_path;
    const char* certificate;
    const char* joined;
};

const AmbushCell AMBUSH_WEST = {
    "C1 E1 X53 Y190",
    "C1 E1 l3 d1 l1 sd1",
    "C0 E0 U1 WR1 U1 WR5",
    "C1 E1 WR8",
    "30,/B0/C255　得到了拘捕盜獵者的 <<證明書>>。",
    "30,/B0/C255　/n      <<西嵐變同伴。>>",
};
const AmbushCell AMBUSH_EAST = {
    "C1 E1 X56 Y193",
    "C1 E1 u8 sr1",
    "C0 E0 L3 D5",
    "C1 E1 D8",
    "30,/B0/C255　/n得到了拘捕盜獵者的 <<證明書>>。",
    "30,/B0/C255　/n <<西嵐變同伴。>>",
};

// The night at the sanctuary, the poacher battle, and the morning after at
// the zoo: Hiram joins and camping becomes possible.
void Ambush(const AmbushCell& cell) {
    if (g_story[0] != 19) return;
    Load_Npc_Sprite_Cmd("N1 E1 S0 A0 FSpr\\SEASITE\\ZHIRAM.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S1 A1 FSpr\\SEASITE\\ZHIRAM.SPR");
    Place_Cast(cell.hiram_place);
    Set_Npc_Path("N1");
    Seasite_Walk(cell.hiram_walk);
    Say("1,/B0/C255　咦？你怎麼會在這裡？");
    Say("0,/B0/C255　我是來抓盜獵者的。");
    Say("1,/B0/C255　這麼巧，我也是。");
    Say("0,/B0/C255　……");
    Say("1,/B0/C255　那我們一起埋伏在這裡吧。/N等他們一出現，就衝出去抓人！");
    Say("0,/B0/C255　好。");
    Seasite_Walk_Together(cell.hero_path, cell.hiram_path);

    // The poachers arrive in the dark.
    Fade_Out_Map_Pal();
    Seasite_Triple(SANCTUARY_TILES, "MAP\\dony.MAP", SANCTUARY_PALETTE);
    Seasite_Track("100");
    Poacher_Lines("30", "31");
    Set_Hero_Visible(0);
    Place_Cast("C30 E19 X56 Y193 D1");
    Place_Cast("C31 E20 X58 Y193 D1");
    Place_Cast("C0 e0 X57 Y188");
    Fade_In_Map_Pal_Dark();
    Say("16,/B0/C255　今晚就動手。抓到之後，在水池那邊會合。");
    Say("17,/B0/C255　是，老大！");
    Seasite_Walk_Together("C30 E19 D1 L5", "C31 E20 WR1 U5");

    // The two lie in wait in the keepers' hut.
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Seasite_Triple(SANCTUARY_TILES, "MAP\\donx-1.MAP", SANCTUARY_PALETTE);
    Seasite_Track("100");
    Seasite_Sanctuary_Actors();
    Poacher_Lines("30", "31");
    Place_Cast("C30 e19 X22 Y213 d1");
    Place_Cast("C31 e20 X108 Y223 d1");
    Place_Cast("C1 e1 X61 Y218 d1");
    Place_Cast("C0 e0 X60 Y217 d3");
    Fade_In_Map_Pal_Dark();
    Say("1,/B0/C255　喂，你想睡了嗎？");
    Say("0,/B0/C255　不會。");

    Fade_Out_Map_Pal();
    Place_Cast("C1 e1 X60 Y213 d2");
    Place_Cast("C0 e0 X58 Y216 d1");
    Fade_In_Map_Pal_Dark();
    Say("1,/B0/C255　快看監視器！有人闖進來了。");
    Say("0,/B0/C255　是盜獵者。");
    Seasite_Track("25");

    // What the monitor shows.
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Place_Cast("C0 e0 X103 Y222");
    Fade_In_Map_Pal_Dark();
    Seasite_Walk("C31 E20 l3");
    Fade_Out_Map_Pal();
    Place_Cast("C31 e20 X68 Y187");
    Place_Cast("C0 e0 X29 Y208");
    Fade_In_Map_Pal_Dark();
    Seasite_Walk("C30 E19 u9 l1 u5");
    Monitor_View("C0 e0 X42 Y195");
    Seasite_Walk("C30 E19 l1 u2 l1 u4 wr2 u2");
    Monitor_View("C0 e0 X56 Y181");
    Seasite_Walk_Together("C30 E19 u2 wr2 u4", "C31 E20 l2 d4 l2");
    Say("16,/B0/C255　找到了，就是那隻。");
    Say("17,/B0/C255　嘿嘿，這次可以賣個好價錢。");

    // The countdown.
    Place_Cast("C1 e1 X59 Y198 d1");
    Place_Cast("C0 e0 X56 Y199 d2");
    Set_Hero_Visible(1);
    Say("1,/B0/C255　我數到三，就一起衝出去。");
    Say("1,/B0/C255　一……二……");
    Say("0,/B0/C255　（希安點點頭，握緊了劍。）");
    Say("1,/B0/C255　三！");
    Seasite_Walk_Together("C0 E0 u1", "C1 E1 l1");

    Set_Story_Var("FRIEND01=1");
    g_war = 11;
    Start_Battle("59 67");
    if (g_field_run == 0) return;

    // The poachers caught.
    Seasite_Track("100");
    Fade_Out_Map_Pal();
    Seasite_Triple(SANCTUARY_TILES, "MAP\\donx.MAP", SANCTUARY_PALETTE);
    Seasite_Track("100");
    Poacher_Lines("30", "31");
    Place_Cast("C30 e19 X55 Y188");
    Place_Cast("C31 e20 X57 Y188");
    Place_Cast("C1 e1 X58 Y191 d1");
    Place_Cast("C0 e0 X55 Y191 d2");
    Fade_In_Map_Pal_Dark();
    Queue_Cast_Path_Frames("C0 E0 su1");
    Queue_Cast_Path_Frames("C30 E19 sd1");
    Queue_Cast_Path_Frames("C31 E20 sd1");
    Play_Cast_Paths("");
    Load_Npc_Sprite_Cmd("N28 E17 S0 A0 FSpr\\SEASITE\\HU1.SPR");
    Load_Npc_Sprite_Cmd("N29 E18 S0 A0 FSpr\\SEASITE\\HU2.SPR");
    Place_Cast("C28 e17 X55 Y188");
    Place_Cast("C29 e18 X57 Y188");
    Say("1,/B0/C255　呼，總算抓到了。");
    Say("0,/B0/C255　把他們帶去交給動物園園長吧。");
    Say("1,/B0/C255　嗯，天一亮就走。");
    Say("0,/B0/C255　好。");
    Say("30,/B0/C255");

    // Brought to the zoo in the morning.
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Seasite_Triple(ZOO_TILES, ZOO_LAYERS, "MAP\\SEASITE2.COL");
    Load_Npc_Sprite_Cmd("N50 E19 S0 A0 FSpr\\SEASITE\\HUNTER1.SPR");
    Load_Npc_Sprite_Cmd("N50 E19 S1 A1 FSpr\\SEASITE\\HUNTER1.SPR");
    Load_Npc_Sprite_Cmd("N49 E20 S0 A0 FSpr\\SEASITE\\HUNTER2.SPR");
    Load_Npc_Sprite_Cmd("N49 E20 S1 A1 FSpr\\SEASITE\\HUNTER2.SPR");
    Zoo_Boy("N63");
    Place_Cast("C50 e19 X82 Y117 D3");
    Place_Cast("C49 e20 X83 Y118 D3");
    Place_Cast("C1 E1 X84 Y115 D4");
    Place_Cast("C7 E7 X0 Y0");
    Place_Cast("C30 E66 X80 Y117");
    Place_Cast("C29 E64 X80 Y119 D2");
    Place_Cast("C28 E93 X81 Y120 D2");
    Place_Cast("C0 E0 X85 Y120");
    Fade_In_Map_Pal();
    Place_Cast("C47 e15 X82 Y117");
    Place_Cast("C48 e16 X83 Y118");
    Say("16,/B0/C255　拜託，放過我們吧！我們再也不敢了！");
    Say("17,/B0/C255　我們也是為了生活啊……");
    Say("1,/B0/C255　少囉唆！你們自己跟園長解釋吧。");
    Say("27,/B0/C255　就是這些人在抓動物？真是太過分了！");
    Say("11,/B0/C255　動物們被你們害得好慘！");
    Say("10,/B0/C255　活該！");
    Say("30,/B0/C255");

    // The director's thanks and the certificate.
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Seasite_Triple(INTERIOR_TILES, INTERIOR_LAYERS, "MAP\\ZOO-01.COL");
    Place_Cast("C47 E105 d2");
    Place_Cast("C0 E0 X53 Y172 d2");
    Fade_In_Map_Pal();
    Say("6,/B0/C255　真不敢相信，你們兩個人就把盜獵者抓到了！");
    Say("6,/B0/C255　他們我會交給軍隊處理。/N這是證明書，拿到王都去就可以領取賞金。");
    Play_Wave_Cmd("wav\\004.WAV");
    Say(cell.certificate);

    // Out in the park: the two agree to travel together.
    Seasite_Walk("C0 E0 wr1 d1 wr1");
    Seasite_Triple(ZOO_TILES, ZOO_LAYERS, "MAP\\SEASITE2.COL");
    Zoo_Boy("N63");
    Place_Cast("C1 E1 X84 Y125 d1");
    Place_Cast("C7 E7 X0 Y0");
    Place_Cast_Faded("C0 E0 X84 Y123 d3");
    Say("1,/B0/C255　接下來就是去王都領賞金了。");
    Say("0,/B0/C255　嗯。");
    Say("1,/B0/C255　賞金我們一人一半，領完就各走各的路。");
    Say("0,/B0/C255　好。");
    Say("1,/B0/C255　在那之前，就一起旅行吧。");
    Say("1,/B0/C255　目標是王都！走吧！");
    Seasite_Walk("C1 E1 l1");
    Place_Cast("C1 E1 X0 Y0");
    Play_Wave_Cmd("wav\\002.WAV");
    Say(cell.joined);
    Say("30,/B0/C255　/n 以西嵐的露營裝備可以在村落外面露營了。");
    Zoo_Boy("N63 WD6 WR2 WU6 WL2");
    Add_Story_Var("STORY00+1");
}

// Into the sanctuary by one of its two entry cells.
void Enter_Sanctuary(const char* hero) {
    const int step = g_story[0];
    if (step <= 18) return;
    if (step == 19) {
        Seasite_Triple(SANCTUARY_TILES, "MAP\\donx.MAP", SANCTUARY_PALETTE);
        Seasite_Sanctuary_Actors();
    } else if (step <= 23) {
        Seasite_Triple(SANCTUARY_TILES, "MAP\\donx.MAP", SANCTUARY_PALETTE);
    } else {
        Seasite_Triple(SANCTUARY_TILES, "MAP\\donx-2.MAP", SANCTUARY_PALETTE);
    }
    Place_Cast_Faded(hero);
    Set_Encounters("0");
}

}  // namespace

// The toy seller (Hiram, before anyone knows him).
void Event_Seasite_007() {
    const int step = g_story[0];
    if (step == 15) {
        Say("33,/B0/C255　這位大哥，要不要買個玩具？/N這可是別的地方買不到的喔。");
        Say("0,/B0/C255　多少錢？");
        Ask("33,/B0/C255　50 GB兩怎麼樣？/N買。/N不買。");
        if (g_sel == 1) {
            Say("33,/B0/C255　謝謝惠顧！這個給你。");
            Say("0,/B0/C255　謝謝。");
            Seasite_Walk("C0 E0 L3");
            Say("0,/B0/C255　……咦？這個玩具是壞的。");
        } else {
            Say("33,/B0/C255　真的不買嗎？");
            Say("0,/B0/C255　不買。");
        }
        Add_Story_Var("STORY00+1");
    } else if (step == 16) {
        Say("33,/B0/C255　抱歉，我現在很忙，下次再說吧。");
    }
}

// The way from the town into the zoo grounds; at step 16 a stranger runs
// past into the park.
void Event_Seasite_251() {
    Seasite_Triple(ZOO_TILES, ZOO_LAYERS, "MAP\\SeaSite2.COL");
    if (g_story[0] != 16) {
        Place_Cast_Faded("C0 E0 X57 Y102");
        return;
    }
    Place_Cast_Faded("C0 E0 X48 Y93");
    Place_Cast("C7 E7 X0 Y0");
    Place_Cast("C1 E1 X69 Y112");
    Seasite_Walk_Together("C0 E0 WR10 SR3 SU15", "C1 E1 l9 U5 L2 U5 L7");
    Place_Cast("C1 E1 X0 Y0");
    Add_Story_Var("STORY00+1");
}

// The door of the zoo office; at step 17 the director asks for help.
void Event_Seasite_184() {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Seasite_Triple(INTERIOR_TILES, INTERIOR_LAYERS, "MAP\\ZOO-01.COL");
    if (g_story[0] != 17) {
        Place_Cast_Faded("C0 E0 X53 Y174");
        return;
    }
    Place_Cast("C47 E105 d2");
    Place_Cast("C1 E1 X52 Y172 d2");
    Set_Npc_Path("N1");
    Place_Cast_Faded("C0 E0 X53 Y174");
    Seasite_Walk("C0 E0 su1");
    Say("6,/B0/C255　你們是來幫忙的嗎？最近盜獵者越來越猖狂，/N園裡的動物一直被抓走……");
    Say("1,/B0/C255　盜獵者？交給我吧！");
    Say("6,/B0/C255　聽說他們就躲在東北方的動物保護區。");
    Say("1,/B0/C255　我今天就去把他們抓起來！");
    Seasite_Walk_Together("C1 E1 d1 sr1", "C0 E0 su1 sl1");
    Say("1,/B0/C255　哎呀！");
    Say("0,/B0/C255　……");
    Say("1,/B0/C255　你擋到路了，讓一讓好嗎？");
    Seasite_Walk_Together("C0 E0 d1 sr1", "C1 E1 sr1 wr1");
    Place_Cast("C1 E1 X0 Y0");
    Add_Story_Var("STORY00+1");
}

// The way out of the zoo office; at step 18 the hero sets his mind on the
// sanctuary.
void Event_Seasite_185() {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Seasite_Triple(ZOO_TILES, ZOO_LAYERS, "MAP\\SEASITE2.COL");
    Place_Cast_Faded("C0 E0 X65 Y52");
    if (g_story[0] != 18) return;
    Seasite_Walk("C0 E0 wr1 sr1");
    Say("0,/B0/C255　先去東北方的保護區看看吧。");
    Add_Story_Var("STORY00+1");
}

void Event_Seasite_233() { Enter_Sanctuary("C0 e0 X107 Y224 d1"); }
void Event_Seasite_234() {
    Enter_Sanctuary(g_story[0] <= 20 ? "C0 e0 X22 Y213 d2" : "C0 e0 X22 Y213 d1");
}

void Event_Seasite_022() { Ambush(AMBUSH_WEST); }
void Event_Seasite_023() { Ambush(AMBUSH_EAST); }

// The raccoon-dog with a ladybug on its back.
void Event_Seasite_108() {
    if (g_story[0] < 24) return;
    if (g_flag[1] == 0) {
        Say("31,/B0/C255　呱！呱！");
        Say("1,/B0/C255　咦？牠的背上好像有什麼東西。");
        Say("30,/B0/C255　/n　<<得到三星瓢蟲。>>");
        Add_Story_Var("FLAG01+1");
    } else {
        Say("31,/B0/C255　呱！呱！");
    }
}

// The museum curator's thanks.
void Event_Seasite_110() {
    if (g_story[0] < 24) return;
    Place_Cast("C49 E110 d2");
    if (g_flag[2] == 0) {
        Say("5,/B0/C255　你們就是抓到盜獵者的那兩位吧？/N動物園園長是我太太，真是謝謝你們。");
        Say("5,/B0/C255　托你們的福，貉子又多起來了。這個送給你們。");
        Say("30,/B0/C255　/n　<<得到九星瓢蟲。>>");
    }
    Say("5,/B0/C255　瓢蟲可以在我這裡換成好東西。");
    Say("5,/B0/C255　有空再來玩吧。");
    Place_Cast("C49 E110 d1");
    if (g_flag[2] == 0) Add_Story_Var("FLAG02+1");
}

// The ship on the wilderness maps.
void Event_Seasite_111() {
    if (g_story[0] >= 55) Open_Travel_Menu("");
}

void Event_Seasite_230() { Open_Save_Point(""); }
