// The rules behind the status book: which cast record a party member stands
// for, what an item does when a member uses it (food and medicine, bells and
// controllers, rings), and which items the member's list offers.
//
// Members are numbered as FRIEND numbers them: 0 the hero, 1 the toy owner,
// 2 the pet owner, 3, 4 (whose record follows its form), 5-7 the prologue
// companions.
#pragma once

#include "battle/cast_table.h"
#include "menus/items.h"

constexpr int MEMBER_COUNT = 8;
constexpr int MEMBER_HERO = 0;
constexpr int MEMBER_TOY_OWNER = 1;
constexpr int MEMBER_PET_OWNER = 2;
constexpr int MEMBER_SHAPER = 4;  // the member whose record follows its form

// The story step from which the hero stands for his later forms, and from
// which the monster book is offered.
constexpr int HERO_FORMS_STEP = 15;
constexpr int MONSTER_BOOK_STEP = 20;

// Items below this id are food and medicine, used up when used.
constexpr int FIRST_TOOL_OR_EQUIPMENT = 100;

// The figures of a member's item use are held within these.
constexpr int MOOD_VALUE_MIN = 0;
constexpr int MOOD_VALUE_MAX = 100;

// The largest item list: items 1-99, four rings, ten tools or equipment
// pieces and the monster book.
constexpr int ITEM_LIST_MAX = 99 + 4 + 10 + 1;

// The cast id a member stands for now, -1 for a number outside 0-7.
int Member_Cast_Id(int member);
// Its record in g_cast, null for a number outside 0-7.
CastRecord* Member_Record(int member);

// Adds a consumable's values to the record: HP and FP as 16-bit values, then
// capped at their maxima; the elements, speed, mood, strain and anger held
// within 0-100.
void Apply_Consumable(CastRecord* record, const ItemRec& item);

// 1 for the bells (110-114) and controllers (115-119) that go into the tool
// slot, 0 otherwise.
int Is_Tool_Item(int item);
// The level a tool needs before it can be held; 0 when it needs none.
int Tool_Level_Needed(int item);
// 1 for the rings and accessories (120-126) that go into the ring slot.
int Is_Ring_Item(int item);

// Puts the tool into the record's tool slot when the record's level allows
// it: 1, or 0 (the slot unchanged) when the level is too low. The tool stays
// in the inventory while it is held.
int Hold_Tool(CastRecord* record, int item);
// The ring the record wore goes back into the inventory (with none worn this
// is entry 0, which no list shows) and the new one is taken from it.
void Wear_Ring(CastRecord* record, int item);

// The item ids the member's list offers, in list order, into ids (at most
// capacity); returns how many. Held items only, except the monster book,
// which is offered from story step 20 on whatever its count.
int Item_List_Ids(int member, int* ids, int capacity);

// The hero's equipment tier 0-4 by the level of his record: up to 5, 10, 15,
// 20, above 20. Each tier names one sword (item 100 + tier), one armour (105
// + tier) and the ring of one form.
int Hero_Equipment_Tier(int level);
int Hero_Tier_Ring_Cast(int tier);
