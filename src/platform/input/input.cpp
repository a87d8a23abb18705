/*
 * Turns the host's device polls into global key flags, cursor position and button states.
 * Init_Input opens both devices and sets the device flags that the acquire and read functions
 * test, so until it succeeds those do nothing. Each read replaces the state of the one before, and
 * a failed read leaves it unchanged. Read_Mouse and Read_Mouse_Clicks share the cursor and button
 * globals, but only the second maintains the click flags.
 */
#include "platform/input/input.h"

#include <cstdio>

#include "host/host.h"

int g_di;
int g_di_keyboard;
int g_di_mouse;

int g_key_up;
int g_key_down;
int g_key_left;
int g_key_right;
int g_key_enter;
int g_key_escape;
int g_key_fn[4];

int g_mouse_x;
int g_mouse_y;
int g_mouse_prev_x;
int g_mouse_prev_y;
uint8_t g_mouse_left;
uint8_t g_mouse_right;
uint8_t g_mouse_left_was;
uint8_t g_mouse_right_was;
uint8_t g_mouse_left_click;
uint8_t g_mouse_right_click;

int Init_Input() {
    // The host opens the keyboard and the mouse together; a failure is the
    // keyboard's side, which shows nothing.
    if (!host::input_open()) {
        Close_Input();
        return 0;
    }
    // The flags must be set before the two acquire calls, which skip the host while their device
    // flag is 0.
    g_di = 1;
    g_di_keyboard = 1;
    g_di_mouse = 1;
    Acquire_Keyboard();
    Acquire_Mouse();
    g_mouse_x = 320;
    g_mouse_y = 240;
    // The host is told of each position set here, so its cursor agrees with the globals.
    host::report_cursor(g_mouse_x, g_mouse_y);
    return 1;
}

void Close_Input() {
    // With both flags at 0 the host is not called, so a second close, or one after a failed open,
    // only clears the flags again.
    if (g_di_keyboard || g_di_mouse) {
        host::input_acquire(false);
        host::input_close();
    }
    g_di_keyboard = 0;
    g_di_mouse = 0;
    g_di = 0;
}

// The host acquires both devices together.
void Acquire_Mouse() {
    if (g_di_mouse) host::input_acquire(true);
}

void Acquire_Keyboard() {
    if (g_di_keyboard) host::input_acquire(true);
}

void Unacquire_Input() {
    if (g_di_mouse || g_di_keyboard) host::input_acquire(false);
}

void Show_Input_Error(uint32_t code, const char* text) {
    char message[1024];
    // Text too long for the buffer is cut, and the error code after it is then lost as well.
    std::snprintf(message, sizeof message, "%s\n\nError = %08x", text, static_cast<unsigned>(code));
    host::message_box("Vorn Keltars", message);
}

// The top bit of a key's state byte marks it as held; the other bits are ignored.
static bool Held(const uint8_t state[256], uint8_t scan) { return (state[scan] & 0x80) != 0; }

int Read_Keyboard() {
    uint8_t state[256];
    if (!g_di_keyboard || !host::read_keyboard(state)) return 0;
    // Each direction also takes two keypad keys, the straight one and the next one clockwise: 8
    // and 9 for up, 6 and 3 for right, 2 and 1 for down, 4 and 7 for left.
    g_key_up = Held(state, host::DIK_UP) || Held(state, host::DIK_NUMPAD8) ||
               Held(state, host::DIK_NUMPAD9);
    g_key_down = Held(state, host::DIK_DOWN) || Held(state, host::DIK_NUMPAD2) ||
                 Held(state, host::DIK_NUMPAD1);
    g_key_left = Held(state, host::DIK_LEFT) || Held(state, host::DIK_NUMPAD4) ||
                 Held(state, host::DIK_NUMPAD7);
    g_key_right = Held(state, host::DIK_RIGHT) || Held(state, host::DIK_NUMPAD6) ||
                  Held(state, host::DIK_NUMPAD3);
    g_key_enter = Held(state, host::DIK_RETURN);
    g_key_escape = Held(state, host::DIK_ESCAPE);
    // Relies on the scan codes of F1 to F4 being consecutive.
    for (int i = 0; i < 4; ++i) g_key_fn[i] = Held(state, static_cast<uint8_t>(host::DIK_F1 + i));

    // Only the arrow keys count here, not their keypad twins; the keypad
    // Enter does.
    if (Held(state, host::DIK_RIGHT)) return KEY_CODE_RIGHT;
    if (Held(state, host::DIK_LEFT)) return KEY_CODE_LEFT;
    if (Held(state, host::DIK_UP)) return KEY_CODE_UP;
    if (Held(state, host::DIK_DOWN)) return KEY_CODE_DOWN;
    if (Held(state, host::DIK_RETURN) || Held(state, host::DIK_NUMPADENTER)) return KEY_CODE_ENTER;
    if (Held(state, host::DIK_ESCAPE)) return KEY_CODE_ESCAPE;
    return 0;
}

static int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Reads motion and buttons; false when the read fails (nothing changes).
static bool Read_Mouse_State(int32_t* dx, int32_t* dy, uint8_t buttons[4]) {
    return g_di_mouse && host::read_mouse(dx, dy, buttons);
}

void Read_Mouse() {
    int32_t dx = 0, dy = 0;
    uint8_t buttons[4] = {};
    if (!Read_Mouse_State(&dx, &dy, buttons)) return;
    // The previous position is saved before the motion is added, and only after a successful read,
    // so it is where the cursor stood at the last good poll.
    g_mouse_prev_x = g_mouse_x;
    g_mouse_prev_y = g_mouse_y;
    g_mouse_x += dx;
    g_mouse_y += dy;
    g_mouse_left = (buttons[0] & 0x80) ? 1 : 0;
    g_mouse_right = (buttons[1] & 0x80) ? 1 : 0;
    // Motion is relative, so the sum can leave the screen: 630 plus 20 gives 650, which is held at
    // 639.
    g_mouse_x = Clamp(g_mouse_x, 0, 639);
    g_mouse_y = Clamp(g_mouse_y, 0, 479);
    host::report_cursor(g_mouse_x, g_mouse_y);
}

// A held button sets its flag; a button seen up after it was held clicks.
static void Track_Button(bool held, uint8_t was, uint8_t* button, uint8_t* click) {
    // Click is written only on polls that see the button up. Held, then up, then up again gives
    // was = 1 and click = 1 on the second poll, then was = 0 and click = 0 on the third.
    if (held) {
        *button = 1;
    } else {
        *click = was;
        *button = 0;
    }
}

void Read_Mouse_Clicks() {
    int32_t dx = 0, dy = 0;
    uint8_t buttons[4] = {};
    if (!Read_Mouse_State(&dx, &dy, buttons)) return;
    g_mouse_prev_x = g_mouse_x;
    g_mouse_prev_y = g_mouse_y;
    // The old states must be copied before Track_Button overwrites them, since a click is judged
    // from them.
    g_mouse_left_was = g_mouse_left;
    g_mouse_right_was = g_mouse_right;
    g_mouse_x += dx;
    g_mouse_y += dy;
    Track_Button(buttons[0] & 0x80, g_mouse_left_was, &g_mouse_left, &g_mouse_left_click);
    Track_Button(buttons[1] & 0x80, g_mouse_right_was, &g_mouse_right, &g_mouse_right_click);
    g_mouse_x = Clamp(g_mouse_x, 0, 607);
    g_mouse_y = Clamp(g_mouse_y, 0, 437);
    host::report_cursor(g_mouse_x, g_mouse_y);
}

int Mouse_In_Rect(int x, int y, int width, int height) {
    // The right and bottom edges are excluded, so adjoining rectangles share no pixel: x = 10 with
    // width 32 covers 10 to 41. A width or height of 0 contains nothing.
    return g_mouse_x >= x && g_mouse_x < x + width && g_mouse_y >= y && g_mouse_y < y + height;
}
