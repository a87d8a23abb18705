// The recorders: the JSON-lines log, the state dump and the end of a run.
#include <cstdio>
#include <cstdlib>

#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

// Builds one JSON line per event, stamped with the virtual clock's run time, for the log file, a
// list in memory or both. The input script is told of every event, even one the log leaves out.
// reset installs the configuration the backend's other parts read, then starts them afresh; finish
// writes the state and the exit record before it ends the process.
Config g_config;

namespace {

FILE* g_log_file = nullptr;
std::vector<std::string> g_lines;
StateWriter g_state_writer = nullptr;

void sink(const char* kind, const char* fields) { log(kind, fields ? fields : ""); }

bool omitted(const char* kind) {
    for (const std::string& k : g_config.log_omit)
        if (k == kind) return true;
    return false;
}

// Whether an event of this kind goes into the log file or the kept lines.
bool recorded(const char* kind) { return (g_log_file || g_config.keep_log) && !omitted(kind); }

}  // namespace

// fields is pasted in as it stands, so it must already be JSON pairs without braces: kind mode
// with "bits":8 at 20 ms gives {"ev":"mode","t":20,"bits":8}.
void log(const char* kind, const std::string& fields) {
    if (recorded(kind)) {
        std::string line = "{\"ev\":\"";
        line += kind;
        line += "\",\"t\":";
        line += std::to_string(run_ms());
        if (!fields.empty()) {
            line += ',';
            line += fields;
        }
        line += '}';
        if (g_log_file) {
            std::fputs(line.c_str(), g_log_file);
            std::fputc('\n', g_log_file);
        }
        if (g_config.keep_log) g_lines.push_back(line);
    }
    script_saw_event(kind, fields);
}

// A script may wait for a kind the log omits, so a caller that skips costly fields, as present
// does with its hash, must ask here.
bool log_wanted(const char* kind) { return recorded(kind) || script_waits_for(kind); }

void reset_log() {
    if (g_log_file) std::fclose(g_log_file);
    g_log_file = nullptr;
    g_lines.clear();
    if (!g_config.log_path.empty()) g_log_file = std::fopen(g_config.log_path.c_str(), "w");
    set_event_sink(sink);
}

void flush_log() {
    if (g_log_file) std::fflush(g_log_file);
}

const std::vector<std::string>& log_lines() { return g_lines; }

void set_state_writer(StateWriter writer) { g_state_writer = writer; }

bool write_state(const std::string& path) {
    std::string json;
    if (g_state_writer) {
        g_state_writer(json);
    } else {
        json = "{}";
    }
    std::string where = path;
    // With output_dir "out", "a.json" goes to "out/a.json"; a path starting with '/' is kept.
    if (!where.empty() && where[0] != '/' && !g_config.output_dir.empty())
        where = g_config.output_dir + "/" + where;
    FILE* f = std::fopen(where.c_str(), "w");
    if (f) {
        std::fputs(json.c_str(), f);
        std::fputc('\n', f);
        std::fclose(f);
    }
    std::string fields;
    append_json_field(fields, "path", path.c_str());
    append_json_field(fields, "written", f ? 1 : 0);
    log("dump", fields);
    return f != nullptr;
}

void finish(int code, const char* reason) {
    // The dump logs a record of its own, so it must run while the log file is still open.
    if (!g_config.state_path.empty()) write_state(g_config.state_path);
    std::string fields;
    append_json_field(fields, "code", (long long)code);
    if (reason) append_json_field(fields, "reason", reason);
    log("exit", fields);
    if (g_log_file) std::fclose(g_log_file);
    g_log_file = nullptr;
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(code);
}

bool fault_hits(const FaultRun& run, int call) {
    // Calls count from 1: first 3 with count 2 hits calls 3 and 4, a negative count hits every
    // call from 3 on, and first 0 hits none.
    if (run.first <= 0 || call < run.first) return false;
    return run.count < 0 || call < run.first + run.count;
}

void reset(const Config& config) {
    g_config = config;
    // present takes a remainder by this value, so zero must not get through.
    if (g_config.frame_every < 1) g_config.frame_every = 1;
    reset_clock();
    reset_script();
    reset_log();
    reset_queue();
    reset_display();
    reset_input();
    reset_media();
    reset_sound();
    reset_close_requests();
}

const Config& config() { return g_config; }

}  // namespace host::null

namespace host {

void log_event(const char* kind, const char* json_fields) {
    null::log(kind, json_fields ? json_fields : "");
}

void exit_program(int code) { null::finish(code, nullptr); }

}  // namespace host
