// The map registry of every village: NO and WAR by the map file's name.
#include <gtest/gtest.h>

#include "field/map_registry.h"

namespace {

struct RegistryCase {
    int village;
    const char* name;
    int32_t no;   // expected, starting from 99
    int32_t war;  // expected, starting from 99
};

constexpr int32_t K = 99;  // unchanged

// clang-format off
const RegistryCase CASES[] = {
    // Elam: every row applies.
    {0, "Map\\Elam0.MAP", 0, 1}, {0, "Map\\Elam1.MAP", 1, K}, {0, "MAP\\ELAM1.MA2", 1, K},
    {0, "map\\elam0.ma2", 0, 1}, {0, "Map\\Elam2.MAP", K, K}, {0, "Map\\Elam", K, K},
    // Copper.
    {1, "MAP\\Copper0.MAP", 0, K}, {1, "MAP\\Copper1.MAP", 1, K}, {1, "MAP\\Copper2.MAP", 2, 3},
    {1, "MAP\\Copper3.MAP", 3, 2}, {1, "MAP\\Copper4.MAP", 4, 2}, {1, "MAP\\SW-0.MAP", 5, 5},
    {1, "MAP\\Co-0.MAP", 6, 4}, {1, "MAP\\co-1.MAP", 6, 4}, {1, "MAP\\co-2.MAP", 6, 4},
    {1, "MAP\\co-3.MAP", 6, 4}, {1, "MAP\\Co-4.MAP", 6, 4}, {1, "MAP\\co-5.MAP", 6, 4},
    {1, "MAP\\co-6.MAP", 6, 4}, {1, "MAP\\co-7.MAP", K, K}, {1, "Map\\Copper1.MA2", 1, K},
    // Seasite: the first match ends the test.
    {2, "MAP\\SEASITE0.MAP", 0, K}, {2, "MAP\\SEASITE1.MAP", 1, K}, {2, "MAP\\SEASITE2.MAP", 2, K},
    {2, "MAP\\SEASITE3.MAP", 2, K}, {2, "Map\\sea-x.MAP", 2, K},
    {2, "MAP\\SW-1.MAP", 3, 5}, {2, "MAP\\SW-2.MAP", 3, 5}, {2, "MAP\\SW-3.MAP", 3, 5},
    {2, "MAP\\SW-4.MAP", 3, 5}, {2, "MAP\\SW-0.MAP", K, K}, {2, "MAP\\DON0.MAP", 3, 16},
    {2, "MAP\\DONY.MAP", 4, 5}, {2, "MAP\\DONX.MAP", 4, 5}, {2, "MAP\\DONX-1.MAP", 4, 5},
    {2, "MAP\\DONX-2.MAP", 4, 5}, {2, "MAP\\DON1.MAP", K, K},
    // Laconia.
    {3, "Map\\LAC0.MAP", 0, K}, {3, "Map\\LAC1.MAP", 0, 7}, {3, "Map\\LAI0.MAP", 1, K},
    {3, "Map\\LAI1.MAP", 1, K}, {3, "Map\\LA-0.MAP", 2, 6}, {3, "Map\\LA-1.MAP", 2, 6},
    {3, "Map\\LA-2.MAP", 2, 6}, {3, "Map\\LA-3.MAP", K, K},
    // Geris: "Gsi" before "Gs", "HANGW" before "HANG".
    {4, "Map\\Gsi.MAP", 1, K}, {4, "Map\\Gs.MAP", 0, K}, {4, "Map\\Gs2.MAP", 0, K},
    {4, "Map\\HANGW.MAP", 5, 11}, {4, "Map\\HANGW-1.MAP", 5, 11}, {4, "Map\\HANI.MAP", 3, 12},
    {4, "Map\\HANI2.MAP", 3, 12}, {4, "Map\\GW-0.MAP", 4, 10}, {4, "Map\\GW-1.MAP", 4, 10},
    {4, "Map\\GW-2.MAP", 4, 10}, {4, "Map\\GW-3.MAP", 4, 10}, {4, "Map\\GW-4.MAP", 4, 10},
    {4, "Map\\GW-5.MAP", 4, 10}, {4, "Map\\GW-6.MAP", K, K}, {4, "Map\\HANG.MAP", 2, 11},
    // The camp map: nothing.
    {5, "Map\\Elam0.MAP", K, K}, {5, "Map\\camp.MAP", K, K},
    // San: every row applies, the last match wins.
    {6, "Map\\san.MAP", 0, 14}, {6, "Map\\san0.MAP", 0, 16}, {6, "Map\\san1.MAP", 0, 14},
    {6, "Map\\san2.MAP", 0, 6}, {6, "Map\\san3.MAP", 0, 14}, {6, "Map\\sanr.MAP", 0, 14},
    {6, "Map\\sanr1.MAP", 0, 6}, {6, "Map\\sanx.MAP", 0, 14}, {6, "Map\\sa.MAP", K, K},
    // Echion.
    {7, "Map\\MOKI.MAP", 1, 7}, {7, "Map\\MOK.MAP", 0, 7}, {7, "Map\\MW-0.MAP", 2, 17},
    {7, "Map\\MW2.MAP", 2, 17}, {7, "Map\\MW3.MAP", 2, 18}, {7, "Map\\MW4.MAP", 2, 18},
    {7, "Map\\MW5.MAP", 2, 17}, {7, "Map\\MW6.MAP", 2, 17}, {7, "Map\\MW7.MAP", 2, 17},
    {7, "Map\\MW8.MAP", 2, 17}, {7, "Map\\MW9.MAP", K, K}, {7, "Map\\M-DOOR.MAP", K, K},
    // Zaltis.
    {8, "Map\\jals.MAP", 1, K}, {8, "Map\\non.MAP", 0, K}, {8, "Map\\NW-0.MAP", 2, 16},
    {8, "Map\\NW-1.MAP", 2, 16}, {8, "Map\\NW-2.MAP", 2, 16}, {8, "Map\\NW-3.MAP", 2, 16},
    {8, "Map\\NW-5.MAP", 2, 16}, {8, "Map\\NW3.MAP", 2, 16}, {8, "Map\\NW4.MAP", 2, 16},
    {8, "Map\\NW-4.MAP", K, K}, {8, "Map\\MW-01.MAP", 2, 17}, {8, "Map\\MW-02.MAP", 2, 18},
    // The cave: WAR 21 for every map, NO kept.
    {9, "Map\\dong.MAP", K, 21}, {9, "anything", K, 21},
    // Hosest.
    {10, "Map\\jsi.MAP", 1, K}, {10, "Map\\js.MAP", 0, K}, {10, "Map\\JS1.MAP", 0, K},
    {10, "Map\\jw.MAP", 0, 19}, {10, "Map\\JW.MAP", 0, 19},
    // Ensier: "he" comes last.
    {11, "Map\\hei.MAP", 1, K}, {11, "Map\\he w.MAP", 2, 20}, {11, "Map\\he w1.MAP", 2, 20},
    {11, "Map\\he0.MAP", 2, 20}, {11, "Map\\he1.MAP", 2, 20}, {11, "Map\\he.MAP", 0, K},
    {11, "Map\\he2.MAP", 0, K}, {11, "Map\\h.MAP", K, K},
    // Lei.
    {12, "Map\\lei-in.MAP", 1, K}, {12, "Map\\lei-1.MAP", 0, K}, {12, "MAP\\lei-0.MAP", 2, 1},
    {12, "Map\\lei2.MAP", 2, 1}, {12, "Map\\lei-2.MAP", K, K},
    // No such region.
    {13, "Map\\Elam0.MAP", K, K}, {-1, "Map\\Elam0.MAP", K, K},
};
// clang-format on

TEST(MapRegistry, EveryVillagesRowsGiveNoAndWar) {
    for (const RegistryCase& c : CASES) {
        int32_t no = K, war = K;
        Match_Map_Registry(c.village, c.name, &no, &war);
        EXPECT_EQ(no, c.no) << "village " << c.village << " " << c.name;
        EXPECT_EQ(war, c.war) << "village " << c.village << " " << c.name;
    }
}

TEST(MapRegistry, OnlyLettersFoldTheirCase) {
    // The prefix "MAP\co-0" must not match a name with another byte where
    // only a letter case would differ.
    int32_t no = K, war = K;
    Match_Map_Registry(1, "MAP/co-0.MAP", &no, &war);
    EXPECT_EQ(no, K);
    Match_Map_Registry(1, "MAP\\co_0.MAP", &no, &war);
    EXPECT_EQ(no, K);
}

TEST(MapRegistry, EveryRegionButTheCampHasASetUpFunction) {
    for (int v = 0; v < REGISTRY_VILLAGES; ++v)
        EXPECT_EQ(g_map_registry[v].setup == nullptr, v == 5) << "village " << v;
}

}  // namespace
