// The run-up of an attacker to its target, the strike and the target's
// reaction (hurt, guard or block), and the way home.
#pragma once

// Run-up placement by the peeked strike frame: flag 1 for a party attacker,
// 0 for an enemy; wide for skill kinds 0 and 6.
void Place_For_Run_Up(int attacker, int target, int flag, bool wide);
void Play_Attack_Approach(int attacker, int target, int flag);
// Back to the home place, the draw order sorted again.
void Return_Home(int slot);
