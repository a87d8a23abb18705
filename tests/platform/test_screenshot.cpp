/*
 * Checks which picture a saved screenshot holds, what the file is called and how the counter moves
 * on. The fixture gives each test a temporary working folder, a fresh null display and known
 * global state. Draw_Frame puts a seeded pattern on the canvas, a present shows it, and Shot
 * decodes the saved file for comparison with Frame of the same seed. A save takes what is already
 * on display, so a capture during a present yields the frame before it, and the order of drawing,
 * setting flags and presenting decides every expected seed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/null/null_host.h"
#include "platform/display/palette.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/images/pcx.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// An 8-bit screen on the null display, in a fresh game folder.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/vorn-shots-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // Saved before the change of folder, since TearDown has to leave root_ before deleting it.
        previous_ = fs::current_path();
        fs::current_path(root_);
        host::null::reset();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 8), 1);
        // These globals outlive a single test; the zero counter is what makes the first file
        // VK00000.
        g_screenshot_counter = 0;
        g_capture_frames = 0;
        g_vk_p = 0;
        for (int i = 0; i < PALETTE_ENTRIES; ++i) {
            // The three colours differ in every entry, so swapped channels cannot pass Shot: entry
            // 0 is red 0, green 90, blue 255.
            g_palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i ^ 0x5A),
                            static_cast<uint8_t>(255 - i), 0x77};
        }
    }
    void TearDown() override {
        Free_Screen_Block();
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    // Fills the view of the canvas with a pattern of its own for each seed.
    static void Draw_Frame(int seed) {
        for (int y = 0; y < 480; ++y) {
            // Follows the current view origin and pitch, so it serves both the canvas layout and
            // the packed one.
            uint8_t* row = g_canvas + (g_view_y + y) * g_canvas_pitch + g_view_x;
            for (int x = 0; x < 640; ++x) row[x] = static_cast<uint8_t>(x * seed + y + seed);
        }
    }
    // Must keep the same formula as Draw_Frame. Values wrap at 256: seed 3 at x 100, y 0 gives
    // 303, stored as 47.
    static Bytes Frame(int seed) {
        Bytes f(640 * 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                f[y * 640 + x] = static_cast<uint8_t>(x * seed + y + seed);
        return f;
    }
    // The picture of a screenshot file, checked to carry g_palette.
    Bytes Shot(const std::string& relative) {
        std::ifstream in(root_ / relative, std::ios::binary);
        Bytes file((std::istreambuf_iterator<char>(in)), {});
        Bytes picture(640 * 480, 0);
        uint8_t palette[768];
        EXPECT_EQ(Decode_Pcx(file.data(), file.size(), picture.data(), picture.size(), palette), 1)
            << relative;
        for (int i = 0; i < PALETTE_ENTRIES; ++i) {
            EXPECT_EQ(palette[i * 3], g_palette[i].red);
            EXPECT_EQ(palette[i * 3 + 1], g_palette[i].green);
            EXPECT_EQ(palette[i * 3 + 2], g_palette[i].blue);
        }
        return picture;
    }
    fs::path root_;
    fs::path previous_;
};

}  // namespace

TEST_F(ScreenshotTest, NumbersRunToNineThousandNineHundredNinetyNineAndWrap) {
    // No map folder: nothing is written, the numbers still move on.
    for (int i = 0; i <= SCREENSHOT_LIMIT; ++i) {
        Save_Screenshot();
        const int expect = i % SCREENSHOT_LIMIT;
        char name[32];
        std::snprintf(name, sizeof name, "MAP\\VK0%04d.PCX", expect);
        ASSERT_STREQ(g_screenshot_name, name) << i;
        ASSERT_EQ(g_screenshot_counter, (i + 1) % SCREENSHOT_LIMIT);
    }
    EXPECT_FALSE(fs::exists(root_ / "MAP"));
}

TEST_F(ScreenshotTest, ShotLandsInTheExistingMapFolder) {
    fs::create_directories(root_ / "Map");
    Draw_Frame(3);
    Present_Canvas();
    Save_Screenshot();
    EXPECT_STREQ(g_screenshot_name, "MAP\\VK00000.PCX");
    ASSERT_TRUE(fs::exists(root_ / "Map" / "VK00000.PCX"));
    // The save used the folder spelled "Map" and did not create a second one in capitals.
    EXPECT_FALSE(fs::exists(root_ / "MAP"));
    EXPECT_TRUE(Shot("Map/VK00000.PCX") == Frame(3));
}

TEST_F(ScreenshotTest, CaptureSavesTheFramePresentedBeforeIt) {
    fs::create_directories(root_ / "Map");
    Draw_Frame(1);
    Present_Canvas();
    g_capture_frames = 1;
    Draw_Frame(2);
    Present_Canvas();  // saves frame 1, then shows frame 2
    Draw_Frame(5);
    Present_Canvas();  // saves frame 2
    EXPECT_TRUE(Shot("Map/VK00000.PCX") == Frame(1));
    EXPECT_TRUE(Shot("Map/VK00001.PCX") == Frame(2));
    // Frame 5 was shown but no present followed it, so it was never saved.
    EXPECT_FALSE(fs::exists(root_ / "Map" / "VK00002.PCX"));
}

TEST_F(ScreenshotTest, PackedPresentSavesOnPAndOnCapture) {
    fs::create_directories(root_ / "Map");
    // With origin 0 and pitch 640 the rows lie end to end, as the packed present reads them; set
    // this before drawing.
    g_view_x = 0;
    g_view_y = 0;
    g_canvas_pitch = 640;
    Draw_Frame(7);
    Present_Packed_Canvas();
    // P in a dialogue: one shot of the frame shown before, and P is cleared.
    g_vk_p = 1;
    Draw_Frame(8);
    Present_Packed_Canvas();
    EXPECT_EQ(g_vk_p, 0);
    EXPECT_TRUE(Shot("Map/VK00000.PCX") == Frame(7));
    // Capture and P together: two consecutive files of the same picture.
    g_capture_frames = 1;
    g_vk_p = 1;
    Draw_Frame(9);
    Present_Packed_Canvas();
    EXPECT_TRUE(Shot("Map/VK00001.PCX") == Frame(8));
    EXPECT_TRUE(Shot("Map/VK00002.PCX") == Frame(8));
    EXPECT_EQ(g_screenshot_counter, 3);
}

TEST_F(ScreenshotTest, WrappedNumbersOverwriteTheOldestFiles) {
    fs::create_directories(root_ / "Map");
    g_screenshot_counter = 9999;
    Draw_Frame(1);
    Present_Canvas();
    g_capture_frames = 1;
    Draw_Frame(2);
    Present_Canvas();  // 09999: frame 1
    Draw_Frame(4);
    Present_Canvas();  // 00000: frame 2
    Draw_Frame(6);
    Present_Canvas();  // 00001: frame 4
    // Sends the next save back to VK00000, replacing frame 2 with frame 6, which is still on
    // display.
    g_screenshot_counter = 0;
    Present_Canvas();  // 00000 again: frame 6
    EXPECT_TRUE(Shot("Map/VK09999.PCX") == Frame(1));
    EXPECT_TRUE(Shot("Map/VK00001.PCX") == Frame(4));
    EXPECT_TRUE(Shot("Map/VK00000.PCX") == Frame(6));
}
