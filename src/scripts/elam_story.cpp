// Elam's story scenes, step by step: the telescope, Rogabel joining, the
// service, Hagen and Lubos joining, the permit, the gate, the fire and the
// burnt village. Each scene runs at its own step and ends by raising it.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/elam.h"
#include "scripts/elam_shared.h"

namespace {

void Hide_Companions() {
    Place_Cast("C1 E1 X0 Y0");
    Place_Cast("C2 E2 X0 Y0");
    Place_Cast("C3 E3 X0 Y0");
}

// Hagen teases, Rogabel scolds, and the boys want to go out.
void Play_Outing_Talk() {
    Say("2,/B0/C255　喲，你們兩個又黏在一起啦？");
    Say("1,/B0/C255　哈根！不要亂說話！");
    Say("2,/B0/C255　待在村子裡好無聊，我們到外面去玩吧！");
    Say("3,/B0/C255　可是守門的士兵不會讓我們出去的。");
    Say("2,/B0/C255　只要有希安媽媽的許可，士兵就會讓我們出去了。");
    Say("3,/B0/C255　那我們一起去拜託希安的媽媽吧。");
}

void Play_Outing_Joined() {
    Play_Wave_Cmd("wav\\002.WAV");
    Say("4,/B0/C255　哈根和魯波斯加入了隊伍。");
    Add_Story_Var("STORY00+1");
}

// Under the big tree: the friends' dreams, then the shout from the village.
void Play_Fire_Scene(bool from_zone) {
    Set_Npc_Path("N1");
    Place_Cast("C1 E1 X108 Y26");
    Place_Cast("C2 E2 X109 Y25");
    Place_Cast("C3 E3 X110 Y26");
    Queue_Cast_Path("C1 E1 SR1");
    Queue_Cast_Path("C2 E2 SR1");
    Queue_Cast_Path("C3 E3 SL1");
    Play_Cast_Paths("");
    Say("2,/B0/C255　我長大以後要當騎士，保護大家！");
    Say("3,/B0/C255　我想當學者，研究天上的星星。");
    Say("1,/B0/C255　我想跟爸爸一樣，幫助需要幫助的人。");
    Say("2,/B0/C255　希安呢？你長大想做什麼？");
    Say("0,/B0/C255　我……我還不知道。");
    if (!from_zone) Play_Wave_Cmd("6.WAV");
    Say("17,/B0/C255　失火了！村子失火了！");
    Say("2,/B0/C255　什麼？快回去看看！");
    Elam_Walk_Together("C1 E1 WR1", "C3 E3 WD1");
    Hide_Companions();
    Place_Cast("C11 E14 X0 Y0");
    Place_Cast("C6 E24 X0 Y0");
    Place_Cast("C6 E25 X0 Y0");
    Place_Cast("C29 E29 X0 Y0");
    if (from_zone) {
        Place_Cast("C30 E30 X0 Y0");
        Elam_Track("31");
    }
    Add_Story_Var("STORY00+1");
}

constexpr const char* PROLOGUE_CRAWL =
    "希安和媽媽為了躲避戰火，/N"
    "來到了信仰的村莊愛爾蘭。/N"
    "/N"
    "然而有一天，盜賊放火燒了村子。/N"
    "希安失去了媽媽，/N"
    "也失去了朋友們。/N"
    "/N"
    "孤單一人的希安，/N"
    "決定前往離愛爾蘭最近的礦村……";

// The burnt village: the movie, the friends run off, the crawl, and the hero
// alone at the save point. The tiles put the friends beside the cell.
void Play_Burnt_Village(const char* rogabel, const char* hagen, const char* lubos) {
    if (g_story[0] != 7) return;
    Set_Npc_Path("N1");
    Place_Cast(rogabel);
    Place_Cast(hagen);
    Place_Cast(lubos);
    Queue_Cast_Path("C1 E1 SL1");
    Queue_Cast_Path("C2 E2 SL1");
    Queue_Cast_Path("C3 E3 SL1");
    Play_Cast_Paths("");
    Play_Avi("AVI\\000.AVI");
    Say("1,/B0/C255　爸爸！");
    Say("2,/B0/C255　媽媽！");
    Say("3,/B0/C255　我的家……！");
    Queue_Cast_Path("C1 E1 RL10");
    Queue_Cast_Path("C2 E2 RL10");
    Queue_Cast_Path("C3 E3 RL10");
    Play_Cast_Paths("");
    Set_Story_Var("FRIEND07=0");
    Set_Story_Var("FRIEND06=0");
    Set_Story_Var("FRIEND05=0");
    Set_Encounters("33 34 34 35 33 33");
    Add_Story_Var("STORY00+1");
    Scroll_Text(PROLOGUE_CRAWL);
    Place_Cast("C0 e0 X63 Y62 D3");
    Open_Save_Point("");
    Elam_Track("31");
}

}  // namespace

// Rogabel: worried about her father, then the way to church together.
void Event_Elam_001() {
    const int step = g_story[0];
    if (step == 0) {
        Say("1,/B0/C255　爸爸自從士兵們來了以後就一直很忙，我好擔心他。");
    } else if (step == 1) {
        Ask("1,/B0/C255　我們一起去教會吧，我會送你禮物。/n去/n不去");
        if (g_sel != 1) return;
        Say("1,/B0/C255　太好了！那我們走吧。");
        // She steps out of the hero's way, away from the side he faces her from.
        if (g_talk_dir == 1) Queue_Cast_Path("c1 e1 wd1");
        if (g_talk_dir == 3) Queue_Cast_Path("c1 e1 wu1");
        if (g_talk_dir == 0) Queue_Cast_Path("c1 e1 wr1");
        if (g_talk_dir == 2) Queue_Cast_Path("c1 e1 wl1");
        Set_Npc_Path("N1");
        Play_Cast_Paths("");
        Place_Cast("c1 e1 x0 y0");
        Set_Story_Var("FRIEND05=1");
        Play_Wave_Cmd("wav\\002.WAV");
        Say("4,/B0/C255　羅加貝爾加入了隊伍。");
        Add_Story_Var("STORY00+1");
    }
}

// Lubos at the telescope, spoken to from below it.
void Event_Elam_003() {
    if (g_talk_dir != 1 && g_talk_dir != 0) return;
    const int step = g_story[0];
    if (step == 0) {
        Say("3,/B0/C255　大人們總是只想靠武力解決事情……");
        Ask("3,/B0/C255　你要不要看望遠鏡？/n要看/n不看");
        if (g_sel != 1) return;
        if (g_talk_dir == 1) {
            Elam_Walk("C3 e3 Wr1 SL1");
            Elam_Walk("C0 e0 wu1 su1");
        } else {
            Elam_Walk("C3 e3 wd1 SU1");
            Elam_Walk("C0 e0 wl1 su1");
        }
        Elam_Show_View("C0 e0 X66 Y228");
        Add_Story_Var("STORY00+1");
    } else if (step == 1) {
        Say("3,/B0/C255　怎麼樣？很漂亮吧？");
    } else {
        Say("3,/B0/C255　想再看一次嗎？來吧。");
        Elam_Show_View("C0 e0 X66 Y228");
    }
}

// Hagen and Lubos join: the cell before the church's side entrance.
void Event_Elam_009() {
    if (g_story[0] != 3) return;
    Place_Cast("C1 E1 X51 Y135 D3");
    Queue_Cast_Path("C1 E1 SR10");
    Queue_Cast_Path("C2 E2 RL2 RU2 RL2 RU2 WL2");
    Queue_Cast_Path("C3 E3 RU6 WL3 SU1");
    Play_Cast_Paths("");
    Play_Outing_Talk();
    Queue_Cast_Path("C1 E1 WD1");
    Queue_Cast_Path("C2 E2 WL1");
    Queue_Cast_Path("C3 E3 WU1");
    Play_Cast_Paths("");
    Hide_Companions();
    Set_Story_Var("FRIEND06=1");
    Set_Story_Var("FRIEND07=1");
    Play_Outing_Joined();
}

// The same scene before the church's front door.
void Event_Elam_044() {
    if (g_story[0] != 3) return;
    Place_Cast("C1 E1 X37 Y135 D4");
    Queue_Cast_Path("C1 E1 SD19");
    Queue_Cast_Path("C2 E2 WL16 WU2 SL1");
    Queue_Cast_Path("C3 E3 WU3 WL9 WU3 SU4");
    Play_Cast_Paths("");
    Play_Outing_Talk();
    Queue_Cast_Path("C1 E1 WR1");
    Queue_Cast_Path("C2 E2 WL1");
    Queue_Cast_Path("C3 E3 WU1");
    Play_Cast_Paths("");
    Hide_Companions();
    Set_Story_Var("FRIEND07=1");
    Set_Story_Var("FRIEND06=1");
    Play_Outing_Joined();
}

// The mother gives the permit; the friends gather round on the hero's side.
void Event_Elam_011() {
    const int dir = g_talk_dir;
    if (dir != 1 && dir != 3 && dir != 0) return;
    const int step = g_story[0];
    if (step == 4) {
        if (dir == 1) {
            Place_Cast("C1 E1 X46 Y68 D1");
            Place_Cast("C2 E2 X45 Y69 D2");
            Place_Cast("C3 E3 X43 Y69 D2");
        } else if (dir == 3) {
            Place_Cast("C1 E1 X45 Y65 D4");
            Place_Cast("C2 E2 X47 Y67 D4");
            Place_Cast("C3 E3 X46 Y68 D1");
        } else {
            Place_Cast("C1 E1 X47 Y67 D1");
            Place_Cast("C2 E2 X45 Y69 D2");
            Place_Cast("C3 E3 X44 Y68 D2");
        }
        Say("0,/B0/C255　媽媽，我們可以去山上玩嗎？");
        Say("15,/B0/C255　去山上？可是外面現在不太安全……");
        Say("2,/B0/C255　阿姨放心，我們會一直待在士兵們附近的！");
        Say("3,/B0/C255　我們保證不會走遠。");
        Say("2,/B0/C255　所以，可以請阿姨寫一張許可證給我們嗎？");
        Say("15,/B0/C255　真拿你們沒辦法……好吧。");
        Say("15,/B0/C255　羅加貝爾，不要讓他們做危險的事喔。");
        Say("1,/B0/C255　我知道了，我會看好他們的。");
        Play_Wave_Cmd("wav\\004.WAV");
        Say("4,/B0/C255　媽媽給了希安一張許可證。");
        if (dir == 1) {
            Elam_Walk_Together("C2 E2 WL1", "C3 E3 WU1");
        } else if (dir == 3) {
            Elam_Walk_Together("C1 E1 WR1", "C2 E2 WL1");
        } else {
            Elam_Walk_Together("C1 E1 WD1", "C2 E2 WU1");
        }
        Hide_Companions();
        Add_Story_Var("STORY00+1");
    } else if (step >= 5) {
        Say("15,/B0/C255　天黑以前要回來喔。");
    }
}

// The gate soldier: nobody goes out without the lady's permission.
void Event_Elam_026() {
    const int step = g_story[0];
    if (step <= 4) {
        Say("12,/B0/C255　外面很危險，小孩子不可以出去。");
        Elam_Walk("C0 e0 WL1");
    } else if (step == 5) {
        Say("12,/B0/C255　喔，夫人已經答應了啊。那就去吧，不過要小心那些挖煤礦的人。");
        Add_Story_Var("STORY00+1");
    }
}

// The woman at the service, spoken to from her up-left side.
void Event_Elam_034() {
    if (g_talk_dir != 2) return;
    const int step = g_story[0];
    if (step == 1) {
        Say("8,/B0/C255　咦，羅加貝爾呢？你沒有跟她一起來嗎？");
    } else if (step == 2) {
        Ask("8,/B0/C255　羅加貝爾、希安，你們來了。坐我的旁邊吧。/N坐/N不坐");
        if (g_sel != 1) return;
        Elam_Walk("C0 e0 wd1 wr1 sl1");
        Load_Npc_Sprite_Cmd("N0 e0 S0 A0 FSpr\\ELAM\\099.SPR");
        Elam_Walk("C0 e0 sr1");
        Load_Npc_Sprite_Cmd("N0 e0 S0 A0 FSpr\\ELAM\\098.SPR");
        Elam_Walk("C0 e0 sl1");
        Say("10,/B0/C255　各位，戰爭讓我們失去了許多，但只要心中有愛，/"
            "N神就會與我們同在。讓我們一起祈禱吧。");
        Wait_Seconds("3");
        Elam_Track("5");
        Wait_Seconds("13");
        Say("4,/B0/C255　……願和平早日到來。阿們。");
        Elam_Track("4");
        Load_Npc_Sprite_Cmd("N0 e0 S0 A0 FSpr\\ELAM\\077.SPR");
        Elam_Walk("C0 e0 sl1");
        Load_Npc_Sprite_Cmd("N0 e0 S0 A0 FSpr\\ELAM\\000.SPR");
        Elam_Walk("C0 e0 wl1 sl1");
        Add_Story_Var("STORY00+1");
    } else if (step >= 3) {
        Say("8,/B0/C255　噓，禮拜的時候要安靜。");
    }
}

// The big tree, when the hero reaches it without crossing the zone cell.
void Event_Elam_041() {
    if (g_story[0] != 6) return;
    Play_Fire_Scene(false);
}

// The zone cell before the big tree: no battles there; at step 6 the hero
// is walked to the tree and the fire scene plays.
void Event_Elam_189() {
    Set_Encounters("0");
    Place_Cast("C0 e0 X116 Y36");
    if (g_story[0] != 6) return;
    Elam_Walk("C0 WL7 WU1");
    Play_Fire_Scene(true);
}

// The six cells on the road to the burnt village.
void Event_Elam_050() { Play_Burnt_Village("C1 E1 X22 Y72", "C2 E2 X23 Y71", "C3 E3 X24 Y70"); }
void Event_Elam_051() { Play_Burnt_Village("C1 E1 X22 Y72", "C2 E2 X23 Y71", "C3 E3 X24 Y70"); }
void Event_Elam_052() { Play_Burnt_Village("C1 E1 X23 Y71", "C2 E2 X24 Y70", "C3 E3 X25 Y69"); }
void Event_Elam_053() { Play_Burnt_Village("C1 E1 X24 Y70", "C2 E2 X25 Y69", "C3 E3 X26 Y68"); }
void Event_Elam_054() { Play_Burnt_Village("C1 E1 X25 Y69", "C2 E2 X26 Y68", "C3 E3 X27 Y67"); }
void Event_Elam_055() { Play_Burnt_Village("C1 E1 X25 Y69", "C2 E2 X26 Y68", "C3 E3 X27 Y67"); }

// The telescope itself, looked through from below.
void Event_Elam_255() {
    if (g_talk_dir != 1) return;
    Elam_Show_View("C0 e0 X66 Y230");
}
