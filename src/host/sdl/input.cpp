// Keyboard and mouse polls on SDL2: the key state by scan code, and the
// mouse in relative mode (motion gathered from events between reads).
#include "host/host.h"
#include "host/sdl/sdl_host.h"

#include <cstring>

namespace host::sdl {
namespace {

bool g_input_open = false;
bool g_acquired = false;
bool g_relative = false;
int g_motion_x = 0;
int g_motion_y = 0;

}  // namespace

void add_mouse_motion(int dx, int dy) {
    g_motion_x += dx;
    g_motion_y += dy;
}

void set_relative_mouse(bool on) {
    if (window() == nullptr) return;
    g_relative = on && SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0;
    if (!on) SDL_SetRelativeMouseMode(SDL_FALSE);
    g_motion_x = g_motion_y = 0;
}

bool relative_mouse() { return g_relative; }

}  // namespace host::sdl

namespace host {

bool input_open() {
    if (sdl::window() == nullptr) return false;
    sdl::g_input_open = true;
    input_acquire(true);
    return true;
}

void input_close() {
    input_acquire(false);
    sdl::g_input_open = false;
}

void input_acquire(bool acquired) {
    if (!sdl::g_input_open) return;
    sdl::g_acquired = acquired;
    sdl::set_relative_mouse(acquired);
}

bool read_keyboard(uint8_t state[256]) {
    if (!sdl::g_input_open || !sdl::g_acquired) return false;
    sdl::service();
    std::memset(state, 0, 256);
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (int i = 0; i < count; ++i) {
        if (keys[i] == 0) continue;
        uint8_t dik = sdl::dik_of_scancode(SDL_Scancode(i));
        if (dik != 0) state[dik] = 0x80;
    }
    return true;
}

bool read_mouse(int32_t* dx, int32_t* dy, uint8_t buttons[4]) {
    if (!sdl::g_input_open || !sdl::g_acquired) return false;
    sdl::service();
    *dx = sdl::g_motion_x;
    *dy = sdl::g_motion_y;
    sdl::g_motion_x = sdl::g_motion_y = 0;
    Uint32 held = SDL_GetMouseState(nullptr, nullptr);
    // The mouse's button order: left, right, middle, the fourth.
    buttons[0] = (held & SDL_BUTTON_LMASK) ? 0x80 : 0;
    buttons[1] = (held & SDL_BUTTON_RMASK) ? 0x80 : 0;
    buttons[2] = (held & SDL_BUTTON_MMASK) ? 0x80 : 0;
    buttons[3] = (held & SDL_BUTTON_X1MASK) ? 0x80 : 0;
    return true;
}

// The SDL mouse is relative; the game's own cursor position needs no echo.
void report_cursor(int, int) {}

}  // namespace host
