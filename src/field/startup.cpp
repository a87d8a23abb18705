// Start-up, the title screen and the loading pictures.
#include "field/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/cast_table.h"
#include "field/field_cursor.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/loading_screen.h"
#include "menus/load_screen.h"
#include "menus/play_clock.h"
#include "host/host.h"
#include "platform/cd/cd.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "platform/text/fonts.h"
#include "platform/text/print_text.h"
#include "platform/util/strings.h"

namespace {

// The title picture sits this far into the canvas in both directions. Buttons and mouse use screen
// positions, so drawing adds it: the exit button at (245, 272) is outlined at (277, 304).
constexpr int FIELD_VIEW_ORIGIN = 32;
constexpr int TITLE_HOLD_FRAMES = 20;
constexpr int LOADING_PICTURES = 6;
constexpr int BUTTON_OUTLINE_COLOUR = 254;
// The treasure boxes are frames 0 and 8 of the first chunk of this file.
constexpr const char* BOX_SPRITE_FILE = "Spr\\Copper\\bx.spr";
constexpr long OPEN_BOX_OFFSET = 8 * ITEM_FRAME_SIZE;

struct TitleButton {
    int x, y, w, h;
};
constexpr TitleButton EXIT_BUTTON = {245, 272, 163, 26};
constexpr TitleButton NEW_GAME_BUTTON = {245, 201, 163, 26};
constexpr TitleButton LOAD_GAME_BUTTON = {245, 237, 163, 26};
// The rectangles do not overlap, so at most one is outlined and the order of the click tests does
// not matter.
constexpr TitleButton TITLE_BUTTONS[] = {EXIT_BUTTON, NEW_GAME_BUTTON, LOAD_GAME_BUTTON};

bool Over(const TitleButton& b) { return Mouse_In_Rect(b.x, b.y, b.w, b.h); }

void Set_View_Origin(int origin) {
    g_view_x = origin;
    g_view_y = origin;
}

void Present_Frames(int count) {
    for (int i = 0; i < count; ++i) Present_Canvas();
}

// A full-screen picture into a zero-filled buffer of its size; false (and
// the buffer zero) when the file cannot be read.
bool Load_Screen_Picture(const char* path, uint8_t* buffer) {
    std::memset(buffer, 0, RAW_SCREEN_BYTES);
    return Load_Raw_Picture(path, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, buffer, RAW_SCREEN_BYTES);
}

// A missing picture draws nothing in its place.
void Put_Screen_Picture(bool present, int x, int y, const uint8_t* picture) {
    if (present) Put_Block(x, y, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, picture);
}

void Allocate_Large_Buffers() {
    g_tile_bank = static_cast<uint8_t*>(std::calloc(TILE_BANK_SIZE, 1));
    g_layer_buf = static_cast<uint8_t*>(std::calloc(LAYER_BUF_SIZE, 1));
    g_sprite_pool_base = static_cast<uint8_t*>(std::calloc(SPRITE_POOL_SIZE, 1));
    // The base stays fixed while g_sprite_pool moves up as banks take their chunks; a reset of the
    // slots puts it back here.
    g_sprite_pool = g_sprite_pool_base;
    if (g_tile_bank && g_layer_buf && g_sprite_pool_base) return;
    std::fprintf(stderr, "The game's buffers (17 MB) cannot be allocated.\n");
    host::exit_program(1);
}

// The load screen over the title: true when a game was loaded.
bool Run_Title_Load(uint8_t* title, bool* have_title) {
    // The load screen runs with the view at 0; the field origin is put back afterwards on both
    // outcomes.
    Set_View_Origin(0);
    // The load screen borrows the title buffer, so the title picture is wiped here and read again
    // below, whether or not a game was loaded.
    std::memset(title, 0, RAW_SCREEN_BYTES);
    Put_Block(0, 0, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, title);
    Present_Canvas();
    Load_Palette("Status\\Screen01.COL");
    Run_Load_Screen(title);
    // Run_Title_Screen clears the flag before its loop, so nonzero here means a load made from
    // this title.
    bool loaded = g_game_loaded != 0;
    if (loaded) Fade_Out_Palette();
    Set_View_Origin(FIELD_VIEW_ORIGIN);
    Put_Block(FIELD_VIEW_ORIGIN, FIELD_VIEW_ORIGIN, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, title);
    *have_title = Load_Screen_Picture("Status\\Title01.BIT", title);
    Present_Canvas();
    Load_Palette("Status\\Title01.COL");
    return loaded;
}

void Draw_Title_Frame(bool have_title, const uint8_t* title) {
    // The picture goes first and covers the last frame's outline and cursor; the cursor goes last
    // to lie on top.
    Put_Screen_Picture(have_title, FIELD_VIEW_ORIGIN, FIELD_VIEW_ORIGIN, title);
    for (const TitleButton& b : TITLE_BUTTONS)
        if (Over(b))
            Draw_Rect(b.x + FIELD_VIEW_ORIGIN, b.y + FIELD_VIEW_ORIGIN, b.w, b.h,
                      BUTTON_OUTLINE_COLOUR);
    Print_Text("\\x620 \\y480 \\c215 v1.3");
    Draw_Cursor(g_mouse_x + FIELD_VIEW_ORIGIN, g_mouse_y + FIELD_VIEW_ORIGIN, 1);
    Present_Canvas();
}

// NONE keeps the title loop turning; the others end it, and only NEW_GAME brings up a loading
// picture.
enum class TitleChoice { NONE, EXIT, NEW_GAME, LOADED };

TitleChoice Title_Buttons(uint8_t* title, bool* have_title) {
    if (!g_mouse_left) return TitleChoice::NONE;
    if (Over(EXIT_BUTTON)) {
        // Run_Title_Screen sets this to 1 on entry. Clearing it is how the exit choice outlives
        // the title, since that function returns nothing.
        g_field_run = 0;
        return TitleChoice::EXIT;
    }
    if (Over(NEW_GAME_BUTTON)) {
        Reset_Play_Clock();
        return TitleChoice::NEW_GAME;
    }
    // Leaving the load screen without a game falls through to NONE, and the title goes on.
    if (Over(LOAD_GAME_BUTTON) && Run_Title_Load(title, have_title)) return TitleChoice::LOADED;
    return TitleChoice::NONE;
}

}  // namespace

int Init_Game() {
    Clear_Game_State();
    Allocate_Large_Buffers();
    // The fonts are tried before the CD is opened, so giving up here has the screen to close but
    // no CD.
    if (!Load_Fonts(DOUBLE_BYTE_FONT_FILE, SINGLE_BYTE_FONT_FILE)) {
        Close_Screen();
        return 0;
    }
    Cd_Open();
    Cd_Set_Tmsf();
    Init_Party_Cast();
    Init_Monster_Cast();
    Read_File_At(BOX_SPRITE_FILE, g_item_frames[0], ITEM_FRAME_SIZE, ITEM_FRAME_SIZE, 0);
    Read_File_At(BOX_SPRITE_FILE, g_item_frames[1], ITEM_FRAME_SIZE, ITEM_FRAME_SIZE,
                 OPEN_BOX_OFFSET);
    Load_Interface_Pictures();
    return 1;
}

void Run_Title_Screen() {
    g_field_run = 1;
    host::show_system_cursor(false);
    g_cursor_on = 1;
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    uint8_t* title = static_cast<uint8_t*>(std::malloc(RAW_SCREEN_BYTES));
    if (!title) return;
    bool have_title = Load_Screen_Picture("Status\\Title01.BIT", title);
    Fade_Out_Palette();
    Put_Screen_Picture(have_title, FIELD_VIEW_ORIGIN, FIELD_VIEW_ORIGIN, title);
    // These frames are presented with the palette faded out, so the picture is in place before the
    // colours come up.
    Present_Frames(TITLE_HOLD_FRAMES);
    Select_Font(0);
    Fade_In_Palette("Status\\Title01.COL");
    Put_Screen_Picture(have_title, FIELD_VIEW_ORIGIN, FIELD_VIEW_ORIGIN, title);
    g_game_loaded = 0;
    TitleChoice choice = TitleChoice::NONE;
    while (choice == TitleChoice::NONE) {
        Read_Keyboard();
        Read_Mouse();
        Draw_Title_Frame(have_title, title);
        // The flag goes by address because a visit to the load screen reads the picture again, and
        // that read may end differently from the first.
        choice = Title_Buttons(title, &have_title);
    }
    if (choice == TitleChoice::NEW_GAME) Show_Loading_Screen();
    std::free(title);
}

void Show_Loading_Screen() {
    char name[FILE_NAME_SIZE];
    // The clock picks one of six: 20000 ms leaves 2 after division by 6, which gives Loading3.BIT.
    unsigned n = host::ticks_ms() % LOADING_PICTURES;
    std::snprintf(name, sizeof name, "Status\\Loading%u.BIT", n + 1);
    uint8_t* picture = Load_Raw_Picture_New(name, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT);
    Fade_Out_Palette();
    Put_Screen_Picture(picture != nullptr, g_view_x, g_view_y, picture);
    Present_Frames(TITLE_HOLD_FRAMES);
    // The name is reused for the matching palette, so Loading3.BIT is followed by Loading3.COL.
    Set_Extension(name, sizeof name, "COL");
    Fade_In_Palette(name);
    Put_Screen_Picture(picture != nullptr, g_view_x, g_view_y, picture);
    Present_Frames(TITLE_HOLD_FRAMES);
    // With a missing picture this is null, which free accepts.
    std::free(picture);
}
