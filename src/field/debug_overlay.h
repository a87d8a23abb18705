// The developer's overlay of the field: a layer viewer, pages of game data
// with a cursor for the debug keys, and a frame counter with four watch
// cells. The field renderer prints it at the end of every field frame.
#pragma once

#include <cstdint>

constexpr int DEBUG_MODES = 4;  // off, layer viewer, game data, debug data
constexpr int DEBUG_PAGES = 6;  // STORY, FLAG, FRIEND, ITEMS, CHMON, the map
constexpr int DEBUG_ROWS = 10;
constexpr int DEBUG_TOP_MAX = 90;
constexpr int DEBUG_WATCH_TEXT_BYTES = 16;

enum DebugPage {
    DEBUG_PAGE_STORY = 0,
    DEBUG_PAGE_FLAG = 1,
    DEBUG_PAGE_FRIEND = 2,
    DEBUG_PAGE_ITEMS = 3,
    DEBUG_PAGE_CHMON = 4,
    DEBUG_PAGE_MAP = 5,
};

extern int32_t g_debug_mode;   // 0 off, 1 layer viewer, 2 game data, 3 debug data
extern int32_t g_debug_layer;  // the layer shown in mode 1, 0-13
extern int32_t g_debug_page;   // the game-data page, 0-5
extern int32_t g_debug_top;    // the index of the first row shown, 0-90
extern int32_t g_debug_row;    // the cursor row, 0-9
// Frames counted in the last whole second, the second they were counted
// in, and the count running now.
extern int32_t g_fps;
extern int32_t g_fps_second;
extern int32_t g_fps_count;
// The watch cells of mode 3; the text watch is the present's
// g_screenshot_watch, the name of the last captured screenshot (its first
// 16 bytes are shown). Nothing in play sets the other three.
extern uint8_t g_debug_watch_byte;
extern uint16_t g_debug_watch_word;
extern int32_t g_debug_watch_dword;

extern const char* const g_layer_names[14];

// Counts one frame; at the turn of a second of the clock g_fps becomes the
// count (this frame included) and the count starts again.
void Count_Frames();
// Prints the overlay of the current mode in the bitmap font at the view
// origin; nothing in mode 0.
void Draw_Debug_Overlay();

// The value a game-data page shows at an index (0-99); false where the page
// has no such entry: the map page, and FRIEND past its ten members, but for
// index 12, which shows the hero's facing at the last examine.
bool Debug_Entry_Value(int page, int index, int32_t* value);
// Adds delta to the entry at the cursor's index: STORY, FLAG (no bounds;
// FLAG may go below 0 here), FRIEND 0-9, ITEMS, or the CHMON byte (which
// wraps). Nothing on the map page, nor where the page shows no entry or
// one it only reads.
void Change_Debug_Entry(int page, int index, int delta);
