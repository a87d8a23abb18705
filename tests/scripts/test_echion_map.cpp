// Echion's and Hosest's maps as the demo data builds them, walked through
// their doors, exits and transfers: each scene of the two regions is in
// reach at its step from where the story brings the party, every trigger
// cell is reached at some step, and every way out of a wild map lies a
// short walk from each place where the hero arrives on it, so that no walk
// the story requires crosses an encounter area for long.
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

enum { MOK, MOKI, MW0, MW2, MW3, MW5, MW6, MW7, MW8, HOSU, JS, JW, JSI, MAPS };
const char* const FILES[MAPS] = {
    "Map\\MOK.MA2", "Map\\MOKI.MA2", "Map\\MW-0.MA2", "Map\\MW2.MA2", "Map\\MW3.MA2",
    "Map\\MW5.MA2", "Map\\MW6.MA2",  "Map\\MW7.MA2",  "Map\\MW8.MA2", "Map\\HOSU.MA2",
    "Map\\JS.MA2",  "Map\\JW.MA2",   "Map\\JSI.MA2",
};
constexpr int ECHION = 7;
constexpr int HOSEST = 10;
int Region(int map) { return map >= JS ? HOSEST : ECHION; }

struct Spot {
    int map, c, r;
    auto operator<=>(const Spot&) const = default;
};

struct Way {
    int region, event;
    Spot to;        // map -1: out of both regions
    bool examined;  // a door: the cell in front, else stepped on
    int facing;     // the facing an examined way needs, -1 any
};

// clang-format off
const Way WAYS[] = {
    {ECHION, 172, {MW2, 104, 229}, false, -1}, {ECHION, 174, {MW2, 104, 229}, false, -1},
    {ECHION, 173, {MW3, 71, 228}, false, -1},  {ECHION, 175, {MW3, 71, 228}, false, -1},
    {ECHION, 176, {MW5, 109, 92}, false, -1},  {ECHION, 177, {MW2, 27, 224}, false, -1},
    {ECHION, 178, {MOK, 25, 122}, false, -1},  {ECHION, 179, {MW5, 110, 167}, false, -1},
    {ECHION, 180, {HOSU, 33, 208}, false, -1}, {ECHION, 181, {MW5, 17, 54}, false, -1},
    {ECHION, 182, {MOKI, 61, 114}, true, -1},  {ECHION, 184, {MOKI, 67, 52}, true, -1},
    {ECHION, 186, {MOKI, 35, 42}, true, -1},   {ECHION, 188, {MOKI, 80, 55}, true, -1},
    {ECHION, 190, {MOKI, 26, 149}, true, -1},  {ECHION, 191, {MOKI, 67, 40}, true, -1},
    {ECHION, 192, {MOKI, 32, 193}, true, -1},  {ECHION, 193, {MOKI, 83, 50}, true, -1},
    {ECHION, 194, {MOKI, 25, 72}, true, -1},   {ECHION, 195, {MOKI, 63, 106}, true, -1},
    {ECHION, 196, {MOKI, 31, 116}, true, -1},  {ECHION, 197, {MOKI, 58, 107}, true, -1},
    {ECHION, 183, {MOK, 73, 120}, false, -1},  {ECHION, 185, {MOK, 70, 147}, false, -1},
    {ECHION, 187, {MOK, 58, 123}, false, -1},  {ECHION, 189, {MOK, 78, 149}, false, -1},
    {ECHION, 210, {MW6, 17, 46}, false, -1},   {ECHION, 211, {MOK, 111, 186}, false, -1},
    {ECHION, 212, {MW0, 19, 88}, false, -1},   {ECHION, 213, {MW6, 112, 29}, false, -1},
    {ECHION, 214, {MW7, 27, 22}, false, -1},   {ECHION, 215, {MOK, 17, 196}, false, -1},
    {ECHION, 216, {MW0, 17, 194}, false, -1},  {ECHION, 217, {MW7, 112, 93}, false, -1},
    {ECHION, 218, {MW8, 81, 230}, false, -1},  {ECHION, 219, {MW0, 109, 192}, false, -1},
    {ECHION, 220, {JW, 39, 82}, false, -1},    {ECHION, 171, {-1, 0, 0}, false, -1},
    {HOSEST, 170, {MW8, 112, 39}, false, -1},  {HOSEST, 171, {JW, 29, 182}, false, -1},
    {HOSEST, 172, {JW, 74, 49}, false, -1},    {HOSEST, 173, {JS, 83, 80}, false, -1},
    {HOSEST, 174, {JW, 93, 144}, false, -1},   {HOSEST, 175, {JSI, 82, 119}, true, 0},
    {HOSEST, 176, {JS, 65, 92}, false, -1},    {HOSEST, 177, {JSI, 49, 92}, true, -1},
    {HOSEST, 178, {JS, 61, 108}, false, -1},   {HOSEST, 179, {JSI, 47, 138}, true, -1},
    {HOSEST, 180, {JS, 57, 110}, false, -1},   {HOSEST, 210, {-1, 0, 0}, false, -1},
};
// clang-format on

// Where else the hero arrives: from Zaltis, and by the travel menu.
const Spot OTHER_ARRIVALS[] = {{MW3, 25, 36}, {MW5, 102, 153}, {JW, 88, 147}};

// The cells that turn the hero back, by the steps they do it at.
bool Shut(int region, int event, int step) {
    if (region == HOSEST) return event == 170 && step < 45;
    switch (event) {
        case 40:
            return true;
        case 210:
        case 214:
            return step == 40 || step == 53;  // at 40 the quarrel's scene ends in a camp
        case 179:
            return step == 53;
        default:
            return false;
    }
}

const int FRONT[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

class EchionMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!layers_.Load(work_ / "data", FILES, MAPS)) GTEST_SKIP() << "no vorn-mkdata";
    }

    int Cell(int layer, int m, int c, int r) { return layers_.Cell(layer, m, c, r); }
    static const Way* Way_Of(int region, int event, bool examined) {
        for (const Way& w : WAYS)
            if (w.region == region && w.event == event && w.examined == examined) return &w;
        return nullptr;
    }

    struct Reach {
        std::set<Spot> spots;
        std::set<std::tuple<int, int, int>> examined;  // region, event, facing
        std::set<std::pair<int, int>> stepped;         // region, event
    };
    // Every spot the hero reaches at a step, through the ways.
    Reach Walk(Spot from, int step) {
        Reach out;
        std::deque<Spot> todo{from};
        out.spots.insert(from);
        auto arrive = [&](Spot s) {
            if (s.map >= 0 && out.spots.insert(s).second) todo.push_back(s);
        };
        while (!todo.empty()) {
            const Spot s = todo.front();
            todo.pop_front();
            const int region = Region(s.map);
            for (int f = 0; f < 4; ++f) {
                const int fe = Cell(EVENT, s.map, s.c + FRONT[f][0], s.r + FRONT[f][1]);
                if (fe) {
                    out.examined.insert({region, fe, f});
                    const Way* w = Way_Of(region, fe, true);
                    if (w && (w->facing < 0 || w->facing == f)) arrive(w->to);
                }
                const Spot n{s.map, s.c + STEP[f][0], s.r + STEP[f][1]};
                if (Cell(WALL, n.map, n.c, n.r)) continue;
                const int e = Cell(EVENT, n.map, n.c, n.r);
                if (e) {
                    out.stepped.insert({region, e});
                    if (Shut(region, e, step)) continue;
                    if (const Way* w = Way_Of(region, e, false)) {
                        arrive(w->to);
                        continue;
                    }
                }
                arrive(n);
            }
        }
        return out;
    }
    // The fewest steps from a spot to every cell it reaches without leaving
    // its map; a walk ends on the first trigger cell it steps on.
    std::map<std::pair<int, int>, int> Cell_Distances(Spot from) {
        std::map<std::pair<int, int>, int> seen{{{from.c, from.r}, 0}};
        std::deque<Spot> todo{from};
        while (!todo.empty()) {
            const Spot s = todo.front();
            todo.pop_front();
            const int d = seen[{s.c, s.r}];
            for (const auto& st : STEP) {
                const int c = s.c + st[0], r = s.r + st[1];
                if (Cell(WALL, s.map, c, r) || seen.count({c, r})) continue;
                seen[{c, r}] = d + 1;
                if (!Cell(EVENT, s.map, c, r)) todo.push_back({s.map, c, r});
            }
        }
        return seen;
    }
    // The fewest steps from a spot to a cell of each event of its map.
    std::map<int, int> Distances(Spot from) {
        std::map<int, int> nearest;
        for (const auto& [cell, d] : Cell_Distances(from)) {
            const int e = Cell(EVENT, from.map, cell.first, cell.second);
            if (e && (!nearest.count(e) || nearest[e] > d)) nearest[e] = d;
        }
        return nearest;
    }
    // The fewest steps from a spot onto a cell of one event (whose handler
    // lets the hero stay) and on from there to a cell of another.
    int Via(Spot from, int first, int then) {
        int best = MAP_ROWS * MAP_COLUMNS;
        for (const auto& [cell, d] : Cell_Distances(from)) {
            if (Cell(EVENT, from.map, cell.first, cell.second) != first) continue;
            const std::map<int, int> on = Distances({from.map, cell.first, cell.second});
            if (on.count(then)) best = std::min(best, d + on.at(then));
        }
        return best;
    }

    vorn_test::TempDir work_;
    vorn_test::DemoLayers layers_;
};

TEST_F(EchionMaps, EachSceneIsInReachAtItsStep) {
    // Step 40, in from Zaltis: the wife, the herder and both ways out.
    Reach r = Walk({MW3, 25, 36}, 40);
    EXPECT_TRUE(r.stepped.count({ECHION, 210}) && r.stepped.count({ECHION, 214}));
    bool wife = false, herder = false;
    for (const auto& [region, e, f] : r.examined) {
        wife = wife || (region == ECHION && e == 25);
        herder = herder || (region == ECHION && e == 32);
    }
    EXPECT_TRUE(wife);
    EXPECT_TRUE(herder);
    EXPECT_FALSE(r.spots.count({MW6, 17, 46})) << "out before the quarrel's scene";

    // After the first camp: the lake road's camp (218), the camp of step 49
    // (221) and the way on to Hosest.
    r = Walk({MW6, 18, 47}, 47);
    EXPECT_TRUE(r.stepped.count({ECHION, 218}));
    EXPECT_TRUE(r.stepped.count({ECHION, 221}));
    EXPECT_TRUE(r.stepped.count({ECHION, 220}));

    // Hosest at step 51: the fortune teller in her tent, entered facing up-left.
    r = Walk({JW, 39, 82}, 51);
    EXPECT_TRUE(r.examined.count({HOSEST, 21, 0}) || r.examined.count({HOSEST, 21, 1}) ||
                r.examined.count({HOSEST, 21, 2}) || r.examined.count({HOSEST, 21, 3}));
    EXPECT_TRUE(r.stepped.count({HOSEST, 23}) || r.stepped.count({HOSEST, 24}) ||
                r.stepped.count({HOSEST, 25}));
    EXPECT_TRUE(r.stepped.count({HOSEST, 210})) << "the cave";
    EXPECT_TRUE(r.stepped.count({HOSEST, 170})) << "back to Echion";

    // Step 53, back in the village: the landowner from up-left or down-left.
    r = Walk({MOK, 25, 122}, 53);
    EXPECT_TRUE(r.examined.count({ECHION, 12, 0}) || r.examined.count({ECHION, 12, 3}));
    EXPECT_FALSE(r.spots.count({MW5, 110, 167})) << "the west way is shut at 53";
}

TEST_F(EchionMaps, EveryTriggerIsReachedAtSomeStep) {
    std::set<std::pair<int, int>> reached;
    for (int step : {40, 45, 53, 55}) {
        const Reach r = Walk({MW3, 25, 36}, step);
        reached.insert(r.stepped.begin(), r.stepped.end());
        for (const auto& [region, e, f] : r.examined) reached.insert({region, e});
    }
    for (int m = 0; m < MAPS; ++m)
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const int e = Cell(EVENT, m, c, r);
                if (e) {
                    EXPECT_TRUE(reached.count({Region(m), e})) << e << " on " << FILES[m];
                }
            }
}

TEST_F(EchionMaps, EveryWayOutOfAWildMapIsAShortWalkFromEachArrival) {
    std::vector<Spot> arrivals(std::begin(OTHER_ARRIVALS), std::end(OTHER_ARRIVALS));
    for (const Way& w : WAYS)
        if (w.to.map >= 0) arrivals.push_back(w.to);
    for (const Spot& a : arrivals) {
        const bool wild = (a.map >= MW0 && a.map <= HOSU) || a.map == JW;
        if (!wild) continue;
        std::set<int> exits;
        for (const Way& w : WAYS)
            if (w.region == Region(a.map) && !w.examined) exits.insert(w.event);
        exits.insert(221);
        const std::map<int, int> nearest = Distances(a);
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const int e = Cell(EVENT, a.map, c, r);
                if (!e || !exits.count(e) || Cell(SPRITE, a.map, c, r)) continue;
                ASSERT_TRUE(nearest.count(e)) << e << " from " << a.c << ", " << a.r;
                EXPECT_LT(nearest.at(e), 30)
                    << e << " from " << a.c << ", " << a.r << " on " << FILES[a.map];
            }
    }
}

// The first random battle comes 30 steps at the soonest after a list is set,
// and only the exits into the village, Zaltis and Hosest set one: the walks
// the story chains over the wilds between them stay shorter.
TEST_F(EchionMaps, TheLakeRoadsCampsAndTheWaysOnAreCrossedBeforeABattleCanCome) {
    constexpr int QUIET_STEPS = 30;
    // Step 47, out by the east way: over the open wilds down to the lake
    // road's camp (two steps up from the arrival), back up to the camp of
    // step 49 on the open wilds, and down the lake road to Hosest.
    const int to_hosest = Distances({MW7, 27, 22})[216] + Distances({MW0, 17, 194})[218] +
                          Distances({MW8, 83, 228})[219] + Via({MW0, 109, 192}, 221, 218) +
                          Distances({MW8, 81, 230})[220];
    EXPECT_LT(to_hosest, QUIET_STEPS);
    // Step 53, in from Hosest: up the lake road and over the open wilds to
    // the east wilds' way into the village.
    const int to_the_village = Distances({MW8, 112, 39})[219] + Distances({MW0, 109, 192})[217] +
                               Distances({MW7, 112, 93})[215];
    EXPECT_LT(to_the_village, QUIET_STEPS);
}

}  // namespace
