// The cave played from the saved game at its story step to Ensier's shore
// after the camp of Hiram's farewell, as a player plays it: down through
// the levels, the heart, Namir taken into the party, the battle against the
// form-changing Xiaomu. A few milestones of the story are checked in the
// dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/dong_story.h"
#include "story/ensier_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class DongStory : public story::StoryScenario {};

TEST_F(DongStory, TheCaveIsPlayedFromItsEntranceToTheBattleAndEnsiersShore) {
    vorn_test::HeadlessResult r =
        Play_From(story::Dong_Start(), story::Play_Dong, story::DONG_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(Script_Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{63, 64}));

    for (const std::string& d : story::Differences(At("dong-start.json"), story::Dong_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    World depths = At("dong-depths.json");
    EXPECT_EQ(depths.Story(), 62);
    EXPECT_EQ(depths.Text("map_file"), "Map\\dong7.MAP");

    // The battle against Xiaomu, won, after the movie.
    EXPECT_EQ(r.events("movie", "tumo.AVI").size(), 1u);
    if (story::BATTLES_LANDED) {
        const std::vector<story::StoryLog::Battle> battles = log.Battles();
        ASSERT_EQ(battles.size(), 1u);
        EXPECT_EQ(battles[0].kind, "scripted");
        EXPECT_EQ(battles[0].enemies, "103");
        EXPECT_EQ(battles[0].result, "won");
    }
    EXPECT_EQ(At("dong-battle.json").Story(), 63);
    // Namir fought in Hiram's place: its experience took her a level up,
    // and none came to him.
    EXPECT_EQ(At("dong-battle.json").Level(16), 26);
    EXPECT_EQ(At("dong-battle.json").Level(15), 10);

    // On Ensier's shore after the farewell: Hiram and Namir gone, Rita
    // alone with the hero.
    World shore = At("dong-end.json");
    EXPECT_EQ(shore.Int("village"), 11);
    EXPECT_EQ(shore.Story(), 64);
    EXPECT_EQ(shore.Array("friend").at(1), 0);
    EXPECT_EQ(shore.Array("friend").at(2), 1);
    EXPECT_EQ(shore.Array("friend").at(3), 0);
    EXPECT_EQ(shore.Array("party").at(1), 3);
    EXPECT_EQ(shore.Array("party").at(2), 0);
    EXPECT_EQ(shore.Hero(), (Cell{80, 191}));
    for (const std::string& d : story::Differences(shore, story::Ensier_Return_Start()))
        ADD_FAILURE() << "back in Ensier: " << d;
}

}  // namespace
