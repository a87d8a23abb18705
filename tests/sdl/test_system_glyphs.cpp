// The glyph source of the installed fonts and its Big5 table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "host/system_glyphs.h"

namespace {

struct Ink {
    int pixels = 0;
    int first_row = -1, last_row = -1;
    int right_column = -1;  // the rightmost inked column
};

Ink ink_of(const uint16_t rows[16]) {
    Ink ink;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            if (!(rows[r] & (0x8000 >> c))) continue;
            ++ink.pixels;
            if (ink.first_row < 0) ink.first_row = r;
            ink.last_row = r;
            if (c > ink.right_column) ink.right_column = c;
        }
    }
    return ink;
}

int row_pixels(uint16_t row) { return __builtin_popcount(row); }
int leftmost(uint16_t row) { return row == 0 ? 16 : __builtin_clz(uint32_t(row) << 16); }

}  // namespace

TEST(SystemGlyphs, Big5CodesReachUnicodeThroughBothTables) {
    struct Row {
        uint16_t big5;
        uint32_t unicode;
    };
    const Row rows[] = {
        {0xA4A4, 0x4E2D},                           // the common "middle"
        {0xA440, 0x4E00},                           // the first common character
        {0xA140, 0x3000},                           // the ideographic blank
        {0xC6E7, 0x3041},                           // a kana CP950 sends into the private-use area
        {0xF9D6, 0x7881},                           // the extension at the end of the table
        {0xA3FF, 0},                                // no such trail byte
        {0x8840, 0},                                // not a CP950 code at all
        {'A', 'A'},       {0x0A, 0x0A}, {0x80, 0},  // a single high byte has no character
    };
    for (const Row& r : rows)
        EXPECT_EQ(host::big5_to_unicode(r.big5), r.unicode) << std::hex << r.big5;
}

// The common Big5 character has ink in both faces when the fonts are there.
TEST(SystemGlyphs, ACommonCharacterHasInkInBothFaces) {
    for (host::GlyphFace face : {host::FACE_FIELD, host::FACE_SMALL}) {
        if (!host::system_font_present(face))
            GTEST_SKIP() << "the font of face " << face << " is not installed";
        uint16_t rows[16];
        EXPECT_EQ(host::system_glyph_cell(face, 0xA4A4, rows), 16);
        Ink ink = ink_of(rows);
        EXPECT_GT(ink.pixels, 20) << "face " << face;
        EXPECT_GE(ink.last_row - ink.first_row, 9)
            << "face " << face;  // a whole glyph, not a clipped part

        EXPECT_EQ(host::system_glyph_cell(face, 'W', rows), 8);
        ink = ink_of(rows);
        EXPECT_GT(ink.pixels, 5) << "face " << face;
        EXPECT_LT(ink.right_column, 8) << "face " << face;  // a single byte keeps to its 8 columns
    }
}

TEST(SystemGlyphs, CodesWithoutAGlyphDrawAnEmptyCellOfTheirWidth) {
    struct Row {
        uint16_t code;
        int width;
    };
    const Row rows[] = {{0xA3FF, 16}, {0x8840, 16}, {0x00, 8}, {0x80, 8}, {0xFF, 8}};
    for (host::GlyphFace face : {host::FACE_FIELD, host::FACE_SMALL}) {
        for (const Row& r : rows) {
            uint16_t cell[16];
            std::fill(cell, cell + 16, uint16_t(0xFFFF));
            EXPECT_EQ(host::system_glyph_cell(face, r.code, cell), r.width) << std::hex << r.code;
            EXPECT_EQ(ink_of(cell).pixels, 0) << std::hex << r.code;
        }
    }
}

// The choice marker and the list arrows are the game's own shapes, drawn
// the same whatever fonts are installed: the marker points left, the
// arrows up and down.
TEST(SystemGlyphs, TheMarkerAndTheListArrowsPointTheirWay) {
    for (host::GlyphFace face : {host::FACE_FIELD, host::FACE_SMALL}) {
        uint16_t up[16], down[16], marker[16];
        ASSERT_EQ(host::system_glyph_cell(face, 0x1E, up), 8);
        ASSERT_EQ(host::system_glyph_cell(face, 0x1F, down), 8);
        ASSERT_EQ(host::system_glyph_cell(face, 0x11, marker), 8);
        Ink u = ink_of(up), d = ink_of(down), m = ink_of(marker);
        ASSERT_GT(u.pixels, 0);
        ASSERT_GT(d.pixels, 0);
        ASSERT_GT(m.pixels, 0);
        EXPECT_LT(u.right_column, 8);
        EXPECT_LT(m.right_column, 8);
        EXPECT_LT(row_pixels(up[u.first_row]), row_pixels(up[u.last_row]));
        EXPECT_GT(row_pixels(down[d.first_row]), row_pixels(down[d.last_row]));
        // The marker's tip, at its middle row, lies left of its first row.
        int middle = (m.first_row + m.last_row) / 2;
        EXPECT_LT(leftmost(marker[middle]), leftmost(marker[m.first_row]));
    }
}

// Full-width punctuation that the font draws half-width fills its
// full-width cell: the marks that join their neighbours are widened, so
// that two ellipses make one row of six even dots and two dashes one line;
// the others stand in the middle of the cell.
TEST(SystemGlyphs, HalfWidthGlyphsOfFullWidthCodesFillTheirCell) {
    if (!host::system_font_present(host::FACE_FIELD))
        GTEST_SKIP() << "the field face's font is not installed";
    // Two cells side by side, as the pen lays them, in 32 columns.
    auto pair_row = [](uint16_t code, uint32_t band[16]) {
        uint16_t cell[16];
        EXPECT_EQ(host::system_glyph_cell(host::FACE_FIELD, code, cell), 16);
        for (int r = 0; r < 16; ++r) band[r] = uint32_t(cell[r]) << 16 | cell[r];
    };
    uint32_t dots[16];
    pair_row(0xA14B, dots);  // "…"
    int ink_rows = 0;
    for (int r = 0; r < 16; ++r) {
        if (dots[r] == 0) continue;
        ++ink_rows;
        std::vector<int> starts;
        for (int c = 0; c < 32; ++c)
            if ((dots[r] & (0x80000000u >> c)) && (c == 0 || !(dots[r] & (0x80000000u >> (c - 1)))))
                starts.push_back(c);
        ASSERT_EQ(starts.size(), 6u) << "row " << r;
        int least = 32, most = 0;
        for (size_t i = 1; i < starts.size(); ++i) {
            least = std::min(least, starts[i] - starts[i - 1]);
            most = std::max(most, starts[i] - starts[i - 1]);
        }
        EXPECT_LE(most - least, 2) << "row " << r;  // evenly spaced, also across the cells
    }
    EXPECT_GE(ink_rows, 1);

    uint32_t dashes[16];
    pair_row(0xA158, dashes);  // "—"
    bool line = false;
    for (int r = 0; r < 16; ++r) line = line || dashes[r] == 0xFFFFFFFFu;
    EXPECT_TRUE(line);  // one unbroken line across both cells

    // A symbol and a Greek letter: their ink centred in the 16 columns.
    for (uint16_t code : {0xA1B3, 0xA35C, 0xA150}) {  // "○", "α", "·"
        uint16_t cell[16];
        ASSERT_EQ(host::system_glyph_cell(host::FACE_FIELD, code, cell), 16);
        uint16_t all = 0;
        for (uint16_t row : cell) all = uint16_t(all | row);
        ASSERT_NE(all, 0) << std::hex << code;
        int left = leftmost(all);
        int right = 15 - __builtin_ctz(all);
        EXPECT_LE(std::abs(left + right - 15), 1) << std::hex << code;
    }
}
