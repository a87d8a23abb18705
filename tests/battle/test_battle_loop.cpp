#include "battle/battle_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_rules_fixture.h"
#include "host/null/null_host.h"
#include "support/headless.h"

namespace {

using battle_test::BattleRules;
using vorn_test::json_field;
using vorn_test::json_int;

constexpr uint8_t AI_IDLE = 3;  // an enemy that does nothing with its turns

// Turns without a screen: members too tired to act (FP 2 or less) use their
// turns at once, and idle enemies do nothing with theirs. The log tells who
// took which turn.
class BattleTurns : public BattleRules {
  protected:
    // Heroes of cast 1 and enemies of cast 33 in the slots.
    void Line_Up_Slots(const std::vector<int>& slots) {
        std::vector<Member> members;
        for (int s : slots) members.push_back({s, s < FIRST_ENEMY_SLOT ? 1 : 33});
        Line_Up(members);
    }
    static Fighter& Tired(int slot, int speed) {
        Fighter& f = g_fighters[slot];
        f.fp = 0;
        f.speed = static_cast<uint8_t>(speed);
        return f;
    }
    static Fighter& Idle(int slot, int speed) {
        Fighter& f = g_fighters[slot];
        f.ai_type = AI_IDLE;
        f.speed = static_cast<uint8_t>(speed);
        return f;
    }
    // Runs passes until the battle ends or n passes are done.
    static bool Passes(int n, BattleOutcome* outcome) {
        for (int i = 0; i < n; ++i)
            if (Run_Battle_Pass(outcome)) return true;
        return false;
    }
    // "slot:action" of every turn logged, in order.
    std::vector<std::string> Turns() const {
        std::vector<std::string> out;
        for (const std::string& line : Events("battle_turn"))
            out.push_back(json_field(line, "slot") + ":" + json_field(line, "action"));
        return out;
    }
};

TEST_F(BattleTurns, EqualSpeedsActInSlotOrderThePartyFirst) {
    Line_Up_Slots({0, 1, 7, 8});
    Tired(1, 50);
    Tired(0, 50);
    Idle(8, 50);
    Idle(7, 50);
    BattleOutcome outcome;
    EXPECT_FALSE(Passes(99, &outcome));
    EXPECT_TRUE(Turns().empty());
    EXPECT_FALSE(Passes(1, &outcome));
    EXPECT_EQ(Turns(), (std::vector<std::string>{"0:Exhausted", "1:Exhausted", "7:Act", "8:Act"}));
    EXPECT_EQ(g_fighters[0].gauge, 0);
    EXPECT_EQ(g_fighters[7].gauge, 0);
    // The turn line names the cast and a target only when there is one, and
    // every slot's HP and FP as the turn left them.
    for (const std::string& line : Events("battle_turn")) {
        if (json_int(line, "slot") == 0) {
            EXPECT_EQ(json_int(line, "cast"), 1);
            EXPECT_EQ(json_int(line, "target"), -1);
        }
        std::string hp = "\"hp\":[", fp = "\"fp\":[";
        for (int s = 0; s < BATTLE_SLOTS; ++s) {
            hp += (s ? "," : "") + std::to_string(g_fighters[s].hp);
            fp += (s ? "," : "") + std::to_string(g_fighters[s].fp);
        }
        EXPECT_NE(line.find(hp + "]"), std::string::npos) << line;
        EXPECT_NE(line.find(fp + "]"), std::string::npos) << line;
    }
}

TEST_F(BattleTurns, SpeedHundredActsTwicePerTurnOfSpeedFifty) {
    Line_Up_Slots({0, 7});
    Tired(0, 100);
    Idle(7, 50);
    BattleOutcome outcome;
    EXPECT_FALSE(Passes(200, &outcome));
    EXPECT_EQ(Turns(), (std::vector<std::string>{"0:Exhausted", "0:Exhausted", "7:Act",
                                                 "0:Exhausted", "0:Exhausted", "7:Act"}));
}

TEST_F(BattleTurns, ParalysisLosesItsTurnsThenTheDefaultPoseReturns) {
    Line_Up_Slots({0, 7});
    Fighter& hero = Tired(0, 100);
    hero.status = STATUS_PARALYSED;
    hero.status_turns = 3;
    hero.pose = POSE_HOLD;
    Fighter& enemy = Idle(7, 100);
    enemy.status = STATUS_PARALYSED;
    enemy.status_turns = 1;
    enemy.pose = POSE_HOLD;
    BattleOutcome outcome;
    EXPECT_FALSE(Passes(100, &outcome));  // two turns lost
    EXPECT_EQ(hero.status, STATUS_PARALYSED);
    EXPECT_EQ(hero.status_turns, 1);
    EXPECT_EQ(hero.pose, POSE_HOLD);
    EXPECT_FALSE(Passes(50, &outcome));  // the third
    EXPECT_EQ(hero.status, STATUS_NONE);
    EXPECT_EQ(hero.pose, hero.default_pose);
    EXPECT_FALSE(Passes(50, &outcome));
    EXPECT_EQ(Turns(),
              (std::vector<std::string>{"0:Paralysed", "7:Paralysed", "0:Paralysed", "7:Act",
                                        "0:Paralysed", "7:Act", "0:Exhausted", "7:Act"}));
    EXPECT_EQ(enemy.status, STATUS_NONE);
}

TEST_F(BattleTurns, TheBattleEndsAfterTheTurnThatDecidesIt) {
    // Every enemy gone: won at the first check of the pass.
    Line_Up_Slots({0, 7});
    Tired(0, 100);
    Idle(7, 100).gone = 1;
    BattleOutcome outcome = BattleOutcome::FLED;
    EXPECT_TRUE(Passes(1, &outcome));
    EXPECT_EQ(outcome, BattleOutcome::WON);

    // Slots 0-2 all gone: lost before the enemies' turns.
    Line_Up_Slots({0, 7});
    Tired(0, 100).gone = 1;
    Idle(7, 100);
    for (int i = 0; i < 50; ++i) Tick_Battle_Gauges();
    EXPECT_TRUE(Passes(1, &outcome));
    EXPECT_EQ(outcome, BattleOutcome::LOST);
    EXPECT_TRUE(Turns().empty());

    // A downed member with companions still standing is gone all the same.
    Line_Up({{0, 5}, {6, 25}, {7, 33}});
    g_fighters[0].gone = 1;
    Idle(7, 100);
    EXPECT_TRUE(Passes(1, &outcome));
    EXPECT_EQ(outcome, BattleOutcome::LOST);
}

TEST_F(BattleTurns, MoodsFollowEveryPassInWhichSomeoneActed) {
    Line_Up_Slots({0, 7});
    Tired(0, 1);
    Idle(7, 100);
    Update_Battle_Moods();
    EXPECT_EQ(g_fighters[0].anger, 79);
    g_anger_pool[0] = 10;
    BattleOutcome outcome;
    EXPECT_FALSE(Passes(49, &outcome));
    EXPECT_EQ(g_fighters[0].anger, 79);  // nobody acted yet
    EXPECT_FALSE(Passes(1, &outcome));   // only the enemy acts
    EXPECT_EQ(g_fighters[0].anger, 89);
}

TEST_F(BattleTurns, GaugesTickForTheSixFightingSlotsUpToFull) {
    for (int s = 0; s < BATTLE_SLOTS; ++s) g_fighters[s].speed = 7;
    g_fighters[1].gauge = 4999;
    g_fighters[2].gauge = GAUGE_FULL;
    Tick_Battle_Gauges();
    EXPECT_EQ(g_fighters[0].gauge, 7);  // absent or not
    EXPECT_EQ(g_fighters[1].gauge, 5006);
    EXPECT_EQ(g_fighters[2].gauge, GAUGE_FULL);
    for (int s = 3; s <= 6; ++s) EXPECT_EQ(g_fighters[s].gauge, 0) << s;
    for (int s = 7; s <= 9; ++s) EXPECT_EQ(g_fighters[s].gauge, 7) << s;
}

TEST_F(BattleTurns, TheTrackFollowsTheEnemiesAndTheKindOfBattle) {
    struct Case {
        int no_escape;
        int enemy_slot, cast;
        int track;
    };
    const Case cases[] = {
        {0, 7, 33, 26}, {1, 7, 33, 27}, {0, 7, 56, 28},
        {1, 8, 56, 28}, {0, 9, 58, 28}, {1, 9, 58, 28},
    };
    for (const Case& c : cases) {
        for (RosterEntry& e : g_battle_roster) e = {CAST_NONE, 0};
        g_no_escape = c.no_escape;
        g_battle_roster[7].cast_id = 33;
        g_battle_roster[c.enemy_slot].cast_id = static_cast<uint16_t>(c.cast);
        EXPECT_EQ(Battle_Track(), c.track) << c.cast << " in " << c.enemy_slot;
    }
}

}  // namespace
