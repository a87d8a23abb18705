// The cave's and Lei's rows of the tables, their map registry rows, and the
// handlers that the story or the hero's facing keeps shut: those return
// before any command, so the world is left exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "field/game_state.h"
#include "field/map_registry.h"
#include "scripts/dong.h"
#include "scripts/event_table.h"
#include "scripts/lei.h"

namespace {

using Handler = void (*)();

// The loop compares function addresses and calls nothing: entry e of the shared table's row must
// be the same pointer as entry e of the region's own array. A failure prints e, the event number.
TEST(DongLeiTables, TheRowsAndEnterFunctionsAreTheRegionsOwn) {
    for (int e = 0; e < EVENTS_PER_ROW; ++e) {
        EXPECT_EQ(g_event_handlers[DONG_VILLAGE][e], g_dong_events[e]) << e;
        EXPECT_EQ(g_event_handlers[LEI_VILLAGE][e], g_lei_events[e]) << e;
    }
    // The loop can't notice a region's array that is itself shifted, since both sides would shift
    // together. These entries pin the index to the number in the handler's name, such as index 12
    // to Event_Dong_012.
    EXPECT_EQ(g_dong_events[12], Event_Dong_012);
    EXPECT_EQ(g_dong_events[223], Event_Dong_223);
    EXPECT_EQ(g_lei_events[48], Event_Lei_048);
    EXPECT_EQ(g_lei_events[255], Event_Lei_255);
    EXPECT_EQ(g_enter_functions[DONG_VILLAGE], Enter_Dong);
    EXPECT_EQ(g_enter_functions[LEI_VILLAGE], Enter_Lei);
    EXPECT_EQ(g_map_registry[DONG_VILLAGE].setup, Setup_Dong_Map);
    EXPECT_EQ(g_map_registry[LEI_VILLAGE].setup, Setup_Lei_Map);
}

TEST(DongLeiTables, TheRegistryGivesEachMapItsNumberAndGround) {
    struct Case {
        int village;
        const char* map;
        int32_t no, war;  // expected, from no 7 and war 9 before
    };
    // An expected value equal to the starting one means the lookup left it standing: lei-1 ends
    // with no 0 but war still 9, while lei-0 ends with both changed, to 2 and 1.
    const Case cases[] = {
        {DONG_VILLAGE, "Map\\dong.MAP", 7, 21}, {DONG_VILLAGE, "Map\\dong7.MAP", 7, 21},
        {LEI_VILLAGE, "MAP\\lei-1.MAP", 0, 9},  {LEI_VILLAGE, "Map\\lei-in.MAP", 1, 9},
        {LEI_VILLAGE, "MAP\\lei-0.MAP", 2, 1},  {LEI_VILLAGE, "MAP\\lei2.MAP", 2, 1},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because the lookup writes through the pointers and a result of
        // the previous map would otherwise pass for this one's.
        int32_t no = 7, war = 9;
        Match_Map_Registry(c.village, c.map, &no, &war);
        EXPECT_EQ(no, c.no) << c.map;
        EXPECT_EQ(war, c.war) << c.map;
    }
}

TEST(DongLeiHandlers, ShutByTheStoryOrTheFacingTheyDoNothing) {
    struct Case {
        const char* what;
        Handler handler;
        int story;
        int facing;
        int flag94;
    };
    // Step rows sit right beside the step that opens the handler: the battle is tried at 61 and
    // 63, leaving out 62. In the row with the flag at 2, step 50 is already past 45, so the flag
    // alone must shut the way.
    const Case cases[] = {
        {"the battle before its step", Event_Dong_012, 61, 0, 0},
        {"the battle after its step", Event_Dong_012, 63, 0, 0},
        {"the way out before step 45", Event_Dong_211, 44, 0, 0},
        {"the way out with the flag at 2", Event_Dong_211, 50, 0, 2},
        {"the way into Lei before step 69", Event_Lei_164, 68, 0, 0},
        {"the mount before step 71", Event_Lei_026, 70, 1, 0},
        {"the flashback before its step", Event_Lei_045, 69, 0, 0},
        {"the flashback's second cell after it", Event_Lei_046, 71, 0, 0},
        {"the flashback's third cell after it", Event_Lei_047, 71, 0, 0},
        {"the passage from step 72", Event_Lei_228, 72, 0, 0},
        {"the stairs up from the side", Event_Lei_181, 71, 0, 0},
        {"the stairs down from the side", Event_Lei_221, 71, 1, 0},
        {"the look-out from up-left", Event_Lei_255, 71, 0, 0},
        {"the look-out from below", Event_Lei_255, 71, 2, 0},
        {"the signpost from up-right", Event_Lei_044, 71, 1, 0},
        {"the signpost from down-left", Event_Lei_044, 71, 3, 0},
    };
    // Handlers take no arguments and read globals, so every input is written again before each
    // call and no case depends on the one before.
    for (const Case& c : cases) {
        g_story[0] = c.story;
        g_talk_dir = c.facing;
        g_flag[94] = c.flag94;
        // Village 3 and the map name are markers: a handler that went on to a transfer would
        // overwrite them.
        g_village = 3;
        std::strcpy(g_map_file, "Map\\none.MAP");
        c.handler();
        EXPECT_EQ(g_story[0], c.story) << c.what;
        EXPECT_EQ(g_flag[94], c.flag94) << c.what;
        EXPECT_EQ(g_village, 3) << c.what;
        // Wrapped in a string so that the characters are compared; a plain == on the array and the
        // literal would compare addresses.
        EXPECT_EQ(std::string(g_map_file), "Map\\none.MAP") << c.what;
    }
}

}  // namespace
