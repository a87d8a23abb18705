// The enemies' turns: flight, collapse, the action draws of each AI type,
// the party target and its redirects, the strike, and the final boss's
// change of form.
#include "battle/enemy_ai.h"

#include <gtest/gtest.h>

#include "battle/fighter_world.h"

namespace {

class EnemyAi : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        Fight({{0, 1}, {7, 33}});  // the hero, a type-0 monster with one move
    }
    // Weak and frightened: HP below a quarter, strain above anger.
    static Fighter& Frighten(int slot) {
        Fighter& e = g_fighters[slot];
        e.hp_max = 100;
        e.hp = 24;
        e.strain = 60;
        e.anger = 30;
        return e;
    }
    // The number of draws of each outcome over every residue of the draw.
    static void Count_Draws(int ai_type, const Fighter& f, int* strikes, int* specials,
                            int* again) {
        *strikes = *specials = *again = 0;
        ActionDraw draw = Enemy_Action_Draw(ai_type, f);
        for (int d = 0; d < draw.range; ++d) {
            EnemyAction a = Enemy_Action_For(ai_type, f, d);
            *strikes += a == ENEMY_STRIKE;
            *specials += a == ENEMY_SPECIAL;
            *again += a == ENEMY_DRAW_AGAIN;
        }
    }
};

TEST_F(EnemyAi, TheTableHandsEachTypeItsRoutine) {
    EXPECT_EQ(g_enemy_ai[0], &Enemy_Act_Simple);
    EXPECT_EQ(g_enemy_ai[1], &Enemy_Act_Fighter);
    EXPECT_EQ(g_enemy_ai[2], &Enemy_Act_Cautious);
    EXPECT_EQ(g_enemy_ai[3], &Enemy_Act_Idle3);
    EXPECT_EQ(g_enemy_ai[4], &Enemy_Act_Idle4);
    EXPECT_EQ(g_enemy_ai[5], &Enemy_Act_Boss);
}

// hp_max 100: a quarter is 25, and only HP below it with strain above anger
// tries; cast 37 never does as a type-0 enemy.
TEST_F(EnemyAi, OnlyTheWeakAndFrightenedTryToFlee) {
    struct Case {
        int ai_type, cast_id, hp, strain, anger;
        bool tries;
    };
    const Case cases[] = {
        {0, 33, 25, 60, 30, false}, {0, 33, 24, 60, 30, true}, {0, 33, 24, 30, 30, false},
        {0, 33, 24, 30, 60, false}, {2, 44, 24, 60, 30, true}, {2, 44, 25, 60, 30, false},
        {0, 37, 24, 60, 30, false}, {0, 37, 1, 100, 0, false}, {2, 37, 24, 60, 30, true},
    };
    for (const Case& c : cases) {
        Fighter f = g_fighters[7];
        f.cast_id = static_cast<int16_t>(c.cast_id);
        f.hp_max = 100;
        f.hp = static_cast<int16_t>(c.hp);
        f.strain = static_cast<uint8_t>(c.strain);
        f.anger = static_cast<uint8_t>(c.anger);
        EXPECT_EQ(Enemy_Tries_Flight(c.ai_type, f), c.tries)
            << "type " << c.ai_type << " cast " << c.cast_id << " hp " << c.hp;
    }
    for (int r = 0; r < 10; ++r) EXPECT_EQ(Flight_Succeeds(r), r % 5 == 0) << r;
}

TEST_F(EnemyAi, AFrightenedEnemyFleesOnAResidueOfZero) {
    Fighter& e = Frighten(7);
    int hero_hp = g_fighters[0].hp;
    Clock({0});
    Enemy_Act_Simple(7);
    EXPECT_EQ(e.gone, 1);
    EXPECT_EQ(e.action, ACT_FLED);
    EXPECT_EQ(e.pose, POSE_HIDDEN);
    EXPECT_EQ(e.fp, g_cast[33].fp);
    EXPECT_EQ(g_fighters[0].hp, hero_hp);
}

TEST_F(EnemyAi, AFailedFlightGoesOnToTheAction) {
    Fighter& e = Frighten(7);
    int hero_hp = g_fighters[0].hp;
    // Flight roll 3, a strike draw, the hero drawn, no jitter.
    Clock({3, 0, 0, 2});
    Enemy_Act_Simple(7);
    EXPECT_EQ(e.gone, 0);
    EXPECT_EQ(e.action, ACT_IDLE);
    EXPECT_EQ(e.fp, g_cast[33].fp - 1);
    EXPECT_LT(g_fighters[0].hp, hero_hp);
}

TEST_F(EnemyAi, AnEnemyOutOfFpCollapsesWithItsHp) {
    for (int ai_type : {0, 1, 2, 5}) {
        for (int fp : {0, -3}) {
            Fight({{0, 1}, {7, 33}});
            Fighter& e = g_fighters[7];
            e.ai_type = static_cast<uint8_t>(ai_type);
            e.fp = static_cast<int16_t>(fp);
            int hero_hp = g_fighters[0].hp;
            Clock({0, 0, 0});
            Rand({0, 0, 0});
            g_enemy_ai[ai_type](7);
            EXPECT_EQ(e.gone, 1) << ai_type;
            EXPECT_EQ(e.hp, g_cast[33].hp) << ai_type;
            EXPECT_EQ(e.fp, fp) << ai_type;
            EXPECT_EQ(g_fighters[0].hp, hero_hp) << ai_type;
            Clear_Roll_Queues();
        }
    }
}

TEST_F(EnemyAi, TheIdleTypesDoNothing) {
    Fighter before = g_fighters[7];
    int hero_hp = g_fighters[0].hp;
    Enemy_Act_Idle3(7);
    Enemy_Act_Idle4(7);
    EXPECT_EQ(g_fighters[7].fp, before.fp);
    EXPECT_EQ(g_fighters[0].hp, hero_hp);
}

// Every draw of 2 would be a guard and is taken as a strike; a draw that
// asks for a special move without one is drawn again.
TEST_F(EnemyAi, TheActionDrawsOfEachType) {
    struct Case {
        int ai_type, fp, fp_max, form;
        int range;
        bool clock;
        int strikes, specials, again;
    };
    const Case cases[] = {
        {0, 10, 300, 0, 5, true, 3, 1, 1},   // the plain draw
        {1, 201, 300, 0, 5, true, 3, 1, 1},  // above 2/3 of the FP
        {1, 200, 300, 0, 7, true, 5, 1, 1},  // at 2/3 and below
        {2, 201, 300, 0, 5, true, 3, 1, 1},
        {2, 199, 300, 0, 7, true, 5, 1, 1},
        {1, 200, 299, 0, 5, true, 3, 1, 1},  // 2 x 299 / 3 = 199
        {1, 199, 299, 0, 7, true, 5, 1, 1},
        {5, 9999, 9999, 0, 6, false, 3, 1, 2},  // the boss's first form
        {5, 10, 9999, 1, 5, false, 2, 2, 1},    // its second form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.ai_type << " fp " << c.fp);
        Fighter f = g_fighters[7];
        f.fp = static_cast<int16_t>(c.fp);
        f.fp_max = static_cast<int16_t>(c.fp_max);
        f.form = c.form;
        ActionDraw draw = Enemy_Action_Draw(c.ai_type, f);
        EXPECT_EQ(draw.range, c.range);
        EXPECT_EQ(draw.clock, c.clock);
        int strikes, specials, again;
        Count_Draws(c.ai_type, f, &strikes, &specials, &again);
        EXPECT_EQ(strikes, c.strikes);
        EXPECT_EQ(specials, c.specials);
        EXPECT_EQ(again, c.again);
        EXPECT_EQ(Enemy_Action_For(c.ai_type, f, 2), ENEMY_STRIKE);
        // Without moves every special draw is drawn again.
        f.special_count = 0;
        Count_Draws(c.ai_type, f, &strikes, &specials, &again);
        EXPECT_EQ(specials, 0);
        EXPECT_EQ(strikes, c.strikes);
    }
    EXPECT_TRUE(Target_Draw_By_Clock(0));
    EXPECT_TRUE(Target_Draw_By_Clock(1));
    EXPECT_FALSE(Target_Draw_By_Clock(2));
    EXPECT_FALSE(Target_Draw_By_Clock(5));
}

TEST_F(EnemyAi, AnEnemyWithoutMovesStrikesAfterItsSpecialDraws) {
    Fight({{0, 1}, {7, 95}});  // no special moves
    Fighter& e = g_fighters[7];
    ASSERT_EQ(e.special_count, 0);
    int hero_hp = g_fighters[0].hp;
    // Two special draws and a 3 are drawn again, then a strike on the hero.
    Clock({1, 3, 1, 4, 0, 0});
    Enemy_Act_Simple(7);
    EXPECT_EQ(e.fp, g_cast[95].fp - 1);
    EXPECT_EQ(g_fighters[0].hp, hero_hp - (e.attack + 0 - 2));
}

TEST_F(EnemyAi, TheTargetDrawPassesOverTheGoneAndTheFled) {
    Fight({{0, 1}, {1, 2}, {2, 3}, {7, 33}});
    g_fighters[0].gone = 1;
    Run_Off(1);
    int hp2 = g_fighters[2].hp;
    // Strike draw; targets 0 (gone), 3 (never filled), 1 (fled), 4 (absent), then 2.
    Clock({0, 0, 3, 1, 4, 2, 0});
    Enemy_Act_Simple(7);
    EXPECT_LT(g_fighters[2].hp, hp2);
    EXPECT_EQ(g_fighters[1].hp, g_cast[2].hp);
}

// Rita's blows go to her pet in slot 6, and to the second pet in slot 4
// whenever it is in the fight; Hiram's to his toy. A companion that ran off
// shields no one.
TEST_F(EnemyAi, BlowsMeantForAnOwnerLandOnTheCompanion) {
    struct Case {
        const char* what;
        int owner;        // cast in slot 0
        int pet, second;  // a Companion state
        int toy;
        int expected;
    };
    const Case cases[] = {
        {"pet standing", 5, 1, 0, 0, 6},
        {"both pets", 5, 1, 1, 0, 4},
        {"pet down, second standing", 5, 2, 1, 0, 4},
        {"pet ran off", 5, 3, 0, 0, 0},
        {"pet ran off, second standing", 5, 3, 1, 0, 4},
        {"second ran off", 5, 1, 3, 0, 6},
        {"no pets left", 5, 2, 2, 0, 0},
        {"toy standing", 15, 0, 0, 1, 5},
        {"toy down", 15, 0, 0, 2, 0},
        {"toy ran off", 15, 0, 0, 3, 0},
        {"anyone else", 1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Fight_With_Companions({{0, c.owner}, {7, 33}}, c.pet, c.second, c.toy);
        EXPECT_EQ(Redirect_Enemy_Target(0), c.expected) << c.what;
    }
}

// Drawn straight: the second pet in slot 4 is a target of its own.
TEST_F(EnemyAi, TheSecondPetCanBeDrawnItself) {
    Fight({{0, 5}, {SLOT_PET, 28}, {SLOT_SECOND_PET, 12}, {7, 33}});
    EXPECT_TRUE(Enemy_Can_Target(4));
    EXPECT_FALSE(Enemy_Can_Target(3));
    EXPECT_FALSE(Enemy_Can_Target(5));
    EXPECT_FALSE(Enemy_Can_Target(6));
    EXPECT_EQ(Redirect_Enemy_Target(4), 4);
}

TEST_F(EnemyAi, APetOwnersStrikeHitsThePet) {
    Fight({{0, 5}, {SLOT_PET, 25}, {7, 33}});
    Fighter& pet = g_fighters[SLOT_PET];
    int rita_hp = g_fighters[0].hp;
    Clock({0, 0, 1});  // a strike on slot 0, jitter 1
    Enemy_Act_Simple(7);
    EXPECT_EQ(g_fighters[0].hp, rita_hp);
    const Fighter& e = g_fighters[7];
    int d = e.attack + 1 - (e.earth > pet.wind ? 0 : 2);
    EXPECT_EQ(pet.hp, g_cast[25].hp - d);
}

TEST_F(EnemyAi, StrikeDamage) {
    struct Case {
        int attack;
        bool guarding;
        int earth, wind, gauge, jitter;
        int expected;
    };
    const Case cases[] = {
        {45, true, 90, 10, 0, 2, 5},  // a guard: attack / 10 + 1, whatever else
        {9, true, 10, 90, 1000, 0, 1},
        {20, false, 61, 60, 301, 2, 22},  // earth above wind: attack + jitter
        {20, false, 60, 60, 301, 2, 20},  // not above: less 2
        {20, false, 60, 60, 301, 0, 18},
        {20, false, 61, 60, 300, 1, 31},  // a quick target: half again, cut
        {21, false, 60, 60, 0, 0, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enemy_Strike_Damage(c.attack, c.guarding, c.earth, c.wind, c.gauge, c.jitter),
                  c.expected)
            << c.attack << " " << c.guarding << " " << c.gauge;
}

TEST_F(EnemyAi, AGuardingTargetTakesATenthAndStopsGuarding) {
    Fighter& e = g_fighters[7];
    e.attack = 45;
    Fighter& hero = g_fighters[0];
    hero.action = ACT_GUARD;
    hero.defence_kind = 0;  // whatever its defence kind
    int hp = hero.hp;
    EXPECT_EQ(Enemy_Strike(7, 0), hp - 5);
    EXPECT_EQ(hero.hp, hp - 5);
    EXPECT_EQ(hero.action, ACT_IDLE);
}

TEST_F(EnemyAi, AStrikeThatTakesTheLastHpFellsTheTarget) {
    Fighter& hero = g_fighters[0];
    hero.hp = 3;
    Clock({0, 0, 0});
    Enemy_Act_Simple(7);
    EXPECT_EQ(hero.gone, 1);
    EXPECT_EQ(hero.hp, 0);
}

TEST_F(EnemyAi, AStrikeCostsOneAndTheBossItsAnger) {
    Fighter f = g_fighters[7];
    EXPECT_EQ(Enemy_Strike_Fp_Cost(f), 1);
    f.anger = 80;
    f.strain = 30;
    EXPECT_EQ(Enemy_Strike_Fp_Cost(f), 1);
    f.ai_type = AI_BOSS;
    EXPECT_EQ(Enemy_Strike_Fp_Cost(f), 50);
    f.anger = 30;
    EXPECT_EQ(Enemy_Strike_Fp_Cost(f), 1);
    f.anger = 20;
    EXPECT_EQ(Enemy_Strike_Fp_Cost(f), 1);
}

class FinalBoss : public EnemyAi {
  protected:
    void SetUp() override {
        EnemyAi::SetUp();
        Fight({{0, 1}, {9, CAST_FINAL_BOSS}});
        // Frame 0 of the sheet in memory: 100 x 80 at offset (10, 20).
        g_fighter_sprites[9].frames[0] = {100, 80, 10, 20};
    }
};

TEST_F(FinalBoss, HitTo3999ItChangesFormAtItsNextTurn) {
    Fighter& boss = g_fighters[9];
    EXPECT_FALSE(Boss_Changes_Form(boss));
    boss.hp = 3999;
    int hero_hp = g_fighters[0].hp;
    Enemy_Act_Boss(9);
    EXPECT_EQ(boss.form, 1);
    // Its HP well below its FP, so that the party that reaches it can win.
    EXPECT_EQ(boss.hp, 1500);
    EXPECT_EQ(boss.hp_max, 1500);
    EXPECT_EQ(boss.fp, 9999);
    EXPECT_EQ(boss.fp_max, 9999);
    EXPECT_EQ(boss.speed, 90);
    EXPECT_EQ(boss.attack, 70);
    EXPECT_EQ(boss.power, 60);
    EXPECT_STREQ(boss.sprite_file, "bmp\\cast\\m071.s02");
    EXPECT_STREQ(boss.skill_sprite_file, "bmp\\cast\\m071s.s02");
    // Frame 0's bottom-right at (320, 240).
    EXPECT_EQ(boss.x, 320 - 110);
    EXPECT_EQ(boss.y, 240 - 100);
    EXPECT_EQ(boss.home_x, boss.x);
    EXPECT_EQ(boss.home_y, boss.y);
    // The change is the whole turn.
    EXPECT_EQ(g_fighters[0].hp, hero_hp);
    // The second form never changes again.
    boss.hp = 10;
    EXPECT_FALSE(Boss_Changes_Form(boss));
}

TEST_F(FinalBoss, AtFullHpItActs) {
    Fighter& boss = g_fighters[9];
    boss.anger = 70;
    boss.strain = 30;
    int hero_hp = g_fighters[0].hp;
    Rand({0, 0});  // a strike on slot 0
    Clock({2});    // jitter
    Enemy_Act_Boss(9);
    EXPECT_EQ(boss.form, 0);
    EXPECT_EQ(boss.fp, 9999 - 40);
    int d = boss.attack + 2 - (boss.earth > g_fighters[0].wind ? 0 : 2);
    EXPECT_EQ(g_fighters[0].hp, hero_hp - d);
}

// With one party slot left the clock draws must reach it: each draw again
// lets a millisecond pass on the virtual clock.
TEST_F(EnemyAi, ATurnWithOneTargetLeftEnds) {
    Fight({{0, 1}, {2, 3}, {7, 33}});
    g_fighters[0].gone = 1;
    int hp2 = g_fighters[2].hp;
    Clock({0});  // a strike; the target draws read the clock
    Enemy_Act_Simple(7);
    EXPECT_LT(g_fighters[2].hp, hp2);
}

TEST_F(EnemyAi, ATurnWithNoTargetLeftEndsWithoutActing) {
    g_fighters[0].gone = 1;
    Clock({0});
    Enemy_Act_Simple(7);
    EXPECT_EQ(g_fighters[7].fp, g_cast[33].fp);
}

}  // namespace
