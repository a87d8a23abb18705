// The battle's rules world with the inventory and the two menu lists
// cleared too (the inventory given back afterwards), the fighters lined up
// by the set-up's own loader with every gauge well past the quick-target
// mark, and the companions' states the owners' rules look at. Rolls and
// input scripts are given from now.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_draw.h"
#include "battle/battle_items.h"
#include "battle/battle_moods.h"
#include "battle/battle_rolls.h"
#include "battle/battle_rules_fixture.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "battle/skill_use.h"
#include "host/null/null_host.h"
#include "menus/items.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"

class FighterWorld : public battle_test::BattleRules {
  protected:
    using Members = std::vector<Member>;

    void SetUp() override {
        BattleRules::SetUp();
        std::memcpy(inventory_, g_inventory, sizeof inventory_);
        for (InvEntry& e : g_inventory) e.count = 0;
        Init_List_Hc(&g_battle_item_list);
        Init_List_Hc(&g_special_list);
        Fight({});
        Read_Mouse_Clicks();
        Read_Keyboard();
    }
    void TearDown() override {
        Clear_Roll_Queues();
        std::memcpy(g_inventory, inventory_, sizeof inventory_);  // its starting contents
        BattleRules::TearDown();
    }

    // The members loaded as a battle start loads them (every other slot
    // absent), none of them a target that has only just acted.
    void Fight(const Members& members) {
        Line_Up(members);
        for (Fighter& f : g_fighters) f.gauge = 1000;
    }

    // The members with the pet (cast 28), the second pet (cast 12) and the
    // toy (cast 20) in the states the owners' rules look at: in the line-up
    // unless absent, then marked.
    enum Companion { ABSENT, STANDING, DOWN, RAN_OFF };
    void Fight_With_Companions(Members members, int pet, int second, int toy) {
        const int slots[] = {SLOT_PET, SLOT_SECOND_PET, SLOT_TOY};
        const int casts[] = {28, CAST_SECOND_PET, 20};
        const int states[] = {pet, second, toy};
        for (int i = 0; i < 3; ++i)
            if (states[i] != ABSENT) members.push_back({slots[i], casts[i]});
        Fight(members);
        for (int i = 0; i < 3; ++i) {
            if (states[i] == DOWN) g_fighters[slots[i]].gone = 1;
            if (states[i] == RAN_OFF) Run_Off(slots[i]);
        }
    }
    // A fighter that has run off (its owner exhausted): hidden, not down.
    static void Run_Off(int slot) {
        g_fighters[slot].action = ACT_FLED;
        g_fighters[slot].pose = POSE_HIDDEN;
    }

    // The fighter standing at (x, y); its sheet's frames lie 2, 3 further.
    static void Show_At(int slot, int x, int y) {
        g_fighters[slot].x = g_fighters[slot].home_x = x;
        g_fighters[slot].y = g_fighters[slot].home_y = y;
    }
    // A click inside the frame of a fighter shown at (x, y).
    static std::string Click_On(int x, int y) {
        return "click left " + std::to_string(x + 7) + " " + std::to_string(y + 8);
    }

    static void Clock(std::initializer_list<int> rolls) {
        std::vector<int> v(rolls);
        Queue_Clock_Rolls(v.data(), static_cast<int>(v.size()));
    }
    static void Rand(std::initializer_list<int> rolls) {
        std::vector<int> v(rolls);
        Queue_Rand_Rolls(v.data(), static_cast<int>(v.size()));
    }

    // Script lines at times from now.
    static void Script(const std::vector<std::pair<int, std::string>>& lines) {
        std::string text;
        uint32_t now = host::null::run_ms();
        for (const auto& [t, action] : lines)
            text += "at " + std::to_string(now + t) + " " + action + "\n";
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
    }

    InvEntry inventory_[ITEM_COUNT];
};
