#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/cd/cd.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/movie/movie.h"
#include "shell/shell.h"
#include "support/headless.h"
#include "support/scenario.h"

namespace {

class ShellTest : public NullMachineTest {
  protected:
    // Only queues the message. Nothing changes until Pump_Message takes it.
    void Key(uint32_t kind, uint32_t key) { host::post_message(kind, key, 0); }
    // The log that a run ending inside a death test leaves in its file.
    std::vector<std::string> Log_File() {
        std::vector<std::string> lines;
        std::ifstream in(root_ / "log.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A fresh machine whose log goes to a file the parent reads afterwards.
    void Restart_With_Log_File(host::null::FaultRun fail_mode = {}) {
        // The child's memory is gone when it exits, so its log has to go to a file in root_, where
        // Log_File finds it. The fail_mode argument lets a test make a mode switch fail.
        host::null::Config config;
        config.log_path = (root_ / "log.jsonl").string();
        config.fail_mode = fail_mode;
        host::null::reset(config);
    }
    // Returns lines.size() when the text is not found. Callers rely on this: an index below the
    // size means the event is there, one equal to the size means it is not.
    static size_t Index_Of(const std::vector<std::string>& lines, const std::string& text,
                           size_t from = 0) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    }
};

}  // namespace

TEST_F(ShellTest, KeyFlagsOfTheWindowProcedure) {
    struct Case {
        uint32_t key;
        int* flag;
        // False for the keys whose flag stays 1 after release until some reader clears it.
        bool cleared_on_key_up;
    } cases[] = {
        {host::VK_SPACE, &g_vk_space, true},      {host::VK_A + 'P' - 'A', &g_vk_p, true},
        {host::VK_F1 + 6, &g_vk_f7, true},        {host::VK_F1 + 7, &g_vk_f8, true},
        {host::VK_F1 + 8, &g_vk_f9, true},        {host::VK_A, &g_vk_a, false},
        {host::VK_A + 'Z' - 'A', &g_vk_z, false}, {host::VK_A + 'X' - 'A', &g_vk_x, false},
        {host::VK_A + 'C' - 'A', &g_vk_c, false},
    };
    for (const Case& c : cases) {
        // Two key-downs are queued, so the first two pumps each take one and the third finds the
        // queue empty.
        Key(host::MSG_KEYDOWN, c.key);
        Key(host::MSG_KEYDOWN, c.key);  // auto-repeat sets it again
        EXPECT_EQ(Pump_Message(), 1);
        EXPECT_EQ(*c.flag, 1) << c.key;
        Pump_Message();
        // Pumps that find nothing leave the flag as it is.
        EXPECT_EQ(Pump_Message(), 0);
        EXPECT_EQ(*c.flag, 1) << c.key;
        Key(host::MSG_KEYUP, c.key);
        Pump_Message();
        // Space, P, F7, F8 and F9 fall back to 0 on release, while A, Z, X and C stay at 1.
        EXPECT_EQ(*c.flag, c.cleared_on_key_up ? 0 : 1) << c.key;
        *c.flag = 0;  // what the debug keys do once they acted
    }
    // Other keys set nothing.
    Key(host::MSG_KEYDOWN, host::VK_A + 'B' - 'A');
    Key(host::MSG_KEYDOWN, host::VK_RETURN);
    Pump_Message();
    Pump_Message();
    // Also relies on the loop above having put each flag back to 0.
    for (const Case& c : cases) EXPECT_EQ(*c.flag, 0) << c.key;
}

TEST_F(ShellTest, EachPumpHandlesOneMessage) {
    Key(host::MSG_KEYDOWN, host::VK_SPACE);
    Key(host::MSG_KEYUP, host::VK_SPACE);
    Key(host::MSG_KEYDOWN, host::VK_A);
    EXPECT_EQ(Pump_Message(), 1);
    EXPECT_EQ(g_vk_space, 1);
    // The key-down for A is third in the queue, so its flag must stay 0 through the first two
    // pumps.
    EXPECT_EQ(g_vk_a, 0);
    EXPECT_EQ(Pump_Message(), 1);
    EXPECT_EQ(g_vk_space, 0);
    EXPECT_EQ(g_vk_a, 0);
    EXPECT_EQ(Pump_Message(), 1);
    EXPECT_EQ(g_vk_a, 1);
    EXPECT_EQ(Pump_Message(), 0);
    // The quit message is taken but not dispatched.
    host::post_message(host::MSG_QUIT, 0, 0);
    // A quit message gives 0, the same result as an empty queue.
    EXPECT_EQ(Pump_Message(), 0);
    EXPECT_EQ(Pump_Message(), 0);
}

TEST_F(ShellTest, AMediaNotificationReplaysTheTrackUnlessTheMusicWasStopped) {
    // The CD has to be open for a replay to reach the null host and be logged as cd_play.
    ASSERT_EQ(Cd_Open(), 0u);
    struct Case {
        uint8_t stopped;
        bool replays;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        g_cd_track = 5;
        g_cd_stopped = c.stopped;
        // Everything the handler should change is set to the opposite value first, so a leftover
        // from the previous case cannot pass.
        g_mci_notified = 0;
        g_movie_done = 0;
        g_movie_open = 1;
        g_movie_playing = 1;
        // The log keeps growing over both cases, so only the difference from this count belongs to
        // the current one.
        size_t plays = Events("cd_play").size();
        host::post_message(host::MSG_MCI_NOTIFY, 0, 0);
        Pump_Message();
        // The cast prints the flag as a number, because a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(Events("cd_play").size() - plays, c.replays ? 1u : 0u) << int(c.stopped);
        // Whatever the test gave, the waiters are told.
        EXPECT_EQ(g_mci_notified, 1);
        EXPECT_EQ(g_movie_done, 1);
        EXPECT_EQ(g_movie_open, 0);
        EXPECT_EQ(g_movie_playing, 0);
    }
}

TEST_F(ShellTest, SystemMessageShowsCaptionAndTextAndGivesTheDevicesBack) {
    // Input is opened first so that there are devices to give up for the box and take back
    // afterwards.
    ASSERT_EQ(Init_Input(), 1);
    Show_System_Message("Error", "File Open Failure");
    std::vector<std::string> boxes = Events("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(vorn_test::json_field(boxes[0], "caption"), "Error");
    EXPECT_EQ(vorn_test::json_field(boxes[0], "text"), "File Open Failure");
    // The devices are acquired again: a poll reads.
    uint8_t state[256];
    EXPECT_TRUE(host::read_keyboard(state));
}

TEST_F(ShellTest, F12ClosesTheWindowAtTheNextPumpAndEndsWithCodeZero) {
    // The block runs in a child process. Exit code 0 proves that the second pump ended the
    // program, since reaching the last line would give 3.
    EXPECT_EXIT(
        {
            Restart_With_Log_File();
            Init_Window(nullptr, 1);
            Set_Video_Mode(640, 480, 8);
            Key(host::MSG_KEYDOWN, host::VK_F12);
            Pump_Message();    // the key: the close is posted
            Present_Canvas();  // loops that present without pumping still run
            Pump_Message();    // the close: the window goes and the program ends
            Present_Canvas();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    std::vector<std::string> log = Log_File();
    size_t destroy = Index_Of(log, "\"ev\":\"destroy\"");
    ASSERT_LT(destroy, log.size());
    // The present between the two pumps must come before the window is destroyed.
    EXPECT_LT(Index_Of(log, "\"ev\":\"present\""), destroy);
    // No present may follow the destroy, so the second Present_Canvas was never reached.
    EXPECT_EQ(Index_Of(log, "\"ev\":\"present\"", destroy), log.size());
    size_t exit = Index_Of(log, "\"ev\":\"exit\"", destroy);
    ASSERT_LT(exit, log.size());
    EXPECT_EQ(vorn_test::json_int(log[exit], "code"), 0);
    // The order is destroy, then display_close, then exit.
    EXPECT_LT(Index_Of(log, "\"ev\":\"display_close\"", destroy), exit);
}

TEST_F(ShellTest, ADisplayThatCannotStartShowsItsBoxAndEndsTheProgram) {
    EXPECT_EXIT(
        {
            Restart_With_Log_File({1, 1});
            Init_Window(nullptr, 1);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    // The box must be in the log, and the exit code 0 above shows that Init_Window itself ended
    // the program.
    std::vector<std::string> log = Log_File();
    size_t box = Index_Of(log, "\"ev\":\"box\"");
    ASSERT_LT(box, log.size());
    EXPECT_EQ(vorn_test::json_field(log[box], "caption"), "Vorn Keltar");
    EXPECT_EQ(vorn_test::json_field(log[box], "text"), "DirectDraw Init FAILED");
    // No other device is opened.
    EXPECT_EQ(Index_Of(log, "\"ev\":\"input_open\""), log.size());
    EXPECT_LT(Index_Of(log, "\"ev\":\"exit\""), log.size());
}

TEST(ShellRun, StartUpOrderAndShutdown) {
    vorn_test::TempDir work;
    vorn_test::HeadlessRun run;
    run.data = work.path();
    run.until_ms = 60000;
    vorn_test::HeadlessResult result = vorn_test::run_headless(run, work.path());
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::vector<std::string>& log = result.log;
    // Like Index_Of, this gives log.size() for a kind that does not occur, so a result is checked
    // against the size before it is used as an index.
    auto index = [&](const std::string& kind, size_t from = 0) {
        for (size_t i = from; i < log.size(); ++i)
            if (vorn_test::json_field(log[i], "ev") == kind) return i;
        return log.size();
    };
    // Start-up sets a 16-bit mode first and switches to 8 bits later. The searches below start
    // from these two entries.
    size_t mode16 = index("mode");
    ASSERT_LT(mode16, log.size());
    EXPECT_EQ(vorn_test::json_int(log[mode16], "bits"), 16);
    size_t pump = index("pump", mode16);
    size_t mode8 = index("mode", mode16 + 1);
    ASSERT_LT(mode8, log.size());
    EXPECT_EQ(vorn_test::json_int(log[mode8], "bits"), 8);
    // Input must be open before the first message is pumped.
    EXPECT_LT(index("input_open", mode16), pump);
    EXPECT_LT(pump, mode8);
    EXPECT_EQ(index("pump", pump + 1) > mode8, true);  // exactly one pump before the switch
    size_t cursor = index("cursor", mode8);
    ASSERT_LT(cursor, log.size());
    EXPECT_EQ(vorn_test::json_int(log[cursor], "shown"), 0);
    // Searched from the start of the log, so a present during the 16-bit phase would be found too.
    EXPECT_GT(index("present"), cursor);  // nothing shown before the switch to 8 bits
    // The shutdown closes the screen; the program returns 0.
    size_t close = index("display_close", cursor);
    EXPECT_LT(close, log.size());
    // The screen is closed before the exit is logged.
    EXPECT_LT(close, index("exit", cursor));
}

namespace {

class ShellScenario : public vorn_test::DemoScenario {};

// A new game, then the field once Elam's map is read.
const char* IN_THE_FIELD =
    "at 3000 mouse move 300 210\n"
    "at +300 mouse down left\n"
    "at +100 mouse up left\n"
    "on file_open Elam0.MA2\n";

}  // namespace

// A close of the window, SIGTERM and SIGINT end the game at any screen,
// also where the screen's loop never pumps (the title, the status menu, a
// hero's step): the same clean-up as F12's, at once, and nothing is
// presented after the request.
TEST_F(ShellScenario, ACloseOrASignalEndsTheGameAtAnyScreenThroughTheCleanUp) {
    struct Case {
        const char* what;
        std::string script;
        const char* request;  // the text of the script line that asks
    };
    const Case cases[] = {
        {"the window's close at the title", "on file_open Title01.COL\nat +2000 close\n", "close"},
        {"SIGTERM at the title", "on file_open Title01.COL\nat +2000 signal TERM\n", "signal TERM"},
        {"SIGINT in the status menu",
         std::string(IN_THE_FIELD) + "at +3000 tap F1\n"
                                     "on file_open Screen03.BIT\n"
                                     "at +1500 signal INT\n",
         "signal INT"},
        {"the window's close while the hero walks",
         std::string(IN_THE_FIELD) + "at +3000 key down Right\n"
                                     "at +1000 close\n",
         "close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vorn_test::HeadlessResult r = Run(c.script, 60000);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::vector<std::string>& log = r.log;
        size_t asked = log.size();
        for (size_t i = 0; i < log.size() && asked == log.size(); ++i)
            if (vorn_test::json_field(log[i], "ev") == "input" &&
                vorn_test::json_field(log[i], "text").find(c.request) != std::string::npos)
                asked = i;
        ASSERT_LT(asked, log.size());
        std::vector<std::string> after;
        for (size_t i = asked + 1; i < log.size(); ++i)
            after.push_back(vorn_test::json_field(log[i], "ev"));
        const std::vector<std::string> clean_up = {"destroy", "cd_close", "display_close", "dump",
                                                   "exit"};
        EXPECT_EQ(after, clean_up);
        EXPECT_EQ(vorn_test::json_int(log.back(), "code"), 0);
        // The request was served where it was made, at its own time.
        EXPECT_EQ(vorn_test::json_int(log.back(), "t"), vorn_test::json_int(log[asked], "t"));
    }
}
