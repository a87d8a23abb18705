// The shop: a full-screen menu over the field to buy the items a
// shopkeeper offers and sell what the party holds, for Gabi.
#pragma once

// Items the sell list offers: ids 1-197 but the hero's equipment 100-109,
// whenever the party holds at least one.
bool Item_Can_Be_Sold(int item_id);
// What the shop pays for an item: half its price, rounded toward zero.
int Sell_Price(int item_id);

// "110 111 112": the ids on sale, separated by single blanks (at most 256).
// Runs until Escape or the right button; then the field's palette fades in
// over a black screen, and the next field draw shows the map again.
void Open_Shop(const char* ids);
