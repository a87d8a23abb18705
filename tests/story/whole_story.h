// The whole story in one run: a new game from the title, then each region
// in the story's order, each picking up where the one before left the
// hero, up to the ending.
#pragma once

#include <cstdint>

#include "story/story_script.h"

namespace story {

// The story from the title to the ending, which ends the program.
void Play_Whole_Story(StoryScript& s);

// The story's middle regions, from the party's arrival in Geris from
// Laconia at step 24 to its arrival on the plain of Zaltis at step 40:
// Geris and San, each picking up where the one before left the hero.
void Play_From_Geris(StoryScript& s);

// The virtual time the story from Geris is given.
constexpr int64_t FROM_GERIS_UNTIL_MS = 1500000;

// The story's last regions, from the party's arrival on Ensier's coast at
// step 55 to the ending, which ends the program: Ensier, the cave, Ensier
// again, Copper's tunnels and Lei, each picking up where the one before
// left the hero.
void Play_From_Ensier(StoryScript& s);

// The virtual time the story from Ensier is given.
constexpr int64_t FROM_ENSIER_UNTIL_MS = 1200000;

// The story's middle in the order it is told, from Zaltis at step 40 (in
// from San) to the road to Ensier at step 55: Zaltis, Echion, Zaltis,
// Echion, Hosest, Echion and Zaltis again, each visit picking up where the
// one before left the hero. It follows San's play in the whole story.
void Play_Zaltis_To_Ensier(StoryScript& s);
constexpr int64_t ZALTIS_TO_ENSIER_UNTIL_MS = 1500000;

// The virtual time the whole story is given.
constexpr int64_t WHOLE_STORY_UNTIL_MS = 6000000;

}  // namespace story
