// vorn: the game on SDL2. The host opens the window the game's shell
// expects to find, then the game runs from its own entry.
#include <cstdio>

#include "host/sdl/sdl_host.h"
#include "shell/shell.h"

int main() {
    if (!host::sdl::start()) return 1;
    int code = WinMain(nullptr, nullptr, nullptr, 1);
    host::sdl::shutdown();
    return code;
}
