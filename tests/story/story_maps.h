// The maps as vorn-mkdata wrote them, read from a data tree, and the walks
// over them that the story scripts take: a walk is a string of steps, one
// letter a step (L up-left, U up-right, R down-right, D down-left: the
// arrow keys Left, Up, Right, Down).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace story {

struct Cell {
    int x = 0, y = 0;  // column and row
    bool operator==(const Cell&) const = default;
};

std::string Describe(Cell c);

// The cell a step leads to, and the cell the examine action looks at, from a
// cell by the hero's facing (0 up-left, 1 up-right, 2 down-right, 3
// down-left). A step letter names the facing it gives.
Cell Step_Target(Cell from, char step);
Cell Front_Cell(Cell from, int facing);
int Step_Facing(char step);
char Facing_Step(int facing);

// The real file of a game path inside a data tree (components matched
// without regard to case, as the game's resolver does); empty when none.
std::string Data_File(const std::string& data_dir, const std::string& game_path);

// The walls, events and sprites of one map's layer file.
class MapCells {
  public:
    // The layers of a map named as a script names it ("Map\Copper3.MAP":
    // the ".MA2" file is read). False when it cannot be read.
    bool Load(const std::string& data_dir, const std::string& map_file);
    // Beyond the edges every cell is a wall and holds nothing.
    int Wall(Cell c) const;
    int Event(Cell c) const;
    int Sprite(Cell c) const;
    const std::string& Name() const { return name_; }

  private:
    int Layer_Cell(int layer, Cell c) const;
    std::string name_;
    std::vector<uint8_t> layers_;
};

// What a walk may cross besides the plain floor, and what it must keep off
// although the map shows it free.
struct WalkRules {
    std::vector<int> events;   // trigger cells of these events may be crossed
    std::vector<Cell> open;    // cells free now although the map holds an actor or a wall there
    std::vector<Cell> closed;  // cells taken now (an actor that the scripts put there)
};

// The cells a wandering actor takes on its round (its route's letters, one
// a cell, from where it starts): each place of the round and the cell to
// its right, since an actor stands on two. A walk that must not meet it
// closes them.
std::vector<Cell> Round_Cells(Cell start, const std::string& steps);

// A cell the hero cannot step into: a wall the rules do not open, or a cell
// they close.
bool Blocked(const MapCells& map, const WalkRules& rules, Cell c);

// The shortest walk from one cell to another over free cells: a cell with a
// wall is never entered and a trigger cell only when it is the goal or its
// event is allowed. Empty (and false) when there is none.
bool Find_Walk(const MapCells& map, Cell from, Cell goal, const WalkRules& rules,
               std::string* steps);

}  // namespace story
