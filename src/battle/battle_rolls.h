// The battle's two sources of chance: the clock's milliseconds modulo n
// (the encounter monster, damage jitter, escape, paralysis, the hand-over to
// the second pet, experience jitter, the simple enemies' draws and targets,
// the final boss's move) and the game's rand, seeded at every battle start
// (the other enemies' draws, targets and moves, special-move jitter, the
// extra drop, the hit spark). Every draw of the battle goes through one of
// these two, so a test can fix the value it needs.
#pragma once

#include <cstdint>

// timeGetTime() modulo n (n > 0).
int Roll_Clock(int n);
// The game's rand(), 0..GAME_RAND_MAX.
int Roll_Rand();

// Tests: while a queue holds values, the next roll takes the first of them
// (Roll_Clock takes it modulo n). Queues hold at most ROLL_QUEUE values.
constexpr int ROLL_QUEUE = 64;
void Queue_Clock_Rolls(const int* values, int count);
void Queue_Rand_Rolls(const int* values, int count);
void Clear_Roll_Queues();
