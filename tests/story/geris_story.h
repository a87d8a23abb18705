// Geris, the trainers' community, as a player plays it from the saved game
// at its first story step (the party just in from Laconia) to the transfer
// over the mountains into San: the nameless girl on the road and the camp
// where she gives her name, the village and the elder, the night before the
// attack, the gate guards, the alarm, the forward sentries, the commander,
// the escape, the night in the wilds and the next morning.
#pragma once

#include <cstdint>
#include <vector>

#include "story/region_start.h"
#include "story/story_script.h"

namespace story {

// Geris as Laconia leaves it: the hero and Hiram at the top of the road from
// Laconia at step 24, with the road's monster list.
RegionStart Geris_Start();

// From the party's arrival at Geris's first step (Laconia's end, or the
// field's start on Geris's saved game) to its arrival in San; a dump at the
// start and after each scene (geris-start.json, geris-rita.json, ...,
// geris-end.json).
void Play_Geris(StoryScript& s);

constexpr int64_t GERIS_UNTIL_MS = 1200000;

// --- what the story scripts of Geris and San share

// The lines of a scene up to its scripted battle, and the battle fought
// with the party's moves. Until the battle system has landed the battle
// passes by itself and the lines are left to the talk that follows.
void Talk_Then_Win(StoryScript& s, const std::vector<int>& enemies, const FightPlan& plan = {});

}  // namespace story
