// How a special move is shown, in one of twenty kinds (extra animation
// sets, effect frames at a point, over the target or across the top of the
// screen, added, lightened or keyed), and the item sparkle.
#pragma once

constexpr int SKILL_KINDS = 20;
constexpr int EFFECT_GROUP_FRAMES = 8;  // an effect file holds its frames in groups of 8
constexpr int EFFECT_LONG_FRAMES = 16;  // most players show each frame twice
constexpr int EFFECT_SHORT_FRAMES = 8;  // the added effect across the top
constexpr int TOP_EFFECT_WIDTH = 320;   // the top effects are centred on this width
constexpr const char* ITEM_EFFECT_FILE = "bmp\\effect\\item.spr";

// The fighter's move number `skill` by its Type (flag 1: a party user,
// 0: an enemy). A target outside the battle slots stands for none (a move
// on every opponent): what would be placed by it is left out.
void Play_Skill_Animation(int attacker, int target, int skill, int flag);
// "bmp\effect\item.spr" as a strip of 8 frames over the slot.
void Play_Item_Effect(int slot);

// The effect players: 8 or 16 frames of effect group `group`.
void Play_Effect_At_Skill_Point(int attacker, int skill, int group);
void Play_Effect_At_Skill_Point_Lighten(int attacker, int skill, int group);
void Play_Effect_Top(int target, int group);
void Play_Effect_Top_Keyed(int target, int group);
void Play_Effect_On_Target(int target, int group);
// The anchor is taken at group 0 and kept for the later groups.
void Play_Effect_On_Target_Lighten(int target, int group);
void Play_Effect_At_Base_Keyed(int target, int group);
void Play_Effect_At_Base_Lighten(int target, int group);
void Play_Effect_Centred(int target, int group);
void Play_Item_Effect_At(int slot);

// Where the players put their frames, as plain functions of the fighters'
// fields, the fighter's frame 0 in memory (f0) and the loaded effect's
// frame 0 (e0) and size (w, h).
struct EffectPoint {
    int x, y;
};
struct FrameBox {
    int w, h, dx, dy;
};
struct TargetBox {
    int x, y;  // draw origin
    int drawn_x, drawn_y, drawn_w, drawn_h;
};
EffectPoint Top_Anchor(const TargetBox& t);
EffectPoint On_Target_Anchor(const TargetBox& t, const FrameBox& f0, const FrameBox& e0);
EffectPoint On_Target_Lighten_Anchor(const TargetBox& t, const FrameBox& f0, const FrameBox& e0,
                                     int w);
EffectPoint Base_Anchor(const TargetBox& t, const FrameBox& f0, const FrameBox& e0);
EffectPoint Centred_Anchor(const TargetBox& t, int w, int h);
// The frame a player shows at step i of group g.
int Effect_Frame_At(int frames, int i, int group);
