// How special moves are shown: where the effect players put their frames,
// which frame each step shows, how many frames each kind presents, and that
// every presentation leaves its user home in its idle set.
#include "battle/skill_presentation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle_anim.h"
#include "battle/battle_draw.h"
#include "battle_fixture.h"
#include "platform/images/image16.h"

namespace {

TEST(EffectPlaces, AnchorsByTheTargetAndTheFramesAtHand) {
    // A target drawn at (200, 150), 80 x 96, its draw origin (190, 140); its
    // frame 0 40 x 90 at offset (10, 6); the effect's frame 0 120 x 60 at
    // offset (4, 20), the effect 128 x 64.
    const TargetBox t = {190, 140, 200, 150, 80, 96};
    const FrameBox f0 = {40, 90, 10, 6};
    const FrameBox e0 = {120, 60, 4, 20};
    struct Case {
        const char* what;
        EffectPoint at, expected;
    };
    const Case cases[] = {
        // 200 + (80 - 320) / 2: the wide effect centred over the target.
        {"top", Top_Anchor(t), {80, 0}},
        // Bottoms aligned: 140 + 6 + 90 - (20 + 60).
        {"over the target", On_Target_Anchor(t, f0, e0), {80, 156}},
        {"over the target, lightened", On_Target_Lighten_Anchor(t, f0, e0, 128), {176, 156}},
        // 190 + 10 + (40 - 124) / 2, truncated toward zero.
        {"at the base", Base_Anchor(t, f0, e0), {158, 156}},
        {"centred", Centred_Anchor(t, 128, 64), {176, 166}},
        {"centred, odd sizes", Centred_Anchor(t, 81, 95), {200, 150}},  // -1 / 2 is 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.at.x, c.expected.x) << c.what;
        EXPECT_EQ(c.at.y, c.expected.y) << c.what;
    }
}

TEST(EffectPlaces, SixteenFramePlayersShowEachFrameTwiceWithinTheirGroup) {
    struct Case {
        int frames, i, group, frame;
    };
    const Case cases[] = {
        {16, 0, 0, 0},   {16, 1, 0, 0}, {16, 15, 0, 7}, {16, 0, 2, 16},
        {16, 15, 3, 31}, {8, 0, 0, 0},  {8, 7, 0, 7},   {8, 5, 1, 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Effect_Frame_At(c.frames, c.i, c.group), c.frame)
            << c.frames << " " << c.i << " " << c.group;
}

}  // namespace

namespace battle_test {
namespace {

constexpr uint16_t GROUND = 0x0841;
constexpr uint16_t EFFECT = 0x0100;
constexpr int USER = 1;  // cast 16, with a skill sheet
constexpr int FOE = 7;   // cast 33
constexpr int MOVE = 0;

// A party user and an enemy on their sheets, an effect file of two groups
// whose frames are 16 x 12 at offset (2, 3), and the user's move 0 set up
// by each test.
class Presentation : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Fill_Background(GROUND);
        Put_Cast_Sheets(16, {60, 40, 0, 0});
        Put_Cast_Sheets(33, {50, 30, 0, 0});
        Put("bmp/effect/fx.spr", Effect_File(std::vector<FrameSpec>(16, {16, 12, 2, 3}), EFFECT));
        Use_Roster({{USER, 16}, {FOE, 33}});
        Load_Fighters();
        // The enemy holds one frame, so its drawn rectangle stays as it is.
        g_fighters[FOE].pose = g_fighters[FOE].default_pose = POSE_HOLD;
        Redraw_Battle_Scene();
    }
    SpecialMove& Move(int type, int frame) {
        SpecialMove& s = g_fighters[USER].specials[MOVE];
        s = SpecialMove{};
        std::snprintf(s.EFile, sizeof s.EFile, "bmp\\effect\\fx.spr");
        std::snprintf(s.WFile, sizeof s.WFile, "NONE");
        s.Type = static_cast<uint8_t>(type);
        s.Frame = static_cast<uint8_t>(frame);
        s.No = 1;
        s.X = 400;
        s.Y = 40;
        return s;
    }
    size_t Presents() const { return Events("present").size(); }
    // The frames the user's move presents in that kind, the user left home
    // in its idle set.
    size_t Presents_Of(int type, int frame) {
        Move(type, frame);
        const size_t before = Presents();
        Play_Skill_Animation(USER, FOE, MOVE, 1);
        Expect_Home_And_Idle(("kind " + std::to_string(type)).c_str());
        return Presents() - before;
    }
    // The user back home in its idle set, the move as it was, no effect.
    void Expect_Home_And_Idle(const char* what) {
        const Fighter& f = g_fighters[USER];
        EXPECT_EQ(f.x, f.home_x) << what;
        EXPECT_EQ(f.y, f.home_y) << what;
        EXPECT_EQ(f.anim_set, SET_IDLE) << what;
        EXPECT_EQ(g_fighter_sprites[USER].frames[0].width, 60) << what;  // set 0 in memory
        EXPECT_EQ(f.specials[MOVE].No, 1) << what;
        EXPECT_EQ(f.pose, f.default_pose) << what;
        EXPECT_EQ(g_effect_active, 0) << what;
    }
};

TEST_F(Presentation, KindsEightNineAndPastNineteenShowNothing) {
    for (int type : {8, 9, 20, 255}) {
        Move(type, 2);
        Fighter& f = g_fighters[USER];
        f.x += 7;  // away from home: nothing moves it back
        const size_t before = Presents();
        Play_Skill_Animation(USER, FOE, MOVE, 1);
        EXPECT_EQ(Presents(), before) << type;
        EXPECT_EQ(f.x, f.home_x + 7) << type;
        f.x = f.home_x;
    }
}

// Frame 0 or 1 plays the first set once; more play the sets back to back.
// The set kinds that move the user first show the run-up set before.
TEST_F(Presentation, TheSetKindsPlayFrameSetsAndLeaveTheUserHome) {
    g_fighters[USER].ranged = 1;
    struct Case {
        int type, frame;
        size_t presents;
    };
    const Case cases[] = {
        {0, 0, 16}, {0, 1, 16}, {0, 3, 48}, {2, 1, 16},  {2, 2, 32},
        {3, 0, 16}, {4, 1, 16}, {4, 3, 48}, {5, 1, 32},  {5, 2, 48},
        {6, 1, 32}, {7, 0, 16}, {7, 2, 32}, {15, 1, 32}, {15, 2, 48},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Presents_Of(c.type, c.frame), c.presents)
            << "kind " << c.type << " frame " << c.frame;
    // A user that runs up shows its run-up set first, and comes home.
    g_fighters[USER].ranged = 0;
    EXPECT_EQ(Presents_Of(0, 1), 32u);
}

// The effect kinds: two sets, then Frame groups of the effect (one for the
// centred kind); Frame 0 shows no group.
TEST_F(Presentation, TheEffectKindsShowTheirGroupsAfterTwoSets) {
    struct Case {
        int type, frame;
        size_t presents;
    };
    const Case cases[] = {
        {1, 0, 32},  {1, 2, 64},  {10, 2, 48}, {11, 1, 48}, {12, 2, 64}, {13, 2, 64},
        {14, 2, 48}, {16, 2, 64}, {17, 2, 64}, {18, 1, 48}, {19, 2, 48},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Presents_Of(c.type, c.frame), c.presents)
            << "kind " << c.type << " frame " << c.frame;
        // After a group the last frame's repair took the effect away again.
        if (c.frame) {
            EXPECT_EQ(Count_Back(GROUND), BACK16_PIXELS) << "kind " << c.type;
        }
    }
}

// Each player puts its frames where its anchor says and repairs the effect
// rectangle frame by frame while the effect is active.
TEST_F(Presentation, EachPlayerDrawsAtItsAnchorAndRepairsTheEffect) {
    Move(1, 2);
    ASSERT_EQ(Load_Effect_Frames("bmp\\effect\\fx.spr", 16), 1);
    const Fighter& t = g_fighters[FOE];
    const TargetBox box = {t.x, t.y, t.drawn_x, t.drawn_y, t.drawn_w, t.drawn_h};
    const SpriteFrame& s0 = g_fighter_sprites[FOE].frames[0];
    const FrameBox f0 = {s0.width, s0.height, s0.x_offset, s0.y_offset};
    const FrameBox e0 = {16, 12, 2, 3};
    const int w = g_effect_rect.w, h = g_effect_rect.h;
    struct Case {
        const char* what;
        void (*play)();
        EffectPoint anchor;
        size_t frames;
    };
    const Case cases[] = {
        {"skill point", [] { Play_Effect_At_Skill_Point(USER, MOVE, 1); }, {400, 40}, 16},
        {"skill point lightened",
         [] { Play_Effect_At_Skill_Point_Lighten(USER, MOVE, 1); },
         {400, 40},
         16},
        {"top", [] { Play_Effect_Top(FOE, 1); }, Top_Anchor(box), 8},
        {"top keyed", [] { Play_Effect_Top_Keyed(FOE, 1); }, Top_Anchor(box), 16},
        {"over the target", [] { Play_Effect_On_Target(FOE, 1); }, On_Target_Anchor(box, f0, e0),
         16},
        {"at the base keyed", [] { Play_Effect_At_Base_Keyed(FOE, 1); }, Base_Anchor(box, f0, e0),
         16},
        {"at the base lightened", [] { Play_Effect_At_Base_Lighten(FOE, 1); },
         Base_Anchor(box, f0, e0), 16},
        {"centred", [] { Play_Effect_Centred(FOE, 1); }, Centred_Anchor(box, w, h), 16},
    };
    for (const Case& c : cases) {
        g_effect_rect.w = static_cast<uint16_t>(w);
        g_effect_rect.h = static_cast<uint16_t>(h);
        const size_t before = Presents();
        c.play();
        EXPECT_EQ(Presents() - before, c.frames) << c.what;
        // The last frame of group 1 (frame 15) was drawn at the anchor plus
        // its offsets.
        EXPECT_EQ(g_effect_rect.x, c.anchor.x + 2) << c.what;
        EXPECT_EQ(g_effect_rect.y, c.anchor.y + 3) << c.what;
        EXPECT_EQ(g_effect_active, 0) << c.what;
        EXPECT_EQ(Count_Back(GROUND), BACK16_PIXELS) << c.what;
    }
    // The lightened effect over the target keeps the place of its group 0.
    Play_Effect_On_Target_Lighten(FOE, 0);
    const EffectPoint first = On_Target_Lighten_Anchor(box, f0, e0, w);
    EXPECT_EQ(g_effect_rect.x, first.x + 2);
    g_fighters[FOE].drawn_x += 50;
    Play_Effect_On_Target_Lighten(FOE, 1);
    EXPECT_EQ(g_effect_rect.x, first.x + 2);
    EXPECT_EQ(g_effect_rect.y, first.y + 3);
}

// The sparkle: a strip of 8 centred on the fighter, each frame twice.
TEST_F(Presentation, TheItemSparkleIsAStripCentredOnTheFighter) {
    Put("bmp/effect/item.spr", Spr_Filled(24, 20, 8, 0x0020));
    const Fighter& t = g_fighters[FOE];
    const EffectPoint at =
        Centred_Anchor({t.x, t.y, t.drawn_x, t.drawn_y, t.drawn_w, t.drawn_h}, 24, 20);
    const size_t before = Presents();
    Play_Item_Effect(FOE);
    EXPECT_EQ(Presents() - before, 16u);
    EXPECT_EQ(g_effect_rect.x, at.x);
    EXPECT_EQ(g_effect_rect.y, at.y);
    EXPECT_EQ(g_effect_active, 0);
    EXPECT_EQ(Count_Back(GROUND), BACK16_PIXELS);
}

}  // namespace
}  // namespace battle_test
