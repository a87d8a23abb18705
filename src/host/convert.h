// From the game's pixels to what a screen shows: 0x00RRGGBB words. Both
// backends present through these functions, so a frame looks the same in the
// window and in the headless runner's hashes and pictures.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

// 256 palette entries of red, green, blue, flags into 256 words.
void build_palette_lut(const uint8_t entries[256 * 4], uint32_t lut[256]);
// A 16-bit pixel of RGB 565 (or 555, whose top bit is ignored) as a word;
// each channel is widened by repeating its top bits.
uint32_t rgb16_to_xrgb(uint16_t pixel, bool rgb555);

// width x height pixels from src (rows src_pitch bytes apart) into dst
// (rows dst_pitch words apart): 8-bit pixels through the palette's words,
// 16-bit ones (native order) widened as rgb16_to_xrgb does.
void convert_frame8(const uint8_t* src, size_t src_pitch, const uint32_t lut[256], uint32_t* dst,
                    size_t dst_pitch, int width, int height);
void convert_frame16(const uint8_t* src, size_t src_pitch, bool rgb555, uint32_t* dst,
                     size_t dst_pitch, int width, int height);

}  // namespace host
