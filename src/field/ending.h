// The ending: the last village's closing scene plays it, and it ends the
// game.
#pragma once

#include <cstdint>

// Ten 16-bit pictures with the ending's track; the last one only after the
// track has ended (or at once when no track can end). Then the music stops
// and the field stops running. The display stays in 16 bits.
void Play_Ending();
// 1 once the ending has shown its last picture (the runner's state dump
// shows it).
extern int32_t g_ending_played;
// Reveals a 640 x 480 picture in the back buffer over 64 presented passes,
// one pixel of every 8 x 8 cell each, then presents ten more frames.
void Dissolve_In16(const uint16_t* picture);
// The cell position (0-7, 0-7) that pass n (0-63) of the dissolve copies.
void Dissolve_Offset(int pass, int* x, int* y);
