// The scripted battle command.
#include "field/commands/battle_command.h"

#include "battle/battle_loop.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "field/commands/media_commands.h"
#include "field/field_loop.h"
#include "field/game_over.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "menus/equipment.h"
#include "menus/status_book_party.h"
#include "platform/cd/cd.h"
#include "platform/display/screen.h"
#include "platform/util/strings.h"

namespace {

// The status book's final form of member 4 is an empty row: in battle the
// member stays in its fourth form.
constexpr int SHAPER_BOOK_FINAL_CAST = 10;
constexpr int SHAPER_BATTLE_FINAL_CAST = 9;

constexpr int PARTY_TOY_OWNER = 2;        // member 1
constexpr int PARTY_PET_OWNER = 3;        // member 2
constexpr int COMPANION_VALUE_FIRST = 2;  // member 1 + 1
constexpr int COMPANION_VALUE_LAST = 8;   // member 7 + 1
constexpr int COMPANION_UNIT_BASE = 10;   // the toy's and pet's cast id: the stored value + 10

// Which roster entry a companion slot fills: the bottom one comes first.
constexpr int ENTRY_OF_TOP = 2;
constexpr int ENTRY_OF_BOTTOM = 1;

void Put(int entry, int cast_id) {
    if (cast_id == CAST_NONE) return;
    g_battle_roster[entry].cast_id = static_cast<uint16_t>(cast_id);
    g_battle_roster[entry].present = 1;
}

uint16_t Companion_Slot_Cast(int value) {
    return value == PARTY_SLOT_SHAPER ? static_cast<uint16_t>(Shaper_Battle_Cast())
                                      : Companion_Battle_Cast(value);
}

bool Either_Companion_Is(int value) {
    return g_party[PARTY_TOP] == value || g_party[PARTY_BOTTOM] == value;
}

// The toy's and the pet's unit, none when the stored value names no row.
int Unit_Cast(int stored) {
    int cast_id = stored + COMPANION_UNIT_BASE;
    return Is_Fighting_Cast(cast_id) ? cast_id : CAST_NONE;
}

void Fill_Enemies(const char* ids) {
    int entry = FIRST_ENEMY_SLOT;
    const char* p = ids ? ids : "";
    while (*p && entry < FIRST_ENEMY_SLOT + BATTLE_IDS_MAX) {
        while (*p == ' ') ++p;
        if (!*p) break;
        Put(entry++, static_cast<uint16_t>(Text_To_Int(p)));
        while (*p && *p != ' ') ++p;
    }
}

// Requests the track as the scripts write it.
void Request_Track(uint8_t track) {
    char text[INT_TEXT_SIZE];
    Int_To_Text(track, text, sizeof text);
    Play_Cd_Track(text);
}

// The field the battle borrowed: tiles, layers (and with them the map's
// set-up), sprites and palette, the music that played before; then the
// tiles and layers once more, whose set-up asks for the map's own track.
void Bring_Field_Back(uint8_t track) {
    Reload_Tile_Image();
    Reload_Map_Layers();
    Reload_All_Npc_Sprites();
    Fade_In_Map_Col();
    Request_Track(track);
    Reload_Tile_Image();
    Reload_Map_Layers();
    Fade_In_Map_Col();
    g_cursor_on = 1;
}

// After a defeat the story allows, the fallen of the roster stand up.
void Stand_Roster_Up() {
    for (int entry = 0; entry <= LAST_COMPANION_SLOT; ++entry) {
        const RosterEntry& r = g_battle_roster[entry];
        if (!r.present || r.cast_id >= CAST_COUNT || !g_cast[r.cast_id].down) continue;
        g_cast[r.cast_id].down = 0;
        g_cast[r.cast_id].hp = 1;
    }
}

}  // namespace

int Hero_Battle_Cast() { return Member_Cast_Id(MEMBER_HERO); }

int Shaper_Battle_Cast() {
    int cast_id = Member_Cast_Id(MEMBER_SHAPER);
    return cast_id == SHAPER_BOOK_FINAL_CAST ? SHAPER_BATTLE_FINAL_CAST : cast_id;
}

uint16_t Companion_Battle_Cast(int value) {
    if (value < COMPANION_VALUE_FIRST || value > COMPANION_VALUE_LAST || value == PARTY_SLOT_SHAPER)
        return CAST_NONE;
    return static_cast<uint16_t>(Member_Cast_Id(value - 1));
}

void Fill_Scripted_Roster(const char* ids) {
    for (RosterEntry& r : g_battle_roster) r = {CAST_NONE, 0};
    Put(0, Hero_Battle_Cast());
    Put(ENTRY_OF_TOP, Companion_Slot_Cast(g_party[PARTY_TOP]));
    Put(ENTRY_OF_BOTTOM, Companion_Slot_Cast(g_party[PARTY_BOTTOM]));
    if (Either_Companion_Is(PARTY_TOY_OWNER)) Put(SLOT_TOY, Unit_Cast(g_party[PARTY_TOY]));
    if (Either_Companion_Is(PARTY_PET_OWNER)) Put(SLOT_PET, Unit_Cast(g_party[PARTY_PET]));
    Fill_Enemies(ids);
}

void Start_Battle(const char* ids) {
    const uint8_t track = g_cd_track;
    Fill_Scripted_Roster(ids);
    g_game_over = 0;
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 16);
    Start_Scripted_Battle(g_war);
    Run_Battle();
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    Bring_Field_Back(track);
    if (!g_game_over) return;
    if (g_battle_roster[FIRST_ENEMY_SLOT].cast_id == CAST_MAY_LOSE)
        Stand_Roster_Up();
    else
        Show_Game_Over();
}
