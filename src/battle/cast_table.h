// The cast table: the sheet of every character, companion and monster,
// indexed by cast id. Rows 0-32 are the party side (hero forms, companions,
// toys, pets) and change during play; rows 33-103 are the monsters, constant
// game data that a load puts back to their starting values.
#pragma once

#include <cstdint>

constexpr int CAST_COUNT = 104;
constexpr int CAST_PARTY_LAST = 32;     // rows 0-32 are saved with a game
constexpr int CAST_MONSTER_FIRST = 33;  // rows 33-103 are refilled on load
constexpr int CAST_FINAL_BOSS = 103;
constexpr int CAST_NAME_SIZE = 30;
constexpr int CAST_FILE_SIZE = 30;
constexpr int CAST_SPECIAL_SLOTS = 7;
constexpr int NEXT_EXP_LEVELS = 99;

// Text fields are Big5, NUL-terminated.
struct CastRecord {
    int32_t down;  // knocked out at the end of the last battle
    char name[CAST_NAME_SIZE];
    int16_t cast_id;
    uint8_t kind;  // creature kind 0-17, grouped in triples for pet affinity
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
    uint8_t speed;  // active-time gauge step per tick
    uint8_t mood_stat_base;
    uint8_t mood_stat;
    int16_t fp_max;
    int16_t fp;
    uint8_t strain_base;
    uint8_t strain;
    uint8_t anger_base;
    uint8_t anger;
    int32_t exp;  // party: experience; monster: reward per defeated one
    int16_t exp_next;
    uint8_t drop_item;
    int16_t fear;
    int16_t threat;
    uint8_t morale;
    uint8_t ai_type;
    uint8_t defence_kind;
    uint8_t ranged;  // 1 = attacks from its own place
    char sprite_file[CAST_FILE_SIZE];
    uint8_t special_count;
    char skill_sprite_file[CAST_FILE_SIZE];  // empty when the row has none
    int16_t attack;
    int16_t power;
    uint8_t encounter_group;  // monsters: 0 three come, 1 two, 2 one
    int32_t tool_item;
    int32_t armour_item;
    int32_t ring_item;
    uint8_t special_ids[CAST_SPECIAL_SLOTS];  // the first special_count are used
};

extern CastRecord g_cast[CAST_COUNT];

// Experience for the next level, indexed by the level just reached.
extern const int32_t g_next_exp_hero[NEXT_EXP_LEVELS];     // 0-4, 11 and the rest
extern const int32_t g_next_exp_owner[NEXT_EXP_LEVELS];    // 15
extern const int32_t g_next_exp_trainer[NEXT_EXP_LEVELS];  // 5
extern const int32_t g_next_exp_eater[NEXT_EXP_LEVELS];    // 6-9
extern const int32_t g_next_exp_mage[NEXT_EXP_LEVELS];     // 16

// Fill rows 0-32 with their starting values; the empty rows and the
// equipment slots are left as they are.
void Init_Party_Cast();
// Fill rows 33-96 and 103 with their starting values, the same way.
void Init_Monster_Cast();
