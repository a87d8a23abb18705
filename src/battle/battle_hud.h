// The battle's interface: its sprites, the information panel with the mood
// icons, the face portrait, the damage and heal numbers and the message
// strip.
#pragma once

#include <cstdint>

constexpr int FACE_W = 192;
constexpr int FACE_H = 128;
constexpr int INFO_PANEL_W = 160;
constexpr int INFO_PANEL_H = 128;
constexpr int MENU_PANEL_W = 320;
constexpr int MENU_PANEL_H = 128;
constexpr int MESSAGE_STRIP_W = 320;
constexpr int MESSAGE_STRIP_H = 22;
constexpr int COMMAND_ICON_PAIRS = 12;
constexpr int ICON_SIZE = 32;
constexpr int DISABLED_ICON_PAIR = 11;
constexpr int METAMOLE_ICON_PAIR = 10;
constexpr long MENU_BAR_BYTES = 81920;
constexpr uint16_t TEXT_WHITE = 0xFFFF;
constexpr uint16_t HEADER_TEXT_COLOUR = 0x32EF;

// Where the battle's lines are shown.
constexpr int MESSAGE_X = 160;
constexpr int MESSAGE_TOP_Y = 20;
constexpr int MESSAGE_BOTTOM_Y = 420;

extern uint16_t* g_face_image;
extern uint16_t* g_cursor_arrow;
extern uint16_t* g_strain_icons[2];
extern uint16_t* g_anger_icons[2];
extern uint16_t* g_menu_bar_image;  // the menu panel (and the result bar)
extern uint16_t* g_info_panel_image;
// [pair][0] normal, [pair][1] highlighted; pair 11 [0] is the disabled icon.
extern uint16_t* g_command_icons[COMMAND_ICON_PAIRS][2];
// The mood icons' blink: the dominant mood's icon frame (0 or 1) and a
// count of draws 0-15; the frame flips on every fourth draw.
extern int32_t g_mood_blink_frame;
extern int32_t g_mood_blink_count;

// Buffers of their listed sizes with their pictures (the face is loaded
// later, the cursor strips go into g_cursor_frames[1..4]); a second load
// frees the first set.
void Load_Battle_Ui_Sprites();
// Frees what was allocated; the battle screen ends (g_battle_on cleared).
void Free_Battle_Ui_Sprites();

void Draw_Fighter_Info_Panel(int slot);
void Draw_Mood_Icons(int x, int y, int anger, int strain);
// The face file of a fighter by cast id (the toy of cast 22 by its form).
const char* Face_File(int cast_id, int toy_form);
void Load_Face_Portrait(int slot);
void Draw_Face_Portrait();
void Set_Shown_Hp(int slot, int value);
void Set_Shown_Fp(int slot, int value);
// 16 red frames over the fighter; 8 green ones above it.
void Show_Damage_Number(int value, int slot);
void Show_Heal_Number(int value, int slot);
// 16 frames of the strip with the text (Big5) at (x, y).
void Show_Battle_Message(int x, int y, const char* text);
