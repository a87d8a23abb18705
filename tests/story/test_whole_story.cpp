// The whole story in one run, as far as its regions are played: the story
// steps in order, the regions visited in order, the battles fought (once the
// battle has landed) and no message box on the way.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "story/copper_story.h"
#include "story/ensier_story.h"
#include "story/geris_story.h"
#include "story/laconia_story.h"
#include "story/san_story.h"
#include "story/seasite_story.h"
#include "story/story_run.h"
#include "story/whole_story.h"
#include "story/zaltis_story.h"

namespace {

class WholeStory : public story::StoryScenario {};

// The regions in the order the run enters them, the camps and each stay's
// further maps left out.
std::vector<long> Regions(const story::StoryLog& log) {
    constexpr long CAMP = 5;
    std::vector<long> regions;
    for (long v : log.Villages())
        if (v != CAMP && (regions.empty() || regions.back() != v)) regions.push_back(v);
    return regions;
}

// The fixed battles and shows as the log names them, with their outcome;
// the random battles the walks meet, which the party flees, apart.
std::vector<std::string> Fixed_Battles(const story::StoryLog& log) {
    std::vector<std::string> fought;
    for (const story::StoryLog::Battle& b : log.Battles())
        if (b.kind != "random")
            fought.push_back(b.kind + " " + b.enemies + (b.result.empty() ? "" : " " + b.result));
    return fought;
}

TEST_F(WholeStory, IsPlayedFromTheTitleToTheEnding) {
    story::StoryScript s = Script();
    story::Play_Whole_Story(s);
    vorn_test::HeadlessResult r = Play(s, story::WHOLE_STORY_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(s.Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    std::vector<long> steps(71);
    std::iota(steps.begin(), steps.end(), 1);
    EXPECT_EQ(log.Steps(), steps);
    // Elam, Copper, Seasite, Laconia, Geris, San; Zaltis and Echion by
    // turns, Hosest between; Ensier, Hosest by the carriage, the cave,
    // Ensier, Copper by the carriage, Lei.
    EXPECT_EQ(Regions(log),
              (std::vector<long>{0, 1, 2, 3, 4, 6, 8, 7, 8, 7, 10, 7, 8, 11, 10, 9, 11, 1, 12}));
    if (story::BATTLES_LANDED) {
        EXPECT_EQ(
            Fixed_Battles(log),
            (std::vector<std::string>{
                "scripted 37 won", "scripted 38 lost", "scripted 59,67 won", "show 82", "show 82",
                "scripted 78,78 won", "scripted 78,78 won", "scripted 76 won", "scripted 79,80 won",
                "scripted 89,90 won", "scripted 91 won", "scripted 103 won"}));
        for (const story::StoryLog::Battle& b : log.Battles())
            if (b.kind == "random") EXPECT_EQ(b.result, "fled") << b.enemies;
    }
    // Each region begins as its scenario's saved game has it.
    const std::pair<const char*, story::RegionStart> starts[] = {
        {"copper-start.json", story::Copper_Start()},
        {"seasite-start.json", story::Seasite_Start()},
        {"laconia-start.json", story::Laconia_Start()},
    };
    for (const auto& [dump, start] : starts)
        for (const std::string& d : story::Differences(At(dump), start))
            ADD_FAILURE() << dump << ": " << d;
    EXPECT_EQ(r.events("ending", "\"phase\":\"end\"").size(), 1u);
    EXPECT_EQ(story::World{r.state}.Int("ending"), 1);
}

// The story's middle regions in one run, from Geris's saved game at step 24
// to the plain of Zaltis: the steps in order, Geris and its camps, San and
// its camp, the fixed battles, and San begun as its scenario's saved game
// has it.
TEST_F(WholeStory, IsPlayedFromGerisToZaltis) {
    vorn_test::HeadlessResult r =
        Play_From(story::Geris_Start(), story::Play_From_Geris, story::FROM_GERIS_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(Script_Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    std::vector<long> steps(16);
    std::iota(steps.begin(), steps.end(), 25);
    EXPECT_EQ(log.Steps(), steps);
    // Geris and Rita's camp, Hiram's camp, the two rests at the base's heart
    // (each load enters Geris again), the camp in the hollow; San, the rest
    // after Hagen's fights and the creature's camp; Zaltis.
    EXPECT_EQ(log.Villages(), (std::vector<long>{4, 5, 4, 5, 4, 4, 4, 5, 4, 6, 5, 6, 5, 6, 8}));
    if (story::BATTLES_LANDED) {
        std::vector<std::string> fought;
        for (const story::StoryLog::Battle& b : log.Battles())
            fought.push_back(b.kind + " " + b.enemies + " " + b.result);
        EXPECT_EQ(fought, (std::vector<std::string>{"scripted 78,78 won", "scripted 78,78 won",
                                                    "scripted 76 won", "scripted 79,80 won",
                                                    "scripted 89,90 won", "scripted 91 won"}));
    }
    for (const std::string& d : story::Differences(At("san-start.json"), story::San_Start()))
        ADD_FAILURE() << "into San: " << d;
}

// The story's last regions in one run, from Ensier's saved game at step 55
// to the ending and the program's own exit.
TEST_F(WholeStory, IsPlayedFromEnsierToTheEnding) {
    vorn_test::HeadlessResult r = Play_From(story::Ensier_Start(), story::Play_From_Ensier,
                                            story::FROM_ENSIER_UNTIL_MS, story::RunEnd::GameExits);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain(Script_Text());
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    std::vector<long> steps(16);
    std::iota(steps.begin(), steps.end(), 56);
    EXPECT_EQ(log.Steps(), steps);
    // Ensier and its two camps, Hosest by the carriage, the cave, Ensier
    // and the farewell camp, the last camp, Copper by the carriage, Lei.
    EXPECT_EQ(log.Villages(),
              (std::vector<long>{11, 5, 11, 5, 11, 10, 9, 11, 5, 11, 5, 11, 1, 12}));
    if (story::BATTLES_LANDED) {
        std::vector<std::string> fought;
        for (const story::StoryLog::Battle& b : log.Battles())
            fought.push_back(b.kind + " " + b.enemies + " " + b.result);
        EXPECT_EQ(fought, (std::vector<std::string>{"scripted 103 won"}));
    }
    EXPECT_EQ(r.events("ending", "\"phase\":\"end\"").size(), 1u);
    EXPECT_EQ(story::World{r.state}.Int("ending"), 1);
}

// The middle of the story in one run, from the saved game at Zaltis's first
// step: the steps in order, the regions in the order the story goes between
// them, and the five camps, each once.
TEST_F(WholeStory, IsPlayedFromZaltisToTheRoadToEnsierInOneRun) {
    vorn_test::HeadlessResult r = Play_From(story::Zaltis_Start(), story::Play_Zaltis_To_Ensier,
                                            story::ZALTIS_TO_ENSIER_UNTIL_MS);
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
    story::World ensier = At("zaltis-pet-end.json");
    for (const std::string& d : story::Differences(ensier, story::Ensier_Start()))
        ADD_FAILURE() << "into Ensier: " << d;
    for (const std::string& d : story::Member_Differences(ensier, story::Ensier_Start()))
        ADD_FAILURE() << "into Ensier: " << d;
}

}  // namespace
