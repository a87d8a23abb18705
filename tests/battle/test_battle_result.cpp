// What a battle's end gives and keeps: experience and level-ups, the
// companions following their owners, milestones, the drop and the money,
// the write-back into the cast table and the monster book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_result.h"
#include "platform/display/draw16.h"
#include "platform/display/frame_rate.h"
#include "platform/text/glyph_text.h"
#include "support/headless.h"
#include "result_fixture.h"

namespace {

using result_test::ResultWorld;

class BattleResult : public ResultWorld {
  protected:
    // Three of the given monster in slots 7-9.
    static void Three_Of(int cast_id) {
        for (int slot = FIRST_ENEMY_SLOT; slot <= LAST_ENEMY_SLOT; ++slot) Field(slot, cast_id);
    }
    static void Fled(int slot) {
        g_fighters[slot].gone = 1;
        g_fighters[slot].action = ACT_FLED;
    }
    static void Down(int slot) {
        g_fighters[slot].gone = 1;
        g_fighters[slot].hp = 0;
    }
};

// Three enemies of 100 experience: 300 to share, each standing member
// gaining 301 to 304 by the clock, 46 Gabi.
TEST_F(BattleResult, ThreeEnemiesOfAHundredGiveThreeHundredAndFortySixGabi) {
    g_cast[37].exp = 100;  // as every enemy of this test gives
    Three_Of(37);
    EXPECT_EQ(Beaten_Enemy_Count(), 3);
    EXPECT_EQ(Victory_Exp_Sum(), 300);
    EXPECT_EQ(Victory_Money(300), 46);
    EXPECT_EQ(Victory_Money(0), 1);
    for (int roll = 0; roll < EXP_JITTER; ++roll) {
        Field(0, 16).exp_next = 30000;  // far from the next level
        ExpAward award = Award_Experience(0, 300, roll);
        EXPECT_TRUE(award.shown);
        EXPECT_FALSE(award.down);
        EXPECT_FALSE(award.levelled);
        EXPECT_EQ(g_fighters[0].exp, 304 - roll) << roll;
    }
    // A fallen member and an absent slot gain nothing.
    Down(0);
    ExpAward down = Award_Experience(0, 300, 0);
    EXPECT_TRUE(down.shown && down.down);
    EXPECT_EQ(g_fighters[0].exp, 301);
    EXPECT_FALSE(Award_Experience(1, 300, 0).shown);
}

TEST_F(BattleResult, FledEnemiesCountForNeitherExperienceNorTheDrop) {
    Three_Of(33);  // 3 experience each, item 1 dropped
    Fled(8);
    EXPECT_EQ(Beaten_Enemy_Count(), 2);
    EXPECT_EQ(Victory_Exp_Sum(), 6);
    EXPECT_EQ(Give_Victory_Drop(Beaten_Enemy_Count()), 1);
    EXPECT_EQ(g_inventory[1].count, 2);
    Fled(7);
    Fled(9);
    EXPECT_EQ(Victory_Exp_Sum(), 0);
    EXPECT_EQ(Give_Victory_Drop(Beaten_Enemy_Count()), 0);
    EXPECT_EQ(g_inventory[1].count, 2);
    // Only slot 7's item drops.
    Three_Of(33);
    g_fighters[7].drop_item = 0;
    EXPECT_EQ(Give_Victory_Drop(3), 0);
    EXPECT_EQ(g_inventory[1].count, 2);
    // Counts stop at 255.
    g_inventory[1].count = 254;
    g_fighters[7].drop_item = 1;
    EXPECT_EQ(Give_Victory_Drop(3), 1);
    EXPECT_EQ(g_inventory[1].count, 255);
}

TEST_F(BattleResult, ThresholdsAndHpGainsByCast) {
    struct Case {
        int cast, level, old_next;
        int next, hp_gain;
    };
    const Case cases[] = {
        {0, 4, 360, 150, 20},    {0, 5, 150, 300, 20},       {0, 30, 0, 0, 20},
        {1, 9, 1700, 1000, 35},  {4, 29, 0, 0, 35},          {11, 29, 18000, 0, 35},
        {11, 30, 0, 1000, 35},   {11, 99, 32500, 32767, 35}, {5, 8, 0, 150, 20},
        {5, 30, 4120, 5120, 20}, {6, 4, 0, 100, 20},         {8, 30, 0, 0, 20},
        {9, 30, 3100, 4100, 20}, {15, 5, 200, 500, 25},      {15, 31, 1000, 2000, 25},
        {16, 24, 0, 620, 10},    {16, 30, 3100, 4100, 10},   {12, 2, 0, 220, 10},
        {20, 99, 0, 0, 10},      {3, 99, 0, 0, 35},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Next_Exp_For(c.cast, c.level, c.old_next), c.next)
            << "cast " << c.cast << " level " << c.level;
        EXPECT_EQ(Hp_Gain_For(c.cast), c.hp_gain) << "cast " << c.cast;
    }
}

TEST_F(BattleResult, MilestonesEveryFiveLevelsUpToTwentyFive) {
    struct Case {
        int cast, level;
        const char* line;
    };
    const Case cases[] = {
        {0, 5, "進化"},     {1, 10, "轉職"},    {4, 25, "轉職"},   {5, 15, "新寵物"},
        {15, 20, "新玩具"}, {16, 25, "新魔法"}, {6, 10, "進化"},   {11, 25, "進化"},
        {1, 30, nullptr},   {1, 9, nullptr},    {16, 26, nullptr},
    };
    for (const Case& c : cases) {
        const char* line = Milestone_Line(c.cast, c.level);
        if (c.line)
            EXPECT_STREQ(line, c.line) << c.cast << " " << c.level;
        else
            EXPECT_EQ(line, nullptr) << c.cast << " " << c.level;
    }
}

// The threshold of the level just reached lies below what a member at
// level 4 already has: it reaches level 5 at the next win, where its
// experience starts again from 0.
TEST_F(BattleResult, TheFirstFormReachesLevelFiveOneWinAfterLevelFour) {
    Fighter& hero = Field(0, 0);
    hero.level = 3;
    hero.exp = 300;
    hero.exp_next = 360;
    ExpAward first = Award_Experience(0, 100, 3);  // + 101
    EXPECT_TRUE(first.levelled);
    EXPECT_EQ(first.milestone, nullptr);
    EXPECT_EQ(hero.level, 4);
    EXPECT_EQ(hero.exp, 401);
    EXPECT_EQ(hero.exp_next, 150);
    EXPECT_EQ(hero.hp_max, 100);
    EXPECT_EQ(hero.attack, 16);
    EXPECT_EQ(hero.power, 13);
    ExpAward second = Award_Experience(0, 0, 3);  // + 1
    EXPECT_TRUE(second.levelled);
    EXPECT_EQ(hero.level, 5);
    EXPECT_EQ(hero.exp_next, 300);
    EXPECT_STREQ(second.milestone, "進化");
    EXPECT_EQ(hero.exp, 0);
    // At most one level a battle, however far past the threshold.
    hero.exp = 100000;
    Award_Experience(0, 0, 0);
    EXPECT_EQ(hero.level, 6);
}

TEST_F(BattleResult, LevelNinetyNineStaysAndHpMaxStopsAt999) {
    Fighter& hero = Field(0, 11);
    hero.level = 99;
    hero.hp_max = 990;
    hero.exp = 40000;
    hero.exp_next = 32767;
    hero.attack = 32766;
    EXPECT_TRUE(Level_Up_Member(&hero));
    EXPECT_EQ(hero.level, 99);
    EXPECT_EQ(hero.hp_max, 999);
    EXPECT_EQ(hero.exp_next, 32767);
    EXPECT_EQ(hero.attack, 32767);  // counts never wrap
    EXPECT_TRUE(Level_Up_Member(&hero));
    EXPECT_EQ(hero.hp_max, 999);
}

// The toy follows the toy owner's level-up, the pets the pet owner's; a
// fallen companion does not, and neither does one whose owner did not level.
TEST_F(BattleResult, CompanionsFollowTheirOwnersLevelUp) {
    Fighter& owner = Field(1, 15);
    owner.exp = 96;  // level 5, next 100
    Fighter& toy = Field(SLOT_TOY, 20);
    ExpAward award = Award_Experience(1, 0, 0);  // + 4
    ASSERT_TRUE(award.levelled);
    EXPECT_EQ(award.companion_slot, SLOT_TOY);
    EXPECT_EQ(owner.level, 6);
    EXPECT_EQ(owner.exp_next, 860);
    EXPECT_EQ(toy.level, 6);
    EXPECT_EQ(toy.exp, 100);
    EXPECT_EQ(toy.exp_next, 100 + 860);  // grows by the owner's new threshold
    EXPECT_EQ(toy.hp_max, 260 + 10);
    EXPECT_EQ(toy.attack, 9 + 3);
    EXPECT_EQ(toy.power, 9 + 3);

    Fighter& rita = Field(2, 5);
    rita.exp = 100;  // level 9, next 100
    Fighter& pet = Field(SLOT_PET, 28);
    Fighter& second = Field(SLOT_SECOND_PET, 12);
    award = Award_Experience(2, 0, 3);  // + 1
    ASSERT_TRUE(award.levelled);
    EXPECT_EQ(award.companion_slot, SLOT_PET);
    EXPECT_STREQ(award.milestone, "新寵物");
    EXPECT_EQ(rita.level, 10);
    EXPECT_EQ(rita.exp_next, 2100);
    EXPECT_EQ(pet.level, 10);
    EXPECT_EQ(pet.exp, 101);        // taken before the milestone clears hers
    EXPECT_EQ(pet.exp_next, 2100);  // taken, not added
    EXPECT_EQ(pet.hp_max, 580 + 20);
    EXPECT_EQ(second.level, 10);
    EXPECT_EQ(second.exp_next, 100 + 2100);
    EXPECT_EQ(second.hp_max, 200 + 20);
    EXPECT_EQ(rita.exp, 0);

    // A fallen pet stays as it was; a pet of the light kind gains 10.
    Field(2, 5).exp = 100;
    Fighter& hens = Field(SLOT_PET, 25);
    Down(SLOT_SECOND_PET);
    Award_Experience(2, 0, 3);
    EXPECT_EQ(hens.hp_max, 280 + 10);
    EXPECT_EQ(second.hp_max, 220);
    Field(2, 5).exp = 100;
    Fighter& fallen = Field(SLOT_PET, 26);
    Down(SLOT_PET);
    EXPECT_EQ(Award_Experience(2, 0, 3).companion_slot, -1);
    EXPECT_EQ(fallen.level, 1);
    // No level-up, no following.
    Field(1, 15);
    Fighter& idle_toy = Field(SLOT_TOY, 21);
    Award_Experience(1, 0, 0);
    EXPECT_EQ(idle_toy.level, 1);
}

// Casts 56 and 58 leave two of one of items 25-28 after any outcome.
TEST_F(BattleResult, TheFeedingCastsLeaveTwoItemsWhateverTheOutcome) {
    for (int cast : {56, 58}) {
        for (int roll : {0, 3, 6}) {
            for (InvEntry& e : g_inventory) e.count = 0;
            Field(FIRST_ENEMY_SLOT, cast);
            Rand_Rolls({roll});
            Give_Special_Drop();
            EXPECT_EQ(g_inventory[25 + roll % 4].count, 2) << cast << " " << roll;
        }
    }
    for (InvEntry& e : g_inventory) e.count = 0;
    Field(FIRST_ENEMY_SLOT, 37);
    Field(8, 56);  // only slot 7 counts
    Give_Special_Drop();
    for (int item = 25; item <= 28; ++item) EXPECT_EQ(g_inventory[item].count, 0);
}

TEST_F(BattleResult, TheBookMarksEveryEnemyOfAiTypeZeroThatTookPart) {
    Field(7, 37);  // type 0
    Field(8, 59);  // type 1
    Field(9, 35);  // type 0, fled
    Fled(9);
    Mark_Monster_Book();
    EXPECT_EQ(g_mon[37], 1);
    EXPECT_EQ(g_mon[59], 0);
    EXPECT_EQ(g_mon[35], 1);
    int marked = 0;
    for (int id = 0; id < MON_ENTRIES; ++id) marked += g_mon[id];
    EXPECT_EQ(marked, 2);
}

// Every field the write-back takes holds a value of its own, so one taken
// from the wrong place shows.
TEST_F(BattleResult, TheWriteBackTakesTenFieldsOfThePresentPartySlots) {
    Fighter& f = Field(SLOT_TOY, 21);
    f.level = 41;
    f.hp_max = 420;
    f.hp = 43;
    f.fp_max = 440;
    f.fp = 45;
    f.attack = 46;
    f.power = 47;
    f.exp = 48;
    f.exp_next = 49;
    f.gone = 1;
    f.speed = 77;  // not written back
    Field(0, 0).exp = 7;
    g_battle_roster[0].present = 0;  // a slot that left the battle keeps its row
    Field(FIRST_ENEMY_SLOT, 37).exp = 5;
    Write_Back_Party();
    const CastRecord& row = g_cast[21];
    EXPECT_EQ(row.level, 41);
    EXPECT_EQ(row.hp_max, 420);
    EXPECT_EQ(row.hp, 43);
    EXPECT_EQ(row.fp_max, 440);
    EXPECT_EQ(row.fp, 45);
    EXPECT_EQ(row.attack, 46);
    EXPECT_EQ(row.power, 47);
    EXPECT_EQ(row.exp, 48);
    EXPECT_EQ(row.exp_next, 49);
    EXPECT_EQ(row.down, 1);
    EXPECT_EQ(row.speed, 50);
    EXPECT_EQ(g_cast[0].exp, 0);
    EXPECT_EQ(g_cast[37].exp, 100);  // enemies are never written
}

// The whole end of a battle, its screens' waits answered with Enter.
TEST_F(BattleResult, AVictoryPaysOutAndStandsTheFallenUp) {
    g_cast[37].exp = 100;
    Three_Of(37);  // drop item 8
    Field(0, 16);
    Field(1, 0);
    Down(1);
    g_money = 10;
    Clock_Rolls({1});
    Keys_For_Waits(20);
    Show_Battle_Result(1);
    EXPECT_EQ(g_game_over, 0);
    EXPECT_EQ(g_money, 10 + 46);
    EXPECT_EQ(g_inventory[8].count, 3);
    EXPECT_EQ(g_cast[16].exp, 303);
    EXPECT_EQ(g_cast[0].down, 0);
    EXPECT_EQ(g_cast[0].hp, 1);
    EXPECT_EQ(g_cast[0].exp, 0);  // the fallen gain nothing
    EXPECT_EQ(g_mon[37], 1);
}

TEST_F(BattleResult, AWipeOutLeavesTheRowsDownAndAFlightStandsThemUp) {
    for (bool fled : {false, true}) {
        Field(7, 37);
        Field(8, 59);
        Field(0, 16);
        Field(1, 0);
        Down(1);
        if (fled)
            g_fighters[0].action = ACT_FLED;
        else
            Down(0);
        std::memset(g_mon, 0, sizeof g_mon);
        g_money = 10;
        g_game_over = 0;
        Keys_For_Waits(5);
        Show_Battle_Result(0);
        EXPECT_EQ(g_game_over, fled ? 0 : 1) << fled;
        EXPECT_EQ(g_money, 10) << fled;
        EXPECT_EQ(g_cast[0].down, fled ? 0 : 1) << fled;
        EXPECT_EQ(g_cast[0].hp, fled ? 1 : 0) << fled;
        EXPECT_EQ(g_cast[16].down, fled ? 0 : 1) << fled;
        EXPECT_EQ(g_cast[16].hp, fled ? 400 : 0) << fled;  // the one that fled keeps its HP
        EXPECT_EQ(g_mon[37], 1) << fled;
        EXPECT_EQ(g_mon[59], 0) << fled;
        EXPECT_EQ(g_inventory[8].count, 0) << fled;
        Init_Party_Cast();
    }
}

// The drop and the money screens as the player sees them: the same frame
// as one drawn here with the lines where they belong.
TEST_F(BattleResult, TheDropAndMoneyScreensShowTheirLines) {
    g_cast[37].exp = 100;
    Three_Of(37);  // item 8, three of it
    Field(0, 16).exp_next = 30000;
    Keys_For_Waits(20);
    Show_Battle_Result(1);
    std::vector<std::string> shown;
    for (const std::string& line : Events("present"))
        shown.push_back(vorn_test::json_field(line, "hash"));
    auto frame_of = [&](int y1, const std::string& text1, int y2, const std::string& text2) {
        Clear_Screen16(0);
        if (!text1.empty()) Draw_Gdi_Text16(165, y1, 0xFFFF, text1.c_str());
        Draw_Gdi_Text16(165, y2, 0xFFFF, text2.c_str());
        Present_Frame16();
        return vorn_test::json_field(Events("present").back(), "hash");
    };
    std::string name = g_item_table[8].name;
    name.resize(15, ' ');
    const std::string drop =
        frame_of(219, "道具名稱                   數量", 245, name + "               3");
    const std::string money = frame_of(0, "", 232, "獲得 46 ＧＢ");
    EXPECT_NE(std::find(shown.begin(), shown.end(), drop), shown.end());
    EXPECT_EQ(shown.back(), money);
}

}  // namespace
