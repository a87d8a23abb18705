// The SDL tests run on SDL's dummy video and audio drivers, each in a fresh
// temporary working directory (the host resolves game paths from there).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/sdl/sdl_host.h"

// Brings the SDL host up before each test and takes it down afterwards, with the process moved
// into a scratch directory in between. The put helpers append little-endian fields to a byte
// vector, which write_file stores as a test's media file. The two message helpers drain the host's
// queue, so messages of other kinds are lost to later checks.
class SdlHostTest : public ::testing::Test {
  public:
    static void put16(std::vector<uint8_t>& b, uint32_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
    // Low half first: 0x01020304 is appended as 04 03 02 01.
    static void put32(std::vector<uint8_t>& b, uint32_t v) {
        put16(b, v & 0xFFFF);
        put16(b, v >> 16);
    }
    // The tag needs at least four characters; no terminator is written.
    static void put_tag(std::vector<uint8_t>& b, const char* tag) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
    }

  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char tmpl[] = "/tmp/vorn-sdl-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_old = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
        ASSERT_TRUE(host::sdl::start());
    }
    void TearDown() override {
        host::sdl::shutdown();
        std::filesystem::current_path(m_old);
        std::filesystem::remove_all(m_dir);
    }

    // Takes messages until one of the kind arrives or ms pass (real time).
    static bool wait_for_message(uint32_t kind, uint32_t ms, host::Message* got = nullptr) {
        uint32_t end = host::ticks_ms() + ms;
        host::Message m{};
        // The signed difference survives the tick counter's wrap: end 5 against ticks 0xFFFFFFFB
        // still leaves 10 ms.
        while (int32_t(end - host::ticks_ms()) > 0) {
            if (host::peek_message(&m)) {
                // Called only after a successful peek, since get_message would wait on an empty
                // queue past the deadline.
                host::get_message(&m);
                if (m.kind == kind) {
                    if (got != nullptr) *got = m;
                    return true;
                }
            } else {
                host::sleep_ms(5);
            }
        }
        return false;
    }

    // The messages of one kind that arrive within ms.
    static int count_messages(uint32_t kind, uint32_t ms) {
        int n = 0;
        uint32_t end = host::ticks_ms() + ms;
        host::Message m{};
        // No early exit: the full ms always passes, so surplus messages are counted too.
        while (int32_t(end - host::ticks_ms()) > 0) {
            if (host::peek_message(&m)) {
                host::get_message(&m);
                if (m.kind == kind) ++n;
            } else {
                host::sleep_ms(5);
            }
        }
        return n;
    }

    static void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_old;
};
