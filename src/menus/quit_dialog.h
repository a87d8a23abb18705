// The quit dialog: a yes/no box over the status menu; yes ends the game.
#pragma once

#include <cstdint>

constexpr int QUIT_BOX_X = 258;
constexpr int QUIT_BOX_Y = 209;
constexpr int QUIT_BOX_WIDTH = 124;
constexpr int QUIT_BOX_HEIGHT = 61;
constexpr int QUIT_BUTTON_TOP = 21;  // the button band inside the box
constexpr int QUIT_BUTTON_WIDTH = 62;
constexpr int QUIT_BUTTON_HEIGHT = 40;

// Modal over a 640 x 480 background; the yes button clears g_field_run.
void Run_Quit_Dialog(const uint8_t* background);
