// The battle's sounds: the battle sound table "ini\war1.dat" (a section per
// cast id, a key "W0%d" per sound index 0-14, a section -1 with the name of
// an absent party slot), the few shared fighter sounds it names, and a short
// effect for every other sound the battle plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int FIGHTER_SOUND_COUNT = 15;

// The table's text for the given cast ids (the party's, ids 0-32, strike
// with a blade; the monsters claw).
std::string Make_War1_Dat(const std::vector<int>& cast_ids);
// Every file the table names.
std::vector<std::string> Fighter_Sound_Files();
// A short effect of its own for a sound file name: a few notes picked by
// the name, so no two sound alike.
std::vector<uint8_t> Make_Battle_Sound(const std::string& name);
