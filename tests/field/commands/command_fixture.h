// The field world with the machine's display and input open, for the
// commands that draw, present and wait for keys: the hero on a blank map,
// the packed canvas to read back, and helpers for speaker rows, portraits
// and presented-frame counts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "field/commands/dialogue.h"
#include "field/field_cursor.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "field/field_fixture.h"
#include "host/null/null_host.h"
#include "platform/display/screen.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "platform/util/strings.h"

namespace command_test {

constexpr int HERO_X = 2112;
constexpr int HERO_Y = 2128;

class CommandWorld : public field_test::FieldWorld {
  protected:
    void SetUp() override {
        FieldWorld::SetUp();
        // The display's own screen block replaces the fixture's.
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 8), 1);
        ASSERT_EQ(Init_Input(), 1);
        NpcSlot& hero = g_npc[HERO_SLOT];
        hero.x = hero.prev_x = HERO_X;
        hero.y = hero.prev_y = HERO_Y;
        g_cursor_on = 1;
        g_cast_path_count = g_cast_path_max = 0;
        std::memset(g_cast_paths, 0, sizeof g_cast_paths);
        std::memset(g_speaker_names, 0, sizeof g_speaker_names);
        std::memset(g_speaker_portraits, 0, sizeof g_speaker_portraits);
        for (int i = 0; i < BUTTON_POINTERS; ++i) {
            prompt_[i].assign(SHEET_FRAME_BYTES, static_cast<uint8_t>(PROMPT_BASE + i));
            g_button_images[i] = prompt_[i].data();
        }
        Copy_String("MAP\\Copper1.COL", g_pal_file, sizeof g_pal_file);
    }
    void TearDown() override {
        for (auto& image : g_button_images) image = nullptr;
        Close_Screen();
        Free_Screen_Block();
        FieldWorld::TearDown();
    }

    // A colour of the packed canvas in screen coordinates.
    static uint8_t Packed(int x, int y) { return g_canvas[y * SCREEN_WIDTH + x]; }
    // The bounding box of a colour in a rectangle of the packed canvas;
    // false when the colour is absent.
    struct Box {
        int left, top, right, bottom;
    };
    static bool Find(uint8_t colour, int x0, int y0, int x1, int y1, Box* box) {
        Box b{x1, y1, x0 - 1, y0 - 1};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Packed(x, y) == colour) {
                    if (x < b.left) b.left = x;
                    if (y < b.top) b.top = y;
                    if (x > b.right) b.right = x;
                    if (y > b.bottom) b.bottom = y;
                }
        *box = b;
        return b.right >= b.left;
    }
    // One input script of lines at delays from now (a new script replaces
    // the one before, so a scene's lines go in together).
    static void Script_Lines(const std::vector<std::pair<int, std::string>>& lines) {
        std::string text;
        for (const auto& [delay, line] : lines)
            text += "at " + std::to_string(host::null::run_ms() + delay) + " " + line + "\n";
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
        host::sleep_ms(1);
    }
    // The virtual time of a log line.
    static long Time_Of(const std::string& line) {
        size_t at = line.find("\"t\":");
        return at == std::string::npos ? -1 : std::stol(line.substr(at + 4));
    }
    static int Presents() { return host::null::frames_presented(); }
    // The log lines of one kind since the machine started.
    static std::vector<std::string> Events(const std::string& kind) {
        std::vector<std::string> out;
        const std::string tag = "\"ev\":\"" + kind + "\"";
        for (const std::string& line : host::null::log_lines())
            if (line.find(tag) != std::string::npos) out.push_back(line);
        return out;
    }

    // Speaker s of row v with a name (null: none) and a portrait file.
    void Speaker(int v, int s, const char* name, const char* portrait) {
        names_.emplace_back(name ? name : "");
        g_speaker_names[v][s] = name ? names_.back().c_str() : nullptr;
        if (portrait) {
            portraits_.emplace_back(portrait, portrait + std::strlen(portrait) + 1);
            g_speaker_portraits[v][s] = portraits_.back().data();
        }
    }
    // A portrait file of bytes bytes in one colour, with a transparent
    // (colour 0) column at x 10.
    void Write_Portrait(const char* path, size_t bytes, uint8_t colour) {
        std::vector<uint8_t> picture(bytes, colour);
        for (size_t i = 10; i < bytes; i += PORTRAIT_WIDTH) picture[i] = 0;
        Make_Parent(path);
        ASSERT_EQ(Write_File(path, picture.data(), static_cast<long>(picture.size())), 1);
    }

    static constexpr uint8_t PROMPT_BASE = 100;

  private:
    std::vector<uint8_t> prompt_[BUTTON_POINTERS];
    // The texts the tables point into; a deque keeps them in place.
    std::deque<std::string> names_;
    std::deque<std::vector<char>> portraits_;
};

}  // namespace command_test
