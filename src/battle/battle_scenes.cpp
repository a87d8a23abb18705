// The two battle-screen scenes of the royal city's magic apprentices.
#include "battle/battle_scenes.h"

#include "battle/attack_approach.h"
#include "battle/battle_anim.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_setup.h"
#include "battle/skill_presentation.h"
#include "platform/display/draw16_fade.h"
#include "platform/display/frame_rate.h"
#include "platform/images/s02.h"

namespace {

// Stages two short scenes on an already opened battle screen. Each one places its fighters, holds
// the picture for SCENE_FRAMES, plays one action, holds again and fades out. Positions live in
// g_fighters, and the loaded sheets must be there first, because placing measures frame 0.
struct Anchor {
    int slot;
    int x, y;
};
// Bottom right corners of frame 0, as in the line-up: if offset plus width is 100, an anchor x of
// 435 puts the fighter at x 335. Slots not listed keep their line-up places.
constexpr Anchor TOY_STRIKE_ANCHORS[] = {
    {0, 435, 365}, {1, 530, 310}, {SLOT_TOY, 498, 278}, {FIRST_ENEMY_SLOT, 340, 140}};
constexpr Anchor ENEMY_SKILL_ANCHORS[] = {{0, 435, 365}, {FIRST_ENEMY_SLOT, 180, 300}};

constexpr int ENEMY_FIRST_MOVE = 0;
constexpr int ENEMY_FLAG = 0;

void Place_All(const Anchor* anchors, int count) {
    for (int i = 0; i < count; ++i) Place_At_Anchor(anchors[i].slot, anchors[i].x, anchors[i].y);
}

void Scene_Frames() {
    for (int i = 0; i < SCENE_FRAMES; ++i) {
        Redraw_Battle_Scene();
        Present_Frame16();
    }
}

void Open_Scene(const Anchor* anchors, int count) {
    // Sets the home position along with the current one, so the toy's home for Return_Home is its
    // scene anchor and not its line-up place.
    Place_All(anchors, count);
    Restore_Battle_Background();
    Scene_Frames();
}

// Faded to black; the sprites the screen's start loaded go with it.
void Close_Scene() {
    Fade_Out_Screen16();
    Free_Battle_Ui_Sprites();
}

// The toy's strike place before the enemy, as a party mover's wide run-up.
void Move_Toy_To_Enemy() { Place_Before_Target(SLOT_TOY, FIRST_ENEMY_SLOT, SET_STRIKE, 1, true); }

}  // namespace

void Play_Toy_Strike_Scene() {
    Open_Scene(TOY_STRIKE_ANCHORS, int(sizeof TOY_STRIKE_ANCHORS / sizeof *TOY_STRIKE_ANCHORS));
    Move_Toy_To_Enemy();
    Play_Fighter_Anim(SLOT_TOY, SET_STRIKE, 0);
    Scene_Frames();
    Return_Home(SLOT_TOY);
    Scene_Frames();
    Close_Scene();
}

void Play_Enemy_Skill_Scene() {
    Open_Scene(ENEMY_SKILL_ANCHORS, int(sizeof ENEMY_SKILL_ANCHORS / sizeof *ENEMY_SKILL_ANCHORS));
    Play_Skill_Animation(FIRST_ENEMY_SLOT, 0, ENEMY_FIRST_MOVE, ENEMY_FLAG);
    Scene_Frames();
    Close_Scene();
}
