// A battle's command-menu frame without its present: the dirty repair with
// the cursor's trail, nine fighters of 120 x 140 (body, shadow and glow
// pixels), the face, the command icons, the information panel with its
// texts and mood icons, and the cursor; beside the 33 ms frame budget
// (goal: below 2 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_setup.h"
#include "bench_support.h"
#include "host/null/null_host.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"

namespace {

constexpr int FIGHTER_W = 120, FIGHTER_H = 140;
constexpr int SLOTS[] = {0, 1, 2, 4, 5, 6, 7, 8, 9};

struct BattleScene {
    bool ready = false;
    std::vector<uint16_t> background = std::vector<uint16_t>(BACK16_PIXELS);
    std::vector<uint16_t> pixels = std::vector<uint16_t>(FIGHTER_W * FIGHTER_H * SET_FRAMES);
    std::vector<uint8_t> masks = std::vector<uint8_t>(FIGHTER_W * FIGHTER_H * SET_FRAMES);
};

// Eight frames shared by every fighter: a body with a shadow at its feet
// and a glowing rim, each row ended odd.
void Make_Sprites(BattleScene& s) {
    for (int i = 0; i < FIGHTER_W * FIGHTER_H * SET_FRAMES; ++i) {
        int x = i % FIGHTER_W, y = (i / FIGHTER_W) % FIGHTER_H;
        uint8_t m = MASK_BODY;
        if (y > FIGHTER_H - 16) m = MASK_SHADOW;
        if (x < 4 || x > FIGHTER_W - 6) m = MASK_GLOW;
        if (x == FIGHTER_W - 1) m = 1;
        s.masks[i] = m;
        s.pixels[i] = static_cast<uint16_t>(0x1234 + i * 7);
    }
    for (int k = 0; k < 9; ++k) {
        int slot = SLOTS[k];
        FighterSprite& sprite = g_fighter_sprites[slot];
        for (int f = 0; f < SET_FRAMES; ++f) {
            sprite.frames[f] = {FIGHTER_W, FIGHTER_H, 4, 2};
            sprite.frame_pixels[f] = s.pixels.data() + f * FIGHTER_W * FIGHTER_H;
            sprite.frame_masks[f] = s.masks.data() + f * FIGHTER_W * FIGHTER_H;
        }
        Fighter& fighter = g_fighters[slot];
        fighter.x = 40 + (k % 5) * 110;
        fighter.y = 40 + (k / 5) * 160 + (k % 2) * 40;
        fighter.pose = k == 4 ? POSE_GLOW : POSE_LOOP;
        fighter.strain = static_cast<uint8_t>(30 + k);
        fighter.anger = 35;
        fighter.level = 12;
        fighter.hp = fighter.hp_max = 350;
        fighter.fp = fighter.fp_max = 200;
        std::snprintf(fighter.name, sizeof fighter.name, "Fighter%d", k);
        g_battle_roster[slot] = {static_cast<uint16_t>(slot), 1};
        g_draw_order[k] = static_cast<uint16_t>(slot);
    }
    g_draw_order[9] = SLOT_UNUSED;
}

BattleScene& Scene() {
    static BattleScene scene = [] {
        BattleScene s;
        host::null::reset(host::null::Config());
        if (Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 16) != 1 ||
            Init_Input() != 1)
            return s;
        for (long i = 0; i < BACK16_PIXELS; ++i) s.background[i] = static_cast<uint16_t>(i * 31);
        g_background16 = s.background.data();
        Load_Battle_Ui_Sprites();  // blank where the pictures are missing
        Make_Sprites(s);
        Init_Battle_Commands();
        Build_Command_Menu(0);
        g_battle_cursor_on = 1;
        g_battle_cursor_kind = CURSOR_HOVER;
        s.ready = true;
        return s;
    }();
    return scene;
}

void BattleCommandMenuFrame(benchmark::State& state) {
    BattleScene& s = Scene();
    if (!s.ready) {
        state.SkipWithError("no 16-bit screen");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // The mouse wanders over the fighters, as while choosing.
        g_mouse_prev_x = g_mouse_x;
        g_mouse_prev_y = g_mouse_y;
        g_mouse_x = 100 + (step * 13) % 400;
        g_mouse_y = 100 + (step * 7) % 250;
        ++step;
        Restore_Battle_Dirty_Rects();
        Draw_All_Fighters();
        Draw_Face_Portrait();
        Draw_Command_Icons(&g_command_menu);
        int hovered = Hovered_Slot(SLOTS, 9, true);
        Draw_Fighter_Info_Panel(hovered < 0 ? 0 : hovered);
        Draw_Battle_Cursor(g_mouse_x, g_mouse_y);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BattleCommandMenuFrame)->Unit(benchmark::kMicrosecond);

const bool g_registered = [] {
    Bench_Ratios().push_back(
        {"BattleCommandMenuFrame", "", FRAME_BUDGET_US, "frame budget", "goal < 0.02"});
    return true;
}();

}  // namespace
