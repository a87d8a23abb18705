// The Item command: what an item adds and takes, the list of carried items
// and the item menu on the null machine.
#include "battle/battle_items.h"

#include <gtest/gtest.h>

#include "battle/battle_commands.h"
#include "battle/fighter_world.h"

namespace {

// Tests the item command from the inside out: first the effect of an item on a fighter, then the
// list of what can be offered, then the menu and target pick driven by scripted clicks. The levels
// share g_inventory, g_fighters and g_battle_item_list, and using an item changes both the
// inventory and the list. A scripted click carries a time in milliseconds, so the run time of a
// call shows which click ended it.
class BattleItems : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        Fight({{0, 1}, {1, 2}});
    }
};

TEST_F(BattleItems, ApplyItem) {
    struct Case {
        const char* what;
        int item;
        int hp, fp, water, anger, strain, status;  // before
        int hp_after, fp_after, water_after, anger_after, strain_after, status_after;
    };
    // The hero (cast 1): 200 HP, 200 FP.
    const Case cases[] = {
        {"HP 40", 1, 100, 50, 55, 30, 30, 0, 140, 50, 55, 30, 30, 0},
        {"HP 40 at the maximum", 1, 180, 50, 55, 30, 30, 0, 200, 50, 55, 30, 30, 0},
        {"9999 HP: the maximum", 15, 1, 50, 55, 30, 30, 0, 200, 50, 55, 30, 30, 0},
        {"9999 HP and FP", 16, 1, 3, 55, 30, 30, 0, 200, 200, 55, 30, 30, 0},
        {"300 HP and 50 FP", 11, 10, 160, 55, 30, 30, 0, 200, 200, 55, 30, 30, 0},
        {"anger -20 on 10", 7, 100, 50, 55, 10, 30, 0, 100, 50, 55, 0, 30, 0},
        {"strain -20 on 10", 13, 100, 50, 55, 30, 10, 0, 100, 50, 55, 30, 0, 0},
        {"anger +20 to 100", 4, 100, 50, 55, 95, 30, 0, 100, 50, 55, 100, 30, 0},
        {"elements +18 to 100", 5, 100, 50, 90, 30, 30, 0, 100, 50, 100, 30, 30, 0},
        {"a cure ends poison", 2, 100, 50, 55, 30, 30, STATUS_POISONED, 100, 50, 55, 30, 30, 0},
        {"a cure ends paralysis", 9, 100, 50, 55, 30, 30, STATUS_PARALYSED, 100, 50, 55, 30, 30, 0},
        {"cure and HP", 6, 100, 50, 55, 30, 30, STATUS_POISONED, 150, 50, 55, 30, 30, 0},
        {"item 5 cures nothing", 5, 100, 50, 55, 30, 30, STATUS_POISONED, 100, 50, 73, 30, 30,
         STATUS_POISONED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fight is set up anew for each case, so nothing from the previous item carries over.
        Fight({{0, 1}});
        Fighter& f = g_fighters[0];
        f.hp = static_cast<int16_t>(c.hp);
        f.fp = static_cast<int16_t>(c.fp);
        f.water = static_cast<uint8_t>(c.water);
        f.anger = static_cast<uint8_t>(c.anger);
        f.strain = static_cast<uint8_t>(c.strain);
        f.status = static_cast<uint8_t>(c.status);
        // A status comes with turns left, so a cure has to clear both fields. Item 5 cures nothing
        // and must leave the poison and its 3 turns alone.
        f.status_turns = c.status ? 3 : 0;
        g_inventory[c.item].count = 5;
        Apply_Item(c.item, 0);
        EXPECT_EQ(f.hp, c.hp_after);
        EXPECT_EQ(f.fp, c.fp_after);
        EXPECT_EQ(f.water, c.water_after);
        EXPECT_EQ(f.anger, c.anger_after);
        EXPECT_EQ(f.strain, c.strain_after);
        EXPECT_EQ(f.status, c.status_after);
        EXPECT_EQ(f.status_turns, c.status_after ? 3 : 0);
        // One unit is spent even when part of the gain is lost, as with 180 + 40 HP held at 200.
        EXPECT_EQ(g_inventory[c.item].count, 4);
    }
}

TEST_F(BattleItems, EveryElementStaysWithin0To100) {
    Fighter& f = g_fighters[0];
    f.water = f.fire = f.earth = f.wind = 95;
    f.speed = 40;
    f.mood_stat = 70;
    g_inventory[5].count = 1;
    // 95 + 18 would be 113, so each of the four has to be cut to 100 on its own.
    Apply_Item(5, 0);  // +18 each
    EXPECT_EQ(f.water, 100);
    EXPECT_EQ(f.fire, 100);
    EXPECT_EQ(f.earth, 100);
    EXPECT_EQ(f.wind, 100);
    // Speed and mood_stat are not elements and must not receive the 18.
    EXPECT_EQ(f.speed, 40);
    EXPECT_EQ(f.mood_stat, 70);
}

TEST_F(BattleItems, TheListOffersTheCarriedConsumables) {
    g_inventory[1].count = 8;
    g_inventory[3].count = 4;
    g_inventory[24].count = 1;
    g_inventory[25].count = 2;   // a ladybug
    g_inventory[110].count = 1;  // a bell
    Fill_Item_List(&g_battle_item_list);
    // Five kinds are carried, but the ladybug and the bell are left out.
    EXPECT_EQ(g_battle_item_list.count, 3);
    // Texts and values are indexed by item id, not packed: an id that is not offered is a null
    // text, and count is the number of texts that are set.
    for (int id = 0; id < LIST_SLOTS; ++id) {
        bool offered = id == 1 || id == 3 || id == 24;
        EXPECT_EQ(g_battle_item_list.texts[id] != nullptr, offered) << id;
    }
    EXPECT_STREQ(g_battle_item_list.texts[3], g_item_table[3].name);
    EXPECT_EQ(g_battle_item_list.values[1], 8);
    EXPECT_EQ(g_battle_item_list.values[3], 4);
}

TEST_F(BattleItems, TheLastUnitLeavesTheList) {
    g_inventory[1].count = 8;
    g_inventory[3].count = 1;
    Fill_Item_List(&g_battle_item_list);
    // Seven units remain, so item 1 keeps its entry; item 3 falls to zero below and loses its text
    // at once, without a refill.
    Apply_Item(1, 0);
    EXPECT_NE(g_battle_item_list.texts[1], nullptr);
    Apply_Item(3, 0);
    EXPECT_EQ(g_inventory[3].count, 0);
    EXPECT_EQ(g_battle_item_list.texts[3], nullptr);
    EXPECT_EQ(g_battle_item_list.count, 1);
    // The next Item command does not offer it.
    Fill_Item_List(&g_battle_item_list);
    EXPECT_EQ(g_battle_item_list.texts[3], nullptr);
    EXPECT_EQ(g_battle_item_list.count, 1);
}

TEST_F(BattleItems, AnHpRestorerRaisesAFallenMember) {
    Fighter& f = g_fighters[1];
    f.gone = 1;
    f.hp = 0;
    g_inventory[1].count = 1;
    // The item is the second argument and the target slot the third. The HP starts from 0, so 40
    // is the item's own amount.
    Use_Item_On(0, 1, 1);
    EXPECT_EQ(f.gone, 0);
    EXPECT_EQ(f.hp, 40);
}

// The 9999-HP items fill the HP of a fallen member but leave it down.
TEST_F(BattleItems, OtherItemsWithHpLeaveAFallenMemberDown) {
    Fighter& f = g_fighters[1];
    for (int item : {15, 16}) {
        // Both fields are set again in each round, because the item before has filled the HP.
        f.gone = 1;
        f.hp = 0;
        g_inventory[item].count = 1;
        Use_Item_On(0, item, 1);
        EXPECT_EQ(f.gone, 1) << item;
        EXPECT_EQ(f.hp, f.hp_max) << item;
    }
}

class ItemMenu : public BattleItems {
  protected:
    // Rows are 16 high and the click lands in the middle of one: row 0 at y 371, row 1 at y 387.
    static std::string Click_Row(int row) {
        return "click left 100 " + std::to_string(361 + 2 + 16 * row + 8);
    }
};

TEST_F(ItemMenu, AChosenRowGivesItsItem) {
    g_inventory[1].count = 8;
    g_inventory[3].count = 4;
    // Rows are counted over the offered items only, so row 1 is the second one offered, item 3,
    // and not id 1.
    Script({{200, Click_Row(1)}});
    EXPECT_EQ(Choose_Battle_Item(0), 3);
    EXPECT_EQ(g_battle_cursor_on, 1);  // the command clears it
}

TEST_F(ItemMenu, AnEmptyListIsLeftOnlyByARightClick) {
    Script({{200, Click_Row(0)},
            {400, Click_Row(2)},
            {600, "click left 500 100"},
            {1000, "click right 100 100"}});
    // The return value alone would not show which click ended the menu. A run of at least 1000 ms
    // shows that the three left clicks, on rows and outside them, were passed over.
    uint32_t start = host::null::run_ms();
    EXPECT_EQ(Choose_Battle_Item(0), CMD_CANCELLED);
    EXPECT_GE(host::null::run_ms() - start, 1000u);
    EXPECT_EQ(g_battle_item_list.count, 0);
}

TEST_F(ItemMenu, ARightClickBacksOutOfTheCommand) {
    g_inventory[1].count = 8;
    Script({{200, "click right 100 100"}});
    EXPECT_EQ(Do_Item(0), CMD_CANCELLED);
    // Backing out costs no unit, and Do_Item turns off the cursor that the item menu leaves on.
    EXPECT_EQ(g_inventory[1].count, 8);
    EXPECT_EQ(g_battle_cursor_on, 0);
}

// The pick tries slots 0, 1, 2, 4, 5 and 6 in that order, down or not;
// enemies are no targets.
TEST_F(ItemMenu, TheTargetPickTakesTheFirstPartyFighterUnderTheMouse) {
    Fight({{0, 1}, {2, 2}, {SLOT_PET, 25}, {7, 33}});
    g_fighters[2].gone = 1;
    Show_At(0, 400, 300);
    Show_At(2, 100, 100);
    Show_At(SLOT_PET, 100, 100);
    Show_At(7, 250, 100);
    // The first click hits only the enemy and is ignored. The second hits both slot 2 and the pet,
    // which stand in the same place, and slot 2 is tried first.
    Script({{200, Click_On(250, 100)}, {600, Click_On(100, 100)}});
    uint32_t start = host::null::run_ms();
    EXPECT_EQ(Choose_Item_Target(0), 2);
    EXPECT_GE(host::null::run_ms() - start, 600u);
}

TEST_F(ItemMenu, AnHpRestorerChosenFromTheMenuRaisesAFallenMember) {
    Fighter& f = g_fighters[1];
    f.gone = 1;
    f.hp = 0;
    Show_At(0, 400, 300);
    Show_At(1, 200, 150);
    g_inventory[1].count = 1;
    g_inventory[3].count = 2;
    // Item 1 is the first offered, so row 0 picks it; the later click picks its target.
    Script({{200, Click_Row(0)}, {1500, Click_On(200, 150)}});
    EXPECT_EQ(Do_Item(0), ACT_IDLE);
    EXPECT_EQ(f.gone, 0);
    EXPECT_EQ(f.hp, 40);
    EXPECT_EQ(g_inventory[1].count, 0);
    EXPECT_EQ(g_inventory[3].count, 2);
    EXPECT_EQ(g_battle_cursor_on, 0);
}

// A right click in the target pick goes back to the item list, where the
// click is no longer seen.
TEST_F(ItemMenu, CancellingTheTargetGoesBackToTheList) {
    Show_At(0, 400, 300);
    Show_At(1, 200, 150);
    g_inventory[1].count = 2;
    g_fighters[1].hp = 10;
    // If the list still saw the right click at 800 ms, the whole command would be cancelled there.
    // Instead it waits for the second choice, which is carried out.
    Script({{200, Click_Row(0)},
            {800, "click right 100 100"},
            {1600, Click_Row(0)},
            {2400, Click_On(200, 150)}});
    uint32_t start = host::null::run_ms();
    EXPECT_EQ(Do_Item(0), ACT_IDLE);
    EXPECT_GE(host::null::run_ms() - start, 2400u);
    // The choice that was given up took nothing: one unit of two is gone, and the HP rose once,
    // from 10 to 50.
    EXPECT_EQ(g_inventory[1].count, 1);
    EXPECT_EQ(g_fighters[1].hp, 50);
}

TEST_F(ItemMenu, ARightClickCancelsTheTargetPick) {
    Script({{200, "click right 100 100"}});
    // Called on its own, the pick just reports the cancel; going back to the list is up to
    // Do_Item.
    EXPECT_EQ(Choose_Item_Target(0), CMD_CANCELLED);
}

}  // namespace
