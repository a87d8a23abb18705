// The start-up still to come (see startup_still_to_come.h): a test picture
// and palette, shown until Escape ends the loop or F12 closes the window.
#if !__has_include("field/startup.h")

#include "shell/startup_still_to_come.h"

#include <cstring>

#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "shell/shell.h"

int Init_Game() {
    // A colour ramp past the fixed interface entries, and bands of it.
    for (int i = FIXED_ENTRIES; i < PALETTE_ENTRIES; ++i)
        g_palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                        static_cast<uint8_t>((i * 4) & 0xFF), 0};
    Set_Pal();
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
        std::memset(g_canvas + y * CANVAS_PITCH, FIXED_ENTRIES + (y / 2) % 246, CANVAS_PITCH);
    return 1;
}

void Run_Title_Screen() {}

void Run_Field_Loop() {
    for (;;) {
        Read_Keyboard();
        Read_Mouse();
        if (g_key_escape) return;
        Present_Canvas();
        Pump_Message();
    }
}

#endif
