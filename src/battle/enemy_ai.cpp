// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/enemy_ai.h"

const EnemyAi g_enemy_ai[ENEMY_AI_TYPES] = {};

void Enemy_Act_Simple(int slot) {}
void Enemy_Act_Fighter(int slot) {}
void Enemy_Act_Cautious(int slot) {}
void Enemy_Act_Idle3(int slot) {}
void Enemy_Act_Idle4(int slot) {}
void Enemy_Act_Boss(int slot) {}
int Enemy_Strike(int enemy, int target) { return {}; }
