// The benchmark program: runs the benchmarks, then prints each registered
// ratio. It exits 0 whatever a benchmark found and leaves nothing behind
// in the temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first call, so registering a clean-up does not depend on the
// initialisation order of the benchmark files.
std::vector<std::function<void()>>& Cleanups() {
    static std::vector<std::function<void()>> cleanups;
    return cleanups;
}

// Stays empty until Bench_Folder makes the folder; main removes a folder only when this is set.
fs::path g_folder;

// A benchmark's name with its arguments but without the run options
// ("Run/8/iterations:1/manual_time" is "Run/8").
std::string Short_Name(const std::string& name) {
    std::string out;
    // The bound is inclusive so that the last part is handled too: with no slash left, the end is
    // name.size(), and the next start lies one past it and ends the loop.
    for (size_t at = 0; at <= name.size();) {
        size_t slash = std::min(name.find('/', at), name.size());
        std::string part = name.substr(at, slash - at);
        bool option =
            part.find(':') != std::string::npos || part == "real_time" || part == "manual_time";
        if (!option) out += (out.empty() ? "" : "/") + part;
        at = slash + 1;
    }
    return out;
}

// Keeps each benchmark's time per iteration and its counters for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    struct Result {
        double us = 0;
        // Stays 0 for a benchmark without the counter, which keeps it out of the real-time lines.
        double virtual_ms = 0;
    };
    std::map<std::string, Result> results;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // A skipped or failed run leaves no entry, and Print_Ratios then drops the ratios that
            // need it.
            if (r.iterations <= 0 || r.error_occurred) continue;
            Result& out = results[Short_Name(r.benchmark_name())];
            // The adjusted time is in the benchmark's own unit, so it is brought to microseconds:
            // 2.5 ms becomes 2.5 * 1e6 / 1e3 = 2500 us.
            out.us = r.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            auto v = r.counters.find("virtual_ms");
            if (v != r.counters.end()) out.virtual_ms = v->second;
        }
        // The base class still prints the usual console table.
        ConsoleReporter::ReportRuns(runs);
    }
};

// Ratios follow registration order, and one whose benchmark or baseline has no positive time is
// left out, as when a filter deselects it. A time of 330 us beside a 33000 us budget prints as
// 0.010x.
void Print_Ratios(const RatioReporter& reporter) {
    std::printf("\n%-24s %12s   %-36s %s\n", "ratio", "time", "beside", "goal");
    for (const BenchRatio& r : Bench_Ratios()) {
        auto p = reporter.results.find(r.name);
        if (p == reporter.results.end() || p->second.us <= 0) continue;  // skipped
        const double us = p->second.us;
        char beside[64];
        double base_us = r.budget_us;
        if (!r.baseline.empty()) {
            auto b = reporter.results.find(r.baseline);
            if (b == reporter.results.end() || b->second.us <= 0) continue;
            base_us = b->second.us;
            std::snprintf(beside, sizeof beside, "%s (%.1f us)", r.baseline.c_str(), base_us);
        } else {
            std::snprintf(beside, sizeof beside, "%s (%.0f us)", r.budget_label.c_str(), base_us);
        }
        std::printf("%-24s %9.1f us = %6.3fx %-36s %s\n", r.name.c_str(), us, us / base_us, beside,
                    r.goal.c_str());
    }
    for (const auto& [name, result] : reporter.results) {
        if (result.virtual_ms <= 0) continue;
        // Milliseconds times 1e3 are microseconds, so both sides share a unit: 60000 ms of game
        // time in 500000 us of wall time is 120x.
        std::printf("%-24s %9.3f s wall for %.1f s of game time = %.0fx real time\n", name.c_str(),
                    result.us / 1e6, result.virtual_ms / 1e3, result.virtual_ms * 1e3 / result.us);
    }
}

}  // namespace

// Filled by static initialisers in other files before main starts; the local static makes the list
// exist at the first of those calls.
std::vector<BenchRatio>& Bench_Ratios() {
    static std::vector<BenchRatio> ratios;
    return ratios;
}

void At_Bench_End(std::function<void()> cleanup) { Cleanups().push_back(std::move(cleanup)); }

const fs::path& Bench_Folder() {
    if (g_folder.empty()) {
        std::error_code ignored;
        std::string pattern = (fs::temp_directory_path(ignored) / "vorn-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so the buffer must be writable and holds
        // the real name afterwards. On failure g_folder stays empty and the next call tries again.
        if (::mkdtemp(pattern.data())) g_folder = pattern;
    }
    return g_folder;
}

// Found through the running executable and not the working directory, which benchmarks change.
fs::path Bench_Tool(const char* name) {
    std::error_code ignored;
    fs::path self = fs::read_symlink("/proc/self/exe", ignored);
    return self.parent_path() / name;
}

const fs::path& Demo_Data() {
    // Runs once, and a failure is remembered as well: an empty path then stands for the rest of
    // the program.
    static fs::path dir = [] {
        fs::path mkdata = Bench_Tool("vorn-mkdata");
        if (!fs::exists(mkdata) || Bench_Folder().empty()) return fs::path();
        fs::path d = Bench_Folder() / "data";
        std::string command = "'" + mkdata.string() + "' '" + d.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return fs::path();
        return d;
    }();
    return dir;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> Read_Whole_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Print_Ratios(reporter);
    benchmark::Shutdown();
    // Clean-ups come before the folder is removed, so they can still use files in it.
    for (auto c = Cleanups().rbegin(); c != Cleanups().rend(); ++c) (*c)();
    if (!g_folder.empty()) {
        std::error_code ignored;
        // A benchmark may have left the working directory inside the folder, so the program steps
        // out before deleting it.
        fs::current_path(fs::temp_directory_path(ignored), ignored);
        fs::remove_all(g_folder, ignored);
    }
    std::fflush(stdout);
    return 0;
}
