/*
 * Both fills go through one lock helper that checks SDL's row pitch and turns it into words, and
 * they unlock only after it succeeds.
 */
#include "host/sdl/fill_texture.h"

#include "host/convert.h"

namespace host::sdl {

namespace {

// The texture's pixels for writing: rows of words, pitch words apart.
bool Lock(SDL_Texture* texture, uint32_t** words, size_t* pitch) {
    void* pixels = nullptr;
    int bytes = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &bytes) != 0) return false;
    // Rows may be padded but must divide into whole words: 2624 bytes give a pitch of 656.
    if (bytes < SCREEN_W * 4 || bytes % 4 != 0) {
        // The lock is already held here, and a caller given false never unlocks.
        SDL_UnlockTexture(texture);
        return false;
    }
    *words = static_cast<uint32_t*>(pixels);
    *pitch = size_t(bytes) / 4;
    return true;
}

}  // namespace

bool fill_texture8(SDL_Texture* texture, const uint8_t* pixels, size_t pitch,
                   const uint32_t lut[256]) {
    uint32_t* words;
    size_t words_pitch;
    if (!Lock(texture, &words, &words_pitch)) return false;
    // Locked memory need not hold the old pixels, so the whole screen is written.
    convert_frame8(pixels, pitch, lut, words, words_pitch, SCREEN_W, SCREEN_H);
    SDL_UnlockTexture(texture);
    return true;
}

bool fill_texture16(SDL_Texture* texture, const uint8_t* pixels, size_t pitch, bool rgb555) {
    uint32_t* words;
    size_t words_pitch;
    if (!Lock(texture, &words, &words_pitch)) return false;
    convert_frame16(pixels, pitch, rgb555, words, words_pitch, SCREEN_W, SCREEN_H);
    // Until this unlock the new pixels are not ready for drawing.
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace host::sdl
