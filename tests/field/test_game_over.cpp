// The game-over screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing_fixture.h"
#include "field/commands/media_commands.h"
#include "field/game_over.h"
#include "field/game_state.h"
#include "host/null/null_host.h"

namespace {

using GameOver = closing_test::ClosingWorld;

TEST_F(GameOver, ThePictureIsChosenByTheClock) {
    struct Case {
        uint32_t ms;
        const char* picture;
    } cases[] = {
        {0, "Status\\Over0.SPR"},           {1, "Status\\Over1.SPR"},
        {2, "Status\\Over2.SPR"},           {3, "Status\\Over3.SPR"},
        {10004, "Status\\Over0.SPR"},       {10007, "Status\\Over3.SPR"},
        {4294967295u, "Status\\Over3.SPR"},
    };
    for (const Case& c : cases) {
        char name[32];
        Game_Over_Picture(c.ms, name, sizeof name);
        EXPECT_STREQ(name, c.picture) << c.ms;
    }
}

TEST_F(GameOver, ItFadesInThePictureOfTheMomentStopsTheMusicAndEndsTheField) {
    Write_Screen16("Status/Over2.SPR", 0xF800);  // red
    Play_Cd_Track("13");
    // The clock to a time whose picture is the third.
    host::sleep_ms((6 - host::ticks_ms() % 4) % 4);
    ASSERT_EQ(host::ticks_ms() % 4, 2u);
    uint32_t start = host::null::run_ms();
    Show_Game_Over();
    EXPECT_GE(host::null::run_ms() - start, 2000u);  // the picture stays two seconds
    EXPECT_EQ(Opened("Status\\Over"), (std::vector<std::string>{"Status\\Over2.SPR"}));
    EXPECT_TRUE(Events("box").empty());
    EXPECT_EQ(g_field_run, 0);
    EXPECT_EQ(host::display_bits(), 16);  // it does not go back to 8 bits
    EXPECT_EQ(g_cd_track, 0);
    ASSERT_FALSE(Events("cd_play").empty());
    EXPECT_EQ(vorn_test::json_int(Events("cd_play").back(), "track"), 0);
    // The last frame is the whole picture.
    uint32_t pixel = host::null::shown_frame()[320 * 640 + 200];
    EXPECT_GE(pixel >> 16 & 0xFF, 0xF0u);
    EXPECT_EQ(pixel & 0xFFFF, 0u);
    // The field loop it ends returns at its next test of the flag.
    EXPECT_FALSE(g_field_run);
}

TEST_F(GameOver, AMissingPictureIsReportedAndTheScreenStaysBlack) {
    host::sleep_ms((4 - host::ticks_ms() % 4) % 4);
    Show_Game_Over();
    EXPECT_EQ(Events("box").size(), 1u);
    EXPECT_EQ(host::null::shown_frame()[240 * 640 + 320], 0u);
    EXPECT_EQ(g_field_run, 0);
}

}  // namespace
