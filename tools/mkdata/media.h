// Sound, movie, font and 16-bit picture files: the byte layouts the game's
// loaders read, written field by field, little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

// Little-endian appenders shared by the writers.
void Put_U8(std::vector<uint8_t>* out, uint32_t v);
void Put_U16(std::vector<uint8_t>* out, uint32_t v);
void Put_U32(std::vector<uint8_t>* out, uint32_t v);
void Put_Tag(std::vector<uint8_t>* out, const char tag[4]);
void Set_U32_At(std::vector<uint8_t>* out, size_t at, uint32_t v);

// A RIFF WAVE file of 8-bit unsigned mono samples at rate Hz ("fmt " of 18
// bytes, then "data").
std::vector<uint8_t> Make_Wav(int rate, const std::vector<uint8_t>& samples);
// Notes one after another: frequency in Hz (0 = rest) and milliseconds each.
struct Note {
    int hz;
    int ms;
};
std::vector<uint8_t> Render_Notes(int rate, const std::vector<Note>& notes, int volume = 60);
// A burst of noise falling off over ms milliseconds (doors, steps).
std::vector<uint8_t> Render_Noise(int rate, int ms, uint32_t seed);

// An uncompressed movie: RIFF AVI with one stream of 24-bit BI_RGB frames
// ("00db") and one stream of 8-bit mono PCM ("01wb"), an index at the end.
std::vector<uint8_t> Make_Avi(const std::vector<Canvas16>& frames, int fps, int audio_rate,
                              const std::vector<uint8_t>& audio);

// A 16-bit picture file (.spr): the 12-byte header (words at bytes 2 and 6
// the width, 4 and 8 the height, 10 the frame count) and RGB 565 pixels.
std::vector<uint8_t> Make_Spr16(const Canvas16& picture);

// The two font files the start-up loads: 2,350 double-byte glyphs of 16 x 16
// (75,200 bytes) and 256 single-byte glyphs of 8 x 16 (4,096 bytes).
std::vector<uint8_t> Make_Double_Byte_Font();
std::vector<uint8_t> Make_Single_Byte_Font();
