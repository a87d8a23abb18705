// The items page of the status book: the list of what the party carries for
// the chosen member, item use on that member, and the member's figures and
// equipment.
#pragma once

#include "menus/status_book.h"
#include "platform/widgets/list_box.h"

// The page's buttons below Use, in book positions.
constexpr BookButton ITEMS_PAGE_BUTTONS[BOOK_PAGE_BUTTONS] = {
    {327, 170, PAGE_PARTY}, {327, 210, PAGE_STATS}, {327, 250, PAGE_CLOSE}};

// Modal; the next page (0 close, 2 party, 3 statistics).
int Run_Status_Items_Page(const uint8_t* background, BookPictures* pictures);
// The list of the member (0-7): slots are item ids, values the counts, in
// ascending id order; its hit origin is (32, 32).
void Build_Item_List(ListBox* list, int member);
// Asks, then uses the item on the member: food and medicine change the
// member's figures, bells and controllers go into the tool slot (when the
// member's level allows), rings into the ring slot, the monster book opens.
// Item 0 and an item none of which is held do nothing. Always 0.
int Use_Item(int* item, int member);
