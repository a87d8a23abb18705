#include "story/copper_late_story.h"

#include "story/ensier_story.h"

namespace story {

namespace {

constexpr const char* MINE = "MAP\\Copper2.MAP";
constexpr const char* LEI_SURROUNDINGS = "MAP\\lei-0.MAP";

constexpr Cell OFF_THE_CARRIAGE = {73, 212};
constexpr Cell LIFT_NOTICE = {96, 50};
constexpr Cell MINE_MOUTH = {71, 46};
constexpr Cell IN_THE_MINE = {63, 68};
constexpr Cell OLD_GALLERY = {20, 121};

// The old tunnels: each shaft's way on lies a few steps from where the lift
// cage sets the party down, so the walk through all of them stays within
// the encounter count.
struct Shaft {
    const char* map;
    Cell in, way_on;
};
constexpr Shaft SHAFTS[] = {
    {"MAP\\Co-0.MAP", {33, 178}, {37, 178}}, {"MAP\\Co-1.MAP", {102, 155}, {106, 155}},
    {"MAP\\Co-2.MAP", {23, 184}, {28, 183}}, {"MAP\\Co-3.MAP", {22, 71}, {27, 70}},
    {"MAP\\Co-4.MAP", {59, 232}, {64, 231}}, {"MAP\\Co-6.MAP", {23, 224}, {28, 223}},
};
// Rita looks around by the tunnels' mouth; the hero stands where his walk
// out of them ends.
constexpr Cell OUT_OF_THE_TUNNELS = {31, 220};

}  // namespace

RegionStart Copper_Late_Start() {
    RegionStart start;
    start.village = 1;
    start.mi2 = "Map\\Copper0.MI2";
    start.map = "Map\\Copper0.MAP";
    start.col = "Map\\Copper0.COL";
    start.hero = OFF_THE_CARRIAGE;
    start.story = 67;
    start.flags = Late_Flags();
    start.friends = {{0, 1}, {2, 1}};  // the bird; Rita
    start.party = {0, 3, 0, 10, 15};
    start.money = AFTER_CAVE_MONEY;
    start.inventory = Late_Inventory();
    start.war = 5;
    start.members = After_Cave_Party();
    return start;
}

void Play_Copper_Late(StoryScript& s) {
    s.Dump("copper-late-start.json");

    // Step 67: the notice of the lift in the old tunnels.
    s.Examine_At(LIFT_NOTICE);
    s.Wait_Story(68);
    s.Wait_Handler();
    s.Dump("copper-late-notice.json");

    // Step 68: into the reopened mine, west along the old gallery and down
    // the tunnels' shafts.
    s.Walk_To(MINE_MOUTH);
    s.Arrive(MINE, IN_THE_MINE);
    s.Walk_To(OLD_GALLERY);
    for (const Shaft& shaft : SHAFTS) {
        s.Arrive(shaft.map, shaft.in);
        if (&shaft == &SHAFTS[0]) s.Dump("copper-late-tunnels.json");
        s.Walk_To(shaft.way_on);
    }

    // Out by Lei: Rita looks around.
    s.Talk_Until_Story(69);
    s.Wait_Handler();
    s.Now_On(LEI_SURROUNDINGS, OUT_OF_THE_TUNNELS);
    s.Dump("copper-late-end.json");
}

}  // namespace story
