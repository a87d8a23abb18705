// Geris played from the saved game at its first story step to the transfer
// into San, as a player plays it: the nameless girl on the road and the camp
// where she joins, the village and the elder, the base's gate, sentries and
// commander, the escape and the next morning. A few milestones of the story
// are checked in the dumps, and the end against San's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/geris_story.h"
#include "story/san_story.h"
#include "story/story_run.h"

namespace {

using story::Cell;
using story::World;

class GerisStory : public story::StoryScenario {};

TEST_F(GerisStory, TheTrainersCommunityIsPlayedFromItsFirstStepToSan) {
    vorn_test::HeadlessResult r =
        Play_From(story::Geris_Start(), story::Play_Geris, story::GERIS_UNTIL_MS);
    story::StoryLog log(r);
    ASSERT_EQ(r.exit_code, 0) << log.Explain();
    EXPECT_TRUE(r.events("box").empty());
    EXPECT_TRUE(r.events("game_over").empty());
    EXPECT_EQ(log.Steps(), (std::vector<long>{25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}));

    for (const std::string& d : story::Differences(At("geris-start.json"), story::Geris_Start()))
        ADD_FAILURE() << "the saved game: " << d;

    // Rita joins on the road and gives her name at the camp: her pet comes
    // along, and the party is back on the road where it made camp.
    World rita = At("geris-rita.json");
    EXPECT_EQ(rita.Story(), 26);
    EXPECT_EQ(rita.Array("friend").at(2), 1);
    EXPECT_EQ(rita.Array("party").at(1), 3);
    EXPECT_EQ(rita.Array("party").at(4), 15);
    EXPECT_EQ(rita.Int("map_no"), 4);
    EXPECT_EQ(rita.Hero(), (Cell{51, 174}));
    EXPECT_EQ(rita.Int("in_camp"), 0);

    // Into the village, no monsters; the elder's story.
    World village = At("geris-village.json");
    EXPECT_EQ(village.Story(), 27);
    EXPECT_EQ(village.Int("map_no"), 0);
    EXPECT_EQ(village.Int("bat"), 0);
    EXPECT_EQ(At("geris-elder.json").Story(), 28);

    // The night before the attack, in the wilds before the base.
    World night = At("geris-night.json");
    EXPECT_EQ(night.Story(), 30);
    EXPECT_EQ(night.Int("map_no"), 5);
    EXPECT_EQ(night.Hero(), (Cell{85, 84}));

    // Inside the base: the gate guards beaten, the alarm, the sentries; no
    // random battles in the grounds.
    World gate = At("geris-gate.json");
    EXPECT_EQ(gate.Story(), 31);
    EXPECT_EQ(gate.Int("map_no"), 2);
    EXPECT_EQ(gate.Int("camp_allowed"), 0);
    World alarm = At("geris-alarm.json");
    EXPECT_EQ(alarm.Story(), 32);
    EXPECT_EQ(alarm.Hero(), (Cell{87, 120}));
    EXPECT_EQ(At("geris-sentries.json").Story(), 33);
    // Before each of the next two fights the party rested: saved at the
    // heart and loaded again from the status menu.
    EXPECT_EQ(r.events("load", "\"phase\":\"loaded\",\"slot\":1}").size(), 2u);

    // The commander beaten in his tent.
    World commander = At("geris-commander.json");
    EXPECT_EQ(commander.Story(), 34);
    EXPECT_EQ(commander.Int("map_no"), 3);

    // Out of the base with the grounds' monsters about, then the hollow and
    // its camp.
    World escape = At("geris-escape.json");
    EXPECT_EQ(escape.Story(), 35);
    EXPECT_EQ(escape.Int("map_no"), 2);
    EXPECT_GT(escape.Int("bat"), 0);
    World hollow = At("geris-hollow.json");
    EXPECT_EQ(hollow.Story(), 36);
    EXPECT_EQ(hollow.Int("map_no"), 5);
    EXPECT_EQ(hollow.Hero(), (Cell{23, 146}));
    EXPECT_EQ(hollow.Int("camp_allowed"), 1);

    World morning = At("geris-morning.json");
    EXPECT_EQ(morning.Story(), 37);
    EXPECT_EQ(morning.Int("map_no"), 0);
    EXPECT_EQ(morning.Int("camp_allowed"), 0);

    // Over the mountains into San with both companions.
    World san = At("geris-end.json");
    EXPECT_EQ(san.Int("village"), 6);
    EXPECT_EQ(san.Story(), 37);
    EXPECT_EQ(log.Villages().back(), 6);
    for (const std::string& d : story::Differences(san, story::San_Start()))
        ADD_FAILURE() << "into San: " << d;
    for (const std::string& d : story::Member_Differences(san, story::San_Start()))
        ADD_FAILURE() << "into San: " << d;

    // The camps: Rita's, Hiram's return, and the one in the hollow.
    EXPECT_EQ(r.events("camp", "\"phase\":\"end\"").size(), 3u);

    // The base's three fixed battles, the commander's on his own ground.
    if (story::BATTLES_LANDED) {
        std::vector<std::string> fought;
        for (const story::StoryLog::Battle& b : log.Battles())
            if (b.kind == "scripted") fought.push_back(b.enemies + " " + b.result);
        EXPECT_EQ(fought, (std::vector<std::string>{"78,78 won", "78,78 won", "76 won"}));
        EXPECT_EQ(r.events("battle", "\"ground\":13").size(), 1u);
    }
}

}  // namespace
