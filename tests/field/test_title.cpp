// The title screen in the null machine: the hovered button's outline, the
// version text, and the exit button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_fixture.h"
#include "field/game_state.h"
#include "field/startup.h"
#include "host/null/null_host.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"

namespace {

class TitleScreen : public field_test::FieldWorld {
  protected:
    void SetUp() override {
        FieldWorld::SetUp();
        g_screen_block = g_canvas = nullptr;  // the display's own block
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 16), 1);
    }
    void TearDown() override {
        Close_Screen();
        Free_Screen_Block();
        FieldWorld::TearDown();
    }
    // The canvas pixels of colour in the rectangle.
    static int Count(int colour, int x, int y, int w, int h) {
        int n = 0;
        for (int r = y; r < y + h; ++r)
            for (int c = x; c < x + w; ++c) n += Canvas(c, r) == colour;
        return n;
    }
};

TEST_F(TitleScreen, TheExitButtonIsOutlinedUnderTheMouseAndEndsTheTitle) {
    // A plain title picture, put anew in every frame.
    std::vector<uint8_t> title(640 * 480, 3);
    Make_Parent("Status\\Title01.BIT");
    ASSERT_EQ(Write_File("Status\\Title01.BIT", title.data(), 640 * 480), 1);
    host::null::ScriptError error;
    ASSERT_TRUE(host::null::load_script("at " + std::to_string(host::null::run_ms() + 2000) +
                                            " mouse move 300 280\nat +1000 mouse down left\n",
                                        &error));
    Run_Title_Screen();
    EXPECT_EQ(g_field_run, 0);
    EXPECT_EQ(g_game_loaded, 0);
    // The outline at screen (245, 272), 163 x 26, in colour 254.
    const int x = 245 + 32, y = 272 + 32;
    EXPECT_EQ(Count(254, x, y, 163, 1), 163);
    EXPECT_EQ(Count(254, x, y + 25, 163, 1), 163);
    EXPECT_EQ(Count(254, x, y, 1, 26), 26);
    EXPECT_EQ(Count(254, x + 162, y, 1, 26), 26);
    EXPECT_EQ(Count(254, x + 1, y + 1, 161, 24), 0);
    // The other buttons are not outlined.
    EXPECT_EQ(Count(254, 245 + 32, 201 + 32, 163, 26), 0);
    EXPECT_EQ(Count(254, 245 + 32, 237 + 32, 163, 26), 0);
    // "v1.3" in colour 215 from the pen at canvas (620, 480).
    EXPECT_GT(Count(215, 620, 480, 84, 16), 0);
    EXPECT_EQ(Count(215, 0, 0, 620, 480), 0);
}

}  // namespace
