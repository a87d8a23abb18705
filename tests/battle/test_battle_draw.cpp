// The battle scene: poses, the depth order, the dirty-rectangle repair,
// the cursors, effect frames and the hover test.
#include "battle/battle_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"

namespace battle_test {
namespace {

constexpr uint16_t GROUND = 0x0841;
constexpr uint16_t DIRT = 0xF81F;  // what the last frame left

class SceneTest : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Fill_Background(GROUND);
        Fill_Back(DIRT);
    }
};

// Frame i of an installed sprite is 20 + i wide and drawn in
// Sheet_Colour(0, i); its offsets are (3, 4).
TEST_F(SceneTest, EachPoseDrawsItsFrameAndAdvancesItsPhase) {
    struct Case {
        int pose, phase;
        int frame;  // -1: nothing drawn
        int phase_after;
    };
    const Case cases[] = {
        {POSE_LOOP, 5, 2, 6},   {POSE_LOOP, 15, 7, 0},   {POSE_HOLD, 5, 7, 5},
        {POSE_HOLD, 0, 7, 0},   {POSE_REVERSE, 2, 6, 3}, {POSE_REVERSE, 15, 0, 0},
        {POSE_LOOP5, 9, 4, 10}, {POSE_HIDDEN, 7, -1, 7}, {POSE_GLOW, 4, 2, 5},
    };
    for (const Case& c : cases) {
        Fill_Back(DIRT);
        Install_Sprite(2, {20, 10, 3, 4});
        Fighter& f = g_fighters[2];
        f.x = 100;
        f.y = 200;
        f.drawn_x = f.drawn_y = 7;
        f.drawn_w = f.drawn_h = 8;
        f.pose = static_cast<uint8_t>(c.pose);
        f.anim_phase = static_cast<uint8_t>(c.phase);
        Draw_Fighter(2);
        EXPECT_EQ(f.anim_phase, c.phase_after) << "pose " << c.pose << " phase " << c.phase;
        if (c.frame < 0) {
            EXPECT_EQ(Count_Back(DIRT), BACK16_PIXELS) << "pose " << c.pose;
            EXPECT_EQ(f.drawn_x, 7);  // the old rectangle stays
            EXPECT_EQ(f.drawn_w, 8);
            continue;
        }
        EXPECT_EQ(Back(103, 204), Sheet_Colour(0, c.frame)) << "pose " << c.pose;
        EXPECT_EQ(f.drawn_x, 103);
        EXPECT_EQ(f.drawn_y, 204);
        EXPECT_EQ(f.drawn_w, (20 + c.frame + 3) / 4 * 4);  // rounded up to four
        EXPECT_EQ(f.drawn_h, 10);
        // The last entry of each row is its odd end marker: not drawn.
        EXPECT_EQ(Back(103 + 20 + c.frame - 1, 204), DIRT);
    }
}

TEST_F(SceneTest, TheGlowingPoseAddsItsGlowPixelsAndThePulseOnlyAddsTheBody) {
    // Every other entry a glow pixel: the body half is drawn, the glow
    // half added onto what lies below.
    Install_Sprite(4, {20, 10, 0, 0}, {MASK_BODY, MASK_GLOW});
    Fighter& f = g_fighters[4];
    f.x = 50;
    f.y = 60;
    f.pose = POSE_GLOW;
    Fill_Back(GROUND);
    Draw_Fighter(4);
    uint16_t c0 = Sheet_Colour(0, 0);
    EXPECT_EQ(Back(50, 60), c0);
    EXPECT_EQ(Back(51, 60), Add_Pixel16(c0, GROUND));
    // The pulse adds the body pixels at a strength that fades over sixteen
    // draws, and draws no glow.
    f.pose = POSE_PULSE;
    int added = 0;
    for (int i = 0; i < 16; ++i) {
        Fill_Back(GROUND);
        Draw_Fighter(4);
        added += Back(50, 60) != GROUND;
        EXPECT_NE(Back(50, 60), c0);
        EXPECT_EQ(Back(51, 60), GROUND);
    }
    EXPECT_GE(added, 1);
    EXPECT_LT(added, 16);
    EXPECT_EQ(f.drawn_w, 20);
}

TEST_F(SceneTest, FightersAreDrawnInTheDrawOrderAndOnlyWhenPresent) {
    for (int slot : {0, 7, 8}) {
        Install_Sprite(slot, {20, 10, 0, 0});
        g_fighters[slot].x = 100;
        g_fighters[slot].y = 100;
    }
    pixels_[7].assign(pixels_[7].size(), 0x1111);
    pixels_[8].assign(pixels_[8].size(), 0x2222);
    Use_Roster({{0, 1}, {7, 33}});
    const uint16_t order[BATTLE_SLOTS] = {0, 8, 7, 1, 2, 3, 4, 5, 6, 9};
    std::memcpy(g_draw_order, order, sizeof order);
    Draw_All_Fighters();
    EXPECT_EQ(Back(100, 100), 0x1111);       // slot 7 drawn after slot 0
    EXPECT_EQ(g_fighters[8].anim_phase, 0);  // not in the roster: not drawn
    Use_Roster({{0, 1}, {7, 33}, {8, 33}});
    std::swap(g_draw_order[1], g_draw_order[2]);
    Draw_All_Fighters();
    EXPECT_EQ(Back(100, 100), 0x2222);
}

TEST_F(SceneTest, TheDirtyPassRepairsFightersCursorTrailEffectAndCorner) {
    struct Rect {
        int x, y, w, h;
    };
    auto restored = [&](const std::vector<Rect>& rects) {
        long area = 0;
        for (const Rect& r : rects) {
            area += static_cast<long>(r.w) * r.h;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    if (Back(x, y) != GROUND) return ::testing::AssertionFailure() << x << "," << y;
        }
        long n = Count_Back(GROUND);
        if (n != area) return ::testing::AssertionFailure() << n << " restored, not " << area;
        return ::testing::AssertionSuccess();
    };
    Use_Roster({{0, 1}, {8, 33}});
    g_fighters[0].drawn_x = 300;
    g_fighters[0].drawn_y = 200;
    g_fighters[0].drawn_w = 44;
    g_fighters[0].drawn_h = 30;
    g_fighters[8].drawn_x = 400;
    g_fighters[8].drawn_y = 100;
    g_fighters[8].drawn_w = 20;
    g_fighters[8].drawn_h = 10;
    g_fighters[5].drawn_x = 200;  // absent: not repaired
    g_fighters[5].drawn_w = g_fighters[5].drawn_h = 40;
    const Rect fighters[] = {{300, 200, 44, 30}, {400, 100, 20, 10}};
    const Rect corner = {0, 0, 152, 64};
    Restore_Battle_Dirty_Rects();
    EXPECT_TRUE(restored({fighters[0], fighters[1], corner}));

    // The cursor's trail, 48 wide for a move of 10 either way.
    g_battle_cursor_on = 1;
    for (int from : {200, 210}) {
        Fill_Back(DIRT);
        g_mouse_prev_x = from;
        g_mouse_x = 410 - from;
        g_mouse_prev_y = g_mouse_y = 300;
        Restore_Battle_Dirty_Rects();
        EXPECT_TRUE(restored({fighters[0], fighters[1], {200, 300, 48, 33}, corner})) << from;
    }
    Fill_Back(DIRT);
    g_mouse_prev_x = 500;
    g_mouse_x = 520;
    g_mouse_prev_y = 420;
    g_mouse_y = 400;
    Restore_Battle_Dirty_Rects();
    EXPECT_TRUE(restored({fighters[0], fighters[1], {500, 400, 60, 53}, corner}));
    g_battle_cursor_on = 0;

    // The effect rectangle only while an effect runs, and only when not empty.
    g_effect_rect = {500, 300, 64, 32};
    Fill_Back(DIRT);
    Restore_Battle_Dirty_Rects();
    EXPECT_TRUE(restored({fighters[0], fighters[1], corner}));
    g_effect_active = 1;
    Fill_Back(DIRT);
    Restore_Battle_Dirty_Rects();
    EXPECT_TRUE(restored({fighters[0], fighters[1], {500, 300, 64, 32}, corner}));
    g_effect_rect.h = 0;
    Fill_Back(DIRT);
    Restore_Battle_Dirty_Rects();
    EXPECT_TRUE(restored({fighters[0], fighters[1], corner}));
}

TEST_F(SceneTest, CursorsAnimateOnOneSharedPhase) {
    std::vector<uint16_t> strips[5];
    for (int kind = 1; kind <= 4; ++kind) {
        strips[kind].resize(CURSOR_STRIP_PIXELS);
        for (int i = 0; i < CURSOR_STRIP_PIXELS; ++i)
            strips[kind][i] = static_cast<uint16_t>(0x100 * kind + i / (32 * 32));
        g_cursor_frames[kind] = strips[kind].data();
    }
    std::vector<uint16_t> arrow(32 * 32, 0x7777);
    arrow[0] = 0;  // transparent
    g_cursor_arrow = arrow.data();

    g_battle_cursor_kind = CURSOR_ARROW;
    g_cursor_phase = 3;
    Draw_Battle_Cursor(10, 20);
    EXPECT_EQ(Back(10, 20), DIRT);
    EXPECT_EQ(Back(11, 20), 0x7777);
    EXPECT_EQ(Back(41, 51), 0x7777);
    EXPECT_EQ(Back(42, 20), DIRT);
    EXPECT_EQ(g_cursor_phase, 3);  // the arrow does not animate

    g_battle_cursor_kind = 1;
    Draw_Battle_Cursor(100, 100);
    EXPECT_EQ(Back(100, 100), 0x101);  // frame 3 / 2
    g_battle_cursor_kind = 4;
    Draw_Battle_Cursor(200, 100);
    EXPECT_EQ(Back(200, 100), 0x402);
    EXPECT_EQ(g_cursor_phase, 5);
    g_cursor_phase = 15;
    g_battle_cursor_kind = 2;
    Draw_Battle_Cursor(300, 100);
    EXPECT_EQ(Back(300, 100), 0x207);
    EXPECT_EQ(g_cursor_phase, 0);
    for (auto& s : g_cursor_frames) s = nullptr;
    g_cursor_arrow = nullptr;
}

TEST_F(SceneTest, EffectFramesKeepTheirRectangle) {
    Put("fx.spr", Effect_File({{10, 6, 2, 3}, {0, 5, 0, 0}, {7, 4, 1, 1}}, 0x0400));
    ASSERT_EQ(Load_Effect_Frames("fx.spr", 3), 1);
    Draw_Effect_Frame(100, 50, 0);
    EXPECT_EQ(g_effect_rect.x, 102);
    EXPECT_EQ(g_effect_rect.y, 53);
    EXPECT_EQ(g_effect_rect.w, 12);  // 10 rounded up
    EXPECT_EQ(g_effect_rect.h, 6);
    EXPECT_EQ(Back(102, 53), 0x0400);
    EXPECT_EQ(Back(111, 58), 0x0400);
    EXPECT_EQ(Back(112, 53), DIRT);
    // An empty frame keeps its rectangle and draws nothing.
    Fill_Back(DIRT);
    Draw_Effect_Frame(300, 300, 1);
    EXPECT_EQ(g_effect_rect.x, 300);
    EXPECT_EQ(g_effect_rect.w, 0);
    EXPECT_EQ(g_effect_rect.h, 5);
    EXPECT_EQ(Count_Back(DIRT), BACK16_PIXELS);
    // Added and lightened frames: the blends of their pixels.
    Fill_Back(0x0821);
    Draw_Effect_Frame_Additive(0, 0, 2);
    EXPECT_EQ(Back(1, 1), Add_Pixel16(0x0402, 0x0821));
    Draw_Effect_Frame_Lighten(20, 20, 2);
    EXPECT_EQ(Back(21, 21), Lighten_Pixel16(0x0402, 0x0821));
    // A frame past those loaded keeps an old pointer: it is not drawn from
    // outside the effect pool.
    g_effect_frames[5] = {50, 50, 0, 0};
    g_effect_images[5] = g_effect_pool + EFFECT_POOL_BYTES / 2 - 100;
    Fill_Back(DIRT);
    Draw_Effect_Frame(0, 0, 5);
    EXPECT_EQ(Count_Back(DIRT), BACK16_PIXELS);
}

TEST_F(SceneTest, AFighterIsHoveredOnABodyPixelOfItsLastFrame) {
    // Body, shadow and empty entries in turn; rows end odd.
    for (int slot : {1, 7, 8}) {
        Install_Sprite(slot, {30, 20, 0, 0}, {MASK_BODY, MASK_SHADOW, MASK_EMPTY});
        g_fighters[slot].x = 100;
        g_fighters[slot].y = 100;
        g_fighters[slot].anim_phase = 2;  // frame 1: 31 wide
    }
    Use_Roster({{1, 16}, {7, 33}, {8, 33}});
    for (int slot : {1, 7, 8}) Draw_Fighter(slot);
    const int party_and_enemies[] = {0, 1, 2, 4, 5, 6, 7, 8, 9};
    const int enemies[] = {7, 8, 9};
    struct Case {
        int x, y;
        int want;
    };
    // Entry (row * 31 + col) % 3: 0 body, 1 shadow, 2 empty.
    const Case cases[] = {{100, 100, 1}, {101, 100, -1}, {102, 100, -1}, {100, 101, -1},
                          {102, 101, 1}, {130, 100, -1}, {99, 100, -1},  {100, 120, -1}};
    for (const Case& c : cases) {
        g_mouse_x = c.x;
        g_mouse_y = c.y;
        EXPECT_EQ(Hovered_Slot(party_and_enemies, 9, true), c.want) << c.x << "," << c.y;
    }
    g_mouse_x = g_mouse_y = 100;
    EXPECT_EQ(Hovered_Slot(enemies, 3, true), 7);
    g_fighters[7].gone = 1;  // a fallen enemy is passed over where asked
    EXPECT_EQ(Hovered_Slot(enemies, 3, true), 8);
    EXPECT_EQ(Hovered_Slot(enemies, 3, false), 7);
    g_fighters[8].pose = POSE_HIDDEN;  // a fighter that left is never hovered
    EXPECT_EQ(Hovered_Slot(enemies, 3, true), -1);
    g_battle_roster[1].present = 0;
    EXPECT_EQ(Hovered_Slot(party_and_enemies, 6, false), -1);
}

}  // namespace
}  // namespace battle_test
