// Copper's late steps played from the saved game at step 67 to Lei's
// surroundings, as a player plays them: the lift's notice, the reopened
// mine, the old tunnels. A few milestones of the story are checked in the
// dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/copper_late_story.h"
#include "story/lei_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class CopperLateStory : public story::StoryScenario {};

TEST_F(CopperLateStory, TheOldTunnelsLeadFromTheMiningVillageToLei) {
    vorn_test::HeadlessResult r =
        Play_From(story::Copper_Late_Start(), story::Play_Copper_Late, story::COPPER_LATE_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(Script_Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{68, 69}));

    for (const std::string& d :
         story::Differences(At("copper-late-start.json"), story::Copper_Late_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    // The notice opens the tunnels: Copper's arrival flag, once.
    World notice = At("copper-late-notice.json");
    EXPECT_EQ(notice.Story(), 68);
    EXPECT_EQ(notice.Array("flag").at(70), 1);
    EXPECT_EQ(r.events("flag", "\"entry\":70,").size(), 1u);

    // In the tunnels with their monsters.
    World tunnels = At("copper-late-tunnels.json");
    EXPECT_EQ(tunnels.Int("map_no"), 6);
    EXPECT_EQ(tunnels.Array("chmon").at(6), 38);

    // Out by Lei, as its scenario starts.
    EXPECT_EQ(log.Villages().back(), 12);
    for (const std::string& d : story::Differences(At("copper-late-end.json"), story::Lei_Start()))
        ADD_FAILURE() << "into Lei: " << d;
}

}  // namespace
