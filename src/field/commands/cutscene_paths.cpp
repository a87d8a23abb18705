// The cutscene path queue and its player.
#include "field/commands/cutscene_paths.h"

#include <cstring>

#include "field/commands/cast_placement.h"
#include "field/commands/command_text.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "platform/util/strings.h"

namespace {

// Per direction 1-4: the hero's pixels per frame of a walk, and the cells
// an actor moves per walk step (twice both for a run).
struct StepMove {
    int px, py, cx, cy;
};
// Over the eight frames of a step a walking hero covers 32 by 16 pixels.
constexpr StepMove STEP_MOVES[4] = {
    {4, -2, 1, -1},    // up-right
    {4, 2, 1, 1},      // down-right
    {-4, 2, -1, 1},    // down-left
    {-4, -2, -1, -1},  // up-left
};

// Fills one row: byte 0 the bank, byte 1 the slot, then one byte per step. Bank and slot get a
// pass of their own, because a C clears the rest of the row and would wipe steps already stored.
// For the same reason an E counts only after the C.
void Queue_Path(const char* text, bool frames) {
    // With the queue full, the new path is dropped without notice.
    if (!text || g_cast_path_count >= CAST_PATH_ROWS) return;
    uint8_t* row = g_cast_paths[g_cast_path_count].bytes;
    // A row never keeps the steps of one queued before it.
    std::memset(row, 0, CAST_PATH_BYTES);
    for (const char* p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) > 0x80) {
            if (!p[1]) break;
            ++p;
            continue;
        }
        char c = Upper_Char(*p);
        if (c == 'C') {
            row[0] = static_cast<uint8_t>(Text_To_Int(p + 1));
            std::memset(row + 1, 0, CAST_PATH_BYTES - 1);
        } else if (c == 'E') {
            row[1] = static_cast<uint8_t>(Text_To_Int(p + 1));
        }
    }
    int n = 0;
    for (const char* p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) > 0x80) {
            if (!p[1]) break;
            ++p;
            continue;
        }
        if (frames && Upper_Char(*p) == 'F') {
            if (n < CAST_PATH_STEPS_MAX)
                row[CAST_PATH_FIRST_STEP + n++] =
                    static_cast<uint8_t>(STEP_FRAME + Text_To_Int(p + 1));
            continue;
        }
        uint32_t count = 0;
        int code = Read_Route_Step(&p, STEP_WALK, &count);
        if (code < 0) break;
        if (code == 0) continue;
        // A count is unrolled into single steps: a count of 3 stores the code three times. Steps
        // beyond the row's limit are dropped.
        for (uint32_t i = 0; i < count && n < CAST_PATH_STEPS_MAX; ++i)
            row[CAST_PATH_FIRST_STEP + n++] = static_cast<uint8_t>(code);
    }
    ++g_cast_path_count;
    // Playback runs to the longest row. Shorter rows end in zeros, which Decode_Step refuses, so
    // their walkers stand still.
    if (n > g_cast_path_max) g_cast_path_max = static_cast<uint8_t>(n);
}

// The direction (1-4) and speed (0 turn, 1 walk, 2 run) of a step code;
// false for codes that move nobody (0, frame steps).
bool Decode_Step(uint8_t code, int* direction, int* speed) {
    // Codes run in three groups of four: 1-4 turn, 5-8 walk, 9-12 run. Code 7 gives direction 3
    // and speed 1, a walk down-left.
    if (code < 1 || code > 12) return false;
    *direction = (code - 1) % 4 + 1;
    *speed = (code - 1) / 4;
    return true;
}

// Called once per frame, so the offsets are a frame's share of the step. A turn has speed 0 and
// passes the unscaled offsets, since Face_Hero needs their signs.
void Hero_Frame(uint8_t code) {
    int direction, speed;
    if (!Decode_Step(code, &direction, &speed)) return;
    const StepMove& m = STEP_MOVES[direction - 1];
    g_npc[HERO_SLOT].gait = speed;
    if (speed == 0)
        Turn_Cast_Step(0, HERO_SLOT, m.px, m.py);
    else
        Move_Cast_Step(0, HERO_SLOT, m.px * speed, m.py * speed);
}

// Called once per step, unlike Hero_Frame. A turn multiplies the offsets to 0, so the actor is set
// again on the cell it stood on.
void Actor_Step(uint8_t bank, uint8_t slot, uint8_t code) {
    int direction, speed;
    if (!Decode_Step(code, &direction, &speed)) return;
    const StepMove& m = STEP_MOVES[direction - 1];
    Move_Cast_Step(bank, slot, m.cx * speed, m.cy * speed);
}

// Only the signs count, and a zero in either offset leaves the facing as it was.
void Face_Hero(int dx, int dy) {
    int& facing = g_npc[HERO_SLOT].facing;
    if (dx < 0 && dy < 0) facing = FACING_UP_LEFT;
    if (dx > 0 && dy < 0) facing = FACING_UP_RIGHT;
    if (dx < 0 && dy > 0) facing = FACING_DOWN_LEFT;
    if (dx > 0 && dy > 0) facing = FACING_DOWN_RIGHT;
}

void Move_Actor(int bank, int slot, int dx, int dy) {
    int column = 0, row = 0;
    // Clearing comes first, as it also supplies the cell that the offsets are added to.
    Clear_Actor_Cells(slot, &column, &row);
    Set_Actor_Cells(bank, slot, column + dx, row + dy);
}

}  // namespace

void Queue_Cast_Path(const char* text) { Queue_Path(text, false); }

void Queue_Cast_Path_Frames(const char* text) { Queue_Path(text, true); }

void Move_Cast_Step(int bank, int slot, int dx, int dy) {
    if (slot != HERO_SLOT) {
        Move_Actor(bank, slot, dx, dy);
        return;
    }
    Clear_Hero_Cells();
    Face_Hero(dx, dy);
    NpcSlot& hero = g_npc[HERO_SLOT];
    hero.x += dx;
    hero.y += dy;
    hero.prev_x = hero.x;
    hero.prev_y = hero.y;
}

void Turn_Cast_Step(int bank, int slot, int dx, int dy) {
    if (slot != HERO_SLOT) {
        Move_Actor(bank, slot, dx, dy);
        return;
    }
    Face_Hero(dx, dy);
}

// Rows with bank 0 are the hero's and advance before each frame is drawn. The actors' cells change
// only after the eight frames of the step, so during those frames the map still holds them where
// the step began.
void Play_Cast_Paths(const char*) {
    int rows = g_cast_path_count < CAST_PATH_ROWS ? g_cast_path_count : CAST_PATH_ROWS;
    for (int s = 0; s < g_cast_path_max; ++s) {
        const int at = CAST_PATH_FIRST_STEP + s;
        for (int f = 0; f < CUTSCENE_FRAMES_PER_STEP; ++f) {
            for (int i = 0; i < rows; ++i)
                if (g_cast_paths[i].bytes[0] == 0) Hero_Frame(g_cast_paths[i].bytes[at]);
            Draw_Field_Cutscene(g_npc[HERO_SLOT].x, g_npc[HERO_SLOT].y, at, f);
        }
        for (int i = 0; i < rows; ++i) {
            const uint8_t* row = g_cast_paths[i].bytes;
            if (row[0] != 0) Actor_Step(row[0], row[1], row[at]);
        }
    }
    // Only the counters are reset; the old bytes stay until Queue_Path clears a row for reuse.
    g_cast_path_count = 0;
    g_cast_path_max = 0;
}
