// A fighter's animation sets played as blocking sequences (sixteen frames
// each, two draws a frame) and the hit spark of a hurt fighter.
#pragma once

// Main-file sets the battle plays.
constexpr int SET_IDLE = 0;
constexpr int SET_STRIKE = 1;
constexpr int SET_HURT = 2;
constexpr int SET_FALL = 3;
constexpr int SET_DOWN = 4;
constexpr int SET_RUN_OFF = 5;
constexpr int SET_GUARD = 6;
constexpr int SET_USE_ITEM = 7;
constexpr int SET_BLOCK = 9;
constexpr int SET_RUN_UP = 10;
constexpr int SET_GUARD_HOLD = 11;
constexpr int SET_BELL = 12;
constexpr int SET_EAT = 13;
constexpr int ANIM_FRAMES = 16;

// The set of the main file for 16 frames (the hurt set with the spark);
// unless keep, set 0 is loaded again afterwards.
void Play_Fighter_Anim(int slot, int set, int keep);
// The fighter's sound of the set's number, then the set (set 0 after it).
void Play_Sounded_Anim(int slot, int set);
// Skill set specials[skill].No of the skill file for 16 frames.
void Play_Fighter_Anim_Set(int slot, int skill, int keep);
void Play_Fighter_Anim_Set_Mode3(int slot, int skill, int keep);
// The skill set with effect group `group` added at the skill's point.
void Play_Fighter_Anim_Effect(int slot, int skill, int keep, int group);
// One of the three spark files into the effect pool: hit00 on an even rand,
// else hit01 on a second rand divisible by 3, else hit16.
void Load_Hit_Effect();
// The main file's set `set` into the slot's memory (the slot's sheet name).
void Load_Fighter_Set(int slot, int set);
