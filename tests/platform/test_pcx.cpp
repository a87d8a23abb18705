/*
 * Checks the PCX writer, the memory decoder and the file functions on top of them. Writer tests
 * compare the output with bytes written out by hand, and reader tests use both encoded pictures
 * and files assembled by Make_File with header values the writer would not produce. Buffers are
 * filled with 0xEE and often made longer than the size passed in, so a byte written outside the
 * permitted area is seen. The file tests come last and compare Save_Pcx and Load_Pcx with the
 * memory functions, working in a temporary folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/images/pcx.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// A palette of 256 four-byte entries with flags set, to show they are dropped.
Bytes Test_Palette() {
    Bytes p(1024);
    for (int i = 0; i < 256; ++i) {
        // Red, green and blue follow different rules, so a mixed-up channel or a wrong stride
        // changes the result.
        p[i * 4] = static_cast<uint8_t>(i);
        p[i * 4 + 1] = static_cast<uint8_t>(255 - i);
        p[i * 4 + 2] = static_cast<uint8_t>(i * 7);
        p[i * 4 + 3] = 0xAA;
    }
    return p;
}

Bytes Encode(int w, int h, const Bytes& pixels, const Bytes& palette) {
    // Encode_Pcx returns the number of bytes written, or 0 when it refuses. The buffer starts at
    // the upper bound and is cut to that number, so a refusal gives an empty result.
    Bytes out(Pcx_Encoded_Bound(w, h));
    size_t n = Encode_Pcx(w, h, pixels.data(), palette.data(), out.data(), out.size());
    out.resize(n);
    return out;
}

// The coded rows of an encoded file: between the header and the marker.
Bytes Coded_Rows(const Bytes& file) {
    // The extra 1 is the marker byte before the palette. This fits only files made by Encode,
    // since Make_File writes no marker.
    return Bytes(file.begin() + PCX_HEADER_SIZE, file.end() - PCX_PALETTE_SIZE - 1);
}

// A file made by hand: header fields, coded data, palette of value v.
Bytes Make_File(uint8_t manufacturer, uint16_t x_min, uint16_t y_min, uint16_t x_max,
                uint16_t y_max, uint16_t bytes_per_line, const Bytes& coded,
                uint8_t palette_value = 0x33) {
    // Only the manufacturer, the bounds and the bytes per line are filled in. The other header
    // bytes stay 0 and no marker precedes the palette, so a successful decode shows that the
    // reader needs none of them.
    Bytes f(PCX_HEADER_SIZE, 0);
    f[0] = manufacturer;
    // Header numbers are stored low byte first.
    auto put16 = [&](int at, uint16_t v) {
        f[at] = static_cast<uint8_t>(v);
        f[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    put16(4, x_min);
    put16(6, y_min);
    put16(8, x_max);
    put16(10, y_max);
    put16(66, bytes_per_line);
    f.insert(f.end(), coded.begin(), coded.end());
    f.insert(f.end(), PCX_PALETTE_SIZE, palette_value);
    return f;
}

// A fixed start makes the bytes repeatable from run to run. The state is shared by the tests that
// draw from it, so what one test gets depends on which ran before it in the same process.
uint32_t Seed = 12345;
uint8_t Next_Byte() {
    Seed = Seed * 1103515245u + 12345u;
    // Bits 16 to 23 are used because the lowest bits of such a generator repeat after very few
    // steps.
    return static_cast<uint8_t>(Seed >> 16);
}

}  // namespace

TEST(PcxWriter, OnePixelOfC5IsTheFullFileByteForByte) {
    Bytes palette = Test_Palette();
    Bytes file = Encode(1, 1, {0xC5}, palette);
    // 128 header bytes, 2 for the pixel, 1 marker and 768 palette bytes.
    ASSERT_EQ(file.size(), 899u);
    Bytes header(PCX_HEADER_SIZE, 0);
    header[0] = 10;
    header[1] = 5;
    header[2] = 1;
    header[3] = 8;
    header[12] = 1;  // horizontal resolution = width
    header[14] = 1;
    header[64] = 0x13;
    header[65] = 1;
    header[66] = 1;  // bytes per line
    EXPECT_EQ(Bytes(file.begin(), file.begin() + PCX_HEADER_SIZE), header);
    // A pixel of 0xC0 or more would read as a count, so even a single one is written as a run of
    // 1: 0xC1, then the value.
    EXPECT_EQ(file[128], 0xC1);
    EXPECT_EQ(file[129], 0xC5);
    EXPECT_EQ(file[130], PCX_PALETTE_MARKER);
    // Only red, green and blue of each entry; the flags byte is dropped.
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(file[131 + i * 3], palette[i * 4]) << i;
        ASSERT_EQ(file[131 + i * 3 + 1], palette[i * 4 + 1]) << i;
        ASSERT_EQ(file[131 + i * 3 + 2], palette[i * 4 + 2]) << i;
    }
}

TEST(PcxWriter, HeaderCarriesTheSize) {
    Bytes file = Encode(640, 480, Bytes(640 * 480, 7), Test_Palette());
    auto u16 = [&](int at) { return file[at] | file[at + 1] << 8; };
    EXPECT_EQ(u16(4), 0);
    EXPECT_EQ(u16(6), 0);
    // The bounds name the last column and row, not the size: 640 columns end at 639.
    EXPECT_EQ(u16(8), 639);
    EXPECT_EQ(u16(10), 479);
    EXPECT_EQ(u16(12), 640);
    EXPECT_EQ(u16(14), 480);
    EXPECT_EQ(u16(66), 640);
}

TEST(PcxWriter, RowsAreCodedAsRuns) {
    struct Case {
        const char* what;
        Bytes row;
        Bytes coded;
    };
    auto repeat = [](Bytes unit, int times) {
        Bytes out;
        for (int i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
        return out;
    };
    auto join = [](Bytes a, const Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A count byte is 0xC0 plus the length, and six bits hold at most 63, which gives 0xFF. So 640
    // pixels are ten runs of 63 and a rest of 10, written 0xCA. A lone pixel below 0xC0 needs no
    // count, while a higher one does.
    const Case cases[] = {
        {"64 equal pixels: a run of 63 and a single byte", Bytes(64, 0x11), {0xFF, 0x11, 0x11}},
        {"64 equal high pixels: the single is a pair", Bytes(64, 0xC5), {0xFF, 0xC5, 0xC1, 0xC5}},
        {"640 of one colour: ten runs of 63 and one of 10", Bytes(640, 0x22),
         join(repeat({0xFF, 0x22}, 10), {0xCA, 0x22})},
        {"singles below 0xC0 stand for themselves", {0x00, 0x01, 0xBF}, {0x00, 0x01, 0xBF}},
        {"a single 0xC0 is a pair", {0xC0}, {0xC1, 0xC0}},
        {"pairs and singles mixed", {1, 2, 2, 0xC0, 3, 3, 3}, {1, 0xC2, 2, 0xC1, 0xC0, 0xC3, 3}},
        {"63 exactly is one run", Bytes(63, 9), {0xFF, 9}},
    };
    for (const Case& c : cases) {
        // The row's length is the width and the height is 1, so the coded bytes of the file are
        // those of this row alone.
        Bytes file = Encode(static_cast<int>(c.row.size()), 1, c.row, Test_Palette());
        EXPECT_EQ(Coded_Rows(file), c.coded) << c.what;
    }
}

TEST(PcxWriter, RowsNeverShareARun) {
    // Two rows of 3 of one colour: two runs of 3, not one of 6.
    Bytes file = Encode(3, 2, Bytes(6, 4), Test_Palette());
    EXPECT_EQ(Coded_Rows(file), (Bytes{0xC3, 4, 0xC3, 4}));
}

TEST(PcxWriter, RefusesWhatItCannotCode) {
    Bytes out(4096);
    Bytes pixels(64, 1);
    Bytes palette = Test_Palette();
    // Sizes the header cannot hold.
    EXPECT_EQ(Encode_Pcx(0, 1, pixels.data(), palette.data(), out.data(), out.size()), 0u);
    EXPECT_EQ(Encode_Pcx(1, 0, pixels.data(), palette.data(), out.data(), out.size()), 0u);
    EXPECT_EQ(Encode_Pcx(-4, 1, pixels.data(), palette.data(), out.data(), out.size()), 0u);
    // The last column, 65535, would still fit in 16 bits, but the width itself is stored too and
    // would not. The refusal has to come before any pixel is read, as the buffer here holds only
    // 64.
    EXPECT_EQ(Encode_Pcx(65536, 1, pixels.data(), palette.data(), out.data(), out.size()), 0u);
    // An output buffer one byte too small for the file.
    Bytes alternating(64);
    // No two neighbours are equal and both values are below 0xC0, so each pixel takes exactly one
    // byte and the file size is known: 961.
    for (int i = 0; i < 64; ++i) alternating[i] = static_cast<uint8_t>(i & 1);
    Bytes full = Encode(64, 1, alternating, palette);
    ASSERT_EQ(full.size(), 128u + 64 + 1 + 768);
    // The buffer is really 16 bytes longer than the full file, so writing beyond the size passed
    // in lands in bytes that are checked below.
    Bytes tight(full.size() + 16, 0xEE);
    EXPECT_EQ(Encode_Pcx(64, 1, alternating.data(), palette.data(), tight.data(), full.size() - 1),
              0u);
    EXPECT_EQ(Encode_Pcx(64, 1, alternating.data(), palette.data(), tight.data(), full.size()),
              full.size());
    for (size_t i = full.size(); i < tight.size(); ++i) ASSERT_EQ(tight[i], 0xEE);
}

TEST(PcxReader, RoundTripsPicturesAndPalette) {
    const int sizes[][2] = {{1, 1}, {3, 5}, {64, 2}, {129, 7}, {640, 480}};
    Bytes palette = Test_Palette();
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1];
        Bytes pixels(static_cast<size_t>(w) * h);
        // Runs of every length and values on both sides of 0xC0.
        for (size_t i = 0; i < pixels.size(); ++i) {
            // Every third stretch of 37 pixels holds a slowly changing value from 0xB0 to 0xCF,
            // which gives long runs on both sides of 0xC0. The stretches between hold
            // pseudo-random bytes, mostly singles.
            pixels[i] = (i / 37) % 3 == 0 ? static_cast<uint8_t>(0xB0 + i / 97 % 32) : Next_Byte();
        }
        Bytes file = Encode(w, h, pixels, palette);
        Bytes picture(pixels.size(), 0);
        uint8_t read_palette[768];
        ASSERT_EQ(
            Decode_Pcx(file.data(), file.size(), picture.data(), picture.size(), read_palette), 1);
        EXPECT_EQ(picture, pixels) << w << " x " << h;
        for (int i = 0; i < 256; ++i) {
            ASSERT_EQ(read_palette[i * 3], palette[i * 4]);
            ASSERT_EQ(read_palette[i * 3 + 2], palette[i * 4 + 2]);
        }
    }
}

TEST(PcxReader, SizeComesFromTheHeaderBounds) {
    // x 0-127, y 0-255: 128 x 256 bytes, from runs of 64 per row (63 + 1).
    Bytes coded;
    for (int r = 0; r < 256; ++r) {
        uint8_t v = static_cast<uint8_t>(r);
        // Each group of four bytes gives 63 + 1 pixels, and two groups fill a row of 128. The
        // single is written with a count because row numbers from 192 up would otherwise read as
        // counts themselves. The value is the row number, which the checks below rely on.
        coded.insert(coded.end(), {0xFF, v, 0xC1, v, 0xFF, v, 0xC1, v});
    }
    Bytes file = Make_File(10, 0, 0, 127, 255, 128, coded);
    PcxHeader header;
    ASSERT_EQ(Read_Pcx_Header(file.data(), file.size(), &header), 1);
    EXPECT_EQ(Pcx_Width(header), 128u);
    EXPECT_EQ(Pcx_Height(header), 256u);
    Bytes picture(128 * 256 + 8, 0xEE);
    // The capacity passed is the exact picture size, with 8 guard bytes behind it. A null palette
    // pointer means the colours are not wanted.
    ASSERT_EQ(Decode_Pcx(file.data(), file.size(), picture.data(), 128 * 256, nullptr), 1);
    EXPECT_EQ(picture[0], 0);
    EXPECT_EQ(picture[128 * 200 + 127], 200);
    EXPECT_EQ(picture[128 * 256 - 1], 255);
    EXPECT_EQ(picture[128 * 256], 0xEE);
    // A non-zero minimum counts from itself.
    Bytes shifted = Make_File(10, 10, 3, 137, 258, 128, coded);
    Read_Pcx_Header(shifted.data(), shifted.size(), &header);
    EXPECT_EQ(Pcx_Width(header), 128u);
    EXPECT_EQ(Pcx_Height(header), 256u);
}

TEST(PcxReader, RunsAreCutAtTheRowEndAndPaddingIsSkipped) {
    Bytes picture(12, 0xEE);
    // 3 x 2: a run of 5 in row 0 is cut at 3; row 1 starts with its own byte.
    Bytes cut = Make_File(10, 0, 0, 2, 1, 3, {0xC5, 7, 1, 2, 3});
    ASSERT_EQ(Decode_Pcx(cut.data(), cut.size(), picture.data(), 6, nullptr), 1);
    EXPECT_EQ(Bytes(picture.begin(), picture.begin() + 6), (Bytes{7, 7, 7, 1, 2, 3}));
    // A count of 0 writes nothing and still takes its value byte.
    Bytes zero = Make_File(10, 0, 0, 2, 0, 3, {0xC0, 9, 4, 5, 6});
    ASSERT_EQ(Decode_Pcx(zero.data(), zero.size(), picture.data(), 3, nullptr), 1);
    EXPECT_EQ(Bytes(picture.begin(), picture.begin() + 3), (Bytes{4, 5, 6}));
    // Bytes per line above the width: two bytes after every row are skipped.
    Bytes padded = Make_File(10, 0, 0, 1, 1, 4, {1, 2, 0xAA, 0xBB, 3, 4, 0xCC, 0xDD});
    ASSERT_EQ(Decode_Pcx(padded.data(), padded.size(), picture.data(), 4, nullptr), 1);
    EXPECT_EQ(Bytes(picture.begin(), picture.begin() + 4), (Bytes{1, 2, 3, 4}));
}

TEST(PcxReader, RefusesImpossibleFilesWithoutTouchingTheDestination) {
    struct Case {
        const char* what;
        Bytes file;
    };
    Bytes good = Make_File(10, 0, 0, 1, 0, 2, {1, 2});
    // Cut from a file that is otherwise accepted, so its length is the only ground for refusal.
    Bytes short_file(good.begin(), good.begin() + PCX_MIN_FILE_SIZE - 1);
    const Case cases[] = {
        {"manufacturer 5", Make_File(5, 0, 0, 1, 0, 2, {1, 2})},
        {"x max below x min", Make_File(10, 5, 0, 4, 0, 2, {1, 2})},
        {"y max below y min", Make_File(10, 0, 9, 1, 8, 2, {1, 2})},
        {"shorter than header and palette", short_file},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        Bytes picture(8, 0xEE);
        EXPECT_EQ(Decode_Pcx(c.file.data(), c.file.size(), picture.data(), picture.size(), nullptr),
                  0)
            << c.what;
        EXPECT_EQ(picture, Bytes(8, 0xEE)) << c.what;
    }
    Bytes picture(8, 0xEE);
    // The unchanged file is accepted, which shows that each refusal above comes from the altered
    // part and not from the way Make_File builds files.
    EXPECT_EQ(Decode_Pcx(good.data(), good.size(), picture.data(), picture.size(), nullptr), 1);
}

TEST(PcxReader, NeverWritesPastTheCapacity) {
    // 64 x 64 picture of one colour into room for 100 bytes.
    Bytes file = Encode(64, 64, Bytes(64 * 64, 0x42), Test_Palette());
    Bytes picture(100 + 32, 0xEE);
    // A picture too large for the room still counts as decoded: the first 100 of its 4096 pixels
    // are stored and the result is 1.
    ASSERT_EQ(Decode_Pcx(file.data(), file.size(), picture.data(), 100, nullptr), 1);
    EXPECT_EQ(Bytes(picture.begin(), picture.begin() + 100), Bytes(100, 0x42));
    EXPECT_EQ(Bytes(picture.begin() + 100, picture.end()), Bytes(32, 0xEE));
}

TEST(PcxReader, CodedDataEndingEarlyEndsTheDecode) {
    // 4 x 2 with only the first row and a count byte without its value.
    Bytes file = Make_File(10, 0, 0, 3, 1, 4, {1, 2, 3, 4, 0xC4});
    // The value would be the palette's first byte, which is not coded data.
    Bytes picture(8, 0xEE);
    // A decode that runs out of data also returns 1. The pixels it did not reach keep what the
    // buffer held before, so a caller that needs defined contents has to fill it first.
    ASSERT_EQ(Decode_Pcx(file.data(), file.size(), picture.data(), 8, nullptr), 1);
    EXPECT_EQ(picture, (Bytes{1, 2, 3, 4, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(PcxReader, CorruptFilesStayInsideTheirBuffers) {
    // Random headers and data, decoded into exact heap buffers with a guard
    // after them (the sanitizer build also watches the reads).
    Bytes base = Encode(20, 10, Bytes(200, 0x10), Test_Palette());
    for (int round = 0; round < 3000; ++round) {
        Bytes file = base;
        // Never shorter than the minimum, so the length check lets every round through to the
        // header and the decoding.
        file.resize(PCX_MIN_FILE_SIZE + Next_Byte() % 64);
        for (size_t i = PCX_HEADER_SIZE; i < file.size(); ++i) file[i] = Next_Byte();
        // These are the bytes of the four bounds and of the bytes per line, each changed about
        // half the time. The mask keeps every byte at 63 or less, so a bound is at most 0x3F3F.
        // The manufacturer byte is left alone, since a wrong one would be refused before any
        // decoding.
        for (int at : {4, 5, 6, 7, 8, 9, 10, 11, 66, 67}) {
            if (Next_Byte() & 1) file[at] = Next_Byte() & 0x3F;
        }
        const size_t capacity = Next_Byte() % 300;
        Bytes picture(capacity + 16, 0xEE);
        // The result is ignored because a random file may be accepted or refused; what counts is
        // that the guard bytes stay as they were.
        Decode_Pcx(file.data(), file.size(), picture.data(), capacity, nullptr);
        for (size_t i = capacity; i < picture.size(); ++i) ASSERT_EQ(picture[i], 0xEE) << round;
    }
}

namespace {

// Each file test runs in a fresh folder of its own, as the game's folder.
class PcxFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array and not a string literal, because mkdtemp replaces the X characters in
        // place.
        char pattern[] = "/tmp/vorn-pcx-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // Saved before the change, since the working folder belongs to the whole process and later
        // tests need the old one back.
        previous_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directories(root_ / "Map");
    }
    void TearDown() override {
        // The process leaves the folder before it is removed.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void Put(const std::string& relative, const Bytes& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the next call opens it.
        std::ofstream(root_ / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Bytes Get(const std::string& relative) {
        std::ifstream in(root_ / relative, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
    fs::path previous_;
};

}  // namespace

TEST_F(PcxFileTest, SaveWritesTheEncodedFileAndLoadReadsItBack) {
    Bytes pixels(50 * 30);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i / 3);
    Bytes palette = Test_Palette();
    // Saved through "MAP" although the folder is "Map", and loaded below under a name in capitals:
    // both directions have to match names regardless of case and accept backslashes.
    ASSERT_EQ(Save_Pcx("MAP\\shot.pcx", 50, 30, pixels.data(), palette.data()), 1);
    EXPECT_EQ(Get("Map/shot.pcx"), Encode(50, 30, pixels, palette));
    Bytes picture(pixels.size(), 0);
    uint8_t read_palette[768];
    ASSERT_EQ(Load_Pcx("Map\\SHOT.PCX", picture.data(), picture.size(), read_palette), 1);
    EXPECT_EQ(picture, pixels);
    // The green byte of entry 200, at a stride of 3 in the file's palette and 4 in the source.
    EXPECT_EQ(read_palette[3 * 200 + 1], palette[4 * 200 + 1]);
}

TEST_F(PcxFileTest, SaveFailsWhereNoFileCanBeMade) {
    Bytes pixels(4, 1);
    Bytes palette = Test_Palette();
    // The folder does not exist and is never made.
    EXPECT_EQ(Save_Pcx("Shots\\a.pcx", 2, 2, pixels.data(), palette.data()), 0);
    EXPECT_FALSE(fs::exists(root_ / "Shots"));
}

TEST_F(PcxFileTest, LoadAgreesWithTheDecoderOnBadFiles) {
    struct Case {
        const char* what;
        Bytes file;
        int result;
    };
    Bytes encoded = Encode(8, 8, Bytes(64, 0x5A), Test_Palette());
    // One byte more than header and palette leaves a single coded byte: the count 0xC8 of the
    // first row, without its value. The decode is accepted but stores no pixel.
    Bytes truncated(encoded.begin(), encoded.begin() + PCX_MIN_FILE_SIZE + 1);
    const Case cases[] = {
        {"manufacturer 5", Make_File(5, 0, 0, 7, 7, 8, Bytes(64, 1)), 0},
        {"shorter than header and palette", Bytes(encoded.begin(), encoded.begin() + 500), 0},
        {"x max below x min", Make_File(10, 9, 0, 7, 7, 8, Bytes(64, 1)), 0},
        {"data cut short", truncated, 1},
        {"picture larger than the room", Encode(64, 64, Bytes(4096, 3), Test_Palette()), 1},
    };
    for (const Case& c : cases) {
        Put("Map/bad.pcx", c.file);
        // Both buffers start with the same fill and have 16 guard bytes behind the 64 offered, so
        // comparing them whole also covers pixels that neither function wrote.
        Bytes by_file(64 + 16, 0xEE), by_memory(64 + 16, 0xEE);
        uint8_t palette_file[768] = {}, palette_memory[768] = {};
        EXPECT_EQ(Load_Pcx("Map\\bad.pcx", by_file.data(), 64, palette_file), c.result) << c.what;
        EXPECT_EQ(Decode_Pcx(c.file.data(), c.file.size(), by_memory.data(), 64, palette_memory),
                  c.result)
            << c.what;
        EXPECT_EQ(by_file, by_memory) << c.what;
        EXPECT_EQ(Bytes(by_file.begin() + 64, by_file.end()), Bytes(16, 0xEE)) << c.what;
        if (c.result == 0) {
            // A refused file leaves the destination as it was, on the file route as well as in
            // memory.
            EXPECT_EQ(Bytes(by_file.begin(), by_file.begin() + 64), Bytes(64, 0xEE)) << c.what;
        }
    }
    Bytes untouched(16, 0xEE);
    // A missing file gives the same answer as a refused one, 0 with the buffer unchanged.
    EXPECT_EQ(Load_Pcx("Map\\none.pcx", untouched.data(), untouched.size(), nullptr), 0);
    EXPECT_EQ(untouched, Bytes(16, 0xEE));
}
