// Lei, the last village, as a player plays it from the saved game at its
// first story step: into the village, where Rita proposes to look for the
// hero's mother; the flashback at the church square; the passage behind the
// village chief's house; the closing talk on the hill and the ending, which
// ends the program.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// Lei as the old tunnels leave it: the hero and Rita by the tunnels' mouth
// in the surroundings at step 69.
RegionStart Lei_Start();

// From the surroundings at step 69 to the end of the ending; dumps
// lei-start.json, lei-village.json, lei-flashback.json, lei-passage.json and
// lei-hill.json. The game ends by itself after it.
void Play_Lei(StoryScript& s);

constexpr int64_t LEI_UNTIL_MS = 900000;

}  // namespace story
