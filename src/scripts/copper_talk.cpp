// Copper's townspeople, miners and signs, and the merchant's shop. Most
// chains have one line while the hero is a new boy (up to step 12) and one
// once the grandpa looks after him (from step 13); a step without a block
// says nothing.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/copper.h"
#include "scripts/copper_shared.h"

namespace {

// The usual two-line chain.
void Boy_Or_Later(const char* boy, const char* later) { Say(g_story[0] <= 12 ? boy : later); }

// The miners of the mine share a pool of lines, a pair each.
constexpr const char* MINER_LINES[][2] = {
    {"14,/B0/C255　礦坑裡很危險，走路要小心。", "14,/B0/C255　你也習慣這裡的工作了吧。"},
    {"14,/B0/C255　每天從早挖到晚，腰都快斷了。", "14,/B0/C255　再辛苦也得做下去啊。"},
    {"14,/B0/C255　肚子好餓……晚飯還早得很呢。", "14,/B0/C255　今天食堂不知道吃什麼。"},
    {"14,/B0/C255　所長在看，快點動手！", "14,/B0/C255　所長今天心情好像不太好。"},
    {"14,/B0/C255　小心毒蜈蚣，被咬到可不是開玩笑的。", "14,/B0/C255　最近毒蜈蚣好像又變多了。"},
    {"14,/B0/C255　挖了這麼多煤，錢還是少得可憐。", "14,/B0/C255　什麼時候才能存夠錢啊。"},
    {"14,/B0/C255　這個礦坑遲早會塌下來的。", "14,/B0/C255　昨天上面又掉下了一些碎石。"},
    {"14,/B0/C255　新來的？別偷懶喔。", "14,/B0/C255　你這小子挺能幹的嘛。"},
    {"14,/B0/C255　別擋路，我正在搬煤。", "14,/B0/C255　來幫我搬一下吧。"},
    {"14,/B0/C255　這裡的空氣真差，咳咳……", "14,/B0/C255　咳咳……肺都快變黑了。"},
    {"14,/B0/C255　我在這裡已經做了二十年了。", "14,/B0/C255　年輕真好啊，有的是力氣。"},
    {"14,/B0/C255　那個所長，只會對我們大吼大叫。", "14,/B0/C255　所長的兒子又在外面惹事了。"},
    {"14,/B0/C255　燈火別靠得太近，會爆炸的。", "14,/B0/C255　深處的坑道最好別去。"},
    {"14,/B0/C255　戰爭一直不結束，煤炭越挖越多。", "14,/B0/C255　聽說前線又在打仗了。"},
    {"14,/B0/C255　累死了，真想躺下來睡一覺。", "14,/B0/C255　再忍耐一下就可以休息了。"},
};
// The count follows the table, now 15, so a pair added or removed needs no other edit here. It
// does change the remainder taken in Miner, though, and so moves most miners to other lines.
constexpr int MINER_LINE_PAIRS = sizeof MINER_LINES / sizeof MINER_LINES[0];

// The event number picks the pair by its remainder, so a miner keeps the same pair on every talk
// without storing anything. Miner(58) gives 58 % 15 = 13, the pair about the war; 73 and 88 land
// on that pair too. The number must not be negative, since the remainder would then index before
// the table.
void Miner(int event) {
    const auto& pair = MINER_LINES[event % MINER_LINE_PAIRS];
    Boy_Or_Later(pair[0], pair[1]);
}

// The gatekeeper of the mine on his several cells.
void Gatekeeper() {
    // Events 029, 049 and 050 call this, so a change of wording here reaches those three cells
    // together.
    Boy_Or_Later("24,/B0/C255　工作時間，誰都不准出去！", "24,/B0/C255　別在這裡閒晃，快去工作！");
}

// A sign read from its two faces.
bool Read_From_Front() { return g_talk_dir == 0 || g_talk_dir == 2; }

}  // namespace

// ----------------------------------------------------------- the village

// The housewives.
void Event_Copper_007() {
    Boy_Or_Later("10,/B0/C255　唉，這個月的錢又不夠用了。",
                 "10,/B0/C255　孩子，要好好聽爺爺的話喔。");
}
void Event_Copper_008() {
    Boy_Or_Later("10,/B0/C255　吵死了！那些小鬼整天在外面吵吵鬧鬧的。",
                 "10,/B0/C255　在礦坑工作要小心，別受傷了。");
}
void Event_Copper_013() {
    Boy_Or_Later("10,/B0/C255　我家那口子整天喝酒，一毛錢也賺不回來。",
                 "10,/B0/C255　做人要腳踏實地，可別學那些不良少年。");
}
void Event_Copper_014() {
    Boy_Or_Later("10,/B0/C255　家裡老鼠多得不得了，真傷腦筋。",
                 "10,/B0/C255　老鼠又把米袋咬破了，氣死我了！");
}

// The overseer in the village.
void Event_Copper_009() {
    // Two single steps are answered, 9 and 14. At 10 to 13, as before 9 and after 14, neither test
    // holds and the talk ends without a word.
    const int step = g_story[0];
    if (step == 9) {
        Say("25,/B0/C255　還站在這裡做什麼？快去挖煤！");
    } else if (step == 14) {
        Say("25,/B0/C255　今天的工作結束了，去吃飯吧。");
    }
}

void Event_Copper_010() {
    Boy_Or_Later("8,/B0/C255　行行好，幫幫我吧……", "8,/B0/C255　好餓……已經好幾天沒吃東西了……");
}

void Event_Copper_186() {
    // The number that opens the string differs between the two lines, 8 up to step 12 and 14 from
    // step 13, so the halves can't be treated as a plain change of wording.
    Boy_Or_Later("8,/B0/C255　我的腿在礦坑裡被壓斷了，再也不能工作了。",
                 "14,/B0/C255　女人啊，還是溫柔一點的好。");
}

void Event_Copper_011() {
    Boy_Or_Later("12,/B0/C255　媽媽每天都在洗衣服，手都裂開了。",
                 "12,/B0/C255　爸爸在礦坑裡工作，很晚才回家。");
}

void Event_Copper_015() {
    Boy_Or_Later("7,/B0/C255　我長大了要變得很強，就不怕被欺負了。",
                 "7,/B0/C255　哥哥你變得好強壯喔！");
}

void Event_Copper_017() {
    // The greeting is issued before the shop opens, and neither call looks at the story step, so
    // the shop can be used at any point of the story.
    Say("13,/B0/C255　歡迎光臨！要買點什麼嗎？");
    Open_Shop("1 2");
}

void Event_Copper_019() { Say("13,/B0/C255　咦，你媽媽沒有跟你在一起嗎？"); }

void Event_Copper_020() {
    Boy_Or_Later("22,/B0/C255　喲，生面孔嘛。", "22,/B0/C255　哼，以後再跟你算帳。");
}

// A townsman; his lines name no speaker of their own, so he shows as a
// miner rather than with the hero's name.
void Event_Copper_021() {
    Boy_Or_Later("14,/B0/C255　我本來在大公司工作，公司倒了，/N只好流落到這裡來挖煤。",
                 "14,/B0/C255　年輕人，要勤勞一點才會有出息。");
}

void Event_Copper_023() {
    Boy_Or_Later("11,/B0/C255　走開走開，別妨礙我工作。", "11,/B0/C255　你看起來好像很閒嘛。");
}

void Event_Copper_027() {
    Boy_Or_Later("30,/B0/C255　有錢嗎？沒錢就滾開。", "30,/B0/C255　你還在礦坑工作啊？");
}

void Event_Copper_028() { Say("28,/B0/C255　走開！我爸爸是所長耶！"); }

void Event_Copper_029() { Gatekeeper(); }

void Event_Copper_032() {
    // The switch comes earlier than in Boy_Or_Later: at steps 10 to 12 he already speaks of going
    // to work, where that helper would still pick the boy's line. This is why the test is written
    // out.
    Say(g_story[0] <= 9 ? "24,/B0/C255　誰都不准離開這個村子！"
                        : "24,/B0/C255　不去工作的話，所長會生氣的。");
}

void Event_Copper_034() { Say("17,/B0/C255　新來的傢伙，這裡不是你該待的地方。"); }

void Event_Copper_049() { Gatekeeper(); }
void Event_Copper_050() { Gatekeeper(); }

// ------------------------------------------------------------- the mine

void Event_Copper_058() { Miner(58); }

void Event_Copper_059() {
    // Before step 9 he is silent. Step 9 has its own line, and from 10 on the second one stays for
    // good, with no further change at 13.
    const int step = g_story[0];
    if (step == 9) {
        Say("14,/B0/C255　你是新來的吧？所長在那邊等你。");
    } else if (step >= 10) {
        Say("14,/B0/C255　挖煤要用腰的力氣，不是用手。");
    }
}

void Event_Copper_060() {
    // Steps 9 and 10 have a line each, 11 and 12 have none, and from 13 the third line holds. The
    // gap is why this is not a two-line chain.
    const int step = g_story[0];
    if (step == 9) {
        Say("14,/B0/C255　這麼小就來礦坑工作，真可憐。");
    } else if (step == 10) {
        Say("14,/B0/C255　那個老爺爺好像一直在看著你。");
    } else if (step >= 13) {
        Say("14,/B0/C255　有爺爺照顧你，真是太好了。");
    }
}

// From here the argument repeats the number in the function's name, and neighbours take
// neighbouring pairs: 61 gives pair 1, 74 gives pair 14, and 75 starts again at pair 0. A wrong
// argument would still compile and merely show another pair.
void Event_Copper_061() { Miner(61); }
void Event_Copper_062() { Miner(62); }
void Event_Copper_063() { Miner(63); }
void Event_Copper_064() { Miner(64); }
void Event_Copper_065() { Miner(65); }
void Event_Copper_066() { Miner(66); }
void Event_Copper_067() { Miner(67); }
void Event_Copper_068() { Miner(68); }
void Event_Copper_069() { Miner(69); }
void Event_Copper_070() { Miner(70); }
void Event_Copper_071() { Miner(71); }
void Event_Copper_072() { Miner(72); }
void Event_Copper_073() { Miner(73); }
void Event_Copper_074() { Miner(74); }
void Event_Copper_075() { Miner(75); }
void Event_Copper_076() { Miner(76); }
void Event_Copper_077() { Miner(77); }
void Event_Copper_078() { Miner(78); }
void Event_Copper_079() { Miner(79); }
void Event_Copper_080() { Miner(80); }
void Event_Copper_081() { Miner(81); }
void Event_Copper_082() { Miner(82); }
void Event_Copper_083() { Miner(83); }
void Event_Copper_084() { Miner(84); }
void Event_Copper_085() { Miner(85); }
void Event_Copper_086() { Miner(86); }
void Event_Copper_087() { Miner(87); }
void Event_Copper_088() { Miner(88); }
void Event_Copper_089() { Miner(89); }
void Event_Copper_090() { Miner(90); }
void Event_Copper_091() { Miner(91); }
void Event_Copper_092() { Miner(92); }
void Event_Copper_093() { Miner(93); }
void Event_Copper_094() { Miner(94); }
void Event_Copper_095() { Miner(95); }
void Event_Copper_096() { Miner(96); }
void Event_Copper_097() { Miner(97); }
void Event_Copper_098() { Miner(98); }
void Event_Copper_099() { Miner(99); }
void Event_Copper_100() { Miner(100); }
void Event_Copper_101() { Miner(101); }
void Event_Copper_102() { Miner(102); }

// The canteen cook.
void Event_Copper_103() {
    Boy_Or_Later("10,/B0/C255　飯還沒煮好，等一下再來。", "10,/B0/C255　多吃一點，才有力氣工作。");
}
void Event_Copper_104() {
    Boy_Or_Later("10,/B0/C255　廚房裡很忙，別在這裡礙手礙腳的。",
                 "10,/B0/C255　廚房的柴快用完了，真傷腦筋。");
}

void Event_Copper_105() {
    // At any step but 9 the call does nothing, so no message appears.
    if (g_story[0] == 9) Say("34,/B0/C255　……");
}

// The children of the interiors.
void Event_Copper_106() {
    // Steps 11 and 12 fall between the two tests and stay silent: the hungry line ends at 10 and
    // the other begins at 13.
    const int step = g_story[0];
    if (step <= 10) {
        Say("7,/B0/C255　肚子好餓喔……");
    } else if (step >= 13) {
        Say("14,/B0/C255　你也住在這裡嗎？");
    }
}
// The later line is the same text as in Event_Copper_106, but here the boy's line runs through
// step 12, so no step is silent.
void Event_Copper_117() { Boy_Or_Later("7,/B0/C255　陪我玩嘛！", "14,/B0/C255　你也住在這裡嗎？"); }

// A miner who, years later, knows the way through the old tunnels.
void Event_Copper_107() {
    // The order of the tests matters. Up to step 14 the flag is not looked at. From 15 a flag of 0
    // wins over the step, so at step 70 with the flag at 0 he still says the mine is sealed. With
    // the flag set he is silent from 15 to 66 and tells of the lift from 67.
    const int step = g_story[0];
    if (step <= 12) {
        Say("14,/B0/C255　小孩子別在這裡亂跑，快回去。");
    } else if (step <= 14) {
        Say("14,/B0/C255　這個村子裡有很多沒有父母的孩子。");
    } else if (g_flag[COPPER_ARRIVAL_FLAG] == 0) {
        // The same test, step 15 or more with the flag at 0, turns the hero back in
        // Event_Copper_251, so this line and the shut mine must change together.
        Say("14,/B0/C255　礦坑已經封起來了，快離開吧。");
    } else if (step >= 67) {
        Say("14,/B0/C255　坑道裡的升降機可以通到下面，/N走過長長的坑道，就是新信仰的村子了。");
    }
}

void Event_Copper_109() {
    // One step wide: at 13 he doesn't speak yet, and at 15 no longer. Event_Copper_113 keeps the
    // same single step.
    if (g_story[0] == 14) Say("23,/B0/C255　哼，誰會相信你這傢伙。");
}

void Event_Copper_113() {
    if (g_story[0] == 14) Say("36,/B0/C255　不錯嘛，你這小子挺有膽量的。");
}

void Event_Copper_119() {
    // With g_talk_dir at 0 or 2 the text shows; from another side the talk passes without a
    // message. The story step plays no part.
    if (Read_From_Front()) Say("4,/B0/C255　往西南：凱可比爾");
}

void Event_Copper_184() {
    Boy_Or_Later("14,/B0/C255　那個所長，總有一天要給他好看。",
                 "14,/B0/C255　聽說傑爾羅斯交了個女朋友。");
}
void Event_Copper_185() {
    Boy_Or_Later("14,/B0/C255　我老婆整天嘮嘮叨叨的，煩死了。",
                 "14,/B0/C255　西撒伊特的女孩子比較漂亮啊。");
}

void Event_Copper_198() {
    // This sign follows the same facing rule as Event_Copper_119 but names two directions, so its
    // string carries a second entry after /N.
    if (Read_From_Front()) Say("4,/B0/C255　往西南：凱可比爾/N往東南：西撒伊特");
}
