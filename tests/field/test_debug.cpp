// The debug keys and the developer's overlay on the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "field/commands/command_fixture.h"
#include "field/debug_keys.h"
#include "field/debug_overlay.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "platform/display/present.h"
#include "platform/input/input.h"
#include "platform/text/fonts.h"
#include "shell/shell.h"

namespace {

using command_test::CommandWorld;
using DebugKeys = CommandWorld;

// One press of a key flag of the window procedure, handled.
void Press(int* flag) {
    *flag = 1;
    Handle_Debug_Keys();
    EXPECT_EQ(*flag, 0);  // cleared once handled, whatever the mode
}

TEST_F(DebugKeys, F9CyclesTheFourModes) {
    // The fourth press wraps 3 to 0, and the fifth shows that the cycle starts again.
    for (int want : {1, 2, 3, 0, 1}) {
        Press(&g_vk_f9);
        EXPECT_EQ(g_debug_mode, want);
    }
}

TEST_F(DebugKeys, F7AndF8PageLayersInModeOneAndPagesInModeTwoWithWraps) {
    // Layers run from 0 to 13 and pages from 0 to 5, so F8 on layer 13 gives 0 and F7 on page 0
    // gives 5. The value that the mode does not page must stay put, and in modes 0 and 3 both
    // must.
    struct Case {
        int mode;
        int* flag;
        int layer_before, page_before;
        int layer_after, page_after;
    } cases[] = {
        {1, &g_vk_f8, 12, 3, 13, 3}, {1, &g_vk_f8, 13, 3, 0, 3}, {1, &g_vk_f7, 0, 3, 13, 3},
        {1, &g_vk_f7, 5, 3, 4, 3},   {2, &g_vk_f8, 7, 4, 7, 5},  {2, &g_vk_f8, 7, 5, 7, 0},
        {2, &g_vk_f7, 7, 0, 7, 5},   {0, &g_vk_f8, 7, 2, 7, 2},  {3, &g_vk_f7, 7, 2, 7, 2},
    };
    for (const Case& c : cases) {
        // The trace packs the case into one number: mode 2, layer 7, page 4 reads 2074, and mode
        // 1, layer 13, page 3 reads 1133.
        SCOPED_TRACE(c.mode * 1000 + c.layer_before * 10 + c.page_before);
        g_debug_mode = c.mode;
        g_debug_layer = c.layer_before;
        g_debug_page = c.page_before;
        Press(c.flag);
        EXPECT_EQ(g_debug_layer, c.layer_after);
        EXPECT_EQ(g_debug_page, c.page_after);
    }
}

TEST_F(DebugKeys, ZMovesTheCursorThenScrollsToIndex99AndABack) {
    g_debug_mode = 2;
    for (int i = 1; i <= 9; ++i) {
        Press(&g_vk_z);
        EXPECT_EQ(g_debug_row, i);
        EXPECT_EQ(g_debug_top, 0);
    }
    // The cursor already stands on row 9, so 90 of these presses scroll the list and the last 10
    // find index 99 and change nothing.
    for (int i = 0; i < 100; ++i) Press(&g_vk_z);
    EXPECT_EQ(g_debug_row, 9);
    EXPECT_EQ(g_debug_top, 90);
    EXPECT_EQ(g_debug_top + g_debug_row, 99);
    // Going back moves the cursor within the window first; the list scrolls up only from row 0.
    Press(&g_vk_a);
    EXPECT_EQ(g_debug_row, 8);
    EXPECT_EQ(g_debug_top, 90);
    for (int i = 0; i < 8; ++i) Press(&g_vk_a);
    // Row 0 was reached by the eight presses before, so this one lowers the top from 90 to 89.
    Press(&g_vk_a);
    EXPECT_EQ(g_debug_row, 0);
    EXPECT_EQ(g_debug_top, 89);
    // Outside the game-data mode the cursor keys do nothing.
    g_debug_mode = 1;
    Press(&g_vk_z);
    Press(&g_vk_a);
    EXPECT_EQ(g_debug_row, 0);
    EXPECT_EQ(g_debug_top, 89);
}

TEST_F(DebugKeys, XAndCChangeOnlyTheEntryUnderTheCursorOnItsPage) {
    struct Case {
        const char* name;
        int mode, page, index;
        int* key;
        int story, flag, friend_, items, chmon, talk_dir;  // what index (or FRIEND 12) holds after
    } cases[] = {
        {"C on ITEMS", 2, 3, 7, &g_vk_c, 0, 0, 0, 1, 0, 2},
        {"C on STORY", 2, 0, 7, &g_vk_c, 1, 0, 0, 0, 0, 2},
        {"X on FLAG goes below 0", 2, 1, 7, &g_vk_x, 0, -1, 0, 0, 0, 2},
        {"C on FRIEND", 2, 2, 7, &g_vk_c, 0, 0, 1, 0, 0, 2},
        {"X on CHMON wraps", 2, 4, 7, &g_vk_x, 0, 0, 0, 0, 255, 2},
        {"FRIEND 12 is only read", 2, 2, 12, &g_vk_c, 0, 0, 0, 0, 0, 2},
        {"the map page", 2, 5, 7, &g_vk_c, 0, 0, 0, 0, 0, 2},
        {"overlay off", 0, 3, 7, &g_vk_c, 0, 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from zeros, so a nonzero entry afterwards was written by the key press.
        for (int i = 0; i < 100; ++i) g_story[i] = g_flag[i] = g_items[i] = 0;
        for (int32_t& f : g_friend) f = 0;
        for (uint8_t& m : g_chmon) m = 0;
        g_talk_dir = 2;
        g_debug_mode = c.mode;
        g_debug_page = c.page;
        // The entry under the cursor is top plus row: index 7 is top 4 and row 3. A mix-up of row
        // and index would change entry 3 instead.
        g_debug_top = c.index - 3;
        g_debug_row = 3;
        Press(c.key);
        int i = c.index;
        EXPECT_EQ(g_story[i], c.story);
        EXPECT_EQ(g_flag[i], c.flag);
        // Index 12 lies past the friend entries; on that page it stands for the facing, which is
        // checked through g_talk_dir.
        if (i < FRIEND_ENTRIES) {
            EXPECT_EQ(g_friend[i], c.friend_);
        }
        EXPECT_EQ(g_items[i], c.items);
        // CHMON entries are single unsigned bytes, so 0 less 1 reads 255 here, where FLAG goes to
        // -1.
        EXPECT_EQ(g_chmon[i], c.chmon);
        EXPECT_EQ(g_talk_dir, c.talk_dir);
        // Nothing else moved.
        int changed = 0;
        for (int k = 0; k < 100; ++k)
            changed += (g_story[k] != 0) + (g_flag[k] != 0) + (g_items[k] != 0) + (g_chmon[k] != 0);
        for (int32_t f : g_friend) changed += f != 0;
        // The one change allowed is the entry checked above; the read-only, map and overlay-off
        // cases have expected zeros there as well.
        EXPECT_LE(changed, 1);
    }
}

TEST_F(DebugKeys, TheFriendPageShowsOnlyItsMembersAndTheFacingAt12) {
    // Entry k holds k + 1, so entry 9, the last one shown, must read 10.
    for (int k = 0; k < FRIEND_ENTRIES; ++k) g_friend[k] = k + 1;
    g_talk_dir = 3;
    int32_t value = -1;
    ASSERT_TRUE(Debug_Entry_Value(DEBUG_PAGE_FRIEND, 9, &value));
    EXPECT_EQ(value, 10);
    ASSERT_TRUE(Debug_Entry_Value(DEBUG_PAGE_FRIEND, 12, &value));
    EXPECT_EQ(value, 3);
    // Refused indices lie on both sides of 12, so the facing is a single extra entry and not the
    // start of a range.
    for (int index : {10, 11, 13, 99})
        EXPECT_FALSE(Debug_Entry_Value(DEBUG_PAGE_FRIEND, index, &value));
    EXPECT_FALSE(Debug_Entry_Value(DEBUG_PAGE_MAP, 0, &value));
    EXPECT_FALSE(Debug_Entry_Value(DEBUG_PAGE_STORY, 100, &value));
}

TEST_F(DebugKeys, F3SwitchesTheCampPermissionEvenWithTheOverlayOffAndWaitsForItsRelease) {
    g_debug_mode = 0;
    for (int want : {1, 0}) {
        // The release is scripted in advance because the handler does not return until the key is
        // up, and the test has no turn to send it meanwhile.
        Script_Lines({{0, "key down F3"}, {150, "key up F3"}});
        Read_Keyboard();
        // Function keys are indexed from 0, so F3 is entry 2.
        ASSERT_EQ(g_key_fn[2], 1);
        uint32_t start = host::null::run_ms();
        Handle_Debug_Keys();
        EXPECT_EQ(g_camp_allowed, want);
        // The key goes up at 150 ms; asking for 140 leaves room for time that passed before start
        // was read.
        EXPECT_GE(host::null::run_ms() - start, 140u);
        EXPECT_EQ(g_key_fn[2], 0);
    }
}

TEST_F(DebugKeys, TheFieldPassHandlesTheKeys) {
    // The flag is set without calling the handler, so only the field pass itself can change the
    // mode and clear it.
    g_vk_f9 = 1;
    g_field_run = 1;
    Run_Field_Pass();
    EXPECT_EQ(g_debug_mode, 1);
    EXPECT_EQ(g_vk_f9, 0);
}

TEST_F(DebugKeys, PCapturesEveryFieldFrameOfAWalkUntilPressedAgain) {
    // The working directory is the test's scratch folder, so the count starts from an empty Map
    // folder.
    std::filesystem::create_directories("Map");
    auto shots = [] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator("Map"))
            n += e.path().extension() == ".PCX";
        return n;
    };
    g_field_run = 1;
    Press(&g_vk_p);
    EXPECT_EQ(g_capture_frames, 1);
    // Right is never released, so the pass after the capture ends still has a step request, yet
    // must add no picture.
    Script_Lines({{0, "key down Right"}});
    Run_Field_Pass();  // one step: eight frames
    int walked = shots();
    EXPECT_GE(walked, 8);
    EXPECT_TRUE(std::filesystem::exists("Map/VK00000.PCX"));
    Press(&g_vk_p);
    EXPECT_EQ(g_capture_frames, 0);
    Run_Field_Pass();
    EXPECT_EQ(shots(), walked);
}

class DebugOverlay : public CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        Select_Font(0);
        // Screen pixel 0,0 is canvas pixel 32,32 with this origin, and the bands measured below
        // include that offset.
        g_view_x = 32;
        g_view_y = 32;
    }
    // Ink of the overlay's colour in a band of canvas rows.
    static int Ink(int x0, int y0, int x1, int y1) {
        // The right and bottom bounds are exclusive, so neighbouring bands share no pixel.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Canvas(x, y) == 255;
        return n;
    }
    static void Clear() { std::memset(g_canvas, 0, CANVAS_PITCH * CANVAS_HEIGHT); }
};

TEST_F(DebugOverlay, NothingInModeZeroAndTheHeadingInTheOthers) {
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        Clear();
        g_debug_mode = mode;
        Draw_Debug_Overlay();
        int heading = Ink(32, 37, 200, 55);
        if (mode == 0) {
            EXPECT_EQ(Ink(0, 0, CANVAS_PITCH, CANVAS_HEIGHT), 0);
        } else {
            EXPECT_GT(heading, 0);
        }
    }
}

TEST_F(DebugOverlay, TheCursorRowIsBold) {
    g_debug_mode = 2;
    g_debug_page = DEBUG_PAGE_STORY;
    g_debug_top = 0;
    // Origin 32, list offset 35 and four rows of ten pixels put row 4 at canvas row 107.
    const int row_y = 32 + 35 + 10 * 4;
    int plain[2];
    for (int cursor : {0, 4}) {
        Clear();
        g_debug_row = cursor;
        Draw_Debug_Overlay();
        // Both passes measure row 4: plain[0] with the cursor away on row 0, plain[1] with the
        // cursor on it. The text is the same, so extra ink comes from the cursor.
        plain[cursor == 4] = Ink(30, row_y, 200, row_y + 10);
    }
    EXPECT_GT(plain[1], plain[0]);
}

TEST_F(DebugOverlay, FramesAreCountedPerSecondOfTheClock) {
    // To the start of a second, then 12 frames in it.
    host::sleep_ms(1000 - host::ticks_ms() % 1000);
    // This call closes the second before, so the count starts at 0. The 12 frames take 600 ms and
    // stay within one second, and the call after the turn makes 13.
    Count_Frames();
    for (int i = 0; i < 12; ++i) {
        host::sleep_ms(50);
        Count_Frames();
    }
    host::sleep_ms(1000 - host::ticks_ms() % 1000);
    Count_Frames();  // the turn of the second: this one counts too
    EXPECT_EQ(g_fps, 13);
    EXPECT_EQ(g_fps_count, 0);
}

}  // namespace
