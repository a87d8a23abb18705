// The battle world with the moods' pools, the inventory and the two menu
// lists cleared too, and fighters put into their slots straight from the
// cast table (as the set-up copies them, without sheets or sounds). Rolls
// and input scripts are given from now.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_draw.h"
#include "battle/battle_fixture.h"
#include "battle/battle_items.h"
#include "battle/battle_moods.h"
#include "battle/battle_rolls.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "battle/skill_use.h"
#include "host/null/null_host.h"
#include "menus/items.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"

class FighterWorld : public battle_test::BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        std::memset(g_strain_pool, 0, sizeof g_strain_pool);
        std::memset(g_anger_pool, 0, sizeof g_anger_pool);
        std::memset(g_daunted, 0, sizeof g_daunted);
        std::memset(g_emboldened, 0, sizeof g_emboldened);
        std::memcpy(inventory_, g_inventory, sizeof inventory_);
        for (InvEntry& e : g_inventory) e.count = 0;
        Init_List_Hc(&g_battle_item_list);
        Init_List_Hc(&g_special_list);
        for (int s = 0; s < BATTLE_SLOTS; ++s) Absent(s);
        Read_Mouse_Clicks();
        Read_Keyboard();
    }
    void TearDown() override {
        Clear_Roll_Queues();
        std::memcpy(g_inventory, inventory_, sizeof inventory_);  // its starting contents
        BattleWorld::TearDown();
    }

    // The cast row in the slot, present and standing, with its moves.
    static Fighter& Put(int slot, int cast_id) {
        const CastRecord& c = g_cast[cast_id];
        Fighter& f = g_fighters[slot];
        f = Fighter();
        std::memcpy(f.name, c.name, sizeof f.name);
        f.cast_id = c.cast_id;
        f.kind = c.kind;
        f.level = c.level;
        f.hp_max = c.hp_max;
        f.hp = c.hp;
        f.water_base = c.water_base;
        f.water = c.water;
        f.fire_base = c.fire_base;
        f.fire = c.fire;
        f.earth_base = c.earth_base;
        f.earth = c.earth;
        f.wind_base = c.wind_base;
        f.wind = c.wind;
        f.agility = c.agility;
        f.speed = c.speed;
        f.mood_stat_base = c.mood_stat_base;
        f.mood_stat = c.mood_stat;
        f.fp_max = c.fp_max;
        f.fp = c.fp;
        f.strain_base = c.strain_base;
        f.strain = c.strain;
        f.anger_base = c.anger_base;
        f.anger = c.anger;
        f.ai_type = c.ai_type;
        f.defence_kind = c.defence_kind;
        f.ranged = c.ranged;
        std::memcpy(f.sprite_file, c.sprite_file, sizeof f.sprite_file);
        f.special_count = c.special_count;
        std::memcpy(f.skill_sprite_file, c.skill_sprite_file, sizeof f.skill_sprite_file);
        f.gauge = 1000;  // well past the quick-target mark
        f.attack = c.attack;
        f.power = c.power;
        f.tool_item = c.tool_item;
        f.armour_item = c.armour_item;
        f.ring_item = c.ring_item;
        f.action = ACT_IDLE;
        for (int j = 0; j < c.special_count; ++j) f.specials[j] = g_move_table[c.special_ids[j]];
        g_battle_roster[slot] = {static_cast<uint16_t>(cast_id), 1};
        return f;
    }
    // An absent slot: gone, every numeric copy field 1.
    static void Absent(int slot) {
        Fighter& f = g_fighters[slot];
        f = Fighter();
        f.cast_id = 1;
        f.kind = f.level = 1;
        f.hp_max = f.hp = f.fp_max = f.fp = 1;
        f.water_base = f.water = f.fire_base = f.fire = 1;
        f.earth_base = f.earth = f.wind_base = f.wind = 1;
        f.agility = f.speed = f.mood_stat_base = f.mood_stat = 1;
        f.strain_base = f.strain = f.anger_base = f.anger = 1;
        f.ai_type = f.defence_kind = f.ranged = 1;
        f.action = ACT_IDLE;
        f.gone = 1;
        g_battle_roster[slot] = {CAST_NONE, 0};
    }
    // The fighter drawn with a sprite the test holds, at (x, y): frames of
    // 24 x 30 and more, offset (2, 3).
    void Show_At(int slot, int x, int y) {
        Install_Sprite(slot, {24, 30, 2, 3});
        g_fighters[slot].x = g_fighters[slot].home_x = x;
        g_fighters[slot].y = g_fighters[slot].home_y = y;
    }
    // A click inside the frame of a fighter shown at (x, y).
    static std::string Click_On(int x, int y) {
        return "click left " + std::to_string(x + 7) + " " + std::to_string(y + 8);
    }
    // A fighter that has run off (its owner exhausted): hidden, not down.
    static void Run_Off(int slot) {
        g_fighters[slot].action = ACT_FLED;
        g_fighters[slot].pose = POSE_HIDDEN;
    }
    // A companion slot in one of the states the owners' rules look at.
    enum Companion { ABSENT, STANDING, DOWN, RAN_OFF };
    static void Put_Companion(int slot, int cast, int state) {
        if (state == ABSENT) return Absent(slot);
        Put(slot, cast);
        if (state == DOWN) g_fighters[slot].gone = 1;
        if (state == RAN_OFF) Run_Off(slot);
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
