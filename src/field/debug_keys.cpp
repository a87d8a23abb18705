// The debug keys.
#include "field/debug_keys.h"

#include "field/debug_overlay.h"
#include "field/game_state.h"
#include "platform/display/present.h"
#include "platform/input/input.h"
#include "shell/shell.h"

namespace {

// Turns debug key flags into changes of the overlay's state, frame capture and the camp
// permission. Handle_Debug_Keys consumes most flags through Take, so one set flag acts once; F3
// instead waits for its release. Paging works in modes 1 and 2, while the cursor and value keys
// need mode 2.
constexpr int F3 = 2;  // in g_key_fn
constexpr int LAYER_LAST = LAYER_COUNT - 1;
constexpr int PAGE_LAST = DEBUG_PAGES - 1;
constexpr int ROW_LAST = DEBUG_ROWS - 1;

// Whether a key flag was set; it is cleared either way.
bool Take(int* flag) {
    bool set = *flag != 0;
    *flag = 0;
    return set;
}

void Next_Or_Previous(int step) {
    // Adding the count before the remainder keeps a step back from 0 positive, so it wraps to the
    // last layer.
    if (g_debug_mode == 1) g_debug_layer = (g_debug_layer + step + LAYER_COUNT) % LAYER_COUNT;
    if (g_debug_mode == 2) g_debug_page = (g_debug_page + step + DEBUG_PAGES) % DEBUG_PAGES;
}

// The cursor moves within the window first; at its edge the window scrolls instead.
void Cursor_Up() {
    if (g_debug_row > 0)
        --g_debug_row;
    else if (g_debug_top > 0)
        --g_debug_top;
}

void Cursor_Down() {
    if (g_debug_row < ROW_LAST)
        ++g_debug_row;
    else if (g_debug_top < DEBUG_TOP_MAX)
        ++g_debug_top;
}

}  // namespace

void Handle_Debug_Keys() {
    if (g_key_fn[F3]) {
        g_camp_allowed = (g_camp_allowed + 1) % 2;
        while (g_key_fn[F3]) {
            Read_Keyboard();
            Read_Mouse();
        }
    }
    if (Take(&g_vk_p)) g_capture_frames = g_capture_frames ? 0 : 1;
    if (Take(&g_vk_f9)) g_debug_mode = (g_debug_mode + 1) % DEBUG_MODES;
    if (Take(&g_vk_f8)) Next_Or_Previous(1);
    if (Take(&g_vk_f7)) Next_Or_Previous(-1);
    bool data = g_debug_mode == 2;
    // Take must stand before the mode test: otherwise a press in another mode would stay set and
    // act later.
    if (Take(&g_vk_a) && data) Cursor_Up();
    if (Take(&g_vk_z) && data) Cursor_Down();
    int index = g_debug_top + g_debug_row;
    if (Take(&g_vk_x) && data) Change_Debug_Entry(g_debug_page, index, -1);
    if (Take(&g_vk_c) && data) Change_Debug_Entry(g_debug_page, index, 1);
}
