/*
 * Loads the layer pictures of several maps into buffers the object owns, then reads single cells
 * through the game's own global layer pointers. Load comes first, since Cell indexes the buffers
 * it fills.
 */
#include "support/demo_layers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "platform/images/pcx.h"
#include "support/headless.h"

namespace vorn_test {

// The global may still point into buffers_, which are freed right after this.
DemoLayers::~DemoLayers() { g_layer_buf = nullptr; }

bool DemoLayers::Load(const std::string& dir, const char* const* files, int count) {
    if (!make_demo_data(dir)) return false;
    // Game paths resolve against the working directory.
    const auto back = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    uint8_t palette[PCX_PALETTE_SIZE];
    buffers_.assign(count, std::vector<uint8_t>(LAYER_BUF_SIZE, 0));
    for (int m = 0; m < count; ++m)
        EXPECT_EQ(Load_Pcx(files[m], buffers_[m].data(), buffers_[m].size(), palette), 1)
            << files[m];
    std::filesystem::current_path(back);
    return true;
}

int DemoLayers::Cell(int layer, int m, int c, int r) {
    if (c < 0 || r < 0 || c >= MAP_COLUMNS || r >= MAP_ROWS) return layer == WALL ? 1 : 0;
    // Get_Layer_At is not told the map, so the globals are re-aimed when it changes.
    if (g_layer_buf != buffers_[m].data()) {
        g_layer_buf = buffers_[m].data();
        Set_Layer_Pointers();
    }
    return Get_Layer_At(layer, c, r);
}

}  // namespace vorn_test
