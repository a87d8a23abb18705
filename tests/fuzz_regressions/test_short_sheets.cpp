// Inputs the fuzzers found, kept as cases: sprite sheets shorter than their
// own header. The part of a header or a frame table that a short file does
// not hold reads as 0, never as whatever the stack held before.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/display/screen.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/display_fixture.h"

namespace {

// Leaves bytes of all ones on the stack where the next call's locals go.
__attribute__((noinline)) void Dirty_Stack() {
    volatile uint8_t junk[16384];
    for (size_t i = 0; i < sizeof junk; ++i) junk[i] = 0xFF;
}

class ShortSheetTest : public NullMachineTest {
  protected:
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 16), 1);
        pool_.assign(10u * 1024 * 1024, 0);
        g_fighter_pixel_pool = pool_.data();
        g_fighter_mask_pool = pool_.data() + FIGHTER_MASK_POOL_AT;
        g_fighter_pixel_used = g_fighter_mask_used = 0;
    }
    void TearDown() override {
        g_fighter_pixel_pool = g_fighter_mask_pool = nullptr;
        NullMachineTest::TearDown();
    }
    std::vector<uint8_t> pool_;
};

// A three-byte .s02 file: size unit 1 (its fourth byte missing), no body
// size, no offsets, no set. The reservation is 16 bytes of pixels and 8 of
// masks, the first set empty.
TEST_F(ShortSheetTest, FighterSheetShorterThanItsHeader) {
    Put("Battle/short.s02", {0x01, 0x00, 0x00});
    for (int slot : {0, 3}) {
        uint16_t w = 0xAAAA, h = 0xAAAA;
        Dirty_Stack();
        EXPECT_EQ(
            Load_Fighter_Sprite("Battle\\short.s02", slot, 40, 1, "Battle\\short.s02", &w, &h), 1);
        EXPECT_EQ(g_fighter_pixel_room[slot], 16);
        EXPECT_EQ(g_fighter_mask_room[slot], 8);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        for (const SpriteFrame& f : g_fighter_sprites[slot].frames)
            EXPECT_EQ(f.width * f.height, 0);
        for (uint32_t offset : g_fighter_sprites[slot].set_offsets) EXPECT_EQ(offset, 0u);
        // Offset 0: the table is read from the file's start, its three bytes.
        Dirty_Stack();
        EXPECT_EQ(Read_Anim_Frame_Table("Battle\\short.s02", slot, 2), 1);
        for (int i = 0; i < SET_FRAMES; ++i) {
            EXPECT_EQ(g_peek_frames[i].width, i == 0 ? 1 : 0) << i;
            EXPECT_EQ(g_peek_frames[i].height, 0) << i;
        }
    }
}

// Three bytes of .spr header: width 0x12 from the third byte, height 0, so
// a sprite of no pixels that fits any buffer.
TEST_F(ShortSheetTest, PictureShorterThanItsHeader) {
    Put("Battle/short.spr", {0x00, 0x00, 0x12});
    uint16_t sprite[4] = {1, 2, 3, 4};
    Dirty_Stack();
    EXPECT_EQ(Load_Spr16("Battle\\short.spr", sprite, 4), 1);
    EXPECT_EQ(sprite[0], 1);
    EXPECT_EQ(sprite[3], 4);

    std::vector<uint16_t> pool(EFFECT_POOL_BYTES / 2, 0x5555);
    g_effect_pool = pool.data();
    Dirty_Stack();
    EXPECT_EQ(Load_Effect_Frames("Battle\\short.spr", 4), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_effect_frames[i].width * g_effect_frames[i].height, 0);
    EXPECT_EQ(g_effect_rect.w, 0x12);
    EXPECT_EQ(g_effect_rect.h, 0);
    g_effect_pool = nullptr;
}

}  // namespace
