// The window's message queue, the message box and the system cursor.
#include <deque>

#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {

std::deque<Message> g_queue;
bool g_last_look_empty = false;  // an empty look is recorded once per run of them

const char* message_name(uint32_t kind) {
    switch (kind) {
        case MSG_KEYDOWN:
            return "keydown";
        case MSG_KEYUP:
            return "keyup";
        case MSG_CLOSE:
            return "close";
        case MSG_DESTROY:
            return "destroy";
        case MSG_QUIT:
            return "quit";
        case MSG_MCI_NOTIFY:
            return "mci_notify";
        default:
            return "other";
    }
}

void found_empty() {
    if (!g_last_look_empty) log("pump", "\"msg\":\"none\"");
    g_last_look_empty = true;
    advance_by(1);
}

}  // namespace

void post(uint32_t kind, uint32_t wparam, uint32_t lparam) {
    g_queue.push_back({kind, wparam, lparam});
}

void reset_queue() {
    g_queue.clear();
    g_last_look_empty = false;
}

}  // namespace host::null

namespace host {

using namespace null;

bool peek_message(Message* out) {
    if (g_queue.empty()) {
        found_empty();
        return false;
    }
    if (out) *out = g_queue.front();
    return true;
}

bool get_message(Message* out) {
    while (g_queue.empty()) {
        // Waits for what the script or the devices will post next; when
        // nothing ever will, the run cannot go on.
        uint32_t t;
        if (!next_due(&t)) {
            if (g_config.until_ms >= 0) advance_to(CLOCK_START + (uint32_t)g_config.until_ms);
            finish(EXIT_TIMEOUT, "stalled");
        }
        advance_to(t > g_now ? t : g_now);
    }
    Message m = g_queue.front();
    g_queue.pop_front();
    g_last_look_empty = false;
    if (out) *out = m;
    std::string f;
    append_json_field(f, "msg", message_name(m.kind));
    append_json_field(f, "wparam", (long long)m.wparam);
    log("pump", f);
    return m.kind != MSG_QUIT;
}

void post_message(uint32_t kind, uint32_t wparam, uint32_t lparam) { post(kind, wparam, lparam); }

void destroy_window() {
    log("destroy", "");
    post(MSG_DESTROY, 0, 0);
}

void message_box(const char* caption, const char* text) {
    std::string f;
    append_json_field(f, "caption", caption);
    append_json_field(f, "text", text);
    log("box", f);
}

void show_system_cursor(bool shown) { log("cursor", shown ? "\"shown\":1" : "\"shown\":0"); }

}  // namespace host
