// The prologue played through from the title on the demo data, by an input
// script that walks and talks as a player would: the telescope, Rogabel, the
// service, Hagen and Lubos, the permit, the gate, the fire, the burnt village
// and the road east. The world is dumped after each scene.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/headless.h"
#include "support/prologue.h"

namespace {

using vorn_test::HeadlessResult;
using vorn_test::HeadlessRun;
using vorn_test::TempDir;

// The numbers of a flat array of a dump ("story":[0,1,...]).
std::vector<long> Array(const std::string& dump, const std::string& name) {
    std::vector<long> v;
    size_t at = dump.find("\"" + name + "\":[");
    if (at == std::string::npos) return v;
    std::istringstream in(dump.substr(at + name.size() + 4));
    long n;
    char sep = ',';
    while (sep == ',' && in >> n) {
        v.push_back(n);
        in >> sep;
    }
    return v;
}

struct World {
    std::string dump;
    long Int(const char* name) const { return vorn_test::json_int(dump, name); }
    std::string Text(const char* name) const { return vorn_test::json_field(dump, name); }
    long Story() const { return Array(dump, "story").at(0); }
    std::vector<long> Friends() const {
        std::vector<long> f = Array(dump, "friend");
        return {f.at(5), f.at(6), f.at(7)};
    }
    std::vector<long> Companions() const {
        std::vector<long> p = Array(dump, "party");
        return {p.at(1), p.at(2)};
    }
    std::vector<long> Encounters() const {
        std::vector<long> c = Array(dump, "chmon");
        return {c.begin() + 6, c.begin() + 12};
    }
    long Column() const { return Int("hero_x") / 32; }
    long Row() const { return Int("hero_y") / 16; }
};

class ElamPrologue : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!vorn_test::make_demo_data(work_ / "data")) GTEST_SKIP() << "no vorn-mkdata";
    }
    World At(const std::string& name) { return {vorn_test::read_text(work_ / name)}; }
    TempDir work_;
};

TEST_F(ElamPrologue, APlayerWalksFromTheTitleToTheRoadEast) {
    HeadlessRun run;
    run.script = vorn_test::prologue_script(work_.path());
    run.until_ms = vorn_test::PROLOGUE_UNTIL_MS;
    HeadlessResult r = vorn_test::run_headless(run, work_.path());
    EXPECT_EQ(r.exit_code, 124) << r.err;
    EXPECT_TRUE(r.events("box").empty());

    World start = At("start.json");
    EXPECT_EQ(start.Story(), 0);
    EXPECT_EQ(start.Text("map_file"), "Map\\Elam0.MAP");
    EXPECT_EQ(start.Int("hero_x"), 2112);
    EXPECT_EQ(start.Int("hero_y"), 2128);

    World telescope = At("telescope.json");
    EXPECT_EQ(telescope.Story(), 1);
    EXPECT_EQ(telescope.Text("map_file"), "Map\\Elam1.MAP");
    EXPECT_EQ(telescope.Column(), 19);
    EXPECT_EQ(telescope.Row(), 28);

    World rogabel = At("rogabel.json");
    EXPECT_EQ(rogabel.Story(), 2);
    EXPECT_EQ(rogabel.Friends(), (std::vector<long>{1, 0, 0}));
    EXPECT_EQ(rogabel.Companions(), (std::vector<long>{0, 6}));

    World service = At("service.json");
    EXPECT_EQ(service.Story(), 3);
    EXPECT_EQ(service.Text("map_file"), "Map\\Elam1.MAP");

    World friends = At("friends.json");
    EXPECT_EQ(friends.Story(), 4);
    EXPECT_EQ(friends.Friends(), (std::vector<long>{1, 1, 1}));
    EXPECT_EQ(friends.Companions(), (std::vector<long>{8, 6}));  // both slots were taken

    World permit = At("permit.json");
    EXPECT_EQ(permit.Story(), 5);
    EXPECT_EQ(At("gate.json").Story(), 6);

    World clearing = At("clearing.json");
    EXPECT_EQ(clearing.Column(), 116);
    EXPECT_EQ(clearing.Row(), 35);

    World fire = At("fire.json");
    EXPECT_EQ(fire.Story(), 7);
    EXPECT_EQ(fire.Friends(), (std::vector<long>{1, 1, 1}));

    // The clearing's zone cell: no battles, the hero put before the tree.
    World opening = At("opening.json");
    EXPECT_EQ(opening.Story(), 7);
    EXPECT_EQ(opening.Int("bat"), 0);
    EXPECT_EQ(opening.Column(), 116);
    EXPECT_EQ(opening.Row(), 36);

    const std::vector<long> forest_list = {33, 34, 34, 35, 33, 33};
    World forest = At("forest.json");
    EXPECT_EQ(forest.Encounters(), forest_list);
    EXPECT_GE(forest.Int("bat"), 20);  // set at the zone cell a few steps back

    World alone = At("alone.json");
    EXPECT_EQ(alone.Story(), 8);
    EXPECT_EQ(alone.Friends(), (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(alone.Companions(), (std::vector<long>{0, 0}));
    EXPECT_EQ(alone.Encounters(), forest_list);
    EXPECT_EQ(alone.Column(), 63);
    EXPECT_EQ(alone.Row(), 62);
    EXPECT_EQ(alone.Int("hero_facing"), 2);

    // The road east: no battle on the way (fewer steps than the shortest
    // count), and the story offers nothing new.
    World east = At("east.json");
    EXPECT_EQ(east.Story(), 8);
    EXPECT_EQ(east.Column(), 75);
    EXPECT_EQ(east.Row(), 82);
    EXPECT_GT(east.Int("bat"), 1);

    // The scenes' sounds, in the story's order.
    std::vector<std::string> order = {"005.WAV", "002.WAV", "002.WAV", "004.WAV", "6.WAV"};
    size_t next = 0;
    for (const std::string& line : r.events("sound"))
        if (next < order.size() && line.find(order[next]) != std::string::npos) ++next;
    EXPECT_EQ(next, order.size());

    // The music by scene: the village, the church and the service, the
    // village again, outside, the burnt village.
    std::vector<std::string> tracks;
    for (const std::string& line : r.events("cd_play")) {
        const std::string track = vorn_test::json_field(line, "track");
        if (tracks.empty() || tracks.back() != track) tracks.push_back(track);
    }
    EXPECT_EQ(tracks, (std::vector<std::string>{"8", "4", "5", "4", "8", "13", "31"}));
    ASSERT_EQ(r.events("movie", "000.AVI").size(), 1u);
    EXPECT_FALSE(r.events("file_write", "VORN").empty());

    // The save made at the save point loads from the title into the same place.
    HeadlessRun load;
    load.script =
        "at 3000 mouse move 300 250\nat +300 mouse down left\nat +100 mouse up left\n"
        "at +1500 mouse move 240 153\nat +300 mouse down left\nat +100 mouse up left\n"
        "on file_open Elam0.MA2\nat +3000 dump " +
        work_ / "loaded.json" + "\n";
    load.until_ms = 20000;
    HeadlessResult l = vorn_test::run_headless(load, work_.path());
    EXPECT_EQ(l.exit_code, 124) << l.err;
    World loaded = At("loaded.json");
    EXPECT_EQ(loaded.Int("game_loaded"), 1);
    EXPECT_EQ(loaded.Int("village"), 0);
    EXPECT_EQ(loaded.Story(), 8);
    EXPECT_EQ(loaded.Int("map_no"), 0);
    EXPECT_EQ(loaded.Column(), 63);
    EXPECT_EQ(loaded.Row(), 62);
    EXPECT_EQ(loaded.Friends(), (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(loaded.Encounters(), forest_list);
}

}  // namespace
