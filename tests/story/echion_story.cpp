#include "story/echion_story.h"

#include "story/zaltis_story.h"

namespace story {

namespace {

constexpr const char* VILLAGE = "Map\\MOK.MAP";
constexpr const char* INTERIORS = "Map\\MOKI.MAP";
constexpr const char* NORTH_ROAD = "Map\\MW3.MAP";
constexpr const char* ROAD_WEST = "Map\\MW2.MAP";
constexpr const char* STONE_MOUNTAIN = "Map\\MW5.MAP";
constexpr const char* EAST_WILDS = "Map\\MW7.MAP";
constexpr const char* OPEN_WILDS = "Map\\MW-0.MAP";
constexpr const char* LAKE_ROAD = "Map\\MW8.MAP";
constexpr const char* HOSEST_LAND = "Map\\JW.MAP";
constexpr const char* ZALTIS_SOUTH = "Map\\NW3.MAP";

// Where the ways put the hero, and cells of the lines that lead on.
constexpr Cell FROM_ZALTIS = {25, 36};
constexpr Cell NORTH_ROAD_ON = {31, 24};
constexpr Cell ROAD_WEST_FROM_THE_NORTH = {104, 229};
constexpr Cell ROAD_WEST_ON = {97, 236};
constexpr Cell BELOW_THE_MOUNTAIN = {109, 92};
constexpr Cell INTO_THE_VILLAGE = {102, 99};
constexpr Cell IN_FROM_THE_WEST = {25, 122};
constexpr Cell EAST_WAY = {33, 204};
constexpr Cell IN_FROM_THE_EAST_WILDS = {17, 196};
constexpr Cell WEST_WAY = {12, 139};
constexpr Cell BELOW_THE_MOUNTAIN_SOUTH = {110, 167};
constexpr Cell ROAD_WEST_FROM_THE_MOUNTAIN = {116, 179};
constexpr Cell ROAD_WEST_SOUTH = {27, 224};
constexpr Cell NORTH_ROAD_FROM_THE_WEST = {33, 212};
constexpr Cell NORTH_ROAD_SOUTH = {71, 228};
constexpr Cell TO_ZALTIS = {78, 237};
constexpr Cell ZALTIS_ARRIVAL = {51, 158};
constexpr Cell EAST_WILDS_IN = {27, 22};
constexpr Cell AFTER_THE_QUARREL = {26, 23};  // the quarrel's walk, one step down
constexpr Cell EAST_WILDS_BACK = {33, 34};
constexpr Cell EAST_WILDS_ON = {31, 18};
constexpr Cell OPEN_WILDS_FROM_THE_EAST = {17, 194};
constexpr Cell DOWN_TO_THE_LAKE = {11, 200};
constexpr Cell LAKE_ROAD_IN = {81, 230};
constexpr Cell LAKE_ROAD_CAMP = {83, 228};  // two steps up before the camp
constexpr Cell LAKE_ROAD_BACK = {84, 227};
constexpr Cell OPEN_WILDS_FROM_THE_LAKE = {109, 192};
constexpr Cell SECOND_CAMP_CELL = {112, 193};
constexpr Cell OPEN_WILDS_TO_THE_LAKE = {109, 196};
constexpr Cell TO_HOSEST = {78, 233};
constexpr Cell HOSEST_ARRIVAL = {39, 82};
constexpr Cell FROM_HOSEST = {112, 39};
constexpr Cell LAKE_ROAD_NORTH_ON = {109, 42};
constexpr Cell OPEN_WILDS_TO_THE_EAST = {111, 188};
constexpr Cell EAST_WILDS_FAR_SIDE = {112, 93};
constexpr Cell EAST_WILDS_FAR_SIDE_BACK = {116, 105};

// The wife's house, the herder and the landowner.
constexpr Cell WIFES_HOUSE = {41, 167};
constexpr Cell IN_THE_WIFES_HOUSE = {25, 72};
constexpr Cell WIFE = {20, 68};
constexpr Cell OUT_OF_THE_HOUSE = {31, 80};
constexpr Cell BY_THE_SMALL_HOUSE = {58, 123};
constexpr Cell HERDER = {70, 196};
constexpr Cell LANDOWNER = {52, 130};

// The village's walkers whose rounds the walks keep off: the herder on his
// round, the dog and, at step 40, Julie.
constexpr Walker ROUND_HERDER = {{60, 170}, "RRRRDDDDLLLLUUUU"};
constexpr Walker DOG = {{100, 185}, "UUUUUUURRRRRDDDDLLLLLLLLLLDDDDDDRRRRRUUU"};
constexpr Walker JULIE = {{86, 132}, "LLLRRR"};

RegionStart Echion_Visit(const char* mi2, const char* map, Cell hero, int story,
                         std::initializer_list<std::pair<int, int>> flags_since) {
    return Visit_Start(7, mi2, map, "Map\\M-DOOR.COL", hero, story, flags_since);
}

// From the northern road in from Zaltis down past the stone mountain into
// the village.
void Down_Into_The_Village(StoryScript& s) {
    s.Walk_To(NORTH_ROAD_ON);
    s.Arrive(ROAD_WEST, ROAD_WEST_FROM_THE_NORTH);
    s.Walk_To(ROAD_WEST_ON);
    s.Arrive(STONE_MOUNTAIN, BELOW_THE_MOUNTAIN);
    s.Walk_To(INTO_THE_VILLAGE);
    s.Arrive(VILLAGE, IN_FROM_THE_WEST);
}

// From the village out by the west way, past the stone mountain and up the
// roads to Zaltis, whose arrival flag brings the party onto its southern
// plain.
void Up_To_Zaltis(StoryScript& s) {
    s.Walk_To(WEST_WAY, Keep_Off({ROUND_HERDER}));
    s.Arrive(STONE_MOUNTAIN, BELOW_THE_MOUNTAIN_SOUTH);
    s.Walk_To(ROAD_WEST_FROM_THE_MOUNTAIN);
    s.Arrive(ROAD_WEST, ROAD_WEST_SOUTH);
    s.Walk_To(NORTH_ROAD_FROM_THE_WEST);
    s.Arrive(NORTH_ROAD, NORTH_ROAD_SOUTH);
    s.Walk_To(TO_ZALTIS);
    s.Arrive(ZALTIS_SOUTH, ZALTIS_ARRIVAL);
}

}  // namespace

// ---------------------------------------------------------------- steps 40 to 42

RegionStart Echion_Start() {
    RegionStart start = Echion_Visit("Map\\MOK.MI2", NORTH_ROAD, FROM_ZALTIS, 40, {});
    start.encounters = {86, 86, 94, 72, 72, 47, 47};
    start.war = 18;
    return start;
}

void Play_Echion_Quarrel(StoryScript& s) {
    s.Dump("echion-start.json");
    Down_Into_The_Village(s);

    // The wife sighs over Julie and a Zaltis man.
    s.Examine_At(WIFES_HOUSE, -1, Keep_Off({JULIE, ROUND_HERDER}));
    s.Arrive(INTERIORS, IN_THE_WIFES_HOUSE);
    s.Examine_At(WIFE);
    s.Talk_Until("flag", "\"entry\":90,");
    s.Wait_Handler();
    s.Dump("echion-wife.json");
    s.Walk_To(OUT_OF_THE_HOUSE);
    s.Arrive(VILLAGE, BY_THE_SMALL_HOUSE);

    // A herder: the landowner fears the monsters more.
    s.Examine_At(HERDER, -1, Keep_Off({JULIE, ROUND_HERDER, DOG}));
    s.Talk_Until("flag", "\"entry\":91,");
    s.Wait_Handler();
    s.Dump("echion-herder.json");

    // Out by the east way, where night falls: the quarrel's camp.
    s.Walk_To(EAST_WAY, Keep_Off({ROUND_HERDER, DOG}));
    s.Wait_Hero(EAST_WILDS_IN);
    s.Talk_Until_Story(41);
    Play_Camp(s, 42);
    s.Wait_Handler();
    s.Now_On(EAST_WILDS, AFTER_THE_QUARREL);
    s.Dump("echion-camp.json");

    // Back through the village and up to Zaltis to find Romi.
    s.Walk_To(EAST_WILDS_BACK);
    s.Arrive(VILLAGE, IN_FROM_THE_EAST_WILDS);
    Up_To_Zaltis(s);
    s.Dump("echion-end.json");
}

// ---------------------------------------------------------------- steps 47 to 51

RegionStart Echion_Wilds_Start() {
    RegionStart start = Echion_Visit("Map\\MOK.MI2", NORTH_ROAD, FROM_ZALTIS, 47,
                                     {{88, 1}, {89, 1}, {90, 1}, {91, 1}, {98, 1}});
    start.encounters = {86, 86, 94, 72, 72, 47, 47};
    start.war = 18;
    return start;
}

void Play_Echion_Wilds(StoryScript& s) {
    s.Dump("echion-wilds-start.json");
    Down_Into_The_Village(s);

    // Out by the east way and over the open wilds to the lake road, where
    // Xiaomu does not come back to the party.
    s.Walk_To(EAST_WAY, Keep_Off({ROUND_HERDER}));
    s.Arrive(EAST_WILDS, EAST_WILDS_IN);
    s.Walk_To(EAST_WILDS_ON);
    s.Arrive(OPEN_WILDS, OPEN_WILDS_FROM_THE_EAST);
    s.Walk_To(DOWN_TO_THE_LAKE);
    s.Wait_Hero(LAKE_ROAD_IN);
    Play_Camp(s, 49);
    s.Wait_Handler();
    s.Now_On(LAKE_ROAD, LAKE_ROAD_CAMP);
    s.Dump("echion-lake-camp.json");

    // Back up to the open wilds: Hiram goes to look for Xiaomu alone.
    s.Walk_To(LAKE_ROAD_BACK);
    s.Arrive(OPEN_WILDS, OPEN_WILDS_FROM_THE_LAKE);
    s.Walk_To(SECOND_CAMP_CELL);
    Play_Camp(s, 51);
    s.Wait_Handler();
    s.Dump("echion-second-lake-camp.json");

    // Down the lake road to the gypsies.
    s.Walk_To(OPEN_WILDS_TO_THE_LAKE);
    s.Arrive(LAKE_ROAD, LAKE_ROAD_IN);
    s.Walk_To(TO_HOSEST);
    s.Arrive(HOSEST_LAND, HOSEST_ARRIVAL);
    s.Dump("echion-wilds-end.json");
}

// ---------------------------------------------------------------- steps 53 and 54

RegionStart Echion_News_Start() {
    RegionStart start = Echion_Visit("Map\\MW-02.MI2", LAKE_ROAD, FROM_HOSEST, 53,
                                     {{88, 1}, {89, 1}, {90, 1}, {91, 1}, {97, 1}, {98, 1}});
    Without_Xiaomu(&start);
    start.encounters = {83, 83, 69, 72, 72, 47, 47, 56, 58};
    start.war = 17;
    return start;
}

void Play_Echion_News(StoryScript& s) {
    s.Dump("echion-news-start.json");

    // Up the lake road and over the wilds into the village by the east way.
    s.Walk_To(LAKE_ROAD_NORTH_ON);
    s.Arrive(OPEN_WILDS, OPEN_WILDS_FROM_THE_LAKE);
    s.Walk_To(OPEN_WILDS_TO_THE_EAST);
    s.Arrive(EAST_WILDS, EAST_WILDS_FAR_SIDE);
    s.Walk_To(EAST_WILDS_FAR_SIDE_BACK);
    s.Arrive(VILLAGE, IN_FROM_THE_EAST_WILDS);

    // The landowner, spoken to from below on his right: bandits caught
    // Julie, and Hagen let her go.
    s.Examine_At(LANDOWNER, 0, Keep_Off({ROUND_HERDER}));
    s.Talk_Until_Story(54);
    s.Wait_Handler();
    s.Dump("echion-news.json");

    Up_To_Zaltis(s);
    s.Dump("echion-news-end.json");
}

}  // namespace story
