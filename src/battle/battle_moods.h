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

// Clears both pools and the affinity flags (every battle start).
void Clear_Battle_Moods();
void Update_Battle_Moods();
// The largest element average of slots 7-9, at least 1.0.
double Max_Enemy_Element(const double averages[BATTLE_SLOTS]);
// 30 - fp * 30 / fp_max; 0 when fp_max is 0 or less.
int Tiredness(int fp, int fp_max);
