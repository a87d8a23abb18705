// Hosest, the gypsies' camp, as a player plays it from the saved game at its
// first story step (the party in from Echion's lake road at step 51): the
// fortune teller's counsel, Hiram and Rita catching up at the camp's edge,
// and the way back to Echion.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// In from Echion's lake road at step 51, on the land around the camp.
RegionStart Hosest_Start();

// From the land around the camp to the fortune teller, the camp's edge and
// back over the land to Echion's lake road; dumps hosest-start.json,
// hosest-teller.json, hosest-edge.json, hosest-end.json.
void Play_Hosest(StoryScript& s);

constexpr int64_t HOSEST_UNTIL_MS = 600000;

}  // namespace story
