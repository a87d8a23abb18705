// Raw pictures and portraits: a file of any length read as a picture of a
// given size, into a buffer of a given capacity. Nothing is written past
// the capacity, the part of the picture the file lacks reads as 0, and a
// longer file is cut.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "platform/images/raw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    fuzz::Input in(data, size);
    // Sizes around the file's length, negative ones too.
    const int width = static_cast<int8_t>(in.Byte());
    const int height = static_cast<int8_t>(in.Byte());
    const size_t capacity = in.Byte();
    const uint8_t* file = in.Rest();
    const size_t file_size = in.Rest_Size();
    fuzz::Write_Input_File("Pic/FUZZ.BIT", file, file_size);

    uint8_t* picture = static_cast<uint8_t*>(std::malloc(capacity ? capacity : 1));
    std::memset(picture, 0xA5, capacity);
    if (Load_Raw_Picture("PIC\\fuzz.bit", width, height, picture, capacity) != 1) std::abort();
    const size_t bytes = width > 0 && height > 0 ? static_cast<size_t>(width) * height : 0;
    const size_t want = std::min(bytes, capacity);
    for (size_t i = 0; i < want; ++i)
        if (picture[i] != (i < file_size ? file[i] : 0)) std::abort();
    for (size_t i = want; i < capacity; ++i)
        if (picture[i] != 0xA5) std::abort();
    std::free(picture);

    uint8_t* fresh = Load_Raw_Picture_New("Pic\\FUZZ.BIT", width, height);
    if (!fresh) std::abort();
    for (size_t i = 0; i < bytes; ++i)
        if (fresh[i] != (i < file_size ? file[i] : 0)) std::abort();
    std::free(fresh);

    uint8_t* portrait = Load_Portrait("Pic\\FUZZ.BIT");
    if (!portrait) std::abort();
    for (size_t i = 0; i < PORTRAIT_BYTES; i += 997)
        if (portrait[i] != (i < file_size ? file[i] : 0)) std::abort();
    std::free(portrait);

    // The sheets' frame lookups stay inside their sheets.
    static uint8_t cursor_sheet[CURSOR_SHEET_BYTES], button_sheet[BUTTON_SHEET_BYTES];
    const int image = static_cast<int8_t>(width), frame = static_cast<int8_t>(height);
    if (const uint8_t* p = Cursor_Frame(cursor_sheet, image, frame))
        if (p < cursor_sheet || p + SHEET_FRAME_BYTES > cursor_sheet + sizeof cursor_sheet)
            std::abort();
    if (const uint8_t* p = Button_Frame(button_sheet, image))
        if (p < button_sheet || p + SHEET_FRAME_BYTES > button_sheet + sizeof button_sheet)
            std::abort();
    return 0;
}
