// The moods of a battle: every slot's current elements, strain, anger and
// mood_stat recomputed from its bases and the battle's situation, once
// before the first turn and after every pass in which a fighter acted.
#pragma once

#include <cstdint>

#include "battle/battle_setup.h"

// Added to the strain and anger bases by special moves and the Bell.
extern int32_t g_strain_pool[BATTLE_SLOTS];
extern int32_t g_anger_pool[BATTLE_SLOTS];
// The pet's affinity flags (entries 6-9 only).
extern uint8_t g_daunted[BATTLE_SLOTS];
extern uint8_t g_emboldened[BATTLE_SLOTS];

constexpr int MOOD_MAX = 100;

// What the enemies' side makes of the situation, from the fighters as they
// stand (absent slots count with their 1s).
struct MoodTerms {
    double averages[BATTLE_SLOTS];  // (water + fire + earth + wind) / 4
    double top;                     // the largest enemy average, at least 1
    double toy;                     // the toy's edge over it, -50..50
    int fear;                       // 15 x the enemies' fear of largest size
    int threat;                     // 15 x the largest threat, at least 0
    int morale;                     // 100 - the lowest enemy morale
};

// Clears both pools and the affinity flags (every battle start).
void Clear_Battle_Moods();
void Update_Battle_Moods();
MoodTerms Battle_Mood_Terms();
// The largest element average of slots 7-9, at least 1.0.
double Max_Enemy_Element(const double averages[BATTLE_SLOTS]);
// 30 - fp * 30 / fp_max; 0 when fp_max is 0 or less.
int Tiredness(int fp, int fp_max);
// A mood value limited to 0-100, then cut toward zero.
int Clamp_Mood(double value);
