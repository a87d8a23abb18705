// The 8-bit drawing operations: pixels, rectangles and block copies of
// packed pictures onto the canvas and out of it, opaque or with colour 0
// transparent. Coordinates of the pitch-704 operations are canvas
// coordinates. Nothing is clipped against the view; drawing is only kept
// inside the screen block (the canvas with its spare room before and after
// it), so a stray rectangle cannot write into other memory.
#pragma once

#include <cstdint>

// On the canvas, pitch g_canvas_pitch.
void Draw_Rect(int x, int y, int w, int h, int colour);
void Fill_Rect(int x, int y, int w, int h, int colour);
// Canvas pixels into a packed w x h buffer.
void Get_Block(int x, int y, int w, int h, uint8_t* destination);
// A packed w x h picture onto the canvas.
void Put_Block(int x, int y, int w, int h, const uint8_t* source);
// The same, leaving the canvas where the source is 0.
void Put_Block_Key(int x, int y, int w, int h, const uint8_t* source);
// Put_Block_Key under the name the field cursor and the building tiles use.
void Put_Block_Key2(int x, int y, int w, int h, const uint8_t* source);

// On the canvas read as a packed picture of pitch 640.
void Put_Pixel(int x, int y, int colour);

// A w x h rectangle between two 8-bit buffers of their own pitches; a
// buffer inside the screen block is kept to it.
void Copy_Block(int source_x, int source_y, int w, int h, int source_pitch, const uint8_t* source,
                int destination_x, int destination_y, int destination_pitch, uint8_t* destination);
// The same, skipping source pixels of colour 0.
void Copy_Block_Key(int source_x, int source_y, int w, int h, int source_pitch,
                    const uint8_t* source, int destination_x, int destination_y,
                    int destination_pitch, uint8_t* destination);
