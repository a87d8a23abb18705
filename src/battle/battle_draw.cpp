// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_draw.h"

int32_t g_battle_cursor_on;
int32_t g_battle_cursor_kind;
int32_t g_cursor_phase;
int32_t g_effect_active;
const PoseDraw g_pose_draw[POSE_COUNT] = {};
const CursorDraw g_cursor_draw[CURSOR_KINDS] = {};

void Draw_Fighter_Frame(int x, int y, int slot, int frame) {}
void Draw_Fighter_Frame_Add(int x, int y, int slot, int frame) {}
void Draw_Fighter_Frame_Glow_Out(int x, int y, int slot, int frame) {}
void Draw_Fighter(int slot) {}
void Draw_All_Fighters() {}
void Restore_Battle_Background() {}
void Restore_Battle_Dirty_Rects() {}
void Redraw_Battle_Scene() {}
void Play_Battle_Intro() {}
void Draw_Battle_Cursor(int x, int y) {}
void Draw_Effect_Frame(int x, int y, int frame) {}
void Draw_Effect_Frame_Additive(int x, int y, int frame) {}
void Draw_Effect_Frame_Lighten(int x, int y, int frame) {}
void Redraw_Effect_Additive(int x, int y, int frame) {}
void Draw_Image16(int x, int y, int w, int h, const uint16_t* pixels) {}
int Hovered_Slot(const int* slots, int count, bool enemies_standing_only) { return {}; }
