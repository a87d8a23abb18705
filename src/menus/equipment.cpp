// The rules of item use and of the members' records.
#include "menus/equipment.h"

#include "field/game_state.h"

namespace {

// A form is current while its level is below its limit; past the last limit
// the member stands for its final form.
struct FormLadder {
    // Entries pair by index: casts[i] is the form that limits[i] holds back.
    int casts[4];
    int limits[4];
    int final_cast;
};
constexpr FormLadder HERO_FORMS = {{1, 2, 3, 4}, {10, 15, 20, 25}, 11};
constexpr FormLadder SHAPER_FORMS = {{6, 7, 8, 9}, {10, 15, 20, 25}, 10};

// The fixed records of members 1-7 (4 follows its form).
constexpr int FIXED_CASTS[MEMBER_COUNT] = {-1, 15, 5, 16, -1, 31, 30, 32};

constexpr int HERO_FIRST_CAST = 0;

constexpr int FIRST_CONSUMABLE = 1;
constexpr int LAST_CONSUMABLE = 99;
// Starts above FIRST_RING, so rings 120 to 122 pass Is_Ring_Item but do not appear in
// Item_List_Ids.
constexpr int FIRST_LISTED_RING = 123;
constexpr int LAST_RING = 126;
constexpr int FIRST_RING = 120;
constexpr int FIRST_BELL = 110;
constexpr int LAST_BELL = 114;
constexpr int FIRST_CONTROLLER = 115;
constexpr int LAST_CONTROLLER = 119;
constexpr int FIRST_EQUIPMENT = FIRST_TOOL_OR_EQUIPMENT;
constexpr int LAST_EQUIPMENT = 109;

struct ToolGate {
    int item;
    int level;
};
constexpr ToolGate TOOL_GATES[] = {{116, 10}, {117, 15}, {118, 20},
                                   {119, 25}, {111, 15}, {112, 20}};

constexpr int TIER_LEVELS[] = {5, 10, 15, 20};
constexpr int TIER_RING_CASTS[] = {1, 2, 3, 4, 11};

// Each form has its own record and is tested by that record's level, not by one shared level. With
// hero record 1 at level 10 and record 2 at level 14, the first test fails (10 < 10) and the
// second holds (14 < 15), so the result is 2.
int Current_Form(const FormLadder& ladder) {
    for (int i = 0; i < 4; ++i)
        if (g_cast[ladder.casts[i]].level < ladder.limits[i]) return ladder.casts[i];
    return ladder.final_cast;
}

// The sum is made in unsigned arithmetic, so going past the 16-bit range wraps instead of being
// undefined: 32760 + 10 comes out as -32766.
int16_t Add16(int16_t value, int32_t change) {
    return static_cast<int16_t>(static_cast<uint16_t>(value) + static_cast<uint32_t>(change));
}

// The change is first cut to a signed byte, so 200 counts as -56; the sum is made as an int and
// held to the range before it is narrowed, so it cannot wrap.
uint8_t Add_Held(uint8_t value, int32_t change) {
    int sum = value + static_cast<int8_t>(change);
    if (sum < MOOD_VALUE_MIN) sum = MOOD_VALUE_MIN;
    if (sum > MOOD_VALUE_MAX) sum = MOOD_VALUE_MAX;
    return static_cast<uint8_t>(sum);
}

// The list takes a held item; the monster book is offered apart.
void Add_If_Held(int item, int* ids, int capacity, int* n) {
    if (*n < capacity && g_inventory[item].count != 0) ids[(*n)++] = item;
}

}  // namespace

int Member_Cast_Id(int member) {
    if (member < 0 || member >= MEMBER_COUNT) return -1;
    if (member == MEMBER_HERO)
        return g_story[0] < HERO_FORMS_STEP ? HERO_FIRST_CAST : Current_Form(HERO_FORMS);
    if (member == MEMBER_SHAPER) return Current_Form(SHAPER_FORMS);
    return FIXED_CASTS[member];
}

// The pointer goes into g_cast itself, so writes through it change the live record. A member whose
// form advances gets a different record on the next call.
CastRecord* Member_Record(int member) {
    int id = Member_Cast_Id(member);
    return id < 0 ? nullptr : &g_cast[id];
}

void Apply_Consumable(CastRecord* record, const ItemRec& item) {
    CastRecord& r = *record;
    r.fp = Add16(r.fp, item.fp);
    r.hp = Add16(r.hp, item.hp);
    r.water = Add_Held(r.water, item.water);
    r.fire = Add_Held(r.fire, item.fire);
    r.wind = Add_Held(r.wind, item.wind);
    r.earth = Add_Held(r.earth, item.earth);
    r.speed = Add_Held(r.speed, item.speed);
    r.mood_stat = Add_Held(r.mood_stat, item.focus);
    r.strain = Add_Held(r.strain, item.sp);
    r.anger = Add_Held(r.anger, item.ap);
    // The caps are applied after the additions: 80 of 100 plus 50 ends at 100.
    if (r.fp > r.fp_max) r.fp = r.fp_max;
    if (r.hp > r.hp_max) r.hp = r.hp_max;
}

int Is_Tool_Item(int item) {
    return (item >= FIRST_BELL && item <= LAST_BELL) ||
           (item >= FIRST_CONTROLLER && item <= LAST_CONTROLLER);
}

int Tool_Level_Needed(int item) {
    // Tools without a gate, such as 110 or 115, need level 0.
    for (const ToolGate& gate : TOOL_GATES)
        if (gate.item == item) return gate.level;
    return 0;
}

int Is_Ring_Item(int item) { return item >= FIRST_RING && item <= LAST_RING; }

int Hold_Tool(CastRecord* record, int item) {
    // A level equal to the gate is enough. A refusal leaves the record as it was, and neither
    // outcome touches the inventory.
    if (record->level < Tool_Level_Needed(item)) return 0;
    record->tool_item = item;
    return 1;
}

void Wear_Ring(CastRecord* record, int item) {
    // A ring slot read from a saved game may hold anything: only a real item
    // goes back.
    int old = record->ring_item;
    if (old >= 0 && old < ITEM_COUNT) Add_To_Inventory(old, 1);
    record->ring_item = item;
    Take_From_Inventory(item);
}

int Item_List_Ids(int member, int* ids, int capacity) {
    int n = 0;
    for (int i = FIRST_CONSUMABLE; i <= LAST_CONSUMABLE; ++i) Add_If_Held(i, ids, capacity, &n);
    for (int i = FIRST_LISTED_RING; i <= LAST_RING; ++i) Add_If_Held(i, ids, capacity, &n);
    // An empty range, so members without equipment of their own skip the loop below.
    int first = 0, last = -1;
    if (member == MEMBER_HERO) first = FIRST_EQUIPMENT, last = LAST_EQUIPMENT;
    if (member == MEMBER_TOY_OWNER) first = FIRST_CONTROLLER, last = LAST_CONTROLLER;
    if (member == MEMBER_PET_OWNER) first = FIRST_BELL, last = LAST_BELL;
    for (int i = first; i <= last; ++i) Add_If_Held(i, ids, capacity, &n);
    // Depends on story progress, not on the inventory count, and comes last, so a list already
    // full leaves it out.
    if (g_story[0] >= MONSTER_BOOK_STEP && n < capacity) ids[n++] = ITEM_MONSTER_BOOK;
    return n;
}

// The comparison is strict: level 5 is still tier 0, 6 is tier 1 and 21 is tier 4.
int Hero_Equipment_Tier(int level) {
    int tier = 0;
    while (tier < 4 && level > TIER_LEVELS[tier]) ++tier;
    return tier;
}

int Hero_Tier_Ring_Cast(int tier) {
    if (tier < 0) tier = 0;
    if (tier > 4) tier = 4;
    return TIER_RING_CASTS[tier];
}
