// The virtual clock and the host events scheduled on it.
#include <vector>

#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

uint32_t g_now = CLOCK_START;

namespace {

struct Scheduled {
    uint32_t t;
    int id;
    std::function<void()> action;
};
std::vector<Scheduled> g_scheduled;  // in the order they were asked for
int g_next_id = 1;
constexpr int64_t EPOCH = 946684800;  // time() at the start of every run

bool host_next(uint32_t* t, size_t* index) {
    bool any = false;
    for (size_t i = 0; i < g_scheduled.size(); ++i)
        if (!any || g_scheduled[i].t < *t) {
            *t = g_scheduled[i].t;
            *index = i;
            any = true;
        }
    return any;
}

uint32_t deadline() { return CLOCK_START + (uint32_t)g_config.until_ms; }
bool watched() { return g_config.until_ms >= 0; }

}  // namespace

int schedule(uint32_t t, std::function<void()> action) {
    g_scheduled.push_back({t, g_next_id, std::move(action)});
    return g_next_id++;
}

void cancel(int id) {
    for (size_t i = 0; i < g_scheduled.size(); ++i)
        if (g_scheduled[i].id == id) {
            g_scheduled.erase(g_scheduled.begin() + i);
            return;
        }
}

bool next_due(uint32_t* t) {
    uint32_t a = 0, b = 0;
    size_t i;
    bool has_host = host_next(&a, &i);
    bool has_script = script_next_time(&b);
    if (has_host && has_script)
        *t = a <= b ? a : b;
    else if (has_host)
        *t = a;
    else if (has_script)
        *t = b;
    return has_host || has_script;
}

void advance_to(uint32_t target) {
    if (target < g_now) target = g_now;
    for (;;) {
        uint32_t th = 0, ts = 0;
        size_t index = 0;
        bool has_host = host_next(&th, &index);
        bool has_script = script_next_time(&ts);
        if (!has_host && !has_script) break;
        // Host events first when both are due at the same time.
        bool host_first = has_host && (!has_script || th <= ts);
        uint32_t t = host_first ? th : ts;
        if (t > target) break;
        if (watched() && t >= deadline()) break;
        if (t > g_now) g_now = t;
        if (host_first) {
            std::function<void()> action = std::move(g_scheduled[index].action);
            g_scheduled.erase(g_scheduled.begin() + index);
            action();
        } else {
            script_run_next();
        }
        // A close asked during a wait ends it there.
        serve_close_request();
    }
    if (watched() && target >= deadline()) {
        g_now = deadline();
        finish(EXIT_TIMEOUT, "until-ms");
    }
    g_now = target;
    // Every poll, wait and empty look comes through here.
    serve_close_request();
}

void advance_by(uint32_t ms) { advance_to(g_now + ms); }

uint32_t run_ms() { return g_now - CLOCK_START; }

void reset_clock() {
    g_now = CLOCK_START;
    g_scheduled.clear();
    g_next_id = 1;
}

}  // namespace host::null

namespace host {

uint32_t ticks_ms() { return null::g_now; }

void sleep_ms(uint32_t ms) { null::advance_by(ms); }

void wait_until_ms(uint32_t t) {
    // A pacing wait jumps to its target instead of spinning; a target in the
    // past (or more than a day ahead, a wrapped subtraction) returns at once.
    uint32_t ahead = t - null::g_now;
    if (ahead != 0 && ahead < 86400000u)
        null::advance_to(t);
    else
        serve_close_request();
}

void wait_vertical_blank() {
    // Ticks lie at ceil(k * 1000 / 60) ms of the clock; the wait moves to the
    // first one after now.
    uint64_t k = (uint64_t)null::g_now * 60 / 1000 + 1;
    uint32_t t = (uint32_t)((k * 1000 + 59) / 60);
    while (t <= null::g_now) t = (uint32_t)((++k * 1000 + 59) / 60);
    null::advance_to(t);
}

int64_t wall_time() { return null::EPOCH + null::run_ms() / 1000; }

}  // namespace host
