/*
 * Tests of the 16-bit drawing calls, the fades and the frame presenting, run on the null machine
 * once in RGB 565 and once in 555. SetUp starts the machine, opens a 640 x 480 screen and keeps
 * the back buffer pointer; tests draw into that buffer and read it back with At. Colours are built
 * and split with the channel shifts and masks that are in force once the screen is open, so one
 * set of expected values serves both formats, apart from green's range. The later tests go through
 * Present_Frame16 and check the shown frame, the frame rate target and message pumping. Convolve
 * is plain arithmetic and needs no screen.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display_fixture.h"
#include "host/convert.h"
#include "platform/display/draw16.h"
#include "platform/display/draw16_fade.h"
#include "platform/display/frame_rate.h"
#include "platform/display/screen.h"
#include "shell/shell.h"

namespace {

// A 16-bit screen on the null machine, in RGB 565 or (the parameter) 555.
class Draw16Test : public NullMachineTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The base SetUp calls this just before it resets the machine, so whatever a test wants to
    // inject must already be in the members by then.
    void Configure(host::null::Config& config) override {
        config.rgb555 = GetParam();
        config.fail_lock = fail_lock_;
    }
    // The order matters: the base class resets the machine, Init_Screen then opens the display on
    // it, and only after that are the format globals and the back buffer usable.
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 16), 1);
        ASSERT_EQ(g_rgb555, GetParam() ? 1 : 0);
        back_ = Back_Buffer16();
        ASSERT_NE(back_, nullptr);
    }
    // A pixel from channel values at their own widths.
    static uint16_t Px(int r, int g, int b) {
        // Each value must fit its channel, since nothing is masked and an excess bit would spill
        // into the next one. Px(1, 1, 1) is 0x0821 in 565 and 0x0421 in 555.
        return static_cast<uint16_t>(r << g_red_shift | g << g_green_shift | b);
    }
    static int R(uint16_t p) { return (p & g_red_mask) >> g_red_shift; }
    static int G(uint16_t p) { return (p & g_green_mask) >> g_green_shift; }
    static int B(uint16_t p) { return p & g_blue_mask; }
    // Unchecked, with rows packed at 640 pixels. An x of 640 is therefore column 0 of the next
    // row, which is what the clipping tests look for.
    uint16_t& At(int x, int y) { return back_[y * 640 + x]; }
    void Fill(uint16_t v) {
        for (int i = 0; i < 640 * 480; ++i) back_[i] = v;
    }
    // Green has six bits in 565 and five in 555; red and blue have five in both.
    int green_max() const { return GetParam() ? 31 : 63; }

    uint16_t* back_ = nullptr;
    host::null::FaultRun fail_lock_;
};

class LostFrame16Test : public Draw16Test {
  protected:
    // Set in the constructor because SetUp hands it to the machine's configuration; a value
    // assigned in a test body would come too late.
    LostFrame16Test() { fail_lock_ = {1, 1}; }
};

std::string Format_Name(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Rgb555" : "Rgb565";
}

}  // namespace

// The parameter is the rgb555 flag, so false gives 565 and true gives 555.
INSTANTIATE_TEST_SUITE_P(Formats, Draw16Test, ::testing::Values(false, true), Format_Name);
INSTANTIATE_TEST_SUITE_P(Formats, LostFrame16Test, ::testing::Values(false, true), Format_Name);

TEST_P(Draw16Test, HalvingMasksHalveEveryChannel) {
    const uint16_t white = static_cast<uint16_t>(g_red_mask | g_green_mask | g_blue_mask);
    const uint16_t samples[] = {white, Px(17, 9, 3), Px(1, 1, 1), Px(30, 2, 31)};
    for (uint16_t p : samples) {
        // The shift pushes each channel's low bit into the top of the channel below, and the mask
        // removes it. With Px(1, 1, 1) every half must be 0; with Px(17, 9, 3) the halves are 8, 4
        // and 1.
        uint16_t half = static_cast<uint16_t>((p >> 1) & g_half_mask);
        EXPECT_EQ(R(half), R(p) / 2) << std::hex << p;
        EXPECT_EQ(G(half), G(p) / 2) << std::hex << p;
        EXPECT_EQ(B(half), B(p) / 2) << std::hex << p;
        uint16_t quarter = static_cast<uint16_t>((p >> 2) & g_quarter_mask);
        EXPECT_EQ(R(quarter), R(p) / 4) << std::hex << p;
        EXPECT_EQ(G(quarter), G(p) / 4) << std::hex << p;
        EXPECT_EQ(B(quarter), B(p) / 4) << std::hex << p;
    }
}

TEST_P(Draw16Test, ClearScreenModes) {
    struct Case {
        int mode;
        int first, last;  // rows cleared
    } cases[] = {{0, 0, 479}, {1, 0, 379}, {2, 380, 479}, {7, 380, 479}, {-1, 380, 479}};
    for (const Case& c : cases) {
        Fill(0x1234);
        Clear_Screen16(c.mode);
        for (int y : {0, 1, 379, 380, 479}) {
            bool cleared = y >= c.first && y <= c.last;
            EXPECT_EQ(At(5, y), cleared ? 0 : 0x1234) << "mode " << c.mode << " row " << y;
            EXPECT_EQ(At(639, y), cleared ? 0 : 0x1234) << "mode " << c.mode << " row " << y;
        }
    }
}

TEST_P(Draw16Test, MaskCodesDriveTheMaskedBlit) {
    // Two rows of four entries, each row ended by an odd code.
    const uint8_t mask[] = {2, 4, 0, 1, 8, 2, 0, 3};
    // The colour underneath is nonzero, so an untouched pixel can be told from one overwritten
    // with 0.
    const uint16_t body = Px(20, 10, 5), other = Px(31, green_max(), 31), under = Px(8, 8, 8);
    const uint16_t pixels[] = {body, Px(0, 0, 0), other, other, other, body, other, other};
    Fill(under);
    Blit_Masked16(100, 50, 4, 2, pixels, mask);
    EXPECT_EQ(At(100, 50), body);                              // 2: the pixel
    EXPECT_EQ(At(101, 50), Shadow_Pixel16(pixels[1], under));  // 4: shadow
    // Even a shadow pixel of 0 darkens: blue goes from 8 to 8 * 31 / 32 = 7, while red and green
    // stay at 8.
    EXPECT_NE(At(101, 50), under);
    EXPECT_EQ(At(102, 50), under);  // 0: nothing
    EXPECT_EQ(At(103, 50), under);  // odd: the end of the row, nothing
    EXPECT_EQ(At(100, 51), under);  // 8: glow, not drawn by this blit
    EXPECT_EQ(At(101, 51), body);   // the second row starts under the first
    EXPECT_EQ(At(103, 51), under);
    EXPECT_EQ(At(104, 50), under);
}

TEST_P(Draw16Test, MaskRowWithoutAnOddEndStopsAtTheRowWidth) {
    const uint8_t mask[] = {2, 2, 2, 2, 2, 2};
    const uint16_t p = Px(3, 3, 3);
    const uint16_t pixels[] = {p, p, p, p, p, p};
    Blit_Masked16(10, 10, 3, 2, pixels, mask);
    for (int y : {10, 11})
        for (int x = 10; x < 13; ++x) EXPECT_EQ(At(x, y), p) << x << "," << y;
    // Without an odd code the width of 3 must end the row, so column 13 keeps the 0 of the fresh
    // buffer.
    EXPECT_EQ(At(13, 10), 0);
    EXPECT_EQ(At(13, 11), 0);
    EXPECT_EQ(At(10, 12), 0);
}

TEST_P(Draw16Test, ShadowPixels) {
    const int gmax = green_max();
    // The number of green levels, which takes the place of the 32 used for red.
    const int glev = GetParam() ? 32 : 64;
    struct Case {
        int sr, sg, sb;  // the shadow pixel
        int dr, dg, db;  // below it
        int r, g, b;     // the result
    } cases[] = {
        // A shadow pixel of 0 keeps red and green and scales blue by 31/32.
        {0, 0, 0, 31, gmax, 31, 31, gmax, 30},
        {0, 0, 0, 10, 10, 10, 10, 10, 9},
        // A full pixel: red to (32 - 15) / 32, green likewise at its width,
        // blue almost gone (31 - s).
        {31, gmax, 31, 31, gmax, 31, 31 * 17 / 32, gmax * (glev - gmax / 2) / glev, 0},
        {16, 0, 1, 20, 0, 31, 20 * 24 / 32, 0, 31 * 30 / 32},
    };
    // Half the shadow's red is taken from 32, so 16 over 20 gives 20 * 24 / 32 = 15. Blue uses the
    // whole shadow value: 1 over 31 gives 31 * 30 / 32 = 29, the fraction dropped.
    for (const Case& c : cases) {
        uint16_t out = Shadow_Pixel16(Px(c.sr, c.sg, c.sb), Px(c.dr, c.dg, c.db));
        EXPECT_EQ(R(out), c.r) << c.sr << "," << c.sg << "," << c.sb;
        EXPECT_EQ(G(out), c.g) << c.sr << "," << c.sg << "," << c.sb;
        EXPECT_EQ(B(out), c.b) << c.sr << "," << c.sg << "," << c.sb;
    }
}

TEST_P(Draw16Test, NegativeYClampsOfTheMaskedAddAndLightenBlits) {
    const uint8_t mask[] = {2, 1, 2, 1};
    const uint8_t glow[] = {8, 1, 8, 1};
    const uint16_t top = Px(1, 2, 3), bottom = Px(4, 5, 6);
    const uint16_t pixels[] = {top, 0, bottom, 0};
    // A negative y becomes 0 and the picture moves down whole instead of losing its upper rows. At
    // y = -10 a picture two rows high would otherwise be entirely off the screen, yet both rows
    // appear.
    Blit_Masked16(20, -10, 2, 2, pixels, mask);
    EXPECT_EQ(At(20, 0), top);
    EXPECT_EQ(At(20, 1), bottom);
    Blit_Add_Masked16(30, -5, 2, 2, pixels, glow);
    EXPECT_EQ(At(30, 0), top);
    EXPECT_EQ(At(30, 1), bottom);
    Blit_Lighten16(40, -3, 2, 2, pixels);
    EXPECT_EQ(At(40, 0), top);
    EXPECT_EQ(At(40, 1), bottom);
    // The additive blit moves right as well as down.
    Blit_Additive16(-7, -7, 2, 2, pixels);
    EXPECT_EQ(At(0, 0), top);
    EXPECT_EQ(At(0, 1), bottom);
}

TEST_P(Draw16Test, AdditiveSaturatesPerChannel) {
    const int gmax = green_max();
    struct Case {
        uint16_t source, under, result;
    } cases[] = {
        {Px(31, 0, 0), Px(31, 0, 0), Px(31, 0, 0)},  // red onto red stays red
        {Px(31, 0, 0), 0, Px(31, 0, 0)},             // red onto black is red
        {Px(20, gmax - 1, 3), Px(20, 2, 4), Px(31, gmax, 7)},
        {Px(0, 0, 31), Px(31, gmax, 1), Px(31, gmax, 31)},
        {0, Px(5, 5, 5), Px(5, 5, 5)},  // a 0 source pixel is skipped
    };
    for (const Case& c : cases) {
        // The pixel is set afresh for each case because the blit adds to what is there. In the
        // third case red is 20 + 20, held at 31, green passes its maximum by one and is held too,
        // and blue is a plain 3 + 4.
        At(200, 200) = c.under;
        Blit_Additive16(200, 200, 1, 1, &c.source);
        EXPECT_EQ(At(200, 200), c.result) << std::hex << c.source << " on " << c.under;
        EXPECT_EQ(Add_Pixel16(c.source, c.under), c.source ? c.result : Add_Pixel16(0, c.under));
    }
}

TEST_P(Draw16Test, AddMaskedAddsOnlyGlowPixels) {
    const uint8_t mask[] = {2, 4, 8, 0, 1};
    const uint16_t p = Px(10, 10, 10);
    const uint16_t pixels[] = {p, p, p, p, p};
    const uint16_t under = Px(25, 1, 30);
    Fill(under);
    Blit_Add_Masked16(0, 100, 5, 1, pixels, mask);
    EXPECT_EQ(At(0, 100), under);
    EXPECT_EQ(At(1, 100), under);
    // Only code 8 adds: red 25 + 10 and blue 30 + 10 both stop at 31, and green becomes 1 + 10 =
    // 11.
    EXPECT_EQ(At(2, 100), Px(31, 11, 31));
    EXPECT_EQ(At(3, 100), under);
    EXPECT_EQ(At(4, 100), under);
}

TEST_P(Draw16Test, LightenTakesTheLargerChannel) {
    // In 565 a green of 40 needs the sixth bit, so a comparison limited to five bits would show.
    const int g = GetParam() ? 20 : 40;
    struct Case {
        uint16_t source, under, result;
    } cases[] = {
        {Px(10, g, 3), Px(20, 5, 3), Px(20, g, 3)},
        {Px(0, 0, 31), Px(31, 0, 0), Px(31, 0, 31)},
        {0, Px(1, 2, 3), Px(1, 2, 3)},  // 0 is transparent
    };
    // The choice is made per channel, so a result can mix both pixels: red 20 from below with
    // green g from the source.
    for (const Case& c : cases) {
        At(7, 7) = c.under;
        Blit_Lighten16(7, 7, 1, 1, &c.source);
        EXPECT_EQ(At(7, 7), c.result) << std::hex << c.source << " on " << c.under;
    }
}

TEST_P(Draw16Test, GlowOutShiftsOneMoreEachCallUpTo16) {
    const uint8_t mask[] = {2, 8};
    const uint16_t pixels[] = {Px(31, green_max(), 31), Px(31, 0, 0)};
    // The shift of call n (1-based): 0, 1, 2, ... 16, then 1, 2, ...
    for (int call = 1; call <= 20; ++call) {
        // The blit adds to the screen, so leftovers from the previous call would falsify the shift
        // being measured.
        At(300, 300) = 0;
        At(301, 300) = 0;
        Blit_Glow_Out16(300, 300, 2, 1, pixels, mask);
        // The shift is a count kept between calls, and the test needs it at its start on entry.
        // Call 2 gives 1, call 17 gives 16 and call 18 is back at 1; the shift of 0 occurs just
        // once.
        int k = call == 1 ? 0 : (call - 2) % 16 + 1;
        uint16_t got = At(300, 300);
        EXPECT_EQ(R(got), 31 >> k) << "call " << call;
        EXPECT_EQ(G(got), green_max() >> k) << "call " << call;
        EXPECT_EQ(At(301, 300), 0) << "glow pixels are not drawn, call " << call;
    }
}

TEST_P(Draw16Test, GlowOutSaturatesAtEachChannelsTop) {
    const uint8_t mask[] = {2};
    const uint16_t pixel = Px(20, green_max() - 1, 20);
    At(0, 0) = Px(20, 5, 20);
    // On the first call the source is added at full strength, so red and blue reach 40 and green
    // gmax + 4, and all three must be held at their top.
    Blit_Glow_Out16(0, 0, 1, 1, &pixel, mask);  // shift 0
    EXPECT_EQ(At(0, 0), Px(31, green_max(), 31));
}

TEST_P(Draw16Test, OpaqueAndKeyedBlits) {
    const uint16_t a = Px(1, 1, 1), b = Px(2, 2, 2);
    const uint16_t source[] = {a, 0, 0, b};
    Fill(Px(9, 9, 9));
    Blit16(10, 10, 2, 2, source);
    EXPECT_EQ(At(10, 10), a);
    EXPECT_EQ(At(11, 10), 0);  // copied, 0 included
    EXPECT_EQ(At(11, 11), b);
    Blit_Key16(20, 10, 2, 2, source);
    EXPECT_EQ(At(20, 10), a);
    EXPECT_EQ(At(21, 10), Px(9, 9, 9));  // 0 is transparent
    EXPECT_EQ(At(21, 11), b);
}

TEST_P(Draw16Test, BlitsClipToTheScreen) {
    // The 7 also has to outlast Blit_Glow_Out16's growing shift. Its three calls below draw 7, 3
    // and 1; a fourth would draw 0 and fail the nonzero checks.
    std::vector<uint16_t> source(20 * 10, Px(7, 7, 7));
    std::vector<uint8_t> mask(20 * 10, 2);
    struct Case {
        const char* name;
        void (*blit)(int, int, int, int, const uint16_t*, const uint8_t*);
    } cases[] = {
        {"Blit16", [](int x, int y, int w, int h, const uint16_t* s,
                      const uint8_t*) { Blit16(x, y, w, h, s); }},
        {"Blit_Key16", [](int x, int y, int w, int h, const uint16_t* s,
                          const uint8_t*) { Blit_Key16(x, y, w, h, s); }},
        {"Blit_Masked16", Blit_Masked16},
        {"Blit_Glow_Out16", Blit_Glow_Out16},
        {"Blit_Lighten16", [](int x, int y, int w, int h, const uint16_t* s,
                              const uint8_t*) { Blit_Lighten16(x, y, w, h, s); }},
        {"Blit_Additive16", [](int x, int y, int w, int h, const uint16_t* s,
                               const uint8_t*) { Blit_Additive16(x, y, w, h, s); }},
    };
    for (const Case& c : cases) {
        Fill(0);
        // Off the right edge: a blit that ran on would reach the next rows'
        // first columns.
        c.blit(630, 100, 20, 10, source.data(), mask.data());
        // Columns 630 to 639 are visible. An unclipped row 100 would go on into columns 0 to 9 of
        // row 101, and row 108 would end at (9, 109).
        EXPECT_NE(At(639, 100), 0) << c.name;
        EXPECT_EQ(At(0, 101), 0) << c.name;
        EXPECT_EQ(At(9, 109), 0) << c.name;
        // Off the bottom: rows 475-479 only (nothing past the buffer).
        c.blit(0, 475, 20, 10, source.data(), mask.data());
        EXPECT_NE(At(19, 479), 0) << c.name;
        // Off the left edge: a blit that ran on would reach the end of the
        // row above.
        Fill(0);
        // Column -5 of row 1 is the same address as column 635 of row 0, which is why the row
        // above is examined.
        c.blit(-5, 1, 20, 10, source.data(), mask.data());
        EXPECT_NE(At(0, 1), 0) << c.name;
        EXPECT_EQ(At(639, 0), 0) << c.name;
        EXPECT_EQ(At(635, 0), 0) << c.name;
    }
    // A rectangle wholly outside draws nothing.
    Fill(0);
    // These two blits clip negative positions rather than moving the picture to 0, so (-100, -100)
    // leaves the screen empty. A width of 0 must do the same.
    Blit16(700, 500, 20, 10, source.data());
    Blit_Key16(-100, -100, 20, 10, source.data());
    Blit16(0, 0, 0, 10, source.data());
    for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(back_[i], 0) << i;
}

TEST_P(Draw16Test, RectOutlineAndItsClip) {
    Draw_Rect16(10, 20, 5, 4, 0xAAAA);
    for (int x = 10; x < 15; ++x) {
        EXPECT_EQ(At(x, 20), 0xAAAA);
        EXPECT_EQ(At(x, 23), 0xAAAA);
    }
    for (int y = 20; y < 24; ++y) {
        EXPECT_EQ(At(10, y), 0xAAAA);
        EXPECT_EQ(At(14, y), 0xAAAA);
    }
    EXPECT_EQ(At(12, 21), 0);  // outline only
    EXPECT_EQ(At(15, 20), 0);
    Draw_Rect16(630, 470, 20, 20, 0x5555);
    EXPECT_EQ(At(630, 470), 0x5555);
    EXPECT_EQ(At(639, 470), 0x5555);
    EXPECT_EQ(At(630, 479), 0x5555);
    // The top edge asks for columns 630 to 649, and column 640 of row 470 would be (0, 471).
    EXPECT_EQ(At(0, 471), 0);  // no wrap into the next row
}

TEST_P(Draw16Test, RestoresCopyTheBackground) {
    std::vector<uint16_t> background(640 * 480);
    for (int i = 0; i < 640 * 480; ++i) background[i] = static_cast<uint16_t>(i * 7 + 1);
    // The global only borrows the vector's memory, so it is set back to null before the vector
    // goes out of scope.
    g_background16 = background.data();
    Restore_Background_Rect16(100, -4, 8, 6);  // y taken as 0
    EXPECT_EQ(At(100, 0), background[100]);
    EXPECT_EQ(At(107, 5), background[5 * 640 + 107]);
    EXPECT_EQ(At(108, 0), 0);
    // Taking y as 0 does not shorten the rectangle: all six rows are restored, 0 to 5, and row 6
    // is the first left alone.
    EXPECT_EQ(At(100, 6), 0);
    Restore_Background_Rect16(636, 478, 8, 8);  // clipped at the corner
    EXPECT_EQ(At(639, 479), background[479 * 640 + 639]);
    // An unclipped row 478 would carry on from column 639 into (0, 479).
    EXPECT_EQ(At(0, 479), 0);
    Restore_Background16();
    EXPECT_EQ(std::memcmp(back_, background.data(), 640 * 480 * 2), 0);
    g_background16 = nullptr;
}

TEST_P(Draw16Test, FadesRunTwentyOneStepsAndEndExactly) {
    // The multiplication scatters the values over the 16-bit range, and the channel masks then
    // drop any bit that belongs to no channel, such as the top one in 555.
    std::vector<uint16_t> picture(640 * 480);
    for (int i = 0; i < 640 * 480; ++i)
        picture[i] = static_cast<uint16_t>(i * 2654435761u >> 16) &
                     (g_red_mask | g_green_mask | g_blue_mask);
    int presented = host::null::frames_presented();
    Fade_In16(picture.data());
    EXPECT_EQ(host::null::frames_presented() - presented, 21);
    EXPECT_EQ(std::memcmp(back_, picture.data(), 640 * 480 * 2), 0);
    Fade_Out16(picture.data());
    EXPECT_EQ(host::null::frames_presented() - presented, 42);
    for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(back_[i], 0) << i;
    // Fade_Out_Screen16 takes no picture and works from the screen, which the fade before it left
    // black, so the picture is put back first.
    std::memcpy(back_, picture.data(), 640 * 480 * 2);
    Fade_Out_Screen16();
    EXPECT_EQ(host::null::frames_presented() - presented, 63);
    for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(back_[i], 0) << i;
}

TEST_P(Draw16Test, FadeScalesEachChannelAndTruncates) {
    std::vector<uint16_t> one(640 * 480, 0);
    one[0] = Px(31, green_max(), 31);
    one[1] = Px(10, 10, 10);
    std::vector<uint16_t> out(640 * 480);
    struct Case {
        int step;
        int r0, g0, b0, r1;
    } cases[] = {
        {1, 1, green_max() / 20, 1, 0},  // 5 %: 31 * 0.05 = 1.55 -> 1
        {10, 15, green_max() / 2, 15, 5},
        {20, 31, green_max(), 31, 10},
    };
    for (const Case& c : cases) {
        // One step is 5 %, and fractions are dropped: at step 10 a red of 31 gives 15.5, so 15,
        // and at step 1 a red of 10 gives 0.5, so 0.
        Scale_Picture16(one.data(), out.data(), c.step * 0.05);
        EXPECT_EQ(R(out[0]), c.r0) << c.step;
        EXPECT_EQ(G(out[0]), c.g0) << c.step;
        EXPECT_EQ(B(out[0]), c.b0) << c.step;
        EXPECT_EQ(R(out[1]), c.r1) << c.step;
    }
}

TEST_P(Draw16Test, LumaOfPixels) {
    struct Case {
        uint16_t pixel;
        int luma;
    } cases[] = {
        {0, 0},
        {Px(31, 0, 0), 9},            // 0.3 x 31
        {Px(0, green_max(), 0), 18},  // green at 5 bits: 0.59 x 31
        {Px(0, 0, 31), 3},            // 0.11 x 31
        {Px(10, 0, 0), 3},
    };
    // The weighted sum is cut to a whole number: 0.59 x 31 = 18.29 gives 18. Because green is
    // first brought to five bits, both formats share one table.
    for (const Case& c : cases) EXPECT_EQ(Get_Luma16(c.pixel), c.luma) << std::hex << c.pixel;
}

TEST_P(Draw16Test, EmbossTurnsBodyPixelsIntoGreyStone) {
    // 4 x 4, all body but (2, 2). Row lumas: 9, 3, 3, 9 (from red 31, red 10,
    // blue 31, red 31). Interior pixels take 3 x L(x+1, y+1) - 2 x L(x-1, y-1)
    // - 16, clamped: row 1 gets 9 - 18 - 16 -> 0, row 2 gets 27 - 6 - 16 = 5.
    const uint16_t rows[4] = {Px(31, 0, 0), Px(10, 0, 0), Px(0, 0, 31), Px(31, 0, 0)};
    uint16_t pixels[16];
    uint8_t mask[16];
    for (int i = 0; i < 16; ++i) {
        pixels[i] = rows[i / 4];
        mask[i] = 2;
    }
    mask[2 * 4 + 2] = 0;
    Emboss_Sprite16(4, 4, mask, pixels);
    // The grey level of 5 is on the five-bit scale, so 565's six-bit green needs twice that.
    const int grey_g = GetParam() ? 5 : 10;
    EXPECT_EQ(pixels[1 * 4 + 1], 0);
    EXPECT_EQ(pixels[1 * 4 + 2], 0);
    EXPECT_EQ(pixels[2 * 4 + 1], Px(5, grey_g, 5));
    EXPECT_EQ(pixels[2 * 4 + 2], rows[2]);  // not a body pixel
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pixels[i], rows[0]);  // the border is kept
        EXPECT_EQ(pixels[12 + i], rows[3]);
        EXPECT_EQ(pixels[i * 4], rows[i]);
        EXPECT_EQ(pixels[i * 4 + 3], rows[i]);
    }
}

TEST(Convolve, SumsKernelTimesTransposedWindow) {
    const int kernel[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const int window[3][3] = {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    // window[1][0] pairs with kernel[0][1].
    EXPECT_EQ(Sum_Convolve3(kernel, window, 3), 1 + 2);
    EXPECT_EQ(Sum_Convolve3(kernel, window, 1), 1);
}

TEST_P(Draw16Test, PresentCopiesRowsByTheSurfacePitch) {
    // Neighbouring columns differ by 97 and neighbouring rows by 31, so a copy that used the wrong
    // row length would show from row 1 on.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) At(x, y) = static_cast<uint16_t>(x * 97 + y * 31);
    Present_Frame16();
    const uint32_t* shown = host::null::shown_frame();
    for (int y : {0, 1, 240, 479})
        for (int x : {0, 1, 320, 639})
            EXPECT_EQ(shown[y * 640 + x], host::rgb16_to_xrgb(At(x, y), GetParam()))
                << x << "," << y;
}

TEST_P(Draw16Test, RegulatorSettlesFromFortyToThirty) {
    EXPECT_EQ(g_fps_target, 40);
    Present_Frame16();
    // The first measurement is against time 0: it raises the target.
    EXPECT_EQ(g_fps_target, 42);
    uint32_t start = host::ticks_ms();
    int frames = 0;
    // The loop has no wait of its own and ends only if the clock moves on while frames are
    // presented. Twenty seconds are given for the target to come down.
    while (host::ticks_ms() - start < 20000) {
        Present_Frame16();
        ++frames;
    }
    EXPECT_GE(g_fps_target, 30);
    EXPECT_LE(g_fps_target, 32);
    // Over the last ten seconds the rate holds near 30.
    uint32_t mark = host::ticks_ms();
    frames = 0;
    while (host::ticks_ms() - mark < 10000) {
        Present_Frame16();
        ++frames;
    }
    // Over ten seconds these bounds mean 29 to 32 frames a second.
    EXPECT_GE(frames, 290);
    EXPECT_LE(frames, 320);
}

TEST_P(Draw16Test, EachPresentPumpsOneMessage) {
    host::post_message(host::MSG_KEYDOWN, host::VK_SPACE, 0);
    host::post_message(host::MSG_KEYUP, host::VK_SPACE, 0);
    Present_Frame16();
    // If one present emptied the queue, the key-up would already have been handled and this would
    // read 0.
    EXPECT_EQ(g_vk_space, 1);
    Present_Frame16();
    EXPECT_EQ(g_vk_space, 0);
}

TEST_P(LostFrame16Test, ALostSurfaceSkipsTheFrameButStillPumps) {
    host::post_message(host::MSG_KEYDOWN, host::VK_SPACE, 0);
    int presented = host::null::frames_presented();
    // Counted beforehand so that restores logged while the screen was opened do not matter.
    size_t restores = Events("restore").size();
    Present_Frame16();
    EXPECT_EQ(host::null::frames_presented(), presented);
    EXPECT_EQ(Events("restore").size(), restores + 1);
    EXPECT_EQ(g_vk_space, 1);
    // Nothing was counted: the next frame is the regulator's first.
    Present_Frame16();
    EXPECT_EQ(host::null::frames_presented(), presented + 1);
    EXPECT_EQ(g_fps_target, 42);
}
