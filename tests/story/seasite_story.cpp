#include "story/seasite_story.h"

namespace story {

namespace {

constexpr const char* TOWN = "MAP\\SEASITE0.MAP";
constexpr const char* INTERIORS = "MAP\\SEASITE1.MAP";
constexpr const char* ZOO = "MAP\\SEASITE2.MAP";
constexpr const char* BY_COPPER = "Map\\sw-1.MAP";
constexpr const char* TOWARD_THE_SANCTUARY = "Map\\sw-2.MAP";
constexpr const char* BY_LACONIA = "Map\\sw-3.MAP";
constexpr const char* OUT_OF_TOWN = "Map\\sw-4.MAP";
constexpr const char* PATH = "MAP\\don0.MAP";
constexpr const char* APPROACH = "MAP\\dony.MAP";
constexpr const char* SANCTUARY = "MAP\\donx.MAP";
constexpr const char* LACONIA_ROAD = "Map\\LA-0.MAP";

// Where the exits and scenes put the hero.
constexpr Cell FROM_COPPER = {17, 50};
constexpr Cell WILDERNESS_BY_TOWN = {106, 39};  // from the Copper side
constexpr Cell TOWN_FROM_WILDERNESS = {78, 33};
constexpr Cell ZOO_FROM_TOWN = {57, 102};
constexpr Cell TOWN_FROM_ZOO = {58, 107};
constexpr Cell AFTER_THE_STRANGER = {58, 103};  // placed at (48, 93), then ten cells down-right
constexpr Cell IN_THE_OFFICE = {52, 175};       // a cell down-left of the door
constexpr Cell OUT_OF_THE_OFFICE = {66, 53};    // a cell down-right of the door
constexpr Cell WILDERNESS_OUT_OF_TOWN = {28, 225};
constexpr Cell WILDERNESS_BY_COPPER = {69, 232};
constexpr Cell WILDERNESS_NORTH = {23, 52};
constexpr Cell ON_THE_PATH = {13, 202};
constexpr Cell ON_THE_APPROACH = {21, 160};
constexpr Cell IN_THE_SANCTUARY = {22, 213};
constexpr Cell AFTER_THE_AMBUSH = {84, 123};  // in the park, the morning after
constexpr Cell WILDERNESS_BY_LACONIA = {25, 36};
constexpr Cell ON_LACONIAS_ROAD = {23, 50};

// Cells of the exits (the one of each pair that the hero's parity reaches)
// and of the actors.
constexpr Cell TO_THE_WILDERNESS_BY_TOWN = {21, 46};  // event 249
constexpr Cell INTO_TOWN = {102, 43};                 // event 237
constexpr Cell TO_THE_ZOO = {60, 111};                // event 251
constexpr Cell TOY_SELLER = {100, 26};
constexpr Cell ZOO_TO_TOWN = {57, 106};                   // event 248
constexpr Cell OFFICE_DOOR = {65, 48};                    // event 184
constexpr Cell OFFICE_WAY_OUT = {55, 178};                // event 185
constexpr Cell OUT_OF_TOWN_EXIT = {76, 29};               // event 255
constexpr Cell TO_THE_WILDERNESS_BY_COPPER = {32, 221};   // event 241
constexpr Cell NORTH_EXIT = {73, 228};                    // event 242
constexpr Cell TO_THE_PATH = {27, 48};                    // event 136
constexpr Cell TO_THE_APPROACH = {17, 198};               // event 232
constexpr Cell INTO_THE_SANCTUARY = {25, 156};            // event 234
constexpr Cell AMBUSH_LINE = {45, 200};                   // event 22
constexpr Cell TO_THE_WILDERNESS_BY_LACONIA = {24, 221};  // event 240
constexpr Cell TOWARD_LACONIA = {29, 40};                 // event 239

// The zoo boy's round beside the toy seller (he stops while the hero is
// near it), and the eleven sanctuary actors that the ambush night's set-up
// stands on the sanctuary, each on two cells.
const std::vector<Cell> ZOO_BOYS_ROUND = Cells_In({99, 26}, {109, 35});
constexpr Cell SANCTUARY_ACTORS[] = {{29, 198}, {35, 210}, {36, 189}, {49, 178},
                                     {48, 193}, {65, 178}, {92, 211}, {80, 207},
                                     {78, 185}, {61, 212}, {56, 215}};

std::vector<Cell> Sanctuary_Actor_Cells() {
    std::vector<Cell> cells;
    for (Cell c : SANCTUARY_ACTORS) {
        cells.push_back(c);
        cells.push_back({c.x + 1, c.y});
    }
    return cells;
}

// From the park (after a scene there) out through the town to the
// wilderness: its monsters from the town's edge.
void Park_To_Wilderness(StoryScript& s) {
    s.Walk_To(ZOO_TO_TOWN);
    s.Arrive(TOWN, TOWN_FROM_ZOO);
    s.Walk_To(OUT_OF_TOWN_EXIT);
    s.Arrive(OUT_OF_TOWN, WILDERNESS_OUT_OF_TOWN);
}

}  // namespace

RegionStart Seasite_Start() {
    RegionStart start;
    start.village = 2;
    start.mi2 = "Map\\sw-4.MI2";
    start.map = BY_COPPER;
    start.col = "Map\\SEASITE0.COL";
    start.hero = FROM_COPPER;
    start.story = 15;
    start.flags = {{0, 1}};  // Copper's first meeting with Jelros raised it
    // Copper's wild dog: its exp raised the boy a level, its drop and money
    // are in; the healing he took against it is spent.
    start.money = 116;
    start.inventory = {{1, 6}, {3, 4}, {8, 1}};
    start.members = {{.cast = 0,
                      .level = 2,
                      .hp_max = 100,
                      .exp = 104,
                      .attack = 16,
                      .power = 13,
                      .exp_next = 220}};
    start.encounters = {57, 75, 88, 68, 81, 64, 93};
    start.bat = 60;
    start.war = 5;
    return start;
}

void Play_Seasite(StoryScript& s) {
    s.Dump("seasite-start.json");

    // Step 15: over the wilderness into the town and on to the park, where
    // a boy sells toys; the hero does not buy.
    s.Walk_To(TO_THE_WILDERNESS_BY_TOWN);
    s.Arrive(OUT_OF_TOWN, WILDERNESS_BY_TOWN);
    s.Walk_To(INTO_TOWN);
    s.Arrive(TOWN, TOWN_FROM_WILDERNESS);
    s.Walk_To(TO_THE_ZOO);
    s.Arrive(ZOO, ZOO_FROM_TOWN);
    s.Examine_At(TOY_SELLER, 2, {.closed = ZOO_BOYS_ROUND});
    s.Talk_Speakers({33, 0});
    s.Choose(2);  // "不買。"
    s.Talk_Until_Story(16);
    s.Wait_Handler();
    s.Dump("seasite-toy.json");

    // Step 16: back into the town and through the park's way again: a
    // stranger runs past.
    s.Walk_To(ZOO_TO_TOWN, {.closed = ZOO_BOYS_ROUND});
    s.Arrive(TOWN, TOWN_FROM_ZOO);
    s.Walk_To(TO_THE_ZOO);
    s.Wait_Story(17);
    s.Wait_Handler();
    s.Now_On(ZOO, AFTER_THE_STRANGER);
    s.Dump("seasite-stranger.json");

    // Step 17: the zoo director asks for help against the poachers.
    s.Walk_To(OFFICE_DOOR);
    s.Talk_Until_Story(18);
    s.Wait_Handler();
    s.Now_On(INTERIORS, IN_THE_OFFICE);
    s.Dump("seasite-director.json");

    // Step 18: out of the office, bound for the sanctuary.
    s.Walk_To(OFFICE_WAY_OUT);
    s.Talk_Until_Story(19);
    s.Wait_Handler();
    s.Now_On(ZOO, OUT_OF_THE_OFFICE);

    // Step 19: through the wilderness, along the path and over the approach
    // into the sanctuary.
    Park_To_Wilderness(s);
    s.Walk_To(TO_THE_WILDERNESS_BY_COPPER);
    s.Arrive(BY_COPPER, WILDERNESS_BY_COPPER);
    s.Walk_To(NORTH_EXIT);
    s.Arrive(TOWARD_THE_SANCTUARY, WILDERNESS_NORTH);
    s.Walk_To(TO_THE_PATH);
    s.Arrive(PATH, ON_THE_PATH);
    s.Walk_To(TO_THE_APPROACH);
    s.Arrive(APPROACH, ON_THE_APPROACH);
    s.Walk_To(INTO_THE_SANCTUARY);
    s.Arrive(SANCTUARY, IN_THE_SANCTUARY);
    s.Dump("seasite-sanctuary.json");

    // The ambush: Hiram joins, the poachers are fought, brought to the zoo,
    // and the certificate is given.
    s.Walk_To(AMBUSH_LINE, {.closed = Sanctuary_Actor_Cells()});
    if (BATTLES_LANDED) {
        s.Talk_Until("battle", "\"phase\":\"start\"");
        // The poachers strike at the hero while he stands: the best moves,
        // and every third menu the cheapest healing for him.
        s.Fight_Healing({59, 67}, 1, 2, 2, 0);
    }
    s.Talk_Until_Story(20);
    s.Wait_Handler();
    s.Now_On(ZOO, AFTER_THE_AMBUSH);
    s.Dump("seasite-ambush.json");

    // Step 20: out through the town to the wilderness by Laconia and onto
    // the royal city's road.
    Park_To_Wilderness(s);
    s.Walk_To(TO_THE_WILDERNESS_BY_LACONIA);
    s.Arrive(BY_LACONIA, WILDERNESS_BY_LACONIA);
    s.Walk_To(TOWARD_LACONIA);
    s.Arrive(LACONIA_ROAD, ON_LACONIAS_ROAD);
    s.Dump("seasite-end.json");
}

}  // namespace story
