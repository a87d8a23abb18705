// Every file a battle opens, named by the game's own tables: the grounds;
// the main and skill sheets of every filled cast row and of the two second
// forms; the effect file of every special move, the hit sparks and the item
// sparkle; the interface pictures; the battle sound table, the sounds it
// names and the special moves' sounds. A name the lists have written
// already is left as it is.
#pragma once

#include <string>
#include <vector>

#include "out_tree.h"

// The number of files written; a file that cannot be written adds an error.
int Write_Battle_Files(OutTree* tree, std::vector<std::string>* errors);
