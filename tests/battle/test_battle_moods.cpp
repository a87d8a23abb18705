#include "battle/battle_moods.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_rules_fixture.h"

namespace {

using battle_test::BattleRules;

class BattleMoods : public BattleRules {};

// The moods of one slot after the first update, for line-ups of the cast
// rows as they are.
TEST_F(BattleMoods, StrainAndAngerFollowTheLineUp) {
    struct Case {
        const char* what;
        std::vector<Member> members;
        int slot;
        int strain, anger;
    };
    const Case cases[] = {
        // Morale term 99 (the absent enemies count with morale 1): half of it.
        {"lone hero against cast 33", {{0, 1}, {7, 33}}, 0, 79, 79},
        {"its enemy", {{0, 1}, {7, 33}}, 7, 30, 30},
        // 30 + 29.7 + 15 (fear term -15) and 30 + 29.7.
        {"the pet owner with her pet", {{0, 5}, {6, 25}, {7, 33}}, 0, 74, 59},
        // The toy term 50 / 56.25 on strain, the threat term 15 (an absent
        // enemy's threat 1) on anger.
        {"the toy owner with her toy", {{0, 15}, {5, 20}, {7, 33}}, 0, 60, 74},
        {"the toy itself", {{0, 15}, {5, 20}, {7, 33}}, SLOT_TOY, 30, 30},
        {"cast 16 at its bases", {{0, 16}, {7, 33}}, 0, 30, 30},
        {"an eater at full FP", {{0, 6}, {7, 33}}, 0, 30, 30},
        // Three enemies of morale 100: no morale term.
        {"three full enemies", {{0, 1}, {7, 33}, {8, 33}, {9, 33}}, 0, 30, 30},
        // The absent enemies count with kind 1, just below the pet's kind 2
        // in its triple: they daunt it.
        {"the pet", {{0, 5}, {6, 25}, {7, 33}}, SLOT_PET, 70, 40},
    };
    for (const Case& c : cases) {
        Line_Up(c.members);
        Update_Battle_Moods();
        const Fighter& f = g_fighters[c.slot];
        EXPECT_EQ(f.strain, c.strain) << c.what;
        EXPECT_EQ(f.anger, c.anger) << c.what;
        EXPECT_EQ(f.mood_stat, f.mood_stat_base * (c.strain + 400) / (c.anger + 400)) << c.what;
    }
}

TEST_F(BattleMoods, TermsCountAbsentEnemiesWithTheirOnes) {
    Line_Up({{0, 5}, {6, 25}, {7, 33}});
    const MoodTerms t = Battle_Mood_Terms();
    EXPECT_EQ(t.morale, 99);
    EXPECT_EQ(t.fear, -15);  // -1 beats the absent slots' 1: only a larger size wins
    EXPECT_EQ(t.threat, 15);
    EXPECT_DOUBLE_EQ(t.top, 31.25);
    Update_Battle_Moods();
    Build_Command_Menu(0);
    EXPECT_EQ(g_command_menu.rows[6].code, CMD_BELL);  // anger 59 below strain 74
}

TEST_F(BattleMoods, WithoutAPetEveryKindTwoEnemyIsDaunted) {
    Line_Up({{0, 1}, {7, 47}});
    Fighter& e = g_fighters[7];  // kind 2
    e.water_base = e.fire_base = e.earth_base = e.wind_base = 90;
    Update_Battle_Moods();
    EXPECT_EQ(g_daunted[7], 1);
    EXPECT_EQ(g_emboldened[SLOT_PET], 1);
    EXPECT_EQ(e.water, 81);
    EXPECT_EQ(e.fire, 81);
    EXPECT_EQ(e.earth, 81);
    EXPECT_EQ(e.wind, 81);
    EXPECT_EQ(e.strain, 60);
    // The party's elements go back to their bases.
    g_fighters[0].wind = 100;
    Update_Battle_Moods();
    EXPECT_EQ(g_fighters[0].wind, g_fighters[0].wind_base);
}

TEST_F(BattleMoods, ThePetsFlagsFollowTheEnemiesOfThisBattle) {
    Line_Up({{0, 5}, {6, 26}, {7, 33}, {8, 33}, {9, 33}});  // the pet of kind 5
    g_fighters[7].kind = 4;  // just below the pet: emboldened, the pet daunted
    Update_Battle_Moods();
    EXPECT_EQ(g_emboldened[7], 1);
    EXPECT_EQ(g_daunted[SLOT_PET], 1);
    EXPECT_EQ(g_fighters[SLOT_PET].strain, 70);  // 40 + 30
    EXPECT_EQ(g_fighters[7].anger, 60);          // 30 + 30
    g_fighters[7].kind = 16;
    Update_Battle_Moods();
    EXPECT_EQ(g_daunted[SLOT_PET], 0);
    EXPECT_EQ(g_fighters[SLOT_PET].strain, 40);
    g_fighters[8].kind = 6;  // just above it: daunted, the pet emboldened
    Update_Battle_Moods();
    EXPECT_EQ(g_daunted[8], 0);  // 6 is in the next triple
    g_fighters[8].kind = 5;      // with the pet at 4: just above it
    g_fighters[SLOT_PET].kind = 4;
    Update_Battle_Moods();
    EXPECT_EQ(g_daunted[8], 1);
    EXPECT_EQ(g_emboldened[SLOT_PET], 1);
    EXPECT_EQ(g_fighters[8].strain, 60);
    EXPECT_EQ(g_fighters[SLOT_PET].anger, 70);
}

TEST_F(BattleMoods, PoolsAddToTheBasesAndMoodsStayWithin0To100) {
    Line_Up({{0, 1}, {7, 33}});
    g_anger_pool[0] = 300;
    g_strain_pool[0] = -500;
    g_anger_pool[7] = 25;
    Update_Battle_Moods();
    EXPECT_EQ(g_fighters[0].anger, 100);
    EXPECT_EQ(g_fighters[0].strain, 0);
    EXPECT_EQ(g_fighters[7].anger, 55);
    Clear_Battle_Moods();
    Update_Battle_Moods();
    EXPECT_EQ(g_fighters[0].anger, 79);
    EXPECT_EQ(g_fighters[7].anger, 30);
}

TEST_F(BattleMoods, LowHpAndTirednessRaiseTheMoods) {
    Line_Up({{0, 6}, {7, 33}});
    Fighter& eater = g_fighters[0];
    eater.hp = eater.hp_max / 4;  // 37.5 is the line: 37 is at or below it
    eater.fp = eater.fp_max / 2;
    Update_Battle_Moods();
    EXPECT_EQ(eater.strain, 30 + 9);
    EXPECT_EQ(eater.anger, 30 + 15);
    eater.hp = 38;
    eater.fp_max = 0;  // a damaged save: no tiredness
    Update_Battle_Moods();
    EXPECT_EQ(eater.strain, 30);
    EXPECT_EQ(eater.anger, 30);
}

TEST_F(BattleMoods, AMemberWhoIsDownKeepsItsMoods) {
    Line_Up({{0, 1}, {7, 33}});
    g_fighters[0].gone = 1;
    g_fighters[0].strain = 12;
    g_fighters[0].anger = 34;
    Update_Battle_Moods();
    EXPECT_EQ(g_fighters[0].strain, 12);
    EXPECT_EQ(g_fighters[0].anger, 34);
}

TEST(BattleMoodRules, TirednessAndTheEnemyTop) {
    EXPECT_EQ(Tiredness(200, 200), 0);
    EXPECT_EQ(Tiredness(0, 200), 30);
    EXPECT_EQ(Tiredness(-10, 200), 31);  // -300 / 200 cuts toward zero
    EXPECT_EQ(Tiredness(5, 0), 0);
    EXPECT_EQ(Tiredness(5, -3), 0);
    double averages[BATTLE_SLOTS] = {90, 90, 90, 90, 90, 90, 90, 0.5, 0.5, 0.5};
    EXPECT_EQ(Max_Enemy_Element(averages), 1.0);
    averages[8] = 42;
    EXPECT_EQ(Max_Enemy_Element(averages), 42);
    EXPECT_EQ(Clamp_Mood(-0.5), 0);
    EXPECT_EQ(Clamp_Mood(74.7), 74);
    EXPECT_EQ(Clamp_Mood(512), 100);
}

}  // namespace
