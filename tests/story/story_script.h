// The input script of a story scenario, built from readable steps: the
// title's buttons, walks (as letters or to a cell, found over the map as
// vorn-mkdata wrote it), talks and choices that wait for their boxes, the
// save screen, and battles fought with the mouse. Every step waits for the
// log event that shows the game ready for it, so a script survives changes
// of timing; none uses a debug key or edits memory.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "story/region_start.h"
#include "story/story_maps.h"

namespace story {

// The scripted battle command and the field's random battle fight for real;
// the battle steps below write their input only when this is set.
constexpr bool BATTLES_LANDED = true;

// Where the battle's mouse interface has its places (screen pixels): row 0
// of the command icons.
constexpr Cell ATTACK_ICON = {26, 346};

// What a walk expects of each step it takes, checked against the step
// events of the run.
struct ExpectedStep {
    bool moved;
    Cell at;            // the hero's cell after it
    std::string where;  // the script step that took it, for the report
};

// How Fight plays each member's menu.
struct FightPlan {
    // Moves past the first row only: a member whose list holds nothing more
    // (a pet owner, whose pet's one move is weaker than its blow once her
    // bell has raised its attack) takes the Attack command instead.
    bool pets_strike = false;
};

class StoryScript {
  public:
    // data: the data tree the run uses (its maps are read for Walk_To);
    // dumps: the folder the state dumps go into.
    StoryScript(std::string data, std::string dumps);

    // --- the title
    // The new-game button; the field starts in Elam.
    void New_Game();
    // The load button and the slot's row; the field starts where the save was.
    void Load_Game(int slot);
    // The same for a region start's saved game: the hero stands where it
    // puts him.
    void Load_Region(int slot, const RegionStart& start);

    // --- where the hero is: the walks to a cell start there
    // The map the hero is on now (its layer file as the scripts name it)
    // and his cell.
    void Now_On(const std::string& map_file, Cell at);
    void Now_At(Cell at);
    Cell Hero() const { return hero_; }

    // --- walks
    // One step a letter (L U R D); each waits for its step event.
    void Walk(const std::string& steps, const std::string& where = "walk");
    // The shortest walk to a cell over the current map; a walk that cannot be
    // found is recorded as a fault of the script (Faults()).
    void Walk_To(Cell goal, const WalkRules& rules = {});
    // A step against what stands there: the hero only turns.
    void Face(char step);
    // Walks next to a cell and faces it (a facing 0-3 when the handler wants
    // one), then Enter: the examine action on the cell (or on the other cell
    // of the actor that stands there).
    void Examine_At(Cell target, int facing = -1, const WalkRules& rules = {});
    // Enter, the examine action on the cell in front.
    void Examine();

    // --- boxes
    // Each box: its event, then Enter.
    void Talk(int boxes);
    // The boxes of these speakers, in this order.
    void Talk_Speakers(const std::vector<int>& speakers);
    // Enter on every box until an event: the end of a scene whose lines the
    // script need not count (a choice box on the way stops it).
    void Talk_Until(const std::string& kind, const std::string& text);
    void Talk_Until_Story(int step);
    // The next choice box: option 1-3 by the mouse, then Enter.
    void Choose(int option);

    // --- waits
    void Wait_For(const std::string& kind, const std::string& text = "", int then_ms = 0);
    void Wait_Story(int step, int then_ms = 0);
    // The next placement of the hero on that cell; he stands there after it.
    void Wait_Hero(Cell at, int then_ms = 0);
    // The field's turn again: the handler of the last examine or step-on has
    // returned.
    void Wait_Handler(int then_ms = 0);
    // A door, exit or transfer: the hero put on a cell of a map, then the
    // field's turn; he stands there after it.
    void Arrive(const std::string& map_file, Cell at);
    void Pause(int ms);

    // --- screens
    // The save screen: the slot's row, or its cancel button.
    void Save(int slot);
    void Skip_Save();
    // The end of a camp: Enter on its boxes up to the save point, which is
    // passed by, and the party back where it made camp.
    void Leave_Camp();
    // The travel menu a vehicle opened: the destination's row (the villages
    // in the order the list holds them, row 0 the first), the journey, then
    // Enter closes the menu; the hero stands where the destination puts him.
    void Travel(int row, const std::string& map_file, Cell at);

    // --- battles (written only once BATTLES_LANDED)
    // Attack at every menu of the party until the battle ends, then the
    // result screens. The enemies are the cast ids the battle names, in
    // slot order: each attack clicks them in that order (on the middle of
    // their first frame where the set-up stands them), so the first one still
    // standing is hit.
    void Win_Battle(const std::vector<int>& enemies);
    // The same for a hero alone against a foe that outlasts his blows:
    // after every `attacks` attacks he takes the first item of the battle's
    // item list (the cheapest healing) himself.
    void Win_Battle_Healing(const std::vector<int>& enemies, int attacks);
    // Pass every turn of the party (Escape at its menus) until the battle
    // ends; then what follows it.
    void Lose_Battle();

    // --- state
    // The state dump now, as FILE in the dumps folder.
    void Dump(const std::string& name);
    // The window's close box: the game ends (exit code 0) and the runner
    // writes its state dump, without waiting for its watchdog.
    void Close();

    // --- battles fought with the party's moves, and loading from the field
    // Each member's menu: the Skill command and the best move its list
    // offers (the rows are tried from the strongest down, so each member
    // takes the best it can pay for), on the enemies as Win_Battle clicks
    // them; a member that can use no move (a companion gone, too little FP)
    // defends or passes. Until the battle ends, then the result screens.
    void Fight(const std::vector<int>& enemies, const FightPlan& plan = {});
    // The same with the party's healing: after every `moves` menus the next
    // one, whoever's it is, gives the hero the item in row item_row of the
    // battle's item list (the held items by id, row 0 the cheapest
    // healing). hero_cast: the hero's cast row; members: how many party
    // members stand in the battle (1-3), which says where the set-up
    // stands him.
    void Fight_Healing(const std::vector<int>& enemies, int hero_cast, int members, int moves,
                       int item_row);
    // The status menu (F1), its Load button and the slot's row: the party
    // stands where the game was saved, every member at full HP and FP.
    void Load_From_Menu(int slot);
    // The status menu (F1) and its Camp button, where the map allows it: the
    // camp of the current step, its save point passed by, and the party back
    // where it made camp, every member at full HP and FP.
    void Camp_From_Menu();
    // The status menu (F1), its Status button and the book's party page:
    // each member's tab pressed in turn (members 1-4: Hiram, Rita, Namir,
    // Xiaomu). Every press moves the bottom companion to the top and puts
    // the pressed member at the bottom, so the last two presses name the
    // top and the bottom companion. Then the page's close button and the
    // menu's Escape.
    void Choose_Companions(const std::vector<int>& members);

    std::string Text() const { return text_.str(); }
    const std::vector<ExpectedStep>& Expected_Steps() const { return steps_; }
    // What the builder could not do (a walk without a way, a map that does
    // not load): each a line for the test's report.
    const std::vector<std::string>& Faults() const { return faults_; }

  private:
    void Line(const std::string& line);
    void Flee_Random_Battles();
    void At(int ms, const std::string& action);
    void On(const std::string& kind, const std::string& text = "");
    void Tap_Step(char step, bool moves, const std::string& where);
    void Skill_Turn(const std::vector<Cell>& enemies, const FightPlan& plan);
    void Heal_Hero_Turn(Cell hero, int item_row);
    void Battle_Results();
    std::vector<Cell> Enemy_Clicks(const std::vector<int>& enemies);
    void Attack_Turn(const std::vector<Cell>& enemies);
    // The middle of a sheet's first frame anchored at a point; {0, 0} when
    // the sheet is missing.
    Cell Frame_Middle(const char* sheet, Cell anchor);
    const MapCells* Map();

    std::string data_, dumps_;
    std::ostringstream text_;
    std::string map_file_;
    std::map<std::string, std::unique_ptr<MapCells>> maps_;
    Cell hero_;
    std::vector<ExpectedStep> steps_;
    std::vector<std::string> faults_;
};

}  // namespace story
