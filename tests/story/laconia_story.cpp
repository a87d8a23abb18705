#include "story/laconia_story.h"

namespace story {

namespace {

constexpr const char* ROAD_TO_SEASITE = "Map\\LA-0.MAP";
constexpr const char* MIDDLE_ROAD = "Map\\LA-1.MAP";
constexpr const char* ROAD_TO_GERIS = "Map\\LA-2.MAP";
constexpr const char* BEFORE_THE_WALLS = "Map\\LAC1.MAP";
constexpr const char* CITY = "Map\\LAC0.MAP";
constexpr const char* HALLS = "Map\\LAI0.MAP";
constexpr const char* ROOMS = "Map\\LAI1.MAP";
constexpr const char* GERIS = "Map\\GW-0.MAP";

// Where the exits and scenes put the hero.
constexpr Cell FROM_SEASITE = {23, 50};
constexpr Cell ON_THE_MIDDLE_ROAD = {105, 24};
constexpr Cell UP_THE_ROAD = {84, 231};
constexpr Cell BEFORE_THE_GATE = {104, 63};
constexpr Cell INSIDE_THE_GATE = {24, 209};
constexpr Cell ENTRANCE_HALL = {98, 29};
constexpr Cell AFTER_THE_REWARD = {40, 39};  // ten cells up-left of the door, then one back
constexpr Cell TEMPLES_HALL = {45, 38};
constexpr Cell WATER_TEMPLE = {31, 214};
constexpr Cell ENTRANCE_FROM_THE_WATER_TEMPLE = {93, 24};
constexpr Cell TEMPLES_HALL_FROM_THE_ENTRANCE = {32, 41};
constexpr Cell WIND_TEMPLE = {89, 40};
constexpr Cell ENTRANCE_FROM_THE_WIND_TEMPLE = {82, 35};
constexpr Cell TRAINING_HALL = {25, 122};
constexpr Cell PRISON = {77, 98};
constexpr Cell TRAINING_HALL_FROM_THE_PRISON = {31, 130};
constexpr Cell ENTRANCE_FROM_THE_TRAINING_HALL = {87, 40};
constexpr Cell CITY_FROM_THE_PALACE = {34, 53};
constexpr Cell BEFORE_THE_WALLS_WITH_HIRAM = {85, 82};  // run and walked down-left from (104, 63)
constexpr Cell MIDDLE_ROAD_FROM_THE_WALLS = {44, 227};
constexpr Cell ON_THE_ROAD_TO_GERIS = {23, 160};
constexpr Cell IN_GERIS = {25, 38};

// Cells of the exits and triggers (the one of each pair that the hero's
// parity reaches) and of the actors.
constexpr Cell TO_THE_MIDDLE_ROAD = {31, 58};   // event 133
constexpr Cell TO_THE_WALLS = {107, 30};        // event 209
constexpr Cell TO_THE_GATE = {86, 229};         // event 206
constexpr Cell GATE_KNIGHTS_LINE = {103, 62};   // event 56
constexpr Cell PALACE_DOORS = {39, 40};         // event 141
constexpr Cell THRONE_ROOM_DOOR = {91, 20};     // event 150
constexpr Cell THRONE_ROOM_WAY_OUT = {53, 54};  // event 153
constexpr Cell TO_THE_WATER_TEMPLE = {53, 62};  // event 149
constexpr Cell WATER_APPRENTICE = {31, 205};
constexpr Cell WATER_TEMPLE_WAY_OUT = {25, 224};  // event 142
constexpr Cell TO_THE_TEMPLES_HALL = {79, 30};    // event 145
constexpr Cell TO_THE_WIND_TEMPLE = {53, 50};     // event 147
constexpr Cell WIND_APPRENTICE = {92, 37};
constexpr Cell WIND_TEMPLE_WAY_OUT = {101, 50};  // event 144
constexpr Cell TO_THE_TRAINING_HALL = {97, 46};  // event 156
constexpr Cell PRISON_STAIRS = {41, 140};        // event 157
constexpr Cell POACHER_CHIEF = {64, 88};
constexpr Cell PRISON_WAY_OUT = {87, 100};                    // event 158
constexpr Cell TRAINING_HALL_WAY_OUT = {19, 110};             // event 143
constexpr Cell PALACE_WAY_OUT = {105, 28};                    // event 159
constexpr Cell CITY_GATE = {25, 214};                         // event 206
constexpr Cell TO_THE_MIDDLE_ROAD_FROM_THE_WALLS = {93, 70};  // event 234
constexpr Cell TO_THE_ROAD_TO_GERIS = {41, 232};              // event 208
constexpr Cell TO_GERIS = {29, 166};                          // event 233

// The facings the shows want: up-right to the water apprentice (Hiram runs
// up afterwards), up-right to the wind apprentice (Hiram steps in).
constexpr int WATER_SHOW_FACING = 1;
constexpr int WIND_SHOW_FACING = 1;

// The rounds of the garden's wandering royals (each stops while the hero is
// near it): the prince, the princess and the queen.
std::vector<Cell> Royal_Rounds() {
    std::vector<Cell> cells = Cells_In({59, 166}, {68, 174});
    for (Cell c : Cells_In({84, 149}, {94, 158})) cells.push_back(c);
    for (Cell c : Cells_In({80, 171}, {87, 177})) cells.push_back(c);
    return cells;
}

// A show, from the apprentice's first line to the flag it raises.
void Watch_Show(StoryScript& s, Cell apprentice, int facing, int flag_after) {
    s.Examine_At(apprentice, facing);
    s.Talk_Until("flag", "\"entry\":33,\"value\":" + std::to_string(flag_after) + ",");
    s.Wait_Handler();
}

}  // namespace

RegionStart Laconia_Start() {
    RegionStart start;
    start.village = 3;
    start.mi2 = "Map\\LA-0.MI2";
    start.map = ROAD_TO_SEASITE;
    start.col = "Map\\laco.COL";
    start.hero = FROM_SEASITE;
    start.story = 20;
    start.flags = {{0, 1}, {3, 1}};
    start.friends = {{1, 1}};
    start.party = {0, 0, 2, 10, 0};  // Hiram and his toy
    // Seasite's poachers: their exp raised the hero, Hiram and the toy a
    // level, their soul stones and money are in, three healings are spent.
    start.money = 178;
    start.inventory = {{1, 3}, {3, 4}, {8, 1}, {130, 2}};
    start.members = {
        {.cast = 0,
         .level = 2,
         .hp_max = 100,
         .exp = 104,
         .attack = 16,
         .power = 13,
         .exp_next = 220},
        {.cast = 1,
         .level = 6,
         .hp_max = 235,
         .exp = 413,
         .attack = 18,
         .power = 18,
         .exp_next = 600},
        {.cast = 15,
         .level = 6,
         .hp_max = 125,
         .exp = 411,
         .attack = 3,
         .power = 3,
         .exp_next = 860},
        {.cast = 20,
         .level = 6,
         .hp_max = 270,
         .exp = 411,
         .attack = 12,
         .power = 12,
         .exp_next = 960},
    };
    start.encounters = {70, 54, 46, 68, 64};
    start.bat = 60;
    start.war = 6;
    start.camp_allowed = 1;
    return start;
}

void Play_Laconia(StoryScript& s) {
    s.Dump("laconia-start.json");

    // Step 20: along the road and up to the walls, where the gate knight
    // lets the party in on the strength of the certificate.
    s.Walk_To(TO_THE_MIDDLE_ROAD);
    s.Arrive(MIDDLE_ROAD, ON_THE_MIDDLE_ROAD);
    s.Walk_To(TO_THE_WALLS);
    s.Arrive(BEFORE_THE_WALLS, UP_THE_ROAD);
    s.Walk_To(TO_THE_GATE);
    s.Arrive(BEFORE_THE_WALLS, BEFORE_THE_GATE);
    s.Walk_To(GATE_KNIGHTS_LINE);
    s.Talk_Until_Story(21);
    s.Wait_Handler();
    s.Now_On(CITY, INSIDE_THE_GATE);
    s.Dump("laconia-gate.json");

    // Step 21: up the garden to the palace and into the throne room: the
    // reward.
    s.Walk_To(PALACE_DOORS, {.closed = Royal_Rounds()});
    s.Arrive(HALLS, ENTRANCE_HALL);
    s.Walk_To(THRONE_ROOM_DOOR);
    s.Talk_Until_Story(22);
    s.Wait_Handler();
    s.Now_On(ROOMS, AFTER_THE_REWARD);
    s.Dump("laconia-reward.json");

    // From step 22: the water apprentice's show, then the wind
    // apprentice's.
    s.Walk_To(THRONE_ROOM_WAY_OUT);
    s.Arrive(HALLS, TEMPLES_HALL);
    s.Walk_To(TO_THE_WATER_TEMPLE);
    s.Arrive(ROOMS, WATER_TEMPLE);
    Watch_Show(s, WATER_APPRENTICE, WATER_SHOW_FACING, 1);
    s.Dump("laconia-water-show.json");
    s.Walk_To(WATER_TEMPLE_WAY_OUT);
    s.Arrive(HALLS, ENTRANCE_FROM_THE_WATER_TEMPLE);
    s.Walk_To(TO_THE_TEMPLES_HALL);
    s.Arrive(HALLS, TEMPLES_HALL_FROM_THE_ENTRANCE);
    s.Walk_To(TO_THE_WIND_TEMPLE);
    s.Arrive(ROOMS, WIND_TEMPLE);
    Watch_Show(s, WIND_APPRENTICE, WIND_SHOW_FACING, 2);
    s.Dump("laconia-wind-show.json");

    // Step 22: down through the training hall past the sleeping guard to the
    // prison, where the poacher chief gives the party a letter.
    s.Walk_To(WIND_TEMPLE_WAY_OUT);
    s.Arrive(HALLS, ENTRANCE_FROM_THE_WIND_TEMPLE);
    s.Walk_To(TO_THE_TRAINING_HALL);
    s.Arrive(HALLS, TRAINING_HALL);
    s.Walk_To(PRISON_STAIRS, {.events = {28}});
    s.Arrive(HALLS, PRISON);
    s.Examine_At(POACHER_CHIEF);
    s.Talk_Until_Story(23);
    s.Wait_Handler();
    s.Dump("laconia-letter.json");

    // Step 23: back out of the palace and through the city gate, where
    // Hiram proposes the way south.
    s.Walk_To(PRISON_WAY_OUT);
    s.Arrive(HALLS, TRAINING_HALL_FROM_THE_PRISON);
    s.Walk_To(TRAINING_HALL_WAY_OUT);
    s.Arrive(HALLS, ENTRANCE_FROM_THE_TRAINING_HALL);
    s.Walk_To(PALACE_WAY_OUT);
    s.Arrive(CITY, CITY_FROM_THE_PALACE);
    s.Walk_To(CITY_GATE, {.closed = Royal_Rounds()});
    s.Talk_Until_Story(24);
    s.Wait_Handler();
    s.Now_On(BEFORE_THE_WALLS, BEFORE_THE_WALLS_WITH_HIRAM);
    s.Dump("laconia-walls.json");

    // From step 24: the road south into Geris.
    s.Walk_To(TO_THE_MIDDLE_ROAD_FROM_THE_WALLS);
    s.Arrive(MIDDLE_ROAD, MIDDLE_ROAD_FROM_THE_WALLS);
    s.Walk_To(TO_THE_ROAD_TO_GERIS);
    s.Arrive(ROAD_TO_GERIS, ON_THE_ROAD_TO_GERIS);
    s.Walk_To(TO_GERIS);
    s.Arrive(GERIS, IN_GERIS);
    s.Dump("laconia-end.json");
}

}  // namespace story
