// The whole story in one run, as far as its regions are played: the story
// steps in order, the regions visited in order, the battles fought (once the
// battle has landed) and no message box on the way.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "story/copper_story.h"
#include "story/story_run.h"
#include "story/whole_story.h"
#include "story/zaltis_story.h"

namespace {

class WholeStory : public story::StoryScenario {};

TEST_F(WholeStory, IsPlayedFromTheTitleRegionByRegion) {
    story::StoryScript s = Script();
    story::Play_Whole_Story(s);
    s.Close();
    vorn_test::HeadlessResult r = Play(s, story::WHOLE_STORY_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    std::vector<long> steps(15);
    std::iota(steps.begin(), steps.end(), 1);
    EXPECT_EQ(log.Steps(), steps);
    EXPECT_EQ(log.Villages(), (std::vector<long>{0, 1, 2}));
    if (story::BATTLES_LANDED) {
        std::vector<std::string> fought;
        for (const story::StoryLog::Battle& b : log.Battles())
            fought.push_back(b.kind + " " + b.enemies + " " + b.result);
        EXPECT_EQ(fought, (std::vector<std::string>{"scripted 37 won", "scripted 38 lost"}));
    }
    // Copper begins as its scenario's saved game has it.
    for (const std::string& d : story::Differences(At("copper-start.json"), story::Copper_Start()))
        ADD_FAILURE() << "into Copper: " << d;
}

// The middle of the story in one run, from the saved game at Zaltis's first
// step: the steps in order, the regions in the order the story goes between
// them, and the five camps, each once.
TEST_F(WholeStory, IsPlayedFromZaltisToTheRoadToEnsierInOneRun) {
    Put_Save(0, story::Zaltis_Start());
    story::StoryScript s = Script();
    s.Load_Region(0, story::Zaltis_Start());
    story::Play_Zaltis_To_Ensier(s);
    s.Close();
    vorn_test::HeadlessResult r = Play(s, story::ZALTIS_TO_ENSIER_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    std::vector<long> steps(15);
    std::iota(steps.begin(), steps.end(), 41);
    EXPECT_EQ(log.Steps(), steps);
    std::vector<long> regions;
    for (long v : log.Villages())
        if (v != 5 && (regions.empty() || regions.back() != v)) regions.push_back(v);
    EXPECT_EQ(regions, (std::vector<long>{8, 7, 8, 7, 10, 7, 8, 11}));
    EXPECT_EQ(r.events("camp", "\"phase\":\"start\"").size(), 5u);
}

}  // namespace
