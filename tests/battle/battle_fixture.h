// A battle world for tests: a 16-bit null machine with the field's three
// large buffers (which a battle borrows), the cast table filled, every
// battle global cleared, and writers of small battle files (fighter sheets,
// pictures, effect frames, the sound table) in the scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_rolls.h"
#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "field/game_state.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/display_fixture.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"

namespace battle_test {

using Bytes = std::vector<uint8_t>;

inline void Le16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// One frame's size and offsets.
struct FrameSpec {
    uint16_t w, h, dx, dy;
};

// The frames of a sheet's set k: frame i is frame0 widened by k + i, so
// the set and the frame in memory show in the frame table.
inline std::vector<FrameSpec> Set_Frames(FrameSpec frame0, int k) {
    std::vector<FrameSpec> frames;
    for (int i = 0; i < SET_FRAMES; ++i)
        frames.push_back({static_cast<uint16_t>(frame0.w + k + i), frame0.h, frame0.dx, frame0.dy});
    return frames;
}

// The colour of every pixel of frame i of set k.
inline uint16_t Sheet_Colour(int k, int i) { return static_cast<uint16_t>(0x2000 + k * 0x40 + i); }

// An animation set: its frame table, masks (body pixels, each row ended by
// an odd empty entry) and pixels of one colour per frame.
inline Bytes Sheet_Set(const std::vector<FrameSpec>& frames, int k) {
    Bytes table, masks, pixels;
    for (size_t i = 0; i < SET_FRAMES; ++i) {
        FrameSpec f = frames[i];
        Le16(table, f.w);
        Le16(table, f.h);
        Le16(table, f.dx);
        Le16(table, f.dy);
        for (int r = 0; r < f.h; ++r)
            for (int c = 0; c < f.w; ++c) {
                masks.push_back(c + 1 == f.w ? 1 : MASK_BODY);
                Le16(pixels, Sheet_Colour(k, static_cast<int>(i)));
            }
    }
    table.insert(table.end(), masks.begin(), masks.end());
    table.insert(table.end(), pixels.begin(), pixels.end());
    return table;
}

// A .s02 file: size unit, body size, set offsets, the sets.
inline Bytes S02_File(uint32_t unit, const std::vector<Bytes>& sets, int offsets = MAIN_SETS) {
    Bytes b;
    Le16(b, unit & 0xFFFF);
    Le16(b, unit >> 16);
    Le16(b, 40);  // body size
    Le16(b, 50);
    uint32_t at = S02_OFFSETS_AT + 4 * static_cast<uint32_t>(offsets);
    for (int k = 0; k < offsets; ++k) {
        uint32_t offset = k < static_cast<int>(sets.size()) ? at : 0;
        if (k < static_cast<int>(sets.size())) at += static_cast<uint32_t>(sets[k].size());
        Le16(b, offset & 0xFFFF);
        Le16(b, offset >> 16);
    }
    for (const Bytes& s : sets) b.insert(b.end(), s.begin(), s.end());
    return b;
}

// A .spr picture that every loader reads alike: words 2 and 6 the width,
// 4 and 8 the (frame) height, 10 the frame count.
inline Bytes Spr_File(int w, int h, int frames, const std::vector<uint16_t>& pixels) {
    Bytes b;
    for (int word : {0, w, h, w, h, frames}) Le16(b, static_cast<uint32_t>(word));
    for (uint16_t p : pixels) Le16(b, p);
    return b;
}

inline Bytes Spr_Filled(int w, int h, int frames, uint16_t colour) {
    return Spr_File(w, h, frames,
                    std::vector<uint16_t>(static_cast<size_t>(w) * h * frames, colour));
}

// An effect-frame file: the header, a 128-entry frame table, then the
// pixels of the given frames, frame i in colour + i.
inline Bytes Effect_File(const std::vector<FrameSpec>& frames, uint16_t colour) {
    uint16_t w = frames.empty() ? 0 : frames[0].w, h = frames.empty() ? 0 : frames[0].h;
    Bytes b = Spr_File(w, h, 1, {});
    Bytes pixels;
    for (int i = 0; i < EFFECT_FRAME_COUNT; ++i) {
        FrameSpec f = i < static_cast<int>(frames.size()) ? frames[i] : FrameSpec{0, 0, 0, 0};
        Le16(b, f.w);
        Le16(b, f.h);
        Le16(b, f.dx);
        Le16(b, f.dy);
        for (int p = 0; p < f.w * f.h; ++p) Le16(pixels, static_cast<uint16_t>(colour + i));
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// A game path ("bmp\cast\c001.s02") as a path of the scratch folder.
inline std::string Folder_Path(const char* game_path) {
    std::string p = game_path;
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

class BattleWorld : public NullMachineTest {
  protected:
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 16), 1);
        ASSERT_EQ(Init_Input(), 1);
        tiles_.assign(TILE_BANK_SIZE, 0);
        layers_.assign(LAYER_BUF_SIZE, 0);
        pool_.assign(SPRITE_POOL_SIZE, 0);
        g_tile_bank = tiles_.data();
        g_layer_buf = layers_.data();
        g_sprite_pool_base = g_sprite_pool = pool_.data();
        std::memset(g_cast, 0, sizeof g_cast);
        Init_Party_Cast();
        Init_Monster_Cast();
        std::memset(g_fighters, 0, sizeof g_fighters);
        std::memset(g_battle_roster, 0, sizeof g_battle_roster);
        std::memset(g_draw_order, 0, sizeof g_draw_order);
        std::memset(g_chmon, 0, sizeof g_chmon);
        std::memset(g_friend, 0, sizeof g_friend);
        std::memset(g_fighter_sprites, 0, sizeof g_fighter_sprites);
        std::memset(g_effect_frames, 0, sizeof g_effect_frames);
        std::memset(g_effect_images, 0, sizeof g_effect_images);
        g_effect_rect = {};
        g_effect_active = g_battle_cursor_on = g_battle_cursor_kind = g_cursor_phase = 0;
        g_mood_blink_frame = g_mood_blink_count = 0;
        g_no_escape = 0;
        g_battle_on = 0;
        Clear_Roll_Queues();
        for (int k = 0; k < BATTLE_SLOTS; ++k) g_draw_order[k] = static_cast<uint16_t>(k);
        // The pools as a battle start points them.
        g_fighter_pixel_pool = g_sprite_pool_base;
        g_fighter_mask_pool = g_sprite_pool_base + FIGHTER_MASK_POOL_AT;
        g_fighter_pixel_used = g_fighter_mask_used = 0;
        g_effect_pool = reinterpret_cast<uint16_t*>(g_tile_bank);
        g_background16 = reinterpret_cast<uint16_t*>(g_layer_buf);
        back_ = Back_Buffer16();
    }

    void TearDown() override {
        Free_Battle_Ui_Sprites();
        std::memset(g_fighter_sprites, 0, sizeof g_fighter_sprites);
        std::memset(g_effect_images, 0, sizeof g_effect_images);
        g_fighter_pixel_pool = g_fighter_mask_pool = nullptr;
        g_effect_pool = nullptr;
        g_background16 = nullptr;
        g_tile_bank = g_layer_buf = g_sprite_pool = g_sprite_pool_base = nullptr;
        Free_Screen_Block();
        NullMachineTest::TearDown();
    }

    // A file of the scratch folder by its game path.
    void Put_Game_File(const char* game_path, const Bytes& bytes) {
        Put(Folder_Path(game_path), bytes);
    }
    void Put_Text(const char* game_path, const std::string& text) {
        Put_Game_File(game_path, Bytes(text.begin(), text.end()));
    }

    // The cast's main sheet with `sets` sets of Set_Frames(frame0, k), and
    // its skill sheet when the row names one.
    void Put_Cast_Sheets(int cast, FrameSpec frame0 = {24, 30, 2, 3}, uint32_t unit = 8192,
                         int sets = MAIN_SETS) {
        std::vector<Bytes> main;
        for (int k = 0; k < sets; ++k) main.push_back(Sheet_Set(Set_Frames(frame0, k), k));
        Put_Game_File(g_cast[cast].sprite_file, S02_File(unit, main));
        if (!g_cast[cast].skill_sprite_file[0]) return;
        std::vector<Bytes> skills;
        for (int k = 0; k < 4; ++k) skills.push_back(Sheet_Set(Set_Frames(frame0, 40 + k), 40 + k));
        Put_Game_File(g_cast[cast].skill_sprite_file,
                      S02_File(unit, skills, cast == CAST_MANY_SKILLS ? SKILL_SETS : MAIN_SETS));
    }

    // The interface pictures every battle start loads: icons, cursor
    // strips, the menu and information panels.
    void Put_Interface() {
        const char* icons[] = {"arrow00", "strain", "strain01", "angry", "angry01", "00", "01",
                               "10",      "11",     "20",       "21",    "30",      "31", "40",
                               "41",      "50",     "51",       "60",    "61",      "80", "81",
                               "90",      "91",     "100_0",    "101_0", "09"};
        for (const char* name : icons)
            Put("bmp/menu/" + std::string(name) + ".spr", Spr_Filled(32, 32, 1, ICON_COLOUR));
        for (int k = 1; k <= 4; ++k)
            Put("bmp/menu/cursor0" + std::to_string(k) + ".spr",
                Spr_Filled(32, 32, 8, ICON_COLOUR));
        Put("bmp/menu/menu.spr", Spr_Filled(320, 128, 1, 0x1082));
        Put("bmp/menu/info00.spr", Spr_Filled(160, 128, 1, PANEL_COLOUR));
    }
    static constexpr uint16_t ICON_COLOUR = 0x0821;
    static constexpr uint16_t PANEL_COLOUR = 0x10A2;

    struct Member {
        int slot, cast;
    };
    void Use_Roster(const std::vector<Member>& members) {
        for (int slot = 0; slot < BATTLE_SLOTS; ++slot) g_battle_roster[slot] = {CAST_NONE, 0};
        for (const Member& m : members)
            g_battle_roster[m.slot] = {static_cast<uint16_t>(m.cast), 1};
    }

    // A sprite of the slot held by the test: eight frames of Set_Frames
    // (frame0, 0) in Sheet_Colour(0, i), with the masks given (body
    // pixels, each row ended odd, when none are given).
    void Install_Sprite(int slot, FrameSpec frame0, std::vector<uint8_t> mask = {}) {
        std::vector<FrameSpec> frames = Set_Frames(frame0, 0);
        long total = 0;
        for (const FrameSpec& f : frames) total += f.w * f.h;
        pixels_[slot].assign(static_cast<size_t>(total), 0);
        masks_[slot].assign(static_cast<size_t>(total), MASK_BODY);
        FighterSprite& s = g_fighter_sprites[slot];
        long at = 0;
        for (int i = 0; i < SET_FRAMES; ++i) {
            const FrameSpec& f = frames[i];
            s.frames[i] = {f.w, f.h, f.dx, f.dy};
            s.frame_pixels[i] = pixels_[slot].data() + at;
            s.frame_masks[i] = masks_[slot].data() + at;
            for (long p = 0; p < f.w * f.h; ++p) {
                pixels_[slot][at + p] = Sheet_Colour(0, i);
                uint8_t m = mask.empty() ? MASK_BODY : mask[p % mask.size()];
                masks_[slot][at + p] = (p % f.w == f.w - 1) ? 1 : m;
            }
            at += f.w * f.h;
        }
        s.pixels = pixels_[slot].data();
    }

    void Fill_Background(uint16_t colour) {
        for (long i = 0; i < BACK16_PIXELS; ++i) g_background16[i] = colour;
    }
    void Fill_Back(uint16_t colour) {
        for (long i = 0; i < BACK16_PIXELS; ++i) back_[i] = colour;
    }
    uint16_t Back(int x, int y) const { return back_[y * SCREEN_WIDTH + x]; }
    // Pixels of the back buffer equal to colour.
    long Count_Back(uint16_t colour) const {
        long n = 0;
        for (long i = 0; i < BACK16_PIXELS; ++i) n += back_[i] == colour;
        return n;
    }

    std::vector<uint8_t> tiles_, layers_, pool_;
    std::vector<uint16_t> pixels_[BATTLE_SLOTS];
    std::vector<uint8_t> masks_[BATTLE_SLOTS];
    uint16_t* back_ = nullptr;
};

}  // namespace battle_test
