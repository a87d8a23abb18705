// The benchmark program as a user runs it: twice in a row it exits 0 and
// leaves the temporary folder as it found it. Only a few quick benchmarks
// run, among them ones that write the demo data and open SDL's display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "support/headless.h"

namespace fs = std::filesystem;

namespace {

TEST(BenchRuns, ExitCleanlyAndLeaveNothingBehind) {
    const fs::path bench = fs::path(VORN_BINARY_DIR) / "vorn-bench";
    if (!fs::exists(bench)) GTEST_SKIP() << "vorn-bench is not built";
    vorn_test::TempDir tmp, out;
    const std::string command =
        "TMPDIR='" + tmp.path() + "' SDL_VIDEODRIVER=dummy '" + bench.string() +
        "' --benchmark_filter='DrawField|PcxDecodeMapLayer|SaveRoundTrip|TexturePresent/8' "
        "--benchmark_min_time=0.01 >'" +
        out / "bench.out" + "' 2>&1";
    for (int run = 1; run <= 2; ++run) {
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << "run " << run;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << run << ":\n"
                                          << vorn_test::read_text(out / "bench.out");
        EXPECT_TRUE(fs::is_empty(tmp.path())) << "run " << run << " left files behind";
    }
}

}  // namespace
