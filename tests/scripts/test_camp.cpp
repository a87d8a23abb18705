// The camp scene on the demo data: the scene of each step plays once and
// raises the step where it should, the party comes back where it made camp
// with the camp's story and full HP and FP, and a camp past the last scene
// plays only the closing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "field/commands/command_fixture.h"
#include "field/commands/commands.h"
#include "menus/load_screen.h"
#include "menus/save_file.h"
#include "scripts/camp.h"
#include "scripts/san.h"
#include "support/headless.h"

namespace {

class CampWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!vorn_test::make_demo_data(std::filesystem::current_path().string()))
            GTEST_SKIP() << "no vorn-mkdata";
        Init_Party_Cast();
    }
    // The party on San's road from Geris at a step, where it makes camp.
    static void Road_At(int step) {
        g_story[0] = step;
        g_flag[99] = 0;
        Enter_San();
        Set_Mi2_File("Map\\SAN1.MI2");
        Set_Map_File("Map\\SANR.MAP");
        Set_Col_File("Map\\SAN.COL");
        Place_Cast("C0 X20 Y93 D2");
        Set_Camp_Allowed("1");
    }
    // The layers' name without its ending: a load names the file it read.
    static std::string Layers() {
        const std::string name = g_map_file;
        return name.substr(0, name.rfind('.'));
    }
    static int Hero_Column() { return g_npc[HERO_SLOT].x / 32; }
    static int Hero_Row() { return g_npc[HERO_SLOT].y / 16; }
    // Escape every 600 ms for the scene's boxes and the save point; the
    // taps left over land on no box.
    static void Escapes(int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 0; i < n; ++i) lines.push_back({TAP_EVERY * (i + 1), "tap Escape"});
        Script_Lines(lines);
    }
    static constexpr int TAP_EVERY = 150;
    static constexpr int CAMP_TAPS = 600;
    static void Make_Camp() {
        Escapes(CAMP_TAPS);
        Enter_Camp_Map();
        Run_Camp_Script();
    }
};

// The steps whose scene raises the story, and some whose camp has no talk;
// either way the party is back on the road, out of the camp.
TEST_F(CampWorld, EachStepPlaysItsOwnSceneOnce) {
    struct Case {
        int step, after;
    };
    const Case cases[] = {
        {0, 0},   {24, 24}, {25, 26}, {26, 26}, {29, 30}, {30, 30}, {38, 38}, {39, 40},
        {40, 40}, {41, 42}, {43, 44}, {46, 47}, {48, 49}, {50, 51}, {55, 55}, {58, 59},
        {61, 62}, {63, 64}, {65, 65}, {66, 67}, {70, 70}, {71, 71}, {90, 90},
    };
    for (const Case& c : cases) {
        Road_At(c.step);
        Make_Camp();
        EXPECT_EQ(g_story[0], c.after) << c.step;
        EXPECT_EQ(g_in_camp, 0) << c.step;
        EXPECT_EQ(g_village, SAN_VILLAGE) << c.step;
        EXPECT_EQ(Layers(), "Map\\SANR") << c.step;
        EXPECT_EQ(Hero_Column(), 20) << c.step;
        EXPECT_EQ(Hero_Row(), 93) << c.step;
        EXPECT_EQ(g_hero_visible, 1) << c.step;
    }
}

TEST_F(CampWorld, TheSnapshotIsTakenOutsideTheCampAndTheCampMapLoads) {
    Road_At(30);
    Enter_Camp_Map();
    EXPECT_EQ(g_in_camp, 1);
    EXPECT_EQ(g_village, CAMP_VILLAGE);
    EXPECT_STREQ(g_map_file, "Map\\Camp\\Camp.MAP");
    // The snapshot itself holds no camp mark and the place of the camp.
    SaveFile save;
    size_t size = 0;
    ASSERT_EQ(Read_Save_Slot(CAMP_SLOT, &save, &size), 1);
    EXPECT_EQ(save.in_camp, 0);
    EXPECT_EQ(save.village, SAN_VILLAGE);
    EXPECT_EQ(save.hero_x, 32 * 20);
    EXPECT_EQ(save.hero_y, 16 * 93);
}

TEST_F(CampWorld, ThePartyComesBackRestedWithTheCampsStoryOnly) {
    Road_At(25);
    g_cast[0].hp = 1;
    g_cast[0].fp = 2;
    g_money = 500;
    Make_Camp();
    EXPECT_EQ(g_story[0], 26);
    EXPECT_EQ(g_cast[0].hp, g_cast[0].hp_max);
    EXPECT_EQ(g_cast[0].fp, g_cast[0].fp_max);
    EXPECT_EQ(g_money, 500);
    // A second camp at the new step has nothing more to tell.
    Make_Camp();
    EXPECT_EQ(g_story[0], 26);
}

// The far-away scenes switch maps and actors; the return to the snapshot
// undoes all of it.
TEST_F(CampWorld, TheFarAwayScenesAreUndoneByTheReturn) {
    for (int step : {41, 63}) {
        Road_At(step);
        Make_Camp();
        EXPECT_EQ(g_story[0], step + 1);
        EXPECT_EQ(Layers(), "Map\\SANR") << step;
        EXPECT_STREQ(g_pal_file, "Map\\SAN.COL") << step;
        EXPECT_STREQ(g_mim_file, "Map\\SAN1.MI2") << step;
    }
}

}  // namespace
