/*
 * Starts programs as child processes and hands what they leave in files back as strings, next to
 * the file helpers that prepare their data trees. Each process goes through spawn, which sends
 * stdout and stderr to files and waits for the end. run_headless writes the script, clears the
 * previous outputs, runs the child and reads its log as lines, which events and json_field then
 * search. Folder copies can share hard-linked files with their source, so write_text and
 * unshare_file break the link before a change.
 */
#include "support/headless.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace vorn_test {

TempDir::TempDir() {
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a null
    // byte.
    std::string pattern = (fs::temp_directory_path() / "vorn-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    // On failure path_ stays empty, which the destructor takes as nothing to remove.
    if (mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

namespace {

// The battle's pictures and sheets (the folder "bmp", in any case): tens of
// megabytes that the game only reads.
bool Linked_In_Copies(const fs::path& relative) {
    // The top folder alone decides: "BMP/a.pcx" is linked, "map/bmp/a.pcx" is copied.
    std::string top = relative.begin()->string();
    for (char& c : top) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return top == "bmp";
}

}  // namespace

bool copy_folder(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return false;
    fs::recursive_directory_iterator it(from, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path relative = fs::relative(it->path(), from, ec);
        const fs::path target = fs::path(to) / relative;
        if (ec) break;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            continue;
        }
        if (Linked_In_Copies(relative)) {
            // A hard link cannot be made over an existing name, so a target left by an earlier
            // copy goes first.
            fs::remove(target, ec);
            fs::create_hard_link(it->path(), target, ec);
            if (!ec) continue;
            ec.clear();  // another file system: copied like the rest
        }
        fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
    }
    return !ec;
}

bool unshare_file(const std::string& path) {
    std::error_code ec;
    // On an error the count is the largest value, not a small one, so ec is tested as well; a
    // missing file gives false, and a file with one name is already its own.
    if (fs::hard_link_count(path, ec) <= 1 || ec) return !ec;
    // The copy lies in the same folder, so the rename stays within one file system and replaces
    // this name alone.
    const std::string own = path + ".unshared";
    fs::copy_file(path, own, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(own, path, ec);
    return !ec;
}

bool write_text(const std::string& path, const std::string& text) {
    std::error_code ec;
    fs::path p(path);
    // ec is not looked at here: without the folder the stream below does not open, and the result
    // is false.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    fs::remove(p, ec);  // a linked file's other names keep their bytes
    std::ofstream out(path, std::ios::binary);
    out << text;
    return (bool)out;
}

// A missing file reads as an empty string, the same as an empty one.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

namespace {

// argv must not be empty, and its first entry is a path, as posix_spawn does not search PATH.
int spawn(const std::vector<std::string>& argv, const std::string& out, const std::string& err,
          const std::string& cwd = "") {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order added, so relative out and err paths are
    // taken from cwd.
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // An exit with 3 gives 3; a signal gives -1, like a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

int run_program(const std::vector<std::string>& argv, const std::string& cwd,
                const std::string& out, const std::string& err) {
    return spawn(argv, out, err, cwd);
}

bool make_demo_data(const std::string& dir) {
#ifdef VORN_MKDATA_BIN
    std::error_code ec;
    fs::create_directories(dir, ec);
    // For "/tmp/t/data" the log is "/tmp/t/mkdata.out", outside the data tree. The ".." resolves
    // only if dir exists, so dir is made first.
    std::string log = dir + "/../mkdata.out";
    return spawn({VORN_MKDATA_BIN, dir}, log, log + ".err") == 0;
#else
    (void)dir;
    return false;
#endif
}

HeadlessResult run_headless(const HeadlessRun& run, const std::string& work_dir) {
    std::string data = run.data.empty() ? work_dir + "/data" : run.data;
    std::vector<std::string> argv = {
        VORN_HEADLESS_BIN,      "--data", data, "--log", work_dir + "/run.log", "--state",
        work_dir + "/run.state"};
    if (!run.script.empty()) {
        write_text(work_dir + "/run.input", run.script);
        argv.push_back("--input");
        argv.push_back(work_dir + "/run.input");
    }
    if (run.until_ms >= 0) {
        argv.push_back("--until-ms");
        argv.push_back(std::to_string(run.until_ms));
    }
    argv.insert(argv.end(), run.args.begin(), run.args.end());
    std::error_code ec;
    // A child that dies before writing would otherwise seem to have left the previous run's log
    // and state.
    fs::remove(work_dir + "/run.log", ec);
    fs::remove(work_dir + "/run.state", ec);
    HeadlessResult r;
    r.exit_code = spawn(argv, work_dir + "/run.out", work_dir + "/run.err");
    r.log = lines_of(read_text(work_dir + "/run.log"));
    r.state = read_text(work_dir + "/run.state");
    r.err = read_text(work_dir + "/run.err");
    return r;
}

std::vector<std::string> HeadlessResult::events(const std::string& kind,
                                                const std::string& text) const {
    std::vector<std::string> out;
    // kind must equal the whole "ev" value, while text may stand anywhere in the raw line, escapes
    // included.
    for (const std::string& line : log)
        if (json_field(line, "ev") == kind && line.find(text) != std::string::npos)
            out.push_back(line);
    return out;
}

std::string json_field(const std::string& line, const std::string& name) {
    // The key carries both quotes and the colon, so "ev" does not match inside "lev". The line
    // must be compact: a space before the key or the colon makes the field absent.
    std::string key = "\"" + name + "\":";
    size_t at = 0;
    // A key stands after "{" or ","; a string value that merely contains the
    // key's text is skipped.
    for (;;) {
        at = line.find(key, at);
        if (at == std::string::npos) return "";
        if (at > 0 && (line[at - 1] == '{' || line[at - 1] == ',')) break;
        at += key.size();
    }
    size_t p = at + key.size();
    if (p < line.size() && line[p] == '"') {
        std::string s;
        for (++p; p < line.size() && line[p] != '"'; ++p) {
            if (line[p] == '\\' && p + 1 < line.size()) {
                ++p;
                char c = line[p];
                if (c == 'n')
                    s += '\n';
                else if (c == 't')
                    s += '\t';
                else if (c == 'u' && p + 4 < line.size()) {
                    unsigned v = std::stoul(line.substr(p + 1, 4), nullptr, 16);
                    s += v < 0x80 ? char(v) : '?';
                    p += 4;
                } else
                    s += c;
            } else {
                s += line[p];
            }
        }
        return s;
    }
    // An unquoted value runs to the next comma or brace: {"t":12,"n":3} gives "12" for t.
    size_t end = line.find_first_of(",}", p);
    return line.substr(p, end == std::string::npos ? std::string::npos : end - p);
}

int64_t json_int(const std::string& line, const std::string& name, int64_t absent) {
    std::string v = json_field(line, name);
    // An empty string value counts as absent too; other text is read up to its first non-digit, so
    // "12.7" gives 12.
    if (v.empty() || v == "null") return absent;
    return std::strtoll(v.c_str(), nullptr, 10);
}

std::string utf8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }

}  // namespace vorn_test
