// Start-up, title screen and the field loop: the three entry points the shell calls.
#pragma once

// The font files start-up reads from the working directory.
constexpr const char* DOUBLE_BYTE_FONT_FILE = "hanks.fnt";
constexpr const char* SINGLE_BYTE_FONT_FILE = "eng1.fnt";

// Clears the world, allocates the large buffers, loads the fonts, fills the
// cast table and loads the interface pictures. Returns 1 when the game is
// ready, 0 when start-up must be abandoned (a font file is missing).
int Init_Game();

// Shows the title and its three buttons until a new game, a loaded game or
// the exit is chosen.
void Run_Title_Screen();

// Runs the field until the game ends; returns at once after the title's exit.
void Run_Field_Loop();
