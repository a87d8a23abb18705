// Echion's scenes: the quarrel that keeps the party in the village at step
// 40 and the first camp on the way out, the camps of steps 47 and 49, the
// landowner's news at step 53, and the travel vehicle.
#include "field/commands/commands.h"
#include "field/commands/travel_menu.h"
#include "field/game_state.h"
#include "scripts/echion.h"
#include "scripts/echion_shared.h"

namespace {

constexpr const char* WILD_TILES = "Map\\MW-02.MI2";
constexpr const char* PALETTE = "Map\\M-DOOR.COL";
constexpr const char* NEAR_ENCOUNTERS = "83 83 69 72 72 47 47 56";

// One of the two ways out of the village, with the step-40 scene.
struct WayOut {
    const char* layers;
    const char* hero;
    const char* back;  // the hero's walk back into the village
    const char* arrive;
    const char* hiram;
    const char* rita;
    const char* rita_off;
    const char* hiram_off;
};

const WayOut WEST_WAY = {"Map\\MW6.MAP",     "C0 e0 X17 Y46",    "C0 E0 Wl1 sl1", "C0 E0 WR1 SR1",
                         "C1 e1 X18 Y48 D1", "C2 e2 X18 Y46 D4", "C2 E2 Wd1",     "C1 E1 WL1"};
const WayOut EAST_WAY = {"Map\\MW7.MAP",     "C0 e0 X27 Y22",    "C0 E0 WU1 su1", "C0 E0 WD1 SD1",
                         "C1 e1 X24 Y24 D2", "C2 e2 X26 Y24 D1", "C2 E2 WL1",     "C1 E1 WU1"};

void Leave_Village(const WayOut& way) {
    Set_Mi2_File(WILD_TILES);
    Set_Map_File(way.layers);
    Set_Col_File(PALETTE);
    Place_Cast_Faded(way.hero);
}

// The first camp after the quarrel.
void Quarrel_Camp(const WayOut& way) {
    Leave_Village(way);
    Echion_Walk(way.arrive);
    Place_Cast(way.hiram);
    Place_Cast(way.rita);
    Say("2,/B0/C255　天色暗了，我們在這裡紮營休息吧。");
    Say("0,/B0/C255　嗯，就這麼辦。");
    Say("1,/B0/C255　……");
    Echion_Walk(way.rita_off);
    Place_Cast("C2 e2 X0 Y0");
    Echion_Walk(way.hiram_off);
    Place_Cast("C1 e1 X0 Y0");
    Add_Story_Var("STORY00+1");
    Set_Encounters(NEAR_ENCOUNTERS);
    Set_Camp_Allowed("1");
    Echion_Camp();
}

void Way_Out(const WayOut& way) {
    const int step = g_story[0];
    if (step <= ECHION_FIRST_STEP && (g_flag[90] == 0 || g_flag[91] == 0)) {
        Echion_Walk(way.back);
        Say("1,/B0/C255　先別急著走，聽聽村裡的人怎麼說吧。");
        return;
    }
    if (step == ECHION_FIRST_STEP) {
        Quarrel_Camp(way);
        return;
    }
    if (step < ECHION_FIRST_STEP) return;
    if (step == 53) {
        Echion_Walk(way.back);
        Say("1,/B0/C255　先去聽聽地主發生了什麼事吧。");
        return;
    }
    Leave_Village(way);
    Set_Encounters(NEAR_ENCOUNTERS);
    Set_Camp_Allowed("1");
}

// The landowner's news: the bandits and Hagen.
void News_Scene() {
    const int facing = g_talk_dir;
    if (facing == 0) {
        Place_Cast("C2 e2 X54 Y126 D1");
        Place_Cast("C1 e1 X56 Y124 D1");
    } else {
        Place_Cast("C2 e2 X56 Y124 D4");
        Place_Cast("C1 e1 X55 Y125 D1");
    }
    Say("5,/B0/C255　茱莉大概是在森林裡迷了路，/N結果被山賊抓走了。");
    Say("2,/B0/C255　咦？那她怎麼回來的？");
    Say("5,/B0/C255　山賊裡有一個人，偷偷把她放走了。");
    Say("1,/B0/C255　是誰？");
    Say("5,/B0/C255　聽茱莉說，那個人叫做哈根。");
    Say("0,/B0/C255　……");
    Say("1,/B0/C255　哈根……不就是希安以前的朋友？/N我們在山裡遇見過他。");
    Say("5,/B0/C255　如果見到他，請叫他來找我，/N我一定要好好答謝他。");
    if (facing == 0) {
        Echion_Walk("C2 E2 WU1");
        Place_Cast("C2 e2 X0 Y0");
        Echion_Walk("C1 E1 WD1");
        Place_Cast("C1 e1 X0 Y0");
    } else {
        Echion_Walk("C2 E2 WL1");
        Place_Cast("C2 e2 X0 Y0");
        Place_Cast("C1 e1 X0 Y0");
    }
}

}  // namespace

// The landowner.
void Event_Echion_012() {
    const int step = g_story[0];
    if (step == 53) {
        if (g_talk_dir == 0 || g_talk_dir == 3) News_Scene();
        Add_Story_Var("STORY00+1");
        return;
    }
    static constexpr EchionLine LINES[] = {
        {40, 40, "5,/B0/C255　我的女兒絕對不會嫁到嘉爾提斯去！"},
        {54, ECHION_LAST, "5,/B0/C255　我想通了。/N茱莉想嫁到嘉爾提斯，就讓她去吧。"},
    };
    Echion_Talk(LINES);
}

void Event_Echion_100() {
    if (g_story[0] >= 55) Open_Travel_Menu("");
}

void Event_Echion_210() { Way_Out(WEST_WAY); }
void Event_Echion_214() { Way_Out(EAST_WAY); }

// Down to the lake road; at step 47 Xiaomu leaves and the party camps.
void Event_Echion_218() {
    Set_Mi2_File(WILD_TILES);
    Set_Map_File("Map\\MW8.MAP");
    Set_Col_File(PALETTE);
    Place_Cast_Faded("C0 e0 X81 Y230 D2");
    if (g_story[0] != 47) return;
    Echion_Walk("C0 E0 WU2");
    Set_Story_Var("FRIEND04=0");
    Add_Story_Var("STORY00+1");
    Echion_Camp();
}

void Event_Echion_221() {
    if (g_story[0] != 49) return;
    Add_Story_Var("STORY00+1");
    Echion_Camp();
}
