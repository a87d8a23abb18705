// Where the 640 x 480 picture lies in the window: scaled by the largest
// whole number that fits, nearest neighbour, centred, the rest black; and
// the way back from a window position to the game pixel under it, so the
// game's cursor stands where the pointer is in every mode.
#include "host/sdl/sdl_host.h"

namespace host::sdl {
namespace {

PictureRect g_rect = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
bool g_placed = false;

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The window's output in pixels: the renderer's, or the window's own size
// before there is a renderer.
bool output_size(int* w, int* h) {
    if (window() == nullptr) return false;
    SDL_Renderer* renderer = SDL_GetRenderer(window());
    if (renderer != nullptr && SDL_GetRendererOutputSize(renderer, w, h) == 0) return true;
    SDL_GetWindowSize(window(), w, h);
    return true;
}

}  // namespace

PictureRect fit_picture(int output_w, int output_h) {
    int scale = output_w / SCREEN_WIDTH < output_h / SCREEN_HEIGHT ? output_w / SCREEN_WIDTH
                                                                   : output_h / SCREEN_HEIGHT;
    int w = SCREEN_WIDTH * scale, h = SCREEN_HEIGHT * scale;
    if (scale < 1) {
        // Smaller than the game's screen: shrunk to fit, still 4:3.
        if (output_w * SCREEN_HEIGHT <= output_h * SCREEN_WIDTH) {
            w = output_w;
            h = output_w * SCREEN_HEIGHT / SCREEN_WIDTH;
        } else {
            h = output_h;
            w = output_h * SCREEN_WIDTH / SCREEN_HEIGHT;
        }
        if (w < 1) w = 1;
        if (h < 1) h = 1;
    }
    return {(output_w - w) / 2, (output_h - h) / 2, w, h};
}

int window_scale_for(int desktop_w, int desktop_h) {
    int scale = fit_picture(desktop_w, desktop_h).w / SCREEN_WIDTH;
    return scale < 1 ? 1 : scale;
}

void output_to_game(const PictureRect& rect, int out_x, int out_y, int* game_x, int* game_y) {
    int dx = clamp(out_x - rect.x, 0, rect.w - 1);
    int dy = clamp(out_y - rect.y, 0, rect.h - 1);
    *game_x = int(int64_t(dx) * SCREEN_WIDTH / rect.w);
    *game_y = int(int64_t(dy) * SCREEN_HEIGHT / rect.h);
}

void place_picture() {
    int w = 0, h = 0;
    if (!output_size(&w, &h) || w <= 0 || h <= 0) return;
    g_rect = fit_picture(w, h);
    g_placed = true;
    SDL_Renderer* renderer = SDL_GetRenderer(window());
    if (renderer == nullptr) return;
    // Without a logical size the viewport is in output pixels, and a copy
    // to the whole viewport scales the picture into it; a clear still
    // blackens the whole window.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_Rect viewport = {g_rect.x, g_rect.y, g_rect.w, g_rect.h};
    SDL_RenderSetViewport(renderer, &viewport);
}

PictureRect picture_rect() {
    if (!g_placed) place_picture();
    return g_rect;
}

void window_to_game(int window_x, int window_y, int* game_x, int* game_y) {
    PictureRect rect = picture_rect();
    int out_w = 0, out_h = 0, win_w = 0, win_h = 0;
    // Window positions are in the window's units, which a high-density
    // screen makes smaller than output pixels.
    if (output_size(&out_w, &out_h)) SDL_GetWindowSize(window(), &win_w, &win_h);
    int out_x = window_x, out_y = window_y;
    if (win_w > 0 && win_h > 0 && (win_w != out_w || win_h != out_h)) {
        out_x = int(int64_t(window_x) * out_w / win_w);
        out_y = int(int64_t(window_y) * out_h / win_h);
    }
    output_to_game(rect, out_x, out_y, game_x, game_y);
}

void forget_picture_place() {
    g_rect = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    g_placed = false;
}

}  // namespace host::sdl
