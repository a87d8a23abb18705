// San played from the saved game at its first story step to the transfer
// onto the plain of Zaltis, as a player plays it: Hagen and the two fights
// with his friends, the bandit chief and his creature, the camp where it
// speaks, and the way out. A few milestones of the story are checked in the
// dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/san_story.h"
#include "story/story_run.h"
#include "story/zaltis_story.h"

namespace {

using story::Cell;
using story::World;

class SanStory : public story::StoryScenario {};

TEST_F(SanStory, TheBanditsCampgroundIsPlayedFromItsFirstStepToZaltis) {
    vorn_test::HeadlessResult r =
        Play_From(story::San_Start(), story::Play_San, story::SAN_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{38, 39, 40}));

    for (const std::string& d : story::Differences(At("san-start.json"), story::San_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    // Hagen's scene: the memory of home on its own map, then back in the
    // camp, where the quiet holds.
    World hagen = At("san-hagen.json");
    EXPECT_EQ(hagen.Story(), 38);
    // (the battles reload the layers under their other name)
    EXPECT_EQ(hagen.Text("map_file"), "Map\\SAN.MA2");
    EXPECT_EQ(hagen.Hero(), (Cell{67, 162}));
    EXPECT_EQ(hagen.Int("bat"), 0);
    EXPECT_EQ(r.events("map", "Elam0").size(), 1u);

    // Worn by the two fights, the party camps on the wild ground and comes
    // back to the same step, every member whole.
    World rested = At("san-rested.json");
    EXPECT_EQ(rested.Story(), 38);
    EXPECT_EQ(rested.Int("camp_allowed"), 1);
    for (int cast : {1, 5, 15, 20, 25})
        EXPECT_EQ(rested.Cast_Field(cast, "hp"), rested.Cast_Field(cast, "hp_max")) << cast;

    // The creature joins (both companion slots stay as they were) and speaks
    // at the camp; the party is back outside the chief's tent.
    World xiaomu = At("san-xiaomu.json");
    EXPECT_EQ(xiaomu.Story(), 40);
    EXPECT_EQ(xiaomu.Array("friend").at(4), 1);
    EXPECT_EQ(xiaomu.Array("party").at(1), 3);
    EXPECT_EQ(xiaomu.Array("party").at(2), 2);
    EXPECT_EQ(xiaomu.Hero(), (Cell{87, 112}));
    EXPECT_EQ(xiaomu.Int("camp_allowed"), 1);
    EXPECT_EQ(r.events("camp", "\"phase\":\"end\"").size(), 2u);

    // Onto the plain of Zaltis.
    World zaltis = At("san-end.json");
    EXPECT_EQ(zaltis.Int("village"), 8);
    EXPECT_EQ(zaltis.Story(), 40);
    EXPECT_EQ(zaltis.Hero(), (Cell{24, 171}));
    EXPECT_EQ(zaltis.Text("map_file"), "Map\\NW-3.MAP");
    EXPECT_EQ(log.Villages().back(), 8);
    for (const std::string& d : story::Differences(zaltis, story::Zaltis_Start()))
        ADD_FAILURE() << "into Zaltis: " << d;
    for (const std::string& d : story::Member_Differences(zaltis, story::Zaltis_Start()))
        ADD_FAILURE() << "into Zaltis: " << d;

    // Hagen's two fights and the chief's, on the chief's own ground.
    if (story::BATTLES_LANDED) {
        std::vector<std::string> fought;
        for (const story::StoryLog::Battle& b : log.Battles())
            if (b.kind == "scripted") fought.push_back(b.enemies + " " + b.result);
        EXPECT_EQ(fought, (std::vector<std::string>{"79,80 won", "89,90 won", "91 won"}));
        EXPECT_EQ(r.events("battle", "\"ground\":15").size(), 1u);
    }
}

}  // namespace
