// The battle scene in the 16-bit back buffer: the ground picture as
// background, the fighters drawn in depth order by the routine of their
// pose, effect frames, the mouse cursor, and the per-frame repair of the
// dirty areas from the background picture.
#pragma once

#include <cstdint>

constexpr int POSE_COUNT = 7;
constexpr int CURSOR_KINDS = 5;  // 0 the arrow, 1-4 the animated cursors
constexpr int CURSOR_SIZE = 32;

// Cursor kinds.
constexpr int CURSOR_ARROW = 0;
constexpr int CURSOR_ENEMY = 1;
constexpr int CURSOR_HOVER = 2;
constexpr int CURSOR_ITEM_TARGET = 3;

// Set by the battle menus and target picks while they show the cursor.
extern int32_t g_battle_cursor_on;
extern int32_t g_battle_cursor_kind;
extern int32_t g_cursor_phase;  // 0-15, shared by kinds 1-4
// Set by the effect players while an effect runs: the dirty pass then also
// repairs g_effect_rect.
extern int32_t g_effect_active;

using PoseDraw = void (*)(int slot);
using CursorDraw = void (*)(int x, int y);
extern const PoseDraw g_pose_draw[POSE_COUNT];
extern const CursorDraw g_cursor_draw[CURSOR_KINDS];

// One frame of the slot's set in memory at (x + its x offset, y + its y
// offset); the rectangle becomes the fighter's drawn rectangle.
void Draw_Fighter_Frame(int x, int y, int slot, int frame);
void Draw_Fighter_Frame_Add(int x, int y, int slot, int frame);
void Draw_Fighter_Frame_Glow_Out(int x, int y, int slot, int frame);
void Draw_Fighter(int slot);
void Draw_All_Fighters();

void Restore_Battle_Background();
void Restore_Battle_Dirty_Rects();
void Redraw_Battle_Scene();
// The bare ground, half a second, then sixteen frames of the scene.
void Play_Battle_Intro();

void Draw_Battle_Cursor(int x, int y);

// Effect frames of g_effect_frames / g_effect_images; each stores its
// rectangle in g_effect_rect.
void Draw_Effect_Frame(int x, int y, int frame);
void Draw_Effect_Frame_Additive(int x, int y, int frame);
void Draw_Effect_Frame_Lighten(int x, int y, int frame);
void Redraw_Effect_Additive(int x, int y, int frame);
void Draw_Image16(int x, int y, int w, int h, const uint16_t* pixels);

// The slot whose frame drawn last has a body pixel under the mouse, among
// the candidate slots in order (standing enemies only where asked); -1 for
// none. A hidden fighter is never hovered.
int Hovered_Slot(const int* slots, int count, bool enemies_standing_only);
