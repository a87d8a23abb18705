#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "display_fixture.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/images/pcx.h"
#include "shell/shell.h"

namespace {

class PresentTest : public NullMachineTest {
  protected:
    void SetUp() override {
        NullMachineTest::SetUp();
        std::filesystem::create_directories(root_ / "Map");
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 8), 1);
        // Entry i shows red i, so a shown word names the canvas byte.
        for (int i = 0; i < 256; ++i) g_palette[i] = {static_cast<uint8_t>(i), 0, 0, 0};
        Set_Pal();
    }
    void Configure(host::null::Config& config) override { config.fail_lock = fail_lock_; }
    // The canvas byte the display shows at (x, y), through entry -> red.
    static int Shown_Byte(int x, int y) {
        return (host::null::shown_frame()[y * 640 + x] >> 16) & 0xFF;
    }
    static int Shown_Fixed_Safe(int v) { return 10 + v % 246; }
    host::null::FaultRun fail_lock_;
};

class LostSurfaceTest : public PresentTest {
  protected:
    LostSurfaceTest() { fail_lock_ = {1, 1}; }
};

}  // namespace

TEST_F(PresentTest, CanvasIsShownFromTheViewOrigin) {
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
        for (int x = 0; x < CANVAS_PITCH; ++x)
            g_canvas[y * CANVAS_PITCH + x] = static_cast<uint8_t>(Shown_Fixed_Safe(x * 3 + y * 7));
    EXPECT_EQ(g_view_x, 32);
    EXPECT_EQ(g_view_y, 32);
    g_view_x = 45;
    g_view_y = 40;
    Present_Canvas();
    for (int y : {0, 1, 239, 479})
        for (int x : {0, 1, 320, 639})
            EXPECT_EQ(Shown_Byte(x, y), Shown_Fixed_Safe((x + 45) * 3 + (y + 40) * 7))
                << x << "," << y;
}

TEST_F(PresentTest, PackedCanvasIsAPictureOfPitch640) {
    for (int i = 0; i < PACKED_CANVAS_SIZE; ++i)
        g_canvas[i] = static_cast<uint8_t>(Shown_Fixed_Safe(i / 640 + i % 640));
    g_view_x = 50;  // not used by the packed present
    Present_Packed_Canvas();
    for (int y : {0, 100, 479})
        for (int x : {0, 17, 639})
            EXPECT_EQ(Shown_Byte(x, y), Shown_Fixed_Safe(y + x)) << x << "," << y;
    // Clear_Screen shows black.
    Clear_Screen();
    EXPECT_EQ(Shown_Byte(300, 200), 0);
    EXPECT_EQ(host::null::frames_presented(), 2);
}

TEST_F(PresentTest, BackToBackPresentsAre33MillisecondsApart) {
    Present_Canvas();
    uint32_t first_due = g_next_frame_time;  // the first wait's end + 33
    Present_Canvas();
    std::vector<std::string> presents = Events("present");
    ASSERT_EQ(presents.size(), 2u);
    long second = Time_Of(presents[1]) + host::null::CLOCK_START;
    EXPECT_GE(second, static_cast<long>(first_due));
    EXPECT_LT(second, static_cast<long>(first_due) + 18);  // one vertical blank at most
    EXPECT_GE(g_next_frame_time, first_due + FRAME_INTERVAL_MS);

    // A frame that took longer than 33 ms is shown at once.
    host::sleep_ms(100);
    uint32_t before = host::ticks_ms();
    Present_Packed_Canvas();
    EXPECT_EQ(Time_Of(Events("present").back()) + host::null::CLOCK_START,
              static_cast<long>(before));
}

TEST_F(LostSurfaceTest, ALostSurfaceIsRestoredAndTheFrameSkipped) {
    std::memset(g_canvas, 77, PACKED_CANVAS_SIZE);
    Present_Packed_Canvas();
    EXPECT_EQ(host::null::frames_presented(), 0);
    EXPECT_EQ(Events("restore").size(), 1u);
    Present_Packed_Canvas();
    EXPECT_EQ(host::null::frames_presented(), 1);
    EXPECT_EQ(Shown_Byte(0, 0), 77);
}

TEST_F(PresentTest, ScreenshotsAreNumberedInTheMapFolder) {
    struct Case {
        int counter;
        const char* name;
        int next;
    } cases[] = {
        {0, "MAP\\VK00000.PCX", 1},    {1, "MAP\\VK00001.PCX", 2},
        {42, "MAP\\VK00042.PCX", 43},  {1234, "MAP\\VK01234.PCX", 1235},
        {9999, "MAP\\VK09999.PCX", 0},  // then 0000 again, overwriting
    };
    for (const Case& c : cases) {
        g_screenshot_counter = c.counter;
        Save_Screenshot();
        EXPECT_STREQ(g_screenshot_name, c.name);
        EXPECT_EQ(g_screenshot_counter, c.next);
    }
    // A plain save leaves the overlay's text watch alone.
    EXPECT_EQ(g_screenshot_watch, nullptr);
    EXPECT_TRUE(std::filesystem::exists(root_ / "Map" / "VK09999.PCX"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Map" / "VK01234.PCX"));
}

TEST_F(PresentTest, AScreenshotHoldsTheFramePresentedLast) {
    std::memset(g_canvas, 50, CANVAS_PITCH * CANVAS_HEIGHT);
    Present_Canvas();
    // Capture saves before this frame is shown: the file holds the last one.
    std::memset(g_canvas, 60, CANVAS_PITCH * CANVAS_HEIGHT);
    g_capture_frames = 1;
    Present_Canvas();
    std::vector<uint8_t> pixels(640 * 480, 0);
    uint8_t palette[768];
    ASSERT_EQ(Load_Pcx("Map\\VK00000.PCX", pixels.data(), pixels.size(), palette), 1);
    EXPECT_EQ(pixels[0], 50);
    EXPECT_EQ(pixels[640 * 480 - 1], 50);
    EXPECT_EQ(palette[3 * 50], 50);  // the working palette: entry 50 is red 50
    EXPECT_EQ(Shown_Byte(0, 0), 60);
}

TEST_F(PresentTest, CaptureAndThePKeyEachSaveAScreenshot) {
    // Capture in the canvas present: one file, and the P flag is taken.
    g_capture_frames = 1;
    g_vk_p = 1;
    Present_Canvas();
    EXPECT_EQ(g_screenshot_counter, 1);
    EXPECT_EQ(g_vk_p, 0);
    EXPECT_EQ(g_screenshot_watch, g_screenshot_name);  // the overlay shows the name
    // Capture and P in the packed present: two consecutive files.
    g_vk_p = 1;
    Present_Packed_Canvas();
    EXPECT_EQ(g_screenshot_counter, 3);
    EXPECT_EQ(g_vk_p, 0);
    // P alone in the packed present.
    g_capture_frames = 0;
    g_vk_p = 1;
    Present_Packed_Canvas();
    EXPECT_EQ(g_screenshot_counter, 4);
    // P alone in the canvas present saves nothing.
    g_vk_p = 1;
    Present_Canvas();
    EXPECT_EQ(g_screenshot_counter, 4);
    EXPECT_EQ(g_vk_p, 1);
    for (const char* name : {"VK00000.PCX", "VK00001.PCX", "VK00002.PCX", "VK00003.PCX"})
        EXPECT_TRUE(std::filesystem::exists(root_ / "Map" / name)) << name;
}

TEST_F(PresentTest, OnlyTheCanvasCaptureAndThePKeyPointTheTextWatch) {
    // Capture in the packed present saves, but the watch stays unset.
    g_capture_frames = 1;
    Present_Packed_Canvas();
    EXPECT_EQ(g_screenshot_counter, 1);
    EXPECT_EQ(g_screenshot_watch, nullptr);
    // P in the packed present points it at the name.
    g_capture_frames = 0;
    g_vk_p = 1;
    Present_Packed_Canvas();
    EXPECT_EQ(g_screenshot_counter, 2);
    EXPECT_EQ(g_screenshot_watch, g_screenshot_name);
}

TEST_F(PresentTest, PixelFormatFollowsTheDisplay) {
    ASSERT_EQ(Set_Video_Mode(640, 480, 16), 0);
    EXPECT_EQ(g_rgb555, 0);
    EXPECT_EQ(g_half_mask, 0x7BEF);
    EXPECT_EQ(g_quarter_mask, 0x39E7);
    EXPECT_EQ(g_red_shift, 11);
    EXPECT_EQ(g_green_max, 63);
    EXPECT_EQ(g_green_levels, 64);
    EXPECT_EQ(g_dd_palette, 0);
    // The view origin survives a mode switch.
    g_view_x = 0;
    g_view_y = 0;
    ASSERT_EQ(Set_Video_Mode(640, 480, 8), 0);
    EXPECT_EQ(g_view_x, 0);
    EXPECT_EQ(g_dd_palette, 1);
}

namespace {
class Rgb555Test : public PresentTest {
  protected:
    void Configure(host::null::Config& config) override { config.rgb555 = true; }
};
class FailingModeTest : public PresentTest {
  protected:
    void Configure(host::null::Config& config) override { config.fail_mode = {2, 1}; }
};
}  // namespace

TEST_F(Rgb555Test, PixelFormatOfAn555Display) {
    ASSERT_EQ(Set_Video_Mode(640, 480, 16), 0);
    EXPECT_EQ(g_rgb555, 1);
    EXPECT_EQ(g_red_mask, 0x7C00);
    EXPECT_EQ(g_green_mask, 0x03E0);
    EXPECT_EQ(g_half_mask, 0x3DEF);
    EXPECT_EQ(g_quarter_mask, 0x1CE7);
    EXPECT_EQ(g_red_shift, 10);
    EXPECT_EQ(g_green_max, 31);
    EXPECT_EQ(g_green_levels, 32);
}

TEST_F(FailingModeTest, AFailedSwitchReturnsTheFailureCodeAndChangesNothing) {
    // The first switch (start-up) worked; the second fails.
    EXPECT_EQ(Set_Video_Mode(640, 480, 16), E_FAIL);
    EXPECT_EQ(host::display_bits(), 8);
    EXPECT_EQ(g_dd_palette, 1);
    EXPECT_EQ(Set_Video_Mode(640, 480, 16), 0);
}

TEST_F(PresentTest, CloseScreenTwiceDoesNothingTheSecondTime) {
    Close_Screen();
    EXPECT_EQ(g_dd, 0);
    size_t closes = Events("display_close").size();
    Close_Screen();
    EXPECT_EQ(Events("display_close").size(), closes);
}
