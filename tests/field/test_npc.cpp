// NPC slots and sprite banks: loading into the pool, resets, the reload
// after a battle and the drawing of one actor.
#include <gtest/gtest.h>

#include "field/npc.h"
#include "field_fixture.h"

namespace {

using field_test::FieldWorld;
using NpcSlots = FieldWorld;

TEST_F(NpcSlots, ALoadRecordsTheSetAndReadsItsChunk) {
    Write_Sprite_File("Spr\\ELAM\\001.SPR", 3, 40);
    g_npc[5].anim_count = 9;
    g_npc[5].gait = 2;
    EXPECT_EQ(Load_Npc_Sprite("Spr\\ELAM\\001.SPR", 4, 5, 1, 2), SPRITE_CHUNK_BYTES);
    const NpcSlot& npc = g_npc[5];
    EXPECT_EQ(npc.width, 64);
    EXPECT_EQ(npc.height, 96);
    EXPECT_EQ(npc.gait, 0);
    EXPECT_EQ(npc.anim_shift, 2);
    EXPECT_EQ(npc.anim_count, 0);
    EXPECT_EQ(npc.set_chunk[1], 2);
    EXPECT_EQ(npc.sets[1].chunk, 2);
    EXPECT_EQ(npc.sets[1].loaded, 1);
    EXPECT_STREQ(npc.sets[1].file, "Spr\\ELAM\\001.SPR");
    // Facing-major frames of 6,144 bytes in the pair's own chunk of the pool.
    for (int f = 0; f < SPRITE_FACINGS; ++f)
        for (int s = 0; s < SPRITE_STEPS; ++s)
            EXPECT_EQ(g_sprite_frames[4][1][f][s], g_sprite_pool_base + 6144 * (8 * f + s));
    EXPECT_EQ(g_sprite_pool_base[0], 42);
    EXPECT_EQ(g_sprite_pool_base[SPRITE_CHUNK_BYTES - 1], 42);
}

TEST_F(NpcSlots, EachBankAndGaitTakesOneChunkAndAReloadReusesIt) {
    Write_Sprite_File("a.spr", 2, 1);
    Load_Npc_Sprite("a.spr", 3, 3, 0, 0);
    EXPECT_EQ(g_sprite_pool, g_sprite_pool_base + SPRITE_CHUNK_BYTES);
    Load_Npc_Sprite("a.spr", 3, 3, 1, 1);
    EXPECT_EQ(g_sprite_pool, g_sprite_pool_base + 2 * SPRITE_CHUNK_BYTES);
    EXPECT_EQ(g_sprite_frames[3][1][0][0], g_sprite_pool_base + SPRITE_CHUNK_BYTES);
    // The same pair again reads the new chunk into its memory.
    Load_Npc_Sprite("a.spr", 3, 9, 0, 1);
    EXPECT_EQ(g_sprite_pool, g_sprite_pool_base + 2 * SPRITE_CHUNK_BYTES);
    EXPECT_EQ(g_sprite_pool_base[0], 2);
}

TEST_F(NpcSlots, LinesOutsideTheTablesLoadNothing) {
    Write_Sprite_File("a.spr", 1, 1);
    struct Case {
        int bank, slot, gait, chunk;
    };
    const Case refused[] = {{200, 1, 0, 0}, {128, 1, 0, 0}, {-1, 1, 0, 0}, {1, 256, 0, 0},
                            {1, -1, 0, 0},  {1, 1, 5, 0},   {1, 1, -1, 0}, {1, 1, 0, -1}};
    for (const Case& c : refused) {
        EXPECT_EQ(Load_Npc_Sprite("a.spr", c.bank, c.slot, c.gait, c.chunk), 0);
        EXPECT_EQ(g_sprite_pool, g_sprite_pool_base) << c.bank << " " << c.slot << " " << c.gait;
    }
    EXPECT_EQ(g_npc[1].sets[0].loaded, 0);
    // The fifth gait is recorded in the slot but has no frames.
    EXPECT_EQ(Load_Npc_Sprite("a.spr", 1, 1, 4, 0), 0);
    EXPECT_EQ(g_npc[1].sets[4].loaded, 1);
    EXPECT_EQ(g_sprite_pool, g_sprite_pool_base);
}

TEST_F(NpcSlots, ThePoolHoldsFiftyThreeChunks) {
    Write_Sprite_File("a.spr", 1, 1);
    for (int i = 0; i < 53; ++i)
        EXPECT_EQ(Load_Npc_Sprite("a.spr", i / 4, 1, i % 4, 0), SPRITE_CHUNK_BYTES) << i;
    EXPECT_EQ(Load_Npc_Sprite("a.spr", 14, 1, 1, 0), 0);
    EXPECT_EQ(g_sprite_frames[14][1][0][0], nullptr);
    EXPECT_LE(g_sprite_pool, g_sprite_pool_base + SPRITE_POOL_SIZE);
}

TEST_F(NpcSlots, AResetClearsSlotsAndPoolButKeepsTheHerosPlace) {
    Write_Sprite_File("a.spr", 1, 1);
    Load_Npc_Sprite("a.spr", 0, 0, 0, 0);
    Load_Npc_Sprite("a.spr", 5, 127, 0, 0);
    Load_Npc_Sprite("a.spr", 6, 128, 0, 0);
    g_npc[0].x = 2112;
    g_npc[0].y = 2128;
    g_npc[0].facing = 2;
    g_npc[0].prev_x = 7;
    g_npc[127].path[3] = 6;
    g_npc[127].path_len = 4;
    Reset_Npc_Slots();
    EXPECT_EQ(g_npc[0].x, 2112);
    EXPECT_EQ(g_npc[0].y, 2128);
    EXPECT_EQ(g_npc[0].facing, 0);
    EXPECT_EQ(g_npc[0].prev_x, 7);
    EXPECT_EQ(g_npc[0].anim_shift, 2);  // kept
    EXPECT_EQ(g_npc[0].width, 0);
    EXPECT_EQ(g_npc[0].sets[0].loaded, 0);
    EXPECT_EQ(g_npc[0].sets[0].file[0], '\0');
    EXPECT_EQ(g_npc[127].path[3], 0);
    EXPECT_EQ(g_npc[127].path_len, 0);
    EXPECT_EQ(g_npc[128].sets[0].loaded, 1);  // slots past 127 are never reset
    EXPECT_EQ(g_sprite_frames[0][0][0][0], nullptr);
    EXPECT_EQ(g_sprite_pool, g_sprite_pool_base);
}

TEST_F(NpcSlots, AfterAResetAPairNotLoadedAgainShowsNoneOfItsOldPictures) {
    // The old pictures are still in the pool, and a reset empties only the
    // first pointer of each pair: no step of an unloaded pair may show them.
    Write_Sprite_File("a.spr", 2, 9);
    Load_Npc_Sprite("a.spr", 7, 7, 0, 0);
    Reset_Npc_Slots();
    Load_Npc_Sprite("a.spr", 7, 7, 1, 1);  // the walk only; the slot stands (gait 0)
    ASSERT_EQ(g_npc[7].gait, 0);
    for (int step = 0; step < SPRITE_STEPS; ++step) {
        g_npc[7].anim_count = step << 2;
        Draw_Npc_Frame(0, 0, 7, 7);
        EXPECT_EQ(Canvas(0, 0), 0) << step;
    }
    g_npc[7].gait = 1;
    Draw_Npc_Frame(0, 0, 7, 7);
    EXPECT_EQ(Canvas(0, 0), 10);
}

TEST_F(NpcSlots, AfterABattleEverySetGoesBackIntoTheBankItWasLoadedInto) {
    // Slot 14 uses bank 11 (as in Elam): the reload must not garble bank 14.
    Write_Sprite_File("p.spr", 1, 50);
    Write_Sprite_File("q.spr", 1, 60);
    Load_Npc_Sprite("p.spr", 11, 14, 0, 0);
    Load_Npc_Sprite("q.spr", 14, 11, 0, 0);
    uint8_t* bank11 = g_sprite_frames[11][0][0][0];
    uint8_t* bank14 = g_sprite_frames[14][0][0][0];
    std::memset(g_sprite_pool_base, 0xEE, 2 * SPRITE_CHUNK_BYTES);  // a battle used the pool
    Reload_All_Npc_Sprites();
    EXPECT_EQ(bank11[0], 50);
    EXPECT_EQ(bank11[SPRITE_CHUNK_BYTES - 1], 50);
    EXPECT_EQ(bank14[0], 60);
}

TEST_F(NpcSlots, DrawingTakesThePoseFromTheSlotAndThePicturesFromTheBank) {
    // Two slots share bank 24; each draws its own facing and step.
    std::vector<uint8_t> chunk(SPRITE_CHUNK_BYTES, 0);
    for (int frame = 0; frame < 32; ++frame)
        std::memset(chunk.data() + frame * SPRITE_FRAME_BYTES, 100 + frame, SPRITE_FRAME_BYTES);
    ASSERT_EQ(Write_File("s.spr", chunk.data(), SPRITE_CHUNK_BYTES), 1);
    Load_Npc_Sprite("s.spr", 24, 24, 0, 0);
    Load_Npc_Sprite("s.spr", 24, 25, 0, 0);
    g_npc[24].facing = 1;
    g_npc[24].anim_count = 3 << 2;  // step 3
    g_npc[25].facing = 3;
    g_npc[25].anim_count = 5 << 2;
    Draw_Npc_Frame(0, 0, 24, 24);
    Draw_Npc_Frame(100, 0, 24, 25);
    EXPECT_EQ(Canvas(0, 0), 100 + 8 * 1 + 3);
    EXPECT_EQ(Canvas(63, 95), 100 + 8 * 1 + 3);
    EXPECT_EQ(Canvas(64, 0), 0);
    EXPECT_EQ(Canvas(100, 0), 100 + 8 * 3 + 5);
    // The hero steps by anim_count >> 1 and only while he is visible.
    Load_Npc_Sprite("s.spr", 0, 0, 0, 0);
    g_npc[0].facing = 2;
    g_npc[0].anim_count = 2 * 6;
    g_hero_visible = 0;
    Draw_Npc_Frame(200, 200, 0, 0);
    EXPECT_EQ(Canvas(200, 200), 0);
    g_hero_visible = 1;
    Draw_Npc_Frame(200, 200, 0, 0);
    EXPECT_EQ(Canvas(200, 200), 100 + 16 + 6);
}

TEST_F(NpcSlots, TreasureBoxesShowTheirOpenedOrClosedPicture) {
    std::memset(g_item_frames[0], 11, ITEM_FRAME_SIZE);
    std::memset(g_item_frames[1], 12, ITEM_FRAME_SIZE);
    Draw_Npc_Frame(0, 0, BOX_BANK, 5);
    EXPECT_EQ(Canvas(0, 0), 11);
    g_items[5] = 1;
    Draw_Npc_Frame(0, 0, BOX_BANK, 5);
    EXPECT_EQ(Canvas(63, 95), 12);
    // A box number past ITEMS, or an ITEMS value that is no picture, draws nothing.
    g_items[6] = 2;
    Draw_Npc_Frame(200, 0, BOX_BANK, 6);
    Draw_Npc_Frame(300, 0, BOX_BANK, 150);
    EXPECT_EQ(Canvas(200, 0), 0);
    EXPECT_EQ(Canvas(300, 0), 0);
}

TEST_F(NpcSlots, AFramePastTheCanvasIsClipped) {
    Write_Sprite_File("a.spr", 1, 9);
    Load_Npc_Sprite("a.spr", 1, 1, 0, 0);
    Draw_Npc_Frame(-32, -48, 1, 1);
    EXPECT_EQ(Canvas(0, 0), 9);
    EXPECT_EQ(Canvas(31, 47), 9);
    EXPECT_EQ(Canvas(32, 0), 0);
    // Nothing wraps into the row above from the left edge.
    EXPECT_EQ(Canvas(CANVAS_PITCH - 1, 0), 0);
    Draw_Npc_Frame(CANVAS_PITCH - 10, CANVAS_HEIGHT - 10, 1, 1);
    EXPECT_EQ(Canvas(CANVAS_PITCH - 1, CANVAS_HEIGHT - 1), 9);
    Draw_Npc_Frame(0, -100000, 1, 1);
    Draw_Npc_Frame(100000, 0, 1, 1);
    EXPECT_EQ(g_screen_block[CANVAS_OFFSET + CANVAS_PITCH * CANVAS_HEIGHT], 0);
}

}  // namespace
