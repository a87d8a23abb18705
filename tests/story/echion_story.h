// Echion, the cattle village, as a player plays it. The party comes three
// times: at step 40 in from Zaltis to the quarrel over Julie, out through
// the first camp and back to Zaltis; at step 47 in from Zaltis again,
// through the wilds to the lake road's camps (Xiaomu stays away, Hiram goes
// looking for him) and on to the gypsies of Hosest; and at step 53 back from
// Hosest to the landowner's news of Hagen, and on to Zaltis. Each visit
// starts from a saved game at its first step.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// In from Zaltis at step 40: the hero on the northern road.
RegionStart Echion_Start();
// The wife and the herder heard, the quarrel's camp and the way back to
// Zaltis; dumps echion-start.json, echion-wife.json, echion-herder.json,
// echion-camp.json, echion-end.json.
void Play_Echion_Quarrel(StoryScript& s);

// In from Zaltis at step 47.
RegionStart Echion_Wilds_Start();
// Through the village and the wilds to the lake road: the camps of steps
// 47 and 49 and the way on to Hosest; dumps echion-wilds-start.json,
// echion-lake-camp.json, echion-second-lake-camp.json, echion-wilds-end.json.
void Play_Echion_Wilds(StoryScript& s);

// Back from Hosest at step 53, on the lake road.
RegionStart Echion_News_Start();
// The landowner's news and the way back to Zaltis; dumps
// echion-news-start.json, echion-news.json, echion-news-end.json.
void Play_Echion_News(StoryScript& s);

constexpr int64_t ECHION_UNTIL_MS = 900000;

}  // namespace story
