/*
 * Checks the fixed item table and the two functions that add to and take from the inventory. The
 * table tests only read: they cover the empty rows, the kind of each filled row and the full
 * values of chosen rows. The inventory tests change the global g_inventory, and their fixture
 * saves and restores it, because some of them depend on the starting contents. Names and
 * descriptions are compared byte by byte, so this source and the table must be compiled with the
 * same text encoding.
 */
#include "menus/items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Compares the whole record at once, so a field added to ItemRec is covered with no change here.
bool Is_All_Zero(const ItemRec& r) {
    static const ItemRec zero{};
    return std::memcmp(&r, &zero, sizeof r) == 0;
}

TEST(ItemTable, NoItemIsNamed) {
    EXPECT_STREQ(g_item_table[ITEM_NONE].name, "沒有");
    EXPECT_EQ(g_item_table[ITEM_NONE].kind, 0);
    EXPECT_EQ(g_item_table[ITEM_NONE].price, 0);
    EXPECT_STREQ(g_item_table[ITEM_NONE].info, "");
}

TEST(ItemTable, UnlistedRowsAreEmpty) {
    // Both ends are included. The ranges hold 71, 3, 68 and 56 rows, 198 in all; 130 and 199 are
    // filled rows and stand between them.
    const int ranges[][2] = {{29, 99}, {127, 129}, {131, 198}, {200, 255}};
    for (const auto& r : ranges)
        for (int id = r[0]; id <= r[1]; ++id) EXPECT_TRUE(Is_All_Zero(g_item_table[id])) << id;
}

TEST(ItemTable, KindCodesByRow) {
    struct Range {
        int first, last, kind;
    };
    // Grouped by kind, not by id. Kind 0 also belongs to filled rows such as 12 and 100, so it
    // does not mark an empty row.
    const Range ranges[] = {
        {0, 0, 0},    {12, 12, 0},    {14, 19, 0},    {100, 109, 0},  {1, 1, 1},
        {3, 3, 1},    {8, 8, 1},      {10, 11, 1},    {2, 2, 5},      {5, 6, 5},
        {9, 9, 5},    {4, 4, 7},      {20, 24, 10},   {7, 7, 12},     {13, 13, 13},
        {25, 28, 16}, {110, 119, 21}, {120, 126, 23}, {130, 130, 23}, {199, 199, 23},
    };
    int rows = 0;
    for (const Range& r : ranges)
        for (int id = r.first; id <= r.last; ++id, ++rows)
            EXPECT_EQ(g_item_table[id].kind, r.kind) << id;
    // The 256 rows less the 198 empty ones leave 58. A row left out of the list above, or listed
    // twice, changes the sum.
    EXPECT_EQ(rows, 58);  // every filled row has its kind above
    // Only these three kinds are tested by code; they must name the right rows.
    for (int id = 0; id < ITEM_COUNT; ++id) {
        // The loop above goes from row to kind; this one goes from kind to row over the whole
        // table, so a row outside the expected ids that carries one of these kinds is caught.
        const uint8_t k = g_item_table[id].kind;
        if (k == ITEM_KIND_HP) {
            EXPECT_TRUE(id == 1 || id == 3 || id == 8 || id == 10 || id == 11) << id;
        }
        if (k == ITEM_KIND_ANTIDOTE) {
            EXPECT_TRUE(id == 2 || id == 5 || id == 6 || id == 9) << id;
        }
        if (k == ITEM_KIND_FP_FOOD) {
            EXPECT_TRUE(id >= 20 && id <= 24) << id;
        }
    }
}

TEST(ItemTable, SelectedRowsHoldTheirValues) {
    struct Row {
        int id;
        const char* name;
        int hp, water, fire, earth, wind, cure, fp, sp, ap, price;
        const char* info;
    };
    // What a column means depends on the item. In 110, 119 and 122 the wind column holds the
    // attack or battle figure their text names, 13, 18 and 5, while in 123 and 125 the fire and
    // water columns hold a real element bonus of 20.
    const Row rows[] = {
        {1, "拉菲羅", 40, 0, 0, 0, 0, 0, 0, 0, 0, 2, "ＨＰ恢復40。"},
        {2, "抓攽尼", 0, 0, 0, 0, 0, 9, 0, 0, 0, 8, "治療輕微中毒。"},
        {4, "特殊植物", 0, 0, 0, 0, 0, 0, 0, 0, 20, 10, "興奮度﹙ＡＰ）上昇20。"},
        {5, "樹果", 0, 18, 18, 18, 18, 0, 0, 0, 0, 15, "治療中度中毒。"},
        {7, "巧洛", 0, 0, 0, 0, 0, 0, 0, 0, -20, 12, "將興奮度﹙ＡＰ）變換為穩定數值。"},
        // the description says 50 HP; the item gives 300 HP and 50 FP
        {11, "蜂蜜", 300, 0, 0, 0, 0, 0, 50, 0, 0, 30, "ＨＰ恢復50。"},
        {13, "職業作品", 0, 0, 0, 0, 0, 0, 0, -20, 0, 10, "將緊張度（ＳＰ）變換為穩定數值。"},
        {15, "醫藥箱", 9999, 0, 0, 0, 0, 0, 0, 0, 0, 60, "完全恢復ＨＰ。"},
        {16, "新．膠囊", 9999, 0, 0, 0, 0, 0, 9999, 0, 0, 90, "完全恢復ＨＰ，ＦＰ。"},
        {22, "阿德波肉", 0, 0, 0, 0, 0, 0, 9999, 0, 0, 30, "完全恢復ＦＰ。"},
        {25, "三星瓢蟲", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "????"},
        {104, "抽象劍", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "希安視界專用"},
        {110, "飼育之鐘", 0, 0, 0, 0, 13, 0, 0, 0, 0, 300, "使用中的動物的攻擊力增加到１３。"},
        {113, "興奮之鐘", 0, 0, 0, 0, 0, 0, 0, 0, 9999, 500,
         "使用中的動物的興奮度﹙ＡＰ）增加到最高值。"},
        {114, "緊張之鐘", 0, 0, 0, 0, 0, 0, 0, 9999, 0, 500,
         "使用中的動物的緊張度（ＳＰ）增加到最高值。"},
        {119, "Ａ．Ｉ", 0, 0, 0, 0, 18, 0, 0, 0, 0, 1000, "將使用中玩具攻擊力增加１８。"},
        {122, "護身符", 0, 0, 0, 0, 5, 0, 0, 0, 0, 250, "麗塔與娜米爾專用，戰鬥力提昇5。"},
        {123, "火焰之戒", 0, 0, 20, 0, 0, 0, 0, 0, 0, 150, "火元素值提昇２０。"},
        {125, "清泉之戒", 0, 20, 0, 0, 0, 0, 0, 0, 0, 150, "水元素值提昇２０。"},
        {130, "靈魂石", 0, 0, 0, 0, 0, 0, 0, 0, 0, 140, "用來取代金錢的石頭"},
        {199, "動物圖鑑", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "西嵐記錄動物生態的圖鑑。"},
    };
    for (const Row& r : rows) {
        const ItemRec& it = g_item_table[r.id];
        // Puts the item id on every failure in this pass, since the checks below do not print it.
        SCOPED_TRACE("item " + std::to_string(r.id));
        EXPECT_STREQ(it.name, r.name);
        EXPECT_EQ(it.hp, r.hp);
        EXPECT_EQ(it.water, r.water);
        EXPECT_EQ(it.fire, r.fire);
        EXPECT_EQ(it.earth, r.earth);
        EXPECT_EQ(it.wind, r.wind);
        EXPECT_EQ(it.cure, r.cure);
        // Speed and focus have no column in Row because they are 0 in every row listed.
        EXPECT_EQ(it.speed, 0);
        EXPECT_EQ(it.focus, 0);
        EXPECT_EQ(it.fp, r.fp);
        EXPECT_EQ(it.sp, r.sp);
        EXPECT_EQ(it.ap, r.ap);
        EXPECT_EQ(it.price, r.price);
        EXPECT_STREQ(it.info, r.info);
    }
}

// Item 6's description keeps its trailing blanks and full stop.
TEST(ItemTable, StoredDescriptionKeepsItsPadding) {
    const std::string info = g_item_table[6].info;
    const std::string head = "治療中毒且ＨＰ恢復50。";
    // This has to stop the test on failure: with a text shorter than head, the substr below would
    // throw.
    ASSERT_EQ(info.compare(0, head.size(), head), 0);
    EXPECT_EQ(info.substr(head.size()), std::string(27, ' ') + ".");
    EXPECT_EQ(g_item_table[6].hp, 50);
    EXPECT_EQ(g_item_table[6].cure, 20);
}

// Each case puts the inventory back, so the starting contents hold for the next.
class Inventory : public ::testing::Test {
  protected:
    // The whole array is saved, item ids as well as counts.
    void SetUp() override { std::memcpy(saved_, g_inventory, sizeof saved_); }
    void TearDown() override { std::memcpy(g_inventory, saved_, sizeof saved_); }
    InvEntry saved_[ITEM_COUNT];
};

TEST_F(Inventory, FreshGameHoldsEightOfItemOneAndFourOfItemThree) {
    for (int id = 0; id < ITEM_COUNT; ++id) {
        const int want = id == 1 ? 8 : id == 3 ? 4 : 0;
        EXPECT_EQ(g_inventory[id].count, want) << id;
    }
}

TEST_F(Inventory, EntriesHoldTheirOwnItemUpTo199) {
    // An entry's index is the item's id. Entries above 199 have item_id 0, so that field alone
    // cannot tell them from entry 0.
    for (int id = 0; id < ITEM_COUNT; ++id)
        EXPECT_EQ(g_inventory[id].item_id, id <= ITEM_MONSTER_BOOK ? id : 0) << id;
}

TEST_F(Inventory, CountStaysAt255RatherThanWrapping) {
    struct Case {
        int start, n, want;
    };
    // The count is one byte: 250 plus 10 is 260, which would wrap to 4. 100 plus 155 lands exactly
    // on 255 and 100 plus 154 stays below it. In the last row the plain int sum 1 + 2147483647
    // would overflow, so the cap cannot rely on that sum.
    const Case cases[] = {
        {0, 1, 1},     {8, 0, 8},       {254, 1, 255},   {255, 1, 255},        {250, 10, 255},
        {0, 300, 255}, {100, 155, 255}, {100, 154, 254}, {1, 2147483647, 255},
    };
    for (const Case& c : cases) {
        g_inventory[20].count = uint8_t(c.start);
        // The return value is the count after adding, so adding 0 to 8 gives 8.
        EXPECT_EQ(Add_To_Inventory(20, c.n), c.want) << c.start << " + " << c.n;
        EXPECT_EQ(g_inventory[20].count, c.want) << c.start << " + " << c.n;
    }
    EXPECT_EQ(g_inventory[20].item_id, 20);  // adding never touches the item id
}

TEST_F(Inventory, OutOfRangeArgumentsChangeNothing) {
    InvEntry before[ITEM_COUNT];
    std::memcpy(before, g_inventory, sizeof before);
    EXPECT_EQ(Add_To_Inventory(-1, 1), 0);
    EXPECT_EQ(Add_To_Inventory(ITEM_COUNT, 1), 0);
    // Item 1 starts with a count of 8, so the 0 returned here means refusal and not the current
    // count.
    EXPECT_EQ(Add_To_Inventory(1, -1), 0);
    EXPECT_EQ(Take_From_Inventory(-1), 0);
    EXPECT_EQ(Take_From_Inventory(ITEM_COUNT), 0);
    EXPECT_EQ(std::memcmp(before, g_inventory, sizeof before), 0);
}

TEST_F(Inventory, TakingNeverWrapsBelowZero) {
    g_inventory[24].count = 1;
    // Returns 1 when an item was taken and 0 when there was none. A second take from an empty
    // entry must leave 0, where a wrapped byte would read 255.
    EXPECT_EQ(Take_From_Inventory(24), 1);
    EXPECT_EQ(g_inventory[24].count, 0);
    EXPECT_EQ(Take_From_Inventory(24), 0);
    EXPECT_EQ(g_inventory[24].count, 0);
    // Counts on the starting stock of eight, which the fixture has put back after the other tests.
    EXPECT_EQ(Take_From_Inventory(1), 1);
    EXPECT_EQ(g_inventory[1].count, 7);
}

}  // namespace
