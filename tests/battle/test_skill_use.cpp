// Special moves in battle: the fighters' copies, cast 16's full set, the
// damage of both sides, every effect kind of both sides, the equipment
// bonuses and the move menu.
#include "battle/skill_use.h"

#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle_commands.h"
#include "battle/enemy_ai.h"
#include "battle/fighter_world.h"
#include "platform/display/draw16.h"

namespace {

using Moves = FighterWorld;

TEST_F(Moves, ACopyTakesEveryFieldOfTheTableEntry) {
    Copy_Special_Move(8, 161, 3);
    EXPECT_EQ(std::memcmp(&g_fighters[8].specials[3], &g_move_table[161], sizeof(SpecialMove)), 0);
    // Out of range: nothing is written.
    Fighter before = g_fighters[8];
    Copy_Special_Move(8, MOVE_TABLE_SIZE, 0);
    Copy_Special_Move(8, 1, FIGHTER_MOVES);
    Copy_Special_Move(BATTLE_SLOTS, 1, 0);
    EXPECT_EQ(std::memcmp(&before, &g_fighters[8], sizeof before), 0);
}

TEST_F(Moves, Cast16FightsWithTheFullSet) {
    Fight({{1, CAST_MAGE}});
    Fighter& f = g_fighters[1];
    ASSERT_EQ(f.special_count, 5);
    Give_Full_Special_Set(1);
    const int set[] = {154, 155, 156, 159, 161, 162, 164, 165, 167, 170, 171, 172, 3, 2};
    ASSERT_EQ(f.special_count, 14);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::memcmp(&f.specials[i], &g_move_table[set[i]], sizeof(SpecialMove)), 0);
    }
}

TEST_F(Moves, PartyDamage) {
    // Water at least the user's fire: the power; below it the rand jitter
    // of -5 to 0.
    EXPECT_EQ(Party_Skill_Damage(60, 50, 50, 3), 60);
    EXPECT_EQ(Party_Skill_Damage(60, 51, 50, 0), 60);
    EXPECT_EQ(Party_Skill_Damage(60, 49, 50, 0), 55);
    EXPECT_EQ(Party_Skill_Damage(60, 49, 50, 5), 60);
    EXPECT_EQ(Party_Skill_Damage(60, 49, 50, 3), 58);
}

TEST_F(Moves, EnemyDamage) {
    EXPECT_EQ(Enemy_Skill_Damage(75, true, 10, 90), 37);    // a guard halves it
    EXPECT_EQ(Enemy_Skill_Damage(75, false, 90, 90), 75);   // water not below fire
    EXPECT_EQ(Enemy_Skill_Damage(75, false, 60, 90), 50);   // 75 x 60 / 90
    EXPECT_EQ(Enemy_Skill_Damage(100, false, 55, 80), 68);  // cut
}

TEST_F(Moves, RulesOfTheWeakeningMovesAndTheParalysisOdds) {
    EXPECT_EQ(Paralysis_Odds(0), 3);
    EXPECT_EQ(Paralysis_Odds(1), 5);
    EXPECT_EQ(Paralysis_Odds(2), 6);
    EXPECT_EQ(Paralysis_Odds(5), 20);
    EXPECT_EQ(Paralysis_Odds(3), 1);
    EXPECT_EQ(Paralysis_Odds(4), 1);
    EXPECT_EQ(Lowered_Element(50, 5), 45);
    EXPECT_EQ(Lowered_Element(15, 5), 10);
    EXPECT_EQ(Lowered_Element(12, 5), 10);
    EXPECT_EQ(Lowered_Element(19, 10), 10);
    EXPECT_EQ(With_Bonus(90, 20), 100);
    EXPECT_EQ(With_Bonus(50, 20), 70);
    EXPECT_EQ(With_Bonus(100, 0), 100);
}

// Rita uses her standing pet's moves (slot 6, else slot 4), Hiram his
// standing toy's.
TEST_F(Moves, WhoseMovesASkillUses) {
    struct Case {
        const char* what;
        int owner, pet, second, toy;  // a Companion state
        int expected;
    };
    const Case cases[] = {
        {"pet", 5, 1, 0, 0, 6},         {"both pets", 5, 1, 1, 0, 6}, {"second pet", 5, 2, 1, 0, 4},
        {"no pet", 5, 2, 2, 0, 0},      {"toy", 15, 0, 0, 1, 5},      {"toy down", 15, 0, 0, 2, 0},
        {"anyone else", 1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Fight_With_Companions({{0, c.owner}}, c.pet, c.second, c.toy);
        EXPECT_EQ(Skill_User(0), c.expected) << c.what;
    }
}

class PartyMoves : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        Fight(LINE_UP);
    }
    // Enemies of AI types 2, 1 and 0.
    const Members LINE_UP = {{0, CAST_MAGE}, {7, 44}, {8, 62}, {9, 33}};
};

TEST_F(PartyMoves, OneOpponent) {
    Fighter& user = g_fighters[0];
    Fighter& t = g_fighters[7];
    struct Case {
        const char* what;
        int move;
        int water, fire;  // the target's water, the user's fire
        int clock, rand;
        int hp_loss, status, turns, pose;
        bool used;
    };
    const Case cases[] = {
        {"damage, water up to fire", 104, 90, 90, 0, 0, 60, 0, 0, 0, true},
        {"damage, water below fire", 104, 20, 90, 0, 2, 57, 0, 0, 0, true},
        {"paralysis on a residue of 0", 47, 20, 90, 6, 0, 0, STATUS_PARALYSED, 3, POSE_HOLD, true},
        {"paralysis fails", 47, 20, 90, 5, 0, 0, 0, 0, 0, true},
        {"scan", 48, 20, 90, 0, 0, 0, STATUS_SCANNED, 0, 0, true},
        {"a kind of no effect here", 85, 20, 90, 0, 0, 0, 0, 0, 0, false},
        {"poison is no party move", 31, 20, 90, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fight(LINE_UP);
        t.status_turns = 0;  // a line-up leaves it as the last battle did
        t.water = static_cast<uint8_t>(c.water);
        user.fire = static_cast<uint8_t>(c.fire);
        Clock({c.clock});
        Rand({0, c.rand});  // the hit spark's draw, then the jitter
        EXPECT_EQ(Party_Skill_On_One(0, 7, g_move_table[c.move]), c.used);
        EXPECT_EQ(t.hp, g_cast[44].hp - c.hp_loss);
        EXPECT_EQ(t.status, c.status);
        EXPECT_EQ(t.status_turns, c.turns);
        EXPECT_EQ(t.pose, c.pose);
        Clear_Roll_Queues();
    }
}

TEST_F(PartyMoves, ParalysisOddsFollowTheTargetsAiType) {
    struct Case {
        int slot, clock;
        bool paralysed;
    };
    // Slot 7 is type 2 (1 in 6), 8 type 1 (1 in 5), 9 type 0 (1 in 3).
    const Case cases[] = {{7, 6, true}, {7, 3, false}, {8, 5, true},  {8, 3, false},
                          {9, 3, true}, {9, 5, false}, {7, 12, true}, {8, 12, false}};
    for (const Case& c : cases) {
        g_fighters[c.slot].status = STATUS_NONE;
        Clock({c.clock});
        Party_Skill_On_One(0, c.slot, g_move_table[47]);
        EXPECT_EQ(g_fighters[c.slot].status == STATUS_PARALYSED, c.paralysed)
            << c.slot << " " << c.clock;
    }
    // The boss: 1 in 20; a type of no table row: always.
    Fight({{0, CAST_MAGE}, {9, CAST_FINAL_BOSS}});
    Clock({19});
    Party_Skill_On_One(0, 9, g_move_table[47]);
    EXPECT_EQ(g_fighters[9].status, STATUS_NONE);
    Clock({40});
    Party_Skill_On_One(0, 9, g_move_table[47]);
    EXPECT_EQ(g_fighters[9].status, STATUS_PARALYSED);
    g_fighters[9].status = STATUS_NONE;
    g_fighters[9].ai_type = 3;
    Clock({7});
    Party_Skill_On_One(0, 9, g_move_table[47]);
    EXPECT_EQ(g_fighters[9].status, STATUS_PARALYSED);
}

// A scanned enemy's panel shows its HP and FP lines as a member's does.
TEST_F(PartyMoves, AScanShowsTheEnemysHpAndFpInThePanel) {
    Put_Interface();
    Load_Battle_Ui_Sprites();
    auto white_below_the_first_lines = [this] {
        Fill_Back(0);
        Draw_Fighter_Info_Panel(7);
        long n = 0;
        for (int y = 76; y < 108; ++y)
            for (int x = 486; x < 620; ++x) n += Back(x, y) == TEXT_WHITE;
        return n;
    };
    EXPECT_EQ(white_below_the_first_lines(), 0);
    EXPECT_TRUE(Party_Skill_On_One(0, 7, g_move_table[48]));
    EXPECT_EQ(g_fighters[7].status, STATUS_SCANNED);
    EXPECT_GT(white_below_the_first_lines(), 0);
}

TEST_F(PartyMoves, TheWeakeningMovesStopAtTen) {
    Fighter& t = g_fighters[7];
    t.earth = 12;
    t.wind = 50;
    t.fire = 15;
    t.water = 30;
    EXPECT_TRUE(Party_Skill_On_One(0, 7, g_move_table[173]));  // kind 12
    EXPECT_EQ(t.earth, 10);
    EXPECT_EQ(t.wind, 45);
    EXPECT_EQ(t.fire, 15);
    EXPECT_EQ(t.water, 30);
    EXPECT_TRUE(Party_Skill_On_One(0, 7, g_move_table[174]));  // kind 13
    EXPECT_EQ(t.fire, 10);
    EXPECT_EQ(t.water, 20);
    EXPECT_EQ(t.earth, 10);
    EXPECT_EQ(t.wind, 45);
}

TEST_F(PartyMoves, EveryOpponent) {
    g_fighters[9].gone = 1;
    int hp9 = g_fighters[9].hp;
    // Damage on each standing enemy, each with its own jitter.
    g_fighters[0].fire = 90;
    g_fighters[7].water = 20;
    g_fighters[8].water = 95;
    // Each hurt enemy's hit spark draws first; only slot 7 draws a jitter.
    Rand({0, 5, 0});
    Party_Skill_On_All(0, g_move_table[156]);  // 260 on every opponent
    EXPECT_EQ(g_fighters[7].hp, g_cast[44].hp - 260);
    EXPECT_EQ(g_fighters[8].hp, g_cast[62].hp - 260);
    EXPECT_EQ(g_fighters[9].hp, hp9);
    // The pools of the standing enemies.
    Party_Skill_On_All(0, g_move_table[2]);  // anger 5
    Party_Skill_On_All(0, g_move_table[3]);  // strain 5
    Party_Skill_On_All(0, g_move_table[3]);
    EXPECT_EQ(g_anger_pool[7], 5);
    EXPECT_EQ(g_anger_pool[8], 5);
    EXPECT_EQ(g_anger_pool[9], 0);
    EXPECT_EQ(g_strain_pool[7], 10);
    EXPECT_EQ(g_strain_pool[9], 0);
    for (int s = 0; s < 7; ++s) EXPECT_EQ(g_anger_pool[s] + g_strain_pool[s], 0) << s;
}

TEST_F(PartyMoves, TheCalmingPrayer) {
    Fight({{0, CAST_MAGE}, {1, 31}, {2, 1}, {6, 25}, {7, 44}});
    g_fighters[2].gone = 1;
    for (int s : {0, 1, 2, 6}) g_fighters[s].strain = g_fighters[s].anger = 90;
    g_fighters[7].strain = 90;
    Party_Skill_On_All(1, g_move_table[110]);
    for (int s : {0, 1, 6}) {
        EXPECT_EQ(g_fighters[s].strain, 50) << s;
        EXPECT_EQ(g_fighters[s].anger, 50) << s;
    }
    EXPECT_EQ(g_fighters[2].strain, 90);
    EXPECT_EQ(g_fighters[7].strain, 90);
    // A kind without an effect on every opponent does nothing.
    Fighter before = g_fighters[7];
    Party_Skill_On_All(1, g_move_table[24]);
    EXPECT_EQ(std::memcmp(&before, &g_fighters[7], sizeof before), 0);
}

class EnemyMoves : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        Fight({{0, 1}, {7, 47}});
    }
    // The move number as the enemy's only move.
    static const SpecialMove& Move(int number) { return g_move_table[number]; }
};

TEST_F(EnemyMoves, ADamagingMoveOnOne) {
    Fighter& hero = g_fighters[0];
    Fighter& e = g_fighters[7];
    e.fire = 90;
    hero.water = 60;
    Enemy_Skill_Effect(7, 0, Move(104));  // 60 x 60 / 90
    EXPECT_EQ(hero.hp, g_cast[1].hp - 40);
    hero.water = 90;
    Enemy_Skill_Effect(7, 0, Move(104));
    EXPECT_EQ(hero.hp, g_cast[1].hp - 100);
    hero.action = ACT_GUARD;
    Enemy_Skill_Effect(7, 0, Move(104));
    EXPECT_EQ(hero.hp, g_cast[1].hp - 130);
    EXPECT_EQ(hero.action, ACT_IDLE);
}

// On the whole party the companions in the fight take their owners' hits,
// and a second pet takes one of its own.
TEST_F(EnemyMoves, ADamagingMoveOnAll) {
    Fight(
        {{0, 5}, {1, 15}, {2, 1}, {SLOT_PET, 28}, {SLOT_SECOND_PET, 12}, {SLOT_TOY, 21}, {7, 47}});
    for (int s : {0, 1, 2, 4, 5, 6}) g_fighters[s].water = 100;
    const SpecialMove& all = Move(105);  // 40 on every opponent
    Enemy_Skill_Effect(7, 0, all);
    EXPECT_EQ(g_fighters[0].hp, g_cast[5].hp);
    EXPECT_EQ(g_fighters[1].hp, g_cast[15].hp);
    EXPECT_EQ(g_fighters[2].hp, g_cast[1].hp - 40);
    EXPECT_EQ(g_fighters[SLOT_PET].hp, g_cast[28].hp - 40);
    EXPECT_EQ(g_fighters[SLOT_SECOND_PET].hp, g_cast[12].hp - 40);
    EXPECT_EQ(g_fighters[SLOT_TOY].hp, g_cast[21].hp - 40);
    // Companions that ran off or fell leave their owners to take the hit.
    Run_Off(SLOT_PET);
    g_fighters[SLOT_TOY].gone = 1;
    g_fighters[2].gone = 1;
    Enemy_Skill_Effect(7, 0, all);
    EXPECT_EQ(g_fighters[0].hp, g_cast[5].hp - 40);
    EXPECT_EQ(g_fighters[1].hp, g_cast[15].hp - 40);
    EXPECT_EQ(g_fighters[2].hp, g_cast[1].hp - 40);
    EXPECT_EQ(g_fighters[SLOT_PET].hp, g_cast[28].hp - 40);
    EXPECT_EQ(g_fighters[SLOT_SECOND_PET].hp, g_cast[12].hp - 80);
}

TEST_F(EnemyMoves, PoolsAgilityPoisonAndParalysis) {
    Fight({{0, 1}, {2, 3}, {6, 25}, {7, 47}});
    g_fighters[2].gone = 1;
    Enemy_Skill_Effect(7, 0, Move(85));  // anger, one target: the line only
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g_anger_pool[s], 0);
    Enemy_Skill_Effect(7, 0, Move(2));   // anger 5 on every opponent
    Enemy_Skill_Effect(7, 0, Move(19));  // strain 20 on every opponent
    for (int s : {0, 6}) {
        EXPECT_EQ(g_anger_pool[s], 5) << s;
        EXPECT_EQ(g_strain_pool[s], 20) << s;
    }
    for (int s : {1, 2, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(g_anger_pool[s] + g_strain_pool[s], 0) << s;

    Fighter& hero = g_fighters[0];
    hero.agility = 10;
    Enemy_Skill_Effect(7, 0, Move(23));  // agility falls by 20, as a byte
    EXPECT_EQ(hero.agility, 246);

    Enemy_Skill_Effect(7, 0, Move(24));  // poison of 2 a turn
    EXPECT_EQ(hero.status, STATUS_POISONED);
    EXPECT_EQ(hero.status_turns, 2);

    hero.status = STATUS_NONE;
    Clock({4});
    Enemy_Skill_Effect(7, 0, Move(47));
    EXPECT_EQ(hero.status, STATUS_NONE);
    Clock({3});
    Enemy_Skill_Effect(7, 0, Move(47));
    EXPECT_EQ(hero.status, STATUS_PARALYSED);
    EXPECT_EQ(hero.status_turns, 3);
    EXPECT_EQ(hero.pose, POSE_HOLD);
}

TEST_F(EnemyMoves, TheEnemysOwnGains) {
    Fighter& e = g_fighters[7];
    Fighter& hero = g_fighters[0];
    e.fp = e.fp_max;
    Enemy_Skill_Effect(7, 0, Move(39));  // FP 20, past the maximum
    EXPECT_EQ(e.fp, e.fp_max + 20);
    int attack = e.attack;
    Enemy_Skill_Effect(7, 0, Move(14));  // attack 5
    EXPECT_EQ(e.attack, attack + 5);
    Enemy_Skill_Effect(7, 0, Move(17));  // a drain of 20, the gain uncapped
    EXPECT_EQ(hero.hp, g_cast[1].hp - 20);
    EXPECT_EQ(e.hp, e.hp_max + 20);
    // Kinds 6, 8 and 12 do nothing for an enemy.
    Fighter before_e = e, before_hero = hero;
    for (int n : {41, 48, 173}) Enemy_Skill_Effect(7, 0, Move(n));
    EXPECT_EQ(std::memcmp(&before_e, &e, sizeof e), 0);
    EXPECT_EQ(std::memcmp(&before_hero, &hero, sizeof hero), 0);
}

TEST_F(EnemyMoves, TheReviverRaisesFallenOnesOfItsKind) {
    Fight({{0, 1}, {7, 47}, {8, 47}, {9, 33}});
    Fighter& e = g_fighters[7];
    e.hp = 33;
    e.fp = 44;
    g_fighters[8].gone = 1;  // fallen
    g_fighters[8].hp = 0;
    g_fighters[9].gone = 1;  // fallen, of another kind
    g_fighters[9].hp = 0;
    Enemy_Skill_Effect(7, 0, Move(30));
    EXPECT_EQ(g_fighters[8].gone, 0);
    EXPECT_EQ(g_fighters[8].hp, 33);
    EXPECT_EQ(g_fighters[8].fp, 44);
    EXPECT_EQ(g_fighters[9].gone, 1);
    EXPECT_EQ(g_fighters[9].hp, 0);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g_strain_pool[s], 0);
}

TEST_F(EnemyMoves, OneThatRanAwayDoesNotComeBack) {
    Fight({{0, 1}, {7, 47}, {8, 47}, {9, 47}});
    g_fighters[8].gone = 1;
    Run_Off(8);
    Enemy_Skill_Effect(7, 0, Move(30));
    EXPECT_EQ(g_fighters[8].gone, 1);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g_strain_pool[s], 0);
}

// With no enemy gone the party grows uneasy; an absent enemy slot counts
// as gone, so that takes all three slots standing.
TEST_F(EnemyMoves, WithNoOneToRaiseThePartyGrowsUneasy) {
    Fight({{0, 1}, {6, 25}, {7, 47}, {8, 47}, {9, 47}});
    Enemy_Skill_Effect(7, 0, Move(30));
    EXPECT_EQ(g_strain_pool[0], 5);
    EXPECT_EQ(g_strain_pool[6], 5);
    for (int s : {1, 2, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(g_strain_pool[s], 0) << s;
}

TEST_F(EnemyMoves, PetrifyTurnsTheSpriteToStone) {
    // Frame 7 of the hero's set in memory: 3 x 3 body pixels of white.
    std::vector<uint16_t> pixels(9, 0xFFFF);
    std::vector<uint8_t> mask(9, MASK_BODY);
    FighterSprite& sprite = g_fighter_sprites[0];
    sprite.frames[7] = {3, 3, 0, 0};
    sprite.frame_pixels[7] = pixels.data();
    sprite.frame_masks[7] = mask.data();
    Enemy_Skill_Effect(7, 0, Move(58));
    Fighter& hero = g_fighters[0];
    EXPECT_EQ(hero.status, STATUS_PARALYSED);
    EXPECT_EQ(hero.status_turns, 4);
    EXPECT_EQ(hero.pose, POSE_HOLD);
    // The middle pixel is grey stone (about 3 x 31 - 2 x 31 - 16 = 15).
    int r = pixels[4] >> 11, g = (pixels[4] >> 5) & 63, b = pixels[4] & 31;
    EXPECT_EQ(r, b);
    EXPECT_EQ(g, 2 * r);
    EXPECT_GE(r, 14);
    EXPECT_LE(r, 15);
    EXPECT_EQ(pixels[0], 0xFFFF);  // the border keeps its colour
}

class EnemySkillUse : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        Fight({{0, 1}, {7, 39}, {9, CAST_FINAL_BOSS}});  // 39: moves 17 and 19, 15 FP each
    }
};

TEST_F(EnemySkillUse, AnEnemyShortOfFpStrikesAndKeepsItsFp) {
    Fighter& e = g_fighters[7];
    e.fp = 14;
    Rand({1});
    Clock({2});
    Enemy_Use_Skill(7, 0);
    EXPECT_EQ(e.fp, 14);
    int d = e.attack + 2 - (e.earth > g_fighters[0].wind ? 0 : 2);
    EXPECT_EQ(g_fighters[0].hp, g_cast[1].hp - d);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g_strain_pool[s], 0);
}

TEST_F(EnemySkillUse, AnEnemyWithTheFpPaysAndUsesTheMove) {
    Fighter& e = g_fighters[7];
    e.fp = 15;
    Rand({0});  // move 17, the drain
    Enemy_Use_Skill(7, 0);
    EXPECT_EQ(e.fp, 0);
    EXPECT_EQ(g_fighters[0].hp, g_cast[1].hp - 20);
}

TEST_F(EnemySkillUse, TheMoveDrawn) {
    Fighter& e = g_fighters[7];
    Rand({7});
    EXPECT_EQ(Enemy_Skill_Index(e), 1);  // rand modulo its two moves
    Fighter& boss = g_fighters[9];
    Clock({2, 2, 0});
    EXPECT_EQ(Enemy_Skill_Index(boss), 2);
    boss.form = 1;
    EXPECT_EQ(Enemy_Skill_Index(boss), 5);
    EXPECT_EQ(Enemy_Skill_Index(boss), 3);
}

class EquipmentBonus : public FighterWorld {};

TEST_F(EquipmentBonus, ARingAddsToTheElementsAndTheirBases) {
    Fight({{0, 1}, {1, CAST_MAGE}, {SLOT_PET, 25}});
    Fighter& hero = g_fighters[0];
    hero.ring_item = 125;  // water +20
    hero.water_base = hero.water = 90;
    Fighter& mage = g_fighters[1];
    mage.ring_item = 123;  // fire +20
    Fighter& pet = g_fighters[SLOT_PET];
    pet.ring_item = 124;  // companions wear no rings in battle
    Apply_Equipment_Bonus();
    EXPECT_EQ(hero.water, 100);
    EXPECT_EQ(hero.water_base, 100);
    EXPECT_EQ(hero.fire, g_cast[1].fire);
    EXPECT_EQ(mage.fire, 100);  // 90 + 20, capped
    EXPECT_EQ(mage.fire_base, 100);
    EXPECT_EQ(mage.water, g_cast[16].water);
    EXPECT_EQ(pet.earth, g_cast[25].earth);
}

// The bonus sits in the bases too, so the mood update, which puts the
// party's elements back to their bases, keeps it.
TEST_F(EquipmentBonus, ARingsBonusLastsThroughTheMoodUpdate) {
    Fight({{0, 1}, {7, 33}});
    Fighter& hero = g_fighters[0];
    hero.ring_item = 125;
    hero.water_base = hero.water = 90;
    Apply_Equipment_Bonus();
    Update_Battle_Moods();
    EXPECT_EQ(hero.water, 100);
    Update_Battle_Moods();
    EXPECT_EQ(hero.water, 100);
}

TEST_F(EquipmentBonus, AnItemIdOutsideTheTableGivesNothing) {
    Fight({{0, 1}, {1, CAST_PET_OWNER}, {SLOT_PET, 25}});
    Fighter& hero = g_fighters[0];
    for (int32_t ring : {-5, 0, 256, 100000}) {
        hero.ring_item = ring;
        Apply_Equipment_Bonus();
        EXPECT_EQ(hero.water, g_cast[1].water) << ring;
    }
    g_fighters[1].tool_item = 4000;
    Fighter& pet = g_fighters[SLOT_PET];
    Apply_Equipment_Bonus();
    EXPECT_EQ(pet.attack, g_cast[25].attack);
}

TEST_F(EquipmentBonus, TheToolAddsToThePetsAttackEveryBattleUpTo100) {
    Fight({{0, CAST_PET_OWNER}, {SLOT_PET, 28}});
    g_fighters[0].tool_item = 110;  // +13
    Fighter& pet = g_fighters[SLOT_PET];
    pet.attack = 80;
    Apply_Equipment_Bonus();
    EXPECT_EQ(pet.attack, 93);
    Apply_Equipment_Bonus();
    EXPECT_EQ(pet.attack, 100);
    Apply_Equipment_Bonus();
    EXPECT_EQ(pet.attack, 100);
    // The second pet too, when it takes part.
    Fight({{0, CAST_PET_OWNER}, {SLOT_PET, 28}, {SLOT_SECOND_PET, 12}});
    g_fighters[0].tool_item = 110;
    Fighter& second = g_fighters[SLOT_SECOND_PET];
    Apply_Equipment_Bonus();
    EXPECT_EQ(second.attack, g_cast[12].attack + 13);
}

TEST_F(EquipmentBonus, TheControllerAddsToTheToysAttack) {
    Fight({{2, CAST_TOY_OWNER}, {SLOT_TOY, 20}, {SLOT_PET, 25}});
    g_fighters[2].tool_item = 115;  // +6
    Fighter& toy = g_fighters[SLOT_TOY];
    Fighter& pet = g_fighters[SLOT_PET];
    Apply_Equipment_Bonus();
    EXPECT_EQ(toy.attack, g_cast[20].attack + 6);
    EXPECT_EQ(pet.attack, g_cast[25].attack);
}

// The move menu on the null machine: rows at (45, 361), 16 pixels each.
class MoveMenu : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        // Cast 26: moves 51 (5 FP, strain on every opponent) and 52 (10 FP).
        Fight({{0, 26}, {7, 44}, {8, 59}});
    }
    static std::string Click_Row(int row) {
        return "click left 100 " + std::to_string(361 + 2 + 16 * row + 8);
    }
};

TEST_F(MoveMenu, TheListHoldsTheMovesWithTheirCost) {
    Fill_Special_List(0);
    EXPECT_EQ(g_special_list.count, 2);
    EXPECT_STREQ(g_special_list.texts[0], g_move_table[51].Name);
    EXPECT_EQ(g_special_list.values[0], 5);
    EXPECT_STREQ(g_special_list.texts[1], g_move_table[52].Name);
    EXPECT_EQ(g_special_list.values[1], 10);
}

TEST_F(MoveMenu, ACostAboveTheFpKeepsTheMenuOpen) {
    g_fighters[0].fp = 7;
    // The second click comes after the line the first one shows.
    Script({{200, Click_Row(1)}, {2000, Click_Row(0)}});
    uint32_t start = host::null::run_ms();
    EXPECT_EQ(Choose_Special_Move(0), 0);
    EXPECT_GE(host::null::run_ms() - start, 2000u);
    EXPECT_EQ(g_fighters[0].fp, 7);
}

TEST_F(MoveMenu, ARightClickCancels) {
    Script({{200, "click right 100 100"}});
    EXPECT_EQ(Choose_Special_Move(0), CMD_CANCELLED);
}

TEST_F(MoveMenu, WithoutMovesThereIsNoMenu) {
    Fight({{0, 1}, {7, 44}});
    g_fighters[0].special_count = 0;
    EXPECT_EQ(Choose_Special_Move(0), CMD_CANCELLED);
}

TEST_F(MoveMenu, ACostEqualToTheFpIsAllowedAndLeavesZero) {
    g_fighters[0].fp = 5;
    Script({{200, Click_Row(0)}});
    EXPECT_EQ(Do_Skill(0), ACT_IDLE);
    EXPECT_EQ(g_fighters[0].fp, 0);
    EXPECT_EQ(g_fighters[0].action, ACT_SPECIAL);
    EXPECT_EQ(g_strain_pool[7], 20);
    EXPECT_EQ(g_strain_pool[8], 20);
    EXPECT_EQ(g_battle_cursor_on, 0);
}

// A right click in the target pick costs nothing and opens the move menu
// again, where another move is taken.
TEST_F(MoveMenu, CancellingTheTargetCostsNothing) {
    g_fighters[0].fp = 20;
    Script({{200, Click_Row(1)}, {800, "click right 100 100"}, {1600, Click_Row(0)}});
    uint32_t start = host::null::run_ms();
    EXPECT_EQ(Do_Skill(0), ACT_IDLE);
    EXPECT_GE(host::null::run_ms() - start, 1600u);
    EXPECT_EQ(g_fighters[0].fp, 15);  // the second move's 5 only
    EXPECT_EQ(g_strain_pool[7], 20);
    EXPECT_EQ(g_fighters[7].hp, g_cast[44].hp);
}

TEST_F(MoveMenu, AMoveOnOneOpponentHitsTheEnemyPicked) {
    Fighter& user = g_fighters[0];
    user.fp = 20;
    user.fire = 10;  // no jitter
    Show_At(7, 150, 200);
    Show_At(8, 300, 150);
    Script({{200, Click_Row(1)}, {800, Click_On(300, 150)}});
    EXPECT_EQ(Do_Skill(0), ACT_IDLE);
    EXPECT_EQ(user.fp, 10);
    EXPECT_EQ(g_fighters[8].hp, g_cast[59].hp - g_move_table[52].Hp);
    EXPECT_EQ(g_fighters[7].hp, g_cast[44].hp);
    EXPECT_EQ(g_battle_cursor_on, 0);
}

TEST_F(MoveMenu, ThePetOwnersSkillUsesHerPetsMoves) {
    Fight({{0, CAST_PET_OWNER}, {SLOT_PET, 26}, {7, 44}});
    Fighter& pet = g_fighters[SLOT_PET];
    pet.fp = 20;
    int rita_fp = g_fighters[0].fp;
    Script({{200, Click_Row(0)}});
    EXPECT_EQ(Do_Skill(0), ACT_IDLE);
    EXPECT_EQ(pet.fp, 15);
    EXPECT_EQ(g_fighters[0].fp, rita_fp);
}

}  // namespace
