// vorn-headless: the command line, the input script and the data folder are
// checked before the game starts; then the game runs to its exit.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {

// Turns the command line into a Config, prepares the folders and the script, and hands control to
// the game's entry. The order matters: paths are tied to the starting folder before chdir leaves
// it, and reset comes before the script is loaded, because loading can already log lines. Errors
// up to that point end the process with EXIT_BAD_INPUT; once entry has returned, its code goes out
// through finish.
const char USAGE[] =
    "usage: vorn-headless [--data DIR] [--input FILE] [--until-ms N] [--frames DIR]\n"
    "                     [--frame-every N] [--log FILE] [--log-omit KIND,...]\n"
    "                     [--state FILE] [--rgb555]\n"
    "                     [--system-fonts] [--no-sound] [--no-disc]\n"
    "                     [--fail-lock N[:COUNT]] [--fail-mode N[:COUNT]]\n"
    "Runs the game on the null backend in the data folder, fed by the input script.\n"
    "Exit code: the game's own, 124 when --until-ms ran out, 2 for bad input.\n";

// Does not return, so the option code can use a parsed number right after its check. A null arg
// leaves out the colon as well.
[[noreturn]] void bad(const char* what, const char* arg) {
    std::fprintf(stderr, "vorn-headless: %s%s%s\n%s", what, arg ? ": " : "", arg ? arg : "", USAGE);
    std::exit(EXIT_BAD_INPUT);
}

// Takes plain digits only, with no sign or space, and leaves *out alone on failure.
bool parse_count(const char* s, long long max, long long* out) {
    if (!s || !*s) return false;
    long long v = 0;
    for (const char* p = s; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + (*p - '0');
        // Testing after each digit keeps v from overflowing, however long the string: it never
        // exceeds max * 10 + 9.
        if (v > max) return false;
    }
    *out = v;
    return true;
}

// "3:2" makes calls 3 and 4 fail, "3" only call 3, and "3:all" every call from 3 on. A first of 0
// is refused, since in a FaultRun it means no fault.
bool parse_fault(const char* s, FaultRun* run) {
    std::string text = s ? s : "";
    size_t colon = text.find(':');
    long long first, count = 1;
    // Without a colon, find gives npos and substr returns the whole text.
    if (!parse_count(text.substr(0, colon).c_str(), 1000000000, &first) || first < 1) return false;
    if (colon != std::string::npos) {
        std::string c = text.substr(colon + 1);
        if (c == "all")
            count = -1;
        else if (!parse_count(c.c_str(), 1000000000, &count) || count < 1)
            return false;
    }
    run->first = (int)first;
    run->count = (int)count;
    return true;
}

// An empty path stays empty, because in Config that means the output is off.
std::string absolute(const std::string& path, const std::string& cwd) {
    if (path.empty() || path[0] == '/') return path;
    return cwd + "/" + path;
}

bool is_dir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void run_headless(int argc, char** argv, Entry entry) {
    Config c;
    std::string data = ".", input;
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        std::string value;
        bool inline_value = false;
        size_t eq = opt.find('=');
        // Splits at the first "=", so "--log=a=b" gives the value "a=b".
        if (opt.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = opt.substr(eq + 1);
            opt = opt.substr(0, eq);
            inline_value = true;
        }
        // Moves i on only when the value is an argument of its own. Afterwards argv[i] is the
        // value, or the whole "--name=value", and the messages below print it as typed.
        auto next = [&]() -> std::string {
            if (inline_value) return value;
            if (i + 1 >= argc) bad("missing value for", opt.c_str());
            return argv[++i];
        };
        long long n;
        if (opt == "--help" || opt == "-h") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        } else if (opt == "--data") {
            data = next();
        } else if (opt == "--input") {
            input = next();
        } else if (opt == "--until-ms") {
            // The limit keeps CLOCK_START plus the time within 31 bits; 0 is accepted.
            if (!parse_count(next().c_str(), 0x7FFFFFFFLL - CLOCK_START, &n))
                bad("bad --until-ms", argv[i]);
            c.until_ms = n;
        } else if (opt == "--frames") {
            c.frames_dir = next();
        } else if (opt == "--frame-every") {
            if (!parse_count(next().c_str(), 1000000000, &n) || n < 1)
                bad("bad --frame-every", argv[i]);
            c.frame_every = (int)n;
        } else if (opt == "--log") {
            c.log_path = next();
        } else if (opt == "--log-omit") {
            std::string kinds = next();
            // Empty pieces are dropped: "a,,b" gives a and b. After the last piece at becomes size
            // + 1, which ends the loop. Repeated options add to the same list.
            for (size_t at = 0; at <= kinds.size();) {
                size_t comma = kinds.find(',', at);
                if (comma == std::string::npos) comma = kinds.size();
                if (comma > at) c.log_omit.push_back(kinds.substr(at, comma - at));
                at = comma + 1;
            }
            if (c.log_omit.empty()) bad("bad --log-omit", argv[i]);
        } else if (opt == "--state") {
            // The switches without a value test inline_value, so "--rgb555=1" ends up as an
            // unknown option.
            c.state_path = next();
        } else if (opt == "--rgb555" && !inline_value) {
            c.rgb555 = true;
        } else if (opt == "--system-fonts" && !inline_value) {
            c.system_fonts = true;
        } else if (opt == "--no-sound" && !inline_value) {
            c.no_sound = true;
        } else if (opt == "--no-disc" && !inline_value) {
            c.no_disc = true;
        } else if (opt == "--fail-lock") {
            if (!parse_fault(next().c_str(), &c.fail_lock)) bad("bad --fail-lock", argv[i]);
        } else if (opt == "--fail-mode") {
            if (!parse_fault(next().c_str(), &c.fail_mode)) bad("bad --fail-mode", argv[i]);
        } else {
            bad("unknown option", argv[i]);
        }
    }

    char cwd_buf[4096];
    std::string cwd = getcwd(cwd_buf, sizeof cwd_buf) ? cwd_buf : ".";
    c.log_path = absolute(c.log_path, cwd);
    c.state_path = absolute(c.state_path, cwd);
    c.frames_dir = absolute(c.frames_dir, cwd);
    // Script dumps with a relative name go to the starting folder, not into the game's data.
    c.output_dir = cwd;
    // Checked before anything is created, so a wrong data folder leaves no frames folder or log
    // behind.
    if (!is_dir(data)) {
        std::fprintf(stderr, "vorn-headless: no data folder: %s\n", data.c_str());
        std::exit(EXIT_BAD_INPUT);
    }
    // mkdir makes one level only; the parent folder must exist.
    if (!c.frames_dir.empty() && !is_dir(c.frames_dir) && mkdir(c.frames_dir.c_str(), 0755) != 0) {
        std::fprintf(stderr, "vorn-headless: cannot make the frames folder: %s\n",
                     c.frames_dir.c_str());
        std::exit(EXIT_BAD_INPUT);
    }

    // Has to precede load_script_file: a script that opens with a repeat or when line logs it
    // while loading, which needs this run's configuration.
    reset(c);
    if (!input.empty()) {
        ScriptError e;
        if (!load_script_file(absolute(input, cwd), &e)) {
            if (e.line)
                std::fprintf(stderr, "vorn-headless: %s:%d: %s: %s\n", input.c_str(), e.line,
                             e.why.c_str(), e.text.c_str());
            else
                std::fprintf(stderr, "vorn-headless: %s: %s\n", e.why.c_str(), input.c_str());
            std::exit(EXIT_BAD_INPUT);
        }
    }
    // Done last, as the data, frames and input paths were all resolved from the starting folder.
    if (chdir(data.c_str()) != 0) {
        std::fprintf(stderr, "vorn-headless: cannot enter the data folder: %s\n", data.c_str());
        std::exit(EXIT_BAD_INPUT);
    }
    // Entry takes a writable char*, so the empty command line is an array and not a literal.
    char command_line[1] = {0};
    int code = entry(nullptr, nullptr, command_line, 1);
    // finish writes the exit record and the state dump and does not return, which keeps this
    // function's own [[noreturn]] true.
    finish(code, nullptr);
}

}  // namespace host::null
