// The small scene commands: doors, waits, sounds, restoration, redraw.
#include "field/commands/scene_commands.h"

#include <cstdlib>

#include "battle/cast_table.h"
#include "field/field_loop.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "host/host.h"
#include "platform/sound/sound.h"

namespace {

constexpr uint16_t DOOR_OPEN = 128;
constexpr int DOOR_ROWS = 4;        // each column of a door is four cells high
constexpr int RESTORED_CASTS = 30;  // the party's rows; monsters are not touched
constexpr long LONGEST_WAIT_S = 24L * 60 * 60;

void Open_Door_Cell(int x, int y) {
    Set_Layer_Cell(DOOR, x, y, static_cast<uint16_t>(Get_Layer_Cell(DOOR, x, y) + DOOR_OPEN));
}

}  // namespace

void Open_Door() {
    const NpcSlot& hero = g_npc[HERO_SLOT];
    int x = hero.x;
    int y = hero.y;
    int h = 16 * Get_High(x, y);
    // The door stands in front of the hero as three columns of four cells,
    // rising with the ground he stands on.
    for (int i = 0; i < DOOR_ROWS; ++i) {
        if (hero.facing == FACING_UP_LEFT) {
            Open_Door_Cell(x - 64, y - h - 32 * i);
            Open_Door_Cell(x - 32, y - h - 16 - 32 * i);
            Open_Door_Cell(x, y - h - 32 - 32 * i);
        } else if (hero.facing == FACING_UP_RIGHT) {
            Open_Door_Cell(x - 32, y - h - 32 - 32 * i);
            Open_Door_Cell(x, y - h - 16 - 32 * i);
            Open_Door_Cell(x + 32, y - h - 32 * i);
        }
    }
    Draw_Field(hero.x, hero.y);
    Wait_Seconds("1");
}

void Wait_Seconds(const char* text) {
    g_cursor_on = 0;
    // atoi's reading; a negative count waits nothing, a huge one a day.
    long seconds = text ? std::strtol(text, nullptr, 10) : 0;
    if (seconds < 0) seconds = 0;
    if (seconds > LONGEST_WAIT_S) seconds = LONGEST_WAIT_S;
    if (seconds > 0) host::sleep_ms(static_cast<uint32_t>(seconds * 1000));
    g_cursor_on = 1;
}

void Ignore_Command(const char*) {}

void Play_Wave_Cmd(const char* path) { Play_Wave(path); }

void Restore_All_Hp(const char*) {
    for (int i = 0; i < RESTORED_CASTS; ++i) g_cast[i].hp = g_cast[i].hp_max;
}

void Restore_All_Fp(const char*) {
    for (int i = 0; i < RESTORED_CASTS; ++i) g_cast[i].fp = g_cast[i].fp_max;
}

void Redraw_Field() { Draw_Field(g_npc[HERO_SLOT].x, g_npc[HERO_SLOT].y); }
