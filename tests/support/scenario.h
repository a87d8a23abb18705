// The fixture of the scenario tests that run the whole game on the demo
// data: a work folder with the data written into it, and runs of
// vorn-headless there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/headless.h"

namespace vorn_test {

class DemoScenario : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(make_demo_data(work_ / "data")); }
    HeadlessResult Run(const std::string& script, int64_t until_ms) {
        HeadlessRun run;
        run.script = script;
        run.until_ms = until_ms;
        return run_headless(run, work_.path());
    }
    TempDir work_;
};

}  // namespace vorn_test
