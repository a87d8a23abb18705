// The travel menu: its rows by story step, what a journey sets, and the
// menu's loop driven by scripted mouse and keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "field/commands/travel_menu.h"
#include "host/media_files.h"
#include "platform/cd/cd.h"
#include "platform/widgets/list_box.h"

namespace {

using command_test::CommandWorld;

// Tests travelling at three depths: the list built for a story step, a journey made directly with
// Travel_To, and the whole menu loop under scripted input on the virtual clock. g_story[0] governs
// which destinations exist, and a journey leaves its result in the map, hero, encounter, camp and
// track globals. The fixture provides the movie that a journey plays, so the movie events in the
// log count the journeys made.
class Travel : public CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        std::string movie = host_test::avi_file(100000, 5, 160, 120);
        // The folder has to exist before the file is written into it.
        Make_Parent("AVI/RUN.AVI");
        ASSERT_EQ(Write_File("AVI\\RUN.AVI", movie.data(), static_cast<long>(movie.size())), 1);
        ASSERT_EQ(Cd_Open(), 0u);
        // The tests take an empty map name as proof that no journey took place, so a name from an
        // earlier test must not remain.
        std::memset(g_map_file, 0, sizeof g_map_file);
    }
    // Builds a fresh list for the step and returns the occupied slots. The slot number is also the
    // destination number that Travel_To takes.
    static std::vector<int> Rows(int story) {
        g_story[0] = story;
        ListBox list{};
        Init_List(&list);
        Fill_Travel_List(&list);
        std::vector<int> rows;
        for (int v = 0; v < LIST_SLOTS; ++v)
            if (list.texts[v]) {
                rows.push_back(v);
                EXPECT_EQ(list.values[v], 0);
                // The length is counted in bytes, so one Chinese character takes the room of more
                // than one blank.
                EXPECT_EQ(std::strlen(list.texts[v]), static_cast<size_t>(TRAVEL_NAME_BYTES));
            }
        EXPECT_EQ(list.count, static_cast<int>(rows.size()));
        return rows;
    }
};

// Destination 11 appears at step 56 and destination 12 at step 71; each limit is tested at the
// step before it and at the step itself.
TEST_F(Travel, TheRowsFollowTheStoryStep) {
    const std::vector<int> eight = {1, 2, 3, 4, 6, 7, 8, 10};
    EXPECT_EQ(Rows(55), eight);
    EXPECT_EQ(Rows(56), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 10, 11}));
    EXPECT_EQ(Rows(70), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 10, 11}));
    EXPECT_EQ(Rows(71), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 10, 11, 12}));
}

TEST_F(Travel, NamesArePaddedWithBlanks) {
    // Numbers without a destination, inside the range (5) or beyond it (40), give a full-width
    // blank name and not a null pointer.
    EXPECT_STREQ(Travel_Name(6), "野營營地           ");
    EXPECT_STREQ(Travel_Name(5), "                   ");
    EXPECT_STREQ(Travel_Name(40), "                   ");
}

TEST_F(Travel, AJourneySetsTheMapTheHeroTheEncountersTheCampFlagAndTheTrack) {
    struct Case {
        int village, story;
        const char* mim;
        const char* map;
        const char* pal;
        int x, y, facing;             // facing -1: as it was
        std::vector<int> encounters;  // empty: none
        int camp, track;
    } cases[] = {
        {1, 60, "Map\\Copper0.MI2", "Map\\Copper0.MAP", "Map\\Copper0.COL", 73, 212, 0, {}, 0, 0},
        {2,
         60,
         "Map\\sw-4.MI2",
         "Map\\sw-4.MAP",
         "Map\\seasite0.COL",
         29,
         226,
         0,
         {57, 57, 75, 75, 88, 88, 68, 68, 81, 81, 64, 64, 93, 93},
         1,
         33},
        {4,
         60,
         "Map\\GW-5.MI2",
         "Map\\GW-1.MAP",
         "Map\\F1.COL",
         24,
         197,
         2,
         {93, 61, 71, 74, 85},
         1,
         37},
        {7,
         60,
         "Map\\MW-02.MI2",
         "Map\\MW5.MA2",
         "Map\\M-DOOR.COL",
         102,
         153,
         -1,
         {87, 87, 94, 72, 72, 47, 47},
         1,
         39},
        {8,
         63,
         "Map\\SAN0.MI2",
         "Map\\NW-1.MA2",
         "Map\\N1.COL",
         24,
         119,
         -1,
         {92, 84, 55, 58},
         1,
         39},
        {8,
         64,
         "Map\\SAN0.MI2",
         "Map\\NW-1.MA2",
         "Map\\N1.COL",
         24,
         119,
         -1,
         {92, 84, 55, 58},
         1,
         24},
        {11, 63, "Map\\HE1.MI2", "Map\\HE1.MAP", "Map\\BADA.COL", 24, 231, 2, {40, 34}, 1, 44},
        {11, 64, "Map\\HE1.MI2", "Map\\HE1.MAP", "Map\\BADA.COL", 24, 231, 2, {40, 34}, 1, 24},
        {12, 71, "Map\\LEI-1.MI2", "Map\\LEI-1.MAP", "Map\\ELAM0.COL", 55, 132, 2, {}, 0, 23},
    };
    // The paired rows for villages 8 and 11 differ only in the track: at step 63 they play 39 and
    // 44, from step 64 both play 24.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.village * 100 + c.story);
        g_story[0] = c.story;
        g_npc[HERO_SLOT].facing = FACING_DOWN_LEFT;
        // Starts from the opposite of the wanted flag, so a journey that leaves it alone fails.
        g_camp_allowed = 1 - c.camp;
        // No row wants track 99, so the journey must write the track even where the wanted value
        // is 0.
        g_cd_track = 99;
        Travel_To(c.village);
        EXPECT_STREQ(g_mim_file, c.mim);
        EXPECT_STREQ(g_map_file, c.map);
        EXPECT_STREQ(g_pal_file, c.pal);
        // The table gives positions in steps of 32 across and 16 down: village 1 at 73, 212 puts
        // the hero at 2336, 3392.
        EXPECT_EQ(g_npc[HERO_SLOT].x, 32 * c.x);
        EXPECT_EQ(g_npc[HERO_SLOT].y, 16 * c.y);
        // Without a D the placement keeps the facing that the region's own
        // entry left.
        if (c.facing >= 0) {
            EXPECT_EQ(g_npc[HERO_SLOT].facing, c.facing);
        }
        if (c.encounters.empty()) {
            EXPECT_EQ(g_bat, 0);
        } else {
            // The list starts at byte 6 of g_chmon and its end mark follows directly: the five ids
            // of village 4 fill bytes 6 to 10, and byte 11 holds 255.
            std::vector<int> list(g_chmon + 6, g_chmon + 6 + c.encounters.size());
            EXPECT_EQ(list, c.encounters);
            EXPECT_EQ(g_chmon[6 + c.encounters.size()], 255);
            EXPECT_NE(g_bat, 0);
        }
        EXPECT_EQ(g_camp_allowed, c.camp);
        EXPECT_EQ(g_cd_track, c.track);
    }
}

TEST_F(Travel, TheLateDestinationsDoNothingBeforeTheirStoryStep) {
    // 11 and 12 are asked one step too early; 5 has no destination even at step 80.
    for (auto [village, story] : {std::pair{11, 55}, std::pair{12, 70}, std::pair{5, 80}}) {
        SCOPED_TRACE(village);
        g_story[0] = story;
        g_cd_track = 99;
        // The log keeps growing through the loop, so the count is compared with the one taken just
        // before the call.
        size_t movies = Events("movie").size();
        Travel_To(village);
        EXPECT_EQ(g_cd_track, 99);
        EXPECT_EQ(g_map_file[0], '\0');
        EXPECT_EQ(Events("movie").size(), movies);
    }
}

// Row r of the list lies at screen (232, 162 + 16 r), 160 x 16.
std::string Click_Row(int r) {
    // The extra 8 aims at the middle of the row: row 1 gives y 186, row 2 gives 202.
    int y = 162 + 16 * r + 8;
    return "at +1000 mouse move 240 " + std::to_string(y) +
           "\nat +200 mouse down left\nat +50 mouse up left\n";
}

TEST_F(Travel, TheMenuTravelsOnAClickStaysOpenIgnoresEscapeAndClosesOnEnter) {
    g_story[0] = 55;
    // Rows count from 0 and follow the occupied slots, so at step 55 row 1 is destination 2 and
    // row 2 is destination 3.
    std::string script = Click_Row(1);  // Seasite
    script += "at +5000 tap Escape\n";
    script += Click_Row(2);  // Laconia
    script += "at +5000 tap Enter\n";
    host::null::ScriptError error;
    ASSERT_TRUE(host::null::load_script(script, &error)) << error.why;
    uint32_t start = host::null::run_ms();
    Open_Travel_Menu("");
    // Each time counts from the line before it: 1250 ms for a click, 5000 to Escape, 1250 for the
    // second click and 5000 to Enter make 12500.
    EXPECT_GE(host::null::run_ms() - start, 12500u);  // open until Enter
    // Had Escape closed the menu, the second click would have started no journey and only one
    // movie would be logged.
    std::vector<std::string> movies = Events("movie");
    ASSERT_EQ(movies.size(), 2u);
    for (const std::string& m : movies) EXPECT_NE(m.find("RUN.AVI"), std::string::npos);
    EXPECT_STREQ(g_map_file, "Map\\LAC1.MAP");
    EXPECT_EQ(g_cd_track, 36);
    EXPECT_EQ(g_npc[HERO_SLOT].x, 32 * 99);
    EXPECT_EQ(g_cursor_on, 1);
}

TEST_F(Travel, TheRightButtonClosesTheMenuAndAClickOutsideTheListTravelsNowhere) {
    g_story[0] = 55;
    // The mouse first rests on row 1 and then moves to x 420, past the list's right edge at 392,
    // so a row pointed at earlier must not count as clicked. The right click comes at 2350 ms,
    // which lies within the limits checked below.
    std::string script =
        "at +1000 mouse move 240 185\nat +100 mouse move 420 185\n"
        "at +200 mouse down left\nat +50 mouse up left\n"
        "at +1000 click right 420 185\n";
    host::null::ScriptError error;
    ASSERT_TRUE(host::null::load_script(script, &error)) << error.why;
    uint32_t start = host::null::run_ms();
    Open_Travel_Menu("");
    uint32_t took = host::null::run_ms() - start;
    EXPECT_GE(took, 2300u);
    EXPECT_LT(took, 3500u);
    EXPECT_TRUE(Events("movie").empty());
    EXPECT_EQ(g_map_file[0], '\0');
}

}  // namespace
