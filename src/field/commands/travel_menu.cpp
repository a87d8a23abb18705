// The travel menu.
#include "field/commands/travel_menu.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "field/commands/cast_placement.h"
#include "field/commands/dialogue.h"
#include "field/commands/map_commands.h"
#include "field/commands/media_commands.h"
#include "field/commands/scene_commands.h"
#include "field/commands/story_commands.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/map_registry.h"
#include "field/run_log.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"
#include "platform/widgets/list_box.h"
#include "scripts/event_table.h"
#include "shell/shell.h"

// clang-format off
const TravelDestination g_travel_destinations[TRAVEL_DESTINATIONS] = {
    {1, "Map\\Copper0.MI2", "Map\\Copper0.MAP", "Map\\Copper0.COL", "C0 e0 X73 Y212 D1",
     "0", "0", "0", 0, nullptr, 0},
    {2, "Map\\sw-4.MI2", "Map\\sw-4.MAP", "Map\\seasite0.COL", "C0 e0 X29 Y226 D1",
     "57 57 75 75 88 88 68 68 81 81 64 64 93 93", "1", "33", 0, nullptr, 0},
    {3, "Map\\LAC1.MI2", "Map\\LAC1.MAP", "Map\\LACO.COL", "C0 e0 X99 Y68 D1",
     "70 54 46 68 64", "1", "36", 0, nullptr, 0},
    {4, "Map\\GW-5.MI2", "Map\\GW-1.MAP", "Map\\F1.COL", "C0 e0 X24 Y197 D3",
     "93 61 71 74 85", "1", "37", 0, nullptr, 0},
    {6, "Map\\SAN.MI2", "Map\\SAN.MAP", "Map\\SAN.COL", "C0 e0 X94 Y163 D1",
     "0", "0", "13", 0, nullptr, 0},
    {7, "Map\\MW-02.MI2", "Map\\MW5.MA2", "Map\\M-DOOR.COL", "C0 e0 X102 Y153 D0",
     "87 87 94 72 72 47 47", "1", "39", 0, nullptr, 0},
    {8, "Map\\SAN0.MI2", "Map\\NW-1.MA2", "Map\\N1.COL", "C0 e0 X24 Y119 D0",
     "92 84 55 58", "1", "39", 64, "24", 0},
    {10, "Map\\JS1.MI2", "Map\\JW.MAP", "Map\\00.COL", "C0 e0 X88 Y147 D3",
     "95 96 62", "0", "42", 0, nullptr, 0},
    {11, "Map\\HE1.MI2", "Map\\HE1.MAP", "Map\\BADA.COL", "C0 e0 X24 Y231 D3",
     "40 34", "1", "44", 64, "24", 56},
    {12, "Map\\LEI-1.MI2", "Map\\LEI-1.MAP", "Map\\ELAM0.COL", "C0 e0 X55 Y132 D3",
     "0", "0", "23", 0, nullptr, 71},
};
// clang-format on

namespace {

// The names as the menu shows them; the table pads them with blanks.
const char* const TRAVEL_NAMES[TRAVEL_NAME_COUNT] = {
    "",
    "碳礦社區–凱可比爾",
    "觀光社區–西撒伊特",
    "王城–拉可尼亞",
    "教練社區–蓋里斯",
    "",
    "野營營地",
    "畜牧社區–艾可恩",
    "農夫社區–嘉爾提斯",
    "",
    "吉普賽村–豪榭斯特",
    "海濱社區–恩西艾樂",
    "信仰社區–艾爾",
};

// Layout of a 20-character, 10-row list centred on the screen.
constexpr int LIST_WIDTH = 20;
constexpr int LIST_ROWS = 10;
// The window is centred on a 640 by 480 screen, then moved by 32 in both directions for the margin
// around the visible part of the canvas. Drawing uses these values as they are. Mouse positions
// are without the margin, so the click test takes the 32 off again.
constexpr int X0 = (640 - (LIST_WIDTH * 8 + 20)) / 2 + 32;  // 262
constexpr int Y0 = (480 - LIST_ROWS * 16) / 2 + 32;         // 192
constexpr int CLICK_W = 160;
constexpr int CLICK_H = 160;
const char* const TRAVEL_MOVIE = "AVI\\RUN.AVI";

// Builds the whole table on the first call and keeps it in static storage, so a returned name
// stays valid for the rest of the run. The index is not checked here; Travel_Name brings it into
// range first.
const char* Padded_Name(int village) {
    static char names[TRAVEL_NAME_COUNT][TRAVEL_NAME_BYTES + 1];
    static bool made = false;
    if (!made) {
        for (int v = 0; v < TRAVEL_NAME_COUNT; ++v) {
            std::memset(names[v], ' ', TRAVEL_NAME_BYTES);
            // The list above gives thirteen strings for nineteen entries, so villages 13 to 18 are
            // null pointers and come out as blanks.
            const char* name = TRAVEL_NAMES[v] ? TRAVEL_NAMES[v] : "";
            size_t n = std::strlen(name);
            // A longer name is cut at 19 bytes, which leaves the last byte of the row for the end
            // mark.
            if (n > TRAVEL_NAME_BYTES) n = TRAVEL_NAME_BYTES;
            std::memcpy(names[v], name, n);
            names[v][TRAVEL_NAME_BYTES] = '\0';
        }
        made = true;
    }
    return names[village];
}

// The menu's loops watch the key and button globals, so each turn has to poll; without it a
// release would not be noticed and the loop would not end.
void Poll_Once() {
    Read_Keyboard();
    Read_Mouse();
    Pump_Message();
}

// Nested boxes, each one pixel further in: outer frame, body, inner frame, then the title bar. The
// bar ends three rows above Y0, where the list begins.
void Draw_Window() {
    Draw_Rect(X0 - 5, Y0 - 26, 191, 195, 3);
    Fill_Rect(X0 - 4, Y0 - 25, 189, 193, 2);
    Draw_Rect(X0 - 3, Y0 - 24, 187, 191, 4);
    Fill_Rect(X0 - 2, Y0 - 23, 185, 20, 3);
    // The title is drawn twice: first the shadow in colour 2, one pixel right and down, then the
    // text in colour 255 over it.
    Draw_Gdi_Text(X0 + 1, Y0 - 20, 2, "移動", g_canvas_pitch);
    Draw_Gdi_Text(X0, Y0 - 21, 255, "移動", g_canvas_pitch);
}

}  // namespace

const char* Travel_Name(int village) {
    if (village < 0 || village >= TRAVEL_NAME_COUNT) village = 0;
    return Padded_Name(village);
}

// The table is searched because its village numbers have gaps (5 and 9 are absent), so a number is
// no index into it.
const TravelDestination* Find_Travel_Destination(int village) {
    for (const TravelDestination& d : g_travel_destinations)
        if (d.village == village) return &d;
    return nullptr;
}

// At story step 60, for example, village 11 (from 56) is offered and village 12 (from 71) is not.
bool Travel_Offered(const TravelDestination& d, int story) { return story >= d.min_story; }

void Fill_Travel_List(ListBox* list) {
    // The village number goes in as the item's last argument and comes back as the list's
    // selected_slot. Zero there means no choice, so no destination may use village 0.
    for (const TravelDestination& d : g_travel_destinations)
        if (Travel_Offered(d, g_story[0]))
            Add_List_Item(list, Travel_Name(d.village), 0, d.village);
}

void Travel_To(int village) {
    const TravelDestination* d = Find_Travel_Destination(village);
    if (!d || !Travel_Offered(*d, g_story[0])) return;
    Enter_Region(d->village);
    // The registry has its own size and a region may lack a setup function, so both are tested
    // before the call.
    if (d->village >= 0 && d->village < REGISTRY_VILLAGES && g_map_registry[d->village].setup)
        g_map_registry[d->village].setup();
    // The settings from here on follow the region's setup, so where both set the same thing the
    // table's value stays.
    Set_Mi2_File(d->tile_image);
    Set_Map_File(d->layers);
    Set_Col_File(d->palette);
    Place_Cast_Faded(d->hero);
    Set_Encounters(d->encounters);
    Set_Camp_Allowed(d->camp);
    // Village 8 plays track 39 up to step 63 and track 24 from step 64. The test for 0 matters:
    // without it, a destination with a single track would pass its null late_track.
    bool late = d->late_story != 0 && g_story[0] >= d->late_story;
    Play_Cd_Track(late ? d->late_track : d->track);
}

// Waits for Enter and the right button to be released before the loop, so the press that opened
// the menu does not close it at once, and again afterwards, so the closing press does not carry on
// into the field.
void Open_Travel_Menu(const char* text) {
    if (!g_canvas) return;
    // The field cursor is off for this redraw because the picture becomes the menu's background; a
    // cursor caught in it would stay there beside the moving one.
    g_cursor_on = 0;
    Redraw_Field();
    g_cursor_on = 1;
    Draw_Window();
    Pack_Back_Buffer();
    uint8_t* background = static_cast<uint8_t*>(std::malloc(PACKED_CANVAS_SIZE));
    if (!background) return;
    std::memcpy(background, g_canvas, PACKED_CANVAS_SIZE);
    Log_Phase("travel", "open");
    while (g_key_enter || g_mouse_right) Poll_Once();

    ListBox list{};
    Init_List(&list);
    Fill_Travel_List(&list);
    while (!g_key_enter && !g_mouse_right) {
        // In screen coordinates the area is 160 by 160 from (230, 160): twenty characters of 8
        // pixels by ten rows of 16.
        if (g_mouse_left && list.selected_slot != 0 &&
            Mouse_In_Rect(X0 - 32, Y0 - 32, CLICK_W, CLICK_H)) {
            Play_Avi(TRAVEL_MOVIE);
            Travel_To(list.selected_slot);
            Redraw_Field();
        }
        // The background goes back first in each pass, which wipes the list and cursor of the pass
        // before; otherwise the cursor would leave a trail.
        Put_Block(32, 32, SCREEN_WIDTH, SCREEN_HEIGHT, background);
        Draw_List(&list, X0, Y0, LIST_WIDTH, LIST_ROWS);
        Draw_Cursor(g_mouse_x + 32, g_mouse_y + 32, 1);
        Present_Canvas();
        Poll_Once();
    }
    while (g_key_enter || g_mouse_left || g_mouse_right) Poll_Once();
    std::free(background);
    Log_Phase("travel", "close");
}
