// The demo data folder as every scenario test gets it: written afresh by
// vorn-mkdata (the tool built beside this program), beside a plain copy of
// the same tree. Skipped when the tool is missing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"

namespace fs = std::filesystem;

namespace {

fs::path Mkdata() { return Bench_Tool("vorn-mkdata"); }

// A folder of its own in the bench folder, removed with the object.
struct Scratch {
    fs::path dir;
    Scratch() {
        static int count = 0;
        dir = Bench_Folder() / ("data-" + std::to_string(count++));
        std::error_code ignored;
        if (!fs::create_directories(dir, ignored)) dir.clear();
    }
    ~Scratch() {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
};

bool Write_Tree(const fs::path& into) {
    const std::string command = "'" + Mkdata().string() + "' '" + into.string() + "' >/dev/null";
    return std::system(command.c_str()) == 0;
}

void WriteDemoTree(benchmark::State& state) {
    Scratch scratch;
    if (!fs::exists(Mkdata()) || scratch.dir.empty()) {
        state.SkipWithError("vorn-mkdata is not built");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        if (!Write_Tree(scratch.dir / std::to_string(n++))) {
            state.SkipWithError("vorn-mkdata failed");
            return;
        }
    }
}

void CopyDemoTree(benchmark::State& state) {
    Scratch scratch;
    if (!fs::exists(Mkdata()) || scratch.dir.empty() || !Write_Tree(scratch.dir / "master")) {
        state.SkipWithError("vorn-mkdata is not built");
        return;
    }
    int n = 0;
    for (auto _ : state)
        fs::copy(scratch.dir / "master", scratch.dir / std::to_string(n++),
                 fs::copy_options::recursive);
}

BENCHMARK(WriteDemoTree)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3);
BENCHMARK(CopyDemoTree)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3);

const bool g_registered = [] {
    Bench_Ratios().push_back(
        {"WriteDemoTree", "CopyDemoTree", 0, "", "writing the tree beside copying it"});
    return true;
}();

}  // namespace
