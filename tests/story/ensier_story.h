// Ensier, the seaside village, as a player plays it: from the coast where
// the party comes in from Zaltis, the talk of Namir, the night by the sea
// and its camp, the landlady's story, Namir joining at the coast and the
// carriage to Hosest and into the cave; then, after the cave, the gloomy
// village, the news from home, the last camp on the shore and the carriage
// to Copper.
#pragma once

#include <cstdint>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// Ensier as Zaltis leaves it: the party of three (the hero, Hiram and
// Rita) on the coast toward Zaltis at step 55.
RegionStart Ensier_Start();

// From the arrival on the coast (step 55) to the cave's entrance, by the
// carriage to Hosest at step 62; a dump at the start and after each scene
// (ensier-start.json, ensier-village.json, ..., ensier-end.json).
void Play_Ensier(StoryScript& s);

// Ensier as the cave leaves it: the hero and Rita on the shore below the
// village after the camp of Hiram's farewell, at step 64.
RegionStart Ensier_Return_Start();

// From the shore at step 64 to Copper's village, by the carriage at step
// 67; dumps ensier-return-start.json, ..., ensier-return-end.json.
void Play_Ensier_Return(StoryScript& s);

constexpr int64_t ENSIER_UNTIL_MS = 900000;
constexpr int64_t ENSIER_RETURN_UNTIL_MS = 400000;

}  // namespace story
