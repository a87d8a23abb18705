// The item table and the party's inventory. Both are plain arrays indexed by
// item id; the shop, treasure boxes, battle spoils, battle items, the status
// book and the saved games read and change them directly.
#pragma once

#include <cstdint>

constexpr int ITEM_COUNT = 256;
constexpr int ITEM_NAME_SIZE = 30;
constexpr int ITEM_INFO_SIZE = 60;
constexpr int ITEM_COUNT_MAX = 255;  // a count is one byte
constexpr int ITEM_NONE = 0;         // "no item": the name of an empty ring slot
constexpr int ITEM_MONSTER_BOOK = 199;

// The item kinds that code tests; the other kind codes only label the data.
constexpr uint8_t ITEM_KIND_HP = 1;        // revives a downed member in battle
constexpr uint8_t ITEM_KIND_ANTIDOTE = 5;  // cures poison
constexpr uint8_t ITEM_KIND_FP_FOOD = 10;  // restores FP

// One item. The values are added to the member's current values (HP and FP as
// 16-bit, the rest as 8-bit); 9999 in hp or fp restores to the maximum
// through the cap the users apply. Text is Big5, NUL-terminated.
struct ItemRec {
    char name[ITEM_NAME_SIZE];
    uint8_t kind;
    int32_t hp;
    int32_t water;
    int32_t fire;
    int32_t earth;
    int32_t wind;  // bells and controllers: the attack bonus they give
    int32_t cure;  // non-zero: cures poison
    int32_t speed;
    int32_t focus;  // added to mood_stat
    int32_t fp;
    int32_t sp;  // strain
    int32_t ap;  // anger
    int32_t price;
    char info[ITEM_INFO_SIZE];  // the shop's description line
};

// One inventory entry: the item it holds and how many.
struct InvEntry {
    uint8_t item_id;
    uint8_t count;
};

// Compiled in and never written; rows not filled are all zero.
extern const ItemRec (&g_item_table)[ITEM_COUNT];
// Entry i holds item i (entries 200-255 hold item 0); a new game starts with
// eight of item 1 and four of item 3. A loaded game replaces it whole.
extern InvEntry (&g_inventory)[ITEM_COUNT];

// Raise the count of an item by n, staying at 255 rather than wrapping.
// Returns the new count; an item id outside 0-255 or a negative n changes
// nothing and returns 0.
int Add_To_Inventory(int item_id, int n);
// Take one of an item. Returns 1 when one was held and taken, 0 when none
// was held (the count stays 0) or the item id is outside 0-255.
int Take_From_Inventory(int item_id);
