// The event-handler table, the enter-function table and Elam's entry.
#include <gtest/gtest.h>

#include "field/map_layers.h"
#include "field/npc.h"
#include "field/field_fixture.h"
#include "scripts/elam.h"
#include "scripts/event_table.h"

namespace {

// Comparing two booleans checks both directions: a region row that is null fails, and so does a
// row from REGION_ROWS up that is filled.
TEST(EventTable, RowsZeroToTwelveAreFullAndTheRestAreNull) {
    for (int r = 0; r < EVENT_TABLE_ROWS; ++r)
        EXPECT_EQ(g_event_handlers[r] != nullptr, r < REGION_ROWS) << "row " << r;
    // Every entry of a region's row is a handler, an empty one where the
    // region has nothing to do.
    for (int r = 0; r < REGION_ROWS; ++r)
        for (int e = 0; e < EVENTS_PER_ROW; ++e)
            ASSERT_NE(g_event_handlers[r][e], nullptr) << "row " << r << " entry " << e;
}

TEST(EventTable, EveryRegionButTheCampMapHasAnEnterFunction) {
    for (int r = 0; r < REGION_ROWS; ++r)
        EXPECT_EQ(g_enter_functions[r] == nullptr, r == CAMP_MAP_REGION) << "region " << r;
    EXPECT_EQ(g_enter_functions[0], &Enter_Elam);
}

// There are no expectations here; the test passes by getting through the calls without a crash.
// Row 0 exists, so its cases can be turned away only by the event number, and event 0 is refused
// although the table holds a handler there.
TEST(EventTable, DispatchIgnoresRowsAndEventsOutsideTheTable) {
    // Nothing may be called, or read, for these.
    const int cases[][2] = {{13, 1}, {31, 1}, {-1, 1}, {0, 0}, {0, 256}, {0, 65535}, {0, -1}};
    for (const auto& c : cases) Dispatch_Event(c[0], c[1]);
    // This region is in range but its entry is null, so a range check alone would not be enough.
    Enter_Region(CAMP_MAP_REGION);
    Enter_Region(13);
    Enter_Region(-1);
}

using ElamEntry = field_test::FieldWorld;

TEST_F(ElamEntry, EnteringLoadsTheVillageTripleAndTheParty) {
    // The 9 in the first byte is a marker, read back below through the BOARD layer at 0, 0 to show
    // that the layer file was loaded.
    std::vector<uint8_t> layers(LAYER_BUF_SIZE, 0);
    layers[0] = 9;
    Write_Pcx("Map\\Elam0.MA2", layers, 256);
    for (const char* file :
         {"Spr\\ELAM\\000.SPR", "Spr\\ELAM\\001.SPR", "Spr\\ELAM\\002.SPR", "Spr\\ELAM\\003.SPR"})
        Write_Sprite_File(file, 4, 1);
    // The starting values differ from the expected ones, so each check proves a write: 7 becomes
    // 0, and the two 5s become 0 and 1.
    g_village = 7;
    g_map_no = g_war = 5;
    // The hero's position is set beforehand because the slot reset must keep it.
    g_npc[0].x = 2112;
    g_npc[0].y = 2128;
    // Slot 41 gets no sprites on entry, so only the reset can clear this mark.
    g_npc[41].sets[0].loaded = 1;
    Enter_Elam();
    EXPECT_EQ(g_village, 0);
    EXPECT_STREQ(g_mim_file, "Map\\Elam0.MI2");
    EXPECT_STREQ(g_map_file, "Map\\Elam0.MAP");
    EXPECT_STREQ(g_pal_file, "Map\\Elam0.COL");
    EXPECT_EQ(g_map_no, 0);
    EXPECT_EQ(g_war, 1);
    EXPECT_EQ(Get_Layer_At(BOARD, 0, 0), 9);
    EXPECT_EQ(g_npc[0].x, 2112);
    EXPECT_EQ(g_npc[41].sets[0].loaded, 0);  // the slots were reset
    // The hero in four gaits from chunks 0-3, his three friends in three.
    for (int gait = 0; gait < 4; ++gait) {
        EXPECT_EQ(g_npc[0].sets[gait].loaded, 1);
        EXPECT_EQ(g_npc[0].sets[gait].chunk, gait);
        EXPECT_STREQ(g_npc[0].sets[gait].file, "Spr\\ELAM\\000.SPR");
        // The first pixel identifies the chunk: gait 2 must show 3.
        EXPECT_EQ(g_sprite_frames[0][gait][0][0][0], 1 + gait);
    }
    for (int slot = 1; slot <= 3; ++slot)
        for (int gait = 0; gait < 4; ++gait) {
            EXPECT_EQ(g_npc[slot].sets[gait].loaded, gait < 3 ? 1 : 0) << slot << " " << gait;
            EXPECT_EQ(g_sprite_frames[slot][gait][0][0] != nullptr, gait < 3);
        }
}

TEST_F(ElamEntry, FromStepFiftyOnlyTheSlotsAndTheVillageChange) {
    g_story[0] = 50;
    g_village = 3;
    // Another region's map name serves as a marker that no map is loaded.
    std::strcpy(g_map_file, "Map\\LAC0.MAP");
    g_npc[2].sets[1].loaded = 1;
    Enter_Elam();
    EXPECT_EQ(g_village, 0);
    EXPECT_STREQ(g_map_file, "Map\\LAC0.MAP");
    EXPECT_EQ(g_npc[2].sets[1].loaded, 0);
    EXPECT_EQ(g_npc[0].sets[0].loaded, 0);
    // The step is global; left at 50, it would make a later entry skip the loading.
    g_story[0] = 0;
}

}  // namespace
