// The keyboard and the mouse, fed by the input script.
#include <cstring>

#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {

bool g_open = false;
bool g_acquired = false;
uint8_t g_keys[256];
uint8_t g_buttons[4];
int g_cursor_x = 320, g_cursor_y = 240;  // the game's cursor, as it reports it
bool g_move_pending = false;
int g_move_x = 0, g_move_y = 0;

}  // namespace

void script_key(uint8_t scan, uint32_t vk, bool extended, bool down) {
    bool was_down = g_keys[scan] & 0x80;
    g_keys[scan] = down ? 0x80 : 0;
    // lparam as the keyboard sends it: repeat count 1, the scan code, the
    // extended-key bit, the previous state and the transition.
    uint32_t lparam = 1 | (uint32_t(scan & 0x7F) << 16) | (extended ? 1u << 24 : 0);
    if (down) {
        if (was_down) lparam |= 1u << 30;
        post(MSG_KEYDOWN, vk, lparam);
    } else {
        post(MSG_KEYUP, vk, lparam | 1u << 30 | 1u << 31);
    }
}

void script_mouse_move(int x, int y) {
    g_move_pending = true;
    g_move_x = x;
    g_move_y = y;
}

void script_mouse_button(int button, bool down) { g_buttons[button & 3] = down ? 0x80 : 0; }

void reset_input() {
    g_open = g_acquired = false;
    std::memset(g_keys, 0, sizeof g_keys);
    std::memset(g_buttons, 0, sizeof g_buttons);
    g_cursor_x = 320;
    g_cursor_y = 240;
    g_move_pending = false;
}

}  // namespace host::null

namespace host {

using namespace null;

bool input_open() {
    g_open = g_acquired = true;
    log("input_open", "");
    return true;
}

void input_close() {
    if (g_open) log("input_close", "");
    g_open = g_acquired = false;
}

void input_acquire(bool acquired) { g_acquired = g_open && acquired; }

bool read_keyboard(uint8_t state[256]) {
    bool ok = g_acquired;
    if (ok) std::memcpy(state, g_keys, 256);
    advance_by(1);
    return ok;
}

bool read_mouse(int32_t* dx, int32_t* dy, uint8_t buttons[4]) {
    bool ok = g_acquired;
    if (ok) {
        // A scripted position arrives as the motion from where the game's
        // cursor is.
        *dx = g_move_pending ? g_move_x - g_cursor_x : 0;
        *dy = g_move_pending ? g_move_y - g_cursor_y : 0;
        g_cursor_x += *dx;
        g_cursor_y += *dy;
        g_move_pending = false;
        std::memcpy(buttons, g_buttons, 4);
    }
    advance_by(1);
    return ok;
}

void report_cursor(int x, int y) {
    g_cursor_x = x;
    g_cursor_y = y;
}

}  // namespace host
