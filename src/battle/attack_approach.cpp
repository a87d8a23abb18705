// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/attack_approach.h"

void Place_For_Run_Up(int attacker, int target, int flag, bool wide) {}
void Play_Attack_Approach(int attacker, int target, int flag) {}
void Return_Home(int slot) {}
