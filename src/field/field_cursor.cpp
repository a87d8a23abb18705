// The interface pictures and the field's working cursor.
#include "field/field_cursor.h"

#include <cstring>

#include "platform/display/canvas.h"
#include "platform/images/raw.h"

// Loads the cursor and prompt sheets and switches the field's pointer by overwriting one picture.
// Load_Interface_Pictures fills the sheets and points g_cursor_images and g_button_images into
// them; Set_Field_Cursor then copies the chosen image over image 0, whose address stays the same.
// It does nothing while either of the two pointers it needs is null.
uint8_t* g_button_images[BUTTON_POINTERS];

namespace {

uint8_t g_working_cursor_sheet[CURSOR_SHEET_BYTES];
uint8_t g_cursor_sheet[CURSOR_SHEET_BYTES];
uint8_t g_button_sheet[BUTTON_SHEET_BYTES];

// The file order of the sheet: centre, up-left, up-right, down-right,
// down-left; images 1-5 name them from up-left round to the centre.
constexpr int SHEET_IMAGE_OF_POINTER[CURSOR_IMAGE_COUNT] = {
    CURSOR_CENTRE,     CURSOR_UP_LEFT,   CURSOR_UP_RIGHT,
    CURSOR_DOWN_RIGHT, CURSOR_DOWN_LEFT, CURSOR_CENTRE,
};

// Clearing first leaves 0 in whatever part of the sheet the load does not fill.
void Load_Sheet(const char* path, uint8_t* sheet, int bytes, int width, int height) {
    std::memset(sheet, 0, static_cast<size_t>(bytes));
    Load_Raw_Picture(path, width, height, sheet, static_cast<size_t>(bytes));
}

}  // namespace

void Load_Interface_Pictures() {
    // The sheets are packed 32-pixel-wide strips.
    Load_Sheet("Status\\Cursor.Bit", g_working_cursor_sheet, CURSOR_SHEET_BYTES, SHEET_CELL,
               CURSOR_SHEET_BYTES / SHEET_CELL);
    Load_Sheet("Status\\Cursor.Bit", g_cursor_sheet, CURSOR_SHEET_BYTES, SHEET_CELL,
               CURSOR_SHEET_BYTES / SHEET_CELL);
    Load_Sheet("Status\\Button.Bit", g_button_sheet, BUTTON_SHEET_BYTES, SHEET_CELL,
               BUTTON_SHEET_BYTES / SHEET_CELL);
    // Image 0 needs its own sheet: if it shared g_cursor_sheet, the copy in Set_Field_Cursor would
    // overwrite one of images 1-5.
    g_cursor_images[0] = g_working_cursor_sheet;
    for (int i = 1; i < CURSOR_IMAGE_COUNT; ++i)
        g_cursor_images[i] = g_cursor_sheet + SHEET_IMAGE_OF_POINTER[i] * CURSOR_IMAGE_BYTES;
    for (int i = 0; i < BUTTON_POINTERS; ++i)
        g_button_images[i] = g_button_sheet + i * SHEET_FRAME_BYTES;
}

void Set_Field_Cursor(int image) {
    if (image < 1 || image >= CURSOR_IMAGE_COUNT || !g_cursor_images[0] || !g_cursor_images[image])
        return;
    Copy_Block(0, 0, SHEET_CELL, 2 * SHEET_CELL, SHEET_CELL, g_cursor_images[image], 0, 0,
               SHEET_CELL, g_cursor_images[0]);
}
