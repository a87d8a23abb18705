// Helpers for scenario tests: a private copy of a data folder, a run of
// vorn-headless on an input script as one process, and what it left: the
// exit code, the log lines, the state dump.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorn_test {

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Copies the folder from into to (made when missing), files and folders.
// The battle's folder "bmp", which the game only reads, is hard-linked, not
// copied: change a file of it only with write_text, or after unshare_file.
bool copy_folder(const std::string& from, const std::string& to);
// Gives a linked file a copy of its own, so a change to it stays in its tree.
bool unshare_file(const std::string& path);
// Writes a whole file (folders on the way are made); a linked file is
// replaced, not written through.
bool write_text(const std::string& path, const std::string& text);
std::string read_text(const std::string& path);

// Runs a program in the folder cwd with stdin from /dev/null and stdout
// and stderr into the files out and err; its exit code, or -1 when it did
// not exit by itself (a signal ended it).
int run_program(const std::vector<std::string>& argv, const std::string& cwd,
                const std::string& out, const std::string& err);

// Writes the demo data with vorn-mkdata into dir; false when the tool is not
// built or fails.
bool make_demo_data(const std::string& dir);

struct HeadlessRun {
    std::string data;               // --data; empty: the work folder's "data"
    std::string script;             // the input script's text; empty: none
    int64_t until_ms = -1;          // --until-ms
    std::vector<std::string> args;  // further options, e.g. "--rgb555"
};

struct HeadlessResult {
    int exit_code = -1;  // -1 when the process did not exit by itself
    std::vector<std::string> log;
    std::string state;  // the --state dump at the end
    std::string err;    // what it wrote on stderr

    // The log lines of one kind, optionally only those containing text.
    std::vector<std::string> events(const std::string& kind, const std::string& text = "") const;
};

// Runs vorn-headless with its log, state and stderr in work_dir.
HeadlessResult run_headless(const HeadlessRun& run, const std::string& work_dir);

// A field of one JSON log line or flat object: the number as written, or
// the string without its quotes and escapes; empty when absent.
std::string json_field(const std::string& line, const std::string& name);
int64_t json_int(const std::string& line, const std::string& name, int64_t absent = -1);

// UTF-8 text from a u8 literal (game sources turn narrow literals into Big5).
std::string utf8(const char8_t* text);

}  // namespace vorn_test
