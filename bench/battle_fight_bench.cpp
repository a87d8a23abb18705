// A whole battle on the null machine in the demo data, from its intro to its
// end: the hero's last form against three of cast 33, each felled by an
// attack that the input script clicks, the enemies' turns between; its wall
// time beside the virtual time it covers (goal: a fraction of a second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_loop.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "bench_support.h"
#include "field/game_state.h"
#include "host/null/null_host.h"
#include "platform/cd/cd.h"
#include "platform/display/screen.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"

namespace fs = std::filesystem;

namespace {

constexpr int HERO_CAST = 11;
constexpr int ENEMY_CAST = 33;
constexpr int BATTLE_GROUND = 1;
constexpr uint32_t WATCHDOG_MS = 600000;  // a battle that stalls ends the program
constexpr int RESULT_CLICKS = 8;          // enough for every result screen

// The field's three buffers, which a battle borrows.
struct FieldBuffers {
    std::vector<uint8_t> tiles = std::vector<uint8_t>(TILE_BANK_SIZE);
    std::vector<uint8_t> layers = std::vector<uint8_t>(LAYER_BUF_SIZE);
    std::vector<uint8_t> pool = std::vector<uint8_t>(SPRITE_POOL_SIZE);
};

// The centre of the slot's frame 0 where it stands: a body pixel of the
// demo figures.
std::string Click_On(int slot) {
    const Fighter& f = g_fighters[slot];
    const SpriteFrame& frame = g_fighter_sprites[slot].frames[0];
    const int x = f.x + frame.x_offset + frame.width / 2;
    const int y = f.y + frame.y_offset + frame.height / 2;
    return "click left " + std::to_string(x) + " " + std::to_string(y);
}

// Each menu of the hero attacks the next enemy; then every result screen
// is clicked away.
std::string Fight_Script() {
    std::string text;
    for (int s = FIRST_ENEMY_SLOT; s <= LAST_ENEMY_SLOT; ++s)
        text += "on file_open face11\nat +100 click left 26 346\nat +400 " + Click_On(s) + "\n";
    text += "on battle end\n";
    for (int i = 0; i < RESULT_CLICKS; ++i) text += "at +300 click right 600 20\n";
    return text;
}

// The battle screen opened on a fresh machine; false when it cannot be.
bool Open_Battle(FieldBuffers& buffers) {
    host::null::Config config;
    config.until_ms = WATCHDOG_MS;
    host::null::reset(config);
    fs::current_path(Demo_Data());
    g_tile_bank = buffers.tiles.data();
    g_layer_buf = buffers.layers.data();
    g_sprite_pool_base = g_sprite_pool = buffers.pool.data();
    if (Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 8) != 1 ||
        Init_Input() != 1)
        return false;
    Cd_Open();
    std::memset(g_cast, 0, sizeof g_cast);
    Init_Party_Cast();
    Init_Monster_Cast();
    for (RosterEntry& entry : g_battle_roster) entry = {CAST_NONE, 0};
    g_battle_roster[0] = {HERO_CAST, 1};
    for (int s = FIRST_ENEMY_SLOT; s <= LAST_ENEMY_SLOT; ++s) g_battle_roster[s] = {ENEMY_CAST, 1};
    g_game_over = 0;
    Start_Scripted_Battle(BATTLE_GROUND);
    host::null::ScriptError error;
    return host::null::load_script(Fight_Script(), &error);
}

void Close_Battle() {
    Cd_Close();
    Close_Screen();
    Free_Screen_Block();
    g_tile_bank = g_layer_buf = g_sprite_pool = g_sprite_pool_base = nullptr;
}

void BattleWholeOnNull(benchmark::State& state) {
    if (Demo_Data().empty()) {
        state.SkipWithError("no demo data (vorn-mkdata not built)");
        return;
    }
    const fs::path before = fs::current_path();
    static FieldBuffers buffers;
    double virtual_ms = 0;
    for (auto _ : state) {
        if (!Open_Battle(buffers)) {
            state.SkipWithError("the battle screen did not open");
            break;
        }
        const uint32_t start_ms = host::null::run_ms();
        const auto start = std::chrono::steady_clock::now();
        const int won = Run_Battle();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        virtual_ms = host::null::run_ms() - start_ms;
        Close_Battle();
        if (won != 1) {
            state.SkipWithError("the battle was not won");
            break;
        }
    }
    fs::current_path(before);
    state.counters["virtual_ms"] = virtual_ms;
}

BENCHMARK(BattleWholeOnNull)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
