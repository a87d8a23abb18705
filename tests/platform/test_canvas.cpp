/*
 * Tests of the 8-bit drawing calls against a screen block in ordinary memory, so no display is
 * opened. The fixture points the globals g_screen_block and g_canvas into its own buffer; a test
 * then draws through the free functions and reads the pixels back with At and Count_Set. Sizes,
 * colour-zero keying, the two pitches and clipping at the block's ends are pinned this way. The
 * block starts zeroed for each fixture test, so a nonzero byte means something was drawn there.
 * CanvasCopy works on its own buffers and needs no fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/display/canvas.h"
#include "platform/display/screen.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Guard length in bytes on each side, a little under six canvas rows at a pitch of 704.
constexpr int GUARD = 4096;

// A screen block with guard bytes on both sides, so drawing that leaves the
// block shows without the sanitizer.
class CanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The whole buffer gets the guard value first and only then is the block cleared, so the
        // guards keep 0xEE while Count_Set starts from zero.
        memory_.assign(GUARD + SCREEN_BLOCK_SIZE + GUARD, 0xEE);
        g_screen_block = memory_.data() + GUARD;
        std::memset(g_screen_block, 0, SCREEN_BLOCK_SIZE);
        g_canvas = g_screen_block + CANVAS_OFFSET;
        g_canvas_pitch = CANVAS_PITCH;
    }
    // memory_ dies with the fixture, so the globals are cleared rather than left pointing into
    // freed memory.
    void TearDown() override {
        g_screen_block = nullptr;
        g_canvas = nullptr;
    }
    // There is no range check: x and y must lie inside the block. Rows are CANVAS_PITCH apart,
    // which does not match where Put_Pixel places its rows.
    uint8_t& At(int x, int y) { return g_canvas[y * CANVAS_PITCH + x]; }
    // A stray write of 0xEE itself would go unnoticed, so the drawing tests use other colours.
    bool Guards_Intact() const {
        for (int i = 0; i < GUARD; ++i) {
            if (memory_[i] != 0xEE || memory_[GUARD + SCREEN_BLOCK_SIZE + i] != 0xEE) return false;
        }
        return true;
    }
    // The canvas pixels that are set, as (x, y) of a w x h window at (x0, y0).
    int Count_Set(int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += At(x, y) != 0;
        return n;
    }
    // Owns the block that the globals point into; resizing it after SetUp would leave them
    // dangling.
    Bytes memory_;
};

}  // namespace

TEST_F(CanvasTest, DrawRectOutlinesOnly) {
    Draw_Rect(100, 50, 6, 4, 9);
    // The window is one pixel wider than the rectangle on each side, so both a hollow inside and
    // an overshoot are checked. The edges are columns 100 to 105 and rows 50 to 53.
    for (int y = 49; y <= 54; ++y) {
        for (int x = 99; x <= 106; ++x) {
            const bool edge = (y == 50 || y == 53) && x >= 100 && x <= 105;
            const bool side = (x == 100 || x == 105) && y >= 50 && y <= 53;
            EXPECT_EQ(At(x, y), edge || side ? 9 : 0) << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, ThinRectangles) {
    Draw_Rect(10, 10, 1, 1, 3);
    EXPECT_EQ(Count_Set(0, 0, 40, 40), 1);
    EXPECT_EQ(At(10, 10), 3);
    Draw_Rect(20, 30, 7, 1, 4);
    EXPECT_EQ(Count_Set(0, 29, 40, 3), 7);
    for (int x = 20; x < 27; ++x) EXPECT_EQ(At(x, 30), 4);
}

TEST_F(CanvasTest, FillRectFillsExactly) {
    Fill_Rect(32, 32, 640, 480, 7);
    EXPECT_EQ(Count_Set(0, 0, CANVAS_PITCH, CANVAS_HEIGHT), 640 * 480);
    EXPECT_EQ(At(32, 32), 7);
    // The last filled pixel is at 32 + 640 - 1 = 671 and 32 + 480 - 1 = 511.
    EXPECT_EQ(At(671, 511), 7);
    EXPECT_EQ(At(672, 511), 0);
    EXPECT_EQ(At(31, 32), 0);
}

TEST_F(CanvasTest, KeyedBlocksKeepTheCanvasUnderColourZero) {
    const Bytes zeros(16 * 8, 0);
    Fill_Rect(0, 0, 100, 100, 5);
    Put_Block_Key(10, 10, 16, 8, zeros.data());
    Put_Block_Key2(40, 10, 16, 8, zeros.data());
    EXPECT_EQ(Count_Set(0, 0, 100, 100), 100 * 100);
    Put_Block(10, 10, 16, 8, zeros.data());
    // The plain block does write its zeros, so the count falls by 16 * 8 = 128, from 10000 to
    // 9872.
    EXPECT_EQ(Count_Set(0, 0, 100, 100), 100 * 100 - 16 * 8);

    // A mixed source: only its non-zero pixels land.
    Bytes mixed(4 * 2, 0);
    mixed[1] = 8;
    // Index 6 in a block 4 wide is row 1, column 2, hence (52, 61).
    mixed[6] = 9;
    Fill_Rect(0, 0, 100, 100, 5);
    Put_Block_Key2(50, 60, 4, 2, mixed.data());
    EXPECT_EQ(At(50, 60), 5);
    EXPECT_EQ(At(51, 60), 8);
    EXPECT_EQ(At(52, 61), 9);
    EXPECT_EQ(At(53, 61), 5);
}

TEST_F(CanvasTest, BlocksRoundTripThroughGetAndPut) {
    Bytes picture(30 * 20);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 13 + 1);
    Put_Block(200, 100, 30, 20, picture.data());
    EXPECT_EQ(At(200, 100), picture[0]);
    EXPECT_EQ(At(229, 119), picture[30 * 20 - 1]);
    // The second source row starts at index 30, so a wrong source stride shows here.
    EXPECT_EQ(At(200, 101), picture[30]);
    Bytes saved(30 * 20, 0);
    Get_Block(200, 100, 30, 20, saved.data());
    EXPECT_EQ(saved, picture);
}

TEST_F(CanvasTest, PutPixelUsesThePackedPitch) {
    // Row 2 starts at 2 * 640, so the pixel lands at offset 1283. In the 704-byte rows that At
    // uses, that is (579, 1).
    Put_Pixel(3, 2, 77);
    EXPECT_EQ(g_canvas[2 * 640 + 3], 77);
    EXPECT_EQ(Count_Set(0, 0, CANVAS_PITCH, CANVAS_HEIGHT), 1);
}

TEST(CanvasCopy, EachBufferKeepsItsOwnPitch) {
    Bytes source(300 * 40);
    // Each byte is column plus row, so a slip in either pitch changes what is read.
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i % 300 + i / 300);
    Bytes destination(640 * 50, 0);
    Copy_Block(10, 5, 100, 20, 300, source.data(), 200, 7, 640, destination.data());
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 100; ++c) {
            ASSERT_EQ(destination[(7 + r) * 640 + 200 + c], source[(5 + r) * 300 + 10 + c]);
        }
    }
    // The copied area holds sums from 15 to 133, all nonzero, so equal counts mean nothing nonzero
    // landed outside the target rectangle.
    int set = 0;
    for (uint8_t b : destination) set += b != 0;
    int expect = 0;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 100; ++c) expect += source[(5 + r) * 300 + 10 + c] != 0;
    EXPECT_EQ(set, expect);

    // The keyed copy skips the source's zeros.
    Bytes key_source = {0, 4, 0, 6};
    Bytes key_destination(4, 1);
    Copy_Block_Key(0, 0, 2, 2, 2, key_source.data(), 0, 0, 2, key_destination.data());
    EXPECT_EQ(key_destination, (Bytes{1, 4, 1, 6}));
}

TEST_F(CanvasTest, NothingIsWrittenForAnEmptySize) {
    const Bytes picture(64 * 64, 3);
    // Destination for Get_Block: the canvas is all zero, so any read that went through would
    // replace 0xEE.
    Bytes outside(64 * 64, 0xEE);
    const std::function<void(int, int)> operations[] = {
        [](int w, int h) { Draw_Rect(10, 10, w, h, 1); },
        [](int w, int h) { Fill_Rect(10, 10, w, h, 1); },
        [&](int w, int h) { Get_Block(10, 10, w, h, outside.data()); },
        [&](int w, int h) { Put_Block(10, 10, w, h, picture.data()); },
        [&](int w, int h) { Put_Block_Key(10, 10, w, h, picture.data()); },
        [&](int w, int h) { Put_Block_Key2(10, 10, w, h, picture.data()); },
        [&](int w, int h) {
            Copy_Block(0, 0, w, h, 64, picture.data(), 10, 10, CANVAS_PITCH, g_canvas);
        },
        [&](int w, int h) {
            Copy_Block_Key(0, 0, w, h, 64, picture.data(), 10, 10, CANVAS_PITCH, g_canvas);
        },
    };
    const int sizes[][2] = {{0, 5}, {5, 0}, {0, 0}, {-3, 5}, {5, -3}};
    for (const auto& op : operations) {
        for (const auto& s : sizes) op(s[0], s[1]);
    }
    EXPECT_EQ(Count_Set(0, 0, CANVAS_PITCH, CANVAS_HEIGHT), 0);
    EXPECT_EQ(outside, Bytes(64 * 64, 0xEE));
}

TEST_F(CanvasTest, DrawingStaysInsideTheScreenBlock) {
    const Bytes picture(200 * 400, 6);
    // Rectangles reaching far above the spare room before the canvas, below
    // the block's end, and left and right of it.
    Fill_Rect(0, -1000, 704, 1100, 1);
    Fill_Rect(-5000, 400, 100, 400, 2);
    Draw_Rect(600, 300, 5000, 5000, 3);
    Put_Block(0, 500, 200, 400, picture.data());
    Put_Block_Key(100, -600, 200, 400, picture.data());
    Copy_Block(0, 0, 200, 400, 200, picture.data(), 0, 600, CANVAS_PITCH, g_canvas);
    Put_Pixel(0, -100000, 4);
    Put_Pixel(0, 100000, 4);
    EXPECT_TRUE(Guards_Intact());

    // Reads from outside the block leave the destination as it was.
    Bytes saved(200 * 400, 0xAB);
    Get_Block(0, -600, 200, 400, saved.data());
    EXPECT_EQ(saved[0], 0xAB);          // row -600 lies before the block
    // Index 200 * 399 is the first pixel of source row 399, and -600 + 399 = -201.
    EXPECT_NE(saved[200 * 399], 0xAB);  // row -201 lies inside it
    EXPECT_TRUE(Guards_Intact());
}

TEST_F(CanvasTest, DrawingInsideTheSpareRoomIsUnchanged) {
    // Rows above the canvas and a row running past the pitch stay where
    // the plain row arithmetic puts them.
    Fill_Rect(0, -232, 10, 2, 8);
    EXPECT_EQ(g_screen_block[CANVAS_OFFSET - 232 * CANVAS_PITCH], 8);
    EXPECT_EQ(g_screen_block[CANVAS_OFFSET - 231 * CANVAS_PITCH + 9], 8);
    // Columns 700 to 703 take four of the ten pixels and the other six run on into columns 0 to 5
    // of row 11.
    Fill_Rect(700, 10, 10, 1, 9);
    EXPECT_EQ(At(703, 10), 9);
    EXPECT_EQ(At(0, 11), 9);  // the row's tail runs into the next row
    EXPECT_EQ(At(5, 11), 9);
    EXPECT_EQ(At(6, 11), 0);
    // The last byte of the block, and not one further.
    const int last_row = (SCREEN_BLOCK_SIZE - CANVAS_OFFSET) / CANVAS_PITCH;
    // Row and column are chosen so that last_row * CANVAS_PITCH + last_x is the block's final
    // byte. Of the 50 pixels asked for, just the first fits and 49 must be dropped.
    const int last_x = (SCREEN_BLOCK_SIZE - CANVAS_OFFSET) % CANVAS_PITCH - 1;
    Fill_Rect(last_x, last_row, 50, 1, 5);
    EXPECT_EQ(g_screen_block[SCREEN_BLOCK_SIZE - 1], 5);
    EXPECT_TRUE(Guards_Intact());
}
