// Raw 8-bit pictures (.BIT and the portrait files): palette indices without
// header or palette, rows top to bottom, pitch = width. The caller knows the
// size of each kind; colour 0 is transparent where a picture is drawn keyed.
#pragma once

#include <cstddef>
#include <cstdint>

// Full-screen pictures: title, loading pictures, menu screens, shop, the
// monster-book pages.
constexpr int RAW_SCREEN_WIDTH = 640;
constexpr int RAW_SCREEN_HEIGHT = 480;
constexpr int RAW_SCREEN_BYTES = RAW_SCREEN_WIDTH * RAW_SCREEN_HEIGHT;
// The status book's pages.
constexpr int BOOK_PAGE_WIDTH = 400;
constexpr int BOOK_PAGE_HEIGHT = 300;
constexpr int BOOK_PAGE_BYTES = BOOK_PAGE_WIDTH * BOOK_PAGE_HEIGHT;
// Speaker portraits (.bit, .F00, .F01).
constexpr int PORTRAIT_WIDTH = 300;
constexpr int PORTRAIT_HEIGHT = 300;
constexpr int PORTRAIT_BYTES = PORTRAIT_WIDTH * PORTRAIT_HEIGHT;
// "Status\Cursor.Bit": five cursors of two 32 x 32 frames, in the order of
// CursorImage; "Status\Button.Bit": the eight frames of the dialogue prompt.
constexpr int SHEET_CELL = 32;
constexpr int SHEET_FRAME_BYTES = SHEET_CELL * SHEET_CELL;  // 1,024
constexpr int CURSOR_IMAGES = 5;
constexpr int CURSOR_IMAGE_BYTES = 2 * SHEET_FRAME_BYTES;  // 2,048
constexpr int CURSOR_SHEET_BYTES = CURSOR_IMAGES * CURSOR_IMAGE_BYTES;
constexpr int BUTTON_IMAGES = 8;
constexpr int BUTTON_SHEET_BYTES = BUTTON_IMAGES * SHEET_FRAME_BYTES;

enum CursorImage {
    CURSOR_CENTRE = 0,
    CURSOR_UP_LEFT = 1,
    CURSOR_UP_RIGHT = 2,
    CURSOR_DOWN_RIGHT = 3,
    CURSOR_DOWN_LEFT = 4,
};

// Reads a width x height picture into destination (capacity bytes; at most
// that many are written). Pixels a short file lacks are 0, so they draw as
// transparent. 1, or 0 and destination untouched when the file cannot be
// opened.
int Load_Raw_Picture(const char* path, int width, int height, uint8_t* destination,
                     size_t capacity);
// A new buffer of exactly width x height bytes holding the picture, padded
// with 0 when the file is short; a longer file is cut. Null when the file
// cannot be opened or the memory cannot be had. Free it with std::free.
uint8_t* Load_Raw_Picture_New(const char* path, int width, int height);
// A 300 x 300 portrait into a new buffer of PORTRAIT_BYTES, as above.
uint8_t* Load_Portrait(const char* path);
// The first byte of frame (0 or 1) of a cursor image in the cursor sheet,
// and of image 0-7 in the button sheet; null for a number outside them.
const uint8_t* Cursor_Frame(const uint8_t* sheet, int image, int frame);
const uint8_t* Button_Frame(const uint8_t* sheet, int image);
