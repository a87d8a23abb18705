// The scripted battle command's roster: the hero's form by the story step
// and the levels, the companions by slot, member 4's form, the toy and the
// pet, the enemies of the command's text.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "field/commands/battle_command.h"
#include "field/game_state.h"

namespace {

// Checks how Fill_Scripted_Roster turns the story step, the cast levels, the party values and a
// text of enemy ids into the ten entries of g_battle_roster. Entry 0 is the hero, 1 and 2 the
// companions, 5 the toy, 6 the pet and 7 to 9 the enemies, while 3 and 4 stay empty. Inputs and
// result are all globals, so they must be set before the call, and Roster() reads the outcome
// back. The last test asks the two functions that choose a companion's cast directly.
class ScriptedRoster : public ::testing::Test {
  protected:
    void SetUp() override {
        // The table is cleared before the two Init calls fill their rows; the other way round
        // would wipe them.
        std::memset(g_cast, 0, sizeof g_cast);
        Init_Party_Cast();
        Init_Monster_Cast();
        std::memset(g_party, 0, sizeof g_party);
        std::memset(g_story, 0, sizeof g_story);
        // Starting from filled entries shows that the command also empties those it does not use.
        for (RosterEntry& r : g_battle_roster) r = {0, 1};  // left over from a battle
    }
    void TearDown() override {
        std::memset(g_party, 0, sizeof g_party);
        std::memset(g_story, 0, sizeof g_story);
        // The tests change levels in the shared cast table, so the party rows are set up again for
        // whatever runs next.
        Init_Party_Cast();
    }
    // The roster's cast ids, -1 for an absent entry.
    static std::vector<int> Roster() {
        std::vector<int> ids;
        for (const RosterEntry& r : g_battle_roster) {
            // Clearing the present mark alone is not enough: an absent entry must also hold
            // CAST_NONE.
            EXPECT_TRUE(r.present || r.cast_id == CAST_NONE);
            ids.push_back(r.present ? r.cast_id : -1);
        }
        return ids;
    }
};

TEST_F(ScriptedRoster, EntriesByStoryPartyAndLevels) {
    constexpr int N = -1;
    struct Case {
        const char* what;
        int story;
        int top, bottom, toy, pet;  // g_party 1-4
        std::vector<int> levels;    // casts 1, 2, 3, 4, 6, 7, 8
        const char* ids;
        std::vector<int> roster;
    };
    // Each form has its own cast row and level, and the search moves on while a form's level has
    // reached its limit. For the hero, 9 keeps cast 1 while 10 moves on; with 10 and 15 passed, 19
    // keeps cast 3.
    const Case cases[] = {
        {"up to step 14 the first form whatever the levels",
         14,
         0,
         0,
         0,
         0,
         {20, 20, 20, 20},
         "38",
         {0, N, N, N, N, N, N, 38, N, N}},
        {"from 15 the first form below its level",
         15,
         0,
         0,
         0,
         0,
         {9},
         "37",
         {1, N, N, N, N, N, N, 37, N, N}},
        {"the third form", 30, 0, 0, 0, 0, {10, 15, 19}, "37", {3, N, N, N, N, N, N, 37, N, N}},
        {"past every form the last",
         30,
         0,
         0,
         0,
         0,
         {10, 15, 20, 25},
         "37",
         {11, N, N, N, N, N, N, 37, N, N}},
        // Slot 2 fills entry 1, slot 1 entry 2; member 2 brings her pet.
        {"member 4 in slot 2, member 2 in slot 1",
         30,
         3,
         5,
         0,
         17,
         {9, 0, 0, 0, 12},
         "59 67",
         {1, 7, 5, N, N, N, 27, 59, 67, N}},
        {"member 4 past its third form stays in its fourth",
         30,
         5,
         0,
         0,
         0,
         {9, 0, 0, 0, 10, 15, 20},
         "91",
         {1, N, 9, N, N, N, N, 91, N, N}},
        {"member 4's first form",
         30,
         0,
         5,
         0,
         0,
         {9, 0, 0, 0, 9},
         "91",
         {1, 6, N, N, N, N, N, 91, N, N}},
        {"member 1 brings the toy",
         30,
         0,
         2,
         12,
         0,
         {9},
         "79 80",
         {1, 15, N, N, N, 22, N, 79, 80, N}},
        {"members 3, 5, 6 and 7 by their own rows",
         30,
         4,
         6,
         0,
         0,
         {9},
         "76",
         {1, 31, 16, N, N, N, N, 76, N, N}},
        {"and 8", 30, 7, 8, 0, 0, {9}, "76", {1, 32, 30, N, N, N, N, 76, N, N}},
        {"the hero in a companion slot fights as nobody",
         30,
         1,
         0,
         0,
         0,
         {9},
         "76",
         {1, N, N, N, N, N, N, 76, N, N}},
        {"more than three ids: the first three",
         30,
         0,
         0,
         0,
         0,
         {9},
         "78 78 52 53",
         {1, N, N, N, N, N, N, 78, 78, 52}},
        {"blanks around and between",
         30,
         0,
         0,
         0,
         0,
         {9},
         "  89   90 ",
         {1, N, N, N, N, N, N, 89, 90, N}},
        {"no ids: no enemy", 30, 0, 0, 0, 0, {9}, "", {1, N, N, N, N, N, N, N, N, N}},
    };
    const int level_casts[] = {1, 2, 3, 4, 6, 7, 8};
    for (const Case& c : cases) {
        // Restores the starting levels, as a case writes only the levels it names.
        Init_Party_Cast();
        // A 0 or a missing value keeps the starting level: {9, 0, 0, 0, 12} sets cast 1 to 9 and
        // cast 6 to 12, which puts member 4 in cast 7.
        for (size_t i = 0; i < c.levels.size(); ++i)
            if (c.levels[i]) g_cast[level_casts[i]].level = static_cast<uint8_t>(c.levels[i]);
        g_story[0] = c.story;
        g_party[1] = c.top;
        g_party[2] = c.bottom;
        // Toy and pet values become casts 10 higher in these cases: 12 fights as cast 22, 17 as
        // cast 27.
        g_party[3] = c.toy;
        g_party[4] = c.pet;
        Fill_Scripted_Roster(c.ids);
        EXPECT_EQ(Roster(), c.roster) << c.what;
    }
}

// Entries 3 and 4 stay empty even with the pet that brings the second pet
// in a random battle.
TEST_F(ScriptedRoster, TheSecondPetFightsOnlyInRandomBattles) {
    g_story[0] = 30;
    // Below 10 the hero stays in cast 1, which keeps entry 0 predictable.
    g_cast[1].level = 9;
    g_party[1] = 3;
    g_party[4] = 18;  // cast 28
    Fill_Scripted_Roster("37");
    EXPECT_EQ(Roster(), (std::vector<int>{1, -1, 5, -1, -1, -1, 28, 37, -1, -1}));
}

TEST_F(ScriptedRoster, CompanionValuesAndForms) {
    // The position is the party value, a member number plus 1. Value 5, member 4, gives CAST_NONE
    // here because the form depends on levels and comes from Shaper_Battle_Cast; values outside
    // the table also give CAST_NONE.
    const int expected[] = {CAST_NONE, CAST_NONE, 15, 5, 16, CAST_NONE, 31, 30, 32, CAST_NONE};
    for (int v = 0; v < 10; ++v) EXPECT_EQ(Companion_Battle_Cast(v), expected[v]) << v;
    EXPECT_EQ(Companion_Battle_Cast(-1), CAST_NONE);
    struct Form {
        int l6, l7, l8, cast;
    };
    // A 0 means that the level is not set, because the search stops before asking it: with cast 7
    // at 14 the answer is 7, whatever cast 8 holds.
    const Form forms[] = {{9, 0, 0, 6}, {10, 14, 0, 7}, {10, 15, 19, 8}, {10, 15, 20, 9}};
    for (const Form& f : forms) {
        g_cast[6].level = static_cast<uint8_t>(f.l6);
        if (f.l7) g_cast[7].level = static_cast<uint8_t>(f.l7);
        if (f.l8) g_cast[8].level = static_cast<uint8_t>(f.l8);
        g_cast[9].level = 99;  // cast 9's own level is never asked
        EXPECT_EQ(Shaper_Battle_Cast(), f.cast);
    }
}

}  // namespace
