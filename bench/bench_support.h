// What the benchmark files share: the ratios printed at the end, the
// program's temporary folder and the demo data in it, the tools built beside
// the program, and the clean-ups main runs before it returns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A ratio printed after the runs: a benchmark's time beside a baseline
// benchmark measured in the same run, or beside a fixed budget. A run of the
// headless game that sets the counter "virtual_ms" is also shown as times
// real time.
struct BenchRatio {
    std::string name;      // the benchmark measured, with its arguments ("Run/8")
    std::string baseline;  // the benchmark it is set beside; empty: budget_us
    double budget_us = 0;
    std::string budget_label;
    std::string goal;  // what the ratio is meant to be, for the reader
};

// Registered by the benchmark files at start-up.
std::vector<BenchRatio>& Bench_Ratios();

// Runs at the end of main, the last registered first, while every static
// object still stands.
void At_Bench_End(std::function<void()> cleanup);

// The program's own folder under the system's temporary folder, made on
// first use and removed with everything in it at the end of main.
const std::filesystem::path& Bench_Folder();

// A program built beside this one (vorn-mkdata, vorn-headless).
std::filesystem::path Bench_Tool(const char* name);

// The demo data, written by vorn-mkdata into the bench folder on first use;
// empty when it cannot be.
const std::filesystem::path& Demo_Data();

std::vector<uint8_t> Read_Whole_File(const std::filesystem::path& path);

// The frame budget of the field loop: 30 frames a second.
constexpr double FRAME_BUDGET_US = 33000;
