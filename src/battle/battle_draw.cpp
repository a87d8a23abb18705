// The battle scene: fighters by pose in depth order, effect frames, the
// cursors, and the repair of what the last frame drew.
#include "battle/battle_draw.h"

#include "battle/battle_hud.h"
#include "battle/battle_setup.h"
#include "host/host.h"
#include "platform/display/draw16.h"
#include "platform/display/frame_rate.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"

int32_t g_battle_cursor_on;
int32_t g_battle_cursor_kind;
int32_t g_cursor_phase;
int32_t g_effect_active;

namespace {

constexpr int PHASES = 16;  // two draws a frame, eight frames
constexpr int HOLD_FRAME = SET_FRAMES - 1;
constexpr int INTRO_WAIT_MS = 500;
constexpr int INTRO_FRAMES = 16;
// What the callers draw in the top-left corner is repaired every frame.
constexpr int CORNER_W = 152;
constexpr int CORNER_H = 64;
// The cursor's trail: the move plus the cursor, the width cut to pixel
// quadruples.
constexpr int TRAIL_EXTRA_W = 41;
constexpr int TRAIL_EXTRA_H = 33;

// The frame each slot drew last, for the hover test.
uint8_t g_drawn_frame[BATTLE_SLOTS];

int Round_Up4(int w) { return (w + 3) & ~3; }
int Abs(int v) { return v < 0 ? -v : v; }

bool Slot_Ok(int slot) { return slot >= 0 && slot < BATTLE_SLOTS; }

// The frame's place for a draw at (x, y), kept as the fighter's drawn
// rectangle; false for a slot or frame that does not exist.
bool Frame_Place(int x, int y, int slot, int frame, int* fx, int* fy) {
    if (!Slot_Ok(slot) || frame < 0 || frame >= SET_FRAMES) return false;
    const SpriteFrame& f = g_fighter_sprites[slot].frames[frame];
    Fighter& fighter = g_fighters[slot];
    *fx = x + f.x_offset;
    *fy = y + f.y_offset;
    fighter.drawn_x = *fx;
    fighter.drawn_y = *fy;
    fighter.drawn_w = static_cast<uint16_t>(Round_Up4(f.width));
    fighter.drawn_h = f.height;
    g_drawn_frame[slot] = static_cast<uint8_t>(frame);
    return true;
}

using MaskBlit = void (*)(int x, int y, int w, int h, const uint16_t* pixels, const uint8_t* mask);

void Draw_Frame_With(MaskBlit blit, int x, int y, int slot, int frame) {
    int fx, fy;
    if (!Frame_Place(x, y, slot, frame, &fx, &fy)) return;
    const FighterSprite& s = g_fighter_sprites[slot];
    blit(fx, fy, s.frames[frame].width, s.frames[frame].height, s.frame_pixels[frame],
         s.frame_masks[frame]);
}

void Advance(Fighter& f) { f.anim_phase = static_cast<uint8_t>((f.anim_phase + 1) % PHASES); }
int Phase_Frame(const Fighter& f) { return (f.anim_phase % PHASES) / 2; }

void Draw_Pose_Loop(int slot) {
    Fighter& f = g_fighters[slot];
    Draw_Fighter_Frame(f.x, f.y, slot, Phase_Frame(f));
    Advance(f);
}

// Paralysed or petrified: the last frame, the phase kept.
void Draw_Pose_Hold(int slot) {
    Fighter& f = g_fighters[slot];
    Draw_Fighter_Frame(f.x, f.y, slot, HOLD_FRAME);
}

void Draw_Pose_Glow(int slot) {
    Fighter& f = g_fighters[slot];
    Draw_Fighter_Frame(f.x, f.y, slot, Phase_Frame(f));
    Draw_Fighter_Frame_Add(f.x, f.y, slot, Phase_Frame(f));
    Advance(f);
}

void Draw_Pose_Reverse(int slot) {
    Fighter& f = g_fighters[slot];
    Draw_Fighter_Frame(f.x, f.y, slot, HOLD_FRAME - Phase_Frame(f));
    Advance(f);
}

// The figure added onto the scene, pulsing.
void Draw_Pose_Pulse(int slot) {
    Fighter& f = g_fighters[slot];
    Draw_Fighter_Frame_Glow_Out(f.x, f.y, slot, Phase_Frame(f));
    Advance(f);
}

// A fighter that has left.
void Draw_Pose_Hidden(int slot) {}

void Draw_Cursor_Arrow(int x, int y) { Blit_Key16(x, y, CURSOR_SIZE, CURSOR_SIZE, g_cursor_arrow); }

void Draw_Cursor_Frame(int kind, int x, int y) {
    const uint16_t* strip = g_cursor_frames[kind];
    if (strip) {
        int frame = (g_cursor_phase % PHASES) / 2;
        Blit_Key16(x, y, CURSOR_SIZE, CURSOR_SIZE, strip + frame * CURSOR_SIZE * CURSOR_SIZE);
    }
    g_cursor_phase = (g_cursor_phase + 1) % PHASES;
}

void Draw_Cursor_1(int x, int y) { Draw_Cursor_Frame(1, x, y); }
void Draw_Cursor_2(int x, int y) { Draw_Cursor_Frame(2, x, y); }
void Draw_Cursor_3(int x, int y) { Draw_Cursor_Frame(3, x, y); }
void Draw_Cursor_4(int x, int y) { Draw_Cursor_Frame(4, x, y); }

// An effect image of that many pixels lies inside the effect pool (a frame
// past those loaded last may still point at an earlier load's place).
bool In_Effect_Pool(const uint16_t* image, long pixels) {
    if (!g_effect_pool || !image || image < g_effect_pool) return false;
    return image - g_effect_pool + pixels <= EFFECT_POOL_BYTES / static_cast<long>(sizeof *image);
}

using ImageBlit = void (*)(int x, int y, int w, int h, const uint16_t* source);

// The effect frame at (x, y) plus its offsets, its rectangle kept in
// g_effect_rect; an empty frame keeps its rectangle and draws nothing.
void Draw_Effect_With(ImageBlit blit, int x, int y, int frame) {
    if (frame < 0 || frame >= EFFECT_FRAME_COUNT) return;
    const SpriteFrame& f = g_effect_frames[frame];
    int ex = x + f.x_offset, ey = y + f.y_offset;
    g_effect_rect = {static_cast<int16_t>(ex), static_cast<int16_t>(ey),
                     static_cast<uint16_t>(Round_Up4(f.width)), f.height};
    if (f.width == 0 || f.height == 0) return;
    if (!In_Effect_Pool(g_effect_images[frame], static_cast<long>(f.width) * f.height)) return;
    blit(ex, ey, f.width, f.height, g_effect_images[frame]);
}

}  // namespace

const PoseDraw g_pose_draw[POSE_COUNT] = {Draw_Pose_Loop,    Draw_Pose_Hold,  Draw_Pose_Glow,
                                          Draw_Pose_Reverse, Draw_Pose_Pulse, Draw_Pose_Loop,
                                          Draw_Pose_Hidden};
const CursorDraw g_cursor_draw[CURSOR_KINDS] = {Draw_Cursor_Arrow, Draw_Cursor_1, Draw_Cursor_2,
                                                Draw_Cursor_3, Draw_Cursor_4};

void Draw_Fighter_Frame(int x, int y, int slot, int frame) {
    Draw_Frame_With(Blit_Masked16, x, y, slot, frame);
}

void Draw_Fighter_Frame_Add(int x, int y, int slot, int frame) {
    Draw_Frame_With(Blit_Add_Masked16, x, y, slot, frame);
}

void Draw_Fighter_Frame_Glow_Out(int x, int y, int slot, int frame) {
    Draw_Frame_With(Blit_Glow_Out16, x, y, slot, frame);
}

void Draw_Fighter(int slot) {
    if (!Slot_Ok(slot) || g_fighters[slot].pose >= POSE_COUNT) return;
    g_pose_draw[g_fighters[slot].pose](slot);
}

void Draw_All_Fighters() {
    for (int k = 0; k < BATTLE_SLOTS; ++k)
        if (Slot_Present(g_draw_order[k])) Draw_Fighter(g_draw_order[k]);
}

void Restore_Battle_Background() { Restore_Background16(); }

void Restore_Battle_Dirty_Rects() {
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
        if (!Slot_Present(slot)) continue;
        const Fighter& f = g_fighters[slot];
        Restore_Background_Rect16(f.drawn_x, f.drawn_y, f.drawn_w, f.drawn_h);
    }
    if (g_battle_cursor_on) {
        int left = g_mouse_x < g_mouse_prev_x ? g_mouse_x : g_mouse_prev_x;
        int top = g_mouse_y < g_mouse_prev_y ? g_mouse_y : g_mouse_prev_y;
        int w = (Abs(g_mouse_x - g_mouse_prev_x) + TRAIL_EXTRA_W) & ~3;
        int h = Abs(g_mouse_y - g_mouse_prev_y) + TRAIL_EXTRA_H;
        Restore_Background_Rect16(left, top, w, h);
    }
    if (g_effect_active && g_effect_rect.w && g_effect_rect.h)
        Restore_Background_Rect16(g_effect_rect.x, g_effect_rect.y, g_effect_rect.w,
                                  g_effect_rect.h);
    Restore_Background_Rect16(0, 0, CORNER_W, CORNER_H);
}

void Redraw_Battle_Scene() {
    Restore_Battle_Dirty_Rects();
    Draw_All_Fighters();
}

void Play_Battle_Intro() {
    Draw_All_Fighters();  // every drawn rectangle set
    Restore_Battle_Background();
    Present_Frame16();
    host::sleep_ms(INTRO_WAIT_MS);
    for (int i = 0; i < INTRO_FRAMES; ++i) {
        Redraw_Battle_Scene();
        Present_Frame16();
    }
}

void Draw_Battle_Cursor(int x, int y) {
    if (g_battle_cursor_kind < 0 || g_battle_cursor_kind >= CURSOR_KINDS) return;
    g_cursor_draw[g_battle_cursor_kind](x, y);
}

void Draw_Effect_Frame(int x, int y, int frame) { Draw_Effect_With(Blit_Key16, x, y, frame); }

void Draw_Effect_Frame_Additive(int x, int y, int frame) {
    Draw_Effect_With(Blit_Additive16, x, y, frame);
}

void Draw_Effect_Frame_Lighten(int x, int y, int frame) {
    Draw_Effect_With(Blit_Lighten16, x, y, frame);
}

void Redraw_Effect_Additive(int x, int y, int frame) {
    if (frame < 0 || frame >= EFFECT_FRAME_COUNT) return;
    const uint16_t* image = g_effect_images[frame];
    if (!In_Effect_Pool(image, static_cast<long>(g_effect_rect.w) * g_effect_rect.h)) return;
    Blit_Additive16(x, y, g_effect_rect.w, g_effect_rect.h, image);
}

void Draw_Image16(int x, int y, int w, int h, const uint16_t* pixels) {
    Blit16(x, y, w, h, pixels);
}

int Hovered_Slot(const int* slots, int count, bool enemies_standing_only) {
    for (int i = 0; i < count; ++i) {
        int slot = slots[i];
        if (!Slot_Present(slot)) continue;
        const Fighter& f = g_fighters[slot];
        if (f.pose == POSE_HIDDEN) continue;
        if (enemies_standing_only && slot >= FIRST_ENEMY_SLOT && f.gone) continue;
        int frame = g_drawn_frame[slot];
        const FighterSprite& s = g_fighter_sprites[slot];
        const uint8_t* mask = s.frame_masks[frame];
        int w = s.frames[frame].width, h = s.frames[frame].height;
        int top = f.drawn_y < 0 ? 0 : f.drawn_y;  // where the masked blit puts it
        int col = g_mouse_x - f.drawn_x, row = g_mouse_y - top;
        if (!mask || col < 0 || row < 0 || col >= w || row >= h) continue;
        if (mask[static_cast<long>(row) * w + col] == MASK_BODY) return slot;
    }
    return -1;
}
