// The shop: a full-screen menu over the field to buy the items a
// shopkeeper offers and sell what the party holds, for Gabi.
#pragma once

struct ListBox;

// Items the sell list offers: ids 1-197 but the hero's equipment 100-109,
// whenever the party holds at least one.
bool Item_Can_Be_Sold(int item_id);
// What the shop pays for an item: half its price, rounded toward zero.
int Sell_Price(int item_id);

// The buy list: every id of the blank-separated text (item name, price),
// shown by ascending id. Ids outside the item table are left out.
void Fill_Buy_List(ListBox* buy, const char* ids);
// The sell list: every sellable item the party holds (name, half price).
void Fill_Sell_List(ListBox* sell);
// One purchase of the item with its confirm box: refused without a word
// when the money does not reach the price or the count byte is full (255).
// A bought item joins the sell list. True when it took place.
bool Buy_Item(ListBox* sell, int item_id);
// One sale with its confirm box; the item leaves the sell list with its
// last piece. True when it took place.
bool Sell_Item(ListBox* sell, int item_id);

// "110 111 112": the ids on sale, separated by single blanks (at most 256).
// Runs until Escape or the right button; then the field's palette fades in
// over a black screen, and the next field draw shows the map again.
void Open_Shop(const char* ids);
