// The shop: its two lists, purchases and sales through the confirm box, and
// the menu's own loop driven by scripted mouse and keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "field/commands/shop.h"
#include "menus/items.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/message_box.h"

namespace {

using command_test::CommandWorld;

// The screen point over the first row of the buy list.
constexpr int BUY_ROW_X = 150, BUY_ROW_Y = 190;
// The first row of the sell list.
constexpr int SELL_ROW_X = 372, SELL_ROW_Y = 190;

class Shop : public CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        for (InvEntry& e : g_inventory) e.count = 0;
        Init_List(&sell_);
    }
    // The mouse to a screen point, seen by the game's next read.
    static void Move_Mouse(int x, int y) {
        Script_Lines({{0, "mouse move " + std::to_string(x) + " " + std::to_string(y)}});
        Read_Mouse();
    }
    // The screen point of the confirm box's button (1 left, 2 right) that
    // a question opened with the mouse at screen row mouse_y shows.
    static std::pair<int, int> Button_Point(const std::string& question, int mouse_y, int button) {
        int w = Box_Width(question.c_str());
        int e = (704 - w) / 2, t = mouse_y + 20;
        int x = button == 1 ? e + 4 : e + w / 2 + 1;
        return {x + 10 - 32, t + 22 + 8 - 32};
    }
    // Script lines that answer the confirm box: "left", "right" (its two
    // buttons) or "escape".
    static std::vector<std::pair<int, std::string>> Answer(const std::string& question, int mouse_y,
                                                           const std::string& how) {
        if (how == "escape") return {{20, "tap Escape"}};
        auto [x, y] = Button_Point(question, mouse_y, how == "left" ? 1 : 2);
        return {{20, "mouse move " + std::to_string(x) + " " + std::to_string(y)},
                {40, "mouse down left"},
                {90, "mouse up left"}};
    }
    static std::string Question(const char* verb, int item) {
        char text[128];
        std::snprintf(text, sizeof text, "%s %s ？", verb, g_item_table[item].name);
        return text;
    }
    ListBox sell_{};
};

TEST_F(Shop, TheBuyListHoldsTheIdsOnSaleWithTheirPrices) {
    ListBox buy{};
    Init_List(&buy);
    Fill_Buy_List(&buy, "110 1 3 999");
    EXPECT_EQ(buy.count, 3);  // 999 names no item
    for (int id : {1, 3, 110}) {
        ASSERT_NE(buy.texts[id], nullptr) << id;
        EXPECT_STREQ(buy.texts[id], g_item_table[id].name);
        EXPECT_EQ(buy.values[id], g_item_table[id].price) << id;
    }
}

TEST_F(Shop, TheSellListHoldsWhatThePartyHoldsAtHalfPriceButNotTheHerosEquipment) {
    for (int id : {1, 100, 104, 109, 110, 130, 197, 198, 199}) g_inventory[id].count = 1;
    g_inventory[3].count = 0;
    Fill_Sell_List(&sell_);
    std::vector<int> slots;
    for (int id = 0; id < LIST_SLOTS; ++id)
        if (sell_.texts[id]) slots.push_back(id);
    EXPECT_EQ(slots, (std::vector<int>{1, 110, 130, 197}));
    EXPECT_EQ(sell_.count, 4);
    EXPECT_EQ(sell_.values[1], 1);  // 2 / 2
    EXPECT_EQ(sell_.values[110], 150);
    EXPECT_EQ(sell_.values[130], 70);
    // An odd price rounds toward zero.
    EXPECT_EQ(Sell_Price(20), g_item_table[20].price / 2);
    EXPECT_EQ(g_item_table[20].price % 2, 1);
}

TEST_F(Shop, APurchaseAsksFirstAndIsRefusedWithoutEnoughMoneyOrAtCount255) {
    constexpr int ITEM = 3;  // price 10
    struct Case {
        const char* name;
        int money, count;
        const char* answer;
        int want_money, want_count;
        bool in_sell_list;
    } cases[] = {
        {"bought", 100, 0, "left", 90, 1, true},
        {"the exact price", 10, 5, "left", 0, 6, true},
        {"too little money", 9, 5, "left", 9, 5, true},
        {"count full", 100, 255, "left", 100, 255, true},
        {"cancelled", 100, 0, "right", 100, 0, false},
        {"escaped", 100, 0, "escape", 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Init_List(&sell_);
        g_money = c.money;
        g_inventory[ITEM].count = static_cast<uint8_t>(c.count);
        Fill_Sell_List(&sell_);
        Move_Mouse(BUY_ROW_X, BUY_ROW_Y);
        Script_Lines(Answer(Question("買入", ITEM), BUY_ROW_Y, c.answer));
        bool bought = Buy_Item(&sell_, ITEM);
        EXPECT_EQ(bought, c.want_money != c.money);
        EXPECT_EQ(g_money, c.want_money);
        EXPECT_EQ(g_inventory[ITEM].count, c.want_count);
        ASSERT_EQ(sell_.texts[ITEM] != nullptr, c.in_sell_list);
        if (c.in_sell_list) {
            EXPECT_EQ(sell_.values[ITEM], 5);
        }
        host::sleep_ms(200);  // the rest of the script runs out
    }
}

TEST_F(Shop, ASaleAsksFirstAndTheLastPieceLeavesTheList) {
    constexpr int ITEM = 3;
    struct Case {
        const char* name;
        int count;
        const char* answer;
        int want_count;
        bool in_sell_list;
    } cases[] = {
        {"the last piece", 1, "left", 0, false},
        {"one of two", 2, "left", 1, true},
        {"cancelled", 1, "right", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Init_List(&sell_);
        g_money = 50;
        g_inventory[ITEM].count = static_cast<uint8_t>(c.count);
        Fill_Sell_List(&sell_);
        Move_Mouse(SELL_ROW_X, SELL_ROW_Y);
        Script_Lines(Answer(Question("賣出", ITEM), SELL_ROW_Y, c.answer));
        Sell_Item(&sell_, ITEM);
        bool sold = c.want_count != c.count;
        EXPECT_EQ(g_money, sold ? 55 : 50);
        EXPECT_EQ(g_inventory[ITEM].count, c.want_count);
        EXPECT_EQ(sell_.texts[ITEM] != nullptr, c.in_sell_list);
        EXPECT_EQ(sell_.count, c.in_sell_list ? 1 : 0);
        host::sleep_ms(200);
    }
}

TEST_F(Shop, AClickOnTheBuyListBuysThroughTheMenu) {
    g_money = 100;
    g_inventory[1].count = 8;
    auto [x, y] = Button_Point(Question("買入", 1), BUY_ROW_Y, 1);
    std::string script = "on file_open Shop.COL\n";
    script +=
        "at +2000 mouse move " + std::to_string(BUY_ROW_X) + " " + std::to_string(BUY_ROW_Y) + "\n";
    script += "at +100 mouse down left\n";
    script += "at +100 mouse move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    script += "at +100 mouse up left\n";
    script += "at +500 tap Escape\n";
    host::null::ScriptError error;
    ASSERT_TRUE(host::null::load_script(script, &error)) << error.why;
    Open_Shop("1 3");
    EXPECT_EQ(g_money, 98);
    EXPECT_EQ(g_inventory[1].count, 9);
    EXPECT_EQ(g_inventory[3].count, 0);
    // It leaves a black screen block for the field to draw on.
    for (int i = 0; i < SCREEN_BLOCK_SIZE; i += 4099) ASSERT_EQ(g_screen_block[i], 0) << i;
}

TEST_F(Shop, EscapeOrTheRightButtonCloseTheShopButEnterDoesNot) {
    struct Case {
        const char* line;
        bool closes;
    } cases[] = {
        {"tap Escape", true},
        {"click right 300 300", true},
        {"tap Enter", false},
        {"click left 600 450", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Whatever the first line does, a later Escape ends the shop.
        std::string script =
            "on file_open Shop.COL\nat +2000 " + std::string(c.line) + "\nat +2000 tap Escape\n";
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(script, &error)) << error.why;
        uint32_t start = host::null::run_ms();
        Open_Shop("1");
        uint32_t took = host::null::run_ms() - start;
        // The closing key or button is released, and the field reads it.
        host::sleep_ms(300);
        Read_Keyboard();
        Read_Mouse();
        if (c.closes) {
            EXPECT_LT(took, 3500u);
        } else {
            EXPECT_GT(took, 4000u);
        }
    }
}

}  // namespace
