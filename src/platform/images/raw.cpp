/*
 * Reads headerless pictures into a caller's buffer or a new one, and finds single frames in sheets
 * already in memory. Both loaders size their read with Picture_Bytes, where 0 means there is
 * nothing to read; the frame finders only do pointer arithmetic, so their results last as long as
 * the sheet.
 */
#include "platform/images/raw.h"

#include <cstdlib>

#include "platform/files/files.h"

static size_t Picture_Bytes(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

int Load_Raw_Picture(const char* path, int width, int height, uint8_t* destination,
                     size_t capacity) {
    const size_t bytes = Picture_Bytes(width, height);
    // With no pixels to read, only the file's existence decides the result.
    if (bytes == 0) return Get_File_Size(path) >= 0 ? 1 : 0;
    // A fixed-size read: what the file lacks of the picture comes back as 0.
    return Read_File(path, destination, capacity, static_cast<long>(bytes));
}

uint8_t* Load_Raw_Picture_New(const char* path, int width, int height) {
    const size_t bytes = Picture_Bytes(width, height);
    if (Get_File_Size(path) < 0) return nullptr;
    // At least one byte is requested, so an empty picture still gets a pointer distinct from the
    // null of a failure.
    uint8_t* picture = static_cast<uint8_t*>(std::calloc(bytes ? bytes : 1, 1));
    if (!picture) return nullptr;
    if (bytes && !Read_File(path, picture, bytes, static_cast<long>(bytes))) {
        std::free(picture);
        return nullptr;
    }
    return picture;
}

uint8_t* Load_Portrait(const char* path) {
    return Load_Raw_Picture_New(path, PORTRAIT_WIDTH, PORTRAIT_HEIGHT);
}

const uint8_t* Cursor_Frame(const uint8_t* sheet, int image, int frame) {
    if (!sheet || image < 0 || image >= CURSOR_IMAGES || frame < 0 || frame > 1) return nullptr;
    // Image 3, frame 1 starts at 3 * 2,048 + 1,024 = byte 7,168.
    return sheet + image * CURSOR_IMAGE_BYTES + frame * SHEET_FRAME_BYTES;
}

const uint8_t* Button_Frame(const uint8_t* sheet, int image) {
    if (!sheet || image < 0 || image >= BUTTON_IMAGES) return nullptr;
    return sheet + image * SHEET_FRAME_BYTES;
}
