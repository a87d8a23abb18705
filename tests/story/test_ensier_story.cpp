// Ensier played from the saved game at its first story step to the cave's
// entrance, and from the saved game after the cave to the carriage to
// Copper, as a player plays them. A few milestones of the story are checked
// in the dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/copper_late_story.h"
#include "story/dong_story.h"
#include "story/ensier_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class EnsierStory : public story::StoryScenario {};

TEST_F(EnsierStory, TheSeasideVillageIsPlayedFromTheCoastToTheCave) {
    vorn_test::HeadlessResult r =
        Play_From(story::Ensier_Start(), story::Play_Ensier, story::ENSIER_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(Script_Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{56, 57, 58, 59, 60, 61, 62}));
    // Two camps, then the carriage to Hosest and the way into the cave.
    EXPECT_EQ(log.Villages(), (std::vector<long>{11, 5, 11, 5, 11, 10, 9}));

    for (const std::string& d : story::Differences(At("ensier-start.json"), story::Ensier_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    // The way in from the coast, and the view over the village.
    World village = At("ensier-village.json");
    EXPECT_EQ(village.Story(), 56);
    EXPECT_EQ(village.Int("map_no"), 0);
    EXPECT_EQ(village.Hero(), (Cell{15, 46}));
    EXPECT_TRUE(village.Array("chmon").at(6) == 255);  // no monsters in the village

    // After the night by the sea and its camp: back in the village.
    World night = At("ensier-night.json");
    EXPECT_EQ(night.Story(), 59);
    EXPECT_EQ(night.Int("in_camp"), 0);
    EXPECT_EQ(night.Hero(), (Cell{17, 48}));

    World landlady = At("ensier-landlady.json");
    EXPECT_EQ(landlady.Story(), 60);
    EXPECT_EQ(landlady.Int("map_no"), 1);

    // Namir travels with the party now; the companions' slots keep Hiram
    // and Rita.
    World namir = At("ensier-namir.json");
    EXPECT_EQ(namir.Story(), 62);
    EXPECT_EQ(namir.Array("friend").at(3), 1);
    EXPECT_EQ(namir.Array("party").at(1), 3);
    EXPECT_EQ(namir.Array("party").at(2), 2);
    EXPECT_EQ(namir.Int("map_no"), 2);
    EXPECT_EQ(namir.Hero(), (Cell{21, 232}));

    // Into the cave as its scenario starts.
    for (const std::string& d : story::Differences(At("ensier-end.json"), story::Dong_Start()))
        ADD_FAILURE() << "into the cave: " << d;
}

TEST_F(EnsierStory, AfterTheCaveTheVillageIsPlayedToTheCarriageToCopper) {
    vorn_test::HeadlessResult r = Play_From(story::Ensier_Return_Start(), story::Play_Ensier_Return,
                                            story::ENSIER_RETURN_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(Script_Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{65, 66, 67}));

    for (const std::string& d :
         story::Differences(At("ensier-return-start.json"), story::Ensier_Return_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    // The news, in the restaurant.
    World news = At("ensier-return-news.json");
    EXPECT_EQ(news.Story(), 65);
    EXPECT_EQ(news.Int("map_no"), 1);

    // The last camp, on the shore where it was made.
    World camp = At("ensier-return-camp.json");
    EXPECT_EQ(camp.Story(), 67);
    EXPECT_EQ(camp.Int("map_no"), 2);
    EXPECT_EQ(camp.Hero(), (Cell{80, 191}));
    EXPECT_EQ(r.events("camp", "\"phase\":\"start\"").size(), 1u);

    // By the carriage to Copper, as its late scenario starts.
    EXPECT_EQ(log.Villages().back(), 1);
    for (const std::string& d :
         story::Differences(At("ensier-return-end.json"), story::Copper_Late_Start()))
        ADD_FAILURE() << "into Copper: " << d;
}

}  // namespace
