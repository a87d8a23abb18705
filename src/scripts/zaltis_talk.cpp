// Zaltis's townspeople, the two threads that keep the party in the village
// (Romi's and the lost pet's), the armed Romi on the plain, the locked doors
// and the signposts. A townsperson's lines belong to runs of story steps;
// below step 40, and at 41, everybody is silent.
#include <iterator>

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/zaltis.h"
#include "scripts/zaltis_shared.h"

namespace {

// Answers for the people, doors and signposts of Zaltis, with words chosen mostly by the story
// step in g_story[0]. Ordinary townspeople pass a table to Talk, which says one line at most;
// those with a part in the story branch by hand and may raise a flag or the step, or open a shop.
// The Romi and pet flags each go from 0 to 1 at step 42 and from 1 to 2 at step 54, and
// Leave_Village in the ways file holds the party until both have risen. Each text begins with its
// speaker's number, an index into SPEAKER_NAMES.
constexpr int ON = 9999;  // "this step and every later one"

// A line and the steps it belongs to, with both ends included.
struct TalkLine {
    int first;
    int last;
    const char* line;
};

// Says the first line whose run holds the current step and stops there, so runs should not
// overlap. Step 43 finds a {42, 44} row; step 41 falls between {40, 40} and {42, 44} and nothing
// is said.
template <int N>
void Talk(const TalkLine (&lines)[N]) {
    const int step = g_story[0];
    for (const TalkLine& l : lines) {
        if (step >= l.first && step <= l.last) {
            Say(l.line);
            return;
        }
    }
}

// The usual cut of the tables: 40, then 42 to 44, 45 to 53 and 54 onward. Some split the last run
// further at 55, 58 or 60.
constexpr TalkLine FARMER_016[] = {
    {40, 40, "6,/B0/C255　好熱啊，熱得受不了。"},
    {42, 44, "6,/B0/C255　真想去海邊泡泡水。"},
    {45, 53, "6,/B0/C255　海邊的村莊要往哪邊走？/N我只知道是在南邊。"},
    {54, ON, "6,/B0/C255　聽說往南走就能看到海。"},
};
// The wedding news starts at step 60, so the last run is split at 59 and 60; FARMER_020 and
// YOUNG_MAN_022 are split at the same place.
constexpr TalkLine FARMER_017[] = {
    {40, 40, "6,/B0/C255　小麥的價錢又跌了。"},
    {42, 44, "6,/B0/C255　少爺今天一大早就出去了，是去打獵嗎？"},
    {45, 53, "6,/B0/C255　地主老爺到處在找少爺。"},
    {54, 59, "6,/B0/C255　歡迎回來。"},
    {60, ON, "6,/B0/C255　少爺就要結婚了！"},
};
constexpr TalkLine FARMER_020[] = {
    {40, 40, "6,/B0/C255　我們和牧場的村莊從以前就不和。/N他們吃肉，我們吃麵包。"},
    {42, 44, "6,/B0/C255　牧場的地主今天早上來過了。"},
    {45, 53, "6,/B0/C255　聽說茱莉離家出走了。"},
    {54, 59, "6,/B0/C255　茱莉平安回來了，太好了。"},
    {60, ON, "6,/B0/C255　茱莉要結婚了呢。"},
};
constexpr TalkLine YOUNG_MAN_021[] = {
    {40, 40, "9,/B0/C255　聽說牧場村莊的牲畜常被魔物抓走。"},
    {42, 44, "9,/B0/C255　牧場的地主來了，好像有什麼事。"},
    {45, 53, "9,/B0/C255　羅米到底跑到哪裡去了？"},
    {54, ON, "9,/B0/C255　羅米看起來真是威風。"},
};
constexpr TalkLine YOUNG_MAN_022[] = {
    {40, 40, "9,/B0/C255　茱莉真是漂亮。"},
    {42, 44, "9,/B0/C255　像我這樣的人是配不上她的。"},
    {45, 53, "9,/B0/C255　可憐的茱莉，竟然被強盜抓走了。"},
    {54, 59, "9,/B0/C255　我都不知道她被綁架了。"},
    {60, ON, "9,/B0/C255　軍隊到底在做什麼啊？"},
};
// The words of steps 45 to 53 come back from 58 on. They are written out twice, so a change to one
// row needs the same change in the other.
constexpr TalkLine FARMER_025[] = {
    {40, 40, "6,/B0/C255　肚子餓的話，去麵包店買麵包吧。"},
    {42, 44, "6,/B0/C255　去麵包店拿點麵包吧。"},
    {45, 53, "6,/B0/C255　現在麵包很便宜喔。"},
    {54, 57, "6,/B0/C255　兩個村莊以後要互相買賣麵包和肉了。"},
    {58, ON, "6,/B0/C255　現在麵包很便宜喔。"},
};
// Here too the line of steps 45 to 53 returns at 58.
constexpr TalkLine FARMER_026[] = {
    {40, 40, "6,/B0/C255　這裡是嘉爾提斯，往大平原去的路上。"},
    {42, 44, "6,/B0/C255　沒有地圖的話，在平原上會迷路的。"},
    {45, 53, "6,/B0/C255　我在平原上住了十年，還是會迷路。"},
    {54, 57, "6,/B0/C255　海邊的村莊在南邊。"},
    {58, ON, "6,/B0/C255　我在平原上住了十年，還是會迷路。"},
};
constexpr TalkLine FARMER_027[] = {
    {40, 40, "6,/B0/C255　牧場的村莊在東南邊。"},
    {42, 44, "6,/B0/C255　你們從那邊回來的嗎？那邊怎麼樣？"},
    {45, 53, "6,/B0/C255　要是茱莉不回來，兩個村莊的關係會更糟。"},
    {54, 57, "6,/B0/C255　牧場的地主來談事情了。"},
    {58, ON, "6,/B0/C255　要和那些放牧的人成為一家人，真奇怪。"},
};
constexpr TalkLine FARMER_028[] = {
    {40, 40, "6,/B0/C255　這附近有很多猛獸。"},
    {42, 44, "6,/B0/C255　那是平原上最強的猛獸。"},
    {45, 53, "6,/B0/C255　要是魔族來了，什麼都活不了。"},
    {54, ON, "6,/B0/C255　魔族的洞窟真的在吉普賽社區旁邊嗎？"},
};
constexpr TalkLine FARMER_029[] = {
    {40, 40, "6,/B0/C255　牧場村莊有人看到魔族了。"},
    {42, 44, "6,/B0/C255　看來魔族是真的存在。"},
    {45, 53, "6,/B0/C255　真想看看魔族長什麼樣子。"},
    {54, ON, "6,/B0/C255　海邊的村莊住著一個美人喔。"},
};
// The marriage is spoken of from step 58, the step at which Romi himself says he is married in
// Event_Zaltis_042.
constexpr TalkLine MAID_040[] = {
    {40, 40, "10,/B0/C255　這裡不算是真正的村莊。有名的是羅米少爺。"},
    {42, 44, "10,/B0/C255　牧場的地主來了。"},
    {45, 53, "10,/B0/C255　茱莉到底在哪裡呢？"},
    {54, 57, "10,/B0/C255　茱莉回來了。"},
    {58, ON, "10,/B0/C255　羅米少爺和茱莉要結婚了。"},
};
// Two of these lines guide the player. Steps 42 to 44 point to the tree in the northeast, where
// Romi waits at 44, and the row for step 54 alone tells that the pet was seen there. That row must
// end at 54, because the pet's return raises the step to 55.
constexpr TalkLine FRIEND_041[] = {
    {40, 40, "8,/B0/C255　羅米，你再考慮一下吧。"},
    {42, 44, "8,/B0/C255　羅米？東北邊有一棵叫做愛情的大樹，/N茱莉常去那裡。"},
    {45, 53, "8,/B0/C255　羅米和茱莉一起跑掉了。"},
    {54, 54, "8,/B0/C255　我在愛情樹那邊看到一隻很像女僕寵物的東西。"},
    {55, ON, "8,/B0/C255　祝福他們的婚事。"},
};
constexpr TalkLine MAID_043[] = {
    {40, 40, "10,/B0/C255　這些麵包要送到海邊的村莊。"},
    {42, 44, "10,/B0/C255　剛出爐的熱麵包喔。"},
    {45, 53, "10,/B0/C255　你是來買麵包的嗎？"},
    {54, ON, "10,/B0/C255　在海邊的村莊，肉麵包賣得最好。"},
};
constexpr TalkLine MAID_044[] = {
    {40, 40, "10,/B0/C255　夫人過世以後，地主老爺的脾氣就變得很暴躁。"},
    {42, 44, "10,/B0/C255　過世的夫人長得很像茱莉。"},
    {45, 53, "10,/B0/C255　茱莉真可憐。"},
    {54, ON, "10,/B0/C255　羅米少爺和茱莉終於可以光明正大地見面了。"},
};
// The landowner gives way at step 58, so the run that starts at 54 has to stop at 57.
constexpr TalkLine LANDOWNER_047[] = {
    {40, 40, "5,/B0/C255　我只有一個兒子，偏偏這麼不聽話。"},
    {42, 44, "5,/B0/C255　羅米一大早跑到哪裡去了？"},
    {45, 53, "5,/B0/C255　羅米把一切都搞砸了。"},
    {54, 57, "5,/B0/C255　我還是不喜歡這門親事。"},
    {58, ON, "5,/B0/C255　好吧，就讓羅米娶牧場地主的女兒吧。"},
};
constexpr TalkLine BAKER_049[] = {
    {40, 40, "11,/B0/C255　送麵包去海邊村莊的人不見了。"},
    {42, 44, "11,/B0/C255　他是不是在那邊住下來了？"},
    {45, 53, "11,/B0/C255　茱莉和送麵包的人都不見了，有關係嗎？"},
    {54, ON, "11,/B0/C255　他怎麼還不回來呢？"},
};
constexpr TalkLine FARMER_051[] = {
    {40, 40, "6,/B0/C255　太熱了，根本不能工作。"},
    {42, 44, "6,/B0/C255　在家休息吧。"},
    {45, 53, "6,/B0/C255　天氣熱，又出了這種麻煩事。"},
    {54, ON, "6,/B0/C255　我也想去海邊的村莊休息。"},
};
constexpr TalkLine MAID_052[] = {
    {40, 40, "10,/B0/C255　我絕對不要嫁給農夫。"},
    {42, 44, "10,/B0/C255　我想要一個像羅米少爺那樣的男人。"},
    {45, 53, "10,/B0/C255　羅米少爺只愛茱莉一個人。"},
    {54, ON, "10,/B0/C255　希望一切都有好結果。"},
};
constexpr TalkLine MAID_054[] = {
    {40, 40, "10,/B0/C255　農夫吃一頓飯要花三個小時。"},
    {42, 44, "10,/B0/C255　農夫喜歡吃肉，放牧的人喜歡吃麵包。"},
    {45, 53, "10,/B0/C255　嘉爾提斯做出了又有肉又有麵包的東西。"},
    {54, ON, "10,/B0/C255　你吃過肉麵包嗎？"},
};
constexpr TalkLine MAID_055[] = {
    {40, 40, "10,/B0/C255　羅米少爺為什麼會愛上牧場地主的女兒呢？"},
    {42, 44, "10,/B0/C255　牧場的地主是為了茱莉的事來的。"},
    {45, 53, "10,/B0/C255　茱莉一定出了什麼事。"},
    {54, 57, "10,/B0/C255　我還是比較喜歡這裡。"},
    {58, ON, "10,/B0/C255　以後可以常常去牧場的村莊了。"},
};

// This line and the next two are each said from two places: when a flag is raised and when the
// player asks again. Sharing the text keeps the two answers alike.
constexpr const char* ROMI_WILL_PROPOSE = "7,/B0/C255　雖然有點遲了，我要向茱莉求婚。";
constexpr const char* PET_REWARD = "10,/B0/C255　地主給你的。如果找到我的寶貝我會給你這個。";
constexpr const char* GO_TO_HOSEST = "10,/B0/C255　你去吉普賽社區–豪榭斯特打聽想知道的消息。";

// The armed Romi runs off past the party, by the side he is spoken to from.
const char* Armed_Romi_Escape() {
    // Each path is for slot 23 and ends in the same run, rr7; only the first moves differ, so that
    // he gets round the party. The default takes directions 0 and 3 and any other value, so there
    // is always a path to play.
    switch (g_talk_dir) {
        case 1:
            return "C23 E23 wr1 D3 rr7";
        case 2:
            return "C23 E23 D3 wr1 rr7";
        default:
            return "C23 E23 d3 wr1 rr7";
    }
}

}  // namespace

// This and the other one-line townspeople change no flag and no step, so they can be spoken to any
// number of times.
void Event_Zaltis_016() { Talk(FARMER_016); }
void Event_Zaltis_017() { Talk(FARMER_017); }
void Event_Zaltis_020() { Talk(FARMER_020); }
void Event_Zaltis_021() { Talk(YOUNG_MAN_021); }
void Event_Zaltis_022() { Talk(YOUNG_MAN_022); }
void Event_Zaltis_025() { Talk(FARMER_025); }
void Event_Zaltis_026() { Talk(FARMER_026); }
void Event_Zaltis_027() { Talk(FARMER_027); }
void Event_Zaltis_028() { Talk(FARMER_028); }
void Event_Zaltis_029() { Talk(FARMER_029); }
// The indoor people start here; they follow the same rule as those outside.
void Event_Zaltis_040() { Talk(MAID_040); }
void Event_Zaltis_041() { Talk(FRIEND_041); }
void Event_Zaltis_043() { Talk(MAID_043); }
void Event_Zaltis_044() { Talk(MAID_044); }
void Event_Zaltis_047() { Talk(LANDOWNER_047); }
void Event_Zaltis_049() { Talk(BAKER_049); }
void Event_Zaltis_051() { Talk(FARMER_051); }
void Event_Zaltis_052() { Talk(MAID_052); }
void Event_Zaltis_054() { Talk(MAID_054); }
void Event_Zaltis_055() { Talk(MAID_055); }

// The maid with the pet: the pet's loss raises the lost-pet thread at 42,
// and the landowner's reward raises it again at 54.
void Event_Zaltis_024() {
    // Step and flag are both read before anything is raised, so one talk runs one branch. The next
    // talk sees the new value.
    const int step = g_story[0];
    const int32_t pet = g_flag[ZALTIS_PET_FLAG];
    if (step == 40) {
        Say("10,/B0/C255　這是我的寶貝寵物。牠最喜歡吃麥子了。");
    } else if (step == 42 && pet == 0) {
        // Takes the pet flag from 0 to 1, one of the two things Leave_Village asks for at step 42.
        // The test for 0 keeps a second talk from raising it again; that talk gets the plea below.
        Add_Story_Var("FLAG89+1");
        Say("10,/B0/C255　嗚嗚……我的寶貝不見了……");
    } else if ((step == 42 && pet == 1) || step == 43 || step == 44) {
        Say("10,/B0/C255　拜託你們，幫我找找我的寶貝好嗎？");
    } else if (step >= 45 && step <= 53) {
        Say("10,/B0/C255　要是找到我的寶貝，我一定會好好謝謝你們。");
    } else if (step == 54 && pet == 1) {
        // Takes the flag from 1 to 2. Once Romi's flag is at 2 as well, the ways out open and the
        // pet can be found on the plain.
        Add_Story_Var("FLAG89+1");
        Say(PET_REWARD);
    } else if (step == 54 && pet == 2) {
        // The same words without the raise, so that the flag stays at 2, the exact value that
        // Leave_Village, Setup_Plain and Bring_Back_Pet test for.
        Say(PET_REWARD);
    } else if (step >= 55 && step <= 59) {
        Say("10,/B0/C255　謝謝你們幫我找到寶貝。");
    } else if (step >= 60) {
        Say("10,/B0/C255　我的寶貝最近吃得胖嘟嘟的。");
    }
}

// Romi at home: at 54 he hears the party out and raises the Romi thread.
void Event_Zaltis_042() {
    // Nothing is said at 41 or from 42 through 53, while Setup_Interiors keeps him out of sight.
    const int step = g_story[0];
    const int32_t romi = g_flag[ZALTIS_ROMI_FLAG];
    if (step == 40) {
        Say("7,/B0/C255　要是不能娶她，我寧願去死。");
    } else if (step == 54 && romi == 1) {
        // Raises the Romi flag from 1 to 2. It needs the 1 given by Event_Zaltis_053 at step 42,
        // and the party cannot leave by the village's ways at 42 without it.
        Add_Story_Var("FLAG88+1");
        Say(ROMI_WILL_PROPOSE);
    } else if (step == 54 && romi == 2) {
        Say(ROMI_WILL_PROPOSE);
    } else if (step >= 55 && step <= 57) {
        Say("7,/B0/C255　我要去我們的老地方和茱莉見面。");
    } else if (step >= 58) {
        Say("7,/B0/C255　我已經和茱莉結婚了。");
    }
}

void Event_Zaltis_045() {
    // The offer of bread is the same at 40 and from 42 to 44, but at 42 speaker 1, Hiram, takes
    // the bite, and at the other steps speaker 0, the hero.
    const int step = g_story[0];
    if (step == 40 || step == 43 || step == 44) {
        Say("10,/B0/C255　要不要吃麵包？");
        Say("0,/B0/C255　（咬了一口）……好吃！");
    } else if (step == 42) {
        Say("10,/B0/C255　要不要吃麵包？");
        Say("1,/B0/C255　（咬了一口）……嗯，好吃！");
    } else if (step >= 45 && step <= 53) {
        Say("10,/B0/C255　牧場村莊的肉做的肉麵包很新鮮喔。");
    } else if (step >= 54) {
        Say("10,/B0/C255　很多人都喜歡肉麵包。");
    }
}

// The baker: from 54 he sells his meat bread.
void Event_Zaltis_048() {
    // The baker's words change at 42, 45 and 54, and before 54 talking to him opens no shop.
    const int step = g_story[0];
    if (step == 40) {
        Say("11,/B0/C255　我做的麵包是全國最好吃的。");
    } else if (step >= 42 && step <= 44) {
        Say("11,/B0/C255　你吃過我做的麵包了吧。");
    } else if (step >= 45 && step <= 53) {
        Say("11,/B0/C255　你還沒吃過我做的麵包吧。");
    } else if (step >= 54) {
        Say("11,/B0/C255　肉麵包是我發明的，吃吃看吧。");
        // The shop opens after his line, and again at every talk from step 54 on.
        Open_Shop("20");
    }
}

// The landowner's maid sends the party to the gypsies and raises the Romi
// thread at 42.
void Event_Zaltis_053() {
    // The flag is read afresh in each test, yet a raise in one branch cannot lead into the next,
    // as only one branch of the chain runs.
    const int step = g_story[0];
    if (step == 40) {
        Say("10,/B0/C255　牧場的村莊一直在丟牲畜。");
    } else if (step == 42 && g_flag[ZALTIS_ROMI_FLAG] == 0) {
        // Takes the Romi flag from 0 to 1, the other half of what Leave_Village asks for at step
        // 42. Without this talk the party is turned back at all three ways out.
        Add_Story_Var("FLAG88+1");
        Say(GO_TO_HOSEST);
    } else if ((step == 42 && g_flag[ZALTIS_ROMI_FLAG] == 1) || step == 43 || step == 44) {
        Say(GO_TO_HOSEST);
    } else if (step >= 45 && step <= 53) {
        Say("10,/B0/C255　有人在吉普賽社區附近看到魔族。");
    } else if (step >= 54) {
        Say("10,/B0/C255　真不敢相信那裡會有魔族的洞窟。");
    }
}

// The armed Romi on the plain: every word with him moves the story on.
void Event_Zaltis_023() {
    // There is no test of the step here: the scene relies on Romi being in sight only at step 44.
    Say("13,/B0/C255　嗚……你、你們是誰？");
    Say("1,/B0/C255　茱莉在哪裡？");
    Say("13,/B0/C255　沒有時間了！");
    // Moves the story from 44 to 45, which Event_Zaltis_172 waits for to start the camp on the way
    // down from the tree.
    Add_Story_Var("STORY00+1");
    Zaltis_Walk(Armed_Romi_Escape());
    // He is put out of sight only after his run has played; done earlier, the run would start from
    // the wrong place.
    Place_Cast("C23 e23 x0 y0");
    Zaltis_Walk("C0 E0 Sr1");
    Say("0,/B0/C255　…");
}

// ---------------------------------------------------------------- doors and signs

void Event_Zaltis_046() {
    // After the message this door also moves the hero with WU1 SU1, while Event_Zaltis_050 gives
    // the message alone.
    Say("30,/B0/C255　<<鎖住了。>>");
    Zaltis_Walk("C0 E0 WU1 SU1");
}
void Event_Zaltis_050() { Say("30,/B0/C255　<<鎖住了。>>"); }

namespace {
// Reads the same g_talk_dir as Armed_Romi_Escape. Only directions 0 and 2 count; from 1 or 3 the
// signs that use this say nothing.
bool Faces_Signpost() { return g_talk_dir == 0 || g_talk_dir == 2; }
}  // namespace

void Event_Zaltis_056() {
    if (Faces_Signpost()) Say("34,/B0/C255　東北：大樹/N西北：嘉爾提斯");
}
// This sign has no test of direction and answers from every side, as do 060 to 064.
void Event_Zaltis_057() { Say("34,/B0/C255　南：往海邊的路"); }
void Event_Zaltis_058() {
    if (Faces_Signpost()) Say("34,/B0/C255　西南：往海邊的路/N東南：往牧場的村莊");
}
// One of the three signs read only from direction 0 or 2, with 056 and 058.
void Event_Zaltis_059() {
    if (Faces_Signpost()) Say("34,/B0/C255　東北：大樹/N南：往海邊、牧場的村莊");
}
void Event_Zaltis_060() { Say("34,/B0/C255　東北：大樹"); }
void Event_Zaltis_061() { Say("34,/B0/C255　西北：大樹"); }
void Event_Zaltis_062() { Say("34,/B0/C255　西北：大樹"); }
void Event_Zaltis_063() { Say("34,/B0/C255　東：大樹/N南：嘉爾提斯"); }
void Event_Zaltis_064() { Say("34,/B0/C255　東南：大樹"); }
