// Keyboard and mouse, polled once per frame. Nothing is buffered: a key or a
// button counts while it is held at the moment of a poll.
#pragma once

#include <cstdint>

// Key codes Read_Keyboard returns.
constexpr int KEY_CODE_RIGHT = 0xCD;
constexpr int KEY_CODE_LEFT = 0xCB;
constexpr int KEY_CODE_UP = 0xC8;
constexpr int KEY_CODE_DOWN = 0xD0;
constexpr int KEY_CODE_ENTER = 0x1C;
constexpr int KEY_CODE_ESCAPE = 0x01;

// Device state: 1 while the device is open.
extern int g_di;
extern int g_di_keyboard;
extern int g_di_mouse;

// Key flags, 1 when held at the last Read_Keyboard. On the field the four
// directions stand for the diagonals (up = up-right, right = down-right,
// down = down-left, left = up-left).
extern int g_key_up;
extern int g_key_down;
extern int g_key_left;
extern int g_key_right;
extern int g_key_enter;  // the main Enter only
extern int g_key_escape;
extern int g_key_fn[4];  // F1-F4

extern int g_mouse_x;  // (320, 240) after Init_Input
extern int g_mouse_y;
extern int g_mouse_prev_x;
extern int g_mouse_prev_y;
extern uint8_t g_mouse_left;
extern uint8_t g_mouse_right;
extern uint8_t g_mouse_left_was;
extern uint8_t g_mouse_right_was;
extern uint8_t g_mouse_left_click;  // set on the read that sees the button up after it was held
extern uint8_t g_mouse_right_click;

// 1 when both devices are ready.
int Init_Input();
void Close_Input();
void Acquire_Mouse();
void Acquire_Keyboard();
void Unacquire_Input();
// A box of text + "\n\nError = %08x", captioned "Vorn Keltars".
void Show_Input_Error(uint32_t code, const char* text);
// Sets the key flags; returns the first held of Right, Left, Up, Down, Enter
// (main or keypad) and Escape as its key code, else 0. 0 when the read fails.
int Read_Keyboard();
// Motion and buttons; the cursor is kept inside 0-639, 0-479.
void Read_Mouse();
// The same with click flags; the cursor is kept inside 0-607, 0-437.
void Read_Mouse_Clicks();
// 1 when the mouse lies in [x, x + width) x [y, y + height).
int Mouse_In_Rect(int x, int y, int width, int height);
