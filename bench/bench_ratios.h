// The ratios the benchmark program prints at its end: a benchmark's time
// per iteration beside another benchmark's (a memcpy of the same bytes) or
// beside a fixed budget (the 33 ms of a frame).
#pragma once

#include <string>
#include <vector>

struct BenchRatio {
    std::string name;      // the benchmark measured
    std::string baseline;  // the benchmark it is set beside; empty: budget_us
    double budget_us = 0;
    std::string budget_label;
};

// Registered by the benchmark files at start-up.
std::vector<BenchRatio>& Bench_Ratios();

// The frame budget of the field loop: 30 frames a second.
constexpr double FRAME_BUDGET_US = 33000;
