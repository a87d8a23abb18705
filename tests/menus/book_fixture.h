// A null machine with the 8-bit screen, the input devices and a tile bank,
// the world variables the status book reads cleared, and input scripts
// given as times from now.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "battle/cast_table.h"
#include "field/game_state.h"
#include "host/host.h"
#include "host/null/null_host.h"
#include "menus/items.h"
#include "menus/status_book.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/display_fixture.h"
#include "platform/input/input.h"

class BookTest : public NullMachineTest {
  protected:
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 8), 1);
        ASSERT_EQ(Init_Input(), 1);
        g_view_x = g_view_y = 0;
        // The clock starts again with the machine; so does the frame pacing.
        g_next_frame_time = 0;
        tiles_.assign(TILE_BANK_SIZE, 0);
        g_tile_bank = tiles_.data();
        std::memset(g_cast, 0, sizeof g_cast);
        for (InvEntry& e : g_inventory) e.count = 0;
        std::memset(g_story, 0, sizeof g_story);
        std::memset(g_friend, 0, sizeof g_friend);
        std::memset(g_party, 0, sizeof g_party);
        std::memset(g_mon, 0, sizeof g_mon);
        g_status_member = 0;
        Read_Mouse();
        Read_Keyboard();
    }
    void TearDown() override {
        g_tile_bank = nullptr;
        Close_Screen();
        Free_Screen_Block();
        NullMachineTest::TearDown();
    }
    // Script lines at times from now.
    static void Script(const std::vector<std::pair<int, std::string>>& lines) {
        std::string text;
        uint32_t now = host::null::run_ms();
        for (const auto& [t, action] : lines)
            text += "at " + std::to_string(now + t) + " " + action + "\n";
        Load(text);
    }
    static void Load(const std::string& text) {
        host::null::ScriptError error;
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
    }
    // The mouse back at the middle of the screen, every button up.
    static void Rest() {
        Script({{0, "mouse move 320 240"}});
        host::sleep_ms(5);
        Read_Mouse();
        Read_Keyboard();
    }
    // The file names (without their folder) of the files asked for so far,
    // in order, of those that hold the text.
    std::vector<std::string> Opened(const std::string& part) const {
        std::vector<std::string> out;
        for (const std::string& line : Events("file_open")) {
            size_t at = line.find("\"path\":\"");
            if (at == std::string::npos) continue;
            std::string path = line.substr(at + 8, line.find('"', at + 8) - at - 8);
            path = path.substr(path.find_last_of('\\') + 1);
            if (path.find(part) != std::string::npos) out.push_back(path);
        }
        return out;
    }
    static uint8_t Canvas(int x, int y) { return g_canvas[y * g_canvas_pitch + x]; }

    std::vector<uint8_t> tiles_;
};
