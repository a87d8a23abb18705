// San, the bandits' campground, as a player plays it from the saved game at
// its first story step (the party just over the mountains from Geris) to
// the transfer onto the plain of Zaltis: Hagen among the bandits and the two
// fights with his friends, the bandit chief and the small green creature,
// the camp where it speaks, and the way out to the plain.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// San as Geris leaves it: the hero, Rita and Hiram on the mountain road
// from Geris at step 37, with the wild ground's monster list.
RegionStart San_Start();

// From the party's arrival at San's first step (Geris's end, or the field's
// start on San's saved game) to its arrival in Zaltis; a dump at the start
// and after each scene (san-start.json, san-hagen.json, san-xiaomu.json,
// san-end.json).
void Play_San(StoryScript& s);

constexpr int64_t SAN_UNTIL_MS = 900000;

}  // namespace story
