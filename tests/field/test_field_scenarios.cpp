// The field engine run whole on the demo data: boot, title, a new game in
// Elam, walking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless.h"
#include "support/scenario.h"

namespace {

using vorn_test::HeadlessResult;

// An event's t counts from zero, so a clock reading in the game is this start plus t.
constexpr int64_t CLOCK_START = 10000;  // the null machine's clock at the start

// Each test hands Run a script of timed input and a run length, then judges the exit code, the
// event log and the final state.
class FieldScenario : public vorn_test::DemoScenario {};

// Presses the new-game button once the title is up.
const char* NEW_GAME =
    "at 3000 mouse move 300 210\n"
    "at +300 mouse down left\n"
    "at +100 mouse up left\n";

TEST_F(FieldScenario, TheTitleComesUpWithoutAnyBox) {
    HeadlessResult r = Run("", 3000);
    // The title is still up when the run is cut off at 3000; a game that ends by itself gives 0
    // instead.
    EXPECT_EQ(r.exit_code, 124);
    // The [0] is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(r.events("box").empty()) << r.events("box")[0];
    EXPECT_FALSE(r.events("file_open", "Title01.BIT").empty());
    EXPECT_FALSE(r.events("present").empty());
    EXPECT_TRUE(r.events("file_open", "Elam0.MI2").empty());  // no game yet
}

TEST_F(FieldScenario, TheExitButtonEndsTheGameBeforeTheField) {
    // The press at 3300 is enough, as no release is sent. The long limit leaves room for a wrongly
    // started field to open its files.
    HeadlessResult r =
        Run("at 3000 mouse move 300 280\n"
            "at +300 mouse down left\n",
            20000);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(r.events("file_open", "Elam0.MI2").empty());
    EXPECT_TRUE(r.events("file_open", "Loading").empty());
}

TEST_F(FieldScenario, ANewGameStartsInElamWithAPictureChosenByTheClock) {
    HeadlessResult r = Run(std::string(NEW_GAME), 12000);
    std::vector<std::string> loading = r.events("file_open", "Loading");
    ASSERT_FALSE(loading.empty());
    std::string path = vorn_test::json_field(loading[0], "path");
    int64_t t = vorn_test::json_int(loading[0], "t");
    size_t at = path.find("Loading");
    ASSERT_NE(at, std::string::npos);
    // The picture's digit follows the seven letters of "Loading".
    int n = path[at + 7] - '0';
    // With t = 5000 the clock reads 15000, which leaves 0 on division by 6, so picture 1 is
    // expected.
    EXPECT_EQ(n, (CLOCK_START + t) % 6 + 1) << path << " at " << t;
    EXPECT_FALSE(r.events("file_open", "Loading" + std::to_string(n) + ".COL").empty());
    EXPECT_FALSE(r.events("file_open", "Elam0.MA2").empty());
    EXPECT_TRUE(r.events("box").empty());
    const std::string& s = r.state;
    EXPECT_EQ(vorn_test::json_int(s, "village"), 0);
    EXPECT_EQ(vorn_test::json_int(s, "map_no"), 0);
    EXPECT_EQ(vorn_test::json_int(s, "war"), 1);
    EXPECT_EQ(vorn_test::json_int(s, "hero_x"), 2112);
    EXPECT_EQ(vorn_test::json_int(s, "hero_y"), 2128);
    EXPECT_EQ(vorn_test::json_int(s, "money"), 100);
    EXPECT_EQ(vorn_test::json_int(s, "field_run"), 1);
    EXPECT_EQ(vorn_test::json_field(s, "map_file"), "Map\\Elam0.MAP");
}

TEST_F(FieldScenario, HoldingRightWalksDownRightCellByCell) {
    // The run goes on for 1000 after the key comes up, so that a step under way can end on a whole
    // cell.
    HeadlessResult r = Run(std::string(NEW_GAME) +
                               "at 9000 mouse move 600 20\n"
                               "at 9500 key down Right\n"
                               "at 12000 key up Right\n",
                           13000);
    const std::string& s = r.state;
    int64_t x = vorn_test::json_int(s, "hero_x");
    int64_t y = vorn_test::json_int(s, "hero_y");
    EXPECT_GT(x, 2112);
    // A cell is 32 across and 16 down, so five steps give 160 and 80. Testing for whole cells
    // first keeps the halving below exact.
    EXPECT_EQ((x - 2112) % 32, 0);
    EXPECT_EQ((x - 2112) / 2, y - 2128);  // every step one cell down-right
    EXPECT_EQ(vorn_test::json_int(s, "hero_facing"), 2);
}

}  // namespace
