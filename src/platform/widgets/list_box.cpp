/*
 * All list variants run through one routine that tests the mouse, moves the scroll position and
 * then draws the rows, so a scroll reaches the rows in the same call. The kind selects the drawing
 * surface, which button state counts, and whether clicks and scrolling are allowed. Hover, scroll
 * and press state stay in the ListBox between calls, so it must be initialised before entries are
 * added or drawn. A click is taken back at the end when the hovered row turns out to show no
 * entry.
 */
#include "platform/widgets/list_box.h"

#include <cstdio>

#include "platform/display/canvas.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"

uint8_t g_list_redraw;

namespace {

enum ListKind { LIST_PLAIN8, LIST_BAR8, LIST_STATIC8, LIST_HC, LIST_HC_PLAIN };

constexpr int HOT = 255;
constexpr int COLD = 4;
constexpr int ROW_TEXT = 8;
constexpr int BAR_MARK = 9;
constexpr uint16_t HOT16 = 0xFFFF;
constexpr uint16_t COLD16 = 13039;
const char k_arrow_up[] = {0x1E, 0};
const char k_arrow_down[] = {0x1F, 0};

bool Is16(ListKind kind) { return kind == LIST_HC || kind == LIST_HC_PLAIN; }

void Outline(ListKind kind, int x, int y, int w, int h, bool hot) {
    if (Is16(kind)) {
        Draw_Rect16(x, y, w, h, hot ? HOT : COLD);
    } else {
        Draw_Rect(x, y, w, h, hot ? HOT : COLD);
    }
}

// The bar and static kinds get no glyph; their arrows consist of the box alone.
void Arrow(ListKind kind, int x, int y, const char* glyph, bool hot) {
    if (Is16(kind)) {
        Draw_Gdi_Text16(x, y, hot ? HOT16 : COLD16, glyph);
    } else if (kind == LIST_PLAIN8) {
        Draw_Gdi_Text(x, y, hot ? HOT : COLD, glyph, g_canvas_pitch);
    }
}

// A 16-bit entry whose value falls to 0 vanishes without being removed, but count still includes
// it.
bool Shown(const ListBox* list, ListKind kind, int slot) {
    if (!list->texts[slot]) return false;
    return !Is16(kind) || list->values[slot] != 0;
}

// The padding is a minimum, so a longer text pushes the value right and only cap cuts it. At w =
// 24 the name gives up a column to make 19 + 1 + 4 = 24 characters.
void Format_Row(char* out, size_t cap, ListKind kind, const char* text, int value, int w) {
    if (Is16(kind)) {
        std::snprintf(out, cap, "%-20s %3d", text, value);
    } else if (w < 24) {
        std::snprintf(out, cap, "%-20s", text);
    } else if (w == 24) {
        std::snprintf(out, cap, "%-19s %4d", text, value);
    } else {
        std::snprintf(out, cap, "%-20s %4d", text, value);
    }
}

// The rows: from the scroll position, up to n entries; the hovered one's
// slot becomes the selection. Returns whether the hovered row shows one.
bool Draw_Rows(ListBox* list, ListKind kind, int x, int y, int w, int n) {
    int slot = 0;
    if (Is16(kind)) {
        slot = list->scroll_top;
    } else {
        // Skip scroll_top filled slots.
        for (int skipped = 0; slot < LIST_SLOTS; ++slot) {
            if (!Shown(list, kind, slot)) continue;
            // With slots 0, 2 and 5 filled and scroll_top 1, slot 0 is passed over and the walk
            // stops at slot 2.
            if (skipped == list->scroll_top) break;
            ++skipped;
        }
    }
    bool hovered_shown = false;
    // Entries above the view count towards the limit in the 8-bit kinds. The 16-bit kinds start at
    // 0 and rely on the slot bound to end the walk.
    int ordinal = Is16(kind) ? 0 : list->scroll_top;
    for (int k = 0; k < n && slot >= 0 && slot < LIST_SLOTS && ordinal < list->count; ++slot) {
        if (!Shown(list, kind, slot)) continue;
        // hover_row outlives the mouse leaving the list, so the last hovered row stays highlighted
        // and selected.
        bool hovered = k == list->hover_row;
        if (hovered) {
            list->selected_slot = slot;
            hovered_shown = true;
        }
        char row[320];
        Format_Row(row, sizeof row, kind, list->texts[slot], list->values[slot], w);
        int rx = x + 2, ry = y + 2 + 16 * k;
        switch (kind) {
            case LIST_PLAIN8:
                Draw_Gdi_Text(rx, ry, hovered ? HOT : ROW_TEXT, row, g_canvas_pitch);
                break;
            case LIST_BAR8:
                if (hovered) {
                    Draw_Rect(rx, ry, 8 * w, 16, BAR_MARK);
                } else if (g_list_redraw) {
                    Draw_Gdi_Text(rx, ry, ROW_TEXT, row, g_canvas_pitch);
                }
                break;
            case LIST_STATIC8:
                if (g_list_redraw) Draw_Gdi_Text(rx, ry, ROW_TEXT, row, g_canvas_pitch);
                break;
            case LIST_HC:
            case LIST_HC_PLAIN:
                Draw_Gdi_Text16(rx, ry, hovered ? HOT16 : COLD16, row);
                break;
        }
        ++k;
        ++ordinal;
    }
    return hovered_shown;
}

int Run_List(ListBox* list, ListKind kind, int x, int y, int w, int n) {
    if (!list || n <= 0) return 0;
    ListMetrics m = List_Metrics(list->count, n);
    list->selected_slot = 0;
    // A view reaching past the end returns to the top, which covers a list that has shrunk: count
    // 5 with n 8 always gives 0.
    if (list->scroll_top + n > list->count) list->scroll_top = 0;

    const bool sixteen = Is16(kind);
    // The tests below subtract about 32 to turn canvas into mouse coordinates. For the 16-bit
    // kinds the offset of 32 cancels that, since they already use screen coordinates.
    const int ox = sixteen ? 32 : list->origin_x;
    const int oy = sixteen ? 32 : list->origin_y;
    // The 16-bit lists act on the release, the 8-bit ones while held.
    const bool button = sixteen ? g_mouse_left_click != 0 : g_mouse_left != 0;
    const bool clicks = kind != LIST_STATIC8;
    const bool scrolls = kind != LIST_STATIC8 && kind != LIST_HC_PLAIN;
    int clicked = 0;

    // The list area.
    if (Mouse_In_Rect(x + ox - 32, y + oy - 30, 8 * w + 4, 16 * n)) {
        for (int r = 0; r < n; ++r) {
            if (Mouse_In_Rect(x + ox - 30, y + oy + 16 * r - 30, 8 * w, 16)) {
                list->hover_row = r;
                break;
            }
        }
        Outline(kind, x, y, 8 * w + 4, 16 * n + 4, true);
        if (clicks) {
            // Row 2 with scroll_top 3 gives 6. pressed stays 1 through the press, so an 8-bit list
            // reports a held button on every call.
            if (button && list->pressed == 1) clicked = list->hover_row + list->scroll_top + 1;
            if (!button) list->pressed = 1;
        }
    } else {
        // Holding the button outside disarms the list, so dragging it in clicks nothing until a
        // call has seen it up.
        if (clicks) list->pressed = button ? 0 : 1;
        Outline(kind, x, y, 8 * w + 4, 16 * n + 4, false);
    }

    if (kind != LIST_HC_PLAIN) {
        const int bar_x = x + 8 * w;
        // The track and its thumb.
        bool in_track = Mouse_In_Rect(bar_x + ox - 27, y + oy - 15, 16, m.track);
        if (in_track && scrolls && button && list->count > n) {
            // unit is 0 once count exceeds the track height; the fallback avoids dividing by it.
            int step = m.unit > 0 ? m.unit : 1;
            // Centres the thumb on the mouse: with 20 entries in 10 rows, unit is 6 and thumb 66,
            // so 63 pixels down the track gives (63 - 33) / 6 = 5.
            int top = (g_mouse_y - (y + oy - 15) - m.thumb / 2) / step;
            if (top > list->count - n) top = list->count - n;
            if (top < 0) top = 0;
            list->scroll_top = top;
            if (kind == LIST_BAR8) g_list_redraw = 1;
        }
        Outline(kind, bar_x + 5, y + 17, 16, m.track, in_track);
        // Drawn before the arrows are handled, so an arrow's step shows in the rows now and in the
        // thumb on the next call.
        Outline(kind, bar_x + 7, y + 19 + m.unit * list->scroll_top, 12, m.thumb, in_track);

        // The up arrow.
        bool in_up = Mouse_In_Rect(bar_x + ox - 27, y + oy - 32, 16, 16);
        bool up_pressed = in_up && scrolls && button;
        if (kind == LIST_BAR8 && up_pressed) {
            Draw_Rect(bar_x + 5, y, 16, 16, BAR_MARK);
        } else {
            Outline(kind, bar_x + 5, y, 16, 16, in_up);
        }
        Arrow(kind, bar_x + 9, y, k_arrow_up, in_up);
        if (up_pressed && list->scroll_top > 0) {
            --list->scroll_top;
            if (kind == LIST_BAR8) g_list_redraw = 1;
        }

        // The down arrow.
        bool in_down = Mouse_In_Rect(bar_x + ox - 27, y + 16 * n + oy - 44, 16, 16);
        Outline(kind, bar_x + 5, y + 16 * n - 12, 16, 16, in_down);
        Arrow(kind, bar_x + 9, y + 16 * n - 12, k_arrow_down, in_down);
        if (in_down && scrolls && button && list->scroll_top < list->count - n) {
            ++list->scroll_top;
            if (kind == LIST_BAR8) g_list_redraw = 1;
        }
    }

    bool hovered_shown = Draw_Rows(list, kind, x, y, w, n);
    if (!hovered_shown) clicked = 0;  // an empty row selects nothing
    // An empty list leaves -1 here, which matches no row until the mouse is next over one.
    if (list->hover_row >= list->count) list->hover_row = list->count - 1;
    if (kind == LIST_STATIC8) {
        g_list_redraw = 0;
        return 0;
    }
    return clicked;
}

// Counting afresh keeps count right when a filled slot is overwritten or given a null text.
void Recount(ListBox* list) {
    int n = 0;
    for (const char* t : list->texts) n += t != nullptr;
    list->count = n;
}

}  // namespace

ListMetrics List_Metrics(int count, int rows) {
    ListMetrics m;
    m.track = 16 * rows - 30;
    m.unit = count != 0 ? m.track / count : m.track;
    // For 20 entries in 10 rows: track 130, unit 6, thumb 130 - 60 - 4 = 66.
    m.thumb = m.track + (rows - count) * m.unit - 4;
    if (m.thumb > m.track - 4) m.thumb = m.track - 4;
    // A list shorter than its view would step too far: 4 entries in 10 rows bring unit down from
    // 32 to 13.
    if (m.unit * rows > m.track && rows > 0) m.unit = m.track / rows;
    return m;
}

// values keep their old contents, which is harmless because they are read only for slots that hold
// a text.
void Init_List(ListBox* list) {
    if (!list) return;
    list->origin_x = list->origin_y = 0;
    list->unused_a = list->unused_b = 0;
    list->count = list->hover_row = list->scroll_top = list->pressed = 0;
    for (const char*& t : list->texts) t = nullptr;
}

void Set_List_Origin(ListBox* list, int x, int y) {
    if (!list) return;
    list->origin_x = x;
    list->origin_y = y;
}

void Add_List_Item(ListBox* list, const char* text, int value, int slot) {
    if (!list || slot < 0 || slot >= LIST_SLOTS) return;
    // Only the pointer is kept, so the text must outlive the entry.
    list->texts[slot] = text;
    list->values[slot] = value;
    Recount(list);
}

void Remove_List_Item(ListBox* list, int slot) {
    if (!list || slot < 0 || slot >= LIST_SLOTS) return;
    --list->count;
    list->texts[slot] = nullptr;
}

int Draw_List(ListBox* list, int x, int y, int width, int rows) {
    return Run_List(list, LIST_PLAIN8, x, y, width, rows);
}
int Draw_List_Bar(ListBox* list, int x, int y, int width, int rows) {
    return Run_List(list, LIST_BAR8, x, y, width, rows);
}
int Draw_List_Static(ListBox* list, int x, int y, int width, int rows) {
    return Run_List(list, LIST_STATIC8, x, y, width, rows);
}

void Init_List_Hc(ListBox* list) { Init_List(list); }
void Add_List_Item_Hc(ListBox* list, const char* text, int value, int slot) {
    Add_List_Item(list, text, value, slot);
}
void Remove_List_Item_Hc(ListBox* list, int slot) { Remove_List_Item(list, slot); }
int Draw_List_Hc(ListBox* list, int x, int y, int width, int rows) {
    return Run_List(list, LIST_HC, x, y, width, rows);
}
// This kind skips the scroll bar, so nothing here advances scroll_top.
int Draw_List_Hc_Plain(ListBox* list, int x, int y, int width, int rows) {
    return Run_List(list, LIST_HC_PLAIN, x, y, width, rows);
}
