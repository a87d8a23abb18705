// The run-up, the strike, the target's reaction and the way home.
#include "battle/attack_approach.h"

#include "battle/battle_anim.h"
#include "battle/battle_commands.h"
#include "battle/battle_draw.h"
#include "battle/battle_setup.h"
#include "platform/images/s02.h"
#include "platform/sound/sound.h"

namespace {

// Both run-up offsets apply to a party mover only; the enemy branch of Run_Up_Point does not add
// them.
constexpr int PARTY_RUN_UP_X = 32;
constexpr int PARTY_RUN_UP_Y = 8;
constexpr uint8_t DEFENCE_BLOCK = 3;        // blocks (the pet owner's pet for her)
constexpr uint8_t DEFENCE_BLOCK_SOUND = 4;  // blocks with its own sound

// The target's answer to the strike: a guard or a block, else the hurt set
// with its spark.
void Play_Target_Reaction(int target) {
    Fighter& t = g_fighters[target];
    // The guard is still readable here because Strike_Enemy, which lowers it, runs only after
    // Play_Attack_Approach has returned.
    if (t.action == ACT_GUARD) {
        if (t.defence_kind == DEFENCE_BLOCK) {
            Play_Wave(t.sounds[SET_BLOCK]);  // her sound, though her pet may block
            const bool pet_blocks = t.cast_id == CAST_PET_OWNER && !g_fighters[SLOT_PET].gone;
            Play_Fighter_Anim(pet_blocks ? SLOT_PET : target, SET_BLOCK, 0);
        } else if (t.defence_kind == DEFENCE_BLOCK_SOUND) {
            Play_Sounded_Anim(target, SET_BLOCK);
        } else if (t.defence_kind < DEFENCE_BLOCK) {
            if (t.cast_id == CAST_BLOWING_TOY) t.pose = POSE_GLOW;
            Play_Sounded_Anim(target, SET_GUARD);
        }
    } else {
        Play_Sounded_Anim(target, SET_HURT);
    }
    // Undoes the glow set above and returns the target to its resting pose, whichever branch was
    // played.
    t.pose = t.default_pose;
}

}  // namespace

// With a mover of 60 x 90, a target of 90 x 120 drawn at (100, 50) and no offsets, flag 1 gives x
// = 100 + 30 + 32 = 162 and y = 50 + 120 - 60 + 8 = 118; wide moves x to 192. Flag 0 gives x = 100
// + 30 - 60 = 70 and y = 50 + 80 - 90 = 40.
RunUpPoint Run_Up_Point(const SpriteFrame& mover, const SpriteFrame& target_frame0,
                        int target_drawn_x, int target_drawn_y, int flag, bool wide) {
    const int pw = mover.width, ph = mover.height;
    const int pdx = mover.x_offset, pdy = mover.y_offset;
    const int tw = target_frame0.width, th = target_frame0.height;
    if (flag) {
        const int in = wide ? 2 * tw / 3 : tw / 3;
        return {target_drawn_x + in - pdx + PARTY_RUN_UP_X,
                target_drawn_y + th - (2 * ph / 3 + pdy) + PARTY_RUN_UP_Y};
    }
    return {target_drawn_x + tw / 3 - (pw + pdx), target_drawn_y + 2 * th / 3 - (ph + pdy)};
}

void Place_Before_Target(int mover, int target, int set, int flag, bool wide) {
    Fighter& m = g_fighters[mover];
    const Fighter& t = g_fighters[target];
    // This read must come first: the placement below measures the mover by g_peek_frames, not by
    // the set it has in memory.
    Read_Anim_Frame_Table(m.sprite_file, mover, set);
    const RunUpPoint p = Run_Up_Point(g_peek_frames[0], g_fighter_sprites[target].frames[0],
                                      t.drawn_x, t.drawn_y, flag, wide);
    m.x = p.x;
    m.y = p.y;
    Sort_Fighter_Draw_Order();
}

void Place_For_Run_Up(int attacker, int target, int flag, bool wide) {
    Place_Before_Target(attacker, target, SET_STRIKE, flag, wide);
    Restore_Battle_Background();
}

void Play_Attack_Approach(int attacker, int target, int flag) {
    Fighter& a = g_fighters[attacker];
    g_turn_target = target;
    a.anim_set = SET_IDLE;
    // A ranged attacker strikes from where it stands. The others jump to the target once the
    // run-up set has finished, since no step between the two places is computed.
    if (!a.ranged) {
        Play_Sounded_Anim(attacker, SET_RUN_UP);
        Place_For_Run_Up(attacker, target, flag, false);
    }
    Play_Sounded_Anim(attacker, SET_STRIKE);
    Play_Target_Reaction(target);
    Return_Home(attacker);
}

void Return_Home(int slot) {
    Fighter& f = g_fighters[slot];
    f.x = f.home_x;
    f.y = f.home_y;
    Sort_Fighter_Draw_Order();
}
