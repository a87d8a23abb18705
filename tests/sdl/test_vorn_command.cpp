// The vorn command before the game starts: its usage, the options it
// refuses, and a folder that holds no game data, which it names in one
// line on stderr.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless.h"

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome Run_Vorn(const vorn_test::TempDir& work, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {VORN_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    int code = vorn_test::run_program(argv, work.path(), work / "vorn.out", work / "vorn.err");
    return {code, vorn_test::read_text(work / "vorn.out"), vorn_test::read_text(work / "vorn.err")};
}

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

}  // namespace

TEST(VornCommand, AFolderWithoutGameDataIsNamedInOneLineAndEndsWithOne) {
    vorn_test::TempDir work;
    // The run's own output files are the folder's only files.
    Outcome r = Run_Vorn(work, {});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(work.path()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("hanks.fnt and eng1.fnt are missing"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("vorn-mkdata DIR"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("./run play"), std::string::npos) << r.err;

    // One font there, in another case, the other missing: only it is named.
    ASSERT_TRUE(vorn_test::write_text(work / "HANKS.FNT", "font"));
    r = Run_Vorn(work, {"--window"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("(eng1.fnt is missing)"), std::string::npos) << r.err;
}

TEST(VornCommand, PrintsItsUsageAndRefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* err;  // in stderr; null: stderr empty and the usage on stdout
    };
    const Case cases[] = {
        {{"--help"}, 0, nullptr},
        {{"-h"}, 0, nullptr},
        {{"--window", "2", "--help"}, 0, nullptr},
        {{"--windowed"}, 2, "unknown option: --windowed"},
        {{"play"}, 2, "unknown option: play"},
        {{"--window", "0"}, 2, "whole number from 1 to 16: 0"},
        {{"--window=17"}, 2, "whole number from 1 to 16: 17"},
        {{"--window", "2x"}, 2, "whole number from 1 to 16: 2x"},
        {{"--window="}, 2, "whole number from 1 to 16: "},
    };
    for (const Case& c : cases) {
        vorn_test::TempDir work;
        Outcome r = Run_Vorn(work, c.args);
        std::string what = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(r.code, c.code) << what;
        if (c.err == nullptr) {
            EXPECT_EQ(r.err, "") << what;
            for (const char* option :
                 {"usage: vorn", "--fullscreen", "--window [SCALE]", "Alt+Enter", "F12"})
                EXPECT_NE(r.out.find(option), std::string::npos) << what << ": " << option;
        } else {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << what << ": " << r.err;
            EXPECT_NE(r.err.find("usage: vorn"), std::string::npos) << what;
            EXPECT_EQ(r.out, "") << what;
        }
    }
}
