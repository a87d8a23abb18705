// Battle set-up.
#include "battle/battle_setup.h"

uint16_t g_game_over;
