// The game on a damaged data folder: each file of the generated tree in turn
// removed, cut to half its length, or overwritten with random bytes, then a
// short run (the title, a new game, a few steps in the field). Whatever the
// damage, the run ends by itself with one of the game's own exit codes or at
// the watchdog; never on a signal, a sanitizer report or a hang.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/headless.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using vorn_test::TempDir;

constexpr int64_t UNTIL_MS = 15000;  // virtual time: the run's watchdog
constexpr int WALL_LIMIT_S = 30;     // real time: past this a run counts as hung
constexpr int EXIT_TIMEOUT = 124;
constexpr uint32_t RANDOM_SEED = 0x5EED1234u;

// The title, the new-game button, then once the field's first map is being
// read, a few steps right and down.
const char* SCRIPT =
    "at 3000 mouse move 300 210\n"
    "at +300 mouse down left\n"
    "at +100 mouse up left\n"
    "on file_open Elam0.MA2\n"
    "at +2000 key down Right\n"
    "at +1500 key up Right\n"
    "at +100 key down Down\n"
    "at +1000 key up Down\n";

enum class Damage { Removed, Halved, RandomBytes };

const char* Damage_Name(Damage d) {
    switch (d) {
        case Damage::Removed:
            return "removed";
        case Damage::Halved:
            return "halved";
        case Damage::RandomBytes:
            return "random bytes";
    }
    return "?";
}

// A stable hash of a file's name, so each file's random bytes are the same
// from run to run whatever the order the workers take the files in.
uint32_t Name_Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

bool Apply_Damage(const fs::path& file, const std::string& name, Damage d) {
    std::error_code ec;
    uintmax_t size = fs::file_size(file, ec);
    // A file linked from the master tree is damaged in this copy only.
    if (ec || !vorn_test::unshare_file(file.string())) return false;
    switch (d) {
        case Damage::Removed:
            return fs::remove(file, ec);
        case Damage::Halved:
            fs::resize_file(file, size / 2, ec);
            return !ec;
        case Damage::RandomBytes: {
            std::mt19937 rng(RANDOM_SEED ^ Name_Hash(name));
            std::vector<char> bytes(size);
            for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return static_cast<bool>(out);
        }
    }
    return false;
}

struct Outcome {
    bool started = false;
    bool hung = false;
    int exit_code = -1;  // when it exited by itself
    int signal = 0;      // when a signal ended it
    std::string err;     // what it wrote on stderr
};

std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One run of vorn-headless in work (data in work/data), killed when it
// outlives the real-time limit: the watchdog counts virtual time only, which
// a loop that never reaches the host does not advance.
Outcome Run_Game(const std::string& work) {
    std::string input = work + "/run.input";
    vorn_test::write_text(input, SCRIPT);
    std::vector<std::string> argv = {VORN_HEADLESS_BIN, "--data", work + "/data", "--input", input};
    argv.insert(argv.end(), {"--log", work + "/run.log", "--state", work + "/run.state"});
    argv.insert(argv.end(), {"--until-ms", std::to_string(UNTIL_MS)});
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::string out = work + "/run.out", err = work + "/run.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome o;
    if (rc != 0) return o;
    o.started = true;
    // (<chrono> does not build with the game's execution character set.)
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    int status = 0;
    for (;;) {
        pid_t got = waitpid(pid, &status, WNOHANG);
        if (got == pid) break;
        if (got < 0) return o;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec - start.tv_sec > WALL_LIMIT_S) {
            o.hung = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(5000);
    }
    if (!o.hung && WIFEXITED(status)) o.exit_code = WEXITSTATUS(status);
    if (!o.hung && WIFSIGNALED(status)) o.signal = WTERMSIG(status);
    o.err = Read_All(err);
    return o;
}

// The first line of a sanitizer's report on stderr; empty when there is none.
std::string Sanitizer_Report(const std::string& err) {
    for (const char* mark : {"Sanitizer", "runtime error:"}) {
        size_t at = err.find(mark);
        if (at == std::string::npos) continue;
        size_t start = err.rfind('\n', at);
        start = start == std::string::npos ? 0 : start + 1;
        return err.substr(start, err.find('\n', at) - start);
    }
    return "";
}

// What went wrong with a run; empty when it ended as the game may end:
// 0 (quit, or a box that closes the game), 1 (a palette or buffer failure),
// or the watchdog.
std::string Fault_Of(const Outcome& o) {
    if (!o.started) return "vorn-headless did not start";
    if (o.hung) return "still running after " + std::to_string(WALL_LIMIT_S) + " s (hung)";
    std::string report = Sanitizer_Report(o.err);
    if (!report.empty()) return "sanitizer: " + report;
    if (o.signal) return "ended by signal " + std::to_string(o.signal);
    if (o.exit_code != 0 && o.exit_code != 1 && o.exit_code != EXIT_TIMEOUT)
        return "exit code " + std::to_string(o.exit_code);
    return "";
}

class DamagedData : public ::testing::Test {
  protected:
    // The files the short run reads, found by one run on the whole tree:
    // damage to a file the run never opens could not show.
    void SetUp() override {
        ASSERT_TRUE(vorn_test::make_demo_data(master_ / "data"));
        TempDir work;
        ASSERT_TRUE(vorn_test::copy_folder(master_ / "data", work / "data"));
        control_ = Run_Game(work.path());
        control_state_ = vorn_test::read_text(work / "run.state");
        std::ifstream log(work.path() + "/run.log");
        const std::string mark = "\"found\":\"";
        for (std::string line; std::getline(log, line);) {
            if (line.find("\"ev\":\"file_open\"") == std::string::npos) continue;
            size_t at = line.find(mark);
            if (at == std::string::npos) continue;
            at += mark.size();
            std::string name = line.substr(at, line.find('"', at) - at);
            if (std::find(files_.begin(), files_.end(), name) == files_.end())
                files_.push_back(name);
        }
        std::sort(files_.begin(), files_.end());
        ASSERT_FALSE(files_.empty());
    }

    // Each file damaged in turn, each run in its own copy of the tree, spread
    // over at most one worker per core; every fault found is reported.
    void Sweep(Damage damage) {
        std::atomic<size_t> next{0};
        std::mutex lock;
        std::vector<std::string> faults;
        auto worker = [&] {
            for (size_t i = next++; i < files_.size(); i = next++) {
                const std::string& name = files_[i];
                TempDir work;
                std::string fault;
                if (!vorn_test::copy_folder(master_ / "data", work / "data"))
                    fault = "the tree could not be copied";
                else if (!Apply_Damage(fs::path(work / "data") / name, name, damage))
                    fault = "the damage could not be made";
                else
                    fault = Fault_Of(Run_Game(work.path()));
                if (fault.empty()) continue;
                std::lock_guard<std::mutex> hold(lock);
                faults.push_back(name + " (" + Damage_Name(damage) + "): " + fault);
            }
        };
        unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        size_t count = std::min<size_t>(cores, files_.size());
        std::vector<std::thread> workers;
        for (size_t i = 0; i < count; ++i) workers.emplace_back(worker);
        for (std::thread& t : workers) t.join();
        std::sort(faults.begin(), faults.end());
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults.size() << " of " << files_.size() << " files:" << all;
    }

    TempDir master_;
    Outcome control_;
    std::string control_state_;
    std::vector<std::string> files_;
};

// The sweep means something only if the same run on the whole tree gets to
// the field and walks there.
TEST_F(DamagedData, TheUndamagedRunReachesTheFieldAndWalks) {
    EXPECT_EQ(Fault_Of(control_), "");
    EXPECT_EQ(control_.exit_code, EXIT_TIMEOUT);
    EXPECT_EQ(vorn_test::json_int(control_state_, "field_run"), 1);
    EXPECT_GT(vorn_test::json_int(control_state_, "hero_x"), 2112);
    EXPECT_GT(vorn_test::json_int(control_state_, "hero_y"), 2128);
    // The run reads the fonts, the palettes, the title, the map triple and
    // the sprites: the sweep has something to damage.
    EXPECT_GE(files_.size(), 10u);
}

TEST_F(DamagedData, EachFileRemoved) { Sweep(Damage::Removed); }

TEST_F(DamagedData, EachFileHalved) { Sweep(Damage::Halved); }

TEST_F(DamagedData, EachFileFilledWithRandomBytes) { Sweep(Damage::RandomBytes); }

}  // namespace
