// Pixel conversion for the screen, and the null display's presents, faults
// and palette.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/convert.h"
#include "host/host.h"
#include "host/null/null_host.h"
#include "support/headless.h"

namespace {

// Each case goes through the single-pixel function and then through the frame converter as a 1 x 1
// frame, so the two paths can't drift apart on the same value.
TEST(Convert, SixteenBitPixelsWidenEachChannel) {
    struct Case {
        uint16_t pixel;
        bool rgb555;
        uint32_t xrgb;
    };
    // The expected values repeat a channel's top bits in its low ones, so a full channel gives
    // 255. 0x8410 as 565 holds red 16, green 32, blue 16: 16 << 3 | 16 >> 2 is 0x84, and the
    // six-bit green gives 32 << 2 | 32 >> 4, or 0x82.
    const Case cases[] = {
        {0x0000, false, 0x000000}, {0xFFFF, false, 0xFFFFFF},
        {0xF800, false, 0xFF0000}, {0x07E0, false, 0x00FF00},
        {0x001F, false, 0x0000FF}, {0x8410, false, 0x848284},
        {0x0020, false, 0x000400}, {0x0800, false, 0x080000},
        {0x0000, true, 0x000000},  {0x7FFF, true, 0xFFFFFF},
        {0x7C00, true, 0xFF0000},  {0x03E0, true, 0x00FF00},
        {0x001F, true, 0x0000FF},  {0x4210, true, 0x848484},
        {0x8000, true, 0x000000},  // the top bit of 555 is no colour
        {0x0020, true, 0x000800},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::rgb16_to_xrgb(c.pixel, c.rgb555), c.xrgb) << std::hex << c.pixel;
        uint32_t word = 0;
        host::convert_frame16(reinterpret_cast<const uint8_t*>(&c.pixel), 2, c.rgb555, &word, 1, 1,
                              1);
        EXPECT_EQ(word, c.xrgb) << std::hex << c.pixel;
    }
}

TEST(Convert, FramesFollowThePitchAndTheTables) {
    uint8_t entries[256 * 4] = {};
    // Red, green and blue differ in nearly every entry, so swapped channels show. Entry 200 is red
    // 200, green 55, blue 100, which packs to 0xC83764.
    for (int i = 0; i < 256; ++i) {
        entries[4 * i] = uint8_t(i);
        entries[4 * i + 1] = uint8_t(255 - i);
        entries[4 * i + 2] = uint8_t(i / 2);
        entries[4 * i + 3] = 0xEE;  // the flags byte is not a colour
    }
    uint32_t lut[256];
    host::build_palette_lut(entries, lut);
    EXPECT_EQ(lut[0], 0x00FF00u);
    EXPECT_EQ(lut[200], 0xC83764u);

    // 3 x 2 pixels in rows of 5 bytes into rows of 4 words.
    const uint8_t src8[] = {1, 2, 3, 99, 99, 4, 5, 6, 99, 99};
    uint32_t dst[8];
    std::fill(dst, dst + 8, 0xDEADu);
    host::convert_frame8(src8, 5, lut, dst, 4, 3, 2);
    // The 99s are row padding and must not be looked up. The fourth word of each row lies past the
    // width of 3 and keeps its 0xDEAD.
    const uint32_t want8[] = {lut[1], lut[2], lut[3], 0xDEAD, lut[4], lut[5], lut[6], 0xDEAD};
    EXPECT_TRUE(std::equal(dst, dst + 8, want8));

    // Here the source rows have no slack: three pixels of two bytes make the pitch of 6. The
    // 0xAAAA pixels lie inside the buffer but past the width of 2.
    const uint16_t px[] = {0xF800, 0x07E0, 0xAAAA, 0x001F, 0xFFFF, 0xAAAA};
    uint8_t src16[sizeof px];
    std::memcpy(src16, px, sizeof px);
    std::fill(dst, dst + 8, 0xDEADu);
    host::convert_frame16(src16, 6, false, dst, 3, 2, 2);
    const uint32_t want16[] = {0xFF0000, 0x00FF00, 0xDEAD, 0x0000FF, 0xFFFFFF, 0xDEAD};
    EXPECT_TRUE(std::equal(dst, dst + 6, want16));
}

// The fast conversions against the plain loop, one pixel at a time, over
// widths around their group sizes, source rows at odd offsets and pitches,
// and rows of destination words left alone past the width.
TEST(Convert, FastLoopsMatchThePlainOneAtEveryWidthAndPitch) {
    struct Case {
        int width, height;
        int src_slack;   // bytes past each source row
        int src_offset;  // where the first row starts
        int dst_slack;   // words past each destination row
    };
    const Case cases[] = {
        {1, 3, 0, 0, 0},    {7, 2, 1, 1, 1},    {8, 2, 0, 3, 0},   {15, 3, 5, 1, 2},
        {16, 2, 0, 0, 0},   {17, 4, 3, 7, 5},   {31, 2, 1, 2, 1},  {33, 3, 64, 5, 0},
        {640, 4, 64, 0, 0}, {640, 3, 0, 1, 16}, {639, 2, 7, 3, 1},
    };
    uint32_t seed = 12345;
    // A fixed seed gives the same bytes on every run, so a failing case can be repeated. The
    // multiplication wraps at 32 bits, and callers keep the low byte of the result.
    auto next = [&seed] { return (seed = seed * 214013 + 2531011) >> 16; };
    for (int palette = 0; palette < 3; ++palette) {
        uint8_t entries[256 * 4];
        // The palettes are all zeros, all ones and pseudo-random. The first two also set the
        // fourth byte of each entry to its extremes.
        for (uint8_t& b : entries) b = uint8_t(palette == 0 ? 0 : palette == 1 ? 0xFF : next());
        uint32_t lut[256];
        host::build_palette_lut(entries, lut);
        for (const Case& c : cases) {
            for (int depth : {8, 565, 555}) {
                const int bytes = depth == 8 ? 1 : 2;
                // The source pitch counts bytes, the destination pitch words. Width 17 with 3
                // bytes of slack at 16 bits gives 37 bytes, so successive rows alternate between
                // odd and even addresses.
                const size_t src_pitch = size_t(c.width) * bytes + c.src_slack;
                const size_t dst_pitch = size_t(c.width) + c.dst_slack;
                // The buffer ends with the last row's slack. In the cases with no slack, a group
                // load that runs past the width on the last row would leave the buffer.
                std::vector<uint8_t> src(c.src_offset + src_pitch * c.height);
                for (uint8_t& b : src) b = uint8_t(next());
                const uint8_t* from = src.data() + c.src_offset;
                // Both buffers start with the same marker, and the plain loop writes only inside
                // the width. The comparison of whole buffers therefore also catches writes into
                // the slack.
                std::vector<uint32_t> got(dst_pitch * c.height, 0xDEADBEEF), want = got;
                for (int y = 0; y < c.height; ++y)
                    for (int x = 0; x < c.width; ++x) {
                        const uint8_t* p = from + y * src_pitch + x * bytes;
                        want[y * dst_pitch + x] =
                            depth == 8 ? lut[*p]
                                       : host::rgb16_to_xrgb(p[0] | p[1] << 8, depth == 555);
                    }
                if (depth == 8)
                    host::convert_frame8(from, src_pitch, lut, got.data(), dst_pitch, c.width,
                                         c.height);
                else
                    host::convert_frame16(from, src_pitch, depth == 555, got.data(), dst_pitch,
                                          c.width, c.height);
                EXPECT_TRUE(got == want) << "depth " << depth << ", palette " << palette
                                         << ", width " << c.width << ", offset " << c.src_offset;
            }
        }
    }
}

class NullDisplay : public ::testing::Test {
  protected:
    // Every start resets the null host, so call counts and the log begin afresh, and a test may
    // start it again with another configuration. The log is kept because a test reads its last
    // line.
    void start(host::null::Config c = {}) {
        c.keep_log = true;
        host::null::reset(c);
        ASSERT_TRUE(host::display_open());
    }
    // Fills the locked surface, row by row at its pitch, with a pattern.
    bool draw(int bits, uint8_t seed) {
        void* p;
        int pitch;
        // A refused lock returns before anything is drawn or unlocked, so it adds no present.
        if (!host::lock_primary(&p, &pitch)) return false;
        for (int y = 0; y < 480; ++y) {
            uint8_t* row = (uint8_t*)p + y * pitch;
            for (int x = 0; x < 640 * bits / 8; ++x) row[x] = uint8_t(x + y + seed);
        }
        host::unlock_primary();
        return true;
    }
};

TEST_F(NullDisplay, SurfaceRowsAreWiderThanTheScreen) {
    start();
    for (int bits : {8, 16}) {
        ASSERT_TRUE(host::set_display_mode(640, 480, bits));
        EXPECT_EQ(host::display_bits(), bits);
        void* p;
        int pitch;
        ASSERT_TRUE(host::lock_primary(&p, &pitch));
        EXPECT_GT(pitch, 640 * bits / 8);
        EXPECT_EQ(pitch, host::null::pitch());
        host::unlock_primary();
    }
    // Another size or depth is refused, even with the display open and a mode already set.
    EXPECT_FALSE(host::set_display_mode(800, 600, 16));
    EXPECT_FALSE(host::set_display_mode(640, 480, 24));
}

TEST_F(NullDisplay, PresentsShowWhatWasDrawnThroughThePalette) {
    start();
    ASSERT_TRUE(host::set_display_mode(640, 480, 8));
    uint8_t entries[256 * 4];
    for (int i = 0; i < 256; ++i) {
        entries[4 * i] = uint8_t(i);
        entries[4 * i + 1] = 0;
        entries[4 * i + 2] = uint8_t(~i);
        entries[4 * i + 3] = 0;
    }
    ASSERT_TRUE(host::set_palette_entries(entries));
    ASSERT_TRUE(draw(8, 0));
    const uint32_t* shown = host::null::shown_frame();
    EXPECT_EQ(shown[0], 0x0000FFu);
    // Pixel (5, 3) was drawn as 3 + 5 = 8, and entry 8 has red 8, green 0 and blue ~8, or 0xF7.
    EXPECT_EQ(shown[3 * 640 + 5], 0x0800F7u);
    EXPECT_EQ(host::null::frames_presented(), 1);
    // The unlock in draw is what presents, so the present is the newest log line. Its hash is of
    // the converted 640 x 480 picture, written as 16 hex digits.
    std::string hash = vorn_test::json_field(host::null::log_lines().back(), "hash");
    char want[17];
    std::snprintf(want, sizeof want, "%016llx",
                  (unsigned long long)host::null::frame_hash(shown, 640 * 480));
    EXPECT_EQ(hash, want);

    // A palette change recolours the shown picture without a present.
    for (int i = 0; i < 256; ++i) entries[4 * i + 1] = 0x40;
    host::set_palette_entries(entries);
    EXPECT_EQ(host::null::shown_frame()[0], 0x0040FFu);
    EXPECT_EQ(host::null::frames_presented(), 1);
}

TEST_F(NullDisplay, SixteenBitPresentsFollowTheReportedLayout) {
    for (bool rgb555 : {false, true}) {
        host::null::Config c;
        c.rgb555 = rgb555;
        start(c);
        ASSERT_TRUE(host::set_display_mode(640, 480, 16));
        EXPECT_EQ(host::display_is_rgb555(), rgb555);
        void* p;
        int pitch;
        ASSERT_TRUE(host::lock_primary(&p, &pitch));
        // Full green in each layout. Reading it in the wrong one would show: 0x03E0 taken as 565
        // is green 31 of 63, or 0x007D00, and 0x07E0 taken as 555 gains a red bit.
        uint16_t green = rgb555 ? 0x03E0 : 0x07E0;
        // One pitch into the surface is the start of the second row. The shown frame has no
        // padding, so the same pixel is word 640 there.
        std::memcpy((uint8_t*)p + pitch, &green, 2);  // pixel (0, 1)
        host::unlock_primary();
        EXPECT_EQ(host::null::shown_frame()[640], 0x00FF00u) << rgb555;
    }
}

TEST_F(NullDisplay, InjectedFaultsFailTheirCallsOnly) {
    host::null::Config c;
    // Locks 2 and 3 fail and the fourth works again. Mode switches fail from the third on, with -1
    // setting no end to the run.
    c.fail_lock = {2, 2};
    c.fail_mode = {3, -1};
    start(c);
    EXPECT_TRUE(host::set_display_mode(640, 480, 16));
    EXPECT_TRUE(host::set_display_mode(640, 480, 8));
    EXPECT_FALSE(host::set_display_mode(640, 480, 16));
    EXPECT_FALSE(host::set_display_mode(640, 480, 8));
    EXPECT_EQ(host::display_bits(), 8);  // a failed switch changes nothing
    // Each draw takes one lock, so the five results follow the lock count. Only the three that
    // succeed reach the unlock and present.
    const bool want[] = {true, false, false, true, true};
    for (bool ok : want) EXPECT_EQ(draw(8, 1), ok);
    EXPECT_EQ(host::null::frames_presented(), 3);
}

TEST_F(NullDisplay, LocksNeedAModeAndDoNotNest) {
    start();
    void* p;
    int pitch;
    EXPECT_FALSE(host::lock_primary(&p, &pitch));
    ASSERT_TRUE(host::set_display_mode(640, 480, 8));
    ASSERT_TRUE(host::lock_primary(&p, &pitch));
    // The refused second lock leaves the first in force: the unlock after it still presents the
    // frame.
    EXPECT_FALSE(host::lock_primary(&p, &pitch));
    host::unlock_primary();
    host::unlock_primary();  // a second unlock presents nothing
    EXPECT_EQ(host::null::frames_presented(), 1);
}

TEST(NullGlyphs, TheBuiltInSourceIsFixedPerCode) {
    host::null::reset();
    uint16_t a[16], b[16], c[16];
    EXPECT_EQ(host::glyph_cell(host::FACE_FIELD, 'A', a), 8);
    EXPECT_EQ(host::glyph_cell(host::FACE_FIELD, 'A', b), 8);
    EXPECT_TRUE(std::equal(a, a + 16, b));
    EXPECT_EQ(host::glyph_cell(host::FACE_FIELD, 'B', c), 8);
    EXPECT_FALSE(std::equal(a, a + 16, c));
    // Rows are left-aligned, with bit 15 as the first column. The mask covers the eighth column
    // and the unused low byte, leaving seven columns for ink.
    for (uint16_t r : a) EXPECT_EQ(r & 0x01FF, 0);  // 8 columns, the last one clear
    EXPECT_EQ(host::glyph_cell(host::FACE_SMALL, 0xA440, a), 16);
    // Rows 0 and 13 to 15 of the 16-row cell stay blank, while row 5 must have ink, so an empty
    // glyph would not pass.
    EXPECT_EQ(a[13] | a[14] | a[15] | a[0], 0);  // the small face is 13 rows
    EXPECT_NE(a[5], 0);
    // A space has no ink but still reports its width of 8. The buffer held the previous glyph, so
    // the call must clear it.
    EXPECT_EQ(host::glyph_cell(host::FACE_FIELD, ' ', a), 8);
    for (uint16_t r : a) EXPECT_EQ(r, 0);
}

}  // namespace
