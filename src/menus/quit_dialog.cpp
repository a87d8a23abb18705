// The quit dialog.
#include "menus/quit_dialog.h"

#include <cstdlib>
#include <cstring>

#include "field/game_state.h"
#include "menus/play_clock.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/present.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"

namespace {

// Runs a modal yes/no box until one half is pressed or Escape is down. Each frame restores the
// working box from the clean one, copies in the lit half under the pointer and draws background,
// box, play time and cursor in that order. Yes clears g_field_run; no and Escape leave it as it
// is.
constexpr int QUIT_BOX_BYTES = QUIT_BOX_WIDTH * QUIT_BOX_HEIGHT;
constexpr int YES_X = QUIT_BOX_X;
// The no half starts at 258 + 62 = 320. The two halves fill the 124-pixel box, so they meet
// without a gap.
constexpr int NO_X = QUIT_BOX_X + QUIT_BUTTON_WIDTH;
constexpr int BUTTON_Y = QUIT_BOX_Y + QUIT_BUTTON_TOP;

// A box-sized picture; a missing file leaves it black.
uint8_t* Load_Box(const char* path) {
    uint8_t* box = static_cast<uint8_t*>(std::calloc(QUIT_BOX_BYTES, 1));
    if (box) Load_Raw_Picture(path, QUIT_BOX_WIDTH, QUIT_BOX_HEIGHT, box, QUIT_BOX_BYTES);
    return box;
}

// One half (0 yes, 1 no) of the lit box's button band into the working box.
void Light_Half(const uint8_t* lit, uint8_t* working, int half) {
    // The same offset serves both pictures: half 1 covers columns 62-123 in each.
    int x = half * QUIT_BUTTON_WIDTH;
    Copy_Block(x, QUIT_BUTTON_TOP, QUIT_BUTTON_WIDTH, QUIT_BUTTON_HEIGHT, QUIT_BOX_WIDTH, lit, x,
               QUIT_BUTTON_TOP, QUIT_BOX_WIDTH, working);
}

bool Over_Yes() { return Mouse_In_Rect(YES_X, BUTTON_Y, QUIT_BUTTON_WIDTH, QUIT_BUTTON_HEIGHT); }
bool Over_No() { return Mouse_In_Rect(NO_X, BUTTON_Y, QUIT_BUTTON_WIDTH, QUIT_BUTTON_HEIGHT); }

}  // namespace

void Run_Quit_Dialog(const uint8_t* background) {
    uint8_t* working = Load_Box("Status\\Quit00.BIT");
    uint8_t* clean = Load_Box("Status\\Quit00.BIT");
    uint8_t* lit = Load_Box("Status\\Quit01.BIT");
    // If a buffer could not be allocated, the dialog returns at once and the game runs on.
    if (working && clean && lit) {
        while (g_mouse_left) Read_Mouse();
        bool chosen = false;
        while (!g_key_escape && !chosen) {
            Read_Mouse();
            Read_Keyboard();
            // Starting from the clean box each frame darkens a half again once the pointer has
            // left it.
            std::memcpy(working, clean, QUIT_BOX_BYTES);
            if (g_mouse_left) {
                // Acted on while the button is down.
                if (Over_Yes()) {
                    Light_Half(lit, working, 0);
                    g_field_run = 0;
                    // The loop still finishes this frame, so the chosen half is shown lit before
                    // the dialog closes.
                    chosen = true;
                } else if (Over_No()) {
                    Light_Half(lit, working, 1);
                    chosen = true;
                }
            } else if (Over_Yes()) {
                Light_Half(lit, working, 0);
            } else if (Over_No()) {
                Light_Half(lit, working, 1);
            }
            if (background) Put_Block(0, 0, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, background);
            Put_Block(QUIT_BOX_X, QUIT_BOX_Y, QUIT_BOX_WIDTH, QUIT_BOX_HEIGHT, working);
            Draw_Play_Time();
            Draw_Cursor(g_mouse_x, g_mouse_y, 1);
            Present_Canvas();
        }
        // Waits for the release, so the press that answered does not reach the menu beneath.
        while (g_key_escape || g_mouse_left) {
            Read_Mouse();
            Read_Keyboard();
        }
    }
    std::free(working);
    std::free(clean);
    std::free(lit);
}
