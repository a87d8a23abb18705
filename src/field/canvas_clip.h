// Block copies onto the field canvas, clipped to its 704 x 544 pixels: the
// field draws tiles and actors wherever the map puts them, and a picture
// that reaches past the canvas loses what lies outside it.
#pragma once

#include <cstdint>

// Copies a w x h rectangle of source (row pitch source_pitch) to canvas
// (x, y); keyed leaves the canvas pixel where the source is 0.
void Blit_To_Canvas(const uint8_t* source, int source_pitch, int w, int h, int x, int y,
                    bool keyed);
