// The battle's rules on the null machine: fighters loaded by the set-up
// itself from the cast table (with small sheets in the scratch folder), the
// moods, rolls and command table cleared. Tests change fields after the
// line-up to make their cases.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_moods.h"
#include "battle/battle_rolls.h"
#include "battle/battle_setup.h"
#include "battle_fixture.h"

namespace battle_test {

class BattleRules : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Clear_Battle_Moods();
        Init_Battle_Commands();
        g_turn_action = nullptr;
        g_turn_target = -1;
    }

    // The slots that take part (every other one absent), loaded as a battle
    // start loads them; moods and rolls start clear.
    void Line_Up(const std::vector<Member>& members) {
        for (const Member& m : members)
            if (sheets_.insert(m.cast).second) Put_Cast_Sheets(m.cast);
        Use_Roster(members);
        g_fighter_pixel_used = g_fighter_mask_used = 0;
        Load_Fighters();
        Clear_Battle_Moods();
        Clear_Roll_Queues();
        g_no_escape = 0;
    }

    std::set<int> sheets_;
};

}  // namespace battle_test
