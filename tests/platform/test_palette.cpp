/*
 * Loads, fades and blackens palettes, then compares the display's current entries and the recorded
 * palette events with values worked out here. Col_File makes the input, Shown reads one entry
 * back, and Palette_Hash identifies a whole palette inside an event, which is how intermediate
 * fade steps are checked after they have passed. The first FIXED_ENTRIES colours must survive
 * every change, so most tests end with Expect_Fixed_Entries. Apart from the last test, the display
 * must be in 8 bits before a palette is touched, which Open_8_Bits arranges.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "display_fixture.h"
#include "platform/display/palette.h"
#include "platform/display/screen.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

// A .COL file whose entry i is (r(i), g(i), b(i)).
std::vector<uint8_t> Col_File(const std::function<uint8_t(int, int)>& channel, int entries = 256) {
    // Three bytes per entry and no header: 256 entries give 768 bytes, and a smaller count gives a
    // file that ends early.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < entries; ++i)
        for (int c = 0; c < 3; ++c) bytes.push_back(channel(i, c));
    return bytes;
}

// The channels follow different rules so that a swapped channel or a shifted index shows up: entry
// 100 is (100, 155, 49).
uint8_t Ramp(int i, int c) {
    return static_cast<uint8_t>(c == 0 ? i : c == 1 ? 255 - i : i ^ 0x55);
}

// The colours the display holds now, entry by entry.
PaletteEntry Shown(int i) {
    // The display keeps four bytes per entry, red, green, blue and flags.
    const uint8_t* e = host::null::palette_entries() + 4 * i;
    return {e[0], e[1], e[2], e[3]};
}

void Expect_Fixed_Entries() {
    for (int i = 0; i < FIXED_ENTRIES; ++i) {
        EXPECT_EQ(Shown(i).red, g_fixed_colours[i].red) << i;
        EXPECT_EQ(Shown(i).green, g_fixed_colours[i].green) << i;
        EXPECT_EQ(Shown(i).blue, g_fixed_colours[i].blue) << i;
    }
}

// The palette hash the display double records for 256 red, green, blue.
std::string Palette_Hash(const std::vector<PaletteEntry>& entries) {
    // This is 64-bit FNV-1a: xor with the byte first, then multiply. The order of entries and
    // channels matters, and the flags are left out, so two palettes that differ only in flags hash
    // alike.
    uint64_t h = 0xcbf29ce484222325ull;
    for (const PaletteEntry& e : entries)
        for (uint8_t b : {e.red, e.green, e.blue}) {
            h ^= b;
            h *= 0x100000001b3ull;
        }
    char text[20];
    // Zero padding keeps the text at 16 digits, so a hash with leading zeros still matches when
    // searched for in an event line.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

class PaletteTest : public NullMachineTest {
  protected:
    // The display in 8 bits, as after start-up.
    void Open_8_Bits() {
        ASSERT_TRUE(host::display_open());
        g_dd = 1;
        ASSERT_EQ(Set_Video_Mode(640, 480, 8), 0);
    }
    // Messages for the plain fades to pump: one is taken per step.
    void Post_Idle_Messages(int n) {
        for (int i = 0; i < n; ++i) host::post_message(host::MSG_KEYDOWN, host::VK_TAB, 0);
    }
    // Pumps that found no message are recorded too, with "none", and are taken off here. The
    // result is the number of messages really taken, provided enough were posted beforehand.
    int Pumped() { return static_cast<int>(Events("pump").size()) - Empty_Looks(); }
    int Empty_Looks() {
        int n = 0;
        for (const std::string& line : Events("pump"))
            if (line.find("\"none\"") != std::string::npos) ++n;
        return n;
    }
};

}  // namespace

TEST_F(PaletteTest, SwitchTo8BitsShowsTheStartPaletteWithTheFixedEntries) {
    // Written before the switch, because the change to 8 bits is what loads the start palette.
    Put("Map/Elam0.col", Col_File(Ramp));
    Open_8_Bits();
    EXPECT_EQ(g_dd_palette, 1);
    Expect_Fixed_Entries();
    for (int i = FIXED_ENTRIES; i < 256; ++i) {
        EXPECT_EQ(Shown(i).red, Ramp(i, 0)) << i;
        EXPECT_EQ(Shown(i).green, Ramp(i, 1)) << i;
        EXPECT_EQ(Shown(i).blue, Ramp(i, 2)) << i;
        EXPECT_EQ(Shown(i).flags, 0) << i;
    }
}

TEST_F(PaletteTest, MissingStartPaletteStillLeavesAPaletteObject) {
    Open_8_Bits();
    EXPECT_EQ(g_dd_palette, 1);
    Expect_Fixed_Entries();
    // Later palette changes find the object instead of ending the program.
    Put("Status/Title.COL", Col_File([](int, int) { return uint8_t{200}; }));
    EXPECT_EQ(Load_Palette("Status\\Title.COL"), 1);
    EXPECT_EQ(Shown(100).red, 200);
    Black_Palette();
    EXPECT_EQ(Shown(100).red, 0);
    Expect_Fixed_Entries();
}

TEST_F(PaletteTest, LoadPaletteShortAndMissingFiles) {
    Open_8_Bits();
    // A file covering 100 entries: the others come out black.
    Put("Map/Short.COL", Col_File([](int, int) { return uint8_t{77}; }, 100));
    // The path differs from the file on disk in case and separator, and is still found.
    EXPECT_EQ(Load_Palette("map\\short.col"), 1);
    // 100 entries are 300 bytes, so entry 99 is the last one with data and entry 100 the first
    // without.
    EXPECT_EQ(Shown(99).green, 77);
    EXPECT_EQ(Shown(100).green, 0);
    EXPECT_EQ(Shown(255).blue, 0);
    Expect_Fixed_Entries();
    // A missing file changes nothing and says nothing.
    size_t palettes = Events("palette").size();
    EXPECT_EQ(Load_Palette("Map\\None.COL"), 0);
    EXPECT_EQ(Events("palette").size(), palettes);
    // The program's own copy also still holds the colours of the short file loaded before.
    EXPECT_EQ(g_palette[99].green, 77);
    EXPECT_TRUE(Events("box").empty());
}

TEST_F(PaletteTest, FadesStepExactlyAndPumpOnlyWhenPlain) {
    // Channels chosen to show the truncation of each formula.
    auto channel = [](int i, int c) {
        // Red 203 at 2 percent is 4.06 and shows as 4; blue 101 at 50 percent is 50.5 and shows as
        // 50. Blue is the same in every entry, which lets the night case below use the single
        // precomputed value 70.
        return static_cast<uint8_t>(c == 0 ? 203 : c == 1 ? i : 101);
    };
    Put("Map/Fade.COL", Col_File(channel));
    struct Case {
        const char* name;
        void (*fade)(const char*);
        // Both schedules run from 0 to 100 percent inclusive: 51 steps of 2, or 101 steps of 1.
        int steps;
        int percent_step;
        bool pumps;
        std::function<PaletteEntry(PaletteEntry)> source;  // the colours faded toward
    } cases[] = {
        {"plain", Fade_In_Palette, 51, 2, true, [](PaletteEntry e) { return e; }},
        {"night", Fade_In_Palette_Night, 101, 1, false,
         [](PaletteEntry e) {
             // red and green a quarter, blue times 0.7 truncated (101 -> 70)
             return PaletteEntry{static_cast<uint8_t>(e.red >> 2),
                                 static_cast<uint8_t>(e.green >> 2),
                                 static_cast<uint8_t>(e.blue == 101 ? 70 : 0), 0};
         }},
        {"grey", Fade_In_Palette_Grey, 101, 1, false,
         [](PaletteEntry e) {
             // The sum is made in int, so it cannot wrap at 255: entry 10 gives (203 + 10 + 101) /
             // 3 = 104.
             uint8_t grey = static_cast<uint8_t>((e.red + e.green + e.blue) / 3);
             return PaletteEntry{grey, grey, grey, 0};
         }},
    };
    Open_8_Bits();
    for (const Case& c : cases) {
        // Each fade starts from a reset host, so the display is opened and the mode set again. The
        // event counts are taken only after this. g_dd still holds the 1 from Open_8_Bits.
        host::null::reset(host::null::config());
        ASSERT_TRUE(host::display_open());
        ASSERT_EQ(Set_Video_Mode(640, 480, 8), 0);
        size_t before = Events("palette").size();
        // More messages than the longest fade has steps, so the count of messages taken is limited
        // by the fade and not by the queue.
        Post_Idle_Messages(120);
        int pumped_before = Pumped();
        c.fade("Map\\Fade.COL");

        std::vector<std::string> palettes = Events("palette");
        ASSERT_EQ(palettes.size() - before, static_cast<size_t>(c.steps)) << c.name;
        EXPECT_EQ(Pumped() - pumped_before, c.pumps ? c.steps : 0) << c.name;
        // Every step shows the source times its percentage, truncated, with
        // entries 0-9 fixed.
        for (int step = 0; step < c.steps; ++step) {
            int percent = step * c.percent_step;
            std::vector<PaletteEntry> expected(256);
            for (int i = 0; i < 256; ++i) {
                // The source colour is converted first and scaled afterwards. Both stages
                // truncate, so swapping them would give different values.
                PaletteEntry s = c.source({channel(i, 0), channel(i, 1), channel(i, 2), 0});
                expected[i] = {static_cast<uint8_t>(s.red * percent / 100),
                               static_cast<uint8_t>(s.green * percent / 100),
                               static_cast<uint8_t>(s.blue * percent / 100), 0};
            }
            // Put in after the scaling, because the fixed colours stay at full strength even at 0
            // percent.
            for (int i = 0; i < FIXED_ENTRIES; ++i) expected[i] = g_fixed_colours[i];
            // Matching by position checks the order of the steps as well as their colours.
            EXPECT_NE(palettes[before + step].find(Palette_Hash(expected)), std::string::npos)
                << c.name << " step " << step;
        }
        Expect_Fixed_Entries();
    }
}

TEST_F(PaletteTest, FadeOutReachesExactBlackAndKeepsTheInterfaceColours) {
    Put("Map/Out.COL",
        Col_File([](int i, int c) { return static_cast<uint8_t>(c == 1 ? 0 : 255); }));
    Open_8_Bits();
    ASSERT_EQ(Load_Palette("Map\\Out.COL"), 1);
    size_t before = Events("palette").size();
    // The 51 steps need 51 messages; 60 leaves some over, so an extra pump would be noticed.
    Post_Idle_Messages(60);
    int pumped_before = Pumped();
    Fade_Out_Palette();
    EXPECT_EQ(Events("palette").size() - before, 51u);
    EXPECT_EQ(Pumped() - pumped_before, 51);
    for (int i = FIXED_ENTRIES; i < 256; ++i) {
        EXPECT_EQ(Shown(i).red, 0);
        EXPECT_EQ(Shown(i).green, 0);
        EXPECT_EQ(Shown(i).blue, 0);
    }
    Expect_Fixed_Entries();
}

TEST_F(PaletteTest, FadeInOfAMissingFileShowsTheBoxAndChangesNothing) {
    Open_8_Bits();
    size_t palettes = Events("palette").size();
    // Two different fades are given the missing file, so one box from each is expected.
    Fade_In_Palette("Map\\Gone.COL");
    Fade_In_Palette_Grey("Map\\Gone.COL");
    std::vector<std::string> boxes = Events("box");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(vorn_test::json_field(boxes[0], "caption"), "pal file not");
    EXPECT_EQ(vorn_test::json_field(boxes[0], "text"), "Map\\Gone.COL");
    EXPECT_EQ(Events("palette").size(), palettes);
}

TEST_F(PaletteTest, GreyPaletteAndItsPause) {
    Put("Map/Grey.COL", Col_File([](int, int c) {
            return static_cast<uint8_t>(c == 0 ? 10 : c == 1 ? 20 : 40);
        }));
    Open_8_Bits();
    ASSERT_EQ(Load_Palette("Map\\Grey.COL"), 1);
    uint32_t start = host::ticks_ms();
    Grey_Palette();
    EXPECT_GE(host::ticks_ms() - start, 1000u);
    // 70 / 3 is 23.33, truncated to 23.
    EXPECT_EQ(Shown(50).red, 23);  // (10 + 20 + 40) / 3
    EXPECT_EQ(Shown(50).green, 23);
    EXPECT_EQ(Shown(50).blue, 23);
    Expect_Fixed_Entries();
}

TEST_F(PaletteTest, SetPalWithoutAPaletteObjectEndsTheProgramWithCodeOne) {
    ASSERT_TRUE(host::display_open());
    g_dd = 1;
    // A 16-bit mode makes no palette object, which is the state Set_Pal is to be tried in.
    ASSERT_EQ(Set_Video_Mode(640, 480, 16), 0);
    EXPECT_EQ(g_dd_palette, 0);
    // The call runs in a child process, so its exit does not end the test run.
    EXPECT_EXIT(Set_Pal(), ::testing::ExitedWithCode(1), "");
}
