// The game-over screen, shown when the party is wiped out. It ends the
// game: the field loop returns at its next test of g_field_run.
#pragma once

#include <cstddef>
#include <cstdint>

// One of the four pictures by the clock, faded in on the 16-bit display;
// the music goes to track 0 and the field stops running. The display stays
// in 16 bits.
void Show_Game_Over();
// The picture Show_Game_Over shows at that time of the clock, into name
// (capacity bytes).
void Game_Over_Picture(uint32_t ms, char* name, size_t capacity);

// What both closing screens do first: the field's palette faded out, the
// display in 16 bits, ten messages handled, and the 16-bit picture buffer
// pointed at the layer buffer (which the field no longer needs) and black.
void Begin_Closing_Screen();
// Loads a full-screen picture into that buffer; a file that cannot be read
// leaves the buffer as it was.
void Load_Closing_Picture(const char* path);
