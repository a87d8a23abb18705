// The save and load screens, the save point, the status menu and the quit
// dialog, driven by scripted input: rows, release points, cancel, and the
// buttons' actions.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "field/commands/save_point.h"
#include "field/field_loop.h"
#include "menus/load_screen.h"
#include "menus/play_clock.h"
#include "menus/quit_dialog.h"
#include "menus/save_screen.h"
#include "menus/status_menu.h"
#include "platform/input/input.h"
#include "save_fixture.h"

namespace {

using save_test::SaveWorld;

// The middle of slot row i and of the cancel (back) button.
constexpr int ROW_X = 300;
int Row_Y(int i) { return 141 + 24 * i + 12; }
constexpr int CANCEL_X = 420;
constexpr int CANCEL_Y = 100;

class Screens : public SaveWorld {
  protected:
    void SetUp() override {
        SaveWorld::SetUp();
        background_.assign(640 * 480, 0);
        Init_Party_Cast();
    }
    // A click: the pointer to (x, y), the left button down and up.
    static std::string Click(int x, int y) {
        return "mouse move " + std::to_string(x) + " " + std::to_string(y);
    }
    std::vector<uint8_t> background_;
};

TEST_F(Screens, TheSaveScreenSavesTheRowWhereTheButtonIsReleased) {
    // Pressed over row 1, released over row 3.
    Script_Lines({{10, Click(ROW_X, Row_Y(1))},
                  {20, "mouse down left"},
                  {40, Click(ROW_X, Row_Y(3))},
                  {60, "mouse up left"}});
    Run_Save_Screen(background_.data());
    EXPECT_TRUE(Slot_File_Exists(3));
    for (int i : {0, 1, 2, 4, 9}) EXPECT_FALSE(Slot_File_Exists(i)) << i;
}

TEST_F(Screens, TheSaveScreenOverwritesAUsedRowWithoutAQuestion) {
    Save_Game(0);
    g_money = 999;
    Script_Lines({{10, "click left " + std::to_string(ROW_X) + " " + std::to_string(Row_Y(0))}});
    Run_Save_Screen(background_.data());
    EXPECT_EQ(Slot_Record(0).money, 999);
}

TEST_F(Screens, TheSaveScreenLeavesWithoutSaving) {
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> lines;
    } cases[] = {
        {"cancel",
         {{10, "click left " + std::to_string(CANCEL_X) + " " + std::to_string(CANCEL_Y)}}},
        {"right button", {{10, Click(ROW_X, Row_Y(2))}, {20, "click right 300 165"}}},
        {"escape", {{10, Click(ROW_X, Row_Y(2))}, {20, "tap Escape"}}},
        // Released outside every row and button: the screen stays open.
        {"outside, then escape", {{10, "click left 20 20"}, {200, "tap Escape"}}},
    };
    for (const auto& c : cases) {
        Script_Lines(c.lines);
        Run_Save_Screen(background_.data());
        for (int i = 0; i < SAVE_SLOTS; ++i) EXPECT_FALSE(Slot_File_Exists(i)) << c.what << i;
        EXPECT_FALSE(g_mouse_left || g_mouse_right || g_key_escape) << c.what;
    }
}

TEST_F(Screens, TheSavePointRunsTheSaveScreenAndGivesTheCursorBack) {
    g_cursor_on = 1;
    Script_Lines({{500, "click left " + std::to_string(ROW_X) + " " + std::to_string(Row_Y(9))}});
    Open_Save_Point("");
    EXPECT_TRUE(Slot_File_Exists(9));
    EXPECT_EQ(g_cursor_on, 1);
}

TEST_F(Screens, TheLoadScreenLoadsAUsedRowAndIgnoresAnUnusedOne) {
    g_money = 555;
    Save_Game(4);
    g_money = 1;
    g_game_loaded = 0;
    // Row 2 is unused: the click does nothing; row 4 loads and ends it.
    Script_Lines({{10, "click left " + std::to_string(ROW_X) + " " + std::to_string(Row_Y(2))},
                  {300, "click left " + std::to_string(ROW_X) + " " + std::to_string(Row_Y(4))}});
    const uint32_t start = host::null::run_ms();
    Run_Load_Screen(background_.data());
    EXPECT_EQ(g_game_loaded, 1);
    EXPECT_EQ(g_money, 555);
    EXPECT_GT(host::null::run_ms() - start, 300u);  // it stayed open past the first click
}

TEST_F(Screens, TheLoadScreenStaysOpenOverADamagedFile) {
    Save_Game(4);
    std::vector<uint8_t> b = Slot_Bytes(4);
    Put_Save_Int(b.data(), 1724, 200);  // village 200
    Write_Slot_Bytes(4, b);
    g_game_loaded = 0;
    const WorldCopy before = Copy_World();
    Script_Lines({{10, "click left " + std::to_string(ROW_X) + " " + std::to_string(Row_Y(4))},
                  {400, "tap Escape"}});
    const int presents = Presents();
    Run_Load_Screen(background_.data());
    EXPECT_TRUE(Copy_World() == before);
    EXPECT_EQ(g_game_loaded, 0);
    // No loading picture: its 40 held frames would have been presented.
    EXPECT_LT(Presents() - presents, 40 + 400 / 33);
}

TEST_F(Screens, TheLoadScreenRevivesDownedHeroFormsWhenItCloses) {
    for (int id : {0, 1, 11, 15}) {
        g_cast[id].down = 1;
        g_cast[id].hp = 0;
    }
    Script_Lines({{10, "click left " + std::to_string(CANCEL_X) + " " + std::to_string(CANCEL_Y)}});
    Run_Load_Screen(background_.data());
    EXPECT_EQ(g_game_loaded, 0);
    for (int id : {0, 1, 11}) {
        EXPECT_EQ(g_cast[id].down, 0) << id;
        EXPECT_EQ(g_cast[id].hp, 1) << id;
    }
    EXPECT_EQ(g_cast[15].down, 1);  // a companion, not a hero form
}

TEST_F(Screens, TheLoadScreenIgnoresTheRightButton) {
    Save_Game(1);
    g_game_loaded = 0;
    Script_Lines({{10, "click right " + std::to_string(ROW_X) + " " + std::to_string(Row_Y(1))},
                  {300, "tap Escape"}});
    const uint32_t start = host::null::run_ms();
    Run_Load_Screen(background_.data());
    EXPECT_EQ(g_game_loaded, 0);
    EXPECT_GT(host::null::run_ms() - start, 300u);
}

// The canvas pixel at a screen position, with the view origin where the
// field left it.
uint8_t Screen_Pixel(int x, int y) {
    return g_canvas[(y + g_view_y) * CANVAS_PITCH + x + g_view_x];
}

TEST_F(Screens, TheOutlineFollowsThePointersRowAndTheCancelButton) {
    // The save point opens the screen over the field's view origin.
    g_view_x = 48;
    g_view_y = 20;
    const int row_outline[SAVE_SLOTS][2] = {{142, 25}, {166, 25}, {190, 26}, {215, 24}, {238, 25},
                                            {262, 25}, {286, 26}, {311, 24}, {334, 25}, {358, 25}};
    for (int row = 0; row < SAVE_SLOTS; ++row) {
        std::memset(g_canvas, 0, static_cast<size_t>(CANVAS_PITCH) * CANVAS_HEIGHT);
        g_mouse_x = ROW_X;
        g_mouse_y = Row_Y(row);
        Draw_Slot_Outlines();
        const int top = row_outline[row][0], bottom = top + row_outline[row][1] - 1;
        for (auto [x, y] : {std::pair{188, top}, {449, top}, {188, bottom}, {449, bottom}})
            EXPECT_EQ(Screen_Pixel(x, y), 255) << row << " " << x << "," << y;
        EXPECT_EQ(Screen_Pixel(187, top), 0) << row;
        EXPECT_EQ(Screen_Pixel(450, top), 0) << row;
        EXPECT_EQ(Screen_Pixel(188, top - 1), 0) << row;
        EXPECT_EQ(Screen_Pixel(188, bottom + 1), 0) << row;
    }
    std::memset(g_canvas, 0, static_cast<size_t>(CANVAS_PITCH) * CANVAS_HEIGHT);
    g_mouse_x = CANCEL_X;
    g_mouse_y = CANCEL_Y;
    Draw_Slot_Outlines();
    for (auto [x, y] : {std::pair{388, 93}, {466, 93}, {388, 114}, {466, 114}})
        EXPECT_EQ(Screen_Pixel(x, y), 9) << x << "," << y;
    EXPECT_EQ(Screen_Pixel(467, 93), 0);
    EXPECT_EQ(Screen_Pixel(388, 115), 0);
}

TEST_F(Screens, TheSlotListDrawsEachRowInItsColourWithAShadow) {
    g_view_x = 32;
    g_view_y = 32;
    Save_Game(4);
    std::memset(g_canvas, 0x77, static_cast<size_t>(CANVAS_PITCH) * CANVAS_HEIGHT);
    const int panel_x = 170, panel_y = 90, lit = 4;
    Draw_Save_Slot_List(panel_x, panel_y, lit);
    for (int row = 0; row < SAVE_SLOTS; ++row) {
        // Row i's band: 16 rows of text from y + 57 + 24i, its shadow one
        // pixel below; from the label at x + 24 to the time at x + 231.
        const int top = panel_y + 57 + 24 * row;
        int ink = 0, other_ink = 0, shadow = 0, time_ink = 0;
        for (int y = top; y <= top + 16; ++y)
            for (int x = panel_x + 24; x < panel_x + 300; ++x) {
                uint8_t p = Screen_Pixel(x, y);
                if (p == (row == lit ? 255 : 8)) ++ink;
                if (p == (row == lit ? 8 : 255)) ++other_ink;
                if (p == 0) ++shadow;
                if (x >= panel_x + 231 && p == 255) ++time_ink;
            }
        EXPECT_GT(ink, 0) << row;
        EXPECT_EQ(other_ink, 0) << row;
        EXPECT_GT(shadow, 0) << row;
        // Only a used slot shows a play time.
        EXPECT_EQ(time_ink > 0, row == lit) << row;
        // Nothing drawn above the band's first row.
        for (int x = panel_x; x < panel_x + 300; ++x)
            EXPECT_EQ(Screen_Pixel(x, top - 1) == 255 || Screen_Pixel(x, top - 1) == 8, false)
                << row << " " << x;
    }
    EXPECT_EQ(g_slot_used[lit], 1);
    EXPECT_EQ(g_slot_used[0], 0);
}

// The status menu: F1 opened it; its buttons by a held left button.
class StatusMenu : public Screens {
  protected:
    // The menu's fade-out takes its frames before the loop reads the mouse.
    static constexpr int OPEN = 2000;
    static std::string Press(int button) {
        const MenuButton& b = g_menu_buttons[button];
        return "mouse move " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2);
    }
};

TEST_F(StatusMenu, ReturnClosesTheMenuWhileTheButtonIsHeld) {
    Script_Lines({{OPEN + 10, Press(MENU_RETURN)},
                  {OPEN + 20, "mouse down left"},
                  {OPEN + 400, "mouse up left"}});
    Run_Status_Menu();
    EXPECT_EQ(g_menu_running, 0);
    EXPECT_EQ(g_mouse_left, 0);  // it waited for the release
    EXPECT_GE(host::null::run_ms(), OPEN + 400u);
    EXPECT_EQ(g_field_run, 1);
}

TEST_F(StatusMenu, TheCampButtonWorksOnlyWhereCampIsAllowed) {
    for (int allowed : {0, 1}) {
        g_camp_allowed = allowed;
        g_cast[0].hp = 1;
        // The camp scene's boxes and its save point take Escape; Return is
        // pressed only after them. Without the camp the menu sees no Escape.
        const uint32_t CAMP_KEYS = allowed ? 40 : 0, KEY_EVERY = 150;
        const uint32_t RETURN_AT = OPEN + 200 + CAMP_KEYS * KEY_EVERY + 300;
        std::vector<std::pair<int, std::string>> lines = {{OPEN + 10, Press(MENU_CAMP)},
                                                          {OPEN + 20, "mouse down left"},
                                                          {OPEN + 60, "mouse up left"}};
        for (uint32_t i = 0; i < CAMP_KEYS; ++i)
            lines.push_back({int(OPEN + 200 + i * KEY_EVERY), "tap Escape"});
        lines.push_back({int(RETURN_AT), Press(MENU_RETURN)});
        lines.push_back({int(RETURN_AT + 10), "mouse down left"});
        lines.push_back({int(RETURN_AT + 50), "mouse up left"});
        Script_Lines(lines);
        const uint32_t start = host::null::run_ms();
        Run_Status_Menu();
        EXPECT_EQ(g_menu_running, 0) << allowed;
        // The camp restores HP and closes the menu itself; without it the
        // menu waits.
        EXPECT_EQ(g_cast[0].hp, allowed ? g_cast[0].hp_max : 1) << allowed;
        if (allowed) {
            EXPECT_LT(host::null::run_ms() - start, RETURN_AT);
        }
        host::sleep_ms(RETURN_AT + 1000);  // past the rest of the script
    }
}

TEST_F(StatusMenu, QuitYesEndsTheGameAndNoGoesBackToTheMenu) {
    const int yes_x = 258 + 31, no_x = 320 + 31, button_y = 230 + 20;
    // No: back to the menu, which Return then closes.
    Script_Lines(
        {{OPEN + 10, Press(MENU_QUIT)},
         {OPEN + 20, "mouse down left"},
         {OPEN + 60, "mouse up left"},
         {OPEN + 200, "click left " + std::to_string(no_x) + " " + std::to_string(button_y)},
         {OPEN + 600, Press(MENU_RETURN)},
         {OPEN + 610, "mouse down left"},
         {OPEN + 650, "mouse up left"}});
    Run_Status_Menu();
    EXPECT_EQ(g_field_run, 1);
    EXPECT_EQ(g_menu_running, 0);
    host::sleep_ms(OPEN + 1000);
    // Yes: the dialog and the menu close, and the field loop will end.
    Script_Lines(
        {{OPEN + 10, Press(MENU_QUIT)},
         {OPEN + 20, "mouse down left"},
         {OPEN + 60, "mouse up left"},
         {OPEN + 200, "click left " + std::to_string(yes_x) + " " + std::to_string(button_y)}});
    Run_Status_Menu();
    EXPECT_EQ(g_field_run, 0);
    EXPECT_EQ(g_menu_running, 0);
}

TEST_F(StatusMenu, ALoadFromTheMenuClosesIt) {
    g_money = 31;
    Save_Game(0);
    g_money = 2;
    g_game_loaded = 0;
    Script_Lines(
        {{OPEN + 10, Press(MENU_LOAD)},
         {OPEN + 20, "mouse down left"},
         {OPEN + 60, "mouse up left"},
         {OPEN + 200, "click left " + std::to_string(ROW_X) + " " + std::to_string(Row_Y(0))}});
    Run_Status_Menu();
    EXPECT_EQ(g_game_loaded, 1);
    EXPECT_EQ(g_money, 31);
    EXPECT_EQ(g_menu_running, 0);
}

TEST_F(StatusMenu, EscapeClosesTheMenuAndTheViewOriginComesBack) {
    g_view_x = 40;
    g_view_y = 37;
    Script_Lines({{OPEN + 10, "tap Escape"}});
    Run_Status_Menu();
    EXPECT_EQ(g_view_x, 40);
    EXPECT_EQ(g_view_y, 37);
    EXPECT_EQ(g_key_escape, 0);
}

}  // namespace
