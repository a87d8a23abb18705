// How a special move is shown, in one of twenty kinds (extra animation
// sets, effect frames at a point, over the target or across the top of the
// screen, added, lightened or keyed), and the item sparkle.
#pragma once

constexpr int SKILL_KINDS = 20;

// The fighter's move number `skill` by its Type (flag 1: a party user).
void Play_Skill_Animation(int attacker, int target, int skill, int flag);
// "bmp\effect\item.spr" as a strip of 8 frames over the slot.
void Play_Item_Effect(int slot);

// The effect players: 8 or 16 frames of effect group `group`.
void Play_Effect_At_Skill_Point(int attacker, int skill, int group);
void Play_Effect_At_Skill_Point_Lighten(int attacker, int skill, int group);
void Play_Effect_Top(int target, int group);
void Play_Effect_Top_Keyed(int target, int group);
void Play_Effect_On_Target(int target, int group);
void Play_Effect_On_Target_Lighten(int target, int group);
void Play_Effect_At_Base_Keyed(int target, int group);
void Play_Effect_At_Base_Lighten(int target, int group);
void Play_Effect_Centred(int target, int group);
void Play_Item_Effect_At(int slot);
