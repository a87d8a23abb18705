// The world variables: the game-state block that Init_Game clears once, and
// the story variables beside it that nothing clears.
#pragma once

#include <cstdint>

constexpr int PARTY_ENTRIES = 10;
constexpr int MON_ENTRIES = 256;
constexpr int STORY_ENTRIES = 100;
constexpr int FLAG_ENTRIES = 100;
constexpr int ITEMS_ENTRIES = 100;
constexpr int FRIEND_ENTRIES = 10;
constexpr int CHMON_ENTRIES = 256;
constexpr int FILE_NAME_SIZE = 40;  // MAP, MIM and PAL names
constexpr int LAYER_COUNT = 14;

constexpr int TILE_BANK_SIZE = 6 * 1024 * 1024;     // 6,144 tiles of 32 x 32
constexpr int LAYER_BUF_SIZE = 1024 * 1024;         // sixteen regions of 64 KB
constexpr int SPRITE_POOL_SIZE = 10 * 1024 * 1024;  // 53 chunks of 0x30000
constexpr int ITEM_FRAME_SIZE = 64 * 96;            // one treasure-box picture

// --- the game-state block (cleared by Clear_Game_State)
extern int32_t g_village;       // VILLAGE: the region 0-12 (5 the camp map)
extern int32_t g_map_no;        // NO: the sub-map, set by the map registry
extern int32_t g_war;           // WAR: the battle ground of the map
extern int32_t g_field_run;     // the field loop runs while set
extern int32_t g_hero_visible;  // the hero's sprite is drawn
extern int32_t g_frame_count;   // +1 per field frame; the field's animation phase
// The play clock.
extern int32_t g_play_base;
extern int32_t g_play_minutes;
extern int32_t g_play_hours;
extern int32_t g_saved_minutes;
extern int32_t g_saved_hours;
extern int32_t g_money;         // Gabi, no upper bound
extern int32_t g_game_loaded;   // 1 once a saved game was loaded
extern int32_t g_in_camp;       // 1 while the camp scene runs
extern int32_t g_camp_allowed;  // the status menu's camp button works here
// 1 and 2 the companion slots (member + 1), 3 the toy, 4 the pet.
extern int32_t g_party[PARTY_ENTRIES];
extern int32_t g_mon[MON_ENTRIES];  // MON: monster-book flags by cast id
extern uint8_t g_bat;               // BAT: steps to the next random battle, 0 none
// The cutscene path queue: its longest row's step count, its row count, and
// the rows (bank, slot, then up to 254 step codes ended by 0).
constexpr int CAST_PATH_ROWS = 32;
constexpr int CAST_PATH_BYTES = 256;
constexpr int CAST_PATH_FIRST_STEP = 2;
struct CastPathRow {
    uint8_t bytes[CAST_PATH_BYTES];
};
extern uint8_t g_cast_path_max;
extern uint8_t g_cast_path_count;
extern CastPathRow g_cast_paths[CAST_PATH_ROWS];
// The three large buffers, allocated once by Init_Game.
extern uint8_t* g_tile_bank;
extern uint8_t* g_layer_buf;
extern uint8_t* g_sprite_pool;  // the pool's next free byte
extern uint8_t* g_sprite_pool_base;
// The closed (0) and the opened (1) treasure box.
extern uint8_t g_item_frames[2][ITEM_FRAME_SIZE];
extern char g_map_file[FILE_NAME_SIZE];  // MAP
extern char g_mim_file[FILE_NAME_SIZE];  // MIM
extern char g_pal_file[FILE_NAME_SIZE];  // PAL
extern uint16_t* g_layers[LAYER_COUNT];  // inside g_layer_buf

// --- outside the block: zero at program start, cleared by nothing
extern int32_t g_flag[FLAG_ENTRIES];      // FLAG: event counters, never below 0
extern int32_t g_story[STORY_ENTRIES];    // STORY: entry 0 is the story step
extern int32_t g_items[ITEMS_ENTRIES];    // ITEMS: 1 once treasure box e was opened
extern int32_t g_sel;                     // SEL: the last choice, 1-3
extern int32_t g_friend[FRIEND_ENTRIES];  // FRIEND: member k travels with the party
extern int32_t g_talk_dir;                // the hero's facing at the last examine
extern uint8_t g_chmon[CHMON_ENTRIES];    // CHMON: the random battle's units and list

// value + add as the 32-bit variables sum: wrapping, as the machine's words
// do, and defined whatever a script, a save or the debug page holds.
inline int32_t Wrapped_Sum(int32_t value, uint32_t add) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + add);
}

// Sets every member of the game-state block to 0 (the buffers' pointers too).
void Clear_Game_State();
// g_village := the region the party enters (the regions' enter functions
// and the camp's entry); the runner's log notes it.
void Set_Village(int32_t village);
