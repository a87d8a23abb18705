// Geris's maps as the demo data builds them, walked along the story: from
// where each scene or way puts the hero, the next scene's cell is in reach,
// past the lines that do nothing at that step; and where the story walks the
// party through a battle area, the next cell that sets the area's list is
// under 30 steps away.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "platform/images/pcx.h"
#include "support/headless.h"

namespace {

const int FRONT[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

struct Leg {
    const char* what;
    const char* layers;
    int c, r;                // where the hero is put
    std::set<int> passable;  // lines that do nothing at this step
    std::set<int> targets;   // any of these
    bool examined;           // the target is examined, else stepped on
    int most;                // the most steps allowed, 0: any
};

const Leg LEGS[] = {
    // The list that the road from Laconia sets holds until the girl's line:
    // the two legs to it together stay under 30 steps.
    {"in from Laconia to the bend", "Map\\GW-0.MA2", 25, 38, {}, {202}, false, 20},
    {"down from the bend to the girl",
     "Map\\GW-0.MA2",
     24,
     201,
     {},
     {251, 252, 253, 254, 255},
     false,
     10},
    // The meeting walks the hero 25 cells up from where he stepped on its
    // line (253 at (26, 199)); the list it sets is rolled anew there.
    {"after the girl on to the wilds", "Map\\GW-0.MA2", 51, 174, {}, {198}, false, 30},
    {"back up to Laconia", "Map\\GW-0.MA2", 24, 201, {251, 252, 253, 254, 255}, {232}, false, 0},
    {"through the wilds to the village", "Map\\GW-1.MA2", 25, 202, {}, {199}, false, 30},
    {"into the village", "Map\\Gs.MA2", 101, 38, {}, {41, 42, 43, 44, 45}, false, 0},
    {"to the elder", "Map\\Gs.MA2", 96, 45, {41, 42, 43, 44, 45}, {13}, true, 0},
    {"leaving too early",
     "Map\\Gs.MA2",
     96,
     45,
     {41, 42, 43, 44, 45},
     {46, 47, 48, 49, 50, 51},
     false,
     0},
    {"setting out",
     "Map\\Gs.MA2",
     96,
     45,
     {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51},
     {60, 61, 62},
     false,
     0},
    {"the night before the attack to the gate", "Map\\HANGW.MA2", 85, 84, {}, {58}, false, 0},
    {"the gate guards", "Map\\HANG.MA2", 98, 135, {}, {250}, false, 0},
    {"the forward sentries", "Map\\HANG.MA2", 87, 120, {}, {210}, false, 0},
    {"the commander's tent", "Map\\HANG.MA2", 87, 120, {210, 250}, {65}, true, 0},
    {"the cell by the soldier of 159", "Map\\HANG.MA2", 87, 120, {210, 250}, {211}, false, 0},
    {"out of the commander's tent", "Map\\HANI2.MA2", 64, 43, {}, {66}, false, 0},
    {"the escape out of the base", "Map\\HANG.MA2", 38, 53, {}, {59}, false, 30},
    {"out of the base back to the gate", "Map\\HANGW.MA2", 33, 186, {248, 249}, {58}, false, 30},
    {"the night after the escape", "Map\\HANGW-1.MA2", 18, 151, {}, {222}, false, 30},
    {"the morning, out of the village",
     "Map\\Gs.MA2",
     52,
     91,
     {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51},
     {200},
     false,
     0},
    {"through the wilds to the crossroads", "Map\\GW-1.MA2", 103, 116, {}, {56}, false, 0},
    {"over the mountains to San", "Map\\GW-2.MA2", 20, 87, {}, {221}, false, 0},
    {"back from San", "Map\\GW-2.MA2", 110, 197, {}, {203}, false, 0},
};

class GerisMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = work_ / "data";
        if (!vorn_test::make_demo_data(data_)) GTEST_SKIP() << "no vorn-mkdata";
    }
    void TearDown() override { g_layer_buf = nullptr; }

    void Load(const char* layers) {
        const auto back = std::filesystem::current_path();
        std::filesystem::current_path(data_);
        uint8_t palette[PCX_PALETTE_SIZE];
        buffer_.assign(LAYER_BUF_SIZE, 0);
        ASSERT_EQ(Load_Pcx(layers, buffer_.data(), buffer_.size(), palette), 1) << layers;
        std::filesystem::current_path(back);
        g_layer_buf = buffer_.data();
        Set_Layer_Pointers();
    }
    static int At(int layer, int c, int r) {
        if (c < 0 || r < 0 || c >= MAP_COLUMNS || r >= MAP_ROWS) return layer == WALL ? 1 : 0;
        return Get_Layer_At(layer, c, r);
    }
    // The fewest steps to a target from the start, -1 when out of reach.
    static int Steps(const Leg& leg) {
        std::map<std::pair<int, int>, int> seen{{{leg.c, leg.r}, 0}};
        std::deque<std::pair<int, int>> todo{{leg.c, leg.r}};
        while (!todo.empty()) {
            const auto [c, r] = todo.front();
            todo.pop_front();
            const int d = seen[{c, r}];
            for (int f = 0; f < 4; ++f) {
                if (leg.examined && leg.targets.count(At(EVENT, c + FRONT[f][0], r + FRONT[f][1])))
                    return d;
                const int nc = c + STEP[f][0], nr = r + STEP[f][1];
                if (At(WALL, nc, nr) || seen.count({nc, nr})) continue;
                const int e = At(EVENT, nc, nr);
                if (!leg.examined && leg.targets.count(e)) return d + 1;
                if (e && !leg.passable.count(e)) continue;  // the cell takes the hero elsewhere
                seen[{nc, nr}] = d + 1;
                todo.push_back({nc, nr});
            }
        }
        return -1;
    }

    vorn_test::TempDir work_;
    std::string data_;
    std::vector<uint8_t> buffer_;
};

TEST_F(GerisMaps, EachLegOfTheStoryReachesItsNextCell) {
    for (const Leg& leg : LEGS) {
        Load(leg.layers);
        const int steps = Steps(leg);
        EXPECT_GE(steps, 0) << leg.what;
        if (leg.most) {
            EXPECT_LT(steps, leg.most) << leg.what;
        }
    }
}

}  // namespace
