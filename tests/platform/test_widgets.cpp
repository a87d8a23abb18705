#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/display/cursor.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/message_box.h"

namespace {

// Lists are drawn at canvas (100, 100), 20 characters wide, 8 rows.
constexpr int LX = 100, LY = 100, LW = 20, LN = 8;

const char* const k_names[] = {"Sword", "Shield", "Herb", "Rope", "Lamp",  "Map",
                               "Key",   "Ring",   "Bell", "Cape", "Boots", "Staff"};

class ListTest : public NullMachineTest {
  protected:
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, depth_), 1);
        Init_List(&list_);
        list_.values[0] = 0;
        list_.selected_slot = 0;
    }
    // Entries in slots first, first + step, ... with values 10, 11, ...
    void Fill(int n, int first = 1, int step = 1) {
        for (int i = 0; i < n; ++i)
            Add_List_Item(&list_, k_names[i % 12], 10 + i, first + i * step);
    }
    static void Mouse(int x, int y, bool left, bool click = false) {
        g_mouse_x = x;
        g_mouse_y = y;
        g_mouse_left = left;
        g_mouse_left_click = click;
    }
    uint8_t Canvas(int x, int y) const { return g_canvas[y * CANVAS_PITCH + x]; }
    // Whether some pixel of the canvas rectangle has the colour.
    bool Any(int x, int y, int w, int h, uint8_t colour) const {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (Canvas(i, j) == colour) return true;
        return false;
    }
    int depth_ = 8;
    ListBox list_{};
};

class List16Test : public ListTest {
  protected:
    List16Test() { depth_ = 16; }
    uint16_t Back(int x, int y) const { return Back_Buffer16()[y * 640 + x]; }
};

}  // namespace

TEST(ListMetrics, TrackUnitAndThumb) {
    struct Case {
        int count, rows;
        int track, unit, thumb;
    } cases[] = {
        {0, 8, 98, 12, 94},                       // an empty list: the thumb fills the track
        {12, 8, 98, 8, 62},                       // 98 / 12 = 8; 98 - 4 x 8 - 4
        {4, 8, 98, 12, 94},                       // 98 / 4 = 24 is too much for 8 rows: 98 / 8
        {8, 8, 98, 12, 94}, {100, 8, 98, 0, 94},  // so many entries that a step is 0 pixels
        {20, 4, 34, 1, 14},
    };
    for (const Case& c : cases) {
        ListMetrics m = List_Metrics(c.count, c.rows);
        EXPECT_EQ(m.track, c.track) << c.count << "/" << c.rows;
        EXPECT_EQ(m.unit, c.unit) << c.count << "/" << c.rows;
        EXPECT_EQ(m.thumb, c.thumb) << c.count << "/" << c.rows;
    }
}

TEST_F(ListTest, RecordOperations) {
    Fill(3, 5);
    EXPECT_EQ(list_.count, 3);
    Add_List_Item(&list_, "Other", 99, 5);  // replaces
    EXPECT_EQ(list_.count, 3);
    EXPECT_STREQ(list_.texts[5], "Other");
    EXPECT_EQ(list_.values[5], 99);
    Remove_List_Item(&list_, 6);
    EXPECT_EQ(list_.count, 2);
    EXPECT_EQ(list_.texts[6], nullptr);
    // Removing an empty slot lowers the count all the same.
    Remove_List_Item(&list_, 200);
    EXPECT_EQ(list_.count, 1);
    Add_List_Item(&list_, "Bad", 1, 256);  // outside the slots: ignored
    Add_List_Item(&list_, "Bad", 1, -1);
    list_.values[3] = 77;
    list_.selected_slot = 4;
    Init_List(&list_);
    EXPECT_EQ(list_.count, 0);
    EXPECT_EQ(list_.texts[5], nullptr);
    EXPECT_EQ(list_.values[3], 77);  // values and the selection are kept
    EXPECT_EQ(list_.selected_slot, 4);
}

TEST_F(ListTest, AnEmptyListShowsItsFrameAndAFullThumb) {
    Mouse(600, 400, false);
    EXPECT_EQ(Draw_List(&list_, LX, LY, LW, LN), 0);
    EXPECT_EQ(list_.hover_row, -1);
    EXPECT_EQ(Canvas(LX, LY), 4);  // the frame
    EXPECT_EQ(Canvas(LX + 8 * LW + 3, LY + 131), 4);
    EXPECT_EQ(Canvas(LX + 8 * LW + 5, LY + 17), 4);  // the track
    // The thumb: 12 wide and T - 4 = 94 high from (x + 8w + 7, y + 19).
    const int tx = LX + 8 * LW + 7, ty = LY + 19;
    EXPECT_EQ(Canvas(tx, ty), 4);
    EXPECT_EQ(Canvas(tx + 11, ty + 93), 4);
    EXPECT_EQ(Canvas(tx + 5, ty + 93), 4);
    EXPECT_EQ(Canvas(tx + 5, ty + 94), 0);
}

TEST_F(ListTest, HitAreasFollowTheOrigin) {
    Fill(8);
    struct Case {
        int ox, oy;
        int mx, my;
        int hover;  // -1: the mouse is not on a row
    } cases[] = {
        {0, 0, 70, 70, 0},  // row r at (x - 30, y + 16r - 30)
        {0, 0, 229, 70 + 16 * 3, 3},
        {0, 0, 70, 70 + 16 * 7 + 15, 7},
        {0, 0, 69, 70, -1},  // the frame's margin is no row
        {0, 0, 70, 70 + 128, -1},
        {32, 32, 102, 102, 0},  // an origin of (32, 32) moves them all
        {32, 32, 102, 102 + 16 * 5, 5},
        {32, 32, 70, 70, -1},
    };
    for (const Case& c : cases) {
        Set_List_Origin(&list_, c.ox, c.oy);
        list_.hover_row = -1;
        Mouse(c.mx, c.my, false);
        Draw_List(&list_, LX, LY, LW, LN);
        EXPECT_EQ(list_.hover_row, c.hover) << c.ox << " " << c.mx << "," << c.my;
        if (c.hover >= 0) {
            EXPECT_EQ(list_.selected_slot, c.hover + 1) << c.mx << "," << c.my;
        }
    }
}

TEST_F(ListTest, ClicksReportTheRowAndOnlyPressesThatStartInside) {
    Fill(12);
    const int row2_x = 80, row2_y = 70 + 16 * 2 + 4;
    struct Step {
        int x, y;
        bool left;
        int result;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a press inside clicks while held",
         {{row2_x, row2_y, false, 0}, {row2_x, row2_y, true, 3}, {row2_x, row2_y, true, 3}}},
        {"a press outside slid onto a row reports nothing",
         {{600, 400, true, 0},
          {row2_x, row2_y, true, 0},
          {row2_x, row2_y, true, 0},
          {row2_x, row2_y, false, 0},
          {row2_x, row2_y, true, 3}}},
    };
    for (const Case& c : cases) {
        list_.pressed = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            Mouse(s.x, s.y, s.left);
            EXPECT_EQ(Draw_List(&list_, LX, LY, LW, LN), s.result) << c.what << ", step " << i;
        }
    }
    // With the list scrolled, the position counts from the first entry shown.
    list_.scroll_top = 3;
    Mouse(row2_x, row2_y, true);
    EXPECT_EQ(Draw_List(&list_, LX, LY, LW, LN), 6);
    EXPECT_EQ(list_.selected_slot, 6);
}

TEST_F(ListTest, APressOnAnEmptyRowSelectsNothing) {
    Fill(3);
    list_.pressed = 1;
    Mouse(80, 70 + 16 * 5 + 4, true);
    EXPECT_EQ(Draw_List(&list_, LX, LY, LW, LN), 0);
    EXPECT_EQ(list_.selected_slot, 0);
    // The row is kept within the entries for the next frame.
    EXPECT_EQ(list_.hover_row, 2);
}

TEST_F(ListTest, ArrowsAndThumbScrollWithinTheEntries) {
    Fill(12);
    // The down arrow, held: at most count - rows = 4.
    for (int i = 0; i < 10; ++i) {
        Mouse(240, 190, true);
        Draw_List(&list_, LX, LY, LW, LN);
    }
    EXPECT_EQ(list_.scroll_top, 4);
    for (int i = 0; i < 10; ++i) {
        Mouse(240, 70, true);
        Draw_List(&list_, LX, LY, LW, LN);
    }
    EXPECT_EQ(list_.scroll_top, 0);
    // Dragging the thumb to the bottom of the track gives 4; to the top, 0.
    Mouse(240, 85 + 97, true);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 4);
    Mouse(240, 85 + 40, true);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, (40 - 31) / 8);
    Mouse(240, 85, true);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 0);
    // The thumb is drawn at its place.
    Mouse(240, 85 + 97, true);
    Draw_List(&list_, LX, LY, LW, LN);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(Canvas(LX + 8 * LW + 7, LY + 19 + 8 * 4), 255);
}

TEST_F(ListTest, DraggingALongListNeverDividesByZero) {
    for (int i = 0; i < 100; ++i) Add_List_Item(&list_, "x", i, i);
    ASSERT_EQ(List_Metrics(100, LN).unit, 0);
    Mouse(240, 85 + 60, true);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 60 - 47);
}

TEST_F(ListTest, RemovedEntriesSendTheListBackToTheTop) {
    Fill(12);
    list_.scroll_top = 4;
    Mouse(600, 400, false);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 4);
    for (int slot : {1, 2, 3}) Remove_List_Item(&list_, slot);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 0);
}

TEST_F(ListTest, RowsShowTheFilledSlotsInOrderWithTheHoveredOneLit) {
    Fill(5, 10, 3);  // slots 10, 13, 16, 19, 22
    list_.scroll_top = 0;
    Mouse(80, 70 + 16 * 1 + 4, false);
    Draw_List(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.selected_slot, 13);
    EXPECT_TRUE(Any(LX + 2, LY + 2 + 16, 8 * LW, 16, 255));
    EXPECT_FALSE(Any(LX + 2, LY + 2 + 16, 8 * LW, 16, 8));
    EXPECT_TRUE(Any(LX + 2, LY + 2, 8 * LW, 16, 8));
    EXPECT_TRUE(Any(LX + 2, LY + 2 + 16 * 4, 8 * LW, 16, 8));
    EXPECT_FALSE(Any(LX + 2, LY + 2 + 16 * 5, 8 * LW, 16, 8));  // 5 entries only
}

TEST_F(ListTest, StatusBookVariantsRedrawOnlyAfterAScroll) {
    Fill(12);
    g_list_redraw = 0;
    Mouse(80, 74, false);
    Draw_List_Bar(&list_, LX, LY, LW, LN);
    EXPECT_FALSE(Any(LX + 2, LY + 18, 8 * LW, 16, 8));  // no text while not set
    EXPECT_EQ(Canvas(LX + 2, LY + 2), 9);               // the hovered row's outline
    Mouse(240, 190, true);  // the down arrow scrolls and asks for a redraw
    Draw_List_Bar(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 1);
    EXPECT_EQ(g_list_redraw, 1);
    Mouse(80, 74, false);
    Draw_List_Bar(&list_, LX, LY, LW, LN);
    EXPECT_TRUE(Any(LX + 2, LY + 18, 8 * LW, 16, 8));
    EXPECT_EQ(g_list_redraw, 1);  // the flag stays set
    // The static variant hovers, neither scrolls nor clicks, and clears it.
    Mouse(240, 190, true);
    EXPECT_EQ(Draw_List_Static(&list_, LX, LY, LW, LN), 0);
    EXPECT_EQ(list_.scroll_top, 1);
    EXPECT_EQ(g_list_redraw, 0);
    list_.pressed = 1;
    Mouse(80, 74 + 16, true);
    EXPECT_EQ(Draw_List_Static(&list_, LX, LY, LW, LN), 0);
    EXPECT_EQ(list_.hover_row, 1);
    EXPECT_EQ(list_.selected_slot, 3);
}

TEST_F(List16Test, ActsOnTheClickAndHidesEntriesOfValueZero) {
    Add_List_Item_Hc(&list_, "Herb", 3, 1);
    Add_List_Item_Hc(&list_, "Empty", 0, 2);
    Add_List_Item_Hc(&list_, "Rope", 5, 3);
    // Fixed origin (32, 32): row r at (x + 2, y + 16r + 2) on the screen.
    Mouse(LX + 2, LY + 16 + 2, true, false);
    EXPECT_EQ(Draw_List_Hc(&list_, LX, LY, LW, LN), 0);  // held is no click
    EXPECT_EQ(list_.hover_row, 1);
    EXPECT_EQ(list_.selected_slot, 3);
    Mouse(LX + 2, LY + 16 + 2, false, true);
    EXPECT_EQ(Draw_List_Hc(&list_, LX, LY, LW, LN), 2);
    // The hovered row is drawn in white, the frame outline in pixel 255.
    bool white = false;
    for (int y = LY + 18; y < LY + 34; ++y)
        for (int x = LX + 2; x < LX + 2 + 8 * LW; ++x) white = white || Back(x, y) == 0xFFFF;
    EXPECT_TRUE(white);
    EXPECT_EQ(Back(LX, LY), 255);
    // A click on the row that shows nothing selects nothing.
    Mouse(LX + 2, LY + 16 * 4 + 2, false, true);
    EXPECT_EQ(Draw_List_Hc(&list_, LX, LY, LW, LN), 0);
    EXPECT_EQ(list_.selected_slot, 0);
}

TEST_F(List16Test, ScrollsOnClicksButThePlainOneHasNoBar) {
    for (int i = 0; i < 12; ++i) Add_List_Item_Hc(&list_, k_names[i], 1 + i, 1 + i);
    const int down_x = LX + 8 * LW + 5, down_y = LY + 16 * LN - 12;
    Mouse(down_x, down_y, true, false);
    Draw_List_Hc(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 0);
    Mouse(down_x, down_y, false, true);
    Draw_List_Hc(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 1);
    // Rows start at slot scroll_top.
    Mouse(LX + 2, LY + 2, false, false);
    Draw_List_Hc(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.selected_slot, 1);
    list_.scroll_top = 4;
    Draw_List_Hc(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.selected_slot, 4);
    list_.scroll_top = 1;
    Clear_Screen16(0);
    Mouse(down_x, down_y, false, true);
    Draw_List_Hc_Plain(&list_, LX, LY, LW, LN);
    EXPECT_EQ(list_.scroll_top, 1);
    EXPECT_EQ(Back(down_x, down_y), 0);  // no arrow box
}

TEST(BoxWidth, TenPixelsAndEightPerByteAtLeast150) {
    struct Case {
        size_t bytes;
        int width;
    } cases[] = {{0, 150}, {10, 150}, {17, 150}, {18, 154}, {30, 250}};
    for (const Case& c : cases)
        EXPECT_EQ(Box_Width(std::string(c.bytes, 'a').c_str()), c.width) << c.bytes;
    // Every byte counts: a double-byte character is 16 pixels.
    EXPECT_EQ(
        Box_Width(
            "\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40"),
        170);
}

namespace {

class BoxTest : public NullMachineTest {
  protected:
    // A box that never ends stops the run instead of hanging the test.
    void Configure(host::null::Config& config) override { config.until_ms = 60000; }
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 8), 1);
        ASSERT_EQ(Init_Input(), 1);
        Read_Mouse();
        Read_Keyboard();
    }
    // Script lines at times from now: "+T action".
    void Script(const std::vector<std::pair<int, std::string>>& lines) {
        std::string text;
        uint32_t now = host::null::run_ms();
        for (const auto& [t, action] : lines)
            text += "at " + std::to_string(now + t) + " " + action + "\n";
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
    }
    uint8_t Canvas(int x, int y) const { return g_canvas[y * CANVAS_PITCH + x]; }
};

}  // namespace

TEST_F(BoxTest, ConfirmBoxButtonsEscapeAndRightButton) {
    // The mouse at (320, 240): the box's top at canvas row 260, its left edge
    // at (704 - 150) / 2 = 277; the left button's screen rectangle starts at
    // (249, 250), the right one's at (321, 250), both 70 x 20.
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> script;
        int result;
        uint32_t released_at;  // the box returns no earlier
    } cases[] = {
        {"left button",
         {{100, "mouse move 250 251"}, {200, "mouse down left"}, {500, "mouse up left"}},
         1,
         500},
        {"right button",
         {{100, "mouse move 390 269"}, {200, "mouse down left"}, {300, "mouse up left"}},
         2,
         300},
        {"a click between the buttons",
         {{100, "click left 320 260"}, {300, "key down Escape"}, {700, "key up Escape"}},
         0,
         700},
        {"the right mouse button", {{100, "mouse down right"}, {400, "mouse up right"}}, 0, 400},
    };
    for (const Case& c : cases) {
        Script({{0, "mouse move 320 240"}});
        host::sleep_ms(5);
        Read_Mouse();
        uint32_t start = host::null::run_ms();
        Script(c.script);
        int result = Confirm_Box("Are you sure", "Yes", "No");
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_GE(host::null::run_ms() - start, c.released_at) << c.what;
        EXPECT_LT(host::null::run_ms() - start, c.released_at + 200) << c.what;
    }
    // The box was drawn at its place, and left on the canvas.
    EXPECT_EQ(Canvas(277, 260), 3);
    EXPECT_EQ(Canvas(278, 261), 2);
    EXPECT_EQ(Canvas(277 + 149, 260 + 46), 3);
    EXPECT_EQ(Canvas(276, 260), 0);
    EXPECT_EQ(Canvas(277 + 150, 260), 0);
    // Frames were shown while it waited, no message pumped.
    EXPECT_FALSE(Events("present").empty());
    EXPECT_TRUE(Events("pump").empty());
}

TEST_F(BoxTest, MessageBoxHasOneWideButton) {
    // 30 bytes: 250 wide from (704 - 250) / 2 = 227; the button is hit over
    // 245 pixels from screen x 199.
    const char* text = "The camp is not reachable now.";
    ASSERT_EQ(std::strlen(text), 30u);
    Script({{50, "mouse move 199 251"}, {100, "mouse down left"}, {200, "mouse up left"}});
    EXPECT_EQ(Message_Box(text, "OK"), 1);
    EXPECT_EQ(Canvas(227, 260), 3);
    EXPECT_EQ(Canvas(227 + 249, 260), 3);
    Script({{50, "mouse move 199 240"}, {100, "key down Escape"}, {200, "key up Escape"}});
    EXPECT_EQ(Message_Box(text, "OK"), 0);
    Script({{50, "mouse move 443 251"}, {100, "mouse down left"}, {200, "mouse up left"}});
    EXPECT_EQ(Message_Box(text, "OK"), 1);
    Script({{50, "mouse move 444 251"},
            {100, "mouse down left"},
            {150, "mouse down right"},
            {200, "mouse up left"},
            {250, "mouse up right"}});
    EXPECT_EQ(Message_Box(text, "OK"), 0);
}

TEST_F(BoxTest, ABoxNearTheBottomFollowsTheMouseRow) {
    Script({{0, "mouse move 320 470"}});
    host::sleep_ms(5);
    Read_Mouse();
    ASSERT_EQ(g_mouse_y, 470);
    Script({{100, "mouse down right"}, {200, "mouse up right"}});
    EXPECT_EQ(Confirm_Box("Leave?", "Yes", "No"), 0);
    // The top at canvas row 490: the lower part lies below the view's row 511.
    EXPECT_EQ(Canvas(277, 490), 3);
    EXPECT_EQ(Canvas(278, 511), 2);
}

TEST_F(BoxTest, TheCursorAlternatesItsTwoFramesEvery256Ms) {
    std::vector<uint8_t> image(2 * CURSOR_FRAME_BYTES, 0);
    for (int i = 0; i < CURSOR_FRAME_BYTES; ++i) {
        image[i] = 5;
        image[CURSOR_FRAME_BYTES + i] = 6;
    }
    image[0] = 0;  // transparent
    g_cursor_images[1] = image.data();
    host::sleep_ms(256 - host::ticks_ms() % 256);
    uint32_t phase = host::ticks_ms() / 256 % 2;
    g_canvas[40 * CANVAS_PITCH + 40] = 77;
    Draw_Cursor(40, 40, 1);
    EXPECT_EQ(Canvas(40, 40), 77);
    EXPECT_EQ(Canvas(41, 40), phase ? 6 : 5);
    EXPECT_EQ(Canvas(71, 71), phase ? 6 : 5);
    EXPECT_EQ(Canvas(72, 71), 0);
    host::sleep_ms(256);
    Draw_Cursor(40, 40, 1);
    EXPECT_EQ(Canvas(41, 40), phase ? 5 : 6);
    Draw_Cursor(40, 40, 6);  // no such image: nothing
    Draw_Cursor(40, 40, -1);
    g_cursor_images[1] = nullptr;
}
