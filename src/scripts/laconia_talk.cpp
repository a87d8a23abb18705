// Laconia's townsfolk and court: the gardeners, the royal family, the
// knights, the mages and their apprentices, the kitchen and the prison;
// the signposts of the roads and the ways the story keeps shut.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/laconia.h"
#include "scripts/laconia_shared.h"

namespace {

// Lines from step 22 on only.
void From_22(const char* line) {
    // There is no else branch, so below step 22 the examine passes without a word. Characters who
    // need an early line use the phase helpers instead.
    if (g_story[0] >= 22) Say(line);
}
// Lines from step 21 on only.
void From_21(const char* line) {
    // The bound includes step 21 itself, so these lines are already heard while the reward is
    // still uncollected.
    if (g_story[0] >= 21) Say(line);
}

// A signpost reads only from in front: the hero facing up-left or
// down-right.
void Signpost(const char* text) {
    // A hero at any other facing gets no text at all. Facings are numbers here: 0 is up-left and 2
    // is down-right.
    if (g_talk_dir == 0 || g_talk_dir == 2) Say(text);
}

}  // namespace

// ---------------------------------------------------------------- gardeners

void Event_Laconia_030() {
    // The number before the first comma is an index into the speaker tables of laconia.cpp, where
    // 12 is the gardener. Step 21 gives the first line, step 23 the second and step 24 the third.
    Laconia_Three_Phases("12,/B0/C255　這種花只有這裡才種得出來。誰敢懷疑，我可要生氣了！",
                         "12,/B0/C255　這些花是我死去的女兒最喜歡的。",
                         "12,/B0/C255　想看花的話，隨時歡迎再來。");
}
void Event_Laconia_031() {
    Laconia_Three_Phases("12,/B0/C255　小心腳下，別踩到花了。",
                         "12,/B0/C255　花開得好不好，要看是誰照顧的。",
                         "12,/B0/C255　這些都是普通的花，只是照顧得好而已。");
}
void Event_Laconia_032() {
    // The two-phase helper has no lower bound. Step 20 or anything earlier gives the first line
    // too, and every step from 22 on gives the second.
    Laconia_Two_Phases("12,/B0/C255　照顧花不等於喜歡花。我已經看花看到煩了。",
                       "12,/B0/C255　我最討厭花了。");
}
void Event_Laconia_033() {
    Laconia_Two_Phases("12,/B0/C255　山裡長著很稀有的花喔。",
                       "12,/B0/C255　找到稀有的花就拿來給我，我會出高價收購。");
}
void Event_Laconia_034() {
    Laconia_Two_Phases("12,/B0/C255　戰亂的時候，花能讓人打起精神。",
                       "12,/B0/C255　我最討厭不喜歡花的人了。");
}
void Event_Laconia_035() {
    Laconia_Two_Phases("12,/B0/C255　這種花是可以吃的。",
                       "12,/B0/C255　山上的花吃了可是會拉肚子的。");
}
void Event_Laconia_036() {
    Laconia_Two_Phases("12,/B0/C255　城裡的士兵已經剩沒幾個了。",
                       "12,/B0/C255　想見識粗野的行業，就去蓋里斯看看吧。");
}
void Event_Laconia_037() {
    Laconia_Two_Phases("12,/B0/C255　我兒子在政府軍裡當兵。", "12,/B0/C255　真擔心他的安危啊。");
}
void Event_Laconia_038() {
    Laconia_Two_Phases("12,/B0/C255　我在教大家怎麼種花。",
                       "12,/B0/C255　種花的學問，我都可以寫成一本書了。");
}
void Event_Laconia_039() {
    Laconia_Two_Phases("12,/B0/C255　敵人要是打進來，我就用這把剪刀對付他們！哈哈，開玩笑的。",
                       "12,/B0/C255　這把剪刀看起來很嚇人吧。");
}
void Event_Laconia_040() {
    Laconia_Two_Phases("12,/B0/C255　這把剪刀可是很重的。", "12,/B0/C255　剪起來非常順手。");
}
void Event_Laconia_041() {
    Laconia_Two_Phases("12,/B0/C255　園丁可是藝術家呢。", "12,/B0/C255　我的作品是最棒的。");
}
void Event_Laconia_042() {
    Laconia_Two_Phases("12,/B0/C255　你的頭髮有點亂，要不要我幫你修一修？",
                       "12,/B0/C255　那個金髮的小子，要不要我幫你剪個頭髮？");
}
void Event_Laconia_043() {
    Laconia_Two_Phases("12,/B0/C255　城裡的四位魔法師，是王國裡最厲害的。",
                       "12,/B0/C255　聽說有些魔法可以控制人的感情。");
}
void Event_Laconia_044() {
    Laconia_Two_Phases("12,/B0/C255　我兒子在這裡學魔法。",
                       "12,/B0/C255　不過他的本事好像普普通通。");
}
void Event_Laconia_045() {
    Laconia_Two_Phases("12,/B0/C255　小心點，剪刀可是很利的。",
                       "12,/B0/C255　糟糕，我把樹枝全都剪光了。");
}
void Event_Laconia_046() {
    Laconia_Two_Phases("12,/B0/C255　大平原上的魔族真是可怕。",
                       "12,/B0/C255　不知道有沒有會吃花的魔族呢？");
}
void Event_Laconia_047() {
    Laconia_Two_Phases("12,/B0/C255　要照顧的花實在太多了。", "12,/B0/C255　真想把它們全部拔掉。");
}
void Event_Laconia_048() {
    Laconia_Two_Phases("12,/B0/C255　踩到花要罰50GB。不過到現在還沒有人付過呢。",
                       "12,/B0/C255　你們見過那位可怕的軍士了嗎？");
}

// ---------------------------------------------------------------- the court

void Event_Laconia_029() { From_22("5,/B0/C255　魔族和反抗軍的事，到底該怎麼辦才好……"); }

void Event_Laconia_049() {
    // The null at the end is required: Laconia_Say_All counts nothing and stops only there, so a
    // list without it would be read past its end.
    static const char* const AT_21[] = {
        "8,/B0/C255　你叫什麼名字？",
        "0,/B0/C255　我叫希安。",
        "1,/B0/C255　我是西嵐！",
        "8,/B0/C255　我又沒有問你。",
        "8,/B0/C255　希安……這個名字好像在哪裡聽過。",
        "8,/B0/C255　還有你，穿得那麼寒酸，真好笑。",
        "1,/B0/C255　什、什麼！",
        nullptr,
    };
    static const char* const FROM_22[] = {
        "8,/B0/C255　希安，陪我玩嘛！",
        "1,/B0/C255　那我也……",
        "8,/B0/C255　你就不用了。",
        nullptr,
    };
    // Despite its name, AT_21 is also chosen for every step below 21. The arrays differ in length,
    // 8 entries against 4, but both decay to the same pointer type, so one call can take either.
    Laconia_Say_All(g_story[0] <= 21 ? AT_21 : FROM_22);
}

void Event_Laconia_050() {
    Laconia_Two_Phases("7,/B0/C255　這裡是我的大房子喔！", "7,/B0/C255　我們來玩捉迷藏吧！");
}
void Event_Laconia_051() {
    Laconia_Two_Phases("6,/B0/C255　我只是個老太婆罷了。",
                       "6,/B0/C255　看看庭園，是我唯一的樂趣。");
}

// ---------------------------------------------------------------- the knights

void Event_Laconia_052() {
    Laconia_Two_Phases("16,/B0/C255　你長得好像賓恩特將軍。",
                       "16,/B0/C255　你該不會是將軍的兒子吧？");
}
void Event_Laconia_053() {
    Laconia_Two_Phases("16,/B0/C255　魔族的可怕是你想像不到的。",
                       "16,/B0/C255　聽說牠們會把人整個吞下去。");
}
void Event_Laconia_054() {
    // The middle line covers steps 22 and 23. Event_Laconia_150 raises the step from 21 to 22 once
    // the reward is handed over, so the knight stops asking about it right after that scene.
    Laconia_Three_Phases("16,/B0/C255　你們是來領賞金的嗎？",
                         "16,/B0/C255　500GB的賞金，兩個人分就是每人250GB吧。",
                         "16,/B0/C255　那比我的退休金還多呢。");
}
void Event_Laconia_055() {
    // The split lies between 20 and 21, one step earlier than in Laconia_Two_Phases, so that
    // helper cannot be used. Event_Laconia_056 raises the step to 21 when the party is let in, and
    // from then on the knight gives directions instead of refusing.
    if (g_story[0] <= 20)
        Say("16,/B0/C255　沒有事的人不准進入王城。");
    else
        Say("16,/B0/C255　想從軍的人請去訓練場，想學魔法的人請去神殿。");
}

void Event_Laconia_071() { From_22("16,/B0/C255　這裡是謁見廳。"); }
void Event_Laconia_072() { From_22("17,/B0/C255　你長得真像賓恩特將軍。"); }
void Event_Laconia_073() { From_21("16,/B0/C255　喝！哈！（正在練習揮劍）"); }
void Event_Laconia_074() {
    Laconia_Two_Phases("16,/B0/C255　練習吧！", "16,/B0/C255　練習太少或太多，都會要人命的。");
}
void Event_Laconia_075() { From_22("16,/B0/C255　餐廳在這邊。"); }
void Event_Laconia_076() { From_22("16,/B0/C255　城裡禁止奔跑。"); }
void Event_Laconia_080() { From_22("16,/B0/C255　我是王家騎士。"); }

void Event_Laconia_077() {
    // These phases must agree with Event_Laconia_028, which turns the hero back up to step 21 and
    // lets him pass from 22, the step at which this guard is first found asleep.
    Laconia_Three_Phases("22,/B0/C255　這裡禁止進入。", "22,/B0/C255　呼……呼……（睡著了）",
                         "22,/B0/C255　好吧，就特別讓你們進去吧。");
}
void Event_Laconia_078() {
    Laconia_Two_Phases("27,/B0/C255　中央的通道連著四座神殿。",
                       "27,/B0/C255　不會魔法的人，沒必要去見魔法師。");
}
void Event_Laconia_079() {
    Laconia_Two_Phases("27,/B0/C255　從這裡可以上到屋頂。",
                       "27,/B0/C255　保護魔法師也是我們的工作。");
}

// ---------------------------------------------------------------- the mages

void Event_Laconia_057() { From_21("20,/B0/C255　我正在做研究，別打擾我。"); }
void Event_Laconia_058() { From_21("18,/B0/C255　看來你們都不會用魔法呢。"); }
void Event_Laconia_059() { From_21("19,/B0/C255　我跟你們沒什麼好說的。"); }
void Event_Laconia_060() { From_21("21,/B0/C255　……"); }
void Event_Laconia_062() { From_22("9,/B0/C255　在室內走路要小心一點。"); }
void Event_Laconia_063() { From_22("10,/B0/C255　啦～啦啦～啦～"); }

void Event_Laconia_064() {
    // The fire and earth apprentices only talk. Those of water and wind, events 065 and 067, run
    // shows and advance FLAG33, so they are handled in laconia_story.cpp.
    Laconia_Two_Phases("23,/B0/C255　這裡是火之神殿。", "23,/B0/C255　這裡是培養魔法天分的地方。");
}
void Event_Laconia_066() {
    Laconia_Two_Phases("23,/B0/C255　這裡是土之神殿。", "23,/B0/C255　我的土系咒語又凍住了……");
}

// ---------------------------------------------------------------- the kitchen

void Event_Laconia_027() {
    Laconia_Two_Phases("11,/B0/C255　這道菜是王子的，別人吃了可是死罪喔。",
                       "11,/B0/C255　王子對吃的越來越挑剔了。");
}
void Event_Laconia_068() {
    Laconia_Two_Phases("13,/B0/C255　除了魔族的肉，我什麼都會煮。",
                       "13,/B0/C255　沒事的話就請回吧。");
}
void Event_Laconia_069() {
    Laconia_Two_Phases("14,/B0/C255　王族吃得可真好啊。",
                       "14,/B0/C255　能吃到這樣的東西，真是幸運。");
}
void Event_Laconia_070() {
    Laconia_Two_Phases("11,/B0/C255　騎士們都好帥，可惜我高攀不上。",
                       "11,/B0/C255　打仗以後士兵變多了，工作也跟著變多了。");
}

// ---------------------------------------------------------------- the prison

void Event_Laconia_024() {
    const int step = g_story[0];
    // Below step 22 no branch matches and nothing is said. Step 23 begins when Event_Laconia_025
    // ends with the letter accepted, which is why the thanks come only then; the speaker changes
    // from 24 to 26 with it.
    if (step == 22)
        Say("24,/B0/C255　……");
    else if (step == 23)
        Say("26,/B0/C255　謝謝你們答應老大的請求。");
    else if (step >= 24)
        Say("26,/B0/C255　拜託，給我一點吃的吧……");
}

// ---------------------------------------------------------------- signposts

void Event_Laconia_210() { Signpost("34,/B0/C255　　　<<東邊-拉可尼亞方向>>"); }
void Event_Laconia_211() { Signpost("34,/B0/C255　　　<<西邊-拉可尼亞方向>>"); }
void Event_Laconia_212() { Signpost("34,/B0/C255　　　<<南邊-拉可尼亞方向>>"); }
void Event_Laconia_213() {
    // A single Say carries both directions, so the junction's sign shows them together.
    Signpost("34,/B0/C255　　　<<西邊-拉可尼亞方向>>/N　　　<<南邊-蓋里斯方面>>");
}
void Event_Laconia_214() { Signpost("34,/B0/C255　　　<<南邊-拉可尼亞方向>>"); }
void Event_Laconia_215() { Signpost("34,/B0/C255　　　<<北邊-拉可尼亞方向>>"); }

// ---------------------------------------------------------------- ways kept shut

// The prison, until the guard falls asleep.
void Event_Laconia_028() {
    // From step 22 the handler returns before the walk, which is what opens the way.
    if (g_story[0] > 21) return;
    Say("22,/B0/C255　這裡禁止進入！");
    // The hero is moved off the spot only after the line has been said.
    Laconia_Walk("C0 E0 WR1");
}

// The wrong way off the road toward Seasite.
void Event_Laconia_134() {
    // Event_Laconia_206 raises the step from 23 to 24 when Hiram proposes going south; after that
    // this spot no longer turns the hero back.
    if (g_story[0] > 23) return;
    Laconia_Walk("C0 E0 d1");
    Say("0,/B0/C255　這下面是西撒伊特嗎？");
}

// The side door of the throne room: locked while the king receives; from
// step 22 a way in.
void Event_Laconia_139() {
    const int step = g_story[0];
    // Only step 21 itself is locked with a message. Event_Laconia_150 ends that state by raising
    // the step to 22.
    if (step == 21) {
        Say("30,/B0/C255　<<被鎖上了。>>");
        Laconia_Walk("C0 E0 U1");
        return;
    }
    // Step 21 has already returned, so this catches step 20 and below, where the door gives no
    // response.
    if (step < 22) return;
    Play_Wave_Cmd("wav\\006.WAV");
    Laconia_Triple("Map\\LAI1.MI2", "Map\\LAI1.MAP", "Map\\king01.COL");
    // The hero is placed after the map change because X43 Y30 is a position on the new map.
    // Event_Laconia_150 loads the same three files from step 22 on but places him at X49 Y48, so
    // the two entrances lead to different spots in one room.
    Place_Cast_Faded("C0 E0 X43 Y30");
}
