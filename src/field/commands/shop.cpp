// The shop.
#include "field/commands/shop.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "field/commands/map_commands.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/run_log.h"
#include "menus/items.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"
#include "platform/util/strings.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/message_box.h"
#include "shell/shell.h"

namespace {

constexpr int SELLABLE_FIRST = 1;
constexpr int SELLABLE_LAST = 197;
constexpr int EQUIPMENT_FIRST = 100;
constexpr int EQUIPMENT_LAST = 109;
constexpr int SHOP_IDS_MAX = 256;

constexpr int LIST_WIDTH = 25;
constexpr int LIST_ROWS = 8;
constexpr int TEXT_LINE_SIZE = 128;
constexpr int COLOUR_HOT = 255;
constexpr int COLOUR_COLD = 4;
constexpr int MONEY_X = 456;
constexpr int MONEY_Y = 350;
constexpr int INFO_X = 112;
constexpr int COUNT_X = 512;
constexpr int INFO_Y = 380;

// One side of the shop: its list and where it lies. The hover rectangle is
// in screen coordinates, the rest in canvas coordinates.
struct ShopSide {
    int list_x, list_y;
    // Screen coordinates are 32 less than canvas ones: the buy side's hover_y 182 is canvas row
    // 214, the top of its list. The title strip above it therefore does not light the side.
    int hover_x, hover_y, hover_w, hover_h;
    int frame_x, frame_y;
    int title_x, title_y;
    const char* title;
    // Serves as snprintf's format, so it must hold one %s and no other conversion.
    const char* question;  // the confirm box's text, the item's name in %s
};

const ShopSide BUY_SIDE = {130, 214, 96, 182, 204, 128, 130, 193, 134, 196, "買入", "買入 %s ？"};
const ShopSide SELL_SIDE = {352, 214, 318, 182, 200, 128, 352, 193, 356, 196, "賣出", "賣出 %s ？"};
constexpr int FRAME_W = 221;
constexpr int FRAME_H = 20;
const char* const CANCEL_LABEL = "取消";

void Poll_Once() {
    Read_Keyboard();
    Read_Mouse();
    Pump_Message();
}

void Wait_Enter_And_Buttons_Up() {
    while (g_key_enter || g_mouse_left || g_mouse_right) Poll_Once();
}

// Reads the blank-separated ids in the given order; returns how many.
int Read_Shop_Ids(const char* text, int* ids, int capacity) {
    // Each blank ends one id, so a blank at the end of the text adds none: "110 111 " gives two
    // ids. A null text gives none.
    int n = 0;
    const char* p = text;
    while (p && *p && n < capacity) {
        ids[n++] = static_cast<int>(Text_To_Int(p));
        while (*p && *p != ' ') ++p;
        if (*p == ' ') ++p;
    }
    return n;
}

// Guards the indexing of both g_item_table and g_inventory, since ids come from script text.
bool Valid_Item(int id) { return id >= 0 && id < ITEM_COUNT; }

void Draw_Text(int x, int y, int colour, const char* text) {
    Draw_Gdi_Text(x, y, colour, text, g_canvas_pitch);
}

// The side's frame and title, lit while the mouse lies over the side; and
// then the hovered item's description and how many the party holds.
void Draw_Side(const ShopSide& side, const ListBox& list) {
    bool over = Mouse_In_Rect(side.hover_x, side.hover_y, side.hover_w, side.hover_h);
    int colour = over ? COLOUR_HOT : COLOUR_COLD;
    Draw_Rect(side.frame_x, side.frame_y, FRAME_W, FRAME_H, colour);
    Draw_Text(side.title_x, side.title_y, colour, side.title);
    // The slot number is used directly as the item id, and 0 means that no item is selected.
    int k = list.selected_slot;
    if (!over || k == 0 || !Valid_Item(k)) return;
    Draw_Text(INFO_X, INFO_Y, COLOUR_COLD, g_item_table[k].info);
    char line[TEXT_LINE_SIZE];
    std::snprintf(line, sizeof line, "有 %3d 個道具", g_inventory[k].count);
    Draw_Text(COUNT_X, INFO_Y, COLOUR_COLD, line);
}

bool Confirm(const ShopSide& side, int item_id) {
    char question[TEXT_LINE_SIZE];
    std::snprintf(question, sizeof question, side.question, g_item_table[item_id].name);
    return Confirm_Box(question, side.title, CANCEL_LABEL) == 1;
}

// The whole picture is rebuilt in each frame. The lists are drawn before the sides because
// Draw_Side reads their selected slot, and the cursor comes last so that it lies on top.
void Run_Shop_Frame(const uint8_t* background, ListBox* buy, ListBox* sell) {
    g_cursor_on = 1;
    Put_Block(32, 32, RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT, background);
    int b = Draw_List(buy, BUY_SIDE.list_x, BUY_SIDE.list_y, LIST_WIDTH, LIST_ROWS);
    int s = Draw_List(sell, SELL_SIDE.list_x, SELL_SIDE.list_y, LIST_WIDTH, LIST_ROWS);
    char money[TEXT_LINE_SIZE];
    std::snprintf(money, sizeof money, "%9d Gabi", g_money);
    // Drawn before the trades below, so a changed sum shows from the next frame on.
    Draw_Text(MONEY_X, MONEY_Y, COLOUR_COLD, money);
    Draw_Side(BUY_SIDE, *buy);
    Draw_Side(SELL_SIDE, *sell);
    // Both trades get the sell list: a purchase can add a line to it and a sale can remove one,
    // while the goods on offer stay as they were filled.
    if (b != 0 && buy->selected_slot != 0) Buy_Item(sell, buy->selected_slot);
    if (s != 0 && sell->selected_slot != 0) Sell_Item(sell, sell->selected_slot);
    Draw_Cursor(g_mouse_x + 32, g_mouse_y + 32, 1);
    Present_Canvas();
    Poll_Once();
}

}  // namespace

bool Item_Can_Be_Sold(int item_id) {
    if (item_id < SELLABLE_FIRST || item_id > SELLABLE_LAST) return false;
    return item_id < EQUIPMENT_FIRST || item_id > EQUIPMENT_LAST;
}

// Integer division drops the half: a price of 25 pays 12. An id outside the table pays 0.
int Sell_Price(int item_id) { return Valid_Item(item_id) ? g_item_table[item_id].price / 2 : 0; }

// The price given here is only for the list; Buy_Item charges the one in the item table.
void Fill_Buy_List(ListBox* buy, const char* ids) {
    int on_sale[SHOP_IDS_MAX];
    int count = Read_Shop_Ids(ids, on_sale, SHOP_IDS_MAX);
    for (int i = 0; i < count; ++i) {
        int k = on_sale[i];
        if (Valid_Item(k)) Add_List_Item(buy, g_item_table[k].name, g_item_table[k].price, k);
    }
}

void Fill_Sell_List(ListBox* sell) {
    for (int k = SELLABLE_FIRST; k <= SELLABLE_LAST; ++k)
        if (Item_Can_Be_Sold(k) && g_inventory[k].count != 0)
            Add_List_Item(sell, g_item_table[k].name, Sell_Price(k), k);
}

// The refusals come before the confirm box, so the player is never asked about a purchase that
// cannot take place. Money equal to the price is enough and leaves 0.
bool Buy_Item(ListBox* sell, int k) {
    if (!Valid_Item(k)) return false;
    const ItemRec& item = g_item_table[k];
    // Too little money, or a count byte already full: nothing happens.
    if (g_money < item.price || g_inventory[k].count >= ITEM_COUNT_MAX) return false;
    if (!Confirm(BUY_SIDE, k)) return false;
    g_money -= item.price;
    g_inventory[k].count += 1;
    // Reached for every piece bought, also when the item is already listed. An item such as 105 is
    // bought but never joins the list.
    if (Item_Can_Be_Sold(k)) Add_List_Item(sell, item.name, Sell_Price(k), k);
    return true;
}

// Item_Can_Be_Sold is not tested here; the rule is kept by Fill_Sell_List and Buy_Item, which test
// it before they add a line. Any new code that fills the list must do the same.
bool Sell_Item(ListBox* sell, int k) {
    // A count of 0 must be refused, as taking one from the byte would wrap it to 255.
    if (!Valid_Item(k) || g_inventory[k].count == 0) return false;
    if (!Confirm(SELL_SIDE, k)) return false;
    g_money += Sell_Price(k);
    g_inventory[k].count -= 1;
    if (g_inventory[k].count == 0) Remove_List_Item(sell, k);
    return true;
}

void Open_Shop(const char* ids) {
    if (!g_canvas || !g_screen_block) return;
    // The field's picture is wiped and the black screen shown before the palette changes, so the
    // field never appears in the shop's colours.
    std::memset(g_canvas, 0, static_cast<size_t>(CANVAS_PITCH) * CANVAS_HEIGHT);
    Present_Canvas();
    // Without its picture the shop runs on a black screen.
    uint8_t* background =
        Load_Raw_Picture_New("Status\\Shop.BIT", RAW_SCREEN_WIDTH, RAW_SCREEN_HEIGHT);
    if (!background) background = static_cast<uint8_t*>(std::calloc(RAW_SCREEN_BYTES, 1));
    // Reached only when the blank picture cannot be allocated either; the palette is still the
    // field's at this point.
    if (!background) return;
    Fade_In_Palette("Status\\Shop.COL");
    Log_Phase("shop", "open");
    // The press that led into the shop must be released first, or the first frame could take it
    // for a choice in a list.
    Wait_Enter_And_Buttons_Up();

    ListBox buy{}, sell{};
    Init_List(&buy);
    Init_List(&sell);
    Fill_Buy_List(&buy, ids);
    Fill_Sell_List(&sell);

    while (!g_key_escape && !g_mouse_right) Run_Shop_Frame(background, &buy, &sell);

    // Waits out the right button that may have closed the shop, so that the click does not carry
    // on into the field.
    Wait_Enter_And_Buttons_Up();
    std::free(background);
    // Cleared and presented before the map palette fades in, so the shop's picture is never seen
    // in the map's colours.
    std::memset(g_screen_block, 0, SCREEN_BLOCK_SIZE);
    Present_Canvas();
    Fade_In_Map_Pal();
    Log_Phase("shop", "close");
}
