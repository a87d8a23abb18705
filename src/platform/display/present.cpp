#include "platform/display/present.h"

#include <cstring>

#include "host/host.h"
#include "platform/display/palette.h"
#include "platform/display/screen.h"
#include "platform/images/pcx.h"
#include "shell/shell.h"

uint32_t g_next_frame_time;
int g_capture_frames;
int g_screenshot_counter;
char g_screenshot_name[16] = "MAP\\VK00000.PCX";
const char* g_screenshot_watch;
uint8_t g_shown_frame[640 * 480];

void Save_Screenshot() {
    char* dot = std::strchr(g_screenshot_name, '.');
    if (dot && dot - g_screenshot_name >= 4) {
        int n = g_screenshot_counter;
        for (int i = 1; i <= 4; ++i) {
            dot[-i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
    }
    g_screenshot_counter = (g_screenshot_counter + 1) % SCREENSHOT_LIMIT;
    // A file that cannot be written is not reported; the counter moved on.
    Save_Pcx(g_screenshot_name, SCREEN_WIDTH, SCREEN_HEIGHT, g_shown_frame,
             reinterpret_cast<const uint8_t*>(g_palette));
}

// A capture in the canvas present or a P press also points the debug
// overlay's text watch at the file name.
static void Save_Watched_Screenshot() {
    Save_Screenshot();
    g_screenshot_watch = g_screenshot_name;
}

// At most one present per 33 ms, measured from the end of the last wait.
static void Wait_For_Frame_Time() {
    host::wait_until_ms(g_next_frame_time);
    g_next_frame_time = host::ticks_ms() + FRAME_INTERVAL_MS;
}

// Copies 480 rows of 640 bytes into the locked primary surface (and into
// the copy that screenshots save); a lost surface skips the frame.
static void Show_Rows(const uint8_t* source, int pitch) {
    if (!Lock_Surface()) {
        Restore_Surfaces();
        return;
    }
    for (int r = 0; r < SCREEN_HEIGHT; ++r) {
        const uint8_t* row = source + static_cast<long>(r) * pitch;
        std::memcpy(g_surface_bits + static_cast<long>(r) * g_surface_pitch, row, SCREEN_WIDTH);
        std::memcpy(g_shown_frame + r * SCREEN_WIDTH, row, SCREEN_WIDTH);
    }
    Unlock_Surface();
}

void Present_Canvas() {
    if (g_capture_frames) {
        g_vk_p = 0;
        Save_Watched_Screenshot();
    }
    Wait_For_Frame_Time();
    host::wait_vertical_blank();
    if (!g_canvas) return;
    Show_Rows(g_canvas + static_cast<long>(g_view_y) * g_canvas_pitch + g_view_x, g_canvas_pitch);
}

void Present_Packed_Canvas() {
    Wait_For_Frame_Time();
    // The packed present's capture leaves the text watch where it was.
    if (g_capture_frames) Save_Screenshot();
    if (g_vk_p) {
        g_vk_p = 0;
        Save_Watched_Screenshot();
    }
    if (!g_canvas) return;
    Show_Rows(g_canvas, SCREEN_WIDTH);
}

void Clear_Screen() {
    if (g_canvas) std::memset(g_canvas, 0, PACKED_CANVAS_SIZE);
    Present_Packed_Canvas();
}
