// The map registry of every village.
#include "field/map_registry.h"

#include "field/game_state.h"
#include "platform/util/strings.h"
#include "scripts/copper.h"
#include "scripts/dong.h"
#include "scripts/echion.h"
#include "scripts/elam.h"
#include "scripts/ensier.h"
#include "scripts/geris.h"
#include "scripts/hosest.h"
#include "scripts/laconia.h"
#include "scripts/lei.h"
#include "scripts/san.h"
#include "scripts/seasite.h"
#include "scripts/zaltis.h"

namespace {

// A row marked KEEP leaves the ground as it stood: the village-wide one, what an earlier matching
// row set, or else the caller's value.
constexpr int32_t KEEP = WAR_UNCHANGED;

// clang-format off
constexpr MapPrefixRow ELAM_ROWS[] = {
    {"Map\\Elam0", 0, 1}, {"Map\\ELam1", 1, KEEP},
};
constexpr MapPrefixRow COPPER_ROWS[] = {
    {"MAP\\Copper0", 0, KEEP}, {"MAP\\Copper1", 1, KEEP}, {"MAP\\Copper2", 2, 3},
    {"MAP\\Copper3", 3, 2},    {"MAP\\Copper4", 4, 2},    {"MAP\\SW-0", 5, 5},
    {"MAP\\co-0", 6, 4}, {"MAP\\co-1", 6, 4}, {"MAP\\co-2", 6, 4}, {"MAP\\co-3", 6, 4},
    {"MAP\\co-4", 6, 4}, {"MAP\\co-5", 6, 4}, {"MAP\\co-6", 6, 4},
};
// "MAP\SEA" catches every other SEA name after the three SEASITE rows.
constexpr MapPrefixRow SEASITE_ROWS[] = {
    {"MAP\\SEASITE0", 0, KEEP}, {"MAP\\SEASITE1", 1, KEEP}, {"MAP\\SEASITE2", 2, KEEP},
    {"MAP\\SEA", 2, KEEP},
    {"MAP\\SW-1", 3, 5}, {"MAP\\SW-2", 3, 5}, {"MAP\\SW-3", 3, 5}, {"MAP\\SW-4", 3, 5},
    {"MAP\\DON0", 3, 16},
    {"MAP\\DONY", 4, 5}, {"MAP\\DONX", 4, 5}, {"MAP\\DONX-1", 4, 5}, {"MAP\\DONX-2", 4, 5},
};
constexpr MapPrefixRow LACONIA_ROWS[] = {
    {"Map\\LAC0", 0, KEEP}, {"Map\\LAC1", 0, 7},
    {"Map\\LAI0", 1, KEEP}, {"Map\\LAI1", 1, KEEP},
    {"Map\\LA-0", 2, 6}, {"Map\\LA-1", 2, 6}, {"Map\\LA-2", 2, 6},
};
// "Map\Gsi" before "Map\Gs", "Map\HANGW" before "Map\HANG".
constexpr MapPrefixRow GERIS_ROWS[] = {
    {"Map\\Gsi", 1, KEEP}, {"Map\\Gs", 0, KEEP}, {"Map\\HANGW", 5, 11},
    {"Map\\HANI", 3, 12}, {"Map\\HANI2", 3, 12},
    {"Map\\GW-0", 4, 10}, {"Map\\GW-1", 4, 10}, {"Map\\GW-2", 4, 10},
    {"Map\\GW-3", 4, 10}, {"Map\\GW-4", 4, 10}, {"Map\\GW-5", 4, 10},
    {"Map\\HANG", 2, 11}, {"Map\\HANGW-1", 5, 11},
};
// This table is read to its end, so the general row stands first and longer names override it.
// Map\san2 gets 14 from the first row and then 6 from its own; with the general row last it would
// end at 14.
constexpr MapPrefixRow SAN_ROWS[] = {
    {"Map\\san", 0, 14},  {"Map\\san0", 0, 16}, {"Map\\san1", 0, 14}, {"Map\\san2", 0, 6},
    {"Map\\san3", 0, 14}, {"Map\\sanr", 0, 14}, {"Map\\sanr1", 0, 6},
};
// The first match ends the search here, so MOKI must stand before MOK: the other way round, MOKI
// names would get sub-map 0 instead of 1.
constexpr MapPrefixRow ECHION_ROWS[] = {
    {"Map\\MOKI", 1, 7}, {"Map\\MOK", 0, 7},
    {"Map\\MW-0", 2, 17}, {"Map\\MW2", 2, 17}, {"Map\\MW3", 2, 18}, {"Map\\MW4", 2, 18},
    {"Map\\MW5", 2, 17}, {"Map\\MW6", 2, 17}, {"Map\\MW7", 2, 17}, {"Map\\MW8", 2, 17},
};
// A prefix counts only within its own village: Map\MW-02 gives ground 18 here, but 17 in the
// Echion table, where MW-0 catches it.
constexpr MapPrefixRow ZALTIS_ROWS[] = {
    {"Map\\jals", 1, KEEP}, {"Map\\non", 0, KEEP},
    {"Map\\NW-0", 2, 16}, {"Map\\NW-1", 2, 16}, {"Map\\NW-2", 2, 16}, {"Map\\NW-3", 2, 16},
    {"Map\\NW-5", 2, 16}, {"Map\\NW3", 2, 16},  {"Map\\NW4", 2, 16},
    {"Map\\MW-01", 2, 17}, {"Map\\MW-02", 2, 18},
};
// jsi goes before js, which would otherwise take its names and give 0 for 1.
constexpr MapPrefixRow HOSEST_ROWS[] = {
    {"Map\\jsi", 1, KEEP}, {"Map\\js", 0, KEEP}, {"Map\\jw", 0, 19},
};
// "Map\he" comes last.
constexpr MapPrefixRow ENSIER_ROWS[] = {
    {"Map\\hei", 1, KEEP},
    {"Map\\he w", 2, 20}, {"Map\\he w1", 2, 20}, {"Map\\he0", 2, 20}, {"Map\\he1", 2, 20},
    {"Map\\he", 0, KEEP},
};
constexpr MapPrefixRow LEI_ROWS[] = {
    {"Map\\lei-in", 1, KEEP}, {"Map\\lei-1", 0, KEEP}, {"Map\\lei-0", 2, 1}, {"Map\\lei2", 2, 1},
};
// clang-format on

template <int N>
constexpr VillageRegistry Rows(const MapPrefixRow (&rows)[N], bool every_row, void (*setup)()) {
    // The row count comes from the array's own length, so adding a row needs no second edit.
    return {rows, N, every_row, WAR_UNCHANGED, setup};
}

}  // namespace

// The index is the village number, so the order is fixed and a village without rows still needs
// its entry: the camp map is 5, the cave 9.
const VillageRegistry g_map_registry[REGISTRY_VILLAGES] = {
    Rows(ELAM_ROWS, true, Setup_Elam_Map),
    Rows(COPPER_ROWS, true, Setup_Copper_Map),
    Rows(SEASITE_ROWS, false, Setup_Seasite_Map),
    Rows(LACONIA_ROWS, false, Setup_Laconia_Map),
    Rows(GERIS_ROWS, false, Setup_Geris_Map),
    {nullptr, 0, false, WAR_UNCHANGED, nullptr},  // the camp map
    Rows(SAN_ROWS, true, Setup_San_Map),
    Rows(ECHION_ROWS, false, Setup_Echion_Map),
    Rows(ZALTIS_ROWS, false, Setup_Zaltis_Map),
    {nullptr, 0, false, 21, Setup_Dong_Map},  // the cave: one ground for all
    Rows(HOSEST_ROWS, false, Setup_Hosest_Map),
    Rows(ENSIER_ROWS, false, Setup_Ensier_Map),
    Rows(LEI_ROWS, false, Setup_Lei_Map),
};

void Match_Map_Registry(int village, const char* name, int32_t* no, int32_t* war) {
    if (village < 0 || village >= REGISTRY_VILLAGES) return;
    const VillageRegistry& registry = g_map_registry[village];
    // The village-wide ground goes in first, so a matching row can still replace it. The cave has
    // no rows: any name there gives 21 and *no stays as it was.
    if (registry.war_any_map != WAR_UNCHANGED) *war = registry.war_any_map;
    for (int i = 0; i < registry.row_count; ++i) {
        const MapPrefixRow& row = registry.rows[i];
        if (Compare_Prefix_No_Case(row.prefix, name) != 0) continue;
        *no = row.no;
        if (row.war != WAR_UNCHANGED) *war = row.war;
        if (!registry.every_row) return;
    }
}

void Run_Map_Registry(const char* name) {
    Match_Map_Registry(g_village, name, &g_map_no, &g_war);
    // The matcher returns nothing to show that it refused the village, so the range is tested
    // again before the table is indexed.
    if (g_village < 0 || g_village >= REGISTRY_VILLAGES) return;
    // Set-up comes last, so g_map_no and g_war already hold the new values when it runs.
    if (g_map_registry[g_village].setup) g_map_registry[g_village].setup();
}
