// The generated world carries the story. For each region, every handler is
// run on the maps vorn-mkdata wrote, at the steps where the region's scripts
// change what they do, and then:
// - every handler that acts has a cell on one of the region's maps that the
//   hero can use as the field loop lets him: a floor cell stood on, a wall,
//   door or actor faced in a facing the handler answers to, walking from
//   where the handlers put him on that map;
// - every cell a handler, transfer, the travel menu or the new game puts the
//   hero on is free and opens onto more than a few cells;
// - no handler returns to the field with the palette faded out (game over and
//   the ending aside);
// - no line is spoken on a black screen;
// - every walkable area of every map is closed by walls, so the hero never
//   reaches the map's edge.
// One data tree serves every case of the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "field/commands/command_fixture.h"
#include "field/map_layers.h"
#include "platform/display/palette.h"
#include "support/headless.h"
#include "scripts/event_table.h"
#include "support/region_runs.h"

namespace {

using vorn_test::RegionFiles;
using vorn_test::RegionMap;
using vorn_test::RegionRuns;

struct Region {
    int village;
    const char* name;  // its name list under data/names/
    int handlers;      // how many of its handlers do something
    // The steps at which its scripts (and those they call) change what they
    // do, with the step on the far side of each change.
    std::vector<int> steps;
};

const Region REGIONS[] = {
    {0, "elam", 98, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {1, "copper", 153, {8, 9, 10, 11, 12, 13, 14, 15, 23, 24, 54, 55, 66, 67, 68, 69, 72}},
    {2, "seasite", 168, {14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 54, 55, 63, 64, 72}},
    {3, "laconia", 107, {19, 20, 21, 22, 23, 24, 54, 55, 63, 64, 72}},
    {4, "geris", 208, {19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                       34, 35, 36, 37, 38, 39, 40, 54, 55, 63, 64, 72}},
    {6, "san", 33, {29, 30, 36, 37, 38, 39, 54, 55, 63, 64, 72}},
    {7, "echion", 71, {39, 40, 41, 42, 43, 47, 49, 52, 53, 54, 55, 56, 57, 63, 64, 72}},
    {8, "zaltis", 83, {29, 30, 39, 40, 41, 42, 43, 44, 45, 53, 54, 55, 57, 58, 59, 60, 63, 64, 72}},
    {9, "dong", 15, {44, 45, 62, 72}},
    {10, "hosest", 27, {44, 45, 51, 52, 53, 54, 55, 63, 64, 72}},
    {11, "ensier", 83, {39, 40, 55, 56, 57, 58, 59, 60, 61, 63, 64, 65, 66, 72}},
    {12, "lei", 80, {68, 69, 70, 71, 72}},
};

void PrintTo(const Region& region, std::ostream* out) { *out << region.name; }

// Lei's event 44 is never called by standing on it.
bool Examined_Only(int village, int event) { return village == 12 && event == 44; }

// Handlers that another handler runs: Elam's road east runs the transfer.
bool Reached_Through(int village, int event, const std::set<int>& usable) {
    return village == 0 && event == 250 && usable.count(57);
}

std::string Describe(const vorn_test::Placement& p) {
    std::ostringstream s;
    s << "handler " << p.event << " at step " << p.step << " puts the hero on " << p.map << " ("
      << p.c << ", " << p.r << ")";
    return s.str();
}

// The data tree of every case of the process, written at its first use;
// null when there is no vorn-mkdata. The actors' pictures and portraits are
// left out: nothing the runs check depends on how anyone looks, and they are
// most of what a map load would read.
const std::string* Demo_Tree() {
    static vorn_test::TempDir tree;
    static const bool made = [] {
        if (!vorn_test::make_demo_data(tree.path())) return false;
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(tree.path()) / "Spr", ec);
        return true;
    }();
    return made ? &tree.path() : nullptr;
}

class RegionStory : public command_test::CommandWorld,
                    public ::testing::WithParamInterface<Region> {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        if (!Demo_Tree()) GTEST_SKIP() << "no vorn-mkdata";
        std::filesystem::current_path(*Demo_Tree());
    }
    // Thousands of runs: nothing reads the machine's log.
    bool Keep_Log() const override { return false; }
};

class GeneratedMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Demo_Tree()) GTEST_SKIP() << "no vorn-mkdata";
        back_ = std::filesystem::current_path();
        std::filesystem::current_path(*Demo_Tree());
    }
    void TearDown() override { std::filesystem::current_path(back_); }
    std::filesystem::path back_;
};

// The cells of a map each handler answers on: its trigger cells and the
// cells of its actor wherever the runs saw it stand (a treasure box's number
// is no handler's).
std::vector<std::vector<std::pair<int, int>>> Handler_Cells(const RegionMap& map,
                                                            const RegionRuns& runs) {
    std::vector<std::vector<std::pair<int, int>>> cells(EVENTS_PER_ROW);
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c) {
            const int e = map.Cell(EVENT, c, r);
            if (e && map.Cell(SPRITE, c, r) != SPRITE_BOX) cells[e].push_back({c, r});
        }
    const auto seen = runs.actors.find(map.folded);
    if (seen == runs.actors.end()) return cells;
    for (vorn_test::ActorCell a : seen->second) {
        const int slot = a >> 15, c = a & 127, r = (a >> 7) & 255;
        if (slot <= 0 || slot >= EVENTS_PER_ROW) continue;
        cells[slot].push_back({c, r});
        cells[slot].push_back({c + 1, r});
    }
    return cells;
}

// Every cell the runs saw the hero put on is free and opens onto more than
// a few cells, and so is every cell a map's description names for him.
void Expect_Placements_Free(const Region& region, const RegionFiles& files,
                            const RegionRuns& runs) {
    std::set<std::string> reported;
    for (const vorn_test::Placement& p : runs.placements) {
        if (p.wall == 0 && p.area >= vorn_test::AREA_ENOUGH) continue;
        const std::string what = Describe(p);
        if (reported.insert(what).second)
            ADD_FAILURE() << region.name << ": " << what
                          << (p.wall ? ", a wall" : ", with too few cells around it");
    }
    for (const RegionMap& map : files.maps)
        for (const auto& [c, r] : map.hero_cells)
            if (!map.Walkable(c, r))
                ADD_FAILURE() << map.layers << ": the hero's cell (" << c << ", " << r
                              << ") is a wall";
}

// The walk of each map from where the hero is put on it: by the runs, by
// the map's description, or, were he put nowhere, anywhere.
std::map<const RegionMap*, vorn_test::MapWalk> Walks(const RegionFiles& files,
                                                     const RegionRuns& runs) {
    std::map<const RegionMap*, std::vector<std::pair<int, int>>> starts;
    for (const vorn_test::Placement& p : runs.placements)
        if (const RegionMap* m = files.Find(p.map)) starts[m].push_back({p.c, p.r});
    std::map<const RegionMap*, vorn_test::MapWalk> walks;
    for (const RegionMap& map : files.maps) {
        std::vector<std::pair<int, int>>& from = starts[&map];
        from.insert(from.end(), map.hero_cells.begin(), map.hero_cells.end());
        if (from.empty())
            for (int r = 0; r < MAP_ROWS; ++r)
                for (int c = 0; c < MAP_COLUMNS; ++c)
                    if (map.Walkable(c, r)) from.push_back({c, r});
        walks.emplace(&map, vorn_test::MapWalk(map, from));
    }
    return walks;
}

// Every handler that acts can be used where it stands: a floor cell of a
// handler that moves the hero on (an exit, a zone, a scene's trigger) is
// stood on; walls, doors, actors and whatever is only examined are faced,
// in a facing the handler answers to.
void Expect_Handlers_Usable(const Region& region, const RegionFiles& files,
                            const RegionRuns& runs) {
    const auto walks = Walks(files, runs);
    std::map<const RegionMap*, std::vector<std::vector<std::pair<int, int>>>> cells_of;
    for (const RegionMap& map : files.maps) cells_of[&map] = Handler_Cells(map, runs);
    std::set<int> usable;
    std::map<int, std::string> unusable;
    for (int event : runs.acting) {
        const bool examined = runs.examined.count(event) || Examined_Only(region.village, event);
        bool ok = false;
        std::ostringstream where;
        for (const RegionMap& map : files.maps) {
            const vorn_test::MapWalk& walk = walks.at(&map);
            for (const auto& [c, r] : cells_of.at(&map)[event]) {
                where << " " << map.layers << " (" << c << ", " << r << ")";
                const bool floor = map.Walkable(c, r);
                ok = ok || (floor && walk.Stood(c, r));
                if (floor && !examined) continue;
                for (int f = 0; f < 4 && !ok; ++f) {
                    if (!walk.Faced(c, r, f)) continue;
                    int hc = 0, hr = 0;
                    vorn_test::MapWalk::Stand_For(c, r, f, &hc, &hr);
                    ok = runs.facings.count({event, f}) ||
                         vorn_test::Acts_In_Facing(files, map, event, hc, hr, f, runs);
                }
            }
        }
        if (ok)
            usable.insert(event);
        else
            unusable[event] = where.str();
    }
    for (const auto& [event, cells] : unusable)
        if (!Reached_Through(region.village, event, usable))
            ADD_FAILURE() << region.name << ": handler " << event << " cannot be used"
                          << (cells.empty() ? " (on no map)" : " on" + cells);
}

// No line is spoken on a black screen, and the palette is back when a
// handler returns.
void Expect_Screens_Lit(const Region& region, const RegionRuns& runs) {
    std::set<std::pair<int, int>> faded, dark;
    for (const vorn_test::HandlerRun& run : runs.runs) {
        if (run.palette_out && faded.insert({run.event, run.step}).second)
            ADD_FAILURE() << region.name << ": handler " << run.event << " at step " << run.step
                          << " (from " << run.map << ") leaves the palette faded out";
        if (run.line_on_black && dark.insert({run.event, run.step}).second)
            ADD_FAILURE() << region.name << ": handler " << run.event << " at step " << run.step
                          << " (from " << run.map << ") speaks on a black screen";
    }
}

TEST_P(RegionStory, EveryHandlerUsableEveryPlacementFreeNoSceneDark) {
    const Region& region = GetParam();
    RegionFiles files;
    ASSERT_TRUE(vorn_test::Read_Region_Files(region.village, region.name, &files));
    RegionRuns runs;
    vorn_test::Run_Region(files, region.steps, &runs);
    vorn_test::Run_Travel(region.village, &runs);
    if (region.village == 0) vorn_test::Run_New_Game(&runs);

    // The runs find the region's handlers.
    EXPECT_EQ(int(runs.acting.size()), region.handlers);
    Expect_Placements_Free(region, files, runs);
    Expect_Handlers_Usable(region, files, runs);
    Expect_Screens_Lit(region, runs);
}

// Every walkable area of every map the name lists write is closed by walls:
// the hero never reaches the map's edge.
TEST_F(GeneratedMaps, EveryWalkableAreaIsClosedByWalls) {
    for (const auto& list :
         std::filesystem::directory_iterator(std::string(VORN_SOURCE_DIR) + "/data/names")) {
        RegionFiles files;
        if (!vorn_test::Read_Region_Files(0, list.path().stem().string(), &files)) continue;
        for (const RegionMap& map : files.maps)
            for (int r = 0; r < MAP_ROWS; ++r)
                for (int c = 0; c < MAP_COLUMNS; ++c) {
                    const bool edge = c == 0 || r == 0 || c == MAP_COLUMNS - 1 || r == MAP_ROWS - 1;
                    if (edge && map.Walkable(c, r))
                        ADD_FAILURE() << map.layers << ": the edge cell (" << c << ", " << r
                                      << ") can be walked on";
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionStory, ::testing::ValuesIn(REGIONS),
                         [](const ::testing::TestParamInfo<Region>& info) {
                             std::string name = info.param.name;
                             name[0] = static_cast<char>(std::toupper(name[0]));
                             return name;
                         });

}  // namespace
