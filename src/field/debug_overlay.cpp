// The developer's overlay.
#include "field/debug_overlay.h"

#include "platform/display/present.h"

#include "field/game_state.h"
#include "field/npc.h"
#include "host/host.h"
#include "platform/cd/cd.h"
#include "platform/display/screen.h"
#include "platform/text/print_text.h"

int32_t g_debug_mode;
int32_t g_debug_layer;
int32_t g_debug_page;
int32_t g_debug_top;
int32_t g_debug_row;
int32_t g_fps;
int32_t g_fps_second;
int32_t g_fps_count;
uint8_t g_debug_watch_byte;
uint16_t g_debug_watch_word;
int32_t g_debug_watch_dword;

// Indexed by g_debug_layer. The digit in the brackets is hexadecimal, so MAP[A] is entry 10.
const char* const g_layer_names[14] = {
    "MAP[0]:BOARD", "MAP[1]:BUILD", "MAP[2]:BUILD",   "MAP[3]:BUILD", "MAP[4]:BUILD",
    "MAP[5]:BUILD", "MAP[6]:DOOR",  "MAP[7]:TOP",     "MAP[8]:HIGH",  "MAP[9]:SPRITE",
    "MAP[A]:EVENT", "MAP[B]:WALL",  "MAP[C]:BUILDER", "MAP[D]:TMAP",
};

namespace {

// With the top row at its limit of 90, the ten rows end at index 99.
constexpr int DEBUG_ENTRIES = DEBUG_TOP_MAX + DEBUG_ROWS;  // indexes 0-99
// In memory the facing of the last examine followed the ten members.
constexpr int FRIEND_TALK_DIR_INDEX = 12;
constexpr int LEFT = 5;
constexpr int LINE = 10;
constexpr int FIRST_ROW_Y = 35;
constexpr int PARTY_COLUMN = 90;
constexpr int MON_COLUMN = 190;

// Every line starts with its colour and position codes.
#define AT "\\c255\\x%d\\y%d"

// Every position is taken from the view origin, so the overlay keeps its place on the screen
// wherever the view stands.
int Vx() { return g_view_x; }
int Vy() { return g_view_y; }

// The row of an index: label and value, or the label alone where the page
// has no entry there.
void Print_Entry(int x, int y, const char* label, int index, bool present, int32_t value) {
    // FRIEND index 10, for example, has no entry and prints as "FRIEND[10]:" with nothing after
    // the colon.
    if (present)
        Print_Text(AT "%s[%2d]:%2d", x, y, label, index, value);
    else
        Print_Text(AT "%s[%2d]:", x, y, label, index);
}

// The labels stand in the order of the DebugPage values, and the map page, which comes last, has
// none. A new data page placed before it needs its label here, or the lookup would read past the
// array.
const char* Page_Label(int page) {
    static const char* const labels[] = {"STORY", "FLAG", "FRIEND", "ITEMS", "CHMON"};
    return page >= 0 && page < DEBUG_PAGE_MAP ? labels[page] : "";
}

void Print_Entry_Row(int page, int index, int x, int y) {
    // Debug_Entry_Value leaves the value alone when it returns false, so it starts at 0 to be
    // defined when passed on.
    int32_t value = 0;
    bool present = Debug_Entry_Value(page, index, &value);
    Print_Entry(x, y, Page_Label(page), index, present, value);
}

// The party column of the CHMON page carries the CHMON label too.
void Print_Chmon_Extras(int index, int y) {
    // The party list is shorter than the page, so its column stops early while the MON column goes
    // on. The index itself relies on the range check in Print_Data_Rows.
    if (index < PARTY_ENTRIES)
        Print_Text(AT "CHMON[%2d]:%2d", Vx() + PARTY_COLUMN, y, index, g_party[index]);
    Print_Text(AT "MON[%2d]:%2d", Vx() + MON_COLUMN, y, index, g_mon[index]);
}

void Print_Data_Rows() {
    for (int k = 0; k < DEBUG_ROWS; ++k) {
        int index = g_debug_top + k;
        // A top row past its limit shortens the page instead of reading outside the arrays: from
        // 95, only the rows for 95 to 99 appear.
        if (index < 0 || index >= DEBUG_ENTRIES) continue;
        int x = Vx() + LEFT, y = Vy() + FIRST_ROW_Y + LINE * k;
        // The cursor row is printed twice, a pixel apart: bold.
        if (k == g_debug_row) Print_Entry_Row(g_debug_page, index, x - 1, y);
        Print_Entry_Row(g_debug_page, index, x, y);
        if (g_debug_page == DEBUG_PAGE_CHMON) Print_Chmon_Extras(index, y);
    }
}

void Print_Map_Page() {
    const NpcSlot& hero = g_npc[HERO_SLOT];
    int x = Vx() + LEFT;
    Print_Text(AT "NO:%02d VILLAGE:%02d WAR:%02d", x, Vy() + 35, g_map_no, g_village, g_war);
    // The hero's position in pixels, then in map cells 32 wide and 16 high: x 330 shows as
    // 0330/010 and y 200 as 0200/012.
    Print_Text(AT "PX:%04d/%03d", x, Vy() + 45, hero.x, hero.x / 32);
    Print_Text(AT "PY:%04d/%03d", x, Vy() + 55, hero.y, hero.y / 16);
    Print_Text(AT "MIM:%s", x, Vy() + 65, g_mim_file);
    Print_Text(AT "MAP:%s", x, Vy() + 75, g_map_file);
    Print_Text(AT "PAL:%s", x, Vy() + 85, g_pal_file);
    Print_Text(AT "TRK:%02d", x, Vy() + 95, g_cd_track);
    Print_Text(AT "SEL:%02d", x, Vy() + 15, g_sel);
    Print_Text(AT "BAT:%02d", x, Vy() + 105, g_bat);
}

void Print_Game_Data() {
    Print_Text(AT "GAME DATA:%d", Vx() + LEFT, Vy() + 25, g_debug_page);
    // The map page has a layout of its own, while the five pages before it share the row printer.
    // A page number outside both prints just the heading.
    if (g_debug_page == DEBUG_PAGE_MAP)
        Print_Map_Page();
    else if (g_debug_page >= 0 && g_debug_page < DEBUG_PAGE_MAP)
        Print_Data_Rows();
}

// A byte as the overlay shows it between quotes: the bytes of 0x80 and
// above as '?'.
int Shown_Char(uint8_t c) { return c >= 0x80 ? '?' : c; }

void Print_Watches() {
    int x = Vx() + LEFT;
    // The count advances by one each time this page is printed, so FRAM is the rate at which the
    // overlay is drawn. A second call in the same frame would double it.
    Count_Frames();
    Print_Text(AT "DEBUG DATA", x, Vy() + 25);
    Print_Text(AT "FRAM:%d", x, Vy() + 35, g_fps);
    Print_Text(AT "BYTE:HEXA[%08X] DECIMAL[%08d] CHAR\"%c\"", x, Vy() + 45, g_debug_watch_byte,
               g_debug_watch_byte, g_debug_watch_byte);
    Print_Text(AT "WORD:HEXA[%08X] DECIMAL[%08d]", x, Vy() + 55, g_debug_watch_word,
               g_debug_watch_word);
    Print_Text(AT "DWRD:HEXA[%08X] DECIMAL[%08d]", x, Vy() + 65, g_debug_watch_dword,
               g_debug_watch_dword);
    Print_Text(AT "STRG:\"%s\"", x, Vy() + 75, g_screenshot_watch ? g_screenshot_watch : "");
    // The byte rows below read through this pointer, so a null text stops after its empty line.
    if (!g_screenshot_watch) return;
    // The bytes after the text's end are not read: they show as 0.
    bool ended = false;
    // The text "AB" gives 0x41 and 0x42, then fourteen rows of 0x00.
    for (int j = 0; j < DEBUG_WATCH_TEXT_BYTES; ++j) {
        uint8_t c = ended ? 0 : static_cast<uint8_t>(g_screenshot_watch[j]);
        if (c == 0) ended = true;
        Print_Text(AT "STRG[%2d]:0x%02X %2d \"%c\"", x, Vy() + 85 + LINE * j, j, c, c,
                   Shown_Char(c));
    }
}

}  // namespace

bool Debug_Entry_Value(int page, int index, int32_t* value) {
    // One check serves all pages, so the STORY, FLAG, ITEMS and CHMON arrays must each hold at
    // least 100 entries. FRIEND is shorter and has its own bound below.
    if (index < 0 || index >= DEBUG_ENTRIES) return false;
    switch (page) {
        case DEBUG_PAGE_STORY:
            *value = g_story[index];
            return true;
        case DEBUG_PAGE_FLAG:
            *value = g_flag[index];
            return true;
        case DEBUG_PAGE_FRIEND:
            if (index < FRIEND_ENTRIES) {
                *value = g_friend[index];
                return true;
            }
            // This entry can be seen but not changed: Change_Debug_Entry stops at the ten members.
            if (index == FRIEND_TALK_DIR_INDEX) {
                *value = g_talk_dir;
                return true;
            }
            return false;
        case DEBUG_PAGE_ITEMS:
            *value = g_items[index];
            return true;
        case DEBUG_PAGE_CHMON:
            *value = g_chmon[index];
            return true;
        default:
            return false;
    }
}

// Writes straight into the arrays. Changing a FRIEND value here does not fill or empty a companion
// slot in g_party, as the script command does.
void Change_Debug_Entry(int page, int index, int delta) {
    if (index < 0 || index >= DEBUG_ENTRIES) return;
    switch (page) {
        case DEBUG_PAGE_STORY:
            // The cast makes a delta of -1 the largest 32-bit number; added modulo 2 to the 32nd,
            // it turns 5 into 4. Going past the range wraps round instead of overflowing a signed
            // integer.
            g_story[index] = Wrapped_Sum(g_story[index], static_cast<uint32_t>(delta));
            break;
        case DEBUG_PAGE_FLAG:
            g_flag[index] = Wrapped_Sum(g_flag[index], static_cast<uint32_t>(delta));
            break;
        case DEBUG_PAGE_FRIEND:
            if (index < FRIEND_ENTRIES)
                g_friend[index] = Wrapped_Sum(g_friend[index], static_cast<uint32_t>(delta));
            break;
        case DEBUG_PAGE_ITEMS:
            g_items[index] = Wrapped_Sum(g_items[index], static_cast<uint32_t>(delta));
            break;
        case DEBUG_PAGE_CHMON:
            // The cast back to a byte does the wrapping: 0 less 1 becomes 255, and 255 plus 1
            // becomes 0.
            g_chmon[index] = static_cast<uint8_t>(g_chmon[index] + delta);
            break;
        default:
            break;
    }
}

void Count_Frames() {
    ++g_fps_count;
    int32_t second = static_cast<int32_t>(host::ticks_ms() / 1000);
    // Any change of second closes the count, however long the gap. If the page stopped at 12
    // frames and comes back five seconds later, the first call shows 13.
    if (second == g_fps_second) return;
    g_fps = g_fps_count;
    g_fps_count = 0;
    g_fps_second = second;
}

// Each mode puts its own lines from 25 down, under the two printed here. A mode number without a
// case shows these two alone.
void Draw_Debug_Overlay() {
    if (g_debug_mode == 0) return;
    Print_Text(AT "VORN KELTARS V0.4", Vx() + LEFT, Vy() + 5);
    Print_Text(AT "DEBUG MODE:%d", Vx() + LEFT, Vy() + 15, g_debug_mode);
    switch (g_debug_mode) {
        case 1:
            // The layer number indexes the name table, so one out of range prints no name.
            if (g_debug_layer >= 0 && g_debug_layer < LAYER_COUNT)
                Print_Text(AT "%s", Vx() + LEFT, Vy() + 25, g_layer_names[g_debug_layer]);
            break;
        case 2:
            Print_Game_Data();
            break;
        case 3:
            Print_Watches();
            break;
        default:
            break;
    }
}
