// Saving and the slot list.
#include "menus/save_screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/cast_table.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "field/run_log.h"
#include "host/host.h"
#include "menus/items.h"
#include "menus/load_screen.h"
#include "menus/play_clock.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"
#include "platform/util/strings.h"

// Copies the running game into a slot file and offers the ten player slots in a modal list. A save
// is either a fresh record, filled from the world globals and encoded, or, in camp, the stored
// snapshot with three blocks of variables replaced; both end as the same 6,496-byte buffer. The
// list reads each slot through Peek_Save_Slot, which leaves its answer partly in the carried play
// time, so the drawing code puts that time back. The screen draws the list once, keeps its pixels
// as a layer and composes later redraws from it. Panel and pointer positions are screen
// coordinates; the view origin is added only when drawing.
uint8_t g_slot_used[SAVE_SLOTS];
uint8_t g_camp_snapshot[SAVE_FILE_SIZE];
int32_t g_camp_snapshot_kept;

namespace {

constexpr int VILLAGE_TEXTS = 20;
constexpr const char* BLANK_VILLAGE = "                   ";
// Indexed by the stored VILLAGE; 5 and 13-19 are blank. Each text fills 19 columns with a
// double-width character counted as two: entry 0 has eight of them and three spaces, 16 + 3.
const char* const VILLAGE_TEXT[VILLAGE_TEXTS] = {
    "信仰社區–愛爾蘭   ", "碳礦社區–凱可比爾 ",  "觀光社區–西撒伊特 ",  "王城–拉可尼亞     ",
    "教練社區–蓋里斯   ", BLANK_VILLAGE,         "野營營地           ", "畜牧社區–艾可恩   ",
    "農夫社區–嘉爾提斯 ", "艾貝魯努斯         ", "吉普賽村–豪榭斯特 ",  "海濱社區–恩西艾樂 ",
    "信仰社區–比爾     ", BLANK_VILLAGE,         BLANK_VILLAGE,         BLANK_VILLAGE,
    BLANK_VILLAGE,        BLANK_VILLAGE,         BLANK_VILLAGE,         BLANK_VILLAGE,
};
constexpr const char* NO_RECORD = "- 無記錄 -";

// Row texts lie 57 + 24i below the panel's top; the columns of label,
// village and play time.
constexpr int LIST_FIRST_Y = 57;
constexpr int LIST_LABEL_X = 24;
constexpr int LIST_VILLAGE_X = 52;
constexpr int LIST_TIME_X = 231;

// The save screen's text layer: the block around the panel.
constexpr int TEXT_LAYER_X = 138;
// The layer spans 138-469 across and 58-389 down, so it holds the whole panel (170-469, 90-389)
// and with it every row text.
constexpr int TEXT_LAYER_Y = 58;
constexpr int TEXT_LAYER_SIZE = 332;
constexpr int TEXT_LAYER_BYTES = TEXT_LAYER_SIZE * TEXT_LAYER_SIZE;

// The outline of row i under the pointer: 262 wide at x 188, with these
// tops and heights.
constexpr int ROW_OUTLINE_X = 188;
constexpr int ROW_OUTLINE_WIDTH = 262;
// The tops are 23 to 25 pixels apart, so they cannot be computed from SLOT_ROW_STEP. Row 3, for
// example, reacts from y 213 but is outlined from 215.
constexpr int ROW_OUTLINE[SAVE_SLOTS][2] = {{142, 25}, {166, 25}, {190, 26}, {215, 24}, {238, 25},
                                            {262, 25}, {286, 26}, {311, 24}, {334, 25}, {358, 25}};
constexpr int CANCEL_OUTLINE_X = 388;
constexpr int CANCEL_OUTLINE_Y = 93;
constexpr int CANCEL_OUTLINE_WIDTH = 79;
constexpr int CANCEL_OUTLINE_HEIGHT = 22;

// Copies at most 39 characters, so the zeroed field always ends in a terminator, and the bytes
// after a short name are 0 rather than leftovers.
void Copy_Name(const char* from, char* to) {
    std::memset(to, 0, SAVE_NAME_SIZE);
    std::memcpy(to, from, strnlen(from, SAVE_NAME_SIZE - 1));
}

// Patches values straight into an encoded file. Entry 99 of FLAG lands at 1888 + 396 = 2284, the
// last four bytes before STORY, so n must not exceed the block's entries.
void Put_Vars(uint8_t* bytes, size_t at, const int32_t* values, int n) {
    for (int i = 0; i < n; ++i) Put_Save_Int(bytes, at + 4 * static_cast<size_t>(i), values[i]);
}

// Writes the 6,496 bytes through "VORNn.TMP", renamed over the slot.
void Write_Slot(int slot, const uint8_t* bytes) {
    char name[SAVE_SLOT_NAME_SIZE], temp[SAVE_SLOT_NAME_SIZE];
    Save_Slot_File_Name(slot, name, sizeof name);
    Copy_String(name, temp, sizeof temp);
    // Slot 3 is written as "VORN3.TMP" and then renamed to "VORN3.DAT"; the slot's own file is not
    // touched before the rename.
    Set_Extension(temp, sizeof temp, "TMP");
    if (!Write_File(temp, bytes, static_cast<long>(SAVE_FILE_SIZE))) {
        std::fprintf(stderr, "The game cannot be saved: %s cannot be written.\n", temp);
        host::file_remove(temp);
        return;
    }
    if (!host::file_rename(temp, name)) {
        std::fprintf(stderr, "The game cannot be saved: %s cannot be replaced.\n", name);
        host::file_remove(temp);
    }
}

// The snapshot file read whole, else the copy kept in memory; false with
// neither.
bool Get_Camp_Snapshot(uint8_t* bytes) {
    char name[SAVE_SLOT_NAME_SIZE];
    Save_Slot_File_Name(CAMP_SLOT, name, sizeof name);
    int handle = Open_File_Read(name);
    if (handle != FILE_HANDLE_ERROR) {
        long got = Read_File_Data(handle, bytes, SAVE_FILE_SIZE, static_cast<long>(SAVE_FILE_SIZE));
        Close_File(handle);
        // A short read falls through to the memory copy, which overwrites the whole buffer, so no
        // part of the file is mixed in. When the result is false the buffer may hold such a part
        // and must not be used.
        if (got == static_cast<long>(SAVE_FILE_SIZE)) return true;
    }
    if (!g_camp_snapshot_kept) return false;
    std::memcpy(bytes, g_camp_snapshot, SAVE_FILE_SIZE);
    return true;
}

// Canvas coordinates of a screen position.
int Cx(int x) { return x + g_view_x; }
int Cy(int y) { return y + g_view_y; }

// The shadow goes first, one pixel right and down, so that the text itself lies on top of it.
void Draw_Row_Text(int x, int y, int colour, const char* text) {
    Draw_Gdi_Text(Cx(x) + 1, Cy(y) + 1, SLOT_SHADOW_COLOUR, text, CANVAS_PITCH);
    Draw_Gdi_Text(Cx(x), Cy(y), colour, text, CANVAS_PITCH);
}

void Draw_Screen_Picture(const uint8_t* background) {
    if (background) Put_Block(Cx(0), Cy(0), RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, background);
}

}  // namespace

// The hit areas adjoin without gaps or overlap: a pointer at y 200 is in row 2, which starts at
// 141 + 48 = 189.
int Slot_Row_Under_Pointer() {
    for (int i = 0; i < SAVE_SLOTS; ++i)
        if (Mouse_In_Rect(SLOT_ROW_X, SLOT_ROW_Y + SLOT_ROW_STEP * i, SLOT_ROW_WIDTH,
                          SLOT_ROW_STEP))
            return i;
    return -1;
}

bool Over_Slot_Cancel() {
    return Mouse_In_Rect(SLOT_CANCEL_X, SLOT_CANCEL_Y, SLOT_CANCEL_WIDTH, SLOT_CANCEL_HEIGHT);
}

void Draw_Slot_Outlines() {
    int row = Slot_Row_Under_Pointer();
    if (row >= 0)
        Draw_Rect(Cx(ROW_OUTLINE_X), Cy(ROW_OUTLINE[row][0]), ROW_OUTLINE_WIDTH,
                  ROW_OUTLINE[row][1], SLOT_OUTLINE_COLOUR);
    if (Over_Slot_Cancel())
        Draw_Rect(Cx(CANCEL_OUTLINE_X), Cy(CANCEL_OUTLINE_Y), CANCEL_OUTLINE_WIDTH,
                  CANCEL_OUTLINE_HEIGHT, SLOT_CANCEL_OUTLINE_COLOUR);
}

const char* Village_Slot_Text(int32_t village) {
    // The number comes from a file, so it is checked before it indexes the table. A slot with an
    // unknown village still counts as used and shows a blank name.
    if (village < 0 || village >= VILLAGE_TEXTS) return BLANK_VILLAGE;
    return VILLAGE_TEXT[village];
}

// Expects g_play_hours and g_play_minutes to be up to date, as they are copied unchanged.
void Fill_Save_File(SaveFile* save) {
    std::memset(save, 0, sizeof *save);
    for (int i = 0; i < SAVE_MEMBERS; ++i) {
        const CastRecord& c = g_cast[i];
        SaveMember& m = save->members[i];
        m.level = c.level;
        m.hp_max = c.hp_max;
        m.hp = c.hp_max;  // a load starts every member at full HP and FP
        m.fp_max = c.fp_max;
        m.fp = c.fp_max;
        // Stored without sign: an attack of -1 would become 65535.
        m.attack = static_cast<uint16_t>(c.attack);
        m.power = static_cast<uint16_t>(c.power);
        m.exp = c.exp;
        m.exp_next = c.exp_next;
        m.down = c.down;
        m.tool_item = c.tool_item;
        m.armour_item = c.armour_item;
        m.ring_item = c.ring_item;
    }
    save->hero_x = g_npc[HERO_SLOT].x;
    save->hero_y = g_npc[HERO_SLOT].y;
    save->village = g_village;
    Copy_Name(g_mim_file, save->mim_file);
    Copy_Name(g_map_file, save->map_file);
    Copy_Name(g_pal_file, save->pal_file);
    // The sizes come from the record's arrays, so the world's arrays must have the same element
    // type and at least as many entries.
    std::memcpy(save->friends, g_friend, sizeof save->friends);
    std::memcpy(save->flag, g_flag, sizeof save->flag);
    std::memcpy(save->story, g_story, sizeof save->story);
    std::memcpy(save->items, g_items, sizeof save->items);
    for (int i = 0; i < SAVE_INVENTORY_ENTRIES; ++i) {
        save->inv_item[i] = g_inventory[i].item_id;
        save->inv_count[i] = g_inventory[i].count;
    }
    save->money = g_money;
    save->in_camp = g_in_camp;
    save->camp_allowed = g_camp_allowed;
    save->bat = g_bat;
    std::memcpy(save->chmon, g_chmon, sizeof save->chmon);
    std::memcpy(save->party, g_party, sizeof save->party);
    save->war = g_war;
    std::memcpy(save->mon, g_mon, sizeof save->mon);
    save->play_hours = g_play_hours;
    save->play_minutes = g_play_minutes;
}

bool Slot_Pointer_Moved(int* last_x, int* last_y) {
    // Compared before the new position is stored; the other way round no move would ever be seen.
    bool moved = g_mouse_x != *last_x || g_mouse_y != *last_y;
    *last_x = g_mouse_x;
    *last_y = g_mouse_y;
    return moved;
}

bool Slot_Click_Released() {
    if (!g_mouse_left) {
        Draw_Slot_Outlines();
        return false;
    }
    while (g_mouse_left) Read_Mouse();
    // The pointer position is now that of the last read, so a press on row 2 that is dragged to
    // row 5 and released there acts on row 5.
    return true;
}

void Finish_Slot_Frame() {
    Draw_Cursor(Cx(g_mouse_x), Cy(g_mouse_y), 1);
    Present_Canvas();
}

void Save_Game(int slot) {
    static uint8_t bytes[SAVE_FILE_SIZE];
    std::memset(bytes, 0, sizeof bytes);
    // In camp everything but the three blocks comes from the snapshot, including position,
    // members, money, inventory and play time. A save to the camp slot while g_in_camp is 0
    // records the world itself.
    if (g_in_camp) {
        // The snapshot with the camp's story: the party comes back where it
        // made camp.
        if (!Get_Camp_Snapshot(bytes)) {
            std::fprintf(stderr, "The game cannot be saved: the camp snapshot is missing.\n");
            // Leaves before any write, so the slot keeps its former contents.
            return;
        }
        Put_Vars(bytes, SAVE_AT_FLAG, g_flag, SAVE_VAR_ENTRIES);
        Put_Vars(bytes, SAVE_AT_STORY, g_story, SAVE_VAR_ENTRIES);
        Put_Vars(bytes, SAVE_AT_ITEMS, g_items, SAVE_VAR_ENTRIES);
    } else {
        // Must run before the record is filled, which copies the computed hours and minutes.
        Update_Play_Time();
        static SaveFile save;
        Fill_Save_File(&save);
        Encode_Save_File(save, bytes);
    }
    // The memory copy is made before the file is written, so it does not depend on the outcome of
    // the write.
    if (slot == CAMP_SLOT) {
        std::memcpy(g_camp_snapshot, bytes, SAVE_FILE_SIZE);
        g_camp_snapshot_kept = 1;
    }
    Write_Slot(slot, bytes);
}

void Draw_Save_Slot_List(int x, int y, int highlighted) {
    // Each peek below overwrites these two, and the play clock adds them to the running time.
    // Without the restore at the end the game would continue with the time of the last slot looked
    // at.
    int32_t carried_hours = g_saved_hours, carried_minutes = g_saved_minutes;
    for (int i = 0; i < SAVE_SLOTS; ++i) {
        int row_y = y + LIST_FIRST_Y + SLOT_ROW_STEP * i;
        int colour = i == highlighted ? SLOT_LIT_COLOUR : SLOT_TEXT_COLOUR;
        char label[8];
        // Slots count from 0 but are shown from 1: slot 0 reads " 1" and slot 9 reads "10".
        std::snprintf(label, sizeof label, "%2d", i + 1);
        Draw_Row_Text(x + LIST_LABEL_X, row_y, colour, label);
        int village = Peek_Save_Slot(i);
        // 255 is the answer for a file that cannot be opened.
        g_slot_used[i] = village != 255;
        if (!g_slot_used[i]) {
            Draw_Row_Text(x + LIST_VILLAGE_X, row_y, colour, NO_RECORD);
            continue;
        }
        char time[PLAY_TIME_TEXT_SIZE];
        // Uses the time that the peek of this same slot has just set, so no other peek may come
        // between.
        Format_Play_Time(time, sizeof time, g_saved_hours, g_saved_minutes, true);
        Draw_Row_Text(x + LIST_VILLAGE_X, row_y, colour, Village_Slot_Text(village));
        Draw_Row_Text(x + LIST_TIME_X, row_y, colour, time);
    }
    g_saved_hours = carried_hours;
    g_saved_minutes = carried_minutes;
}

void Run_Save_Screen(const uint8_t* background) {
    uint8_t* working = Load_Raw_Picture_New("Status\\Save00.BIT", SLOT_PANEL_SIZE, SLOT_PANEL_SIZE);
    uint8_t* clean = Load_Raw_Picture_New("Status\\Save00.BIT", SLOT_PANEL_SIZE, SLOT_PANEL_SIZE);
    // The lit panel is loaded with the screen; the outlines show the row.
    uint8_t* lit = Load_Raw_Picture_New("Status\\Save01.BIT", SLOT_PANEL_SIZE, SLOT_PANEL_SIZE);
    uint8_t* text = static_cast<uint8_t*>(std::calloc(TEXT_LAYER_BYTES, 1));
    // A missing picture gives a zero-filled panel, and the screen still works.
    if (!working) working = static_cast<uint8_t*>(std::calloc(SLOT_PANEL_BYTES, 1));
    if (!clean) clean = static_cast<uint8_t*>(std::calloc(SLOT_PANEL_BYTES, 1));
    // Without memory or a canvas the screen does not open and nothing is saved.
    if (working && clean && text && g_canvas) {
        Draw_Screen_Picture(background);
        Draw_Save_Slot_List(SLOT_PANEL_X, SLOT_PANEL_Y, -1);
        // Taken right after the list is drawn; later redraws reuse these pixels instead of opening
        // ten files again.
        Get_Block(Cx(TEXT_LAYER_X), Cy(TEXT_LAYER_Y), TEXT_LAYER_SIZE, TEXT_LAYER_SIZE, text);
        char palette[FILE_NAME_SIZE];
        // Copied before the panel's palette is loaded, so that the palette in use on entry can be
        // loaded again on leaving.
        Copy_String(g_pal_file, palette, sizeof palette);
        Load_Palette("Status\\Save00.COL");
        auto draw = [&] {
            Draw_Screen_Picture(background);
            Put_Block(Cx(SLOT_PANEL_X), Cy(SLOT_PANEL_Y), SLOT_PANEL_SIZE, SLOT_PANEL_SIZE,
                      working);
            // Over the black background only the row texts show.
            Put_Block_Key(Cx(TEXT_LAYER_X), Cy(TEXT_LAYER_Y), TEXT_LAYER_SIZE, TEXT_LAYER_SIZE,
                          text);
        };
        draw();
        int saved = -1;
        Log_Phase("save_screen", "open");
        // Waits for the press that opened the screen to end; a button still held would otherwise
        // count as a click or leave at once.
        do {
            Read_Mouse();
            Read_Keyboard();
        } while (g_mouse_left || g_mouse_right || g_key_enter);
        int last_x = g_mouse_x, last_y = g_mouse_y;
        while (true) {
            Read_Mouse();
            Read_Keyboard();
            if (g_key_escape || g_mouse_right) break;
            // The redraw wipes the outline at the old pointer position, so it has to come before
            // Slot_Click_Released draws the new one.
            if (Slot_Pointer_Moved(&last_x, &last_y)) {
                std::memcpy(working, clean, SLOT_PANEL_BYTES);
                draw();
            }
            if (Slot_Click_Released()) {
                int row = Slot_Row_Under_Pointer();
                if (row >= 0) {
                    Save_Game(row);  // used or not, without a question
                    saved = row;
                    break;
                }
                // A release on neither a row nor the button changes nothing, and the loop goes on.
                if (Over_Slot_Cancel()) break;
            }
            Finish_Slot_Frame();
        }
        // Waits until the press that closed the screen is over, so that the caller does not see it
        // as its own.
        while (g_key_escape || g_mouse_left || g_mouse_right) {
            Read_Mouse();
            Read_Keyboard();
        }
        Draw_Screen_Picture(background);
        Present_Canvas();
        Load_Palette(palette);
        // Logs -1 when the player left without clicking a row.
        Log_Phase("save_screen", "close", "slot", saved);
    }
    // Outside the condition, so buffers are also released when only some could be allocated; free
    // accepts null.
    std::free(working);
    std::free(clean);
    std::free(lit);
    std::free(text);
}
