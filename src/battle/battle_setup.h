// Battle set-up: the state a battle leaves for the field.
#pragma once

#include <cstdint>

// The defeat flag: cleared by the field before every battle, set by the
// battle results when the party is wiped out.
extern uint16_t g_game_over;
