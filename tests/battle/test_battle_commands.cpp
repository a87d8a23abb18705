/*
 * Checks the command rules with plain numbers and small line-ups, without playing a battle. For
 * the menu, Line_Up fills the slots, a setup changes single fields, Build_Command_Menu writes
 * g_command_menu and Menu_Text turns that into a short string to compare. The damage, cost and
 * escape rules are called with their inputs directly. The choice of the attacker also depends on
 * clock rolls queued beforehand, which stay in the queue until drawn, so the order of calls in
 * that test matters.
 */
#include "battle/battle_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_rules_fixture.h"

namespace {

using battle_test::BattleRules;

// A built menu as one letter a row: A Attack, S Skill, I Item, D Defense,
// E Escape, B Bell, W Blow, T Eat, M MetaMole, '.' a row left out; lower
// case for a disabled row.
std::string Menu_Text() {
    std::string text;
    for (const BattleCommand& row : g_command_menu.rows) {
        // Stays for a code that has no letter here, so an unexpected row fails the comparison and
        // is not mistaken for an empty one.
        char c = '?';
        switch (row.code) {
            case CMD_ATTACK:
                c = 'A';
                break;
            case CMD_SKILL:
                c = 'S';
                break;
            case CMD_ITEM:
                c = 'I';
                break;
            case CMD_DEFENSE:
                c = 'D';
                break;
            case CMD_ESCAPE:
                c = 'E';
                break;
            case CMD_BELL:
                c = 'B';
                break;
            case CMD_BLOW:
                c = 'W';
                break;
            case CMD_EAT:
                c = 'T';
                break;
            case CMD_METAMOLE:
                c = 'M';
                break;
            case CMD_NONE:
                c = '.';
                break;
        }
        if (c != '.' && !row.enabled) c = static_cast<char>(c - 'A' + 'a');
        // A row left out must also be disabled; one left enabled shows as '!', which no expected
        // text contains.
        if (c == '.' && row.enabled) c = '!';
        text += c;
    }
    return text;
}

class BattleMenu : public BattleRules {};

TEST_F(BattleMenu, RowsFollowTheMemberItsCompanionsMoodsAndFp) {
    struct Case {
        const char* what;
        std::vector<Member> members;  // slot 0 takes the turn
        // Runs after Line_Up and before the menu is built, so it changes the fighters just lined
        // up. It is a plain function pointer, so the lambdas cannot capture anything.
        void (*setup)();
        std::string rows;
    };
    auto nothing = [] {};
    const Case cases[] = {
        {"the hero in a random battle", {{0, 1}, {7, 33}}, nothing, "ASIDE.."},
        {"the hero in a scripted battle", {{0, 1}, {7, 33}}, [] { g_no_escape = 1; }, "ASIDe.."},
        {"cast 56 in an enemy slot", {{0, 1}, {7, 33}, {8, 56}}, nothing, "E......"},
        {"cast 58, scripted", {{0, 1}, {9, 58}}, [] { g_no_escape = 1; }, "E......"},
        {"the pet owner without pets", {{0, 5}, {7, 33}}, nothing, "IDE...."},
        {"the pet owner without pets, scripted",
         {{0, 5}, {7, 33}},
         [] { g_no_escape = 1; },
         "IDe...."},
        {"the pet owner, pet standing, calm", {{0, 5}, {6, 25}, {7, 33}}, nothing, "ASIDE.."},
        {"the pet owner, anger below strain",
         {{0, 5}, {6, 25}, {7, 33}},
         [] {
             // The bell is offered with anger below strain, 40 against 41 here; the calm pet owner
             // of the case before has no such row.
             g_fighters[0].anger = 40;
             g_fighters[0].strain = 41;
         },
         "ASIDE.B"},
        {"the pet owner, only the second pet standing",
         {{0, 5}, {6, 28}, {4, 12}, {7, 33}},
         [] { g_fighters[SLOT_PET].gone = 1; },
         "ASIDE.."},
        {"the pet owner, both pets down",
         {{0, 5}, {6, 28}, {4, 12}, {7, 33}},
         [] { g_fighters[SLOT_PET].gone = g_fighters[SLOT_SECOND_PET].gone = 1; },
         "IDE...."},
        {"the toy owner without a toy", {{0, 15}, {7, 33}}, nothing, "asIDE.."},
        {"the toy owner, toy down",
         {{0, 15}, {5, 20}, {7, 33}},
         [] { g_fighters[SLOT_TOY].gone = 1; },
         "asIDE.."},
        {"the toy owner, toy 22 at 31 FP",
         {{0, 15}, {5, 22}, {7, 33}},
         [] { g_fighters[SLOT_TOY].fp = 31; },
         "ASIDE.M"},
        {"the toy owner, toy 22 at 30 FP",
         {{0, 15}, {5, 22}, {7, 33}},
         [] { g_fighters[SLOT_TOY].fp = 30; },
         "ASIDE.."},
        {"the toy owner, toy 24 at 31 FP",
         {{0, 15}, {5, 24}, {7, 33}},
         [] { g_fighters[SLOT_TOY].fp = 31; },
         "ASIDE.W"},
        {"the toy owner, toy 24 at 30 FP",
         {{0, 15}, {5, 24}, {7, 33}},
         [] { g_fighters[SLOT_TOY].fp = 30; },
         "ASIDE.."},
        {"the toy owner, toy 20", {{0, 15}, {5, 20}, {7, 33}}, nothing, "ASIDE.."},
        // fp_max 250 / 7 = 35.
        {"cast 7 at 34 of 250 FP", {{0, 7}, {7, 33}}, [] { g_fighters[0].fp = 34; }, "ASIDET."},
        {"cast 7 at 35 of 250 FP", {{0, 7}, {7, 33}}, [] { g_fighters[0].fp = 35; }, "ASIDE.."},
        {"cast 6 at 27 of 200 FP", {{0, 6}, {7, 33}}, [] { g_fighters[0].fp = 27; }, "ASIDET."},
        {"cast 6 at 28 of 200 FP", {{0, 6}, {7, 33}}, [] { g_fighters[0].fp = 28; }, "ASIDE.."},
        {"cast 8 at 57 of 400 FP", {{0, 8}, {7, 33}}, [] { g_fighters[0].fp = 57; }, "ASIDE.."},
        {"cast 9 at 49 of 350 FP, scripted",
         {{0, 9}, {7, 33}},
         [] {
             // 350 / 7 = 50, so 49 is low enough for Eat, and the scripted battle disables Escape
             // in the same menu. For cast 8 above, 400 / 7 is cut to 57, and at 57 FP no Eat row
             // appears.
             g_fighters[0].fp = 49;
             g_no_escape = 1;
         },
         "ASIDeT."},
        {"cast 16 at low FP", {{0, 16}, {7, 33}}, [] { g_fighters[0].fp = 1; }, "ASIDE.."},
    };
    for (const Case& c : cases) {
        // Line_Up has to wipe what the last case set, g_no_escape included: a case without a setup
        // that follows a scripted one still expects an enabled Escape.
        Line_Up(c.members);
        c.setup();
        Build_Command_Menu(0);
        EXPECT_EQ(Menu_Text(), c.rows) << c.what;
        EXPECT_EQ(g_command_menu.who, 0) << c.what;
    }
}

TEST_F(BattleMenu, TheTableHoldsElevenCommandsInItsOrder) {
    const char* names[] = {"Attack", "Skill", "Defense", "Item", "Escape",  "Bell",
                           "Feed",   "Blow",  "Photo",   "Eat",  "MetaMole"};
    // The place in the table is not the code: Defense stands third with code 9, Item fourth with
    // code 2. Both lists need an entry for each command, as the loop runs to BATTLE_COMMAND_COUNT.
    const uint8_t codes[] = {0, 1, 9, 2, 3, 4, 5, 6, 7, 8, 10};
    for (int i = 0; i < BATTLE_COMMAND_COUNT; ++i) {
        EXPECT_STREQ(g_battle_commands[i].name, names[i]);
        EXPECT_EQ(g_battle_commands[i].code, codes[i]);
    }
}

TEST(BattleCommandRules, AttackDamage) {
    struct Case {
        int attack, earth, wind, gauge, jitter, damage;
    };
    const Case cases[] = {
        {20, 61, 60, 1000, 0, 20},  // earth beats wind: exactly the attack
        {20, 61, 60, 1000, 2, 20}, {20, 60, 60, 1000, 0, 18},  // a tie: attack - 2 .. attack
        {20, 60, 60, 1000, 1, 19}, {20, 60, 60, 1000, 2, 20},
        {20, 61, 60, 300, 0, 30},  // a target that acted a short while ago
        {21, 61, 60, 300, 0, 31},  {20, 61, 60, 301, 0, 20},
        {0, 60, 60, 1000, 0, 0},  // never below 0: it would heal
        {1, 10, 90, 0, 0, 0},      {0, 60, 60, 300, 1, 0},
    };
    // Earth above wind gives the full attack, otherwise it is attack - 2 + jitter. A gauge of 300
    // or less adds half, cut down, so 21 becomes 31. A result below 0 counts as 0, as with 1 - 2 =
    // -1.
    for (const Case& c : cases)
        EXPECT_EQ(Attack_Damage(c.attack, c.earth, c.wind, c.gauge, c.jitter), c.damage)
            << c.attack << " " << c.earth << "/" << c.wind << " gauge " << c.gauge << " jitter "
            << c.jitter;
}

TEST(BattleCommandRules, GuardsCostsEscapeEatAndBlow) {
    // Kinds 2 and 4 take a tenth, cut down: 3.5 becomes 3.
    EXPECT_EQ(Guarded_Damage(35, 2), 3);
    EXPECT_EQ(Guarded_Damage(35, 4), 3);
    EXPECT_EQ(Guarded_Damage(35, 1), 35);  // kind 1 takes it all
    EXPECT_EQ(Guarded_Damage(35, 0), 35);

    // Anger above strain costs a fifth of the lead, cut down, so a lead of 4 is free and one of 5
    // costs 1. Without a lead the cost is 1, not 0.
    EXPECT_EQ(Attack_Fp_Cost(64, 60), 0);
    EXPECT_EQ(Attack_Fp_Cost(65, 60), 1);
    EXPECT_EQ(Attack_Fp_Cost(60, 64), 1);
    EXPECT_EQ(Attack_Fp_Cost(60, 60), 1);
    EXPECT_EQ(Attack_Fp_Cost(100, 0), 20);

    EXPECT_FALSE(Escape_Succeeds(34));
    EXPECT_TRUE(Escape_Succeeds(35));
    int succeeding = 0;
    // Each success adds 1, and the rolls 35 to 99 make 65.
    for (int r = 0; r < 100; ++r) succeeding += Escape_Succeeds(r);
    EXPECT_EQ(succeeding, 65);

    EXPECT_EQ(Eat_Damage(250), 50);
    EXPECT_EQ(Eaten_Hp(80, 250), 30);
    // The result is not held at 0 here: 30 - 50 stays -20.
    EXPECT_EQ(Eaten_Hp(30, 250), -20);
    EXPECT_EQ(Eat_Damage(352), 70);     // 70.4 shown as 70
    EXPECT_EQ(Eaten_Hp(100, 352), 29);  // 29.6 cut to 29, not 100 - 70

    for (int s = 0; s <= 6; ++s) EXPECT_EQ(Blow_Damage(s), 100) << s;
    for (int s = 7; s <= 9; ++s) EXPECT_EQ(Blow_Damage(s), 300) << s;
}

class BattleAttacker : public BattleRules {};

TEST_F(BattleAttacker, CompanionsStrikeForTheirOwners) {
    Line_Up({{0, 1}, {7, 33}});
    EXPECT_EQ(Attacking_Slot(0), 0);

    // The toy strikes from its own slot also when its owner stands in slot 1.
    Line_Up({{1, 15}, {5, 21}, {7, 33}});
    EXPECT_EQ(Attacking_Slot(1), SLOT_TOY);

    Line_Up({{0, 5}, {6, 25}, {7, 33}});
    EXPECT_EQ(Attacking_Slot(0), SLOT_PET);
    g_fighters[SLOT_PET].gone = 1;
    EXPECT_EQ(Attacking_Slot(0), 0);  // no standing pet: she strikes herself
}

TEST_F(BattleAttacker, TheSecondPetTakesEvenRollsAndEveryBlowWhenTheFirstIsDown) {
    Line_Up({{0, 5}, {6, 28}, {4, 12}, {7, 33}});
    const int rolls[] = {4, 7};
    // 4 is even and picks the second pet, 7 is odd and picks the first; each call draws one roll.
    Queue_Clock_Rolls(rolls, 2);
    EXPECT_EQ(Attacking_Slot(0), SLOT_SECOND_PET);
    EXPECT_EQ(Attacking_Slot(0), SLOT_PET);

    // The first pet down: always the second, and no roll is drawn.
    g_fighters[SLOT_PET].gone = 1;
    const int odd[] = {1};
    // Were it drawn, this odd roll would pick the first pet. It must outlast both calls with a
    // single pet standing, and Roll_Clock reads it back afterwards.
    Queue_Clock_Rolls(odd, 1);
    EXPECT_EQ(Attacking_Slot(0), SLOT_SECOND_PET);
    // The second pet down: the first one, whatever the roll.
    g_fighters[SLOT_PET].gone = 0;
    g_fighters[SLOT_SECOND_PET].gone = 1;
    EXPECT_EQ(Attacking_Slot(0), SLOT_PET);
    EXPECT_EQ(Roll_Clock(2), 1);  // the queued roll is still there
    // Both down: never a downed pet.
    g_fighters[SLOT_PET].gone = 1;
    EXPECT_EQ(Attacking_Slot(0), 0);
}

}  // namespace
