// A battle without a screen, for the rule tests: the cast table filled,
// every slot absent as the set-up leaves one, the moods, rolls and command
// table cleared. Put() copies a cast row into a slot as the set-up does.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle_commands.h"
#include "battle/battle_moods.h"
#include "battle/battle_rolls.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"

namespace battle_test {

class BattleRules : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(g_cast, 0, sizeof g_cast);
        Init_Party_Cast();
        Init_Monster_Cast();
        std::memset(g_fighters, 0, sizeof g_fighters);
        for (int s = 0; s < BATTLE_SLOTS; ++s) Absent(s);
        Clear_Battle_Moods();
        Clear_Roll_Queues();
        Init_Battle_Commands();
        g_no_escape = 0;
        g_turn_action = nullptr;
        g_turn_target = -1;
    }
    void TearDown() override { Clear_Roll_Queues(); }

    // An absent slot: gone, and every numeric copy field 1.
    static void Absent(int slot) {
        Fighter& f = g_fighters[slot];
        f = Fighter{};
        g_battle_roster[slot] = {CAST_NONE, 0};
        f.gone = 1;
        f.cast_id = f.kind = f.level = 1;
        f.hp_max = f.hp = f.fp_max = f.fp = 1;
        f.water_base = f.water = f.fire_base = f.fire = 1;
        f.earth_base = f.earth = f.wind_base = f.wind = 1;
        f.agility = f.speed = f.mood_stat_base = f.mood_stat = 1;
        f.strain_base = f.strain = f.anger_base = f.anger = 1;
        f.exp = f.exp_next = f.drop_item = 1;
        f.fear = f.threat = f.morale = 1;
        f.ai_type = f.defence_kind = f.ranged = 1;
        if (slot <= LAST_COMPANION_SLOT) f.action = ACT_IDLE;
    }

    // The slot takes part with a copy of the cast row.
    static Fighter& Put(int slot, int cast_id) {
        const CastRecord& c = g_cast[cast_id];
        Fighter& f = g_fighters[slot];
        f = Fighter{};
        g_battle_roster[slot] = {static_cast<uint16_t>(cast_id), 1};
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
        f.exp = c.exp;
        f.exp_next = c.exp_next;
        f.drop_item = c.drop_item;
        f.fear = c.fear;
        f.threat = c.threat;
        f.morale = c.morale;
        f.ai_type = c.ai_type;
        f.defence_kind = c.defence_kind;
        f.ranged = c.ranged;
        f.special_count = c.special_count;
        f.attack = c.attack;
        f.power = c.power;
        f.encounter_group = c.encounter_group;
        f.gone = slot <= LAST_COMPANION_SLOT ? c.down : 0;
        f.action = ACT_IDLE;
        if (cast_id == 7 || cast_id == 8 || cast_id == 20 || cast_id == 23)
            f.pose = f.default_pose = 2;
        return f;
    }
};

}  // namespace battle_test
