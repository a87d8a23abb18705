// San's seven maps as the demo data builds them, walked cell by cell
// through the exits the handlers take: the camp's quiet is reached within
// the first encounter count from both roads in, the way in from Geris
// cannot pass Hagen's trigger, leaving the camp always crosses a row that
// sets the wild ground again, and the scenes' placements stand free.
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

enum MapId { CAMP, ROAD, FOREST, PLAIN, PASS, RAVINE, HOLLOW, MAP_COUNT };

const char* const FILES[MAP_COUNT] = {
    "Map\\SAN.MA2",  "Map\\SANR.MA2",  "Map\\SAN1.MA2", "Map\\SAN0.MA2",
    "Map\\SAN3.MA2", "Map\\SANR1.MA2", "Map\\SAN2.MA2",
};

struct Spot {
    int map, c, r;
    auto operator<=>(const Spot&) const = default;
};

// The exits the handlers take, by event: the map and the hero's tile. The
// tents' doors are examined; every other way is stepped on.
const std::map<int, Spot> EXITS = {
    {178, {CAMP, 59, 156}},   {179, {CAMP, 89, 40}},    {180, {CAMP, 66, 149}},
    {182, {CAMP, 70, 159}},   {183, {CAMP, 31, 38}},    {207, {PASS, 101, 224}},
    {208, {PLAIN, 23, 140}},  {209, {CAMP, 106, 93}},   {210, {PASS, 24, 29}},
    {211, {CAMP, 88, 229}},   {212, {HOLLOW, 27, 32}},  {213, {CAMP, 20, 101}},
    {214, {RAVINE, 70, 223}}, {215, {FOREST, 99, 22}},  {216, {CAMP, 37, 216}},
    {217, {ROAD, 96, 23}},    {218, {FOREST, 21, 216}},
};
// Out of the region: to Geris and to Zaltis.
const std::set<int> TRANSFERS = {206, 219};

const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

class SanMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!layers_.Load(work_ / "data", FILES, MAP_COUNT)) GTEST_SKIP() << "no vorn-mkdata";
    }

    int Cell(int layer, int m, int c, int r) { return layers_.Cell(layer, m, c, r); }

    // Steps from a start to every cell the hero can stand on, through the
    // stepped-on exits (the tents' doors are left out), never onto a cell
    // whose event is barred. Transfers end a walk.
    std::map<Spot, int> Walk(Spot start, const std::set<int>& barred) {
        std::map<Spot, int> steps{{start, 0}};
        std::deque<Spot> todo{start};
        while (!todo.empty()) {
            const Spot at = todo.front();
            todo.pop_front();
            for (const auto& d : STEP) {
                Spot next{at.map, at.c + d[0], at.r + d[1]};
                if (Cell(WALL, next.map, next.c, next.r)) continue;
                const int e = Cell(EVENT, next.map, next.c, next.r);
                if (barred.count(e)) continue;
                if (steps.count(next)) continue;
                steps[next] = steps[at] + 1;
                if (TRANSFERS.count(e)) continue;
                const auto exit = EXITS.find(e);
                if (exit != EXITS.end() && !Cell(SPRITE, next.map, next.c, next.r) && e != 179 &&
                    e != 183) {
                    const Spot to = exit->second;
                    if (!steps.count(to)) {
                        steps[to] = steps[next];
                        todo.push_back(to);
                    }
                    continue;
                }
                todo.push_back(next);
            }
        }
        return steps;
    }
    int Nearest(const std::map<Spot, int>& steps, int event) {
        int best = -1;
        for (const auto& [spot, n] : steps)
            if (Cell(EVENT, spot.map, spot.c, spot.r) == event && (best < 0 || n < best)) best = n;
        return best;
    }

    vorn_test::TempDir work_;
    vorn_test::DemoLayers layers_;
};

// Both transfers into San set an encounter list; the camp's quiet comes
// before the shortest count the battle can roll.
TEST_F(SanMaps, TheCampsQuietComesWithinTheFirstEncounterCount) {
    const Spot arrivals[] = {{ROAD, 18, 93}, {PLAIN, 109, 198}};
    for (const Spot& from : arrivals) {
        const int steps = Nearest(Walk(from, {}), 222);
        EXPECT_GE(steps, 0) << from.map;
        EXPECT_LT(steps, 30) << from.map;
    }
}

TEST_F(SanMaps, TheWayInFromGerisPassesHagensTrigger) {
    const auto free_walk = Walk({ROAD, 18, 93}, {});
    EXPECT_GE(Nearest(free_walk, 18) + Nearest(free_walk, 19) + Nearest(free_walk, 20), 0);
    // Without the trigger row the heart of the camp stays out of reach.
    const auto barred = Walk({ROAD, 18, 93}, {18, 19, 20});
    EXPECT_FALSE(barred.count({CAMP, 84, 115}));
    EXPECT_FALSE(barred.count({CAMP, 68, 163}));
    EXPECT_TRUE(free_walk.count({CAMP, 84, 115}));
}

// Each way out of the camp's ground crosses a row that sets the wild
// ground's encounters again.
TEST_F(SanMaps, LeavingTheCampCrossesTheWildGroundsRow) {
    const auto barred = Walk({CAMP, 94, 163}, {223, 224, 225});
    for (int e : {208, 210, 212, 218}) EXPECT_LT(Nearest(barred, e), 0) << e;
    const auto free_walk = Walk({CAMP, 94, 163}, {});
    for (int e : {208, 210, 212, 218}) EXPECT_GE(Nearest(free_walk, e), 0) << e;
    // And the roads out of the region are reached from the camp.
    EXPECT_GE(Nearest(free_walk, 206), 0);
    EXPECT_GE(Nearest(free_walk, 219), 0);
}

// The cells where the scenes put the hero and his companions stand free.
TEST_F(SanMaps, TheScenesPlacementsStandFree) {
    const Spot spots[] = {
        {CAMP, 54, 201}, {CAMP, 52, 200}, {CAMP, 54, 202}, {CAMP, 68, 163}, {CAMP, 66, 162},
        {CAMP, 68, 164}, {CAMP, 84, 115}, {CAMP, 94, 163}, {CAMP, 51, 60},  {CAMP, 54, 58},
        {CAMP, 52, 60},  {CAMP, 67, 160}, {CAMP, 66, 159},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(Cell(WALL, s.map, s.c, s.r), 0) << s.c << ", " << s.r;
        EXPECT_EQ(Cell(SPRITE, s.map, s.c, s.r), 0) << s.c << ", " << s.r;
    }
}

}  // namespace
