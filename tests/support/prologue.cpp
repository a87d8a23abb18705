// The prologue's input script: a player's walk and talk from the title to
// the road east, with a state dump after each scene.
#include "support/prologue.h"

#include <sstream>

namespace vorn_test {

namespace {

// The walks, one letter a step: L up-left, U up-right, R down-right, D
// down-left (the arrow keys Left, Up, Right, Down).
constexpr const char* TO_THE_TOWER_DOOR = "RRRRRRRDDDDDDDDDDDDDRDRDRRRRDDDDDDLDL";
constexpr const char* TO_THE_STAIRS = "LLLUUUUU";
constexpr const char* TO_LUBOS = "UUURU";
constexpr const char* TO_THE_STAIRS_DOWN = "LLDDDDR";
constexpr const char* OUT_OF_THE_TOWER = "RRRRRRRDDDDDDD";
// To the one cell beside Rogabel's walk that she stops at only once on her
// round, so she is there whenever the hero has waited a round.
constexpr const char* TO_ROGABELS_CORNER = "UUURUULULULLLLLULLLLLLLLLUUUU";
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
constexpr const char* EAST = "UUURRRRRRRRRRRRDRDRDRDRDDD";

class Script {
  public:
    explicit Script(std::string dumps) : dumps_(std::move(dumps)) {
        text_ << "at 3000 mouse move 300 210\nat +300 mouse down left\nat +100 mouse up left\n";
        Wait_For("file_open", "Elam0.MA2", 3000);
    }
    void Walk(const std::string& steps) {
        for (char s : steps)
            Tap(s == 'L' ? "Left" : s == 'U' ? "Up" : s == 'R' ? "Right" : "Down", 450);
    }
    void Tap(const char* key, int gap = 700, int times = 1) {
        for (int i = 0; i < times; ++i) text_ << "at +" << gap << " tap " << key << "\n";
    }
    // Enter for each box of a scene, then Escape for any box still open.
    void Talk(int enters) {
        Tap("Enter", 700, enters);
        Tap("Escape", 700, 2);
    }
    void Wait(int ms) { text_ << "at +" << ms << " key up Enter\n"; }
    void Wait_For(const char* kind, const char* what, int then_ms) {
        text_ << "on " << kind << " " << what << "\n";
        Wait(then_ms);
    }
    void Mouse_Click(int x, int y) {
        text_ << "at +300 mouse move " << x << " " << y << "\n";
        text_ << "at +300 mouse down left\nat +100 mouse up left\n";
    }
    void Dump(const std::string& name) {
        text_ << "at +300 dump " << dumps_ << "/" << name << "\n";
    }
    std::string Text() const { return text_.str(); }

  private:
    std::string dumps_;
    std::ostringstream text_;
};

}  // namespace

std::string prologue_script(const std::string& dumps) {
    Script s(dumps);
    s.Dump("start.json");
    // Up the tower and through Lubos's telescope.
    s.Walk(TO_THE_TOWER_DOOR);
    s.Walk("U");  // turns to the door
    s.Tap("Enter", 450);
    s.Wait_For("file_open", "Elam1", 3000);
    s.Walk(TO_THE_STAIRS);
    s.Tap("Enter", 450);
    s.Wait_For("file_open", "Elam1", 3000);
    s.Walk(TO_LUBOS);
    s.Tap("Enter", 450);
    s.Tap("Escape");
    s.Tap("Enter");  // "要看"
    s.Wait_For("sound", "005.WAV", 4500);
    s.Dump("telescope.json");
    // Down again and out to Rogabel, who goes to church with the hero.
    s.Walk(TO_THE_STAIRS_DOWN);
    s.Tap("Enter", 450);
    s.Wait_For("file_open", "Elam1", 3000);
    s.Walk(OUT_OF_THE_TOWER);
    s.Wait_For("file_open", "Elam0.MA2", 3000);
    s.Walk(TO_ROGABELS_CORNER);
    s.Wait(16000);
    s.Walk("U");
    s.Talk(8);
    s.Dump("rogabel.json");
    // The service, sitting beside the woman.
    s.Walk(TO_THE_CHURCH_DOOR);
    s.Tap("Enter", 450);
    s.Wait_For("file_open", "Elam1", 3000);
    s.Walk(TO_THE_WOMAN);
    s.Tap("Enter", 450);
    s.Tap("Enter");  // "坐"
    s.Talk(40);
    s.Dump("service.json");
    // Out of the front door: Hagen and Lubos catch up.
    s.Walk(OUT_OF_THE_CHURCH);
    s.Wait_For("file_open", "Elam0.MA2", 3000);
    s.Walk("D");
    s.Talk(20);
    s.Dump("friends.json");
    // Home to the mother for the permit.
    s.Walk(HOME);
    s.Tap("Enter", 450);
    s.Wait_For("file_open", "Elam1", 3000);
    s.Walk(TO_THE_MOTHER);
    s.Tap("Enter", 450);
    s.Talk(14);
    s.Dump("permit.json");
    s.Walk(OUT_OF_THE_HOME);
    s.Wait_For("file_open", "Elam0.MA2", 3000);
    // The gate soldier lets the children out.
    s.Walk(TO_THE_GATE_SOLDIER);
    s.Talk(1);
    s.Dump("gate.json");
    s.Walk(OUT_OF_THE_GATE);
    s.Wait_For("file_open", "Elam0.MA2", 2000);
    s.Dump("clearing.json");
    // The big tree, and the fire.
    s.Walk(TO_THE_BIG_TREE);
    s.Tap("Enter", 450);
    s.Talk(12);
    s.Dump("fire.json");
    // Down the road and into the forest, where the friends see the village.
    s.Walk(TO_THE_OPENING);
    s.Dump("opening.json");
    s.Walk(DOWN_TO_THE_ROAD);
    s.Walk(INTO_THE_FOREST);
    s.Dump("forest.json");
    s.Walk(TO_THE_BURNT_VILLAGE);
    s.Wait_For("movie_end", "", 300);
    s.Tap("Enter", 700, 3);
    // After the crawl, the save point: the first slot.
    s.Wait_For("file_open", "Save00.BIT", 1000);
    s.Mouse_Click(240, 153);
    s.Wait(1500);
    s.Dump("alone.json");
    // Alone, east along the road past Rogabel's old line.
    s.Walk(EAST);
    s.Dump("east.json");
    return s.Text();
}

}  // namespace vorn_test
