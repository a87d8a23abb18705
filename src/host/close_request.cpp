// Requests from outside the game to end the program: the window's close
// and the signals a terminal sends (Ctrl+C, kill). The signal handler only
// marks the request; the backends serve it from the game's own thread at
// their next poll, wait or look at the message queue, so the game's own
// clean-up runs wherever the game is, whether or not its loop pumps.
#include <signal.h>

#include <atomic>

#include "host/host.h"
#include "host/host_common.h"

namespace host {

namespace {

std::atomic<CloseHandler> g_handler{nullptr};
std::atomic<bool> g_requested{false};
bool g_serving = false;

constexpr int CLOSE_SIGNALS[] = {SIGINT, SIGTERM};

// A second signal while the first still waits for the game ends the program
// at once: the handler is reset when it runs.
void on_signal(int number) {
    if (g_handler.load() == nullptr) {
        raise(number);
        return;
    }
    g_requested.store(true);
}

void install_signal_handlers() {
    struct sigaction action = {};
    action.sa_handler = on_signal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int number : CLOSE_SIGNALS) sigaction(number, &action, nullptr);
}

}  // namespace

void set_close_handler(CloseHandler handler) {
    g_handler.store(handler);
    if (handler != nullptr) install_signal_handlers();
}

void close_request() {
    if (g_handler.load() == nullptr)
        post_message(MSG_CLOSE, 0, 0);
    else
        g_requested.store(true);
}

void serve_close_request() {
    if (g_serving || !g_requested.load()) return;
    CloseHandler handler = g_handler.load();
    if (handler == nullptr) return;
    // The handler's own polls and waits must not start it again.
    g_serving = true;
    g_requested.store(false);
    handler();
    // A handler that returns (only a test's) leaves the program running, so
    // the next signal is heard again.
    g_serving = false;
    install_signal_handlers();
}

void reset_close_requests() {
    g_handler.store(nullptr);
    g_requested.store(false);
    g_serving = false;
}

}  // namespace host
