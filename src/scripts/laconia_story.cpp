// Laconia's story scenes, steps 20 to 23: the palace gate, the reward in
// the throne room, the poacher chief's letter in the prison and the way
// south; the apprentices' two magic shows, the carriage and the save point.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/geris.h"
#include "scripts/laconia.h"
#include "scripts/laconia_shared.h"
#include "scripts/seasite.h"

namespace {

constexpr const char* ROAD_ENCOUNTERS = "70 54 46 68 64";

// Hiram steps out of the scene and is parked in the hidden corner.
void Hiram_Leaves(const char* path) {
    Laconia_Walk(path);
    Place_Cast("C1 E1 X0 Y0");
}

// The empty box that waits for a key before the battle screen opens.
void Wait_For_Key() { Say("30,/B0/C255"); }

}  // namespace

// Step 20: the gate knight lets the party in on the strength of the
// poachers' certificate.
void Event_Laconia_056() {
    if (g_story[0] != 20) return;
    Say("16,/B0/C255　站住！王城不是閒雜人等可以隨便進入的地方。");
    Laconia_Walk("C0 E0 d1 sl1");
    Set_Npc_Path("N1");
    Place_Cast("C1 e1 X99 Y66 d1");
    Laconia_Walk("C1 E1 sl1");
    Say("1,/B0/C255　我們不是閒雜人等。你看，這是抓到盜獵者的證明書。");
    Say("1,/B0/C255　我們是來領賞金的。");
    Say("16,/B0/C255　嗯……確實是證明書沒錯。好吧，你們進去吧。");
    Say("16,/B0/C255　不過要記住，從這裡開始禁止露營。");
    Laconia_Walk_Together("C0 E0 u3", "C1 E1 u4");
    Laconia_Triple("Map\\LAC0.MI2", "Map\\LAC0.MAP", "Map\\LACO.COL");
    Place_Cast_Faded("C0 e0 X24 Y209");
    Set_Encounters("0");
    Set_Camp_Allowed("0");
    Add_Story_Var("STORY00+1");
}

// Step 21: the king and his officer speak of the general; then the officer
// hands over the reward. The money line is shown, the purse is not touched.
void Event_Laconia_150() {
    const int step = g_story[0];
    if (step >= 22) {
        Play_Wave_Cmd("wav\\003.WAV");
        Laconia_Triple("Map\\LAI1.MI2", "Map\\LAI1.MAP", "Map\\king01.COL");
        Place_Cast_Faded("C0 E0 X49 Y48");
        return;
    }
    if (step != 21) return;
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Laconia_Triple("Map\\LAI1.MI2", "Map\\LAI1.MAP", "Map\\king01.COL");
    Play_Cd_Track("100");
    Place_Cast("C0 e0 X35 Y34");
    Set_Npc_Path("N63");
    Fade_In_Map_Pal();
    Say("5,/B0/C255　賓恩特將軍到底在想些什麼？");
    Say("9,/B0/C255　陛下，難道他打算出賣王國……");
    Say("5,/B0/C255　這……也不是沒有可能。");
    Say("9,/B0/C255　如果他和魔族勾結的話……");
    Laconia_Walk("C52 E61 SD1 SL1");
    Say("5,/B0/C255　那真是太可怕了。");
    Say("9,/B0/C255　這件事就交給屬下去調查吧。");
    Laconia_Walk("C52 E61 SU1 SR1");
    Laconia_Walk("C0 E0 WR7");
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Place_Cast("C0 E0 X49 Y48 D1");
    Fade_In_Map_Pal();
    Laconia_Walk("C0 E0 L10 SL1");
    Set_Npc_Path("N1");
    Place_Cast("C1 E1 X39 Y37");
    Laconia_Walk("C1 E1 SL1");
    Say("9,/B0/C255　你們是什麼人？來這裡有什麼事？");
    Laconia_Walk("C1 E1 U2 L3 SL1");
    Say("1,/B0/C255　我們抓到了盜獵者，這是證明書。");
    Say("0,/B0/C255　……");
    Say("9,/B0/C255　原來如此，辛苦你們了。這是你們應得的賞金。");
    Play_Wave_Cmd("wav\\004.WAV");
    Say("30,/B0/C255　<<得到了獎金>>");
    Laconia_Walk_Together("C1 E1 WR3 D2 SD1", "C0 E0 SL3 SU3");
    Say("1,/B0/C255　錢拿到了，我們走吧。");
    Say("0,/B0/C255　嗯。");
    Hiram_Leaves("C1 E1 D1");
    Laconia_Walk("C0 E0 SL1");
    Say("9,/B0/C255　（那個少年……長得好像某個人……）");
    Laconia_Walk("C0 E0 WR1");
    Set_Npc_Path("N63 Wd6 wr3 wu6 wl3");
    Play_Cd_Track("35");
    Add_Story_Var("STORY00+1");
}

// Step 22: the poacher chief in his cell gives the party a letter for his
// wife. Afterwards he only thanks them, and from step 24 he is silent.
void Event_Laconia_025() {
    const int step = g_story[0];
    if (step == 23) {
        Say("25,/B0/C255　信就拜託你們了，謝謝。");
        return;
    }
    if (step >= 24) {
        Say("25,/B0/C255　（……）");
        return;
    }
    if (step != 22) return;
    Say("24,/B0/C255　喂，老大！是那兩個傢伙！");
    Set_Npc_Path("N1");
    Place_Cast("C1 E1 X65 Y91 D2");
    Say("1,/B0/C255　原來是你們啊。");
    Say("26,/B0/C255　哼，就是你們害我們被關進來的！");
    Say("25,/B0/C255　別吵了。……是你們啊。");
    Say("25,/B0/C255　在牢裡的日子可真不好受。");
    Say("0,/B0/C255　……");
    Say("25,/B0/C255　我有一件事想拜託你們。");
    Say("1,/B0/C255　拜託我們？你們這些盜獵者還想怎樣？");
    Say("25,/B0/C255　盜獵的事就別再提了。我不是要找麻煩。");
    Say("26,/B0/C255　老大……");
    Say("25,/B0/C255　能不能請你們幫我把這封信送出去？");
    Say("1,/B0/C255　信？");
    Say("25,/B0/C255　對，就是這封。");
    Play_Wave_Cmd("wav\\004.WAV");
    Say("30,/B0/C255　<<拿了信件>>");
    Say("28,/B0/C255　親愛的，我很快就會回家了。");
    Say("30,/B0/C255　等我回去，就讓女兒去上學吧。");
    Say("30,/B0/C255　-內容結束-");
    Say("0,/B0/C255　這是……寫給家人的信？");
    Say("25,/B0/C255　我家在大平原的北邊。請把信交給我的妻子。");
    Say("1,/B0/C255　可是要去那裡，就得穿過魔族出沒的地方耶。");
    Say("25,/B0/C255　拜託了！除了你們，我已經沒有人可以拜託了。");
    Laconia_Walk("C1 E1 SL1");
    Say("1,/B0/C255　希安，怎麼辦？");
    Laconia_Walk("C0 E0 SR1");
    Say("0,/B0/C255　只是送一封信而已，幫他這個忙並不難。");
    Say("1,/B0/C255　說得也是。好吧。");
    Laconia_Walk_Together("C1 E1 SU1", "C0 E0 SU1");
    Say("1,/B0/C255　我們會替你向你太太問好的。");
    Say("25,/B0/C255　謝謝……真的謝謝你們……");
    Laconia_Walk_Together("C0 E0 SR1", "C1 E1 SL1");
    Say("0,/B0/C255　走吧。");
    Say("1,/B0/C255　嗯。");
    Hiram_Leaves("C1 E1 L1");
    Add_Story_Var("STORY00+1");
}

// The gate in the walls: out in front of the city, except at steps 21 and
// 22, when the party still has business inside. At step 23 Hiram proposes
// the way south.
void Event_Laconia_206() {
    const int step = g_story[0];
    if (step == 21) {
        Laconia_Walk("C0 E0 u1");
        Say("0,/B0/C255　還是先去領賞金吧。");
        return;
    }
    if (step == 22) {
        Laconia_Walk("C0 E0 u1");
        Say("0,/B0/C255　難得來到王城，再多看看這個世界吧。");
        return;
    }
    Laconia_Triple("Map\\LAC1.MI2", "Map\\LAC1.MAP", "Map\\LACO.COL");
    if (step <= 20) {
        Place_Cast_Faded("C0 X104 Y63");
        Set_Camp_Allowed("1");
        Set_Encounters(ROAD_ENCOUNTERS);
        return;
    }
    if (step >= 24) {
        Place_Cast_Faded("C0 E0 X104 Y63");
        Set_Camp_Allowed("1");
        Set_Encounters(ROAD_ENCOUNTERS);
        return;
    }
    Place_Cast_Faded("C0 E0 X104 Y63");
    Laconia_Walk("C0 E0 RD8 D3 SR1");
    Place_Cast("C1 E1 X85 Y83");
    Say("1,/B0/C255　希安，我們去蓋里斯看看吧。");
    Say("0,/B0/C255　蓋里斯？");
    Say("1,/B0/C255　蓋里斯是一個訓練所的聚落。");
    Say("1,/B0/C255　那裡的政府軍和反抗軍打得很激烈。");
    Say("0,/B0/C255　去了就知道那裡到底發生了什麼事吧。");
    Say("1,/B0/C255　沒錯。");
    Say("1,/B0/C255　從這裡一直往南走就到了。");
    Hiram_Leaves("C1 E1 L1");
    Set_Camp_Allowed("1");
    Set_Encounters(ROAD_ENCOUNTERS);
    Add_Story_Var("STORY00+1");
}

// The road south to Geris, open from step 24. Geris's side of arrival is
// lowered whichever way this goes.
void Event_Laconia_233() {
    Add_Story_Var("FLAG35-1");
    if (g_story[0] <= 23) {
        Laconia_Walk("C0 E0 l1");
        Say("0,/B0/C255　是不是還要再往上走呢？");
        return;
    }
    Enter_Geris();
    Place_Cast_Faded("C0 E0 X25 Y38 D3");
    Set_Encounters("93 61 71 74 85");
    Set_Camp_Allowed("1");
}

// Back toward Seasite. FLAG 3 ends at 1: the party comes back on the
// Seasite side. Before step 20 only the lowering happens.
void Event_Laconia_238() {
    Add_Story_Var("FLAG03-1");
    if (g_story[0] < 20) return;
    if (g_flag[3] == 0) Add_Story_Var("FLAG03+1");
    if (g_flag[3] == 0 || g_flag[3] == 1) {
        Enter_Seasite();
        Place_Cast_Faded("C0 e0 X110 Y229");
        Set_Encounters("57 75 88 68 81 64 93");
        Set_Camp_Allowed("1");
    }
}

// The water apprentice and his show: with the hero facing up-left or
// up-right Hiram runs up afterwards and the show counts; from the other
// sides it plays again at every examine.
void Event_Laconia_065() {
    const int step = g_story[0];
    if (step == 21) {
        Say("23,/B0/C255　這裡是水之神殿。水系魔法擅長治療，和火系魔法正好相反。");
        return;
    }
    if (step < 22) return;
    switch (g_flag[33]) {
        case 0: {
            Say("23,/B0/C255　我可是王城的水魔法實習生喔！");
            Say("23,/B0/C255　讓你們見識一下我的魔法吧！");
            Wait_For_Key();
            Run_Laconia_Show(LaconiaShow::ENEMY_SKILL);
            const int facing = g_talk_dir;
            if (facing != 0 && facing != 1) return;
            Place_Cast(facing == 1 ? "C1 e1 X36 Y200 d2" : "C1 e1 X36 Y200");
            Say("0,/B0/C255　哇！嚇了我一跳！");
            Say("1,/B0/C255　可惡，想打架嗎！");
            Say("23,/B0/C255　沒、沒事啦！（奇怪，咒語好像念歪了……）");
            Say("1,/B0/C255　哼！");
            Hiram_Leaves(facing == 1 ? "C1 E1 l1" : "C1 E1 u1");
            Add_Story_Var("FLAG33+1");
            return;
        }
        case 1:
            Say("23,/B0/C255　別擔心，什麼事都沒發生。");
            return;
        case 2:
            Say("23,/B0/C255　我的朋友比我厲害多了，只是他的人品不太好。");
            Add_Story_Var("FLAG33+1");
            return;
        default:
            Say("23,/B0/C255　要不要現在也來試試風系魔法呢……");
            return;
    }
}

// The wind apprentice and his show: only after the water show, and only
// with the hero facing up-right or down-right, where Hiram steps in.
void Event_Laconia_067() {
    const int step = g_story[0];
    if (step == 21) {
        Say("23,/B0/C255　這裡是風之神殿。");
        return;
    }
    if (step < 22) return;
    switch (g_flag[33]) {
        case 0:
            Say("23,/B0/C255　我正要試一個新的咒語。");
            return;
        case 1: {
            Say("23,/B0/C255　要不要看看我今天學會的魔法？");
            const int facing = g_talk_dir;
            if (facing != 1 && facing != 2) return;
            Place_Cast(facing == 2 ? "C1 e1 X87 Y35 d3" : "C1 e1 X87 Y35 d2");
            Say("1,/B0/C255　好啊，那我也讓你見識一下！");
            Wait_For_Key();
            Run_Laconia_Show(LaconiaShow::TOY_STRIKE);
            Say("23,/B0/C255　好痛！為什麼要打我！我再也不跟你們說話了！");
            Hiram_Leaves(facing == 2 ? "C1 E1 u1" : "C1 E1 wr1");
            Add_Story_Var("FLAG33+1");
            return;
        }
        case 2:
            Say("23,/B0/C255　……我不跟你們說話。");
            return;
        default:
            Say("23,/B0/C255　（低頭）我是不是沒有魔法的天分啊……");
            return;
    }
}

// The carriage opens the travel menu from step 55.
void Event_Laconia_100() {
    if (g_story[0] >= 55) Open_Travel_Menu("");
}

void Event_Laconia_252() { Open_Save_Point(""); }
