// Echion's townspeople. Their talk follows the search for Julie: the
// quarrel (step 40), the night she ran away (42), the search (43 to 52),
// the news of the bandits (53 to 56) and the wedding to come (from 57). A
// step without a line says nothing.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/echion.h"
#include "scripts/echion_shared.h"

namespace {

// Closes an open-ended row: {57, L, ...} holds from step 57 to 9999.
constexpr int L = ECHION_LAST;

}  // namespace

// The maid who looks after the young lady.
void Event_Echion_011() {
    // Speaker 9 is the maid's row in the speaker table. The rows leave out step 41, when she says
    // nothing; at step 55, for example, the {53, 56} row is said.
    static constexpr EchionLine LINES[] = {
        {40, 40, "9,/B0/C255　我得好好看著小姐才行。"},
        {42, 42, "9,/B0/C255　不好了！小姐她逃走了！"},
        {43, 52, "9,/B0/C255　小姐一個人在外面，不知道會不會出事……"},
        {53, 56, "9,/B0/C255　小姐平安回來了，真是太好了。"},
        {57, L, "9,/B0/C255　小姐就要嫁到嘉爾提斯去了。"},
    };
    Echion_Talk(LINES);
}

// Julie before she runs away. One row is enough, since Setup_Village takes her off the map from
// step 42; her later lines are in Event_Echion_024.
void Event_Echion_013() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "7,/B0/C255　你們好，歡迎來到艾可恩。"},
    };
    Echion_Talk(LINES);
}

// The herder who walks the square route in Setup_Village. His last row runs on from 53, so the
// wedding news at 57 changes nothing for him.
void Event_Echion_015() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　這些牛羊今天也很有精神。"},
        {42, 42, "8,/B0/C255　小姐到底跑到哪裡去了？"},
        {43, 52, "8,/B0/C255　去問問羅米吧，他一定知道些什麼。"},
        {53, L, "8,/B0/C255　原來小姐不是跟羅米走的啊。"},
    };
    Echion_Talk(LINES);
}

// The {43, 52} row warns of the cave in the stone mountain; from 53 the talk is of the landowner
// nearly entering it.
void Event_Echion_019() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　最近魔物常常襲擊牲口，真傷腦筋。"},
        {42, 42, "8,/B0/C255　小姐一個人在外面，會不會被魔物襲擊？"},
        {43, 52, "8,/B0/C255　石頭山裡有魔族的洞窟，千萬別靠近。"},
        {53, L, "8,/B0/C255　聽說地主差點就闖進魔族的洞窟了。"},
    };
    Echion_Talk(LINES);
}

// Found indoors, as E20 is loaded by Setup_Interiors, but he speaks as 8 like the herders outside.
void Event_Echion_020() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　魔物越來越多了，晚上都不敢出門。"},
        {42, 42, "8,/B0/C255　希望小姐平安無事。"},
        {43, 52, "8,/B0/C255　有小姐的消息，請馬上告訴我們。"},
        {53, L, "8,/B0/C255　小姐被山賊抓走以後，又被放了回來。"},
    };
    Echion_Talk(LINES);
}

// The butcher; from step 57 his shop is open.
void Event_Echion_021() {
    // One row covers both the night of the flight and the search, 42 to 52, so his line doesn't
    // change at 43.
    static constexpr EchionLine LINES[] = {
        {40, 40, "10,/B0/C255　魔族要是敢來，我就用這把刀對付它們！"},
        {42, 52, "10,/B0/C255　羅米那小子膽子真大，敢跟地主作對。"},
        {53, 56, "10,/B0/C255　連山賊都敢惹，真是不要命了。"},
        {57, L, "10,/B0/C255　小姐要出嫁了，我也來賣點好肉慶祝一下！"},
    };
    Echion_Talk(LINES);
    // The shop opens after the line has been said. The limit is separate from the table, so it
    // must be kept equal to the start of the last row or the sales line and the shop come apart.
    if (g_story[0] >= 57) Open_Shop("22");
}

// Here too 42 to 52 is a single row; the maid's guess that Julie went to Romi holds for the whole
// search.
void Event_Echion_022() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "9,/B0/C255　嘉爾提斯是農夫的村子，地主很看不起他們。"},
        {42, 52, "9,/B0/C255　小姐一定是逃去找羅米了。"},
        {53, 56, "9,/B0/C255　小姐回來了，我總算放心了。"},
        {57, L, "9,/B0/C255　祝小姐幸福。"},
    };
    Echion_Talk(LINES);
}

// The same four spans as Event_Echion_022, so the two maids change their lines at the same steps.
void Event_Echion_023() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "9,/B0/C255　小姐常常說想逃出這個家。"},
        {42, 52, "9,/B0/C255　小姐真的逃走了……"},
        {53, 56, "9,/B0/C255　還好小姐沒事。"},
        {57, L, "9,/B0/C255　真希望小姐和羅米永遠幸福。"},
    };
    Echion_Talk(LINES);
}

// Julie, home again.
void Event_Echion_024() {
    // Starts at 53, the first step at which Setup_Interiors leaves her in the house. Speaker 13
    // gives her the second portrait, jul1.bit.
    static constexpr EchionLine LINES[] = {
        {53, 56, "13,/B0/C255　要不是哈根幫忙，我現在還回不來呢。"},
        {57, L, "13,/B0/C255　我很快就要嫁到嘉爾提斯了。"},
    };
    Echion_Talk(LINES);
}

// The landowner's wife: the first time at step 40 the party has heard her.
void Event_Echion_025() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "6,/B0/C255　唉，茱莉偏偏愛上了嘉爾提斯的男人……"},
        {42, 42, "6,/B0/C255　我丈夫帶著牧童們出去找茱莉了。"},
        {43, 52, "6,/B0/C255　他到豪榭斯特去打聽消息了。"},
        {53, 56, "6,/B0/C255　他終於答應這門親事了。"},
        {57, L, "6,/B0/C255　女兒要出嫁了，我還是有點捨不得。"},
    };
    Echion_Talk(LINES);
    // One of the two talks that Way_Out waits for: up to this step it turns the party back while
    // flag 90 or flag 91 is 0. The test for 0 keeps the flag at 1 however often she is spoken to,
    // since Add_Story_Var adds each time.
    if (g_story[0] == ECHION_FIRST_STEP && g_flag[90] == 0) Add_Story_Var("FLAG90+1");
}

// On Romi's side from the first row; the spans again join 42 to 52.
void Event_Echion_026() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "9,/B0/C255　羅米是個好青年，可惜地主就是不喜歡他。"},
        {42, 52, "9,/B0/C255　羅米和小姐真的很相配。"},
        {53, 56, "9,/B0/C255　小姐能平安回來真是萬幸。"},
        {57, L, "9,/B0/C255　恭喜小姐，恭喜羅米。"},
    };
    Echion_Talk(LINES);
}

// Silent at step 40, as the rows start at 42. The first two point the player to Hosest and its
// fortune-teller.
void Event_Echion_027() {
    static constexpr EchionLine LINES[] = {
        {42, 42, "9,/B0/C255　去吉普賽人的村子豪榭斯特打聽看看吧。"},
        {43, 52, "9,/B0/C255　那裡的占卜師很準，附近還住著原住民。"},
        {53, L, "9,/B0/C255　洞窟附近聚集了很多吉普賽的藝人。"},
    };
    Echion_Talk(LINES);
}

// Uses all five spans, so this line changes at 42, 43, 53 and 57.
void Event_Echion_028() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "9,/B0/C255　地主實在太頑固了。"},
        {42, 42, "9,/B0/C255　小姐逃走了，真是活該。"},
        {43, 52, "9,/B0/C255　小姐要是出了什麼事，都是地主的錯。"},
        {53, 56, "9,/B0/C255　地主現在終於答應這門親事了。"},
        {57, L, "9,/B0/C255　嘉爾提斯那邊也答應了。"},
    };
    Echion_Talk(LINES);
}

// The guess at 43 to 52 that bandits took Julie comes before the landowner confirms it in the step
// 53 scene.
void Event_Echion_029() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "9,/B0/C255　只有夫人才勸得動地主。"},
        {42, 42, "9,/B0/C255　小姐說不定躲在農夫的村子裡。"},
        {43, 52, "9,/B0/C255　小姐該不會被山賊抓走了吧？"},
        {53, 56, "9,/B0/C255　地主早就說過會有山賊的。"},
        {57, L, "9,/B0/C255　最好把山賊全部抓起來！"},
    };
    Echion_Talk(LINES);
}

// Speaks as the butcher, 10, and shares his sprite, but opens no shop at any step; that is left to
// Event_Echion_021.
void Event_Echion_030() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "10,/B0/C255　我們村子的肉是最好吃的。"},
        {42, 42, "10,/B0/C255　聞到肉香，小姐就會回來了吧。"},
        {43, 52, "10,/B0/C255　說到麵包，還是嘉爾提斯的最好吃。"},
        {53, L, "10,/B0/C255　那些山賊膽子也太大了。"},
    };
    Echion_Talk(LINES);
}

// Stays on the map during the search, unlike E32, E35, E36 and E37, so the rows cover those steps
// too.
void Event_Echion_031() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　魔族真的存在，我親眼看過。"},
        {42, 42, "8,/B0/C255　要是羅米和小姐一起私奔了呢？"},
        {43, 52, "8,/B0/C255　去西撒伊特找找看吧。"},
        {53, 56, "8,/B0/C255　我還以為他們逃到西撒伊特去了。"},
        {57, L, "8,/B0/C255　地主整個人都變了。"},
    };
    Echion_Talk(LINES);
}

// The herder: the first time at step 40 the party has heard him.
void Event_Echion_032() {
    // The gap from 42 to 52 matches Setup_Village, which takes E32 off the map for exactly those
    // steps.
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　地主其實更怕的是魔物，/N他怕茱莉在路上出事。"},
        {53, L, "8,/B0/C255　魔族真的會吃人嗎？"},
    };
    Echion_Talk(LINES);
    // The other talk that Way_Out needs. Flags 90 and 91 are separate, so the wife and this herder
    // can be heard in either order.
    if (g_story[0] == ECHION_FIRST_STEP && g_flag[91] == 0) Add_Story_Var("FLAG91+1");
}

// One of the herders who stay behind, which is why he can report at 42 that the others have gone
// with the landowner.
void Event_Echion_033() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　嘉爾提斯正缺人手幫忙種田。"},
        {42, 42, "8,/B0/C255　牧童們都跟著地主出去找人了。"},
        {43, 52, "8,/B0/C255　地主去找豪榭斯特的占卜師了。"},
        {53, L, "8,/B0/C255　我也想去給占卜師算算命。"},
    };
    Echion_Talk(LINES);
}

// The first row spans 40 to 52 without a break, so this is the one chain here that also answers at
// step 41.
void Event_Echion_034() {
    static constexpr EchionLine LINES[] = {
        {40, 52, "8,/B0/C255　唉，我一點都靜不下心來工作。"},
        {53, L, "8,/B0/C255　我得守著大門，別讓牲口跑出去。"},
    };
    Echion_Talk(LINES);
}

// Away with the searchers from 42 to 52, hence no row for those steps.
void Event_Echion_035() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　跟你們在一起的那個綠色的傢伙是什麼？"},
        {53, L, "8,/B0/C255　那個魔族跑到哪裡去了？"},
    };
    Echion_Talk(LINES);
}

// The same line stands in two rows on purpose: a single {40, L} row would also make him speak from
// 41 to 52, and he is off the map from 42.
void Event_Echion_037() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　想打聽消息的話，就去吉普賽人的村子吧。"},
        {53, L, "8,/B0/C255　想打聽消息的話，就去吉普賽人的村子吧。"},
    };
    Echion_Talk(LINES);
}

// Present throughout the search, with a row for each span; the last two turn to Ensier by the sea.
void Event_Echion_038() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　最近嘉爾提斯有什麼消息嗎？"},
        {42, 42, "8,/B0/C255　看到小姐的話，請通知我們。"},
        {43, 52, "8,/B0/C255　聽說北邊的洞窟聚集了很多藝人。"},
        {53, 56, "8,/B0/C255　聽說恩西艾樂是個漂亮的海邊村子。"},
        {57, L, "8,/B0/C255　真羨慕能去恩西艾樂的人。"},
    };
    Echion_Talk(LINES);
}

// The blame moves with the story: monsters at 40, demons during the search, and bandits from 53,
// when the landowner tells of them.
void Event_Echion_039() {
    static constexpr EchionLine LINES[] = {
        {40, 40, "8,/B0/C255　可惡的魔物，又咬死了我的羊！"},
        {42, 52, "8,/B0/C255　可惡的魔族，一定是它們搞的鬼！"},
        {53, L, "8,/B0/C255　可惡的山賊！"},
    };
    Echion_Talk(LINES);
}
