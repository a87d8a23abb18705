// The field renderer.
#include "field/renderer.h"

#include "field/canvas_clip.h"
#include "field/debug_overlay.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "platform/display/cursor.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/text/fonts.h"
#include "platform/text/print_text.h"

namespace {

// The tile's pixels in the bank, or null for a number the bank cannot hold.
const uint8_t* Tile_Pixels(uint32_t tile) {
    // The test also covers numbers pushed past the last tile, 6,143, by the offset of an animated
    // stack.
    if (!g_tile_bank || tile >= static_cast<uint32_t>(TILE_COUNT)) return nullptr;
    return g_tile_bank + tile * TILE_BYTES;
}

void Blit_Tile(uint32_t tile, int sx, int sy, bool keyed) {
    const uint8_t* pixels = Tile_Pixels(tile);
    if (pixels) Blit_To_Canvas(pixels, TILE_SIZE, TILE_SIZE, TILE_SIZE, sx, sy, keyed);
}

// Climbs from the starting cell: a tile is 32 pixels high and a cell 16, so each piece lies two
// rows up. From row 10 at y 160 the next piece is row 8 at y 128. The climb ends at the first
// empty cell or above the canvas; rows above the map read as 0 and end it too.
void Draw_Stack(int layer, int column, int row, int sx, int sy, uint32_t tile_offset) {
    for (int n = 0;; ++n) {
        uint16_t tile = Get_Layer_At(layer, column, row - 2 * n);
        int y = sy - TILE_SIZE * n;
        if (tile == 0 || y < 0) return;
        // A stack that starts below the canvas may still reach up into it, so this piece is passed
        // over and the climb goes on.
        if (y >= CANVAS_HEIGHT) continue;
        uint16_t mode = Get_Layer_At(BUILDER, column, row - 2 * n);
        // The two masks share no bit. A single bit of a mask is enough, keyed is tested first, and
        // a BUILDER cell of 0 leaves this piece undrawn without ending the stack.
        if (mode & BUILDER_KEYED)
            Blit_Tile(tile + tile_offset, sx, y, true);
        else if (mode & BUILDER_OPAQUE)
            Blit_Tile(tile + tile_offset, sx, y, false);
    }
}

// The stacks that start on one row of cells, BUILD1 to BUILD5 and DOOR.
void Draw_Stack_Row(int col0, int m, int sy, bool animate) {
    for (int k = 0; k < FIELD_COLUMNS; ++k) {
        int column = col0 + k;
        uint16_t flags = Get_Layer_At(TMAP, column, m);
        if (flags == 0) continue;
        for (int layer = BUILD1; layer <= DOOR; ++layer) {
            // The flag moves up one bit per layer: BUILD1 is 0x02, BUILD5 is 0x20 and DOOR is
            // 0x40. The loop therefore needs these layers to stay consecutive in MapLayer.
            if (!(flags & (TMAP_BUILD1 << (layer - BUILD1)))) continue;
            if (layer == BUILD5 && animate)
                Draw_Build_Stack_Animated(layer, column, m, CELL_WIDTH * k, sy);
            else
                Draw_Build_Stack(layer, column, m, CELL_WIDTH * k, sy);
        }
    }
}

// An actor covers two cells, px to px + 63, so the box reaches 32 pixels past it on both sides,
// edges included.
bool Hero_Near(int px, int py) {
    const NpcSlot& hero = g_npc[HERO_SLOT];
    return hero.x >= px - 32 && hero.x <= px + 96 && hero.y >= py - 32 && hero.y <= py + 32;
}

// The facing an actor at (px, py) turns to when the hero stands beside it.
void Turn_Toward_Hero(NpcSlot& actor, int px, int py) {
    // Tests the four cells one diagonal step from (px + 32, py). It relies on the SPRITE_HERO mark
    // that Draw_Field_Frame sets before any actor is drawn; with no hit the facing stays.
    if (Get_Sprite(px, py - 16) == SPRITE_HERO)
        actor.facing = FACING_UP_LEFT;
    else if (Get_Sprite(px + 64, py - 16) == SPRITE_HERO)
        actor.facing = FACING_UP_RIGHT;
    else if (Get_Sprite(px, py + 16) == SPRITE_HERO)
        actor.facing = FACING_DOWN_LEFT;
    else if (Get_Sprite(px + 64, py + 16) == SPRITE_HERO)
        actor.facing = FACING_DOWN_RIGHT;
}

// An index outside the path reads as code 0, which makes the actor stand.
uint8_t Route_Code(const NpcSlot& actor, int index) {
    return index >= 0 && index < NPC_PATH_SIZE ? actor.path[index] : 0;
}

// The cell offset (in pixels) of a walking step code 5-8, and its facing.
struct WalkStep {
    int dx;
    int dy;
    int facing;
};
// Indexed by code - 5. Each step is one column and one row, so the actor always lands on whole
// cells.
constexpr WalkStep WALK_STEPS[4] = {
    {32, -16, FACING_UP_RIGHT},
    {32, 16, FACING_DOWN_RIGHT},
    {-32, 16, FACING_DOWN_LEFT},
    {-32, -16, FACING_UP_LEFT},
};
// Direction 1-4 of a step code as a facing.
int Direction_Facing(int direction) { return direction % 4; }

// Moves an actor's two cells one diagonal step; nothing tests whether the
// new cells are free.
void Move_Actor_Cells(int px, int py, const WalkStep& step, uint16_t bank, uint16_t slot) {
    int nx = px + step.dx;
    int ny = py + step.dy;
    // SPRITE marks only the left cell, because each non-zero SPRITE cell is drawn as a figure of
    // its own; EVENT and WALL cover both cells.
    Set_Sprite(px, py, 0);
    Set_Event(px, py, 0);
    Set_Event(px + 32, py, 0);
    Set_Wall(px, py, 0);
    Set_Wall(px + 32, py, 0);
    Set_Sprite(nx, ny, bank);
    Set_Event(nx, ny, slot);
    Set_Event(nx + 32, ny, slot);
    Set_Wall(nx, ny, WALL_ACTOR);
    Set_Wall(nx + 32, ny, WALL_ACTOR);
}

// An actor on the field: stands, waits for the hero or walks its route one
// tick, and is drawn.
void Draw_Wandering_Actor(int k, int j, int px, int py, int v, uint16_t bank, uint16_t slot) {
    NpcSlot& actor = g_npc[slot];
    int sx = CELL_WIDTH * k;
    int sy = CELL_HEIGHT * j - 64 - CELL_HEIGHT * v;
    // A next code of 0 or 1 halts the route: tick and path_pos stay as they are and only the
    // standing animation runs on.
    if (Route_Code(actor, actor.path_pos) < 2) {
        actor.gait = 0;
        ++actor.anim_count;
        Draw_Npc_Frame(sx, sy, bank, slot);
        return;
    }
    // Tick 31 is the last frame of a step, so the actor stops for the hero only when its slide is
    // all but done. The tick is left at 31, so the test repeats every frame and the route goes on
    // once the hero has left.
    if (actor.tick == 31 && Hero_Near(px, py)) {
        Turn_Toward_Hero(actor, px, py);
        ++actor.anim_count;
        actor.gait = 0;
        Draw_Npc_Frame(sx, sy, bank, slot);
        return;
    }
    // A new step starts every 32 ticks. step_pos keeps the step now shown while path_pos moves on
    // to the next: with a path_len of 3, a path_pos of 2 becomes step_pos 2 and path_pos wraps to
    // 0.
    if (++actor.tick >= 32) {
        actor.tick = 0;
        actor.step_pos = actor.path_pos;
        if (++actor.path_pos >= actor.path_len) actor.path_pos = 0;
        uint8_t code = Route_Code(actor, actor.step_pos);
        // The cells move at the start of the step, so walls and events hold at the target while
        // the picture is still sliding there.
        if (code >= 5 && code <= 8) Move_Actor_Cells(px, py, WALK_STEPS[code - 5], bank, slot);
    }
    ++actor.anim_count;
    // With a shift of 2 a picture lasts four frames, so the eight pictures fill the 32 ticks of
    // one step.
    actor.anim_shift = 2;
    int dx = actor.tick;
    int dy = actor.tick / 2;
    uint8_t code = Route_Code(actor, actor.step_pos);
    int bx = CELL_WIDTH * k;
    int by = CELL_HEIGHT * j;
    if (code >= 1 && code <= 4) {
        // Codes 1 to 3 are the facings themselves, and 4 becomes 0, up left.
        actor.facing = Direction_Facing(code);
        actor.gait = 0;
    } else if (code >= 5 && code <= 8) {
        actor.facing = WALK_STEPS[code - 5].facing;
        actor.gait = 1;
        // At tick 0 the cells have just moved, but k and j still name the old cell, so the actor
        // is drawn there without an offset. From tick 1 on it is met in its new cell.
        if (actor.tick == 0) {
            sx = bx;
            sy = by - 64;
        } else {
            // Slides from the cells it left into the cells it holds now.
            static constexpr int FROM_X[4] = {-32, -32, 32, 32};
            // The usual -64 with the row just left added or taken away. Code 5 starts at -48, one
            // row lower, and by tick 31 has reached by - 63 and bx - 1, a pixel short of rest.
            static constexpr int FROM_Y[4] = {-48, -80, -80, -48};
            static constexpr int SIGN_X[4] = {1, 1, -1, -1};
            static constexpr int SIGN_Y[4] = {-1, 1, 1, -1};
            int i = code - 5;
            sx = bx + FROM_X[i] + SIGN_X[i] * dx;
            sy = by + FROM_Y[i] + SIGN_Y[i] * dy;
        }
    } else if (code >= 9 && code <= 12) {
        // A run step on the field keeps the actor's cells: it faces the
        // run's way and stands through the step's 32 frames.
        actor.facing = Direction_Facing(code - 8);
        actor.gait = 0;
    }
    Draw_Npc_Frame(sx, sy, bank, slot);
}

// ax and ay are pixels per frame. Walking, 4 by 2, crosses one cell diagonally in 8 frames;
// running, 8 by 4, does so in 4.
struct CutsceneStep {
    int facing;
    int gait;
    int ax;
    int ay;
};
// Step codes 1-12 of a queued path, per frame of the step.
constexpr CutsceneStep CUTSCENE_STEPS[12] = {
    {1, 0, 0, 0},  {2, 0, 0, 0},   {3, 0, 0, 0},  {0, 0, 0, 0}, {1, 1, 4, -2}, {2, 1, 4, 2},
    {3, 1, -4, 2}, {0, 1, -4, -2}, {1, 2, 8, -4}, {2, 2, 8, 4}, {3, 2, -8, 4}, {0, 2, -8, -4},
};

// Byte 1 of a row holds the slot number, and the first row for a slot wins. The count is cut to
// the table's size before the search.
const CastPathRow* Queued_Row(int slot) {
    int count = g_cast_path_count < CAST_PATH_ROWS ? g_cast_path_count : CAST_PATH_ROWS;
    for (int i = 0; i < count; ++i)
        if (g_cast_paths[i].bytes[1] == slot) return &g_cast_paths[i];
    return nullptr;
}

// Moves only the picture: the offset comes from step and frame alone, and the actor's cells in the
// layers stay put.
void Draw_Cutscene_Actor(int k, int j, int v, uint16_t bank, uint16_t slot, int step, int frame) {
    NpcSlot& actor = g_npc[slot];
    ++actor.anim_count;
    const CastPathRow* row = Queued_Row(slot);
    uint8_t code = row && step >= 0 && step < CAST_PATH_BYTES ? row->bytes[step] : 0;
    if (code < 1 || code > 12) {
        // Not in the queue, or its path has ended or holds a frame step here.
        Draw_Npc_Frame(CELL_WIDTH * k, CELL_HEIGHT * j - 64 - CELL_HEIGHT * v, bank, slot);
        return;
    }
    const CutsceneStep& s = CUTSCENE_STEPS[code - 1];
    actor.facing = s.facing;
    actor.gait = s.gait;
    // Code 5 at frame 3 draws the actor 12 pixels right of and 6 above its starting place.
    Draw_Npc_Frame(CELL_WIDTH * k + s.ax * frame, CELL_HEIGHT * j - 64 + s.ay * frame, bank, slot);
    // A second count in the same frame runs a moving actor's pictures at twice the standing speed.
    // The gait goes back to 0 after drawing, so the actor stands as soon as its path gives no more
    // codes.
    ++actor.anim_count;
    actor.anim_shift = 2;
    actor.gait = 0;
}

// g_view_x and g_view_y carry the part of the position smaller than a cell, so the hero moves by
// pixels while the other figures are placed from their cells.
void Draw_Hero_Cell(int k, int j, int v) {
    NpcSlot& hero = g_npc[HERO_SLOT];
    ++hero.anim_count;
    Draw_Npc_Frame(CELL_WIDTH * k - 64 + g_view_x,
                   CELL_HEIGHT * j - 96 + g_view_y - CELL_HEIGHT * v, 0, HERO_SLOT);
}

// The numbers of the debug layer's non-zero cells over the map.
void Print_Debug_Layer(int col0, int row0) {
    for (int i = 0; i < FIELD_TOP_ROWS; ++i)
        for (int c = 0; c < FIELD_COLUMNS; ++c) {
            uint16_t value = Get_Layer_At(g_debug_layer, col0 + c, row0 + i);
            if (value == 0) continue;
            Print_Text("\\c255\\x%d\\y%d %4d", CELL_WIDTH * c, CELL_HEIGHT * i, value);
        }
}

// Paints from back to front: floor, then stacks and figures row by row, then TOP, debug output and
// cursor. Each pass covers the one before, so their order is what decides who hides whom.
void Draw_Field_Frame(int x, int y, bool cutscene, int step, int frame) {
    int high = Get_High(x, y);
    int col0 = (x - 352) / 32;
    // Taking off the ground height keeps the hero level on the canvas. At y 1600 with height 2,
    // row0 is 80 and he stands in window row 20, raised by 32 pixels; with height 0, row0 is 82
    // and he stands in row 18, not raised. Both put his picture at the same y.
    int row0 = (y - 16 * high - 288) / 16;
    // The canvas is drawn in whole cells. What is left over goes into the view offset, 32 to 63
    // across and 32 to 47 down.
    g_view_x = 32 + (x & 31);
    g_view_y = 32 + (y & 15);

    NpcSlot& hero = g_npc[HERO_SLOT];
    // The old mark is cleared first: when the hero has not moved both positions are the same cell,
    // and the other order would erase him.
    Set_Sprite(hero.prev_x, hero.prev_y, 0);
    Set_Sprite(hero.x, hero.y, SPRITE_HERO);
    // This count drives the animated BUILD5 stacks, which stand still in a cutscene.
    if (!cutscene) ++g_frame_count;

    // The floor: every second row, each tile covering two cell rows.
    int odd = row0 & 1;
    for (int i = 0; i < FIELD_FLOOR_ROWS; i += 2) {
        // Floor tiles lie on even rows, so an odd row0 starts one row further down: row0 81 begins
        // with row 82 at y 16.
        int r = row0 + odd + i;
        int sy = CELL_HEIGHT * odd + CELL_HEIGHT * i;
        for (int c = 0; c < FIELD_COLUMNS; ++c) {
            uint16_t tile = Get_Layer_At(BOARD, col0 + c, r);
            if (tile) Blit_Board_Tile(tile, CELL_WIDTH * c, sy);
        }
    }

    // Stacks and objects interleaved row by row from the top down.
    for (int j = 0; j < FIELD_OBJECT_ROWS; ++j) {
        int m = row0 + j;
        // The stacks of a row come before its figures, so a figure stands in front of its own
        // row's stacks and behind those of the rows below.
        Draw_Stack_Row(col0, m, CELL_HEIGHT * j, !cutscene);
        for (int k = 0; k < FIELD_COLUMNS; ++k) {
            int column = col0 + k;
            uint16_t w = Get_Layer_At(SPRITE, column, m);
            if (w == 0) continue;
            int v = Get_Layer_At(HIGH, column, m);
            uint16_t e = Get_Layer_At(EVENT, column, m);
            // The hero is taken out before EVENT is used as a slot number, since his cell may hold
            // an event handler there.
            if (w == SPRITE_HERO) {
                Draw_Hero_Cell(k, j, v);
                continue;
            }
            if (e >= NPC_SLOTS) continue;  // no slot for it
            // In a cutscene boxes take this way too; Draw_Npc_Frame still knows them by bank 200.
            if (cutscene) {
                Draw_Cutscene_Actor(k, j, v, w, e, step, frame);
            } else if (w == SPRITE_BOX) {
                Draw_Npc_Frame(CELL_WIDTH * k, CELL_HEIGHT * j - 64 - CELL_HEIGHT * v, SPRITE_BOX,
                               e);
            } else {
                Draw_Wandering_Actor(k, j, CELL_WIDTH * column, CELL_HEIGHT * m, v, w, e);
            }
        }
    }
    // These rows lie below the last one with figures and are visited only for stacks tall enough
    // to reach up into the picture.
    for (int j = FIELD_OBJECT_ROWS; j < FIELD_STACK_ROWS; ++j)
        Draw_Stack_Row(col0, row0 + j, CELL_HEIGHT * j, !cutscene);

    Select_Font(0);
    for (int i = 0; i < FIELD_TOP_ROWS; ++i)
        for (int c = 0; c < FIELD_COLUMNS; ++c) {
            uint16_t tile = Get_Layer_At(TOP, col0 + c, row0 + i);
            if (tile) Draw_Top_Tile(tile, CELL_WIDTH * c, CELL_HEIGHT * i);
        }
    if (g_debug_mode == 1) Print_Debug_Layer(col0, row0);
    if (g_debug_mode != 0) Draw_Debug_Overlay();
    Select_Font(1);
    // The mouse position is relative to the view, so the view offset turns it into a canvas
    // position.
    if (!cutscene && g_cursor_on)
        Draw_Cursor(g_mouse_x + g_view_x + g_cursor_hotspot[0],
                    g_mouse_y + g_view_y + g_cursor_hotspot[1], 0);
    Present_Canvas();
}

}  // namespace

void Draw_Build_Stack(int layer, int column, int row, int sx, int sy) {
    Draw_Stack(layer, column, row, sx, sy, 0);
}

void Draw_Build_Stack_Animated(int layer, int column, int row, int sx, int sy) {
    // Bits 3 and 4 of the frame count give 0, 8, 16 or 24, hence an offset of 0, 32, 64 or 96
    // tiles that changes every 8 frames. Frame 20 gives 16 and so 64.
    Draw_Stack(layer, column, row, sx, sy, 4u * (static_cast<uint32_t>(g_frame_count) & 0x18u));
}

// A 16-bit TOP cell passes the mask unchanged; it matters only for wider numbers from other
// callers.
void Draw_Top_Tile(uint32_t tile, int sx, int sy) { Blit_Tile(tile & 0xFFFFFFu, sx, sy, true); }

void Blit_Board_Tile(uint32_t tile, int sx, int sy) { Blit_Tile(tile, sx, sy, false); }

void Draw_Field(int x, int y) { Draw_Field_Frame(x, y, false, 0, 0); }

// The caller counts step and frame; nothing here advances them. step indexes the bytes of the
// queued row, and frame scales the movement within that step.
void Draw_Field_Cutscene(int x, int y, int step, int frame) {
    Draw_Field_Frame(x, y, true, step, frame);
}
