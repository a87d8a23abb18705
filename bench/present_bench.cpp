// Presenting a frame: the 640 x 480 picture through the lookup tables into
// 0x00RRGGBB words (what both backends do at every unlock), beside a plain
// memcpy of the same source bytes, and beside a memcpy of the shown words.
// Goal: within 3x of the memcpy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "host/convert.h"

namespace {

constexpr int W = host::SCREEN_W, H = host::SCREEN_H;

// The benchmarks share these buffers. copy has room for a 16-bit frame, so both source memcpys can
// use it, and shown is written by the Present benchmarks and read by MemcpyShown.
struct Frames {
    std::vector<uint8_t> src8 = std::vector<uint8_t>(W * H);
    std::vector<uint8_t> src16 = std::vector<uint8_t>(W * H * 2);
    std::vector<uint8_t> copy = std::vector<uint8_t>(W * H * 2);
    std::vector<uint32_t> shown = std::vector<uint32_t>(W * H);
    uint32_t lut8[256];
    std::vector<uint32_t> lut16 = std::vector<uint32_t>(host::RGB16_LUT_SIZE);
    Frames() {
        uint8_t entries[256 * 4];
        // The cast keeps the low byte, so the colours wrap: entry byte 37 is 259, stored as 3.
        for (int i = 0; i < 256 * 4; ++i) entries[i] = uint8_t(i * 7);
        host::build_palette_lut(entries, lut8);
        host::build_rgb16_lut(false, lut16.data());
        // A fixed seed gives every run the same pixels. The byte is taken from bits 16 to 23
        // because the low bits of such a generator repeat quickly; the first one is 2745024 >> 16
        // = 41.
        uint32_t s = 1;
        for (auto& b : src8) b = uint8_t((s = s * 214013 + 2531011) >> 16);
        for (auto& b : src16) b = uint8_t((s = s * 214013 + 2531011) >> 16);
    }
};

// Built on the first call, which each benchmark makes before its timed loop, so filling the tables
// is never measured.
Frames& frames() {
    static Frames f;
    return f;
}

void Memcpy8(benchmark::State& state) {
    Frames& f = frames();
    for (auto _ : state) {
        std::memcpy(f.copy.data(), f.src8.data(), f.src8.size());
        // Makes the compiler treat the written bytes as read, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
}

void MemcpyShown(benchmark::State& state) {
    Frames& f = frames();
    std::vector<uint32_t> to(W * H);
    for (auto _ : state) {
        std::memcpy(to.data(), f.shown.data(), f.shown.size() * 4);
        benchmark::ClobberMemory();
    }
}

void Present8(benchmark::State& state) {
    Frames& f = frames();
    for (auto _ : state) {
        host::convert_frame8(f.src8.data(), W, f.lut8, f.shown.data(), W, W, H);
        benchmark::ClobberMemory();
    }
}

void Memcpy16(benchmark::State& state) {
    Frames& f = frames();
    for (auto _ : state) {
        std::memcpy(f.copy.data(), f.src16.data(), f.src16.size());
        benchmark::ClobberMemory();
    }
}

void Present16(benchmark::State& state) {
    Frames& f = frames();
    for (auto _ : state) {
        // The source pitch is in bytes, two for each pixel, hence W * 2 where the 8-bit frame has
        // W.
        host::convert_frame16(f.src16.data(), W * 2, f.lut16.data(), f.shown.data(), W, W, H);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(Memcpy8)->Unit(benchmark::kMicrosecond);
BENCHMARK(Present8)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy16)->Unit(benchmark::kMicrosecond);
BENCHMARK(Present16)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyShown)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keyed by the full benchmark name, including suffixes such as "/iterations:5/real_time"; a
    // registered ratio must spell it the same way. The times are microseconds only because the
    // benchmarks are registered with that unit.
    std::map<std::string, double> us;
    void ReportRuns(const std::vector<Run>& runs) override {
        // A run without iterations has no time to keep, and its ratio line is then left out. The
        // base call still prints the usual table.
        for (const Run& r : runs)
            if (r.iterations > 0) us[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Other files register from their static initialisers, whose order across files is not fixed. A
// local static exists from the first call, so they can add entries before main.
std::vector<BenchRatio>& Bench_Ratios() {
    static std::vector<BenchRatio> ratios;
    return ratios;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Fills reporter.us, so it must come before any ratio is printed.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* present, const char* base) {
        auto p = reporter.us.find(present), b = reporter.us.find(base);
        // A benchmark left out by a filter has no entry, so its line is dropped; a zero base would
        // divide by zero.
        if (p == reporter.us.end() || b == reporter.us.end() || b->second <= 0) return;
        std::printf("%-10s %9.1f us = %6.2fx %-12s (%.1f us)\n", present, p->second,
                    p->second / b->second, base, b->second);
    };
    std::printf("\n");
    ratio("Present8", "Memcpy8");
    ratio("Present16", "Memcpy16");
    // The shown words are four bytes a pixel: the copy every present makes
    // into the texture at the least.
    ratio("Present8", "MemcpyShown");
    ratio("Present16", "MemcpyShown");
    for (const BenchRatio& r : Bench_Ratios()) {
        if (!r.baseline.empty()) {
            ratio(r.name.c_str(), r.baseline.c_str());
            continue;
        }
        auto p = reporter.us.find(r.name);
        if (p == reporter.us.end() || p->second <= 0) continue;  // skipped
        // With no baseline the divisor is the budget, which the entry must set: 330 us against
        // 33000 prints 0.01x.
        std::printf("%-10s %9.1f us = %6.2fx %s (%.0f us)\n", r.name.c_str(), p->second,
                    p->second / r.budget_us, r.budget_label.c_str(), r.budget_us);
    }
    benchmark::Shutdown();
}
