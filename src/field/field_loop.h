// The field loop: once per pass the keyboard and the mouse, the hero's step,
// the status menu, the random battle, treasure boxes and the map's events.
#pragma once

#include <cstdint>

constexpr int TREASURE_BOXES = 100;
constexpr int NEW_GAME_X = 2112;
constexpr int NEW_GAME_Y = 2128;
constexpr int NEW_GAME_MONEY = 100;

// Loop state.
extern int32_t g_click_timer;   // passes since the left button was released
extern int32_t g_click_down;    // the left button was down in the last pass
extern int32_t g_cursor_latch;  // held since a press: the hero box is not offered
extern int32_t g_cursor_hotspot[2];
// The field draws its mouse cursor while set.
extern int32_t g_cursor_on;

// The item each treasure box gives, by box number (entry 0 is 0).
extern const int32_t g_treasure_items[TREASURE_BOXES];

// Runs the field until g_field_run is cleared; returns at once when the
// title's exit cleared it.
void Run_Field_Loop();
// One pass of the loop; false when a lost battle ended the game.
bool Run_Field_Pass();
// One hero step each, drawing its 8 (walk) or 4 (run) frames.
void Step_Up_Left();
void Step_Up_Right();
void Step_Down_Right();
void Step_Down_Left();
// Rebuilds the player side of the next random battle, g_chmon[0-5].
void Set_Random_Battle_Units();
void Save_Talk_Dir();
