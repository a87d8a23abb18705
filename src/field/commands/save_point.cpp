// The save point.
#include "field/commands/save_point.h"

#include <cstdlib>

#include "field/commands/scene_commands.h"
#include "field/field_loop.h"
#include "menus/save_screen.h"
#include "platform/images/raw.h"

// Runs the save screen over a zero-filled picture allocated here and freed once the screen
// returns, with g_cursor_on cleared beforehand.
void Open_Save_Point(const char*) {
    g_cursor_on = 0;
    Redraw_Field();
    uint8_t* black = static_cast<uint8_t*>(std::calloc(RAW_SCREEN_BYTES, 1));
    Run_Save_Screen(black);
    g_cursor_on = 1;
    std::free(black);
}
