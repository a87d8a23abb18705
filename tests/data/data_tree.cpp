/*
 * Runs vorn-mkdata on the first call of Demo_Tree and reads files of the working folder as bytes
 * and little-endian fields. A static OwnedTree holds the folder and its log until the process
 * ends.
 */
#include "data/data_tree.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace vorn_test {

namespace {

struct OwnedTree : DemoTree {
    OwnedTree() {
#ifdef VORN_MKDATA_BIN
        char pattern[] = "/tmp/vorn-data-XXXXXX";
        // mkdtemp rewrites the pattern in place. If it fails, root stays empty, written stays
        // false and the destructor removes nothing.
        if (!mkdtemp(pattern)) return;
        root = pattern;
        log = root + ".log";
        const std::string command =
            std::string(VORN_MKDATA_BIN) + " " + root + " > " + log + " 2>&1";
        written = std::system(command.c_str()) == 0;
#endif
    }
    ~OwnedTree() {
        std::error_code ignored;
        if (root.empty()) return;
        fs::remove_all(root, ignored);
        fs::remove(log, ignored);
    }
};

}  // namespace

const DemoTree& Demo_Tree() {
    static OwnedTree tree;
    return tree;
}

std::vector<uint8_t> Read_Bytes(const std::string& game_path) {
    std::vector<uint8_t> bytes;
    size_t size = 0;
    uint8_t* data = Load_File(game_path.c_str(), 64u << 20, &size);
    if (data) {
        bytes.assign(data, data + size);
        std::free(data);
    }
    return bytes;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to unsigned before its shift, since 0x80 << 24 does not fit a signed
    // int.
    return at + 4 <= b.size() ? b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24
                              : 0;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return at + 2 <= b.size() ? static_cast<uint16_t>(b[at] | b[at + 1] << 8) : 0;
}

}  // namespace vorn_test
