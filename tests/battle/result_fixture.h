// The battle world with what the end of a battle reads and writes cleared
// (the book, the inventory, the money, the party slots, the story), a
// helper that puts a cast row into a battle slot the way the set-up copies
// it, and keys for the screens that wait.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_rolls.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "battle_fixture.h"
#include "field/game_state.h"
#include "host/null/null_host.h"
#include "menus/items.h"

namespace result_test {

class ResultWorld : public battle_test::BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        for (int slot = 0; slot < BATTLE_SLOTS; ++slot) Absent(slot);
        std::memset(g_mon, 0, sizeof g_mon);
        for (InvEntry& e : g_inventory) e.count = 0;
        std::memset(g_party, 0, sizeof g_party);
        std::memset(g_story, 0, sizeof g_story);
        g_money = 0;
        g_game_over = 0;
    }

    // The slot takes part with a copy of the cast row, as the set-up makes it.
    static Fighter& Field(int slot, int cast_id) {
        const CastRecord& c = g_cast[cast_id];
        Fighter& f = g_fighters[slot];
        f = Fighter{};
        std::memcpy(f.name, c.name, sizeof f.name);
        f.cast_id = c.cast_id;
        f.kind = c.kind;
        f.level = c.level;
        f.hp_max = c.hp_max;
        f.hp = c.hp;
        f.fp_max = c.fp_max;
        f.fp = c.fp;
        f.exp = c.exp;
        f.exp_next = c.exp_next;
        f.drop_item = c.drop_item;
        f.ai_type = c.ai_type;
        f.attack = c.attack;
        f.power = c.power;
        f.encounter_group = c.encounter_group;
        f.gone = slot <= LAST_COMPANION_SLOT ? c.down : 0;
        f.action = ACT_IDLE;
        g_battle_roster[slot] = {static_cast<uint16_t>(cast_id), 1};
        return f;
    }
    static void Absent(int slot) {
        g_fighters[slot] = Fighter{};
        g_fighters[slot].gone = 1;
        g_fighters[slot].action = ACT_IDLE;
        g_battle_roster[slot] = {CAST_NONE, 0};
    }
    static void Rand_Rolls(const std::vector<int>& values) {
        Queue_Rand_Rolls(values.data(), static_cast<int>(values.size()));
    }
    static void Clock_Rolls(const std::vector<int>& values) {
        Queue_Clock_Rolls(values.data(), static_cast<int>(values.size()));
    }
    // Enter held now and again every 200 ms, for the screens that wait.
    static void Keys_For_Waits(int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "at " + std::to_string(host::null::run_ms() + 200 * i) + " tap Enter\n";
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
    }
};

}  // namespace result_test
