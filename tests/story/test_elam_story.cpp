// The prologue played through from the title on the demo data, as a player
// walks and talks: the telescope, Rogabel, the service, Hagen and Lubos, the
// permit, the gate, the fire, the burnt village, the save point and the road
// east into Copper, where it leaves the world as Copper's scenario starts
// from it. The world is dumped after each scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/copper_story.h"
#include "story/elam_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class ElamStory : public story::StoryScenario {};

std::vector<long> Friends(const World& w) {
    std::vector<long> f = w.Array("friend");
    return {f.at(5), f.at(6), f.at(7)};
}

std::vector<long> Companions(const World& w) {
    std::vector<long> p = w.Array("party");
    return {p.at(1), p.at(2)};
}

std::vector<long> Encounters(const World& w) {
    std::vector<long> c = w.Array("chmon");
    return {c.begin() + 6, c.begin() + 12};
}

TEST_F(ElamStory, ANewGameIsPlayedFromTheTitleIntoCopper) {
    story::StoryScript s = Script();
    story::Play_Elam(s);
    s.Close();
    vorn_test::HeadlessResult r = Play(s, story::ELAM_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(log.Villages(), (std::vector<long>{0, 1}));

    World start = At("elam-start.json");
    EXPECT_EQ(start.Story(), 0);
    EXPECT_EQ(start.Text("map_file"), "Map\\Elam0.MAP");
    EXPECT_EQ(start.Int("hero_x"), 2112);
    EXPECT_EQ(start.Int("hero_y"), 2128);

    World telescope = At("elam-telescope.json");
    EXPECT_EQ(telescope.Story(), 1);
    EXPECT_EQ(telescope.Text("map_file"), "Map\\Elam1.MAP");
    EXPECT_EQ(telescope.Hero(), (Cell{19, 28}));

    World rogabel = At("elam-rogabel.json");
    EXPECT_EQ(rogabel.Story(), 2);
    EXPECT_EQ(Friends(rogabel), (std::vector<long>{1, 0, 0}));
    EXPECT_EQ(Companions(rogabel), (std::vector<long>{0, 6}));

    World service = At("elam-service.json");
    EXPECT_EQ(service.Story(), 3);
    EXPECT_EQ(service.Text("map_file"), "Map\\Elam1.MAP");

    World friends = At("elam-friends.json");
    EXPECT_EQ(friends.Story(), 4);
    EXPECT_EQ(Friends(friends), (std::vector<long>{1, 1, 1}));
    EXPECT_EQ(Companions(friends), (std::vector<long>{8, 6}));  // both slots were taken

    EXPECT_EQ(At("elam-permit.json").Story(), 5);
    EXPECT_EQ(At("elam-gate.json").Story(), 6);
    EXPECT_EQ(At("elam-clearing.json").Hero(), (Cell{116, 35}));

    World fire = At("elam-fire.json");
    EXPECT_EQ(fire.Story(), 7);
    EXPECT_EQ(Friends(fire), (std::vector<long>{1, 1, 1}));

    // The clearing's zone cell: no battles, the hero put before the tree.
    World opening = At("elam-opening.json");
    EXPECT_EQ(opening.Story(), 7);
    EXPECT_EQ(opening.Int("bat"), 0);
    EXPECT_EQ(opening.Hero(), (Cell{116, 36}));

    const std::vector<long> forest_list = {33, 34, 34, 35, 33, 33};
    World forest = At("elam-forest.json");
    EXPECT_EQ(Encounters(forest), forest_list);
    EXPECT_GE(forest.Int("bat"), 20);  // set at the zone cell a few steps back

    World alone = At("elam-alone.json");
    EXPECT_EQ(alone.Story(), 8);
    EXPECT_EQ(Friends(alone), (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(Companions(alone), (std::vector<long>{0, 0}));
    EXPECT_EQ(Encounters(alone), forest_list);
    EXPECT_EQ(alone.Hero(), (Cell{63, 62}));
    EXPECT_EQ(alone.Int("hero_facing"), 2);

    // The road east: no battle on the way, and Copper as its scenario's
    // saved game has it.
    EXPECT_TRUE(log.Battles().empty());
    for (const std::string& d : story::Differences(At("elam-end.json"), story::Copper_Start()))
        ADD_FAILURE() << "into Copper: " << d;

    // The scenes' sounds, in the story's order.
    std::vector<std::string> order = {"005.WAV", "002.WAV", "002.WAV", "004.WAV", "6.WAV"};
    size_t next = 0;
    for (const std::string& line : r.events("sound"))
        if (next < order.size() && line.find(order[next]) != std::string::npos) ++next;
    EXPECT_EQ(next, order.size());

    // The music by scene: the village, the church and the service, the
    // village again, outside, the burnt village, and none on Copper's
    // outskirts.
    std::vector<std::string> tracks;
    for (const std::string& line : r.events("cd_play")) {
        const std::string track = vorn_test::json_field(line, "track");
        if (tracks.empty() || tracks.back() != track) tracks.push_back(track);
    }
    EXPECT_EQ(tracks, (std::vector<std::string>{"8", "4", "5", "4", "8", "13", "31", "0"}));
    ASSERT_EQ(r.events("movie", "000.AVI").size(), 1u);
    EXPECT_FALSE(r.events("file_write", "VORN0").empty());

    // The save made at the save point loads from the title into the same place.
    story::StoryScript load = Script();
    load.Load_Game(0);
    load.Dump("loaded.json");
    load.Close();
    vorn_test::HeadlessResult l = Play(load, 20000);
    EXPECT_EQ(l.exit_code, 0) << story::StoryLog(l).Explain();
    World loaded = At("loaded.json");
    EXPECT_EQ(loaded.Int("game_loaded"), 1);
    EXPECT_EQ(loaded.Int("village"), 0);
    EXPECT_EQ(loaded.Story(), 8);
    EXPECT_EQ(loaded.Int("map_no"), 0);
    EXPECT_EQ(loaded.Hero(), (Cell{63, 62}));
    EXPECT_EQ(Friends(loaded), (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(Encounters(loaded), forest_list);
}

}  // namespace
