// Echion played from the saved game at the first step of each of its three
// visits to the transfer out of it, as a player plays it: the wife, the
// herder and the quarrel's camp from step 40, back to Zaltis; the lake
// road's two camps from step 47, on to Hosest; the landowner's news from
// step 53, back to Zaltis. A few milestones of the story are checked in the
// dumps, and each visit ends where the next visit's saved game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/echion_story.h"
#include "story/hosest_story.h"
#include "story/story_run.h"
#include "story/zaltis_story.h"

namespace {

using story::Cell;
using story::World;

class EchionStory : public story::StoryScenario {
  protected:
    vorn_test::HeadlessResult Play_Visit(const story::RegionStart& start,
                                         void (*play)(story::StoryScript&)) {
        return Play_From(start, play, story::ECHION_UNTIL_MS);
    }
    // The camps of a run: "start STEP" and "end STEP".
    static std::vector<std::string> Camps(const vorn_test::HeadlessResult& r) {
        std::vector<std::string> camps;
        for (const std::string& line : r.events("camp"))
            camps.push_back(vorn_test::json_field(line, "phase") + " " +
                            std::to_string(vorn_test::json_int(line, "step")));
        return camps;
    }
};

TEST_F(EchionStory, AtStep40TheQuarrelIsHeardAndThePartyCampsOnTheWayOut) {
    vorn_test::HeadlessResult r = Play_Visit(story::Echion_Start(), story::Play_Echion_Quarrel);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{41, 42}));
    Expect_Start("echion-start.json", story::Echion_Start());

    World wife = At("echion-wife.json");
    EXPECT_EQ(wife.Int("map_no"), 1);
    EXPECT_EQ(wife.Array("flag").at(90), 1);
    EXPECT_EQ(wife.Array("flag").at(91), 0);
    EXPECT_EQ(At("echion-herder.json").Array("flag").at(91), 1);

    World camp = At("echion-camp.json");
    EXPECT_EQ(camp.Story(), 42);
    EXPECT_EQ(camp.Text("map_file"), "Map\\MW7.MA2");
    EXPECT_EQ(camp.Hero(), (Cell{26, 23}));
    EXPECT_EQ(Camps(r), (std::vector<std::string>{"start 41", "end 42"}));

    EXPECT_EQ(log.Villages().back(), 8);
    Expect_Start("echion-end.json", story::Zaltis_Search_Start());
}

TEST_F(EchionStory, FromStep47XiaomuStaysAwayAndTheLakeRoadLeadsToHosest) {
    vorn_test::HeadlessResult r = Play_Visit(story::Echion_Wilds_Start(), story::Play_Echion_Wilds);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{48, 49, 50, 51}));
    Expect_Start("echion-wilds-start.json", story::Echion_Wilds_Start());

    // Xiaomu has left the party.
    World lake = At("echion-lake-camp.json");
    EXPECT_EQ(lake.Story(), 49);
    EXPECT_EQ(lake.Array("friend").at(4), 0);
    EXPECT_EQ(lake.Array("party").at(1), 3);
    EXPECT_EQ(lake.Array("party").at(2), 2);

    World second = At("echion-second-lake-camp.json");
    EXPECT_EQ(second.Story(), 51);
    EXPECT_EQ(second.Text("map_file"), "Map\\MW-0.MA2");
    EXPECT_EQ(Camps(r), (std::vector<std::string>{"start 48", "end 49", "start 50", "end 51"}));

    EXPECT_EQ(log.Villages().back(), 10);
    Expect_Start("echion-wilds-end.json", story::Hosest_Start());
}

TEST_F(EchionStory, AtStep53TheLandownerTellsOfHagen) {
    vorn_test::HeadlessResult r = Play_Visit(story::Echion_News_Start(), story::Play_Echion_News);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{54}));
    Expect_Start("echion-news-start.json", story::Echion_News_Start());

    World news = At("echion-news.json");
    EXPECT_EQ(news.Story(), 54);
    EXPECT_EQ(news.Int("map_no"), 0);
    EXPECT_EQ(r.events("say", "\"speaker\":5,").size(), 4u);  // the landowner's four lines

    EXPECT_EQ(log.Villages().back(), 8);
    Expect_Start("echion-news-end.json", story::Zaltis_Pet_Start());
}

}  // namespace
