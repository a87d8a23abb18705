// The scripts' fixed battles: the roster built from the story step and the
// party, the battle fought on the map's ground in 16 bits, and the field
// brought back (map, sprites, palette, music) or the game ended.
#pragma once

#include <cstdint>

constexpr int BATTLE_IDS_MAX = 3;     // a list of more uses the first three
constexpr int CAST_MAY_LOSE = 38;     // the first enemy of the one battle the story lets be lost
constexpr int PARTY_SLOT_SHAPER = 5;  // g_party value of member 4, whose form follows its levels

// The hero's fighting form: cast 0 up to story step 14, then the first of
// casts 1-4 below levels 10, 15, 20, 25, else cast 11.
int Hero_Battle_Cast();
// Member 4's: the first of casts 6-8 below levels 10, 15, 20, else cast 9.
int Shaper_Battle_Cast();
// The cast id a companion slot value (member + 1) other than member 4's
// fights as; 0xFFFF for none (0, 1, 5 and anything past 8).
uint16_t Companion_Battle_Cast(int value);

// The roster of a scripted battle: the hero, the companions by slot (slot 2
// first), the toy and the pet; the ids ("38", "59 67") as the enemies.
void Fill_Scripted_Roster(const char* ids);

// "38": a scripted battle against these cast ids on the ground g_war. A
// defeat ends the game through the game-over screen, except against cast 38
// as first enemy, after which the fallen stand up with 1 HP and the script
// goes on.
void Start_Battle(const char* ids);
