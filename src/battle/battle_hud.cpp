// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_hud.h"

uint16_t* g_face_image;
uint16_t* g_cursor_arrow;
uint16_t* g_strain_icons[2];
uint16_t* g_anger_icons[2];
uint16_t* g_menu_bar_image;
uint16_t* g_info_panel_image;
uint16_t* g_command_icons[COMMAND_ICON_PAIRS][2];

void Load_Battle_Ui_Sprites() {}
void Free_Battle_Ui_Sprites() {}
void Draw_Fighter_Info_Panel(int slot) {}
void Draw_Mood_Icons(int x, int y, int anger, int strain) {}
const char* Face_File(int cast_id, int toy_form) { return {}; }
void Load_Face_Portrait(int slot) {}
void Draw_Face_Portrait() {}
void Set_Shown_Hp(int slot, int value) {}
void Set_Shown_Fp(int slot, int value) {}
void Show_Damage_Number(int value, int slot) {}
void Show_Heal_Number(int value, int slot) {}
void Show_Battle_Message(int x, int y, const char* text) {}
