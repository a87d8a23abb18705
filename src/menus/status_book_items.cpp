// The items page of the status book and item use.
#include "menus/status_book_items.h"

#include <cstdio>

#include "field/debug_overlay.h"
#include "menus/equipment.h"
#include "menus/items.h"
#include "menus/monster_book.h"
#include "menus/status_book_stats.h"
#include "platform/input/input.h"
#include "platform/widgets/message_box.h"

namespace {

// Runs the items page as a modal loop and carries out the use of an item. The page is composed
// once into an image with its row texts, figures and equipment; when the pointer moves, the image
// is put back and the list bar drawn over it. Choosing another member or pressing Use rebuilds the
// list and composes the image again, so list, member and image stay in step. Use_Item does its own
// checks and asks before it changes anything.
constexpr int LIST_X = 144;
constexpr int LIST_Y = 156;
constexpr int LIST_WIDTH = 24;
constexpr int LIST_ROWS = 10;
constexpr int LIST_ORIGIN = 32;
constexpr int STATS_X = 366;
constexpr int STATS_Y = 190;
constexpr int EQUIPMENT_X = 144;
constexpr int EQUIPMENT_Y = 320;

// The watch value the monster book leaves on the developer's overlay.
constexpr int MONSTER_BOOK_WATCH = 100;

// Draws on the screen and reads the result back. The capture has to come last, and before a bar or
// lit button is drawn, or these would stay in the image.
void Compose_Page(uint8_t* image, ListBox* list, const BookPictures* pictures, int member) {
    Put_Page_Picture(pictures);
    // The page image always carries the rows' texts; the hover bar drawn
    // over it later leaves them in place.
    g_list_redraw = 1;
    Draw_List_Static(list, LIST_X, LIST_Y, LIST_WIDTH, LIST_ROWS);
    Draw_Member_Stats(STATS_X, STATS_Y, member, 1);
    Draw_Member_Equipment(EQUIPMENT_X, EQUIPMENT_Y, member);
    Capture_Page(image);
}

bool Pointer_Moved() { return g_mouse_x != g_mouse_prev_x || g_mouse_y != g_mouse_prev_y; }

}  // namespace

void Build_Item_List(ListBox* list, int member) {
    Init_List(list);
    Set_List_Origin(list, LIST_ORIGIN, LIST_ORIGIN);
    int ids[ITEM_LIST_MAX];
    int n = Item_List_Ids(member, ids, ITEM_LIST_MAX);
    for (int i = 0; i < n; ++i) {
        int id = ids[i];
        // The monster book shows 1 whatever its count is, in step with Use_Item, which opens it
        // even at count 0.
        int value = id == ITEM_MONSTER_BOOK ? 1 : g_inventory[id].count;
        Add_List_Item(list, g_item_table[id].name, value, id);
    }
}

int Use_Item(int* item, int member) {
    if (!item) return 0;
    // The range check on the id must come before the inventory and item table are indexed with it.
    const int id = *item;
    // Entry 0 is "no item": an empty list selects it, and it is never used.
    if (id <= ITEM_NONE || id >= ITEM_COUNT) return 0;
    CastRecord* record = Member_Record(member);
    if (!record) return 0;
    const bool book = g_inventory[id].item_id == ITEM_MONSTER_BOOK;
    if (g_inventory[id].count == 0 && !book) return 0;

    char question[64];
    // The precision limits the name to ITEM_NAME_SIZE bytes, so a name that fills its field
    // without a terminator is not read beyond it.
    std::snprintf(question, sizeof question, "使用道具 %.*s", ITEM_NAME_SIZE,
                  g_item_table[id].name);
    if (Confirm_Box(question, "是", "否") != 1) return 0;

    if (book) {
        g_debug_watch_dword = MONSTER_BOOK_WATCH;
        Show_Monster_Book();
    } else if (id < FIRST_TOOL_OR_EQUIPMENT) {
        Apply_Consumable(record, g_item_table[id]);
        // This is the one branch that takes an item from the inventory itself, and it does so
        // after the effect is applied.
        Take_From_Inventory(id);
    } else if (Is_Tool_Item(id)) {
        if (!Hold_Tool(record, id)) Message_Box("等級不足", "　確定　");
    } else if (Is_Ring_Item(id)) {
        Wear_Ring(record, id);
    }
    return 0;
}

int Run_Status_Items_Page(const uint8_t* background, BookPictures* pictures) {
    ListBox list{};
    int member = g_status_member;
    Build_Item_List(&list, member);
    uint8_t* image = Open_Book_Page(pictures);
    if (!image) return PAGE_CLOSE;
    Compose_Page(image, &list, pictures, member);
    Put_Page(background, image);

    // -1 means that no page button was hit. PAGE_CLOSE is 0, so the loop must test for less than 0
    // to let Close end it.
    int result = -1;
    int hover_tab = NO_TAB;
    while (!g_key_escape && result < 0) {
        Read_Mouse();
        Read_Keyboard();
        if (Pointer_Moved()) {
            Put_Page(background, image);
            Draw_List_Bar(&list, LIST_X, LIST_Y, LIST_WIDTH, LIST_ROWS);
            if (g_list_redraw) Compose_Page(image, &list, pictures, member);
        }
        if (g_mouse_left) {
            int chosen = Tab_Member(Tab_Under_Pointer());
            if (chosen != NO_MEMBER) {
                if (chosen != member) Build_Item_List(&list, chosen);
                member = chosen;
                Compose_Page(image, &list, pictures, member);
            }
            if (Over_Book_Button(BOOK_USE_BUTTON)) {
                Light_Book_Button(pictures, BOOK_USE_BUTTON);
                // The list's slots are item ids, so the selected slot is the item to use.
                int item = list.selected_slot;
                if (item != ITEM_NONE) Use_Item(&item, member);
                // Using an item can change its count or the member's figures, so both the list and
                // the image are made anew.
                Build_Item_List(&list, member);
                Compose_Page(image, &list, pictures, member);
            }
            result = Clicked_Book_Button(ITEMS_PAGE_BUTTONS);
        } else {
            hover_tab = Tab_Under_Pointer();
            Light_Hovered_Buttons(pictures, ITEMS_PAGE_BUTTONS);
        }
        Finish_Page_Frame(pictures, hover_tab, member);
    }
    return Close_Book_Page(image, member, result);
}
