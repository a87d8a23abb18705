// The enemies' turns.
#include "battle/enemy_ai.h"

#include <cstdio>

#include "battle/attack_approach.h"
#include "battle/battle_anim.h"
#include "battle/battle_commands.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_rolls.h"
#include "battle/skill_use.h"
#include "host/host.h"
#include "platform/display/frame_rate.h"
#include "platform/images/s02.h"

const EnemyAi g_enemy_ai[ENEMY_AI_TYPES] = {
    Enemy_Act_Simple, Enemy_Act_Fighter, Enemy_Act_Cautious,
    Enemy_Act_Idle3,  Enemy_Act_Idle4,   Enemy_Act_Boss,
};

namespace {

constexpr int GUARD_SHARE = 10;   // a guard takes a tenth of the attack, plus one
constexpr int QUICK_GAUGE = 300;  // a target that acted a moment ago takes half again
constexpr int STRIKE_JITTER = 3;  // the clock roll of a strike
// The second form's HP and FP. Its HP stays far below its FP: with 9999
// HP it would outlast several times over the party the story brings to
// the depths, Namir's spells and every item included.
constexpr int BOSS_SECOND_HP = 1500;
constexpr int BOSS_SECOND_FP = 9999;
constexpr int BOSS_SPEED = 90;
constexpr int BOSS_ATTACK = 70;
constexpr int BOSS_POWER = 60;
constexpr int BOSS_ANCHOR_X = 320;  // the bottom-right of frame 0 of the second form
constexpr int BOSS_ANCHOR_Y = 240;
constexpr const char* BOSS_SHEET = "bmp\\cast\\m071.s02";
constexpr const char* BOSS_SKILL_SHEET = "bmp\\cast\\m071s.s02";

// One action table row: the draw's range and what each residue yields.
constexpr int MAX_DRAW_RANGE = 7;
struct ActionRow {
    int range;
    bool clock;
    EnemyAction yields[MAX_DRAW_RANGE];
};
constexpr EnemyAction S = ENEMY_STRIKE;
constexpr EnemyAction M = ENEMY_SPECIAL;
constexpr EnemyAction A = ENEMY_DRAW_AGAIN;
// Every draw of 2 would hand out a guard; it is taken as a strike first.
constexpr ActionRow ACT_PLAIN = {5, true, {S, M, S, A, S}};
constexpr ActionRow ACT_LOW_FP = {7, true, {S, M, S, A, S, S, S}};
constexpr ActionRow ACT_BOSS_FIRST = {6, false, {S, M, S, A, S, A}};
constexpr ActionRow ACT_BOSS_SECOND = {5, false, {S, M, S, A, M}};

const ActionRow& Action_Row(int ai_type, const Fighter& enemy) {
    if (ai_type == AI_BOSS) return enemy.form == 0 ? ACT_BOSS_FIRST : ACT_BOSS_SECOND;
    if (ai_type == AI_FIGHTER || ai_type == AI_CAUTIOUS) {
        if (enemy.fp <= (2 * enemy.fp_max) / 3) return ACT_LOW_FP;
    }
    return ACT_PLAIN;
}

// A roll 0..range - 1. A clock roll made again first lets a millisecond
// pass, so that it reads a new value of the clock.
int Draw(bool clock, int range, bool again) {
    if (!clock) return Roll_Rand() % range;
    if (again) host::sleep_ms(1);
    return Roll_Clock(range);
}

// The enemy's turn opens: it stands idle, and out of FP it collapses.
// True when the turn goes on.
bool Open_Enemy_Turn(int slot) {
    Fighter& f = g_fighters[slot];
    f.action = ACT_IDLE;
    if (!Enemy_Collapses(f)) return true;
    Play_Fighter_Anim(slot, SET_FALL, 0);
    Play_Fighter_Anim(slot, SET_DOWN, 1);
    f.gone = 1;
    return false;
}

// The flight test of the weak. True when the enemy ran off.
bool Try_Flight(int slot, int ai_type) {
    Fighter& f = g_fighters[slot];
    if (!Enemy_Tries_Flight(ai_type, f)) return false;
    if (!Flight_Succeeds(Roll_Clock(FLIGHT_ODDS))) {
        Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 逃跑失敗", f.name);
        return false;
    }
    Run_Off(slot);
    f.gone = 1;
    Redraw_Battle_Scene();
    Present_Frame16();
    Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 成功脫逃", f.name);
    return true;
}

EnemyAction Choose_Action(int slot, int ai_type) {
    const Fighter& f = g_fighters[slot];
    ActionDraw draw = Enemy_Action_Draw(ai_type, f);
    for (bool again = false;; again = true) {
        EnemyAction action = Enemy_Action_For(ai_type, f, Draw(draw.clock, draw.range, again));
        if (action != ENEMY_DRAW_AGAIN) return action;
    }
}

bool Any_Enemy_Target() {
    for (int s = 0; s < TARGET_DRAW; ++s)
        if (Enemy_Can_Target(s)) return true;
    return false;
}

// A party slot drawn until one may be aimed at, then redirected to the
// companion that shields it; -1 when no one is left to aim at.
int Choose_Target(int ai_type) {
    if (!Any_Enemy_Target()) return -1;
    bool clock = Target_Draw_By_Clock(ai_type);
    int s = Draw(clock, TARGET_DRAW, false);
    while (!Enemy_Can_Target(s)) s = Draw(clock, TARGET_DRAW, true);
    return Redirect_Enemy_Target(s);
}

void Strike(int slot, int ai_type, int target) {
    int hp = Enemy_Strike(slot, target);
    Fighter& f = g_fighters[slot];
    f.fp = static_cast<int16_t>(f.fp - Enemy_Strike_Fp_Cost(f));
    int left = hp > 0 ? hp : 0;
    Check_Fighter_Down(left, target);
    if (ai_type != AI_SIMPLE) Set_Shown_Hp(target, left);
}

// The action choice, the target and the action, for every acting type.
void Act(int slot, int ai_type) {
    EnemyAction action = Choose_Action(slot, ai_type);
    int target = Choose_Target(ai_type);
    if (target < 0) return;
    if (action == ENEMY_SPECIAL) {
        Enemy_Use_Skill(slot, target);
    } else {
        Strike(slot, ai_type, target);
    }
}

}  // namespace

ActionDraw Enemy_Action_Draw(int ai_type, const Fighter& enemy) {
    const ActionRow& row = Action_Row(ai_type, enemy);
    return {row.range, row.clock};
}

EnemyAction Enemy_Action_For(int ai_type, const Fighter& enemy, int draw) {
    const ActionRow& row = Action_Row(ai_type, enemy);
    if (draw < 0 || draw >= row.range) return ENEMY_DRAW_AGAIN;
    EnemyAction action = row.yields[draw];
    if (action == ENEMY_SPECIAL && enemy.special_count == 0) return ENEMY_DRAW_AGAIN;
    return action;
}

bool Target_Draw_By_Clock(int ai_type) { return ai_type == AI_SIMPLE || ai_type == AI_FIGHTER; }

bool Enemy_Collapses(const Fighter& enemy) { return enemy.fp <= 0; }

bool Enemy_Tries_Flight(int ai_type, const Fighter& enemy) {
    if (ai_type == AI_SIMPLE && enemy.cast_id == CAST_NEVER_FLEES) return false;
    return enemy.strain > enemy.anger && enemy.hp < enemy.hp_max / 4;
}

bool Flight_Succeeds(int roll) { return roll % FLIGHT_ODDS == 0; }

bool Enemy_Can_Target(int slot) {
    if (slot < 0 || slot >= TARGET_DRAW) return false;
    const Fighter& f = g_fighters[slot];
    return !f.gone && f.action != ACT_FLED;
}

bool Companion_In_Fight(int slot) {
    return Slot_Standing(slot) && g_fighters[slot].action != ACT_FLED;
}

int Redirect_Enemy_Target(int s) {
    if (g_fighters[s].cast_id == CAST_PET_OWNER) {
        if (Companion_In_Fight(SLOT_PET)) s = SLOT_PET;
        if (Companion_In_Fight(SLOT_SECOND_PET)) s = SLOT_SECOND_PET;
    }
    if (g_fighters[s].cast_id == CAST_TOY_OWNER && Companion_In_Fight(SLOT_TOY)) s = SLOT_TOY;
    return s;
}

int Enemy_Strike_Damage(int attack, bool guarding, int enemy_earth, int target_wind,
                        int target_gauge, int jitter) {
    if (guarding) return attack / GUARD_SHARE + 1;
    int d = attack + jitter;
    if (enemy_earth <= target_wind) d -= 2;
    if (target_gauge <= QUICK_GAUGE) d = static_cast<int>(d * 1.5);
    return d;
}

int Enemy_Strike_Fp_Cost(const Fighter& enemy) {
    if (enemy.ai_type != AI_BOSS) return 1;
    int cost = enemy.anger - enemy.strain;
    return cost > 0 ? cost : 1;
}

bool Boss_Changes_Form(const Fighter& boss) { return boss.form == 0 && boss.hp < BOSS_FORM_HP; }

void Change_Boss_Form(int slot) {
    Fighter& f = g_fighters[slot];
    f.hp = f.hp_max = BOSS_SECOND_HP;
    f.fp = f.fp_max = BOSS_SECOND_FP;
    f.speed = BOSS_SPEED;
    f.attack = BOSS_ATTACK;
    f.power = BOSS_POWER;
    f.form = 1;
    std::snprintf(f.sprite_file, sizeof f.sprite_file, "%s", BOSS_SHEET);
    std::snprintf(f.skill_sprite_file, sizeof f.skill_sprite_file, "%s", BOSS_SKILL_SHEET);
    Reload_Fighter_Sprite(f.sprite_file, slot, &f.drawn_w, &f.drawn_h);
    Place_At_Anchor(slot, BOSS_ANCHOR_X, BOSS_ANCHOR_Y);
}

int Enemy_Strike(int enemy, int target) {
    Play_Attack_Approach(enemy, target, 0);
    const Fighter& e = g_fighters[enemy];
    Fighter& t = g_fighters[target];
    bool guarding = t.action == ACT_GUARD;
    int jitter = guarding ? 0 : Roll_Clock(STRIKE_JITTER);
    int d = Enemy_Strike_Damage(e.attack, guarding, e.earth, t.wind, t.gauge, jitter);
    Show_Damage_Number(d, target);
    t.action = ACT_IDLE;
    t.hp = static_cast<int16_t>(t.hp - d);
    return t.hp;
}

void Enemy_Act_Simple(int slot) {
    if (!Open_Enemy_Turn(slot)) return;
    if (Try_Flight(slot, AI_SIMPLE)) return;
    Act(slot, AI_SIMPLE);
}

void Enemy_Act_Fighter(int slot) {
    if (!Open_Enemy_Turn(slot)) return;
    Act(slot, AI_FIGHTER);
}

void Enemy_Act_Cautious(int slot) {
    if (!Open_Enemy_Turn(slot)) return;
    if (Try_Flight(slot, AI_CAUTIOUS)) return;
    Act(slot, AI_CAUTIOUS);
}

// Types 3 and 4 stand still.
void Enemy_Act_Idle3(int) {}
void Enemy_Act_Idle4(int) {}

void Enemy_Act_Boss(int slot) {
    if (!Open_Enemy_Turn(slot)) return;
    if (Boss_Changes_Form(g_fighters[slot])) {
        Change_Boss_Form(slot);
        return;
    }
    Act(slot, AI_BOSS);
}
