// The file resolver and the file calls, on a real temporary tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "host/host.h"
#include "host/null/null_host.h"
#include "support/headless.h"

namespace {

using vorn_test::read_text;
using vorn_test::write_text;

// Runs the file calls on a temporary tree whose names differ in case and, in places, only in case.
// SetUp writes the tree and makes it the current folder, because game paths are resolved relative
// to that folder. The tests then pass backslashed, differently spelled paths and check which real
// file was found, made, changed or logged. The tree needs a file system that tells upper from
// lower case, since dup/abc and dup/ABC must exist side by side.
class HostFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old folder must be saved before the chdir below, or TearDown could not go back to
        // it. Each file holds its own path as text, so top.dat contains "top.dat".
        ASSERT_TRUE(getcwd(old_cwd_, sizeof old_cwd_));
        for (const char* f :
             {"Map/Elam0.col", "Map/Elam1.MAP", "Status/Title 01.BIT", "wav/003.WAV", "dup/abc",
              "dup/ABC", "tie/Bcd", "tie/bCD", "data/inner.txt", "DATA", "top.dat"})
            ASSERT_TRUE(write_text(dir_ / f, f));
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        host::null::Config c;
        c.keep_log = true;
        host::null::reset(c);
    }
    // This runs before the members are destroyed, so the process has left the temporary tree by
    // the time dir_ goes away.
    void TearDown() override { ASSERT_EQ(chdir(old_cwd_), 0); }

    std::string resolve(const char* game_path, bool for_create) {
        char out[512];
        return host::resolve_path(game_path, for_create, out, sizeof out) ? out : "<none>";
    }

    vorn_test::TempDir dir_;
    char old_cwd_[4096];
};

TEST_F(HostFiles, ResolvesGamePaths) {
    struct Case {
        const char* game_path;
        bool for_create;
        const char* real;
    };
    // In byte order capitals come before small letters. "dup\Abc" matches neither spelling
    // exactly, so ABC wins over abc, as 'A' is 0x41 and 'a' is 0x61; in the same way Bcd wins over
    // bCD. For creation only the last name may be missing; a missing folder is refused.
    const Case cases[] = {
        {"Map\\Elam0.col", false, "Map/Elam0.col"},
        {"MAP\\ELAM0.COL", false, "Map/Elam0.col"},
        {"map/elam1.map", false, "Map/Elam1.MAP"},
        {"Map\\\\Elam0.col", false, "Map/Elam0.col"},
        {".\\Map\\Elam0.col", false, "Map/Elam0.col"},
        {"Status\\title 01.bit", false, "Status/Title 01.BIT"},
        {"top.dat", false, "top.dat"},
        // The exact spelling first; otherwise the first in byte order.
        {"dup\\abc", false, "dup/abc"},
        {"dup\\ABC", false, "dup/ABC"},
        {"dup\\Abc", false, "dup/ABC"},
        {"tie\\BCD", false, "tie/Bcd"},
        // A folder is looked for among folders: the file DATA does not hide data/.
        {"DATA\\INNER.TXT", false, "data/inner.txt"},
        {"Map\\VK00000.PCX", false, "<none>"},
        // Creation reuses the spelling of the folders and of an existing file.
        {"MAP\\VK00000.PCX", true, "Map/VK00000.PCX"},
        {"map\\ELAM0.COL", true, "Map/Elam0.col"},
        {"STATUS\\New File.dat", true, "Status/New File.dat"},
        // Folders are never made.
        {"Save\\VORN01.DAT", true, "<none>"},
        // Absolute paths and ".." are refused.
        {"/etc/passwd", false, "<none>"},
        {"\\Map\\Elam0.col", false, "<none>"},
        {"C:\\Map\\Elam0.col", false, "<none>"},
        {"Map\\..\\Map\\Elam0.col", false, "<none>"},
        {"..\\top.dat", true, "<none>"},
        {"Map\\..", false, "<none>"},
        {"", false, "<none>"},
        {"\\", true, "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve(c.game_path, c.for_create), c.real)
            << c.game_path << (c.for_create ? " (create)" : "");
}

TEST_F(HostFiles, ResolvedPathMustFitTheCapacity) {
    char out[8];
    EXPECT_FALSE(host::resolve_path("MAP\\ELAM0.COL", false, out, sizeof out));
    // "Map/Elam0.col" has 13 characters and the closing zero makes 14, so this is the smallest
    // buffer that works.
    char fits[14];
    EXPECT_TRUE(host::resolve_path("MAP\\ELAM0.COL", false, fits, sizeof fits));
    EXPECT_STREQ(fits, "Map/Elam0.col");
}

TEST_F(HostFiles, CreateWriteReadSeekThroughOtherCases) {
    int h = host::file_create("MAP\\VK00000.PCX");
    ASSERT_NE(h, host::FILE_ERROR);
    EXPECT_EQ(host::file_write(h, "abcdef", 6), 6);
    host::file_close(h);
    EXPECT_EQ(read_text(dir_ / "Map/VK00000.PCX"), "abcdef");
    // The folder was asked for as MAP, but the file must land in the existing Map and no second
    // folder may appear.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "MAP"));

    h = host::file_open("map/vk00000.pcx", host::FILE_READ);
    ASSERT_NE(h, host::FILE_ERROR);
    char buf[16] = {};
    // A seek returns the new position from the start, so seeking to the end gives the file's size.
    EXPECT_EQ(host::file_seek(h, 0, host::SEEK_FROM_END), 6);
    // From position 2 of 6 bytes only 4 are left, so the read of 10 returns 4. The buffer began as
    // zeros, which ends the string after "cdef".
    EXPECT_EQ(host::file_seek(h, 2, host::SEEK_FROM_START), 2);
    EXPECT_EQ(host::file_read(h, buf, 10), 4);  // a short file fills what it has
    EXPECT_STREQ(buf, "cdef");
    EXPECT_EQ(host::file_read(h, buf, 10), 0);
    // End of file is 0 and a negative count is an error, -1. Callers can tell the two apart.
    EXPECT_EQ(host::file_read(h, buf, -1), -1);
    host::file_close(h);

    // Creating again truncates the file it finds.
    h = host::file_create("Map\\vk00000.PCX");
    ASSERT_NE(h, host::FILE_ERROR);
    host::file_close(h);
    // The file is looked up under its first spelling, VK00000.PCX, because creating it as vk00000
    // reused the existing name.
    EXPECT_EQ(read_text(dir_ / "Map/VK00000.PCX"), "");
}

TEST_F(HostFiles, OpenForWriteKeepsTheContents) {
    int h = host::file_open("TOP.DAT", host::FILE_WRITE);
    ASSERT_NE(h, host::FILE_ERROR);
    EXPECT_EQ(host::file_write(h, "TOP", 3), 3);
    host::file_close(h);
    // Writing starts at the beginning and leaves the rest alone: three bytes replace "top" and
    // ".dat" stays. Unlike creation, opening for write doesn't make a missing file.
    EXPECT_EQ(read_text(dir_ / "top.dat"), "TOP.dat");
    EXPECT_EQ(host::file_open("missing.dat", host::FILE_WRITE), host::FILE_ERROR);
    EXPECT_EQ(host::file_open("Map", host::FILE_READ), host::FILE_ERROR);  // a folder
}

TEST_F(HostFiles, RenameAndRemoveByGamePath) {
    EXPECT_TRUE(host::file_rename("WAV\\003.wav", "wav\\004.WAV"));
    // The new name keeps the spelling given, 004.WAV, while its folder takes the spelling found on
    // disk.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "wav/004.WAV"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "wav/003.WAV"));
    // The source has already moved away, so this fails on the old name. The next call fails on the
    // new one, whose folder doesn't exist.
    EXPECT_FALSE(host::file_rename("wav\\003.wav", "wav\\005.wav"));
    EXPECT_FALSE(host::file_rename("wav\\004.wav", "nowhere\\005.wav"));
    EXPECT_TRUE(host::file_remove("WAV\\004.wav"));
    EXPECT_FALSE(host::file_remove("WAV\\004.wav"));
    // Map exists, but only files are removed, so a folder is refused.
    EXPECT_FALSE(host::file_remove("Map"));
}

TEST_F(HostFiles, OpensAndWritesAreRecorded) {
    int h = host::file_open("map\\elam0.col", host::FILE_READ);
    host::file_close(h);
    // This open fails, so there is no handle to close. It is still logged, with found as null.
    host::file_open("map\\nothing.col", host::FILE_READ);
    h = host::file_create("VORN01.DAT");
    host::file_write(h, "xy", 2);
    host::file_close(h);
    const auto& log = host::null::log_lines();
    // Closing adds no line, so three opens and one write make four. The size is asserted first
    // because the lines below index into the log.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(
        log[0],
        R"({"ev":"file_open","t":0,"path":"map\\elam0.col","found":"Map/Elam0.col","mode":"read"})");
    EXPECT_EQ(log[1],
              R"({"ev":"file_open","t":0,"path":"map\\nothing.col","found":null,"mode":"read"})");
    EXPECT_EQ(
        log[2],
        R"({"ev":"file_open","t":0,"path":"VORN01.DAT","found":"VORN01.DAT","mode":"create"})");
    EXPECT_EQ(log[3], R"({"ev":"file_write","t":0,"path":"VORN01.DAT","bytes":2})");
}

}  // namespace
