// Seasite's trade: the shops, the three inns, the museum ticket, the zoo
// staff and the animals.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/seasite.h"
#include "scripts/seasite_shared.h"

namespace {

// The same tile and layer files that Into_House loads in seasite_ways.cpp, written out again
// there. The museum is a part of that interior map and differs by its palette, so a renamed file
// must be changed in both places.
constexpr const char* INTERIOR_TILES = "MAP\\SEASITE1.MI2";
constexpr const char* INTERIOR_LAYERS = "MAP\\SEASITE1.MAP";
constexpr const char* MUSEUM_PALETTE = "MAP\\mus-01.COL";

// What differs from inn to inn; Stay_At_Inn holds the steps they share. The strings are literals,
// so a record owns nothing that needs freeing.
struct Inn {
    const char* price_line;
    // The amount tested and taken. The spoken price is separate text, so both have to be changed
    // together: 55 here goes with 55 GB in the line of INN_EAST.
    int price;
    const char* thanks;
    // Placement string for the morning, used while the screen is dark. Its coordinates must lie on
    // the map that is already loaded, as no map is changed during the night.
    const char* wake;
};

// A night at an inn: the price is taken only after the night, and only when
// the party has it.
void Stay_At_Inn(const Inn& inn) {
    // Before step 15 the innkeeper gives no answer at all, not even the price.
    if (g_story[0] < 15) return;
    Say(inn.price_line);
    Ask("23,/B0/C255　要住宿嗎？/N是。/N不是。");
    // Answer 1 is yes. Any other value counts as a refusal and leaves before money, music or
    // position are touched.
    if (g_sel != 1) {
        Say("23,/B0/C255　歡迎再度光臨。");
        return;
    }
    // Having exactly the price is enough: with 55 the stay at INN_EAST goes ahead and leaves 0,
    // with 54 it is refused.
    if (g_money < inn.price) {
        Say("23,/B0/C255　錢有一點不夠。");
        return;
    }
    Seasite_Track("100");
    Say(inn.thanks);
    Seasite_Walk("C0 E0 wL2");
    // The screen goes dark before the healing and the move to the bed, so the party isn't seen
    // jumping across the map. Place_Cast below must stay ahead of Fade_In_Map_Pal for the same
    // reason.
    Fade_Out_Map_Pal();
    Play_Wave_Cmd("wav\\003.WAV");
    Wait_Seconds("2");
    Play_Wave_Cmd("wav\\005.WAV");
    Wait_Seconds("4");
    Restore_All_Hp("");
    Seasite_Walk("C0 E0 SR1");
    Place_Cast(inn.wake);
    Fade_In_Map_Pal();
    Say("30,/B0/C255　/n <<HP恢復了。>>");
    // Can't go below zero, because the test above ensured at least the price and this routine
    // changes the money nowhere in between. With 60 at INN_EAST, 5 remain.
    g_money -= inn.price;
}

const Inn INN_EAST = {"23,/B0/C255　我們的飯店住宿一晚55 GB。", 55,
                      "23,/B0/C255　謝謝。那麼，請上去二樓。", "C0 E0 X18 Y79 D3"};
const Inn INN_SEASITE = {"23,/B0/C255　來到西撒伊特飯店，歡迎歡迎。住宿一晚是50 GB。", 50,
                         "23,/B0/C255　謝謝。那麼，請上去二樓。", "C0 E0 X106 Y127 D3"};
// Unlike the other two, this record names its price in the thanks line and not in price_line. A
// new price means editing that second text.
const Inn INN_CHEAP = {"23,/B0/C255　我給你特別的折扣，就住這裡吧？", 30,
                       "23,/B0/C255　30 GB就可以了。謝謝。", "C0 E0 X46 Y75 D3"};

// The museum's door: the ticket shown once, then the hall.
void Into_Museum(const char* hero) {
    // The map comes first because the hero's coordinates belong to the interior, not to the place
    // being left.
    Seasite_Triple(INTERIOR_TILES, INTERIOR_LAYERS, MUSEUM_PALETTE);
    Place_Cast_Faded(hero);
}

// Shared by the attendant and the entrance cell, so both refuse a party without a ticket in the
// same words.
constexpr const char* NO_TICKET =
    "10,/B0/C255　沒有門票不能進去喔。/N門票請到動物園旁邊的售票處購買。";
constexpr const char* SHOW_TICKET = "0,/B0/C255　（希安拿出了門票。）";

// Keeps one stock list for both bakery events, whichever greeting they pass in. The greeting comes
// first, then the shop opens.
void Bakery_Shop(const char* line) {
    Say(line);
    Open_Shop("17 18 19");
}

}  // namespace

// The pharmacy, kept by the pharmacist's wife once he has handed it over.
void Event_Seasite_013() {
    const int step = g_story[0];
    // Before step 20 there is neither greeting nor shop. The handover greeting belongs to step 20
    // alone; from 21 the ordinary one is used.
    if (step < 20) return;
    Say(step == 20 ? "29,/B0/C255　從今天起藥局由我來顧。要買什麼藥嗎？"
                   : "29,/B0/C255　歡迎光臨，藥品都在這裡了。");
    Open_Shop("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
}

// The phase changes the greeting and nothing else: the call to Open_Shop is the same in all three
// cases.
void Event_Seasite_054() {
    const int step = g_story[0];
    Bakery_Shop(step <= 19 ? "22,/B0/C255　剛出爐的麵包喔，要不要買一些？"
                : step == 20 ? "22,/B0/C255　聽說你們抓到了盜獵者？麵包算你們便宜一點。"
                             : "22,/B0/C255　出門旅行，別忘了帶些麵包。");
}

void Event_Seasite_058() {
    const int step = g_story[0];
    if (step <= 19) {
        Bakery_Shop("22,/B0/C255　歡迎光臨，今天的麵包特別香。");
    } else if (step == 20) {
        Bakery_Shop("22,/B0/C255　要去王都嗎？路上帶點麵包吧。");
    } else if (step == 21) {
        // Step 21 has two speakers. The second text goes through Bakery_Shop so that the shop
        // opens after the remark, once, and not between the two.
        Say("22,/B0/C255　又來啦？多買一點吧。");
        Bakery_Shop("1,/B0/C255　這家的麵包還不錯吃。");
    } else {
        Bakery_Shop("22,/B0/C255　最近麵粉漲價了，不過價錢不變喔。");
    }
}

void Event_Seasite_059() {
    if (g_story[0] < 15) return;
    Say("18,/B0/C255　鈴鐺和控制器都在這裡，看看吧。");
    Open_Shop("110 111 112 113 114 115 116 117 118 119");
}

void Event_Seasite_060() {
    if (g_story[0] < 15) return;
    Say("21,/B0/C255　飾品都在這邊，慢慢挑。");
    Open_Shop("120 121 122 123 124 125 126");
}

void Event_Seasite_055() { Stay_At_Inn(INN_EAST); }
void Event_Seasite_056() { Stay_At_Inn(INN_SEASITE); }
void Event_Seasite_057() { Stay_At_Inn(INN_CHEAP); }

// The museum's ticket booth: the ticket is a flag; the 50 Gabi it names are
// not taken.
void Event_Seasite_033() {
    const int step = g_story[0];
    if (step <= 19) {
        // The flag counts the ticket's life: 0 not bought, 1 bought, 2 shown at the museum.
        // Testing for non-zero stops a second sale both before and after the ticket is used.
        if (g_flag[0] != 0) {
            Say("13,/B0/C255　要去港口的話，請往前直走。");
            return;
        }
        Say("13,/B0/C255　一定要買門票才能進去博物館，門票是50 GB。");
        Ask("13,/B0/C255　要不要買？/N買。/N不買。");
        if (g_sel == 1) {
            Say("13,/B0/C255　謝謝，這是您的門票。");
            Play_Wave_Cmd("wav\\004.WAV");
            Say("30,/B0/C255　<<得到博物館門票>>");
            // Raised after the purchase is confirmed. The flag is 0 on this path, so it becomes 1,
            // the value both museum events read as a ticket not yet shown.
            Add_Story_Var("FLAG00+1");
        } else {
            Say("13,/B0/C255　歡迎下次再來。");
        }
    } else if (step == 20) {
        Say("13,/B0/C255　館長說博物館從現在起免費參觀。");
    }
}

// The museum's door attendant.
void Event_Seasite_093() {
    const int step = g_story[0];
    // With free entry the attendant just talks; the way in is then the entrance cell,
    // Event_Seasite_222.
    if (step >= 20) {
        Say("10,/B0/C255　博物館現在免費開放，請進。");
        return;
    }
    if (g_flag[0] == 0) {
        Say(NO_TICKET);
    } else if (g_flag[0] == 1) {
        Say(SHOW_TICKET);
        Say("30,/B0/C255");
        Into_Museum("C0 E0 X62 Y231 d2");
        // Goes from 1 to 2, so the ticket is shown once. The entrance cell uses the same flag, and
        // whichever of the two comes first uses up the showing.
        Add_Story_Var("FLAG00+1");
    } else {
        Say("10,/B0/C255　館裡現在空蕩蕩的，來的人都是要換瓢蟲的。");
    }
}

// The museum's entrance cell.
void Event_Seasite_222() {
    const int step = g_story[0];
    // During steps 18 and 19 the entrance doesn't react, even for a party holding a ticket.
    if (step == 18 || step == 19) return;
    if (step <= 17) {
        if (g_flag[0] == 0) {
            Say(NO_TICKET);
            return;
        }
        // Remembered before the transfer, then used twice: for showing the ticket and for raising
        // the flag at the end. A party with the flag at 2 walks in without a word and the flag
        // stays at 2.
        const bool first = g_flag[0] == 1;
        if (first) {
            Say(SHOW_TICKET);
            Say("30,/B0/C255");
        }
        Play_Wave_Cmd("wav\\000.WAV");
        Seasite_Triple(INTERIOR_TILES, INTERIOR_LAYERS, MUSEUM_PALETTE);
        Place_Cast("C49 E110 X0 Y0");
        Place_Cast_Faded("C0 E0 X62 Y231");
        if (first) Add_Story_Var("FLAG00+1");
        return;
    }
    Play_Wave_Cmd("wav\\000.WAV");
    Seasite_Triple(INTERIOR_TILES, INTERIOR_LAYERS, MUSEUM_PALETTE);
    // This point is reached from step 20 on, so the test covers steps 20 to 23. From step 24 this
    // placement is left out.
    if (step <= 23) Place_Cast("C49 E110 X0 Y0");
    Place_Cast_Faded("C0 E0 X62 Y231");
}

// The zoo director and the zoo keeper: silent while the director is asking
// for help (step 17).
void Event_Seasite_105() {
    // The ranges below don't overlap, so at most one line is spoken. Steps under 15 match none of
    // them and are silent too.
    const int step = g_story[0];
    if (step == 15) Say("6,/B0/C255　盜獵者把保護區的動物一隻一隻抓走，真傷腦筋。");
    if (step == 16) Say("6,/B0/C255　王都的士兵說要來，到現在都還沒來。");
    if (step == 18 || step == 19) Say("6,/B0/C255　你們真的要去嗎？你們不會太年輕了嗎？");
    if (step == 20) Say("6,/B0/C255　真的很謝謝你們。");
    if (step >= 21) Say("6,/B0/C255　保護區的亨斯特最近都很有精神喔。");
}

void Event_Seasite_106() {
    // Same ranges as the director's in Event_Seasite_105. The two speak about the same events, so
    // a border moved in one must be moved in the other.
    const int step = g_story[0];
    if (step == 15) Say("7,/B0/C255　保護區裡有盜獵者出沒，我們都不敢過去。");
    if (step == 16) Say("7,/B0/C255　王都的士兵一直都沒有來。");
    if (step == 18 || step == 19) Say("7,/B0/C255　就你們兩個？會不會太年輕了？");
    if (step == 20) Say("7,/B0/C255　謝謝你們抓到盜獵者！");
    if (step >= 21) Say("7,/B0/C255　亨斯特們都很健康，多虧了你們。");
}

void Event_Seasite_107() { Say("31,/B0/C255　呱！"); }
void Event_Seasite_109() { Say("32,/B0/C255　呱！呱！呱！"); }
