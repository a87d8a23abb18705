// The field world on the null machine with the disc open and helpers for
// the closing screens' 16-bit pictures.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/commands/command_fixture.h"
#include "platform/cd/cd.h"
#include "platform/files/files.h"
#include "support/headless.h"

namespace closing_test {

class ClosingWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        ASSERT_EQ(Cd_Open(), 0u);
        g_field_run = 1;
    }
    // A full-screen 16-bit picture file of one RGB 565 colour.
    static void Write_Screen16(const char* path, uint16_t colour) {
        std::vector<uint8_t> bytes = {0, 0, 0, 0, 0, 0, 0x80, 0x02, 0xE0, 0x01, 0, 0};
        for (int i = 0; i < 640 * 480; ++i) {
            bytes.push_back(static_cast<uint8_t>(colour & 0xFF));
            bytes.push_back(static_cast<uint8_t>(colour >> 8));
        }
        Make_Parent(path);
        ASSERT_EQ(Write_File(path, bytes.data(), static_cast<long>(bytes.size())), 1);
    }
    static void Write_Bytes(const char* path, const std::string& bytes) {
        Make_Parent(path);
        ASSERT_EQ(Write_File(path, bytes.data(), static_cast<long>(bytes.size())), 1);
    }
    // A disc track's file of that length: a slow mono 8-bit wave keeps it
    // small.
    static void Write_Track(const char* path, uint32_t ms) {
        constexpr uint32_t RATE = 1000;
        uint32_t bytes = RATE * ms / 1000;
        std::string w = "RIFF";
        auto put32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) w += static_cast<char>(v >> (8 * i));
        };
        auto put16 = [&](uint16_t v) {
            w += static_cast<char>(v & 0xFF);
            w += static_cast<char>(v >> 8);
        };
        put32(36 + bytes);
        w += "WAVEfmt ";
        put32(16);
        put16(1);
        put16(1);
        put32(RATE);
        put32(RATE);
        put16(1);
        put16(8);
        w += "data";
        put32(bytes);
        w.append(bytes, static_cast<char>(0x80));
        Write_Bytes(path, w);
    }
    // The paths asked of the file_open events, in order, that contain text.
    static std::vector<std::string> Opened(const std::string& text) {
        std::vector<std::string> out;
        for (const std::string& line : Events("file_open")) {
            std::string path = vorn_test::json_field(line, "path");
            if (path.find(text) != std::string::npos) out.push_back(path);
        }
        return out;
    }
    // The first log line of a kind (containing text) at or after a time;
    // -1 when there is none.
    static long First_At(const std::string& kind, long after, const std::string& text = "") {
        for (const std::string& line : Events(kind))
            if (Time_Of(line) >= after && line.find(text) != std::string::npos)
                return Time_Of(line);
        return -1;
    }
};

}  // namespace closing_test
