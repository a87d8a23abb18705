#include "story/geris_story.h"

#include <cctype>
#include <cstdlib>

#include "story/laconia_story.h"

namespace story {

namespace {

constexpr const char* ROAD = "Map\\GW-0.MAP";
constexpr const char* WILDS = "Map\\GW-1.MAP";
constexpr const char* CROSSROADS = "Map\\GW-2.MAP";
constexpr const char* VILLAGE = "Map\\Gs.MAP";
constexpr const char* BEFORE_THE_BASE = "Map\\HANGW.MAP";
constexpr const char* BASE = "Map\\HANG.MAP";
constexpr const char* TENTS = "Map\\HANI2.MAP";
constexpr const char* HOLLOW = "Map\\HANGW-1.MAP";
constexpr const char* SAN_ROAD = "Map\\SANR.MAP";

// Where the ways and scenes put the hero.
constexpr Cell FROM_LACONIA = {25, 38};
constexpr Cell BELOW_THE_BEND = {24, 201};
// The meeting walks him 25 cells up-right from its line.
constexpr Cell BY_THE_GIRL = {51, 174};
constexpr Cell IN_THE_WILDS = {25, 202};
constexpr Cell IN_THE_VILLAGE = {101, 38};
// The elder's scene, examined facing up-right from (84, 101), walks him two
// down-right and three down-left.
constexpr Cell AFTER_THE_ELDER = {83, 106};
constexpr Cell THE_NIGHT_BEFORE = {85, 84};
constexpr Cell AT_THE_GATE = {98, 135};
constexpr Cell AFTER_THE_ALARM = {87, 120};
// Three up-left from where he came into the commander's tent.
constexpr Cell BEFORE_THE_COMMANDER = {61, 40};
// Out of the tents, four down-right and two down-left.
constexpr Cell AFTER_THE_ESCAPE = {40, 59};
constexpr Cell IN_THE_HOLLOW = {23, 146};  // five up-right from (18, 151)
constexpr Cell NEXT_MORNING = {42, 101};   // ten down-left from (52, 91)
constexpr Cell OUT_OF_THE_VILLAGE = {103, 116};
constexpr Cell AT_THE_CROSSROADS = {20, 87};
constexpr Cell IN_SAN = {18, 93};

// Cells of the trigger lines, exits and actors (of each line one that the
// hero's parity reaches).
constexpr Cell THE_BEND = {25, 46};           // event 202
constexpr Cell THE_GIRLS_LINE = {26, 199};    // event 253
constexpr Cell INTO_THE_WILDS = {70, 173};    // event 198
constexpr Cell INTO_THE_VILLAGE = {25, 186};  // event 199
constexpr Cell GATHERING_LINE = {100, 41};    // event 43
constexpr Cell ELDER = {84, 100};
constexpr int ELDER_FACING = 1;               // up-right: the scene with both companions
constexpr Cell THE_ROAD_EAST = {101, 98};     // event 62
constexpr Cell THE_PATH_IN = {85, 70};        // event 58
constexpr Cell GATE_GUARDS_LINE = {98, 127};  // event 250
constexpr Cell SENTRIES_GAP = {42, 53};       // event 210
constexpr Cell COMMANDERS_TENT = {38, 50};    // event 65
constexpr int COMMANDERS_TENT_FACING = 1;
// The heart of the save point in the grounds, by the way the alarm takes.
constexpr Cell HEART = {84, 118};  // event 231
constexpr int HEART_FACING = 1;
constexpr int REST_SLOT = 1;
constexpr Cell OUT_OF_THE_TENTS = {61, 48};     // event 66
constexpr Cell BACK_WAY_OUT = {26, 59};         // event 59
constexpr Cell THE_WAY_ON = {32, 147};          // event 222
constexpr Cell VILLAGE_WAY_NORTH = {101, 34};   // event 200
constexpr Cell TO_THE_CROSSROADS = {103, 130};  // event 56
constexpr Cell OVER_THE_MOUNTAINS = {61, 214};  // event 221

// The lines across the village's ways that do nothing after their steps:
// the companions' gathering (41-45) and Rita's stop on the road west (46-51).
const std::vector<int> VILLAGE_LINES = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};

// The cells a wandering actor covers on its round (both cells of each place
// it stands on), from its first cell along a route such as "WD7 WR4 WU7
// WL4": cells to keep a walk off.
std::vector<Cell> Round(Cell first, const char* route) {
    std::vector<Cell> cells;
    Cell at = first;
    auto stand = [&](Cell c) {
        cells.push_back(c);
        cells.push_back({c.x + 1, c.y});
    };
    stand(at);
    for (const char* p = route; *p;) {
        if (p == route || !std::isdigit(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
        const char direction = static_cast<char>(std::toupper(static_cast<unsigned char>(p[-1])));
        char* end = nullptr;
        const long count = std::strtol(p, &end, 10);
        p = end;
        for (long i = 0; i < count; ++i) {
            at = Step_Target(at, direction);
            stand(at);
        }
    }
    return cells;
}

// The trainer who walks his round in the village.
std::vector<Cell> Village_Rounds() { return Round({60, 78}, "WD7 WR4 WU7 WL4"); }

// The four soldiers who patrol the base's grounds.
std::vector<Cell> Base_Patrols() {
    std::vector<Cell> cells = Round({56, 70}, "WD4 wR4 WU4 WL4");
    for (Cell c : Round({102, 80}, "WU4 wL5 WD4 WR5")) cells.push_back(c);
    for (Cell c : Round({96, 44}, "WD5 wR4 WU5 WL4")) cells.push_back(c);
    for (Cell c : Round({100, 110}, "WL6 wD3 WR6 WU3")) cells.push_back(c);
    return cells;
}

// The grounds between the gate and the commander's enclosure, whose
// sentries' gap (210) does nothing once they are beaten.
WalkRules Grounds() { return {.events = {210}, .closed = Base_Patrols()}; }

// The party rests between the base's fights the way the base allows: a
// save at the heart, and the game loaded again from the status menu, which
// brings every member back at full HP and FP.
void Rest_At_The_Heart(StoryScript& s) {
    s.Examine_At(HEART, HEART_FACING, Grounds());
    s.Save(REST_SLOT);
    s.Wait_Handler();
    s.Load_From_Menu(REST_SLOT);
}

const std::vector<int> GATE_GUARDS = {78, 78};
const std::vector<int> FORWARD_SENTRIES = {78, 78};
const std::vector<int> COMMANDER = {76};

}  // namespace

void Talk_Then_Win(StoryScript& s, const std::vector<int>& enemies, const FightPlan& plan) {
    if (!BATTLES_LANDED) return;
    s.Talk_Until("battle", "\"phase\":\"start\"");
    s.Fight(enemies, plan);
}

RegionStart Geris_Start() {
    RegionStart start;
    start.village = 4;
    start.mi2 = "Map\\GW-5.MI2";
    start.map = ROAD;
    start.col = "Map\\F1.COL";
    start.hero = FROM_LACONIA;
    start.story = 24;
    start.flags = {{0, 1}, {3, 1}, {33, 2}};
    start.friends = {{1, 1}};
    start.party = {0, 0, 2, 10, 0};  // Hiram and his toy
    start.encounters = {93, 61, 71, 74, 85};
    start.bat = 60;
    start.war = 10;
    start.camp_allowed = 1;
    // Laconia has no fights: the party comes as it went in.
    const RegionStart laconia = Laconia_Start();
    start.money = laconia.money;
    start.inventory = laconia.inventory;
    start.members = laconia.members;
    return start;
}

void Play_Geris(StoryScript& s) {
    s.Dump("geris-start.json");

    // Step 24: down the road to the bend and on to the lower stretch, where
    // the nameless girl walks up; at the camp that night she gives her name.
    s.Walk_To(THE_BEND);
    s.Arrive(ROAD, BELOW_THE_BEND);
    s.Walk_To(THE_GIRLS_LINE);
    s.Talk_Until_Story(25);
    s.Leave_Camp();
    s.Wait_Handler();
    s.Now_At(BY_THE_GIRL);
    s.Dump("geris-rita.json");

    // Step 26: through the wilds into the village, where Rita wants to ask
    // around first.
    s.Walk_To(INTO_THE_WILDS);
    s.Arrive(WILDS, IN_THE_WILDS);
    s.Walk_To(INTO_THE_VILLAGE);
    s.Arrive(VILLAGE, IN_THE_VILLAGE);
    s.Walk_To(GATHERING_LINE);
    s.Talk_Until_Story(27);
    s.Wait_Handler();
    s.Dump("geris-village.json");

    // Step 27: the elder and the army's beasts.
    s.Examine_At(ELDER, ELDER_FACING, {.closed = Village_Rounds()});
    s.Talk_Until_Story(28);
    s.Wait_Handler();
    s.Now_At(AFTER_THE_ELDER);
    s.Dump("geris-elder.json");

    // Step 28: out along the road east, a plan first, then the night before
    // the attack; at the camp Hiram comes back ready.
    s.Walk_To(THE_ROAD_EAST, {.events = VILLAGE_LINES, .closed = Village_Rounds()});
    s.Talk_Until_Story(29);
    s.Leave_Camp();
    s.Wait_Handler();
    s.Now_On(BEFORE_THE_BASE, THE_NIGHT_BEFORE);
    s.Dump("geris-night.json");

    // Step 30: the path into the base and the plan at the gate.
    s.Walk_To(THE_PATH_IN);
    s.Talk_Until_Story(31);
    s.Wait_Handler();
    s.Now_On(BASE, AT_THE_GATE);
    s.Dump("geris-gate.json");

    // Step 31: the gate guards, then the alarm in the commander's tent.
    s.Walk_To(GATE_GUARDS_LINE);
    Talk_Then_Win(s, GATE_GUARDS);
    s.Talk_Until_Story(32);
    s.Wait_Handler();
    s.Now_At(AFTER_THE_ALARM);
    s.Dump("geris-alarm.json");

    // Step 32: a rest at the heart, then past the patrols to the
    // commander's forward sentries.
    Rest_At_The_Heart(s);
    s.Walk_To(SENTRIES_GAP, {.closed = Base_Patrols()});
    Talk_Then_Win(s, FORWARD_SENTRIES);
    s.Talk_Until_Story(33);
    s.Wait_Handler();
    s.Dump("geris-sentries.json");

    // Step 33: back to the heart for a rest, then the commander in his tent.
    Rest_At_The_Heart(s);
    s.Examine_At(COMMANDERS_TENT, COMMANDERS_TENT_FACING, Grounds());
    Talk_Then_Win(s, COMMANDER);
    s.Talk_Until_Story(34);
    s.Wait_Handler();
    s.Now_On(TENTS, BEFORE_THE_COMMANDER);
    s.Dump("geris-commander.json");

    // Step 34: out of the tents, and away.
    s.Walk_To(OUT_OF_THE_TENTS);
    s.Talk_Until_Story(35);
    s.Wait_Handler();
    s.Now_On(BASE, AFTER_THE_ESCAPE);
    s.Dump("geris-escape.json");

    // Step 35: out by the back way into the wilds, and a camp in the hollow.
    s.Walk_To(BACK_WAY_OUT);
    s.Talk_Until_Story(36);
    s.Leave_Camp();
    s.Wait_Handler();
    s.Now_On(HOLLOW, IN_THE_HOLLOW);
    s.Dump("geris-hollow.json");

    // Step 36: the next morning, the report to the elder and the way on to
    // the great plain.
    s.Walk_To(THE_WAY_ON);
    s.Talk_Until_Story(37);
    s.Wait_Handler();
    s.Now_On(VILLAGE, NEXT_MORNING);
    s.Dump("geris-morning.json");

    // From step 37: out of the village, through the wilds to the crossroads
    // and over the mountains to San.
    s.Walk_To(VILLAGE_WAY_NORTH, {.events = VILLAGE_LINES, .closed = Village_Rounds()});
    s.Arrive(WILDS, OUT_OF_THE_VILLAGE);
    s.Walk_To(TO_THE_CROSSROADS);
    s.Arrive(CROSSROADS, AT_THE_CROSSROADS);
    s.Walk_To(OVER_THE_MOUNTAINS);
    s.Arrive(SAN_ROAD, IN_SAN);
    s.Dump("geris-end.json");
}

}  // namespace story
