// The game's own random numbers: the classic linear congruential generator,
// so that runs do not depend on the C library.
#pragma once

#include <cstdint>

constexpr int GAME_RAND_MAX = 0x7FFF;

// The generator state; 1 at start, as the C library has it.
extern uint32_t g_rand_seed;

void Game_Srand(uint32_t seed);
// 0..GAME_RAND_MAX.
int Game_Rand();
