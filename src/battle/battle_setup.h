// Battle set-up: the battle slots, the fighters in them and who takes part,
// the random encounter roll, and the two ways a battle screen opens. The
// set-up owns the battle's shared state (the fighters, the roster, the draw
// order); the other battle modules take a slot number.
//
// Slots, the index of both g_battle_roster and g_fighters: 0-2 the party
// (the hero's form and up to two companions), 3 never filled, 4 the second
// pet, 5 the toy, 6 the pet, 7-9 the enemies.
#pragma once

#include <cstdint>

#include "battle/cast_table.h"
#include "battle/special_moves.h"

constexpr int BATTLE_SLOTS = 10;
constexpr int PARTY_SLOT_COUNT = 3;  // slots 0-2 take turns for the party
constexpr int SLOT_UNUSED = 3;
constexpr int SLOT_SECOND_PET = 4;
constexpr int SLOT_TOY = 5;
constexpr int SLOT_PET = 6;
constexpr int FIRST_ENEMY_SLOT = 7;
constexpr int LAST_ENEMY_SLOT = 9;
constexpr int LAST_COMPANION_SLOT = 6;

constexpr uint16_t CAST_NONE = 0xFFFF;
constexpr uint8_t CHMON_END = 255;
constexpr int CHMON_LIST_FIRST = 6;  // g_chmon[6..] is the encounter list

// Who the party side's special casts are.
constexpr int CAST_PET_OWNER = 5;
constexpr int CAST_TOY_OWNER = 15;
constexpr int CAST_MAGE = 16;
constexpr int CAST_SECOND_PET = 12;
constexpr int CAST_PET_WITH_SECOND = 28;

constexpr int FIGHTER_MOVES = 25;
constexpr int FIGHTER_SOUNDS = 15;
constexpr int FIGHTER_SOUND_SIZE = 30;
constexpr int GROUND_COUNT = 22;
constexpr int GROUND_FILE_SIZE = 128;

// Fighter.action
constexpr uint8_t ACT_SPECIAL = 1;
constexpr uint8_t ACT_FLED = 3;
constexpr uint8_t ACT_GUARD = 9;
constexpr uint8_t ACT_IDLE = 11;
// Fighter.status
constexpr uint8_t STATUS_NONE = 0;
constexpr uint8_t STATUS_PARALYSED = 1;  // paralysed or petrified
constexpr uint8_t STATUS_SCANNED = 2;
constexpr uint8_t STATUS_POISONED = 3;
// Fighter.pose: the index of its draw routine.
constexpr uint8_t POSE_LOOP = 0;
constexpr uint8_t POSE_HOLD = 1;
constexpr uint8_t POSE_GLOW = 2;
constexpr uint8_t POSE_REVERSE = 3;
constexpr uint8_t POSE_PULSE = 4;
constexpr uint8_t POSE_LOOP5 = 5;
constexpr uint8_t POSE_HIDDEN = 6;

// Who takes part in the next battle.
struct RosterEntry {
    uint16_t cast_id;  // CAST_NONE for none
    int32_t present;   // 1 = the slot takes part
};

// The battle-time copy of a cast row, with the battle's own state. The copy
// fields keep the cast row's order (without `down`).
struct Fighter {
    char name[CAST_NAME_SIZE];
    int16_t cast_id;
    uint8_t kind;
    uint8_t level;
    int16_t hp_max;
    int16_t hp;
    uint8_t water_base;
    uint8_t water;
    uint8_t fire_base;
    uint8_t fire;
    uint8_t earth_base;
    uint8_t earth;
    uint8_t wind_base;
    uint8_t wind;
    uint8_t agility;
    uint8_t speed;
    uint8_t mood_stat_base;
    uint8_t mood_stat;
    int16_t fp_max;
    int16_t fp;
    uint8_t strain_base;
    uint8_t strain;
    uint8_t anger_base;
    uint8_t anger;
    int32_t exp;
    int16_t exp_next;
    uint8_t drop_item;
    int16_t fear;
    int16_t threat;
    uint8_t morale;
    uint8_t ai_type;
    uint8_t defence_kind;
    uint8_t ranged;
    char sprite_file[CAST_FILE_SIZE];
    uint8_t special_count;
    char skill_sprite_file[CAST_FILE_SIZE];
    uint16_t gauge;  // the active-time gauge, full at GAUGE_FULL
    int16_t attack;
    int16_t power;
    uint8_t encounter_group;
    int32_t tool_item;
    int32_t armour_item;
    int32_t ring_item;
    int32_t gone;      // down, fled or absent: no turns
    uint16_t drawn_w;  // the frame drawn last
    uint16_t drawn_h;
    int32_t x;  // the frame box's top-left origin
    int32_t y;
    int32_t home_x;  // the place in the line-up
    int32_t home_y;
    int32_t drawn_x;
    int32_t drawn_y;
    uint8_t shown_hp;
    uint8_t shown_fp;
    uint8_t anim_phase;  // 0-15: two draws a frame
    uint8_t anim_set;    // the set played last
    uint8_t action;
    uint8_t status;
    uint8_t status_turns;  // paralysed turns left, or HP lost a turn to poison
    uint8_t pose;
    uint8_t default_pose;
    int32_t form;  // the second form of the final boss and of the changing toy
    SpecialMove specials[FIGHTER_MOVES];
    char sounds[FIGHTER_SOUNDS][FIGHTER_SOUND_SIZE];  // sound k goes with set k
};

extern Fighter g_fighters[BATTLE_SLOTS];
extern RosterEntry g_battle_roster[BATTLE_SLOTS];
extern uint16_t g_draw_order[BATTLE_SLOTS];
extern int32_t g_no_escape;  // 1 in a scripted battle
// The defeat flag: cleared by the callers before every battle, set by the
// battle results when the party is wiped out.
extern uint16_t g_game_over;
extern char g_ground_files[GROUND_COUNT][GROUND_FILE_SIZE];
// 1 from a start's set-up until the interface sprites are freed at the end
// of the battle screen; the runner's state dump shows the battle meanwhile.
extern int32_t g_battle_on;

// The battle screens' starts: 16 bits, the ground, the commands, the
// fighters and the interface, then a black screen presented ten times.
void Start_Random_Battle(int ground);
// The same for a roster the caller has filled; show: a battle-screen scene
// without a fight (only the runner's log tells it apart).
void Start_Scripted_Battle(int ground, bool show = false);
// The roster of a random battle, from g_chmon.
void Roll_Encounter();
// The ten fighters from the roster and the cast table, then placed.
void Load_Fighters();
void Place_Fighters();
// Home and current place of the slot with the bottom-right corner of its
// frame 0 at (x, y).
void Place_At_Anchor(int slot, int x, int y);
// g_draw_order by foot line; again after every move of a fighter.
void Sort_Fighter_Draw_Order();

// True when the cast id names a filled row that a battle can field: ids of
// 104 or more and the empty rows count as none.
bool Is_Fighting_Cast(int cast_id);
// The slot is in the roster (present).
bool Slot_Present(int slot);
// Present and not gone.
bool Slot_Standing(int slot);
