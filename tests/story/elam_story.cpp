#include "story/elam_story.h"

namespace story {

namespace {

constexpr const char* VILLAGE = "Map\\Elam0.MAP";
constexpr const char* INTERIORS = "Map\\Elam1.MAP";

// The walks that keep out of the townspeople's way, one letter a step.
constexpr const char* TO_THE_TOWER_DOOR = "RRRRRRRDDDDDDDDDDDDDRDRDRRRRDDDDDDLDL";
constexpr const char* TO_THE_STAIRS = "LLLUUUUU";
constexpr const char* TO_LUBOS = "UUURU";
constexpr const char* TO_THE_STAIRS_DOWN = "LLDDDDR";
constexpr const char* OUT_OF_THE_TOWER = "RRRRRRRDDDDDDD";
// To the one cell near Rogabel's walk that brings her to a stop at only one
// place of her round (an actor on its route stands while the hero is near),
// so she stands there whenever the hero has waited a round; a step more and
// she is in front of him.
constexpr const char* TO_ROGABELS_CORNER = "UUURUULULULLLLLULLLLLLLLLUUUU";
constexpr int ROGABELS_ROUND_MS = 16000;
constexpr const char* TO_THE_CHURCH_DOOR = "LLLLLLLLLDLU";
constexpr const char* TO_THE_WOMAN = "LLLLLUUR";
constexpr const char* OUT_OF_THE_CHURCH = "RRRRRRRDDDDD";
constexpr const char* HOME = "RRURRRRRURUUUUUUUUURURU";
constexpr const char* TO_THE_MOTHER = "LLLUULUU";
constexpr const char* OUT_OF_THE_HOME = "RDDRRRRRDDDDD";
constexpr const char* TO_THE_GATE_SOLDIER = "RRRRRRRRRRRRRRRRRRRRRRRRRRDRDRDRDRRRR";
constexpr const char* OUT_OF_THE_GATE = "UURRR";
constexpr const char* TO_THE_BIG_TREE = "LLLLLLLLLUUU";
constexpr const char* TO_THE_OPENING = "RRRRRRRDDDDDDDDDDDDDDD";
constexpr const char* DOWN_TO_THE_ROAD =
    "LLLDDDDDDDDDDDDDDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDLDDDDDDDDDDDDDD";
constexpr const char* INTO_THE_FOREST = "LLDDDDD";
constexpr const char* TO_THE_BURNT_VILLAGE = "LLLDDD";

// Where the doors and exits put the hero.
constexpr Cell TOWER = {42, 29};
constexpr Cell TOWER_TOP = {13, 30};
constexpr Cell TELESCOPE_BACK = {19, 28};
constexpr Cell TOWER_FOOT = {43, 22};
constexpr Cell OUT_OF_TOWER = {54, 169};
constexpr Cell CHURCH = {84, 85};
constexpr Cell AFTER_THE_SERVICE = {81, 80};  // he sat down and stood up again
constexpr Cell OUT_OF_CHURCH = {43, 132};     // by the side door
constexpr Cell HOME_DOOR = {44, 75};
constexpr Cell OUT_OF_HOME = {65, 132};
constexpr Cell OUTSIDE_THE_GATE = {116, 35};
constexpr Cell BEFORE_THE_TREE = {116, 36};
constexpr Cell IN_THE_FOREST = {28, 67};
constexpr Cell ALONE = {63, 62};
constexpr Cell ROAD_EAST = {75, 86};  // a cell of the road's transfer line
constexpr Cell COPPER_ARRIVAL = {15, 102};

}  // namespace

void Play_Elam(StoryScript& s) {
    s.New_Game();
    s.Now_On(VILLAGE, {66, 133});
    s.Dump("elam-start.json");

    // Up the tower and through Lubos's telescope.
    s.Walk(TO_THE_TOWER_DOOR);
    s.Face('U');
    s.Examine();
    s.Arrive(INTERIORS, TOWER);
    s.Walk(TO_THE_STAIRS);
    s.Examine();
    s.Arrive(INTERIORS, TOWER_TOP);
    s.Walk(TO_LUBOS);
    s.Examine();
    s.Talk(1);
    s.Choose(1);  // "要看"
    s.Wait_Hero(TELESCOPE_BACK);
    s.Wait_Handler();
    s.Dump("elam-telescope.json");

    // Down again and out to Rogabel, who goes to church with the hero.
    s.Walk(TO_THE_STAIRS_DOWN);
    s.Examine();
    s.Arrive(INTERIORS, TOWER_FOOT);
    s.Walk(OUT_OF_THE_TOWER);
    s.Arrive(VILLAGE, OUT_OF_TOWER);
    s.Walk(TO_ROGABELS_CORNER);
    s.Pause(ROGABELS_ROUND_MS);
    s.Walk("U");
    s.Examine();
    s.Choose(1);  // "去"
    s.Talk_Until_Story(2);
    s.Wait_Handler();
    s.Dump("elam-rogabel.json");

    // The service, sitting beside the woman.
    s.Walk(TO_THE_CHURCH_DOOR);
    s.Examine();
    s.Arrive(INTERIORS, CHURCH);
    s.Walk(TO_THE_WOMAN);
    s.Examine();
    s.Choose(1);  // "坐"
    s.Talk_Until_Story(3);
    s.Wait_Handler();
    s.Now_At(AFTER_THE_SERVICE);
    s.Dump("elam-service.json");

    // Out of the front door: Hagen and Lubos catch up.
    s.Walk(OUT_OF_THE_CHURCH);
    s.Arrive(VILLAGE, OUT_OF_CHURCH);
    s.Walk("D");
    s.Talk_Until_Story(4);
    s.Wait_Handler();
    s.Dump("elam-friends.json");

    // Home to the mother for the permit.
    s.Walk(HOME);
    s.Examine();
    s.Arrive(INTERIORS, HOME_DOOR);
    s.Walk(TO_THE_MOTHER);
    s.Examine();
    s.Talk_Until_Story(5);
    s.Wait_Handler();
    s.Dump("elam-permit.json");
    s.Walk(OUT_OF_THE_HOME);
    s.Arrive(VILLAGE, OUT_OF_HOME);

    // The gate soldier lets the children out.
    s.Walk(TO_THE_GATE_SOLDIER);
    s.Talk_Until_Story(6);
    s.Wait_Handler();
    s.Dump("elam-gate.json");
    s.Walk(OUT_OF_THE_GATE);
    s.Arrive(VILLAGE, OUTSIDE_THE_GATE);
    s.Dump("elam-clearing.json");

    // The big tree, and the fire.
    s.Walk(TO_THE_BIG_TREE);
    s.Examine();
    s.Talk_Until_Story(7);
    s.Wait_Handler();
    s.Dump("elam-fire.json");

    // Down the road and into the forest, where the friends see the village.
    s.Walk(TO_THE_OPENING);
    s.Wait_Hero(BEFORE_THE_TREE);
    s.Wait_Handler();
    s.Dump("elam-opening.json");
    s.Walk(DOWN_TO_THE_ROAD);
    s.Walk(INTO_THE_FOREST);  // onto the forest's zone line
    s.Wait_Hero(IN_THE_FOREST);
    s.Wait_Handler();
    s.Dump("elam-forest.json");
    s.Walk(TO_THE_BURNT_VILLAGE);
    s.Talk_Until("crawl", "\"phase\":\"start\"");
    // After the crawl, the save point: the first slot.
    s.Save(0);
    s.Wait_Handler();
    s.Now_At(ALONE);
    s.Dump("elam-alone.json");

    // Alone, east along the road into Copper.
    // Across the line where Hagen turned him back at step 7: it does nothing now.
    s.Walk_To(ROAD_EAST, {.events = {70, 71, 72, 73, 74, 75}});
    s.Arrive("Map\\Copper3.MAP", COPPER_ARRIVAL);
    s.Dump("elam-end.json");
}

}  // namespace story
