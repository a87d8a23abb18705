// The two battle-screen scenes of the royal city: the roster the city's
// script fills, the screen opened as a show, one action, a fade to black;
// no fight, nothing written, the interface freed.
#include "battle/battle_scenes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/battle_hud.h"
#include "battle/cast_table.h"
#include "battle_fixture.h"
#include "field/game_state.h"
#include "host/null/null_host.h"

namespace battle_test {
namespace {

class Scenes : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        for (int cast : {1, 15, 20, 82}) Put_Cast_Sheets(cast, {40, 50, 2, 2});
        Put_Interface();
        for (int ground : {8, 9})
            Put("bmp/ground/ground0" + std::to_string(ground) + ".spr",
                Spr_Filled(640, 480, 1, 0x0861));
        Use_Roster({{0, 1}, {1, 15}, {SLOT_TOY, 20}, {FIRST_ENEMY_SLOT, 82}});
        std::memset(g_mon, 0, sizeof g_mon);
        g_money = 321;
        std::memcpy(cast_before_, g_cast, sizeof g_cast);
    }
    size_t Presents() const { return Events("present").size(); }
    // The scene left the world as it found it, the screen black in 16 bits
    // and the interface freed.
    void Expect_Unchanged_And_Black(const char* what) {
        EXPECT_EQ(std::memcmp(cast_before_, g_cast, sizeof g_cast), 0) << what;
        EXPECT_EQ(g_money, 321) << what;
        int marked = 0;
        for (int id = 0; id < MON_ENTRIES; ++id) marked += g_mon[id];
        EXPECT_EQ(marked, 0) << what;
        for (int slot : {0, 1, SLOT_TOY, FIRST_ENEMY_SLOT}) {
            const CastRecord& c = g_cast[g_battle_roster[slot].cast_id];
            EXPECT_EQ(g_fighters[slot].hp, c.hp) << what << " slot " << slot;
            EXPECT_EQ(g_fighters[slot].fp, c.fp) << what << " slot " << slot;
        }
        EXPECT_EQ(host::display_bits(), 16) << what;
        const uint32_t* shown = host::null::shown_frame();
        long lit = 0;
        for (int i = 0; i < 640 * 480; ++i) lit += shown[i] != 0;
        EXPECT_EQ(lit, 0) << what;
        EXPECT_EQ(g_battle_on, 0) << what;
        EXPECT_EQ(g_face_image, nullptr) << what;
        EXPECT_EQ(g_menu_bar_image, nullptr) << what;
    }
    CastRecord cast_before_[CAST_COUNT];
};

TEST_F(Scenes, TheToyStrikesInEightyFiveFramesAndComesHome) {
    Start_Scripted_Battle(9, true);
    const size_t before = Presents();
    Play_Toy_Strike_Scene();
    // Sixteen frames, the strike, sixteen, sixteen at home, the fade.
    EXPECT_EQ(Presents() - before, 16u + 16u + 16u + 16u + 21u);
    const Fighter& toy = g_fighters[SLOT_TOY];
    EXPECT_EQ(toy.x, toy.home_x);
    EXPECT_EQ(toy.y, toy.home_y);
    // Its place was set by its anchor: frame 0's bottom-right at (498, 278).
    const SpriteFrame& f0 = g_fighter_sprites[SLOT_TOY].frames[0];
    EXPECT_EQ(toy.home_x + f0.x_offset + f0.width, 498);
    EXPECT_EQ(toy.home_y + f0.y_offset + f0.height, 278);
    Expect_Unchanged_And_Black("toy strike");
}

TEST_F(Scenes, TheApprenticesSpellPlaysOnTheHeroAndChangesNothing) {
    Start_Scripted_Battle(8, true);
    const size_t before = Presents();
    Play_Enemy_Skill_Scene();
    EXPECT_GT(Presents() - before, 16u + 16u + 21u);  // the move's frames between
    const Fighter& enemy = g_fighters[FIRST_ENEMY_SLOT];
    const SpriteFrame& f0 = g_fighter_sprites[FIRST_ENEMY_SLOT].frames[0];
    EXPECT_EQ(enemy.x, enemy.home_x);
    EXPECT_EQ(enemy.home_x + f0.x_offset + f0.width, 180);
    EXPECT_EQ(enemy.home_y + f0.y_offset + f0.height, 300);
    Expect_Unchanged_And_Black("enemy skill");
}

}  // namespace
}  // namespace battle_test
