// Every handler of a region run on the maps that vorn-mkdata wrote, as the
// game reads them: each at the story steps given, the hero on or in front of
// the handler's cell, the keys that close boxes held and released in turn as
// the virtual clock passes. The runs record which handlers act (and in which
// facings), every cell a handler puts the hero on with what the layers held
// around it then, where the actors stood, whether a line was spoken on a
// black screen and how the palette was left. Beside them, the walk of the
// field loop over a map: which cells the hero can stand on and which he can
// face, from where he is put.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorn_test {

// One map of a region, read from its layer file as the game reads it.
struct RegionMap {
    std::string layers;  // the game path, e.g. "Map\\SAN.MA2"
    std::string folded;  // the same, lower case, for comparing map names
    std::vector<uint8_t> buffer;
    // The cells its description names as placements of the hero ("hero",
    // "start"), where other regions' transfers put him too.
    std::vector<std::pair<int, int>> hero_cells;
    int Cell(int layer, int c, int r) const;  // beyond the edges: a wall
    bool Walkable(int c, int r) const;
};

struct RegionFiles {
    int village = 0;
    std::string name;  // "san": data/names/san.txt
    std::vector<RegionMap> maps;
    std::vector<std::string> tiles, palettes;
    const RegionMap* Find(const std::string& folded_map) const;
};

// A game path folded for comparing: lower case, extension MA2.
std::string Folded_Map(const std::string& path);

// The maps, tile images and palettes a region's name list writes; the layer
// files are read from the working directory (the data folder).
bool Read_Region_Files(int village, const std::string& name, RegionFiles* out);

// A cell where the hero was put, with what the live layers held then.
struct Placement {
    int village, event, step;
    std::string map;  // folded
    int c, r;
    bool hidden;
    int wall;  // WALL of the cell
    int area;  // cells the hero can step to from it, counted up to AREA_ENOUGH
};
constexpr int AREA_ENOUGH = 12;

// An actor's left cell, as (slot << 15) | (row << 7) | column.
using ActorCell = uint32_t;
inline ActorCell Actor_Cell(int slot, int c, int r) { return (slot << 15) | (r << 7) | c; }

struct HandlerRun {
    int event, step, facing, profile;
    std::string map;     // where the run started (folded)
    bool palette_out;    // the palette was black when the handler returned
    bool game_ended;     // g_field_run was cleared (game over, the ending)
    bool transferred;    // the run ended in another region
    bool line_on_black;  // a speaker's line was up while the palette was black
};

struct RegionRuns {
    std::vector<HandlerRun> runs;           // the runs in which the handler acted
    std::set<int> acting;                   // the events that acted at some step
    std::set<std::pair<int, int>> facings;  // (event, facing) that acted
    // The events that showed something without moving the hero, changing
    // the map or raising the story: they are examined, since standing on
    // their cell would run them again in every pass.
    std::set<int> examined;
    std::vector<Placement> placements;
    std::map<std::string, std::set<ActorCell>> actors;  // by folded map
};

// Runs every handler of the region at every step of steps. The fixture's
// world (buffers, display, input) must be open and the working directory
// the data folder.
void Run_Region(const RegionFiles& files, const std::vector<int>& steps, RegionRuns* out);
// Whether the handler acts with the hero on (c, r) in the facing given, at
// one of the steps where it acted before.
bool Acts_In_Facing(const RegionFiles& files, const RegionMap& map, int event, int c, int r,
                    int facing, const RegionRuns& runs);
// The travel menu's destinations in the region, each taken at a step that
// offers it; and the new game's start (Elam).
void Run_Travel(int village, RegionRuns* out);
void Run_New_Game(RegionRuns* out);

// The walk of the field loop over a map: from each start, every arrow either
// steps one cell diagonally or, against a wall, turns the hero in place.
class MapWalk {
  public:
    MapWalk(const RegionMap& map, const std::vector<std::pair<int, int>>& starts);
    bool Stood(int c, int r) const;  // the hero can stand on the cell
    // The hero can face cell (c, r) from the cell in front of it in this
    // facing.
    bool Faced(int c, int r, int facing) const;
    // The cell the hero stands on to face (c, r) in a facing.
    static void Stand_For(int c, int r, int facing, int* hc, int* hr);

  private:
    std::vector<uint8_t> reached_;  // per cell, a bit per facing
};

}  // namespace vorn_test
