// The game's picture straight into a locked streaming texture of
// XRGB8888, through the conversions every backend shares: no picture of
// words in between and no copy of it.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace host::sdl {

// pitch: bytes between the picture's rows; false when the texture cannot
// be locked (its picture is then unchanged).
bool fill_texture8(SDL_Texture* texture, const uint8_t* pixels, size_t pitch,
                   const uint32_t lut[256]);
bool fill_texture16(SDL_Texture* texture, const uint8_t* pixels, size_t pitch, bool rgb555);

}  // namespace host::sdl
