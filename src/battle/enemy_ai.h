// The enemies' turns: the routine of the enemy's AI type decides between
// flight, a strike and a special move, and picks a party target; blows meant
// for a companion's owner land on the companion.
#pragma once

constexpr int ENEMY_AI_TYPES = 6;

using EnemyAi = void (*)(int slot);
extern const EnemyAi g_enemy_ai[ENEMY_AI_TYPES];

void Enemy_Act_Simple(int slot);
void Enemy_Act_Fighter(int slot);
void Enemy_Act_Cautious(int slot);
void Enemy_Act_Idle3(int slot);
void Enemy_Act_Idle4(int slot);
void Enemy_Act_Boss(int slot);
// The physical hit of an enemy on a target; the target's HP after it.
int Enemy_Strike(int enemy, int target);
