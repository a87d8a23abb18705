// Elam, the prologue, as a player plays it from a new game: the telescope,
// Rogabel, the service, Hagen and Lubos, the permit, the gate, the fire, the
// burnt village, the save point and the road east into Copper. The scenario
// test and the benchmark of a whole run both play it.
#pragma once

#include <cstdint>

#include "story/story_script.h"

namespace story {

// The prologue, from the title's new-game button to the hero's arrival in
// Copper; a dump after each scene (elam-start.json, elam-telescope.json,
// ..., elam-alone.json, elam-end.json). The save point's first slot gets
// the game.
void Play_Elam(StoryScript& s);

// The virtual time the prologue is given: its last line is well before.
constexpr int64_t ELAM_UNTIL_MS = 360000;

}  // namespace story
