// Cast placement and the townspeople's wandering routes.
#include "field/commands/cast_placement.h"

#include <cstdio>
#include <cstring>

#include "field/commands/command_text.h"
#include "field/commands/map_commands.h"
#include "field/field_loop.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "host/host.h"
#include "platform/util/strings.h"

namespace {

// What a placement line says.
struct Placement {
    // A bank of 0 stands for the hero. facing1 is the facing plus one, so that 0 can mean the line
    // turns nobody.
    uint32_t bank, slot, facing1, column, row;
    bool has_slot, places;
};

Placement Read_Placement(const char* text) {
    Placement p{};
    p.bank = Read_Key_Field(text, nullptr, 'C');
    p.has_slot = Find_Key_Field(text, nullptr, 'E', &p.slot);
    p.facing1 = Read_Key_Field(text, nullptr, 'D');
    bool x = Find_Key_Field(text, nullptr, 'X', &p.column);
    bool y = Find_Key_Field(text, nullptr, 'Y', &p.row);
    p.places = x || y;
    return p;
}

// The comparison is unsigned, so a huge value ends at limit too. The result can be limit itself: a
// bank above 0xFFFF becomes 0x10000, which the 16-bit cast in Set_Actor_Cells turns into 0.
int Clip(uint32_t v, int limit) {
    return v < static_cast<uint32_t>(limit) ? static_cast<int>(v) : limit;
}

// Steps 1-4 of a placement: the facing, then an actor's cells. Returns
// whether the hero is to be placed.
bool Place_Facing_And_Actor(const Placement& p) {
    // Turning comes before the test for a place, so "E5 D2" alone sets the facing of slot 5 to 1.
    // The slot is checked because it indexes g_npc.
    if (p.facing1 != 0 && p.slot < NPC_SLOTS)
        g_npc[p.slot].facing = static_cast<int32_t>(p.facing1 - 1);
    if (!p.places) return false;
    if (p.bank == 0) return true;
    // An actor without its event would take every cell without one.
    if (!p.has_slot || p.slot == 0 || p.slot > 0xFFFF) return false;
    Set_Actor_Cells(Clip(p.bank, 0x10000), static_cast<int>(p.slot), Clip(p.column, MAP_COLUMNS),
                    Clip(p.row, MAP_ROWS));
    return false;
}

// The runner's log: the hero put on a cell by a script, once the field
// shows him there (after the fade-in of a faded placement).
void Log_Hero_Placed(bool faded) {
    const NpcSlot& hero = g_npc[HERO_SLOT];
    char fields[80];
    std::snprintf(fields, sizeof fields, "\"x\":%d,\"y\":%d,\"facing\":%d,\"faded\":%d",
                  static_cast<int>(hero.x / CELL_WIDTH), static_cast<int>(hero.y / CELL_HEIGHT),
                  static_cast<int>(hero.facing), faded ? 1 : 0);
    host::log_event("hero", fields);
}

// The old hero marks go before the field is drawn at the new spot. Position and previous position
// get the same value, so no movement is left between them; column 10 and row 5 give 320 and 80.
void Place_Hero(const Placement& p) {
    Clear_Hero_Cells();
    NpcSlot& hero = g_npc[HERO_SLOT];
    hero.x = hero.prev_x = CELL_WIDTH * Clip(p.column, MAP_COLUMNS);
    hero.y = hero.prev_y = CELL_HEIGHT * Clip(p.row, MAP_ROWS);
    Draw_Field(hero.x, hero.y);
}

}  // namespace

int Step_Speed_Letter(char c) {
    switch (Upper_Char(c)) {
        case 'S':
            return STEP_TURN;
        case 'W':
            return STEP_WALK;
        case 'R':
            return STEP_RUN;
        default:
            return -1;
    }
}

int Step_Direction_Letter(char c) {
    switch (Upper_Char(c)) {
        case 'U':
            return STEP_UP_RIGHT;
        case 'R':
            return STEP_DOWN_RIGHT;
        case 'D':
            return STEP_DOWN_LEFT;
        case 'L':
            return STEP_UP_LEFT;
        default:
            return 0;
    }
}

// "WD3" gives speed 4 plus direction 3, so code 7, with a count of 3. The speed is tried first, so
// a leading R is read as run: a step to the right needs a speed letter before it, as in "SR3".
int Read_Route_Step(const char** p, int plain_speed, uint32_t* count) {
    const char* q = *p;
    int speed = Step_Speed_Letter(*q);
    if (speed >= 0) {
        ++q;
        if (!*q) return -1;
    } else {
        speed = plain_speed;
    }
    *p = q;
    int direction = Step_Direction_Letter(*q);
    if (direction == 0) return 0;
    *count = Text_To_Int(q + 1);
    return speed + direction;
}

void Clear_Actor_Cells(int slot, int* column, int* row) {
    int found_c = 0, found_r = 0;
    for (int c = 0; c < MAP_COLUMNS; ++c)
        for (int r = 0; r < MAP_ROWS; ++r) {
            if (Get_Layer_At(EVENT, c, r) != slot) continue;
            Set_Layer_At(SPRITE, c, r, 0);
            Set_Layer_At(EVENT, c, r, 0);
            Set_Layer_At(WALL, c, r, 0);
            // Emptying the right-hand cell during the scan keeps an actor's second half from
            // matching later. With slot 7 on columns 10 and 11, the match at 10 also clears 11, so
            // the column reported is 10.
            Set_Layer_At(EVENT, c + 1, r, 0);
            Set_Layer_At(WALL, c + 1, r, 0);
            found_c = c;
            found_r = r;
        }
    if (column) *column = found_c;
    if (row) *row = found_r;
}

bool Set_Actor_Cells(int bank, int slot, int column, int row) {
    if (slot == 0) return false;
    // The old cells go first; clearing after the writes would wipe the new ones, which carry the
    // same slot.
    Clear_Actor_Cells(slot, nullptr, nullptr);
    Set_Layer_At(SPRITE, column, row, static_cast<uint16_t>(bank));
    Set_Layer_At(EVENT, column, row, static_cast<uint16_t>(slot));
    Set_Layer_At(EVENT, column + 1, row, static_cast<uint16_t>(slot));
    Set_Layer_At(WALL, column, row, WALL_ACTOR);
    Set_Layer_At(WALL, column + 1, row, WALL_ACTOR);
    return true;
}

void Clear_Hero_Cells() {
    for (int c = 0; c < MAP_COLUMNS; ++c)
        for (int r = 0; r < MAP_ROWS; ++r)
            if (Get_Layer_At(SPRITE, c, r) == SPRITE_HERO) Set_Layer_At(SPRITE, c, r, 0);
}

void Place_Cast(const char* text) {
    if (!text) return;
    Placement p = Read_Placement(text);
    if (!Place_Facing_And_Actor(p)) return;
    Place_Hero(p);
    Log_Hero_Placed(false);
}

// The facing and an actor's cells change without a fade; only the hero's move is wrapped in one. A
// null text still switches the cursor off and on.
void Place_Cast_Faded(const char* text) {
    g_cursor_on = 0;
    if (text) {
        Placement p = Read_Placement(text);
        if (Place_Facing_And_Actor(p)) {
            Fade_Out_Map_Pal();
            Place_Hero(p);
            Fade_In_Map_Pal();
            Log_Hero_Placed(true);
        }
    }
    g_cursor_on = 1;
}

void Set_Npc_Path(const char* text) {
    if (!text) return;
    const char* p = text;
    while (*p == ' ') ++p;
    // A route names its actor first.
    if (Upper_Char(*p) != 'N') return;
    uint32_t slot = Text_To_Int(p + 1);
    if (slot >= NPC_SLOTS) return;
    NpcSlot& actor = g_npc[slot];
    // A code of 0 ends a path, so zeroing the whole array leaves nothing of a longer earlier route
    // behind the new one.
    std::memset(actor.path, 0, sizeof actor.path);
    int n = 0;
    for (++p; *p; ++p) {
        // The second byte of a Big5 character can equal a letter such as U, so both bytes are
        // skipped. A lone lead byte ends the route, since stepping over it would pass the
        // terminator.
        if (static_cast<unsigned char>(*p) > 0x80) {
            if (!p[1]) break;
            ++p;
            continue;
        }
        uint32_t count = 0;
        int code = Read_Route_Step(&p, STEP_TURN, &count);
        if (code < 0) break;
        // Slot digits, counts and spaces pass through here one character at a time, as none is a
        // direction letter.
        if (code == 0) continue;
        for (uint32_t i = 0; i < count && n < NPC_PATH_SIZE; ++i)
            actor.path[n++] = static_cast<uint8_t>(code);
    }
    actor.path_pos = 0;
    actor.path_len = n;
}
