// Where the effect players put a move's frames and which frame each step
// shows.
#include <gtest/gtest.h>

#include "battle/skill_presentation.h"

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
