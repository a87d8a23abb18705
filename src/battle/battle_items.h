// The Item command: a carried item from a list, a party fighter to use it
// on, the item's values added and one unit taken from the inventory.
#pragma once

#include "platform/widgets/list_box.h"

constexpr int BATTLE_ITEM_FIRST = 1;
constexpr int BATTLE_ITEM_LAST = 24;
constexpr int ITEM_TARGET_COUNT = 6;
// The party slots an item can be used on, in the order the pick tries them.
extern const int ITEM_TARGET_SLOTS[ITEM_TARGET_COUNT];

extern ListBox g_battle_item_list;

int Do_Item(int slot);
void Fill_Item_List(ListBox* list);
void Draw_Item_Menu_Header();
int Choose_Battle_Item(int slot);
int Choose_Item_Target(int slot);
// Adds the item's values to the fighter, each kept in its range, and takes
// one from the inventory; the last one leaves g_battle_item_list.
void Apply_Item(int item, int slot);
// The user plays its item set, the item goes into the target and shows
// itself there; an HP restorer raises a fallen target.
void Use_Item_On(int user, int item, int target);
