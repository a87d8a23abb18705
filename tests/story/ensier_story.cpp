#include "story/ensier_story.h"

#include <vector>

#include "story/zaltis_story.h"

namespace story {

namespace {

// Rita's first pet, whose attack her bell raises at every battle start up
// to this cap.
constexpr int FIRST_PET = 25;
constexpr int BELL_CAPPED_ATTACK = 100;

constexpr const char* VILLAGE = "Map\\he.MAP";
constexpr const char* INTERIORS = "Map\\hei.MAP";
constexpr const char* SHORE = "Map\\he1.MAP";  // below the village
constexpr const char* SHORE_FARTHER = "Map\\he0.MAP";
constexpr const char* COAST_BETWEEN = "Map\\he w1.MAP";
constexpr const char* HOSEST_LAND = "Map\\JW.MAP";
constexpr const char* HOSEST_CAMP = "Map\\JS.MAP";
constexpr const char* CAVE = "Map\\dong.MAP";

// The coast from Zaltis down to the village: each stretch's way on lies a
// few steps from where the party lands on it.
constexpr Cell FROM_ZALTIS = {110, 47};
constexpr Cell COAST_WAY_ON = {113, 50};
constexpr Cell ON_THE_COAST_BETWEEN = {110, 51};
constexpr Cell COAST_BETWEEN_WAY_ON = {113, 54};
constexpr Cell ON_THE_SHORE_FARTHER = {32, 43};
constexpr Cell SHORE_FARTHER_WAY_ON = {35, 46};
constexpr Cell ON_THE_SHORE = {103, 22};
constexpr Cell INTO_THE_VILLAGE = {106, 25};

// The village, its people and its doors.
constexpr Cell IN_FROM_THE_COAST = {15, 46};
constexpr Cell YOUNG_MAN = {16, 54};
constexpr Cell LOOKOUT = {47, 104};
constexpr Cell AFTER_THE_NIGHT = {17, 48};
constexpr Cell LANDLADYS_DOOR = {33, 85};
constexpr Cell IN_HER_HOUSE = {16, 111};
constexpr Cell LANDLADY = {19, 107};
constexpr int FACING_UP_RIGHT = 1;
constexpr Cell AFTER_HER_STORY = {19, 108};  // where her story leaves him, spoken to up-right
constexpr Cell HER_HOUSE_MAT = {17, 116};
constexpr Cell OUT_OF_HER_HOUSE = {34, 87};
constexpr Cell WAY_UP_TO_THE_SHORE = {21, 42};
constexpr Cell DOWN_ON_THE_SHORE = {21, 232};

// The carriage on the shore, and the row of Hosest in its list (Copper,
// Seasite, Laconia, Geris, San, Echion, Zaltis, Hosest, ...).
constexpr Cell SHORE_CARRIAGE = {44, 228};
constexpr int HOSEST_ROW = 7;
constexpr Cell OFF_THE_CARRIAGE = {88, 147};
constexpr Cell INTO_THE_CAMP = {89, 134};
constexpr Cell IN_THE_CAMP = {83, 80};
constexpr Cell CAVE_MOUTH = {30, 57};
constexpr Cell IN_THE_CAVE = {70, 213};

// After the cave: the shore where the party woke, the path down to the
// seaside, the restaurant with the wife who has the news, and the
// village's own carriage (Copper the first row of its list).
constexpr Cell WHERE_THE_PARTY_WOKE = {80, 191};
constexpr Cell PATH_DOWN = {79, 200};
constexpr Cell RESTAURANT_DOOR = {54, 128};
constexpr Cell IN_THE_RESTAURANT = {99, 110};
constexpr Cell WIFE = {100, 106};
constexpr Cell RESTAURANT_MAT = {99, 118};
constexpr Cell OUT_OF_THE_RESTAURANT = {51, 130};
constexpr Cell VILLAGE_CARRIAGE = {84, 80};
constexpr int COPPER_ROW = 0;
constexpr const char* COPPER_VILLAGE = "Map\\Copper0.MAP";
constexpr Cell OFF_THE_CARRIAGE_IN_COPPER = {73, 212};

// Two women walk their rounds in the north-west of the village, between
// the way in from the coast and the houses: a walk there keeps off them.
std::vector<Cell> Village_Rounds() {
    std::vector<Cell> closed = Round_Cells({30, 50}, "DDDDRRRRUUUULLLL");
    for (Cell c : Round_Cells({24, 60}, "RRRRUUUULLLLDDDD")) closed.push_back(c);
    return closed;
}

const WalkRules IN_THE_VILLAGE = {.closed = Village_Rounds()};

// The fence's one opening is the lookout's line, which does nothing after
// the night it shows.
const WalkRules THROUGH_THE_LOOKOUT = {.events = {46}, .closed = Village_Rounds()};

}  // namespace

std::vector<RegionStart::Member> Late_Party() {
    std::vector<RegionStart::Member> party = Before_Zaltis().members;
    for (RegionStart::Member& m : party)
        if (m.cast == FIRST_PET) m.attack = BELL_CAPPED_ATTACK;
    return party;
}

int Late_Money() { return Before_Zaltis().money; }

std::vector<std::pair<int, int>> Late_Inventory() { return Before_Zaltis().inventory; }

std::vector<RegionStart::Member> After_Cave_Party() {
    std::vector<RegionStart::Member> party = Late_Party();
    party.push_back({.cast = 2,
                     .level = 11,
                     .hp_max = 385,
                     .exp = 1201,
                     .attack = 24,
                     .power = 23,
                     .exp_next = 3300});
    party.push_back({.cast = 16,
                     .level = 26,
                     .hp_max = 410,
                     .exp = 1203,
                     .attack = 73,
                     .power = 73,
                     .exp_next = 1860});
    return party;
}

std::vector<std::pair<int, int>> Late_Flags() {
    return {{0, 1}, {3, 1}, {33, 2}, {88, 2}, {89, 2}, {90, 1}, {91, 1}, {98, 1}};
}

RegionStart Ensier_Start() {
    RegionStart start;
    start.village = 11;
    start.mi2 = "Map\\he1.MI2";
    start.map = "Map\\he w.MAP";
    start.col = "Map\\bada.COL";
    start.hero = FROM_ZALTIS;
    start.story = 55;
    start.flags = Late_Flags();
    start.friends = {{0, 1}, {1, 1}, {2, 1}};  // the bird, Hiram and Rita
    // Hiram in the second slot (his toy with him), Rita in the first (her pet).
    start.party = {0, 3, 2, 10, 15};
    start.money = Late_Money();
    start.inventory = Late_Inventory();
    start.encounters = {40, 40, 34};
    start.bat = 60;
    start.war = 20;
    start.camp_allowed = 1;
    start.members = Late_Party();
    return start;
}

void Play_Ensier(StoryScript& s) {
    // Zaltis's way out leaves the party on this coast.
    s.Now_On(Ensier_Start().map, FROM_ZALTIS);
    s.Dump("ensier-start.json");

    // Step 55: down the coast and up into the village, which the party
    // looks over as it comes in.
    s.Walk_To(COAST_WAY_ON);
    s.Arrive(COAST_BETWEEN, ON_THE_COAST_BETWEEN);
    s.Walk_To(COAST_BETWEEN_WAY_ON);
    s.Arrive(SHORE_FARTHER, ON_THE_SHORE_FARTHER);
    s.Walk_To(SHORE_FARTHER_WAY_ON);
    s.Arrive(SHORE, ON_THE_SHORE);
    s.Walk_To(INTO_THE_VILLAGE);
    s.Wait_Story(56);
    s.Wait_Handler();
    s.Now_On(VILLAGE, IN_FROM_THE_COAST);
    s.Dump("ensier-village.json");

    // Step 56: a young man tells of Namir, who walks out every night.
    s.Examine_At(YOUNG_MAN, -1, IN_THE_VILLAGE);
    s.Talk_Until_Story(57);
    s.Wait_Handler();

    // Step 57: the lookout over the sea; the night, Namir, the landlady
    // watching; the camp, where Namir tells why the landlady hates her.
    s.Walk_To(LOOKOUT, IN_THE_VILLAGE);
    s.Talk_Until_Story(58);
    s.Talk_Until_Story(59);
    s.Leave_Camp();
    s.Wait_Handler();
    s.Now_At(AFTER_THE_NIGHT);
    s.Dump("ensier-night.json");

    // Step 59: the landlady at home tells of her son and of Namir.
    s.Examine_At(LANDLADYS_DOOR, FACING_UP_RIGHT, IN_THE_VILLAGE);
    s.Arrive(INTERIORS, IN_HER_HOUSE);
    s.Examine_At(LANDLADY, FACING_UP_RIGHT);
    s.Talk_Until_Story(60);
    s.Wait_Handler();
    s.Now_At(AFTER_HER_STORY);
    s.Dump("ensier-landlady.json");

    // Step 60: out to the shore, where Namir joins in the camp.
    s.Walk_To(HER_HOUSE_MAT);
    s.Arrive(VILLAGE, OUT_OF_HER_HOUSE);
    s.Walk_To(WAY_UP_TO_THE_SHORE, IN_THE_VILLAGE);
    s.Talk_Until_Story(62);
    s.Leave_Camp();
    s.Wait_Hero(DOWN_ON_THE_SHORE);
    s.Wait_Handler();
    s.Now_On(SHORE, DOWN_ON_THE_SHORE);
    s.Dump("ensier-namir.json");

    // Step 62: the carriage to Hosest, through the gypsies' camp to the
    // demons' cave.
    s.Examine_At(SHORE_CARRIAGE);
    s.Travel(HOSEST_ROW, HOSEST_LAND, OFF_THE_CARRIAGE);
    s.Walk_To(INTO_THE_CAMP);
    s.Arrive(HOSEST_CAMP, IN_THE_CAMP);
    s.Walk_To(CAVE_MOUTH);
    s.Arrive(CAVE, IN_THE_CAVE);
    s.Dump("ensier-end.json");
}

RegionStart Ensier_Return_Start() {
    RegionStart start;
    start.village = 11;
    start.mi2 = "Map\\HE1.MI2";
    start.map = "Map\\HE1.MAP";
    start.col = "Map\\BADA.COL";
    start.hero = WHERE_THE_PARTY_WOKE;
    start.story = 64;
    start.flags = Late_Flags();
    start.friends = {{0, 1}, {2, 1}};  // the bird; Rita alone with the hero
    start.party = {0, 3, 0, 10, 15};
    start.money = AFTER_CAVE_MONEY;
    start.inventory = Late_Inventory();
    start.encounters = {40, 34};
    start.bat = 60;
    start.war = 20;
    start.camp_allowed = 1;
    start.members = After_Cave_Party();
    return start;
}

void Play_Ensier_Return(StoryScript& s) {
    s.Dump("ensier-return-start.json");

    // Step 64: down to the seaside; in the restaurant a wife tells that the
    // home village has been rebuilt.
    s.Walk_To(PATH_DOWN);
    s.Arrive(VILLAGE, IN_FROM_THE_COAST);
    s.Examine_At(RESTAURANT_DOOR, FACING_UP_RIGHT, THROUGH_THE_LOOKOUT);
    s.Arrive(INTERIORS, IN_THE_RESTAURANT);
    s.Examine_At(WIFE);
    s.Talk_Until_Story(65);
    s.Wait_Handler();
    s.Dump("ensier-return-news.json");

    // Step 65: up to the shore and the last camp, where Rita wants to see
    // the hero's home village rebuilt.
    s.Walk_To(RESTAURANT_MAT);
    s.Arrive(VILLAGE, OUT_OF_THE_RESTAURANT);
    s.Walk_To(WAY_UP_TO_THE_SHORE, THROUGH_THE_LOOKOUT);
    s.Talk_Until_Story(67);
    s.Leave_Camp();
    s.Wait_Handler();
    s.Now_On(SHORE, WHERE_THE_PARTY_WOKE);
    s.Dump("ensier-return-camp.json");

    // Step 67: back down to the village's carriage, and to Copper.
    s.Walk_To(PATH_DOWN);
    s.Arrive(VILLAGE, IN_FROM_THE_COAST);
    s.Examine_At(VILLAGE_CARRIAGE, -1, IN_THE_VILLAGE);
    s.Travel(COPPER_ROW, COPPER_VILLAGE, OFF_THE_CARRIAGE_IN_COPPER);
    s.Dump("ensier-return-end.json");
}

}  // namespace story
