// List boxes: a scrollable list of text entries with values, drawn and
// operated by one call per frame from its owner's loop. Three 8-bit
// variants on the canvas (the shop, the travel menu, the status book) and
// two 16-bit ones in the back buffer (the battle's item and move menus).
//
// Entries are shown in slot order, empty slots skipped; callers use the
// slot as the entry's key. Width is in characters of 8 pixels, rows in
// lines of 16. The draw calls return the clicked position, hover row +
// scroll_top + 1, or 0 when nothing was clicked (a press on a row that
// shows no entry clicks nothing).
#pragma once

#include <cstdint>

constexpr int LIST_SLOTS = 256;

struct ListBox {
    int32_t origin_x;  // added to the 8-bit list's hit tests
    int32_t origin_y;
    int32_t unused_a;
    int32_t count;  // slots that hold a text
    int32_t hover_row;
    int32_t scroll_top;     // 8-bit: ordinal among the filled slots; 16-bit: slot
    int32_t selected_slot;  // the slot shown in the hovered row, 0 when none
    int32_t pressed;        // 1 when the left button was up at the last call
    const char* texts[LIST_SLOTS];
    int32_t values[LIST_SLOTS];
    int32_t unused_b;
};

// Set by the status-book variant whenever it scrolls; while set the
// status-book variants draw their row texts. The static variant clears it.
extern uint8_t g_list_redraw;

// The scroll bar of a list of n rows: track height, step per entry and
// thumb height.
struct ListMetrics {
    int track;
    int unit;
    int thumb;
};
ListMetrics List_Metrics(int count, int rows);

void Init_List(ListBox* list);
void Set_List_Origin(ListBox* list, int x, int y);
void Add_List_Item(ListBox* list, const char* text, int value, int slot);
// Callers keep to filled slots; an empty one lowers count all the same.
void Remove_List_Item(ListBox* list, int slot);

int Draw_List(ListBox* list, int x, int y, int width, int rows);
// The status-book variant: boxed arrows, the hovered row outlined, texts
// drawn only while g_list_redraw is set.
int Draw_List_Bar(ListBox* list, int x, int y, int width, int rows);
// Hover only; returns 0 and clears g_list_redraw.
int Draw_List_Static(ListBox* list, int x, int y, int width, int rows);

void Init_List_Hc(ListBox* list);
void Add_List_Item_Hc(ListBox* list, const char* text, int value, int slot);
void Remove_List_Item_Hc(ListBox* list, int slot);
// Screen coordinates in the 16-bit back buffer; acting on the left click
// (the release) of Read_Mouse_Clicks. Entries of value 0 are not shown.
int Draw_List_Hc(ListBox* list, int x, int y, int width, int rows);
int Draw_List_Hc_Plain(ListBox* list, int x, int y, int width, int rows);
