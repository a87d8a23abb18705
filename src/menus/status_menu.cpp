// The status menu.
#include "menus/status_menu.h"

#include <cstring>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/commands/scene_commands.h"
#include "menus/load_screen.h"
#include "menus/play_clock.h"
#include "menus/quit_dialog.h"
#include "menus/status_book.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "scripts/camp.h"

// Runs the status menu as a modal loop over three full-screen pictures kept in the tile bank: a
// clean one, one with lit buttons, and a working one made anew from the clean one in each frame.
// Buttons are lit in the working picture, which also serves as the background of the screens they
// open. Clearing g_menu_running ends the loop. Because the pictures overwrite the map's tiles, the
// menu reloads those and the palette on its way out.
int32_t g_menu_running;

const MenuButton g_menu_buttons[MENU_BUTTONS] = {
    {556, 220, 64, 40},  // Status
    {556, 264, 64, 40},  // Load
    {556, 308, 64, 40},  // Camp
    {556, 352, 64, 40},  // Quit
    {556, 396, 64, 64},  // Return
};

namespace {

static_assert(MENU_LIT_AT + RAW_SCREEN_BYTES <= TILE_BANK_SIZE);

uint8_t* Working() { return g_tile_bank + MENU_WORKING_AT; }
uint8_t* Clean() { return g_tile_bank + MENU_CLEAN_AT; }
uint8_t* Lit() { return g_tile_bank + MENU_LIT_AT; }

// While camping is not allowed, its button neither lights nor acts.
bool Button_Active(int id) { return id != MENU_CAMP || g_camp_allowed != 0; }

bool Over(const MenuButton& b) { return Mouse_In_Rect(b.x, b.y, b.w, b.h); }

void Light_Button(const MenuButton& b) {
    // The block is copied to the same position it is taken from, so the two pictures must have the
    // same layout.
    Copy_Block(b.x, b.y, b.w, b.h, RAW_SCREEN_WIDTH, Lit(), b.x, b.y, RAW_SCREEN_WIDTH, Working());
}

void Run_Button(int id) {
    switch (id) {
        case MENU_STATUS:
            Run_Status_Book(Working());
            break;
        case MENU_LOAD:
            Run_Load_Screen(Working());
            break;
        case MENU_CAMP:
            Enter_Camp();
            break;
        case MENU_QUIT:
            Run_Quit_Dialog(Working());
            // The menu goes on after the dialog only if the field is still running.
            g_menu_running = g_field_run;
            break;
        case MENU_RETURN:
            g_menu_running = 0;
            break;
    }
}

// Down: the button under the pointer lights and acts while held. Up: it
// only lights.
void Handle_Buttons() {
    for (int id = 0; id < MENU_BUTTONS; ++id) {
        const MenuButton& b = g_menu_buttons[id];
        if (!Button_Active(id) || !Over(b)) continue;
        // Lit before it acts, so the screen it opens gets a background with the button already
        // lit.
        Light_Button(b);
        if (g_mouse_left) Run_Button(id);
        // A loaded game may have put map tiles in the bank, so no further button may be lit there.
        if (!g_menu_running) return;
    }
}

void Load_Menu_Pictures() {
    Load_Raw_Picture("Status\\Screen02.BIT", RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, Working(),
                     RAW_SCREEN_BYTES);
    Load_Raw_Picture("Status\\Screen02.BIT", RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, Clean(),
                     RAW_SCREEN_BYTES);
    Load_Raw_Picture("Status\\Screen03.BIT", RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, Lit(),
                     RAW_SCREEN_BYTES);
}

}  // namespace

// HP and FP are restored after the camp script has returned; clearing the flag then closes the
// menu.
void Enter_Camp() {
    Enter_Camp_Map();
    Run_Camp_Script();
    Restore_All_Hp("");
    Restore_All_Fp("");
    g_menu_running = 0;
}

void Run_Status_Menu() {
    if (!g_tile_bank || !g_canvas) return;
    int view_x = g_view_x, view_y = g_view_y;
    g_view_x = g_view_y = 0;
    Load_Menu_Pictures();
    // The old picture fades out before the new one is put up, so the menu is not seen in the map's
    // colours.
    Fade_Out_Palette();
    Put_Block(0, 0, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, Working());
    Present_Canvas();
    Fade_In_Palette("Status\\Screen01.COL");
    g_menu_running = 1;
    while (g_menu_running && !g_key_escape) {
        Read_Mouse();
        Read_Keyboard();
        std::memcpy(Working(), Clean(), RAW_SCREEN_BYTES);
        Handle_Buttons();
        // A loaded game has put the map's tiles where the menu's pictures
        // were: a menu that closed draws no more.
        if (!g_menu_running) break;
        Put_Block(0, 0, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, Working());
        Draw_Play_Time();
        Draw_Cursor(g_mouse_x, g_mouse_y, 1);
        Present_Canvas();
    }
    // Waits for the release, or the press that closed the menu would still be down for whatever
    // reads the input next.
    while (g_mouse_left || g_key_escape) {
        Read_Mouse();
        Read_Keyboard();
    }
    // The menu's picture is cleared off the screen before the map's palette is loaded, so it does
    // not show in the wrong colours.
    std::memset(g_canvas, 0, static_cast<size_t>(CANVAS_PITCH) * SCREEN_HEIGHT);
    Present_Canvas();
    Reload_Tile_Image();
    Load_Palette(g_pal_file);
    g_view_x = view_x;
    g_view_y = view_y;
}
