// Ensier, the seaside village, as a player plays it: from the coast where
// the party comes in from Zaltis, the talk of Namir, the night by the sea
// and its camp, the landlady's story, Namir joining at the coast and the
// carriage to Hosest and into the cave; then, after the cave, the gloomy
// village, the news from home, the last camp on the shore and the carriage
// to Copper.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// The party's cast rows from Ensier to the ending: as San leaves them (the
// Zaltis visits only flee their battles), the pet's attack raised by Rita's
// bell at each of those battles up to its cap. Namir has not fought.
std::vector<RegionStart::Member> Late_Party();
// What the party holds on its way into Ensier: what San leaves it.
int Late_Money();
std::vector<std::pair<int, int>> Late_Inventory();

// The party's cast rows and money after the cave, as its one battle leaves
// them: Late_Party with the battle's experience for the hero and Namir, who
// fought it with Rita (Hiram sat it out).
std::vector<RegionStart::Member> After_Cave_Party();
constexpr int AFTER_CAVE_MONEY = 855;

// The flags the story has set by the arrival in Ensier: the first refusal
// in Copper, Seasite's two, the two thread tasks and the pet of Zaltis, the
// first visits of Echion and Zaltis.
std::vector<std::pair<int, int>> Late_Flags();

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
