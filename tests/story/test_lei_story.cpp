// Lei played from the saved game at its first story step to the ending, as
// a player plays it: into the village, the flashback at the church square,
// the passage behind the chief's house, the hill. The program ends by
// itself after the ending's last picture, with exit code 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/lei_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class LeiStory : public story::StoryScenario {};

TEST_F(LeiStory, TheLastVillageIsPlayedToTheEnding) {
    vorn_test::HeadlessResult r = Play_From(story::Lei_Start(), story::Play_Lei,
                                            story::LEI_UNTIL_MS, story::RunEnd::GameExits);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(Script_Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{70, 71}));

    for (const std::string& d : story::Differences(At("lei-start.json"), story::Lei_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    World village = At("lei-village.json");
    EXPECT_EQ(village.Story(), 70);
    EXPECT_EQ(village.Int("map_no"), 0);
    EXPECT_EQ(village.Hero(), (Cell{106, 165}));

    World flashback = At("lei-flashback.json");
    EXPECT_EQ(flashback.Story(), 71);
    EXPECT_EQ(flashback.Hero(), (Cell{35, 110}));

    World passage = At("lei-passage.json");
    EXPECT_EQ(passage.Hero(), (Cell{98, 111}));
    EXPECT_EQ(passage.Int("map_no"), 0);
    EXPECT_EQ(passage.Int("ending"), 0);

    // The ending's last picture, then the program's own end.
    EXPECT_EQ(r.events("ending", "\"phase\":\"end\"").size(), 1u);
    EXPECT_EQ(World{r.state}.Int("ending"), 1);
    EXPECT_EQ(World{r.state}.Int("field_run"), 0);
}

}  // namespace
