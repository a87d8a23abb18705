// A region as the story has it when the party arrives at its first step: the
// saved game a region's scenario starts from, written in the game's own
// format, and the check that the region before ends where it starts.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "story/story_maps.h"

namespace story {

// A region as the story has it when the party arrives at its first step:
// what the saved game at that point holds. Fields left alone are those of a
// new game (the cast's starting rows, no flags, nothing found).
struct RegionStart {
    int village = 0;
    std::string mi2, map, col;  // the map triple as the scripts name it
    Cell hero;
    int story = 0;
    std::vector<std::pair<int, int>> flags;    // FLAG entries that are set: index, value
    std::vector<std::pair<int, int>> friends;  // FRIEND entries
    std::array<int, 5> party{};                // g_party 0-4
    int money = 0;
    std::vector<std::pair<int, int>> inventory;  // item, count of the items held
    std::vector<int> boxes;                      // treasure boxes opened (ITEMS entries)
    std::vector<int> encounters;                 // the map's monster list; empty: none
    int bat = 0;                                 // steps to the next encounter
    int war = 0;
    int camp_allowed = 0;
    struct Member {
        int cast;
        int level = -1, hp_max = -1, fp_max = -1, exp = -1;
        int attack = -1, power = -1;  // each level up adds 3 to both
        int exp_next = -1;            // the threshold the level reached set
        int tool_item = -1;           // what joining gives a companion owner
    };
    std::vector<Member> members;  // cast rows that differ from their starting values
};

// The saved game of a region start, in the game's own format (the game's
// record of the world, encoded by its writer), written as slot's file into
// the data folder.
bool Write_Region_Save(const std::string& data_dir, int slot, const RegionStart& start);

// A state dump, read.
struct World {
    std::string json;
    long Int(const char* name) const;
    std::string Text(const char* name) const;
    std::vector<long> Array(const char* name) const;
    long Story() const;
    Cell Hero() const;           // his cell
    long Count(int item) const;  // the inventory count of an item
    // A field of a cast row (its level, hp_max, exp ...); -1 without the row.
    long Cast_Field(int cast, const char* name) const;
    long Level(int cast) const;
};

// Where a region's state, as a dump shows it, differs from a region start
// (the fields the start sets; the encounter count aside, which is rolled):
// one line each.
std::vector<std::string> Differences(const World& world, const RegionStart& start);

// Where the cast rows of a dump differ from the fields a start's members set
// (exp within the few points that the awards' rolls make): one line each.
std::vector<std::string> Member_Differences(const World& world, const RegionStart& start);

}  // namespace story
