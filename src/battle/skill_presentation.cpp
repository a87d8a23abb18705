// How special moves and items are shown: the twenty presentation kinds and
// the effect players they use.
#include "battle/skill_presentation.h"

#include <cstdint>

#include "battle/attack_approach.h"
#include "battle/battle_anim.h"
#include "battle/battle_draw.h"
#include "battle/battle_setup.h"
#include "platform/display/frame_rate.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/sound/sound.h"

namespace {

// Shows a special move on the battle screen. Play_Skill_Animation takes the move's Type and either
// plays the user's animation sets, moving the user where the kind asks for it, or plays two sets
// (one for kind 14) followed by effect groups. Each effect player of a move works out an anchor
// and hands it to Run_Effect, which draws and presents frame by frame. Anchors may read
// g_effect_rect or the effect's frame 0, so the effect file has to be loaded first. Items load a
// strip and run a similar loop of their own.
constexpr int MOVE_BESIDE_GAP = 32;  // an enemy's second set stands this far left of its target
// Added to the user's place, not a screen position: a user at (100, 60) goes on at (130, 140).
constexpr int STRIKE_DROP_X = 30;    // kind 5: where the user lands after its run-up
constexpr int STRIKE_DROP_Y = 80;
// Whole groups only, since the integer division drops a partial one; frame numbers of a group
// below this limit stay inside EFFECT_FRAME_COUNT.
constexpr int EFFECT_GROUPS_MAX = EFFECT_FRAME_COUNT / EFFECT_GROUP_FRAMES;

// The presentation kinds by Type.
enum SkillKind {
    // These numbers are compared with the move's Type as stored, so they cannot be renumbered. 8
    // and 9 have no kind and end in the default cases.
    KIND_RUN_UP = 0,
    KIND_SKILL_POINT = 1,
    KIND_MOVE_BESIDE = 2,
    KIND_GLOW_SETS = 3,
    KIND_SETS = 4,
    KIND_DROP_IN = 5,
    KIND_WIDE_RUN_UP = 6,
    KIND_GLOW_EFFECT_SETS = 7,
    KIND_TOP = 10,
    KIND_ON_TARGET = 11,
    KIND_TOP_KEYED = 12,
    KIND_SKILL_POINT_LIGHTEN = 13,
    KIND_ONE_SET_SKILL_POINT = 14,
    KIND_AT_POINT = 15,
    KIND_ON_TARGET_LIGHTEN = 16,
    KIND_BASE_KEYED = 17,
    KIND_BASE_LIGHTEN = 18,
    KIND_CENTRED = 19,
};

// How a move's sets are played back to back.
enum class SetsStyle {
    PLAIN,
    MOVE_AFTER_FIRST,  // kind 2: the user moves beside its target after its first set
    EFFECT_WHEN_MANY,  // kind 5: each set with its effect group, a lone set plain
    EFFECT_ALWAYS,     // kind 7: each set with its effect group
};

// Chooses the draw call in Draw_Effect, where KEYED is the final else: a new value would be drawn
// keyed until it gets a branch.
enum class Blend { ADDED, LIGHTEN, KEYED };

// The lightened effect over the target keeps its first group's place.
EffectPoint g_lighten_anchor;

bool Is_Slot(int slot) { return slot >= 0 && slot < BATTLE_SLOTS; }

// Unchecked indexing, so callers test slot and skill first. The result refers to the fighter's own
// record, which Play_Sets and Play_Pair change for a while.
SpecialMove& Move(int slot, int skill) { return g_fighters[slot].specials[skill]; }

FrameBox Box_Of(const SpriteFrame& f) { return {f.width, f.height, f.x_offset, f.y_offset}; }

FrameBox Fighter_Frame0(int slot) { return Box_Of(g_fighter_sprites[slot].frames[0]); }

FrameBox Effect_Frame0() { return Box_Of(g_effect_frames[0]); }

// A copy taken at the time of the call: redrawing the fighter later does not shift an anchor
// already worked out from it.
TargetBox Target_Of(int slot) {
    const Fighter& f = g_fighters[slot];
    return {f.x, f.y, f.drawn_x, f.drawn_y, f.drawn_w, f.drawn_h};
}

void Draw_Effect(Blend blend, EffectPoint at, int frame) {
    // The players are public and take any group number, so a frame outside the table is left
    // undrawn; the fighters are still drawn and presented.
    if (frame < 0 || frame >= EFFECT_FRAME_COUNT) return;
    if (blend == Blend::ADDED)
        Draw_Effect_Frame_Additive(at.x, at.y, frame);
    else if (blend == Blend::LIGHTEN)
        Draw_Effect_Frame_Lighten(at.x, at.y, frame);
    else
        Draw_Effect_Frame(at.x, at.y, frame);
}

// One effect player's frames: the background restored and the effect active
// first, then per frame the fighters, the effect, the present and the repair.
void Run_Effect(EffectPoint at, int frames, int group, Blend blend, bool final_restore) {
    Restore_Battle_Background();
    g_effect_active = 1;
    for (int i = 0; i < frames; ++i) {
        Draw_All_Fighters();
        // The effect goes over the fighters, so it has to be drawn after them and before the
        // present.
        Draw_Effect(blend, at, Effect_Frame_At(frames, i, group));
        Present_Frame16();
        Restore_Battle_Dirty_Rects();
    }
    // One more repair after the last frame, done while g_effect_active is still set. The lightened
    // and keyed players over a target and the centred one go without it.
    if (final_restore) Restore_Battle_Dirty_Rects();
    g_effect_active = 0;
}

void Move_Beside_Target(int attacker, int target, int flag) {
    // With no single target the user stays where it is and its remaining sets play there.
    if (!Is_Slot(target)) return;
    Fighter& a = g_fighters[attacker];
    const Fighter& t = g_fighters[target];
    if (flag) {
        // Puts the middle of the user's drawn width on the target's right edge: target x 100 and
        // width 80, user width 60, gives 100 + 80 - 30 = 150. The height works the same way.
        a.x = t.x + t.drawn_w - a.drawn_w / 2;
        a.y = t.y + t.drawn_h - a.drawn_h / 2;
    } else {
        // The strike set's frame table is read ahead because the place depends on the size of its
        // first frame; g_peek_frames must not be used before this call.
        Read_Anim_Frame_Table(a.sprite_file, attacker, SET_STRIKE);
        const SpriteFrame& p = g_peek_frames[0];
        int th = g_fighter_sprites[target].frames[0].height;
        // Solved for the frame's right edge to lie MOVE_BESIDE_GAP left of the target. With
        // drawn_x 300, width 60 and offset 10: 300 - 70 - 32 = 198.
        a.x = t.drawn_x - (p.width + p.x_offset) - MOVE_BESIDE_GAP;
        // The frame's lower edge comes to two thirds of the height of the target's frame 0: for a
        // height of 90, 60 below the target's y.
        a.y = t.y + 2 * th / 3 - (p.height + p.y_offset);
    }
    Sort_Fighter_Draw_Order();
}

// The move's sets No, No + 1, ... back to back (at least one), the first
// kept in memory when more follow; No is the move's own again afterwards.
void Play_Sets(int attacker, int target, int skill, int flag, SetsStyle style) {
    SpecialMove& s = Move(attacker, skill);
    const uint8_t first = s.No;
    // A Frame of 0 or 1 both mean a single set.
    const int count = s.Frame > 1 ? s.Frame : 1;
    const bool with_effect =
        style == SetsStyle::EFFECT_ALWAYS || (style == SetsStyle::EFFECT_WHEN_MANY && count > 1);
    Play_Wave(s.WFile);
    for (int k = 0; k < count; ++k) {
        // The set players receive only the skill index, so the set to play is passed through the
        // move's No. With No 5 and Frame 3 the sets are 5, 6 and 7.
        s.No = static_cast<uint8_t>(first + k);
        // Set for the first of several sets only; a lone set is not kept, and for the same reason
        // kind 2 does not move its user when it has just one.
        const int keep = k == 0 && count > 1;
        if (with_effect)
            Play_Fighter_Anim_Effect(attacker, skill, keep, k);
        else
            Play_Fighter_Anim_Set(attacker, skill, keep);
        if (keep && style == SetsStyle::MOVE_AFTER_FIRST)
            Move_Beside_Target(attacker, target, flag);
    }
    // The record stays with the fighter, so without this the next use of the move would start at
    // its last set.
    s.No = first;
}

// Two sets, No and No + 1, without a sound.
void Play_Pair(int attacker, int skill) {
    SpecialMove& s = Move(attacker, skill);
    const uint8_t first = s.No;
    Play_Fighter_Anim_Set(attacker, skill, 1);
    // Always the next set, whatever Frame says: in the kinds that come here Frame counts effect
    // groups, not sets.
    s.No = static_cast<uint8_t>(first + 1);
    Play_Fighter_Anim_Set(attacker, skill, 0);
    s.No = first;
}

void Load_Effect_Groups(const SpecialMove& s) {
    // A Frame of 3 asks for 24 frames.
    Load_Effect_Frames(s.EFile, EFFECT_GROUP_FRAMES * s.Frame);
}

// The effect player of a kind for one group.
void Play_Kind_Effect(int kind, int attacker, int target, int skill, int group) {
    switch (kind) {
        case KIND_SKILL_POINT:
        case KIND_ONE_SET_SKILL_POINT:
            Play_Effect_At_Skill_Point(attacker, skill, group);
            break;
        case KIND_SKILL_POINT_LIGHTEN:
            Play_Effect_At_Skill_Point_Lighten(attacker, skill, group);
            break;
        case KIND_TOP:
            Play_Effect_Top(target, group);
            break;
        case KIND_TOP_KEYED:
            Play_Effect_Top_Keyed(target, group);
            break;
        case KIND_ON_TARGET:
            Play_Effect_On_Target(target, group);
            break;
        case KIND_ON_TARGET_LIGHTEN:
            Play_Effect_On_Target_Lighten(target, group);
            break;
        case KIND_BASE_KEYED:
            Play_Effect_At_Base_Keyed(target, group);
            break;
        case KIND_BASE_LIGHTEN:
            Play_Effect_At_Base_Lighten(target, group);
            break;
        case KIND_CENTRED:
            Play_Effect_Centred(target, group);
            break;
        default:
            break;
    }
}

// The effect groups of the move played by the kind's player: one group for
// the centred kind, `Frame` groups for the others.
void Play_Effect_Groups(int kind, int attacker, int target, int skill) {
    const SpecialMove& s = Move(attacker, skill);
    // Loaded before the first group is played, because the anchors over a target are taken from
    // the loaded frames.
    Load_Effect_Groups(s);
    Play_Wave(s.WFile);
    int groups = kind == KIND_CENTRED ? 1 : s.Frame;
    // Keeps a large Frame from running through groups whose frames Draw_Effect would all refuse.
    if (groups > EFFECT_GROUPS_MAX) groups = EFFECT_GROUPS_MAX;
    for (int g = 0; g < groups; ++g) Play_Kind_Effect(kind, attacker, target, skill, g);
    Stop_Wave();
}

// The run-up set, then the place before the target (sorted, background
// restored).
void Run_Up(int attacker, int target, int flag) {
    Play_Sounded_Anim(attacker, SET_RUN_UP);
    // The run-up is played even without a single target; only the placing is left out.
    if (Is_Slot(target)) Place_For_Run_Up(attacker, target, flag, true);
}

void Home_Unsorted(int slot) {
    Fighter& f = g_fighters[slot];
    // Leaves the draw order alone; kind 5, the one user of this, does not sort when it drops in
    // either.
    f.x = f.home_x;
    f.y = f.home_y;
}

// The kinds that play sets, with or without moving the user.
void Play_Set_Kind(int kind, int attacker, int target, int skill, int flag) {
    Fighter& a = g_fighters[attacker];
    const SpecialMove& s = Move(attacker, skill);
    switch (kind) {
        case KIND_RUN_UP:
            // A ranged user strikes from its place, so it has no run-up; Return_Home is called for
            // it all the same.
            if (!a.ranged) Run_Up(attacker, target, flag);
            Play_Sets(attacker, target, skill, flag, SetsStyle::PLAIN);
            Return_Home(attacker);
            break;
        case KIND_MOVE_BESIDE:
            Play_Sets(attacker, target, skill, flag, SetsStyle::MOVE_AFTER_FIRST);
            Return_Home(attacker);
            break;
        case KIND_GLOW_SETS:
            Restore_Battle_Background();
            a.pose = POSE_GLOW;
            Play_Sets(attacker, target, skill, flag, SetsStyle::PLAIN);
            // Ends in POSE_LOOP, where kinds 6, 7 and 15 go back to the fighter's default_pose.
            a.pose = POSE_LOOP;
            break;
        case KIND_SETS:
            Restore_Battle_Background();
            Play_Sets(attacker, target, skill, flag, SetsStyle::PLAIN);
            break;
        case KIND_DROP_IN:
            Restore_Battle_Background();
            Play_Fighter_Anim(attacker, SET_RUN_UP, 0);
            a.x += STRIKE_DROP_X;
            a.y += STRIKE_DROP_Y;
            // Loaded even for a lone set, which then plays without the effect.
            Load_Effect_Groups(s);
            Play_Sets(attacker, target, skill, flag, SetsStyle::EFFECT_WHEN_MANY);
            Home_Unsorted(attacker);
            break;
        case KIND_WIDE_RUN_UP:
            a.pose = POSE_GLOW;
            Run_Up(attacker, target, flag);
            // Run_Up sorts and restores only when it has a target to place the user by, so this
            // kind does both itself.
            Sort_Fighter_Draw_Order();
            Restore_Battle_Background();
            Play_Sets(attacker, target, skill, flag, SetsStyle::PLAIN);
            Return_Home(attacker);
            a.pose = a.default_pose;
            break;
        case KIND_GLOW_EFFECT_SETS:
            Restore_Battle_Background();
            a.pose = POSE_GLOW;
            Load_Effect_Groups(s);
            Play_Sets(attacker, target, skill, flag, SetsStyle::EFFECT_ALWAYS);
            a.pose = a.default_pose;
            break;
        case KIND_AT_POINT:
            a.pose = POSE_GLOW;
            Play_Fighter_Anim(attacker, SET_RUN_UP, 0);
            // Here the move's X and Y are the place of the user; for the skill point kinds they
            // are the place of the effect.
            a.x = s.X;
            a.y = s.Y;
            Sort_Fighter_Draw_Order();
            Restore_Battle_Background();
            Play_Sets(attacker, target, skill, flag, SetsStyle::PLAIN);
            Return_Home(attacker);
            a.pose = a.default_pose;
            break;
        default:
            break;
    }
}

}  // namespace

int Effect_Frame_At(int frames, int i, int group) {
    // Short runs step one frame at a time, others show each frame twice. Step 5 of 16 in group 2
    // gives 5 / 2 + 16 = frame 18.
    int step = frames == EFFECT_SHORT_FRAMES ? i : i / 2;
    return step + EFFECT_GROUP_FRAMES * group;
}

EffectPoint Top_Anchor(const TargetBox& t) {
    // Centres a strip of TOP_EFFECT_WIDTH on the drawn box; x may fall left of the box or the
    // screen. Drawn x 200 and width 100 give 200 - 110 = 90.
    return {t.drawn_x + (t.drawn_w - TOP_EFFECT_WIDTH) / 2, 0};
}

EffectPoint On_Target_Anchor(const TargetBox& t, const FrameBox& f0, const FrameBox& e0) {
    // The lower edges of both frames 0 meet. Origin y 100, fighter offset 5 and height 95 reach
    // 200; an effect 120 high without offset starts at 80.
    return {Top_Anchor(t).x, t.y + f0.dy + f0.h - (e0.dy + e0.h)};
}

EffectPoint On_Target_Lighten_Anchor(const TargetBox& t, const FrameBox& f0, const FrameBox& e0,
                                     int w) {
    // Differs from On_Target_Anchor in x alone: centred by the effect's real width instead of the
    // fixed one.
    return {t.drawn_x + (t.drawn_w - w) / 2, On_Target_Anchor(t, f0, e0).y};
}

EffectPoint Base_Anchor(const TargetBox& t, const FrameBox& f0, const FrameBox& e0) {
    // Centres on the fighter's frame 0, not on its drawn box. Origin 50, offset 10, width 80
    // against an effect reaching 60 gives 60 + 10 = 70.
    return {t.x + f0.dx + (f0.w - (e0.dx + e0.w)) / 2, On_Target_Anchor(t, f0, e0).y};
}

EffectPoint Centred_Anchor(const TargetBox& t, int w, int h) {
    return {t.drawn_x + (t.drawn_w - w) / 2, t.drawn_y + (t.drawn_h - h) / 2};
}

void Play_Skill_Animation(int attacker, int target, int skill, int flag) {
    // The target is not tested here, since a move on every opponent may come without one; the
    // steps that need a target test it themselves.
    if (!Is_Slot(attacker) || skill < 0 || skill >= FIGHTER_MOVES) return;
    g_fighters[attacker].anim_set = 0;
    const int kind = Move(attacker, skill).Type;
    switch (kind) {
        case KIND_SKILL_POINT:
        case KIND_TOP:
        case KIND_ON_TARGET:
        case KIND_TOP_KEYED:
        case KIND_SKILL_POINT_LIGHTEN:
        case KIND_ON_TARGET_LIGHTEN:
        case KIND_BASE_KEYED:
        case KIND_BASE_LIGHTEN:
        case KIND_CENTRED:
            Play_Pair(attacker, skill);
            Play_Effect_Groups(kind, attacker, target, skill);
            break;
        case KIND_ONE_SET_SKILL_POINT:
            Play_Fighter_Anim_Set(attacker, skill, 0);
            Play_Effect_Groups(kind, attacker, target, skill);
            break;
        default:
            // Kinds 8, 9 and above 19 show nothing.
            Play_Set_Kind(kind, attacker, target, skill, flag);
            break;
    }
}

void Play_Effect_At_Skill_Point(int attacker, int skill, int group) {
    if (!Is_Slot(attacker) || skill < 0 || skill >= FIGHTER_MOVES) return;
    const SpecialMove& s = Move(attacker, skill);
    // The point comes from the move alone, so this plays even when there is no target.
    Run_Effect({s.X, s.Y}, EFFECT_LONG_FRAMES, group, Blend::ADDED, true);
}

void Play_Effect_At_Skill_Point_Lighten(int attacker, int skill, int group) {
    if (!Is_Slot(attacker) || skill < 0 || skill >= FIGHTER_MOVES) return;
    const SpecialMove& s = Move(attacker, skill);
    Run_Effect({s.X, s.Y}, EFFECT_LONG_FRAMES, group, Blend::LIGHTEN, true);
}

void Play_Effect_Top(int target, int group) {
    if (!Is_Slot(target)) return;
    // The only player with short runs: 8 presents a group, half as many as the others.
    Run_Effect(Top_Anchor(Target_Of(target)), EFFECT_SHORT_FRAMES, group, Blend::ADDED, true);
}

void Play_Effect_Top_Keyed(int target, int group) {
    if (!Is_Slot(target)) return;
    Run_Effect(Top_Anchor(Target_Of(target)), EFFECT_LONG_FRAMES, group, Blend::KEYED, true);
}

void Play_Effect_On_Target(int target, int group) {
    if (!Is_Slot(target)) return;
    EffectPoint at = On_Target_Anchor(Target_Of(target), Fighter_Frame0(target), Effect_Frame0());
    Run_Effect(at, EFFECT_LONG_FRAMES, group, Blend::ADDED, true);
}

void Play_Effect_On_Target_Lighten(int target, int group) {
    if (!Is_Slot(target)) return;
    // Later groups reuse the stored anchor even if the fighter's drawn box has changed, so a run
    // has to begin with group 0; otherwise the place of an earlier run is used.
    if (group == 0)
        g_lighten_anchor = On_Target_Lighten_Anchor(Target_Of(target), Fighter_Frame0(target),
                                                    Effect_Frame0(), g_effect_rect.w);
    Run_Effect(g_lighten_anchor, EFFECT_LONG_FRAMES, group, Blend::LIGHTEN, false);
}

void Play_Effect_At_Base_Keyed(int target, int group) {
    if (!Is_Slot(target)) return;
    EffectPoint at = Base_Anchor(Target_Of(target), Fighter_Frame0(target), Effect_Frame0());
    Run_Effect(at, EFFECT_LONG_FRAMES, group, Blend::KEYED, false);
}

void Play_Effect_At_Base_Lighten(int target, int group) {
    if (!Is_Slot(target)) return;
    EffectPoint at = Base_Anchor(Target_Of(target), Fighter_Frame0(target), Effect_Frame0());
    Run_Effect(at, EFFECT_LONG_FRAMES, group, Blend::LIGHTEN, false);
}

void Play_Effect_Centred(int target, int group) {
    if (!Is_Slot(target)) return;
    // Takes the size from g_effect_rect, so the effect must be loaded before the call.
    EffectPoint at = Centred_Anchor(Target_Of(target), g_effect_rect.w, g_effect_rect.h);
    Run_Effect(at, EFFECT_LONG_FRAMES, group, Blend::ADDED, false);
}

void Play_Item_Effect_At(int slot) {
    if (!Is_Slot(slot)) return;
    EffectPoint at = Centred_Anchor(Target_Of(slot), g_effect_rect.w, g_effect_rect.h);
    // The strip's frames share one size: the repair takes the rectangle as it stands.
    g_effect_rect.x = static_cast<int16_t>(at.x);
    // The rectangle gets its place once, before the loop, because the anchor stays the same for
    // all 16 steps.
    g_effect_rect.y = static_cast<int16_t>(at.y);
    Restore_Battle_Background();
    g_effect_active = 1;
    for (int i = 0; i < EFFECT_LONG_FRAMES; ++i) {
        Draw_All_Fighters();
        // Group 0 throughout: the strip holds one group, each of its 8 frames shown twice.
        Redraw_Effect_Additive(at.x, at.y, Effect_Frame_At(EFFECT_LONG_FRAMES, i, 0));
        Present_Frame16();
        Restore_Battle_Dirty_Rects();
    }
    g_effect_active = 0;
}

void Play_Item_Effect(int slot) {
    // Has to come first, as Play_Item_Effect_At centres by the size of the loaded strip.
    Load_Effect_Strip(ITEM_EFFECT_FILE, EFFECT_GROUP_FRAMES);
    Play_Item_Effect_At(slot);
}
