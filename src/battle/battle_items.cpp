// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_items.h"

ListBox g_battle_item_list;

int Do_Item(int slot) { return {}; }
void Fill_Item_List(ListBox* list) {}
void Draw_Item_Menu_Header() {}
int Choose_Battle_Item(int slot) { return {}; }
int Choose_Item_Target(int slot) { return {}; }
void Apply_Item(int item, int slot) {}
