#include "story/lei_story.h"

#include <vector>

#include "story/ensier_story.h"

namespace story {

namespace {

constexpr const char* VILLAGE = "MAP\\lei-1.MAP";
constexpr const char* INTERIORS = "Map\\lei-in.MAP";

constexpr Cell BY_THE_TUNNELS = {31, 220};
constexpr Cell INTO_THE_VILLAGE = {30, 205};
constexpr Cell IN_THE_VILLAGE = {106, 165};
constexpr Cell CHURCH_SQUARE = {45, 136};
constexpr Cell AFTER_THE_FLASHBACK = {35, 110};
constexpr Cell CHIEFS_DOOR = {69, 143};
constexpr int FACING_UP_RIGHT = 1;
constexpr Cell IN_THE_CHIEFS_HOUSE = {70, 153};
constexpr Cell PASSAGE = {62, 151};
constexpr Cell BEHIND_THE_VILLAGE = {98, 111};
constexpr Cell HILL_PATH = {112, 111};

// The villagers on their rounds between the way in and the church square.
std::vector<Cell> Village_Rounds() {
    std::vector<Cell> closed = Round_Cells({60, 110}, "DDRRRRRULLLLUL");
    for (Cell c : Round_Cells({80, 130}, "LLLDDDRRRUUU")) closed.push_back(c);
    for (Cell c : Round_Cells({30, 80}, "LLLLLDDDRRRRRUUU")) closed.push_back(c);
    for (Cell c : Round_Cells({26, 170}, "DDRRRRRRRUULLLLLLL")) closed.push_back(c);
    return closed;
}

}  // namespace

RegionStart Lei_Start() {
    RegionStart start;
    start.village = 12;
    start.mi2 = "MAP\\lei-0.MI2";
    start.map = "MAP\\lei-0.MAP";
    start.col = "MAP\\elam0.COL";
    start.hero = BY_THE_TUNNELS;
    start.story = 69;
    start.flags = Late_Flags();
    start.flags.push_back({70, 1});    // Copper's tunnels open
    start.friends = {{0, 1}, {2, 1}};  // the bird; Rita
    start.party = {0, 3, 0, 10, 15};
    start.money = AFTER_CAVE_MONEY;
    start.inventory = Late_Inventory();
    start.encounters = {33, 34, 34, 35, 35, 33, 33};
    start.bat = 60;
    start.war = 1;
    start.camp_allowed = 1;
    start.members = After_Cave_Party();
    return start;
}

void Play_Lei(StoryScript& s) {
    s.Dump("lei-start.json");
    const WalkRules in_the_village = {.closed = Village_Rounds()};

    // Step 69: into the village; Rita proposes to look for his mother.
    s.Walk_To(INTO_THE_VILLAGE);
    s.Talk_Until_Story(70);
    s.Wait_Handler();
    s.Now_On(VILLAGE, IN_THE_VILLAGE);
    s.Dump("lei-village.json");

    // Step 70: the church square, where he remembers the invitation to
    // church; Rita points to the passage behind the chief's house.
    s.Walk_To(CHURCH_SQUARE, in_the_village);
    s.Talk_Until_Story(71);
    s.Wait_Handler();
    s.Now_At(AFTER_THE_FLASHBACK);
    s.Dump("lei-flashback.json");

    // Step 71: through the chief's house and out behind the village.
    s.Examine_At(CHIEFS_DOOR, FACING_UP_RIGHT, in_the_village);
    s.Arrive(INTERIORS, IN_THE_CHIEFS_HOUSE);
    s.Walk_To(PASSAGE);
    s.Arrive(VILLAGE, BEHIND_THE_VILLAGE);
    s.Dump("lei-passage.json");

    // The hill: the last talk, and the ending.
    s.Walk_To(HILL_PATH);
    s.Talk_Until("ending", "\"phase\":\"start\"");
    s.Dump("lei-hill.json");
    s.Wait_For("ending", "\"phase\":\"end\"");
}

}  // namespace story
