// The menus in the whole game on the demo data: a saved game loaded from
// the title, and the quit from the status menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/save_file.h"
#include "support/headless.h"
#include "support/scenario.h"

namespace {

using vorn_test::HeadlessResult;

class MenuScenario : public vorn_test::DemoScenario {
  protected:
    // A saved game in Elam, away from the new game's start.
    void Write_Save(int slot, int32_t village) {
        SaveFile s = {};
        for (SaveMember& m : s.members) m = {5, 80, 80, 40, 40, 10, 10, 0, 100, 0, 0, 0, 0};
        s.hero_x = 2176;
        s.hero_y = 2160;
        s.village = village;
        std::snprintf(s.mim_file, sizeof s.mim_file, "Map\\Elam0.MI2");
        std::snprintf(s.map_file, sizeof s.map_file, "Map\\Elam0.MAP");
        std::snprintf(s.pal_file, sizeof s.pal_file, "Map\\Elam0.COL");
        s.money = 777;
        s.story[0] = 3;
        s.chmon[6] = 255;
        s.play_hours = 1;
        s.play_minutes = 59;
        Write_Slot(slot, s);
    }
};

using vorn_test::Load_From_Title;

TEST_F(MenuScenario, ASavedGameLoadsFromTheTitleIntoItsRegion) {
    Write_Save(1, 0);
    HeadlessResult r = Run(Load_From_Title(1), 20000);
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_FALSE(r.events("file_open", "VORN1.DAT").empty());
    EXPECT_FALSE(r.events("file_open", "Loading").empty());
    const std::string& s = r.state;
    EXPECT_EQ(vorn_test::json_int(s, "game_loaded"), 1);
    EXPECT_EQ(vorn_test::json_int(s, "village"), 0);
    EXPECT_EQ(vorn_test::json_int(s, "hero_x"), 2176);
    EXPECT_EQ(vorn_test::json_int(s, "hero_y"), 2160);
    EXPECT_EQ(vorn_test::json_int(s, "money"), 777);
    EXPECT_EQ(vorn_test::json_int(s, "field_run"), 1);
}

TEST_F(MenuScenario, ADamagedSaveLeavesTheLoadScreenOpenAndTheTitleBehindIt) {
    Write_Save(1, 200);
    // After the refused row, Escape leaves the load screen for the title.
    HeadlessResult r = Run(Load_From_Title(1) + "at +1000 tap Escape\n", 15000);
    EXPECT_EQ(r.exit_code, 124);  // still on the title
    EXPECT_TRUE(r.events("file_open", "Loading").empty());
    EXPECT_EQ(vorn_test::json_int(r.state, "game_loaded"), 0);
    EXPECT_EQ(vorn_test::json_int(r.state, "village"), 0);
    EXPECT_EQ(vorn_test::json_int(r.state, "money"), 0);
}

TEST_F(MenuScenario, QuitFromTheStatusMenuEndsTheProgram) {
    HeadlessResult r =
        Run("at 3000 mouse move 300 210\n"
            "at +300 mouse down left\n"
            "at +100 mouse up left\n"
            "on file_open Elam0.MA2\n"
            "at +3000 mouse move 320 256\n"  // the hero: the menu opens on the release
            "at +100 mouse down left\n"
            "at +100 mouse up left\n"
            "on file_open Screen03.BIT\n"
            "at +2000 mouse move 588 372\n"
            "at +100 mouse down left\n"
            "on file_open Quit01.BIT\n"
            "at +100 mouse up left\n"
            "at +500 mouse move 289 250\n"
            "at +100 mouse down left\n"
            "at +100 mouse up left\n",
            40000);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(vorn_test::json_int(r.state, "field_run"), 0);
    EXPECT_TRUE(r.events("box").empty());
}

}  // namespace
