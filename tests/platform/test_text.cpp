/*
 * Checks text drawing by comparing the whole screen block with an expected picture, so stray
 * pixels fail as surely as missing ones. For the Draw_Gdi_Text functions the picture is built from
 * the host's glyph cells; for Print_Text it is drawn with the single-glyph functions, which tests
 * codes, pen and colours but not glyph shapes. The fixtures point the global screen, pen and font
 * state at a guarded buffer, and a test that loops over cases calls SetUp again to reset it. The
 * formatter is also tested alone, and the font loader runs on files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/display/screen.h"
#include "platform/text/fonts.h"
#include "platform/text/glyph_text.h"
#include "platform/text/print_text.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Guard bytes on each side of the block. A write that lands farther away than this falls outside
// the vector and is not seen by Guards_Intact.
constexpr int GUARD = 4096;
// The value is not 0, so that ink of colour 0, which many Print_Text cases use, differs from
// untouched canvas.
constexpr uint8_t PAPER = 0x11;  // what the canvas holds before the text

// A screen block between guard bytes; the canvas rows 0-543 hold PAPER.
class TextTest : public ::testing::Test {
  protected:
    // Resets everything the drawing functions share, so it may be called again within a test to
    // start from a clean block.
    void SetUp() override {
        // The buffer must have its final size before the globals take pointers into it, because a
        // reallocation would leave them dangling.
        memory_.assign(GUARD + SCREEN_BLOCK_SIZE + GUARD, 0xEE);
        g_screen_block = memory_.data() + GUARD;
        std::memset(g_screen_block, PAPER, SCREEN_BLOCK_SIZE);
        g_canvas = g_screen_block + CANVAS_OFFSET;
        g_canvas_pitch = CANVAS_PITCH;
        // The order is x, y, colour, background.
        g_print_pen = {0, 0, 0, 255};
        // Tests that need another font must call Select_Font after SetUp, or this line undoes
        // their choice.
        g_font = 2;
    }
    // The buffer goes away with the fixture, so the globals must not keep pointing into it.
    void TearDown() override {
        g_screen_block = nullptr;
        g_canvas = nullptr;
    }
    Bytes Block() const { return Bytes(g_screen_block, g_screen_block + SCREEN_BLOCK_SIZE); }
    bool Guards_Intact() const {
        for (int i = 0; i < GUARD; ++i) {
            if (memory_[i] != 0xEE || memory_[GUARD + SCREEN_BLOCK_SIZE + i] != 0xEE) return false;
        }
        return true;
    }
    Bytes memory_;
};

// What one glyph cell of the host's source should leave on a copy of the
// block: its first units x 8 columns of ink, in colour, at canvas offset at.
void Expect_Cell(Bytes& block, long at, int pitch, uint16_t code, int units, uint8_t colour) {
    // Paints ink only and leaves the other pixels as they are, as transparent text does. Nothing
    // is clipped here, so the cell must lie inside the block.
    uint16_t rows[16];
    host::glyph_cell(host::FACE_FIELD, code, rows);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < units * 8; ++c) {
            // Bit 15 is the leftmost column: column 3 is tested with 0x1000. One unit therefore
            // reads the high byte of a row, two units the whole row.
            if (rows[r] & (0x8000 >> c)) block[CANVAS_OFFSET + at + r * pitch + c] = colour;
        }
    }
}

int Ink_Count(uint16_t code, host::GlyphFace face) {
    uint16_t rows[16];
    host::glyph_cell(face, code, rows);
    int n = 0;
    for (uint16_t row : rows) n += __builtin_popcount(row);
    return n;
}

}  // namespace

TEST_F(TextTest, GlyphSourceGivesInk) {
    // The tests below rest on the glyph source drawing something for these.
    for (uint16_t code :
         {uint16_t{'A'}, uint16_t{'B'}, uint16_t{0x80}, uint16_t{0xA440}, uint16_t{0xA55C}}) {
        // Both faces count, as Expect_Cell uses one and Expect16 the other. With blank cells the
        // picture comparisons would pass even if nothing were drawn.
        EXPECT_GT(Ink_Count(code, host::FACE_FIELD), 0) << code;
        EXPECT_GT(Ink_Count(code, host::FACE_SMALL), 0) << code;
    }
}

// A single-byte character advances 8 pixels and a double-byte one 16, so the four characters start
// at 0, 8, 24 and 32 and the pen ends at 40.
TEST_F(TextTest, CanvasTextPlacesEachCharacterAtItsAdvance) {
    struct Case {
        const char* what;
        int pitch;
    };
    for (const Case& c : {Case{"field canvas", CANVAS_PITCH}, Case{"packed picture", 640}}) {
        // A fresh block keeps ink of the first case from passing as ink of the second.
        SetUp();
        Bytes expect = Block();
        // 'A', a double-byte character, 0x80 (single-byte here), 'B'.
        const char text[] =
            "A\xA4\x40\x80"
            "B";
        const int x = 40, y = 50;
        // The colour 0x1F5 is wider than a byte; the canvas receives its low byte, 0xF5.
        int returned = c.pitch == 640 ? Draw_Gdi_Text_Packed(x, y, 0x1F5, text)
                                      : Draw_Gdi_Text(x, y, 0x1F5, text, c.pitch);
        // The return value is the starting x, not the end of the text; the end is found in
        // g_glyph_pen.target.
        EXPECT_EQ(returned, x) << c.what;
        // The pen target is an offset into the canvas, not an x. With a pitch of 640 the text
        // starts at 50 x 640 + 40 = 32040.
        const long origin = static_cast<long>(y) * c.pitch + x;
        Expect_Cell(expect, origin, c.pitch, 'A', 1, 0xF5);
        Expect_Cell(expect, origin + 8, c.pitch, 0xA440, 2, 0xF5);
        Expect_Cell(expect, origin + 24, c.pitch, 0x80, 1, 0xF5);
        Expect_Cell(expect, origin + 32, c.pitch, 'B', 1, 0xF5);
        EXPECT_EQ(Block(), expect) << c.what;
        EXPECT_EQ(g_glyph_pen.target, origin + 40) << c.what;
    }
}

TEST_F(TextTest, DoubleByteCharactersHoldTheirTrailByte) {
    Bytes expect = Block();
    // A trail byte of 0x5C is part of its character; a lead byte at the end
    // of the text ends it.
    Draw_Gdi_Text(0, 0, 9,
                  "\xA5\x5C"
                  "A\xA4",
                  CANVAS_PITCH);
    Expect_Cell(expect, 0, CANVAS_PITCH, 0xA55C, 2, 9);
    Expect_Cell(expect, 16, CANVAS_PITCH, 'A', 1, 9);
    EXPECT_EQ(Block(), expect);
    // 16 for the double-byte character and 8 for 'A'; the lead byte without a trail adds nothing.
    EXPECT_EQ(g_glyph_pen.target, 24);
}

TEST_F(TextTest, CanvasTextStaysInsideTheScreenBlock) {
    // The three calls aim past the right and lower part, above the top and far below the end. Just
    // the guards are checked, not what lands inside the block.
    Draw_Gdi_Text(690, 620, 3, "ABCDEFGH", CANVAS_PITCH);
    Draw_Gdi_Text(0, -240, 3, "ABCDEFGH", CANVAS_PITCH);
    Draw_Gdi_Text_Packed(0, 1000, 3, "AB");
    EXPECT_TRUE(Guards_Intact());
}

namespace {

// The 16-bit back buffer as pixels, and the same drawn by hand.
class Text16Test : public TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        // The expected pixels start at 0, while PAPER would read as 0x1111 in 16-bit pixels. The
        // base SetUp has to run first, since it supplies the block.
        std::memset(g_screen_block, 0, SCREEN_BLOCK_SIZE);
        expect_.assign(640 * 480, 0);
    }
    std::vector<uint16_t> Pixels() const {
        std::vector<uint16_t> p(640 * 480);
        // The copy relies on the block being no larger than 640 x 480 pixels of two bytes.
        std::memcpy(p.data(), g_screen_block, SCREEN_BLOCK_SIZE);
        return p;
    }
    // Every ink pixel two pixels wide, cut at the buffer's edges.
    void Expect16(int x, int y, uint16_t code, int units, uint16_t colour) {
        // The cell has the same 16 columns as elsewhere, but each is doubled: column c covers x +
        // 2c and x + 2c + 1, so a single-byte character is 16 pixels wide.
        uint16_t rows[16];
        host::glyph_cell(host::FACE_SMALL, code, rows);
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < units * 8; ++c) {
                if (!(rows[r] & (0x8000 >> c))) continue;
                for (int px = x + 2 * c; px <= x + 2 * c + 1; ++px) {
                    // Each pixel is tested by itself, so a character across an edge keeps its
                    // visible part. At x 630, column 5 would begin at 640 and is dropped.
                    if (px >= 0 && px < 640 && y + r >= 0 && y + r < 480)
                        expect_[(y + r) * 640 + px] = colour;
                }
            }
        }
    }
    std::vector<uint16_t> expect_;
};

}  // namespace

TEST_F(Text16Test, InkIsSixteenWidePerByteWhileThePenMovesTen) {
    EXPECT_EQ(Draw_Gdi_Text16(100, 200, 0xF81F,
                              "AB\xA4\x40"
                              "C"),
              100);
    // The pen moves less than the ink is wide, so neighbouring cells overlap by 6 pixels. Ink
    // already there must survive, which is why the cells are merged and not replaced.
    Expect16(100, 200, 'A', 1, 0xF81F);
    Expect16(110, 200, 'B', 1, 0xF81F);
    Expect16(120, 200, 0xA440, 2, 0xF81F);
    Expect16(140, 200, 'C', 1, 0xF81F);
    EXPECT_EQ(Pixels(), expect_);
    EXPECT_EQ(g_glyph_pen.x16, 150);
    EXPECT_EQ(g_glyph_pen.y16, 200);
}

// Expect16 gets the same positions as the drawing calls and does the clipping: at y 472 the upper
// 8 of 16 rows remain, and at x -6 the first three columns are lost.
TEST_F(Text16Test, InkIsClippedAtTheBufferEdges) {
    // Past the right edge nothing wraps onto the next row; past the bottom
    // and the left nothing is written.
    Draw_Gdi_Text16(630, 10, 0x1234, "AB");
    Draw_Gdi_Text16(-6, 100, 0x1234, "A");
    Draw_Gdi_Text16(300, 472, 0x1234, "\xA4\x40\xA4\x40");
    Expect16(630, 10, 'A', 1, 0x1234);
    // 'B' starts at 640, wholly outside, so this adds no pixel and the drawn picture must not have
    // any either.
    Expect16(640, 10, 'B', 1, 0x1234);
    Expect16(-6, 100, 'A', 1, 0x1234);
    Expect16(300, 472, 0xA440, 2, 0x1234);
    Expect16(320, 472, 0xA440, 2, 0x1234);
    EXPECT_EQ(Pixels(), expect_);
    EXPECT_TRUE(Guards_Intact());
}

// ------------------------------------------------------------ bitmap fonts

TEST(BitmapFonts, FontZeroPrintsWithinFiveColumns) {
    const BitmapFont& font = g_fonts[0];
    EXPECT_EQ(font.cell_width, 8);
    EXPECT_EQ(font.height, 8);
    EXPECT_EQ(font.glyph_bytes, 8);
    // These are the printable ASCII codes except the blank. A glyph has 8 bytes, one for each row,
    // with the leftmost column in bit 7.
    for (int code = 33; code <= 126; ++code) {
        int ink = 0;
        for (int r = 0; r < 8; ++r) {
            const uint8_t row = font.bitmap[code * 8 + r];
            // The low three bits are columns 5 to 7. Keeping them empty leaves at least one blank
            // column between glyphs at the font's advance of 6.
            EXPECT_EQ(row & 0x07, 0) << "code " << code << " row " << r;
            ink += row != 0;
        }
        EXPECT_GT(ink, 0) << "code " << code;
    }
    EXPECT_EQ(font.bitmap[' ' * 8 + 3], 0);
}

TEST(BitmapFonts, WidthsCoverTheInk) {
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(g_font_widths[0][code], 6);
        EXPECT_EQ(g_font_widths[1][code], 8);
        // Font 2 is proportional: no ink lies at or past a glyph's width.
        const BitmapFont& f = g_fonts[2];
        for (int r = 0; r < 16; ++r) {
            // A font 2 glyph takes 32 bytes, two for each row with the left half first, joined
            // here so that bit 15 is the leftmost column.
            const unsigned bits =
                f.bitmap[code * 32 + r * 2] << 8 | f.bitmap[code * 32 + r * 2 + 1];
            const int width = g_font_widths[2][code];
            ASSERT_GE(width, 1);
            // The mask keeps the columns from the width onward: a width of 6 gives 0x03FF, and a
            // width of 16 gives 0, which accepts any ink.
            EXPECT_EQ(bits & (0xFFFFu >> width), 0u) << code;
        }
    }
}

// The same glyph is drawn transparent at x 10 and opaque at x 30, both with colours above 255 to
// show that the low byte counts.
TEST_F(TextTest, BitmapGlyphDrawsItsWidthOnly) {
    Select_Font(0);
    EXPECT_EQ(g_font, 0);
    EXPECT_EQ(g_glyph_dc, 1);
    const uint8_t* glyph = g_fonts[0].bitmap + 'W' * 8;
    Draw_Glyph(10, 20, 'W', 0x133);
    Draw_Glyph_Opaque(30, 20, 'W', 4, 0x1FE);
    // The scan goes one pixel beyond the 8 x 8 cell on each side, so a glyph that spills over its
    // edges is caught.
    for (int r = -1; r <= 8; ++r) {
        for (int c = -1; c <= 8; ++c) {
            // The glyph is 6 wide although its cell is 8, so the opaque background must stop
            // before columns 6 and 7, where the next glyph starts.
            const bool inside = r >= 0 && r < 8 && c >= 0 && c < 6;
            const bool ink = inside && (glyph[r] & (0x80 >> c));
            EXPECT_EQ(g_canvas[(20 + r) * CANVAS_PITCH + 10 + c], ink ? 0x33 : PAPER) << r << c;
            EXPECT_EQ(g_canvas[(20 + r) * CANVAS_PITCH + 30 + c], ink      ? 4
                                                                  : inside ? 0xFE
                                                                           : PAPER)
                << r << c;
        }
    }
    // Font 1's cells are 16 rows high.
    Select_Font(1);
    Draw_Glyph_Opaque(100, 100, 'W', 4, 5);
    // This is the last column of the last row of the 8 x 16 cell, still background; the row below
    // must be untouched.
    EXPECT_EQ(g_canvas[(100 + 15) * CANVAS_PITCH + 107], 5);
    EXPECT_EQ(g_canvas[(100 + 16) * CANVAS_PITCH + 100], PAPER);
}

TEST_F(TextTest, NoFontOutsideTheTableDrawsNothing) {
    Bytes before = Block();
    // The values lie below the table and above it, so both bounds of the index check are
    // exercised.
    for (int index : {-1, 9, 1000}) {
        Select_Font(index);
        EXPECT_EQ(Glyph_Width('A'), 0);
        Draw_Glyph(10, 10, 'A', 3);
        Print_Text(
            "A\xA4\x40"
            "B");
    }
    EXPECT_EQ(Block(), before);
}

// -------------------------------------------------------------- Print_Text

namespace {

struct Glyph {
    int x, y;
    const char* bytes;  // one byte, or a lead and trail byte
    int colour;
    int background;  // -1: transparent
};

// The canvas the glyphs leave, drawn one by one on a fresh copy.
Bytes Draw_Expected(const std::vector<Glyph>& glyphs) {
    // Draws on the live block and then puts its contents back, so the caller can still run the
    // real call on it. The glyphs use the selected font, so Select_Font must come first.
    Bytes saved(g_screen_block, g_screen_block + SCREEN_BLOCK_SIZE);
    std::memset(g_screen_block, PAPER, SCREEN_BLOCK_SIZE);
    for (const Glyph& g : glyphs) {
        const uint8_t* b = reinterpret_cast<const uint8_t*>(g.bytes);
        // Double-byte characters are drawn transparent whatever background the entry names.
        if (b[0] >= 0x80)
            Draw_Big5_Glyph(g.x, g.y, b, g.colour);
        else if (g.background >= 0)
            Draw_Glyph_Opaque(g.x, g.y, b[0], g.colour, g.background);
        else
            Draw_Glyph(g.x, g.y, b[0], g.colour);
    }
    Bytes out(g_screen_block, g_screen_block + SCREEN_BLOCK_SIZE);
    std::memcpy(g_screen_block, saved.data(), SCREEN_BLOCK_SIZE);
    return out;
}

}  // namespace

// Each case gives a text, the glyphs it must leave and the pen afterwards. In the first, x 620 is
// followed by three blanks of 6 pixels between and after the codes, so "v" lands at 638 and the
// pen ends at 662. A newline moves down 16 rows, even in font 0 with its 8-row cells.
TEST_F(TextTest, PrintTextCodesMoveThePenAndColour) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<Glyph> glyphs;
        PrintPen after;
    };
    const Case cases[] = {
        {"codes, then the blanks after them",
         "\\x620 \\y480 \\c215 v1.3",
         {{638, 480, "v", 215, -1},
          {644, 480, "1", 215, -1},
          {650, 480, ".", 215, -1},
          {656, 480, "3", 215, -1}},
         {662, 480, 215, 255}},
        {"a newline without an x code returns to 0",
         "ab\ncd",
         {{0, 0, "a", 0, -1}, {6, 0, "b", 0, -1}, {0, 16, "c", 0, -1}, {6, 16, "d", 0, -1}},
         {12, 16, 0, 255}},
        {"a newline returns to the x code",
         "\\x100ab\ncd",
         {{100, 0, "a", 0, -1}, {106, 0, "b", 0, -1}, {100, 16, "c", 0, -1}, {106, 16, "d", 0, -1}},
         {112, 16, 0, 255}},
        {"a leading zero: the skip counts the value's digits",
         "\\x05",
         {{5, 0, "5", 0, -1}},
         {11, 0, 0, 255}},
        {"codes in capitals; a backslash before another letter is drawn on the background",
         "\\X10\\Y20\\C7\\B9\\qA",
         {{10, 20, "\\", 7, 9}, {16, 20, "q", 7, -1}, {22, 20, "A", 7, -1}},
         {28, 20, 7, 9}},
        {"a double-byte character advances 8 in font 0, its ink 16 wide",
         "\xA4\x40Z",
         {{0, 0, "\xA4\x40", 0, -1}, {8, 0, "Z", 0, -1}},
         {14, 0, 0, 255}},
        {"0x80 leads a double-byte character",
         "\x80"
         "AB",
         {{0, 0,
           "\x80"
           "A",
           0, -1},
          {8, 0, "B", 0, -1}},
         {14, 0, 0, 255}},
        {"other control bytes are skipped",
         "\tA\x01"
         "B",
         {{0, 0, "A", 0, -1}, {6, 0, "B", 0, -1}},
         {12, 0, 0, 255}},
        {"a colour is drawn by its low byte",
         "\\c300A",
         {{0, 0, "A", 300 & 0xFF, -1}},
         {6, 0, 300, 255}},
        {"a lead byte without its trail ends the text",
         "A\xA4",
         {{0, 0, "A", 0, -1}},
         {6, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SetUp();
        // This comes after SetUp, which sets font 2, and before Draw_Expected, which draws with
        // the current font.
        Select_Font(0);
        Bytes expect = Draw_Expected(c.glyphs);
        Print_Text(c.text);
        EXPECT_EQ(g_print_pen.x, c.after.x) << c.what;
        EXPECT_EQ(g_print_pen.y, c.after.y) << c.what;
        EXPECT_EQ(g_print_pen.colour, c.after.colour) << c.what;
        EXPECT_EQ(g_print_pen.background, c.after.background) << c.what;
        // Comparing inside EXPECT_TRUE makes a failure print the case's name and not two whole
        // screen blocks.
        EXPECT_TRUE(Block() == expect) << c.what;
    }
}

TEST_F(TextTest, PrintTextStopsAtTheEndOfItsText) {
    Select_Font(0);
    Bytes before = Block();
    // "\x-1" skips 2 + 10 bytes (the digits of 4294967295): more than the
    // text holds. Exact heap copies let the sanitizer see any read past them.
    for (const char* text : {"\\x-1AB", "\\y123", "\\c", "\\"}) {
        // The size includes the NUL, so the first byte after the terminator already lies outside
        // the allocation.
        const size_t n = std::strlen(text) + 1;
        std::unique_ptr<char[]> exact(new char[n]);
        std::memcpy(exact.get(), text, n);
        // Only x is reset between the texts. The row 123 set by the second one stays, which is why
        // the lone backslash is expected there.
        g_print_pen.x = 0;
        // Called directly, without the formatting step, so the codes are read from the exact copy
        // itself and not from a larger buffer.
        Draw_Print_Text(exact.get());
    }
    // Only the lone backslash drew (opaque, at x 0).
    Bytes expect = Draw_Expected({{0, 123, "\\", 0, 255}});
    EXPECT_TRUE(Block() == expect);
    EXPECT_EQ(g_print_pen.x, 6);
    EXPECT_EQ(g_print_pen.y, 123);
}

TEST_F(TextTest, PrintTextPenPersistsButTheLineStartDoesNot) {
    Select_Font(0);
    Print_Text("\\x50\\y40A");
    Print_Text("B");
    // 'A' is drawn at 50 and moves the pen to 56; 'B' goes on from there to 62.
    EXPECT_EQ(g_print_pen.x, 62);
    Print_Text("\nC");  // the line start of this call is 0
    EXPECT_EQ(g_print_pen.x, 6);
    // The newline adds 16 to the row 40 left by the first call.
    EXPECT_EQ(g_print_pen.y, 56);
    // Formatting comes before the codes are read.
    Print_Text("\\x%d\\y%d%c", 30, 7, 'Q');
    // The formatted text is "\\x30\\y7Q", so 'Q' is drawn at 30 and the pen moves on by 6.
    EXPECT_EQ(g_print_pen.x, 36);
    EXPECT_EQ(g_print_pen.y, 7);
}

namespace {

// Turns its arguments into the va_list that Format_Print_Text takes, and checks on each call that
// the returned length matches the text stored.
std::string Format(const char* format, ...) {
    char out[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    size_t n = Format_Print_Text(out, sizeof out, format, args);
    va_end(args);
    EXPECT_EQ(n, std::strlen(out));
    return out;
}

}  // namespace

TEST(PrintTextFormat, ConversionsKeepFlagsAndWidths) {
    EXPECT_EQ(Format("%d|%5d|%-3d|%03d", 42, -7, 5, 9), "42|   -7|5  |009");
    EXPECT_EQ(Format("%x %X %4x", 255, 255, 10), "ff FF    a");
    // %c keeps the low byte of its argument: 0x141 becomes 0x41, the letter 'A'.
    EXPECT_EQ(Format("%s=%c%c", "HP", 'Z', 0x141), "HP=ZA");
    EXPECT_EQ(Format("[%s]", static_cast<const char*>(nullptr)), "[]");
    // A conversion of this length is still carried out; one more character makes it plain text, as
    // the next test shows.
    EXPECT_EQ(Format("%0000000000010d", 3), "0000000003");  // 15 characters
    EXPECT_EQ(Format("\xA4\x40%d\xA5\x5C", 1),
              "\xA4\x40"
              "1\xA5\x5C");
}

TEST(PrintTextFormat, OtherPercentsTakeNoArgument) {
    EXPECT_EQ(Format("100%%"), "100%");
    // An unsupported conversion is copied out as text and consumes nothing, so the 7 goes to the
    // %d after it. The C library's printf would have given it to %ld, so format strings must keep
    // to the supported set.
    EXPECT_EQ(Format("%ld %d", 7), "%ld 7");
    EXPECT_EQ(Format("%u %d", 8), "%u 8");
    EXPECT_EQ(Format("%*d %d", 9), "%*d 9");
    EXPECT_EQ(Format("%00000000000000d %d", 4), "%00000000000000d 4");  // 16 characters
    EXPECT_EQ(Format("end %"), "end %");
}

// The buffer holds 1024 bytes, so 1023 characters remain beside the NUL, whether the length comes
// from the format itself, a string argument or a field width.
TEST(PrintTextFormat, LongTextIsCutToTheBuffer) {
    const std::string long_text(3000, 'a');
    EXPECT_EQ(Format(long_text.c_str()), std::string(1023, 'a'));
    EXPECT_EQ(Format("xy%s", long_text.c_str()), "xy" + std::string(1021, 'a'));
    EXPECT_EQ(Format("%2000d", 5).size(), 1023u);
    char small[5];
    va_list none{};
    // The result is the length stored, 4, and not the length the full text would have had. The
    // empty argument list is never read, as the format has no conversion.
    EXPECT_EQ(Format_Print_Text(small, sizeof small, "abcdefg", none), 4u);
    EXPECT_STREQ(small, "abcd");
}

TEST_F(TextTest, PrintTextDrawsOnlyTheFormattedBuffer) {
    Select_Font(0);
    const std::string long_text(1100, 'a');
    Print_Text(long_text.c_str());
    // 1100 characters are cut to 1023 before drawing. The pen moves 6 for each of them, even far
    // past the canvas's right edge.
    EXPECT_EQ(g_print_pen.x, 1023 * 6);
}

// ------------------------------------------------------------- font files

namespace {

// Gives each test an empty working directory, so that relative font names find just the files the
// test has put there.
class FontFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/vorn-fonts-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(root_);
        // The font buffers are global and keep what an earlier load left. Clearing them lets a 0
        // mean that nothing was read.
        std::memset(g_double_byte_font, 0, sizeof g_double_byte_font);
        std::memset(g_single_byte_font, 0, sizeof g_single_byte_font);
    }
    void TearDown() override {
        // The process leaves the directory before it is deleted, so later tests do not run in a
        // directory that is gone.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void Put(const std::string& name, size_t bytes, char value) {
        // Opening the stream truncates an existing file, so putting the same name again with fewer
        // bytes really makes it shorter.
        std::ofstream(root_ / name, std::ios::binary) << std::string(bytes, value);
    }
    fs::path root_;
    fs::path previous_;
};

}  // namespace

TEST_F(FontFileTest, LoadsBothFilesIntoTheirBuffers) {
    // The file is 100 bytes longer than the buffer: the surplus is ignored and the load still
    // succeeds.
    Put("hanks.fnt", DOUBLE_BYTE_FONT_BYTES + 100, 'D');
    Put("eng1.fnt", SINGLE_BYTE_FONT_BYTES, 'S');
    EXPECT_EQ(Load_Fonts("hanks.fnt", "eng1.fnt"), 1);
    EXPECT_EQ(g_double_byte_font[DOUBLE_BYTE_FONT_BYTES - 1], 'D');
    EXPECT_EQ(g_single_byte_font[SINGLE_BYTE_FONT_BYTES - 1], 'S');
    // A shorter file fills the start and leaves the rest 0.
    Put("eng1.fnt", 10, 'T');
    // The second argument, 1, selects the single-byte buffer. It is still full of 'S' from the
    // load above, so the zeros below show that loading clears it first.
    EXPECT_EQ(Load_Font_File("eng1.fnt", 1), 1);
    EXPECT_EQ(g_single_byte_font[9], 'T');
    EXPECT_EQ(g_single_byte_font[10], 0);
    EXPECT_EQ(g_single_byte_font[SINGLE_BYTE_FONT_BYTES - 1], 0);
}

TEST_F(FontFileTest, ResultIsTheLastLoad) {
    Put("eng1.fnt", SINGLE_BYTE_FONT_BYTES, 'S');
    // No double-byte file: 0 at once, the single-byte file is not read.
    EXPECT_EQ(Load_Fonts("hanks.fnt", "eng1.fnt"), 0);
    // Still 0 from SetUp although the file exists, which shows that the failed first load ended
    // the call.
    EXPECT_EQ(g_single_byte_font[0], 0);
    // A null path is skipped.
    EXPECT_EQ(Load_Fonts(nullptr, "eng1.fnt"), 1);
    EXPECT_EQ(g_single_byte_font[0], 'S');
    Put("hanks.fnt", 5, 'D');
    EXPECT_EQ(Load_Fonts("hanks.fnt", "none.fnt"), 0);
    // The double-byte font was loaded before the second file failed, so a result of 0 does not
    // mean that both buffers are unchanged.
    EXPECT_EQ(g_double_byte_font[4], 'D');
}
