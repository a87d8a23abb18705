// vorn-mkdata DIR [--source DATA]: writes a complete, playable game data
// folder into DIR from the text sources in DATA (the project's data/ folder
// by default): every name of the lists in DATA/names, once per case-folded
// name.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "battle_files.h"
#include "catalogue.h"
#include "out_tree.h"

namespace fs = std::filesystem;

// The project's data/ folder: two levels above this source file.
static std::string Default_Source() {
    return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "data").string();
}

int main(int argc, char** argv) {
    std::string out_dir, source = Default_Source();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--source") == 0 && i + 1 < argc) {
            source = argv[++i];
        } else if (out_dir.empty() && argv[i][0] != '-') {
            out_dir = argv[i];
        } else {
            out_dir.clear();
            break;
        }
    }
    if (out_dir.empty()) {
        std::fprintf(stderr, "usage: vorn-mkdata DIR [--source DATA]\n");
        return 2;
    }
    std::vector<std::string> errors;
    const std::vector<NameEntry> entries = Read_Name_Lists(source + "/names", &errors);
    if (entries.empty()) errors.push_back("no names under " + source + "/names");
    OutTree tree;
    if (!Open_Out_Tree(&tree, out_dir)) errors.push_back("cannot make " + out_dir);
    // The folders in the spelling the design names; names in other cases join them.
    for (const char* folder : {"Map", "Status", "Spr", "wav", "AVI", "CD"}) {
        if (errors.empty() && !Add_Out_Folder(&tree, folder))
            errors.push_back("cannot make a folder");
    }
    int written = 0;
    if (errors.empty()) {
        for (const NameEntry& e : entries) {
            if (Out_Tree_Has(tree, e.path)) continue;
            std::string error;
            if (Write_Entry(&tree, e, source, &error)) {
                ++written;
            } else {
                errors.push_back(e.list + ":" + std::to_string(e.line) + ": " + e.path + ": " +
                                 error);
            }
        }
    }
    if (errors.empty()) written += Write_Battle_Files(&tree, &errors);
    for (const std::string& e : errors) std::fprintf(stderr, "vorn-mkdata: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    std::printf("vorn-mkdata: %d files in %s\n", written, out_dir.c_str());
    return 0;
}
