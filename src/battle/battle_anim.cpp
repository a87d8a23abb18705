// A fighter's animation sets played as blocking sequences of sixteen
// frames, with the hit spark of a hurt fighter.
#include "battle/battle_anim.h"

#include "battle/battle_draw.h"
#include "battle/battle_rolls.h"
#include "battle/battle_setup.h"
#include "platform/display/frame_rate.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/sound/sound.h"

namespace {

// Eight spark frames, each held for two draws, fill the sixteen draws of a set.
constexpr int SPARK_FRAMES = 8;
// A one-comer (encounter group 2) is struck by three sparks at once.
constexpr int GROUP_ONE_COMES = 2;
constexpr int SPARK_SPREAD = 15;
constexpr int GROUP_FRAMES = 8;  // effect frames per group

bool Slot_Ok(int slot) { return slot >= 0 && slot < BATTLE_SLOTS; }

// Callers load the set and put anim_phase at 0 before this; it returns only after the last frame
// has been presented.
void Play_Frames() {
    for (int i = 0; i < ANIM_FRAMES; ++i) {
        Redraw_Battle_Scene();
        Present_Frame16();
    }
}

// The idle set back in memory, unless the caller keeps the set.
void End_Set(int slot, int keep) {
    // With keep the set stays loaded and selected, but its phase is still rewound to 0.
    Fighter& f = g_fighters[slot];
    if (!keep) {
        f.anim_set = SET_IDLE;
        Load_Fighter_Set(slot, SET_IDLE);
    }
    f.anim_phase = 0;
}

// Sixteen frames of the hurt fighter with the spark added over its last
// drawn rectangle.
void Play_Hurt(int slot) {
    const Fighter& f = g_fighters[slot];
    g_effect_active = 1;
    Load_Hit_Effect();
    // Centres the spark on the fighter: drawn_x 200, drawn_w 100 and a spark 40 wide give 200 + 30
    // = 230. It is worked out once, after the load, so the spark stays in place for the whole set.
    int cx = f.drawn_x + (f.drawn_w - g_effect_rect.w) / 2;
    int cy = f.drawn_y + (f.drawn_h - g_effect_rect.h) / 2;
    bool three = f.encounter_group == GROUP_ONE_COMES;
    for (int i = 0; i < ANIM_FRAMES; ++i) {
        Restore_Battle_Dirty_Rects();
        Draw_All_Fighters();
        if (three) {
            Draw_Effect_Frame_Additive(cx - SPARK_SPREAD, cy - SPARK_SPREAD, i / 2);
            Draw_Effect_Frame_Additive(cx, cy, i / 2);
            Draw_Effect_Frame_Additive(cx + SPARK_SPREAD, cy + SPARK_SPREAD, i / 2);
        } else {
            Draw_Effect_Frame_Additive(cx, cy, i / 2);
        }
        Present_Frame16();
    }
    g_effect_active = 0;
}

// The skill set specials[skill].No of the skill sheet into the slot.
bool Load_Skill_Set(int slot, int skill) {
    if (!Slot_Ok(slot) || skill < 0 || skill >= FIGHTER_MOVES) return false;
    Fighter& f = g_fighters[slot];
    // From here anim_set holds a number of the skill sheet, not one of the SET_ constants, until
    // End_Set selects the idle set again.
    f.anim_set = f.specials[skill].No;
    f.anim_phase = 0;
    Load_Fighter_Skill_Anim(f.skill_sprite_file, slot, f.anim_set, f.cast_id);
    return true;
}

}  // namespace

void Load_Fighter_Set(int slot, int set) {
    if (!Slot_Ok(slot)) return;
    Load_Fighter_Anim(g_fighters[slot].sprite_file, slot, set);
}

void Play_Fighter_Anim(int slot, int set, int keep) {
    if (!Slot_Ok(slot)) return;
    Fighter& f = g_fighters[slot];
    f.anim_set = static_cast<uint8_t>(set);
    f.anim_phase = 0;
    Load_Fighter_Set(slot, set);
    // Only the hurt set takes the path with the spark; the rest redraw the plain scene.
    if (set == SET_HURT)
        Play_Hurt(slot);
    else
        Play_Frames();
    End_Set(slot, keep);
}

void Play_Sounded_Anim(int slot, int set) {
    // The sound is started first because the set blocks until its sixteen frames are over.
    Play_Wave(g_fighters[slot].sounds[set]);
    Play_Fighter_Anim(slot, set, 0);
}

void Load_Hit_Effect() {
    const char* file = "bmp\\effect\\hit00.spr";
    // With evenly spread numbers hit00 comes up half the time, hit01 a sixth and hit16 a third.
    // The second number is drawn only after an odd first one, so a call uses up one or two.
    if (Roll_Rand() % 2 != 0)
        file = Roll_Rand() % 3 == 0 ? "bmp\\effect\\hit01.spr" : "bmp\\effect\\hit16.spr";
    Load_Effect_Frames(file, SPARK_FRAMES);
}

void Play_Fighter_Anim_Set(int slot, int skill, int keep) {
    if (!Load_Skill_Set(slot, skill)) return;
    Play_Frames();
    // With keep nothing is reset, not even the phase, unlike in Play_Fighter_Anim.
    if (!keep) End_Set(slot, keep);
}

void Play_Fighter_Anim_Set_Mode3(int slot, int skill, int keep) {
    if (!Slot_Ok(slot)) return;
    // The reverse pose is left on afterwards; the caller has to put the default pose back, as
    // Do_MetaMole does.
    g_fighters[slot].pose = POSE_REVERSE;
    Play_Fighter_Anim_Set(slot, skill, keep);
}

void Play_Fighter_Anim_Effect(int slot, int skill, int keep, int group) {
    if (!Slot_Ok(slot) || skill < 0 || skill >= FIGHTER_MOVES) return;
    const SpecialMove& move = g_fighters[slot].specials[skill];
    Restore_Battle_Background();
    g_effect_active = 1;
    Load_Skill_Set(slot, skill);
    for (int i = 0; i < ANIM_FRAMES; ++i) {
        Draw_All_Fighters();
        // Each effect frame is held for two draws, and a group starts at a multiple of eight:
        // group 2 at i = 5 shows frame 2 + 16 = 18.
        Draw_Effect_Frame_Additive(move.X, move.Y, i / 2 + GROUP_FRAMES * group);
        Present_Frame16();
        // The repair follows the drawing here, so the background had to be whole before the loop
        // began.
        Restore_Battle_Dirty_Rects();
    }
    if (!keep) End_Set(slot, keep);
    Restore_Battle_Background();
    g_effect_active = 0;
}
