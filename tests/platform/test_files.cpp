#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh folder of its own, as the game's working folder.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/vorn-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void Put(const std::string& relative, const std::string& bytes) {
        fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& relative) {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
    fs::path previous_;
};

}  // namespace

TEST_F(FilesTest, ReadFileStaysInsideItsCapacity) {
    Put("Map/Big.bin", std::string(100, 'A'));
    char buffer[16];
    std::memset(buffer, '.', sizeof buffer);
    // A whole-file read and a request larger than the buffer both stop at
    // the capacity given.
    EXPECT_EQ(Read_File("Map\\Big.bin", buffer, 10, 0), 1);
    EXPECT_EQ(std::string(buffer, 16), std::string(10, 'A') + std::string(6, '.'));
    std::memset(buffer, '.', sizeof buffer);
    EXPECT_EQ(Read_File("Map\\Big.bin", buffer, 12, 50), 1);
    EXPECT_EQ(std::string(buffer, 16), std::string(12, 'A') + std::string(4, '.'));
}

TEST_F(FilesTest, ReadFileShortFileZeroesAFixedRequestOnly) {
    Put("pal.col", "abc");
    char buffer[8];
    // A fixed-size request past the file's end reads zeros, never stale bytes.
    std::memset(buffer, '.', sizeof buffer);
    EXPECT_EQ(Read_File("pal.col", buffer, sizeof buffer, 6), 1);
    EXPECT_EQ(std::string(buffer, 8), std::string("abc\0\0\0..", 8));
    // A whole-file read touches only the file's bytes.
    std::memset(buffer, '.', sizeof buffer);
    EXPECT_EQ(Read_File("pal.col", buffer, sizeof buffer, 0), 1);
    EXPECT_EQ(std::string(buffer, 8), "abc.....");
}

TEST_F(FilesTest, MissingFilesFailWithoutTouchingTheBuffer) {
    char buffer[4] = {'k', 'e', 'e', 'p'};
    EXPECT_EQ(Read_File("Map\\None.col", buffer, sizeof buffer, 4), 0);
    EXPECT_EQ(Read_File_At("Map\\None.col", buffer, sizeof buffer, 4, 0), 0);
    EXPECT_EQ(std::string(buffer, 4), "keep");
    EXPECT_EQ(Load_File("Map\\None.col", 100), nullptr);
    EXPECT_EQ(Get_File_Size("Map\\None.col"), -1);
    EXPECT_EQ(Open_File_Read("Map\\None.col"), FILE_HANDLE_ERROR);
}

TEST_F(FilesTest, ReadFileAtReadsFromItsOffset) {
    Put("data.bin", "0123456789");
    struct Case {
        long n, offset;
        size_t capacity;
        long result;
        std::string bytes;  // the buffer afterwards, '.' untouched
    } cases[] = {
        {3, 2, 8, 3, "234....."},
        {0, 4, 8, 6, "456789.."},                     // n = 0: from the offset to the end
        {0, 4, 3, 3, "456....."},                     // ... clipped to the capacity
        {5, 8, 8, 5, std::string("89\0\0\0...", 8)},  // past the end: zeros in the request
        {0, 10, 8, 0, "........"},                    // nothing left to read
        {0, 50, 8, 0, "........"},
    };
    for (const Case& c : cases) {
        char buffer[8];
        std::memset(buffer, '.', sizeof buffer);
        EXPECT_EQ(Read_File_At("data.bin", buffer, c.capacity, c.n, c.offset), c.result)
            << c.n << " at " << c.offset;
        EXPECT_EQ(std::string(buffer, 8), c.bytes) << c.n << " at " << c.offset;
    }
}

TEST_F(FilesTest, LoadFileReturnsTheFileOrItsFirstBytes) {
    Put("Status/Title.BIT", "picture");
    size_t size = 99;
    uint8_t* whole = Load_File("status\\title.bit", 1 << 20, &size);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(whole), size), "picture");
    std::free(whole);

    uint8_t* part = Load_File("Status\\Title.BIT", 3, &size);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(part), size), "pic");
    std::free(part);

    Put("empty", "");
    uint8_t* none = Load_File("empty", 10, &size);
    EXPECT_NE(none, nullptr);  // an empty file is still a file
    EXPECT_EQ(size, 0u);
    std::free(none);
}

TEST_F(FilesTest, WriteFileCreatesTruncatesAndReportsFailure) {
    fs::create_directories(root_ / "Map");
    EXPECT_EQ(Write_File("save1.dat", "long contents", 13), 1);
    EXPECT_EQ(Get("save1.dat"), "long contents");
    EXPECT_EQ(Write_File("save1.dat", "short", 5), 1);
    EXPECT_EQ(Get("save1.dat"), "short");
    EXPECT_EQ(Get_File_Size("save1.dat"), 5);
    // The existing folder's spelling is used; a folder is never made.
    EXPECT_EQ(Write_File("MAP\\VK00000.PCX", "x", 1), 1);
    EXPECT_EQ(Get("Map/VK00000.PCX"), "x");
    EXPECT_EQ(Write_File("NoSuchFolder\\a.dat", "x", 1), 0);
    EXPECT_FALSE(fs::exists(root_ / "NoSuchFolder"));
}

TEST_F(FilesTest, HandleLevelKeepsThePositionAndCountsTheWholeSize) {
    Put("file.bin", "abcdefgh");
    int handle = Open_File_Read("file.bin");
    ASSERT_NE(handle, FILE_HANDLE_ERROR);
    EXPECT_EQ(Seek_File(handle, 3, 0), 3);
    EXPECT_EQ(Get_Open_File_Size(handle), 8);
    EXPECT_EQ(Seek_File(handle, 0, 1), 3);  // the position is where it was
    char buffer[16];
    std::memset(buffer, '.', sizeof buffer);
    // n = 0 asks for the whole size, and gets what remains after the position.
    EXPECT_EQ(Read_File_Data(handle, buffer, sizeof buffer, 0), 5);
    EXPECT_EQ(std::string(buffer, 6), "defgh.");
    EXPECT_EQ(Seek_File(handle, -2, 2), 6);
    EXPECT_EQ(Read_File_Data(handle, buffer, 1, 2), 1);  // the capacity holds
    EXPECT_EQ(buffer[0], 'g');
    Close_File(handle);

    int out = Create_File("new.bin");
    ASSERT_NE(out, FILE_HANDLE_ERROR);
    EXPECT_EQ(Write_File_Data(out, "xyz", 3), 3);
    Close_File(out);
    EXPECT_EQ(Get("new.bin"), "xyz");
}

TEST(SetExtension, ReplacesEverythingFromTheFirstDot) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"Status\\Title01.BIT", "COL", "Status\\Title01.COL"},
        {"Map\\Elam0.MAP", "MA2", "Map\\Elam0.MA2"},
        {"Map\\Elam0", "COL", "Map\\Elam0.COL"},  // no dot: one is appended
        {"Spr\\a.b.spr", "s02", "Spr\\a.s02"},    // two dots: the first holds
        {"name.", "BIT", "name.BIT"},
        {"name.LONGEXT", "C", "name.C"},
    };
    for (const Case& c : cases) {
        char buffer[32];
        std::strcpy(buffer, c.path);
        Set_Extension(buffer, sizeof buffer, c.extension);
        EXPECT_STREQ(buffer, c.expected) << c.path;
    }
}

TEST(SetExtension, NeverWritesPastItsBuffer) {
    char buffer[12];
    std::memset(buffer, '#', sizeof buffer);
    std::memcpy(buffer, "Map\\Elam0", 10);  // 9 characters and the NUL
    Set_Extension(buffer, 11, "COL");       // room for the dot and the NUL only
    EXPECT_STREQ(buffer, "Map\\Elam0.");
    EXPECT_EQ(buffer[11], '#');
    std::memset(buffer, '#', sizeof buffer);
    std::memcpy(buffer, "Map\\Elam0", 10);
    Set_Extension(buffer, 10, "COL");  // no room even for the dot
    EXPECT_STREQ(buffer, "Map\\Elam0");
    EXPECT_EQ(buffer[10], '#');
}
