// The prologue played from the title to the road east: the input script
// of its scenario test, which the benchmarks replay as well.
#pragma once

#include <cstdint>
#include <string>

namespace vorn_test {

// The script's dumps (start.json, telescope.json, ... east.json) are written
// into the folder dumps.
std::string prologue_script(const std::string& dumps);
// The virtual time the run is given: the script's last line is well before.
constexpr int64_t PROLOGUE_UNTIL_MS = 345000;

}  // namespace vorn_test
