// The variable commands of the scripts: story, flag and companion
// variables, the map's random encounters and the camp flag.
#pragma once

#include "battle/battle_setup.h"  // CHMON_END

// Members 1 and 2 bring their toy and pet: the battle units of the toy and
// pet slots, and the tool items their owners carry.
constexpr int TOY_OWNER = 1;
constexpr int PET_OWNER = 2;
constexpr int TOY_UNIT = 10;
constexpr int PET_UNIT = 15;
constexpr int TOY_OWNER_CAST = 15;
constexpr int PET_OWNER_CAST = 5;
constexpr int TOY_TOOL_ITEM = 115;
constexpr int PET_TOOL_ITEM = 110;
// g_party entries.
constexpr int PARTY_SLOT_1 = 1;
constexpr int PARTY_SLOT_2 = 2;
constexpr int PARTY_TOY = 3;
constexpr int PARTY_PET = 4;
// The encounter list starts after the six player-side units of CHMON and
// ends with CHMON_END; at most this many ids fit before the end mark.
constexpr int CHMON_LIST_START = 6;
constexpr int ENCOUNTER_IDS_MAX = 249;

// "STORY<ii>?<v>" sets STORY[ii]; "FRIEND<kk>=<v>" sets FRIEND[kk] and
// fills (v not 0) or empties (v 0) a companion slot. An index outside its
// array changes nothing.
void Set_Story_Var(const char* text);
// "STORY<ii>+<v>", "FLAG<ii>-<v>" (any other operator adds; never below 0)
// and "FRIEND<kk>+<v>" (a free companion slot first).
void Add_Story_Var(const char* text);
// "0": no random battles here. Otherwise the ids, blank-separated, become
// the map's monster list and a new step count is rolled.
void Set_Encounters(const char* text);
// The first digit: 1 the status menu's camp button works on this map.
void Set_Camp_Allowed(const char* text);
