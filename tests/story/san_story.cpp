#include "story/san_story.h"

#include "story/geris_story.h"

namespace story {

namespace {

constexpr const char* ROAD = "Map\\SANR.MAP";
constexpr const char* FOREST = "Map\\SAN1.MAP";
constexpr const char* CAMP = "Map\\SAN.MAP";
constexpr const char* PLAIN = "Map\\SAN0.MAP";
constexpr const char* ZALTIS = "Map\\NW-3.MAP";

// Where the ways and scenes put the hero.
constexpr Cell FROM_GERIS = {18, 93};
constexpr Cell IN_THE_FOREST = {99, 22};
constexpr Cell IN_THE_CAMP = {37, 216};
// Among the bandits at (68, 163), then two up-left and one down-right.
constexpr Cell AFTER_THE_FIGHTS = {67, 162};
// Out of the chief's tent at (84, 115), then three up-right.
constexpr Cell AFTER_THE_CHIEF = {87, 112};
constexpr Cell ON_THE_PLAIN = {23, 140};
constexpr Cell IN_ZALTIS = {24, 171};

// Cells of the trigger lines, exits and doors (of each line one that the
// hero's parity reaches).
constexpr Cell DOWN_TO_THE_FOREST = {24, 93};  // event 215
constexpr Cell DOWN_TO_THE_CAMP = {106, 21};   // event 216
constexpr Cell HAGENS_LINE = {38, 207};        // event 19
constexpr Cell CHIEFS_TENT = {73, 155};        // event 181
constexpr int CHIEFS_TENT_FACING = 1;
// The chief's fight lets the wild ground's monsters into the camp; the
// nearest row where the camp's quiet begins again is the north-east way's.
constexpr Cell QUIET_ROW = {101, 102};    // event 222
constexpr Cell TO_THE_PLAIN = {84, 233};  // event 208
constexpr Cell WILD_GROUND = {84, 225};   // event 223, the south-east way's
constexpr Cell TO_ZALTIS = {34, 141};     // event 206

// The rows that set the camp's quiet (222) and the wild ground (223).
const std::vector<int> ZONE_ROWS = {222, 223};

const std::vector<int> YOUNG_BANDITS = {79, 80};
const std::vector<int> JELROS_AND_HAGEN = {89, 90};
const std::vector<int> CHIEF = {91};

// Rita's bell raises her pet's attack at every battle: by San its blow
// outdoes its one move.
const FightPlan PETS_STRIKE = {.pets_strike = true};

}  // namespace

RegionStart San_Start() {
    RegionStart start;
    start.village = 6;
    start.mi2 = "Map\\SAN1.MI2";
    start.map = ROAD;
    start.col = "Map\\SAN.COL";
    start.hero = FROM_GERIS;
    start.story = 37;
    start.flags = {{0, 1}, {3, 1}, {33, 2}};
    start.friends = {{1, 1}, {2, 1}};
    start.party = {0, 3, 2, 10, 15};  // Rita, Hiram, his toy and her pet
    // What the base's three fights leave: their money and the commander's
    // drops, the levels they gave; the pet's strength raised in them stays,
    // and Rita keeps the bell she came with.
    start.money = 355;
    start.inventory = {{1, 3}, {3, 4}, {8, 1}, {130, 7}};
    start.encounters = {41, 42, 73, 43, 34, 63};
    start.bat = 60;
    start.war = 14;
    start.camp_allowed = 1;
    start.members = {
        {.cast = 0,
         .level = 2,
         .hp_max = 100,
         .exp = 104,
         .attack = 16,
         .power = 13,
         .exp_next = 220},
        {.cast = 1,
         .level = 8,
         .hp_max = 305,
         .exp = 1579,
         .attack = 24,
         .power = 24,
         .exp_next = 1700},
        {.cast = 5,
         .level = 10,
         .hp_max = 70,
         .exp = 784,
         .attack = 3,
         .power = 3,
         .exp_next = 2100,
         .tool_item = 110},
        {.cast = 15,
         .level = 8,
         .hp_max = 175,
         .exp = 1577,
         .attack = 9,
         .power = 9,
         .exp_next = 1800},
        {.cast = 20,
         .level = 8,
         .hp_max = 290,
         .exp = 1577,
         .attack = 18,
         .power = 18,
         .exp_next = 4040},
        {.cast = 25,
         .level = 10,
         .hp_max = 290,
         .exp = 382,
         .attack = 54,
         .power = 15,
         .exp_next = 2100},
    };
    return start;
}

void Play_San(StoryScript& s) {
    s.Dump("san-start.json");

    // Step 37: down through the forest into the camp, where Hagen stands by
    // the way in; the memory of home, his friends, and the two fights.
    s.Walk_To(DOWN_TO_THE_FOREST);
    s.Arrive(FOREST, IN_THE_FOREST);
    s.Walk_To(DOWN_TO_THE_CAMP);
    s.Arrive(CAMP, IN_THE_CAMP);
    s.Walk_To(HAGENS_LINE, {.events = ZONE_ROWS});
    Talk_Then_Win(s, YOUNG_BANDITS, PETS_STRIKE);
    Talk_Then_Win(s, JELROS_AND_HAGEN, PETS_STRIKE);
    s.Talk_Until_Story(38);
    s.Wait_Handler();
    s.Now_At(AFTER_THE_FIGHTS);
    s.Dump("san-hagen.json");

    // The fights leave the party worn: out to the wild ground by the
    // south-east way, where a camp may be made, and back rested.
    s.Walk_To(WILD_GROUND, {.events = ZONE_ROWS});
    s.Camp_From_Menu();
    s.Dump("san-rested.json");

    // Step 38: the chief in his tent and his green creature; at the camp
    // that night it speaks.
    s.Examine_At(CHIEFS_TENT, CHIEFS_TENT_FACING, {.events = ZONE_ROWS});
    Talk_Then_Win(s, CHIEF, PETS_STRIKE);
    s.Talk_Until_Story(39);
    s.Leave_Camp();
    s.Wait_Handler();
    s.Now_At(AFTER_THE_CHIEF);
    s.Dump("san-xiaomu.json");

    // From step 40: out of the camp by the south-east way, over the plain's
    // edge to Zaltis.
    s.Walk_To(QUIET_ROW);
    s.Walk_To(TO_THE_PLAIN, {.events = ZONE_ROWS});
    s.Arrive(PLAIN, ON_THE_PLAIN);
    s.Walk_To(TO_ZALTIS);
    s.Arrive(ZALTIS, IN_ZALTIS);
    s.Dump("san-end.json");
}

}  // namespace story
