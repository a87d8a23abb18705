// The play clock: carried time, the counter's wrap, long games, the text and
// its blinking colon.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "field/game_state.h"
#include "host/host.h"
#include "menus/play_clock.h"
#include "platform/display/screen.h"
#include "save_fixture.h"

namespace {

using save_test::SaveWorld;

class PlayClock : public SaveWorld {};

TEST_F(PlayClock, CountsFromTheResetPlusTheCarriedTime) {
    const struct {
        int32_t carried_hours, carried_minutes;
        uint32_t wait_ms;
        int32_t hours, minutes;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 59999, 0, 0},
        {0, 0, 60000, 0, 1},
        {1, 59, 0, 1, 59},
        {1, 59, 60000, 2, 0},
        {99, 59, 60000, 100, 0},  // three digits from 100 hours on
        // Far past what 32-bit milliseconds hold (596 hours).
        {1000000, 0, 0, 1000000, 0},
    };
    for (const auto& c : cases) {
        Reset_Play_Clock();
        EXPECT_EQ(g_saved_hours, 0);
        g_saved_hours = c.carried_hours;
        g_saved_minutes = c.carried_minutes;
        host::sleep_ms(c.wait_ms);
        Update_Play_Time();
        EXPECT_EQ(g_play_hours, c.hours) << c.carried_hours << " " << c.wait_ms;
        EXPECT_EQ(g_play_minutes, c.minutes) << c.carried_hours << " " << c.wait_ms;
    }
}

TEST_F(PlayClock, AWrapOfTheMillisecondCounterDoesNotMatter) {
    // The reset two and a half minutes ago, just before the counter wrapped.
    g_play_base = static_cast<int32_t>(host::ticks_ms() - 150000u);
    ASSERT_GT(static_cast<uint32_t>(g_play_base), host::ticks_ms());
    g_saved_hours = g_saved_minutes = 0;
    Update_Play_Time();
    EXPECT_EQ(g_play_hours, 0);
    EXPECT_EQ(g_play_minutes, 2);
}

TEST_F(PlayClock, TheTextShowsTwoDigitsAndTheColonOrABlank) {
    char text[PLAY_TIME_TEXT_SIZE];
    const struct {
        int32_t hours, minutes;
        bool colon;
        const char* text;
    } cases[] = {{1, 59, true, "01:59"}, {2, 0, false, "02 00"}, {123, 4, true, "123:04"}};
    for (const auto& c : cases) {
        Format_Play_Time(text, sizeof text, c.hours, c.minutes, c.colon);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(PlayClock, TheColonBlinksOncePerSecond) {
    g_view_x = g_view_y = 0;
    Reset_Play_Clock();
    g_saved_hours = 1;
    g_saved_minutes = 59;
    // The cells of "01:59" at (566, 457), eight pixels a byte, with the
    // shadow one pixel right and down.
    auto draw = [] {
        std::memset(g_canvas, 0x77, static_cast<size_t>(CANVAS_PITCH) * CANVAS_HEIGHT);
        Draw_Play_Time();
        std::vector<uint8_t> cells;
        for (int y = 457; y < 457 + 17; ++y)
            for (int x = 566; x < 566 + 41; ++x) cells.push_back(g_canvas[y * CANVAS_PITCH + x]);
        return cells;
    };
    auto colon_cell = [](const std::vector<uint8_t>& cells) {
        std::vector<uint8_t> out;
        for (int y = 0; y < 17; ++y)
            for (int x = 16; x < 24; ++x) out.push_back(cells[y * 41 + x]);
        return out;
    };
    auto digits = [](const std::vector<uint8_t>& cells) {
        std::vector<uint8_t> out;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 16; ++x) out.push_back(cells[y * 41 + x]);
        return out;
    };
    // To an odd second, then the next even one.
    while ((host::ticks_ms() / 1000) % 2 == 0) host::sleep_ms(100);
    std::vector<uint8_t> with_colon = draw();
    while ((host::ticks_ms() / 1000) % 2 == 1) host::sleep_ms(100);
    std::vector<uint8_t> blank = draw();
    EXPECT_EQ(digits(with_colon), digits(blank));
    EXPECT_NE(colon_cell(with_colon), colon_cell(blank));
    // Text ink is in colour 239 over its shadow in colour 0.
    bool ink = false, shadow = false;
    for (uint8_t p : with_colon) {
        ink |= p == PLAY_TIME_COLOUR;
        shadow |= p == PLAY_TIME_SHADOW_COLOUR;
    }
    EXPECT_TRUE(ink);
    EXPECT_TRUE(shadow);
}

}  // namespace
