/*
 * Checks the loaders of headerless pictures and portraits, and the lookup of frames in the cursor
 * and button sheets. The fixture moves the process into a temporary folder, writes files filled
 * with a known byte pattern and hands the loaders relative paths with backslashes. Each expected
 * buffer is built again from the same pattern, so one comparison covers the copied bytes, the zero
 * padding and the untouched tail. The sheet test needs no files, since it compares only addresses.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/images/raw.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class RawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vorn-raw-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // Kept before the switch, because the loaders resolve paths against the current folder and
        // TearDown must go back.
        previous_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directories(root_ / "SPR" / "Elam");
        fs::create_directories(root_ / "Status");
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void Put(const std::string& relative, const Bytes& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a loader opens the file.
        std::ofstream(root_ / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static Bytes Counting(size_t n) {
        Bytes b(n);
        // Values run from 1 to 251 and start again (index 250 gives 251, index 251 gives 1). Zero
        // never occurs, so a zero in a result can only be padding.
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(1 + i % 251);
        return b;
    }
    fs::path root_;
    fs::path previous_;
};

}  // namespace

TEST_F(RawTest, PictureIsReadToItsSizeAndCapacity) {
    struct Case {
        const char* what;
        size_t file_bytes;
        size_t capacity;
        size_t expect_copied;  // from the file
        size_t expect_zeroed;  // after it, up to the picture's size or capacity
    };
    // A 20 x 10 picture (200 bytes).
    const Case cases[] = {
        {"exact file", 200, 256, 200, 0},
        {"short file: the rest is transparent", 120, 256, 120, 80},
        {"long file is cut at the picture", 500, 256, 200, 0},
        {"capacity below the picture", 200, 150, 150, 0},
    };
    for (const Case& c : cases) {
        // Written as pic.BIT and opened as PIC.bit, so the lookup has to ignore case as well as
        // accept the backslash.
        Put("Status/pic.BIT", Counting(c.file_bytes));
        Bytes buffer(300, 0xEE);
        ASSERT_EQ(Load_Raw_Picture("Status\\PIC.bit", 20, 10, buffer.data(), c.capacity), 1)
            << c.what;
        Bytes expect = Counting(c.expect_copied);
        // For the short file this gives 120 pattern bytes, 80 zeros and then 100 bytes of 0xEE.
        // The 0xEE tail catches writes past the picture or the capacity.
        expect.resize(c.expect_copied + c.expect_zeroed, 0);
        expect.resize(300, 0xEE);
        EXPECT_EQ(buffer, expect) << c.what;
    }
}

TEST_F(RawTest, MissingPictureLeavesTheBuffer) {
    Bytes buffer(16, 0xEE);
    EXPECT_EQ(Load_Raw_Picture("Status\\none.BIT", 4, 4, buffer.data(), buffer.size()), 0);
    EXPECT_EQ(buffer, Bytes(16, 0xEE));
    EXPECT_EQ(Load_Raw_Picture_New("Status\\none.BIT", 4, 4), nullptr);
    EXPECT_EQ(Load_Portrait("SPR\\Elam\\none.F00"), nullptr);
}

TEST_F(RawTest, PortraitIsAlwaysAFullPicture) {
    // A short portrait is padded with transparent pixels, a long one cut.
    for (size_t bytes : {size_t{1000}, size_t{PORTRAIT_BYTES}, size_t{PORTRAIT_BYTES + 77}}) {
        Put("SPR/Elam/000.F00", Counting(bytes));
        uint8_t* portrait = Load_Portrait("SPR\\Elam\\000.F00");
        ASSERT_NE(portrait, nullptr);
        Bytes got(portrait, portrait + PORTRAIT_BYTES);
        // The portrait belongs to the caller and is released with free, so it is copied first.
        std::free(portrait);
        Bytes expect = Counting(bytes < PORTRAIT_BYTES ? bytes : PORTRAIT_BYTES);
        expect.resize(PORTRAIT_BYTES, 0);
        EXPECT_EQ(got, expect) << bytes;
    }
}

TEST(RawSheets, FramesSitAtTheirOffsets) {
    // The contents never matter here, as only distances from the start are compared.
    static uint8_t sheet[CURSOR_SHEET_BYTES];
    struct Case {
        int image, frame;
        long offset;  // -1: none
    };
    // A frame takes 1024 bytes and an image has two, so CURSOR_DOWN_LEFT frame 1 is at 4 * 2048 +
    // 1024 = 9216. Images and frames out of range give null.
    const Case cursors[] = {
        {CURSOR_CENTRE, 0, 0},         {CURSOR_CENTRE, 1, 1024},
        {CURSOR_UP_LEFT, 0, 2048},     {CURSOR_UP_RIGHT, 0, 4096},
        {CURSOR_DOWN_RIGHT, 0, 6144},  {CURSOR_DOWN_LEFT, 1, 9216},
        {CURSOR_DOWN_LEFT + 1, 0, -1}, {-1, 0, -1},
        {CURSOR_CENTRE, 2, -1},
    };
    for (const Case& c : cursors) {
        const uint8_t* frame = Cursor_Frame(sheet, c.image, c.frame);
        if (c.offset < 0) {
            EXPECT_EQ(frame, nullptr) << c.image << "/" << c.frame;
        } else {
            EXPECT_EQ(frame - sheet, c.offset) << c.image << "/" << c.frame;
        }
    }
    EXPECT_EQ(Button_Frame(sheet, 0) - sheet, 0);
    // 7 * 1024 = 7168 is the last button frame, and index 8 is the first one refused.
    EXPECT_EQ(Button_Frame(sheet, 7) - sheet, 7168);
    EXPECT_EQ(Button_Frame(sheet, 8), nullptr);
}
