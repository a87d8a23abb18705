// The end of every battle: the experience screen, level-ups and milestones,
// the drop and the money after a victory, one line after a flight or a
// wipe-out; then the party written back into the cast table and the monster
// book marked.
#pragma once

#include <cstdint>

#include "battle/battle_setup.h"

constexpr int LEVEL_MAX = 99;
constexpr int HP_MAX_CAP = 999;      // a member's own hp_max after a level-up
constexpr int EXP_NEXT_MAX = 32767;  // exp_next is 16 bits and stops there
constexpr int EXP_JITTER = 4;        // each standing member gains sum + 1 .. sum + 4
constexpr int MILESTONE_EVERY = 5;
constexpr int MILESTONE_LAST = 25;
constexpr int SPECIAL_DROP_COUNT = 2;  // what casts 56 and 58 leave, whatever the outcome

// Who was beaten: the enemy slots that are present and did not flee.
int Beaten_Enemy_Count();
// The experience every standing member earns: the beaten enemies' exp.
int Victory_Exp_Sum();
// roll: the clock roll modulo 4.
int Exp_Gain(int sum, int roll);
// The Gabi a victory brings.
int Victory_Money(int sum);

// The next level's threshold and the hp_max gain of a cast id reaching
// new_level; old_exp_next is where the rows without a table past level 29
// add 1000. An index past the tables (level 99) reads 0, as entries 30-98 do.
int Next_Exp_For(int cast_id, int new_level, int old_exp_next);
int Hp_Gain_For(int cast_id);
// The milestone line of a cast id at new_level, or null when the level is
// not one (a multiple of 5 up to 25).
const char* Milestone_Line(int cast_id, int new_level);

// One member's share of a victory, as the experience screen shows it.
struct ExpAward {
    bool shown;          // the slot is present
    bool down;           // it shows "死亡" and gains nothing
    bool levelled;       // at most one level a battle
    int companion_slot;  // the companion whose face follows the owner's, -1 none
    const char* milestone;
};
// Gives party slot k (0-2) its experience (roll: the clock roll modulo 4),
// its level-up and its companions' with it, and its milestone.
ExpAward Award_Experience(int k, int sum, int roll);

// The fighter levels when its exp reached exp_next: level (at most 99),
// attack and power + 3, the cast's next threshold and hp_max gain (hp_max at
// most 999). Returns whether it did.
bool Level_Up_Member(Fighter* member);
// A companion following its owner's level-up: the toy (slot 5), the pet
// (slot 6) or the second pet (slot 4).
void Companion_Follows(int slot, const Fighter& owner);

// A fallen party fighter (present, gone, not fled).
bool Slot_Down(int slot);
// Every fallen party slot 0-6 stands up with 1 HP.
void Stand_Fallen_Up();
// No party slot 0-2 fled: the battle that was not won was a wipe-out.
bool No_Member_Fled();
// Slot 7's drop, n of it (nothing when slot 7 drops nothing or n is 0).
// Returns the item given, 0 for none.
int Give_Victory_Drop(int n);
// Casts 56 and 58 in slot 7 leave two of one of items drop .. drop + 3.
void Give_Special_Drop();
// The party slots 0-6 that are present written back into their cast rows.
void Write_Back_Party();
// Every enemy present (fled or not) whose row has AI type 0 enters the book.
void Mark_Monster_Book();

// After the turn loop: won 1 after a victory, 0 after a flight or a wipe-out
// (which sets g_game_over).
void Show_Battle_Result(int won);
void Show_Battle_Experience(int sum);
