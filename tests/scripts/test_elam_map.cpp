// Elam's two maps as the demo data builds them, walked from the new game's
// start step by step of the story: each step's scene is in reach at that
// step, through the doors, exits and zone cells the handlers take, past the
// cells that the story still keeps shut; and every trigger cell of both maps
// is reached at some step.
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

struct Spot {
    int map, c, r;
    auto operator<=>(const Spot&) const = default;
};

// Where a way leads: the map and the hero's tile.
struct Way {
    int event;
    Spot to;
    bool examined;  // a door or stairs: the cell in front, else stepped on
    int facing;     // the facing a examined way needs, -1 any
};

const Way WAYS[] = {
    {170, {1, 44, 75}, true, -1},   {171, {1, 52, 71}, true, -1},   {172, {1, 84, 85}, true, -1},
    {173, {1, 72, 79}, true, -1},   {174, {1, 80, 29}, true, -1},   {175, {1, 108, 77}, true, -1},
    {176, {1, 108, 121}, true, -1}, {177, {1, 114, 29}, true, -1},  {178, {1, 17, 76}, true, -1},
    {179, {1, 17, 120}, true, -1},  {180, {1, 42, 29}, true, -1},   {181, {1, 13, 30}, true, 1},
    {221, {1, 43, 22}, true, 2},    {203, {0, 116, 35}, false, -1}, {208, {0, 87, 172}, false, -1},
    {209, {0, 88, 171}, false, -1}, {210, {0, 65, 132}, false, -1}, {211, {0, 72, 129}, false, -1},
    {212, {0, 51, 136}, false, -1}, {213, {0, 43, 132}, false, -1}, {214, {0, 56, 127}, false, -1},
    {215, {0, 52, 123}, false, -1}, {216, {0, 48, 119}, false, -1}, {217, {0, 65, 162}, false, -1},
    {218, {0, 42, 161}, false, -1}, {219, {0, 47, 166}, false, -1}, {220, {0, 54, 169}, false, -1},
    {182, {0, 25, 74}, false, -1},  {183, {0, 24, 71}, false, -1},  {184, {0, 25, 70}, false, -1},
    {185, {0, 26, 69}, false, -1},  {186, {0, 27, 68}, false, -1},  {187, {0, 28, 67}, false, -1},
    {188, {0, 29, 66}, false, -1},  {222, {0, 84, 177}, false, -1}, {223, {0, 85, 176}, false, -1},
    {224, {0, 86, 175}, false, -1}, {225, {0, 87, 174}, false, -1}, {226, {0, 88, 173}, false, -1},
    {227, {0, 89, 172}, false, -1}, {228, {0, 90, 171}, false, -1}, {229, {0, 12, 19}, false, -1},
    {189, {0, 116, 36}, false, -1},
};

// The cells that turn the hero back, by the steps they do it at.
bool Shut(int event, int step) {
    switch (event) {
        case 26:
            return step <= 4;
        case 10:
        case 35:
            return step <= 3;
        case 31:
            return step == 6;
        case 70:
        case 71:
        case 72:
        case 73:
        case 74:
        case 75:
            return step == 6 || step == 7;
        case 58:
            return step >= 8;
        case 57:
            return true;  // out of the region
        default:
            return false;
    }
}

// Each step's scene: its cells, and where the hero is when it has played.
struct Scene {
    int step;
    std::vector<int> events;
    bool examined;
    int facing;  // -1 any
    Spot after;
};

const Scene SCENES[] = {
    {0, {3}, true, 1, {1, 19, 28}},    // Lubos's telescope
    {1, {1}, true, -1, {0, 52, 141}},  // Rogabel, by her round near the church
    {2, {34}, true, 2, {1, 81, 80}},   // the service
    {3, {9, 44}, false, -1, {0, 42, 133}},   {4, {11}, true, 1, {1, 44, 67}},  // the permit
    {5, {26}, false, -1, {0, 94, 169}},                                        // the gate
    {6, {41, 189}, false, -1, {0, 110, 23}}, {7, {50, 51, 52, 53, 54, 55}, false, -1, {0, 63, 62}},
};

const int FRONT[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

class ElamMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* files[2] = {"Map\\Elam0.MA2", "Map\\Elam1.MA2"};
        if (!layers_.Load(work_ / "data", files, 2)) GTEST_SKIP() << "no vorn-mkdata";
    }

    int Cell(int layer, int m, int c, int r) { return layers_.Cell(layer, m, c, r); }
    const Way* Way_Of(int event, bool examined) {
        for (const Way& w : WAYS)
            if (w.event == event && w.examined == examined) return &w;
        return nullptr;
    }

    // Every spot the hero reaches at a step from a spot, and the events he
    // steps on or examines there (with the facing), through the ways.
    struct Reach {
        std::set<Spot> spots;
        std::set<std::pair<int, int>> examined;  // event, facing
        std::set<int> stepped;
    };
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
                const int fe = Cell(EVENT, s.map, s.c + FRONT[f][0], s.r + FRONT[f][1]);
                if (fe) {
                    out.examined.insert({fe, f});
                    const Way* w = Way_Of(fe, true);
                    if (w && (w->facing < 0 || w->facing == f)) arrive(w->to);
                }
                const Spot n{s.map, s.c + STEP[f][0], s.r + STEP[f][1]};
                if (Cell(WALL, n.map, n.c, n.r)) continue;
                const int e = Cell(EVENT, n.map, n.c, n.r);
                if (e) {
                    out.stepped.insert(e);
                    if (Shut(e, step)) continue;
                    if (const Way* w = Way_Of(e, false)) {
                        arrive(w->to);
                        continue;
                    }
                }
                arrive(n);
            }
        }
        return out;
    }

    vorn_test::TempDir work_;
    vorn_test::DemoLayers layers_;
};

TEST_F(ElamMaps, EachSceneIsInReachAtItsStepAndEveryTriggerAtSomeStep) {
    std::set<int> reached;
    Spot at{0, 66, 133};
    for (int step = 0; step <= 8; ++step) {
        const Reach reach = Walk(at, step);
        reached.insert(reach.stepped.begin(), reach.stepped.end());
        for (const auto& [e, f] : reach.examined) reached.insert(e);
        if (step == 8) {
            EXPECT_TRUE(reach.stepped.count(57)) << "the road east";
            EXPECT_FALSE(reach.stepped.count(50)) << "the forest is shut behind the hero";
            break;
        }
        const Scene& scene = SCENES[step];
        bool found = false;
        for (int e : scene.events) {
            if (scene.examined)
                for (int f = 0; f < 4; ++f)
                    found = found || ((scene.facing < 0 || scene.facing == f) &&
                                      reach.examined.count({e, f}));
            else
                found = found || reach.stepped.count(e);
        }
        EXPECT_TRUE(found) << "the scene of step " << step;
        // The way the story opens next is still shut before this scene.
        if (step <= 4) {
            EXPECT_FALSE(reach.spots.count({0, 116, 35})) << "out at step " << step;
        }
        at = scene.after;
    }
    // Every trigger cell and actor of both maps.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const int e = Cell(EVENT, m, c, r);
                if (e) {
                    EXPECT_TRUE(reached.count(e)) << "event " << e << " on map " << m;
                }
            }
}

}  // namespace
