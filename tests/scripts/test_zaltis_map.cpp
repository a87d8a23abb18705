// Zaltis's eleven maps as the demo data builds them, walked through the
// story: at each step the scene's cells are in reach through the doors,
// exits and plain edges the handlers take, past the ways the story still
// keeps shut; the walks the story asks for on the plain stay short enough
// that the first random battle cannot fall inside them; and every trigger
// cell and actor of every map is reached at some step.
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

enum MapId { NON, JALS, NW_0, NW_1, NW_2, NW_3, NW_5, NW3, NW4, MW_01, MW_02, MAPS };
const char* const FILES[MAPS] = {
    "Map\\NON.MA2",  "Map\\JALS.MA2",  "Map\\NW-0.MA2",  "Map\\NW-1.MA2",
    "Map\\NW-2.MA2", "Map\\NW-3.MA2",  "Map\\NW-5.MA2",  "Map\\NW3.MA2",
    "Map\\NW4.MA2",  "Map\\MW-01.MA2", "Map\\MW-02.MA2",
};

struct Spot {
    int map, c, r;
    auto operator<=>(const Spot&) const = default;
};

struct Way {
    int event;
    Spot to;
    bool examined;  // a door: the cell in front, else stepped on
};

// Where each way of the handlers leads.
const Way WAYS[] = {
    {202, {NW_1, 19, 120}, false}, {204, {NW_0, 41, 230}, false},  {207, {NW_3, 85, 232}, false},
    {210, {JALS, 62, 91}, true},   {211, {JALS, 72, 45}, true},    {212, {JALS, 59, 142}, true},
    {213, {JALS, 24, 91}, true},   {218, {JALS, 31, 180}, true},   {219, {JALS, 31, 136}, true},
    {222, {JALS, 71, 90}, true},   {223, {JALS, 23, 40}, true},    {214, {NON, 36, 155}, false},
    {215, {NON, 48, 155}, false},  {216, {NON, 61, 180}, false},   {217, {NON, 41, 190}, false},
    {220, {JALS, 59, 138}, false}, {221, {JALS, 64, 133}, false},  {224, {JALS, 58, 37}, false},
    {225, {JALS, 61, 32}, false},  {201, {NON, 85, 186}, false},   {203, {NON, 110, 57}, false},
    {206, {NON, 17, 146}, false},  {176, {NW3, 108, 47}, false},   {177, {NW3, 108, 93}, false},
    {178, {NW_5, 18, 153}, false}, {179, {NW_5, 18, 203}, false},  {195, {NW_1, 107, 168}, false},
    {196, {NW3, 17, 172}, false},  {197, {NW_1, 93, 48}, false},   {198, {NW_2, 18, 217}, false},
    {199, {NW_0, 98, 125}, false}, {200, {NW_2, 21, 106}, false},  {182, {NW_2, 112, 141}, false},
    {208, {NW_0, 21, 114}, false}, {209, {NW_3, 112, 171}, false}, {180, {MW_01, 111, 222}, false},
    {181, {MW_02, 16, 67}, false}, {183, {MW_01, 17, 170}, false}, {171, {NW4, 73, 232}, false},
    {172, {NW_0, 52, 25}, false},
};

// The cells that turn the hero back or take him out of the region.
bool Stops(int event, int step, bool heard) {
    switch (event) {
        case 202:
        case 204:
        case 207:
            return step == 42 || step == 43 || (step == 54 && !heard);
        case 46:   // the locked gate
        case 170:  // to Echion
        case 173:  // to Ensier, shut until the bird
        case 205:  // to San
            return true;
        default:
            return false;
    }
}

const int FRONT[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

class ZaltisMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!layers_.Load(work_ / "data", FILES, MAPS)) GTEST_SKIP() << "no vorn-mkdata";
    }

    int Cell(int layer, int m, int c, int r) { return layers_.Cell(layer, m, c, r); }
    static const Way* Way_Of(int event, bool examined) {
        for (const Way& w : WAYS)
            if (w.event == event && w.examined == examined) return &w;
        return nullptr;
    }

    // The fewest steps to every spot the hero reaches from a spot at a step,
    // and to every event he steps on or examines there.
    struct Reach {
        std::map<Spot, int> spots;
        std::map<int, int> examined, stepped;
        bool Examined(int e) const { return examined.count(e) != 0; }
        bool Stepped(int e) const { return stepped.count(e) != 0; }
    };
    Reach Walk(Spot from, int step, bool heard = false) {
        Reach out;
        std::deque<Spot> todo{from};
        out.spots[from] = 0;
        auto arrive = [&](Spot s, int d) {
            if (out.spots.emplace(s, d).second) todo.push_back(s);
        };
        auto note = [](std::map<int, int>& seen, int e, int d) {
            if (!seen.count(e) || seen[e] > d) seen[e] = d;
        };
        while (!todo.empty()) {
            const Spot s = todo.front();
            todo.pop_front();
            const int d = out.spots[s];
            for (int f = 0; f < 4; ++f) {
                const int fe = Cell(EVENT, s.map, s.c + FRONT[f][0], s.r + FRONT[f][1]);
                if (fe) {
                    note(out.examined, fe, d);
                    if (const Way* w = Way_Of(fe, true)) arrive(w->to, d);
                }
                const Spot n{s.map, s.c + STEP[f][0], s.r + STEP[f][1]};
                if (Cell(WALL, n.map, n.c, n.r)) continue;
                const int e = Cell(EVENT, n.map, n.c, n.r);
                if (e) {
                    note(out.stepped, e, d + 1);
                    if (Stops(e, step, heard)) continue;
                    if (const Way* w = Way_Of(e, false)) {
                        arrive(w->to, d + 1);
                        continue;
                    }
                }
                arrive(n, d + 1);
            }
        }
        return out;
    }
    static bool Any_Plain(const Reach& reach) {
        for (const auto& [spot, d] : reach.spots)
            if (spot.map >= NW_0) return true;
        return false;
    }

    vorn_test::TempDir work_;
    vorn_test::DemoLayers layers_;
};

// The first random battle comes 30 steps at the soonest after a list is set.
constexpr int QUIET_STEPS = 30;

TEST_F(ZaltisMaps, EachSceneIsInReachAtItsStepAndEveryTriggerAtSomeStep) {
    std::set<int> reached;
    auto keep = [&](const Reach& reach) {
        for (const auto& [e, d] : reach.examined) reached.insert(e);
        for (const auto& [e, d] : reach.stepped) reached.insert(e);
    };

    // 41: in from San, whose way sets the plain's list; into the village.
    Reach reach = Walk({NW_3, 24, 171}, 41);
    keep(reach);
    ASSERT_TRUE(reach.Stepped(206));
    EXPECT_LT(reach.stepped[206], QUIET_STEPS);

    // 42: both townspeople of the threads, with every way out shut.
    reach = Walk({NON, 17, 146}, 42);
    keep(reach);
    EXPECT_TRUE(reach.Examined(53)) << "the maid who knows of the gypsies";
    EXPECT_TRUE(reach.Examined(24)) << "the maid with the pet";
    EXPECT_TRUE(reach.Stepped(202) && reach.Stepped(204) && reach.Stepped(207));
    EXPECT_FALSE(Any_Plain(reach)) << "out of the village at 42";

    // 44 and 45: out by the north road (the list set two cells back), up to
    // the Love tree, the armed Romi and down again.
    reach = Walk({NW_0, 43, 228}, 44);
    keep(reach);
    ASSERT_TRUE(reach.Examined(23));
    const int to_romi = 2 + reach.examined[23];
    reach = Walk({NW4, 78, 227}, 45);
    keep(reach);
    ASSERT_TRUE(reach.Stepped(172));
    const int down_from_the_tree = to_romi + reach.stepped[172];
    EXPECT_LT(down_from_the_tree, QUIET_STEPS);

    // 47: after the second camp back down to the village on the same list,
    // then out by the north road again (a new list) over the far north-east
    // to the cattle village.
    reach = Walk({NW_0, 56, 29}, 47);
    keep(reach);
    ASSERT_TRUE(reach.Stepped(201));
    EXPECT_LT(down_from_the_tree + reach.stepped[201], QUIET_STEPS);
    reach = Walk({NW_0, 41, 230}, 47);
    keep(reach);
    ASSERT_TRUE(reach.Stepped(170));
    EXPECT_LT(reach.stepped[170], QUIET_STEPS) << "the way to the cattle village";

    // 54: back from the cattle village, into Zaltis, both threads heard
    // again, out and on to the pet.
    reach = Walk({NW3, 51, 158}, 54);
    keep(reach);
    ASSERT_TRUE(reach.Stepped(201));
    EXPECT_LT(reach.stepped[201], QUIET_STEPS);
    reach = Walk({NON, 85, 186}, 54);
    keep(reach);
    EXPECT_TRUE(reach.Examined(42)) << "Romi at home";
    EXPECT_TRUE(reach.Examined(24));
    EXPECT_FALSE(Any_Plain(reach)) << "out of the village before both are heard";
    reach = Walk({NON, 85, 186}, 54, true);
    keep(reach);
    EXPECT_TRUE(reach.Stepped(174) || reach.Stepped(175)) << "the pet";

    // 55: from the pet scene's end, out by the east road to the bird and the
    // road to Ensier.
    reach = Walk({NON, 50, 161}, 55);
    keep(reach);
    EXPECT_TRUE(reach.Stepped(202));
    reach = Walk({NW_1, 19, 120}, 55);
    keep(reach);
    ASSERT_TRUE(reach.Examined(100));
    ASSERT_TRUE(reach.Stepped(173));
    EXPECT_LT(reach.stepped[173], QUIET_STEPS);

    // The rest of the plain, the way toward Echion and the way to San.
    for (Spot from : {Spot{NW_0, 98, 125}, Spot{MW_02, 16, 67}, Spot{NW_1, 45, 236}})
        keep(Walk(from, 60));

    for (int m = 0; m < MAPS; ++m)
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const int e = Cell(EVENT, m, c, r);
                if (e) {
                    EXPECT_TRUE(reached.count(e)) << "event " << e << " on " << FILES[m];
                }
            }
}

}  // namespace
