// NPC slots and sprite banks.
#include "field/npc.h"

#include <cstring>

#include "field/canvas_clip.h"
#include "field/game_state.h"
#include "platform/files/files.h"
#include "platform/util/strings.h"

NpcSlot g_npc[NPC_SLOTS];
uint8_t* g_sprite_frames[SPRITE_BANKS][SPRITE_GAITS][SPRITE_FACINGS][SPRITE_STEPS];

// Pool memory for a (bank, gait) pair: its own chunk, taken the first time.
// Null when the pool is full or there is no pool.
static uint8_t* Pair_Memory(int bank, int gait) {
    uint8_t* memory = g_sprite_frames[bank][gait][0][0];
    if (memory) return memory;
    if (!g_sprite_pool || !g_sprite_pool_base) return nullptr;
    if (g_sprite_pool + SPRITE_CHUNK_BYTES > g_sprite_pool_base + SPRITE_POOL_SIZE) return nullptr;
    memory = g_sprite_pool;
    g_sprite_pool += SPRITE_CHUNK_BYTES;
    for (int f = 0; f < SPRITE_FACINGS; ++f)
        for (int s = 0; s < SPRITE_STEPS; ++s)
            g_sprite_frames[bank][gait][f][s] =
                memory + SPRITE_FRAME_BYTES * (SPRITE_STEPS * f + s);
    return memory;
}

static long Read_Chunk(const char* file, int chunk, uint8_t* memory) {
    return Read_File_At(file, memory, SPRITE_CHUNK_BYTES, SPRITE_CHUNK_BYTES,
                        static_cast<long>(chunk) * SPRITE_CHUNK_BYTES);
}

long Load_Npc_Sprite(const char* file, int bank, int slot, int gait, int chunk) {
    if (bank == BOX_BANK) return 0;
    if (bank < 0 || bank >= SPRITE_BANKS || slot < 0 || slot >= NPC_SLOTS || gait < 0 ||
        gait >= SPRITE_SETS || chunk < 0)
        return 0;
    NpcSlot& npc = g_npc[slot];
    npc.set_chunk[gait] = static_cast<uint8_t>(chunk);
    npc.width = SPRITE_FRAME_WIDTH;
    npc.height = SPRITE_FRAME_HEIGHT;
    npc.gait = 0;
    npc.anim_shift = 2;
    npc.anim_count = 0;
    SpriteSetRec& set = npc.sets[gait];
    set.chunk = chunk;
    set.loaded = 1;
    set.bank = bank;
    Copy_String(file, set.file, sizeof set.file);
    // The fifth gait is recorded but has no frames.
    if (gait >= SPRITE_GAITS) return 0;
    uint8_t* memory = Pair_Memory(bank, gait);
    if (!memory) return 0;
    return Read_Chunk(file, chunk, memory);
}

void Reload_All_Npc_Sprites() {
    for (int i = 0; i < NPC_RESET_SLOTS; ++i) {
        for (int g = 0; g < SPRITE_GAITS; ++g) {
            const SpriteSetRec& set = g_npc[i].sets[g];
            if (!set.loaded || set.bank < 0 || set.bank >= SPRITE_BANKS) continue;
            uint8_t* memory = g_sprite_frames[set.bank][g][0][0];
            if (memory) Read_Chunk(set.file, set.chunk, memory);
        }
    }
}

void Reset_Npc_Slots() {
    int hero_x = g_npc[HERO_SLOT].x;
    int hero_y = g_npc[HERO_SLOT].y;
    for (auto& bank : g_sprite_frames)
        for (auto& gait : bank) gait[0][0] = nullptr;
    for (int i = 0; i < NPC_RESET_SLOTS; ++i) {
        NpcSlot& npc = g_npc[i];
        npc.x = npc.y = npc.width = npc.height = 0;
        npc.gait = npc.facing = npc.anim_count = npc.tick = 0;
        npc.path_pos = npc.step_pos = npc.path_len = 0;
        std::memset(npc.set_chunk, 0, sizeof npc.set_chunk);
        for (SpriteSetRec& set : npc.sets) {
            set.chunk = 0;
            set.loaded = 0;
            set.file[0] = '\0';
        }
        std::memset(npc.path, 0, sizeof npc.path);
    }
    g_sprite_pool = g_sprite_pool_base;
    g_npc[HERO_SLOT].x = hero_x;
    g_npc[HERO_SLOT].y = hero_y;
}

// A frame is 64 x 96 in the pool; a slot that claims more is drawn at most
// that size.
static int Frame_Extent(int value, int limit) { return value < limit ? value : limit; }

void Draw_Npc_Frame(int x, int y, int bank, int slot) {
    if (slot < 0 || slot >= NPC_SLOTS) return;
    const NpcSlot& npc = g_npc[slot];
    if (slot == HERO_SLOT) {
        if (!g_hero_visible) return;
    } else if (bank == BOX_BANK) {
        // The slot number is the box number; its ITEMS entry picks the picture.
        if (slot >= ITEMS_ENTRIES) return;
        int opened = g_items[slot];
        if (opened != 0 && opened != 1) return;
        Blit_To_Canvas(g_item_frames[opened], SPRITE_FRAME_WIDTH, SPRITE_FRAME_WIDTH,
                       SPRITE_FRAME_HEIGHT, x, y, true);
        return;
    }
    if (bank < 0 || bank >= SPRITE_BANKS) return;
    if (npc.gait < 0 || npc.gait >= SPRITE_GAITS || npc.facing < 0 || npc.facing >= SPRITE_FACINGS)
        return;
    int shift = slot == HERO_SLOT ? 1 : npc.anim_shift;
    if (shift < 0 || shift > 31) return;
    // A reset empties only the first pointer of a pair: the other 31 still
    // point at pool memory that now belongs to nobody, so a pair without its
    // first pointer draws nothing at any step.
    if (!g_sprite_frames[bank][npc.gait][0][0]) return;
    int step = (npc.anim_count >> shift) & 7;
    const uint8_t* frame = g_sprite_frames[bank][npc.gait][npc.facing][step];
    if (!frame) return;
    int w = Frame_Extent(npc.width, SPRITE_FRAME_WIDTH);
    int h = Frame_Extent(npc.height, SPRITE_FRAME_HEIGHT);
    Blit_To_Canvas(frame, SPRITE_FRAME_WIDTH, w, h, x, y, true);
}
