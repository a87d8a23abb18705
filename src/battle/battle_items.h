// The Item command: a carried item from a list, a party fighter to use it
// on, the item's values added and one unit taken from the inventory.
#pragma once

#include "platform/widgets/list_box.h"

constexpr int BATTLE_ITEM_FIRST = 1;
constexpr int BATTLE_ITEM_LAST = 24;

extern ListBox g_battle_item_list;

int Do_Item(int slot);
void Fill_Item_List(ListBox* list);
void Draw_Item_Menu_Header();
int Choose_Battle_Item(int slot);
int Choose_Item_Target(int slot);
void Apply_Item(int item, int slot);
