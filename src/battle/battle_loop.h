// The battle's turn loop: the music, the intro, the active-time gauges of
// the six fighting slots, turns in a fixed slot order, paralysis, and the
// end in victory, flight or defeat.
#pragma once

constexpr int GAUGE_FULL = 5000;
constexpr int BATTLE_TRACK_RANDOM = 26;
constexpr int BATTLE_TRACK_SCRIPTED = 27;
constexpr int BATTLE_TRACK_SPECIAL = 28;  // against cast 56 or 58

// 1 when the enemies were beaten; 0 after a flight or a wipe-out (the
// defeat flag tells them apart).
int Run_Battle();
int Take_Party_Turn(int slot);
void Take_Enemy_Turn(int slot);
// The battle track for the roster: 28, else 27 scripted, 26 random.
int Battle_Track();
