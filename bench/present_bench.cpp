// Presenting a frame: the 640 x 480 picture turned into 0x00RRGGBB words
// (what both backends do at every unlock), beside SDL's own blitter doing
// the same from a surface of the frame's depth and beside a memcpy of the
// words; and the whole present into SDL's streaming texture, on SDL's
// software renderer with the dummy video driver, beside what ports of games
// of this age do: SDL_BlitSurface into a buffer, then SDL_UpdateTexture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "host/convert.h"
#if VORN_BENCH_SDL
#include <SDL.h>

#include "host/sdl/fill_texture.h"
#endif

namespace {

constexpr int W = host::SCREEN_W, H = host::SCREEN_H;

// A buffer of words on a 64-byte boundary plus offset bytes.
struct Words {
    explicit Words(size_t offset = 0)
        : block(static_cast<uint8_t*>(std::aligned_alloc(64, W * H * 4 + 64))) {
        std::memset(block, 0, W * H * 4 + 64);
        data = reinterpret_cast<uint32_t*>(block + offset);
    }
    ~Words() { std::free(block); }
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;
    uint8_t* block;
    uint32_t* data;
};

struct Frames {
    std::vector<uint8_t> src8 = std::vector<uint8_t>(W * H);
    std::vector<uint8_t> src16 = std::vector<uint8_t>(W * H * 2);
    uint8_t entries[256 * 4];
    uint32_t lut8[256];
    Words shown, copy;
    Frames() {
        for (int i = 0; i < 256 * 4; ++i) entries[i] = uint8_t(i * 7);
        host::build_palette_lut(entries, lut8);
        uint32_t s = 1;
        for (auto& b : src8) b = uint8_t((s = s * 214013 + 2531011) >> 16);
        for (auto& b : src16) b = uint8_t((s = s * 214013 + 2531011) >> 16);
    }
};

// Built on the first call, which each benchmark makes before its timed loop, so filling the tables
// is never measured.
Frames& frames() {
    static Frames f;
    return f;
}

void MemcpyShown(benchmark::State& state) {
    Frames& f = frames();
    for (auto _ : state) {
        std::memcpy(f.copy.data, f.shown.data, W * H * 4);
        benchmark::ClobberMemory();
    }
}

void Convert8(benchmark::State& state) {
    Frames& f = frames();
    for (auto _ : state) {
        host::convert_frame8(f.src8.data(), W, f.lut8, f.shown.data, W, W, H);
        benchmark::ClobberMemory();
    }
}

void Convert16(benchmark::State& state) {
    Frames& f = frames();
    const bool rgb555 = state.range(0) == 555;
    for (auto _ : state) {
        host::convert_frame16(f.src16.data(), W * 2, rgb555, f.shown.data, W, W, H);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(MemcpyShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(Convert8)->Unit(benchmark::kMicrosecond);
BENCHMARK(Convert16)->Unit(benchmark::kMicrosecond)->Arg(565);

#if VORN_BENCH_SDL
// SDL on its dummy video driver with the software renderer: a window, the
// game's streaming texture, the frame as SDL surfaces of both depths, and a
// surface of words over a buffer aligned only to 16 bytes, as a port's own
// allocation would be.
struct Sdl {
    bool ready = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Surface* frame8 = nullptr;
    SDL_Surface* frame565 = nullptr;
    SDL_Surface* words = nullptr;
    Words buffer{16};
};

void Close_Sdl(Sdl& s) {
    for (SDL_Surface* surface : {s.frame8, s.frame565, s.words})
        if (surface) SDL_FreeSurface(surface);
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    SDL_Quit();
}

bool Open_Sdl(Sdl& o) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    At_Bench_End([&o] { Close_Sdl(o); });
    Frames& f = frames();
    o.window = SDL_CreateWindow("bench", 0, 0, W, H, 0);
    o.renderer = o.window ? SDL_CreateRenderer(o.window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    o.texture = o.renderer ? SDL_CreateTexture(o.renderer, SDL_PIXELFORMAT_RGB888,
                                               SDL_TEXTUREACCESS_STREAMING, W, H)
                           : nullptr;
    o.frame8 =
        SDL_CreateRGBSurfaceWithFormatFrom(f.src8.data(), W, H, 8, W, SDL_PIXELFORMAT_INDEX8);
    o.frame565 =
        SDL_CreateRGBSurfaceWithFormatFrom(f.src16.data(), W, H, 16, W * 2, SDL_PIXELFORMAT_RGB565);
    o.words = SDL_CreateRGBSurfaceWithFormatFrom(o.buffer.data, W, H, 32, W * 4,
                                                 SDL_PIXELFORMAT_ARGB8888);
    if (!o.texture || !o.frame8 || !o.frame565 || !o.words) return false;
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {f.entries[4 * i], f.entries[4 * i + 1], f.entries[4 * i + 2], 255};
    SDL_SetPaletteColors(o.frame8->format->palette, colours, 0, 256);
    return true;
}

Sdl& sdl() {
    static Sdl s;
    static const bool opened = s.ready = Open_Sdl(s);
    (void)opened;
    return s;
}

// SDL_BlitSurface of the same frame into words: SDL's own conversion.
void SdlBlit(benchmark::State& state) {
    Sdl& s = sdl();
    if (!s.ready) {
        state.SkipWithError("no SDL video on the dummy driver");
        return;
    }
    SDL_Surface* from = state.range(0) == 8 ? s.frame8 : s.frame565;
    for (auto _ : state) {
        SDL_BlitSurface(from, nullptr, s.words, nullptr);
        benchmark::ClobberMemory();
    }
}

// The ports' present: the blit, then the words into the texture.
void PortsPresent(benchmark::State& state) {
    Sdl& s = sdl();
    if (!s.ready) {
        state.SkipWithError("no SDL video on the dummy driver");
        return;
    }
    SDL_Surface* from = state.range(0) == 8 ? s.frame8 : s.frame565;
    for (auto _ : state) {
        SDL_BlitSurface(from, nullptr, s.words, nullptr);
        SDL_UpdateTexture(s.texture, nullptr, s.buffer.data, W * 4);
        benchmark::ClobberMemory();
    }
}

// The game's present: the frame converted straight into the locked texture.
void TexturePresent(benchmark::State& state) {
    Sdl& s = sdl();
    if (!s.ready) {
        state.SkipWithError("no SDL video on the dummy driver");
        return;
    }
    Frames& f = frames();
    const bool eight = state.range(0) == 8;
    for (auto _ : state) {
        if (eight)
            host::sdl::fill_texture8(s.texture, f.src8.data(), W, f.lut8);
        else
            host::sdl::fill_texture16(s.texture, f.src16.data(), W * 2, false);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(SdlBlit)->Unit(benchmark::kMicrosecond)->Arg(8)->Arg(565);
BENCHMARK(PortsPresent)->Unit(benchmark::kMicrosecond)->Arg(8)->Arg(565);
BENCHMARK(TexturePresent)->Unit(benchmark::kMicrosecond)->Arg(8)->Arg(565);
#endif

const bool g_registered = [] {
    auto& r = Bench_Ratios();
    r.push_back({"Convert8", "SdlBlit/8", 0, "", "goal <= 0.7"});
    r.push_back({"Convert8", "MemcpyShown", 0, "", "goal <= 2.5"});
    r.push_back({"Convert16/565", "SdlBlit/565", 0, "", "goal <= 0.7"});
    r.push_back({"Convert16/565", "MemcpyShown", 0, "", "goal <= 2.5"});
    r.push_back({"TexturePresent/8", "PortsPresent/8", 0, "", "goal <= 1"});
    r.push_back({"TexturePresent/565", "PortsPresent/565", 0, "", "goal <= 1"});
    return true;
}();

}  // namespace
