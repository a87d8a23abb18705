// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_loop.h"

int Run_Battle() { return {}; }
int Take_Party_Turn(int slot) { return {}; }
void Take_Enemy_Turn(int slot) {}
int Battle_Track() { return {}; }
