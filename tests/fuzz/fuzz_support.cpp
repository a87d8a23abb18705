/*
 * Gives a fuzz process a temporary working directory and takes values off the front of its input.
 * A non-empty g_scratch marks the folder as entered, so Enter_Scratch_Folder can run before every
 * input; Write_Input_File's relative paths land there only after that call. Wider values are built
 * from Byte, low byte first: input 34 12 gives U16 0x1234, a lone 34 gives 0x0034.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/null/null_host.h"

namespace fuzz {

namespace {

std::filesystem::path g_scratch;

void Remove_Scratch() {
    std::error_code ignored;
    // Steps out first, because some systems refuse to remove the current directory.
    std::filesystem::current_path("/", ignored);
    if (!g_scratch.empty()) std::filesystem::remove_all(g_scratch, ignored);
}

}  // namespace

void Enter_Scratch_Folder() {
    if (!g_scratch.empty()) return;
    host::null::reset(host::null::Config());
    std::string pattern = (std::filesystem::temp_directory_path() / "vorn-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_scratch = pattern;
    std::filesystem::current_path(g_scratch);
    std::atexit(Remove_Scratch);
}

void Write_Input_File(const char* path, const uint8_t* data, size_t size) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::perror(path);
        std::abort();
    }
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

uint8_t Input::Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
}

uint16_t Input::U16() {
    // Read in its own statement, as C++ leaves the order of the operands of | open.
    uint16_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
}

uint32_t Input::U32() {
    uint32_t low = U16();
    return low | static_cast<uint32_t>(U16()) << 16;
}

std::string Input::Rest_As_Text() const {
    size_t n = 0;
    while (n < size_ && data_[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(data_), n);
}

}  // namespace fuzz
