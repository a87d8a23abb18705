// The field's clipped block copies.
#include <gtest/gtest.h>

#include <vector>

#include "field/canvas_clip.h"
#include "field_fixture.h"

namespace {

using CanvasClip = field_test::FieldWorld;

TEST_F(CanvasClip, KeyedCopiesLeaveTheCanvasOnlyUnderColourZero) {
    // Bytes of every kind (zero, below and above 0x80) on the two widths the
    // field uses and one it does not.
    for (int w : {32, 64, 13}) {
        std::vector<uint8_t> source(static_cast<size_t>(w) * 8);
        // 37 is odd, so 256 bytes in a row take each value once. Width 13 has 104 bytes, and its
        // single zero is byte 0.
        for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i * 37 % 256);
        // A background of 5 tells a skipped pixel from a zero that was written.
        std::memset(g_canvas, 5, CANVAS_PITCH * CANVAS_HEIGHT);
        Blit_To_Canvas(source.data(), w, w, 8, 100, 50, true);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t s = source[y * w + x];
                ASSERT_EQ(Canvas(100 + x, 50 + y), s ? s : 5) << w << ": " << x << "," << y;
            }
        EXPECT_EQ(Canvas(100 + w, 50), 5);
        EXPECT_EQ(Canvas(99, 50), 5);
        // Drawn over the keyed copy, where the pixel under source[0] still holds 5, so only a
        // written zero passes the check.
        Blit_To_Canvas(source.data(), w, w, 8, 100, 50, false);
        EXPECT_EQ(Canvas(100, 50), source[0]);  // opaque: the zeros too
    }
}

TEST_F(CanvasClip, CopiesAreCutAtTheCanvasEdges) {
    std::vector<uint8_t> source(32 * 32, 9);
    struct Case {
        int x, y;
        int first_x, first_y, last_x, last_y;  // the canvas pixels covered
    };
    // From -10, 32 columns leave 0 to 21, and from -20, 32 rows leave 0 to 11: 264 pixels. The far
    // corner keeps 5 by 7, 35 pixels.
    const Case cases[] = {
        {-10, -20, 0, 0, 21, 11},
        {CANVAS_PITCH - 5, CANVAS_HEIGHT - 7, CANVAS_PITCH - 5, CANVAS_HEIGHT - 7, CANVAS_PITCH - 1,
         CANVAS_HEIGHT - 1},
    };
    for (const Case& c : cases) {
        std::memset(g_screen_block, 0, SCREEN_BLOCK_SIZE);
        Blit_To_Canvas(source.data(), 32, 32, 32, c.x, c.y, true);
        int covered = 0;
        for (int y = 0; y < CANVAS_HEIGHT; ++y)
            for (int x = 0; x < CANVAS_PITCH; ++x) covered += Canvas(x, y) == 9;
        EXPECT_EQ(covered, (c.last_x - c.first_x + 1) * (c.last_y - c.first_y + 1));
        EXPECT_EQ(Canvas(c.first_x, c.first_y), 9);
        EXPECT_EQ(Canvas(c.last_x, c.last_y), 9);
        int outside = 0;
        // The first count covers the canvas alone, this one the whole block around it, so a write
        // that strays outside makes the two differ.
        for (int i = 0; i < SCREEN_BLOCK_SIZE; ++i) outside += g_screen_block[i] == 9;
        EXPECT_EQ(outside, covered);  // nothing before or after the canvas
    }
    std::memset(g_screen_block, 0, SCREEN_BLOCK_SIZE);
    // Three blocks that miss the canvas: one ends at column -1, one starts on the row just below,
    // and one lies a million rows above.
    Blit_To_Canvas(source.data(), 32, 32, 32, -32, 0, true);
    Blit_To_Canvas(source.data(), 32, 32, 32, 0, CANVAS_HEIGHT, true);
    Blit_To_Canvas(source.data(), 32, 32, 32, 0, -1000000, true);
    int any = 0;
    for (int i = 0; i < SCREEN_BLOCK_SIZE; ++i) any += g_screen_block[i] != 0;
    EXPECT_EQ(any, 0);
}

}  // namespace
