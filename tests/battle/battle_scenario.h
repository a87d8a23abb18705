// Whole battles on the demo data through the headless runner: a saved game
// written where the story wants it, loaded from the title, and the input a
// player gives a battle (the command icons, a click on an enemy, keys for
// the result screens).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "menus/save_file.h"
#include "support/headless.h"
#include "support/scenario.h"

namespace battle_scenario {

// A saved game: where the hero stands (a cell), the map files, the story
// step, the party slots, the encounter count and list, the battle ground,
// and changes to the members' rows.
struct Game {
    int village = 1;
    const char* mi2 = "MAP\\Copper3.MI2";
    const char* map = "MAP\\Copper3.MAP";
    const char* col = "MAP\\Copper0.COL";
    int cell_x = 40, cell_y = 150;
    int story = 9;
    int party[5] = {};
    int friends[10] = {};
    int flags[100] = {};
    int bat = 0;
    std::vector<int> encounters;
    int war = 2;
    struct Member {
        int cast;
        int level = -1, hp = -1, attack = -1;
    };
    std::vector<Member> members;
};

using vorn_test::Load_From_Title;

// A saved game in a region's map at a story step, the hero on a cell.
inline Game Scene_At(int village, const char* mi2, const char* map, const char* col, int story,
                     int cell_x, int cell_y, int war) {
    Game g;
    g.village = village;
    g.mi2 = mi2;
    g.map = map;
    g.col = col;
    g.story = story;
    g.cell_x = cell_x;
    g.cell_y = cell_y;
    g.war = war;
    return g;
}

class BattleScenario : public vorn_test::DemoScenario {
  protected:
    void Write_Save(int slot, const Game& g) {
        std::memset(g_cast, 0, sizeof g_cast);
        Init_Party_Cast();
        SaveFile s = {};
        for (int i = 0; i < SAVE_MEMBERS; ++i) {
            const CastRecord& c = g_cast[i];
            s.members[i] = {c.level, c.hp_max,   c.hp, c.fp_max, c.fp, c.attack, c.power,
                            c.exp,   c.exp_next, 0,    0,        0,    0};
        }
        for (const Game::Member& m : g.members) {
            SaveMember& sm = s.members[m.cast];
            if (m.level >= 0) sm.level = m.level;
            if (m.hp >= 0) sm.hp = sm.hp_max = m.hp;
            if (m.attack >= 0) sm.attack = m.attack;
        }
        Init_Party_Cast();
        s.hero_x = g.cell_x * 32;
        s.hero_y = g.cell_y * 16;
        s.village = g.village;
        std::snprintf(s.mim_file, sizeof s.mim_file, "%s", g.mi2);
        std::snprintf(s.map_file, sizeof s.map_file, "%s", g.map);
        std::snprintf(s.pal_file, sizeof s.pal_file, "%s", g.col);
        s.money = 500;
        s.story[0] = g.story;
        for (int i = 0; i < 5; ++i) s.party[i] = g.party[i];
        for (int i = 0; i < 10; ++i) s.friends[i] = g.friends[i];
        for (int i = 0; i < 100; ++i) s.flag[i] = g.flags[i];
        s.bat = static_cast<uint8_t>(g.bat);
        s.war = g.war;
        for (int i = 0; i < SAVE_CHMON_ENTRIES; ++i) s.chmon[i] = 255;
        for (size_t i = 0; i < g.encounters.size(); ++i)
            s.chmon[6 + i] = static_cast<uint8_t>(g.encounters[i]);
        for (int i = 0; i < SAVE_INVENTORY_ENTRIES; ++i) s.inv_item[i] = i < 200 ? i : 0;
        Write_Slot(slot, s);
    }

    // The size of frame 0 of a sheet's set 0 in the demo data.
    struct Size {
        int w = 0, h = 0;
    };
    Size Sheet_Frame0(const char* game_path) {
        std::string path = work_ / "data/";
        for (const char* p = game_path; *p; ++p) path += *p == '\\' ? '/' : *p;
        std::string bytes = vorn_test::read_text(path);
        if (bytes.size() < 96) return {};
        auto u16 = [&](size_t at) {
            return static_cast<int>(static_cast<uint8_t>(bytes[at]) |
                                    static_cast<uint8_t>(bytes[at + 1]) << 8);
        };
        size_t set0 = static_cast<size_t>(u16(8) | u16(10) << 16);
        if (set0 + 4 > bytes.size()) return {};
        return {u16(set0), u16(set0 + 2)};
    }
};

}  // namespace battle_scenario
