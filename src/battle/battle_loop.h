// The battle's turn loop: the music, the intro, the active-time gauges of
// the six fighting slots, turns in a fixed slot order, paralysis, and the
// end in victory, flight or defeat.
#pragma once

constexpr int GAUGE_FULL = 5000;
constexpr int BATTLE_TRACK_RANDOM = 26;
constexpr int BATTLE_TRACK_SCRIPTED = 27;
constexpr int BATTLE_TRACK_SPECIAL = 28;  // against cast 56 or 58

enum class BattleOutcome { WON, FLED, LOST };

// 1 when the enemies were beaten; 0 after a flight or a wipe-out (the
// defeat flag tells them apart).
int Run_Battle();
// One pass: the gauges tick, due fighters act in slot order, and the moods
// follow when someone acted. True when the battle ended (the outcome set).
bool Run_Battle_Pass(BattleOutcome* outcome);
// The passes until one side is done.
BattleOutcome Fight_Battle();
int Take_Party_Turn(int slot);
void Take_Enemy_Turn(int slot);
// The battle track for the roster: 28, else 27 scripted, 26 random.
int Battle_Track();
// One gauge tick of the six fighting slots.
void Tick_Battle_Gauges();
// The battle log's line of a turn taken (or lost).
void Log_Battle_Turn(int slot, const char* action, int target);
