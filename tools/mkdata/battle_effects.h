// The battle's effect pictures: the special moves' effect files and the hit
// sparks in frame-table form (a 128-entry frame table, then the frames), and
// the item sparkle as a strip of equal frames. Colour 0 is transparent, the
// rest is added or lightened onto the scene, so every picture is drawn on
// black.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "palette.h"

struct EffectLook {
    std::string label;  // written into every frame, with the frame's number
    Rgb tint;
    int frames = 8;  // groups of 8: one group per round the move plays
    int width = 0;
    int height = 0;
    int x_offset = 0;  // from the player's anchor to the frame
    int y_offset = 0;
};

// A frame-table file: the six header words (words 2 and 4 the size of a
// frame, 10 the count), 128 frame records, then the frames' pixels.
std::vector<uint8_t> Make_Effect_File(const EffectLook& look);
// A strip: the header words (2 the width, 4 and 8 the frame height, 10 the
// count), then the frames' pixels one after another.
std::vector<uint8_t> Make_Spr16_Strip(const std::vector<std::vector<uint16_t>>& frames, int width,
                                      int height);
// "bmp\effect\item.spr": eight frames of a sparkle.
std::vector<uint8_t> Make_Item_Sparkle();
