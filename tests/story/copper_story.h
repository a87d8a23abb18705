// Copper, the mining village, as a player plays it from the saved game at
// its first story step (the hero just in from Elam) to the transfer out to
// Seasite: the first battle, Jelros, the grandpa, the gang, the centipede
// (lost once on purpose), the mining clothes, the long night and the road
// to Seasite.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// Copper as the prologue leaves it: the hero alone on the outskirts at step
// 8, with the road's monster list.
RegionStart Copper_Start();

// From the hero's arrival at Copper's first step (the prologue's end, or the
// field's start on Copper's saved game) to his arrival in Seasite; a dump
// at the start and after each scene (copper-start.json, copper-battle.json,
// ..., copper-end.json).
void Play_Copper(StoryScript& s);

constexpr int64_t COPPER_UNTIL_MS = 900000;

}  // namespace story
