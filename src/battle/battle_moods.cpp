// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_moods.h"

int32_t g_strain_pool[BATTLE_SLOTS];
int32_t g_anger_pool[BATTLE_SLOTS];
uint8_t g_daunted[BATTLE_SLOTS];
uint8_t g_emboldened[BATTLE_SLOTS];

void Clear_Battle_Moods() {}
void Update_Battle_Moods() {}
double Max_Enemy_Element(const double averages[BATTLE_SLOTS]) { return {}; }
int Tiredness(int fp, int fp_max) { return {}; }
