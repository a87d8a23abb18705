// Cutscene paths: walks of the hero and the actors queued one row each and
// played together, eight frames a step.
#pragma once

constexpr int CAST_PATH_STEPS_MAX = 254;
constexpr int CUTSCENE_FRAMES_PER_STEP = 8;

// "C<bank> E<slot>" and steps: [S|W|R] U|R|D|L count; a step without a
// speed letter walks. "F" is passed over.
void Queue_Cast_Path(const char* text);
// The same, with "F<n>" a frame step of code 32 + n.
void Queue_Cast_Path_Frames(const char* text);
// Plays every queued row together and empties the queue; the text is
// ignored.
void Play_Cast_Paths(const char* text);
// One step of one row: an actor (slot not 0) moved by (dx, dy) cells from
// the cell it stands on, the hero (slot 0) by (dx, dy) pixels, facing the
// way he moves.
void Move_Cast_Step(int bank, int slot, int dx, int dy);
// The same for an actor; the hero only turns to face (dx, dy).
void Turn_Cast_Step(int bank, int slot, int dx, int dy);
