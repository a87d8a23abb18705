// Ensier's villagers and tourists, the locked doors and the inn. Most people
// have one line while the landlady lives and one after her death; some have
// a line of their own on the party's first day.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/ensier.h"
#include "scripts/ensier_shared.h"

namespace {

// The landlady's death (from step 64) changes what everyone says.
bool Gloomy() { return g_story[0] >= 64; }

// One line up to step 63, another from 64.
void Before_After(const char* before, const char* after) { Say(Gloomy() ? after : before); }

// The party's first day (step 56 and before), the days after, and the
// gloomy days.
void Three_Days(const char* first, const char* later, const char* after) {
    const int step = g_story[0];
    if (step <= 56) {
        Say(first);
    } else if (step <= 63) {
        Say(later);
    } else {
        Say(after);
    }
}

// One line on the first day, another from the next.
void First_Day(const char* first, const char* later) { Say(g_story[0] <= 56 ? first : later); }

constexpr const char* LOCKED_LINE = "30,/B0/C255　<<被鎖上了。>>";

// The inn's night: upstairs, the night passes, HP comes back, and the room
// is paid for after the rest.
void Stay_The_Night(const char* line, const char* walk) {
    Play_Cd_Track("100");
    Say(line);
    Ensier_Walk(walk);
    Fade_Out_Map_Pal();
    Play_Wave_Cmd("wav\\003.WAV");
    Wait_Seconds("2");
    Play_Wave_Cmd("wav\\005.WAV");
    Wait_Seconds("4");
    Restore_All_Hp("");
    Ensier_Interior_Files("Map\\inh1.COL");
    Ensier_Walk("C0 E0 SD1");
    Place_Cast("C0 E0 X106 Y67 D4");
    Fade_In_Map_Pal();
    Say("30,/B0/C255　/n　<<HP恢復了。>>");
    g_money = g_money - ENSIER_INN_PRICE;
}

}  // namespace

// Namir: she only looks at the party.
void Event_Ensier_004() { Say("4,/B0/C255"); }

void Event_Ensier_011() {
    Three_Days("14,/B0/C255　哎呀，好可愛的小弟弟，/N今天晚上要不要陪姊姊去約會呀？",
               "14,/B0/C255　又是你呀？決定好要跟我約會了嗎？",
               "14,/B0/C255　發生了那種事，我已經不想再待在這裡了。");
}

void Event_Ensier_012() { Say("27,/B0/C255　/n　<<被鎖上了 >>"); }

// The landlady outdoors: she only stares.
void Event_Ensier_014() {
    if (g_story[0] >= 56) Say("13,/B0/C255　……");
}

void Event_Ensier_016() {
    Three_Days("14,/B0/C255　呵呵，你們穿的衣服好土喔。", "14,/B0/C255　你們是從鄉下來的吧？",
               "14,/B0/C255　唉，這裡真是越來越糟糕了。");
}

void Event_Ensier_017() {
    const int step = g_story[0];
    if (step <= 56) {
        Say("16,/B0/C255　千萬不要去住那個胖女人開的旅館，/N聽說那裡鬧鬼喔！");
        Say("1,/B0/C255　鬧、鬧鬼？");
    } else if (step <= 63) {
        Say("16,/B0/C255　兒童遊樂場旁邊的那間旅館，/N最好不要靠近喔。");
    } else {
        Say("16,/B0/C255　聽說旅館的老闆娘自殺了……");
    }
}

void Event_Ensier_018() {
    Before_After("15,/B0/C255　先做做暖身運動，待會兒要去游泳！", "15,/B0/C255　我要出海去了。");
}

void Event_Ensier_019() {
    Before_After("11,/B0/C255　最近從城裡來的客人越來越少了。",
                 "11,/B0/C255　村子裡的人為什麼要自殺呢？");
}

void Event_Ensier_020() {
    Before_After("17,/B0/C255　這裡只不過是個休息的地方罷了。",
                 "17,/B0/C255　那件事……我們大家都有責任。");
}

void Event_Ensier_021() {
    Before_After("12,/B0/C255　真抱歉，我們旅館的房間都住滿了。", "12,/B0/C255　觀光客都走光了。");
}

void Event_Ensier_022() {
    Before_After("10,/B0/C255　不可以捉這裡的保育動物喔。", "10,/B0/C255　生意真是難做啊。");
}

// The ice-cream girl only offers; nothing is sold.
void Event_Ensier_023() {
    Before_After("19,/B0/C255　要不要來一支冰淇淋？很好吃喔！",
                 "19,/B0/C255　要不要來一支冰淇淋？");
}

void Event_Ensier_024() {
    const int step = g_story[0];
    if (step <= 56) {
        Say("20,/B0/C255　會用魔法的女人？這種地方會有那種人嗎？");
    } else if (step == 57) {
        Say("20,/B0/C255　嘿，那邊的小姐，要不要跟我去海邊走走？");
        Say("2,/B0/C255　……");
    } else if (step <= 63) {
        Say("20,/B0/C255　會用魔法的女人？這種地方會有那種人嗎？");
    } else {
        Say("20,/B0/C255　我已經不喜歡這裡了。");
    }
}

void Event_Ensier_025() {
    First_Day("20,/B0/C255　剛才有隻怪物跳出來大叫，嚇死我了！",
              "20,/B0/C255　兩個月前，有個小孩在旅館那邊死掉了。");
}

void Event_Ensier_026() {
    Before_After("14,/B0/C255　我在西撒伊特賺的錢，全都花在這裡了。",
                 "14,/B0/C255　好想回西撒伊特去喔。");
}

void Event_Ensier_027() {
    Before_After("14,/B0/C255　在這種地方，大家都一樣，沒有身分高低之分。",
                 "14,/B0/C255　我沒有看到娜米爾。");
}

void Event_Ensier_028() {
    First_Day("17,/B0/C255　一個穿藍衣服、紫色頭髮的女人……/N你們要找的會不會就是她？",
              "17,/B0/C255　我先生這個時候應該已經回來了才對。");
}

void Event_Ensier_029() {
    Three_Days("20,/B0/C255　第一次來恩西艾樂的海邊嗎？",
               "20,/B0/C255　再也沒有比這裡更舒服的地方了。",
               "20,/B0/C255　那個胖太太為什麼要自殺呢？");
}

void Event_Ensier_031() {
    Before_After("10,/B0/C255　嘩啦嘩啦，玩水真好玩！", "10,/B0/C255　總覺得娜米爾在看著我們……");
}

void Event_Ensier_032() {
    Before_After("17,/B0/C255　現在的小孩子真是太不像話了。",
                 "17,/B0/C255　村子的名聲都被破壞了。");
}

void Event_Ensier_033() {
    Before_After("16,/B0/C255　我好想去城裡喔。", "16,/B0/C255　我想成為第二個娜米爾！");
}

void Event_Ensier_036() {
    First_Day("14,/B0/C255　這裡常常有又漂亮又特別的女人來喔。",
              "14,/B0/C255　遊樂場那邊站著一個好胖好胖的女人。");
}

void Event_Ensier_037() {
    Before_After("14,/B0/C255　魔法什麼的，我一點興趣也沒有。",
                 "14,/B0/C255　魔法到底是從哪裡來的呢？");
}

void Event_Ensier_039() {
    Before_After("18,/B0/C255　在海邊不可以胡鬧喔。", "18,/B0/C255　大家都悶悶不樂的。");
}

void Event_Ensier_041() {
    Before_After("21,/B0/C255　你們運氣真好，剛好還有空位。", "21,/B0/C255　請問要吃點什麼？");
}

void Event_Ensier_042() {
    if (g_story[0] >= 56) Say("22,/B0/C255　我推薦本店的海鮮通心粉。");
}

void Event_Ensier_044() {
    if (g_story[0] >= 56) {
        Say("17,/B0/C255　說到麵包就是嘉爾提斯，說到肉就是艾可恩，/N說到魚當然就是恩西艾樂了。");
    }
}

void Event_Ensier_045() {
    if (g_story[0] >= 56) Say("15,/B0/C255　我爸爸出海去了。");
}

void Event_Ensier_049() { Say(LOCKED_LINE); }

// A locked door that the hero walks into: he steps back off it.
void Event_Ensier_050() {
    Say(LOCKED_LINE);
    Ensier_Walk("C0 E0 WU1 SU1");
}

// The innkeeper, from either side of her counter.
void Event_Ensier_040() {
    const bool front = g_talk_dir == 0;
    if (!front && g_talk_dir != 1) return;
    Say("12,/B0/C255　我們有很多空房間喔。");
    if (front) {
        Ask("12,/B0/C255　一晚40 GB，要不要住宿？/N要/N不要");
    } else {
        Ask("12,/B0/C255　－晚40g GB，要不要住宿？/N要/N不要。");
    }
    if (g_sel == 1) {
        if (g_money < ENSIER_INN_PRICE) {
            Say("12,/B0/C255　錢不夠嘛。");
        } else if (front) {
            Stay_The_Night("12,/B0/C255　上樓去吧。", "C0 E0 wD3 l2");
        } else {
            Stay_The_Night("12,/B0/C255　一晚40 GB。上樓去吧。", "C0 E0 wD1 l1");
        }
    } else if (g_sel == 2) {
        Say("12,/B0/C255　再來喲。");
    }
}
