#include "story/hosest_story.h"

#include "story/zaltis_story.h"

namespace story {

namespace {

constexpr const char* LAND = "Map\\JW.MAP";
constexpr const char* CAMP = "Map\\JS.MAP";
constexpr const char* TENTS = "Map\\JSI.MAP";
constexpr const char* LAKE_ROAD = "Map\\MW8.MAP";

constexpr Cell FROM_ECHION = {39, 82};
constexpr Cell INTO_THE_CAMP = {45, 70};
constexpr Cell IN_FROM_THE_LAND = {83, 80};
// The fortune teller's tent, entered facing up-left only.
constexpr Cell TELLERS_TENT = {53, 107};
constexpr Cell IN_THE_TELLERS_TENT = {82, 119};
constexpr Cell TELLER = {81, 114};
constexpr Cell OUT_OF_THE_TENT = {88, 127};
constexpr Cell IN_FRONT_OF_THE_TENT = {57, 110};
// The three cells at the camp's edge where Hiram and Rita catch up.
constexpr Cell CAMPS_EDGE = {55, 66};
constexpr Cell OUT_TO_THE_LAND = {100, 61};
constexpr Cell LAND_FROM_THE_EAST = {93, 144};
constexpr Cell TO_ECHION = {103, 160};
constexpr Cell ECHION_ARRIVAL = {112, 39};

// The camp's walkers: the boy, the poet and the dancer on their rounds.
constexpr Walker BOY = {{80, 100}, "UUUURRRRDDDDLLLL"};
constexpr Walker POET = {{75, 115}, "RRDDLLUU"};
constexpr Walker DANCER = {{90, 75}, "UUULLLDDDRRR"};

}  // namespace

RegionStart Hosest_Start() {
    RegionStart start = Visit_Start(10, "Map\\JS1.MI2", LAND, "Map\\00.COL", FROM_ECHION, 51,
                                    {{88, 1}, {89, 1}, {90, 1}, {91, 1}, {98, 1}});
    Without_Xiaomu(&start);
    start.encounters = {95, 96, 62};
    start.war = 19;
    start.camp_allowed = 0;  // the way over from the lake road forbids camps
    return start;
}

void Play_Hosest(StoryScript& s) {
    s.Dump("hosest-start.json");
    s.Walk_To(INTO_THE_CAMP);
    s.Arrive(CAMP, IN_FROM_THE_LAND);

    // The fortune teller: Romi and the landowner came, Xiaomu is a demon's
    // son, and only strong magic beats the demons; first to Ensier.
    s.Examine_At(TELLERS_TENT, 0, Keep_Off({BOY, POET, DANCER}));
    s.Arrive(TENTS, IN_THE_TELLERS_TENT);
    s.Examine_At(TELLER);
    s.Talk_Until_Story(52);
    s.Wait_Handler();
    s.Dump("hosest-teller.json");
    s.Walk_To(OUT_OF_THE_TENT);
    s.Arrive(CAMP, IN_FRONT_OF_THE_TENT);

    // At the camp's edge Rita would ask about Julie in the village first.
    s.Walk_To(CAMPS_EDGE, Keep_Off({BOY, POET, DANCER}));
    s.Talk_Until_Story(53);
    s.Wait_Handler();
    s.Dump("hosest-edge.json");

    // Out over the land and back to Echion's lake road.
    s.Walk_To(OUT_TO_THE_LAND, Keep_Off({BOY, POET, DANCER}));
    s.Arrive(LAND, LAND_FROM_THE_EAST);
    s.Walk_To(TO_ECHION);
    s.Arrive(LAKE_ROAD, ECHION_ARRIVAL);
    s.Dump("hosest-end.json");
}

}  // namespace story
