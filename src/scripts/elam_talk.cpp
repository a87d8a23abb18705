// Elam's townspeople and signs, and the cells where the story turns the hero
// back. Each line block belongs to a story step; a step without one says
// nothing.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/elam.h"
#include "scripts/elam_shared.h"

namespace {

// The uncle by the square, on either of his two cells.
void Uncle_Talk() {
    // Step 2 is the last with this line because Event_Elam_034 raises the story to 3 when the
    // service ends.
    if (g_story[0] <= 2) {
        Say("5,/B0/C255　士兵們一點士氣也沒有。祈禱有什麼用？/N要是真的有神，就不會發生這種事了。");
    } else {
        Say("5,/B0/C255　真羨慕你們小孩子，什麼都不用煩惱。");
    }
}

// Rogabel on the road east, on the cell's tile: the big tree is the other way.
void Turn_Back_East(const char* rogabel) {
    const int step = g_story[0];
    // Rogabel is travelling in the party and has no figure on the map, so she is placed on the
    // given tile, speaks, steps away and is hidden again at X0 Y0.
    if (step == 6) {
        // Clears any walk she still has before she is placed.
        Set_Npc_Path("N1");
        Place_Cast(rogabel);
        Elam_Walk("C0 E0 SL1");
        Say("1,/B0/C255　不是這邊啦，大樹在另一邊喔。");
        Elam_Walk("C1 E1 WR1");
        Place_Cast("C1 E1 X0 Y0");
        // Moves the hero one step left, off the cell that set this scene going, as the step 7
        // branch also does.
        Elam_Walk("C0 E0 WL1");
    } else if (step == 7) {
        // Here Hagen is heard without being placed, so there is nobody to remove afterwards.
        Say("2,/B0/C255　希安，你要去哪裡？村子不在這邊啊！");
        Elam_Walk("C0 E0 WL1");
    }
}

}  // namespace

// No event in this file writes the story variable, so talking to people can be repeated without
// moving the plot on.
void Event_Elam_002() {
    if (g_story[0] == 0) {
        Say("2,/B0/C255　好無聊喔，真想去森林裡抓蟲子。");
    } else {
        Say("2,/B0/C255　唉，好無聊……");
    }
}

// Shares its lines with Event_Elam_016, the uncle's other cell; edit Uncle_Talk to keep both
// alike.
void Event_Elam_008() { Uncle_Talk(); }

// Before the mother's corner of the house: not while she is busy.
void Event_Elam_010() {
    // Steps 0 to 3 turn the hero back. The way must be open from step 4, since that is when
    // Event_Elam_011 has the mother give the permit.
    if (g_story[0] > 3) return;
    Say("0,/B0/C255　媽媽正在忙，不要去打擾她。");
    Elam_Walk("C0 e0 wD1");
}

void Event_Elam_012() {
    if (g_story[0] == 0) {
        Say("11,/B0/C255　太緊張了，一點力氣都使不出來。");
    } else {
        Say("11,/B0/C255　要打起精神才行！");
    }
}

void Event_Elam_013() {
    const int step = g_story[0];
    if (step == 0) {
        Say("16,/B0/C255　嗚……好痛……");
    } else if (step <= 2) {
        Say("16,/B0/C255　嗚嗚……水……");
    } else {
        // Speaker 4, the nameless system voice, takes over from the soldier from step 3 on.
        Say("4,/B0/C255　傷兵已經沒有任何反應了。");
    }
}

void Event_Elam_014() { Say("18,/B0/C255　外面有野獸出沒，不要隨便出去。"); }

void Event_Elam_015() {
    const int step = g_story[0];
    // The bands follow Rogabel and the service: she has not joined at steps 0 and 1, is with the
    // hero at step 2, and the service scene has been played from step 3.
    if (step <= 1) {
        Say("10,/B0/C255　怎麼一個人來呢？跟羅加貝爾一起來吧。");
    } else if (step == 2) {
        Say("10,/B0/C255　禮拜就要開始了，請坐下吧。");
    } else {
        Say("10,/B0/C255　請專心聆聽神的教誨。");
    }
}

void Event_Elam_016() { Uncle_Talk(); }

// Steps 1 to 3 are silent: step 2, for example, fails both the test for 0 and the test for 4 or
// more. Speaker 7 talks through Event_Elam_033 in those steps.
void Event_Elam_017() {
    const int step = g_story[0];
    if (step == 0) {
        Say("7,/B0/C255　聽說軍隊躲到這個村子裡來了。");
    } else if (step >= 4) {
        Say("7,/B0/C255　總覺得心裡很不安……");
    }
}

void Event_Elam_018() {
    const int step = g_story[0];
    if (step == 0) {
        Say("6,/B0/C255　士兵們是一個月前來到村子的。");
    } else if (step >= 4) {
        Say("6,/B0/C255　叛軍會打到這裡來嗎？");
    }
}

void Event_Elam_019() {
    const int step = g_story[0];
    if (step == 0) {
        Say("8,/B0/C255　我在幫士兵們做飯，忙死了。");
    } else if (step >= 5) {
        // The silent stretch is steps 1 to 4 here, one longer than for the neighbours who speak
        // again at step 4.
        Say("8,/B0/C255　你吃過飯了嗎？");
    }
}

void Event_Elam_020() {
    const int step = g_story[0];
    if (step == 0) {
        Say("14,/B0/C255　我家魯波斯很聰明喔。");
    } else if (step <= 2) {
        Say("14,/B0/C255　那孩子整天只會看書。");
    } else {
        Say("14,/B0/C255　不要走太遠喔。");
    }
}

// This event and the next two, all for speaker 9, stay silent at steps 1 to 3.
void Event_Elam_021() {
    if (g_story[0] == 0) {
        Say("9,/B0/C255　士兵們來了以後，村子變得好熱鬧。");
    } else if (g_story[0] >= 4) {
        Say("9,/B0/C255　願神保佑這個村子。");
    }
}

void Event_Elam_022() {
    if (g_story[0] == 0) {
        Say("9,/B0/C255　聽說士兵們是從王都來的。");
    } else if (g_story[0] >= 4) {
        Say("9,/B0/C255　士兵們好像越來越緊張了。");
    }
}

void Event_Elam_023() {
    if (g_story[0] == 0) {
        Say("9,/B0/C255　受傷的士兵越來越多了。");
    } else if (g_story[0] >= 4) {
        Say("9,/B0/C255　我要去照顧傷兵了。");
    }
}

void Event_Elam_024() {
    // The change falls between 5 and 6 because Event_Elam_026 raises the story to 6 when the gate
    // soldier lets the hero out. Event_Elam_025 uses the same limit.
    if (g_story[0] <= 5) {
        Say("12,/B0/C255　外面很危險，待在家裡吧。");
    } else {
        Say("12,/B0/C255　不要走太遠。");
    }
}

void Event_Elam_025() {
    if (g_story[0] <= 5) {
        Say("12,/B0/C255　在村子裡玩就好了。");
    } else {
        Say("12,/B0/C255　不要玩危險的遊戲喔。");
    }
}

// The village sign by the gate: read coming in, and going out.
void Event_Elam_027() {
    // Directions 1 and 3 match neither test and show nothing.
    if (g_talk_dir == 0) {
        Say("4,/B0/C255　信仰之村　愛爾蘭/N　歡迎您的到來。");
    } else if (g_talk_dir == 2) {
        Say("4,/B0/C255　一路順風。");
    }
}

// The apprentice knight at the forest path.
void Event_Elam_029() {
    // He speaks but does not move the hero; Event_Elam_031 does the turning back at this same
    // step.
    if (g_story[0] == 6) Say("11,/B0/C255　前面是森林，小孩子不可以過去。");
}

void Event_Elam_030() {
    // Step 7 alone, while the burnt village scene is still ahead; Play_Burnt_Village raises the
    // story to 8.
    if (g_story[0] != 7) return;
    Say("1,/B0/C255　村子不是這個方向啦！");
    Elam_Walk("C0 WL1");
}

void Event_Elam_031() {
    if (g_story[0] != 6) return;
    Say("11,/B0/C255　站住！這裡不可以過去。");
    Elam_Walk("C0 WL1");
}

void Event_Elam_032() {
    // The direction is tested before the step, so from any other side nothing happens at all. Step
    // 0 is silent as well, since no branch covers it.
    if (g_talk_dir != 2) return;
    const int step = g_story[0];
    if (step == 1 || step == 2) {
        Say("6,/B0/C255　呼……呼……");
    } else if (step >= 3) {
        Say("6,/B0/C255　嗯？禮拜結束了嗎？");
    }
}

void Event_Elam_033() {
    if (g_talk_dir != 2) return;
    const int step = g_story[0];
    // Steps 1 and 2 have a line each here, where Event_Elam_032 uses one for both.
    if (step == 1) {
        Say("7,/B0/C255　我太太在幫士兵們做飯。");
    } else if (step == 2) {
        Say("7,/B0/C255　戰爭到底什麼時候才會結束呢？");
    } else if (step >= 3) {
        Say("7,/B0/C255　總覺得很不安。");
    }
}

// Before the soldiers' quarters: not while they are busy.
void Event_Elam_035() {
    // The same limit as in Event_Elam_010: step 3 still turns the hero back, step 4 lets him pass.
    if (g_story[0] > 3) return;
    Say("0,/B0/C255　大人們在忙，不要去礙事。");
    Elam_Walk("C0  wR1");
}

// Unlike Event_Elam_037 and Event_Elam_038, this one answers from any direction.
void Event_Elam_036() {
    const int step = g_story[0];
    if (step == 1) {
        Say("9,/B0/C255　這裡不可以上來喔。");
    } else if (step == 2) {
        Say("9,/B0/C255　快下去吧，禮拜要開始了。");
    } else if (step >= 3) {
        Say("9,/B0/C255　去外面玩吧。");
    }
}

void Event_Elam_037() {
    if (g_talk_dir != 2) return;
    const int step = g_story[0];
    if (step == 1) {
        Say("9,/B0/C255　還沒有到禮拜的時間喔。");
    } else if (step == 2) {
        Say("9,/B0/C255　請安靜坐好。");
    } else if (step >= 3) {
        Say("9,/B0/C255　路上小心。");
    }
}

void Event_Elam_038() {
    if (g_talk_dir != 2) return;
    const int step = g_story[0];
    if (step == 1) {
        Say("9,/B0/C255　牧師大人正在準備。");
    } else if (step == 2) {
        Say("9,/B0/C255　一起為和平祈禱吧。");
    } else if (step >= 3) {
        Say("9,/B0/C255　願神保佑你。");
    }
}

// The signpost outside, read from either side of the road.
void Event_Elam_039() {
    if (g_talk_dir != 2 && g_talk_dir != 0) return;
    Say("4,/B0/C255　東：礦村/N　西：大樹/N　南：愛爾蘭");
}

void Event_Elam_040() {
    const int step = g_story[0];
    if (step == 0) {
        Say("13,/B0/C255　將軍大人也許在王城吧。");
    } else if (step <= 2) {
        Say("13,/B0/C255　這裡真是個無聊的地方。");
    } else {
        Say("13,/B0/C255　你媽媽在做什麼呢？");
    }
}

// Looking back at the burnt village.
void Event_Elam_058() {
    // Below step 8 the hero must be free to walk back, as Play_Burnt_Village runs at step 7.
    if (g_story[0] < 8) return;
    Say("0,/B0/C255　不能回頭……我必須往前走。");
    // Pushes right, where the other road cells in this file push left.
    Elam_Walk("C0 WR1");
}

// The six tiles lie on one diagonal, X plus Y being 150 each time: 78 and 72 here, 77 and 73 next,
// down to 73 and 77. Each cell passes its own tile so that Rogabel appears there.
void Event_Elam_070() { Turn_Back_East("C1 E1 X78 Y72 D3"); }
void Event_Elam_071() { Turn_Back_East("C1 E1 X77 Y73 D3"); }
void Event_Elam_072() { Turn_Back_East("C1 E1 X76 Y74 D3"); }
void Event_Elam_073() { Turn_Back_East("C1 E1 X75 Y75 D3"); }
void Event_Elam_074() { Turn_Back_East("C1 E1 X74 Y76 D3"); }
void Event_Elam_075() { Turn_Back_East("C1 E1 X73 Y77 D3"); }
