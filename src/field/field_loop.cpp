// The field loop and the hero's steps.
#include "field/field_loop.h"

#include <cstdio>

#include "battle/battle_loop.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "field/commands/battle_command.h"
#include "field/commands/map_commands.h"
#include "field/commands/world_commands.h"
#include "field/debug_keys.h"
#include "field/field_cursor.h"
#include "field/game_over.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "field/run_log.h"
#include "host/host.h"
#include "menus/status_menu.h"
#include "platform/cd/cd.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "scripts/elam.h"
#include "scripts/event_table.h"
#include "shell/shell.h"

// Moves the hero over the map, one pass at a time, and starts whatever the hero's position or the
// player's input calls for. Run_Field_Loop repeats Run_Field_Pass while g_field_run is set. A pass
// turns keys and mouse into a move request, Hero_Step draws the step and counts g_bat down, and at
// 1 Random_Battle takes over; then Examine and Step_On hand the cell's event to Dispatch_Event.
// The click variables carry the button's state from pass to pass, which is how a quick second
// press becomes a run.
int32_t g_click_timer;
int32_t g_click_down;
int32_t g_cursor_latch;
int32_t g_cursor_hotspot[2];
int32_t g_cursor_on;

// clang-format off
const int32_t g_treasure_items[TREASURE_BOXES] = {
    0,
    1, 1, 2, 1, 1, 25, 2, 3, 5, 3,
    1, 3, 4, 5, 3, 2, 1, 4, 3, 6,
    28, 6, 7, 3, 8, 27, 4, 3, 8, 6,
    8, 9, 5, 8, 10, 6, 7, 8, 3, 8,
    10, 9, 8, 14, 12, 13, 7, 9, 12, 10,
    11, 5, 26, 8, 10, 15, 8, 23, 10, 27,
    6, 11, 8, 28, 5, 22, 11, 25, 15, 16,
    26, 16, 14, 11, 15, 26, 12, 16, 13, 15,
    5, 9, 28, 12, 5, 16, 11, 8, 15, 10,
    1, 2, 3, 4, 5, 6, 7, 8, 9,
};
// clang-format on

namespace {

// The hero's first form wears these on every entry to the field.
constexpr int32_t HERO_TOOL_ITEM = 100;
constexpr int32_t HERO_ARMOUR_ITEM = 104;
constexpr int32_t HERO_RING_ITEM = 108;
constexpr int HERO_FIRST_FORM = 0;
constexpr int LAST_VILLAGE = 12;
constexpr int UNCALLED_STEP_EVENT = 44;  // village 12's event 44 runs only when examined

// The mouse areas of the field, in screen pixels; the last that holds the
// mouse chooses the cursor.
struct MouseArea {
    int x, y, w, h;
    int image;
    int hotspot_x, hotspot_y;
};
constexpr MouseArea QUADRANTS[4] = {
    {0, 0, 320, 270, 1, 0, 0},          // upper left: up-left
    {320, 0, 320, 270, 2, -31, 0},      // upper right: up-right
    {0, 270, 320, 210, 4, 0, -31},      // lower left: down-left
    {320, 270, 320, 210, 3, -31, -31},  // lower right: down-right
};
constexpr MouseArea HERO_BOX = {304, 224, 32, 64, 5, -15, -15};
constexpr int QUADRANT_SPLIT_X = 320;
constexpr int QUADRANT_SPLIT_Y = 270;
constexpr int RUN_PRESS_PASSES = 5;  // a press while the timer is below it runs

bool In_Area(const MouseArea& area) { return Mouse_In_Rect(area.x, area.y, area.w, area.h); }

void Offer_Area(const MouseArea& area) {
    if (!In_Area(area)) return;
    g_cursor_hotspot[0] = area.hotspot_x;
    g_cursor_hotspot[1] = area.hotspot_y;
    Set_Field_Cursor(area.image);
}

// The quadrants tile the whole 640 x 480 screen without overlap, and the hero box is offered after
// them so that it wins. While the latch is set it stays out, and the walking arrow remains as the
// mouse crosses the hero.
void Choose_Cursor() {
    for (const MouseArea& area : QUADRANTS) Offer_Area(area);
    if (!g_cursor_latch) Offer_Area(HERO_BOX);
}

// The move request flag of the quadrant under the mouse.
int* Quadrant_Flag() {
    // Split at the same lines as QUADRANTS, so the step matches the arrow shown: a mouse at (400,
    // 100) sets g_key_up, which Step_By_Request turns into an up-right step.
    bool left = g_mouse_x < QUADRANT_SPLIT_X;
    bool upper = g_mouse_y < QUADRANT_SPLIT_Y;
    if (upper) return left ? &g_key_left : &g_key_up;
    return left ? &g_key_down : &g_key_right;
}

// g_click_timer counts passes with the button up and stands still while it is down, so a press
// keeps its pace for as long as it is held. The first pass after a release sets it to 0 and then
// 1; a new press after four such passes finds 4 and runs, after five it finds 5 and walks.
void Handle_Left_Button() {
    if (g_mouse_left) {
        if (In_Area(HERO_BOX) && !g_cursor_latch) {
            // The menu opens on the release, so dragging onto the hero walks on.
            while (g_mouse_left) Read_Mouse();
            Run_Status_Menu();
        } else {
            *Quadrant_Flag() = g_click_timer < RUN_PRESS_PASSES ? 2 : 1;
        }
        g_click_down = 1;
        g_cursor_latch = 1;
        return;
    }
    if (g_click_down == 1) {
        g_click_timer = 0;
        g_click_down = 0;
    }
    ++g_click_timer;
    g_cursor_latch = 0;
}

struct StepKind {
    int dx, dy;  // one cell
    int facing;
};
constexpr StepKind UP_LEFT = {-32, -16, FACING_UP_LEFT};
constexpr StepKind UP_RIGHT = {32, -16, FACING_UP_RIGHT};
constexpr StepKind DOWN_RIGHT = {32, 16, FACING_DOWN_RIGHT};
constexpr StepKind DOWN_LEFT = {-32, 16, FACING_DOWN_LEFT};

// A step off the map is refused as a wall is: the cells beyond its edge
// read 0, and a hero out there would be saved where no load accepts him.
bool Step_Blocked(int x, int y) { return !In_World(x, y) || Get_Wall(x, y) != 0; }

// The runner's log: a step taken (moved 1, with the encounter count after
// it) or refused by a wall (moved 0, the hero turned only), and the hero's
// cell.
void Log_Hero_Step(bool moved) {
    const NpcSlot& hero = g_npc[HERO_SLOT];
    char fields[96];
    std::snprintf(fields, sizeof fields, "\"moved\":%d,\"x\":%d,\"y\":%d,\"facing\":%d,\"bat\":%d",
                  moved ? 1 : 0, static_cast<int>(hero.x / CELL_WIDTH),
                  static_cast<int>(hero.y / CELL_HEIGHT), static_cast<int>(hero.facing),
                  static_cast<int>(g_bat));
    host::log_event("step", fields);
}

void Hero_Step(const StepKind& kind, int request) {
    NpcSlot& hero = g_npc[HERO_SLOT];
    hero.facing = kind.facing;
    if (Step_Blocked(hero.x + kind.dx, hero.y + kind.dy)) {
        hero.gait = 0;
        Draw_Field(hero.x, hero.y);
        Log_Hero_Step(false);
        return;
    }
    bool run = g_vk_space || request == 2;
    int frames = run ? 4 : 8;
    for (int i = 0; i < frames; ++i) {
        hero.prev_x = hero.x;
        hero.prev_y = hero.y;
        hero.x += kind.dx / frames;
        hero.y += kind.dy / frames;
        hero.gait = run ? 2 : 1;
        Draw_Field(hero.x, hero.y);
        Read_Mouse();
        if (!run && !g_mouse_left) {
            g_click_timer = 0;
            g_click_down = 0;
        }
    }
    if (g_bat > 1) --g_bat;
    Log_Hero_Step(true);
}

void Step_By_Request() {
    if (g_key_left)
        Hero_Step(UP_LEFT, g_key_left);
    else if (g_key_up)
        Hero_Step(UP_RIGHT, g_key_up);
    else if (g_key_right)
        Hero_Step(DOWN_RIGHT, g_key_right);
    else if (g_key_down)
        Hero_Step(DOWN_LEFT, g_key_down);
    else {
        g_npc[HERO_SLOT].gait = 0;
        Draw_Field(g_npc[HERO_SLOT].x, g_npc[HERO_SLOT].y);
    }
}

// false when the battle was lost and the field loop must end.
bool Random_Battle() {
    g_game_over = 0;
    Set_Random_Battle_Units();
    uint8_t track = g_cd_track;
    Grey_Palette();
    Fade_Out_Palette();
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 16);
    Start_Random_Battle(g_war);
    Run_Battle();
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    Clear_Screen();
    Black_Palette();
    for (int i = 0; i < 20; ++i) Pump_Message();
    if (g_game_over) {
        Show_Game_Over();
        return false;
    }
    // A track other than the map's, so that the map's own request plays it again.
    g_cd_track = static_cast<uint8_t>(track + 1);
    Reload_Tile_Image();
    Reload_Map_Layers();
    Fade_In_Map_Col();
    Draw_Field(g_npc[HERO_SLOT].x, g_npc[HERO_SLOT].y);
    Reset_Battle_Count();
    return true;
}

// The cell in front of the hero, by facing.
struct FrontCell {
    int dx, dy;
};
constexpr FrontCell FRONT_CELLS[4] = {{-64, -16}, {0, -16}, {0, 16}, {-64, 16}};

// The runner's log: a handler the field loop called has returned, and the
// loop goes on with the world as it left it. Standing on a trigger cell
// calls its handler in every pass; only the first pass there is noted.
struct NotedCell {
    int32_t x = -1, y = -1;
};
NotedCell g_step_on_noted;

void Log_Handler_Done(const char* how, int event) {
    char fields[80];
    std::snprintf(fields, sizeof fields, "\"how\":\"%s\",\"event\":%d,\"village\":%d", how, event,
                  static_cast<int>(g_village));
    host::log_event("handler", fields);
}

void Examine() {
    NpcSlot& hero = g_npc[HERO_SLOT];
    hero.gait = 0;
    if (hero.facing < 0 || hero.facing > 3) return;
    int x = hero.x + FRONT_CELLS[hero.facing].dx;
    int y = hero.y + FRONT_CELLS[hero.facing].dy;
    uint16_t e = Get_Event(x, y);
    if (e == 0) return;
    if (Get_Sprite(x, y) == SPRITE_BOX) {
        if (e < TREASURE_BOXES && g_items[e] == 0) {
            g_items[e] = 1;
            Give_Item(g_treasure_items[e]);
        }
        return;
    }
    Save_Talk_Dir();
    Dispatch_Event(g_village, e);
    Log_Handler_Done("examine", e);
}

bool Step_On_Allowed(int event) {
    return !(g_village == LAST_VILLAGE && event == UNCALLED_STEP_EVENT);
}

void Step_On() {
    NpcSlot& hero = g_npc[HERO_SLOT];
    uint16_t e = Get_Event(hero.x, hero.y);
    if (e == 0) {
        g_step_on_noted = {};
        return;
    }
    hero.gait = 0;
    if (!Step_On_Allowed(e)) return;
    const uint16_t first = e;
    // The first call may move the hero or change the map: read both again.
    for (int call = 0; call < 2 && g_field_run; ++call) {
        e = Get_Event(hero.x, hero.y);
        if (Step_On_Allowed(e)) Dispatch_Event(g_village, e);
    }
    const bool noted = g_step_on_noted.x == hero.x && g_step_on_noted.y == hero.y;
    if (!noted && g_field_run) Log_Handler_Done("step", first);
    g_step_on_noted = {hero.x, hero.y};
}

}  // namespace

void Step_Up_Left() { Hero_Step(UP_LEFT, g_key_left); }
void Step_Up_Right() { Hero_Step(UP_RIGHT, g_key_up); }
void Step_Down_Right() { Hero_Step(DOWN_RIGHT, g_key_right); }
void Step_Down_Left() { Hero_Step(DOWN_LEFT, g_key_down); }

void Save_Talk_Dir() { g_talk_dir = g_npc[HERO_SLOT].facing; }

void Set_Random_Battle_Units() {
    // g_party value -> cast id of the companion.
    static constexpr uint8_t COMPANION_CAST[9] = {0, 0, 15, 5, 16, 6, 31, 30, 32};
    constexpr int XIAOMU = 5;  // the companion whose form follows the levels
    for (int slot = 1; slot <= 2; ++slot)
        if (g_party[slot] > 8 || g_party[slot] < 0) g_party[slot] = 0;
    for (int i = 1; i <= 5; ++i) g_chmon[i] = 255;
    if (g_story[0] <= 14) {
        g_chmon[0] = HERO_FIRST_FORM;
        if (g_friend[6]) {
            g_chmon[1] = COMPANION_CAST[g_party[1]];
            g_chmon[2] = COMPANION_CAST[g_party[2]];
        }
    } else {
        g_chmon[0] = static_cast<uint8_t>(Hero_Battle_Cast());
        uint8_t form = static_cast<uint8_t>(Shaper_Battle_Cast());
        if (g_party[2] == XIAOMU) g_chmon[1] = form;
        if (g_party[1] == XIAOMU) g_chmon[2] = form;
    }
    if (g_party[1] != 0 && g_party[1] != XIAOMU) g_chmon[2] = COMPANION_CAST[g_party[1]];
    if (g_party[2] != 0 && g_party[2] != XIAOMU) g_chmon[1] = COMPANION_CAST[g_party[2]];
    if (g_party[1] == 2 || g_party[2] == 2) g_chmon[3] = static_cast<uint8_t>(g_party[3] + 10);
    if (g_party[1] == 3 || g_party[2] == 3) g_chmon[4] = static_cast<uint8_t>(g_party[4] + 10);
}

bool Run_Field_Pass() {
    NpcSlot& hero = g_npc[HERO_SLOT];
    Set_Random_Battle_Units();
    Handle_Debug_Keys();
    Read_Keyboard();
    Read_Mouse();
    Choose_Cursor();
    Handle_Left_Button();
    if (g_mouse_right) g_key_enter = 1;
    // While Escape is held nothing steps and nothing is drawn.
    if (!g_key_escape) Step_By_Request();
    if (g_key_fn[0]) {
        g_key_fn[0] = 0;
        Run_Status_Menu();
    }
    // A lost battle returns before Examine and Step_On, so no map event runs once the game is
    // over.
    if (g_bat == 1 && !Random_Battle()) return false;
    if (g_key_enter) Examine();
    Step_On();
    hero.prev_x = hero.x;
    hero.prev_y = hero.y;
    Pump_Message();
    return true;
}

void Run_Field_Loop() {
    if (!g_field_run) return;
    g_cast[HERO_FIRST_FORM].tool_item = HERO_TOOL_ITEM;
    g_cast[HERO_FIRST_FORM].armour_item = HERO_ARMOUR_ITEM;
    g_cast[HERO_FIRST_FORM].ring_item = HERO_RING_ITEM;
    g_cursor_on = 1;
    Set_Hero_Visible(1);
    NpcSlot& hero = g_npc[HERO_SLOT];
    if (!g_game_loaded) {
        Enter_Elam();
        hero.x = NEW_GAME_X;
        hero.y = NEW_GAME_Y;
        g_money = NEW_GAME_MONEY;
        g_in_camp = 0;
        g_camp_allowed = 0;
    }
    Fade_Out_Map_Pal();
    Draw_Field(hero.x, hero.y);
    Draw_Field(hero.x, hero.y);
    Fade_In_Map_Pal();
    Log_Phase("field", "start", "loaded", g_game_loaded);
    while (g_field_run)
        if (!Run_Field_Pass()) return;
}
