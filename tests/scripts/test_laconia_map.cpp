// Laconia's seven maps as the demo data builds them, walked from the
// arrival on the road toward Seasite step by step of the story: each step's
// scene is in reach at that step, through the exits the handlers take,
// past the cells the story still keeps shut; every trigger cell and actor
// is reached at some step; and the walk south from the gate to Geris's
// road stays short enough for no random battle to break into it.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "platform/images/pcx.h"
#include "support/demo_layers.h"
#include "support/headless.h"

namespace {

enum { LA0, LA1, LA2, WALLS, CITY, HALLS, ROOMS, MAPS };
const char* const FILES[MAPS] = {"Map\\LA-0.MA2", "Map\\LA-1.MA2", "Map\\LA-2.MA2", "Map\\LAC1.MA2",
                                 "Map\\LAC0.MA2", "Map\\LAI0.MA2", "Map\\LAI1.MA2"};

struct Spot {
    int map, c, r;
    auto operator<=>(const Spot&) const = default;
};

// Where a way leads: the map and the hero's tile. Every way is stepped on.
struct Way {
    int event;
    Spot to;
};

const Way WAYS[] = {
    {236, {LA0, 98, 189}},   {133, {LA1, 105, 24}},   {234, {LA1, 44, 227}},
    {237, {LA1, 16, 105}},   {208, {LA2, 23, 160}},   {235, {LA2, 62, 23}},
    {209, {WALLS, 84, 231}}, {206, {WALLS, 104, 63}}, {207, {CITY, 24, 209}},
    {159, {CITY, 34, 53}},   {199, {CITY, 52, 33}},   {204, {CITY, 45, 46}},
    {141, {HALLS, 98, 29}},  {142, {HALLS, 93, 24}},  {143, {HALLS, 87, 40}},
    {144, {HALLS, 82, 35}},  {155, {HALLS, 98, 33}},  {161, {HALLS, 91, 40}},
    {151, {HALLS, 83, 22}},  {145, {HALLS, 32, 41}},  {153, {HALLS, 45, 38}},
    {154, {HALLS, 28, 55}},  {160, {HALLS, 35, 62}},  {202, {HALLS, 52, 45}},
    {205, {HALLS, 48, 57}},  {152, {HALLS, 67, 180}}, {156, {HALLS, 25, 122}},
    {158, {HALLS, 31, 130}}, {162, {HALLS, 34, 113}}, {157, {HALLS, 77, 98}},
    {140, {ROOMS, 28, 101}}, {201, {ROOMS, 42, 87}},  {198, {ROOMS, 85, 222}},
    {200, {ROOMS, 78, 219}}, {203, {ROOMS, 82, 223}}, {146, {ROOMS, 77, 84}},
    {147, {ROOMS, 89, 40}},  {148, {ROOMS, 71, 148}}, {149, {ROOMS, 31, 214}},
    {139, {ROOMS, 43, 30}},  {150, {ROOMS, 49, 48}},
};

// The cells that turn the hero back or take him out of the region, by the
// steps they do it at; the scenes' cells are handled by the scenes.
bool Shut(int event, int step) {
    switch (event) {
        case 28:
            return step <= 21;
        case 134:
            return true;
        case 139:
            return step <= 21;
        case 150:
            return step <= 21;
        case 206:
            return step >= 21 && step <= 23;
        case 233:
        case 238:
            return true;
        case 56:
            return step == 20;
        default:
            return false;
    }
}

// Each step's scene: its cells, and where the hero is when it has played.
struct Scene {
    int step;
    int event;
    bool examined;
    Spot after;
};

const Scene SCENES[] = {
    {20, 56, false, {CITY, 24, 209}},    // the gate knight
    {21, 150, false, {ROOMS, 49, 48}},   // the reward
    {22, 25, true, {HALLS, 77, 98}},     // the poacher chief's letter
    {23, 206, false, {WALLS, 104, 63}},  // out of the gate
    {24, 233, false, {LA2, 23, 160}},    // the road to Geris
};

const int FRONT[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

class LaconiaMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!layers_.Load(work_ / "data", FILES, MAPS)) GTEST_SKIP() << "no vorn-mkdata";
    }

    int Cell(int layer, int m, int c, int r) { return layers_.Cell(layer, m, c, r); }
    static const Way* Way_Of(int event) {
        for (const Way& w : WAYS)
            if (w.event == event) return &w;
        return nullptr;
    }

    struct Reach {
        std::set<Spot> spots;
        std::set<int> examined;
        std::set<int> stepped;
    };
    // Every spot the hero reaches at a step from a spot, and the events he
    // steps on or examines there, through the ways open at that step.
    Reach Walk(Spot from, int step) {
        Reach out;
        std::deque<Spot> todo{from};
        out.spots.insert(from);
        auto arrive = [&](Spot s) {
            if (out.spots.insert(s).second) todo.push_back(s);
        };
        while (!todo.empty()) {
            const Spot s = todo.front();
            todo.pop_front();
            for (int f = 0; f < 4; ++f) {
                if (int fe = Cell(EVENT, s.map, s.c + FRONT[f][0], s.r + FRONT[f][1]))
                    out.examined.insert(fe);
                const Spot n{s.map, s.c + STEP[f][0], s.r + STEP[f][1]};
                if (Cell(WALL, n.map, n.c, n.r)) continue;
                const int e = Cell(EVENT, n.map, n.c, n.r);
                if (e && Cell(SPRITE, n.map, n.c, n.r)) continue;  // an actor stands there
                if (e) {
                    out.stepped.insert(e);
                    if (Shut(e, step)) continue;
                    if (const Way* w = Way_Of(e)) {
                        arrive(w->to);
                        continue;
                    }
                }
                arrive(n);
            }
        }
        return out;
    }
    // The fewest steps on one map from a spot onto a cell of an event.
    int Steps_To(Spot from, int event) {
        std::map<Spot, int> seen{{from, 0}};
        std::deque<Spot> todo{from};
        while (!todo.empty()) {
            const Spot s = todo.front();
            todo.pop_front();
            for (const auto& d : STEP) {
                const Spot n{s.map, s.c + d[0], s.r + d[1]};
                if (Cell(WALL, n.map, n.c, n.r) || seen.count(n)) continue;
                seen[n] = seen[s] + 1;
                const int e = Cell(EVENT, n.map, n.c, n.r);
                if (e == event) return seen[n];
                if (!e) todo.push_back(n);
            }
        }
        return -1;
    }

    vorn_test::TempDir work_;
    vorn_test::DemoLayers layers_;
};

TEST_F(LaconiaMaps, EachSceneIsInReachAtItsStepAndEveryTriggerAtSomeStep) {
    std::set<int> reached;
    Spot at{LA0, 23, 50};
    for (const Scene& scene : SCENES) {
        const Reach reach = Walk(at, scene.step);
        reached.insert(reach.stepped.begin(), reach.stepped.end());
        reached.insert(reach.examined.begin(), reach.examined.end());
        EXPECT_TRUE(scene.examined ? reach.examined.count(scene.event)
                                   : reach.stepped.count(scene.event))
            << "the scene of step " << scene.step;
        // The gate knight stands across the whole approach to the city.
        if (scene.step == 20) {
            EXPECT_FALSE(reach.spots.count({CITY, 24, 209}));
        }
        // The prison stays shut until the guard falls asleep.
        if (scene.step <= 21) {
            EXPECT_FALSE(reach.spots.count({HALLS, 77, 98})) << scene.step;
        }
        at = scene.after;
    }
    for (int m = 0; m < MAPS; ++m)
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const int e = Cell(EVENT, m, c, r);
                if (e) {
                    EXPECT_TRUE(reached.count(e)) << "event " << e << " on " << FILES[m];
                }
            }
}

// The encounter list is set at the gate and at the arrival from Seasite:
// the road's stretches the story takes stay under the shortest count a
// random battle can roll (30 steps).
TEST_F(LaconiaMaps, TheStorysWalksThroughTheWildsStayShort) {
    const int south = Steps_To({WALLS, 104, 63}, 234) + Steps_To({LA1, 44, 227}, 208) +
                      Steps_To({LA2, 23, 160}, 233);
    EXPECT_GT(south, 0);
    EXPECT_LT(south, 30);
    const int from_seasite = Steps_To({LA0, 23, 50}, 133) + Steps_To({LA1, 105, 24}, 209);
    EXPECT_GT(from_seasite, 0);
    EXPECT_LT(from_seasite, 30);
}

}  // namespace
