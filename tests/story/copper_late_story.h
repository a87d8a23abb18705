// Copper again, late in the story: the hero and Rita come by carriage to
// the mining village, read the notice of the old tunnels' lift, go down
// through the reopened mine and the tunnels, and come out by Lei, the new
// faith community.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// Copper as the carriage from Ensier leaves it: the hero and Rita on the
// road south of the village at step 67.
RegionStart Copper_Late_Start();

// From the carriage's stop at step 67 to Lei's surroundings, where Rita
// looks around (step 69); dumps copper-late-start.json,
// copper-late-notice.json, copper-late-tunnels.json and
// copper-late-end.json.
void Play_Copper_Late(StoryScript& s);

constexpr int64_t COPPER_LATE_UNTIL_MS = 300000;

}  // namespace story
