// Ending the program from outside the game on the SDL host: a close of the
// window, SIGINT and SIGTERM reach the game's close handler at the next
// poll, sleep or look at the queue; and the whole game, started on the
// dummy drivers in the demo data, ends with 0 and the CD closed when it is
// sent SIGTERM or SIGINT at its title screen, whose loop never pumps.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>

#include "field/game_state.h"
#include "platform/cd/cd.h"
#include "platform/display/screen.h"
#include "sdl_test_support.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

int g_closes = 0;
void Count_Close() { ++g_closes; }

void push_window_event(Uint32 type, Uint8 window_event) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
        e.window.windowID = SDL_GetWindowID(host::sdl::window());
        e.window.event = window_event;
    }
    SDL_PushEvent(&e);
}

}  // namespace

TEST_F(SdlHostTest, CloseRequestsReachTheHandlerAtTheNextPollSleepOrLook) {
    ASSERT_TRUE(host::input_open());
    host::set_close_handler(Count_Close);
    struct Case {
        const char* what;
        void (*ask)();
        void (*next)();
    };
    const Case cases[] = {
        {"the system's quit, then a poll", [] { push_window_event(SDL_QUIT, 0); },
         [] {
             uint8_t keys[256];
             host::read_keyboard(keys);
         }},
        {"the window's close box, then a look at the queue",
         [] { push_window_event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE); },
         [] {
             host::Message m;
             host::peek_message(&m);
         }},
        {"SIGTERM, then a sleep", [] { raise(SIGTERM); }, [] { host::sleep_ms(1); }},
        {"SIGINT, then a mouse poll", [] { raise(SIGINT); },
         [] {
             int32_t dx, dy;
             uint8_t buttons[4];
             host::read_mouse(&dx, &dy, buttons);
         }},
        {"SIGTERM again, then a frame's wait", [] { raise(SIGTERM); },
         [] { host::wait_until_ms(host::ticks_ms()); }},
    };
    for (const Case& c : cases) {
        g_closes = 0;
        c.ask();
        EXPECT_EQ(g_closes, 0) << c.what;  // nothing runs before the host is called
        c.next();
        EXPECT_EQ(g_closes, 1) << c.what;
        c.next();
        EXPECT_EQ(g_closes, 1) << c.what;  // served once
        host::Message m;
        EXPECT_FALSE(host::peek_message(&m)) << c.what;  // and no close message waits
    }
    host::set_close_handler(nullptr);
    // Without a handler the window's close is the close message.
    push_window_event(SDL_QUIT, 0);
    host::Message m{};
    ASSERT_TRUE(host::peek_message(&m));
    EXPECT_EQ(m.kind, host::MSG_CLOSE);
}

namespace {

int g_report_fd = -1;

// In the game's process: what the clean-up left, written at its exit.
void Report_Exit_State() {
    char line[128];
    int n = std::snprintf(line, sizeof line, "cd %d screen %d block %d field %d\n", g_cd_device,
                          g_dd, g_screen_block != nullptr ? 1 : 0, g_field_run);
    if (g_report_fd >= 0 && write(g_report_fd, line, size_t(n)) != n) _exit(97);
}

bool Same_No_Case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower((unsigned char)*a) != std::tolower((unsigned char)*b)) return false;
    return *a == *b;
}

// Waits (real time, the watchdog only) until a file of the folder whose name
// matches is opened; false when the child ended first or nothing came.
bool Wait_For_Open(int inotify, pid_t child, const char* name) {
    for (int tries = 0; tries < 600; ++tries) {
        pollfd p = {inotify, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            alignas(inotify_event) char buf[4096];
            ssize_t got = read(inotify, buf, sizeof buf);
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if (e->len > 0 && Same_No_Case(e->name, name)) return true;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        int status;
        if (waitpid(child, &status, WNOHANG) == child) return false;
    }
    return false;
}

// The child's exit status, killing it when it does not end by itself.
int Wait_For_Exit(pid_t child) {
    int status = 0;
    for (int tries = 0; tries < 600; ++tries) {
        if (waitpid(child, &status, WNOHANG) == child) return status;
        usleep(50000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

TEST(SdlGame, ASignalAtTheTitleEndsTheGameWithZeroAndTheCdClosed) {
    vorn_test::TempDir work;
    const std::string data = work / "data";
    ASSERT_TRUE(vorn_test::make_demo_data(data));
    for (int signal_number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal_number == SIGTERM ? "SIGTERM" : "SIGINT");
        int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify, 0);
        ASSERT_GE(inotify_add_watch(inotify, (data + "/Status").c_str(), IN_OPEN), 0);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            g_report_fd = report[1];
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (chdir(data.c_str()) != 0) _exit(90);
            std::atexit(Report_Exit_State);
            if (!host::sdl::start()) _exit(91);
            WinMain(nullptr, nullptr, nullptr, 1);
            _exit(92);  // the title never ends by itself
        }
        close(report[1]);
        // The title screen fades in its palette, then loops without pumping.
        bool at_title = Wait_For_Open(inotify, child, "Title01.COL");
        close(inotify);
        EXPECT_TRUE(at_title);
        kill(child, signal_number);
        int status = Wait_For_Exit(child);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        char got[128] = {};
        ssize_t n = read(report[0], got, sizeof got - 1);
        close(report[0]);
        ASSERT_GT(n, 0);
        EXPECT_STREQ(got, "cd 0 screen 0 block 0 field 1\n");
    }
}
