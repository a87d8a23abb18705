// The map registry: after every layer load, the map file's name gives the
// sub-map number (NO) and the battle ground (WAR) of the current village,
// and the village's map set-up function runs.
#pragma once

#include <cstdint>

constexpr int REGISTRY_VILLAGES = 13;  // regions 0-12
constexpr int32_t WAR_UNCHANGED = -1;

struct MapPrefixRow {
    const char* prefix;  // compared with a-z folded; the name may go on after it
    int32_t no;
    int32_t war;  // WAR_UNCHANGED keeps g_war
};

struct VillageRegistry {
    const MapPrefixRow* rows;
    int row_count;
    bool every_row;  // every matching row applies (the last wins), else the first ends the test
    int32_t war_any_map;  // WAR for every map of the village, else WAR_UNCHANGED
    void (*setup)();      // null: no set-up function (the camp map)
};

extern const VillageRegistry g_map_registry[REGISTRY_VILLAGES];

// Applies the village's rows to *no and *war for the name; both keep their
// values where no row says otherwise. A village outside 0-12 changes nothing.
void Match_Map_Registry(int village, const char* name, int32_t* no, int32_t* war);
// Sets g_map_no and g_war for the name in g_village, then runs the village's
// set-up function, whether a row matched or not.
void Run_Map_Registry(const char* name);
