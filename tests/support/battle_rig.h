// For the scene tests that run a script's fixed battle in their own
// process: the cast table set so that every battle ends at once, won,
// without a click. Every monster row has no FP, so each enemy collapses at
// its first turn, and the party-side rows have no speed, so no member waits
// for the player. The result screens still wait for a key each (the tests'
// taps answer them). A lost battle is what the tests make of a cleared
// g_field_run, as the game-over screen leaves it. A load (the camp's return
// too) refills the monster rows: rig again after one. Unrig puts the table
// back to its starting values.
#pragma once

#include "battle/cast_table.h"

namespace vorn_test {

inline void Rig_Battles_Won() {
    for (int id = 0; id < CAST_COUNT; ++id) {
        if (id > CAST_PARTY_LAST)
            g_cast[id].fp = 0;
        else
            g_cast[id].speed = 0;
    }
}

// The table at its starting values, then rigged.
inline void Start_Rigged_Battles() {
    Init_Party_Cast();
    Init_Monster_Cast();
    Rig_Battles_Won();
}

inline void Unrig_Battles() {
    Init_Party_Cast();
    Init_Monster_Cast();
}

}  // namespace vorn_test
