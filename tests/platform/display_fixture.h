// A working folder of its own and a fresh null machine with the display
// open, for the display, palette and present tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/null/null_host.h"

class NullMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/vorn-display-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
        host::null::Config config;
        config.keep_log = true;
        Configure(config);
        host::null::reset(config);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    // Faults a test injects before the machine starts.
    virtual void Configure(host::null::Config& config) {}

    void Put(const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // The log lines of one kind.
    std::vector<std::string> Events(const std::string& kind) const {
        std::vector<std::string> out;
        const std::string tag = "\"ev\":\"" + kind + "\"";
        for (const std::string& line : host::null::log_lines())
            if (line.find(tag) != std::string::npos) out.push_back(line);
        return out;
    }
    // The virtual time of a log line.
    static long Time_Of(const std::string& line) {
        size_t at = line.find("\"t\":");
        return at == std::string::npos ? -1 : std::stol(line.substr(at + 4));
    }

    std::filesystem::path root_;
    std::filesystem::path previous_;
};
