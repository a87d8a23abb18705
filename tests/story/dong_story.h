// The demons' cave beside Hosest, as a player plays it from the saved game
// at its story step: down through its levels to the heart by the depths,
// Namir taken into the party in Hiram's place, the battle against Xiaomu,
// who changes form, and the waking on Ensier's shore without Hiram and
// Namir, with the camp of Hiram's farewell.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// The cave as Hosest's way in leaves it: the party of four (the hero, Hiram,
// Rita and Namir) in the entrance hall at step 62.
RegionStart Dong_Start();

// From the entrance hall at step 62 to Ensier's shore after the camp of
// step 63; dumps dong-start.json, dong-depths.json, dong-battle.json and
// dong-end.json.
void Play_Dong(StoryScript& s);

constexpr int64_t DONG_UNTIL_MS = 400000;

}  // namespace story
