// Fades of whole 16-bit pictures, 21 steps of 5 % each, one present (and so
// one message pump) per step.
#pragma once

#include <cstdint>

// The back buffer receives the 640 x 480 picture at 0 %, 5 %, ... 100 %.
void Fade_In16(const uint16_t* picture);
// The same from 100 % down to 0 %.
void Fade_Out16(const uint16_t* picture);
// The back buffer scaled in place by 20/20, 19/20, ... 0/20: the factors
// compound, and it ends black.
void Fade_Out_Screen16();

// Every channel of the 640 x 480 picture source scaled by factor into
// destination (which may be source).
void Scale_Picture16(const uint16_t* source, uint16_t* destination, double factor);
