// The display on SDL2: one 640 x 480 XRGB8888 streaming texture, filled at
// each unlock straight from the primary surface (through the palette's words
// in 8 bits, widened by the pixel layout in 16 bits), scaled into the window
// by a whole number with nearest-neighbour scaling (scaling.cpp). The mode
// switches of the game only change how the surface is read; the window stays
// as it is.
#include "host/host.h"
#include "host/convert.h"
#include "host/sdl/fill_texture.h"
#include "host/sdl/sdl_host.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace host::sdl {
namespace {

// What the texture shows: the primary surface at the present depth, or a
// picture of words (a movie's frame, the black of a new mode).
enum class Shown { NOTHING, PRIMARY, WORDS };

SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
int g_bits = 0;
bool g_rgb555 = false;
bool g_locked = false;
Shown g_shown_kind = Shown::NOTHING;
// The primary surface: what the game writes under its lock, kept until the
// next lock so a palette change can show it again.
std::vector<uint8_t> g_primary;
uint8_t g_palette[256 * 4] = {};
uint32_t g_palette_table[256] = {};
// The picture of words shown last, when it was one.
std::vector<uint32_t> g_shown;

int bytes_per_pixel() { return g_bits == 16 ? 2 : 1; }

// Puts what is shown into the texture, then the texture on the screen.
void present_shown() {
    if (g_renderer == nullptr || g_shown_kind == Shown::NOTHING) return;
    if (g_shown_kind == Shown::WORDS)
        SDL_UpdateTexture(g_texture, nullptr, g_shown.data(), SCREEN_WIDTH * 4);
    else if (g_bits == 8)
        fill_texture8(g_texture, g_primary.data(), SCREEN_WIDTH, g_palette_table);
    else
        fill_texture16(g_texture, g_primary.data(), SCREEN_WIDTH * 2, g_rgb555);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
    SDL_RenderPresent(g_renderer);
}

void show_words() {
    g_shown_kind = Shown::WORDS;
    present_shown();
}

// The primary surface through its depth's conversion, then on the screen.
void show_primary() {
    if (g_bits != 8 && g_bits != 16) return;
    g_shown_kind = Shown::PRIMARY;
    present_shown();
}

}  // namespace

void show_xrgb(const uint32_t* pixels) {
    if (g_renderer == nullptr) return;
    std::memcpy(g_shown.data(), pixels, g_shown.size() * 4);
    show_words();
}

void show_again() { present_shown(); }

bool read_shown_pixel(int x, int y, uint32_t* xrgb) {
    if (g_shown_kind == Shown::NOTHING || x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT)
        return false;
    const size_t at = size_t(y) * SCREEN_WIDTH + x;
    if (g_shown_kind == Shown::WORDS) {
        *xrgb = g_shown[at] & 0x00FFFFFFu;
    } else if (g_bits == 8) {
        *xrgb = g_palette_table[g_primary[at]];
    } else {
        uint16_t p;
        std::memcpy(&p, &g_primary[2 * at], 2);
        *xrgb = rgb16_to_xrgb(p, g_rgb555);
    }
    return true;
}

void display_shutdown() {
    if (g_texture != nullptr) SDL_DestroyTexture(g_texture);
    if (g_renderer != nullptr) SDL_DestroyRenderer(g_renderer);
    g_texture = nullptr;
    g_renderer = nullptr;
    g_bits = 0;
    g_locked = false;
    g_shown_kind = Shown::NOTHING;
}

}  // namespace host::sdl

namespace host {

bool display_open() {
    using namespace sdl;
    if (g_renderer != nullptr) return true;
    if (window() == nullptr) return false;
    // Presents do not wait for the screen: only the game's own
    // vertical-blank waits do, so a fade step is not paced twice.
    g_renderer = SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED);
    if (g_renderer == nullptr) g_renderer = SDL_CreateRenderer(window(), -1, 0);
    if (g_renderer == nullptr) return false;
    place_picture();
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  SCREEN_WIDTH, SCREEN_HEIGHT);
    if (g_texture == nullptr) {
        display_shutdown();
        return false;
    }
    // VORN_RGB555=1 makes the display report the older 16-bit layout, so
    // the game's 555 paths can be seen at work.
    const char* rgb555 = std::getenv("VORN_RGB555");
    g_rgb555 = rgb555 != nullptr && rgb555[0] == '1';
    g_primary.assign(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT * 2, 0);
    g_shown.assign(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT, 0);
    describe_display();
    return true;
}

void display_close() { sdl::display_shutdown(); }

bool set_display_mode(int width, int height, int bits) {
    using namespace sdl;
    if (g_renderer == nullptr) return false;
    if (width != SCREEN_WIDTH || height != SCREEN_HEIGHT || (bits != 8 && bits != 16)) return false;
    g_bits = bits;
    g_locked = false;
    // A new mode starts black.
    std::fill(g_primary.begin(), g_primary.end(), uint8_t(0));
    std::fill(g_shown.begin(), g_shown.end(), 0u);
    show_words();
    return true;
}

int display_bits() { return sdl::g_bits; }

bool lock_primary(void** bits, int* pitch) {
    using namespace sdl;
    if (g_renderer == nullptr || g_bits == 0) return false;
    g_locked = true;
    *bits = g_primary.data();
    *pitch = SCREEN_WIDTH * bytes_per_pixel();
    return true;
}

void unlock_primary() {
    using namespace sdl;
    if (!g_locked) return;
    g_locked = false;
    show_primary();
}

void restore_surfaces() {}

bool set_palette_entries(const uint8_t entries[256 * 4]) {
    using namespace sdl;
    if (g_renderer == nullptr) return false;
    std::memcpy(g_palette, entries, sizeof g_palette);
    build_palette_lut(g_palette, g_palette_table);
    // A palettised screen recolours at once, without a present.
    if (g_bits == 8 && g_shown_kind != Shown::NOTHING) show_primary();
    return true;
}

bool display_is_rgb555() { return sdl::g_rgb555; }

}  // namespace host
