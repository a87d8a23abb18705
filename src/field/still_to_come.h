// What the field calls that is still to come: each returns at once and is
// replaced by the real entry point when its module lands.
#pragma once

// The random battle: its set-up on a battle ground and its turn loop.
void Start_Random_Battle_Still_To_Come(int war);
void Run_Battle_Still_To_Come();

// The scripted battle command ("38": the enemies' cast ids); the battle
// system brings it.
void Start_Battle_Still_To_Come(const char* ids);
