// The enemies' turns: the routine of the enemy's AI type decides between
// flight, a strike and a special move, and picks a party target; blows meant
// for a companion's owner land on the companion.
#pragma once

#include "battle/battle_setup.h"

constexpr int ENEMY_AI_TYPES = 6;

// AI types.
constexpr int AI_SIMPLE = 0;
constexpr int AI_FIGHTER = 1;
constexpr int AI_CAUTIOUS = 2;
constexpr int AI_BOSS = 5;

constexpr int CAST_NEVER_FLEES = 37;
constexpr int FLIGHT_ODDS = 5;      // flees on a clock residue of 0
constexpr int TARGET_DRAW = 5;      // party slots 0-4 can be drawn
constexpr int BOSS_FORM_HP = 4000;  // below it the boss changes form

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

// The rules of the routines, as plain functions of the fighters' fields.

enum EnemyAction { ENEMY_DRAW_AGAIN, ENEMY_STRIKE, ENEMY_SPECIAL };

// The draw an AI type makes for its action: the range and whether it reads
// the clock (else rand).
struct ActionDraw {
    int range;
    bool clock;
};
ActionDraw Enemy_Action_Draw(int ai_type, const Fighter& enemy);
// What a draw yields; a special move needs one to use, else it draws again.
EnemyAction Enemy_Action_For(int ai_type, const Fighter& enemy, int draw);
// Types 0 and 1 draw their targets by the clock, the others by rand.
bool Target_Draw_By_Clock(int ai_type);
// Out of FP: the enemy collapses at its turn.
bool Enemy_Collapses(const Fighter& enemy);
// Weak and frightened: strain above anger and HP below a quarter.
bool Enemy_Tries_Flight(int ai_type, const Fighter& enemy);
bool Flight_Succeeds(int roll);
// A drawn party slot 0-4 the enemy may aim at: neither gone nor fled.
bool Enemy_Can_Target(int slot);
// The slot that takes a blow aimed at slot s: a pet owner's pet, a toy
// owner's toy, while the companion is in the fight.
int Redirect_Enemy_Target(int s);
// A companion takes its owner's blows while it is in the fight: standing,
// and not run off.
bool Companion_In_Fight(int slot);
// jitter: the clock roll modulo 3.
int Enemy_Strike_Damage(int attack, bool guarding, int enemy_earth, int target_wind,
                        int target_gauge, int jitter);
// What a strike costs the enemy: 1, the boss its anger above its strain.
int Enemy_Strike_Fp_Cost(const Fighter& enemy);
bool Boss_Changes_Form(const Fighter& boss);
// The boss's second form: its figures, its sheets, its place.
void Change_Boss_Form(int slot);
