/*
 * Each draw advances one shared state, so equal seeds replay equal sequences.
 */
#include "platform/util/random.h"

uint32_t g_rand_seed = 1;

void Game_Srand(uint32_t seed) { g_rand_seed = seed; }

int Game_Rand() {
    g_rand_seed = g_rand_seed * 214013u + 2531011u;
    return static_cast<int>((g_rand_seed >> 16) & 0x7FFFu);
}
