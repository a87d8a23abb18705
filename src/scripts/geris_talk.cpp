// Geris's townsfolk, the soldiers who only speak, the signposts, the locked
// door and the cells where the hero turns back. The townsfolk keep indoors
// and say nothing while the base is being fought over (steps 30 to 36).
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/geris.h"
#include "scripts/geris_shared.h"

namespace {

// A townsperson's lines: before the fight (to step 29), once the base has
// fallen (from 37), and once the village is calm again (from 40; when null
// the line from 37 stays). The wording at 37 to 39 may be split by step.
struct TownLines {
    const char* early;
    const char* after;
    const char* calm;
};

void Town_Say(const TownLines& lines) {
    const int step = g_story[0];
    if (step <= 29) {
        Say(lines.early);
    } else if (step >= 40 && lines.calm) {
        Say(lines.calm);
    } else if (step >= 37) {
        Say(lines.after);
    }
}

// Signposts read only from their front (facing 0 or 2).
void Signpost(const char* line) {
    if (g_talk_dir != 0 && g_talk_dir != 2) return;
    Say(line);
}

}  // namespace

void Event_Geris_011() {
    Town_Say({"5,/B0/C255　麗塔從小就很受動物們喜愛呢。", "5,/B0/C255　麗塔有一群很勇敢的朋友啊。",
              "5,/B0/C255　喔，是你們啊，好久不見了。"});
}

void Event_Geris_012() {
    Town_Say({"7,/B0/C255　喂！你們這些奇怪的傢伙，離麗塔遠一點！",
              "7,/B0/C255　連抗爭軍都打倒了……你們說不定真的是麗塔的朋友。",
              "7,/B0/C255　跟著師父，我已經把本事全都學會了！"});
}

void Event_Geris_014() {
    Town_Say({"5,/B0/C255　我想加入軍隊，成為最厲害的訓練師！",
              "5,/B0/C255　我想加入軍隊的事，要對別人保密喔。", nullptr});
}

void Event_Geris_015() {
    Town_Say({"5,/B0/C255　我養的動物不見了，到底跑到哪裡去了呢……",
              "5,/B0/C255　你們有沒有看到我的小波奇？牠還沒有回來。", nullptr});
}

void Event_Geris_016() {
    Town_Say({"8,/B0/C255　那些軍隊的人好可怕……", "8,/B0/C255　現在已經不可怕了。", nullptr});
}

void Event_Geris_017() {
    Town_Say({"5,/B0/C255　什麼抗爭軍，還不就是闖進村子的強盜！",
              "5,/B0/C255　你們真能打啊，了不起。",
              "5,/B0/C255　惡魔也是野獸吧？我來試試看能不能馴服牠們。"});
}

void Event_Geris_018() {
    Town_Say({"5,/B0/C255　不管是誰來統治，日子還不都是一樣。", "5,/B0/C255　其實也沒什麼改變嘛。",
              nullptr});
}

void Event_Geris_019() {
    Town_Say({"5,/B0/C255　拉寇尼亞是絕對不會派兵來救我們的。",
              "5,/B0/C255　政府的軍隊應該很快就會來了吧。", nullptr});
}

void Event_Geris_020() {
    Town_Say({"5,/B0/C255　你們的頭髮顏色還真少見啊。",
              "5,/B0/C255　大人做不到的事，竟然被你們這些孩子做到了。",
              "5,/B0/C255　怎麼樣？要不要加入政府軍啊？"});
}

void Event_Geris_021() {
    Town_Say({"5,/B0/C255　有個孩子一直吵著要我教他馴獸。", "5,/B0/C255　那孩子現在學得很認真呢。",
              nullptr});
}

void Event_Geris_022() {
    Town_Say({"5,/B0/C255　動物們也感覺得到戰爭的氣氛啊。", "5,/B0/C255　和平的日子就快來了。",
              nullptr});
}

void Event_Geris_023() {
    Town_Say({"5,/B0/C255　退後！很危險的！", "5,/B0/C255　動物們好像很怕你們呢。",
              "5,/B0/C255　走開走開，別妨礙我工作。"});
}

void Event_Geris_024() {
    Town_Say({"5,/B0/C255　用鈴鐺是馴服不了動物的，要用鞭子才行。",
              "5,/B0/C255　下次我也用鈴鐺試試看好了。", nullptr});
}

void Event_Geris_025() {
    Town_Say({"5,/B0/C255　小心，這傢伙會咬人喔。", "5,/B0/C255　惡魔是誰也馴服不了的。", nullptr});
}

void Event_Geris_026() {
    Town_Say({"7,/B0/C255　我最討厭我爸爸了！", "7,/B0/C255　你們比我爸爸帥多了！", nullptr});
}

void Event_Geris_027() {
    Town_Say(
        {"8,/B0/C255　麗塔，幫我介紹妳那位帥氣的朋友嘛。", "8,/B0/C255　好羨慕麗塔喔。", nullptr});
}

void Event_Geris_028() {
    Town_Say({"9,/B0/C255　我喜歡安安靜靜的日子。", "9,/B0/C255　現在總算太平了。", nullptr});
}

// The mute trainer turns to the hero to hand over his note.
void Event_Geris_029() {
    const int step = g_story[0];
    if (step >= 30 && step <= 36) return;
    Place_Cast("c14 e29 d3");
    if (step <= 29) {
        Say("5,/B0/C255　（他遞來一張紙條，上面寫著：「我不會說話。」）");
    } else {
        Say("5,/B0/C255　（他遞來一張紙條，上面寫著：「其實我會說話。」）");
    }
    Place_Cast("c14 e29 d1");
}

void Event_Geris_030() {
    Town_Say({"5,/B0/C255　趁軍隊的人回來之前，你們快走吧。",
              "5,/B0/C255　三個孩子打倒了整支軍隊？真的假的？", "5,/B0/C255　軍隊最近安靜多了。"});
}

void Event_Geris_031() {
    Town_Say({"5,/B0/C255　要不要吃點東西？", "5,/B0/C255　真的很好吃喔，吃吃看嘛。", nullptr});
}

void Event_Geris_032() {
    Town_Say({"6,/B0/C255　為什麼我非得替那些軍隊的人做飯不可？",
              "6,/B0/C255　再也不用替他們做飯了。", "6,/B0/C255　從那以後，盜賊就佔據了那一帶。"});
}

void Event_Geris_033() {
    Town_Say({"5,/B0/C255　那是一種很常見的野狗，叫做拉布。",
              "5,/B0/C255　你們有沒有看過一直流口水的野獸？", nullptr});
}

void Event_Geris_034() {
    const int step = g_story[0];
    if (step == 37) {
        Say("11,/B0/C255　你們真是太帥了！");
    } else if (step == 38) {
        Say("11,/B0/C255　你們真的好酷喔！");
    } else if (step == 39) {
        Say("11,/B0/C255　哎呀，真是帥氣的孩子們！");
    } else {
        Town_Say({"11,/B0/C255　我就是喜歡做粗活的男人。", nullptr,
                  "11,/B0/C255　前陣子來了幾個很帥氣的孩子呢。"});
    }
}

void Event_Geris_035() {
    Town_Say({"13,/B0/C255　我年輕的時候，也跟麗塔一樣漂亮呢。",
              "13,/B0/C255　麗塔不只是漂亮而已啊。", nullptr});
}

void Event_Geris_036() {
    Town_Say({"12,/B0/C255　天天被人用鞭子抽，我又不是動物！",
              "12,/B0/C255　這世上比動物還不如的人可多著呢。", nullptr});
}

void Event_Geris_037() {
    Town_Say({"5,/B0/C255　我是訓練師，不是替人搬東西的！", "5,/B0/C255　這座帳篷現在是我的了。",
              "5,/B0/C255　怎麼樣，我的帳篷很氣派吧？"});
}

void Event_Geris_038() {
    Town_Say({"5,/B0/C255　一到晚上，軍隊的人就會來這裡喝酒。",
              "5,/B0/C255　現在總算可以安心喝酒了。", nullptr});
}

void Event_Geris_039() {
    Town_Say({"5,/B0/C255　抗爭軍的基地就在村子的西邊。",
              "5,/B0/C255　翻過那邊的山，就能到大平原了。", nullptr});
}

void Event_Geris_040() {
    Town_Say({"10,/B0/C255　未成年的人不能喝酒喔。", "10,/B0/C255　路上要小心盜賊啊。", nullptr});
}

// The soldiers and sentries who only speak.
void Event_Geris_147() { Say("16,/B0/C255　這裡是抗爭軍的基地，閒雜人等不准靠近！"); }
void Event_Geris_150() { Say("16,/B0/C255　小鬼，快滾回家去！"); }
void Event_Geris_159() { Say("18,/B0/C255　嗯？剛才是不是有什麼聲音？"); }
void Event_Geris_169() { Say("21,/B0/C255　團長的帳篷，任何人都不准接近！"); }
void Event_Geris_170() { Say("21,/B0/C255　站住！再往前一步就不客氣了！"); }
void Event_Geris_180() { Say("18,/B0/C255　好睏啊……今天的巡邏就到此為止吧。"); }
void Event_Geris_185() { Say("17,/B0/C255　副團長今天的心情好像不太好。"); }

// A locked door.
void Event_Geris_173() { Say("24,/B0/C255　/N<<被鎖上了。>>"); }

// The way toward the base is shut once the base is the aim.
void Event_Geris_063() {
    if (g_story[0] < 30) return;
    Geris_Walk("C0 E0 D1");
    Say("0,/B0/C255　基地不在這個方向。");
}

void Event_Geris_064() {
    if (g_story[0] < 30) return;
    Geris_Walk("C0 E0 L1");
    Say("0,/B0/C255　基地不在這個方向。");
}

void Event_Geris_220() {
    Geris_Walk("C0 E0 u1");
    Say("0,/B0/C255　還是不要往這邊走吧。");
}

void Event_Geris_223() {
    Geris_Walk("C0 E0 U1 SU1");
    Say("0,/B0/C255　還是先回教練社區去吧。");
}

void Event_Geris_212() { Signpost("34,/B0/C255　<<往東南-往山上的路>>"); }
void Event_Geris_213() { Signpost("34,/B0/C255　<<往東-往山上的路>>"); }
void Event_Geris_214() { Signpost("34,/B0/C255　<<往東-往山上的路>>"); }
