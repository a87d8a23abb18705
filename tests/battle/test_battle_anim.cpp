// A fighter's sets played as sixteen-frame sequences: the main sets, the
// hurt set with its spark, and the skill-set players.
#include "battle/battle_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_draw.h"
#include "battle_fixture.h"
#include "host/convert.h"
#include "host/null/null_host.h"
#include "support/headless.h"

namespace battle_test {
namespace {

constexpr uint16_t GROUND = 0x0841;
constexpr uint16_t SPARK = 0x0010;  // blue: added onto the fighter below it

class AnimTest : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Fill_Background(GROUND);
        for (const char* hit : {"hit00", "hit01", "hit16"})
            Put("bmp/effect/" + std::string(hit) + ".spr",
                Effect_File(std::vector<FrameSpec>(8, {8, 6, 0, 0}), SPARK));
        // Cast 16 in slot 1 before enemy 33 in slot 7 (group 2 in one test).
        Put_Cast_Sheets(16, {60, 40, 0, 0});
        Put_Cast_Sheets(33, {60, 40, 0, 0});
        Use_Roster({{1, 16}, {7, 33}});
        Load_Fighters();
        g_fighters[1].x = 300;
        g_fighters[1].y = 300;
    }
    size_t Presents() const { return Events("present").size(); }
    std::string Last_Effect_File() const {
        std::string path;
        for (const std::string& line : Events("file_open")) {
            std::string p = vorn_test::json_field(line, "path");
            if (p.find("effect") != std::string::npos) path = p;
        }
        return path;
    }
    static uint32_t Shown(int x, int y) { return host::null::shown_frame()[y * SCREEN_WIDTH + x]; }
    static uint32_t Xrgb(uint16_t p) { return host::rgb16_to_xrgb(p, false); }
};

TEST_F(AnimTest, TheHitSparkIsOneOfThreeFilesByTwoRolls) {
    struct Case {
        std::vector<int> rolls;
        const char* file;
    };
    const Case cases[] = {{{4}, "bmp\\effect\\hit00.spr"},    {{0}, "bmp\\effect\\hit00.spr"},
                          {{7, 9}, "bmp\\effect\\hit01.spr"}, {{1, 0}, "bmp\\effect\\hit01.spr"},
                          {{1, 4}, "bmp\\effect\\hit16.spr"}, {{3, 5}, "bmp\\effect\\hit16.spr"}};
    for (const Case& c : cases) {
        Queue_Rand_Rolls(c.rolls.data(), static_cast<int>(c.rolls.size()));
        Load_Hit_Effect();
        EXPECT_EQ(Last_Effect_File(), c.file) << c.rolls[0];
        EXPECT_EQ(g_effect_rect.w, 8);
        EXPECT_EQ(g_effect_rect.h, 6);
        Clear_Roll_Queues();
    }
    // The game's own generator: about a half, a sixth and a third.
    int counts[3] = {};
    for (int i = 0; i < 6000; ++i) {
        Load_Hit_Effect();
        const std::string& f = host::null::log_lines().back();  // its file_open
        counts[f.find("hit00") != std::string::npos   ? 0
               : f.find("hit01") != std::string::npos ? 1
                                                      : 2]++;
    }
    EXPECT_NEAR(counts[0], 3000, 200);
    EXPECT_NEAR(counts[1], 1000, 150);
    EXPECT_NEAR(counts[2], 2000, 200);
}

TEST_F(AnimTest, AHurtFighterShowsTheSparkOverItsLastRectangle) {
    Draw_All_Fighters();  // the drawn rectangle the spark is centred in
    const Fighter& f = g_fighters[1];
    int cx = f.drawn_x + (f.drawn_w - 8) / 2, cy = f.drawn_y + (f.drawn_h - 6) / 2;
    size_t before = Presents();
    int even = 2;
    Queue_Rand_Rolls(&even, 1);
    Play_Fighter_Anim(1, SET_HURT, 0);
    EXPECT_EQ(Presents() - before, 16u);
    EXPECT_EQ(g_effect_active, 0);
    // The last frame: the spark added onto frame 7 of the hurt set.
    EXPECT_EQ(Shown(cx, cy), Xrgb(Add_Pixel16(SPARK + 7, Sheet_Colour(SET_HURT, 7))));
    EXPECT_EQ(Shown(cx + 8, cy), Xrgb(Sheet_Colour(SET_HURT, 7)));
    // Back to the idle set, the phase from the start.
    EXPECT_EQ(f.anim_set, SET_IDLE);
    EXPECT_EQ(f.anim_phase, 0);
    EXPECT_EQ(g_fighter_sprites[1].frames[0].width, 60);
}

TEST_F(AnimTest, AOneComerShowsThreeSparks) {
    Draw_All_Fighters();
    const Fighter& f = g_fighters[7];
    ASSERT_EQ(f.encounter_group, 0);
    g_fighters[7].encounter_group = 2;
    int cx = f.drawn_x + (f.drawn_w - 8) / 2, cy = f.drawn_y + (f.drawn_h - 6) / 2;
    Play_Fighter_Anim(7, SET_HURT, 1);
    for (int d : {-15, 0, 15})
        EXPECT_EQ(Shown(cx + d, cy + d), Xrgb(Add_Pixel16(SPARK + 7, Sheet_Colour(SET_HURT, 7))))
            << d;
    // Kept: the hurt set stays in memory.
    EXPECT_EQ(f.anim_set, SET_HURT);
    EXPECT_EQ(g_fighter_sprites[7].frames[0].width, 60 + SET_HURT);
}

TEST_F(AnimTest, OtherSetsPlaySixteenFramesOfTheScene) {
    size_t before = Presents();
    Play_Fighter_Anim(1, SET_STRIKE, 1);
    EXPECT_EQ(Presents() - before, 16u);
    EXPECT_EQ(g_fighters[1].anim_set, SET_STRIKE);
    EXPECT_EQ(g_fighter_sprites[1].frames[0].width, 60 + SET_STRIKE);
    EXPECT_EQ(g_fighters[1].anim_phase, 0);
    EXPECT_EQ(Shown(g_fighters[1].x, g_fighters[1].y), Xrgb(Sheet_Colour(SET_STRIKE, 7)));
    Play_Fighter_Anim(1, SET_RUN_UP, 0);
    EXPECT_EQ(g_fighters[1].anim_set, SET_IDLE);
    EXPECT_EQ(g_fighter_sprites[1].frames[0].width, 60);
}

// Skill sets of the test sheets are 40 + k wider than frame 0.
TEST_F(AnimTest, SkillSetsComeFromTheSkillSheetByTheMovesSetNumber) {
    Fighter& f = g_fighters[1];
    f.specials[3].No = 2;
    size_t before = Presents();
    Play_Fighter_Anim_Set(1, 3, 1);
    EXPECT_EQ(Presents() - before, 16u);
    EXPECT_EQ(f.anim_set, 2);
    EXPECT_EQ(g_fighter_sprites[1].frames[0].width, 60 + 42);
    EXPECT_EQ(f.pose, POSE_LOOP);
    // Played backwards in the reversing pose, then back to the idle set.
    Play_Fighter_Anim_Set_Mode3(1, 3, 0);
    EXPECT_EQ(f.pose, POSE_REVERSE);
    EXPECT_EQ(Shown(f.x, f.y), Xrgb(Sheet_Colour(42, 0)));  // the last draw: frame 7 - 7
    EXPECT_EQ(f.anim_set, SET_IDLE);
    EXPECT_EQ(g_fighter_sprites[1].frames[0].width, 60);
}

TEST_F(AnimTest, TheSkillSetWithItsEffectGroupAtTheMovesPoint) {
    // Two groups of eight frames; group 1's frames are 8-15.
    Put("bmp/effect/fx.spr", Effect_File(std::vector<FrameSpec>(16, {8, 6, 0, 0}), 0x0100));
    ASSERT_EQ(Load_Effect_Frames("bmp\\effect\\fx.spr", 16), 1);
    Fighter& f = g_fighters[1];
    f.specials[0].No = 1;
    f.specials[0].X = 40;
    f.specials[0].Y = 30;
    Fill_Back(0xFFFF);
    size_t before = Presents();
    Play_Fighter_Anim_Effect(1, 0, 0, 1);
    EXPECT_EQ(Presents() - before, 16u);
    EXPECT_EQ(g_effect_active, 0);
    // The last frame shown holds frame 15 of the effect at (40, 30).
    EXPECT_EQ(Shown(40, 30), Xrgb(Add_Pixel16(0x0100 + 15, GROUND)));
    EXPECT_EQ(Shown(48, 30), Xrgb(GROUND));
    // The background is restored after it, and the idle set is back.
    EXPECT_EQ(Count_Back(GROUND), BACK16_PIXELS);
    EXPECT_EQ(f.anim_set, SET_IDLE);
    EXPECT_EQ(g_fighter_sprites[1].frames[0].width, 60);
}

}  // namespace
}  // namespace battle_test
