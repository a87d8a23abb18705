// The headless runner end to end: a small scene of the host's own devices
// run through the runner's command line, input script and recorders; and
// the runner's refusal of bad input before anything runs.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "host/host.h"
#include "host/null/null_host.h"
#include "media_files.h"
#include "support/headless.h"

namespace {

uint32_t Big32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
           uint32_t(uint8_t(s[at + 2])) << 8 | uint8_t(s[at + 3]);
}

// The inflated image data of a PNG file (its IDAT chunks joined).
bool Png_Rows(const std::string& png, std::vector<uint8_t>* rows) {
    if (png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
    std::string z;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t size = Big32(png, at);
        if (at + 12 + size > png.size()) return false;
        if (png.compare(at + 4, 4, "IDAT") == 0) z += png.substr(at + 8, size);
        at += 12 + size;
    }
    rows->resize(480u * (1 + 640 * 3) + 1);
    uLongf size = rows->size();
    if (uncompress(rows->data(), &size, reinterpret_cast<const Bytef*>(z.data()), z.size()) != Z_OK)
        return false;
    rows->resize(size);
    return true;
}

// Runs a small scripted program through the headless runner and checks its exit code, log, state
// dumps and saved frame, then checks that bad options and scripts stop the runner early. The scene
// and the input script depend on each other: the scene polls until the script's Enter arrives, and
// the script's dump waits for the scene's sound. The scene runs in a child process, so the test
// sees its results only through the exit code and the files left in the temporary folder. This
// palette is therefore filled once in each process.
uint8_t g_scene_palette[256 * 4];

// Index i becomes red i, green 255 - i and blue i / 2. The scene and the expected picture must
// both use this same formula.
void make_scene_palette() {
    for (int i = 0; i < 256; ++i) {
        g_scene_palette[4 * i] = uint8_t(i);
        g_scene_palette[4 * i + 1] = uint8_t(255 - i);
        g_scene_palette[4 * i + 2] = uint8_t(i / 2);
        g_scene_palette[4 * i + 3] = 0;
    }
}

// A palette, a drawn frame, a key, a sound, a track.
int Host_Scene(void*, void*, char*, int) {
    // The results are not checked here, since the log compared at the end records whether each
    // step worked.
    host::display_open();
    host::set_display_mode(640, 480, 8);
    make_scene_palette();
    host::set_palette_entries(g_scene_palette);
    void* bits;
    int pitch;
    if (host::lock_primary(&bits, &pitch)) {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) ((uint8_t*)bits)[y * pitch + x] = uint8_t(x ^ y);
        host::unlock_primary();
    }
    host::input_open();
    for (bool enter = false; !enter;) {
        host::Message m;
        // The look comes first because a take waits when the queue is empty. The two together take
        // at most one message a turn.
        if (host::peek_message(&m) && host::get_message(&m))
            enter = m.kind == host::MSG_KEYDOWN && m.wparam == host::VK_RETURN;
        uint8_t keys[256];
        // Reading the keyboard costs 1 ms of run time, even when a message was found. This is why
        // the key is taken at 200 and the sound opens at 201.
        host::read_keyboard(keys);
    }
    host::sound_open();
    uint8_t pcm[64] = {};
    host::sound_play("wav\\001.WAV", host::PcmFormat{1, 11025, 8}, pcm, sizeof pcm, 0, 0, 0);
    host::disc_open();
    host::disc_play(3);
    // The wait also takes the release of Enter at 300 and drops it; only the end of the track at
    // 701 ends the loop.
    for (host::Message m{}; m.kind != host::MSG_MCI_NOTIFY;) host::get_message(&m);
    host::message_box("Scene", "done");
    // The runner passes this on as the exit code of the process, which the test expects to be 7.
    return 7;
}

// The runner in this process, EXPECT_EXIT's child: the scene's state dumps
// read {"scene":1}, and the script's relative dump files land in work.
[[noreturn]] void Run_Here(std::vector<std::string> args, const std::string& work,
                           host::null::Entry scene) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    host::null::set_state_writer([](std::string& json) { json = "{\"scene\":1}"; });
    if (chdir(work.c_str()) != 0) std::exit(99);
    host::null::run_headless((int)argv.size(), argv.data(), scene);
}

TEST(HeadlessRunner, RunsTheHostSceneEndToEnd) {
    vorn_test::TempDir work;
    ASSERT_TRUE(vorn_test::write_text(work / "data/CD/Track03.wav", host_test::wav_file(500)));
    ASSERT_TRUE(vorn_test::write_text(work / "scene.input",
                                      "at 200 tap Enter\n"
                                      "on sound 001\n"
                                      "at +0 dump mid.json\n"));
    std::vector<std::string> args = {"vorn-headless",
                                     "--data",
                                     work / "data",
                                     "--input",
                                     work / "scene.input",
                                     "--log",
                                     work / "scene.log",
                                     "--state",
                                     work / "end.json",
                                     "--until-ms",
                                     "60000",
                                     "--frames",
                                     work / "frames"};
    EXPECT_EXIT(Run_Here(args, work.path(), Host_Scene), ::testing::ExitedWithCode(7), "");

    // The frame the scene drew, computed here pixel by pixel.
    make_scene_palette();
    std::vector<uint32_t> want(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint8_t* e = g_scene_palette + 4 * ((x ^ y) & 255);
            want[y * 640 + x] = uint32_t(e[0]) << 16 | uint32_t(e[1]) << 8 | e[2];
        }
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  (unsigned long long)host::null::frame_hash(want.data(), want.size()));
    EXPECT_STREQ(hash, "0cd1f2552062d525");

    std::string text = vorn_test::read_text(work / "scene.log");
    std::vector<std::string> lines;
    for (size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
    const std::vector<std::string> expected = {
        R"({"ev":"display_open","t":0})",
        R"({"ev":"mode","t":0,"bits":8,"result":1})",
        R"({"ev":"palette","t":0,"hash":"7347dd6544188d25"})",
        R"({"ev":"present","t":0,"frame":1,"bits":8,"hash":")" + std::string(hash) + "\"}",
        R"({"ev":"input_open","t":0})",
        R"({"ev":"pump","t":0,"msg":"none"})",
        R"({"ev":"input","t":200,"line":1,"text":"at 200 tap Enter"})",
        R"({"ev":"pump","t":200,"msg":"keydown","wparam":13})",
        R"({"ev":"sound_open","t":201,"result":1})",
        R"({"ev":"sound","t":201,"path":"wav\\001.WAV","channels":1,"rate":11025,"bits":8,"bytes":64,"frequency":0,"pan":0,"volume":0})",
        R"({"ev":"cd_open","t":201,"result":1})",
        R"({"ev":"cd_play","t":201,"track":1,"disc":3,"found":"CD/Track03.wav","ms":500})",
        R"({"ev":"input","t":201,"line":3,"text":"at +0 dump mid.json"})",
        R"({"ev":"dump","t":201,"path":"mid.json","written":1})",
        R"({"ev":"pump","t":300,"msg":"keyup","wparam":13})",  // the tap's release
        R"({"ev":"cd_end","t":701,"disc":3})",
        R"({"ev":"pump","t":701,"msg":"mci_notify","wparam":1})",
        R"({"ev":"box","t":701,"caption":"Scene","text":"done"})",
        R"({"ev":"dump","t":701,"path":")" + (work / "end.json") + R"(","written":1})",
        R"({"ev":"exit","t":701,"code":7})",
    };
    ASSERT_EQ(lines.size(), expected.size()) << text;
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(vorn_test::read_text(work / "mid.json"), "{\"scene\":1}\n");
    EXPECT_EQ(vorn_test::read_text(work / "end.json"), "{\"scene\":1}\n");
    // The frame file holds the same picture, compressed.
    std::string png = vorn_test::read_text(work / "frames/frame-000001.png");
    EXPECT_LT(png.size(), 640u * 480 * 3);
    std::vector<uint8_t> rows;
    ASSERT_TRUE(Png_Rows(png, &rows));
    ASSERT_EQ(rows.size(), 480u * (1 + 640 * 3));
    std::vector<uint32_t> got(640 * 480);
    for (int y = 0; y < 480; ++y) {
        const uint8_t* r = &rows[y * (1 + 640 * 3)];
        EXPECT_EQ(r[0], 0) << "row " << y << " is filtered";
        for (int x = 0; x < 640; ++x, r += 3)
            got[y * 640 + x] = uint32_t(r[1]) << 16 | uint32_t(r[2]) << 8 | r[3];
    }
    EXPECT_TRUE(got == want);
}

// Kinds left out of the log file are still there for the script to wait on.
TEST(HeadlessRunner, LeavesKindsOutOfTheLogButNotOutOfTheScriptsSight) {
    vorn_test::TempDir work;
    ASSERT_TRUE(vorn_test::write_text(work / "data/CD/Track03.wav", host_test::wav_file(500)));
    ASSERT_TRUE(vorn_test::write_text(work / "scene.input",
                                      "at 200 tap Enter\non sound 001\nat +0 dump mid.json\n"));
    std::vector<std::string> args = {
        "vorn-headless",      "--data", work / "data",      "--input",
        work / "scene.input", "--log",  work / "scene.log", "--log-omit",
        "sound,pump,present"};
    EXPECT_EXIT(Run_Here(args, work.path(), Host_Scene), ::testing::ExitedWithCode(7), "");
    const std::string log = vorn_test::read_text(work / "scene.log");
    for (const char* kind : {"sound", "pump", "present"})
        EXPECT_EQ(log.find("\"ev\":\"" + std::string(kind) + "\""), std::string::npos) << kind;
    EXPECT_NE(log.find("\"ev\":\"cd_play\""), std::string::npos);
    EXPECT_EQ(vorn_test::read_text(work / "mid.json"), "{\"scene\":1}\n");  // the wait was seen
}

TEST(HeadlessRunner, RefusesBadInputBeforeTheGameStarts) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string script;
        bool data;
        std::string message;
        std::string line;  // the bad line's text, which the message names too
    };
    const Case cases[] = {
        {"unknown option", {"--turbo"}, "", true, "usage: vorn-headless", ""},
        {"option without its value", {"--until-ms"}, "", true, "usage: vorn-headless", ""},
        {"bad number", {"--until-ms", "soon"}, "", true, "usage: vorn-headless", ""},
        {"stray argument", {"extra"}, "", true, "usage: vorn-headless", ""},
        {"nothing to leave out", {"--log-omit", ","}, "", true, "bad --log-omit", ""},
        {"unknown line", {}, "at 10 tap Enter\n# fine\nat 20 jump\n", true, ":3: ", "at 20 jump"},
        {"malformed line", {}, "at 10 tap\n", true, ":1: ", "at 10 tap"},
        {"repeat without until",
         {},
         "repeat step\nat +10 tap Up\nend\n",
         true,
         ":1: ",
         "repeat step"},
        {"repeat without end",
         {},
         "repeat until step\nat +10 tap Up\n",
         true,
         ":1: ",
         "repeat until step"},
        {"end without repeat", {}, "at 10 tap Up\nend\n", true, ":2: ", "end"},
        {"repeat inside repeat",
         {},
         "repeat until a\nrepeat until b\non c\nend\nend\n",
         true,
         ":2: ",
         "repeat until b"},
        {"block that waits nowhere",
         {},
         "repeat until step\nat +0 tap Up\nend\n",
         true,
         ":1: ",
         "repeat until step"},
        {"when inside a repeat",
         {},
         "repeat until a\nwhen b\nat +10 tap Up\nend\non c\nend\n",
         true,
         ":2: ",
         "when b"},
        {"when without end", {}, "when alarm\nat +10 tap Up\n", true, ":1: ", "when alarm"},
        // The script's own lines are never its events: answering them
        // would answer itself for ever.
        {"when its own input", {}, "when input\nend\nat 10 tap Up\n", true, ":1: ", "when input"},
        {"on its own input", {}, "at 10 tap Up\non input\n", true, ":2: ", "on input"},
        {"absolute time in a block",
         {},
         "repeat until step\nat 10 tap Up\nend\n",
         true,
         ":2: ",
         "at 10 tap Up"},
        {"no data folder", {}, "", false, "no data folder", ""},
    };
    for (const Case& c : cases) {
        vorn_test::TempDir work;
        if (c.data) {
            ASSERT_TRUE(vorn_test::write_text(work / "data/readme", ""));
        }
        vorn_test::HeadlessRun run;
        run.script = c.script;
        run.args = c.args;
        vorn_test::HeadlessResult r = vorn_test::run_headless(run, work.path());
        EXPECT_EQ(r.exit_code, 2) << c.name;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
        EXPECT_TRUE(r.log.empty()) << c.name;  // nothing ran
        if (!c.line.empty()) {
            EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        }
    }
}

// Enter counted until Escape: each Enter logs "count", the third also
// "done", and Space logs "alarm"; the exit code is the count.
int Counting_Scene(void*, void*, char*, int) {
    host::display_open();
    host::input_open();
    int enters = 0;
    for (;;) {
        host::Message m;
        if (host::peek_message(&m) && host::get_message(&m) && m.kind == host::MSG_KEYDOWN) {
            if (m.wparam == host::VK_ESCAPE) return enters;
            if (m.wparam == host::VK_SPACE) host::log_event("alarm", "");
            if (m.wparam == host::VK_RETURN) {
                char n[16];
                std::snprintf(n, sizeof n, "\"n\":%d", ++enters);
                host::log_event("count", n);
                if (enters == 3) host::log_event("done", "");
            }
        }
        uint8_t keys[256];
        host::read_keyboard(keys);
    }
}

// A block of lines runs again and again until its event, which ends it
// wherever the block stands: in an on line or before an at line's time.
TEST(HeadlessRunner, RepeatsABlockUntilItsEvent) {
    struct Case {
        const char* name;
        const char* script;
    };
    const Case cases[] = {
        {"waiting in an on line", "repeat until done\nat +100 tap Enter\non count\nend\n"},
        {"waiting for a time", "repeat until done\nat +100 tap Enter\nat +900 wait\nend\n"},
    };
    for (const Case& c : cases) {
        vorn_test::TempDir work;
        ASSERT_TRUE(vorn_test::write_text(work / "data/readme", ""));
        ASSERT_TRUE(vorn_test::write_text(work / "scene.input",
                                          std::string(c.script) + "at +300 tap Escape\n"));
        std::vector<std::string> args = {
            "vorn-headless", "--data",           work / "data", "--input", work / "scene.input",
            "--log",         work / "scene.log", "--until-ms",  "60000"};
        EXPECT_EXIT(Run_Here(args, work.path(), Counting_Scene), ::testing::ExitedWithCode(3), "")
            << c.name;
        // The Escape came 300 ms after the third Enter's event, not after the
        // block's last line.
        long done = -1, escape = -1;
        const std::string log = vorn_test::read_text(work / "scene.log");
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (vorn_test::json_field(line, "ev") == "done") done = vorn_test::json_int(line, "t");
            if (vorn_test::json_field(line, "text") == "at +300 tap Escape")
                escape = vorn_test::json_int(line, "t");
        }
        EXPECT_EQ(escape - done, 300) << c.name << "\n" << log;
    }
}

// A when block answers each of its events, wherever the script stands: its
// lines run from the event, then the script goes on where it was, its next
// line timed from the block's end. Events inside the block are its own.
TEST(HeadlessRunner, AnswersAnEventWithAWhenBlockThenGoesOn) {
    vorn_test::TempDir work;
    ASSERT_TRUE(vorn_test::write_text(work / "data/readme", ""));
    // Two alarms, each answered by two Enters; the main line's own Enter
    // waits in an on line that the block's counts do not end.
    const char* script =
        "when alarm\n"
        "at +50 tap Enter\n"
        "on count\n"
        "at +50 tap Enter\n"
        "end\n"
        "at 100 tap Space\n"
        "at +1000 tap Space\n"
        "at +200 tap Enter\n"
        "on count \"n\":5\n"
        "at +100 tap Escape\n";
    ASSERT_TRUE(vorn_test::write_text(work / "scene.input", script));
    std::vector<std::string> args = {
        "vorn-headless", "--data",           work / "data", "--input", work / "scene.input",
        "--log",         work / "scene.log", "--until-ms",  "60000"};
    EXPECT_EXIT(Run_Here(args, work.path(), Counting_Scene), ::testing::ExitedWithCode(5), "");
    // The times of the events and of each script line as it ran.
    std::vector<long> alarms, counts;
    std::map<long, std::vector<long>> ran;
    const std::string log = vorn_test::read_text(work / "scene.log");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::string ev = vorn_test::json_field(line, "ev");
        const long t = vorn_test::json_int(line, "t");
        if (ev == "alarm") alarms.push_back(t);
        if (ev == "count") counts.push_back(t);
        if (ev == "input") ran[vorn_test::json_int(line, "line")].push_back(t);
    }
    ASSERT_EQ(alarms.size(), 2u) << log;
    ASSERT_EQ(counts.size(), 5u) << log;
    ASSERT_EQ(ran[2].size(), 2u) << log;
    ASSERT_EQ(ran[4].size(), 2u) << log;
    // Each alarm's block: an Enter 50 ms after it, another 50 ms after its
    // count. The main lines count from the end of the block before them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ran[2][i] - alarms[i], 50) << log;
        EXPECT_EQ(ran[4][i] - counts[2 * i], 50) << log;
    }
    EXPECT_EQ(ran[7].at(0) - ran[4][0], 1000) << log;
    EXPECT_EQ(ran[8].at(0) - ran[4][1], 200) << log;
}

}  // namespace
