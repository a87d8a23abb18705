// Laconia played from the saved game at its first story step to the
// transfer into Geris, as a player plays it: the gate knight, the reward in
// the throne room, the two apprentices' shows on the battle screen, the
// poacher chief's letter and the way south. A few milestones of the story
// are checked in the dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/geris_story.h"
#include "story/laconia_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class LaconiaStory : public story::StoryScenario {};

TEST_F(LaconiaStory, TheRoyalCityIsPlayedFromItsFirstStepToGeris) {
    vorn_test::HeadlessResult r =
        Play_From(story::Laconia_Start(), story::Play_Laconia, story::LACONIA_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{21, 22, 23, 24}));

    for (const std::string& d :
         story::Differences(At("laconia-start.json"), story::Laconia_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    // Let in at the gate: no monsters and no camping inside the walls.
    World gate = At("laconia-gate.json");
    EXPECT_EQ(gate.Story(), 21);
    EXPECT_EQ(gate.Text("map_file"), "Map\\LAC0.MAP");
    EXPECT_EQ(gate.Int("camp_allowed"), 0);
    EXPECT_EQ(gate.Int("bat"), 0);

    // The reward is announced; the purse is not touched.
    World reward = At("laconia-reward.json");
    EXPECT_EQ(reward.Story(), 22);
    EXPECT_EQ(reward.Int("map_no"), 1);
    EXPECT_EQ(reward.Int("money"), story::Laconia_Start().money);

    // The two shows, each on the battle screen and back on the map.
    EXPECT_EQ(At("laconia-water-show.json").Array("flag").at(33), 1);
    World wind = At("laconia-wind-show.json");
    EXPECT_EQ(wind.Array("flag").at(33), 2);
    EXPECT_EQ(wind.Text("pal_file"), "Map\\wind01.COL");
    EXPECT_EQ(wind.Int("field_run"), 1);

    World letter = At("laconia-letter.json");
    EXPECT_EQ(letter.Story(), 23);
    EXPECT_EQ(letter.Text("pal_file"), "Map\\prison01.COL");

    // Out before the walls with the road's monsters, camping allowed again.
    World walls = At("laconia-walls.json");
    EXPECT_EQ(walls.Story(), 24);
    EXPECT_EQ(walls.Text("map_file"), "Map\\LAC1.MAP");
    EXPECT_EQ(walls.Int("camp_allowed"), 1);
    EXPECT_GT(walls.Int("bat"), 0);

    // Into Geris, Hiram still along.
    World geris = At("laconia-end.json");
    EXPECT_EQ(geris.Int("village"), 4);
    EXPECT_EQ(geris.Story(), 24);
    EXPECT_EQ(geris.Hero(), (Cell{25, 38}));
    EXPECT_EQ(geris.Array("party").at(2), 2);
    EXPECT_EQ(log.Villages().back(), 4);
    for (const std::string& d : story::Differences(geris, story::Geris_Start()))
        ADD_FAILURE() << "into Geris: " << d;
    for (const std::string& d : story::Member_Differences(geris, story::Geris_Start()))
        ADD_FAILURE() << "into Geris: " << d;

    // The battle screen only for the two shows, the water's on ground 8 and
    // the wind's on 9: no monster on the way.
    if (story::BATTLES_LANDED) {
        std::vector<std::string> screens;
        for (const std::string& line : r.events("battle", "\"phase\":\"start\""))
            screens.push_back(vorn_test::json_field(line, "kind") + " " +
                              vorn_test::json_field(line, "ground"));
        EXPECT_EQ(screens, (std::vector<std::string>{"show 8", "show 9"}));
    }
}

}  // namespace
