#include "story/zaltis_story.h"

#include <string>
#include <vector>

namespace story {

namespace {

constexpr const char* VILLAGE = "Map\\NON.MAP";
constexpr const char* INTERIORS = "Map\\JALS.MAP";
constexpr const char* SAN_ROAD = "Map\\NW-3.MAP";
constexpr const char* NORTH_PLAIN = "Map\\NW-0.MAP";
constexpr const char* FAR_NORTH_EAST = "Map\\NW-2.MAP";
constexpr const char* EAST_PLAIN = "Map\\NW-1.MAP";
constexpr const char* LOVE_TREE = "Map\\NW4.MAP";
constexpr const char* TOWARD_ECHION = "Map\\MW-02.MAP";
constexpr const char* ECHION_ROAD = "Map\\MW3.MAP";

// Where the ways in put the hero, and cells of the lines that lead out.
constexpr Cell FROM_SAN = {24, 171};
constexpr Cell FROM_ECHION = {51, 158};
constexpr Cell SAN_ROAD_INTO_VILLAGE = {30, 165};
constexpr Cell SOUTH_PLAIN_INTO_VILLAGE = {62, 147};
constexpr Cell IN_FROM_THE_WEST = {17, 146};
constexpr Cell IN_FROM_THE_NORTH = {85, 186};
constexpr Cell NORTH_ROAD = {90, 177};
constexpr Cell EAST_ROAD = {114, 69};
constexpr Cell UP_THE_NORTH_ROAD = {41, 230};
constexpr Cell TRACK_EAST = {37, 230};
constexpr Cell PATH_TO_THE_TREE = {48, 223};
constexpr Cell ON_TO_THE_CATTLE_VILLAGE = {26, 101};
constexpr Cell FAR_NORTH_EAST_IN = {21, 106};
constexpr Cell TOWARD_ECHION_IN = {16, 67};
constexpr Cell ROAD_TO_ECHION = {21, 62};
constexpr Cell ECHION_ARRIVAL = {25, 36};
constexpr Cell UP_TO_THE_TREE = {73, 232};
constexpr Cell DOWN_FROM_THE_TREE_LINE = {82, 235};
constexpr Cell BELOW_THE_TREE = {56, 29};  // after the walk before the second camp
constexpr Cell BACK_DOWN_TO_THE_VILLAGE = {60, 33};
constexpr Cell BY_THE_PET = {69, 126};
constexpr Cell BACK_WITH_THE_PET = {50, 161};
constexpr Cell EAST_PLAIN_IN = {19, 120};
constexpr Cell ROAD_TO_ENSIER = {27, 128};
constexpr Cell ENSIER_ARRIVAL = {110, 47};

// The servants' house, whose hall holds the maid who knows of the gypsies;
// the hall's passage leads up to Romi's room.
constexpr Cell SERVANTS_HALL_DOOR = {45, 187};
constexpr Cell IN_THE_SERVANTS_HALL = {72, 45};
constexpr Cell OUT_OF_THE_SERVANTS_HALL = {74, 49};
constexpr Cell IN_FRONT_OF_THE_SERVANTS_HOUSE = {41, 190};
constexpr Cell ROMI_AT_HOME = {52, 30};
// At step 54 the maid with the pet waits by the square.
constexpr Cell PET_MAID_AT_54 = {30, 156};

// The townspeople who walk rounds where the story's walks pass.
constexpr Walker MAID_OF_THE_GYPSIES = {{68, 44}, "RRDDLLUU"};
constexpr Walker PET_MAID = {{38, 162}, "LR"};
constexpr Walker ARMED_ROMI = {{78, 226}, "RRDDLLUU"};
constexpr Walker FARMER_BY_THE_POND = {{40, 100}, "LLLLLLDDDRRRRRRUUU"};
constexpr Walker YOUNG_MAN_IN_THE_FIELDS = {{70, 120}, "RRRUUUULLLDDDD"};

// An actor on its round stops wherever it is while the hero stands near it
// (a cell to its left to three to its right, two rows up or down). Each of
// these cells is near one place of its round alone, so the actor stands
// there once the hero has waited a round; one step more puts the hero
// beside it, facing it. A step of a round takes 32 frames, each 50 ms at the
// most.
constexpr int ROUND_STEP_MS = 32 * 50;
constexpr Cell NEAR_THE_MAID_OF_THE_GYPSIES = {73, 44};  // then D: she is in front
constexpr Cell NEAR_THE_PET_MAID = {41, 164};            // then L
constexpr Cell NEAR_THE_ARMED_ROMI = {75, 230};          // then U

void Wait_Round(StoryScript& s, const Walker& w) {
    s.Pause(ROUND_STEP_MS * static_cast<int>(std::string(w.route).size()) + ROUND_STEP_MS);
}

// Waits for a walker at its one place near the hero, then steps up to it
// and speaks to it.
void Meet(StoryScript& s, const Walker& w, Cell near, const std::string& last_step) {
    s.Walk_To(near, Keep_Off({w}));
    Wait_Round(s, w);
    s.Walk(last_step, "up to a walker");
    s.Examine();
}

RegionStart Zaltis_Visit(Cell hero, const char* map, int story,
                         std::initializer_list<std::pair<int, int>> flags_since) {
    return Visit_Start(8, "Map\\SAN0.MI2", map, "Map\\N1.COL", hero, story, flags_since);
}

// From the southern plain into the village, by the lane up from it.
void Into_The_Village_From_The_South(StoryScript& s) {
    s.Walk_To(SOUTH_PLAIN_INTO_VILLAGE);
    s.Arrive(VILLAGE, IN_FROM_THE_NORTH);
}

void Into_The_Servants_Hall(StoryScript& s) {
    s.Examine_At(SERVANTS_HALL_DOOR, 1);
    s.Arrive(INTERIORS, IN_THE_SERVANTS_HALL);
}

void Out_Of_The_Servants_Hall(StoryScript& s) {
    s.Walk_To(OUT_OF_THE_SERVANTS_HALL, Keep_Off({MAID_OF_THE_GYPSIES}));
    s.Arrive(VILLAGE, IN_FRONT_OF_THE_SERVANTS_HOUSE);
}

// Up the north road, the list of the plain's monsters set where it leads.
void Up_The_North_Road(StoryScript& s, const WalkRules& rules) {
    s.Walk_To(NORTH_ROAD, rules);
    s.Arrive(NORTH_PLAIN, UP_THE_NORTH_ROAD);
}

// From the north road over the far north-east to the way into the cattle
// village, whose arrival flag brings the party onto its northern road.
void On_To_The_Cattle_Village(StoryScript& s) {
    s.Walk_To(TRACK_EAST);
    s.Arrive(FAR_NORTH_EAST, FAR_NORTH_EAST_IN);
    s.Walk_To(ON_TO_THE_CATTLE_VILLAGE);
    s.Arrive(TOWARD_ECHION, TOWARD_ECHION_IN);
    s.Walk_To(ROAD_TO_ECHION);
    s.Arrive(ECHION_ROAD, ECHION_ARRIVAL);
}

}  // namespace

RegionStart Before_Zaltis() {
    RegionStart start;
    start.flags = {{0, 1}, {3, 1}, {33, 2}};
    start.friends = {{1, 1}, {2, 1}, {4, 1}};
    start.party = {0, 3, 2, 10, 15};  // Rita and Hiram, his toy and her pet
    // What the fights up to San's chief leave: their money and drops, the
    // levels they gave, the pet's strength from the bell Rita keeps.
    start.money = 674;
    start.inventory = {{1, 3}, {3, 4}, {8, 1}, {130, 12}};
    start.bat = 60;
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
         .level = 10,
         .hp_max = 375,
         .exp = 0,
         .attack = 30,
         .power = 30,
         .exp_next = 2100},
        {.cast = 5,
         .level = 11,
         .hp_max = 90,
         .exp = 2904,
         .attack = 6,
         .power = 6,
         .exp_next = 3300,
         .tool_item = 110},
        {.cast = 15,
         .level = 10,
         .hp_max = 225,
         .exp = 0,
         .attack = 15,
         .power = 15,
         .exp_next = 2100},
        {.cast = 20,
         .level = 10,
         .hp_max = 310,
         .exp = 3695,
         .attack = 24,
         .power = 24,
         .exp_next = 7140},
        {.cast = 25,
         .level = 11,
         .hp_max = 300,
         .exp = 2904,
         .attack = 96,
         .power = 18,
         .exp_next = 3300},
    };
    return start;
}

RegionStart Visit_Start(int village, const char* mi2, const char* map, const char* col, Cell hero,
                        int story, std::initializer_list<std::pair<int, int>> flags_since) {
    RegionStart start = Before_Zaltis();
    start.village = village;
    start.mi2 = mi2;
    start.map = map;
    start.col = col;
    start.hero = hero;
    start.story = story;
    for (auto [entry, value] : flags_since) {
        bool set = false;
        for (auto& [e, v] : start.flags)
            if (e == entry) v = value, set = true;
        if (!set) start.flags.push_back({entry, value});
    }
    return start;
}

void Without_Xiaomu(RegionStart* start) {
    std::erase_if(start->friends, [](const std::pair<int, int>& f) { return f.first == 4; });
}

WalkRules Keep_Off(std::initializer_list<Walker> walkers) {
    WalkRules rules;
    for (const Walker& w : walkers) {
        // Both cells of each place on the round.
        Cell at = w.start;
        for (const char* step = w.route;; ++step) {
            rules.closed.push_back(at);
            rules.closed.push_back({at.x + 1, at.y});
            if (!*step) break;
            at = Step_Target(at, *step);
        }
    }
    return rules;
}

void Play_Camp(StoryScript& s, int step_after) {
    s.Talk_Until_Story(step_after);
    s.Talk(1);  // the party rested
    s.Skip_Save();
    s.Wait_For("camp", "\"phase\":\"end\"");
}

// ---------------------------------------------------------------- step 40

RegionStart Zaltis_Start() {
    RegionStart start = Zaltis_Visit(FROM_SAN, SAN_ROAD, 40, {});
    start.encounters = {92, 84};
    start.war = 16;
    return start;
}

void Play_Zaltis_Arrival(StoryScript& s) {
    s.Dump("zaltis-start.json");

    // The San road's own way into the village, then through it to the
    // north road: nothing keeps the party in yet.
    s.Walk_To(SAN_ROAD_INTO_VILLAGE);
    s.Arrive(VILLAGE, IN_FROM_THE_WEST);
    s.Dump("zaltis-village.json");
    Up_The_North_Road(s, {});

    On_To_The_Cattle_Village(s);
    s.Dump("zaltis-end.json");
}

// ---------------------------------------------------------------- steps 42 to 47

RegionStart Zaltis_Search_Start() {
    // The cattle village's two townspeople heard, and the arrival flag its
    // way here sets.
    RegionStart start = Zaltis_Visit(FROM_ECHION, "Map\\NW3.MAP", 42, {{90, 1}, {91, 1}, {98, 1}});
    start.encounters = {92, 84, 55};
    start.war = 16;
    return start;
}

void Play_Zaltis_Search(StoryScript& s) {
    s.Dump("zaltis-search-start.json");
    Into_The_Village_From_The_South(s);

    // The maid in the servants' hall sends the party to the gypsies.
    Into_The_Servants_Hall(s);
    Meet(s, MAID_OF_THE_GYPSIES, NEAR_THE_MAID_OF_THE_GYPSIES, "D");
    s.Talk(1);  // the thread raised as she speaks
    s.Wait_Handler();
    s.Dump("zaltis-maid.json");
    Out_Of_The_Servants_Hall(s);

    // The maid by the square has lost her pet.
    Meet(s, PET_MAID, NEAR_THE_PET_MAID, "L");
    s.Talk(1);  // the thread raised as she speaks
    s.Wait_Handler();
    s.Dump("zaltis-pet-gone.json");

    // Out by the north road: the first camp, and the way out again after it.
    s.Walk_To(NORTH_ROAD, Keep_Off({PET_MAID}));
    s.Wait_Hero(UP_THE_NORTH_ROAD);
    Play_Camp(s, 44);
    s.Wait_Hero(UP_THE_NORTH_ROAD);
    s.Wait_Handler();
    s.Now_On(NORTH_PLAIN, UP_THE_NORTH_ROAD);
    s.Dump("zaltis-first-camp.json");

    // Up to the Love tree, where the armed Romi walks his round.
    s.Walk_To(PATH_TO_THE_TREE);
    s.Arrive(LOVE_TREE, UP_TO_THE_TREE);
    Meet(s, ARMED_ROMI, NEAR_THE_ARMED_ROMI, "U");
    s.Talk_Until_Story(45);
    s.Talk(1);  // the hero's sigh after Romi has run off
    s.Wait_Handler();
    s.Dump("zaltis-romi.json");

    // Down from the tree: the second camp.
    s.Walk_To(DOWN_FROM_THE_TREE_LINE);
    s.Wait_Hero({52, 25});
    Play_Camp(s, 47);
    s.Wait_Handler();
    s.Now_On(NORTH_PLAIN, BELOW_THE_TREE);
    s.Dump("zaltis-second-camp.json");

    // Back through the village and out to the cattle village.
    s.Walk_To(BACK_DOWN_TO_THE_VILLAGE);
    s.Arrive(VILLAGE, IN_FROM_THE_NORTH);
    Up_The_North_Road(s, {});
    On_To_The_Cattle_Village(s);
    s.Dump("zaltis-search-end.json");
}

// ---------------------------------------------------------------- steps 54 and 55

RegionStart Zaltis_Pet_Start() {
    RegionStart start = Zaltis_Visit(FROM_ECHION, "Map\\NW3.MAP", 54,
                                     {{88, 1}, {89, 1}, {90, 1}, {91, 1}, {97, 1}, {98, 1}});
    Without_Xiaomu(&start);
    start.encounters = {92, 84, 55};
    start.war = 16;
    return start;
}

void Play_Zaltis_Pet(StoryScript& s) {
    s.Dump("zaltis-pet-start.json");
    Into_The_Village_From_The_South(s);

    // Romi, at home again, will propose to Julie.
    Into_The_Servants_Hall(s);
    s.Examine_At(ROMI_AT_HOME, -1, Keep_Off({MAID_OF_THE_GYPSIES}));
    s.Talk(1);  // the thread raised as she speaks
    s.Wait_Handler();
    s.Dump("zaltis-romi-home.json");
    Out_Of_The_Servants_Hall(s);

    // The maid by the square promises the landowner's reward.
    WalkRules by_the_square;
    by_the_square.closed = {PET_MAID_AT_54, {PET_MAID_AT_54.x + 1, PET_MAID_AT_54.y}};
    s.Examine_At(PET_MAID_AT_54, -1, by_the_square);
    s.Talk(1);  // the thread raised as she speaks
    s.Wait_Handler();
    s.Dump("zaltis-reward.json");

    // Up to the Love tree, where the pet sits: the party brings it home.
    Up_The_North_Road(s, by_the_square);
    s.Walk_To(PATH_TO_THE_TREE);
    s.Arrive(LOVE_TREE, UP_TO_THE_TREE);
    s.Walk_To(BY_THE_PET);
    s.Talk_Until_Story(55);
    s.Talk(3);  // the maid's thanks and the bird
    s.Wait_Handler();
    s.Now_On(VILLAGE, BACK_WITH_THE_PET);
    s.Dump("zaltis-bird.json");

    // Out by the east road to the bird and the road to Ensier.
    s.Walk_To(EAST_ROAD, Keep_Off({FARMER_BY_THE_POND, YOUNG_MAN_IN_THE_FIELDS}));
    s.Arrive(EAST_PLAIN, EAST_PLAIN_IN);
    s.Walk_To(ROAD_TO_ENSIER);
    s.Wait_Hero(ENSIER_ARRIVAL);
    s.Wait_Handler();
    s.Dump("zaltis-pet-end.json");
}

}  // namespace story
