// Zaltis played from the saved game at the first step of each of its three
// visits to the transfer out of it, as a player plays it: through to the
// cattle village at step 40; the two maids, the first camp, the armed Romi
// and the second camp from step 42; Romi and the maid again, the lost pet
// and the bird from step 54, out to Ensier. A few milestones of the story
// are checked in the dumps, and each visit ends where the next visit's
// saved game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/echion_story.h"
#include "story/story_run.h"
#include "story/zaltis_story.h"

namespace {

using story::Cell;
using story::World;

class ZaltisStory : public story::StoryScenario {
  protected:
    vorn_test::HeadlessResult Play_Visit(const story::RegionStart& start,
                                         void (*play)(story::StoryScript&)) {
        return Play_From(start, play, story::ZALTIS_UNTIL_MS);
    }
};

TEST_F(ZaltisStory, AtStep40ThePartyCrossesToTheCattleVillage) {
    vorn_test::HeadlessResult r = Play_Visit(story::Zaltis_Start(), story::Play_Zaltis_Arrival);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(log.Steps().empty());
    Expect_Start("zaltis-start.json", story::Zaltis_Start());

    World village = At("zaltis-village.json");
    EXPECT_EQ(village.Int("map_no"), 0);
    EXPECT_EQ(village.Int("bat"), 0);  // no monsters in the village

    EXPECT_EQ(log.Villages(), (std::vector<long>{8, 7}));  // the load, then the crossing
    Expect_Start("zaltis-end.json", story::Echion_Start());
}

TEST_F(ZaltisStory, FromStep42TheSearchLeadsToTheLoveTreeAndTwoCamps) {
    vorn_test::HeadlessResult r =
        Play_Visit(story::Zaltis_Search_Start(), story::Play_Zaltis_Search);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{43, 44, 45, 46, 47}));
    Expect_Start("zaltis-search-start.json", story::Zaltis_Search_Start());

    World maid = At("zaltis-maid.json");
    EXPECT_EQ(maid.Int("map_no"), 1);
    EXPECT_EQ(maid.Array("flag").at(88), 1);
    EXPECT_EQ(At("zaltis-pet-gone.json").Array("flag").at(89), 1);

    World first_camp = At("zaltis-first-camp.json");
    EXPECT_EQ(first_camp.Story(), 44);
    EXPECT_EQ(first_camp.Int("map_no"), 2);
    EXPECT_EQ(first_camp.Hero(), (Cell{41, 230}));

    World romi = At("zaltis-romi.json");
    EXPECT_EQ(romi.Story(), 45);
    EXPECT_EQ(romi.Text("map_file"), "Map\\NW4.MAP");

    World second_camp = At("zaltis-second-camp.json");
    EXPECT_EQ(second_camp.Story(), 47);
    EXPECT_EQ(second_camp.Hero(), (Cell{56, 29}));
    EXPECT_EQ(second_camp.Array("party").at(1), 3);
    EXPECT_EQ(second_camp.Array("party").at(2), 2);

    std::vector<std::string> camps;
    for (const std::string& line : r.events("camp"))
        camps.push_back(vorn_test::json_field(line, "phase") + " " +
                        std::to_string(vorn_test::json_int(line, "step")));
    EXPECT_EQ(camps, (std::vector<std::string>{"start 43", "end 44", "start 46", "end 47"}));
    Expect_Start("zaltis-search-end.json", story::Echion_Wilds_Start());
}

TEST_F(ZaltisStory, AtStep54ThePetComesHomeForTheBirdAndThePartyLeavesForEnsier) {
    vorn_test::HeadlessResult r = Play_Visit(story::Zaltis_Pet_Start(), story::Play_Zaltis_Pet);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{55}));
    Expect_Start("zaltis-pet-start.json", story::Zaltis_Pet_Start());

    EXPECT_EQ(At("zaltis-romi-home.json").Array("flag").at(88), 2);
    EXPECT_EQ(At("zaltis-reward.json").Array("flag").at(89), 2);

    World bird = At("zaltis-bird.json");
    EXPECT_EQ(bird.Story(), 55);
    EXPECT_EQ(bird.Int("map_no"), 0);
    EXPECT_EQ(bird.Hero(), (Cell{50, 161}));
    EXPECT_EQ(bird.Int("bat"), 0);

    World ensier = At("zaltis-pet-end.json");
    EXPECT_EQ(ensier.Int("village"), 11);
    EXPECT_EQ(ensier.Story(), 55);
    EXPECT_EQ(ensier.Hero(), (Cell{110, 47}));
    EXPECT_EQ(ensier.Int("camp_allowed"), 1);
    EXPECT_EQ(log.Villages(), (std::vector<long>{8, 11}));
}

}  // namespace
