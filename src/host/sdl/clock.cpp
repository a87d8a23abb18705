// The clock on SDL2. Waits keep the window alive: SDL events move into the
// message queue and a playing movie's frames are shown while the game waits.
#include "host/host.h"
#include "host/sdl/sdl_host.h"

#include <ctime>

namespace host::sdl {
namespace {

// The system's millisecond count is never near zero when a game starts;
// the offset keeps the first reads of the clock away from it too.
constexpr uint32_t CLOCK_START_MS = 10000;

// Waits until ticks_ms() reaches t, in short naps.
void wait_for(uint32_t t) {
    for (;;) {
        service();
        int32_t left = int32_t(t - host::ticks_ms());
        if (left <= 0) return;
        SDL_Delay(left > 4 ? 4 : uint32_t(left));
    }
}

}  // namespace
}  // namespace host::sdl

namespace host {

uint32_t ticks_ms() { return SDL_GetTicks() + sdl::CLOCK_START_MS; }

void sleep_ms(uint32_t ms) { sdl::wait_for(ticks_ms() + ms); }

void wait_until_ms(uint32_t t) { sdl::wait_for(t); }

int64_t wall_time() { return int64_t(std::time(nullptr)); }

// The next tick of a 60 Hz screen, counted from the clock's zero.
void wait_vertical_blank() {
    uint64_t now = ticks_ms();
    uint64_t tick = now * 60 / 1000 + 1;
    sdl::wait_for(uint32_t((tick * 1000 + 59) / 60));
}

}  // namespace host
