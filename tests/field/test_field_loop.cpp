// The field loop's passes and the hero's steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field_fixture.h"
#include "menus/items.h"
#include "platform/input/input.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

// 2112 is 66 times 32 and 2128 is 133 times 16, so the hero starts on a multiple of the 32 by 16
// pixels that one step covers.
constexpr int HERO_X = 2112;
constexpr int HERO_Y = 2128;

class FieldLoop : public field_test::FieldWorld {
  protected:
    void SetUp() override {
        // The base set-up clears g_npc, so the hero can be placed only after it.
        FieldWorld::SetUp();
        NpcSlot& hero = g_npc[HERO_SLOT];
        hero.x = hero.prev_x = HERO_X;
        hero.y = hero.prev_y = HERO_Y;
        hero.facing = 0;
        // Keys, the click state and the encounter counter are globals that outlive a test, and the
        // base set-up does not reset them.
        g_key_left = g_key_up = g_key_right = g_key_down = 0;
        g_vk_space = 0;
        g_bat = 0;
        g_field_run = 1;
        g_click_timer = g_click_down = g_cursor_latch = 0;
    }
    static const NpcSlot& Hero() { return g_npc[HERO_SLOT]; }
};

TEST_F(FieldLoop, WalksAndRunsTakeTheirFramesAndPixels) {
    struct Case {
        void (*step)();
        int* flag;
        int request;
        int space;
        int frames, dx, dy, facing, gait;
    };
    // Walks and runs cover the same ground: 8 frames of 4 by 2 pixels and 4 frames of 8 by 4 both
    // make 32 by 16. A run comes from Space with request 1 or from request 2 alone.
    const Case cases[] = {
        {Step_Down_Right, &g_key_right, 1, 0, 8, 4, 2, 2, 1},
        {Step_Down_Right, &g_key_right, 1, 1, 4, 8, 4, 2, 2},  // Space runs
        {Step_Up_Left, &g_key_left, 2, 0, 4, -8, -4, 0, 2},    // a run request
        {Step_Up_Right, &g_key_up, 1, 0, 8, 4, -2, 1, 1},
        {Step_Down_Left, &g_key_down, 1, 0, 8, -4, 2, 3, 1},
    };
    for (const Case& c : cases) {
        NpcSlot& hero = g_npc[HERO_SLOT];
        // Each case starts from the same spot, as the expected position is counted from there.
        hero.x = HERO_X;
        hero.y = HERO_Y;
        *c.flag = c.request;
        g_vk_space = c.space;
        g_frame_count = 0;
        c.step();
        *c.flag = 0;
        EXPECT_EQ(g_frame_count, c.frames);
        EXPECT_EQ(hero.x, HERO_X + c.frames * c.dx);
        EXPECT_EQ(hero.y, HERO_Y + c.frames * c.dy);
        EXPECT_EQ(hero.prev_x, hero.x - c.dx);  // each frame moves the same pixels
        EXPECT_EQ(hero.prev_y, hero.y - c.dy);
        EXPECT_EQ(hero.facing, c.facing);
        EXPECT_EQ(hero.gait, c.gait);
    }
}

TEST_F(FieldLoop, AWallAheadTurnsTheHeroForOneFrameWithoutCounting) {
    // The wall stands where a step down-right would end, 32 pixels across and 16 down.
    Set_Wall(HERO_X + 32, HERO_Y + 16, 1);
    g_bat = 5;
    g_key_right = 1;
    Step_Down_Right();
    EXPECT_EQ(Hero().x, HERO_X);
    EXPECT_EQ(Hero().y, HERO_Y);
    EXPECT_EQ(Hero().facing, 2);
    EXPECT_EQ(Hero().gait, 0);
    EXPECT_EQ(g_frame_count, 1);
    // The blocked step leaves the encounter counter at 5; a completed one would take it to 4.
    EXPECT_EQ(g_bat, 5);
}

// The map has no walls at all: a step that would leave the 4096 x 4096
// world is refused as a wall is, one that ends on its first or last pixel
// row or column is taken.
TEST_F(FieldLoop, AStepOffTheMapIsRefusedAsAWallIs) {
    struct Case {
        void (*step)();
        int* flag;
        int x, y;
        bool taken;
        int dx, dy, facing;
    };
    const Case cases[] = {
        {Step_Up_Left, &g_key_left, 16, 2000, false, -32, -16, 0},      // x would be -16
        {Step_Up_Left, &g_key_left, 32, 2000, true, -32, -16, 0},       // to x 0
        {Step_Down_Right, &g_key_right, 4080, 2000, false, 32, 16, 2},  // x would be 4112
        {Step_Down_Right, &g_key_right, 4063, 2000, true, 32, 16, 2},   // to x 4095
        {Step_Up_Right, &g_key_up, 2112, 8, false, 32, -16, 1},         // y would be -8
        {Step_Up_Right, &g_key_up, 2112, 16, true, 32, -16, 1},         // to row 0
        {Step_Down_Left, &g_key_down, 2112, 4088, false, -32, 16, 3},   // y would be 4104
        {Step_Down_Left, &g_key_down, 2112, 4079, true, -32, 16, 3},    // to row 255
        {Step_Down_Right, &g_key_right, 4080, 4088, false, 32, 16, 2},  // the far corner
    };
    for (const Case& c : cases) {
        NpcSlot& hero = g_npc[HERO_SLOT];
        hero.x = c.x;
        hero.y = c.y;
        hero.facing = c.facing == 0 ? 1 : 0;
        g_bat = 5;
        g_frame_count = 0;
        *c.flag = 1;
        c.step();
        *c.flag = 0;
        EXPECT_EQ(Hero().x, c.taken ? c.x + c.dx : c.x) << c.x << "," << c.y;
        EXPECT_EQ(Hero().y, c.taken ? c.y + c.dy : c.y) << c.x << "," << c.y;
        EXPECT_EQ(Hero().facing, c.facing) << c.x << "," << c.y;
        EXPECT_EQ(Hero().gait, c.taken ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(g_frame_count, c.taken ? 8 : 1) << c.x << "," << c.y;
        EXPECT_EQ(g_bat, c.taken ? 4 : 5) << c.x << "," << c.y;
    }
}

TEST_F(FieldLoop, StepsCountTheEncounterCounterDownToOne) {
    struct Case {
        uint8_t before, after;
    };
    // The count stops at 1 and does not reach 0 by walking, while a counter that is already 0
    // stays 0.
    const Case cases[] = {{5, 4}, {2, 1}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        g_bat = c.before;
        g_key_up = 1;
        Step_Up_Right();
        EXPECT_EQ(g_bat, c.after) << int(c.before);
    }
}

// The runner's log of the steps and of the handlers the loop calls.
std::vector<std::string> Logged(const std::string& kind) {
    std::vector<std::string> out;
    for (const std::string& line : host::null::log_lines())
        if (vorn_test::json_field(line, "ev") == kind) out.push_back(line);
    return out;
}

TEST_F(FieldLoop, TheLogShowsEachStepTakenOrRefused) {
    g_bat = 5;
    g_key_up = 1;
    Step_Up_Right();
    Set_Wall(Hero().x + 32, Hero().y - 16, 1);
    Step_Up_Right();
    g_key_up = 0;
    const std::vector<std::string> steps = Logged("step");
    ASSERT_EQ(steps.size(), 2u);
    const int c = HERO_X / 32 + 1, r = HERO_Y / 16 - 1;
    EXPECT_NE(steps[0].find("\"moved\":1,\"x\":" + std::to_string(c) +
                            ",\"y\":" + std::to_string(r) + ",\"facing\":1,\"bat\":4"),
              std::string::npos)
        << steps[0];
    EXPECT_EQ(vorn_test::json_int(steps[1], "moved"), 0);
    EXPECT_EQ(vorn_test::json_int(steps[1], "x"), c);  // he only turned
    EXPECT_EQ(vorn_test::json_int(steps[1], "bat"), 4);
}

// A trigger cell calls its handler in every pass the hero stands on it; the
// log notes the first, and again after he has left the cell.
TEST_F(FieldLoop, TheLogNotesAHandlersReturnOncePerVisitOrExamine) {
    g_village = 5;  // the camp map: every handler is empty
    Set_Event(HERO_X, HERO_Y, 7);
    ASSERT_TRUE(Run_Field_Pass());
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(Logged("handler").size(), 1u);
    Set_Event(HERO_X, HERO_Y, 0);
    ASSERT_TRUE(Run_Field_Pass());
    Set_Event(HERO_X, HERO_Y, 7);
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(Logged("handler").size(), 2u);
    Set_Event(HERO_X, HERO_Y, 0);
    Set_Event(HERO_X - 64, HERO_Y - 16, 9);  // in front of him, facing up-left
    Script("tap Enter");
    ASSERT_TRUE(Run_Field_Pass());
    const std::vector<std::string> handlers = Logged("handler");
    ASSERT_EQ(handlers.size(), 3u);
    EXPECT_NE(handlers[0].find("\"how\":\"step\",\"event\":7,\"village\":5"), std::string::npos);
    EXPECT_NE(handlers[2].find("\"how\":\"examine\",\"event\":9"), std::string::npos);
}

TEST_F(FieldLoop, HeldKeysStepInTheOrderLeftUpRightDown) {
    // Both keys are down, but one pass takes one step. Had Up followed Left, x would be back at
    // HERO_X and y 32 pixels higher.
    Script("key down Left\nkey down Up");
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(Hero().x, HERO_X - 32);
    EXPECT_EQ(Hero().y, HERO_Y - 16);
    EXPECT_EQ(Hero().facing, 0);
}

TEST_F(FieldLoop, EscapeHeldNeitherStepsNorDraws) {
    Script("key down Right\nkey down Escape");
    // The pass still returns true: Escape skips the work of the pass but does not end the field
    // loop.
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(Hero().x, HERO_X);
    EXPECT_EQ(g_frame_count, 0);
}

TEST_F(FieldLoop, APassWithoutARequestDrawsOneStandingFrame) {
    // A running gait left over from before must drop to 0 once no step is asked for.
    g_npc[HERO_SLOT].gait = 2;
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(g_frame_count, 1);
    EXPECT_EQ(Hero().gait, 0);
    EXPECT_EQ(Hero().prev_x, HERO_X);
}

TEST_F(FieldLoop, TheMouseQuadrantsWalkAndAQuickSecondPressRuns) {
    struct Case {
        int x, y;
        int dx, dy;
    };
    const Case cases[] = {
        {100, 100, -32, -16}, {500, 100, 32, -16}, {100, 400, -32, 16}, {500, 400, 32, 16}};
    for (const Case& c : cases) {
        NpcSlot& hero = g_npc[HERO_SLOT];
        hero.x = hero.prev_x = HERO_X;
        hero.y = hero.prev_y = HERO_Y;
        g_click_timer = 10;  // long after the last release: a walk
        g_frame_count = 0;
        Script("mouse move " + std::to_string(c.x) + " " + std::to_string(c.y) +
               "\nmouse down left");
        ASSERT_TRUE(Run_Field_Pass());
        EXPECT_EQ(hero.x, HERO_X + c.dx) << c.x << "," << c.y;
        EXPECT_EQ(hero.y, HERO_Y + c.dy);
        EXPECT_EQ(g_frame_count, 8);
        EXPECT_EQ(g_cursor_latch, 1);
        // This pass sees the button up, which sets the click timer going again; after the last
        // case it must stand at 1.
        Script("mouse up left");
        ASSERT_TRUE(Run_Field_Pass());
    }
    // Released, then pressed again in the fourth pass after the release: a run.
    ASSERT_EQ(g_click_timer, 1);
    // The timer gains one per pass, from 1 to 4, and at 4 a new press still counts as quick. The
    // cases above start at 10 and walk.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(g_click_timer, 4);
    g_frame_count = 0;
    Script("mouse down left");
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(g_frame_count, 4);
    EXPECT_EQ(Hero().gait, 2);
}

TEST_F(FieldLoop, TheCursorFollowsTheAreaUnderTheMouse) {
    struct Case {
        int x, y;
        int hx, hy;
    };
    // On each axis the hotspot is 0 near the low edge, -31 near the high edge and -15 in the
    // middle, so 630,10 gives -31,0.
    const Case cases[] = {{10, 10, 0, 0},
                          {630, 10, -31, 0},
                          {10, 470, 0, -31},
                          {630, 470, -31, -31},
                          {310, 250, -15, -15}};
    for (const Case& c : cases) {
        Script("mouse move " + std::to_string(c.x) + " " + std::to_string(c.y));
        ASSERT_TRUE(Run_Field_Pass());
        EXPECT_EQ(g_cursor_hotspot[0], c.hx) << c.x << "," << c.y;
        EXPECT_EQ(g_cursor_hotspot[1], c.hy);
    }
}

TEST_F(FieldLoop, ATreasureBoxGivesItsItemOnce) {
    // Box 6 gives item 25; it stands in front of the hero facing down-right.
    g_npc[HERO_SLOT].facing = 2;
    Set_Sprite(HERO_X, HERO_Y + 16, SPRITE_BOX);
    Set_Event(HERO_X, HERO_Y + 16, 6);
    int before = g_inventory[25].count;
    // The item's line waits for a key after Enter is released.
    uint32_t now = host::null::run_ms();
    host::null::ScriptError error;
    // Script would give all its lines one time. Here Enter must go down, come up and be followed
    // by Escape later, so the lines carry their own times and are loaded directly.
    ASSERT_TRUE(host::null::load_script(
        "at " + std::to_string(now) + " key down Enter\nat +50 key up Enter\nat +3000 tap Escape\n",
        &error));
    // The clock has to move before the pass for the key press to take effect.
    host::sleep_ms(1);
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(g_items[6], 1);
    EXPECT_EQ(g_inventory[25].count, before + 1);
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(g_inventory[25].count, before + 1);
}

TEST_F(FieldLoop, BoxNumbersPastTheTreasureTableGiveNothing) {
    g_npc[HERO_SLOT].facing = 2;
    Set_Sprite(HERO_X, HERO_Y + 16, SPRITE_BOX);
    // The table has entries 0 to 99, so 150 must be refused before it is used as an index.
    Set_Event(HERO_X, HERO_Y + 16, 150);
    InvEntry before[ITEM_COUNT];
    // The whole inventory is kept for comparison, so a gift to a wrong item would show too.
    std::memcpy(before, g_inventory, sizeof before);
    // No later key is scripted, because no item line should open and wait for one.
    Script("key down Enter");
    ASSERT_TRUE(Run_Field_Pass());
    EXPECT_EQ(std::memcmp(before, g_inventory, sizeof before), 0);
}

TEST_F(FieldLoop, TheTreasureTable) {
    const int32_t expected[100] = {
        0,  1,  1,  2,  1,  1,  25, 2,  3,  5,  3,  1,  3,  4,  5,  3,  2,  1,  4,  3,
        6,  28, 6,  7,  3,  8,  27, 4,  3,  8,  6,  8,  9,  5,  8,  10, 6,  7,  8,  3,
        8,  10, 9,  8,  14, 12, 13, 7,  9,  12, 10, 11, 5,  26, 8,  10, 15, 8,  23, 10,
        27, 6,  11, 8,  28, 5,  22, 11, 25, 15, 16, 26, 16, 14, 11, 15, 26, 12, 16, 13,
        15, 5,  9,  28, 12, 5,  16, 11, 8,  15, 10, 1,  2,  3,  4,  5,  6,  7,  8,  9};
    for (int e = 0; e < 100; ++e) EXPECT_EQ(g_treasure_items[e], expected[e]) << "box " << e;
}

TEST_F(FieldLoop, RandomBattleUnitsFollowTheStoryAndTheParty) {
    struct Case {
        int story;
        int friend6;
        int party1, party2, toy, pet;
        int levels[10];  // casts 0-9
        uint8_t chmon[6];
        int party1_after;
    };
    const Case cases[] = {
        // The prologue: the first form; Xiaomu's slot counts only with member 6.
        {0, 0, 5, 0, 0, 0, {}, {0, 255, 255, 255, 255, 0}, 5},
        {3, 1, 5, 0, 0, 0, {}, {0, 6, 0, 255, 255, 0}, 5},
        // Other companions by the slot they hold, slot 1 giving unit 2.
        {0, 0, 6, 7, 0, 0, {}, {0, 30, 31, 255, 255, 0}, 6},
        // Later: forms by level, a companion slot above 8 emptied.
        {15, 0, 9, 0, 0, 0, {1, 5}, {1, 255, 255, 255, 255, 0}, 0},
        {20, 0, 0, 5, 0, 0, {1, 10, 14, 1, 1, 1, 10, 3}, {2, 7, 255, 255, 255, 0}, 0},
        // Past every form's level Xiaomu stays in the fourth (cast 10 is an empty row).
        {20, 0, 5, 0, 0, 0, {1, 10, 15, 20, 25, 1, 10, 15, 20, 25}, {11, 255, 9, 255, 255, 0}, 5},
        // The toy and the pet go with their owners.
        {20, 0, 2, 3, 1, 4, {1, 1}, {1, 5, 15, 11, 14, 0}, 2},
    };
    for (const Case& c : cases) {
        g_story[0] = c.story;
        g_friend[6] = c.friend6;
        g_party[1] = c.party1;
        g_party[2] = c.party2;
        g_party[3] = c.toy;
        g_party[4] = c.pet;
        for (int i = 0; i < 10; ++i) g_cast[i].level = static_cast<uint8_t>(c.levels[i]);
        g_chmon[5] = 7;
        Set_Random_Battle_Units();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(g_chmon[i], c.chmon[i]) << "story " << c.story << " unit " << i;
        EXPECT_EQ(g_chmon[5], 255);
        EXPECT_EQ(g_party[1], c.party1_after);
    }
}

}  // namespace
