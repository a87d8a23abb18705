// Zaltis, the farmers' village, as a player plays it. The party passes it
// three times: at step 40 in from San on the way to the cattle village; at
// step 42 back from there to hear of Julie, through the first camp, the
// armed Romi by the Love tree and the second camp (to step 47, on the way
// back to the cattle village); and at step 54 to hear Romi and the maid
// again and bring the maid's pet home from the Love tree, for the bird, and
// out to Ensier. Each visit starts from a saved game at its first step.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// In from San at step 40: the hero on the western plain with Hiram, Rita
// and Xiaomu.
RegionStart Zaltis_Start();
// From the arrival on the western plain, through the village and out over
// the plain to the way into the cattle village; dumps zaltis-start.json,
// zaltis-village.json, zaltis-end.json.
void Play_Zaltis_Arrival(StoryScript& s);

// Back from the cattle village at step 42, on the southern plain.
RegionStart Zaltis_Search_Start();
// The two maids, the first camp, the armed Romi, the second camp and the
// way back into the cattle village; dumps zaltis-search-start.json,
// zaltis-maid.json, zaltis-pet-gone.json, zaltis-first-camp.json,
// zaltis-romi.json, zaltis-second-camp.json, zaltis-search-end.json.
void Play_Zaltis_Search(StoryScript& s);

// Back from the cattle village at step 54, on the southern plain.
RegionStart Zaltis_Pet_Start();
// Romi and the maid heard again, the pet found by the Love tree, the bird,
// and the road to Ensier; dumps zaltis-pet-start.json, zaltis-romi-home.json,
// zaltis-reward.json, zaltis-bird.json, zaltis-pet-end.json.
void Play_Zaltis_Pet(StoryScript& s);

constexpr int64_t ZALTIS_UNTIL_MS = 900000;

// --- what the plays of the three regions round Zaltis share

// The world as the story brings the party in from San at step 40: what the
// regions before leave (flags, money, items, levels) and the party, Hiram,
// Rita and Xiaomu. Every visit's saved game here builds on it.
RegionStart Before_Zaltis();
// A visit's saved game: the world before Zaltis, the region and the place,
// and the FLAG entries the story has set since (index, value).
RegionStart Visit_Start(int village, const char* mi2, const char* map, const char* col, Cell hero,
                        int story, std::initializer_list<std::pair<int, int>> flags_since);
// Xiaomu stays away from step 47.
void Without_Xiaomu(RegionStart* start);

// A townsperson who walks a round: its first cell and its route as step
// letters.
struct Walker {
    Cell start;
    const char* route;
};

// Walks that keep off the cells these walkers hold on their rounds.
WalkRules Keep_Off(std::initializer_list<Walker> walkers);

// A camp from its scene to the return: the scene's boxes until the story
// reaches the step, the closing line, the save point passed by, and the
// party back where it made camp.
void Play_Camp(StoryScript& s, int step_after);

}  // namespace story
