/*
 * Checks which cast record stands for a party member, what consumables do to a record, which tools
 * and rings it can take, what the item list offers, and the hero's equipment tiers. Most tests are
 * tables run in a loop, with a label or the input values printed on failure to tell which row
 * broke. The functions under test read shared globals, so the tests write levels, counts and the
 * story step straight into g_cast, g_inventory and g_story. The fixture clears what they use
 * before each test, and a test that reuses a global between rows sets it again itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "battle/cast_table.h"
#include "field/game_state.h"
#include "menus/equipment.h"
#include "menus/items.h"

namespace {

class EquipmentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(g_cast, 0, sizeof g_cast);
        // Only the counts are cleared; the item ids in the entries stay as they were.
        for (InvEntry& e : g_inventory) e.count = 0;
        g_story[0] = 0;
    }
};

}  // namespace

// Before story step 15 the hero is cast 0, whatever level form 1 has. From step 15 the first form
// still below its limit is chosen: with levels 10, 15, 20 and 24, forms 1 to 3 are done and form
// 4, limit 25, is taken; at 25 the answer moves on to 11. Member 4 goes through casts 6 to 10 in
// the same way, without regard to the step.
TEST_F(EquipmentTest, MemberRecordByStoryStepAndLevel) {
    struct Case {
        const char* what;
        int member;
        int story;
        std::vector<std::pair<int, int>> levels;  // cast id, level
        int cast;
    } cases[] = {
        {"the hero before step 15", 0, 14, {{0, 3}, {1, 1}}, 0},
        {"the hero's first form", 0, 15, {{1, 9}}, 1},
        {"form 1 at its limit", 0, 15, {{1, 10}, {2, 9}}, 2},
        {"forms 1-3 at their limits", 0, 40, {{1, 10}, {2, 15}, {3, 20}, {4, 24}}, 4},
        {"every form at its limit", 0, 40, {{1, 10}, {2, 15}, {3, 20}, {4, 25}}, 11},
        {"a form far past its limit", 0, 40, {{1, 50}, {2, 3}}, 2},
        {"member 4's first form", 4, 0, {{6, 9}}, 6},
        {"member 4 past its first form", 4, 0, {{6, 10}, {7, 12}}, 7},
        {"member 4's last form", 4, 0, {{6, 10}, {7, 15}, {8, 20}, {9, 25}}, 10},
        {"the toy owner", 1, 40, {}, 15},
        {"the pet owner", 2, 40, {}, 5},
        {"member 3", 3, 40, {}, 16},
        {"member 5", 5, 0, {}, 31},
        {"member 6", 6, 0, {}, 30},
        {"member 7", 7, 0, {}, 32},
        {"no member", 8, 0, {}, -1},
        {"no member", -1, 0, {}, -1},
    };
    for (const Case& c : cases) {
        // Levels left by an earlier row would count as progress in this one, so each row starts
        // from level 0 in every form.
        std::memset(g_cast, 0, sizeof g_cast);
        g_story[0] = c.story;
        for (auto [id, level] : c.levels) g_cast[id].level = static_cast<uint8_t>(level);
        EXPECT_EQ(Member_Cast_Id(c.member), c.cast) << c.what;
        // An id of -1 must come out as a null record. The choice is made before the address is
        // taken, so g_cast is not indexed with -1.
        EXPECT_EQ(Member_Record(c.member), c.cast < 0 ? nullptr : &g_cast[c.cast]) << c.what;
    }
}

TEST_F(EquipmentTest, ConsumablesAreCappedAndHeldWithinTheirRanges) {
    struct Case {
        const char* what;
        int item;
        CastRecord before;
        CastRecord after;  // only the fields set below are compared
    };
    // Takes plain ints and narrows them here, so the rows below need no casts. Earth and wind are
    // not parameters and stay 0.
    auto rec = [](int hp, int hp_max, int fp, int fp_max, int water, int fire, int strain,
                  int anger) {
        CastRecord r{};
        r.hp = static_cast<int16_t>(hp);
        r.hp_max = static_cast<int16_t>(hp_max);
        r.fp = static_cast<int16_t>(fp);
        r.fp_max = static_cast<int16_t>(fp_max);
        r.water = static_cast<uint8_t>(water);
        r.fire = static_cast<uint8_t>(fire);
        r.strain = static_cast<uint8_t>(strain);
        r.anger = static_cast<uint8_t>(anger);
        return r;
    };
    // Each row starts near a limit or well clear of it. FP 10 plus 9999 passes the maximum and
    // ends at 50, while 10 plus 20 stays 30. Anger 12 less 20 would be -8, which an unsigned byte
    // would store as 248, so 0 is the floor. Water 98 plus 6 is held at 100 while fire, in the
    // same row, goes from 10 to 16.
    const Case cases[] = {
        {"FP 9999 fills to the maximum", 22, rec(5, 9, 10, 50, 0, 0, 0, 0),
         rec(5, 9, 50, 50, 0, 0, 0, 0)},
        {"FP 20 below the maximum", 18, rec(5, 9, 10, 50, 0, 0, 0, 0),
         rec(5, 9, 30, 50, 0, 0, 0, 0)},
        {"anger -20 from 12 stops at 0", 7, rec(5, 9, 1, 1, 0, 0, 0, 12),
         rec(5, 9, 1, 1, 0, 0, 0, 0)},
        {"anger -20 from 50", 7, rec(5, 9, 1, 1, 0, 0, 0, 50), rec(5, 9, 1, 1, 0, 0, 0, 30)},
        {"anger +20 stops at 100", 4, rec(5, 9, 1, 1, 0, 0, 0, 90), rec(5, 9, 1, 1, 0, 0, 0, 100)},
        {"strain -20 from 5 stops at 0", 13, rec(5, 9, 1, 1, 0, 0, 5, 0),
         rec(5, 9, 1, 1, 0, 0, 0, 0)},
        {"elements +6 stop at 100", 12, rec(5, 9, 1, 1, 98, 10, 0, 0),
         rec(5, 9, 1, 1, 100, 16, 0, 0)},
        {"HP 9999 fills to the maximum", 15, rec(3, 120, 1, 1, 0, 0, 0, 0),
         rec(120, 120, 1, 1, 0, 0, 0, 0)},
        {"HP and FP 9999", 16, rec(3, 120, 2, 40, 0, 0, 0, 0), rec(120, 120, 40, 40, 0, 0, 0, 0)},
        {"HP 300 and FP 50", 11, rec(10, 200, 0, 30, 0, 0, 0, 0),
         rec(200, 200, 30, 30, 0, 0, 0, 0)},
        {"HP 40 below the maximum", 1, rec(10, 200, 0, 30, 0, 0, 0, 0),
         rec(50, 200, 0, 30, 0, 0, 0, 0)},
        {"a ladybug changes nothing", 25, rec(10, 200, 0, 30, 7, 7, 7, 7),
         rec(10, 200, 0, 30, 7, 7, 7, 7)},
    };
    for (const Case& c : cases) {
        CastRecord r = c.before;
        Apply_Consumable(&r, g_item_table[c.item]);
        EXPECT_EQ(r.hp, c.after.hp) << c.what;
        EXPECT_EQ(r.fp, c.after.fp) << c.what;
        EXPECT_EQ(r.water, c.after.water) << c.what;
        EXPECT_EQ(r.fire, c.after.fire) << c.what;
        EXPECT_EQ(r.strain, c.after.strain) << c.what;
        EXPECT_EQ(r.anger, c.after.anger) << c.what;
    }
    // Item 12 raises all four elements alike.
    CastRecord r{};
    // The table compares neither earth nor wind, so they are checked here: 99 plus 6 stops at 100,
    // and 0 plus 6 gives 6.
    r.earth = 99;
    r.wind = 0;
    Apply_Consumable(&r, g_item_table[12]);
    EXPECT_EQ(r.earth, 100);
    EXPECT_EQ(r.wind, 6);
}

// Tools with a level limit appear twice, one level short and exactly on it: 111 is refused at 14
// and held at 15.
TEST_F(EquipmentTest, ToolsNeedTheirLevels) {
    struct Case {
        int item;
        int level;
        bool held;
    } cases[] = {
        {110, 1, true},   {111, 14, false}, {111, 15, true},  {112, 19, false},
        {112, 20, true},  {113, 1, true},   {114, 1, true},   {115, 1, true},
        {116, 9, false},  {116, 10, true},  {117, 14, false}, {117, 15, true},
        {118, 19, false}, {118, 20, true},  {119, 24, false}, {119, 25, true},
    };
    for (const Case& c : cases) {
        CastRecord r{};
        r.level = static_cast<uint8_t>(c.level);
        // Starting with 110 in hand shows that a refused tool leaves the old one in place. In the
        // row for 110 itself only the return value tells.
        r.tool_item = 110;
        EXPECT_EQ(Is_Tool_Item(c.item), 1) << c.item;
        EXPECT_EQ(Hold_Tool(&r, c.item), c.held ? 1 : 0) << c.item << " at " << c.level;
        EXPECT_EQ(r.tool_item, c.held ? c.item : 110) << c.item << " at " << c.level;
    }
    // 109 and 120 are the neighbours of the tool range 110 to 119.
    for (int item : {0, 1, 99, 100, 109, 120, 126, 199}) EXPECT_EQ(Is_Tool_Item(item), 0) << item;
}

TEST_F(EquipmentTest, RingSwapsGoThroughTheInventory) {
    CastRecord r{};
    // No ring worn: entry 0 takes the one given back.
    g_inventory[123].count = 2;
    // Putting on 123 takes one from its count, 2 to 1, and the zeroed ring slot sends item 0 back,
    // so entry 0 goes from 0 to 1.
    g_inventory[124].count = 1;
    Wear_Ring(&r, 123);
    EXPECT_EQ(r.ring_item, 123);
    EXPECT_EQ(g_inventory[0].count, 1);
    EXPECT_EQ(g_inventory[123].count, 1);
    // 123 for 124.
    Wear_Ring(&r, 124);
    // The old ring returns as the new one leaves: 123 goes from 1 back to 2, and 124 from 1 to 0.
    EXPECT_EQ(r.ring_item, 124);
    EXPECT_EQ(g_inventory[123].count, 2);
    EXPECT_EQ(g_inventory[124].count, 0);
    // A ring slot holding no item id gives nothing back.
    for (int32_t stray : {-3, 256, 5000}) {
        InvEntry before[ITEM_COUNT];
        std::memcpy(before, g_inventory, sizeof before);
        r.ring_item = stray;
        g_inventory[125].count = 1;
        // The snapshot is set to the expected result: the one 125 is used up and no other byte of
        // the inventory moves. A write through a stray id that landed in the array would show in
        // the comparison.
        before[125].count = 0;
        Wear_Ring(&r, 125);
        EXPECT_EQ(r.ring_item, 125);
        EXPECT_EQ(std::memcmp(before, g_inventory, sizeof before), 0) << stray;
    }
    for (int item = 120; item <= 126; ++item) EXPECT_EQ(Is_Ring_Item(item), 1) << item;
    for (int item : {119, 127, 199}) EXPECT_EQ(Is_Ring_Item(item), 0) << item;
}

TEST_F(EquipmentTest, TheListOffersTheMembersItems) {
    // One of every item.
    for (int i = 0; i < ITEM_COUNT; ++i) g_inventory[i].count = 1;
    auto range = [](int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i) v.push_back(i);
        return v;
    };
    // The first list is taken by value, so joining leaves common as it was for the next row.
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Every entry has a count of 1, yet 0, 120 to 122 and 127 upwards are not offered. Item 199 is
    // missing too, since the story step is still 0.
    const std::vector<int> common = join(range(1, 99), range(123, 126));
    struct Case {
        int member;
        std::vector<int> ids;
    } cases[] = {
        {0, join(common, range(100, 109))},
        {1, join(common, range(115, 119))},
        {2, join(common, range(110, 114))},
        {3, common},
        {4, common},
        {5, common},
        {6, common},
        {7, common},
    };
    // Order counts in this comparison: a member's own range comes after the common items, so for
    // member 0 the ids 100 to 109 follow 126.
    for (const Case& c : cases) {
        int ids[ITEM_LIST_MAX];
        int n = Item_List_Ids(c.member, ids, ITEM_LIST_MAX);
        EXPECT_EQ(std::vector<int>(ids, ids + n), c.ids) << "member " << c.member;
    }
    // Items not held are left out; the monster book comes from step 20 on,
    // held or not.
    for (InvEntry& e : g_inventory) e.count = 0;
    g_inventory[3].count = 4;
    g_inventory[124].count = 1;
    g_inventory[117].count = 1;
    // Member 1 may use 117, but it stands after 124 because the common items come first. At step
    // 20 the book, 199, is added at the end although its count is 0.
    struct Step {
        int story;
        std::vector<int> ids;
    } steps[] = {{19, {3, 124, 117}}, {20, {3, 124, 117, 199}}, {60, {3, 124, 117, 199}}};
    for (const Step& s : steps) {
        g_story[0] = s.story;
        int ids[ITEM_LIST_MAX];
        int n = Item_List_Ids(1, ids, ITEM_LIST_MAX);
        EXPECT_EQ(std::vector<int>(ids, ids + n), s.ids) << "step " << s.story;
    }
    // A short destination is never overrun.
    for (InvEntry& e : g_inventory) e.count = 1;
    // The call is told of four places only; the -7 in the fifth shows whether anything was written
    // past them.
    int small[5] = {0, 0, 0, 0, -7};
    EXPECT_EQ(Item_List_Ids(0, small, 4), 4);
    EXPECT_EQ(small[4], -7);
}

// Levels 5, 10, 15 and 20 still belong to the lower tier, and the next level starts a new one: 20
// gives tier 3 and cast 4, 21 gives tier 4 and cast 11.
TEST_F(EquipmentTest, HeroEquipmentTiersByLevel) {
    struct Case {
        int level;
        int tier;
        int ring_cast;
    } cases[] = {{1, 0, 1},  {5, 0, 1},  {6, 1, 2},  {7, 1, 2},   {10, 1, 2},
                 {11, 2, 3}, {15, 2, 3}, {20, 3, 4}, {21, 4, 11}, {99, 4, 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(Hero_Equipment_Tier(c.level), c.tier) << c.level;
        EXPECT_EQ(Hero_Tier_Ring_Cast(Hero_Equipment_Tier(c.level)), c.ring_cast) << c.level;
    }
}
