// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_setup.h"

Fighter g_fighters[BATTLE_SLOTS];
RosterEntry g_battle_roster[BATTLE_SLOTS];
uint16_t g_draw_order[BATTLE_SLOTS];
int32_t g_no_escape;
uint16_t g_game_over;
char g_ground_files[GROUND_COUNT][GROUND_FILE_SIZE];

void Start_Random_Battle(int ground) {}
void Start_Scripted_Battle(int ground) {}
void Roll_Encounter() {}
void Load_Fighters() {}
void Place_Fighters() {}
void Sort_Fighter_Draw_Order() {}
bool Is_Fighting_Cast(int cast_id) {
    // An empty row has no sheet and no name: its cast_id field is 0.
    return cast_id >= 0 && cast_id < CAST_COUNT && g_cast[cast_id].cast_id == cast_id &&
           g_cast[cast_id].name[0] != 0;
}

bool Slot_Present(int slot) {
    return slot >= 0 && slot < BATTLE_SLOTS && g_battle_roster[slot].present;
}

bool Slot_Standing(int slot) { return Slot_Present(slot) && !g_fighters[slot].gone; }
