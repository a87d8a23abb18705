// Seasite, the tourist town, as a player plays it from the saved game at its
// first story step (the hero just in from Copper's road) to the transfer
// into Laconia: the toy seller in the park, the stranger running past, the
// zoo director's request, the way to the sanctuary, the poachers' ambush
// (Hiram joins) and the road to the royal city.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// Seasite as Copper's road leaves it: the hero alone on the wilderness by
// Copper at step 15, with the wilderness's monster list.
RegionStart Seasite_Start();

// From the hero's arrival at Seasite's first step (Copper's end, or the
// field's start on Seasite's saved game) to his arrival on Laconia's road;
// a dump at the start and after each scene (seasite-start.json,
// seasite-toy.json, ..., seasite-end.json).
void Play_Seasite(StoryScript& s);

constexpr int64_t SEASITE_UNTIL_MS = 900000;

}  // namespace story
