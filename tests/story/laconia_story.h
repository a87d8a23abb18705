// Laconia, the royal city, as a player plays it from the saved game at its
// first story step (the party just in from Seasite's wilderness) to the
// transfer into Geris: the palace gate, the reward in the throne room, the
// apprentices' two magic shows, the poacher chief's letter in the prison and
// the road south.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// Laconia as Seasite leaves it: the hero and Hiram on the road toward
// Seasite at step 20, with the road's monster list.
RegionStart Laconia_Start();

// From the party's arrival at Laconia's first step (Seasite's end, or the
// field's start on Laconia's saved game) to its arrival in Geris; a dump at
// the start and after each scene (laconia-start.json, laconia-gate.json,
// ..., laconia-end.json).
void Play_Laconia(StoryScript& s);

constexpr int64_t LACONIA_UNTIL_MS = 1200000;

}  // namespace story
