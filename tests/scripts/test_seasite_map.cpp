// Seasite's maps as the demo data builds them, walked along the ways the
// story takes through the wilderness: every leg from where an exit puts the
// hero to the next exit of the story's way, and the whole walk after each
// encounter list is set stays under the 30 steps of the shortest count, so
// that the story's way through the wilderness never needs a random battle.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "platform/images/pcx.h"
#include "support/headless.h"

namespace {

constexpr int SHORTEST_COUNT = 30;

struct Leg {
    const char* layers;  // the layer file the hero is on
    int c, r;            // where the previous exit put him
    int exit;            // the event of the next exit on the way
};

struct Walk {
    const char* what;
    std::vector<Leg> legs;  // from where the list was set to where it changes
};

const Walk WALKS[] = {
    {"from Copper into the town (step 15)",
     {{"Map\\sw-1.MA2", 17, 50, 249}, {"Map\\sw-4.MA2", 106, 39, 237}}},
    {"out of the town to the sanctuary's approach (steps 18, 19)",
     {{"Map\\sw-4.MA2", 28, 225, 241},
      {"Map\\sw-1.MA2", 69, 232, 242},
      {"Map\\sw-2.MA2", 23, 52, 136},
      {"MAP\\don0.MA2", 13, 202, 232}}},
    {"the approach into the sanctuary (step 19)", {{"MAP\\dony.MA2", 21, 160, 234}}},
    {"the other way into the sanctuary", {{"MAP\\dony.MA2", 107, 134, 233}}},
    {"out of the town toward Laconia (step 20)",
     {{"Map\\sw-4.MA2", 28, 225, 240}, {"Map\\sw-3.MA2", 25, 36, 239}}},
    {"from Laconia into the town",
     {{"Map\\sw-3.MA2", 110, 229, 249}, {"Map\\sw-4.MA2", 106, 39, 237}}},
    {"back to Copper (step 24)",
     {{"Map\\sw-4.MA2", 28, 225, 241},
      {"Map\\sw-1.MA2", 69, 232, 249},
      {"Map\\sw-4.MA2", 106, 39, 241}}},
};

const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

class SeasiteMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = work_ / "data";
        if (!vorn_test::make_demo_data(data_)) GTEST_SKIP() << "no vorn-mkdata";
    }
    void TearDown() override { g_layer_buf = nullptr; }

    const std::vector<uint8_t>& Layers(const std::string& file) {
        std::vector<uint8_t>& buffer = buffers_[file];
        if (buffer.empty()) {
            const auto back = std::filesystem::current_path();
            std::filesystem::current_path(data_);
            buffer.assign(LAYER_BUF_SIZE, 0);
            uint8_t palette[PCX_PALETTE_SIZE];
            EXPECT_EQ(Load_Pcx(file.c_str(), buffer.data(), buffer.size(), palette), 1) << file;
            std::filesystem::current_path(back);
        }
        return buffer;
    }

    // The fewest steps from the cell onto a cell of the exit, stepping on no
    // other trigger on the way; -1 when it cannot be reached.
    int Steps_To_Exit(const Leg& leg) {
        g_layer_buf = const_cast<uint8_t*>(Layers(leg.layers).data());
        Set_Layer_Pointers();
        std::vector<int> distance(MAP_COLUMNS * MAP_ROWS, -1);
        std::deque<std::pair<int, int>> todo{{leg.c, leg.r}};
        distance[leg.r * MAP_COLUMNS + leg.c] = 0;
        while (!todo.empty()) {
            const auto [c, r] = todo.front();
            todo.pop_front();
            for (const auto& s : STEP) {
                const int nc = c + s[0], nr = r + s[1];
                if (nc < 0 || nr < 0 || nc >= MAP_COLUMNS || nr >= MAP_ROWS) continue;
                if (Get_Layer_At(WALL, nc, nr) || distance[nr * MAP_COLUMNS + nc] >= 0) continue;
                const int steps = distance[r * MAP_COLUMNS + c] + 1;
                const int e = Get_Layer_At(EVENT, nc, nr);
                if (e == leg.exit) return steps;
                if (e) continue;
                distance[nr * MAP_COLUMNS + nc] = steps;
                todo.push_back({nc, nr});
            }
        }
        return -1;
    }

    vorn_test::TempDir work_;
    std::string data_;
    std::map<std::string, std::vector<uint8_t>> buffers_;
};

TEST_F(SeasiteMaps, TheStorysWaysThroughTheWildernessStayShort) {
    for (const Walk& walk : WALKS) {
        int total = 0;
        for (const Leg& leg : walk.legs) {
            const int steps = Steps_To_Exit(leg);
            ASSERT_GE(steps, 0) << walk.what << ": exit " << leg.exit << " out of reach from "
                                << leg.c << ", " << leg.r << " on " << leg.layers;
            total += steps;
        }
        EXPECT_LT(total, SHORTEST_COUNT) << walk.what;
    }
}

}  // namespace
