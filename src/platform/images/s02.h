// The fighters' sprite sheets (.s02): a main file with the 20 animation
// sets of a fighter's poses and actions and, for a fighter with special
// moves, a skill file with the sets of its moves. One set in memory per
// battle slot, in memory reserved from the battle's fighter pools.
//
// .s02 layout (little-endian): u32 size unit A, u16 body width, u16 body
// height, u32 set offsets (20; 32 in a skill file of cast 11), set 0 of a
// main file at byte 88. A set: 8 frame records (64 bytes), the mask plane
// (one byte per pixel of frames 0-7), then as many RGB 565 pixels.
#pragma once

#include <cstdint>

#include "platform/images/image16.h"

constexpr int FIGHTER_SLOTS = 10;
constexpr int SET_FRAMES = 8;
constexpr int SET_TABLE_BYTES = SET_FRAMES * SPRITE_FRAME_BYTES;  // 64
constexpr int MAIN_SETS = 20;
constexpr int SKILL_SETS = 32;     // cast 11's skill file
constexpr int S02_FIRST_SET = 88;  // set 0 follows the offset table
constexpr int S02_OFFSETS_AT = 8;
constexpr int CAST_BIG_SHEET = 16;  // the fighter with a fixed reservation
constexpr int CAST_MANY_SKILLS = 11;
constexpr long BIG_SHEET_PIXEL_BYTES = 510982;
constexpr long BIG_SHEET_MASK_BYTES = 255491;
constexpr long FIGHTER_PIXEL_POOL_BYTES = 6291456;  // 6 MB
constexpr long FIGHTER_MASK_LIMIT = 3145728;        // 3 MB
constexpr long FIGHTER_MASK_POOL_AT = 6291456;      // into the sprite pool

struct FighterSprite {
    uint16_t* pixels;  // the slot's pixel memory
    SpriteFrame frames[SET_FRAMES];
    uint16_t* frame_pixels[SET_FRAMES];
    uint8_t* frame_masks[SET_FRAMES];  // [0] is the slot's mask memory
    uint32_t set_offsets[MAIN_SETS];
    uint32_t skill_set_offsets[SKILL_SETS];
};

extern FighterSprite g_fighter_sprites[FIGHTER_SLOTS];
// Set up at every battle start, with the counters reset to 0.
extern uint8_t* g_fighter_pixel_pool;
extern uint8_t* g_fighter_mask_pool;
extern long g_fighter_pixel_used;
extern long g_fighter_mask_used;
// What each slot reserved (bytes): a set larger than that is refused.
extern long g_fighter_pixel_room[FIGHTER_SLOTS];
extern long g_fighter_mask_room[FIGHTER_SLOTS];
// Frame tables read without loading their set.
extern SpriteFrame g_peek_frames[SET_FRAMES];

// The fighter's main file into new memory for the slot. The fighter record
// gives its cast id and, when special_count is not 0, its skill file, whose
// size unit counts toward the reservation; drawn_w and drawn_h receive the
// body size (the width rounded up to a multiple of 4). Pools that overflow
// end the program after "Not Enough Memory".
int Load_Fighter_Sprite(const char* path, int slot, int cast_id, int special_count,
                        const char* skill_file, uint16_t* drawn_w, uint16_t* drawn_h);
// Another main file (a changed form) into the slot's existing memory.
int Reload_Fighter_Sprite(const char* path, int slot, uint16_t* drawn_w, uint16_t* drawn_h);
// Set `set` of the main file (at the slot's set_offsets[set]).
int Load_Fighter_Anim(const char* path, int slot, int set);
// The skill file's offsets (32 for cast 11, else 20), then set `set` of it.
int Load_Fighter_Skill_Anim(const char* path, int slot, int set, int cast_id);
// Only the frame table of set `set` of the main file, into g_peek_frames.
int Read_Anim_Frame_Table(const char* path, int slot, int set);
