// A field world for tests: the three large buffers, a canvas, a scratch
// folder as the working directory, and helpers that write map, tile and
// sprite files into it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "field/game_state.h"
#include "host/host.h"
#include "host/null/null_host.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "platform/images/pcx.h"
#include "platform/input/input.h"

namespace field_test {

// The world variables as the program starts them, so that no test sees
// what an earlier one in the same process left.
inline void Clear_World_Variables() {
    std::memset(g_story, 0, sizeof g_story);
    std::memset(g_flag, 0, sizeof g_flag);
    std::memset(g_items, 0, sizeof g_items);
    std::memset(g_friend, 0, sizeof g_friend);
    std::memset(g_chmon, 0, sizeof g_chmon);
    std::memset(g_party, 0, sizeof g_party);
    std::memset(g_mon, 0, sizeof g_mon);
    g_sel = g_talk_dir = 0;
    g_village = g_map_no = g_war = 0;
    g_money = g_game_loaded = g_in_camp = g_camp_allowed = 0;
    g_field_run = 0;
    g_bat = 0;
}

class FieldWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        host::null::Config config;
        config.keep_log = Keep_Log();
        host::null::reset(config);
        ASSERT_EQ(Init_Input(), 1);
        g_next_frame_time = 0;  // the clock starts again with each test
        tiles_.assign(TILE_BANK_SIZE, 0);
        layers_.assign(LAYER_BUF_SIZE, 0);
        pool_.assign(SPRITE_POOL_SIZE, 0);
        block_.assign(SCREEN_BLOCK_SIZE, 0);
        g_tile_bank = tiles_.data();
        g_layer_buf = layers_.data();
        g_sprite_pool_base = g_sprite_pool = pool_.data();
        g_screen_block = block_.data();
        g_canvas = g_screen_block + CANVAS_OFFSET;
        g_canvas_pitch = CANVAS_PITCH;
        Set_Layer_Pointers();
        std::memset(g_npc, 0, sizeof g_npc);
        std::memset(g_sprite_frames, 0, sizeof g_sprite_frames);
        Clear_World_Variables();
        g_frame_count = 0;
        g_hero_visible = 1;
        old_dir_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("vorn-field-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }

    void TearDown() override {
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
        g_screen_block = g_canvas = nullptr;
        g_tile_bank = g_layer_buf = g_sprite_pool = g_sprite_pool_base = nullptr;
        for (auto& layer : g_layers) layer = nullptr;
    }

    // Whether the machine keeps its log lines for the test to read.
    virtual bool Keep_Log() const { return true; }

    // Fills tile n of the bank with one colour.
    static void Fill_Tile(int n, uint8_t colour) {
        std::memset(g_tile_bank + n * TILE_BYTES, colour, TILE_BYTES);
    }
    static uint8_t Canvas(int x, int y) { return g_canvas[y * CANVAS_PITCH + x]; }
    // The colour of a screen pixel of the last drawn frame (view origin applied).
    static uint8_t Screen(int x, int y) { return Canvas(x + g_view_x, y + g_view_y); }
    // A sprite file of chunks in which every frame of chunk c is filled with
    // colour base + c.
    static void Write_Sprite_File(const char* path, int chunks, uint8_t base) {
        std::vector<uint8_t> bytes(static_cast<size_t>(chunks) * SPRITE_CHUNK_BYTES);
        for (int c = 0; c < chunks; ++c)
            std::memset(bytes.data() + static_cast<size_t>(c) * SPRITE_CHUNK_BYTES, base + c,
                        SPRITE_CHUNK_BYTES);
        Make_Parent(path);
        ASSERT_EQ(Write_File(path, bytes.data(), static_cast<long>(bytes.size())), 1);
    }
    // A picture 'width' bytes wide holding 'bytes' as a PCX file.
    static void Write_Pcx(const char* path, const std::vector<uint8_t>& bytes, int width) {
        std::vector<uint8_t> palette(1024, 0);
        Make_Parent(path);
        ASSERT_EQ(Save_Pcx(path, width, static_cast<int>(bytes.size()) / width, bytes.data(),
                           palette.data()),
                  1);
    }
    static void Make_Parent(const char* path) {
        std::string p(path);
        for (char& c : p)
            if (c == '\\') c = '/';
        auto parent = std::filesystem::path(p).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent);
    }

    // Script lines that run at once: each line's time is now.
    static void Script(const std::string& lines) { Script_Later(0, lines); }
    // The same, delay virtual milliseconds from now.
    static void Script_Later(uint32_t delay, const std::string& lines) {
        std::string text;
        size_t start = 0;
        while (start < lines.size()) {
            size_t end = lines.find('\n', start);
            if (end == std::string::npos) end = lines.size();
            text += "at " + std::to_string(host::null::run_ms() + delay) + " " +
                    lines.substr(start, end - start) + "\n";
            start = end + 1;
        }
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
        host::sleep_ms(1);  // the lines take effect
    }

  private:
    std::vector<uint8_t> tiles_, layers_, pool_, block_;
    std::filesystem::path old_dir_, dir_;
};

}  // namespace field_test
