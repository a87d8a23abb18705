// Hosest played from the saved game at its first story step (in from
// Echion's lake road at step 51) to the transfer back to Echion, as a player
// plays it: the fortune teller's counsel and Hiram and Rita at the camp's
// edge. A few milestones are checked in the dumps, and the run ends where
// Echion's last visit starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/echion_story.h"
#include "story/hosest_story.h"
#include "story/story_run.h"

namespace {

using story::World;

class HosestStory : public story::StoryScenario {};

TEST_F(HosestStory, TheFortuneTellerSendsThePartyToEnsierAndItGoesBackToEchion) {
    vorn_test::HeadlessResult r =
        Play_From(story::Hosest_Start(), story::Play_Hosest, story::HOSEST_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{52, 53}));
    for (const std::string& d : story::Differences(At("hosest-start.json"), story::Hosest_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    World teller = At("hosest-teller.json");
    EXPECT_EQ(teller.Story(), 52);
    EXPECT_EQ(teller.Int("map_no"), 1);  // her tent

    World edge = At("hosest-edge.json");
    EXPECT_EQ(edge.Story(), 53);
    EXPECT_EQ(edge.Int("map_no"), 0);
    EXPECT_EQ(edge.Array("party").at(1), 3);  // Hiram and Rita still travel along
    EXPECT_EQ(edge.Array("party").at(2), 2);

    // Back on Echion's lake road, its arrival flag raised on the way.
    EXPECT_EQ(log.Villages(), (std::vector<long>{10, 7}));
    for (const std::string& d :
         story::Differences(At("hosest-end.json"), story::Echion_News_Start()))
        ADD_FAILURE() << "into Echion: " << d;
}

}  // namespace
