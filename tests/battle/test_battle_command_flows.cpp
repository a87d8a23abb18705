// A member's turn on the null machine: the command menu, the target pick
// and the commands, driven by scripted clicks and keys, in battles opened
// from small sheets of the scratch folder.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/attack_approach.h"
#include "battle/battle_anim.h"
#include "battle/battle_commands.h"
#include "battle/battle_loop.h"
#include "battle/battle_moods.h"
#include "battle_fixture.h"
#include "host/null/null_host.h"
#include "platform/cd/cd.h"
#include "support/headless.h"

namespace {

using battle_test::BattleWorld;
using battle_test::FrameSpec;
using battle_test::Spr_File;
using battle_test::Spr_Filled;

// Where the fixture's sheets (frame 0: 24 x 30 at offset 2, 3) stand: a
// lone enemy at anchor (320, 240); a body pixel of it.
constexpr int LONE_ENEMY_X = 305, LONE_ENEMY_Y = 225;
// The menu's rows 0 and 3 (Attack and Defense in a full menu).
const char* const CLICK_ROW0 = "click left 26 346";
// The icons are 32 x 32 and row 0 starts at (10, 330), so (26, 346) is its centre; row 3 lies one
// icon lower, 346 + 32 = 378.
const char* const CLICK_ROW3 = "click left 26 378";
constexpr uint16_t LIT_ATTACK = 0x07E0;
constexpr uint16_t DISABLED = 0x001F;

// A test opens its battle first, then changes g_fighters, queues clock rolls and loads the script,
// and calls the command last: Open starts the battle anew and reads away pending input, so what
// was set earlier may be lost.
class CommandFlow : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Put_Interface();
        Put("bmp/menu/01.spr", Spr_Filled(32, 32, 1, LIT_ATTACK));
        Put("bmp/menu/09.spr", Spr_Filled(32, 32, 1, DISABLED));
        Put("bmp/menu/string.spr", Spr_Filled(320, 22, 1, 0x4208));
        Put("bmp/ground/ground09.spr", Spr_Filled(640, 480, 1, 0x0841));
        for (int cast : {1, 5, 6, 7, 11, 15, 16, 20, 22, 24, 25, 28, 12, 33, 37, 47})
            Put_Cast_Sheets(cast);
        Cd_Open();
        Clear_Battle_Moods();
    }
    void TearDown() override {
        Cd_Close();
        BattleWorld::TearDown();
    }

    // A battle on ground 9 with the members and enemies; escape allowed.
    void Open(const std::vector<Member>& members) {
        Use_Roster(members);
        Start_Scripted_Battle(9);
        g_no_escape = 0;
        // The two reads use up clicks and keys left from before, which the first menu could
        // otherwise take as its own.
        Read_Mouse_Clicks();
        Read_Keyboard();
    }
    // Script lines at times from now.
    static void Script(const std::vector<std::pair<int, std::string>>& lines) {
        std::string text;
        // Added to each time, so 0 means due at once although opening the battle has used up run
        // time. With the clock at 500, a line for 300 becomes "at 800".
        const uint32_t now = host::null::run_ms();
        for (const auto& [t, action] : lines)
            text += "at " + std::to_string(now + t) + " " + action + "\n";
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
    }
    // A short press: seen by one poll at least, let go before the next menu.
    static std::vector<std::pair<int, std::string>> Escape_At(int t) {
        return {{t, "key down Escape"}, {t + 40, "key up Escape"}};
    }
    static int Presents() { return host::null::frames_presented(); }
    int Opened(const std::string& name) const {
        // Counts by substring over all logged opens, so a test after one new open takes the count
        // before and compares.
        int n = 0;
        for (const std::string& line : Events("file_open"))
            n += vorn_test::json_field(line, "path").find(name) != std::string::npos;
        return n;
    }
    std::vector<std::string> Turns() const {
        // One text a turn, slot:action>target, with -1 for no target. Comparing the whole list
        // also shows that no further turn was logged.
        std::vector<std::string> out;
        for (const std::string& line : Events("battle_turn"))
            out.push_back(vorn_test::json_field(line, "slot") + ":" +
                          vorn_test::json_field(line, "action") + ">" +
                          vorn_test::json_field(line, "target"));
        return out;
    }
    static std::string Click_Lone_Enemy() {
        return "click left " + std::to_string(LONE_ENEMY_X) + " " + std::to_string(LONE_ENEMY_Y);
    }
    // Rolls are drawn in order and an undrawn one stays for the next draw, so queue just what the
    // command takes.
    static void Clock(std::vector<int> rolls) {
        Queue_Clock_Rolls(rolls.data(), static_cast<int>(rolls.size()));
    }
};

// ------------------------------------------------------------ the menu

TEST_F(CommandFlow, TheFirstMenuFrameHighlightsTheRowUnderTheMouse) {
    Open({{0, 1}, {7, 33}});
    // Choose_Battle_Command works on a menu that is already built; Take_Party_Turn needs no such
    // call from the test.
    Build_Command_Menu(0);
    Script(Escape_At(0));
    const int before = Presents();
    EXPECT_EQ(Choose_Battle_Command(0), CMD_CANCELLED);
    EXPECT_EQ(Presents() - before, 2);  // the opening frame and the first of the loop
    // The script moves no mouse: the menu itself puts the pointer on the centre of row 0, which is
    // why that row is lit.
    EXPECT_EQ(g_mouse_x, 26);
    EXPECT_EQ(g_mouse_y, 346);
    EXPECT_EQ(Back(10, 330), LIT_ATTACK);
    EXPECT_EQ(Back(25, 345), LIT_ATTACK);   // the cursor covers the rest
    EXPECT_EQ(Back(42, 330), ICON_COLOUR);  // row 1 as it is
    EXPECT_EQ(Back(10, 394), DISABLED);     // row 5 left out
    EXPECT_EQ(g_battle_cursor_on, 1);
    EXPECT_EQ(Opened("face01"), 1);
}

TEST_F(CommandFlow, ADisabledIconIsHoveredButNotChosen) {
    Open({{0, 15}, {7, 33}});  // the toy owner without her toy
    Build_Command_Menu(0);
    // Row 0 is Attack, disabled while no toy stands. The click at 0 must do nothing, and the one
    // at 200 takes Defense.
    Script({{0, CLICK_ROW0}, {200, CLICK_ROW3}});
    EXPECT_EQ(Choose_Battle_Command(0), CMD_DEFENSE);
    EXPECT_GE(host::null::run_ms(), 200u);
}

TEST_F(CommandFlow, EscapeAtTheMenuPassesTheTurn) {
    Open({{0, 1}, {7, 33}});
    Script(Escape_At(100));
    const Fighter before = g_fighters[0];
    EXPECT_EQ(Take_Party_Turn(0), CMD_CANCELLED);
    EXPECT_EQ(g_fighters[0].fp, before.fp);
    EXPECT_EQ(g_battle_cursor_on, 0);
    EXPECT_EQ(Turns(), std::vector<std::string>{"0:Pass>-1"});
}

TEST_F(CommandFlow, ARightClickInTheTargetPickGoesBackToTheMenu) {
    Open({{0, 1}, {7, 33}});
    // Attack is chosen at 0 and the pick opens; the right click at 300 drops it, and the Escape at
    // 600 then meets the menu, not the pick.
    auto lines = std::vector<std::pair<int, std::string>>{{0, CLICK_ROW0},
                                                          {300, "click right 400 300"},
                                                          {600, "key down Escape"},
                                                          {640, "key up Escape"}};
    Script(lines);
    EXPECT_EQ(Take_Party_Turn(0), CMD_CANCELLED);
    EXPECT_EQ(Opened("face01"), 2);  // the menu opened again
    EXPECT_EQ(g_fighters[7].hp, g_cast[33].hp);
    EXPECT_EQ(g_fighters[0].fp, g_cast[1].fp);
    EXPECT_EQ(g_battle_cursor_kind, CURSOR_ARROW);
}

// ------------------------------------------------------------- attack

TEST_F(CommandFlow, AnAttackPicksItsTargetStrikesAndPays) {
    Open({{0, 1}, {7, 33}});
    g_fighters[0].anger = 70;
    g_fighters[0].strain = 40;
    g_fighters[7].gauge = 0;
    // Earth 65 below wind 80: the jitter roll 2 gives the attack 15; the
    // enemy has not acted yet (gauge 0): one and a half times.
    Clock({2});
    Script({{0, CLICK_ROW0}, {300, Click_Lone_Enemy()}});
    EXPECT_EQ(Take_Party_Turn(0), ACT_IDLE);
    // One and a half times 15 is 22.5, cut to 22, which leaves 3 of the 25 HP: the enemy is hurt
    // but not gone.
    EXPECT_EQ(g_fighters[7].hp, 25 - 22);
    EXPECT_EQ(g_fighters[7].gone, 0);
    EXPECT_EQ(g_fighters[0].fp, g_cast[1].fp - 6);  // (70 - 40) / 5
    EXPECT_EQ(g_fighters[0].x, g_fighters[0].home_x);
    EXPECT_EQ(Turns(), std::vector<std::string>{"0:Attack>7"});
}

TEST_F(CommandFlow, GuardsOfKindTwoTakeATenthAndKindOneTheWholeHit) {
    for (int kind : {2, 1}) {
        Open({{0, 1}, {7, 37}});
        Fighter& dog = g_fighters[7];
        dog.action = ACT_GUARD;
        dog.defence_kind = static_cast<uint8_t>(kind);
        // One above 300, the last gauge at which a hit counts one and a half times, so the 15
        // stays 15.
        dog.gauge = 301;
        Clock({2});  // the hero's earth 65 below the dog's wind 90: attack 15
        Script({{0, Click_Lone_Enemy()}});
        EXPECT_EQ(Do_Attack(0), ACT_IDLE);
        // Kind 2 takes 15 / 10, cut to 1, and ends at 79; kind 1 takes all 15 and ends at 65.
        EXPECT_EQ(dog.hp, 80 - (kind == 2 ? 1 : 15)) << kind;
        // The hit uses up the guard, with either kind.
        EXPECT_EQ(dog.action, ACT_IDLE) << kind;
    }
}

TEST_F(CommandFlow, ThePetOwnerStrikesThroughHerPet) {
    Open({{0, 5}, {6, 25}, {7, 37}});
    g_fighters[7].gauge = 301;
    Clock({2});  // the pet's earth 35 below wind 90: its attack 12
    Script({{0, Click_Lone_Enemy()}});
    // Read before the blow, since the striking pet pays the FP and its owner pays nothing.
    const int pet_fp = g_fighters[SLOT_PET].fp;
    EXPECT_EQ(Do_Attack(0), ACT_IDLE);
    EXPECT_EQ(g_fighters[7].hp, 80 - 12);
    EXPECT_EQ(g_fighters[SLOT_PET].fp, pet_fp - 1);
    EXPECT_EQ(g_fighters[0].fp, g_cast[5].fp);
}

TEST_F(CommandFlow, ARunUpStrikePresents48FramesARangedOne32AndBothEndAtHome) {
    Open({{0, 1}, {7, 33}});
    Fighter& hero = g_fighters[0];
    const int home_x = hero.home_x, home_y = hero.home_y;
    int before = Presents();
    Play_Attack_Approach(0, 7, 1);
    EXPECT_EQ(Presents() - before, 48);
    EXPECT_EQ(hero.x, home_x);
    EXPECT_EQ(hero.y, home_y);
    // Same fighter and same target, so the drop from 48 frames to 32 comes from this field alone.
    hero.ranged = 1;
    before = Presents();
    Play_Attack_Approach(0, 7, 1);
    EXPECT_EQ(Presents() - before, 32);
    EXPECT_EQ(hero.x, home_x);
    // The run-up place: frame 0 of the strike set (25 x 30 at 2, 3) before
    // the target's frame 0 (24 x 30) where it was drawn.
    const Fighter& t = g_fighters[7];
    Place_For_Run_Up(0, 7, 1, false);
    // 24 / 3 - 2 + 32 puts the hero 38 to the right of the target's drawn x, and 30 - 23 + 8 puts
    // him 15 below its drawn y. With the last argument true the place moves from one third of the
    // target's width to two thirds: 16 - 2 + 32 = 46.
    EXPECT_EQ(hero.x, t.drawn_x + 24 / 3 - 2 + 32);
    EXPECT_EQ(hero.y, t.drawn_y + 30 - (2 * 30 / 3 + 3) + 8);
    Place_For_Run_Up(0, 7, 1, true);
    EXPECT_EQ(hero.x, t.drawn_x + 2 * 24 / 3 - 2 + 32);
    Place_For_Run_Up(7, 0, 0, false);
    const Fighter& h = g_fighters[0];
    // An enemy comes from the other side, so its own width and offset are taken off: 8 - 27 is 19
    // to the left, 20 - 33 is 13 above. The base is the hero's drawn place, not the x and y that
    // the calls above have changed.
    EXPECT_EQ(g_fighters[7].x, h.drawn_x + 24 / 3 - (25 + 2));
    EXPECT_EQ(g_fighters[7].y, h.drawn_y + 2 * 30 / 3 - (30 + 3));
}

// -------------------------------------------------- the other commands

TEST_F(CommandFlow, EscapeFailsBelowResidue35AndOtherwiseTheWholePartyLeaves) {
    Open({{0, 5}, {1, 15}, {2, 1}, {5, 20}, {6, 28}, {4, 12}, {7, 33}});
    g_fighters[2].gone = 1;
    Clock({34});
    // Taken as a base, so that only an opening caused by the failed escape is counted.
    const int lines = Opened("string.spr");
    EXPECT_EQ(Do_Escape(1), 0);
    EXPECT_EQ(Opened("string.spr"), lines + 1);  // "escape failed"
    EXPECT_EQ(g_fighters[1].action, ACT_IDLE);
    Clock({35});
    EXPECT_EQ(Do_Escape(1), ACT_IDLE);
    // Slot 1 gives the command, yet success takes the other owner and the companions in 4 to 6
    // along. Slot 3 is empty in this roster.
    for (int s : {0, 1, 4, 5, 6}) {
        EXPECT_EQ(g_fighters[s].action, ACT_FLED) << s;
        EXPECT_EQ(g_fighters[s].pose, POSE_HIDDEN) << s;
    }
    EXPECT_EQ(g_fighters[2].action, ACT_IDLE);  // down: it only hides
    EXPECT_EQ(g_fighters[2].pose, POSE_HIDDEN);
    EXPECT_EQ(g_fighters[7].pose, 0);
}

TEST_F(CommandFlow, TheBellExcitesThePet) {
    Open({{0, 5}, {6, 25}, {7, 33}});
    EXPECT_EQ(Do_Bell(0), ACT_IDLE);
    // The bell fills the pool and the mood update works it into the anger, so the pool is read
    // before the update and the anger after it.
    EXPECT_EQ(g_anger_pool[SLOT_PET], 40);
    EXPECT_EQ(g_fighters[0].pose, POSE_LOOP);
    Update_Battle_Moods();
    EXPECT_EQ(g_fighters[SLOT_PET].anger, 80);
}

TEST_F(CommandFlow, TheBlowLeavesTheRosterAndHurtsEveryoneStanding) {
    Open({{0, 15}, {1, 1}, {5, 24}, {7, 37}, {8, 33}, {9, 47}});
    g_fighters[9].gone = 1;
    // Slots 0 to 6 lose 100 and slots 7 to 9 lose 300, friend and enemy alike. Slot 1 keeps 100 of
    // its 200 HP, while the 80 and 25 of slots 7 and 8 are not enough.
    EXPECT_EQ(Do_Blow(0), ACT_IDLE);
    const Fighter& toy = g_fighters[SLOT_TOY];
    EXPECT_EQ(g_battle_roster[SLOT_TOY].present, 0);
    EXPECT_EQ(toy.gone, 1);
    EXPECT_EQ(toy.hp, 0);
    EXPECT_EQ(toy.fp, 0);
    EXPECT_EQ(toy.pose, POSE_HIDDEN);
    EXPECT_EQ(g_fighters[0].hp, 0);  // 100 HP: felled
    EXPECT_EQ(g_fighters[0].gone, 1);
    EXPECT_EQ(g_fighters[1].hp, 100);
    EXPECT_EQ(g_fighters[7].gone, 1);
    EXPECT_EQ(g_fighters[8].gone, 1);
    EXPECT_EQ(g_fighters[9].hp, g_cast[47].hp);  // already down: spared
}

TEST_F(CommandFlow, EatTakesAFifthOfTheEatersFpMaxAndRefillsIt) {
    // A fifth of 250 is 50: from 80 HP the enemy keeps 30, from 50 it reaches exactly 0 and is
    // gone.
    for (int hp : {80, 50}) {
        Open({{0, 7}, {7, 37}});
        g_fighters[0].fp = 20;
        g_fighters[7].hp = static_cast<int16_t>(hp);
        Script({{0, Click_Lone_Enemy()}});
        EXPECT_EQ(Do_Eat(0), ACT_IDLE);
        EXPECT_EQ(g_fighters[7].hp, hp == 80 ? 30 : 0) << hp;
        EXPECT_EQ(g_fighters[7].gone, hp == 80 ? 0 : 1) << hp;
        EXPECT_EQ(g_fighters[0].fp, 250);
        EXPECT_EQ(g_fighters[0].x, g_fighters[0].home_x);
    }
}

TEST_F(CommandFlow, TwoChangesBringTheToyBackToItsFirstForm) {
    // The second form's sheets, the same sizes as the first's.
    std::vector<battle_test::Bytes> sets;
    for (int k = 0; k < MAIN_SETS; ++k)
        sets.push_back(battle_test::Sheet_Set(battle_test::Set_Frames({24, 30, 2, 3}, k), k));
    Put_Game_File("bmp\\cast\\c022_1.s02", battle_test::S02_File(8192, sets));
    Put_Game_File("bmp\\cast\\c022s_1.s02", battle_test::S02_File(8192, sets));
    Open({{0, 15}, {5, 22}, {7, 33}});
    // A reference into the slot, so it shows the toy after each change without being taken again.
    const Fighter& toy = g_fighters[SLOT_TOY];
    const int fp = toy.fp;
    EXPECT_EQ(Do_MetaMole(0), ACT_IDLE);
    EXPECT_EQ(toy.form, 1);
    EXPECT_STREQ(toy.sprite_file, "bmp\\cast\\c022_1.s02");
    EXPECT_STREQ(toy.skill_sprite_file, "bmp\\cast\\c022s_1.s02");
    EXPECT_EQ(toy.special_count, 2);
    EXPECT_EQ(Opened("100_1.spr"), 1);
    EXPECT_EQ(Do_MetaMole(0), ACT_IDLE);
    EXPECT_EQ(toy.form, 0);
    EXPECT_STREQ(toy.sprite_file, "bmp\\cast\\c022.s02");
    EXPECT_STREQ(toy.skill_sprite_file, "bmp\\cast\\c022s.s02");
    // Going back is not free: the two changes together cost 60 FP.
    EXPECT_EQ(toy.fp, fp - 60);
    EXPECT_EQ(toy.pose, toy.default_pose);
}

TEST_F(CommandFlow, AnExhaustedOwnersCompanionsRunOff) {
    Open({{0, 5}, {6, 28}, {4, 12}, {7, 33}});
    // Too few to act, so the turn ends before a menu opens and the test needs no script.
    g_fighters[0].fp = 2;
    EXPECT_EQ(Take_Party_Turn(0), ACT_IDLE);
    for (int s : {SLOT_PET, SLOT_SECOND_PET}) {
        EXPECT_EQ(g_fighters[s].action, ACT_FLED) << s;
        EXPECT_EQ(g_fighters[s].pose, POSE_HIDDEN) << s;
        // Running off is not being felled: they are hidden and marked as fled, but not as gone.
        EXPECT_EQ(g_fighters[s].gone, 0) << s;
    }
    EXPECT_EQ(Turns(), std::vector<std::string>{"0:Exhausted>-1"});
}

TEST_F(CommandFlow, PoisonBitesAtTheStartOfTheTurn) {
    Open({{0, 1}, {7, 33}});
    Fighter& hero = g_fighters[0];
    hero.status = STATUS_POISONED;
    // With 5 here a bite takes 5 HP.
    hero.status_turns = 5;
    hero.hp = 20;
    // Late enough that the bite has played and the menu is open when the key goes down.
    Script(Escape_At(1500));
    EXPECT_EQ(Take_Party_Turn(0), CMD_CANCELLED);  // the menu opened after the bite
    EXPECT_EQ(hero.hp, 15);
    // Exactly one bite: the hero falls before a menu could wait for input, so no second script is
    // loaded.
    hero.hp = 5;
    EXPECT_EQ(Take_Party_Turn(0), ACT_IDLE);
    EXPECT_EQ(hero.hp, 0);
    EXPECT_EQ(hero.gone, 1);
    EXPECT_EQ(Turns(), (std::vector<std::string>{"0:Pass>-1", "0:Poisoned>-1"}));
}

TEST_F(CommandFlow, TheDefenseGuardsThroughTheCompanions) {
    Open({{0, 15}, {1, 5}, {2, 16}, {5, 20}, {6, 25}, {7, 33}});
    // An owner with a companion standing stays idle while the toy or pet takes the guard; cast 16
    // in slot 2 guards in person.
    EXPECT_EQ(Do_Defense(0), ACT_IDLE);
    EXPECT_EQ(g_fighters[0].action, ACT_IDLE);
    EXPECT_EQ(g_fighters[SLOT_TOY].action, ACT_GUARD);
    EXPECT_EQ(Do_Defense(1), ACT_IDLE);
    EXPECT_EQ(g_fighters[1].action, ACT_IDLE);
    EXPECT_EQ(g_fighters[SLOT_PET].action, ACT_GUARD);  // defence kind 3: it shows the guard
    EXPECT_EQ(Do_Defense(2), ACT_IDLE);
    EXPECT_EQ(g_fighters[2].action, ACT_GUARD);
    EXPECT_EQ(g_fighters[2].pose, POSE_GLOW);  // defence kind 4
}

// --------------------------------------------------------- whole battles

class BattleFlow : public CommandFlow {
  protected:
    // The enemy's click after each menu of slot `member` opens.
    static std::string Attack_Script(int cast, int x, int y) {
        char face[16];
        std::snprintf(face, sizeof face, "face%02d", cast);
        // The clicks hang on the opening of the member's face sheet, because in a whole battle the
        // time at which a menu opens is not known beforehand. The later click leaves time for the
        // target pick to open.
        return std::string("on file_open ") + face + "\nat +100 " + CLICK_ROW0 +
               "\nat +400 click left " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    // The lines, then clicks that take the result screens away once the
    // fight is decided.
    void Script_Text(const std::string& text) {
        // The given text must be empty or end in a newline, or this line would run into its last
        // one.
        std::string lines = text + "on battle end\n";
        for (int i = 0; i < RESULT_CLICKS; ++i) lines += "at +300 click right 600 20\n";
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(lines, &error)) << error.line << ": " << error.why;
    }
    static constexpr int RESULT_CLICKS = 8;
    std::string End_Result() const {
        for (const std::string& line : Events("battle"))
            if (vorn_test::json_field(line, "phase") == "end")
                return vorn_test::json_field(line, "result");
        return "";
    }
};

TEST_F(BattleFlow, ABattleIsWonByTheTurnThatFellsTheLastEnemy) {
    // Slots 0 and 2 fill up together; slot 0's blow ends the battle
    // before slot 2 or the enemy takes its turn.
    g_cast[11].speed = 60;
    g_cast[16].speed = 60;
    g_cast[33].speed = 60;
    // The roster and the start come after the speeds, which are set on the cast records: the start
    // makes the fighters from those.
    Use_Roster({{0, 11}, {2, 16}, {7, 33}});
    Start_Scripted_Battle(9);
    Script_Text(Attack_Script(11, LONE_ENEMY_X, LONE_ENEMY_Y));
    // A win gives 1, while lost and fled both give 0, so the tests below also need the logged
    // result to tell those apart.
    EXPECT_EQ(Run_Battle(), 1);
    EXPECT_EQ(Turns(), std::vector<std::string>{"0:Attack>7"});
    EXPECT_EQ(End_Result(), "won");
    ASSERT_FALSE(Events("cd_play").empty());
    EXPECT_EQ(vorn_test::json_int(Events("cd_play")[0], "track"), 27);
    EXPECT_EQ(g_cd_track, 0);  // stopped at the end
    EXPECT_EQ(g_battle_on, 0);
}

TEST_F(BattleFlow, ABattleIsLostWhenSlotsZeroToTwoAreGone) {
    Use_Roster({{0, 1}, {7, 33}});
    Start_Scripted_Battle(9);
    g_fighters[0].status = STATUS_POISONED;
    // Where 5 took 5 HP in the poison test, 250 fells the hero from full HP with the first bite,
    // so a single turn is logged.
    g_fighters[0].status_turns = 250;
    Script_Text("");
    EXPECT_EQ(Run_Battle(), 0);
    EXPECT_EQ(End_Result(), "lost");
    EXPECT_EQ(Turns(), std::vector<std::string>{"0:Poisoned>-1"});
}

TEST_F(BattleFlow, AnEscapeEndsTheBattleAsFled) {
    // Filling with the end mark first leaves a party of cast 1 alone and a list of one kind, 56,
    // so the encounter is known whatever is rolled.
    std::memset(g_chmon, CHMON_END, sizeof g_chmon);
    g_chmon[0] = 1;
    g_chmon[CHMON_LIST_FIRST] = 56;
    Put_Cast_Sheets(56);
    Start_Random_Battle(9);
    // Queued after the start, so that it is left for the escape; 50 is above the failing rolls,
    // which end at 34.
    Clock({50});  // the escape roll
    // An enemy of cast 56 cuts the menu down to Escape in row 0, so the click that means Attack
    // elsewhere flees here.
    Script_Text("on file_open face01\nat +100 " + std::string(CLICK_ROW0) + "\n");
    EXPECT_EQ(Run_Battle(), 0);
    EXPECT_EQ(End_Result(), "fled");
    EXPECT_EQ(vorn_test::json_int(Events("cd_play")[0], "track"), 28);
    EXPECT_EQ(g_fighters[0].action, ACT_FLED);
}

}  // namespace
