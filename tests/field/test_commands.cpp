// The map and world commands built with the field: the sprite line, the
// hero's visibility, the encounter count and the treasure item.
#include <gtest/gtest.h>

#include <string>

#include "field/commands/map_commands.h"
#include "field/commands/world_commands.h"
#include "field/field_loop.h"
#include "field/npc.h"
#include "field_fixture.h"
#include "menus/items.h"

namespace {

using field_test::FieldWorld;
using Commands = FieldWorld;

TEST_F(Commands, SpriteLinesReadTheirKeyLettersInAnyOrderAndCase) {
    Write_Sprite_File("Spr\\ELAM\\heart.SPR", 3, 10);
    struct Case {
        const char* line;
        int bank, slot, gait, chunk;
    };
    const Case cases[] = {
        {"N3 E7 S1 A2 FSpr\\ELAM\\heart.SPR", 3, 7, 1, 2},
        {"a2 s1 e8 n4 fSpr\\ELAM\\heart.SPR", 4, 8, 1, 2},
        {"N5E9S0A1FSpr\\ELAM\\heart.SPR", 5, 9, 0, 1},
        // The path's own letters are no fields.
        {"N20 E254 S0 A0 FSpr\\ELAM\\heart.SPR", 20, 254, 0, 0},
    };
    for (const Case& c : cases) {
        Load_Npc_Sprite_Cmd(c.line);
        const SpriteSetRec& set = g_npc[c.slot].sets[c.gait];
        EXPECT_EQ(set.loaded, 1) << c.line;
        EXPECT_EQ(set.chunk, c.chunk) << c.line;
        EXPECT_STREQ(set.file, "Spr\\ELAM\\heart.SPR") << c.line;
        ASSERT_NE(g_sprite_frames[c.bank][c.gait][0][0], nullptr) << c.line;
        EXPECT_EQ(g_sprite_frames[c.bank][c.gait][0][0][0], 10 + c.chunk) << c.line;
    }
}

TEST_F(Commands, SpriteLinesForBoxesOrWithoutAPathLoadNothing) {
    Write_Sprite_File("Spr\\copper\\bx.SPR", 1, 10);
    Load_Npc_Sprite_Cmd("N200 E1 S0 A0 FSpr\\copper\\bx.SPR");
    Load_Npc_Sprite_Cmd("N3 E2 S0 A0");
    Load_Npc_Sprite_Cmd("N3 E2 FSpr\\copper\\bx.SPR");  // a line without all four numbers
    Load_Npc_Sprite_Cmd("N999999999999 E2 S0 A0 FSpr\\copper\\bx.SPR");
    EXPECT_EQ(g_npc[1].sets[0].loaded, 0);
    EXPECT_EQ(g_npc[2].sets[0].loaded, 0);
    EXPECT_EQ(g_sprite_pool, g_sprite_pool_base);
}

TEST_F(Commands, TheHerosVisibilityAlsoShowsOrHidesTheFieldCursor) {
    for (int on : {0, 1, 0}) {
        Set_Hero_Visible(on);
        EXPECT_EQ(g_hero_visible, on);
        EXPECT_EQ(g_cursor_on, on);
    }
}

TEST_F(Commands, TheEncounterCountIsThirtyToEightyNineSteps) {
    for (int i = 0; i < 20; ++i) {
        host::sleep_ms(1000);  // a new second, a new seed
        Reset_Battle_Count();
        EXPECT_GE(g_bat, 30);
        EXPECT_LE(g_bat, 89);
    }
}

TEST_F(Commands, ATreasureAddsOneOfItsItemAndNeverWraps) {
    // Each item's line closes on a key.
    auto give = [](int item) {
        Script_Later(3000, "tap Escape");
        Give_Item(item);
    };
    g_inventory[7].count = 3;
    give(7);
    EXPECT_EQ(g_inventory[7].count, 4);
    g_inventory[7].count = 255;
    give(7);
    EXPECT_EQ(g_inventory[7].count, 255);
    EXPECT_EQ(g_cursor_on, 1);  // shown again after the wait and the line
    // The pick-up sounds, a second's wait between them, then the line.
    uint32_t before = host::null::run_ms();
    give(8);
    EXPECT_GE(host::null::run_ms() - before, 1000u);
    EXPECT_EQ(g_inventory[8].count, 1);
}

}  // namespace
