// Ensier's maps as the demo data builds them, walked step by step of the
// story from where the party comes in: each step's scene is in reach at that
// step through the doors, stairs and exits the handlers take; the walks the
// story needs on the coast stay short of a random battle; and every trigger
// cell of the four maps is reached at some step.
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

enum { VILLAGE, INTERIORS, COAST, SHORE, MAPS };

struct Spot {
    int map, c, r;
    auto operator<=>(const Spot&) const = default;
};

// Where a way leads: the map and the hero's tile.
struct Way {
    int event;
    int map;  // the map the way's cell lies on
    Spot to;
    bool examined;  // a door or stairs: the cell in front, else stepped on
    int facing;     // the facing an examined way needs, -1 any
};

const Way WAYS[] = {
    // the village's doors, and the open porches of the shed and two houses
    {210, VILLAGE, {INTERIORS, 18, 31}, true, -1},
    {214, VILLAGE, {INTERIORS, 21, 24}, true, -1},
    {212, VILLAGE, {INTERIORS, 40, 31}, true, 0},
    {215, VILLAGE, {INTERIORS, 38, 31}, true, -1},
    {216, VILLAGE, {INTERIORS, 66, 35}, true, -1},
    {51, VILLAGE, {INTERIORS, 12, 67}, true, 0},
    {222, VILLAGE, {INTERIORS, 14, 71}, true, -1},
    {228, VILLAGE, {INTERIORS, 21, 72}, true, -1},
    {230, VILLAGE, {INTERIORS, 20, 171}, true, -1},
    {231, VILLAGE, {INTERIORS, 27, 172}, true, -1},
    {220, VILLAGE, {INTERIORS, 66, 73}, true, -1},
    {223, VILLAGE, {INTERIORS, 73, 70}, true, -1},
    {238, VILLAGE, {INTERIORS, 16, 111}, true, -1},
    {236, VILLAGE, {INTERIORS, 74, 147}, true, -1},
    {242, VILLAGE, {INTERIORS, 71, 110}, true, -1},
    {244, VILLAGE, {INTERIORS, 99, 110}, true, -1},
    // the stairs inside
    {218, INTERIORS, {INTERIORS, 104, 25}, true, 0},
    {219, INTERIORS, {INTERIORS, 65, 30}, true, -1},
    {224, INTERIORS, {INTERIORS, 37, 64}, true, -1},
    {227, INTERIORS, {INTERIORS, 38, 65}, true, 1},
    {225, INTERIORS, {INTERIORS, 12, 67}, true, 1},
    {234, INTERIORS, {INTERIORS, 51, 182}, true, -1},
    {237, INTERIORS, {INTERIORS, 52, 183}, true, 1},
    {235, INTERIORS, {INTERIORS, 18, 167}, true, 1},
    {226, INTERIORS, {INTERIORS, 100, 63}, true, -1},
    {236, INTERIORS, {INTERIORS, 74, 147}, true, -1},
    {240, INTERIORS, {INTERIORS, 43, 126}, true, 0},
    {241, INTERIORS, {INTERIORS, 21, 106}, true, 2},
    // the mats out of the houses
    {211, INTERIORS, {VILLAGE, 73, 74}, false, -1},
    {213, INTERIORS, {VILLAGE, 78, 71}, false, -1},
    {221, INTERIORS, {VILLAGE, 49, 68}, false, -1},
    {229, INTERIORS, {VILLAGE, 60, 69}, false, -1},
    {232, INTERIORS, {VILLAGE, 63, 58}, false, -1},
    {233, INTERIORS, {VILLAGE, 70, 59}, false, -1},
    {217, INTERIORS, {VILLAGE, 60, 107}, false, -1},
    {239, INTERIORS, {VILLAGE, 34, 87}, false, -1},
    {243, INTERIORS, {VILLAGE, 45, 136}, false, -1},
    {245, INTERIORS, {VILLAGE, 51, 130}, false, -1},
    // between the village and the coast, and along the coast
    {182, VILLAGE, {COAST, 21, 232}, false, -1},
    {181, COAST, {VILLAGE, 15, 46}, false, -1},
    {180, COAST, {SHORE, 100, 231}, false, -1},
    {179, SHORE, {COAST, 103, 22}, false, -1},
};

// The cells that turn the hero back or lead out of the region, by step.
bool Shut(int event, int step) {
    switch (event) {
        case 50:   // the locked boathouse
        case 174:  // on to Zaltis: out of the region
            return true;
        case 182:  // Rita holds the party back
            return step == 64;
        default:
            return false;
    }
}

// Each step's scene: its cells, the facings it is played from (empty: any,
// or stepped on), and where the hero is when it has played.
struct Scene {
    int step;
    int event;
    bool examined;
    std::vector<int> facings;
    Spot from, after;
};

const Scene SCENES[] = {
    {55, 181, false, {}, {COAST, 24, 231}, {VILLAGE, 15, 46}},              // the arrival
    {56, 30, true, {}, {VILLAGE, 15, 46}, {VILLAGE, 16, 55}},               // Namir walks by night
    {57, 46, false, {}, {VILLAGE, 16, 55}, {VILLAGE, 17, 48}},              // the night, and a camp
    {59, 35, true, {0, 1, 2, 3}, {VILLAGE, 17, 48}, {INTERIORS, 19, 108}},  // her story
    {60, 182, false, {}, {INTERIORS, 19, 108}, {COAST, 21, 232}},           // Namir joins
    {64, 43, true, {}, {COAST, 24, 231}, {INTERIORS, 100, 107}},            // the news
    {65, 182, false, {}, {INTERIORS, 100, 107}, {COAST, 80, 191}},          // the last camp
};

const int FRONT[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

class EnsierMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* files[MAPS] = {"Map\\he.MA2", "Map\\hei.MA2", "Map\\he1.MA2", "Map\\he0.MA2"};
        if (!layers_.Load(work_ / "data", files, MAPS)) GTEST_SKIP() << "no vorn-mkdata";
    }

    int Cell(int layer, int m, int c, int r) { return layers_.Cell(layer, m, c, r); }
    static const Way* Way_Of(int event, int map, bool examined) {
        for (const Way& w : WAYS)
            if (w.event == event && w.map == map && w.examined == examined) return &w;
        return nullptr;
    }

    // Every spot the hero reaches at a step from a spot, the steps it takes
    // on each map (counted afresh after each way), and the events he steps
    // on or examines there (with the facing).
    struct Reach {
        std::map<Spot, int> steps;
        std::set<std::pair<int, int>> examined;  // event, facing
        std::set<int> stepped;
    };
    Reach Walk(Spot from, int step) {
        Reach out;
        std::deque<Spot> todo{from};
        out.steps[from] = 0;
        auto arrive = [&](Spot s, int n) {
            if (out.steps.emplace(s, n).second) todo.push_back(s);
        };
        while (!todo.empty()) {
            const Spot s = todo.front();
            todo.pop_front();
            const int n = out.steps[s];
            for (int f = 0; f < 4; ++f) {
                const int fe = Cell(EVENT, s.map, s.c + FRONT[f][0], s.r + FRONT[f][1]);
                if (fe) {
                    out.examined.insert({fe, f});
                    const Way* w = Way_Of(fe, s.map, true);
                    if (w && (w->facing < 0 || w->facing == f)) arrive(w->to, 0);
                }
                const Spot next{s.map, s.c + STEP[f][0], s.r + STEP[f][1]};
                if (Cell(WALL, next.map, next.c, next.r)) continue;
                const int e = Cell(EVENT, next.map, next.c, next.r);
                if (e) {
                    out.stepped.insert(e);
                    if (Shut(e, step)) continue;
                    if (const Way* w = Way_Of(e, s.map, false)) {
                        arrive(w->to, 0);
                        continue;
                    }
                }
                arrive(next, n + 1);
            }
        }
        return out;
    }
    // The fewest steps on a map from a spot to an examined event or to a
    // stepped one, without leaving the map.
    int Steps_To(Spot from, int event, bool examined) {
        std::map<Spot, int> seen{{from, 0}};
        std::deque<Spot> todo{from};
        while (!todo.empty()) {
            const Spot s = todo.front();
            todo.pop_front();
            for (int f = 0; f < 4; ++f) {
                if (examined && Cell(EVENT, s.map, s.c + FRONT[f][0], s.r + FRONT[f][1]) == event)
                    return seen[s];
                const Spot next{s.map, s.c + STEP[f][0], s.r + STEP[f][1]};
                if (Cell(WALL, next.map, next.c, next.r) || seen.count(next)) continue;
                const int e = Cell(EVENT, next.map, next.c, next.r);
                if (!examined && e == event) return seen[s] + 1;
                if (e) continue;
                seen[next] = seen[s] + 1;
                todo.push_back(next);
            }
        }
        return -1;
    }

    vorn_test::TempDir work_;
    vorn_test::DemoLayers layers_;
};

TEST_F(EnsierMaps, EachSceneIsInReachAtItsStepAndEveryTriggerAtSomeStep) {
    std::map<int, std::set<int>> reached;  // by map
    std::set<std::pair<int, int>> examined_anywhere;
    for (const Scene& scene : SCENES) {
        const Reach reach = Walk(scene.from, scene.step);
        for (const auto& [s, n] : reach.steps) {
            for (int f = 0; f < 4; ++f) {
                const int e = Cell(EVENT, s.map, s.c + FRONT[f][0], s.r + FRONT[f][1]);
                if (e) reached[s.map].insert(e);
            }
            const int e = Cell(EVENT, s.map, s.c, s.r);
            if (e) reached[s.map].insert(e);
            for (int f = 0; f < 4; ++f) {
                const int ne = Cell(EVENT, s.map, s.c + STEP[f][0], s.r + STEP[f][1]);
                if (ne && !Cell(WALL, s.map, s.c + STEP[f][0], s.r + STEP[f][1]))
                    reached[s.map].insert(ne);
            }
        }
        examined_anywhere.insert(reach.examined.begin(), reach.examined.end());
        bool found = false;
        if (!scene.examined) {
            found = reach.stepped.count(scene.event) > 0;
        } else if (scene.facings.empty()) {
            for (int f = 0; f < 4; ++f) found = found || reach.examined.count({scene.event, f});
        } else {
            found = true;
            for (int f : scene.facings)
                EXPECT_TRUE(reach.examined.count({scene.event, f}))
                    << "the scene of step " << scene.step << " from facing " << f;
        }
        EXPECT_TRUE(found) << "the scene of step " << scene.step;
        EXPECT_TRUE(reach.steps.count(scene.after)) << "where step " << scene.step << " ends";
    }
    // The innkeeper from both sides of her counter.
    EXPECT_TRUE(examined_anywhere.count({40, 0}));
    EXPECT_TRUE(examined_anywhere.count({40, 1}));
    // Every trigger cell and actor of the four maps.
    for (int m = 0; m < MAPS; ++m)
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const int e = Cell(EVENT, m, c, r);
                if (e) {
                    EXPECT_TRUE(reached[m].count(e)) << "event " << e << " on map " << m;
                }
            }
}

// The coast's battles start after 30 steps at the least: from where the way
// out sets the list, the way back in and the carriage lie closer.
TEST_F(EnsierMaps, TheCoastsWaysOnLieWithinABattlesSteps) {
    struct Case {
        const char* what;
        Spot from;
        int event;
        bool examined;
    };
    const Case cases[] = {
        {"back in after Namir joins", {COAST, 21, 232}, 181, false},
        {"the carriage after Namir joins", {COAST, 21, 232}, 100, true},
        {"back in after the last camp", {COAST, 80, 191}, 181, false},
    };
    for (const Case& c : cases) {
        const int n = Steps_To(c.from, c.event, c.examined);
        EXPECT_GE(n, 0) << c.what;
        EXPECT_LT(n, 30) << c.what;
    }
}

}  // namespace
