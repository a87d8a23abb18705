// Loading a saved game and the load screen.
#include "menus/load_screen.h"

#include <cstdlib>
#include <cstring>

#include "battle/cast_table.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/loading_screen.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/run_log.h"
#include "menus/items.h"
#include "menus/play_clock.h"
#include "menus/save_screen.h"
#include "menus/status_menu.h"
#include "platform/display/canvas.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "scripts/event_table.h"

namespace {

// Both ends belong to the range: Equipment keeps 110 and 126 and turns 109 or 127 into 0.
constexpr int32_t EQUIPMENT_FIRST = 110;
constexpr int32_t EQUIPMENT_LAST = 126;
// The monster-book pages an older file opens with.
constexpr int OLD_LAYOUT_MON[] = {33, 34, 35, 36, 37, 41, 42, 43, 57, 64, 68, 75, 81, 88, 93};
// The hero's forms, which the load screen revives when it closes.
constexpr int HERO_FORMS[] = {0, 1, 2, 3, 4, 11};

// Peek_Save_Slot returns this in place of a village number when the slot's file cannot be opened.
constexpr int PEEK_NONE = 255;

// Up to 6,496 bytes of the slot's file into bytes (zeroed first); the count
// read, -1 when the file cannot be opened.
long Read_Slot_Bytes(int slot, uint8_t* bytes) {
    // The callers' buffers are static and still hold the slot read before. Clearing them makes
    // every byte past the end of a short file zero instead of a leftover from another slot.
    std::memset(bytes, 0, SAVE_FILE_SIZE);
    char name[SAVE_SLOT_NAME_SIZE];
    Save_Slot_File_Name(slot, name, sizeof name);
    int handle = Open_File_Read(name);
    if (handle == FILE_HANDLE_ERROR) return -1;
    long got = Read_File_Data(handle, bytes, SAVE_FILE_SIZE, static_cast<long>(SAVE_FILE_SIZE));
    Close_File(handle);
    // A failed read counts as zero bytes read, which leaves -1 to mean that the file could not be
    // opened.
    return got < 0 ? 0 : got;
}

// The checks see the values as the file holds them, and clamping follows only once they pass. The
// decode writes to save first, so after a false result its contents must not be used.
bool Decode_Checked(const uint8_t* bytes, size_t size, int slot, SaveFile* save) {
    Decode_Save_File(bytes, size, save);
    if (Validate_Save_File(*save, size) != SAVE_OK) return false;
    Clamp_Save_File(save, slot);
    return true;
}

int32_t Equipment(int32_t item) {
    return item >= EQUIPMENT_FIRST && item <= EQUIPMENT_LAST ? item : 0;
}

// The casts narrow 32-bit file values to the record's field sizes without testing them, so save
// must already have been through Decode_Checked. Fields not named here keep what the record held
// before.
void Apply_Members(const SaveFile& save) {
    for (int i = 0; i < SAVE_MEMBERS; ++i) {
        const SaveMember& m = save.members[i];
        CastRecord& c = g_cast[i];
        c.level = static_cast<uint8_t>(m.level);
        c.hp_max = static_cast<int16_t>(m.hp_max);
        c.hp = static_cast<int16_t>(m.hp);
        c.fp_max = static_cast<int16_t>(m.fp_max);
        c.fp = static_cast<int16_t>(m.fp);
        c.attack = static_cast<int16_t>(m.attack);
        c.power = static_cast<int16_t>(m.power);
        c.exp = m.exp;
        c.exp_next = static_cast<int16_t>(m.exp_next);
        c.down = 0;  // nobody is down after a load
        c.tool_item = Equipment(m.tool_item);
        c.armour_item = Equipment(m.armour_item);
        c.ring_item = Equipment(m.ring_item);
    }
}

// The test of g_in_camp must see the state of the game being left, so Load_Game calls this before
// it stores the file's own in_camp. The copies take their length from the destination, so the
// save's arrays must match the globals in size and element type.
void Apply_Tables(const SaveFile& save, bool extended) {
    std::memcpy(g_friend, save.friends, sizeof g_friend);
    std::memcpy(g_party, save.party, sizeof g_party);
    // In camp the camp's story stands.
    if (!g_in_camp) {
        std::memcpy(g_flag, save.flag, sizeof g_flag);
        std::memcpy(g_story, save.story, sizeof g_story);
        std::memcpy(g_items, save.items, sizeof g_items);
    }
    for (int i = 0; i < SAVE_INVENTORY_ENTRIES; ++i) {
        g_inventory[i].item_id = static_cast<uint8_t>(save.inv_item[i]);
        g_inventory[i].count = static_cast<uint8_t>(save.inv_count[i]);
        g_chmon[i] = save.chmon[i];
        // A file of the older layout supplies no book pages. Every entry in range is cleared
        // first, so pages opened in the running game do not carry over, and the fixed list is set
        // to 1 after the loop.
        g_mon[i] = extended ? save.mon[i] : 0;
    }
    if (!extended)
        for (int id : OLD_LAYOUT_MON) g_mon[id] = 1;
}

// At most FILE_NAME_SIZE - 1 bytes are copied over a zeroed buffer, so the result ends in NUL even
// when the source fills its field without one.
void Copy_Name(const char* from, char* to) {
    std::memset(to, 0, FILE_NAME_SIZE);
    std::memcpy(to, from, strnlen(from, FILE_NAME_SIZE - 1));
}

// Canvas coordinates of a screen position.
int Cx(int x) { return x + g_view_x; }
int Cy(int y) { return y + g_view_y; }

// A click in row i: the loading picture and the load, only for a used slot
// whose file passes its checks, so a refused file leaves the screen as it
// was. True when a game was loaded.
bool Try_Load_Row(int i) {
    if (!Save_Slot_Exists(i) || !g_slot_used[i]) return false;
    static SaveFile save;
    size_t size = 0;
    // This copy serves only as a test. Load_Game reads the slot again into its own buffer, so a
    // refusal here has changed nothing in the running game.
    if (!Read_Save_Slot(i, &save, &size)) return false;
    Show_Loading_Screen();
    return Load_Game(i) != 0;
}

// Only forms marked down are touched; the others keep their HP.
void Revive_Hero_Forms() {
    for (int id : HERO_FORMS) {
        CastRecord& c = g_cast[id];
        if (!c.down) continue;
        c.hp = 1;
        c.down = 0;
    }
}

}  // namespace

// The slot's file comes first and the kept snapshot second. size is written only on success, and a
// caller needs it to tell the older layout from the extended one.
int Read_Save_Slot(int slot, SaveFile* save, size_t* size) {
    static uint8_t bytes[SAVE_FILE_SIZE];
    long got = Read_Slot_Bytes(slot, bytes);
    bool whole = got == static_cast<long>(SAVE_FILE_SIZE);
    if (got >= 0 && Decode_Checked(bytes, static_cast<size_t>(got), slot, save)) {
        // A short file in the camp slot is passed over when a snapshot is kept, even if it passes
        // its checks. Without a snapshot it is accepted, as it is for the other slots.
        if (slot != CAMP_SLOT || whole || !g_camp_snapshot_kept) {
            *size = static_cast<size_t>(got);
            return 1;
        }
    }
    // The camp's return: the snapshot the camp entry kept.
    if (slot == CAMP_SLOT && g_camp_snapshot_kept &&
        Decode_Checked(g_camp_snapshot, SAVE_FILE_SIZE, slot, save)) {
        *size = SAVE_FILE_SIZE;
        return 1;
    }
    return 0;
}

// The slot is read and checked before any game state changes, so a return of 0 leaves the running
// game as it was.
int Load_Game(int slot) {
    static SaveFile save;
    size_t size = 0;
    if (!Read_Save_Slot(slot, &save, &size)) return 0;
    bool extended = Is_Extended_Save(size);
    Apply_Members(save);
    Init_Monster_Cast();
    Apply_Tables(save, extended);
    Enter_Region(save.village);
    g_menu_running = 0;
    // These override what the enter function set.
    g_npc[HERO_SLOT].x = save.hero_x;
    g_npc[HERO_SLOT].y = save.hero_y;
    g_village = save.village;
    g_in_camp = save.in_camp;
    g_camp_allowed = save.camp_allowed;
    g_money = save.money;
    g_bat = save.bat;
    g_war = save.war;
    Reset_Play_Clock();
    g_saved_hours = save.play_hours;
    g_saved_minutes = save.play_minutes;
    // The three names must be in place before the reloads below; Load_Palette is handed g_pal_file
    // directly.
    Copy_Name(save.mim_file, g_mim_file);
    Copy_Name(save.map_file, g_map_file);
    Copy_Name(save.pal_file, g_pal_file);
    Reload_Map_Layers();
    Reload_Tile_Image();
    if (g_canvas) std::memset(g_canvas, 0, static_cast<size_t>(CANVAS_PITCH) * CANVAS_HEIGHT);
    Present_Canvas();
    Fade_Out_Palette();
    Load_Palette(g_pal_file);
    g_cursor_on = 1;
    g_game_loaded = 1;
    Log_Phase("load", "loaded", "slot", slot);
    return 1;
}

// The bytes are not validated here, so the village number is whatever the file holds. The slot's
// play time is left in g_saved_hours and g_saved_minutes, where the next peek overwrites it.
int Peek_Save_Slot(int slot) {
    static uint8_t bytes[SAVE_FILE_SIZE];
    long got = Read_Slot_Bytes(slot, bytes);
    if (got < 0) return PEEK_NONE;
    bool extended = Is_Extended_Save(static_cast<size_t>(got));
    g_saved_hours = extended ? Get_Save_Int(bytes, SAVE_AT_HOURS) : 0;
    g_saved_minutes = extended ? Get_Save_Int(bytes, SAVE_AT_MINUTES) : 0;
    return Get_Save_Int(bytes, SAVE_AT_VILLAGE);
}

// Being able to open the file is the whole test, so an empty or damaged file also counts as
// existing.
int Save_Slot_Exists(int slot) {
    char name[SAVE_SLOT_NAME_SIZE];
    Save_Slot_File_Name(slot, name, sizeof name);
    int handle = Open_File_Read(name);
    if (handle == FILE_HANDLE_ERROR) return 0;
    Close_File(handle);
    return 1;
}

void Run_Load_Screen(const uint8_t* background) {
    uint8_t* working = Load_Raw_Picture_New("Status\\Load00.BIT", SLOT_PANEL_SIZE, SLOT_PANEL_SIZE);
    uint8_t* clean = Load_Raw_Picture_New("Status\\Load00.BIT", SLOT_PANEL_SIZE, SLOT_PANEL_SIZE);
    // The lit panel is loaded with the screen; the outlines show the row.
    uint8_t* lit = Load_Raw_Picture_New("Status\\Load01.BIT", SLOT_PANEL_SIZE, SLOT_PANEL_SIZE);
    // A missing picture gives way to a zeroed panel, so the screen still opens.
    if (!working) working = static_cast<uint8_t*>(std::calloc(SLOT_PANEL_BYTES, 1));
    if (!clean) clean = static_cast<uint8_t*>(std::calloc(SLOT_PANEL_BYTES, 1));
    if (working && clean && g_canvas) {
        int loaded = -1;
        auto draw = [&] {
            if (background)
                Put_Block(Cx(0), Cy(0), RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, background);
            Put_Block(Cx(SLOT_PANEL_X), Cy(SLOT_PANEL_Y), SLOT_PANEL_SIZE, SLOT_PANEL_SIZE,
                      working);
        };
        // The panel with its rows, shadows and all, is the panel picture.
        draw();
        Draw_Save_Slot_List(SLOT_PANEL_X, SLOT_PANEL_Y, -1);
        // The finished panel is read back from the canvas, so later redraws copy one block instead
        // of drawing the slot list again.
        Get_Block(Cx(SLOT_PANEL_X), Cy(SLOT_PANEL_Y), SLOT_PANEL_SIZE, SLOT_PANEL_SIZE, clean);
        std::memcpy(working, clean, SLOT_PANEL_BYTES);
        Log_Phase("load_screen", "open");
        // Waits until the left button is up, so a press still held from before the screen opened
        // is not taken for a click on a row.
        do Read_Mouse();
        while (g_mouse_left);
        int last_x = g_mouse_x, last_y = g_mouse_y;
        while (true) {
            Read_Mouse();
            Read_Keyboard();
            if (g_key_escape) break;
            if (Slot_Pointer_Moved(&last_x, &last_y)) {
                std::memcpy(working, clean, SLOT_PANEL_BYTES);
                draw();
            }
            if (Slot_Click_Released()) {
                // A click off the rows or on a refused slot falls through to the cancel test, and
                // otherwise the loop goes on.
                int row = Slot_Row_Under_Pointer();
                if (row >= 0 && Try_Load_Row(row)) {
                    loaded = row;
                    break;
                }
                if (Over_Slot_Cancel()) break;
            }
            Finish_Slot_Frame();
        }
        // Escape and the button must be released before returning, or the caller could act on the
        // same press.
        while (g_key_escape || g_mouse_left) {
            Read_Mouse();
            Read_Keyboard();
        }
        Log_Phase("load_screen", "close", "slot", loaded);
    }
    // Stands outside the block above, so it runs after a load, after a cancel and when the screen
    // could not open.
    Revive_Hero_Forms();
    std::free(working);
    std::free(clean);
    std::free(lit);
}
