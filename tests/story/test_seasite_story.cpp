// Seasite played from the saved game at its first story step to the
// transfer into Laconia, as a player plays it: the toy seller turned down,
// the stranger in the park, the zoo director, the way to the sanctuary, the
// ambush with its battle and the road to the royal city. A few milestones of
// the story are checked in the dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/laconia_story.h"
#include "story/seasite_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class SeasiteStory : public story::StoryScenario {};

TEST_F(SeasiteStory, TheTouristTownIsPlayedFromItsFirstStepToLaconia) {
    vorn_test::HeadlessResult r =
        Play_From(story::Seasite_Start(), story::Play_Seasite, story::SEASITE_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{16, 17, 18, 19, 20}));

    for (const std::string& d :
         story::Differences(At("seasite-start.json"), story::Seasite_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    // The toy is turned down: the price is never taken anyway.
    World toy = At("seasite-toy.json");
    EXPECT_EQ(toy.Story(), 16);
    EXPECT_EQ(toy.Int("map_no"), 2);  // the park
    EXPECT_EQ(toy.Int("money"), story::Seasite_Start().money);

    World stranger = At("seasite-stranger.json");
    EXPECT_EQ(stranger.Story(), 17);
    EXPECT_EQ(stranger.Hero(), (Cell{58, 103}));

    World director = At("seasite-director.json");
    EXPECT_EQ(director.Story(), 18);
    EXPECT_EQ(director.Text("pal_file"), "MAP\\ZOO-01.COL");
    EXPECT_EQ(director.Array("friend").at(1), 0);  // Hiram only volunteers here

    // Into the sanctuary at step 19: no monsters there.
    World sanctuary = At("seasite-sanctuary.json");
    EXPECT_EQ(sanctuary.Story(), 19);
    EXPECT_EQ(sanctuary.Int("map_no"), 4);
    EXPECT_EQ(sanctuary.Int("bat"), 0);

    // The morning after the ambush: Hiram has joined, with his toy.
    World ambush = At("seasite-ambush.json");
    EXPECT_EQ(ambush.Story(), 20);
    EXPECT_EQ(ambush.Text("map_file"), "MAP\\SEASITE2.MAP");
    EXPECT_EQ(ambush.Hero(), (Cell{84, 123}));
    EXPECT_EQ(ambush.Array("friend").at(1), 1);
    EXPECT_EQ(ambush.Array("party").at(2), 2);
    EXPECT_EQ(ambush.Array("party").at(3), 10);

    // Onto Laconia's road, on the Seasite side, where camping is allowed.
    World laconia = At("seasite-end.json");
    EXPECT_EQ(log.Villages().back(), 3);
    for (const std::string& d : story::Differences(laconia, story::Laconia_Start()))
        ADD_FAILURE() << "into Laconia: " << d;

    // The poachers fought and beaten; no other battle on the way.
    if (story::BATTLES_LANDED) {
        const std::vector<story::StoryLog::Battle> battles = log.Battles();
        ASSERT_EQ(battles.size(), 1u);
        EXPECT_EQ(battles[0].kind, "scripted");
        EXPECT_EQ(battles[0].enemies, "59,67");
        EXPECT_EQ(battles[0].result, "won");
    }
}

}  // namespace
