#include "story/copper_story.h"

namespace story {

namespace {

constexpr const char* OUTSKIRTS = "Map\\Copper3.MAP";
constexpr const char* VILLAGE = "Map\\Copper0.MAP";
constexpr const char* INTERIORS = "MAP\\Copper1.MAP";
constexpr const char* MINE = "MAP\\Copper2.MAP";
constexpr const char* ROAD = "Map\\sw-0.MAP";

// Cells of the story's trigger lines and actors, and where the scenes leave
// the hero.
constexpr Cell ARRIVAL = {15, 102};
constexpr Cell FIRST_BATTLE_LINE = {20, 103};
constexpr Cell GATE_LINE = {26, 103};
constexpr Cell IN_THE_VILLAGE = {57, 182};
constexpr Cell JELROS = {34, 96};
// Jelros's walk through the mine ends at the digging place.
constexpr Cell DIGGING = {61, 126};
constexpr Cell GRANDPA_LINE = {61, 86};
constexpr Cell AFTER_THE_GRANDPA = {58, 89};
constexpr Cell GANG_LINE = {43, 70};
constexpr Cell INTO_THE_CAVE = {28, 193};
constexpr Cell CENTIPEDE_LINE = {26, 191};
constexpr Cell UPSTAIRS = {90, 75};
constexpr Cell STAIRS_DOWN = {98, 68};
constexpr Cell MINE_DIGGING = {50, 155};
constexpr Cell MINE_DOOR = {104, 134};
constexpr Cell GROWN_UP = {49, 236};
constexpr Cell ROAD_SOUTH_LINE = {57, 236};
constexpr Cell ON_THE_ROAD = {24, 29};
constexpr Cell SEASITE_LINE = {40, 29};
constexpr Cell IN_SEASITE = {17, 50};

}  // namespace

RegionStart Copper_Start() {
    RegionStart start;
    start.village = 1;
    start.mi2 = "Map\\Copper3.MI2";
    start.map = "Map\\Copper3.MAP";
    start.col = "Map\\Copper0.COL";
    start.hero = ARRIVAL;
    start.story = 8;
    start.money = 100;
    start.inventory = {{1, 8}, {3, 4}};  // what a new game holds
    start.encounters = {36, 36, 36, 35, 35};
    start.bat = 60;
    start.war = 2;
    return start;
}

void Play_Copper(StoryScript& s) {
    s.Dump("copper-start.json");

    // Step 8: the first battle, on the line across the road.
    s.Walk_To(FIRST_BATTLE_LINE);
    s.Win_Battle_Healing({37}, 3);  // unhealed, the hero falls before the wild dog
    s.Wait_Story(9);
    s.Wait_Handler();
    s.Dump("copper-battle.json");

    // Step 9: through the gate to Jelros, who is turned down once and then
    // followed to his room, through the night and into the mine.
    s.Walk_To(GATE_LINE);
    s.Arrive(VILLAGE, IN_THE_VILLAGE);
    s.Examine_At(JELROS);
    s.Talk_Speakers({16});
    s.Choose(2);  // "不相信他。"
    s.Talk(1);
    s.Wait_Handler();
    s.Dump("copper-turned-down.json");
    s.Examine();
    s.Choose(1);  // "跟著他"
    s.Talk_Until_Story(10);
    s.Wait_Handler();
    s.Now_On(MINE, DIGGING);
    s.Dump("copper-taken-in.json");

    // Step 10: the grandpa notices him.
    s.Walk_To(GRANDPA_LINE);
    s.Talk_Until_Story(11);
    s.Wait_Handler();
    s.Now_At(AFTER_THE_GRANDPA);
    s.Dump("copper-grandpa.json");

    // Step 11: the gang takes him to the cave's mouth, where one of them
    // sends him in.
    s.Walk_To(GANG_LINE);
    s.Talk_Until_Story(12);
    s.Talk(1);
    s.Wait_Handler();
    s.Now_At(INTO_THE_CAVE);
    s.Dump("copper-gang.json");

    // Step 12: the centipede, lost on purpose; the grandpa chases the gang
    // off and the next morning comes.
    s.Walk_To(CENTIPEDE_LINE);
    s.Lose_Battle();
    s.Talk_Until_Story(13);
    s.Wait_Handler();
    s.Now_On(INTERIORS, UPSTAIRS);
    s.Dump("copper-centipede.json");

    // Step 13: down the stairs to the grandpa and the mining clothes.
    s.Examine_At(STAIRS_DOWN);
    s.Talk_Until_Story(14);
    s.Wait_Handler();
    s.Now_On(MINE, MINE_DIGGING);
    s.Dump("copper-clothes.json");

    // Step 14: the long night, from the door of the room by the mine to the
    // grown-up hero on the outskirts.
    s.Examine_At(MINE_DOOR);
    s.Talk_Until("hero", "\"x\":49,\"y\":236,");
    s.Wait_Handler();
    s.Now_On(OUTSKIRTS, GROWN_UP);
    s.Dump("copper-grown-up.json");

    // From step 15: the road south and on to Seasite.
    s.Walk_To(ROAD_SOUTH_LINE);
    s.Arrive(ROAD, ON_THE_ROAD);
    s.Walk_To(SEASITE_LINE);
    s.Wait_Hero(IN_SEASITE);
    s.Wait_Handler();
    s.Dump("copper-end.json");
}

}  // namespace story
