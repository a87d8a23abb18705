// The monster book.
#include "menus/monster_book.h"

#include <cstdio>
#include <cstring>

#include "field/game_state.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"

namespace {

// Shows a full-screen album of the monsters flagged in g_mon. Build_Monster_Pages turns the flags
// into a list of table entries; Show_Monster_Book moves an index through that list, reads the page
// picture after a click and has Draw_Page compose picture, counter, text and buttons each frame.
// Page pictures are read into g_tile_bank, so its former content is lost and the status screen's
// picture is loaded back at the end. The view origin is 0, 0 while the book is open and is
// restored on leaving.
constexpr int COUNTER_X = 350;
constexpr int COUNTER_Y = 80;
constexpr int TEXT_X = 300;
constexpr int TEXT_Y = 100;
constexpr int TEXT_LINE_STEP = 20;
constexpr int TEXT_COLOUR = 191;
constexpr int SHADOW_COLOUR = 0;
constexpr int HOT_COLOUR = 255;
constexpr int COLD_COLOUR = 8;
constexpr int CURSOR_IMAGE = 1;
constexpr int BUTTON_SIDE = 24;
constexpr int BUTTON_Y = 390;
constexpr int PREVIOUS_X = 470;
constexpr int CLOSE_X = 500;
constexpr int NEXT_X = 530;
constexpr int GLYPH_INSET = 4;
// The close button's inner outline and its filled square.
constexpr int CLOSE_INNER_SIDE = 16;
// 6 + 12 + 6 makes up the 24-pixel button, as 4 + 16 + 4 does for the inner outline, so both sit
// centred.
constexpr int CLOSE_SQUARE_INSET = 6;
constexpr int CLOSE_SQUARE_SIDE = 12;
constexpr int PATH_SIZE = 32;

// The arrow glyphs of the bitmap set: two bytes each for the previous and
// next buttons.
constexpr char PREVIOUS_GLYPHS[] = {24, 25, 0};
constexpr char NEXT_GLYPHS[] = {26, 27, 0};

// The bank must have room for RAW_SCREEN_BYTES.
uint8_t* Picture() { return g_tile_bank; }

void Read_Page_Picture(int entry) {
    Load_Raw_Picture(g_monster_book_table[entry].picture, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT,
                     Picture(), RAW_SCREEN_BYTES);
}

int Over(int x) { return Mouse_In_Rect(x, BUTTON_Y, BUTTON_SIDE, BUTTON_SIDE); }

int Button_Colour(int x) { return Over(x) ? HOT_COLOUR : COLD_COLOUR; }

void Draw_Shadowed(int x, int y, const char* text) {
    // The shadow goes first, one pixel right and down, so the text covers it.
    Draw_Gdi_Text(x + 1, y + 1, SHADOW_COLOUR, text, g_canvas_pitch);
    Draw_Gdi_Text(x, y, TEXT_COLOUR, text, g_canvas_pitch);
}

void Draw_Page(int entry, int page, int count) {
    Put_Block(0, 0, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, Picture());
    // One byte longer than a table line: a full line of 51 bytes gets its NUL at index 51.
    char text[PBOX_LINE_SIZE + 1];
    Format_Monster_Counter(text, sizeof text, page, count);
    Draw_Shadowed(COUNTER_X, COUNTER_Y, text);
    for (int i = 0; i < PBOX_LINES; ++i) {
        // A line that fills its field has no terminator of its own.
        const char* line = g_monster_book_table[entry].text[i];
        size_t n = strnlen(line, PBOX_LINE_SIZE);
        std::memcpy(text, line, n);
        text[n] = 0;
        // The ten lines run from y 100 to 100 + 20 * 9 = 280; an empty line keeps its row.
        Draw_Shadowed(TEXT_X, TEXT_Y + TEXT_LINE_STEP * i, text);
    }
    int colour = Button_Colour(PREVIOUS_X);
    Draw_Rect(PREVIOUS_X, BUTTON_Y, BUTTON_SIDE, BUTTON_SIDE, colour);
    Draw_Gdi_Text(PREVIOUS_X + GLYPH_INSET, BUTTON_Y + GLYPH_INSET, colour, PREVIOUS_GLYPHS,
                  g_canvas_pitch);
    colour = Button_Colour(NEXT_X);
    Draw_Rect(NEXT_X, BUTTON_Y, BUTTON_SIDE, BUTTON_SIDE, colour);
    Draw_Gdi_Text(NEXT_X + GLYPH_INSET, BUTTON_Y + GLYPH_INSET, colour, NEXT_GLYPHS,
                  g_canvas_pitch);
    colour = Button_Colour(CLOSE_X);
    Draw_Rect(CLOSE_X, BUTTON_Y, BUTTON_SIDE, BUTTON_SIDE, colour);
    Draw_Rect(CLOSE_X + GLYPH_INSET, BUTTON_Y + GLYPH_INSET, CLOSE_INNER_SIDE, CLOSE_INNER_SIDE,
              colour);
    Fill_Rect(CLOSE_X + CLOSE_SQUARE_INSET, BUTTON_Y + CLOSE_SQUARE_INSET, CLOSE_SQUARE_SIDE,
              CLOSE_SQUARE_SIDE, colour);
    // Drawn last, so that the pointer lies above text and buttons.
    Draw_Cursor(g_mouse_x, g_mouse_y, CURSOR_IMAGE);
    Present_Canvas();
}

}  // namespace

int Build_Monster_Pages(int* pages, int capacity) {
    int n = 0;
    // The outer loop runs over cast ids, which gives the page order. If entries 4 and 9 show ids
    // 40 and 35, both flagged, the pages are 9, 4.
    for (int cast = 0; cast < MON_ENTRIES; ++cast) {
        if (!g_mon[cast]) continue;
        for (int entry = 0; entry < PBOX_COUNT && n < capacity; ++entry)
            if (g_monster_book_table[entry].kind == cast) pages[n++] = entry;
    }
    return n;
}

void Format_Monster_Counter(char* out, size_t capacity, int page, int count) {
    // The total of 34 is part of the text and has to follow PBOX_COUNT when entries are added.
    std::snprintf(out, capacity, "號碼%d目前%d種一共34種", page + 1, count);
}

void Show_Monster_Book() {
    if (!g_tile_bank || !g_canvas) return;
    const int view_x = g_view_x, view_y = g_view_y;
    // The book draws at bare screen positions with no view offset added, so the origin must be 0,
    // 0.
    g_view_x = g_view_y = 0;

    // The opening picture, and the palette every page shares.
    Read_Page_Picture(0);
    // The old colours fade out before the new picture is put up, so it is not seen in the wrong
    // palette.
    Fade_Out_Palette();
    Put_Block(0, 0, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, Picture());
    Present_Canvas();
    char palette[PATH_SIZE];
    std::snprintf(palette, sizeof palette, "%s", g_monster_book_table[0].picture);
    Set_Extension(palette, sizeof palette, "COL");
    Fade_In_Palette(palette);

    int pages[PBOX_COUNT];
    const int count = Build_Monster_Pages(pages, PBOX_COUNT);
    int page = 0;
    bool close = false;
    // With no monster met the list is empty and pages[0] is unset; the count test keeps it from
    // being used, and the book closes after the opening picture.
    if (count > 0) Read_Page_Picture(pages[page]);
    while (count > 0 && !close && !g_key_escape && !g_mouse_right) {
        Read_Mouse();
        Read_Keyboard();
        if (g_mouse_left) {
            // The buttons start at 470, 500 and 530 and are 24 wide, so they do not overlap and
            // one click moves at most one page. The tests keep page within 0 to count - 1.
            if (Over(PREVIOUS_X) && page > 0) --page;
            if (Over(NEXT_X) && page < count - 1) ++page;
            if (Over(CLOSE_X)) close = true;
            // The wait for release that follows makes one press one step; without it the pages
            // would run on while the button is held.
            Read_Page_Picture(pages[page]);
            while (g_mouse_left) Read_Mouse();
        }
        Draw_Page(pages[page], page, count);
    }

    while (g_mouse_left || g_key_escape) {
        Read_Mouse();
        Read_Keyboard();
    }
    Fill_Rect(0, 0, CANVAS_PITCH, SCREEN_HEIGHT, 0);
    Present_Canvas();
    g_view_x = view_x;
    g_view_y = view_y;
    Load_Raw_Picture("Status\\Screen02.BIT", RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, g_tile_bank,
                     RAW_SCREEN_BYTES);
    Fade_In_Palette("Status\\Screen01.COL");
}
