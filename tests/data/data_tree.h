// The demo tree the data tests read: written once per test process by
// vorn-mkdata into a folder of its own, removed when the process ends, and
// the readers of its files by game path.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vorn_test {

struct DemoTree {
    std::string root;
    std::string log;  // what vorn-mkdata printed
    bool written = false;
};
const DemoTree& Demo_Tree();

// A test in the demo tree, made the working folder, as the game's.
class DemoTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Demo_Tree().written) << "vorn-mkdata failed; see " << Demo_Tree().log;
        s_root = Demo_Tree().root;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(s_root);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    inline static std::string s_root;
    std::filesystem::path previous_;
};

// A whole file through the game's resolver; empty when it is missing.
std::vector<uint8_t> Read_Bytes(const std::string& game_path);
// Little-endian fields of a file's bytes; 0 past the end.
uint32_t U32(const std::vector<uint8_t>& b, size_t at);
uint16_t U16(const std::vector<uint8_t>& b, size_t at);

}  // namespace vorn_test
