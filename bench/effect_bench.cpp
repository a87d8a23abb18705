// The heaviest frame of a battle effect: nine fighters drawn in depth order,
// a 320-wide effect frame added over them, and the dirty repair of the
// fighters' rectangles, the effect's and the corner's, as every effect
// player does it per frame, the present left out; beside the 33 ms frame
// budget. Goal: below 3 % of it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "battle/battle_draw.h"
#include "battle/battle_setup.h"
#include "bench_support.h"
#include "host/host.h"
#include "host/null/null_host.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"

namespace {

constexpr int FIGHTER_W = 128;  // a large fighter's frame
constexpr int FIGHTER_H = 160;
constexpr int EFFECT_W = 320;
constexpr int EFFECT_H = 240;
constexpr int FIGHTING_SLOTS[] = {0, 1, 2, 4, 5, 6, 7, 8, 9};
// Where the set-up puts three members, their companions and three enemies.
constexpr int PLACES[][2] = {{300, 200}, {240, 270}, {400, 150}, {300, 150}, {180, 210},
                             {260, 170}, {50, 70},   {100, 0},   {210, 0}};

struct BattleFrame {
    bool ready = false;
    std::vector<uint16_t> background = std::vector<uint16_t>(BACK16_PIXELS);
    std::vector<uint16_t> fighter_pixels;
    std::vector<uint8_t> fighter_masks;
    // The effect pool, as the battle points it at the tile bank.
    std::vector<uint16_t> effect_pool = std::vector<uint16_t>(EFFECT_POOL_BYTES / 2);
};

// Frame pixels in every colour, a body mask with a shadow band and glow
// spots, row ends marked as the sheets mark them.
void Fill_Fighter(BattleFrame& b) {
    b.fighter_pixels.resize(FIGHTER_W * FIGHTER_H);
    b.fighter_masks.resize(FIGHTER_W * FIGHTER_H);
    uint32_t s = 7;
    for (int y = 0; y < FIGHTER_H; ++y)
        for (int x = 0; x < FIGHTER_W; ++x) {
            const int i = y * FIGHTER_W + x;
            b.fighter_pixels[i] = static_cast<uint16_t>((s = s * 214013 + 2531011) >> 16) | 1;
            uint8_t mask = x < 8 || x >= FIGHTER_W - 8 ? MASK_EMPTY : MASK_BODY;
            if (y >= FIGHTER_H - 12) mask = MASK_SHADOW;
            if (mask == MASK_BODY && (x + y) % 17 == 0) mask = MASK_GLOW;
            if (x == FIGHTER_W - 1) mask |= 1;
            b.fighter_masks[i] = mask;
        }
}

BattleFrame& Frame() {
    static BattleFrame b = [] {
        BattleFrame f;
        if (host::display_bits() != 16) {
            host::null::reset(host::null::Config());
            if (Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 16) != 1)
                return f;
        }
        for (size_t i = 0; i < f.background.size(); ++i)
            f.background[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
        Fill_Fighter(f);
        for (int i = 0; i < EFFECT_W * EFFECT_H; ++i)
            f.effect_pool[i] = i % 5 ? static_cast<uint16_t>(0x0841 * (i % 31)) : 0;
        f.ready = true;
        return f;
    }();
    return b;
}

// The battle's globals as a nine-fighter effect frame finds them (the other
// battle benchmarks stage theirs in the same globals).
void Stage(BattleFrame& f) {
    g_background16 = f.background.data();
    g_effect_pool = f.effect_pool.data();
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
        g_battle_roster[slot] = {CAST_NONE, 0};
        g_draw_order[slot] = static_cast<uint16_t>(slot);
    }
    for (int k = 0; k < 9; ++k) {
        const int slot = FIGHTING_SLOTS[k];
        FighterSprite& sprite = g_fighter_sprites[slot];
        for (int frame = 0; frame < SET_FRAMES; ++frame) {
            sprite.frames[frame] = {FIGHTER_W, FIGHTER_H, 0, 0};
            sprite.frame_pixels[frame] = f.fighter_pixels.data();
            sprite.frame_masks[frame] = f.fighter_masks.data();
        }
        Fighter& fighter = g_fighters[slot];
        fighter.x = fighter.home_x = PLACES[k][0];
        fighter.y = fighter.home_y = PLACES[k][1];
        fighter.pose = fighter.default_pose = slot == SLOT_TOY ? POSE_GLOW : POSE_LOOP;
        g_battle_roster[slot] = {static_cast<uint16_t>(slot), 1};
    }
    for (int frame = 0; frame < 8; ++frame) {
        g_effect_frames[frame] = {EFFECT_W, EFFECT_H, 0, 0};
        g_effect_images[frame] = f.effect_pool.data();
    }
    g_effect_rect = {0, 0, EFFECT_W, EFFECT_H};
    g_effect_active = 1;
    g_battle_cursor_on = 0;
}

void EffectFrameNineFighters(benchmark::State& state) {
    BattleFrame& f = Frame();
    if (!f.ready) {
        state.SkipWithError("no 16-bit screen");
        return;
    }
    Stage(f);
    int i = 0;
    for (auto _ : state) {
        Draw_All_Fighters();
        Draw_Effect_Frame_Additive(160, 120, (i++ / 2) % 8);
        Restore_Battle_Dirty_Rects();
        benchmark::ClobberMemory();
    }
}

BENCHMARK(EffectFrameNineFighters)->Unit(benchmark::kMicrosecond);

const bool g_registered = [] {
    Bench_Ratios().push_back(
        {"EffectFrameNineFighters", "", FRAME_BUDGET_US, "frame budget", "goal < 0.03"});
    return true;
}();

}  // namespace
