// Keyboard and mouse polls on SDL2: the key state by scan code, and the
// mouse as the pointer's place in the window. A read reports the motion
// that brings the game's cursor (as the game last reported it) to the game
// pixel under the pointer, through the picture's scaling, so a click lands
// where the pointer shows in every mode.
#include "host/host.h"
#include "host/sdl/sdl_host.h"

#include <cstring>

namespace host::sdl {
namespace {

bool g_input_open = false;
bool g_acquired = false;
// The pointer in window units, once it has been over the window.
bool g_pointer_known = false;
int g_pointer_x = 0;
int g_pointer_y = 0;
Uint32 g_buttons = 0;  // SDL_BUTTON masks held
// The game's cursor, as it reports it after each read.
int g_cursor_x = SCREEN_WIDTH / 2;
int g_cursor_y = SCREEN_HEIGHT / 2;

}  // namespace

void note_pointer(int x, int y) {
    g_pointer_known = true;
    g_pointer_x = x;
    g_pointer_y = y;
}

void note_button(int button, bool down) {
    if (button < 1 || button > 32) return;
    if (down)
        g_buttons |= SDL_BUTTON(button);
    else
        g_buttons &= ~SDL_BUTTON(button);
}

void release_buttons() { g_buttons = 0; }

}  // namespace host::sdl

namespace host {

bool input_open() {
    if (sdl::window() == nullptr) return false;
    sdl::g_input_open = true;
    sdl::g_pointer_known = false;
    sdl::g_buttons = 0;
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
}

bool read_keyboard(uint8_t state[256]) {
    if (!sdl::g_input_open || !sdl::g_acquired) return false;
    sdl::service();
    std::memset(state, 0, 256);
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (int i = 0; i < count; ++i) {
        if (keys[i] == 0 || sdl::swallowed_key(SDL_Scancode(i))) continue;
        uint8_t dik = sdl::dik_of_scancode(SDL_Scancode(i));
        if (dik != 0) state[dik] = 0x80;
    }
    return true;
}

bool read_mouse(int32_t* dx, int32_t* dy, uint8_t buttons[4]) {
    if (!sdl::g_input_open || !sdl::g_acquired) return false;
    sdl::service();
    *dx = 0;
    *dy = 0;
    if (sdl::g_pointer_known) {
        int x = 0, y = 0;
        sdl::window_to_game(sdl::g_pointer_x, sdl::g_pointer_y, &x, &y);
        *dx = x - sdl::g_cursor_x;
        *dy = y - sdl::g_cursor_y;
    }
    Uint32 held = sdl::g_buttons;
    // The mouse's button order: left, right, middle, the fourth.
    buttons[0] = (held & SDL_BUTTON_LMASK) ? 0x80 : 0;
    buttons[1] = (held & SDL_BUTTON_RMASK) ? 0x80 : 0;
    buttons[2] = (held & SDL_BUTTON_MMASK) ? 0x80 : 0;
    buttons[3] = (held & SDL_BUTTON_X1MASK) ? 0x80 : 0;
    return true;
}

void report_cursor(int x, int y) {
    sdl::g_cursor_x = x;
    sdl::g_cursor_y = y;
}

}  // namespace host
