// The story scenarios' tools on small fixtures of their own: walks found
// over a layer file, the side a target is examined from, the check of the
// walks against a run's steps, and the saved game of a region start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "menus/save_file.h"
#include "platform/images/pcx.h"
#include "story/region_start.h"
#include "story/story_maps.h"
#include "story/story_run.h"
#include "story/story_script.h"
#include "support/headless.h"

namespace {

using story::Cell;

// A layer file written as vorn-mkdata writes one: a floor of 20 x 20 cells
// at (10, 10) inside walls, with a wall across it that a gap at (15, 20)
// crosses, a trigger cell beside the gap and an actor's two cells.
class StoryTools : public ::testing::Test {
  protected:
    void SetUp() override {
        layers_.assign(LAYER_BUF_SIZE, 0);
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const bool floor = c >= 10 && c < 30 && r >= 10 && r < 30;
                Put(WALL, {c, r}, floor ? 0 : 1);
            }
        for (int c = 10; c < 30; ++c) Put(WALL, {c, 20}, 1);
        Put(WALL, {15, 20}, 0);  // the gap
        Put(EVENT, {17, 20}, 44);
        Put(WALL, {17, 20}, 0);  // a trigger cell in the wall's line
        Put(EVENT, {24, 14}, 3);
        Put(EVENT, {25, 14}, 3);
        Put(WALL, {24, 14}, WALL_ACTOR);
        Put(WALL, {25, 14}, WALL_ACTOR);
        std::vector<uint8_t> palette(1024, 0), file(Pcx_Encoded_Bound(256, 4096));
        size_t n = Encode_Pcx(256, 4096, layers_.data(), palette.data(), file.data(), file.size());
        ASSERT_GT(n, 0u);
        ASSERT_TRUE(vorn_test::write_text(dir_ / "Map/Test.MA2",
                                          std::string(reinterpret_cast<char*>(file.data()), n)));
        ASSERT_TRUE(map_.Load(dir_.path(), "MAP\\test.MAP"));  // the name in any case
    }
    void Put(int layer, Cell c, int v) {
        const size_t at = static_cast<size_t>(g_layer_regions[layer]) * LAYER_REGION_BYTES +
                          static_cast<size_t>(c.y * MAP_COLUMNS + c.x) * 2;
        layers_[at] = static_cast<uint8_t>(v);
        layers_[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    static Cell Walked(Cell from, const std::string& steps) {
        for (char s : steps) from = story::Step_Target(from, s);
        return from;
    }
    std::vector<uint8_t> layers_;
    vorn_test::TempDir dir_;
    story::MapCells map_;
};

TEST_F(StoryTools, TheLayerFileReadsBackCellByCell) {
    EXPECT_EQ(map_.Wall({15, 20}), 0);
    EXPECT_EQ(map_.Wall({16, 20}), 1);
    EXPECT_EQ(map_.Event({17, 20}), 44);
    EXPECT_EQ(map_.Wall({24, 14}), WALL_ACTOR);
    EXPECT_EQ(map_.Wall({-1, 5}), 1);  // beyond the edges: walls
    EXPECT_EQ(map_.Event({128, 5}), 0);
}

TEST_F(StoryTools, WalksGoRoundWallsAndKeepOffTriggersTheyAreNotAllowed) {
    struct Case {
        const char* name;
        Cell from, goal;
        story::WalkRules rules;
        bool found;
        size_t steps;  // the shortest walk's length
    };
    const Case cases[] = {
        {"through the gap", {15, 24}, {15, 16}, {}, true, 8},
        {"round the actor", {23, 15}, {27, 13}, {}, true, 4},
        {"onto the trigger, the goal", {17, 24}, {17, 20}, {}, true, 4},
        {"across the trigger, allowed", {17, 22}, {17, 18}, {.events = {44}}, true, 4},
        {"the gap closed", {15, 24}, {15, 16}, {.closed = {{15, 20}}}, false, 0},
        {"the gap closed, the trigger allowed",
         {15, 24},
         {15, 16},
         {.events = {44}, .closed = {{15, 20}}},
         true,
         8},
        // A step is diagonal: it keeps the sum of column and row odd or even.
        {"a wall opened", {19, 21}, {19, 19}, {.open = {{20, 20}}}, true, 2},
        {"onto a wall", {15, 24}, {16, 20}, {}, false, 0},
    };
    for (const Case& c : cases) {
        std::string steps;
        ASSERT_EQ(story::Find_Walk(map_, c.from, c.goal, c.rules, &steps), c.found) << c.name;
        if (!c.found) continue;
        EXPECT_EQ(steps.size(), c.steps) << c.name << ": " << steps;
        EXPECT_EQ(Walked(c.from, steps), c.goal) << c.name << ": " << steps;
        // No cell on the way holds a wall, or a trigger but the goal's or an allowed one.
        Cell at = c.from;
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            at = story::Step_Target(at, steps[i]);
            EXPECT_FALSE(story::Blocked(map_, c.rules, at))
                << c.name << " at " << story::Describe(at);
            if (map_.Event(at)) {
                EXPECT_EQ(c.rules.events, std::vector<int>{map_.Event(at)}) << c.name;
            }
        }
    }
}

// The examine action looks at the cell in front of the hero by his facing;
// the script walks to a side of the target and faces it, by a step that
// arrives or by a step refused by what stands there.
TEST_F(StoryTools, ATargetIsExaminedFacingItFromTheNearestSide) {
    struct Case {
        Cell from, target;
        int facing;  // -1: any
    };
    const Case cases[] = {{{23, 17}, {24, 14}, -1},
                          {{27, 13}, {25, 14}, -1},
                          {{21, 24}, {24, 14}, 1},
                          {{13, 13}, {24, 14}, 0}};
    for (const Case& c : cases) {
        story::StoryScript s(dir_.path(), dir_.path());
        s.Now_On("Map\\Test.MAP", c.from);
        s.Examine_At(c.target, c.facing);
        ASSERT_TRUE(s.Faults().empty()) << s.Faults()[0];
        ASSERT_FALSE(s.Expected_Steps().empty());
        const story::ExpectedStep& last = s.Expected_Steps().back();
        // The step's letter is the last word of its script step; its facing
        // is the hero's.
        std::string text = s.Text();
        const size_t tap = text.rfind("tap ", text.rfind("tap Enter") - 1);
        const std::string key = text.substr(tap + 4, text.find('\n', tap) - tap - 4);
        const char step = key == "Left" ? 'L' : key == "Up" ? 'U' : key == "Right" ? 'R' : 'D';
        const int facing = story::Step_Facing(step);
        // The target or the other cell of the actor on it.
        const Cell front = story::Front_Cell(last.at, facing);
        EXPECT_EQ(map_.Event(front), map_.Event(c.target)) << story::Describe(c.from);
        EXPECT_EQ(front.y, c.target.y);
        EXPECT_LE(std::abs(front.x - c.target.x), 1);
        if (c.facing >= 0) {
            EXPECT_EQ(facing, c.facing);
        }
        if (!last.moved) {
            EXPECT_TRUE(story::Blocked(map_, {}, story::Step_Target(last.at, step)));
        }
        EXPECT_NE(text.rfind("tap Enter"), std::string::npos);
    }
}

// Each step event against the walk's expectation; a refused step comes once
// in every pass while its key is held.
TEST_F(StoryTools, TheWalksAreCheckedAgainstTheStepsTheRunTook) {
    story::StoryScript s(dir_.path(), dir_.path());
    s.Now_On("Map\\Test.MAP", {15, 24});
    s.Walk("UL");
    s.Face('L');
    s.Walk("U");
    auto step = [](int moved, int x, int y) {
        return "{\"ev\":\"step\",\"t\":1,\"moved\":" + std::to_string(moved) +
               ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
               ",\"facing\":0,\"bat\":0}";
    };
    vorn_test::HeadlessResult r;
    r.log = {step(1, 16, 23), step(1, 15, 22), step(0, 15, 22), step(0, 15, 22), step(1, 16, 21)};
    EXPECT_TRUE(story::StoryLog(r).Walk_Faults(s).empty());
    r.log[1] = step(0, 16, 23);  // the second step refused
    std::vector<std::string> faults = story::StoryLog(r).Walk_Faults(s);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("step 2"), std::string::npos) << faults[0];
    r.log.resize(2);
    r.log[1] = step(1, 15, 22);
    faults = story::StoryLog(r).Walk_Faults(s);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("step 3 (face L) was never taken"), std::string::npos) << faults[0];
}

// The region start's saved game in the game's own format: the game's
// decoder and checks take it, and it holds what the start says over the
// cast's starting rows.
TEST_F(StoryTools, ARegionStartIsSavedInTheGamesFormat) {
    story::RegionStart start;
    start.village = 4;
    start.mi2 = "Map\\Geris0.MI2";
    start.map = "Map\\Geris0.MAP";
    start.col = "Map\\Geris0.COL";
    start.hero = {40, 77};
    start.story = 31;
    start.flags = {{35, 1}};
    start.friends = {{1, 1}};
    start.party = {0, 0, 2, 10, 0};
    start.money = 1234;
    start.inventory = {{1, 8}, {25, 2}};
    start.boxes = {12};
    start.encounters = {57, 64};
    start.bat = 40;
    start.war = 6;
    start.camp_allowed = 1;
    start.members = {{1, 12, 150, 40, 900}};
    std::vector<CastRecord> before(g_cast, g_cast + CAST_COUNT);
    ASSERT_TRUE(story::Write_Region_Save(dir_.path(), 3, start));
    EXPECT_EQ(std::memcmp(before.data(), g_cast, sizeof g_cast), 0) << "the cast table is kept";

    const std::string bytes = vorn_test::read_text(dir_ / "VORN3.DAT");
    ASSERT_EQ(bytes.size(), SAVE_FILE_SIZE);
    SaveFile save;
    Decode_Save_File(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &save);
    EXPECT_EQ(Validate_Save_File(save, bytes.size()), SAVE_OK);
    EXPECT_EQ(save.village, 4);
    EXPECT_STREQ(save.map_file, "Map\\Geris0.MAP");
    EXPECT_EQ(save.hero_x, 40 * 32);
    EXPECT_EQ(save.hero_y, 77 * 16);
    EXPECT_EQ(save.story[0], 31);
    EXPECT_EQ(save.flag[35], 1);
    EXPECT_EQ(save.friends[1], 1);
    EXPECT_EQ(save.party[2], 2);
    EXPECT_EQ(save.party[3], 10);
    EXPECT_EQ(save.money, 1234);
    EXPECT_EQ(save.inv_item[25], 25);
    EXPECT_EQ(save.inv_count[25], 2);
    EXPECT_EQ(save.inv_count[3], 0);
    EXPECT_EQ(save.items[12], 1);
    EXPECT_EQ(save.chmon[6], 57);
    EXPECT_EQ(save.chmon[7], 64);
    EXPECT_EQ(save.chmon[8], 255);
    EXPECT_EQ(save.bat, 40);
    EXPECT_EQ(save.war, 6);
    EXPECT_EQ(save.camp_allowed, 1);
    EXPECT_EQ(save.members[1].level, 12);
    EXPECT_EQ(save.members[1].hp_max, 150);
    EXPECT_EQ(save.members[1].hp, 150);
    EXPECT_EQ(save.members[1].exp, 900);
    Init_Party_Cast();
    EXPECT_EQ(save.members[2].level, g_cast[2].level);  // a starting row
    EXPECT_EQ(save.members[2].hp_max, g_cast[2].hp_max);
    std::copy(before.begin(), before.end(), g_cast);
}

}  // namespace
