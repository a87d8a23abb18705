// A region's layer files, read from a freshly written demo tree, and the
// cell readers over them: what the map-walk tests of the regions share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorn_test {

class DemoLayers {
  public:
    ~DemoLayers();
    // Writes the demo tree into dir and reads each layer file from it; false
    // when there is no vorn-mkdata. A file that does not load fails the test.
    bool Load(const std::string& dir, const char* const* files, int count);
    // The cell of a layer of map m; beyond the map's edges every cell is a
    // wall and holds nothing else.
    int Cell(int layer, int m, int c, int r);

  private:
    std::vector<std::vector<uint8_t>> buffers_;
};

}  // namespace vorn_test
