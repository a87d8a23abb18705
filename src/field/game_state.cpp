// The world variables.
#include "field/game_state.h"

#include <cstdio>
#include <cstring>

#include "host/host.h"

// The variables down to g_layers are what Clear_Game_State resets, and those from g_flag on keep
// their values through it. A variable added to the first group needs its own line there, since the
// function names each one.
int32_t g_village;
int32_t g_map_no;
int32_t g_war;
int32_t g_field_run;
int32_t g_hero_visible;
int32_t g_frame_count;
int32_t g_play_base;
int32_t g_play_minutes;
int32_t g_play_hours;
int32_t g_saved_minutes;
int32_t g_saved_hours;
int32_t g_money;
int32_t g_game_loaded;
int32_t g_in_camp;
int32_t g_camp_allowed;
int32_t g_party[PARTY_ENTRIES];
int32_t g_mon[MON_ENTRIES];
uint8_t g_bat;
uint8_t g_cast_path_max;
uint8_t g_cast_path_count;
CastPathRow g_cast_paths[CAST_PATH_ROWS];
uint8_t* g_tile_bank;
uint8_t* g_layer_buf;
uint8_t* g_sprite_pool;
uint8_t* g_sprite_pool_base;
uint8_t g_item_frames[2][ITEM_FRAME_SIZE];
char g_map_file[FILE_NAME_SIZE];
char g_mim_file[FILE_NAME_SIZE];
char g_pal_file[FILE_NAME_SIZE];
uint16_t* g_layers[LAYER_COUNT];

int32_t g_flag[FLAG_ENTRIES];
int32_t g_story[STORY_ENTRIES];
int32_t g_items[ITEMS_ENTRIES];
int32_t g_sel;
int32_t g_friend[FRIEND_ENTRIES];
int32_t g_talk_dir;
uint8_t g_chmon[CHMON_ENTRIES];

// The buffer pointers are only forgotten, not freed, so a call while the buffers are allocated
// would lose them. It belongs before the allocation.
void Clear_Game_State() {
    g_village = g_map_no = g_war = 0;
    g_field_run = g_hero_visible = g_frame_count = 0;
    g_play_base = g_play_minutes = g_play_hours = g_saved_minutes = g_saved_hours = 0;
    g_money = g_game_loaded = g_in_camp = g_camp_allowed = 0;
    std::memset(g_party, 0, sizeof g_party);
    std::memset(g_mon, 0, sizeof g_mon);
    g_bat = 0;
    g_cast_path_max = g_cast_path_count = 0;
    std::memset(g_cast_paths, 0, sizeof g_cast_paths);
    g_tile_bank = g_layer_buf = g_sprite_pool = g_sprite_pool_base = nullptr;
    std::memset(g_item_frames, 0, sizeof g_item_frames);
    std::memset(g_map_file, 0, sizeof g_map_file);
    std::memset(g_mim_file, 0, sizeof g_mim_file);
    std::memset(g_pal_file, 0, sizeof g_pal_file);
    // These point into g_layer_buf and have to go with it; while they are null, the cell getters
    // give 0 and the setters store nothing.
    for (auto& layer : g_layers) layer = nullptr;
}

// Only the number changes here, no map is loaded. The map registry works by g_village, so the
// village has to be set before Load_Map_Layers runs.
void Set_Village(int32_t village) {
    g_village = village;
    char fields[32];
    std::snprintf(fields, sizeof fields, "\"village\":%d", static_cast<int>(village));
    host::log_event("village", fields);
}
