// NPC slots and sprite banks: every figure on a field map is an actor in a
// slot (the hero in slot 0), drawn from the pictures of a sprite bank.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int NPC_SLOTS = 256;
constexpr int NPC_RESET_SLOTS = 128;  // only slots 0-127 are ever reset
constexpr int SPRITE_BANKS = 128;
constexpr int SPRITE_GAITS = 4;  // 0 stand, 1 walk, 2 run, 3
constexpr int SPRITE_SETS = 5;   // a slot records a fifth gait with no frames
constexpr int SPRITE_FACINGS = 4;
constexpr int SPRITE_STEPS = 8;
constexpr int SPRITE_FRAME_WIDTH = 64;
constexpr int SPRITE_FRAME_HEIGHT = 96;
constexpr int SPRITE_FRAME_BYTES = SPRITE_FRAME_WIDTH * SPRITE_FRAME_HEIGHT;
constexpr int SPRITE_CHUNK_BYTES = 0x30000;  // 32 frames, facing-major
constexpr int NPC_PATH_SIZE = 128;
constexpr int SPRITE_FILE_SIZE = 40;
constexpr int BOX_BANK = 200;  // treasure boxes: drawn from g_item_frames
constexpr int HERO_SLOT = 0;

// Facings.
constexpr int FACING_UP_LEFT = 0;
constexpr int FACING_UP_RIGHT = 1;
constexpr int FACING_DOWN_RIGHT = 2;
constexpr int FACING_DOWN_LEFT = 3;

struct SpriteSetRec {
    int32_t chunk;   // the chunk index in the file
    int32_t loaded;  // 1 once loaded
    char file[SPRITE_FILE_SIZE];
    int32_t bank;  // the bank it was loaded into, for the reload after a battle
};

struct NpcSlot {
    int32_t x;
    int32_t prev_x;  // the hero only: x before the last sub-step or pass
    int32_t width;
    int32_t y;
    int32_t prev_y;
    int32_t height;
    int32_t gait;  // 0 standing, 1 walking, 2 running
    int32_t facing;
    int32_t anim_count;
    int32_t anim_shift;  // the step shown is (anim_count >> anim_shift) & 7
    int32_t tick;        // 0-31 through the current route step
    int32_t path_pos;    // the next route step
    int32_t step_pos;    // the route step being shown
    int32_t path_len;
    uint8_t path[NPC_PATH_SIZE];
    uint8_t set_chunk[SPRITE_SETS];
    SpriteSetRec sets[SPRITE_SETS];
};

extern NpcSlot g_npc[NPC_SLOTS];
// Frame pointers by bank, gait, facing and step into the sprite pool; a pair
// (bank, gait) whose first pointer is null has no pool memory.
extern uint8_t* g_sprite_frames[SPRITE_BANKS][SPRITE_GAITS][SPRITE_FACINGS][SPRITE_STEPS];

// Records the load in the slot, gives (bank, gait) its pool memory the first
// time and reads the chunk into it. Returns the bytes read; 0 for bank 200
// and for a bank, slot or gait outside the tables.
long Load_Npc_Sprite(const char* file, int bank, int slot, int gait, int chunk);
// Reads every recorded chunk of slots 0-127 again into the bank it was
// loaded into.
void Reload_All_Npc_Sprites();
// Clears slots 0-127 and the frame table and empties the pool; the hero keeps
// his position.
void Reset_Npc_Slots();
// One actor picture with its top-left corner at canvas (x, y), colour 0
// transparent; the slot gives the pose, the bank the pictures.
void Draw_Npc_Frame(int x, int y, int bank, int slot);
