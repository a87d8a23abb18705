// The camp scene: the party rests at a fire on the camp map, the talk of
// the current story step plays, a save point is offered, and the party
// returns to where it made camp. The two halves are always called together,
// in this order.
#pragma once

constexpr int CAMP_VILLAGE = 5;

// Writes the snapshot, marks the camp and loads the camp map.
void Enter_Camp_Map();
// Plays the step's scene and the closing, then brings the party back to the
// snapshot with the camp's STORY, FLAG and ITEMS.
void Run_Camp_Script();
// Puts the camp's speakers (names and portraits) into their row.
void Set_Camp_Speakers();
