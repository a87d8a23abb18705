// Battle starts on the demo data that vorn-mkdata writes: every file a
// start reads is there, each fighter's sheet and sounds load, and the
// intro plays. Skipped while the demo data has no battle files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/battle_draw.h"
#include "battle/battle_setup.h"
#include "battle_fixture.h"
#include "host/host.h"
#include "support/headless.h"

namespace battle_test {
namespace {

class DemoBattle : public BattleWorld {
  protected:
    static void SetUpTestSuite() {
        tree_ = std::make_unique<vorn_test::TempDir>();
        if (!vorn_test::make_demo_data(*tree_ / "data")) tree_.reset();
    }
    static void TearDownTestSuite() { tree_.reset(); }
    void SetUp() override {
        BattleWorld::SetUp();
        ASSERT_TRUE(tree_) << "vorn-mkdata did not write the demo data";
        std::filesystem::path data = *tree_ / "data";
        bool has_battles = false;
        for (const auto& entry : std::filesystem::directory_iterator(data))
            has_battles = has_battles || entry.path().filename().string() == "bmp" ||
                          entry.path().filename().string() == "BMP";
        if (!has_battles) GTEST_SKIP() << "the demo data has no battle files yet";
        std::filesystem::current_path(data);
    }

    // Every present fighter has its sheet in memory and names sounds that
    // the data holds.
    void Expect_Fighters_Loaded() {
        for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
            if (!Slot_Present(slot)) continue;
            const Fighter& f = g_fighters[slot];
            EXPECT_GT(g_fighter_sprites[slot].frames[0].width, 0) << "slot " << slot;
            int named = 0;
            for (int k = 0; k < FIGHTER_SOUNDS; ++k) {
                // Enemies keep sounds 11-14 from before (empty at the start).
                if (!f.sounds[k][0] || std::string(f.sounds[k]) == "NONE") continue;
                ++named;
                char real[512];
                EXPECT_TRUE(host::resolve_path(f.sounds[k], false, real, sizeof real))
                    << "slot " << slot << " sound " << k << " " << f.sounds[k];
            }
            EXPECT_GT(named, 0) << "slot " << slot;
        }
    }

    // The size unit of a sheet, 0 when it is missing.
    static long Unit_Of(const char* game_path) {
        char real[512];
        if (!game_path[0] || !host::resolve_path(game_path, false, real, sizeof real)) return 0;
        std::FILE* f = std::fopen(real, "rb");
        uint8_t b[4] = {};
        if (f) {
            if (std::fread(b, 1, 4, f) != 4) b[0] = b[1] = b[2] = b[3] = 0;
            std::fclose(f);
        }
        return b[0] | b[1] << 8 | b[2] << 16 | static_cast<long>(b[3]) << 24;
    }
    // The roster's sheets fit the pools (else the start would end the
    // test program).
    static ::testing::AssertionResult Roster_Fits() {
        long pixels = 0;
        for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
            if (!Slot_Present(slot)) continue;
            const CastRecord& c = g_cast[g_battle_roster[slot].cast_id];
            long unit = std::max(Unit_Of(c.sprite_file), Unit_Of(c.skill_sprite_file));
            pixels += c.cast_id == CAST_BIG_SHEET ? BIG_SHEET_PIXEL_BYTES : 16 * unit;
        }
        if (pixels <= FIGHTER_PIXEL_POOL_BYTES) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << pixels << " pixel bytes do not fit the pool";
    }

    static std::unique_ptr<vorn_test::TempDir> tree_;
};

std::unique_ptr<vorn_test::TempDir> DemoBattle::tree_;

TEST_F(DemoBattle, TheTownShowsRosterOpensOnItsGround) {
    Use_Roster({{0, 1}, {1, 15}, {5, 20}, {7, 82}});
    Start_Scripted_Battle(9, true);
    EXPECT_EQ(Events("box").size(), 0u);
    Expect_Fighters_Loaded();
    size_t before = Events("present").size();
    Play_Battle_Intro();
    EXPECT_EQ(Events("present").size() - before, 17u);
    Free_Battle_Ui_Sprites();
}

TEST_F(DemoBattle, ARandomBattleOfTheWholePartyOpensOnEveryGround) {
    for (int ground = 1; ground < GROUND_COUNT; ++ground) {
        std::memset(g_chmon, CHMON_END, sizeof g_chmon);
        const uint8_t units[] = {11, 15, 5, 24, 28};
        std::memcpy(g_chmon, units, sizeof units);
        g_chmon[CHMON_LIST_FIRST] = static_cast<uint8_t>(33 + ground * 3);
        Roll_Encounter();  // the one kind of the list: the start rolls the same
        ASSERT_TRUE(Roster_Fits()) << "ground " << ground;
        Start_Random_Battle(ground);
        EXPECT_EQ(Events("box").size(), 0u) << "ground " << ground;
        Expect_Fighters_Loaded();
        Free_Battle_Ui_Sprites();
    }
}

}  // namespace
}  // namespace battle_test
