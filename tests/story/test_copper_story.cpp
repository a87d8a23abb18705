// Copper played from the saved game at its first story step to the transfer
// out to Seasite, as a player plays it: the first battle, Jelros turned down
// once and then followed, the grandpa, the gang, the centipede lost on
// purpose, the mining clothes, the long night and the road south. A few
// milestones of the story are checked in the dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/copper_story.h"
#include "story/seasite_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class CopperStory : public story::StoryScenario {};

TEST_F(CopperStory, TheMiningVillageIsPlayedFromItsFirstStepToSeasite) {
    vorn_test::HeadlessResult r =
        Play_From(story::Copper_Start(), story::Play_Copper, story::COPPER_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(r.events("game_over").empty());

    for (const std::string& d : story::Differences(At("copper-start.json"), story::Copper_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    World turned_down = At("copper-turned-down.json");
    EXPECT_EQ(turned_down.Story(), 9);
    EXPECT_EQ(turned_down.Array("flag").at(0), 1);  // raised the first time only

    World taken_in = At("copper-taken-in.json");
    EXPECT_EQ(taken_in.Story(), 10);
    EXPECT_EQ(taken_in.Int("map_no"), 2);  // the mine
    EXPECT_EQ(taken_in.Array("flag").at(0), 1);

    EXPECT_EQ(At("copper-grandpa.json").Story(), 11);
    World gang = At("copper-gang.json");
    EXPECT_EQ(gang.Story(), 12);
    EXPECT_EQ(gang.Hero(), (Cell{28, 193}));  // sent into the cave

    // The next morning in the room upstairs; the lost battle ended nothing.
    World centipede = At("copper-centipede.json");
    EXPECT_EQ(centipede.Story(), 13);
    EXPECT_EQ(centipede.Int("map_no"), 1);
    EXPECT_EQ(centipede.Int("field_run"), 1);

    World clothes = At("copper-clothes.json");
    EXPECT_EQ(clothes.Story(), 14);
    EXPECT_EQ(clothes.Int("map_no"), 2);

    World grown_up = At("copper-grown-up.json");
    EXPECT_EQ(grown_up.Story(), 15);
    EXPECT_EQ(grown_up.Int("map_no"), 3);  // the outskirts
    EXPECT_EQ(grown_up.Hero(), (Cell{49, 236}));
    EXPECT_EQ(r.events("movie", "vk.AVI").size(), 1u);

    // Out to Seasite, alone still: Seasite's arrival flag lowered.
    World seasite = At("copper-end.json");
    EXPECT_EQ(seasite.Int("village"), 2);
    EXPECT_EQ(seasite.Story(), 15);
    EXPECT_EQ(seasite.Hero(), (Cell{17, 50}));
    EXPECT_EQ(seasite.Array("flag").at(3), 0);
    EXPECT_EQ(seasite.Array("party").at(1), 0);
    EXPECT_EQ(seasite.Array("party").at(2), 0);
    EXPECT_EQ(log.Villages().back(), 2);
    for (const std::string& d : story::Differences(seasite, story::Seasite_Start()))
        ADD_FAILURE() << "into Seasite: " << d;

    // The two fixed battles: the wild dog won, the centipede lost on purpose.
    if (story::BATTLES_LANDED) {
        const std::vector<story::StoryLog::Battle> battles = log.Battles();
        ASSERT_EQ(battles.size(), 2u);
        EXPECT_EQ(battles[0].enemies, "37");
        EXPECT_EQ(battles[0].result, "won");
        EXPECT_EQ(battles[1].enemies, "38");
        EXPECT_EQ(battles[1].result, "lost");
    }
}

}  // namespace
