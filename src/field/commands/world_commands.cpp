// World commands: hero visibility, the encounter count, the treasure item.
#include "field/commands/world_commands.h"

#include <cstdio>

#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "field/commands/dialogue.h"
#include "field/commands/scene_commands.h"
#include "host/host.h"
#include "menus/items.h"
#include "platform/sound/sound.h"
#include "platform/util/random.h"

void Set_Hero_Visible(int on) {
    g_hero_visible = on;
    g_cursor_on = on;
}

void Reset_Battle_Count() {
    Game_Srand(static_cast<uint32_t>(host::wall_time()));
    g_bat = static_cast<uint8_t>(Game_Rand() % 60 + 30);
}

void Give_Item(int item_id) {
    if (item_id < 0 || item_id >= ITEM_COUNT) return;
    Add_To_Inventory(item_id, 1);
    Play_Wave("WAV\\001.WAV");
    Draw_Field(g_npc[HERO_SLOT].x, g_npc[HERO_SLOT].y);
    Wait_Seconds("1");
    Play_Wave("WAV\\004.WAV");
    // Speaker 50 has no name and no portrait: the box shows the indented text.
    char line[128];
    std::snprintf(line, sizeof line, "50, /c255                         得到 %.*s", ITEM_NAME_SIZE,
                  g_item_table[item_id].name);
    Say(line);
}
